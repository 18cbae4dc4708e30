/*
 * Drives Vantor's rising strike (561), dash-in (565 and 566) and leap (570 to 573) one frame at a
 * time and checks motion, spawned objects, effects and payments against exact numbers. Tests
 * prepare a height and skill levels, start an action from input or by setting it directly, then
 * step to a given sequence and frame before reading the fighter's state. Table cases share one
 * fighter, so each must go through Prepare before it begins. The last test runs inside a whole
 * match, where a real hit on the opponent decides the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "support/fighter_arena.h"
#include "vantor_skill_fixture.h"

namespace vantor_test {
namespace {

using input_bits::Down;
using input_bits::Right;

using test_support::pad::kB;
using test_support::pad::kC;

// Arena for these skills. Start skips motion entry, so tests built on it depend only on the
// action, the height and the skill levels, given as pairs of skill index and level.
struct RisingSkills : VantorSkillFixture {
    RisingSkills() {
        // Far enough apart that the dash-ins and leaps never reach the opponent.
        startX = 200.0f;
        opponentX = 1250.0f;
    }

    // The action started directly.
    void Start(int16_t action, float height, std::initializer_list<std::pair<int, int8_t>> levels = {}) {
        // Prepare comes first because it sets the height and levels the action will run with;
        // SetAction then begins the action from that state.
        Prepare(height, levels);
        vantor->SetAction(action);
    }

    // Steps until the running sequence has run `elapsed` frames.
    void RunToElapsed(int16_t sequence, int16_t elapsed) {
        // Stops when the frame count is reached, when the sequence changes or after 200 steps, so
        // a sequence that ends early cannot trap the loop. The two assertions below then tell
        // which of these happened.
        for (int i = 0; i < 200 && vantor->sequenceIndex == sequence && vantor->sequenceElapsed < elapsed; ++i)
            Step();
        // ASSERT macros return from the function they stand in, so this helper has to be void, and
        // a failure here ends the helper rather than the calling test.
        ASSERT_EQ(vantor->sequenceIndex, sequence);
        ASSERT_EQ(vantor->sequenceElapsed, elapsed);
    }
};

// One input word per frame: forward twice, down twice, down-forward, then down-forward with the
// button. Right is forward because the fighter starts at 200 with the opponent at 1250, so a test
// that swaps the sides needs a mirrored motion.
std::vector<InputWord> Motion623(InputWord button) {
    const auto downRight = static_cast<InputWord>(Down | Right);
    return {Right, Right, Down, Down, downRight, static_cast<InputWord>(downRight | button)};
}

// Covers both ways into a skill with one table: a motion read over several frames, and a card
// played from the hand. Whichever way it starts, the skill must pay once, at the sequence and
// frame listed as its launch.
TEST_F(RisingSkills, MotionsAndCardsStartTheSkillWhichPaysItsOrbAndFeedsTheGaugeOnceAtLaunch) {
    struct Case {
        const char* name;
        bool air;
        InputWord button;  // 0: the head card is played instead of a motion
        int16_t card;
        int learned;  // the card 100 + learned at level 1; 0 none
        int16_t action;
        int8_t skillIndex;
        int16_t launchSequence;
        int16_t launchFrame;
        int16_t followUp;
    };
    // The card rows teach no skill card, yet expect the action that the B motion gives once that
    // card is learned: 565 for card 107, 570 for card 111 on the ground and 572 in the air.
    const Case cases[] = {
        {"623C", false, kC, 0, 0, 561, 3, 1, 0, kActionStand},
        {"623B card 107", false, kB, 0, 107, 565, 7, 0, 2, kActionStand},
        {"623C card 107", false, kC, 0, 107, 566, 7, 0, 2, kActionStand},
        {"623B card 111", false, kB, 0, 111, 570, 11, 2, 0, kActionStand},
        {"623C card 111", false, kC, 0, 111, 571, 11, 2, 0, kActionStand},
        {"air 623B card 111", true, kB, 0, 111, 572, 11, 2, 0, kActionFall},
        {"air 623C card 111", true, kC, 0, 111, 573, 11, 2, 0, kActionFall},
        {"skill card 107", false, 0, 107, 0, 565, 7, 0, 2, kActionStand},
        {"skill card 111", false, 0, 111, 0, 570, 11, 2, 0, kActionStand},
        {"skill card 111 in the air", true, 0, 111, 0, 572, 11, 2, 0, kActionFall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float height = c.air ? 300.0f : 0.0f;
        // Card numbers become skill indices by taking off 100, so 107 sets index 7 to level 1.
        if (c.learned != 0)
            Prepare(height, {{0, 0}, {c.learned - 100, 1}});
        else
            Prepare(height, {{0, 0}});
        bool started = false;
        if (c.button != 0) {
            Press(Motion623(c.button));
            // The motion is six words long, so ten frames leave four to spare. Leaving the loop on
            // the frame the action appears keeps the checks below close to its start.
            for (int frame = 0; frame < 10 && !started; ++frame) {
                if (c.air)
                    vantor->y = height;  // floats while the motion is entered
                Step();
                started = vantor->action == c.action;
            }
        } else {
            // The card route runs no frame: the hand and button state are written directly and
            // HandleInput is called once, so the action must be set before the next Step. The hand
            // must be empty afterwards.
            if (c.air)
                vantor->vy = -1.0f;
            vantor->hand = {HandCard{c.card, 1, {}}};
            vantor->cardsInHand = 1;
            vantor->buttons[5] = 1;
            vantor->HandleInput();
            started = vantor->action == c.action;
            EXPECT_TRUE(vantor->hand.empty()) << "the card is spent";
        }
        ASSERT_TRUE(started) << "running " << vantor->action;
        // After the card route this is the first frame the action runs, which has to happen before
        // skillIndex can be compared.
        Step();
        EXPECT_EQ(vantor->skillIndex, c.skillIndex);
        RunWhile(c.action);
        EXPECT_EQ(vantor->action, c.followUp);
        // Checked only after the action has ended, so a second payment at any point in it would
        // show up here. The list must also start empty in each case, or the count would include
        // earlier payments.
        ASSERT_EQ(payments.size(), 1u);
        EXPECT_EQ(payments[0].spirit, -200);
        EXPECT_EQ(payments[0].spiritDelay, 119) << "120, counted down once at the end of the frame";
        EXPECT_EQ(payments[0].gauge, 50);
        EXPECT_EQ(payments[0].sequence, c.launchSequence);
        EXPECT_EQ(payments[0].frame, c.launchFrame);
    }
}

// Follows 561 through its path: the 825 object is made in sequence 0, the launch comes with
// sequence 1 and the landing with sequence 3.
TEST_F(RisingSkills, TheRisingStrikeRidesItsEffectUpAndLands) {
    Start(561, 0.0f);
    RunTo(0, 3);
    ASSERT_EQ(Of(825).size(), 1u);
    const SkillSpawn effect = Of(825)[0];
    EXPECT_EQ(effect.ownerSequence, 0);
    EXPECT_FLOAT_EQ(effect.p[1], 12.0f);
    EXPECT_FLOAT_EQ(effect.dx, 0.0f);
    EXPECT_FLOAT_EQ(effect.dy, 0.0f);
    RunTo(1);
    EXPECT_FLOAT_EQ(vantor->vx, 4.5f);
    EXPECT_FLOAT_EQ(vantor->vy, 22.5f);
    // One step takes 0.75 off the climb, from 22.5 to 21.75, which shows that gravity acts from
    // the first frame after the launch.
    Step();
    EXPECT_FLOAT_EQ(vantor->vy, 22.5f - 0.75f);
    // At a steady 0.75 a frame the launch speed of 22.5 is used up in 30 frames and adds up to
    // roughly 340. The 300 checked below is therefore a lower bound with some room, not the exact
    // peak.
    float top = 0.0f;
    while (vantor->action == 561 && vantor->sequenceIndex < 3) {
        Step();
        top = std::max(top, vantor->y);
    }
    EXPECT_GT(top, 300.0f);
    EXPECT_EQ(vantor->sequenceIndex, 3);
    EXPECT_FLOAT_EQ(vantor->y, 0.0f);
    EXPECT_FLOAT_EQ(vantor->vx, 0.0f);
    RunWhile(561);
    EXPECT_EQ(vantor->action, kActionStand);
}

// Runs the dash-in into its stance; the frames of the stance's first update are then next.
void LandInStance(RisingSkills& t, int16_t action, int8_t level) {
    // Index 7 is card 107, whose level decides how long the recovery lasts and whether the extra
    // strike is possible.
    t.Start(action, 0.0f, {{7, level}});
    for (int i = 0; i < 60 && t.vantor->sequenceIndex == 0; ++i)
        t.Step();
    ASSERT_EQ(t.vantor->sequenceIndex, 1);
}

// Checks the launch speeds of both dash forms, then the landing, which clears the height, the
// vertical speed and gravity but leaves the forward speed running.
TEST_F(RisingSkills, TheDashInLandsIntoAStanceThatSparksEveryEightFrames) {
    const struct {
        int16_t action;
        float launchX;
        float launchY;
        float gravity;
    } cases[] = {{565, 10.0f, 2.0f, 0.75f}, {566, 12.5f, 4.0f, 0.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Start(c.action, 0.0f, {{7, 1}});
        RunTo(0, 2);
        EXPECT_FLOAT_EQ(vantor->vx, c.launchX);
        EXPECT_FLOAT_EQ(vantor->vy, c.launchY);
        EXPECT_FLOAT_EQ(vantor->ay, c.gravity);
        while (vantor->sequenceIndex == 0)
            Step();
        ASSERT_EQ(vantor->sequenceIndex, 1);
        EXPECT_FLOAT_EQ(vantor->y, 0.0f);
        EXPECT_FLOAT_EQ(vantor->vy, 0.0f);
        EXPECT_FLOAT_EQ(vantor->ay, 0.0f);
        const std::vector<SkillSpawn> landing = Of(826);
        ASSERT_EQ(landing.size(), 1u);
        EXPECT_FLOAT_EQ(landing[0].dy, 0.0f);
        // A spark 100 ahead on the stance's frames 0, 8, 16 (and 24 for the longer stance of 566).
        const float atLanding = vantor->x;
        // Runs the stance to its end without a press so that every spark has been made before they
        // are counted. The stance of 565 runs frames 0 to 17, giving sparks at 0, 8 and 16; that
        // of 566 runs to 25 and adds one at 24.
        while (vantor->action == c.action && vantor->sequenceIndex == 1)
            Step();
        std::vector<float> sparkX;
        for (const CreatedEffect& e : effects.created)
            if (e.id == 128)
                sparkX.push_back(e.x);
        ASSERT_EQ(sparkX.size(), c.action == 565 ? 3u : 4u);
        // The dash's speed carries on through the stance.
        EXPECT_FLOAT_EQ(sparkX[0], atLanding - c.launchX + 100.0f);
        // Eight frames at the dash speed lie between two sparks: 80 for 565 at 10 a frame, 100 for
        // 566 at 12.5.
        EXPECT_FLOAT_EQ(sparkX[1] - sparkX[0], 8.0f * c.launchX);
    }
}

// Pins down both ends of the press window. A rise needs stance frame 10 or later and a press that
// is still remembered; without both, the stance runs out into sequence 8.
TEST_F(RisingSkills, ARePressRisesOutOfTheStanceFromItsTenthFrameWhileTheWindowIsOpen) {
    struct Case {
        int16_t action;
        int16_t pressAt;  // the stance frame whose update sees the fresh press; -1 none
        int16_t risesAt;  // the stance frame it rises on; -1 for the recovery
        int16_t recoveryAt;
    };
    // A press is remembered through the eighth frame after the one that saw it. Seen on frame 2 it
    // still counts on frame 10, but seen on frame 1 it has lapsed after frame 9, one frame too
    // early to rise.
    const Case cases[] = {
        {565, 1, -1, 18},   // forgotten by the 10th frame
        {565, 2, 10, -1},   // waits for the 10th frame
        {565, 12, 12, -1},  // rises at once
        {565, 17, 17, -1},  // the stance's last frame
        {565, -1, -1, 18},
        {566, -1, -1, 26},
        {566, 24, 24, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " pressed at " << c.pressAt);
        LandInStance(*this, c.action, 1);
        // Each form listens to its own button: B for 565, C for 566.
        const InputWord button = c.action == 565 ? kB : kC;
        int16_t left = -1;
        int16_t leftInto = -1;
        while (vantor->sequenceIndex == 1) {
            // The frame is read before the step, so the value kept in left is the one the leaving
            // update worked with. The press is entered before that same step for the same reason.
            const int16_t frame = vantor->sequenceElapsed;
            if (frame == c.pressAt)
                Press({button});
            Step();
            if (vantor->sequenceIndex != 1) {
                left = frame;
                leftInto = vantor->sequenceIndex;
            }
        }
        if (c.risesAt >= 0) {
            EXPECT_EQ(left, c.risesAt);
            EXPECT_EQ(leftInto, 2);
            // The rise passes from sequence 2 to the strike in 4, where the single 825 object is
            // made; the landing is sequence 6. The recovery in 8 belongs to the path without a
            // press and makes no 825.
            RunTo(4);
            EXPECT_FLOAT_EQ(vantor->vy, 10.0f);
            EXPECT_FLOAT_EQ(vantor->ay, 0.5f);
            EXPECT_EQ(vantor->hitCounter, 1);
            const std::vector<SkillSpawn> strike = Of(825);
            ASSERT_EQ(strike.size(), 1u);
            EXPECT_EQ(strike[0].ownerSequence, 4);
            EXPECT_FLOAT_EQ(strike[0].p[1], 12.0f);
            while (vantor->action == c.action && vantor->sequenceIndex != 6)
                Step();
            EXPECT_EQ(vantor->sequenceIndex, 6) << "lands";
            EXPECT_FLOAT_EQ(vantor->y, 0.0f);
        } else {
            EXPECT_EQ(left, c.recoveryAt);
            EXPECT_EQ(leftInto, 8);
            EXPECT_TRUE(Of(825).empty());
        }
        RunWhile(c.action);
        EXPECT_EQ(vantor->action, kActionStand);
    }
}

// Level 0 and 1 hold recovery frame 2 for the full 8 updates, level 2 for 6, level 3 and above for
// 4. Level 0 can be tested because the action is set directly, without needing the card.
TEST_F(RisingSkills, TheRecoveryIsCutShortByCard107sLevel) {
    const std::pair<int8_t, int> cases[] = {{0, 8}, {1, 8}, {2, 6}, {3, 4}, {4, 4}};
    for (const auto& [level, frames] : cases) {
        SCOPED_TRACE(testing::Message() << "card 107 at level " << int{level});
        LandInStance(*this, 565, level);
        RunTo(8, 2);
        int held = 0;
        float speed = vantor->vx;
        while (vantor->sequenceIndex == 8 && vantor->frameIndex == 2) {
            ++held;
            Step();
            // Friction takes 0.4 off each frame and stops at zero: a speed of 1.0 would go to 0.6,
            // 0.2 and then 0, never backwards. The step that leaves the frame is checked too.
            EXPECT_FLOAT_EQ(vantor->vx, std::max(0.0f, speed - 0.4f));
            speed = vantor->vx;
        }
        EXPECT_EQ(held, frames);
        RunWhile(565);
        EXPECT_EQ(vantor->action, kActionStand);
    }
}

// Varies one condition at a time: the first row meets both, the second lacks the new press and the
// third lacks the level.
TEST_F(RisingSkills, TheExtraStrikeNeedsLevel4AndTheWindowOpenAsTheRisingStrikesFrame4Begins) {
    struct Case {
        const char* name;
        int8_t level;
        bool pressAgain;  // during frame 1 of the rising strike
        bool extra;
    };
    const Case cases[] = {
        {"level 4 pressed again", 4, true, true},
        {"level 4 window closed", 4, false, false},
        {"level 3 pressed again", 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LandInStance(*this, 565, c.level);
        // Frame 12 is past the tenth, so this press rises at once. By the time the extra strike is
        // decided it has lapsed, which is why the row without a second press must stay in sequence
        // 4.
        RunToElapsed(1, 12);
        Press({kB});
        RunTo(4, 1);
        if (c.pressAgain)
            Press({kB});
        RunTo(4, 3);
        // Two frames after frame 3 is reached the choice has been made: sequence 7 for the extra
        // strike, otherwise still 4.
        Step();
        Step();
        EXPECT_EQ(vantor->sequenceIndex, c.extra ? 7 : 4);
        if (c.extra) {
            EXPECT_FLOAT_EQ(vantor->vy, 10.0f);
            EXPECT_EQ(vantor->hitCounter, 1);
            RunTo(7, 1);
            // The first 825 object came from the strike in sequence 4, so the extra strike's own
            // is the second entry.
            const std::vector<SkillSpawn> strikes = Of(825);
            ASSERT_EQ(strikes.size(), 2u);
            // The streak stays where it was made.
            EXPECT_FLOAT_EQ(strikes[1].spawnDx, 85.0f);
            EXPECT_FLOAT_EQ(strikes[1].spawnDy, 117.0f);
            EXPECT_FLOAT_EQ(strikes[1].p[0], -75.0f);
            EXPECT_FLOAT_EQ(strikes[1].p[1], 12.0f);
            EXPECT_FLOAT_EQ(strikes[1].p[2], 1.0f);
            // Back into the fall, never into the recovery.
            while (vantor->action == 565 && vantor->sequenceIndex == 7)
                Step();
            EXPECT_TRUE(vantor->sequenceIndex == 5 || vantor->sequenceIndex == 6) << vantor->sequenceIndex;
        }
        // Counts steps spent in sequence 8 up to the end of the action. A rise, with or without
        // the extra strike, must end without passing through that recovery.
        int recoveryFrames = 0;
        while (vantor->action == 565) {
            Step();
            recoveryFrames += vantor->sequenceIndex == 8 ? 1 : 0;
        }
        EXPECT_EQ(recoveryFrames, 0);
        EXPECT_EQ(vantor->action, kActionStand);
        EXPECT_FLOAT_EQ(vantor->y, 0.0f);
    }
}

// Goes through the leap in order: launch in sequence 1, the hang in sequence 2 and the fall from
// sequence 3. Only the ground forms make the dust effect, and the air forms end falling instead of
// standing.
TEST_F(RisingSkills, TheLeapHangsThirtyFramesInItsStrikeWithAFieldOfItsLevel) {
    struct Case {
        int16_t action;
        float height;
        int8_t level;
        float leapX;
        float leapY;
        bool dust;
        float fieldStart;
        int16_t followUp;
    };
    const Case cases[] = {
        {570, 0.0f, 1, 12.5f, 14.0f, true, 0.0f, kActionStand},
        {571, 0.0f, 3, 18.5f, 15.0f, true, 2.0f, kActionStand},
        {572, 300.0f, 2, 12.5f, 12.0f, false, 0.0f, kActionFall},
        {573, 300.0f, 4, 18.5f, 12.5f, false, 2.0f, kActionFall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Start(c.action, c.height, {{11, c.level}});
        RunTo(1);
        EXPECT_FLOAT_EQ(vantor->vx, c.leapX);
        EXPECT_FLOAT_EQ(vantor->vy, c.leapY);
        EXPECT_FLOAT_EQ(vantor->ay, 0.75f);
        EXPECT_EQ(effects.Count(127), c.dust ? 1 : 0);
        // The forward speed loses 0.1 a frame while leaping, for example 12.5 to 12.4 for action
        // 570.
        Step();
        EXPECT_FLOAT_EQ(vantor->vx, c.leapX - 0.1f);
        RunTo(2);
        EXPECT_FLOAT_EQ(vantor->ay, 0.0f);
        EXPECT_EQ(vantor->hitResult, 1);
        const std::vector<SkillSpawn> field = Of(827);
        ASSERT_EQ(field.size(), 1u);
        EXPECT_FLOAT_EQ(field[0].p[1], 1.0f);
        EXPECT_FLOAT_EQ(field[0].p[2], c.fieldStart);
        // The vertical speed at the start of the strike need not be zero; with gravity off it just
        // has to stay the same until the strike is left.
        const float hangY = vantor->vy;
        // Records the frame count before each step, so it ends as the value the leaving update
        // saw. It would still be -1 if the strike had never been entered.
        int16_t lastElapsed = -1;
        while (vantor->action == c.action && vantor->sequenceIndex == 2) {
            lastElapsed = vantor->sequenceElapsed;
            EXPECT_FLOAT_EQ(vantor->vy, hangY) << "no gravity while it hangs";
            Step();
        }
        EXPECT_EQ(lastElapsed, 30) << "left once more than 29 frames of the strike ran";
        EXPECT_FLOAT_EQ(vantor->ay, 0.5f);
        EXPECT_EQ(vantor->sequenceIndex, 3);
        RunWhile(c.action);
        EXPECT_EQ(vantor->action, c.followUp);
    }
}

// Forces a floor contact in each of the sequences 1, 2 and 3 and expects one step to reach
// sequence 5, skipping whatever lies between.
TEST_F(RisingSkills, ALeapThatMeetsTheFloorEarlyGoesStraightToItsLanding) {
    for (int16_t sequence : {1, 2, 3}) {
        SCOPED_TRACE(sequence);
        Start(570, 0.0f, {{11, 1}});
        RunTo(sequence);
        // Both values are needed: on the floor and moving down. In sequence 2 gravity is off, so
        // the fighter would not come down here by itself. The move would end at -2, and the
        // landing has to put the height back to 0.
        vantor->y = 0.0f;
        vantor->vy = -2.0f;
        Step();
        EXPECT_EQ(vantor->sequenceIndex, 5);
        EXPECT_FLOAT_EQ(vantor->y, 0.0f);
        EXPECT_FLOAT_EQ(vantor->vx, 0.0f);
        RunWhile(570);
        EXPECT_EQ(vantor->action, kActionStand);
    }
}

}  // namespace
}  // namespace vantor_test

namespace vantor_test {
namespace {

// The whole way in a match run by the game's battle manager: the walk in, the motion, the rising
// strike and the hit resolution deciding its contact.
using RisingInAMatch = VantorInAMatch;

// Unlike the tests above, nothing is placed or set by hand: 561 has to come out of the input alone
// and then really hurt the opponent. The motion entered is forward, down, down-forward with C, the
// same order as Motion623.
TEST_F(RisingInAMatch, TheRisingStrikeOfAForwardQuarterCircleWithCHitsTheOpponentUpClose) {
    using namespace input_bits;
    // The match decides which way the fighter faces, so forward is taken from its direction
    // instead of being fixed to Right.
    const InputWord forward = Side(0).direction > 0 ? Right : Left;
    const auto downForward = static_cast<InputWord>(Down | forward);
    // Seventy frames of forward close the distance, since the strike only reaches an opponent
    // nearby. Four neutral frames then separate the walk from the forward that opens the motion.
    std::vector<InputWord> input = Script({{forward, 70}, {0, 4}});
    for (InputWord word : {forward, Down, Down, downForward, static_cast<InputWord>(downForward | kC)})
        input.push_back(word);
    const Outcome outcome = RunUntilOpponentHurt(input, 561);
    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.hurt);
}

}  // namespace
}  // namespace vantor_test
