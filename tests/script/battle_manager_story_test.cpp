#include "script/battle_manager_story.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "battle/battle_system.h"
#include "battle/hud/info_effect_object.h"
#include "battle/hud/info_manager_base.h"
#include "engine/input/input_types.h"
#include "fighter/character.h"
#include "frontend/menus/continue_menu.h"
#include "frontend/menus/end_menu.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/save/config.h"
#include "game/save/replay_store.h"
#include "game/system_input.h"
#include "platform/os/rounding.h"
#include "script/story_session.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace {

constexpr uint8_t kKnockedOut = 2;

// A test fighter that notes the manager's state frame at every update it gets.
class CountingFighter : public TestFighter {
public:
    using TestFighter::TestFighter;
    void Update() override {
        updatedAt.push_back(CBattleManagerBaseInstance->stateFrame);
        TestFighter::Update();
    }
    std::vector<uint32_t> updatedAt;
};

struct StoryBattleFixture : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
        BuildIdMaps();
        GetConfig()->replaySavePolicy = kReplaySaveNone;
    }
    void TearDown() override {
        // A preload of the next opponent may still run: it must end before the battle goes.
        JoinLoaderThread();
        PopMenusToMark();
        SetReplayState(kReplayOff);
    }

    CBattleManagerStory& Begin(int32_t mode = kModeStory, CharacterMaker maker = &MakeCharacter<TestFighter>) {
        harness.BeginMatch(mode, 11, maker);
        manager = dynamic_cast<CBattleManagerStory*>(harness.Manager());
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    Character& Player() { return *manager->fighters[0]; }
    Character& Opponent() { return *manager->fighters[1]; }

    // Ticks until the manager is in `state`; false when it is not reached within `ticks`.
    bool TickUntil(int32_t state, int ticks = 2000) {
        for (int i = 0; i < ticks && manager->state != state; ++i)
            lastResult = harness.Tick();
        return manager->state == state;
    }
    // The knock-out the hit resolution would report, then the round rules.
    void KnockOut(Character& fighter) {
        manager->OnKnockOut(&fighter);
        ASSERT_EQ(fighter.knockedOut, kKnockedOut);
        manager->CheckRoundEnd();
    }
    // What the fighters' common actions do once the fallen fighter is up again.
    void GetUp() {
        for (Character* fighter : manager->fighters) {
            fighter->knockedOut = 0;
            fighter->readyForNextRound = 1;
        }
    }

    BattleHarness harness;
    CBattleManagerStory* manager = nullptr;
    int32_t lastResult = 0;
};

TEST_F(StoryBattleFixture, LivesRunOutThenAContinueRestartsTheStage) {
    Begin();
    ASSERT_NE(CStorySessionInstance, nullptr);
    EXPECT_EQ(GetReplayState(), kReplayRecording) << "every story run is recorded";
    EXPECT_EQ(Player().roundWins, CBattleManagerStory::kSpareLives);
    ASSERT_TRUE(TickUntil(kBattleFight)) << "the intro scene ends by itself, then the round call";
    // Three spare lives: each knock-out costs one and the fight goes on after a quick round end.
    for (int life = 2; life >= 0; --life) {
        KnockOut(Player());
        EXPECT_EQ(manager->state, kBattleRoundEnd);
        EXPECT_EQ(Player().roundWins, life);
        EXPECT_EQ(manager->phase, 0);
        GetUp();
        ASSERT_TRUE(TickUntil(kBattleFight, 2));
    }
    // The fourth is the final defeat; its phase code (1) is not a timed one, so the stage is lost.
    KnockOut(Player());
    EXPECT_EQ(manager->state, kBattleMatchEnd);
    EXPECT_EQ(Player().defeated, 1);
    EXPECT_EQ(manager->phase, 1);
    ASSERT_TRUE(TickUntil(kBattleFinished)) << "the match end, then the \"Lose\" scene";
    auto* menu = dynamic_cast<CMenuContinue*>(GetMenuLayer().Stack().Top());
    ASSERT_NE(menu, nullptr) << "continues are left: the continue menu opens";
    // A wall held when the stage was lost is free again after the continue.
    wallHolderLeft = 0;
    wallHolderRight = 1;
    EXPECT_TRUE(menu->Update()) << "the question, on Yes";
    GetInputCluster()->buttons[0] = 1;
    EXPECT_TRUE(menu->Update());
    GetInputCluster()->buttons[0] = 0;
    EXPECT_EQ(manager->continuesLeft, CBattleManagerStory::kStartingContinues - 1);
    EXPECT_EQ(manager->continueUsed, 1);
    EXPECT_TRUE(menu->Update()) << "the fade to black starts";
    FadeScreenToColour(0xFF000000u, 0);  // the black fade has covered the screen
    EXPECT_FALSE(menu->Update()) << "the menu closes once the stage has restarted";
    PopMenusToMark();
    EXPECT_EQ(manager->state, kBattleRoundCall);
    EXPECT_EQ(wallHolderLeft, 255);
    EXPECT_EQ(wallHolderRight, 255);
    EXPECT_EQ(Player().roundWins, CBattleManagerStory::kSpareLives);
    EXPECT_EQ(Player().defeated, 0);
    EXPECT_EQ(Player().knockedOut, 0);
    EXPECT_EQ(CStorySessionInstance->phaseCodes, CStorySessionInstance->keptPhaseCodes)
        << "the stage's phases start over";
    EXPECT_EQ(GetReplayState(), kReplayOff) << "a continued run is no longer recorded";
    ASSERT_TRUE(TickUntil(kBattleFight)) << "the restarted stage is fought again";
}

TEST_F(StoryBattleFixture, DecliningTheContinueOpensTheEndMenu) {
    Begin();
    ASSERT_TRUE(TickUntil(kBattleFight));
    Player().roundWins = 0;
    KnockOut(Player());
    ASSERT_TRUE(TickUntil(kBattleFinished));
    auto* menu = dynamic_cast<CMenuContinue*>(GetMenuLayer().Stack().Top());
    ASSERT_NE(menu, nullptr);
    menu->Update();
    GetInputCluster()->buttons[1] = 1;
    menu->Update();
    GetInputCluster()->buttons[1] = 0;
    EXPECT_NE(dynamic_cast<CMenuEnd*>(GetMenuLayer().Stack().Top()), nullptr);
    EXPECT_EQ(GetReplayState(), kReplayOff);
    EXPECT_EQ(manager->continuesLeft, CBattleManagerStory::kStartingContinues);
}

TEST_F(StoryBattleFixture, CardsBeatenLeadThroughPhasesToTheNextStageAndTheEnding) {
    Begin();
    CStorySession& session = *CStorySessionInstance;
    EXPECT_EQ(BattleStateInstance.stageId, 10) << "the first stage's script chose its stage";
    ASSERT_TRUE(TickUntil(kBattleFight));
    ASSERT_EQ(Opponent().cardsInHand, 3);
    // A declared timed card: no mark against the player.
    Opponent().storyTimeValue = 100;
    Opponent().storyCardDeclared = 1;
    Opponent().storySpellTimer = 5;
    KnockOut(Opponent());
    EXPECT_EQ(manager->state, kBattleRoundEnd) << "phase 1: a round end";
    EXPECT_EQ(manager->phase, 1);
    EXPECT_EQ(Opponent().cardsInHand, 2) << "the next story card is current";
    GetUp();
    ASSERT_TRUE(TickUntil(kBattleFight, 2)) << "straight back to the fight, no round call";
    // A timed card beaten undeclared with its timer run out: one mark each.
    Opponent().storyTimeValue = 100;
    Opponent().storyCardDeclared = 0;
    Opponent().storySpellTimer = 0;
    KnockOut(Opponent());
    EXPECT_EQ(manager->state, kBattleIntermission) << "phase 12: an intermission";
    const int32_t slideBefore = CInfoManagerBaseInstance->slideCounter;
    EXPECT_FALSE(TickUntil(kBattleFight, 100)) << "the scene has ended, the opponent is still down";
    EXPECT_GT(CInfoManagerBaseInstance->slideCounter, slideBefore) << "the HUD slid out during the scene";
    EXPECT_EQ(Opponent().cardsInHand, 1) << "the next card waits for it";
    GetUp();
    ASSERT_TRUE(TickUntil(kBattleFight, 2)) << "the Intermission12 scene has ended and the opponent is up";
    // The last card: the stage is won, graded by the damage the player took.
    Opponent().storyTimeValue = -1;
    Player().damageTally = 2501;
    KnockOut(Opponent());
    EXPECT_EQ(manager->state, kBattleMatchEnd);
    EXPECT_EQ(Opponent().defeated, 1);
    EXPECT_EQ(manager->damageScoreDelta, -2);
    EXPECT_EQ(manager->timerScoreDelta, -1);
    EXPECT_EQ(manager->declarationScoreDelta, -1);
    const int32_t* grades = session.scenario.result.scores;
    EXPECT_EQ((std::vector<int32_t>{grades[0], grades[1], grades[2]}), (std::vector<int32_t>{1, 2, 2}));
    // The next opponent is preloaded during the match end and brought in after the "Win" scene.
    const Character* beaten = &Opponent();
    Player().roundWins = 1;
    ASSERT_TRUE(TickUntil(kBattleIntro)) << "the second stage begins";
    EXPECT_NE(&Opponent(), beaten);
    EXPECT_EQ(session.stageIndex, 2);
    EXPECT_EQ(BattleStateInstance.stageId, 11);
    EXPECT_EQ(session.phaseCodes, (std::vector<uint8_t>{0, 4}));
    EXPECT_EQ(Player().roundWins, 1) << "the player is not reset between stages";
    EXPECT_EQ(manager->damageScoreDelta, 0);
    // The last stage won: the ending follows its "Win" scene.
    ASSERT_TRUE(TickUntil(kBattleFight));
    KnockOut(Opponent());
    GetUp();
    ASSERT_TRUE(TickUntil(kBattleFight, 2));
    KnockOut(Opponent());
    EXPECT_EQ(manager->state, kBattleMatchEnd);
    ASSERT_TRUE(TickUntil(kBattleResult));
    // The "Win" scene: its page, the result screen (in 105 frames, closed by the held key, out in
    // 60), then the portraits slide out.
    int resultTicks = 0;
    for (; resultTicks < 400 && lastResult == kBattleContinue; ++resultTicks)
        lastResult = harness.Tick();
    EXPECT_EQ(lastResult, kBattleToEnding);
    EXPECT_GT(resultTicks, 165) << "the result screen was shown and closed";
}

// A knocked-out opponent with a card left: the round end of its phase shows the phase's notice
// and runs the fighters at quarter speed for the phase's slow part; only phase 2 then clears the
// held input.
TEST_F(StoryBattleFixture, TheRoundEndOfEachPhaseShowsItsNoticeAndRunsItsSlowPart) {
    const struct {
        int8_t phase;
        int16_t notice;  // 0: none
        uint32_t slowFrames;
        bool clearsInput;
    } cases[] = {{0, 22, 0, false},   {1, 18, 120, false}, {2, 17, 180, true}, {3, 22, 0, false},
                 {4, 18, 120, false}, {5, 17, 180, false}, {6, 0, 0, false},  {9, 0, 0, false}};
    Begin(kModeStory, &MakeCharacter<CountingFighter>);
    ASSERT_TRUE(TickUntil(kBattleFight));
    harness.SetInputScript(0, std::vector<InputWord>(20000, input_bits::Button(1)));
    CInfoManagerBase& hud = *CInfoManagerBaseInstance;
    auto& player = static_cast<CountingFighter&>(Player());
    for (const auto& c : cases) {
        hud.infoEffects.Clear();
        manager->phase = c.phase;
        Player().knockedOut = 0;
        Opponent().knockedOut = kKnockedOut;
        manager->SetState(kBattleRoundEnd);
        std::vector<int16_t> notices;
        for (const InfoEffectObject* effect : hud.infoEffects.LiveObjects())
            notices.push_back(effect->action);
        EXPECT_EQ(notices, c.notice != 0 ? std::vector<int16_t>{c.notice} : std::vector<int16_t>{})
            << "phase " << int(c.phase);
        player.updatedAt.clear();
        const uint32_t frames = c.slowFrames + 20;
        for (uint32_t n = 1; n <= frames; ++n) {
            Opponent().knockedOut = kKnockedOut;  // it stays down: the round end holds
            Opponent().readyForNextRound = 0;
            harness.Tick();
            ASSERT_EQ(manager->state, kBattleRoundEnd);
            if (n > c.slowFrames) {
                ASSERT_EQ(Player().buttons[0] == 0, c.clearsInput) << "phase " << int(c.phase) << " frame " << n;
            }
        }
        std::vector<uint32_t> expected;
        for (uint32_t n = 1; n <= frames; ++n)
            if (n >= c.slowFrames || n % 4 == 0)
                expected.push_back(n);
        EXPECT_EQ(player.updatedAt, expected) << "phase " << int(c.phase);
    }
    // The player losing a spare life: phase 0 and the quick notice.
    hud.infoEffects.Clear();
    manager->phase = 4;
    Opponent().knockedOut = 0;
    Player().knockedOut = kKnockedOut;
    manager->SetState(kBattleRoundEnd);
    EXPECT_EQ(manager->phase, 0);
    ASSERT_EQ(hud.infoEffects.LiveObjects().size(), 1u);
    EXPECT_EQ(hud.infoEffects.LiveObjects().front()->action, 22);
}

TEST_F(StoryBattleFixture, DamageGradeBounds) {
    Begin();
    const struct {
        int32_t tally;
        int32_t grade;
    } cases[] = {{0, 0}, {1, -1}, {2500, -1}, {2501, -2}, {5000, -2}, {5001, -3}};
    ASSERT_TRUE(TickUntil(kBattleFight));
    for (const auto& c : cases) {
        manager->damageScoreDelta = 0;
        Player().damageTally = c.tally;
        Opponent().knockedOut = 3;  // outlasted: graded at once
        manager->CheckRoundEnd();
        EXPECT_EQ(manager->damageScoreDelta, c.grade) << "tally " << c.tally;
        manager->state = kBattleFight;
        Opponent().knockedOut = 0;
    }
}

struct ChallengeCase {
    uint8_t policy;
    int32_t result;
    bool endMenu;
};

TEST_F(StoryBattleFixture, ChallengeFightsOneCardWithoutScenes) {
    const ChallengeCase cases[] = {
        {kReplaySaveNone, kBattleToTitle, false},
        {kReplaySaveAsk, kBattleContinue, true},
    };
    for (const ChallengeCase& c : cases) {
        GetConfig()->replaySavePolicy = c.policy;
        harness.StartBattleSystem();
        harness.PrepareMatch(kModeChallenge, 5, &MakeCharacter<TestFighter>);
        MatchPlayer& challenger = GetMatchSettings()->players[1];
        challenger.control = kControlStoryComputer;
        challenger.inputBinding = nullptr;
        challenger.deck = {210};
        CreateBattleManagerForMode();
        {
            platform::ScopedRoundingUpward rounding;
            InitCurrentBattle(GetMatchSettings());
        }
        manager = dynamic_cast<CBattleManagerStory*>(harness.Manager());
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(CStorySessionInstance, nullptr);
        EXPECT_EQ(manager->state, kBattleRoundCall) << "the challenge has no intro";
        EXPECT_EQ(GetReplayState(), kReplayOff) << "only story runs start recording by themselves";
        EXPECT_EQ(GetMatchSettings()->stageId, GetCharacterStage(BattleHarness::kFighterClassId));
        std::vector<int32_t> states;
        ASSERT_TRUE(TickUntil(kBattleFight));
        KnockOut(Opponent());
        EXPECT_EQ(manager->state, kBattleMatchEnd) << "one card: beaten at once";
        lastResult = kBattleContinue;
        for (int i = 0; i < 400 && lastResult == kBattleContinue && !IsMenuOpen(); ++i) {
            lastResult = harness.Tick();
            states.push_back(manager->state);
        }
        EXPECT_EQ(lastResult, c.result) << "policy " << int{c.policy};
        EXPECT_EQ(IsMenuOpen(), c.endMenu) << "policy " << int{c.policy};
        for (int32_t state : states)
            EXPECT_EQ(state, kBattleMatchEnd) << "no result scene in a challenge";
        PopMenusToMark();
    }
}

TEST_F(StoryBattleFixture, ReplayPassesTheScenesThroughBoundedPerTick) {
    Begin();
    // Record the intro and some of the fight.
    for (int i = 0; i < 200; ++i)
        harness.Tick();
    ASSERT_EQ(manager->state, kBattleFight);
    const uint32_t recordedFrame = manager->stateFrame;
    GetReplayStore()->header.playerFlags = 1;  // as a replay file of a one-player story says
    SetReplayState(kReplayPlayback);
    CreateBattleManagerForMode();
    {
        platform::ScopedRoundingUpward rounding;
        InitCurrentBattle(GetMatchSettings());
    }
    manager = dynamic_cast<CBattleManagerStory*>(harness.Manager());
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->state, kBattleIntro);
    // The intro scene passes within the first tick.
    EXPECT_EQ(harness.Tick(), kBattleContinue);
    EXPECT_EQ(manager->state, kBattleRoundCall);
    // The recorded fight plays to its end, then playback leaves to the title.
    int32_t result = kBattleContinue;
    uint32_t lastFightFrame = 0;
    for (int i = 0; i < 400 && result == kBattleContinue; ++i) {
        result = harness.Tick();
        if (manager->state == kBattleFight)
            lastFightFrame = manager->stateFrame;
    }
    EXPECT_EQ(result, kBattleToTitle);
    EXPECT_EQ(lastFightFrame, recordedFrame) << "every recorded fight frame was played";

    // A scene that would outlast the bound is passed a bounded piece per tick.
    CreateBattleManagerForMode();
    {
        platform::ScopedRoundingUpward rounding;
        InitCurrentBattle(GetMatchSettings());
    }
    manager = dynamic_cast<CBattleManagerStory*>(harness.Manager());
    CStorySessionInstance->scenario.Parse("Sleep:1500\nEnd:\n");
    for (int i = 0; i < 100; ++i)
        GetReplayStore()->PushInput(0);  // the recording goes on past the scene
    harness.Tick();
    EXPECT_EQ(manager->state, kBattleIntro);
    // The bounded pass, then the tick's own battle frame.
    EXPECT_EQ(manager->stateFrame, static_cast<uint32_t>(CBattleManagerStory::kPassThroughFramesPerTick) + 1);
    harness.Tick();
    harness.Tick();
    EXPECT_EQ(manager->state, kBattleRoundCall);
}

}  // namespace
