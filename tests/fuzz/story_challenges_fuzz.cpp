// A fighter's story table ("data/csv/<folder>/story.csv") as the score data read its boss cards
// into spell-card challenge records: every record names a story boss card and a difficulty
// column, and no card is listed twice for one owner.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/io/csv_reader.h"
#include "game/save/score_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CCsvReader table;
    table.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<ChallengeRecord> records;
    CScoreData::ReadStoryChallenges(table, records);
    for (size_t i = 0; i < records.size(); ++i) {
        const ChallengeRecord& record = records[i];
        if (record.cardId < 0 || record.cardId >= 200 || record.difficulty < 0 || record.difficulty > 3 ||
            record.tries != 0 || record.clears != 0)
            __builtin_trap();
        for (size_t j = 0; j < i; ++j)
            if (records[j].owner == record.owner && records[j].cardId == record.cardId)
                __builtin_trap();
    }
    return 0;
}
