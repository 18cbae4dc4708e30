/*
 * Shows a fighter's challenge records as a page of text rows and starts a challenge from a chosen
 * row. The constructor collects the pages; SelectPage loads the portrait and builds the page's
 * list from the score data when it is first viewed. UpdatePage moves either the page or the row
 * cursor, then acts on the buttons, and StartChallenge turns the row into match settings and a
 * scene request. The text rows and the card, owner and difficulty lists share one index, which
 * links what is drawn to what is started.
 */
#include "frontend/menus/records_menu.h"

#include <cstdio>

#include "engine/gfx/texture_manager.h"
#include "fighter/card_table.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/menus/profile_menu.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/scenes/select_lists.h"
#include "frontend/scenes/select_scenario.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/music_front.h"
#include "game/save/score_data.h"
#include "game/system_input.h"

namespace {

constexpr int32_t kGuidePicture = 11;
constexpr uint32_t kPortraitTint = 0xFF808080u;
constexpr const char* kUntriedText = "<color 808080>？？？？？？？？？？？？？？？？</color>";
constexpr const char kDifficultyLetters[] = {'E', 'N', 'H', 'L'};

bool IsListedFighter(int32_t id) {
    return id >= 0 && id < CMenuResult::kListCount;
}

}  // namespace

ResultList::ResultList() {
    maxNameBytes = 0;
    extensionLength = 0;
    // Untried rows carry a colour tag, which has to be read as markup and not shown as text.
    itemsHoldMarkup = true;
}

void ResultList::Refresh() {
    const CScoreData* score = GetScoreData();
    // Without score data, or with a fighter outside the records, the list is still rebuilt, as an
    // empty one, so no rows of an earlier fighter remain.
    if (score == nullptr || fighter < 0 || fighter >= CScoreData::kFighterCount) {
        RefreshFrom({});
        return;
    }
    RefreshFrom(score->challengeRecords[static_cast<size_t>(fighter)]);
}

// Rows and the three lists beside them are cleared together and grow by one entry each per kept
// record. A record whose card is not found adds to none of them; adding to just some would pair
// later rows with the wrong card or owner.
void ResultList::RefreshFrom(const std::vector<ChallengeRecord>& records) {
    items.clear();
    folderMarks.clear();
    cardIds.clear();
    owners.clear();
    difficulties.clear();
    CardTable cards;
    int32_t loadedOwner = -1;
    for (const ChallengeRecord& record : records) {
        // The card table is reloaded only when the owner changes, so neighbouring records of one
        // owner share a single load.
        if (record.owner != loadedOwner) {
            cards.LoadCharacterCards(record.owner, true, false);
            loadedOwner = record.owner;
        }
        const auto found = cards.records.find(static_cast<uint16_t>(record.cardId));
        // The lookup key is cut to 16 bits, so an id of -1 would search for 65535. The range test
        // rejects such ids even when the cut key happens to match a card.
        if (record.cardId < 0 || record.cardId > 0xFFFF || found == cards.records.end())
            continue;
        if (record.tries != 0) {
            // A difficulty outside 0 to 3 is shown as E, which keeps the index inside the letter
            // table.
            const int32_t difficulty = record.difficulty >= 0 && record.difficulty < 4 ? record.difficulty : 0;
            char letter[2] = {kDifficultyLetters[difficulty], '\0'};
            char row[256];
            // The best time counts sixtieths of a second and is printed as seconds and hundredths:
            // 754 gives 754 / 60 = 12 and 75400 / 60 = 1256, of which the last two digits are 56,
            // so the row reads 12.56.
            std::snprintf(row, sizeof row, "%-46s %s  %03d/%03d  Time %02d.%02d", found->second.name.c_str(), letter,
                          record.clears, record.tries, record.best / 60, (record.best * 100 / 60) % 100);
            items.push_back(row);
            cardIds.push_back(static_cast<int16_t>(record.cardId));
        } else {
            items.push_back(kUntriedText);
            // The negative id is what stops UpdatePage from starting a challenge on this row.
            cardIds.push_back(-1);
        }
        owners.push_back(record.owner);
        difficulties.push_back(record.difficulty);
    }
    BuildTexture();
}

CMenuResult::CMenuResult() {
    // The end menu's design: both show its objects of id 0; object 100, which only this screen
    // shows, anchors the rows.
    design_.Load("data/menu/result/result.dat");
    anchor_ = design_.FindObject(100);
    if (anchor_ != nullptr)
        anchor_->visible = 1;
    guide_.Load(kGuidePicture);
    guide_.shown = true;
    // The pages are the fighters whose story can be chosen.
    ScenarioListSource source;
    source.mode = kModeStory;
    source.score = GetScoreData();
    source.fighterBuilt = IsFighterClassBuilt;
    source.storyWritten = IsStoryWritten;
    for (int32_t id : BuildScenarioList(source))
        if (IsListedFighter(id))
            pages_.push_back(id);
    pageCursor_.InitHorizontal(GetInputCluster(), static_cast<int32_t>(pages_.size()), 0);
    if (!pages_.empty()) {
        pageCharacter_ = pages_.front();
        SelectPage();
    }
}

CMenuResult::~CMenuResult() {
    CTextureManagerInstance.Release(portraitTexture_);
    for (ResultList& list : lists_)
        list.ReleaseTextures();
    design_.Clear();
}

void CMenuResult::Reset() {
    SetSceneRequest(kNoSceneRequest);
}

const ResultList* CMenuResult::PageList() const {
    return IsListedFighter(pageCharacter_) ? &lists_[static_cast<size_t>(pageCharacter_)] : nullptr;
}

ResultList* CMenuResult::PageList() {
    return IsListedFighter(pageCharacter_) ? &lists_[static_cast<size_t>(pageCharacter_)] : nullptr;
}

void CMenuResult::SelectPage() {
    CTextureManagerInstance.Release(portraitTexture_);
    // The handle is cleared because the random character loads no portrait; Draw tests it and
    // would otherwise use the released texture.
    portraitTexture_ = 0;
    if (pageCharacter_ != kRandomCharacterId) {
        const std::string name = std::string("data/stand/") + GetCharacterName(pageCharacter_) + ".bmp";
        uint32_t width = 0;
        uint32_t height = 0;
        CTextureManagerInstance.CreateFromFile(portraitTexture_, name.c_str(), &width, &height);
        portrait_.CreateNoOrigin(portraitTexture_, 0, 0, 512, 480);
        portrait_.SetColor(kPortraitTint);
    }
    if (!IsListedFighter(pageCharacter_))
        return;
    ResultList& list = lists_[static_cast<size_t>(pageCharacter_)];
    // Each list is built once in the life of the menu, so turning back to a page reuses its rows
    // and does not read the score data again.
    if (listBuilt_[static_cast<size_t>(pageCharacter_)] == 0) {
        list.fighter = pageCharacter_;
        list.Refresh();
        listBuilt_[static_cast<size_t>(pageCharacter_)] = 1;
    }
    if (list.GetCount() > 0)
        entryCursor_.InitVertical(GetInputCluster(), list.GetCount(), kVisibleRows);
}

bool CMenuResult::Update() {
    const ResultList* list = PageList();
    // A missing or empty page ends the menu just as cancel does, before any input is read.
    if (list == nullptr || list->GetCount() == 0)
        return false;
    return UpdatePage();
}

bool CMenuResult::UpdatePage() {
    guide_.Update();
    if (pageCursor_.Step()) {
        PlaySE(kMenuCursorSound);
        pageCharacter_ = pages_[static_cast<size_t>(pageCursor_.index)];
        SelectPage();
    } else if (entryCursor_.Step()) {
        PlaySE(kMenuCursorSound);
    }
    const SystemInput input = GetSystemInput();
    // The list and row are fetched after the cursors have moved, since turning the page may have
    // changed both. The new page may also be empty, hence the range check on the row before its
    // card is read.
    const ResultList* list = PageList();
    const int32_t row = entryCursor_.index;
    if (input.buttons[0] == 1) {
        if (list != nullptr && row >= 0 && row < list->GetCount() && list->cardIds[static_cast<size_t>(row)] >= 0)
            StartChallenge(row);
    } else if (input.buttons[2] == 1) {
        PlaySE(kMenuDecideSound);
        PushMenu(new CProfileMenu());
    } else if (input.buttons[1] == 1 || IsKeyPressed(kMenuEscKey, false, false, false)) {
        PlaySE(kMenuCancelSound);
        return false;
    }
    return true;
}

void CMenuResult::StartChallenge(int32_t row) {
    const ResultList& list = *PageList();
    const auto r = static_cast<size_t>(row);
    PlaySE(kMenuDecideSound);
    BeginGameMode(kModeChallenge, kReplayRecording);
    MatchSettings& match = *GetMatchSettings();
    match.players[0].characterId = pageCharacter_;
    match.difficulty = list.difficulties[r];
    match.players[1].characterId = list.owners[r];
    // The owner's deck must hold the challenged card alone, so whatever it held before is dropped.
    match.players[1].deck.clear();
    match.players[1].deck.push_back(static_cast<uint16_t>(list.cardIds[r]));
    SetupScenarioMatch();
    SetSceneRequest(kSceneLoading);
    SetSceneRequestMode(kModeChallenge);
}

void CMenuResult::Draw() {
    if (portraitTexture_ != 0)
        portrait_.Draw(-64.0f, 0.0f);
    ResultList* list = PageList();
    if (anchor_ != nullptr && list != nullptr) {
        const float x = anchor_->x + 64.0f;
        // The highlight is placed by its row within the window: with index 20 and top 8 it sits 12
        // rows, or 192 units, below the anchor.
        DrawMenuCursor(x, anchor_->y + 16.0f * static_cast<float>(entryCursor_.index - entryCursor_.top), 512.0f);
        for (int32_t i = 0; i < kVisibleRows; ++i)
            list->DrawItem(x, anchor_->y + 16.0f * static_cast<float>(i), entryCursor_.top + i);
    }
    design_.Draw();
    guide_.Draw();
}
