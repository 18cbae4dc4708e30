// CSV tables, as plain text and in their converted form (.cv1; the same scramble as .cv0), read
// cell by cell the way the game reads them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/csv_reader.h"
#include "engine/io/scramble.h"

namespace {

void ReadAll(std::string_view text) {
    CCsvReader reader;
    reader.Parse(text);
    size_t rows = 0;
    do {
        for (int i = 0; i < 40; ++i) {
            reader.NextInt();
            reader.NextString();
        }
        ++rows;
    } while (reader.NextRow() && rows < 100000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadAll(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<uint8_t> converted(data, data + size);
    ApplyTextScramble(converted.data(), converted.size());
    ReadAll(std::string_view(reinterpret_cast<const char*>(converted.data()), converted.size()));
    return 0;
}
