#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/gfx/design_base.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/text_renderer.h"
#include "engine/gfx/tile.h"
#include "engine/util/handle_manager.h"
#include "fighter/card_table.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/system/menu.h"

class CProfile;
struct SystemInput;

// Edits one fighter's four decks of a profile side by side: the cards the player can use
// (common cards and the fighter's own, through five filters, in the tables' list order) with the
// copies owned and the copies in the current deck. Decide on a card starts changing its copies:
// up or right adds one (never more than owned, never more than 4), down or left takes one away; a
// card that is not owned can only be lowered. Leaving asks whether to keep the changes, and they
// are saved only when all four decks hold exactly 20 cards.
class CProfileDeckEdit : public Menu {
public:
    using Deck = std::map<uint16_t, int8_t>;
    enum Filter : int8_t {
        kAllCards = 0,
        kCommonCards = 1,
        kSkillCards = 2,
        kSpellCards = 3,
        kDeckCards = 4,
        kFilterCount = 5,
    };
    static constexpr int32_t kSlotCount = 4;
    static constexpr int32_t kVisibleRows = 15;
    static constexpr int32_t kMaxThumbnails = 40;
    static constexpr uint8_t kClearDeckKey = 59;  // F1

    // One entry of the list: a card of the common table or of the fighter's, or (in the deck's
    // filter) an id of the deck that neither table knows.
    struct Entry {
        uint16_t id = 0;
        const CardRecord* card = nullptr;
    };

    // `portrait` (not owned, may be null) is the character select's dimmed stand picture.
    CProfileDeckEdit(CProfile* profile, int32_t characterId, const CSprite* portrait);
    ~CProfileDeckEdit() override;

    bool Update() override;
    void Draw() override;

    void BuildCardList(int32_t f);
    void SelectDeckSlot(int32_t slot);
    void ShowSelectedCardInfo();
    void ShowCardInfo(const CardRecord* card);
    // Copies of the list entry owned by the player (0 to 999).
    int32_t OwnedCopies(int32_t index) const;
    static int32_t CountDeckCards(const Deck& deck);
    // The profile's deck becomes the working deck's ids in ascending order, each as often as its
    // copies (at most 4).
    static void WriteDeckToProfile(std::deque<uint16_t>& profileDeck, const Deck& deck);
    // A profile deck as copies per id: further copies beyond 4 are dropped.
    static Deck ReadProfileDeck(const std::deque<uint16_t>& profileDeck);

    // What the editor shows, for the tests.
    const std::vector<Entry>& List() const { return list_; }
    const Deck& CurrentDeck() const { return decks_[currentSlot_]; }
    const Deck& DeckOfSlot(int32_t slot) const { return decks_[slot]; }
    int32_t CurrentSlot() const { return currentSlot_; }
    int8_t CurrentFilter() const { return filter_; }
    int32_t DeckTotal() const { return deckTotal_; }
    bool Editing() const { return editing_; }
    bool SlotRow() const { return slotRow_; }
    bool QuestionShown() const { return questionShown_; }
    bool NoticeShown() const { return noticeShown_; }
    bool SaveFailed() const { return saveFailed_; }
    int32_t ShownCost() const { return shownCost_; }

    CMenuCursor listCursor;
    CMenuCursor filterCursor;
    CMenuCursor slotCursor;

private:
    enum Guide { kGuideList, kGuideEditing, kGuideQuestion, kGuideNotice, kGuideSlotRow, kGuideCount };

    const Entry* Selected() const;
    // An upward or downward step of the vertical counter: the first frame of a press, then every
    // sixth frame once it is held past 30.
    static bool StepsUp(int32_t v);
    static bool StepsDown(int32_t v);
    void AskToLeave();
    // The answer to the leave question: false when the editor closes.
    bool AnswerQuestion();
    void UpdateSlotRow(const SystemInput& input);
    bool UpdateList(const SystemInput& input);
    void ChangeCopies(int32_t h, int32_t v);
    void ShowObject(int32_t id, bool shown);
    void MakeDigitSheet();
    void DrawListRows();
    void DrawThumbnails(float x0, float y0);
    void DrawDigits(float x, float y, int32_t cell, int32_t column);

    CProfile* profile_;
    int32_t characterId_;
    const CSprite* portrait_;
    CDesignBase design_;
    CardTable cards_;
    Deck decks_[kSlotCount];
    int32_t currentSlot_ = 0;
    std::vector<Entry> list_;
    int8_t filter_ = kAllCards;
    int32_t shownCost_ = 0;
    int32_t deckTotal_ = 0;
    bool editing_ = false;
    bool slotRow_ = false;
    bool questionShown_ = false;
    bool noticeShown_ = false;
    bool saveFailed_ = false;
    CTextRenderer digitFont_;
    // The digit sheet's four columns (white, red, white after a slash, red after a slash) and the
    // grey question marks, each a text of its own so that no column leans on the font's spacing.
    static constexpr int32_t kDigitColumns = 4;
    ManagedHandle digitTextures_[kDigitColumns + 1] = {};
    CTile digitColumns_[kDigitColumns];
    CSprite unknownName_;
    ManagedHandle descriptionTexture_ = 0;
    CSprite description_;
    CSprite cardPicture_;
    bool hasCardPicture_ = false;
    ManagedHandle fighterNameTexture_ = 0;
    CSprite fighterName_;
    ManagedHandle slotIconTexture_ = 0;
    CTile slotIcons_;
    CGuideBar guides_[kGuideCount];
};
