// Per-fighter goldens: every registered fighter plays one whole computer-against-computer match,
// both sides with a deck of spell cards in hand, at a stage, difficulty and seed under which it
// uses its skills and its spell cards; the state hash after every tick is digested and compared with the
// digest committed in tests/fighters/goldens/<fighter>.golden. The release build (clang -O2), a gcc
// -O2 build of this program (FighterGolden.WithGcc.<fighter>, built beside the release build) and
// the sanitizer build (clang -O1) all run them: game logic that computes other bits under another
// compiler or optimisation (an argument order, a folded constant, a contracted multiply) fails
// here, for a real fighter, even when each build agrees with itself.
//
// A NEW FIGHTER adds its golden in two steps:
//   1. one line in kGoldenMatches below: the fighter, an opponent, a stage, a difficulty, a seed and
//      five spell cards its computer player spends (the test is reported skipped when the fighter
//      used no skill or no spell card in the match: then try other cards or another seed);
//   2. SKYVAULT_WRITE_GOLDENS=1 build/tests/tests_fighters --gtest_filter='Golden/*/<fighter>'
//      writes tests/fighters/goldens/<fighter>.golden; commit it with the line. Then build again
//      (the new file adds its gcc test) and run ctest -R Golden, so that the gcc build checks it.
// A registered fighter without its line or its file fails and says so.
//
// A golden changes, legitimately, with a deliberate change to what the match runs through (the
// fighter, its opponent, the framework, the computer players, the battle) or to the state the hash
// covers (tests/support/state_hash.cpp). Regenerate the goldens it moves with the same command
// (--gtest_filter='Golden/*' for all) and say why in the commit. A change that should move no
// behaviour must leave them alone.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "game/game_mode.h"
#include "support/battle_harness.h"
#include "support/build_paths.h"
#include "support/recorded_match.h"
#include "support/roster.h"
#include "battle/state_hash.h"

namespace {

struct GoldenMatch {
    const char* fighter;   // its folder name, as GetCharacterName gives it
    const char* opponent;  // on the right
    uint8_t stage;
    int32_t difficulty;
    uint32_t seed;
    // Both sides' decks: four copies of each. The computer players spend only the spell cards
    // their rules name, and only the card in front of the hand, so a card they never spend blocks
    // the hand for the rest of the match: these are cards the fighter's computer player spends.
    uint16_t cards[5];
    // False for a fighter whose computer player spends no card outside a story's control: its golden
    // checks no skill or spell card by design, and is not reported as skipped for it.
    bool spendsCards = true;
};

// One line per registered fighter. The shared computer players spend 200, 201, 202, 205, 211 and
// 212 (A) and 200, 201, 205, 206, 207, 208 and 211 (B).
constexpr GoldenMatch kGoldenMatches[] = {
    {"vantor", "gessamy", 0, 3, 1, {200, 201, 205, 206, 210}},
    {"quessa", "vantor", 1, 3, 2, {200, 201, 205, 207, 208}},
    {"lirrow", "quessa", 2, 3, 4, {200, 201, 202, 205, 211}},
    {"nimbel", "lirrow", 3, 3, 3, {201, 202, 204, 205, 206}},
    {"dorrick", "nimbel", 4, 3, 7, {200, 201, 202, 205, 211}},
    {"hestra", "dorrick", 5, 3, 1, {200, 201, 202, 205, 211}},
    {"zaphine", "hestra", 6, 3, 1, {200, 201, 202, 205, 211}},
    {"ombrel", "zaphine", 12, 3, 3, {200, 201, 202, 205, 211}},
    {"gessamy", "ombrel", 16, 3, 2, {200, 201, 202, 205, 211}},
    {"tundrel", "bellweth", 14, 3, 1, {200, 202, 206, 207, 212}},
    {"ferrow", "gessamy", 10, 3, 5, {200, 201, 202, 205, 211}},
    {"pirrel", "ferrow", 11, 3, 3, {200, 201, 202, 205, 211}},
    {"bellweth", "pirrel", 13, 3, 1, {200, 201, 202, 205, 211}},
    {"clovan", "tundrel", 15, 3, 1, {201, 200, 202, 211, 206}},
    {"morwick", "clovan", 5, 3, 1, {200, 201, 205, 206, 207}},
    {"jossary", "vantor", 17, 3, 3, {200, 201, 205, 206, 207}},
    {"drummel", "clovan", 9, 3, 1, {200, 201, 205, 206, 211}},
    {"kitterby", "clovan", 16, 3, 2, {200, 201, 205, 206, 208}},
    {"hollen", "clovan", 7, 3, 1, {205, 206, 207, 200, 201}},
    {"elbrin", "clovan", 7, 3, 2, {200, 201, 205, 206, 207}},
    // Gorbul's computer player spends no card outside story control: the golden checks his frame,
    // his movement, his hurt actions and his computer player's draws.
    {"gorbul", "clovan", 5, 3, 1, {200, 201, 205, 206, 207}, false},
};

// Far beyond a whole match between computer players.
constexpr uint32_t kMaxTicks = 60000;
// The golden file also holds the digest of the ticks up to every multiple of this, so that a
// difference is placed within a span of ticks.
constexpr size_t kCheckpointTicks = 500;

int32_t ClassId(const std::string& name) {
    for (int32_t id : test_support::RegisteredFighterIds())
        if (test_support::FighterName(id) == name)
            return id;
    return -1;
}

const GoldenMatch* FindGoldenMatch(const std::string& fighter) {
    for (const GoldenMatch& match : kGoldenMatches)
        if (fighter == match.fighter)
            return &match;
    return nullptr;
}

std::filesystem::path GoldenFolder() {
    return std::filesystem::path(test_paths::SourceDir()) / "tests" / "fighters" / "goldens";
}

std::string Describe(const GoldenMatch& match) {
    std::string cards;
    for (uint16_t card : match.cards)
        cards += (cards.empty() ? "" : " ") + std::to_string(card);
    return std::string(match.fighter) + " against " + match.opponent + ", stage " + std::to_string(match.stage) +
           ", difficulty " + std::to_string(match.difficulty) + ", seed " + std::to_string(match.seed) + ", cards " +
           cards;
}

std::string WriteCommand(const std::string& fighter) {
    return "SKYVAULT_WRITE_GOLDENS=1 build/tests/tests_fighters --gtest_filter='Golden/*/" + fighter + "'";
}

// What a golden file holds.
struct Golden {
    std::string match;  // Describe() of the match it was written for
    size_t ticks = 0;
    uint64_t digest = 0;
    std::vector<std::pair<size_t, uint64_t>> checkpoints;  // ticks so far, their digest
};

struct Played {
    Golden golden;
    bool ended = false;
    int skillStarts = 0;      // the fighter's moves entered in 500..599
    int spellCardStarts = 0;  // and in 600..699
};

Played Play(const GoldenMatch& match, int32_t fighterId, int32_t opponentId) {
    test_support::MatchSetup setup{
        kModeVersusComputer,
        match.seed,
        match.difficulty,
        {test_support::MatchPlayerKind::kOwnComputer, test_support::MatchPlayerKind::kOwnComputer}};
    setup.characterIds[0] = fighterId;
    setup.characterIds[1] = opponentId;
    setup.stage = match.stage;
    for (std::deque<uint16_t>& deck : setup.decks)
        for (uint16_t card : match.cards)
            deck.insert(deck.end(), 4, card);
    test_support::MatchRun run(setup, kMaxTicks);
    Character& fighter = run.Harness().Fighter(0);
    Played played;
    played.golden.match = Describe(match);
    std::vector<uint64_t> hashes;
    hashes.reserve(kMaxTicks / 4);
    int16_t lastAction = fighter.action;
    for (uint32_t tick = 0; tick < kMaxTicks && !run.Ended(); ++tick) {
        run.Tick();
        hashes.push_back(run.StateHash());
        if (hashes.size() % kCheckpointTicks == 0)
            played.golden.checkpoints.emplace_back(hashes.size(), DigestOfTicks(hashes));
        if (fighter.action != lastAction) {
            played.skillStarts += fighter.action >= 500 && fighter.action < 600;
            played.spellCardStarts += fighter.action >= 600 && fighter.action < 700;
            lastAction = fighter.action;
        }
    }
    played.ended = run.Ended();
    played.golden.ticks = hashes.size();
    played.golden.digest = DigestOfTicks(hashes);
    return played;
}

std::string Hex(uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

bool ReadGolden(const std::filesystem::path& file, Golden& golden) {
    std::ifstream in(file);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "match") {
            std::getline(words >> std::ws, golden.match);
        } else if (key == "ticks") {
            words >> golden.ticks;
        } else if (key == "digest") {
            std::string hex;
            words >> hex;
            golden.digest = std::strtoull(hex.c_str(), nullptr, 16);
        } else if (key == "tick") {
            size_t ticks = 0;
            std::string hex;
            words >> ticks >> hex;
            golden.checkpoints.emplace_back(ticks, std::strtoull(hex.c_str(), nullptr, 16));
        }
    }
    return golden.ticks > 0;
}

void WriteGolden(const std::filesystem::path& file, const std::string& fighter, const Golden& golden) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << "# " << fighter << "'s golden match: the digest of the state hash after every tick\n"
        << "# (tests/fighters/fighter_goldens_test.cpp). Written by\n"
        << "#   " << WriteCommand(fighter) << "\n"
        << "match " << golden.match << "\n"
        << "ticks " << golden.ticks << "\n"
        << "digest " << Hex(golden.digest) << "\n";
    for (const auto& [ticks, digest] : golden.checkpoints)
        out << "tick " << ticks << " " << Hex(digest) << "\n";
}

struct FighterGolden : testing::TestWithParam<int32_t> {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }
};

std::string FighterName(const testing::TestParamInfo<int32_t>& info) {
    return test_support::FighterName(info.param);
}

}  // namespace

TEST_P(FighterGolden, TheComputerMatchRunsThroughItsGoldenStates) {
    const std::string fighter = test_support::FighterName(GetParam());
    const GoldenMatch* match = FindGoldenMatch(fighter);
    ASSERT_NE(match, nullptr) << fighter << " has no golden match: add a line for it to kGoldenMatches in "
                              << "tests/fighters/fighter_goldens_test.cpp (an opponent, a stage, difficulty 3 and a "
                              << "seed), then write its golden with\n  " << WriteCommand(fighter);
    const int32_t opponent = ClassId(match->opponent);
    ASSERT_GE(opponent, 0) << "the opponent " << match->opponent << " is no registered fighter";

    const Played played = Play(*match, GetParam(), opponent);
    EXPECT_TRUE(played.ended) << "the match has not ended in " << kMaxTicks << " ticks";
    // A golden that runs through no skill or no spell card of the fighter checks less than it
    // should: reported as skipped (after the digest is checked), as for a fighter whose skills or
    // spell cards are still being built; once they are, choose cards or a seed that use them.
    std::string unused;
    if (match->spendsCards && played.skillStarts == 0)
        unused = "no skill";
    if (match->spendsCards && played.spellCardStarts == 0)
        unused += std::string(unused.empty() ? "" : " and ") + "no spell card";
    const auto skipIfUnused = [&] {
        if (!unused.empty())
            GTEST_SKIP() << fighter << " used " << unused << " in " << Describe(*match)
                         << ": the golden does not check them; choose cards or a seed under which it does";
    };

    const std::filesystem::path file = GoldenFolder() / (fighter + ".golden");
    if (std::getenv("SKYVAULT_WRITE_GOLDENS") != nullptr) {
        WriteGolden(file, fighter, played.golden);
        std::printf("wrote %s: %zu ticks, digest %s\n", file.string().c_str(), played.golden.ticks,
                    Hex(played.golden.digest).c_str());
        skipIfUnused();
        return;
    }
    Golden golden;
    ASSERT_TRUE(ReadGolden(file, golden))
        << "no golden for " << fighter << " in " << file << ": write it with\n  " << WriteCommand(fighter)
        << "\nand commit it (digest " << Hex(played.golden.digest) << ")";
    ASSERT_EQ(golden.match, played.golden.match)
        << "the golden was written for another match: write it again with\n  " << WriteCommand(fighter);
    if (golden.ticks == played.golden.ticks && golden.digest == played.golden.digest) {
        skipIfUnused();
        return;
    }
    // Where the run parts from the golden: the first span of ticks whose digest differs.
    size_t from = 0;
    std::string where =
        "after tick " + std::to_string(golden.checkpoints.empty() ? 0 : golden.checkpoints.back().first);
    for (size_t i = 0; i < golden.checkpoints.size(); ++i) {
        if (i >= played.golden.checkpoints.size() || played.golden.checkpoints[i] != golden.checkpoints[i]) {
            where = "between ticks " + std::to_string(from) + " and " + std::to_string(golden.checkpoints[i].first);
            break;
        }
        from = golden.checkpoints[i].first;
    }
    ADD_FAILURE() << fighter << "'s match (" << Describe(*match) << ") parts from its golden " << where << ": "
                  << played.golden.ticks << " ticks with digest " << Hex(played.golden.digest) << ", the golden has "
                  << golden.ticks << " with " << Hex(golden.digest) << ".\nA deliberate change of behaviour writes "
                  << "it again with\n  " << WriteCommand(fighter)
                  << "\n(say why in the commit); a build that differs from the others is a determinism fault.";
}

INSTANTIATE_TEST_SUITE_P(Golden, FighterGolden, testing::ValuesIn(test_support::RegisteredFighterIds()), FighterName);

// The table and the golden files name registered fighters only: a misspelt name or a file left
// behind would otherwise check nothing.
TEST(FighterGoldens, TheTableAndTheFilesNameRegisteredFighters) {
    for (const GoldenMatch& match : kGoldenMatches) {
        EXPECT_GE(ClassId(match.fighter), 0) << match.fighter << " in kGoldenMatches is no registered fighter";
        EXPECT_GE(ClassId(match.opponent), 0) << match.opponent << " in kGoldenMatches is no registered fighter";
    }
    if (!std::filesystem::is_directory(GoldenFolder()))
        return;
    for (const auto& entry : std::filesystem::directory_iterator(GoldenFolder())) {
        const std::string name = entry.path().stem().string();
        EXPECT_EQ(entry.path().extension(), ".golden") << entry.path();
        EXPECT_NE(FindGoldenMatch(name), nullptr) << entry.path() << " belongs to no line of kGoldenMatches";
    }
}
