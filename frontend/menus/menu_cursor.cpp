/*
 * Turns a signed count of held frames into steps through a list, and keeps a scrolling window over
 * the chosen index. Step and the two paging methods change index and then call KeepWindow to bring
 * top into line. The cursor reads the axis through a pointer into the input manager, which must
 * therefore outlive it.
 */
#include "frontend/menus/menu_cursor.h"

#include "engine/input/input_manager.h"

namespace {

constexpr int32_t kRepeatFrom = 30;
constexpr int32_t kRepeatEvery = 6;

// +1 towards higher indices, -1 towards lower ones, 0 when no step fires this frame.
int32_t StepDirection(int32_t counter) {
    if (counter == 1 || (counter > kRepeatFrom && counter % kRepeatEvery == 0))
        return 1;
    // The remainder of a negative multiple of 6 is also 0, so -36 and -42 fire just as 36 and 42
    // do.
    if (counter == -1 || (counter < -kRepeatFrom && counter % kRepeatEvery == 0))
        return -1;
    return 0;
}

}  // namespace

void CMenuCursor::Init(const int32_t* newAxis, int32_t newCount, int32_t newVisibleRows) {
    axis = newAxis;
    count = newCount;
    visibleRows = newVisibleRows;
    index = 0;
    top = 0;
}

void CMenuCursor::InitVertical(CInputManager* manager, int32_t newCount, int32_t newVisibleRows) {
    Init(manager != nullptr ? &manager->vertical : nullptr, newCount, newVisibleRows);
}

void CMenuCursor::InitHorizontal(CInputManager* manager, int32_t newCount, int32_t newVisibleRows) {
    Init(manager != nullptr ? &manager->horizontal : nullptr, newCount, newVisibleRows);
}

// Moves top by the least amount that shows index. With 4 rows and top 0, index 5 gives top 2; a
// wrap back to index 0 gives top 0.
void CMenuCursor::KeepWindow() {
    if (visibleRows <= 0)
        return;
    if (index >= top + visibleRows)
        top = index - visibleRows + 1;
    if (index < top)
        top = index;
}

bool CMenuCursor::Step() {
    if (axis == nullptr || count <= 0)
        return false;
    const int32_t direction = StepDirection(*axis);
    if (direction == 0)
        return false;
    // Adding count first keeps the left side from going negative: of 5 entries, index 0 going back
    // gives (5 + 0 - 1) % 5 = 4.
    index = direction > 0 ? (index + 1) % count : (count + index - 1) % count;
    KeepWindow();
    return true;
}

uint8_t CMenuCursor::StepPair(CMenuCursor& second) {
    const bool secondMoved = second.Step();
    const bool moved = Step();
    return static_cast<uint8_t>((moved ? 1 : 0) | (secondMoved ? 2 : 0));
}

bool CMenuCursor::CanPage() const {
    return axis != nullptr && visibleRows > 0 && count >= visibleRows;
}

void CMenuCursor::PagePrevious() {
    if (!CanPage())
        return;
    index -= visibleRows;
    if (index >= 0) {
        top -= visibleRows;
    } else if (top != 0) {
        index = 0;
        top = 0;
    } else {
        // The page before the first is the last one.
        index += count;
        top = count - visibleRows;
    }
    // With index 5 and top 3 of 10 entries, a page of 4 gives index 1 and top -1. Top becomes 9,
    // and KeepWindow then pulls it down to 1.
    if (top < 0)
        top += count;
    KeepWindow();
}

void CMenuCursor::PageNext() {
    if (!CanPage())
        return;
    const int32_t oldIndex = index;
    const int32_t oldTop = top;
    index += visibleRows;
    top += visibleRows;
    if (index >= count) {
        if (top < count) {
            index = count - 1;
        } else {
            // Past the last page: the same row on the first page.
            top = 0;
            // The difference is the row within the window: index 8 with top 6 goes to index 2.
            index = oldIndex - oldTop;
        }
    }
    if (top >= count)
        top -= count;
    KeepWindow();
}
