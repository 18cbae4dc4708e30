// Hollen's melee normals: near A 300 and back A 330 (one move), far A 301, forward A 302 (held: the
// charged lunge of sequence 1 with its burst), crouching A 303, down-forward A 304 (held: the long
// slide of sequence 1 with its burst), the dash A 305, the air attacks 306 to 310, the chain 320,
// 321, 322 and the dash attacks 408 (B), 409 (in the air) and 418 (C, two hits). The frames' boxes
// do the hitting.
//
// Fields: actionFlags[0] the held button of the holdable attacks; actionValues[0] the x speed 308
// hit with, which its bounce takes up.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/action_start_steps.h"
#include "fighter/attack_motion.h"
#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

constexpr int kButtonA = 0;
constexpr int32_t kHoldEffect = 62;
constexpr int32_t kSoundSwing = 27;
constexpr int32_t kSoundStrike = 28;
constexpr int32_t kSoundHeavy = 29;

// A dash's momentum carried into a blow brakes it and ends as the speed comes to 0.
void MomentumBrake(Hollen& f, float brake) {
    f.SlideOnMomentum(brake, true);
}

// The hold of 302 and 304: with the button still held at the hold frame, the charge effect at the
// frame's effect point and on into sequence 1. True when it went on (the frame ends).
bool ChargesAt(Hollen& f, int16_t holdFrame) {
    if (!f.FrameBegins(0, holdFrame) || f.actionFlags[0] != 1)
        return false;
    f.NextSequence();
    f.SpawnEffect(kHoldEffect, f.EffectPointX(), f.EffectPointY(), f.direction, kFront);
    return true;
}

// 300, 330
void UpdateNearA(Hollen& f) {
    f.CheckGroundLost();
    MomentumBrake(f, 0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2)) {
        f.PlaySE(kSoundSwing);
        f.dashMomentum = 0;
    }
}

// 301
void UpdateFarA(Hollen& f) {
    f.CheckGroundLost();
    MomentumBrake(f, 0.5f);
    SlowFrom(f, 1, 1.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 1)) {
        f.vx = 10.0f;
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(0, 3))
        f.PlaySE(kSoundStrike);
}

// 302: held through its frame 4 it goes on to the charged lunge; a sequence 1 reached by the chain
// (uncharged) ends it.
void UpdateForwardA(Hollen& f) {
    f.CheckGroundLost();
    f.AttackButtonHeld(kButtonA);
    if (f.vx > 0.0f)
        f.SlowBy(1.25f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.sequenceIndex == 0) {
        if (ChargesAt(f, 4))
            return;
        if (f.FrameBegins(0, 4)) {
            f.PlaySE(kSoundHeavy);
            f.vx = 10.0f;
        }
        return;
    }
    if (f.FrameBegins(1, 5)) {
        f.PlaySE(kSoundHeavy);
        f.vx = 15.0f;
    }
    if (f.FrameBegins(1, 6))
        f.SpawnChargeBurst(f.AheadX(90.0f), f.y);
}

// 303
void UpdateCrouchingA(Hollen& f) {
    f.CheckGroundLost();
    if (f.dashMomentum != 0)
        MomentumBrake(f, 0.6f);
    else
        SlowFrom(f, 3, 0.75f);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(0, 3)) {
        f.PlaySE(kSoundStrike);
        f.vx = 7.5f;
    }
}

// 304: held through its frame 3 it goes on to the charged slide.
void UpdateDownForwardA(Hollen& f) {
    f.CheckGroundLost();
    if (f.vx > 0.0f) {
        f.SlowBy(0.6f);
        if (f.vx == 0.0f)
            f.dashMomentum = 0;
    }
    f.AttackButtonHeld(kButtonA);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionCrouching);
        return;
    }
    if (f.sequenceIndex == 0) {
        if (ChargesAt(f, 3))
            return;
        if (f.FrameBegins(0, 4)) {
            f.PlaySE(kSoundHeavy);
            f.vx = 12.0f;
        }
        return;
    }
    if (f.FrameBegins(1, 2)) {
        f.PlaySE(kSoundHeavy);
        f.vx = 17.5f;
        f.SpawnChargeBurst(f.x, f.y);
    }
}

// 305
void UpdateDashA(Hollen& f) {
    f.CheckGroundLost();
    SlowFrom(f, 5, 1.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        f.PlaySE(kSoundStrike);
}

// 306, 409
void UpdateAirStrike(Hollen& f) {
    if (FallOrLand(f) || f.StepAnimationInto(kActionFall))
        return;
    if (f.action == 306 && f.FrameBegins(0, 3))
        f.PlaySE(kSoundStrike);
}

// 307: the kick that throws her back up.
void UpdateAirForwardA(Hollen& f) {
    f.AttackButtonHeld(kButtonA);
    if (FallOrLand(f) || f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 4)) {
        f.PlaySE(kSoundHeavy);
        f.vx = -4.0f;
        f.vy = 7.0f;
        f.ay = 0.5f;
    }
}

// 308: the dive; a hit bounces her off (back when the stick is held back, at least 6 either way),
// a miss gives up after 40 frames of the dive.
void UpdateAirDive(Hollen& f) {
    if (FallOrLand(f) || f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(0, 1))
        f.PlaySE(kSoundSwing);
    if (f.sequenceIndex == 1) {
        if (f.hitResult != 0) {
            f.actionValues[0] = f.vx;
            f.ClearMotion();
            f.NextSequence();
            return;
        }
        if (f.sequenceElapsed > 39)
            f.SetSequence(4);
    }
    if (f.FrameBegins(2, 2)) {
        if (f.StickBack()) {
            f.SetSequence(3);
            f.vx = std::min(-f.actionValues[0], -6.0f);
        } else {
            f.vx = std::max(f.actionValues[0], 6.0f);
        }
        f.vy = 10.0f;
        f.ay = 0.5f;
    }
    if (f.SequenceBegins(3) || f.SequenceBegins(4)) {
        f.TurnTowardOpponent();
        f.SetAction(kActionFall);
    }
}

// 309
void UpdateAirUpA(Hollen& f) {
    if (FallOrLand(f) || f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(0, 4)) {
        f.vx = 2.0f;
        f.vy = 15.0f;
        f.ay = 0.85f;
    }
    if (f.FrameBegins(0, 5))
        f.PlaySE(kSoundHeavy);
}

// 310: lands into its own recovery, which counts as connected so that it cannot hit again.
// The landing frame runs on: the recovery takes its first step in the frame she lands.
void UpdateAirDrop(Hollen& f) {
    constexpr int16_t kRecovery = 2;
    if (f.sequenceIndex == kRecovery) {
        if (f.vx > 0.0f)
            f.SlowBy(1.0f);
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(kRecovery);
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.hitResult = 1;
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(f.stickY < 1 ? kActionStandUp : kActionCrouching);
        return;
    }
    if (f.FrameBegins(0, 7))
        f.PlaySE(kSoundHeavy);
}

// 320, 321, 322: the chain's strikes.
struct ChainStrike {
    int16_t action;
    int16_t brakeFrom;
    float brake;
    int16_t launchFrame;  // -1: none
    float launchSpeed;
    int16_t soundFrame;
    int32_t sound;
};
constexpr ChainStrike kChain[] = {
    {320, 2, 2.0f, -1, 0.0f, 2, kSoundStrike},
    {321, 1, 0.5f, 4, 10.0f, 5, kSoundStrike},
    {322, 4, 1.5f, 4, 25.0f, 4, kSoundHeavy},
};

void UpdateChainStrike(Hollen& f) {
    const ChainStrike* strike = nullptr;
    for (const ChainStrike& row : kChain)
        if (row.action == f.action)
            strike = &row;
    f.CheckGroundLost();
    SlowFrom(f, strike->brakeFrom, strike->brake);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (strike->launchFrame >= 0 && f.FrameBegins(0, strike->launchFrame)) {
        f.vx = strike->launchSpeed;
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(0, strike->soundFrame)) {
        f.PlaySE(strike->sound);
        f.dashMomentum = 0;
    }
}

// 408
void UpdateDashB(Hollen& f) {
    f.CheckGroundLost();
    SlowFrom(f, 5, 0.35f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4))
        f.PlaySE(kSoundHeavy);
}

// 418: its second swing at frame 9 arms the second hit.
void UpdateDashC(Hollen& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 9)
        f.vx -= 0.5f;
    if (f.vx < 0.0f)
        f.vx = 0.0f;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.PlaySE(kSoundHeavy);
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(0, 9)) {
        f.PlaySE(kSoundHeavy);
        f.hitResult = 0;
    }
}

}  // namespace

void Hollen::SpawnChargeBurst(float atX, float atY) {
    for (int i = 0; i < 10; ++i) {
        const auto jitter = static_cast<float>(RandomInt(25));
        const auto speedDraw = static_cast<float>(RandomInt(30));
        const float a = static_cast<float>(i * 36) + jitter;
        const uint8_t layer = SinDeg(-a) >= 0.0f ? kBehind : kFront;
        SpawnObject(HollenObject::kBurstParticle, atX, atY, direction, layer, a, speedDraw * 0.1f + 15.0f, 2.0f);
    }
}

float Hollen::EffectPointX() const {
    return AheadX(static_cast<float>(FramePointX(kFrameSpawnPoint)));
}

float Hollen::EffectPointY() const {
    return y - static_cast<float>(FramePointY(kFrameSpawnPoint));
}

bool Hollen::StartMeleeValues() {
    // Speeds and gravity, what the start does to the motion, then hit result and hits, the dash
    // slide, the counters cleared and the held button.
    constexpr float kSame = kStartSame;
    constexpr int8_t kKeep = kStartKeep;
    constexpr StartMotion kAsIs = StartMotion::kKeep;
    constexpr StartMotion kStop = StartMotion::kStop;
    constexpr StartMotion kUnlessSliding = StartMotion::kStopUnlessSliding;
    static constexpr ActionStartRow kRows[] = {
        {{300, 301, 303, 321}, kSame, kSame, kSame, kUnlessSliding, 0, 1, kKeep, 0, kKeep},
        {{330}, kSame, kSame, kSame, kUnlessSliding, 0, 1, kKeep, 0, kKeep},
        {{302}, kSame, kSame, kSame, kUnlessSliding, 0, 1, 0, 0, 1},
        {{304}, kSame, kSame, kSame, kStop, 0, 1, 0, 0, 1},
        {{305}, 10.0f, 0.0f, 0.0f, kAsIs, 0, 1, 0, 0, kKeep},
        {{306}, kSame, kSame, kSame, kAsIs, 0, 1, kKeep, kStartC0, kKeep},
        {{307, 309}, kSame, kSame, kSame, kAsIs, 0, 1, kKeep, 0, 1},
        {{308}, kSame, kSame, kSame, kAsIs, 0, 1, kKeep, 0, kKeep},
        {{310}, kSame, kSame, 0.5f, kAsIs, 0, 1, kKeep, kStartC0, kKeep},
        {{320}, kSame, kSame, kSame, kAsIs, 0, 1, 0, 0, kKeep},
        {{322}, kSame, kSame, kSame, kStop, 0, 1, kKeep, 0, kKeep},
        {{408}, 10.0f, kSame, kSame, kAsIs, 0, 3, 0, 0, kKeep},
        {{409}, kSame, kSame, 0.35f, kAsIs, 0, 1, 0, kStartC0, kKeep},
        {{418}, 8.0f, kSame, kSame, kAsIs, 0, 2, kKeep, 0, kKeep},
    };
    // (The rows' unused ids are 0: only the attacks look them up.)
    const ActionStartRow* row = action >= kActionFirstAttack ? FindStartRow(kRows, action) : nullptr;
    if (row == nullptr)
        return false;
    ApplyActionStartRow(*this, *row);
    // The dive keeps half its forward speed only.
    if (action == 308)
        vx *= 0.5f;
    return true;
}

void Hollen::UpdateMeleeNormal() {
    switch (action) {
        case 300:
        case 330:
            UpdateNearA(*this);
            return;
        case 301:
            UpdateFarA(*this);
            return;
        case 302:
            UpdateForwardA(*this);
            return;
        case 303:
            UpdateCrouchingA(*this);
            return;
        case 304:
            UpdateDownForwardA(*this);
            return;
        case 305:
            UpdateDashA(*this);
            return;
        case 306:
        case 409:
            UpdateAirStrike(*this);
            return;
        case 307:
            UpdateAirForwardA(*this);
            return;
        case 308:
            UpdateAirDive(*this);
            return;
        case 309:
            UpdateAirUpA(*this);
            return;
        case 310:
            UpdateAirDrop(*this);
            return;
        case 320:
        case 321:
        case 322:
            UpdateChainStrike(*this);
            return;
        case 408:
            UpdateDashB(*this);
            return;
        case 418:
            UpdateDashC(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
