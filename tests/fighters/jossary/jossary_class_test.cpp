// Jossary's class and the frame of her update: the pool, the reset, the state hash, the power-up
// mode with its pulse, the story card's profile, the guard flash, the hit-stop gate and moves whose
// pattern lacks their frames.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fighter/character_factory.h"
#include "fighter/shared_object_conventions.h"
#include "game/match_settings.h"
#include "jossary_fixture.h"
#include "support/frame_builder.h"
#include "support/state_hash_coverage.h"

namespace jossary_test {
namespace {

TEST(JossaryClass, TheFactoryBuildsJossaryWithHerPoolForCharacterIdSeventeen) {
    MatchPlayer block;
    block.characterId = 17;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Jossary*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "jossary");
    ASSERT_NE(fighter->objects, nullptr);
    EXPECT_EQ(fighter->objects->ObjectCount(), 0u);
}

using JossaryFrame = JossaryFixture;

TEST_F(JossaryFrame, LoadsHerPatternAndStandsThroughAQuietBattle) {
    Jossary& j = Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(j.action, kActionStand);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(JossaryFrame, HerOwnFieldChangesTheStateHash) {
    Jossary& j = Start();
    test_support::ExpectEachChangesStateHash(harness, {{"powerUpTimer", [&] { j.powerUpTimer = 120; }}});
}

// A new round starts without the power-up: its timer, its level (which would otherwise force
// counter hits with nothing to end it), her shadow and her objects.
TEST_F(JossaryFrame, ResetClearsThePowerUpHerShadowAndHerObjects) {
    Jossary& j = Start();
    j.powerUpTimer = 300;
    j.forcedCounterHits = 2;
    j.shadowHeight = 0.0f;
    j.SpawnObject(998, j.x, j.y, j.direction, 1, nullptr, 0);
    ASSERT_EQ(Objects(998).size(), 1u);
    j.Reset();
    EXPECT_EQ(j.powerUpTimer, 0);
    EXPECT_EQ(j.forcedCounterHits, 0);
    EXPECT_EQ(j.shadowHeight, -6.0f);
    EXPECT_TRUE(Objects().empty());
}

// The power-up mode, one frame: level 1 strengthens her by a tenth per level of card 109 above the
// first and ends at her first contact (any hit result but 0 and 1); the strong level doubles her
// damage and stops her card gauge; the mode ends with the timer or her life.
TEST_F(JossaryFrame, ThePowerUpScalesHerAttacksAndEndsAsItsLevelSays) {
    struct Case {
        const char* what;
        int16_t level;
        int8_t card109;
        int32_t timer;
        int32_t life;
        int32_t hitResult;
        float damage;
        float cardGain;
        int16_t levelAfter;
        int32_t timerAfter;
    };
    const Case cases[] = {
        {"level 1, card at 3", 1, 3, 100, 1000, 0, 1.2f, 1.0f, 1, 99},
        {"level 1, card at 1", 1, 1, 100, 1000, 0, 1.0f, 1.0f, 1, 99},
        {"level 1, card at 0", 1, 0, 100, 1000, 0, 1.0f, 1.0f, 1, 99},
        {"level 1, the body off (result 1)", 1, 3, 100, 1000, 1, 1.2f, 1.0f, 1, 99},
        {"level 1 ends at a hit", 1, 3, 100, 1000, 7, 1.0f, 1.0f, 0, 0},
        {"level 1 ends at a guarded hit", 1, 3, 100, 1000, 2, 1.0f, 1.0f, 0, 0},
        {"the strong level", 256, 0, 100, 1000, 0, 2.0f, 0.0f, 256, 99},
        {"the strong level goes on after a hit", 2, 0, 100, 1000, 7, 2.0f, 0.0f, 2, 99},
        {"the timer runs out", 2, 0, 1, 1000, 0, 1.0f, 1.0f, 0, 0},
        {"her life is gone", 256, 0, 100, 0, 0, 1.0f, 1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Jossary& j = Start();
        Learn(j, 9, c.card109);
        j.powerUpTimer = c.timer;
        j.forcedCounterHits = c.level;
        j.life = c.life;
        j.hitResult = c.hitResult;
        j.damageFactor = 1.0f;
        j.cardGainFactor = 1.0f;
        j.Update();
        EXPECT_FLOAT_EQ(j.damageFactor, c.damage);
        EXPECT_FLOAT_EQ(j.cardGainFactor, c.cardGain);
        EXPECT_EQ(j.forcedCounterHits, c.levelAfter);
        EXPECT_EQ(j.powerUpTimer, c.timerAfter);
    }
}

// While the mode lasts her sprite pulses: red and green 64 - 64 cos(phase), the phase 8 degrees a
// frame, blue kept; one of the framework's tints wins over it; once the mode is over the filter
// goes.
TEST_F(JossaryFrame, ThePowerUpPulsesBetweenBlueAndWhiteAndLeavesNoTint) {
    Jossary& j = Start();
    j.powerUpTimer = 30;
    j.forcedCounterHits = 256;
    j.filterColour = 0xFF0000FFu;
    j.Update();
    EXPECT_EQ(j.filterMode, 3);
    EXPECT_FLOAT_EQ(j.tintPhase, 8.0f);
    EXPECT_EQ(j.filterColour, 0xFF0000FFu);  // 64 - 64 cos 8 truncates to 0
    for (int i = 0; i < 10; ++i)
        j.Update();
    const uint32_t level = (j.filterColour >> 8) & 0xFFu;
    EXPECT_EQ(level, (j.filterColour >> 16) & 0xFFu);
    EXPECT_GT(level, 30u);
    EXPECT_EQ(j.filterColour & 0xFFu, 0xFFu);
    // The framework's red tint wins.
    j.redTintTimer = 5;
    const float phase = j.tintPhase;
    j.Update();
    EXPECT_FLOAT_EQ(j.tintPhase, phase);
    j.redTintTimer = 0;
    // The mode ends: the filter goes.
    j.powerUpTimer = 1;
    j.Update();
    j.Update();
    EXPECT_EQ(j.powerUpTimer, 0);
    EXPECT_EQ(j.filterMode, 0);
}

// As a story opponent with a story card at the head of her hand she takes a quarter of the damage,
// cannot be made to flinch and tallies the damage by the card's group; other cards change nothing.
TEST_F(JossaryFrame, AStoryCardGivesHerArmourByItsGroup) {
    struct Case {
        int16_t card;
        float tally;
        float defence;
    };
    for (const Case c : {Case{2, 2.0f, 0.25f}, Case{5, 1.0f, 0.25f}, Case{9, 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.card);
        Jossary& j = Start();
        j.controlMode = kControlStoryComputer;
        j.hand.clear();
        j.hand.push_back(HandCard{c.card, 1, {}});
        j.cardsInHand = 1;
        j.defenceFactor = 1.0f;
        j.damageTallyFactor = 1.0f;
        j.Update();
        EXPECT_FLOAT_EQ(j.damageTallyFactor, c.tally);
        EXPECT_FLOAT_EQ(j.defenceFactor, c.defence);
    }
}

TEST_F(JossaryFrame, HitStopHoldsTheActionButNotTheFramePart) {
    Jossary& j = Start();
    j.SetAction(kActionWalkForward);
    j.hitStop = 5;
    j.downOffset[1] = 0;
    j.powerUpTimer = 4;
    j.forcedCounterHits = 2;
    harness.Step(2);
    EXPECT_EQ(j.action, kActionWalkForward);
    EXPECT_EQ(j.frameIndex, 0);
    EXPECT_EQ(j.sequenceElapsed, 0);
    EXPECT_EQ(j.downOffset[1], 106);
    EXPECT_EQ(j.powerUpTimer, 2);
}

// One guard flash per run of guard actions, 57 ahead at 94 standing, 60 crouching, 100 in the air,
// turning back 10 degrees a frame; when the guard ends the flash sets its counter and fades by 10
// from that frame on in the sequence it shows, and the next guard shows a new one.
TEST_F(JossaryFrame, AGuardRunSpawnsOneGuardFlashAtItsPoint) {
    struct Case {
        int16_t guard;
        float above;
    };
    for (const Case c : {Case{150, 94.0f}, Case{155, 60.0f}, Case{158, 100.0f}}) {
        SCOPED_TRACE(c.guard);
        Jossary& j = Start();
        dummy->x = 900.0f;
        j.SetAction(c.guard);
        j.Update();
        ASSERT_EQ(Objects(998).size(), 1u);
        JossaryObject& flash = *Objects(998)[0];
        EXPECT_FLOAT_EQ(flash.x - j.x, 57.0f);
        EXPECT_FLOAT_EQ(flash.y - j.y, c.above);
        flash.Update();
        EXPECT_FLOAT_EQ(flash.rotationZ, -10.0f);
        j.Update();
        EXPECT_EQ(Objects(998).size(), 1u);
    }
    Jossary& j = *jossary;
    JossaryObject& flash = *Objects(998)[0];
    const int16_t shown = flash.sequenceIndex;
    j.SetAction(kActionStand);
    harness.Step();
    EXPECT_EQ(j.guardEffectShown, 0);
    EXPECT_EQ(flash.objectCounters[0], 1);
    EXPECT_EQ(flash.sequenceIndex, shown) << "it fades in the sequence it shows";
    EXPECT_EQ(shared_objects::Alpha(flash), 245);
    harness.Step(60);
    EXPECT_TRUE(Objects(998).empty());
}

// Her own object ids without behaviour yet are disarmed, play through and end instead of staying
// as a lasting hazard.
TEST_F(JossaryFrame, HerObjectsWithoutBehaviourAreDisarmedAndEnd) {
    for (const int16_t id : {int16_t{807}, int16_t{999}}) {
        SCOPED_TRACE(id);
        Jossary& j = Start();
        FrameBook book;
        book.Put(j.actions, id, FrameBuilder());
        j.actions[id]->loop = 0;
        j.SpawnObject(id, j.x, j.y + 50.0f, j.direction, 1, nullptr, 0);
        ASSERT_EQ(Objects(id).size(), 1u);
        Objects(id)[0]->hitCounter = 3;
        harness.Step(30);
        EXPECT_TRUE(Objects(id).empty());
    }
}

// The still picture 809 (which no move makes) keeps its half alpha, scale and turn where it was
// made and stays until the round's reset empties the pool.
TEST_F(JossaryFrame, TheStillPictureStaysUntilTheReset) {
    Jossary& j = Start();
    j.SpawnObject(809, 300.0f, 40.0f, 1, 1, 30.0f, 1.5f, 0.0f);
    harness.Step(600);
    ASSERT_EQ(Objects(809).size(), 1u);
    const JossaryObject& picture = *Objects(809).front();
    EXPECT_EQ(picture.colour >> 24, 128u);
    EXPECT_EQ(picture.scaleX, 1.5f);
    EXPECT_EQ(picture.rotationZ, 30.0f);
    EXPECT_EQ(picture.x, 300.0f);
    EXPECT_EQ(picture.frameIndex, 0);
    EXPECT_EQ(picture.hitCounter, 0);
    j.Reset();
    EXPECT_TRUE(Objects(809).empty());
}

// A pattern whose moves lack the sequences and frames their handlers wait for (one frame each):
// every handler plays through and she comes back to standing, crouching or falling, never stuck.
TEST_F(JossaryFrame, MovesWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t moves[] = {197, 198, 199, 200, 201, 202, 203, 204, 214, 215, 217, 223, 224,
                             225, 226, 300, 302, 304, 306, 307, 308, 309, 310, 321, 323, 324};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Jossary& j = Start();
        FrameBook book;
        for (const int16_t id : moves) {
            book.Put(j.actions, id, FrameBuilder());
            j.actions[id]->loop = 0;  // one frame, played once
        }
        j.spirit = 1000;
        const bool air = (move >= 202 && move <= 203) || move == 214 || move == 217 || move == 225 || move == 226 ||
                         (move >= 306 && move <= 310);
        j.y = air ? 200.0f : 0.0f;
        j.SetAction(move);
        harness.Step(300);
        EXPECT_TRUE(j.action == kActionStand || j.action == kActionCrouching || j.action == kActionFall ||
                    j.action == kActionStandAlt || j.action == kActionStandUp)
            << "stuck in " << j.action;
    }
}

// The end of her break pause announces the next card with the gauge object 1201 (its frame, in
// sequence 0), once.
TEST_F(JossaryFrame, TheEndOfHerBreakPauseAnnouncesTheNextCard) {
    Jossary& j = Start();
    j.controlMode = kControlStoryComputer;
    j.hand.clear();
    j.hand.push_back(HandCard{4, 1, {}});
    j.cardsInHand = 1;
    j.storyCardPhase = 2;
    j.damageTally = 500;
    j.storyOpeningTimer = 2;
    j.hitStop = 1;  // the frame part only
    j.Update();
    EXPECT_EQ(j.storyOpeningTimer, 1);
    EXPECT_TRUE(Objects(1201, 0).empty());
    j.Update();
    EXPECT_EQ(j.storyOpeningTimer, 0);
    EXPECT_EQ(j.storyCardPhase, 1);
    EXPECT_EQ(j.damageTally, 0);
    EXPECT_EQ(Objects(1201, 0).size(), 1u);
    j.Update();
    EXPECT_EQ(Objects(1201, 0).size(), 1u);
}

}  // namespace
}  // namespace jossary_test
