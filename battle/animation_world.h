#pragma once

// Makes the battle the world of the animated objects: its camera, stage floor, walls and shadows,
// its effect pool and the system sounds. The program installs it at start-up (InstallGameHooks)
// and the battle system's start-up again, for programs that run battles alone (the benchmarks);
// installing it again changes nothing.
void InstallBattleAnimationWorld();
