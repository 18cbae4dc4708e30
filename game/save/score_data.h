#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

class CCsvReader;

// One spell-card challenge record: tries and clears of a story boss card.
struct ChallengeRecord {
    int32_t owner;       // character id of the fighter that declares the card
    int32_t difficulty;  // story table column in which the card is first listed, 0 to 3
    int32_t cardId;
    int32_t tries;
    int32_t clears;
    int32_t best;  // the largest value reported with a clear
};
static_assert(sizeof(ChallengeRecord) == 24, "a challenge record is six 32-bit words on disk");

// The player's progress: unlocked fighters, stages and music, cleared stories, owned cards, the
// cards won in the current match and the spell-card challenge records. Kept in "scorezq.dat", a
// zlib stream stored backwards with a position-derived XOR scramble.
class CScoreData {
public:
    static constexpr const char* kFileName = "scorezq.dat";
    static constexpr int kFighterCount = 20;
    static constexpr int32_t kCommonOwner = 20;  // owner of the common cards in `newCards` keys
    static constexpr size_t kMaxBytes = 524288;  // limit of the plaintext and of the file
    // clearedDifficulties and the three per-fighter arrays, stored as they stand.
    static constexpr size_t kProgressBlockBytes = 4 + 3 * kFighterCount;
    static_assert(kProgressBlockBytes == 64);

    // Reads "scorezq.dat". A missing file gives fresh data silently; a file that cannot be used is
    // kept aside as ".bad", a message says so and fresh data are used. False in both cases.
    bool Load();
    // Writes "scorezq.dat"; false (the old file untouched) before the data were loaded or built,
    // or when the file cannot be written.
    bool Save();
    // Builds fresh data from the game's tables and the sibling program's scores.
    void SetDefaults();
    // Applies the fixed unlock rules and rebuilds `playableCharacters`.
    void RecomputeUnlocks();
    // Merges the sibling program's "score.dat" (named by "configexzq.ini"); false when there is
    // none or it cannot be read.
    bool ImportSiblingScores();

    // Progress; each does nothing during replay playback or in a network session.
    void MarkCharacterPlayed(int32_t character);
    void UnlockStage(int32_t stage);
    void MarkMusicHeard(const char* path);
    // Records the clear and saves; the result is the save's.
    bool SetStoryCleared(int32_t character, int32_t difficulty);

    bool IsStageUnlocked(int32_t stage) const { return unlockedStages.count(stage) != 0; }
    bool IsMusicHeard(const char* path) const;

    // Challenge records: only in story mode and in spell-card challenges, never during playback.
    void CountChallengeTry(int32_t playerCharacter, int32_t owner, uint16_t cardId);
    void CountChallengeClear(int32_t playerCharacter, int32_t owner, uint16_t cardId, int32_t value);

    // Won cards. Every award draws from the shared generator whatever the replay state, so a
    // played-back match draws exactly as the recorded one did.
    bool AwardRandomCard();
    bool AwardCharacterCard(int32_t character);
    void AwardUsedCards(int32_t character, const std::vector<uint16_t>& cards);
    void AwardCardCopies(int32_t character, const std::vector<uint16_t>& cards);
    // Lists the won cards as text (names, "new" marks, "<br>" after each), adds them to the owned
    // copies (not during playback or network play) and empties `newCards`; returns how many keys
    // it held.
    int TakeNewCards(std::string& text);
    void ClearNewCards() { newCards.clear(); }

    // The plaintext of the file and its reader (no disk access; false and nothing changed on
    // malformed bytes).
    std::vector<uint8_t> BuildPlaintext() const;
    bool ParsePlaintext(std::span<const uint8_t> plaintext, std::string* error);
    // The stored form: compressed, reversed and scrambled; empty when it does not fit 512 KB.
    static std::vector<uint8_t> Pack(std::span<const uint8_t> plaintext);
    // Undoes Pack; false when the bytes do not inflate to at most 512 KB.
    static bool Unpack(std::span<const uint8_t> stored, std::vector<uint8_t>& plaintext);

    // Adds a challenge record for each story boss card of a story table ("data/csv/<folder>/
    // story.csv", read from its first row) that `records` do not hold yet.
    static void ReadStoryChallenges(CCsvReader& table, std::vector<ChallengeRecord>& records);

    // Why the last Load or Save failed; empty after a success or a missing file.
    const std::string& LastError() const { return lastError_; }

    uint8_t loaded = 0;
    uint32_t clearedDifficulties = 0;
    uint8_t storyCleared[kFighterCount] = {};
    uint8_t storyAvailable[kFighterCount] = {};
    uint8_t characterUnlocked[kFighterCount] = {};
    std::set<uint32_t> heardMusic;  // HashName of music paths under "data/bgm/"
    std::set<int32_t> unlockedStages;
    std::vector<int32_t> playableCharacters;
    std::map<int32_t, int32_t> commonCardCopies;
    std::array<std::map<int32_t, int32_t>, kFighterCount> ownedCardCopies;
    std::set<uint32_t> newCards;  // owner << 16 | card id
    std::array<std::vector<ChallengeRecord>, kFighterCount> challengeRecords;

private:
    static bool CountsChallenges();
    void AddChallengeRecordsFromStory(int32_t character);
    ChallengeRecord* FindChallengeRecord(int32_t playerCharacter, int32_t owner, int32_t cardId);

    std::string lastError_;
};
