#pragma once

// The handler families whose moves each have their own function keep them in a table of
// (action, handler) rows; the entry function runs the row of the current action, and the family
// codes exactly the actions its table holds.

#include <cstddef>
#include <cstdint>

#include "fighters/vantor/vantor.h"

struct VantorActionHandler {
    int16_t action;
    void (*update)(Vantor&);
};

template <std::size_t N>
constexpr const VantorActionHandler* FindActionHandler(const VantorActionHandler (&table)[N], int16_t action) {
    for (const VantorActionHandler& handler : table)
        if (handler.action == action)
            return &handler;
    return nullptr;
}
