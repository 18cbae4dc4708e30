#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Text is UTF-8 throughout. Where the game walks a name character by character, a "lead byte"
// is the first byte of a multi-byte UTF-8 sequence.
bool IsDbcsLeadByte(uint8_t byte);

// The number of bytes of the character that starts with this byte: 1 for ASCII and for bytes
// that cannot start a character (so a walk over broken text still moves on), else 2 to 4.
size_t Utf8SequenceLength(uint8_t lead);

// The longest prefix of text that is at most maxBytes long and does not end inside a character.
size_t Utf8CutLength(std::string_view text, size_t maxBytes);

// Copies text into out (size bytes with the terminator), cut on a character boundary; nothing
// when out is null or size is 0.
void CopyTextCut(std::string_view text, char* out, size_t size);
