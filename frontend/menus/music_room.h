#pragma once

// The music room of the title: the game's tracks in two columns from the music table; the tracks
// the player has heard somewhere show their titles and play on decide, the others a row of grey
// question marks. Leaving brings back the title music.

#include <cstdint>
#include <deque>
#include <string>

#include "engine/gfx/design_base.h"
#include "frontend/menus/file_list.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/system/menu.h"

class CCsvReader;

// The tracks of "data/csv/system/music.csv" (path, title), or of "music_limit.csv" without the
// sibling data set; titles of tracks not heard yet are hidden.
class MusicList : public CFileList {
public:
    MusicList();
    void Refresh() override;
    // Rebuilds the rows from a table already read (a table that cannot be read gives no rows).
    void RefreshFrom(CCsvReader& table);

    std::deque<std::string> paths;
};

class CMenuMusic : public Menu {
public:
    static constexpr int32_t kVisibleRows = 16;
    static constexpr const char* kTitleMusic = "data/bgm/op2.ogg";

    CMenuMusic();
    ~CMenuMusic() override;

    bool Update() override;
    void Draw() override;

    int32_t Column() const { return columnCursor_.index; }
    int32_t RowIndex() const { return rowCursor_.index; }
    int32_t Count() const { return count_; }
    int32_t Rows() const { return rows_; }
    const MusicList& List() const { return list_; }

private:
    bool UpdateRoom();

    MusicList list_;
    CDesignBase design_;
    CDesignObjectBase* anchor_ = nullptr;
    CMenuCursor columnCursor_;
    CMenuCursor rowCursor_;
    int32_t count_ = 0;
    int32_t rows_ = 0;
    CGuideBar guide_;
};
