/*
 * Builds a new input configuration from live key and joystick presses and writes it to a profile.
 * The constructor copies the stored settings into work_ and comboOption_, and the profile's own
 * settings stay untouched until Save, which is why Esc can simply leave. Each Update first offers
 * the frame to CaptureInput, which fills the entries in order and counts them in assigned_. Only
 * when that count reaches kEntryCount do the option switch and the decide button get their turn.
 * Draw places both the cursor and the entry names from the same state.
 */
#include "frontend/menus/key_config_menu.h"

#include "engine/gfx/texture_manager.h"
#include "engine/input/direct_input.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/menus/profile_widgets.h"
#include "game/music_front.h"
#include "game/save/profile.h"
#include "game/system_input.h"

namespace {

constexpr int32_t kKanjiKey = 148;
constexpr int32_t kStickThreshold = 500;
constexpr int32_t kJoystickButtons = 16;
constexpr int32_t kCellWidth = 64;
constexpr int32_t kCellHeight = 16;
constexpr int32_t kKeyNameColumns = 8;
constexpr int32_t kPadNameColumns = 4;
constexpr int32_t kKeyNameRows = 32;
constexpr int32_t kPadNameRows = 9;
constexpr float kStepX = 16.0f;
constexpr float kStepY = 20.0f;
constexpr uint32_t kChosenColour = 0xFFFFFFFFu;
constexpr uint32_t kOtherColour = 0xFF808080u;
constexpr const char* kSaveFailedText = "设定保存失败";

void LoadSheet(ManagedHandle& texture, CTile& tile, const char* name) {
    uint32_t width = 0, height = 0;
    CTextureManagerInstance.CreateFromFile(texture, name, &width, &height);
    tile.CreateNoOrigin(texture, 0, 0, kCellWidth, kCellHeight);
}

}  // namespace

// The profile pointer is kept and used again by Save and Draw, so the profile must outlive this
// menu. The design has to be loaded before its objects can be made visible or coloured.
CProfileKeyConfig::CProfileKeyConfig(CProfile* profile, int32_t playerIndex)
    : profile_(profile), playerIndex_(playerIndex) {
    const uint8_t device = GetLastInputDevice();
    if (device == kDeviceKeyboard) {
        work_ = profile_->keyboardConfig;
    } else {
        work_ = profile_->padConfig;
        // Only the low byte names the device; the higher bits of the stored value are kept.
        work_.device = (work_.device & ~0xFF) | device;
    }
    comboOption_ = profile_->inputBinding.comboMode;
    design_.Load("data/profile/keyconfig/keyconfig.dat");
    for (int32_t id : {100, 103, 120, 121})
        if (CDesignObjectBase* object = design_.FindObject(id))
            object->visible = 1;
    LoadSheet(keyNamesTexture_, keyNames_, "data/profile/keyconfig/010_KeyConfig_moji1.bmp");
    LoadSheet(padNamesTexture_, padNames_, "data/profile/keyconfig/011_KeyConfig_moji2.bmp");
    ColourOptionLabels();
    profile_->MakeNameLabel(160, 160, 255);
    guides_[0].Load(16);
    guides_[1].Load(17);
    guides_[0].shown = true;
}

CProfileKeyConfig::~CProfileKeyConfig() {
    for (ManagedHandle texture : {keyNamesTexture_, padNamesTexture_})
        if (texture != 0)
            CTextureManagerInstance.Release(texture);
    design_.Clear();
    // The message window is shared between menus, so a failure message still open when Esc leaves
    // would otherwise stay on the screen.
    HideMenuDialog();
}

// Maps the running entry number to its field: 0 to 3 are the directions, and 4 to 10 are
// buttons[0] to buttons[6]. There is no range check, so callers must keep n below kEntryCount.
int32_t& CProfileKeyConfig::EntryRef(int32_t n) {
    switch (n) {
        case 0:
            return work_.up;
        case 1:
            return work_.down;
        case 2:
            return work_.left;
        case 3:
            return work_.right;
        default:
            return work_.buttons[n - kDirectionCount];
    }
}

int32_t CProfileKeyConfig::Entry(int32_t n) const {
    return const_cast<CProfileKeyConfig*>(this)->EntryRef(n);
}

void CProfileKeyConfig::ClearEntries() {
    for (int32_t n = 0; n < kEntryCount; ++n)
        EntryRef(n) = -1;
}

void CProfileKeyConfig::ColourOptionLabels() {
    if (CDesignObjectBase* label = design_.FindObject(120))
        label->SetColor(comboOption_ == 0 ? kChosenColour : kOtherColour);
    if (CDesignObjectBase* label = design_.FindObject(121))
        label->SetColor(comboOption_ == 1 ? kChosenColour : kOtherColour);
}

// Takes newly pressed keys in order of their codes, so two keys going down in the same frame fill
// two entries, the lower code first. anyHeld is set even for a key that is not taken, because
// CaptureInput needs it to notice the release.
bool CProfileKeyConfig::TakeKeyboard(bool& anyHeld) {
    for (int32_t code = 1; code <= 254; ++code) {
        if (code == kKanjiKey || !CDirectInputInstance.IsKeyDown(code))
            continue;
        anyHeld = true;
        if (releaseWait_ != 0 || assigned_ >= kEntryCount)
            continue;
        // The first key after a joystick was being configured starts the whole list again for the
        // keyboard, as joystick button numbers mean nothing as key codes.
        if (work_.DeviceByte() != InputConfig::kKeyboard) {
            ClearEntries();
            assigned_ = 0;
            work_.device = (work_.device & ~0xFF) | InputConfig::kKeyboard;
        }
        bool used = false;
        // Only entries set in this session count as used. Older values further down the list are
        // still to be overwritten and must not block a key.
        for (int32_t n = 0; n < assigned_; ++n)
            used = used || EntryRef(n) == code;
        if (used)
            continue;
        EntryRef(assigned_++) = code;
        PlaySE(kMenuDecideSound);
    }
    return anyHeld;
}

// Reads the joysticks in two stages: a tilt or a first button press selects the device and skips
// the four directions, and later presses fill the button entries. anyHeld has the same part here
// as in TakeKeyboard.
void CProfileKeyConfig::TakeJoysticks(bool& anyHeld) {
    for (int32_t j = 0; j < CDirectInputInstance.joystickCount; ++j) {
        const platform::JoystickState* state = CDirectInputInstance.GetJoystickState(j);
        // A joystick that has gone holds nothing.
        if (state == nullptr)
            continue;
        const bool negativeDevice = (work_.DeviceByte() & 0x80) != 0;
        if (state->x > kStickThreshold || state->x < -kStickThreshold || state->y > kStickThreshold ||
            state->y < -kStickThreshold) {
            anyHeld = true;
            // A tilt selects this joystick only while none is being configured or the directions
            // are still open. Once buttons are being assigned, moving the stick changes nothing,
            // so the entries made so far survive.
            if (releaseWait_ == 0 && (negativeDevice || assigned_ < kDirectionCount)) {
                work_.device = (work_.device & ~0xFF) | j;
                assigned_ = kDirectionCount;
                for (int32_t n = kDirectionCount; n < kEntryCount; ++n)
                    EntryRef(n) = -1;
                PlaySE(kMenuDecideSound);
            }
            continue;
        }
        for (int32_t b = 0; b < kJoystickButtons; ++b) {
            if (state->buttons[b] == 0)
                continue;
            anyHeld = true;
            if (releaseWait_ != 0 || assigned_ >= kEntryCount)
                continue;
            // This press only selects the joystick. The loop ends here so that the press does not
            // also become button 1, which waits for a later one.
            if ((work_.DeviceByte() & 0x80) != 0 || assigned_ < kDirectionCount) {
                ClearEntries();
                work_.device = (work_.device & ~0xFF) | j;
                assigned_ = kDirectionCount;
                PlaySE(kMenuDecideSound);
                break;
            }
            bool used = false;
            for (int32_t n = kDirectionCount; n < assigned_; ++n)
                used = used || EntryRef(n) == b;
            if (used)
                continue;
            EntryRef(assigned_++) = b;
            PlaySE(kMenuDecideSound);
            // A joystick with fewer than seven buttons finishes early. With six, the sixth press
            // brings assigned_ to 10, 10 - 4 reaches 6, and the list counts as complete while the
            // last entry keeps its -1.
            if (assigned_ - kDirectionCount >= CDirectInputInstance.GetJoystickButtonCount(j))
                assigned_ = kEntryCount;
        }
    }
}

bool CProfileKeyConfig::CaptureInput() {
    // Once every entry is set, the option and decide are live at once, even while the last key
    // is still held (that key went down in an earlier frame, so it presses nothing now).
    if (assigned_ >= kEntryCount)
        return false;
    bool anyHeld = false;
    TakeKeyboard(anyHeld);
    TakeJoysticks(anyHeld);
    if (anyHeld) {
        // Any value but zero stops new entries until a frame in which nothing is held, so a long
        // press fills one entry. The counter starts at 1, which also keeps the key that opened
        // this menu from being taken.
        ++releaseWait_;
        return true;
    }
    releaseWait_ = 0;
    return assigned_ < kEntryCount;
}

// Writes the result into the keyboard or the joystick configuration, whichever the device byte
// names, and leaves the other one alone. The profile must hold the new values before it is saved
// and before the player slot is bound again. Returns whether the profile was saved.
bool CProfileKeyConfig::Save() {
    if (work_.DeviceByte() == InputConfig::kKeyboard)
        profile_->keyboardConfig = work_;
    else
        profile_->padConfig = work_;
    profile_->inputBinding.comboMode = comboOption_;
    profile_->SetInputDevice(work_.DeviceByte());
    const bool saved = profile_->Save();
    // The slot plays with the configuration just made, saved or not: the profile in memory holds it.
    if (playerIndex_ == 0) {
        ClearPlayerInput(0);
        AssignPlayerInput(0, false);
    } else if (playerIndex_ == 1) {
        ClearPlayerInput(1);
        AssignPlayerInput(1, true);
    }
    return saved;
}

bool CProfileKeyConfig::Update() {
    for (CGuideBar& guide : guides_)
        guide.Update();
    // Esc is tested before the failure message and before capture, so it leaves the menu in each
    // of these states.
    if (IsKeyPressed(kMenuEscKey, false, false, false)) {
        PlaySE(kMenuCancelSound);
        return false;
    }
    // A save that failed says so; the menu stays, to try again or leave with Esc.
    if (saveFailed_) {
        if (UpdateMenuDialog() != kMenuDialogOpen)
            saveFailed_ = false;
        return true;
    }
    if (CaptureInput())
        return true;
    const SystemInput input = GetSystemInput();
    // The value 1 or -1 marks the first frame of a press, so holding a direction switches once.
    // With two options, left and right do the same.
    if (input.horizontal == 1 || input.horizontal == -1) {
        PlaySE(kMenuCursorSound);
        comboOption_ = static_cast<uint8_t>(1 - comboOption_);
        ColourOptionLabels();
    }
    if (input.buttons[0] == 1) {
        guides_[0].shown = false;
        guides_[1].shown = true;
        PlaySE(kMenuDecideSound);
        if (Save())
            return false;
        saveFailed_ = true;
        ShowMenuDialog(kSaveFailedText);
    }
    return true;
}

// The entries run diagonally from design object 103, each 16 right of and 20 below the one before.
// Entry 5, for example, is drawn at x + 256, y + 100. Without that object the list starts at the
// origin.
void CProfileKeyConfig::Draw() {
    const CDesignObjectBase* list = design_.FindObject(103);
    const float x = list != nullptr ? list->x : 0.0f;
    const float y = list != nullptr ? list->y : 0.0f;
    const auto assigned = static_cast<float>(assigned_);
    // Drawn before the design so that the bar lies beneath it. With all entries set, the bar
    // stands one row below the last entry, at y + 220.
    DrawMenuCursor(x + kStepX * assigned, y + kStepY * assigned, 512.0f);
    design_.Draw();
    const uint8_t device = work_.DeviceByte();
    for (int32_t n = 0; n < kEntryCount; ++n) {
        const float entryX = x + 176.0f + kStepX * static_cast<float>(n);
        const float entryY = y + kStepY * static_cast<float>(n);
        const int32_t code = Entry(n);
        // The key sheet has 8 names to a row, so code 200 is column 0 of row 25.
        if (device == InputConfig::kKeyboard) {
            // Codes beyond the sheet (a damaged profile) show as unassigned.
            if (code >= 0 && code < kKeyNameColumns * kKeyNameRows)
                keyNames_.DrawCell(entryX, entryY, code % kKeyNameColumns, code / kKeyNameColumns);
        } else if (device < 0x80) {
            // Row 0 of the joystick sheet holds the four direction names, picked by entry number
            // because the stick has no codes. Buttons follow four to a row from row 1, so button
            // code 5 is column 1 of row 2.
            if (n < kDirectionCount)
                padNames_.DrawCell(entryX, entryY, n, 0);
            else if (code >= 0 && code / kPadNameColumns + 1 < kPadNameRows)
                padNames_.DrawCell(entryX, entryY, code % kPadNameColumns, code / kPadNameColumns + 1);
        }
    }
    DrawProfileEditFrame(profile_, 0.0f, 0.0f);
    for (CGuideBar& guide : guides_)
        guide.Draw();
    DrawMenuDialog();
}
