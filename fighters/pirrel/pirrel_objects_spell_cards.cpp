// The objects of Pirrel's spell cards: the gust 850 (0 gathering, 1 hitting, then fading), the
// whirlwind 851 round her, the storm 852 (0 the controller that pushes the opponent while her link
// time lasts, 1 streaks, 2 and 3 debris), the homing bullets 854 (0 flying, 1 the burst, 2 the
// trail), the ground rush 855, the haste aura 857 (0 round her, 1 and 2 its particles), the shower's
// orbs 858, the barrier 861 (0 above her, 1 its end; also the shards of object 826) and the
// charge's aura 862.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/pirrel/pirrel_object.h"

using shared_objects::DiceF;
using shared_objects::SetScale;

namespace {


// A hit spent is armed again every sixth frame.
void RearmEverySixth(PirrelObject& o) {
    if (o.hitResult == 0)
        return;
    if (++o.objectCounters[0] >= 6) {
        o.hitCounter = 1;
        o.hitResult = 0;
        o.objectCounters[0] = 0;
    }
}

// Gusts of effect 129 at the two points, every tenth frame one facing on and five frames later
// one facing back.
void Gusts(PirrelObject& o, float frontX, float backX) {
    if (o.sequenceElapsed % 10 == 0)
        o.SpawnEffect(129, frontX, o.y, o.direction, 1);
    if (o.sequenceElapsed % 10 == 5)
        o.SpawnEffect(129, backX, o.y, -o.direction, 1);
}

}  // namespace

// ---- 850 ----

void PirrelObject::StartGust() {
    scaleX = 1.0f;
    scaleY = 2.0f;
    hitCounter = 1;
    vx = 10.0f;
}

void PirrelObject::UpdateGust() {
    if (sequenceIndex <= 1) {
        vx = std::max(1.0f, vx - 0.4f);
        Gusts(*this, x, x);
    } else {
        vx = std::max(0.0f, vx - 0.2f);
    }
    x += vx * static_cast<float>(direction);
    if (sequenceIndex == 1) {
        CheckGuardedCount(0);
        RearmEverySixth(*this);
        if (sequenceElapsed > 90) {
            NextSequence();
            return;
        }
    }
    Step();
}

// ---- 851 ----

void PirrelObject::StartWhirlwind() {
    hitCounter = 1;
    SetScale(*this, 1.2f);
}

void PirrelObject::UpdateWhirlwind() {
    if (sequenceIndex <= 1 && fighter != nullptr) {
        x = fighter->x;
        y = fighter->y;
        const float d = static_cast<float>(direction);
        Gusts(*this, x - 100.0f * d, x + 100.0f * d);
    }
    if (sequenceIndex == 1) {
        CheckGuardedCount(0);
        if (sequenceElapsed % 5 == 0) {
            hitCounter = 1;
            hitResult = 0;
        }
        if (!OwnerIn(601, 601) || fighter->sequenceIndex > 1) {
            NextSequence();
            return;
        }
    }
    Step();
}

// ---- 852 ----

void PirrelObject::StartStorm() {
    hitCounter = 1;
    SetScale(*this, DiceF(50) * 0.01f + 1.0f);
    rotationZ = DiceF(360);
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (s == 1)
        SetScale(*this, DiceF(100) * 0.01f + 1.0f);
    if (s >= 2)
        SetVelocityByAngle(P(0), P(1));
    if (s == 2)
        objectValues[0] = DiceF(20) - 10.0f;
    else if (s == 3)
        objectValues[0] = DiceF(14) - 7.0f;
}

// The controller sends debris and streaks across the stage and blows the opponent the way the
// storm goes while her link time lasts.
void PirrelObject::UpdateStorm() {
    const int16_t s = sequenceIndex;
    if (s == 0) {
        const float fromX = direction == 1 ? -100.0f : 1380.0f;
        if (sequenceElapsed % 9 == 0) {
            const float a = 20.0f - DiceF(40);
            const float speed = DiceF(10) + 50.0f;
            const float atY = DiceF(640);
            const float debris[] = {a, speed, 2.0f};
            CreateObject(852, fromX, atY, direction, 1, debris, 3);
        }
        if (sequenceElapsed % 25 == 0) {
            const float a = 15.0f - DiceF(30);
            const float speed = DiceF(10) + 35.0f;
            const float atY = DiceF(640);
            const float debris[] = {a, speed, 3.0f};
            CreateObject(852, fromX, atY, direction, 1, debris, 3);
        }
        if (sequenceElapsed % 15 == 0) {
            const float atY = DiceF(640) - 180.0f;
            const float atX = direction == 1 ? -400.0f - DiceF(128) : 1680.0f + DiceF(128);
            const float streak[] = {0.0f, 0.0f, 1.0f};
            CreateObject(852, atX, atY, direction, 1, streak, 3);
        }
        if (fighter == nullptr) {
            shared_objects::End(*this);
            return;
        }
        float& wind = objectValues[1];
        wind = fighter->linkFrames >= 14 ? std::min(7.0f, wind + 0.5f) : std::max(0.0f, wind - 0.5f);
        const Character* opponent = fighter->target;
        if (fighter->linkFrames <= 0 || fighter->life <= 0 || opponent == nullptr || opponent->life <= 0) {
            shared_objects::End(*this);
            return;
        }
        const float push = static_cast<float>(opponent->direction) * wind;
        fighter->pushOpponentX = direction == -1 ? -push : push;
    }
    if (s == 1) {
        SetVelocityByAngle(-10.0f, 100.0f);
        rotationZ = -10.0f;
        if ((direction == 1 && x > 1880.0f) || (direction == -1 && x < -600.0f)) {
            shared_objects::End(*this);
            return;
        }
    }
    if (s == 2 || s == 3) {
        rotationZ += objectValues[0];
        if (sequenceElapsed == 120) {
            shared_objects::End(*this);
            return;
        }
    }
    Drift();
    Step();
}

// ---- 854 ----

void PirrelObject::StartHomingBullet() {
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
}

void PirrelObject::UpdateHomingBullet() {
    if (sequenceIndex == 0) {
        Trail(854, 2.0f, 2);
        if (hitResult == 6) {
            ++hitCounter;
            hitResult = 0;
        }
        if (hitResult != 0)
            NextSequence();
        P(0) += P(1);
        SetVelocityByAngle(P(0), 40.0f);
        rotationZ = P(0);
        Drift();
    }
    UpdateBulletRemains();
}

// ---- 855 ----

void PirrelObject::StartGroundRush() {
    hitCounter = 7;
    vx = 30.0f;
    SetScale(*this, 2.0f);
}

// It stops for four frames at each of its seven hits.
void PirrelObject::UpdateGroundRush() {
    if (sequenceIndex == 1) {
        if (sequenceElapsed % 5 == 0)
            SpawnEffect(127, x, 0.0f, direction, -1);
        CheckGuardedCount(0);
        if (hitResult != 0) {
            ++objectCounters[0];
            vx = 0.0f;
            if (objectCounters[0] > 3) {
                hitResult = 0;
                vx = 30.0f;
                objectCounters[0] = 0;
            }
        }
        if (hitCounter <= 0) {
            NextSequence();
            return;
        }
    }
    if (sequenceIndex == 2) {
        hitCounter = 0;
        scaleY *= 0.9f;
        scaleX += 0.2f;
    }
    if (x <= -300.0f || x >= 1680.0f) {
        shared_objects::End(*this);
        return;
    }
    x += vx * static_cast<float>(direction);
    Step();
}

// ---- 857 ----

void PirrelObject::StartHasteAura() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1 || sequenceIndex == 2) {
        SetVelocityByAngle(P(0), P(1));
        rotationZ = DiceF(360);
        SetScale(*this, DiceF(10) * 0.1f + 0.75f);
        shared_objects::SetAlpha(*this, 0);
        objectValues[0] = DiceF(40) * 0.1f - 2.0f;
    }
}

void PirrelObject::SpawnAuraParticle() {
    const float a = DiceF(360);
    const float speed = DiceF(6);
    const float kind = DiceF(2) + 1.0f;
    const float dy = DiceF(100);
    const float dx = DiceF(200);
    const float particle[] = {a, speed, kind};
    CreateObject(857, x + 100.0f - dx, y + dy, direction, 1, particle, 3);
}

void PirrelObject::UpdateHasteAura() {
    if (sequenceIndex == 0) {
        if (fighter == nullptr || fighter->hasteFrames <= 0) {
            shared_objects::End(*this);
            return;
        }
        x = fighter->x;
        y = fighter->y;
        if (DiceF(100) <= 10.0f)
            SpawnAuraParticle();
    } else {
        rotationZ += objectValues[0];
        if (objectCounters[0] == 0) {
            const int32_t alpha = shared_objects::Alpha(*this) + 20;
            shared_objects::SetAlpha(*this, alpha > 235 ? 255 : alpha);
            if (alpha > 235)
                objectCounters[0] = 1;
        } else if (!Fade(5)) {
            return;
        }
        vy -= 0.1f;
        vx *= 0.99f;
    }
    Drift();
    Step();
}

// ---- 858 ----

void PirrelObject::StartShowerOrb() {
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1)
        SetVelocityByAngle(P(0), P(1));
}

// As the volley's orb, but its dive ends on the floor or with its hit spent.
void PirrelObject::UpdateShowerOrb() {
    if (sequenceIndex == 1 && SurvivesResult5()) {
        if (life < 0 || IsOnFloor() || hitCounter <= 0) {
            SetSequence(2);
            vx *= 0.1f;
            vy *= 0.1f;
            return;
        }
        Drift();
        Step();
        return;
    }
    UpdateHomingOrb();
}

// ---- 861 ----

void PirrelObject::StartShard() {
    hitCounter = 10;
    objectValues[0] = 0.3f;
    SetScale(*this, 0.25f);
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1) {
        rotationX = P(0);
        rotationY = P(1);
    }
}

// Above her while she stands as she stood when it came (on the floor or not) and is not hurt;
// shards fly off every 15 frames; a hit re-arms it after 6 frames.
void PirrelObject::UpdateShard() {
    if (sequenceIndex == 0) {
        if (!HoldBarrierAbove(false, 15))
            return;
        if (hitResult != 0 && ++objectCounters[0] >= 6) {
            hitResult = 0;
            objectCounters[0] = 0;
        }
    } else {
        FadeOutAbove();
    }
    Step();
}

// ---- 862 ----

void PirrelObject::StartChargeAura() {
    scaleX = 3.0f;
    scaleY = 2.0f;
    rotationZ = P(0);
    shared_objects::EnterSequence(*this, P(1));
}

void PirrelObject::UpdateChargeAura() {
    if (sequenceIndex <= 1) {
        const bool charging = OwnerIn(612, 612) || OwnerIn(662, 662);
        if (!charging || fighter->sequenceIndex > 1) {
            SetSequence(2);
            return;
        }
        x = fighter->x;
        y = fighter->y + 90.0f;
    }
    Step(3);
}
