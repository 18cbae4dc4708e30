#pragma once

#include <cstdint>
#include <string>

#include "battle/battle_front_end.h"

// The system loader: one worker thread that runs one numbered job at a time (LoaderJobId) while
// the game thread keeps drawing. The job number returns to 0 when the job is done; scenes poll it.

// Waits (in 16 ms steps) until the previous job's thread has ended, then starts `job`.
// True when the thread started.
bool StartLoaderJob(int32_t job);
// The job now running, 0 when idle.
int32_t GetLoaderJob();
// Every job from now on starts this long after it was asked for, as on a loaded machine (0: at
// once); for the tests that check that nothing in the game's course depends on the loader's speed.
void DelayLoaderJobsForTesting(uint32_t milliseconds);
// Sets the loader back to normal priority and waits for it to end (shut-down).
void JoinLoaderThread();

// From now on job 5 waits, once it has released the match, until the fighters and the stage are
// deleted and the heap has settled (a second or two, the loader busy meanwhile), and appends a
// line "unloaded <matches> heap <bytes>" with the heap in use then (what a match leaves behind,
// for the end-to-end memory test). False when the file cannot be opened.
bool OpenMemoryLog(const std::string& path);

// Job 1: the system's digit display, the 128 system sounds and the battle system's long-lived
// objects.
void LoadSystemResources();
// Job 2: the battle manager and HUD for the current game mode.
void CreateBattleManagerForMode();
