// Kitterby's standing, crouching, jumping, falling and landing actions (0..3, 6..10: the
// framework's basic actions with her speeds), her walks, which are hops (4: a hop forward that
// lands into the next while forward is held, 5: a slide back taken again while back is held),
// lying knocked out (99, with the story opponent's last cards), and her wake-ups 197..199.
//
// Fields: none of her own; the story opponent's getting up spawns object 948.
#include <algorithm>

#include "fighter/basic_actions.h"
#include "fighters/kitterby/kitterby.h"
#include "game/match_settings.h"

namespace {

constexpr BasicActionTuning kKitterbyBasics = {
    .walkSpeed = 6.0f,
    .jumpSpeedX = 6.5f,
    .jumpSpeedY = 15.5f,
    .jumpGravity = 0.65f,
    .fallGravity = 0.6f,
    // The wake-ups are her own below.
    .rollGroundCheckLastFrame = 0,
    .rollLaunch = {1, 0},
    .rollSpeedX = 0.0f,
    .rollSpeedY = 0.0f,
    .rollGravity = 0.0f,
    .faceOpponent = {{2, 10}, {2, 10}, {0, 5}},
    .jumpUpSpeedY = 17.0f,
    .jumpUpGravity = 0.7f,
    // A dash's slide in the stand and the crouches ends as its speed comes to 0.
    .slideEndsAtZero = true,
    .jumpVoice = 17,
    // The jumps' and the fall's landing go on to the landing's step.
    .landingSteps = true,
};

constexpr int16_t kHopLanding = 3;
constexpr float kSlideBrake = 0.75f;
constexpr int16_t kKnockedOut = 99;
constexpr int16_t kRollForward = 197;
constexpr int16_t kRollBack = 198;
constexpr int16_t kGetUp = 199;
constexpr int16_t kLastCardsPose = 772;
constexpr int16_t kRevivalGlow = 948;
constexpr int16_t kFirstRevivalCard = 248;

// The stick up out of a walk: a jump toward it, turned to the opponent first.
bool JumpOutOfWalk(Kitterby& f) {
    if (f.stickY >= 0)
        return false;
    f.TurnTowardOpponent();
    const int32_t toward = f.direction * f.stickX;
    f.SetAction(toward > 0 ? kActionJumpForward : toward == 0 ? kActionJumpUp : kActionJumpBack);
    return true;
}

// 4: a hop forward; landing with forward still held hops again.
void UpdateWalkForward(Kitterby& f) {
    if (f.sequenceIndex == 0) {
        f.CheckGroundLost();
        f.BrakeToward0(kSlideBrake);
        if (JumpOutOfWalk(f))
            return;
    } else if (f.sequenceIndex == 1 || f.sequenceIndex == 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            // The frame goes on: the next hop or the slide takes its first step now (her dives'
            // and attacks' landings still end their frame).
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(f.StickForward() && f.stickY == 0 ? int16_t{0} : kHopLanding);
        }
    } else if (f.sequenceIndex == kHopLanding) {
        f.CheckGroundLost();
        f.vx = std::max(0.0f, f.vx - 0.35f);
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(15);
        f.vy = 8.5f;
        f.SetSpeedX(6.0f);
        f.ay = 0.5f;
    }
}

void StartBackStep(Kitterby& f) {
    f.PlayCharacterSE(16);
    f.SetSpeedX(-7.0f);
}

// 5: a slide back; the end with back still held slides again.
void UpdateWalkBack(Kitterby& f) {
    f.CheckGroundLost();
    if (JumpOutOfWalk(f))
        return;
    if (f.sequenceIndex == 0)
        f.BrakeToward0(kSlideBrake);
    else if (f.sequenceIndex == 1)
        f.vx = std::min(0.0f, f.vx + 0.2f);
    else if (f.sequenceIndex == 2)
        f.vx = std::min(0.0f, f.vx + 0.75f);
    if (f.StepAnimation()) {
        if (f.StickBack() && f.stickY == 0) {
            f.SetSequence(1);
            StartBackStep(f);
        } else {
            f.SetAction(kActionStand);
        }
        return;
    }
    if (f.SequenceBegins(1))
        StartBackStep(f);
}

// 99: knocked out; fades away in sequence 3. As sequence 2 begins a story opponent with three
// cards left gets up at once in a burst, one with its last card takes its last cards' pose, and a
// fighter still in the match gets up.
void UpdateKnockedOut(Kitterby& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 3) {
        const uint32_t alpha = f.colour >> 24;
        const uint32_t faded = alpha < 4 ? 0 : alpha - 3;
        f.colour = (f.colour & 0x00FFFFFFu) | faded << 24;
    }
    f.StepAnimation();
    if (!f.SequenceBegins(2))
        return;
    if (f.controlMode == kControlStoryComputer) {
        if (f.cardsInHand == 3) {
            f.SetAction(kGetUp);
            f.knockedOut = 0;
            f.readyForNextRound = 1;
            f.SpawnObject(kRevivalGlow, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
            f.ShakeCamera(15.0f);
            f.PlayCharacterSE(110);
            return;
        }
        if (f.cardsInHand == 1) {
            f.SetAction(kLastCardsPose);
            return;
        }
    }
    if (f.defeated == 0 && f.stayDown == 0) {
        if (f.controlMode == kControlStoryComputer && !f.hand.empty() && f.hand.front().id >= kFirstRevivalCard) {
            f.RestoreLife();
            f.ClearStorySwitch();
        }
        f.SetAction(kGetUp);
        f.knockedOut = 0;
        f.readyForNextRound = 1;
    }
    f.stayDown = 0;
}

// 197, 198: a fast slide along the floor, stopped as sequence 2 begins, turned to the opponent at
// its frame 10; 199: up in place, turned at frame 5.
void UpdateWakeUp(Kitterby& f) {
    if (f.action == kGetUp) {
        f.CheckGroundLost();
    } else if (f.sequenceIndex == 2 && f.frameIndex >= 10) {
        f.CheckGroundLost();
    } else {
        f.y = f.GetFloorHeight();
    }
    if (f.StepAnimation()) {
        EndWakeUp(f);
        return;
    }
    const BasicActionTuning::FramePoint face = kKitterbyBasics.faceOpponent[f.action - kRollForward];
    if (f.FrameBegins(face.sequence, face.frame))
        f.FaceOpponent();
    if (f.action == kGetUp)
        return;
    if (f.SequenceBegins(1))
        f.vx = f.action == kRollForward ? 25.0f : -25.0f;
    else if (f.SequenceBegins(2))
        f.vx = 0.0f;
}

}  // namespace

void Kitterby::UpdateBasicAction() {
    switch (action) {
        case kActionWalkForward:
            UpdateWalkForward(*this);
            return;
        case kActionWalkBack:
            UpdateWalkBack(*this);
            return;
        case kActionCrouching:
            CheckGroundLost();
            if (stickY < 1) {
                SetAction(kActionStandUp);
                return;
            }
            StepAnimation();
            return;
        case kActionStandAlt:
            CheckGroundLost();
            ClearMotion();
            if (StepAnimation())
                SetAction(kActionStand);
            return;
        case kKnockedOut:
            UpdateKnockedOut(*this);
            return;
        case kRollForward:
        case kRollBack:
        case kGetUp:
            UpdateWakeUp(*this);
            return;
        default:
            if (!::UpdateBasicAction(*this, kKitterbyBasics))
                UpdateFallback();
            return;
    }
}
