/*
 * Lets the player browse the replay folder and its sub-folders to play or delete a replay. The
 * menu is a small state machine: the top view chooses between play, delete and back, and the play
 * and delete views share one list, one cursor and one folder stack. Update sends each call to the
 * handler of the current view, and a handler waiting on a dialog reads no list input until it is
 * answered. Whatever changes the folder or its contents goes through RefreshList, which fits the
 * cursor to the new rows and renews the name label.
 */
#include "frontend/menus/replay_menu.h"

#include <cstdio>

#include "engine/gfx/texture_manager.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/menus/replay_notices.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "game/game_system.h"
#include "game/music_front.h"
#include "game/save/replay_store.h"
#include "game/save/save_file.h"
#include "game/system_input.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF808080u;
// The title begins a loaded replay in the mode it was recorded in for this request mode.
constexpr int32_t kPlayReplayRequestMode = 3;
constexpr float kSeatX = 40.0f;
constexpr float kSeatY = 88.0f;
constexpr float kListX = 304.0f;
constexpr float kListY = 128.0f;
constexpr float kLabelX = 72.0f;
constexpr float kLabelY = 376.0f;
constexpr size_t kRootPrefix = 7;  // "replay/"

bool EscPressed() {
    return IsKeyPressed(kMenuEscKey, false, false, false);
}

}  // namespace

CMenuReplay::CMenuReplay() {
    SetSceneRequest(kNoSceneRequest);
    // The mode is set up front because UpdatePlay requests only the loading scene once a replay
    // has loaded.
    SetSceneRequestMode(kPlayReplayRequestMode);
    textRenderer_.SetFont(MenuFontDesc());
    design_.Load("data/menu/replay/replay.dat");
    for (int32_t row = kRowPlay; row <= kRowBack; ++row)
        if (CDesignObjectBase* object = RowObject(row))
            object->visible = 1;
    rowCursor_.InitVertical(GetInputCluster(), 3, 0);
    RefreshList();
    guides_[0].Load(5);
    guides_[1].Load(11);
    uint32_t width = 0;
    uint32_t height = 0;
    CTextureManagerInstance.CreateFromFile(seatTexture_, "data/menu/replay/replay_list_seat.bmp", &width, &height);
    seat_.CreateNoOrigin(seatTexture_, 0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height));
}

CMenuReplay::~CMenuReplay() {
    CTextureManagerInstance.Release(nameLabelTexture_);
    CTextureManagerInstance.Release(seatTexture_);
    list_.ReleaseTextures();
    design_.Clear();
}

void CMenuReplay::Reset() {
    SetSceneRequest(kNoSceneRequest);
}

std::string CMenuReplay::EntryPath() const {
    const std::string* name = list_.GetItem(listCursor_.index);
    // An empty path means that there is no entry under the cursor; otherwise the path starts with
    // the list's current folder, so it changes meaning as folders are entered or left.
    return name != nullptr ? list_.GetFolder() + "/" + *name : std::string();
}

void CMenuReplay::RefreshList() {
    // The row is saved before InitVertical sets the cursor up anew. GoUp relies on this: it writes
    // the row it wants into the cursor and then refreshes.
    const int32_t remembered = listCursor_.index;
    list_.Refresh();
    const int32_t count = list_.GetCount();
    // An empty folder still gets a cursor range of one row, so code that acts on the cursor has to
    // check that an entry exists.
    listCursor_.InitVertical(GetInputCluster(), count > 0 ? count : 1, kVisibleRows);
    // On opening, the cursor goes to the replay loaded last when it is in this folder; on later
    // refreshes (a deletion, entering or leaving a sub-folder) it keeps its row number, at the
    // top of the window.
    int32_t loaded = -1;
    const std::string& loadedPath = GetReplayStore()->loadedPath;
    const std::string prefix = list_.GetFolder() + "/";
    // The loaded path must begin with this folder and be longer than the prefix, so that a name is
    // left to search for.
    if (!refreshed_ && loadedPath.size() > prefix.size() && loadedPath.compare(0, prefix.size(), prefix) == 0)
        loaded = list_.FindItem(loadedPath.substr(prefix.size()));
    if (loaded >= 0) {
        listCursor_.index = loaded;
        // Scrolled from the first row below the window (12 rows), not from row 16: otherwise rows
        // 12 to 15 would put the cursor below the list.
        if (loaded >= kVisibleRows)
            listCursor_.top = loaded;
    } else if (refreshed_ && remembered < count) {
        // After deleting row 2 of 5 the cursor stays on 2, now the following replay. After
        // deleting row 4 only 4 rows remain, 4 < 4 fails, and the cursor keeps the position
        // InitVertical gave it.
        listCursor_.index = remembered;
        listCursor_.top = remembered;
    }
    refreshed_ = true;
    UpdateNameLabel();
}

void CMenuReplay::UpdateNameLabel() {
    if (list_.GetCount() == 0) {
        // The old label texture may stay here, because Draw leaves the label out while the list is
        // empty.
        nameLabelText_.clear();
        return;
    }
    CTextureManagerInstance.Release(nameLabelTexture_);
    const std::string path = EntryPath();
    // The label leaves out the root folder but keeps sub-folders: "replay/duel/a.rep" becomes
    // "duel/a.rep".
    nameLabelText_ = path.size() > kRootPrefix ? path.substr(kRootPrefix) : std::string();
    // File names are free text, so anything in them that looks like a markup tag is escaped before
    // the text is rendered.
    const std::string shown = EscapeMarkup(nameLabelText_);
    CTextureManagerInstance.CreateForText(nameLabelTexture_, shown.c_str(), &textRenderer_, 512, 32, nullptr, nullptr);
    nameLabel_.CreateNoOrigin(nameLabelTexture_, 0, 0, 480, 32);
}

void CMenuReplay::SetRowColours(uint32_t play, uint32_t remove, uint32_t back) {
    // The row number is the index here, so this order has to match play, delete, back.
    const uint32_t colours[3] = {play, remove, back};
    for (int32_t row = kRowPlay; row <= kRowBack; ++row)
        if (CDesignObjectBase* object = RowObject(row))
            object->SetColor(colours[row]);
}

bool CMenuReplay::Update() {
    for (int32_t n = 0; n < 2; ++n) {
        // The first guide belongs to the top view and the second to both list views: the two tests
        // agree for exactly one of the guides.
        guides_[n].shown = (view_ == kTop) == (n == 0);
        guides_[n].Update();
    }
    // Esc closes the whole menu from any view, whereas the cancel button in a list view goes back
    // one folder at a time.
    if (EscPressed())
        return false;
    switch (view_) {
        case kTop:
            return UpdateTop();
        case kPlay:
            UpdatePlay();
            return true;
        case kDelete:
            UpdateDelete();
            return true;
        default:
            return true;
    }
}

bool CMenuReplay::UpdateTop() {
    if (rowCursor_.Step())
        PlaySE(kMenuCursorSound);
    const SystemInput input = GetSystemInput();
    if (input.buttons[0] == 1) {
        PlaySE(kMenuDecideSound);
        // With nothing listed, play and delete leave the menu in the top view, so a list view is
        // entered only when it has something to show.
        const bool hasEntries = list_.GetCount() > 0;
        switch (rowCursor_.index) {
            case kRowPlay:
                if (hasEntries) {
                    view_ = kPlay;
                    SetRowColours(kWhite, kGrey, kGrey);
                }
                return true;
            case kRowDelete:
                if (hasEntries) {
                    view_ = kDelete;
                    deleteStep_ = kBrowsing;
                    SetRowColours(kGrey, kWhite, kGrey);
                }
                return true;
            default:
                return false;
        }
    }
    if (input.buttons[1] == 1) {
        PlaySE(kMenuCancelSound);
        return false;
    }
    return true;
}

bool CMenuReplay::MoveListCursor() {
    const int32_t horizontal = GetSystemInput().horizontal;
    // Paging is tried before single steps, so one update makes one move. If nothing moved, the
    // function leaves before the sound and the costly redraw of the label texture.
    if (horizontal == 1)
        listCursor_.PageNext();
    else if (horizontal == -1)
        listCursor_.PagePrevious();
    else if (!listCursor_.Step())
        return false;
    PlaySE(kMenuCursorSound);
    UpdateNameLabel();
    return true;
}

void CMenuReplay::EnterFolder() {
    PlaySE(kMenuDecideSound);
    // The folder's own row is stored before the refresh changes the cursor, so that GoUp can
    // return to it.
    folderStack_.push_back(listCursor_.index);
    list_.EnterFolder(listCursor_.index);
    RefreshList();
}

void CMenuReplay::GoUp() {
    PlaySE(kMenuCancelSound);
    // True here means there was no folder left to go up to, so the list view itself is left and
    // all three rows become white again.
    if (list_.GoUp()) {
        view_ = kTop;
        SetRowColours(kWhite, kWhite, kWhite);
        return;
    }
    // The parent's row has to be in the cursor before RefreshList, which takes it from there and
    // keeps it if the parent still has that many rows.
    listCursor_.index = folderStack_.empty() ? 0 : folderStack_.back();
    if (!folderStack_.empty())
        folderStack_.pop_back();
    RefreshList();
}

void CMenuReplay::UpdatePlay() {
    // While the failure notice is open it takes the input; the button that closes it is not also
    // used on the list in the same update.
    if (loadNotice_) {
        if (UpdateMenuDialog() != kMenuDialogOpen)
            loadNotice_ = false;
        return;
    }
    // The cursor moves before the buttons are read, so decide acts on the row that is now
    // highlighted.
    MoveListCursor();
    const SystemInput input = GetSystemInput();
    if (input.buttons[0] == 1) {
        if (list_.IsFolder(listCursor_.index)) {
            EnterFolder();
        } else if (list_.GetItem(listCursor_.index) != nullptr) {
            if (GetReplayStore()->Load(EntryPath())) {
                PlaySE(kMenuDecideSound);
                SetSceneRequest(kSceneLoading);
            } else {
                // Another data version or a damaged file: the player learns why nothing starts.
                PlaySE(kMenuCancelSound);
                std::fprintf(stderr, "[replay] %s cannot be played: %s\n", EntryPath().c_str(),
                             GetReplayStore()->LastError().c_str());
                ShowMenuDialog(kReplayLoadFailedText);
                loadNotice_ = true;
            }
        }
    } else if (input.buttons[1] == 1) {
        GoUp();
    }
}

void CMenuReplay::UpdateDelete() {
    switch (deleteStep_) {
        case kBrowsing: {
            MoveListCursor();
            const SystemInput input = GetSystemInput();
            if (input.buttons[0] == 1) {
                if (list_.IsFolder(listCursor_.index)) {
                    EnterFolder();
                } else if (list_.GetItem(listCursor_.index) != nullptr) {
                    PlaySE(kMenuDecideSound);
                    ShowMenuYesNo(kAskDeleteReplayText, false);
                    deleteStep_ = kQuestion;
                }
            } else if (input.buttons[1] == 1) {
                GoUp();
            }
            return;
        }
        case kQuestion:
            switch (UpdateMenuYesNo()) {
                case kMenuDialogCancelled:
                case kMenuAnswerNo:
                    deleteStep_ = kBrowsing;
                    break;
                case kMenuAnswerYes: {
                    // The result is taken and the file removed while the cursor still points at
                    // the replay; after the refresh EntryPath would name another entry.
                    const bool deleted = std::remove(SavePath(EntryPath()).c_str()) == 0;
                    ShowMenuDialog(deleted ? kReplayDeletedText : kReplayDeleteFailedText);
                    // Also after a failure: a replay that another program removed leaves the list.
                    RefreshList();
                    deleteStep_ = kResultNotice;
                    break;
                }
                default:
                    break;
            }
            return;
        case kResultNotice:
            // Closing the notice returns to browsing and not to the top view, so several replays
            // can be deleted in a row.
            if (UpdateMenuDialog() != kMenuDialogOpen)
                deleteStep_ = kBrowsing;
            return;
        default:
            return;
    }
}

void CMenuReplay::Draw() {
    seat_.Draw(kSeatX, kSeatY);
    if (view_ == kTop) {
        if (const CDesignObjectBase* row = RowObject(rowCursor_.index))
            DrawMenuCursor(row->x, row->y + 5.0f, 128.0f);
    } else {
        if (list_.GetCount() > 0)
            nameLabel_.Draw(kLabelX, kLabelY);
        // Only the distance from the top of the window counts: index 14 with top 5 is 9 rows down,
        // at 128 + 144 = 272.
        DrawMenuCursor(kListX, kListY + 16.0f * static_cast<float>(listCursor_.index - listCursor_.top), 256.0f);
    }
    for (int32_t i = 0; i < kVisibleRows && list_.GetCount() > 0; ++i)
        list_.DrawItem(kListX, kListY + 16.0f * static_cast<float>(i), listCursor_.top + i);
    design_.Draw();
    for (CGuideBar& guide : guides_)
        guide.Draw();
    // The dialog is drawn last so that it covers the list, the design and the guides.
    DrawMenuDialog();
}
