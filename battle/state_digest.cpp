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
// The battle state the last frame ended in; none (-1) once a match begins.
std::atomic<int32_t> lastState = -1;

const char* StateName(int32_t battleState) {
    switch (battleState) {
    case kBattleIntro:
        return "intro";
    case kBattleRoundCall:
        return "round-call";
    case kBattleFight:
        return "fight";
    case kBattleRoundEnd:
        return "round-end";
    case kBattleIntermission:
        return "intermission";
    case kBattleMatchEnd:
        return "match-end";
    case kBattleResult:
        return "result";
    case kBattleFinished:
        return "finished";
    default:
        return "unknown";
    }
}

void WriteLine(const char* line) {
    std::lock_guard guard(logLock);
    if (logFile == nullptr)
        return;
    std::fputs(line, logFile);
    std::fflush(logFile);
}

// Writes "<head> <what>" as a line of the log, when it is open.
void WriteNote(std::string line, std::string_view what) {
    line += ' ';
    line.append(what);
    line += '\n';
    WriteLine(line.c_str());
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
    lastState = -1;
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
    const bool stateChanged = lastState.exchange(battleState) != battleState;
    if ((frame % kFramesPerDigest != 0 && !matchEnds && !stateChanged) || !LogOpen())
        return;
    char line[64];
    if (stateChanged) {
        std::snprintf(line, sizeof line, "state %s frame %u\n", StateName(battleState), frame);
        WriteLine(line);
    }
    if (frame % kFramesPerDigest != 0 && !matchEnds)
        return;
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

void NoteScene(uint32_t frame, std::string_view what) { WriteNote("scene " + std::to_string(frame), what); }

void NoteBattle(std::string_view what) {
    // Numbered as the state lines number a frame: by the count it ends with.
    WriteNote("battle frame " + std::to_string(BattleStateInstance.frameCount + 1), what);
}

}  // namespace state_digest
