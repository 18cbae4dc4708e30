#include "frontend/menus/menu_cursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_manager.h"

TEST(MenuCursor, AHeldDirectionStepsAtOnceThenEverySixFramesFromTheThirtySixth) {
    CInputManager input;
    CMenuCursor cursor;
    cursor.InitVertical(&input, 100, 0);
    std::vector<int32_t> stepFrames;
    for (int32_t frame = 1; frame <= 50; ++frame) {
        input.vertical = frame;
        if (cursor.Step())
            stepFrames.push_back(frame);
    }
    EXPECT_EQ(stepFrames, (std::vector<int32_t>{1, 36, 42, 48}));
    EXPECT_EQ(cursor.index, 4);
    input.vertical = -1;
    EXPECT_TRUE(cursor.Step());
    EXPECT_EQ(cursor.index, 3);
}

TEST(MenuCursor, StepsWrapAndTheWindowFollows) {
    struct Case {
        int32_t count, visibleRows, index, top, direction;
        int32_t wantIndex, wantTop;
    };
    const Case cases[] = {
        {5, 3, 4, 2, 1, 0, 0},   // past the last entry to the first
        {5, 3, 0, 0, -1, 4, 2},  // before the first to the last
        {5, 3, 2, 0, 1, 3, 1},   // the window scrolls by one
        {5, 0, 4, 0, 1, 0, 0},   // a list that does not scroll keeps top 0
        {1, 0, 0, 0, 1, 0, 0},   // one entry: the step fires and stays
    };
    for (const Case& c : cases) {
        CInputManager input;
        CMenuCursor cursor;
        cursor.InitVertical(&input, c.count, c.visibleRows);
        cursor.index = c.index;
        cursor.top = c.top;
        input.vertical = c.direction;
        EXPECT_TRUE(cursor.Step()) << c.count << " entries at " << c.index;
        EXPECT_EQ(cursor.index, c.wantIndex) << c.count << " entries at " << c.index;
        EXPECT_EQ(cursor.top, c.wantTop) << c.count << " entries at " << c.index;
    }
}

TEST(MenuCursor, AnEmptyListOrAMissingInputNeverMoves) {
    CInputManager input;
    input.vertical = 1;
    CMenuCursor empty;
    empty.InitVertical(&input, 0, 16);
    EXPECT_FALSE(empty.Step());
    empty.PageNext();
    empty.PagePrevious();
    EXPECT_EQ(empty.index, 0);
    CMenuCursor inert;
    inert.InitHorizontal(nullptr, 5, 0);
    EXPECT_FALSE(inert.Step());
    EXPECT_EQ(inert.index, 0);
}

TEST(MenuCursor, PagesMoveByTheVisibleRowsAndWrapByPage) {
    struct Case {
        int32_t count, index, top;
        bool next;
        int32_t wantIndex, wantTop;
    };
    // Lists of 40 or 10 entries, 16 rows shown.
    const Case cases[] = {
        {40, 3, 0, true, 19, 16},    // the next page, same row
        {40, 30, 20, true, 39, 36},  // into a short last page: its last entry
        {40, 38, 24, true, 14, 0},   // past the last page: the same row on the first page
        {40, 19, 16, false, 3, 0},   // the previous page
        {40, 5, 0, false, 29, 24},   // before the first page: the last page
        {40, 10, 8, false, 0, 0},    // less than a page back goes to the top
        {10, 5, 0, true, 5, 0},      // fewer entries than rows: no paging
        {10, 5, 0, false, 5, 0},
    };
    for (const Case& c : cases) {
        CInputManager input;
        CMenuCursor cursor;
        cursor.InitVertical(&input, c.count, 16);
        cursor.index = c.index;
        cursor.top = c.top;
        if (c.next)
            cursor.PageNext();
        else
            cursor.PagePrevious();
        EXPECT_EQ(cursor.index, c.wantIndex) << (c.next ? "next" : "previous") << " from " << c.index;
        EXPECT_EQ(cursor.top, c.wantTop) << (c.next ? "next" : "previous") << " from " << c.index;
    }
}

TEST(MenuCursor, AStepPairReportsWhichOfTheTwoCursorsMoved) {
    struct Case {
        int32_t horizontal, vertical;
        uint8_t want;
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {0, -1, 2}, {-1, 1, 3}, {5, 0, 0}};
    for (const Case& c : cases) {
        CInputManager input;
        CMenuCursor deck;
        CMenuCursor palette;
        deck.InitHorizontal(&input, 5, 0);
        palette.InitVertical(&input, 8, 0);
        input.horizontal = c.horizontal;
        input.vertical = c.vertical;
        EXPECT_EQ(deck.StepPair(palette), c.want) << c.horizontal << ", " << c.vertical;
        EXPECT_EQ(deck.index, (c.want & 1) != 0 ? (c.horizontal > 0 ? 1 : 4) : 0);
        EXPECT_EQ(palette.index, (c.want & 2) != 0 ? (c.vertical > 0 ? 1 : 7) : 0);
    }
}
