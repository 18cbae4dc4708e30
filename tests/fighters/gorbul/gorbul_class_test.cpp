// Gorbul's class and the frame of his update: the factory, the reset, the state hash, his own
// computer player and its draws, the boss armour under story control with its break, and the
// guard spark.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/util/random.h"
#include "fighter/character_factory.h"
#include "game/match_settings.h"
#include "gorbul_fixture.h"
#include "support/frame_builder.h"
#include "support/state_hash_coverage.h"

namespace gorbul_test {
namespace {

TEST(GorbulClass, TheFactoryBuildsGorbulWithHisPoolForId21) {
    MatchPlayer block;
    block.characterId = Gorbul::kCharacterId;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    auto* gorbul = dynamic_cast<Gorbul*>(fighter.get());
    ASSERT_NE(gorbul, nullptr);
    EXPECT_EQ(gorbul->FolderName(), "gorbul");
    EXPECT_NE(gorbul->objects, nullptr);
}

struct GorbulFrame : GorbulFixture {
    FrameBook book;
};

TEST_F(GorbulFrame, LoadsHisPatternAndStandsThroughAQuietBattle) {
    Gorbul& g = Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    g.shadowHeight = 0.0f;
    g.bossBreakTime = 7;
    g.storyRoll = 9;
    g.Reset();
    EXPECT_EQ(g.shadowHeight, -6.0f);
    EXPECT_EQ(g.bossBreakTime, 0);
    EXPECT_EQ(g.storyRoll, 0);
    harness.Step(120);
    EXPECT_EQ(g.action, kActionStand);
}

TEST_F(GorbulFrame, HisOwnFieldsChangeTheStateHash) {
    Gorbul& g = Start();
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"bossBreakTime", [&] { g.bossBreakTime = 300; }},
                                                          {"bossBreakLength", [&] { g.bossBreakLength = 300; }},
                                                          {"storyRoll", [&] { g.storyRoll = 999; }},
                                                      });
}

// His computer player clears every button, command and the stick and keeps him from guarding; it draws the roll every
// frame, and while he is hurt one more number, whose roll of 0..10 out of 100 presses A with a third draw for the stick
// (-1, 0 or 1) on that frame alone. The draws are mirrored here in the same order.
TEST_F(GorbulFrame, HisComputerPlayerPressesANowAndThenOnlyWhileHurt) {
    Gorbul& g = Start();
    int presses = 0;
    for (const int16_t action : {int16_t{0}, int16_t{52}}) {
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(testing::Message() << "action " << action << ", seed " << seed);
            g.SetAction(action);
            g.stickX = 5;
            g.stickY = -3;
            for (int32_t& button : g.buttons)
                button = 7;
            g.specialCommands = 0x20;
            g.movementCommands = 0x1;
            SeedRandom(seed);
            bool press = false;
            int32_t stick = 0;
            if (action != 0) {
                press = RandomU32() % 100 <= 10;
                if (press)
                    stick = static_cast<int32_t>(RandomInt(3)) - 1;
            }
            const auto roll = static_cast<int16_t>(RandomInt(1000));
            const uint32_t next = RandomU32();

            SeedRandom(seed);
            g.UpdateComputerInput();
            EXPECT_EQ(g.buttons[0], press ? 1 : 0);
            for (int button = 1; button < 6; ++button)
                EXPECT_EQ(g.buttons[button], 0);
            EXPECT_EQ(g.specialCommands, 0u);
            EXPECT_EQ(g.movementCommands, 0u);
            EXPECT_EQ(g.stickX, stick);
            EXPECT_EQ(g.stickY, 0);
            EXPECT_EQ(g.storyRoll, roll);
            EXPECT_EQ(g.guardDisableTimer, 2) << "he does not guard";
            EXPECT_EQ(RandomU32(), next) << "another number of draws";
            presses += press ? 1 : 0;
        }
    }
    EXPECT_GT(presses, 5);
    EXPECT_LT(presses, 45);
}

// The story timer runs down in his computer player too, and stops at its lowest value instead of
// wrapping round to a full one after nine minutes; a hurt action forgets the story memory, any
// action below 200 its value and first counter.
TEST_F(GorbulFrame, HisComputerPlayerRunsTheStoryTimerDownWithoutWrapping) {
    Gorbul& g = Start();
    g.fighterCounters[2] = std::numeric_limits<int16_t>::min() + 1;
    g.UpdateComputerInput();
    EXPECT_EQ(g.fighterCounters[2], std::numeric_limits<int16_t>::min());
    g.UpdateComputerInput();
    EXPECT_EQ(g.fighterCounters[2], std::numeric_limits<int16_t>::min());

    for (int16_t& counter : g.fighterCounters)
        counter = 4;
    g.SetAction(kActionStand);
    g.UpdateComputerInput();
    EXPECT_EQ(g.fighterCounters[0], 0);
    EXPECT_EQ(g.fighterCounters[1], 4);
    EXPECT_EQ(g.fighterCounters[3], 4);
    EXPECT_EQ(g.fighterCounters[4], 0);
    g.SetAction(60);
    g.UpdateComputerInput();
    for (int counter = 0; counter <= 4; ++counter)
        EXPECT_EQ(g.fighterCounters[counter], 0) << counter;
}

// Under story control the armour follows the head card's group; the frames marked 1 and 2 weigh
// the damage more (the last group: they lower his defence instead). Without a story card he keeps
// the plain armour, and outside story control none of it applies.
TEST_F(GorbulFrame, TheBossArmourFollowsTheHeadCardAndTheMarkedFrames) {
    struct Case {
        const char* what;
        uint8_t control;
        int16_t card;  // -1: an empty hand
        int16_t mark;
        float defence;
        float tally;
        int16_t look;
    };
    const Case cases[] = {
        {"card 0", kControlStoryComputer, 0, 0, 0.1f, 5.0f, 1},
        {"card 3, mark 1", kControlStoryComputer, 3, 1, 0.1f, 7.5f, 3},
        {"card 2, mark 2", kControlStoryComputer, 2, 2, 0.1f, 15.0f, 3},
        {"card 5, mark 2", kControlStoryComputer, 5, 2, 0.1f, 20.0f, 3},
        {"card 9", kControlStoryComputer, 9, 0, 0.1f, 3.0f, 1},
        {"card 9, mark 1", kControlStoryComputer, 9, 1, 0.1f, 5.0f, 3},
        {"card 14, mark 2", kControlStoryComputer, 14, 2, 0.1f, 10.0f, 3},
        {"card 14, mark 3", kControlStoryComputer, 14, 3, 0.1f, 2.5f, 1},
        {"card 17", kControlStoryComputer, 17, 0, 0.1f, 2.5f, 1},
        {"card 17, mark 1", kControlStoryComputer, 17, 1, 0.2f, 2.5f, 3},
        {"card 19, mark 2", kControlStoryComputer, 19, 2, 0.3f, 2.5f, 3},
        {"card 20", kControlStoryComputer, 20, 1, 0.25f, 2.0f, 0},
        {"card 200", kControlStoryComputer, 200, 0, 0.25f, 2.0f, 0},
        {"an empty hand", kControlStoryComputer, -1, 0, 0.25f, 2.0f, 0},
        {"the computer player", kControlComputer, 0, 1, 1.0f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gorbul& g = Start();
        g.controlMode = c.control;
        g.hand.clear();
        if (c.card >= 0)
            g.hand.push_back(HandCard{c.card, 1, {}});
        g.cardsInHand = static_cast<int8_t>(g.hand.size());
        FrameBuilder frame;
        frame.With([&c](CharacterFrameData& data) { data.frameShortParams[kFrameValueB] = c.mark; });
        book.Put(g.actions, kActionStand, frame);
        g.SetAction(kActionStand);
        g.defenceFactor = 1.0f;
        g.damageTallyFactor = 1.0f;
        g.guardDisableTimer = 0;
        g.Update();
        EXPECT_FLOAT_EQ(g.defenceFactor, c.defence);
        EXPECT_FLOAT_EQ(g.damageTallyFactor, c.tally);
        EXPECT_EQ(g.gaugeState, c.look);
        EXPECT_EQ(g.guardDisableTimer, c.control == kControlStoryComputer ? 2 : 0);
    }
}

// A tally that reaches his life breaks him: turned to the opponent, the break fall 149 and effect
// 53, then 300 frames in which he takes whole damage and cannot recover in the air; after them the
// armour is back with the tally cleared, the story pattern at its first step and the card gauge
// 1201. A break under the last group's cards has no pause.
TEST_F(GorbulFrame, AFullTallyBreaksTheArmourForThreeHundredFrames) {
    for (const int16_t card : {int16_t{6}, int16_t{18}}) {
        SCOPED_TRACE(card);
        Gorbul& g = Start();
        g.controlMode = kControlStoryComputer;
        g.hand.assign({HandCard{card, 1, {}}});
        g.cardsInHand = 1;
        g.storyCardPhase = 1;
        g.direction = -1;
        g.damageTally = g.maxLife;
        g.fighterCounters[3] = 5;
        g.fighterCounters[0] = 4;
        const size_t breakEffects = EffectsOf(53);
        g.Update();
        EXPECT_EQ(g.action, 149);
        EXPECT_EQ(g.direction, 1);
        EXPECT_EQ(g.storyCardPhase, 2);
        EXPECT_EQ(EffectsOf(53), breakEffects + 1);
        if (card >= 16) {
            EXPECT_EQ(g.bossBreakTime, 0);
            continue;
        }
        EXPECT_EQ(g.bossBreakTime, 299) << "the break's frame is its first";
        EXPECT_EQ(g.gaugeState, 2);
        EXPECT_FLOAT_EQ(g.defenceFactor, 1.0f);
        EXPECT_EQ(g.airRecoveryDelay, 6000);
        for (int frame = 0; frame < 297; ++frame)
            g.Update();
        EXPECT_EQ(g.bossBreakTime, 2);
        const size_t gauges = Objects(1201).size();
        g.Update();
        g.Update();
        EXPECT_EQ(g.bossBreakTime, 0);
        EXPECT_EQ(g.storyCardPhase, 1);
        EXPECT_EQ(g.damageTally, 0);
        EXPECT_EQ(g.airRecoveryDelay, 0);
        EXPECT_EQ(g.fighterCounters[3], 1);
        EXPECT_EQ(g.fighterCounters[0], 0);
        EXPECT_GT(Objects(1201).size(), gauges);
    }
}

// Under the last group's cards a marked frame lowers his defence on the frame he breaks too (that
// break has no pause), by the mark of the frame he broke in; a pause still running from an earlier
// card takes whole damage instead.
TEST_F(GorbulFrame, TheLastGroupsMarkedDefenceHoldsOnItsBreakButNotInAPause) {
    struct Case {
        const char* what;
        int32_t tally;  // 0: short of the break
        int16_t pause;
        float defence;
        int16_t look;
    };
    const Case cases[] = {
        {"the break's frame", 1, 0, 0.3f, 2},
        {"a pause left from an earlier card", 0, 50, 1.0f, 2},
        {"the pause's last frame", 0, 1, 0.3f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gorbul& g = Start();
        g.controlMode = kControlStoryComputer;
        g.hand.assign({HandCard{17, 1, {}}});
        g.cardsInHand = 1;
        g.storyCardPhase = 1;
        g.damageTally = c.tally != 0 ? g.maxLife : 0;
        g.bossBreakTime = c.pause;
        FrameBuilder frame;
        frame.With([](CharacterFrameData& data) { data.frameShortParams[kFrameValueB] = 2; });
        book.Put(g.actions, kActionStand, frame);
        g.SetAction(kActionStand);
        g.Update();
        EXPECT_FLOAT_EQ(g.defenceFactor, c.defence);
        EXPECT_EQ(g.gaugeState, c.look);
    }
}

// One spark beside him per spell of guarding, at the height of the guard; it leaves with the
// guard and fades.
TEST_F(GorbulFrame, AGuardShowsOneSparkAtItsHeight) {
    Gorbul& g = Start();
    g.SetAction(150);
    g.Update();
    ASSERT_EQ(Objects(998).size(), 1u);
    g.SetAction(155);
    g.Update();
    harness.Step();
    ASSERT_EQ(Objects(998).size(), 1u);
    EXPECT_FLOAT_EQ(Objects(998).front()->y, g.y + 60.0f);
    EXPECT_NEAR(Objects(998).front()->x, g.x + 57.0f, 15.0f) << "placed before he moved this frame";
    g.SetAction(kActionStand);
    harness.Step(60);
    EXPECT_TRUE(Objects(998).empty());
    EXPECT_EQ(g.guardEffectShown, 0);
}

}  // namespace
}  // namespace gorbul_test

namespace gorbul_test {
namespace {

// The start values of the actions nothing of his starts today (the skills 547, 562, 567, 599 and
// the spell cards 610 to 615) stand ready: from a fighter with every value set, each start sets
// what its row gives and keeps the rest.
TEST_F(GorbulFrame, TheStartValuesOfTheActionsNothingStartsStandReady) {
    struct Case {
        int16_t action;
        float vx, vy, gravity;
        int32_t hitResult;
        int8_t hitCounter;
        uint8_t clearedCounters;  // bit n: actionCounters[n]
        uint8_t held;
        int8_t skill;
    };
    constexpr uint8_t k0134 = 0x1B;
    const Case cases[] = {
        {547, 8.0f, 4.0f, 0.7f, 0, 1, 0, 0, 2},
        {562, 8.0f * 0.2f, 4.0f * 0.2f, 0.0f, 0, 9, 0x0B, 1, 3},
        {567, 0.0f, 0.0f, 0.0f, 0, 1, 0, 1, 7},
        {599, 0.0f, 0.0f, 0.0f, 1, 9, k0134, 7, 20},
        {610, 0.0f, 0.0f, 0.0f, 1, 9, 0x03, 7, 20},
        {611, 0.0f, 0.0f, 0.0f, 1, 9, 0x03, 7, 20},
        {612, 0.0f, 0.0f, 0.0f, 1, 9, k0134, 1, 20},
        {613, 8.0f, 4.0f, 0.7f, 0, 9, 0, 1, 20},
        {615, 0.0f, 0.0f, 0.0f, 1, 9, k0134, 1, 20},
    };
    Gorbul& g = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        g.vx = 8.0f;
        g.vy = 4.0f;
        g.ay = 0.7f;
        g.hitResult = 5;
        g.hitCounter = 9;
        for (int16_t& counter : g.actionCounters)
            counter = 7;
        g.actionFlags[0] = 7;
        g.skillIndex = 20;
        g.SetAction(c.action);
        EXPECT_FLOAT_EQ(g.vx, c.vx);
        EXPECT_FLOAT_EQ(g.vy, c.vy);
        EXPECT_FLOAT_EQ(g.ay, c.gravity);
        EXPECT_EQ(g.hitResult, c.hitResult);
        EXPECT_EQ(g.hitCounter, c.hitCounter);
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(g.actionCounters[n], (c.clearedCounters >> n) & 1 ? 0 : 7) << "counter " << n;
        EXPECT_EQ(g.actionFlags[0], c.held);
        EXPECT_EQ(g.skillIndex, c.skill);
    }
}

// His own start values of the story moves a scenario may start (the common ones do otherwise): the
// story jumps keep a dash's slide, the story fall stops him with its gravity, the story walks and
// the walks 725 and 726 set their own speeds.
TEST_F(GorbulFrame, TheStoryMovesStartWithHisOwnValues) {
    struct Case {
        int16_t action;
        uint8_t sliding;
        float vx, vy, gravity;
        int16_t counter0;
    };
    const Case cases[] = {
        {701, 0, 0.0f, 0.0f, 0.0f, 7},  {703, 1, 8.0f, 4.0f, 0.7f, 7},  {704, 1, 0.0f, 0.0f, 0.5f, 7},
        {705, 0, 6.0f, 4.0f, 0.7f, 7},  {706, 0, -6.0f, 4.0f, 0.7f, 7}, {725, 0, 4.0f, 4.0f, 0.7f, 0},
        {726, 0, -4.0f, 4.0f, 0.7f, 0},
    };
    Gorbul& g = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        g.vx = 8.0f;
        g.vy = 4.0f;
        g.ay = 0.7f;
        g.dashMomentum = c.sliding;
        g.actionCounters[0] = 7;
        g.SetAction(c.action);
        EXPECT_FLOAT_EQ(g.vx, c.vx);
        EXPECT_FLOAT_EQ(g.vy, c.vy);
        EXPECT_FLOAT_EQ(g.ay, c.gravity);
        EXPECT_EQ(g.actionCounters[0], c.counter0);
    }
}

}  // namespace
}  // namespace gorbul_test
