// Hollen in the story's scenes: her scenario codes as a table (placements, poses, waits, an
// unknown code done at once), the camera's pull and the quake of the falling pieces, the walks that
// the codes stop, her leaps and walks in onto their marks, and her system-card actions.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_state.h"
#include "hollen_fixture.h"

namespace hollen_test {
namespace {

using HollenScenes = HollenFixture;

TEST_F(HollenScenes, HerScenarioCodesPlaceAndPoseHer) {
    struct Case {
        int32_t code;
        int16_t action;    // -1: unchanged
        int16_t sequence;  // -1: any
        float x;           // -1: unchanged
        bool busy;
    };
    const Case cases[] = {
        {9, 795, 0, 70.0f, false},    {50, 797, 0, 0.0f, false},     {101, 798, 0, 1218.0f, false},
        {20, 0, 0, 480.0f, false},    {52, 9, -1, 480.0f, false},    {300, 788, 0, -1.0f, false},
        {301, 788, 1, -1.0f, false},  {303, 788, 3, -1.0f, false},   {305, 788, 4, -1.0f, false},
        {317, 788, 10, -1.0f, false}, {335, 788, 29, -1.0f, false},  {304, 791, 0, -1.0f, false},
        {313, 780, 0, -1.0f, false},  {319, 780, 5, 200.0f, false},  {338, 780, 6, -1.0f, false},
        {302, -1, -1, -1.0f, true},   {308, -1, -1, -1.0f, true},    {7, -1, -1, -1.0f, true},
        {53, -1, -1, -1.0f, true},    {102, -1, -1, -1.0f, true},    {106, -1, -1, -1.0f, true},
        {121, -1, -1, -1.0f, true},   {999, -1, -1, -1.0f, false},   {12345, -1, -1, -1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Hollen& h = Start();
        h.SetAction(60);  // busy elsewhere, so the waits wait
        const float xBefore = h.x;
        EXPECT_EQ(h.HandleCharacterScenarioCommand(c.code), c.busy);
        if (c.action >= 0)
            EXPECT_EQ(h.action, c.action);
        if (c.sequence >= 0)
            EXPECT_EQ(h.sequenceIndex, c.sequence);
        EXPECT_FLOAT_EQ(h.x, c.x >= 0.0f ? c.x : xBefore);
    }
    // The waits on 788 end at its sequences 2, 7 and 9; 53 and 102 at the stand, 106 at the idle.
    Hollen& h = Start();
    h.SetActionSequence(788, 7);
    EXPECT_FALSE(h.HandleCharacterScenarioCommand(308));
    EXPECT_TRUE(h.HandleCharacterScenarioCommand(310));
    h.SetAction(0);
    EXPECT_FALSE(h.HandleCharacterScenarioCommand(102));
    EXPECT_TRUE(h.HandleCharacterScenarioCommand(106));
    // 3 lets the camera go and marks her scene as one in the air.
    EXPECT_FALSE(h.HandleCharacterScenarioCommand(3));
    EXPECT_EQ(h.scenarioAirFlag, 1);
}

// Code 105 places her 250 in front of the opponent by its facing, 960 high, facing it.
TEST_F(HollenScenes, Code105DropsHerInFrontOfTheOpponent) {
    Hollen& h = Start();
    dummy->x = 600.0f;
    dummy->direction = -1;
    EXPECT_FALSE(h.HandleCharacterScenarioCommand(105));
    EXPECT_FLOAT_EQ(h.x, 350.0f);
    EXPECT_FLOAT_EQ(h.y, 960.0f);
    EXPECT_EQ(h.direction, 1);
    EXPECT_EQ(h.action, 795);
}

// 328 and 329 pull the camera: the 42nd call of 329 is done. 330 makes its two falling pieces
// once however often it is asked, and is done once they have landed.
TEST_F(HollenScenes, ThePullAndTheQuake) {
    Hollen& h = Start();
    EXPECT_FALSE(h.HandleCharacterScenarioCommand(328));
    int calls = 1;
    while (h.HandleCharacterScenarioCommand(329) && calls < 100)
        ++calls;
    EXPECT_EQ(calls, 42);

    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(h.HandleCharacterScenarioCommand(330));
    EXPECT_EQ(Objects(HollenObject::kScenarioFall).size(), 2u);
    EXPECT_EQ(h.scenarioSpawned, 1);
    h.scenarioDone = 1;
    EXPECT_FALSE(h.HandleCharacterScenarioCommand(330));
    EXPECT_EQ(Objects(HollenObject::kScenarioFall).size(), 2u);
}

// The walk of 319 goes right at 5 until it passes x 850, where 320 stops her in the story idle; 321
// walks her back left until she is below 560.
TEST_F(HollenScenes, TheScenarioWalksStopWhereTheCodesSay) {
    Hollen& h = Start();
    dummy->x = 1200.0f;
    h.HandleCharacterScenarioCommand(319);
    int frames = 0;
    while (h.HandleCharacterScenarioCommand(320) && frames < 400) {
        harness.Step();
        ++frames;
        ASSERT_EQ(h.action, 780);
        EXPECT_FLOAT_EQ(h.vx, 5.0f);
    }
    EXPECT_GT(h.x, 850.0f);
    EXPECT_EQ(h.action, 700);
    EXPECT_FLOAT_EQ(h.vx, 0.0f);
    h.HandleCharacterScenarioCommand(321);
    frames = 0;
    while (h.HandleCharacterScenarioCommand(322) && frames < 400) {
        harness.Step();
        ++frames;
    }
    EXPECT_LT(h.x, 560.0f);
    EXPECT_EQ(h.direction, -1);
    EXPECT_EQ(h.action, 700);
}

// 780 leaps up and lands into its sequence 4; its second leap (sequence 7) flies at (x - 480) / 40
// and lands at exactly x 480.
TEST_F(HollenScenes, TheLeapsLandOnTheirMarks) {
    Hollen& h = Start();
    dummy->x = 1200.0f;
    h.SetAction(780);
    ASSERT_TRUE(StepUntilSequence(1));
    harness.Step();
    EXPECT_GT(h.y, 0.0f);
    ASSERT_TRUE(StepUntilSequence(4));
    EXPECT_FLOAT_EQ(h.y, 0.0f);

    Hollen& k = Start();
    dummy->x = 1200.0f;
    k.x = 880.0f;
    k.HandleCharacterScenarioCommand(338);
    ASSERT_TRUE(StepUntilSequence(7, 200));
    EXPECT_FLOAT_EQ(k.vx, 10.0f);
    ASSERT_TRUE(StepUntilSequence(10, 200));
    EXPECT_FLOAT_EQ(k.x, 480.0f);
    EXPECT_FLOAT_EQ(k.y, 0.0f);
}

// 797 never leaves her right of 480 and 798 never left of 800 while they walk; both slow by 1 a
// frame to a stop and stand her at their end.
TEST_F(HollenScenes, TheWalksInStopAtTheirMarks) {
    struct Case {
        int32_t code;
        int16_t walk;
        bool fromLeft;
    };
    for (const Case c : {Case{50, 797, true}, Case{101, 798, false}}) {
        SCOPED_TRACE(c.code);
        Hollen& h = Start();
        dummy->x = c.fromLeft ? 1200.0f : 100.0f;
        h.direction = c.fromLeft ? int8_t{1} : int8_t{-1};
        h.HandleCharacterScenarioCommand(c.code);
        float lastSpeed = 100.0f;
        for (int i = 0; i < 300 && h.action == c.walk; ++i) {
            harness.Step();
            if (h.action != c.walk || h.sequenceIndex != 1)
                continue;
            if (c.fromLeft)
                EXPECT_LE(h.x, 480.0f);
            else
                EXPECT_GE(h.x, 800.0f);
            EXPECT_LE(h.vx, std::max(0.0f, lastSpeed - 1.0f));
            lastSpeed = h.vx;
        }
        EXPECT_EQ(h.action, 0);
        EXPECT_FLOAT_EQ(h.vx, 0.0f);
    }
}

// The story dash runs at 15, braked to 12, for 31 frames of its sequence 1, and brakes by 0.5 a
// frame from the frame it runs on into its sequence 2.
TEST_F(HollenScenes, TheStoryDashBrakesFromTheFrameItEntersItsSequence2) {
    Hollen& h = Start();
    dummy->x = 1200.0f;
    h.SetAction(707);
    for (int i = 0; i < 120 && h.action == 707 && h.sequenceIndex < 2; ++i)
        harness.Step();
    ASSERT_EQ(h.action, 707);
    ASSERT_EQ(h.sequenceIndex, 2);
    EXPECT_FLOAT_EQ(h.vx, 11.5f);
    harness.Step();
    EXPECT_FLOAT_EQ(h.vx, 11.0f);
}

// System card 0 bursts at frame 5; system card 1 pushes her forward at 15 from frame 4.
TEST_F(HollenScenes, HerSystemCardActions) {
    Hollen& h = Start();
    dummy->x = 1200.0f;
    h.SetAction(695);
    harness.Step(20);
    EXPECT_EQ(EffectsOf(140), 3u);
    EXPECT_EQ(EffectsOf(142), 1u);
    Hollen& k = Start();
    dummy->x = 1200.0f;
    k.SetAction(696);
    for (int i = 0; i < 30 && !(k.frameIndex == 4 && k.frameTimer == 0); ++i)
        harness.Step();
    EXPECT_FLOAT_EQ(k.vx, 15.0f);
    StepWhile(696);
    EXPECT_EQ(k.action, 0);
}

}  // namespace
}  // namespace hollen_test
