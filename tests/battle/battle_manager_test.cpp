/*
 * Plays matches through BattleHarness and checks the battle manager's states: how long they last,
 * how rounds are scored, what entering one sets up and what gets drawn. Tests either tick a whole
 * scripted match or force a state with SetState and look at the result. Begin starts the match, so
 * it has to come before the fighters or the manager are used. Weather, floor, wall holders, HUD
 * and menus are global and shared by the tests, which is why a run that must not see another's
 * leftovers starts a match of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_manager.h"
#include "battle/battle_state.h"
#include "battle/battle_system.h"
#include "battle/effect/effect_object.h"
#include "battle/hud/info_manager_base.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_vertex.h"
#include "engine/input/input_types.h"
#include "frontend/menus/end_menu.h"
#include "frontend/system/menu_layer.h"
#include "game/match_settings.h"
#include "game/system_input.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace {

// A test fighter that notes the manager's state and frame at every update it gets.
class CountingFighter : public TestFighter {
public:
    using TestFighter::TestFighter;
    // The frame is noted before the base update, so it is the one the manager held when it called
    // the fighter. A tick in which the manager skips the fighter adds no entry, which makes slow
    // motion visible as missing numbers.
    void Update() override {
        updatedAt.push_back(CBattleManagerBaseInstance->stateFrame);
        TestFighter::Update();
    }
    // State frames in the order of the updates. It grows over the whole match, so a test that
    // looks at one state clears it after entering that state.
    std::vector<uint32_t> updatedAt;
};

struct BattleManagerFixture : ::testing::Test {
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no match is started
        // without its data.
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }

    // Starts a two-player versus match and hands back its manager as the derived type, whose
    // members the tests need. The check is EXPECT_NE because the ASSERT macros return without a
    // value and so can't stand in a function that returns one.
    CBattleManager& Begin(uint32_t seed = 7, CharacterMaker maker = &MakeCharacter<CountingFighter>) {
        harness.BeginMatch(kModeVersusPlayers, seed, maker);
        auto* manager = dynamic_cast<CBattleManager*>(harness.Manager());
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    // The cast is unchecked: it holds only for a match begun with the default maker, which builds
    // CountingFighter objects.
    CountingFighter& Counting(int side) { return static_cast<CountingFighter&>(harness.Fighter(side)); }

    BattleHarness harness;
};

// Decide on the menu on top of the stack, as the player would on the end menu.
void ChooseOnTopMenu() {
    // The button is down just for this one menu update. It is put back to 0 afterwards, or
    // whatever reads the shared input cluster next would see the same press again.
    GetInputCluster()->buttons[0] = 1;
    GetMenuLayer().Stack().Top()->Update();
    GetInputCluster()->buttons[0] = 0;
}

// Knock-outs by direct damage and the getting up that the fighters' common actions would make,
// scripted by the match's frame: player 2 goes down twice, 10 fight frames into each round, and
// gets up 50 round-end frames later.
struct ScriptedMatch {
    struct Phase {
        int32_t state;
        uint32_t ticks;  // how many ticks the state lasted
    };

    // Plays the match to its result and returns the states in the order they came, with their
    // lengths. When hashes is given it receives one state hash per tick, taken after the tick.
    static std::vector<Phase> Run(BattleHarness& harness, std::vector<uint64_t>* hashes = nullptr) {
        std::vector<Phase> phases;
        CBattleManagerBase& manager = *harness.Manager();
        Character& p2 = harness.Fighter(1);
        // The limit stops a match that hangs in some state; its list then lacks the negative
        // result marker at the end, and a comparison with the expected phases fails.
        for (int tick = 0; tick < 5000; ++tick) {
            // The frame starts at 0 on entering the state and is read here before the tick, so 9
            // means nine fight ticks are done and the tenth follows. Damage of the remaining life
            // plus 100 is certain to exceed that life.
            if (manager.state == kBattleFight && manager.stateFrame == 9)
                manager.ApplyDamage(&harness.Fighter(0), &p2, p2.life + 100, 1000, 1, false);
            // Frame 49 before the tick makes this the 50th round-end tick. Both fields are needed:
            // the fighter has to be up again and also report ready, or the round end would hold.
            // After the second knock-out the state is the match end, so this branch doesn't run
            // and player 2 stays down.
            if (manager.state == kBattleRoundEnd && manager.stateFrame == 49) {
                p2.knockedOut = 0;
                p2.readyForNextRound = 1;
            }
            // The menu has to be answered before the tick, so that the same tick can return the
            // result; that is why the finished state lasts a single tick in the expected phases.
            if (manager.state == kBattleFinished && IsMenuOpen()) {
                EXPECT_NE(dynamic_cast<CMenuEnd*>(GetMenuLayer().Stack().Top()), nullptr) << "the end menu";
                ChooseOnTopMenu();
            }
            // The state is taken before the tick, so a tick that changes the state still counts
            // for the state it began in.
            const int32_t before = manager.state;
            if (phases.empty() || phases.back().state != before)
                phases.push_back({before, 0});
            ++phases.back().ticks;
            const int32_t result = harness.Tick();
            if (hashes != nullptr)
                hashes->push_back(harness.StateHash());
            // Any result other than kBattleContinue ends the match, so ticking stops here.
            if (result != kBattleContinue) {
                phases.push_back({-result, 0});  // the result, as a negative marker
                break;
            }
        }
        return phases;
    }
};

}  // namespace

TEST_F(BattleManagerFixture, AScriptedMatchRunsFromTheIntroToTheEnd) {
    CBattleManager& manager = Begin();
    ASSERT_NE(harness.Manager()->fighters[0], nullptr);
    ASSERT_NE(harness.Manager()->fighters[1], nullptr);
    EXPECT_EQ(manager.state, kBattleIntro);
    const std::vector<ScriptedMatch::Phase> phases = ScriptedMatch::Run(harness);
    // The result lasts while the winner's quote runs: its page shows for a frame, the held key
    // ends it, and the portrait that had begun to slide in slides out again.
    const std::vector<ScriptedMatch::Phase> expected = {
        {kBattleIntro, 61},    {kBattleRoundCall, 121}, {kBattleFight, 10},  {kBattleRoundEnd, 50},
        {kBattleRoundCall, 121}, {kBattleFight, 10},    {kBattleMatchEnd, 361}, {kBattleResult, 3},
        {kBattleFinished, 1},  {-kBattleToSelect, 0},
    };
    // The sizes must agree before the loop, which indexes both lists by the same number.
    ASSERT_EQ(phases.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(phases[i].state, expected[i].state) << "phase " << i;
        EXPECT_EQ(phases[i].ticks, expected[i].ticks) << "phase " << i << " (state " << expected[i].state << ")";
    }
    // Player 2 was knocked out in both rounds, so the score is 2-0, only the loser is marked
    // defeated, and the round counter has gone up once per round.
    EXPECT_EQ(harness.Fighter(0).roundWins, 2);
    EXPECT_EQ(harness.Fighter(1).roundWins, 0);
    EXPECT_EQ(harness.Fighter(1).defeated, 1);
    EXPECT_EQ(harness.Fighter(0).defeated, 0);
    EXPECT_EQ(manager.roundCounter, 2);
}

// Determinism check: the same seed, fighters and inputs must give the same state after every tick.
// The runs sit in blocks of their own, so the first harness is destroyed before the second one
// sets up the shared battle globals.
TEST_F(BattleManagerFixture, TheSameScriptedMatchHashesAlikeFrameByFrame) {
    std::vector<uint64_t> first;
    std::vector<uint64_t> second;
    {
        BattleHarness run;
        run.BeginMatch(kModeVersusPlayers, 1234, &MakeCharacter<TestFighter>);
        // The scripts cover the first 400 ticks, which reach past the first round into the second,
        // so the hashes also depend on how input is handled.
        run.SetInputScript(0, std::vector<InputWord>(400, input_bits::Right));
        run.SetInputScript(1, std::vector<InputWord>(400, input_bits::Left | input_bits::Button(1)));
        ScriptedMatch::Run(run, &first);
    }
    {
        BattleHarness run;
        run.BeginMatch(kModeVersusPlayers, 1234, &MakeCharacter<TestFighter>);
        run.SetInputScript(0, std::vector<InputWord>(400, input_bits::Right));
        run.SetInputScript(1, std::vector<InputWord>(400, input_bits::Left | input_bits::Button(1)));
        ScriptedMatch::Run(run, &second);
    }
    // The phases expected of the scripted match add up to 738 ticks (61 + 121 + 10 + 50 + 121 + 10
    // + 361 + 3 + 1), so more than 700 hashes shows that the run got to its late states. Two runs
    // that both stopped early would otherwise compare equal.
    ASSERT_GT(first.size(), 700u);
    ASSERT_EQ(first.size(), second.size());
    // Comparing in order and stopping at the first difference names the frame where the runs part,
    // which is where to look for the cause.
    for (size_t frame = 0; frame < first.size(); ++frame)
        ASSERT_EQ(first[frame], second[frame]) << "frame " << frame;
}

// Checks the exact tick on which a timed state hands over. For the intro, 60 ticks must stay in
// the state and the 61st must switch to the round call, with the state frame back at 0.
TEST_F(BattleManagerFixture, StatesLastTheirFrames) {
    const struct {
        int32_t state;
        int32_t next;
        uint32_t leavesAt;  // the state frame in whose update the state changes
    } cases[] = {
        {kBattleIntro, kBattleRoundCall, 61},
        {kBattleRoundCall, kBattleFight, CBattleManager::kFightCallFrame},
        {kBattleMatchEnd, kBattleResult, 361},
    };
    CBattleManager& manager = Begin();
    for (const auto& c : cases) {
        // Entering the state directly restarts its frame count, so the rows don't depend on where
        // the previous one left the match.
        manager.SetState(c.state);
        // Runs one tick fewer than leavesAt, so a state that ends early fails here and one that
        // ends late fails after the loop.
        for (uint32_t n = 1; n < c.leavesAt; ++n) {
            harness.Tick();
            ASSERT_EQ(manager.state, c.state) << "state " << c.state << " frame " << n;
        }
        harness.Tick();
        EXPECT_EQ(manager.state, c.next) << "state " << c.state;
        EXPECT_EQ(manager.stateFrame, 0u);
    }
}

// Shows the slow motion through the frames in which the fighter was updated, and when the attack
// buttons stop reaching it. The two states differ at the border: the round end clears the buttons
// with the first full-speed frame, 121, while the match end clears them already with its last slow
// frame, 180.
TEST_F(BattleManagerFixture, RoundEndAndMatchEndRunTheFightersAtQuarterSpeedFirst) {
    const struct {
        int32_t state;
        uint32_t slowFrames;
        uint32_t clearedFrom;  // the first frame after which buttons A..C are cleared
    } cases[] = {{kBattleRoundEnd, 120, 121}, {kBattleMatchEnd, 180, 180}};
    CBattleManager& manager = Begin();
    // Button 1 is held throughout, so a zero in buttons[0] can only come from clearing. The 2000
    // frames outlast both cases, which take 140 and 200 ticks.
    harness.SetInputScript(0, std::vector<InputWord>(2000, input_bits::Button(1)));
    for (const auto& c : cases) {
        // Both down: nobody is ready for the next round, so the round end holds.
        harness.Fighter(0).knockedOut = 1;
        harness.Fighter(1).knockedOut = 1;
        manager.SetState(c.state);
        // Drops the updates of the previous case, whose frame numbers would mix with those counted
        // from the new state's start.
        Counting(0).updatedAt.clear();
        for (uint32_t n = 1; n <= c.slowFrames + 20; ++n) {
            harness.Tick();
            // The first slow update comes in frame 4, so the buttons are compared only from there
            // on.
            if (n >= 4) {
                ASSERT_EQ(harness.Fighter(0).buttons[0] == 0, n >= c.clearedFrom)
                    << "state " << c.state << " frame " << n;
            }
        }
        // For the round end this gives 4, 8, up to 120 (30 updates) and then 121 to 140 (20
        // updates); for the match end 45 slow updates and 20 at full speed.
        std::vector<uint32_t> expected;
        for (uint32_t n = 4; n <= c.slowFrames; n += 4)
            expected.push_back(n);
        for (uint32_t n = c.slowFrames + 1; n <= c.slowFrames + 20; ++n)
            expected.push_back(n);
        EXPECT_EQ(Counting(0).updatedAt, expected) << "state " << c.state;
    }
}

// Scores single rounds by setting up a score and who is down, then calling CheckRoundEnd without a
// tick. A fighter whose opponent is down gets a win, and two wins end the match. A double
// knock-out credits both, except at 1-1, where both would reach two: the score then stays and the
// round is played again. With nobody down the fight goes on.
TEST_F(BattleManagerFixture, RoundRulesOfTheVersusMatch) {
    const struct {
        uint8_t wins1, wins2;
        bool down1, down2;
        int32_t state;
        uint8_t wins1After, wins2After;
        bool defeated1, defeated2;
        uint8_t roundCounter;
    } cases[] = {
        {0, 0, false, true, kBattleRoundEnd, 1, 0, false, false, 1},
        {0, 0, true, false, kBattleRoundEnd, 0, 1, false, false, 1},
        {1, 0, false, true, kBattleMatchEnd, 2, 0, false, true, 2},
        {1, 1, true, false, kBattleMatchEnd, 1, 2, true, false, 2},
        {0, 0, true, true, kBattleRoundEnd, 1, 1, false, false, 2},
        {1, 1, true, true, kBattleRoundEnd, 1, 1, false, false, 2},
        {1, 0, true, true, kBattleMatchEnd, 2, 1, false, true, 2},
        {0, 1, true, true, kBattleMatchEnd, 1, 2, true, false, 2},
        {1, 1, false, false, kBattleFight, 1, 1, false, false, 2},
    };
    CBattleManager& manager = Begin();
    Character& p1 = harness.Fighter(0);
    Character& p2 = harness.Fighter(1);
    for (const auto& c : cases) {
        const std::string name = "wins " + std::to_string(c.wins1) + "-" + std::to_string(c.wins2) + " down " +
                                 std::to_string(c.down1) + std::to_string(c.down2);
        // Goes back to the fight first, since the previous row may have left it. The fields follow
        // after, so that nothing done on entering the state can change the row's values.
        manager.SetState(kBattleFight);
        // The counter starts as the sum of the wins. In these rows it ends as the new sum, held at
        // 2: from 1-0 a double knock-out gives 2-1, a sum of 3, and the counter reads 2.
        manager.roundCounter = static_cast<uint8_t>(c.wins1 + c.wins2);
        p1.roundWins = c.wins1;
        p2.roundWins = c.wins2;
        p1.knockedOut = c.down1;
        p2.knockedOut = c.down2;
        p1.defeated = 0;
        p2.defeated = 0;
        manager.CheckRoundEnd();
        EXPECT_EQ(manager.state, c.state) << name;
        EXPECT_EQ(p1.roundWins, c.wins1After) << name;
        EXPECT_EQ(p2.roundWins, c.wins2After) << name;
        EXPECT_EQ(p1.defeated != 0, c.defeated1) << name;
        EXPECT_EQ(p2.defeated != 0, c.defeated2) << name;
        EXPECT_EQ(manager.roundCounter, c.roundCounter) << name;
    }
}

// Calls the knock-out handler directly in a fresh match per mode. In practice the fighter must not
// be marked as down, or the session would run into a round end.
TEST_F(BattleManagerFixture, KnockOutsCountExceptInPractice) {
    const struct {
        int32_t mode;
        uint8_t knockedOut;
    } cases[] = {{kModeVersusPlayers, 1}, {kModeVersusComputer, 1}, {kModePractice, 0}};
    for (const auto& c : cases) {
        BattleHarness run;
        run.BeginMatch(c.mode, 3, &MakeCharacter<TestFighter>);
        run.Manager()->OnKnockOut(&run.Fighter(1));
        EXPECT_EQ(run.Fighter(1).knockedOut, c.knockedOut) << "mode " << c.mode;
    }
}

// Follows the two fighters through the states in match order. The values set before a SetState are
// the opposite of what entering the state should leave, so the checks can't pass on leftovers.
TEST_F(BattleManagerFixture, EnteringStatesSetsUpTheFighters) {
    CBattleManager& manager = Begin();
    Character& p1 = harness.Fighter(0);
    Character& p2 = harness.Fighter(1);
    p1.life = 3;
    p2.life = 0;
    manager.SetState(kBattleRoundCall);
    EXPECT_EQ(p1.life, p1.maxLife);
    EXPECT_EQ(p2.life, p2.maxLife);
    p1.readyForNextRound = 1;
    manager.SetState(kBattleFight);
    EXPECT_EQ(p1.readyForNextRound, 0);
    p2.knockedOut = 1;
    manager.SetState(kBattleRoundEnd);
    EXPECT_EQ(p1.readyForNextRound, 1) << "the fighter standing is ready at once";
    EXPECT_EQ(p2.readyForNextRound, 0) << "the one knocked out gets up first";
    // Put back to 0 so that the 1 expected below can only come from entering the match end. Player
    // 2 is still marked knocked out from the round end above.
    p1.readyForNextRound = 0;
    p1.roundWins = 2;
    manager.SetState(kBattleMatchEnd);
    EXPECT_EQ(p1.readyForNextRound, 1);
    EXPECT_EQ(p2.readyForNextRound, 0);
}

TEST_F(BattleManagerFixture, BattleStartResetsTheBattleState) {
    // Leaves traces of an earlier battle in the globals before the match begins; they outlive a
    // match, so battle start has to reset them itself. Column 700 serves as a sample of the floor.
    BattleStateInstance.weather = 4;
    BattleStateInstance.forecastWeather = 7;
    BattleStateInstance.shownWeather = 4;
    BattleStateInstance.weatherCounter = 500;
    BattleStateInstance.frameCount = 99;
    BattleStateInstance.floorHeights[700] = 30.0f;
    wallHolderLeft = 0;
    wallHolderRight = 1;
    CBattleManager& manager = Begin();
    EXPECT_EQ(BattleStateInstance.weather, kWeatherNone);
    EXPECT_EQ(BattleStateInstance.forecastWeather, kWeatherNone);
    EXPECT_EQ(BattleStateInstance.shownWeather, kWeatherNone);
    EXPECT_EQ(BattleStateInstance.weatherCounter, 0);
    EXPECT_EQ(BattleStateInstance.frameCount, 0u);
    EXPECT_EQ(BattleStateInstance.floorHeights[700], 0.0f);
    // Battle start puts 255 into both wall holders, not 0, which is a value they can hold during a
    // battle.
    EXPECT_EQ(wallHolderLeft, 255);
    EXPECT_EQ(wallHolderRight, 255);
    EXPECT_EQ(manager.state, kBattleIntro);
    EXPECT_EQ(manager.stateFrame, 0u);
    EXPECT_EQ(harness.Fighter(0).Opponent(), &harness.Fighter(1));
    EXPECT_EQ(harness.Fighter(1).Opponent(), &harness.Fighter(0));
    // Starting the battle leaves the count at 0; the first tick makes it 1.
    harness.Tick();
    EXPECT_EQ(BattleStateInstance.frameCount, 1u) << "every battle frame counts";
}

TEST_F(BattleManagerFixture, ClearingInputKeepsWhatTheRoundCallLeaves) {
    CBattleManager& manager = Begin();
    Character& p1 = harness.Fighter(0);
    // Gives every slot a non-zero value, distinct for the buttons, so a slot that is kept, cleared
    // or moved can be told apart: button 3 holds 13 and its release 23.
    auto fill = [&p1] {
        p1.stickX = 5;
        p1.stickY = -2;
        for (int i = 0; i < 6; ++i) {
            p1.buttons[i] = 10 + i;
            p1.releasedButtons[i] = 20 + i;
        }
        for (int i = 0; i < 8; ++i)
            p1.bufferedInput[i] = 1;
        p1.specialCommands = 0xFF;
        p1.movementCommands = 0xF0;
    };
    fill();
    manager.ClearButtonInput();
    EXPECT_EQ(p1.stickX, 5);
    EXPECT_EQ(p1.stickY, -2);
    // Clearing the buttons spares slots 3 and 4 of the pressed and released buttons, buffered
    // inputs 0, 1, 5 and 6, the stick and the movement commands; the special commands go.
    const int32_t buttonsAfter[6] = {0, 0, 0, 13, 14, 0};
    const int32_t releasedAfter[6] = {0, 0, 0, 23, 24, 0};
    const int32_t bufferedAfter[8] = {1, 1, 0, 0, 0, 1, 1, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(p1.buttons[i], buttonsAfter[i]) << "button " << i;
        EXPECT_EQ(p1.releasedButtons[i], releasedAfter[i]) << "button " << i;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(p1.bufferedInput[i], bufferedAfter[i]) << "buffered " << i;
    EXPECT_EQ(p1.specialCommands, 0u);
    EXPECT_EQ(p1.movementCommands, 0xF0u);

    // Filled again because the first clear has already zeroed part of the slots, which would hide
    // whether the second one does its work.
    fill();
    manager.ClearAllInput();
    EXPECT_EQ(p1.stickX, 0);
    EXPECT_EQ(p1.stickY, 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p1.buttons[i] + p1.releasedButtons[i], 0) << "button " << i;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(p1.bufferedInput[i], 0) << "buffered " << i;
    EXPECT_EQ(p1.specialCommands | p1.movementCommands, 0u);
}

TEST_F(BattleManagerFixture, AMatchWhoseFightersAreNotBuiltEndsAtOnce) {
    // A null maker leaves the fighter slots empty. The first tick must then report the way back to
    // the select screen.
    harness.BeginMatch(kModeVersusComputer, 5, nullptr);
    ASSERT_NE(harness.Manager(), nullptr);
    EXPECT_EQ(harness.Manager()->fighters[0], nullptr);
    EXPECT_EQ(harness.Tick(), kBattleToSelect);
    ASSERT_TRUE(CRendererInstance.BeginScene());
    // Drawing must also cope with the empty fighter slots, since a scene may draw the battle once
    // more after the tick that ended it.
    harness.Manager()->Draw();
    CRendererInstance.EndScene();
}

// Back to front: shadows under the linear filter, layer -1 effects, the fighters, layer 1 effects,
// the HUD.
TEST_F(BattleManagerFixture, TheBattleDrawsItsLayersBackToFront) {
    // Draws one battle frame, turns the recorded device commands into a string with one letter per
    // event, and checks the drawing order by the positions of the letters.
    Begin();
    harness.Tick();
    // Screen-space effects at the top of the screen tell their draws apart from the fighters'.
    const struct {
        // The front effect is created before the back one, so the right order can only come from
        // the layers and not from the order of creation.
        int32_t layer;
        float x;
    } effects[] = {{1, 500.0f}, {-1, 100.0f}};
    for (const auto& e : effects) {
        EffectObjectBase* effect = BattleEffectManager->Create(1, e.x, 20.0f, 1, e.layer, nullptr);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->currentFrame, nullptr);
        // Screen-space effects ignore the camera, so x 100 and 500 stay where the classification
        // below looks for them.
        effect->screenSpace = 1;
    }
    // Drops what was recorded so far, so the list holds only the commands of the draw that
    // follows.
    harness.Graphics().Forget();
    ASSERT_TRUE(CRendererInstance.BeginScene());
    harness.Manager()->Draw();
    CRendererInstance.EndScene();

    const auto& list = harness.Graphics().Device().Recorded();
    std::string order;  // L linear filter, P point filter, B / F the back / front effect, D any other draw
    for (const auto& command : list.commands) {
        if (command.op == platform::gfx::Op::SetSamplerState && command.b == platform::gfx::kSampMagFilter)
            order += command.c == platform::gfx::kFilterLinear ? 'L' : 'P';
        // Sprites are told from other draws by their vertex size; anything else is left out of the
        // string.
        if (command.op != platform::gfx::Op::Draw || command.stride != sizeof(SpriteVertex))
            continue;
        const auto* corners = reinterpret_cast<const SpriteVertex*>(list.VerticesOf(command));
        float centreX = 0.0f;
        float centreY = 0.0f;
        // The mean of the quad's four corners is its centre, whatever the order of the corners.
        for (int i = 0; i < 4; ++i) {
            centreX += corners[i].x * 0.25f;
            centreY += corners[i].y * 0.25f;
        }
        // On the line of the effects: the back effect far left, the front one far right, the HUD's
        // notice of no weather (shown at battle start) in the middle.
        const bool onEffectLine = centreY > 0.0f && centreY < 40.0f;
        // Sprites centred between y 0 and 40 are sorted by x: the effect at 100 falls below 200
        // and gives B, the one at 500 lies above 440 and gives F, and what lies between gives H.
        if (!onEffectLine)
            order += 'D';
        else
            order += centreX < 200.0f ? 'B' : centreX > 440.0f ? 'F' : 'H';
    }
    // The shadows are the two draws under the linear filter right before the back effects.
    const size_t shadows = order.find("LDDP");
    const size_t back = order.find('B');
    const size_t front = order.find('F');
    // These must hold before the positions are used below; a missing letter gives npos, which is
    // no valid offset.
    ASSERT_NE(shadows, std::string::npos) << order;
    ASSERT_NE(back, std::string::npos) << order;
    ASSERT_NE(front, std::string::npos) << order;
    EXPECT_LT(shadows, back) << order;
    // This one is an ASSERT because the count below needs a range that runs forwards.
    ASSERT_LT(back, front) << order;
    EXPECT_GE(std::count(order.begin() + static_cast<long>(back), order.begin() + static_cast<long>(front), 'D'), 2)
        << "both fighters between the effect layers: " << order;
    // npos is the largest size_t value, so a missing H would pass this comparison; the line after
    // it rules that out.
    EXPECT_GT(order.find('H'), front) << "the HUD over the battle: " << order;
    EXPECT_NE(order.find('H'), std::string::npos) << order;
}

// The round call picks its notice from the round counter, 10 + counter in these rows, while the
// round end and the match end have one notice each.
TEST_F(BattleManagerFixture, EnteringStatesShowsTheirNotices) {
    const struct {
        int32_t state;
        uint8_t roundCounter;
        int32_t notice;
    } cases[] = {
        {kBattleRoundCall, 0, 10}, {kBattleRoundCall, 1, 11}, {kBattleRoundCall, 2, 12},
        {kBattleRoundEnd, 1, 16},  {kBattleMatchEnd, 2, 17},
    };
    CBattleManager& manager = Begin();
    CInfoManagerBase& hud = *CInfoManagerBaseInstance;
    for (const auto& c : cases) {
        // Empties the HUD so that the objects counted below come from this state alone. The
        // counter must be set before SetState, because entering the state is what creates the
        // notice.
        hud.Reset();
        manager.roundCounter = c.roundCounter;
        manager.SetState(c.state);
        // The first round call also names the stage's track (music 0: title notice 900).
        const bool musicTitle = c.state == kBattleRoundCall && c.roundCounter == 0;
        ASSERT_EQ(hud.infoEffects.LiveObjects().size(), musicTitle ? 2u : 1u) << "state " << c.state;
        if (musicTitle) {
            EXPECT_EQ(hud.infoEffects.LiveObjects().back()->action, 900);
        }
        // The state's notice is first in the list; the music title, where there is one, comes
        // after it.
        const InfoEffectObject& notice = *hud.infoEffects.LiveObjects().front();
        EXPECT_EQ(notice.action, c.notice) << "state " << c.state << " round " << int(c.roundCounter);
        EXPECT_EQ(notice.x, 320.0f);
        EXPECT_EQ(notice.y, 240.0f);
        EXPECT_EQ(notice.layer, 0);
    }
}

// The HUD's fight call raises the signal 121 frames into the round call; a HUD without the
// round-call effects must not hang the round, which then starts in the same frame.
TEST_F(BattleManagerFixture, TheFightCallStartsTheRoundWithOrWithoutItsEffects) {
    for (bool withEffects : {true, false}) {
        BattleHarness run;
        run.BeginMatch(kModeVersusPlayers, 11, &MakeCharacter<TestFighter>);
        CInfoManagerBase& hud = *CInfoManagerBaseInstance;
        // Takes the effects away after the match has begun, so the round call has no animation
        // that could raise its signal.
        if (!withEffects)
            hud.Unload();
        CBattleManagerBase& manager = *run.Manager();
        manager.SetState(kBattleRoundCall);
        // 0 stands for not seen yet, which works because the frames are counted from 1.
        uint32_t fightCallFrom = 0;
        for (uint32_t n = 1; n < CBattleManager::kFightCallFrame; ++n) {
            run.Tick();
            ASSERT_EQ(manager.state, kBattleRoundCall) << "frame " << n << (withEffects ? "" : " without effects");
            // Looks for action 15 after the tick and keeps the first frame it is found in. With
            // the effects that is frame 91; without them the list gives none and the value stays
            // 0.
            for (const InfoEffectObject* effect : hud.infoEffects.LiveObjects())
                if (effect->action == 15 && fightCallFrom == 0)
                    fightCallFrom = n;
        }
        // This is tick kFightCallFrame, on which both variants must start the fight.
        run.Tick();
        EXPECT_EQ(manager.state, kBattleFight) << (withEffects ? "" : "without effects");
        EXPECT_EQ(fightCallFrom, withEffects ? 91u : 0u) << "the fight call follows the round call's 91 frames";
    }
}

// What is drawn after the battle (the menus' curtain, the scene fade, the next scene) assumes alpha
// blending: whatever the battle drew last, even a round call that glows (the stand-in data draws
// the second round's additively, on the HUD's top layer), it leaves alpha blending on.
TEST_F(BattleManagerFixture, EveryDrawnBattleFrameLeavesAlphaBlendingOn) {
    CBattleManager& manager = Begin();
    harness.Tick();
    // Set before SetState, because the notice is chosen on entering the state: a counter of 1
    // selects the second round's call, the one drawn additively.
    manager.roundCounter = 1;
    manager.SetState(kBattleRoundCall);
    for (int frame = 0; frame < 30; ++frame) {
        harness.Tick();
        harness.Graphics().Forget();
        ASSERT_TRUE(CRendererInstance.BeginScene());
        // Draws through the free function instead of the manager's own Draw, so the blend mode is
        // checked after all that the battle's drawing entry point does.
        DrawCurrentBattle();
        CRendererInstance.EndScene();
        ASSERT_EQ(CRendererInstance.BlendMode(), 1) << "frame " << frame;  // 1: alpha blending
    }
}
