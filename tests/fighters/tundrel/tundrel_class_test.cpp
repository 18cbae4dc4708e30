// Tundrel's class and the frame part of his update: the factory, the pool, the reset, the state
// hash, the spirit drain, the half damage, the air-skill lock, the charged blow's armour, the
// hit-stop gate, the sparks of his entrances and moves whose pattern lacks their frames.
#include <gtest/gtest.h>

#include <memory>

#include "engine/util/random.h"
#include "fighter/character_factory.h"
#include "support/frame_builder.h"
#include "support/state_hash_coverage.h"
#include "tundrel_fixture.h"

namespace tundrel_test {
namespace {

TEST(TundrelClass, TheFactoryBuildsTundrelWithHisPoolForCharacterIdNine) {
    MatchPlayer block;
    block.characterId = 9;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Tundrel*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "tundrel");
    ASSERT_NE(fighter->objects, nullptr);
    EXPECT_EQ(fighter->objects->ObjectCount(), 0u);
}

using TundrelFrame = TundrelFixture;

TEST_F(TundrelFrame, LoadsHisPatternAndStandsThroughAQuietBattle) {
    Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(tundrel->action, kActionStand);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(TundrelFrame, HisOwnFieldsChangeTheStateHash) {
    Tundrel& t = Start();
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"spiritDrainFrames", [&] { t.spiritDrainFrames = 9; }},
                                                          {"halfDamageFrames", [&] { t.halfDamageFrames = 8; }},
                                                          {"airSkillLock", [&] { t.airSkillLock = 1; }},
                                                      });
}

TEST_F(TundrelFrame, ResetClearsHisFieldsHisShadowAndHisObjects) {
    Tundrel& t = Start();
    t.spiritDrainFrames = 600;
    t.halfDamageFrames = 480;
    t.airSkillLock = 1;
    t.shadowHeight = 0.0f;
    t.SpawnObject(999, t.x, t.y, t.direction, 1, 0.0f, 5.0f, 0.0f);
    ASSERT_EQ(Objects(999).size(), 1u);
    t.Reset();
    EXPECT_EQ(t.spiritDrainFrames, 0);
    EXPECT_EQ(t.halfDamageFrames, 0);
    EXPECT_EQ(t.airSkillLock, 0);
    EXPECT_EQ(t.shadowHeight, -6.0f);
    EXPECT_TRUE(Objects().empty());
}

// The opponent loses 2 spirit a frame with its regeneration held at least 30 frames; a knock-out
// ends the drain at once, that frame's drain still taken.
TEST_F(TundrelFrame, TheSpiritDrainTakesTwoAFrameUntilItRunsOutOrAFighterIsDown) {
    Tundrel& t = Start();
    t.spiritDrainFrames = 3;
    dummy->spirit = 1000;
    dummy->spiritDelay = 0;
    t.RunFramePart();
    EXPECT_EQ(t.spiritDrainFrames, 2);
    EXPECT_EQ(dummy->spirit, 998);
    EXPECT_GE(dummy->spiritDelay, 30);
    dummy->life = 0;
    t.RunFramePart();
    EXPECT_EQ(t.spiritDrainFrames, 0);
    EXPECT_EQ(dummy->spirit, 996);
    t.RunFramePart();
    EXPECT_EQ(dummy->spirit, 996);
}

// Damage taken is halved on each frame the countdown counts, and only then.
TEST_F(TundrelFrame, HalfDamageHalvesTheDefenceFactorWhileItCounts) {
    Tundrel& t = Start();
    t.halfDamageFrames = 1;
    t.defenceFactor = 1.0f;
    t.RunFramePart();
    EXPECT_FLOAT_EQ(t.defenceFactor, 0.5f);
    EXPECT_EQ(t.halfDamageFrames, 0);
    t.defenceFactor = 1.0f;
    t.RunFramePart();
    EXPECT_FLOAT_EQ(t.defenceFactor, 1.0f);
    // A knock-out ends it at once; that frame is still halved.
    t.halfDamageFrames = 100;
    t.life = 0;
    t.RunFramePart();
    EXPECT_EQ(t.halfDamageFrames, 0);
    EXPECT_FLOAT_EQ(t.defenceFactor, 0.5f);
}

// The lock stays through the air and clears on the floor on a frame without the air flag.
TEST_F(TundrelFrame, TheAirSkillLockClearsOnlyOnTheFloor) {
    Tundrel& t = Start();
    t.airSkillLock = 1;
    t.y = 150.0f;
    t.RunFramePart();
    EXPECT_EQ(t.airSkillLock, 1);
    t.y = 0.0f;
    t.RunFramePart();
    EXPECT_EQ(t.airSkillLock, 0);
}

// The charged blow 501 takes no stagger in its first sequences while the damage taken stays below
// the threshold of card 100's level: 0, 250 from level 1, 500 from 3, 750 from 4.
TEST_F(TundrelFrame, TheChargedBlowsArmourHoldsBelowTheThresholdOfItsCardsLevel) {
    struct Case {
        int8_t level;
        int32_t taken;
        bool holds;
    };
    const Case cases[] = {{0, 0, false}, {1, 249, true}, {1, 250, false}, {2, 249, true},
                          {3, 499, true}, {3, 500, false}, {4, 749, true}, {4, 750, false}};
    Tundrel& t = Start();
    FrameBook book;
    book.Put(t.actions, 501, FrameBuilder());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level} << ", taken " << c.taken);
        t.SetAction(501);
        t.skillLevels[0] = c.level;
        t.damageTally = c.taken;
        t.armourFactor = 1.0f;
        t.RunFramePart();
        EXPECT_EQ(t.armourFactor, c.holds ? 0.0f : 1.0f);
    }
    t.SetAction(kActionStand);
    t.skillLevels[0] = 4;
    t.damageTally = 0;
    t.armourFactor = 1.0f;
    t.RunFramePart();
    EXPECT_EQ(t.armourFactor, 1.0f);
}

TEST_F(TundrelFrame, HitStopHoldsTheActionButNotTheFramePart) {
    Tundrel& t = Start();
    t.SetAction(208);
    t.hitStop = 5;
    t.downOffset[1] = 0;
    t.spiritDrainFrames = 10;
    harness.Step(2);
    EXPECT_EQ(t.action, 208);
    EXPECT_EQ(t.frameIndex, 0);
    EXPECT_EQ(t.sequenceElapsed, 0);
    EXPECT_EQ(t.downOffset[1], 80);
    EXPECT_EQ(t.spiritDrainFrames, 8);
}

// The drop-in entrances 797 and 798 spawn eight sparks 100 above him as they start, each drawing
// its angle (i x 45 - 20 + 0..39), then its speed (16..27), then its own turn, size and spin.
TEST_F(TundrelFrame, TheDropInEntrancesRaiseEightSparksWithTheirDrawsInOrder) {
    for (const int16_t entrance : {797, 798}) {
        SCOPED_TRACE(entrance);
        Tundrel& t = Start();
        constexpr uint32_t kSeed = 4321;
        SeedRandom(kSeed);
        struct Spark {
            float angle, speed, turn, scale, spin;
        };
        std::vector<Spark> expected;
        for (int i = 0; i < 8; ++i) {
            const auto angle = static_cast<float>(i * 45 - 20 + static_cast<int32_t>(RandomInt(40)));
            const auto speed = static_cast<float>(static_cast<int32_t>(RandomInt(12)) + 16);
            const auto turn = static_cast<float>(RandomInt(360));
            const float scale = 1.0f + static_cast<float>(RandomInt(50)) * 0.01f;
            const auto spin = static_cast<float>(static_cast<int32_t>(RandomInt(10)) - 5);
            expected.push_back({angle, speed, turn, scale, spin});
        }
        SeedRandom(kSeed);
        t.SetAction(entrance);
        EXPECT_FLOAT_EQ(t.vy, 3.0f);
        EXPECT_FLOAT_EQ(t.ay, 0.1f);
        const std::vector<TundrelObject*> sparks = Objects(999);
        ASSERT_EQ(sparks.size(), 8u);
        for (size_t i = 0; i < sparks.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(sparks[i]->y - t.y, 100.0f);
            EXPECT_FLOAT_EQ(sparks[i]->P(0), expected[i].angle);
            EXPECT_FLOAT_EQ(sparks[i]->P(1), expected[i].speed);
            EXPECT_FLOAT_EQ(sparks[i]->rotationZ, expected[i].turn);
            EXPECT_FLOAT_EQ(sparks[i]->scaleX, expected[i].scale);
            EXPECT_FLOAT_EQ(sparks[i]->objectValues[0], expected[i].spin);
        }
    }
}

// A pattern whose moves lack the sequences and frames their handlers wait for (one frame each):
// every handler of his own plays through and he comes back to standing, crouching or falling,
// never stuck.
TEST_F(TundrelFrame, MovesWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t moves[] = {197, 198, 199, 200, 201, 202, 203, 204, 205, 214, 215, 217, 223, 224, 225, 226,
                             300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 320, 321, 322, 330,
                             400, 401, 402, 404, 405, 406, 408, 409, 410, 411, 412, 414, 415, 416, 418};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Tundrel& t = Start();
        FrameBook book;
        for (const int16_t id : moves) {
            book.Put(t.actions, id, FrameBuilder());
            t.actions[id]->loop = 0;  // one frame, played once
        }
        t.spirit = 1000;
        const bool air = move == 202 || move == 203 || move == 214 || move == 217 || move == 225 || move == 226 ||
                         (move >= 306 && move <= 310) || (move >= 404 && move <= 406) || move == 409 ||
                         (move >= 414 && move <= 416);
        t.y = air ? 200.0f : 0.0f;
        t.SetAction(move);
        harness.Step(300);
        EXPECT_TRUE(t.action == kActionStand || t.action == kActionCrouching || t.action == kActionFall ||
                    t.action == kActionStandAlt)
            << "stuck in " << t.action;
    }
}

}  // namespace
}  // namespace tundrel_test
