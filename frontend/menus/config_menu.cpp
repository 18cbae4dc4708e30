/*
 * Two cursors run this screen: a vertical one walks the rows and a horizontal one holds the value
 * of the current row. A row change goes through SelectRow, which rebuilds the value cursor from
 * the settings; a value change goes through ApplyStep, which writes the settings back for the row
 * under the vertical cursor. The value index therefore means something only while both cursors
 * belong to the same row, so SelectRow has to follow a row change before the next ApplyStep.
 * RefreshLabels colours the labels from the settings, not from the cursors.
 */
#include "frontend/menus/config_menu.h"

#include <algorithm>

#include "engine/app/window_mode.h"
#include "engine/gfx/texture_manager.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/menu_sounds.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/music_front.h"
#include "game/save/config.h"
#include "game/system_input.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF808080u;
constexpr int32_t kGuidePicture = 20;
// 21 steps of 5 cover 0 to 100 with both ends included: the last index is 20, and 20 * 5 = 100.
constexpr int32_t kVolumeSteps = 21;
constexpr int32_t kVolumeStep = 5;

// The label pictures of the rows with a choice: the design objects first .. first + count - 1,
// one per value.
struct LabelGroup {
    int32_t firstId;
    int32_t count;
};
constexpr LabelGroup kDifficultyLabels = {200, 4};
constexpr LabelGroup kScreenLabels = {500, 2};  // window, full screen
constexpr LabelGroup kHalfRateLabels = {600, 2};
constexpr LabelGroup kFrameRateLabels = {700, 2};  // on, off
constexpr LabelGroup kPolicyLabels = {800, 5};
constexpr LabelGroup kLabelGroups[] = {kDifficultyLabels, kScreenLabels, kHalfRateLabels, kFrameRateLabels,
                                       kPolicyLabels};

// Rounds down to a step, so a stored 73 gives index 14. The setting stays 73 until the cursor
// moves; one index up then stores 15 * 5 = 75.
int32_t VolumeIndex(int32_t volume) {
    return std::clamp(volume / kVolumeStep, 0, kVolumeSteps - 1);
}

}  // namespace

CMenuConfig::CMenuConfig() : config_(GetConfig()) {
    guide_.Load(kGuidePicture);
    guide_.shown = true;
    uint32_t width = 0;
    uint32_t height = 0;
    CTextureManagerInstance.CreateFromFile(barTexture_, "data/menu/config/mater.bmp", &width, &height);
    barWidth_ = static_cast<int32_t>(width);
    barHeight_ = static_cast<int32_t>(height);
    design_.Load("data/menu/config/config.dat");
    for (int32_t row = 0; row < kRowCount; ++row) {
        rowObjects_[static_cast<size_t>(row)] = design_.FindObject(100 + row);
        if (rowObjects_[static_cast<size_t>(row)] != nullptr)
            rowObjects_[static_cast<size_t>(row)]->visible = 1;
    }
    for (const LabelGroup& group : kLabelGroups)
        for (int32_t k = 0; k < group.count; ++k)
            if (CDesignObjectBase* label = design_.FindObject(group.firstId + k))
                label->visible = 1;
    bgmAnchor_ = design_.FindObject(300);
    seAnchor_ = design_.FindObject(400);
    // Needs barWidth_ and barHeight_ from the texture load above; before it the bar would be cut
    // to a width of 0.
    CutBar(bgmBar_, bgmBarWidth_, config_->bgmVolume);
    CutBar(seBar_, seBarWidth_, config_->seVolume);
    itemCursor_.InitVertical(GetInputCluster(), kRowCount, 0);
    SelectRow(kDifficulty);
    RefreshLabels();
}

CMenuConfig::~CMenuConfig() {
    CTextureManagerInstance.Release(barTexture_);
    design_.Clear();
}

// Multiplies before dividing, since the integer 75 / 100 alone would be 0: volume 75 of a texture
// 200 pixels wide gives 150.
void CMenuConfig::CutBar(CSprite& bar, int32_t& width, int32_t volume) {
    // A stored volume outside 0..100 is drawn as its nearest end.
    width = std::clamp(volume, 0, 100) * barWidth_ / 100;
    bar.CreateNoOrigin(barTexture_, 0, 0, width, barHeight_);
}

void CMenuConfig::SelectRow(int32_t row) {
    int32_t count = 0;
    int32_t index = 0;
    switch (row) {
        case kDifficulty:
            count = kDifficultyLabels.count;
            index = std::clamp(config_->difficulty, 0, count - 1);
            break;
        case kBgmVolume:
            count = kVolumeSteps;
            index = VolumeIndex(config_->bgmVolume);
            CutBar(bgmBar_, bgmBarWidth_, config_->bgmVolume);
            break;
        case kSeVolume:
            count = kVolumeSteps;
            index = VolumeIndex(config_->seVolume);
            CutBar(seBar_, seBarWidth_, config_->seVolume);
            break;
        case kFullScreen:
            count = 2;
            index = config_->fullScreen != 0 ? 1 : 0;
            break;
        case kHalfRate:
            count = 2;
            index = config_->halfRateBattleDraw != 0 ? 1 : 0;
            break;
        case kFrameRate:
            count = 2;
            index = config_->showFrameRate != 0 ? 1 : 0;
            break;
        case kReplayPolicy:
            count = kPolicyLabels.count;
            index = std::clamp<int32_t>(config_->replaySavePolicy, 0, count - 1);
            break;
        // kLeave has no value to bind. The value cursor keeps the previous row's range there, and
        // a step of it ends in ApplyStep's default case without touching a setting.
        default:
            return;
    }
    valueCursor_.InitHorizontal(GetInputCluster(), count, 0);
    valueCursor_.index = index;
}

void CMenuConfig::ApplyStep() {
    const int32_t value = valueCursor_.index;
    switch (itemCursor_.index) {
        case kDifficulty:
            config_->difficulty = value;
            break;
        case kBgmVolume:
            config_->bgmVolume = value * kVolumeStep;
            SetBgmVolume(config_->bgmVolume);
            CutBar(bgmBar_, bgmBarWidth_, config_->bgmVolume);
            break;
        case kSeVolume:
            config_->seVolume = value * kVolumeStep;
            SetSEVolume(config_->seVolume);
            CutBar(seBar_, seBarWidth_, config_->seVolume);
            break;
        case kFullScreen:
            // Flips the flag instead of taking the cursor's value. RefreshLabels sets the flag
            // from the device in every frame the menu stays open, so after Alt+Enter the cursor's
            // index can be out of date while the flag is not.
            config_->fullScreen = config_->fullScreen != 0 ? 0 : 1;
            RequestFullScreen(config_->fullScreen != 0);
            break;
        case kHalfRate:
            config_->halfRateBattleDraw = static_cast<uint8_t>(value);
            break;
        case kFrameRate:
            // Also a flip, so the label order, on before off, does not have to match the index
            // that SelectRow set.
            config_->showFrameRate = config_->showFrameRate != 0 ? 0 : 1;
            break;
        case kReplayPolicy:
            config_->replaySavePolicy = static_cast<uint8_t>(value);
            break;
        default:
            break;
    }
}

bool CMenuConfig::Update() {
    guide_.Update();
    // The row cursor goes first, and when it steps the value cursor is not polled in that frame.
    // The buttons are read only in a frame that neither moves a row nor applies a value.
    if (itemCursor_.Step()) {
        PlaySE(kMenuCursorSound);
        SelectRow(itemCursor_.index);
    } else if (const bool valueStepped = valueCursor_.Step(); valueStepped && GetInputCluster()->vertical == 0) {
        PlaySE(kMenuCursorSound);
        ApplyStep();
    } else {
        // A step taken while up or down is held changes nothing, the cursor included: left in
        // place, the cursor would apply the skipped value with the next step.
        if (valueStepped)
            SelectRow(itemCursor_.index);
        const SystemInput input = GetSystemInput();
        if (input.buttons[0] == 1 && itemCursor_.index == kLeave) {
            PlaySE(kMenuDecideSound);
            SaveConfigWithProfiles();
            return false;
        }
        if (input.buttons[1] == 1 || IsKeyPressed(kMenuEscKey, false, false, false)) {
            PlaySE(kMenuCancelSound);
            SaveConfigWithProfiles();
            return false;
        }
    }
    RefreshLabels();
    return true;
}

void CMenuConfig::RefreshLabels() {
    // A stored value outside the group leaves its labels all grey: difficulty 7 matches no k from
    // 0 to 3, although SelectRow puts the cursor on index 3.
    auto colour = [this](const LabelGroup& group, int32_t chosen) {
        for (int32_t k = 0; k < group.count; ++k)
            if (CDesignObjectBase* label = design_.FindObject(group.firstId + k))
                label->SetColor(k == chosen ? kWhite : kGrey);
    };
    colour(kDifficultyLabels, config_->difficulty);
    // The device decides: Alt+Enter may have switched the screen while the menu is open.
    config_->fullScreen = IsFullScreen() ? 1 : 0;
    colour(kScreenLabels, config_->fullScreen);
    colour(kHalfRateLabels, config_->halfRateBattleDraw);
    // Label 700 means on and 701 off, so the flag is turned round: a set flag lights k = 0.
    colour(kFrameRateLabels, config_->showFrameRate != 0 ? 0 : 1);
    colour(kPolicyLabels, config_->replaySavePolicy);
}

void CMenuConfig::Draw() {
    // The highlight is drawn before the design so that the row's labels come out on top of it.
    const CDesignObjectBase* row = rowObjects_[static_cast<size_t>(itemCursor_.index)];
    if (row != nullptr)
        DrawMenuCursor(row->x, row->y + 5.0f, 200.0f);
    design_.Draw();
    if (bgmAnchor_ != nullptr)
        bgmBar_.Draw(bgmAnchor_->x + 4.0f, bgmAnchor_->y);
    if (seAnchor_ != nullptr)
        seBar_.Draw(seAnchor_->x + 4.0f, seAnchor_->y);
    guide_.Draw();
}
