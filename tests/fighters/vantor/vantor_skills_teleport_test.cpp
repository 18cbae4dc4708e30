/*
 * Checks Vantor's teleports (540, 541, 545 and 546), counter stance (550 and 551) and rising
 * attack (560) by stepping the arena and comparing position, fade, speed and spawned objects with
 * exact values. One test enters the motions as input; the others set the action directly and run
 * to a chosen sequence and frame. Contacts and clashes are imitated by writing hitResult, so no
 * opponent has to attack. Expected positions include the move made in the frame where a sequence
 * begins, which is why many are written as a placement plus one frame's speed.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "fighter/shared_object_conventions.h"
#include "support/fighter_arena.h"
#include "vantor_skill_fixture.h"

namespace vantor_test {
namespace {

using input_bits::Down;
using input_bits::Left;
using input_bits::Right;

using test_support::pad::kB;
using test_support::pad::kC;
// A copy, so changing the fixture's value means changing this one too. It gives the spot where the
// high teleport comes back: 1100 - 180 + 6 = 926.
constexpr float kOpponentX = 1100.0f;  // the fixture's opponentX

// Keeps the fixture's own start position, so the expected x values in these tests are counted from
// 400.
struct TeleportSkills : VantorSkillFixture {
    // The action started directly (0: left standing), card 100 + k learned at level levels[k] (the
    // others never).
    void Start(int16_t action, float height, std::initializer_list<std::pair<int, int8_t>> levels = {}) {
        Prepare(height, levels);
        if (action != 0)
            vantor->SetAction(action);
    }
};

// Runs each motion with the cards that select its action, then lets the action finish to see that
// it paid, ended in a neutral state and left the fighter fully visible.
TEST_F(TeleportSkills, MotionsStartTheSkillOfTheLearnedCard) {
    struct Case {
        const char* name;
        bool air;
        std::vector<InputWord> motion;
        int learnedCard;  // learned at level 1; 0 none
        int16_t action;
    };
    const std::vector<InputWord> k421B = {Left, Left, Down, Down, Down | Left, Down | Left | kB};
    const std::vector<InputWord> k421C = {Left, Left, Down, Down, Down | Left, Down | Left | kC};
    const std::vector<InputWord> k623B = {Right, Right, Down, Down, Down | Right, Down | Right | kB};
    const Case cases[] = {
        {"421B", false, k421B, 0, 540},
        {"421C", false, k421C, 0, 541},
        {"421B card 106", false, k421B, 106, 545},
        {"421C card 106", false, k421C, 106, 546},
        {"421B card 110", false, k421B, 110, 550},
        {"421C card 110", false, k421C, 110, 551},
        {"623B", false, k623B, 0, 560},
        {"air 421B card 106", true, k421B, 106, 545},
        {"air 421C", true, k421C, 0, 541},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.learnedCard != 0)
            Start(kActionStand, 0.0f, {{0, 0}, {c.learnedCard - 100, 1}});
        else
            Start(kActionStand, 0.0f, {{0, 0}});
        // Reset for every case so that none begins with the value left by the case before.
        vantor->airSkillUsed = 0;
        // The air cases start 400 up and are left to fall while the motion is entered, so the
        // height must outlast the six frames of input.
        if (c.air) {
            vantor->SetAction(kActionFall);
            vantor->y = 400.0f;
        }
        // The script counts from the first frame the harness ever ran, so one neutral word is
        // needed for each frame already gone. After 250 frames, 250 zeros come first and the
        // motion begins on the next step.
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.insert(script.end(), c.motion.begin(), c.motion.end());
        harness.SetInputScript(0, script);
        bool started = false;
        for (int frame = 0; frame < 10 && !started; ++frame) {
            Step();
            started = vantor->action == c.action;
        }
        ASSERT_TRUE(started) << "running " << vantor->action;
        RunWhile(c.action);
        EXPECT_LT(vantor->spirit, 1000) << "an orb is paid";
        EXPECT_TRUE(vantor->action == kActionStand || vantor->action == kActionStandAlt ||
                    vantor->action == kActionFall)
            << "ends in " << vantor->action;
        EXPECT_EQ(shared_objects::Alpha(*vantor), 255) << "seen again";
    }
}

// The level of card 102 shortens only the hover: 8 updates at level 0, 4 at levels 1 and 2, 2 at
// levels 3 and 4. The place of return and the dive speed are the same for all.
TEST_F(TeleportSkills, TheHighTeleportComesBackShortOfTheOpponentHoversByItsLevelAndDives) {
    // The hover frame lasts 8 in the pattern.
    const std::pair<int8_t, int> cases[] = {{0, 8}, {1, 4}, {2, 4}, {3, 2}, {4, 2}};
    for (const auto& [level, hover] : cases) {
        SCOPED_TRACE(testing::Message() << "card 102 at level " << int{level});
        Start(540, 0.0f, {{2, level}});
        RunTo(1);
        // Ten frames of 25 take the alpha from 255 to 5. The scale shrinks alongside, and its
        // check allows a small remainder from float arithmetic.
        EXPECT_EQ(shared_objects::Alpha(*vantor), 5) << "faded out by 25 a frame";
        EXPECT_LE(vantor->scaleX, 0.0f + 1e-4f);
        RunTo(2);
        // Placed 180 short of the opponent at height 200, then moved by its speeds once.
        EXPECT_FLOAT_EQ(vantor->x, kOpponentX - 180.0f + 6.0f);
        EXPECT_FLOAT_EQ(vantor->y, 208.0f);
        EXPECT_EQ(vantor->skillIndex, 2);
        RunTo(2, 5);
        EXPECT_EQ(shared_objects::Alpha(*vantor), 255);
        EXPECT_FLOAT_EQ(vantor->scaleX, 1.0f);
        int hovered = 0;
        // Counts the updates that begin on frame 5, including the one that leaves it, which is the
        // length the table gives.
        while (vantor->frameIndex == 5) {
            ++hovered;
            Step();
        }
        EXPECT_EQ(hovered, hover);
        RunTo(2, 7);
        EXPECT_FLOAT_EQ(vantor->vy, -24.0f);
        RunWhile(540);
        EXPECT_EQ(vantor->action, kActionStand);
        EXPECT_FLOAT_EQ(vantor->y, 0.0f);
        const std::vector<SkillSpawn> effect = Of(820);
        ASSERT_EQ(effect.size(), 1u);
        EXPECT_EQ(effect[0].ownerSequence, 3);
        EXPECT_FLOAT_EQ(effect[0].p[2], 3.0f);
    }
}

// The return point is counted from the fighter, not from the opponent: 100 ahead and 50 up, plus
// one frame of movement.
TEST_F(TeleportSkills, TheLowTeleportComesBackInFrontAndHitsAgainSixFramesAfterEachContact) {
    Start(541, 0.0f);
    RunTo(1);
    EXPECT_FLOAT_EQ(vantor->x, 400.0f + 100.0f + 12.5f);
    EXPECT_FLOAT_EQ(vantor->y, 50.0f + 6.0f);
    RunTo(3);
    EXPECT_FLOAT_EQ(vantor->y, 0.0f);
    EXPECT_EQ(shared_objects::Alpha(*vantor), 255);
    ASSERT_EQ(Of(820).size(), 1u);
    EXPECT_FLOAT_EQ(Of(820)[0].p[2], 0.0f);
    // A contact: the hit result clears six frames later.
    vantor->hitResult = 1;
    // Counts the steps until the hit result is cleared and the attack can connect again. The limit
    // of 20 ends the loop if that never happens, and the comparison then fails.
    int frames = 0;
    while (vantor->hitResult != 0 && frames < 20) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 6);
    RunTo(4);
    EXPECT_EQ(vantor->hitCounter, 1);
    // The speed is read before the step because the slide loses 0.8 a frame and stops at zero
    // instead of turning backwards.
    const float before = vantor->vx;
    Step();
    EXPECT_FLOAT_EQ(vantor->vx, before > 0.8f ? before - 0.8f : 0.0f);
    RunWhile(541);
    EXPECT_EQ(vantor->action, kActionStand);
    EXPECT_GE(vantor->vx, 0.0f);
}

// Covers the frame where sequence 3 hands over to 4. Both add to the re-arm counter in that one
// update, so it goes from 0 to 2, still short of the six that clear the hit result.
TEST_F(TeleportSkills, TheLowTeleportCountsItsReArmInBothSequencesOnTheFrameItMovesOn) {
    Start(541, 0.0f);
    RunTo(3);
    while (vantor->action == 541 && vantor->sequenceIndex == 3 && vantor->sequenceElapsed < 8)
        Step();
    ASSERT_EQ(vantor->sequenceIndex, 3);
    ASSERT_EQ(vantor->sequenceElapsed, 8);
    // Set on the last frame of sequence 3, so that the next step is the one that changes sequence
    // with a contact still pending.
    vantor->hitResult = 1;
    vantor->actionCounters[2] = 0;
    Step();
    ASSERT_EQ(vantor->sequenceIndex, 4);
    EXPECT_EQ(vantor->actionCounters[2], 2);
    EXPECT_EQ(vantor->hitResult, 1);
}

TEST_F(TeleportSkills, TheAirTeleportsRiseAtMostTo350AndFireAFanPerWaveTheirLevelAllows) {
    struct Case {
        int16_t action;
        float height;
        int8_t level;
        float backAt;  // height at the start of sequence 2, before the frame's move
        int fans;
    };
    // The return height is 150 above the start, capped at 350: from 300 the sum would be 450, so
    // 350 is used. The forms gain waves at different levels; at level 2, 545 fires two fans while
    // 546 still fires one.
    const Case cases[] = {
        {545, 0.0f, 1, 150.0f, 1}, {545, 300.0f, 2, 350.0f, 2}, {545, 0.0f, 4, 150.0f, 3},
        {546, 0.0f, 2, 150.0f, 1}, {546, 0.0f, 3, 150.0f, 2},   {546, 250.0f, 4, 350.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " from " << c.height << " at level " << int{c.level});
        Start(c.action, c.height, {{6, c.level}});
        RunTo(2);
        EXPECT_FLOAT_EQ(vantor->y, c.backAt + 10.0f);
        // 545 comes back where it stood and drifts 5 forward, to 405. 546 comes back 320 behind
        // and drifts 5 back, to 75.
        EXPECT_FLOAT_EQ(vantor->x, c.action == 545 ? 405.0f : 400.0f - 320.0f - 5.0f);
        RunWhile(c.action);
        std::vector<SkillSpawn> shots;
        std::vector<float> glows;
        // Shots and glows share object 821 and are told apart by their parameters: 25 in p[1]
        // marks a shot, and what remains is sorted by p[2].
        for (const SkillSpawn& s : Of(821)) {
            if (s.p[1] == 25.0f)
                shots.push_back(s);
            else if (s.p[2] != 2.0f)  // not the burst of a shot that bounced
                glows.push_back(s.p[2]);
        }
        ASSERT_EQ(shots.size(), static_cast<size_t>(6 * c.fans));
        // The rise glow (3.0) ends on its first update, within the frame that makes it.
        EXPECT_EQ(glows, (std::vector<float>{4.0f}));
        // Only the first fan's angles are checked. For 545 they climb from 30 to 75 in steps of 9;
        // for 546 they drop from 40 to -5.
        for (size_t k = 0; k < 6; ++k) {
            const float a =
                c.action == 545 ? 9.0f * static_cast<float>(k) + 30.0f : 40.0f - 9.0f * static_cast<float>(k);
            EXPECT_FLOAT_EQ(shots[k].p[0], a);
        }
        EXPECT_TRUE(vantor->action == kActionFall || vantor->action == kActionStand) << vantor->action;
    }
}

// With no clash the stance still costs spirit, but it ends standing and makes none of the 822
// objects.
TEST_F(TeleportSkills, TheCounterStanceStandsWhenNothingMeetsIt) {
    Start(550, 0.0f, {{10, 1}});
    RunTo(0, 3);
    EXPECT_LT(vantor->spirit, 1000);
    EXPECT_EQ(vantor->skillIndex, 10);
    RunWhile(550);
    EXPECT_EQ(vantor->action, kActionStand);
    EXPECT_TRUE(Of(822).empty());
}

TEST_F(TeleportSkills, AClashWithTheStanceThrowsRingsAndAStarOfBladesThenJumpsBack) {
    Start(551, 0.0f, {{10, 1}});
    RunTo(0, 2);
    // Stands in for a clash. The next update must react by entering sequence 1 and clearing the
    // value, or the same clash could be answered again.
    vantor->hitResult = 3;
    Step();
    ASSERT_EQ(vantor->sequenceIndex, 1);
    EXPECT_EQ(vantor->hitResult, 0);
    RunTo(2);
    // The counter lasts three frames of 10: a ring at frame timers 0, 3, 6 and 9, a star at 0.
    std::vector<SkillSpawn> ring;
    // Both kinds are object 822 and differ in p[2], 4 for the rings and 0 for the stars. Three
    // frames with four rings of eight make 96, and one star of 25 in each frame makes 75.
    std::vector<SkillSpawn> star;
    for (const SkillSpawn& s : Of(822)) {
        if (s.p[2] == 4.0f)
            ring.push_back(s);
        else if (s.p[2] == 0.0f)
            star.push_back(s);
    }
    ASSERT_EQ(ring.size(), 3u * 4u * 8u);
    ASSERT_EQ(star.size(), 3u * 25u);
    // Each ring blade has its own 45 degree slice, so an exact angle is not expected: blade 0 lies
    // from 0 up to 45, blade 7 from 315 up to 360.
    for (size_t i = 0; i < ring.size(); ++i) {
        const float low = 45.0f * static_cast<float>(i % 8);
        EXPECT_GE(ring[i].p[0], low);
        EXPECT_LT(ring[i].p[0], low + 45.0f);
    }
    // The first star has five arms of five blades, 72 degrees apart. Within an arm the given
    // speeds run 8, 26, 44, 62 and 80, which the slowdown turns into 6.8 up to 68.
    for (size_t n = 0; n < 25; ++n) {
        EXPECT_FLOAT_EQ(star[n].p[0], 72.0f * static_cast<float>(n / 5) + 72.0f);
        // The speed as given, slowed once by the blade's first wait.
        EXPECT_NEAR(star[n].p[1], (18.0f * static_cast<float>(n % 5) + 8.0f) * 0.85f, 1e-3f);
        EXPECT_FLOAT_EQ(star[n].p[3], static_cast<float>(n % 5) + 30.0f);
    }
    // The back jump: 200 back in one frame, then 2 a frame, unseen and fading in.
    EXPECT_FLOAT_EQ(vantor->x, 200.0f);
    EXPECT_EQ(shared_objects::Alpha(*vantor), 0);
    Step();
    EXPECT_FLOAT_EQ(vantor->vx, -2.0f);
    EXPECT_EQ(shared_objects::Alpha(*vantor), 10);
    RunWhile(551);
    EXPECT_EQ(vantor->action, kActionStandAlt);
    EXPECT_EQ(shared_objects::Alpha(*vantor), 255);
    EXPECT_FLOAT_EQ(vantor->y, 0.0f);
}

// Level 4 is the first to give the protection. The attack itself, with its single 825 object and
// the landing in sequence 3, must be the same at every level tested.
TEST_F(TeleportSkills, TheRisingAttackIsMeleeProofInItsStartUpFromLevel4AndLands) {
    // 2 frames, counted down once at the end of the frame.
    const std::pair<int8_t, int16_t> cases[] = {{0, 0}, {3, 0}, {4, 1}};
    for (const auto& [level, invulnerable] : cases) {
        SCOPED_TRACE(testing::Message() << "card 103 at level " << int{level});
        Start(560, 0.0f, {{3, level}});
        // Cleared before the first step so that a non-zero value afterwards can only come from the
        // attack.
        vantor->strikeInvulnerable = 0;
        Step();
        EXPECT_EQ(vantor->strikeInvulnerable, invulnerable);
        RunTo(1);
        EXPECT_LT(vantor->spirit, 1000);
        const std::vector<SkillSpawn> effect = Of(825);
        ASSERT_EQ(effect.size(), 1u);
        EXPECT_FLOAT_EQ(effect[0].p[1], 12.0f);
        EXPECT_GT(vantor->y, 0.0f);
        RunTo(3);
        EXPECT_FLOAT_EQ(vantor->y, 0.0f);
        RunWhile(560);
        EXPECT_EQ(vantor->action, kActionStand);
    }
}

}  // namespace
}  // namespace vantor_test
