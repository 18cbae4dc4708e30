#pragma once

#include <cstdint>

#include "engine/util/handle_manager.h"

// The list of spell cards won in a match, as the end menu shows it: one line of text per card,
// rendered in the menu font into a 512 x 512 texture cut into rows of 512 x 16, drawn in two
// columns of 16 rows.
class NewCardList {
public:
    static constexpr int32_t kMaxRows = 32;

    // Takes the cards won since they were last shown into the player's collection (kept only when
    // progress may change) and renders their names; returns their number.
    int32_t Render();
    // An empty list (the spell-card challenge wins no cards).
    void Clear();
    void Draw();
    void Release();

    int32_t Count() const { return count_; }

private:
    ManagedHandle texture_ = 0;
    int32_t count_ = 0;
};

NewCardList& GetNewCardList();
