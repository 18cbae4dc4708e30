/*
 * Steps and repositions animation objects over small patterns built in memory, without drawing. A
 * Stepper loads entries into a PatternSet and starts action 1; continuation entries link further
 * sequences to the action before them. Tests then call the step, set and previous methods and
 * compare sequence index, frame index and elapsed count. Others work on bare objects without a
 * pattern: render state reset, velocity from an angle, and random ranges, which draw from one
 * shared, seeded generator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/effect/effect_object_base.h"
#include "engine/effect/pattern_set.h"
#include "engine/util/random.h"
#include "pattern_builder.h"

using namespace pattern_test;

namespace {

class SteppedEffect : public EffectObjectBase {
public:
    void Update() override {}
};

// An object playing action 1 of the given entries.
struct Stepper {
    explicit Stepper(std::vector<EffectPatternEntry> entries) {
        patterns.AddFile(File(std::move(entries)), {0});
        object.actionMap = &patterns.actions;
        object.textureList = &patterns.textures;
        object.SetAction(1);
    }
    // Declared before object, which points into it, so it is destroyed after object. Those
    // pointers also mean that a copied Stepper would still refer to the first one's maps.
    PatternSet patterns;
    SteppedEffect object;
};

// One step's outcome: "T" or "-" for the result, then sequence index and frame index.
std::string Outcome(bool result, const AnimationObject& object) {
    return (result ? "T" : "-") + std::to_string(object.sequenceIndex) + std::to_string(object.frameIndex);
}

}  // namespace

TEST(AnimationObject, StepAnimationFollowsDurationsAndChains) {
    struct Case {
        const char* what;
        std::vector<EffectPatternEntry> entries;
        std::vector<std::string> steps;
    };
    // The indexes are read after the step, so the step that ends the action already shows the
    // place it returned to: T00, not the last frame. In the last case the durations 1, 2 and 1
    // make four steps; step 1 enters sequence 1, step 3 sequence 2, step 4 reports and goes back
    // to the start, and step 5 begins the next pass.
    const std::vector<Case> cases = {
        {"a frame of duration 3 lasts three steps", {Sequence(1, 0, {3})}, {"-00", "-00", "T00", "-00", "-00", "T00"}},
        {"durations 0 and 1 last one step each", {Sequence(1, 0, {0, 1})}, {"-01", "T00", "-01", "T00"}},
        {"a looping sequence never ends", {Sequence(1, 1, {1, 2})}, {"-01", "-01", "-00", "-01", "-01", "-00"}},
        {"non-looping then looping moves into the loop and stays",
         {Sequence(1, 0, {1, 1}), Sequence(kContinuationEntry, 1, {2})},
         {"-01", "-10", "-10", "-10", "-10"}},
        {"all non-looping reports once per pass",
         {Sequence(1, 0, {1}), Sequence(kContinuationEntry, 0, {2}), Sequence(kContinuationEntry, 0, {1})},
         {"-10", "-10", "-20", "T00", "-10"}},
    };
    for (const Case& c : cases) {
        Stepper stepper(c.entries);
        std::vector<std::string> steps;
        for (size_t i = 0; i < c.steps.size(); ++i)
            steps.push_back(Outcome(stepper.object.StepAnimation(), stepper.object));
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

TEST(AnimationObject, SequenceElapsedCountsStepsSinceTheSequenceBegan) {
    Stepper stepper({Sequence(1, 0, {2}), Sequence(kContinuationEntry, 1, {1})});
    AnimationObject& object = stepper.object;
    object.StepAnimation();
    EXPECT_EQ(object.sequenceElapsed, 1);
    object.StepAnimation();
    EXPECT_EQ(object.sequenceIndex, 1);
    EXPECT_EQ(object.sequenceElapsed, 0);
    object.StepAnimation();
    object.StepAnimation();
    EXPECT_EQ(object.sequenceElapsed, 2) << "a looping sequence keeps counting";
}

TEST(AnimationObject, SetAndPrevWrapAroundTheChain) {
    Stepper stepper({Sequence(1, 0, {1, 1, 1}), Sequence(kContinuationEntry, 0, {1, 1})});
    EffectObjectBase& object = stepper.object;
    const PatternData* first = stepper.patterns.actions.Find(1);

    object.PrevFrame();
    EXPECT_EQ(object.frameIndex, 2) << "PrevFrame on frame 0 goes to the last frame";
    object.PrevSequence();
    EXPECT_EQ(object.currentSequence, first) << "PrevSequence on the first sequence stays there";
    EXPECT_EQ(object.frameIndex, 0);

    // The index is kept as given while the links wrap: from the first of two, links 1 to 5 reach
    // second, first, second, first, second. PrevSequence then counts down to 4 rather than to 0,
    // and 4 links from the first lead to the first again.
    object.SetSequence(5);
    EXPECT_EQ(object.sequenceIndex, 5);
    EXPECT_EQ(object.currentSequence, first->next) << "5 links from the first of two is the second";
    EXPECT_EQ(object.frameCount, 2);
    object.PrevSequence();
    EXPECT_EQ(object.currentSequence, first);
    EXPECT_EQ(object.sequenceIndex, 4);

    object.SetActionSequence(1, 4);
    EXPECT_EQ(object.currentSequence, first);
    object.SetFrame(2);
    EXPECT_EQ(object.frameIndex, 2);
    EXPECT_EQ(object.currentFrame, &first->frames[2]);
    object.SetFrame(3);
    EXPECT_EQ(object.frameIndex, 2) << "an index outside the sequence changes nothing";
    EXPECT_EQ(object.alive, 1);
}

TEST(AnimationObject, UnplayablePatternsEndTheObjectAndAreReportedOnce) {
    Stepper stepper({Sequence(1, 0, {1}), Sequence(2, 0, {})});
    SteppedEffect& object = stepper.object;
    ASSERT_NE(object.currentFrame, nullptr);

    // Action 3 has no entry and action 2 has an entry without frames; both fail the same way.
    for (int16_t action : {int16_t{3}, int16_t{2}}) {
        SteppedEffect fresh;
        fresh.actionMap = &stepper.patterns.actions;
        fresh.textureList = &stepper.patterns.textures;
        testing::internal::CaptureStderr();
        fresh.SetAction(action);
        fresh.SetAction(action);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(fresh.alive, 0) << action;
        EXPECT_EQ(fresh.currentFrame, nullptr) << action;
        EXPECT_EQ(fresh.currentSequence, nullptr) << action;
        EXPECT_FALSE(fresh.StepAnimation()) << action;
        fresh.NextSequence();
        fresh.PrevFrame();
        EXPECT_NE(log.find("action " + std::to_string(action)), std::string::npos) << log;
        // The first newline is the last character, so the log holds one line although SetAction
        // ran twice.
        EXPECT_EQ(log.find('\n'), log.size() - 1) << "reported once: " << log;
    }
}

TEST(AnimationObject, ResetRenderStateKeepsPlaceAndMotion) {
    SteppedEffect object;
    object.x = 3;
    object.vy = 4;
    object.direction = -1;
    object.filterColour = 0x12345678u;
    object.colour = 0;
    object.filterMode = 2;
    object.scaleX = 3;
    object.rotationZ = 45;
    object.pivotOffsetY = 6;
    object.ResetRenderState();
    EXPECT_EQ(object.colour, 0xFFFFFFFFu);
    EXPECT_EQ(object.filterMode, 0);
    EXPECT_EQ(object.scaleX, 1.0f);
    EXPECT_EQ(object.rotationZ, 0.0f);
    EXPECT_EQ(object.pivotOffsetY, 0.0f);
    EXPECT_EQ(object.x, 3.0f);
    EXPECT_EQ(object.vy, 4.0f);
    EXPECT_EQ(object.direction, -1);
    // The filter colour stays although the filter mode goes back to 0.
    EXPECT_EQ(object.filterColour, 0x12345678u);
}

TEST(AnimationObject, SetVelocityByAngle) {
    SteppedEffect object;
    object.SetVelocityByAngle(0, 5);
    EXPECT_FLOAT_EQ(object.vx, 5.0f);
    EXPECT_NEAR(object.vy, 0.0f, 1e-6f);
    // An angle of 90 points to negative y. The cosine of a right angle in floating point is not
    // exactly 0, hence the tolerance for vx.
    object.SetVelocityByAngle(90, 5);
    EXPECT_NEAR(object.vx, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(object.vy, -5.0f);
}

TEST(AnimationObject, RandomRangeDrawsOnceFromTheSharedGenerator) {
    SteppedEffect object;
    SeedRandom(7);
    std::vector<int32_t> drawn;
    for (int i = 0; i < 3; ++i)
        drawn.push_back(object.RandomRange(-5, 5));
    drawn.push_back(object.RandomRange(4, 4));
    drawn.push_back(object.RandomRange(9, 2));
    const int32_t afterEmptyRanges = object.RandomRange(0, 1000);

    // Seeding again with 7 replays the same sequence, so the expected values can be computed from
    // RandomInt: the start plus a draw limited by end minus start, here 5 - (-5) = 10.
    SeedRandom(7);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(drawn[static_cast<size_t>(i)], -5 + static_cast<int32_t>(RandomInt(10)));
    EXPECT_EQ(drawn[3], 4) << "an empty range gives its start";
    EXPECT_EQ(drawn[4], 9);
    // Skip the two draws that the ranges (4, 4) and (9, 2) used up. If an empty range took none,
    // the next value would come from a different place in the sequence.
    RandomU32();
    RandomU32();
    EXPECT_EQ(afterEmptyRanges, static_cast<int32_t>(RandomInt(1000))) << "empty ranges still draw once each";
}
