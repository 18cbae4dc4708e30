// Gorbul's objects of his story attacks: the shock rings, pieces and rocks 900 of his slams (and
// 981, the same with another end: it runs its animation through and a piece that flows on into
// the next sequence is gone), the straight shots 920 that burst where they hit, leave the stage or
// reach the floor, and the orbs 930 of the cannonade: a charge on the ellipse about him that
// launches a bouncing orb after 60 frames, the bouncer (by the difficulty with a trail of pieces
// that hit, and a limit of guarded hits), its spent look, puffs and trail pieces, and the homing
// orbs of the closing ring with their auras; and the scenario's prop 999 that he lies on.
//
// Fields: 900 / 981 objectValues[0] the spin, objectCounters[0] a rock's state (1: fading); 930's
// bouncer objectCounters[1] the trail switch, [2] the guard limit; a trail piece objectCounters[0]
// its state (1: fading).
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_behaviours.h"
#include "fighters/gorbul/gorbul_ids.h"
#include "fighters/gorbul/gorbul_object.h"

using namespace gorbul_ids;

namespace {

constexpr int16_t kOrbTrail = 993;

using O = GorbulObject;

bool Entered(const O& o, int16_t sequence) {
    return o.sequenceIndex == sequence && shared_objects::SequenceJustBegun(o);
}

bool Landing(const O& o) {
    return o.vy < 0.0f && o.GetFloorHeight() >= o.y;
}

// Move, then step; false when the object ended.
bool TailM(O& o) {
    o.Move();
    return o.Step();
}

// ---- 900, 981 ----

void StartRingsPiecesRocks(O& o) {
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex >= 2)
        o.StartTumbling();
}

// The frame of 900 and 981 before their end; false when the object ended.
bool RunRingsPiecesRocks(O& o) {
    switch (o.sequenceIndex) {
        case 0:
            return o.RunShockRing();
        case 1:
            shared_objects::AddScale(o, o.P(1));
            return o.FadeOut(3);
        case 2:
        case 3:
            return o.RunTumblingPiece(0.25f);
        default:
            if (o.objectCounters[0] == 0 && o.OwnerHurt()) {
                o.objectCounters[0] = 1;
                o.hitCounter = 0;
            }
            if (o.objectCounters[0] != 0 && !o.FadeOut(13))
                return false;
            if (Landing(o)) {
                o.objectCounters[0] = 1;
                o.vy *= -0.75f;
            }
            o.rotationZ += o.objectValues[0];
            o.vy -= 0.25f;
            return true;
    }
}

void UpdateShockRings(O& o) {
    if (RunRingsPiecesRocks(o))
        TailM(o);
}

void UpdateLoneDebris(O& o) {
    if (!RunRingsPiecesRocks(o) || !TailM(o))
        return;
    if (Entered(o, 2) || Entered(o, 3))
        o.Die();
}

// ---- 920 ----

void StartShot(O& o) {
    o.rotationZ = o.P(0);
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex != 0)
        return;
    o.hitCounter = 1;
    o.AlongAngle();
    shared_objects::SetScale(o, O::Roll(50) * 0.01f + 0.75f);
}

void UpdateShot(O& o) {
    if (o.sequenceIndex == 0) {
        const bool spent = o.OwnerHurt() || o.hitCounter <= 0;
        const bool gone = o.x >= 1380.0f || o.x < -100.0f || o.y > 1000.0f || o.GetFloorHeight() >= o.y;
        if (spent || gone) {
            o.vx = o.vy = 0.0f;
            o.NextSequence();
            return;
        }
        TailM(o);
        return;
    }
    if (TailM(o) && Entered(o, 2))
        o.Die();
}

// ---- 930 ----

struct BouncerRow {
    int16_t trail;
    int16_t guardLimit;
};
constexpr BouncerRow kBouncer[4] = {{0, 15}, {1, 5}, {1, 10}, {1, 15}};

void StartCannonadeOrb(O& o) {
    o.rotationZ = o.P(0);
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 0: {
            o.hitCounter = 1;
            o.AlongAngle();
            shared_objects::SetScale(o, O::Roll(50) * 0.01f + 0.75f);
            const BouncerRow& row = AtDifficulty(kBouncer);
            o.objectCounters[1] = row.trail;
            o.objectCounters[2] = row.guardLimit;
            return;
        }
        case 3:
            o.hitCounter = 1;
            return;
        case 4:
            o.hitCounter = 1;
            o.AlongAngle();
            shared_objects::SetScale(o, O::Roll(50) * 0.01f + 0.75f);
            o.AttachTrail(kOrbTrail, 100.0f, 20, 1, 2);
            return;
        case 5:
            o.rotationZ = O::Roll(360);
            return;
        case 6:
            shared_objects::SetScale(o, 0.5f);
            return;
        default:
            return;
    }
}

bool OutlivedOrOwnerHurt(O& o) {
    return static_cast<float>(o.sequenceElapsed) >= static_cast<float>(static_cast<int32_t>(o.P(3))) || o.OwnerHurt();
}

void Puff(O& o) {
    const float angle = O::Roll(360);
    o.Create(kStoryOrb, o.x, o.y, kLayerFront, angle, 0.2f, 2.0f);
}

// The bouncer: spent by its hits, its own life or its time; bouncing inside the stage; laying
// trail pieces and puffs. False when its frame ends early.
bool RunBouncer(O& o) {
    o.CheckGuardedCount(o.objectCounters[2]);
    if (o.hitCounter <= 0) {
        o.vx = o.vy = 0.0f;
        o.NextSequence();
        return false;
    }
    if (o.life < 0) {
        o.NextSequence();
        return false;
    }
    // Turned only while it moves toward the edge it passed: at no x speed it is neither moving
    // forward nor backward and keeps its (zero) speed as it is.
    const float along = static_cast<float>(o.direction) * o.vx;
    if (along > 0.0f && o.x > 1280.0f)
        o.vx = -o.vx;
    else if (along < 0.0f && o.x < 0.0f)
        o.vx = -o.vx;
    if (o.vy < 0.0f && o.y < 0.0f)
        o.vy = -o.vy;
    else if (o.vy > 0.0f && o.y > 860.0f)
        o.vy = -o.vy;
    if (OutlivedOrOwnerHurt(o)) {
        o.vx = o.vy = 0.0f;
        o.hitCounter = 0;
        o.NextSequence();
        return false;
    }
    o.P(0) = -Atan2Deg(o.vy, o.vx);
    const int32_t t = o.sequenceElapsed;
    if (o.objectCounters[1] != 0 && t % 5 == 0) {
        const float words[] = {o.P(0), 0.0f, 3.0f, o.P(3) * 0.2f};
        o.CreateChildObject(kStoryOrb, o.x, o.y, o.direction, kLayerFront, words, 4);
    }
    if (t % 30 == 0)
        Puff(o);
    return true;
}

bool RunTrail(O& o) {
    if (o.objectCounters[0] == 0) {
        if (o.parentObject == nullptr) {
            o.objectCounters[0] = 1;
            o.hitCounter = 0;
        }
        const bool lives = o.hitCounter > 0 && static_cast<float>(o.sequenceElapsed) < o.P(3) && !o.OwnerHurt();
        if (!lives) {
            o.objectCounters[0] = 1;
            o.hitCounter = 0;
        }
    }
    if (o.objectCounters[0] == 1) {
        if (!o.FadeOut(10))
            return false;
        shared_objects::DarkenColour(o, 10, 10, 0);
    }
    return true;
}

bool RunHomingOrb(O& o) {
    o.CheckGuardedCount(5);
    o.SteerTowardOpponent(0.0f, 2.0f, 180.0f);
    o.P(1) = std::max(o.P(1) * 0.98f, 3.0f);
    o.AlongAngle();
    if (o.hitCounter <= 0) {
        o.vx = o.vy = 0.0f;
        o.SetSequence(1);
        return false;
    }
    const int32_t t = o.sequenceElapsed;
    if (t % 20 == 0)
        o.CreateChild(kStoryOrb, o.x, o.y, kLayerFront, 0.0f, 0.0f, 5.0f);
    if (OutlivedOrOwnerHurt(o)) {
        o.vx = o.vy = 0.0f;
        o.hitCounter = 0;
        o.SetSequence(1);
        return false;
    }
    if (t % 30 == 0)
        Puff(o);
    return true;
}

bool RunCharge(O& o) {
    const CharacterEx* owner = o.ownerFighter;
    if (owner == nullptr || o.OwnerHurt()) {
        o.Die();
        return false;
    }
    o.x = owner->x + static_cast<float>(o.direction) * 300.0f * CosDeg(-o.P(0));
    o.y = owner->y + 100.0f + 200.0f * SinDeg(-o.P(0));
    shared_objects::AddScale(o, 0.02f);
    if (o.sequenceElapsed < 60)
        return true;
    const float words[] = {o.P(0), 5.0f, 0.0f, o.P(3)};
    o.CreateObject(kStoryOrb, o.x, o.y, o.direction, kLayerFront, words, 4);
    o.ownerFighter->PlayCharacterSE(4);
    o.Die();
    return false;
}

void UpdateCannonadeOrb(O& o) {
    bool goesOn = true;
    switch (o.sequenceIndex) {
        case 0:
            goesOn = RunBouncer(o);
            break;
        case 2:
            shared_objects::AddScale(o, o.P(1));
            o.P(1) *= 0.96f;
            break;
        case 3:
            goesOn = RunTrail(o);
            break;
        case 4:
            goesOn = RunHomingOrb(o);
            break;
        case 5:
            shared_objects::AddScale(o, 0.025f);
            if (o.parentObject == nullptr) {
                o.Die();
                return;
            }
            o.x = o.parentObject->x;
            o.y = o.parentObject->y;
            break;
        case 6:
            goesOn = RunCharge(o);
            break;
        default:
            break;
    }
    if (!goesOn || shared_objects::Ended(o) || !TailM(o))
        return;
    if (Entered(o, 2) || Entered(o, 6))
        o.Die();
}

}  // namespace

void GorbulObject::StartTumbling() {
    hitCounter = 1;
    AlongAngle();
    rotationZ = Roll(360);
    const float scale = Roll(20) * 0.01f + 0.9f;
    shared_objects::SetScale(*this, scale);
    objectValues[0] = Roll(10) - 5.0f;
}

bool GorbulObject::RunShockRing() {
    scaleX += P(1);
    P(1) *= 0.97f;
    scaleY *= 0.98f;
    return FadeOut(5);
}

bool GorbulObject::RunTumblingPiece(float fall) {
    if (!FadeOut(6))
        return false;
    rotationZ += objectValues[0];
    vy -= fall;
    if (Landing(*this))
        vy *= -0.75f;
    return true;
}

bool GorbulObject::StartStoryObject() {
    switch (action) {
        case kShockRings:
        case kLoneDebris:
            StartRingsPiecesRocks(*this);
            return true;
        case kEruption:
            StartEruption();
            return true;
        case kStoryShot:
            StartShot(*this);
            return true;
        case kStoryOrb:
            StartCannonadeOrb(*this);
            return true;
        case kScenarioProp:
            shared_objects::StartScenarioCarrier(*this);
            return true;
        default:
            return StartFinalPhaseObject();
    }
}

bool GorbulObject::UpdateStoryObject() {
    switch (action) {
        case kShockRings:
            UpdateShockRings(*this);
            return true;
        case kLoneDebris:
            UpdateLoneDebris(*this);
            return true;
        case kEruption:
            UpdateEruption();
            return true;
        case kStoryShot:
            UpdateShot(*this);
            return true;
        case kStoryOrb:
            UpdateCannonadeOrb(*this);
            return true;
        case kScenarioProp:
            // His prop has no behaviour of its own: it is the scenario carrier every story fighter
            // lies on for code 8 (he rides it while it lies, then it flies off), not a shared
            // object that would end on its first frame and leave him lying on nothing.
            shared_objects::UpdateScenarioCarrier(*this);
            return true;
        default:
            return UpdateFinalPhaseObject();
    }
}
