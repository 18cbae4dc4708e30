// The objects of Bellweth's skill slot 0: the ground wave 810 (the wave 0 that rises as a pillar 1
// or as slanted pillars 4 and 5 by the skill card's level, its smoke 2 and sparks 3), the standing
// hit 811 that lasts the one sequence it starts in, and the wave with debris 812 (the wave 0, its
// sparks 1, the wave that throws debris 2, and the debris 3).
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/bellweth/bellweth_ids.h"
#include "fighters/bellweth/bellweth_object.h"

using namespace bellweth_ids;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

namespace {

// The pillars a wave rises into by the owner's level of skill card 0: their angles and sequence.
struct PillarRise {
    float angles[4];
    int count;
    float sequence;
};
constexpr PillarRise kOnePillar = {{-90.0f}, 1, 1.0f};
constexpr PillarRise kTwoPillars = {{-70.0f, -110.0f}, 2, 4.0f};
constexpr PillarRise kFourPillars = {{-70.0f, -110.0f, -50.0f, -130.0f}, 4, 4.0f};

const PillarRise& PillarsOfLevel(int32_t level) {
    return level >= 4 ? kFourPillars : level == 3 ? kTwoPillars : kOnePillar;
}

// The floor under the object is no longer at its height.
bool FloorChanged(const BellwethObject& o) {
    return o.GetFloorHeight() != o.y;
}

}  // namespace

// ---- 810 ----

void BellwethObject::StartGroundWave() {
    skillIndex = 0;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 1;
            break;
        case 1:
        case 4:
        case 5:
            hitCounter = 1;
            objectValues[0] = 2.0f;
            break;
        case 2:
            SetScale(*this, 1.0f + DiceF(15) * 0.1f);
            rotationZ = DiceF(360);
            break;
        case 3:
            SetScale(*this, 1.0f + DiceF(15) * 0.1f);
            objectCounters[0] = static_cast<int16_t>(RandomInt(20) + 10);
            rotationZ = DiceF(360);
            break;
        default:
            break;
    }
}

namespace {

// The wave runs along the floor until it meets an opponent above it or the floor changes; then it
// rises into pillars.
void RunWave(BellwethObject& o) {
    if (o.Shatter(0, 2, 5))
        return;
    if (o.sequenceElapsed % 3 == 0)
        o.Smoke(false);
    o.CheckGuardedCount(0);
    if (o.hitResult != 0) {
        o.Burst(kGroundWave, 15.0f, 150, 3.0f);
        End(o);
        return;
    }
    const Character* opponent = o.target;
    const bool opponentAbove = opponent != nullptr && AbsF(opponent->x - o.x) < 60.0f && opponent->y > o.y;
    if (opponentAbove || FloorChanged(o)) {
        const PillarRise& rise = PillarsOfLevel(o.OwnerLevel(0));
        for (int i = 0; i < rise.count; ++i)
            o.EmitHere(kGroundWave, rise.angles[i], 0.0f, rise.sequence);
        End(o);
        return;
    }
    o.Fly();
}

// The pillars pulse upward; a slanted one loses its sideways speed.
void RunPillar(BellwethObject& o, int16_t shardsA, int16_t shardsB, bool slanted) {
    if (o.Shatter(0, shardsA, shardsB) || o.ReactToOwnerSignal()) {
        End(o);
        return;
    }
    o.CheckGuardedCount(5);
    if (o.sequenceElapsed % 3 == 0)
        o.Smoke(true);
    if (o.hitResult != 0) {
        o.Burst(kGroundWave, 15.0f, 150, 3.0f);
        End(o);
        return;
    }
    o.P(1) = 5.0f + 3.0f * SinDeg(6.0f * static_cast<float>(o.sequenceElapsed));
    o.Fly();
    if (slanted) {
        o.objectValues[0] *= 0.98f;
        o.vx *= o.objectValues[0];
    }
}

}  // namespace

void BellwethObject::UpdateGroundWave() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            RunWave(*this);
            break;
        case 1:
            RunPillar(*this, 2, 5, false);
            break;
        case 2:
            P(1) *= 0.995f;
            Fly();
            Fade(10);
            break;
        case 3:
            SlowingSpark();
            break;
        case 4:
            RunPillar(*this, 1, 5, true);
            break;
        case 5:
            RunPillar(*this, 1, 2, true);
            break;
        default:
            break;
    }
    MoveWithinWideStage();
}

// ---- 811 ----

void BellwethObject::StartStandingHit() {
    skillIndex = 4;
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
}

void BellwethObject::UpdateStandingHit() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    if (sequenceIndex <= 4)
        CheckGuardedCount(0);
    StandardEnd({1, 2, 3, 4, 5});
}

// ---- 812 ----

void BellwethObject::StartDebrisWave() {
    skillIndex = 8;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 2:
            hitCounter = 1;
            y = GetFloorHeight();
            break;
        case 1:
            SetScale(*this, 1.0f + DiceF(15) * 0.1f);
            objectCounters[0] = static_cast<int16_t>(RandomInt(20) + 10);
            rotationZ = DiceF(360);
            break;
        case 3:
            SetScale(*this, 1.0f + DiceF(15) * 0.1f);
            rotationZ = DiceF(360);
            objectValues[0] = 0.25f + DiceF(25) * 0.01f;
            break;
        default:
            break;
    }
}

namespace {

// The wave with debris: it bursts on a contact or where the floor changes height.
void RunDebrisWave(BellwethObject& o, bool throwsDebris) {
    if (o.Shatter(0, 2, 5))
        return;
    if (!throwsDebris && o.sequenceElapsed % 3 == 0)
        o.Smoke(false);
    if (throwsDebris && o.sequenceElapsed % 2 == 0) {
        const float angle = DiceF(360);
        const float speed = DiceF(20) * 0.1f;
        const float atX = o.x + DiceF(100) - 50.0f;
        o.Emit(kDebrisWave, atX, o.y, 1, angle, speed, 3.0f);
    }
    o.CheckGuardedCount(0);
    if (throwsDebris)
        o.CheckClashCount(3);
    if (o.hitResult != 0 || FloorChanged(o)) {
        o.Burst(kDebrisWave, 15.0f, 150, 1.0f);
        End(o);
        return;
    }
    o.Fly();
}

}  // namespace

void BellwethObject::UpdateDebrisWave() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            RunDebrisWave(*this, false);
            break;
        case 1:
            SlowingSpark();
            break;
        case 2:
            RunDebrisWave(*this, true);
            break;
        case 3:
            if (Fade(6))
                vy += objectValues[0];
            break;
        default:
            break;
    }
    MoveWithinWideStage();
}
