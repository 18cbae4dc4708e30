#pragma once

// The replay menu of the title: play or delete a replay. The list browses the folder "replay" and
// its sub-folders (folders first, replays this build cannot play in grey). Decide on a replay
// loads it into the replay store and asks the title for the loading scene, which plays it back
// in the mode it was recorded in; a replay that does not load (damaged, of another data version,
// gone) does nothing. Deleting asks first and says whether the file went.

#include <cstdint>
#include <vector>

#include "engine/gfx/design_base.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/text_renderer.h"
#include "engine/util/handle_manager.h"
#include "frontend/menus/file_list.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/system/menu.h"

inline constexpr const char* kAskDeleteReplayText = "确认删除吗？";
inline constexpr const char* kReplayDeletedText = "删除成功";
inline constexpr const char* kReplayDeleteFailedText = "删除失败";

class CMenuReplay : public Menu {
public:
    enum View : uint8_t { kTop = 0, kPlay = 1, kDelete = 2 };
    enum Row : int32_t { kRowPlay = 0, kRowDelete = 1, kRowBack = 2 };
    enum DeleteStep : uint8_t { kBrowsing = 0, kQuestion = 1, kResultNotice = 2 };
    static constexpr int32_t kVisibleRows = 12;

    CMenuReplay();
    ~CMenuReplay() override;

    void Reset() override;
    bool Update() override;
    void Draw() override;

    // Rescans the folder shown and places the list cursor.
    void RefreshList();
    // Renders the chosen entry's path (without "replay/") into the name label.
    void UpdateNameLabel();

    uint8_t GetView() const { return view_; }
    uint8_t GetDeleteStep() const { return deleteStep_; }
    // True while the notice that the chosen replay could not be loaded is shown.
    bool IsLoadNoticeShown() const { return loadNotice_; }
    int32_t Row() const { return rowCursor_.index; }
    int32_t ListIndex() const { return listCursor_.index; }
    int32_t ListTop() const { return listCursor_.top; }
    const CReplayList& List() const { return list_; }
    const std::string& NameLabelText() const { return nameLabelText_; }
    CDesignObjectBase* RowObject(int32_t row) const { return design_.FindObject(100 + row); }

private:
    bool UpdateTop();
    void UpdatePlay();
    void UpdateDelete();
    // Paging with left and right, else a step of the list cursor; true when the cursor moved.
    bool MoveListCursor();
    // Cancel in a list: one folder up, or at the root back to the top menu.
    void GoUp();
    void EnterFolder();
    void SetRowColours(uint32_t play, uint32_t remove, uint32_t back);
    std::string EntryPath() const;

    uint8_t view_ = kTop;
    uint8_t deleteStep_ = kBrowsing;
    bool loadNotice_ = false;
    CTextRenderer textRenderer_;
    ManagedHandle seatTexture_ = 0;
    CSprite seat_;
    ManagedHandle nameLabelTexture_ = 0;
    CSprite nameLabel_;
    std::string nameLabelText_;
    CReplayList list_;
    CDesignBase design_;
    CMenuCursor rowCursor_;
    CMenuCursor listCursor_;
    std::vector<int32_t> folderStack_;
    CGuideBar guides_[2];
    bool refreshed_ = false;
};
