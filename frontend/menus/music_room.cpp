/*
 * Lists the tracks of a csv table in two columns and plays the chosen one if the score data marks
 * it as heard. The constructor fills the list once and sizes both cursors from its count; after
 * that Update turns row and column into a track index, and Draw lays the entries out in the same
 * order. Shown titles and playable paths are filled in step, so one index serves both. With no
 * tracks the cursors are not set up, Update closes the menu at once and Draw shows nothing.
 */
#include "frontend/menus/music_room.h"

#include "engine/io/csv_reader.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/menus/profile_menu.h"
#include "frontend/system/menu_layer.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/music_front.h"
#include "game/save/score_data.h"
#include "game/system_input.h"

namespace {

constexpr int32_t kGuidePicture = 21;
constexpr const char* kUnheardTitle = "<color 808080>？？？？？？？？</color>";
constexpr float kColumnWidth = 256.0f;

}  // namespace

MusicList::MusicList() {
    maxNameBytes = 0;
    extensionLength = 0;
    // The placeholder of an unheard track carries a color tag, so the items have to be read as
    // markup.
    itemsHoldMarkup = true;
}

void MusicList::Refresh() {
    CCsvReader table;
    table.Load(IsSiblingDataMissing() ? "data/csv/system/music_limit.csv" : "data/csv/system/music.csv");
    RefreshFrom(table);
}

void MusicList::RefreshFrom(CCsvReader& table) {
    items.clear();
    folderMarks.clear();
    paths.clear();
    const CScoreData* score = GetScoreData();
    // The reader stands on the first row.
    for (size_t row = 0; row < table.RowCount(); ++row, table.NextRow()) {
        // A row is read in column order, path before title, and the title is read even when it
        // will be hidden.
        const std::string path = table.NextString();
        const std::string title = table.NextString();
        paths.push_back(path);
        // Without score data every track counts as unheard.
        items.push_back(score != nullptr && score->IsMusicHeard(path.c_str()) ? title : kUnheardTitle);
    }
    BuildTexture();
}

CMenuMusic::CMenuMusic() {
    design_.Load("data/menu/musicroom/musicroom.dat");
    anchor_ = design_.FindObject(100);
    if (anchor_ != nullptr)
        anchor_->visible = 1;
    guide_.Load(kGuidePicture);
    guide_.shown = true;
    list_.Refresh();
    count_ = list_.GetCount();
    // Rounded up, so the left column takes the odd track: 7 tracks give 4 rows, 0 to 3 on the left
    // and 4 to 6 on the right.
    rows_ = (count_ + 1) / 2;
    if (count_ != 0) {
        columnCursor_.InitHorizontal(GetInputCluster(), 2, 2);
        rowCursor_.InitVertical(GetInputCluster(), rows_, kVisibleRows);
    }
}

CMenuMusic::~CMenuMusic() {
    list_.ReleaseTextures();
    design_.Clear();
}

bool CMenuMusic::Update() {
    guide_.Update();
    if (count_ == 0)
        return false;
    return UpdateRoom();
}

bool CMenuMusic::UpdateRoom() {
    // Both cursors step before the test; calling them inside the || would skip the column whenever
    // the row moved.
    const bool rowMoved = rowCursor_.Step();
    const bool columnMoved = columnCursor_.Step();
    if (rowMoved || columnMoved) {
        // With an odd number of tracks the last row has no right entry.
        if (count_ % 2 != 0 && rowCursor_.index == rows_ - 1)
            columnCursor_.index = 0;
        PlaySE(kMenuCursorSound);
    }
    const SystemInput input = GetSystemInput();
    if (input.buttons[0] == 1) {
        // Tracks run down the left column first: with 7 tracks in 4 rows, column 1 and row 2 give
        // 4 * 1 + 2 = 6, the last one.
        const int32_t track = rows_ * columnCursor_.index + rowCursor_.index;
        if (track >= 0 && track < static_cast<int32_t>(list_.paths.size())) {
            const std::string& path = list_.paths[static_cast<size_t>(track)];
            const CScoreData* score = GetScoreData();
            // paths also holds the unheard tracks, so the check is made again before playing.
            if (score != nullptr && score->IsMusicHeard(path.c_str()))
                PlayBgm(path.c_str());
        }
    } else if (input.buttons[2] == 1) {
        PlaySE(kMenuDecideSound);
        PushMenu(new CProfileMenu());
    } else if (input.buttons[1] == 1 || IsKeyPressed(kMenuEscKey, false, false, false)) {
        PlaySE(kMenuCancelSound);
        PlayBgm(kTitleMusic);
        return false;
    }
    return true;
}

void CMenuMusic::Draw() {
    if (count_ == 0 || anchor_ == nullptr)
        return;
    const float x = anchor_->x;
    const float y = anchor_->y;
    // The bar is placed relative to the first visible row: index 18 with top 3 lands 15 rows, or
    // 240 pixels, below the anchor.
    DrawMenuCursor(x + kColumnWidth * static_cast<float>(columnCursor_.index),
                   y + 16.0f * static_cast<float>(rowCursor_.index - rowCursor_.top), kColumnWidth);
    for (int32_t i = 0; i < rows_ && i < kVisibleRows; ++i) {
        const float rowY = y + 16.0f * static_cast<float>(i);
        list_.DrawItem(x + 4.0f, rowY, rowCursor_.top + i);
        // 260 is the column width of 256 plus the same inset of 4 as on the left.
        list_.DrawItem(x + 260.0f, rowY, rows_ + rowCursor_.top + i);
    }
    design_.Draw();
    guide_.Draw();
}
