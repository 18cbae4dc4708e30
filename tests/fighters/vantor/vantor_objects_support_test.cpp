// The follower 951 that stays with Vantor while he is knocked about, the guard effect 998 that
// each guard shows once, and the scenario object 999 that carries him through a scripted fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/environment.h"
#include "fighter/shared_object_conventions.h"
#include "vantor_object_fixture.h"
#include "vantor_test_ids.h"

namespace vantor_test {
namespace {

// These tests place the fighter in a chosen action, sequence and frame, run the objects a pass at
// a time and check where each object goes, which sequence it plays and when it ends. Most write
// the fighter's fields directly and use Pass, while those about spawning through play call
// SetAction and harness.Step so that his own frame brings the objects out. Object and fighter
// share state in both directions: he supplies position, alpha and action, and flags such as
// followerObjectActive on him report what the object did. A test that sets a flag or the floor has
// to put it back, or the next check starts from it.
constexpr int16_t kGuardEffect = 998;
constexpr int16_t kScenarioObject = 999;

struct SupportObjects : VantorObjectFixture {
    // Writes the three fields directly instead of going through SetAction, so a test can put him
    // in the middle of an action. The defaults give the very first frame, which several rules for
    // the follower treat as a fresh start.
    void OwnerAt(int16_t action, int16_t sequence = 0, int16_t frame = 0) {
        vantor->action = action;
        vantor->sequenceIndex = sequence;
        vantor->frameIndex = frame;
    }
    void TearDown() override {
        // The floor is set on Environment, not on the fixture, so a height of 20 or 40 left by one
        // test would shift the landing checks of the next.
        Environment::SetFloorHeight(0.0f, 1280.0f, 0.0f);
        VantorObjectFixture::TearDown();
    }
};

// ---- 951 ----

TEST_F(SupportObjects, TheFollowerSpinsAtHisHeightThenSitsOnTheFloorUnderHimWithHisAlpha) {
    Environment::SetFloorHeight(0.0f, 1280.0f, 20.0f);
    OwnerAt(72, 1);
    vantor->x = 500.0f;
    vantor->y = 300.0f;
    shared_objects::SetAlpha(*vantor, 128);
    VantorObject* follower = Spawn(kFollower, {});
    Pass();
    EXPECT_EQ(follower->x, 500.0f);
    EXPECT_EQ(follower->y, 300.0f) << "spinning at his height";
    EXPECT_EQ(shared_objects::Alpha(*follower), 128);
    EXPECT_EQ(follower->rotationZ, -35.0f);
    EXPECT_EQ(vantor->followerObjectActive, 1);

    // He bounces off the floor: it comes down beside him, unturned.
    OwnerAt(97, 3);
    // Moving him before the pass shows that the follower still takes his x while it changes
    // sequence. Its height is checked only after a second pass, once sequence 1 is running.
    vantor->x = 540.0f;
    Pass();
    EXPECT_EQ(follower->sequenceIndex, 1);
    EXPECT_EQ(follower->rotationZ, 0.0f);
    EXPECT_EQ(follower->x, 540.0f);
    Pass();
    EXPECT_EQ(follower->y, 20.0f) << "on the floor under him";
    EXPECT_EQ(follower->rotationZ, 0.0f) << "no spin while it sits";
}

TEST_F(SupportObjects, TheFollowerSitsUntilHeGetsUpThenRisesAndLeaves) {
    OwnerAt(97, 3);
    VantorObject* follower = Spawn(kFollower, {});
    Pass();
    ASSERT_EQ(follower->sequenceIndex, 1);
    OwnerAt(89);
    // Sixty passes are far more than the follower needs to reach frame 4, so finding it there
    // shows that the frame holds instead of looping or moving on.
    Pass(60);
    EXPECT_EQ(follower->sequenceIndex, 1);
    EXPECT_EQ(follower->frameIndex, 4) << "its frame 4 holds";
    OwnerAt(198, 0, 2);
    Pass();
    EXPECT_EQ(follower->sequenceIndex, 1) << "not before frame 3 of the wake-up";
    OwnerAt(198, 0, 3);
    Pass();
    EXPECT_EQ(follower->sequenceIndex, 2);
    // He stays in the air a while: it rises, leaves spinning and is gone, the flag with it.
    OwnerAt(88, 1);
    // He is held in sequence 1 of action 88, which is neither a basic action nor a fresh start, so
    // the follower ends by playing out its own sequences. A lifetime above 1 rules out its being
    // dropped on the very next pass.
    const int lifetime = PassesUntilGone(follower->handle);
    EXPECT_GT(lifetime, 1);
    EXPECT_EQ(vantor->followerObjectActive, 0) << "a later knock-about may bring out a new one";
}

TEST_F(SupportObjects, TheFollowerGoesWhenHeIsUpOrStartsOverButStaysThroughTheKnockAbout) {
    struct Case {
        const char* what;
        int16_t followerSequence;
        int16_t action, sequence, frame;
        bool ends;
    };
    // Rows come in pairs around a limit: action 49 ends the follower and 50 does not, 72 ends it
    // at frame 0 but not at frame 1, and 780 ends it in sequence 9 but not in 8. The standing rows
    // use frame 3 so that the action id alone must end it, not a fresh start. Rows with follower
    // sequence 3 cover endings that apply while it is leaving; 197 in sequence 2 ends it then, but
    // not while it sits in sequence 1.
    const Case cases[] = {
        {"standing", 0, 0, 0, 3, true},
        {"the last basic id", 0, 49, 0, 3, true},
        {"a hurt action", 0, 50, 0, 3, false},
        {"a wake-up", 0, 198, 1, 0, false},
        {"a dash", 0, 200, 0, 3, true},
        {"a story idle", 0, 700, 0, 3, true},
        {"a story leap", 0, 701, 0, 3, false},
        {"a fresh launch", 0, 72, 0, 0, true},
        {"a launch under way", 0, 72, 0, 1, false},
        {"a launch in its second sequence", 0, 72, 1, 0, false},
        {"a fresh upward launch", 0, 145, 0, 0, true},
        {"a fresh break", 0, 149, 0, 0, true},
        {"a fresh 180", 0, 180, 0, 0, true},
        {"a fresh 100", 0, 100, 0, 0, true},
        {"a fresh 111", 0, 111, 0, 0, true},
        {"a fresh 112", 0, 112, 0, 0, false},
        {"a fresh hard landing", 0, 89, 0, 0, false},
        {"the bounce's last sequence", 0, 780, 9, 0, true},
        {"the bounce before it", 0, 780, 8, 0, false},
        {"leaving: his wake-up's second sequence", 3, 197, 2, 0, true},
        {"sitting: his wake-up's second sequence", 1, 197, 2, 0, false},
        {"leaving: the entrance's second sequence", 3, 796, 2, 0, true},
        {"leaving: past frame 6 of the stomp's sequence 7", 3, 788, 7, 7, true},
        {"leaving: at frame 6 of it", 3, 788, 7, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The spawn happens under a launch already in its second sequence, a state the table shows
        // to be harmless, so the single pass below is decided by the row's own state.
        OwnerAt(72, 1);
        VantorObject* follower = Spawn(kFollower, {});
        if (c.followerSequence != 0)
            follower->SetSequence(c.followerSequence);
        OwnerAt(c.action, c.sequence, c.frame);
        Pass();
        EXPECT_EQ(!Alive(follower->handle), c.ends);
        EXPECT_EQ(vantor->followerObjectActive, c.ends ? 0 : 1);
        vantor->objects->ReleaseAll();
        // Rows where the follower stays leave the flag at 1, so it is cleared by hand for the next
        // row.
        vantor->followerObjectActive = 0;
    }
}

TEST_F(SupportObjects, AHurtFollowerIsTheOneTheNextLaunchReplaces) {
    // Through Vantor's own frame: the launch brings one out, standing up sends it away, and the
    // next launch brings out a new one.
    auto followers = [this] { return ObjectsOf(kFollower).size(); };
    vantor->x = 600.0f;
    vantor->y = 300.0f;
    vantor->knockbackY = 8.0f;
    vantor->SetAction(71);
    size_t most = 0;
    bool seen = false;
    // Stops once a follower has been seen and has gone again; the limit of 200 keeps a follower
    // that never leaves from hanging the test. The largest count is kept to show that two are
    // never out together.
    for (int frame = 0; frame < 200 && !(seen && followers() == 0); ++frame) {
        harness.Step();
        seen = seen || followers() == 1;
        most = std::max(most, followers());
    }
    ASSERT_TRUE(seen);
    EXPECT_EQ(most, 1u);
    EXPECT_EQ(followers(), 0u);
    EXPECT_LE(vantor->action, 49) << "gone once he is back on his feet";
    EXPECT_EQ(vantor->followerObjectActive, 0);
    vantor->y = 300.0f;
    vantor->SetAction(71);
    harness.Step(12);
    EXPECT_EQ(followers(), 1u);
}

// ---- 998 ----

TEST_F(SupportObjects, TheGuardEffectStandsInFrontOfTheGuardAtItsHeight) {
    struct Case {
        int16_t guard;
        float height;
    };
    const Case cases[] = {{150, 94.0f}, {153, 94.0f}, {154, 60.0f}, {157, 60.0f}, {158, 100.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guard);
        for (int8_t facing : {1, -1}) {
            OwnerAt(c.guard);
            vantor->x = 500.0f;
            vantor->y = 10.0f;
            VantorObject* effect = Spawn(kGuardEffect, {}, 0.0f, 0.0f, facing);
            // He moves after the spawn, so the effect must read his position during the pass. With
            // him at 520 and 30, guard 150 puts it at x 577 facing right or 463 facing left, and
            // at y 124.
            vantor->x = 520.0f;
            vantor->y = 30.0f;
            Pass();
            EXPECT_EQ(effect->x, 520.0f + 57.0f * facing);
            EXPECT_EQ(effect->y, 30.0f + c.height);
            EXPECT_EQ(effect->rotationZ, 5.0f);
            vantor->objects->ReleaseAll();
        }
    }
}

TEST_F(SupportObjects, EveryNewGuardShowsTheEffectAgain) {
    // Through Vantor's own frame: each guard start spawns one, which fades once the guard ends.
    auto effects = [this] { return ObjectsOf(kGuardEffect).size(); };
    int spawned = 0;
    size_t before = 0;
    for (int guard = 0; guard < 3; ++guard) {
        SCOPED_TRACE(guard);
        vantor->SetAction(151);
        for (int frame = 0; frame < 5; ++frame) {
            before = effects();
            harness.Step();
            // Counts only rises in the number of effects, so three guards must give exactly three,
            // however many frames each guard is held.
            spawned += effects() > before ? 1 : 0;
            EXPECT_EQ(effects(), 1u);
        }
        vantor->SetAction(0);
        harness.Step();
        ASSERT_EQ(effects(), 1u);
        EXPECT_EQ(ObjectsOf(kGuardEffect, 1).size(), 1u) << "fading";
        EXPECT_EQ(vantor->guardEffectShown, 0);
        // 255 less 10 a frame: gone on the 26th fade.
        const int passes = PassesUntilGone(ObjectsOf(kGuardEffect)[0]->handle);
        // The step that ended the guard already made the first fade, from 255 to 245, which leaves
        // 25 of the 26.
        EXPECT_EQ(passes, 25);
    }
    EXPECT_EQ(spawned, 3);
}

// ---- 999 ----

TEST_F(SupportObjects, TheScenarioObjectCarriesHimThroughTheFallAndWaitsForTheRelease) {
    Environment::SetFloorHeight(0.0f, 1280.0f, 40.0f);
    vantor->x = 300.0f;
    vantor->y = 40.0f;
    vantor->HandleScenarioCommand(8);
    ASSERT_EQ(ObjectsOf(kScenarioObject).size(), 1u);
    VantorObject* carrier = ObjectsOf(kScenarioObject)[0];
    EXPECT_EQ(vantor->action, 139);

    // The rest, then the launch on the first frame of sequence 1, carrying him along.
    bool launched = false;
    for (int frame = 0; frame < 200 && carrier->sequenceIndex != 5; ++frame) {
        // Sequence and x are read before the pass because he is placed where the carrier stood
        // before it moved, so in flight he trails it by one pass.
        const int16_t sequence = carrier->sequenceIndex;
        const float x = carrier->x;
        Pass();
        if (!launched && carrier->sequenceIndex == 1) {
            launched = true;
            EXPECT_EQ(carrier->vx, 15.0f);
            EXPECT_EQ(carrier->vy, 15.0f);
            EXPECT_EQ(carrier->ay, 0.2f);
        }
        if (sequence <= 3) {
            EXPECT_EQ(vantor->x, x) << "carried to where it was before its move";
        }
    }
    ASSERT_TRUE(launched);
    ASSERT_EQ(carrier->sequenceIndex, 5) << "landed";
    EXPECT_EQ(vantor->scenarioObjectLanded, 1);
    EXPECT_EQ(carrier->y, 40.0f);
    EXPECT_EQ(carrier->vx, 0.0f);
    EXPECT_EQ(carrier->vy, 0.0f);
    EXPECT_EQ(carrier->ay, 0.0f);

    // It keeps its place while the landing plays and it waits.
    const float landedX = carrier->x;
    // Turned left on purpose, so that facing right after the release can only come from the change
    // to sequence 7.
    carrier->direction = -1;
    Pass(100);
    EXPECT_EQ(carrier->sequenceIndex, 6);
    EXPECT_EQ(carrier->x, landedX);
    EXPECT_EQ(carrier->y, 40.0f);
    vantor->storySignal = 1;
    Pass();
    EXPECT_EQ(carrier->sequenceIndex, 7);
    EXPECT_EQ(carrier->direction, 1) << "facing right";
    const int lifetime = PassesUntilGone(carrier->handle);
    EXPECT_GT(lifetime, 8) << "the turn, then the launch away";
    vantor->storySignal = 0;
}

TEST_F(SupportObjects, TheScenarioObjectCarriesHimOnlyWhileItFliesAndGoesOffTheEdges) {
    struct Case {
        const char* what;
        float x;
        int8_t direction;
        bool gone;
    };
    // The limits lie 200 beyond 0 and 1280 and are themselves still inside: 1480 and -200 keep the
    // object, one unit further removes it.
    const Case cases[] = {
        {"inside on the right", 1480.0f, 1, false},
        {"past the right edge", 1481.0f, 1, true},
        {"inside on the left", -200.0f, -1, false},
        {"past the left edge", -201.0f, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vantor->x = 600.0f;
        VantorObject* carrier = Spawn(kScenarioObject, {0.0f, 0.0f, 0.0f}, c.x, 200.0f, c.direction);
        Pass();
        EXPECT_EQ(vantor->x, c.x) << "the fighter is carried to it first";
        EXPECT_EQ(!Alive(carrier->handle), c.gone);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(SupportObjects, AScenarioObjectStartedFallingTakesItsSpeedsAndLeavesTheFighter) {
    vantor->x = 600.0f;
    // The third value picks the starting sequence, here 4, and the first two become the speeds.
    VantorObject* carrier = Spawn(kScenarioObject, {4.0f, 2.0f, 4.0f}, 300.0f, 100.0f);
    ASSERT_EQ(carrier->sequenceIndex, 4);
    Pass();
    EXPECT_EQ(carrier->vx, 4.0f);
    // The fall is taken off the speed before the move: 2 becomes 1.65, and y goes from 100 to
    // 101.65 in the same pass.
    EXPECT_FLOAT_EQ(carrier->vy, 2.0f - 0.35f);
    EXPECT_EQ(carrier->x, 304.0f);
    EXPECT_FLOAT_EQ(carrier->y, 100.0f + (2.0f - 0.35f));
    EXPECT_EQ(vantor->x, 600.0f) << "not carried while it falls";
    int passes = 1;
    while (carrier->sequenceIndex == 4 && passes < 200) {
        Pass();
        ++passes;
    }
    EXPECT_EQ(carrier->sequenceIndex, 5);
    // At a steady 0.35 a pass the height would be 5.75 after 29 passes and -2.75 after 30, so an
    // exact 0 shows that landing sets it to the floor.
    EXPECT_EQ(carrier->y, 0.0f);
    EXPECT_EQ(vantor->scenarioObjectLanded, 1);
}

}  // namespace
}  // namespace vantor_test
