#pragma once

#include <array>
#include <cstdint>
#include <map>

class CCsvReader;

// The sky table, "data/csv/background/sky.csv": per stage, the sky picture of each of the 22
// weather ids (0 to 21). A picture number 0..21 selects "data/weather/%02d.bmp"; -1 means no sky
// picture, the stage shows through.
constexpr int32_t kSkyPictureCount = 22;
constexpr int8_t kNoSkyPicture = -1;
using SkyRow = std::array<int8_t, kSkyPictureCount>;
using SkyTable = std::map<int32_t, SkyRow>;

// Adds the rows of a loaded table, from its current row to its end: the stage id, then 22
// picture numbers. The first row of a stage counts. A picture cell that is missing, not a number
// or outside 0..21 reads as no picture; a row whose stage id is not a number is skipped (a blank
// line must not become a sky for stage 0). Returns the number of rows added.
int32_t ReadSkyTable(CCsvReader& reader, SkyTable& table);
