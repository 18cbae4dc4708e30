#pragma once

// The network and spectator variants of the select, loading and battle scenes. Their
// constructors are the front end's (they run the base scenes' constructors); what they override is
// netplay's and lives under net/.

#include <cstdint>

#include "frontend/menus/guide_bar.h"
#include "frontend/scenes/battle_scene.h"
#include "frontend/scenes/loading_scene.h"
#include "frontend/scenes/select.h"
#include "net/network_scene_wait.h"

class CInputManagerEx;
class CNetworkBase;

// The host's and client's character select: it waits until the peer is there too, then runs one
// selection frame for every frame the session releases; once the local choice is made, it
// closes the input stream and exchanges the match set-up before the loading scene.
class CNetSelect : public CSelect {
public:
    SceneId Update() override;
    void OnEnter(SceneId previous) override;
    // While it waits for the other side, one line says so (and that Esc leaves).
    void DrawOverlay() override;

protected:
    virtual SceneId OwnId() const = 0;
    virtual SceneId LoadingId() const = 0;
    // Client: the game mode check and the delay keys; true to go on.
    virtual bool BeforeSelection() { return true; }
    // The cursors follow the session's two player inputs, which play the released words.
    void BindSessionInputs(CNetworkBase& session);

    NetSceneWait wait_;
    SceneId previous_ = 0;
    uint8_t confirmed_ = 0;
    // Terminate has answered true: from then on only the match set-up is asked for.
    uint8_t streamClosed_ = 0;
};

class CSelectSV : public CNetSelect {
protected:
    SceneId OwnId() const override { return kSceneSelectSV; }
    SceneId LoadingId() const override { return kSceneLoadingSV; }
};

class CSelectCL : public CNetSelect {
protected:
    SceneId OwnId() const override { return kSceneSelectCL; }
    SceneId LoadingId() const override { return kSceneLoadingCL; }
    bool BeforeSelection() override;
};

// The network host's and client's loading screens (CLoading's constructor starts loader job 3).
class CLoadingSV : public CLoading {
public:
    SceneId Update() override;
};

class CLoadingCL : public CLoading {
public:
    SceneId Update() override;
};

// The spectator's loading screen: it asks the node it joined for the match, loads it and plays it
// back in the watch battle.
class CLoadingWatch : public CLoading {
public:
    CLoadingWatch();
    SceneId Update() override;
    bool Draw() override;
    void OnEnter(SceneId previous) override;

private:
    CGuideBar guide_;
    uint8_t loading_ = 0;
};

// The host's and client's battle: the local player's input goes to the session each tick and the
// battle runs one frame for every frame the session releases.
class CNetBattle : public CBattle {
public:
    SceneId Update() override;
    void OnEnter(SceneId previous) override;

protected:
    // While it waits for the other side, one line says so.
    void DrawOverlay() override;
    virtual SceneId OwnId() const = 0;
    virtual SceneId SelectId() const = 0;

    NetSceneWait wait_;
    CInputManagerEx* localInput_ = nullptr;
};

class CBattleSV : public CNetBattle {
protected:
    SceneId OwnId() const override { return kSceneBattleSV; }
    SceneId SelectId() const override { return kSceneSelectSV; }
};

class CBattleCL : public CNetBattle {
protected:
    SceneId OwnId() const override { return kSceneBattleCL; }
    SceneId SelectId() const override { return kSceneSelectCL; }
};

// The spectator's battle: the match played back from the words the relay brings.
class CBattleWatch : public CBattle {
public:
    SceneId Update() override;
    void OnEnter(SceneId previous) override;
    void OnLeave(SceneId next) override;

protected:
    // While it waits for the first words of the match, one line says so.
    void DrawOverlay() override;

private:
    NetSceneWait wait_;
};
