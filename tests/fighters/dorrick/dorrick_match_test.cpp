// Whole matches with Dorrick against himself and against Vantor, as computer players and with a
// scripted player, each alike on a second run and through its replay.
#include "fighters/dorrick/dorrick.h"
#include "support/whole_match_tests.h"

namespace test_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Dorrick, WholeMatches, ::testing::Types<Dorrick>);
}  // namespace test_support
