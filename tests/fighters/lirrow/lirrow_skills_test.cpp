// Lirrow's skills 500-571 through their handlers: what each pays and when, the objects it makes
// with their parameters, how she moves meanwhile, and the card levels that change it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

#include "engine/input/input_types.h"
#include "lirrow_skill_fixture.h"
#include "support/frame_builder.h"

namespace lirrow_test {
namespace {

using LirrowSkills = LirrowSkillFixture;

struct Levels {
    std::initializer_list<std::pair<int, int8_t>> list;
};

// Each skill pays one orb and 50 card gauge once, with its regeneration delay, on its firing
// frame.
TEST_F(LirrowSkills, EverySkillPaysOneOrbOnceOnItsFiringFrame) {
    struct Case {
        int16_t action;
        float height;
        int16_t delay;
        int16_t sequence;  // hers after the paying frame
        int16_t frame;
        int card;  // learnt at level 3 (-1: none)
    };
    const Case cases[] = {
        {500, 0, 120, 1, 0, -1},   {501, 0, 120, 1, 0, -1}, {502, 300, 120, 1, 0, -1}, {503, 300, 120, 1, 0, -1},
        {505, 0, 120, 1, 0, 4},    {506, 0, 120, 1, 0, 4},  {510, 0, 120, 1, 0, 8},    {520, 0, 120, 0, 5, -1},
        {521, 0, 120, 0, 5, -1},   {525, 0, 120, 0, 5, 5},  {526, 0, 120, 0, 5, 5},    {530, 0, 120, 0, 5, 9},
        {531, 0, 120, 0, 5, 9},    {540, 0, 120, 0, 7, -1}, {541, 0, 120, 0, 7, -1},   {542, 300, 120, 0, 5, -1},
        {543, 300, 120, 0, 5, -1}, {545, 0, 60, 1, 0, 6},   {546, 0, 60, 1, 0, 6},     {547, 300, 60, 1, 0, 6},
        {548, 300, 60, 1, 0, 6},   {550, 0, 120, 0, 7, 10}, {551, 0, 120, 0, 7, 10},   {552, 300, 120, 0, 5, 10},
        {553, 300, 120, 0, 5, 10}, {560, 0, 120, 1, 0, -1}, {561, 0, 120, 1, 0, -1},   {562, 300, 120, 1, 0, 3},
        {563, 300, 120, 1, 0, 3},  {565, 0, 120, 0, 4, 7},  {566, 0, 120, 0, 4, 7},    {567, 300, 120, 0, 4, 7},
        {570, 0, 120, 0, 2, 11},   {571, 0, 120, 1, 0, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        if (c.card >= 0)
            Start(c.action, c.height, {{c.card, 3}});
        else
            Start(c.action, c.height);
        RunWhile(c.action, 300);
        std::vector<Paid> orbs;
        for (const Paid& p : paid)
            if (p.spirit == -200)
                orbs.push_back(p);
        ASSERT_EQ(orbs.size(), 1u);
        EXPECT_EQ(orbs[0].gauge, 50);
        EXPECT_EQ(orbs[0].spiritDelay, c.delay - 1);  // already counted down that frame
        EXPECT_EQ(orbs[0].sequence, c.sequence);
        EXPECT_EQ(orbs[0].frame, c.frame);
        EXPECT_EQ(SpiritPaid(), 200);
    }
}

// 500, 501: twelve knives in two rings of six pairs 118 above her, the flash 200 ahead, and a
// climb; the card's level sets the gravity of the fall and cuts the landing.
TEST_F(LirrowSkills, TheSpiralOpensTwoRingsOfKnivesAndClimbs) {
    for (const int16_t action : {int16_t{500}, int16_t{501}}) {
        SCOPED_TRACE(action);
        Start(action);
        StepToSequence(1);
        const std::vector<Spawned> knives = Of(810);
        ASSERT_EQ(knives.size(), 12u);
        const float radius = action == 500 ? 150.0f : 200.0f;
        for (size_t i = 0; i < knives.size(); ++i) {
            EXPECT_EQ(knives[i].p[0], 60.0f * static_cast<float>(i / 2) + 10.0f);  // one frame of orbit
            EXPECT_EQ(knives[i].p[1], radius);
            EXPECT_EQ(knives[i].p[2], i % 2 == 0 ? 2.0f : 3.0f);
            EXPECT_EQ(knives[i].sequence, i % 2 == 0 ? 2 : 3);
        }
        EXPECT_EQ(effects.Count(128), 1);
        EXPECT_GT(lirrow->vy, 0.0f);
        EXPECT_GT(lirrow->vx, 0.0f);
        EXPECT_FLOAT_EQ(lirrow->ay, 0.6f);
        RunWhile(action);
        EXPECT_EQ(lirrow->action, kActionStand);
        EXPECT_EQ(lirrow->y, 0.0f);
    }
    // Level 3: gravity 0.9 and the landing cut at frame 0 tick 4 and frame 1 tick 5.
    Start(500, 0.0f, {{0, 3}});
    StepToSequence(1);
    EXPECT_FLOAT_EQ(lirrow->ay, 0.9f);
    while (lirrow->action == 500 && lirrow->sequenceIndex != 5)
        Step();
    int landing = 0;
    while (lirrow->action == 500) {
        Step();
        ++landing;
    }
    EXPECT_EQ(landing, 4 + 5);  // frame 0 left on its tick 4, frame 1 ends on its tick 5
    Start(500);
    while (lirrow->action == 500 && lirrow->sequenceIndex != 5)
        Step();
    landing = 0;
    while (lirrow->action == 500) {
        Step();
        ++landing;
    }
    EXPECT_EQ(landing, 10 + 10);  // the whole landing
}

// 502 keeps a quarter of her speed, never climbs, flashes only from the floor, and becomes a fall
// after 20 frames of sequence 4.
TEST_F(LirrowSkills, TheAirSpiralKeepsAQuarterOfItsSpeedAndFallsTooLong) {
    Start(0, 600.0f);
    lirrow->vx = 8.0f;
    lirrow->vy = 4.0f;
    lirrow->SetAction(502);
    EXPECT_EQ(lirrow->vx, 2.0f);
    EXPECT_EQ(lirrow->vy, 1.0f);
    StepToSequence(1);
    EXPECT_EQ(Of(810).size(), 12u);
    EXPECT_EQ(effects.Count(128), 0);
    lirrow->y = 5000.0f;  // far above the floor: the fall runs out
    RunWhile(502);
    EXPECT_EQ(lirrow->action, kActionFall);
}

// 501 re-arms its hit every 8 frames in sequence 2 while hits are left.
TEST_F(LirrowSkills, TheSpinRearmsItsHitEveryEightFrames) {
    Start(501);
    StepToSequence(2);
    lirrow->hitResult = 1;
    int rearmedAfter = 0;
    for (int i = 1; i <= 10 && rearmedAfter == 0; ++i) {
        Step();
        if (lirrow->hitResult == 0)
            rearmedAfter = i;
    }
    EXPECT_EQ(rearmedAfter, 8);
    lirrow->hitResult = 1;
    lirrow->hitCounter = 0;
    Step(10);
    EXPECT_EQ(lirrow->hitResult, 1);  // no hits left: no more re-arming
}

// 505 and 506 throw the ring knife (always facing right) and three sparks with one angle drawn.
TEST_F(LirrowSkills, TheRingThrowsItsFirstKnifeFacingRightAndThreeSparks) {
    startX = 900.0f;
    opponentX = 300.0f;  // she faces left
    Start(505);
    const RandomState before = GetRandomState();
    StepToSequence(1);
    const std::vector<Spawned> first = Of(815, 0);
    // The ring of the first knife: 8 + level 0 knives each way.
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(first[0].direction, 1);
    EXPECT_EQ(first[0].p[1], 13.5f);  // 14, slowed once by its first frame
    EXPECT_EQ(first[0].p[3], 120.0f);
    const std::vector<Spawned> sparks = Of(815, 2);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0].direction, -1);
    EXPECT_EQ(Of(815, 3).size(), 1u);
    EXPECT_FLOAT_EQ(Of(815, 4)[0].p[1], -15.0f * 0.95f);  // its spin, slowed once
    EXPECT_EQ(Of(815, 3)[0].p[0], sparks[0].p[0]);
    EXPECT_EQ(DrawsSince(before), 1u);
    EXPECT_EQ(effects.Count(128), 1);
}

// 510 places 4 to 8 knives evenly round her by the level of card 108.
TEST_F(LirrowSkills, TheOrbitPlacesKnivesByTheLevelOfItsCard) {
    const std::pair<int8_t, size_t> cases[] = {{1, 4}, {2, 5}, {3, 6}, {4, 8}};
    for (const auto& [level, n] : cases) {
        SCOPED_TRACE(level);
        Start(510, 0.0f, {{8, level}});
        StepToSequence(1);
        const std::vector<Spawned> knives = Of(820, 0);
        ASSERT_EQ(knives.size(), n);
        for (size_t i = 0; i < n; ++i) {
            // Placed evenly, then turned one degree by the first frame of orbit.
            EXPECT_FLOAT_EQ(knives[i].p[0], 360.0f * static_cast<float>(i) / static_cast<float>(n) + 1.0f);
            EXPECT_EQ(knives[i].p[3], static_cast<float>(i + 1));
        }
        EXPECT_EQ(lirrow->orbitKnifeCount, static_cast<int16_t>(n));
    }
}

// 520: tapped three volleys of three every second frame after frame 5; held at level 4 five
// volleys of four; each volley leans 3 degrees further and flies 1 slower.
TEST_F(LirrowSkills, TheUpwardVolleysByHoldAndLevel) {
    const InputWord kB = input_bits::Button(2);
    Start(520);
    RunWhile(520);
    std::vector<Spawned> knives = Of(811, 0);
    ASSERT_EQ(knives.size(), 9u);
    EXPECT_EQ(knives[0].p[0], -50.0f);
    EXPECT_EQ(knives[2].p[0], -40.0f);
    EXPECT_EQ(knives[3].p[0], -53.0f);
    EXPECT_EQ(knives[3].p[1], 13.0f);
    EXPECT_EQ(effects.Count(62), 0);
    Start(520, 0.0f, {{1, 4}});
    Press(std::vector<InputWord>(40, kB));
    RunWhile(520);
    knives = Of(811, 0);
    ASSERT_EQ(knives.size(), 20u);
    EXPECT_EQ(knives[1].p[0], -50.0f);   // -45 - 5 i
    EXPECT_EQ(knives[16].p[0], -57.0f);  // the fifth volley: -45 - 12
    EXPECT_EQ(effects.Count(62), 1);
    // 521 throws backward.
    Start(521);
    RunWhile(521);
    // Thrown behind her, left of the view: the knives bounce off its edge on their first frame.
    knives = Of(811, 1);
    ASSERT_EQ(knives.size(), 9u);
    EXPECT_EQ(knives[0].p[0], -140.0f);
}

// 525 / 526 one heavy knife (more hits held), 530 / 531 one launcher, forward and backward.
TEST_F(LirrowSkills, TheHeavyKnifeAndTheLauncherByHold) {
    const InputWord kB = input_bits::Button(2);
    struct Case {
        int16_t action;
        bool held;
        int16_t object;
        float p0;
        float p3;
    };
    const Case cases[] = {
        {525, false, 816, -45, 0}, {525, true, 816, -45, 1}, {526, false, 816, -135, 0},
        {530, false, 821, -90, 0}, {530, true, 821, -90, 1}, {531, false, 821, -70, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action * 10 + (c.held ? 1 : 0));
        Start(c.action);
        if (c.held)
            Press(std::vector<InputWord>(40, kB));
        RunWhile(c.action);
        const std::vector<Spawned> shots = Of(c.object, c.object == 816 ? 4 : 0);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].p[0], c.p0);
        EXPECT_EQ(shots[0].p[3], c.p3);
        if (c.object == 816) {
            EXPECT_EQ(shots[0].object->hitCounter, c.held ? 5 : 3);
        }
    }
}

// 540 at level 4 fans eight knives with the speeds times 1.3; 541 fans wider.
TEST_F(LirrowSkills, TheFanOfEightKnives) {
    Start(540, 0.0f, {{2, 4}});
    RunWhile(540);
    std::vector<Spawned> knives = Of(812, 0);
    ASSERT_EQ(knives.size(), 8u);
    const float speeds[] = {39.0f, 35.1f, 31.2f, 27.3f};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(knives[i].p[1], speeds[i % 4]);
    EXPECT_EQ(knives[0].p[0], 2.0f);
    EXPECT_EQ(knives[5].p[0], -5.0f);
    Start(541);
    RunWhile(541);
    knives = Of(812, 0);
    EXPECT_EQ(knives[3].p[0], 11.0f);
    EXPECT_EQ(knives[3].p[1], 21.0f);
}

// The air fans keep a fifth of their speed and hover without gravity until frame 7, then fall.
TEST_F(LirrowSkills, TheAirFanHoversUntilFrameSeven) {
    Start(0, 300.0f);
    lirrow->vy = 20.0f;
    lirrow->ay = 0.6f;
    lirrow->SetAction(542);
    EXPECT_EQ(lirrow->vy, 4.0f);
    EXPECT_EQ(lirrow->ay, 0.0f);
    while (lirrow->frameIndex < 7 && lirrow->action == 542)
        Step();
    EXPECT_EQ(lirrow->vy, 4.0f);
    EXPECT_EQ(lirrow->ay, 0.5f);
    RunWhile(542);
    EXPECT_EQ(Of(812).size() >= 8u, true);
}

// The curving knives: four emitters with their turn per frame.
TEST_F(LirrowSkills, TheCurvingKnivesTurnByTheirForm) {
    struct Case {
        int16_t action;
        float height;
        float turns[4];
    };
    const Case cases[] = {
        {550, 0, {0.8f, 0.4f, -0.4f, -0.8f}},
        {551, 0, {-1.8f, -0.9f, 0.9f, 1.8f}},
        {553, 300, {-1.2f, -0.6f, 0.6f, 1.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Start(c.action, c.height, {{10, 1}});
        while (lirrow->action == c.action && Of(822, 0).empty())
            Step();
        const std::vector<Spawned> emitters = Of(822, 0);
        ASSERT_EQ(emitters.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(emitters[i].p[1], 25.25f);  // 25, sped up once by its first frame
            EXPECT_FLOAT_EQ(emitters[i].p[3], c.turns[i]);
        }
    }
}

// The knife wall: the knives by level (none outside 1..4), the random ones drawing the height
// first.
TEST_F(LirrowSkills, TheKnifeWallPlacesKnivesByLevel) {
    struct Case {
        int16_t action;
        int8_t level;
        size_t knives;
        uint32_t draws;
    };
    const Case cases[] = {
        {545, 1, 3 + 2, 4}, {545, 3, 5 + 4, 8}, {545, 4, 6 + 5, 10}, {546, 1, 4 + 3, 0},
        {546, 4, 7 + 6, 0}, {545, 0, 0, 0},     {547, 2, 4 + 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action * 10 + c.level);
        Start(c.action, c.action >= 547 ? 300.0f : 0.0f, {{6, c.level}});
        // The frame that enters sequence 1 places the wall.
        RandomState before = GetRandomState();
        while (lirrow->action == c.action && lirrow->sequenceIndex == 0) {
            before = GetRandomState();
            Step();
        }
        EXPECT_EQ(Of(817).size(), c.knives);
        EXPECT_EQ(DrawsSince(before), c.draws);
        EXPECT_EQ(SpiritPaid(), 200);
    }
}

// The knife wall's random knives each draw their height (below 250) before their reach (50 plus
// a draw below 100): the two scattered knives of level 1 lie apart by the differences of the draws
// taken in that order, which the other order would not give.
TEST_F(LirrowSkills, TheKnifeWallsScatteredKnivesDrawTheirHeightFirst) {
    constexpr uint32_t kSeed = 29;
    Start(545, 0.0f, {{6, 1}});
    // Every frame of the wind-up starts from the seed, so the frame that places the wall does.
    while (lirrow->action == 545 && lirrow->sequenceIndex == 0) {
        SeedRandom(kSeed);
        Step();
    }
    const std::vector<Spawned> knives = Of(817);
    ASSERT_EQ(knives.size(), 3u + 2u);
    std::mt19937 reference(kSeed);
    const auto roll = [&reference](uint32_t n) {
        const uint32_t result = static_cast<uint32_t>(reference()) / (0xFFFFFFFFu / n);
        return static_cast<float>(result >= n ? n - 1 : result);
    };
    const float firstUp = roll(250);
    const float firstAhead = roll(100);
    const float secondUp = roll(250);
    const float secondAhead = roll(100);
    ASSERT_NE(secondUp - firstUp, secondAhead - firstAhead) << "the seed tells the two orders apart";
    const Spawned& first = knives[3];
    const Spawned& second = knives[4];
    EXPECT_FLOAT_EQ(second.dy - first.dy, secondUp - firstUp);
    EXPECT_FLOAT_EQ(second.dx - first.dx, secondAhead - firstAhead);
}

// 560 leaps 450 along her facing in one frame (held by the wall), hangs a frame, then falls with
// gravity 0.25; at level 4 it rises only 15 and strikes cannot hit her from the fall on.
TEST_F(LirrowSkills, TheTeleportCrossesTheStageInOneFrame) {
    Start(560);
    StepToSequence(2);
    EXPECT_FLOAT_EQ(lirrow->x, 850.0f);
    EXPECT_FLOAT_EQ(lirrow->y, 30.0f);
    EXPECT_EQ(Of(813).size(), 6u + 2u);
    Step();
    EXPECT_FLOAT_EQ(lirrow->x, 850.0f);
    EXPECT_EQ(lirrow->vy, 0.0f);
    RunWhile(560);
    EXPECT_EQ(Of(813).size(), 6u + 2u + 3u);
    EXPECT_EQ(lirrow->y, 0.0f);
    // Next to the right wall.
    startX = 1100.0f;
    opponentX = 1200.0f;
    Start(560, 0.0f, {{3, 4}});
    StepToSequence(2);
    EXPECT_LE(lirrow->x, 1240.0f);
    EXPECT_FLOAT_EQ(lirrow->y, 15.0f);
    StepToSequence(3);
    Step();
    EXPECT_GT(lirrow->strikeInvulnerable, 0);  // 2, counted down once by the end of the frame
    // 561 leaps backward.
    startX = 700.0f;
    opponentX = 1100.0f;
    Start(561);
    StepToSequence(2);
    EXPECT_FLOAT_EQ(lirrow->x, 250.0f);
}

// The air teleport turns to the opponent only when its fall runs out before it lands.
TEST_F(LirrowSkills, TheAirTeleportTurnsOnlyWhenItsFallRunsOut) {
    startX = 1000.0f;
    opponentX = 800.0f;
    int8_t facing = 0;
    auto runFacing = [&] {
        while (lirrow->action == 562) {
            facing = lirrow->direction;
            Step();
        }
    };
    Start(562, 300.0f, {{3, 1}});
    runFacing();
    EXPECT_EQ(facing, -1);  // landed: no turn, though she passed the opponent
    Start(562, 3000.0f, {{3, 1}});
    runFacing();
    EXPECT_EQ(lirrow->action, kActionFall);
    EXPECT_EQ(facing, 1);  // she leapt past the opponent and turned in the air
}

// The stance without a parry ends with sequence 0; a parry freezes the opponent for 60 frames and
// rings it with 40 knives, then she stands 150 beyond it.
TEST_F(LirrowSkills, TheParryStanceAnswersAParryWithTwoRings) {
    Start(565, 0.0f, {{7, 1}});
    RunWhile(565);
    EXPECT_EQ(Of(818).size(), 0u);
    opponentX = 600.0f;
    Start(565, 0.0f, {{7, 1}});
    Step(5);
    lirrow->hitResult = kHitCaught;
    Step();
    EXPECT_EQ(lirrow->sequenceIndex, 1);
    EXPECT_EQ(lirrow->opponentFreezeRequest + lirrow->opponentFreeze > 0, true);
    ASSERT_EQ(Of(818).size(), 1u);
    EXPECT_EQ(Of(818)[0].sequence, 2);
    while (lirrow->action == 565 && lirrow->sequenceIndex == 1)
        Step();
    EXPECT_EQ(Of(818, 0).size(), 40u);
    EXPECT_EQ(Of(818, 0)[0].p[0], 176.0f);
    EXPECT_EQ(Of(818, 0)[20].p[0], 184.0f);
    EXPECT_FLOAT_EQ(lirrow->x, 750.0f);
    EXPECT_EQ(lirrow->y, 0.0f);
}

// 570 stops its dash as soon as the opponent is in front within 200 (here on the frame it begins),
// or after 15 frames of sequence time.
TEST_F(LirrowSkills, TheKnifeDashStopsNearTheOpponent) {
    struct Case {
        float opponentX;
        int dashFrames;  // frames that end in sequence 1
    };
    const Case cases[] = {{700.0f, 0}, {1250.0f, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opponentX);
        opponentX = c.opponentX;
        Start(570, 0.0f, {{11, 1}});
        int dashFrames = 0;
        float stoppedAt = 0.0f;
        for (int i = 0; i < 100 && lirrow->sequenceIndex != 2; ++i) {
            stoppedAt = lirrow->x;
            Step();
            dashFrames += lirrow->sequenceIndex == 1 ? 1 : 0;
        }
        ASSERT_EQ(lirrow->sequenceIndex, 2);
        EXPECT_EQ(dashFrames, c.dashFrames);
        if (c.dashFrames == 0) {
            EXPECT_LE(dummy->x - stoppedAt, 200.0f + 17.5f);
        }
        EXPECT_EQ(Of(823).size(), 1u);
    }
}

// The dash's stop (570's sequence 2, 571's 4) ends standing at every level of card 111, the level
// cutting its frame 7 short: 570 at its tick 32 from level 2 and 29 from level 4, 571 at 8 and 7.
TEST_F(LirrowSkills, TheDashsStopEndsAndItsLevelCutsItShort) {
    struct Case {
        int16_t action;
        int16_t stop;
        int cutAt2;  // frames the cut saves at level 2 and at level 4
        int cutAt4;
    };
    const Case cases[] = {{570, 2, 3, 6}, {571, 4, 3, 4}};
    for (const Case& c : cases) {
        int frames[5] = {};
        for (int8_t level = 0; level <= 4; ++level) {
            SCOPED_TRACE(testing::Message() << c.action << " at level " << int{level});
            opponentX = 1250.0f;
            Start(c.action, 0.0f, {{11, level}});
            lirrow->SetSequence(c.stop);
            frames[level] = RunWhile(c.action);
            EXPECT_EQ(lirrow->action, kActionStand);
        }
        SCOPED_TRACE(c.action);
        EXPECT_EQ(frames[0], frames[1]);
        EXPECT_EQ(frames[2], frames[3]);
        EXPECT_EQ(frames[0] - frames[2], c.cutAt2);
        EXPECT_EQ(frames[0] - frames[4], c.cutAt4);
    }
}

// 571 whose knife misses ends when its throw runs out.
TEST_F(LirrowSkills, TheKnifeThrowWithoutAHitEndsWithItsThrow) {
    opponentX = 1250.0f;
    dummy->y = 0.0f;
    Start(571, 0.0f, {{11, 1}});
    const int frames = RunWhile(571);
    EXPECT_EQ(lirrow->action, kActionStand);
    EXPECT_EQ(frames, 9 + 32);
    ASSERT_EQ(Of(823).size(), 1u);
    EXPECT_EQ(Of(823)[0].sequence, 6);
}

// An action of the skill range without code plays through and ends standing.
TEST_F(LirrowSkills, SkillIdsWithoutCodeFallBack) {
    for (const int16_t action : {int16_t{504}, int16_t{572}}) {
        Start(action);
        Step(100);
        EXPECT_EQ(lirrow->action, kActionStand) << action;
    }
}

// A pattern whose skills lack the sequences and frames their handlers wait for (one frame each):
// every skill plays through and she comes back to standing or falling, never stuck.
TEST_F(LirrowSkills, SkillsWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t skills[] = {500, 501, 502, 503, 505, 506, 510, 511, 520, 521, 525, 526, 530, 531, 540, 541, 542, 543,
                              545, 546, 547, 548, 550, 551, 552, 553, 560, 561, 562, 563, 565, 566, 567, 568, 570, 571};
    FrameBook book;
    for (const int16_t id : skills) {
        book.Put(lirrow->actions, id, FrameBuilder());
        lirrow->actions[id]->loop = 0;  // one frame, played once
    }
    for (const int16_t skill : skills) {
        SCOPED_TRACE(skill);
        const bool air = skill == 502 || skill == 503 || skill == 542 || skill == 543 || skill == 547 || skill == 548 ||
                         skill == 552 || skill == 553 || skill == 562 || skill == 563 || skill == 567 || skill == 568;
        Start(skill, air ? 200.0f : 0.0f);
        Step(300);
        EXPECT_TRUE(lirrow->action == kActionStand || lirrow->action == kActionFall ||
                    lirrow->action == kActionStandAlt)
            << "stuck in " << lirrow->action;
    }
}

// From the motion: 236B on the floor throws the fan through the real input path.
TEST_F(LirrowSkills, AMotionStartsTheSkillThroughTheInputPath) {
    using input_bits::Down;
    using input_bits::Right;
    const InputWord kB = input_bits::Button(2);
    Start(0);
    Press({Down, Down, Down | Right, Down | Right, Right, Right | kB, Right | kB});
    for (int i = 0; i < 8 && lirrow->action != 540; ++i)
        Step();
    ASSERT_EQ(lirrow->action, 540);
    RunWhile(540);
    EXPECT_EQ(Of(812, 0).size(), 8u);
    EXPECT_EQ(SpiritPaid(), 200);
}

}  // namespace
}  // namespace lirrow_test
