// A saved replay plays back the match that was played: matches recorded through the menus' own
// path (the game system's set-up, the loader jobs, the battle scene's ticks, the end menu's save)
// and played from the saved file as the replay menu and the title play it, compared tick by tick
// by the state hash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_types.h"
#include "engine/util/random.h"
#include "game/match_settings.h"
#include "support/battle_harness.h"
#include "support/mode_match.h"
#include "support/scoped_save_folder.h"

namespace {

using test_support::LiveMatch;
using test_support::ModeMatchSetup;
using test_support::TickStates;

constexpr int32_t kMorwick = 14;
constexpr int32_t kJossary = 17;
constexpr int32_t kVantor = 0;
constexpr int32_t kHollen = 15;
constexpr int32_t kTundrel = 9;
// Weather 11 redraws a fighter's hand when it takes effect, shuffling the deck.
constexpr int32_t kHandRedrawWeather = 11;
// A whole match of mashing against a computer player is fought for far longer than this.
constexpr size_t kShortestMatch = 2000;

// Plays the recorded match back and compares it with the live one: every tick the playback ran
// (it leaves at the end of the match end, before the live match's result) has the live hash.
void ExpectPlaybackOfLiveMatch(BattleHarness& harness, const LiveMatch& live) {
    ASSERT_TRUE(live.saved) << "the match was not saved (its end menu not reached)";
    ASSERT_FALSE(live.replayPath.empty()) << "the save wrote no replay";
    const TickStates played = test_support::PlayBackReplay(harness, live.replayPath, live.hashes.size());
    ASSERT_GT(played.hashes.size(), kShortestMatch) << "the playback stopped early";
    ASSERT_LE(played.hashes.size(), live.hashes.size());
    for (size_t tick = 0; tick < played.hashes.size(); ++tick)
        ASSERT_EQ(played.hashes[tick], live.hashes[tick]) << "the playback parts from the match at tick " << tick;
}

// A story's playback runs its scenes through faster than they were read: each of its ticks ends on
// a battle frame of the live run, whose state it must have; and it plays the run as far as it went.
void ExpectPlaybackOfLiveRunByFrame(BattleHarness& harness, const LiveMatch& live) {
    ASSERT_TRUE(live.saved);
    ASSERT_FALSE(live.replayPath.empty()) << "the save wrote no replay";
    const TickStates played = test_support::PlayBackReplay(harness, live.replayPath, live.hashes.size());
    ASSERT_GT(played.hashes.size(), kShortestMatch) << "the playback stopped early";
    size_t at = 0;
    for (size_t tick = 0; tick < played.hashes.size(); ++tick) {
        while (at < live.frames.size() && live.frames[at] != played.frames[tick])
            ++at;
        ASSERT_LT(at, live.frames.size()) << "the playback's frame " << played.frames[tick] << " (tick " << tick
                                          << ") never came in the live run";
        ASSERT_EQ(played.hashes[tick], live.hashes[at])
            << "the playback parts from the run at battle frame " << played.frames[tick] << " (tick " << tick << ")";
    }
    EXPECT_EQ(played.frames.back(), live.frames.back()) << "the playback ends where the run was left";
}

class RecordedMatchPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        SKYVAULT_REQUIRE_DATA_SET();
        harness.StartBattleSystem();
        test_support::PrepareGameSystem(1);
        // The match seeds come from the shared generator: seeded here, the matches are the same
        // whatever other tests of the program drew before (two mashers must finish in time).
        SeedRandom(20261215u);
    }

    test_support::ScopedSaveFolder folder{"skyvault_recorded_playback"};
    BattleHarness harness;
};

// What a battle leaves behind must not reach the next one: a practice match left under weather 11
// once made the next match's fighters start under it, so the live match redrew both hands in its
// first frame and its replay, begun after another battle, did not.
TEST_F(RecordedMatchPlayback, AMatchBegunAfterAnotherBattlePlaysBackAsItWasPlayed) {
    test_support::PlayPracticeWithWeather(kHandRedrawWeather, 120);
    const ModeMatchSetup setup{kModeVersusComputer, {kMorwick, kJossary}, 11, {7, 8}};
    ExpectPlaybackOfLiveMatch(harness, test_support::PlayLiveMatch(harness, setup));
}

// A button held from the match before into this one: the live player's key counts on from the
// earlier match, the replay's reader from its own last playback, so they read the first frames'
// presses and holds alike only when each match starts both counting afresh.
TEST_F(RecordedMatchPlayback, AButtonHeldFromTheMatchBeforePlaysBackAsItWasPlayed) {
    ModeMatchSetup setup{kModeVersusComputer, {kJossary, kMorwick}, 4, {41, 42}};
    setup.heldThroughout = input_bits::Button(4);
    test_support::PlayLiveMatch(harness, setup);
    setup.masherSeeds[0] = 43;
    ExpectPlaybackOfLiveMatch(harness, test_support::PlayLiveMatch(harness, setup));
}

// Every offline mode that saves a replay, one match after another in one run as a player plays
// them: against the computer and between two players sharing the keyboard, several fighters, the
// stage the select screen drew, and the weather the battle draws.
TEST_F(RecordedMatchPlayback, EveryRecordedOfflineMatchPlaysBackAsItWasPlayed) {
    const ModeMatchSetup setups[] = {
        {kModeVersusComputer, {kMorwick, kJossary}, 11, {21, 22}},
        {kModeVersusPlayers, {kJossary, kMorwick}, 6, {23, 24}},
        {kModeVersusComputer, {kVantor, kMorwick}, 29, {25, 26}},
        {kModeVersusPlayers, {kHollen, kTundrel}, 18, {27, 28}},
    };
    for (ModeMatchSetup setup : setups) {
        SCOPED_TRACE(testing::Message() << "mode " << setup.mode << ", fighters " << setup.characterIds[0] << " and "
                                        << setup.characterIds[1] << ", stage " << int{setup.stage});
        // Two mashing players can trade blows for a long while: the match is played to its end.
        setup.maxTicks = 90000;
        ExpectPlaybackOfLiveMatch(harness, test_support::PlayLiveMatch(harness, setup));
    }
}

// A story run is recorded from its first scene; left from the pause menu with its replay saved, it
// plays back, dialogue and fight, as far as it was played.
TEST_F(RecordedMatchPlayback, AStoryRunLeftFromThePauseMenuPlaysBackAsItWasPlayed) {
    ModeMatchSetup setup{kModeStory, {kVantor, 0}, 0, {31, 0}};
    setup.pauseAfterTicks = 4000;
    ExpectPlaybackOfLiveRunByFrame(harness, test_support::PlayLiveMatch(harness, setup));
}

}  // namespace
