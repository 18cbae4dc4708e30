// The objects of Ferrow's spell cards 609..611: the power-up burst 859 (0 the burst, 1 rings, 2 a
// flash, 3 sparkles, 4 the rising glow and 5 the stretching glow her frame part shows while the
// power-up runs, 6 the blast's shock wave, 7 and 8 rings, 10 sparks), the clone-granting aura 860
// (0 the aura, 1 streaks, 2 its shock ring, 3 wisps) and the invisibility ward 861 (0 opening, 1
// held while her card's invisibility runs, 2 fading, 3 its pulses).
#include <algorithm>

#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ferrow/ferrow_ids.h"
#include "fighters/ferrow/ferrow_object.h"

using namespace ferrow_ids;
using shared_objects::AddScale;
using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

namespace {

// The draws of a ring: its turn, its scale, its tilts, and whether it faces away.
void StartTiltedRing(FerrowObject& o) {
    o.rotationZ = DiceF(360);
    // Scales fall between 1.0 and about 1.5, and both tilts between -30 and about 30, so rings
    // made on the same frame do not overlap exactly.
    SetScale(o, 1.0f + DiceF(50) * 0.01f);
    o.rotationY = DiceF(60) - 30.0f;
    o.rotationX = DiceF(60) - 30.0f;
    // A draw of 50 or more turns the ring around, which makes about half of them face away.
    if (Dice(100) >= 50)
        o.rotationY += 180.0f;
}

// The blast's shock wave: three rings and four fans of eight sparks.
void StartShockWave(FerrowObject& o) {
    o.hitCounter = 1;
    // The wave spawns only sequences 7 and 10 and not its own 6, so starting one does not set off
    // another.
    for (int i = 0; i < 3; ++i)
        o.SpawnHere(kPowerBurst, 0.0f, 0.0f, 7.0f);
    for (int i = 0; i < 4; ++i) {
        // The fans sit 60 degrees apart, each with its own shift: the first is centred between
        // about -20 and 20, the second between -80 and -40, and the last between -200 and -160.
        const float fan = DiceF(40) - 60.0f * static_cast<float>(i) - 20.0f;
        for (int j = 0; j < 8; ++j) {
            const float angle = fan + DiceF(30) - 15.0f;
            // Sparks within a fan get faster with j, from about 12 for the first to about 61 for
            // the last, which draws the fan out into a streak.
            const float speed = DiceF(6) + 7.0f * static_cast<float>(j) + 12.0f;
            o.SpawnHere(kPowerBurst, angle, speed, 10.0f);
        }
    }
}

}  // namespace

// ---- 859: the power-up burst ----

void FerrowObject::StartPowerBurst() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            rotationZ = DiceF(360);
            return;
        case 1:
        case 7:
            StartTiltedRing(*this);
            return;
        case 3:
            SetScale(*this, 1.0f + DiceF(100) * 0.01f);
            rotationZ = DiceF(360);
            return;
        case 4:
            // The glow is brighter the higher her power level: level 2 gives an alpha of 120.
            shared_objects::SetAlpha(*this, Owner().powerLevel * 60);
            return;
        case 5:
            scaleX = 0.05f;
            return;
        case 6:
            StartShockWave(*this);
            return;
        case 10:
            SetScale(*this, 1.0f + DiceF(10) * 0.1f);
            rotationZ = DiceF(360);
            // objectValues[0] is this spark's spin per update, between 10 and 20. In sequence 4
            // the same slot holds a height.
            objectValues[0] = 20.0f - DiceF(10);
            return;
        default:
            return;
    }
}

void FerrowObject::UpdatePowerBurst() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0: {
            const int32_t e = sequenceElapsed;
            if (e == 0)
                SpawnHere(kPowerBurst, 0.0f, 0.0f, 2.0f);
            // Three rings in all, ten frames apart, with the flash only beside the first.
            if (e == 0 || e == 10 || e == 20)
                SpawnHere(kPowerBurst, 0.0f, 0.0f, 1.0f);
            // Sparkles start at frame 15 and come every fifth frame, up to 100 to either side of
            // her x and 50 to about 250 above her y. They are placed from the owner and not from
            // the burst.
            if (e >= 15 && e % 5 == 0) {
                const float dy = DiceF(200);
                const float dx = DiceF(200);
                shared_objects::Spawn(*this, kPowerBurst, Owner().x - 100.0f + dx, Owner().y + 50.0f + dy, direction, 1,
                                      0.0f, 0.0f, 3.0f);
            }
            // The burst outlives its own picture: by frame 15, when sparkles begin, its scale is
            // down to about a fifth. It is kept until frame 50 as the source of the rings and
            // sparkles.
            MultiplyScale(*this, 0.9f);
            shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 30);
            if (e > 49) {
                End(*this);
                return;
            }
            break;
        }
        case 1:
            rotationZ += 5.0f;
            AddScale(*this, 0.05f);
            Fade(10, false, false, false);
            break;
        case 2:
            AddScale(*this, 0.2f);
            Fade(15, false, false, false);
            break;
        case 3:
            MultiplyScale(*this, 0.9f);
            Fade(30, false, false, false);
            break;
        case 4:
            // The height is used before it is raised, so the glow climbs 8 per update above her
            // while it still follows her movement.
            FollowOwner(0, static_cast<int32_t>(objectValues[0]));
            objectValues[0] += 8.0f;
            Fade(6, false, false, false);
            break;
        case 5:
            scaleY += 0.05f;
            scaleX *= 0.995f;
            Fade(6, false, false, false);
            break;
        case 6:
            // The shock wave can strike only at its very start. From frame 2 its hits are taken
            // away while the picture goes on.
            if (sequenceElapsed >= 2)
                hitCounter = 0;
            MultiplyScale(*this, 0.98f);
            Fade(6, true, false, true);
            break;
        case 7:
        case 8:
            AddScale(*this, 0.2f);
            Fade(6, true, false, true);
            break;
        case 10:
            // Speed drops 5 percent and spin 1 percent per update. Aim has to follow the change of
            // P(1) for Move to use it.
            P(1) *= 0.95f;
            rotationZ += objectValues[0];
            objectValues[0] *= 0.99f;
            AddScale(*this, 0.01f);
            Aim();
            // A spark moves only while Fade reports that it is still visible.
            if (Fade(6, true, false, true))
                shared_objects::Move(*this);
            break;
        default:
            break;
    }
    if (!Ended(*this))
        Step();
}

// ---- 860: the clone-granting aura ----

void FerrowObject::StartCloneAura() {
    rotationZ = DiceF(360);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 7;
            // For the shock ring the 0.4 is no speed: sequence 2 reads P(1) as its growth per
            // update.
            SpawnHere(kCloneAura, 0.0f, 0.4f, 2.0f);
            return;
        case 1:
            AttachTrailFrame(991, 1, 5.0f, 120, 1, 2);
            // This counter is the trail's alpha, and it also serves as the streak's lifetime in
            // UpdateCloneAura.
            objectCounters[0] = 255;
            return;
        case 3:
            scaleX = 0.5f + DiceF(100) * 0.01f;
            scaleY = 0.5f + DiceF(50) * 0.01f;
            return;
        default:
            return;
    }
}

void FerrowObject::UpdateCloneAura() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            if (sequenceElapsed % 2 == 0)
                rotationZ = DiceF(360);
            // Its first hit gives her the clones.
            if ((hitResult == 1 || hitResult == 7) && objectCounters[1] == 0) {
                // The aura rearms and can hit up to seven times. This mark makes the grant happen
                // once, so later hits do not refill the 360 frames.
                objectCounters[1] = 1;
                Owner().cardCloneFrames = 360;
            }
            // The check stands after the grant, so a hit that lands on the last update of the
            // skill still counts.
            if (Owner().action != 610 || Owner().sequenceIndex > 1) {
                End(*this);
                return;
            }
            FollowOwner(0, 120);
            // Streaks leave on even frames from 0 to 20, eleven in all, at random angles.
            if (sequenceElapsed % 2 == 0 && sequenceElapsed < 21)
                SpawnHere(kCloneAura, DiceF(360), 50.0f, 1.0f);
            ShedWisp();
            RearmAfter(3);
            break;
        case 1: {
            if (sequenceElapsed % 2 == 0)
                rotationZ = DiceF(360);
            SetScale(*this, 0.75f + DiceF(50) * 0.01f);
            // The heading wanders by up to about 40 degrees per update and the speed is drawn
            // anew, from 40 to about 240. The 50 given at creation is therefore replaced before
            // the first move, and the path becomes a jagged line.
            P(0) += DiceF(80) - 40.0f;
            P(1) = 40.0f + DiceF(200);
            Aim();
            // At 7 per update the alpha of 255 lasts 36 updates and leaves 3, and the next update
            // ends the streak. Testing before subtracting keeps the value from going below zero
            // and wrapping to bright in the cast.
            if (objectCounters[0] < 7) {
                End(*this);
                return;
            }
            objectCounters[0] = static_cast<int16_t>(objectCounters[0] - 7);
            SetTrailAlpha(static_cast<uint8_t>(objectCounters[0]));
            shared_objects::Move(*this);
            break;
        }
        case 2:
            AddScale(*this, P(1));
            // The ring grows by 0.4, then 0.35, 0.3 and so on down to 0.02, so it bursts outward
            // and then nearly stands still while it fades.
            P(1) = std::max(0.02f, P(1) - 0.05f);
            Fade(6, false, false, false);
            break;
        case 3:
            // A wisp stays on its aura while there is one. Without a parent it finishes its fade
            // at its own position.
            if (parent != nullptr) {
                x = parent->x;
                y = parent->y;
            }
            rotationZ += 4.0f;
            // Widening by a fixed step while losing 5 percent of its height flattens the wisp into
            // a thin line.
            scaleX += 0.1f;
            scaleY *= 0.95f;
            Fade(10, false, true, true);
            break;
        default:
            break;
    }
    if (!Ended(*this))
        Step();
}

// ---- 861: the invisibility ward ----

void FerrowObject::StartWard() {
    shared_objects::EnterChosenSequence(*this);
    // The ward passes its own P(0) to its pulses, and a pulse starts from one less than that
    // value.
    if (sequenceIndex == 3)
        StartPulse(P(0) - 1.0f);
}

void FerrowObject::UpdateWard() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    if (Owner().life < 1) {
        SetSequence(2);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            // A true result leaves the update before Step, so the animation is not advanced on
            // that frame.
            if (UpdateTrapAppear())
                return;
            break;
        case 1:
            if (sequenceElapsed % 15 == 0)
                SpawnHere(kWard, P(0), 0.0f, 3.0f);
            shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 10);
            // The ward has no timer of its own. It lasts exactly as long as her card's
            // invisibility count stays at 1 or more, then moves on to fading sequence 2.
            if (Owner().cardInvisibleFrames < 1) {
                NextSequence();
                return;
            }
            break;
        case 2:
            Fade(10, false, false, false);
            break;
        case 3:
            UpdatePulse();
            break;
        default:
            break;
    }
    if (!Ended(*this))
        Step();
}
