// The objects of Morwick's 623 skills:
//   824 the hovering volley 567: 0 the shot from her front hand, flying at the aim she took
//       (actionCounters[2]) until it hits or leaves the stage; 4 the glow at her other hand, fading;
//   825 the smoke puffs her rush leaves from card 103's level 4: drifting, growing, fading, on
//       their first frame;
//   827 the sparks of her leap 570..573, which hit as they fly.
#include "fighter/shared_object_conventions.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;
using shared_objects::DiceF;

namespace {

constexpr float kVolleySpeed = 15.0f;

}  // namespace

bool MorwickObject::StartObject623() {
    switch (action) {
        case kVolleyShot:
            skillIndex = kStrikesCard;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                hitCounter = 1;
                P(0) = ownerFighter != nullptr ? static_cast<float>(ownerFighter->actionCounters[2]) : 0.0f;
                P(1) = kVolleySpeed;
                rotationZ = P(0);
            }
            return true;
        case kSmoke:
            skillIndex = kRushCard;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                shared_objects::SetScale(*this, DiceF(50) * 0.01f + 0.5f);
                rotationZ = DiceF(360);
            }
            return true;
        case kLeapSpark:
            skillIndex = kLeapCard;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                shared_objects::SetScale(*this, DiceF(50) * 0.01f + 0.75f);
                rotationZ = DiceF(360);
            }
            return true;
        default:
            return false;
    }
}

bool MorwickObject::UpdateObject623() {
    switch (action) {
        case kVolleyShot:
            if (sequenceIndex == 0) {
                if (hitResult != 0) {
                    shared_objects::End(*this);
                    return true;
                }
                SetVelocityByAngle(P(0), P(1));
                shared_objects::Move(*this);
                if (WithinBounds(-100.0f, 1380.0f, -100.0f, 1000.0f))
                    Step();
                return true;
            }
            if (Fade(15, false))
                Step();
            return true;
        case kSmoke:
            if (sequenceIndex != 0) {
                Step();
                return true;
            }
            P(1) *= 0.98f;
            SetVelocityByAngle(P(0), P(1));
            shared_objects::AddScale(*this, 0.005f);
            if (Fade(8, false))
                shared_objects::Move(*this);
            return true;
        case kLeapSpark:
            if (sequenceIndex == 0) {
                shared_objects::AddScale(*this, 0.02f);
                if (!Fade(5, false))
                    return true;
                SetVelocityByAngle(P(0), P(1));
                vy *= 0.2f;
            }
            MoveAndStep();
            return true;
        default:
            return false;
    }
}
