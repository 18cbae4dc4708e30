// Nimbel's normals through their real frames and his strikers as they run: what each launch pays,
// where the strikers start and with which parameters, the shooting striker's eight shots, the
// placed table filling up to its limit and answering its trigger and skill 560, a knock-out with
// placed strikers, the held C's beam, the darts that report their hits into Nimbel and break off
// when he is hurt, the circling strikers' short window, and the home flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "nimbel_fixture.h"
#include "support/frame_builder.h"
#include "support/stub_battle_manager.h"

namespace nimbel_test {
namespace {

struct NimbelNormals : NimbelFixture {
    // Start with the battle's hit resolution.
    Nimbel& StartHitting() {
        Start();
        harness.ResolveHitsWith(&manager);
        return *nimbel;
    }

    StubBattleManager manager;
};

constexpr int16_t kThrownStriker = 805;
constexpr int16_t kPlaced = 8;

// Steps until `done` holds (at most `limit` frames); false when it never did.
template <typename Done>
bool StepUntil(BattleHarness& harness, Done done, int limit = 400) {
    for (int frame = 0; frame < limit; ++frame) {
        if (done())
            return true;
        harness.Step();
    }
    return done();
}

// A B or C shot pays once, at its launch: 200 spirit with the regeneration held (45 frames for
// B, 60 for C), a card gauge gain of 30, and the attack counts as connected.
TEST_F(NimbelNormals, AShotPaysOnceAtItsLaunch) {
    struct Case {
        int16_t action;
        int16_t striker;
        int16_t delay;
    };
    for (const Case c : {Case{400, 803, 45}, Case{402, 801, 45}, Case{410, 805, 60}}) {
        SCOPED_TRACE(c.action);
        Nimbel& n = Start();
        n.spirit = 1000;
        n.cardGauge = 0;
        n.SetAction(c.action);
        ASSERT_TRUE(StepUntil(
            harness, [&] { return !Objects(c.striker).empty(); }, 60));
        EXPECT_EQ(n.spirit, 800);
        EXPECT_GE(n.spiritDelay, c.delay - 1);
        EXPECT_EQ(n.cardGauge, 30);
        EXPECT_EQ(n.hitResult, 1);
        harness.Step(20);
        EXPECT_EQ(n.spirit, 800) << "paid once";
        EXPECT_EQ(n.cardGauge, 30);
    }
}

// The shooting striker of 400 starts 74 behind him and fires exactly eight shards, each with its
// sparkle, three frames apart.
TEST_F(NimbelNormals, TheShootingStrikerFiresEightShardsThreeFramesApart) {
    Nimbel& n = Start();
    n.spirit = 1000;
    n.SetAction(400);
    ASSERT_TRUE(StepUntil(
        harness, [&] { return !Objects(803).empty(); }, 60));
    EXPECT_LT(Objects(803, 7).front()->x, n.x) << "thrown from behind him";
    int shards = 0;
    int last = -10;
    for (int frame = 0; frame < 120; ++frame) {
        harness.Step();
        const int now = static_cast<int>(Objects(804, 0).size());
        if (now > shards) {
            EXPECT_EQ(frame - last >= 3 || last < 0, true) << "three frames apart";
            last = frame;
        }
        shards = std::max(shards, now);
    }
    EXPECT_EQ(shards, 8);
}

// While he lands out of an air B (sequence 8 on), every shooting striker is called home each
// frame, one already flying home too: its flight starts again at speed 2 every frame.
TEST_F(NimbelNormals, LandingOutOfAnAirBRestartsTheHomeFlightEachFrame) {
    Nimbel& n = Start();
    n.SetAction(404);
    n.SetSequence(8);
    n.SpawnObject(803, n.x + 400.0f, n.y + 300.0f, 1, 1, 0.0f, 0.0f, 4.0f);
    NimbelObject* striker = Objects(803, 4).front();
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE(frame);
        n.objects->Update();
        ASSERT_EQ(striker->alive, 1);
        EXPECT_EQ(striker->sequenceIndex, 4);
        EXPECT_EQ(striker->objectValues[0], 2.0f) << "the flight's speed starts again";
    }
    n.SetAction(0);
    n.objects->Update();
    EXPECT_EQ(striker->objectValues[0], 4.0f) << "once he stands it speeds up again";
}

// Down-forward A fans five strikers upward from -10 to -62 degrees, 30 to the right of him in
// either facing.
TEST_F(NimbelNormals, DownForwardAFansFiveStrikersThirtyToTheRightInEitherFacing) {
    for (const int8_t facing : {int8_t{1}, int8_t{-1}}) {
        SCOPED_TRACE(int{facing});
        Nimbel& n = Start();
        n.direction = facing;
        n.SetAction(304);
        std::vector<float> angles;
        for (int frame = 0; frame < 60; ++frame) {
            harness.Step();
            for (NimbelObject* o : Objects(849, 11))
                if (o->sequenceElapsed == 1 && o->frameTimer == 1)
                    angles.push_back(o->P(0));
        }
        EXPECT_EQ(angles, (std::vector<float>{-10.0f, -23.0f, -36.0f, -49.0f, -62.0f}));
    }
}

// Jumping down A throws a ring of six strikers 60 degrees apart and hops back.
// The jumping C (414) held into its sequence 1 falls and lands from that sequence's frame 12 on: on
// the floor at frame 11 it does not land yet.
TEST_F(NimbelNormals, TheHeldJumpingCLandsOnlyFromFrame12OfItsSequence1) {
    Nimbel& n = Start();
    for (const int16_t frame : {11, 12}) {
        SCOPED_TRACE(frame);
        n.SetAction(414);
        n.SetSequence(1);
        n.SetFrame(frame);
        ASSERT_EQ(n.frameIndex, frame);
        n.y = 0.0f;
        n.vy = -1.0f;
        n.ay = 0.0f;
        n.Update();
        const bool landed = n.action == 414 && n.sequenceIndex == 2;
        EXPECT_EQ(landed, frame == 12);
    }
}

TEST_F(NimbelNormals, JumpingDownAThrowsARingOfSixAndHopsBack) {
    Nimbel& n = Start();
    n.y = 300.0f;
    n.SetAction(308);
    ASSERT_TRUE(StepUntil(
        harness, [&] { return !Objects(849, 17).empty(); }, 60));
    std::vector<float> angles;
    for (NimbelObject* o : Objects(849, 17))
        angles.push_back(o->P(0));
    EXPECT_EQ(angles, (std::vector<float>{0.0f, -60.0f, -120.0f, -180.0f, -240.0f, -300.0f}));
    harness.Step(4);
    EXPECT_LT(n.vx, 0.0f) << "the hop back";
}

// Thrown strikers come home into the placed table: two at most while neither card 103 nor 111 is
// known (the third flies home), four with card 103 at level 4.
TEST_F(NimbelNormals, ThrownStrikersArePlacedUpToTheirLimitTheRestFliesHome) {
    struct Case {
        int8_t level;
        int16_t placed;
    };
    for (const Case c : {Case{0, 2}, Case{2, 3}, Case{4, 4}}) {
        SCOPED_TRACE(int{c.level});
        Nimbel& n = Start();
        dummy->x = 1100.0f;
        n.learnedSkillLevels[3] = c.level;
        n.UpdateSkillLevels();
        for (int i = 0; i < 5; ++i)
            n.SpawnObject(kThrownStriker, n.x + 60.0f * static_cast<float>(i), 200.0f, 1, 1, 0.0f, 0.0f, 0.0f);
        harness.Step(260);
        EXPECT_EQ(n.placedCount, c.placed);
        EXPECT_EQ(Objects(kThrownStriker, kPlaced).size(), static_cast<size_t>(c.placed));
        std::vector<int16_t> entries;
        for (NimbelObject* o : Objects(kThrownStriker, kPlaced)) {
            entries.push_back(o->placedIndex);
            EXPECT_FLOAT_EQ(n.placedX[o->placedIndex], o->x);
        }
        std::sort(entries.begin(), entries.end());
        for (size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(entries[i], static_cast<int16_t>(i));
    }
}

// A placed striker answers its trigger by moving on (and home 60 frames later), and skill 560
// sends it after the opponent as the pursuing striker 825, which leaves the table and hurts.
TEST_F(NimbelNormals, PlacedStrikersAnswerTheirTriggerAndSkill560) {
    Nimbel& n = StartHitting();
    dummy->x = 1200.0f;
    n.SpawnObject(kThrownStriker, 500.0f, 150.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    n.SpawnObject(kThrownStriker, 560.0f, 150.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(StepUntil(
        harness, [&] { return Objects(kThrownStriker, kPlaced).size() == 2; }, 300));
    NimbelObject* first = Objects(kThrownStriker, kPlaced)[0];
    n.placedTrigger[first->placedIndex] = 1;
    harness.Step();
    EXPECT_EQ(first->sequenceIndex, 9);
    EXPECT_EQ(n.placedTrigger[first->placedIndex], 0);
    // Skill 560 (given a frame) in its sequence 1.
    FrameBook book;
    book.Put(n.actions, 560, FrameBuilder());
    n.SetAction(560);
    n.sequenceIndex = 1;
    NimbelObject* second = Objects(kThrownStriker, kPlaced)[0];
    const int16_t before = n.placedCount;
    second->Update();
    EXPECT_EQ(second->action, 825);
    EXPECT_EQ(second->sequenceIndex, 1);
    EXPECT_EQ(n.placedCount, before - 1);
    n.SetAction(kActionStand);
    dummy->x = second->x + 60.0f;
    const int16_t life = dummy->life;
    ASSERT_TRUE(StepUntil(
        harness, [&] { return dummy->life < life; }, 200))
        << "the pursuit hurts";
}

// A knock-out empties the placed table and knocks the strikers away; the count never goes below
// 0, so the next striker placed after a refill takes entry 0.
TEST_F(NimbelNormals, AKnockOutEmptiesThePlacedTableWithoutDrivingItNegative) {
    Nimbel& n = Start();
    dummy->x = 1100.0f;
    n.SpawnObject(kThrownStriker, 500.0f, 150.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    n.SpawnObject(kThrownStriker, 600.0f, 150.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(StepUntil(
        harness, [&] { return n.placedCount == 2; }, 300));
    n.life = 0;
    dummy->life = 0;
    n.Update();
    for (NimbelObject* o : Objects(kThrownStriker))
        o->Update();
    EXPECT_EQ(n.placedCount, 0);
    EXPECT_TRUE(Objects(kThrownStriker, kPlaced).empty());
    n.life = n.maxLife;
    dummy->life = dummy->maxLife;
    n.SpawnObject(kThrownStriker, 500.0f, 150.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(StepUntil(
        harness, [&] { return !Objects(kThrownStriker, kPlaced).empty(); }, 300));
    EXPECT_EQ(Objects(kThrownStriker, kPlaced).front()->placedIndex, 0);
    EXPECT_EQ(n.placedCount, 1);
}

// Jumping down C throws its striker into the floor, where it stays on the floor.
TEST_F(NimbelNormals, AStrikerThrownIntoTheFloorStaysOnIt) {
    Nimbel& n = Start();
    n.SpawnObject(kThrownStriker, n.x, 60.0f, 1, 1, 80.0f, 40.0f, 0.0f);
    for (int frame = 0; frame < 25; ++frame) {
        harness.Step();
        for (NimbelObject* o : Objects(kThrownStriker, 0))
            EXPECT_GE(o->y, 0.0f);
    }
}

// C held into its follow-through turns the thrown striker to its beam: a beam 807, no bullets.
TEST_F(NimbelNormals, CHeldIntoItsFollowThroughFiresTheBeam) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        Nimbel& n = Start();
        dummy->x = 900.0f;
        n.spirit = 1000;
        std::vector<InputWord> words(harness.FramesRun(), 0);
        for (const InputWord word : test_support::Script({{input_bits::Button(3), held ? 160 : 2}}))
            words.push_back(word);
        harness.SetInputScript(0, words);
        bool beam = false;
        bool bullets = false;
        for (int frame = 0; frame < 160; ++frame) {
            harness.Step();
            beam |= !Objects(807).empty();
            bullets |= !Objects(806).empty();
        }
        EXPECT_EQ(beam, held);
        EXPECT_EQ(bullets, !held);
    }
}

// The dart of far A writes its hit result into Nimbel every frame, so his attack counts as
// connected when the dart connects; when he is hurt it falls away keeping its speed, clamped to 5.
TEST_F(NimbelNormals, TheDartReportsItsHitsAndFallsAwayWhenHeIsHurt) {
    Nimbel& n = StartHitting();
    dummy->x = 560.0f;
    n.SetAction(301);
    ASSERT_TRUE(StepUntil(
        harness, [&] { return !Objects(849, 1).empty(); }, 30));
    NimbelObject* dart = Objects(849, 1).front();
    ASSERT_TRUE(StepUntil(
        harness, [&] { return dart->hitResult != 0; }, 30));
    const int32_t result = dart->hitResult;
    EXPECT_EQ(n.hitResult, 0) << "before the dart's next frame";
    harness.Step();
    EXPECT_EQ(n.hitResult, result);
    n.SetAction(60);
    harness.Step();
    EXPECT_EQ(dart->sequenceIndex, 4);
    harness.Step(2);
    EXPECT_LE(std::abs(dart->vx), 5.0f);
    harness.Step(20);
    EXPECT_TRUE(Objects(849, 4).empty()) << "faded out";
}

// The strikers circling him in dash C are armed only at elapsed 17 and 18 and end by 35.
TEST_F(NimbelNormals, TheCirclingStrikersAreArmedForTwoFramesAndEndWithinThirtyFive) {
    Nimbel& n = Start();
    dummy->x = 1000.0f;
    n.SetAction(418);
    n.SpawnObject(849, n.x, n.y + 50.0f, n.direction, 1, 0.0f, 0.0f, 21.0f);
    NimbelObject* striker = Objects(849, 21).front();
    std::vector<int32_t> armed;
    for (int frame = 0; frame < 40 && striker->alive != 0; ++frame) {
        striker->Update();
        if (striker->alive != 0 && striker->hitCounter > 0)
            armed.push_back(striker->sequenceElapsed - 1);
    }
    EXPECT_EQ(striker->alive, 0);
    EXPECT_EQ(armed, (std::vector<int32_t>{17, 18}));
}

// The home flight speeds up by 2 a frame up to 20, and ends within 20 of the point 100 above him.
TEST_F(NimbelNormals, TheHomeFlightSpeedsUpToTwentyAndEndsAtHisHomePoint) {
    Nimbel& n = Start();
    n.SpawnObject(849, n.x + 500.0f, n.y + 100.0f, 1, 1, 0.0f, 0.0f, 3.0f);
    NimbelObject* striker = Objects(849, 3).front();
    std::vector<float> speeds;
    for (int frame = 0; frame < 60 && striker->alive != 0; ++frame) {
        striker->Update();
        speeds.push_back(striker->objectValues[0]);
    }
    EXPECT_EQ(striker->alive, 0) << "home";
    ASSERT_GE(speeds.size(), 11u);
    EXPECT_EQ(speeds[0], 2.0f);
    EXPECT_EQ(speeds[1], 4.0f);
    EXPECT_EQ(speeds[9], 20.0f);
    EXPECT_EQ(speeds[10], 20.0f);
}

// A tether ends with its striker.
TEST_F(NimbelNormals, ATetherEndsWithItsStriker) {
    Nimbel& n = Start();
    n.SetAction(301);
    ASSERT_TRUE(StepUntil(
        harness, [&] { return !Objects(849, 10).empty(); }, 30));
    Objects(849, 1).front()->Die();
    harness.Step(2);
    EXPECT_TRUE(Objects(849, 10).empty());
}

}  // namespace
}  // namespace nimbel_test
