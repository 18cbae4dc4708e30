/*
 * Exercises the score data from fresh defaults through play to the stored file and back. Awards
 * gather in newCards until TakeNewCards turns them into owned copies, while a cleared story
 * changes the progress fields at once and saves. BuildPlaintext and Pack make the bytes of the
 * file; Unpack, ParsePlaintext and RecomputeUnlocks lead back. Results also depend on state
 * outside the object: the sibling flag, the replay state, the game mode and the random generator.
 * The fixture sets the first three before each test, and tests that predict random awards repeat
 * the draws by hand from the same seed.
 */
#include "game/save/score_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/util/hash_name.h"
#include "engine/util/random.h"
#include "fake_game_tables.h"
#include "game/game_mode.h"
#include "game/id_maps.h"
#include "save_test_folder.h"
#include "support/build_paths.h"

namespace {
// Starts each test with a save folder, the fake tables and the same outside state: no sibling
// data, no replay, story mode. The sibling flag and the replay state outlive the score objects, so
// TearDown puts them back for whichever test runs next.
class ScoreData : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        tables_.WriteTables();
        SetSiblingDataMissing(1);
        SetReplayState(kReplayOff);
        SetGameModeForTesting(kModeStory);
    }
    void TearDown() override {
        SetSiblingDataMissing(1);
        SetReplayState(kReplayOff);
        SaveFolderTest::TearDown();
    }

    // GoogleTest builds a new fixture object for each test, so a test may clear or edit these
    // lists without changing what the next one sees.
    FakeGameTables tables_;
};

// Collects the ids in ascending order, so a test can compare the whole roster with one literal
// list and notice an extra fighter as well as a lacking one.
std::vector<int32_t> Unlocked(const CScoreData& score) {
    std::vector<int32_t> ids;
    for (int32_t c = 0; c < CScoreData::kFighterCount; ++c) {
        if (score.characterUnlocked[c])
            ids.push_back(c);
    }
    return ids;
}

// Score data with something in every list.
CScoreData FilledScore() {
    CScoreData score;
    // Save refuses data that were never loaded, so the tests that write this object to disk need
    // the flag set by hand.
    score.loaded = 1;
    // Difficulties are kept as bits: 5 stands for difficulties 0 and 2, and the 3 given to fighter
    // 15 below for 0 and 1.
    score.clearedDifficulties = 5;
    score.storyCleared[15] = 3;
    score.storyAvailable[16] = 1;
    score.characterUnlocked[4] = 1;
    score.heardMusic = {HashString("data/bgm/st40.ogg"), 17};
    score.unlockedStages = {10, 11, 31, 33};
    // Card 2 with 0 copies still counts as a pair, so the size sum in the round-trip test has
    // three common pairs.
    score.commonCardCopies = {{1, 4}, {2, 0}, {3, 7}};
    score.ownedCardCopies[0] = {{100, 2}, {101, 1}};
    score.ownedCardCopies[19] = {{100, 9}};
    // The fields run owner, difficulty, card id, tries, clears, best. The first record is thus
    // three tries and one clear with a best of 900.
    score.challengeRecords[0] = {{1, 0, 100, 3, 1, 900}, {0, 2, 5, 0, 0, 0}};
    score.challengeRecords[7] = {{1, 3, 150, 8, 8, -1}};
    return score;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    // A file that cannot be opened gives an empty vector, just as an empty file does, so a caller
    // that needs content has to check for it.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Seeds of the score fuzz target: the first byte picks the layer, the rest is the file.
std::vector<uint8_t> CorpusFile(const char* name) {
    std::vector<uint8_t> bytes = ReadFile(test_paths::SourceDir() + "/tests/fuzz/corpus/score/" + name);
    // An empty result is passed on as it is, because begin() + 1 would be out of range for an
    // empty vector.
    return bytes.empty() ? bytes : std::vector<uint8_t>(bytes.begin() + 1, bytes.end());
}
}  // namespace

TEST_F(ScoreData, FreshDataWithoutTheSiblingSet) {
    CScoreData score;
    EXPECT_FALSE(score.Load()) << "no file: fresh data";
    EXPECT_TRUE(score.LastError().empty()) << "a missing file is no error";
    // Load returned false, yet the object counts as loaded: the defaults are in place and can be
    // played on and saved.
    EXPECT_EQ(score.loaded, 1);
    EXPECT_EQ(Unlocked(score), (std::vector<int32_t>{0, 1, 15, 16, 17}));
    EXPECT_EQ(score.playableCharacters, (std::vector<int32_t>{0, 1, 15, 16, 17}));
    EXPECT_EQ(score.storyAvailable[15], 1);
    EXPECT_EQ(score.storyAvailable[16], 0);
    EXPECT_EQ(score.unlockedStages, (std::set<int32_t>{10, 11, 31}));
    EXPECT_TRUE(score.heardMusic.empty());

    // Owned copies from the default deck: own cards counted, common cards raised to 4.
    EXPECT_EQ(score.ownedCardCopies[0], (std::map<int32_t, int32_t>{{100, 2}, {101, 1}, {102, 0}, {200, 1}}));
    // Common card 2 keeps an entry with 0 copies, so winning it later is still reported as new.
    EXPECT_EQ(score.commonCardCopies, (std::map<int32_t, int32_t>{{1, 4}, {2, 0}, {3, 4}}));
    EXPECT_EQ(score.ownedCardCopies[1], (std::map<int32_t, int32_t>{{100, 1}}));

    // Challenge records from the story table: first column wins, ids of 200 and more are skipped,
    // an unknown opponent folder is fighter 0.
    std::vector<std::tuple<int32_t, int32_t, int32_t>> records;
    // Only owner, difficulty and card id are compared, but as a vector, so the order of the
    // records is checked too.
    for (const ChallengeRecord& r : score.challengeRecords[0])
        records.emplace_back(r.owner, r.difficulty, r.cardId);
    EXPECT_EQ(records, (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1, 0, 100},
                                                                           {1, 1, 101},
                                                                           {1, 2, 102},
                                                                           {1, 3, 103},
                                                                           {1, 1, 150},
                                                                           {1, 3, 151},
                                                                           {0, 0, 5},
                                                                           {0, 1, 6},
                                                                           {0, 2, 7},
                                                                           {0, 3, 8}}));
    EXPECT_TRUE(score.challengeRecords[1].empty());
}

TEST_F(ScoreData, UnlockRulesFollowTheDataSet) {
    struct Case {
        uint8_t siblingMissing;
        int32_t replayState;
        size_t unlockedCount;
        bool stage3, stage13;
        size_t heardCount;
    };
    // Playback opens the same 18 fighters and both stages as play without a replay, but leaves the
    // heard music empty instead of filling in 31 tracks.
    for (const Case& c : {Case{1, kReplayOff, 5, false, false, 0}, Case{0, kReplayOff, 18, true, true, 31},
                          Case{0, kReplayPlayback, 18, true, true, 0}}) {
        SetSiblingDataMissing(c.siblingMissing);
        SetReplayState(c.replayState);
        CScoreData score;
        score.SetDefaults();
        EXPECT_EQ(Unlocked(score).size(), c.unlockedCount) << int(c.siblingMissing);
        EXPECT_EQ(score.IsStageUnlocked(3), c.stage3);
        EXPECT_EQ(score.IsStageUnlocked(13), c.stage13);
        EXPECT_EQ(score.heardMusic.size(), c.heardCount);
    }
    // Data saved with the sibling set and read without it lose the sibling fighters and stages.
    SetSiblingDataMissing(0);
    SetReplayState(kReplayOff);
    CScoreData with;
    with.SetDefaults();
    with.characterUnlocked[3] = 1;
    SetSiblingDataMissing(1);
    CScoreData without;
    ASSERT_TRUE(without.ParsePlaintext(with.BuildPlaintext(), nullptr));
    without.RecomputeUnlocks();
    // Fighters 3 and 4 stay beside the five that are open by default. The cut is selective for the
    // rest as well: stage 3 goes, while stage 13 and the 31 heard tracks survive from the saved
    // data.
    EXPECT_EQ(Unlocked(without), (std::vector<int32_t>{0, 1, 3, 4, 15, 16, 17}));
    EXPECT_FALSE(without.IsStageUnlocked(3));
    EXPECT_TRUE(without.IsStageUnlocked(13));
    EXPECT_EQ(without.heardMusic.size(), 31u);
}

TEST_F(ScoreData, ClearingAStoryOpensTheNextAndSaves) {
    CScoreData score;
    // Loading comes first because SetStoryCleared saves on its own, and data that were never
    // loaded are not written.
    score.Load();
    EXPECT_TRUE(score.SetStoryCleared(15, 2));
    EXPECT_EQ(score.storyAvailable[16], 1);
    EXPECT_EQ(score.storyAvailable[17], 0);
    // Difficulty 2 becomes the bit 1 << 2, which is 4, both in this overall mask and in fighter
    // 15's own mask read back from the file below.
    EXPECT_EQ(score.clearedDifficulties, 4u);
    ASSERT_TRUE(Exists(CScoreData::kFileName));
    CScoreData read;
    ASSERT_TRUE(read.Load()) << read.LastError();
    EXPECT_EQ(read.storyCleared[15], 4);
    EXPECT_EQ(read.storyAvailable[16], 1);
}

TEST_F(ScoreData, NoProgressDuringPlaybackAndChallengeRecordsInStoriesAndChallengesOnly) {
    CScoreData score;
    score.SetDefaults();
    SetReplayState(kReplayPlayback);
    // Comparing the whole plaintext catches a change to any saved field, whichever of the calls
    // below made it.
    const std::vector<uint8_t> before = score.BuildPlaintext();
    score.MarkCharacterPlayed(5);
    score.UnlockStage(40);
    score.MarkMusicHeard("data/bgm/st40.ogg");
    score.SetStoryCleared(15, 0);
    score.CountChallengeTry(0, 1, 100);
    score.CountChallengeClear(0, 1, 100, 50);
    EXPECT_EQ(score.BuildPlaintext(), before);
    EXPECT_FALSE(Exists(CScoreData::kFileName));

    SetReplayState(kReplayRecording);
    SetGameModeForTesting(kModeArcade);
    score.CountChallengeTry(0, 1, 100);
    EXPECT_EQ(score.challengeRecords[0][0].tries, 0) << "records count in story mode and challenges only";
    SetGameModeForTesting(kModeChallenge);
    score.CountChallengeTry(0, 1, 100);
    EXPECT_EQ(score.challengeRecords[0][0].tries, 1) << "a challenge counts its own tries";
    SetGameModeForTesting(kModeStory);
    score.CountChallengeTry(0, 1, 100);
    score.CountChallengeClear(0, 1, 100, 50);
    score.CountChallengeClear(0, 1, 100, 20);
    score.CountChallengeTry(0, 1, 999);  // no record: no change
    // One try comes from challenge mode and one from story mode; the two clears add no tries of
    // their own. The best stays at 50 because the later 20 is lower.
    EXPECT_EQ(score.challengeRecords[0][0].tries, 2);
    EXPECT_EQ(score.challengeRecords[0][0].clears, 2);
    EXPECT_EQ(score.challengeRecords[0][0].best, 50);
    score.MarkCharacterPlayed(5);
    score.MarkCharacterPlayed(20);  // not a selectable fighter
    score.MarkMusicHeard("data/bgm/st40.ogg");
    EXPECT_EQ(score.characterUnlocked[5], 1);
    // The track was marked under a lower-case path, so this passes only if letter case makes no
    // difference.
    EXPECT_TRUE(score.IsMusicHeard("DATA/BGM/ST40.OGG"));
}

TEST_F(ScoreData, AwardsDrawAlikeInPlaybackButKeepNothing) {
    CScoreData score;
    score.SetDefaults();
    // Runs the same awards on a copy, from the same seed, in the given replay state. The extra
    // RandomU32 at the end shows how far the generator has moved: if one state drew more often
    // than the other, playback would fall out of step with its recording.
    auto award = [&](int32_t state) {
        SetReplayState(state);
        CScoreData copy = score;
        SeedRandom(1234);
        for (int i = 0; i < 5; ++i)
            copy.AwardRandomCard();
        copy.AwardCharacterCard(1);
        copy.AwardUsedCards(0, {100, 200, 555});
        copy.AwardCardCopies(0, {100, 101, 555});
        return std::make_pair(copy, RandomU32());
    };
    auto [recorded, nextRecorded] = award(kReplayRecording);
    auto [played, nextPlayed] = award(kReplayPlayback);
    EXPECT_EQ(nextRecorded, nextPlayed) << "the same draws in both states";
    EXPECT_EQ(recorded.newCards, played.newCards);
    // A won card is one number with the owner in the upper 16 bits and the card id in the lower
    // 16. Owner 20 stands for the common cards, so this is common card 2.
    EXPECT_TRUE(recorded.newCards.count((20u << 16) | 2)) << "the character card of fighter 1";

    std::string text;
    SetReplayState(kReplayPlayback);
    const auto copiesBefore = played.ownedCardCopies;
    // Playback still returns the count and fills the text, so the player sees the same result;
    // only the copies must stay as they were.
    EXPECT_EQ(played.TakeNewCards(text), static_cast<int>(recorded.newCards.size()));
    EXPECT_EQ(played.ownedCardCopies, copiesBefore);
    EXPECT_FALSE(text.empty());
}

// Also with a common table built afresh at every call, as the battle's is (a common card won
// was once read from a list the next call had freed: the end menu of a match crashed).
TEST_F(ScoreData, TakingWonCardsAddsCopiesAndMarksNewOnes) {
    for (const bool fresh : {false, true}) {
        SCOPED_TRACE(fresh);
        tables_.freshCommonList = fresh;
        CScoreData score;
        score.SetDefaults();
        // The set sorts its keys by owner and then by id, which fixes the order of the text: 100,
        // 102, then common card 2. Fighter 0 already has two copies of 100, so that line has no
        // mark, while 102 and the common card start at 0 and are marked as new.
        score.newCards = {(0u << 16) | 102, (0u << 16) | 100, (20u << 16) | 2, (0u << 16) | 777, (25u << 16) | 1};
        std::string text;
        // The result counts keys, not lines of text: 777 and the card of owner 25 are included
        // although they match no card.
        EXPECT_EQ(score.TakeNewCards(text), 5);
        EXPECT_EQ(text,
                  "Vantor Shot<br>"
                  "Vantor Beam<color FF8080> new</color><br>"
                  "Common Two<color FF8080> new</color><br>");
        EXPECT_EQ(score.ownedCardCopies[0][100], 3);
        EXPECT_EQ(score.ownedCardCopies[0][102], 1);
        EXPECT_EQ(score.commonCardCopies[2], 1);
        EXPECT_FALSE(score.ownedCardCopies[0].count(777)) << "unknown cards add nothing";
        EXPECT_TRUE(score.newCards.empty());
    }
}

TEST_F(ScoreData, RandomAwardPicksByRarityFromPlayableFighters) {
    CScoreData score;
    score.SetDefaults();
    for (uint32_t seed = 0; seed < 40; ++seed) {
        SeedRandom(seed);
        // Repeats the award by hand from the same seed: first a roll of 0 to 99 for the rarity,
        // then an index into the candidates. A roll of 35, for example, asks for rarity 2.
        const uint32_t roll = RandomInt(100);
        // Candidates in order: common cards of the rarity, then each playable fighter's own.
        const uint16_t rarity = roll >= 50 ? 1 : roll >= 20 ? 2 : roll >= 6 ? 3 : roll >= 2 ? 4 : 5;
        std::vector<uint32_t> candidates;
        for (const auto& [id, card] : tables_.common)
            if (card.rarity == rarity)
                candidates.push_back((20u << 16) | id);
        for (int32_t c : score.playableCharacters)
            for (const auto& [id, card] : tables_.own[c])
                if (card.rarity == rarity)
                    candidates.push_back((static_cast<uint32_t>(c) << 16) | id);
        // The second draw is an index, so the candidates have to be listed in the order the award
        // uses. Without candidates there is neither a second draw nor a card.
        std::set<uint32_t> expected;
        if (!candidates.empty())
            expected.insert(candidates[RandomInt(static_cast<uint32_t>(candidates.size()))]);
        const uint32_t after = RandomU32();

        SeedRandom(seed);
        // One object serves all the seeds, so the card won with the previous seed has to go first.
        score.ClearNewCards();
        EXPECT_EQ(score.AwardRandomCard(), !candidates.empty());
        EXPECT_EQ(score.newCards, expected) << seed;
        EXPECT_EQ(RandomU32(), after) << "one or two draws, as the candidates allow";
    }
}

TEST_F(ScoreData, UsedCardsWinRelatedCardsNotYetOwned) {
    CScoreData score;
    score.SetDefaults();
    // The default deck already gives a copy of 101, and a related card is won only while none is
    // owned.
    score.ownedCardCopies[0][101] = 0;
    for (uint32_t seed = 0; seed < 30; ++seed) {
        SeedRandom(seed);
        std::set<uint32_t> expected;
        // The first draw is a coin for the used card itself: an odd number wins another copy of
        // 100.
        if (RandomU32() & 1)
            expected.insert(100);
        if (RandomInt(100) < 33)
            expected.insert(101);  // class 1 slot; the second slot's class 9 never wins
        else
            RandomInt(100);
        // Winning 101 ends the draws after two, the coin included. Losing it takes two more rolls,
        // four draws in all, and `after` tells whether the award made the same number.
        if (!expected.count(101))
            RandomInt(100);
        const uint32_t after = RandomU32();

        SeedRandom(seed);
        score.ClearNewCards();
        score.AwardUsedCards(0, {100});
        EXPECT_EQ(score.newCards, expected) << seed;
        EXPECT_EQ(RandomU32(), after);
    }
}

// The first seed whose draws, made by `draws`, end on `value`: a way to put a roll on its edge.
template <typename Draws>
uint32_t SeedWhoseRollIs(uint32_t value, Draws draws) {
    // The search itself moves the generator on, so a caller has to pass the result to SeedRandom
    // again before running the award that should meet this roll.
    for (uint32_t seed = 0; seed < 100000; ++seed) {
        SeedRandom(seed);
        if (draws() == value)
            return seed;
    }
    // ADD_FAILURE fails the test without leaving the function, so a value must still be returned.
    ADD_FAILURE() << "no seed rolls " << value;
    return 0;
}

TEST_F(ScoreData, RandomAwardRarityBandsMeetAtTheirEdgeRolls) {
    // With the tables emptied, one common card per rarity is left, and its id equals its rarity.
    // The band picked by the roll therefore names the card that must be won.
    tables_.common.clear();
    tables_.own.clear();
    for (uint16_t rarity = 1; rarity <= 5; ++rarity)
        tables_.AddCommon(rarity, "Rarity " + std::to_string(rarity), rarity, 15);
    CScoreData score;
    score.SetDefaults();
    // 50 or more: rarity 1; 20 to 49: 2; 6 to 19: 3; 2 to 5: 4; 0 and 1: 5.
    const struct {
        uint32_t roll;
        uint16_t rarity;
    } cases[] = {{99, 1}, {50, 1}, {49, 2}, {20, 2}, {19, 3}, {6, 3}, {5, 4}, {2, 4}, {1, 5}, {0, 5}};
    for (const auto& c : cases) {
        SeedRandom(SeedWhoseRollIs(c.roll, [] { return RandomInt(100); }));
        score.ClearNewCards();
        EXPECT_TRUE(score.AwardRandomCard());
        EXPECT_EQ(score.newCards, std::set<uint32_t>{(20u << 16) | c.rarity}) << "roll " << c.roll;
    }
}

TEST_F(ScoreData, RelatedCardChanceClassesWinBelowTheirRollOnly) {
    // A related card is won on a roll below 33, 20, 16, 13 or 10 for chance classes 1 to 5; other
    // classes never win it.
    const struct {
        uint8_t chanceClass;
        uint32_t roll;
        bool won;
    } cases[] = {{1, 32, true}, {1, 33, false}, {2, 19, true}, {2, 20, false}, {3, 15, true}, {3, 16, false},
                 {4, 12, true}, {4, 13, false}, {5, 9, true},   {5, 10, false}, {6, 0, false}, {0, 0, false}};
    // Classes 1 to 5 are tried on their last winning roll and their first losing one, such as 15
    // and 16 for class 3. Classes 6 and 0 lose even on 0, the lowest roll.
    for (const auto& c : cases) {
        tables_.own[0][100].relatedCard[0] = 101;
        tables_.own[0][100].relatedChance[0] = c.chanceClass;
        // Class 0 shuts the second slot out, so a win of 101 can only come from the first.
        tables_.own[0][100].relatedChance[1] = 0;
        CScoreData score;
        score.SetDefaults();
        score.ownedCardCopies[0][101] = 0;
        // The same card's coin comes first, then the first slot's roll.
        SeedRandom(SeedWhoseRollIs(c.roll, [] {
            RandomU32();
            return RandomInt(100);
        }));
        score.AwardUsedCards(0, {100});
        EXPECT_EQ(score.newCards.count(101), c.won ? 1u : 0u)
            << "class " << int{c.chanceClass} << ", roll " << c.roll;
    }
}

TEST_F(ScoreData, PlaintextRoundTripsWithItsDocumentedSize) {
    CScoreData score = FilledScore();
    const std::vector<uint8_t> plaintext = score.BuildPlaintext();
    // Tracks and stages take 4 bytes, card pairs 8 and records 24 for their six fields. With the
    // fixed 244 bytes, FilledScore comes to 388.
    EXPECT_EQ(plaintext.size(), 244u + 4 * 2 + 4 * 4 + 8 * 3 + 8 * 3 + 24 * 3);
    CScoreData read;
    ASSERT_TRUE(read.ParsePlaintext(plaintext, nullptr));
    EXPECT_EQ(read.BuildPlaintext(), plaintext);
    EXPECT_EQ(read.challengeRecords[7][0].best, -1);
}

TEST_F(ScoreData, StoredFormIsTheReversedScrambledZlibStream) {
    const std::vector<uint8_t> plaintext = FilledScore().BuildPlaintext();
    const std::vector<uint8_t> stored = CScoreData::Pack(plaintext);
    ASSERT_FALSE(stored.empty());
    // The zlib header (0x78 for deflate with a 32 KB window) is the last byte; its key is 0.
    EXPECT_EQ(stored.back(), 0x78);
    std::vector<uint8_t> unpacked;
    ASSERT_TRUE(CScoreData::Unpack(stored, unpacked));
    EXPECT_EQ(unpacked, plaintext);

    for (size_t length = 0; length < stored.size(); ++length) {
        // Reading from the end, a short file drops bytes of the stream's start.
        EXPECT_FALSE(CScoreData::Unpack(std::span(stored).last(length), unpacked)) << length;
    }
    // Every shorter prefix must fail, even one that ends exactly between two lists, so no list at
    // the end may be treated as optional.
    for (size_t length = 0; length < plaintext.size(); ++length) {
        CScoreData read;
        EXPECT_FALSE(read.ParsePlaintext(std::span(plaintext).first(length), nullptr)) << length;
    }
}

TEST_F(ScoreData, ReadsAFileScrambledByAnotherWriter) {
    // Written by an independent zlib with the build's scramble multiplier: pins the constant,
    // which files of other builds and the sibling import depend on.
    const std::vector<uint8_t> stored = CorpusFile("stored.dat");
    const std::vector<uint8_t> plain = CorpusFile("plain.dat");
    // CorpusFile returns nothing for a missing file; stopping here tells that apart from a failure
    // to unpack.
    ASSERT_FALSE(stored.empty());
    std::vector<uint8_t> unpacked;
    ASSERT_TRUE(CScoreData::Unpack(stored, unpacked));
    EXPECT_EQ(unpacked, plain);
    CScoreData read;
    ASSERT_TRUE(read.ParsePlaintext(unpacked, nullptr));
    EXPECT_EQ(read.challengeRecords[0][0].best, 900);
}

TEST_F(ScoreData, HostileCountsAndRecordsAreHandled) {
    CScoreData score = FilledScore();
    std::vector<uint8_t> plaintext = score.BuildPlaintext();
    // The fighter-block count sits after the three lists: 20 becomes 21.
    const size_t blocksAt = 68 + 4 + 4 * 2 + 4 + 4 * 4 + 4 + 8 * 3;
    ASSERT_EQ(plaintext[blocksAt], 20);
    plaintext[blocksAt] = 21;
    CScoreData read;
    EXPECT_FALSE(read.ParsePlaintext(plaintext, nullptr));
    // Put back so that the music count is the only wrong value in the next attempt. Its low byte
    // goes from 2 to 255, which would need 1020 bytes of tracks in a plaintext of 388.
    plaintext[blocksAt] = 20;
    plaintext[68] = 0xFF;  // a music count far past the end
    EXPECT_FALSE(read.ParsePlaintext(plaintext, nullptr));

    // Records of unknown fighters or difficulties and repeated records read as absent.
    score.challengeRecords[0] = {{1, 0, 100, 1, 0, 0}, {1, 1, 100, 5, 0, 0}, {20, 0, 7, 0, 0, 0},
                                 {1, 4, 8, 0, 0, 0},   {-1, 0, 9, 0, 0, 0},  {21, 0, 10, 0, 0, 0}};
    ASSERT_TRUE(read.ParsePlaintext(score.BuildPlaintext(), nullptr));
    // Of the six records the first and the last remain. The second repeats owner 1 and card 100,
    // and a different difficulty does not make it distinct; owners 20 and -1 and difficulty 4 are
    // refused, while owner 21 is accepted.
    ASSERT_EQ(read.challengeRecords[0].size(), 2u);
    EXPECT_EQ(read.challengeRecords[0][0].tries, 1);
    EXPECT_EQ(read.challengeRecords[0][1].owner, 21);
}

TEST_F(ScoreData, SavesAndLoadsThroughTheFile) {
    CScoreData unloaded;
    EXPECT_FALSE(unloaded.Save()) << "nothing is written before the data exist";
    EXPECT_FALSE(Exists(CScoreData::kFileName));

    CScoreData score = FilledScore();
    ASSERT_TRUE(score.Save()) << score.LastError();
    CScoreData read;
    ASSERT_TRUE(read.Load()) << read.LastError();
    // Load recomputes the unlocks after reading, so the original goes through the same step before
    // the two are compared.
    score.RecomputeUnlocks();
    EXPECT_EQ(read.BuildPlaintext(), score.BuildPlaintext());
    EXPECT_EQ(read.loaded, 1);
}

TEST_F(ScoreData, ADamagedFileIsKeptAsideAndFreshDataAreUsed) {
    ASSERT_TRUE(FilledScore().Save());
    std::vector<uint8_t> stored = ReadBytes(CScoreData::kFileName);
    int copy = 0;
    for (size_t length : {size_t{0}, size_t{1}, stored.size() / 2, stored.size() - 1}) {
        // Keeps the tail of the file, since the compressed stream starts at the last byte. Each
        // cut therefore begins like a real stream and then breaks off.
        std::vector<uint8_t> damaged(stored.end() - static_cast<std::ptrdiff_t>(length), stored.end());
        WriteBytes(CScoreData::kFileName, damaged);
        CScoreData read;
        EXPECT_FALSE(read.Load()) << length;
        // Each damaged file keeps a copy of its own.
        const std::string aside =
            std::string(CScoreData::kFileName) + ".bad" + (++copy == 1 ? "" : std::to_string(copy));
        EXPECT_NE(read.LastError().find(aside), std::string::npos) << read.LastError();
        EXPECT_EQ(ReadBytes(aside), damaged);
        EXPECT_EQ(read.loaded, 1);
        EXPECT_EQ(Unlocked(read), (std::vector<int32_t>{0, 1, 15, 16, 17}));
    }
    // Too large to be a score file.
    WriteBytes(CScoreData::kFileName, std::vector<uint8_t>(CScoreData::kMaxBytes + 1, 0x78));
    CScoreData read;
    EXPECT_FALSE(read.Load());
    EXPECT_TRUE(Exists(std::string(CScoreData::kFileName) + ".bad"));
}

TEST_F(ScoreData, AFailedSaveKeepsTheOldFileAndSaysSo) {
    CScoreData score = FilledScore();
    ASSERT_TRUE(score.Save());
    const std::vector<uint8_t> before = ReadBytes(CScoreData::kFileName);
    // A directory under the temporary file's name keeps Save from writing there. Because the new
    // data go to that name first, the old score file is not touched by the failure.
    std::filesystem::create_directory(PathOf(std::string(CScoreData::kFileName) + ".tmp"));
    score.UnlockStage(50);
    EXPECT_FALSE(score.Save());
    EXPECT_FALSE(score.LastError().empty());
    EXPECT_EQ(ReadBytes(CScoreData::kFileName), before);
    BreakSaveFolderIntoFile();
    EXPECT_FALSE(score.Save());
}

TEST_F(ScoreData, ImportsTheSiblingScoresBestEffort) {
    CScoreData sibling;
    sibling.heardMusic = {77};
    sibling.unlockedStages = {33};
    sibling.commonCardCopies = {{1, 50}};
    sibling.ownedCardCopies[0] = {{100, 5}, {101, 0}, {999, 3}};
    sibling.challengeRecords[0] = {{1, 0, 100, 9, 9, 9}};
    const std::filesystem::path siblingFolder = folder_ / "sibling game";
    std::filesystem::create_directories(siblingFolder);
    // The sibling object was never loaded, so Save would refuse it; its bytes are packed and
    // written directly.
    WriteBytes("sibling game/score.dat", CScoreData::Pack(sibling.BuildPlaintext()));
    // The stream is a temporary that closes at the end of this statement, so the path is on disk
    // before Load looks for it.
    std::ofstream(PathOf("configexzq.ini")) << "[BeltoPath]\npath=" << siblingFolder.string() << "\n";

    CScoreData score;
    score.Load();
    EXPECT_TRUE(score.heardMusic.count(77));
    EXPECT_TRUE(score.IsStageUnlocked(33));
    EXPECT_EQ(score.commonCardCopies[1], 4) << "common pairs are not taken";
    // The larger count wins for each card: 5 replaces the default 2 for card 100, while the
    // sibling's 0 leaves the default 1 for card 101.
    EXPECT_EQ(score.ownedCardCopies[0][100], 5);
    EXPECT_EQ(score.ownedCardCopies[0][101], 1);
    EXPECT_FALSE(score.ownedCardCopies[0].count(999));
    EXPECT_EQ(score.challengeRecords[0][0].tries, 0) << "records are not taken";

    // A damaged sibling file is skipped without a word.
    WriteBytes("sibling game/score.dat", {1, 2, 3});
    // A score file left by the first object would be read back with track 77 in it and hide
    // whether the damaged sibling file was skipped.
    std::filesystem::remove(PathOf(CScoreData::kFileName));
    CScoreData fresh;
    fresh.Load();
    EXPECT_FALSE(fresh.heardMusic.count(77));
    EXPECT_TRUE(fresh.LastError().empty());
}
