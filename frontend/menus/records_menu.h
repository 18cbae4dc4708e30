#pragma once

// The records screen of the title: page by page for the fighters whose story is open, one line
// per story spell card their story opponents declare, with its difficulty, clears and tries and
// the best time. Decide on a tried line starts a spell-card challenge: the page's fighter against
// the card's owner, whose deck holds that one card.

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/gfx/design_base.h"
#include "engine/gfx/sprite.h"
#include "engine/util/handle_manager.h"
#include "frontend/menus/file_list.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/system/menu.h"

struct ChallengeRecord;

// The challenge records of one fighter as text rows, with each row's card (-1 for a card never
// tried), its owner and its difficulty.
class ResultList : public CFileList {
public:
    ResultList();
    void Refresh() override;
    // Rebuilds the rows from the records; the owners' story card tables name the cards.
    void RefreshFrom(const std::vector<ChallengeRecord>& records);

    int32_t fighter = -1;
    std::deque<int16_t> cardIds;
    std::deque<int32_t> owners;
    std::deque<int32_t> difficulties;
};

class CMenuResult : public Menu {
public:
    static constexpr int32_t kVisibleRows = 16;
    static constexpr int32_t kListCount = 20;

    CMenuResult();
    ~CMenuResult() override;

    void Reset() override;
    bool Update() override;
    void Draw() override;
    // Shows the current page's fighter: portrait, list (built on its first view), cursor.
    void SelectPage();

    const std::vector<int32_t>& Pages() const { return pages_; }
    int32_t PageCharacter() const { return pageCharacter_; }
    int32_t EntryIndex() const { return entryCursor_.index; }
    const ResultList* PageList() const;

private:
    ResultList* PageList();
    bool UpdatePage();
    void StartChallenge(int32_t row);

    ManagedHandle portraitTexture_ = 0;
    CSprite portrait_;
    std::vector<int32_t> pages_;
    CMenuCursor pageCursor_;
    int32_t pageCharacter_ = -1;
    std::array<ResultList, kListCount> lists_;
    std::array<uint8_t, kListCount> listBuilt_{};
    CDesignBase design_;
    CDesignObjectBase* anchor_ = nullptr;
    CMenuCursor entryCursor_;
    CGuideBar guide_;
};
