// Kitterby's spell cards: the rules they share, the dispatch of the other card files, the first
// five cards and her frames of the system cards:
//   600       the spinning blade 850 held over her, a flash, then the blade's final swing.
//   601, 651  the backward glide spraying 30 drops 851 (from the ground, from the air).
//   603, 653  the long volley of seed bombs 853 (triples and singles).
//   604, 654  the jump and the fan of three bouncing discs 854.
//   695       the burst of system card 0; 696 the strike out of a guard with its splash 989.
// A card's background shows while it runs (its picture 0, refreshed every frame); the card leaves
// the hand only at its declaration, so a card broken off before keeps it. Spell cards pay cards,
// never spirit.
//
// Fields: actionCounters[0] the drops' counter (601, 651); actionCounters[1] the triples left and
// actionValues[0] the triples fired (603, 653); actionValues[0], [1] the speeds kept over the
// declaration (651).
#include <algorithm>
#include <initializer_list>

#include "engine/util/math.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

constexpr int32_t kCardFlash = 3;

bool IsAirCard(const Kitterby& f) {
    return f.action >= 650;
}

// ---- 600: the spinning blade ----

void UpdateBladeCard(Kitterby& f) {
    f.ShowSpellBackground();
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        f.DeclareCard();
    if (f.FrameBegins(2, 1)) {
        f.SpawnObject(kCardBlade, f.HandX(), f.HandY(), f.direction, 1, 0.0f, 0.0f, 3.0f);
        f.SpawnEffect(kCardFlash, f.HandX(), f.HandY(), f.direction, 1);
    }
    if (f.SequenceBegins(3)) {
        f.PlayCharacterSE(100);
        f.SpawnObject(kCardBlade, f.x, f.HandY(), f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    if ((f.sequenceIndex == 3 && f.sequenceElapsed >= 60) || (f.sequenceIndex == 4 && f.sequenceElapsed >= 40))
        f.NextSequence();
}

// ---- 601, 651: the glide and its stream of drops ----

// While the counter runs (1..60) and she is off the floor: a drop on each odd count, swinging 15
// degrees either side of her aim.
void SprayDrops(Kitterby& f) {
    int16_t& count = f.actionCounters[0];
    if (count < 1 || count > 60 || f.GetFloorHeight() >= f.y)
        return;
    if (count % 2 == 1) {
        const float angle = f.aimAngle + 15.0f * SinDeg(10.0f * static_cast<float>(f.sequenceElapsed));
        f.SpawnObject(kCardDrop, f.HandX(), f.HandY(), f.direction, 1, angle, 25.0f, 0.0f);
    }
    ++count;
}

void UpdateGlideCard(Kitterby& f) {
    constexpr int16_t kLanding = 4;
    const bool air = IsAirCard(f);
    if (f.sequenceIndex <= 2)
        f.ShowSpellBackground();
    const bool grounded = f.sequenceIndex == kLanding || (!air && f.sequenceIndex == 0 && f.frameIndex <= 6);
    if (grounded) {
        f.CheckGroundLost();
    } else if (f.LandInto(kLanding, true)) {
        return;
    }
    SprayDrops(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 5)) {
        if (air) {
            f.actionValues[0] = f.vx;
            f.actionValues[1] = f.vy;
            f.ClearMotion();
        }
        f.DeclareCard();
    }
    if (air && f.FrameBegins(0, 6)) {
        f.vx = f.actionValues[0];
        f.vy = f.actionValues[1];
    }
    if (f.FrameBegins(0, 7)) {
        f.PlayCharacterSE(101);
        f.actionCounters[0] = 1;
        f.sequenceElapsed = 0;
        f.ay = 0.05f;
        if (air) {
            f.vy = 1.0f;
            f.AimAtOpponent(20.0f, -20.0f);
        } else {
            f.vx = -1.0f;
            f.vy = 4.0f;
            f.aimAngle = 10.0f;
        }
    }
    if (f.sequenceIndex != 1)
        return;
    if (f.sequenceElapsed % 2 == 0)
        f.vx = std::max(f.vx - 2.0f, -2.0f);
    if (f.sequenceElapsed >= 90) {
        f.NextSequence();
        f.ay = 0.5f;
    }
}

// ---- 603, 653: the volley of seed bombs ----

void FireCardVolley(Kitterby& f) {
    const int32_t t = f.sequenceElapsed;
    int16_t& triplesLeft = f.actionCounters[1];
    if (t % 4 == 0 && triplesLeft > 0) {
        f.PlayCharacterSE(23);
        const float w = 20.0f * SinDeg(3.0f * static_cast<float>(t));
        for (const float first : {-70.0f - w, -90.0f - w, -110.0f - w}) {
            const float speed = Kitterby::Roll(30) * 0.1f + 10.0f;
            f.SpawnObject(kSeedBomb, f.HandX(), f.HandY(), f.direction, 1, first, speed, 0.0f);
        }
        --triplesLeft;
        f.actionValues[0] += 1.0f;
    }
    if (t % 3 == 0 && triplesLeft > 0) {
        const float angle = -70.0f - Kitterby::Roll(40);
        const float speed = Kitterby::Roll(10) * 0.1f + 14.0f;
        f.SpawnObject(kSeedBomb, f.HandX(), f.HandY(), f.direction, 1, angle, speed, 4.0f);
    }
}

void UpdateVolleyCard(Kitterby& f) {
    constexpr int16_t kLanding = 4;
    const bool air = IsAirCard(f);
    const int16_t volley = air ? 1 : 3;
    f.ShowSpellBackground();
    if (!air || f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else if (f.LandInto(kLanding, false)) {
        return;
    }
    // The volley fires before its 75 frames are counted, so frame 75 still gets its single:
    // triples on frames 0, 4 .. 72 and singles on 0, 3 .. 75.
    if (f.sequenceIndex == volley) {
        FireCardVolley(f);
        if (f.sequenceElapsed >= 75) {
            f.NextSequence();
            return;
        }
    }
    if (f.StepAnimationInto(air ? kActionStand : kActionCrouching))
        return;
    if (air ? f.FrameBegins(0, 4) : f.SequenceBegins(1))
        f.DeclareCard();
    if (f.SequenceBegins(volley))
        f.actionCounters[1] = 30;
}

// ---- 604, 654: the jump and the fan of discs ----

void FireDiscs(Kitterby& f, std::initializer_list<float> angles, float bounces) {
    f.PlayCharacterSE(102);
    for (const float a : angles)
        f.SpawnObject(kBouncingDisc, f.HandX(), f.HandY(), f.direction, 1, a, 12.5f, 0.0f, bounces);
}

void UpdateDiscCard(Kitterby& f) {
    f.ShowSpellBackground();
    const int16_t s = f.sequenceIndex;
    if (f.action == 604) {
        if (s == 3 || s == 4) {
            if (f.LandInto(5, false))
                return;
        } else {
            f.CheckGroundLost();
        }
    } else if (s == 4) {
        f.CheckGroundLost();
    } else if (f.LandInto(4, true)) {
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.action == 604) {
        // Sequence 0 gives its frame 2 at most 10 frames; cut short, sequence 1 begins here.
        if (f.sequenceIndex == 0 && f.frameIndex == 2 && f.frameTimer >= 10)
            f.NextSequence();
        if (f.SequenceBegins(1))
            f.DeclareCard();
        if (f.SequenceBegins(3)) {
            f.vx = 2.0f;
            f.vy = 8.5f;
            f.ay = 0.4f;
        }
        if (f.FrameBegins(3, 1))
            FireDiscs(f, {-10.0f, -35.0f, -60.0f}, 5.0f);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.ClearMotion();
        f.DeclareCard();
    }
    if (f.FrameBegins(0, 1)) {
        f.vx = 2.0f;
        f.vy = 17.5f;
        f.ay = 0.75f;
    }
    if (f.FrameBegins(2, 2)) {
        if (f.vx > -3.0f)
            f.vx = std::max(f.vx - 3.0f, -3.0f);
        f.vy = 8.5f;
        f.ay = 0.5f;
        FireDiscs(f, {75.0f, 50.0f, 25.0f}, 4.0f);
    }
}

// ---- 696: the strike out of a guard ----

void UpdateGuardStrike(Kitterby& f) {
    f.CheckGroundLost();
    // A slide that brakes to a stop.
    if (f.dashMomentum != 0) {
        f.vx -= 0.5f;
        if (f.vx < 0.0f) {
            f.vx = 0.0f;
            f.dashMomentum = 0;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(4)) {
        f.SpawnObject(kSplashPiece, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 1.0f);
        f.ShakeCamera(3.0f);
        f.PlayCharacterSE(10);
    }
    if (f.FrameBegins(5)) {
        f.PlaySpellCardSystemSound(29);
        f.dashMomentum = 0;
    }
}

}  // namespace

void Kitterby::ShowSpellBackground() {
    SetSpellBackground(0, 2);
}

void Kitterby::DeclareCard() {
    DeclareSpellCardAt(HandX(), HandY());
}

void Kitterby::UpdateSpellCard() {
    if (UpdateSweepCard() || UpdateOrbCard() || UpdateHealSeedBeamCard())
        return;
    switch (action) {
        case 600:
            UpdateBladeCard(*this);
            return;
        case 601:
        case 651:
            UpdateGlideCard(*this);
            return;
        case 603:
        case 653:
            UpdateVolleyCard(*this);
            return;
        case 604:
        case 654:
            UpdateDiscCard(*this);
            return;
        case 608:
            UpdateSinkingThrow();
            return;
        case 695:
            UpdateCardBurstAction(4);
            return;
        case 696:
            UpdateGuardStrike(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
