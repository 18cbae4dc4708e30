#pragma once

#include <cstdint>

#include "frontend/system/menu.h"

class CBattleManagerBase;

// Stand-in of the practice menu a practice battle opens, until the front end's practice menu
// with its design replaces it. It keeps what the battle relies on: the choices that end the
// battle through the manager's menuResult and the practice settings it edits. It draws nothing.

// The practice menu: row 0 resumes, rows 1 to 7 edit the practice settings with left and right,
// row 8 leaves to the select screen (result 1), row 9 to the title (result 2).
class CMenuPractice : public Menu {
public:
    static constexpr int32_t kRows = 10;
    static constexpr int32_t kRowToSelect = 8;
    static constexpr int32_t kRowToTitle = 9;

    explicit CMenuPractice(CBattleManagerBase* manager);
    bool Update() override;
    void Draw() override {}

    int32_t Row() const { return row_; }
    // How many values the row's setting takes (1 for the rows without one).
    static int32_t ValueCount(int32_t row);

private:
    CBattleManagerBase* manager_;
    int32_t row_ = 0;
};
