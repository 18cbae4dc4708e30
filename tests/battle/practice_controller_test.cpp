// The practice controller: the dummy's refills and guard, the pinned weather, the function keys
// of practice and versus battles, and the dummy's recording and playback.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "battle/practice_controller.h"
#include "engine/input/keyboard_watcher.h"
#include "fighter/battle_link.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/match_settings.h"
#include "game/save/profile.h"
#include "game/system_input.h"
#include "platform/input/dik_codes.h"
#include "platform/os/rounding.h"
#include "support/battle_harness.h"
#include "support/stub_battle_manager.h"
#include "support/test_fighter.h"

namespace {

namespace dik = platform::dik;

// One action number for each state the controller tells apart: a basic action, being hurt,
// guarding, and a move.
constexpr int16_t kStand = 0;
constexpr int16_t kHurt = 60;
constexpr int16_t kGuard = 150;
constexpr int16_t kAttack = 300;

// Twenty cards of five kinds: a valid deck.
constexpr const char* kCards =
    "200,A,2,1,a,0,1,0,0,0,0,0,0,-1,1\n"
    "201,B,2,1,b,0,1,0,0,0,0,0,0,-1,2\n"
    "202,C,2,1,c,0,1,0,0,0,0,0,0,-1,3\n"
    "203,D,2,1,d,0,1,0,0,0,0,0,0,-1,4\n"
    "204,E,2,1,e,0,1,0,0,0,0,0,0,-1,5\n";

// The fighters need just their side here; the rest of the block keeps its defaults.
MatchPlayer Block(uint8_t side) {
    MatchPlayer block;
    block.side = side;
    return block;
}

// Calls the controller directly, without a running battle: the globals it works through are
// pointed at a stub manager, two test fighters and this fixture's controller. Tests set fields,
// call HandleKeys or ApplyFrame themselves and read the results from the fighters and the battle
// state.
class PracticeTest : public ::testing::Test {
protected:
    PracticeTest() {
        // The battle state is global and carries over between tests. Zeroing it is not enough for
        // the weather, since 0 is a weather of its own and differs from kWeatherNone.
        std::memset(&BattleStateInstance, 0, sizeof BattleStateInstance);
        BattleStateInstance.weather = kWeatherNone;
        BattleStateInstance.forecastWeather = kWeatherNone;
        BattleStateInstance.shownWeather = kWeatherNone;
        manager.fighters[0] = &p1;
        manager.fighters[1] = &p2;
        CBattleManagerBaseInstance = &manager;
        CPracticeControllerInstance = &controller;
        SetGameModeForTesting(kModePractice);
        // Static, so the address given to SetDeck stays valid for every fixture in the run. Four
        // copies of each of the five kinds make up the twenty cards.
        static const std::deque<uint16_t> deck = {200, 200, 200, 200, 201, 201, 201, 201, 202, 202,
                                                  202, 202, 203, 203, 203, 203, 204, 204, 204, 204};
        for (TestFighter* fighter : {&p1, &p2}) {
            fighter->maxLife = 10000;
            fighter->life = 10000;
            fighter->action = kStand;
            // The records are read before the deck that names their ids.
            fighter->deck.ReadRecordsFromText(kCards);
            fighter->deck.SetDeck(&deck);
        }
        // Ready for the recording tests; it has no effect until a test hands the binding to player
        // 2.
        binding.manager = &dummyInput;
    }
    ~PracticeTest() override {
        // Key states are global too, so a key left down would reach the next test. The instance
        // pointers are cleared below because they point at members of this fixture.
        for (uint8_t key : {dik::F1, dik::F2, dik::F3, dik::F5, dik::F6, dik::F7})
            SetKeyState(key, 0);
        dummyInput.useSupplied = 0;
        CPracticeControllerInstance = nullptr;
        CBattleManagerBaseInstance = nullptr;
        SetGameModeForTesting(0);
    }

    // One input step with the key pressed this frame.
    void Press(uint8_t key) {
        SetKeyState(key, 1);
        controller.HandleKeys();
        // Letting go of the key makes the next Press of the same key count as a new one, which
        // tests that press F1 several times rely on.
        SetKeyState(key, 0);
    }

    // Declared first, so the rounding mode is set before the manager, fighters and controller are
    // built and lasts until they are gone.
    platform::ScopedRoundingUpward rounding;
    StubBattleManager manager;
    TestFighter p1{Block(0)};
    TestFighter p2{Block(1)};
    CPracticeController controller;
    CInputManagerEx dummyInput;
    InputBinding binding;
};

TEST_F(PracticeTest, TheDummyIsHeldAtItsLifeStepAndSpiritSetting) {
    struct Case {
        const char* what;
        int32_t lifeStep;
        int32_t spiritSetting;
        int16_t action;
        int16_t spiritBefore;
        int16_t life;  // expected
        int16_t spirit;
        int16_t maxSpirit;
    };
    // With 10000 life each step takes off 1000, so three leave 7000; ten would leave 0, but the
    // dummy is held at 1. A spirit setting of n caps the gauge at n times 200: 3 cuts 1000 down to
    // 600 but leaves 400 as it is. 6 goes further and fills the gauge.
    const Case cases[] = {
        {"full life, full spirit setting", 0, 5, kStand, 1000, 10000, 1000, 1000},
        {"three steps down", 3, 5, kStand, 1000, 7000, 1000, 1000},
        {"ten steps down holds life at 1", 10, 5, kStand, 1000, 1, 1000, 1000},
        {"no orbs", 0, 0, kStand, 800, 10000, 0, 0},
        {"three orbs cap a full gauge", 0, 3, kStand, 1000, 10000, 600, 600},
        {"three orbs keep a lower spirit", 0, 3, kStand, 400, 10000, 400, 600},
        {"always full", 0, 6, kStand, 100, 10000, 1000, 1000},
        {"hurt: left alone", 10, 0, kHurt, 700, 2500, 700, 1000},
    };
    for (const Case& c : cases) {
        // Init puts the settings back to their battle-start values, so it has to come before the
        // case's own.
        controller.Init();
        controller.lifeStep = c.lifeStep;
        controller.spiritSetting = c.spiritSetting;
        p2.action = c.action;
        // 2500 is the expected life of the hurt row alone, so a dummy that was not refilled shows
        // in each of the others.
        p2.life = 2500;
        p2.spirit = c.spiritBefore;
        p2.maxSpirit = 1000;
        p2.orbRepair = 40;
        p2.spiritDelay = 30;
        controller.ApplyFrame();
        EXPECT_EQ(p2.life, c.life) << c.what;
        EXPECT_EQ(p2.spirit, c.spirit) << c.what;
        EXPECT_EQ(p2.maxSpirit, c.maxSpirit) << c.what;
        if (c.action == kStand) {
            EXPECT_EQ(p2.orbRepair, 0) << c.what;
        }
    }
    // With 6 the whole refill: no regeneration delay either.
    EXPECT_EQ(p2.spiritDelay, 30) << "the hurt dummy was left alone";
    // The last case left the dummy hurt with its delay untouched. Back in a basic action with
    // setting 6, it loses the delay as well.
    p2.action = kStand;
    controller.spiritSetting = 6;
    controller.ApplyFrame();
    EXPECT_EQ(p2.spiritDelay, 0);

    // Player 1 is refilled whenever it stands in a basic action.
    p1.life = 300;
    p1.spirit = 0;
    // An attack is not a basic action, so the refill has to wait until the move is over.
    p1.action = kAttack;
    controller.ApplyFrame();
    EXPECT_EQ(p1.life, 300) << "not during a move";
    p1.action = kStand;
    controller.ApplyFrame();
    EXPECT_EQ(p1.life, 10000);
    EXPECT_EQ(p1.spirit, 1000);
}

TEST_F(PracticeTest, TheDummyGuardsAsItsGuardSettingSays) {
    // Both fighters stand throughout, so the result depends on the setting alone.
    for (const auto& [setting, guarding] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 0}, {2, 1}, {3, 1}}) {
        controller.guardSetting = setting;
        controller.ApplyFrame();
        EXPECT_EQ(controller.dummyGuarding, guarding) << "setting " << setting;
    }
    // Setting 4: guarding starts once hit, stops once a hit was guarded, and rests when both
    // fighters are back to basic actions until the next hit.
    struct Step {
        int16_t p1Action;
        int16_t p2Action;
        int32_t guarding;
    };
    // Follow the flag: the hit in step 1 raises it. It holds in steps 2 and 3, because one of the
    // two fighters is still outside the basic actions each time. The guarded hit in step 4 drops
    // it and the hit in step 6 raises it again. Step 7 has both fighters standing, which clears
    // it, and step 8 keeps it clear as no new hit came.
    const Step steps[] = {
        {kAttack, kStand, 0}, {kAttack, kHurt, 1}, {kStand, kHurt, 1}, {kAttack, kStand, 1}, {kAttack, kGuard, 0},
        {kAttack, kStand, 0}, {kAttack, kHurt, 1}, {kStand, kStand, 0}, {kAttack, kStand, 0},
    };
    controller.guardSetting = 4;
    // The loop above ended with setting 3, which left the flag at 1.
    controller.dummyGuarding = 0;
    int index = 0;
    for (const Step& step : steps) {
        p1.action = step.p1Action;
        p2.action = step.p2Action;
        controller.ApplyFrame();
        EXPECT_EQ(controller.dummyGuarding, step.guarding) << "step " << index;
        ++index;
    }
}

TEST_F(PracticeTest, ThePracticeWeatherIsPinnedWithAFullGauge) {
    // The menu's choices are one above the weather numbers, because 0 means no weather: setting 5
    // gives weather 4.
    controller.weatherSetting = 5;
    controller.ApplyFrame();
    EXPECT_EQ(BattleStateInstance.weather, 4);
    EXPECT_EQ(BattleStateInstance.weatherCounter, 999);
    // Lowered by hand to show that the gauge is refilled every frame, not just when the weather is
    // set.
    BattleStateInstance.weatherCounter = 10;
    controller.ApplyFrame();
    EXPECT_EQ(BattleStateInstance.weatherCounter, 999);
    controller.weatherSetting = 0;
    controller.ApplyFrame();
    EXPECT_EQ(BattleStateInstance.weather, kWeatherNone);
    EXPECT_EQ(BattleStateInstance.weatherCounter, 0);
    controller.weatherSetting = 25;  // beyond the menu's choices: no weather, never a random one
    controller.ApplyFrame();
    EXPECT_EQ(BattleStateInstance.weather, kWeatherNone);
}

TEST_F(PracticeTest, VersusWeatherKeysStepThroughTheWeathersAndLockTheGauge) {
    SetGameModeForTesting(kModeVersusPlayers);
    struct Case {
        int32_t from;
        uint8_t key;
        int32_t to;
    };
    // Weathers run from 0 to 18 and wrap at both ends: F5 steps up, 18 to 0, and F6 steps down, 0
    // to 18. From no weather F5 gives 3 and F6 gives 1.
    for (const Case c : {Case{kWeatherNone, dik::F6, 1}, Case{kWeatherNone, dik::F5, 3}, Case{0, dik::F6, 18},
                         Case{0, dik::F5, 1}, Case{18, dik::F5, 0}}) {
        BattleStateInstance.weather = c.from;
        // Cleared before each press, so that the 1 below must come from this key.
        controller.weatherLock = 0;
        Press(c.key);
        EXPECT_EQ(BattleStateInstance.weather, c.to) << "from " << c.from << " key " << int{c.key};
        EXPECT_EQ(controller.weatherLock, 1);
    }
    // The locked gauge stays full every frame, whatever the weather cycle did before.
    BattleStateInstance.weatherCounter = 500;
    controller.ApplyFrame();
    EXPECT_EQ(BattleStateInstance.weatherCounter, 999);
    // F7 takes away the weather, its gauge and the lock together. With the lock still on, the next
    // ApplyFrame would fill the gauge again.
    Press(dik::F7);
    EXPECT_EQ(BattleStateInstance.weather, kWeatherNone);
    EXPECT_EQ(BattleStateInstance.weatherCounter, 0);
    EXPECT_EQ(controller.weatherLock, 0);
    controller.ApplyFrame();
    EXPECT_EQ(BattleStateInstance.weatherCounter, 0);

    // F1 switches the refill of both fighters; a hurt fighter keeps its life.
    Press(dik::F1);
    // In versus modes F1 is a switch between 0 and 1, unlike the ten steps it has in practice.
    EXPECT_EQ(controller.lifeStep, 1);
    p1.life = 100;
    p2.life = 200;
    p2.action = kHurt;
    controller.ApplyFrame();
    EXPECT_EQ(p1.life, 10000);
    EXPECT_EQ(p2.life, 200);
    Press(dik::F1);
    EXPECT_EQ(controller.lifeStep, 0);
}

TEST_F(PracticeTest, KeysDoNothingWhereTheModeHasNone) {
    for (int32_t mode : {kModeStory, kModeArcade, kModeChallenge, kModeNetSpectator}) {
        SetGameModeForTesting(mode);
        // A real weather in the middle of the range: F5 or F6 would step it and F7 would clear it,
        // so one value checks all three keys.
        BattleStateInstance.weather = 3;
        for (uint8_t key : {dik::F1, dik::F2, dik::F5, dik::F6, dik::F7})
            Press(key);
        EXPECT_EQ(BattleStateInstance.weather, 3) << "mode " << mode;
        EXPECT_EQ(controller.lifeStep, 0) << "mode " << mode;
        EXPECT_TRUE(p1.hand.empty()) << "mode " << mode;
        // The non-practice frame with the switches at rest changes nothing.
        p1.life = 123;
        BattleStateInstance.weatherCounter = 77;
        controller.ApplyFrame();
        EXPECT_EQ(p1.life, 123) << "mode " << mode;
        EXPECT_EQ(BattleStateInstance.weatherCounter, 77) << "mode " << mode;
    }
}

TEST_F(PracticeTest, PracticeF1StepsTheDummysLifeDownAndWrapsAfterTen) {
    std::vector<int32_t> steps;
    for (int i = 0; i < 12; ++i) {
        Press(dik::F1);
        steps.push_back(controller.lifeStep);
    }
    // There are eleven settings, 0 to 10, so the eleventh press comes back to 0.
    EXPECT_EQ(steps, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}));
}

TEST_F(PracticeTest, CardKeysFillAndEmptyBothHandsUnlessAFighterIsHurt) {
    // The draw pile starts as the whole deck of 20; F2 fills each hand to five cards, which leaves
    // 15.
    for (TestFighter* fighter : {&p1, &p2})
        fighter->deck.ResetDrawPile(false);
    Press(dik::F2);
    EXPECT_EQ(p1.hand.size(), 5u);
    EXPECT_EQ(p2.hand.size(), 5u);
    EXPECT_EQ(p1.deck.drawPile.size(), 15u);
    Press(dik::F3);
    EXPECT_TRUE(p1.hand.empty());
    EXPECT_TRUE(p2.hand.empty());
    EXPECT_EQ(p1.deck.drawPile.size(), 20u) << "the pile is the whole deck again";
    EXPECT_EQ(p2.deck.drawPile.size(), 20u);

    // Only player 2 is hurt, yet player 1's hand must stay empty as well.
    p2.action = kHurt;
    Press(dik::F2);
    EXPECT_TRUE(p1.hand.empty()) << "a hurt fighter blocks the card keys for both";
    p2.action = kStand;
    SetGameModeForTesting(kModeVersusComputer);
    Press(dik::F2);
    EXPECT_EQ(p1.hand.size(), 5u) << "versus has the card keys too";
}

TEST_F(PracticeTest, TheDummyRecordsPlayerTwoAndPlaysItBackWithTheCardKeys) {
    // Recording needs both this stance and an input binding on player 2.
    controller.stanceSetting = CPracticeController::kStancePlayerTwo;
    p2.inputBinding = &binding;
    // Left over from an earlier recording, with the play position past its start, so that F5 has
    // something to throw away.
    controller.recording = {1, 2, 3};
    controller.playPosition = 2;

    // F5: a new, empty recording.
    Press(dik::F5);
    EXPECT_EQ(controller.recordState, CPracticeController::kRecording);
    EXPECT_TRUE(controller.recording.empty());
    EXPECT_EQ(controller.playPosition, 0u) << "a new recording plays from its start";
    // Four frames of player 2's input, with F2 pressed in the second and F3 in the third.
    const InputWord words[] = {0x0008, 0x0010, 0x0005, 0x0020};
    const uint8_t keys[] = {0, dik::F2, dik::F3, 0};
    for (int frame = 0; frame < 4; ++frame) {
        dummyInput.producedWord = words[frame];
        if (keys[frame] != 0)
            SetKeyState(keys[frame], 1);
        // The key stays down through both calls: HandleKeys acts on it and RecordDummyInput stores
        // it with the frame's word.
        controller.HandleKeys();
        controller.RecordDummyInput();
        if (keys[frame] != 0)
            SetKeyState(keys[frame], 0);
    }
    // The card keys travel in the words' high bits. F2 adds 0x4000, turning 0x0010 into 0x4010,
    // and F3 adds 0x2000, turning 0x0005 into 0x2005.
    EXPECT_EQ(controller.recording, (std::deque<InputWord>{0x0008, 0x4010, 0x2005, 0x0020}));

    // F6 stops; F7 plays back from the start, with player 2's manager on supplied words.
    Press(dik::F6);
    EXPECT_EQ(controller.recordState, CPracticeController::kRecordIdle);
    controller.RecordDummyInput();
    EXPECT_EQ(controller.recording.size(), 4u) << "nothing is recorded while idle";
    Press(dik::F7);
    EXPECT_EQ(controller.recordState, CPracticeController::kPlayingBack);
    EXPECT_EQ(dummyInput.useSupplied, 1);
    // F7 only switches the manager over; the first recorded word arrives with the first
    // PlayBackDummyInput.
    EXPECT_EQ(dummyInput.suppliedWord, 0);
    struct Played {
        InputWord supplied;
        int32_t f2;
        int32_t f3;
    };
    // Playback takes the key bits out of the word again and turns them into key counters, which
    // are back at 0 a frame later. The fifth frame starts over with the first word.
    const Played expected[] = {{0x0008, 0, 0}, {0x0010, 1, 0}, {0x0005, 0, 1}, {0x0020, 0, 0}, {0x0008, 0, 0}};
    for (int frame = 0; frame < 5; ++frame) {
        controller.PlayBackDummyInput();
        EXPECT_EQ(dummyInput.suppliedWord, expected[frame].supplied) << "frame " << frame;
        EXPECT_EQ(CKeyboardWatcherInstance.GetCounter(dik::F2), expected[frame].f2) << "frame " << frame;
        EXPECT_EQ(CKeyboardWatcherInstance.GetCounter(dik::F3), expected[frame].f3) << "frame " << frame;
    }
    // The played-back F2 draws cards as a pressed key would.
    p1.deck.ResetDrawPile(false);
    p2.deck.ResetDrawPile(false);
    // Position 1 holds 0x4010, the frame with F2. The playback must run before HandleKeys, which
    // then finds the key's counter at 1.
    controller.playPosition = 1;
    controller.PlayBackDummyInput();
    controller.HandleKeys();
    EXPECT_EQ(p2.hand.size(), 5u);

    // A new battle stops the playback and gives player 2's device back; the recording stays.
    controller.Init();
    EXPECT_EQ(controller.recordState, CPracticeController::kRecordIdle);
    // With supplied words still switched on, player 2's own device would stay cut off in the next
    // battle.
    EXPECT_EQ(dummyInput.useSupplied, 0);
    EXPECT_EQ(controller.recording.size(), 4u);
}

TEST_F(PracticeTest, RecordingKeysNeedPlayerTwosBinding) {
    // Neither the stance nor the binding is there, so F5 and F7 must both leave the state idle.
    controller.stanceSetting = 0;
    Press(dik::F5);
    Press(dik::F7);
    EXPECT_EQ(controller.recordState, CPracticeController::kRecordIdle);
}

TEST_F(PracticeTest, TheStanceOfPlayerTwoBindsTheDummyToTheSecondProfile) {
    // Both inputs are emptied first, so the one found for player 2 afterwards must have been set
    // up by ApplyFrame.
    ClearPlayerInput(0);
    ClearPlayerInput(1);
    controller.stanceSetting = CPracticeController::kStancePlayerTwo;
    controller.ApplyFrame();
    ASSERT_NE(GetPlayerInput(1), nullptr);
    // The dummy borrows the binding inside the profile rather than a copy of its own.
    EXPECT_EQ(p2.inputBinding, &GetPlayerProfile(1)->inputBinding);
    EXPECT_EQ(GetPlayerProfile(1)->inputDevice, GetPlayerDevice(1));
    controller.stanceSetting = 0;
    controller.ApplyFrame();
    EXPECT_EQ(p2.inputBinding, nullptr) << "another stance gives the dummy back to its settings";
    // Player inputs are global, so the one made here is removed again.
    ClearPlayerInput(1);
}

// Runs a whole match through the harness, to show that the battle itself calls the controller for
// keys and for each frame, which the fixture tests do by hand.
TEST(PracticeInBattleTest, TheVersusMatchReadsTheKeysAndPinsThePickedWeather) {
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    BattleHarness harness;
    harness.BeginMatch(kModeVersusPlayers, 5, &MakeCharacter<TestFighter>);
    CBattleManagerBase& manager = *harness.Manager();
    // The limit ends the wait if the fight never begins; the check after it then reports the state
    // reached.
    for (int tick = 0; tick < 400 && manager.state != kBattleFight; ++tick)
        harness.Tick();
    ASSERT_EQ(manager.state, kBattleFight);
    // F5 gives 3 only when it starts from no weather, so this has to hold before the key is
    // pressed.
    ASSERT_EQ(BattleStateInstance.weather, kWeatherNone);
    SetKeyState(dik::F5, 1);
    harness.Tick();
    SetKeyState(dik::F5, 0);
    EXPECT_EQ(BattleStateInstance.weather, 3) << "the next weather after none";
    // Gives the battle's own weather handling 30 ticks to lower the gauge or change the weather.
    for (int tick = 0; tick < 30; ++tick)
        harness.Tick();
    EXPECT_EQ(BattleStateInstance.weather, 3);
    EXPECT_EQ(BattleStateInstance.weatherCounter, 999) << "a picked weather keeps a full gauge";
}

TEST(PracticeSettingsTest, MenuRowsAndBattleStartValues) {
    CPracticeController controller;
    // Values that differ from those at battle start, so that Init has to put the settings back
    // while keeping the recording.
    controller.lifeStep = 4;
    controller.recording = {7};
    controller.guardSetting = 4;
    controller.Init();
    // The values Init leaves in rows 1 to 7; the row number is one above the index here.
    const int32_t expected[] = {0, 5, 0, 16, 1, 1, 3};
    for (int32_t row = 1; row <= 7; ++row) {
        ASSERT_NE(controller.MenuSetting(row), nullptr) << row;
        EXPECT_EQ(*controller.MenuSetting(row), expected[row - 1]) << "row " << row;
    }
    // Rows 0 and 8 lie just outside the menu and give null.
    EXPECT_EQ(controller.MenuSetting(0), nullptr);
    EXPECT_EQ(controller.MenuSetting(8), nullptr);
    *controller.MenuSetting(5) = 4;
    // MenuSetting returns the address of the field itself, so writing through row 5 changes
    // guardSetting directly.
    EXPECT_EQ(controller.guardSetting, 4);
    EXPECT_EQ(controller.lifeStep, 0);
    EXPECT_EQ(controller.recording.size(), 1u) << "the recording survives battle starts";
    // Without a controller, readers get the battle-start settings.
    EXPECT_EQ(CurrentPracticeSettings().positionSetting, 16);
    EXPECT_EQ(CurrentPracticeSettings().guardSetting, 1);
}

}  // namespace
