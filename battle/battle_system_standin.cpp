// Stand-in for the battle system until it is built: records which battle the front end asked
// for, builds nothing.
#include <atomic>

#include "battle/battle_system.h"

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

void LoadCommonCards(uint8_t, uint8_t, uint8_t) {}
void UnloadCommonCards() {}

void InitCurrentBattle(MatchSettings*) {}
void PreloadNextOpponent() {}
void UnloadBattle() {}

BattleKind GetCurrentBattleKind() { return currentKind; }
bool HasStorySession() { return storySession; }
