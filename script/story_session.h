#pragma once

// The story session: one fighter's story, a fixed sequence of stages, each a battle against an
// opponent with a prepared deck, framed by the stage's scenario script (before the fight, between
// its phases and after it), and an ending with a staff roll after the last stage. It reads the
// fighter's story table ("data/csv/<folder>/story.csv"), hands the battle each stage's opponent,
// story deck and phase codes, and runs the stage scripts ("data/scenario/<folder>/%03d.txt") and
// the ending script ("ed.txt") in its scenario interpreter. One session exists while a story
// match is loaded; the story battle manager drives it and the ending scene plays its ending.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "script/scenario_data.h"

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

// The story table: a row whose first cell is the number of stages, then for each stage a header
// row [not read, the opponent's folder, N] and N entry rows [card id for difficulties 0 to 3,
// phase code]. Counts and ids are checked against what the table holds: a stage whose entries
// run past the table keeps the rows that exist, the stage count never exceeds the stages read,
// and a card id or phase code out of its range reads as 0; each of these is logged.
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
    CStorySession() = default;
    CStorySession(const CStorySession&) = delete;
    CStorySession& operator=(const CStorySession&) = delete;

    // Takes the fighter's folder, opens its story table and sets the scenario's input.
    void Init(int32_t characterId, CInputManager* input, int32_t difficulty);
    // Fills the opponent's block (character, its palette, story deck at the session's difficulty,
    // story control) for the next stage of the table and rebuilds the phase codes and their kept copy.
    void ReadNextBattle(MatchPlayer* opponent);
    // Loads the stage script of stageIndex and runs it until it blocks (its set-up up to
    // "Start"); raises stageIndex.
    void LoadNextStage();
    // Removes and returns the first phase code; 0 when the list is empty.
    uint8_t PopPhaseCode();
    // One frame of the scenario; false once the running script part has ended.
    bool Update();
    // The scenario's pictures, message window and balloons, inside a begun scene.
    void Draw() { scenario.Draw(); }
    // False when the script has no such label.
    bool GotoLabel(const std::string& label);
    // Records the story as cleared at the session's difficulty, then starts the character's ending
    // script and runs it until it blocks.
    void LoadEnding();
    // The battle is unloaded (on the loader thread): its stage script's characters go, unless the
    // ending, which the game thread may already have entered, holds the scenario by then.
    void ReleaseBattleScenario();

    const std::string& Folder() const { return folder_; }

    // The scenario's characters and effects go first.
    ~CStorySession() { scenario.Clear(); }

    // The number of the next stage script to load; another stage follows while it is below
    // stageCount.
    uint8_t stageIndex = 0;
    uint8_t stageCount = 0;
    // The phase codes of the current stage as read (restored on a continue), and those still to
    // come in the battle.
    std::vector<uint8_t> keptPhaseCodes;
    std::vector<uint8_t> phaseCodes;
    CScenarioData scenario;

private:
    // Orders the battle's release of the scenario against the ending's load of it.
    std::mutex scenarioLock_;
    bool endingLoaded_ = false;
    std::string folder_;
    int32_t characterId_ = -1;  // the player's fighter
    int32_t difficulty_ = 0;
    StoryTable table_;
    size_t nextBattle_ = 0;  // the table's stage that ReadNextBattle reads next
};

// The story session of story mode; null in every other mode.
extern CStorySession* CStorySessionInstance;
