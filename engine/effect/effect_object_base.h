#pragma once

#include <cstdint>

#include "engine/effect/animation_object.h"
#include "engine/effect/object_base.h"
#include "engine/effect/pattern_set.h"

// A pooled effect object, animated from its pool's pattern set: the pattern id it was created
// with is its action id.
//
// An action the pattern set lacks, or a sequence without frames, does not stop the game: the
// object ends at once (alive 0, no current frame, nothing drawn, no behaviour run), and the
// problem is logged once per action.
class EffectObjectBase : public AnimationObject, public CObjectBase {
public:
    void SetSequence(int16_t n) override;
    void ResetSequence() override;
    bool NextSequence() override;
    void PrevSequence() override;
    void SetFrame(int16_t n) override;
    bool NextFrame() override;
    void PrevFrame() override;
    // The class's set-up, run once at the end of its pool's Create.
    virtual void OnCreate() {}

    // Applies the frame at the frame index of the current sequence.
    void ApplyFrame();
    // The pool's update: the behaviour runs only while the object has a frame to show.
    void UpdateIfStarted() {
        if (currentFrame != nullptr)
            Update();
    }
    // Ends the object at once because its pattern cannot be played.
    void EndWithoutPattern(int32_t patternId, const char* problem);

    const ActionMap* actionMap = nullptr;  // the pool's; pattern ids are action ids
    AnimationObject* parent = nullptr;     // the spawner; cleared when it goes (DetachParent)
    const PatternData* currentSequence = nullptr;
    int8_t layer = 0;  // the draw pass in which the object is drawn

private:
    // The current action's first sequence; ends the object when the pattern lacks it.
    const PatternData* FindActionStart();
    // Frame count and frame 0 of the sequence just made current.
    void StartSequence();
};
