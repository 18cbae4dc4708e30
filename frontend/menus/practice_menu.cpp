/*
 * Lets the player edit the practice settings in place and leave the menu by resuming or through an
 * exit request. One cursor walks the rows and a second one walks the values of the current row;
 * SelectRow has to rebind the second whenever the row changes. A change is written straight
 * through the pointer the practice controller gives out, so the menu keeps no copy of its own.
 * RefreshLabels and Draw read the settings back from there to colour labels and place the marker
 * and the weather icon.
 */
#include "frontend/menus/practice_menu.h"

#include <algorithm>

#include "battle/battle_manager_base.h"
#include "battle/practice_controller.h"
#include "engine/gfx/texture_manager.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/scene_request.h"
#include "game/music_front.h"
#include "game/system_input.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF808080u;
constexpr int32_t kGuidePicture = 7;
constexpr int32_t kWeatherIconHeight = 24;
constexpr float kMarkerStep = 16.0f;
// The battle's exit requests: 1 towards the select screen, 2 to the title.
constexpr int32_t kRequestSelect = 1;
constexpr int32_t kRequestTitle = 2;

// Per row: the value objects of its design (1000 + 100 x row + k: the row's own object is value
// object 0, the first choice or the weather icon's and the position bar's place, so the cursor
// marks the values) and the values its setting takes (weather: none and 19 choices; position: 16
// places and "stays").
struct PracticeRow {
    int32_t valueObjects;
    int32_t values;
};
// Rows 0, 8 and 9 have no setting. Row 1 shows its 20 values through one icon and row 4 its 17
// through a bar and a marker; the others have one label per value.
constexpr PracticeRow kRowTable[CMenuPractice::kRows] = {
    {0, 1}, {1, 20}, {7, 7}, {4, 4}, {2, 17}, {5, 5}, {2, 2}, {4, 4}, {0, 1}, {0, 1},
};

// Points into the controller itself, so writing through it changes the setting at once. Null
// without a controller.
int32_t* Setting(int32_t row) {
    return CPracticeControllerInstance != nullptr ? CPracticeControllerInstance->MenuSetting(row) : nullptr;
}

// A row without a setting reads as 0.
int32_t SettingValue(int32_t row) {
    const int32_t* setting = Setting(row);
    return setting != nullptr ? *setting : 0;
}

}  // namespace

CMenuPractice::CMenuPractice(CBattleManagerBase* manager) : manager_(manager) {
    guide_.Load(kGuidePicture);
    guide_.shown = true;
    design_.Load("data/menu/practice/practice.dat");
    for (int32_t row = 0; row < kRows; ++row) {
        // Row 4 starts at 1400: the bar is object 1400 and the marker 1401.
        const int32_t base = 1000 + 100 * row;
        rowObjects_[static_cast<size_t>(row)] = design_.FindObject(base);
        if (rowObjects_[static_cast<size_t>(row)] != nullptr)
            rowObjects_[static_cast<size_t>(row)]->visible = 1;
        for (int32_t k = 0; k < kRowTable[row].valueObjects; ++k) {
            CDesignObjectBase* object = design_.FindObject(base + k);
            if (object != nullptr)
                object->visible = 1;
            // Null is stored as well, so that k stays the index of the value object; callers of
            // ValueObject must test for it.
            valueObjects_[static_cast<size_t>(row)].push_back(object);
        }
    }
    uint32_t width = 0;
    uint32_t height = 0;
    CTextureManagerInstance.CreateFromFile(weatherTexture_, "data/menu/practice/Weather_list.bmp", &width, &height);
    // The whole picture is one column of icons, each as wide as the file and 24 pixels high.
    weatherIcons_.CreateNoOrigin(weatherTexture_, 0, 0, static_cast<int32_t>(width), kWeatherIconHeight);
    itemCursor_.InitVertical(GetInputCluster(), kRows, 0);
    // Binds the value cursor before the first Update steps it.
    SelectRow(0);
    RefreshLabels();
}

CMenuPractice::~CMenuPractice() {
    CTextureManagerInstance.Release(weatherTexture_);
    design_.Clear();
}

int32_t CMenuPractice::ValueCount(int32_t row) {
    return row >= 0 && row < kRows ? kRowTable[row].values : 1;
}

CDesignObjectBase* CMenuPractice::ValueObject(int32_t row, int32_t k) const {
    if (row < 0 || row >= kRows || k < 0 || k >= static_cast<int32_t>(valueObjects_[static_cast<size_t>(row)].size()))
        return nullptr;
    return valueObjects_[static_cast<size_t>(row)][static_cast<size_t>(k)];
}

void CMenuPractice::SelectRow(int32_t row) {
    const int32_t count = ValueCount(row);
    valueCursor_.InitHorizontal(GetInputCluster(), count, 0);
    // A stored value outside the row's range is pulled to the nearest end for the cursor; the
    // setting itself is not changed here.
    valueCursor_.index = count > 1 ? std::clamp(SettingValue(row), 0, count - 1) : 0;
}

bool CMenuPractice::Update() {
    // Once an exit is requested, the menu takes no more input and waits for the battle to go.
    if (manager_ != nullptr && manager_->menuResult != 0)
        return true;
    guide_.Update();
    // Read before the cursor steps. The code below uses it just where the row cursor has not
    // moved, so it is still the current row.
    const int32_t row = itemCursor_.index;
    const SystemInput input = GetSystemInput();
    bool moved = false;
    // A row step takes precedence: the value cursor is not stepped in the same frame, and
    // SelectRow rebinds it to the new row's setting.
    if (itemCursor_.Step()) {
        PlaySE(kMenuCursorSound);
        SelectRow(itemCursor_.index);
        moved = true;
    } else if (valueCursor_.Step()) {
        if (input.vertical == 0) {
            PlaySE(kMenuCursorSound);
            if (int32_t* setting = Setting(row))
                *setting = valueCursor_.index;
            moved = true;
        } else {
            // A step taken while up or down is held changes nothing, the cursor included: left
            // in place, the cursor would apply the skipped value with the next step.
            SelectRow(row);
        }
    }
    // Buttons count just in frames without a move, so a decide cannot hit a row the cursor has
    // only now reached.
    if (!moved) {
        if (input.buttons[0] == 1) {
            PlaySE(kMenuDecideSound);
            // Decide on any row but the two exits resumes the battle, the setting rows included,
            // as their values are already stored.
            if (row != kRowToSelect && row != kRowToTitle)
                return false;
            const int32_t request = row == kRowToSelect ? kRequestSelect : kRequestTitle;
            if (manager_ != nullptr)
                manager_->menuResult = request;
            else
                SetSceneRequest(kSceneTitle);
        } else if (input.buttons[1] == 1 || IsKeyPressed(kMenuEscKey, false, false, false)) {
            PlaySE(kMenuCancelSound);
            return false;
        }
    }
    RefreshLabels();
    return true;
}

void CMenuPractice::RefreshLabels() {
    // The rows with one label per value, where label k stands for value k. Weather and position
    // have fewer objects than values and are shown in other ways.
    for (int32_t row : {2, 3, 5, 6, 7}) {
        const int32_t value = SettingValue(row);
        for (int32_t k = 0; k < kRowTable[row].valueObjects; ++k)
            if (CDesignObjectBase* object = ValueObject(row, k))
                object->SetColor(k == value ? kWhite : kGrey);
    }
    // With value 16 there is no place to mark: the bar turns grey and the marker disappears.
    const bool stays = SettingValue(kRowPosition) == kPositionStays;
    if (CDesignObjectBase* bar = ValueObject(kRowPosition, 0))
        bar->SetColor(stays ? kGrey : kWhite);
    if (CDesignObjectBase* marker = ValueObject(kRowPosition, 1))
        marker->visible = stays ? 0 : 1;
}

void CMenuPractice::Draw() {
    if (const CDesignObjectBase* row = rowObjects_[static_cast<size_t>(itemCursor_.index)])
        DrawMenuCursor(row->x, row->y + 5.0f, 256.0f);
    // Each place is 16 pixels apart, so position 5 moves the marker 80 pixels from where the
    // design puts it.
    if (CDesignObjectBase* marker = ValueObject(kRowPosition, 1))
        marker->offsetX = static_cast<float>(SettingValue(kRowPosition)) * kMarkerStep;
    design_.Draw();
    // The setting is the cell number in the icon column, held to the 20 cells from 0 to 19.
    if (const CDesignObjectBase* weather = ValueObject(kRowWeather, 0))
        weatherIcons_.DrawCell(weather->x + 18.0f, weather->y, 0, std::clamp(SettingValue(kRowWeather), 0, 19));
    guide_.Draw();
}
