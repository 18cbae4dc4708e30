#pragma once

// The options menu of the title: difficulty, music and sound volumes, window or full screen, the
// battle's half-rate drawing, the frame-rate display and the replay-save policy, each changed
// in the settings at once by left and right. Volumes and the screen mode take effect at once; the
// settings file (with both players' profile names) is written whenever the menu closes, so
// leaving by cancel keeps the changes too.

#include <array>
#include <cstdint>

#include "engine/gfx/design_base.h"
#include "engine/gfx/sprite.h"
#include "engine/util/handle_manager.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/system/menu.h"

class CConfig;

class CMenuConfig : public Menu {
public:
    enum Row : int32_t {
        kDifficulty = 0,
        kBgmVolume,
        kSeVolume,
        kFullScreen,
        kHalfRate,
        kFrameRate,
        kReplayPolicy,
        kLeave,
        kRowCount
    };

    CMenuConfig();
    ~CMenuConfig() override;

    bool Update() override;
    void Draw() override;
    // Binds the value cursor to the row's setting.
    void SelectRow(int32_t row);

    int32_t Row() const { return itemCursor_.index; }
    int32_t ValueIndex() const { return valueCursor_.index; }
    // The volume bars' widths in pixels.
    int32_t BgmBarWidth() const { return bgmBarWidth_; }
    int32_t SeBarWidth() const { return seBarWidth_; }
    // The label design object with the id (for the colours), or null.
    CDesignObjectBase* Object(int32_t id) const { return design_.FindObject(id); }

private:
    void ApplyStep();
    void CutBar(CSprite& bar, int32_t& width, int32_t volume);
    void RefreshLabels();

    CConfig* config_;
    CGuideBar guide_;
    ManagedHandle barTexture_ = 0;
    int32_t barWidth_ = 0;
    int32_t barHeight_ = 0;
    CSprite bgmBar_;
    CSprite seBar_;
    int32_t bgmBarWidth_ = 0;
    int32_t seBarWidth_ = 0;
    CDesignBase design_;
    std::array<CDesignObjectBase*, kRowCount> rowObjects_{};
    CDesignObjectBase* bgmAnchor_ = nullptr;
    CDesignObjectBase* seAnchor_ = nullptr;
    CMenuCursor itemCursor_;
    CMenuCursor valueCursor_;
};
