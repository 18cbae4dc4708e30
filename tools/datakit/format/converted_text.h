#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A script text as a converted text (.cv0): the bytes under the text scramble.
std::vector<uint8_t> EncodeConvertedText(std::string_view text);

// A CSV table as a converted table (.cv1). The game's parser drops a last line without a line
// feed and joins a line that ends in a comment with the next one, so a line feed is added at
// the end when missing, and a comment after cells throws DataKitError.
std::vector<uint8_t> EncodeCsvTable(std::string_view text);
// The table text as the game will read it (the checks and the final line feed of
// EncodeCsvTable, without the scramble).
std::string CheckedCsvText(std::string_view text);
