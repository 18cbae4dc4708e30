// Whole matches with Elbrin against himself and against Vantor, as computer players and with a
// scripted player, each alike on a second run and through its replay.
#include "fighters/elbrin/elbrin.h"
#include "support/whole_match_tests.h"

namespace test_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Elbrin, WholeMatches, ::testing::Types<Elbrin>);
}  // namespace test_support
