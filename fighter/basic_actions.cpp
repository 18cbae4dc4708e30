/*
 * Plays one frame of the stand, walk, jump, fall, landing and wake-up actions from a fighter's
 * table of speeds and frames. UpdateBasicAction picks a handler by f.action. A handler mostly
 * checks the ground, adjusts the speeds, steps the animation and then starts the next action once
 * the step returns true. Nothing is kept here between frames: the state that carries over is in
 * the CharacterEx, above all its action, sequence, speeds and dashMomentum. Both kinds of wake-up
 * finish through EndWakeUp.
 */
#include "fighter/basic_actions.h"

#include <algorithm>

#include "fighter/character_ex.h"
#include "game/match_settings.h"

namespace {

constexpr float kSlideBrake = 0.5f;
constexpr int16_t kWakeUpInvulnerable = 3;
// These three ids must stay consecutive and in this order: UpdateWakeUp subtracts
// kActionRollForward to index faceOpponent, so 198 reads row 1 and 199 reads row 2.
constexpr int16_t kActionRollForward = 197;
constexpr int16_t kActionRollBack = 198;
constexpr int16_t kActionGetUp = 199;

// The two-sided slide step: a dash's speed runs out by 0.5 a frame in either direction; the
// motion stops when it passes 0 (or, for a fighter whose slide ends there, reaches it).
void Slide(CharacterEx& f, bool endsAtZero, bool backStopsAtZero) {
    if (f.vx > 0.0f) {
        f.vx -= kSlideBrake;
        // A speed of 1.25 runs 0.75, 0.25, -0.25 and stops there. A speed of 1.0 comes to exactly
        // 0 instead, which ends the slide here only with endsAtZero.
        if (f.vx < 0.0f || (endsAtZero && f.vx == 0.0f)) {
            f.ClearMotion();
            f.dashMomentum = 0;
        }
    }
    // Here the speed is clamped, so -0.25 becomes 0 and not 0.25. dashMomentum is left set, and
    // the return keeps the ordinary backward step below from braking a second time in the frame.
    if (f.vx < 0.0f && backStopsAtZero) {
        f.vx = std::min(0.0f, f.vx + kSlideBrake);
        if (f.vx == 0.0f)
            f.ClearMotion();
        return;
    }
    if (f.vx < 0.0f) {
        f.vx += kSlideBrake;
        if (f.vx > 0.0f || (endsAtZero && f.vx == 0.0f)) {
            f.ClearMotion();
            f.dashMomentum = 0;
        }
    }
}

// Standing, crouching and the transitions between them: still, or sliding out of a dash.
void UpdateStill(CharacterEx& f, const BasicActionTuning& t) {
    // A stand that loses the floor runs the rest of its frame all the same, on the fall it became.
    const bool stillEndsMomentum = f.action == kActionStand || t.stillEndsMomentumWhenCrouched;
    // This can change f.action, so the test for standing is taken before it.
    f.CheckGroundLost();
    // Comes before the choice below, so a slide that stopped at exactly 0 with its flag still set
    // loses the flag on the next standing frame.
    if (stillEndsMomentum && f.vx == 0.0f)
        f.dashMomentum = 0;
    if (f.dashMomentum)
        Slide(f, t.slideEndsAtZero, t.backSlideStopsAtZero);
    else
        f.ClearMotion();
    if (!f.StepAnimation())
        return;
    if (f.action == kActionCrouchDown)
        f.SetAction(kActionCrouching);
    else if (f.action == kActionStandUp)
        f.SetAction(kActionStand);
}

void UpdateWalk(CharacterEx& f, const BasicActionTuning& t) {
    f.CheckGroundLost();
    const float back = t.walkBackSpeed != 0.0f ? t.walkBackSpeed : -t.walkSpeed;
    f.SetSpeedX(f.action == kActionWalkForward ? t.walkSpeed : back);
    f.StepAnimation();
}

// Lands from a jump or a fall: on the floor wherever it is, all motion stopped.
void LandFromAir(CharacterEx& f) {
    f.SetAction(kActionStandAlt);
    f.y = f.GetFloorHeight();
    f.ClearMotion();
}

// Sequence 0 is the crouch before take-off, on the floor; the later sequences are in the air. The
// take-off values are set at the end of the frame, after the fall step, so the first airborne
// frame has the full jumpSpeedY and the next one jumpSpeedY - jumpGravity.
void UpdateJump(CharacterEx& f, const BasicActionTuning& t) {
    if (f.sequenceIndex == 0) {
        f.CheckGroundLost();
        // A jump out of a dash keeps its sliding speed until take-off; without dash momentum the
        // fighter holds still.
        if (f.sequenceIndex == 0 && !f.dashMomentum)
            f.ClearMotion();
    } else {
        f.vy -= f.ay;
        if (t.afterJumpFall != nullptr)
            t.afterJumpFall(f);
        if (f.HasLanded()) {
            LandFromAir(f);
            if (!t.landingSteps)
                return;
        }
    }
    f.StepAnimation();
    // Asked after StepAnimation, because that step is what brings the jump into sequence 1.
    if (f.SequenceBegins(1)) {
        if (t.jumpVoice >= 0)
            f.PlayCharacterSE(t.jumpVoice);
        const float back = t.jumpBackSpeedX != 0.0f ? t.jumpBackSpeedX : -t.jumpSpeedX;
        f.SetSpeedX(f.action == kActionJumpForward ? t.jumpSpeedX : f.action == kActionJumpBack ? back : 0.0f);
        f.vy = f.action == kActionJumpUp && t.jumpUpSpeedY != 0.0f ? t.jumpUpSpeedY : t.jumpSpeedY;
        f.ay = f.action == kActionJumpUp && t.jumpUpGravity != 0.0f ? t.jumpUpGravity : t.jumpGravity;
        f.dashMomentum = 0;
    }
}

void UpdateFall(CharacterEx& f, const BasicActionTuning& t) {
    // A fall entered through the ground check from a handler that then stopped the motion.
    if (f.ay == 0.0f)
        f.ay = t.fallGravity;
    // Gravity is subtracted before the landing test, the same order as in UpdateJump.
    f.vy -= f.ay;
    if (f.HasLanded()) {
        LandFromAir(f);
        if (!t.landingSteps || t.fallLandingEndsFrame)
            return;
    }
    f.StepAnimation();
}

void UpdateLanding(CharacterEx& f, const BasicActionTuning& t) {
    f.CheckGroundLost();
    f.ClearMotion();
    // Goes straight to the full crouch, without the kActionCrouchDown transition that EndWakeUp
    // uses.
    if (f.StepAnimation())
        f.SetAction(f.stickY != 0 && !t.landingEndsStanding ? kActionCrouching : kActionStand);
}

void UpdateWakeUp(CharacterEx& f, const BasicActionTuning& t) {
    // The wake-up's own row, read before the ground check can turn it into a fall: the rest of the
    // frame still runs, and a row looked up by the fall's id would lie outside the table.
    const BasicActionTuning::FramePoint face = t.faceOpponent[f.action - kActionRollForward];
    // Both flags are also read before the ground check, so the rest of the frame still follows the
    // wake-up it began as.
    const bool roll = f.action != kActionGetUp;
    const bool backRoll = f.action == kActionRollBack;
    // With the back roll's value at -1 and the shared one at 5, action 198 checks the ground on
    // frames 0 to 5 of sequence 0, as 197 does.
    const int16_t groundCheckLastFrame =
        backRoll && t.backRollGroundCheckLastFrame >= 0 ? t.backRollGroundCheckLastFrame : t.rollGroundCheckLastFrame;
    const BasicActionTuning::FramePoint launch =
        backRoll && t.backRollLaunch.sequence >= 0 ? t.backRollLaunch : t.rollLaunch;
    if (roll) {
        if ((f.sequenceIndex == 0 && f.frameIndex <= groundCheckLastFrame) || f.sequenceIndex == 2)
            f.CheckGroundLost();
        // Sequence 0 falls too, since the launch point may name a frame inside it.
        if (f.sequenceIndex == 0 || f.sequenceIndex == 1)
            f.vy -= f.ay;
        // With rollLandingSequence at 1, a roll still in sequence 0 cannot land, even if it
        // touches the floor.
        if ((t.rollLandingSequence < 0 || f.sequenceIndex == t.rollLandingSequence) && f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(2);
            if (!t.rollLandingSteps)
                return;
        }
    } else {
        f.CheckGroundLost();
    }
    // The return matters: the face and launch points hold only a sequence and a frame, so they
    // could match the action that has just begun.
    if (f.StepAnimation()) {
        EndWakeUp(f, roll ? kActionStand : t.getUpEndsIn);
        return;
    }
    if (f.FrameBegins(face.sequence, face.frame))
        f.FaceOpponent();
    if (roll && f.FrameBegins(launch.sequence, launch.frame)) {
        f.vy = t.rollSpeedY;
        f.vx = f.action == kActionRollForward ? t.rollSpeedX : -t.rollSpeedX;
        f.ay = t.rollGravity;
    }
}

}  // namespace

void UpdateHoppingWakeUp(CharacterEx& f, const WakeUpHop& hop) {
    constexpr int16_t kHopLanding = 3;
    // The limit is exclusive, unlike rollGroundCheckLastFrame: a value of 4 checks frames 0 to 3.
    const bool takingOff = f.sequenceIndex == 0 && (hop.groundCheckBefore < 0 || f.frameIndex < hop.groundCheckBefore);
    if (takingOff || f.sequenceIndex == kHopLanding)
        f.CheckGroundLost();
    // With takeOffFalls false, sequence 0 neither falls nor lands. A landing jumps to sequence 3
    // from wherever the hop is, skipping what is left of the airborne sequences.
    if (f.sequenceIndex < kHopLanding && (hop.takeOffFalls || f.sequenceIndex != 0)) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(kHopLanding);
            if (!hop.landingSteps)
                return;
        }
    }
    if (f.StepAnimation()) {
        EndWakeUp(f);
        return;
    }
    if (f.FrameBegins(kHopLanding, hop.faceFrame))
        f.FaceOpponent();
    if (f.SequenceBegins(1)) {
        f.vy = hop.speedY;
        // Not mirrored by the action, so a hop that goes backward needs a negative speedX from its
        // caller.
        f.vx = hop.speedX;
        f.ay = hop.gravity;
    }
}

void EndWakeUp(CharacterEx& f, int16_t endsIn) {
    // A story opponent ignores both endsIn and the stick.
    if (f.controlMode == kControlStoryComputer) {
        f.SetAction(kActionStoryIdle);
        f.strikeInvulnerable = kWakeUpInvulnerable;
        f.projectileInvulnerable = kWakeUpInvulnerable;
        return;
    }
    f.SetAction(endsIn);
    if (f.stickY > 0)
        f.SetAction(kActionCrouchDown);
}

// The action is read once, so one that a handler starts gets its own handler only on the next
// call. False tells the caller that nothing was done and the action is still its own to play.
bool UpdateBasicAction(CharacterEx& f, const BasicActionTuning& tuning) {
    switch (f.action) {
        case kActionStand:
        case kActionCrouchDown:
        case kActionCrouching:
        case kActionStandUp:
            UpdateStill(f, tuning);
            return true;
        case kActionWalkForward:
        case kActionWalkBack:
            UpdateWalk(f, tuning);
            return true;
        case kActionJumpUp:
        case kActionJumpForward:
        case kActionJumpBack:
            UpdateJump(f, tuning);
            return true;
        case kActionFall:
            UpdateFall(f, tuning);
            return true;
        case kActionStandAlt:
            UpdateLanding(f, tuning);
            return true;
        case kActionRollForward:
        case kActionRollBack:
        case kActionGetUp:
            UpdateWakeUp(f, tuning);
            return true;
        default:
            return false;
    }
}
