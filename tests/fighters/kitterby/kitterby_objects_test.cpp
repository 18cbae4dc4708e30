// Kitterby's effect objects: the ground shock of the splash family that makes three children in its
// hit group, a hit box that passes only its first hit on to her, the guard flash that follows her
// guard and fades once it ends, the stance marker that shows with her stance.
#include <gtest/gtest.h>

#include "kitterby_fixture.h"

namespace kitterby_test {
namespace {

using KitterbyObjects = KitterbyFixture;

TEST_F(KitterbyObjects, TheGroundShockMakesThreeChildrenInItsHitGroup) {
    Kitterby& f = Start();
    CharacterObjectExBase* shock = f.SpawnObject(989, 500.0f, 0.0f, 1, 1, 75.0f, 0.0f, 8.0f, 1.0f);
    ASSERT_NE(shock, nullptr);
    const std::vector<KitterbyObject*> pieces = Objects(989, 8);
    ASSERT_EQ(pieces.size(), 4u);
    for (KitterbyObject* piece : pieces) {
        if (piece == shock)
            continue;
        EXPECT_EQ(piece->parentObject, shock);
        EXPECT_EQ(piece->HitGroupLeader(), shock->HitGroupLeader());
    }
}

TEST_F(KitterbyObjects, AHitBoxPassesOnlyItsFirstHitToHer) {
    Kitterby& f = Start();
    f.SetAction(302);
    CharacterObjectExBase* box = f.SpawnObject(989, f.x, f.y, 1, 1, 0.0f, 0.0f, 5.0f);
    ASSERT_NE(box, nullptr);
    f.hitResult = 0;
    box->hitResult = 7;
    box->Update();
    EXPECT_EQ(f.hitResult, 7);
    f.hitResult = 0;
    box->hitResult = 1;
    box->Update();
    EXPECT_EQ(f.hitResult, 0) << "a later hit is not passed on";
    f.SetAction(kActionStand);
    box->Update();
    EXPECT_EQ(box->hitCounter, 0) << "she left the action: the box hits no more";
}

TEST_F(KitterbyObjects, TheGuardFlashFollowsTheGuardAndFadesOnceItEnds) {
    Kitterby& f = Start();
    f.SetAction(155);
    harness.Step();
    ASSERT_EQ(Objects(998, 0).size(), 1u);
    KitterbyObject& flash = *Objects(998, 0).front();
    f.x += 30.0f;
    flash.Update();
    EXPECT_FLOAT_EQ(flash.x, f.x + 40.0f);
    EXPECT_FLOAT_EQ(flash.y, f.y + 148.0f);
    // It rings every 5th frame while it follows, the frame the guard ends included, and no more
    // while it fades.
    for (int i = 0; i < 5 && flash.sequenceElapsed % 5 != 0; ++i)
        flash.Update();
    f.SetAction(kActionStand);
    const size_t rings = Objects(998, 1).size();
    flash.Update();
    EXPECT_EQ(f.guardEffectShown, 0);
    EXPECT_EQ(Objects(998, 1).size(), rings + 1) << "the frame the guard ends rings";
    EXPECT_EQ(flash.colour >> 24, 245u) << "and fades";
    int frames = 0;
    while (flash.alive != 0 && frames++ < 60)
        flash.Update();
    EXPECT_EQ(flash.alive, 0) << "the flash fades away";
    EXPECT_EQ(Objects(998, 1).size(), rings + 1) << "a fading flash makes no rings";
}

TEST_F(KitterbyObjects, TheStanceMarkerShowsWithPostureTwoAndHidesWithoutIt) {
    Kitterby& f = Start();
    ASSERT_EQ(Objects(990, 4).size(), 1u);
    KitterbyObject& marker = *Objects(990, 4).front();
    StandInPosture(f, 2);
    harness.Step();
    EXPECT_EQ(marker.sequenceIndex, 5);
    EXPECT_EQ(marker.colour >> 24, 255u);
    EXPECT_FLOAT_EQ(marker.x, f.x);
    StandInPosture(f, 0);
    harness.Step();
    EXPECT_EQ(marker.colour >> 24, 0u);
    EXPECT_EQ(Objects(990, 8).size(), 1u) << "it leaves its afterglow";
}

// A marker showing posture 2 (sequence 2) goes to the crouch look when she crouches, but her card
// pose 655 counts only as a crouch for the markers that follow it: out of posture 2 it hides.
TEST_F(KitterbyObjects, TheCardPoseCountsAsACrouchOnlyForTheMarkersThatFollowIt) {
    struct Row {
        int16_t ownerAction;
        int16_t sequence;  // the marker's after her frame
        uint32_t alpha;
    };
    for (const Row row : {Row{1, 1, 255u}, Row{655, 2, 0u}}) {
        SCOPED_TRACE(row.ownerAction);
        Kitterby& f = Start();
        CharacterObjectExBase* made = f.SpawnObject(990, f.x, f.y, 1, 1, 0.0f, 0.0f, 2.0f);
        ASSERT_NE(made, nullptr);
        auto& marker = static_cast<KitterbyObject&>(*made);
        f.SetAction(row.ownerAction);
        if (row.ownerAction == 655)
            ASSERT_NE(f.Posture(), 2);
        marker.Update();
        EXPECT_EQ(marker.sequenceIndex, row.sequence);
        EXPECT_EQ(marker.colour >> 24, row.alpha);
    }
}

}  // namespace
}  // namespace kitterby_test

namespace kitterby_test {
namespace {

using KitterbyShots = KitterbyFixture;

// A disc made with P3 bounces takes 4 x P3 + 6 guards and 4 x (P3 + 1) clashes before it is spent,
// and bounces off the floor P3 times, with a splash each time.
TEST_F(KitterbyShots, TheDiscsLimitsAndBouncesFollowItsBounceWord) {
    for (const float bounces : {0.0f, 1.0f, 2.0f}) {
        SCOPED_TRACE(bounces);
        Kitterby& f = Start();
        CharacterObjectExBase* disc = f.SpawnObject(801, 600.0f, 40.0f, 1, 1, 45.0f, 10.0f, 0.0f, bounces);
        ASSERT_NE(disc, nullptr);
        EXPECT_EQ(disc->objectCounters[1], static_cast<int16_t>(4 * bounces + 6));
        EXPECT_EQ(disc->objectCounters[2], static_cast<int16_t>(4 * (bounces + 1)));
        int floorBounces = 0;
        for (int i = 0; i < 40 && disc->alive != 0; ++i) {
            const float before = disc->vy;
            disc->Update();
            if (before < 0.0f && disc->vy > 0.0f)
                ++floorBounces;
        }
        EXPECT_EQ(floorBounces, bounces > 0.0f ? 1 : 0) << "one floor contact in this flight";
        EXPECT_EQ(disc->Param(3), bounces > 0.0f ? bounces - 1.0f : 0.0f);
    }
}

// An orb that meets nothing for 180 frames bursts into its flash and three fragments.
TEST_F(KitterbyShots, AnOrbBurstsAfterOneHundredAndEightyFrames) {
    Kitterby& f = Start();
    CharacterObjectExBase* orb = f.SpawnObject(800, 600.0f, 400.0f, 1, 1, -90.0f, 0.0f, 0.0f);
    ASSERT_NE(orb, nullptr);
    orb->x = 600.0f;
    int frames = 0;
    while (orb->alive != 0 && frames < 400) {
        orb->params[1] = 0.0f;  // held in place: no bounds end it first
        orb->y = 400.0f;
        orb->x = 600.0f;
        orb->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 182);
    EXPECT_EQ(Objects(800, 2).size(), 1u);
    EXPECT_EQ(Objects(800, 1).size(), 3u);
}

// A shard whose owner leaves the throw before the release drops and fades instead of flying.
TEST_F(KitterbyShots, AShardDropsWhenSheLeavesTheThrowBeforeTheRelease) {
    Kitterby& f = Start();
    f.SetAction(412);
    CharacterObjectExBase* shard = f.SpawnObject(806, f.x, f.y, 1, 1, 0.0f, 100.0f, 0.0f);
    ASSERT_NE(shard, nullptr);
    shard->Update();
    EXPECT_EQ(shard->objectCounters[0], 0);
    f.SetAction(kActionStand);
    shard->Update();
    EXPECT_EQ(shard->objectCounters[0], 2);
    EXPECT_EQ(shard->hitCounter, 0);
    f.SetAction(412);
    f.releaseOrbiters = 1;
    shard->Update();
    EXPECT_EQ(shard->objectCounters[0], 2) << "a dropped shard does not launch";
}

// The dive of air down C lands in thirteen bombs 807: the glow, six puffs and three mirrored pairs.
TEST_F(KitterbyShots, TheBombDiveLandsInThirteenBombs) {
    Kitterby& f = Start();
    f.spirit = 1000;
    f.y = 200.0f;
    f.SetAction(416);
    int frames = 0;
    while (!(f.y <= 0.0f && f.vy < 0.0f) && frames++ < 200)
        harness.Step();
    f.Update();
    ASSERT_EQ(f.sequenceIndex, 2);
    EXPECT_EQ(Objects(807).size(), 13u);
    EXPECT_EQ(f.spirit, 800);
}

}  // namespace
}  // namespace kitterby_test

namespace kitterby_test {
namespace {

using KitterbySkillObjects = KitterbyFixture;

// Made while she is out of her pillar, the orb over her still grows that frame and fades in it
// too; its beam drops its hit at once, still throws its spark and fades in that frame as well.
TEST_F(KitterbySkillObjects, ThePillarLetsGoOnTheFrameSheLeavesIt) {
    Kitterby& f = Start();
    CharacterObjectExBase* made = f.SpawnObject(810, f.x, f.y + 200.0f, 1, 1, 0.0f, 10.0f, 0.0f);
    ASSERT_NE(made, nullptr);
    auto& orb = static_cast<KitterbyObject&>(*made);
    ASSERT_EQ(Objects(810, 1).size(), 1u);
    KitterbyObject& beam = *Objects(810, 1).front();
    orb.Update();
    EXPECT_FLOAT_EQ(orb.scaleX, 1.7f * 0.97f) << "grown by 0.07 of its size, then shrinking";
    EXPECT_EQ(orb.colour >> 24, 250u) << "fading in the frame it lets go";
    beam.Update();
    EXPECT_EQ(beam.hitCounter, 0);
    EXPECT_EQ(Objects(810, 2).size(), 1u) << "the beam's spark";
    EXPECT_EQ(beam.colour >> 24, 235u) << "the beam fading in that frame";
    orb.Update();
    EXPECT_FLOAT_EQ(orb.scaleX, 1.7f * 0.97f * 0.97f);
    EXPECT_EQ(orb.colour >> 24, 245u);
}

// The marker of her slam (930 in sequence 0) made while she is in no slam lets go at once and
// fades in that frame: it came in by 20 and lost 6 of it.
TEST_F(KitterbySkillObjects, TheSlamMarkerFadesFromTheFrameItLetsGo) {
    Kitterby& f = Start();
    CharacterObjectExBase* made = f.SpawnObject(930, f.x, 0.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    ASSERT_NE(made, nullptr);
    auto& marker = static_cast<KitterbyObject&>(*made);
    const uint32_t shown = marker.colour >> 24;
    marker.Update();
    ASSERT_NE(marker.alive, 0);
    EXPECT_EQ(marker.objectCounters[0], 1);
    EXPECT_EQ(marker.colour >> 24, std::min(255u, shown + 20u) - 6u);
    EXPECT_FLOAT_EQ(marker.scaleX, 0.99f);
}

}  // namespace
}  // namespace kitterby_test

namespace kitterby_test {
namespace {

using KitterbyObjectTimes = KitterbyFixture;

// "After n frames" of her objects means once more than n have passed: the mine's and the crash's
// flashes stop hitting on their 6th frame, the rainbow orb fires on its 21st.
TEST_F(KitterbyObjectTimes, AnObjectActsOnceMoreThanItsFramesHavePassed) {
    struct Row {
        int16_t object;
        float sequence;
        int frames;  // the frame it acts on
    };
    for (const Row r : {Row{811, 3.0f, 6}, Row{852, 2.0f, 6}, Row{817, 0.0f, 21}}) {
        SCOPED_TRACE(r.object);
        Kitterby& f = Start();
        CharacterObjectExBase* made = f.SpawnObject(r.object, 300.0f, 200.0f, 1, 1, 0.0f, 0.0f, r.sequence);
        ASSERT_NE(made, nullptr);
        const auto acted = [&] {
            return r.object == 817 ? !Objects(817, 4).empty() : made->hitCounter == 0;
        };
        for (int frame = 1; frame < r.frames; ++frame)
            made->Update();
        EXPECT_FALSE(acted()) << "not before";
        made->Update();
        EXPECT_TRUE(acted());
    }
}

// A mine (811) that lands with no opponent near hops again on the 45th frame after the one it
// landed on, neither a frame sooner nor later.
TEST_F(KitterbyObjectTimes, ALandedMineHopsAgain45FramesLater) {
    Kitterby& f = Start();
    dummy->x = 1200.0f;
    CharacterObjectExBase* made = f.SpawnObject(811, 600.0f, 0.0f, 1, 1, 0.0f, 0.0f, 1.0f);
    ASSERT_NE(made, nullptr);
    made->Update();
    ASSERT_EQ(made->sequenceIndex, 0) << "landed";
    int frames = 0;
    while (made->alive != 0 && made->sequenceIndex == 0 && frames < 100) {
        made->Update();
        ++frames;
    }
    ASSERT_NE(made->alive, 0);
    EXPECT_EQ(made->sequenceIndex, 1);
    EXPECT_EQ(frames, 45);
}

}  // namespace
}  // namespace kitterby_test
