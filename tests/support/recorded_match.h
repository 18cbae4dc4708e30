#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/save/replay_store.h"
#include "support/battle_harness.h"

namespace test_support {

// Who plays a side of a match between test fighters.
enum class MatchPlayerKind : uint8_t {
    kMasher,     // a bound player pressing pseudo-random input; its words go into the replay
    kComputerA,  // the shared computer player A
    kComputerB,  // the shared computer player B
};

struct MatchSetup {
    int32_t mode;  // a versus GameModeId
    uint32_t seed;
    int32_t difficulty;
    MatchPlayerKind players[2];
};

// A whole match between test fighters as the game runs it (the battle system, the manager of the
// mode, the fighters built by the character manager), either recorded into a replay store from a
// set-up or played back from a replay's bytes alone. The fighter of each kind has a character id
// of its own, so a replay names which computer player ran each side. One run exists at a time.
class MatchRun {
public:
    // Begins the match; a masher's input is scripted for maxTicks ticks.
    MatchRun(const MatchSetup& setup, uint32_t maxTicks);
    // Begins the first match of the replay; false from Valid() when the bytes are refused.
    explicit MatchRun(const std::vector<uint8_t>& replay);
    ~MatchRun();
    MatchRun(const MatchRun&) = delete;
    MatchRun& operator=(const MatchRun&) = delete;

    bool Valid() const { return valid_; }
    const std::string& LoadError() const { return store_.LastError(); }
    // One tick of the battle scene with this tick's input recorded, or played back; its result.
    int32_t Tick();
    uint64_t StateHash() const { return harness_.StateHash(); }
    // The replay file's bytes of what was recorded so far.
    std::vector<uint8_t> Replay() { return store_.Serialise(1, 1); }
    BattleHarness& Harness() { return harness_; }

private:
    struct ClassOverrides {
        ClassOverrides();
        ~ClassOverrides();
    };

    ClassOverrides classes_;  // outlives the fighters of the match
    CReplayStore store_;      // its playback inputs outlive the fighters bound to them
    BattleHarness harness_;
    bool playback_ = false;
    bool valid_ = true;
};

struct RecordedMatch {
    std::vector<uint8_t> replay;
    std::vector<uint64_t> hashes;  // the state hash after every tick
    int32_t result = 0;            // what ended it; kBattleContinue when maxTicks stopped it
};

// Records the match until it ends, or for maxTicks ticks.
RecordedMatch RecordMatch(const MatchSetup& setup, uint32_t maxTicks);
// Plays the replay's match back for `ticks` ticks: the state hash after each; empty when the
// replay is refused.
std::vector<uint64_t> PlayBackMatch(const std::vector<uint8_t>& replay, size_t ticks);

}  // namespace test_support
