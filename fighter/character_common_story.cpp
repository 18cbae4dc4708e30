// One frame of the shared story actions: the story opponent's stand, jumps, fall and walks, and
// the scripted poses and entrances the scenario commands start. A landing into the story stand
// (701..703) or the story landing (704) goes on to the step, which the new action takes at once.
#include <algorithm>

#include "fighter/character_common_rules.h"

namespace common_actions {

namespace {

constexpr int16_t kActionStoryFall = 704;
constexpr int16_t kActionStoryLanding = 709;
constexpr int32_t kEffectTakeOff = 63;
constexpr float kEntranceCeiling = 1580.0f;
constexpr float kDropGravity = 0.5f;
// The entrances 796 and 799 fly in an arc of exactly 90 frames from the floor back to it.
constexpr int32_t kArcFrames = 90;
constexpr float kArcRise = 11.5f;
constexpr float kArcGravity = 0.25555557f;

// 700: the story opponent's stand; a dash's momentum slides out.
void UpdateStoryStand(CharacterEx& f) {
    if (f.CheckGroundLost())
        return;
    if (f.vx == 0.0f)
        f.dashMomentum = 0;
    if (!f.dashMomentum) {
        Clear(f);
    } else if (f.vx > 0.0f) {
        f.vx -= 0.5f;
        if (f.vx < 0.0f) {
            Clear(f);
            f.dashMomentum = 0;
        }
    } else {
        f.vx += 0.5f;
        if (f.vx > 0.0f) {
            Clear(f);
            f.dashMomentum = 0;
        }
    }
    f.StepAnimation();
}

// 701..703: a jump whose speeds the fighter set in storyJump.
void UpdateStoryJump(CharacterEx& f) {
    if (f.sequenceIndex == 0) {
        if (f.CheckGroundLost())
            return;
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetAction(kActionStoryIdle);
            f.y = f.GetFloorHeight();
            Clear(f);
        }
    }
    if (f.sequenceIndex == 1 && f.vy < 4.0f)
        f.NextSequence();
    f.StepAnimation();
    if (AtSequenceStart(f, 1)) {
        f.vx = f.storyJump[0];
        f.vy = f.storyJump[1];
        f.ay = f.storyJump[2];
    }
}

// 704: the story fall, entered by a lost floor; it is airborne, so no floor test of its own.
void UpdateStoryFall(CharacterEx& f) {
    f.vy -= f.ay;
    if (f.HasLanded()) {
        f.SetAction(kActionStoryLanding);
        Clear(f);
        f.y = f.GetFloorHeight();
    }
    f.StepAnimation();
}

// 790: the fighter rises out of sight, waits there until its first counter is set, then drops
// back facing right.
void UpdateRiseAndDrop(CharacterEx& f) {
    // Risen out of sight and dropping back it is in the air by design: the ground check would turn
    // the scripted rise into the story fall, so it runs only on the ground.
    const bool flying = f.sequenceIndex == 1 || f.sequenceIndex == 2;
    if (!flying)
        if (f.CheckGroundLost())
            return;
    if (f.sequenceIndex == 1) {
        if (f.y > kEntranceCeiling) {
            f.vy = 0.0f;
            f.y = kEntranceCeiling;
        }
        if (f.actionCounters[0] == 1) {
            f.direction = 1;
            f.NextSequence();
        }
    } else if (f.sequenceIndex == 2) {
        // The row's cases by sequence run one a frame: the drop starts the frame after the signal.
        // A drop nobody gave a gravity would hang in the air for good.
        if (f.ay == 0.0f)
            f.ay = kDropGravity;
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.PlaySE(kSoundLand);
            f.SetSequence(3);
            f.y = f.GetFloorHeight();
            Clear(f);
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (AtSequenceStart(f, 1)) {
        f.vy = 25.0f;
        f.actionCounters[4] = 0;
        f.SpawnEffect(kEffectTakeOff, f.x, f.y, f.direction, kEffectLayerFront);
    }
}

// 796 and 799: a leap that lands at x 800 facing left (796) or at x 480 facing right (799).
void UpdateEntranceLeap(CharacterEx& f, float landingX, int8_t landingDirection, int16_t endAction) {
    // The arc is a flight: the ground check (which would turn it into the story fall) runs only
    // before and after it.
    const bool flying = f.sequenceIndex >= 1 && f.sequenceIndex <= 3;
    if (!flying) {
        if (f.CheckGroundLost())
            return;
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.PlaySE(kSoundLand);
            f.x = landingX;
            f.direction = landingDirection;
            f.SetSequence(4);
            f.y = f.GetFloorHeight();
            Clear(f);
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(endAction);
        return;
    }
    if (AtSequenceStart(f, 1)) {
        f.dashMomentum = 0;
        f.actionValues[0] = landingX - f.x;
        f.vx = (landingX - f.x) / kArcFrames * f.direction;
        f.vy = kArcRise;
        f.ay = kArcGravity;
    }
}

}  // namespace

bool UpdateStoryAction(CharacterEx& f) {
    switch (f.action) {
        case kActionStoryIdle:
            UpdateStoryStand(f);
            return true;
        case 701:
        case 702:
        case 703:
            UpdateStoryJump(f);
            return true;
        case kActionStoryFall:
            UpdateStoryFall(f);
            return true;
        case 705:
        case 706:
            if (f.CheckGroundLost())
                return true;
            f.vx = f.storyWalkSpeeds[f.action - 705];
            f.StepAnimation();
            return true;
        case kActionStoryLanding:
            if (f.CheckGroundLost())
                return true;
            if (f.StepAnimation())
                f.SetAction(kActionStoryIdle);
            return true;
        case 789:
            if (f.CheckGroundLost())
                return true;
            Clear(f);
            f.StepAnimation();
            if (f.frameIndex == 0 && f.frameTimer == 0 && f.returnToStand) {
                f.SetAction(kActionStand);
                f.returnToStand = 0;
            }
            return true;
        case 790:
            UpdateRiseAndDrop(f);
            return true;
        case 796:
            UpdateEntranceLeap(f, 800.0f, -1, kActionStoryIdle);
            return true;
        case 799:
            UpdateEntranceLeap(f, 480.0f, 1, 789);
            return true;
        default:
            return false;
    }
}

}  // namespace common_actions
