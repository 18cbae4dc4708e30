// Clovan's skills of her second move slot (623 with B or C): the rising discharge 520 / 521 (card
// 101) in three strengths by the card's level, each a whole sequence (0, 1, 2) with its body (811);
// the thrown orb 525 / 526 on the ground and 527 / 528 in the air (card 105), a falling ball (816);
// the command grab 530 / 531 (card 109): a catch (sequence 1), a hold of eleven shocks (2) and a
// throw (3), with sparks (821); from level 3 it reaches out in sequence 4 with a trail of sparks.
//
// Fields: actionCounters[1] the sparks of the far reach.
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/action_start_steps.h"
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_move_ids.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

constexpr int16_t kHeldPose = 100;
constexpr int16_t kThrown = 73;
constexpr int16_t kCatch = 1;
constexpr int16_t kHold = 2;
constexpr int16_t kThrow = 3;
constexpr int16_t kFarReach = 4;

// 520, 521
void UpdateDischarge(Clovan& f) {
    if (f.action == 520 && f.frameIndex == 5 && f.grabTaken != 0) {
        f.NextFrame();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1) || f.SequenceBegins(2)) {
        f.SetAction(kActionStand);
        return;
    }
    const int16_t s = f.sequenceIndex;
    if (f.FrameBegins(s, 3))
        f.ConsumeSpirit(200, 120);
    if (f.FrameBegins(s, 10)) {
        f.SpawnSparkRing(55.0f, 0.0f, 25.0f);
        f.AddCardGaugeScaled(50);
        f.SpawnObject(kDischargeBody, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, static_cast<float>(s + 1));
        f.PlayCharacterSE(11);
    }
}

// 525..528
void UpdateOrbThrow(Clovan& f) {
    const bool air = f.action >= 527;
    const bool cForm = f.action == 526 || f.action == 528;
    // 1.
    if (air && f.sequenceIndex != 1) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.NextSequence();
            return;
        }
    } else if (air) {
        f.CheckGroundLost();
    }
    // 2.
    if (f.StepAnimationInto(kActionStand))
        return;
    if (air && f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    // 3.
    if (f.FrameBegins(0, 4)) {
        f.SpawnObject(kFallingBall, f.AheadX(90.0f), f.y + 105.0f, f.direction, kLayerFront, 0.0f, 10.0f,
                      cForm ? 6.0f : 0.0f);
        f.AddCardGaugeScaled(50);
        f.ConsumeSpirit(200, 120);
        f.PlayCharacterSE(16);
        f.hitResult = 1;
    }
    // 4.
    if (air && f.FrameBegins(0, 8))
        f.ay = 0.5f;
}

// Where the grab holds the opponent: at the hold point of her frame, in its hold pose, facing her.
void HoldOpponent(Clovan& f, Character& opponent) {
    int16_t pose = f.FrameValue(kFrameValueB);
    if (pose < kActionFirstHurt || pose > kActionLastHurt || FindAction(opponent.actions, pose) == nullptr)
        pose = kHeldPose;
    if (opponent.action != pose)
        opponent.SetAction(pose);
    opponent.direction = static_cast<int8_t>(-f.direction);
    opponent.x = f.HoldX();
    opponent.y = f.HoldY();
}

// The damage of a shock (100) or of the throw (900): a fifth more at level 4, a quarter more in
// weather 4.
int32_t GrabDamage(const Clovan& f, float base) {
    const float level = f.SkillLevel(kGrabCard) >= 4 ? 1.2f : 1.0f;
    const float weather = f.weather == 4 ? 1.25f : 1.0f;
    return TruncToInt(base * level * weather);
}

// 2. The catch.
void Catch(Clovan& f, Character& opponent) {
    opponent.movesFreely = 0;
    f.StartHold();
    if (f.action == 530)
        f.NextSequence();
    else
        f.SetSequence(kCatch);
    opponent.ClearMotion();
    HoldOpponent(f, opponent);
    f.SpawnObject(kGrabSparks, f.HoldX(), f.HoldY() - 75.0f, f.direction, kLayerFront, 0.0f, 0.0f, 3.0f);
}

// 7. A shock of the hold at the hold point, scattered by four draws (each pair's height first).
void Shock(Clovan& f) {
    f.PlaySE(3);
    f.DamageOpponent(GrabDamage(f, 100.0f), 990, 1, true);
    const float atX = f.HoldX() + 100.0f;
    const float atY = f.HoldY() + 50.0f;
    const auto effectUp = static_cast<float>(RandomInt(150));
    const auto effectBack = static_cast<float>(RandomInt(200));
    f.SpawnEffect(2, atX - effectBack, atY - effectUp, f.direction, 1);
    const auto sparkUp = static_cast<float>(RandomInt(150));
    const auto sparkBack = static_cast<float>(RandomInt(200));
    f.SpawnObject(kGrabSparks, atX - sparkBack, atY - sparkUp, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
}

// 8. The throw: launched up and away, no air recovery, and a ring of twelve sparks.
void Throw(Clovan& f, Character& opponent) {
    f.PlaySE(29);
    opponent.knockbackX = 24.0f;
    opponent.knockbackY = -24.0f;
    opponent.airRecoveryDelay = 6000;
    opponent.comboLimit = 100;
    opponent.SetAction(kThrown);
    opponent.direction = static_cast<int8_t>(-f.direction);
    opponent.x = f.HoldX();
    opponent.y = f.HoldY();
    f.DamageOpponent(GrabDamage(f, 900.0f), 850, 1, true);
    for (int32_t k = 0; k < 360; k += 30) {
        const auto a = static_cast<float>(k + 30 + static_cast<int32_t>(RandomInt(30)));
        const uint8_t layer = SinDeg(-a) < 0.0f ? kLayerFront : kLayerBehind;
        f.SpawnObject(kSpark, f.AheadX(55.0f), f.y, f.direction, layer, a, 25.0f, 2.0f);
    }
    opponent.movesFreely = 1;
    f.ReleaseHold();
}

// 530, 531
void UpdateGrab(Clovan& f) {
    Character* opponent = f.Opponent();
    // 1.
    if (f.sequenceIndex == 0)
        f.CheckGroundLost();
    // 2.
    const bool attempting = f.sequenceIndex == 0 || f.sequenceIndex == kFarReach;
    if (attempting && f.hitResult == 1 && opponent != nullptr) {
        Catch(f, *opponent);
        return;
    }
    // 3. The far reach leaves seven sparks along its arm, each scattered by two draws.
    if (f.sequenceIndex == kFarReach && f.frameIndex >= 4 && f.actionCounters[1] <= 6) {
        const int32_t n = f.actionCounters[1];
        const auto a = static_cast<float>(RandomInt(30));
        const auto b = static_cast<float>(RandomInt(75));
        f.SpawnObject(kGrabSparks, f.AheadX(40.0f * static_cast<float>(n)) + a,
                      f.y + 125.0f + 25.0f * static_cast<float>(n) + b, f.direction, kLayerFront, 0.0f, 0.0f, 5.0f);
        ++f.actionCounters[1];
    }
    // 4.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 5.
    if (f.FrameBegins(0, 5) || f.FrameBegins(kFarReach, 5)) {
        f.AddCardGaugeScaled(50);
        f.ConsumeSpirit(200, 120);
        f.PlayCharacterSE(16);
    }
    // 6. A miss.
    if (f.SequenceBegins(kCatch) || f.SequenceBegins(kFarReach)) {
        f.SetAction(kActionStand);
        return;
    }
    if (opponent == nullptr)
        return;
    // 7.
    if (f.sequenceIndex == kHold) {
        HoldOpponent(f, *opponent);
        const int32_t t = f.sequenceElapsed;
        if (t >= 30 && t <= 80 && t % 5 == 0)
            Shock(f);
        if (t >= 100)
            f.NextSequence();
        return;
    }
    // 8.
    if (f.sequenceIndex == kThrow) {
        if (f.frameIndex == 0)
            HoldOpponent(f, *opponent);
        if (f.FrameBegins(kThrow, 1))
            Throw(f, *opponent);
    }
}

}  // namespace

void Clovan::StartSkill623() {
    if (action == 527 || action == 528) {
        KeepShareOfSpeed(*this, 0.2f);
        ay = 0.0f;
    } else {
        ClearMotion();
    }
    dashMomentum = 0;
    actionCounters[0] = 0;
    switch (action) {
        case 520:
        case 521:
            StartAttack(*this);
            grabTaken = 0;
            if (SkillLevel(kDischargeCard) >= 1)
                SetSequence(1);
            if (SkillLevel(kDischargeCard) >= 3)
                SetSequence(2);
            return;
        case 525:
        case 526:
        case 527:
        case 528:
            hitCounter = 0;
            hitResult = 0;
            return;
        case 530:
        case 531:
            StartAttack(*this);
            actionCounters[1] = 0;
            if (SkillLevel(kGrabCard) >= 3) {
                SetSequence(kFarReach);
                SpawnObject(kGrabSparks, x, y + 100.0f, direction, kLayerFront, 0.0f, 0.0f, 4.0f);
            }
            return;
        default:
            return;
    }
}

void Clovan::UpdateSkill623() {
    const int16_t running = action;
    if (running != 527 && running != 528 && running != 530 && running != 531)
        CheckGroundLost();
    switch (running) {
        case 520:
        case 521:
            UpdateDischarge(*this);
            return;
        case 525:
        case 526:
        case 527:
        case 528:
            UpdateOrbThrow(*this);
            return;
        case 530:
        case 531:
            UpdateGrab(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
