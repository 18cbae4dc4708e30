// Kitterby's fourth move slot and its objects: the held bubble shot, the bubble's curse and its
// re-arm, the field's slowing and its timed effect, and the surge's orbiters leaving together.
#include <gtest/gtest.h>

#include <algorithm>

#include "kitterby_fixture.h"
#include "support/spell_card_run.h"

namespace kitterby_test {
namespace {

using KitterbyFourthSlot = KitterbyFixture;
using test_support::pad::kB;

// Released before frame 4 the shot fires one bubble; held through it, the glint and two bubbles
// from the held sequence. Either way it pays once and ends standing.
TEST_F(KitterbyFourthSlot, TheHeldBubbleShotFiresTwoAndPaysOnce) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "released");
        Kitterby& f = Start();
        f.spirit = 1000;
        Play(test_support::Script({{held ? kB : InputWord{0}, 40}}));
        f.SetAction(560);
        int ticks = 0;
        while (f.action == 560 && ticks++ < 120)
            harness.Step();
        EXPECT_EQ(f.action, kActionStand);
        EXPECT_EQ(Objects(825, 8).size(), held ? 2u : 1u) << "card 103 unlearnt: the bubbles of sequence 8";
        EXPECT_EQ(EffectsOf(62), held ? 1u : 0u);
        EXPECT_EQ(f.spirit, 800);
    }
}

// The bubble lives through its inflation (it has no hits before it), then a clean hit curses the
// opponent for (level + 5) seconds; a second hit before it re-arms (5 frames) does not curse again.
TEST_F(KitterbyFourthSlot, TheBubbleCursesOncePerReArm) {
    Kitterby& f = Start();
    Learn(f, 3, 2);
    CharacterObjectExBase* made = f.SpawnObject(825, 300.0f, 150.0f, 1, 1, 0.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_NE(made, nullptr);
    auto& bubble = static_cast<KitterbyObject&>(*made);
    for (int i = 0; i < 20; ++i)
        bubble.Update();
    ASSERT_NE(bubble.alive, 0) << "still there once inflated";
    EXPECT_EQ(bubble.hitCounter, 4);
    bubble.hitResult = 1;
    bubble.Update();
    EXPECT_EQ(f.buffFrames, 420);
    EXPECT_GE(f.buffKind, 1);
    EXPECT_LE(f.buffKind, 3);
    f.buffFrames = 0;
    bubble.Update();
    EXPECT_EQ(f.buffFrames, 0) << "the same hit does not curse twice";
    for (int i = 0; i < 4; ++i)
        bubble.Update();
    EXPECT_EQ(bubble.hitResult, 0) << "re-armed";
    bubble.hitResult = 2;
    bubble.Update();
    EXPECT_EQ(f.buffFrames, 60) << "a guarded hit curses for level x 30 frames";
    EXPECT_EQ(bubble.alive, 0) << "a guarded hit spends the bubble";
}

// The bubble sheds two sparkles every 30 frames at any angle 0 .. 359, and bursts into eight thrown
// upward (45 down to -224) when the skill is used again.
TEST_F(KitterbyFourthSlot, TheBubblesSparklesFlyAtTheirAngles) {
    Kitterby& f = Start();
    CharacterObjectExBase* made = f.SpawnObject(825, 300.0f, 150.0f, 1, 1, 0.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_NE(made, nullptr);
    const auto sparkles = [this] {
        std::vector<float> angles;
        for (int look = 1; look <= 3; ++look)
            for (KitterbyObject* o : Objects(825, static_cast<int16_t>(look)))
                angles.push_back(o->P(0));
        return angles;
    };
    made->Update();
    const std::vector<float> shed = sparkles();
    ASSERT_EQ(shed.size(), 2u);
    for (const float angle : shed) {
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
    }
    f.SetAction(560);
    made->Update();
    EXPECT_EQ(made->alive, 0);
    const std::vector<float> all = sparkles();
    ASSERT_EQ(all.size(), 10u);
    for (size_t i = 0; i < all.size(); ++i) {
        if (std::find(shed.begin(), shed.end(), all[i]) != shed.end())
            continue;
        EXPECT_LE(all[i], 45.0f);
        EXPECT_GT(all[i], -225.0f);
    }
}

// The opponent standing in the field is slowed (unless hurt) and keeps the field's timed effect
// for (level + 1) x 10 frames, never shortening a longer one.
TEST_F(KitterbyFourthSlot, TheFieldSlowsTheOpponentAndKeepsItsEffectGoing) {
    struct Row {
        const char* what;
        int level;
        int16_t opponentAction;
        int32_t framesBefore;
        float slowed;
        int32_t framesAfter;
    };
    for (const Row r : {Row{"level 0", 0, kActionStand, 0, 0.8f, 10}, Row{"level 3", 3, kActionStand, 0, 0.5f, 40},
                        Row{"a longer effect stays", 2, kActionStand, 200, 0.6f, 200},
                        Row{"a hurt opponent is not slowed", 2, 50, 0, 1.0f, 30}}) {
        SCOPED_TRACE(r.what);
        Kitterby& f = Start();
        Learn(f, 7, r.level);
        f.buffFrames = r.framesBefore;
        Character& opponent = *dummy;
        opponent.SetAction(r.opponentAction);
        opponent.speedFactorX = 1.0f;
        CharacterObjectExBase* made = f.SpawnObject(826, opponent.x, 0.0f, 1, 1, 2.0f, 1.0f, 2.0f);
        ASSERT_NE(made, nullptr);
        made->Update();
        EXPECT_FLOAT_EQ(opponent.speedFactorX, r.slowed);
        EXPECT_EQ(f.buffKind, 2);
        EXPECT_EQ(f.buffFrames, r.framesAfter);
    }
}

// When the surge's trigger is gone the three orbiters leave together, and she may make three
// new ones.
TEST_F(KitterbyFourthSlot, TheSurgesOrbitersLeaveTogether) {
    Kitterby& f = Start();
    Learn(f, 11, 1);
    f.surgeTrigger = 2;
    harness.Step();
    ASSERT_EQ(Objects(827, 5).size(), 3u);
    EXPECT_EQ(f.orbitersOut, 1);
    f.surgeTrigger = 0;
    harness.Step();
    for (KitterbyObject* orbiter : Objects(827, 5))
        EXPECT_EQ(orbiter->objectCounters[0], 1) << "leaving";
    EXPECT_EQ(f.orbitersOut, 0);
    f.surgeTrigger = 3;
    harness.Step();
    EXPECT_EQ(Objects(827, 5).size(), 6u) << "three leaving, three new";
}

// The fans of card 111 (no input starts them) throw seven orbiters from above her head once,
// paying 200 spirit held only 60 frames; the six of the fan take the look of sequence 6 only at
// level 4 (sequence 0 below it).
TEST_F(KitterbyFourthSlot, EachFanThrowsSevenOrbitersAndPaysOnce) {
    for (const int16_t fan : {int16_t{570}, int16_t{571}, int16_t{572}, int16_t{573}})
        for (const int level : {0, 4}) {
            SCOPED_TRACE(testing::Message() << fan << " at level " << level);
            Kitterby& f = Start();
            Learn(f, 11, level);
            f.spirit = 1000;
            if (fan >= 572)
                f.y = 200.0f;
            f.SetAction(fan);
            int throws = 0;
            size_t fanned = 0;
            size_t first = 0;
            for (int tick = 0; tick < 200 && f.action == fan; ++tick) {
                const std::vector<KitterbyObject*> made = test_support::StepAndCollect<KitterbyObject>(harness, f, 827);
                size_t inFan = 0;
                for (const KitterbyObject* o : made)
                    inFan += o->sequenceIndex == (level == 4 ? 6 : 0) ? 1 : 0;
                if (inFan == 0)
                    continue;
                ++throws;
                fanned = inFan;
                first = made.size() - inFan;
                EXPECT_EQ(f.spirit, 800);
                EXPECT_GE(f.spiritDelay, 59);
                EXPECT_LE(f.spiritDelay, 60);
            }
            EXPECT_EQ(throws, 1);
            EXPECT_EQ(fanned, 6u);
            EXPECT_GE(first, 1u) << "the first orbiter, a spark";
        }
}

}  // namespace
}  // namespace kitterby_test
