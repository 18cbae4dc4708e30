// The objects of Pirrel's normal attacks: the bullet 800 of the B shots (0 flying, 1 its burst),
// the turning bullet 801 of the C shots (0 flying, 1 its burst, 2 its trail), the shard 803, the
// straight shot 804 of 411 and 415 (0 flying, then its end), and the spinning disc 807 of 402 (0
// skimming, 1 its trail, 2 its burst).
//
// Fields: P0 the angle, P1 the speed (the turning bullet's turn a frame), P2 the first sequence.
#include <algorithm>

#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/pirrel/pirrel_object.h"

using shared_objects::SetScale;

void PirrelObject::StartBullet() {
    hitCounter = 1;
    SetScale(*this, 2.0f);
    objectCounters[0] = 3;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
}

// 800: a hit, a clash or 60 frames burst it; the burst grows and slows.
void PirrelObject::UpdateBullet() {
    if (!SurvivesResult5())
        return;
    if (sequenceIndex == 0) {
        if (!SurvivesOwnerHurt(0, 5))
            return;
        CheckClashCount(1);
        if (hitResult != 0 || sequenceElapsed >= 60) {
            NextSequence();
            return;
        }
        if (!WithinBounds())
            return;
    }
    if (sequenceIndex == 1) {
        Grow(0.05f);
        P(1) = std::max(1.0f, P(1) - 1.0f);
    }
    Fly();
    Step();
}

void PirrelObject::StartTurningBullet() {
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
}

// The burst (1) and the trail (2) of the turning bullets 801 and 811.
void PirrelObject::UpdateBulletRemains() {
    if (sequenceIndex == 1) {
        Grow(0.1f, 0.1f);
        if (!Fade(5))
            return;
    }
    if (sequenceIndex == 2 && !Fade(20))
        return;
    Step(2);
}

// 801: turns by P1 degrees a frame at 40, leaving a trail; a hit bursts it.
void PirrelObject::UpdateTurningBullet() {
    if (!SurvivesResult5())
        return;
    if (sequenceIndex == 0) {
        if (!SurvivesOwnerHurt(3, 7))
            return;
        Trail(801, 2.0f, 2);
        CheckGuardedCount(5);
        if (hitResult != 0) {
            NextSequence();
            return;
        }
        P(0) += P(1);
        SetVelocityByAngle(P(0), 40.0f);
        rotationZ = P(0);
        Drift();
    }
    UpdateBulletRemains();
}

void PirrelObject::StartArmedShard() {
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0)
        hitCounter = 3;
}

void PirrelObject::StartStraightShot() {
    hitCounter = 1;
    rotationZ = P(0);
}

// 804: slows from its speed to 1; a hit or 40 frames end its flight.
void PirrelObject::UpdateStraightShot() {
    if (!SurvivesResult5())
        return;
    if (sequenceIndex == 0) {
        if (!SurvivesOwnerHurt(3, 10))
            return;
        CheckGuardedCount(10);
        if (hitResult != 0) {
            NextSequence();
            return;
        }
        if (!WithinBounds())
            return;
        if (sequenceElapsed > 40) {
            NextSequence();
            return;
        }
    }
    SetVelocityByAngle(P(0), P(1));
    P(1) = std::max(1.0f, P(1) - 1.0f);
    Drift();
    Step();
}

void PirrelObject::StartDisc() {
    hitCounter = 1;
    SetScale(*this, 2.0f);
    rotationZ = static_cast<float>(RandomU32() % 360u);
    rotationX = 65.0f;
    SetVelocityByAngle(P(0), P(1));
    shared_objects::EnterChosenSequence(*this);
}

// 807: spins along the floor, slowing by 0.6 a frame, leaving trail discs every 5 frames; a hit
// bursts it (2).
void PirrelObject::UpdateDisc() {
    if (!SurvivesResult5())
        return;
    if (sequenceIndex == 0) {
        if (!SurvivesOwnerHurt(0, 10))
            return;
        CheckGuardedCount(5);
        if (hitResult != 0) {
            SetSequence(2);
            return;
        }
        if (sequenceElapsed % 5 == 0 && fighter != nullptr)
            fighter->SpawnObject(807, x, y, direction, 1, 0.0f, 0.0f, 1.0f);
    }
    if (sequenceIndex == 1) {
        if (!Fade(15, true))
            return;
        rotationZ += 10.0f;
        Grow(0.05f, 0.05f);
    }
    if (sequenceIndex == 0) {
        vx -= 0.6f;
        rotationZ += 40.0f;
    } else if (sequenceIndex == 2) {
        vx *= 0.9f;
    }
    Drift();
    Step(2);
}
