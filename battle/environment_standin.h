#pragma once

// Stand-in for the battle's environment mixin until the battle system is built. Every battle
// object carries it to reach the world services (stage, weather, floor, walls); it has no data.
class Environment {};
