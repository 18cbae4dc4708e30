// Whole matches with Tundrel against himself and against Vantor, as computer players and with a
// scripted player, each alike on a second run and through its replay.
#include "fighters/tundrel/tundrel.h"
#include "support/whole_match_tests.h"

namespace test_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Tundrel, WholeMatches, ::testing::Types<Tundrel>);
}  // namespace test_support
