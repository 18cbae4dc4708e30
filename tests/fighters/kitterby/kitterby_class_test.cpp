// Kitterby's frame: the stance marker of her reset, the timed effect of skill cards 103 and 107
// with its sparks, the surge of card 111 with its orbiters and trigger states, the guard flash
// once per guard, and what hit-stop stops.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "engine/input/input_types.h"
#include "engine/util/random.h"
#include "kitterby_fixture.h"
#include "support/frame_builder.h"

namespace kitterby_test {
namespace {

using KitterbyFrame = KitterbyFixture;

// The reset leaves the stance marker (990 from sequence 4) and its partner (sequence 1) under her,
// both hidden until her stance shows.
TEST_F(KitterbyFrame, TheResetLeavesTheTwoStanceMarkersHidden) {
    Kitterby& f = Start();
    ASSERT_EQ(Objects(990).size(), 2u);
    EXPECT_EQ(Objects(990, 4).size(), 1u);
    EXPECT_EQ(Objects(990, 1).size(), 1u);
    for (KitterbyObject* marker : Objects(990))
        EXPECT_EQ(marker->colour >> 24, 0u);
    // Crouching shows the first marker.
    harness.SetInputScript(0, std::vector<InputWord>(10, input_bits::Down));
    f.SetAction(kActionCrouchDown);
    harness.Step();
    ASSERT_EQ(Objects(990, 1).size(), 1u);
    EXPECT_EQ(Objects(990, 1).front()->colour >> 24, 255u);
}

// The timed effect by kind, with card 107's level winning over card 103's: the opponent's defence
// down, the guard breaker, the life drain; it runs down one frame a frame and ends at 0.
TEST_F(KitterbyFrame, TheTimedEffectActsByItsKindAtTheLevelOfItsCard) {
    struct Case {
        const char* what;
        int32_t kind;
        int8_t card103;
        int8_t card107;
        float defence;  // the opponent's
        uint8_t breaker;
        float drain;
    };
    const Case cases[] = {
        {"defence down at card 103's level 2", 1, 2, 0, 1.2f, 0, 0.0f},
        {"defence down at card 107's level 3", 1, 2, 3, 1.25f, 0, 0.0f},
        {"guard breaker without a level", 2, 0, 0, 1.0f, 1, 0.0f},
        {"life drain without a level", 3, 0, 0, 1.0f, 0, 0.1f},
        {"life drain at level 4", 3, 4, 0, 1.0f, 0, 0.5f},
        {"another kind does nothing", 7, 4, 4, 1.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kitterby& f = Start();
        BattleStateInstance.frameCount = 1;
        f.skillLevels[3] = c.card103;
        f.skillLevels[7] = c.card107;
        f.buffKind = c.kind;
        f.buffFrames = 2;
        dummy->defenceFactor = 1.0f;
        f.guardBreaker = 0;
        f.drainFactor = 0.0f;
        f.Update();
        EXPECT_FLOAT_EQ(dummy->defenceFactor, c.defence);
        EXPECT_EQ(f.guardBreaker, c.breaker);
        EXPECT_FLOAT_EQ(f.drainFactor, c.drain);
        EXPECT_EQ(f.buffFrames, 1);
        f.Update();
        EXPECT_EQ(f.buffFrames, 0);
        EXPECT_EQ(f.buffKind, 0);
    }
}

// Every tenth battle frame the timed effect shows a spark 825 near the opponent: its facing, height
// and x from three draws in that order, its sequence the kind + 3 (a drip, whose start draws its
// two scales).
TEST_F(KitterbyFrame, TheTimedEffectsSparkComesFromThreeDrawsEveryTenthFrame) {
    Kitterby& f = Start();
    f.buffKind = 2;
    f.buffFrames = 100;
    BattleStateInstance.frameCount = 41;
    f.Update();
    EXPECT_TRUE(Objects(825).empty());
    BattleStateInstance.frameCount = 40;
    SeedRandom(77);
    const auto d1 = static_cast<int32_t>(RandomInt(100));
    const auto d2 = static_cast<int32_t>(RandomInt(100));
    const auto d3 = static_cast<int32_t>(RandomInt(150));
    // The drip's own start then draws its two scales.
    const auto sx = static_cast<int32_t>(RandomInt(10));
    const auto sy = static_cast<int32_t>(RandomInt(10));
    const uint32_t next = RandomU32();
    SeedRandom(77);
    f.Update();
    ASSERT_EQ(Objects(825).size(), 1u);
    const KitterbyObject& spark = *Objects(825).front();
    EXPECT_EQ(spark.direction, d1 > 50 ? -1 : 1);
    EXPECT_FLOAT_EQ(spark.y, dummy->y + 75.0f + static_cast<float>(d2));
    EXPECT_FLOAT_EQ(spark.x, dummy->x + 75.0f - static_cast<float>(d3));
    EXPECT_EQ(spark.Param(2), 5.0f);
    EXPECT_FLOAT_EQ(spark.scaleX, 0.5f + 0.1f * static_cast<float>(sx));
    EXPECT_FLOAT_EQ(spark.scaleY, 1.0f + 0.1f * static_cast<float>(sy));
    EXPECT_EQ(RandomU32(), next) << "the spark drew another number of times than three and its two scales";
}

// With card 111 learnt three orbiters circle the opponent; each frame the opponent is in the
// trigger's state starts the surge afresh at (level + 2) x 20 frames, during which her damage rises
// by 1.1 + 0.1 x level.
TEST_F(KitterbyFrame, TheSurgeIsArmedByTheOpponentsStateOfItsTrigger) {
    struct Case {
        const char* what;
        int32_t trigger;
        int16_t opponentAction;
        bool armed;
    };
    const Case cases[] = {
        {"knocked down", 1, 144, true}, {"not knocked down", 1, 71, false}, {"guarding", 2, 152, true},
        {"not guarding", 2, 0, false},  {"attacking", 3, 300, true},        {"standing", 3, 0, false},
        {"dashing", 4, 200, true},      {"flying", 4, 226, true},           {"walking", 4, 4, false},
        {"no trigger", 0, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kitterby& f = Start();
        BattleStateInstance.frameCount = 1;
        f.skillLevels[11] = 2;
        f.surgeTrigger = c.trigger;
        dummy->SetAction(c.opponentAction);
        f.damageFactor = 1.0f;
        f.Update();
        EXPECT_EQ(Objects(827).size(), 3u);
        EXPECT_EQ(f.orbitersOut, 1);
        EXPECT_EQ(f.surgeFrames, c.armed ? 79 : 0);
        EXPECT_FLOAT_EQ(f.damageFactor, c.armed ? 1.3f : 1.0f);
    }
}

// Without card 111 the surge and its trigger are cleared; the orbiters are not made.
TEST_F(KitterbyFrame, WithoutItsCardTheSurgeIsOff) {
    Kitterby& f = Start();
    f.surgeTrigger = 3;
    f.surgeFrames = 30;
    f.Update();
    EXPECT_EQ(f.surgeTrigger, 0);
    EXPECT_EQ(f.surgeFrames, 0);
    EXPECT_TRUE(Objects(827).empty());
}

// One guard flash per unbroken guard, where the guard holds her: 58 above for the standing guards,
// 148 for the crouching ones, 121 (and 50 ahead) in the air.
TEST_F(KitterbyFrame, TheGuardFlashComesOncePerGuardAtItsPoint) {
    struct Case {
        int16_t guard;
        float ahead;
        float above;
    };
    for (const Case c : {Case{151, 40.0f, 58.0f}, Case{155, 40.0f, 148.0f}, Case{158, 50.0f, 121.0f}}) {
        SCOPED_TRACE(c.guard);
        Kitterby& f = Start();
        f.SetAction(c.guard);
        f.Update();
        ASSERT_EQ(Objects(998, 0).size(), 1u);
        EXPECT_FLOAT_EQ(Objects(998, 0).front()->x, f.x + c.ahead);
        EXPECT_FLOAT_EQ(Objects(998, 0).front()->y, f.y + c.above);
        f.SetAction(158);
        f.Update();
        EXPECT_EQ(Objects(998, 0).size(), 1u) << "a second flash while the first lives";
    }
}

// Hit-stop, or the opponent's freeze, stops her action but not her frame's effects.
TEST_F(KitterbyFrame, HitStopStopsTheActionButNotTheEffects) {
    for (const bool frozenByOpponent : {false, true}) {
        SCOPED_TRACE(frozenByOpponent);
        Kitterby& f = Start();
        f.SetAction(kActionWalkForward);
        f.buffKind = 1;
        f.buffFrames = 10;
        if (frozenByOpponent)
            dummy->opponentFreeze = 5;
        else
            f.hitStop = 5;
        const int32_t elapsed = f.sequenceElapsed;
        f.Update();
        EXPECT_EQ(f.sequenceElapsed, elapsed);
        EXPECT_EQ(f.buffFrames, 9);
    }
}

// As a story opponent her head card sets the armour of its group each frame; the frame's weak
// marks raise the tally and show the gauge weak, except for the final cards 16..19, which take 0.4
// of the damage, tally it plainly and keep the gauge at its running stage on any frame.
TEST_F(KitterbyFrame, AStoryCardArmoursHerByItsGroupAndTheFinalCardsHaveNoWeakFrames) {
    struct Case {
        int16_t card;
        int16_t mark;
        float tally;
        float defence;
        int16_t stage;
    };
    const Case cases[] = {{0, 0, 2.0f, 0.25f, 1},  {1, 2, 5.0f, 0.25f, 3},  {13, 1, 6.0f, 0.25f, 3},
                          {16, 0, 1.0f, 0.4f, 1},  {17, 1, 1.0f, 0.4f, 1},  {19, 2, 1.0f, 0.4f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.card << ", mark " << c.mark);
        Kitterby& f = Start();
        f.controlMode = kControlStoryComputer;
        FrameBook book;
        book.Put(f.actions, kActionStand,
                 FrameBuilder().With([&](CharacterFrameData& d) { d.frameShortParams[kFrameValueB] = c.mark; }));
        f.SetAction(kActionStand);
        f.hand.clear();
        f.hand.push_back(HandCard{c.card, 1, {}});
        f.cardsInHand = 1;
        f.hitStop = 1;  // the frame part only
        f.Update();
        EXPECT_FLOAT_EQ(f.damageTallyFactor, c.tally);
        EXPECT_FLOAT_EQ(f.defenceFactor, c.defence);
        EXPECT_EQ(f.gaugeState, c.stage);
    }
}

// The end of her break pause announces the next card with the gauge object 1201.
TEST_F(KitterbyFrame, TheEndOfHerBreakPauseAnnouncesTheNextCard) {
    Kitterby& f = Start();
    f.controlMode = kControlStoryComputer;
    f.hand.clear();
    f.hand.push_back(HandCard{4, 1, {}});
    f.cardsInHand = 1;
    f.storyOpeningTimer = 2;
    f.hitStop = 1;
    f.Update();
    EXPECT_EQ(f.storyOpeningTimer, 1);
    EXPECT_TRUE(Objects(1201, 0).empty());
    f.Update();
    EXPECT_EQ(f.storyOpeningTimer, 0);
    EXPECT_EQ(Objects(1201, 0).size(), 1u);
}

}  // namespace
}  // namespace kitterby_test
