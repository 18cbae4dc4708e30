// Pirrel's skills of move slots 2 and 3 and their objects: the hover's fall, the heavy dive's
// landing burst, the leap's follow-ups by the card's level, the volley's count, the gathering that
// fills her count and the rain that spends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/input_types.h"
#include "pirrel_fixture.h"

namespace pirrel_test {
namespace {

using PirrelStormSkills = PirrelFixture;

// Without the stick up the hover lasts 61 frames of its sequence 1, then she falls.
TEST_F(PirrelStormSkills, TheHoverWithoutALeapFallsAfterItsTime) {
    Pirrel& p = Start();
    p.y = 300.0f;
    dummy->x = 1100.0f;
    p.SetAction(540);
    ASSERT_TRUE(StepUntilSequence(1));
    int frames = 0;
    while (p.action == 540 && p.sequenceIndex == 1 && frames < 100) {
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 62);  // the frame its sequence began counts: the hover ends past 60
    harness.Step(30);
    EXPECT_EQ(p.action, kActionFall);
}

// The heavy dive landing with card 106 at level 4: two bursts behind her, a ring of six, and
// four shock waves along the ground at height 0.
TEST_F(PirrelStormSkills, TheHeavyDiveBurstsOnLanding) {
    Pirrel& p = Start();
    p.y = 150.0f;
    dummy->x = 1100.0f;
    Learn(p, 6, 4);
    p.SetAction(546);
    for (int i = 0; i < 120 && p.sequenceIndex < 2; ++i)
        harness.Step();
    ASSERT_EQ(p.sequenceIndex, 2);
    EXPECT_EQ(Objects(821, 5).size() + Objects(821, 6).size(), 2u);
    EXPECT_EQ(Objects(821, 1).size(), 6u);
    const std::vector<PirrelObject*> waves = Objects(821, 3);
    ASSERT_EQ(waves.size(), 4u);
    for (const PirrelObject* wave : waves)
        EXPECT_FLOAT_EQ(wave->y, 0.0f);
    EXPECT_EQ(p.hitResult, 1);
}

// The leap's recoil takes a follow-up from level 1 of card 110: A only at level 1, B from 2, C from
// 3; none at level 0.
TEST_F(PirrelStormSkills, TheLeapsFollowUpsFollowTheCardsLevel) {
    struct Case {
        int8_t level;
        int button;
        int16_t expected;  // the action after the recoil's frame
        int16_t sequence;
    };
    const Case cases[] = {{0, 1, 550, 6}, {1, 1, 554, 3}, {1, 2, 550, 6}, {2, 2, 554, 0}, {3, 3, 554, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level} << " button " << c.button);
        Pirrel& p = Start();
        p.x = 300.0f;
        dummy->x = 1100.0f;
        Learn(p, 10, c.level);
        p.SetAction(550);
        ASSERT_TRUE(StepUntilSequence(1));
        p.SetSequence(6);
        Play(std::vector<InputWord>(10, input_bits::Button(c.button)));
        harness.Step(2);
        EXPECT_EQ(p.action, c.expected);
        if (p.action == 554)
            EXPECT_EQ(p.sequenceIndex, c.sequence);
    }
}

// A leap that touches nothing comes down within its descent (sequence 4) and lands (7) without
// the recoil; one whose rise made a contact, which clears her motion, hangs through its descent and
// then recoils (sequence 5 gives her speed and gravity back), lands and stands.
TEST_F(PirrelStormSkills, TheLeapComesDownWhetherItsRiseTouchedOrNot) {
    for (const int16_t action : {int16_t{550}, int16_t{551}, int16_t{552}, int16_t{553}})
        for (const bool contact : {false, true}) {
            SCOPED_TRACE(testing::Message() << action << (contact ? " with a contact" : " touching nothing"));
            Pirrel& p = Start();
            p.x = 300.0f;
            dummy->x = 1100.0f;
            if (action >= 552)
                p.y = 160.0f;
            Learn(p, 10, 0);
            p.SetAction(action);
            ASSERT_TRUE(StepUntilSequence(1));
            if (contact)
                p.hitResult = 1;
            std::vector<int16_t> sequences;
            int frames = 0;
            for (; frames < 300 && p.action == action; ++frames) {
                harness.Step();
                if (p.action == action && (sequences.empty() || sequences.back() != p.sequenceIndex))
                    sequences.push_back(p.sequenceIndex);
                if (p.action == action && p.sequenceIndex == 5 && p.sequenceElapsed == 0)
                    EXPECT_FLOAT_EQ(p.ay, 0.4f);
            }
            EXPECT_EQ(p.action, kActionStand);
            const std::vector<int16_t> expected =
                contact ? std::vector<int16_t>{2, 3, 4, 5, 6, 7} : std::vector<int16_t>{1, 2, 3, 4, 7};
            EXPECT_EQ(sequences, expected);
        }
}

// The volley throws N + 1 orbs, one every 4 frames: 6 without the card's level, 12 at level 4.
TEST_F(PirrelStormSkills, TheVolleysCountFollowsTheCardsLevel) {
    for (const int8_t level : {int8_t{0}, int8_t{4}}) {
        SCOPED_TRACE(int{level});
        Pirrel& p = Start();
        dummy->x = 1100.0f;
        Learn(p, 3, level);
        p.SetAction(560);
        size_t most = 0;
        for (int i = 0; i < 80 && p.action == 560; ++i) {
            harness.Step();
            most = std::max(most, Objects(825).size());
        }
        EXPECT_EQ(most, level == 4 ? 12u : 6u);
    }
}

// The gathering sends up lvl + 3 particles that raise her count as they leave the stage's top; the
// rain's emitter drops one every third frame while the count lasts, and a hurt ends it and empties
// the count.
TEST_F(PirrelStormSkills, TheGatheringFillsTheCountAndTheRainSpendsIt) {
    for (const int8_t level : {int8_t{0}, int8_t{4}}) {
        SCOPED_TRACE(int{level});
        Pirrel& p = Start();
        dummy->x = 1100.0f;
        Learn(p, 11, level);
        p.SetAction(570);
        for (int i = 0; i < 40 && Objects(827, 1).empty(); ++i)
            harness.Step();
        EXPECT_EQ(Objects(827, 1).size(), static_cast<size_t>(level + 3));
        harness.Step(120);
        EXPECT_EQ(p.gatherCount, level + 3);
    }
    Pirrel& p = *pirrel;
    p.gatherCount = 5;
    p.SpawnObject(827, 800.0f, 0.0f, 1, 1, 0.0f, 0.0f, 5.0f);
    harness.Step(10);
    EXPECT_EQ(p.gatherCount, 1);
    p.gatherCount = 10;
    p.SetAction(60);
    harness.Step();
    EXPECT_EQ(p.gatherCount, 0);
    EXPECT_TRUE(Objects(827, 5).empty());
}

using PirrelSpellCardObjects = PirrelFixture;

// The bolt of 603 started at height 200 builds its segments at 125 and 50, then its impact at the
// ground.
TEST_F(PirrelSpellCardObjects, TheBoltBuildsItselfDownToItsImpact) {
    Pirrel& p = Start();
    dummy->x = 1100.0f;
    p.SpawnObject(853, 600.0f, 200.0f, 1, 1, 0.0f, 75.0f, 9.0f);
    std::vector<float> heights;
    bool impact = false;
    for (int i = 0; i < 30; ++i) {
        harness.Step();
        for (const PirrelObject* o : Objects(853, 9))
            if (std::find(heights.begin(), heights.end(), o->y) == heights.end())
                heights.push_back(o->y);
        impact = impact || !Objects(853, 12).empty();
    }
    EXPECT_EQ(heights, (std::vector<float>{200.0f, 125.0f, 50.0f}));
    EXPECT_TRUE(impact);
    for (const PirrelObject* o : Objects(853, 12))
        EXPECT_FLOAT_EQ(o->y, 0.0f);
}

}  // namespace
}  // namespace pirrel_test
