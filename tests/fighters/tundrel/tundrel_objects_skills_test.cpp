// Tundrel's objects of the skills: the creature knocked down or leaving the stage, the standing
// multi-hit whirlwind's hit won back by guarded contacts, and the whirlwinds' answer to their skill
// used again.
#include <gtest/gtest.h>

#include "tundrel_fixture.h"

namespace tundrel_test {
namespace {

using TundrelSkillObjects = TundrelFixture;

TundrelObject* Spawn(Tundrel& t, int16_t action, float atX, float atY, float p0, float p1, float p2) {
    return static_cast<TundrelObject*>(t.SpawnObject(action, atX, atY, t.direction, 1, p0, p1, p2));
}

// Hovering, a knocked-down creature stops there for the frame; on the ground it tumbles off at once
// (4 back, 10 up). It moves before the stage's bounds are tested: a creature walking off the edge
// ends on the frame it crosses it.
TEST_F(TundrelSkillObjects, TheCreatureMovesBeforeTheStagesBoundsAndTumblesOffTheGround) {
    struct Case {
        const char* what;
        float atX;
        float p2;  // hovering 0, walking 3
        int32_t hit;
        float movedX;
        float movedY;
        bool ends;
    };
    const Case cases[] = {
        {"hovering, hit", 600.0f, 0.0f, 1, 0.0f, 0.0f, false},
        {"walking, hit", 600.0f, 3.0f, 1, -4.0f, 10.0f, false},
        {"walking over the edge", 1379.0f, 3.0f, 0, 2.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tundrel& t = Start();
        TundrelObject* creature = Spawn(t, 812, c.atX, c.p2 == 0.0f ? 200.0f : 0.0f, 2.0f, 0.0f, c.p2);
        creature->vx = 2.0f;
        creature->vy = 0.0f;
        creature->hitResult = c.hit;
        const float x = creature->x;
        const float y = creature->y;
        creature->Update();
        EXPECT_EQ(creature->alive == 0, c.ends);
        if (c.ends)
            continue;
        EXPECT_EQ(creature->sequenceIndex, 4);
        EXPECT_FLOAT_EQ(creature->x, x + c.movedX);
        EXPECT_FLOAT_EQ(creature->y, y + c.movedY);
    }
}

// The standing multi-hit whirlwind goes on through guarded contacts while it has hits, and the
// fifth wins it one more hit.
TEST_F(TundrelSkillObjects, TheMultiHitWhirlwindWinsAHitBackAtTheFifthGuard) {
    Tundrel& t = Start();
    TundrelObject* whirlwind = Spawn(t, 813, 600.0f, 0.0f, 0.0f, 0.0f, 4.0f);
    for (int guard = 1; guard <= 5; ++guard) {
        whirlwind->hitResult = 6;
        whirlwind->hitCounter = 2;
        whirlwind->Update();
        ASSERT_NE(whirlwind->alive, 0);
        EXPECT_EQ(whirlwind->hitResult, 0) << guard;
        EXPECT_EQ(whirlwind->hitCounter, guard < 5 ? 2 : 3) << guard;
    }
}

// The skill used again (its first frame) sends a standing whirlwind to its shrinking; the one with
// shots watches for it only while it stands, so once shrinking it shrinks on.
TEST_F(TundrelSkillObjects, AShrinkingWhirlwindWithShotsShrinksOnWhenItsSkillIsUsedAgain) {
    struct Case {
        int16_t action;
        int16_t skill;
        bool shrinksOn;
    };
    for (const Case& c : {Case{813, 560, false}, Case{818, 565, true}}) {
        SCOPED_TRACE(c.action);
        Tundrel& t = Start();
        TundrelObject* whirlwind = Spawn(t, c.action, 600.0f, 0.0f, 0.0f, 0.0f, 1.0f);
        whirlwind->objectCounters[1] = 10;
        whirlwind->sequenceElapsed = 20;
        whirlwind->scaleX = whirlwind->scaleY = 0.5f;
        t.SetAction(c.skill);
        ASSERT_EQ(t.frameIndex, 0);
        whirlwind->Update();
        if (c.shrinksOn) {
            EXPECT_FLOAT_EQ(whirlwind->scaleX, 0.4f);
        } else {
            EXPECT_FLOAT_EQ(whirlwind->scaleX, 0.5f);
            EXPECT_EQ(whirlwind->sequenceElapsed, 11u);
        }
    }
}

// The boulder held over him grows into the medium one after 45 frames, and takes its step in the
// frame it grows (it is only not thrown then): the medium boulder has run one frame at its end.
TEST_F(TundrelSkillObjects, TheHeldBoulderStepsInTheFrameItGrows) {
    Tundrel& t = Start();
    t.SetAction(506);
    TundrelObject* boulder = Spawn(t, 815, t.x, t.y + 250.0f, 0.0f, 0.0f, 7.0f);
    ASSERT_NE(boulder, nullptr);
    ASSERT_EQ(boulder->sequenceIndex, 7);
    int frames = 0;
    while (boulder->sequenceIndex == 7 && boulder->alive != 0 && frames < 100) {
        boulder->Update();
        ++frames;
    }
    ASSERT_EQ(boulder->sequenceIndex, 8);
    EXPECT_EQ(frames, 46) << "it grows at elapsed 45";
    EXPECT_EQ(boulder->sequenceElapsed, 1);
}

}  // namespace
}  // namespace tundrel_test
