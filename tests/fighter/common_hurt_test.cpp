/*
 * Drives a fighter through the shared hurt, guard, knock-down and get-up actions and checks the
 * route, the speeds and the side effects. Launch conditions are put into the fighter first, then
 * SetAction starts the action, and after that a test either steps the fixture or calls
 * UpdateCommonAction directly to look at a single update. RunChain yields a whole route of actions
 * to compare, while StepUntil halts at one transition. Weather and camera live in shared instances
 * rather than in the fighter, so their effects are set up and checked there. One test instead
 * plays a real strike between two fighters in a running match.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "battle/camera.h"
#include "fighter/character_factory.h"
#include "fighter/common_action_fixture.h"
#include "game/match_settings.h"

namespace {

using namespace input_bits;

struct ChainCase {
    // Goes to SCOPED_TRACE, so a failed check inside the loop tells which case it belongs to.
    const char* name;
    // Runs after Restart, on the fighter that the case will follow.
    std::function<void(TestFighter&)> start;
    std::vector<int16_t> chain;  // the actions gone through until the fighter is free again
};

// Launched by a hit: in the air, with the hit's speeds.
std::function<void(TestFighter&)> Launch(int16_t action, float atX, float atY, float knockX, float knockY) {
    // Captures by value because the returned function runs after the parameters are gone. Position
    // and knock-back are written before SetAction so that the action's start finds them. A
    // positive knockY throws upward; a positive knockX throws a right-facing fighter toward low x,
    // which is why the stage edge cases start at x 40.
    return [=](TestFighter& f) {
        f.x = atX;
        f.y = atY;
        f.knockbackX = knockX;
        f.knockbackY = knockY;
        f.SetAction(action);
    };
}

// Changes nothing but the action, so any slide comes from the action's own start speed.
std::function<void(TestFighter&)> Hit(int16_t action) {
    return [=](TestFighter& f) { f.SetAction(action); };
}

}  // namespace

TEST_F(CommonActionFixture, HurtFightersGoThroughTheKnockDownChainAndGetUp) {
    // The common end of a knock-down: bounce 97, lying 98, getting up in place 199, then standing.
    // No stick or button is held in these cases, which is what selects 199.
    const std::vector<int16_t> getUp = {97, 98, 199, kActionStand};
    // Takes the head by value and appends the common end to that copy, so getUp stays unchanged
    // for the next case. For example, then({74, 76}) gives 74, 76, 97, 98, 199, kActionStand.
    auto then = [&](std::vector<int16_t> head) {
        head.insert(head.end(), getUp.begin(), getUp.end());
        return head;
    };
    // The two launches with action 74 differ only in knockX: 30 leads to the slam 76 and 20 to the
    // bounce 78, so the limit between them lies in that range.
    const ChainCase cases[] = {
        {"a hit along the ground slides back and stands", Hit(50), {50, kActionStand}},
        {"a low hit ends crouching (and stands up)", Hit(62), {62, kActionStandUp, kActionStand}},
        {"a crushed guard staggers and stands", Hit(143), {143, kActionStand}},
        {"a shared id without behaviour plays through and stands", Hit(68), {68, kActionStand}},
        {"a hit in the air falls, bounces, lies and gets up", Launch(71, 480, 200, 5, 0), then({71})},
        {"a heavy launch", Launch(72, 480, 50, 8, 12), then({72})},
        {"a straight flight down", Launch(73, 480, 150, 4, -10), then({73})},
        {"a fast launch into the stage edge slams into it", Launch(74, 40, 100, 30, 6), then({74, 76})},
        {"a slower launch into the stage edge bounces off it", Launch(74, 40, 100, 20, 6), then({74, 78})},
        {"a spinning flight", Launch(77, 480, 100, 4, 5), then({77})},
        {"an upward launch", Launch(145, 480, 0, 0, 0), then({145})},
        {"a slow spinning fall", Launch(149, 480, 0, 0, 0), then({149})},
        {"a counter launch lands hard", Launch(88, 480, 150, 4, -10), then({88, 89})},
        {"knocked out in the air, the fighter lands on its feet", Launch(70, 480, 0, 5, 4), {70, kActionStandAlt}},
        {"an air guard lands on its feet", Launch(158, 480, 100, 0, 0), {158, kActionFall, kActionStandAlt}},
        {"an air recovery lands on its feet",
         Launch(kActionAirRecoveryForward, 480, 100, 0, 0),
         {kActionAirRecoveryForward, kActionStandAlt}},
        {"knocked out, the fighter stays down until the round goes on",
         [](TestFighter& f) {
             // Must be set before the launch is followed: after the bounce 97 a knocked-out
             // fighter goes to 99 instead of 98.
             f.knockedOut = 1;
             Launch(71, 480, 100, 0, 0)(f);
         },
         {71, 97, 99, 199, kActionStand}},
        {"under weather 18 every bouncing landing is a hard landing",
         [](TestFighter& f) {
             // The weather is kept both in the battle state and in the fighter, so both are set,
             // together with the hardLanding flag. The next case expects no 89, so none of this
             // may leak past Restart.
             BattleStateInstance.weather = 18;
             f.weather = 18;
             f.hardLanding = 1;
             Launch(71, 480, 100, 0, 0)(f);
         },
         then({71, 89})},
        {"a held pose whose holder lets go falls", Hit(100), then({100, 71})},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.start(*p1);
        EXPECT_EQ(RunChain(*p1), c.chain);
        // Flights and held poses may turn the fighter or release it from the stage limits and the
        // floor. These checks make sure that whichever route was taken, its end has put that back.
        EXPECT_EQ(p1->rotationZ, 0.0f) << "the fighter ends upright";
        EXPECT_GE(p1->y, 0.0f);
        EXPECT_TRUE(p1->clampToStage && p1->snapToFloor);
    }
}

TEST_F(CommonActionFixture, HurtAndGuardSlidesSlowAndPushTheAttackerBackAtTheStageEdge) {
    struct FrameCase {
        const char* name;
        int16_t action;
        float x;
        float vx;  // NAN: the action's start speed
        // 1 for a strike, 0 for a projectile. Only the strike pushes the attacker back.
        uint8_t strike;
        float expectedVx;
        // Zero when the attacker is left alone. For actions 50 and 153 at the edge it is three
        // quarters of the already slowed speed: -15 slows to -12, and -12 * 0.75 = -9.
        float expectedPush;
    };
    // Negative speeds slide a right-facing fighter backward, and slowing means moving toward zero
    // from either side: action 56 goes from -10 to -8.5, and the forward slide from 5 to 3.5.
    const FrameCase cases[] = {
        {"a ground hit slows by 3", 50, 480, NAN, 1, -12.0f, 0.0f},
        {"at the edge a strike pushes the attacker back", 50, 40, NAN, 1, -12.0f, -9.0f},
        {"a projectile does not", 50, 40, NAN, 0, -12.0f, 0.0f},
        {"a lighter hit slows by 1.5", 56, 480, NAN, 1, -8.5f, 0.0f},
        {"a forward slide brakes by 1.5", 55, 480, 5.0f, 1, 3.5f, 0.0f},
        {"a stagger slows by 0.6", 140, 480, NAN, 1, -10.4f, 0.0f},
        {"a guard slows by 0.6", 150, 480, NAN, 1, -5.4f, 0.0f},
        {"a guard at the edge pushes back", 153, 40, NAN, 1, -13.9f, -13.9f * 0.75f},
        {"a hard hit into the edge rebounds", 53, 40, NAN, 1, 23.5f, 0.0f},
        {"a hard hit in the open slows by 1.5", 53, 480, NAN, 1, -23.5f, 0.0f},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        p1->x = c.x;
        p1->hitByStrike = c.strike;
        p1->SetAction(c.action);
        // NAN is unequal even to itself, so only isnan can detect it. The override has to follow
        // SetAction, which would otherwise replace it with the action's start speed.
        if (!std::isnan(c.vx))
            p1->vx = c.vx;
        p1->UpdateCommonAction();
        EXPECT_FLOAT_EQ(p1->vx, c.expectedVx);
        EXPECT_FLOAT_EQ(p1->pushOpponentX, c.expectedPush);
    }
}

TEST_F(CommonActionFixture, AFighterRecoilsFromTheStageEdgeOnlyOnce) {
    p1->x = 40.0f;
    p1->SetAction(53);
    p1->UpdateCommonAction();
    ASSERT_FLOAT_EQ(p1->vx, 23.5f);
    // The counter records that the rebound has happened. The second update would otherwise find
    // the fighter near the edge and could turn its speed round again.
    EXPECT_EQ(p1->actionCounters[1], 1);
    p1->UpdateCommonAction();
    EXPECT_FLOAT_EQ(p1->vx, 22.75f) << "then it slows by 0.75";
}

TEST_F(CommonActionFixture, AFallingFighterAtTheEdgePushesItsAttackerForSevenFrames) {
    p1->x = 40.0f;
    p1->y = 300.0f;
    p1->hitByStrike = 1;
    p1->knockbackX = 5.0f;
    p1->SetAction(71);
    // Starting the fall loads the counter with the seven frames of pushing; each update at the
    // edge then uses up one.
    ASSERT_EQ(p1->actionCounters[0], 7);
    p1->UpdateCommonAction();
    EXPECT_EQ(p1->actionCounters[0], 6);
    // The knock-back of 5 has become a backward speed and already lost 1 in this update.
    EXPECT_FLOAT_EQ(p1->vx, -4.0f);
    EXPECT_FLOAT_EQ(p1->pushOpponentX, -12.0f);
}

TEST_F(CommonActionFixture, ButtonAndStickChooseHowTheFighterGetsUp) {
    const struct {
        const char* name;
        InputWord held;
        int16_t getUp;
    } cases[] = {
        {"toward the facing with a button: forward", Right | Button(1), 197},
        {"away with a button: backward", Left | Button(2), 198},
        {"the stick alone: in place", Right, 199},
        {"nothing: in place", 0, 199},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Held for 60 frames so that the input is still there when action 98 comes to choose the
        // get-up.
        harness->SetInputScript(0, Script({{c.held, 60}}));
        p1->SetAction(98);
        const std::vector<int16_t> chain = RunChain(*p1);
        // The first entry is 98 itself and the second is the chosen get-up, so a shorter chain
        // must stop the test before chain[1] is read.
        ASSERT_GE(chain.size(), 2u);
        EXPECT_EQ(chain[1], c.getUp);
    }
}

TEST_F(CommonActionFixture, TheHardLandingTakesAQuarterOffTheWeatherGauge) {
    BattleStateInstance.weather = 18;
    BattleStateInstance.weatherCounter = 400;
    p1->weather = 18;
    p1->hardLanding = 1;
    p1->y = 100.0f;
    p1->SetAction(71);
    // Stops on the frame in which 89 appears, so the gauge is read right after the landing: 400
    // less a quarter is 300.
    ASSERT_TRUE(StepUntil([&] { return p1->action == 89; }));
    EXPECT_EQ(BattleStateInstance.weatherCounter, 300);
}

TEST_F(CommonActionFixture, LyingUnderWeather15DrainsLifeButNeverTheLastPoint) {
    BattleStateInstance.weather = 15;
    BattleStateInstance.weatherCounter = 100;
    p1->weather = 15;
    p1->life = 120;
    p1->SetAction(98);
    p1->UpdateCommonAction();
    // Each update costs 50 life and 10 of the gauge. Life goes 120, 70, 20, and the third update
    // stops at 1 instead of reaching -30.
    EXPECT_EQ(p1->life, 70);
    EXPECT_EQ(BattleStateInstance.weatherCounter, 90);
    p1->UpdateCommonAction();
    p1->UpdateCommonAction();
    EXPECT_EQ(p1->life, 1);
    BattleStateInstance.weatherCounter = 10;
    p1->UpdateCommonAction();
    EXPECT_EQ(BattleStateInstance.weatherCounter, 10) << "the gauge keeps its last ten";
}

TEST_F(CommonActionFixture, ADefeatedFighterStaysDownAndFadesAway) {
    p1->defeated = 1;
    p1->knockedOut = 1;
    p1->SetAction(99);
    harness->Step(120);
    EXPECT_EQ(p1->action, 99);
    EXPECT_EQ(p1->shadow, 0);
    // The top byte of the colour is the opacity, so a value below 255 means the fade has begun.
    EXPECT_LT(p1->colour >> 24, 255u);
    EXPECT_EQ(p1->knockedOut, 1);
}

TEST_F(CommonActionFixture, AStoryOpponentWithARevivalCardGetsUpWithFullLife) {
    p1->controlMode = kControlStoryComputer;
    HandCard revival;
    revival.id = 250;
    p1->hand.push_back(revival);
    // The count is a field of its own beside the hand, so both have to be filled in.
    p1->cardsInHand = 1;
    p1->life = 0;
    p1->maxLife = 6000;
    p1->fighterFlag = 1;
    p1->storyEngaged = 1;
    p1->knockedOut = 1;
    p1->SetAction(99);
    ASSERT_TRUE(StepUntil([&] { return p1->action != 99; }));
    EXPECT_EQ(p1->action, 199);
    EXPECT_EQ(p1->life, 6000);
    EXPECT_EQ(p1->fighterFlag, 0);
    EXPECT_EQ(p1->storyEngaged, 0) << "the routines that keep their switch there declare again";
    EXPECT_EQ(p1->knockedOut, 0);
    EXPECT_EQ(p1->readyForNextRound, 1);
}

TEST_F(CommonActionFixture, AFighterWithAGaugeBouncesInItsOwnPose) {
    p1->gaugeValue = 3;
    p1->SetAction(97);
    // No update runs in between: the switch from 97 to 96 happens within SetAction.
    EXPECT_EQ(p1->action, 96);
}

TEST_F(CommonActionFixture, AHeldFighterStaysHeldWhileItsHolderAttacksAndIsLetGoWhenItStops) {
    p2->SetAction(300);
    // These fields get values a normal fall would not have, so the checks after the release prove
    // that each was really reset.
    p1->y = 80.0f;
    p1->clampToStage = 0;
    p1->snapToFloor = 0;
    p1->shadow = 0;
    p1->rotationZ = 45.0f;
    p1->SetAction(100);
    CCameraInstance.ForceX(true, 300.0f);
    p1->UpdateCommonAction();
    EXPECT_EQ(p1->action, 100);
    EXPECT_EQ(CCameraInstance.forceXEnabled, 1);

    // The holder leaving its attack is the only change before the next update, so that alone must
    // cause the release, including the end of the forced camera position.
    p2->SetAction(kActionStand);
    p1->UpdateCommonAction();
    EXPECT_EQ(p1->action, 71);
    EXPECT_EQ(p1->clampToStage, 1);
    EXPECT_EQ(p1->snapToFloor, 1);
    EXPECT_EQ(p1->shadow, 1);
    EXPECT_EQ(p1->rotationZ, 0.0f);
    EXPECT_EQ(p1->vx, 0.0f);
    EXPECT_EQ(CCameraInstance.forceXEnabled, 0);
}

TEST(CommonActionsInABattle, AStrikeHurtsOrIsGuardedAndTheTargetRecovers) {
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    const struct {
        const char* name;
        InputWord held;  // the defender's stick (it faces left: right is back)
        int16_t first;
        int16_t last;
    } cases[] = {
        {"an open fighter is hurt", 0, 50, 67},
        {"a fighter holding back guards", Right, 150, 166},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleHarness harness;
        harness.BeginMatch(kModeVersusPlayers, 5, &MakeCharacter<TestFighter>);
        CBattleManagerBase& manager = *harness.Manager();
        // The limit of 400 ticks keeps a match that never reaches the fight from hanging the test;
        // the assertion below then reports it.
        for (int tick = 0; tick < 400 && manager.state != kBattleFight; ++tick)
            harness.Tick();
        ASSERT_EQ(manager.state, kBattleFight);
        Character& attacker = harness.Fighter(0);
        Character& defender = harness.Fighter(1);
        attacker.x = 700.0f;
        defender.x = 760.0f;
        const size_t now = harness.FramesRun();
        // Scripts count from the first frame of the match, so the frames already run are filled
        // with empty input and the button falls on the next tick.
        std::vector<InputWord> attack(now, 0);
        attack.push_back(Button(1));
        harness.SetInputScript(0, attack);
        std::vector<InputWord> defend(now, 0);
        defend.insert(defend.end(), 10, c.held);
        harness.SetInputScript(1, defend);

        bool reached = false;
        for (int tick = 0; tick < 60; ++tick) {
            harness.Tick();
            // Remembers a visit on any tick, since by the end of the 60 ticks the defender must be
            // standing again.
            reached = reached || (defender.action >= c.first && defender.action <= c.last);
        }
        EXPECT_TRUE(reached) << "the defender's action never entered " << c.first << ".." << c.last;
        EXPECT_EQ(defender.action, kActionStand) << "back on its feet";
        EXPECT_EQ(manager.state, kBattleFight);
    }
}

// A landing that starts another action ends the old action's frame only where the action's rule
// says "otherwise step"; the knock-out flight 70, the heavy launch 72, the hard landing 89, the
// air recoveries and the story jumps and fall go on to their step, so the new action has already
// taken one step on the frame it starts.
TEST_F(CommonActionFixture, ALandingStepsTheNewActionAtOnceUnlessTheRuleSaysOtherwiseStep) {
    // Launch 88 serves two cases: stopping at 89 checks the first landing, and stopping at 97
    // checks the one after it.
    const struct {
        const char* name;
        std::function<void(TestFighter&)> start;
        int16_t landsIn;
        int32_t elapsedOnTheLandingFrame;
    } cases[] = {
        {"70 lands on its feet and steps", Launch(70, 480, 0, 5, 4), kActionStandAlt, 1},
        {"72 bounces and steps", Launch(72, 480, 50, 8, 12), 97, 1},
        {"89 lands into the bounce and steps", Launch(88, 480, 150, 4, -10), 97, 1},
        {"an air recovery lands on its feet and steps", Launch(kActionAirRecoveryForward, 480, 100, 0, 0),
         kActionStandAlt, 1},
        {"a story jump lands in the story stand and steps",
         [](TestFighter& f) {
             // The jump values must be stored before action 702 starts.
             f.storyJump[0] = 4.0f;
             f.storyJump[1] = 12.0f;
             f.storyJump[2] = 0.5f;
             f.SetAction(702);
         },
         700, 1},
        {"the story fall lands and steps",
         [](TestFighter& f) {
             f.y = 60.0f;
             f.SetAction(704);
         },
         709, 1},
        // "Otherwise step": the frame of the landing ends there.
        {"71 bounces and ends the frame", Launch(71, 480, 200, 5, 0), 97, 0},
        {"88 lands hard and ends the frame", Launch(88, 480, 150, 4, -10), 89, 0},
        {"149 lands and ends the frame", Launch(149, 480, 0, 0, 0), 97, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.start(*p1);
        ASSERT_TRUE(StepUntil([&] { return p1->action == c.landsIn; }));
        EXPECT_EQ(p1->sequenceIndex, 0);
        // 1 means the new action was stepped within the landing frame, 0 that the frame ended at
        // the change. StepUntil has to stop on that very frame, as one more step would blur the
        // difference.
        EXPECT_EQ(p1->sequenceElapsed, c.elapsedOnTheLandingFrame);
    }
}
