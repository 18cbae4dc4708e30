/*
 * Runs a chain of fights against a random ladder of opponents on top of the versus battle. Init
 * draws the ladder and writes the first opponent into player 2's match settings before the versus
 * Init gets them. When player 2 is defeated, the match-end state writes the next opponent into the
 * same settings and starts a loader job. The result state then waits for the win quote, the fade
 * and the loader before it swaps that fighter in. An empty opponentList at that point means the
 * last fight is over.
 */
#include "battle/battle_manager_arcade.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "battle/battle_front_end.h"
#include "battle/hud/info_manager_base.h"
#include "engine/util/random.h"
#include "fighter/character.h"
#include "fighter/character_factory.h"
#include "fighter/character_manager.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/music_front.h"
#include "game/save/default_deck.h"
#include "game/save/score_data.h"

namespace {

// The candidates of the first seven fights, and the pairs that close the ladder.
const std::vector<int32_t> kPoolWithSibling = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 15, 16, 17};
// Holds exactly kPoolDraws ids, so with this pool each fighter that has a class is drawn and
// chance decides just the order.
const std::vector<int32_t> kPoolWithoutSibling = {0, 1, 3, 4, 15, 16, 17};
// None of these ids is in either pool, so a closing opponent cannot have been met earlier in the
// run.
constexpr int32_t kFinalPairs[3][2] = {{18, 19}, {13, 14}, {8, 9}};
constexpr int32_t kPoolDraws = 7;
constexpr int32_t kMatchEndNotice = 17;
constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr int32_t kFadeFrames = 60;
constexpr int32_t kPreloadSlot = 2;
constexpr int32_t kMusicFadeMs = 1000;

}  // namespace

CBattleManagerArcade::~CBattleManagerArcade() = default;

void CBattleManagerArcade::SetOpponent(MatchSettings* settings, int32_t character) {
    MatchPlayer& opponent = settings->players[1];
    opponent.characterId = character;
    opponent.palette = character == settings->players[0].characterId ? 1 : 0;
    LoadDefaultDeck(opponent.deck, character);
    // The home stage has to be set before the next call, which keeps it if it satisfies character
    // 6's rule and overwrites it otherwise. The music stays the opponent's theme either way.
    settings->stageId = GetCharacterStage(character);
    ForceStageForCharacter6(settings);
    settings->musicId = GetCharacterBgm(character);
}

std::deque<int32_t> CBattleManagerArcade::DrawLadder(bool siblingMissing) {
    // 1. Only fighters this build has a class for: any other would end its match at once.
    std::vector<int32_t> pool;
    for (int32_t id : siblingMissing ? kPoolWithoutSibling : kPoolWithSibling)
        if (HasCharacterClass(id))
            pool.push_back(id);
    std::deque<int32_t> ladder;
    // 2.
    for (int32_t i = 0; i < kPoolDraws && !pool.empty(); ++i) {
        const size_t index = RandomInt(static_cast<uint32_t>(pool.size()));
        ladder.push_back(pool[index]);
        // Erasing the drawn id prevents repeats. A pool filtered down to five ids gives five
        // fights before the closing pair.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // 3.
    const int32_t* pair = siblingMissing ? kFinalPairs[0] : kFinalPairs[RandomInt(3)];
    for (int32_t k = 0; k < 2; ++k)
        if (HasCharacterClass(pair[k]))
            ladder.push_back(pair[k]);
    return ladder;
}

void CBattleManagerArcade::Init(MatchSettings* settings) {
    // 1. to 3.
    opponentList = DrawLadder(IsSiblingDataMissing() != 0);
    // 4. (with nobody to fight, player 2 stays as the select left it)
    if (!opponentList.empty()) {
        SetOpponent(settings, opponentList.front());
        opponentList.pop_front();
    }
    // 5.
    ladderPosition = 1;
    switchingOpponent = 0;
    arcadePoints = 0;
    GetScoreData()->ClearNewCards();
    CBattleManager::Init(settings);
}

void CBattleManagerArcade::CheckRoundEnd() {
    Character* const p1 = fighters[0];
    Character* const p2 = fighters[1];
    if (p1 == nullptr || p2 == nullptr)
        return;
    // A double knock-out always leads to a final round.
    if (p1->knockedOut != 0 && p2->knockedOut != 0) {
        // The wins are set, not raised: 0-0 becomes 1-1, and a double knock-out in a final round
        // returns to 1-1, so nobody reaches two wins by it and another final follows.
        p1->roundWins = 1;
        p2->roundWins = 1;
        roundCounter = 2;
        SetState(kBattleRoundEnd);
        return;
    }
    CBattleManager::CheckRoundEnd();
}

void CBattleManagerArcade::SetState(int32_t newState) {
    Character* const p1 = fighters[0];
    Character* const p2 = fighters[1];
    switch (newState) {
    case kBattleMatchEnd:
        // This case and kBattleFinished bypass the versus SetState, so they store the state
        // themselves.
        state = newState;
        if (CInfoManagerBaseInstance != nullptr)
            CInfoManagerBaseInstance->SpawnEffectAtCentre(kMatchEndNotice);
        if (p2 != nullptr && p2->defeated != 0) {
            GetScoreData()->AwardCharacterCard(p2->characterId);
            // A clean win counts double.
            arcadePoints += p2->roundWins != 0 ? 1 : 2;
            PrepareNextOpponent();
        } else if (p1 != nullptr) {
            GetScoreData()->AwardCharacterCard(p1->characterId);
        }
        break;
    case kBattleFinished: {
        state = newState;
        CScoreData* score = GetScoreData();
        if (p1 != nullptr)
            score->AwardUsedCards(p1->characterId, UsedCardsOf(*p1));
        // Each point pays one random card: two 2-0 wins and one 2-1 win make 2 + 2 + 1 = 5 cards.
        for (int32_t i = 0; i < arcadePoints; ++i)
            score->AwardRandomCard();
        battle_front_end::OpenEndMenu(this);
        break;
    }
    default:
        CBattleManager::SetState(newState);
        break;
    }
    stateFrame = 0;
}

void CBattleManagerArcade::PrepareNextOpponent() {
    if (opponentList.empty())
        return;
    MatchSettings* settings = GetMatchSettings();
    // Player 2's block must be complete before the loader job starts, because the job builds the
    // fighter from it. Taking the id off the list here would make UpdateResult see an empty list
    // before the last fight and end the run early.
    SetOpponent(settings, opponentList.front());
    // The id stays listed until the opponent is brought in.
    battle_front_end::StartLoaderJob(kJobPreloadOpponent);
}

int32_t CBattleManagerArcade::UpdateResult() {
    if (switchingOpponent != 0) {
        // 1.
        if (IsScreenFadingToColour() || battle_front_end::LoaderJob() != kJobIdle)
            return kBattleContinue;
        BringInNextOpponent();
        FadeScreenFromColour(kOpaqueBlack, kFadeFrames);
        switchingOpponent = 0;
    } else if (!StepWinQuote()) {
        // 2.
        Character* const p1 = fighters[0];
        // A lost fight ends the run even with opponents left; a won one ends it when the list is
        // empty.
        if (opponentList.empty() || (p1 != nullptr && p1->defeated != 0)) {
            SetState(kBattleFinished);
        } else {
            FadeOutBgm(kMusicFadeMs, 0);
            FadeScreenToColour(kOpaqueBlack, kFadeFrames);
            switchingOpponent = 1;
        }
    }
    // 3. Unlike the versus result, no push-apart: the fighters only play their result poses.
    UpdateFighters();
    PostUpdateFighters();
    UpdateViews();
    return kBattleContinue;
}

void CBattleManagerArcade::BringInNextOpponent() {
    const MatchSettings& settings = *GetMatchSettings();
    PrepareStageAndMusic(settings);
    if (CCharacterManagerInstance != nullptr) {
        // The beaten opponent goes to the deleter thread; the preloaded one takes its slot.
        CCharacterManagerInstance->Release(1);
        // Release has to come first: after a swap, slot 1 would hold the new opponent and that one
        // would be released.
        CCharacterManagerInstance->SwapSlots(1, kPreloadSlot);
    }
    roundCounter = 0;
    // Fetches the fighters from their slots again, which replaces the pointer to the released
    // opponent, and puts the state back to the intro.
    StartBattle();
    ++ladderPosition;
    if (!opponentList.empty())
        opponentList.pop_front();
}
