/*
 * Reads a whole table through an installed reader function and hands out its cells with a row and
 * cell cursor. SetReader has to come before Load, which otherwise fails.
 */
#include "frontend/save/data_table.h"

#include <limits>

namespace {
// One reader serves all tables; being a local static, it is constructed at its first use.
DataTable::Reader& TableReader() {
    static DataTable::Reader reader;
    return reader;
}
}  // namespace

void DataTable::SetReader(Reader reader) { TableReader() = std::move(reader); }

bool DataTable::Load(const std::string& path) {
    rows_.clear();
    row_ = 0;
    cell_ = 0;
    if (!TableReader())
        return false;
    if (!TableReader()(path, rows_)) {
        // Drops rows that the reader may have added before it failed.
        rows_.clear();
        return false;
    }
    return true;
}

bool DataTable::NextRow() {
    if (row_ >= rows_.size())
        return false;
    // Steps past the last row too, after which NextString returns empty text.
    ++row_;
    cell_ = 0;
    return row_ < rows_.size();
}

std::string DataTable::NextString() {
    if (row_ >= rows_.size() || cell_ >= rows_[row_].size())
        return {};
    return rows_[row_][cell_++];
}

int32_t DataTable::NextInt() { return ParseInt(NextString()); }

int32_t DataTable::ParseInt(const std::string& cell) {
    size_t i = 0;
    while (i < cell.size() && (cell[i] == ' ' || cell[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < cell.size() && (cell[i] == '-' || cell[i] == '+'))
        negative = cell[i++] == '-';
    int64_t value = 0;
    for (; i < cell.size() && cell[i] >= '0' && cell[i] <= '9'; ++i) {
        // Clamped after each digit, value stays far inside 64 bits: "99999999999" gives
        // 2147483647.
        value = value * 10 + (cell[i] - '0');
        if (value > std::numeric_limits<int32_t>::max())
            value = std::numeric_limits<int32_t>::max();  // saturate instead of overflowing
    }
    return static_cast<int32_t>(negative ? -value : value);
}
