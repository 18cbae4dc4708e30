// The objects of Quessa's orbit card 615 and her giant laser 619: the four satellites that circle
// her and fire as her orbit mode names them, their shots, flashes and finale beams, the orbit orb
// of the second form that the satellites circle as it flies out and back (865); and the giant
// laser's charge point, converging sparks and charge orb that turns into the laser (869). Each
// handler runs its sequence's rules in their order, then its tail. Random draws in the order
// written.
#include <algorithm>
#include <cmath>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/quessa/quessa_ids.h"
#include "fighters/quessa/quessa_object.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

constexpr int16_t kLaserCard = 619;

// A missing owner or target counts as not down, so an object without either keeps running until
// its own rules end it.
bool OwnerOrTargetDown(const QuessaObject& o) {
    return (o.ownerFighter != nullptr && o.ownerFighter->life < 1) || (o.target != nullptr && o.target->life < 1);
}

// ---- 865: the satellites ----

// The satellite's radius and place on the orbit: around her chest toward 120, or in the second
// form around the orbit orb growing to 180.
void CircleTheOrbit(QuessaObject& o, const Quessa& q) {
    // The radius is a reference into the object's P(1), so what is written here carries over to
    // the next frame.
    float& radius = o.P(1);
    float centreX = q.x;
    float centreY = q.y + 100.0f;
    if (q.orbitMode == Quessa::kOrbitSecondForm) {
        // Growing from 120 to 180 at 0.25 a frame takes 240 frames. Once the second form is over,
        // the last branch brings it back at 0.5 a frame, in 120 frames.
        radius = std::min(180.0f, radius + 0.25f);
        centreX = q.spellAnchorX;
        centreY = q.spellAnchorY;
    } else if (radius < 120.0f) {
        radius = std::min(120.0f, radius + 5.0f);
    } else if (radius > 120.0f) {
        radius = std::max(120.0f, radius - 0.5f);
    }
    // P(0) is the satellite's own place on the circle and orbitAngle the turn shared by all of
    // them. With both adding up to 90 the sine is -1, so the satellite stands one radius below the
    // centre.
    const float angle = -o.P(0) - q.orbitAngle;
    o.x = centreX + static_cast<float>(o.direction) * radius * CosDeg(angle);
    o.y = centreY + radius * SinDeg(angle);
}

// Runs in a fixed order: idle reset, ending, the single shot, the finale, the second form, and
// last the step along the orbit. The sparkles are therefore placed around last frame's position.
void UpdateSatellite(QuessaObject& o, Quessa& q) {
    int16_t* c = o.objectCounters;
    // Idle clears the marks that let the finale and the second form's strike start once each, so
    // both can start again the next time their mode comes.
    if (q.orbitMode == Quessa::kOrbitIdle) {
        c[0] = c[1] = c[2] = 0;
        o.hitCounter = 0;
        o.hitResult = 0;
    }
    // The third number given to a new object is the sequence it enters: 6 is a shrinking flash and
    // 7 a growing one, both handled in UpdateSatellites.
    if (OwnerOrTargetDown(o) || q.orbitTimer < 1) {
        o.MakeCopy(kFront, 0.0f, 0.0f, 6.0f);
        o.MakeCopy(kFront, 0.0f, 0.0f, 7.0f);
        o.Die();
        return;
    }
    // Sequences 0 to 5 answer to modes 2 to 7, so satellite 3 fires on mode 5. Overwriting the
    // mode uses up the order, and the satellite does not fire again next frame.
    if (q.orbitMode == o.sequenceIndex + 2) {
        q.orbitMode = Quessa::kOrbitPicksAttack;
        o.PlayOwnerSound(0);
        float a = 0.0f;
        if (o.target != nullptr)
            a = -Atan2Deg(o.target->y - q.y, (o.target->x - q.x) * static_cast<float>(o.direction));
        // The angle is measured from Quessa to the target, not from the satellite. A target 100
        // ahead and 100 above gives -45, which is held to -30; without a target the shot goes
        // straight ahead.
        a = std::clamp(a, -30.0f, 30.0f);
        o.MakeCopy(kFront, a, 15.0f, 8.0f);
        o.MakeCopy(kFront, a, 15.0f, 9.0f);
        o.MakeCopy(kFront, a, 15.0f, 10.0f);
    }
    // c[0] lets each satellite make its beam (19) and glow (21) once per finale. Satellite 0 alone
    // plays the sound, or it would start once per satellite.
    if (q.orbitMode == Quessa::kOrbitSlowSpin && c[0] == 0) {
        c[0] = 1;
        if (o.sequenceIndex == 0)
            o.PlayOwnerSound(4);
        o.MakeChild(kFront, 0.0f, 0.0f, 19.0f);
        o.MakeChild(kFront, 0.0f, 0.0f, 21.0f);
    }
    if (q.orbitMode == Quessa::kOrbitSecondForm) {
        o.MakeCopy(kBehind, 0.0f, 0.0f, 23.0f);
        // About one frame in ten adds a sparkle, up to 25 units away on either axis.
        if (RandomInt(100) >= 90) {
            const float sparkleX = o.x + static_cast<float>(RandomInt(50) - 25);
            const float sparkleY = o.y + static_cast<float>(RandomInt(50) - 25);
            const float params[] = {0.0f, 0.0f, 24.0f};
            o.CreateObject(o.action, sparkleX, sparkleY, o.direction, kFront, params, 3);
        }
        // Circling the orb, a satellite strikes, again 11 frames after each contact.
        if (c[1] == 0) {
            // The mark keeps this first arming from being repeated each frame, which would wipe
            // the contact RearmEvery waits on.
            c[1] = 1;
            o.hitCounter = 1;
            o.hitResult = 0;
        }
        o.RearmEvery(11, 2, true);
    }
    CircleTheOrbit(o, q);
}

void UpdateSatelliteShot(QuessaObject& o) {
    o.CheckGuardedCount(5);
    if (o.Shatter(0, 0, 3))
        return;
    if (o.hitCounter > 0) {
        // The speed grows before Aim so that it already counts in this frame's move. A shot made
        // at speed 15 flies at 21 after 60 frames.
        o.P(1) += 0.1f;
        o.Aim();
        o.Move();
        return;
    }
    // With its hit spent the shot leaves a shrinking and a growing flash and dies; the caller then
    // sees alive at 0 and skips the animation.
    o.MakeCopy(kFront, 0.0f, 0.0f, 9.0f);
    o.MakeCopy(kFront, 0.0f, 0.0f, 10.0f);
    o.Die();
}

// The finale beam on a satellite (19, 20); false when its frame's work ended.
bool UpdateFinaleBeam(QuessaObject& o, const Quessa& q) {
    int16_t* c = o.objectCounters;
    // c[0] is the beam's ending mark. Nothing in this handler clears it, so a beam that has begun
    // to fade cannot strike again.
    if (q.orbitMode == Quessa::kOrbitSecondForm)
        c[0] = 1;
    if (const QuessaObject* parent = o.parent) {
        o.x = parent->x + 50.0f * static_cast<float>(o.direction);
        o.y = parent->y;
        // This is the same angle CircleTheOrbit uses, so the beam leans with its satellite: -4
        // degrees at the top of the circle, 0 level with the centre, 4 at the bottom.
        o.rotationZ = -4.0f * SinDeg(-parent->Param(0) - q.orbitAngle);
    } else {
        c[0] = 1;
        o.hitCounter = 0;
    }
    if (c[0] != 0) {
        o.hitCounter = 0;
        o.scaleY *= 0.9f;
        return o.FadeWithRedGreen(11, 10);
    }
    // Returning false skips the animation for this one frame; the fading starts with the next.
    if (q.orbitModeTimer < 1) {
        c[0] = 1;
        o.hitCounter = 0;
        return false;
    }
    // The beam starts at 0.1 and opens by 0.1 a frame, so it is at full thickness after nine
    // frames.
    o.scaleY = std::min(1.0f, o.scaleY + 0.1f);
    o.CheckGuardedCount(0);
    o.RearmEvery(5, 1, true);
    return true;
}

// Unlike the beam, the glow does not look at the second form: it fades when its satellite is gone
// or the mode's timer has run out.
bool UpdateFinaleGlow(QuessaObject& o, const Quessa& q) {
    int16_t* c = o.objectCounters;
    if (o.parent != nullptr) {
        o.x = o.parent->x;
        o.y = o.parent->y;
    } else {
        c[0] = 1;
    }
    if (c[0] != 0) {
        o.scaleY *= 0.98f;
        return o.FadeWithRedGreen(11, 10);
    }
    // The scale is computed afresh from the elapsed frames, so nothing piles up. At 3 degrees a
    // frame a pulse lasts 120 frames, with its peak of 1.2 at frame 30.
    SetScale(o, 1.0f + 0.2f * SinDeg(3.0f * static_cast<float>(o.sequenceElapsed)));
    SetAlpha(o, std::min(255, Alpha(o) + 10));
    if (q.orbitModeTimer < 1) {
        c[0] = 1;
        o.hitCounter = 0;
        return false;
    }
    return true;
}

// The orbit orb of the second form: out along its aim, slowing to a stop, a wait of 45 frames,
// then back to her chest, where it ends the second form. The satellites circle it.
void UpdateOrbitOrb(QuessaObject& o, Quessa& q) {
    int16_t* c = o.objectCounters;
    q.orbitOrbActive = 1;
    if (OwnerOrTargetDown(o) || q.orbitTimer < 1) {
        q.orbitOrbActive = 0;
        o.Die();
        return;
    }
    float& speed = o.P(1);
    if (c[0] == 0) {
        speed = std::max(0.0f, speed - 0.15f);
        // The wait counter moves only once the speed is 0, because the second test is not
        // evaluated before that. With a starting speed of 9 the orb brakes for 60 frames, then
        // waits.
        if (speed <= 0.0f && ++c[1] >= 45)
            c[0] = 1;
    } else {
        // On the way back the orb is aimed anew each frame, so it follows Quessa when she moves.
        speed += 0.2f;
        const float dx = q.x - o.x;
        const float dy = q.y + 100.0f - o.y;
        o.P(0) = -Atan2Deg(dy, dx * static_cast<float>(o.direction));
        // It has arrived when the rest of the way is no longer than one step: at speed 6 and
        // distance 5 it ends here instead of flying past and turning round.
        if (std::sqrt(dx * dx + dy * dy) <= speed) {
            q.orbitOrbActive = 0;
            // Idle sends the satellites back to circling Quessa herself and clears their once-only
            // marks.
            q.orbitMode = Quessa::kOrbitIdle;
            o.Die();
            return;
        }
    }
    o.Aim();
    o.Move();
    // Stored after the move, since CircleTheOrbit takes this point as its centre in the second
    // form.
    q.spellAnchorX = o.x;
    q.spellAnchorY = o.y;
}

}  // namespace

// An owner is required because the handlers work on her orbit state. An object that died or whose
// rule returned false leaves before Animate.
void QuessaObject::UpdateSatellites() {
    if (Owner() == nullptr) {
        Die();
        return;
    }
    Quessa& q = *Owner();
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            UpdateSatellite(*this, q);
            if (alive == 0)
                return;
            break;
        case 6:
        case 9:
            scaleX *= 0.9f;
            scaleY *= 0.9f;
            if (!FadeWithRedGreen(11, 10))
                return;
            break;
        case 7:
        case 10:
            AddScale(*this, 0.2f);
            if (!FadeWithRedGreen(11, 10))
                return;
            break;
        case 8:
            UpdateSatelliteShot(*this);
            if (alive == 0)
                return;
            break;
        case 19:
        case 20:
            if (!UpdateFinaleBeam(*this, q))
                return;
            break;
        case 21:
            if (!UpdateFinaleGlow(*this, q))
                return;
            break;
        case 22:
            UpdateOrbitOrb(*this, q);
            if (alive == 0)
                return;
            break;
        case 23:
            scaleX *= 0.98f;
            scaleY *= 0.98f;
            if (!FadeWithRedGreen(25))
                return;
            break;
        case 24:
            scaleX *= 0.99f;
            scaleY *= 0.99f;
            if (!FadeWithRedGreen(5))
                return;
            // The sparkle sinks by its own sum instead of Move. Starting at rest it has a vy of -1
            // after 10 frames and has dropped 5.5 units.
            vy -= 0.1f;
            y += vy;
            break;
        default:
            break;
    }
    Animate();
}

// ---- 869: the giant laser ----

namespace {

bool OwnerInLaserCard(const QuessaObject& o) {
    return o.OwnerAction() == kLaserCard;
}
// A laser segment dying away: no hits, thinning and lengthening, fading.
bool LaserEnds(QuessaObject& o) {
    o.hitCounter = 0;
    o.scaleY *= 0.99f;
    o.scaleX += 0.2f;
    return o.Fade(6, 5);
}

// The laser strikes, again 5 frames after each contact; the charge orb's contact only re-arms the
// hit result, its one hit once spent stays spent.
void LaserStrikes(QuessaObject& o, bool renewHit = true) {
    o.CheckGuardedCount(0);
    o.CheckClashCount(0);
    o.RearmEvery(5, 1, renewHit);
}

// c[0] is 0 while the segment strikes and 2 while it dies away. Losing its parent starts the dying
// in the same frame; the owner leaving the card or reaching sequence 5 starts it one frame later.
bool UpdateLaserSegment(QuessaObject& o) {
    int16_t* c = o.objectCounters;
    if (o.parent != nullptr) {
        o.x = o.parent->x;
        o.y = o.parent->y;
    } else {
        c[0] = 2;
    }
    if (c[0] == 0) {
        if (!OwnerInLaserCard(o) || o.OwnerSequence() >= 5) {
            c[0] = 2;
            return false;
        }
        LaserStrikes(o);
        return true;
    }
    return c[0] != 2 || LaserEnds(o);
}

// A spark at the charge (P1 its speed from base and spread tenths).
void ChargeSpark(QuessaObject& o, float base, int spread) {
    if (o.sequenceElapsed % 2 != 0)
        return;
    // The two draws stand in statements of their own because C++ leaves the order in which call
    // arguments are evaluated open, and the random order must stay fixed.
    const float angle = DiceF(360);
    // Base 10 with spread 70 gives speeds from 10 to about 17, base 2 with spread 30 from 2 to
    // about 5.
    const float speed = base + 0.1f * DiceF(spread);
    o.MakeCopy(kFront, angle, speed, 12.0f);
}

bool UpdateChargeEmitter(QuessaObject& o) {
    int16_t* c = o.objectCounters;
    // c[0] is set once the owner reaches sequence 5 or leaves the card. From then on the emitter
    // stays where it is, throws no more sparks and fades.
    if (c[0] != 0)
        return o.Fade(11, 10);
    ChargeSpark(o, 10.0f, 70);
    if (OwnerInLaserCard(o)) {
        o.PlaceAtOwner(100.0f, 105.0f);
        if (o.OwnerSequence() >= 5)
            c[0] = 1;
    } else {
        c[0] = 1;
    }
    return true;
}

bool UpdateConvergingSpark(QuessaObject& o) {
    int16_t* c = o.objectCounters;
    // The spark stands at this distance from its parent along the angle P(0). c[0] is 0 while it
    // slows down, 1 during the second push and 2 when it just fades.
    float& distance = o.objectValues[0];
    if (c[0] == 0) {
        // Each step is 0.95 of the one before, so a speed of 5 adds up to at most 100 units and 15
        // to at most 300. The growth P(3) settles the same way: 0.2 adds at most 1.0.
        distance += o.P(1);
        o.P(1) *= 0.95f;
        AddScale(o, o.P(3));
        o.P(3) *= 0.8f;
        if (!OwnerInLaserCard(o)) {
            c[0] = 2;
            return false;
        }
        // The owner's sequence 4 gives the spark a new push and faster growth, while phase 1 fades
        // it out.
        if (o.OwnerSequence() == 4) {
            o.P(3) = 0.75f;
            o.P(1) = 7.0f;
            c[0] = 1;
        }
    } else if (c[0] == 1) {
        distance += o.P(1);
        o.P(1) *= 0.9f;
        AddScale(o, o.P(3));
        o.P(3) *= 0.95f;
        if (!o.Fade(6, 5))
            return false;
    }
    if (o.parent != nullptr) {
        o.x = o.parent->x + static_cast<float>(o.direction) * distance * CosDeg(-o.P(0));
        o.y = o.parent->y + distance * SinDeg(-o.P(0));
    } else {
        // Left alone it fades out instead of standing on the stage.
        c[0] = 2;
    }
    return c[0] != 2 || o.Fade(11, 10);
}

bool UpdateChargeOrb(QuessaObject& o) {
    int16_t* c = o.objectCounters;
    // Without a parent the orb keeps its last place and goes on, where a laser segment would begin
    // to end.
    if (o.parent != nullptr) {
        o.x = o.parent->x;
        o.y = o.parent->y;
    }
    if (c[0] == 0) {
        if (!OwnerInLaserCard(o)) {
            c[0] = 2;
            return false;
        }
        // From a thickness of 0 this takes about 20 frames. Until then the owner's sequence is not
        // looked at, so the orb cannot turn into the laser before it is charged.
        o.scaleY += 0.005f;
        if (o.scaleY < 0.1f)
            return true;
        // Charged: it is ready to strike in this very frame.
        o.scaleY = 0.1f;
        o.hitCounter = 1;
        c[0] = 1;
    }
    if (c[0] == 1) {
        if (!OwnerInLaserCard(o)) {
            c[0] = 2;
            return false;
        }
        if (o.OwnerSequence() >= 4) {
            // The orb becomes the laser.
            o.SetSequence(5);
            o.scaleX = 4.0f;
            o.scaleY = 2.0f;
            // From the next frame UpdateLaserSegment reads these counters. A c[0] left at 1 would
            // neither strike nor die away there.
            c[0] = c[1] = 0;
            o.MakeCopy(kFront, o.rotationZ, 0.0f, 6.0f);
            o.PlayOwnerSound(11);
            // The orb may have spent its one hit already, so the laser gets a new one and a clear
            // result.
            o.hitCounter = 1;
            o.hitResult = 0;
            return false;
        }
        LaserStrikes(o, false);
        return true;
    }
    return LaserEnds(o);
}

bool UpdateChargePoint(QuessaObject& o) {
    int16_t* c = o.objectCounters;
    if (c[0] != 0)
        return o.Fade(11, 10);
    ChargeSpark(o, 2.0f, 30);
    if (OwnerInLaserCard(o)) {
        o.PlaceAtOwner(100.0f, 105.0f);
        if (o.OwnerSequence() >= 4) {
            // The same object becomes the emitter of sequence 7 rather than making a new one, so
            // the orb and sparks it created keep their parent.
            o.SetSequence(7);
            return false;
        }
    } else {
        c[0] = 1;
    }
    return true;
}

}  // namespace

void QuessaObject::UpdateGiantLaser() {
    bool goOn = true;
    switch (sequenceIndex) {
        case 1:
        case 3:
        case 5:
            goOn = UpdateLaserSegment(*this);
            break;
        case 2:
        case 4:
        case 6:
            scaleY += 0.2f;
            scaleX += 0.05f;
            goOn = Fade(6, 5);
            break;
        case 7:
            goOn = UpdateChargeEmitter(*this);
            break;
        case 9:
            goOn = UpdateConvergingSpark(*this);
            break;
        case 10:
            goOn = UpdateChargeOrb(*this);
            break;
        case 11:
            goOn = UpdateChargePoint(*this);
            break;
        case 12:
            // Lowered after Aim, so the slower speed counts from the next frame.
            Aim();
            P(1) *= 0.95f;
            scaleX *= 0.98f;
            scaleY *= 0.98f;
            // The spark keeps its full opacity for its first 10 frames, and it moves only while
            // the fade has not ended it.
            if (sequenceElapsed >= 10)
                goOn = Fade(10, 10);
            if (goOn)
                Move();
            break;
        default:
            break;
    }
    if (goOn && alive != 0)
        Animate();
}

// ---- start values ----

bool QuessaObject::StartOrbitObject() {
    switch (action) {
        case 865:
            // The sequence has to be entered first, since the start values below are chosen by it.
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 8) {
                // UpdateSatelliteShot flies only while a hit is left; without this one the shot
                // would burst in its first frame.
                hitCounter = 1;
                rotationZ = P(0);
            } else if (sequenceIndex == 19) {
                scaleX = 2.0f;
                hitCounter = 1;
                if (parent != nullptr && Owner() != nullptr)
                    rotationZ = -4.0f * SinDeg(-parent->Param(0) - Owner()->orbitAngle);
                scaleY = 0.1f;
            } else if (sequenceIndex == 24) {
                rotationZ = DiceF(360);
                SetScale(*this, scaleX + 0.1f * DiceF(10));
            }
            return true;
        case 869:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 1:
                case 2:
                case 3:
                case 5:
                    scaleX = 10.0f;
                    break;
                case 4:
                    scaleX = 6.0f;
                    break;
                case 6:
                    scaleX = 4.0f;
                    break;
                case 10:
                    scaleX = 10.0f;
                    // UpdateChargeOrb opens the orb from this zero thickness.
                    scaleY = 0.0f;
                    break;
                // The charge point brings its orb (10) and two sparks (9) with it. The last number
                // is the spark's growth per frame, so the faster spark also grows larger.
                case 11: {
                    MakeChild(kFront, P(0), 0.0f, 10.0f);
                    MakeChild(kFront, P(0), 5.0f, 9.0f, 0.2f);
                    MakeChild(kFront, P(0), 15.0f, 9.0f, 0.4f);
                    break;
                }
                case 12:
                    SetScale(*this, 0.5f + 0.1f * DiceF(5));
                    break;
                default:
                    break;
            }
            return true;
        default:
            return false;
    }
}
