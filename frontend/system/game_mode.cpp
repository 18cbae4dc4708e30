/*
 * Keeps the game mode, replay state, match settings and network session pointer as file-level
 * variables behind plain accessors, without locking; GetMatchSettings hands out the record itself,
 * so its callers share one copy.
 */
#include "frontend/system/game_mode.h"

namespace {
int32_t gameMode = kModeStory;
int32_t replayState = kReplayOff;
MatchSettings matchSettingsInstance;
CNetworkBase* netBaseInstance = nullptr;
}  // namespace

int32_t GetGameMode() { return gameMode; }
int32_t GetReplayState() { return replayState; }
void SetReplayState(int32_t state) { replayState = state; }
MatchSettings* GetMatchSettings() { return &matchSettingsInstance; }
CNetworkBase* GetNetSession() { return netBaseInstance; }
bool ProgressMayChange() { return replayState != kReplayPlayback && netBaseInstance == nullptr; }
void SetGameModeForTesting(int32_t mode) { gameMode = mode; }
