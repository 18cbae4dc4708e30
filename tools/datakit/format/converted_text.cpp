/*
 * Turns script text and CSV tables into scrambled bytes. A CSV table first passes through
 * CheckedCsvText, which works on the plain text and must therefore run before the scramble. Its
 * scan follows quotes and comments in one pass, with the quote state carried across line feeds.
 */
#include "tools/datakit/format/converted_text.h"

#include <string>

#include "engine/io/scramble.h"
#include "tools/datakit/format/datakit_error.h"

std::vector<uint8_t> EncodeConvertedText(std::string_view text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    ApplyTextScramble(bytes.data(), bytes.size());
    return bytes;
}

std::string CheckedCsvText(std::string_view text) {
    std::string checked(text);
    // Empty text stays empty and gets no line feed.
    if (!checked.empty() && checked.back() != '\n')
        checked += '\n';
    size_t lineStart = 0;
    size_t lineNumber = 1;
    bool inQuotes = false;
    for (size_t i = 0; i < checked.size(); ++i) {
        const char byte = checked[i];
        if (byte == '"') {
            inQuotes = !inQuotes;
        } else if (byte == '#') {
            // Blanks before the mark are fine, but "1,2 # note" is refused. A mark inside a quoted
            // cell is refused too, since the opening quote stands before it.
            const std::string_view before(checked.data() + lineStart, i - lineStart);
            if (before.find_first_not_of(" \t\r") != std::string_view::npos)
                throw DataKitError("CSV line " + std::to_string(lineNumber) +
                                   ": a comment after cells joins the line with the next one");
            // The comment runs to the line feed; quotes inside it still toggle.
            for (; i + 1 < checked.size() && !(checked[i + 1] == '\n' && !inQuotes); ++i) {
                if (checked[i + 1] == '"')
                    inQuotes = !inQuotes;
            }
        } else if (byte == '\n' && !inQuotes) {
            // Line feeds inside quotes do not get here, so the number in an error counts table
            // lines.
            lineStart = i + 1;
            ++lineNumber;
        }
    }
    if (inQuotes)
        throw DataKitError("CSV table ends inside quotes");
    return checked;
}

std::vector<uint8_t> EncodeCsvTable(std::string_view text) { return EncodeConvertedText(CheckedCsvText(text)); }
