// Hollen's skills of her third and fourth move slots, whose objects hold her cooldowns A and B.
//   540, 541 the dash with the held body 820 at her effect point; 542, 543 in the air (landing
//       into 4).
//   545, 546 the beam's post 821 behind her (546's higher); 547, 548 in the air (landing into 4).
//   550, 551 the held piece 822 that calls the falling blocks; 552, 553 in the air (landing into 1).
//   560, 561 the sphere's post 825 ahead (561's farther and higher); 562, 563 in the air (landing
//       into 3).
//   565, 566 the rush 826, its recovery shortened by card 107's level.
//   570, 571 the buried trap 827, waiting and erupting by card 111's level.
#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

constexpr int32_t kDashFlash = 127;

// 540..543: the dash, on the floor or through the air.
void UpdateHeldDash(Hollen& h) {
    const bool air = h.action >= 542;
    const bool strong = h.action == 541 || h.action == 543;
    if (air) {
        constexpr int16_t kLanding = 4;
        // The landing frame runs on: sequence 4 brakes and takes its first step in the frame she
        // lands.
        if (h.sequenceIndex == 2 || h.sequenceIndex == 3) {
            h.vy -= h.ay;
            if (h.HasLanded()) {
                h.SetSequence(kLanding);
                h.vy = 0.0f;
                h.ay = 0.0f;
            }
        }
        if (h.sequenceIndex == kLanding)
            h.SlowBy(0.5f);
        if (h.StepAnimationInto(kActionStand))
            return;
        if ((h.SequenceBegins(3) && h.floorExempt != 0) || (h.action == 542 && h.SequenceBegins(kLanding))) {
            h.SetAction(kActionFall);
            return;
        }
    } else if (h.StepGroundSkill()) {
        return;
    }
    if (h.FrameBegins(0, 3)) {
        h.PlayCharacterSE(40);
        h.SpawnObject(HollenObject::kHeldBody, h.EffectPointX(), h.EffectPointY(), h.direction, kBehind, 0.0f, 0.0f,
                      strong ? 4.0f : 0.0f);
    }
    if (h.FrameBegins(0, strong ? 9 : 7)) {
        h.PlayCharacterSE(41);
        h.AddCardGaugeScaled(50);
        h.ConsumeSpirit(200, 120);
        h.SpawnEffect(kDashFlash, h.x, h.y, h.direction, kBehind);
        h.vx = strong ? 20.0f : 12.5f;
        if (air)
            h.vy = 0.0f;
    }
    if (h.sequenceIndex == 1 && h.sequenceElapsed >= (strong ? 30 : 20)) {
        h.NextSequence();
        if (air)
            h.ay = 0.5f;
        else
            h.vx *= 0.5f;
    }
    if (h.sequenceIndex == 2)
        h.SlowBy(air ? 0.25f : 0.5f);
}

// 545..548
void UpdateBeamPost(Hollen& h) {
    const bool air = h.action >= 547;
    if (air ? h.StepAirSkill(4) : h.StepGroundSkill())
        return;
    if (h.FrameBegins(0, 4)) {
        h.PlayCharacterSE(40);
        h.PaySkill();
        const float up = h.action == 546 ? h.y + 235.0f : h.action == 548 ? h.GetFloorHeight() + 35.0f : h.y + 35.0f;
        h.SpawnObject(HollenObject::kBeamPost, h.AheadX(-50.0f), up, h.direction, kBehind, 0.0f, 0.0f, 3.0f);
    }
    if (air && h.FrameBegins(3, 2))
        h.ay = 0.5f;
}

// 550..553
void UpdateBlockCaller(Hollen& h) {
    const bool air = h.action >= 552;
    if (air ? h.StepAirSkill(1) : h.StepGroundSkill())
        return;
    if (h.FrameBegins(0, 1)) {
        h.PlayCharacterSE(40);
        h.PaySkill();
        h.SpawnObject(HollenObject::kBlockCaller, h.x, h.y + 120.0f, h.direction, kBehind, 0.0f, 0.0f, 0.0f);
    }
    if (air && h.FrameBegins(0, h.action == 552 ? 9 : 12))
        h.ay = 0.5f;
}

// 560..563
void UpdateSpherePost(Hollen& h) {
    const bool air = h.action >= 562;
    if (air ? h.StepAirSkill(3) : h.StepGroundSkill())
        return;
    if (h.FrameBegins(0, 4)) {
        h.PlayCharacterSE(50);
        h.ConsumeSpirit(200, 120);
        h.AddCardGaugeScaled(50);
        const bool far = h.action == 561 || h.action == 563;
        const float up = far ? (air ? -100.0f : 100.0f) : 0.0f;
        h.SpawnObject(HollenObject::kSpherePost, h.AheadX(far ? 350.0f : 150.0f), h.y + up, h.direction, kFront, 0.0f,
                      0.0f, 0.0f);
    }
    if (air && h.FrameBegins(2, 2))
        h.ay = 0.5f;
}

// 565, 566
void UpdateRush(Hollen& h) {
    if (h.StepGroundSkill())
        return;
    if (h.FrameBegins(0, 4)) {
        h.PlayCharacterSE(50);
        h.ConsumeSpirit(200, 120);
        h.AddCardGaugeScaled(50);
        h.SpawnObject(HollenObject::kRushBody, h.AheadX(100.0f), h.y, h.direction, kFront, 0.0f,
                      h.action == 565 ? 10.0f : 20.0f, 0.0f);
    }
    const int8_t level = h.SkillLevel(7);
    if ((level >= 4 && h.SequenceBegins(2)) || ((level == 2 || level == 3) && h.FrameBegins(2, 2)))
        h.NextSequence();
}

// 570, 571
void UpdateBuriedTrap(Hollen& h) {
    if (h.StepGroundSkill())
        return;
    if (h.FrameBegins(0, 4)) {
        h.PlayCharacterSE(50);
        h.ConsumeSpirit(200, 120);
        h.AddCardGaugeScaled(50);
        const auto level = static_cast<float>(h.SkillLevel(11));
        const bool b = h.action == 570;
        h.SpawnObject(HollenObject::kBuriedTrap, h.AheadX(100.0f), h.y, h.direction, kFront,
                      b ? 240.0f + 60.0f * level : 120.0f + 30.0f * level,
                      b ? 17.5f + 2.5f * level : 25.0f + 2.5f * level, 0.0f);
    }
}

}  // namespace

void Hollen::UpdateSkillSlot23() {
    if (action >= 540 && action <= 543)
        UpdateHeldDash(*this);
    else if (action >= 545 && action <= 548)
        UpdateBeamPost(*this);
    else if (action >= 550 && action <= 553)
        UpdateBlockCaller(*this);
    else if (action >= 560 && action <= 563)
        UpdateSpherePost(*this);
    else if (action == 565 || action == 566)
        UpdateRush(*this);
    else if (action == 570 || action == 571)
        UpdateBuriedTrap(*this);
    else
        UpdateFallback();
}
