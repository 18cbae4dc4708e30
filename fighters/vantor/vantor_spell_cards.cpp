// Vantor's ground spell cards: the barrages 600, 601 and 602, the summons 604, 605 and 606, the
// spiral barrage 607, the leaping barrage 608, the summons 609 and 610, the vanishing dive 612,
// the rising triple strike 614 and the hovering barrage 616.
//
// Every card keeps its picture up as the stage overlay while it runs, declares once (the card
// leaves the hand at the declaration, not when the action starts: a card broken off before it
// declares costs nothing; 609 and 610 declare as they start), plays its barrage or summons its
// objects, and ends standing.
#include <algorithm>
#include <initializer_list>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/vantor/vantor.h"
#include "fighters/vantor/vantor_action_steps.h"
#include "fighters/vantor/vantor_effect_ids.h"
#include "fighters/vantor/vantor_spell_card_objects.h"

using shared_objects::Alpha;
using shared_objects::SetAlpha;

namespace {

constexpr int8_t kSpellPicture = 6;
constexpr int16_t kOverlayFrames = 2;

enum : int16_t {
    kOrbsBarrage = 600,
    kBurstBarrage = 601,
    kFieldBarrage = 602,
    kFieldSummon = 604,
    kWallSummon = 605,
    kHeldFieldSummon = 606,
    kSpiralBarrage = 607,
    kLeapingBarrage = 608,
    kSweepingSummon = 609,
    kFarSummon = 610,
    kVanishingDive = 612,
    kRisingTripleStrike = 614,
    kHoveringBarrage = 616,
};

using namespace vantor_spell_card_objects;

// ---- 600, 601, 602: volleys while sequence 1 runs ----

struct Barrage {
    int16_t action;
    int32_t leaveAfter;    // sequence 1 is left once sequenceElapsed is above this
    int32_t interval;      // a volley every `interval` frames of sequence 1; 0: its first frame only
    int16_t volleys;       // volleys while actionCounter is below this
    int16_t overlayAfter;  // frames the picture stays up after the card ends; 0 none
};

constexpr Barrage kBarrages[] = {
    {kOrbsBarrage, 30, 5, 5, 30},
    {kBurstBarrage, 60, 5, 10, 60},
    {kFieldBarrage, 45, 0, 14, 0},
};

// Volley c (actionCounter before it) of a barrage.
void FireVolley(Vantor& f, int16_t c) {
    const float dir = Dir(f);
    const float variant = static_cast<float>(c % 3);
    f.PlaySpellCardSound(8);
    switch (f.action) {
        case kOrbsBarrage:
            // Two orbs fanned out symmetrically, closing in by 30 degrees a volley.
            for (const float a : {30.0f * c - 225.0f, 225.0f - 30.0f * c})
                f.SpawnObject(kHomingOrb, f.x + dir * (CosDeg(-a) * 35.0f + 18.0f), f.y + 120.0f + SinDeg(-a) * 35.0f,
                              f.direction, kLayerFront, a, 15.0f, variant + 3.0f);
            return;
        case kBurstBarrage:
            f.SpawnObject(kFastOrb, f.x + 18.0f * dir, f.y + 120.0f, f.direction, kLayerFront, c * -36.0f, 0.0f,
                          variant);
            f.SpawnObject(kBurst, f.x + 18.0f * dir, f.y + 120.0f, f.direction, kLayerFront, 0.0f, 0.0f, variant);
            return;
        default: {
            const float angle = static_cast<float>(RandomU32() % 70) - 35.0f;
            f.SpawnObject(kField, f.x + 18.0f * dir, f.y + 120.0f, f.direction, kLayerFront, angle, 0.0f, variant);
            return;
        }
    }
}

void UpdateBarrage(Vantor& f, const Barrage& card) {
    f.SpellCardFrame();
    if (f.sequenceIndex == 1) {
        // Leaving the barrage ends the update, as every card's sequence left before the step does
        // (607 to 610).
        if (f.sequenceElapsed > card.leaveAfter) {
            f.NextSequence();
            return;
        }
        const bool volleyFrame =
            card.interval > 0 ? f.sequenceElapsed % card.interval == 0 : f.sequenceElapsed == 0;
        if (volleyFrame && f.actionCounters[0] < card.volleys) {
            FireVolley(f, f.actionCounters[0]);
            ++f.actionCounters[0];
        }
    }
    if (f.StepAnimationInto(kActionStand)) {
        if (card.overlayAfter > 0)
            f.SetSpellBackground(kSpellPicture, card.overlayAfter);
        return;
    }
    if (f.FrameBegins(0, 2))
        f.DeclareSpellCard(f.x - 2.0f * Dir(f), f.y + 120.0f);
}

// ---- 604, 605, 606: summons at frame 8 of sequence 0 ----

struct SequenceExit {
    int16_t sequence;     // -1: none
    int32_t fromElapsed;  // left by NextSequence once sequenceElapsed reaches this
};

struct SummonCard {
    int16_t action;
    SequenceExit exits[2];
};

constexpr SummonCard kSummons[] = {
    {kFieldSummon, {{2, 60}, {-1, 0}}},
    {kWallSummon, {{1, 31}, {-1, 0}}},
    {kHeldFieldSummon, {{1, 91}, {2, 71}}},
};

void SummonObjects(Vantor& f) {
    const float dir = Dir(f);
    switch (f.action) {
        case kFieldSummon:
            f.SpawnObject(kField, f.x, f.y, f.direction, kLayerFront, 0.0f);
            f.PlaySpellCardSound(22);
            return;
        case kWallSummon:
            f.SpawnObject(kWall, f.x + 75.0f * dir, f.y, f.direction, kLayerFront, 0.0f);
            f.SpawnObject(kWall, f.x - 75.0f * dir, f.y, static_cast<int8_t>(-f.direction), kLayerFront, 0.0f);
            f.PlaySpellCardSound(9);
            return;
        default:
            f.SpawnObject(kHeldField, f.x, f.y, f.direction, kLayerFront, 0.0f);
            f.PlaySpellCardSound(9);
            return;
    }
}

void UpdateSummon(Vantor& f, const SummonCard& card) {
    f.SpellCardFrame();
    // A sequence left before the step ends the update, as the barrages' does.
    for (const SequenceExit& exit : card.exits) {
        if (exit.sequence >= 0 && f.sequenceIndex == exit.sequence && f.sequenceElapsed >= exit.fromElapsed) {
            f.NextSequence();
            return;
        }
    }
    // Tested before the step: one game frame later than the frame's beginning seen after it.
    if (f.FrameBegins(0, 6))
        f.DeclareSpellCard(f.x + 7.0f * Dir(f), f.y + 226.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 8))
        SummonObjects(f);
}

// ---- 607: four emitters a volley, each volley turned and faster ----

void UpdateSpiralBarrage(Vantor& f) {
    f.SpellCardFrame();
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed > 100) {
            f.NextSequence();
            return;
        }
        float& v = f.actionValues[0];
        if (f.sequenceElapsed % 5 == 0 && v < 15.0f) {
            f.PlaySpellCardSound(23);
            for (int i = 0; i < 4; ++i)
                f.SpawnObject(kEmitter, f.x + 18.0f * Dir(f), f.y + 120.0f, f.direction, kLayerFront,
                              25.0f * v + 90.0f * static_cast<float>(i), 15.0f * v + 10.0f, 0.0f);
            v += 1.0f;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 5))
        f.DeclareSpellCard(f.x - 2.0f * Dir(f), f.y + 120.0f);
}

// ---- 608: a hop backward with three volleys of bouncing balls ----

void UpdateLeapingBarrage(Vantor& f) {
    // 1.
    f.SpellCardFrame((f.sequenceIndex == 0 && f.frameIndex < 4) || f.sequenceIndex == 3);
    // 2.
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 20) {
        f.NextSequence();
        return;
    }
    // 3.
    if (f.sequenceIndex <= 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            LandOnFloor(f);
            f.SetSequence(3);
            return;
        }
    }
    // 4.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.SetSpellBackground(kSpellPicture, 60);
        return;
    }
    // 5.
    if (f.FrameBegins(0, 4))
        f.DeclareSpellCard(f.x + 24.0f * Dir(f), f.y + 144.0f, true);
    if (f.FrameBegins(0, 5)) {
        f.vx = -2.0f;
        f.vy = 7.5f;
        f.ay = 0.3f;
    }
    if (f.FrameBegins(0, 10))
        f.actionCounters[0] = 1;
    // 6. The animation ran out of the air sequences before the fighter came down.
    if (f.SequenceBegins(3)) {
        f.SetAction(kActionFall);
        return;
    }
    // 7.
    if (f.actionCounters[0] < 1)
        return;
    int16_t& wait = f.actionCounters[1];
    int16_t& k = f.actionCounters[2];
    --wait;
    if (wait > 0 || k > 2)
        return;
    const float atX = f.x + 78.0f * Dir(f), atY = f.y + 120.0f;
    f.SpawnObject(kBouncingBall, atX, atY, f.direction, kLayerFront, 10.0f * k - 80.0f, 0.0f, 0.0f);
    f.SpawnObject(kBouncingBall, atX, atY, f.direction, kLayerFront, 0.0f, 0.0f, 2.0f);
    f.PlaySpellCardSound(11);
    wait = 6;
    ++k;
}

// ---- 609, 610: a beam in front and a far wave (declared as they start) ----

void UpdateSweepingSummon(Vantor& f) {
    f.SpellCardFrame();
    // The beam ends the hold early by setting actionCounter5 on its owner.
    if ((f.sequenceIndex == 1 && (f.sequenceElapsed > 40 || f.actionCounters[4] == 1)) ||
        (f.sequenceIndex == 2 && f.sequenceElapsed > 24)) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 5)) {
        f.SpawnObject(kBeam, f.x + 228.0f * Dir(f), f.y + 93.0f, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
        f.PlaySpellCardSound(12);
    }
}

void UpdateFarSummon(Vantor& f) {
    f.SpellCardFrame();
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 60) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kActionStand)) {
        f.SetSpellBackground(kSpellPicture, 120);
        return;
    }
    if (f.FrameBegins(0, 7)) {
        f.SpawnObject(kWave, f.x + 280.0f * Dir(f), f.y + 93.0f, f.direction, kLayerFront, nullptr, 0);
        f.PlaySpellCardSound(13);
    }
}

// ---- 612: vanish, come back above the opponent and dive ----

void UpdateVanishingDive(Vantor& f) {
    // 1. No ground check: the fighter is meant to leave the floor.
    f.SpellCardFrame(false);
    // 2. Squashed into a streak and faded out.
    if (f.sequenceIndex == 0) {
        if (f.FrameBegins(0, 1)) {
            f.pivotOffsetX = 0.0f;
            f.pivotOffsetY = 50.0f;
            f.scaleX = f.scaleY = 1.0f;
            f.colour = 0xFFFFFFFFu;
            f.PlaySpellCardSound(2);
        }
        if (f.frameIndex > 0) {
            if (f.scaleX > 0.0f) {
                f.scaleX -= 0.1f;
                f.scaleY += 0.2f;
            }
            SetAlpha(f, Alpha(f) < 26 ? 0 : Alpha(f) - 25);
        }
    }
    // 3. Back into shape while frame 0 of sequence 2 shows.
    if (f.sequenceIndex == 2) {
        if (f.frameIndex == 0)
            ComeBackIntoView(f);
        if (f.frameIndex < 3)
            f.vy -= 0.7f;
    }
    // 4. The dive hits again while it has hits left, down to the floor.
    if (f.sequenceIndex == 3) {
        if (f.hitResult != 0 && f.hitCounter > 0)
            f.hitResult = 0;
        const float floor = f.GetFloorHeight();
        if (f.y + f.vy <= floor && f.vy < 0.0f) {
            f.y = floor;
            f.ClearMotion();
            f.NextSequence();
            return;
        }
    }
    // 5.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 6.
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCardUnseen();
    // 7. Back in view 180 short of the opponent on the side the fighter faces.
    if (f.SequenceBegins(2)) {
        if (const Character* opponent = f.Opponent())
            f.x = opponent->x - 180.0f * Dir(f);
        f.y = 150.0f;
        f.vx = 6.0f;
        f.vy = 8.0f;
        f.PlaySpellCardSound(6);
    }
    // 8.
    if (f.FrameBegins(2, 3)) {
        f.vx = 7.5f;
        f.vy = -24.0f;
    }
}

// ---- 614: the strike of sequences 0 to 3 three times, then a rising strike ----

void SpawnRisingEffect(Vantor& f) {
    f.SpawnObject(kRisingEffect, f.x, f.y, f.direction, kLayerFront, 0.0f, 12.0f, 0.0f);
    f.PlaySpellCardSound(7);
}

void ReArm(Vantor& f) {
    f.hitResult = 0;
    f.hitCounter = 1;
}

void UpdateRisingTripleStrike(Vantor& f) {
    const int16_t seq = f.sequenceIndex;
    // 1.
    f.SpellCardFrame(seq == 0 || seq == 3 || seq == 4 || seq == 7);
    f.vy -= f.ay;
    // 2.
    if (f.HasLanded() && ((seq >= 0 && seq <= 2) || (seq >= 4 && seq <= 6))) {
        f.ClearMotion();
        f.y = f.GetFloorHeight();
        f.SetSequence(seq <= 2 ? 3 : 7);
        return;
    }
    // 3.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 4.
    if (f.FrameBegins(0, 1))
        f.DeclareSpellCard(f.x + 24.0f * Dir(f), f.y + 144.0f, true);
    if (f.FrameBegins(0, 3))
        SpawnRisingEffect(f);
    // 5.
    if (f.SequenceBegins(1)) {
        ReArm(f);
        f.vx = 6.0f;
        f.vy = 10.0f;
        f.ay = 1.25f;
    }
    // 6. Straight back to the strike's frame 3, which keeps frame 0's picture and duration.
    if (f.SequenceBegins(4) && f.actionCounters[0] < 2) {
        ++f.actionCounters[0];
        f.SetSequence(0);
        f.frameIndex = 3;
        f.frameTimer = 0;
        SpawnRisingEffect(f);
    }
    // 7.
    if (f.FrameBegins(4, 2))
        SpawnRisingEffect(f);
    // 8.
    if (f.SequenceBegins(5)) {
        ReArm(f);
        f.vx = 6.0f;
        f.vy = 18.5f;
        f.ay = 0.5f;
    }
    // 9.
    if (f.FrameBegins(5, 5)) {
        f.hitCounter = 1;
        f.hitResult = 0;
        f.SpawnObject(kRisingEffect, f.x + 85.0f * Dir(f), f.y + 117.0f, f.direction, kLayerFront, -75.0f, 12.0f,
                      1.0f);
        f.PlaySpellCardSound(10);
    }
    if (f.FrameBegins(5, 6)) {
        f.ay = 0.1f;
        f.vx *= 0.5f;
        f.vy *= 0.5f;
    }
    if (f.FrameBegins(5, 8))
        f.ay = 0.5f;
}

// ---- 616: a leap up to a hover 300 above the floor, the sphere throwing rings below ----

constexpr float kHoverHeight = 300.0f;

void UpdateHoveringBarrage(Vantor& f) {
    const int16_t seq = f.sequenceIndex;
    // 1.
    f.SpellCardFrame(seq == 8);
    const float floor = f.GetFloorHeight();
    if (seq == 1 || seq == 2) {
        f.vy -= f.ay;
        if (f.y + f.vy <= floor + kHoverHeight && f.vy < 0.0f) {
            f.ClearMotion();
            f.SetSequence(3);
            f.y = floor + 280.0f;
            for (int i = 0; i < 8; ++i)
                f.SpawnObject(kSphere, f.x, floor, f.direction, kLayerFront, 45.0f * static_cast<float>(i), 30.0f,
                              2.0f);
            return;
        }
    } else if (seq == 3) {
        f.y = floor + 280.0f + f.actionValues[0];
        f.actionValues[0] = std::min(f.actionValues[0] + 2.0f, 20.0f);
    } else if (seq == 4 || seq == 5) {
        f.vx = std::min(f.vx + 0.2f, 8.0f);
        // Sinks back to the hover height, and is lifted with a floor that rises under it.
        if (f.y > floor + kHoverHeight)
            f.vy -= 0.2f;
        if (f.y + f.vy <= floor + kHoverHeight) {
            f.y = floor + kHoverHeight;
            f.vy = 0.0f;
        }
        if (seq == 5 && f.sequenceElapsed >= 120) {
            f.NextSequence();
            f.vy = 4.5f;
            f.vx = -4.0f;
            f.ay = 0.5f;
        }
    } else if (seq == 6 || seq == 7) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = floor;
            f.SetSequence(8);
        }
    }
    // 2.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 3.
    if (f.SequenceBegins(1)) {
        f.vx = 0.0f;
        f.vy = 25.0f;
        f.ay = 0.7f;
        f.SpawnObject(kSphere, f.x, f.GetFloorHeight() + 150.0f, f.direction, kLayerBehind, 0.0f, 0.0f, 0.0f);
        f.DeclareSpellCard(f.x + 24.0f * Dir(f), f.y + 144.0f, true, 120);
    }
    // 4.
    if (f.FrameBegins(3, 5))
        f.FreezeOpponent(1);
}

template <typename Row, size_t N>
const Row* FindCard(const Row (&rows)[N], int16_t action) {
    for (const Row& row : rows)
        if (row.action == action)
            return &row;
    return nullptr;
}

}  // namespace

void Vantor::SpellCardFrame(bool checkGroundLost) {
    if (checkGroundLost)
        CheckGroundLost();
    SetSpellBackground(kSpellPicture, kOverlayFrames);
}

void Vantor::PlaySpellCardSound(int32_t slot) {
    PlayCharacterSE(slot);
}

void Vantor::UpdateSpellCard() {
    if (const Barrage* barrage = FindCard(kBarrages, action)) {
        UpdateBarrage(*this, *barrage);
        return;
    }
    if (const SummonCard* summon = FindCard(kSummons, action)) {
        UpdateSummon(*this, *summon);
        return;
    }
    switch (action) {
        case kSpiralBarrage:
            UpdateSpiralBarrage(*this);
            return;
        case kLeapingBarrage:
            UpdateLeapingBarrage(*this);
            return;
        case kSweepingSummon:
            UpdateSweepingSummon(*this);
            return;
        case kFarSummon:
            UpdateFarSummon(*this);
            return;
        case kVanishingDive:
            UpdateVanishingDive(*this);
            return;
        case kRisingTripleStrike:
            UpdateRisingTripleStrike(*this);
            return;
        case kHoveringBarrage:
            UpdateHoveringBarrage(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}

// Every id of the family has its handler.
bool Vantor::CodesSpellCard(int16_t id) const {
    return FamilyOf(id) == HandlerFamily::kSpellCard;
}
