#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CScoreData;

// What the character-select screen offers: the fighters in list order (the random pick, id 20,
// last and not on the cursor), the stage rows (row 0 the random stage 99) with one music entry
// per row followed by the rows' alternative tracks.

constexpr int32_t kRandomStageId = 99;

struct SelectStageRow {
    int32_t stage;
    int32_t music;
    int32_t alternative;  // -1: none
};

struct SelectLists {
    std::vector<int32_t> offeredCharacters;
    int32_t selectableCount = 0;
    std::vector<int32_t> stageIds;
    std::vector<int32_t> musicIds;
    std::vector<int32_t> alternativeMusic;
};

struct SelectListSource {
    // The reduced tables (the sibling data set missing, or a session that says so).
    bool reduced = false;
    // In a network session every entry is offered, whatever this machine has unlocked.
    bool networkSession = false;
    // Outside a session: what is unlocked. Null offers nothing but the random entries.
    const CScoreData* score = nullptr;
    // Whether a fighter id has a class in this build; fighters without one are never offered.
    std::function<bool(int32_t)> fighterBuilt;
};

SelectLists BuildSelectLists(const SelectListSource& source);
// True when the character factory has a class for the id.
bool IsFighterClassBuilt(int32_t id);
