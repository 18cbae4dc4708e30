#pragma once

// What the front end calls of the battle system: its long-lived objects, the battle manager and
// HUD for a game mode, and the loader jobs that build and tear down a match.
//
// Until the battle system is built, battle_system_standin.cpp provides these with no battle
// behind them; it only records which battle was asked for.

#include <cstdint>

struct MatchSettings;

void InitBattleSystem();
void ShutdownBattleSystem();

void CreateStoryBattle();
void CreateArcadeBattle();
void CreateChallengeBattle();
void CreateVersusBattle();
void DestroyBattle();

// The card bar picture, the card font (second colour r, g, b) and the common card table.
void LoadCommonCards(uint8_t r, uint8_t g, uint8_t b);
void UnloadCommonCards();

void InitCurrentBattle(MatchSettings* settings);
void PreloadNextOpponent();
void UnloadBattle();

// The kind of battle the last Create function made, none after DestroyBattle.
enum class BattleKind { None, Story, Arcade, Challenge, Versus };
BattleKind GetCurrentBattleKind();
// True while a story session exists (made with the story battle).
bool HasStorySession();
