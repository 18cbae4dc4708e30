// A fighter's input: sampling its player (or running its computer player), the combination
// buttons, the 10-frame input buffer, the 90-frame history and the motion-command matcher.
#include <algorithm>
#include <cstdlib>

#include "battle/battle_state.h"
#include "engine/input/input_manager.h"
#include "engine/util/random.h"
#include "fighter/character.h"
#include "fighter/motion_commands.h"
#include "game/match_settings.h"
#include "game/save/input_binding.h"

namespace {

constexpr int kButtonCount = 6;
constexpr int kButton5 = 4;
constexpr int kButton6 = 5;
constexpr int8_t kBufferFrames = 10;
// A computer fighter loses its presses in this many frames of 100, by difficulty 0..2.
constexpr uint32_t kDroppedPressChance[] = {90, 50, 25};

uint16_t DirectionBits(int32_t stickX, int32_t stickY) {
    uint16_t word = 0;
    if (stickX < 0)
        word |= kHistoryLeft;
    if (stickX > 0)
        word |= kHistoryRight;
    if (stickY < 0)
        word |= kHistoryUp;
    if (stickY > 0)
        word |= kHistoryDown;
    return word;
}

// Which of buttons A..D an entry that completed "X" holds: 1 for A .. 4 for D.
int8_t ButtonResult(uint8_t entry) {
    // The lowest button wins when several were pressed together, so A with C gives 1.
    for (int8_t i = 0; i < 4; ++i)
        if (entry & (kHistoryButtonA << i))
            return static_cast<int8_t>(i + 1);
    return 0;
}

}  // namespace

void Character::SampleInput() {
    // Without a binding the method returns before the buffer and history steps below, so those run
    // for a player's input alone.
    if (inputBinding == nullptr) {
        switch (controlMode) {
        case kControlStoryComputer:
            UpdateStoryComputerInput();
            break;
        case kControlPracticeDummy:
            UpdatePracticeDummyInput();
            break;
        default:
            UpdateComputerInput();
            break;
        }
        // Weaker computer players lose their presses more often (one draw below difficulty 3).
        const int32_t difficulty = BattleStateInstance.difficulty;
        // The range test guards the table index, and the draw is skipped outside it, which keeps
        // the random sequence untouched at other difficulties.
        if (difficulty >= 0 && difficulty <= 2 && RandomInt(100) < kDroppedPressChance[difficulty]) {
            for (int i = 0; i < kButtonCount; ++i) {
                // Only presses, releases and special commands are dropped. The stick stays as
                // chosen, so the fighter goes on walking or crouching.
                buttons[i] = 0;
                releasedButtons[i] = 0;
            }
            specialCommands = 0;
        }
        return;
    }
    // 1.
    ReadInput();
    // 2.
    uint16_t word = DirectionBits(stickX, stickY);
    // Set by a press that is new in this frame; held buttons don't refill the buffer or appear in
    // the history again.
    bool fresh = false;
    for (int i = 0; i < kButtonCount; ++i) {
        if (buttons[i] == 1) {
            word |= static_cast<uint16_t>(kHistoryButtonA << i);
            fresh = true;
        }
    }
    // 3.
    if (fresh) {
        // The buffer holds the stick in entries 0 and 1 and the six press flags in 2 to 7. A new
        // press overwrites all of it, so a direction and its button stay from the same frame.
        bufferedInput[0] = stickX;
        bufferedInput[1] = stickY;
        for (int i = 0; i < kButtonCount; ++i)
            bufferedInput[2 + i] = buttons[i] == 1 ? 1 : 0;
        // The countdown below runs in this same call, so the timer stands at 9 when the method
        // ends.
        bufferedInputTimer = kBufferFrames;
    } else if (action < kActionFirstAttack && !IsInGuardAction() && !IsInHurtAction()) {
        // Outside attacks, guards and hurt actions an old press is thrown away at once instead of
        // being kept for its remaining frames.
        ClearButtonBuffer();
    } else if (bufferedInputTimer <= 0) {
        ClearButtonBuffer();
    }
    // 4.
    if (bufferedInputTimer != 0)
        --bufferedInputTimer;
    // 5.
    commandHistory.push_back(word);
    // 6.
    RecognizeCommands();
}

void Character::ReadInput() {
    CInputManager* manager = inputBinding != nullptr ? inputBinding->manager : nullptr;
    if (manager == nullptr)
        return;
    // 1.
    manager->Update();
    int32_t previous[kButtonCount];
    // The old counters must be saved before they are overwritten: a button held for 12 counts and
    // now up leaves 12 in releasedButtons for this one frame.
    std::copy(buttons, buttons + kButtonCount, previous);
    // 2.
    stickX = manager->horizontal;
    stickY = manager->vertical;
    for (int i = 0; i < 4; ++i)
        buttons[i] = manager->buttons[i];
    // With comboMode set, buttons 5 and 6 come from their own counters only, and neighbouring
    // presses are not combined.
    if (inputBinding->comboMode != 0) {
        // 3.
        buttons[kButton5] = manager->buttons[kButton5];
        buttons[kButton6] = manager->buttons[kButton6];
    } else {
        // 4. Two neighbouring buttons pressed within a frame of each other count as 5 (A+B) or
        // 6 (B+C); releasing one of them keeps the count where it was.
        const int32_t a = buttons[0];
        const int32_t b = buttons[1];
        const int32_t c = buttons[2];
        // Counters 5 and 4 are close enough and give 4. Counters 5 and 3 are not, and leave button
        // 5 at its earlier value.
        if (std::abs(a - b) < 2)
            buttons[kButton5] = std::min(a, b);
        if (std::abs(b - c) < 2)
            buttons[kButton6] = std::min(b, c);
        // A button 5 pressed directly counts too; the longer of the two counters wins.
        buttons[kButton5] = std::max(buttons[kButton5], manager->buttons[kButton5]);
        buttons[kButton6] = std::max(buttons[kButton6], manager->buttons[kButton6]);
    }
    // 5.
    for (int i = 0; i < kButtonCount; ++i)
        releasedButtons[i] = buttons[i] == 0 && previous[i] != 0 ? previous[i] : 0;
}

void Character::ClearButtonBuffer() {
    for (int32_t& value : bufferedInput)
        value = 0;
    bufferedInputTimer = 0;
}

void Character::ResetCommandHistory() {
    // Held buttons are recorded here as well as new ones, unlike the entries SampleInput adds.
    uint16_t word = DirectionBits(stickX, stickY);
    for (int i = 0; i < 4; ++i)
        if (buttons[i] > 0)
            word |= static_cast<uint16_t>(kHistoryButtonA << i);
    commandHistory.assign(kCommandHistoryLength, word);
}

int8_t Character::MatchCommand(const char* pattern, int8_t length, int8_t window) const {
    // Returns 0 for no match and for arguments out of range. A match returns 1, or 1 to 4 for the
    // button when the pattern ends in the any-button code.
    if (pattern == nullptr || length <= 0 || length > kMaxCommandLength || window <= 0)
        return 0;
    // 1.
    const int facing = direction > 0 ? 0 : 1;
    uint8_t codes[kMaxCommandLength];
    for (int i = 0; i < length; ++i) {
        const char character = pattern[i];
        if (character == '\0')
            return 0;
        // Codes depend on the facing, so one pattern serves both sides. An unknown character gets
        // 0, the value a centred stick has in the entries.
        const bool known = character >= kFirstCommandChar && character <= kLastCommandChar;
        codes[i] = known ? CommandCharCodes[facing][character - kFirstCommandChar] : 0;
    }
    // 2.
    const size_t size = commandHistory.size();
    // The window covers the newest entries and is cut to what exists: 15 of 90 entries starts at
    // index 75.
    const size_t first = size - std::min<size_t>(static_cast<size_t>(window), size);
    int p = 0;
    // For down, right, any button, the entries down, down-right, right with B go like this: down
    // advances, down-right is passed over, right advances, and B on that same entry returns 2.
    for (size_t index = first; index < size; ++index) {
        // Keeps the four directions and buttons A to D; the bits of buttons 5 and 6 lie above this
        // byte.
        const auto entry = static_cast<uint8_t>(commandHistory[index]);
        const uint8_t directions = entry & 0x0F;
        const uint8_t pressed = entry & 0xF0;
        const uint8_t code = codes[p];
        if (code == kCodeAnyDown) {
            // Accepts the diagonals as well, where the plain direction codes below need an exact
            // match.
            if (entry & kHistoryDown) {
                if (++p == length)
                    return 1;
            }
        } else if (code < 0x10) {
            if (directions == code) {
                if (++p == length)
                    return 1;
                // A final button on the same entry as the last direction completes the command.
                const uint8_t next = codes[p];
                // Applies to the last code only; a button in the middle of a pattern needs a later
                // entry of its own.
                if (next >= 0x10 && p == length - 1) {
                    if (next == kCodeAnyButton && pressed != 0)
                        return ButtonResult(entry);
                    if (next != kCodeAnyButton && pressed == next)
                        return 1;
                }
            } else if (pressed != 0) {
                // A press on an entry with the wrong direction starts the pattern over, so a
                // motion can't be completed across an unrelated attack.
                p = 0;
            }
        } else if (code == kCodeAnyButton) {
            // While a button is awaited, other entries are passed over without a restart, so the
            // press may come late as long as it is inside the window.
            if (pressed != 0) {
                if (++p == length)
                    return ButtonResult(entry);
            }
        } else if (pressed == code) {
            // The named button must be pressed alone; together with another of A to D it doesn't
            // match.
            if (++p == length)
                return 1;
        }
    }
    // 3.
    return 0;
}
