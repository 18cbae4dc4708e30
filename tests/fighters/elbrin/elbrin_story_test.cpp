// Elbrin as a story opponent and in the story's scenes: his story computer player's patterns by the
// head card (the declaration, the steps of each pattern, the hand-over, the cards that start
// nothing); the declaration 770; his scenario codes as a table (placements, poses, waits, an unknown
// code done at once); the rising camera; his poses and entries.
#include <gtest/gtest.h>

#include <algorithm>

#include "elbrin_fixture.h"

namespace elbrin_test {
namespace {

using ElbrinScenes = ElbrinFixture;

// Elbrin as the story opponent with `card` at the head of his hand.
Elbrin& StoryOpponent(ElbrinFixture& f, int16_t card) {
    Elbrin& e = f.Start();
    e.controlMode = kControlStoryComputer;
    e.hand.assign({HandCard{card, 1, {}}});
    e.cardsInHand = 1;
    return e;
}

// One frame of his story computer player, then of his action; the motion applied.
void Think(ElbrinFixture& f, Elbrin& e) {
    e.UpdateStoryComputerInput();
    f.harness.Step();
}

TEST_F(ElbrinScenes, EachPatternOpensWithTheDeclarationAndTakesItsFirstStep) {
    struct Case {
        int16_t card;
        int16_t firstStep;
    };
    for (const Case& c : {Case{0, 715}, Case{3, 715}, Case{4, 725}, Case{7, 725}, Case{8, 703}, Case{11, 703}}) {
        SCOPED_TRACE(c.card);
        Elbrin& e = StoryOpponent(*this, c.card);
        e.UpdateStoryComputerInput();
        EXPECT_EQ(e.action, 770);
        for (int i = 0; i < 200 && e.action == 770; ++i)
            Think(*this, e);
        EXPECT_EQ(e.storyEngaged, 1);
        EXPECT_EQ(e.storyCardDeclared, 1);
        e.UpdateStoryComputerInput();
        EXPECT_EQ(e.action, c.firstStep);
    }
}

// The declaration refills his life and drops the card's damage on its frame 3.
TEST_F(ElbrinScenes, TheDeclarationRestoresHisLifeBeforeHisOwnSpellPicture) {
    Elbrin& e = StoryOpponent(*this, 0);
    e.SetAction(770);
    e.life = e.maxLife / 2;
    e.damageTally = 500;
    for (int i = 0; i < 30 && e.storyEngaged == 0; ++i)
        harness.Step();
    EXPECT_EQ(e.storyEngaged, 1);
    EXPECT_EQ(e.life, e.maxLife);
    EXPECT_EQ(e.damageTally, 0);
    EXPECT_EQ(e.fighterCounters[3], 1) << "the routine's state back at its first step";
    EXPECT_EQ(e.spellBackgroundIndex, 0) << "his spell picture 0, not the story picture 2";
    EXPECT_EQ(e.spellBackgroundTimer, -1) << "kept until replaced";
}

// Cards 12..247 leave him standing; 248..255 hand him to the ordinary computer player, out of the
// story idle first.
TEST_F(ElbrinScenes, OtherCardsStartNothingAndTheLastOnesHandHimOver) {
    for (int16_t card : {12, 100, 247}) {
        SCOPED_TRACE(card);
        Elbrin& e = StoryOpponent(*this, card);
        e.UpdateStoryComputerInput();
        EXPECT_EQ(e.action, kActionStand);
        EXPECT_EQ(e.stickX, 0);
        EXPECT_EQ(e.specialCommands, 0u);
    }
    Elbrin& e = StoryOpponent(*this, 250);
    e.SetAction(700);
    e.UpdateStoryComputerInput();
    EXPECT_NE(e.action, 700);
}

// Pattern C declares even while engaged; pattern B starts its volley only once the hover has
// drifted its 60 frames.
TEST_F(ElbrinScenes, PatternCDeclaresWhileEngagedAndPatternBWaitsOnItsHover) {
    Elbrin& c = StoryOpponent(*this, 8);
    c.storyEngaged = 1;
    c.UpdateStoryComputerInput();
    EXPECT_EQ(c.action, 770);

    Elbrin& b = StoryOpponent(*this, 4);
    b.storyEngaged = 1;
    b.fighterCounters[3] = 1;
    b.UpdateStoryComputerInput();
    ASSERT_EQ(b.action, 725);
    int frames = 0;
    while (b.action == 725 && frames < 200) {
        Think(*this, b);
        ++frames;
    }
    EXPECT_EQ(b.action, 721);
    EXPECT_GE(frames, 60);
}

// A hit while engaged puts pattern A at a later state with its timer at 600; knocked out he is no
// longer engaged.
TEST_F(ElbrinScenes, AHitMovesPatternAOnAndAKnockOutDisengagesHim) {
    Elbrin& e = StoryOpponent(*this, 0);
    e.storyEngaged = 1;
    e.SetAction(60);
    e.UpdateStoryComputerInput();
    EXPECT_GE(e.fighterCounters[3], 1);
    EXPECT_LE(e.fighterCounters[3], 3);
    EXPECT_EQ(e.fighterCounters[2], 600);
    e.life = 0;
    e.UpdateStoryComputerInput();
    EXPECT_EQ(e.storyEngaged, 0);
}

TEST_F(ElbrinScenes, HisScenarioCodesPlaceAndPoseHim) {
    struct Case {
        int32_t code;
        int16_t action;    // -1: unchanged
        int16_t sequence;  // -1: any
        float x;           // -1: unchanged
        int8_t facing;     // 0: unchanged
        bool busy;
    };
    const Case cases[] = {
        {9, 795, 0, 70.0f, 0, false},      {50, 797, 0, 0.0f, 0, false},     {101, 798, 0, 1218.0f, 0, false},
        {20, 0, 0, 100.0f, 0, false},      {5, 0, 0, 0.0f, 0, false},        {300, 780, 0, 480.0f, 1, false},
        {301, 700, 0, 480.0f, -1, false},  {302, 788, 1, -1.0f, 1, false},   {303, 788, 9, -1.0f, 0, false},
        {304, 791, 0, -1.0f, 0, false},    {305, 788, 11, -1.0f, 0, false},  {309, 788, 13, -1.0f, 0, false},
        {310, 788, 15, 480.0f, 1, false},  {312, 788, 22, -1.0f, 0, false},  {314, 788, 26, -1.0f, 0, false},
        {315, 788, 28, -1.0f, 0, false},   {400, 780, 0, 800.0f, -1, false}, {401, 700, 0, 800.0f, 1, false},
        {402, 788, 7, -1.0f, 0, false},    {403, 788, 1, -1.0f, 0, false},   {404, 788, 3, -1.0f, 0, false},
        {405, 788, 1, -1.0f, -1, false},   {406, 788, 5, -1.0f, 0, false},   {407, 788, 6, -1.0f, 0, false},
        {120, 796, -1, -1.0f, 1, false},   {110, 796, -1, -1.0f, 0, false},  {8, 139, -1, -1.0f, 0, false},
        {1, -1, -1, 100.0f, 0, false},     {7, -1, -1, -1.0f, 0, true},      {51, -1, -1, -1.0f, 0, true},
        {102, -1, -1, -1.0f, 0, true},     {121, -1, -1, -1.0f, 0, true},    {311, -1, -1, -1.0f, 0, true},
        {999, -1, -1, -1.0f, 0, false},    {107, -1, -1, -1.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Elbrin& e = Start();
        e.SetAction(60);  // busy elsewhere, so the waits wait
        const float xBefore = e.x;
        const int8_t facingBefore = e.direction;
        EXPECT_EQ(e.HandleCharacterScenarioCommand(c.code), c.busy);
        if (c.action >= 0)
            EXPECT_EQ(e.action, c.action);
        if (c.sequence >= 0)
            EXPECT_EQ(e.sequenceIndex, c.sequence);
        EXPECT_FLOAT_EQ(e.x, c.x >= 0.0f ? c.x : xBefore);
        EXPECT_EQ(e.direction, c.facing != 0 ? c.facing : facingBefore);
    }
    // 311 is done exactly while the pose is at its sequence 6, 313 once it has left the pose.
    Elbrin& e = Start();
    e.SetActionSequence(788, 6);
    EXPECT_FALSE(e.HandleCharacterScenarioCommand(311));
    EXPECT_TRUE(e.HandleCharacterScenarioCommand(313));
    e.SetActionSequence(788, 7);
    EXPECT_TRUE(e.HandleCharacterScenarioCommand(311));
    e.SetAction(0);
    EXPECT_FALSE(e.HandleCharacterScenarioCommand(313));
    EXPECT_EQ(e.actionCounters[2], 0);
    EXPECT_FALSE(e.HandleCharacterScenarioCommand(107));
    EXPECT_EQ(e.actionCounters[2], 1);
    // A shared scene code that is not his (190, another fighter's prop let go) does nothing.
    e.storySignal = 5;
    EXPECT_FALSE(e.HandleCharacterScenarioCommand(190));
    EXPECT_EQ(e.storySignal, 5);
    EXPECT_FALSE(e.HandleCharacterScenarioCommand(8));
    EXPECT_EQ(e.storySignal, 5);
    EXPECT_EQ(Objects(999).size(), 1u);
}

// Code 105 drops him 250 in front of the opponent (the side it faces), 960 high, facing it.
TEST_F(ElbrinScenes, Code105DropsHimInFrontOfTheOpponent) {
    Elbrin& e = Start();
    dummy->x = 600.0f;
    dummy->direction = -1;
    EXPECT_FALSE(e.HandleCharacterScenarioCommand(105));
    EXPECT_FLOAT_EQ(e.x, 350.0f);
    EXPECT_FLOAT_EQ(e.y, 960.0f);
    EXPECT_EQ(e.direction, 1);
    EXPECT_EQ(e.action, 795);
}

// 307 primes the rise, 308 lifts the pinned camera until its speed has run down: about 80 calls and
// 160 units.
TEST_F(ElbrinScenes, TheRisingCameraRunsDown) {
    Elbrin& e = Start();
    e.HandleCharacterScenarioCommand(307);
    int calls = 1;
    while (e.HandleCharacterScenarioCommand(308) && calls < 200)
        ++calls;
    EXPECT_GE(calls, 79);
    EXPECT_LE(calls, 81);
    EXPECT_NEAR(e.actionValues[1], 162.0f, 3.0f);
}

// 310 drops him from 960: he lands (the pose's 16), rises and lands again, waits 60 frames and
// comes back to the hold of sequence 6, which 311 waits for; 312 then crouches him (22) into the
// leap of 23, and he lands (10) out of its fall.
TEST_F(ElbrinScenes, TheFallAndRiseComesBackToItsHold) {
    Elbrin& e = Start();
    dummy->x = 1200.0f;
    e.HandleCharacterScenarioCommand(310);
    bool landed = false;
    int frames = 0;
    while (e.HandleCharacterScenarioCommand(311) && frames < 600) {
        harness.Step();
        landed = landed || e.sequenceIndex == 16;
        ++frames;
    }
    EXPECT_TRUE(landed);
    EXPECT_GT(frames, 60);
    ASSERT_EQ(e.action, 788);
    EXPECT_EQ(e.sequenceIndex, 6);
    EXPECT_FALSE(e.HandleCharacterScenarioCommand(312));
    float highest = e.y;
    for (int i = 0; i < 120 && e.HandleCharacterScenarioCommand(313); ++i) {
        harness.Step();
        highest = std::max(highest, e.y);
    }
    EXPECT_GT(highest, e.GetFloorHeight() + 100.0f) << "no leap";
    EXPECT_NE(e.action, 788);
    EXPECT_FLOAT_EQ(e.y, e.GetFloorHeight());
}

// His entrances land into their sequence 1 and run the rest of that frame there: the animation
// steps on the landing frame.
TEST_F(ElbrinScenes, HisEntrancesStepOnTheFrameTheyLand) {
    struct Case {
        int32_t code;
        int16_t action;
    };
    for (const Case c : {Case{9, 795}, Case{50, 797}, Case{101, 798}}) {
        SCOPED_TRACE(c.code);
        Elbrin& e = Start();
        dummy->x = 1200.0f;
        e.HandleCharacterScenarioCommand(c.code);
        ASSERT_EQ(e.action, c.action);
        for (int i = 0; i < 200 && e.action == c.action && e.sequenceIndex == 0; ++i)
            harness.Step();
        ASSERT_EQ(e.action, c.action);
        EXPECT_EQ(e.sequenceIndex, 1);
        EXPECT_EQ(e.sequenceElapsed, 1);
    }
}

// The slide in stops short of x 480; the slide of 798 stops, hops back and lands at x 800.
TEST_F(ElbrinScenes, HisEntriesSlideToTheirMarks) {
    Elbrin& e = Start();
    dummy->x = 1200.0f;
    e.HandleCharacterScenarioCommand(50);
    for (int i = 0; i < 200 && e.action == 797; ++i) {
        harness.Step();
        if (e.sequenceIndex == 1)
            EXPECT_LE(e.x, 480.0f) << "the slide never seen past 480, not even for the frame it reaches it";
    }
    EXPECT_LE(e.x, 480.0f);
    Elbrin& k = Start();
    dummy->x = 100.0f;
    k.HandleCharacterScenarioCommand(101);
    for (int i = 0; i < 400 && k.action == 798 && k.sequenceIndex != 4; ++i)
        harness.Step();
    EXPECT_EQ(k.action, 798);
    EXPECT_EQ(k.sequenceIndex, 4);
    EXPECT_FLOAT_EQ(k.x, 800.0f);
}

// The launch only rises; the sway drifts him to and fro, always facing the way he moves.
TEST_F(ElbrinScenes, TheLaunchRisesAndTheSwayFacesItsWay) {
    Elbrin& e = Start();
    dummy->x = 1200.0f;
    e.HandleCharacterScenarioCommand(304);
    float lastY = e.y;
    for (int i = 0; i < 40 && e.action == 791; ++i) {
        harness.Step();
        EXPECT_GE(e.y, lastY);
        lastY = e.y;
    }
    EXPECT_GT(lastY, 100.0f);
    Elbrin& s = Start();
    s.HandleCharacterScenarioCommand(300);
    bool facedLeft = false, facedRight = false;
    for (int i = 0; i < 80; ++i) {
        harness.Step();
        EXPECT_GE(s.vx, 0.0f);
        facedLeft = facedLeft || s.direction < 0;
        facedRight = facedRight || s.direction > 0;
    }
    EXPECT_TRUE(facedLeft && facedRight);
}

}  // namespace
}  // namespace elbrin_test
