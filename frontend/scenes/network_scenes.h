#pragma once

// The network and spectator variants of the select, loading and battle scenes. Their
// constructors are the front end's (they run the base scenes' constructors); what they override is
// netplay's and lives under net/.

#include "frontend/scenes/battle_scene.h"
#include "frontend/scenes/loading_scene.h"
#include "frontend/scenes/select.h"

// The network host's and client's character select.
class CSelectSV : public CSelect {
public:
    SceneId Update() override;
    void OnEnter(SceneId previous) override;
};

class CSelectCL : public CSelect {
public:
    SceneId Update() override;
    void OnEnter(SceneId previous) override;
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

// The spectator's loading screen: constructed without arguments, all of it netplay's.
class CLoadingWatch : public IScene {
public:
    SceneId Update() override;
    bool Draw() override;
};

// The network host's and client's battle.
class CBattleSV : public CBattle {
public:
    SceneId Update() override;
    void OnEnter(SceneId previous) override;
};

class CBattleCL : public CBattle {
public:
    SceneId Update() override;
    void OnEnter(SceneId previous) override;
};

// The spectator's battle.
class CBattleWatch : public CBattle {
public:
    SceneId Update() override;
    void OnEnter(SceneId previous) override;
    void OnLeave(SceneId next) override;
};
