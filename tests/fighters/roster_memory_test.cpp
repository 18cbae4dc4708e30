// A match leaves nothing behind.
//
// Ten computer matches of registered pairs, both sides holding their default decks and every
// fourth frame drawn on the recording backend, are played twice in a row with the battle system
// kept from one match to the next, as the game keeps it: the battle manager and HUD made anew for
// each match, the fighters, the stage and the scenario unloaded after it. The game's heap after the
// second pass must hold no more than after the first, give or take kSlack: a texture, pattern,
// effect, sound or cache kept per match grows it by more than that over ten matches, and the first
// pass has already made whatever is made once.
//
// Matches of pairings never played before, played through the scenes a player goes through, keep
// the heap where the first match left it: what such a match makes and keeps (a cache that grows
// with the fighters, the stages or the texts seen) would not show in the same ten matches played
// again.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/battle_system.h"
#include "battle/stage/background_manager.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "engine/sound/bgm_manager.h"
#include "fighter/character_manager.h"
#include "frontend/scenes/battle_scene.h"
#include "frontend/scenes/loading_scene.h"
#include "frontend/scenes/select.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/system_lifecycle.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/match_settings.h"
#include "game/save/default_deck.h"
#include "game/save/profile.h"
#include "game/system_input.h"
#include "platform/os/memory.h"
#include "support/battle_harness.h"
#include "support/mode_match.h"
#include "support/recorded_frame.h"
#include "support/recorded_match.h"
#include "support/roster.h"
#include "support/scoped_save_folder.h"

namespace {

constexpr size_t kMatches = 10;
constexpr uint32_t kMaxTicks = 30000;
constexpr uint32_t kDrawEvery = 4;
constexpr int32_t kDifficulty = 3;
constexpr uint8_t kStages = 6;
// Allocations that move with the order of frees (the allocator's own bookkeeping) stay well below
// this; one fighter's textures alone are several times more.
constexpr size_t kSlack = 256 * 1024;

size_t HeapInUse() { return platform::HeapBytesInUse(); }

// Waits until the character and background managers have deleted what a match released.
void WaitForTheDeleters() {
    while ((CCharacterManagerInstance != nullptr && CCharacterManagerInstance->IsBusy()) ||
           (CBackgroundManagerInstance != nullptr && CBackgroundManagerInstance->IsBusy()))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
    WaitForTheDeleters();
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

namespace {

using test_support::HoldKeys;
using test_support::ReleaseAllKeys;
using test_support::WaitForLoader;

// What the heap may hold after a later match beyond what it held after the first: the device's
// frame buffers grow to the busiest frame drawn so far (some 400 KB), and some hundred kilobytes
// of a pairing's pictures may still be on their way out; one fighter's pictures, patterns or
// sounds kept would be megabytes.
constexpr size_t kLaterMatchBound = 1536 * 1024;
// A match of 1P mashing against the computer ends far sooner: a safety net.
constexpr uint32_t kFightFrames = 30000;
// A safety net for the waits on a scene: far more frames than any takes.
constexpr int kFrameCap = 20000;

// One frame of the program with the scene current: the game system's input and menus, the
// scene's update, then its picture with the menus over it handed to the device (the recording
// backend lets go of the last frame's textures once it has the next).
SceneId RunFrame(IScene& scene) {
    UpdateGameSystem();
    const SceneId next = scene.Update();
    CTextureManagerInstance.ForgetBindings();
    if (scene.Draw() && DrawSystemOverlay()) {
        CRendererInstance.SetFramePending(true);
        while (!CRendererInstance.Present())
            std::this_thread::yield();
    }
    return next;
}

// The picture after a match (the title's, here an empty frame): the battle's last frame, which
// holds its textures, is replaced.
void PresentAnEmptyFrame() {
    while (!CRendererInstance.BeginScene())
        std::this_thread::yield();
    CRendererInstance.Clear();
    CRendererInstance.EndScene();
    CRendererInstance.SetFramePending(true);
    while (!CRendererInstance.Present())
        std::this_thread::yield();
}

// Versus the computer from the title to the title again: the mode begun as the title begins it,
// the select screen with both fighters and the stage chosen by decide (their cursors start on
// the pairing), the loading screen until the loader is done, the fight with 1P's keys mashed
// through its result to the end menu (the winner's quote and the result's pictures shown), and
// the battle scene left as the end menu's Title leaves it (loader job 5 unloads the match).
// True when the match reached its end menu.
bool PlayVersusMatch(const Pairing& pairing, uint8_t stage, uint32_t seed) {
    WaitForLoader();
    BeginGameMode(kModeVersusComputer, kReplayRecording);
    MatchSettings& match = *GetMatchSettings();
    match.players[0].characterId = pairing.left;
    match.players[1].characterId = pairing.right;
    match.stageRandom = 0;
    match.stageId = stage;
    {
        auto select = std::make_unique<CSelect>();
        SelectListSource source;
        source.networkSession = true;
        source.fighterBuilt = IsFighterClassBuilt;
        select->lists = BuildSelectLists(source);
        select->OnEnter(kSceneTitle);
        const InputConfig& keys = GetPlayerProfile(0)->keyboardConfig;
        SceneId next = kSceneSelect;
        for (int frame = 0; frame < kFrameCap && next == kSceneSelect; ++frame) {
            ReleaseAllKeys();
            if (frame % 2 == 0)
                HoldKeys(keys, input_bits::Button(1));
            next = RunFrame(*select);
        }
        ReleaseAllKeys();
        EXPECT_EQ(next, kSceneLoading) << "the select screen did not lead to the match";
        select->OnLeave(next);
    }
    {
        CLoading loading;
        loading.OnEnter(kSceneSelect);
        for (int frame = 0; frame < kFrameCap && RunFrame(loading) == kSceneLoading; ++frame)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        loading.OnLeave(kSceneBattle);
    }
    bool ended = false;
    {
        CBattle battle;
        battle.OnEnter(kSceneLoading);
        const std::vector<InputWord> words = test_support::MasherWords(seed, kFightFrames);
        const InputConfig& keys = GetPlayerProfile(0)->keyboardConfig;
        SceneId next = kSceneBattle;
        for (uint32_t frame = 0; frame < kFightFrames && next == kSceneBattle && !ended; ++frame) {
            ReleaseAllKeys();
            HoldKeys(keys, words[frame]);
            next = RunFrame(battle);
            ended = CBattleManagerBaseInstance->state == kBattleFinished;
        }
        ReleaseAllKeys();
        battle.OnLeave(kSceneTitle);
    }
    WaitForLoader();
    WaitForTheDeleters();
    PresentAnEmptyFrame();
    // The harness runs the music service without its threads, which would free the tracks.
    CBgmManagerInstance.Stop();
    return ended;
}

}  // namespace

TEST(RosterMemory, AfterTheFirstMatchTenMatchesOfOtherPairingsThroughTheScenesLeaveTheHeapFlat) {
    SKYVAULT_REQUIRE_DATA_SET();
    test_support::ScopedSaveFolder folder{"skyvault_roster_memory"};
    const std::vector<int32_t> ids = test_support::SelectableFighterIds();
    ASSERT_GE(ids.size(), 2u);
    BattleHarness harness;
    harness.StartBattleSystem();
    test_support::PrepareGameSystem(kDifficulty);
    GetMenuLayer().Init(GetInputCluster());
    SelectListSource source;
    source.networkSession = true;
    source.fighterBuilt = IsFighterClassBuilt;
    const std::vector<int32_t> stages = BuildSelectLists(source).stageIds;
    size_t afterFirst = 0;
    const size_t beforeFirst = HeapInUse();
    for (size_t i = 0; i < kMatches; ++i) {
        // Every match a pairing and a stage not seen before, 1P and 2P each on a fighter of its own.
        const Pairing pairing{ids[(2 * i) % ids.size()], ids[(2 * i + 1) % ids.size()]};
        const auto stage = static_cast<uint8_t>(stages[(i + 1) % stages.size()]);
        const bool ended = PlayVersusMatch(pairing, stage, static_cast<uint32_t>(11 + i));
        const size_t held = HeapInUse();
        const std::string name = test_support::FighterName(pairing.left) + " against " +
                                 test_support::FighterName(pairing.right) + " on stage " + std::to_string(stage);
        EXPECT_TRUE(ended) << name << " did not reach its end menu in " << kFightFrames << " frames";
        if (i == 0) {
            afterFirst = held;
            std::printf("the first match (%s) keeps %+lld bytes\n", name.c_str(),
                        static_cast<long long>(held) - static_cast<long long>(beforeFirst));
            continue;
        }
        EXPECT_LE(held, afterFirst + kLaterMatchBound)
            << "match " << i + 1 << " (" << name << ") left " << (held - afterFirst)
            << " bytes more on the heap than the first match";
        std::printf("match %zu (%s): heap %zu, %+lld bytes from the first match\n", i + 1, name.c_str(), held,
                    static_cast<long long>(held) - static_cast<long long>(afterFirst));
    }
    GetMenuLayer().Release();
}
