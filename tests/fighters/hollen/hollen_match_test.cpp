// Whole matches with Hollen against herself and against Vantor, as computer players and with a
// scripted player, each alike on a second run and through its replay.
#include "fighters/hollen/hollen.h"
#include "support/whole_match_tests.h"

namespace test_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Hollen, WholeMatches, ::testing::Types<Hollen>);
}  // namespace test_support
