#pragma once

// Stand-in for the story session until scripts and story are built; the scripts subsystem
// replaces it. It reads the story fighter's story table ("data/csv/<folder>/story.csv"), hands the
// battle each stage's opponent, story deck and phase codes, and runs the stage scripts
// ("data/scenario/<folder>/%03d.txt") through the scenario stand-in, whose scenes end by
// themselves. The ending records the story as cleared and runs the ending script.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/scenario_data_standin.h"

class CCsvReader;
class CInputManager;
struct MatchPlayer;

// One stage of a story: the opponent and, per phase, its card for each difficulty and the phase
// code handed to the battle when that phase ends.
struct StoryStage {
    struct Entry {
        uint16_t cards[4] = {0, 0, 0, 0};
        uint8_t phaseCode = 0;
    };
    std::string opponentFolder;
    std::vector<Entry> entries;
};

// The story table. Counts and ids are checked against what the table holds: a stage whose
// entries run past the table keeps the rows that exist, the stage count never exceeds the stages
// read, and a card id or phase code out of its range reads as 0.
struct StoryTable {
    // A phase code is an 8-bit signed value in the battle; one above this reads as 0.
    static constexpr int32_t kMaxPhaseCode = 127;
    // A story deck is carried by replays, which hold at most 255 cards per deck.
    static constexpr int32_t kMaxEntries = 255;

    uint8_t stageCount = 0;
    std::vector<StoryStage> stages;

    // Reads the table from its first row; Parse reads it from the text of a table.
    static StoryTable Read(CCsvReader& reader);
    static StoryTable Parse(std::string_view csvText);
};

class CStorySession {
public:
    // Takes the fighter's folder, opens its story table and sets the scenario's input.
    void Init(int32_t characterId, CInputManager* input, int32_t difficulty);
    // Fills the opponent's block (character, story deck at the session's difficulty, story
    // control) for the next stage of the table and rebuilds the phase list and its saved copy.
    void ReadNextBattle(MatchPlayer* opponent);
    // Loads the stage script of the stage counter and runs it until it blocks (its set-up up to
    // "Start"); raises the stage counter.
    void LoadNextStage();
    // Removes and returns the first phase code; 0 when the list is empty.
    uint8_t PopPhaseCode();
    // One frame of the scenario; false once the running script part has ended.
    bool Update();
    // The scenario's pictures, message window and balloons, inside a begun scene.
    void Draw() { scenario.Draw(); }
    // False when the script has no such label.
    bool GotoLabel(const std::string& label) { return scenario.GotoLabel(label); }
    // Records the story as cleared at the session's difficulty, then starts the character's ending
    // script and runs it until it blocks.
    void LoadEnding();

    const std::string& Folder() const { return folder_; }

    uint8_t stageCounter = 0;
    uint8_t stageCount = 0;
    std::vector<uint8_t> phases;
    std::vector<uint8_t> savedPhases;
    // Set to 1 when the scenario asks for the staff roll.
    int32_t staffRoll = 0;
    // 1 while the scenario waits (for the staff roll's notify event).
    uint8_t waiting = 0;
    CScenarioData scenario;

private:
    std::string folder_;
    int32_t difficulty_ = 0;
    StoryTable table_;
    size_t nextBattle_ = 0;  // the table's stage that ReadNextBattle reads next
};

// The story session of story mode; null in every other mode.
extern CStorySession* CStorySessionInstance;
