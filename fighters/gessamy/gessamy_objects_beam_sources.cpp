// The beam sources: a source (sequence 0) grows open, fires one beam (1) with a flash (2) and
// closes. The swarm's sources (856, spell cards 606 and 656) fire one after another once she is
// at her sequence 2, two frames apart, the number each was given telling its turn; the shower's
// sources (920, her story player) fire at the opponent 60 frames after they appear.
//
// Fields: objectValues[0] the source's size, [1] and [2] the ease of its height and width, the
// flash's growth; objectCounters[0] closing, [1] the frames the swarm's source waited.
#include "engine/util/math.h"
#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy_object.h"

using shared_objects::DiceF;
using shared_objects::Spawn;

namespace {

constexpr int16_t kMask = 993;

// The source turns to the opponent.
void FaceOpponent(GessamyObject& o) {
    if (o.target != nullptr)
        o.direction = o.target->x >= o.x ? int8_t{1} : int8_t{-1};
}

// The source opens: its height first, its width from the 15th frame.
void Grow(GessamyObject& o) {
    o.scaleY = o.objectValues[0] * (1.0f - o.objectValues[1]);
    o.objectValues[1] *= 0.95f;
    if (o.sequenceElapsed >= 15) {
        o.scaleX = o.objectValues[0] * (1.0f - o.objectValues[2]);
        o.objectValues[2] *= 0.95f;
    }
}

// A closing source shrinks and fades; false when it ended.
bool CloseSource(GessamyObject& o) {
    shared_objects::MultiplyScale(o, 0.95f);
    return shared_objects::FadeOut(o, 6);
}

// The beam and its flash at the source.
void Fire(GessamyObject& o, int16_t kind, float angle, float speed) {
    Spawn(o, kind, o.x, o.y, o.direction, 1, angle, speed, 1.0f);
    Spawn(o, kind, o.x, o.y, o.direction, 1, angle, speed, 2.0f);
    if (o.ownerFighter != nullptr)
        o.ownerFighter->PlayCharacterSE(2);
}

// Sequences 1 and 2, alike for both kinds; false when the object ended.
bool UpdateBeamOrFlash(GessamyObject& o) {
    if (o.sequenceIndex == 1) {
        int16_t& closing = o.objectCounters[0];
        if (closing == 0) {
            if (o.sequenceElapsed >= 20)
                o.DeleteMaskSprite();
            if (o.OwnerDown())
                closing = 1;
        }
        if (closing != 0) {
            o.DeleteMaskSprite();
            o.scaleY *= 0.9f;
            o.scaleX += 0.05f;
            if (!shared_objects::FadeOut(o, 10))
                return false;
        }
        if (!o.StayWithin(-200.0f, 1480.0f, -150.0f, 1100.0f))
            return false;
        shared_objects::Move(o);
        return true;
    }
    if (o.sequenceIndex == 2) {
        shared_objects::AddScale(o, o.objectValues[0]);
        o.objectValues[0] *= 0.9f;
        return shared_objects::FadeOut(o, 10);
    }
    return true;
}

}  // namespace

void GessamyObject::StartBeamSource(bool runsDuringFreeze) {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            shared_objects::SetScale(*this, 0.0f);
            freezeExempt = runsDuringFreeze ? 1 : 0;
            objectValues[0] = DiceF(75) * 0.01f + 0.75f;
            objectValues[1] = 1.0f;
            objectValues[2] = 1.0f;
            return;
        case 1:
            SetVelocityByAngle(P(0), P(1));
            hitCounter = 1;
            PlaceMaskSprite(*this, kMask, x, y, 1.0f, 1.0f);
            scaleX = 1.5f;
            scaleY = DiceF(5) * 0.1f + 0.5f;
            return;
        case 2:
            objectValues[0] = 0.4f;
            return;
        default:
            return;
    }
}

void GessamyObject::UpdateSwarmSource() {
    if (sequenceIndex == 0) {
        int16_t& closing = objectCounters[0];
        const bool swarming = OwnerIn(606, 606) || OwnerIn(656, 656);
        if (swarming)
            FaceOpponent(*this);
        if (swarming && ownerFighter->sequenceIndex == 2 && closing == 0) {
            ++objectCounters[1];
            if (static_cast<float>(objectCounters[1]) >= P(1) * 2.0f) {
                const float angle = DiceF(14) - 7.0f;
                const float speed = DiceF(15) + 60.0f;
                Fire(*this, action, angle, speed);
                closing = 1;
            }
        }
        if (!swarming)
            closing = 1;
        if (closing != 0) {
            if (!CloseSource(*this))
                return;
        } else {
            Grow(*this);
        }
    } else if (!UpdateBeamOrFlash(*this)) {
        return;
    }
    shared_objects::StepEndOnWrap(*this);
}

void GessamyObject::UpdateShowerSource() {
    if (sequenceIndex == 0) {
        if (sequenceElapsed < 60) {
            Grow(*this);
        } else {
            FaceOpponent(*this);
            if (sequenceElapsed == 60)
                Fire(*this, action, 0.0f, DiceF(10) + 30.0f);
            if (!CloseSource(*this))
                return;
        }
    } else if (!UpdateBeamOrFlash(*this)) {
        return;
    }
    shared_objects::StepEndOnWrap(*this);
}
