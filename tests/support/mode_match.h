#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/input_types.h"
#include "support/battle_harness.h"

namespace test_support {

// A match played the way the menus play it, through the game system: the title's BeginGameMode,
// the select screen's SetupMatchForMode, the loading scene's loader job 3, then the battle scene's
// ticks with each player's keys held on the keyboard (through the profiles' own key maps) until the
// end menu opens; the end menu's SaveMatchReplay; the battle scene's leaving (its menus closed,
// loader job 5). The replay is then loaded as the replay menu loads it and begun as the title
// begins it. The battle harness supplies the data set, the battle system and the state hash; one
// exists for the whole run, as one program runs many matches.
struct ModeMatchSetup {
    int32_t mode;                // versus computer, versus players or story
    int32_t characterIds[2];     // the fighters chosen on the select screen (a story: player 1's only)
    uint8_t stage;               // the stage the select screen settled on (not in a story)
    uint32_t masherSeeds[2];     // each keyboard player's mashing (player 2's only in versus players)
    uint32_t maxTicks = 30000;
    // Ticks after which the player pauses and leaves saving the replay, as the pause menu does;
    // 0: the match is played to its end menu, which saves it.
    uint32_t pauseAfterTicks = 0;
    // Keys player 1 holds all through the match besides the mashing (a button held down from the
    // end of the match before, through the menus, into this one).
    InputWord heldThroughout = 0;
};

// The state hash after every tick of the battle scene, and the battle frame the tick ended on.
struct TickStates {
    std::vector<uint64_t> hashes;
    std::vector<uint32_t> frames;
};

struct LiveMatch : TickStates {
    std::string replayPath;        // the saved replay, in the save folder; empty when none was saved
    bool reachedEndMenu = false;
    bool saved = false;
};

// Waits until the loader thread has finished its job.
void WaitForLoader();
// Every key of the keyboard up; a player's word held on the keyboard under the player's key map.
void ReleaseAllKeys();
void HoldKeys(const InputConfig& keys, InputWord word);

// The game system ready for matches: one keyboard, default profiles, the difficulty set.
void PrepareGameSystem(int32_t difficulty);
LiveMatch PlayLiveMatch(BattleHarness& harness, const ModeMatchSetup& setup);
// The replay played from the file until the battle leaves (at most maxTicks ticks); empty when the
// file does not load. A story's playback runs its scenes through at once, several battle frames in
// one tick: its ticks end on some of the live run's frames.
TickStates PlayBackReplay(BattleHarness& harness, const std::string& path, size_t maxTicks);
// A practice match in which the practice menu set a weather, left after some ticks: what a player
// may have done before the match that is recorded.
void PlayPracticeWithWeather(int32_t weather, uint32_t ticks);

}  // namespace test_support
