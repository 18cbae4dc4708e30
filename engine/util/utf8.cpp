/*
 * Decodes UTF-8 one character at a time; counting and cutting are loops over that decoder. Any
 * non-empty text yields a length of at least 1, even when invalid, which is what makes those loops
 * end.
 */
#include "engine/util/utf8.h"

namespace {

bool IsContinuation(uint8_t byte) { return (byte & 0xC0u) == 0x80u; }

}  // namespace

Utf8Char DecodeUtf8(std::string_view text) {
    if (text.empty())
        return {};
    const auto lead = static_cast<uint8_t>(text[0]);
    if (lead < 0x80u)
        return {lead, 1, true};

    size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 only codes beyond
    // U+10FFFF.
    if (lead >= 0xC2u && lead <= 0xDFu) {
        length = 2;
        code = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        length = 3;
        code = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        length = 4;
        code = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return {0, 1, false};
    }
    // Checked before the loop, which reads text[i] without a bounds test.
    if (text.size() < length)
        return {0, 1, false};
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<uint8_t>(text[i]);
        if (!IsContinuation(byte))
            return {0, 1, false};
        // For E2 82 AC the code grows from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte & 0x3Fu);
    }
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {0, 1, false};
    return {code, length, true};
}

bool IsUtf8LeadByte(uint8_t byte) { return byte >= 0xC2u && byte <= 0xF4u; }

size_t CountUtf8Characters(std::string_view text) {
    size_t count = 0;
    while (!text.empty()) {
        text.remove_prefix(DecodeUtf8(text).length);
        ++count;
    }
    return count;
}

std::string_view CutUtf8(std::string_view text, size_t maxBytes) {
    size_t end = 0;
    while (end < text.size()) {
        const size_t length = DecodeUtf8(text.substr(end)).length;
        // A one-byte character followed by a two-byte one, cut at 2, keeps only the first.
        if (end + length > maxBytes)
            break;
        end += length;
    }
    return text.substr(0, end);
}
