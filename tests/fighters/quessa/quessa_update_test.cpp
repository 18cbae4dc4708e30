// The frame part of Quessa's Update: the orbit step, the guard glint, the story card profile and
// the freeze gate.
#include <gtest/gtest.h>

#include "engine/util/random.h"
#include "fighter/character_object_manager.h"
#include "quessa_fixture.h"

namespace quessa_test {
namespace {

using QuessaFrame = QuessaFixture;

TEST_F(QuessaFrame, TheOrbitSpinsUpFromThreeToTwelveInNinetyFramesOfAnAttackMode) {
    Quessa& q = Start();
    q.orbitTimer = 1000;
    q.orbitSpin = 3.0f;
    q.orbitMode = 7;
    q.orbitModeTimer = 500;
    for (int frame = 0; frame < 89; ++frame)
        q.StepOrbit();
    EXPECT_LT(q.orbitSpin, 12.0f);
    q.StepOrbit();
    EXPECT_FLOAT_EQ(q.orbitSpin, 12.0f);
    q.StepOrbit();
    EXPECT_FLOAT_EQ(q.orbitSpin, 12.0f) << "the spin stops at its target";
    EXPECT_EQ(q.orbitTimer, 1000 - 91);
}

// Each case: the situation, then what one orbit step leaves.
TEST_F(QuessaFrame, TheOrbitStepEndsOrHoldsTheOrbitAsItsRulesSay) {
    struct Case {
        const char* what;
        int16_t action;
        int16_t mode;
        int16_t timer;
        int16_t modeTimer;
        int16_t wantTimer;
        int16_t wantMode;
        int16_t wantModeTimer;
    };
    const Case cases[] = {
        {"idle orbit counts down", 0, 0, 100, 0, 99, 0, 0},
        {"an attack mode runs out", 0, 8, 100, 1, 99, 0, 0},
        {"a hurt action drops the mode", 60, 8, 100, 30, 99, 0, 0},
        {"a spell card other than 615 ends it and the step runs on", 600, 8, 100, 30, -1, 0, 0},
        {"615 holds the timers", 615, 8, 100, 30, 100, 8, 30},
        {"the second form holds the timers", 0, 50, 100, 0, 100, 50, 0},
        {"a finished orbit clears", 0, 8, 0, 30, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Quessa& q = Start();
        q.action = c.action;
        q.orbitMode = c.mode;
        q.orbitTimer = c.timer;
        q.orbitModeTimer = c.modeTimer;
        q.orbitAngle = 10.0f;
        q.StepOrbit();
        EXPECT_EQ(q.orbitTimer, c.wantTimer);
        EXPECT_EQ(q.orbitMode, c.wantMode);
        EXPECT_EQ(q.orbitModeTimer, c.wantModeTimer);
    }
}

// The end by another spell card leaves the step running: one frame of spin toward 3.0 and a
// timer of -1, then the next frame's step clears everything.
TEST_F(QuessaFrame, ASpellCardEndsTheOrbitAndTheRestOfTheStepStillRuns) {
    Quessa& q = Start();
    q.action = 601;
    q.orbitTimer = 100;
    q.orbitMode = 8;
    q.orbitModeTimer = 30;
    q.orbitSpin = 12.0f;
    q.orbitAngle = 40.0f;
    q.StepOrbit();
    EXPECT_EQ(q.orbitTimer, -1);
    EXPECT_EQ(q.orbitModeTimer, 0);
    EXPECT_FLOAT_EQ(q.orbitSpin, 0.1f);
    EXPECT_FLOAT_EQ(q.orbitAngle, -0.1f);
    q.StepOrbit();
    EXPECT_EQ(q.orbitTimer, 0);
    EXPECT_EQ(q.orbitSpin, 0.0f);
    EXPECT_EQ(q.orbitAngle, 0.0f);
}

TEST_F(QuessaFrame, AKnockOutOfEitherFighterEndsTheOrbit) {
    Quessa& q = Start();
    q.orbitTimer = 100;
    q.orbitMode = 8;
    q.orbitModeTimer = 30;
    dummy->life = 0;
    q.StepOrbit();
    EXPECT_EQ(q.orbitTimer, 0);
    EXPECT_EQ(q.orbitMode, 0);
}

// Mode 1 picks an attack mode 2..6 by one draw on every fifth frame of its timer.
TEST_F(QuessaFrame, ThePickingModeTurnsIntoAnAttackModeByOneDrawOnAFifthFrame) {
    Quessa& q = Start();
    q.orbitTimer = 100;
    q.orbitMode = Quessa::kOrbitPicksAttack;
    q.orbitModeTimer = 12;
    SeedRandom(5);
    const RandomState before = GetRandomState();
    q.StepOrbit();  // mode timer 11: no pick
    EXPECT_EQ(q.orbitMode, Quessa::kOrbitPicksAttack);
    EXPECT_EQ(GetRandomState().index, before.index);
    q.StepOrbit();  // 10
    SeedRandom(5);
    const int16_t expected = static_cast<int16_t>(RandomInt(4) + 2);
    EXPECT_EQ(q.orbitMode, expected);
    EXPECT_GE(q.orbitMode, 2);
    EXPECT_LE(q.orbitMode, 6);
    EXPECT_FLOAT_EQ(q.orbitAngle, -(0.1f + 0.2f));
}

TEST_F(QuessaFrame, AGuardShowsOneGlintPerRunOfGuardActionsAtItsHeight) {
    struct Case {
        int16_t action;
        float height;
    };
    for (const Case c : {Case{150, 94.0f}, Case{155, 60.0f}, Case{158, 100.0f}}) {
        SCOPED_TRACE(c.action);
        Quessa& q = Start();
        q.SetAction(c.action);
        q.Update();
        q.Update();
        ASSERT_EQ(Objects(998).size(), 1u);
        for (CharacterObjectExBase* object : Objects(998)) {
            EXPECT_FLOAT_EQ(object->x, q.x + 57.0f * static_cast<float>(q.direction));
            EXPECT_FLOAT_EQ(object->y, q.y + c.height);
        }
    }
}

TEST_F(QuessaFrame, HitStopAndTheOpponentsFreezeStopTheActionButNotTheOrbit) {
    for (const bool freeze : {false, true}) {
        SCOPED_TRACE(freeze);
        Quessa& q = StartIn(kActionWalkForward);
        q.orbitTimer = 50;
        if (freeze)
            dummy->opponentFreeze = 5;
        else
            q.hitStop = 5;
        const float xBefore = q.x;
        const int32_t elapsed = q.sequenceElapsed;
        q.Update();
        EXPECT_EQ(q.orbitTimer, 49);
        EXPECT_EQ(q.sequenceElapsed, elapsed);
        EXPECT_EQ(q.x, xBefore);
    }
}

// A story opponent with story card 5 at the head: a quarter of the damage, the tally at the card
// group's factor; a tally past the limit breaks the card into action 149 and a pause of 300
// frames (the break's own frame the first), after which the next card starts with the gauge
// object.
TEST_F(QuessaFrame, AStoryCardTakesAQuarterOfTheDamageAndBreaksIntoAPause) {
    Quessa& q = Start(1, kControlStoryComputer, {5, 5, 5, 5});
    q.hand.clear();
    q.hand.push_back(HandCard{5, 1, {}});
    q.storyCardPhase = 1;
    q.Update();
    EXPECT_FLOAT_EQ(q.defenceFactor, 0.25f);
    EXPECT_FLOAT_EQ(q.damageTallyFactor, 1.0f);
    EXPECT_EQ(q.gaugeState, 1);
    q.damageTally = q.maxLife;
    q.Update();
    EXPECT_EQ(q.action, 149);
    EXPECT_EQ(q.storyCardPhase, 2);
    EXPECT_EQ(q.storyBreakTime, 299) << "the break frame counts";
    const size_t gaugesBefore = Objects(1201).size();
    for (int frame = 0; frame < 298; ++frame)
        q.Update();
    EXPECT_EQ(q.storyBreakTime, 1);
    q.Update();
    EXPECT_EQ(q.storyBreakTime, 0);
    EXPECT_EQ(q.storyCardPhase, 1);
    EXPECT_EQ(q.fighterCounters[Quessa::kStoryState], 1);
    EXPECT_GT(Objects(1201).size(), gaugesBefore);
}

}  // namespace
}  // namespace quessa_test
