/*
 * Takes the newly won cards from the score data, renders their names into one texture and draws
 * that texture row by row. Render must run before Draw has anything to show; Release and Clear
 * bring the list back to empty, and the single shared instance keeps the texture between calls.
 */
#include "frontend/menus/new_card_list.h"

#include <string>

#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_manager.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/save/score_data.h"

namespace {

constexpr uint32_t kTextureSize = 512;
constexpr int32_t kRowHeight = 16;
constexpr int32_t kRowsPerColumn = 16;

}  // namespace

NewCardList& GetNewCardList() {
    static NewCardList list;
    return list;
}

int32_t NewCardList::Render() {
    // Drops the previous texture first, since texture_ is about to be overwritten.
    Release();
    CScoreData* score = GetScoreData();
    std::string text;
    count_ = score->TakeNewCards(text);
    if (!text.empty())
        CTextureManagerInstance.CreateForText(texture_, text.c_str(), &GetMenuLayer().Font(), kTextureSize,
                                              kTextureSize, nullptr, nullptr);
    // A played-back or network match changes no progress, so there is nothing to write.
    if (ProgressMayChange())
        score->Save();
    return count_;
}

void NewCardList::Clear() {
    Release();
    GetScoreData()->ClearNewCards();
}

void NewCardList::Draw() {
    if (texture_ == 0)
        return;
    CSprite row;
    // The 32 rows of 16 pixels use up the 512 pixels of the texture's height.
    for (int32_t i = 0; i < count_ && i < kMaxRows; ++i) {
        row.CreateNoOrigin(texture_, 0, i * kRowHeight, static_cast<int32_t>(kTextureSize), kRowHeight);
        row.Draw(static_cast<float>(60 + 260 * (i / kRowsPerColumn)),
                 static_cast<float>(125 + kRowHeight * (i % kRowsPerColumn)));
    }
}

void NewCardList::Release() {
    if (texture_ != 0)
        CTextureManagerInstance.Release(texture_);
    // Zero marks the list as empty, which Draw and a second Release test for.
    texture_ = 0;
    count_ = 0;
}
