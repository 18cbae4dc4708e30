#include "battle/state_digest.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "battle/state_hash.h"
#include "engine/util/state_hasher.h"
#include "game/game_mode.h"
#include "game/match_settings.h"

namespace state_digest {

namespace {

// The log is written by the loader thread (a match's set-up) and the game thread (its frames).
std::mutex logLock;
std::FILE* logFile = nullptr;
// Whether the match begun last has written its end line (set up by the loader thread).
std::atomic<bool> matchEndNoted = false;

void WriteLine(const char* line) {
    std::lock_guard guard(logLock);
    if (logFile == nullptr)
        return;
    std::fputs(line, logFile);
    std::fflush(logFile);
}

}  // namespace

bool OpenLog(const std::string& path) {
    std::lock_guard guard(logLock);
    if (logFile != nullptr)
        std::fclose(logFile);
    logFile = std::fopen(path.c_str(), "a");
    return logFile != nullptr;
}

void CloseLog() {
    std::lock_guard guard(logLock);
    if (logFile != nullptr)
        std::fclose(logFile);
    logFile = nullptr;
}

bool LogOpen() {
    std::lock_guard guard(logLock);
    return logFile != nullptr;
}

uint64_t Digest() {
    StateHasher hasher;
    HashRunningBattle(hasher);
    return hasher.Value();
}

void NoteMatchStart(const MatchSettings& settings) {
    matchEndNoted = false;
    if (!LogOpen())
        return;
    char line[128];
    std::snprintf(line, sizeof line, "match mode %d replay %d seed %08x fighters %d %d stage %d\n", GetGameMode(),
                  GetReplayState(), settings.randomSeed, static_cast<int>(settings.players[0].characterId),
                  static_cast<int>(settings.players[1].characterId), static_cast<int>(settings.stageId));
    WriteLine(line);
}

void NoteFrameEnd(int32_t battleState) {
    const uint32_t frame = BattleStateInstance.frameCount;
    const bool matchEnds = battleState == kBattleMatchEnd && !matchEndNoted;
    if ((frame % kFramesPerDigest != 0 && !matchEnds) || !LogOpen())
        return;
    char line[64];
    const auto digest = static_cast<unsigned long long>(Digest());
    if (matchEnds) {
        matchEndNoted = true;
        std::snprintf(line, sizeof line, "end frame %u %016llx\n", frame, digest);
        WriteLine(line);
    }
    if (frame % kFramesPerDigest == 0) {
        std::snprintf(line, sizeof line, "frame %u %016llx\n", frame, digest);
        WriteLine(line);
    }
}

}  // namespace state_digest
