#include "game/save/config.h"

#include <algorithm>

#include "game/id_maps.h"
#include "game/save/save_bytes.h"
#include "game/save/save_file.h"
#include "platform/os/message_box.h"

namespace {
constexpr uint32_t kDefaultPort = 10800;

// Text of a counted field up to its first zero byte.
std::string UpToZero(const std::string& bytes) {
    return bytes.substr(0, bytes.find('\0'));
}
}  // namespace

CConfig::CConfig()
    : profileFile1P("Profile1P.dat"),
      profileFile2P("Profile2P.dat"),
      hostPort(kDefaultPort),
      lastAddress{192, 168, 0, 1},
      lastPort(kDefaultPort),
      reservedFlags{1, 1, 1},
      reservedValue(1),
      difficulty(1),
      bgmVolume(100),
      seVolume(100),
      fullScreen(0),
      halfRateBattleDraw(0),
      showFrameRate(0),
      replaySavePolicy(kReplaySaveAsk) {}

std::vector<uint8_t> CConfig::Serialise() const {
    ByteWriter out;
    out.U32(GetDataVersionId());
    // Names and history entries longer than their fields keep what fits of them, cut before a
    // character that would not fit whole rather than inside it.
    for (const std::string* name : {&profileFile1P, &profileFile2P}) {
        std::string kept = FitToBytes(*name, kMaxNameBytes);
        out.U32(static_cast<uint32_t>(kept.size()));
        out.Bytes(kept.data(), kept.size());
    }
    out.U32(hostPort);
    for (uint16_t octet : lastAddress)
        out.U16(octet);
    out.U32(lastPort);
    size_t entries = std::min(connectHistory.size(), kMaxHistoryEntries);
    out.U32(static_cast<uint32_t>(entries));
    for (size_t i = 0; i < entries; ++i) {
        std::string kept = FitToBytes(connectHistory[i], kMaxHistoryEntryBytes);
        out.U32(static_cast<uint32_t>(kept.size()));
        out.Bytes(kept.data(), kept.size());
    }
    out.Bytes(reservedFlags, sizeof(reservedFlags));
    out.I32(reservedValue);
    out.I32(difficulty);
    out.I32(bgmVolume);
    out.I32(seVolume);
    out.U8(fullScreen);
    out.U8(halfRateBattleDraw);
    out.U8(showFrameRate);
    out.U8(replaySavePolicy);
    return std::move(out.Data());
}

namespace {
enum class Counted { kRead, kCutOff, kTooLong };

// A counted text field: its length, then that many bytes (taken up to the first zero byte).
Counted ReadCounted(ByteReader& in, size_t limit, std::string& text) {
    uint32_t length;
    if (!in.Read(length))
        return Counted::kCutOff;
    // The program never writes a longer field: what follows would no longer line up, so the file
    // is refused.
    if (length > limit)
        return Counted::kTooLong;
    if (!ReadText(in, text, length))
        return Counted::kCutOff;
    text = UpToZero(text);
    return Counted::kRead;
}

// Reads the fields in file order into `read`. A file that ends early stops the reading there:
// the fields it holds are taken and the rest keep their values; a name or history entry cut off
// is not taken. Bytes after the options are not looked at. False only for a field longer than
// the format allows.
bool ReadFields(ByteReader& in, CConfig& read, std::string* error) {
    uint32_t version;
    if (!in.Read(version))
        return true;
    // Either data version id is accepted: the settings do not depend on the data set.
    for (std::string* name : {&read.profileFile1P, &read.profileFile2P}) {
        std::string text;
        switch (ReadCounted(in, CConfig::kMaxNameBytes, text)) {
            case Counted::kCutOff:
                return true;
            case Counted::kTooLong:
                return RefuseRead(error, "a profile name is too long");
            case Counted::kRead:
                // An empty name keeps the current one. Mend: so does one that is no plain file
                // name: the profile is opened under it, and a "/" or ".." would lead elsewhere.
                if (IsPlainFileName(text))
                    *name = text;
                break;
        }
    }
    if (!in.Read(read.hostPort))
        return true;
    for (uint16_t& octet : read.lastAddress)
        if (!in.Read(octet))
            return true;
    uint32_t entries;
    if (!in.Read(read.lastPort) || !in.Read(entries))
        return true;
    // Every entry holds at least its length, so a false count ends with the file.
    for (uint32_t i = 0; i < entries; ++i) {
        std::string text;
        switch (ReadCounted(in, CConfig::kMaxHistoryEntryBytes, text)) {
            case Counted::kCutOff:
                return true;
            case Counted::kTooLong:
                return RefuseRead(error, "a connect history entry is too long");
            case Counted::kRead:
                if (!text.empty())
                    read.connectHistory.push_back(text);
                break;
        }
    }
    for (uint8_t& flag : read.reservedFlags)
        if (!in.Read(flag))
            return true;
    for (int32_t* value : {&read.reservedValue, &read.difficulty, &read.bgmVolume, &read.seVolume})
        if (!in.Read(*value))
            return true;
    for (uint8_t* option : {&read.fullScreen, &read.halfRateBattleDraw, &read.showFrameRate, &read.replaySavePolicy})
        if (!in.Read(*option))
            return true;
    return true;
}
}  // namespace

bool CConfig::Deserialise(std::span<const uint8_t> bytes, std::string* error) {
    ByteReader in(bytes.data(), bytes.size());
    CConfig read = *this;
    if (!ReadFields(in, read, error))
        return false;
    read.ClampValues();
    read.lastError_ = lastError_;
    *this = std::move(read);
    return true;
}

// Mend: the menus, the match record and the network code index tables and ports with these
// values: one out of its range (a damaged or hand-edited file) is brought into it instead of used
// as found.
void CConfig::ClampValues() {
    difficulty = std::clamp(difficulty, 0, 3);
    bgmVolume = std::clamp(bgmVolume, 0, 100);
    seVolume = std::clamp(seVolume, 0, 100);
    if (replaySavePolicy > kReplaySaveAsk)
        replaySavePolicy = kReplaySaveAsk;
    for (uint16_t& octet : lastAddress)
        octet = std::min<uint16_t>(octet, 255);
    if (hostPort > 65535)
        hostPort = kDefaultPort;
    if (lastPort > 65535)
        lastPort = kDefaultPort;
}

bool CConfig::Save() {
    lastError_.clear();
    std::vector<uint8_t> bytes = Serialise();
    return WriteFileReplacing(SavePath(kFileName), bytes, &lastError_);
}

bool CConfig::Load() {
    lastError_.clear();
    const std::string path = SavePath(kFileName);
    std::vector<uint8_t> bytes;
    std::string error;
    switch (ReadSavedFile(path, kMaxFileBytes, bytes, &error)) {
        case ReadResult::kMissing:
            return false;
        case ReadResult::kFailed:
            // Kept aside as the score data are: whatever stands in the file's place (a folder, a file
            // that cannot be opened) would otherwise block every later save.
            break;
        case ReadResult::kTooLarge:
            error = "it is too large to be a settings file";
            break;
        case ReadResult::kOk:
            if (Deserialise(bytes, &error))
                return true;
            break;
    }
    const std::string aside = KeepAsideAsBad(path);
    lastError_ = "The settings file is damaged (" + error + "); the defaults are used" +
                 (aside.empty() ? "." : ", and the old file was kept as \"" + aside + "\".");
    platform::ShowMessageBox(lastError_, "Skyvault");
    return false;
}
