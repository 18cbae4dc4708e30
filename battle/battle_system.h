#pragma once

// What the front end calls of the battle system: its long-lived objects, the battle manager and
// HUD for a game mode, and the loader jobs that build and tear down a match.

#include <cstdint>
#include <map>

// LoadCommonCards and UnloadCommonCards: the card bar, the card font and the common card table.
#include "fighter/card_catalog.h"

class CBattleManagerBase;
struct MatchPlayer;
struct MatchSettings;

// Loader job 1: the common pattern, the character manager, the background and weather managers,
// the battle effect pool, the practice controller and the music title map. ShutdownBattleSystem
// undoes it in reverse at program end.
void InitBattleSystem();
void ShutdownBattleSystem();

// Loader job 2: each Create function makes the battle manager, then the HUD (and the story
// session), storing each pointer as soon as it exists. DestroyBattle deletes what exists and sets
// the pointers back to null.
void CreateStoryBattle();
void CreateArcadeBattle();
void CreateChallengeBattle();
void CreateVersusBattle();
void DestroyBattle();

// Loader job 3 builds the match on the loader thread; it seeds the shared generator from the
// match's seed and may draw from it while the game thread waits in the loading scene, so it holds
// a RandomDrawPermit while it runs.
void InitCurrentBattle(MatchSettings* settings);
// Loader job 4, while the battle goes on: the story session (when there is one) reads player 2's
// next block, then the next opponent is built in the character manager's preload slot 2 on this
// thread. It draws no random number.
void PreloadNextOpponent();
// Loader job 5, at idle priority after the battle scene has gone: the stage and the fighters go,
// then the manager's scenario content. The manager and HUD stay until the next job 2.
void UnloadBattle();

// The match's battle manager as the battle scene drives it, once per tick: the result is 0 while
// the match goes on, 1 when it is over and the game goes back to a select screen, 2 to the title,
// 3 to the ending. Without a battle manager the match is over at once. Draw runs inside the
// battle scene's begin and end of scene.
int32_t UpdateCurrentBattle();
void DrawCurrentBattle();

// The kind of battle the last Create function made, none after DestroyBattle.
enum class BattleKind { None, Story, Arcade, Challenge, Versus };
BattleKind GetCurrentBattleKind();
// True while a story session exists (made with the story battle).
bool HasStorySession();

// The story above the battle lends it the story and challenge battles' manager and the story
// session that a story battle plays (script/story_battles.cpp); the program installs them at
// start-up (InstallGameHooks, through InstallStoryServices). Without them a story or challenge battle has the versus manager
// and no session.
struct StoryBattles {
    // A new story battle manager, owned by the battle system from then on.
    CBattleManagerBase* (*makeManager)() = nullptr;
    // The story session of a story battle: begun with the battle, ended by DestroyBattle.
    void (*beginSession)() = nullptr;
    void (*endSession)() = nullptr;
    bool (*hasSession)() = nullptr;
    // The session reads player 2's next block (loader job 4); nothing without a session.
    void (*readNextBattle)(MatchPlayer* opponent) = nullptr;
};
void InstallStoryBattles(const StoryBattles& story);

// The music title notice of each track: HashName of "data/bgm/stNN.ogg" -> notice id NN + 900.
// Filled by InitBattleSystem; the HUD looks the playing track up in it.
extern std::map<uint32_t, uint16_t> BgmTitleMap;
