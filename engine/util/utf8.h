#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// All text of the program is UTF-8. Where the engine once asked for the lead byte of a
// double-byte character, it asks for the first byte of a multi-byte UTF-8 sequence, so that
// every cut and every step lands on a character boundary.

// One character read from the front of a text.
struct Utf8Char {
    char32_t code = 0;
    // Bytes taken: the whole sequence when valid, one byte when not (so a reader can step over it).
    size_t length = 0;
    bool valid = false;
};

// Decodes the character at the start of text. Overlong forms, surrogates, code points above
// U+10FFFF, stray continuation bytes and sequences cut short are invalid. An empty text gives
// length 0.
Utf8Char DecodeUtf8(std::string_view text);

// True for the first byte of a multi-byte sequence (0xC2..0xF4).
bool IsUtf8LeadByte(uint8_t byte);

// Number of characters, an invalid byte counting as one.
size_t CountUtf8Characters(std::string_view text);

// The longest prefix of text of at most maxBytes bytes that does not cut a character.
std::string_view CutUtf8(std::string_view text, size_t maxBytes);
