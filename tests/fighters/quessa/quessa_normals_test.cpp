// Quessa's normal attacks stepped through the harness: what they throw, when, and how.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/input/input_types.h"
#include "engine/util/random.h"
#include "quessa_fixture.h"
#include "support/fighter_arena.h"

namespace quessa_test {
namespace {

// The parameters an object was spawned with.
struct SpawnedParams {
    float p0;
    float p1;
    float p3;
};

struct QuessaNormals : QuessaFixture {
    // Quessa at x 400 facing right with the dummy at `opponentX`, in the action given, holding
    // the input given for as long as the action runs.
    Quessa& Begin(int16_t action, InputWord held = 0, float atY = 0.0f, float opponentX = 700.0f) {
        Quessa& q = Start();
        q.x = 400.0f;
        q.y = atY;
        q.direction = 1;
        q.spirit = 1000;
        dummy->x = opponentX;
        harness.SetInputScript(0, std::vector<InputWord>(600, held));
        q.SetAction(action);
        return q;
    }

    // Steps while the action runs (at most `limit` frames), collecting the objects of `object` its
    // handler spawns in the given sequences, in order, as they were spawned.
    std::vector<SpawnedParams> Collect(int16_t action, int16_t object, int16_t firstSequence, int16_t lastSequence,
                                       int limit = 300) {
        std::vector<SpawnedParams> found;
        // Pooled objects come back in the same places: a handle's serial tells them apart.
        std::set<ManagedHandle> seen;
        harness.afterFighterUpdates = [&] {
            for (CharacterObjectExBase* o : Objects(object))
                if (seen.insert(static_cast<CObjectBase&>(*o).handle).second && o->sequenceIndex >= firstSequence &&
                    o->sequenceIndex <= lastSequence)
                    found.push_back({o->Param(0), o->Param(1), o->Param(3)});
        };
        for (int frame = 0; frame < limit && fighter->action == action; ++frame)
            harness.Step();
        harness.afterFighterUpdates = nullptr;
        return found;
    }
};

using test_support::pad::kA;
using test_support::pad::kB;
using test_support::pad::kC;
using test_support::pad::kDown;
using test_support::pad::kForward;

// B held through the first five frames of the hold fires five shots of speed 10; released, three
// of speed 7; each shot's angle 10 from the last (down for 406, up for the others).
TEST_F(QuessaNormals, TheBurstsFireThreeOrFiveShotsByTheHeldButton) {
    struct Case {
        int16_t action;
        bool held;
        float step;
    };
    for (const Case c :
         {Case{400, true, -10.0f}, Case{400, false, -10.0f}, Case{404, true, -10.0f}, Case{406, true, 10.0f}}) {
        SCOPED_TRACE(testing::Message() << c.action << (c.held ? " held" : " released"));
        const bool air = c.action != 400;
        Begin(c.action, c.held ? kB : 0, air ? 300.0f : 0.0f);
        const std::vector<SpawnedParams> shots = Collect(c.action, 800, 0, 0);
        ASSERT_EQ(shots.size(), c.held ? 5u : 3u);
        for (size_t i = 1; i < shots.size(); ++i)
            EXPECT_FLOAT_EQ(shots[i].p0 - shots[i - 1].p0, c.step);
        EXPECT_FLOAT_EQ(shots[0].p1, c.held ? 10.0f : 7.0f);
        EXPECT_FLOAT_EQ(shots[0].p3, c.held ? 0.5f : 0.0f);
        if (c.action == 404) {
            EXPECT_FLOAT_EQ(shots[0].p0, 25.0f) << "the air B always aims at 25 degrees";
        }
    }
}

TEST_F(QuessaNormals, TheRapidFireKeepsShootingEveryFourFramesWhileBIsHeld) {
    Begin(402, kB | input_bits::Down);
    const std::vector<SpawnedParams> shots = Collect(402, 800, 2, 5);
    EXPECT_GE(shots.size(), 8u);
    for (size_t i = 0; i < shots.size(); ++i)
        EXPECT_FLOAT_EQ(shots[i].p1, static_cast<float>(i * 2 + 15)) << i;
}

// The flask's charge counts the frames C is held from elapsed 5 to elapsed 41 of the hold (37 at
// most); the flask gets charge / 40.
TEST_F(QuessaNormals, TheFlaskIsLobbedByItsCharge) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        Begin(412, held ? kC : 0);
        const std::vector<SpawnedParams> flasks = Collect(412, 802, 0, 0);
        ASSERT_EQ(flasks.size(), 1u);
        EXPECT_FLOAT_EQ(flasks[0].p1, held ? 37.0f / 40.0f : 0.0f);
    }
}

// The orbit variants fire nothing of their own: they set the orbit's mode; 431 feeds no card
// gauge, unlike 430.
TEST_F(QuessaNormals, TheOrbitVariantsCommandTheOrbitAndOnly431FeedsNoGauge) {
    struct Case {
        int16_t action;
        int16_t mode;
        int16_t gauge;
    };
    for (const Case c : {Case{420, 1, 0}, Case{430, 8, 50}, Case{431, 8, 0}}) {
        SCOPED_TRACE(c.action);
        Quessa& q = Begin(c.action);
        q.orbitTimer = 500;
        q.cardGauge = 0;
        int16_t mode = 0;
        for (int frame = 0; frame < 200 && q.action == c.action && mode == 0; ++frame) {
            harness.Step();
            mode = q.orbitMode;
        }
        EXPECT_EQ(mode == 1 || (mode >= 2 && mode <= 6) ? 1 : mode, c.mode);
        EXPECT_EQ(q.cardGauge, c.gauge);
        EXPECT_TRUE(Objects(800).empty() && Objects(801).empty());
    }
}

TEST_F(QuessaNormals, AForwardATappedHopsShortAndHeldHopsLong) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        Quessa& q = Begin(302, held ? kA | input_bits::Right : 0);
        int16_t hop = -1;
        for (int frame = 0; frame < 100 && hop < 0 && q.action == 302; ++frame) {
            harness.Step();
            if (q.sequenceIndex == 2 || q.sequenceIndex == 3)
                hop = q.sequenceIndex;
        }
        EXPECT_EQ(hop, held ? 3 : 2);
    }
}

// Let go during the first frames of the charge, the air forward A goes back to its normal throw:
// the hand glow, no shard.
TEST_F(QuessaNormals, TheAirThrowLetGoEarlyThrowsTheNormalPiece) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        Quessa& q = Begin(307, held ? kA : 0, 300.0f);
        bool glow = false;
        bool shard = false;
        for (int frame = 0; frame < 80 && q.action == 307; ++frame) {
            harness.Step();
            glow = glow || !Objects(848).empty();
            shard = shard || !Objects(804).empty();
        }
        EXPECT_EQ(glow, !held);
        EXPECT_EQ(shard, held);
    }
}

// The dash skill that connects bounces back and never reaches its follow-up.
TEST_F(QuessaNormals, TheDashSkillThatConnectsBouncesBack) {
    Quessa& q = Begin(500);
    while (q.sequenceIndex != 1 && q.action == 500)
        harness.Step();
    ASSERT_EQ(q.action, 500);
    EXPECT_FLOAT_EQ(q.vx, 20.0f);
    q.hitResult = 2;
    harness.Step();
    EXPECT_EQ(q.sequenceIndex, 2);
    EXPECT_FLOAT_EQ(q.vy, 10.0f);
    for (int frame = 0; frame < 200 && q.action == 500; ++frame) {
        harness.Step();
        ASSERT_NE(q.action, 504);
    }
    EXPECT_EQ(q.action, kActionStand);
}

TEST_F(QuessaNormals, TheDashSkillUnconnectedRunsIntoItsFollowUp) {
    Quessa& q = Begin(500, 0, 0.0f, 1200.0f);
    EXPECT_GT(StepWhile(500), 0);
    EXPECT_EQ(q.action, 504);
}

// Out of a run, the crouching A slides to a stop on its own friction, which clears nothing: the
// dash's flag stays set at speed 0 and goes on into the crouch that follows (the near A's friction
// is the one that clears it as the speed comes to 0).
TEST_F(QuessaNormals, TheCrouchingAOutOfARunKeepsTheDashFlagAtRest) {
    Quessa& q = Start();
    q.x = 200.0f;
    q.direction = 1;
    dummy->x = 1100.0f;
    q.SetAction(200);
    harness.SetInputScript(0, Script({{kForward, 9}, {kDown | kA, 1}, {kDown, 80}}));
    for (int frame = 0; frame < 40 && q.action != 303; ++frame)
        harness.Step();
    ASSERT_EQ(q.action, 303);
    ASSERT_EQ(q.dashMomentum, 1);
    ASSERT_GT(q.vx, 0.0f);
    for (int frame = 0; frame < 60 && q.action == 303 && q.vx > 0.0f; ++frame)
        harness.Step();
    ASSERT_EQ(q.action, 303) << "the slide runs out within the swing";
    EXPECT_EQ(q.vx, 0.0f);
    EXPECT_EQ(q.dashMomentum, 1);
    EXPECT_GT(StepWhile(303), 0);
    EXPECT_EQ(q.action, kActionCrouching);
    EXPECT_EQ(q.dashMomentum, 1);
}

}  // namespace
}  // namespace quessa_test
