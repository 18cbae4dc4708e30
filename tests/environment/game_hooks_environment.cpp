// Compiled into every test program that links the game (all but the engine-only one): the layers
// above lend the layers below what the program's start-up lends them (InstallGameHooks): the
// battle is the animated objects' world, beginning a mode starts the battle's loading, and a
// battle opens its menus and starts its loader jobs through the front end. So fighters, their
// objects and effects tested without a whole battle still stand on the stage's floor, are placed
// by its camera and spawn into its effect pool.
#include "frontend/scenes/game_scenes.h"

namespace {
[[maybe_unused]] const bool gameHooksInstalled = (InstallGameHooks(), true);
}  // namespace
