#pragma once

// Lends the layers below the battle what they ask of it: the animated objects' world (its camera,
// stage floor, walls and shadows, its effect pool and the system sounds) and the fighter
// framework's link (damage outside the hit boxes, the HUD's banners and notices, the spell-card
// pictures, the practice settings). The program installs them at start-up (InstallGameHooks) and
// the battle system's start-up again, for programs that run battles alone (the benchmarks);
// installing them again changes nothing.
void InstallBattleServices();
