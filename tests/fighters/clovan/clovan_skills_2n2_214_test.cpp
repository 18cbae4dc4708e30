// Clovan's skills of her third and fourth move slots and their objects: how long the beam holds,
// how it turns with the stick, the pillar's timing and 541's reach-proof frames, the volleys and
// the orb that answer a held button, the lightning's cloud and where its strike lands, the homing
// shot's angle bands, the blade's pause after a contact, and the row of shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "clovan_fixture.h"
#include "support/fighter_arena.h"

namespace clovan_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

struct ClovanLateSkills : ClovanFixture {
    Clovan& StartWith(int8_t card, int8_t level) {
        Clovan& c = Start();
        c.spirit = 1000;
        if (card >= 0) {
            c.learnedSkillLevels[card] = level;
            c.UpdateSkillLevels();
        }
        return c;
    }
    // Player 1 holds these words from the next frame on.
    void Hold(std::vector<InputWord> words) {
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.insert(script.end(), words.begin(), words.end());
        harness.SetInputScript(0, script);
    }
};

// The beam holds 60 frames in 550 at any level; 551 holds 90, 110 from level 2, 140 from level 3
// and 180 at level 4.
TEST_F(ClovanLateSkills, TheBeamHoldsByItsFormAndTheCardsLevel) {
    struct Case {
        int16_t move;
        int8_t level;
        int frames;
    };
    for (const Case k : {Case{550, 0, 60}, Case{550, 4, 60}, Case{551, 1, 90}, Case{551, 2, 110}, Case{551, 3, 140},
                         Case{551, 4, 180}}) {
        SCOPED_TRACE(testing::Message() << k.move << " at level " << int{k.level});
        Clovan& c = StartWith(10, k.level);
        c.SetAction(k.move);
        int held = 0;
        for (int i = 0; i < 400 && c.action == k.move && c.sequenceIndex <= 1; ++i) {
            c.Update();
            held += c.sequenceIndex == 1 ? 1 : 0;
        }
        EXPECT_EQ(held, k.frames);
        EXPECT_EQ(Objects(822, 1).size(), 2u) << "the beam and its backward twin";
        EXPECT_EQ(Objects(822, 2).size(), 1u) << "the charge at her hand";
    }
}

// Holding down for 40 frames turns both beams down by 30 degrees; an up and down that reverse every
// 10 frames never turn them.
TEST_F(ClovanLateSkills, TheBeamTurnsWithTheStickAndReversingStartsTheCountAgain) {
    for (const bool reversing : {false, true}) {
        SCOPED_TRACE(reversing);
        Clovan& c = StartWith(10, 4);
        c.SetAction(551);
        ASSERT_TRUE(StepUntilSequence(1));
        harness.Step();
        Hold(reversing ? Script({{kDown, 10}, {kUp, 10}, {kDown, 10}, {kUp, 10}, {kDown, 10}, {kUp, 5}})
                       : Script({{kDown, 45}}));
        harness.Step(55);
        ASSERT_EQ(c.action, 551);
        CharacterObjectExBase* forward = nullptr;
        CharacterObjectExBase* backward = nullptr;
        for (ClovanObject* beam : Objects(822, 1))
            (beam->parentObject == nullptr ? forward : backward) = beam;
        ASSERT_NE(forward, nullptr);
        ASSERT_NE(backward, nullptr);
        EXPECT_FLOAT_EQ(forward->Param(0), reversing ? 0.0f : 30.0f);
        EXPECT_FLOAT_EQ(backward->Param(0), forward->Param(0) + 180.0f);
    }
}

// The pillar comes down sooner from card 102's level 1 and sooner still from level 3; 541 keeps her
// out of reach of strikes from frame 2 at level 4, from frame 6 at level 2, never at level 0.
TEST_F(ClovanLateSkills, ThePillarComesSoonerAndTheStrongOneIsOutOfReachByLevel) {
    int previous = 1000;
    for (const int8_t level : {0, 1, 3}) {
        SCOPED_TRACE(int{level});
        Clovan& c = StartWith(2, level);
        c.SetAction(540);
        int frames = 0;
        while (frames < 100 && Objects(812, 1).empty()) {
            c.Update();
            ++frames;
        }
        EXPECT_LT(frames, previous);
        previous = frames;
        c.Update();
        while (c.frameIndex < 13)
            c.Update();
        c.Update();
        EXPECT_EQ(Objects(812, 2).size(), 1u);
        EXPECT_EQ(Objects(812, 3).size(), 1u);
        EXPECT_EQ(Objects(812, 4).size(), 8u);
    }
    struct Case {
        int8_t level;
        int16_t frame;
        bool outOfReach;
    };
    for (const Case k : {Case{4, 2, true}, Case{2, 2, false}, Case{2, 6, true}, Case{0, 6, false}, Case{4, 13, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << int{k.level} << " frame " << k.frame);
        Clovan& c = StartWith(2, k.level);
        c.SetAction(541);
        while (c.frameIndex != k.frame)
            c.Update();
        EXPECT_EQ(c.strikeInvulnerable != 0, k.outOfReach);
    }
}

// Let go before frame 5 the volleys are three (six shots); held through it, her flash shows and
// they are four (eight shots).
TEST_F(ClovanLateSkills, TheVolleysAreThreeOrFourWithTheButtonHeld) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        Clovan& c = StartWith(7, 1);
        dummy->x = 1200.0f;
        Hold(Script({{held ? kB : 0, 60}}));
        c.SetAction(565);
        std::set<ClovanObject*> shots;
        for (int i = 0; i < 120 && c.action == 565; ++i) {
            harness.Step();
            for (ClovanObject* shot : Objects(818, 0))
                shots.insert(shot);
        }
        EXPECT_EQ(shots.size(), held ? 8u : 6u);
        EXPECT_EQ(EffectsOf(62), held ? 1u : 0u);
    }
}

// The orb stops and charges when she still holds the button 25 frames after the throw; from card
// 103's level 4 it fires with two side orbs. Let go, it flies on.
TEST_F(ClovanLateSkills, TheHeldOrbChargesAndFiresWithSideOrbsAtLevelFour) {
    struct Case {
        bool held;
        int8_t level;
        bool charges;
        size_t sideOrbs;
    };
    for (const Case k : {Case{true, 0, true, 0}, Case{true, 4, true, 2}, Case{false, 4, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "held " << k.held << " level " << int{k.level});
        Clovan& c = StartWith(3, k.level);
        dummy->x = 1100.0f;
        Hold(Script({{k.held ? kB : 0, 80}}));
        c.SetAction(560);
        bool charged = false;
        size_t sides = 0;
        for (int i = 0; i < 70; ++i) {
            harness.Step();
            charged = charged || !Objects(813, 3).empty();
            sides = std::max(sides, Objects(813, 5).size());
        }
        EXPECT_EQ(charged, k.charges);
        EXPECT_EQ(sides, k.sideOrbs);
    }
}

// The cloud waits while the button stays held, at most 180 + 40 x card 106's level frames; the
// strike of the second button falls where the opponent stands, that of the third where she does.
TEST_F(ClovanLateSkills, TheCloudWaitsByLevelAndTheStrikeFallsOnItsMark) {
    struct Case {
        float version;
        int8_t level;
        int waits;
    };
    for (const Case k : {Case{0.0f, 0, 180}, Case{0.0f, 2, 260}, Case{1.0f, 4, 340}}) {
        SCOPED_TRACE(testing::Message() << "version " << k.version << " level " << int{k.level});
        Clovan& c = StartWith(6, k.level);
        dummy->x = 700.0f;
        c.SpawnObject(817, 300.0f, 500.0f, 1, 1, 0.0f, k.version, 8.0f);
        ClovanObject* cloud = Objects(817, 8).front();
        int frames = 0;
        while (frames < 500 && Objects(817, 6).empty()) {
            c.buttons[k.version == 0.0f ? 1 : 2] = 1;
            cloud->Update();
            ++frames;
        }
        EXPECT_EQ(frames, k.waits + 1);
        ASSERT_EQ(Objects(817, 6).size(), 1u);
        EXPECT_FLOAT_EQ(Objects(817, 6).front()->x, k.version == 0.0f ? dummy->x : c.x);
        EXPECT_EQ(Objects(817, 9).size(), 1u) << "the strike's ground glow";
    }
}

// The shot aims once, 12 frames on, at a point 100 above the opponent, within the band of card
// 107's level: -30..30 up to level 1; beyond 45 down to 35 at levels 2 and 3; beyond 60 down to 40
// from level 4.
TEST_F(ClovanLateSkills, TheHomingShotAimsWithinTheBandOfItsCardsLevel) {
    struct Case {
        float aim;  // where the opponent lies, degrees below level
        int8_t level;
        float expected;
    };
    const Case cases[] = {{50.0f, 0, 30.0f}, {-50.0f, 1, -30.0f}, {40.0f, 2, 40.0f}, {50.0f, 2, 35.0f},
                          {50.0f, 4, 50.0f}, {70.0f, 4, 40.0f},   {-70.0f, 4, -40.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "aim " << k.aim << " level " << int{k.level});
        Clovan& c = StartWith(7, k.level);
        const float drop = 300.0f;
        const float shotY = k.aim > 0.0f ? 100.0f + drop : 100.0f - drop / 3.0f;
        const float height = k.aim > 0.0f ? drop : drop / 3.0f;
        const float across = height / std::tan(std::abs(k.aim) * 3.14159265f / 180.0f);
        dummy->y = 0.0f;
        dummy->x = 300.0f + across;
        c.SpawnObject(818, 300.0f, shotY, 1, 1, 0.0f, 0.0f, 0.0f);
        ClovanObject* shot = Objects(818, 0).front();
        for (int i = 0; i <= 12; ++i)
            shot->Update();
        EXPECT_NEAR(shot->Param(0), k.expected, 0.5f);
        EXPECT_EQ(shot->hitCounter, 1);
    }
}

// After a contact the blade stands still for 11 frames, then flies on; her being hurt spends it
// (no hits left) instead of bursting it.
TEST_F(ClovanLateSkills, TheBladePausesAfterAContactAndIsSpentWhenSheIsHurt) {
    Clovan& c = StartWith(11, 0);
    dummy->x = 1200.0f;
    c.SpawnObject(823, 300.0f, 145.0f, 1, 1, 2.0f, 0.0f, 2.0f);
    ClovanObject* blade = Objects(823, 2).front();
    EXPECT_EQ(blade->hitCounter, 2);
    EXPECT_EQ(Objects(823, 0).size(), 2u) << "its two balls";
    blade->Update();
    blade->hitResult = 1;
    const float x = blade->x;
    for (int i = 0; i < 11; ++i) {
        blade->Update();
        EXPECT_FLOAT_EQ(blade->x, x) << "frame " << i;
    }
    blade->Update();
    EXPECT_FLOAT_EQ(blade->x, x + 4.0f);
    c.SetAction(60);
    blade->Update();
    EXPECT_EQ(blade->hitCounter, 0);
    EXPECT_NE(blade->alive, 0);
}

// The row of shots: from the update after frame 5 one pair (a shot 807 and a bolt 801) a frame,
// the first 40 ahead of her, the eleventh 240 ahead, and no more.
TEST_F(ClovanLateSkills, TheRowOfShotsWalksOutElevenPairs) {
    Clovan& c = StartWith(-1, 0);
    c.SetAction(599);
    for (int i = 0; i < 100 && c.action == 599; ++i)
        c.Update();
    const std::vector<ClovanObject*> bolts = Objects(801, 1);
    ASSERT_EQ(bolts.size(), 11u);
    EXPECT_EQ(Objects(807).size(), 11u);
    EXPECT_FLOAT_EQ(bolts.front()->x, c.x + 40.0f);
    EXPECT_FLOAT_EQ(bolts.back()->x, c.x + 240.0f);
    EXPECT_EQ(c.spirit, 800);
}

}  // namespace
}  // namespace clovan_test
