/*
 * These tests drive the objects made under actions 866 and 869 and check their position, scale,
 * alpha and lifetime pass by pass. In the first half the fighter's action, sequence, timers and
 * position are set by hand, an object is spawned directly, and the expected values come from
 * stepping the object pool. The second half starts the actions themselves, so the fighter makes
 * the objects and moves them on. Objects are followed by handle, since many expectations concern
 * the pass on which one is freed. The third spawn parameter picks the sequence an object starts
 * in, and the meaning of the first two depends on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "vantor_object_fixture.h"
#include "vantor_skill_fixture.h"

namespace vantor_test {
namespace {

using shared_objects::Alpha;

constexpr int16_t kSphere = 866;
constexpr int16_t kOrb = 869;

// Red occupies bits 16 to 23 of the colour, so 0x00F50000 gives 245.
uint32_t Red(const VantorObject& o) {
    return (o.colour >> 16) & 0xFFu;
}

// The fighter is placed in a chosen frame without playing the card up to it. Tests rely on that
// state staying as set between passes until they change it.
struct SphereObjects : VantorObjectFixture {
    void OwnerAt(int16_t action, int16_t sequence, float x = 300.0f, float y = 0.0f) {
        vantor->action = action;
        vantor->sequenceIndex = sequence;
        vantor->frameIndex = 0;
        vantor->frameTimer = 0;
        vantor->x = x;
        vantor->y = y;
    }

    // The spokes not seen before.
    std::vector<VantorObject*> NewSpokes() {
        // A spoke lives 52 passes while rings come 30 apart, so spokes of two rings are alive
        // together. Remembering handles reports each spoke once, on the first call after it
        // appears, and leaves out older ones still sliding.
        std::vector<VantorObject*> fresh;
        for (VantorObject* spoke : ObjectsOf(kSphere, 2))
            if (seen.insert(spoke->handle).second)
                fresh.push_back(spoke);
        return fresh;
    }

    std::set<ManagedHandle> seen;
};

// ---- 866: the sphere ----

TEST_F(SphereObjects, TheSphereFollowsTheCardSquashesAsTheHoverBeginsAndRidesAbove) {
    OwnerAt(616, 1);
    VantorObject* sphere = Spawn(kSphere, {}, 300.0f, 150.0f);
    ASSERT_EQ(sphere->freezeExempt, 1);
    OwnerAt(616, 2, 340.0f, 20.0f);
    Pass();
    EXPECT_FLOAT_EQ(sphere->x, 340.0f);
    EXPECT_FLOAT_EQ(sphere->y, 150.0f) << "only x follows before the rise";
    // The owner's sequence 3, frame 1, first tick: squashed, then settling by 0.005 a frame.
    OwnerAt(616, 3, 360.0f, 200.0f);
    // The squash is set only on the tick where frameIndex is 1 and frameTimer is 0, and the same
    // pass already settles it one step: 1.05 becomes 1.045 and 0.95 becomes 0.955. From here y
    // follows too, 150 less than the owner's: 200 - 150 = 50.
    vantor->frameIndex = 1;
    Pass();
    EXPECT_FLOAT_EQ(sphere->scaleX, 1.05f - 0.005f);
    EXPECT_FLOAT_EQ(sphere->scaleY, 0.95f + 0.005f);
    EXPECT_FLOAT_EQ(sphere->x, 360.0f);
    EXPECT_FLOAT_EQ(sphere->y, 50.0f);
    // Moving the timer off 0 keeps the squash from being set again on every following pass, which
    // would stop the scale from settling.
    vantor->frameTimer = 1;
    Pass(20);
    // The remaining 0.045 takes nine steps of 0.005, so 20 passes are more than enough. The bounds
    // let rounding carry each scale at most about one step past 1, and the next two checks rule
    // out stopping short of it.
    EXPECT_NEAR(sphere->scaleX, 1.0f, 0.006f);
    EXPECT_NEAR(sphere->scaleY, 1.0f, 0.006f);
    EXPECT_LE(sphere->scaleX, 1.0f + 1e-4f);
    EXPECT_GE(sphere->scaleY, 1.0f - 1e-4f);
    EXPECT_TRUE(NewSpokes().empty()) << "no ring before the hover";
    EXPECT_EQ(sphere->hitCounter, 0);
}

TEST_F(SphereObjects, TheHoverThrowsARingOfEightSpokesOnItsFirstFrameAndEvery30FramesThenTheSphereFades) {
    // With the owner at y 250 the sphere belongs at 250 - 150 = 100, where it is spawned, so it
    // has no distance to catch up and the position checks after the loop test that it stays put.
    OwnerAt(616, 5, 400.0f, 250.0f);
    VantorObject* sphere = Spawn(kSphere, {}, 400.0f, 100.0f);
    std::vector<int> ringPasses;
    for (int pass = 1; pass <= 75; ++pass) {
        Pass();
        const std::vector<VantorObject*> fresh = NewSpokes();
        if (fresh.empty())
            continue;
        ringPasses.push_back(pass);
        // Made at the sphere, on the floor under it, at 30 and moved once in the same frame.
        std::vector<float> angles;
        // A spoke moves by its speed first and loses 1.5 afterwards, so one pass carries it 30 and
        // leaves 28.5 in Param(1). The spoke at 90 degrees is then at x 400 and y -30 x 0.2 = -6,
        // measured from floor level 0 and not from the sphere's y of 100.
        for (const VantorObject* spoke : fresh) {
            angles.push_back(spoke->Param(0));
            EXPECT_FLOAT_EQ(spoke->Param(1), 28.5f);
            EXPECT_NEAR(spoke->x, 400.0f + CosDeg(spoke->Param(0)) * 30.0f, 1e-3f);
            EXPECT_NEAR(spoke->y, -SinDeg(spoke->Param(0)) * 30.0f * 0.2f, 1e-3f);
        }
        // Sorting makes the comparison independent of the order in which the pool lists the ring.
        // Multiples of 45 are exact in a float, so plain equality works.
        std::sort(angles.begin(), angles.end());
        EXPECT_EQ(angles, (std::vector<float>{0.0f, 45.0f, 90.0f, 135.0f, 180.0f, 225.0f, 270.0f, 315.0f})) << pass;
    }
    EXPECT_EQ(ringPasses, (std::vector<int>{1, 31, 61}));
    // The counter is 0 before the hover, 99 during it and 0 again once the sphere is let go.
    EXPECT_EQ(sphere->hitCounter, 99);
    EXPECT_NEAR(sphere->rotationZ, 75 * 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(sphere->x, 400.0f);
    EXPECT_FLOAT_EQ(sphere->y, 100.0f);
    // Any later sequence of the card lets it go: fading by 10 a frame, red and green too.
    OwnerAt(616, 6);
    Pass();
    EXPECT_EQ(sphere->hitCounter, 0);
    EXPECT_EQ(Alpha(*sphere), 245);
    EXPECT_EQ(Red(*sphere), 245u);
    // The pass above took alpha from 255 to 245. Twenty-four more bring it to 5, and the next one
    // finds less than 10 left and frees the sphere, which makes 25.
    EXPECT_EQ(PassesUntilGone(sphere->handle), 25);
}

TEST_F(SphereObjects, ASphereWhoseCardIsOverFadesOutAtOnce) {
    const struct {
        const char* what;
        int16_t action;
        int16_t sequence;
    } cases[] = {
        {"the fighter is hurt", 72, 0},
        {"the card is past its hover", 616, 6},
        {"the fighter stands", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The sphere is spawned with its owner already outside the sequences that hold it, so its
        // very first pass must start the fade.
        OwnerAt(c.action, c.sequence);
        VantorObject* sphere = Spawn(kSphere, {});
        Pass();
        EXPECT_EQ(Alpha(*sphere), 245);
        // Let go for good: a hover that follows neither holds it nor throws a ring. 255 down by 10
        // a frame: gone on the 26th, when its alpha is below 10.
        OwnerAt(616, 5);
        EXPECT_EQ(PassesUntilGone(sphere->handle), 25);
        EXPECT_TRUE(NewSpokes().empty());
        // Emptying the pool gives the next case a fresh start.
        vantor->objects->ReleaseAll();
    }
}

TEST_F(SphereObjects, TheSphereHitsAgainSixteenFramesAfterAContact) {
    OwnerAt(616, 5);
    VantorObject* sphere = Spawn(kSphere, {});
    Pass();
    sphere->hitResult = kHitLanded;
    int passes = 0;
    // The limit of 40 ends the loop with a failed count if the hit result is never cleared.
    while (sphere->hitResult != kHitNone && passes < 40) {
        Pass();
        ++passes;
    }
    EXPECT_EQ(passes, 16);
}

TEST_F(SphereObjects, ASpokeSlidesFlatAlongTheFloorSlowingFrom30To05AndFades) {
    const struct {
        float angle;
        int8_t direction;
    } cases[] = {{0.0f, 1}, {90.0f, 1}, {45.0f, -1}, {270.0f, 1}};
    // Facing mirrors only the x part of the motion. At 45 degrees facing -1 the first pass moves x
    // by -21.2 and y by -4.2, and facing 1 would give the same y.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " facing " << int{c.direction});
        OwnerAt(0, 0);
        VantorObject* spoke = Spawn(kSphere, {c.angle, 30.0f, 2.0f}, 600.0f, 0.0f, c.direction);
        ASSERT_EQ(spoke->sequenceIndex, 2);
        float speed = 30.0f;
        // The speed reaches 1.5 after 19 passes and would be 0 after the 20th, where it is held at
        // 0.5. Thirty passes therefore cover both the slowing and the steady crawl.
        for (int pass = 1; pass <= 30; ++pass) {
            const float x = spoke->x;
            const float y = spoke->y;
            Pass();
            EXPECT_NEAR(spoke->x - x, static_cast<float>(c.direction) * CosDeg(c.angle) * speed, 1e-3f) << pass;
            EXPECT_NEAR(spoke->y - y, -SinDeg(c.angle) * speed * 0.2f, 1e-3f) << pass;
            speed = std::max(speed - 1.5f, 0.5f);
        }
        EXPECT_FLOAT_EQ(spoke->Param(1), 0.5f);
        EXPECT_NEAR(spoke->scaleX, 1.3f, 1e-4f);
        // 255 - 150 leaves 105, which lasts 21 more passes down to 0. The 22nd pass frees the
        // spoke, 52 passes after it was made.
        EXPECT_EQ(Alpha(*spoke), 255 - 30 * 5);
        // 255 down by 5 a frame: gone on the frame its alpha is below 5.
        EXPECT_EQ(PassesUntilGone(spoke->handle), 22);
    }
}

// ---- 869: the orbs ----

struct OrbObjects : SphereObjects {
    // Vantor in the hit window of 619 with its timer and count.
    void InWindow(int16_t timer, int16_t count, int16_t action = 619, int16_t sequence = 1) {
        // Orbs circle a point 100 greater in y than the fighter, so this position puts their
        // centre at (500, 140) in the tests below.
        OwnerAt(action, sequence, 500.0f, 40.0f);
        vantor->hitWindowTimer = timer;
        vantor->hitWindowCount = count;
    }
};

TEST_F(OrbObjects, AnOrbSwaysRoundTheFighterOnAFlatEllipseWhoseRadiusGrowsThenSettles) {
    const struct {
        float angle;
        uint8_t layer;
    } cases[] = {{30.0f, 1}, {200.0f, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        InWindow(900, 0);
        // For a circling orb the parameters are angle, radius, sequence 0 and the hit count it
        // must see exceeded before it lights up.
        VantorObject* orb = Spawn(kOrb, {c.angle, 100.0f, 0.0f, 3.0f});
        Pass();
        // The sway of the first frame is SinDeg(0) x 10 = 0.
        EXPECT_FLOAT_EQ(orb->Param(0), c.angle);
        // The position uses the radius from before this pass's growth, so it is still 100 here
        // although Param(1) already reads 110. For angle 30 that gives x 586.6 and y 140 - 10 =
        // 130.
        EXPECT_NEAR(orb->x, 500.0f + CosDeg(-c.angle) * 100.0f, 1e-3f);
        EXPECT_NEAR(orb->y, 140.0f + SinDeg(-c.angle) * 100.0f * 0.2f, 1e-3f);
        // The layer depends on which half of the ellipse the orb is in: 30 degrees lies at a
        // smaller y than the centre and gets 1, 200 degrees lies at a larger y and gets 255.
        EXPECT_EQ(orb->layer, c.layer);
        EXPECT_FLOAT_EQ(orb->Param(1), 110.0f);
        Pass();
        // The sway follows the orb's age in frames, so the second pass adds SinDeg(1) x 10, about
        // 0.17 degrees, to the stored angle.
        EXPECT_NEAR(orb->Param(0), c.angle + SinDeg(1.0f) * 10.0f, 1e-4f);
        EXPECT_NEAR(orb->Param(1), 119.6f, 1e-3f);
        // 10 + 9.6 + ... + 0.4: the radius settles 130 further out.
        Pass(40);
        // Growth starts at 10 and drops by 0.4 a pass, reaching 0 after 25 passes. The sum is 0.4
        // x (1 + 2 + ... + 25) = 130, and the passes beyond the 25th show that the radius then
        // stands still.
        EXPECT_NEAR(orb->Param(1), 230.0f, 1e-2f);
        EXPECT_EQ(orb->objectValues[2], 0.0f);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(OrbObjects, AnOrbLightsUpOnceOnTheFirstFrameTheWindowsHitsExceedItsThreshold) {
    // The two thresholds lie either side of the count of 3 used below, so one orb must light while
    // the other stays dark.
    InWindow(900, 1);
    VantorObject* low = Spawn(kOrb, {0.0f, 100.0f, 0.0f, 2.0f});
    VantorObject* high = Spawn(kOrb, {180.0f, 100.0f, 0.0f, 5.0f});
    vantor->hitWindowCount = 2;
    Pass(3);
    EXPECT_TRUE(ObjectsOf(kOrb, 1).empty()) << "2 hits do not exceed a threshold of 2";
    vantor->hitWindowCount = 3;
    Pass();
    std::vector<VantorObject*> glows = ObjectsOf(kOrb, 1);
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_EQ(glows[0]->parent, low);
    EXPECT_EQ(ObjectsOf(kOrb, 2).size(), 1u) << "one burst";
    // The count stays above the threshold during these passes, so a second glow would appear here
    // if lighting were not limited to once per orb.
    Pass(10);
    EXPECT_EQ(ObjectsOf(kOrb, 1).size(), 1u) << "lit once";
    // The glow rides its orb, pulsing with the orb's age.
    const VantorObject* glow = glows[0];
    EXPECT_FLOAT_EQ(glow->x, low->x);
    EXPECT_FLOAT_EQ(glow->y, low->y);
    // The orb has run 3 + 1 + 10 = 14 passes, so the angle is 42 degrees and 127 + 127 x 0.669 =
    // 211.98 is cut to 211. The fraction is dropped, not rounded.
    const auto pulse =
        static_cast<uint32_t>(std::trunc(127.0f + 127.0f * SinDeg(static_cast<float>(low->sequenceElapsed) * 3.0f)));
    EXPECT_EQ(static_cast<uint32_t>(Alpha(*glow)), pulse);
    EXPECT_EQ(Red(*glow), pulse);
    EXPECT_EQ(high->objectCounters[0], 0) << "its threshold was never passed";
}

TEST_F(OrbObjects, WhenTheWindowRunsOutWithoutTheFinaleEveryOrbBurstsInTheSameFrame) {
    InWindow(900, 0);
    std::vector<ManagedHandle> orbs;
    for (float angle : {0.0f, 120.0f, 240.0f})
        orbs.push_back(Spawn(kOrb, {angle, 100.0f, 0.0f, 1.0f})->handle);
    Pass(5);
    // Only the timer changes. The action stays 619, so the closed window alone must set off the
    // bursts, and each orb has to be replaced within the same pass.
    vantor->hitWindowTimer = 0;
    Pass();
    for (ManagedHandle handle : orbs)
        EXPECT_FALSE(Alive(handle));
    EXPECT_EQ(ObjectsOf(kOrb, 2).size(), 3u);
}

TEST_F(OrbObjects, TheFinaleSpinsTheOrbsBackwardOnAnOpeningCircleUntilItsSequence2) {
    // The timer is already 0, which would burst an orb at once under action 619. The threshold of
    // 9 is never exceeded, so the single burst counted at the end can only come from the orb's own
    // end.
    InWindow(0, 0, 669, 0);
    VantorObject* orb = Spawn(kOrb, {90.0f, 100.0f, 0.0f, 9.0f});
    const ManagedHandle handle = orb->handle;
    float angle = 90.0f;
    float turn = 0.0f;
    for (int pass = 1; pass <= 40; ++pass) {
        Pass();
        ASSERT_TRUE(Alive(handle)) << "the closed window does not burst it during the finale";
        // The turn grows by 0.5 a pass up to 15 degrees backward, reached on pass 30. After 40
        // passes the angle is 90 - 232.5 - 150 = -292.5. The stored angle is not wrapped into 0 to
        // 360, so it can be compared directly.
        turn = std::max(turn - 0.5f, -15.0f);
        angle += turn;
        EXPECT_NEAR(orb->Param(0), angle, 1e-2f) << pass;
    }
    EXPECT_FLOAT_EQ(orb->objectValues[0], 1.0f) << "a circle";
    EXPECT_FLOAT_EQ(orb->Param(1), 100.0f) << "the radius stays";
    // The vertical factor has opened from 0.2 to 1, so the full radius counts in y. At -292.5
    // degrees that gives 140 - 92.4 = 47.6.
    EXPECT_NEAR(orb->y, 140.0f + SinDeg(-orb->Param(0)) * 100.0f, 1e-3f);
    vantor->sequenceIndex = 1;
    Pass();
    EXPECT_TRUE(Alive(handle));
    vantor->sequenceIndex = 2;
    Pass();
    EXPECT_FALSE(Alive(handle));
    EXPECT_EQ(ObjectsOf(kOrb, 2).size(), 1u);
}

TEST_F(OrbObjects, BurstsFlashesAndSparksGrowAndFadeOut) {
    const struct {
        const char* what;
        float sequence;
        int lifetime;  // passes until the pool freed it
        float scaleXAfterOne;
    } cases[] = {
        {"burst, 15 a frame", 2.0f, 18, 1.15f},
        {"flash, 10 a frame", 4.0f, 26, 1.5f},
        {"spark, 15 a frame from its 15th frame", 5.0f, 15 + 18, -1.0f},
    };
    // A piece is freed on the pass that finds less alpha left than one fade step. For the burst
    // 255 / 15 = 17 passes reach 0 and the 18th frees it; for the flash 25 passes leave 5 and the
    // 26th frees it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InWindow(900, 0);
        VantorObject* piece = Spawn(kOrb, {0.0f, 0.0f, c.sequence});
        const float scaleX = piece->scaleX;
        Pass();
        // A negative table value means the scale is checked as growth of 0.15 from the spawn
        // scale, not against a fixed number.
        EXPECT_FLOAT_EQ(piece->scaleX, c.scaleXAfterOne > 0.0f ? c.scaleXAfterOne : scaleX + 0.15f);
        // The added 1 is the pass already run for the scale check.
        EXPECT_EQ(PassesUntilGone(piece->handle) + 1, c.lifetime);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(OrbObjects, AThrownOrbFliesOnItsAngleUntilItLeavesTheStage) {
    InWindow(0, 0, 669, 3);
    // In sequence 3 the second parameter is the speed, where a circling orb has its radius. Four
    // passes at 20 give 1380, and the fifth step, to 1400, takes the shot off the stage.
    VantorObject* shot = Spawn(kOrb, {0.0f, 20.0f, 3.0f}, 1300.0f, 300.0f);
    EXPECT_EQ(shot->hitCounter, 1);
    Pass(4);
    ASSERT_TRUE(Alive(shot->handle));
    EXPECT_FLOAT_EQ(shot->x, 1380.0f);
    Pass();
    EXPECT_FALSE(Alive(shot->handle));
    // This shot starts far from the edge, so only the clash result can end it on its first pass.
    VantorObject* clashed = Spawn(kOrb, {0.0f, 20.0f, 3.0f}, 600.0f, 300.0f);
    clashed->hitResult = kHitClashOverrun;
    Pass();
    EXPECT_FALSE(Alive(clashed->handle));
}

TEST_F(OrbObjects, TheSphereAndTheOrbsRunThroughVantorsOwnFreezeWhileHisOtherObjectsStandStill) {
    InWindow(900, 0);
    VantorObject* spoke = Spawn(kSphere, {0.0f, 30.0f, 2.0f}, 600.0f, 0.0f);
    VantorObject* orb = Spawn(kOrb, {0.0f, 100.0f, 0.0f, 3.0f});
    VantorObject* shot = Spawn(800, {0.0f, 10.0f, 0.0f}, 300.0f, 100.0f);
    // The freeze outlasts the three passes, so whatever moves does so in spite of it. The object
    // of action 800 is the control: it neither moves nor ages. The spoke covers 30 + 28.5 + 27 =
    // 85.5, well beyond the 60 asked for.
    vantor->opponentFreeze = 60;
    Pass(3);
    EXPECT_FLOAT_EQ(shot->x, 300.0f);
    EXPECT_EQ(shot->sequenceElapsed, 0);
    EXPECT_GT(spoke->x, 600.0f + 60.0f);
    EXPECT_EQ(spoke->sequenceElapsed, 3);
    EXPECT_EQ(orb->sequenceElapsed, 3);
    vantor->opponentFreeze = 0;
}

}  // namespace
}  // namespace vantor_test

namespace vantor_test {
namespace {

// The sphere and the orbs as the cards' own actions make and drive them.
struct ObjectsOfTheCards : VantorSkillFixture {
    // Filters the fighter's live objects by action and sequence. The cast relies on every match
    // being a VantorObject, so ask only for actions that create that type.
    std::vector<VantorObject*> Live(int16_t action, int16_t sequence) const {
        std::vector<CharacterObjectExBase*> live;
        vantor->objects->GetObjects(live);
        std::vector<VantorObject*> found;
        for (CharacterObjectExBase* object : live)
            if (object->action == action && object->sequenceIndex == sequence)
                found.push_back(static_cast<VantorObject*>(object));
        return found;
    }

    // Looks the handle up among the live objects, so it can be asked about an object that has
    // already been freed.
    bool Alive(ManagedHandle handle) const {
        std::vector<CharacterObjectExBase*> live;
        vantor->objects->GetObjects(live);
        for (const CharacterObjectExBase* object : live)
            if (object->handle == handle)
                return true;
        return false;
    }
};

TEST_F(ObjectsOfTheCards, The616SphereRidesAboveTheHoverThrowingARingEvery30FramesAndFadesAsItEnds) {
    Prepare(0.0f);
    vantor->SetAction(616);
    RunTo(1);
    std::vector<VantorObject*> spheres = Live(kSphere, 0);
    ASSERT_EQ(spheres.size(), 1u);
    const ManagedHandle sphere = spheres[0]->handle;
    EXPECT_EQ(spheres[0]->sequenceElapsed, 1) << "its first frame ran";
    ASSERT_GT(vantor->opponentFreeze, 0);
    Step();
    EXPECT_EQ(spheres[0]->sequenceElapsed, 2) << "it runs through the declaration's freeze";
    size_t hoverSpokes = 0;
    std::set<ManagedHandle> spokes;
    while (vantor->action == 616) {
        Step();
        size_t fresh = 0;
        // Handles are recorded in every sequence, but counted only when the condition below holds,
        // so a spoke seen earlier cannot be counted later as part of the hover.
        for (const VantorObject* spoke : Live(kSphere, 2))
            fresh += spokes.insert(spoke->handle).second ? 1u : 0u;
        // The pool runs before the fighter's own move, so a ring thrown on the last hover frame is
        // first seen with the fighter already on frame 0 of sequence 6. Rings on frames 1, 31, 61,
        // 91 and 121 make five.
        if (vantor->sequenceIndex == 5 || (vantor->sequenceIndex == 6 && vantor->sequenceElapsed == 0))
            hoverSpokes += fresh;
        if (vantor->sequenceIndex >= 3 && vantor->sequenceIndex <= 5 && Alive(sphere)) {
            // The sphere may be in its sequence 0 or 1 here, so whichever holds it is used. The
            // tolerance below is one frame of the fighter's velocity, as the sphere was placed
            // before he moved.
            const VantorObject* held = Live(kSphere, 1).empty() ? Live(kSphere, 0)[0] : Live(kSphere, 1)[0];
            // Where the fighter stood when the pool ran (the fighter's own move comes later).
            EXPECT_NEAR(held->y, vantor->y - 150.0f, std::fabs(vantor->vy) + 1e-3f);
            EXPECT_NEAR(held->x, vantor->x, std::fabs(vantor->vx) + 1e-3f);
        }
    }
    EXPECT_EQ(hoverSpokes, 5u * 8u) << "the hover's first frame and every 30 frames of its 121";
    EXPECT_FALSE(Alive(sphere)) << "faded out as the card came down";
}

// The orbs as the hit window 619 and its finale 669 make and drive them.
struct OrbsOfTheHitWindow : ObjectsOfTheCards {
    std::vector<VantorObject*> OrbsIn(int16_t sequence) const { return Live(kOrb, sequence); }

    // The window armed: seven orbs circling, their radius settled.
    void ArmWindow() {
        Prepare(0.0f);
        vantor->SetAction(619);
        RunWhile(619, 200);
        ASSERT_EQ(OrbsIn(0).size(), 7u);
        // The radius needs 25 passes to stop growing, so 30 steps leave it settled for the checks
        // that follow.
        for (int i = 0; i < 30; ++i)
            Step();
    }
};

TEST_F(OrbsOfTheHitWindow, TheOrbsLightOneByOneAsTheHitsMountAndAllBurstTogetherWhenTheWindowRunsOut) {
    ArmWindow();
    for (const VantorObject* orb : OrbsIn(0))
        EXPECT_NEAR(orb->Param(1), 130.0f, 1e-2f) << "grown from nothing";
    for (int16_t hits = 1; hits <= 3; ++hits) {
        // The count is written directly instead of landing hits. One more orb lights at each
        // value, which means the lowest thresholds are 0, 1 and 2.
        vantor->hitWindowCount = hits;
        Step();
        EXPECT_EQ(OrbsIn(1).size(), static_cast<size_t>(hits)) << "the orbs of thresholds below the count glow";
    }
    // All seven orbs must be present before each step, and the step that brings the timer to 0
    // must also burst them, since the checks come straight after the loop.
    for (int i = 0; i < 1000 && vantor->hitWindowTimer > 0; ++i) {
        ASSERT_EQ(OrbsIn(0).size(), 7u);
        Step();
    }
    EXPECT_TRUE(OrbsIn(0).empty());
    EXPECT_TRUE(OrbsIn(1).empty()) << "the glows go with their orbs";
    // The bursts from the three lightings must have faded by now for this to be seven; a burst is
    // gone on its 18th pass.
    EXPECT_EQ(OrbsIn(2).size(), 7u) << "a burst for each";
}

TEST_F(OrbsOfTheHitWindow, TheFinaleKeepsTheOrbsCirclingThroughItsFreezeUntilItsSequence2) {
    ArmWindow();
    vantor->SetAction(669);
    bool frozeWhileCircling = false;
    while (vantor->action == 669 && vantor->sequenceIndex < 2) {
        // Angles are taken before the step and compared by index after it, which relies on the
        // pool listing the orbs in the same order both times.
        std::vector<float> angles;
        for (const VantorObject* orb : OrbsIn(0))
            angles.push_back(orb->Param(0));
        Step();
        const std::vector<VantorObject*> orbs = OrbsIn(0);
        // The step that enters sequence 2 also bursts the orbs, so the checks for seven orbs must
        // not run on it.
        if (vantor->sequenceIndex >= 2)
            break;
        ASSERT_EQ(orbs.size(), 7u) << "the window closed, but the finale holds them";
        if (vantor->opponentFreeze > 0) {
            frozeWhileCircling = true;
            for (size_t i = 0; i < orbs.size(); ++i)
                EXPECT_NE(orbs[i]->Param(0), angles[i]) << "still turning";
        }
    }
    // The loop also ends if the action changes, so this makes sure it stopped by reaching sequence
    // 2. The flag checked next proves that the comparison under freeze was made at least once.
    ASSERT_EQ(vantor->action, 669);
    EXPECT_TRUE(frozeWhileCircling);
    EXPECT_TRUE(OrbsIn(0).empty()) << "burst as the finale reached its sequence 2";
}

}  // namespace
}  // namespace vantor_test
