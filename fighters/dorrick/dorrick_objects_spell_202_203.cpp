// The objects of spell cards 202 and 203. 852: the orbs that circle Dorrick while he holds the
// flight of 602 (0 on him, 1 three at distance 150, 2 four at distance P1 turning the other way)
// and shrink away once he leaves it, and the sparkles thrown off (3); the orbs never hit. 853: the
// core that gathers above him during 603 (0), drawing particles inward (6) and throwing sparks
// (5), and that becomes the blast (1) when he reaches the card's active sequence: it swells, hits
// every third frame while he holds that sequence and throws debris (2, 7) and rings (3), with its
// rotating beams (4). W0 is 1 once an object is leaving, W1 the blast's re-arm count; F0..F2 the
// growth and spin rates.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/dorrick/dorrick_ids.h"
#include "fighters/dorrick/dorrick_object.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

// The first three values index the spin table in CirclingOrbStep, so they must stay 0, 1 and 2 in
// this order.
enum CirclingOrbSequence : int16_t { kCentre = 0, kNear = 1, kFar = 2, kSparkle = 3 };
// The blast must directly follow the gathering, because GatherStep turns the core into it with
// NextSequence.
enum CoreSequence : int16_t {
    kGathering = 0,
    kCoreBlast = 1,
    kCoreDebris = 2,
    kBlastRing = 3,
    kCoreBeam = 4,
    kCoreSpark = 5,
    kInward = 6,
    kFastDebris = 7,
};

// Alpha, green and blue set to `value`.
void SetAlphaGreenBlue(DorrickObject& o, int32_t value) {
    SetAlpha(o, value);
    // Lowering by the difference lands on the value from either side: a channel at 255 with value
    // 196 drops by 59, and one at 100 with value 255 is lowered by -155, which raises it.
    o.LowerChannel(DorrickObject::kGreen, o.Channel(DorrickObject::kGreen) - value);
    o.LowerChannel(DorrickObject::kBlue, o.Channel(DorrickObject::kBlue) - value);
}

bool Fade(DorrickObject& o, int32_t n) {
    return o.FadeTinted(n, DorrickObject::kGreen, DorrickObject::kBlue);
}

// ---- 852 ----

bool CirclingOrbStep(DorrickObject& o) {
    if (o.sequenceIndex == kSparkle) {
        o.rotationZ -= o.objectValues[0];
        o.objectValues[0] *= 0.98f;
        AddScale(o, 0.005f);
        return o.FadeOutBy(15);
    }
    constexpr float kSpin[] = {-15.0f, 15.0f, -20.0f};
    // Keeps the index inside the three entries of the table if the object is in some other
    // sequence.
    if (o.sequenceIndex >= kCentre && o.sequenceIndex <= kFar)
        o.rotationZ += kSpin[o.sequenceIndex];
    if (o.objectCounters[0] == 0) {
        o.scaleX = std::min(o.scaleX + 0.1f, 1.0f);
        o.scaleY = o.scaleX;
        const Dorrick* d = o.fighter;
        // Only sequence 1 of 602 holds the orbs. W0 is never set back to 0, so once released an
        // orb does not return to its circle.
        if (d != nullptr && d->action == 602 && d->sequenceIndex == 1) {
            const float dir = static_cast<float>(o.direction);
            const auto elapsed = static_cast<float>(o.sequenceElapsed);
            float t = 0.0f, radius = 0.0f;
            if (o.sequenceIndex == kNear) {
                // Six degrees per update make a full circle in 60 updates. With P0 at 120 and
                // elapsed at 20 the angle is 0, which puts the orb 150 straight ahead of Dorrick.
                // The far orbs turn the other way at nine degrees, a circle in 40 updates, and the
                // centre orb keeps radius 0.
                t = 6.0f * elapsed - o.P(0);
                radius = 150.0f;
            } else if (o.sequenceIndex == kFar) {
                t = -o.P(0) - 9.0f * elapsed;
                radius = o.P(1);
            }
            o.x = d->x + dir * radius * CosDeg(t);
            o.y = d->y + 100.0f + radius * SinDeg(t);
        } else {
            // The block below then starts the shrinking in this same update. The position is no
            // longer written, so the orb shrinks where it last stood.
            o.objectCounters[0] = 1;
        }
    }
    if (o.objectCounters[0] == 1) {
        AddScale(o, -0.1f);
        if (o.scaleX <= 0.0f) {
            o.Die();
            return false;
        }
    }
    return true;
}

// ---- 853 ----

void GatherStep(DorrickObject& o) {
    const Dorrick* d = o.fighter;
    const float dir = static_cast<float>(o.direction);
    // Only x follows Dorrick. The height rises by 0.5 per update on its own, 30 after 60 updates,
    // and the blast later keeps the height reached here.
    if (d != nullptr)
        o.x = d->x + 20.0f * static_cast<float>(d->direction);
    if (o.sequenceElapsed % 5 == 0)
        o.Make(kCore, o.x, o.y, o.direction, 1, {DiceF(360), 12.0f, kCoreSpark});
    if (o.sequenceElapsed % 3 == 0) {
        const float r = DiceF(360);
        const float reach = 60.0f + DiceF(200);
        // Starts the particle at the point that InwardStep works out from the same angle and
        // distance, so it does not jump on its first update. The closing true is passed for just
        // the particles and the beams, the two kinds that read o.parent.
        o.Make(kCore, o.x + dir * reach * CosDeg(-r), o.y + reach * SinDeg(-r), o.direction, 1, {r, reach, kInward},
               true);
    }
    o.y += 0.5f;
    if (d == nullptr || (d->action != 603 && d->action != 613)) {
        o.Die();
        return;
    }
    if (d->sequenceIndex != 1)
        return;
    o.OwnerSound(54);
    // The same object becomes the blast, so particles and beams that hold it as parent stay
    // attached. Clearing hitResult lets the first hit land.
    o.NextSequence();
    o.hitCounter = 99;
    o.hitResult = 0;
    // P1 is no speed here: StartSpell202Object reads it as the kind of beam. These three are kind
    // 0, spread 120 degrees apart with a random shift; the four below are kind 1, at 90 degrees.
    for (int k = 0; k < 3; ++k)
        o.Make(kCore, o.x, o.y, o.direction, 1, {120.0f * static_cast<float>(k) + DiceF(40), 0.0f, kCoreBeam}, true);
    for (int k = 0; k < 4; ++k)
        o.Make(kCore, o.x, o.y, o.direction, 1, {160.0f + 90.0f * static_cast<float>(k) + DiceF(45), 1.0f, kCoreBeam},
               true);
}

bool BlastStep(DorrickObject& o) {
    if (o.objectCounters[0] == 0) {
        // F0 falls from 1 by 5 percent per update, so the scale runs 1, 2.25, 3.44 and closes in
        // on 26. The hit box is rebuilt from it each time, with half sizes of 70, 157 and 240 for
        // those three.
        const float s = 1.0f + 25.0f * (1.0f - o.objectValues[0]);
        SetScale(o, s);
        o.objectValues[0] *= 0.95f;
        const auto half = static_cast<int32_t>(70.0f * o.scaleX);
        o.SetExtraHitBox(-half, -half, half, half, 0, 0, 0);
        o.CheckGuardedCount(0);
        if (o.sequenceElapsed % 2 == 0) {
            const float a = DiceF(360);
            const float speed = 20.0f + DiceF(40);
            o.Make(kCore, o.x, o.y, o.direction, 1, {a, speed, kCoreDebris});
            const float b = DiceF(360);
            const float fast = 10.0f + DiceF(15);
            o.Make(kCore, o.x, o.y, o.direction, 1, {b, fast, kFastDebris});
        }
        if (o.sequenceElapsed % 15 == 0)
            o.Make(kCore, o.x, o.y, o.direction, 1, {0.0f, 0.0f, kBlastRing});
        // A hit every third frame.
        if (o.hitResult != 0 && ++o.objectCounters[1] >= 3) {
            o.objectCounters[1] = 0;
            o.hitResult = 0;
        }
        // Makes the blast pulse: alpha sinks by 8 per update until it is under 196, is put back to
        // 196, and from then on alternates between 188 and 196.
        if (Alpha(o) < 196) {
            SetAlphaGreenBlue(o, 196);
        } else {
            SetAlpha(o, Alpha(o) - 8);
            o.LowerChannel(DorrickObject::kGreen, 8);
            o.LowerChannel(DorrickObject::kBlue, 8);
        }
        const Dorrick* d = o.fighter;
        if (d != nullptr && d->action == 603 && d->sequenceIndex == 1)
            o.x = d->x + 20.0f * static_cast<float>(d->direction);
        else
            o.objectCounters[0] = 1;
    }
    // Runs in the same update in which Dorrick lets go, so the blast stops hitting at once. The
    // beams read this flag through their parent and fade along with it.
    if (o.objectCounters[0] == 1) {
        o.hitCounter = 0;
        return Fade(o, 10);
    }
    return true;
}

bool CoreBeamStep(DorrickObject& o) {
    o.rotationZ += o.objectValues[2];
    if (o.objectCounters[0] == 0) {
        // F1 starts at 1, so the beam opens from nothing toward its full height F0: with F0 at 0.5
        // it goes 0, 0.05, 0.095 and so on.
        o.scaleY = (1.0f - o.objectValues[1]) * o.objectValues[0];
        o.objectValues[1] *= 0.9f;
        if (o.parent != nullptr) {
            o.x = o.parent->x;
            o.y = o.parent->y;
            // The parent's first counter is the leaving flag of the blast; the beam copies it into
            // its own. A beam without a parent lets go as well.
            if (o.parent->objectCounters[0] == 1)
                o.objectCounters[0] = 1;
        } else {
            o.objectCounters[0] = 1;
        }
        if (o.objectCounters[0] == 0)
            return true;
    }
    // Let go in this frame (its blast fading or gone), the beam slows and fades in this same
    // frame, as the blast does.
    o.objectValues[2] *= 0.98f;
    o.scaleY *= 0.85f;
    return Fade(o, 10);
}

bool InwardStep(DorrickObject& o) {
    if (o.parent == nullptr) {
        o.Die();
        return false;
    }
    const float dir = static_cast<float>(o.direction);
    // P1 is the distance left to the core and loses 5 percent per update, from 100 to 95 to 90.25.
    // Measuring from the parent makes the particle follow a moving core.
    o.x = o.parent->x + dir * o.P(1) * CosDeg(-o.P(0));
    o.y = o.parent->y + o.P(1) * SinDeg(-o.P(0));
    o.P(1) *= 0.95f;
    if (o.objectCounters[0] == 0) {
        // Above 235 a step of 20 would pass 255, so the values are then set to 255 directly. The
        // -20 given to LowerChannel raises the channels.
        if (Alpha(o) <= 235) {
            SetAlpha(o, Alpha(o) + 20);
            o.LowerChannel(DorrickObject::kGreen, -20);
            o.LowerChannel(DorrickObject::kBlue, -20);
        } else {
            SetAlphaGreenBlue(o, 255);
        }
        if (o.sequenceElapsed >= 30)
            o.objectCounters[0] = 1;
        if (o.objectCounters[0] == 0)
            return true;
    }
    // From elapsed 30 the particle fades, from that same frame on.
    return Fade(o, 5);
}

// Speeds from (P0, P1), the slowing factor (1 none), fading from elapsed 15, and the move.
bool Flying(DorrickObject& o, float slowing) {
    o.SetVelocityByAngle(o.P(0), o.P(1));
    o.P(1) *= slowing;
    if (o.sequenceElapsed >= 15 && !Fade(o, 10))
        return false;
    shared_objects::Move(o);
    return true;
}

bool CoreStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kGathering:
            GatherStep(o);
            // GatherStep returns nothing and can end the core, so its survival is read from alive.
            return o.alive != 0;
        case kCoreBlast:
            return BlastStep(o);
        case kCoreDebris:
            o.SetVelocityByAngle(o.P(0), o.P(1));
            // Stretching one axis while thinning the other draws the debris out into a streak. Its
            // speed is not slowed, unlike that of the fast debris.
            o.scaleX += 0.1f;
            o.scaleY *= 0.99f;
            if (o.sequenceElapsed >= 15 && !Fade(o, 10))
                return false;
            shared_objects::Move(o);
            return true;
        case kBlastRing:
            AddScale(o, 1.0f);
            return Fade(o, 10);
        case kCoreBeam:
            return CoreBeamStep(o);
        case kCoreSpark:
            return Flying(o, 1.0f);
        case kInward:
            return InwardStep(o);
        case kFastDebris:
            return Flying(o, 0.9f);
        default:
            return true;
    }
}

}  // namespace

void DorrickObject::StartSpell202Object() {
    if (action == kCirclingOrb) {
        SetScale(*this, 0.0f);
        shared_objects::EnterChosenSequence(*this);
        if (sequenceIndex == kSparkle) {
            // Replaces the scale of 0 set above. Sparkles do not pass through the growth that the
            // orbs get in CirclingOrbStep and would otherwise start invisible.
            SetScale(*this, 0.75f + DiceF(75) * 0.01f);
            rotationZ = DiceF(360);
            objectValues[0] = 10.0f + DiceF(10);
        }
        return;
    }
    rotationZ = P(0);
    // Every part of the blast runs on while Dorrick freezes the opponent.
    freezeExempt = 1;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case kGathering:
            // Not used while gathering. It is prepared for BlastStep, since the blast is entered
            // through NextSequence and never gets a start of its own.
            objectValues[0] = 1.0f;
            break;
        case kCoreBeam:
            scaleY = 0.0f;
            // Picks the kind of beam from the exact 0.0 or 1.0 that GatherStep passes. Kind 0 is
            // taller and turns by 2 degrees per update, kind 1 is thinner and turns by 4 the other
            // way.
            if (P(1) == 0.0f) {
                objectValues[2] = 2.0f;
                objectValues[0] = 0.5f + DiceF(5) * 0.1f;
                objectValues[1] = 1.0f;
            } else if (P(1) == 1.0f) {
                objectValues[2] = -4.0f;
                objectValues[0] = 0.2f + DiceF(2) * 0.1f;
                objectValues[1] = 1.0f;
            }
            break;
        case kInward:
            SetScale(*this, 0.5f + DiceF(10) * 0.1f);
            break;
        case kFastDebris:
            SetScale(*this, 0.75f + DiceF(125) * 0.01f);
            break;
        default:
            break;
    }
}

void DorrickObject::UpdateSpell202Object() {
    // Only the circling orbs go through the Overrun test; the core and its parts are stepped
    // without it.
    if (action == kCirclingOrb) {
        if (Overrun() || !CirclingOrbStep(*this))
            return;
        StepDieAtEnd();
        return;
    }
    if (CoreStep(*this))
        StepDieAtEnd();
}
