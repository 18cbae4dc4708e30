// Jossary as the story opponent: her story computer player's patterns by head card, her story
// moves by difficulty (their openings, sprays, rushes and bursts), each of them hurting the
// opponent, their objects, and a story stage against her run to its end through both card groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighter/character_factory.h"
#include "game/game_mode.h"
#include "jossary_fixture.h"
#include "support/action_trace.h"
#include "support/story_stage_run.h"
#include "support/stub_battle_manager.h"

namespace jossary_test {
namespace {

struct JossaryStory : JossaryFixture {
    void SetUp() override {
        JossaryFixture::SetUp();
        jossary = &StartVersusDummy("jossary", 7, kControlStoryComputer);
        jossary->x = 400.0f;
        dummy->x = 480.0f;
        effects.created.clear();
        harness.ResolveHitsWith(&manager);
        ASSERT_EQ(jossary->controlMode, kControlStoryComputer);
    }
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        JossaryFixture::TearDown();
    }

    // The head card, standing in story idle at x 300 facing the opponent at 800, not yet opened.
    void Prepare(int16_t card, float opponentX = 800.0f) {
        test_support::StandInStoryIdle(*jossary, *dummy, card);
        dummy->x = opponentX;
        jossary->storyEngaged = 0;
        jossary->storyCardDeclared = 0;
    }

    std::vector<int16_t> ActionsOver(int frames) { return test_support::ActionsOver(harness, *jossary, frames); }

    // A story move started at once from the story idle with no card in hand (so that her pattern
    // starts nothing after it); true when it ran to its end within the limit.
    bool RunMove(int16_t move, int limit = 1500) {
        Prepare(-1, 700.0f);
        jossary->SetAction(move);
        for (int i = 0; i < limit; ++i) {
            harness.Step();
            if (jossary->action != move)
                return true;
        }
        return false;
    }

    StubBattleManager manager;
};

TEST_F(JossaryStory, EachCardGroupOpensThenRunsItsPattern) {
    // Cards 0..3: the opening, then her rushes, leap and jumps.
    for (const int16_t card : {0, 3}) {
        SCOPED_TRACE(card);
        Prepare(card, 700.0f);
        const std::vector<int16_t> actions = ActionsOver(2500);
        EXPECT_TRUE(test_support::RunsInOrder(actions, {770}));
        std::set<int16_t> attacks;
        for (const int16_t a : actions)
            if (a == 707 || a == 708 || (a >= 710 && a <= 712))
                attacks.insert(a);
        EXPECT_GE(attacks.size(), 2u) << "she varies her attacks";
        EXPECT_EQ(jossary->storyEngaged, 1);
    }
    // Cards 4..7: the opening, then her two bursts in turn.
    Prepare(5, 700.0f);
    const std::vector<int16_t> actions = ActionsOver(2500);
    EXPECT_TRUE(test_support::RunsInOrder(actions, {770}));
    EXPECT_TRUE(test_support::RunsInOrder(actions, {720, 721}) || test_support::RunsInOrder(actions, {721, 720}));
}

TEST_F(JossaryStory, OtherCardsLeaveHerStandingAndTheHandOverCardsPlayTheSharedRoutine) {
    Prepare(9);
    const std::vector<int16_t> actions = ActionsOver(300);
    EXPECT_EQ(actions, std::vector<int16_t>{kActionStoryIdle});
    EXPECT_EQ(jossary->stickX, 0);

    Prepare(250);
    harness.Step();
    EXPECT_NE(jossary->action, kActionStoryIdle) << "the story idle is left for the stand";
}

// The story timer runs down every frame and stops at its lowest value: a long fight does not wrap
// it round to a full one.
TEST_F(JossaryStory, TheStoryTimerStopsAtItsLowestValue) {
    Prepare(9);
    jossary->fighterCounters[2] = std::numeric_limits<int16_t>::min() + 1;
    jossary->UpdateStoryComputerInput();
    jossary->UpdateStoryComputerInput();
    EXPECT_EQ(jossary->fighterCounters[2], std::numeric_limits<int16_t>::min());
}

// Far from the opponent a choice of the multi-hit rush starts it in the same call; the other
// choices start their move on the next call.
TEST_F(JossaryStory, FarAwayTheMultiHitRushStartsInTheChoosingCall) {
    int sameCall = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        Prepare(0, 1100.0f);
        jossary->storyEngaged = 1;
        jossary->fighterCounters[3] = 1;
        jossary->UpdateStoryComputerInput();
        if (jossary->action == 712) {
            ++sameCall;
            EXPECT_EQ(jossary->fighterCounters[3], 1);
        } else {
            EXPECT_EQ(jossary->action, kActionStoryIdle);
            EXPECT_NE(jossary->fighterCounters[3], 1) << "a choice was made";
        }
    }
    EXPECT_GT(sameCall, 0);
}

// The rush's opening shortens and its spray grows with the difficulty; at difficulty 2 and 3 the
// expanding shapes go before it.
TEST_F(JossaryStory, TheRushGrowsWithTheDifficulty) {
    struct Case {
        int32_t difficulty;
        int32_t opening;
        size_t spray;
        bool shapes;
    };
    for (const Case c : {Case{0, 150, 10, false}, Case{1, 120, 15, false}, Case{2, 90, 20, true},
                         Case{3, 60, 30, true}}) {
        SCOPED_TRACE(c.difficulty);
        BattleStateInstance.difficulty = c.difficulty;
        Prepare(-1, 700.0f);
        jossary->SetAction(710);
        int openingFrames = 0;
        bool shapes = false;
        std::set<JossaryObject*> spray;
        for (int i = 0; i < 600 && jossary->action == 710; ++i) {
            harness.Step();
            openingFrames += jossary->sequenceIndex == 1 ? 1 : 0;
            shapes = shapes || !Objects(902).empty();
            for (int16_t s = 5; s <= 11; ++s)
                for (JossaryObject* o : Objects(900, s))
                    spray.insert(o);
        }
        EXPECT_NEAR(openingFrames, c.opening, 2);
        EXPECT_EQ(spray.size(), c.spray + 0u) << "the spray's volley shots (the two extra are kinds 3 and 4)";
        EXPECT_EQ(shapes, c.shapes);
    }
}

TEST_F(JossaryStory, EachStoryMoveRunsToItsEnd) {
    for (const int16_t move : {707, 708, 710, 711, 712, 720, 721, 770}) {
        SCOPED_TRACE(move);
        jossary->storyMoveFrames = 20.0f;
        jossary->storyJump[0] = 10.0f;
        jossary->storyJump[1] = 6.0f;
        jossary->storyJump[2] = 0.5f;
        EXPECT_TRUE(RunMove(move));
    }
}

TEST_F(JossaryStory, EachStoryAttackHurtsTheOpponent) {
    for (const int16_t move : {710, 711, 712, 720, 721}) {
        SCOPED_TRACE(move);
        BattleStateInstance.difficulty = 3;
        Prepare(-1, 600.0f);
        dummy->life = dummy->maxLife;
        jossary->SetAction(move);
        for (int i = 0; i < 1500 && jossary->action == move; ++i) {
            harness.Step();
            if (dummy->x < 200.0f || dummy->x > 1080.0f)
                dummy->x = 600.0f;
        }
        EXPECT_LT(dummy->life, dummy->maxLife);
    }
}

// The multi-hit rush at difficulty 3 hits up to seven times, once every 4 frames after each contact.
TEST_F(JossaryStory, TheMultiHitRushHitsUpToItsCount) {
    BattleStateInstance.difficulty = 3;
    Prepare(-1, 380.0f);
    jossary->SetAction(712);
    int contacts = 0;
    for (int i = 0; i < 600 && jossary->action == 712; ++i) {
        const int32_t before = dummy->life;
        harness.Step();
        dummy->x = jossary->x + 60.0f * static_cast<float>(jossary->direction);
        dummy->y = jossary->y;
        contacts += dummy->life < before ? 1 : 0;
    }
    EXPECT_GE(contacts, 2);
    EXPECT_LE(contacts, 7);
}

TEST_F(JossaryStory, TheOpeningDeclaresHerCardOnceAtFullLifeBeforeHerOwnSpellPicture) {
    Prepare(0);
    jossary->life = 1000;
    jossary->SetAction(770);
    int declarations = 0;
    for (int i = 0; i < 120 && jossary->action == 770; ++i) {
        const uint8_t before = jossary->storyEngaged;
        harness.Step();
        if (before == 0 && jossary->storyEngaged == 1) {
            ++declarations;
            EXPECT_EQ(jossary->spellBackgroundIndex, 0) << "her spell picture 0, not the story picture 2";
            EXPECT_EQ(jossary->spellBackgroundTimer, -1) << "kept until replaced";
        }
    }
    EXPECT_EQ(declarations, 1);
    EXPECT_EQ(jossary->life, jossary->maxLife);
    EXPECT_EQ(jossary->storyCardDeclared, 1);
    EXPECT_EQ(jossary->action, kActionStoryIdle);
}

// The leap's volley shots live 60 frames at difficulty 0 and 240 at 3, and burst at once when she
// is hit.
TEST_F(JossaryStory, TheVolleyShotsLiveByTheDifficultyAndBurstWhenSheIsHit) {
    for (const int32_t difficulty : {0, 3}) {
        SCOPED_TRACE(difficulty);
        BattleStateInstance.difficulty = difficulty;
        Prepare(-1);
        auto* shot = static_cast<JossaryObject*>(jossary->SpawnObject(900, 640.0f, 400.0f, 1, 1, -90.0f, 0.0f, 5.0f));
        ASSERT_NE(shot, nullptr);
        int frames = 0;
        while (shot->alive != 0 && frames < 400) {
            harness.Step();
            ++frames;
        }
        EXPECT_NEAR(frames, difficulty == 0 ? 60 : 240, 2);
    }
    Prepare(-1);
    auto* shot = static_cast<JossaryObject*>(jossary->SpawnObject(900, 640.0f, 400.0f, 1, 1, -90.0f, 0.0f, 5.0f));
    harness.Step();
    const size_t shed = Objects(811).size();
    jossary->SetAction(60);
    harness.Step();
    EXPECT_EQ(shot->alive, 0);
    EXPECT_EQ(Objects(811).size(), shed + 6) << "its six particles";
}

// The rush's volley shots age only while she moves: when her rush lands on the opponent and she
// stands in hit-stop, a shot that runs out its life (120 frames at difficulty 1) lives those frames
// longer, its particles shed by its own frames.
TEST_F(JossaryStory, TheRushsVolleyShotsWaitWhileSheIsInHitStop) {
    BattleStateInstance.difficulty = 1;
    Prepare(-1, 1200.0f);
    bool frozen = false;
    harness.afterFighterUpdates = [&] { frozen = jossary->hitStop != 0; };
    jossary->SetAction(710);
    struct Life {
        int frames = 0;
        int frozen = 0;
        int32_t lastElapsed = 0;
    };
    std::map<JossaryObject*, Life> shots;
    int frozenFrames = 0;
    int missteps = 0;
    for (int i = 0; i < 600 && (jossary->action == 710 || !Objects(900).empty()); ++i) {
        // Out of the shots' way while they leave her, then in the way of her rush.
        if (jossary->action == 710 && jossary->sequenceIndex == 3 && jossary->sequenceElapsed > 15) {
            dummy->x = jossary->x + 60.0f * static_cast<float>(jossary->direction);
            dummy->y = jossary->y;
        }
        harness.Step();
        frozenFrames += frozen ? 1 : 0;
        for (int16_t s = 5; s <= 11; ++s)
            for (JossaryObject* o : Objects(900, s)) {
                const bool first = shots.count(o) == 0;
                Life& life = shots[o];
                if (!first && o->sequenceElapsed != life.lastElapsed + (frozen ? 0 : 1))
                    ++missteps;
                ++life.frames;
                life.frozen += frozen ? 1 : 0;
                life.lastElapsed = o->sequenceElapsed;
            }
    }
    harness.afterFighterUpdates = nullptr;
    ASSERT_GT(frozenFrames, 0) << "her rush landed";
    EXPECT_EQ(missteps, 0) << "a shot's frames counted one a frame while she moves, none while she is frozen";
    int longest = 0;
    int frozenInLongest = 0;
    for (const auto& [shot, life] : shots)
        if (life.frames > longest) {
            longest = life.frames;
            frozenInLongest = life.frozen;
        }
    EXPECT_GT(frozenInLongest, 0);
    EXPECT_EQ(longest, 120 + frozenInLongest) << "its life and the frames she stood frozen";
}

// While her multi-hit rush runs, its glow lays a ring every third frame and sheds a particle every
// frame, drawing in this order: the ring's y offset, then its x offset, then the ring's own scale;
// then the particle's angle and speed, its y offset and its x offset, then the particle's own
// spin, turn and scale. Ten draws, no more.
TEST_F(JossaryStory, TheRushGlowDrawsItsRingsPlaceYThenX) {
    BattleStateInstance.difficulty = 3;
    Prepare(-1, 1100.0f);
    jossary->SetAction(712);
    JossaryObject* glow = nullptr;
    for (int i = 0; i < 600 && jossary->action == 712; ++i) {
        harness.Step();
        const std::vector<JossaryObject*> glows = Objects(901, 0);
        glow = glows.empty() ? nullptr : glows.front();
        if (jossary->sequenceIndex == 3 && glow != nullptr && glow->sequenceElapsed % 3 == 0)
            break;
    }
    ASSERT_NE(glow, nullptr);
    ASSERT_EQ(jossary->sequenceIndex, 3) << "she rushes";
    ASSERT_EQ(glow->objectCounters[0], 0);

    const uint32_t seed = 2024;
    const uint32_t moduli[] = {100, 100, 15, 360, 5, 100, 100, 12, 360, 100};
    SeedRandom(seed);
    std::vector<float> draws;
    for (const uint32_t n : moduli)
        draws.push_back(static_cast<float>(RandomInt(n)));
    const uint32_t after = RandomU32();

    const float x = glow->x;
    const float y = glow->y;
    const size_t pieces = Objects(901).size();
    SeedRandom(seed);
    glow->Update();
    EXPECT_EQ(RandomU32(), after) << "ten draws";
    ASSERT_EQ(Objects(901).size(), pieces + 2) << "a ring and a particle";
    const std::vector<JossaryObject*> rings = Objects(901, 10);
    ASSERT_FALSE(rings.empty());
    const JossaryObject& ring = *rings.back();
    EXPECT_FLOAT_EQ(ring.y, y + draws[0] - 50.0f) << "y first";
    EXPECT_FLOAT_EQ(ring.x, x + draws[1] - 50.0f) << "then x";
    EXPECT_FLOAT_EQ(ring.scaleX, 0.5f + draws[2] * 0.1f);
    JossaryObject& particle = *Objects(901).back();
    EXPECT_NE(particle.sequenceIndex, 10);
    EXPECT_FLOAT_EQ(particle.P(0), draws[3]);
    EXPECT_FLOAT_EQ(particle.P(1), draws[4]);
    EXPECT_FLOAT_EQ(particle.y, y + draws[5] - 50.0f);
    EXPECT_FLOAT_EQ(particle.x, x + draws[6] - 50.0f);
    EXPECT_FLOAT_EQ(particle.objectValues[0], 6.0f - draws[7]);
    EXPECT_FLOAT_EQ(particle.rotationZ, draws[8]);
    EXPECT_FLOAT_EQ(particle.scaleX, 0.75f + draws[9] * 0.01f);
}

// The pieces her story moves' opening scatters are made at full alpha: each counts its frame at
// full alpha and fades from its first frame, its steps running on in that frame (255 -> 250).
TEST_F(JossaryStory, AConvergingPieceAtFullAlphaFadesFromItsFirstFrame) {
    Prepare(-1, 700.0f);
    jossary->SetAction(710);  // as her story computer starts the rush
    JossaryObject* piece = nullptr;
    for (int i = 0; i < 10 && piece == nullptr; ++i) {
        harness.Step();
        const std::vector<JossaryObject*> pieces = Objects(970);
        if (!pieces.empty())
            piece = pieces.front();
    }
    ASSERT_NE(piece, nullptr) << "the opening scatters its pieces";
    EXPECT_EQ(piece->objectCounters[0], 2) << "fading";
    EXPECT_EQ(piece->objectCounters[1], 1) << "its frame at full alpha";
    EXPECT_EQ(shared_objects::Alpha(*piece), 250);
    harness.Step();
    EXPECT_EQ(shared_objects::Alpha(*piece), 245);
    EXPECT_EQ(piece->objectCounters[1], 1);
}

// A converging piece circles her effect point taken with its own facing, counts its frame at full
// alpha in its second counter, and ends once its alpha is below 6 rather than fading to 0 first.
TEST_F(JossaryStory, AConvergingPieceCirclesHerPointByItsOwnFacingAndEndsBelowAlpha6) {
    Prepare(-1);
    jossary->SetAction(710);  // her rush's opening, which makes such pieces
    harness.Step();
    auto* ahead = static_cast<JossaryObject*>(jossary->SpawnObject(970, 640.0f, 400.0f, 1, 1, 30.0f, 300.0f, 0.0f));
    auto* behind = static_cast<JossaryObject*>(jossary->SpawnObject(970, 640.0f, 400.0f, -1, 1, 30.0f, 300.0f, 0.0f));
    ASSERT_NE(ahead, nullptr);
    ASSERT_NE(behind, nullptr);
    ASSERT_EQ(jossary->direction, 1);
    EXPECT_NE(ahead->objectValues[1], jossary->x) << "her effect point lies off her x";
    EXPECT_FLOAT_EQ(behind->objectValues[1] - jossary->x, jossary->x - ahead->objectValues[1]);

    shared_objects::SetAlpha(*ahead, 230);
    harness.Step();
    ASSERT_EQ(ahead->objectCounters[0], 0) << "fading in";
    EXPECT_EQ(shared_objects::Alpha(*ahead), 245);
    harness.Step();
    EXPECT_EQ(ahead->objectCounters[0], 2);
    EXPECT_EQ(ahead->objectCounters[1], 1) << "its frame at full alpha";
    EXPECT_EQ(shared_objects::Alpha(*ahead), 250) << "full, then faded in the same frame";

    shared_objects::SetAlpha(*ahead, 10);
    harness.Step();
    ASSERT_NE(ahead->alive, 0);
    EXPECT_EQ(shared_objects::Alpha(*ahead), 5);
    harness.Step();
    const std::vector<JossaryObject*> left = Objects(970);
    EXPECT_TRUE(std::find(left.begin(), left.end(), ahead) == left.end()) << "ended at alpha 5";
}

// Nothing of hers makes the markers 989 and 990, but they work as the scenes that may make them
// find them: 989 turns from black to blue, then towards cyan, and white as it ends, in the colour it
// is drawn with; 990 stands 82 behind her by its own facing.
TEST_F(JossaryStory, TheMarkersShowTheirColourAndStandByTheirOwnFacing) {
    Prepare(-1);
    jossary->SetAction(300);
    auto* marker = static_cast<JossaryObject*>(jossary->SpawnObject(989, 640.0f, 400.0f, 1, 1, 60.0f, 100.0f, 0.0f));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->colour & 0xFFFFFFu, 0u) << "black";
    marker->Update();
    EXPECT_EQ(marker->colour & 0xFFFFFFu, 0x000005u);
    for (int i = 0; i < 60; ++i)
        marker->Update();
    EXPECT_EQ(marker->colour & 0xFFu, 0xFFu) << "full blue";
    EXPECT_GT((marker->colour >> 8) & 0xFFu, 0u) << "then green";
    while (marker->sequenceIndex == 0 && marker->alive != 0)
        marker->Update();
    EXPECT_EQ(marker->sequenceIndex, 2);
    EXPECT_EQ(marker->colour & 0xFFFFFFu, 0xFFFFFFu) << "white";

    jossary->SetAction(600);
    jossary->SetSequence(1);
    auto* held = static_cast<JossaryObject*>(jossary->SpawnObject(990, 640.0f, 400.0f, -1, 1, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(held, nullptr);
    held->Update();
    ASSERT_NE(held->alive, 0);
    EXPECT_FLOAT_EQ(held->x, jossary->x + 82.0f) << "behind its own facing";
    EXPECT_FLOAT_EQ(held->y, jossary->y + 132.0f);
}

// The scenario's prop carries her x while it lies, then flies up and forward with her.
TEST_F(JossaryStory, TheScenarioPropCarriesHer) {
    Prepare(-1);
    jossary->HandleScenarioCommand(8);
    JossaryObject* prop = nullptr;
    for (JossaryObject* o : Objects(999))
        prop = o;
    ASSERT_NE(prop, nullptr);
    float highest = 0.0f;
    for (int i = 0; i < 120 && prop->alive != 0; ++i) {
        harness.Step();
        // She takes the prop's place before it moves on.
        EXPECT_NEAR(jossary->x, prop->x, 15.0f);
        highest = std::max(highest, prop->y);
    }
    EXPECT_GT(highest, 100.0f) << "it flew off";
}

// A story stage against her runs to its end with each card group at the head of her hand.
TEST_F(StoryStageRun, AStageAgainstTheStoryJossaryWithHerAttackCardsRunsToItsEnd) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Jossary>, {0});
    EXPECT_GT(actions.count(710) + actions.count(711) + actions.count(712), 0u) << "she attacked";
}

TEST_F(StoryStageRun, AStageAgainstTheStoryJossaryWithHerBurstCardsRunsToItsEnd) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Jossary>, {4});
    EXPECT_GT(actions.count(720) + actions.count(721), 0u) << "she burst";
}

}  // namespace
}  // namespace jossary_test
