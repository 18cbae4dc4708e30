#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// A whole file in memory. The data hold the file's bytes and one zero byte after them, so a
// text can be used as a string.
struct FileBuffer {
    std::unique_ptr<char[]> data;
    uint32_t size = 0;  // without the zero byte

    std::string_view View() const { return data ? std::string_view(data.get(), size) : std::string_view(); }
    const char* Text() const { return data ? data.get() : ""; }
};

void FreeFileBuffer(FileBuffer& buffer);

// Reads the whole file. False, with the buffer unchanged, when the file cannot be opened or
// delivers fewer bytes than its size; an empty file gives true and an empty buffer.
bool ReadTextFile(FileBuffer& buffer, const std::string& name);
// The same for a converted text or table (.cv0, .cv1): the bytes are unscrambled.
bool ReadConvertedText(FileBuffer& buffer, const std::string& name);
