// Gessamy's melee normals: near A 300 and back A 330, far A 301, forward A 302 (held: the second
// lunge of sequence 1), crouching A 303, down-forward A 304, the dash A 305, the chain 320, 321 and
// 322, the air attacks 306 to 309 and the dash attacks 408 (B) and 418 (C). The frames' boxes do the
// hitting; the strikes that show a body (848) have it follow her while the attack runs.
//
// Fields: actionFlag the held A of 302; actionCounters[0] the dash-in of 307.
#include <algorithm>

#include "fighter/attack_motion.h"
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_ids.h"

using namespace gessamy_ids;

namespace {

constexpr int32_t kChargeEffect = 62;
constexpr int32_t kSoundSwing = 27;
constexpr int32_t kSoundHeavy = 29;
constexpr int32_t kVoiceStrike = 0;

// Strike body k at her feet (its sequence).
void Strike(Gessamy& f, int16_t k, uint8_t layer = 1) {
    f.SpawnObject(kStrike, f.x, f.y, f.direction, layer, 0.0f, 0.0f, static_cast<float>(k));
}

// The ground normals' opening: the floor checked, the take-over test that never takes over.
void GroundOpening(Gessamy& f) {
    f.CheckGroundLost();
    f.AlwaysFalse();
}

// 300, 320, 330
void UpdateNearA(Gessamy& f) {
    GroundOpening(f);
    f.SlideOnMomentum(0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2)) {
        f.PlaySE(kSoundSwing);
        f.dashMomentum = 0;
    }
}

// 301
void UpdateFarA(Gessamy& f) {
    GroundOpening(f);
    f.SlideOnMomentum(0.5f);
    if (f.frameIndex > 4)
        f.SlowBy(0.2f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(3)) {
        f.vx = 2.0f;
        f.dashMomentum = 0;
        Strike(f, 0);
    }
    if (f.FrameBegins(4)) {
        f.PlayCharacterSE(kVoiceStrike);
        f.dashMomentum = 0;
    }
}

// 302: held through frame 0.2 it goes on to the second lunge of sequence 1.
void UpdateForwardA(Gessamy& f) {
    GroundOpening(f);
    f.SlideOnMomentum(0.5f);
    if (f.buttons[kButtonA] == 0)
        f.actionFlags[0] = 0;
    // Played out, the short lunge runs on into the second one.
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2)) {
        if (f.actionFlags[0] == 1) {
            f.NextSequence();
            f.SpawnEffect(kChargeEffect, f.AheadX(-92.0f), f.y + 224.0f, f.direction, 1);
            return;
        }
        f.vx = 10.0f;
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(0, 4)) {
        f.PlaySE(kSoundHeavy);
        f.vx = 0.0f;
    }
    if (f.FrameBegins(1, 1)) {
        f.vx = 20.0f;
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(1, 3)) {
        f.PlaySE(kSoundHeavy);
        f.vx = 0.0f;
    }
}

// 303
void UpdateCrouchingA(Gessamy& f) {
    GroundOpening(f);
    f.SlideOnMomentum(0.6f);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(3))
        f.PlaySE(kSoundSwing);
}

// 304 and the C dash attack 418: a low strike whose sequence 1 hands over to crouching.
void UpdateLowStrike(Gessamy& f) {
    GroundOpening(f);
    if (f.action == 418) {
        f.dashMomentum = 0;
        f.SlowBy(0.5f);
    } else {
        f.SlideOnMomentum(0.5f);
    }
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionCrouching);
        return;
    }
    if (f.FrameBegins(0, 1))
        Strike(f, 6, kLayerBehind);
    if (f.action == 304 && f.FrameBegins(0, 4)) {
        f.PlaySE(kSoundHeavy);
        f.vx = 0.0f;
    }
    if (f.action == 418 && f.FrameBegins(0, 3))
        f.PlaySE(kSoundHeavy);
}

// 305
void UpdateDashA(Gessamy& f) {
    GroundOpening(f);
    if (f.frameIndex > 4 && f.vx > 0.0f)
        f.vx -= 1.0f;
    f.vx = std::max(f.vx, 0.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2))
        Strike(f, 2);
    if (f.FrameBegins(3))
        f.PlayCharacterSE(kVoiceStrike);
}

// 321
void UpdateChainSecond(Gessamy& f) {
    GroundOpening(f);
    if (f.frameIndex > 1)
        f.SlowBy(2.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(3)) {
        f.vx = 5.0f;
        f.dashMomentum = 0;
        Strike(f, 5);
    }
    if (f.FrameBegins(4)) {
        f.PlayCharacterSE(kVoiceStrike);
        f.dashMomentum = 0;
    }
}

// 322
void UpdateChainThird(Gessamy& f) {
    GroundOpening(f);
    f.SlowBy(0.75f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2)) {
        f.vx = 10.0f;
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(3))
        f.PlaySE(kSoundHeavy);
    if (f.FrameBegins(4))
        f.vx = 0.0f;
}

// 408
void UpdateDashB(Gessamy& f) {
    if (f.frameIndex < 10) {
        f.vx -= 0.1f;
    } else {
        f.vx -= 1.0f;
        f.CheckGroundLost();
    }
    f.vx = std::max(f.vx, 0.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2))
        Strike(f, 1);
    if (f.FrameBegins(5))
        f.PlaySE(kSoundHeavy);
}

// 306, 309. The landing rule ends nothing: a landing frame goes on to the step, of the landing 10.
void UpdateAirA(Gessamy& f) {
    FallOrLand(f);
    if (f.StepAnimationInto(kActionFall))
        return;
    const bool up = f.action == 309;
    if (f.FrameBegins(2))
        Strike(f, up ? 2 : 1);
    if (f.FrameBegins(up ? 3 : 5))
        f.PlayCharacterSE(kVoiceStrike);
}

// 307: a dash in the air from frame 0.4, slowing to 2, falling again from frame 10.
void UpdateAirForwardA(Gessamy& f) {
    FallOrLand(f);
    if (f.actionCounters[0] == 1)
        f.vx = std::max(f.vx * 0.9f, 2.0f);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 2))
        Strike(f, 3);
    if (f.FrameBegins(0, 4)) {
        f.vx = 15.0f;
        f.vy = 0.0f;
        f.ay = 0.0f;
        f.PlayCharacterSE(kVoiceStrike);
        f.actionCounters[0] = 1;
    }
    if (f.FrameBegins(10))
        f.ay = 0.5f;
}

// 308: a spinning drop (sequence 1) that lands into sequence 2.
void UpdateAirDownA(Gessamy& f) {
    if (f.sequenceIndex == 1) {
        f.pivotOffsetX = 0.0f;
        f.pivotOffsetY = 135.0f;
        f.rotationZ += 35.0f;
        if (f.HasLanded()) {
            f.rotationZ = 0.0f;
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.NextSequence();
            return;
        }
        if (f.sequenceElapsed % 20 == 0)
            f.PlaySE(kSoundHeavy);
    }
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.vx = 7.5f;
        f.vy = -7.5f;
    }
}

}  // namespace

void Gessamy::UpdateMeleeNormal() {
    switch (action) {
        case 300:
        case 320:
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
        case 418:
            UpdateLowStrike(*this);
            return;
        case 305:
            UpdateDashA(*this);
            return;
        case 321:
            UpdateChainSecond(*this);
            return;
        case 322:
            UpdateChainThird(*this);
            return;
        case 408:
            UpdateDashB(*this);
            return;
        case 306:
        case 309:
            UpdateAirA(*this);
            return;
        case 307:
            UpdateAirForwardA(*this);
            return;
        case 308:
            UpdateAirDownA(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
