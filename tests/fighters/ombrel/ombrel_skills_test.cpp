// Ombrel's special moves through their real frames: what each one spawns by its card's level, that
// it pays once, how the held and timed ones last, the grab's catch, carry and throw with its
// summon, and where every move ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ombrel_fixture.h"
#include "battle/camera.h"
#include "support/stub_battle_manager.h"

namespace ombrel_test {
namespace {

struct OmbrelSkills : OmbrelFixture {
    // Ombrel with a skill card's level, 1000 spirit, the dummy far away unless said.
    Ombrel& Begin(int8_t card = -1, int8_t level = 0, float dummyX = 1000.0f) {
        Ombrel& o = Start();
        dummy->x = dummyX;
        o.spirit = 1000;
        if (card >= 0) {
            o.learnedSkillLevels[card] = level;
            o.UpdateSkillLevels();
        }
        return o;
    }

    // Steps while she runs the action; the objects of `object` in `sequence` created meanwhile.
    size_t CountWhile(int16_t action, int16_t object, int16_t sequence, int limit = 600) {
        size_t created = 0;
        std::vector<OmbrelObject*> seen;
        for (int frame = 0; frame < limit && ombrel->action == action; ++frame) {
            harness.Step();
            for (OmbrelObject* o : Objects(object, sequence)) {
                if (std::find(seen.begin(), seen.end(), o) == seen.end()) {
                    seen.push_back(o);
                    ++created;
                }
            }
        }
        return created;
    }
};

// Every special move runs through and ends standing, falling or landed, and pays its 200 spirit
// once.
TEST_F(OmbrelSkills, EachMoveRunsThroughAndPaysOnce) {
    const int16_t ground[] = {500, 501, 505, 506, 510, 511, 520, 521, 525, 526, 530,
                              531, 540, 541, 545, 546, 550, 551, 560, 561, 565, 566, 570, 571};
    for (int16_t action : ground) {
        SCOPED_TRACE(action);
        Ombrel& o = Begin(-1, 0, 700.0f);
        o.SetAction(action);
        const int frames = StepWhile(action);
        EXPECT_LT(frames, 600) << "the move never ended";
        EXPECT_TRUE(o.action == kActionStand || o.action == kActionFall || o.action == kActionStandAlt) << o.action;
        EXPECT_EQ(o.spirit, 800);
    }
    const int16_t air[] = {502, 503, 507, 508, 512, 513, 522, 523, 542, 543};
    for (int16_t action : air) {
        SCOPED_TRACE(action);
        Ombrel& o = Begin(-1, 0, 700.0f);
        o.y = 250.0f;
        o.SetAction(action);
        StepWhile(action);
        StepWhile(kActionFall);
        EXPECT_EQ(o.spirit, 800);
        EXPECT_FLOAT_EQ(o.y, 0.0f);
    }
}

// The fan: four carriers 810, five from level 1 of card 100, six from level 4, 10 degrees apart,
// their shots' sequence (P3) running 0, 1, 2, 3, 0, 1.
TEST_F(OmbrelSkills, TheFanThrowsFourFiveOrSixCarriers) {
    struct Case {
        int16_t action;
        int8_t level;
        size_t count;
        float first;
    };
    for (const Case c : {Case{500, 0, 4, -20.0f}, Case{500, 1, 5, -20.0f}, Case{501, 3, 5, -110.0f},
                         Case{500, 4, 6, -20.0f}}) {
        SCOPED_TRACE(c.action * 10 + c.level);
        Ombrel& o = Begin(0, c.level);
        o.SetAction(c.action);
        for (int frame = 0; frame < 60 && Objects(810, 12).empty(); ++frame)
            harness.Step();
        const std::vector<OmbrelObject*> carriers = Objects(810, 12);
        ASSERT_EQ(carriers.size(), c.count);
        for (size_t i = 0; i < carriers.size(); ++i) {
            EXPECT_FLOAT_EQ(carriers[i]->P(0), c.first - 10.0f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(carriers[i]->P(3), static_cast<float>(i % 4));
        }
    }
}

// The streams: exactly 30 shots 812, one a frame from the frame after 0:3; the counter runs on.
TEST_F(OmbrelSkills, TheStreamFiresThirtyShotsOneAFrame) {
    for (int16_t action : {int16_t{510}, int16_t{511}}) {
        SCOPED_TRACE(action);
        Begin();
        ombrel->SetAction(action);
        const int16_t sequence = action == 510 ? 0 : 6;
        EXPECT_EQ(CountWhile(action, 812, sequence), 30u);
    }
}

// 530 throws three balls (one more from level 3 of card 109), 531 four, six frames apart; their
// hops (P3) are 2, 3 from level 2, 4 from level 4.
TEST_F(OmbrelSkills, TheBallsLeaveSixFramesApart) {
    struct Case {
        int16_t action;
        int8_t level;
        size_t balls;
        float hops;
    };
    for (const Case c : {Case{530, 0, 3, 2.0f}, Case{530, 3, 4, 3.0f}, Case{531, 4, 5, 4.0f}}) {
        SCOPED_TRACE(c.action * 10 + c.level);
        Ombrel& o = Begin(9, c.level);
        o.SetAction(c.action);
        std::vector<int> thrownAt;
        size_t seen = 0;
        for (int frame = 0; frame < 200 && o.action == c.action; ++frame) {
            harness.Step();
            const std::vector<OmbrelObject*> balls = Objects(817, 1);
            if (balls.size() > seen) {
                thrownAt.push_back(frame);
                EXPECT_FLOAT_EQ(balls.back()->P(3), c.hops);
            }
            seen = balls.size();
        }
        ASSERT_EQ(thrownAt.size(), c.balls);
        for (size_t i = 1; i < thrownAt.size(); ++i)
            EXPECT_EQ(thrownAt[i] - thrownAt[i - 1], 6);
    }
}

// 545 held holds its sequence 1 for 60 + 20 x the level of card 106 frames; let go, at least 24.
TEST_F(OmbrelSkills, TheCoreIsHeldWhileTheButtonIs) {
    struct Case {
        bool held;
        int8_t level;
        int frames;
    };
    for (const Case c : {Case{true, 0, 60}, Case{true, 2, 100}, Case{false, 2, 24}}) {
        SCOPED_TRACE(c.frames);
        Ombrel& o = Begin(6, c.level);
        harness.SetInputScript(0, std::vector<InputWord>(c.held ? 400 : 0, input_bits::Button(2)));
        o.SetAction(545);
        for (int frame = 0; frame < 100 && o.sequenceIndex == 0; ++frame)
            harness.Step();
        ASSERT_EQ(Objects(821, 0).size(), 1u);
        // The frames that end in sequence 1 (the first is the one that entered it).
        int frames = 0;
        while (o.action == 545 && o.sequenceIndex == 1 && frames < 400) {
            ++frames;
            harness.Step();
        }
        EXPECT_EQ(frames, c.frames);
    }
}

// The grab started with the dummy ahead, in the air or standing. Without hit resolution here, the
// reach connects as soon as it is armed (the matches test the real hit).
struct OmbrelGrab : OmbrelSkills {
    void TearDown() override {
        CBattleManagerBaseInstance = nullptr;
        OmbrelSkills::TearDown();
    }
    void Grab(int16_t action, bool airborne) {
        Ombrel& o = *ombrel;
        // The throw's damage goes through the battle manager (no other hits are resolved here).
        CBattleManagerBaseInstance = &manager;
        dummy->x = o.x + 60.0f;
        if (airborne)
            dummy->y = 200.0f;
        o.SetAction(action);
    }
    void StepCatching(bool airborne) {
        if (airborne)
            dummy->y = std::max(dummy->y, 150.0f);
        harness.Step();
        if (ombrel->sequenceIndex == 1 && ombrel->hitCounter == 1)
            ombrel->hitResult = 1;
    }
    // Her summons, circling (3) or attacking (4).
    size_t Summons() const { return Objects(822, 3).size() + Objects(822, 4).size(); }

    StubBattleManager manager;
};

// Against a standing opponent the reach never takes hold: no hits, and after 30 frames she falls
// in sequence 2.
TEST_F(OmbrelGrab, TheReachTakesOnlyAnOpponentInTheAir) {
    Ombrel& o = Begin(10, 0, 460.0f);
    Grab(550, false);
    bool reached = false;
    for (int frame = 0; frame < 120 && o.action == 550 && o.sequenceIndex <= 1; ++frame) {
        StepCatching(false);
        if (o.sequenceIndex == 1) {
            reached = true;
            EXPECT_EQ(o.hitCounter, 0);
        }
    }
    EXPECT_TRUE(reached);
    EXPECT_EQ(o.action, 550);
    EXPECT_EQ(o.sequenceIndex, 2);
}

// Caught, the opponent is carried up for 60 frames with the camera held at her height, then
// hurled at 4:1 for 1000 x (1 + level / 10) (a quarter more under weather 4); a summon joins in
// and the summons work for 20 + 20 x count + 30 x level frames.
TEST_F(OmbrelGrab, TheThrowHurtsByTheLevelAndLeavesASummon) {
    struct Case {
        int8_t level;
        int32_t weather;
        int32_t damage;
    };
    for (const Case c : {Case{0, 0, 1000}, Case{4, 0, 1400}, Case{4, 4, 1750}}) {
        SCOPED_TRACE(c.damage);
        Ombrel& o = Begin(10, c.level, 460.0f);
        Grab(550, true);
        for (int frame = 0; frame < 60 && o.sequenceIndex != 3; ++frame)
            StepCatching(true);
        ASSERT_EQ(o.sequenceIndex, 3) << "caught";
        EXPECT_EQ(dummy->action, 101);
        EXPECT_EQ(Objects(822, 0).size(), 1u) << "the held shape";
        for (int frame = 0; frame < 120 && o.sequenceIndex != 4; ++frame)
            harness.Step();
        ASSERT_EQ(o.sequenceIndex, 4);
        EXPECT_EQ(dummy->clampToStage, 0) << "carried beyond the walls";
        // The battle scales the damage as it scales every hit of the card's moves.
        const int16_t life = dummy->life;
        const float scale = o.GetDamageScale();
        while (o.sequenceIndex == 4 && o.frameIndex == 0) {
            o.weather = c.weather;  // the battle's weather of the frame
            harness.Step();
        }
        EXPECT_EQ(life - dummy->life, TruncToInt(static_cast<float>(c.damage) * scale));
        EXPECT_EQ(dummy->action, 71);
        EXPECT_EQ(dummy->clampToStage, 1);
        EXPECT_EQ(Summons(), 1u);
        EXPECT_EQ(o.summonCount, 1);
        EXPECT_EQ(o.summonTimer, 20 + 20 + 30 * c.level);
        StepWhile(550);
        EXPECT_NE(o.action, 550);
    }
}

// Hit during the carry, she lets go: the opponent falls within the stage and the camera is free.
TEST_F(OmbrelGrab, AnInterruptedCarryLetsTheOpponentFall) {
    Ombrel& o = Begin(10, 0, 460.0f);
    Grab(550, true);
    for (int frame = 0; frame < 60 && o.sequenceIndex != 3; ++frame)
        StepCatching(true);
    ASSERT_EQ(o.sequenceIndex, 3);
    harness.Step(5);
    EXPECT_EQ(dummy->clampToStage, 0);
    o.SetAction(kActionFirstHurt);
    harness.Step();
    EXPECT_EQ(dummy->action, 71);
    EXPECT_EQ(dummy->clampToStage, 1);
    EXPECT_EQ(CCameraInstance.forceYEnabled, 0);
}

// With eight summons in play the throw adds none, and the time still counts eight.
TEST_F(OmbrelGrab, NoNinthSummon) {
    Ombrel& o = Begin(10, 2, 460.0f);
    for (int i = 0; i < Ombrel::kMaxSummons; ++i)
        o.SpawnObject(822, 100.0f, 300.0f, 1, 1, 0.0f, 0.0f, 3.0f, 45.0f * static_cast<float>(i));
    o.summonCount = Ombrel::kMaxSummons;
    Grab(551, true);
    for (int frame = 0; frame < 200 && !(o.sequenceIndex == 4 && o.frameIndex >= 1); ++frame)
        StepCatching(true);
    ASSERT_EQ(o.sequenceIndex, 4);
    EXPECT_EQ(o.summonCount, Ombrel::kMaxSummons);
    EXPECT_EQ(o.summonTimer, 20 + 20 * 8 + 30 * 2);
}

// The strong forms: 565 from level 3 of card 107 spins in sequence 1 and its five bursts are the
// strong ones; 571 at level 4 goes from the start of 2 straight to 4 and its flare is 3.0.
TEST_F(OmbrelSkills, TheLevelPicksTheStrongForms) {
    for (const int8_t level : {int8_t{0}, int8_t{3}}) {
        SCOPED_TRACE(level);
        Ombrel& o = Begin(7, level);
        o.SetAction(565);
        EXPECT_EQ(o.sequenceIndex, level >= 3 ? 1 : 0);
        const size_t bursts = CountWhile(565, 826, level >= 3 ? 5 : 0);
        EXPECT_EQ(bursts, 5u);
    }
    Ombrel& o = Begin(11, 4);
    o.SetAction(571);
    bool skipped = false;
    for (int frame = 0; frame < 200 && o.action == 571 && Objects(827).empty(); ++frame) {
        harness.Step();
        skipped = skipped || o.sequenceIndex == 4;
    }
    EXPECT_TRUE(skipped);
    ASSERT_EQ(Objects(827).size(), 1u);
    EXPECT_FLOAT_EQ(Objects(827)[0]->P(2), 3.0f);
    EXPECT_EQ(o.sequenceIndex, 4);
}

}  // namespace
}  // namespace ombrel_test
