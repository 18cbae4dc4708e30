/*
 * Runs a forward dash and a backward hop frame by frame, with sequenceIndex as the phase: wind-up,
 * travel, braking. Both step the animation partway through the frame and stop at once if it has
 * gone into the idle action, so no dash speed is written after that. The two public hop functions
 * share one body and differ in the ground check and the dust's facing.
 */
#include "fighter/story_dashes.h"

#include <algorithm>

#include "fighter/character_ex.h"

namespace story_dashes {

namespace {

// 708 with or without the ground check: with it, a lost floor is noticed in sequences 0 and 2 and
// the hop is in the air while not grounded; without it, while above the floor.
void UpdateBackHop(CharacterEx& f, int32_t dust, bool checksGround, bool dustFacesBack = true) {
    if (checksGround && (f.sequenceIndex == 0 || f.sequenceIndex == 2))
        f.CheckGroundLost();
    // Backward speed is negative, so braking adds 2 and stops at 0: -14 takes seven frames.
    if (f.sequenceIndex == 2)
        f.vx = std::min(0.0f, f.vx + 2.0f);
    const bool inTheAir = checksGround ? !f.IsGrounded() : f.y > f.GetFloorHeight();
    if (inTheAir) {
        f.RaiseDashDustEvery5(dust, dustFacesBack);
        f.vy -= 0.5f;
        // Looks at where this frame's speed would carry the fighter, so it is put on the floor
        // before it can sink below it.
        if (f.vy < 0.0f && f.y + f.vy <= f.GetFloorHeight()) {
            f.vy = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(2);
            return;
        }
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    // Tested after the animation step, which may be what enters sequence 1.
    if (f.SequenceBegins(1)) {
        f.vx = -14.0f;
        f.vy = 4.0f;
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    }
}

}  // namespace

void UpdateStoryDash(CharacterEx& f, int32_t dust, bool checksGround, DashSwitch onSwitch) {
    constexpr int32_t kRunFrames = 31;
    if (checksGround)
        f.CheckGroundLost();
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
        if (f.sequenceElapsed >= kRunFrames) {
            f.NextSequence();
            if (onSwitch == DashSwitch::kEndsFrame)
                return;
        }
    }
    if (f.sequenceIndex == 2)
        f.SlowBy(0.5f);
}

void UpdateStoryBackDash(CharacterEx& f, int32_t dust) {
    UpdateBackHop(f, dust, true);
}

void UpdateStoryBackHop(CharacterEx& f, int32_t dust, bool dustFacesBack) {
    UpdateBackHop(f, dust, false, dustFacesBack);
}

}  // namespace story_dashes
