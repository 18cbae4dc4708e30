// Tundrel's objects of the normals: the bouncing rock's bounce, re-arming and bursts, the straight
// rock's shards with their draws in order, the bursting rock's ring at 30 frames, the hand
// decoration that never shows a second sequence, and the ids without a behaviour that end.
#include <gtest/gtest.h>

#include <vector>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "support/frame_builder.h"
#include "tundrel_fixture.h"

namespace tundrel_test {
namespace {

using TundrelObjects = TundrelFixture;

TundrelObject* Spawn(Tundrel& t, int16_t action, float p0, float p1, float p2, float atY = 100.0f) {
    return static_cast<TundrelObject*>(t.SpawnObject(action, t.x, atY, t.direction, 1, p0, p1, p2));
}

// Falling faster than 30 it bounces up at exactly 30.
TEST_F(TundrelObjects, TheBouncingRockBouncesUpAtMostThirty) {
    Tundrel& t = Start();
    TundrelObject* rock = Spawn(t, 800, 15.0f, -40.0f, 0.0f, 10.0f);
    EXPECT_FLOAT_EQ(rock->vx, 15.0f);
    EXPECT_EQ(rock->hitCounter, 1);
    rock->Update();
    EXPECT_FLOAT_EQ(rock->vy, 30.0f);
    rock->y = 10.0f;
    rock->vy = -10.0f;
    rock->Update();
    EXPECT_FLOAT_EQ(rock->vy, 11.5f);
}

// Guarded contacts and its first two won clashes re-arm it; a third won clash, a lost clash or a
// hit bursts it into smoke (1) and a ring (2); a clash lost outright ends it with nothing.
TEST_F(TundrelObjects, TheBouncingRockGoesOnThroughGuardsAndTwoWonClashes) {
    struct Case {
        const char* what;
        std::vector<int32_t> results;  // one contact a frame
        bool bursts;
        bool ends;
    };
    const Case cases[] = {
        {"guarded three times", {6, 6, 6}, false, false},
        {"two won clashes", {8, 8}, false, false},
        {"three won clashes", {8, 8, 8}, true, true},
        {"a lost clash", {4}, true, true},
        {"a hit", {1}, true, true},
        {"a clash lost outright", {5}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tundrel& t = Start();
        TundrelObject* rock = Spawn(t, 800, 5.0f, 10.0f, 0.0f, 200.0f);
        for (const int32_t result : c.results) {
            rock->hitResult = result;
            rock->hitCounter = 0;
            rock->Update();
        }
        EXPECT_EQ(rock->alive == 0, c.ends);
        EXPECT_EQ(Objects(800).size() - (rock->alive != 0 ? 1u : 0u), c.bursts ? 2u : 0u);
        if (!c.ends) {
            EXPECT_EQ(rock->hitResult, 0);
            EXPECT_EQ(rock->hitCounter, 1);
        }
    }
}

// The straight rock breaks on a contact into a flash (4), six chips (5) each drawing its angle and
// then its speed (5..14), and a ring (6) along the last chip.
TEST_F(TundrelObjects, TheStraightRockBreaksIntoChipsWithTheirDrawsInOrder) {
    Tundrel& t = Start();
    TundrelObject* rock = Spawn(t, 800, 10.0f, 20.0f, 3.0f, 200.0f);
    EXPECT_FLOAT_EQ(rock->vx, CosDeg(10.0f) * 20.0f);
    constexpr uint32_t kSeed = 77;
    SeedRandom(kSeed);
    std::vector<std::pair<float, float>> chips;
    for (int i = 0; i < 6; ++i) {
        const auto angle = static_cast<float>(RandomInt(360));
        const auto speed = static_cast<float>(static_cast<int32_t>(RandomInt(10)) + 5);
        RandomInt(10);  // the chip's own size,
        RandomInt(360);  // turn
        RandomInt(40);   // and spin
        chips.emplace_back(angle, speed);
    }
    SeedRandom(kSeed);
    rock->hitResult = 1;
    rock->Update();
    EXPECT_EQ(rock->alive, 0);
    std::vector<TundrelObject*> pieces = Objects(800);
    std::erase(pieces, rock);
    ASSERT_EQ(pieces.size(), 8u);
    EXPECT_EQ(pieces[0]->sequenceIndex, 4);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[1 + i]->sequenceIndex, 5);
        EXPECT_FLOAT_EQ(pieces[1 + i]->P(0), chips[i].first);
        EXPECT_FLOAT_EQ(pieces[1 + i]->P(1), chips[i].second);
    }
    EXPECT_EQ(pieces[7]->sequenceIndex, 6);
    EXPECT_FLOAT_EQ(pieces[7]->P(0), chips[5].first);
    EXPECT_FLOAT_EQ(pieces[7]->P(1), chips[5].second);
}

// Left alone, the bursting rock leaves a puff a frame and bursts at 30 frames into eighteen ring
// pieces 20 degrees apart at speed 17 and a flash.
TEST_F(TundrelObjects, TheBurstingRockBurstsIntoARingOfEighteenAtThirtyFrames) {
    Tundrel& t = Start();
    TundrelObject* rock = Spawn(t, 801, 10.0f, 8.0f, 0.0f, 200.0f);
    for (int frame = 0; frame < 30; ++frame) {
        rock->Update();
        ASSERT_NE(rock->alive, 0) << frame;
    }
    EXPECT_EQ(Objects(801).size(), 31u);  // the rock and its thirty puffs
    EXPECT_FLOAT_EQ(rock->vx, 2.5f);
    rock->Update();
    EXPECT_EQ(rock->alive, 0);
    std::vector<float> ring;
    int flashes = 0;
    for (TundrelObject* piece : Objects(801)) {
        if (piece->sequenceIndex == 1)
            ring.push_back(piece->P(0));
        flashes += piece->sequenceIndex == 3 ? 1 : 0;
    }
    ASSERT_EQ(ring.size(), 18u);
    for (size_t i = 0; i < ring.size(); ++i)
        EXPECT_FLOAT_EQ(ring[i], 20.0f * static_cast<float>(i));
    EXPECT_EQ(flashes, 1);
}

// A ring piece that used its hit shrinks by 0.85 a frame until it is gone.
TEST_F(TundrelObjects, ASpentRingPieceShrinksAway) {
    Tundrel& t = Start();
    TundrelObject* piece = Spawn(t, 801, 90.0f, 17.0f, 1.0f, 300.0f);
    piece->hitCounter = 0;
    int frames = 0;
    while (piece->alive != 0 && frames < 100) {
        piece->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 29);  // 0.85^29 is the first power below 0.01
}

// The hand of the forward A follows him while his swing runs and skips to its frame 16 once it is
// over; a fading swing ends on the first frame of another sequence.
TEST_F(TundrelObjects, TheHandFollowsItsSwingAndNeverShowsASecondSequence) {
    Tundrel& t = Start();
    FrameBook book;
    book.Put(t.actions, 302, FrameBuilder());
    t.SetAction(302);
    TundrelObject* hand = Spawn(t, 848, 0.0f, 0.0f, 0.0f, 0.0f);
    t.x = 420.0f;
    hand->Update();
    EXPECT_FLOAT_EQ(hand->x, 420.0f);
    t.SetAction(kActionStand);
    hand->Update();
    EXPECT_EQ(hand->frameIndex, 16);
    for (int i = 0; i < 40 && hand->alive != 0; ++i)
        hand->Update();
    EXPECT_EQ(hand->alive, 0);

    TundrelObject* ring = Spawn(t, 848, 45.0f, 0.0f, 2.0f);
    EXPECT_FLOAT_EQ(ring->rotationZ, 45.0f);
    for (int i = 0; i < 400 && ring->alive != 0; ++i) {
        ring->Update();
        ASSERT_TRUE(ring->alive == 0 || ring->sequenceIndex == 2);
    }
    EXPECT_EQ(ring->alive, 0);
}

// Object ids without a behaviour of their own (807, 808) disarm, play their action and end.
TEST_F(TundrelObjects, IdsWithoutABehaviourDisarmAndEnd) {
    for (const int16_t id : {int16_t{807}, int16_t{808}}) {
        SCOPED_TRACE(id);
        Tundrel& t = Start();
        FrameBook book;
        book.Put(t.actions, id, FrameBuilder());
        t.actions[id]->loop = 0;
        TundrelObject* o = Spawn(t, id, 0.0f, 0.0f, 0.0f);
        o->hitCounter = 3;
        for (int i = 0; i < 10 && o->alive != 0; ++i)
            o->Update();
        EXPECT_EQ(o->alive, 0);
        EXPECT_EQ(o->hitCounter, 0);
    }
}

}  // namespace
}  // namespace tundrel_test
