// A match leaves nothing behind. Ten computer matches of registered pairs, both sides holding their
// default decks and every fourth frame drawn on the recording backend, are played twice in a row
// with the battle system kept from one match to the next, as the game keeps it: the battle manager
// and HUD made anew for each match, the fighters, the stage and the scenario unloaded after it. The
// game's heap after the second pass must hold no more than after the first, give or take kSlack: a
// texture, pattern, effect, sound or cache kept per match grows it by more than that over ten
// matches, and the first pass has already made whatever is made once.

#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/battle_system.h"
#include "battle/stage/background_manager.h"
#include "engine/sound/bgm_manager.h"
#include "fighter/character_manager.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/match_settings.h"
#include "game/save/default_deck.h"
#include "support/battle_harness.h"
#include "support/recorded_frame.h"
#include "support/roster.h"

namespace {

constexpr size_t kMatches = 10;
constexpr uint32_t kMaxTicks = 30000;
constexpr uint32_t kDrawEvery = 4;
constexpr int32_t kDifficulty = 3;
constexpr uint8_t kStages = 6;
// Allocations that move with the order of frees (the allocator's own bookkeeping) stay well below
// this; one fighter's textures alone are several times more.
constexpr size_t kSlack = 256 * 1024;

// Bytes the program's heap holds in live blocks, mapped ones included.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct Pairing {
    int32_t left;
    int32_t right;
};

std::vector<Pairing> TenPairings() {
    const std::vector<int32_t> ids = test_support::SelectableFighterIds();
    std::vector<Pairing> pairings;
    for (size_t i = 0; i < kMatches; ++i)
        pairings.push_back({ids[i % ids.size()], ids[(i * 7 + 3) % ids.size()]});
    return pairings;
}

// One match as the game runs it from the loading scene to the unload job: the loader jobs 2 and 3,
// the battle scene's ticks and drawing until the match is over, the end menu closed with the scene,
// and loader job 5. Then the deletions on the character and background managers' threads are
// waited for, and the music the match left (the game's music threads free it) is freed.
bool PlayMatch(BattleHarness& harness, const Pairing& pairing, uint32_t seed) {
    harness.PrepareMatch(kModeVersusComputer, seed, nullptr);
    MatchSettings& match = *GetMatchSettings();
    match.stageId = static_cast<uint8_t>(seed % kStages);
    const int32_t ids[2] = {pairing.left, pairing.right};
    for (int side = 0; side < 2; ++side) {
        MatchPlayer& player = match.players[side];
        player.characterId = ids[side];
        LoadDefaultDeck(player.deck, ids[side]);
        player.control = kControlComputer;
        player.inputBinding = nullptr;
    }
    harness.LoadMatch();
    bool ended = false;
    for (uint32_t tick = 0; tick < kMaxTicks && !ended; ++tick) {
        ended = harness.Tick() != kBattleContinue || harness.Manager()->state == kBattleFinished;
        if (tick % kDrawEvery == 0) {
            test_support::DrawBattleFrame(harness);
            harness.Graphics().Forget();
        }
    }
    PopMenusToMark();
    UnloadBattle();
    while ((CCharacterManagerInstance != nullptr && CCharacterManagerInstance->IsBusy()) ||
           (CBackgroundManagerInstance != nullptr && CBackgroundManagerInstance->IsBusy()))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    CBgmManagerInstance.Stop();
    return ended;
}

}  // namespace

TEST(RosterMemory, TheSameTenMatchesAgainLeaveTheHeapAsTheFirstTenDid) {
    SKYVAULT_REQUIRE_DATA_SET();
    const std::vector<Pairing> pairings = TenPairings();
    BattleHarness harness;
    harness.StartBattleSystem();
    size_t afterPass[2] = {};
    for (size_t& held : afterPass) {
        for (size_t i = 0; i < pairings.size(); ++i)
            EXPECT_TRUE(PlayMatch(harness, pairings[i], static_cast<uint32_t>(5 + i)))
                << test_support::FighterName(pairings[i].left) << " against "
                << test_support::FighterName(pairings[i].right) << " had no result in " << kMaxTicks << " ticks";
        held = HeapInUse();
    }
    EXPECT_LE(afterPass[1], afterPass[0] + kSlack)
        << "the second ten matches left " << afterPass[1] - afterPass[0] << " bytes more on the heap than the first";
}
