// Quessa's story actions against the test fighter, by the battle's difficulty: the barrage's
// shots, the fans of comets from the floor and from the jump back, the hovering beam that hands
// over to its aimed half, the story card's declaration, the run-ins of the story scenes and the
// system-card looks; her story objects (the comet's bounces, the orb that bursts when guarded, the
// scenario carrier); and a story stage against a computer Quessa from its intro to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "fighter/character_factory.h"
#include "quessa_spell_card_fixture.h"
#include "support/story_stage_run.h"

namespace quessa_test {
namespace {

struct QuessaStoryActions : QuessaSpellCards {
    void TearDown() override {
        BattleStateInstance.difficulty = difficulty_;
        QuessaSpellCards::TearDown();
    }
    // Ready, the action started at the difficulty given.
    void StartAt(int16_t action, int32_t difficulty) {
        BattleStateInstance.difficulty = difficulty;
        Ready();
        fighter->SetAction(action);
    }
    // Steps until she is back in the story idle pose (or stands); false when she never was.
    bool RunToIdle(int limit = 3000) {
        for (int frame = 0; frame < limit; ++frame) {
            Step();
            if (fighter->action == kActionStoryIdle || fighter->action == kActionStand)
                return true;
        }
        return false;
    }

    const int32_t difficulty_ = BattleStateInstance.difficulty;
};

TEST_F(QuessaStoryActions, TheBarrageShootsLongerAndWiderWithTheDifficulty) {
    struct Case {
        int32_t difficulty;
        size_t shots;  // one every third frame up to the last shot frame
    };
    const Case cases[] = {{0, 41}, {3, 97}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        StartAt(710, c.difficulty);
        ASSERT_TRUE(RunToIdle());
        std::vector<Made> shots;
        for (const Made& m : Of(900))
            if (m.sequence < 4)
                shots.push_back(m);
        ASSERT_EQ(shots.size(), c.shots);
        for (size_t i = 1; i < shots.size(); ++i)
            EXPECT_EQ(shots[i].frame - shots[i - 1].frame, 3) << i;
        EXPECT_GE(Of(970).size(), 10u) << "the charge gathers";
        EXPECT_EQ(fighter->y, 0.0f);
    }
}

// A recovery that runs out hands over to the next sequence and the animation steps on that same
// frame; only the end of an attack phase skips the step.
TEST_F(QuessaStoryActions, ARecoveryThatRunsOutStepsIntoTheNextSequenceOnTheSameFrame) {
    for (const int16_t action : {int16_t{710}, int16_t{720}}) {
        SCOPED_TRACE(action);
        StartAt(action, 3);
        Quessa& q = *fighter;
        q.SetSequence(3);
        q.actionCounters[0] = 0;
        harness.Step();
        ASSERT_EQ(q.sequenceIndex, 3);
        harness.Step();
        EXPECT_EQ(q.sequenceIndex, 4);
        EXPECT_EQ(q.sequenceElapsed, 1);
    }
}

// A story attack that loses the floor goes on as the story fall 704 and steps it on that frame.
TEST_F(QuessaStoryActions, AStoryAttackThatLosesTheFloorFinishesItsFrameAsAFall) {
    StartAt(720, 3);
    Quessa& q = *fighter;
    q.y = 100.0f;
    harness.Step();
    EXPECT_EQ(q.action, 704);
    EXPECT_EQ(q.sequenceElapsed, 1);
}

TEST_F(QuessaStoryActions, TheFansAreCentredOnTheAim) {
    struct Case {
        int16_t action;
        int32_t difficulty;
        size_t count;
        float apart;
        float lowest, highest;  // of the aim
    };
    // 721 aims downward only: a level opponent gets the 45-degree fan.
    const Case cases[] = {
        {720, 0, 3, 45.0f, -45.0f, 45.0f}, {720, 2, 4, 40.0f, -45.0f, 45.0f}, {721, 3, 5, 40.0f, 45.0f, 90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at " << c.difficulty);
        StartAt(c.action, c.difficulty);
        ASSERT_TRUE(RunToIdle());
        const std::vector<Made> comets = Of(910, 0);
        ASSERT_GE(comets.size(), c.count);
        float sum = 0.0f;
        for (size_t i = 0; i < c.count; ++i) {
            sum += comets[i].p0;
            if (i > 0) {
                EXPECT_NEAR(comets[i].p0 - comets[i - 1].p0, c.apart, 1e-3f);
            }
        }
        const float aim = sum / static_cast<float>(c.count);
        EXPECT_NEAR(aim, fighter->aimAngle, 1e-3f);
        EXPECT_GE(aim, c.lowest);
        EXPECT_LE(aim, c.highest);
        EXPECT_EQ(fighter->y, 0.0f);
    }
}

TEST_F(QuessaStoryActions, TheHoveringBeamHandsOverToItsAimedHalfAndSheLandsUnspun) {
    StartAt(730, 3);
    bool handed = false;
    for (int frame = 0; frame < 3000 && fighter->action != kActionStoryIdle; ++frame) {
        Step();
        if (fighter->action == 733 && !handed) {
            handed = true;
            EXPECT_EQ(fighter->sequenceIndex, 2) << "at its second sequence";
        }
    }
    EXPECT_TRUE(handed);
    EXPECT_EQ(fighter->action, kActionStoryIdle);
    EXPECT_EQ(fighter->y, 0.0f);
    EXPECT_EQ(fighter->rotationZ, 0.0f);
    const std::vector<Made> across = Of(920, 10);
    ASSERT_EQ(across.size(), 1u);
    EXPECT_FLOAT_EQ(across[0].p1, 25.0f + 3.0f) << "grown once by its first frame";
    EXPECT_EQ(Of(920, 12).size(), 1u) << "the aimed beam";
    EXPECT_LT(dummy->life, dummy->maxLife) << "the beams struck";
}

// The drifts of the hovering beam (730, sequence 3) and of its spin (733, sequence 5), one frame
// from rest: the hover turns back once she is past x 320 facing right (below 960 facing left) and
// rises below a height of 150; the spin drifts toward x 640 (facing right: forward at 640 or left
// of it; facing left the opposite) and rises below 270. On each line the "otherwise" side holds.
TEST_F(QuessaStoryActions, TheBeamDriftsTurnOnTheirLines) {
    struct Case {
        const char* what;
        int16_t action;
        int16_t sequence;
        int8_t facing;
        float x;
        float y;
        float vx;
        float vy;
    };
    const Case cases[] = {
        {"hover facing right at 320", 730, 3, 1, 320.0f, 100.0f, 0.05f, 0.025f},
        {"hover facing right past 320", 730, 3, 1, 320.25f, 100.0f, -0.05f, 0.025f},
        {"hover facing left at 960", 730, 3, -1, 960.0f, 100.0f, 0.05f, 0.025f},
        {"hover facing left below 960", 730, 3, -1, 959.75f, 100.0f, -0.05f, 0.025f},
        {"hover at a height of 150", 730, 3, 1, 300.0f, 150.0f, 0.05f, -0.025f},
        {"hover a hair below 150", 730, 3, 1, 300.0f, 149.75f, 0.05f, 0.025f},
        {"spin facing right at 640", 733, 5, 1, 640.0f, 200.0f, 0.04f, 0.0125f},
        {"spin facing right past 640", 733, 5, 1, 640.25f, 200.0f, -0.04f, 0.0125f},
        {"spin facing left at 640", 733, 5, -1, 640.0f, 200.0f, -0.04f, 0.0125f},
        {"spin facing left past 640", 733, 5, -1, 640.25f, 200.0f, 0.04f, 0.0125f},
        {"spin at a height of 270", 733, 5, 1, 600.0f, 270.0f, 0.04f, -0.0125f},
        {"spin a hair below 270", 733, 5, 1, 600.0f, 269.75f, 0.04f, 0.0125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartAt(c.action, 3);
        Quessa& f = *fighter;
        f.SetSequence(c.sequence);
        f.actionCounters[0] = 1000;  // the hover or the spin lasts
        f.direction = c.facing;
        f.x = c.x;
        f.y = c.y;
        f.vx = 0.0f;
        f.vy = 0.0f;
        f.ay = 0.0f;
        f.Update();
        ASSERT_EQ(f.action, c.action);
        EXPECT_FLOAT_EQ(f.vx, c.vx);
        EXPECT_FLOAT_EQ(f.vy, c.vy);
    }
}

TEST_F(QuessaStoryActions, TheDeclarationRestoresHerAndStartsHerStoryPlayerAfresh) {
    StartAt(770, 1);
    Quessa& q = *fighter;
    q.hand = {HandCard{4, 1, {}}};
    q.cardsInHand = 1;
    q.life = 100;
    q.fighterCounters[Quessa::kStoryTimer] = 77;
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(q.action, kActionStand);
    EXPECT_EQ(q.storyCardDeclared, 1);
    EXPECT_EQ(q.life, q.maxLife);
    EXPECT_EQ(q.fighterFlag, 1);
    EXPECT_EQ(q.fighterCounters[Quessa::kStoryState], 1);
    EXPECT_EQ(q.fighterCounters[Quessa::kStoryTimer], 0);
    EXPECT_EQ(q.storyCardPhase, 1);
    EXPECT_FALSE(Of(1201).empty()) << "the story card's gauge";
    EXPECT_FALSE(Of(1202).empty());
}

TEST_F(QuessaStoryActions, TheRunInsLandOnTheStartingPlaces) {
    struct Case {
        int32_t code;
        int16_t action;
        float x;
        int16_t endsIn;
    };
    const Case cases[] = {{50, 797, 480.0f, kActionStand}, {101, 798, 800.0f, kActionStoryIdle}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        StartAt(kActionStoryIdle, 1);
        fighter->HandleCharacterScenarioCommand(c.code);
        ASSERT_EQ(fighter->action, c.action);
        bool landed = false;
        for (int frame = 0; frame < 600 && fighter->action == c.action; ++frame) {
            Step();
            if (fighter->action == c.action && fighter->sequenceIndex == 4 && !landed) {
                landed = true;
                EXPECT_FLOAT_EQ(fighter->x, c.x);
            }
        }
        EXPECT_TRUE(landed);
        EXPECT_EQ(fighter->action, c.endsIn);
        EXPECT_EQ(fighter->y, 0.0f);
    }
}

TEST_F(QuessaStoryActions, TheSystemCardDashSlowsToAStopWithItsGlow) {
    StartAt(696, 1);
    float fastest = 0.0f;
    while (fighter->action == 696) {
        Step();
        fastest = std::max(fastest, fighter->vx);
        EXPECT_GE(fighter->vx, 0.0f);
    }
    EXPECT_EQ(fastest, 15.0f);
    EXPECT_EQ(Of(848).size(), 1u);
    EXPECT_EQ(fighter->action, kActionStand);
}

// The comet bounces off the stage's edges and the floor as often as the difficulty lets it, and
// bursts on the floor once it bounced enough.
TEST_F(QuessaStoryActions, TheCometBouncesAsTheDifficultyLetsItBeforeItBursts) {
    struct Case {
        int32_t difficulty;
        int16_t bounces;      // when it burst
        float blastSequence;  // of the blast it leaves
    };
    // At 3 it bounces off the floor, rises to the top of its room and bursts when it comes down.
    const Case cases[] = {{0, 0, 5.0f}, {3, 2, 7.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        StartAt(kActionStoryIdle, c.difficulty);
        // Straight down from above her, clear of the opponent.
        fighter->SpawnObject(910, 400.0f, 300.0f, 1, 1, 90.0f, 10.0f, 0.0f);
        ManagedHandle comet = 0;
        for (CharacterObjectExBase* o : Objects(910))
            comet = HandleOf(o);
        int16_t bounced = 0;
        for (int frame = 0; frame < 300 && Live(comet) != nullptr; ++frame) {
            bounced = Live(comet)->objectCounters[0];
            Step();
        }
        EXPECT_EQ(Live(comet), nullptr);
        EXPECT_EQ(bounced, c.bounces);
        std::vector<Made> blasts;
        for (const Made& m : Of(910))
            if (m.sequence >= 5 && m.sequence <= 7)
                blasts.push_back(m);
        ASSERT_EQ(blasts.size(), 1u);
        EXPECT_EQ(blasts[0].p2, c.blastSequence);
    }
}

TEST_F(QuessaStoryActions, TheScenarioCarrierTakesHerAcrossTheStage) {
    StartAt(kActionStoryIdle, 1);
    fighter->HandleCharacterScenarioCommand(8);
    EXPECT_EQ(fighter->action, 139);
    ASSERT_EQ(Objects(999).size(), 1u);
    const ManagedHandle carrier = HandleOf(Objects(999).front());
    // While it rests she is where it is; then it flies off the stage and is gone.
    for (int frame = 0; frame < 400 && Live(carrier) != nullptr; ++frame) {
        if (Live(carrier)->sequenceIndex == 0) {
            EXPECT_FLOAT_EQ(fighter->x, Live(carrier)->x);
        }
        Step();
    }
    EXPECT_EQ(Live(carrier), nullptr) << "it left the stage";
}

// A story stage against a story-computer Quessa from its intro to its end: the stand-in story
// table gives every opponent story card ids outside her groups, so her hand is given cards of her
// three groups once the fight is called.
struct QuessaStoryStage : StoryStageRun {};

TEST_F(QuessaStoryStage, RunsToItsEnd) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Quessa>, {0, 4, 8});
    EXPECT_EQ(actions.count(710), 1u) << "she fired her barrage";
}

}  // namespace
}  // namespace quessa_test
