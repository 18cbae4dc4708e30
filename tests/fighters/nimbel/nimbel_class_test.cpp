// Nimbel's class and the frame of his update: the pattern, the reset, the state hash, the frame
// part that runs in hit-stop too (the orbit phase, the counts cleared at a knock-out, the release
// signal dropped when hurt, the guard flash), the story card profile, the placed table's bounds
// and moves whose pattern lacks their frames.
#include <gtest/gtest.h>

#include <memory>

#include "fighter/character_factory.h"
#include "game/match_settings.h"
#include "nimbel_fixture.h"
#include "support/frame_builder.h"
#include "support/state_hash_coverage.h"

namespace nimbel_test {
namespace {

TEST(NimbelClass, TheFactoryBuildsNimbelWithHisPoolForCharacterIdThree) {
    MatchPlayer block;
    block.characterId = 3;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Nimbel*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "nimbel");
    ASSERT_NE(fighter->objects, nullptr);
    EXPECT_EQ(fighter->objects->ObjectCount(), 0u);
}

using NimbelFrame = NimbelFixture;

TEST_F(NimbelFrame, LoadsHisPatternAndStandsThroughAQuietBattle) {
    Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(nimbel->action, kActionStand);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(NimbelFrame, HisOwnFieldsChangeTheStateHash) {
    Nimbel& n = Start();
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"orbitCount", [&] { n.orbitCount = 2; }},
                                                          {"placedCount", [&] { n.placedCount = 1; }},
                                                          {"orbitPhase", [&] { n.orbitPhase = 200; }},
                                                          {"storyObjectCount", [&] { n.storyObjectCount = 3; }},
                                                          {"placedX", [&] { n.placedX[2] = 50.0f; }},
                                                          {"placedY", [&] { n.placedY[3] = 80.0f; }},
                                                          {"releaseSignal", [&] { n.releaseSignal = 1; }},
                                                          {"placedTrigger", [&] { n.placedTrigger[1] = 1; }},
                                                      });
}

TEST_F(NimbelFrame, ResetClearsHisFieldsAndObjectsAndDropsHisShadow) {
    Nimbel& n = Start();
    n.orbitCount = 3;
    n.placedCount = 4;
    n.orbitPhase = 100;
    n.storyObjectCount = 2;
    n.placedX[1] = 5.0f;
    n.placedY[1] = 6.0f;
    n.placedTrigger[3] = 1;
    n.releaseSignal = 1;
    n.shadowHeight = 0.0f;
    n.SpawnObject(849, n.x, n.y + 100.0f, n.direction, 1, 0.0f, 0.0f, 9.0f);
    ASSERT_EQ(Objects(849).size(), 1u);
    n.Reset();
    EXPECT_EQ(n.orbitCount, 0);
    EXPECT_EQ(n.placedCount, 0);
    EXPECT_EQ(n.orbitPhase, 0);
    EXPECT_EQ(n.storyObjectCount, 0);
    EXPECT_EQ(n.placedX[1], 0.0f);
    EXPECT_EQ(n.placedY[1], 0.0f);
    EXPECT_EQ(n.placedTrigger[3], 0);
    EXPECT_EQ(n.releaseSignal, 0);
    EXPECT_EQ(n.shadowHeight, -6.0f);
    EXPECT_TRUE(Objects().empty());
}

// The frame part runs in hit-stop too; the action does not.
TEST_F(NimbelFrame, HitStopHoldsTheActionButNotTheFramePart) {
    Nimbel& n = Start();
    n.SetAction(300);
    n.hitStop = 5;
    n.downOffset[1] = 0;
    n.orbitPhase = 358;
    harness.Step(2);
    EXPECT_EQ(n.action, 300);
    EXPECT_EQ(n.frameIndex, 0);
    EXPECT_EQ(n.sequenceElapsed, 0);
    EXPECT_EQ(n.downOffset[1], 100);
    EXPECT_EQ(n.orbitPhase, 0) << "359, then 0: never 360";
}

TEST_F(NimbelFrame, AKnockOutClearsTheStrikerCountsAndAHurtDropsTheReleaseSignal) {
    Nimbel& n = Start();
    n.orbitCount = 3;
    n.placedCount = 2;
    n.releaseSignal = 1;
    n.Update();
    EXPECT_EQ(n.orbitCount, 3);
    EXPECT_EQ(n.releaseSignal, 1);
    n.SetAction(60);
    n.Update();
    EXPECT_EQ(n.releaseSignal, 0);
    n.life = 0;
    n.Update();
    EXPECT_EQ(n.orbitCount, 0);
    EXPECT_EQ(n.placedCount, 0);
}

// The placed table is a stack that never leaves its four entries: a count driven below 0 (a knock-
// out clears it while placed strikers still leave) takes entry 0 next, a full table gives none,
// and leaving never goes below 0. The orbit count stays within 0..3 alike.
TEST_F(NimbelFrame, ThePlacedTableAndTheOrbitCountStayWithinTheirBounds) {
    Nimbel& n = Start();
    n.LeavePlacedEntry();
    EXPECT_EQ(n.placedCount, 0);
    n.placedCount = -2;
    EXPECT_EQ(n.TakePlacedEntry(), 0);
    EXPECT_EQ(n.placedCount, 1);
    for (int16_t expected = 1; expected < Nimbel::kPlacedEntries; ++expected)
        EXPECT_EQ(n.TakePlacedEntry(), expected);
    EXPECT_EQ(n.TakePlacedEntry(), -1);
    EXPECT_EQ(n.placedCount, Nimbel::kPlacedEntries);
    for (int i = 0; i < 5; ++i)
        n.AddOrbiting();
    EXPECT_EQ(n.orbitCount, 3);
    for (int i = 0; i < 5; ++i)
        n.LeaveOrbiting();
    EXPECT_EQ(n.orbitCount, 0);
}

// One guard flash per run of guard actions, 60 ahead at 110 standing, 60 crouching, 100 in the air.
TEST_F(NimbelFrame, AGuardRunSpawnsOneGuardFlashAtItsPoint) {
    struct Case {
        int16_t guard;
        float above;
    };
    for (const Case c : {Case{150, 110.0f}, Case{155, 60.0f}, Case{158, 100.0f}}) {
        SCOPED_TRACE(c.guard);
        Nimbel& n = Start();
        dummy->x = 900.0f;
        n.SetAction(c.guard);
        n.Update();
        ASSERT_EQ(Objects(998).size(), 1u);
        EXPECT_FLOAT_EQ(Objects(998)[0]->x - n.x, 60.0f);
        EXPECT_FLOAT_EQ(Objects(998)[0]->y - n.y, c.above);
        n.Update();
        EXPECT_EQ(Objects(998).size(), 1u);
    }
    Nimbel& n = *nimbel;
    n.SetAction(kActionStand);
    harness.Step(60);
    EXPECT_EQ(n.guardEffectShown, 0);
    EXPECT_TRUE(Objects(998).empty());
}

// A story opponent takes a quarter of the damage under story cards 0..11 and half under 12..15; a
// card broken under 0..11 pauses 300 frames (the first runs in the frame of the break), one under
// 12..15 does not pause.
TEST_F(NimbelFrame, TheStoryCardsSetHisShareOfTheDamageAndThePauseAfterABreak) {
    struct Case {
        int16_t card;
        float defence;
        int16_t pause;
    };
    for (const Case c : {Case{3, 0.25f, 299}, Case{11, 0.25f, 299}, Case{12, 0.5f, 0}, Case{15, 0.5f, 0}}) {
        SCOPED_TRACE(c.card);
        Nimbel& n = Start();
        n.controlMode = kControlStoryComputer;
        HandCard card;
        card.id = c.card;
        n.hand.push_back(card);
        n.cardsInHand = 1;
        n.Update();
        EXPECT_FLOAT_EQ(n.defenceFactor, c.defence);
        n.storyCardPhase = 1;
        n.damageTally = n.maxLife;
        n.Update();
        EXPECT_EQ(n.action, 149);
        EXPECT_EQ(n.storyOpeningTimer, c.pause);
    }
}

// A pattern whose moves lack the sequences and frames their handlers wait for (one frame each):
// every handler plays through and he comes back to standing, crouching or falling, never stuck.
TEST_F(NimbelFrame, MovesWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t moves[] = {197, 199, 200, 201, 202, 203, 214, 217, 223, 224, 225, 300, 301, 302, 304,
                             305, 306, 307, 308, 309, 322, 400, 402, 404, 410, 412, 414, 416, 408, 418,
                             419, 540, 541, 542, 545, 546, 547, 548, 550, 560, 565, 566, 567, 568, 569,
                             570};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Nimbel& n = Start();
        FrameBook book;
        for (const int16_t id : moves) {
            book.Put(n.actions, id, FrameBuilder());
            n.actions[id]->loop = 0;  // one frame, played once
        }
        n.spirit = 1000;
        const bool air = move == 202 || move == 203 || move == 214 || move == 217 || move == 225 ||
                         (move >= 306 && move <= 309) || move == 404 || move == 414 || move == 416 || move == 542 ||
                         move == 547 || move == 548 || move == 567 || move == 569;
        n.y = air ? 200.0f : 0.0f;
        n.SetAction(move);
        harness.Step(300);
        EXPECT_TRUE(n.action == kActionStand || n.action == kActionCrouching || n.action == kActionFall ||
                    n.action == kActionStandAlt)
            << "stuck in " << n.action;
    }
}

}  // namespace
}  // namespace nimbel_test
