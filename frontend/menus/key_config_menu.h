#pragma once

#include <cstdint>

#include "engine/gfx/design_base.h"
#include "engine/gfx/tile.h"
#include "engine/input/input_types.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/system/menu.h"

class CProfile;

// Assigns a profile's controls: the device touched last decides whether the keyboard or a
// joystick is configured; the player then presses the keys for up, down, left, right and buttons
// 1 to 7 in turn (a joystick's directions are its stick, so only its buttons are asked for).
// Once every entry is set, left and right switch the button-combination option and decide saves
// the profile; Esc leaves at any time without changing it.
class CProfileKeyConfig : public Menu {
public:
    static constexpr int32_t kEntryCount = 11;
    static constexpr int32_t kDirectionCount = 4;

    // playerIndex 0 or 1 re-binds that player slot after saving; any other value re-binds none.
    CProfileKeyConfig(CProfile* profile, int32_t playerIndex);
    ~CProfileKeyConfig() override;
    int32_t PlayerIndex() const { return playerIndex_; }

    bool Update() override;
    void Draw() override;
    // True while entries are being taken (and in the frame the last one is set while its key is
    // down); false once every entry is set.
    bool CaptureInput();

    // Entry n of the configuration being built: up, down, left, right, buttons 1 to 7.
    int32_t Entry(int32_t n) const;
    const InputConfig& Work() const { return work_; }
    int32_t Assigned() const { return assigned_; }
    uint8_t ComboOption() const { return comboOption_; }
    bool SaveFailed() const { return saveFailed_; }

private:
    int32_t& EntryRef(int32_t n);
    void ClearEntries();
    bool TakeKeyboard(bool& anyHeld);
    void TakeJoysticks(bool& anyHeld);
    void ColourOptionLabels();
    bool Save();

    CProfile* profile_;
    int32_t playerIndex_;
    CDesignBase design_;
    ManagedHandle keyNamesTexture_ = 0;
    CTile keyNames_;
    ManagedHandle padNamesTexture_ = 0;
    CTile padNames_;
    CGuideBar guides_[2];
    InputConfig work_;
    uint8_t comboOption_ = 0;
    int32_t assigned_ = 0;
    int32_t releaseWait_ = 1;
    bool saveFailed_ = false;
};
