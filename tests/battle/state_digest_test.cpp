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
    ASSERT_EQ(lines.size(), 4u) << "the match line, frame 60, the end at 75, frame 120, nothing once closed";
    EXPECT_NE(lines[0].find("match mode"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("seed 1234abcd"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("frame 60 ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("end frame 75 ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("frame 120 ", 0), 0u) << lines[3];
    std::filesystem::remove(file);
}

}  // namespace
