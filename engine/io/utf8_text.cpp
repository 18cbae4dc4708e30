/*
 * Finds UTF-8 character boundaries from lead and continuation bytes, so that text can be walked or
 * cut without splitting a character.
 */
#include "engine/io/utf8_text.h"

#include <cstring>

bool IsDbcsLeadByte(uint8_t byte) { return byte >= 0xC2 && byte <= 0xF4; }

size_t Utf8SequenceLength(uint8_t lead) {
    if (!IsDbcsLeadByte(lead))
        return 1;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

size_t Utf8CutLength(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text.size();
    // The text is longer than maxBytes here, so text[cut] exists; for bytes 61 C3 A9 and a limit
    // of 2, cut moves from 2 to 1.
    size_t cut = maxBytes;
    // Step back over continuation bytes to the start of the character the cut falls in.
    while (cut > 0 && (static_cast<uint8_t>(text[cut]) & 0xC0u) == 0x80u)
        --cut;
    return cut;
}

void CopyTextCut(std::string_view text, char* out, size_t size) {
    if (out == nullptr || size == 0)
        return;
    const size_t length = Utf8CutLength(text, size - 1);
    if (length != 0)
        std::memcpy(out, text.data(), length);
    out[length] = '\0';
}
