// The order of the steps inside one of Pirrel's frames where a move hands over to another: what
// still runs in the frame of the hand-over, and what does not.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "fighter/shared_object_conventions.h"
#include "pirrel_fixture.h"

namespace pirrel_test {
namespace {

using PirrelFrameOrder = PirrelFixture;

// The redirect of the aura rush lets the rest of its frame run: the redirected rush 529 has
// already taken its first animation step when the frame ends.
TEST_F(PirrelFrameOrder, TheRedirectedRushTakesItsFirstStepInTheRedirectsFrame) {
    for (const int16_t rush : {525, 526}) {
        SCOPED_TRACE(rush);
        Pirrel& p = Start();
        p.x = 200.0f;
        dummy->x = 1200.0f;
        Learn(p, 5, 1);
        p.spirit = 1000;
        p.SetAction(rush);
        Play(std::vector<InputWord>(400, input_bits::Up | input_bits::Right | input_bits::Button(1)));
        for (int i = 0; i < 200 && p.action == rush; ++i)
            harness.Step();
        ASSERT_EQ(p.action, 529);
        EXPECT_EQ(p.sequenceIndex, 0);
        EXPECT_EQ(p.sequenceElapsed, 1);
        EXPECT_EQ(p.actionCounters[0], 1);  // forward and up
    }
}

// The homing volley hands her over to the stand as its pose of sequence 1 begins, and that frame
// ends there: its clock does not tick again.
TEST_F(PirrelFrameOrder, TheVolleyEndsAsItsSecondPoseBeginsWithItsClockStill) {
    Pirrel& p = Start();
    dummy->x = 1100.0f;
    p.SetAction(604);
    int16_t before = 0;
    for (int i = 0; i < 300 && p.action == 604; ++i) {
        before = p.actionCounters[0];
        harness.Step();
    }
    ASSERT_EQ(p.action, 0);
    ASSERT_GT(before, 11);  // the three pairs have flown
    EXPECT_EQ(p.actionCounters[0], before);
    EXPECT_EQ(Objects(854).size() % 2, 0u);
}

// A rain drop that reaches the floor splashes and, in the same frame, starts to fall back and fade.
TEST_F(PirrelFrameOrder, ADropFadesFromTheFrameItSplashes) {
    Pirrel& p = Start();
    dummy->x = 1100.0f;
    p.SpawnObject(827, 600.0f, 0.0f, 1, 1, 0.0f, 0.0f, 3.0f);
    ASSERT_EQ(Objects(827, 3).size(), 1u);
    PirrelObject& drop = *Objects(827, 3)[0];
    const int32_t alpha = shared_objects::Alpha(drop);
    harness.Step();
    EXPECT_EQ(Objects(827, 4).size(), 2u);  // the two splashes
    EXPECT_EQ(shared_objects::Alpha(drop), alpha - 10);
    EXPECT_GE(drop.vy, 4.5f);  // thrown up 5..8, less the first 0.5 of its fall
    EXPECT_LE(drop.vy, 7.5f);
}

// A haste particle lights up by 20 a frame and fades by 5 from the frame it reaches full light.
TEST_F(PirrelFrameOrder, AHasteParticleFadesFromTheFrameItLightsUp) {
    Pirrel& p = Start();
    dummy->x = 1100.0f;
    p.SpawnObject(857, 600.0f, 200.0f, 1, 1, 90.0f, 0.0f, 1.0f);
    ASSERT_EQ(Objects(857, 1).size(), 1u);
    PirrelObject& particle = *Objects(857, 1)[0];
    for (int i = 0; i < 40 && particle.objectCounters[0] == 0; ++i)
        harness.Step();
    EXPECT_EQ(shared_objects::Alpha(particle), 250);
}

// An arcing missile's trail takes the angle the missile flew at before this frame's turn.
TEST_F(PirrelFrameOrder, TheArcingMissilesTrailTakesTheAngleOfTheFrameBefore) {
    Pirrel& p = Start();
    dummy->x = 1100.0f;
    p.SpawnObject(901, 600.0f, 200.0f, 1, 1, 30.0f, 10.0f, 0.0f);
    harness.Step();
    ASSERT_EQ(Objects(901, 1).size(), 1u);
    EXPECT_FLOAT_EQ(Objects(901, 1)[0]->P(0), 30.0f);
    EXPECT_FLOAT_EQ(Objects(901, 0)[0]->P(0), 30.0f + 270.0f - 90.0f);
}

}  // namespace
}  // namespace pirrel_test
