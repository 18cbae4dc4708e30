#include "frontend/system/loader_jobs.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>

#include "battle/battle_system.h"
#include "battle/stage/background_manager.h"
#include "engine/app/thread.h"
#include "fighter/character_manager.h"
#include "frontend/system/system_display.h"
#include "game/game_mode.h"
#include "game/music_front.h"
#include "platform/os/clock.h"
#include "platform/os/event.h"
#include "platform/os/memory.h"
#include "platform/os/rounding.h"

namespace {

std::atomic<int32_t> loaderJob{kJobIdle};
std::atomic<uint32_t> loaderJobDelayMs{0};
CThread loaderThread;
// Opened at start-up, written only by the loader thread.
std::FILE* memoryLog = nullptr;
uint64_t matchesUnloaded = 0;
// What the screen after the match does as it comes (its music opened, the battle's freed by the
// music threads) moves the heap by a few megabytes for a second or so: the heap is written once
// two readings kSettleMs apart agree within kSettledBytes (or after kSettleReadings readings).
constexpr uint32_t kSettleMs = 500;
constexpr size_t kSettledBytes = 16 * 1024;
constexpr int kSettleReadings = 40;

// The match's fighters and stage go on the managers' deleter threads, at idle priority.
void NoteMatchUnloaded() {
    if (memoryLog == nullptr)
        return;
    platform::AutoResetEvent timer;
    while ((CCharacterManagerInstance != nullptr && CCharacterManagerInstance->IsBusy()) ||
           (CBackgroundManagerInstance != nullptr && CBackgroundManagerInstance->IsBusy()))
        timer.WaitFor(1);
    // As the character manager's deleter does after the fighters, so that the program's size
    // measured after this line has its free pages given back.
    platform::ReturnFreeMemory();
    size_t heap = platform::HeapBytesInUse();
    for (int reading = 0; reading < kSettleReadings; ++reading) {
        timer.WaitFor(kSettleMs);
        const size_t now = platform::HeapBytesInUse();
        const bool settled = (now > heap ? now - heap : heap - now) <= kSettledBytes;
        heap = now;
        if (settled)
            break;
    }
    ++matchesUnloaded;
    std::fprintf(memoryLog, "unloaded %" PRIu64 " heap %zu\n", matchesUnloaded, heap);
    std::fflush(memoryLog);
}

void LoaderThreadMain(void*) {
    int32_t job = loaderJob.load();
    // The match set-up is game logic: it computes as the game thread does, whichever thread
    // started the job (a new thread would inherit that thread's mode).
    platform::SetRoundingUpward();
    platform::SetCurrentThreadPriority(job == kJobUnloadBattle ? platform::ThreadPriority::Idle
                                                               : platform::ThreadPriority::Normal);
    if (const uint32_t delay = loaderJobDelayMs.load(); delay != 0)
        platform::SleepMs(delay);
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
        NoteMatchUnloaded();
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

bool OpenMemoryLog(const std::string& path) {
    if (memoryLog != nullptr)
        std::fclose(memoryLog);
    memoryLog = std::fopen(path.c_str(), "a");
    return memoryLog != nullptr;
}

int32_t GetLoaderJob() { return loaderJob.load(); }

void DelayLoaderJobsForTesting(uint32_t milliseconds) { loaderJobDelayMs.store(milliseconds); }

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
