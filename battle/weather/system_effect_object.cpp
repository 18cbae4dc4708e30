#include "battle/weather/system_effect_object.h"

#include <algorithm>
#include <iterator>

namespace {

// Fade steps and hold lengths of modes 0, 1 and 2.
struct Timing {
    int32_t fadeIn;
    int32_t hold;
    int32_t fadeOut;
};
constexpr Timing kTimings[3] = {{3, 120, 3}, {10, 120, 5}, {3, 180, 3}};

constexpr float kDriftPerFrame = 0.2f;  // mode 1 moves right for its whole life
constexpr int32_t kDriftingMode = 1;

bool HasTiming(int32_t mode) {
    return mode >= 0 && mode < static_cast<int32_t>(std::size(kTimings));
}

}  // namespace

void SystemEffectObject::SetAlpha(int32_t alpha) {
    const auto clamped = static_cast<uint32_t>(std::clamp(alpha, 0, 255));
    colour = (colour & 0x00FFFFFFu) | (clamped << 24);
}

void SystemEffectObject::Reset() {
    if (!HasTiming(mode))
        return;
    holdCounter = 0;
    SetAlpha(0);
}

void SystemEffectObject::Update() {
    if (!HasTiming(mode))
        return;
    if (mode == kDriftingMode)
        x += kDriftPerFrame;
    const Timing& timing = kTimings[mode];
    RunTiming(timing.fadeIn, timing.hold, timing.fadeOut);
}

void SystemEffectObject::RunTiming(int32_t in, int32_t hold, int32_t out) {
    if (holdCounter == 0) {
        SetAlpha(Alpha() + in);
        if (Alpha() > 255 - in) {
            SetAlpha(255);
            holdCounter = 1;
        }
        return;
    }
    // The counter grows from the update after the one that filled the picture: the rules count
    // it "afterwards", once the fade in is done.
    // Every mode starts to fade out in the frame its counter reaches its hold (120, or 180 for
    // mode 2). The scenario's summary of these pictures words mode 1 as "held while the counter is
    // below 120" beside mode 0's "below 119"; the pictures' own rules give both the same 120, which
    // is what is kept here: mode 1 holds exactly as long as mode 0.
    ++holdCounter;
    if (holdCounter < hold)
        return;
    if (Alpha() < out) {
        alive = 0;
        return;
    }
    SetAlpha(Alpha() - out);
}
