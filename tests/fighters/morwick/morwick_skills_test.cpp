// Morwick's skills: the starter's tables for them (the variant of the learnt card, the orders while
// her stones stay, one air skill 570..573 a jump), what each skill spawns and pays at its frame, the
// rising rocks' draws in the order they are made, the stones' count and timer, and the catch of
// the boomerang.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "morwick_fixture.h"
#include "support/move_starter_table.h"

namespace morwick_test {
namespace {

// The table's names one by one: its buttons would meet the pad's input words of the same names.
using move_starter::Case;
using move_starter::GiveAll;
using move_starter::HoldCard;
using move_starter::Prepare;
using move_starter::Situation;

constexpr uint32_t k236B = 0x2, k236C = 0x4, k623B = 0x200, k623C = 0x400;
constexpr uint32_t k214B = 0x20, k214C = 0x40, k2N2B = 0x20000000, k2N2C = 0x40000000;

struct MorwickSkillStarter : MorwickFixture {
    void SetUp() override {
        MorwickFixture::SetUp();
        Start();
        GiveAll(book, *morwick, {{0, 0}, {9, 9}, {300, 330}, {400, 418}, {500, 599}});
    }
    FrameBook book;
};

// The commands with a skill card learnt (its index): the variant each starts on the ground and in
// the air; her stones' orders need them to stay, and an air skill of card 111 is one a jump.
TEST_F(MorwickSkillStarter, TheCommandsStartTheVariantOfTheLearntCard) {
    struct SkillCase {
        Case c;
        int16_t summonTimer = 0;
        uint8_t airSkillUsed = 0;
    };
    const SkillCase cases[] = {
        {{"214B", {.commands = k214B}, 500}},
        {{"214C", {.commands = k214C}, 501}},
        {{"214B with card 104", {.commands = k214B, .learned = 4}, 505}},
        {{"214C with card 108", {.commands = k214C, .learned = 8}, 511}},
        {{"air 214B with card 100", {.air = true, .running = 9, .commands = k214B, .learned = 0}, 502}},
        {{"air 214C without card 100", {.air = true, .running = 9, .commands = k214C}, 9}},
        {{"2N2B", {.commands = k2N2B}, 520}},
        {{"2N2C with card 109", {.commands = k2N2C, .learned = 9}, 531}},
        {{"2N2B with card 105 summons", {.commands = k2N2B, .learned = 5}, 525}},
        {{"2N2B with card 105 while the stones stay: one flies", {.commands = k2N2B, .learned = 5}, 526}, 100},
        {{"2N2C with card 105 while the stones stay: all spin", {.commands = k2N2C, .learned = 5}, 527}, 100},
        {{"air 2N2B with card 105 and stones", {.air = true, .running = 9, .commands = k2N2B, .learned = 5}, 528},
         100},
        {{"air 2N2B with card 105, no stones: the pillars of 101",
          {.air = true, .running = 9, .commands = k2N2B, .learned = 1},
          522}},
        {{"air 2N2C with card 101", {.air = true, .running = 9, .commands = k2N2C, .learned = 1}, 523}},
        {{"236B", {.commands = k236B}, 540}},
        {{"236C with card 106", {.commands = k236C, .learned = 6}, 546}},
        {{"236B with card 110", {.commands = k236B, .learned = 10}, 550}},
        {{"air 236B with card 102", {.air = true, .running = 9, .commands = k236B, .learned = 2}, 542}},
        {{"air 236C with card 106", {.air = true, .running = 9, .commands = k236C, .learned = 6}, 548}},
        {{"air 236B with card 110: none in the air", {.air = true, .running = 9, .commands = k236B, .learned = 10}, 9}},
        {{"623B", {.commands = k623B}, 560}},
        {{"623C with card 107", {.commands = k623C, .learned = 7}, 566}},
        {{"623B with card 111", {.commands = k623B, .learned = 11}, 570}},
        {{"air 623C with card 111", {.air = true, .running = 9, .commands = k623C, .learned = 11}, 573}},
        {{"air 623B with card 111 a second time in the jump",
          {.air = true, .running = 9, .commands = k623B, .learned = 11},
          9},
         0,
         1},
        {{"214B without spirit", {.spirit = 100, .commands = k214B}, 0}},
        {{"214B under a seal", {.seal = 30, .commands = k214B}, 0}},
    };
    for (const SkillCase& k : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << k.c.what << ", facing " << int{facing});
            Prepare(book, *morwick, *dummy, k.c.s, facing);
            morwick->summonTimer = k.summonTimer;
            morwick->airSkillUsed = k.airSkillUsed;
            morwick->HandleInput();
            EXPECT_EQ(morwick->action, k.c.expected);
        }
}

// Card 105 from the hand: the summoning, or with stones out the order to all of them; in the air only
// the order, and nothing without stones (the card stays).
TEST_F(MorwickSkillStarter, TheSummoningCardOrdersTheStonesWhileTheyStay) {
    struct CardCase {
        const char* what;
        bool air;
        int16_t summonTimer;
        int16_t expected;
        int cardsLeft;
    };
    const CardCase cases[] = {
        {"on the ground", false, 0, 525, 0},
        {"on the ground with stones", false, 50, 527, 0},
        {"in the air with stones", true, 50, 528, 0},
        {"in the air without stones", true, 0, 9, 1},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.what);
        Situation s{.air = c.air, .running = static_cast<int16_t>(c.air ? 9 : 0)};
        Prepare(book, *morwick, *dummy, s, 1);
        morwick->summonTimer = c.summonTimer;
        HoldCard(*morwick, 105);
        morwick->HandleInput();
        EXPECT_EQ(morwick->action, c.expected);
        EXPECT_EQ(morwick->cardsInHand, c.cardsLeft);
    }
}

using MorwickSkills = MorwickFixture;

// Steps her running action until the objects of `object` appear (at most 120 frames); the frames
// run.
int StepUntilSpawned(MorwickFixture& t, int16_t object) {
    for (int frame = 1; frame <= 120; ++frame) {
        t.harness.Step();
        if (!t.Objects(object).empty())
            return frame;
    }
    return -1;
}

// Each skill at its frame: the objects it makes (of the first sequence given, and how many), the
// spirit it pays once, the card gauge it gains.
TEST_F(MorwickSkills, EachSkillMakesItsObjectsAndPaysOnce) {
    struct SpawnCase {
        int16_t action;
        bool air;
        int16_t object;
        int16_t sequence;
        size_t count;
        float p1;  // the speed (or the order) the first of them carries; NaN: drawn
    };
    constexpr float kDrawn = std::numeric_limits<float>::quiet_NaN();
    const SpawnCase cases[] = {
        {500, false, MorwickObject::kRockWave, 0, 2, 15.0f},
        {501, false, MorwickObject::kRockWave, 0, 2, 30.0f},
        {503, true, MorwickObject::kRockWave, 0, 2, 30.0f},
        {506, false, MorwickObject::kQuake, 7, 1, 0.0f},
        {510, false, MorwickObject::kBoomerang, 0, 1, 25.0f},
        {520, false, MorwickObject::kPillar, 0, 2, 30.0f},
        {523, true, MorwickObject::kPillar, 8, 2, 30.0f},
        {525, false, MorwickObject::kOrbitStone, 0, 4, 100.0f},
        {530, false, MorwickObject::kBoulder, 1, 1, 0.0f},
        {541, false, MorwickObject::kBeamFan, 3, 1, kDrawn},
        {545, false, MorwickObject::kRisingStones, 1, 2, 1.0f},
        {548, true, MorwickObject::kRisingStones, 1, 2, 1.0f},
        {550, false, MorwickObject::kBurstBody, 0, 1, 0.0f},
        {571, false, MorwickObject::kLeapSpark, 0, 18, kDrawn},
        {573, true, MorwickObject::kLeapSpark, 0, 18, kDrawn},
    };
    for (const SpawnCase& c : cases) {
        SCOPED_TRACE(c.action);
        Morwick& m = Start();
        m.spirit = 1000;
        if (c.air) {
            m.y = 400.0f;
            m.SetAction(kActionFall);
            harness.Step();
        }
        m.SetAction(c.action);
        ASSERT_GT(StepUntilSpawned(*this, c.object), 0);
        const std::vector<MorwickObject*> made = Objects(c.object, c.sequence);
        ASSERT_EQ(made.size(), c.count);
        if (!std::isnan(c.p1))
            EXPECT_NEAR(made[0]->params[1], c.p1, 0.5f) << "(it may have slowed by a frame)";
        EXPECT_EQ(made[0]->skillIndex, Morwick::SkillCardOf(c.action));
        for (int frame = 0; frame < 40; ++frame)
            harness.Step();
        EXPECT_LE(m.spirit, 800);
        EXPECT_GT(m.spirit, 600) << "paid once";
    }
}

// The burst's two waves run apart from her; in the air they start on the floor below her.
TEST_F(MorwickSkills, TheBurstSendsTwoWavesApartFromTheFloorBelowHer) {
    Morwick& m = Start();
    m.y = 400.0f;
    m.SetAction(kActionFall);
    harness.Step();
    m.SetAction(502);
    ASSERT_GT(StepUntilSpawned(*this, MorwickObject::kRockWave), 0);
    const std::vector<MorwickObject*> waves = Objects(MorwickObject::kRockWave, 0);
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0]->direction, m.direction);
    EXPECT_EQ(waves[1]->direction, -m.direction);
    EXPECT_FLOAT_EQ(waves[0]->y, waves[0]->GetFloorHeight());
    EXPECT_GT(m.y, waves[0]->y);
}

// The rising rocks: 54 objects in four rows (55 with the opponent on the floor), each drawing its
// angle, speed, height and place in that order (the first row three draws an object, the others
// four), after which the new object draws its own look: a dust cloud its spin, debris its size
// and spin.
TEST_F(MorwickSkills, TheRisingRocksDrawTheirRowsInOrder) {
    for (const bool opponentUp : {false, true}) {
        SCOPED_TRACE(opponentUp);
        Morwick& m = Start();
        m.spirit = 1000;
        dummy->y = opponentUp ? 300.0f : 0.0f;
        m.SetAction(505);
        m.SetFrame(9);
        std::vector<MorwickObject*> made;
        for (int frame = 0; frame < 40 && made.empty(); ++frame) {
            SeedRandom(7);
            m.Update();
            made = Objects(MorwickObject::kQuake);
        }
        ASSERT_EQ(made.size(), opponentUp ? 54u : 55u);
        size_t n = 0;
        if (!opponentUp) {
            EXPECT_EQ(made[0]->sequenceIndex, 6) << "the hit box under the opponent";
            EXPECT_FLOAT_EQ(made[0]->x, dummy->x);
            n = 1;
        }
        SeedRandom(7);
        struct Row {
            int count, spacing;
            uint32_t place, speedDraw;
            float speedBase, kind;
        };
        const Row rows[] = {{22, 60, 40, 0, 20, 5}, {14, 90, 60, 10, 5, 2}, {10, 120, 100, 8, 4, 3}, {8, 160, 120, 6, 3, 4}};
        for (const Row& row : rows)
            for (int i = 0; i < row.count; ++i, ++n) {
                SCOPED_TRACE(testing::Message() << "object " << n);
                const MorwickObject& o = *made[n];
                const auto angle = row.speedDraw == 0 ? static_cast<float>(RandomInt(360))
                                                      : static_cast<float>(-static_cast<int32_t>(RandomInt(90)) - 45);
                const float speed = row.speedDraw == 0 ? row.speedBase
                                                       : static_cast<float>(RandomInt(row.speedDraw)) + row.speedBase;
                const auto atY = static_cast<float>(20 - static_cast<int32_t>(RandomInt(40)));
                const auto atX = static_cast<float>(static_cast<int32_t>(RandomInt(row.place)) + row.spacing * i);
                if (row.speedDraw == 0) {
                    RandomInt(100);
                } else {
                    RandomInt(20);
                    RandomInt(20);
                }
                EXPECT_FLOAT_EQ(o.params[0], angle);
                EXPECT_FLOAT_EQ(o.params[1], speed);
                EXPECT_FLOAT_EQ(o.params[2], row.kind);
                EXPECT_FLOAT_EQ(o.x, atX);
                EXPECT_FLOAT_EQ(o.y, atY);
            }
    }
}

// The summoning puts four stones on a ring and counts them; summoned again while they stay, four
// more join the count. Her timer is 150 + 90 for each level of card 105 and holds while she
// summons.
TEST_F(MorwickSkills, TheSummoningCountsItsStonesAndSetsTheTimerByLevel) {
    for (const int8_t level : {0, 2}) {
        SCOPED_TRACE(int{level});
        Morwick& m = Start();
        m.spirit = 1000;
        m.learnedSkillLevels[5] = level;
        m.UpdateSkillLevels();
        m.SetAction(525);
        ASSERT_GT(StepUntilSpawned(*this, MorwickObject::kOrbitStone), 0);
        EXPECT_EQ(m.summonCount, 4);
        EXPECT_EQ(m.summonTimer, 150 + 90 * level);
        harness.Step();
        EXPECT_EQ(m.summonTimer, 150 + 90 * level) << "held while she summons";
        StepWhile(525);
        m.SetAction(525);
        ASSERT_GT(StepUntilSpawned(*this, MorwickObject::kOrbitStone) , 0);
        for (int frame = 0; frame < 30 && m.summonCount < 8; ++frame)
            harness.Step();
        EXPECT_EQ(m.summonCount, 8);
        EXPECT_EQ(Objects(MorwickObject::kOrbitStone, 0).size(), 8u);
    }
}

// The boomerang flies out, slows, turns back and, caught near her, puts her into the catch: on the
// ground its sequence 0, in the air its sequence 1; whatever she was doing, a guard included.
TEST_F(MorwickSkills, TheCaughtBoomerangPutsHerIntoTheCatch) {
    enum class Before { kStanding, kInTheAir, kGuarding };
    for (const Before before : {Before::kStanding, Before::kInTheAir, Before::kGuarding}) {
        SCOPED_TRACE(static_cast<int>(before));
        const bool air = before == Before::kInTheAir;
        Morwick& m = Start();
        m.spirit = 1000;
        m.SetAction(510);
        ASSERT_GT(StepUntilSpawned(*this, MorwickObject::kBoomerang), 0);
        MorwickObject* boomerang = Objects(MorwickObject::kBoomerang, 0).front();
        float farthest = boomerang->x;
        int frames = 0;
        while (frames < 300 && boomerang->objectCounters[0] == 0) {
            harness.Step();
            farthest = std::max(farthest, boomerang->x);
            ++frames;
        }
        ASSERT_EQ(boomerang->objectCounters[0], 1) << "it turned back";
        EXPECT_GT(farthest, m.x + 300.0f);
        EXPECT_EQ(boomerang->hitCounter, 3) << "its hits refilled";
        if (air) {
            m.y = 300.0f;
            m.SetAction(kActionFall);
            m.ay = 0.0f;
        }
        int16_t actionBeforeCatch = m.action;
        for (frames = 0; frames < 300 && m.action != 514; ++frames) {
            if (air)
                m.y = 300.0f;
            if (before == Before::kGuarding && !m.IsInGuardAction())
                m.SetAction(kActionFirstGuard);
            actionBeforeCatch = m.action;
            harness.Step();
        }
        ASSERT_EQ(m.action, 514);
        if (before == Before::kGuarding)
            EXPECT_TRUE(actionBeforeCatch >= kActionFirstGuard && actionBeforeCatch <= kActionLastGuard)
                << actionBeforeCatch;
        EXPECT_EQ(m.sequenceIndex, air ? 1 : 0);
        EXPECT_LT(m.vx, 0.0f) << "she slides back";
        EXPECT_TRUE(Objects(MorwickObject::kBoomerang, 0).empty());
    }
}

// A catch made in the air (514's sequence 1) slides her back as she falls; the frame she lands in
// goes on into the landing 10, which has taken its first animation step when that frame is over.
TEST_F(MorwickSkills, ACatchInTheAirLandsIntoTheLandingsFirstTick) {
    Morwick& m = Start();
    m.spirit = 1000;
    m.SetAction(510);
    ASSERT_GT(StepUntilSpawned(*this, MorwickObject::kBoomerang), 0);
    MorwickObject* boomerang = Objects(MorwickObject::kBoomerang, 0).front();
    for (int frames = 0; frames < 300 && boomerang->objectCounters[0] == 0; ++frames)
        harness.Step();
    ASSERT_EQ(boomerang->objectCounters[0], 1) << "it turned back";
    m.y = 300.0f;
    m.SetAction(kActionFall);
    m.ay = 0.0f;
    for (int frames = 0; frames < 300 && m.action != 514; ++frames) {
        m.y = 300.0f;
        harness.Step();
    }
    ASSERT_EQ(m.action, 514);
    ASSERT_EQ(m.sequenceIndex, 1);
    m.ay = 0.6f;
    for (int frames = 0; frames < 300 && m.action == 514; ++frames)
        harness.Step();
    ASSERT_EQ(m.action, kActionStandAlt) << "she landed from the catch";
    EXPECT_FLOAT_EQ(m.y, m.GetFloorHeight());
    EXPECT_EQ(m.sequenceElapsed, 1) << "the landing frame took its animation step";
}

// Two fresh presses during the strike (the second after it began) loop it back to frame 2 at frame
// 11; 565 pays once however often it loops, 566 only on its first frame 2.
TEST_F(MorwickSkills, TheStrikesLoopOnFreshPressesAndPayOnce) {
    for (const int16_t id : {565, 566}) {
        SCOPED_TRACE(id);
        Morwick& m = Start();
        m.spirit = 1000;
        m.SetAction(id);
        const int button = id == 565 ? 1 : 2;
        int loops = 0;
        int16_t lastFrame = 0;
        for (int tick = 0; tick < 300 && m.action == id; ++tick) {
            // A fresh press every eighth tick for the first three loops.
            m.buttons[button] = loops < 3 && tick % 8 == 0 ? 1 : 0;
            m.Update();
            loops += m.frameIndex == 2 && lastFrame == 10 ? 1 : 0;
            lastFrame = m.frameIndex;
        }
        EXPECT_EQ(loops, 3);
        EXPECT_EQ(m.spirit, 800) << "one cost";
    }
}

// The leap's sparks: each a draw of 10 on its share of the circle (one draw of the angle, then of
// the speed); those pointing up are drawn behind her.
TEST_F(MorwickSkills, TheLeapScattersItsSparksRoundTheCircle) {
    for (const int16_t id : {570, 571}) {
        SCOPED_TRACE(id);
        Morwick& m = Start();
        m.spirit = 1000;
        m.SetAction(id);
        ASSERT_GT(StepUntilSpawned(*this, MorwickObject::kLeapSpark), 0);
        const std::vector<MorwickObject*> sparks = Objects(MorwickObject::kLeapSpark, 0);
        const int spread = id == 570 ? 24 : 20;
        ASSERT_EQ(sparks.size(), id == 570 ? 15u : 18u);
        for (size_t i = 0; i < sparks.size(); ++i) {
            const float angle = sparks[i]->params[0];
            EXPECT_GE(angle, static_cast<float>(spread * static_cast<int>(i))) << i;
            EXPECT_LT(angle, static_cast<float>(spread * static_cast<int>(i) + 10)) << i;
            EXPECT_EQ(static_cast<int8_t>(sparks[i]->layer), SinDeg(-angle) > 0.0f ? -1 : 1) << i;
        }
        EXPECT_GT(m.vy, 0.0f) << "she leaps";
    }
}

// The hovering volley aims at the opponent within 10 degrees either way, and its shot flies there.
TEST_F(MorwickSkills, TheHoveringVolleyAimsWithinTenDegrees) {
    for (const auto& [opponentY, aim] : {std::pair<float, int16_t>{0.0f, 10}, {400.0f, -10}, {300.0f, 0}}) {
        SCOPED_TRACE(opponentY);
        Morwick& m = Start();
        m.spirit = 1000;
        m.y = 300.0f;
        dummy->y = opponentY;
        dummy->x = 900.0f;
        m.SetAction(567);
        m.ay = 0.0f;
        m.vy = 0.0f;
        ASSERT_GT(StepUntilSpawned(*this, MorwickObject::kVolleyShot), 0);
        for (int tick = 0; tick < 120 && Objects(MorwickObject::kVolleyShot, 0).empty(); ++tick) {
            dummy->y = opponentY;
            dummy->x = 900.0f;
            harness.Step();
        }
        ASSERT_EQ(Objects(MorwickObject::kVolleyShot, 0).size(), 1u);
        EXPECT_EQ(m.actionCounters[2], aim);
        EXPECT_FLOAT_EQ(Objects(MorwickObject::kVolleyShot, 0)[0]->params[0], static_cast<float>(aim));
    }
}

// The hovering volley takes only the common start values (no card, no held flag of its own): C held
// keeps it hovering up to 26 frames of its sequence 1 only when the flag was up as it began, and C
// let go ends the hover from frame 11.
TEST_F(MorwickSkills, TheHoveringVolleyHoversWhileTheHeldFlagItFoundStaysUp) {
    struct Case {
        uint8_t flagAtStart;
        InputWord held;
        int32_t hover;  // the last frame of sequence 1 it showed
    };
    for (const Case& c : {Case{1, test_support::pad::kC, 25}, Case{0, test_support::pad::kC, 10}, Case{1, 0, 10}}) {
        SCOPED_TRACE(testing::Message() << int{c.flagAtStart} << " " << c.held);
        Morwick& m = Start();
        m.spirit = 1000;
        m.y = 300.0f;
        m.skillIndex = 20;
        m.actionFlags[0] = c.flagAtStart;
        Play(std::vector<InputWord>(200, c.held));
        m.SetAction(567);
        EXPECT_EQ(m.skillIndex, 20) << "no card at its start";
        m.ay = 0.0f;
        m.vy = 0.0f;
        ASSERT_TRUE(StepUntilSequence(1, 60));
        int32_t hover = 0;
        while (m.action == 567 && m.sequenceIndex == 1 && hover < 60) {
            hover = m.sequenceElapsed;
            harness.Step();
        }
        EXPECT_EQ(hover, c.hover);
    }
}

}  // namespace
}  // namespace morwick_test
