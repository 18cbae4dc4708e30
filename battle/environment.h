#pragma once

// The environment operations every battle object can call (fighters, their objects, effects,
// stage backgrounds, the battle managers and the HUD carry this mixin through their bases). It
// has no data: the operations act on BattleStateInstance and the battle system's objects, on the
// game thread only.
class Environment {
public:
    // Every floor column from trunc(x0) to trunc(x1), clamped to the stage, takes the height.
    static void SetFloorHeight(float x0, float x1, float height);
};
