#include "fighter/story_dashes.h"

#include <algorithm>

#include "fighter/character_ex.h"

namespace story_dashes {

void UpdateStoryDash(CharacterEx& f, int32_t dust) {
    f.CheckGroundLost();
    if (f.vx > 12.0f)
        f.vx = std::max(12.0f, f.vx - 0.5f);
    if (f.sequenceIndex == 1) {
        f.RaiseDashDustEvery5(dust, false);
        if (f.sequenceElapsed > 30) {
            f.NextSequence();
            return;
        }
    } else if (f.sequenceIndex == 2) {
        f.SlowBy(0.5f);
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 3)) {
        f.vx = 15.0f;
        f.LaunchDashBurst(f.AheadX(80.0f), f.y + 80.0f, f.x, f.y + 80.0f, false);
    }
}

void UpdateStoryBackDash(CharacterEx& f, int32_t dust) {
    if (f.sequenceIndex == 0 || f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (f.sequenceIndex == 2)
        f.vx = std::min(0.0f, f.vx + 2.0f);
    if (!f.IsGrounded()) {
        f.RaiseDashDustEvery5(dust, true);
        f.vy -= 0.5f;
        if (f.y + f.vy <= f.GetFloorHeight() && f.vy < 0.0f) {
            f.vy = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(2);
            return;
        }
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.vx = -14.0f;
        f.vy = 4.0f;
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    }
}

void UpdateStoryDashUnchecked(CharacterEx& f, int32_t dust, int32_t runFrames) {
    if (f.vx > 12.0f)
        f.vx = std::max(12.0f, f.vx - 0.5f);
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 3)) {
        f.vx = 15.0f;
        f.LaunchDashBurst(f.AheadX(80.0f), f.y + 80.0f, f.x, f.y + 80.0f, false);
    }
    if (f.sequenceIndex == 1) {
        f.RaiseDashDustEvery5(dust, false);
        if (f.sequenceElapsed >= runFrames) {
            f.NextSequence();
            return;
        }
    }
    if (f.sequenceIndex == 2)
        f.SlowBy(0.5f);
}

void UpdateStoryBackHop(CharacterEx& f, int32_t dust) {
    if (f.sequenceIndex == 2)
        f.vx = std::min(0.0f, f.vx + 2.0f);
    if (f.y > f.GetFloorHeight()) {
        f.RaiseDashDustEvery5(dust, true);
        f.vy -= 0.5f;
        if (f.vy < 0.0f && f.GetFloorHeight() >= f.y + f.vy) {
            f.vy = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(2);
            return;
        }
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.vx = -14.0f;
        f.vy = 4.0f;
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    }
}

}  // namespace story_dashes
