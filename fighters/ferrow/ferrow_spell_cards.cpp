// Ferrow's spell cards 600..611 (650, 652 and 655 in the air) and the system-card actions 695 (the
// burst) and 696 (the dash out of a guard). Each card declares itself on one frame (the opponent's
// freeze, the card used, the weather hooks) and shows her spell picture 0 behind the stage while it
// runs; 609 raises her power-up by a level each use and blasts her back on the fourth.
//
// Fields: actionCounters[0] the objects released so far (603, 605, 655) or the armed blast (609),
// actionCounters[0] and [1] the landing speeds of the blast's knock-down.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/action_family_table.h"
#include "fighter/attack_motion.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/ferrow/ferrow_ids.h"

using namespace ferrow_ids;

namespace {

constexpr int16_t kSwellingBlast = 855;

void Background(Ferrow& f) {
    f.SetSpellBackground(0, 2);
}

// The declaration at (dx, dy) from her.
void Declare(Ferrow& f, float dx, float dy) {
    f.DeclareSpellCardAt(f.AheadX(dx), f.y + dy);
}

// The declaration at the current frame's box point; at her feet when the frame has none.
void DeclareAtBoxPoint(Ferrow& f) {
    f.DeclareSpellCardAt(f.BoxPointX(), f.BoxPointY());
}

// ---- The cards that stand, declare, release and stand again (600, 606..608, 610, 611, 604, 603) ----

struct GroundCard {
    int16_t action;
    int16_t declareSequence;  // -1: the frame in any sequence
    int16_t declareFrame;
    float declareDx;
    float declareDy;
    bool atBoxPoint;
    int16_t backgroundBelow;  // the background while the sequence is below this (99: always)
};
constexpr GroundCard kGroundCards[] = {
    {600, -1, 3, -45.0f, 143.0f, false, 99}, {603, 0, 3, -45.0f, 143.0f, false, 99},
    {604, 0, 2, 28.0f, 57.0f, false, 2},     {606, -1, 3, -45.0f, 143.0f, false, 99},
    {607, -1, 2, -47.0f, 122.0f, false, 99}, {608, -1, 3, 35.0f, 160.0f, false, 99},
    {610, 0, 4, 0.0f, 0.0f, true, 3},        {611, 0, 4, 0.0f, 0.0f, true, 3},
};

// The six smoke puffs around the bomb, at D ahead; those blown behind her are drawn behind her.
void SmokeRing(Ferrow& f, float distance) {
    for (int k = 0; k <= 300; k += 60) {
        const float angle = shared_objects::DiceF(30) + static_cast<float>(k) + 30.0f;
        const uint8_t layer = angle >= 0.0f && angle <= 180.0f ? 1 : 255;
        f.SpawnObject(kBomb, f.AheadX(distance), f.y, f.direction, layer, angle, 10.0f, 8.0f);
    }
}

bool DeclaresNow(const Ferrow& f, const GroundCard& c) {
    return c.declareSequence < 0 ? f.FrameBegins(c.declareFrame) : f.FrameBegins(c.declareSequence, c.declareFrame);
}

void UpdateGroundCard(Ferrow& f, const GroundCard& c) {
    f.CheckGroundLost();
    if (f.sequenceIndex < c.backgroundBelow)
        Background(f);
    // 603: ten discs, one every tenth frame of sequence 1, for 120 frames at the most.
    if (f.action == 603 && f.sequenceIndex == 1) {
        if (f.sequenceElapsed % 10 == 0 && f.actionCounters[0] < 10) {
            f.SpawnAt(kGrowingDisc, 60.0f, 100.0f, 0.0f, 25.0f, f.actionCounters[0] == 9 ? 3.0f : 0.0f);
            f.PlayCharacterSE(12);
            ++f.actionCounters[0];
        }
        if (f.sequenceElapsed >= 120) {
            f.NextSequence();
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.action == 604 && f.SequenceBegins(4)) {
        f.SetAction(kActionStand);
        return;
    }
    if (DeclaresNow(f, c)) {
        if (c.atBoxPoint)
            DeclareAtBoxPoint(f);
        else
            Declare(f, c.declareDx, c.declareDy);
    }
    switch (f.action) {
        case 600:
            if (f.FrameBegins(6)) {
                f.SpawnAt(kDiscCard, 60.0f, 100.0f, 0.0f, 10.0f, 0.0f);
                f.PlayCharacterSE(12);
            }
            return;
        case 604:
            if (f.FrameBegins(0, 4)) {
                f.PlayCharacterSE(57);
                f.SpawnAt(kHandBeam, 20.0f, 145.0f, -35.0f, 0.0f, 0.0f);
            }
            if (f.sequenceIndex == 1 && f.sequenceElapsed >= 90)
                f.NextSequence();
            return;
        case 606:
            if (f.FrameBegins(5)) {
                f.SpawnAt(kBomb, 150.0f, 110.0f, 0.0f, 10.0f, 0.0f);
                SmokeRing(f, 150.0f);
                f.PlayCharacterSE(55);
            }
            return;
        case 607:
            if (f.FrameBegins(4)) {
                f.SpawnAt(kLargeBomb, 70.0f, 96.0f, 0.0f, 40.0f, 9.0f);
                f.SpawnAt(kLargeBomb, 70.0f, 96.0f, 0.0f, 40.0f, 1.0f);
                SmokeRing(f, 96.0f);
                f.PlayCharacterSE(5);
            }
            return;
        case 608:
            if (f.FrameBegins(6))
                f.SpawnAt(kPoisonSeed, 50.0f, 50.0f, 80.0f, 40.0f, 0.0f);
            return;
        case 610:
        case 611:
            // 611 holds her invisibility at its full length until the card is over, from the
            // frame its step enters sequence 1 (one of the card's events, after the step).
            if (f.action == 611 && f.sequenceIndex >= 1)
                f.cardInvisibleFrames = 420;
            if (f.SequenceBegins(1)) {
                if (f.action == 610) {
                    f.PlayCharacterSE(18);
                    f.SpawnObject(kCloneAura, f.x, f.y + 120.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
                } else {
                    f.PlayCharacterSE(8);
                    f.SpawnObject(kWard, 640.0f, 400.0f, f.direction, 1, 10.0f, 0.0f, 0.0f);
                }
            }
            if (f.sequenceIndex == 1 && f.sequenceElapsed >= 25)
                f.NextSequence();
            return;
        default:
            return;
    }
}

// ---- 650: the disc in the air ----

void UpdateAirDisc(Ferrow& f) {
    Background(f);
    f.vy -= f.ay;
    if (f.sequenceIndex == 2 && f.HasLanded()) {
        f.ClearMotion();
        f.y = f.GetFloorHeight();
        f.SetAction(kActionStandAlt);
        return;
    }
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(0, 4)) {
        Declare(f, -10.0f, 145.0f);
        f.ClearMotion();
    } else if (f.FrameBegins(0, 6)) {
        f.SpawnAt(kDiscCard, 60.0f, 135.0f, 0.0f, 10.0f, 0.0f);
        f.PlayCharacterSE(12);
        f.vx = -7.0f;
        f.vy = 6.0f;
        f.ay = 0.35f;
    }
}

// ---- 602, 652: three rings of six bursting bullets ----

void Rings(Ferrow& f) {
    // Ring by ring: the first angle and the fuse.
    constexpr float kFirstAngles[3] = {0.0f, 30.0f, 60.0f};
    constexpr float kFuses[3] = {5.0f, 20.0f, 35.0f};
    for (int ring = 0; ring < 3; ++ring) {
        for (int i = 0; i < 6; ++i) {
            const float angle = kFirstAngles[ring] + 60.0f * static_cast<float>(i);
            const float atX = f.x + 100.0f * CosDeg(-angle) * static_cast<float>(f.direction);
            const float atY = f.y + 130.0f + 100.0f * SinDeg(-angle);
            f.SpawnObject(kBurstBullet, atX, atY, f.direction, 1, angle, 25.0f, 0.0f, kFuses[ring]);
        }
    }
}

void UpdateRingsCard(Ferrow& f) {
    const bool air = f.action == 652;
    Background(f);
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 30) {
        f.NextSequence();
        if (air)
            f.ay = 0.5f;
        return;
    }
    if (air && f.sequenceIndex == 2) {
        if (FallOrLand(f, CharacterEx::LandingOrder::kStopFirst))
            return;
    }
    if (f.StepAnimationInto(air ? kActionFall : kActionStand))
        return;
    if (f.SequenceBegins(1))
        Rings(f);
    if (f.FrameBegins(0, 7))
        f.DeclareSpellCardAt(f.x, f.y + 100.0f);
}

// ---- 605, 655: sixteen swelling blasts above her ----

void UpdateStreamCard(Ferrow& f) {
    const bool air = f.action == 655;
    if (f.sequenceIndex > 0 || f.frameIndex >= 7)
        Background(f);
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed >= 120) {
            f.NextSequence();
            if (air)
                f.ay = 0.5f;
            return;
        }
        if (f.sequenceElapsed % 5 == 0) {
            if (f.sequenceElapsed == 0)
                f.PlayCharacterSE(50);
            if (f.actionCounters[0] <= 15) {
                const bool last = f.actionCounters[0] == 15;
                if (last)
                    f.PlayCharacterSE(51);
                f.SpawnObject(kSwellingBlast, f.x, f.y + 130.0f, f.direction, 1, 0.0f, 0.0f, last ? 1.0f : 0.0f);
                ++f.actionCounters[0];
            }
        }
    }
    if (air && f.sequenceIndex >= 2) {
        if (FallOrLand(f))
            return;
    }
    if (f.StepAnimationInto(air ? kActionFall : kActionStand))
        return;
    // Her picture shows from the frame the card declares itself; the test above, made before the
    // step, takes it on from the next frame.
    if (f.FrameBegins(0, 7)) {
        Background(f);
        f.DeclareSpellCardAt(f.x, f.y + 100.0f);
    }
}

// ---- 609: the power-up, and the blast of its fourth use ----

void UpdatePowerUpCard(Ferrow& f) {
    // 1.
    if (f.sequenceIndex <= 2) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.actionCounters[0] = static_cast<int16_t>(static_cast<int32_t>(f.vx) * 100);
            f.actionCounters[1] = static_cast<int16_t>(static_cast<int32_t>(f.vy) * 100);
            f.ClearMotion();
            f.y = 0.0f;
            f.SetAction(97);
            f.ShakeCamera(5.0f);
            f.PlaySE(22);
            return;
        }
    }
    // 2.
    Background(f);
    // 3.
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 45) {
        if (f.actionCounters[0] != 1) {
            f.NextSequence();
            return;
        }
        f.powerLevel = 0;
        f.ShakeCamera(10.0f);
        f.SpawnObject(kPowerBurst, f.x, f.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 6.0f);
        f.SetSequence(3);
        f.PlayCharacterSE(56);
        f.vx = -30.0f;
        f.vy = 15.0f;
        f.ay = 0.5f;
        return;
    }
    // 4.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 5.
    if (f.FrameBegins(0, 3))
        Declare(f, 35.0f, 160.0f);
    // 6.
    if (f.SequenceBegins(1)) {
        if (f.powerLevel <= 2)
            ++f.powerLevel;
        else
            f.actionCounters[0] = 1;
        f.PlayCharacterSE(54);
        f.SpawnObject(kPowerBurst, f.x, f.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    // 7.
    if (f.SequenceBegins(3))
        f.SetAction(kActionStand);
}

// ---- 696: the dash out of a guard ----

void UpdateGuardDash(Ferrow& f) {
    f.CheckGroundLost();
    if (f.frameIndex == 0 && f.frameTimer == 0) {
        if (f.dashMomentum == 0)
            f.ClearMotion();
        f.hitCounter = 1;
        f.hitResult = 0;
    }
    if (f.frameIndex >= 5)
        f.SlowBy(0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(3)) {
        f.vx = 15.0f;
    } else if (f.FrameBegins(5)) {
        f.PlayCharacterSE(1);
        f.vx = 5.0f;
        f.dashMomentum = 0;
    }
}

}  // namespace

bool Ferrow::StartSpellCardValues() {
    switch (action) {
        case 600:
        case 604:
        case 606:
        case 607:
        case 608:
        case 610:
        case 611:
        case 603:
        case 609:
            ClearMotion();
            hitResult = 0;
            dashMomentum = 0;
            if (action == 603 || action == 609)
                actionCounters[0] = 0;
            return true;
        case 602:
        case 605:
        case 652:
        case 655:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            hitResult = 1;
            ClearMotion();
            return true;
        case 650:
            ay = 0.0f;
            hitResult = 0;
            dashMomentum = 0;
            vx *= 0.1f;
            vy *= 0.1f;
            return true;
        default:
            return false;
    }
}

void Ferrow::UpdateSpellCard() {
    if (const GroundCard* card = FindActionRow(kGroundCards, action)) {
        UpdateGroundCard(*this, *card);
        return;
    }
    switch (action) {
        case 650:
            UpdateAirDisc(*this);
            return;
        case 602:
        case 652:
            UpdateRingsCard(*this);
            return;
        case 605:
        case 655:
            UpdateStreamCard(*this);
            return;
        case 609:
            UpdatePowerUpCard(*this);
            return;
        case 695:
            UpdateCardBurstAction(5);
            return;
        case 696:
            UpdateGuardDash(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
