#pragma once

// A Zaphine mirror match run by the battle manager from its fight call on, a new one for every
// case: player 1 enters a script and the test asks whether player 2 was hurt by the move it
// started.

#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"
#include "zaphine_fixture.h"

namespace zaphine_test {

using ZaphineInAMatch = test_support::FighterMatchArena<Zaphine>;

}  // namespace zaphine_test
