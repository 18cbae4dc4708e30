// The objects of Gorbul's last two skill slots: the ring orbs 820 of 540, 541, the core 821 of 545,
// 546 that his stick steers with its missiles and sparks, the rush's flashes and pieces 825 and the
// sweep's flashes 826 that each throw eight fragments.
//
// 820: 0 and 4 closing on the ring, 1 circling a drifting centre, 5 circling a fixed one (while he
// holds 540), 2 fading, 3 particles. The centre in V0, V1, its drift in V2, the orbit steps in C4,
// the re-arm count in C0.
// 821: 0 the core (V0 its missiles, C0 1 once he let it go), 1 missiles (V0 the trail's alpha, C0
// frames without the core), 2 plain, 3 sparks.
// 825: 0 a flash (ending as it flows into 1), 1 pieces. 826: 0 a flash, 1..4 its fragments.
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/gorbul/gorbul_ids.h"
#include "fighters/gorbul/gorbul_object.h"

using namespace gorbul_ids;

namespace {

// A speed 0.25 nearer to `toward` (the stick's side), held to -10..10; with no side, 0.25 nearer
// to 0 without passing it.
float Steer(float speed, int32_t toward) {
    if (toward > 0)
        return std::min(speed + 0.25f, 10.0f);
    if (toward < 0)
        return std::max(speed - 0.25f, -10.0f);
    return speed > 0.0f ? std::max(speed - 0.25f, 0.0f) : std::min(speed + 0.25f, 0.0f);
}

// A missile's pull toward its core on one axis: 0.2 a frame, at most 6.
float Pull(float speed, float offset) {
    if (offset < 0.0f)
        return std::min(speed + 0.2f, 6.0f);
    if (offset > 0.0f)
        return std::max(speed - 0.2f, -6.0f);
    return speed;
}

}  // namespace

// ---- 820 ----

void GorbulObject::StartRingOrb() {
    skillIndex = kRingCard;
    hitCounter = 3;
    const Gorbul& owner = *fighter;
    objectValues[0] = owner.AheadX(50.0f);
    objectValues[1] = owner.y + 170.0f;
    objectValues[2] = 1.0f;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 3)
        vy = 5.0f;
}

void GorbulObject::OrbitStep() {
    ++objectCounters[4];
    const float a = 4.0f * static_cast<float>(objectCounters[4]) + P(0);
    x = objectValues[0] + static_cast<float>(direction) * CosDeg(a) * P(1);
    y = objectValues[1] + SinDeg(a) * P(1);
}

// Circling for 60 frames (90 from level 4 of card 102), hitting again 20 frames after a hit; the
// fixed ring also ends once he leaves 540 or its first or last sequence runs.
bool GorbulObject::RunCircling(bool drifting) {
    const Gorbul& owner = *fighter;
    if (Shatter(0, 4))
        return false;
    if (drifting) {
        objectValues[2] *= 0.94f;
        objectValues[0] += static_cast<float>(direction) * 7.5f * objectValues[2];
        objectValues[1] += 15.0f * objectValues[2];
    }
    OrbitStep();
    if (sequenceElapsed % 3 == 0) {
        const float dy = Roll(50);
        const float dx = Roll(50);
        Create(kRingOrb, x + dx - 25.0f, y + dy - 25.0f, kLayerBehind, 0.0f, 0.0f, 3.0f);
    }
    CheckGuardedCount(0);
    if (hitResult != 0 && ++objectCounters[0] >= 20) {
        objectCounters[0] = 0;
        hitResult = 0;
    }
    const bool timeUp = sequenceElapsed >= (fighter->SkillLevel(kRingCard) >= 4 ? 90 : 60);
    if (drifting) {
        if (timeUp) {
            NextSequence();
            return false;
        }
        return true;
    }
    if (owner.action != 540 || owner.sequenceIndex == 0 || owner.sequenceIndex == 3 || timeUp) {
        SetSequence(2);
        return false;
    }
    return true;
}

void GorbulObject::UpdateRingOrb() {
    skillIndex = kRingCard;
    switch (sequenceIndex) {
        case 0:
        case 4:
            if (Shatter(0, 4))
                return;
            P(1) = 150.0f + 150.0f * CosDegI(9 * sequenceElapsed);
            OrbitStep();
            if (sequenceElapsed >= 10) {
                NextSequence();
                return;
            }
            break;
        case 1:
        case 5:
            if (!RunCircling(sequenceIndex == 1))
                return;
            break;
        case 2:
        case 3:
            if (!FadeOut(13))
                return;
            shared_objects::MultiplyScale(*this, 0.94f);
            if (sequenceIndex == 3)
                vy += 0.1f;
            break;
        default:
            break;
    }
    Move();
    Step();
}

// ---- 821 ----

void GorbulObject::StartCore() {
    skillIndex = kCoreCard;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            AlongAngle();
            return;
        case 1:
            objectValues[0] = 255.0f;
            hitCounter = 1;
            AlongAngle();
            return;
        case 3:
            if (parent != nullptr) {
                x = parent->x + CosDeg(P(0)) * P(1);
                y = parent->y + SinDeg(P(0)) * P(1);
            }
            shared_objects::SetScale(*this, Roll(10) * 0.1f + 0.5f);
            return;
        default:
            return;
    }
}

// While he holds 545..548 short of its sequence 3: sparks drawn in, five missiles at most, and his
// stick steering it; after, it shrinks and fades.
void GorbulObject::RunCoreItself() {
    const Gorbul& owner = *fighter;
    const int32_t t = sequenceElapsed;
    if (owner.action >= 545 && owner.action <= 548 && owner.sequenceIndex < 3) {
        if (t % 4 == 0) {
            const float angle = Roll(360);
            const float distance = Roll(125) + 50.0f;
            CreateChild(kCore, x, y, 1, angle, distance, 3.0f);
        }
        if (t % 6 == 0 && objectValues[0] < 5.0f) {
            const float params[] = {P(0) + 144.0f - 72.0f * objectValues[0], 6.0f, 1.0f};
            CreateChildObject(kCore, owner.AheadX(55.0f), owner.y + 180.0f, direction, 1, params, 3);
            objectValues[0] += 1.0f;
        }
        vx = Steer(vx, owner.direction * owner.stickX);
        vy = Steer(vy, -owner.stickY);
    } else {
        objectCounters[0] = 1;
    }
    if (objectCounters[0] == 0) {
        shared_objects::SetScale(*this, 0.8f + 0.2f * SinDeg(3.0f * static_cast<float>(t)));
        return;
    }
    shared_objects::MultiplyScale(*this, 0.9f);
    FadeOut(25);
}

// A missile swings around its core until it has hit; spent, it slows, shrinks and its trail fades;
// without its core it loses its hit 10 frames later.
void GorbulObject::RunMissile() {
    if (Shatter(0, 4))
        return;
    if (sequenceElapsed == 0)
        AttachTrail(kTrailPicture, 15.0f, 60, 1, 2);
    CheckGuardedCount(20);
    if (hitCounter <= 0) {
        vx *= 0.95f;
        vy *= 0.95f;
        shared_objects::MultiplyScale(*this, 0.95f);
        if (scaleX < 0.1f) {
            Die();
            return;
        }
        vx *= 0.98f;
        vy *= 0.98f;
        objectValues[0] = std::max(objectValues[0] - 25.0f, 0.0f);
        SetTrailAlpha(static_cast<uint8_t>(objectValues[0]));
        return;
    }
    if (parent != nullptr) {
        vx = Pull(vx, static_cast<float>(direction) * (x - parent->x));
        vy = Pull(vy, y - parent->y);
        return;
    }
    if (++objectCounters[0] >= 10)
        hitCounter = 0;
    vx *= 0.98f;
    vy *= 0.98f;
}

// A spark is drawn into the core as it fades; without the core it fades fast.
void GorbulObject::RunCoreSpark() {
    if (parent == nullptr) {
        FadeOut(35);
        return;
    }
    x = parent->x + CosDeg(P(0)) * P(1);
    y = parent->y + SinDeg(P(0)) * P(1);
    P(1) *= 0.95f;
    FadeOut(5);
}

void GorbulObject::UpdateCore() {
    switch (sequenceIndex) {
        case 0:
            RunCoreItself();
            break;
        case 1:
            RunMissile();
            break;
        case 3:
            RunCoreSpark();
            break;
        default:
            break;
    }
    if (shared_objects::Ended(*this))
        return;
    Move();
    Step();
}

// ---- 825 ----

void GorbulObject::StartRushFlash() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        rotationX = 40.0f;
        rotationY = -40.0f * static_cast<float>(direction);
        rotationZ = Roll(360);
    } else if (sequenceIndex == 1) {
        StartFragmentSpunTwice();
    }
}

void GorbulObject::UpdateRushFlash() {
    skillIndex = kRushCard;
    if (sequenceIndex == 1) {
        RunFragment();
        if (shared_objects::Ended(*this))
            return;
    }
    Move();
    if (!Step())
        return;
    if (sequenceIndex == 1 && shared_objects::SequenceJustBegun(*this))
        Die();
}

// ---- 826 ----

void GorbulObject::StartSweepFlash() {
    skillIndex = kSweepCard;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        for (int i = 0; i < 8; ++i) {
            const float angle = Roll(360);
            const float speed = Roll(50) * 0.1f + 5.0f;
            Create(kSweepFlash, x, y, 1, angle, speed, 1.0f);
        }
    } else if (In(sequenceIndex, 1, 4)) {
        StartFragmentSpunTwice();
    }
}

void GorbulObject::UpdateSweepFlash() {
    if (Struck())
        return;
    if (sequenceIndex == 0) {
        shared_objects::MultiplyScale(*this, 0.6f);
        // The flash dies at t 10, but its frame still ends with the bounds, move and step.
        if (sequenceElapsed >= 10)
            Die();
    } else if (In(sequenceIndex, 1, 4)) {
        RunFragment();
        if (shared_objects::Ended(*this))
            return;
    }
    TailA();
}
