#include "battle/weather/sky_table.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/effect/effect_log.h"
#include "engine/io/csv_reader.h"

namespace {

// A cell read as the table's integers are (leading white space, a sign, digits up to the first
// other character, saturated at the 32-bit limits); false when it holds no digits.
bool ParseCell(const std::string& text, int32_t& value) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    const size_t firstDigit = i;
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min<int64_t>(magnitude * 10 + (text[i] - '0'), kLimit);
    if (i == firstDigit)
        return false;
    const int64_t signedValue = negative ? -magnitude : std::min<int64_t>(magnitude, kLimit - 1);
    value = static_cast<int32_t>(signedValue);
    return true;
}

int8_t PictureOf(const std::string& cell) {
    int32_t picture = 0;
    if (!ParseCell(cell, picture) || picture < 0 || picture >= kSkyPictureCount)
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
        if (!ParseCell(cell, stageId)) {
            LogEffectProblem("sky table: a row without a stage id (\"%.32s\") is skipped", cell.c_str());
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
