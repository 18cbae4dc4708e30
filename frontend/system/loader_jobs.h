#pragma once

#include <cstdint>

// The system loader: one worker thread that runs one numbered job at a time while the game
// thread keeps drawing. The job number returns to 0 when the job is done; scenes poll it.
enum LoaderJobId : int32_t {
    kJobIdle = 0,
    kJobSystemResources = 1,
    kJobBattleManager = 2,
    kJobLoadMatch = 3,
    kJobPreloadOpponent = 4,
    kJobUnloadBattle = 5,
};

// Waits (in 16 ms steps) until the previous job's thread has ended, then starts `job`.
// True when the thread started.
bool StartLoaderJob(int32_t job);
// The job now running, 0 when idle.
int32_t GetLoaderJob();
// Sets the loader back to normal priority and waits for it to end (shut-down).
void JoinLoaderThread();

// Job 1: the system's digit display, the 128 system sounds and the battle system's long-lived
// objects.
void LoadSystemResources();
// Job 2: the battle manager and HUD for the current game mode.
void CreateBattleManagerForMode();
