#pragma once

#include <cstdint>

#include "engine/effect/system_effect_object_base.h"

// A picture that the story scenario's "Object" command shows: it fades in, holds, fades out by
// one of three timings and ends. Modes: 0 fades by 3 and holds 120 frames; 1 fades in by 10, holds
// 120 frames, fades out by 5 and drifts 0.2 pixel right every frame; 2 as 0 holding 180 frames.
// Any other mode makes a picture that never changes and never ends by itself.
class SystemEffectObject : public SystemEffectObjectBase {
public:
    // Once per frame while the scenario shows the picture; ends it by clearing alive.
    void Update() override;
    // For modes 0 to 2: the hold counter and alpha back to 0. Called right after the mode is set.
    void Reset() override;

    int32_t mode = 0;
    int32_t holdCounter = 0;  // 0 while fading in, then frames held

private:
    int32_t Alpha() const { return static_cast<int32_t>(colour >> 24); }
    void SetAlpha(int32_t alpha);
    // Fade in by `in`; hold until the counter reaches `hold`; fade out by `out` and end.
    void RunTiming(int32_t in, int32_t hold, int32_t out);
};
