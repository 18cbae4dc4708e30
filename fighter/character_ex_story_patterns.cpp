// The moves the story patterns of several story opponents share: the coin of their next step,
// the jump toward the middle of the stage and the phase signal of story cards 12..15.
#include "engine/util/random.h"
#include "fighter/character_ex.h"
#include "fighter/difficulty_table.h"

namespace {

constexpr int16_t kStoryJump = 701;
constexpr float kStageMiddle = 640.0f;
constexpr int16_t kSignalFrames = 60;
// Frames between two phase switches, by difficulty.
constexpr int16_t kPhaseSwitchFrames[4] = {420, 380, 340, 300};

}  // namespace

int16_t CharacterEx::RollStoryStep() {
    return RandomInt(100) > 50 ? 2 : 1;
}

void CharacterEx::StoryJumpTowardMiddle(float h, float v, float g) {
    const bool facesMiddle = (direction < 0 && x >= kStageMiddle) || (direction > 0 && x < kStageMiddle);
    storyJump[0] = facesMiddle ? h : -h;
    storyJump[1] = v;
    storyJump[2] = g;
    SetAction(kStoryJump);
}

void CharacterEx::StepStoryPhaseSignal() {
    int16_t& signalFrames = fighterCounters[4];
    int16_t& switchFrames = fighterCounters[5];
    int16_t& signal = actionCounters[0];
    int16_t& phase = actionCounters[1];
    --switchFrames;
    --signalFrames;
    if (switchFrames <= 0) {
        if (phase == 0 || phase == 2)
            phase = 1;
        else if (phase == 1)
            phase = 2;
        if (phase == 1 || phase == 2)
            signal = phase;
        signalFrames = kSignalFrames;
        if (const int16_t* frames = ByDifficulty(kPhaseSwitchFrames))
            switchFrames = *frames;
    }
    if (signalFrames <= 0)
        signal = 0;
}
