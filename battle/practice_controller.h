#pragma once

#include <cstdint>
#include <deque>

#include "battle/environment.h"
#include "engine/input/input_types.h"
#include "game/practice_settings.h"

class Character;
class CInputManagerEx;

// The practice dummy's settings and the function-key switches of practice and offline versus
// battles. Every battle frame it refills life and spirit and pins the weather as the settings
// ask; every input step it reads the function keys, and it records and plays back the dummy's
// input. The practice menu edits the settings; the dummy's stick, guard and air recovery and the
// counter-hit rule read them. One controller lives for the whole run; Init resets it at every
// battle start.
class CPracticeController : public Environment, public PracticeSettings {
public:
    // Dummy recording states.
    static constexpr int32_t kRecordIdle = 0;
    static constexpr int32_t kRecording = 1;
    static constexpr int32_t kPlayingBack = 2;

    // Every setting to its battle-start value; the recording is kept.
    void Init();
    // Once per battle frame, except in network battles: practice refills, the dummy's guard and
    // binding, the pinned weather; in the other modes the versus switches.
    void ApplyFrame();
    // The function keys, once per input step of every battle manager.
    void HandleKeys();
    // The dummy's recorded input: while it plays back, the next recorded word drives player 2 and
    // its bits 14 and 13 press F2 and F3. Called before the fighters sample their input.
    void PlayBackDummyInput();
    // While it records, player 2's word of this frame with F2 and F3 in bits 14 and 13. Called
    // after the function keys were handled.
    void RecordDummyInput();
    // The setting a row of the practice menu edits (1 weather ... 7 recovery); null for others.
    int32_t* MenuSetting(int32_t row);

    int32_t recordState = kRecordIdle;
    uint32_t playPosition = 0;         // index of the next recorded word to play
    std::deque<InputWord> recording;   // player 2's recorded input; kept across battles, emptied by F5

private:
    void ApplyPracticeFrame(Character& p1, Character& p2);
    void ApplyVersusFrame(Character* const fighters[2]);
    void UpdateDummyGuarding(const Character& p1, const Character& p2);
    void BindDummy(Character& p2);
    void HandleRecordingKeys(Character& p2);
    void HandleCardKeys(Character& p1, Character& p2);
    // Stops feeding supplied words to the manager the playback switched over, if any.
    void ReleaseSuppliedInput();

    // The input manager the playback switched to supplied words; reset when playback stops, so
    // that player 2's device works again in later battles.
    CInputManagerEx* suppliedInput_ = nullptr;
};

// Made by InitBattleSystem; null before. Readers without a battle take the battle-start
// settings.
extern CPracticeController* CPracticeControllerInstance;
