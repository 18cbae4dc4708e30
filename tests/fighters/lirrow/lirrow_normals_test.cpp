// Lirrow's normals through the real path: input in, the move, its knives, what it pays, and a
// hit on the opponent through the battle's hit resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/input/input_types.h"
#include "lirrow_fixture.h"
#include "support/fighter_arena.h"

namespace lirrow_test {
namespace {

using test_support::pad::kA;
using test_support::pad::kB;
using test_support::pad::kC;

std::vector<InputWord> Hold(InputWord word, int frames, int total) {
    std::vector<InputWord> words(static_cast<size_t>(total), 0);
    std::fill(words.begin(), words.begin() + frames, word);
    return words;
}

struct Played {
    int16_t volleys = 0;  // the most the volley count reached
    int16_t spiritPaid = 0;
    std::vector<float> angles;  // P0 of each new knife of the action watched, in order
    float topSpeedY = 0.0f;
};

using LirrowNormals = LirrowFixture;

// Runs `frames` frames of the scripted input while the move `action` runs, watching knives.
Played Play(LirrowNormals& t, int16_t action, int16_t knife, const std::vector<InputWord>& input) {
    Lirrow& f = *t.lirrow;
    std::vector<InputWord> script(t.harness.FramesRun(), 0);  // the script counts from the first frame
    script.insert(script.end(), input.begin(), input.end());
    t.harness.SetInputScript(0, script);
    const int16_t spirit = f.spirit;
    Played played;
    int16_t lowest = spirit;
    std::set<LirrowObject*> seen;
    for (size_t frame = 0; frame < input.size(); ++frame) {
        t.harness.Step();
        if (f.action == action) {
            played.volleys = std::max(played.volleys, f.actionCounters[2]);
            played.topSpeedY = std::max(played.topSpeedY, f.vy);
        }
        lowest = std::min(lowest, f.spirit);
        for (LirrowObject* object : t.Objects(f, knife))
            if (object->sequenceIndex != 2 && object->sequenceIndex != 3 && seen.insert(object).second)
                played.angles.push_back(object->P(0));
    }
    played.spiritPaid = static_cast<int16_t>(spirit - lowest);
    return played;
}

TEST_F(LirrowNormals, ATappedBThrowsFiveVolleysAndAHeldOneSevenForOneOrb) {
    StartVersusDummy();
    const Played tapped = Play(*this, 400, 800, Hold(kB, 2, 60));
    EXPECT_EQ(tapped.volleys, 5);
    EXPECT_EQ(tapped.angles.size(), 15u);
    EXPECT_EQ(tapped.spiritPaid, 200);
    harness.Step(60);
    lirrow->spirit = 1000;
    const Played held = Play(*this, 400, 800, Hold(kB, 30, 70));
    EXPECT_EQ(held.volleys, 7);
    EXPECT_EQ(held.angles.size(), 21u);
    EXPECT_EQ(held.spiritPaid, 200);
}

// 410: seven bouncing knives at 27, 24, ..., 9 degrees, one every second frame, for one orb.
TEST_F(LirrowNormals, TheStandingCThrowsSevenBouncingKnivesDownTheAngles) {
    StartVersusDummy();
    const Played played = Play(*this, 410, 803, Hold(kC, 2, 40));
    EXPECT_EQ(played.angles, (std::vector<float>{27.0f, 24.0f, 21.0f, 18.0f, 15.0f, 12.0f, 9.0f}));
    EXPECT_EQ(played.spiritPaid, 200);
}

// 411 tapped throws a fan of five, held a fan of seven.
TEST_F(LirrowNormals, TheForwardCFansFiveKnivesTappedAndSevenHeld) {
    StartVersusDummy();
    const Played tapped = Play(*this, 411, 801, Hold(kC | input_bits::Right, 2, 40));
    EXPECT_EQ(tapped.angles, (std::vector<float>{2.0f, 1.0f, 0.0f, -1.0f, -2.0f}));
    harness.Step(40);
    lirrow->spirit = 1000;
    const Played held = Play(*this, 411, 801, Hold(kC | input_bits::Right, 30, 60));
    EXPECT_EQ(held.angles, (std::vector<float>{3.0f, 2.0f, 1.0f, 0.0f, -1.0f, -2.0f, -3.0f}));
}

// 304 held to its frame 4 jumps higher than tapped.
TEST_F(LirrowNormals, TheHeldRisingStrikeJumpsHigher) {
    StartVersusDummy();
    const InputWord downForward = input_bits::Down | input_bits::Right;
    std::vector<InputWord> tap = Hold(downForward, 3, 60);
    tap[1] |= kA;
    tap[2] |= kA;
    const Played tapped = Play(*this, 304, 849, tap);
    harness.Step(30);
    std::vector<InputWord> held = Hold(downForward, 3, 60);
    for (size_t i = 1; i < 30; ++i)
        held[i] |= kA;
    const Played heldPlay = Play(*this, 304, 849, held);
    EXPECT_EQ(tapped.topSpeedY, 12.5f);
    EXPECT_EQ(heldPlay.topSpeedY, 13.5f);
}

// The hop 302 checks the floor in its air sequence 1 from sequence time 25 on, the rising strike 304
// in its sequences 2 and 6 from 30 on: still in the air then, the move becomes a fall; a frame
// earlier it goes on.
TEST_F(LirrowNormals, TheHopsCheckTheFloorFromTheirLateFrames) {
    struct Case {
        int16_t action;
        int16_t sequence;
        int32_t elapsed;
        int16_t after;
    };
    const Case cases[] = {{302, 1, 24, 302}, {302, 1, 25, kActionFall}, {304, 2, 29, 304},
                          {304, 2, 30, kActionFall}, {304, 6, 29, 304}, {304, 6, 30, kActionFall}};
    StartVersusDummy();
    Lirrow& f = *lirrow;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " sequence " << c.sequence << " at " << c.elapsed);
        f.SetAction(c.action);
        f.SetSequence(c.sequence);
        f.sequenceElapsed = c.elapsed;
        f.y = 200.0f;
        f.vx = 0.0f;
        f.vy = 5.0f;  // still rising: no landing this frame
        f.ay = 0.0f;
        f.Update();
        EXPECT_EQ(f.action, c.after);
    }
}

using LirrowNormalsInAMatch = LirrowInAMatch;

// The knives of a B volley reach the opponent across the stage and hurt it.
TEST_F(LirrowNormalsInAMatch, ABVolleyHurtsTheOpponentThroughTheHitResolution) {
    Lirrow& her = Side(0);
    Character& opponent = Side(1);
    std::vector<InputWord> script(harness.FramesRun(), 0);
    script.push_back(kB);
    script.push_back(kB);
    harness.SetInputScript(0, script);
    const int16_t lifeBefore = opponent.life;
    bool volleyed = false;
    bool hurt = false;
    for (int frame = 0; frame < 200 && !hurt; ++frame) {
        harness.Tick();
        volleyed = volleyed || her.action == 400;
        hurt = opponent.life < lifeBefore;
    }
    EXPECT_TRUE(volleyed);
    EXPECT_TRUE(hurt);
}

}  // namespace
}  // namespace lirrow_test
