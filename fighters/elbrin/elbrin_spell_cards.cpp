// Elbrin's spell cards: their start values and dispatch, and the first group: the overhead volley
// 600 / 650 (air), the twin runners 601, the spread burst 602 / 652, the diving barrage 603 and the
// ring burst 605 / 655. Each declares itself once (the opponent stopped for 40 frames, the card
// spent) and keeps spell picture 0 behind him while it runs.
//
// Fields: actionCounters[0] 603's frame count (its sparks on the even ones); actionCounters[1],
// [2] 603's re-arm count and frames since its point-blank phase last connected.
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"

using namespace elbrin_ids;

namespace {

constexpr int16_t kSpark = 817;

// The fall step; SetSequence(landing) with his feet on the floor when a falling form lands (the
// rest of the frame runs on in the landing).
void LandInto(Elbrin& f, int16_t landing) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return;
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.SetSequence(landing);
}

// The floor test of a card with an air form: on the ground (or in its landing) the ground check,
// in the air the fall into its landing.
void FallsOrStands(Elbrin& f, bool air, int16_t landing) {
    if (!air || f.sequenceIndex == landing)
        f.CheckGroundLost();
    else
        LandInto(f, landing);
}

// 600, 650. The large object above him pulses from frame 1 of sequence 0; from sequence 3 a pair
// of shots every third frame for 60 frames.
void UpdateOverheadVolley(Elbrin& f) {
    const bool air = f.action == 650;
    constexpr int16_t kLanding = 5;
    if (f.sequenceIndex < 4)
        f.KeepSpellBackground();
    // 1.
    if (!air || f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else if (f.sequenceIndex == 4) {
        LandInto(f, kLanding);
    }
    // 2.
    if (f.StepAnimationInto(kActionStand))
        return;
    if (air && f.SequenceBegins(kLanding)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.SequenceBegins(1))
        f.DeclareSpellCardAt(f.x, f.y + 220.0f);
    // 3.
    if (f.FrameBegins(0, 1))
        f.SpawnObject(kVolleyObject, f.x, f.y + 220.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
    // 4.
    if (f.sequenceIndex != 3)
        return;
    if (f.sequenceElapsed > 90) {
        f.NextSequence();
        if (air)
            f.ay = 0.5f;
        return;
    }
    if (f.sequenceElapsed < 60 && f.sequenceElapsed % 3 == 0) {
        f.PlayCharacterSE(5);
        const auto angle = static_cast<float>(static_cast<int32_t>(RandomInt(30)) - 15);
        const float atX = f.AheadX(65.0f);
        f.SpawnObject(kVolleyObject, atX, f.y + 117.0f, f.direction, 1, angle, 40.0f, 5.0f);
        f.SpawnObject(kVolleyObject, atX, f.y + 117.0f, f.direction, 1, angle, 40.0f, 4.0f);
    }
}

// 601: two runners from 100 ahead of him on the floor, one each way.
void UpdateTwinRunners(Elbrin& f) {
    f.CheckGroundLost();
    f.KeepSpellBackground();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        f.DeclareSpellCardAt(f.x, f.y + 195.0f);
    if (f.FrameBegins(2, 2)) {
        f.PlayCharacterSE(100);
        const float atX = f.AheadX(100.0f);
        const float floor = f.GetFloorHeight();
        f.SpawnObject(kRunner, atX, floor, f.direction, 1, 0.0f, 0.0f, 10.0f);
        f.SpawnObject(kRunner, atX, floor, static_cast<int8_t>(-f.direction), 1, 0.0f, 0.0f, 10.0f);
    }
}

// 602, 652: the slow orb and a fan of twelve shots round it.
void UpdateSpreadBurst(Elbrin& f) {
    const bool air = f.action == 652;
    constexpr int16_t kLanding = 1;
    f.KeepSpellBackground();
    FallsOrStands(f, air, kLanding);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (air) {
        if (f.SequenceBegins(kLanding)) {
            f.SetAction(kActionFall);
            return;
        }
        if (f.FrameBegins(0, 14))
            f.ay = 0.5f;
    }
    // 602 times its steps by the frame alone, 652 in sequence 0.
    const bool timed = !air || f.sequenceIndex == 0;
    if (timed && f.FrameBegins(3))
        f.DeclareSpellCardAt(f.AheadX(20.0f), f.y + 100.0f);
    if (timed && f.FrameBegins(5)) {
        f.PlayCharacterSE(101);
        // The orb's own table lists it "at (x, y + 120) of the fighter", the card places it at
        // "(x + 30 x direction, y + 120)" with its twelve emitters "at the same point": where a
        // move spawns its object is the move's to say, so the card's point is taken.
        const float atX = f.AheadX(30.0f);
        const float atY = f.y + 120.0f;
        f.SpawnObject(kSpreadOrb, atX, atY, f.direction, 1, 0.0f, 4.5f, 1.0f);
        for (int i = 0; i < 12; ++i) {
            const auto angle = static_cast<float>(30 * i);
            f.SpawnObject(kEmitter, atX, atY, f.direction, 1, angle, 20.0f * SinDeg(-angle) + 7.0f, 4.0f);
        }
    }
}

// 603's spark at (dx ahead, up) with a random angle drawn before its speed.
void ThrowSpark(Elbrin& f, float dx, float up, uint32_t speedSpread, int32_t least, float sequence) {
    const auto angle = static_cast<float>(RandomInt(360));
    const auto speed = static_cast<float>(least + static_cast<int32_t>(RandomInt(speedSpread)));
    f.SpawnObject(kSpark, f.AheadX(dx), f.y + up, f.direction, 1, angle, speed, sequence);
}

// 603's bounce away from the opponent.
void BounceAway(Elbrin& f) {
    f.vx = -4.0f;
    f.vy = 7.0f;
    f.ay = 0.4f;
    f.SetSequence(6);
}

// 603: a rise (paid at its start), the declaration at the top, a dive; a dive that catches the
// opponent turns into the point-blank phase, any other contact bounces him away.
void UpdateDivingBarrage(Elbrin& f) {
    constexpr int16_t kDive = 3;
    constexpr int16_t kLanding = 4;
    constexpr int16_t kPointBlank = 5;
    f.KeepSpellBackground();
    // 1.
    if (f.sequenceIndex == 0 || f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else {
        LandInto(f, kLanding);
    }
    // 2.
    if (f.actionCounters[0] % 2 == 0 && f.sequenceIndex < kLanding && f.opponentFreeze == 0)
        ThrowSpark(f, 0.0f, 100.0f, 2, 6, 2.0f);
    // 3.
    if (f.sequenceIndex == kDive) {
        if (f.opponentFreeze == 0)
            ThrowSpark(f, 0.0f, 100.0f, 5, 10, 3.0f);
        if (f.hitResult == 1) {
            f.ClearMotion();
            f.SetSequence(kPointBlank);
            return;
        }
        if (f.hitResult != 0) {
            BounceAway(f);
            return;
        }
    }
    // 4. One hit every fourth frame while it connects; five frames without contact, or 60 in
    // all, and he bounces away.
    if (f.sequenceIndex == kPointBlank) {
        ThrowSpark(f, 30.0f, 65.0f, 4, 10, 2.0f);
        ThrowSpark(f, 30.0f, 65.0f, 5, 15, 3.0f);
        if (f.hitResult != 0) {
            f.actionCounters[2] = 0;
            if (++f.actionCounters[1] > 3) {
                f.actionCounters[1] = 0;
                f.hitResult = 0;
                f.hitCounter = 1;
            }
        }
        if (++f.actionCounters[2] >= 5 || f.sequenceElapsed >= 60) {
            BounceAway(f);
            return;
        }
    }
    // 6.
    ++f.actionCounters[0];
    if (f.StepAnimationInto(kActionStand))
        return;
    // 7.
    if (f.SequenceBegins(1)) {
        f.PaySkill();
        f.vx = 0.0f;
        f.vy = 18.5f;
        f.ay = 0.5f;
    }
    // 8.
    if (f.FrameBegins(2, 3)) {
        f.ClearMotion();
        f.DeclareSpellCardAt(f.AheadX(10.0f), f.y + 116.0f);
    }
    // 9.
    if (f.SequenceBegins(kDive)) {
        f.PlayCharacterSE(12);
        f.hitCounter = 1;
        f.hitResult = 0;
        f.vx = 25.0f;
        f.vy = -25.0f;
    }
    if (f.SequenceBegins(kPointBlank))
        f.SetAction(kActionStand);
}

// 605, 655: three rings of twelve shots, 17 frames apart.
void UpdateRingBurst(Elbrin& f) {
    const bool air = f.action == 655;
    constexpr int16_t kLanding = 5;
    if (f.sequenceIndex < 4)
        f.KeepSpellBackground();
    FallsOrStands(f, air, kLanding);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (air) {
        if (f.SequenceBegins(kLanding)) {
            f.SetAction(kActionFall);
            f.ay = 0.5f;
            return;
        }
        if (f.FrameBegins(4, 6))
            f.ay = 0.5f;
    }
    if (f.SequenceBegins(1))
        f.DeclareSpellCardAt(f.x, f.y + 115.0f);
    if (f.sequenceIndex != 3)
        return;
    const int32_t t = f.sequenceElapsed;
    if (t == 0 || t == 17 || t == 34) {
        f.PlayCharacterSE(103);
        for (int i = 0; i < 12; ++i) {
            const auto angle = static_cast<float>(30 * i + 15);
            const float atX = f.x + static_cast<float>(f.direction) * CosDeg(-angle) * 80.0f;
            const float atY = f.y + 100.0f + SinDeg(-angle) * 20.0f;
            f.SpawnObject(kRingShot, atX, atY, f.direction, 1, angle, 25.0f, 5.0f);
            f.SpawnObject(kRingShot, atX, atY, f.direction, 1, angle, 25.0f, 4.0f);
        }
    }
    if (t > 43)
        f.NextSequence();
}

}  // namespace

void Elbrin::KeepSpellBackground() {
    SetSpellBackground(kSpellPicture, 2);
}

bool Elbrin::StartSpellCardValues() {
    if (FamilyOf(action) != HandlerFamily::kSpellCard)
        return false;
    if (StartSecondSpellCardValues())
        return true;
    ClearMotion();
    hitResult = 0;
    dashMomentum = 0;
    switch (action) {
        case 600:
        case 650:
            actionCounters[0] = 3;
            actionCounters[1] = actionCounters[2] = actionCounters[3] = 0;
            return true;
        case 603:
        case 653:
            hitCounter = 99;
            actionCounters[0] = actionCounters[1] = actionCounters[2] = 0;
            return true;
        case 604:
        case 654:
            actionCounters[0] = 0;
            return true;
        default:
            return true;
    }
}

void Elbrin::UpdateSpellCard() {
    switch (action) {
        case 600:
        case 650:
            UpdateOverheadVolley(*this);
            return;
        case 601:
            UpdateTwinRunners(*this);
            return;
        case 602:
        case 652:
            UpdateSpreadBurst(*this);
            return;
        case 603:
            UpdateDivingBarrage(*this);
            return;
        case 605:
        case 655:
            UpdateRingBurst(*this);
            return;
        default:
            if (!UpdateSecondSpellCard())
                UpdateFallback();
            return;
    }
}
