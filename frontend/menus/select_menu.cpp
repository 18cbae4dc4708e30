/*
 * Runs an eight-row menu as a small state machine. Update hides both guide bars and hands the tick
 * to the item list or the profile picker, which shows its own bar again. Decide switches to the
 * picker, pushes a child menu on top or files a scene request; a loaded or cancelled profile leads
 * back to the list. profileSlot carries the chosen player from Decide to UpdateProfilePick, and a
 * false result from Update closes the menu.
 */
#include "frontend/menus/select_menu.h"

#include <string>

#include "frontend/menus/deck_character_select.h"
#include "frontend/menus/key_config_menu.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/menus/profile_widgets.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/music_front.h"
#include "game/save/profile.h"
#include "game/system_input.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF808080u;

}  // namespace

CMenuSelect::CMenuSelect() {
    // Clears a request left over from earlier, so that it cannot be taken for an answer given in
    // this menu.
    SetSceneRequest(kNoSceneRequest);
    layout_.Load("data/menu/select/select.dat");
    for (int32_t row = 0; row < kRowCount; ++row) {
        // The rows' objects are numbered in tens: row 0 is object 100, row 7 is object 170. An
        // object the layout lacks stays null, hence the null tests wherever items_ is used.
        items_[row] = layout_.FindObject(100 + 10 * row);
        if (items_[row] != nullptr)
            items_[row]->visible = 1;
    }
    cursor.InitVertical(GetInputCluster(), kRowCount, 0);
    OpenProfilePicker();
    guides_[0].Load(5);
    guides_[1].Load(11);
}

CMenuSelect::~CMenuSelect() {
    layout_.Clear();
}

bool CMenuSelect::Update() {
    for (CGuideBar& guide : guides_) {
        guide.Update();
        guide.shown = false;
    }
    switch (state) {
        case kItemList:
            return UpdateItems();
        case kProfilePick:
            return UpdateProfilePick();
        default:
            return true;
    }
}

bool CMenuSelect::UpdateItems() {
    guides_[0].shown = true;
    if (cursor.Step())
        PlaySE(kMenuCursorSound);
    // Takes back the grey that UpdateProfilePick leaves on the other rows.
    for (CDesignObjectBase* item : items_)
        if (item != nullptr)
            item->SetColor(kWhite);
    const SystemInput input = GetSystemInput();
    // Decide is tested before cancel, so when both arrive in one tick the row is acted on.
    if (input.buttons[0] == 1) {
        PlaySE(kMenuDecideSound);
        return Decide(cursor.index);
    }
    if (input.buttons[1] == 1 || IsKeyPressed(kMenuEscKey, false, false, false)) {
        PlaySE(kMenuCancelSound);
        return false;
    }
    return true;
}

// Returns whether the menu stays open; of the eight rows only kClose reaches the default and ends
// it.
bool CMenuSelect::Decide(int32_t row) {
    switch (row) {
        case kProfile1P:
        case kProfile2P:
            state = kProfilePick;
            // The picker opened with the menu: it keeps the row it was left on.
            profileSlot = static_cast<uint8_t>(row - kProfile1P);
            return true;
        case kDecks1P:
        case kDecks2P:
            profileSlot = static_cast<uint8_t>(row - kDecks1P);
            PushMenu(new CProfileCharacterSelect(GetPlayerProfile(profileSlot)));
            return true;
        case kKeys1P:
            PushMenu(new CProfileKeyConfig(GetPlayerProfile(0), 0));
            return true;
        case kKeys2P:
            // Player 2's own number is passed only in the two-player versus mode; every other mode
            // passes -1, while player 1 passes 0 in all modes.
            PushMenu(new CProfileKeyConfig(GetPlayerProfile(1), GetGameMode() == kModeVersusPlayers ? 1 : -1));
            return true;
        case kToTitle:
            // Only files the request: the menu itself stays open.
            SetSceneRequest(kSceneTitle);
            return true;
        default:
            return false;
    }
}

// Returns true in every case, so cancelling here leads back to the list instead of closing the
// menu. The cursor is not stepped in this state, so the row that opened the picker stays white.
bool CMenuSelect::UpdateProfilePick() {
    guides_[1].shown = true;
    for (int32_t row = 0; row < kRowCount; ++row)
        if (items_[row] != nullptr)
            items_[row]->SetColor(row == cursor.index ? kWhite : kGrey);
    std::string shownName;
    switch (UpdateProfilePicker(shownName)) {
        case kProfilePickerChosen: {
            // The file's own name: the list shows long names cut short.
            const std::string* file = GetMenuLayer().profileList.GetItem(ProfilePickerCursor().index);
            // A profile that cannot be read leaves the picker open and the player's profile as it was.
            if (file != nullptr && GetPlayerProfile(profileSlot)->Load(*file)) {
                // Reached only after a successful load. The player's old input is cleared before
                // the new one is assigned, and the configuration is saved last.
                MakePlayerNameLabel(profileSlot);
                ClearPlayerInput(profileSlot);
                AssignPlayerInput(profileSlot, profileSlot != 0);
                SaveConfigWithProfiles();
                state = kItemList;
            }
            break;
        }
        case kProfilePickerCancelled:
            state = kItemList;
            break;
        default:
            break;
    }
    return true;
}

void CMenuSelect::Draw() {
    if (state == kProfilePick) {
        DrawProfilePicker(true);
    } else {
        // The picker is drawn in both states; the flag is true only while it is in use.
        DrawProfilePicker(false);
        if (const CDesignObjectBase* item = items_[cursor.index])
            DrawMenuCursor(item->x, item->y + 5.0f, 256.0f);
    }
    layout_.Draw();
    guides_[0].Draw();
    guides_[1].Draw();
}
