// Compiled into every test program that links the game (all but the engine-only one): the battle
// is the world of the animated objects, as the program makes it at start-up, so that fighters,
// their objects and effects tested without a whole battle still stand on the stage's floor, are
// placed by its camera and spawn into its effect pool.
#include "battle/animation_world.h"

namespace {
[[maybe_unused]] const bool battleWorldInstalled = (InstallBattleAnimationWorld(), true);
}  // namespace
