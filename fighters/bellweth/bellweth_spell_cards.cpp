// Bellweth's spell cards: the charging rush 600, the seizing blow 601, the orb fan 602, the wave
// sweep 603, the soul exchange 604, the homing orbs 605, the dropped stone 606, the marching
// pillars 607 and the holding column 611; and the system-card actions 695 (the burst of light) and
// 696 (a step-in strike). Each card declares itself once (the opponent's freeze, sound 23, effect
// 115, the card used, its weather) and keeps her spell background 4 up while it runs.
//
// Fields: 600 actionCounters[0] frames since the last contact; 602, 605 actionCounters[0] firing,
// [1] frames fired, [2] orbs fired, actionValues[2] the aim (602); 604 actionCounters[0] 0, then 1
// once her first spirit reached the opponent (set by the spirit), 2 after the exchange, [1] frames
// after it, actionValues[0], [1] the two lives exchanged.
#include <algorithm>

#include "battle/camera.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/bellweth/bellweth.h"
#include "fighters/bellweth/bellweth_ids.h"

using namespace bellweth_ids;

namespace {

constexpr int8_t kSpellBackground = 4;
constexpr int16_t kSpirit = 854;
constexpr int16_t kHeld = 102;
constexpr int16_t kLaunched = 74;
constexpr int16_t kFalling = 71;

// Every frame of a card shows her spell background, before the card's ground check (after it in 600
// and 603).
//
// The step of a card that ends in standing; true when it ended.
bool StepCard(Bellweth& f) {
    return f.StepAnimationInto(kActionStand);
}

// The whiff rule: a card that reaches its sequence 1 by itself (it caught nothing) ends.
bool Whiffed(Bellweth& f) {
    if (!f.SequenceBegins(1))
        return false;
    f.SetAction(kActionStand);
    return true;
}

// The ring of eight streaks at speed 13 that the cards throw.
void CardRing(Bellweth& f, float atX, float atY) {
    f.StreakRing(45, 40, 13.0f, atX, atY);
}

// The opponent caught: held still in the grabbed pose.
void Catch(Bellweth& f, Character& opponent) {
    opponent.SetAction(kHeld);
    opponent.ClearMotion();
    f.StartHold();
    f.NextSequence();
}

// 600 and 603 after the run: the skid of sequence 2 (braking, sparks thrown forward), the hop back
// of sequence 3 into the recovery, the step (the card's end stands her still) and the declaration
// at frame 2. True when the frame ended.
bool SkidHopAndDeclare(Bellweth& f, float brake, int16_t spark, float sparkSequence) {
    const int16_t s = f.sequenceIndex;
    if (s == 2 && f.frameIndex <= 1) {
        f.SlowBy(brake);
        f.ThrowSpark(spark, false, sparkSequence);
    }
    if (s == 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.NextSequence();
            return true;
        }
    }
    if (StepCard(f)) {
        f.ClearMotion();
        return true;
    }
    if (f.FrameBegins(0, 2))
        f.DeclareSpellCardAt(f.x, f.y + 100.0f);
    return false;
}

// 600.
void UpdateChargingRush(Bellweth& f) {
    const int16_t s = f.sequenceIndex;
    if ((s == 0 && f.frameIndex >= 10) || s == 1 || s == 4)
        f.CheckGroundLost();
    f.SetSpellBackground(kSpellBackground, 2);
    if (s == 1) {
        f.vx += f.ax;
        if (f.vx > 25.0f)
            f.vx = 17.5f;
        if (f.hitResult != 0 && ++f.actionCounters[0] >= 10) {
            f.actionCounters[0] = 0;
            f.hitCounter = 1;
            f.hitResult = 0;
        }
        if (f.sequenceElapsed % 2 == 0)
            f.ThrowSpark(kSpark, true, 1.0f);
        if (f.sequenceElapsed >= 50) {
            f.hitCounter = 1;
            f.hitResult = 0;
            f.NextSequence();
            return;
        }
    }
    if (SkidHopAndDeclare(f, 1.0f, kSpark, 1.0f))
        return;
    if (f.FrameBegins(0, 11)) {
        f.vx = 5.0f;
        f.ax = 1.0f;
        f.PlayCharacterSE(50);
    }
    if (f.SequenceBegins(3)) {
        f.vx = -10.0f;
        f.vy = 8.0f;
        f.ay = 0.75f;
    }
}

// 601.
void UpdateSeizingBlow(Bellweth& f) {
    f.SetSpellBackground(kSpellBackground, 2);
    f.CheckGroundLost();
    Character* opponent = f.target;
    if (f.sequenceIndex == 0 && f.hitResult == 1 && opponent != nullptr) {
        f.SpawnObject(kGatheringLight, opponent->x, opponent->y + 100.0f, f.direction, kLayerFront, 0.0f, 0.0f, 1.0f);
        Catch(f, *opponent);
        return;
    }
    if (StepCard(f) || Whiffed(f))
        return;
    if (f.FrameBegins(0, 2))
        f.DeclareSpellCardAt(f.AheadX(71.0f), f.y + 73.0f);
    if (f.FrameBegins(0, 4))
        f.vx = 20.0f;
    if (f.FrameBegins(0, 7))
        CardRing(f, f.AheadX(120.0f), f.y);
    if (f.FrameBegins(0, 8))
        f.vx = 0.0f;
    if (f.FrameBegins(1, 3))
        f.PlayCharacterSE(51);
    if (!f.FrameBegins(1, 14) || opponent == nullptr)
        return;
    // Half the opponent's life, unscaled (nothing when that half is 1 or less), then it is thrown
    // away.
    const float half = static_cast<float>(opponent->life) * 0.5f;
    f.actionValues[0] = half <= 1.0f ? 0.0f : half;
    f.DamageOpponent(static_cast<int32_t>(f.actionValues[0]), 850, 1, false);
    opponent->knockbackX = 35.0f;
    opponent->knockbackY = 15.0f;
    opponent->comboLimit = 100;
    f.ReleaseHold();
    opponent->SetAction(kLaunched);
    f.PlayCharacterSE(52);
    f.ShakeCamera(20.0f);
    f.SpawnEffect(12, opponent->x, opponent->y + 100.0f, f.direction, 1);
    CardRing(f, f.AheadX(120.0f), f.y);
}

// 602 and 605: orbs every fifth frame of the firing in sequence 0 (five aimed weaving orbs, or a
// ring of six homing orbs 60 degrees apart).
void UpdateOrbCard(Bellweth& f) {
    const bool fan = f.action == 602;
    f.SetSpellBackground(kSpellBackground, 2);
    f.CheckGroundLost();
    if (f.actionCounters[0] == 1 && f.sequenceIndex == 0) {
        if (f.actionCounters[1] % 5 == 0) {
            const auto n = static_cast<float>(f.actionCounters[2]);
            const float atX = f.AheadX(90.0f), atY = f.y + 180.0f;
            if (fan) {
                f.hitResult = 1;
                f.TakeAim(-10.0f, 10.0f);
                f.PlayCharacterSE(14);
                if (f.actionCounters[2] < 5) {
                    f.SpawnObject(kCardWeavingOrb, atX, atY, f.direction, kLayerFront,
                                  f.actionValues[2] - 18.0f * n + 25.0f, 7.0f, 0.0f);
                    ++f.actionCounters[2];
                }
            } else {
                f.PlayCharacterSE(14);
                if (f.actionCounters[2] < 6) {
                    f.SpawnObject(kCardHomingOrb, atX, atY, f.direction, kLayerFront, 15.0f - 60.0f * n, 7.0f, 0.0f);
                    ++f.actionCounters[2];
                }
            }
        }
        ++f.actionCounters[1];
    }
    if (StepCard(f))
        return;
    if (f.FrameBegins(0, 2))
        f.DeclareSpellCardAt(f.x, f.y + 140.0f);
    if (f.FrameBegins(0, 4))
        f.actionCounters[0] = 1;
}

// 603.
void UpdateWaveSweep(Bellweth& f) {
    const int16_t s = f.sequenceIndex;
    if ((s == 0 && f.frameIndex >= 10) || s == 1 || s == 4)
        f.CheckGroundLost();
    f.SetSpellBackground(kSpellBackground, 2);
    if (s == 1) {
        f.vx += 0.1f;
        if (f.vx > 4.0f)
            f.vx = 3.0f;
        const int32_t e = f.sequenceElapsed;
        if (e % 2 == 0)
            f.ThrowSpark(kWaveOrb, true, 3.0f);
        if (e % 4 == 0 && e < 121) {
            const auto speed = static_cast<float>(RandomInt(12)) + 6.0f;
            const auto height = static_cast<float>(RandomInt(8)) + 2.0f;
            const auto atY = f.y + 20.0f + static_cast<float>(RandomInt(300));
            const bool right = f.direction > 0;
            const float atX = right ? CCameraInstance.viewLeft - 50.0f : CCameraInstance.viewRight + 50.0f;
            f.SpawnObject(kWaveOrb, atX, atY, f.direction, kLayerFront, speed, height, 0.0f);
        }
        if (e >= 150) {
            f.NextSequence();
            return;
        }
    }
    if (SkidHopAndDeclare(f, 0.1f, kWaveOrb, 3.0f))
        return;
    if (f.SequenceBegins(3)) {
        f.vx = -3.0f;
        f.vy = 8.0f;
        f.ay = 0.75f;
    }
}

// The spirits of 604's exchange and the glows where each life arrives.
void Glows(Bellweth& f, float atX, float atY) {
    f.SpawnObject(kSpirit, atX, atY, f.direction, kLayerFront, 0.0f, 0.0f, 5.0f);
    for (int i = 0; i < 6; ++i) {
        const auto angle = static_cast<float>(RandomInt(360));
        const auto speed = static_cast<float>(RandomInt(75)) * 0.1f + 10.0f;
        f.SpawnObject(kSpirit, atX, atY, f.direction, kLayerFront, angle, speed, 4.0f);
    }
}

// 604.
void UpdateSoulExchange(Bellweth& f) {
    f.SetSpellBackground(kSpellBackground, 2);
    f.CheckGroundLost();
    Character* opponent = f.target;
    if (opponent == nullptr) {
        StepCard(f);
        return;
    }
    if (f.sequenceIndex == 0 && f.hitResult == 1) {
        Catch(f, *opponent);
        return;
    }
    if (StepCard(f) || Whiffed(f))
        return;
    if (f.FrameBegins(0, 2))
        f.DeclareSpellCardAt(f.AheadX(71.0f), f.y + 73.0f);
    if (f.FrameBegins(0, 6))
        CardRing(f, f.AheadX(120.0f), f.y);
    if (f.FrameBegins(1, 3))
        f.PlayCharacterSE(51);
    if (f.SequenceBegins(2)) {
        for (int i = 0; i < 8; ++i)
            f.SpawnObject(kSpirit, f.x, f.y + 100.0f, f.direction, kLayerFront, 45.0f * static_cast<float>(i), 0.0f,
                          0.0f);
        for (int i = 0; i < 8; ++i)
            f.SpawnObject(kSpirit, opponent->x, opponent->y + 100.0f, f.direction, kLayerFront,
                          45.0f * static_cast<float>(i), 0.0f, 1.0f);
        f.PlayCharacterSE(55);
    }
    // The exchange and the release come after the step: the sequence they test is the frame's new
    // one, so the frame the step leaves sequence 2 exchanges nothing.
    if (f.sequenceIndex == 2 && f.actionCounters[0] == 1) {
        f.actionValues[0] = opponent->life;
        f.actionValues[1] = f.life;
        opponent->life = static_cast<int16_t>(f.actionValues[1]);
        f.life = static_cast<int16_t>(f.actionValues[0]);
        f.ShakeCamera(3.0f);
        CardRing(f, f.AheadX(120.0f), f.y);
        Glows(f, opponent->x, opponent->y + 100.0f);
        Glows(f, f.x, f.y + 100.0f);
        f.PlayCharacterSE(56);
        f.actionCounters[0] = 2;
        f.actionCounters[1] = 0;
    }
    if (f.sequenceIndex == 2 && f.actionCounters[0] == 2 && ++f.actionCounters[1] >= 30) {
        opponent->knockbackX = 5.0f;
        opponent->knockbackY = 10.0f;
        f.ReleaseHold();
        opponent->SetAction(kFalling);
        f.NextSequence();
    }
}

// 606, 607, 611: a declaration, then the card's object.
void UpdatePlacedCard(Bellweth& f) {
    f.SetSpellBackground(kSpellBackground, 2);
    f.CheckGroundLost();
    if (StepCard(f))
        return;
    switch (f.action) {
        case 606:
            if (f.FrameBegins(0, 7))
                f.DeclareSpellCardAt(f.AheadX(-102.0f), f.y + 164.0f);
            if (f.FrameBegins(0, 10) && f.target != nullptr) {
                f.SpawnObject(kDroppedStone, f.target->x, 1000.0f, f.direction, kLayerFront, 0.0f, -80.0f, 0.0f);
                f.PlayCharacterSE(53);
            }
            return;
        case 607:
            if (f.SequenceBegins(1))
                f.DeclareSpellCardAt(f.AheadX(-117.0f), f.y + 162.0f);
            if (f.FrameBegins(2, 3)) {
                f.ShakeCamera(7.0f);
                f.PlayCharacterSE(20);
                f.StreakRing(30, 30, 10.0f, f.AheadX(180.0f), f.y);
                f.SpawnObject(kPillar, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
            }
            return;
        default:
            if (Whiffed(f))
                return;
            if (f.FrameBegins(0, 5))
                f.DeclareSpellCardAt(f.AheadX(-97.0f), f.y + 122.0f);
            if (f.FrameBegins(0, 10)) {
                const float atX = f.AheadX(200.0f);
                f.SpawnObject(kHoldingColumn, atX, f.y, f.direction, kLayerFront, 0.0f, 10.0f, 0.0f);
                f.SpawnObject(kHoldingColumn, atX, f.y, f.direction, kLayerBehind, 0.0f, 10.0f, 4.0f);
                f.PlayCharacterSE(10);
            }
            return;
    }
}

}  // namespace

void Bellweth::UpdateSpellCard() {
    switch (action) {
        case 600:
            UpdateChargingRush(*this);
            return;
        case 601:
            UpdateSeizingBlow(*this);
            return;
        case 602:
        case 605:
            UpdateOrbCard(*this);
            return;
        case 603:
            UpdateWaveSweep(*this);
            return;
        case 604:
            UpdateSoulExchange(*this);
            return;
        case 606:
        case 607:
        case 611:
            UpdatePlacedCard(*this);
            return;
        case 695:
            UpdateCardBurstAction(5);
            return;
        case 696:
            UpdateStepIn(3, 4, 29);
            return;
        default:
            UpdateFallback();
            return;
    }
}
