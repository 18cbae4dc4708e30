/*
 * Keeps the player's progress and card collection and moves them to and from disk. Load reads the
 * file, Unpack restores the plaintext and ParsePlaintext fills the fields; Save runs the opposite
 * way through BuildPlaintext and Pack. Without a usable file, SetDefaults builds fresh data from
 * the card tables, default decks and story tables. RecomputeUnlocks must follow either route,
 * because it derives unlocks and the list of playable characters from the stored flags. The award
 * methods only queue keys in newCards; TakeNewCards later turns them into copy counts and a text
 * for display.
 */
#include "game/save/score_data.h"

#include <algorithm>

#include "engine/io/csv_reader.h"
#include "engine/io/data_format_constants.h"
#include "engine/util/compress.h"
#include "engine/util/hash_name.h"
#include "engine/util/random.h"
#include "game/game_mode.h"
#include "game/id_maps.h"
#include "game/save/default_deck.h"
#include "game/save/save_bytes.h"
#include "game/save/save_file.h"
#include "game/save/score_card_tables.h"
#include "platform/os/ini.h"
#include "platform/os/message_box.h"
#include "platform/os/paths.h"

namespace {
constexpr const char* kIniFile = "configexzq.ini";

// Tracks that count as heard once the sibling data set is mounted.
constexpr const char* kSiblingTracks[] = {
    "data/bgm/op.ogg",   "data/bgm/ta00.ogg", "data/bgm/st00.ogg", "data/bgm/ta01.ogg", "data/bgm/ta03.ogg",
    "data/bgm/st01.ogg", "data/bgm/st02.ogg", "data/bgm/ta05.ogg", "data/bgm/ta08.ogg", "data/bgm/st03.ogg",
    "data/bgm/ta04.ogg", "data/bgm/ta02.ogg", "data/bgm/st04.ogg", "data/bgm/ta07.ogg", "data/bgm/st05.ogg",
    "data/bgm/st06.ogg", "data/bgm/ta06.ogg", "data/bgm/sr.ogg",   "data/bgm/st10.ogg", "data/bgm/st11.ogg",
    "data/bgm/st12.ogg", "data/bgm/st13.ogg", "data/bgm/st14.ogg", "data/bgm/st15.ogg", "data/bgm/st16.ogg",
    "data/bgm/st17.ogg", "data/bgm/st18.ogg", "data/bgm/st19.ogg", "data/bgm/st20.ogg", "data/bgm/st21.ogg",
    "data/bgm/st22.ogg",
};
// The list is only walked and hashed, so an entry lost in an edit would otherwise go unnoticed.
static_assert(std::size(kSiblingTracks) == 31);

// RecomputeUnlocks erases these stages or inserts the next list, depending on the sibling data.
// Stages 10, 11, 13 and 14 are only in the next list, so they are not taken away again.
constexpr int32_t kStagesLockedWithoutSibling[] = {0, 1, 2, 3, 4, 5, 12, 15, 16, 17, 18};
constexpr int32_t kStagesUnlockedWithSibling[] = {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr int32_t kStartingCharacters[] = {0, 1, 15, 16, 17};
constexpr int32_t kStartingStages[] = {31, 10, 11};

// Also the number of card columns that ReadStoryChallenges reads from each row, the column number
// being the difficulty.
constexpr int kDifficultyCount = 4;
constexpr int32_t kFirstSpellCardId = 200;  // story boss cards below it have challenge records

// Used until real tables are set, so that GetScoreCardTables can return a reference and its
// callers need no null check.
class EmptyCardTables : public IScoreCardTables {
public:
    const ScoreCardList& CommonCards() override { return empty_; }
    bool LoadCharacterCards(int32_t, ScoreCardList& out) override {
        out.clear();
        return false;
    }

private:
    ScoreCardList empty_;
};

EmptyCardTables emptyCardTables;
// Never null: SetScoreCardTables turns a null argument back into the empty tables. The object is
// not owned here and must stay alive while it is set.
IScoreCardTables* cardTables = &emptyCardTables;

// Tells whether an id may index the arrays of kFighterCount entries.
bool IsFighter(int32_t character) {
    return character >= 0 && character < CScoreData::kFighterCount;
}

// Packs the owner into the high 16 bits and the card id into the low 16, so owner 3 and card 205
// give 0x000300CD. TakeNewCards splits the key the same way, so both must change together.
uint32_t CardKey(int32_t owner, int32_t card) {
    return (static_cast<uint32_t>(owner) << 16) | (static_cast<uint32_t>(card) & 0xFFFF);
}

// Only the low byte of the product is kept. The key depends on the position in the compressed
// data, not in the reversed stored data, so Pack and Unpack must both pass the compressed index.
uint8_t ScrambleKey(size_t position) {
    return static_cast<uint8_t>(position * data_format::kScoreScrambleMultiplier);
}

// Rarity of a draw of RandomInt(100).
uint16_t RarityOfRoll(uint32_t roll) {
    // Of the 100 possible rolls, 50 give rarity 1, 30 give 2 (20 to 49), 14 give 3 (6 to 19), 4
    // give 4 and 2 give 5. The tests must run from the highest limit down.
    if (roll >= 50)
        return 1;
    if (roll >= 20)
        return 2;
    if (roll >= 6)
        return 3;
    if (roll >= 2)
        return 4;
    return 5;
}

// Percent chance below which a related card is won, by chance class; 0 for an unknown class.
uint32_t RelatedCardChance(uint8_t chanceClass) {
    // Indexed by class, so class 1 gives 33 and class 5 gives 10. Entry 0 is 0, which no roll can
    // be below, so that class never wins.
    static constexpr uint32_t kChance[] = {0, 33, 20, 16, 13, 10};
    return chanceClass < std::size(kChance) ? kChance[chanceClass] : 0;
}

bool ReadPairs(ByteReader& in, std::map<int32_t, int32_t>& out) {
    uint32_t count;
    // One pair takes 8 bytes. Checking the whole list here is what lets the loop ignore the
    // results of its reads.
    if (!in.Read(count) || !CanRead(in, count, 8))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        int32_t card = 0, copies = 0;
        in.Read(card);
        in.Read(copies);
        // A card listed twice keeps the later count.
        out[card] = std::max(copies, 0);  // mend: a negative count reads as none owned
    }
    return true;
}

void WritePairs(ByteWriter& out, const std::map<int32_t, int32_t>& pairs) {
    out.U32(static_cast<uint32_t>(pairs.size()));
    for (const auto& [card, copies] : pairs) {
        out.I32(card);
        out.I32(copies);
    }
}
}  // namespace

void SetScoreCardTables(IScoreCardTables* tables) {
    cardTables = tables ? tables : &emptyCardTables;
}
IScoreCardTables& GetScoreCardTables() {
    return *cardTables;
}

// ---- file form ----

std::vector<uint8_t> CScoreData::BuildPlaintext() const {
    // The order and width of these writes are the file format. ParsePlaintext reads the fields in
    // the same sequence, so a change here needs the same change there, and files already saved
    // would no longer fit.
    ByteWriter out;
    out.U32(GetDataVersionId());
    out.U32(clearedDifficulties);
    out.Bytes(storyCleared, kFighterCount);
    out.Bytes(storyAvailable, kFighterCount);
    out.Bytes(characterUnlocked, kFighterCount);
    out.U32(static_cast<uint32_t>(heardMusic.size()));
    for (uint32_t hash : heardMusic)
        out.U32(hash);
    out.U32(static_cast<uint32_t>(unlockedStages.size()));
    for (int32_t stage : unlockedStages)
        out.I32(stage);
    WritePairs(out, commonCardCopies);
    out.U32(kFighterCount);
    for (int fighter = 0; fighter < kFighterCount; ++fighter) {
        WritePairs(out, ownedCardCopies[fighter]);
        out.U32(static_cast<uint32_t>(challengeRecords[fighter].size()));
        for (const ChallengeRecord& record : challengeRecords[fighter]) {
            for (int32_t field :
                 {record.owner, record.difficulty, record.cardId, record.tries, record.clears, record.best})
                out.I32(field);
        }
    }
    // Data() returns a reference, so without the move the whole buffer would be copied.
    return std::move(out.Data());
}

bool CScoreData::ParsePlaintext(std::span<const uint8_t> plaintext, std::string* error) {
    ByteReader in(plaintext.data(), plaintext.size());
    // Everything is parsed into this separate object and taken over only at the end, so refused
    // bytes leave the current data as they were.
    CScoreData read;
    uint32_t version, count;
    // The version id is not checked: both data sets read the same layout.
    if (!in.Read(version) || !in.Read(read.clearedDifficulties) || !in.ReadBytes(read.storyCleared, kFighterCount) ||
        !in.ReadBytes(read.storyAvailable, kFighterCount) || !in.ReadBytes(read.characterUnlocked, kFighterCount))
        return RefuseRead(error, "it ends inside the progress flags");
    if (!in.Read(count) || !CanRead(in, count, 4))
        return RefuseRead(error, "the music list is cut off");
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t hash;
        in.Read(hash);
        read.heardMusic.insert(hash);
    }
    if (!in.Read(count) || !CanRead(in, count, 4))
        return RefuseRead(error, "the stage list is cut off");
    for (uint32_t i = 0; i < count; ++i) {
        int32_t stage;
        in.Read(stage);
        read.unlockedStages.insert(stage);
    }
    if (!ReadPairs(in, read.commonCardCopies))
        return RefuseRead(error, "the common card list is cut off");
    uint32_t blocks;
    // More blocks than fighters would index past the arrays. Fewer are accepted, and the fighters
    // without a block keep what this object already held.
    if (!in.Read(blocks) || blocks > kFighterCount)
        return RefuseRead(error, "the number of fighters is wrong");
    for (uint32_t fighter = 0; fighter < blocks; ++fighter) {
        if (!ReadPairs(in, read.ownedCardCopies[fighter]))
            return RefuseRead(error, "a fighter's card list is cut off");
        if (!in.Read(count) || !CanRead(in, count, sizeof(ChallengeRecord)))
            return RefuseRead(error, "a fighter's challenge records are cut off");
        std::vector<ChallengeRecord>& records = read.challengeRecords[fighter];
        for (uint32_t i = 0; i < count; ++i) {
            ChallengeRecord record{};
            for (int32_t* field :
                 {&record.owner, &record.difficulty, &record.cardId, &record.tries, &record.clears, &record.best})
                in.Read(*field);
            // A record of an unknown fighter or difficulty reads as absent; so does a second
            // record of one card.
            bool known = record.owner >= 0 && record.owner < kCharacterIdCount && record.owner != 20 &&
                         record.difficulty >= 0 && record.difficulty < kDifficultyCount;
            bool repeated = std::any_of(records.begin(), records.end(), [&](const ChallengeRecord& r) {
                return r.owner == record.owner && r.cardId == record.cardId;
            });
            // The record has been read in full by now, so dropping it leaves the reader at the
            // start of the next one.
            if (known && !repeated)
                records.push_back(record);
        }
    }
    // Bytes after the last fighter block are not looked at.

    clearedDifficulties = read.clearedDifficulties;
    std::copy(std::begin(read.storyCleared), std::end(read.storyCleared), storyCleared);
    std::copy(std::begin(read.storyAvailable), std::end(read.storyAvailable), storyAvailable);
    std::copy(std::begin(read.characterUnlocked), std::end(read.characterUnlocked), characterUnlocked);
    heardMusic = std::move(read.heardMusic);
    unlockedStages = std::move(read.unlockedStages);
    commonCardCopies = std::move(read.commonCardCopies);
    for (uint32_t fighter = 0; fighter < blocks; ++fighter) {
        ownedCardCopies[fighter] = std::move(read.ownedCardCopies[fighter]);
        challengeRecords[fighter] = std::move(read.challengeRecords[fighter]);
    }
    return true;
}

std::vector<uint8_t> CScoreData::Pack(std::span<const uint8_t> plaintext) {
    // Unpack inflates into a buffer of kMaxBytes, so longer plaintext could be written but never
    // read back. An empty result means failure, which Save tests for.
    if (plaintext.size() > kMaxBytes)
        return {};
    std::vector<uint8_t> compressed(kMaxBytes);
    size_t size = CompressBuffer(plaintext.data(), plaintext.size(), compressed.data(), compressed.size());
    if (size == 0)
        return {};
    std::vector<uint8_t> stored(size);
    // Scrambles and reverses in one pass: with 3 bytes, compressed byte 0 is combined with key 0
    // and lands at index 2. Unpack undoes both with the same index arithmetic.
    for (size_t i = 0; i < size; ++i)
        stored[size - 1 - i] = compressed[i] ^ ScrambleKey(i);
    return stored;
}

bool CScoreData::Unpack(std::span<const uint8_t> stored, std::vector<uint8_t>& plaintext) {
    if (stored.empty() || stored.size() > kMaxBytes)
        return false;
    const size_t size = stored.size();
    std::vector<uint8_t> compressed(size);
    for (size_t i = 0; i < size; ++i)
        compressed[i] = stored[size - 1 - i] ^ ScrambleKey(i);
    // The inflated size is not known beforehand, so the buffer has the largest size allowed and is
    // cut down afterwards. `plaintext` is changed only on success.
    std::vector<uint8_t> inflated(kMaxBytes);
    size_t inflatedSize = DecompressBuffer(compressed.data(), size, inflated.data(), inflated.size());
    if (inflatedSize == 0)
        return false;
    inflated.resize(inflatedSize);
    plaintext = std::move(inflated);
    return true;
}

// ---- persistence ----

bool CScoreData::Load() {
    lastError_.clear();
    const std::string path = SavePath(kFileName);
    std::vector<uint8_t> stored, plaintext;
    std::string error;
    ReadResult result = ReadSavedFile(path, kMaxBytes, stored, &error);
    // A first start is no error: fresh data are built without a message, and lastError_ stays
    // empty. The false result means that no file was loaded, not that the data are unusable.
    if (result == ReadResult::kMissing) {
        SetDefaults();
        return false;
    }
    if (result == ReadResult::kOk) {
        if (!Unpack(stored, plaintext))
            error = "it does not unpack";
        else if (ParsePlaintext(plaintext, &error)) {
            RecomputeUnlocks();
            loaded = 1;
            return true;
        }
    }
    // Mend: a file that does not unpack, or whose lists are cut short or hold more fighters than
    // there are, is kept aside and named in a message before fresh data are used.
    const std::string aside = KeepAsideAsBad(path);
    // `error` comes from ReadSavedFile, the unpack step or ParsePlaintext, whichever refused the
    // file.
    lastError_ = "The score data could not be read (" + error + "); fresh score data are used" +
                 (aside.empty() ? "." : ", and the old file was kept as \"" + aside + "\".");
    platform::ShowMessageBox(lastError_, "Skyvault");
    // The old file must be moved aside before this point, because SetDefaults marks the data as
    // loaded and the next Save would then replace that file.
    SetDefaults();
    return false;
}

bool CScoreData::Save() {
    lastError_.clear();
    // Mend: data never loaded nor built are not written over the file.
    if (!loaded) {
        lastError_ = "The score data were never loaded; nothing was saved.";
        return false;
    }
    std::vector<uint8_t> plaintext = BuildPlaintext();
    std::vector<uint8_t> stored = Pack(plaintext);
    if (stored.empty()) {
        lastError_ = "The score data are too large to be saved.";
        return false;
    }
    // On failure the reason goes straight into lastError_, which was cleared at the start.
    return WriteFileReplacing(SavePath(kFileName), stored, &lastError_);
}

// The order matters. The card maps must have their entries before the decks are counted and before
// sibling scores are merged, since both raise only cards already listed. The flags are cleared
// before RecomputeUnlocks sets the starting ones.
void CScoreData::SetDefaults() {
    heardMusic.clear();
    unlockedStages.clear();
    IScoreCardTables& tables = GetScoreCardTables();
    commonCardCopies.clear();
    for (const auto& [id, card] : tables.CommonCards())
        commonCardCopies[id] = 0;
    for (int fighter = 0; fighter < kFighterCount; ++fighter) {
        ScoreCardList own;
        tables.LoadCharacterCards(fighter, own);
        std::map<int32_t, int32_t>& owned = ownedCardCopies[fighter];
        owned.clear();
        for (const auto& [id, card] : own)
            owned[id] = 0;
        std::deque<uint16_t> deck;
        LoadDefaultDeck(deck, fighter);
        for (uint16_t card : deck) {
            // Each appearance of a fighter's own card in the deck adds a copy, so three
            // appearances give 3. A common card is set to at least 4 instead, so that decks of
            // several fighters sharing it do not add up. Ids found in neither map are ignored.
            if (owned.count(card))
                ++owned[card];
            else if (commonCardCopies.count(card))
                commonCardCopies[card] = std::max(commonCardCopies[card], 4);
        }
        challengeRecords[fighter].clear();
        AddChallengeRecordsFromStory(fighter);
    }
    ImportSiblingScores();
    clearedDifficulties = 0;
    std::fill(std::begin(storyCleared), std::end(storyCleared), 0);
    std::fill(std::begin(storyAvailable), std::end(storyAvailable), 0);
    std::fill(std::begin(characterUnlocked), std::end(characterUnlocked), 0);
    RecomputeUnlocks();
    loaded = 1;
}

// Indexes challengeRecords without a check, so `character` must be a valid fighter. One without a
// name or a story table simply gets no records.
void CScoreData::AddChallengeRecordsFromStory(int32_t character) {
    CCsvReader table;
    const std::string folder = GetCharacterName(character);
    if (folder.empty() || !table.Load("data/csv/" + folder + "/story.csv"))
        return;
    ReadStoryChallenges(table, challengeRecords[character]);
}

// The table starts with the number of stages. Each stage has a heading row with a skipped number,
// the opponent's name and a row count, followed by that many rows of cards, one column per
// difficulty. A table that ends early keeps the records found so far.
void CScoreData::ReadStoryChallenges(CCsvReader& table, std::vector<ChallengeRecord>& records) {
    const int32_t stages = table.NextInt();
    for (int32_t stage = 0; stage < stages; ++stage) {
        if (!table.NextRow())
            return;
        table.NextInt();
        const int32_t owner = FindCharacterId(table.NextString());
        const int32_t rows = table.NextInt();
        for (int32_t row = 0; row < rows; ++row) {
            if (!table.NextRow())
                return;
            for (int32_t column = 0; column < kDifficultyCount; ++column) {
                const int32_t card = table.NextInt();
                if (card < 0 || card >= kFirstSpellCardId)
                    continue;
                // One card of an owner gets one record, with the first difficulty it appears
                // under. If card 12 stands in columns 0 and 1, only the record with difficulty 0
                // is made. ParsePlaintext applies the same rule.
                bool present = std::any_of(records.begin(), records.end(), [&](const ChallengeRecord& r) {
                    return r.owner == owner && r.cardId == card;
                });
                if (!present)
                    records.push_back({owner, column, card, 0, 0, 0});
            }
        }
    }
}

// Merges what the sibling game's score file holds into freshly built data. Its story flags, common
// cards and challenge records are not taken over. A missing or unreadable file only gives false,
// which SetDefaults ignores, so no message appears.
bool CScoreData::ImportSiblingScores() {
    const std::string ini = SavePath(kIniFile);
    if (!platform::FileExists(ini))
        return false;
    // FitToBytes limits the path without splitting a character, and the backslashes are then
    // turned into the '/' that the file functions expect.
    std::string folder = FitToBytes(platform::ReadIniString(ini, "beltopath", "path", ""), 259);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    std::vector<uint8_t> stored, plaintext;
    if (ReadSavedFile(folder + "/score.dat", kMaxBytes, stored, nullptr) != ReadResult::kOk ||
        !Unpack(stored, plaintext))
        return false;
    CScoreData sibling;
    if (!sibling.ParsePlaintext(plaintext, nullptr))
        return false;
    // Music and stages are united with those already present, so nothing is lost on this side.
    heardMusic.insert(sibling.heardMusic.begin(), sibling.heardMusic.end());
    unlockedStages.insert(sibling.unlockedStages.begin(), sibling.unlockedStages.end());
    for (int fighter = 0; fighter < kFighterCount; ++fighter) {
        // Copies are raised to the higher count, not added: 2 here and 3 there give 3. Cards that
        // this game's tables do not list are left out.
        for (const auto& [card, copies] : sibling.ownedCardCopies[fighter]) {
            auto own = ownedCardCopies[fighter].find(card);
            if (own != ownedCardCopies[fighter].end())
                own->second = std::max(own->second, copies);
        }
    }
    return true;
}

// May be called repeatedly, as it sets fixed states and adds nothing up. The fixed indexes up to
// 17 need a kFighterCount of at least 18.
void CScoreData::RecomputeUnlocks() {
    storyAvailable[15] = 1;
    for (int32_t character : kStartingCharacters)
        characterUnlocked[character] = 1;
    unlockedStages.insert(std::begin(kStartingStages), std::end(kStartingStages));
    // Clearing the story of 15 on any difficulty opens that of 16, and clearing 16 opens 17.
    // storyCleared holds one bit per difficulty, hence the test against zero.
    if (storyCleared[15] != 0)
        storyAvailable[16] = 1;
    if (storyCleared[16] != 0)
        storyAvailable[17] = 1;
    // Runs after the starting unlocks and takes none of them back, since the characters and stages
    // locked here do not overlap the starting lists. Characters 3 and 4 are not locked, so they
    // keep their flags.
    if (IsSiblingDataMissing()) {
        characterUnlocked[2] = 0;
        for (int32_t character = 5; character <= 14; ++character)
            characterUnlocked[character] = 0;
        for (int32_t stage : kStagesLockedWithoutSibling)
            unlockedStages.erase(stage);
    } else {
        for (int32_t character = 0; character <= 14; ++character)
            characterUnlocked[character] = 1;
        unlockedStages.insert(std::begin(kStagesUnlockedWithSibling), std::end(kStagesUnlockedWithSibling));
        if (ProgressMayChange()) {
            for (const char* track : kSiblingTracks)
                heardMusic.insert(HashString(track));
        }
    }
    // Rebuilt from nothing, so a character locked above also disappears from the list that
    // AwardRandomCard draws from.
    playableCharacters.clear();
    for (int32_t character = 0; character < kFighterCount; ++character) {
        if (characterUnlocked[character])
            playableCharacters.push_back(character);
    }
}

// ---- progress ----

void CScoreData::MarkCharacterPlayed(int32_t character) {
    // Only the flag is set here; playableCharacters follows when RecomputeUnlocks next rebuilds
    // it.
    if (ProgressMayChange() && IsFighter(character))
        characterUnlocked[character] = 1;
}

void CScoreData::UnlockStage(int32_t stage) {
    if (ProgressMayChange())
        unlockedStages.insert(stage);
}

void CScoreData::MarkMusicHeard(const char* path) {
    if (ProgressMayChange() && path)
        heardMusic.insert(HashString(path));
}

bool CScoreData::IsMusicHeard(const char* path) const {
    return path && heardMusic.count(HashString(path)) != 0;
}

// Returns false only when saving fails. A call that changes nothing, because progress is frozen or
// an argument is out of range, counts as success, so callers do not report an error for it.
bool CScoreData::SetStoryCleared(int32_t character, int32_t difficulty) {
    if (!ProgressMayChange() || !IsFighter(character) || difficulty < 0 || difficulty >= kDifficultyCount)
        return true;
    // One bit stands for each difficulty, so difficulty 2 sets the value 4 and earlier clears
    // remain. The first mask covers all characters together, the second just this one.
    clearedDifficulties |= 1u << difficulty;
    storyCleared[character] |= static_cast<uint8_t>(1u << difficulty);
    // Must come before Save, so that a story opened by this clear is already in the file.
    RecomputeUnlocks();
    return Save();
}

// The pointer leads into the fighter's vector and becomes invalid when records are added or the
// vector is replaced, so it should be used at once and not stored.
ChallengeRecord* CScoreData::FindChallengeRecord(int32_t playerCharacter, int32_t owner, int32_t cardId) {
    if (!IsFighter(playerCharacter))
        return nullptr;
    for (ChallengeRecord& record : challengeRecords[playerCharacter]) {
        if (record.owner == owner && record.cardId == cardId)
            return &record;
    }
    return nullptr;
}

// A story battle and a spell-card challenge started from the records count their cards' tries
// and clears (a challenge is the way to better a record).
bool CScoreData::CountsChallenges() {
    return (GetGameMode() == kModeStory || GetGameMode() == kModeChallenge) && ProgressMayChange();
}

void CScoreData::CountChallengeTry(int32_t playerCharacter, int32_t owner, uint16_t cardId) {
    if (!CountsChallenges())
        return;
    // Cards without a record, such as those ReadStoryChallenges skips, are not counted. Nothing is
    // written to disk here; the new count waits for the next Save.
    if (ChallengeRecord* record = FindChallengeRecord(playerCharacter, owner, cardId))
        ++record->tries;
}

void CScoreData::CountChallengeClear(int32_t playerCharacter, int32_t owner, uint16_t cardId, int32_t value) {
    if (!CountsChallenges())
        return;
    if (ChallengeRecord* record = FindChallengeRecord(playerCharacter, owner, cardId)) {
        // Only the clear is counted, because the try is counted separately by CountChallengeTry.
        // `best` never goes down.
        ++record->clears;
        record->best = std::max(record->best, value);
    }
}

// ---- won cards ----

bool CScoreData::AwardRandomCard() {
    // The rarity is drawn first and then one card among all of that rarity, so the number of cards
    // in a rarity does not change how often that rarity comes up.
    const uint16_t rarity = RarityOfRoll(RandomInt(100));
    IScoreCardTables& tables = GetScoreCardTables();
    std::vector<uint32_t> candidates;
    for (const auto& [id, card] : tables.CommonCards()) {
        if (card.rarity == rarity)
            candidates.push_back(CardKey(kCommonOwner, id));
    }
    for (int32_t character : playableCharacters) {
        ScoreCardList own;
        tables.LoadCharacterCards(character, own);
        for (const auto& [id, card] : own) {
            if (card.rarity == rarity)
                candidates.push_back(CardKey(character, id));
        }
    }
    // A rarity without cards awards nothing, and RandomInt is not asked for an index into an empty
    // list.
    if (candidates.empty())
        return false;
    newCards.insert(candidates[RandomInt(static_cast<uint32_t>(candidates.size()))]);
    return true;
}

bool CScoreData::AwardCharacterCard(int32_t character) {
    // The list is ordered by id, so the lowest linked card wins. -1 marks a card without a link,
    // so `character` must be a real id.
    for (const auto& [id, card] : GetScoreCardTables().CommonCards()) {
        if (card.linkedCharacter == character) {
            newCards.insert(CardKey(kCommonOwner, id));
            return true;
        }
    }
    return false;
}

void CScoreData::AwardUsedCards(int32_t character, const std::vector<uint16_t>& cards) {
    if (!IsFighter(character))
        return;
    ScoreCardList own;
    GetScoreCardTables().LoadCharacterCards(character, own);
    const std::map<int32_t, int32_t>& owned = ownedCardCopies[character];
    for (uint16_t id : cards) {
        auto card = own.find(id);
        // Only cards from the fighter's own table count; common cards in the deck are passed over.
        if (card == own.end())
            continue;
        // Half of all draws win the used card itself, independently of the related cards below.
        if (RandomU32() & 1)
            newCards.insert(CardKey(character, id));
        for (int slot = 0; slot < 3; ++slot) {
            const uint32_t roll = RandomInt(100);
            if (roll >= RelatedCardChance(card->second.relatedChance[slot]))
                continue;
            auto related = owned.find(card->second.relatedCard[slot]);
            // A related card is won only when the fighter has an entry for it and no copy yet. A
            // lucky roll for a card already owned does not end the loop, so the next slot still
            // gets its chance; at most one related card is won per used card.
            if (related != owned.end() && related->second == 0) {
                newCards.insert(CardKey(character, related->first));
                break;
            }
        }
    }
}

void CScoreData::AwardCardCopies(int32_t character, const std::vector<uint16_t>& cards) {
    if (!IsFighter(character))
        return;
    const std::map<int32_t, int32_t>& owned = ownedCardCopies[character];
    for (uint16_t id : cards) {
        auto card = owned.find(id);
        if (card == owned.end())
            continue;
        // The chance is 1 in (copies + 3): 1 in 3 without a copy and 1 in 10 with seven. A
        // negative count is raised to 0 first, since it would become a huge number as unsigned.
        const uint32_t chance = static_cast<uint32_t>(std::max(card->second, 0)) + 3;
        if (RandomInt(chance) == 0)
            newCards.insert(CardKey(character, id));
    }
}

int CScoreData::TakeNewCards(std::string& text) {
    text.clear();
    IScoreCardTables& tables = GetScoreCardTables();
    // Asked once: each call may build the list afresh, and a card found in one list must not be
    // compared with or read from another.
    const ScoreCardList& common = tables.CommonCards();
    const bool keep = ProgressMayChange();
    ScoreCardList own;
    // No key can give -1, because the owner comes from 16 bits, so the first key always sets up
    // its table. After that the table is loaded again only when the owner changes.
    int32_t tableOwner = -1;
    for (uint32_t key : newCards) {
        const auto owner = static_cast<int32_t>(key >> 16);
        const auto id = static_cast<int32_t>(key & 0xFFFF);
        // Keeps an unknown owner from indexing past ownedCardCopies below.
        if (owner != kCommonOwner && !IsFighter(owner))
            continue;
        if (owner != tableOwner) {
            tableOwner = owner;
            own.clear();
            if (owner != kCommonOwner)
                tables.LoadCharacterCards(owner, own);
        }
        const ScoreCard* card = nullptr;
        // For a common card `own` is empty, so the search goes on to the common list. A fighter's
        // card is looked up in its own table first, and the id may still be found among the common
        // cards.
        if (auto found = own.find(id); found != own.end())
            card = &found->second;
        else if (auto found = common.find(id); found != common.end())
            card = &found->second;
        if (!card)
            continue;
        text += card->name;
        // The copies are counted under the owner in the key, whichever table supplied the name.
        std::map<int32_t, int32_t>& copies = owner == kCommonOwner ? commonCardCopies : ownedCardCopies[owner];
        auto entry = copies.find(id);
        const int32_t before = entry == copies.end() ? 0 : entry->second;
        // Played-back and network matches list what was won but keep none of it.
        if (keep)
            copies[id] = before + 1;
        // Judged by the count before this win, so the mark also appears in matches that keep
        // nothing. A first copy adds the name, the coloured " new" and a line break.
        if (before == 0)
            text += "<color FF8080> new</color>";
        text += "<br>";
    }
    // Read before the queue is emptied. It counts the queued keys, including those skipped above,
    // so it can exceed the number of lines in `text`.
    const int taken = static_cast<int>(newCards.size());
    newCards.clear();
    return taken;
}
