// Nimbel's 214 and 22 skills through their real frames, with the strikers they send out: the
// diving strikers' toss, turns and dive, the charging strikers' scatter and charge, the throwing
// strikers' fan and projectiles, the orbiting strikers gathered, launched and turned into beams
// with the placed ones, and the chaining striker's run through the placed table.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "nimbel_fixture.h"

namespace nimbel_test {
namespace {

struct Nimbel214And22 : NimbelFixture {
    // His own frames only (no battle around them), until an object of the action shows.
    void UpdateUntilObject(Nimbel& n, int16_t object, int limit = 60) {
        for (int frame = 0; frame < limit && Objects(object).empty(); ++frame)
            n.Update();
    }

    // One frame of his pool.
    void UpdateObjects() { nimbel->objects->Update(); }

    // `count` placed strikers 805 at these points, entered in his table as they come home.
    void Place(Nimbel& n, std::vector<std::pair<float, float>> points) {
        for (const auto& [px, py] : points)
            n.SpawnObject(805, px, py, 1, 1, 0.0f, 0.0f, 4.0f);
        for (int frame = 0; frame < 20 && n.placedCount < static_cast<int16_t>(points.size()); ++frame)
            UpdateObjects();
        ASSERT_EQ(n.placedCount, static_cast<int16_t>(points.size()));
    }
};

// The 214 skill tosses four diving strikers behind him at frame 3, with the speeds and waits of
// its button, and pays 200 spirit and 50 of the card gauge once.
TEST_F(Nimbel214And22, The214SkillTossesItsFourDivingStrikersAndPaysOnce) {
    struct Case {
        int16_t action;
        float expected[4][3];  // start speeds and wait
    };
    const Case cases[] = {
        {540, {{4, 15, 10}, {-4, 15, 5}, {8, 14, 15}, {-8, 14, 0}}},
        {541, {{5, 17, 0}, {10, 17, 5}, {5, 12, 10}, {10, 12, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Nimbel& n = StartWithCard(-1, 0);
        n.cardGauge = 0;
        n.SetAction(c.action);
        UpdateUntilObject(n, 820);
        const std::vector<NimbelObject*> strikers = Objects(820, 0);
        ASSERT_EQ(strikers.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(strikers[i]->P(0), c.expected[i][0]) << i;
            EXPECT_EQ(strikers[i]->P(1), c.expected[i][1]) << i;
            EXPECT_EQ(strikers[i]->P(3), c.expected[i][2]) << i;
            EXPECT_EQ(strikers[i]->layer, NimbelObject::kBehind) << i;
            EXPECT_FLOAT_EQ(strikers[i]->y, n.y + 120.0f) << i;
        }
        EXPECT_EQ(Objects(820, 6).size(), 4u) << "tethers";
        EXPECT_EQ(n.spirit, 800);
        EXPECT_EQ(n.cardGauge, 50);
        for (int frame = 0; frame < 40; ++frame)
            n.Update();
        EXPECT_EQ(n.spirit, 800);
    }
}

// A diving striker rises 18 frames, waits its p3 (20 more while card 102 is at level 0), spins 9
// frames, then dives 50, 45, ..., 5, 0 along 45 degrees and stops hitting from its 12th dive frame.
TEST_F(Nimbel214And22, ADivingStrikerWaitsItsTurnThenDivesAndSlowsToAHalt) {
    struct Case {
        int8_t level;
        float wait;
        int frames;  // updates from its toss into its dive
    };
    for (const Case c : {Case{0, 0.0f, 19 + 21 + 10}, Case{1, 0.0f, 19 + 1 + 10}, Case{1, 15.0f, 19 + 16 + 10}}) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level} << " wait " << c.wait);
        Nimbel& n = StartWithCard(2, c.level);
        n.SpawnObject(820, n.x, 120.0f, 1, 255, 4.0f, 15.0f, 0.0f, c.wait);
        NimbelObject* s = Objects(820, 0).front();
        int frames = 0;
        while (s->sequenceIndex != 3 && frames < 200) {
            s->Update();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        std::vector<float> steps;
        for (int frame = 0; frame < 12; ++frame) {
            const float before = s->x;
            s->Update();
            steps.push_back((s->x - before) / CosDeg(45.0f));
        }
        for (int i = 0; i < 11; ++i)
            EXPECT_NEAR(steps[static_cast<size_t>(i)], 50.0f - 5.0f * static_cast<float>(i), 0.01f) << i;
        EXPECT_EQ(s->hitCounter, 0);
    }
}

// Struck during its dive (its damage tally above 0) a diving striker flies home; one whose life has
// fallen to the limit of card 102's level is knocked away.
TEST_F(Nimbel214And22, AStruckDivingStrikerGoesHomeAndABrokenOneIsKnockedAway) {
    struct Case {
        int8_t level;
        int32_t tally;
        int16_t life;
        int16_t sequence;
    };
    for (const Case c : {Case{0, 10, 0, 4}, Case{0, 0, -200, 5}, Case{1, 0, -200, 3}, Case{4, 0, -950, 5},
                         Case{4, 0, -949, 3}}) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level} << " life " << c.life);
        Nimbel& n = StartWithCard(2, c.level);
        n.SpawnObject(820, n.x, 300.0f, 1, 1, 0.0f, 0.0f, 3.0f);
        NimbelObject* s = Objects(820, 3).front();
        s->damageTally = c.tally;
        s->life = c.life;
        s->Update();
        EXPECT_EQ(s->sequenceIndex, c.sequence);
    }
}

// The second variant scatters a charging striker every 7 frames of its sequences 1 and 2, at the
// drawn point round him (three draws each: x offset, height, side), five at most for 545; its
// sequence 2 lasts 43 - 3L frames by the level of card 106.
TEST_F(Nimbel214And22, TheSecondVariantScattersChargingStrikersAtTheDrawnPoints) {
    for (const int8_t level : {int8_t{1}, int8_t{4}}) {
        SCOPED_TRACE(int{level});
        Nimbel& n = StartWithCard(6, level);
        n.SetAction(545);
        std::vector<NimbelObject*> seen;
        int sequence2 = 0;
        for (int frame = 0; frame < 200 && n.action == 545; ++frame) {
            if (n.sequenceIndex == 2)
                ++sequence2;
            const bool shot = (n.sequenceIndex == 1 || n.sequenceIndex == 2) && n.sequenceElapsed % 7 == 0 &&
                              n.actionCounters[0] <= 4;
            SeedRandom(100 + static_cast<uint32_t>(frame));
            n.Update();
            if (!shot)
                continue;
            SeedRandom(100 + static_cast<uint32_t>(frame));
            const int32_t rx = static_cast<int32_t>(RandomU32() % 110u) - 60;
            const int32_t ry = static_cast<int32_t>(RandomU32() % 170u) + 10;
            const bool front = RandomInt(100) <= 50;
            NimbelObject* made = Objects(821, 0).back();
            EXPECT_FLOAT_EQ(made->x, n.x + static_cast<float>(rx)) << frame;
            EXPECT_FLOAT_EQ(made->y, n.y + static_cast<float>(ry)) << frame;
            EXPECT_EQ(made->layer, front ? NimbelObject::kFront : NimbelObject::kBehind) << frame;
            seen.push_back(made);
        }
        EXPECT_EQ(seen.size(), 5u);
        EXPECT_EQ(sequence2, 43 - 3 * level + 1);
    }
}

// A charging striker moves 23, 21, ..., 1 in its charge, then -0.5 a frame while it fades; its hit
// reaches Nimbel while he is in 545..549 only.
TEST_F(Nimbel214And22, AChargingStrikerSlowsFromItsChargeAndPassesItsHitToHim) {
    Nimbel& n = StartWithCard(6, 1);
    n.SetAction(545);
    n.SpawnObject(821, n.x, 100.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    NimbelObject* s = Objects(821, 0).front();
    while (s->sequenceIndex == 0)
        s->Update();
    ASSERT_EQ(s->sequenceIndex, 1);
    EXPECT_EQ(Objects(821, 4).size(), 1u) << "the shockwave";
    std::vector<float> steps;
    for (int frame = 0; frame < 14; ++frame) {
        const float before = s->x;
        s->Update();
        steps.push_back(s->x - before);
    }
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(steps[static_cast<size_t>(i)], 23.0f - 2.0f * static_cast<float>(i)) << i;
    EXPECT_FLOAT_EQ(steps[12], -0.5f);
    EXPECT_EQ(s->sequenceIndex, 2);
    EXPECT_EQ(s->hitCounter, 0);
    for (const int16_t action : {int16_t{545}, int16_t{0}}) {
        n.SetAction(action);
        n.hitResult = 0;
        s->hitResult = kHitLanded;
        s->Update();
        EXPECT_EQ(n.hitResult, action == 545 ? kHitLanded : 0) << action;
    }
}

// The third variant's fan: 6 strikers 15 degrees apart up to level 1 of card 110, then 8 by 10,
// 10 by 9 and 12 by 8, always from -175 degrees; each has its drawn speed and delay, and the C
// form's projectiles 6 faster.
TEST_F(Nimbel214And22, TheFanGrowsWithCard110FromMinus175Degrees) {
    struct Case {
        int8_t level;
        size_t count;
        float step;
    };
    for (const Case c : {Case{1, 6, 15.0f}, Case{2, 8, 10.0f}, Case{3, 10, 9.0f}, Case{4, 12, 8.0f}}) {
        SCOPED_TRACE(int{c.level});
        Nimbel& n = StartWithCard(10, c.level);
        n.SetAction(551);
        for (int frame = 0; frame < 60 && Objects(822, 0).empty(); ++frame) {
            SeedRandom(7);
            n.Update();
        }
        const std::vector<NimbelObject*> fan = Objects(822, 0);
        ASSERT_EQ(fan.size(), c.count);
        SeedRandom(7);
        for (size_t i = 0; i < fan.size(); ++i) {
            const float speed = 12.0f + static_cast<float>(RandomInt(12));
            const float delay = static_cast<float>(RandomInt(8));
            EXPECT_FLOAT_EQ(fan[i]->P(0), -175.0f + c.step * static_cast<float>(i)) << i;
            EXPECT_FLOAT_EQ(fan[i]->P(1), speed) << i;
            EXPECT_FLOAT_EQ(fan[i]->P(3), delay) << i;
            EXPECT_FLOAT_EQ(fan[i]->P(4), 6.0f) << i;
        }
    }
}

// A ready throwing striker throws once Nimbel's move reaches its sequence 1 and its delay has run;
// Nimbel leaving the move first sends it home without a throw.
TEST_F(Nimbel214And22, AThrowingStrikerThrowsWhenHisMoveReachesSequenceOne) {
    struct Case {
        float delay;
        bool leave;
        int frames;  // from his sequence 1 to the throw (-1: none)
    };
    for (const Case c : {Case{0.0f, false, 1}, Case{1.0f, false, 1}, Case{5.0f, false, 5}, Case{5.0f, true, -1}}) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << (c.leave ? " leaving" : ""));
        Nimbel& n = StartWithCard(-1, 0);
        n.SetAction(550);
        n.SpawnObject(822, n.x, 120.0f, 1, 255, -90.0f, 12.0f, 1.0f, c.delay, 0.0f);
        NimbelObject* s = Objects(822, 1).front();
        s->Update();
        EXPECT_EQ(s->sequenceIndex, 1) << "it waits while he is in his sequence 0";
        n.SetSequence(1);
        if (c.leave)
            n.SetAction(0);
        int frames = 0;
        while (s->sequenceIndex <= 2 && frames < 20) {
            s->Update();
            ++frames;
        }
        if (c.frames < 0) {
            EXPECT_EQ(s->sequenceIndex, 4);
            EXPECT_TRUE(Objects(822, 6).empty());
        } else {
            EXPECT_EQ(frames, c.frames);
            EXPECT_EQ(s->sequenceIndex, 3);
            EXPECT_EQ(Objects(822, 6).size(), 1u);
        }
    }
}

// A projectile flies on through 9 won clashes and bounces back at the 10th, at a guard or a lost
// clash; one that hits sticks in the opponent and follows it; its x speed never falls below 2.
TEST_F(Nimbel214And22, AProjectileSticksOnAHitAndBouncesOffAGuardOrItsTenthClash) {
    Nimbel& n = StartWithCard(-1, 0);
    n.SpawnObject(822, n.x, 300.0f, 1, 1, 0.0f, 2.5f, 6.0f);
    NimbelObject* p = Objects(822, 6).front();
    for (int won = 1; won <= 9; ++won) {
        p->hitResult = kHitClashHeld;
        p->Update();
        EXPECT_EQ(p->hitResult, 0) << won;
        EXPECT_GE(p->vx, 2.0f) << won;
    }
    p->hitResult = kHitClashHeld;
    p->Update();
    EXPECT_EQ(p->objectCounters[0], 1) << "bounced at the 10th";
    EXPECT_LT(p->vx, 0.0f);
    for (const int32_t result : {kHitGrazed, kHitClashLost}) {
        n.SpawnObject(822, n.x, 300.0f, 1, 1, 0.0f, 20.0f, 6.0f);
        NimbelObject* q = Objects(822, 6).back();
        q->hitResult = result;
        q->Update();
        EXPECT_EQ(q->objectCounters[0], 1) << result;
    }
    n.SpawnObject(822, 1000.0f, 80.0f, 1, 1, 0.0f, 20.0f, 6.0f);
    NimbelObject* stuck = Objects(822, 6).back();
    stuck->hitResult = kHitLanded;
    stuck->Update();
    EXPECT_EQ(stuck->frameIndex, 1);
    dummy->x += 40.0f;
    stuck->Update();
    EXPECT_FLOAT_EQ(stuck->x, 1040.0f);
}

// Gathering raises the orbit count by one, never above 3, and passes the raised count to the new
// orbiting striker; its spirit comes back after 45 frames.
TEST_F(Nimbel214And22, GatheringAddsAnOrbitingStrikerInTheNextSlot) {
    for (const int16_t held : {int16_t{0}, int16_t{2}, int16_t{3}}) {
        SCOPED_TRACE(held);
        Nimbel& n = StartWithCard(7, 1);
        n.orbitCount = held;
        n.SetAction(568);
        UpdateUntilObject(n, 830);
        const int16_t raised = held < 3 ? static_cast<int16_t>(held + 1) : int16_t{3};
        EXPECT_EQ(n.orbitCount, raised);
        ASSERT_EQ(Objects(830).size(), 1u);
        EXPECT_EQ(Objects(830).front()->PInt(2), raised);
        EXPECT_EQ(n.spirit, 800);
        EXPECT_EQ(n.spiritDelay, 45);
    }
}

// Orbiting strikers circle 120 degrees apart on a flat ellipse whose radius grows 20, 38.5, 55.5,
// ... to 143.5 from the 14th frame, in front of him on its lower half.
TEST_F(Nimbel214And22, OrbitingStrikersCircleApartOnAFlatEllipseInFrontOnItsLowerHalf) {
    Nimbel& n = StartWithCard(7, 1);
    for (int slot = 1; slot <= 3; ++slot)
        n.SpawnObject(830, n.x, n.y + 120.0f, 1, 255, 0.0f, 0.0f, static_cast<float>(slot));
    const std::vector<NimbelObject*> orbit = Objects(830);
    const float radii[] = {20.0f, 38.5f, 55.5f};
    for (int frame = 0; frame < 20; ++frame) {
        for (NimbelObject* o : orbit)
            o->Update();
        const float radius = frame < 3 ? radii[frame] : orbit[0]->objectValues[0];
        for (size_t i = 0; i < orbit.size(); ++i) {
            const float a = 4.0f * static_cast<float>(n.orbitPhase) + 120.0f * static_cast<float>(i + 1);
            EXPECT_FLOAT_EQ(orbit[i]->objectValues[0], radius) << frame;
            EXPECT_FLOAT_EQ(orbit[i]->x, n.x + CosDeg(a) * radius) << frame;
            EXPECT_FLOAT_EQ(orbit[i]->y, n.y + 100.0f + SinDeg(a) * radius * 0.25f) << frame;
            EXPECT_EQ(orbit[i]->layer, static_cast<int32_t>(a) % 360 > 180 ? NimbelObject::kFront
                                                                            : NimbelObject::kBehind)
                << frame;
        }
        ++n.orbitPhase;
    }
    EXPECT_FLOAT_EQ(orbit[0]->objectValues[0], 143.5f);
}

// A launch converts only the orbiting striker whose slot is the orbit count and drops the signal;
// a full-stock move converts every orbiting and every placed striker in the same frame.
TEST_F(Nimbel214And22, ALaunchTakesTheNewestOrbitingStrikerAndAFullStockTakesThemAll) {
    Nimbel& n = StartWithCard(7, 1);
    for (int slot = 1; slot <= 3; ++slot)
        n.SpawnObject(830, n.x, n.y + 120.0f, 1, 255, 0.0f, 0.0f, static_cast<float>(slot));
    n.orbitCount = 3;
    n.SetAction(565);
    EXPECT_EQ(n.releaseSignal, 1);
    UpdateObjects();
    ASSERT_EQ(Objects(831).size(), 1u);
    EXPECT_EQ(Objects(831).front()->PInt(2), 3);
    EXPECT_EQ(Objects(830, 0).size(), 2u);
    EXPECT_EQ(n.orbitCount, 2);
    EXPECT_EQ(n.releaseSignal, 0);

    Place(n, {{300.0f, 150.0f}, {350.0f, 150.0f}});
    n.SetAction(566);
    UpdateObjects();
    EXPECT_TRUE(Objects(830).empty());
    EXPECT_EQ(Objects(834, 0).size(), 2u) << "the orbiting ones";
    EXPECT_EQ(Objects(834, 7).size(), 2u) << "the placed ones";
    EXPECT_EQ(n.orbitCount, 0);
    EXPECT_EQ(n.placedCount, 0);
}

// A launched striker homes a fifth of the way a frame to the point 50 ahead of and 115 above him
// and sits on it after 16 frames; it fires for 15 frames at level 0 of card 107 (30 at level 4)
// while its root and beam end with it.
TEST_F(Nimbel214And22, ALaunchedStrikerHomesOnItsPointAndFiresForItsCardsTime) {
    for (const int8_t level : {int8_t{1}, int8_t{4}}) {
        SCOPED_TRACE(int{level});
        Nimbel& n = StartWithCard(7, level);
        n.SpawnObject(830, n.x + 100.0f, n.y + 50.0f, 1, 255, 0.0f, 0.0f, 1.0f);
        n.orbitCount = 1;
        n.SetAction(565);
        UpdateObjects();
        NimbelObject* s = Objects(831).front();
        for (int frame = 0; frame < 17; ++frame)
            UpdateObjects();
        EXPECT_EQ(s->sequenceIndex, 1);
        EXPECT_FLOAT_EQ(s->x, n.x + 50.0f);
        EXPECT_FLOAT_EQ(s->y, n.y + 115.0f);
        int firing = 0;
        while (s->sequenceIndex == 1 && firing < 60) {
            UpdateObjects();
            ++firing;
        }
        EXPECT_EQ(firing, level >= 4 ? 31 : 16);
        EXPECT_EQ(Objects(831, 6).front()->objectCounters[0], 2) << "the beam fades";
    }
}

// A growing or firing beam breaks into effects when he is hurt (30 for a launched striker's, 20 for
// a formation's); a fading one finishes its fade.
TEST_F(Nimbel214And22, AHurtNimbelBreaksAGrowingOrFiringBeamButNotAFadingOne) {
    struct Case {
        int16_t action;
        int16_t phase;
        size_t pieces;
    };
    for (const Case c : {Case{831, 0, 30}, Case{831, 1, 30}, Case{834, 1, 20}, Case{831, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.action << " phase " << c.phase);
        Nimbel& n = StartWithCard(7, 1);
        n.SetAction(c.action == 831 ? 565 : 566);
        n.SpawnObject(c.action, n.x, n.y + 100.0f, 1, 1, 0.0f, 0.0f, 6.0f);
        NimbelObject* beam = Objects(c.action, 6).front();
        beam->objectCounters[0] = c.phase;
        n.SetAction(51);
        beam->Update();
        EXPECT_EQ(EffectsOf(201), c.pieces);
        EXPECT_EQ(beam->alive == 0, c.pieces > 0);
    }
}

// The chaining striker passes the placed strikers from the newest to the oldest, each time taking
// its place, setting its trigger and turning to the next, then flies at the opponent; the table
// is empty afterwards. With no placed striker it flies straight and ends once out of the area.
TEST_F(Nimbel214And22, TheChainingStrikerRunsDownThePlacedTableToTheOpponent) {
    Nimbel& n = StartWithCard(11, 2);
    Place(n, {{500.0f, 150.0f}, {700.0f, 300.0f}, {900.0f, 150.0f}});
    n.SetAction(570);
    UpdateUntilObject(n, 827);
    std::vector<std::pair<float, float>> passed;
    for (int frame = 0; frame < 120 && !Objects(827, 0).empty(); ++frame) {
        const int16_t before = n.placedCount;
        UpdateObjects();
        if (n.placedCount < before)
            passed.emplace_back(n.placedX[n.placedCount], n.placedY[n.placedCount]);
    }
    const std::vector<std::pair<float, float>> order = {{900.0f, 150.0f}, {700.0f, 300.0f}, {500.0f, 150.0f}};
    EXPECT_EQ(passed, order);
    EXPECT_EQ(n.placedCount, 0);
    EXPECT_TRUE(Objects(805, 8).empty()) << "every placed striker left on its trigger";
    EXPECT_TRUE(Objects(827, 0).empty()) << "gone out of the area after the opponent";

    Nimbel& m = StartWithCard(11, 1);
    m.SetAction(570);
    UpdateUntilObject(m, 827);
    NimbelObject* straight = Objects(827, 0).front();
    EXPECT_EQ(straight->P(0), 0.0f);
    int frames = 0;
    while (straight->alive != 0 && frames < 200) {
        straight->Update();
        ++frames;
    }
    EXPECT_EQ(straight->alive, 0);
    EXPECT_GT(straight->x, 1380.0f);
}

// The chaining striker's aim takes the differences to the newest placed striker term by term from
// his position (placed x - x - 13); folding 13 into his x first rounds to another angle at this x.
TEST_F(Nimbel214And22, TheChainingStrikerAimsFromHisPositionTermByTerm) {
    Nimbel& n = StartWithCard(11, 1);
    Place(n, {{900.0f, 150.0f}});
    n.x = 375.000519f;
    n.SetAction(570);
    UpdateUntilObject(n, 827);
    ASSERT_FALSE(Objects(827, 0).empty());
    const float asWritten = -Atan2Deg(150.0f - n.y - 115.0f, (900.0f - n.x - 13.0f) * 1.0f);
    const float folded = -Atan2Deg(150.0f - (n.y + 115.0f), 900.0f - (n.x + 13.0f));
    ASSERT_NE(asWritten, folded) << "this x must show the rounding";
    EXPECT_EQ(Objects(827, 0).front()->P(0), asWritten);
}

// From the last placed striker the chaining striker turns to the opponent's point 100 up with the
// 100 added last (opponent y - y + 100): with the opponent in the air at this height adding it
// first rounds to another angle.
TEST_F(Nimbel214And22, TheChainingStrikerTurnsToTheOpponentAddingTheHundredLast) {
    Nimbel& n = StartWithCard(11, 1);
    Place(n, {{500.0f, 150.0f}});
    dummy->x = 800.0f;
    dummy->y = 200.000137f;
    n.SetAction(570);
    UpdateUntilObject(n, 827);
    NimbelObject* striker = Objects(827, 0).front();
    for (int frame = 0; frame < 60 && n.placedCount > 0; ++frame)
        UpdateObjects();
    ASSERT_EQ(n.placedCount, 0);
    const float asWritten = -Atan2Deg(dummy->y - 150.0f + 100.0f, 800.0f - 500.0f);
    const float folded = -Atan2Deg(dummy->y + 100.0f - 150.0f, 800.0f - 500.0f);
    ASSERT_NE(asWritten, folded) << "this height must show the rounding";
    EXPECT_EQ(striker->P(0), asWritten);
}

// A chaining striker that has left the area without reaching the newest placed striker (it flies
// away from it) ends, though placed strikers remain in the table.
TEST_F(Nimbel214And22, AChainingStrikerThatMissedItsPlacedStrikerEndsOutOfTheArea) {
    Nimbel& n = StartWithCard(11, 1);
    Place(n, {{500.0f, 150.0f}});
    n.SpawnObject(827, n.x, 300.0f, -1, 255, 0.0f, 30.0f, 0.0f);
    NimbelObject* s = Objects(827, 0).front();
    int frames = 0;
    while (s->alive != 0 && frames < 400) {
        s->Update();
        ++frames;
    }
    EXPECT_EQ(s->alive, 0);
    EXPECT_LT(frames, 30);
    EXPECT_EQ(n.placedCount, 1);
}

// Guarded hits re-arm the chaining striker until the (2L + 1)-th by the level of card 111; a clash
// stops it at once; a stopped striker shrinks and fades.
TEST_F(Nimbel214And22, TheChainingStrikerStopsAfterItsGuardAllowanceOrAnyClash) {
    struct Case {
        int8_t level;
        int32_t result;
        int guarded;  // re-armed results before it stops
    };
    for (const Case c : {Case{0, kHitGrazed, 0}, Case{4, kHitGrazed, 8}, Case{4, kHitClashHeld, 0},
                         Case{4, kHitClashLost, 0}}) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level} << " result " << c.result);
        Nimbel& n = StartWithCard(11, c.level);
        n.SpawnObject(827, n.x, 300.0f, 1, 255, 0.0f, 1.0f, 0.0f);
        NimbelObject* s = Objects(827, 0).front();
        int rearmed = 0;
        for (int frame = 0; frame < 12 && s->objectCounters[0] == 0; ++frame) {
            s->hitResult = c.result;
            s->Update();
            rearmed += s->hitResult == 0 ? 1 : 0;
        }
        EXPECT_EQ(rearmed, c.guarded);
        EXPECT_EQ(s->objectCounters[0], 1);
        EXPECT_EQ(s->hitCounter, 0);
        const float scale = s->scaleX;
        s->Update();
        EXPECT_FLOAT_EQ(s->scaleX, scale * 0.95f);
        EXPECT_EQ(s->vx, 0.0f);
    }
}

}  // namespace
}  // namespace nimbel_test
