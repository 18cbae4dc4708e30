// The objects of Pirrel's skills of move slots 0 and 1: the single shot 810 (0 flying, 1 falling,
// 2 running along the ground, 3 its burst, 4 and 5 the stronger forms), the fan shot 811 (0
// flying, 1 its burst, 2 its trail), the whirlwind column 812 (0 a segment that grows the next
// above it, 2 debris), the rush auras 815 and 816, and the shot 817 thrown back from the leap (0
// and 3 flying, 1 its companion glow, 2 its trail).
//
// Fields: P0 the angle, P1 the speed, P2 the first sequence, P3 the segments a column still grows;
// objectCounters[0] the frames since 817's contact, objectValues[0] the trail's spin.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_object.h"

using shared_objects::DiceF;
using shared_objects::SetScale;

namespace {

constexpr int8_t kCardBackShot = 9;


}  // namespace

// ---- 810 ----

void PirrelObject::StartSingleShot() {
    skillIndex = kCardSingle;
    SetScale(*this, 1.5f);
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
}

void PirrelObject::UpdateSingleShot() {
    if (!SurvivesResult5())
        return;
    const int8_t level = OwnerLevel(kCardSingle);
    const int16_t s = sequenceIndex;
    // 1.
    if (s <= 2 && !SurvivesOwnerHurt(5, 10))
        return;
    // 2.
    if (s == 0 || s == 2 || s == 4 || s == 5) {
        if ((s == 0 || s == 2) && level >= 1)
            CheckGuardedCount(5);
        else if (s == 4)
            CheckGuardedCount(10);
        else if (s == 5)
            CheckGuardedCount(12);
        if (hitResult != 0) {
            SetSequence(3);
            return;
        }
        if (!WithinBounds())
            return;
        if (frameTimer > 60) {
            SetSequence(3);
            return;
        }
        if (s == 2) {
            const float floor = GetFloorHeight();
            if (!IsOnFloor() || floor > y || sequenceElapsed >= 15 * level) {
                SetSequence(3);
                return;
            }
        }
    }
    // 3. Falling: on the floor it runs along it (both ways at level 4) with its burst.
    if (s == 1) {
        CheckGuardedCount(10);
        if (hitResult != 0) {
            SetSequence(3);
            return;
        }
        if (HasLanded()) {
            if (level == 0) {
                SetSequence(3);
                return;
            }
            SetSequence(2);
            y = GetFloorHeight();
            P(0) = 0.0f;
            P(1) = 15.0f;
            rotationZ = 0.0f;
            if (level == 4) {
                const float runner[] = {0.0f, 15.0f, 2.0f};
                CreateObject(810, x, y, static_cast<int8_t>(-direction), 1, runner, 3);
            }
            const float burst[] = {0.0f, 0.0f, 3.0f};
            CreateObject(810, x, y, direction, 1, burst, 3);
            return;
        }
        if (x > 1380.0f || x < -100.0f || y > 1000.0f) {
            shared_objects::End(*this);
            return;
        }
        if (frameTimer > 60)
            SetSequence(2);
    }
    // 4.
    if (sequenceIndex == 3) {
        Grow(0.05f);
        P(1) = std::max(1.0f, P(1) - 1.0f);
    }
    // 5.
    Fly();
    Step(4);
}

// ---- 811 ----

void PirrelObject::StartFanShot() {
    skillIndex = kCardFan;
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
}

// Slows to 2 while it turns upward by a degree a frame; a hit, its lifetime (90 frames at level
// 4, else 60) or the fan thrown again ends its flight.
void PirrelObject::UpdateFanShot() {
    if (!SurvivesResult5())
        return;
    if (sequenceIndex == 0) {
        if (!SurvivesOwnerHurt(0, 7))
            return;
        Trail(811, 2.0f, 3);
        CheckGuardedCount(5);
        const int32_t lifetime = OwnerLevel(kCardFan) == 4 ? 90 : 60;
        const bool thrownAgain = fighter != nullptr && OwnerIn(505, 509) && fighter->sequenceIndex == 0 &&
                                 fighter->frameIndex == 0;
        if (hitResult != 0 || sequenceElapsed >= lifetime || thrownAgain) {
            NextSequence();
            return;
        }
        P(1) = std::max(2.0f, P(1) - 1.0f);
        if (P(1) > 2.0f)
            P(0) -= 1.0f;
        SetVelocityByAngle(P(0), P(1));
        rotationZ = P(0);
        Drift();
    }
    UpdateBulletRemains();
}

// ---- 812 ----

void PirrelObject::StartColumn() {
    skillIndex = kCardColumn;
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        rotationZ = DiceF(20) - 10.0f;
        SetScale(*this, DiceF(75) * 0.01f + 1.0f);
    } else if (sequenceIndex == 2) {
        rotationZ = DiceF(20) - 10.0f;
        SetScale(*this, DiceF(50) * 0.01f + 0.75f);
    }
}

// A segment grows the next one above it at its fourth frame while segments are left (not when it
// clashed then), lives 25 frames (30 at level 3, 35 at 4) and creeps forward; debris flies out
// and fades.
void PirrelObject::UpdateColumn() {
    if (!SurvivesResult5())
        return;
    if (sequenceIndex == 2) {
        P(1) *= 0.97f;
        SetVelocityByAngle(P(0), P(1));
        vy *= 0.15f;
        if (!Fade(10))
            return;
        Drift();
        Step(2);
        return;
    }
    if (sequenceIndex == 0) {
        if (ShatterIfOwnerHurt(0, 1, 2)) {
            NextSequence();
            return;
        }
        if (sequenceElapsed == 4 && hitResult != 4 && hitResult != 8 && P(3) > 0.0f) {
            const float a = DiceF(20) - 100.0f;
            const float d = DiceF(20) + 75.0f;
            const float segment[] = {a, d, 0.0f, P(3) - 1.0f};
            CreateObject(812, x + CosDeg(-a) * d * static_cast<float>(direction), y + SinDeg(-a) * d, direction, 1,
                         segment, 4);
        }
        CheckGuardedCount(3);
        const int8_t level = OwnerLevel(kCardColumn);
        const int32_t lifetime = level == 4 ? 35 : level == 3 ? 30 : 25;
        if (sequenceElapsed >= lifetime) {
            NextSequence();
            return;
        }
        x += 3.0f * static_cast<float>(direction);
    }
    Drift();
    Step(2);
}

// ---- 815, 816 ----

void PirrelObject::StartAura() {
    rotationZ = P(0);
}

// 815 rides 90 above her through the wind-up and the rush of 520..523; then it plays out.
void PirrelObject::UpdateStraightAura() {
    if (!SurvivesResult5())
        return;
    const bool rushing = OwnerIn(520, 524) && fighter->sequenceIndex <= 1;
    if (sequenceIndex >= 2) {
        Step();
        return;
    }
    if (!rushing) {
        SetSequence(2);
        return;
    }
    if (OwnerIn(520, 523)) {
        x = fighter->x;
        y = fighter->y + 90.0f;
    }
    Step();
}

// 816 rides with 525..528 (90 above her) up to their stop, and with 529 (P1 above her) through
// its runs; then it plays out.
void PirrelObject::UpdateTurningAura() {
    if (!SurvivesResult5())
        return;
    if (sequenceIndex >= 2) {
        Step();
        return;
    }
    const bool redirected = OwnerIn(529, 529);
    const bool following = redirected ? fighter->sequenceIndex != 0 && fighter->sequenceIndex < 16
                                      : OwnerIn(525, 528) && fighter->sequenceIndex < 3;
    if (!following) {
        SetSequence(2);
        return;
    }
    x = fighter->x;
    y = fighter->y + (redirected ? P(1) : 90.0f);
    Step();
}

// ---- 817 ----

void PirrelObject::StartBackShot() {
    StartTumblingShot(kCardBackShot);
}

// 817, 822: in sequence 0 the shot with its companion glow (1), in 2 a trail spark tumbling at
// random.
void PirrelObject::StartTumblingShot(int8_t card) {
    skillIndex = card;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        hitCounter = 1;
        rotationZ = P(0);
        const float companion[] = {0.0f, 0.0f, 1.0f};
        CreateObject(action, x, y, direction, 1, companion, 3);
    } else if (sequenceIndex == 2) {
        SetScale(*this, static_cast<float>(RandomU32() % 10u) * 0.1f + 1.0f);
        rotationZ = DiceF(360);
        objectValues[0] = DiceF(20) + 10.0f;
        rotationY = DiceF(25) + 50.0f;
        rotationX = static_cast<float>(direction) * P(0);
    }
}

// Flies with its trail, hitting again every third frame while hits are left in its first 10
// frames; then it slows and fades. At level 4 of card 109 a hit turns it into its second flight
// (3) with two more hits at half its speed.
void PirrelObject::UpdateBackShot() {
    if (!SurvivesResult5())
        return;
    if (sequenceIndex == 0 || sequenceIndex == 3) {
        if (!SurvivesOwnerHurt(4, 3))
            return;
        Trail(817, 2.0f, 2);
        CheckGuardedCount(10);
        CheckClashCount(3);
        if (hitResult != 0) {
            if (sequenceIndex == 0 && OwnerLevel(kCardBackShot) >= 4) {
                SetSequence(3);
                hitCounter = 2;
                P(1) *= 0.5f;
                return;
            }
            if (hitCounter > 0 && ++objectCounters[0] >= 3) {
                objectCounters[0] = 0;
                hitResult = 0;
            }
        }
        if (sequenceElapsed >= 10)
            hitCounter = 0;
        if (hitCounter == 0) {
            P(1) *= 0.85f;
            if (!Fade(10))
                return;
        }
        Fly();
    }
    if (sequenceIndex == 1) {
        Grow(0.1f);
        rotationZ += 10.0f;
        if (!Fade(15))
            return;
    }
    if (sequenceIndex == 2) {
        rotationZ += objectValues[0];
        objectValues[0] *= 0.95f;
        Grow(0.1f);
        if (!Fade(20))
            return;
    }
    Step(2);
}
