#pragma once

// Stand-in for the title scene until the front end's title is built: after the logo it plays the
// opening over the title's backdrop layers until the opening ends or decide is pressed; coming
// from elsewhere it shows the backdrop with the title music. It ends the program when Esc is
// pressed. There is no menu yet.

#include <array>

#include "engine/gfx/sprite.h"
#include "engine/util/handle_manager.h"
#include "frontend/scenes/scene_ids.h"
#include "script/timeline_player.h"

class CTitle : public CSceneBase {
public:
    // The backdrop layers "data/scene/title/15_back.bmp" (farthest) to "11_back.bmp".
    static constexpr int kFirstLayer = 15;
    static constexpr int kLayerCount = 5;

    CTitle();
    ~CTitle() override;

    SceneId Update() override;
    bool Draw() override;
    // After the logo the opening plays (its first Update starts its music); from any other scene
    // but the title itself the title music starts.
    void OnEnter(SceneId previous) override;

    bool OpeningPlaying() const { return openingPlaying_; }
    // The opening's player (tests give it their clock).
    CTimelinePlayer& Opening() { return opening_; }

private:
    std::array<ManagedHandle, kLayerCount> textures_{};
    std::array<CSprite, kLayerCount> layers_;
    CTimelinePlayer opening_;
    bool openingPlaying_ = false;
};
