// Tundrel's skills frame by frame: the charged blow's release by the charge and the card's level,
// its wave's speed and length, the rising dive's rebound, the pillar that raises the next one
// only at card 101's level 4, the boulder that grows while held and is thrown at the speed of its
// size and level, and the arcing boulder's small rocks by card 109's level.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/input_types.h"
#include "tundrel_fixture.h"

namespace tundrel_test {
namespace {

using TundrelSkills = TundrelFixture;

// Released at once (the button up) a short wave: speed 8, 15 + 5 x level frames; held past 30
// frames the full one: speed 25, 120 frames, whenever it is let go. The B form releases into
// sequence 2 up to level 1, 3 at levels 2 and 3, 4 at level 4.
TEST_F(TundrelSkills, TheChargedBlowReleasesByItsChargeAndItsCardsLevel) {
    struct Case {
        int8_t level;
        int holdFrames;
        int16_t release;
        float speed;
        float lifetime;
    };
    const Case cases[] = {{0, 0, 2, 8.0f, 15.0f},  {1, 0, 2, 8.0f, 20.0f},   {2, 0, 3, 8.0f, 25.0f},
                          {3, 0, 3, 8.0f, 30.0f},  {4, 0, 4, 8.0f, 35.0f},   {0, 60, 2, 25.0f, 120.0f},
                          {4, 200, 4, 25.0f, 120.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level} << ", held " << c.holdFrames);
        Tundrel& t = Start();
        harness.SetInputScript(0, std::vector<InputWord>(static_cast<size_t>(c.holdFrames), input_bits::Button(2)));
        t.learnedSkillLevels[0] = c.level;
        t.UpdateSkillLevels();
        t.SetAction(500);
        for (int i = 0; i < 300 && t.sequenceIndex <= 1 && t.action == 500; ++i)
            harness.Step();
        ASSERT_EQ(t.action, 500);
        EXPECT_EQ(t.sequenceIndex, c.release);
        for (int i = 0; i < 30 && Objects(810).empty(); ++i)
            harness.Step();
        const std::vector<TundrelObject*> waves = Objects(810);
        ASSERT_FALSE(waves.empty());
        EXPECT_FLOAT_EQ(waves[0]->P(1), c.speed);
        EXPECT_FLOAT_EQ(waves[0]->P(3), c.lifetime);
        EXPECT_EQ(EffectsOf(62), c.holdFrames > 30 ? 1u : 0u);
    }
}

// The dive lands into the rebound at -12.5 backward, which slows by 0.5 a frame to no slower than 5.
TEST_F(TundrelSkills, TheRisingDivesReboundNeverSlowsBelowFive) {
    Tundrel& t = Start();
    t.y = 200.0f;
    t.SetAction(522);
    for (int i = 0; i < 100 && t.sequenceIndex != 3; ++i)
        harness.Step();
    ASSERT_EQ(t.sequenceIndex, 3);
    EXPECT_FLOAT_EQ(t.vx, -12.5f);
    EXPECT_EQ(Objects(811).size(), 8u);  // the pillar, its dust and six pieces of debris
    std::vector<float> speeds;  // while it rebounds
    for (int i = 0; i < 60; ++i) {
        harness.Step();
        if (t.sequenceIndex != 3 && t.sequenceIndex != 4)
            break;
        speeds.push_back(t.vx);
    }
    ASSERT_GE(speeds.size(), 2u);
    EXPECT_FLOAT_EQ(speeds[0], -12.0f);
    for (const float speed : speeds)
        EXPECT_LE(speed, -5.0f);
    EXPECT_EQ(t.sequenceIndex, 5);
}

// The quake throws up its ring, six bursts and the closing ring (and a flash at level 4) in the
// frame it lands: 17 pieces of debris at levels 0 and 1, 22 at 2 and 3, 23 at 4, and lands into
// its sequence 3, 4 or 5.
TEST_F(TundrelSkills, TheQuakeGrowsWithItsCardsLevel) {
    struct Case {
        int8_t level;
        size_t pieces;
        int16_t landing;
    };
    for (const Case c : {Case{1, 17u, 3}, Case{2, 22u, 4}, Case{3, 22u, 4}, Case{4, 23u, 5}}) {
        SCOPED_TRACE(int{c.level});
        Tundrel& t = Start();
        t.learnedSkillLevels[8] = c.level;
        t.UpdateSkillLevels();
        t.SetAction(510);
        for (int i = 0; i < 100 && Objects(820).empty(); ++i)
            harness.Step();
        EXPECT_EQ(Objects(820).size(), c.pieces);
        EXPECT_EQ(t.sequenceIndex, c.landing);
        EXPECT_EQ(t.y, 0.0f);
    }
}

// The pillar raises the next one 100 ahead at its sixth frame only at card 101's level 4.
TEST_F(TundrelSkills, ThePillarChainsOnlyAtLevelFour) {
    for (const int8_t level : {int8_t{3}, int8_t{4}}) {
        SCOPED_TRACE(int{level});
        Tundrel& t = Start();
        t.learnedSkillLevels[1] = level;
        t.UpdateSkillLevels();
        t.SpawnObject(811, 500.0f, 0.0f, 1, 1, 0.0f, 0.0f, 0.0f);
        harness.Step(8);
        size_t pillars = 0;
        for (TundrelObject* o : Objects(811))
            pillars += o->sequenceIndex == 0 || o->sequenceIndex == 3 ? 1 : 0;
        EXPECT_EQ(pillars, level == 4 ? 2u : 1u);
    }
}

// Held, the boulder grows from small to medium after 45 frames (30 at card 104's level 4) and to
// large after 60 more (40); let go, it is thrown at the speed of its size, level and kind (the C
// forms' flies faster), and a toss left before the throw takes the held boulder with it.
TEST_F(TundrelSkills, TheBoulderGrowsWhileHeldAndIsThrownAtTheSpeedOfItsSize) {
    struct Case {
        int16_t move;
        int8_t level;
        int held;  // frames the button is held
        int16_t thrown;
        float speed;
    };
    const Case cases[] = {{505, 1, 0, 0, 30.0f},   {505, 1, 60, 1, 30.0f},  {505, 2, 60, 1, 20.0f},
                          {506, 3, 60, 1, 35.0f},  {505, 4, 45, 1, 12.5f},  {506, 4, 90, 2, 40.0f},
                          {505, 3, 130, 2, 13.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move << " level " << int{c.level} << " held " << c.held);
        Tundrel& t = Start();
        dummy->x = 700.0f;
        t.spirit = 1000;
        t.learnedSkillLevels[4] = c.level;
        t.UpdateSkillLevels();
        const InputWord button = input_bits::Button(c.move == 505 ? 2 : 3);
        harness.SetInputScript(0, std::vector<InputWord>(static_cast<size_t>(c.held), button));
        t.SetAction(c.move);
        std::vector<TundrelObject*> thrown;
        for (int i = 0; i < 300 && thrown.empty(); ++i) {
            harness.Step();
            for (int16_t s = 0; s <= 2; ++s)
                for (TundrelObject* o : Objects(815, s))
                    thrown.push_back(o);
        }
        ASSERT_EQ(thrown.size(), 1u);
        EXPECT_EQ(thrown[0]->sequenceIndex, c.thrown);
        EXPECT_FLOAT_EQ(thrown[0]->P(1), c.speed);
    }
    Tundrel& t = Start();
    t.spirit = 1000;
    harness.SetInputScript(0, std::vector<InputWord>(40, input_bits::Button(2)));
    t.SetAction(505);
    harness.Step(10);
    ASSERT_EQ(Objects(815, 7).size(), 1u);
    t.SetAction(kActionStand);
    harness.Step();
    EXPECT_TRUE(Objects(815, 7).empty());
}

// The cloud burst sends card 105's level + 5 clouds in its B form (525) and level + 7 in its C form
// (526), besides its six wisps and their ring; the B form watches button B, the C form button C.
TEST_F(TundrelSkills, TheCloudBurstSendsMoreCloudsInItsCForm) {
    for (const auto& [move, clouds] : {std::pair<int16_t, size_t>{525, 7}, {526, 9}}) {
        SCOPED_TRACE(move);
        Tundrel& t = Start();
        t.spirit = 1000;
        t.learnedSkillLevels[5] = 2;
        t.UpdateSkillLevels();
        t.SetAction(move);
        for (int i = 0; i < 40 && Objects(816, 2).empty(); ++i)
            t.Update();
        EXPECT_EQ(Objects(816, 0).size(), clouds);
        EXPECT_EQ(Objects(816, 2).size(), 6u);
    }
    for (const auto& [move, held] : {std::pair<int16_t, int>{505, 1}, {506, 2}, {507, 1}, {508, 2}}) {
        SCOPED_TRACE(move);
        Tundrel& t = Start();
        t.SetAction(move);
        t.buttons[held] = 1;
        t.buttons[3 - held] = 0;
        t.Update();
        EXPECT_EQ(t.actionFlags[0], 1) << "the form's own button is held";
    }
}

// Held through frame 4 the whirlwind with shots shows its flash and goes on into its stronger
// whirlwind (the one that stands longer); let go before, it throws the ordinary one.
TEST_F(TundrelSkills, TheHeldButtonChoosesTheStrongerShootingWhirlwind) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        Tundrel& t = Start();
        t.spirit = 1000;
        t.learnedSkillLevels[7] = 1;
        t.UpdateSkillLevels();
        harness.SetInputScript(0, std::vector<InputWord>(held ? 40 : 1, input_bits::Button(3)));
        t.SetAction(566);
        for (int i = 0; i < 60 && t.action == 566 && Objects(818).empty(); ++i)
            harness.Step();
        ASSERT_EQ(Objects(818).size(), 1u);
        EXPECT_EQ(t.sequenceIndex, held ? 1 : 0);
        EXPECT_FLOAT_EQ(Objects(818).front()->P(3), held ? 1.0f : 0.0f);
        EXPECT_EQ(EffectsOf(62), held ? 1u : 0u);
    }
}

// The creatures number card 102's level and 6 on the ground, and 2 in the air; the volley fires its
// missiles 5 frames apart, 2 (550) or 4 (551), one more from card 110's level 3.
TEST_F(TundrelSkills, TheCreaturesAndTheMissilesNumberByTheirCardsLevel) {
    struct Case {
        int16_t move;
        int8_t index;
        int8_t level;
        int16_t object;
        size_t count;
    };
    const Case cases[] = {{540, 2, 4, 812, 10}, {541, 2, 0, 812, 6}, {542, 2, 0, 812, 2}, {543, 2, 3, 812, 5},
                          {550, 10, 2, 822, 2}, {550, 10, 3, 822, 3}, {551, 10, 1, 822, 4}, {551, 10, 4, 822, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move << " level " << int{c.level});
        Tundrel& t = Start();
        dummy->x = 1200.0f;
        t.spirit = 1000;
        if (c.move >= 542 && c.move <= 543)
            t.y = 200.0f;
        t.learnedSkillLevels[c.index] = c.level;
        t.UpdateSkillLevels();
        t.SetAction(c.move);
        std::vector<int> firedAt;
        size_t live = 0;
        for (int i = 0; i < 80 && t.action == c.move; ++i) {
            t.Update();
            const size_t now = Objects(c.object, 0).size() + Objects(c.object, 2).size();
            if (now > live)
                firedAt.push_back(i);
            live = now;
        }
        EXPECT_EQ(live, c.count);
        if (c.object == 822)
            for (size_t k = 1; k < firedAt.size(); ++k)
                EXPECT_EQ(firedAt[k] - firedAt[k - 1], 5);
    }
}

// The mist flight held throughout at level 0 travels until its sequence 1 is 40 frames old (the B
// form cannot steer); let go at once it takes shape as soon as the spirits' radius fell back, on
// the 20th frame of its travel.
TEST_F(TundrelSkills, TheMistFlightTravelsWhileTheButtonIsHeld) {
    for (const auto& [held, frames] : {std::pair<bool, int>{true, 40}, {false, 19}}) {
        SCOPED_TRACE(held);
        Tundrel& t = Start();
        t.spirit = 1000;
        t.SetAction(545);
        int travelled = 0;
        for (int i = 0; i < 200 && t.action == 545 && t.sequenceIndex <= 1; ++i) {
            t.buttons[1] = held ? 1 : 0;
            t.stickX = 30;
            t.Update();
            travelled += t.sequenceIndex == 1 ? 1 : 0;
        }
        EXPECT_EQ(t.sequenceIndex, 2);
        EXPECT_EQ(travelled, frames);
        EXPECT_FLOAT_EQ(t.actionValues[3], 0.0f) << "no steering at level 0";
        EXPECT_EQ(t.airSkillLock, 1);
        EXPECT_FALSE(Objects(817, 5).empty()) << "the mist it sheds";
    }
}

// A frame without its optional box puts the box point at his feet.
TEST_F(TundrelSkills, TheBoxPointOfAFrameWithoutItsBoxIsAtTheFeet) {
    Tundrel& t = Start();
    t.SetAction(550);
    auto* frame = const_cast<CharacterFrameData*>(t.CurrentFrameData());
    ASSERT_NE(frame, nullptr);
    std::unique_ptr<CharacterBox> kept = std::move(frame->extraBox);
    EXPECT_FLOAT_EQ(t.BoxPointX(), t.x);
    EXPECT_FLOAT_EQ(t.BoxPointY(), t.y);
    frame->extraBox = std::move(kept);
    if (frame->extraBox != nullptr)
        EXPECT_FLOAT_EQ(t.BoxPointX(), t.x + static_cast<float>(frame->extraBox->left));
}

// The rock row: from the update after frame 5 one pair (807 and a bolt 801) a frame, 40 ahead
// first, 240 the eleventh, and no more.
TEST_F(TundrelSkills, TheRockRowWalksOutElevenPairs) {
    Tundrel& t = Start();
    t.spirit = 1000;
    t.SetAction(599);
    for (int i = 0; i < 100 && t.action == 599; ++i)
        t.Update();
    const std::vector<TundrelObject*> bolts = Objects(801);
    ASSERT_EQ(bolts.size(), 11u);
    EXPECT_EQ(Objects(807).size(), 11u);
    EXPECT_FLOAT_EQ(bolts.front()->x, t.x + 40.0f);
    EXPECT_FLOAT_EQ(bolts.back()->x, t.x + 240.0f);
    EXPECT_EQ(t.spirit, 800);
}

// The airborne rapid fire lands into its sequence 5 with his air moves spent back to none, on the
// landing frame itself (before the next frame's floor rule would clear them anyway).
TEST_F(TundrelSkills, TheRapidFireLandsWithNoAirMovesSpent) {
    Tundrel& t = Start();
    t.y = 10.0f;
    t.SetAction(562);
    t.vy = -1.0f;
    t.ay = 1.0f;
    t.airActionCount = 2;
    for (int i = 0; i < 30 && t.sequenceIndex != 5 && t.action == 562; ++i)
        t.Update();
    ASSERT_EQ(t.action, 562);
    ASSERT_EQ(t.sequenceIndex, 5);
    EXPECT_FLOAT_EQ(t.y, t.GetFloorHeight());
    EXPECT_EQ(t.airActionCount, 0);
}

// The arcing boulder leaves no small rocks up to card 109's level 1, four at level 2, six at 3 and
// eight at 4 where it lands.
TEST_F(TundrelSkills, TheArcingBoulderLeavesSmallRocksByTheCardsLevel) {
    for (const auto& [level, rocks] : {std::pair<int8_t, size_t>{1, 0}, {2, 4}, {3, 6}, {4, 8}}) {
        SCOPED_TRACE(int{level});
        Tundrel& t = Start();
        t.learnedSkillLevels[9] = level;
        t.UpdateSkillLevels();
        t.SpawnObject(821, 600.0f, 300.0f, 1, 1, 0.0f, 0.0f, 0.0f);
        TundrelObject* boulder = Objects(821, 0).front();
        for (int i = 0; i < 100 && boulder->alive != 0; ++i)
            boulder->Update();
        EXPECT_EQ(boulder->alive, 0);
        EXPECT_EQ(Objects(821, 6).size(), rocks);
        EXPECT_EQ(Objects(821, 3).size(), 8u) << "the thrown pieces";
        EXPECT_EQ(Objects(821, 4).size(), 6u) << "the rolling pieces";
    }
}

}  // namespace
}  // namespace tundrel_test
