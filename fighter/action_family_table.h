#pragma once

// The dispatch table of a fighter's Update: inclusive action id ranges, each run by one of the
// fighter's handler families. An id in none of them belongs to the family kCommon (the
// framework's common actions, and own actions still without code).

#include <cstddef>
#include <cstdint>

template <typename Family>
struct ActionFamilyRange {
    int16_t first;
    int16_t last;
    Family family;
};

// The first range in the table's order that holds the id decides.
template <typename Family, std::size_t N>
constexpr Family FamilyOfAction(const ActionFamilyRange<Family> (&table)[N], int16_t id) {
    for (const ActionFamilyRange<Family>& range : table)
        if (id >= range.first && id <= range.last)
            return range.family;
    return Family::kCommon;
}

// The first row of a fighter's table of moves whose `action` is the id, or nullptr.
template <typename Row, std::size_t N>
constexpr const Row* FindActionRow(const Row (&rows)[N], int16_t action) {
    for (const Row& row : rows)
        if (row.action == action)
            return &row;
    return nullptr;
}
