// Drummel's skills of his third and fourth move slots and their objects: each hurts in a match; the
// overhead beam's hold, its orb's growth and rings; the thrown orb's angle and pillar; the spread
// shot's hold limit and its shots or beams; the swooping flight's four directions and its seeds; the
// star ring's ball; the burst 599.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drummel_fixture.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace drummel_test {
namespace {

using test_support::Script;
using test_support::pad::kB;
using test_support::pad::kC;
using test_support::pad::kDown;
using test_support::pad::Motion214;
using test_support::pad::Motion22;

struct DrummelLastSlots : DrummelFixture {
    void SetUp() override {
        DrummelFixture::SetUp();
        Start();
    }
    // Only skill card 100 + card known, at that level.
    void Learn(int8_t card, int8_t level) {
        drummel->allSkills = 0;
        for (int8_t& known : drummel->learnedSkillLevels)
            known = 0;
        drummel->learnedSkillLevels[card] = level;
        drummel->UpdateSkillLevels();
    }
    // A fresh Drummel in the move, with spirit to pay for it.
    Drummel& Begin(int16_t action, int8_t card, int8_t level, float height = 0.0f) {
        Drummel& d = Start();
        Play({});
        dummy->x = 1200.0f;
        Learn(card, level);
        d.spirit = 1000;
        if (height > 0.0f)
            d.y = height;
        d.SetAction(action);
        return d;
    }
    // Frames the move stays in its sequence 1 (at most `limit`).
    int FramesInSequence1(int limit = 400) {
        EXPECT_TRUE(StepUntilSequence(1));
        int frames = 0;
        while (drummel->sequenceIndex == 1 && frames < limit) {
            harness.Step();
            ++frames;
        }
        return frames;
    }
};

using DrummelLastSlotsInAMatch = test_support::FighterMatchArena<Drummel>;

std::vector<InputWord> Then(std::vector<InputWord> first, const std::vector<InputWord>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

TEST_F(DrummelLastSlotsInAMatch, EachThirdAndFourthSlotSkillHurtsTheOpponent) {
    ExpectEachHurts({
        {"overhead beam 2N2B: the orb's rings", Motion22(kB), 540, {250.0f}},
        {"overhead beam 2N2C held", Then(Motion22(kC), Script({{kDown | kC, 60}})), 541, {250.0f}},
        {"air overhead beam", Motion22(kB), 542, {250.0f, 200.0f}},
        {"thrown orb 2N2B with card 106: the pillar", Motion22(kB), 545, {190.0f, 0.0f, 0.0f, 6}},
        {"thrown orb 2N2C with card 106", Motion22(kC), 546, {280.0f, 0.0f, 0.0f, 6}},
        {"spread shot 2N2B with card 110: shots", Motion22(kB), 550, {300.0f, 0.0f, 0.0f, 10}},
        {"spread shot 2N2C held with card 110: beams", Then(Motion22(kC), Script({{kDown | kC, 200}})), 551,
         {300.0f, 0.0f, 0.0f, 10}},
        {"air spread shot 2N2C", Motion22(kC), 553, {250.0f, 100.0f, 0.0f, 10}},
        {"swooping flight 214B: the seeds' shots", Motion214(kB), 560, {300.0f}},
        {"air swooping flight 214B", Motion214(kB), 562, {300.0f, 250.0f}},
        {"star ring 214B with card 107", Motion214(kB), 565, {150.0f, 0.0f, 0.0f, 7}},
        {"star ring 214C with card 107", Motion214(kC), 566, {150.0f, 0.0f, 0.0f, 7}},
        {"air star ring", Motion214(kB), 567, {150.0f, 150.0f, 0.0f, 7}},
    });
}

// Let go at once the beam lasts 20 frames; held, 150 on the floor (180 in the air).
TEST_F(DrummelLastSlots, TheOverheadBeamLastsAsLongAsTheButtonIsHeld) {
    struct Case {
        int16_t action;
        bool held;
        int frames;
    };
    for (const Case c : {Case{540, false, 20}, Case{540, true, 150}, Case{541, true, 150}, Case{542, false, 20},
                         Case{543, true, 180}}) {
        SCOPED_TRACE(testing::Message() << c.action << (c.held ? " held" : " let go"));
        Begin(c.action, 2, 1, c.action >= 542 ? 2000.0f : 0.0f);
        if (c.held)
            Play(Script({{c.action == 540 || c.action == 542 ? kB : kC, 400}}));
        EXPECT_EQ(FramesInSequence1(), c.frames);
    }
}

// The orb grows small -> medium -> large after 40 and 60 frames at level 1, 25 and 30 at level 4
// (counted from the frame it was made; the frame on which it grows to medium is one more before
// the medium count starts); released large at level 3 it bursts into three rings of 24 bullets
// with start speeds 1, 5 and 9 that fly 90 frames, accelerating by 0.5 a frame (they fly on the
// frame they are made).
TEST_F(DrummelLastSlots, TheOverheadOrbGrowsByTheCardsLevelAndBurstsIntoRings) {
    struct Case {
        int8_t level;
        int toMedium, toLarge;
    };
    for (const Case c : {Case{1, 40, 61}, Case{4, 25, 31}}) {
        SCOPED_TRACE(int{c.level});
        Begin(540, 2, c.level);
        Play(Script({{kB, 400}}));
        ASSERT_TRUE(StepUntilSequence(1));
        ASSERT_EQ(Objects(820, 0).size(), 1u);
        int frames = 0;
        for (; Objects(820, 1).empty() && frames < 200; ++frames)
            harness.Step();
        EXPECT_EQ(frames, c.toMedium);
        for (frames = 0; Objects(820, 2).empty() && frames < 200; ++frames)
            harness.Step();
        EXPECT_EQ(frames, c.toLarge);
    }
    Begin(540, 2, 3);
    Play(Script({{kB, 100}}));
    ASSERT_TRUE(StepUntilSequence(2, 200));
    harness.Step();
    std::vector<DrummelObject*> bullets = Objects(820, 7);
    ASSERT_EQ(bullets.size(), 72u);
    std::vector<float> speeds;
    for (DrummelObject* b : bullets)
        speeds.push_back(b->objectValues[0]);
    std::sort(speeds.begin(), speeds.end());
    speeds.erase(std::unique(speeds.begin(), speeds.end()), speeds.end());
    EXPECT_EQ(speeds, (std::vector<float>{2.0f, 6.0f, 10.0f})) << "two frames of acceleration on 1, 5 and 9";
    for (int i = 0; i < 87; ++i)
        harness.Step();
    EXPECT_FALSE(Objects(820, 7).empty()) << "still flying before their 90 frames";
    harness.Step(3);
    EXPECT_TRUE(Objects(820, 7).empty());
}

// The orb gathered at his hand is thrown as his sequence 2 reaches its frame 2: down at 45 degrees
// from 545, 30 from 546; on the floor it raises the pillar (its rising form 13 from level 3). An
// orb held still over the first game frame of the throw (which his move makes the first of his
// sequence 3) is thrown on the next.
TEST_F(DrummelLastSlots, TheThrownOrbFliesDownAtItsAngleAndRaisesAPillar) {
    struct Case {
        int16_t action;
        int8_t level;
        float angle;
        int16_t pillar;
        bool heldOverTheThrow = false;
    };
    for (const Case c : {Case{545, 1, 45.0f, 10}, Case{546, 1, 30.0f, 10}, Case{545, 3, 45.0f, 13},
                         Case{546, 1, 30.0f, 10, true}}) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << int{c.level}
                                        << (c.heldOverTheThrow ? ", held over the throw" : ""));
        if (c.heldOverTheThrow)
            HoldObjectsOnFrameStart(821, 3, 0);
        Begin(c.action, 6, c.level);
        std::vector<DrummelObject*> balls;
        for (int i = 0; i < 200 && balls.empty(); ++i) {
            harness.Step();
            balls = Objects(821, 3);
        }
        ASSERT_EQ(balls.size(), 1u) << "the ball was thrown";
        EXPECT_FLOAT_EQ(balls[0]->Param(0), c.angle);
        bool raised = false;
        for (int i = 0; i < 40 && !raised; ++i) {
            harness.Step();
            raised = !Objects(821, c.pillar).empty();
        }
        EXPECT_TRUE(raised);
        EXPECT_EQ(Objects(821, 9).size(), 8u) << "debris";
    }
}

// The spread shot holds (7 - level) x 20 frames at most; let go it fires shots (growing with the
// level), held to the end beams; a shot whose hit is spent leaves a burst.
TEST_F(DrummelLastSlots, TheSpreadShotFiresShotsOrBeamsAfterItsHold) {
    struct Case {
        int8_t level;
        bool held;
        int frames;
        int16_t fired;
    };
    for (const Case c : {Case{4, true, 60, 6}, Case{1, true, 120, 6}, Case{1, false, 12, 2}, Case{2, false, 12, 3},
                         Case{3, false, 12, 4}}) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level} << (c.held ? " held" : " let go"));
        Begin(550, 10, c.level);
        if (c.held)
            Play(Script({{kB, 400}}));
        EXPECT_EQ(FramesInSequence1(), c.frames);
        for (int i = 0; i < 30 && Objects(822, c.fired).empty(); ++i)
            harness.Step();
        EXPECT_EQ(Objects(822, c.fired).size(), 4u);
        EXPECT_TRUE(Objects(822, 1).empty()) << "every orb let go";
    }
    Begin(550, 10, 1);
    for (int i = 0; i < 40 && Objects(822, 2).empty(); ++i)
        harness.Step();
    ASSERT_FALSE(Objects(822, 2).empty());
    DrummelObject* shot = Objects(822, 2)[0];
    shot->hitCounter = 0;
    harness.Step();
    EXPECT_EQ(Objects(822, 9).size(), 1u);
}

// A held orb tests each of his states on its own: in the frame it finds him out of the move it
// still lets go when he shows a sequence 2, frame 3; out of the move on any other frame it fades
// unfired.
TEST_F(DrummelLastSlots, AHeldOrbLetsGoOnHisThirdFrameOfSequence2EvenOutOfTheMove) {
    for (const bool onTheFrame : {true, false}) {
        SCOPED_TRACE(onTheFrame ? "on his sequence 2, frame 3" : "on another frame");
        Drummel& d = Begin(550, 10, 1);
        ASSERT_TRUE(StepUntilSequence(1));
        ASSERT_FALSE(Objects(822, 1).empty());
        DrummelObject& orb = *Objects(822, 1).front();
        d.SetActionSequence(540, 2);
        d.SetFrame(onTheFrame ? 3 : 2);
        orb.Update();
        EXPECT_EQ(orb.alive == 0, onTheFrame) << "let go";
        EXPECT_EQ(Objects(822, 2).size() + Objects(822, 6).size(), onTheFrame ? 1u : 0u) << "its shot or beam";
        EXPECT_EQ(Objects(822, 5).size(), onTheFrame ? 7u : 0u) << "sparks";
    }
}

// The flight rises forward (560), rises backward (561), dives forward (562) or dives backward (563),
// and curves toward level flight.
TEST_F(DrummelLastSlots, TheSwoopingFlightTakesItsDirectionAndLevelsOut) {
    struct Case {
        int16_t action;
        bool forward, up;
    };
    for (const Case c : {Case{560, true, true}, Case{561, false, true}, Case{562, true, false}, Case{563, false, false}}) {
        SCOPED_TRACE(c.action);
        Drummel& d = Begin(c.action, 3, 1, c.action >= 562 ? 600.0f : 0.0f);
        ASSERT_TRUE(StepUntilSequence(1));
        harness.Step();
        EXPECT_EQ(d.vx > 0.0f, c.forward);
        EXPECT_EQ(d.vy > 0.0f, c.up);
        const float steep = std::abs(d.vy / d.vx);
        harness.Step(25);
        ASSERT_EQ(d.sequenceIndex, 1);
        EXPECT_LT(std::abs(d.vy / d.vx), steep * 0.5f);
        EXPECT_EQ(d.spirit, 800);
    }
}

// The launchers drop a seed every 7 frames of his flight and, from level 1, at most 1 more as he
// glides out (2 at level 3, 3 at level 4; his glide is held on here); a seed ripens after 30 frames
// into a shot that flies while its count is within 30 frames at level 0 and 70 at level 4.
TEST_F(DrummelLastSlots, TheLaunchersSeedsRipenIntoShotsThatFlyByTheLevel) {
    struct Case {
        int8_t level;
        int extraSeeds;
        int shotFrames;
    };
    for (const Case c : {Case{0, 0, 30}, Case{3, 2, 60}, Case{4, 3, 70}}) {
        SCOPED_TRACE(int{c.level});
        Drummel& d = Begin(560, 3, c.level);
        int seedsInFlight = 0, seedsAfter = 0;
        for (int i = 0; i < 300 && d.action == 560 && d.sequenceIndex <= 2; ++i) {
            if (d.sequenceIndex == 2)
                d.sequenceElapsed = 1;
            const size_t before = Objects(825, 1).size();
            const int16_t sequence = d.sequenceIndex;
            harness.Step();
            const auto dropped = static_cast<int>(Objects(825, 1).size()) - static_cast<int>(before);
            if (dropped > 0)
                (sequence == 2 ? seedsAfter : seedsInFlight) += dropped / 2;
        }
        EXPECT_GT(seedsInFlight, 0);
        EXPECT_EQ(seedsAfter, c.extraSeeds);
        auto* shot = static_cast<DrummelObject*>(d.SpawnObject(825, 600.0f, 300.0f, 1, 1, 0.0f, 2.0f, 2.0f));
        ASSERT_NE(shot, nullptr);
        int frames = 0;
        while (shot->sequenceIndex == 2 && frames < 200) {
            harness.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.shotFrames + 2) << "counts 0 to the limit, then the burst";
    }
}

// At level 4 the ball circles for 300 frames and its circle opens to 175 in 35 frames; then it
// bursts into seven stars.
TEST_F(DrummelLastSlots, TheStarBallCirclesForItsLifetimeAndBursts) {
    Drummel& d = Begin(565, 7, 4);
    DrummelObject* ball = nullptr;
    for (int i = 0; i < 60 && ball == nullptr; ++i) {
        harness.Step();
        if (!Objects(826, 0).empty())
            ball = Objects(826, 0)[0];
    }
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(Objects(826, 2).size(), 10u) << "ten stars about it";
    EXPECT_EQ(d.spirit, 800);
    harness.Step(35);
    EXPECT_FLOAT_EQ(ball->objectValues[3], 175.0f);
    int frames = 36;
    while (!Objects(826, 0).empty() && frames < 400) {
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 301);
    EXPECT_GE(Objects(826, 2).size(), 7u);
}

// The burst: from its frame 5 a ring orb bursts a step farther ahead each frame, eleven in all, and
// he pays once.
TEST_F(DrummelLastSlots, TheBurstLaysARowOfOrbsAlongTheFloor) {
    Drummel& d = Begin(599, 0, 0);
    std::vector<float> row;
    for (int i = 0; i < 60 && d.action == 599; ++i) {
        harness.Step();
        for (DrummelObject* orb : Objects(801, 1))
            if (std::find(row.begin(), row.end(), orb->x) == row.end())
                row.push_back(orb->x);
    }
    ASSERT_EQ(row.size(), 11u);
    for (size_t i = 1; i < row.size(); ++i)
        EXPECT_FLOAT_EQ(row[i] - row[i - 1], 20.0f);
    EXPECT_EQ(d.spirit, 800);
}

}  // namespace
}  // namespace drummel_test
