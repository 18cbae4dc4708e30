#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "frontend/system/menu.h"

class CBattleManagerBase;

// Stand-ins of the pause and practice menus a battle opens, until the front end's menus with
// their designs, cursors and replay questions replace them. They keep what the battle relies on:
// the choices that end the battle through the manager's menuResult and the practice settings they
// edit. They draw nothing and never ask about the replay: the "ask" policy leaves without saving.

// The pause menu: resume, key configuration (not built yet: nothing happens), back to the select
// screen (result 1), back to the title (result 2). The rows depend on the game mode.
class CMenuBattle : public Menu {
public:
    enum Item : int32_t { kResume = 0, kKeyConfig1 = 1, kKeyConfig2 = 2, kToSelect = 3, kToTitle = 4 };

    explicit CMenuBattle(CBattleManagerBase* manager);
    bool Update() override;
    void Draw() override {}

    const std::vector<int32_t>& Items() const { return items_; }
    size_t Row() const { return row_; }

private:
    CBattleManagerBase* manager_;
    std::vector<int32_t> items_;
    size_t row_ = 0;
};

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
