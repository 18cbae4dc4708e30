// The objects of Ombrel's skill slot 3.
// 825, petals: 0 a petal at her hand that grows through one pass, 1 a spark of the dash's trail,
// 2 a petal of the burst that falls and fades.
// 826, bursts: 0 a burst of eight sparks (1) that shrinks away, 5 the strong one that reddens.
// 827, the hand flare: 0, 2, 3 at her side while the rising strike lasts, 1 sparks.
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ombrel/ombrel_ids.h"
#include "fighters/ombrel/ombrel_object.h"

using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SequenceJustBegun;
using shared_objects::SetScale;

namespace {

// The end of the frame of the petals and the flare: moved and stepped, no bounds; they end as
// their animation enters one of the given sequences.
void MoveAndStep(OmbrelObject& o, int16_t endsAt, int16_t orAt) {
    shared_objects::Move(o);
    if (!shared_objects::StepEndOnWrap(o))
        return;
    if ((o.sequenceIndex == endsAt || o.sequenceIndex == orAt) && SequenceJustBegun(o))
        End(o);
}

}  // namespace

void OmbrelObject::StartPetal() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0: {
            rotationX = 40.0f;
            rotationY = -40.0f * static_cast<float>(direction);
            rotationZ = DiceF(360);
            const bool strong = fighter != nullptr && fighter->skillLevels[3] >= 3;
            SetScale(*this, DiceF(25) * 0.01f + 0.5f + (strong ? 0.25f : 0.0f));
            break;
        }
        case 1:
            StartSpark();
            break;
        case 2:
            rotationZ = DiceF(360);
            objectValues[0] = DiceF(100) * 0.1f - 5.0f;
            Fly();
            SetScale(*this, DiceF(150) * 0.01f + 1.5f);
            vy = AbsF(0.1f * vy) + DiceF(60) * 0.1f + 3.0f;
            objectCounters[0] = static_cast<int16_t>(shared_objects::Dice(15) + 7);
            break;
        default:
            break;
    }
}

void OmbrelObject::UpdatePetal() {
    skillIndex = 3;
    switch (sequenceIndex) {
        case 0:
            rotationZ += 2.0f;
            AddScale(*this, 0.025f);
            break;
        case 1:
            UpdateSpark();
            break;
        case 2:
            rotationZ += objectValues[0];
            vx *= 0.97f;
            vy -= 0.1f;
            FadeFrom(objectCounters[0], 15);
            break;
        default:
            break;
    }
    if (Ended(*this))
        return;
    MoveAndStep(*this, 1, 1);
}

void OmbrelObject::StartSparks() {
    skillIndex = 7;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (s == 0 || s == 5) {
        for (int i = 0; i < 8; ++i) {
            const float angle = DiceF(360);
            const float speed = DiceF(50) * 0.1f + 5.0f;
            shared_objects::Spawn(*this, kSparks, x, y, direction, 1, angle, speed, 1.0f);
        }
    } else if (s <= 4) {
        StartSpark();
    }
}

void OmbrelObject::UpdateSparks() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    if (s == 0) {
        MultiplyScale(*this, 0.6f);
        if (sequenceElapsed >= 10) {
            End(*this);
            return;
        }
    } else if (s <= 4) {
        UpdateSpark();
    } else {
        MultiplyScale(*this, 0.92f);
        if (sequenceElapsed >= 10) {
            if (!FadeFrom(10, 0))
                return;
            shared_objects::DarkenColour(*this, 0, 10, 0);
        }
    }
    if (Ended(*this))
        return;
    Finish();
}

void OmbrelObject::StartFlare() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1)
        StartSpark();
}

void OmbrelObject::UpdateFlare() {
    skillIndex = 11;
    if (sequenceIndex == 1) {
        UpdateSpark();
        if (Ended(*this))
            return;
    } else if (objectCounters[0] == 0) {
        if (!OwnerIn(570, 571)) {
            objectCounters[0] = 1;
            return;
        }
        x = ownerFighter->x;
        y = ownerFighter->y;
    }
    MoveAndStep(*this, 1, 3);
}
