#include "script/story_session.h"

#include <cstdio>

#include "engine/io/csv_reader.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/save/score_data.h"
#include "script/script_log.h"

CStorySession* CStorySessionInstance = nullptr;

namespace {

constexpr int32_t kDifficultyCount = 4;

// A cell read as an integer in 0..limit; anything else (no digits, out of range) reads as 0.
int32_t ReadBounded(CCsvReader& reader, int32_t limit, const char* what) {
    int32_t value = 0;
    const std::string cell = reader.NextString();
    if (!CCsvReader::ParseInt(cell, value) || value < 0 || value > limit) {
        LogScriptProblem("story table: %s \"%s\" is not a number from 0 to %d; read as 0", what, cell.c_str(), limit);
        return 0;
    }
    return value;
}

}  // namespace

StoryTable StoryTable::Read(CCsvReader& reader) {
    StoryTable table;
    reader.Rewind();
    if (reader.RowCount() == 0)
        return table;
    const int32_t declaredStages = ReadBounded(reader, UINT8_MAX, "the stage count");
    bool rowsLeft = reader.NextRow();
    for (int32_t s = 0; s < declaredStages && rowsLeft; ++s) {
        StoryStage stage;
        reader.NextString();  // not read
        stage.opponentFolder = reader.NextString();
        const int32_t entryCount = ReadBounded(reader, kMaxEntries, "an entry count");
        rowsLeft = reader.NextRow();
        for (int32_t e = 0; e < entryCount; ++e) {
            if (!rowsLeft) {
                LogScriptProblem("story table: stage %d lists %d entries but the table ends after %d", s, entryCount,
                                 e);
                break;
            }
            StoryStage::Entry entry;
            for (uint16_t& card : entry.cards)
                card = static_cast<uint16_t>(ReadBounded(reader, UINT16_MAX, "a card id"));
            entry.phaseCode = static_cast<uint8_t>(ReadBounded(reader, kMaxPhaseCode, "a phase code"));
            stage.entries.push_back(entry);
            rowsLeft = reader.NextRow();
        }
        table.stages.push_back(std::move(stage));
    }
    if (static_cast<int32_t>(table.stages.size()) < declaredStages)
        LogScriptProblem("story table: %d stages declared, %zu written", declaredStages, table.stages.size());
    table.stageCount = static_cast<uint8_t>(table.stages.size());
    return table;
}

StoryTable StoryTable::Parse(std::string_view csvText) {
    CCsvReader reader;
    reader.Parse(csvText);
    return Read(reader);
}

void CStorySession::Init(int32_t characterId, CInputManager* input, int32_t difficulty) {
    const char* folder = GetCharacterName(characterId);
    folder_ = folder != nullptr ? folder : "";
    characterId_ = characterId;
    difficulty_ = difficulty;
    stageIndex = 0;
    nextBattle_ = 0;
    phaseCodes.clear();
    keptPhaseCodes.clear();
    CCsvReader reader;
    // A fighter without a story table has a story of no stages.
    table_ = reader.Load("data/csv/" + folder_ + "/story.csv") ? StoryTable::Read(reader) : StoryTable{};
    stageCount = table_.stageCount;
    scenario.Init(input);
}

void CStorySession::ReadNextBattle(MatchPlayer* opponent) {
    if (opponent == nullptr)
        return;
    // 1. A stage past the table is an opponent of id 0 with no cards.
    const StoryStage* stage = nextBattle_ < table_.stages.size() ? &table_.stages[nextBattle_] : nullptr;
    ++nextBattle_;
    opponent->characterId = stage != nullptr ? FindCharacterId(stage->opponentFolder) : 0;
    // A story opponent of the player's own fighter wears the second palette, as in the arcade, so
    // that the two can be told apart.
    opponent->palette = opponent->characterId == characterId_ ? 1 : 0;
    // The story computer's control and no input: the match set-up has already given player 2
    // both, and the stage's own reading leaves them alone; the summary of this call for the
    // pieces that use it fills them too ("control byte 2"), which changes nothing after the set-up
    // and keeps a block read without it sound.
    opponent->control = kControlStoryComputer;
    opponent->inputBinding = nullptr;
    // 2.
    opponent->deck.clear();
    keptPhaseCodes.clear();
    phaseCodes.clear();
    // 3. A difficulty outside 0..3 has no column of its own; it is read as the first column
    //    (not as card 0), so the opponent still gets a real deck.
    const int32_t column = difficulty_ >= 0 && difficulty_ < kDifficultyCount ? difficulty_ : 0;
    if (stage != nullptr) {
        for (const StoryStage::Entry& entry : stage->entries) {
            opponent->deck.push_back(entry.cards[column]);
            keptPhaseCodes.push_back(entry.phaseCode);
        }
    }
    // 4.
    phaseCodes = keptPhaseCodes;
}

void CStorySession::LoadNextStage() {
    char path[300];
    std::snprintf(path, sizeof path, "data/scenario/%s/%03d.txt", folder_.c_str(), stageIndex);
    scenario.Load(path);
    scenario.RunUntilBlocked();
    ++stageIndex;
}

bool CStorySession::GotoLabel(const std::string& label) {
    if (scenario.GotoLabel(label))
        return true;
    // The scene simply ends (the script stands at its end); the battle goes on.
    LogScriptProblem("story %s, stage %d: the script has no label \"%s\"; the scene is skipped", folder_.c_str(),
                     stageIndex - 1, label.c_str());
    return false;
}

uint8_t CStorySession::PopPhaseCode() {
    if (phaseCodes.empty())
        return 0;
    const uint8_t code = phaseCodes.front();
    phaseCodes.erase(phaseCodes.begin());
    return code;
}

bool CStorySession::Update() {
    return scenario.Update();
}

void CStorySession::LoadEnding() {
    GetScoreData()->SetStoryCleared(FindCharacterId(folder_), difficulty_);
    std::lock_guard guard(scenarioLock_);
    endingLoaded_ = true;
    scenario.Load("data/scenario/" + folder_ + "/ed.txt");
    scenario.RunUntilBlocked();
}

void CStorySession::ReleaseBattleScenario() {
    std::lock_guard guard(scenarioLock_);
    if (!endingLoaded_)
        scenario.Clear();
}
