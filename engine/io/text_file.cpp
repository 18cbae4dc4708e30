#include "engine/io/text_file.h"

#include <cstring>
#include <vector>

#include "engine/io/file_reader.h"
#include "engine/io/scramble.h"

namespace {

bool ReadText(FileBuffer& buffer, const std::string& name, bool converted) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(name, bytes))
        return false;
    if (converted)
        ApplyTextScramble(bytes.data(), bytes.size());
    // Mend: an empty file replaces the buffer's old data too, with an empty text. Left in place
    // beside a size of 0, the last file's text would still be read by whoever takes the buffer
    // as a string.
    auto data = std::make_unique<char[]>(bytes.size() + 1);
    if (!bytes.empty())
        std::memcpy(data.get(), bytes.data(), bytes.size());
    data[bytes.size()] = '\0';
    buffer.data = std::move(data);
    buffer.size = static_cast<uint32_t>(bytes.size());
    return true;
}

}  // namespace

void FreeFileBuffer(FileBuffer& buffer) {
    buffer.data.reset();
    buffer.size = 0;
}

bool ReadTextFile(FileBuffer& buffer, const std::string& name) { return ReadText(buffer, name, false); }

bool ReadConvertedText(FileBuffer& buffer, const std::string& name) { return ReadText(buffer, name, true); }
