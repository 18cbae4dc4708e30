// Whole matches with Morwick against herself and against Vantor, as computer players and with a
// scripted player, each alike on a second run and through its replay.
#include "fighters/morwick/morwick.h"
#include "support/whole_match_tests.h"

namespace test_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Morwick, WholeMatches, ::testing::Types<Morwick>);
}  // namespace test_support
