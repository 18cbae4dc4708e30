#include "battle/state_digest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "engine/util/random.h"
#include "game/match_settings.h"

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The log names each match, then holds one digest a second of battle frames and one line where the
// match ends; a match and its replay compare line by line, so every draw of the generator shows in
// the digest.
TEST(StateDigest, TheLogHoldsTheMatchAndADigestEverySecondOfBattleFrames) {
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / ("state_digest_" + std::to_string(::getpid()) + ".log");
    std::filesystem::remove(file);
    ASSERT_TRUE(state_digest::OpenLog(file.string()));
    MatchSettings match;
    match.randomSeed = 0x1234ABCD;
    match.stageId = 11;
    state_digest::NoteMatchStart(match);
    SeedRandom(match.randomSeed);
    const uint32_t savedFrame = BattleStateInstance.frameCount;
    // The match ends in frame 75 and stays ended.
    for (uint32_t frame : {59u, 60u, 61u, 75u, 76u, 119u, 120u}) {
        BattleStateInstance.frameCount = frame;
        state_digest::NoteFrameEnd(frame < 75 ? kBattleFight : kBattleMatchEnd);
    }
    const uint64_t before = state_digest::Digest();
    RandomU32();
    EXPECT_NE(state_digest::Digest(), before) << "a draw of the generator changes the digest";
    state_digest::CloseLog();
    BattleStateInstance.frameCount = 180;
    state_digest::NoteFrameEnd(kBattleResult);
    BattleStateInstance.frameCount = savedFrame;

    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 6u) << "the match line, the fight's first frame, frame 60, the end at 75 (its state and "
                                   "its digest), frame 120, nothing once closed";
    EXPECT_NE(lines[0].find("match mode"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("seed 1234abcd"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "state fight frame 59");
    EXPECT_EQ(lines[2].rfind("frame 60 ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "state match-end frame 75");
    EXPECT_EQ(lines[4].rfind("end frame 75 ", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5].rfind("frame 120 ", 0), 0u) << lines[5];
    std::filesystem::remove(file);
}

// Each state a battle enters is noted once, in the first frame that ends in it, and a new match
// notes its first state again however the last one ended: a script waits on these lines for the
// fight to be called, where a screenshot could fall before or long after.
TEST(StateDigest, TheLogNotesTheFirstFrameOfEachBattleState) {
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / ("state_digest_states_" + std::to_string(::getpid()) + ".log");
    std::filesystem::remove(file);
    ASSERT_TRUE(state_digest::OpenLog(file.string()));
    const uint32_t savedFrame = BattleStateInstance.frameCount;
    MatchSettings match;
    const struct {
        uint32_t frame;
        int32_t state;
    } frames[] = {{1, kBattleIntro}, {2, kBattleIntro}, {3, kBattleRoundCall}, {4, kBattleRoundCall},
                  {5, kBattleFight}, {6, kBattleIntermission}, {7, kBattleIntermission}, {8, kBattleFight}};
    for (int run = 0; run < 2; ++run) {
        state_digest::NoteMatchStart(match);
        for (const auto& [frame, state] : frames) {
            BattleStateInstance.frameCount = frame;
            state_digest::NoteFrameEnd(state);
        }
    }
    state_digest::CloseLog();
    BattleStateInstance.frameCount = savedFrame;

    std::vector<std::string> states;
    for (const std::string& line : Lines(file))
        if (line.rfind("state ", 0) == 0)
            states.push_back(line);
    const std::vector<std::string> once = {"state intro frame 1", "state round-call frame 3", "state fight frame 5",
                                           "state intermission frame 6", "state fight frame 8"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(states, twice);
    std::filesystem::remove(file);
}

}  // namespace
