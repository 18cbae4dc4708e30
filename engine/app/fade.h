#pragma once

#include <cstdint>

#include "engine/app/scene.h"

// The black fade of a scene switch: 60 frames of darkening (counter 1..60, covered at 60), a hold
// while the next scene is still being built, and 60 frames of brightening (61..120).
class CFade : public IFade {
public:
    static constexpr int32_t kCovered = 60;
    static constexpr int32_t kEnd = 120;

    bool Init() override;
    bool Update() override;
    bool FadeOut() override;
    bool Draw() override;

    int32_t Counter() const { return counter_; }
    uint32_t Colour() const { return colour_; }
    // The fade quad's colour at the current counter.
    uint32_t QuadColour() const;

private:
    uint32_t colour_ = 0;  // RGB; black
    int32_t counter_ = 0;  // 0 idle
};
