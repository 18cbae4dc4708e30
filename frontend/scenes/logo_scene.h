#pragma once

#include <cstdint>

#include "engine/gfx/effect_sprite.h"
#include "engine/util/handle_manager.h"
#include "frontend/scenes/scene_ids.h"

// The first scene: the logo picture for at least 180 frames and until loader job 1 (the system
// resources) has finished; then the title. Input does not shorten it.
class CLogo : public IScene {
public:
    static constexpr int32_t kMinimumFrames = 180;
    using LoaderJobQuery = int32_t (*)();

    // `loaderJob` reports the job the system loader runs (0 when idle).
    explicit CLogo(LoaderJobQuery loaderJob = nullptr);
    ~CLogo() override;

    SceneId Update() override;
    bool Draw() override;

    int32_t Counter() const { return counter_; }

private:
    ManagedHandle texture_ = 0;
    CEffectSprite sprite_;
    int32_t counter_ = 0;
    LoaderJobQuery loaderJob_;
};
