#include "frontend/system/loader_jobs.h"

#include <atomic>

#include "battle/battle_system.h"
#include "engine/app/thread.h"
#include "frontend/system/system_display.h"
#include "game/game_mode.h"
#include "game/music_front.h"
#include "platform/os/event.h"
#include "platform/os/rounding.h"

namespace {

std::atomic<int32_t> loaderJob{kJobIdle};
CThread loaderThread;

void LoaderThreadMain(void*) {
    int32_t job = loaderJob.load();
    // The match set-up is game logic: it computes as the game thread does, whichever thread
    // started the job (a new thread would inherit that thread's mode).
    platform::SetRoundingUpward();
    platform::SetCurrentThreadPriority(job == kJobUnloadBattle ? platform::ThreadPriority::Idle
                                                               : platform::ThreadPriority::Normal);
    switch (job) {
    case kJobSystemResources:
        LoadSystemResources();
        break;
    case kJobBattleManager:
        CreateBattleManagerForMode();
        break;
    case kJobLoadMatch:
        InitCurrentBattle(GetMatchSettings());
        break;
    case kJobPreloadOpponent:
        PreloadNextOpponent();
        break;
    case kJobUnloadBattle:
        UnloadBattle();
        break;
    default:
        break;
    }
    loaderJob.store(kJobIdle);
}

}  // namespace

bool StartLoaderJob(int32_t job) {
    platform::AutoResetEvent timer;
    while (loaderThread.IsRunning())
        timer.WaitFor(16);
    loaderJob.store(job);
    return loaderThread.Start(&LoaderThreadMain, nullptr);
}

int32_t GetLoaderJob() { return loaderJob.load(); }

void JoinLoaderThread() {
    loaderThread.SetPriority(platform::ThreadPriority::Normal);
    loaderThread.Join();
}

void LoadSystemResources() {
    LoadStatusDigits();
    LoadSystemSounds();
    InitBattleSystem();
}

void CreateBattleManagerForMode() {
    DestroyBattle();
    switch (GetGameMode()) {
    case kModeStory:
        CreateStoryBattle();
        break;
    case kModeArcade:
        CreateArcadeBattle();
        break;
    case kModeChallenge:
        CreateChallengeBattle();
        break;
    default:
        CreateVersusBattle();
        break;
    }
}
