/*
 * Edits the decks of one fighter in working copies and writes them to the profile only after a
 * confirmed save. decks_ maps card ids to copies for each slot, deckTotal_ mirrors the current
 * slot's sum, and list_ holds the rows of the chosen filter. Changing slot or filter rebuilds
 * list_ and with it the list cursor and the card details. Update gives the input to one mode at a
 * time: notice, leave question, slot row, then the list with its editing state. list_ points into
 * the card tables, so these must be loaded before it is built.
 */
#include "frontend/menus/deck_edit_menu.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/hud/hud_design_objects.h"
#include "battle/hud/hud_value_sources.h"
#include "engine/gfx/texture_manager.h"
#include "fighter/card_catalog.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/menus/profile_widgets.h"
#include "frontend/system/menu_layer.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/music_front.h"
#include "game/save/profile.h"
#include "game/save/score_data.h"
#include "game/system_input.h"

namespace {

// Design objects.
constexpr int32_t kRowHighlight = 100;
// Tab objects follow the filter numbers: filter f lights object kFirstTab + f.
constexpr int32_t kFirstTab = 101;
constexpr int32_t kNumberAnchor = 106;
constexpr int32_t kPanelAnchor = 121;
constexpr int32_t kPanel = 141;
constexpr int32_t kSpellMark = 0x7B;
constexpr int32_t kCardMark = 124;
constexpr int32_t kCostNumber = 130;
// Objects 200 to 204, one for each skill cost value from 0 to 4.
constexpr int32_t kFirstSkillValue = 200;
constexpr int32_t kSkillValues = 5;
constexpr int32_t kFullDeckNumber = 1001;
constexpr int32_t kShortDeckNumber = 1002;

// Indexed by the same guide constants as guides_, so the order here must match them.
constexpr int32_t kGuidePictures[] = {13, 14, 2, 10, 23};
constexpr float kRowHeight = 16.0f;
constexpr int32_t kMaxOwnedShown = 999;

// The digit sheet: one row per digit, 16 pixels apart.
constexpr int32_t kDigitColumnWidth = 32;
// Ten rows of 16 pixels use 160 of these 256.
constexpr int32_t kDigitSheetHeight = 256;
constexpr int32_t kDigitCellWidth = 21;
constexpr int32_t kDigitCellHeight = 16;
constexpr int32_t kUnknownWidth = 160;
constexpr int32_t kNameStripWidth = 300;
// The width counted for one byte of a card's name when deciding whether it must be squeezed.
constexpr float kHalfWidthPixels = 7.0f;

constexpr int32_t kDescriptionWidth = 220;
constexpr int32_t kDescriptionHeight = 256;

constexpr const char* kNotTwentyText = "卡组的卡片不是20张";
constexpr const char* kLeaveQuestion = "卡组构建即将结束。是否保留修改？";
constexpr const char* kSaveFailedText = "卡组保存失败";

// The editor's face: the menus' font with its gradient running to a deeper blue.
FontDesc DeckEditFont() {
    FontDesc font = MenuFontDesc();
    font.bottomRed = 128;
    font.bottomGreen = 128;
    font.bottomBlue = 255;
    return font;
}

bool CancelPressed(const SystemInput& input) {
    return input.buttons[1] == 1 || IsKeyPressed(kMenuEscKey, false, false, false);
}

}  // namespace

// Keeps portrait as a pointer, so the caller's sprite must outlive this menu; with null no
// portrait is drawn. The cards and decks are loaded before BuildCardList, which needs both.
CProfileDeckEdit::CProfileDeckEdit(CProfile* profile, int32_t characterId, const CSprite* portrait)
    : profile_(profile), characterId_(characterId), portrait_(portrait) {
    design_.Load("data/profile/deck2/deck2.dat");
    for (int32_t id : {kNumberAnchor, kPanelAnchor, kPanel})
        ShowObject(id, true);
    // The number objects hold pointers to shownCost_ and deckTotal_, so changing these members is
    // enough to change what is drawn, and this menu must not move in memory.
    hud::Bind(hud::Find<CDesignNumber>(design_, kCostNumber), std::make_unique<TNumberValue<int32_t*>>(&shownCost_));
    for (int32_t id : {kFullDeckNumber, kShortDeckNumber})
        hud::Bind(hud::Find<CDesignNumber>(design_, id), std::make_unique<TNumberValue<int32_t*>>(&deckTotal_));

    const std::string folder = GetCharacterName(characterId_);
    uint32_t width = 0, height = 0;
    const std::string nameFile = "data/profile/deck2/name/" + folder + ".bmp";
    if (!folder.empty() && CTextureManagerInstance.CreateFromFile(fighterNameTexture_, nameFile.c_str(), &width, &height))
        fighterName_.CreateNoOrigin(fighterNameTexture_, 0, 0, static_cast<int32_t>(width),
                                    static_cast<int32_t>(height));
    CTextureManagerInstance.CreateFromFile(slotIconTexture_, "data/scene/select/character/kidoairaku.bmp", &width,
                                           &height);
    slotIcons_.CreateNoOrigin(slotIconTexture_, 0, 0, 32, 32);
    GetMenuLayer().Font().SetFont(DeckEditFont());
    MakeDigitSheet();

    // The common cards are one global table, replaced here; the destructor loads it again with
    // other values.
    UnloadCommonCards();
    LoadCommonCards(96, 96, 255);
    cards_.LoadCharacterCards(characterId_, false, true);

    // Working copies: the profile's decks are not changed until AnswerQuestion writes these back.
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        decks_[slot] = ReadProfileDeck(profile_->GetDeck(nullptr, characterId_, slot));

    for (int32_t n = 0; n < kGuideCount; ++n)
        guides_[n].Load(kGuidePictures[n]);
    filterCursor.InitHorizontal(GetInputCluster(), kFilterCount, 0);
    slotCursor.InitHorizontal(GetInputCluster(), kSlotCount, 0);
    currentSlot_ = 0;
    deckTotal_ = CountDeckCards(decks_[0]);
    BuildCardList(kAllCards);
}

CProfileDeckEdit::~CProfileDeckEdit() {
    for (ManagedHandle texture : digitTextures_)
        if (texture != 0)
            CTextureManagerInstance.Release(texture);
    for (ManagedHandle texture : {descriptionTexture_, fighterNameTexture_, slotIconTexture_})
        if (texture != 0)
            CTextureManagerInstance.Release(texture);
    design_.Clear();
    cards_.Clear();
    HideMenuDialog();
    UnloadCommonCards();
    LoadCommonCards(255, 96, 96);
}

// Turns the profile's flat list into copies per id: 5, 5, 9 becomes two of 5 and one of 9. A new
// id starts at 0 through operator[]. Copies beyond kMaxCardCopies are dropped, so the total can be
// lower than the length of the list.
CProfileDeckEdit::Deck CProfileDeckEdit::ReadProfileDeck(const std::deque<uint16_t>& profileDeck) {
    Deck deck;
    for (uint16_t id : profileDeck) {
        int8_t& copies = deck[id];
        if (copies < kMaxCardCopies)
            ++copies;
    }
    return deck;
}

int32_t CProfileDeckEdit::CountDeckCards(const Deck& deck) {
    int32_t total = 0;
    for (const auto& [id, copies] : deck)
        total += copies;
    return total;
}

// The reverse of ReadProfileDeck: each id is repeated by its copies in the order of the map, so
// the order the profile had is not kept. Entries left at 0 write nothing.
void CProfileDeckEdit::WriteDeckToProfile(std::deque<uint16_t>& profileDeck, const Deck& deck) {
    profileDeck.clear();
    for (const auto& [id, copies] : deck)
        for (int32_t n = 0; n < std::min<int32_t>(copies, kMaxCardCopies); ++n)
            profileDeck.push_back(id);
}

// An id the design lacks is ignored.
void CProfileDeckEdit::ShowObject(int32_t id, bool shown) {
    if (CDesignObjectBase* object = design_.FindObject(id))
        object->visible = shown ? 1 : 0;
}

void CProfileDeckEdit::MakeDigitSheet() {
    // The menus' font with rows 16 pixels apart, one row per cell.
    FontDesc font = DeckEditFont();
    // A font of size 14 would get a spacing of 2, which makes rows of 16.
    font.lineSpacing = kDigitCellHeight - font.size;
    digitFont_.SetFont(font);
    // Columns 0 and 1 are the plain digit and the one used while editing, 2 and 3 the same with a
    // slash before it; DrawListRows picks them by these numbers.
    static constexpr const char* kColumnForms[kDigitColumns] = {"%d<br>", "<color FF8080>%d</color><br>", "/%d<br>",
                                                                "<color FF8080>/%d</color><br>"};
    for (int32_t column = 0; column < kDigitColumns; ++column) {
        std::string text;
        for (int32_t digit = 0; digit < 10; ++digit) {
            char line[64];
            std::snprintf(line, sizeof line, kColumnForms[column], digit);
            text += line;
        }
        CTextureManagerInstance.CreateForText(digitTextures_[column], text.c_str(), &digitFont_, kDigitColumnWidth,
                                              kDigitSheetHeight, nullptr, nullptr);
        digitColumns_[column].CreateNoOrigin(digitTextures_[column], 0, 0, kDigitCellWidth, kDigitCellHeight);
    }
    // The texture after the digit columns holds the text drawn in place of the name of a card that
    // is not owned or has no record.
    CTextureManagerInstance.CreateForText(digitTextures_[kDigitColumns], "<color 808080>？？？？？？？？</color>",
                                          &digitFont_, kUnknownWidth, kDigitCellHeight, nullptr, nullptr);
    unknownName_.CreateNoOrigin(digitTextures_[kDigitColumns], 0, 0, kUnknownWidth, kDigitCellHeight);
}

void CProfileDeckEdit::BuildCardList(int32_t f) {
    Deck& deck = decks_[currentSlot_];
    // Editing can leave cards at 0 copies in the map. They are removed before the deck tab below
    // goes by count(id), and only here, so a card just taken out stays listed until the list is
    // rebuilt.
    std::erase_if(deck, [](const auto& entry) { return entry.second <= 0; });
    ShowObject(kFirstTab + filter_, false);
    // The replacement is one of two other tabs, so the recursion goes one level deep. filter_
    // still holds the tab being left.
    if (f == kDeckCards && deckTotal_ == 0) {
        // The empty deck's tab is passed over in the direction of travel.
        BuildCardList(filter_ == kAllCards ? kSpellCards : kAllCards);
        return;
    }
    list_.clear();
    const CardRecordMap& common = CardCatalog::commonCards;
    const auto addCommon = [&] {
        for (const auto& [id, card] : common)
            if (f != kDeckCards || deck.count(id))
                list_.push_back({id, &card});
    };
    // A negative type takes every card of the fighter; on the deck tab only those in the deck
    // pass.
    const auto addOwn = [&](int32_t type) {
        for (const auto& [id, card] : cards_.records)
            if ((type < 0 || card.type == type) && (f != kDeckCards || deck.count(id)))
                list_.push_back({id, &card});
    };
    switch (f) {
        case kAllCards:
            addCommon();
            addOwn(-1);
            break;
        case kCommonCards:
            addCommon();
            break;
        case kSkillCards:
            addOwn(kCardTypeSkill);
            break;
        case kSpellCards:
            addOwn(2);
            break;
        default:
            addCommon();
            addOwn(-1);
            // Ids neither table knows (a damaged or older profile) stay listed so they can be taken out.
            for (const auto& [id, copies] : deck)
                if (common.count(id) == 0 && cards_.records.count(id) == 0)
                    list_.push_back({id, nullptr});
            break;
    }
    // Entries without a record count as 32768 and so come after values up to 32767. Being stable,
    // the sort keeps the order of insertion for equal values, common cards ahead of the fighter's
    // own.
    std::stable_sort(list_.begin(), list_.end(), [](const Entry& a, const Entry& b) {
        const int32_t left = a.card != nullptr ? a.card->value9 : INT16_MAX + 1;
        const int32_t right = b.card != nullptr ? b.card->value9 : INT16_MAX + 1;
        return left < right;
    });
    // filterCursor is set as well, because the tab can change without it: by a change of slot or a
    // deck tab passed over.
    filter_ = static_cast<int8_t>(f);
    filterCursor.index = f;
    ShowObject(kFirstTab + f, true);
    // The cursor is set up anew for the new length; the details depend on it and so come after.
    listCursor.InitVertical(GetInputCluster(), static_cast<int32_t>(list_.size()), kVisibleRows);
    ShowSelectedCardInfo();
}

// currentSlot_ must be set first, since the count and the list both read the deck through it. A
// change of slot goes back to the tab of all cards, and a number out of range is clamped.
void CProfileDeckEdit::SelectDeckSlot(int32_t slot) {
    currentSlot_ = std::clamp(slot, 0, kSlotCount - 1);
    deckTotal_ = CountDeckCards(decks_[currentSlot_]);
    BuildCardList(kAllCards);
}

// Null when the list is empty, so callers must test it. The pointer holds only until BuildCardList
// clears list_.
const CProfileDeckEdit::Entry* CProfileDeckEdit::Selected() const {
    const int32_t index = listCursor.index;
    return index >= 0 && index < static_cast<int32_t>(list_.size()) ? &list_[static_cast<size_t>(index)] : nullptr;
}

int32_t CProfileDeckEdit::OwnedCopies(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(list_.size()))
        return 0;
    const CScoreData* score = GetScoreData();
    if (score == nullptr)
        return 0;
    const int32_t id = list_[static_cast<size_t>(index)].id;
    int32_t copies = 0;
    // The fighter's own table wins, and the common one is asked only if the id is absent there. An
    // own entry of 0 therefore hides a common count.
    if (characterId_ >= 0 && characterId_ < CScoreData::kFighterCount &&
        score->ownedCardCopies[characterId_].count(id) != 0)
        copies = score->ownedCardCopies[characterId_].at(id);
    else if (score->commonCardCopies.count(id) != 0)
        copies = score->commonCardCopies.at(id);
    // DrawListRows has room for three digits.
    return std::clamp(copies, 0, kMaxOwnedShown);
}

// A card with no owned copies gets its marks and numbers hidden. The picture and description of an
// earlier card may stay loaded; Draw makes the same test and skips them.
void CProfileDeckEdit::ShowSelectedCardInfo() {
    const Entry* entry = Selected();
    if (entry != nullptr && entry->card != nullptr && OwnedCopies(listCursor.index) > 0) {
        ShowCardInfo(entry->card);
        return;
    }
    for (int32_t id : {kCostNumber, kSpellMark, kCardMark})
        ShowObject(id, false);
    for (int32_t n = 0; n < kSkillValues; ++n)
        ShowObject(kFirstSkillValue + n, false);
}

// Rebuilds the picture and text for one card, then switches the marks of the design. The
// description texture is this menu's own and is released before a new one is made, while
// card->picture is only borrowed.
void CProfileDeckEdit::ShowCardInfo(const CardRecord* card) {
    if (descriptionTexture_ != 0)
        CTextureManagerInstance.Release(descriptionTexture_);
    descriptionTexture_ = 0;
    hasCardPicture_ = false;
    if (card == nullptr)
        return;
    if (card->picture != 0) {
        cardPicture_.Create(card->picture, 0, 0, static_cast<int32_t>(CardCatalog::imageWidth.load()),
                            static_cast<int32_t>(CardCatalog::imageHeight.load()), -5, -5);
        hasCardPicture_ = true;
    }
    CTextureManagerInstance.CreateForText(descriptionTexture_, card->description.c_str(), &GetMenuLayer().Font(),
                                          kDescriptionWidth, kDescriptionHeight, nullptr, nullptr);
    description_.Create(descriptionTexture_, 0, 0, kDescriptionWidth, kDescriptionHeight, -70, -26);
    shownCost_ = card->cost;
    if (card->type == kCardTypeSkill) {
        // A cost of 3 shows object 203 and hides the other four; a value outside 0 to 4 shows
        // none.
        for (int32_t n = 0; n < kSkillValues; ++n)
            ShowObject(kFirstSkillValue + n, n == card->cost);
        for (int32_t id : {kSpellMark, kCardMark, kCostNumber})
            ShowObject(id, false);
        shownCost_ = 1;
        return;
    }
    ShowObject(kCostNumber, true);
    ShowObject(kSpellMark, card->type == 2);
    ShowObject(kCardMark, card->type != 2);
    for (int32_t n = 0; n < kSkillValues; ++n)
        ShowObject(kFirstSkillValue + n, false);
}

// True for -1, then for -36, -42 and so on: a first step, then a repeat at every sixth count. -30
// itself fails, as the bound is strict.
bool CProfileDeckEdit::StepsUp(int32_t v) {
    return v == -1 || (v < -30 && v % 6 == 0);
}

// The mirror image of StepsUp: 1, then 36, 42 and so on.
bool CProfileDeckEdit::StepsDown(int32_t v) {
    return v == 1 || (v > 30 && v % 6 == 0);
}

void CProfileDeckEdit::AskToLeave() {
    PlaySE(kMenuCancelSound);
    ShowMenuYesNo(kLeaveQuestion, false);
    questionShown_ = true;
}

// Returns false when the menu may end: after No, which drops the working copies, or after a
// successful save. Cancel goes back to editing. A deck of the wrong size or a failed save shows a
// notice and keeps the menu open with the edits intact.
bool CProfileDeckEdit::AnswerQuestion() {
    guides_[kGuideQuestion].shown = true;
    const int32_t answer = UpdateMenuYesNo();
    if (answer == kMenuDialogOpen)
        return true;
    questionShown_ = false;
    if (answer == kMenuDialogCancelled)
        return true;
    if (answer == kMenuAnswerNo)
        return false;
    // Every slot must hold kDeckSize cards, not just the one shown. The check comes before the
    // first write, so a refusal leaves the profile as it was.
    for (const Deck& deck : decks_) {
        if (CountDeckCards(deck) != static_cast<int32_t>(kDeckSize)) {
            ShowMenuDialog(kNotTwentyText);
            noticeShown_ = true;
            return true;
        }
    }
    // The profile keeps its decks when the file cannot be written: what is played is what is saved.
    std::deque<uint16_t> before[kSlotCount];
    // Each old deck is copied before it is overwritten. The profile's decks lie in one flat array:
    // with four slots, slot 2 of fighter 3 is 3 * 4 + 2 = 14.
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        profile_->GetDeck(&before[slot], characterId_, slot);
        const int32_t index = characterId_ * CProfile::kDeckSlots + slot;
        WriteDeckToProfile(profile_->decks[static_cast<size_t>(index)], decks_[slot]);
    }
    if (profile_->Save()) {
        saveFailed_ = false;
        return false;
    }
    // Undoes the writes in memory; decks_ keeps the edits, so saving can be tried again.
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        profile_->decks[static_cast<size_t>(characterId_ * CProfile::kDeckSlots + slot)] = before[slot];
    saveFailed_ = true;
    ShowMenuDialog(kSaveFailedText);
    noticeShown_ = true;
    return true;
}

bool CProfileDeckEdit::Update() {
    // Each bar is switched off here and the active mode switches its own back on, so at most one
    // is shown.
    for (CGuideBar& guide : guides_) {
        guide.Update();
        guide.shown = false;
    }
    if (noticeShown_) {
        guides_[kGuideNotice].shown = true;
        if (UpdateMenuDialog() != kMenuDialogOpen)
            noticeShown_ = false;
        return true;
    }
    if (questionShown_)
        return AnswerQuestion();
    const SystemInput input = GetSystemInput();
    if (slotRow_) {
        UpdateSlotRow(input);
        return true;
    }
    return UpdateList(input);
}

void CProfileDeckEdit::UpdateSlotRow(const SystemInput& input) {
    guides_[kGuideSlotRow].shown = true;
    const int32_t v = input.vertical;
    const int32_t last = static_cast<int32_t>(list_.size()) - 1;
    // If the row was reached by moving up from entry 0, moving down returns there without a step.
    // Going on in the same direction is what steps the cursor, around the end of the list.
    if (StepsUp(v) || StepsDown(v)) {
        // Up from the slot row wraps to the last entry only from the first; down goes on to the
        // first only from the last.
        if ((StepsUp(v) && listCursor.index == 0) || (StepsDown(v) && listCursor.index != 0 && last >= 0)) {
            listCursor.Step();
            ShowSelectedCardInfo();
        }
        slotRow_ = false;
        PlaySE(kMenuCursorSound);
    } else if (CancelPressed(input)) {
        AskToLeave();
    } else if (slotCursor.Step()) {
        SelectDeckSlot(slotCursor.index);
        PlaySE(kMenuCursorSound);
    }
}

// Right or up adds a copy, left or down takes one. Only 1 and -1 count, not the repeats that
// StepsUp and StepsDown accept. deckTotal_ changes together with the map, which spares a recount.
void CProfileDeckEdit::ChangeCopies(int32_t h, int32_t v) {
    const Entry* entry = Selected();
    if (entry == nullptr)
        return;
    Deck& deck = decks_[currentSlot_];
    if (h == 1 || v == -1) {
        PlaySE(kMenuCursorSound);
        // operator[] enters a new id at 0 copies even when none may be added; such an entry adds
        // nothing to the total and goes at the next BuildCardList.
        int8_t& copies = deck[entry->id];
        // Both caps hold: with 2 owned, a third is refused whatever kMaxCardCopies allows. The
        // size of the whole deck is not limited here but checked on saving.
        if (copies < OwnedCopies(listCursor.index) && copies < kMaxCardCopies) {
            ++copies;
            ++deckTotal_;
        }
    } else if (h == -1 || v == 1) {
        PlaySE(kMenuCursorSound);
        const auto found = deck.find(entry->id);
        if (found != deck.end() && found->second > 0) {
            --found->second;
            --deckTotal_;
        }
    }
}

bool CProfileDeckEdit::UpdateList(const SystemInput& input) {
    const Entry* entry = Selected();
    const Deck& deck = decks_[currentSlot_];
    const auto inDeck = entry != nullptr ? deck.find(entry->id) : deck.end();
    const bool inCurrentDeck = inDeck != deck.end() && inDeck->second > 0;
    if (input.buttons[0] == 1) {
        // A card that is not owned can still be edited if the deck holds it, so that it can be
        // taken out; ChangeCopies then refuses to add.
        if (entry != nullptr && (OwnedCopies(listCursor.index) > 0 || inCurrentDeck)) {
            PlaySE(kMenuDecideSound);
            editing_ = !editing_;
        }
    } else if (CancelPressed(input)) {
        // The rest of the frame still runs: the list reads its cursors with the question open.
        if (editing_) {
            PlaySE(kMenuCancelSound);
            editing_ = false;
        } else {
            AskToLeave();
        }
    }
    // While editing, the directions change the copies, so this returns before either cursor is
    // stepped.
    if (editing_) {
        guides_[kGuideEditing].shown = true;
        ChangeCopies(input.horizontal, input.vertical);
        return true;
    }
    guides_[kGuideList].shown = true;
    const int32_t v = input.vertical;
    const int32_t last = static_cast<int32_t>(list_.size()) - 1;
    if (IsKeyPressed(kClearDeckKey, false, false, false)) {
        // Set to 0 and not erased, so the list keeps its rows until it is rebuilt. Only the
        // current slot is emptied.
        for (auto& [id, copies] : decks_[currentSlot_])
            copies = 0;
        deckTotal_ = 0;
        PlaySE(kMenuCancelSound);
    } else if ((StepsUp(v) && listCursor.index == 0) || (StepsDown(v) && listCursor.index >= last)) {
        // Reached from either end of the list. For an empty list last is -1, so an index of 0
        // passes the test for moving down as well.
        slotRow_ = true;
        PlaySE(kMenuCursorSound);
    } else {
        // The list and the filter tabs step independently: a diagonal press moves both.
        if (listCursor.Step()) {
            ShowSelectedCardInfo();
            PlaySE(kMenuCursorSound);
        }
        if (filterCursor.Step()) {
            BuildCardList(filterCursor.index);
            PlaySE(kMenuCursorSound);
        }
    }
    return true;
}

void CProfileDeckEdit::DrawDigits(float x, float y, int32_t cell, int32_t column) {
    digitColumns_[column].DrawCell(x, y, 0, cell);
}

void CProfileDeckEdit::DrawThumbnails(float x0, float y0) {
    const auto width = static_cast<float>(CardCatalog::imageWidth.load());
    const auto height = static_cast<float>(CardCatalog::imageHeight.load());
    int32_t i = 0;
    for (const auto& [id, copies] : decks_[currentSlot_]) {
        const CardRecord* card = cards_.FindCard(id);
        // i counts copies over the whole deck and gives the place in the grid: i = 23 is column 3
        // of row 2. A card without a picture still counts and leaves its place blank.
        for (int32_t n = 0; n < copies && i < kMaxThumbnails; ++n, ++i) {
            if (card == nullptr || card->picture == 0)
                continue;
            CSprite thumbnail;
            thumbnail.CreateNoOrigin(card->picture, 0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height));
            thumbnail.scaleX = 0.5f;
            thumbnail.scaleY = 0.5f;
            // The last seven fade out: more than 32 cards is far from a deck.
            const uint32_t alpha = i < 33 ? 255u : static_cast<uint32_t>((39 - i) * 40);
            // At i = 33 the alpha is 6 * 40 = 240, and at i = 38 it is down to 40.
            thumbnail.SetColor(alpha << 24 | 0x00FFFFFFu);
            thumbnail.Draw(x0 + (width / 2 + 4) * static_cast<float>(i % 10),
                           y0 + 130 + (height / 2 + 6) * static_cast<float>(i / 10));
        }
    }
}

void CProfileDeckEdit::DrawListRows() {
    const CDesignObjectBase* row = design_.FindObject(kRowHighlight);
    const CDesignObjectBase* numbers = design_.FindObject(kNumberAnchor);
    if (row == nullptr)
        return;
    const float numberX = numbers != nullptr ? numbers->x : row->x + 200.0f;
    const Deck& deck = decks_[currentSlot_];
    for (int32_t r = 0; r < kVisibleRows; ++r) {
        // top is the first visible entry: with top at 5, row 2 shows entry 7.
        const int32_t e = listCursor.top + r;
        if (e < 0 || e >= static_cast<int32_t>(list_.size()))
            break;
        const Entry& entry = list_[static_cast<size_t>(e)];
        const float y = row->y + kRowHeight * static_cast<float>(r);
        const int32_t owned = OwnedCopies(e);
        if (owned <= 0 || entry.card == nullptr || entry.card->nameTexture == 0) {
            unknownName_.Draw(row->x + 16.0f, y);
        } else {
            CSprite name;
            name.CreateNoOrigin(entry.card->nameTexture, 0, entry.card->nameRow, kNameStripWidth,
                                static_cast<int32_t>(kRowHeight));
            // Names of up to 27 bytes keep their size (27 * 7 = 189); one of 30 bytes is squeezed
            // to 189 / 210 = 0.9.
            name.scaleX = std::min(1.0f, 189.0f / (kHalfWidthPixels * static_cast<float>(entry.card->name.size())));
            name.Draw(row->x + 16.0f, y);
        }
        const auto found = deck.find(entry.id);
        const int32_t copies = found != deck.end() ? std::max<int32_t>(found->second, 0) : 0;
        const int32_t red = e == listCursor.index && editing_ ? 1 : 0;
        // With 2 copies in the deck and 15 owned this draws 2/015. The slash is part of the
        // hundreds cell, which therefore takes two widths of 7 pixels, from 40 to 54.
        DrawDigits(numberX + 33.0f, y, copies % 10, red);
        DrawDigits(numberX + 40.0f, y, owned / 100 % 10, 2 + red);
        DrawDigits(numberX + 54.0f, y, owned / 10 % 10, red);
        DrawDigits(numberX + 61.0f, y, owned % 10, red);
    }
}

void CProfileDeckEdit::Draw() {
    CDesignObjectBase* row = design_.FindObject(kRowHighlight);
    // Index 12 with top at 5 moves the highlight 7 * 16 = 112 pixels down. It must be set before
    // design_.Draw.
    if (row != nullptr)
        row->offsetY = static_cast<float>(listCursor.index - listCursor.top) * kRowHeight;
    // Both objects are bound to deckTotal_; one of them shows, depending on whether the deck has
    // exactly kDeckSize cards.
    ShowObject(kShortDeckNumber, deckTotal_ != static_cast<int32_t>(kDeckSize));
    ShowObject(kFullDeckNumber, deckTotal_ == static_cast<int32_t>(kDeckSize));
    if (portrait_ != nullptr) {
        CSprite portrait = *portrait_;
        portrait.Draw(-64.0f, 0.0f);
    }
    if (slotRow_)
        DrawMenuCursor(32.0f, 114.0f, 384.0f);
    else if (row != nullptr)
        DrawMenuCursor(row->x + 8.0f, row->y + row->offsetY, 384.0f);
    DrawProfileEditFrame(profile_, 0.0f, 0.0f);
    slotIcons_.DrawCell(246.0f, 106.0f, currentSlot_, 0);
    const CDesignObjectBase* panel = design_.FindObject(kPanelAnchor);
    const float x0 = panel != nullptr ? panel->x + 176.0f : 0.0f;
    const float y0 = panel != nullptr ? panel->y + 66.0f : 0.0f;
    DrawThumbnails(x0, y0);
    design_.Draw();
    DrawListRows();
    const Entry* entry = Selected();
    // The same test as in ShowSelectedCardInfo, so details left from an earlier card are not
    // drawn.
    if (entry != nullptr && entry->card != nullptr && OwnedCopies(listCursor.index) > 0) {
        if (entry->card->nameTexture != 0) {
            CSprite name;
            name.CreateNoOrigin(entry->card->nameTexture, 0, entry->card->nameRow, kNameStripWidth,
                                static_cast<int32_t>(kRowHeight));
            // More room than in the rows: 231 / 7 = 33 bytes fit without squeezing.
            name.scaleX =
                std::min(1.0f, 231.0f / (kHalfWidthPixels * static_cast<float>(entry->card->name.size())));
            name.Draw(x0 + 56.0f, y0 + 4.0f);
        }
        if (hasCardPicture_)
            cardPicture_.Draw(x0, y0);
        if (descriptionTexture_ != 0)
            description_.Draw(x0, y0);
    }
    if (fighterNameTexture_ != 0)
        fighterName_.Draw(0.0f, 0.0f);
    // Comes after the editor's own drawing so that a question or notice covers it; only the guide
    // bars are drawn later.
    DrawMenuDialog();
    for (CGuideBar& guide : guides_)
        guide.Draw();
}
