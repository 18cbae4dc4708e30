// Stand-in for the battle system until it is built: records which battle the front end asked
// for, builds nothing.
#include <atomic>

#include "battle/battle_system.h"

#include "engine/gfx/renderer.h"
#include "engine/util/random.h"
#include "frontend/system/match_settings.h"

std::map<uint32_t, uint16_t> BgmTitleMap;

namespace {
std::atomic<BattleKind> currentKind{BattleKind::None};
std::atomic<bool> storySession{false};
}  // namespace

void InitBattleSystem() {}
void ShutdownBattleSystem() { DestroyBattle(); }

void CreateStoryBattle() {
    currentKind = BattleKind::Story;
    storySession = true;
}
void CreateArcadeBattle() { currentKind = BattleKind::Arcade; }
void CreateChallengeBattle() { currentKind = BattleKind::Challenge; }
void CreateVersusBattle() { currentKind = BattleKind::Versus; }

void DestroyBattle() {
    currentKind = BattleKind::None;
    storySession = false;
}

void InitCurrentBattle(MatchSettings* settings) {
    // The match's draws start from its seed, so that a replay and both network peers draw alike.
    RandomDrawPermit permit;
    if (settings)
        SeedRandom(settings->randomSeed);
}
void PreloadNextOpponent() {}
void UnloadBattle() {}

// No battle manager is built yet: a match is over as soon as it starts, and its picture is an
// empty screen.
int32_t UpdateCurrentBattle() { return 1; }
void DrawCurrentBattle() { CRendererInstance.Clear(); }

BattleKind GetCurrentBattleKind() { return currentKind; }
bool HasStorySession() { return storySession; }
