// Gorbul as the story boss: each card group's entrance and pattern, the cards that hand him over or
// start nothing, a hit that resumes his attacks; his scenario codes (an unknown one is done); the
// attacks by difficulty; the final phase's tiers, its switch to the time-out and the knock-out when
// the minute has run out; and a story stage against him run to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "engine/util/random.h"
#include "fighter/character_factory.h"
#include "gorbul_fixture.h"
#include "support/action_trace.h"
#include "support/story_stage_run.h"
#include "support/stub_battle_manager.h"

namespace gorbul_test {
namespace {

struct GorbulStory : GorbulFixture {
    void SetUp() override {
        GorbulFixture::SetUp();
        gorbul = &harness.AddFighter<Gorbul>(0, "gorbul", 0, {}, kControlStoryComputer);
        fighter = gorbul;
        dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(9);
        harness.ResolveHitsWith(&manager);
    }
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        GorbulFixture::TearDown();
    }

    void Prepare(int16_t card) {
        gorbul->objects->ReleaseAll();
        test_support::StandInStoryIdle(*gorbul, *dummy, card);
    }

    std::vector<int16_t> ActionsOver(int frames) { return test_support::ActionsOver(harness, *gorbul, frames); }

    // Steps until he runs the action (at most `limit` frames).
    bool StepUntilAction(int16_t id, int limit) {
        for (int i = 0; i < limit && gorbul->action != id; ++i)
            harness.Step();
        return gorbul->action == id;
    }

    StubBattleManager manager;
};

TEST_F(GorbulStory, EachCardGroupEntersThenRunsItsPattern) {
    struct Case {
        int16_t card;
        std::vector<int16_t> moves;  // in order
    };
    const Case cases[] = {
        {2, {770, 710, 710}},
        {14, {770, 740, 6, 740}},
        {17, {771, 750, 751}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        EXPECT_TRUE(test_support::RunsInOrder(ActionsOver(1500), c.moves));
        EXPECT_EQ(gorbul->storyCardDeclared, 1);
        EXPECT_EQ(gorbul->fighterFlag, 1) << "entered";
    }
    // Cards 8..11: the sweep far from the opponent; near it the sweep or the stomp by chance.
    Prepare(9);
    EXPECT_TRUE(test_support::RunsInOrder(ActionsOver(200), {770, 730}));
    std::set<int16_t> near;
    for (int i = 0; i < 12; ++i) {
        Prepare(9);
        gorbul->fighterCounters[3] = 1;
        dummy->x = 500.0f;
        harness.Step();
        near.insert(gorbul->action);
    }
    EXPECT_EQ(near, (std::set<int16_t>{730, 731}));
}

// The entrances' declaration starts his pattern at its first step but leaves the story timer
// running down, as it was.
TEST_F(GorbulStory, TheEntrancesDeclareWithoutStoppingTheStoryTimer) {
    for (const int16_t card : {int16_t{2}, int16_t{17}}) {
        SCOPED_TRACE(card);
        Prepare(card);
        gorbul->storyCardDeclared = 0;
        gorbul->fighterCounters[3] = 0;
        gorbul->fighterCounters[2] = 0;
        for (int i = 0; i < 600 && gorbul->storyCardDeclared == 0; ++i)
            harness.Step();
        ASSERT_EQ(gorbul->storyCardDeclared, 1);
        EXPECT_EQ(gorbul->fighterCounters[3], 1);
        EXPECT_LT(gorbul->fighterCounters[2], -10);
    }
}

TEST_F(GorbulStory, CardsThatHandHimOverOrStartNothing) {
    // 248..255: out of the story idle into his own computer player's stand.
    Prepare(250);
    harness.Step();
    EXPECT_EQ(gorbul->action, kActionStand);
    // An empty hand and a card outside the groups leave him in what he does.
    for (const int16_t card : {int16_t{-1}, int16_t{30}}) {
        SCOPED_TRACE(card);
        Prepare(card);
        gorbul->SetAction(707);
        harness.Step();
        EXPECT_EQ(gorbul->action, 707);
        EXPECT_EQ(gorbul->fighterCounters[3], 0);
    }
}

// Hit after his entrance he resumes at the attack step (cards 12..15: at the attack or the jump by
// chance) without entering again; knocked out he has to enter again.
TEST_F(GorbulStory, AHitAfterTheEntranceResumesHisAttacks) {
    for (const int16_t card : {int16_t{1}, int16_t{13}}) {
        SCOPED_TRACE(card);
        Prepare(card);
        for (int i = 0; i < 200 && gorbul->fighterFlag == 0; ++i)
            harness.Step();
        ASSERT_EQ(gorbul->fighterFlag, 1);
        gorbul->SetAction(60);
        harness.Step();
        EXPECT_GE(gorbul->fighterCounters[3], 1);
        EXPECT_LE(gorbul->fighterCounters[3], card >= 12 ? 2 : 1);
        EXPECT_EQ(gorbul->fighterCounters[2], 300) << "the timer after a hit";
    }
    Prepare(1);
    gorbul->fighterFlag = 1;
    gorbul->life = 0;
    gorbul->SetAction(60);
    harness.Step();
    EXPECT_EQ(gorbul->fighterFlag, 0);
    EXPECT_EQ(gorbul->fighterCounters[3], 0);
}

// Code 8 lays him down (139) on the scenario's prop 999, the carrier of every story fighter: it
// cannot hit, holds him where he lies through its sequence 0 and then flies off carrying him (to
// the stage's edge, which holds him) until it leaves the stage past x 1480.
TEST_F(GorbulStory, CodeEightLaysHimOnThePropThatCarriesHimOff) {
    Prepare(-1);
    const float lyingAt = gorbul->x;
    EXPECT_FALSE(gorbul->HandleCharacterScenarioCommand(8));
    EXPECT_EQ(gorbul->action, 139);
    ASSERT_EQ(Objects(999).size(), 1u);
    GorbulObject* prop = Objects(999).front();
    EXPECT_EQ(prop->x, lyingAt);
    EXPECT_EQ(prop->hitCounter, 0);
    harness.Step(20);
    ASSERT_EQ(Objects(999).size(), 1u) << "it stays while he lies on it";
    EXPECT_EQ(prop->sequenceIndex, 0);
    EXPECT_EQ(gorbul->x, lyingAt);
    int frames = 20;
    while (!Objects(999).empty() && frames < 400) {
        harness.Step();
        ++frames;
    }
    EXPECT_TRUE(Objects(999).empty());
    EXPECT_EQ(gorbul->x, 1240.0f) << "carried off to the stage's edge";
    EXPECT_EQ(gorbul->action, 139) << "still lying";
}

TEST_F(GorbulStory, HisScenarioCodesAndAnUnknownOneIsDone) {
    struct Case {
        int32_t code;
        int16_t action;  // the action set (-1: none)
        bool busy;       // asked while he attacks (300)
    };
    const Case cases[] = {
        {9, 795, false},   {50, 797, false},  {101, 798, false}, {105, 795, false}, {110, 796, false},
        {120, 796, false}, {400, 780, false}, {8, 139, false},   {5, 0, false},     {6, 790, false},
        {1, -1, false},    {2, -1, false},    {3, -1, false},    {4, -1, false},    {11, -1, false},
        {103, -1, false},  {113, -1, false},  {7, -1, true},     {51, -1, true},    {102, -1, true},
        {106, -1, true},   {111, -1, true},   {121, -1, true},   {401, -1, true},   {4242, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(-1);
        gorbul->SetAction(300);
        EXPECT_EQ(gorbul->HandleCharacterScenarioCommand(c.code), c.busy);
        if (c.action >= 0)
            EXPECT_EQ(gorbul->action, c.action);
    }
    // The waits end: 7 and 51 once he stands, the others once he idles in 700.
    Prepare(-1);
    gorbul->SetAction(kActionStand);
    EXPECT_FALSE(gorbul->HandleCharacterScenarioCommand(7));
    EXPECT_FALSE(gorbul->HandleCharacterScenarioCommand(51));
    gorbul->SetAction(kActionStoryIdle);
    for (const int32_t code : {102, 106, 111, 121, 401})
        EXPECT_FALSE(gorbul->HandleCharacterScenarioCommand(code)) << code;
    // Placed: 1 at x 100, 9 at (70, 240) sliding at 15, 400 high over x 800 falling at 15.
    gorbul->HandleCharacterScenarioCommand(1);
    EXPECT_EQ(gorbul->x, 100.0f);
    gorbul->HandleCharacterScenarioCommand(9);
    EXPECT_EQ(gorbul->x, 70.0f);
    EXPECT_EQ(gorbul->vx, 15.0f);
    gorbul->HandleCharacterScenarioCommand(400);
    EXPECT_EQ(gorbul->x, 800.0f);
    EXPECT_EQ(gorbul->vy, -15.0f);
}

// The drops run to their ends: the drop-in 780 slams down with its rings and debris and idles, the
// slide 798 idles at x 800, the drop 797 stands, and the leap of code 120 falls (704) into his
// stagger 709, which gets him up into the story idle.
TEST_F(GorbulStory, TheDropsLandAndEnd) {
    struct Case {
        int32_t code;
        int16_t end;
    };
    for (const Case& c : {Case{400, kActionStoryIdle}, Case{101, kActionStoryIdle}, Case{50, kActionStand},
                          Case{120, kActionStoryIdle}}) {
        SCOPED_TRACE(c.code);
        Prepare(-1);
        gorbul->HandleCharacterScenarioCommand(c.code);
        if (c.code == 400) {
            ASSERT_TRUE(StepUntilSequence(1, 300));
            EXPECT_EQ(Objects(981).size(), 18u) << "six pieces of debris A and twelve of B";
            EXPECT_EQ(Objects(900).size(), 2u) << "the wave pair";
            EXPECT_EQ(Objects(971).size(), 20u) << "the ring burst";
        }
        EXPECT_TRUE(StepUntilAction(c.end, 600));
        EXPECT_EQ(gorbul->y, 0.0f);
        if (c.code == 101)
            EXPECT_EQ(gorbul->x, 800.0f);
    }
}

// The story dash carries him forward and the back hop back, each into the story idle.
TEST_F(GorbulStory, TheStoryDashesEndInTheStoryIdle) {
    for (const auto& [dash, forward] : {std::pair{int16_t{707}, true}, {int16_t{708}, false}}) {
        SCOPED_TRACE(dash);
        Prepare(-1);
        gorbul->SetAction(dash);
        effects.created.clear();
        EXPECT_TRUE(StepUntilAction(kActionStoryIdle, 300));
        EXPECT_EQ(gorbul->x > 300.0f, forward);
        EXPECT_EQ(gorbul->y, 0.0f);
        // Both raise their dust his way, the hop back too.
        size_t dust = 0;
        for (const CreatedEffect& e : effects.created) {
            if (e.id != 124)
                continue;
            ++dust;
            EXPECT_EQ(e.direction, gorbul->direction);
        }
        EXPECT_GT(dust, 0u);
    }
}

// "After N elapsed frames" ends a move once more than N frames of its sequence have passed: the
// story dash runs 31 frames (elapsed 0..30), the leap slam's pause 60, the final entrance 170.
TEST_F(GorbulStory, HisMovesEndOnceMoreThanTheirFramesHavePassed) {
    struct Case {
        int16_t action;
        int16_t sequence;
        int frames;  // steps spent in the action's sequence before it moves on
    };
    const Case cases[] = {{707, 1, 31}, {710, 6, 60}, {771, 0, 170}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Prepare(-1);
        gorbul->SetActionSequence(c.action, c.sequence);
        int frames = 0;
        while (frames < 400 && gorbul->action == c.action && gorbul->sequenceIndex == c.sequence) {
            harness.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

// Where his story moves switch their own sequence (a landing, the stomp's rise running out, the
// dive going under, the stagger's stops), the frame goes on: the new sequence takes its animation
// step in it (its elapsed count is 1 at the frame's end, not 0).
TEST_F(GorbulStory, HisStoryMovesStepTheSequenceTheyEnterInThatFrame) {
    struct Case {
        const char* what;
        int16_t action;
        int32_t code;  // a scenario code that starts it (0: the action is set)
        std::set<int16_t> from;
        int16_t to;
    };
    const Case cases[] = {
        {"the leap slam lands", 710, 0, {4}, 5},      {"the dive goes under", 720, 0, {3}, 4},
        {"the tail sweep lands", 730, 0, {4}, 5},     {"the stomp stops rising", 731, 0, {3}, 4},
        {"the stomp slams down", 731, 0, {4}, 5},     {"the final leap lands", 750, 0, {1, 2}, 3},
        {"the stagger lands", 709, 0, {0}, 1},        {"the stagger is thrown back", 709, 0, {1}, 2},
        {"the drop-in slams down", 780, 400, {0}, 1}, {"the drop lands", 797, 50, {0, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleStateInstance.difficulty = 0;
        Prepare(-1);
        if (c.code != 0) {
            gorbul->HandleCharacterScenarioCommand(c.code);
        } else {
            gorbul->SetAction(c.action);
            if (c.action == 709) {
                gorbul->y = 100.0f;
                gorbul->ay = 0.5f;
            }
        }
        ASSERT_EQ(gorbul->action, c.action);
        bool seen = false;
        for (int i = 0; i < 3000 && gorbul->action == c.action && !seen; ++i) {
            const int16_t before = gorbul->sequenceIndex;
            harness.Step();
            if (gorbul->action == c.action && c.from.count(before) != 0 && gorbul->sequenceIndex == c.to) {
                seen = true;
                EXPECT_EQ(gorbul->sequenceElapsed, 1);
            }
        }
        EXPECT_TRUE(seen);
    }
}

// The leap slam's extra debris follows the difficulty: none at 0, twenty rocks at 3.
TEST_F(GorbulStory, TheLeapSlamsDebrisFollowsTheDifficulty) {
    for (const auto& [difficulty, rocks] : {std::pair{0, 0u}, {3, 20u}}) {
        SCOPED_TRACE(difficulty);
        BattleStateInstance.difficulty = difficulty;
        Prepare(-1);
        gorbul->SetAction(710);
        size_t landed = 0;
        for (int i = 0; i < 900 && gorbul->action == 710 && landed == 0; ++i) {
            const int16_t before = gorbul->sequenceIndex;
            harness.Step();
            if ((before == 4 || before == 7 || before == 9) && gorbul->sequenceIndex != before)
                landed = Objects(900, 4).size() + Objects(900, 5).size() + 1;
        }
        ASSERT_GT(landed, 0u) << "he landed";
        EXPECT_EQ(landed - 1, rocks);
        EXPECT_EQ(Objects(900, 2).size() + Objects(900, 3).size(), 12u) << "twelve pieces of debris B";
    }
}

// The dive goes under the floor (invulnerable), comes at the opponent by its variants (each drawn
// anew when he is under again) and ends with the run under the floor: he comes up standing, the
// walls and the floor his again.
TEST_F(GorbulStory, TheDiveGoesUnderAndComesUpStanding) {
    for (const int difficulty : {0, 3}) {
        SCOPED_TRACE(difficulty);
        BattleStateInstance.difficulty = difficulty;
        Prepare(-1);
        gorbul->SetAction(720);
        float deepest = 0.0f;
        std::set<int16_t> sequences;
        bool marked = false;
        bool invulnerableUnder = true;
        for (int i = 0; i < 20000 && gorbul->action == 720; ++i) {
            harness.Step();
            deepest = std::min(deepest, gorbul->y);
            sequences.insert(gorbul->sequenceIndex);
            marked = marked || !Objects(910, 5).empty();
            if (gorbul->sequenceIndex == 4 && gorbul->strikeInvulnerable == 0 && gorbul->y < -300.0f)
                invulnerableUnder = invulnerableUnder && i > 200;
        }
        EXPECT_EQ(gorbul->action, kActionStand);
        EXPECT_LT(deepest, -320.0f) << "under the floor";
        EXPECT_EQ(sequences.count(5), 1u) << "the run under the floor ends it";
        EXPECT_TRUE(marked) << "the mark follows him";
        EXPECT_TRUE(invulnerableUnder);
        EXPECT_EQ(gorbul->y, 0.0f);
        EXPECT_EQ(gorbul->snapToFloor, 1);
        EXPECT_EQ(gorbul->clampToStage, 1);
    }
}

// A leap moves up a tier below two thirds of his life (exactly two thirds stays), a rain ends into
// the time-out with ten seconds left (at eleven into the next leap).
TEST_F(GorbulStory, TheFinalPhasesTiersAndItsSwitchToTheTimeOut) {
    for (const auto& [life, next] : {std::pair{0.66f, int16_t{750}}, {0.65f, int16_t{752}}}) {
        SCOPED_TRACE(life);
        Prepare(-1);
        gorbul->counterDisplayValue = 60;
        gorbul->maxLife = 10000;
        gorbul->life = static_cast<int16_t>(10000.0f * life);
        gorbul->SetAction(750);
        ASSERT_TRUE(StepUntilSequence(1, 200));
        EXPECT_EQ(gorbul->action, next);
        if (next == 752)
            EXPECT_EQ(Objects(944).size(), 1u) << "the flash";
        const std::vector<GorbulObject*> motes = Objects(970);
        EXPECT_TRUE(std::any_of(motes.begin(), motes.end(), [](const GorbulObject* m) {
            return m->sequenceElapsed == 1;
        })) << "he gathers as the leap takes off, a new tier's too";
    }
    for (const auto& [seconds, next] : {std::pair{int16_t{11}, int16_t{750}}, {int16_t{10}, int16_t{756}}}) {
        SCOPED_TRACE(seconds);
        Prepare(-1);
        gorbul->SetAction(751);
        gorbul->counterDisplayValue = seconds;
        gorbul->storyCountdownFrames = 60;
        ASSERT_TRUE(StepUntilAction(next, 2000));
    }
}

// The time-out waits for the minute to run out, however long; then the opponent falls knocked out.
TEST_F(GorbulStory, TheTimeOutKnocksTheOpponentOutOnlyWhenTheMinuteIsOver) {
    Prepare(-1);
    gorbul->counterDisplayValue = 5;
    gorbul->SetAction(756);
    for (int i = 0; i < 1500; ++i)
        harness.Step();
    EXPECT_EQ(gorbul->action, 756);
    EXPECT_EQ(dummy->knockedOut, 0) << "the minute still runs (no ticker)";
    gorbul->counterDisplayValue = 0;
    for (int i = 0; i < 60 && dummy->knockedOut == 0; ++i)
        harness.Step();
    EXPECT_EQ(dummy->knockedOut, 3);
    EXPECT_EQ(dummy->life, 0);
    EXPECT_EQ(gorbul->storyCardDeclared, 0);
    // The knock-out's ring of debris and the first of the rings every twentieth frame of its
    // sequence come together (made this frame, they have played one frame).
    size_t fresh = 0;
    for (const GorbulObject* piece : Objects(971))
        fresh += piece->sequenceElapsed == 1 ? 1 : 0;
    EXPECT_EQ(fresh, 40u);
}

// The ticker counts a second every 60 frames, shows the last ten, and stops while he is down.
TEST_F(GorbulStory, TheTickerCountsTheMinuteDown) {
    Prepare(-1);
    gorbul->counterDisplayValue = 11;
    gorbul->storyCountdownFrames = 60;
    gorbul->SpawnObject(949, 0.0f, 0.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 60; ++i)
        harness.Step();
    EXPECT_EQ(gorbul->counterDisplayValue, 10);
    EXPECT_TRUE(Objects(1203).empty()) << "not shown above nine";
    for (int i = 0; i < 60; ++i)
        harness.Step();
    EXPECT_EQ(gorbul->counterDisplayValue, 9);
    EXPECT_EQ(Objects(1203).size(), 1u);
    gorbul->life = 0;
    const int16_t frames = gorbul->storyCountdownFrames;
    harness.Step();
    EXPECT_EQ(gorbul->storyCountdownFrames, frames) << "still while he is down";
}

// A meteor rises off the top of the screen, falls back at a random x, bounces off the ground line
// harmless and fades; the owner hurt while it rises takes its hit at once.
TEST_F(GorbulStory, AMeteorRisesFallsBouncesAndFades) {
    Prepare(-1);
    gorbul->SpawnObject(942, 600.0f, -100.0f, 1, 1, -90.0f, 40.0f, 4.0f);
    GorbulObject* meteor = Objects(942).front();
    EXPECT_EQ(meteor->hitCounter, 1);
    for (int i = 0; i < 60 && meteor->objectCounters[0] == 0; ++i)
        harness.Step();
    ASSERT_EQ(meteor->objectCounters[0], 1) << "falling";
    const float speed = meteor->vy;
    harness.Step();
    EXPECT_FLOAT_EQ(meteor->vy, speed - 0.05f) << "942 falls at 0.05 a frame";
    for (int i = 0; i < 2000 && meteor->objectCounters[0] == 1; ++i)
        harness.Step();
    EXPECT_EQ(meteor->objectCounters[0], 2);
    EXPECT_EQ(meteor->hitCounter, 0);
    EXPECT_GT(meteor->vy, 0.0f) << "bounced";
    for (int i = 0; i < 60 && !Objects(942).empty(); ++i)
        harness.Step();
    EXPECT_TRUE(Objects(942).empty()) << "faded";

    gorbul->SpawnObject(940, 600.0f, -100.0f, 1, 1, -90.0f, 40.0f, 5.0f);
    gorbul->SetAction(60);
    harness.Step();
    ASSERT_FALSE(Objects(940).empty());
    EXPECT_EQ(Objects(940).front()->hitCounter, 0) << "harmless once he is hurt";
}

// As their gathering's second sequence begins the sweep keeps its charge's speed in
// actionValues[4] and leaves its hit result alone; the stomp keeps its jump's speed in
// actionValues[1] and re-arms its hit.
TEST_F(GorbulStory, TheSweepAndTheStompEnterTheirRows) {
    BattleStateInstance.difficulty = 0;
    for (const int16_t attack : {int16_t{730}, int16_t{731}}) {
        SCOPED_TRACE(attack);
        Prepare(-1);
        gorbul->SetAction(attack);
        gorbul->hitResult = 1;
        for (int i = 0; i < 500 && gorbul->sequenceIndex == 0; ++i)
            gorbul->Update();
        ASSERT_EQ(gorbul->sequenceIndex, 1);
        if (attack == 730) {
            EXPECT_EQ(gorbul->hitResult, 1);
            EXPECT_FLOAT_EQ(gorbul->actionValues[4], 27.5f);
        } else {
            EXPECT_EQ(gorbul->hitResult, 0);
            EXPECT_FLOAT_EQ(gorbul->actionValues[1], 45.0f);
        }
    }
}

// The stomp's slam fans its shots from straight ahead (0) up through straight up to behind him: an
// angle of minus a draw of 180. Each shot draws its angle, its speed and, starting, its size, after
// the ring of twenty debris (four draws each).
TEST_F(GorbulStory, TheStompsShotsFanUpFromStraightAhead) {
    Prepare(-1);
    gorbul->SetAction(731);
    gorbul->actionValues[2] = 8.0f;
    gorbul->actionValues[3] = 1.0f;
    gorbul->actionCounters[3] = 180;
    gorbul->SetSequence(4);
    gorbul->y = 0.0f;
    gorbul->vy = -20.0f;
    gorbul->ay = 1.0f;
    gorbul->objects->ReleaseAll();
    SeedRandom(77);
    gorbul->Update();
    const std::vector<GorbulObject*> shots = Objects(920);
    ASSERT_EQ(shots.size(), 8u);
    SeedRandom(77);
    for (int draw = 0; draw < 80; ++draw)
        RandomU32();
    for (GorbulObject* shot : shots) {
        const float angle = -static_cast<float>(RandomInt(180));
        RandomU32();
        RandomU32();
        EXPECT_FLOAT_EQ(shot->P(0), angle);
    }
}

TEST_F(GorbulStory, ShotsOrbsAndMotes) {
    Prepare(-1);
    // A shot bursts at x 1380 (out), not at -100.
    for (const auto& [atX, out] : {std::pair{1380.0f, true}, {-100.0f, false}}) {
        gorbul->objects->ReleaseAll();
        gorbul->SpawnObject(920, atX, 300.0f, 1, 1, 0.0f, 0.0f, 0.0f);
        harness.Step();
        EXPECT_EQ(Objects(920, 1).size(), out ? 1u : 0u) << atX;
    }
    // A charge on the ellipse launches a bouncer after 60 frames; at difficulty 0 it lays no trail,
    // at 1 it does.
    for (const auto& [difficulty, trail] : {std::pair{0, false}, {1, true}}) {
        SCOPED_TRACE(difficulty);
        BattleStateInstance.difficulty = difficulty;
        gorbul->objects->ReleaseAll();
        gorbul->SpawnObject(930, 0.0f, 0.0f, 1, 1, 90.0f, 7.5f, 6.0f, 120.0f);
        for (int i = 0; i < 70; ++i)
            harness.Step();
        ASSERT_EQ(Objects(930, 0).size(), 1u) << "the bouncer";
        EXPECT_EQ(Objects(930, 0).front()->objectCounters[2], difficulty == 0 ? 15 : 5) << "its guard limit";
        for (int i = 0; i < 10; ++i)
            harness.Step();
        size_t pieces = 0;
        for (const GorbulObject* piece : Objects(930, 3))
            pieces += piece->Param(2) == 3.0f && std::abs(piece->Param(3) - 24.0f) < 0.01f ? 1 : 0;
        EXPECT_EQ(pieces > 0, trail) << "trail pieces living a fifth of the bouncer's 120 frames";
    }
    // A mote's radius shrinks by 5 % a frame toward the gather point.
    gorbul->objects->ReleaseAll();
    gorbul->SpawnObject(970, 0.0f, 0.0f, 1, 1, 0.0f, 400.0f, 0.0f);
    harness.Step();
    ASSERT_EQ(Objects(970).size(), 1u);
    EXPECT_FLOAT_EQ(Objects(970).front()->Param(1), 380.0f);
}

// A bouncer turns only while it moves toward the edge it has passed: forward beyond x 1280, backward
// below x 0; one at rest beyond an edge moves neither way and keeps its speed and its heading.
TEST_F(GorbulStory, TheBouncerTurnsOnlyTowardTheEdgeItPassed) {
    Prepare(-1);
    struct Row {
        float x;
        float angle;
        float speed;
        float vxAfter;
    };
    const Row rows[] = {
        {1300.0f, 0.0f, 5.0f, -5.0f},    // forward beyond the right edge: turned
        {1300.0f, 180.0f, 5.0f, -5.0f},  // backward there: kept
        {-20.0f, 180.0f, 5.0f, 5.0f},    // backward beyond the left edge: turned
        {-20.0f, 0.0f, 0.0f, 0.0f},      // at rest there: kept
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << " at " << row.angle << " speed " << row.speed);
        gorbul->objects->ReleaseAll();
        auto* bouncer = static_cast<GorbulObject*>(
            gorbul->SpawnObject(930, row.x, 300.0f, 1, 1, row.angle, row.speed, 0.0f, 120.0f));
        ASSERT_NE(bouncer, nullptr);
        bouncer->Update();
        EXPECT_FLOAT_EQ(bouncer->vx, row.vxAfter);
        if (row.speed == 0.0f) {
            EXPECT_FALSE(std::signbit(bouncer->vx)) << "its rest is not turned into a backward one";
            EXPECT_FLOAT_EQ(bouncer->P(0), 0.0f) << "its heading stays forward, not 180";
        }
    }
}

}  // namespace

// A story stage against a story Gorbul on his final card: the final entrance starts the minute, the
// leaps and rains follow, and when the minute has run out the time-out knocks out the player, who
// stands still, on time: the stage goes on to its "Timeout" scene.
TEST_F(StoryStageRun, AStageAgainstGorbulsFinalCardRunsToItsTimeOut) {
    harness.BeginMatch(kModeStory, 13, &MakeCharacter<Gorbul>);
    CBattleManagerBase* manager = harness.Manager();
    ASSERT_NE(manager, nullptr);
    for (int tick = 0; tick < 2000 && manager->state != kBattleFight; ++tick)
        harness.Tick();
    ASSERT_EQ(manager->state, kBattleFight);
    auto& story = static_cast<Gorbul&>(*manager->fighters[1]);
    ASSERT_EQ(story.controlMode, kControlStoryComputer);
    // The final card, as the knock-out that ends the card before it leaves him: not entered, the
    // step at 0, in his story idle.
    story.hand.assign(1, HandCard{16, 1, {}});
    story.cardsInHand = 1;
    story.fighterFlag = 0;
    for (int16_t& counter : story.fighterCounters)
        counter = 0;
    story.SetAction(kActionStoryIdle);
    std::set<int16_t> actions;
    bool countdownShown = false;
    for (int tick = 0; tick < 20000 && manager->state < kBattleResult; ++tick) {
        harness.Tick();
        actions.insert(story.action);
        countdownShown = countdownShown || story.counterDisplayValue == 60;
    }
    EXPECT_EQ(manager->state, kBattleResult);
    for (const int16_t id : {771, 750, 751, 756})
        EXPECT_EQ(actions.count(id), 1u) << id;
    EXPECT_TRUE(countdownShown) << "the minute was started";
    EXPECT_LE(story.counterDisplayValue, 0) << "it ran out";
    EXPECT_EQ(manager->fighters[0]->knockedOut, 3) << "the player knocked out on time";
}

// The other cards' stage: entered once and beaten.
TEST_F(StoryStageRun, AStageAgainstGorbulsCardsRunsToItsEnd) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Gorbul>, {0, 4, 8, 12});
    EXPECT_EQ(actions.count(710), 1u) << "he leapt and slammed";
}

}  // namespace gorbul_test
