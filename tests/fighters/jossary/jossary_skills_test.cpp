// Jossary's skills frame by frame and their starter: the motion and card tables, the rising
// strikes' launch and arming, the volley's pairs, the held burst's cut hold, the pulse and spray
// counts by level, and the objects' rules (the launched shape armed once, the barrage shot's hits
// by its power, the ground wave's ring layers).
#include <gtest/gtest.h>

#include <vector>

#include "jossary_fixture.h"
#include "support/move_starter_table.h"

namespace jossary_test {
namespace {

// The starter's buttons (kA, kB, kC) are named only where the tables take them: the pad words of
// the match tests go by the same names.
using move_starter::Case;
using move_starter::GiveAll;
using move_starter::HoldCard;
using move_starter::Prepare;
using move_starter::Situation;

struct JossarySkillStarter : JossaryFixture {
    void SetUp() override {
        JossaryFixture::SetUp();
        Start();
        GiveAll(book, *jossary, {{0, 0}, {9, 9}, {300, 330}, {400, 418}, {500, 573}});
    }
    int16_t Run(const Situation& s, int8_t facing) { return move_starter::Run(book, *jossary, *dummy, s, facing); }
    FrameBook book;
};

constexpr uint32_t k236B = 0x2, k236C = 0x4, k214B = 0x20, k214C = 0x40, k623B = 0x200, k623C = 0x400;
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;

// Each command starts the move of the learnt variant of its slot, else the first; in the air only
// the spray (card 111 learnt) and the rising strike (card 108 at level 2).
TEST_F(JossarySkillStarter, TheMotionSkillsFollowTheCardsLearnt) {
    using enum move_starter::Button;
    const Case cases[] = {
        {"214B", {.commands = k214B}, 500},
        {"214C", {.commands = k214C}, 501},
        {"214B with card 104", {.commands = k214B, .learned = 4}, 505},
        {"214C with card 108", {.commands = k214C, .learned = 8}, 511},
        {"623B", {.commands = k623B}, 520},
        {"623C with card 105", {.commands = k623C, .learned = 5}, 526},
        {"623B with card 109", {.commands = k623B, .learned = 9}, 530},
        {"2N2B", {.commands = k2N2B}, 540},
        {"2N2C with card 106", {.commands = k2N2C, .learned = 6}, 546},
        {"2N2B with card 110", {.commands = k2N2B, .learned = 10}, 550},
        {"236B", {.commands = k236B}, 560},
        {"236C with card 107", {.commands = k236C, .learned = 7}, 566},
        {"236B with card 111", {.commands = k236B, .learned = 11}, 570},
        {"air 236B without card 111", {.air = true, .running = 9, .commands = k236B}, 9},
        {"air 236C with card 111", {.air = true, .running = 9, .commands = k236C, .learned = 11}, 573},
        {"air 214B with card 108 at level 1", {.air = true, .running = 9, .commands = k214B, .learned = 8}, 9},
        {"air 623B starts nothing and A follows", {.air = true, .running = 9, .button = kA, .commands = k623B}, 306},
        {"without spirit", {.spirit = 150, .commands = k236B}, 0},
        {"under the seal", {.seal = 60, .commands = k236B}, 0},
    };
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
    // The air 214 commands need card 108 at level 2.
    Prepare(book, *jossary, *dummy, {.air = true, .running = 9, .commands = k214C}, 1);
    jossary->skillLevels[8] = 2;
    jossary->HandleInput();
    EXPECT_EQ(jossary->action, 513);
}

// A skill card from the hand starts its slot's move and is learnt; in the air card 108 only once
// learnt before, card 111 always (and so learns it); spell cards never in the air, never 210,
// never with the stick sideways.
TEST_F(JossarySkillStarter, ACardFromTheHandStartsItsMove) {
    struct CardCase {
        const char* what;
        int16_t card;
        bool air;
        int8_t learnt108;
        int32_t stickX;
        int16_t expected;
    };
    const CardCase cases[] = {
        {"100", 100, false, 0, 0, 500},
        {"105", 105, false, 0, 0, 525},
        {"110", 110, false, 0, 0, 550},
        {"111", 111, false, 0, 0, 570},
        {"111 in the air", 111, true, 0, 0, 572},
        {"108 in the air, unlearnt", 108, true, 0, 0, 9},
        {"108 in the air, learnt", 108, true, 1, 0, 512},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(book, *jossary, *dummy, {.air = c.air, .running = c.air ? int16_t{9} : int16_t{0}, .stickX = c.stickX},
                1);
        jossary->allSkills = 0;
        jossary->learnedSkillLevels[8] = c.learnt108;
        jossary->UpdateSkillLevels();
        HoldCard(*jossary, c.card);
        jossary->HandleInput();
        EXPECT_EQ(jossary->action, c.expected);
        if (c.expected != 9)
            EXPECT_EQ(jossary->cardsInHand, 0);
    }
}

using JossarySkills = JossaryFixture;

// Her hit-stop holds the rising strike's orb's animation step, not the entered test after it: the
// orb 214B (card 108) makes straight into sequence 1 stands at that sequence's start when an
// opponent's hold, begun in its update after hers, puts her in hit-stop in that frame, and ends
// there. One made in a free frame grows at her hand.
TEST_F(JossarySkills, AnOrbFirstSteppedInHerHitStopEndsAtOnce) {
    using namespace test_support::pad;
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held in the orb's first frame" : "free");
        Jossary& j = Start();
        dummy->x = 1200.0f;
        Learn(j, 8, 1);
        j.spirit = 1000;
        bool made = false;
        harness.afterFighterUpdates = [this, &j, &made, held] {
            if (!made && !Objects(812, 1).empty()) {
                made = true;
                if (held)
                    j.hitStop = 2;
            }
        };
        Play(Motion214(kB));
        for (int i = 0; i < 80 && !made; ++i)
            harness.Step();
        ASSERT_TRUE(made);
        EXPECT_EQ(j.action, 510);
        EXPECT_EQ(Objects(812, 1).empty(), held);
        harness.afterFighterUpdates = nullptr;
    }
}

// The rising strikes launch at their frame with their speeds and pay once; their body is armed
// only at its frame (a frame sooner at card 108's level 3).
TEST_F(JossarySkills, TheRisingStrikesLaunchAndArmAtTheirFrames) {
    struct Case {
        int16_t action;
        int8_t level;
        int16_t launch;
        float vx;
        float vy;
        int16_t arm;
    };
    const Case cases[] = {{510, 1, 6, 20.0f, 10.0f, 11},
                          {511, 1, 6, 10.0f, 25.0f, 11},
                          {510, 3, 6, 20.0f, 10.0f, 10},
                          {512, 1, 1, 15.0f, 10.0f, 6},
                          {513, 3, 1, 10.0f, 25.0f, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << int{c.level});
        Jossary& j = Start();
        dummy->x = 1200.0f;
        Learn(j, 8, c.level);
        j.spirit = 1000;
        j.y = c.action >= 512 ? 300.0f : 0.0f;
        j.SetAction(c.action);
        bool launched = false;
        for (int i = 0; i < 80 && j.action == c.action; ++i) {
            harness.Step();
            if (j.FrameBegins(0, c.launch) && !launched) {
                launched = true;
                EXPECT_FLOAT_EQ(j.vx, c.vx);
                EXPECT_FLOAT_EQ(j.vy, c.vy);
                EXPECT_EQ(j.spirit, 800);
            }
            if (j.action != c.action)
                break;
            if (j.sequenceIndex == 0 && j.frameIndex < c.arm)
                EXPECT_EQ(j.hitCounter, 0) << "frame " << j.frameIndex;
            if (j.FrameBegins(0, c.arm))
                EXPECT_EQ(j.hitCounter, 1);
        }
        EXPECT_TRUE(launched);
        EXPECT_FALSE(Objects(812).empty() && j.action == c.action);
    }
}

// The held burst leaves its hold frame after the limit of its level, whatever the frame's length.
TEST_F(JossarySkills, TheHeldBurstsHoldIsCutByItsLevel) {
    struct Case {
        int16_t action;
        int8_t level;
        int32_t held;
    };
    for (const Case c : {Case{525, 0, 20}, Case{525, 4, 10}, Case{526, 2, 45}, Case{526, 3, 40}}) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << int{c.level});
        Jossary& j = Start();
        dummy->x = 1200.0f;
        Learn(j, 5, c.level);
        j.SetAction(c.action);
        int32_t onFrame2 = 0;
        for (int i = 0; i < 200 && j.action == c.action && j.frameIndex <= 2; ++i) {
            harness.Step();
            onFrame2 += j.frameIndex == 2 ? 1 : 0;
        }
        EXPECT_EQ(onFrame2, c.held);
        EXPECT_EQ(Objects(816).size(), 13u);
    }
}

// The spray throws limit + 1 shots by card 111's level; the pulse three (560) or five (561) shapes.
TEST_F(JossarySkills, TheSprayAndThePulseThrowTheirCountsByLevel) {
    struct Case {
        int16_t action;
        int8_t card;
        int8_t level;
        int16_t object;
        size_t count;
    };
    const Case cases[] = {
        {570, 11, 0, 827, 13}, {570, 11, 4, 827, 19}, {571, 11, 4, 827, 25}, {560, 3, 1, 825, 3}, {561, 3, 1, 825, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << int{c.level});
        Jossary& j = Start();
        dummy->x = 1200.0f;
        Learn(j, c.card, c.level);
        j.SetAction(c.action);
        size_t most = 0;
        std::vector<const void*> seen;
        for (int i = 0; i < 200 && j.action == c.action; ++i) {
            harness.Step();
            for (JossaryObject* o : Objects(c.object))
                if (o->sequenceIndex < 7 && std::find(seen.begin(), seen.end(), o) == seen.end())
                    seen.push_back(o);
            most = std::max(most, seen.size());
        }
        EXPECT_EQ(most, c.count);
    }
}

// The barrage's homing shot has 3 hits, one more at power 2, 5 and 10 each.
TEST_F(JossarySkills, TheBarrageShotsHitsGrowWithItsPower) {
    Jossary& j = Start();
    dummy->x = 1200.0f;
    for (const float power : {0.0f, 2.0f, 5.0f, 10.0f}) {
        j.SpawnObject(826, 500.0f, 100.0f, 1, 1, 0.0f, 10.0f, 3.0f, power);
        EXPECT_EQ(Objects(826, 3).back()->hitCounter, 3 + (power >= 2.0f) + (power >= 5.0f) + (power >= 10.0f))
            << power;
    }
}

// Of the ground wave's seven thrown pieces, those whose angle puts 2 sin(-a) above 1 go behind
// (layer 0), the others in front.
TEST_F(JossarySkills, TheGroundWavesRingThrowsItsPiecesOnTwoLayers) {
    Jossary& j = Start();
    j.SpawnObject(820, 500.0f, 0.0f, 1, 1, 0.0f, 0.0f, 4.0f);
    const std::vector<JossaryObject*> pieces = Objects(820, 6);
    ASSERT_EQ(pieces.size(), 7u);
    int behind = 0;
    for (JossaryObject* piece : pieces)
        behind += piece->layer == 0 ? 1 : 0;
    EXPECT_EQ(behind, 2);
}

// The pieces of the glows that end only by their pattern end when it has played: the bursts that
// only grow (810's at the dashing strike's launch, 901's at the multi-hit rush's) when their
// animation has run once, a little larger than they began; the rings when they have faded out
// from their third frame on. Before, the bursts grew over the whole stage and the rings stayed,
// both through the rounds that followed.
TEST_F(JossarySkills, TheGlowsBurstsAndRingsEndWhenTheirPatternHasPlayed) {
    struct Case {
        int16_t action;
        int16_t sequence;
        int most;  // frames
    };
    for (const Case c : {Case{810, 9, 30}, Case{901, 9, 30}, Case{810, 8, 45}, Case{901, 8, 45}}) {
        SCOPED_TRACE(testing::Message() << "object " << c.action << " sequence " << c.sequence);
        Jossary& j = Start();
        j.SpawnObject(c.action, 500.0f, 0.0f, 1, 1, 0.0f, 0.0f, static_cast<float>(c.sequence));
        ASSERT_EQ(Objects(c.action, c.sequence).size(), 1u);
        const JossaryObject* piece = Objects(c.action, c.sequence).front();
        int frames = 0;
        float scale = piece->scaleX;
        while (!Objects(c.action, c.sequence).empty() && frames < 600) {
            scale = piece->scaleX;
            harness.Step();
            ++frames;
        }
        EXPECT_LE(frames, c.most) << "the piece outlived its pattern";
        EXPECT_LT(scale, 4.0f);
        EXPECT_TRUE(Objects(c.action).empty()) << "the piece ran on into another sequence";
    }
}

}  // namespace
}  // namespace jossary_test
