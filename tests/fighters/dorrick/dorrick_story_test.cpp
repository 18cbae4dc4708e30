// Dorrick as the story opponent: each card group declares and then runs its pattern, the jumps
// carry him toward the middle, the phase signal of cards 12-15 follows the difficulty, cards 16-19
// declare and idle; his story actions by difficulty, his scenario codes, the objects of his story
// actions, and a story stage against him run to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "support/action_trace.h"
#include "battle/battle_state.h"
#include "battle/camera.h"
#include "dorrick_skill_fixture.h"
#include "engine/util/random.h"
#include "support/story_stage_run.h"

namespace dorrick_test {
namespace {

struct DorrickStory : DorrickFixture {
    void SetUp() override {
        DorrickFixture::SetUp();
        dorrick = &harness.AddFighter<Dorrick>(0, "dorrick", 0, {}, kControlStoryComputer);
        dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(9);
        harness.ResolveHitsWith(&manager);
    }
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        DorrickFixture::TearDown();
    }

    // The head card, standing in story idle at x, facing the opponent at 800, nothing declared.
    void Prepare(int16_t card, float atX = 300.0f) {
        dorrick->objects->ReleaseAll();
        test_support::StandInStoryIdle(*dorrick, *dummy, card);
        dorrick->x = atX;
        dorrick->fighterFlag = 0;
    }

    // The actions he starts in the next `frames` frames, in order.
    std::vector<int16_t> ActionsOver(int frames) { return test_support::ActionsOver(harness, *dorrick, frames); }

    static bool Has(const std::vector<int16_t>& actions, int16_t id) { return test_support::HasAction(actions, id); }

    size_t Count(int16_t action, int16_t sequence) const {
        size_t n = 0;
        for (DorrickObject* o : Objects(action))
            n += o->sequenceIndex == sequence ? 1 : 0;
        return n;
    }

    StubBattleManager manager;
};

TEST_F(DorrickStory, EachCardGroupDeclaresThenRunsItsPattern) {
    struct Case {
        int16_t card;
        int16_t move;  // a move the group plays after declaring (0: none)
    };
    for (const Case& c : {Case{2, 710}, Case{5, 720}, Case{9, 730}, Case{13, 701}, Case{17, 0}}) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        const std::vector<int16_t> actions = ActionsOver(1500);
        ASSERT_FALSE(actions.empty());
        EXPECT_EQ(actions.front(), 770);
        EXPECT_EQ(dorrick->fighterFlag, 1);
        EXPECT_EQ(dorrick->storyCardDeclared, 1);
        if (c.move != 0) {
            EXPECT_TRUE(Has(actions, c.move));
        }
        // Cards 16..19 idle after the declaration: their own moves are not his.
        if (c.card >= 16) {
            EXPECT_EQ(actions.back(), kActionStoryIdle);
            EXPECT_EQ(actions.size(), 2u);
        }
    }
}

// The glide of cards 8..11 ends standing in the air; the next glide waits for the fall to land,
// so he keeps within the player's reach instead of climbing a glide's height every glide.
TEST_F(DorrickStory, CardsEightToElevenGlideAgainOnlyFromTheGround) {
    Prepare(9);
    float highest = 0.0f;
    int glides = 0;
    int16_t before = dorrick->action;
    for (int frame = 0; frame < 1500; ++frame) {
        harness.Step();
        highest = std::max(highest, dorrick->y);
        if (dorrick->action == 730 && before != 730) {
            ++glides;
            EXPECT_TRUE(dorrick->IsGrounded()) << "glide " << glides << " at y " << dorrick->y;
        }
        before = dorrick->action;
    }
    EXPECT_GE(glides, 3);
    EXPECT_LT(highest, 400.0f);
}

TEST_F(DorrickStory, TheJumpsOfCardsZeroToThreeCarryHimTowardTheMiddle) {
    for (const float atX : {300.0f, 1000.0f}) {
        SCOPED_TRACE(atX);
        Prepare(1, atX);
        Dorrick& f = *dorrick;
        f.fighterFlag = 1;
        f.fighterCounters[Dorrick::kAiState] = 2;
        harness.Step();
        ASSERT_EQ(f.action, 701);
        const float along = f.storyJump[0] * static_cast<float>(f.direction);
        EXPECT_EQ(along > 0.0f, atX < 640.0f);
        EXPECT_FLOAT_EQ(f.storyJump[2], 0.3f);
    }
}

TEST_F(DorrickStory, ThePhaseSignalOfCardsTwelveToFifteenFollowsTheDifficulty) {
    BattleStateInstance.difficulty = 3;
    Prepare(12);
    Dorrick& f = *dorrick;
    f.fighterFlag = 1;
    f.fighterCounters[Dorrick::kAiState] = 2;
    f.SetAction(kActionStoryIdle);
    std::vector<int> switches;
    int16_t phase = f.actionCounters[1];
    for (int frame = 0; frame < 700; ++frame) {
        // Keep him off the floor's jumps: the signal runs whatever he does.
        f.fighterCounters[Dorrick::kAiTimer] = 1000;
        harness.Step();
        if (f.actionCounters[1] != phase) {
            phase = f.actionCounters[1];
            switches.push_back(frame);
            EXPECT_EQ(f.actionCounters[0], phase);
        }
        if (!switches.empty() && frame - switches.back() == 60) {
            EXPECT_EQ(f.actionCounters[0], 0);
        }
    }
    ASSERT_GE(switches.size(), 3u);
    EXPECT_EQ(switches[2] - switches[1], 300);
}

TEST_F(DorrickStory, TheScatterHoldsAndArmsItsRingByDifficulty) {
    const int16_t holds[] = {120, 120, 180, 180};
    const float orbs[] = {8, 12, 16, 20};
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        SCOPED_TRACE(difficulty);
        BattleStateInstance.difficulty = difficulty;
        Prepare(0);
        Dorrick& f = *dorrick;
        f.SetAction(710);
        while (f.action == 710 && f.sequenceIndex < 1)
            harness.Step();
        ASSERT_EQ(Count(900, 3), 1u);
        EXPECT_FLOAT_EQ(Objects(900)[0]->P(3), orbs[difficulty]);
        EXPECT_EQ(Count(900, 0), static_cast<size_t>(orbs[difficulty]));
        // The resting ring does not hit.
        for (DorrickObject* o : Objects(900)) {
            if (o->sequenceIndex == 0) {
                EXPECT_EQ(o->hitCounter, 0);
            }
        }
        int held = 0;
        while (f.action == 710 && f.sequenceIndex == 1) {
            harness.Step();
            ++held;
        }
        EXPECT_EQ(held, holds[difficulty]);
    }
}

TEST_F(DorrickStory, TheHoverFiresItsShotsWithAlternatingSweeps) {
    BattleStateInstance.difficulty = 1;
    Prepare(4);
    Dorrick& f = *dorrick;
    f.SetAction(720);
    std::vector<float> sweeps;
    std::set<ManagedHandle> seen;
    for (int frame = 0; frame < 1200 && f.action == 720; ++frame) {
        harness.Step();
        for (DorrickObject* o : Objects(910))
            if (o->sequenceIndex == 3 && seen.insert(o->handle).second)
                sweeps.push_back(o->P(3));
    }
    ASSERT_EQ(sweeps.size(), 5u);
    EXPECT_GT(sweeps[0], 0.0f);
    EXPECT_LT(sweeps[1], 0.0f);
    EXPECT_GT(sweeps[2], 0.0f);
}

TEST_F(DorrickStory, ScenarioCodesPlaceAndPoseHimAndAnUnknownCodeIsDone) {
    Dorrick& f = *dorrick;
    Prepare(0);
    EXPECT_FALSE(f.HandleCharacterScenarioCommand(9));
    EXPECT_EQ(f.action, 797);
    EXPECT_FLOAT_EQ(f.x, 100.0f);
    EXPECT_EQ(f.direction, 1);
    for (int frame = 0; frame < 400 && f.action == 797; ++frame)
        harness.Step();
    EXPECT_EQ(f.action, kActionStand);
    EXPECT_FLOAT_EQ(f.x, 480.0f);
    EXPECT_FALSE(f.HandleCharacterScenarioCommand(7));

    EXPECT_FALSE(f.HandleCharacterScenarioCommand(101));
    EXPECT_EQ(f.action, 798);
    for (int frame = 0; frame < 400 && f.action == 798; ++frame) {
        EXPECT_TRUE(f.HandleCharacterScenarioCommand(102));
        harness.Step();
    }
    EXPECT_EQ(f.action, kActionStoryIdle);
    EXPECT_FLOAT_EQ(f.x, 800.0f);
    EXPECT_FALSE(f.HandleCharacterScenarioCommand(102));

    EXPECT_FALSE(f.HandleCharacterScenarioCommand(401));
    EXPECT_EQ(f.action, 788);
    EXPECT_EQ(f.sequenceIndex, 2);
    EXPECT_FALSE(f.HandleCharacterScenarioCommand(12345));
}

// The drop-ins bounce off a height of 150 or below on the frame they find it: at 150 exactly the
// bounce and its floor ring come on the first tick, a hair above it they keep falling.
TEST_F(DorrickStory, TheDropInsBounceFromAHeightOf150OrBelow) {
    struct Case {
        int16_t action;
        float height;
        int16_t sequence;
        size_t fragments;
    };
    for (const Case c : {Case{797, 150.0f, 1, 8}, Case{797, 150.25f, 0, 0}, Case{798, 150.0f, 1, 8},
                         Case{798, 150.25f, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.action << " from " << c.height);
        Dorrick& f = *dorrick;
        Prepare(0);
        f.SetAction(c.action);
        f.y = c.height;
        f.Update();
        EXPECT_EQ(f.sequenceIndex, c.sequence);
        EXPECT_EQ(Objects(820).size(), c.fragments);
    }
}

// The hover of 720 (sequence 3) sways about the stage's middle and a height of 175, one frame from
// rest: facing right forward at x 640 or left of it, facing left forward (more slowly) at 640 or
// right of it; down from 175 up, up below it.
TEST_F(DorrickStory, TheHoverSwaysAboutTheMiddleAndAHeightOf175) {
    struct Case {
        const char* what;
        int8_t facing;
        float x;
        float y;
        float vx;
        float vy;
    };
    const Case cases[] = {
        {"facing right at 640", 1, 640.0f, 100.0f, 0.05f, 0.02f},
        {"facing right past 640", 1, 640.25f, 100.0f, -0.05f, 0.02f},
        {"facing left at 640", -1, 640.0f, 100.0f, 0.025f, 0.02f},
        {"facing left short of 640", -1, 639.75f, 100.0f, -0.025f, 0.02f},
        {"at a height of 175", 1, 400.0f, 175.0f, 0.05f, -0.02f},
        {"a hair below 175", 1, 400.0f, 174.75f, 0.05f, 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dorrick& f = *dorrick;
        Prepare(4);
        f.SetAction(720);
        f.SetSequence(3);
        f.actionValues[0] = 0.0f;   // no shot left
        f.actionCounters[1] = 1000;  // the hover lasts
        f.direction = c.facing;
        f.x = c.x;
        f.y = c.y;
        f.vx = 0.0f;
        f.vy = 0.0f;
        f.Update();
        ASSERT_EQ(f.action, 720);
        EXPECT_FLOAT_EQ(f.vx, c.vx);
        EXPECT_FLOAT_EQ(f.vy, c.vy);
    }
}

TEST_F(DorrickStory, AnEmitterShotLeavesOneSparkAndAParticleLivesFiftyOneFrames) {
    Prepare(0);
    Dorrick& f = *dorrick;
    // Without a card he stands still and makes no objects of his own.
    f.hand.clear();
    f.cardsInHand = 0;
    const float shot[] = {90.0f, 25.0f, 1.0f};
    f.SpawnObject(910, 600.0f, 300.0f, 1, 1, shot, 3);
    for (int frame = 0; frame < 30; ++frame)
        harness.Step();
    EXPECT_EQ(Count(910, 1), 0u);
    EXPECT_EQ(Count(910, 2), 1u);

    f.objects->ReleaseAll();
    const float particle[] = {0.0f, 300.0f, 0.0f};
    f.SpawnObject(970, 600.0f, 300.0f, 1, 1, particle, 3);
    int frames = 0;
    while (!Objects(970).empty() && frames < 100) {
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 51);
}

// A scatter spawn draws the angle, then the distance, and the particle its spin and size as it
// starts; the odd ticks draw nothing.
TEST_F(DorrickStory, TheScatterDrawsTheAngleThenTheDistanceOnEvenTicksOnly) {
    Prepare(0);
    Dorrick& f = *dorrick;
    f.hand.clear();
    f.cardsInHand = 0;
    f.SetAction(710);
    for (int tick = 0; tick < 4; ++tick) {
        SCOPED_TRACE(tick);
        f.objects->ReleaseAll();
        SeedRandom(77u + static_cast<uint32_t>(tick));
        const RandomState before = GetRandomState();
        f.Update();
        const std::vector<DorrickObject*> particles = Objects(970);
        if (f.sequenceElapsed % 2 != 0) {
            EXPECT_TRUE(particles.empty());
            EXPECT_EQ(std::memcmp(&before, &GetRandomState(), sizeof before), 0) << "no draw";
            continue;
        }
        ASSERT_EQ(particles.size(), 1u);
        SeedRandom(77u + static_cast<uint32_t>(tick));
        const auto angle = static_cast<float>(RandomInt(360));
        const auto distance = static_cast<float>(200 + RandomInt(400));
        const auto turn = static_cast<float>(RandomInt(360));
        const float spin = static_cast<float>(RandomInt(12)) - 6.0f;
        EXPECT_FLOAT_EQ(particles[0]->P(0), angle);
        EXPECT_FLOAT_EQ(particles[0]->P(1), distance);
        EXPECT_FLOAT_EQ(particles[0]->rotationZ, turn);
        EXPECT_FLOAT_EQ(particles[0]->objectValues[0], spin);
    }
}

// Cards 16..19 drop object 941 above the opponent only while he is in 751 or 759 and has lost a
// quarter of his life; the delay to the next one shrinks with his life, and a card without life
// (max life 0) drops nothing. The object has no behaviour and ends on its first frame.
TEST_F(DorrickStory, TheLastCardsDropTheirObjectByLifeAndGuardAMaxLifeOfZero) {
    struct Case {
        int difficulty;
        int16_t life;
        int16_t maxLife;
        size_t drops;
        int16_t timer;  // after the call
    };
    const Case cases[] = {
        {0, 500, 1000, 1, 396},  // half life: 600 x 0.66
        {0, 250, 1000, 1, 198},  // a quarter: 600 x 0.33
        {3, 750, 1000, 1, 180},  // three quarters: the full delay
        {1, 800, 1000, 0, -1},   // above three quarters
        {0, -5, 0, 0, -1},       // no max life (a ratio would be minus infinity)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.life);
        SCOPED_TRACE(c.maxLife);
        BattleStateInstance.difficulty = c.difficulty;
        Prepare(17);
        Dorrick& f = *dorrick;
        f.fighterFlag = 1;
        f.fighterCounters[Dorrick::kAiState] = 1;
        f.action = 759;
        f.life = c.life;
        f.maxLife = c.maxLife;
        f.UpdateStoryComputerInput();
        EXPECT_EQ(Objects(941).size(), c.drops);
        EXPECT_EQ(f.fighterCounters[Dorrick::kAiTimer], c.timer);
        if (c.drops > 0) {
            EXPECT_FLOAT_EQ(Objects(941)[0]->x, dummy->x);
            EXPECT_FLOAT_EQ(Objects(941)[0]->y, -200.0f);
        }
        EXPECT_EQ(f.action, 759) << "he starts nothing of the card's own";
        harness.Step();
        EXPECT_TRUE(Objects(941).empty());
    }
}

// Cards 248..255 hand the frame to the ordinary computer player (out of story idle first); any id
// outside the story groups, and an empty hand, leave him as he is.
TEST_F(DorrickStory, OrdinaryCardsHandOverAndUnknownOnesDoNothing) {
    struct Case {
        int card;  // -1: an empty hand
        int16_t action;
    };
    for (const Case& c : {Case{250, kActionStand}, Case{255, kActionStand}, Case{30, kActionStoryIdle},
                          Case{247, kActionStoryIdle}, Case{-1, kActionStoryIdle}}) {
        SCOPED_TRACE(c.card);
        Prepare(static_cast<int16_t>(std::max(c.card, 0)));
        Dorrick& f = *dorrick;
        if (c.card < 0) {
            f.hand.clear();
            f.cardsInHand = 0;
        }
        f.UpdateStoryComputerInput();
        EXPECT_EQ(f.action, c.action);
        EXPECT_TRUE(Objects().empty());
    }
}

// The scenario codes that place and pose him, as a table of what holds right after the call.
TEST_F(DorrickStory, ScenarioCodesPutHimWhereTheScriptWants) {
    constexpr float kAny = -9999.0f;
    struct Case {
        int32_t code;
        int16_t action;
        int16_t sequence;
        float x, y;
    };
    const Case cases[] = {
        {5, kActionStand, 0, 0.0f, 0.0f}, {6, 790, 2, 480.0f, 800.0f},   {30, kActionStoryIdle, 0, 800.0f, kAny},
        {50, 797, 0, 480.0f, 900.0f},     {101, 798, 0, 800.0f, 900.0f}, {105, 795, 0, 800.0f + 250.0f * -1.0f, 960.0f},
        {110, 796, 0, kAny, kAny},        {400, 788, 0, kAny, kAny},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(0);
        dummy->direction = -1;
        Dorrick& f = *dorrick;
        EXPECT_FALSE(f.HandleCharacterScenarioCommand(c.code));
        EXPECT_EQ(f.action, c.action);
        EXPECT_EQ(f.sequenceIndex, c.sequence);
        if (c.x != kAny) {
            EXPECT_FLOAT_EQ(f.x, c.x);
        }
        if (c.y != kAny) {
            EXPECT_FLOAT_EQ(f.y, c.y);
        }
        if (c.code == 105) {
            EXPECT_EQ(f.direction, 1) << "facing the opponent";
        }
    }
}

// Codes 2 and 4 pin the camera on the middle of the stage, 3 lets it go; 103 shows weather 5 and
// starts the sparkle; 8 puts him in 139 beside a prop that stays where it was put; neither 8 nor
// the code that lets other fighters' props go on touches the story signal.
TEST_F(DorrickStory, ScenarioCodesPinTheCameraAndLeaveTheProp) {
    Prepare(0);
    Dorrick& f = *dorrick;
    EXPECT_FALSE(f.HandleCharacterScenarioCommand(2));
    EXPECT_TRUE(CCameraInstance.forceXEnabled != 0 && CCameraInstance.forceYEnabled != 0 &&
                CCameraInstance.forceScaleEnabled != 0);
    EXPECT_FLOAT_EQ(CCameraInstance.forcedX, 640.0f);
    EXPECT_FALSE(f.HandleCharacterScenarioCommand(3));
    EXPECT_TRUE(CCameraInstance.forceXEnabled == 0 && CCameraInstance.forceYEnabled == 0 &&
                CCameraInstance.forceScaleEnabled == 0);
    EXPECT_FALSE(f.HandleCharacterScenarioCommand(4));
    EXPECT_NE(CCameraInstance.forceXEnabled, 0);
    EXPECT_FALSE(f.HandleCharacterScenarioCommand(3));

    EXPECT_FALSE(f.HandleCharacterScenarioCommand(103));
    EXPECT_EQ(f.ambientSparkle, 1);
    EXPECT_EQ(f.ambientSparkleTimer, 180);

    f.hand.clear();
    f.cardsInHand = 0;
    f.storySignal = 1;
    EXPECT_FALSE(f.HandleCharacterScenarioCommand(8));
    EXPECT_EQ(f.action, 139);
    EXPECT_EQ(f.storySignal, 1);
    f.storySignal = 0;
    EXPECT_FALSE(f.HandleCharacterScenarioCommand(190));
    EXPECT_EQ(f.storySignal, 0);
    ASSERT_EQ(Objects(999).size(), 1u);
    const float propX = Objects(999)[0]->x;
    harness.Step(300);
    ASSERT_EQ(Objects(999).size(), 1u);
    EXPECT_FLOAT_EQ(Objects(999)[0]->x, propX);
}

// The ring rests on him while he gathers (its orbs harmless), flies at frame 3 of his sequence 2
// with its orbs armed, and at difficulty 0 ends once its speed is spent; a hit on him ends a
// resting ring at once and its orbs fade as afterimages.
TEST_F(DorrickStory, TheRingFliesAtTheThrowAndEndsWithItsSpeedOrHisHurt) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt);
        BattleStateInstance.difficulty = 0;
        Prepare(0);
        Dorrick& f = *dorrick;
        f.hand.clear();
        f.cardsInHand = 0;
        f.SetAction(710);
        while (f.action == 710 && Count(900, 3) == 0)
            harness.Step();
        ASSERT_EQ(Count(900, 3), 1u);
        DorrickObject* hub = nullptr;
        for (DorrickObject* o : Objects(900))
            if (o->sequenceIndex == 3)
                hub = o;
        if (hurt) {
            f.SetAction(kActionFirstHurt);
            harness.Step();
            EXPECT_EQ(Count(900, 3), 0u);
            for (DorrickObject* o : Objects(900)) {
                if (o->sequenceIndex == 0) {
                    EXPECT_EQ(o->parent, nullptr);
                    EXPECT_EQ(o->hitCounter, 0);
                }
            }
            continue;
        }
        while (f.action == 710 && !(f.sequenceIndex == 2 && f.frameIndex == 3))
            harness.Step();
        harness.Step();
        ASSERT_EQ(hub->objectCounters[0], 1) << "flying";
        for (DorrickObject* o : Objects(900)) {
            if (o->sequenceIndex == 0 && o->parent != nullptr) {
                EXPECT_EQ(o->hitCounter, 1);
            }
        }
        // 10 / 0.05: the flight lasts about 200 frames.
        int frames = 0;
        while (Count(900, 3) > 0 && frames < 400) {
            harness.Step();
            ++frames;
        }
        EXPECT_NEAR(frames, 200, 3);
    }
}

// A story stage against a story-computer Dorrick, run by the game's story manager from its intro
// to its end; the stand-in story table deals no card of his groups, so his hand holds his own
// (the scatter, the hover, the glide) once the fight is called. The player stands still, so he
// wins the stage.
TEST_F(StoryStageRun, AStageAgainstTheStoryDorrickRunsToItsEnd) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Dorrick>, {0, 4, 8});
    EXPECT_EQ(actions.count(710), 1u) << "he scattered";
}

}  // namespace
}  // namespace dorrick_test
