#pragma once

#include <cstdint>

class CInputManager;

// A list cursor driven by one axis of an input manager: a held direction steps once at once and
// then, from the 36th frame held, every 6 frames; it wraps at both ends and keeps a window of
// visibleRows rows (0: the list does not scroll) around the chosen entry. Without an input
// manager, or over an empty list, it never moves.
struct CMenuCursor {
    void InitVertical(CInputManager* manager, int32_t newCount, int32_t newVisibleRows);
    void InitHorizontal(CInputManager* manager, int32_t newCount, int32_t newVisibleRows);
    // One frame of movement; true whenever a step fires (also over a single entry).
    bool Step();
    // Steps this cursor and a second one (two axes of one choice, stepped every frame, the second
    // first): bit 0 set when this one moved, bit 1 when the second one did.
    uint8_t StepPair(CMenuCursor& second);
    // One page of visibleRows rows; a list shorter than a page does not page.
    void PageNext();
    void PagePrevious();

    int32_t count = 0;
    int32_t visibleRows = 0;
    const int32_t* axis = nullptr;
    int32_t index = 0;
    int32_t top = 0;

private:
    void Init(const int32_t* newAxis, int32_t newCount, int32_t newVisibleRows);
    void KeepWindow();
    bool CanPage() const;
};
