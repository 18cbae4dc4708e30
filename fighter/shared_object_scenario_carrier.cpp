/*
 * Moves an object that drags its owner's x along in sequences 0 and 1 and ends outside -200..1480.
 */
#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"

namespace shared_objects {

void StartScenarioCarrier(CharacterObjectExBase& object) {
    EnterChosenSequence(object);
    if (object.sequenceIndex == 4) {
        // Only sequence 4 takes its speed from the parameters.
        object.vx = ParamCell(object, 0);
        object.vy = ParamCell(object, 1);
    }
}

void UpdateScenarioCarrier(CharacterObjectExBase& object) {
    CharacterEx* owner = object.ownerFighter;
    if (owner == nullptr) {
        End(object);
        return;
    }
    if (object.sequenceIndex == 0 || object.sequenceIndex == 1) {
        owner->x = object.x;
        if (object.x > 1480.0f || object.x < -200.0f) {
            End(object);
            return;
        }
        if (object.sequenceIndex == 1)
            object.vy -= object.ay;
    }
    Move(object);
    if (!StepEndOnWrap(object))
        return;
    // Set after Move, so the launch first shows next frame. Losing 0.2 a frame, vy 15 reaches 0
    // after 75 frames.
    if (object.sequenceIndex == 1 && SequenceJustBegun(object)) {
        object.vx = 15.0f;
        object.vy = 15.0f;
        object.ay = 0.2f;
    }
}

}  // namespace shared_objects
