// The objects of Pirrel's story actions: the mount 900 of the charge 710 (0 the mount she rides, 1
// and 2 its companion glow, 3 a shot of its fan, 4 the shot's end, 5 the leap that carries her
// out), the arcing missiles 901 of the volleys 720 and 721 (0 arcing round, 1 a trail particle, 2
// the burst, 3 flying straight), the tornado 902 of 730 (0 rising, 1 hitting, 2 and up playing
// out), the bombardment 903 of the barrage 740 (0 a flash, 1 and 6 volleys, 2 and 3 heavy
// streaks, 4 and 5 the rings round her, 7 a falling shard, 8 its spark, 9 a bomb dropping shards),
// and the streak 997 of her entrance pose.
//
// Fields: P0, P1 an angle and a speed; objectCounters[0] a step count, objectValues[0] a turn or a
// floor speed, objectValues[1] 901's arc.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_object.h"

using shared_objects::DiceF;
using shared_objects::SetScale;

namespace {

// The mount's fan at the far side, by difficulty 0..3: its shots and the first shot's angle.
struct MountFan {
    int shots;
    float firstAngle;
};
constexpr MountFan kMountFans[4] = {{2, 170.0f}, {4, 150.0f}, {5, 140.0f}, {6, 120.0f}};
// The tornado's hitting time by difficulty 0..3.
constexpr int32_t kTornadoFrames[4] = {180, 320, 500, 600};

bool KnownDifficulty() {
    return BattleStateInstance.difficulty >= 0 && BattleStateInstance.difficulty <= 3;
}

bool OwnerDown(const PirrelObject& o) {
    return o.fighter == nullptr || o.fighter->life <= 0;
}

// The fighter runs `action` in its sequence 1 or 2.
bool OwnerRunsPhase(const PirrelObject& o, int16_t action) {
    return o.OwnerIn(action, action) && (o.fighter->sequenceIndex == 1 || o.fighter->sequenceIndex == 2);
}

// p -= amount, not below floor.
void SlowParam(float& p, float amount, float floor) {
    p = std::max(floor, p - amount);
}

}  // namespace

// ---- 900 ----

void PirrelObject::StartMount() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0: {
            const float params[] = {0.0f, 0.0f, 1.0f};
            CreateChildObject(kMount, x, y + 100.0f, direction, 1, params, 3);
            hitCounter = 1;
            break;
        }
        case 1:
            scaleX = 3.0f;
            scaleY = 2.0f;
            break;
        case 3:
            SetScale(*this, 2.0f);
            hitCounter = 1;
            rotationZ = P(0);
            break;
        case 5:
            vx = 30.0f;
            vy = -2.0f;
            break;
        default:
            break;
    }
}

// Sequence 0: she rides it across; past the far edge it fires its fan, and well beyond it tells
// the charge how to go on (the command word 1, or 3 to leap out) and ends.
bool PirrelObject::RideMount() {
    Pirrel* f = fighter;
    if (!OwnerRunsPhase(*this, 710)) {
        shared_objects::End(*this);
        return false;
    }
    if (f->hitStop == 0)
        x += P(1) * static_cast<float>(direction);
    f->x = x;
    f->y = y;
    if (x > 0.0f && x < 1280.0f && f->sequenceIndex == 2)
        f->SetSequence(1);
    const bool pastEdge = direction > 0 ? x >= 1280.0f : x <= 0.0f;
    if (objectCounters[0] == 0 && pastEdge) {
        const MountFan fan = KnownDifficulty() ? kMountFans[BattleStateInstance.difficulty] : MountFan{0, 0.0f};
        for (int i = 0; i < fan.shots; ++i) {
            const float params[] = {fan.firstAngle + 20.0f * static_cast<float>(i), 6.0f, 3.0f};
            CreateObject(kMount, x, y + 100.0f, direction, 1, params, 3);
        }
        if (f->sequenceIndex == 1)
            f->NextSequence();
        objectCounters[0] = 1;
    }
    if (x >= 2000.0f || x <= -720.0f) {
        int16_t& command = f->actionCounters[0];
        if (command == 0)
            command = BattleStateInstance.difficulty <= 1 ? 3 : 1;
        else if (command == 2)
            command = 3;
        shared_objects::End(*this);
        return false;
    }
    return true;
}

void PirrelObject::UpdateMount() {
    switch (sequenceIndex) {
        case 0:
            if (!RideMount())
                return;
            break;
        case 1:
        case 2:
            if (parent == nullptr) {
                shared_objects::End(*this);
                return;
            }
            x = parent->x;
            y = parent->y + 100.0f;
            break;
        case 3:
            CheckClashCount(2);
            CheckGuardedCount(5);
            if (hitResult != 0 || OwnerDown(*this)) {
                NextSequence();
                return;
            }
            if (!WithinBounds())
                return;
            Fly();
            break;
        case 4:
            Grow(0.05f);
            SlowParam(P(1), 1.0f, 1.0f);
            Fly();
            break;
        case 5:
            if (fighter != nullptr) {
                fighter->x = x;
                fighter->y = y;
            }
            x += vx * static_cast<float>(direction);
            y -= vy;
            vx = std::max(10.0f, vx - 0.75f);
            if (sequenceElapsed >= 20) {
                if (fighter != nullptr)
                    fighter->actionCounters[0] = 1;
                shared_objects::End(*this);
                return;
            }
            break;
        default:
            break;
    }
    Step(5);
}

// ---- 901 ----

void PirrelObject::StartArcingMissile() {
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    rotationZ = s <= 3 ? P(0) : 0.0f;
    if (s == 0) {
        hitCounter = 1;
        objectValues[0] = P(0);
        objectValues[1] = 270.0f;
    } else if (s == 3) {
        hitCounter = 1;
    }
}

// Sequences 0 and 3: flying, ending in the burst on a hit or once she is down.
bool PirrelObject::ArcingMissileFlies(int16_t guarded) {
    CheckGuardedCount(guarded);
    CheckClashCount(5);
    if (hitResult != 0 || OwnerDown(*this)) {
        NextSequence();
        return false;
    }
    SlowParam(P(1), 0.5f, 5.0f);
    rotationZ = P(0);
    Fly();
    return true;
}

void PirrelObject::UpdateArcingMissile() {
    if (!SurvivesResult5())
        return;
    switch (sequenceIndex) {
        case 0:
            // The trail takes the angle of the frame before, as it is dropped ahead of the turn.
            Trail(kArcingMissile, 1.0f, 10);
            // It swings round from behind its angle over 270 degrees, then flies on straight.
            P(0) = objectValues[0] + objectValues[1] - 90.0f;
            objectValues[1] = std::max(0.0f, objectValues[1] - 2.0f);
            if (!ArcingMissileFlies(5))
                return;
            if (objectValues[1] == 0.0f && ++objectCounters[0] >= 300 && !WithinBounds())
                return;
            break;
        case 1:
            if (!Fade(20))
                return;
            break;
        case 2:
            Grow(0.1f, 0.1f);
            if (!Fade(5))
                return;
            break;
        case 3:
            Trail(kArcingMissile, 1.0f, 10);
            if (!ArcingMissileFlies(20) || !WithinBounds())
                return;
            break;
        default:
            break;
    }
    Step(3);
}

// ---- 902 ----

void PirrelObject::StartTornado() {
    scaleX = 1.0f;
    hitCounter = 1;
    scaleY = 2.0f;
    vx = P(1);
}

void PirrelObject::UpdateTornado() {
    const int16_t s = sequenceIndex;
    if (s <= 1) {
        vx = std::max(3.0f, vx - 0.4f);
        if (direction > 0 && x >= 1240.0f)
            direction = -1;
        else if (direction < 0 && x <= 40.0f)
            direction = 1;
        if (sequenceElapsed % 3 == 0) {
            objectValues[0] -= 16.0f;
            if (objectValues[0] < -180.0f)
                objectValues[0] += 360.0f;
            const float a = objectValues[0];
            const uint8_t layer = a >= 0.0f && a <= 180.0f ? 1 : kLayerBehind;
            const float params[] = {a, 15.0f, 1.0f};
            CreateObject(kShockWave, x, y, direction, layer, params, 3);
        }
    } else {
        vx = std::max(0.0f, vx - 0.2f);
    }
    if (s == 1) {
        CheckGuardedCount(0);
        if (hitResult != 0 && ++objectCounters[0] >= 6) {
            hitCounter = 1;
            hitResult = 0;
            objectCounters[0] = 0;
        }
        const int32_t lifetime = kTornadoFrames[KnownDifficulty() ? BattleStateInstance.difficulty : 0];
        if (sequenceElapsed > lifetime || OwnerDown(*this)) {
            hitCounter = 0;
            NextSequence();
        }
    }
    x += vx * static_cast<float>(direction);
    Step();
}

// ---- 903 ----

void PirrelObject::StartBombardment() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
        case 2:
        case 3:
            hitCounter = 1;
            rotationZ = P(0);
            break;
        case 4:
        case 5:
            shared_objects::SetAlpha(*this, 0);
            break;
        case 6: {
            rotationZ = P(0);
            scaleX = DiceF(50) * 0.01f + 1.0f;
            scaleY = DiceF(50) * 0.01f + 1.0f;
            break;
        }
        case 7:
            hitCounter = 1;
            SetVelocityByAngle(P(0), P(1));
            objectValues[0] = -5.0f - DiceF(50) * 0.1f;
            break;
        default:
            break;
    }
}

// Sequences 2 and 3: a heavy streak that stretches and, after 180 frames, thins and fades.
bool PirrelObject::StreakFlies(float stretch, float thinning) {
    if (OwnerDown(*this)) {
        shared_objects::End(*this);
        return false;
    }
    CheckGuardedCount(0);
    Fly();
    scaleX += stretch;
    scaleY *= thinning;
    if (objectCounters[0] == 0 && sequenceElapsed >= 180)
        objectCounters[0] = 1;
    if (objectCounters[0] == 1) {
        scaleY *= 0.95f;
        if (!Fade(20))
            return false;
        shared_objects::DarkenColour(*this, 0, 20, 20);
    }
    return true;
}

void PirrelObject::UpdateBombardment() {
    switch (sequenceIndex) {
        case 0:
            x += 40.0f * static_cast<float>(direction);
            y += 8.0f;
            if (x > 1380.0f || x < -100.0f) {
                shared_objects::End(*this);
                return;
            }
            break;
        case 1:
        case 6:
            if (OwnerDown(*this)) {
                shared_objects::End(*this);
                return;
            }
            CheckGuardedCount(0);
            Fly();
            if (sequenceElapsed >= 180) {
                shared_objects::End(*this);
                return;
            }
            break;
        case 2:
            if (!StreakFlies(0.025f, 0.95f))
                return;
            break;
        case 3:
            if (!StreakFlies(0.05f, 0.98f))
                return;
            break;
        case 4:
        case 5: {
            if (!OwnerRunsPhase(*this, 740)) {
                shared_objects::End(*this);
                return;
            }
            x = fighter->x;
            y = fighter->y + 100.0f;
            rotationZ += sequenceIndex == 4 ? 1.0f : -1.0f;
            // Held at 255 from the frame after it has passed 245.
            const int32_t alpha = shared_objects::Alpha(*this);
            shared_objects::SetAlpha(*this, alpha > 245 ? 255 : alpha + 10);
            break;
        }
        case 7:
            if (hitResult != 0) {
                NextSequence();
                return;
            }
            vy = std::max(objectValues[0], vy - 0.2f);
            Drift();
            if (!WithinBounds())
                return;
            break;
        case 8:
            // The spark of a shard's hit shows for five frames, then fades.
            shared_objects::MultiplyScale(*this, 0.92f);
            if (sequenceElapsed >= 5) {
                if (!Fade(20))
                    return;
                shared_objects::DarkenColour(*this, 0, 20, 20);
            }
            break;
        case 9:
            Fly();
            if (sequenceElapsed % 3 == 0) {
                const float angle = -70.0f - DiceF(40);
                const float speed = DiceF(60) * 0.1f + 4.0f;
                const float params[] = {angle, speed, 7.0f};
                CreateObject(kBombardment, x, y, direction, 1, params, 3);
            }
            if (!WithinBounds())
                return;
            if (sequenceElapsed >= 60) {
                shared_objects::End(*this);
                return;
            }
            break;
        default:
            break;
    }
    Step();
}

// ---- 997 ----

void PirrelObject::StartEntranceStreak() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        vx = 30.0f;
        vy = 15.0f;
    }
}

void PirrelObject::UpdateEntranceStreak() {
    if (sequenceIndex == 0 && (x > 1480.0f || x < -200.0f)) {
        shared_objects::End(*this);
        return;
    }
    Drift();
    Step();
}
