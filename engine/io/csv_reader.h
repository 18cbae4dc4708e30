#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

// A comma-separated table (the tables under "data/csv/"), loaded whole and handed out row by
// row and cell by cell.
//
// Syntax, byte by byte up to the text's first zero byte: '"' toggles quoting and is never
// stored (also inside a comment); quotes protect line feeds and carriage returns, not commas.
// '#' starts a comment that runs to the end of the line, also inside quotes. A line feed outside
// quotes ends the row, except one that ends a comment: that line's row goes on on the next line.
// Carriage returns outside quotes are dropped. Cells are not trimmed. Text after the last line
// feed is not part of the table. The data kit writes tables that end every row with a line feed
// and carry no comment after cells.
class CCsvReader {
public:
    // Loads the table through LoadCsvResource (".cv1" when packaged) and rewinds to the first
    // row; false, with the table emptied, when the file cannot be read.
    bool Load(const std::string& name);
    // Replaces the table with the one in text.
    void Parse(std::string_view text);
    void Rewind();
    // Moves to the next row; false, with no current row left, when there is none.
    bool NextRow();
    // The cell at the cursor, which moves on; "" when the row has no more cells or there is no
    // current row.
    void NextString(std::string& out);
    std::string NextString();
    // The cell at the cursor read as a decimal integer (leading white space, a sign, digits up
    // to the first other character; 0 without digits; saturated at the 32-bit limits), and the
    // cursor moves on; 0 when the row has no more cells or there is no current row.
    int32_t NextInt();
    // A cell's text read as NextInt reads it; false, with value untouched, when it holds no digits
    // (tables that must tell an empty or damaged cell from 0 read their cells through this).
    static bool ParseInt(std::string_view text, int32_t& value);

    size_t RowCount() const { return rows_.size(); }
    const std::deque<std::deque<std::string>>& Rows() const { return rows_; }

private:
    const std::string* NextCell();

    std::deque<std::deque<std::string>> rows_;
    size_t row_ = 0;   // rows_.size() when there is no current row
    size_t cell_ = 0;  // next cell of the current row
    bool inComment_ = false;
    bool inQuotes_ = false;
};
