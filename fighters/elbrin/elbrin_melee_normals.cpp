// Elbrin's melee normals: near A 300 and back A 330, far A 301 (three hits), forward A 302 (held:
// the lunge of sequence 1), crouching A 303, down-forward A 304, the dash A 305, the chain 320, 321
// and 322, the air attacks 306 to 310 and the dash attack 418 (C). The frames' boxes do the
// hitting; the effects 848 (trail markers, the air down A's burst) and 990 (the glow of the
// heavy strikes) follow the strikes from his effect point.
//
// Fields: actionFlags[0] the held button of 302; actionCounters[0] the re-arm count of 308.
#include "fighter/action_start_steps.h"
#include "fighter/attack_motion.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"

using namespace elbrin_ids;

namespace {

constexpr int32_t kHoldEffect = 62;
constexpr int32_t kSoundSwing = 27;
constexpr int32_t kSoundStrike = 28;
constexpr int32_t kSoundHeavy = 29;
constexpr int32_t kVoiceBurst = 50;
constexpr int32_t kVoiceStep = 51;
constexpr int32_t kVoiceLunge = 52;
constexpr float kTrailMarker = 4.0f;
constexpr float kBurst = 6.0f;
constexpr float kRushMarker = 7.0f;

// The start values of one or more normals.
struct MeleeStart {
    int16_t ids[4];
    StartMotion motion;
    float share;      // kScale: the share of the speeds kept
    int8_t hits;
    float gravity;    // < 0: unchanged
    bool endsMomentum;
    bool holds;       // actionFlags[0] = 1
};
// clang-format off
constexpr MeleeStart kMeleeStarts[] = {
    {{300, 303, 322, 330}, StartMotion::kStopUnlessSliding, 0.0f, 1, kKeep, false, false},
    {{301, 321, -1, -1},   StartMotion::kStopUnlessSliding, 0.0f, 3, kKeep, false, false},
    {{302, -1, -1, -1},    StartMotion::kStopUnlessSliding, 0.0f, 1, kKeep, true, true},
    {{304, -1, -1, -1},    StartMotion::kStop,              0.0f, 1, kKeep, true, false},
    {{320, -1, -1, -1},    StartMotion::kKeep,              0.0f, 1, kKeep, true, false},
    {{306, -1, -1, -1},    StartMotion::kKeep,              0.0f, 1, kKeep, false, false},
    {{310, -1, -1, -1},    StartMotion::kKeep,              0.0f, 1, 0.5f, false, false},
    {{307, -1, -1, -1},    StartMotion::kScale,             0.2f, 1, 0.0f, false, false},
    {{309, -1, -1, -1},    StartMotion::kScale,             0.2f, 1, 0.2f, false, false},
};
// clang-format on

// After frame `after` of the running sequence the x speed falls by `amount` a frame, not below 0.
void SlowAfter(Elbrin& f, int16_t after, float amount) {
    if (f.frameIndex > after)
        f.SlowBy(amount);
}

// The slides of 300, 301 and 303 "stop at 0": read as his stand's slide reads it, the momentum ends
// once the speed would fall below 0; a speed brought to exactly 0 keeps it one frame more.

// 300, 330
void UpdateNearA(Elbrin& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3)) {
        f.PlaySE(kSoundSwing);
        f.dashMomentum = 0;
    }
}

// 301 and 321: the step, the trail marker, and two more hits at frames 6 and 7. Only 301 slides
// on a dash's momentum.
void UpdateSteppingStrike(Elbrin& f, float step) {
    f.CheckGroundLost();
    if (f.action == 301)
        f.SlideOnMomentum(0.5f);
    SlowAfter(f, 3, 0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3)) {
        f.vx = step;
        f.PlayCharacterSE(kVoiceStep);
        if (f.action == 321)
            f.dashMomentum = 0;
    }
    if (f.FrameBegins(0, 5))
        f.SpawnAtEffectPoint(kSparks, 0.0f, 0.0f, kTrailMarker);
    if (f.FrameBegins(0, 6) || f.FrameBegins(0, 7))
        f.hitResult = 0;
}

// 302: held through frame 4 of sequence 0 it goes on to the lunge of sequence 1; sequence 0
// running on into 1 by itself ends the attack.
void UpdateForwardA(Elbrin& f) {
    f.CheckGroundLost();
    f.AttackButtonHeld(kButtonA);
    if (f.vx > 0.0f)
        f.SlowBy(0.75f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 4) && f.actionFlags[0] != 0) {
        f.SpawnEffect(kHoldEffect, f.x, f.y + 205.0f, f.direction, 1);
        f.NextSequence();
        return;
    }
    const bool lunge = f.FrameBegins(0, 6) || f.FrameBegins(1, 7);
    if (lunge) {
        f.vx = f.sequenceIndex == 0 ? 12.5f : 15.0f;
        f.PlayCharacterSE(kVoiceLunge);
        f.SpawnAtEffectPoint(kStrikeGlow, 0.0f, 0.0f, 0.0f);
    }
}

// 303
void UpdateCrouchingA(Elbrin& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.6f);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(0, 2))
        f.PlaySE(kSoundSwing);
}

// 304
void UpdateSlidingA(Elbrin& f) {
    f.CheckGroundLost();
    SlowAfter(f, 8, 1.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        f.SpawnAtEffectPoint(kSparks, 0.0f, 0.0f, kRushMarker);
    if (f.FrameBegins(0, 5)) {
        f.vx = 13.0f;
        f.PlaySE(kSoundHeavy);
    }
}

// 305
void UpdateDashA(Elbrin& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 4)
        f.SlowBy(1.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4))
        f.PlaySE(kSoundStrike);
}

// 306
void UpdateAirA(Elbrin& f) {
    if (f.LandsAndSteps() || f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(0, 3))
        f.PlaySE(kSoundStrike);
}

// 307: its sequence 1 hands over to the fall.
void UpdateAirForwardA(Elbrin& f) {
    if (f.LandsAndSteps() || f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 6)) {
        f.PlayCharacterSE(kVoiceLunge);
        f.SpawnAtEffectPoint(kStrikeGlow, 0.0f, 0.0f, 0.0f);
    }
    if (f.FrameBegins(0, 13))
        f.ay = 0.5f;
}

// 308: the held spin of sequence 1 hits every third frame while it connects and bursts around
// him every second frame; sequence 2 is the release.
void UpdateAirDownA(Elbrin& f) {
    if (f.LandsAndSteps() || f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(1, 0)) {
        f.vx *= 0.2f;
        f.vy *= 0.2f;
        f.ay = 0.1f;
        f.PlayCharacterSE(kVoiceBurst);
    }
    if (f.sequenceIndex == 1) {
        if (f.hitResult != 0 && ++f.actionCounters[0] >= 3 && f.hitCounter > 0) {
            f.actionCounters[0] = 0;
            f.hitResult = 0;
        }
        if (f.sequenceElapsed % 2 == 0) {
            // The height is drawn before the reach.
            const auto up = static_cast<float>(RandomSigned(100));
            const auto ahead = static_cast<float>(90 - RandomSigned(100));
            f.SpawnObject(kSparks, f.AheadX(ahead), f.y + 20.0f + up, f.direction, 1, 0.0f, 0.0f, kBurst);
        }
    }
    if (f.SequenceBegins(2))
        f.ay = 0.5f;
}

// 309: the rising strike of sequence 1, slowed into the fall of sequence 2.
void UpdateAirUpA(Elbrin& f) {
    if (f.LandsAndSteps() || f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1)) {
        f.PlaySE(kSoundHeavy);
        f.vx = 7.0f;
        f.vy = 18.5f;
        f.ay = 0.1f;
    }
    if (f.SequenceBegins(2)) {
        f.vx *= 0.5f;
        f.vy *= 0.25f;
        f.ay = 0.5f;
    }
}

// 310: the dive lands into its sequence 2 (the rest of the frame runs on in it).
void UpdateDive(Elbrin& f) {
    constexpr int16_t kDiveLanding = 2;
    if (f.sequenceIndex == kDiveLanding) {
        f.CheckGroundLost();
        f.SlowBy(1.0f);
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(kDiveLanding);
            f.y = f.GetFloorHeight();
            f.ay = 0.0f;
            f.hitResult = 1;
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(f.stickY > 0 ? kActionCrouching : kActionStandUp);
        return;
    }
    if (f.FrameBegins(0, 7))
        f.PlaySE(kSoundHeavy);
}

// 320
void UpdateChainOpener(Elbrin& f) {
    f.CheckGroundLost();
    SlowAfter(f, 1, 2.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2)) {
        f.PlaySE(kSoundStrike);
        f.dashMomentum = 0;
    }
}

// 322
void UpdateChainFinisher(Elbrin& f) {
    f.CheckGroundLost();
    SlowAfter(f, 5, 3.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.vx = 15.0f;
        f.PlayCharacterSE(kVoiceLunge);
        f.SpawnAtEffectPoint(kStrikeGlow, 0.0f, 0.0f, 0.0f);
    }
}

// 418: the rushing C out of the dash.
void UpdateDashC(Elbrin& f) {
    f.CheckGroundLost();
    SlowAfter(f, 2, 0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 1))
        f.SpawnAtEffectPoint(kSparks, 0.0f, 0.0f, kRushMarker);
    if (f.FrameBegins(0, 2)) {
        f.PlaySE(kSoundHeavy);
        f.dashMomentum = 0;
    }
}

}  // namespace

bool Elbrin::LandsAndSteps() {
    if (!FallOrLand(*this))
        return false;
    StepAnimation();
    return true;
}

void Elbrin::SpawnAtEffectPoint(int16_t objectAction, float p0, float p1, float p2) {
    const auto ahead = static_cast<float>(FramePointX(kFrameSpawnPoint));
    const auto down = static_cast<float>(FramePointY(kFrameSpawnPoint));
    SpawnObject(objectAction, AheadX(ahead), y - down, direction, 1, p0, p1, p2);
}

bool Elbrin::StartMeleeValues() {
    switch (action) {
        case 418:
            vx = 15.0f;
            StopUnlessSliding(*this);
            StartAttack(*this);
            return true;
        case 305:
            vy = 0.0f;
            vx = 12.5f;
            ay = 0.0f;
            dashMomentum = 0;
            StartAttack(*this);
            return true;
        case 308:
            StartAttack(*this, 4);
            actionCounters[0] = 0;
            vx *= 0.5f;
            vy *= 0.2f;
            ay = 0.2f;
            return true;
        default:
            break;
    }
    const MeleeStart* row = FindStartRow(kMeleeStarts, action);
    if (row == nullptr)
        return false;
    if (row->gravity >= 0.0f)
        ay = row->gravity;
    ApplyStartMotion(*this, row->motion, row->share);
    if (row->endsMomentum)
        dashMomentum = 0;
    StartAttack(*this, row->hits);
    if (action == 306 || action == 310)
        actionCounters[0] = 0;
    if (row->holds)
        actionFlags[0] = 1;
    return true;
}

void Elbrin::UpdateMeleeNormal() {
    switch (action) {
        case 300:
        case 330:
            UpdateNearA(*this);
            return;
        case 301:
            UpdateSteppingStrike(*this, 5.0f);
            return;
        case 321:
            UpdateSteppingStrike(*this, 7.5f);
            return;
        case 302:
            UpdateForwardA(*this);
            return;
        case 303:
            UpdateCrouchingA(*this);
            return;
        case 304:
            UpdateSlidingA(*this);
            return;
        case 305:
            UpdateDashA(*this);
            return;
        case 306:
            UpdateAirA(*this);
            return;
        case 307:
            UpdateAirForwardA(*this);
            return;
        case 308:
            UpdateAirDownA(*this);
            return;
        case 309:
            UpdateAirUpA(*this);
            return;
        case 310:
            UpdateDive(*this);
            return;
        case 320:
            UpdateChainOpener(*this);
            return;
        case 322:
            UpdateChainFinisher(*this);
            return;
        case 418:
            UpdateDashC(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
