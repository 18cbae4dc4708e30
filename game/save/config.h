#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

// Replay-save policies of the settings.
enum ReplaySavePolicy : uint8_t {
    kReplaySaveAll = 0,
    kReplaySaveOffline = 1,
    kReplaySaveNetwork = 2,
    kReplaySaveNone = 3,
    kReplaySaveAsk = 4,  // ask after each offline match; network matches are not saved
};

// The settings that outlive a run, kept in "configzq.dat" in the save folder.
class CConfig {
public:
    static constexpr const char* kFileName = "configzq.dat";
    static constexpr size_t kMaxNameBytes = 260;
    static constexpr size_t kMaxHistoryEntries = 10;
    static constexpr size_t kMaxHistoryEntryBytes = 1024;
    // Largest file the format allows: the fixed fields, two full names and a full history.
    static constexpr size_t kMaxFileBytes =
        55 + 2 * kMaxNameBytes + kMaxHistoryEntries * (4 + kMaxHistoryEntryBytes);

    CConfig();

    // Writes the settings file; false (the old file untouched) when it cannot be written.
    bool Save();
    // Reads the settings file. A missing file returns false silently. A file that ends early gives
    // the fields it holds (the rest keep their values); one that is oversized or holds a name or
    // history entry longer than the format allows is refused with a message, kept aside as
    // ".bad", and the record stays as it was. Values out of their range are brought into it.
    bool Load();

    // The file's bytes for the record as it stands, and the reader behind Load (no disk access;
    // false and the record unchanged on malformed bytes).
    std::vector<uint8_t> Serialise() const;
    bool Deserialise(std::span<const uint8_t> bytes, std::string* error);

    // Why the last Load or Save failed; empty after a success or a missing file.
    const std::string& LastError() const { return lastError_; }

    std::string profileFile1P;  // file names inside "profile/" of the profiles used last
    std::string profileFile2P;
    uint32_t hostPort;
    uint16_t lastAddress[4];  // one octet per value, first octet first
    uint32_t lastPort;
    std::deque<std::string> connectHistory;  // "%s:%d", most recent first
    uint8_t reservedFlags[3];
    int32_t reservedValue;
    int32_t difficulty;  // 0 to 3
    int32_t bgmVolume;   // percent
    int32_t seVolume;    // percent
    uint8_t fullScreen;
    uint8_t halfRateBattleDraw;
    uint8_t showFrameRate;
    uint8_t replaySavePolicy;

private:
    void ClampValues();

    std::string lastError_;
};
