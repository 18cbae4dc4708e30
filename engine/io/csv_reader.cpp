#include "engine/io/csv_reader.h"

#include <algorithm>
#include <limits>

#include "engine/io/resource_loaders.h"
#include "engine/io/text_file.h"

bool CCsvReader::Load(const std::string& name) {
    FileBuffer text;
    if (!LoadCsvResource(text, name)) {
        // An emptied table, not the one it held before: the tables' readers take a table that
        // cannot be read as a reader without rows (a deck of 0s, a story of no stages), and a
        // caller must not read stale rows as the table it asked for.
        Parse({});
        return false;
    }
    Parse(text.View());
    return true;
}

// Parse also rewinds: the cursors of the table it replaces would point at rows that are gone.
void CCsvReader::Parse(std::string_view text) {
    inComment_ = false;
    inQuotes_ = false;
    rows_.clear();
    std::deque<std::string> row;
    std::string cell;
    for (const char byte : text) {
        if (byte == '\0')
            break;
        if (byte == '"') {
            inQuotes_ = !inQuotes_;
            continue;
        }
        if (inComment_) {
            if (byte == '\n' && !inQuotes_)
                inComment_ = false;
            continue;
        }
        switch (byte) {
        case '#':
            inComment_ = true;
            break;
        case ',':
            row.push_back(std::move(cell));
            cell.clear();
            break;
        case '\n':
            if (inQuotes_) {
                cell += byte;
            } else {
                row.push_back(std::move(cell));
                cell.clear();
                rows_.push_back(std::move(row));
                row.clear();
            }
            break;
        case '\r':
            if (inQuotes_)
                cell += byte;
            break;
        default:
            cell += byte;
            break;
        }
    }
    Rewind();
}

void CCsvReader::Rewind() {
    row_ = 0;
    cell_ = 0;
}

bool CCsvReader::NextRow() {
    if (row_ >= rows_.size())
        return false;
    ++row_;
    cell_ = 0;
    return row_ < rows_.size();
}

const std::string* CCsvReader::NextCell() {
    if (row_ >= rows_.size() || cell_ >= rows_[row_].size())
        return nullptr;
    return &rows_[row_][cell_++];
}

void CCsvReader::NextString(std::string& out) {
    const std::string* cell = NextCell();
    if (cell != nullptr)
        out = *cell;
    else
        out.clear();
}

std::string CCsvReader::NextString() {
    std::string out;
    NextString(out);
    return out;
}

int32_t CCsvReader::NextInt() {
    const std::string* cell = NextCell();
    int32_t value = 0;
    if (cell != nullptr)
        ParseInt(*cell, value);
    return value;
}

bool CCsvReader::ParseInt(std::string_view text, int32_t& value) {
    size_t i = 0;
    // "Leading spaces skipped" is read as leading white space of any kind (tab, line feed,
    // vertical tab, form feed and carriage return as well as the space), as a decimal read
    // usually skips it: a cell "\t7" reads 7, not 0.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Magnitude up to 2^31 fits the negative limit; anything larger saturates.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    const size_t firstDigit = i;
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min<int64_t>(magnitude * 10 + (text[i] - '0'), kLimit);
    if (i == firstDigit)
        return false;
    if (negative)
        value = static_cast<int32_t>(-magnitude);
    else
        value = static_cast<int32_t>(std::min<int64_t>(magnitude, std::numeric_limits<int32_t>::max()));
    return true;
}
