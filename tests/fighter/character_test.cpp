/*
 * Drives the shared character code directly, without a running battle: a test sets fields on a
 * fighter, calls one step and reads the fields back. MovementFighter replaces the
 * character-specific hooks with stubs and counters, so what changes comes from the base class. The
 * two fighters are each other's target, because movement, facing and freezing depend on the
 * opponent as well. Several tables reuse one fighter from row to row, so a row has to set the
 * fields its result depends on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "battle/battle_state.h"
#include "battle/environment.h"
#include "battle/practice_controller.h"
#include "engine/util/random.h"
#include "fighter/character.h"
#include "game/match_settings.h"
#include "platform/os/rounding.h"
#include "support/pattern_fixture.h"

namespace {

using pattern_fixture::Sequence;

// Every action the basic movement and air recovery start, one sequence each; action 20 has
// level 1 (an attack pose basic movement must not interrupt); action 60 forbids air recovery.
PatternManifest MovementManifest() {
    PatternManifest manifest;
    for (int32_t id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 50, 180, 181, 300})
        manifest.actions.push_back({id, {Sequence({4, 4}, 0)}});
    manifest.actions.push_back({20, {Sequence({4}, 0, 1)}});
    PatternFrame noRecovery = pattern_fixture::Frame(4);
    // The frame flag that forbids air recovery. Action 60 lies in the hurt range, so the flag is
    // the one thing that sets it apart from action 50 in the recovery test.
    noRecovery.stateFlags = 0x100000;
    manifest.actions.push_back({60, {{0, 0, 0, {noRecovery}}}});
    return manifest;
}

// The counters make calls visible that leave no other trace: starts tells a restarted action from
// one that kept running, and inputCalls tells whether input handling was reached. The action map
// is taken from the pattern, whose sequences have to live as long as the fighter.
class MovementFighter : public Character {
public:
    MovementFighter(const MatchPlayer& block, const CharacterPattern& pattern) : Character(block) {
        actions = pattern.actions;
    }
    void Update() override {}
    void OnActionStart() override { ++starts; }
    bool HandleScenarioCommand(int32_t) override { return false; }
    void HandleInput() override { ++inputCalls; }
    void RecognizeCommands() override {}
    void UpdateComputerInput() override {}
    void UpdateStoryComputerInput() override {}

    int starts = 0;
    int inputCalls = 0;
};

MatchPlayer CharacterBlock(uint8_t side, uint8_t control) {
    MatchPlayer block;
    block.side = side;
    block.control = control;
    return block;
}

struct CharacterFixture : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the rounding scope covers the
    // construction of the rest and the pattern outlives both fighters.
    platform::ScopedRoundingUpward rounding;
    std::unique_ptr<CharacterPattern> pattern = pattern_fixture::Build(MovementManifest());
    MovementFighter fighter{CharacterBlock(0, kControlComputer), *pattern};
    MovementFighter opponent{CharacterBlock(1, kControlComputer), *pattern};

    void SetUp() override {
        // The battle state is a global that survives from one test to the next, so it is cleared
        // before the fighters are reset.
        std::memset(&BattleStateInstance, 0, sizeof BattleStateInstance);
        fighter.target = &opponent;
        opponent.target = &fighter;
        fighter.Reset();
        opponent.Reset();
    }
};

}  // namespace

TEST_F(CharacterFixture, ResetPlacesTheSidesAndTheirFacing) {
    EXPECT_EQ(fighter.x, 480.0f);
    EXPECT_EQ(fighter.direction, 1);
    EXPECT_EQ(opponent.x, 800.0f);
    EXPECT_EQ(opponent.direction, -1);
    EXPECT_EQ(fighter.life, 10000);
    EXPECT_EQ(fighter.action, 0);
    EXPECT_EQ(fighter.owner, &fighter);
    EXPECT_EQ(fighter.spawner, &fighter);
    EXPECT_EQ(fighter.controlMode, kControlComputer);
    EXPECT_TRUE(fighter.clampToStage && fighter.snapToFloor);
}

TEST_F(CharacterFixture, MovementKeepsToTheStageWhileClamped) {
    // The speed counts along the facing, so 4 with direction -1 moves left. Clamped, both pushes
    // are added: 500 + 4 + 2 - 1 = 505. Unclamped, the fighter's own push of 100 is left out and
    // only the opponent's 1 counts, which gives 505 again. The clamped band runs from 40 to 1240,
    // so 42 - 5 = 37 is brought back to 40.
    const struct {
        const char* name;
        float x, vx, pushX, opponentPush;
        int8_t direction;
        uint8_t clamp;
        float expectedX;
    } cases[] = {
        {"walks", 500, 4, 0, 0, 1, 1, 504},
        {"walks facing left", 500, 4, 0, 0, -1, 1, 496},
        {"push and the opponent's push add", 500, 4, 2, -1, 1, 1, 505},
        {"at the left wall pressing left", 40, -5, 0, 0, 1, 1, 40},
        {"at the left wall walking out", 40, 5, 0, 0, 1, 1, 45},
        {"past the wall is clamped back", 42, -5, 0, 0, 1, 1, 40},
        {"at the right wall pressing right", 1240, 5, 0, 0, 1, 1, 1240},
        {"unclamped leaves the band", 40, -5, 0, 0, 1, 0, 35},
        {"unclamped ignores its own push", 500, 4, 100, 1, 1, 0, 505},
    };
    for (const auto& c : cases) {
        fighter.x = c.x;
        fighter.vx = c.vx;
        fighter.pushX = c.pushX;
        opponent.pushOpponentX = c.opponentPush;
        fighter.direction = c.direction;
        fighter.clampToStage = c.clamp;
        fighter.ApplyMovement();
        EXPECT_EQ(fighter.x, c.expectedX) << c.name;
    }
}

TEST_F(CharacterFixture, MovementStopsAtStepsAndLandsOnTheFloor) {
    // The raised floor begins at 600, exactly where one step of 10 from 590 ends. At height 6 the
    // step is refused and x stays as it was.
    Environment::SetFloorHeight(600, 700, 6.0f);
    fighter.x = 590;
    fighter.vx = 10;
    fighter.ApplyMovement();
    EXPECT_EQ(fighter.x, 590) << "a step more than 5 units high blocks";
    Environment::SetFloorHeight(600, 700, 5.0f);
    fighter.ApplyMovement();
    EXPECT_EQ(fighter.x, 600) << "a step of 5 does not";
    EXPECT_EQ(fighter.y, 5.0f) << "and the fighter is put on it";

    fighter.vx = 0;
    // 12 - 20 would be -8, below the floor, so the fighter is put on the floor at 5.
    fighter.vy = -20;
    fighter.y = 12;
    fighter.ApplyMovement();
    EXPECT_EQ(fighter.y, 5.0f);
    // The factor scales the speed before it is added: 5 + 10 * 0.5 = 10.
    fighter.speedFactorY = 0.5f;
    fighter.vy = 10;
    fighter.ApplyMovement();
    EXPECT_EQ(fighter.y, 10.0f);
    // Without snapping nothing holds the fighter above the floor, and 10 - 20 = -10 stands.
    fighter.snapToFloor = 0;
    fighter.vy = -20;
    fighter.speedFactorY = 1.0f;
    fighter.ApplyMovement();
    EXPECT_EQ(fighter.y, -10.0f);

    fighter.hitStop = 3;
    fighter.vx = 10;
    fighter.ApplyMovement();
    EXPECT_EQ(fighter.x, 600) << "hit-stop holds the fighter";
    // Hit-stop is cleared first, so that only the opponent's freeze can be what holds the fighter
    // in the next call.
    fighter.hitStop = 0;
    opponent.opponentFreeze = 2;
    fighter.ApplyMovement();
    EXPECT_EQ(fighter.x, 600) << "so does the opponent's freeze";
}

TEST_F(CharacterFixture, BasicMovementFollowsTheStick) {
    // The stick is given in stage directions and judged after the turn. With the opponent at 100,
    // behind the fighter, the facing first becomes -1, so a stick of -1 now points at the opponent
    // and the jump is 7, toward, instead of 8, away. The last rows keep their action because a
    // jump, the stand-up and a sequence of level 1 may not be cut short.
    const struct {
        const char* name;
        int16_t from;
        int32_t stickX, stickY;
        float opponentX;
        int16_t expected;
        int8_t facing;
    } cases[] = {
        {"up", 0, 0, -1, 800, 6, 1},
        {"up toward the opponent", 0, 1, -1, 800, 7, 1},
        {"up away from the opponent", 0, -1, -1, 800, 8, 1},
        {"up with the opponent behind turns first", 0, -1, -1, 100, 7, -1},
        {"down", 0, 0, 1, 800, 1, 1},
        {"down while crouching stays", 2, 0, 1, 800, 2, 1},
        {"forward", 0, 1, 0, 800, 4, 1},
        {"back", 0, -1, 0, 800, 5, 1},
        {"neutral from crouching", 2, 0, 0, 800, 3, 1},
        {"neutral from crouching down", 1, 0, 0, 800, 3, 1},
        {"neutral from walking", 4, 0, 0, 800, 0, 1},
        {"neutral keeps stand-up", 3, 0, 0, 800, 3, 1},
        {"neutral keeps action 10", 10, 0, 0, 800, 10, 1},
        {"a jump is never interrupted", 7, 0, 1, 800, 7, 1},
        {"a level 1 sequence is not interrupted", 20, 0, 1, 800, 20, 1},
    };
    for (const auto& c : cases) {
        fighter.SetAction(c.from);
        fighter.direction = 1;
        opponent.x = c.opponentX;
        fighter.stickX = c.stickX;
        fighter.stickY = c.stickY;
        // A leftover count from the air; each row on the ground has to clear it, even when the
        // action itself does not change.
        fighter.airActionCount = 2;
        fighter.HandleBasicMovement();
        EXPECT_EQ(fighter.action, c.expected) << c.name;
        EXPECT_EQ(fighter.direction, c.facing) << c.name;
        EXPECT_EQ(fighter.airActionCount, 0) << c.name;
    }

    // Holding forward does not restart the walk.
    fighter.SetAction(4);
    // Any positive value counts as forward, not only 1.
    fighter.stickX = 5;
    fighter.stickY = 0;
    // Read after SetAction, so that its own start is not counted.
    const int starts = fighter.starts;
    fighter.HandleBasicMovement();
    EXPECT_EQ(fighter.starts, starts);

    // In the air nothing happens, and the air moves stay counted.
    fighter.SetAction(0);
    fighter.y = 50;
    fighter.airActionCount = 1;
    fighter.stickY = 1;
    fighter.HandleBasicMovement();
    EXPECT_EQ(fighter.action, 0);
    EXPECT_EQ(fighter.airActionCount, 1);
}

TEST_F(CharacterFixture, AirRecoveryNeedsAStickAndAButtonAndRespectsItsLimits) {
    // Sets up a state in which recovery succeeds. Each refusal below then spoils one condition,
    // which must be enough to stop it.
    auto hurtInAir = [&] {
        fighter.SetAction(50);
        fighter.y = 100;
        fighter.comboLimit = 40;
        fighter.airRecoveryDelay = 0;
        fighter.life = 5000;
        fighter.direction = 1;
        opponent.x = 800;
        fighter.stickX = 1;
        fighter.buttons[0] = 1;
    };
    hurtInAir();
    fighter.TryAirRecovery();
    EXPECT_EQ(fighter.action, 180);
    EXPECT_EQ(fighter.comboLimit, 0);

    hurtInAir();
    fighter.stickX = -3;
    fighter.TryAirRecovery();
    EXPECT_EQ(fighter.action, 181);

    const struct {
        const char* name;
        void (*spoil)(MovementFighter&);
    } refusals[] = {
        {"combo limit 100", [](MovementFighter& f) { f.comboLimit = 100; }},
        {"no life", [](MovementFighter& f) { f.life = 0; }},
        {"on the floor", [](MovementFighter& f) { f.y = 0; }},
        {"no button", [](MovementFighter& f) { f.buttons[0] = 0; }},
        {"no stick", [](MovementFighter& f) { f.stickX = 0; }},
        {"frame forbids it", [](MovementFighter& f) {
             f.SetAction(60);
         }},
    };
    for (const auto& r : refusals) {
        hurtInAir();
        r.spoil(fighter);
        // Read after the spoiling, because one case changes the action itself.
        const int16_t before = fighter.action;
        fighter.TryAirRecovery();
        EXPECT_EQ(fighter.action, before) << r.name;
    }

    hurtInAir();
    // The first call only counts the delay from 2 to 1 and leaves action 50 running. Two more
    // calls are enough for the recovery to start.
    fighter.airRecoveryDelay = 2;
    fighter.TryAirRecovery();
    EXPECT_EQ(fighter.action, 50);
    EXPECT_EQ(fighter.airRecoveryDelay, 1);
    fighter.TryAirRecovery();
    fighter.TryAirRecovery();
    EXPECT_EQ(fighter.action, 180) << "the delay has run out";
}

TEST_F(CharacterFixture, ThePracticeDummyRecoversByItsSetting) {
    MovementFighter dummy{CharacterBlock(1, kControlPracticeDummy), *pattern};
    dummy.target = &fighter;
    dummy.Reset();
    CPracticeController controller;
    CPracticeControllerInstance = &controller;
    // The dummy's stick and buttons are never set, so the setting alone decides: 0 recovers
    // forward, 1 backward, and 3 and 7 not at all.
    const struct {
        int32_t setting;
        int16_t expected;
    } cases[] = {{0, 180}, {1, 181}, {3, 50}, {7, 50}};
    for (const auto& c : cases) {
        controller.recoverySetting = c.setting;
        dummy.SetAction(50);
        dummy.y = 100;
        dummy.TryAirRecovery();
        EXPECT_EQ(dummy.action, c.expected) << "setting " << c.setting;
    }

    // Setting 2: one draw per recovery, forward or backward with equal chance.
    controller.recoverySetting = 2;
    SeedRandom(77);
    // A second generator with the same seed predicts each draw. One draw too many or too few in a
    // recovery would put the two out of step and fail a later round.
    std::mt19937 reference(77);
    int forward = 0;
    for (int i = 0; i < 400; ++i) {
        dummy.SetAction(50);
        dummy.y = 100;
        dummy.TryAirRecovery();
        uint32_t half = reference() / (0xFFFFFFFFu / 2);
        // The divisor is 2147483647, so the two highest draws, 4294967294 and 4294967295, divide
        // to 2 and have to be brought back to 1.
        if (half > 1)
            half = 1;
        ASSERT_EQ(dummy.action, 180 + static_cast<int>(half)) << "recovery " << i;
        forward += dummy.action == 180;
    }
    // 400 even draws give 200 on average with a deviation of 10, so the limits lie five deviations
    // away on either side.
    EXPECT_GT(forward, 150);
    EXPECT_LT(forward, 250);
    CPracticeControllerInstance = nullptr;
}

TEST_F(CharacterFixture, ProcessInputRunsTheStepsInOrder) {
    fighter.SetAction(4);
    fighter.stickX = 0;
    fighter.comboLimit = 30;
    // 6 is the highest timer shown to be dropped and 7, used further down, the lowest shown to be
    // kept.
    fighter.bufferedInputTimer = 6;
    fighter.bufferedInput[2] = 1;
    fighter.ProcessInput();
    EXPECT_EQ(fighter.action, 0) << "basic movement ran";
    EXPECT_EQ(fighter.comboLimit, 0) << "the combo limit is gone in a basic action";
    EXPECT_EQ(fighter.bufferedInputTimer, 0);
    EXPECT_EQ(fighter.bufferedInput[2], 0) << "an old buffer is dropped below the attacks";
    EXPECT_EQ(fighter.inputCalls, 1);

    fighter.comboLimit = 30;
    fighter.comboLimitHold = 5;
    fighter.bufferedInputTimer = 7;
    fighter.ProcessInput();
    EXPECT_EQ(fighter.comboLimit, 30) << "a held combo limit stays";
    EXPECT_EQ(fighter.bufferedInputTimer, 7);

    fighter.SetAction(300);
    fighter.bufferedInputTimer = 2;
    fighter.ProcessInput();
    EXPECT_EQ(fighter.bufferedInputTimer, 2) << "attacks keep their buffer";

    fighter.hitStop = 1;
    fighter.ProcessInput();
    EXPECT_EQ(fighter.inputCalls, 3) << "no input during hit-stop";
    fighter.hitStop = 0;
    opponent.opponentFreeze = 1;
    fighter.ProcessInput();
    EXPECT_EQ(fighter.inputCalls, 3) << "nor while the opponent freezes the fighter";
}

TEST_F(CharacterFixture, QueriesOfTheFamiliesAndTheOpponent) {
    // The rows sit on the edges of the families: basic actions end at 49, hurt actions run from 50
    // to 149 and guards from 150 to 167, while 168 belongs to none of them.
    const struct {
        int16_t action;
        bool basic, hurt, guard, range95;
    } cases[] = {{0, true, false, false, false},   {49, true, false, false, false},  {50, false, true, false, false},
                 {97, false, true, false, true},   {149, false, true, false, false}, {150, false, false, true, false},
                 {167, false, false, true, false}, {168, false, false, false, false}, {300, false, false, false, false}};
    for (const auto& c : cases) {
        // Assigned directly because the pattern lacks several of these actions, and the queries
        // need only the number.
        fighter.action = c.action;
        EXPECT_EQ(fighter.IsInBasicAction(), c.basic) << c.action;
        EXPECT_EQ(fighter.IsInHurtAction(), c.hurt) << c.action;
        EXPECT_EQ(fighter.IsInGuardAction(), c.guard) << c.action;
        EXPECT_EQ(fighter.IsInAction95To99(), c.range95) << c.action;
    }
    fighter.action = 198;
    EXPECT_TRUE(fighter.IsInAction197To199());

    fighter.action = 60;
    fighter.y = 10;
    EXPECT_TRUE(fighter.IsHurtInAir());
    // Action and height still fit; a pending recovery delay alone turns the answer to false.
    fighter.airRecoveryDelay = 1;
    EXPECT_FALSE(fighter.IsHurtInAir());

    fighter.x = 500;
    opponent.x = 500;
    fighter.direction = -1;
    fighter.FaceOpponent();
    EXPECT_EQ(fighter.direction, -1) << "same x keeps the facing";
    fighter.floorExempt = 1;
    fighter.y = 0;
    EXPECT_FALSE(fighter.IsGrounded());

    // A maximum other than the 10000 that Reset gives shows that the fighter's own maximum is
    // used.
    fighter.maxLife = 9000;
    fighter.life = 3;
    fighter.RestoreLife();
    EXPECT_EQ(fighter.life, 9000);
    fighter.vx = fighter.vy = fighter.ax = fighter.ay = 2;
    fighter.ClearMotion();
    EXPECT_EQ(fighter.vx + fighter.vy + fighter.ax + fighter.ay, 0.0f);
}
