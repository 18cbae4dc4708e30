/*
 * Lets the player pick a fighter from a grid of tiles and opens the deck editor for it. The
 * constructor loads the tiles and fixes the size of the grid; after that rowCursor and
 * columnCursor hold the position, and characterId_ and the portrait are derived from it. A cursor
 * move must therefore be followed by SettleCursor and then UpdatePortrait. The row after the last
 * tile row is the back row, where characterId_ is -1.
 */
#include "frontend/menus/deck_character_select.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/gfx/texture_manager.h"
#include "frontend/menus/deck_edit_menu.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/menus/profile_widgets.h"
#include "frontend/system/menu_layer.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/music_front.h"
#include "game/save/score_data.h"
#include "game/system_input.h"

namespace {

constexpr int32_t kPortraitWidth = 512;
constexpr int32_t kPortraitHeight = 480;
constexpr uint32_t kPortraitTint = 0xFF808080u;
constexpr int32_t kFirstTileObject = 100;
constexpr int32_t kBackRowObject = 120;
constexpr int32_t kGuidePicture = 12;

// A picture as a sprite of at most the given size (0: the picture's own); false when it is missing.
bool LoadPicture(ManagedHandle& texture, CSprite& sprite, const std::string& name, int32_t maxWidth,
                 int32_t maxHeight) {
    uint32_t width = 0, height = 0;
    if (!CTextureManagerInstance.CreateFromFile(texture, name.c_str(), &width, &height) || texture == 0)
        return false;
    auto w = static_cast<int32_t>(width);
    auto h = static_cast<int32_t>(height);
    // The cap crops and does not scale: a picture 600 pixels wide with maxWidth 512 gives a sprite
    // of its left 512 pixels.
    if (maxWidth > 0)
        w = std::min(w, maxWidth);
    if (maxHeight > 0)
        h = std::min(h, maxHeight);
    sprite.CreateNoOrigin(texture, 0, 0, w, h);
    return true;
}

}  // namespace

CProfileCharacterSelect::CProfileCharacterSelect(CProfile* profile) : profile_(profile) {
    design_.Load("data/profile/deck1/deck1.dat");
    if (CDesignObjectBase* back = design_.FindObject(kBackRowObject))
        back->visible = 1;
    if (const CScoreData* score = GetScoreData())
        playable_ = score->playableCharacters;
    // tiles_ has kMaxTiles entries, so further fighters are cut off, and playable_ is trimmed to
    // the same length to keep both indexed alike.
    count_ = std::min<int32_t>(static_cast<int32_t>(playable_.size()), kMaxTiles);
    playable_.resize(static_cast<size_t>(count_));
    // Rounded up, then made an index: 10 fighters give (10 + 2) / 3 - 1 = 3, that is rows 0 to 3.
    // With none it is 2 / 3 - 1 = -1, which makes row 0 the back row.
    lastRow_ = (count_ + kColumns - 1) / kColumns - 1;
    for (int32_t i = 0; i < count_; ++i) {
        char name[128];
        std::snprintf(name, sizeof name, "data/profile/deck1/%02da_%s.bmp", playable_[i],
                      GetCharacterName(playable_[i]));
        LoadPicture(tiles_[i].texture, tiles_[i].sprite, name, 0, 0);
        if (CDesignObjectBase* place = design_.FindObject(kFirstTileObject + i))
            place->visible = 1;
    }
    columnCursor.InitHorizontal(GetInputCluster(), kColumns, 0);
    // Two more than lastRow_: one turns the index into a count, the other adds the back row.
    rowCursor.InitVertical(GetInputCluster(), lastRow_ + 2, 0);
    characterId_ = count_ > 0 ? playable_[0] : -1;
    if (count_ == 0)
        rowCursor.index = lastRow_ + 1;
    UpdatePortrait();
    guide_.Load(kGuidePicture);
    guide_.shown = true;
}

CProfileCharacterSelect::~CProfileCharacterSelect() {
    Release(portrait_);
    for (Picture& tile : tiles_)
        Release(tile);
    design_.Clear();
}

// Zeroing the handle makes a second call do nothing and marks the picture as not to be drawn.
void CProfileCharacterSelect::Release(Picture& picture) {
    if (picture.texture != 0)
        CTextureManagerInstance.Release(picture.texture);
    picture.texture = 0;
}

// The old texture goes first, so no portrait remains on the back row, where the id is negative.
void CProfileCharacterSelect::UpdatePortrait() {
    Release(portrait_);
    if (characterId_ < 0)
        return;
    const std::string name = std::string("data/stand/") + GetCharacterName(characterId_) + ".bmp";
    if (LoadPicture(portrait_.texture, portrait_.sprite, name, kPortraitWidth, kPortraitHeight))
        portrait_.sprite.SetColor(kPortraitTint);
}

void CProfileCharacterSelect::SettleCursor() {
    const int32_t row = rowCursor.index;
    // Tested first so that an empty grid, with lastRow_ at -1, never reaches the lookup in
    // playable_.
    if (row > lastRow_) {
        columnCursor.index = 0;
        characterId_ = -1;
        return;
    }
    if (row == lastRow_) {
        // With 11 fighters the last row holds tiles 9 and 10, and column 2 would read index 11,
        // past the end. With 10 only column 0 is filled.
        const int32_t remainder = count_ % kColumns;
        if (remainder == 1)
            columnCursor.index = 0;
        else if (remainder == 2 && columnCursor.index == 2)
            // Moving left (or arriving from above or below) lands on the second tile; moving right
            // wraps to the first.
            columnCursor.index = GetSystemInput().horizontal <= 0 ? 1 : 0;
    }
    characterId_ = playable_[static_cast<size_t>(row * kColumns + columnCursor.index)];
}

bool CProfileCharacterSelect::Update() {
    guide_.Update();
    const SystemInput input = GetSystemInput();
    if (input.buttons[0] == 1) {
        PlaySE(kMenuDecideSound);
        if (rowCursor.index > lastRow_)
            return false;
        // The editor gets a pointer into portrait_, so this menu must outlive it and keep the
        // picture loaded.
        PushMenu(new CProfileDeckEdit(profile_, characterId_, portrait_.texture != 0 ? &portrait_.sprite : nullptr));
        return true;
    }
    if (input.buttons[1] == 1 || IsKeyPressed(kMenuEscKey, false, false, false)) {
        PlaySE(kMenuCancelSound);
        return false;
    }
    // Both cursors are stepped before the test; joining the two calls with || would skip the
    // column whenever the row moved.
    const bool rowMoved = rowCursor.Step();
    const bool columnMoved = columnCursor.Step();
    if (rowMoved || columnMoved) {
        PlaySE(kMenuCursorSound);
        SettleCursor();
        UpdatePortrait();
    }
    return true;
}

const CDesignObjectBase* CProfileCharacterSelect::CursorObject() const {
    if (rowCursor.index > lastRow_)
        return design_.FindObject(kBackRowObject);
    // Row 2, column 1 is object 100 + 3 * 2 + 1 = 107.
    return design_.FindObject(kFirstTileObject + kColumns * rowCursor.index + columnCursor.index);
}

void CProfileCharacterSelect::Draw() {
    // Drawn first, so that the cursor, the tiles and the frame lie over the portrait.
    if (portrait_.texture != 0)
        portrait_.sprite.Draw(-64.0f, 0.0f);
    if (const CDesignObjectBase* at = CursorObject())
        DrawMenuCursor(at->x, at->y + 5.0f, 256.0f);
    for (int32_t i = 0; i < count_; ++i) {
        const CDesignObjectBase* place = design_.FindObject(kFirstTileObject + i);
        if (place != nullptr && tiles_[i].texture != 0)
            tiles_[i].sprite.Draw(place->x, place->y);
    }
    design_.Draw();
    DrawProfileEditFrame(profile_, 0.0f, 0.0f);
    guide_.Draw();
}
