// The figures a player feels of Hollen, as tables: how much a story card's damage counts toward its
// break on plain and weak frames, the start values of the actions that have no frames of their own
// (504, 572, 573, 599, 615, 619), and what the pieces no move makes today leave behind: the falling
// piece 802 breaking into a burst, sixteen fragments and a ring, the hit zone 803 held in front of
// her, and the pellet 804.
#include <gtest/gtest.h>

#include <vector>

#include "fighter/action_start_steps.h"
#include "game/match_settings.h"
#include "hollen_fixture.h"
#include "support/frame_builder.h"

namespace hollen_test {
namespace {

using HollenFigures = HollenFixture;

// As a story opponent her story card (cards 0..3 and 4..7) counts the damage she takes toward its
// break by 2.0 / 3.5 / 5.0 and 1.0 / 4.0 / 7.5 on plain, weak and very weak frames, with a quarter of
// the damage taken; any other card leaves the plain figures.
TEST_F(HollenFigures, AStoryCardCountsItsDamageByGroupAndWeakFrame) {
    struct Case {
        int16_t card;
        int16_t mark;  // the frame's weakness
        float tally;
        float defence;
    };
    const Case cases[] = {
        {0, 0, 2.0f, 0.25f}, {3, 1, 3.5f, 0.25f}, {2, 2, 5.0f, 0.25f}, {4, 0, 1.0f, 0.25f},
        {6, 1, 4.0f, 0.25f}, {7, 2, 7.5f, 0.25f}, {9, 2, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.card << ", mark " << c.mark);
        Hollen& h = Start();
        FrameBook book;
        book.Put(h.actions, kActionStand,
                 FrameBuilder().With([&](CharacterFrameData& f) { f.frameShortParams[kFrameValueB] = c.mark; }));
        h.controlMode = kControlStoryComputer;
        h.SetAction(kActionStand);
        h.hand = {HandCard{c.card, 1, {}}};
        h.cardsInHand = 1;
        h.defenceFactor = 1.0f;
        h.damageTallyFactor = 1.0f;
        h.Update();
        EXPECT_FLOAT_EQ(h.damageTallyFactor, c.tally);
        EXPECT_FLOAT_EQ(h.defenceFactor, c.defence);
    }
}

// The actions with start values but no frames of their own: what each sets, and what it leaves as
// it found it (a counter not listed, the speeds of a start that keeps them).
TEST_F(HollenFigures, TheActionsWithoutFramesStartWithTheirValues) {
    struct Case {
        int16_t action;
        int8_t skillIndex;  // -1: left as it was (7)
        float vx, vy, ay;
        int32_t hitResult;
        int16_t hitCounter;  // -1: left as it was (3)
        uint8_t held;        // actionFlags[0]; 9: left as it was
        int16_t counters[5];
    };
    // Before each start: skill index 7, speeds (20, 10), gravity 1, hit result 5, hits 3, held 9,
    // counters 5 each.
    const Case cases[] = {
        {504, 0, 10.0f, 10.0f, 0.55f, 1, 1, 9, {0, 5, 5, 5, 5}}, {572, 11, 4.0f, 2.0f, 0.0f, 0, -1, 1, {0, 0, 5, 0, 5}},
        {573, 11, 4.0f, 2.0f, 0.0f, 0, -1, 1, {0, 0, 5, 0, 5}},  {599, -1, 0.0f, 0.0f, 0.0f, 1, -1, 9, {0, 0, 5, 0, 0}},
        {615, -1, 0.0f, 0.0f, 0.0f, 1, -1, 1, {0, 0, 5, 0, 0}},  {619, -1, 0.0f, 0.0f, 0.0f, 5, -1, 9, {0, 0, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Hollen& h = Start();
        h.y = 200.0f;
        h.skillIndex = 7;
        h.vx = 20.0f;
        h.vy = 10.0f;
        h.ay = 1.0f;
        h.hitResult = 5;
        h.hitCounter = 3;
        h.actionFlags[0] = 9;
        h.dashMomentum = 1;
        for (int16_t& counter : h.actionCounters)
            counter = 5;
        h.SetAction(c.action);
        EXPECT_EQ(h.skillIndex, c.skillIndex >= 0 ? c.skillIndex : 7);
        EXPECT_FLOAT_EQ(h.vx, c.vx);
        EXPECT_FLOAT_EQ(h.vy, c.vy);
        EXPECT_FLOAT_EQ(h.ay, c.ay);
        EXPECT_EQ(h.hitResult, c.hitResult);
        EXPECT_EQ(h.hitCounter, c.hitCounter >= 0 ? c.hitCounter : 3);
        EXPECT_EQ(h.actionFlags[0], c.held);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(h.actionCounters[i], c.counters[i]) << "counter " << i;
    }
}

// Her get-up in place ends crouched (the rolls stand), and crouching down with the stick down; a
// story opponent idles instead.
TEST_F(HollenFigures, HerGetUpInPlaceEndsCrouched) {
    struct Case {
        int16_t wakeUp;
        uint8_t control;
        int32_t stickY;
        int16_t endsIn;
    };
    const Case cases[] = {
        {199, 0, 0, kActionCrouching}, {199, 0, 1, kActionCrouchDown}, {197, 0, 0, kActionStand},
        {199, kControlStoryComputer, 0, kActionStoryIdle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wakeUp << " control " << int{c.control} << " stick " << c.stickY);
        Hollen& h = Start();
        dummy->x = 1100.0f;
        h.controlMode = c.control;
        h.SetAction(c.wakeUp);
        int16_t ended = c.wakeUp;
        for (int i = 0; i < 200 && h.action == c.wakeUp; ++i) {
            h.stickY = c.stickY;
            h.Update();
            ended = h.action;
            h.x += static_cast<float>(h.direction) * h.vx;
            h.y += h.vy;
        }
        EXPECT_EQ(ended, c.endsIn);
    }
}

// The small column (810 in sequence 3, which no move makes) stands with 2 hits at level 0; its tenth
// guarded hit (the earlier ones re-arm it) advances it twice, into its last dissolving sequence, in
// one frame and still counts toward its next hit.
TEST_F(HollenFigures, TheSmallColumnAdvancesTwiceOnAGuardedHit) {
    Hollen& h = Start();
    dummy->x = 1100.0f;
    h.allSkills = 0;
    h.learnedSkillLevels[0] = 0;
    h.UpdateSkillLevels();
    h.SpawnObject(HollenObject::kColumn, 300.0f, 0.0f, 1, 1, 0.0f, 0.0f, 3.0f);
    HollenObject& column = *Objects(HollenObject::kColumn).front();
    for (int i = 0; i < 30 && column.objectCounters[0] == 0; ++i)
        harness.Step();
    ASSERT_EQ(column.objectCounters[0], 1) << "standing";
    EXPECT_EQ(column.hitCounter, 2);
    column.grazeCount = 9;
    column.hitResult = 6;
    harness.Step();
    EXPECT_EQ(column.sequenceIndex, 5);
    EXPECT_EQ(column.hitCounter, 0);
    EXPECT_EQ(column.objectCounters[1], 1) << "the guarded hit counts toward the next hit";
}

// The falling piece drops on its parabola and, touching the floor, breaks into one burst, eight
// fast and eight slow fragments (each with an angle and speed of its own) and a ring along the last
// angle drawn for a fragment; the burst, the fragments and the ring fade out.
TEST_F(HollenFigures, TheFallingPieceBreaksIntoABurstSixteenFragmentsAndARing) {
    Hollen& h = Start();
    dummy->x = 1100.0f;
    h.SpawnObject(HollenObject::kShatterPiece, 300.0f, 100.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    ASSERT_EQ(Objects(HollenObject::kShatterPiece).size(), 1u);
    const HollenObject& piece = *Objects(HollenObject::kShatterPiece).front();
    EXPECT_EQ(piece.vx, 6.0f);
    EXPECT_EQ(piece.vy, 12.5f);
    EXPECT_EQ(piece.hitCounter, 1);
    int frames = 0;
    while (Objects(HollenObject::kShatterPiece, 0).size() == 1 && frames < 120) {
        harness.Step();
        ++frames;
    }
    ASSERT_LT(frames, 120) << "the piece reaches the floor";
    EXPECT_EQ(Objects(HollenObject::kShatterPiece, 0).size(), 0u);
    EXPECT_EQ(Objects(HollenObject::kShatterPiece, 1).size(), 1u);
    const std::vector<HollenObject*> fast = Objects(HollenObject::kShatterPiece, 2);
    const std::vector<HollenObject*> slow = Objects(HollenObject::kShatterPiece, 3);
    ASSERT_EQ(fast.size(), 8u);
    ASSERT_EQ(slow.size(), 8u);
    EXPECT_EQ(Objects(HollenObject::kShatterPiece, 4).size(), 1u);
    for (const HollenObject* fragment : fast) {
        EXPECT_GE(fragment->scaleX, 1.0f);
        EXPECT_LT(fragment->scaleX, 3.1f);
    }
    harness.Step(200);
    EXPECT_TRUE(Objects(HollenObject::kShatterPiece).empty()) << "everything it left fades";
}

// The hit zone stands 44 ahead and 85 up while she runs 411 (48 and 104 in 415) with 10 hits, a new
// one every 3 frames; it fades out over 40 frames once she leaves the move, and breaks into 40
// sparks when she is hurt.
TEST_F(HollenFigures, TheHitZoneFollowsHerMoveFadesOrBreaksIntoSparks) {
    struct Case {
        int16_t ownerAction;
        float ahead;
        float up;
    };
    for (const Case c : {Case{411, 44.0f, 85.0f}, Case{415, 48.0f, 104.0f}}) {
        SCOPED_TRACE(c.ownerAction);
        Hollen& h = Start();
        dummy->x = 1100.0f;
        h.cooldownA = h.cooldownB = 0;
        h.SetAction(c.ownerAction);
        h.SpawnObject(HollenObject::kFrontZone, h.x, h.y, 1, 1, 0.0f, 0.0f, 0.0f);
        HollenObject& zone = *Objects(HollenObject::kFrontZone).front();
        EXPECT_EQ(zone.hitCounter, 10);
        EXPECT_EQ(zone.pivotOffsetX, -40.0f);
        zone.hitResult = 1;
        harness.Step();
        EXPECT_EQ(zone.x, h.x + c.ahead);
        EXPECT_EQ(zone.y, h.y + c.up);
        EXPECT_EQ(zone.hitResult, 0) << "re-armed on its first frame";
        zone.hitResult = 1;
        harness.Step();
        EXPECT_EQ(zone.hitResult, 1);
        h.SetAction(kActionStand);
        harness.Step();
        EXPECT_EQ(zone.sequenceIndex, 2);
        EXPECT_EQ(zone.hitCounter, 0);
        harness.Step(45);
        EXPECT_TRUE(Objects(HollenObject::kFrontZone).empty()) << "gone 40 frames into its fade";
    }
    Hollen& h = Start();
    h.SetAction(411);
    h.SpawnObject(HollenObject::kFrontZone, h.x, h.y, 1, 1, 0.0f, 0.0f, 0.0f);
    effects.created.clear();
    h.SetAction(60);
    harness.Step();
    EXPECT_TRUE(Objects(HollenObject::kFrontZone).empty());
    EXPECT_EQ(EffectsOf(201), 40u);
}

// The pellet flies along its angle until it meets the floor, then turns into its fade at twice its
// size and is gone.
TEST_F(HollenFigures, ThePelletFliesToTheFloorAndFades) {
    Hollen& h = Start();
    dummy->x = 1100.0f;
    h.SpawnObject(HollenObject::kPellet, 300.0f, 100.0f, 1, 1, 45.0f, 10.0f, 0.0f);
    HollenObject& pellet = *Objects(HollenObject::kPellet).front();
    EXPECT_EQ(pellet.hitCounter, 1);
    harness.Step();
    EXPECT_NEAR(pellet.x, 300.0f + 7.071f, 0.01f);
    EXPECT_NEAR(pellet.y, 100.0f - 7.071f, 0.01f);
    int frames = 1;
    while (pellet.sequenceIndex == 0 && frames < 60) {
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(pellet.sequenceIndex, 1);
    EXPECT_GT(frames, 10);
    EXPECT_LT(frames, 16);
    harness.Step(40);
    EXPECT_TRUE(Objects(HollenObject::kPellet).empty());
}

}  // namespace
}  // namespace hollen_test
