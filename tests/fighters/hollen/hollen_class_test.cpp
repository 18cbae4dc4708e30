// Hollen's class and the frame of her update: the factory, the pool, the reset with its six HUD
// gauges, the state hash, the drift with its ceiling, floor and walls, the decay of the drift and
// the cooldowns, the guard markers, the hit-stop gate and moves whose pattern lacks their frames.
#include <gtest/gtest.h>

#include <memory>

#include "engine/util/math.h"
#include "fighter/character_factory.h"
#include "game/match_settings.h"
#include "hollen_fixture.h"
#include "support/frame_builder.h"
#include "support/state_hash_coverage.h"

namespace hollen_test {
namespace {

TEST(HollenClass, TheFactoryBuildsHollenWithHerPoolForCharacterIdFifteen) {
    MatchPlayer block;
    block.characterId = 15;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Hollen*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "hollen");
    ASSERT_NE(fighter->objects, nullptr);
    EXPECT_EQ(fighter->objects->ObjectCount(), 0u);
}

using HollenFrame = HollenFixture;

TEST_F(HollenFrame, LoadsHerPatternAndStandsThroughAQuietBattleWithHerGauges) {
    Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(hollen->action, kActionStand);
    EXPECT_EQ(Objects().size(), 6u);
    EXPECT_EQ(Objects(HollenObject::kCooldownGauge).size(), 6u);
}

TEST_F(HollenFrame, HerOwnFieldsChangeTheStateHash) {
    Hollen& h = Start();
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"driftSpeed", [&] { h.driftSpeed = 3.5f; }},
                                                          {"driftAngle", [&] { h.driftAngle = 45.0f; }},
                                                          {"driftDirection", [&] { h.driftDirection = -1; }},
                                                          {"cooldownA", [&] { h.cooldownA = 180; }},
                                                          {"cooldownB", [&] { h.cooldownB = 330; }},
                                                          {"cooldownAStart", [&] { h.cooldownAStart = 180; }},
                                                          {"cooldownBStart", [&] { h.cooldownBStart = 330; }},
                                                          {"releaseFlagA", [&] { h.releaseFlagA = 1; }},
                                                          {"releaseFlagB", [&] { h.releaseFlagB = 1; }},
                                                          {"scenarioObjectHold", [&] { h.scenarioObjectHold = 1; }},
                                                          {"storyBreakTime", [&] { h.storyBreakTime = 300; }},
                                                          {"storyBreakLength", [&] { h.storyBreakLength = 300; }},
                                                          {"scenarioSpawned", [&] { h.scenarioSpawned = 1; }},
                                                          {"scenarioQuake", [&] { h.scenarioQuake = 1; }},
                                                          {"scenarioDone", [&] { h.scenarioDone = 1; }},
                                                      });
}

// The reset clears her fields and her pool, then makes the six gauges anew in their order (icon B,
// icon A, bar A, bar B, overlay A, overlay B) in her side's corner, facing into the screen; a story
// opponent gets none.
TEST_F(HollenFrame, ResetClearsHerFieldsAndMakesTheSixGaugesOnHerSide) {
    Hollen& h = Start();
    h.driftSpeed = 5.0f;
    h.driftAngle = 90.0f;
    h.driftDirection = 1;
    h.cooldownA = h.cooldownB = h.cooldownAStart = h.cooldownBStart = 100;
    h.releaseFlagA = h.releaseFlagB = h.scenarioObjectHold = 1;
    h.scenarioSpawned = h.scenarioQuake = h.scenarioDone = 1;
    h.shadowHeight = 0.0f;
    h.SpawnObject(HollenObject::kGuardMarker, h.x, h.y, h.direction, 1, nullptr, 0);

    struct Case {
        const char* what;
        uint8_t side;
        uint8_t control;
        float xs[6];
        int8_t facing;
    };
    const Case cases[] = {
        {"side 0", 0, 0, {152.0f, 56.0f, 161.0f, 256.0f, 161.0f, 256.0f}, 1},
        {"side 1", 1, 0, {488.0f, 584.0f, 479.0f, 384.0f, 479.0f, 384.0f}, -1},
        {"a computer player", 0, 1, {152.0f, 56.0f, 161.0f, 256.0f, 161.0f, 256.0f}, 1},
    };
    constexpr int16_t kSequences[6] = {2, 1, 3, 5, 7, 8};
    constexpr float kYs[6] = {375.0f, 376.0f, 422.0f, 422.0f, 422.0f, 422.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.side = c.side;
        h.controlMode = c.control;
        h.Reset();
        EXPECT_EQ(h.driftSpeed + h.driftAngle, 0.0f);
        EXPECT_EQ(h.driftDirection, 0);
        EXPECT_EQ(h.cooldownA + h.cooldownB + h.cooldownAStart + h.cooldownBStart, 0);
        EXPECT_EQ(h.releaseFlagA + h.releaseFlagB + h.scenarioObjectHold, 0);
        EXPECT_EQ(h.scenarioSpawned + h.scenarioQuake + h.scenarioDone, 0);
        EXPECT_EQ(h.shadowHeight, -6.0f);
        const std::vector<HollenObject*> gauges = Objects();
        ASSERT_EQ(gauges.size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(gauges[i]->action, HollenObject::kCooldownGauge);
            EXPECT_EQ(gauges[i]->sequenceIndex, kSequences[i]);
            EXPECT_EQ(gauges[i]->x, c.xs[i]);
            EXPECT_EQ(gauges[i]->y, kYs[i]);
            EXPECT_EQ(gauges[i]->direction, c.facing);
            EXPECT_EQ(gauges[i]->layer, 3);
            EXPECT_EQ(gauges[i]->screenSpace, 1);
        }
    }
    h.controlMode = kControlStoryComputer;
    h.Reset();
    EXPECT_TRUE(Objects().empty()) << "a story opponent shows no gauges";
}

// The drift carries her every frame, whatever she does: up to the ceiling 680 and no further,
// down to the floor and no further (unless she is exempt from it), and never past an opponent
// standing at a wall (41 from the left edge, 1239 at the right).
TEST_F(HollenFrame, TheDriftStopsAtTheCeilingTheFloorAndACorneredOpponent) {
    struct Case {
        const char* what;
        float x, y, angle, speed;
        int8_t driftDirection;
        float opponentX;
        uint8_t floorExempt;
        float expectX, expectY;
    };
    const Case cases[] = {
        {"rising into the ceiling", 400.0f, 675.0f, 90.0f, 10.0f, 1, 900.0f, 0, 400.0f, 680.0f},
        {"already above the ceiling it does not rise", 400.0f, 690.0f, 90.0f, 10.0f, 1, 900.0f, 0, 400.0f, 690.0f},
        {"sinking onto the floor", 400.0f, 4.0f, -90.0f, 10.0f, 1, 900.0f, 0, 400.0f, 0.0f},
        {"exempt from the floor it sinks through", 400.0f, 4.0f, -90.0f, 10.0f, 1, 900.0f, 1, 400.0f, -6.0f},
        {"on the floor only sideways", 400.0f, 0.0f, 45.0f, 10.0f, 1, 900.0f, 0, 400.0f + CosDeg(45.0f) * 10.0f, 0.0f},
        {"the facing it was set in", 400.0f, 0.0f, 0.0f, 10.0f, -1, 900.0f, 0, 390.0f, 0.0f},
        {"against the opponent at the left wall", 45.0f, 0.0f, 180.0f, 10.0f, 1, 30.0f, 0, 41.0f, 0.0f},
        {"against the opponent at the right wall", 1235.0f, 0.0f, 0.0f, 10.0f, 1, 1250.0f, 0, 1239.0f, 0.0f},
        {"the opponent away from the wall lets her reach it", 45.0f, 0.0f, 180.0f, 10.0f, 1, 300.0f, 0, 35.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hollen& h = Start();
        h.hitStop = 0;
        h.x = c.x;
        h.y = c.y;
        h.floorExempt = c.floorExempt;
        dummy->x = c.opponentX;
        h.driftAngle = c.angle;
        h.driftSpeed = c.speed;
        h.driftDirection = c.driftDirection;
        h.ApplyDrift();
        EXPECT_FLOAT_EQ(h.x, c.expectX);
        EXPECT_FLOAT_EQ(h.y, c.expectY);
    }
}

// Hit-stop and freezes: the drift stands still in her hit-stop and in the opponent's freeze, and
// while she holds a freeze unless it is her time stop; the drift and both cooldowns run down by 0.2
// and 1 a frame unless she holds a freeze, hit-stop or not.
TEST_F(HollenFrame, TheDriftAndTheCooldownsRunDownUnlessSheHoldsAFreeze) {
    struct Case {
        const char* what;
        int16_t hitStop;
        int16_t ownFreeze;
        int16_t timeStop;
        int16_t opponentFreeze;
        bool moves;
        bool decays;
    };
    const Case cases[] = {
        {"free", 0, 0, 0, 0, true, true},
        {"in hit-stop", 3, 0, 0, 0, false, true},
        {"held by the opponent's freeze", 0, 0, 0, 10, false, true},
        {"holding a freeze", 0, 10, 0, 0, false, false},
        {"holding a freeze with her time stop", 0, 10, 30, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hollen& h = Start();
        h.driftSpeed = 5.0f;
        h.driftAngle = 0.0f;
        h.driftDirection = 1;
        h.cooldownA = 10;
        h.cooldownB = 1;
        h.hitStop = c.hitStop;
        h.opponentFreeze = c.ownFreeze;
        h.timeStopTimer = c.timeStop;
        dummy->opponentFreeze = c.opponentFreeze;
        h.Update();
        EXPECT_FLOAT_EQ(h.x, c.moves ? 405.0f : 400.0f);
        EXPECT_FLOAT_EQ(h.driftSpeed, c.decays ? 4.8f : 5.0f);
        EXPECT_EQ(h.cooldownA, c.decays ? 9 : 10);
        EXPECT_EQ(h.cooldownB, c.decays ? 0 : 1);
    }
    Hollen& h = Start();
    h.driftSpeed = 0.1f;
    h.cooldownA = 0;
    h.Update();
    EXPECT_EQ(h.driftSpeed, 0.0f) << "no lower than 0";
    EXPECT_EQ(h.cooldownA, 0);
}

// Two guard markers per run of guard actions, at the guard's point, turning opposite ways; the
// marker of sequence 0 lets the next guard have a new pair once the guard ends, and both fade out.
TEST_F(HollenFrame, AGuardRunSpawnsOnePairOfGuardMarkers) {
    struct Case {
        int16_t guard;
        float above;
    };
    for (const Case k : {Case{150, 94.0f}, Case{155, 60.0f}, Case{158, 100.0f}}) {
        SCOPED_TRACE(k.guard);
        Hollen& h = Start();
        dummy->x = 900.0f;
        h.SetAction(k.guard);
        h.hitStop = 1;
        h.Update();
        h.Update();
        const std::vector<HollenObject*> markers = Objects(HollenObject::kGuardMarker);
        ASSERT_EQ(markers.size(), 2u) << "entering the guard twice spawns one pair";
        EXPECT_EQ(markers[0]->sequenceIndex, 0);
        EXPECT_EQ(markers[1]->sequenceIndex, 1);
        for (HollenObject* m : markers) {
            EXPECT_FLOAT_EQ(m->x - h.x, 57.0f);
            EXPECT_FLOAT_EQ(m->y - h.y, k.above);
            EXPECT_FLOAT_EQ(m->rotationY, 60.0f);
            m->Update();
        }
        EXPECT_FLOAT_EQ(markers[0]->rotationZ, 5.0f);
        EXPECT_FLOAT_EQ(markers[1]->rotationZ, -5.0f);
    }
    Hollen& h = *hollen;
    h.hitStop = 0;
    h.SetAction(kActionStand);
    harness.Step(2);
    EXPECT_EQ(h.guardEffectShown, 0);
    harness.Step(40);
    EXPECT_TRUE(Objects(HollenObject::kGuardMarker).empty());
}

// While spell card 610 runs she does not flinch until 2500 weighted damage came through.
TEST_F(HollenFrame, SpellCard610KeepsHerFromFlinchingUpTo2500Damage) {
    Hollen& h = Start();
    h.hitStop = 1;
    h.action = 610;
    for (const auto& [tally, armour] : {std::pair{0, 0.0f}, std::pair{2500, 0.0f}, std::pair{2501, 1.0f}}) {
        h.armourFactor = 1.0f;
        h.damageTally = tally;
        h.Update();
        EXPECT_EQ(h.armourFactor, armour) << tally;
    }
}

// A pattern whose moves lack the sequences and frames their handlers wait for (one frame each):
// every handler of hers plays through and she comes back to standing, crouching or falling, never
// stuck; so do her own actions without code.
TEST_F(HollenFrame, MovesWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t moves[] = {197, 198, 199, 200, 201, 202, 203, 204, 214, 215, 217, 223, 224, 225, 226, 300, 302, 304,
                             307, 308, 309, 310, 400, 402, 404, 406, 410, 412, 413, 414, 415, 416, 417, 418, 605};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Hollen& h = Start();
        FrameBook book;
        for (const int16_t id : moves) {
            book.Put(h.actions, id, FrameBuilder());
            h.actions[id]->loop = 0;  // one frame, played once
        }
        h.spirit = 1000;
        const bool air = move == 202 || move == 203 || move == 214 || move == 217 || move == 225 || move == 226 ||
                         move == 307 || move == 308 || move == 309 || move == 310 || move == 404 || move == 406 ||
                         move == 414 || move == 415 || move == 416 || move == 417;
        h.y = air ? 200.0f : 0.0f;
        h.SetAction(move);
        harness.Step(300);
        EXPECT_TRUE(h.action == kActionStand || h.action == kActionCrouching || h.action == kActionFall ||
                    h.action == kActionStandAlt || h.action == kActionStandUp)
            << "stuck in " << h.action;
    }
}

}  // namespace
}  // namespace hollen_test
