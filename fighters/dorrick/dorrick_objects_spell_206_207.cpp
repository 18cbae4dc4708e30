// The objects of spell cards 206 and 207. 856: the barrier on Dorrick (0) that keeps him safe from
// strikes and projectiles and holds his card gauge while spell606Timer runs; it takes the damage
// of what strikes it and breaks below -3000 life into a burst ring (1); whenever it ends it throws
// twelve fragments (2). 857: two orbs (0, 1) that spiral up and out around the point they appeared
// at, each dropping a salvo of six falling shots (4, 5) every second with launch flashes (12, 13)
// and rings (2, 3), for six seconds, then bursting (8, 9); shots end in an impact flash (6, 7) and
// sparks (10, 11). W1 is the barrier's last seen life; F0 and F1 the spiral's centre, F2 its
// widening (F0 also the rings' and bursts' growth, the barrier's wobble).
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/dorrick/dorrick_ids.h"
#include "fighters/dorrick/dorrick_object.h"

using shared_objects::DiceF;
using shared_objects::SetScale;

namespace {

// The order matters: a broken barrier reaches kBurstRing from kStanding through NextSequence.
enum BarrierSequence : int16_t { kStanding = 0, kBurstRing = 1, kBarrierFragment = 2 };
// Each kind has two numbers, the even one for the first orb and the odd one for the second, so
// only the even ones are named. Shot 5 is kSalvoShot + 1, and RisingOrbStep splits it into kind 4
// and second 1.
enum RisingOrbSequence : int16_t {
    kSpiralOrb = 0,
    kSalvoRing = 2,
    kSalvoShot = 4,
    kImpact = 6,
    kFinalBurst = 8,
    kImpactSpark = 10,
    kSalvoFlash = 12,
};

constexpr int32_t kBreakingDamage = -3000;
constexpr int32_t kOrbFrames = 360;

// ---- 856 ----

void Fragments(DorrickObject& o) {
    const float d = static_cast<float>(o.direction);
    for (int k = 0; k < 12; ++k) {
        // One fragment per 30 degrees with a random shift, set 60 out from the centre. Angle and
        // speed travel as P(0) and P(1); StartSpell206Object turns them into a velocity.
        const float a = 30.0f * static_cast<float>(k) + DiceF(20);
        const float speed = 3.0f + DiceF(5);
        o.Make(kBarrier, o.x + 60.0f * d * CosDeg(-a), o.y + 60.0f * SinDeg(-a), o.direction, 1,
               {a, speed, kBarrierFragment});
    }
}

// False when the frame ends without the common tail.
bool BarrierStep(DorrickObject& o) {
    Dorrick* d = o.fighter;
    if (d == nullptr) {
        o.Die();
        return false;
    }
    // These come before the tests for the end, so they also hold in the frame in which the barrier
    // ends.
    d->strikeInvulnerable = 3;
    d->projectileInvulnerable = 3;
    d->cardGainFactor = 0.0f;
    o.x = d->x;
    o.y = d->y + 100.0f;
    const Character* opponent = d->Opponent();
    // Another card counts only while the opponent's action is at most 689. Action 606 is exempt
    // only from its sequence 1 on, so casting it again ends a barrier that still stands.
    const bool otherCard = d->action >= 600 && opponent != nullptr && opponent->action <= 689 &&
                           !(d->action == 606 && d->sequenceIndex >= 1);
    if (d->spell606Timer <= 0 || otherCard) {
        Fragments(o);
        if (otherCard)
            d->spell606Timer = 0;
        o.SetSequence(kBarrierFragment);
        return false;
    }
    if (o.frameIndex == 0) {
        // From the starting 0.1 the barrier grows to full size in steps of 0.1. The min keeps it
        // from passing 1 however long frame 0 lasts.
        o.scaleX = std::min(o.scaleX + 0.1f, 1.0f);
        o.scaleY = o.scaleX;
    } else if (o.frameIndex == 1) {
        const auto e = static_cast<float>(o.sequenceElapsed);
        float& wobble = o.objectValues[0];
        // Two waves are added: a quick one of 30 frames that runs only while the wobble lasts, and
        // a slow one of 120 frames with a fixed 0.1. Height runs 90 degrees ahead of width, so the
        // barrier stretches in one direction and then the other.
        o.scaleX = 1.0f + wobble * SinDeg(12.0f * e) + 0.1f * SinDeg(3.0f * e);
        o.scaleY = 1.0f + wobble * SinDeg(12.0f * e + 90.0f) + 0.1f * SinDeg(3.0f * e + 90.0f);
        wobble = std::max(wobble - 0.025f, 0.0f);
        // Compares life with the value last seen, so a change of any size sets the wobble to 0.3.
        // It dies away by 0.025 a frame, in about 12 frames, and shows from the next frame since
        // the scale is already set.
        if (o.life != o.objectCounters[1]) {
            o.objectCounters[1] = o.life;
            wobble = 0.3f;
        }
        // Tested only in animation frame 1, so the barrier cannot break while it is still growing.
        // Exactly -3000 still holds.
        if (o.life < kBreakingDamage) {
            o.OwnerSound(13);
            d->spell606Timer = 0;
            o.NextSequence();
            Fragments(o);
            return false;
        }
    }
    return true;
}

void UpdateBarrier(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kStanding:
            if (!BarrierStep(o))
                return;
            break;
        case kBurstRing:
            shared_objects::AddScale(o, 0.2f);
            if (!o.FadeOutBy(20))
                return;
            break;
        case kBarrierFragment:
            if (o.sequenceElapsed >= 20 && !o.FadeOutBy(10))
                return;
            // The fragment got its velocity once, at its start; here it is pulled down and slowed
            // sideways, and the shared Move below applies it.
            o.vy -= 0.25f;
            o.vx *= 0.98f;
            break;
        default:
            break;
    }
    shared_objects::Move(o);
    if (!o.StepDieAtEnd())
        return;
    // The burst ring never turns into a fragment.
    if (o.sequenceIndex == kBarrierFragment && shared_objects::SequenceJustBegun(o))
        o.Die();
}

// ---- 857 ----

void MakeOrbObject(DorrickObject& o, float p0, float p1, int16_t sequence, bool child = false) {
    // Only the salvo rings are made as children, because they alone follow the orb.
    o.Make(kRisingOrb, o.x, o.y, o.direction, 1, {p0, p1, static_cast<float>(sequence)}, child);
}

bool Spent(const DorrickObject& o) {
    const Dorrick* d = o.fighter;
    const Character* opponent = d != nullptr ? d->Opponent() : nullptr;
    return d == nullptr || d->life <= 0 || (opponent != nullptr && opponent->life <= 0) ||
           o.sequenceElapsed >= kOrbFrames;
}

// False when the orb ended.
bool SpiralOrbStep(DorrickObject& o, int16_t second) {
    const float d = static_cast<float>(o.direction);
    const auto elapsed = static_cast<float>(o.sequenceElapsed);
    // objectValues[0] and [1] hold the centre, which rises by 2 a frame, or 720 in the full 360
    // frames. The angle turns 3 degrees a frame, and the height of the turn is 0.15 of its width.
    o.x = o.objectValues[0] + d * o.P(1) * CosDeg(-o.P(0));
    o.y = o.objectValues[1] + 0.15f * o.P(1) * SinDeg(-o.P(0));
    // The size swings between 1 and 3 over 60 frames, the same beat as the salvos: it is largest
    // at m = 30, when the first shot drops.
    SetScale(o, 2.0f - CosDeg(6.0f * elapsed));
    o.P(0) -= 3.0f;
    // The radius grows by 9.7 in the first frame and slows toward 1.7 a frame as the extra 8
    // decays.
    o.P(1) += o.objectValues[2] + 1.7f;
    o.objectValues[1] += 2.0f;
    o.objectValues[2] *= 0.95f;
    const int32_t m = o.sequenceElapsed % 60;
    // Six frames match: 30, 33, 36, 39, 42 and 45. Their speeds fall from 7.0 in steps of 0.6 to
    // 4.0, so later shots lag behind and the salvo stretches out.
    if (m >= 30 && m <= 45 && m % 3 == 0) {
        const float speed = 7.0f - 0.2f * static_cast<float>(m - 30);
        o.OwnerSound(0);
        MakeOrbObject(o, 90.0f, speed, static_cast<int16_t>(kSalvoShot + second));
        MakeOrbObject(o, 90.0f, speed, static_cast<int16_t>(kSalvoFlash + second));
    }
    if (m == 30 || m == 0)
        MakeOrbObject(o, 0.0f, 0.0f, static_cast<int16_t>(kSalvoRing + second), true);
    if (Spent(o)) {
        MakeOrbObject(o, 0.0f, 0.0f, static_cast<int16_t>(kFinalBurst + second));
        for (int i = 0; i < 12; ++i) {
            const float angle = DiceF(360);
            const float speed = 5.0f + DiceF(50) * 0.1f;
            MakeOrbObject(o, angle, speed, static_cast<int16_t>(kImpactSpark + second));
        }
        o.Die();
        return false;
    }
    return true;
}

// False when the object ended.
bool SalvoShotStep(DorrickObject& o, int16_t second) {
    o.SetVelocityByAngle(o.P(0), o.P(1));
    o.rotationZ = o.P(0) - 90.0f;
    o.CheckGuardedCount(3);
    // A shot flies until it reaches the ground, has used up its hit, or is 600 frames old. Any of
    // these leads to the same impact below, made where the shot stands.
    if (o.y > 0.0f && o.hitCounter > 0 && o.sequenceElapsed < 600) {
        shared_objects::Move(o);
        return true;
    }
    MakeOrbObject(o, 0.0f, 0.0f, static_cast<int16_t>(kImpact + second));
    for (int i = 0; i < 4; ++i) {
        const float angle = DiceF(360);
        const float speed = 3.0f + DiceF(40) * 0.1f;
        MakeOrbObject(o, angle, speed, static_cast<int16_t>(kImpactSpark + second));
    }
    o.Die();
    return false;
}

bool RisingOrbStep(DorrickObject& o) {
    const int16_t kind = static_cast<int16_t>(o.sequenceIndex - o.sequenceIndex % 2);
    const auto second = static_cast<int16_t>(o.sequenceIndex % 2);
    switch (kind) {
        case kSpiralOrb:
            return SpiralOrbStep(o, second);
        case kSalvoRing:
            // When the orb is gone the ring stays where it was last placed and goes on fading.
            if (o.parent != nullptr) {
                o.x = o.parent->x;
                o.y = o.parent->y;
            }
            // The value decays from 1, so the ring opens from scale 1 toward 2.
            SetScale(o, 2.0f - o.objectValues[0]);
            o.objectValues[0] *= 0.98f;
            return o.FadeOutBy(5);
        case kSalvoShot:
            return SalvoShotStep(o, second);
        case kImpact:
            o.scaleX *= 0.7f;
            o.scaleY *= 0.7f;
            // The fade waits until the shrinking has brought the scale to 0.5 or less: from 1.2
            // that is the third frame, at about 0.41.
            return o.scaleX > 0.5f || o.FadeOutBy(15);
        case kFinalBurst:
            // Opens from scale 1 toward 2.5 as the value decays from 1.
            SetScale(o, 2.5f - 1.5f * o.objectValues[0]);
            o.objectValues[0] *= 0.94f;
            return o.FadeOutBy(10);
        case kImpactSpark:
            o.SetVelocityByAngle(o.P(0), o.P(1));
            o.P(1) *= 0.9f;
            if (!o.FadeOutBy(10))
                return false;
            shared_objects::Move(o);
            return true;
        case kSalvoFlash:
            o.scaleX *= 0.98f;
            o.scaleY *= 0.98f;
            return o.FadeOutBy(5);
        default:
            return true;
    }
}

}  // namespace

void DorrickObject::StartSpell206Object() {
    shared_objects::EnterChosenSequence(*this);
    const int16_t sequence = sequenceIndex;
    if (action == kBarrier) {
        if (sequence == kStanding) {
            SetScale(*this, 0.1f);
        } else if (sequence == kBarrierFragment) {
            rotationZ = DiceF(360);
            SetScale(*this, 1.0f + DiceF(75) * 0.01f);
            // Set once here, since UpdateBarrier changes vx and vy directly; the impact sparks
            // instead rebuild their velocity from P(0) and P(1) each frame.
            SetVelocityByAngle(P(0), P(1));
        }
        return;
    }
    switch (sequence - sequence % 2) {
        case kSpiralOrb:
            // The place of appearance becomes the spiral's centre. It has to be saved, because
            // SpiralOrbStep overwrites x and y each frame.
            objectValues[0] = x;
            objectValues[1] = y;
            objectValues[2] = 8.0f;
            AttachTrail(sequence == 0 ? 992 : 993, 20.0f, 20, 1, 2);
            break;
        case kSalvoRing:
        case kFinalBurst:
            objectValues[0] = 1.0f;
            break;
        case kSalvoShot:
            hitCounter = 1;
            break;
        case kImpact:
            SetScale(*this, 1.0f + DiceF(5) * 0.1f);
            break;
        case kImpactSpark:
            SetScale(*this, 0.5f + DiceF(10) * 0.1f);
            break;
        default:
            break;
    }
}

void DorrickObject::UpdateSpell206Object() {
    if (action == kBarrier) {
        UpdateBarrier(*this);
        return;
    }
    if (RisingOrbStep(*this))
        StepDieAtEnd();
}
