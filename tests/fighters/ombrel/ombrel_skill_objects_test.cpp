// The objects of Ombrel's special moves as they run: the fan's carrier splitting at the edge of the
// view, the node's shots by the card's level, the blasts by the level, the balls' hops, the core
// under her stick, and the summons: circling, attacking while her summon time runs, and counted
// off once however they end.
#include <gtest/gtest.h>

#include <vector>

#include "battle/camera.h"
#include "ombrel_fixture.h"

namespace ombrel_test {
namespace {

struct OmbrelSkillObjects : OmbrelFixture {
    Ombrel& Begin(int8_t card = -1, int8_t level = 0) {
        Ombrel& o = Start();
        dummy->x = 1000.0f;
        if (card >= 0) {
            o.learnedSkillLevels[card] = level;
            o.UpdateSkillLevels();
        }
        return o;
    }
    OmbrelObject* Spawn(int16_t action, float x, float y, float p0, float p1, float p2, float p3 = 0.0f) {
        return static_cast<OmbrelObject*>(ombrel->SpawnObject(action, x, y, 1, 1, p0, p1, p2, p3));
    }
};

// A carrier of the fan splits at the edge of the view into three shots aimed at the opponent, 15
// degrees apart, of the sequence it carried; inside the view it flies on.
TEST_F(OmbrelSkillObjects, TheCarrierSplitsAtTheEdgeOfTheView) {
    Begin();
    harness.Step();
    const float middle = (CCameraInstance.viewLeft + CCameraInstance.viewRight) / 2.0f;
    OmbrelObject* inside = Spawn(810, middle, 200.0f, 90.0f, 1.0f, 12.0f, 1.0f);
    OmbrelObject* carrier = Spawn(810, CCameraInstance.viewRight + 5.0f, 200.0f, 0.0f, 12.0f, 12.0f, 2.0f);
    harness.Step(3);
    EXPECT_NE(inside->alive, 0) << "inside the view it flies on";
    EXPECT_EQ(carrier->alive, 0);
    const std::vector<OmbrelObject*> shots = Objects(810, 2);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_FLOAT_EQ(shots[1]->P(0) - shots[0]->P(0), 15.0f);
    EXPECT_FLOAT_EQ(shots[2]->P(0) - shots[1]->P(0), 15.0f);
    EXPECT_TRUE(Objects(810, 1).empty());
}

// The node drops 3, 3, 4, 5, 6 shots for levels 0 to 4 of card 104, each with its tether; a
// tether that has hit stops its shot.
TEST_F(OmbrelSkillObjects, TheNodeDropsItsShotsByTheLevel) {
    const size_t expected[] = {3, 3, 4, 5, 6};
    for (int8_t level = 0; level <= 4; ++level) {
        SCOPED_TRACE(level);
        Begin(4, level);
        Spawn(811, 500.0f, 400.0f, 45.0f, 0.0f, 14.0f);
        size_t shots = 0;
        for (int16_t s = 0; s <= 3; ++s)
            shots += Objects(811, s).size();
        EXPECT_EQ(shots, expected[level]);
        size_t tethers = 0;
        for (int16_t s = 8; s <= 11; ++s)
            tethers += Objects(811, s).size();
        EXPECT_EQ(tethers, expected[level]);
    }
    Begin();
    Spawn(811, 500.0f, 400.0f, 45.0f, 0.0f, 14.0f);
    OmbrelObject* tether = Objects(811, 8)[0];
    OmbrelObject* shot = tether->parent;
    ASSERT_NE(shot, nullptr);
    tether->hitCounter = 0;
    harness.Step();
    EXPECT_EQ(shot->objectCounters[0], 1) << "the shot stopped";
}

// The slow shots blast after 90 frames: small below level 2 of card 108, medium at 2, large from
// 3.
TEST_F(OmbrelSkillObjects, TheBlastGrowsWithTheLevel) {
    struct Case {
        int8_t level;
        int16_t blast;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 4}, Case{3, 5}}) {
        SCOPED_TRACE(c.level);
        Begin(8, c.level);
        OmbrelObject* shot = Spawn(812, 500.0f, 300.0f, 0.0f, 1.0f, 0.0f);
        harness.Step(90);
        EXPECT_NE(shot->alive, 0);
        harness.Step();
        EXPECT_EQ(shot->alive, 0);
        EXPECT_EQ(Objects(812, c.blast).size(), 1u);
        EXPECT_EQ(Objects(812, c.blast)[0]->hitCounter, 1);
    }
}

// A ball hops P3 more times after its first landing, then it is gone; a new throw clears the
// balls still in play.
TEST_F(OmbrelSkillObjects, TheBallsHopThenGo) {
    Ombrel& o = Begin();
    OmbrelObject* ball = Spawn(817, 400.0f, 150.0f, 8.0f, 10.0f, 1.0f, 2.0f);
    int pauses = 0;
    bool wasPausing = false;
    for (int frame = 0; frame < 600 && ball->alive != 0; ++frame) {
        harness.Step();
        const bool pausing = ball->alive != 0 && ball->sequenceIndex == 5;
        pauses += pausing && !wasPausing ? 1 : 0;
        wasPausing = pausing;
    }
    EXPECT_EQ(ball->alive, 0);
    EXPECT_EQ(pauses, 2);

    OmbrelObject* next = Spawn(817, 400.0f, 150.0f, 8.0f, 10.0f, 1.0f, 2.0f);
    harness.Step();
    o.spirit = 1000;
    o.SetAction(530);
    harness.Step();
    EXPECT_EQ(next->alive, 0);
}

// The core follows her stick while she holds the move, and coasts to a stop without input.
TEST_F(OmbrelSkillObjects, TheCoreFollowsHerStick) {
    Ombrel& o = Begin();
    o.spirit = 1000;
    harness.SetInputScript(0, std::vector<InputWord>(200, input_bits::Button(2) | input_bits::Up));
    o.SetAction(545);
    for (int frame = 0; frame < 60 && Objects(821, 0).empty(); ++frame)
        harness.Step();
    ASSERT_EQ(Objects(821, 0).size(), 1u);
    OmbrelObject* core = Objects(821, 0)[0];
    const float startVy = core->vy;
    harness.Step(8);
    EXPECT_FLOAT_EQ(core->vy, startVy + 8 * 0.25f) << "up";
    harness.SetInputScript(0, std::vector<InputWord>(harness.FramesRun() + 200, input_bits::Button(2)));
    harness.Step(60);
    if (core->alive != 0) {
        EXPECT_FLOAT_EQ(core->vy, 0.0f);
        EXPECT_FLOAT_EQ(core->vx, 0.0f);
    }
}

struct OmbrelSummonObjects : OmbrelSkillObjects {
    // A summon as the throw leaves it, counted.
    OmbrelObject* Summon() {
        OmbrelObject* s = Spawn(822, 300.0f, 300.0f, 0.0f, 0.0f, 3.0f, 45.0f * static_cast<float>(ombrel->summonCount));
        ++ombrel->summonCount;
        return s;
    }
};

// A summon circles the opponent while her summon time is 0, attacks while it runs and returns to
// circling, with a flash, when it runs out.
TEST_F(OmbrelSummonObjects, SummonsAttackWhileHerSummonTimeRuns) {
    Ombrel& o = Begin();
    OmbrelObject* summon = Summon();
    harness.Step(5);
    EXPECT_EQ(summon->sequenceIndex, 3);
    o.summonTimer = 10;
    harness.Step();
    EXPECT_EQ(summon->sequenceIndex, 4);
    EXPECT_EQ(summon->hitCounter, 1);
    harness.Step(12);
    EXPECT_EQ(summon->sequenceIndex, 3);
    EXPECT_EQ(summon->hitCounter, 0);
    EXPECT_GE(Objects(822, 5).size(), 1u) << "the flash";
    EXPECT_EQ(o.summonCount, 1);
}

// However a summon ends, her count drops once: spent after a hit (through its flash) or ended by
// anything else; a flash of the summons never counts.
TEST_F(OmbrelSummonObjects, EverySummonThatEndsIsCountedOffOnce) {
    Ombrel& o = Begin();
    OmbrelObject* hitter = Summon();
    OmbrelObject* other = Summon();
    EXPECT_EQ(o.summonCount, 2);
    o.summonTimer = 400;
    harness.Step();
    ASSERT_EQ(hitter->sequenceIndex, 4);
    hitter->hitCounter = 0;  // it has hit
    harness.Step();
    EXPECT_EQ(hitter->sequenceIndex, 5);
    for (int frame = 0; frame < 100 && hitter->alive != 0; ++frame)
        harness.Step();
    EXPECT_EQ(hitter->alive, 0);
    EXPECT_EQ(o.summonCount, 1);

    other->alive = 0;
    harness.Step();
    EXPECT_EQ(o.summonCount, 0);
    harness.Step(100);
    EXPECT_EQ(o.summonCount, 0);
    EXPECT_TRUE(Objects(822).empty());
}

}  // namespace
}  // namespace ombrel_test
