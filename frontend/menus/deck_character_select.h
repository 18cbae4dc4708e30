#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/design_base.h"
#include "engine/gfx/sprite.h"
#include "engine/util/handle_manager.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/system/menu.h"

class CProfile;

// The first step of deck editing: the playable fighters as tiles, three to a row, with a back
// row under them; the fighter under the cursor stands dimmed behind the tiles. Decide opens the
// deck editor for that fighter's four decks of the profile.
class CProfileCharacterSelect : public Menu {
public:
    static constexpr int32_t kColumns = 3;
    static constexpr int32_t kMaxTiles = 21;

    explicit CProfileCharacterSelect(CProfile* profile);
    ~CProfileCharacterSelect() override;

    bool Update() override;
    void Draw() override;
    // (Re)loads the stand picture of characterId; none on the back row.
    void UpdatePortrait();

    int32_t CharacterId() const { return characterId_; }
    int32_t Count() const { return count_; }
    int32_t LastRow() const { return lastRow_; }
    CMenuCursor columnCursor;
    CMenuCursor rowCursor;

private:
    struct Picture {
        ManagedHandle texture = 0;
        CSprite sprite;
    };
    static void Release(Picture& picture);
    // The fighter under the cursor after it moved, with the last row's gaps skipped.
    void SettleCursor();
    const CDesignObjectBase* CursorObject() const;

    CProfile* profile_;
    int32_t characterId_ = -1;
    Picture portrait_;
    Picture tiles_[kMaxTiles];
    CDesignBase design_;
    std::vector<int32_t> playable_;
    int32_t count_ = 0;
    int32_t lastRow_ = 0;
    CGuideBar guide_;
};
