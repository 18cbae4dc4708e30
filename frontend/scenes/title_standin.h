#pragma once

// Stand-in for the title scene until the front end's title is built: it shows the title's
// backdrop layers with the title music and ends the program when Esc is pressed. There is
// no menu yet.

#include <array>

#include "engine/gfx/sprite.h"
#include "engine/util/handle_manager.h"
#include "frontend/scenes/scene_ids.h"

class CTitle : public CSceneBase {
public:
    // The backdrop layers "data/scene/title/15_back.bmp" (farthest) to "11_back.bmp".
    static constexpr int kFirstLayer = 15;
    static constexpr int kLayerCount = 5;

    CTitle();
    ~CTitle() override;

    SceneId Update() override;
    bool Draw() override;
    // The title music starts (it keeps playing when the title comes back to itself).
    void OnEnter(SceneId previous) override;

private:
    std::array<ManagedHandle, kLayerCount> textures_{};
    std::array<CSprite, kLayerCount> layers_;
};
