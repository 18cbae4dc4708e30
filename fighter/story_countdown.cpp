/*
 * Counts frames down on the owner and lowers its counter each time they run out, announcing the
 * last ten values.
 */
#include "fighter/story_countdown.h"

#include "fighter/character_ex.h"

namespace shared_objects {

namespace {

constexpr int16_t kCounterDisplay = 1203;
constexpr int32_t kTickSound = 74;
constexpr int16_t kFramesASecond = 60;

}  // namespace

void TickStoryCountdown(CharacterObjectExBase& ticker, uint8_t layer) {
    CharacterEx* owner = ticker.ownerFighter;
    if (owner == nullptr)
        return;
    if (owner->life > 0)
        --owner->storyCountdownFrames;
    if (owner->storyCountdownFrames > 0)
        return;
    --owner->counterDisplayValue;
    owner->storyCountdownFrames = kFramesASecond;
    // Tested after the decrement: the step from 10 to 9 is the first to sound, the one to 0 the
    // last.
    if (owner->counterDisplayValue >= 0 && owner->counterDisplayValue <= 9) {
        ticker.PlaySE(kTickSound);
        const float words[] = {0.0f, 0.0f, 6.0f};
        ticker.CreateObject(kCounterDisplay, 320.0f, 130.0f, 1, layer, words, 3);
    }
}

}  // namespace shared_objects
