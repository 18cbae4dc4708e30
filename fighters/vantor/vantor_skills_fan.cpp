// The charged fan-shot skills: three fans (orbs 810, 811, 812), each on the ground and in the air
// with button B or C. The longer the button is held while charging, the wider the fan: level 0, 1
// or 2 in actionCounters[3]. actionFlags[0] is 1 while the button is still held.
//
// Sequences: 0 wind-up, 1 charge (left by the handler), 2 fire, 3 hold (longer for a higher
// level), 4 recovery; the air forms fall in 4 and land into 5.
#include <span>

#include "fighters/vantor/vantor.h"
#include "fighters/vantor/vantor_action_steps.h"
#include "fighters/vantor/vantor_effect_ids.h"

namespace {

constexpr float kFanSpeed = 15.0f;

enum FanSequence : int16_t { kWindUp = 0, kCharge = 1, kFire = 2, kHold = 3, kRecover = 4, kLand = 5 };

enum class Fan { kA, kB, kC };

struct FanForm {
    int16_t action;
    Fan fan;
    bool air;
    bool buttonC;
};

constexpr FanForm kFanForms[] = {
    {500, Fan::kA, false, false}, {501, Fan::kA, false, true}, {502, Fan::kA, true, false}, {503, Fan::kA, true, true},
    {505, Fan::kB, false, false}, {506, Fan::kB, false, true}, {507, Fan::kB, true, false}, {508, Fan::kB, true, true},
    {510, Fan::kC, false, false}, {511, Fan::kC, false, true}, {512, Fan::kC, true, false}, {513, Fan::kC, true, true},
};

// Per fan: the skill card index that scales it, its orb, its sound, the fixed charge times (fan A
// computes its own from the card's level), and the least time in the charge for the C forms.
struct FanSkill {
    int8_t skillIndex;
    int16_t orb;
    int32_t sound;
    int32_t firstCharge;   // T1
    int32_t secondCharge;  // T2
    int32_t leastChargeC;  // M of the C forms (the B forms have none)
};

constexpr FanSkill kFans[] = {
    {0, 810, 4, 0, 0, 8},
    {4, 811, 2, 20, 60, 12},
    {8, 812, 4, 20, 60, 8},
};

constexpr Offset kGroundMuzzle{114.0f, 96.0f};
constexpr Offset kAirMuzzle{50.0f, 108.0f};
constexpr Offset kGroundChargePoint{65.0f, 55.0f};
constexpr Offset kAirChargePoint{-35.0f, 135.0f};

// One orb of a fan: its angle from the facing (positive is downward) and its speed.
struct Shot {
    float angle;
    float speed;
};

// The fans by level, in the order they are fired. Fan B's speeds are added to the learned level
// of its card; its C forms fire every orb 5 faster.
constexpr Shot kFanA0[] = {{20, kFanSpeed}, {-20, kFanSpeed}};
constexpr Shot kFanA1[] = {{20, kFanSpeed}, {40, kFanSpeed}, {-20, kFanSpeed}, {-40, kFanSpeed}};
constexpr Shot kFanA2[] = {{20, kFanSpeed},  {40, kFanSpeed},  {60, kFanSpeed},
                           {-20, kFanSpeed}, {-40, kFanSpeed}, {-60, kFanSpeed}};
constexpr Shot kFanB0[] = {{10, 22}, {0, 24}, {-10, 22}};
constexpr Shot kFanB1[] = {{15, 24}, {5, 26}, {-5, 26}, {-15, 24}};
constexpr Shot kFanB2[] = {{20, 25}, {10, 26}, {0, 28}, {-10, 26}, {-20, 25}};
constexpr Shot kFanCB0[] = {{20, kFanSpeed}, {-20, kFanSpeed}};
constexpr Shot kFanCB1[] = {{30, kFanSpeed}, {0, kFanSpeed}, {-30, kFanSpeed}};
constexpr Shot kFanCB2[] = {{45, kFanSpeed}, {15, kFanSpeed}, {-15, kFanSpeed}, {-45, kFanSpeed}};
constexpr Shot kFanCC0[] = {{30, kFanSpeed}, {0, kFanSpeed}, {-30, kFanSpeed}};
constexpr Shot kFanCC1[] = {{45, kFanSpeed}, {15, kFanSpeed}, {-15, kFanSpeed}, {-45, kFanSpeed}};
constexpr Shot kFanCC2[] = {{60, kFanSpeed}, {30, kFanSpeed}, {0, kFanSpeed}, {-30, kFanSpeed}, {-60, kFanSpeed}};

constexpr int16_t kFanBButtonCBoost = 5;

std::span<const Shot> ShotsOf(const FanForm& form, int16_t level) {
    const int l = level < 0 ? 0 : level > 2 ? 2 : level;
    switch (form.fan) {
        case Fan::kA: {
            constexpr std::span<const Shot> kByLevel[] = {kFanA0, kFanA1, kFanA2};
            return kByLevel[l];
        }
        case Fan::kB: {
            constexpr std::span<const Shot> kByLevel[] = {kFanB0, kFanB1, kFanB2};
            return kByLevel[l];
        }
        case Fan::kC:
            break;
    }
    if (form.buttonC) {
        constexpr std::span<const Shot> kByLevel[] = {kFanCC0, kFanCC1, kFanCC2};
        return kByLevel[l];
    }
    constexpr std::span<const Shot> kByLevel[] = {kFanCB0, kFanCB1, kFanCB2};
    return kByLevel[l];
}

const FanForm* FindFanForm(int16_t action) {
    for (const FanForm& form : kFanForms)
        if (form.action == action)
            return &form;
    return nullptr;
}

const FanSkill& SkillOf(const FanForm& form) {
    return kFans[static_cast<int>(form.fan)];
}

// The fire frame of sequence 2 begins: the spirit, the card gauge, the sound and the fan.
void Fire(Vantor& f, const FanForm& form) {
    const FanSkill& skill = SkillOf(form);
    f.ConsumeSpirit(200, 120);
    // A fired fan counts as connected, so the player may cancel from it as from a hit.
    f.hitResult = 1;
    f.AddCardGaugeScaled(50);
    f.PlayCharacterSE(skill.sound);
    const Offset muzzle = form.air ? kAirMuzzle : kGroundMuzzle;
    float speedUp = 0.0f;
    if (form.fan == Fan::kB) {
        speedUp = static_cast<float>(f.skillLevels[skill.skillIndex]);
        if (form.buttonC)
            speedUp += kFanBButtonCBoost;
    }
    for (const Shot& shot : ShotsOf(form, f.actionCounters[3])) {
        const float speed = form.fan == Fan::kB ? shot.speed + speedUp : shot.speed;
        f.SpawnObject(skill.orb, f.AheadX(muzzle.dx), f.y + muzzle.dy, f.direction, kLayerFront, shot.angle, speed,
                      0.0f);
    }
}

// Sequence 1: the charge levels by time, and the way on once the button is let go or the charge
// is complete.
void Charge(Vantor& f, const FanForm& form) {
    const FanSkill& skill = SkillOf(form);
    int32_t firstCharge = skill.firstCharge;
    int32_t secondCharge = skill.secondCharge;
    if (form.fan == Fan::kA) {
        // A better learned card charges faster.
        firstCharge = (10 - f.skillLevels[skill.skillIndex]) * 3;
        secondCharge = firstCharge + 30;
    }
    // Fan A's B forms stop at level 1.
    const bool reachesSecond = form.fan != Fan::kA || form.buttonC;
    const int32_t leastCharge = form.buttonC ? skill.leastChargeC : 0;
    const Offset point = form.air ? kAirChargePoint : kGroundChargePoint;
    int16_t& level = f.actionCounters[3];
    uint8_t& held = f.actionFlags[0];

    if (f.sequenceElapsed > firstCharge && level == 0) {
        level = 1;
        f.SpawnEffect(kChargeEffect, f.AheadX(point.dx), f.y + point.dy, f.direction, kLayerFront);
    }
    if (f.sequenceElapsed > secondCharge) {
        if (reachesSecond && level < 2) {
            level = 2;
            f.SpawnEffect(kChargeEffect, f.AheadX(point.dx), f.y + point.dy, f.direction, kLayerFront);
        }
        held = 0;
    }
    if (held == 0 && f.sequenceElapsed >= leastCharge)
        f.NextSequence();
}

void UpdateFan(Vantor& f, const FanForm& form) {
    // 1.
    if (!form.air || f.sequenceIndex == kLand)
        f.CheckGroundLost();
    // 2.
    f.skillIndex = SkillOf(form).skillIndex;
    // 3.
    if ((f.sequenceIndex == kWindUp || f.sequenceIndex == kCharge) &&
        f.buttons[form.buttonC ? kButtonC : kButtonB] == 0)
        f.actionFlags[0] = 0;
    // 4. The air forms hang in place until their recovery, where they fall.
    if (form.air && f.sequenceIndex < kLand) {
        if (f.sequenceIndex == kRecover) {
            f.ay = 0.6f;
            f.vy -= 0.6f;
        }
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(kLand);
            return;
        }
    }
    // 5.
    if (f.sequenceIndex == kFire && f.frameTimer == 0 && f.frameIndex == (form.air ? 1 : 2))
        Fire(f, form);
    // 6.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 7. Still airborne when the recovery ran out.
    if (form.air && f.SequenceBegins(kLand)) {
        f.SetAction(kActionFall);
        return;
    }
    // 8.
    if (f.sequenceIndex == kCharge)
        Charge(f, form);
    // 9.
    if (f.sequenceIndex == kHold && f.sequenceElapsed > (f.actionCounters[3] + 1) * 10)
        f.NextSequence();
}

}  // namespace

void Vantor::UpdateFanSkill() {
    if (const FanForm* form = FindFanForm(action)) {
        UpdateFan(*this, *form);
        return;
    }
    UpdateFallback();
}

bool Vantor::CodesFanSkill(int16_t id) const {
    return FindFanForm(id) != nullptr;
}
