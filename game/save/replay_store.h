#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/app/critical_section.h"
#include "engine/input/input_manager.h"
#include "game/save/input_binding.h"

struct MatchSettings;

// The 10 bytes after the data version id of a replay file.
struct ReplayHeader {
    uint8_t reserved0 = 0;
    uint8_t reserved1 = 0;
    uint8_t month = 0;  // 1 to 12, local time of writing
    uint8_t day = 0;
    uint8_t gameMode = 0;  // the GameMode of the recording
    uint8_t reserved5 = 0;
    uint8_t reserved6 = 0;
    uint8_t matchCount = 0;
    uint8_t playerFlags = 0;  // bit 0 player 1 recorded, bit 1 player 2 recorded
    uint8_t reserved9 = 0;
};
static_assert(sizeof(ReplayHeader) == 10, "the replay header is ten bytes on disk");

// One match of a replay: its set-up and the interleaved input log of both players.
struct ReplayMatch {
    int8_t characterIds[2] = {0, 0};
    uint8_t palettes[2] = {0, 0};
    uint8_t controls[2] = {0, 0};
    uint8_t sides[2] = {0, 0};
    std::deque<uint16_t> decks[2];
    uint8_t comboModes[2] = {0, 0};
    int8_t difficulty = 0;
    uint8_t stageId = 0;
    uint8_t musicId = 0;
    uint32_t randomSeed = 0;
    std::deque<uint16_t> inputLog;  // InputWords, oldest first

    // Takes the oldest word; 0 when the log is empty.
    void PopInput(uint16_t& out);
    bool IsInputEmpty() const { return inputLog.empty(); }
};

// The one replay recorder and player. While a match is recorded the battle stores its set-up
// and both players' input words every frame; a played-back match is fed the words back through
// two input managers of the store's own. The input logs are shared with the network receive
// thread and guarded by `lock`.
class CReplayStore {
public:
    static constexpr int kMaxMatches = 127;  // the match index is a signed byte
    static constexpr uint32_t kMaxInputWords = 0x40000000;
    static constexpr uint32_t kMaxDeckCards = 255;
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;
    static constexpr size_t kMaxPathBytes = 259;
    static constexpr const char* kFolder = "replay";
    static constexpr uint8_t kFunctionKeyCodes[6] = {59, 60, 61, 63, 64, 65};  // F1 F2 F3 F5 F6 F7
    static constexpr uint16_t kFunctionKeyBits[6] = {0x8000, 0x4000, 0x2000, 0x1000, 0x0800, 0x0400};
    static constexpr uint16_t kPlayerBits = 0x3FF;  // directions and buttons 1 to 6

    CReplayStore();
    CReplayStore(const CReplayStore&) = delete;
    CReplayStore& operator=(const CReplayStore&) = delete;

    // Recording and playback, called by the battle managers.
    void Reset(int32_t matchCount, int32_t gameMode);
    void StoreMatchSettings(int32_t matchIndex, const MatchSettings& settings);
    void LoadMatchSettings(int32_t matchIndex, MatchSettings& settings);
    void AttachPlayback(int32_t matchIndex, MatchSettings& settings);
    void RecordFrame();
    void PlaybackFrame();
    void PushInput(uint16_t word);
    void PeekInput(uint16_t& out);
    // True when the played-back run has used up the input of its last match. A replay that logs
    // no player's input (computer players alone) never runs out: the battle ends it at the end of
    // the match, where the recorded run ended.
    bool IsPlaybackFinished();
    void CopyInputsSince(std::deque<uint16_t>& mirror);
    void ClearCurrentLog();
    // The words of the current record's input log (in playback: those not yet played).
    size_t CurrentInputCount();

    // A free file name for the recorded run, relative to the save folder ("replay/...rep"),
    // built from the date, the mode and the fighters, or from the patterns of
    // "configexzq.ini". Player names may be null (not given); they are made safe for a path.
    std::string MakeFileName(const char* playerName1, const char* playerName2) const;
    std::string MakeFileName(const std::tm& now, const char* playerName1, const char* playerName2) const;
    // Writes the recorded run; false (with LastError) when nothing was recorded, the path leaves
    // the save folder or the file cannot be written. A relative path is taken in the save folder.
    bool Save(const std::string& path);
    bool Save(const std::string& path, const std::tm& now);
    // Reads a replay. A missing, foreign, damaged or implausible file is refused with a message
    // (LastError) and the store is left exactly as it was.
    bool Load(const std::string& path);
    // The file's first four bytes; 0xFFFFFFFF when it cannot be read or is shorter.
    static uint32_t PeekVersion(const std::string& path);
    // Whether this build plays replays of that data version id.
    static bool IsPlayableVersion(uint32_t version);

    // The file's bytes for the recorded run (month and day as given), and their reader into
    // separate records (no disk access, the store untouched).
    std::vector<uint8_t> Serialise(uint8_t month, uint8_t day);
    static bool Deserialise(std::span<const uint8_t> bytes, ReplayHeader& header, std::vector<ReplayMatch>& matches,
                            std::string* error);

    const std::string& LastError() const { return lastError_; }

    CInputManager* recordSources[2] = {nullptr, nullptr};
    CInputManagerEx playbackInputs[2];
    InputBinding playbackBindings[2];
    ReplayHeader header;
    std::vector<ReplayMatch> matches;
    ReplayMatch* current = nullptr;
    std::string loadedPath;
    CCriticalSection lock;
    int8_t lastMatchIndex = 0;
    int8_t playbackMatchIndex = 0;

private:
    ReplayMatch* MatchAt(int32_t matchIndex);
    uint16_t PopCurrent();

    std::string lastError_;
};
