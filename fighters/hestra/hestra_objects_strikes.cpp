// The objects that ride with Hestra's skill strikes and end with them: the rising slash's hit box
// 811, the slash chain's hit boxes 812, the lunge's blade wave 817 (with its debris, sequence 4),
// the counter's beam 821, and the dive's hit box and landing sparks 822.
//
// Fields: objectCounters[0] of the blade wave 1 once it has left her side.
#include <algorithm>
#include <initializer_list>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hestra/hestra_ids.h"
#include "fighters/hestra/hestra_object.h"

using shared_objects::DiceF;

namespace {

constexpr int16_t kBladeDebris = 4;

bool OwnerRuns(const HestraObject& o, std::initializer_list<int16_t> actions) {
    if (o.fighter == nullptr)
        return false;
    return std::find(actions.begin(), actions.end(), o.fighter->action) != actions.end();
}

}  // namespace

// One frame ahead of her: x = her x + her x speed, y = her y + her y speed.
void HestraObject::FollowAhead() {
    const Hestra& f = *fighter;
    x = f.x + static_cast<float>(direction) * f.vx;
    y = f.y + f.vy;
}

void HestraObject::UpdateRisingSlashBox() {
    skillIndex = 1;
    if (hitResult == kHitClashOverrun) {
        End();
        return;
    }
    if (sequenceIndex <= 1) {
        if (!OwnerRuns(*this, {520, 521})) {
            End();
            return;
        }
        FollowAhead();
    }
    if (Step() && Entered(1))
        End();
}

// The first slash's box (0) rides with her sequence 0 and again with her leaps 2 and 7, the
// second's (1) with her sequence 1; the air slash's box (2) stays where it was struck.
void HestraObject::UpdateChainSlashBox() {
    skillIndex = 2;
    if (hitResult == kHitClashOverrun || !OwnerRuns(*this, {540, 541})) {
        End();
        return;
    }
    const int16_t phase = fighter->sequenceIndex;
    const bool rides = (sequenceIndex == 0 && (phase == 0 || phase == 2 || phase == 7)) ||
                       (sequenceIndex == 1 && phase == 1);
    if (rides)
        FollowAhead();
    if (Step() && (Entered(1) || Entered(2)))
        End();
}

void HestraObject::StartBladeWave() {
    skillIndex = 6;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0 || sequenceIndex == 2) {
        shared_objects::SetScale(*this, P(3));
        hitCounter = 1;
        pivotOffsetX = 220.0f;
        if (fighter != nullptr)
            JoinHitGroup(fighter);
    } else if (sequenceIndex == kBladeDebris) {
        rotationZ = DiceF(360);
        shared_objects::SetScale(*this, DiceF(10) * 0.1f + 0.5f);
        SetVelocityByAngle(P(0), P(1));
        objectValues[0] = 3.0f - DiceF(6);
    }
}

void HestraObject::UpdateBladeWave() {
    skillIndex = 6;
    if (sequenceIndex <= 3) {
        if (DiceF(100) < 46.0f) {
            const float angle = DiceF(60) - 170.0f;
            const float speed = DiceF(8) + 4.0f;
            Create(kBladeWave, x + static_cast<float>(direction) * 170.0f, y + 30.0f, 1, angle, speed, kBladeDebris);
        }
        // It ends with the lunge, or when the lunge starts over.
        const bool over = !OwnerRuns(*this, {545, 546}) || (fighter->sequenceIndex == 0 && fighter->frameIndex == 0);
        if (over) {
            End();
            return;
        }
        const Hestra& f = *fighter;
        if (objectCounters[0] == 0) {
            if (f.frameIndex > 6 || f.sequenceIndex > 0) {
                objectCounters[0] = 1;
                vx = f.vx;
            }
            x = f.x;
            y = f.y;
        }
        // Let go, it already drifts and fades in that frame.
        if (objectCounters[0] == 1) {
            vx = std::max(vx, 0.0f) * 0.98f;
            x += static_cast<float>(direction) * vx;
            if (!AlphaFade(10))
                return;
            scaleY *= 0.92f;
            scaleX += 0.05f;
        }
    } else if (sequenceIndex == kBladeDebris) {
        vy -= 0.2f;
        vx *= 0.98f;
        rotationZ += objectValues[0];
        objectValues[0] *= 0.95f;
        shared_objects::MultiplyScale(*this, 0.98f);
        if (!AlphaFade(5))
            return;
        Move();
    }
    Step();
}

void HestraObject::StartCounterBeam() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
}

// The beam lives while the move that spawned it runs: the counter's answer (sequences 0, 1) rides
// at her hand; the spell cards' beam (2) flies off along its angle.
void HestraObject::UpdateCounterBeam() {
    if (hitResult == kHitClashOverrun) {
        End();
        return;
    }
    const bool spell = sequenceIndex == 2;
    if (spell ? !OwnerRuns(*this, {601, 602, 604}) : !OwnerRuns(*this, {530, 531})) {
        End();
        return;
    }
    if (spell)
        Fly();
    else
        FollowOwner(150, 115);
    if (!Step())
        return;
    if (frameIndex == 3 && frameTimer == 0)
        scaleX = 6.0f;
}

void HestraObject::StartDiveObject() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        shared_objects::SetScale(*this, DiceF(50) * 0.01f + 0.75f);
        rotationZ = DiceF(360);
        objectValues[0] = 5.0f - DiceF(11);
    }
}

void HestraObject::UpdateDiveObject() {
    if (sequenceIndex == 0) {
        rotationZ += objectValues[0];
        objectValues[0] *= 0.98f;
        Grow(0.005f);
        SetVelocityByAngle(P(0), P(1));
        vy *= 0.15f;
        P(1) *= 0.98f;
        if (!AlphaFade(6))
            return;
        Move();
    } else {
        const Hestra* f = fighter;
        const int16_t s = f != nullptr ? f->sequenceIndex : -1;
        if (!OwnerRuns(*this, {550, 551}) || !(s == 4 || s == 5 || s == 9 || s == 10)) {
            End();
            return;
        }
        x = f->x;
        y = f->y + (f->hitStop == 0 ? f->vy : 0.0f);
        direction = f->direction;
        Move();
    }
    Step();
}
