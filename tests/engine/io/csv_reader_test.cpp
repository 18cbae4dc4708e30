/*
 * Pins down the CSV dialect the reader accepts and how its cells are handed out. Parse, or Load
 * for a file, replaces the whole table and makes the first row current. Rows gives the table at
 * once, while NextInt and NextString take cells one by one from the current row, NextRow moves on
 * and Rewind goes back to the start. Running out of cells or rows is not an error: the cursors
 * then return 0 or an empty string.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/csv_reader.h"
#include "tests/engine/io/io_test_files.h"

namespace {

using Table = std::vector<std::vector<std::string>>;

// Copies every cell into a string of its own, so the table outlives the local reader.
Table Parsed(std::string_view text) {
    CCsvReader reader;
    reader.Parse(text);
    Table table;
    for (const auto& row : reader.Rows())
        table.emplace_back(row.begin(), row.end());
    return table;
}

}  // namespace

TEST(CsvSyntax, TableOfCases) {
    struct Case {
        const char* what;
        // A std::string carries its length, which lets a case hold a zero byte in the middle of
        // its text.
        std::string text;
        Table expected;
    };
    // A comment's line feed ends the comment but not the row, which is why the next line joins on.
    // In the "abx" case the # starts a comment inside the quotes, the closing quote still toggles,
    // the comma is skipped, and x continues the same cell. In the "xy" case the quote in the
    // comment opens quotes, so the first line feed does not end the comment; the second quote
    // closes them and the next line feed does.
    const Case cases[] = {
        {"a row ends at a line feed", "a,b\n", {{"a", "b"}}},
        {"a last line without a line feed is dropped", "a,b", {}},
        {"only the complete rows count", "1,2\n3,4", {{"1", "2"}}},
        {"empty cells are empty strings", ",x,\n", {{"", "x", ""}}},
        {"an empty line is a row of one empty cell", "\n", {{""}}},
        {"cells keep their spaces", " a , b \n", {{" a ", " b "}}},
        {"carriage returns are dropped", "a,b\r\nc\r\n", {{"a", "b"}, {"c"}}},
        {"a comment line adds nothing", "# note\n1\n", {{"1"}}},
        {"a comment after cells joins the next line", "1,2 # note\n3\n", {{"1", "2 3"}}},
        {"a quoted line feed stays in the cell", "\"a\nb\",c\n", {{"a\nb", "c"}}},
        {"a quoted carriage return stays too", "\"a\rb\"\n", {{"a\rb"}}},
        {"quotes do not protect commas", "\"a,b\"\n", {{"a", "b"}}},
        {"two quotes make nothing", "a\"\"b\n", {{"ab"}}},
        {"a # inside quotes ends the cell's text; the line joins the next", "\"ab#cd\",e\nx\n", {{"abx"}}},
        {"a quote inside a comment still toggles", "x#\"\n\"\ny\n", {{"xy"}}},
        {"a comma inside a comment splits nothing", "1,#a,b\n2\n", {{"1", "2"}}},
        {"a comment's line may end in a carriage return too", "1,2 # note\r\n3\r\n", {{"1", "2 3"}}},
        {"multi-byte text passes unchanged", "\xe5\xa4\xa9,\xc3\xa9\n", {{"\xe5\xa4\xa9", "\xc3\xa9"}}},
        {"the text ends at its first zero byte", std::string("a\nb\0c\n", 6), {{"a"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parsed(c.text), c.expected) << c.what;
}

TEST(CsvReader, CursorsHandOutCellsRowByRow) {
    CCsvReader reader;
    reader.Parse("1, 22 ,abc\n-5,12ab,+7\n");
    EXPECT_EQ(reader.NextInt(), 1);
    EXPECT_EQ(reader.NextInt(), 22) << "leading spaces are skipped, the trailing text ends the number";
    // A cell without a number is still used up, so the next call is already past the end of this
    // row.
    EXPECT_EQ(reader.NextInt(), 0) << "letters only read 0";
    EXPECT_EQ(reader.NextInt(), 0) << "an exhausted row reads 0";
    EXPECT_EQ(reader.NextString(), "");
    ASSERT_TRUE(reader.NextRow());
    EXPECT_EQ(reader.NextInt(), -5);
    EXPECT_EQ(reader.NextInt(), 12);
    // NextString returns the cell's text as it stands, with its sign.
    EXPECT_EQ(reader.NextString(), "+7");
    EXPECT_FALSE(reader.NextRow()) << "no row after the last";
    EXPECT_EQ(reader.NextInt(), 0);
    EXPECT_EQ(reader.NextString(), "");
    EXPECT_FALSE(reader.NextRow());
    reader.Rewind();
    EXPECT_EQ(reader.NextString(), "1");
}

// NextInt gives 0 both for a real zero and for a cell without digits; ParseInt tells the two apart
// through its result. Blanks may stand before the sign but not after it, and a second sign is no
// digit. "0x10" counts as a number because its 0 is read before the x stops it.
TEST(CsvReader, ACellReadsAsTheDigitsAfterItsSign) {
    struct Case {
        const char* cell;
        int32_t value;
        bool hasDigits;
    };
    const Case cases[] = {
        {" -5", -5, true},  {"+7", 7, true},    {"-0", 0, true},    {"007", 7, true},   {"5 6", 5, true},
        {"7e3", 7, true},   {"\t7", 7, true},   {"-", 0, false},    {"+", 0, false},    {"- 5", 0, false},
        {"--5", 0, false},  {"+-5", 0, false},  {"0x10", 0, true},  {"x10", 0, false}, {"", 0, false},
    };
    for (const Case& c : cases) {
        CCsvReader reader;
        reader.Parse(std::string(c.cell) + "\n");
        EXPECT_EQ(reader.NextInt(), c.value) << '"' << c.cell << '"';
        // No case has the value -1, so finding it afterwards proves that ParseInt wrote nothing.
        int32_t parsed = -1;
        EXPECT_EQ(CCsvReader::ParseInt(c.cell, parsed), c.hasDigits) << '"' << c.cell << '"';
        EXPECT_EQ(parsed, c.hasDigits ? c.value : -1) << "a cell without digits leaves the value alone: \"" << c.cell
                                                       << '"';
    }
}

// The parser's quote and comment state belong to one text: a text that ends inside quotes or a
// comment must not swallow the next one.
TEST(CsvReader, ParsingAgainStartsAFreshTable) {
    struct Case {
        const char* what;
        std::string first;
        Table expected;
    };
    const Case cases[] = {
        {"after a text that ends inside quotes", "1\n\"open", {{"a"}, {"b"}}},
        {"after a text that ends in a comment", "1\n2,# note", {{"a"}, {"b"}}},
        {"after a text that ends in quotes inside a comment", "#\"", {{"a"}, {"b"}}},
    };
    for (const Case& c : cases) {
        CCsvReader reader;
        reader.Parse(c.first);
        // Moves the cursor off the first cell where there is a row, so the last check also shows
        // that Parse resets the cursor.
        reader.NextString();
        reader.Parse("a\nb\n");
        Table table;
        for (const auto& row : reader.Rows())
            table.emplace_back(row.begin(), row.end());
        EXPECT_EQ(table, c.expected) << c.what;
        EXPECT_EQ(reader.NextString(), "a") << c.what << ": the first row is current";
    }
}

// The second value is one above the largest int32_t. The last has twenty digits and overflows even
// 64 bits, so the limit must hold while the digits are being read; clamping a finished 64-bit sum
// would come too late.
TEST(CsvReader, IntegersSaturateInsteadOfOverflowing) {
    CCsvReader reader;
    reader.Parse("2147483647,2147483648,-2147483648,-99999999999,99999999999999999999\n");
    EXPECT_EQ(reader.NextInt(), INT32_MAX);
    EXPECT_EQ(reader.NextInt(), INT32_MAX);
    EXPECT_EQ(reader.NextInt(), INT32_MIN);
    EXPECT_EQ(reader.NextInt(), INT32_MIN);
    EXPECT_EQ(reader.NextInt(), INT32_MAX);
}

TEST(CsvReader, AnEmptyTableHasNoCurrentRow) {
    CCsvReader reader;
    reader.Parse("");
    EXPECT_EQ(reader.NextInt(), 0);
    EXPECT_EQ(reader.NextString(), "");
    EXPECT_FALSE(reader.NextRow());
}

using CsvFiles = IoTest;

TEST_F(CsvFiles, AFailedLoadLeavesNoStaleRows) {
    UsePackagedData = false;
    WriteFile("t.csv", "1,2\n");
    CCsvReader reader;
    ASSERT_TRUE(reader.Load(Path("t.csv")));
    // Leaves the cell "2" unread. If the failed Load kept the old rows, the last NextInt would
    // return 2 and not 0.
    EXPECT_EQ(reader.NextInt(), 1);
    EXPECT_FALSE(reader.Load(Path("missing.csv")));
    EXPECT_EQ(reader.RowCount(), 0u);
    EXPECT_EQ(reader.NextInt(), 0);
}
