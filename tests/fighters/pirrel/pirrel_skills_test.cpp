// Pirrel's skills of move slots 0 and 1 and their objects: what each throws by the level of its
// card, the column that grows segment by segment, the shot that runs along the floor, the
// redirects the card's level allows, and the shots of her normals.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "pirrel_fixture.h"
#include "support/fighter_arena.h"

namespace pirrel_test {
namespace {

using PirrelSkills = PirrelFixture;

// Steps until the action reaches the frame of the sequence (at most 120 frames).
void StepTo(PirrelFixture& t, int16_t sequence, int16_t frame) {
    Pirrel& p = *t.pirrel;
    for (int i = 0; i < 120 && !(p.sequenceIndex == sequence && p.frameIndex == frame && p.frameTimer == 0); ++i)
        t.harness.Step();
}

// 500 throws one shot 60 ahead at 25, in the form its card's level picks (4 at level 2, 5 from 3),
// marking the move as connected and paying 200 spirit.
TEST_F(PirrelSkills, TheSingleShotTakesItsFormFromTheCardsLevel) {
    struct Case {
        int8_t level;
        int16_t sequence;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 4}, Case{3, 5}, Case{4, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        Pirrel& p = Start();
        dummy->x = 1100.0f;
        Learn(p, 0, c.level);
        p.spirit = 1000;
        p.SetAction(500);
        StepTo(*this, 0, 4);
        ASSERT_EQ(Objects(810).size(), 1u);
        PirrelObject& shot = *Objects(810)[0];
        EXPECT_EQ(shot.sequenceIndex, c.sequence);
        EXPECT_FLOAT_EQ(shot.x - p.x, 60.0f + 25.0f);  // 60 ahead, and its first frame's flight
        EXPECT_FLOAT_EQ(shot.P(1), 25.0f);
        EXPECT_EQ(shot.skillIndex, 0);
        EXPECT_EQ(p.hitResult, 1);
        EXPECT_EQ(p.spirit, 800);
    }
}

// 505 fans two shots (level 0 or 1), three (2, 3) or four (4) at 20, 0, -20, -40 degrees.
TEST_F(PirrelSkills, TheFanThrowsMoreShotsWithItsCardsLevel) {
    struct Case {
        int8_t level;
        std::vector<float> angles;
    };
    const Case cases[] = {{0, {20.0f, 0.0f}}, {1, {20.0f, 0.0f}}, {3, {20.0f, 0.0f, -20.0f}},
                          {4, {20.0f, 0.0f, -20.0f, -40.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        Pirrel& p = Start();
        dummy->x = 1100.0f;
        Learn(p, 4, c.level);
        p.SetAction(505);
        StepTo(*this, 0, 4);
        const std::vector<PirrelObject*> shots = Objects(811, 0);
        ASSERT_EQ(shots.size(), c.angles.size());
        // Each has flown its first frame, turning a degree upward as it slows.
        for (size_t i = 0; i < shots.size(); ++i)
            EXPECT_FLOAT_EQ(shots[i]->P(0) + 1.0f, c.angles[i]) << i;
    }
}

// 510 raises a column 275 ahead that grows lvl + 3 segments, and a ring of ten debris at 375; 511
// one of lvl + 5 at 650 with two rings.
TEST_F(PirrelSkills, TheColumnRisesAtItsDistanceWithItsRings) {
    struct Case {
        int16_t action;
        float distance;
        float segments;
        size_t debris;
    };
    for (const Case c : {Case{510, 275.0f, 4.0f, 10u}, Case{511, 650.0f, 6.0f, 20u}}) {
        SCOPED_TRACE(c.action);
        Pirrel& p = Start();
        p.x = 300.0f;
        dummy->x = 1200.0f;
        Learn(p, 8, 1);
        p.SetAction(c.action);
        StepTo(*this, 0, 5);
        const std::vector<PirrelObject*> column = Objects(812, 0);
        ASSERT_EQ(column.size(), 1u);
        EXPECT_FLOAT_EQ(column[0]->x - p.x, c.distance + 3.0f);  // and its first frame's creep
        EXPECT_FLOAT_EQ(column[0]->P(3), c.segments);
        EXPECT_EQ(Objects(812, 2).size(), c.debris);
    }
}

// A segment started with three more to grow builds a column of four, each appearing at the
// fourth frame of the one below it.
TEST_F(PirrelSkills, AColumnSegmentGrowsTheNextAtItsFourthFrame) {
    Pirrel& p = Start();
    dummy->x = 1200.0f;
    p.SpawnObject(812, 600.0f, 0.0f, 1, 1, 0.0f, 0.0f, 0.0f, 3.0f);
    size_t most = 0;
    for (int i = 0; i < 30; ++i) {
        harness.Step();
        most = std::max(most, Objects(812, 0).size());
    }
    EXPECT_EQ(most, 4u);
}

// The falling shot of 502 bursts where it lands without the card's level; with it, it runs along
// the floor, both ways at level 4.
TEST_F(PirrelSkills, TheFallingShotRunsAlongTheFloorWithTheCardsLevel) {
    struct Case {
        int8_t level;
        size_t runners;
        size_t bursts;
    };
    for (const Case c : {Case{0, 0u, 1u}, Case{1, 1u, 1u}, Case{4, 2u, 1u}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        Pirrel& p = Start();
        dummy->x = 1200.0f;
        Learn(p, 0, c.level);
        p.SpawnObject(810, 600.0f, 30.0f, 1, 1, 60.0f, 20.0f, 1.0f);
        for (int i = 0; i < 10 && Objects(810, 1).size() == 1; ++i)
            harness.Step();
        EXPECT_EQ(Objects(810, 2).size(), c.runners);
        EXPECT_EQ(Objects(810, 3).size(), c.bursts);
    }
}

// The aura rush redirected by a held button with the stick up: one run of 529 at level 1 of card
// 105, a second at level 2, a third at level 4.
TEST_F(PirrelSkills, TheCardsLevelAllowsFurtherRedirects) {
    struct Case {
        int8_t level;
        int16_t further;
    };
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{4, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        Pirrel& p = Start();
        p.x = 200.0f;
        dummy->x = 1200.0f;
        Learn(p, 5, c.level);
        p.spirit = 1000;
        p.SetAction(525);
        Play(std::vector<InputWord>(400, input_bits::Up | input_bits::Right | input_bits::Button(1)));
        bool redirected = false;
        int16_t further = 0;
        for (int i = 0; i < 300 && (p.action == 525 || p.action == 529); ++i) {
            harness.Step();
            redirected = redirected || p.action == 529;
            further = std::max(further, p.actionCounters[4]);
        }
        EXPECT_TRUE(redirected);
        EXPECT_EQ(further, c.further);
    }
}

// 401's tap shot points between 30 and 60 degrees upward whatever the opponent's place.
TEST_F(PirrelSkills, TheRisingShotPointsBetween30And60DegreesUp) {
    struct Case {
        const char* what;
        float dx;
        float dy;
        float angle;
    };
    const Case cases[] = {
        {"level ahead", 300.0f, 0.0f, -30.0f},
        {"45 up", 300.0f, 300.0f, -45.0f},
        {"straight up", 10.0f, 600.0f, -60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pirrel& p = Start();
        p.x = 300.0f;
        dummy->x = p.x + c.dx;
        dummy->y = c.dy;
        p.spirit = 1000;
        p.SetAction(401);
        p.actionFlags[0] = 0;
        for (int i = 0; i < 40 && Objects(800).empty(); ++i) {
            dummy->y = c.dy;
            harness.Step();
        }
        ASSERT_EQ(Objects(800).size(), 1u);
        EXPECT_FLOAT_EQ(Objects(800)[0]->P(0), c.angle);
    }
}

// The C shot's bullet turns by its P1 a frame at a constant 40.
TEST_F(PirrelSkills, TheTurningBulletTurnsAtAConstantSpeed) {
    Pirrel& p = Start();
    dummy->x = 1200.0f;
    p.SpawnObject(801, 300.0f, 200.0f, 1, 1, -40.0f, 3.0f, 0.0f);
    PirrelObject& bullet = *Objects(801, 0)[0];
    for (int i = 1; i <= 5; ++i) {
        const float x = bullet.x;
        const float y = bullet.y;
        harness.Step();
        EXPECT_FLOAT_EQ(bullet.P(0), -40.0f + 3.0f * static_cast<float>(i));
        const float dx = bullet.x - x, dy = bullet.y - y;
        EXPECT_NEAR(dx * dx + dy * dy, 1600.0f, 1.0f);
    }
}

// The diving rush 523, played from the pad in the air, lands sliding in its sequence 6 and goes on
// with that frame: the landing's braking of 1.5 and the animation step come on the frame it lands.
// The rush 522 lands into its sequence 6 and ends the frame there.
TEST_F(PirrelSkills, TheDivingRushBrakesAndStepsOnTheFrameItLands) {
    using namespace test_support::pad;
    struct Case {
        InputWord button;
        int16_t rush;
        bool runsOn;
    };
    for (const Case c : {Case{kC, 523, true}, Case{kB, 522, false}}) {
        SCOPED_TRACE(c.rush);
        Pirrel& p = Start();
        dummy->x = 1200.0f;
        p.y = 300.0f;
        p.SetAction(kActionFall);
        Play(Motion214(c.button));
        for (int i = 0; i < 30 && p.action != c.rush; ++i)
            harness.Step();
        ASSERT_EQ(p.action, c.rush);
        float before = p.vx;
        for (int i = 0; i < 120 && p.action == c.rush && p.sequenceIndex != 6; ++i) {
            before = p.vx;
            harness.Step();
        }
        ASSERT_EQ(p.action, c.rush);
        ASSERT_EQ(p.sequenceIndex, 6);
        EXPECT_EQ(p.y, p.GetFloorHeight());
        if (c.runsOn) {
            EXPECT_GT(before, 1.5f);  // still sliding from the rush
            EXPECT_EQ(p.vx, before - 1.5f);
            EXPECT_EQ(p.sequenceElapsed, 1);
        } else {
            EXPECT_EQ(p.sequenceElapsed, 0);
        }
    }
}

}  // namespace
}  // namespace pirrel_test
