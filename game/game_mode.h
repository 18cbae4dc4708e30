#pragma once

#include <cstdint>

#include "game/match_settings.h"

// The current game mode and replay state; set only by BeginGameMode (and SetReplayState).
int32_t GetGameMode();
int32_t GetReplayState();
void SetReplayState(int32_t state);

// The match record being set up or played.
MatchSettings* GetMatchSettings();

// True when progress data (unlocks, heard music, won cards, challenge counts) may change: never
// while a replay is played back or a network session exists.
bool ProgressMayChange();

// What beginning a mode starts in the layers above the game-wide state: the loader's battle job.
// The front end installs it at start-up (MakeGameSceneManager); without it nothing is loaded.
struct GameModeHooks {
    void (*startBattleLoading)() = nullptr;
};
void InstallGameModeHooks(const GameModeHooks& hooks);

// Starts a mode: the match record's defaults, the mode and replay state, 1P bound to the device
// last used, and loader job 2 (the battle manager for the mode).
void BeginGameMode(int32_t mode, int32_t replayState);
// Fills both player blocks, the seed and the difficulty once the players have chosen.
void SetupMatchForMode();
// Fills the record for a story or challenge match.
void SetupScenarioMatch();
// Writes the recorded match to a replay file when the replay state is 1; true when the file was
// written.
bool SaveMatchReplay();

// Start-up: the settings file, then both profiles, each falling back to its default file.
void LoadConfigAndProfiles();
void ReloadPlayerProfiles();
// Makes sure "profile1p.pf" and "profile2p.pf" exist.
void CreateDefaultProfiles();
// Keeps both profiles' file names in the settings and saves the settings file.
bool SaveConfigWithProfiles();
// Renders player n's profile name label again in that player's colour.
void MakePlayerNameLabel(int32_t n);

// Sets the mode without beginning it (tests of the mode-dependent parts).
void SetGameModeForTesting(int32_t mode);
