/*
 * Runs the list from which the player picks a profile, and draws a profile's name label in its
 * frame. One shared picker, holding the seat picture and the cursor, serves every caller, so only
 * one pick can be under way at a time. OpenProfilePicker has to come before a pick, since it
 * rereads the list and fits the cursor to it. UpdateProfilePicker then turns input into a result,
 * and DrawProfilePicker shows the rows around that same cursor.
 */
#include "frontend/menus/profile_widgets.h"

#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_manager.h"
#include "frontend/menus/file_list.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/system/menu_layer.h"
#include "game/music_front.h"
#include "game/save/profile.h"
#include "game/system_input.h"

namespace {

constexpr int32_t kPickerRows = 16;
constexpr float kSeatX = 352.0f;
constexpr float kSeatY = 88.0f;
constexpr float kRowX = 392.0f;
constexpr float kRowY = 128.0f;

struct ProfilePicker {
    ManagedHandle seatTexture = 0;
    CSprite seat;
    CMenuCursor cursor;
};

ProfilePicker picker;

}  // namespace

void InitProfileWidgets() {
    // Releasing first lets a repeated call load the picture again without leaking the earlier
    // handle.
    ReleaseProfileWidgets();
    uint32_t width = 0, height = 0;
    CTextureManagerInstance.CreateFromFile(picker.seatTexture, "data/menu/profile_list_seat.bmp", &width, &height);
    picker.seat.CreateNoOrigin(picker.seatTexture, 0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height));
}

void ReleaseProfileWidgets() {
    if (picker.seatTexture != 0)
        CTextureManagerInstance.Release(picker.seatTexture);
    // Zero marks the picture as gone, so a second release does nothing and DrawProfilePicker skips
    // the seat.
    picker.seatTexture = 0;
}

void OpenProfilePicker() {
    CProfileList& list = GetMenuLayer().profileList;
    list.Refresh();
    // The count has to be read after the refresh, or the cursor would keep the range of the
    // previous listing.
    picker.cursor.InitVertical(GetInputCluster(), list.GetCount(), kPickerRows);
}

int32_t UpdateProfilePicker(std::string& name) {
    const SystemInput input = GetSystemInput();
    // Left or right wins over up or down, so one update never both turns a page and steps a row.
    if (input.horizontal == 1) {
        PlaySE(kMenuCursorSound);
        picker.cursor.PageNext();
    } else if (input.horizontal == -1) {
        PlaySE(kMenuCursorSound);
        picker.cursor.PagePrevious();
    } else if (picker.cursor.Step()) {
        PlaySE(kMenuCursorSound);
    }
    if (input.buttons[0] == 1) {
        const CProfileList& list = GetMenuLayer().profileList;
        const std::string* item = list.GetItem(picker.cursor.index);
        // An empty folder that could not be given its default profiles has nothing to choose.
        if (item == nullptr)
            return kProfilePickerOpen;
        PlaySE(kMenuDecideSound);
        name = list.CutName(*item);
        return kProfilePickerChosen;
    }
    if (input.buttons[1] == 1 || IsKeyPressed(kMenuEscKey, false, false, false)) {
        PlaySE(kMenuCancelSound);
        return kProfilePickerCancelled;
    }
    return kProfilePickerOpen;
}

void DrawProfilePicker(bool showCursor) {
    if (picker.seatTexture != 0)
        picker.seat.Draw(kSeatX, kSeatY);
    const CMenuCursor& cursor = picker.cursor;
    if (showCursor)
        DrawMenuCursor(kRowX - 4.0f, static_cast<float>((cursor.index - cursor.top) * CFileList::kRowHeight) + kRowY,
                       256.0f);
    CProfileList& list = GetMenuLayer().profileList;
    for (int32_t i = 0; i < kPickerRows; ++i)
        list.DrawItem(kRowX, kRowY + static_cast<float>(CFileList::kRowHeight * i), cursor.top + i);
}

CMenuCursor& ProfilePickerCursor() {
    return picker.cursor;
}

void DrawProfileEditFrame(CProfile* profile, float x, float y) {
    CDesignBase& frame = GetMenuLayer().ProfileEditFrame();
    frame.DrawAt(x, y);
    const CDesignObjectBase* anchor = frame.FindObject(100);
    if (profile == nullptr || anchor == nullptr || profile->nameLabelTexture == 0)
        return;
    // The anchor's position is relative to the design, so the label needs the same shift as the
    // frame: with the frame at (100, 50) and the anchor at (20, 30) it lands at (208, 90).
    profile->nameLabelSprite.Draw(x + anchor->x + 88.0f, y + anchor->y + 10.0f);
}
