#pragma once

#include <cstdint>

#include "frontend/system/match_settings.h"

class CNetworkBase;

// The current game mode and replay state; set only by BeginGameMode (and SetReplayState).
int32_t GetGameMode();
int32_t GetReplayState();
void SetReplayState(int32_t state);

// The match record being set up or played.
MatchSettings* GetMatchSettings();

// The current network session, null offline.
CNetworkBase* GetNetSession();

// True when progress data (unlocks, heard music, won cards, challenge counts) may change: never
// while a replay is played back or a network session exists.
bool ProgressMayChange();

// Sets the mode without beginning it (tests of the mode-dependent parts).
void SetGameModeForTesting(int32_t mode);
