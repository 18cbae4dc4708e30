#pragma once

#include <cstdint>

#include "engine/gfx/design_base.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/system/menu.h"

// The menu both offline select screens open on button 3: each player's profile, deck editing and
// key configuration, back to the title, or close.
class CMenuSelect : public Menu {
public:
    enum Row : int32_t {
        kProfile1P = 0,
        kProfile2P = 1,
        kDecks1P = 2,
        kDecks2P = 3,
        kKeys1P = 4,
        kKeys2P = 5,
        kToTitle = 6,
        kClose = 7,
        kRowCount = 8,
    };
    enum State : uint8_t {
        kItemList = 0,
        kProfilePick = 1,
    };

    CMenuSelect();
    ~CMenuSelect() override;

    bool Update() override;
    void Draw() override;

    uint8_t state = kItemList;
    uint8_t profileSlot = 0;
    CMenuCursor cursor;

private:
    bool UpdateItems();
    bool UpdateProfilePick();
    bool Decide(int32_t row);

    CDesignBase layout_;
    CDesignObjectBase* items_[kRowCount] = {};
    CGuideBar guides_[2];
};
