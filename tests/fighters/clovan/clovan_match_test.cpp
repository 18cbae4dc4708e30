// Whole matches with Clovan against herself and against Vantor, as computer players and with a
// scripted player, each alike on a second run and through its replay.
#include "fighters/clovan/clovan.h"
#include "support/whole_match_tests.h"

namespace test_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Clovan, WholeMatches, ::testing::Types<Clovan>);
}  // namespace test_support
