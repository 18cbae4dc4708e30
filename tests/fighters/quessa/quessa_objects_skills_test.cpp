// The objects of Quessa's skills, spawned by hand and updated one frame at a time: how they move,
// how long they live, what they leave behind and how the card levels change them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "engine/util/random.h"
#include "quessa_object_fixture.h"

namespace quessa_test {
namespace {

struct QuessaSkillObjects : QuessaObjects {
    // The level of skill card index `card` as the objects read it.
    void Learn(int card, int level) {
        fighter->learnedSkillLevels[card] = static_cast<int8_t>(level);
        fighter->skillLevels[card] = static_cast<int8_t>(level);
    }
    // Updates the object until it dies (at most `limit` frames); the frames it lived.
    int Live(QuessaObject* o, int limit = 600) {
        int frames = 0;
        while (frames < limit && o->alive != 0) {
            o->Update();
            ++frames;
        }
        return frames;
    }
    std::vector<float> XsIn(int16_t action, int16_t sequence) const {
        std::vector<float> xs;
        for (CharacterObjectExBase* o : Objects(action))
            if (o->sequenceIndex == sequence)
                xs.push_back(o->x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }
};

// The pillar flask lands and raises three pillars at levels 0 and 1, four at 2 and 3, five at 4,
// one every six frames, 120 apart, rising faster by level.
TEST_F(QuessaSkillObjects, ThePillarFlaskRaisesMorePillarsByLevel) {
    struct Case {
        int level;
        size_t pillars;
        float rise;
    };
    for (const Case c : {Case{0, 3, 9.0f}, Case{1, 3, 9.0f}, Case{2, 4, 11.0f}, Case{3, 4, 13.0f}, Case{4, 5, 18.0f}}) {
        SCOPED_TRACE(c.level);
        Start();
        Learn(6, c.level);
        QuessaObject* flask = Spawn(821, 500.0f, 30.0f, {0.0f, 0.0f, -20.0f});
        ASSERT_NE(flask, nullptr);
        for (int frame = 0; frame < 5 && flask->sequenceIndex == 0; ++frame)
            flask->Update();
        ASSERT_EQ(flask->sequenceIndex, 3) << "on the floor";
        EXPECT_FLOAT_EQ(flask->y, 0.0f);
        std::vector<float> rises;
        std::vector<int> frames;
        for (int frame = 0; frame < 60 && flask->alive != 0; ++frame) {
            const size_t before = CountIn(821, 5);
            flask->Update();
            if (CountIn(821, 5) > before)
                frames.push_back(frame);
        }
        for (CharacterObjectExBase* o : Objects(821))
            if (o->sequenceIndex == 5)
                rises.push_back(o->vy);
        EXPECT_EQ(flask->alive, 0);
        ASSERT_EQ(rises.size(), c.pillars);
        ASSERT_EQ(frames.size(), c.pillars);
        for (size_t i = 0; i < rises.size(); ++i) {
            EXPECT_FLOAT_EQ(rises[i], c.rise);
            if (i > 0) {
                EXPECT_EQ(frames[i] - frames[i - 1], 6);
            }
        }
        const std::vector<float> xs = XsIn(821, 5);
        for (size_t i = 1; i < xs.size(); ++i)
            EXPECT_FLOAT_EQ(xs[i] - xs[i - 1], 120.0f);
    }
}

// On a floor raised under it the flask stops on the floor, and its pillars rise from there.
TEST_F(QuessaSkillObjects, ThePillarFlaskStopsOnARaisedFloor) {
    Start();
    std::fill(std::begin(BattleStateInstance.floorHeights) + 400, std::begin(BattleStateInstance.floorHeights) + 800,
              50.0f);
    QuessaObject* flask = Spawn(821, 500.0f, 90.0f, {0.0f, 0.0f, -20.0f});
    ASSERT_NE(flask, nullptr);
    for (int frame = 0; frame < 5 && flask->sequenceIndex == 0; ++frame)
        flask->Update();
    ASSERT_EQ(flask->sequenceIndex, 3);
    EXPECT_FLOAT_EQ(flask->y, 50.0f);
    flask->Update();
    ASSERT_EQ(CountIn(821, 5), 1u);
    for (CharacterObjectExBase* o : Objects(821))
        if (o->sequenceIndex == 5) {
            EXPECT_FLOAT_EQ(o->y, 50.0f) << "the pillar";
        }
}

// The bottle lands into a burst that grows with the level of card 102 (8, 9, 10), a ring and
// twelve debris; its side blasts need level 1 (at 100 either side) and level 4 (also at 200).
TEST_F(QuessaSkillObjects, TheBottleBurstsAndBlastsBesideItByLevel) {
    struct Case {
        int level;
        int16_t burst;
        std::vector<float> blasts;  // x of the side blasts
    };
    const Case cases[] = {
        {0, 8, {}},
        {1, 9, {400.0f, 600.0f}},
        {3, 10, {400.0f, 600.0f}},
        {4, 10, {300.0f, 400.0f, 600.0f, 700.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Start();
        Learn(2, c.level);
        QuessaObject* bottle = Spawn(820, 500.0f, 4.0f, {0.0f, 0.0f, 0.0f});
        ASSERT_NE(bottle, nullptr);
        EXPECT_EQ(CountIn(820, 7), 1u) << "the glow that follows it";
        bottle->vx = 0.0f;
        bottle->vy = -10.0f;
        EXPECT_EQ(Live(bottle, 10), 2);
        EXPECT_EQ(CountIn(820, c.burst), 1u);
        EXPECT_EQ(CountIn(820, 6), 1u);
        EXPECT_EQ(CountIn(820, 5), 12u);
        EXPECT_EQ(Objects(820).size(), 15u) << "the follower, the burst, the ring and the debris";
        // The side blasts come from a bottle in its sequence 2.
        Start();
        Learn(2, c.level);
        QuessaObject* blasts = Spawn(820, 500.0f, 0.0f, {0.0f, 0.0f, 2.0f});
        ASSERT_NE(blasts, nullptr);
        Live(blasts);
        EXPECT_EQ(XsIn(820, 4), c.blasts);
    }
}

// The fused bomb's fuse brightens from frame 120 and it bursts at 180 (its 181st update, the
// first being its frame 0) wherever it is: a blast, a
// ring and six debris, each debris two draws to fly and two to start.
TEST_F(QuessaSkillObjects, TheFusedBombBurstsAfter180Frames) {
    Start();
    QuessaObject* bomb = Spawn(822, 500.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(bomb, nullptr);
    for (int frame = 0; frame < 121; ++frame)
        bomb->Update();
    EXPECT_EQ(bomb->filterMode, 3);
    const uint32_t tint = bomb->filterColour & 0xFFu;
    bomb->Update();
    EXPECT_EQ((bomb->filterColour & 0xFFu) - tint, 4u);
    for (int frame = 0; frame < 58; ++frame)
        bomb->Update();
    EXPECT_NE(bomb->alive, 0);
    SeedRandom(5);
    bomb->Update();
    EXPECT_EQ(bomb->alive, 0);
    EXPECT_EQ(CountIn(822, 1), 1u);
    EXPECT_EQ(CountIn(822, 3), 1u);
    EXPECT_EQ(CountIn(822, 2), 6u);
    EXPECT_EQ(DrawsSinceSeed(5), 24);
}

// A swing that bats (a frame of bat kind 1 to 3 within 100 of the bomb) sends it off faster by
// kind, and the bomb cannot be batted again for 20 frames.
TEST_F(QuessaSkillObjects, ABatSendsTheBombOffByItsKind) {
    struct Case {
        int16_t swing;
        int16_t sequence;
        float vx;
        float vy;
    };
    for (const Case c : {Case{300, 0, 3.0f, 6.0f}, Case{301, 0, 5.0f, 9.0f}, Case{304, 1, 8.0f, 12.0f}}) {
        SCOPED_TRACE(c.swing);
        Quessa& q = Start();
        QuessaObject* bomb = Spawn(822, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
        ASSERT_NE(bomb, nullptr);
        q.SetAction(c.swing);
        if (c.sequence != 0)
            q.SetSequence(c.sequence);
        bool batted = false;
        for (int frame = 0; frame < 40 && !batted; ++frame) {
            bomb->x = q.x + 70.0f;
            bomb->y = 40.0f;
            bomb->vx = bomb->vy = 0.0f;
            bomb->Update();
            batted = bomb->objectCounters[4] == 20;
            if (!batted)
                q.StepAnimation();
        }
        ASSERT_TRUE(batted);
        EXPECT_FLOAT_EQ(bomb->vx, c.vx);
        EXPECT_FLOAT_EQ(bomb->vy, c.vy - 0.35f) << "batted, then its fall of that frame";
        bomb->vx = 0.0f;
        bomb->Update();
        EXPECT_EQ(bomb->objectCounters[4], 19) << "no second bat while the pause runs";
        EXPECT_FLOAT_EQ(bomb->vx, 0.0f);
    }
}

// A wall turns the bomb (x speed x -0.8 and the bounce sound) only while it moves outward past the
// edge: a bomb already past it on its way back keeps its speed, and so does one about to cross.
TEST_F(QuessaSkillObjects, AWallTurnsTheBombOnlyWhileItMovesOutward) {
    struct Case {
        float x;
        int8_t direction;
        float vx;
        bool turned;
    };
    const Case cases[] = {
        {1285.0f, 1, 4.0f, true}, {1285.0f, 1, -4.0f, false}, {1278.0f, 1, 4.0f, false},
        {-5.0f, 1, -4.0f, true},  {-5.0f, -1, 4.0f, true},    {-5.0f, 1, 4.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " direction " << int{c.direction} << " speed " << c.vx);
        Start();
        QuessaObject* bomb = Spawn(822, c.x, 0.0f, {0.0f, 0.0f, 0.0f});
        ASSERT_NE(bomb, nullptr);
        bomb->direction = c.direction;
        bomb->y = -1.0f;  // resting below the floor line, as a landed bomb does: no fall, no bounce
        bomb->vx = c.vx;
        bomb->vy = 0.0f;
        bomb->objectCounters[4] = 5;  // no bat this frame
        bomb->Update();
        const float rolled = c.vx > 0.0f ? c.vx - 0.1f : c.vx + 0.1f;  // on the floor it slows by 0.1 first
        EXPECT_NEAR(bomb->vx, c.turned ? -0.8f * rolled : rolled, 1e-5f);
    }
}

// The curving orb turns its heading toward 0 and bursts after 46 frames in its frame even
// without a hit; the charge orb in the hand goes the frame the burst reaches its end.
TEST_F(QuessaSkillObjects, TheCurvingOrbCurvesAndBurstsAfter46Frames) {
    Quessa& q = Start();
    QuessaObject* orb = Spawn(825, 300.0f, 400.0f, {20.0f, 5.0f, 0.0f});
    ASSERT_NE(orb, nullptr);
    orb->Update();
    EXPECT_FLOAT_EQ(orb->P(0), 20.0f * 0.98f);
    int frames = 1;
    while (orb->sequenceIndex == 0 && frames < 100) {
        orb->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 47) << "its frame timer reaches 46 on its 47th update";
    EXPECT_EQ(orb->sequenceIndex, 6);
    EXPECT_EQ(CountIn(825, 7), 1u);

    q.SetAction(560);
    q.SetSequence(3);
    QuessaObject* charge = Spawn(825, q.x, q.y, {0.0f, 0.0f, 4.0f});
    charge->Update();
    EXPECT_NE(charge->alive, 0);
    EXPECT_FLOAT_EQ(charge->x, q.x + 38.0f);
    q.SetSequence(4);
    charge->Update();
    EXPECT_EQ(charge->alive, 0);
}

// The blade ball slows and after 18 frames bursts into the orb, two rings and eight blades; the
// blades strike from frame 10 until 10 x (level + 1): one frame at level 0, 40 at level 4.
TEST_F(QuessaSkillObjects, TheBladeBallBurstsIntoBladesThatLastByLevel) {
    for (const int level : {0, 4}) {
        SCOPED_TRACE(level);
        Start();
        Learn(11, level);
        QuessaObject* ball = Spawn(827, 400.0f, 100.0f, {30.0f, 0.0f, 4.0f});
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(Live(ball), 18);
        EXPECT_EQ(CountIn(827, 1), 1u);
        EXPECT_EQ(CountIn(827, 2), 1u);
        EXPECT_EQ(CountIn(827, 3), 1u);
        ASSERT_EQ(CountIn(827, 7), 8u);
        QuessaObject* blade = nullptr;
        for (CharacterObjectExBase* o : Objects(827))
            if (o->sequenceIndex == 7)
                blade = static_cast<QuessaObject*>(o);
        EXPECT_EQ(blade->objectCounters[1], 10 * (level + 1));
        int striking = 0;
        for (int frame = 0; frame < 80 && blade->alive != 0; ++frame) {
            blade->Update();
            striking += blade->hitCounter > 0 ? 1 : 0;
        }
        EXPECT_EQ(striking, level == 0 ? 1 : 10 * level) << "from frame 10 until frame 10 x (level + 1)";
    }
}

// The cannon ball throws six sparks through Quessa at frames 5 and 10, 100 and 200 ahead, and
// slows once its hit is spent.
TEST_F(QuessaSkillObjects, TheCannonBallThrowsSparksAndSlowsWhenSpent) {
    Start();
    QuessaObject* ball = Spawn(811, 400.0f, 100.0f, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(CountIn(811, 3), 16u);
    EXPECT_EQ(CountIn(811, 4), 1u);
    ball->P(1) = 0.0f;
    ball->vx = 0.0f;
    for (int frame = 0; frame < 11; ++frame)
        ball->Update();
    std::vector<float> sparks = XsIn(811, 5);
    ASSERT_EQ(sparks.size(), 12u);
    EXPECT_FLOAT_EQ(sparks.front(), 500.0f);
    EXPECT_FLOAT_EQ(sparks.back(), 600.0f);
    ball->hitCounter = 0;
    ball->Update();
    EXPECT_EQ(ball->sequenceIndex, 1);
}

// The canister bursts after 15 frames; its explosion stops striking and fades as soon as Quessa
// starts the canister skill again.
TEST_F(QuessaSkillObjects, TheCanisterExplosionFadesWhenTheSkillStartsAgain) {
    Quessa& q = Start();
    QuessaObject* canister = Spawn(817, 400.0f, 100.0f, {-70.0f, 30.0f, 0.0f});
    ASSERT_NE(canister, nullptr);
    EXPECT_EQ(Live(canister), 16);
    ASSERT_EQ(CountIn(817, 1), 1u);
    EXPECT_EQ(CountIn(820, 5), 6u) << "its debris";
    QuessaObject* explosion = nullptr;
    for (CharacterObjectExBase* o : Objects(817))
        if (o->sequenceIndex == 1)
            explosion = static_cast<QuessaObject*>(o);
    explosion->Update();
    EXPECT_EQ(explosion->hitCounter, 6);
    EXPECT_EQ(explosion->objectCounters[1], 0);
    q.SetAction(530);
    explosion->Update();
    EXPECT_EQ(explosion->objectCounters[1], 1);
    explosion->Update();
    EXPECT_EQ(explosion->hitCounter, 0);
}

// The blade of the dive gives its contact to Quessa and goes the frame her spin ends.
TEST_F(QuessaSkillObjects, TheDiveBladePassesItsHitToQuessa) {
    Quessa& q = Start();
    q.SetAction(510);
    q.SetSequence(1);
    QuessaObject* arc = Spawn(812, q.x, q.y + 135.0f, {75.0f, 0.0f, 4.0f});
    ASSERT_NE(arc, nullptr);
    arc->hitResult = 1;
    arc->Update();
    EXPECT_EQ(q.hitResult, 1);
    EXPECT_FLOAT_EQ(arc->y, q.y + 135.0f);
    q.SetSequence(2);
    arc->Update();
    EXPECT_EQ(arc->objectCounters[1], 2) << "fading";
    EXPECT_EQ(arc->hitCounter, 0);
}

}  // namespace
}  // namespace quessa_test
