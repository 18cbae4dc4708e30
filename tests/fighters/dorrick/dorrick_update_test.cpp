// The frame part of Dorrick's update: what runs before the action is looked at, also during
// hit-stop and the opponent's freeze.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "dorrick_fixture.h"

namespace dorrick_test {
namespace {

using DorrickFrame = DorrickFixture;

// The protection of the 421 skills (card 114's level L): damage taken x (0.9 - 0.1 L), no stagger,
// the yellow pulse; it ends on the first frame after any damage.
TEST_F(DorrickFrame, ProtectionShrinksDamageUntilTheFirstDamageAndPulsesYellow) {
    struct Case {
        int8_t level;
        float defence;
    };
    for (const Case c : {Case{0, 0.9f}, Case{2, 0.7f}, Case{4, 0.5f}}) {
        SCOPED_TRACE(c.level);
        Dorrick& d = Start();
        d.protectionTimer = 100;
        d.learnedSkillLevels[14] = c.level;
        d.UpdateSkillLevels();
        harness.afterFighterUpdates = [&d, c] {
            EXPECT_FLOAT_EQ(d.defenceFactor, c.defence);
            EXPECT_EQ(d.armourFactor, 0.0f);
        };
        harness.Step(10);
        harness.afterFighterUpdates = nullptr;
        EXPECT_EQ(d.protectionTimer, 90);
        EXPECT_EQ(d.filterMode, 3);
        EXPECT_NE(d.filterColour & 0x00FFFF00u, 0u) << "red and green pulse";
        EXPECT_EQ(d.filterColour & 0xFFu, 0u) << "no blue";
        d.damageTally = 1;
        harness.Step();
        EXPECT_EQ(d.protectionTimer, 0);
        d.damageTally = 0;
        harness.Step();
        EXPECT_EQ(d.filterMode, 0) << "the tint goes with the protection";
    }
}

TEST_F(DorrickFrame, TheSpellTimersBlockTheCardGaugeAndEndWithTheRoundOrAnotherCard) {
    Dorrick& d = Start();
    d.spell606Timer = 360;
    d.spell605Timer = 1200;
    float gain = -1.0f;
    harness.afterFighterUpdates = [&] { gain = d.cardGainFactor; };
    harness.Step(3);
    EXPECT_EQ(gain, 0.0f);
    EXPECT_EQ(d.spell606Timer, 357);
    EXPECT_EQ(d.spell605Timer, 1197);
    // Any other spell card (600..689) cuts 605's block; 606's runs on.
    d.SetAction(601);
    harness.Step();
    EXPECT_EQ(d.spell605Timer, 0);
    EXPECT_EQ(d.spell606Timer, 356);
    // A knock-out ends 606's.
    dummy->life = 0;
    harness.Step();
    EXPECT_EQ(d.spell606Timer, 0);
    harness.afterFighterUpdates = nullptr;
}

// The push loses 0.4 - 0.05 L a frame (card 102's level L) and always drives the opponent away.
TEST_F(DorrickFrame, ThePushOnTheOpponentRunsDownByTheCardsLevelAndPointsAway) {
    struct Case {
        int8_t level;
        int8_t opponentFacing;
        float push;  // pushOpponentX after one frame of 3.0
    };
    for (const Case c : {Case{0, -1, -2.6f}, Case{4, -1, -2.8f}, Case{0, 1, 2.6f}}) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level} << " facing " << int{c.opponentFacing});
        Dorrick& d = Start();
        d.learnedSkillLevels[2] = c.level;
        d.UpdateSkillLevels();
        d.opponentPush = 3.0f;
        dummy->direction = c.opponentFacing;
        float push = 0.0f;
        harness.afterFighterUpdates = [&] { push = d.pushOpponentX; };
        harness.Step();
        harness.afterFighterUpdates = nullptr;
        EXPECT_FLOAT_EQ(push, c.push);
    }
}

// Without a push of his own the frame leaves the framework's push-back alone: the push guard's
// slide still drives the opponent back.
TEST_F(DorrickFrame, WithoutAPushOfHisOwnThePushGuardStillSlidesTheOpponentBack) {
    Dorrick& d = Start();
    d.opponentPush = 0.0f;
    d.slideBack = 15.0f;
    float push = 0.0f;
    harness.afterFighterUpdates = [&] { push = d.pushOpponentX; };
    harness.Step();
    harness.afterFighterUpdates = nullptr;
    EXPECT_FLOAT_EQ(push, -15.0f);
}

TEST_F(DorrickFrame, HitStopHoldsTheActionButNotTheTimers) {
    Dorrick& d = Start();
    d.SetAction(300);
    d.hitStop = 5;
    d.objectHitSignal = 2;
    d.protectionTimer = 10;
    harness.Step(2);
    EXPECT_EQ(d.action, 300);
    EXPECT_EQ(d.frameIndex, 0);
    EXPECT_EQ(d.sequenceElapsed, 0);
    EXPECT_EQ(d.objectHitSignal, 0);
    EXPECT_EQ(d.protectionTimer, 8);
}

// One guard flash per run of guard actions, beside Dorrick; it lets the next guard have one when
// the guard ends.
TEST_F(DorrickFrame, AGuardRunSpawnsOneGuardFlash) {
    Dorrick& d = Start();
    dummy->x = 800.0f;  // out of reach of the push-apart
    d.SetAction(150);
    harness.Step();
    ASSERT_EQ(Objects(998).size(), 1u);
    EXPECT_NEAR(Objects(998)[0]->x - d.x, 57.0f, 8.0f) << "in front of him (he slides back as he guards)";
    d.SetAction(151);
    harness.Step();
    EXPECT_EQ(Objects(998).size(), 1u);
    EXPECT_EQ(d.guardEffectShown, 1);
    d.SetAction(0);
    harness.Step();
    EXPECT_EQ(d.guardEffectShown, 0);
}

// A story opponent's card: head cards 0..11 in groups of four set the break-gauge factor by the
// frame's mark; any higher card sets nothing.
TEST_F(DorrickFrame, AStoryCardSetsItsArmourByGroupAndNothingFromCard12On) {
    struct Case {
        int16_t card;
        float factor;
        int16_t gauge;
    };
    for (const Case c : {Case{0, 2.0f, 1}, Case{5, 1.0f, 1}, Case{11, 1.0f, 1}, Case{12, 1.0f, 0}}) {
        SCOPED_TRACE(c.card);
        Dorrick& d = Start(1, 2);
        HandCard held;
        held.id = c.card;
        d.hand.push_back(held);
        d.cardsInHand = 1;
        float factor = 0.0f, defence = 0.0f;
        harness.afterFighterUpdates = [&] {
            factor = d.damageTallyFactor;
            defence = d.defenceFactor;
        };
        harness.Step();
        harness.afterFighterUpdates = nullptr;
        EXPECT_FLOAT_EQ(factor, c.factor);
        EXPECT_FLOAT_EQ(defence, c.gauge != 0 ? 0.25f : 1.0f);
        EXPECT_EQ(d.gaugeState, c.gauge);
    }
}

// Own actions without code yet (the skills) play through and fall back to standing.
TEST_F(DorrickFrame, AnOwnActionWithoutCodeFallsBackToStanding) {
    Dorrick& d = Start();
    EXPECT_FALSE(d.HasActionCode(620));
    d.SetAction(620);
    harness.Step(20);
    EXPECT_EQ(d.action, kActionStand);
}

// A pose lifted off the floor falls, and the rest of the pose's frame still runs: a stand without
// speed ends the dash slide in the frame it falls, a walk falls on at its walking speed.
TEST_F(DorrickFrame, APoseThatLosesTheFloorFallsAndStillRunsItsFrame) {
    struct Case {
        int16_t action;
        float vx;  // after the frame, seen right after Dorrick's update
        uint8_t sliding;
    };
    const Case cases[] = {{kActionStand, 0.0f, 0}, {kActionWalkForward, 4.0f, 1}, {kActionWalkBack, -4.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Dorrick& d = Start();
        d.SetAction(c.action);
        d.y = 100.0f;
        d.vx = 0.0f;
        d.dashMomentum = 1;
        int16_t action = -1;
        float vx = -99.0f;
        uint8_t sliding = 9;
        harness.afterFighterUpdates = [&] {
            action = d.action;
            vx = d.vx;
            sliding = d.dashMomentum;
        };
        harness.Step();
        harness.afterFighterUpdates = nullptr;
        EXPECT_EQ(action, kActionFall);
        EXPECT_FLOAT_EQ(vx, c.vx);
        EXPECT_EQ(sliding, c.sliding);
    }
}

}  // namespace
}  // namespace dorrick_test
