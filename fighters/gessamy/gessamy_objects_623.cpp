// The objects of Gessamy's 623 skills.
//
// 815, the whirl round her spin (520, 521): it rides at her waist until her spin is over, then
// fades. C0 1 once it let her go.
//
// 816, the ball of 525..528: held over her while she spins (0, 2; it strikes again ten frames
// after a hit), thrown at her release (1, 3) with 3 hits (4 from level 2 of card 105, 5 from level
// 4); a hit slows it to 1.0, from which it speeds up again by 0.5 a frame. C0 the frames since a
// hit while held, C1 those since the hit that slowed it.
//
// 817, the beam of 530 (1) and 531 (0) from the stage's edge behind her; from level 3 of card
// 109 copies above and below it share its hit.
#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy_ids.h"
#include "fighters/gessamy/gessamy_object.h"

using namespace gessamy_ids;

using shared_objects::FadeOut;
using shared_objects::Move;

// ---- 815 ----

void GessamyObject::StartWhirl() {
    shared_objects::EnterChosenSequence(*this);
}

void GessamyObject::UpdateWhirl() {
    rotationZ += sequenceIndex == 0 ? 20.0f : -20.0f;
    int16_t& letGo = objectCounters[0];
    if (letGo == 0) {
        if (OwnerIn(520, 521)) {
            FollowOwner(0, static_cast<int32_t>(kWaist));
            // Let go, it waits a frame before it steps and fades.
            if (fighter->sequenceIndex > 1) {
                letGo = 1;
                return;
            }
        } else {
            letGo = 1;
        }
    }
    if (letGo == 1 && !FadeOut(*this, 20))
        return;
    Step();
}

// ---- 816 ----

void GessamyObject::StartBall() {
    hitCounter = 0;
    hitResult = 0;
    shared_objects::EnterChosenSequence(*this);
}

void GessamyObject::UpdateBall() {
    rotationZ += 20.0f;
    if (sequenceIndex == 0 || sequenceIndex == 2) {
        if (!OwnerIn(525, 529) || fighter->sequenceIndex == 3) {
            shared_objects::End(*this);
            return;
        }
        if (hitResult != 0 && ++objectCounters[0] > 9) {
            objectCounters[0] = 0;
            hitResult = 0;
            hitCounter = 1;
        }
        const Gessamy& f = *fighter;
        if (f.sequenceIndex == 1 || (f.sequenceIndex == 2 && f.frameIndex < 7))
            FollowOwner(0, static_cast<int32_t>(kWaist));
        // Any game frame of her throwing frame: a hit-stop of the held ball can keep it from
        // seeing the frame's first one.
        if (f.AtFrame(2, 7)) {
            hitResult = 0;
            const int8_t level = OwnerSkillLevel(kCardBall);
            hitCounter = static_cast<int8_t>(level >= 4 ? 5 : level >= 2 ? 4 : 3);
            sequenceElapsed = 0;
            NextSequence();
            return;
        }
    } else {
        if (ShatterIfOwnerHurt(0, 3, 5)) {
            shared_objects::End(*this);
            return;
        }
        SetVelocityByAngle(P(0), P(1));
        if (hitCounter < 1 || sequenceElapsed > 119) {
            hitCounter = 0;
            P(1) *= 0.85f;
            if (!FadeOut(*this, 10))
                return;
        } else if (P(1) + 0.5f <= 15.0f) {
            P(1) += 0.5f;
        } else {
            P(1) = 15.0f;
        }
        CheckGuardedCount(0);
        if (hitResult != 0) {
            if (hitResult == kHitClashLost)
                hitCounter = 0;
            if (objectCounters[1] == 0) {
                if (hitResult != kHitClashHeld || OwnerSkillLevel(kCardBall) < 4)
                    P(1) = 1.0f;
                objectCounters[1] = 1;
            } else if (++objectCounters[1] > 9) {
                hitResult = 0;
                objectCounters[1] = 0;
            }
        }
    }
    Move(*this);
    Step();
}

// ---- 817 ----

void GessamyObject::StartBeam() {
    shared_objects::EnterChosenSequence(*this);
    if (P(1) == 0.0f) {
        const int8_t level = OwnerSkillLevel(kCardBeam);
        const float edge = direction == -1 ? 1280.0f : 0.0f;
        const float copy = sequenceIndex == 1 ? 1.0f : 0.0f;
        const float near = sequenceIndex == 1 ? 50.0f : 75.0f;
        const float far = sequenceIndex == 1 ? 80.0f : 125.0f;
        if (sequenceIndex <= 1 && level >= 3)
            for (const float dy : {near, -near})
                shared_objects::SpawnChild(*this, kBeam, edge, y + dy, direction, 1, 0.0f, 1.0f, copy);
        if (sequenceIndex <= 1 && level >= 4)
            for (const float dy : {far, -far})
                shared_objects::SpawnChild(*this, kBeam, edge, y + dy, direction, 1, 0.0f, 1.0f, copy);
    }
    if (sequenceIndex <= 1) {
        hitCounter = 1;
        if (parentObject != nullptr)
            JoinHitGroup(parentObject);
    }
}

void GessamyObject::UpdateBeam() {
    if (sequenceIndex <= 1)
        CheckGuardedCount(0);
    if (!Step())
        return;
    if (sequenceIndex == 1 && shared_objects::SequenceJustBegun(*this))
        shared_objects::End(*this);
}
