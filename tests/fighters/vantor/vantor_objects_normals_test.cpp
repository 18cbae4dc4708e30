#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "fighter/shared_object_conventions.h"
#include "vantor_object_fixture.h"

namespace vantor_test {
namespace {

using shared_objects::Alpha;

struct NormalObjects : VantorObjectFixture {
    // The owner in an action at a frame, as the handlers read it (the fighter is not stepped).
    void OwnerAt(int16_t action, int16_t sequence = 0, int16_t frame = 0) {
        vantor->action = action;
        vantor->sequenceIndex = sequence;
        vantor->frameIndex = frame;
    }
};

TEST_F(NormalObjects, EachObjectEndsByItsOwnRule) {
    struct Case {
        const char* what;
        int16_t action;
        std::vector<float> params;
        int16_t ownerAction;
        int lifetime;  // passes until the pool freed it
    };
    const Case cases[] = {
        {"800 burst, 25 a frame", 800, {0, 0, 2}, 0, 11},
        {"801 burst, 10 a frame", 801, {0, 0, 2}, 0, 26},
        {"801 copy, 15 a frame", 801, {0, 0, 3}, 0, 18},
        {"807, ten frames of flight and 15 a frame", 807, {0, 0, 0}, 0, 27},
        {"808 side piece, from its twelfth frame 15 a frame", 808, {0, 0, 1}, 0, 28},
        {"848 sweep copy, 20 a frame", 848, {0, 0, 4}, 306, 13},
        {"848 on the spin, to the end of its sequence", 848, {0, 0, 5}, 308, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnerAt(c.ownerAction, 0, 4);
        EXPECT_EQ(PassesUntilGone(Spawn(c.action, c.params)->handle), c.lifetime);
        vantor->objects->ReleaseAll();
    }
}

// ---- 800, the straight shot ----

TEST_F(NormalObjects, ShotGainsSpeedAlongItsAngle) {
    struct Case {
        float angle;
        int8_t direction;
        float dx;  // after three passes: 15.2 + 15.4 + 15.6 along the angle
        float dy;
    };
    const Case cases[] = {{0, 1, 46.2f, 0}, {0, -1, -46.2f, 0}, {90, 1, 0, -46.2f}, {-90, -1, 0, 46.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle) + " facing " + std::to_string(c.direction));
        VantorObject* shot = Spawn(800, {c.angle, 15, 0}, 400, 200, c.direction);
        Pass(3);
        EXPECT_NEAR(shot->x - 400.0f, c.dx, 1e-3f);
        EXPECT_NEAR(shot->y - 200.0f, c.dy, 1e-3f);
        EXPECT_FLOAT_EQ(shot->rotationZ, c.angle);
        EXPECT_EQ(shot->objectCounters[0], 3);
        EXPECT_NE(shot->trail, nullptr);
        EXPECT_EQ(shot->hitCounter, 1);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(NormalObjects, ShotSquashesOnItsFirstContactAndLeavesABurst) {
    VantorObject* shot = Spawn(800, {20, 15, 0});
    Pass(2);
    shot->hitResult = kHitLanded;
    Pass();
    // The contact frame still moves the shot, then stops it without its trail, in the squash.
    const float contactX = shot->x, contactY = shot->y;
    EXPECT_EQ(shot->sequenceIndex, 1);
    EXPECT_FLOAT_EQ(shot->vx, 0.0f);
    EXPECT_EQ(shot->trail, nullptr);
    // The burst was made at its place, turned back, and had its first update in the same pass.
    const std::vector<VantorObject*> bursts = ObjectsOf(800, 2);
    ASSERT_EQ(bursts.size(), 1u);
    VantorObject* burst = bursts[0];
    EXPECT_FLOAT_EQ(burst->x, contactX);
    EXPECT_FLOAT_EQ(burst->y, contactY);
    EXPECT_FLOAT_EQ(burst->params.at(0), -20.0f);
    EXPECT_FLOAT_EQ(burst->scaleX, 1.4f);
    EXPECT_EQ(Alpha(*burst), 230);
    // The squash grows wide and flat where it stopped, then ends on reaching the burst's sequence
    // by animation.
    Pass();
    EXPECT_FLOAT_EQ(shot->x, contactX);
    EXPECT_FLOAT_EQ(shot->scaleX, 2.1f);
    EXPECT_FLOAT_EQ(shot->scaleY, 1.3f);
    EXPECT_EQ(Alpha(*shot), 250);
    const ManagedHandle shotHandle = shot->handle, burstHandle = burst->handle;
    EXPECT_EQ(PassesUntilGone(shotHandle), 8);  // nine frames of squash in all
    // The burst fades by 25 a frame: 230 after its first update, gone once below 25.
    EXPECT_TRUE(Alive(burstHandle));
    EXPECT_EQ(PassesUntilGone(burstHandle), 1);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(NormalObjects, ShotDiesWithoutBurstOnOverrunOrWhenItsOwnerIsHurt) {
    VantorObject* overrun = Spawn(800, {0, 15, 0});
    overrun->hitResult = kHitClashOverrun;
    Pass();
    EXPECT_TRUE(Objects().empty());

    VantorObject* flying = Spawn(800, {0, 15, 0});
    VantorObject* burst = Spawn(800, {0, 0, 2});
    const ManagedHandle flyingHandle = flying->handle, burstHandle = burst->handle;
    vantor->action = 60;
    Pass();
    EXPECT_FALSE(Alive(flyingHandle));
    EXPECT_TRUE(Alive(burstHandle));  // only the flying shot shatters
    EXPECT_TRUE(ObjectsOf(800, 2).size() == 1u);
}

TEST_F(NormalObjects, ShotLeavesTheStage) {
    struct Case {
        float x, y;
        int8_t direction;
        float angle;
        bool gone;
    };
    const Case cases[] = {
        {1370, 200, 1, 0, true},    // past x 1380
        {-90, 200, -1, 0, true},    // past x -100
        {400, -110, 1, 90, true},   // below -120
        {400, 990, 1, -90, true},   // above 1000
        {400, -110, 1, 0, false},   // low, but above -120
        {1370, 200, -1, 0, false},  // flying back in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        const ManagedHandle shot = Spawn(800, {c.angle, 15, 0}, c.x, c.y, c.direction)->handle;
        Pass();
        EXPECT_EQ(Alive(shot), !c.gone);
        vantor->objects->ReleaseAll();
    }
}

// ---- 801, the homing shot ----

TEST_F(NormalObjects, HomingShotGrowsBeforeItSeeks) {
    VantorObject* shot = Spawn(801, {0, 10, 0, 0});
    Pass();
    EXPECT_FLOAT_EQ(shot->scaleX, 0.1f);
    EXPECT_FLOAT_EQ(shot->rotationZ, 18.0f);
    int passes = 1;
    while (shot->sequenceIndex == 0 && passes < 20) {
        Pass();
        ++passes;
    }
    EXPECT_EQ(shot->sequenceIndex, 1);
    EXPECT_EQ(passes, 11);
    EXPECT_FLOAT_EQ(shot->scaleX, 1.0f);
}

TEST_F(NormalObjects, TheSixHitKindSteersHarderAndLeavesFadingCopies) {
    struct Case {
        float fourth;
        float maxTurn;
        size_t copies;  // after eleven frames of seeking: at frames 0, 5 and 10
        int hits;
    };
    const Case cases[] = {{0, 0.5f, 0, 3}, {1, 2.5f, 3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE("fourth value " + std::to_string(c.fourth));
        dummy->x = 900.0f;
        dummy->y = 700.0f;  // far above the line of flight
        VantorObject* shot = Spawn(801, {0, 10, 1, c.fourth});
        EXPECT_EQ(shot->hitCounter, c.hits);
        Pass();
        EXPECT_FLOAT_EQ(shot->params.at(0), -c.maxTurn);
        EXPECT_FLOAT_EQ(shot->params.at(1), 10.35f);
        Pass(10);
        EXPECT_FLOAT_EQ(shot->params.at(0), -11.0f * c.maxTurn);
        const std::vector<VantorObject*> copies = ObjectsOf(801, 3);
        EXPECT_EQ(copies.size(), c.copies);
        for (const VantorObject* copy : copies) {
            EXPECT_FLOAT_EQ(copy->vx, 0.0f);
            EXPECT_LT(Alpha(*copy), 255);
        }
        vantor->objects->ReleaseAll();
    }
}

TEST_F(NormalObjects, HomingShotSlowsOnContactAndHitsAgainSixFramesLater) {
    VantorObject* shot = Spawn(801, {0, 10, 1, 0});
    shot->target = nullptr;  // straight flight
    Pass();
    // The battle's hit resolution: a hit, one hit fewer.
    shot->hitResult = kHitLanded;
    shot->hitCounter = 2;
    for (int frame = 1; frame <= 5; ++frame) {
        Pass();
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_FLOAT_EQ(shot->params.at(1), 2.0f);
        EXPECT_EQ(shot->hitResult, kHitLanded);
    }
    Pass();
    EXPECT_EQ(shot->hitResult, kHitNone);  // re-armed
    EXPECT_FLOAT_EQ(shot->params.at(1), 2.0f);
    Pass();
    EXPECT_FLOAT_EQ(shot->params.at(1), 2.35f);
    // Its last hit turns it into the burst at once.
    shot->hitResult = kHitLanded;
    shot->hitCounter = 0;
    Pass();
    EXPECT_EQ(shot->sequenceIndex, 2);
}

TEST_F(NormalObjects, HomingShotBurstsAfterLostClashTenGuardsOrSixtyOneFrames) {
    // A lost clash.
    VantorObject* clashed = Spawn(801, {0, 10, 1, 0});
    Pass();
    clashed->hitResult = kHitClashLost;
    Pass();
    EXPECT_EQ(clashed->sequenceIndex, 2);
    EXPECT_EQ(clashed->hitCounter, 0);
    vantor->objects->ReleaseAll();

    // Ten guarded contacts: each of the first nine re-arms it.
    VantorObject* guarded = Spawn(801, {0, 10, 1, 0});
    for (int contact = 1; contact <= 9; ++contact) {
        guarded->hitResult = kHitGrazed;
        Pass();
        ASSERT_EQ(guarded->sequenceIndex, 1) << "contact " << contact;
        EXPECT_EQ(guarded->hitResult, kHitNone);
    }
    guarded->hitResult = kHitGrazed;
    Pass();
    EXPECT_EQ(guarded->sequenceIndex, 2);
    vantor->objects->ReleaseAll();

    // 61 frames of seeking.
    VantorObject* seeking = Spawn(801, {0, 10, 1, 0}, 0.0f);
    seeking->target = nullptr;
    Pass(61);
    EXPECT_EQ(seeking->sequenceIndex, 1);
    Pass();
    EXPECT_EQ(seeking->sequenceIndex, 2);
    // The burst stands and fades by 10 a frame.
    const float x = seeking->x;
    const int alpha = Alpha(*seeking);
    Pass();
    EXPECT_FLOAT_EQ(seeking->x, x);
    EXPECT_EQ(Alpha(*seeking), alpha - 10);
}

// ---- 807, the spinning shot ----

TEST_F(NormalObjects, SpinningShotFliesTenFramesThenSlowsAndFades) {
    VantorObject* shot = Spawn(807, {0, 0, 0}, 400, 0);
    Pass(10);
    EXPECT_FLOAT_EQ(shot->x, 600.0f);
    EXPECT_FLOAT_EQ(shot->y, 0.0f);
    EXPECT_FLOAT_EQ(shot->rotationZ, 100.0f);
    EXPECT_EQ(shot->hitCounter, 1);
    Pass();
    EXPECT_FLOAT_EQ(shot->x, 601.5f);
    EXPECT_EQ(shot->hitCounter, 0);
    EXPECT_EQ(Alpha(*shot), 240);
    // 15 a frame until alpha is 15 or less.
    EXPECT_EQ(PassesUntilGone(shot->handle), 16);
}

TEST_F(NormalObjects, SpinningShotEndsEarlyAfterItsHitOrTwentyGuards) {
    VantorObject* hit = Spawn(807, {0, 0, 0});
    Pass();
    hit->hitCounter = 0;  // its one hit landed
    Pass();
    EXPECT_FLOAT_EQ(hit->vx, 1.5f);
    EXPECT_EQ(Alpha(*hit), 240);
    vantor->objects->ReleaseAll();

    VantorObject* guarded = Spawn(807, {0, 0, 1});
    for (int contact = 1; contact <= 19; ++contact) {
        guarded->hitResult = kHitGrazed;
        guarded->sequenceElapsed = 0;  // keep it in its flight
        Pass();
    }
    EXPECT_EQ(guarded->hitCounter, 20);  // re-armed by every guard so far
    guarded->hitResult = kHitGrazed;
    guarded->sequenceElapsed = 0;
    Pass();
    EXPECT_EQ(guarded->hitCounter, 0);
    EXPECT_EQ(Alpha(*guarded), 240);
}

TEST_F(NormalObjects, BothSpinningPiecesVanishWhenTheOwnerIsHurt) {
    Spawn(807, {0, 0, 0});
    Spawn(807, {0, 0, 1});
    Pass();
    vantor->action = 55;
    Pass();
    EXPECT_TRUE(Objects().empty());
}

// ---- 808, the rising column ----

TEST_F(NormalObjects, ColumnRisesInPiecesUpToItsTop) {
    VantorObject* first = Spawn(808, {0, 0, 0}, 300, 800);
    Pass(5);
    EXPECT_EQ(Objects().size(), 1u);
    Pass();  // the sixth frame: the next piece and the one beside it, 80 higher
    ASSERT_EQ(Objects().size(), 3u);
    EXPECT_FLOAT_EQ(ObjectsOf(808, 1).at(0)->y, 825.0f + 80.0f + 3.0f);  // moved in the same pass
    Pass(5);  // the new piece at 905 + 25 < 960 makes two more
    EXPECT_EQ(ObjectsOf(808, 0).size(), 3u);
    EXPECT_EQ(ObjectsOf(808, 1).size(), 2u);
    Pass(5);  // the newest piece is at 1035: the column is complete
    EXPECT_EQ(ObjectsOf(808, 0).size(), 3u);
    EXPECT_EQ(ObjectsOf(808, 1).size(), 2u);
    // Every piece fades from its twelfth frame (elapsed above 10), by 15 a frame.
    EXPECT_EQ(Alpha(*first), 255 - 5 * 15);
    for (const VantorObject* piece : Objects())
        EXPECT_EQ(Alpha(*piece), 255 - 15 * std::max(0, piece->sequenceElapsed - 11));
}

TEST_F(NormalObjects, ColumnPiecesFadeAndShatterOnlyFromTheKnockDownOn) {
    VantorObject* piece = Spawn(808, {0, 0, 0}, 300, 2000);
    Pass(11);
    EXPECT_EQ(Alpha(*piece), 255);
    EXPECT_EQ(piece->hitCounter, 1);
    Pass();
    EXPECT_EQ(Alpha(*piece), 240);
    EXPECT_EQ(piece->hitCounter, 0);
    // A guarded contact re-arms it.
    piece->hitResult = kHitGrazed;
    Pass();
    EXPECT_EQ(piece->hitResult, kHitNone);
    EXPECT_EQ(piece->hitCounter, 0);  // re-armed, then disarmed by the fade
    // A light hurt action leaves it, a knock-down shatters it.
    vantor->action = 60;
    Pass();
    EXPECT_TRUE(Alive(piece->handle));
    vantor->action = 71;
    Pass();
    EXPECT_TRUE(Objects().empty());
}

// ---- 848, the follow effect ----

TEST_F(NormalObjects, FollowEffectOfTheThrustEndsWithTheMove) {
    struct Case {
        const char* what;
        int16_t action;
        int16_t frame;
        bool lives;
    };
    const Case cases[] = {
        {"thrust running", 302, 4, true},
        {"thrust back at frame 0", 302, 0, false},
        {"another move", 306, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnerAt(302, 0, 4);
        VantorObject* effect = Spawn(848, {0, 0, 1});
        Pass();
        EXPECT_FLOAT_EQ(effect->scaleX, 1.025f);
        OwnerAt(c.action, 0, c.frame);
        const ManagedHandle handle = effect->handle;
        Pass();
        EXPECT_EQ(Alive(handle), c.lives);
        vantor->objects->ReleaseAll();
    }
    // While the thrust runs it ends on reaching sequence 2 by animation (four frames of 4).
    OwnerAt(302, 0, 4);
    EXPECT_EQ(PassesUntilGone(Spawn(848, {0, 0, 1})->handle), 16);
}

TEST_F(NormalObjects, FollowEffectOfTheSweepRidesAlongAndLeavesCopies) {
    OwnerAt(306, 0, 2);
    vantor->x = 300.0f;
    vantor->y = 0.0f;
    vantor->direction = -1;
    VantorObject* effect = Spawn(848, {0, 0, 3}, 0, 0, -1);
    Pass(4);
    EXPECT_FLOAT_EQ(effect->x, 150.0f);
    EXPECT_FLOAT_EQ(effect->y, 65.0f);
    EXPECT_FLOAT_EQ(effect->rotationZ, 24.0f);
    EXPECT_EQ(ObjectsOf(848, 4).size(), 2u);  // at frames 0 and 3
    const VantorObject* copy = ObjectsOf(848, 4).at(0);
    EXPECT_FLOAT_EQ(copy->rotationX, -35.0f);
    // The sweep reaches its last sequence: the effect stays where it is and fades.
    OwnerAt(306, 2, 0);
    Pass();
    EXPECT_EQ(effect->objectCounters[0], 1);
    EXPECT_EQ(Alpha(*effect), 255);
    vantor->x = 800.0f;
    Pass();
    EXPECT_FLOAT_EQ(effect->x, 150.0f);
    EXPECT_EQ(Alpha(*effect), 235);
}

TEST_F(NormalObjects, FollowEffectOfTheSpinStaysOnTheFighterAndFreezesInHitStop) {
    OwnerAt(308, 0, 4);
    vantor->x = 500.0f;
    vantor->y = 40.0f;
    VantorObject* effect = Spawn(848, {0, 0, 5});
    Pass();
    EXPECT_FLOAT_EQ(effect->x, 500.0f);
    EXPECT_FLOAT_EQ(effect->y, 40.0f);
    EXPECT_EQ(effect->sequenceElapsed, 1);
    vantor->hitStop = 5;
    Pass(3);
    EXPECT_EQ(effect->sequenceElapsed, 1);
    vantor->hitStop = 0;
    Pass();
    EXPECT_EQ(effect->sequenceElapsed, 2);
    OwnerAt(0);
    Pass();
    EXPECT_TRUE(Objects().empty());
}

}  // namespace
}  // namespace vantor_test
