// Morwick's class and the frame of her update: the factory, the pool, the reset, the state hash,
// the stance of spell card 606 and the summons' timer, the guard flash, the hit-stop gate, the
// story knock-down and the start of the story knock-out event, and moves whose pattern lacks their
// frames.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "fighter/character_factory.h"
#include "morwick_fixture.h"
#include "support/frame_builder.h"
#include "support/state_hash_coverage.h"

namespace morwick_test {
namespace {

// The hand holds these cards, the first at its head.
void HoldCards(Character& f, const std::deque<uint16_t>& cards) {
    f.hand.clear();
    for (const uint16_t card : cards)
        f.hand.push_back(HandCard{static_cast<int16_t>(card), 1, {}});
    f.cardsInHand = static_cast<int8_t>(cards.size());
}

TEST(MorwickClass, TheFactoryBuildsMorwickWithHerPoolForCharacterIdFourteen) {
    MatchPlayer block;
    block.characterId = 14;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Morwick*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "morwick");
    ASSERT_NE(fighter->objects, nullptr);
    EXPECT_EQ(fighter->objects->ObjectCount(), 0u);
}

using MorwickFrame = MorwickFixture;

TEST_F(MorwickFrame, LoadsHerPatternAndStandsThroughAQuietBattle) {
    Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(morwick->action, kActionStand);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(MorwickFrame, HerOwnFieldsChangeTheStateHash) {
    Morwick& m = Start();
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"groundShift", [&] { m.groundShift[7] = 40.0f; }},
                                                          {"storyObjectX", [&] { m.storyObjectX[11] = -1.0f; }},
                                                          {"storyObjectY", [&] { m.storyObjectY[0] = 300.0f; }},
                                                          {"storyObjectNext", [&] { m.storyObjectNext = 3.0f; }},
                                                          {"backgroundLift", [&] { m.backgroundLift = 20.0f; }},
                                                          {"storyEventFlag", [&] { m.storyEventFlag = 1; }},
                                                          {"summonTimer", [&] { m.summonTimer = 300; }},
                                                          {"summonCommand", [&] { m.summonCommand = 2; }},
                                                          {"summonCount", [&] { m.summonCount = 4; }},
                                                          {"stanceFrames", [&] { m.stanceFrames = 900; }},
                                                          {"storyFrameCount", [&] { m.storyFrameCount = 9; }},
                                                          {"airSkillUsed", [&] { m.airSkillUsed = 1; }},
                                                          {"storyKoStage", [&] { m.storyKoStage = 2; }},
                                                      });
}

// After the reset every story-object slot reads 0, not -1 (a slot reads -1 only once its object
// ended).
TEST_F(MorwickFrame, ResetClearsHerFieldsHerShadowAndHerObjects) {
    Morwick& m = Start();
    for (int i = 0; i < Morwick::kGroundColumns; ++i)
        m.groundShift[i] = 40.0f;
    for (int i = 0; i < Morwick::kStoryObjects; ++i)
        m.storyObjectX[i] = m.storyObjectY[i] = -1.0f;
    m.storyObjectNext = 5.0f;
    m.backgroundLift = 12.0f;
    m.storyEventFlag = m.airSkillUsed = 1;
    m.summonTimer = m.summonCommand = m.storyKoStage = 2;
    m.summonCount = m.stanceFrames = m.storyFrameCount = 7;
    m.shadowHeight = 0.0f;
    m.SpawnObject(998, m.x, m.y, m.direction, 1, nullptr, 0);
    ASSERT_EQ(Objects(998).size(), 1u);
    m.Reset();
    for (int i = 0; i < Morwick::kGroundColumns; ++i)
        EXPECT_EQ(m.groundShift[i], 0.0f) << i;
    for (int i = 0; i < Morwick::kStoryObjects; ++i) {
        EXPECT_EQ(m.storyObjectX[i], 0.0f) << i;
        EXPECT_EQ(m.storyObjectY[i], 0.0f) << i;
    }
    EXPECT_EQ(m.storyObjectNext + m.backgroundLift, 0.0f);
    EXPECT_EQ(m.storyEventFlag + m.airSkillUsed, 0);
    EXPECT_EQ(m.summonTimer + m.summonCommand + m.storyKoStage, 0);
    EXPECT_EQ(m.summonCount + m.stanceFrames + m.storyFrameCount, 0);
    EXPECT_EQ(m.shadowHeight, -6.0f);
    EXPECT_TRUE(Objects().empty());
}

// The stance: no card gauge, no flinch, three quarters of the damage taken and no guard, counted
// down in hit-stop as well (the action stands still); any other spell card, her knock-out or the
// opponent's ends it, and 606 itself only in its first sequence.
TEST_F(MorwickFrame, TheStanceHoldsItsFactorsThroughHitStopAndEndsWithAnotherCardOrAKnockOut) {
    Morwick& m = Start();
    m.SetAction(kActionWalkForward);
    m.stanceFrames = 10;
    m.hitStop = 5;
    m.defenceFactor = 1.0f;
    m.Update();
    EXPECT_EQ(m.stanceFrames, 9);
    EXPECT_EQ(m.cardGainFactor, 0.0f);
    EXPECT_EQ(m.armourFactor, 0.0f);
    EXPECT_FLOAT_EQ(m.defenceFactor, 0.75f);
    EXPECT_NE(m.guardDisableTimer, 0);
    EXPECT_EQ(m.sequenceElapsed, 0) << "hit-stop keeps the action still";

    struct Case {
        const char* what;
        int16_t action;
        int16_t sequence;
        int16_t own;
        int16_t opponent;
        bool ends;
    };
    const Case cases[] = {
        {"walking", kActionWalkForward, 0, 5000, 5000, false},
        {"606's first sequence", 606, 0, 5000, 5000, true},
        {"606 from its sequence 1", 606, 1, 5000, 5000, false},
        {"another spell card", 601, 0, 5000, 5000, true},
        {"a system card (690 and up)", 695, 0, 5000, 5000, false},
        {"her knock-out", kActionWalkForward, 0, 0, 5000, true},
        {"the opponent's knock-out", kActionWalkForward, 0, 5000, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        m.action = k.action;
        m.sequenceIndex = k.sequence;
        m.life = k.own;
        dummy->life = k.opponent;
        m.stanceFrames = 10;
        m.Update();
        EXPECT_EQ(m.stanceFrames == 0, k.ends);
    }
}

// The stance keeps her from guarding on its own frames only: its last frame's block is gone once
// that frame's timers have run, so she may guard again from the next frame on.
TEST_F(MorwickFrame, HerGuardComesBackTheFrameAfterTheStanceEnds) {
    Morwick& m = Start();
    m.SetAction(kActionWalkForward);
    m.stanceFrames = 1;
    m.Update();
    EXPECT_EQ(m.stanceFrames, 0);
    EXPECT_NE(m.guardDisableTimer, 0) << "no guard on the stance's last frame";
    m.UpdateTimers();
    EXPECT_EQ(m.guardDisableTimer, 0) << "her guard is back for the next frame";
}

// The summons' timer runs down outside her summoning moves and ends at once when no summoned body
// is left, when she is hurt or when the opponent is knocked out; the order of a frame is cleared at
// the top of every frame.
TEST_F(MorwickFrame, TheSummonsTimerRunsDownOutsideTheSummoningMovesAndEndsWithoutBodies) {
    struct Case {
        const char* what;
        int16_t action;
        int32_t bodies;
        int16_t opponentLife;
        int16_t after;
    };
    const Case cases[] = {
        {"standing, four bodies", kActionStand, 4, 5000, 9},
        {"in the summon 525", 525, 4, 5000, 10},
        {"in an order 529", 529, 1, 5000, 10},
        {"no body left", kActionStand, 0, 5000, 0},
        {"hurt", 60, 4, 5000, 0},
        {"the opponent knocked out", kActionStand, 4, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Morwick& m = Start();
        m.hitStop = 1;  // the frame part only
        m.action = k.action;
        m.summonTimer = 10;
        m.summonCount = k.bodies;
        m.summonCommand = 2;
        dummy->life = k.opponentLife;
        m.Update();
        EXPECT_EQ(m.summonTimer, k.after);
        EXPECT_EQ(m.summonCommand, 0);
    }
}

// The one-per-jump lock of her air skills is lifted once she stands on the floor.
TEST_F(MorwickFrame, TheAirSkillLockIsLiftedOnTheFloorOnly) {
    Morwick& m = Start();
    m.hitStop = 1;
    m.airSkillUsed = 1;
    m.y = 200.0f;
    m.SetAction(kActionFall);
    m.Update();
    EXPECT_EQ(m.airSkillUsed, 1);
    m.y = 0.0f;
    m.SetAction(kActionStand);
    m.Update();
    EXPECT_EQ(m.airSkillUsed, 0);
}

// One guard flash per run of guard actions, 57 ahead and 94 up standing, 60 crouching, 100 in the
// air guard 158.
TEST_F(MorwickFrame, AGuardRunSpawnsOneGuardFlashAtItsPoint) {
    struct Case {
        int16_t guard;
        float above;
    };
    for (const Case k : {Case{150, 94.0f}, Case{155, 60.0f}, Case{158, 100.0f}}) {
        SCOPED_TRACE(k.guard);
        Morwick& m = Start();
        m.SetAction(k.guard);
        m.hitStop = 1;
        m.Update();
        m.Update();
        const std::vector<MorwickObject*> flashes = Objects(MorwickObject::kGuardFlash);
        ASSERT_EQ(flashes.size(), 1u);
        EXPECT_FLOAT_EQ(flashes[0]->x - m.x, 57.0f);
        EXPECT_FLOAT_EQ(flashes[0]->y - m.y, k.above);
    }
}

// The story-controlled Morwick knocked out with her last card a knock-out card (16..19) starts the
// event once: the stone 997 falls from 100 above her and the music fades. Other head cards, other
// hands and other control start nothing.
TEST_F(MorwickFrame, TheStoryKnockOutEventStartsOnceWithAKnockOutCard) {
    struct Case {
        const char* what;
        uint8_t control;
        std::deque<uint16_t> hand;
        int16_t stage;
    };
    const Case cases[] = {
        {"story control, card 16", 2, {16}, 1}, {"story control, card 19", 2, {19}, 1},
        {"story control, card 15", 2, {15}, 0}, {"story control, two cards", 2, {16, 17}, 0},
        {"a player's Morwick", 0, {16}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Morwick& m = Start();
        m.controlMode = k.control;
        HoldCards(m, k.hand);
        m.life = 0;
        m.hitStop = 1;
        m.Update();
        m.Update();
        EXPECT_EQ(m.storyKoStage, k.stage);
        const std::vector<MorwickObject*> stones = Objects(MorwickObject::kFallingStone);
        ASSERT_EQ(stones.size(), static_cast<size_t>(k.stage));
        if (k.stage == 1)
            EXPECT_FLOAT_EQ(stones[0]->y - m.y, 100.0f);
    }
}

// A pattern whose moves lack the sequences and frames their handlers wait for (one frame each):
// every handler of hers plays through and she comes back to standing, crouching or falling, never
// stuck (a spell card and a skill among them).
TEST_F(MorwickFrame, MovesWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t moves[] = {197, 198, 199, 200, 201, 202, 203, 204, 214, 215, 217, 223, 224, 225, 226, 300, 301, 302,
                             304, 307, 308, 309, 310, 400, 401, 404, 405, 410, 412, 414, 416, 408, 418, 606, 540};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Morwick& m = Start();
        FrameBook book;
        for (const int16_t id : moves) {
            book.Put(m.actions, id, FrameBuilder());
            m.actions[id]->loop = 0;  // one frame, played once
        }
        m.spirit = 1000;
        const bool air = move == 202 || move == 203 || move == 214 || move == 217 || move == 225 || move == 226 ||
                         (move >= 307 && move <= 310) || move == 404 || move == 405 || move == 414 || move == 416;
        m.y = air ? 200.0f : 0.0f;
        m.SetAction(move);
        harness.Step(300);
        EXPECT_TRUE(m.action == kActionStand || m.action == kActionCrouching || m.action == kActionFall ||
                    m.action == kActionStandAlt)
            << "stuck in " << m.action;
    }
}

}  // namespace
}  // namespace morwick_test
