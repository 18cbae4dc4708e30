#pragma once

#include <cstdint>

#include "engine/gfx/sprite.h"
#include "engine/util/handle_manager.h"
#include "frontend/scenes/scene_ids.h"

// The loading screen between the select screens and the battle: a backdrop with two turning
// gears while loader job 3 builds the match; the battle follows once the loader is idle.
class CLoading : public IScene {
public:
    // Loads the pictures, then starts loader job 3.
    CLoading();
    ~CLoading() override;

    SceneId Update() override;
    bool Draw() override;

protected:
    // The pictures alone: a scene that starts the loader itself when its match is known.
    struct PicturesOnly {};
    explicit CLoading(PicturesOnly);
    // The backdrop and the turning gears, inside a scene the caller began.
    void DrawPictures();

    ManagedHandle backdropTexture_ = 0;
    CSprite backdrop_;
    ManagedHandle gearTexture_ = 0;
    CSprite gear_;
    int32_t counter_ = 0;
};
