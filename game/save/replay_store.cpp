/*
 * Records matches as a set-up plus a log of 16-bit input words, writes and reads them as replay
 * files, and feeds the words back through two input managers. Recording runs Reset,
 * StoreMatchSettings, RecordFrame for every frame, then MakeFileName and Save. Playback runs Load,
 * LoadMatchSettings, then PlaybackFrame for every frame; AttachPlayback instead stores a set-up
 * and plays the words PushInput brings. The log marks neither frames nor players, so recording and
 * playback must agree on who is logged and in which order. The current record is a pointer into
 * the vector of matches, so replacing that vector must also reset it.
 */
#include "game/save/replay_store.h"

#include <algorithm>
#include <cstdio>

#include "game/game_mode.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/net_session.h"
#include "game/save/save_bytes.h"
#include "game/save/save_file.h"
#include "game/system_input.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace {
constexpr const char* kIniFile = "configexzq.ini";
// 210 is 0xD2, the low half of 0x100D2 below; IsPlayableVersion relies on that overlap.
constexpr uint32_t kDataVersionWithSibling = 210;
constexpr uint32_t kDataVersionWithoutSibling = 0x100D2;
constexpr int kDifficultyCount = 4;
// Deserialise refuses any mode above this one, so a mode numbered higher needs this limit raised
// before its replays load.
constexpr int kLastGameMode = kModePractice;
// Suffixes tried before giving up on a free file name.
constexpr int kMaxNameSuffix = 100000;

// Challenge shares the story file pattern and folder, but MakeFileName still fills in the second
// player and fighter of a pattern for it, because its own `story` flag is true for kModeStory
// alone.
bool IsStoryName(uint8_t mode) {
    return mode == kModeStory || mode == kModeChallenge;
}

// The word a recorded player's manager produced this frame.
uint16_t CurrentWord(const CInputManager& manager) {
    // The extended manager already holds its finished word; for a plain one the word is rebuilt
    // below from the axes and buttons, where a negative axis means up or left.
    if (const auto* ex = dynamic_cast<const CInputManagerEx*>(&manager))
        return ex->producedWord;
    uint16_t word = 0;
    if (manager.vertical < 0)
        word |= input_bits::Up;
    else if (manager.vertical > 0)
        word |= input_bits::Down;
    if (manager.horizontal < 0)
        word |= input_bits::Left;
    else if (manager.horizontal > 0)
        word |= input_bits::Right;
    // Buttons are numbered from 1 in the input word but stored from index 0.
    for (int n = 1; n <= input_bits::ButtonCount; ++n) {
        if (manager.buttons[n - 1] != 0)
            word |= input_bits::Button(n);
    }
    return word;
}

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", value);
    return text;
}

void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the token is not
    // expanded again and the loop ends. The token must not be empty, since an empty one is found
    // at every position.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

// Every folder and file part made safe: no empty, "." or ".." parts, no reserved characters.
std::string SafeRelativePath(const std::string& path) {
    std::string result;
    size_t start = 0;
    // The bound includes path.size() because a trailing slash puts `start` exactly there; the last
    // part is then empty and skipped. "/a//b/" comes out as "a/b", so the result is always
    // relative.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            if (!result.empty())
                result += '/';
            result += SanitiseFileName(part);
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return result;
}

std::string ResolvePath(const std::string& path) {
    return !path.empty() && path[0] == '/' ? path : SavePath(path);
}

bool HasParentReference(const std::string& path) {
    size_t start = 0;
    for (;;) {
        size_t slash = path.find('/', start);
        // Compares the whole part between slashes: "replay/../x" is caught, while "a..b" is an
        // ordinary name and passes.
        if (path.compare(start, slash == std::string::npos ? std::string::npos : slash - start, "..") == 0)
            return true;
        if (slash == std::string::npos)
            return false;
        start = slash + 1;
    }
}

std::tm LocalTimeNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct rather than a buffer shared between threads. Its month
    // counts from 0 and its year from 1900, which the users of this time correct for.
    localtime_r(&now, &local);
    return local;
}

bool ReadDeck(ByteReader& in, std::deque<uint16_t>& deck) {
    uint32_t count;
    // The count is checked against the bytes left before any card is taken, so the reads in the
    // loop need no check and a damaged count cannot grow the deck. Cards are appended, so the deck
    // must come in empty.
    if (!in.Read(count) || count > CReplayStore::kMaxDeckCards || !CanRead(in, count, 2))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t card;
        in.Read(card);
        deck.push_back(card);
    }
    return true;
}
}  // namespace

void ReplayMatch::PopInput(uint16_t& out) {
    if (inputLog.empty()) {
        out = 0;
        return;
    }
    out = inputLog.front();
    inputLog.pop_front();
}

CReplayStore::CReplayStore() {
    // The bindings point at managers inside this same object, which is why the store cannot be
    // copied.
    for (int i = 0; i < 2; ++i)
        playbackBindings[i].manager = &playbackInputs[i];
}

// Takes no lock itself: the caller must hold it, and the pointer is good only until `matches` is
// replaced by Reset or Load.
ReplayMatch* CReplayStore::MatchAt(int32_t matchIndex) {
    if (matchIndex < 0 || static_cast<size_t>(matchIndex) >= matches.size())
        return nullptr;
    return &matches[static_cast<size_t>(matchIndex)];
}

// ---- recording and playback ----

void CReplayStore::Reset(int32_t matchCount, int32_t gameMode) {
    // A count of zero or less changes nothing at all; the old records and the current one stay in
    // use.
    if (matchCount <= 0)
        return;
    CScopedLock guard(lock);
    header.gameMode = static_cast<uint8_t>(gameMode);
    lastMatchIndex = 0;
    // Mend: at most 127 records, the highest index a signed byte holds.
    matches.assign(static_cast<size_t>(std::min(matchCount, kMaxMatches)), ReplayMatch{});
    // The record being written or played went with the records dropped; kept, the next frame's
    // word would be written into freed memory.
    current = nullptr;
}

void CReplayStore::StoreMatchSettings(int32_t matchIndex, const MatchSettings& settings) {
    CScopedLock guard(lock);
    ReplayMatch* match = MatchAt(matchIndex);
    if (!match)
        return;
    // From here on PushInput writes to this record. Its log is not emptied, so storing settings
    // twice for one index continues the same log.
    current = match;
    for (int i = 0; i < 2; ++i) {
        const MatchPlayer& player = settings.players[i];
        match->characterIds[i] = static_cast<int8_t>(player.characterId);
        match->palettes[i] = player.palette;
        match->decks[i] = player.deck;
        match->sides[i] = player.side;
        match->controls[i] = player.control;
        // A player without a binding is not recorded: the null source makes RecordFrame skip the
        // player and Serialise leave the player's flag clear.
        if (player.inputBinding) {
            match->comboModes[i] = player.inputBinding->comboMode;
            recordSources[i] = player.inputBinding->manager;
        } else {
            recordSources[i] = nullptr;
        }
    }
    match->difficulty = static_cast<int8_t>(settings.difficulty);
    match->stageId = settings.stageId;
    match->musicId = settings.musicId;
    match->randomSeed = settings.randomSeed;
    // Taking the larger index means that storing match 0 again after match 2 still leaves three
    // matches to be written. The cast fits because Reset and Load hold at most 127 records, so the
    // index ends at 126.
    lastMatchIndex = std::max<int8_t>(lastMatchIndex, static_cast<int8_t>(matchIndex));
}

void CReplayStore::LoadMatchSettings(int32_t matchIndex, MatchSettings& settings) {
    CScopedLock guard(lock);
    ReplayMatch* match = MatchAt(matchIndex);
    if (!match)
        return;
    playbackMatchIndex = static_cast<int8_t>(matchIndex);
    // PlaybackFrame removes words from this record as it plays, so the log is used up afterwards
    // and a second showing needs the file loaded again.
    current = match;
    for (int i = 0; i < 2; ++i) {
        MatchPlayer& player = settings.players[i];
        player.characterId = match->characterIds[i];
        player.palette = match->palettes[i];
        player.deck = match->decks[i];
        player.side = match->sides[i];
        player.control = match->controls[i];
        // A player without a flag has no words in the log. Giving that player a playback binding
        // would leave the manager without input, so the binding is null.
        if (header.playerFlags & (1u << i)) {
            playbackBindings[i].comboMode = match->comboModes[i];
            player.inputBinding = &playbackBindings[i];
        } else {
            player.inputBinding = nullptr;
        }
    }
    settings.difficulty = match->difficulty;
    settings.stageId = match->stageId;
    settings.musicId = match->musicId;
    settings.randomSeed = match->randomSeed;
}

void CReplayStore::AttachPlayback(int32_t matchIndex, MatchSettings& settings) {
    CScopedLock guard(lock);
    // The flags must be set from the bindings here, since PlaybackFrame uses them to decide whose
    // words to take from the log.
    header.playerFlags =
        static_cast<uint8_t>((settings.players[0].inputBinding ? 1 : 0) | (settings.players[1].inputBinding ? 2 : 0));
    // Must come before the loop, which replaces the bindings: the record sources are to be the
    // players' real managers, not the playback ones. The call takes `lock` a second time, so the
    // lock has to allow re-entry by the thread that holds it.
    StoreMatchSettings(matchIndex, settings);
    for (int i = 0; i < 2; ++i) {
        playbackInputs[i].useSupplied = 1;
        playbackInputs[i].suppliedWord = 0;
        MatchPlayer& player = settings.players[i];
        if (player.inputBinding) {
            // The combo mode has to be copied before the next line redirects the binding it is
            // read from.
            playbackBindings[i].comboMode = player.inputBinding->comboMode;
            player.inputBinding = &playbackBindings[i];
        }
    }
}

void CReplayStore::RecordFrame() {
    uint16_t functionKeys = 0;
    // Function keys steer replays and practice offline only: a network peer never sees them.
    if (!CurrentNetSession()) {
        for (int k = 0; k < 6; ++k) {
            if (IsKeyPressed(kFunctionKeyCodes[k], false, false, false))
                functionKeys |= kFunctionKeyBits[k];
        }
    }
    // Player 1's word goes first and player 2's second, so with both recorded, frame n counted
    // from 0 lies at positions 2n and 2n + 1. The mask keeps the low ten bits and frees the upper
    // six for the function keys, which travel in player 1's word alone.
    if (recordSources[0])
        PushInput(static_cast<uint16_t>((CurrentWord(*recordSources[0]) & kPlayerBits) | functionKeys));
    if (recordSources[1])
        PushInput(static_cast<uint16_t>(CurrentWord(*recordSources[1]) & kPlayerBits));
}

uint16_t CReplayStore::PopCurrent() {
    CScopedLock guard(lock);
    uint16_t word = 0;
    // With no current record or an empty log the word stays 0, so playback past the end supplies
    // no direction and no button.
    if (current)
        current->PopInput(word);
    return word;
}

void CReplayStore::PlaybackFrame() {
    if (header.playerFlags & 1) {
        const uint16_t word = PopCurrent();
        // Splits what RecordFrame joined: 0x8011 supplies 0x011 to the manager and presses the key
        // with code 59. All six keys are set on every frame, so a key whose bit is clear is
        // released again.
        playbackInputs[0].suppliedWord = word & kPlayerBits;
        for (int k = 0; k < 6; ++k)
            SetKeyState(kFunctionKeyCodes[k], (word & kFunctionKeyBits[k]) ? 1 : 0);
    }
    // Must follow player 1's pop. Swapping the two, or popping for a player who was not recorded,
    // would hand each player the other's words from then on.
    if (header.playerFlags & 2)
        playbackInputs[1].suppliedWord = PopCurrent() & kPlayerBits;
}

void CReplayStore::PushInput(uint16_t word) {
    CScopedLock guard(lock);
    if (current)
        current->inputLog.push_back(word);
}

void CReplayStore::PeekInput(uint16_t& out) {
    CScopedLock guard(lock);
    out = current && !current->inputLog.empty() ? current->inputLog.front() : 0;
}

bool CReplayStore::IsPlaybackFinished() {
    CScopedLock guard(lock);
    // Computer players alone log no input: their match ends by itself, as the recorded one did.
    if (current && (header.playerFlags & 3) == 0)
        return false;
    // An empty log ends the replay only in its last match; in an earlier one the next match is
    // still to be loaded.
    return (!current || current->IsInputEmpty()) && lastMatchIndex == playbackMatchIndex;
}

void CReplayStore::CopyInputsSince(std::deque<uint16_t>& mirror) {
    CScopedLock guard(lock);
    // The mirror's length serves as the position reached: with 4 words in the mirror and 10 in the
    // log, the last 6 are appended. Contents are not compared, so the mirror must be a copy of the
    // log's beginning, with nothing popped from the log in between.
    if (!current || mirror.size() >= current->inputLog.size())
        return;
    mirror.insert(mirror.end(), current->inputLog.begin() + static_cast<std::ptrdiff_t>(mirror.size()),
                  current->inputLog.end());
}

void CReplayStore::ClearCurrentLog() {
    CScopedLock guard(lock);
    if (current)
        current->inputLog.clear();
}

size_t CReplayStore::CurrentInputCount() {
    CScopedLock guard(lock);
    return current ? current->inputLog.size() : 0;
}

// ---- file names ----

std::string CReplayStore::MakeFileName(const char* playerName1, const char* playerName2) const {
    return MakeFileName(LocalTimeNow(), playerName1, playerName2);
}

std::string CReplayStore::MakeFileName(const std::tm& now, const char* playerName1, const char* playerName2) const {
    const uint8_t mode = header.gameMode;
    const bool story = mode == kModeStory;
    const std::string folder1 = matches.empty() ? "" : GetCharacterName(matches[0].characterIds[0]);
    const std::string folder2 = matches.empty() ? "" : GetCharacterName(matches[0].characterIds[1]);

    std::string base;
    const std::string ini = SavePath(kIniFile);
    // Without the ini file, or when its pattern comes out empty, `base` stays empty and the
    // built-in name below is used.
    if (platform::FileExists(ini)) {
        std::string pattern =
            FitToBytes(platform::ReadIniString(ini, "replay", IsStoryName(mode) ? "file_story" : "file_vs", ""), 259);
        // Backslashes become slashes first, because SafeRelativePath splits folders at slashes
        // alone.
        std::replace(pattern.begin(), pattern.end(), '\\', '/');
        // "%min" before "%m", which it begins with; "%d" after the other date fields.
        ReplaceAll(pattern, "%h", TwoDigits(now.tm_hour));
        ReplaceAll(pattern, "%min", TwoDigits(now.tm_min));
        ReplaceAll(pattern, "%sec", TwoDigits(now.tm_sec));
        ReplaceAll(pattern, "%y", TwoDigits(now.tm_year % 100));
        ReplaceAll(pattern, "%m", TwoDigits(now.tm_mon + 1));
        ReplaceAll(pattern, "%d", TwoDigits(now.tm_mday));
        // Mend: names come from players and network peers: nothing in them may steer the path or
        // be read as a further placeholder.
        auto safeName = [](const char* name) {
            std::string safe = SanitiseFileName(name);
            std::replace(safe.begin(), safe.end(), '%', '_');
            return safe;
        };
        // A null name leaves its placeholder standing in the pattern as plain text. Names go in
        // before the fighter placeholders are expanded, so a player called "%c1" would otherwise
        // turn into a fighter's name; it becomes "_c1".
        if (playerName1)
            ReplaceAll(pattern, "%p1", safeName(playerName1));
        if (playerName2 && !story)
            ReplaceAll(pattern, "%p2", safeName(playerName2));
        ReplaceAll(pattern, "%c1", story ? folder1 + "_story" : folder1);
        if (!story)
            ReplaceAll(pattern, "%c2", folder2);
        pattern = SafeRelativePath(pattern);
        if (!pattern.empty())
            base = std::string(kFolder) + "/" + pattern;
    }
    if (base.empty()) {
        char text[160];
        // tm_year counts from 1900, so 2031 is stored as 131 and gives 31.
        const int year = now.tm_year % 100, month = now.tm_mon + 1;
        if (IsStoryName(mode))
            std::snprintf(text, sizeof(text), "story/%02d%02d%02d_%02d%02d_%s_story", year, month, now.tm_mday,
                          now.tm_hour, now.tm_min, folder1.c_str());
        else
            std::snprintf(text, sizeof(text), "%02d%02d%02d_%02d%02d_%s_%s", year, month, now.tm_mday, now.tm_hour,
                          now.tm_min, folder1.c_str(), folder2.c_str());
        base = std::string(kFolder) + "/" + text;
    }
    // Room for the longest suffix within the path limit.
    base = FitToBytes(base, kMaxPathBytes - 11);
    // Mend: the search for a free name ends after its largest suffix rather than never.
    std::string name = base + ".rep";
    // Tries the bare name, then "_0", "_1" and so on up to "_99999", which with ".rep" takes 10 of
    // the 11 bytes kept free. If all are taken, the last one tried is returned. The name is only
    // free at the moment of the check; nothing reserves it.
    for (int suffix = 0; platform::FileExists(SavePath(name)) && suffix < kMaxNameSuffix; ++suffix)
        name = base + "_" + std::to_string(suffix) + ".rep";
    return name;
}

// ---- files ----

bool CReplayStore::IsPlayableVersion(uint32_t version) {
    // Without the sibling data the whole id must equal 0x100D2. With it only the low 16 bits
    // count, so both 210 and 0x100D2 are accepted.
    if (IsSiblingDataMissing())
        return version == kDataVersionWithoutSibling;
    return (version & 0xFFFF) == kDataVersionWithSibling;
}

std::vector<uint8_t> CReplayStore::Serialise(uint8_t month, uint8_t day) {
    CScopedLock guard(lock);
    header.month = month;
    header.day = day;
    // Mend: never more records than the store holds (one more would be read past its end), never
    // a deck the reader would refuse (more than 255 cards) nor a log longer than it reads.
    header.matchCount = static_cast<uint8_t>(std::clamp<int>(lastMatchIndex + 1, 0, static_cast<int>(matches.size())));
    // The flags come from the record sources, which also decide what RecordFrame logs; flags that
    // differed from them would make playback split the log wrongly.
    header.playerFlags = static_cast<uint8_t>((recordSources[1] ? 2 : 0) | (recordSources[0] ? 1 : 0));
    ByteWriter out;
    out.U32(GetDataVersionId());
    // The header goes out as raw memory, which works because it consists of single bytes, without
    // padding or byte order.
    out.Bytes(&header, sizeof(header));
    // The field order here is the file format, and Deserialise must follow it step by step. A
    // player takes 9 bytes plus 2 per card, and the rest of a match 11 bytes plus 2 per input
    // word: two 20-card decks and an empty log make 2 * 49 + 11 = 109 bytes.
    for (int m = 0; m < header.matchCount; ++m) {
        const ReplayMatch& match = matches[static_cast<size_t>(m)];
        for (int i = 0; i < 2; ++i) {
            out.U8(static_cast<uint8_t>(match.characterIds[i]));
            out.U8(match.palettes[i]);
            // The shortened count is what gets written, so the reader stays in step with the cards
            // that follow.
            const size_t cards = std::min<size_t>(match.decks[i].size(), kMaxDeckCards);
            out.U32(static_cast<uint32_t>(cards));
            for (size_t c = 0; c < cards; ++c)
                out.U16(match.decks[i][c]);
            out.U8(match.sides[i]);
            out.U8(match.controls[i]);
            out.U8(match.comboModes[i]);
        }
        out.U8(static_cast<uint8_t>(match.difficulty));
        out.U8(match.stageId);
        out.U8(match.musicId);
        out.U32(match.randomSeed);
        const size_t words = std::min<size_t>(match.inputLog.size(), kMaxInputWords);
        out.U32(static_cast<uint32_t>(words));
        for (size_t w = 0; w < words; ++w)
            out.U16(match.inputLog[w]);
    }
    return std::move(out.Data());
}

bool CReplayStore::Deserialise(std::span<const uint8_t> bytes, ReplayHeader& header, std::vector<ReplayMatch>& matches,
                               std::string* error) {
    ByteReader in(bytes.data(), bytes.size());
    uint32_t version;
    ReplayHeader read;
    if (!in.Read(version) || !in.ReadBytes(&read, sizeof(read)))
        return RefuseRead(error, "The file is too short to be a replay.");
    // Checked before any other field, so that a file of another data set is reported as such and
    // not as damaged.
    if (!IsPlayableVersion(version))
        return RefuseRead(error, "This replay was recorded with another data set and cannot be played.");
    // Mend: a replay with no match, a count beyond the store's 127, a mode, player flag, fighter,
    // palette, side, control or difficulty that does not exist, a deck of more than 255 cards or a
    // record cut short is refused with a message, the store left as it was.
    if (read.matchCount == 0 || read.matchCount > kMaxMatches)
        return RefuseRead(error, "The replay holds no playable match.");
    if (read.gameMode > kLastGameMode || read.playerFlags > 3)
        return RefuseRead(error, "The replay's header is damaged.");
    // Everything is read into local records, and the caller's header and matches are assigned only
    // after the last check has passed.
    std::vector<ReplayMatch> records(read.matchCount);
    for (ReplayMatch& match : records) {
        for (int i = 0; i < 2; ++i) {
            // The conditions run from left to right and stop at the first failure, so their order
            // is the order of the bytes in the file.
            if (!in.Read(match.characterIds[i]) || !in.Read(match.palettes[i]) || !ReadDeck(in, match.decks[i]) ||
                !in.Read(match.sides[i]) || !in.Read(match.controls[i]) || !in.Read(match.comboModes[i]))
                return RefuseRead(error, "The replay is cut off or a deck is damaged.");
            if (!IsFighterId(match.characterIds[i]) || match.palettes[i] >= kPaletteCount || match.sides[i] > 1 ||
                match.controls[i] > kControlPracticeDummy)
                return RefuseRead(error, "The replay names a fighter or a set-up that does not exist.");
        }
        uint32_t words;
        if (!in.Read(match.difficulty) || !in.Read(match.stageId) || !in.Read(match.musicId) ||
            !in.Read(match.randomSeed) || !in.Read(words))
            return RefuseRead(error, "The replay is cut off.");
        // The field is signed, so a byte of 0xFF reads as -1 and needs the lower bound; 0 to 3
        // pass.
        if (match.difficulty < 0 || match.difficulty >= kDifficultyCount)
            return RefuseRead(error, "The replay names a difficulty that does not exist.");
        // Checking the announced length against the remaining bytes first keeps a damaged count
        // from filling memory, and lets the loop below read without checks.
        if (words > kMaxInputWords || !CanRead(in, words, 2))
            return RefuseRead(error, "The replay's input log is cut off.");
        for (uint32_t w = 0; w < words; ++w) {
            uint16_t word;
            in.Read(word);
            match.inputLog.push_back(word);
        }
    }
    // Bytes after the last match are not looked at.
    header = read;
    matches = std::move(records);
    return true;
}

bool CReplayStore::Save(const std::string& path) {
    return Save(path, LocalTimeNow());
}

bool CReplayStore::Save(const std::string& path, const std::tm& now) {
    lastError_.clear();
    // Mend: any ".." part of the path is refused, wherever it stands, and so is a save with no
    // record to write.
    if (path.empty() || HasParentReference(path)) {
        lastError_ = "\"" + path + "\" is not a place for a replay.";
        return false;
    }
    if (matches.empty()) {
        lastError_ = "No match was recorded.";
        return false;
    }
    const std::string full = ResolvePath(path);
    const size_t slash = full.find_last_of('/');
    std::string error;
    // No folder is made when the path has no slash or when its only slash is the leading one, as
    // in "/x.rep".
    if (slash != std::string::npos && slash != 0 && !MakeFolderPath(full.substr(0, slash), &error)) {
        lastError_ = "The folder for \"" + path + "\" could not be made (" + error + ").";
        return false;
    }
    // tm_mon runs from 0 to 11, while the header stores 1 to 12.
    std::vector<uint8_t> bytes = Serialise(static_cast<uint8_t>(now.tm_mon + 1), static_cast<uint8_t>(now.tm_mday));
    return WriteFileReplacing(full, bytes, &lastError_);
}

bool CReplayStore::Load(const std::string& path) {
    lastError_.clear();
    std::vector<uint8_t> bytes;
    std::string error;
    switch (ReadSavedFile(ResolvePath(path), kMaxFileBytes, bytes, &error)) {
        case ReadResult::kMissing:
            lastError_ = "The replay \"" + path + "\" does not exist.";
            loadedPath.clear();
            return false;
        // Unlike a missing or unreadable file, one beyond 64 MiB leaves `loadedPath` as it was.
        case ReadResult::kTooLarge:
            lastError_ = "The replay is too large to be played.";
            return false;
        case ReadResult::kFailed:
            lastError_ = "The replay could not be read (" + error + ").";
            loadedPath.clear();
            return false;
        case ReadResult::kOk:
            break;
    }
    // A file that cannot be opened or is of the other data version forgets the replay loaded
    // last; a damaged one is refused with the store, its path included, left as it was.
    ByteReader version(bytes.data(), bytes.size());
    uint32_t id = 0;
    // The id is read ahead of Deserialise because its refusal does not tell a foreign version from
    // damage, and only the former clears the path. A file too short for an id skips this and is
    // refused below.
    if (version.Read(id) && !IsPlayableVersion(id))
        loadedPath.clear();
    // Parsing goes into locals without holding the lock; the lock covers just the exchange, so a
    // long file does not hold up other threads and a refused one changes no record.
    ReplayHeader readHeader;
    std::vector<ReplayMatch> readMatches;
    if (!Deserialise(bytes, readHeader, readMatches, &lastError_))
        return false;
    CScopedLock guard(lock);
    header = readHeader;
    matches = std::move(readMatches);
    // Deserialise has let through 1 to 127 matches, so the index lies between 0 and 126 and fits
    // the signed byte.
    lastMatchIndex = static_cast<int8_t>(header.matchCount - 1);
    // As in Reset: the records the current one pointed into are gone. The index of the match
    // played back stays until the battle loads a match's settings.
    current = nullptr;
    loadedPath = path;
    // Clears the word left from an earlier playback, which would otherwise still be supplied until
    // the first PlaybackFrame.
    for (CInputManagerEx& input : playbackInputs) {
        input.useSupplied = 1;
        input.suppliedWord = 0;
    }
    return true;
}

uint32_t CReplayStore::PeekVersion(const std::string& path) {
    std::FILE* file = std::fopen(ResolvePath(path).c_str(), "rb");
    if (!file)
        return 0xFFFFFFFF;
    uint8_t bytes[4];
    const size_t got = std::fread(bytes, 1, sizeof(bytes), file);
    std::fclose(file);
    if (got != sizeof(bytes))
        return 0xFFFFFFFF;
    // The lowest byte comes first: D2 00 01 00 gives 0x100D2. The top byte is widened to unsigned
    // before the shift, because a value of 0x80 or more would not fit a signed int there.
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}
