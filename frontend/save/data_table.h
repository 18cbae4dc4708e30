#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Row-and-cell reading of the game's data tables ("data/csv/..."), the way the engine's CSV
// reader hands them out: after Load the first row is current; NextInt and NextString read the
// current row's cells in order (0 and "" once the row is exhausted); NextRow moves on.
class DataTable {
public:
    using Rows = std::vector<std::vector<std::string>>;
    using Reader = std::function<bool(const std::string& path, Rows& rows)>;

    // The source of the tables. Until the engine's archive and CSV readers are wired in by the
    // game system, no table can be read.
    static void SetReader(Reader reader);

    // False when the table cannot be read; the reader then holds no rows.
    bool Load(const std::string& path);
    bool NextRow();
    int32_t NextInt();
    std::string NextString();

    // The CSV reader's integer reading: leading spaces, an optional sign, the digits up to the
    // first other character; 0 without digits.
    static int32_t ParseInt(const std::string& cell);

private:
    Rows rows_;
    size_t row_ = 0;
    size_t cell_ = 0;
};
