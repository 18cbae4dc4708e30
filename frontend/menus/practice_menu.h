#pragma once

// The practice menu, in place of the pause menu in practice battles: resume, the practice
// dummy's settings (weather, spirit, stance, position, guard, counter hits, air recovery),
// edited in place with left and right and read by the battle every frame, and the ways back to
// the character select and to the title through the battle's exit request. While it is open the
// battle does not advance.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/gfx/design_base.h"
#include "engine/gfx/tile.h"
#include "engine/util/handle_manager.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/system/menu.h"

class CBattleManagerBase;

class CMenuPractice : public Menu {
public:
    static constexpr int32_t kRows = 10;
    static constexpr int32_t kRowWeather = 1;
    static constexpr int32_t kRowPosition = 4;
    static constexpr int32_t kRowToSelect = 8;
    static constexpr int32_t kRowToTitle = 9;
    // The position setting that leaves the dummy where it is (the marker is hidden).
    static constexpr int32_t kPositionStays = 16;

    explicit CMenuPractice(CBattleManagerBase* manager);
    ~CMenuPractice() override;

    bool Update() override;
    void Draw() override;
    // Binds the value cursor to the row's setting.
    void SelectRow(int32_t row);

    int32_t Row() const { return itemCursor_.index; }
    int32_t ValueIndex() const { return valueCursor_.index; }
    // How many values the row's setting takes (1 for the rows without one).
    static int32_t ValueCount(int32_t row);
    // Value object k of the row, or null.
    CDesignObjectBase* ValueObject(int32_t row, int32_t k) const;

private:
    void RefreshLabels();

    CBattleManagerBase* manager_;
    CGuideBar guide_;
    ManagedHandle weatherTexture_ = 0;
    CTile weatherIcons_;
    CDesignBase design_;
    std::array<CDesignObjectBase*, kRows> rowObjects_{};
    std::array<std::vector<CDesignObjectBase*>, kRows> valueObjects_;
    CMenuCursor itemCursor_;
    CMenuCursor valueCursor_;
};
