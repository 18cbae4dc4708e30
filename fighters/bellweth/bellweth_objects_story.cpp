// The objects of Bellweth's story card attacks: the charges 900 (charge 0 that bobs until the cue
// of 711, sparks 1 and 5, the hit 2, its flash 3, the homing bullets 4 of the hardest difficulty,
// the cue's ring 6), the column and stones 901 of 720 (gathering light 0, opening column 1, column
// 2, glow 3, glow 4 and ring 8 of the stone, spinning debris 6, debris 7, ring 9, the falling stones
// 10..13), the bullets 902 of 730 (bullet 0, pieces 1, ring 2, flash 3), and the carrier 999 of
// the scenario that takes her off the scene (carrying 0 and 1, falling 2, landed 3, waiting 4,
// flying off 5 and 6), in a handshake with the script: it tells her when it lands
// (scenarioObjectLanded) and waits until the script lets it go (storySignal).
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/bellweth/bellweth_ids.h"
#include "fighters/bellweth/bellweth_object.h"

using namespace bellweth_ids;
using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

namespace {

// A missing owner counts as not down, so a null fighter does not by itself trigger the endings
// tied to her defeat.
bool OwnerDown(const BellwethObject& o) {
    return o.fighter != nullptr && o.fighter->life < 1;
}

}  // namespace

// ---- 900 ----

void BellwethObject::StartCharge() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0: {
            shared_objects::SetAlpha(*this, 0);
            const float bob = 2.0f + DiceF(20) * 0.1f;
            // The value is the peak of vy in Hover, and its random sign decides whether the charge
            // first bobs up or down.
            objectValues[0] = RandomInt(100) < 50 ? -bob : bob;
            break;
        }
        case 1:
        case 5:
            SetScale(*this, 0.5f + DiceF(10) * 0.1f);
            break;
        case 2:
            hitCounter = 1;
            break;
        case 3:
            rotationZ = P(0);
            break;
        case 4:
            hitCounter = 1;
            // The share of P(1) the bullet flies at; HomingBullet shrinks it before its first use.
            objectValues[0] = 1.0f;
            break;
        default:
            break;
    }
}

namespace {

// The charge bobs until the cue of 711, then strikes after its own delay (P1 frames twice over).
void Hover(BellwethObject& o) {
    if (OwnerDown(o)) {
        for (int i = 0; i < 4; ++i) {
            // Angle and speed are drawn in separate statements because C++ leaves the order of
            // evaluating call arguments open, which would leave open which random number goes to
            // which.
            const float angle = DiceF(360);
            const float speed = DiceF(10) + 6.0f;
            o.EmitHere(kCharge, angle, speed, 1.0f);
        }
        End(o);
        return;
    }
    // Testing against 245 keeps the sum from passing 255: from 0 the charge reaches 250 after 25
    // updates and 255 on the next.
    shared_objects::SetAlpha(o, Alpha(o) < 245 ? Alpha(o) + 10 : 255);
    const auto e = static_cast<float>(o.sequenceElapsed);
    // The bob repeats every 90 frames (360 / 4), while the pulse of the scale below repeats every
    // 60 (360 / 6).
    o.vy = SinDeg(4.0f * e) * o.objectValues[0];
    SetScale(o, 1.0f + 0.2f * SinDeg(6.0f * e));
    shared_objects::Move(o);
    // The cue is latched in objectCounters[0], so the countdown goes on even after she leaves 711
    // or her counter changes.
    if (o.fighter != nullptr && o.fighter->action == 711 && o.fighter->actionCounters[0] == 1)
        o.objectCounters[0] = 1;
    // The || stops at its first true operand, so objectCounters[1] counts only once the cue is
    // latched. With P(1) = 10 the update that sees the cue counts 1, and the one that counts 20
    // strikes.
    if (o.objectCounters[0] != 1 || 2.0f * o.P(1) > static_cast<float>(++o.objectCounters[1]))
        return;
    // The charge itself becomes the hit by changing its sequence in place, so its hit count,
    // alpha, speed and scale are set here, replacing what the bob left behind.
    o.hitCounter = 1;
    o.SetSequence(2);
    shared_objects::SetAlpha(o, 255);
    o.EmitHere(kCharge, 0.0f, 0.0f, 3.0f);
    if (StoryDifficulty() == 3) {
        for (int i = 0; i < 4; ++i) {
            const float angle = DiceF(360);
            const float speed = DiceF(16) + 6.0f;
            o.EmitHere(kCharge, angle, speed, 4.0f);
        }
    }
    o.vx = 0.0f;
    o.vy = 0.0f;
    SetScale(o, 1.0f);
}

// The bullet homes on the opponent and slows; spent, or after 180 frames, it fades.
void HomingBullet(BellwethObject& o) {
    // The share falls 0.7, 0.49, 0.343 and then stays at 0.25, so a bullet given speed 8 flies at
    // 5.6, 3.92, 2.74 and from the fourth update on at 2.
    o.objectValues[0] = std::max(0.25f, o.objectValues[0] * 0.7f);
    o.SteerTowardOpponent(0.0f, 0.5f, 100.0f);
    o.SetVelocityByAngle(o.P(0), o.P(1) * o.objectValues[0]);
    o.CheckGuardedCount(2);
    // Fading is latched too: once begun it runs to its end, and the hit count is held at 0 so that
    // a fading bullet has no hits left.
    if (o.hitCounter < 1 || OwnerDown(o) || o.sequenceElapsed >= 180)
        o.objectCounters[0] = 1;
    if (o.objectCounters[0] == 1) {
        o.hitCounter = 0;
        if (!o.Fade(10))
            return;
    }
    shared_objects::Move(o);
    o.InBounds(-100.0f, 1380.0f, -200.0f, 1060.0f);
}

}  // namespace

void BellwethObject::UpdateCharge() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            Hover(*this);
            // Hover has just turned the charge into the hit; returning here keeps StepEnd from
            // stepping the new sequence in the update that began it.
            if (sequenceIndex == 2)
                return;
            break;
        case 1:
        case 5:
            // The spark brakes by 0.5 an update but keeps a crawl of 0.2: one thrown at 6 by Hover
            // reaches that floor on its twelfth update.
            P(1) -= 0.5f;
            if (P(1) <= 0.2f)
                P(1) = 0.2f;
            Fly();
            if (Fade(10))
                shared_objects::Move(*this);
            break;
        case 2:
            Flash(60);
            break;
        case 3:
            AddScale(*this, 0.3f);
            Fade(20);
            break;
        case 4:
            HomingBullet(*this);
            break;
        case 6:
            AddScale(*this, 0.5f);
            FadeStrict(8);
            break;
        default:
            break;
    }
    // The cases above may have ended the object, and an ended one must not be stepped further.
    if (!Ended(*this))
        StepEnd();
}

// ---- 901 ----

void BellwethObject::StartColumnAndStone() {
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (s == 1) {
        // Here the value is the part of the column still closed; the update drives it from 1 to 0.
        objectValues[0] = 1.0f;
    } else if (s == 2 || s == 3) {
        scaleX = 2.0f;
    } else if (s == 4) {
        objectValues[0] = 0.6f;
    } else if (s == 6) {
        SetScale(*this, 1.0f + DiceF(15) * 0.1f);
        objectCounters[0] = static_cast<int16_t>(RandomInt(20) + 10);
        rotationZ = DiceF(360);
        objectValues[1] = DiceF(8) - 4.0f;
    } else if (s == 7) {
        SetScale(*this, 1.0f + DiceF(25) * 0.1f);
        objectCounters[0] = static_cast<int16_t>(RandomInt(20) + 10);
        rotationZ = DiceF(360);
    } else if (s >= 10 && s <= 13) {
        hitCounter = 1;
        // A stone takes P(1) directly as its vertical speed, not as a speed along an angle. As y
        // grows upward, it must be negative for the stone to fall.
        vy = P(1);
    }
}

namespace {

// The stone falls straight, trailing debris, and breaks where it lands.
void FallingStone(BellwethObject& o) {
    const float angle = DiceF(360);
    const float speed = DiceF(50) * 0.01f + 5.0f;
    o.EmitHere(kColumnAndStone, angle, speed, 6.0f);
    // Landing is tested before the step, so an update either moves the stone or breaks it.
    if (!o.HasLanded()) {
        o.y += o.vy;
        return;
    }
    if (o.fighter != nullptr)
        o.fighter->PlayCharacterSE(54);
    for (int i = 0; i < 8; ++i) {
        // Negative angles point upward, so the debris fans out over the upper half, starting 10
        // degrees off the horizontal.
        const float up = -10.0f - DiceF(160);
        const float fast = DiceF(200) * 0.01f + 20.0f;
        o.EmitHere(kColumnAndStone, up, fast, 7.0f);
    }
    o.Emit(kColumnAndStone, o.x, o.y, shared_objects::kLayerBehind, 0.0f, 0.0f, 8.0f);
    o.Emit(kColumnAndStone, o.x, o.y, shared_objects::kLayerBehind, 0.0f, 0.0f, 9.0f);
    End(o);
}

// The column (2) and its glow (3) scroll while she stays in 720; the column holds the opponent
// within it to a tenth of its horizontal speed.
void StoryColumn(BellwethObject& o, bool column) {
    o.objectValues[0] += column ? 2.0f : 8.0f;
    // The narrower the column, the faster it scrolls: at scaleX 1.5 this adds 5 to the column's 2
    // and 15 to the glow's 8.
    o.objectValues[0] += (2.0f - o.scaleX) * (column ? 10.0f : 30.0f);
    o.SetSpriteTextureOffset(o.objectValues[0], 0.0f);
    // Leaving 720, or having no owner, is latched, so a closing column does not reopen if she
    // enters 720 again.
    if (o.fighter == nullptr || o.fighter->action != 720)
        o.objectCounters[0] = 1;
    if (o.objectCounters[0] == 1) {
        if (o.Fade(5))
            o.scaleX *= 0.98f;
        // Returning here releases the opponent as soon as the column starts to close, not when it
        // is gone.
        return;
    }
    // The reach follows the width, 200 to either side at scaleX 2, and height is not considered.
    if (column && o.target != nullptr && AbsF(o.target->x - o.x) <= o.scaleX * 100.0f)
        o.target->speedFactorX = 0.1f;
}

}  // namespace

void BellwethObject::UpdateColumnAndStone() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    switch (s) {
        case 0:
            MultiplyScale(*this, 0.9f);
            // The exact comparison spawns the opening column once, in the same update in which the
            // light starts to fade.
            if (sequenceElapsed == 15)
                EmitHere(kColumnAndStone, 0.0f, 0.0f, 1.0f);
            if (sequenceElapsed >= 15)
                Fade(10);
            break;
        case 1:
            CheckGuardedCount(0);
            if (sequenceElapsed >= 4)
                hitCounter = 0;
            // Comparing a float with zero is exact here because the value is set to a literal 0
            // below when the opening is done.
            if (objectValues[0] == 0.0f) {
                Fade(10);
                break;
            }
            // The width grows 0, 0.5, 0.875 and so on toward 2. On the seventeenth update it is
            // about 1.98 and the value drops below 0.01, so the column and glow, which start at
            // scaleX 2, take over without a visible jump.
            scaleX = 2.0f * (1.0f - objectValues[0]);
            objectValues[0] *= 0.75f;
            if (objectValues[0] <= 0.01f) {
                objectValues[0] = 0.0f;
                EmitHere(kColumnAndStone, 0.0f, 0.0f, 2.0f);
                EmitHere(kColumnAndStone, 0.0f, 0.0f, 3.0f);
            }
            break;
        case 2:
        case 3:
            StoryColumn(*this, s == 2);
            break;
        case 4:
        case 8:
            AddScale(*this, objectValues[0]);
            // The growth shrinks geometrically, so glow 4, starting at 0.6, gains less than 0.6 /
            // 0.15 = 4 in scale altogether.
            objectValues[0] *= 0.85f;
            if (s == 4 || sequenceElapsed > 5)
                FadeStrict(5);
            break;
        case 6:
            P(1) *= 0.95f;
            Fly();
            rotationZ += objectValues[1];
            // The spin dies out the same way: a start of 3 degrees an update turns the debris by
            // less than 60 degrees in total.
            objectValues[1] *= 0.95f;
            AddScale(*this, 0.005f);
            if (Fade(5))
                shared_objects::Move(*this);
            break;
        case 7:
            P(1) *= 0.95f;
            Fly();
            if (sequenceElapsed >= objectCounters[0]) {
                MultiplyScale(*this, 0.98f);
                if (!Fade(5))
                    return;
            }
            shared_objects::Move(*this);
            break;
        case 9:
            MultiplyScale(*this, 0.98f);
            if (sequenceElapsed > 5)
                FadeStrict(5);
            break;
        default:
            if (s >= 10 && s <= 13)
                FallingStone(*this);
            break;
    }
    if (!Ended(*this))
        StepEnd();
}

// ---- 902 ----

void BellwethObject::StartStoryBullet() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        hitCounter = 1;
        rotationZ = P(0);
        EmitHere(kBullet, 0.0f, 0.0f, 2.0f);
        EmitHere(kBullet, 0.0f, 0.0f, 3.0f);
        constexpr int16_t kLifetimes[] = {240, 300, 480, 480};
        // The table has four entries, so StoryDifficulty must lie in 0..3; the two hardest share
        // 480 frames.
        objectCounters[0] = kLifetimes[StoryDifficulty()];
    } else if (sequenceIndex == 1) {
        SetScale(*this, 1.0f + DiceF(15) * 0.1f);
        objectCounters[0] = static_cast<int16_t>(RandomInt(20) + 10);
        rotationZ = DiceF(360);
    }
}

void BellwethObject::UpdateStoryBullet() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            CheckGuardedCount(0);
            CheckClashCount(1);
            if (hitCounter < 1 || OwnerDown(*this) || sequenceElapsed >= objectCounters[0]) {
                for (int i = 0; i < 4; ++i) {
                    // Each piece gets its own quarter of the circle, the third for example
                    // starting from 180 degrees, so the burst spreads to all sides despite the
                    // dice.
                    const float angle = DiceF(40) + 90.0f * static_cast<float>(i);
                    const float speed = 15.0f + DiceF(150) * 0.01f;
                    EmitHere(kBullet, angle, speed, 1.0f);
                }
                End(*this);
                return;
            }
            Fly();
            shared_objects::Move(*this);
            break;
        case 1:
            P(1) *= 0.9f;
            Fly();
            if (sequenceElapsed >= objectCounters[0]) {
                MultiplyScale(*this, 0.98f);
                if (!Fade(5))
                    return;
            }
            shared_objects::Move(*this);
            break;
        case 2:
            AddScale(*this, 0.15f);
            Fade(10);
            break;
        case 3:
            MultiplyScale(*this, 0.95f);
            Fade(5);
            break;
        default:
            break;
    }
    if (!Ended(*this))
        StepEnd();
}

// ---- 999 ----

void BellwethObject::StartCarrier() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 2) {
        // The falling carrier reads its two parameters as horizontal and vertical speed, unlike
        // the bullets, which read them as angle and speed.
        vx = P(0);
        vy = P(1);
    }
}

void BellwethObject::UpdateCarrier() {
    const int16_t s = sequenceIndex;
    if (s <= 1) {
        // The carrier leads and she follows in x alone; this comes before Move, so she takes the
        // position it had at the start of the update.
        if (fighter != nullptr)
            fighter->x = x;
        if (x > 1480.0f || x < -200.0f) {
            End(*this);
            return;
        }
        if (s == 1)
            vy -= ay;
    } else if (s == 2) {
        vy -= 0.35f;
        // The test looks one step ahead, so the carrier is set on the floor instead of sinking
        // through it: 3 above the floor with vy -4, it lands now.
        if (GetFloorHeight() >= y + vy) {
            if (fighter != nullptr)
                fighter->scenarioObjectLanded = 1;
            y = GetFloorHeight();
            // Sequences 3 and 4 still run Move below, so any speed left here would make the landed
            // carrier drift.
            vx = 0.0f;
            vy = 0.0f;
            ay = 0.0f;
            SetSequence(3);
            return;
        }
    } else if (s == 4) {
        // The wait has no timeout of its own: without an owner, or until the signal is 1, this
        // branch does not advance it.
        if (fighter != nullptr && fighter->storySignal == 1) {
            NextSequence();
            direction = 1;
            return;
        }
    } else if (s == 6) {
        vy -= ay;
    }
    shared_objects::Move(*this);
    StepEnd();
    // StepEnd may have changed the sequence, so this reads sequenceIndex rather than the older s.
    // The launch speed is set after Move and first acts in the next update.
    if (!Ended(*this) && shared_objects::SequenceJustBegun(*this) && (sequenceIndex == 1 || sequenceIndex == 6)) {
        vx = 15.0f;
        vy = 15.0f;
        ay = 0.2f;
    }
}
