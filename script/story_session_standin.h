#pragma once

// Stand-in for the story session until scripts and story are built: it has no story table and no
// scenario interpreter, so a story has no stages and every script part has ended at once.

#include <cstdint>
#include <string>
#include <vector>

class CInputManager;
struct MatchPlayer;

class CStorySession {
public:
    void Init(int32_t characterId, CInputManager* input, int32_t difficulty);
    // Fills the opponent's block for the next stage and rebuilds the phase list.
    void ReadNextBattle(MatchPlayer* opponent);
    // Runs the stage script of the current stage until it blocks; raises the stage counter.
    void LoadNextStage();
    // Removes and returns the first phase code; only while the list is not empty.
    uint8_t PopPhaseCode();
    // One frame of the interpreter; false once the running script part has ended.
    bool Update() { return false; }
    // The scenario's pictures, message window and balloons, inside a begun scene.
    void Draw() {}
    // False when the script has no such label.
    bool GotoLabel(const std::string& /*label*/) { return false; }
    // Records the story as cleared and starts the character's ending script.
    void LoadEnding() {}

    uint8_t stageCounter = 0;
    uint8_t stageCount = 0;
    std::vector<uint8_t> phases;
    std::vector<uint8_t> savedPhases;
    // Set to 1 when the scenario asks for the staff roll.
    int32_t staffRoll = 0;
    // 1 while the scenario waits (for the staff roll's notify event).
    uint8_t waiting = 0;
};

// The story session of story mode; null in every other mode.
extern CStorySession* CStorySessionInstance;
