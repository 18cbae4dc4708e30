#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "support/battle_harness.h"

namespace test_support {

// A masher's words for `ticks` ticks: a stick position held for a few frames at a time and
// single-frame presses of buttons 1 to 4, now and then the card button (never pause).
std::vector<InputWord> MasherWords(uint32_t seed, uint32_t ticks);

// Who plays a side of a match between test fighters.
enum class MatchPlayerKind : uint8_t {
    kMasher,       // a bound player pressing pseudo-random input; its words go into the replay
    kComputerA,    // the shared computer player A
    kComputerB,    // the shared computer player B
    kOwnComputer,  // the computer player of MatchSetup::fighter's class
};

struct MatchSetup {
    int32_t mode;  // a versus GameModeId
    uint32_t seed;
    int32_t difficulty;
    MatchPlayerKind players[2];
    // The class both sides play (under the harness's class id): a masher side is bound, any other
    // side runs the class's own computer player. Null: the test fighters of the kinds.
    CharacterMaker fighter = nullptr;
    // Sides that play a registered fighter class instead (its character id), built by the character
    // factory as for a match chosen on the select screen; -1: as above.
    int32_t characterIds[2] = {-1, -1};
    // The stage fought on.
    uint8_t stage = 0;
    // Each side's deck (card ids, 20 for a valid deck); empty: no cards in hand.
    std::deque<uint16_t> decks[2] = {};
};

// A whole match between test fighters as the game runs it (the battle system, the manager of the
// mode, the fighters built by the character manager), recorded by the manager into the game's
// replay store, or played back from a replay's bytes alone. The fighter of each kind has a
// character id of its own, so a replay names which computer player ran each side. One run exists
// at a time.
class MatchRun {
public:
    // Begins the match with replay recording on; a masher's input is scripted for maxTicks ticks.
    MatchRun(const MatchSetup& setup, uint32_t maxTicks);
    // Loads the replay through the store's file loader and begins its first match, played back as
    // the game plays it. Valid() is false when the replay is refused. A replay of a match of one
    // fighter class needs that class's maker.
    explicit MatchRun(const std::vector<uint8_t>& replay, CharacterMaker fighter = nullptr);
    ~MatchRun();
    MatchRun(const MatchRun&) = delete;
    MatchRun& operator=(const MatchRun&) = delete;

    bool Valid() const { return valid_; }
    const std::string& LoadError() const { return loadError_; }
    // One tick of the battle scene; its result.
    int32_t Tick();
    // The match has reached its end menu (the players' choice there is not part of the match), or
    // the battle was left.
    bool Ended() const { return ended_; }
    uint64_t StateHash() const { return harness_.StateHash(); }
    // The replay file's bytes of what was recorded so far.
    std::vector<uint8_t> Replay();
    BattleHarness& Harness() { return harness_; }

private:
    // The test fighters of the computer kinds under character ids of their own; left out when
    // every side plays a registered class, whose ids they would hide.
    struct ClassOverrides {
        explicit ClassOverrides(bool install);
        ~ClassOverrides();
        bool installed;
    };

    ClassOverrides classes_;  // outlives the fighters of the match
    BattleHarness harness_;
    bool valid_ = true;
    bool ended_ = false;
    std::string loadError_;
};

struct RecordedMatch {
    std::vector<uint8_t> replay;
    std::vector<uint64_t> hashes;  // the state hash after every tick
    bool ended = false;            // as MatchRun::Ended
    size_t fightOverAt = 0;        // the first tick after which the match end was under way
    size_t matchEndOverAt = 0;     // the tick that left the match end, where a playback leaves too
};

// Records the match until it has ended, or for maxTicks ticks.
RecordedMatch RecordMatch(const MatchSetup& setup, uint32_t maxTicks);
// Plays the replay's match back for at most `ticks` ticks: the state hash after each tick, up to
// the tick in which the playback ends; empty when the replay is refused.
std::vector<uint64_t> PlayBackMatch(const std::vector<uint8_t>& replay, size_t ticks, CharacterMaker fighter = nullptr);

}  // namespace test_support
