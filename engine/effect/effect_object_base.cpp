/*
 * Steps an effect object through the linked sequences of its action and the frames within each.
 * Sequence changes go through StartSequence and SetFrame to ApplyFrame, which points the object at
 * the frame and rebuilds its sprite. Data that cannot be played leads to EndWithoutPattern, which
 * clears the current sequence and frame, so code that runs after a step has to test those pointers
 * again.
 */
#include "engine/effect/effect_object_base.h"

#include "engine/effect/effect_log.h"

void EffectObjectBase::EndWithoutPattern(int32_t patternId, const char* problem) {
    alive = 0;
    currentSequence = nullptr;
    currentFrame = nullptr;
    frameCount = 0;
    // The action map reports a problem once per id; without a map there is nowhere to remember
    // that, so it is logged on each call.
    if (actionMap != nullptr)
        actionMap->ReportOnce(patternId, problem);
    else
        LogEffectProblem("action %d: %s", patternId, problem);
}

const PatternData* EffectObjectBase::FindActionStart() {
    const PatternData* first = actionMap != nullptr ? actionMap->Find(action) : nullptr;
    if (first == nullptr)
        EndWithoutPattern(action, "not in the pattern; its objects end at once");
    return first;
}

// Needs a current sequence. If that sequence has no frames, SetFrame ends the object and
// currentSequence is null on return.
void EffectObjectBase::StartSequence() {
    frameCount = static_cast<int16_t>(currentSequence->frames.size());
    SetFrame(0);
}

void EffectObjectBase::ResetSequence() {
    sequenceIndex = 0;
    sequenceElapsed = 0;
    currentSequence = FindActionStart();
    if (currentSequence == nullptr)
        return;
    StartSequence();
}

// Walks n links from the action's first sequence. In a circular chain of three, n = 4 passes 1, 2
// and 0 and stops at sequence 1; a negative n stays on the first.
void EffectObjectBase::SetSequence(int16_t n) {
    currentSequence = FindActionStart();
    if (currentSequence == nullptr)
        return;
    sequenceIndex = n;
    sequenceElapsed = 0;
    // The chain is circular, so n may exceed its length.
    for (int16_t i = 0; i < n && currentSequence->next != nullptr; ++i)
        currentSequence = currentSequence->next;
    StartSequence();
}

bool EffectObjectBase::NextSequence() {
    if (currentSequence == nullptr)
        return false;
    if (currentSequence->next != nullptr) {
        ++sequenceIndex;
        sequenceElapsed = 0;
        currentSequence = currentSequence->next;
    }
    StartSequence();
    // StartSequence may have ended the object, hence the null test. Only the first sequence has no
    // previous one, so a null there means the chain has come round.
    if (currentSequence == nullptr || currentSequence->previous != nullptr)
        return false;
    sequenceIndex = 0;
    sequenceElapsed = 0;
    return true;
}

void EffectObjectBase::PrevSequence() {
    if (currentSequence == nullptr)
        return;
    // The first sequence has no previous one, so stepping back from it restarts it instead of
    // going to the last.
    if (currentSequence->previous != nullptr) {
        --sequenceIndex;
        sequenceElapsed = 0;
        currentSequence = currentSequence->previous;
    }
    StartSequence();
}

void EffectObjectBase::SetFrame(int16_t n) {
    if (currentSequence == nullptr)
        return;
    if (currentSequence->frames.empty()) {
        EndWithoutPattern(action, "has a sequence without frames; its objects end there");
        return;
    }
    // An index outside the sequence changes nothing.
    if (n < 0 || static_cast<size_t>(n) >= currentSequence->frames.size())
        return;
    frameIndex = n;
    ApplyFrame();
}

bool EffectObjectBase::NextFrame() {
    if (currentSequence == nullptr || frameCount <= 0)
        return false;
    // With 3 frames, index 2 steps to 3 % 3 = 0. The result is then true only if the sequence's
    // loop value is 0.
    frameIndex = static_cast<int16_t>((frameIndex + 1) % frameCount);
    ApplyFrame();
    return frameIndex == 0 && currentSequence != nullptr && currentSequence->loop == 0;
}

void EffectObjectBase::PrevFrame() {
    if (currentSequence == nullptr || frameCount <= 0)
        return;
    // Adding frameCount first keeps the dividend from going negative: with 3 frames, index 0 gives
    // (0 + 3 - 1) % 3 = 2.
    frameIndex = static_cast<int16_t>((frameIndex + frameCount - 1) % frameCount);
    ApplyFrame();
}

void EffectObjectBase::ApplyFrame() {
    if (currentSequence == nullptr || frameIndex < 0 ||
        static_cast<size_t>(frameIndex) >= currentSequence->frames.size()) {
        EndWithoutPattern(action, "frame outside its sequence; the object ends there");
        return;
    }
    // Points into the pattern's own frame storage, so it is valid only while the patterns stay
    // loaded. It must be set before UpdateSpriteFromFrame, which builds the corners from it.
    currentFrame = &currentSequence->frames[static_cast<size_t>(frameIndex)];
    frameTimer = 0;
    frameDuration = currentFrame->duration;
    UpdateSpriteFromFrame();
}
