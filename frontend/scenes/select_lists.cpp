/*
 * Filters fixed tables into the fighter, stage and music lists of the select screen.
 * BuildSelectLists takes the full or the reduced tables, drops what is locked when no session is
 * running, and does the stage rows before the fighters. Its result is read by index: a stage and
 * the music entry at the same index belong together.
 */
#include "frontend/scenes/select_lists.h"

#include <algorithm>
#include <span>

#include "fighter/character_factory.h"
#include "game/match_settings.h"
#include "game/save/score_data.h"

namespace {

// Table order becomes cursor order. Id 20 has to stay last in both rosters, since selectableCount
// is the list size less one.
constexpr int32_t kSelectRoster[] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 16, 17, 18, 19, 10, 11, 12, 13, 14, 20};
constexpr int32_t kSelectRosterReduced[] = {4, 3, 1, 0, 15, 16, 17, 18, 19, 20};

constexpr SelectStageRow kSelectStageRows[] = {
    {kRandomStageId, 99, -1},
    {0, 0, 19},
    {1, 1, 18},
    {2, 2, 22},
    {3, 3, 21},
    {4, 4, -1},
    {5, 5, -1},
    {10, 40, 10},
    {11, 41, 11},
    {12, 12, -1},
    {13, 42, 13},
    {14, 43, 15},
    {15, 14, -1},
    {16, 17, -1},
    {17, 16, -1},
    {18, 20, -1},
    {30, 31, -1},
    {31, 30, 34},
    {32, 32, -1},
    {33, 33, -1},
    {34, 35, -1},
};
constexpr SelectStageRow kSelectStageRowsReduced[] = {
    {kRandomStageId, 99, -1},
    {10, 40, -1},
    {11, 41, -1},
    {13, 42, -1},
    {14, 43, -1},
    {30, 31, -1},
    {31, 30, 34},
    {32, 32, -1},
    {33, 33, -1},
    {34, 35, -1},
};

// Offered only once some difficulty has been cleared, outside a session.
constexpr int32_t kClearedOnlyMusic = 34;

}  // namespace

bool IsFighterClassBuilt(int32_t id) {
    const std::span<const CharacterClass> classes = BuiltCharacterClasses();
    return std::any_of(classes.begin(), classes.end(), [id](const CharacterClass& c) { return c.id == id; });
}

SelectLists BuildSelectLists(const SelectListSource& source) {
    SelectLists lists;
    const bool offline = !source.networkSession;
    const std::span<const SelectStageRow> rows =
        source.reduced ? std::span<const SelectStageRow>(kSelectStageRowsReduced) : kSelectStageRows;
    std::vector<int32_t> alternatives;
    for (size_t r = 0; r < rows.size(); ++r) {
        const SelectStageRow& row = rows[r];
        // Row 0, the random stage, skips the unlock test, so the stage list is not empty even
        // without score data.
        if (offline && r != 0 && (source.score == nullptr || !source.score->IsStageUnlocked(row.stage)))
            continue;
        int32_t alternative = row.alternative;
        // Only the alternative is blanked; the row stays, which keeps the three lists parallel.
        if (offline && alternative == kClearedOnlyMusic &&
            (source.score == nullptr || source.score->clearedDifficulties == 0))
            alternative = -1;
        lists.stageIds.push_back(row.stage);
        lists.musicIds.push_back(row.music);
        lists.alternativeMusic.push_back(alternative);
    }
    // Appended after the loop so that index r below the stage count still means row r's own track.
    // The reduced tables in a session give ten rows, so track 34 lands at index 10.
    for (int32_t alternative : lists.alternativeMusic)
        if (alternative >= 0)
            lists.musicIds.push_back(alternative);

    const std::span<const int32_t> roster =
        source.reduced ? std::span<const int32_t>(kSelectRosterReduced) : kSelectRoster;
    for (int32_t id : roster) {
        if (id != kRandomCharacterId) {
            // This test holds in a session too; an empty function skips it.
            if (source.fighterBuilt && !source.fighterBuilt(id))
                continue;
            if (offline && (source.score == nullptr || source.score->characterUnlocked[id] == 0))
                continue;
        }
        lists.offeredCharacters.push_back(id);
    }
    lists.selectableCount = static_cast<int32_t>(lists.offeredCharacters.size()) - 1;
    return lists;
}
