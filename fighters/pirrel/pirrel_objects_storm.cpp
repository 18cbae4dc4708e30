// The objects of Pirrel's skills of move slots 2 and 3: the spiral 820 (0 the core round her, 1
// its end, 2 and 3 sparks, 4 and 6 the diving shots, 5 their end), the shock wave 821 (0 and 7
// pulses, 1 a spiralling particle, 2 sitting at her, 3 running along the ground, 4 drifting, 5 and
// 6 bursts), the follow-up shot 822 (0 flying, 1 its glow, 2 its trail), the homing orb 825 (0
// closing in on its point, 1 diving, 2 drifting away), the barrier 826 (0 above her, 1 its end),
// and the gathering 827 (0 the burst, 1 a particle rising off the stage, 2 a spark, 3 a drop, 4
// a splash, 5 the rain's emitter).
//
// Fields: P0, P1 an angle and a speed (825: the point it closes in on); objectCounters[0] a step
// count, objectValues[0] a growth or spin, objectValues[1] 821's spin.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_object.h"

using shared_objects::DiceF;
using shared_objects::SetScale;

namespace {

constexpr int8_t kCardSpin = 7;
constexpr int8_t kCardRain = 11;

// The random look of 827's particles.
void StartRaindrop(PirrelObject& o) {
    o.rotationZ = DiceF(360);
    SetScale(o, DiceF(50) * 0.01f + 0.75f);
}

bool OnOrBelowFloor(const PirrelObject& o) {
    return o.IsOnFloor();
}

}  // namespace

// ---- 820 ----

void PirrelObject::StartSpiral() {
    skillIndex = kCardSpiral;
    objectValues[0] = 0.5f;
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (s == 2 || s == 3) {
        SetScale(*this, static_cast<float>(RandomU32() % 50u) * 0.01f);
        rotationX = static_cast<float>(RandomU32() % 60u) + 60.0f;
        rotationY = static_cast<float>(RandomU32() % 60u) - 30.0f;
        rotationZ = static_cast<float>(RandomU32() % 360u);
    } else if (s >= 4 && s <= 6) {
        rotationZ = P(0);
    }
}

void PirrelObject::UpdateSpiral() {
    if (!SurvivesResult5())
        return;
    const int16_t s = sequenceIndex;
    // 1.
    if ((s == 0 || s == 4) && !SurvivesOwnerHurt(5, 10))
        return;
    // 2. The core turns round her, throwing sparks, until her stance moves on.
    if (s == 0) {
        rotationZ += 10.0f;
        if (fighter != nullptr) {
            x = fighter->x;
            y = fighter->y;
        }
        if (sequenceElapsed % 5 == 0) {
            const float params[] = {0.0f, 0.0f, static_cast<float>(RandomU32() & 1u) + 2.0f};
            CreateObject(820, x, y, direction, 1, params, 3);
        }
        if (!OwnerIn(540, 540) || fighter->sequenceIndex > 1)
            NextSequence();
    }
    // 3.
    if (sequenceIndex == 1) {
        rotationZ += 10.0f;
        Grow(0.2f);
        if (!Fade(15, true))
            return;
    }
    // 4.
    if (sequenceIndex == 2 || sequenceIndex == 3) {
        rotationZ += 30.0f;
        scaleX += objectValues[0];
        objectValues[0] = std::max(0.01f, objectValues[0] - 0.05f);
        scaleY = scaleX;
        if (!Fade(15, true))
            return;
    }
    // 5. The diving shots live by the card's level.
    if (sequenceIndex == 4 || sequenceIndex == 6) {
        CheckGuardedCount(20);
        constexpr int32_t kLifetimes[] = {0, 15, 18, 20, 30};
        const int8_t level = std::clamp<int8_t>(OwnerLevel(kCardSpiral), 0, 4);
        if (sequenceElapsed > kLifetimes[level] || hitResult != 0 || OnOrBelowFloor(*this)) {
            SetSequence(5);
            return;
        }
        if (x > 1380.0f || x < -100.0f || y > 1000.0f) {
            shared_objects::End(*this);
            return;
        }
        Fly();
    }
    // 6.
    if (sequenceIndex == 5) {
        Grow(0.05f);
        P(1) = std::max(1.0f, P(1) - 3.0f);
        Fly();
    }
    // 7.
    Step(6);
}

// ---- 821 ----

void PirrelObject::StartShockWave() {
    skillIndex = kCardDive;
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
            objectValues[1] = DiceF(100) <= 49.0f ? 1.0f : -1.0f;
            break;
        case 3:
            vx = P(1);
            vy = 0.0f;
            break;
        case 5:
            rotationX = 80.0f;
            break;
        case 6:
            rotationX = 80.0f;
            shared_objects::SetAlpha(*this, 128);
            break;
        default:
            break;
    }
}

void PirrelObject::UpdateShockWave() {
    if (!SurvivesResult5())
        return;
    const int16_t s = sequenceIndex;
    // 1. The pulse swells.
    if (s == 0 || s == 7) {
        objectCounters[0] = static_cast<int16_t>(std::min(90, objectCounters[0] + 6));
        objectValues[0] += 0.05f;
        SetScale(*this, SinDegI(objectCounters[0]) + 1.0f + objectValues[0]);
    }
    // 2.
    if (s == 1) {
        SetVelocityByAngle(P(0), P(1));
        P(1) = std::max(0.5f, P(1) - 0.5f);
        x += vx * static_cast<float>(direction);
        y += vy * 0.25f;
        rotationZ += objectValues[1];
        Grow(0.02f);
        if (!Fade(5, true))
            return;
    }
    // 3.
    if (s == 2) {
        if (!OwnerIn(545, 545) || fighter->sequenceIndex == 2) {
            shared_objects::End(*this);
            return;
        }
        x = fighter->x + 20.0f * static_cast<float>(direction);
        y = fighter->y;
    }
    // 4. Along the ground until it hits, runs 90 frames or the floor under it changes.
    if (s == 3) {
        vx = std::max(10.0f, vx - 0.5f);
        if (!SurvivesResult5())
            return;
        if (x > 1480.0f || x < -200.0f) {
            shared_objects::End(*this);
            return;
        }
        if (!SurvivesOwnerHurt(2, 5))
            return;
        CheckGuardedCount(20);
        if (hitResult != 0 || sequenceElapsed >= 90 || y != GetFloorHeight()) {
            hitCounter = 0;
            NextSequence();
            return;
        }
        Drift();
    }
    // 5.
    if (s == 4)
        Drift();
    if (s == 5) {
        Grow(0.2f);
        rotationZ += 15.0f;
        if (!Fade(20, true))
            return;
    }
    if (s == 6) {
        Grow(0.15f);
        rotationZ += 25.0f;
        if (!Fade(10, true))
            return;
    }
    // 6.
    if (!Step(1))
        return;
    if (sequenceIndex == 5 && shared_objects::SequenceJustBegun(*this))
        shared_objects::End(*this);
}

// ---- 822 ----

void PirrelObject::StartFollowShot() {
    StartTumblingShot(10);
}

void PirrelObject::UpdateFollowShot() {
    if (!SurvivesResult5())
        return;
    if (sequenceIndex == 2) {
        rotationZ += objectValues[0];
        objectValues[0] *= 0.95f;
        Grow(0.1f);
        if (!Fade(20))
            return;
    } else if (sequenceIndex == 1) {
        Grow(0.1f);
        rotationZ += 10.0f;
        if (!Fade(15))
            return;
    } else if (sequenceIndex == 0) {
        if (!SurvivesOwnerHurt(4, 3))
            return;
        Trail(822, 2.0f, 2);
        CheckGuardedCount(0);
        if (hitCounter == 0) {
            P(1) *= 0.85f;
            if (!Fade(10))
                return;
        }
        Fly();
        if (x > 1480.0f || x < -200.0f || y > 1480.0f || y < -400.0f) {
            shared_objects::End(*this);
            return;
        }
    }
    Step(2);
}

// ---- 825 ----

void PirrelObject::StartHomingOrb() {
    skillIndex = 3;
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
}

// Closes a thirty-second of the way to its point each frame; after 120 frames it dives, and when
// its life runs out or its dive is spent it drifts away.
void PirrelObject::UpdateHomingOrb() {
    if (!SurvivesResult5())
        return;
    if (sequenceIndex == 0) {
        vx = (P(0) - x) * 40.0f / 1280.0f * static_cast<float>(direction);
        vy = (P(1) - y) * 40.0f / 1280.0f;
        if (life < 0) {
            SetSequence(2);
            vx = 0.0f;
            vy = 0.0f;
            return;
        }
        if (sequenceElapsed >= 120) {
            NextSequence();
            vx = 30.0f;
            vy = -30.0f;
            return;
        }
        Drift();
        Step();
        return;
    }
    if (sequenceIndex == 1) {
        if (life < 0 || sequenceElapsed >= 15 || hitCounter <= 0) {
            SetSequence(2);
            vx *= 0.1f;
            vy *= 0.1f;
            return;
        }
        Drift();
        Step();
        return;
    }
    vy += 0.5f;
    vx += 0.25f;
    if (x > 1380.0f || x < -100.0f || y > 1000.0f || y < -200.0f) {
        shared_objects::End(*this);
        return;
    }
    Drift();
    Step();
}

// ---- 826 ----

void PirrelObject::StartBarrier() {
    skillIndex = kCardSpin;
    const int8_t level = OwnerLevel(kCardSpin);
    hitCounter = level == 3 ? 2 : level >= 4 ? 3 : 1;
    objectValues[0] = 0.3f;
    SetScale(*this, 0.25f);
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1) {
        rotationX = P(0);
        rotationY = P(1);
    }
}

// Above her while she holds the barrier's move; shards fly off every 20 frames; five guarded
// contacts or its hits spent end it, and a contact re-arms it after 6 frames.
void PirrelObject::UpdateBarrier() {
    if (sequenceIndex == 0) {
        const Pirrel* f = fighter;
        const bool restarted = f != nullptr && (f->action == 565 || f->action == 567) && f->sequenceIndex == 0 &&
                               f->frameIndex == 0;
        const bool otherMove = f != nullptr && f->action >= 500 && f->action <= 700 && f->action != 565 &&
                               f->action != 567;
        if (!HoldBarrierAbove(restarted || otherMove, 20))
            return;
        if (CheckGuardedCount(5)) {
            shared_objects::End(*this);
            return;
        }
        if (hitResult != 0 && ++objectCounters[0] >= 6) {
            hitResult = 0;
            objectCounters[0] = 0;
        }
    } else if (sequenceIndex == 1) {
        FadeOutAbove();
    }
    Step();
}

bool PirrelObject::HoldBarrierAbove(bool ends, int32_t shardEvery) {
    const Pirrel* f = fighter;
    const bool airborne = P(0) == 1.0f;
    const bool onFloor = f != nullptr && f->IsOnFloor();
    if (f == nullptr || ends || (f->action >= 50 && f->action <= 149) || hitCounter == 0 || (onFloor && airborne) ||
        (!onFloor && !airborne)) {
        shared_objects::End(*this);
        return false;
    }
    x = f->x;
    y = f->y + 100.0f;
    const float r1 = DiceF(100) - 50.0f;
    const float r2 = DiceF(100) - 50.0f;
    if (sequenceElapsed % shardEvery == 0) {
        const float shard[] = {r1, r2, 1.0f};
        CreateObject(861, x, y, direction, 1, shard, 3);
    }
    return true;
}

void PirrelObject::FadeOutAbove() {
    if (fighter == nullptr)
        return;
    x = fighter->x;
    y = fighter->y + 100.0f;
    shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 10);
    scaleX += objectValues[0];
    scaleY += objectValues[0];
    rotationZ += 20.0f;
    objectValues[0] = std::max(0.01f, objectValues[0] - 0.03f);
}

// ---- 827 ----

void PirrelObject::StartGathering() {
    SetScale(*this, 0.25f);
    skillIndex = kCardRain;
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            SetScale(*this, 2.0f);
            break;
        case 1:
            SetVelocityByAngle(P(0), P(1));
            StartRaindrop(*this);
            break;
        case 2:
        case 4:
            StartRaindrop(*this);
            break;
        case 3:
            vy = -20.0f;
            StartRaindrop(*this);
            break;
        default:
            break;
    }
}

void PirrelObject::UpdateGathering() {
    const int16_t s = sequenceIndex;
    if (s == 0)
        Grow(0.2f);
    // 2. A particle that rises off the top of the stage is gathered.
    if (s == 1) {
        if (!SurvivesOwnerHurt(0, 5))
            return;
        if (y >= 720.0f) {
            shared_objects::End(*this);
            if (fighter != nullptr)
                fighter->gatherCount = std::min<int16_t>(Pirrel::kMaxGathered, fighter->gatherCount + 1);
            return;
        }
    }
    // 3.
    if (s == 2) {
        P(1) *= 0.95f;
        SetVelocityByAngle(P(0), P(1));
        vy *= 0.15f;
        Grow(0.02f);
        if (!Fade(12))
            return;
    }
    // 4. A drop falls until it hits or reaches the floor, where it splashes.
    if (s == 3) {
        if (objectCounters[0] == 0) {
            vy -= 0.75f;
            if (!SurvivesOwnerHurt(0, 5))
                return;
            if (hitCounter <= 0 || IsOnFloor()) {
                objectCounters[0] = 1;
                const float up = DiceF(4) + 5.0f;
                const float side = DiceF(7) - 3.0f;
                vy = up;
                vx = side;
                hitCounter = 0;
                rotationZ = DiceF(360);
                if (IsOnFloor()) {
                    for (int i = 0; i < 2; ++i) {
                        const float a = DiceF(360);
                        const uint8_t layer = SinDeg(-a) > 0.0f ? kLayerBehind : 1;
                        const float speed = DiceF(20) * 0.1f + 3.0f;
                        const float splash[] = {a, speed, 4.0f};
                        CreateObject(827, x, y, direction, layer, splash, 3);
                    }
                }
            }
        }
        // A spent drop falls and fades, from the very frame it splashes on.
        if (objectCounters[0] == 1) {
            vy -= 0.5f;
            if (!Fade(10))
                return;
        }
    }
    // 5.
    if (s == 4) {
        P(1) *= 0.995f;
        SetVelocityByAngle(P(0), P(1));
        vy *= 0.15f;
        Grow(0.005f);
        if (!Fade(12))
            return;
    }
    // 6. The rain's emitter drops one gathered drop every third frame until none is left.
    if (s == 5) {
        if (fighter != nullptr && fighter->action >= 50 && fighter->action <= 149) {
            shared_objects::End(*this);
            fighter->gatherCount = 0;
            return;
        }
        if (sequenceElapsed % 3 == 0) {
            if (fighter == nullptr || fighter->gatherCount <= 0) {
                shared_objects::End(*this);
                return;
            }
            const float height = 700.0f + DiceF(25);
            const float dropX = objectCounters[0] % 6 == 0 ? x : x + 100.0f - DiceF(200);
            const float drop[] = {0.0f, 0.0f, 3.0f};
            CreateObject(827, dropX, height, direction, 1, drop, 3);
            --fighter->gatherCount;
            ++objectCounters[0];
        }
    }
    // 7.
    Drift();
    Step(1);
}
