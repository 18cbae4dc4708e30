/*
 * Loads the per-stage sky rows from a CSV that is already open. ReadSkyTable walks the rows and
 * sends each picture cell through PictureOf, so a bad cell costs one picture and not the row.
 */
#include "battle/weather/sky_table.h"

#include <string>

#include "engine/effect/effect_log.h"
#include "engine/io/csv_reader.h"

namespace {

int8_t PictureOf(const std::string& cell) {
    int32_t picture = 0;
    if (!CCsvReader::ParseInt(cell, picture) || picture < 0 || picture >= kSkyPictureCount)
        return kNoSkyPicture;
    return static_cast<int8_t>(picture);
}

}  // namespace

int32_t ReadSkyTable(CCsvReader& reader, SkyTable& table) {
    if (reader.RowCount() == 0)
        return 0;
    int32_t added = 0;
    std::string cell;
    do {
        reader.NextString(cell);
        int32_t stageId = 0;
        if (!CCsvReader::ParseInt(cell, stageId)) {
            LogEffectProblem("sky table: a row without a stage id (\"%.32s\") is skipped", cell.c_str());
            // In a do-while loop this jumps to the NextRow test, so the skipped row is still left
            // behind.
            continue;
        }
        SkyRow row;
        for (int8_t& picture : row) {
            reader.NextString(cell);
            picture = PictureOf(cell);
        }
        if (table.emplace(stageId, row).second)
            ++added;
    } while (reader.NextRow());
    return added;
}
