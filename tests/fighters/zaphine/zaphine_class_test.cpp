// Zaphine's class and the frame of her update: the factory, the pool, the reset, the state hash,
// the life-drain state, the guard flash and the hit-stop gate.
#include <gtest/gtest.h>

#include <memory>

#include "fighter/character_factory.h"
#include "support/frame_builder.h"
#include "support/state_hash_coverage.h"
#include "zaphine_fixture.h"

namespace zaphine_test {
namespace {

TEST(ZaphineClass, TheFactoryBuildsZaphineWithHerPoolForCharacterIdSix) {
    MatchPlayer block;
    block.characterId = 6;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Zaphine*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "zaphine");
    // No fighter exists without her pool: a failed allocation throws out of the constructor.
    ASSERT_NE(fighter->objects, nullptr);
    EXPECT_EQ(fighter->objects->ObjectCount(), 0u);
}

using ZaphineFrame = ZaphineFixture;

TEST_F(ZaphineFrame, LoadsHerPatternAndStandsThroughAQuietBattle) {
    Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(zaphine->action, kActionStand);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(ZaphineFrame, HerOwnFieldChangesTheStateHash) {
    Zaphine& z = Start();
    test_support::ExpectEachChangesStateHash(harness, {{"drainTimer", [&] { z.drainTimer = 100; }}});
}

TEST_F(ZaphineFrame, ResetEndsTheDrainStateAndClearsHerObjects) {
    Zaphine& z = Start();
    z.drainTimer = 300;
    z.shadowHeight = 0.0f;
    z.SpawnObject(801, z.x, z.y + 50.0f, z.direction, 1, 0.0f, 12.0f, 0.0f);
    ASSERT_EQ(Objects(801).size(), 1u);
    z.Reset();
    EXPECT_EQ(z.drainTimer, 0);
    EXPECT_EQ(z.shadowHeight, -6.0f);
    EXPECT_TRUE(Objects().empty());
}

// While the drain state runs she drains at 0.75 and takes 1.2 times the damage (not compounding:
// the framework sets both factors afresh every frame); it runs through hit-stop and ends with her
// life or the declaration of a spell card.
TEST_F(ZaphineFrame, TheDrainStateSetsItsFactorsEveryFrameAndEndsByItsRules) {
    Zaphine& z = Start();
    z.drainTimer = Zaphine::kDrainFrames;
    harness.Step(3);
    EXPECT_EQ(z.drainTimer, Zaphine::kDrainFrames - 3);
    EXPECT_FLOAT_EQ(z.drainFactor, 0.75f);
    EXPECT_FLOAT_EQ(z.defenceFactor, 1.2f);

    z.hitStop = 5;
    harness.Step();
    EXPECT_EQ(z.drainTimer, Zaphine::kDrainFrames - 4) << "the drain runs during hit-stop";
    z.hitStop = 0;

    z.life = 0;
    harness.Step();
    EXPECT_EQ(z.drainTimer, 0);

    Zaphine& again = Start();
    again.drainTimer = 100;
    again.SetAction(600);  // a spell card at its first frame
    again.Update();
    EXPECT_EQ(again.drainTimer, 0);
}

TEST_F(ZaphineFrame, HitStopHoldsTheActionButNotTheFramePart) {
    Zaphine& z = Start();
    z.SetAction(300);
    z.hitStop = 5;
    z.downOffset[1] = 0;
    harness.Step(2);
    EXPECT_EQ(z.action, 300);
    EXPECT_EQ(z.frameIndex, 0);
    EXPECT_EQ(z.sequenceElapsed, 0);
    EXPECT_EQ(z.downOffset[1], 76);
}

// One guard flash per run of guard actions, at her own points: (35, 95) standing, (55, 55)
// crouching, (85, 90) in the air.
TEST_F(ZaphineFrame, AGuardRunSpawnsOneGuardFlashAtHerPoint) {
    struct Case {
        int16_t guard;
        float ahead;
        float above;
    };
    for (const Case c : {Case{150, 35.0f, 95.0f}, Case{155, 55.0f, 55.0f}, Case{158, 85.0f, 90.0f}}) {
        SCOPED_TRACE(c.guard);
        Zaphine& z = Start();
        dummy->x = 900.0f;
        z.SetAction(c.guard);
        z.Update();
        ASSERT_EQ(Objects(998).size(), 1u);
        EXPECT_FLOAT_EQ(Objects(998)[0]->x - z.x, c.ahead);
        EXPECT_FLOAT_EQ(Objects(998)[0]->y - z.y, c.above);
        z.Update();
        EXPECT_EQ(Objects(998).size(), 1u);
    }
}

// The guard effect follows her point while she guards and plays its animation once: as it runs
// out, a guard still held shows a new one; once she stops guarding it stays where it was.
TEST_F(ZaphineFrame, TheGuardEffectPlaysOnceAndAHeldGuardShowsAnother) {
    Zaphine& z = Start();
    dummy->x = 900.0f;
    z.SetAction(150);
    bool ranOut = false;
    bool shownAgain = false;
    int16_t lastFrame = -1;
    for (int frame = 0; frame < 40 && !shownAgain; ++frame) {
        if (z.action != 150)
            z.SetAction(150);
        z.x += 1.0f;
        harness.Step();
        const std::vector<ZaphineObject*> shown = Objects(998);
        ASSERT_LE(shown.size(), 1u);
        if (shown.empty()) {
            ranOut = true;
            continue;
        }
        EXPECT_NEAR(shown[0]->x - z.x, 35.0f, 10.0f) << "beside her as she slides";
        EXPECT_EQ(shown[0]->rotationY, 0.0f);
        shownAgain = shownAgain || shown[0]->frameIndex < lastFrame || (ranOut && shown[0]->frameIndex == 0);
        lastFrame = shown[0]->frameIndex;
    }
    EXPECT_TRUE(shownAgain);
    ASSERT_EQ(Objects(998).size(), 1u);
    const float where = Objects(998)[0]->x;
    z.SetAction(kActionStand);
    z.x += 50.0f;
    harness.Step();
    ASSERT_EQ(Objects(998).size(), 1u);
    EXPECT_FLOAT_EQ(Objects(998)[0]->x, where);
}

// A pattern whose moves lack the sequences and frames their handlers wait for (one frame each):
// every handler plays through and she comes back to standing, crouching or falling, never stuck.
TEST_F(ZaphineFrame, MovesWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t moves[] = {197, 200, 201, 202, 203, 214, 223, 224, 300, 302, 304, 306, 307, 308,
                             321, 322, 400, 402, 404, 410, 412, 414, 416};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Zaphine& z = Start();
        FrameBook book;
        for (const int16_t id : moves) {
            book.Put(z.actions, id, FrameBuilder());
            z.actions[id]->loop = 0;  // one frame, played once
        }
        z.spirit = 1000;
        const bool air = move == 202 || move == 203 || move == 214 || (move >= 306 && move <= 308) || move == 404 ||
                         move == 414 || move == 416;
        z.y = air ? 200.0f : 0.0f;
        z.SetAction(move);
        harness.Step(300);
        EXPECT_TRUE(z.action == kActionStand || z.action == kActionCrouching || z.action == kActionFall ||
                    z.action == kActionStandAlt)
            << "stuck in " << z.action;
    }
}

}  // namespace
}  // namespace zaphine_test
