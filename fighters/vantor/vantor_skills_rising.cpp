// The rising skills of the fourth skill slot beside 560: the rising strike 561 (C), the dash-in
// with its stance and rising follow-up 565 / 566 (card 107), and the leaping double strike 570 /
// 571 from the floor and 572 / 573 from the air (card 111). Each pays its orb (spirit 200, delay
// 120) and feeds the card gauge by 50 once, at the moment it launches.
#include <algorithm>

#include "fighters/vantor/vantor.h"
#include "fighters/vantor/vantor_action_steps.h"
#include "fighters/vantor/vantor_effect_ids.h"
#include "fighters/vantor/vantor_handler_table.h"
#include "fighters/vantor/vantor_spell_card_objects.h"

using vantor_spell_card_objects::kRisingEffect;

namespace {

enum : int16_t {
    kRisingStrike = 561,
    kDashInB = 565,
    kDashInC = 566,
    kLeapFloorB = 570,
    kLeapFloorC = 571,
    kLeapAirB = 572,
    kLeapAirC = 573,
};

enum : int16_t {
    kLandingEffect = 826,
    kLeapField = 827,
};

constexpr int32_t kEffectStanceSpark = 128;
constexpr int32_t kEffectLeapDust = 127;

constexpr int8_t kDashInCard = 7;   // skill card 107
constexpr int8_t kLeapCard = 11;    // skill card 111

constexpr int32_t kSoundExtraStrike = 10;
constexpr int32_t kSoundLeapStrike = 27;

void Launch(Vantor& f) {
    f.ConsumeSpirit(kSkillSpirit, kSkillSpiritDelay);
    f.AddCardGaugeScaled(kSkillCardGain);
}

// ---- 561: the rising strike ----

void UpdateRisingStrike(Vantor& f) {
    f.skillIndex = kRisingCard;
    // 1.
    if (f.sequenceIndex == 0 || f.sequenceIndex == 3)
        f.CheckGroundLost();
    // 2.
    if (f.sequenceIndex == 1 || f.sequenceIndex == 2)
        f.vy -= f.ay;
    // 3.
    if (f.sequenceIndex <= 2 && f.HasLanded()) {
        f.ClearMotion();
        f.y = f.GetFloorHeight();
        f.SetSequence(3);
        return;
    }
    // 4.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 5.
    if (f.FrameBegins(0, 3)) {
        f.SpawnObject(kRisingEffect, f.x, f.y, f.direction, kLayerFront, 0.0f, 12.0f, 0.0f);
        f.PlayCharacterSE(kSoundRising);
    }
    // 6.
    if (f.SequenceBegins(1)) {
        Launch(f);
        f.vx = 4.5f;
        f.vy = 22.5f;
        f.ay = 0.75f;
    }
}

// ---- 565, 566: dash-in, stance and rising follow-up ----

struct DashInValues {
    int button;          // the re-press button
    int16_t stanceLimit;  // the stance ends once sequenceElapsed is above it
    float launchX;
    float launchY;
    float launchGravity;
};

constexpr DashInValues kDashInB565{kButtonB, 17, 10.0f, 2.0f, 0.75f};
constexpr DashInValues kDashInC566{kButtonC, 25, 12.5f, 4.0f, 0.9f};

// Sequences of the dash-in.
enum : int16_t {
    kDashIn = 0,
    kStance = 1,
    kRise = 4,
    kRiseFall = 5,
    kDashLanding = 6,
    kExtraStrike = 7,
    kRecovery = 8,
};

// Frames a fresh re-press stays good for.
constexpr int16_t kRePressWindow = 10;
// The stance waits this long before a re-press can rise out of it.
constexpr int16_t kStanceMinimum = 10;

// The recovery's frame 2 is cut short by the learned level of card 107.
int32_t RecoveryLimit(int32_t level) {
    return level >= 3 ? 4 : level == 2 ? 6 : 8;
}

void UpdateDashIn(Vantor& f) {
    const DashInValues& v = f.action == kDashInB ? kDashInB565 : kDashInC566;
    const int32_t level = f.skillLevels[kDashInCard];
    int16_t& rePress = f.actionCounters[2];
    const float dir = static_cast<float>(f.direction);
    f.skillIndex = kDashInCard;
    const int16_t s = f.sequenceIndex;
    // 1.
    if ((s == kDashIn && f.frameIndex < 2) || s == 1 || s == 2 || s == 3 || s == kDashLanding || s == kRecovery)
        f.CheckGroundLost();
    // 2. The re-press window.
    if (f.buttons[v.button] == 1)
        rePress = kRePressWindow;
    rePress = static_cast<int16_t>(std::max(0, rePress - 1));
    // 3.
    f.vy -= f.ay;
    // 4. The dash-in lands into the stance.
    if (f.sequenceIndex == kDashIn && f.HasLanded()) {
        f.PlayCharacterSE(kSoundRising);
        f.y = f.GetFloorHeight();
        f.ay = 0.0f;
        f.vy = 0.0f;
        f.SetSequence(kStance);
        f.SpawnObject(kLandingEffect, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
    }
    // 5. The rising strike lands.
    const int16_t falling = f.sequenceIndex;
    if (f.y + f.vy <= f.GetFloorHeight() && f.vy < 0.0f &&
        (falling == kRise || falling == kRiseFall || falling == kExtraStrike)) {
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        f.SetSequence(kDashLanding);
    }
    // 6. The stance.
    if (f.sequenceIndex == kStance) {
        if (f.sequenceElapsed % 8 == 0)
            f.SpawnEffect(kEffectStanceSpark, f.x + 100.0f * dir, f.y, f.direction, kLayerFront);
        if (f.sequenceElapsed >= kStanceMinimum && rePress > 0) {
            f.NextSequence();
            return;
        }
        if (f.sequenceElapsed > v.stanceLimit) {
            f.SetSequence(kRecovery);
            return;
        }
    }
    // 7.
    switch (f.sequenceIndex) {
        case kRise:
        case kRiseFall:
            f.SlowBy(0.25f);
            break;
        case kExtraStrike:
            f.SlowBy(0.1f);
            break;
        case kRecovery:
            f.SlowBy(0.4f);
            break;
        default:
            break;
    }
    // 8.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 9. The extra strike flows back into the fall.
    if (f.SequenceBegins(kRecovery)) {
        f.SetSequence(kRiseFall);
        return;
    }
    // 10. The launch.
    if (f.FrameBegins(kDashIn, 2)) {
        f.vx = v.launchX;
        f.vy = v.launchY;
        f.ay = v.launchGravity;
        Launch(f);
    }
    // 11. The extra strike of level 4, while the re-press window is still open.
    if (f.FrameBegins(kRise, 4) && rePress > 0 && level >= 4) {
        f.SetSequence(kExtraStrike);
        f.hitResult = 0;
        f.hitCounter = 1;
        f.vy = 10.0f;
        f.ay = 0.5f;
        return;
    }
    // 12.
    if (f.FrameBegins(kExtraStrike, 1)) {
        f.SpawnObject(kRisingEffect, f.x + 85.0f * dir, f.y + 117.0f, f.direction, kLayerFront, -75.0f, 12.0f,
                      1.0f);
        f.PlayCharacterSE(kSoundExtraStrike);
    }
    // 13. The rising strike.
    if (f.SequenceBegins(kRise)) {
        f.hitResult = 0;
        f.hitCounter = 1;
        f.vy = 10.0f;
        f.ay = 0.5f;
        f.SpawnObject(kRisingEffect, f.x, f.y, f.direction, kLayerFront, 0.0f, 12.0f, 0.0f);
        f.PlayCharacterSE(kSoundRising);
    }
    // 14. The landing ran out.
    if (f.SequenceBegins(kExtraStrike)) {
        f.SetAction(kActionStand);
        return;
    }
    // 15. The recovery.
    if (f.sequenceIndex == kRecovery && f.frameIndex == 2 && f.frameTimer >= RecoveryLimit(level))
        f.NextFrame();
}

// ---- 570-573: the leaping double strike ----

struct LeapValues {
    int16_t action;
    bool fromFloor;  // checks the floor in sequence 0 and raises dust at the leap
    float leapX;
    float leapY;
    float leapGravity;
    bool fallsAfterStrike;  // drops into the common fall from sequence 4
};

constexpr LeapValues kLeaps[] = {
    {kLeapFloorB, true, 12.5f, 14.0f, 0.75f, false},
    {kLeapFloorC, true, 18.5f, 15.0f, 0.75f, false},
    {kLeapAirB, false, 12.5f, 12.0f, 0.75f, true},
    {kLeapAirC, false, 18.5f, 12.5f, 0.75f, true},
};

// Sequences of the leap.
enum : int16_t {
    kTakeOff = 0,
    kLeap = 1,
    kStrike = 2,
    kAfterStrike = 4,
    kLeapLanding = 5,
};

// The strike hangs in the air for this many frames.
constexpr int16_t kStrikeFrames = 30;

const LeapValues& LeapOf(int16_t action) {
    for (const LeapValues& leap : kLeaps)
        if (leap.action == action)
            return leap;
    return kLeaps[0];
}

void UpdateLeap(Vantor& f) {
    const LeapValues& v = LeapOf(f.action);
    f.skillIndex = kLeapCard;
    // 1.
    if (f.sequenceIndex == kLeapLanding || (v.fromFloor && f.sequenceIndex == kTakeOff)) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.sequenceIndex < kLeapLanding && f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(kLeapLanding);
            return;
        }
    }
    // 2.
    if (f.sequenceIndex == kLeap)
        f.vx = std::max(f.vx - 0.1f, 2.0f);
    // 3. The strike hangs, then falls.
    if (f.sequenceIndex == kStrike) {
        f.vx = std::max(f.vx - 0.25f, 1.0f);
        if (f.sequenceElapsed >= kStrikeFrames) {
            f.ay = 0.5f;
            f.NextSequence();
            return;
        }
    }
    // 4.
    if (v.fallsAfterStrike && f.sequenceIndex == kAfterStrike && f.sequenceElapsed > 7) {
        f.SetAction(kActionFall);
        return;
    }
    // 5.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 6. The leap.
    if (f.SequenceBegins(kLeap)) {
        f.vx = v.leapX;
        f.vy = v.leapY;
        f.ay = v.leapGravity;
        if (v.fromFloor)
            f.SpawnEffect(kEffectLeapDust, f.x, f.y, f.direction, kLayerFront);
    }
    // 7. The strike.
    if (f.SequenceBegins(kStrike)) {
        f.hitResult = 1;
        Launch(f);
        const float fieldStart = f.skillLevels[kLeapCard] >= 3 ? 2.0f : 0.0f;
        f.SpawnObject(kLeapField, f.x, f.y, f.direction, kLayerFront, 0.0f, 1.0f, fieldStart);
        f.PlayCharacterSE(kSoundLeapStrike);
        f.ay = 0.0f;
    }
}

constexpr VantorActionHandler kRisingHandlers[] = {
    {kRisingStrike, UpdateRisingStrike}, {kDashInB, UpdateDashIn}, {kDashInC, UpdateDashIn}, {kLeapFloorB, UpdateLeap},
    {kLeapFloorC, UpdateLeap},           {kLeapAirB, UpdateLeap},  {kLeapAirC, UpdateLeap},
};

}  // namespace

void Vantor::UpdateRisingSkill() {
    if (const VantorActionHandler* handler = FindActionHandler(kRisingHandlers, action)) {
        handler->update(*this);
        return;
    }
    UpdateFallback();
}

bool Vantor::CodesRisingSkill(int16_t id) const {
    return FindActionHandler(kRisingHandlers, id) != nullptr;
}
