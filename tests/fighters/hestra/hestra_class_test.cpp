// Hestra's class: the factory, her reset, the pose history her PreUpdate keeps, the companion that
// the first action start after a reset brings out, and the replay of her pose by an object.
#include <gtest/gtest.h>

#include <memory>

#include "fighter/character_factory.h"
#include "hestra_fixture.h"
#include "support/state_hash_coverage.h"

namespace hestra_test {
namespace {

TEST(HestraClass, TheFactoryBuildsHestraForCharacterIdFive) {
    MatchPlayer block;
    block.characterId = 5;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Hestra*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "hestra");
}

using HestraLife = HestraFixture;

TEST_F(HestraLife, LoadsHerPatternAndStandsThroughAQuietBattleWithHerCompanionBehindHer) {
    Hestra& f = StartVersusDummy();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(f.action, kActionStand);
    EXPECT_EQ(f.shadowHeight, -6.0f);
    EXPECT_EQ(f.companionSpawned, 1);
    HestraObject* companion = Companion(f);
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->sequenceIndex, 0);
    // It eases toward 100 behind her and 200 above.
    EXPECT_NEAR(companion->x, f.x - 100.0f * f.direction, 40.0f);
    EXPECT_NEAR(companion->y, f.y + 200.0f, 40.0f);
}

TEST_F(HestraLife, TheFirstActionStartAfterAResetSpawnsOneNewCompanionBehindAndAbove) {
    Hestra& f = StartVersusDummy();
    harness.Step(30);
    HestraObject* before = Companion(f);
    ASSERT_NE(before, nullptr);
    before->x = 900.0f;
    // The reset releases every object; its own start of the standing action brings a new
    // companion out, 600 behind her and 100 above.
    f.Reset();
    HestraObject* companion = Companion(f);
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(f.companionSpawned, 1);
    EXPECT_EQ(companion->x, f.x - 600.0f * f.direction);
    EXPECT_EQ(companion->y, f.y + 100.0f);
    EXPECT_EQ(companion->layer, 255);
    f.SetAction(300);
    EXPECT_EQ(Objects(f, Hestra::kCompanion).size(), 1u) << "one companion per reset";
}

TEST_F(HestraLife, ResetClearsTheCompanionAndMarkFieldsAndKeepsThePoseHistory) {
    Hestra& f = StartVersusDummy();
    harness.Step(20);
    const size_t history = f.snapshots.size();
    ASSERT_GT(history, 0u);
    f.companionBusy = 1;
    f.companionOrder = 3;
    f.companionChaseTimer = 40;
    f.spellTimer = 240;
    f.spellTimerMode = 1;
    f.markX = 1.0f;
    f.markY = 2.0f;
    f.markAngle = 3.0f;
    f.markSet = 1;
    f.MarkAttackEvent(1);
    f.shadowHeight = 0.0f;
    f.Reset();
    EXPECT_EQ(f.companionBusy, 0);
    EXPECT_EQ(f.companionOrder, 0);
    EXPECT_EQ(f.companionChaseTimer, 0);
    EXPECT_EQ(f.spellTimer, 0);
    EXPECT_EQ(f.spellTimerMode, 0);
    EXPECT_EQ(f.markX, 0.0f);
    EXPECT_EQ(f.markY, 0.0f);
    EXPECT_EQ(f.markAngle, 0.0f);
    EXPECT_EQ(f.markSet, 0);
    EXPECT_EQ(f.snapshot.attackEvent, 0);
    EXPECT_EQ(f.snapshot.frame, nullptr);
    EXPECT_EQ(f.shadowHeight, -6.0f);
    EXPECT_EQ(f.snapshots.size(), history);
}

// Each of her own fields, the pose history the companion replays among them, is in the battle's
// state hash (through her hook), so a replay or a second run that differs in one shows it.
TEST_F(HestraLife, EachOwnFieldChangesTheStateHash) {
    Hestra& f = StartVersusDummy();
    harness.Step(3);
    ASSERT_FALSE(f.snapshots.empty());
    test_support::ExpectEachChangesStateHash(
        harness, {
                     {"snapshot", [&] { f.snapshot.attackEvent = 2; }},
                     {"a pose of the history", [&] { f.snapshots[f.snapshots.size() - 1].rotationZ += 1.0f; }},
                     {"the history's length", [&] { f.snapshots.pop_back(); }},
                     {"companionSpawned", [&] { f.companionSpawned ^= 1; }},
                     {"companionBusy", [&] { f.companionBusy ^= 1; }},
                     {"companionOrder", [&] { f.companionOrder = 3; }},
                     {"companionChaseTimer", [&] { f.companionChaseTimer = 40; }},
                     {"spellTimer", [&] { f.spellTimer = 300; }},
                     {"spellTimerMode", [&] { f.spellTimerMode = 1; }},
                     {"markX", [&] { f.markX = 100.0f; }},
                     {"markY", [&] { f.markY = 50.0f; }},
                     {"markAngle", [&] { f.markAngle = 45.0f; }},
                     {"markSet", [&] { f.markSet = 1; }},
                 });
}

TEST_F(HestraLife, TheHistoryKeepsTheLastSixtyPosesNewestFirst) {
    Hestra& f = StartVersusDummy();
    // She is moved every frame, so every record's x differs.
    for (int frame = 0; frame < 80; ++frame) {
        f.x = 100.0f + static_cast<float>(frame);
        harness.Step();
        ASSERT_LE(f.snapshots.size(), Hestra::kSnapshotHistory);
    }
    ASSERT_EQ(f.snapshots.size(), Hestra::kSnapshotHistory);
    const float xNow = f.snapshots[0].x;
    for (int frame = 0; frame < 10; ++frame) {
        f.x = 300.0f + static_cast<float>(frame);
        harness.Step();
    }
    EXPECT_EQ(f.snapshots[10].x, xNow);
    EXPECT_NE(f.snapshots[0].x, xNow);
    EXPECT_EQ(f.SnapshotAt(59), &f.snapshots[59]);
    EXPECT_EQ(f.SnapshotAt(60), nullptr);
}

TEST_F(HestraLife, AnAttackEventIsCarriedByExactlyOneRecord) {
    Hestra& f = StartVersusDummy();
    harness.Step(5);
    f.SetAction(300);  // an attack start marks the event
    harness.Step(3);
    int carried = 0;
    for (size_t i = 0; i < f.snapshots.size(); ++i)
        carried += f.snapshots[i].attackEvent != 0 ? 1 : 0;
    EXPECT_EQ(carried, 1);
    EXPECT_EQ(f.snapshots[2].attackEvent, 1) << "the record pushed by the first PreUpdate after the start";
}

TEST_F(HestraLife, AnObjectTakesHerPoseOfTenFramesAgoAndIsArmedByItsAttackEvent) {
    Hestra& f = StartVersusDummy();
    CharacterObjectExBase* spawned = f.SpawnObject(848, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    auto* object = static_cast<HestraObject*>(spawned);
    ASSERT_NE(object, nullptr);
    // Early in a battle the history is too short: the object keeps its own pose.
    f.snapshots.clear();
    for (int i = 0; i < 10; ++i)
        f.PreUpdate();
    object->x = 12.0f;
    EXPECT_FALSE(object->ApplyOwnerSnapshot(10));
    EXPECT_EQ(object->x, 12.0f);

    HestraSnapshot record;
    record.frame = f.CurrentFrameData();
    record.x = 321.0f;
    record.y = 45.0f;
    record.scaleX = 1.5f;
    record.rotationZ = 30.0f;
    record.direction = -1;
    record.attackEvent = 2;
    f.snapshots.push_back(record);  // the eleventh: 10 frames back
    object->hitResult = 1;
    object->hitCounter = 0;
    ASSERT_TRUE(object->ApplyOwnerSnapshot(10));
    EXPECT_EQ(object->CurrentFrameData(), f.CurrentFrameData());
    EXPECT_EQ(object->x, 321.0f);
    EXPECT_EQ(object->y, 45.0f);
    EXPECT_EQ(object->scaleX, 1.5f);
    EXPECT_EQ(object->rotationZ, 30.0f);
    EXPECT_EQ(object->direction, -1);
    EXPECT_EQ(object->hitCounter, 2);
    EXPECT_EQ(object->hitResult, 0);
    // A record without an event leaves the hit state alone.
    f.snapshots[10].attackEvent = 0;
    object->hitResult = 1;
    object->hitCounter = 0;
    ASSERT_TRUE(object->ApplyOwnerSnapshot(10));
    EXPECT_EQ(object->hitCounter, 0);
    EXPECT_EQ(object->hitResult, 1);
}

TEST_F(HestraLife, HerObjectsAreHestraObjectsAndAnUncodedOneEndsItself) {
    Hestra& f = StartVersusDummy();
    ASSERT_NE(dynamic_cast<HestraObject*>(f.SpawnObject(800, f.x, f.y + 100.0f, f.direction, 1, 0.0f, 5.0f, 0.0f)),
              nullptr);
    // 850 belongs to a spell card still to come: it disarms, plays through and ends.
    ASSERT_NE(f.SpawnObject(850, f.x, f.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 0.0f), nullptr);
    harness.Step(30);
    EXPECT_TRUE(Objects(f, 850).empty());
}

TEST_F(HestraLife, AMoveWithoutCodeInHerRangeFallsBackToStanding) {
    Hestra& f = StartVersusDummy();
    f.SetAction(500);  // a special move still to come
    harness.Step(120);
    EXPECT_EQ(f.action, kActionStand);
}

}  // namespace
}  // namespace hestra_test
