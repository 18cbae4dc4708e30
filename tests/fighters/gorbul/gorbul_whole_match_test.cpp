// Whole matches with Gorbul, run by the game's battle manager from the round call to the result:
// a scripted Gorbul against the computer Vantor, and his own computer player against the computer
// Vantor, each alike on a second run and through its replay. His computer player never attacks
// unless it is hit (he fights only under story control), so two computer Gorbuls would stand for
// ever: that mirror match has no result by design and is not played.
#include <gtest/gtest.h>

#include "fighters/gorbul/gorbul.h"
#include "support/whole_match_tests.h"

namespace test_support {

// The suite's typed form runs two computer players of the class against each other, which he
// does not fight: his tests take its helpers alone.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WholeMatches);

namespace {

using GorbulMatches = WholeMatches<Gorbul>;

TEST_F(GorbulMatches, AScriptedGorbulAgainstTheComputerVantorReachesAResultAndReplaysAlike) {
    MatchSetup setup{
        kModeVersusPlayers, 5, 3, {MatchPlayerKind::kMasher, MatchPlayerKind::kOwnComputer}, &MakeCharacter<Gorbul>};
    setup.characterIds[1] = Vantor::kCharacterId;
    const RecordedMatch recorded = RecordMatch(setup, kMaxTicks);
    ASSERT_TRUE(recorded.ended) << "no result in " << kMaxTicks << " ticks";
    ExpectSameReplay(recorded, PlayBackMatch(recorded.replay, recorded.hashes.size(), &MakeCharacter<Gorbul>));
}

TEST_F(GorbulMatches, HisComputerPlayerAndVantorFightToAResultAlikeEveryRun) {
    ExpectComputersFightAlike(29, true);
}

}  // namespace
}  // namespace test_support
