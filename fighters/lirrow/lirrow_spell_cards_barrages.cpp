// Lirrow's knife barrages: the double spiral 600, the knife streams 602, 605 and 607 that lift
// her slowly, the rotating triples 603 (air 653), the ring of thirty knives 606 (air 656), the
// great knives 608 and 610, the knife burst 609 and the knife from the hand 612. Several cards
// throw on a schedule in sequence 1, tested before the animation step on the frames counted so
// far there.
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/lirrow/lirrow_ids.h"

namespace {

// Each number here also needs a row in kSpellStarts of lirrow_spell_cards.cpp; without one
// StartSpellCardValues returns false and sets no start values.
enum : int16_t {
    kDoubleSpiral = 600,
    kKnifeStream = 602,
    kTriples = 603,
    kTwoSidedStream = 605,
    kRing = 606,
    kRandomStream = 607,
    kGreatKnife = 608,
    kKnifeBurst = 609,
    kRicochetKnife = 610,
    kKnifeFromHand = 612,
    kAirTriples = 653,
    kAirRing = 656,
};

enum : int16_t {
    kHoveringKnife = 850,
    kStreamEffect = 852,
    kTripleSeed = 853,
    kSlashEffect = 855,
    kOnceBouncer = 856,
    kAcceleratingKnife = 857,
    kViewRicochet = 858,
    kBigRicochet = 860,
    kClockKnife = 862,
};

// An object on the circle of `radius` around (x, y + 150) at its own angle a.
void SpawnOnCircle(Lirrow& f, int16_t id, float a, float radius, float p1, float p2, float p3) {
    // Dir() mirrors only the x part, so angle 0 lies in front of her on either facing. The negated
    // angle puts positive angles below the centre: a = 90 with radius 100 spawns at y + 50.
    f.SpawnObject(id, f.x + f.Dir() * CosDeg(-a) * radius, f.y + 150.0f + SinDeg(-a) * radius, f.direction, kLayerFront,
                  a, p1, p2, p3);
}

float PointX(const Lirrow& f) {
    return f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
}
// The frame point counts downward while f.y grows upward, hence the subtraction.
float PointY(const Lirrow& f) {
    return f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint));
}

// ---- 600 ----

void UpdateDoubleSpiral(Lirrow& f) {
    f.SpellCardFrame();
    if (f.sequenceIndex == 1) {
        const int32_t e = f.sequenceElapsed;
        if (e >= 32) {
            f.NextSequence();
            return;
        }
        // Even frames 0 to 30 give sixteen throws of two opposite objects. An arm turns 24 degrees
        // per throw: e = 0 uses 90 and 270, e = 2 uses 114 and 294.
        if (e % 2 == 0 && e <= 30)
            for (const float a : {12.0f * static_cast<float>(e) + 90.0f, 12.0f * static_cast<float>(e) + 270.0f})
                SpawnOnCircle(f, kHoveringKnife, a, 100.0f, 15.0f, 0.0f, 90.0f);
    }
    if (f.StepToNeutral())
        return;
    if (f.SequenceBegins(1))
        f.PlayCharacterSE(50);
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCard(f.AheadX(-23.0f), f.y + 158.0f);
}

// ---- 602, 605, 607: a stream in sequence 1 while she rises; the fall in 2 and 3, landing in 4 ----

void StreamVolley(Lirrow& f, int16_t card) {
    const float ax = f.AheadX(60.0f);
    const float ay = f.y + 130.0f;
    if (card == kKnifeStream) {
        f.SpawnObject(kStreamEffect, ax, ay, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(kStreamEffect, ax, ay, f.direction, kLayerFront, 0.0f, 0.0f, 1.0f);
    } else {
        f.SpawnObject(kSlashEffect, ax, ay, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
        // The height lies between about 100 below her y and 300 above it, drawn anew for each
        // volley. Only 605 gets here, since 607 throws through RandomKnife instead.
        const float fromBehind = f.y + 300.0f - static_cast<float>(RandomInt(400));
        f.SpawnObject(kSlashEffect, f.AheadX(-640.0f), fromBehind, f.direction, kLayerFront, 0.0f, 0.0f, 1.0f);
        f.SpawnObject(kSlashEffect, ax, ay, f.direction, kLayerFront, 0.0f, 0.0f, 2.0f);
    }
    f.PlayCharacterSE(54);
}

// 607: every second frame one knife at a random angle; every tenth a fast one with a sound.
void RandomKnife(Lirrow& f) {
    const int32_t e = f.sequenceElapsed;
    const float a = static_cast<float>(RandomInt(60)) - 30.0f;
    const bool fast = e % 10 == 0;
    const float s = static_cast<float>(RandomInt(50)) * 0.1f + (fast ? 15.0f : 10.0f);
    // The circle of radius 200 is centred 100 behind her, so the knives start on a shallow arc in
    // front. At a = 0 the knife is 100 ahead at y + 110, at a = 30 about 73 ahead at y + 10.
    f.SpawnObject(kAcceleratingKnife, f.x + f.Dir() * (CosDeg(-a) * 200.0f - 100.0f),
                  f.y + 110.0f + SinDeg(-a) * 200.0f, f.direction, kLayerFront, a, s, fast ? 1.0f : 0.0f);
    if (fast)
        f.PlayCharacterSE(2);
}

void UpdateKnifeStream(Lirrow& f) {
    // The card, kept for the whole frame: one that loses the floor runs the rest of it in the fall.
    const int16_t card = f.action;
    // The floor is checked only while she stands, in sequences 0 and 4. In between she is off the
    // ground on purpose, and the check would break the card off into the ordinary fall.
    f.SpellCardFrame(f.sequenceIndex == 0 || f.sequenceIndex == 4);
    if (f.sequenceIndex == 1) {
        // The last frame, 91, is odd and so throws nothing. The streams 602 and 605 throw on
        // multiples of 4 up to 88, which makes 23 volleys; 607 throws on even frames up to 90, 46
        // knives with ten fast ones among them.
        const int32_t e = f.sequenceElapsed;
        if (card == kRandomStream) {
            if (e % 2 == 0)
                RandomKnife(f);
        } else if (e % 4 == 0) {
            StreamVolley(f, card);
        }
        if (e >= 91) {
            f.NextSequence();
            return;
        }
    }
    if (f.sequenceIndex == 2 || f.sequenceIndex == 3) {
        f.Fall();
        if (f.HasLanded()) {
            // She is set exactly on the floor and goes straight to the landing sequence, whether
            // the fall was in 2 or 3. The return leaves the first step of sequence 4 to the next
            // frame.
            f.y = f.GetFloorHeight();
            f.SetSequence(4);
            f.ClearMotion();
            return;
        }
    }
    if (f.StepToNeutral())
        return;
    if (f.FrameBegins(0, 4))
        f.DeclareSpellCard(f.AheadX(30.0f), f.y + 85.0f);
    if (f.SequenceBegins(1)) {
        // The gravity in ay is stored already, but Fall runs only in sequences 2 and 3, so the
        // rise keeps its speed through sequence 1 and the pull begins with the sequence after it.
        f.vx = 0.5f;
        f.ay = 0.5f;
        f.vy = card == kKnifeStream ? 1.0f : 0.9f;
        if (card == kKnifeStream)
            f.strikeInvulnerable = 12;
    }
}

// ---- 603, 653: rotating triples ----

void UpdateTriples(Lirrow& f) {
    const bool air = f.action == kAirTriples;
    if (!air) {
        f.SpellCardFrame();
    } else {
        // In sequence 4 the air card has landed and is checked like a ground card. Before that she
        // counts as airborne, and touching the floor cuts the card short, even in the middle of
        // the throws.
        if (f.sequenceIndex == 4) {
            f.CheckGroundLost();
        } else {
            f.Fall();
            if (f.HasLanded()) {
                f.ClearMotion();
                f.y = f.GetFloorHeight();
                f.SetSequence(4);
                return;
            }
        }
        // The floor was dealt with above, so the check is switched off here. The background is
        // renewed up to sequence 2 only and is left to run out during the recovery.
        f.SpellCardFrame(false, f.sequenceIndex <= 2);
    }
    if (f.sequenceIndex == 1) {
        const int32_t e = f.sequenceElapsed;
        float& w = f.actionValues[0];
        // Multiples of 3 up to 60 give 21 throws of three seeds. The angle w starts at 90 from the
        // start table and grows by 8: the first throw uses 90, 210 and 330, the last starts from
        // 250. The frames from 61 to 136 are a pause.
        if (e % 3 == 0 && e <= 60) {
            for (int i = 0; i < 3; ++i) {
                const float a = 120.0f * static_cast<float>(i) + w;
                f.SpawnObject(kTripleSeed, f.x + f.Dir() * CosDeg(-a) * 60.0f, f.y + 150.0f + SinDeg(-a) * 60.0f,
                              f.direction, kLayerFront, a, 2.0f, 8.0f, 3.0f);
            }
            w += 8.0f;
        }
        if (e >= 136) {
            f.NextSequence();
            // The air card gets its gravity here, after the throwing sequence; Fall has run since
            // the first frame, but this function gives it no pull before.
            if (air)
                f.ay = 0.35f;
            return;
        }
    }
    if (f.StepToNeutral())
        return;
    if (f.SequenceBegins(1))
        f.PlayCharacterSE(51);
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCard(f.AheadX(-23.0f), f.y + 158.0f);
}

// ---- 606, 656: a ring of thirty knives ----

void UpdateRing(Lirrow& f) {
    const bool air = f.action == kAirRing;
    f.SpellCardFrame(!air);
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 37) {
        f.NextSequence();
        return;
    }
    if (air && f.sequenceIndex <= 2) {
        f.Fall();
        // Landing enters sequence 3 as well, so the return matters: without it this frame could
        // reach the SequenceBegins(3) test below, which takes that sequence for a ring that ended
        // in the air and sends her into the fall.
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(3);
            return;
        }
    }
    if (f.StepToNeutral())
        return;
    // Sequence 2 ran out in the air: she falls.
    if (air && f.SequenceBegins(3)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCard(f.AheadX(-23.0f), f.y + 158.0f);
    if (f.FrameBegins(0, 8)) {
        f.PlayCharacterSE(15);
        for (int i = 0; i < 30; ++i) {
            // Thirty steps of 12 degrees close the circle exactly; the last knife stands at 348.
            const float a = 12.0f * static_cast<float>(i);
            SpawnOnCircle(f, kOnceBouncer, a, 100.0f, 6.0f, 0.0f, 0.0f);
        }
    }
    // Gravity for the air ring is set at this point, so the knives are long out before she starts
    // to drop.
    if (air && f.FrameBegins(2, 1))
        f.ay = 0.5f;
}

// ---- 608, 610: one great knife ----

void UpdateGreatKnife(Lirrow& f) {
    // Read before the ground check, which may change f.action. Otherwise a 608 that loses the
    // floor on the throwing frame would throw the knife of 610.
    const int16_t card = f.action;
    f.SpellCardFrame();
    if (f.StepToNeutral())
        return;
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCard(f.AheadX(-35.0f), f.y + 155.0f);
    if (f.FrameBegins(0, 6)) {
        // For 608 the stick picks the angle: up and down both give the steep 88, neutral gives 2.
        // Card 610 does not look at the stick.
        if (card == kGreatKnife)
            f.SpawnObject(kViewRicochet, f.AheadX(100.0f), f.y + 110.0f, f.direction, kLayerFront,
                          f.stickY == 0 ? 2.0f : 88.0f, 100.0f, 0.0f, 14.0f);
        else
            f.SpawnObject(kBigRicochet, f.AheadX(100.0f), f.y + 110.0f, f.direction, kLayerFront, 2.0f, 150.0f, 0.0f,
                          0.0f);
        f.PlayCharacterSE(15);
    }
}

// ---- 609: the knife burst ----

void UpdateKnifeBurst(Lirrow& f) {
    f.SpellCardFrame();
    // Sequence 2 is entered here and its frame goes on at once, so it never shows its first tick
    // after the step: the card is declared as it enters.
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 40) {
        f.NextSequence();
        f.DeclareSpellCard(f.AheadX(26.0f), f.y + 88.0f);
    }
    if (f.sequenceIndex == 4 && f.sequenceElapsed >= 45)
        f.NextSequence();
    if (f.StepToNeutral())
        return;
    if (f.SequenceBegins(4)) {
        const float cy = f.y + 130.0f;
        // Two rings of ten, 36 degrees apart. The slower one is turned by 18, half a step, so it
        // fills the gaps of the faster: 0, 36, 72 against 18, 54, 90. Direction 1 keeps them the
        // same on both facings.
        for (const auto& [offset, speed] : {std::pair{0.0f, 25.0f}, std::pair{18.0f, 10.0f}})
            for (int i = 0; i < 10; ++i)
                f.SpawnObject(kClockFace, f.x, cy, 1, kLayerBehind, 36.0f * static_cast<float>(i) + offset, speed,
                              0.0f);
        // One draw serves all three faces, so they start at a common angle and differ in the
        // values behind it.
        const auto r = static_cast<float>(RandomInt(360));
        f.SpawnObject(kClockFace, f.x, cy, f.direction, kLayerFront, r, 15.0f, 4.0f);
        f.SpawnObject(kClockFace, f.x, cy, f.direction, kLayerFront, r, 15.0f, 5.0f);
        f.SpawnObject(kClockFace, f.x, cy, f.direction, kLayerFront, r, -15.0f, 6.0f);
        f.SpawnEffect(128, f.AheadX(200.0f), f.y, f.direction, kLayerBehind);
        f.PlayCharacterSE(53);
    }
}

// ---- 612: the knife from the hand ----

void UpdateKnifeFromHand(Lirrow& f) {
    f.SpellCardFrame();
    if (f.StepToNeutral())
        return;
    if (f.FrameBegins(0, 6))
        f.DeclareSpellCard(PointX(f), PointY(f));
    if (f.FrameBegins(0, 12)) {
        // The point is read again, not kept from the declaration at frame 6, because it belongs to
        // the animation frame on show.
        f.SpawnObject(kClockKnife, PointX(f), PointY(f), f.direction, kLayerFront, 0.0f, 40.0f, 7.0f);
        f.PlayCharacterSE(15);
    }
}

}  // namespace

// False means that the action is not a barrage, and UpdateSpellCard then runs UpdateFallback. True
// is returned even if the card ended or changed its action during the frame.
bool Lirrow::UpdateKnifeBarrage() {
    switch (action) {
        case kDoubleSpiral:
            UpdateDoubleSpiral(*this);
            return true;
        case kKnifeStream:
        case kTwoSidedStream:
        case kRandomStream:
            UpdateKnifeStream(*this);
            return true;
        case kTriples:
        case kAirTriples:
            UpdateTriples(*this);
            return true;
        case kRing:
        case kAirRing:
            UpdateRing(*this);
            return true;
        case kGreatKnife:
        case kRicochetKnife:
            UpdateGreatKnife(*this);
            return true;
        case kKnifeBurst:
            UpdateKnifeBurst(*this);
            return true;
        case kKnifeFromHand:
            UpdateKnifeFromHand(*this);
            return true;
        default:
            return false;
    }
}
