/*
 * Checks how an animated object steps through pattern data, turns a frame's boxes into world boxes
 * and shares hit results across a group. The patterns are built from small manifests written out
 * here, so expected values can be worked out by hand. Stepping tests select an action and call
 * Update. Box tests set position and facing first and then call UpdateCollisionBoxes, which fills
 * worldBoxes and also records the hit state. Group tests set those recorded counters directly,
 * since the group's hit counters are computed from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/os/rounding.h"
#include "game/match_settings.h"
#include "support/pattern_fixture.h"
#include "support/test_fighter.h"

namespace {

using pattern_fixture::Sequence;

// Actions with known timings: 1 one non-looping sequence of durations 3, 1, 0; 2 one looping
// sequence; 3 a non-looping sequence handing over to a looping one; 4 three non-looping
// sequences; 5 a sequence without frames.
PatternManifest TimingManifest() {
    PatternManifest manifest;
    manifest.actions.push_back({1, {Sequence({3, 1, 0}, 0)}});
    manifest.actions.push_back({2, {Sequence({2, 2}, 1)}});
    manifest.actions.push_back({3, {Sequence({2}, 0), Sequence({1, 1}, 1)}});
    // The three durations differ, so later tests can tell from CurrentFrameData()->duration alone
    // which sequence of the chain is playing.
    manifest.actions.push_back({4, {Sequence({1}, 0), Sequence({2}, 0), Sequence({3}, 0)}});
    manifest.actions.push_back({5, {Sequence({}, 0)}});
    return manifest;
}

// The pattern is declared before the object that is built from it, so it is constructed first and
// destroyed last.
struct SteppingFixture : ::testing::Test {
    std::unique_ptr<CharacterPattern> pattern = pattern_fixture::Build(TimingManifest());
    SteppingObject object{*pattern};

    // Steps until the action reports its end; returns the steps taken (0: not within the limit).
    int StepsToEnd(int limit = 100) {
        // Counting starts at 1 because the step that reports the end is included, which leaves 0
        // free to mean that no end came within the limit. Looping actions run through all 100
        // steps and return 0.
        for (int i = 1; i <= limit; ++i) {
            object.Update();
            if (object.lastStepEnded)
                return i;
        }
        return 0;
    }
};

}  // namespace

TEST_F(SteppingFixture, DurationsDecideHowLongEachFrameIsShown) {
    object.SetAction(1);
    // Frame 0 for 3 steps, frame 1 for 1, frame 2 (duration 0) for 1; then the action ends.
    const struct {
        // Frame shown after the step, not before it: SetAction already shows frame 0, so the third
        // Update is the one that moves to frame 1.
        int16_t frame;
        bool ended;
    } expected[] = {{0, false}, {0, false}, {1, false}, {2, false}, {0, true}, {0, false}};
    // The end is reported for a single step: step 5 wraps to frame 0 with the flag set, and step 6
    // stays on frame 0 with the flag cleared again.
    for (size_t i = 0; i < std::size(expected); ++i) {
        object.Update();
        EXPECT_EQ(object.frameIndex, expected[i].frame) << "step " << i + 1;
        EXPECT_EQ(object.lastStepEnded, expected[i].ended) << "step " << i + 1;
    }
    EXPECT_EQ(object.sequenceIndex, 0);
}

TEST_F(SteppingFixture, SequenceChainsEndOnlyWhenBackAtTheirFirstSequence) {
    // Action 1 takes 3 + 1 + 1 = 5 steps, its zero duration counting as one. Action 4 adds up its
    // whole chain, 1 + 2 + 3 = 6. Action 2 loops, and action 3 gets caught in the loop of its
    // second sequence.
    const struct {
        int16_t action;
        int stepsToEnd;  // 0: never
    } cases[] = {{1, 5}, {2, 0}, {3, 0}, {4, 6}};
    for (const auto& c : cases) {
        object.SetAction(c.action);
        EXPECT_EQ(StepsToEnd(), c.stepsToEnd) << "action " << c.action;
    }

    // A non-looping sequence hands over to the looping one without reporting an end.
    object.SetAction(3);
    // The first sequence of action 3 is one frame of duration 2, so it takes two updates to reach
    // the second.
    object.Update();
    object.Update();
    EXPECT_EQ(object.sequenceIndex, 1);
    EXPECT_FALSE(object.lastStepEnded);
    // The fighter's code moves on from a loop; from the last sequence that is the action's end.
    EXPECT_TRUE(object.NextSequence());
    EXPECT_EQ(object.sequenceIndex, 0);
    EXPECT_EQ(object.sequenceElapsed, 0);

    // Three sequences: elapsed counts per sequence.
    object.SetAction(4);
    // The first sequence lasts one step, so this update already hands over and the elapsed count
    // restarts at 0; the next update brings it to 1.
    object.Update();
    EXPECT_EQ(object.sequenceIndex, 1);
    EXPECT_EQ(object.sequenceElapsed, 0);
    object.Update();
    EXPECT_EQ(object.sequenceElapsed, 1);
}

TEST_F(SteppingFixture, SequenceAndFrameMovesWrapAroundTheirChains) {
    // The walk goes 0, 1, 2, 0, 1. The index keeps the requested 4 and is not reduced to 1, so
    // sequenceIndex can exceed the number of sequences.
    object.SetActionSequence(4, 4);  // 4 links along a chain of 3: the second sequence
    EXPECT_EQ(object.sequenceIndex, 4);
    EXPECT_EQ(object.CurrentFrameData()->duration, 2);
    EXPECT_EQ(object.CurrentSequence(), pattern->actions.at(4)->next);

    // Moving back through sequences stops at the first one, unlike PrevFrame below, which wraps to
    // the last frame.
    object.SetSequence(0);
    object.PrevSequence();
    EXPECT_EQ(object.sequenceIndex, 0) << "no sequence before the first";
    EXPECT_EQ(object.frameIndex, 0);
    object.SetSequence(2);
    object.PrevSequence();
    EXPECT_EQ(object.sequenceIndex, 1);
    EXPECT_EQ(object.CurrentFrameData()->duration, 2);

    object.SetAction(1);
    object.PrevFrame();
    EXPECT_EQ(object.frameIndex, 2) << "the frame before frame 0 is the last";
    EXPECT_TRUE(object.NextFrame()) << "wrapping a non-looping sequence";
    object.SetAction(2);
    // Frame 1 is the last of the two, so NextFrame wraps here as well; the return value differs
    // only because this sequence loops.
    object.SetFrame(1);
    EXPECT_FALSE(object.NextFrame()) << "wrapping a looping sequence";
    object.SetFrame(40);
    EXPECT_EQ(object.frameIndex, 1) << "a frame the sequence lacks shows its last";
}

TEST_F(SteppingFixture, ActionStartRunsAfterItsFirstFrameIsShown) {
    object.SetAction(4);
    EXPECT_EQ(object.actionStarts, 1);
    // Comparing addresses shows that the frame was already in place when the start code ran, so
    // that code may read the current frame.
    EXPECT_EQ(object.frameAtStart, &pattern->actions.at(4)->frames[0]);
    EXPECT_EQ(object.frameTimer, 0);
    EXPECT_EQ(object.frameDuration, 1);
    // Starting partway into an action counts as a start too, and the frame seen then belongs to
    // the third sequence, not to the action's first.
    object.SetActionSequence(4, 2);
    EXPECT_EQ(object.actionStarts, 2);
    EXPECT_EQ(object.frameAtStart, &pattern->actions.at(4)->next->next->frames[0]);
}

TEST_F(SteppingFixture, MissingActionsAndEmptySequencesPlayAOneFramePlaceholder) {
    // 450 is absent from the manifest, while 5 exists but has no frames; both must give a usable
    // frame, so callers need not check for null.
    for (int16_t action : {int16_t{450}, int16_t{5}}) {
        object.SetAction(action);
        ASSERT_NE(object.CurrentFrameData(), nullptr) << "action " << action;
        EXPECT_EQ(object.CurrentFrameData()->textureIndex, -1);
        EXPECT_EQ(StepsToEnd(), 1) << "action " << action << " ends after one step instead of freezing";
        object.UpdateCollisionBoxes();
        EXPECT_EQ(object.attackBoxCount, 0);
        EXPECT_EQ(object.hurtBoxCount, 0);
        // A null link is how the store says there is no body box; the box itself is a plain member
        // and always exists.
        EXPECT_EQ(object.worldBoxes.bodyBoxLink, nullptr);
    }
    SteppingObject unbound(*pattern);
    unbound.SetActionMap(nullptr);
    unbound.SetAction(1);
    EXPECT_EQ(StepsToEnd(), 1);
}

TEST_F(SteppingFixture, MaskSpritesComeFromTheFirstFrameOfTheirAction) {
    PatternManifest manifest;
    PatternFrame picture = pattern_fixture::Frame(1);
    picture.texture = 0;
    // The rectangle and the offset use different numbers, so a pivot taken from the wrong field
    // would fail the checks below.
    picture.rectX = 16;
    picture.rectY = 8;
    picture.rectWidth = 32;
    picture.rectHeight = 48;
    picture.offsetX = 12;
    picture.offsetY = 40;
    manifest.textures = {"mask.bmp"};
    manifest.actions.push_back({1099, {{0, 0, 0, {picture}}}});
    auto maskPattern = pattern_fixture::Build(manifest);
    SteppingObject masked{*maskPattern};
    masked.CreateMaskSprite(1099);
    ASSERT_NE(masked.maskSprite, nullptr);
    EXPECT_EQ(masked.maskSprite->pivotX, 12.0f);
    EXPECT_EQ(masked.maskSprite->pivotY, 40.0f);
    EXPECT_EQ(masked.maskSprite->scaleX, 1.0f);
    EXPECT_EQ(masked.maskSprite->angle, 0.0f);

    // The sprite from the call above is still set at this point, so the null result shows that a
    // failed lookup also drops the earlier mask.
    masked.CreateMaskSprite(1020);
    EXPECT_EQ(masked.maskSprite, nullptr) << "an action the pattern lacks leaves no mask";
}

namespace {

// One frame per action with the boxes of the box tests.
PatternManifest BoxManifest() {
    PatternManifest manifest;
    // Boxes are left, top, right, bottom relative to the object, with negative y above its
    // position. The attack box lies wholly in front, so mirroring moves it, while the hurt and
    // body boxes are symmetric and keep their extent.
    PatternFrame upright = pattern_fixture::Frame(1);
    upright.hurtBoxes = {{-16, -88, 16, 0}};
    upright.attackBoxes = {{{10, -50, 30, 0}, {}}};
    upright.body = PatternBox{-14, -84, 14, 0};
    manifest.actions.push_back({1, {{0, 0, 0, {upright}}}});

    PatternFrame edges = pattern_fixture::Frame(1);
    edges.attackBoxes = {{{0, -40, 20, 0}, PatternEdges{3, -4, 5, 6}}};
    manifest.actions.push_back({2, {{0, 0, 0, {edges}}}});

    // Attack and hurt box are the same rectangle, so a single expected result serves for both
    // after the turn.
    PatternFrame rotated = pattern_fixture::Frame(1);
    rotated.stateFlags = 0x400000 | 0x800000;
    rotated.attackBoxes = {{{0, -40, 20, 0}, {}}};
    rotated.hurtBoxes = {{0, -40, 20, 0}};
    manifest.actions.push_back({3, {{0, 0, 0, {rotated}}}});

    // No hurt box is listed here; the ones the test counts come from the attack boxes through the
    // state flag.
    PatternFrame shared = pattern_fixture::Frame(1);
    shared.stateFlags = 0x1000000;
    shared.attackBoxes = {{{0, -10, 10, 0}, {}}};
    manifest.actions.push_back({4, {{0, 0, 0, {shared}}}});

    PatternFrame full = pattern_fixture::Frame(1);
    full.stateFlags = 0x1000000;
    full.attackBoxes.assign(5, {{0, -10, 10, 0}, {}});
    manifest.actions.push_back({5, {{0, 0, 0, {full}}}});
    return manifest;
}

struct BoxFixture : ::testing::Test {
    // Expected positions rely on rounding up: x 100.2 becomes 101 and y 30.5 becomes 31 before box
    // offsets are applied. Being the first member, it is in force before the object is built and
    // until after it is destroyed.
    platform::ScopedRoundingUpward rounding;
    std::unique_ptr<CharacterPattern> pattern = pattern_fixture::Build(BoxManifest());
    SteppingObject object{*pattern};

    // The box update comes last because it reads the frame, position and facing set before it.
    // Anything else that affects the boxes, such as rotation or an extra box, has to be set before
    // calling this.
    void Place(int16_t action, float x, float y, int8_t direction) {
        object.SetAction(action);
        object.x = x;
        object.y = y;
        object.direction = direction;
        object.UpdateCollisionBoxes();
    }
};

// Fields are compared as stored, without sorting, because a segment's top can be greater than its
// bottom.
bool Same(const WorldBox& box, int32_t l, int32_t t, int32_t r, int32_t b) {
    return box.left == l && box.top == t && box.right == r && box.bottom == b;
}

}  // namespace

TEST_F(BoxFixture, UprightBoxesFollowThePositionAndFacing) {
    Place(1, 100.2f, 0.0f, -1);
    const WorldBoxStore& s = object.worldBoxes;
    EXPECT_EQ(object.attackBoxCount, 1);
    EXPECT_EQ(object.hurtBoxCount, 1);
    // Facing left swaps and negates the x offsets 10 and 30: 101 - 30 = 71 and 101 - 10 = 91.
    EXPECT_TRUE(Same(s.attackBoxes[0], 71, -50, 91, 0));
    EXPECT_TRUE(Same(s.hurtBoxes[0], 85, -88, 117, 0));
    EXPECT_EQ(s.attackEdgeLinks[0], nullptr);
    ASSERT_EQ(s.bodyBoxLink, &s.bodyBox);
    EXPECT_TRUE(Same(s.bodyBox, 87, -84, 115, 0));
    EXPECT_EQ(object.boxFrame, object.CurrentFrameData());

    Place(1, 100.2f, 30.5f, 1);
    // World y grows downward while the object's y grows upward, so the rounded height is
    // subtracted: -50 - 31 = -81 and 0 - 31 = -31.
    EXPECT_TRUE(Same(s.attackBoxes[0], 111, -81, 131, -31));
}

TEST_F(BoxFixture, RotatedAndEdgeVectorBoxesKeepTheirEdgesMirroredByFacing) {
    Place(2, 200.0f, 0.0f, -1);
    const WorldBoxStore& s = object.worldBoxes;
    ASSERT_EQ(s.attackEdgeLinks[0], &s.attackEdges[0]);
    EXPECT_TRUE(Same(s.attackBoxes[0], 180, 0, 200, -40)) << "a segment facing left is mirrored and exchanged";
    // The two edge vectors trade places, keep their x and negate their y: (5, 6) becomes the first
    // as (5, -6), and (3, -4) the second as (3, 4).
    EXPECT_EQ(s.attackEdges[0].x1, 5);
    EXPECT_EQ(s.attackEdges[0].y1, -6);
    EXPECT_EQ(s.attackEdges[0].x2, 3);
    EXPECT_EQ(s.attackEdges[0].y2, 4);

    // A quarter turn about the pivot (10, -20): the object's pivot offset y counts upward.
    object.rotationZ = 90.4f;
    // Angle and pivot lose their fractions instead of being rounded up like positions: 90.4 acts
    // as 90, 10.7 as 10 and 20.2 as 20.
    object.pivotOffsetX = 10.7f;
    object.pivotOffsetY = 20.2f;
    Place(3, 300.0f, 0.0f, 1);
    ASSERT_EQ(s.attackEdgeLinks[0], &s.attackEdges[0]);
    ASSERT_EQ(s.hurtEdgeLinks[0], &s.hurtEdges[0]);
    // Corner (0, 0) is (-10, 20) from the pivot, turns to (-20, -10) and lands at (-10, -30),
    // which is 290, -30 in the world. The opposite corner (20, -40) lands at 330, -10, so the 20
    // by 40 box is now 40 wide and 20 high.
    EXPECT_TRUE(Same(s.attackBoxes[0], 290, -30, 330, -10));
    EXPECT_TRUE(Same(s.hurtBoxes[0], 290, -30, 330, -10));
    EXPECT_EQ(s.attackEdges[0].x1, 40);
    EXPECT_EQ(s.attackEdges[0].y2, 20);
}

TEST_F(BoxFixture, AnExtraAttackBoxJoinsAndLeavesTheFrameBoxes) {
    object.extraAttackBox = AttackBoxExtra{{0, -20, 40, 0}, 0, 0, 0};
    Place(4, 100.0f, 0.0f, 1);
    const WorldBoxStore& s = object.worldBoxes;
    EXPECT_EQ(object.attackBoxCount, 2);
    EXPECT_EQ(object.hurtBoxCount, 2) << "attack boxes that are hurt boxes take the extra box too";
    EXPECT_TRUE(Same(s.attackBoxes[1], 100, -20, 140, 0));
    EXPECT_TRUE(Same(s.hurtBoxes[1], 100, -20, 140, 0));

    // Taken away while the frame stays: the store follows at the next update.
    object.extraAttackBox.reset();
    object.UpdateCollisionBoxes();
    EXPECT_EQ(object.attackBoxCount, 1);
    EXPECT_EQ(object.hurtBoxCount, 1);

    // A rotated extra box carries its edges.
    object.extraAttackBox = AttackBoxExtra{{0, -40, 20, 0}, 90, 10, -20};
    // The action, frame and position are unchanged since the last update, so a store that
    // refreshed only on a new frame would miss the added box.
    object.UpdateCollisionBoxes();
    ASSERT_EQ(s.attackEdgeLinks[1], &s.attackEdges[1]);
    EXPECT_TRUE(Same(s.attackBoxes[1], 90, -30, 130, -10));

    // The store holds five attack boxes: a frame that fills them leaves no room for the extra.
    Place(5, 100.0f, 0.0f, 1);
    EXPECT_EQ(object.attackBoxCount, 5);
    EXPECT_EQ(object.hurtBoxCount, 5);
}

TEST_F(BoxFixture, EachBoxUpdateRecordsTheHitState) {
    object.life = 321;
    object.hitResult = 7;
    object.hitCounter = 3;
    Place(1, 100.0f, 0.0f, -1);
    EXPECT_EQ(object.recordedLife, 321);
    EXPECT_EQ(object.recordedHitResult, 7);
    EXPECT_EQ(object.recordedHitCounter, 3);
    EXPECT_EQ(object.recordedAction, 1);
    EXPECT_EQ(object.recordedDirection, -1);
    EXPECT_EQ(object.recordedSequence, object.CurrentSequence());
}

namespace {

struct HitGroupFixture : ::testing::Test {
    std::unique_ptr<CharacterPattern> pattern = pattern_fixture::Build(TimingManifest());
    // Declared ahead of the members, the leader is destroyed after them, so they leave a group
    // whose leader still exists.
    SteppingObject leader{*pattern};
    SteppingObject memberA{*pattern};
    SteppingObject memberB{*pattern};

    void SetUp() override {
        memberA.JoinHitGroup(&leader);
        memberB.JoinHitGroup(&memberA);  // joins the leader of memberA's group
        // No box update runs in these tests, so the recorded counters are given by hand. They
        // differ to show that each object counts from its own value.
        leader.recordedHitCounter = 5;
        memberA.recordedHitCounter = 2;
        memberB.recordedHitCounter = 0;
    }
};

}  // namespace

TEST_F(HitGroupFixture, TheGroupSharesItsHitResult) {
    ASSERT_EQ(memberB.hitGroupLeader, &leader);
    ASSERT_EQ(leader.hitGroupMembers.size(), 2u);
    memberB.SetGroupHitResult(9);
    for (SteppingObject* o : {&leader, &memberA, &memberB})
        EXPECT_EQ(o->hitResult, 9);
    // Each counter becomes the object's own recorded value less one, and it is not held at zero: 5
    // gives 4, 2 gives 1 and 0 gives -1.
    EXPECT_EQ(leader.hitCounter, 4);
    EXPECT_EQ(memberA.hitCounter, 1);
    EXPECT_EQ(memberB.hitCounter, -1);

    SteppingObject source{*pattern};
    source.hitResult = 3;
    source.hitStop = 12;
    source.hitCounter = 10;
    source.recordedHitCounter = 11;
    leader.CopyHitState(source);
    EXPECT_EQ(leader.hitCounter, 4);  // 10 + 5 - 11
    // The same sum with this member's own recorded counter: 10 + 2 - 11 = 1.
    EXPECT_EQ(memberA.hitCounter, 1);
    EXPECT_EQ(memberB.hitStop, 12);
    EXPECT_EQ(memberB.hitResult, 3);
}

TEST_F(HitGroupFixture, AReflectionTurnsTheWholeGroup) {
    SteppingObject reflector{*pattern};
    leader.direction = 1;
    memberA.direction = 1;
    // Facing opposite to the others, it shows that a reflection negates each direction instead of
    // giving the group a common one.
    memberB.direction = -1;
    TestFighter reflectorSide{MatchPlayer{}};
    reflector.owner = &reflectorSide;
    memberA.ReflectTo(reflector);
    EXPECT_EQ(leader.direction, -1);
    EXPECT_EQ(memberA.direction, -1);
    EXPECT_EQ(memberB.direction, 1);
    for (SteppingObject* o : {&leader, &memberA, &memberB}) {
        EXPECT_EQ(o->reflectCount, 1);
        EXPECT_EQ(o->owner, &reflectorSide) << "the reflector's side takes the group over";
    }
}

TEST_F(HitGroupFixture, DestroyedObjectsLeaveTheirGroup) {
    {
        SteppingObject temporary{*pattern};
        temporary.JoinHitGroup(&leader);
        EXPECT_EQ(leader.hitGroupMembers.size(), 3u);
    }
    EXPECT_EQ(leader.hitGroupMembers.size(), 2u);

    // Held by pointer so that the leader can be destroyed while its member is still alive.
    auto doomedLeader = std::make_unique<SteppingObject>(*pattern);
    SteppingObject orphan{*pattern};
    orphan.JoinHitGroup(doomedLeader.get());
    doomedLeader.reset();
    EXPECT_EQ(orphan.hitGroupLeader, nullptr);
    // With the leader gone, the call has to act on the object alone and must not follow the old
    // link.
    orphan.SetGroupHitResult(4);
    EXPECT_EQ(orphan.hitResult, 4);
}
