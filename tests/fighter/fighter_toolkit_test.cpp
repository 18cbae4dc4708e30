/*
 * Checks the helper methods that character code calls to move, aim, cancel, guard, use cards,
 * spawn objects and hold the opponent. Most tests are tables: a row sets the fighter's fields,
 * calls one helper, and compares its return value and the fields it changed. The Try helpers
 * return whether they started something, and the action number then shows which move it was.
 * Weather, forecast and camera live in global instances that fighters share, so those tests write
 * or read the globals as well as the fighter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/battle_state.h"
#include "battle/camera.h"
#include "fighter/character_object_manager.h"
#include "fighter/two_fighter_fixture.h"
#include "game/match_settings.h"

namespace {

// Bits of the movement-command word.
constexpr uint32_t kRightTwice = 0x1, kLeftTwice = 0x2, kDownUp = 0x4, kDownUpBack = 0x8, kDownUpForward = 0x10,
                   kGuardTwice = 0x20;

struct ToolkitFixture : TwoFighterFixture {
    // Player 1 as a starter finds it: standing at (x, y) facing right with this input.
    void Pose(int16_t action, float atY, int32_t stickX, int32_t stickY, uint32_t movement, bool buttonD = false) {
        // Reset comes first so that nothing from the previous row carries over. The inputs are
        // written after SetAction, so whatever these two calls change cannot undo them. Fields a
        // row needs beyond these must be set after Pose for the same reason.
        p1->Reset();
        p1->SetAction(action);
        p1->y = atY;
        p1->stickX = stickX;
        p1->stickY = stickY;
        p1->movementCommands = movement;
        p1->buttons[3] = buttonD ? 1 : 0;
    }
};

}  // namespace

TEST_F(ToolkitFixture, SetSpeedXAppliesTheSpeedFactorAndTheSpeedUpLevel) {
    const struct {
        // Each speed-up level adds 0.5 in the direction of travel: 4 + 2 * 0.5 = 5, and -3 - 4 *
        // 0.5 = -5. A speed of 0 has no direction and stays 0. The rows with a level keep the
        // factor at 1, so they do not fix the order in which the two apply.
        float speed, factor;
        int16_t level;
        float vx;
    } cases[] = {{4.0f, 1.0f, 0, 4.0f},
                 {4.0f, 1.4f, 0, 5.6f},
                 {4.0f, 1.0f, 2, 5.0f},
                 {-3.0f, 1.0f, 4, -5.0f},
                 {0.0f, 1.0f, 4, 0.0f}};
    for (const auto& c : cases) {
        p1->moveSpeedFactor = c.factor;
        p1->speedUpLevel = c.level;
        p1->SetSpeedX(c.speed);
        EXPECT_FLOAT_EQ(p1->vx, c.vx) << c.speed << " " << c.factor << " " << c.level;
    }
}

TEST_F(ToolkitFixture, TurningAndAimingFollowTheOpponent) {
    p1->x = 600.0f;
    p2->x = 400.0f;
    p1->direction = 1;
    p1->vx = 3.0f;
    // The turn changes the sign of vx together with the facing. The second call finds the fighter
    // already facing left and must not flip it back.
    p1->TurnTowardOpponent();
    EXPECT_EQ(p1->direction, -1);
    EXPECT_FLOAT_EQ(p1->vx, -3.0f);
    p1->TurnTowardOpponent();
    EXPECT_EQ(p1->direction, -1);

    // The raw angle comes from the offsets with y negated, so 100 across and 100 in positive y
    // gives -45. The minimum is applied before the maximum: in the last row 0 is raised to 20,
    // then lowered to 10.
    const struct {
        float dx, dy, maxAngle, minAngle, angle;
    } aims[] = {
        {100.0f, 0.0f, 90.0f, -90.0f, 0.0f},     {100.0f, 100.0f, 90.0f, -90.0f, -45.0f},  // up is negative
        {100.0f, -100.0f, 30.0f, -90.0f, 30.0f}, {100.0f, 100.0f, 90.0f, -10.0f, -10.0f},
        {100.0f, 0.0f, 10.0f, 20.0f, 10.0f},  // a minimum above the maximum ends at the maximum
    };
    // The turn above left the fighter facing left; the expected angles are for one facing right.
    p1->direction = 1;
    p1->x = 400.0f;
    p1->y = 0.0f;
    for (const auto& a : aims) {
        p2->x = p1->x + a.dx;
        p2->y = a.dy;
        p1->AimAtOpponent(a.maxAngle, a.minAngle);
        EXPECT_NEAR(p1->aimAngle, a.angle, 0.01f) << a.dx << " " << a.dy;
    }
}

TEST_F(ToolkitFixture, AFighterThatLosesTheGroundFallsByItsKindOfAction) {
    // A standing fighter up to 5 above the floor is put back on it, and anything higher starts a
    // fall. The floor exemption turns both off. The action picks the outcome: 98 drops to the
    // floor even from 80, 52 goes to the air hurt fall 71, and the story walk 705 goes to the
    // story fall 704.
    const struct {
        int16_t action;
        float y;
        uint8_t floorExempt;
        bool falls;
        int16_t after;
        float yAfter;
    } cases[] = {
        {kActionStand, 0.0f, 0, false, kActionStand, 0.0f},
        {kActionStand, 5.0f, 0, false, kActionStand, 0.0f},  // snapped down
        {kActionStand, 5.5f, 0, true, kActionFall, 5.5f},
        {kActionStand, 50.0f, 1, false, kActionStand, 50.0f},
        {98, 80.0f, 0, false, 98, 0.0f},
        {52, 80.0f, 0, true, 71, 80.0f},
        {705, 80.0f, 0, true, 704, 80.0f},
    };
    for (const auto& c : cases) {
        p1->Reset();
        p1->SetAction(c.action);
        p1->y = c.y;
        // Action 71 starts with vx = -knockbackX, so the fall has to store +14 there for the
        // fighter to go on at -14.
        p1->vx = -14.0f;
        p1->floorExempt = c.floorExempt;
        EXPECT_EQ(p1->CheckGroundLost(), c.falls) << c.action << " at " << c.y;
        EXPECT_EQ(p1->action, c.after) << c.action << " at " << c.y;
        EXPECT_EQ(p1->y, c.yAfter) << c.action << " at " << c.y;
        if (c.falls) {
            EXPECT_FLOAT_EQ(p1->ay, 0.5f) << c.action;
        }
        if (c.after == 71) {
            EXPECT_FLOAT_EQ(p1->knockbackX, 14.0f) << "the air hurt fall keeps the fighter's speed";
        }
    }
    p1->y = 0.0f;
    p1->vy = -1.0f;
    // At floor height and moving down counts as landed; the same position and speed with the
    // exemption set does not.
    p1->floorExempt = 0;
    EXPECT_TRUE(p1->HasLanded());
    p1->floorExempt = 1;
    EXPECT_FALSE(p1->HasLanded());
}

// One attempt at a ground dash. The level is the one passed to TryGroundDash: from standing, 0 is
// low enough and 2 is too high. Force lifts that refusal for the back dash but not for the forward
// one.
struct DashCase {
    const char* name;
    int16_t action;
    int32_t hitResult;
    int32_t stickX;
    uint32_t movement;
    bool buttonD;
    int16_t level;
    bool force;
    int16_t started;  // -1: none
};

TEST_F(ToolkitFixture, GroundDashesNeedTheirCommandTheirLevelAndTheCancelRule) {
    // The hit result matters once the fighter is in an attack: in action 300 a value of 0 or 3
    // refuses the dash and 1 allows it, while standing allows it with 0. Button D needs a
    // horizontal direction with it, which chooses between 200 and 201.
    const DashCase cases[] = {
        {"double tap right facing right", kActionStand, 0, 0, kRightTwice, false, 0, false, 200},
        {"double tap left facing right", kActionStand, 0, 0, kLeftTwice, false, 0, false, 201},
        {"D and forward", kActionStand, 0, 1, 0, true, 0, false, 200},
        {"D and back", kActionStand, 0, -1, 0, true, 0, false, 201},
        {"D alone", kActionStand, 0, 0, 0, true, 0, false, -1},
        {"forward above its level", kActionStand, 0, 0, kRightTwice, false, 2, false, -1},
        {"forward ignores force", kActionStand, 0, 0, kRightTwice, false, 2, true, -1},
        {"back takes force", kActionStand, 0, 0, kLeftTwice, false, 2, true, 201},
        {"not out of 204", 204, 0, 0, kRightTwice, false, 0, false, -1},
        {"not out of an attack that missed", 300, 0, 0, kRightTwice, false, 0, false, -1},
        {"out of an attack that hit", 300, 1, 0, kRightTwice, false, 0, false, 200},
        {"not out of a caught attack", 300, 3, 0, kRightTwice, false, 0, false, -1},
    };
    for (const DashCase& c : cases) {
        Pose(c.action, 0.0f, c.stickX, 0, c.movement, c.buttonD);
        // Written after Pose, whose Reset and SetAction could otherwise replace the row's value.
        p1->hitResult = c.hitResult;
        const bool started = p1->TryGroundDash(c.level, c.force);
        EXPECT_EQ(started, c.started >= 0) << c.name;
        if (c.started >= 0) {
            EXPECT_EQ(p1->action, c.started) << c.name;
        }
    }
    // Facing left, a right double tap is the back dash.
    Pose(kActionStand, 0.0f, 0, 0, kRightTwice);
    p1->direction = -1;
    ASSERT_TRUE(p1->TryGroundDash(0, false));
    EXPECT_EQ(p1->action, 201);
    // With the wall right behind, the back dash turns at once.
    Pose(kActionStand, 0.0f, 0, 0, kLeftTwice);
    // The fighter faces right at x = 40, so backwards is toward the left wall. The turn variant
    // then starts 201 directly at sequence 4 instead of playing it from the beginning.
    p1->x = 40.0f;
    ASSERT_TRUE(p1->TryGroundDashTurn(0, false));
    EXPECT_EQ(p1->action, 201);
    EXPECT_EQ(p1->sequenceIndex, 4);
}

TEST_F(ToolkitFixture, AirMovesAreRefusedWhileRisingLowAndCountedAgainstTheLimit) {
    // The height test applies only on the way up: at exactly 100 a rising fighter is refused and
    // at 101 accepted, while a falling one may dash from 20. The limit passed is 2, so a count of
    // 2 refuses, and a dash that starts adds one to the count.
    const struct {
        const char* name;
        float y, vy;
        uint8_t airActions;
        bool started;
    } cases[] = {
        {"rising at 100", 100.0f, 2.0f, 0, false},
        {"rising above 100", 101.0f, 2.0f, 0, true},
        {"falling low", 20.0f, -1.0f, 0, true},
        {"at the limit", 200.0f, -1.0f, 2, false},
    };
    for (const auto& c : cases) {
        Pose(9, c.y, 0, 0, kRightTwice);
        p1->vy = c.vy;
        p1->airActionCount = c.airActions;
        EXPECT_EQ(p1->TryAirDashForward(0, false, 2, 0), c.started) << c.name;
        if (c.started) {
            EXPECT_EQ(p1->action, 202) << c.name;
            EXPECT_EQ(p1->airActionCount, c.airActions + 1) << c.name;
        }
    }
    // The back air dash reads the other tap; a running air dash is left only from minSequence.
    Pose(9, 200.0f, 0, 0, kLeftTwice);
    EXPECT_TRUE(p1->TryAirDashBack(0, false, 2, 0));
    EXPECT_EQ(p1->action, 203);
    // The count is now 1, under the limit of 3, so only the sequence can refuse: 0 is below the
    // minimum of 1. The refused try leaves the command in place, which is why the last call works
    // without writing it again.
    p1->movementCommands = kLeftTwice;
    EXPECT_FALSE(p1->TryAirDashBack(0, false, 3, 1));
    p1->SetSequence(1);
    EXPECT_TRUE(p1->TryAirDashBack(0, false, 3, 1));
}

TEST_F(ToolkitFixture, FlightTakesItsAngleFromTheStick) {
    // Up on the stick is -1 and gives 90 degrees, forward gives 0 and down gives -90. The angle is
    // measured from the facing: left is 180 for a fighter facing right, but 0 for one facing left.
    const struct {
        int32_t stickX, stickY;
        int8_t facing;
        float angle;
    } cases[] = {
        {0, -1, 1, 90.0f},   {1, -1, 1, 45.0f},  {1, 0, 1, 0.0f},     {1, 1, 1, -45.0f}, {0, 1, 1, -90.0f},
        {-1, 1, 1, -135.0f}, {-1, 0, 1, 180.0f}, {-1, -1, 1, 135.0f}, {-1, 0, -1, 0.0f},
    };
    for (const auto& c : cases) {
        Pose(9, 200.0f, c.stickX, c.stickY, 0, true);
        p1->direction = c.facing;
        ASSERT_TRUE(p1->TryFlight(0, false, 2)) << c.stickX << "," << c.stickY;
        EXPECT_EQ(p1->action, 214);
        EXPECT_FLOAT_EQ(p1->actionValues[1], c.angle) << c.stickX << "," << c.stickY;
    }
    Pose(9, 200.0f, 0, 0, 0, true);
    EXPECT_FALSE(p1->TryFlight(0, false, 2)) << "no direction";
    Pose(9, 200.0f, 1, 0, 0, false);
    EXPECT_FALSE(p1->TryFlight(0, false, 2)) << "no button D";
}

TEST_F(ToolkitFixture, HighJumpsFromTheirCommandsOrTheStick) {
    // The horizontal part chooses the jump: none gives 208, forward 209 and back 210. Level 40
    // lets up alone count as the command, but it is also above the jump's own level, so it works
    // only together with force.
    const struct {
        const char* name;
        int32_t stickX, stickY;
        uint32_t movement;
        bool buttonD;
        int16_t level;
        bool force;
        int16_t started;
    } cases[] = {
        {"down, up", 0, 0, kDownUp, false, 0, false, 208},
        {"down, up-forward", 0, 0, kDownUpForward, false, 0, false, 209},
        {"down, up-back", 0, 0, kDownUpBack, false, 0, false, 210},
        {"D with up", 0, -1, 0, true, 0, false, 208},
        {"D with up-forward", 1, -1, 0, true, 0, false, 209},
        {"up alone is a plain jump", 0, -1, 0, false, 0, false, -1},
        {"up alone from level 40", -1, -1, 0, false, 40, true, 210},
        {"level 40 still needs its own level", 0, -1, 0, false, 40, false, -1},
    };
    for (const auto& c : cases) {
        Pose(kActionStand, 0.0f, c.stickX, c.stickY, c.movement, c.buttonD);
        EXPECT_EQ(p1->TryHighJump(c.level, c.force), c.started >= 0) << c.name;
        if (c.started >= 0) {
            EXPECT_EQ(p1->action, c.started) << c.name;
        }
    }
    // The cancel takes no level and needs neither button D nor a down-up command. Up on the stick
    // is enough, and without it nothing starts even when a direction is held.
    Pose(300, 0.0f, 1, -1, 0);
    ASSERT_TRUE(p1->TryHighJumpCancel());
    EXPECT_EQ(p1->action, 209);
    Pose(300, 0.0f, 1, 0, 0);
    EXPECT_FALSE(p1->TryHighJumpCancel());
}

TEST_F(ToolkitFixture, GuardEscapesCostAnOrbExceptUnderWeatherZero) {
    // The stick picks the escape: down or down-forward gives 220, down-back 222, forward 223 and
    // back 224. Actions 149 and 158 lie just outside the guards this method accepts.
    const struct {
        int16_t action;
        int32_t stickX, stickY;
        int16_t started;
    } cases[] = {{150, -1, 1, 222}, {151, 0, 1, 220}, {157, 1, 1, 220}, {152, 1, 0, 223},
                 {153, -1, 0, 224}, {149, 1, 0, -1},  {158, 1, 0, -1}};
    for (const auto& c : cases) {
        Pose(c.action, 0.0f, c.stickX, c.stickY, kGuardTwice);
        // Under weather 0 the escape is free, so the check on maxSpirit needs another weather.
        p1->weather = 1;
        EXPECT_EQ(p1->TryGuardEscape(), c.started >= 0) << c.action;
        if (c.started >= 0) {
            EXPECT_EQ(p1->action, c.started) << c.action;
            EXPECT_LT(p1->maxSpirit, 1000) << "an orb breaks";
        }
    }
    // Not during the opponent's spell card, not without an orb of spirit, except under weather 0
    // where it is free.
    Pose(150, 0.0f, 0, 0, kGuardTwice);
    p1->weather = 1;
    p1->opponentInSpellCard = 1;
    EXPECT_FALSE(p1->TryGuardEscape());
    // Each refusal is isolated: the spell card flag is cleared before spirit drops to 150, so only
    // the missing orb can refuse here. The same 150 is then enough under weather 0, and maxSpirit
    // stays whole.
    p1->opponentInSpellCard = 0;
    p1->spirit = 150;
    EXPECT_FALSE(p1->TryGuardEscape());
    p1->weather = 0;
    ASSERT_TRUE(p1->TryGuardEscape());
    EXPECT_EQ(p1->maxSpirit, 1000);
    // In the air guard.
    Pose(158, 200.0f, 1, 0, kGuardTwice);
    // Action 158, which the ground escape refused above, is accepted by the air version.
    ASSERT_TRUE(p1->TryAirGuardEscape());
    EXPECT_EQ(p1->action, 226);
}

TEST_F(ToolkitFixture, TheCardCycleButtonTakesOnlyAFreshPressOutsideSpellCards) {
    // The button value counts as a fresh press at 1 and as held at 2. Action 599 still allows
    // cycling and 600 is the first that does not. A press that is used is rewritten to 4, so a
    // later check in the same frame no longer sees 1.
    const struct {
        int16_t action;
        int32_t held;
        bool cycles;
    } cases[] = {{kActionStand, 1, true}, {kActionStand, 2, false}, {599, 1, true}, {600, 1, false}};
    for (const auto& c : cases) {
        p1->SetAction(c.action);
        p1->buttons[4] = c.held;
        EXPECT_EQ(p1->HandleCardCycleButton(), c.cycles) << c.action << " " << c.held;
        if (c.cycles) {
            EXPECT_EQ(p1->buttons[4], 4) << "the press is consumed";
        }
    }
}

TEST_F(ToolkitFixture, LearningASkillCardKeepsOneVariantPerSlot) {
    // The hand is rebuilt with exactly one card each time, and cardsInHand has to agree with it.
    // An empty hand afterwards therefore means the card was used, and a size of 1 means it was
    // refused.
    auto learn = [&](int16_t id, bool fiveSlots) {
        p1->hand.clear();
        HandCard card;
        card.id = id;
        card.cost = 1;
        p1->hand.push_back(card);
        p1->cardsInHand = 1;
        if (fiveSlots)
            p1->LearnSkillCard3();
        else
            p1->LearnSkillCard();
    };
    // Starting levels: 100..103 at 0, the others unknown.
    learn(104, false);  // slot 0, variant 2: the starting 100 is forgotten
    // The table index is the card id minus 100, and variants of one slot lie 4 apart: 0, 4, 8 and
    // 12 belong to slot 0. A newly learned variant starts at level 1, while -1 marks one that is
    // not known.
    EXPECT_EQ(p1->learnedSkillLevels[4], 1);
    EXPECT_EQ(p1->learnedSkillLevels[0], -1);
    EXPECT_EQ(p1->learnedSkillLevels[8], -1);
    EXPECT_EQ(p1->learnedSkillLevels[1], 0);
    EXPECT_TRUE(p1->hand.empty()) << "the card is used";
    for (int i = 0; i < 5; ++i)
        learn(104, false);
    // Six cards of the same id would make level 6, but the level stops at 4.
    EXPECT_EQ(p1->learnedSkillLevels[4], 4);
    EXPECT_EQ(p1->skillLevels[4], 4);
    // Learning variant 3 of the slot forgets variant 2.
    learn(112, false);
    EXPECT_EQ(p1->learnedSkillLevels[12], 1);
    EXPECT_EQ(p1->learnedSkillLevels[4], -1);
    // The two tables differ for a forgotten variant: the learned level goes to -1, the level used
    // in play to 0.
    EXPECT_EQ(p1->skillLevels[4], 0);
    // Five slots of three variants: 106 is slot 1, variant 2.
    learn(106, true);
    // With five slots the variants lie 5 apart, so indices 1, 6 and 11 share slot 1 and learning
    // 106 clears the other two.
    EXPECT_EQ(p1->learnedSkillLevels[6], 1);
    EXPECT_EQ(p1->learnedSkillLevels[1], -1);
    EXPECT_EQ(p1->learnedSkillLevels[11], -1);
    // Not a skill card of this kind: nothing is learned or used.
    learn(116, false);
    EXPECT_EQ(p1->hand.size(), 1u);
    learn(200, true);
    EXPECT_EQ(p1->hand.size(), 1u);
}

TEST_F(ToolkitFixture, CardUsesTakeTheirShareOfTheWeatherCounter) {
    // A skill card under weather 3, 4 or 9 leaves nine tenths, cut to a whole number: 999 * 0.9 =
    // 899.1 gives 899. A spell card leaves three quarters under weather 1, 999 giving 749, and
    // under 2 or 11 leaves 1, not 0. Other pairs in the table change nothing.
    const struct {
        int32_t weather;
        bool spellCard;
        int16_t before, after;
    } cases[] = {
        {3, false, 500, 450}, {4, false, 10, 9}, {9, false, 999, 899}, {1, false, 500, 500},
        {11, true, 500, 1},   {2, true, 700, 1}, {1, true, 999, 749},  {3, true, 500, 500},
    };
    for (const auto& c : cases) {
        // The weather is read from the fighter's own field, while the counter that shrinks belongs
        // to the battle.
        p1->weather = c.weather;
        BattleStateInstance.weatherCounter = c.before;
        if (c.spellCard)
            p1->ApplySpellCardWeather();
        else
            p1->ApplySkillCardWeather();
        EXPECT_EQ(BattleStateInstance.weatherCounter, c.after) << c.weather << (c.spellCard ? " spell" : " skill");
    }
}

TEST_F(ToolkitFixture, TheForecastAdvancesOnlyWhileNoWeatherRuns) {
    // The forecast cycles through 0 to 19, so 19 wraps to 0. Values 20 and 21 are outside the
    // cycle and stay as they are, and so does the forecast while weather 5 runs.
    const struct {
        int32_t weather, forecast, after;
    } cases[] = {{kWeatherNone, 0, 1},   {kWeatherNone, 18, 19}, {kWeatherNone, 19, 0},
                 {kWeatherNone, 20, 20}, {kWeatherNone, 21, 21}, {5, 3, 3}};
    for (const auto& c : cases) {
        BattleStateInstance.weather = c.weather;
        BattleStateInstance.forecastWeather = c.forecast;
        p1->AdvanceWeatherForecast();
        EXPECT_EQ(BattleStateInstance.forecastWeather, c.after) << c.weather << " " << c.forecast;
    }
}

TEST_F(ToolkitFixture, CardGaugeGainsScaleAndSaturate) {
    p1->cardGauge = 100;
    p1->cardGainFactor = 1.5f;
    p1->AddCardGaugeScaled(15);
    // 15 * 1.5 = 22.5, and the half is dropped before it joins the 100.
    EXPECT_EQ(p1->cardGauge, 122);
    p1->cardGainFactor = 0.0f;
    p1->AddCardGaugeScaled(500);
    EXPECT_EQ(p1->cardGauge, 122);
    p1->cardGainFactor = 2.0f;
    p1->cardGauge = 32000;
    p1->AddCardGaugeScaled(30000);
    // 32000 + 60000 would overflow a signed 16-bit value, so the gauge stops at the largest one
    // instead of wrapping to a negative.
    EXPECT_EQ(p1->cardGauge, 32767);
}

TEST_F(ToolkitFixture, SpawnedObjectsReadTheirParametersAndZeroBeyond) {
    // The arguments after the layer become the object's parameters in order. The integer 12 reads
    // back as 12.0, and an index past the last one given reads 0.
    CharacterObjectExBase* object = p1->SpawnObject(800, 300.0f, 40.0f, -1, 2, 12, 2.5f);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->action, 800);
    EXPECT_EQ(object->x, 300.0f);
    EXPECT_EQ(object->direction, -1);
    EXPECT_EQ(object->layer, 2);
    EXPECT_EQ(object->spawner, p1);
    EXPECT_EQ(object->target, p2);
    EXPECT_EQ(object->Param(0), 12.0f);
    EXPECT_EQ(object->Param(1), 2.5f);
    EXPECT_EQ(object->Param(2), 0.0f);
    // This form takes a parameter array and its length; null with length 0 is valid and leaves
    // every parameter read here at 0.
    CharacterObjectExBase* bare = p1->SpawnObject(800, 0.0f, 0.0f, 1, 1, nullptr, 0);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Param(3), 0.0f);
}

TEST_F(ToolkitFixture, StartersOfSkillsAndSpellsMarkTheCombo) {
    p1->comboFlags = 0;
    p1->rotationZ = 30.0f;
    // Starting a skill at level 10 sets bit 0x08 and straightens the fighter's rotation. The flags
    // are cleared between calls because each check compares the whole value.
    p1->StartSkillAction(500, 10);
    EXPECT_EQ(p1->action, 500);
    EXPECT_EQ(p1->comboFlags, 0x08);
    EXPECT_EQ(p1->rotationZ, 0.0f);
    p1->comboFlags = 0;
    p1->StartSkillActionSequence(301, 2, 0);
    EXPECT_EQ(p1->action, 301);
    EXPECT_EQ(p1->sequenceIndex, 2);
    EXPECT_EQ(p1->comboFlags, 0);
    // The second argument is the level of the move being left: 9 sets no mark and 10 does.
    p1->StartSpellCardAction(500, 9);
    EXPECT_EQ(p1->comboFlags, 0) << "a spell card out of a light move marks nothing";
    p1->StartSpellCardAction(500, 10);
    EXPECT_EQ(p1->comboFlags, 0x10) << "out of a level-10 move, the spell mark alone";
    EXPECT_EQ(p1->GetActionLevel(500), 2);
    EXPECT_EQ(p1->GetActionLevel(450), -1);
    // Exactly 200 spirit is enough for a spirit move; 199 is not.
    p1->spirit = 200;
    p1->SetAction(kActionStand);
    EXPECT_TRUE(p1->CanUseSpiritMove());
    p1->spirit = 199;
    EXPECT_FALSE(p1->CanUseSpiritMove());
}

TEST_F(ToolkitFixture, TheOpponentFreezeAndTheCameraForces) {
    p1->FreezeOpponent(30);
    EXPECT_EQ(p1->opponentFreezeRequest, 30);
    // The freeze takes two stages: the call only files a request, and this update turns it into
    // the running freeze.
    p1->UpdateFrameStatus();
    EXPECT_EQ(p1->opponentFreeze, 30);
    CharacterEx::ForceCameraX(true, 500.0f);
    CharacterEx::ForceCameraY(true, -80.0f);
    CharacterEx::ForceCameraZoom(true, 0.75f);
    EXPECT_EQ(CCameraInstance.forceXEnabled, 1);
    EXPECT_EQ(CCameraInstance.forcedX, 500.0f);
    EXPECT_EQ(CCameraInstance.forcedY, -80.0f);
    EXPECT_EQ(CCameraInstance.forcedScale, 0.75f);
    CharacterEx::ForceCameraX(false, 0.0f);
    EXPECT_EQ(CCameraInstance.forceXEnabled, 0);
}

TEST_F(ToolkitFixture, AHoldLeftOtherThanByItsReleaseLetsTheOpponentFall) {
    // Sets up a held opponent: action 102 in the air, with the stage clamp, floor snap and shadow
    // off and the camera forced. StartHold comes after SetAction, so the hold begins inside the
    // move that is to own it.
    auto hold = [&] {
        p1->SetAction(500);
        p1->StartHold();
        p2->SetAction(102);
        p2->clampToStage = 0;
        p2->snapToFloor = 0;
        p2->shadow = 0;
        p2->y = 150.0f;
        CharacterEx::ForceCameraX(true, 700.0f);
    };
    hold();
    p1->PreUpdate();
    EXPECT_EQ(p2->action, 102) << "held while the move runs";
    // The holder is hit out of its move.
    p1->SetAction(50);
    // PreUpdate notices that the holder is no longer in the holding move. It drops the opponent
    // into 71 and restores all that the hold had switched off, or the opponent would stay
    // unclamped and without a shadow.
    p1->PreUpdate();
    EXPECT_EQ(p2->action, 71);
    EXPECT_EQ(p2->clampToStage, 1);
    EXPECT_EQ(p2->snapToFloor, 1);
    EXPECT_EQ(p2->shadow, 1);
    EXPECT_EQ(CCameraInstance.forceXEnabled, 0);
    EXPECT_EQ(p1->holdingOpponent, 0);
    // A scripted release leaves the opponent to the move's own code.
    hold();
    // The release has to come before the change of action; once it is done, PreUpdate sees no hold
    // to clean up and leaves the opponent in 102.
    p1->ReleaseHold();
    p1->SetAction(kActionStand);
    p1->PreUpdate();
    EXPECT_EQ(p2->action, 102);
}

TEST_F(ToolkitFixture, AnActionWithoutCodeEndsInTheNeutralAction) {
    // Height and control mode choose the ending: standing on the floor, falling in the air, and
    // the story stand 700 for action 720 under story control. The same 720 without that control
    // ends in the ordinary stand.
    const struct {
        int16_t action;
        float y;
        uint8_t control;
        int16_t after;
    } cases[] = {{450, 0.0f, 0, kActionStand},
                 {450, 120.0f, 0, kActionFall},
                 {720, 0.0f, kControlStoryComputer, 700},
                 {720, 0.0f, 0, kActionStand}};
    for (const auto& c : cases) {
        p1->controlMode = c.control;
        p1->SetAction(c.action);
        p1->y = c.y;
        // Finishing may take more than one call, so up to five are allowed. The loop stops as soon
        // as the action changes, so the neutral action itself is not finished in turn.
        for (int frame = 0; frame < 5 && p1->action == c.action; ++frame)
            p1->FinishUncodedAction();
        EXPECT_EQ(p1->action, c.after) << c.action << " at " << c.y;
    }
}
