// Drummel as a story opponent and in the story's scenes: his story computer player's patterns by the
// head card (the entrance, each group's first steps, a hit and a knock-out, the cards that start
// nothing and the hand-over), the story jump's draws, the entrance 770; his scenario codes as a
// table (an unknown code done at once), the sinking camera; the scene moves: the orb throws of 780
// with the heavy orb 809 that bursts on the floor, the pose 788 and its holds, the drops and
// landings 795, 797, 798, the exit 791, the story dash 707 and back dash 708.
#include <gtest/gtest.h>

#include <algorithm>

#include "drummel_fixture.h"

namespace drummel_test {
namespace {

using DrummelStory = DrummelFixture;

Drummel& StoryOpponent(DrummelFixture& f, int16_t card) {
    Drummel& d = f.Start();
    d.controlMode = kControlStoryComputer;
    d.hand.assign({HandCard{card, 1, {}}});
    d.cardsInHand = 1;
    return d;
}

// One frame of his story computer player, then of the battle.
void Think(DrummelFixture& f, Drummel& d) {
    d.UpdateStoryComputerInput();
    f.harness.Step();
}

// Cards 0..11 open with the entrance, which declares the card; then each group takes its first
// step: a story jump (0..3), the rush (4..7), the hop into the blade ring (8..11). Cards 12..15 go
// straight into the boss orbit attack.
TEST_F(DrummelStory, EachPatternOpensWithTheEntranceAndTakesItsFirstStep) {
    struct Case {
        int16_t card;
        bool jumps;
        int16_t firstStep;
    };
    for (const Case& c : {Case{0, true, 0}, Case{3, true, 0}, Case{4, false, 720}, Case{7, false, 720},
                          Case{8, false, 731}, Case{11, false, 731}}) {
        SCOPED_TRACE(c.card);
        Drummel& d = StoryOpponent(*this, c.card);
        d.UpdateStoryComputerInput();
        EXPECT_EQ(d.action, 770);
        for (int i = 0; i < 200 && d.action == 770; ++i)
            Think(*this, d);
        EXPECT_EQ(d.storyEngaged, 1);
        EXPECT_EQ(d.storyCardDeclared, 1);
        d.UpdateStoryComputerInput();
        if (c.jumps)
            EXPECT_TRUE(d.action >= 701 && d.action <= 703) << d.action;
        else
            EXPECT_EQ(d.action, c.firstStep);
    }
    for (const int16_t card : {12, 15}) {
        Drummel& d = StoryOpponent(*this, card);
        d.UpdateStoryComputerInput();
        EXPECT_EQ(d.action, 740);
    }
}

// After the jump the star barrage comes, then a jump again; the opponent down, he waits standing.
TEST_F(DrummelStory, CardsZeroToThreeAlternateTheJumpAndTheStarBarrage) {
    Drummel& d = StoryOpponent(*this, 1);
    d.storyEngaged = 1;
    d.fighterCounters[3] = 2;
    d.UpdateStoryComputerInput();
    EXPECT_EQ(d.action, 710);
    EXPECT_EQ(d.fighterCounters[3], 1);
    d.SetAction(kActionStand);
    dummy->life = 0;
    d.UpdateStoryComputerInput();
    EXPECT_EQ(d.action, kActionStand);
}

// The entrance declares the card on its frame 5: full life, the card's damage cleared, the step at
// 1, the thirteen pieces of the declaration's frame.
TEST_F(DrummelStory, TheEntranceDeclaresTheCard) {
    Drummel& d = StoryOpponent(*this, 0);
    d.SetAction(770);
    d.life = d.maxLife / 2;
    d.damageTally = 500;
    for (int i = 0; i < 40 && d.storyEngaged == 0; ++i)
        harness.Step();
    EXPECT_EQ(d.storyEngaged, 1);
    EXPECT_EQ(d.life, d.maxLife);
    EXPECT_EQ(d.damageTally, 0);
    EXPECT_EQ(d.fighterCounters[3], 1);
    EXPECT_EQ(Objects(970).size(), 13u);
    for (int i = 0; i < 200 && d.action == 770; ++i)
        harness.Step();
    EXPECT_EQ(d.action, kActionStand);
}

// The story jump carries him mostly toward the middle: its x speed is a draw of 16 less 2 that
// way, the y speed 10..15, the gravity 0.35..0.49; 702 and 703 take the fast ones.
TEST_F(DrummelStory, TheStoryJumpHeadsMostlyForTheMiddle) {
    struct Case {
        float x;
        int8_t facing;
        float towardMiddle;  // the sign of x speeds toward the middle, along the facing
    };
    for (const Case& c : {Case{200.0f, 1, 1.0f}, Case{200.0f, -1, -1.0f}, Case{1000.0f, 1, -1.0f},
                          Case{1000.0f, -1, 1.0f}}) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(seed);
            Drummel& d = Start(seed);
            d.x = c.x;
            d.direction = c.facing;
            d.StoryJump();
            const float along = d.storyJump[0] * c.towardMiddle;
            EXPECT_GE(along, -2.0f);
            EXPECT_LE(along, 13.0f);
            EXPECT_GE(d.storyJump[1], 10.0f);
            EXPECT_LE(d.storyJump[1], 15.0f);
            EXPECT_GE(d.storyJump[2], 0.35f - 1e-5f);
            EXPECT_LE(d.storyJump[2], 0.49f + 1e-5f);
            const int16_t expected = d.storyJump[0] >= 5.0f ? 702 : d.storyJump[0] <= -5.0f ? 703 : 701;
            EXPECT_EQ(d.action, expected);
        }
    }
}

// A hit once he has declared puts the pattern at its step again (cards 0..3 a drawn one with the
// timer at 600, 4..7 the first with 180); knocked out, he is no longer engaged and enters again.
TEST_F(DrummelStory, AHitResumesThePatternAndAKnockOutMakesHimEnterAgain) {
    Drummel& a = StoryOpponent(*this, 0);
    a.storyEngaged = 1;
    a.SetAction(60);
    a.UpdateStoryComputerInput();
    EXPECT_GE(a.fighterCounters[3], 1);
    EXPECT_LE(a.fighterCounters[3], 2);
    EXPECT_EQ(a.fighterCounters[2], 600);
    EXPECT_EQ(a.storyEngaged, 1);

    Drummel& b = StoryOpponent(*this, 5);
    b.storyEngaged = 1;
    b.SetAction(60);
    b.UpdateStoryComputerInput();
    EXPECT_EQ(b.fighterCounters[3], 1);
    EXPECT_EQ(b.fighterCounters[2], 180);
    b.life = 0;
    b.UpdateStoryComputerInput();
    EXPECT_EQ(b.storyEngaged, 0);
    b.life = b.maxLife;
    b.SetAction(kActionStoryIdle);
    b.fighterCounters[3] = 0;
    b.UpdateStoryComputerInput();
    EXPECT_EQ(b.action, 770);
}

// Cards 16..247 leave him standing; 248..255 hand him to the ordinary computer player, out of the
// story idle first.
TEST_F(DrummelStory, OtherCardsStartNothingAndTheLastOnesHandHimOver) {
    for (const int16_t card : {16, 100, 247}) {
        SCOPED_TRACE(card);
        Drummel& d = StoryOpponent(*this, card);
        d.UpdateStoryComputerInput();
        EXPECT_EQ(d.action, kActionStand);
        EXPECT_EQ(d.stickX, 0);
    }
    Drummel& d = StoryOpponent(*this, 250);
    d.SetAction(kActionStoryIdle);
    d.UpdateStoryComputerInput();
    EXPECT_NE(d.action, kActionStoryIdle);
}

TEST_F(DrummelStory, HisScenarioCodesPlaceAndPoseHim) {
    struct Case {
        int32_t code;
        int16_t action;    // -1: unchanged
        int16_t sequence;  // -1: any
        float x;           // -1: unchanged
        float y;           // -1: unchanged
        int8_t facing;     // 0: unchanged
        bool busy;
    };
    const Case cases[] = {
        {1, -1, -1, 100.0f, -1.0f, 0, false},    {2, -1, -1, -1.0f, -1.0f, 0, false},
        {3, -1, -1, -1.0f, -1.0f, 0, false},     {4, -1, -1, -1.0f, -1.0f, 0, false},
        {5, 0, 0, 0.0f, 0.0f, 0, false},         {6, 790, 2, 480.0f, 800.0f, 0, false},
        {7, -1, -1, -1.0f, -1.0f, 0, true},      {51, -1, -1, -1.0f, -1.0f, 0, true},
        {8, 139, -1, -1.0f, -1.0f, 0, false},    {9, 795, 0, 70.0f, 240.0f, 0, false},
        {11, -1, -1, -1.0f, -1.0f, 0, false},    {50, 797, 0, 70.0f, 240.0f, 0, false},
        {101, 798, 0, 1218.0f, 240.0f, 0, false}, {102, -1, -1, -1.0f, -1.0f, 0, true},
        {106, -1, -1, -1.0f, -1.0f, 0, true},    {111, -1, -1, -1.0f, -1.0f, 0, true},
        {121, -1, -1, -1.0f, -1.0f, 0, true},    {103, -1, -1, -1.0f, -1.0f, 0, false},
        {107, -1, -1, -1.0f, -1.0f, 0, false},   {110, 796, -1, -1.0f, -1.0f, 0, false},
        {113, -1, -1, -1.0f, -1.0f, 0, false},   {120, 796, -1, -1.0f, -1.0f, 1, false},
        {312, -1, -1, -1.0f, -1.0f, 0, false},   {400, 780, 0, 1000.0f, 400.0f, -1, false},
        {401, -1, -1, -1.0f, -1.0f, 0, false},   {402, 788, 0, -1.0f, -1.0f, 0, false},
        {403, 788, 1, -1.0f, -1.0f, 0, false},   {404, 788, 3, -1.0f, -1.0f, 0, false},
        {405, 788, 5, -1.0f, -1.0f, 0, false},   {406, -1, -1, -1.0f, -1.0f, 0, true},
        {407, 99, 2, -1.0f, -1.0f, 0, false},    {408, 780, 2, 800.0f, 560.0f, -1, false},
        {409, -1, -1, -1.0f, -1.0f, 0, false},   {410, 780, 5, -1.0f, -1.0f, -1, false},
        {411, 791, 0, -1.0f, -1.0f, 0, false},
        // Codes he does not know are done at once, so that no script waits on them for good.
        {999, -1, -1, -1.0f, -1.0f, 0, false},   {12, -1, -1, -1.0f, -1.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Drummel& d = Start();
        d.SetAction(60);  // busy elsewhere, so the waits wait
        const float xBefore = d.x;
        const float yBefore = d.y;
        const int8_t facingBefore = d.direction;
        EXPECT_EQ(d.HandleCharacterScenarioCommand(c.code), c.busy);
        if (c.action >= 0)
            EXPECT_EQ(d.action, c.action);
        if (c.sequence >= 0)
            EXPECT_EQ(d.sequenceIndex, c.sequence);
        EXPECT_FLOAT_EQ(d.x, c.x >= 0.0f ? c.x : xBefore);
        EXPECT_FLOAT_EQ(d.y, c.y >= 0.0f ? c.y : yBefore);
        EXPECT_EQ(d.direction, c.facing != 0 ? c.facing : facingBefore);
    }
    Drummel& d = Start();
    // The story props' signal is not his: 8 lays him on his carrier and 190 leaves it alone.
    d.storySignal = 1;
    EXPECT_FALSE(d.HandleCharacterScenarioCommand(8));
    EXPECT_EQ(Objects(999).size(), 1u);
    EXPECT_EQ(d.storySignal, 1);
    d.storySignal = 0;
    EXPECT_FALSE(d.HandleCharacterScenarioCommand(190));
    EXPECT_EQ(d.storySignal, 0);
    d.SetActionSequence(788, 6);
    EXPECT_FALSE(d.HandleCharacterScenarioCommand(406));
    d.SetAction(780);
    EXPECT_TRUE(d.HandleCharacterScenarioCommand(401));
    EXPECT_FALSE(d.HandleCharacterScenarioCommand(107));
    EXPECT_EQ(d.actionCounters[2], 1);
    EXPECT_FALSE(d.HandleCharacterScenarioCommand(411));
    EXPECT_EQ(d.clampToStage, 1) << "791's start keeps to the walls until its sequence 1";
}

// 130 pins the camera 360 high; 131 lowers it a unit a call: busy 359 times, done on the call that
// brings it to 0.
TEST_F(DrummelStory, TheSinkingCameraAnswers359TimesThenIsDone) {
    Drummel& d = Start();
    EXPECT_FALSE(d.HandleCharacterScenarioCommand(130));
    int busy = 0;
    while (d.HandleCharacterScenarioCommand(131) && busy < 1000)
        ++busy;
    EXPECT_EQ(busy, 359);
    EXPECT_EQ(d.actionCounters[0], 0);
}

// Code 400: he falls in from (1000, 400), throws one heavy orb at once, lands, slides hardly
// further left than 800 and idles once the animation reaches its sequence 2. The orb bursts on the floor
// into the ground blast (the pillar, its base and eight pieces of debris).
TEST_F(DrummelStory, TheFallingOrbThrowThrowsOnceAndIdles) {
    Drummel& d = Start();
    dummy->x = 300.0f;
    d.HandleCharacterScenarioCommand(400);
    harness.Step();
    ASSERT_EQ(Objects(809, 0).size(), 1u);
    EXPECT_GT(Objects(809, 0).front()->hitCounter, 0);
    bool burst = false;
    for (int i = 0; i < 400 && d.action == 780; ++i) {
        harness.Step();
        burst = burst || !Objects(821, 9).empty();
    }
    EXPECT_EQ(d.action, kActionStoryIdle);
    // Raised to 800 each frame of the slide before its last step of motion.
    EXPECT_GT(d.x, 790.0f);
    EXPECT_TRUE(burst);
    EXPECT_EQ(Objects(809, 0).size(), 0u);
}

// Code 408 sets it at its sequence 2 at (800, 560): one orb, then the fall that lands at x 800 into
// the landing 10; code 410's fall lands the same way.
TEST_F(DrummelStory, TheSinkingThrowThrowsOnceAndLandsAt800) {
    for (const int32_t code : {408, 410}) {
        SCOPED_TRACE(code);
        Drummel& d = Start();
        dummy->x = 300.0f;
        if (code == 410)
            d.y = 300.0f;
        d.HandleCharacterScenarioCommand(code);
        int orbs = 0;
        for (int i = 0; i < 600 && d.action == 780; ++i) {
            harness.Step();
            orbs = std::max(orbs, static_cast<int>(Objects(809, 0).size()));
        }
        EXPECT_EQ(orbs, code == 408 ? 1 : 0);
        EXPECT_EQ(d.action, 10);
        EXPECT_FLOAT_EQ(d.x, 800.0f);
        EXPECT_FLOAT_EQ(d.y, d.GetFloorHeight());
    }
}

// 402's pose goes back to the idle by itself; 403's holds; 405's runs into the hold 406 waits for.
// The throw's glide down (its sequence 4) sets off before that frame's fall: set there from outside,
// its first frame already drifts forward at 1 facing left and falls by its gravity of 0.25.
TEST_F(DrummelStory, TheThrowsGlideDownSetsOffBeforeItsFirstFall) {
    Drummel& d = Start();
    d.y = 400.0f;
    d.direction = 1;
    d.SetActionSequence(780, 4);
    d.vx = 0.0f;
    d.vy = 0.0f;
    d.ay = 0.0f;
    harness.Step();
    ASSERT_EQ(d.action, 780);
    EXPECT_EQ(d.direction, -1);
    EXPECT_FLOAT_EQ(d.vx, 1.0f);
    EXPECT_FLOAT_EQ(d.vy, -0.25f);
}

TEST_F(DrummelStory, ThePoseHoldsWhereTheCodesPutIt) {
    Drummel& d = Start();
    d.HandleCharacterScenarioCommand(402);
    for (int i = 0; i < 60 && d.action == 788; ++i)
        harness.Step();
    EXPECT_EQ(d.action, kActionStoryIdle);
    d.HandleCharacterScenarioCommand(403);
    for (int i = 0; i < 60; ++i)
        harness.Step();
    EXPECT_EQ(d.action, 788);
    EXPECT_EQ(d.sequenceIndex, 1);
    d.HandleCharacterScenarioCommand(405);
    int calls = 0;
    while (d.HandleCharacterScenarioCommand(406) && calls < 200) {
        harness.Step();
        ++calls;
    }
    EXPECT_GT(calls, 0);
    EXPECT_EQ(d.sequenceIndex, 6);
}

// The drop lands and idles; the landings fall in, slide, hop back and land at 480 (797, then
// standing) or 800 (798, then the story idle).
TEST_F(DrummelStory, TheDropsAndLandingsComeToTheirMarks) {
    struct Case {
        int32_t code;
        int16_t action;
        float markX;  // -1: anywhere
        int16_t end;
    };
    for (const Case& c : {Case{9, 795, -1.0f, kActionStoryIdle}, Case{50, 797, 480.0f, kActionStand},
                          Case{101, 798, 800.0f, kActionStoryIdle}}) {
        SCOPED_TRACE(c.code);
        Drummel& d = Start();
        dummy->x = c.code == 101 ? 200.0f : 1200.0f;
        d.HandleCharacterScenarioCommand(c.code);
        bool landedAtMark = false;
        for (int i = 0; i < 600 && d.action == c.action; ++i) {
            harness.Step();
            landedAtMark = landedAtMark || (d.sequenceIndex == 4 && d.x == c.markX);
        }
        EXPECT_EQ(d.action, c.end);
        EXPECT_FLOAT_EQ(d.y, d.GetFloorHeight());
        if (c.markX >= 0.0f)
            EXPECT_TRUE(landedAtMark);
    }
}

// The exit rises (never sinking) and leaves the stage's walls behind.
TEST_F(DrummelStory, TheExitRisesOverTheWalls) {
    Drummel& d = Start();
    dummy->x = 1200.0f;
    d.HandleCharacterScenarioCommand(411);
    float lastY = d.y;
    for (int i = 0; i < 50 && d.action == 791; ++i) {
        harness.Step();
        EXPECT_GE(d.y, lastY);
        lastY = d.y;
    }
    EXPECT_EQ(d.clampToStage, 0);
    EXPECT_GT(lastY, 100.0f);
}

// The story dash launches at 15 and runs back into the idle; the back dash hops back, lands and
// idles.
TEST_F(DrummelStory, TheStoryDashesRunBackIntoTheIdle) {
    Drummel& d = Start();
    dummy->x = 1200.0f;
    d.SetAction(707);
    float fastest = 0.0f;
    for (int i = 0; i < 200 && d.action == 707; ++i) {
        harness.Step();
        fastest = std::max(fastest, d.vx);
    }
    EXPECT_FLOAT_EQ(fastest, 15.0f);
    EXPECT_EQ(d.action, kActionStoryIdle);
    Drummel& b = Start();
    b.x = 600.0f;
    dummy->x = 1200.0f;
    b.SetAction(708);
    bool airborne = false;
    for (int i = 0; i < 200 && b.action == 708; ++i) {
        harness.Step();
        airborne = airborne || b.y > b.GetFloorHeight();
    }
    EXPECT_TRUE(airborne);
    EXPECT_EQ(b.action, kActionStoryIdle);
    EXPECT_LT(b.x, 600.0f);
    EXPECT_FLOAT_EQ(b.y, b.GetFloorHeight());
}

}  // namespace
}  // namespace drummel_test
