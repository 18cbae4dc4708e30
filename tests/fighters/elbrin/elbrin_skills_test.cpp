// Elbrin's skills and their objects beyond hurting: the volley's charges by the card's level and
// the other button's cancel, the counter burst's block that holds the opponent and either crashes
// at the stage's edge for its fixed damage or, broken off, lets the opponent fall, the ground
// wave's pillars and the mine's ring of bullets by level, the ring of the orbit skill, and the
// trap's lifetime from its fourth cell (0 when the spawner passed three).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "elbrin_fixture.h"
#include "platform/os/rounding.h"
#include "support/fighter_match_arena.h"

namespace elbrin_test {
namespace {

using namespace test_support::pad;

using ElbrinSkills = ElbrinFixture;

// The volley starts with 3, 4 or 5 charges by card 100's level, and the charge stops at 10 for B
// and 15 for C however long the button is held.
TEST_F(ElbrinSkills, TheVolleyStartsWithChargesByLevelAndStopsAtItsFormsMaximum) {
    struct Case {
        int16_t action;
        int8_t level;
        int16_t start;
        int16_t most;
    };
    const Case cases[] = {
        {500, 0, 3, 10}, {500, 1, 4, 10}, {500, 3, 5, 10}, {501, 4, 5, 15}, {501, 0, 3, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << ", level " << int{c.level});
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        f.spirit = 1000;
        f.learnedSkillLevels[0] = c.level;
        f.UpdateSkillLevels();
        Play(std::vector<InputWord>(400, c.action == 500 ? kB : kC));
        f.SetAction(c.action);
        EXPECT_EQ(f.actionCounters[0], c.start);
        int16_t most = 0;
        for (int i = 0; i < 260 && f.action == c.action && f.sequenceIndex <= 1; ++i) {
            harness.Step();
            most = std::max(most, f.actionCounters[0]);
        }
        EXPECT_EQ(most, c.most);
    }
}

// The other button cancels the charge for 200 spirit only from card 100's level 1 on.
TEST_F(ElbrinSkills, TheOtherButtonCancelsTheChargeFromLevelOne) {
    for (const int8_t level : {0, 1}) {
        SCOPED_TRACE(int{level});
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        f.spirit = 1000;
        f.learnedSkillLevels[0] = level;
        f.UpdateSkillLevels();
        std::vector<InputWord> input(30, kB);
        input.resize(40, kB | kC);
        Play(input);
        f.SetAction(500);
        ASSERT_TRUE(StepUntilSequence(1));
        for (int i = 0; i < 25; ++i)
            harness.Step();
        EXPECT_EQ(f.sequenceIndex, level >= 1 ? 5 : 1);
        EXPECT_EQ(f.spirit, level >= 1 ? 800 : 1000);
    }
}

// A ground wave of the thrown block sends no pillars at card 102's level 0, and 2, 3 or 4 pairs
// at levels 1, 3 and 4.
TEST_F(ElbrinSkills, TheGroundWaveSendsPairsOfPillarsByLevel) {
    struct Case {
        int8_t level;
        size_t pillars;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 4}, Case{3, 6}, Case{4, 8}}) {
        SCOPED_TRACE(int{c.level});
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        f.learnedSkillLevels[2] = c.level;
        f.UpdateSkillLevels();
        f.SpawnObject(820, 640.0f, 0.0f, f.direction, 255, 0.0f, 0.35f, 10.0f);
        for (int i = 0; i < 18; ++i)
            harness.Step();
        EXPECT_EQ(Objects(820, 11).size(), c.pillars);
    }
}

// The mine bursts into 12 bullets at angles 15, 45, ..., 345, and at card 106's level 4 into 16
// whose angles step by 22 from 11, once the opponent comes near after its 20th frame.
TEST_F(ElbrinSkills, TheMineBurstsIntoItsRingOfBulletsByLevel) {
    struct Case {
        int8_t level;
        int count;
        float step;
        float first;
    };
    for (const Case& c : {Case{0, 12, 30.0f, 15.0f}, Case{4, 16, 22.0f, 11.0f}}) {
        SCOPED_TRACE(int{c.level});
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        f.learnedSkillLevels[6] = c.level;
        f.UpdateSkillLevels();
        f.SpawnObject(821, 700.0f, 100.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
        for (int i = 0; i < 25; ++i)
            harness.Step();
        EXPECT_FALSE(Objects(821, 0).empty()) << "burst with the opponent far away";
        dummy->x = 700.0f;
        harness.Step();
        ASSERT_TRUE(Objects(821, 0).empty()) << "no burst with the opponent under it";
        const std::vector<ElbrinObject*> bullets = Objects(821, 3);
        ASSERT_EQ(bullets.size(), static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(bullets[static_cast<size_t>(i)]->P(0), c.first + c.step * static_cast<float>(i)) << i;
    }
}

// The orbit ring is eight short emitters round him and one in the middle, the ring's at 18 for B
// and 25 for C, paid once.
TEST_F(ElbrinSkills, TheOrbitRingIsEightAndACentreAtTheFormsSpeed) {
    for (const int16_t action : {560, 561}) {
        SCOPED_TRACE(action);
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        f.spirit = 1000;
        f.SetAction(action);
        for (int i = 0; i < 40 && Objects(825, 0).empty(); ++i)
            harness.Step();
        const std::vector<ElbrinObject*> ring = Objects(825, 0);
        ASSERT_EQ(ring.size(), 8u);
        EXPECT_EQ(Objects(825, 3).size(), 1u);
        // Seen after their first frame, which slows them by a tenth.
        for (ElbrinObject* o : ring)
            EXPECT_FLOAT_EQ(o->P(1), 0.9f * (action == 561 ? 25.0f : 18.0f));
        EXPECT_EQ(f.spirit, 800);
    }
}

// The rising scatter raises a pillar every sixth frame of its hold (566 every fourth) up to 5 +
// level pillars (566: 7 + twice the level), held up until its launch; the hold lasts 60 frames,
// or 15 once the button is let go. It pays once.
TEST_F(ElbrinSkills, TheRisingScatterRaisesPillarsByItsFormLevelAndHold) {
    struct Case {
        int16_t action;
        int8_t level;
        bool held;
        size_t pillars;
    };
    const Case cases[] = {
        {565, 0, true, 5}, {565, 4, true, 9}, {566, 0, true, 7}, {566, 4, true, 15},
        {565, 4, false, 3},  // frames 0, 6 and 12 of a hold cut short at 15
        {566, 4, false, 4},  // frames 0, 4, 8 and 12
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << ", level " << int{c.level} << (c.held ? ", held" : ", let go"));
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        f.spirit = 1000;
        f.learnedSkillLevels[7] = c.level;
        f.UpdateSkillLevels();
        Play(std::vector<InputWord>(c.held ? 400 : 1, c.action == 565 ? kB : kC));
        f.SetAction(c.action);
        int holding = 0;
        for (int i = 0; i < 200 && f.action == c.action && f.sequenceIndex <= 1; ++i) {
            harness.Step();
            holding += f.sequenceIndex == 1 ? 1 : 0;
        }
        ASSERT_EQ(f.sequenceIndex, 2);
        // Elapsed 0 .. 60 (or 0 .. 15): the hold ends once its frames reach the count.
        EXPECT_EQ(holding, c.held ? 61 : 16);
        EXPECT_EQ(Objects(826, 6).size(), c.pillars);
        EXPECT_EQ(f.spirit, 800);
    }
}

// The armoured leap: from card 111's level 3 it leaps in its armoured sequence 3 inside the shell
// 827 of sequence 10 and lands with the stronger shock wave 12; below, sequence 1 with 7 and 9.
TEST_F(ElbrinSkills, TheLeapIsArmouredFromLevelThree) {
    struct Case {
        int16_t action;
        int8_t level;
        int16_t leap;
        int16_t shell;
        int16_t wave;
    };
    const Case cases[] = {
        {570, 2, 1, 7, 9}, {570, 3, 3, 10, 12}, {571, 0, 1, 7, 9}, {571, 4, 3, 10, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << ", level " << int{c.level});
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        f.spirit = 1000;
        f.learnedSkillLevels[11] = c.level;
        f.UpdateSkillLevels();
        f.SetAction(c.action);
        bool leapt = false;
        bool shell = false;
        bool wave = false;
        for (int i = 0; i < 300 && f.action == c.action; ++i) {
            harness.Step();
            leapt = leapt || f.sequenceIndex == c.leap;
            shell = shell || !Objects(827, c.shell).empty();
            wave = wave || !Objects(827, c.wave).empty();
            EXPECT_NE(f.sequenceIndex, c.leap == 1 ? 3 : 1);
        }
        EXPECT_TRUE(leapt);
        EXPECT_TRUE(shell);
        EXPECT_TRUE(wave);
    }
}

// The row that nothing of his starts: from the update after frame 5 begins one pair (a ball 807 and
// a bullet 801 of sequence 1) a frame, the first 40 ahead of him, the eleventh 240 ahead, and no
// more; it pays once, on the first pair.
TEST_F(ElbrinSkills, TheRowWalksOutElevenPairs) {
    Elbrin& f = Start();
    dummy->x = 1200.0f;
    f.spirit = 1000;
    f.SetAction(599);
    EXPECT_EQ(f.hitResult, 1);
    for (int i = 0; i < 100 && f.action == 599; ++i)
        f.Update();
    EXPECT_NE(f.action, 599) << "it ends into his stand";
    const std::vector<ElbrinObject*> bullets = Objects(801, 1);
    ASSERT_EQ(bullets.size(), 11u);
    EXPECT_EQ(Objects(807).size(), 11u);
    EXPECT_FLOAT_EQ(bullets.front()->x, f.x + 40.0f);
    EXPECT_FLOAT_EQ(bullets.back()->x, f.x + 240.0f);
    EXPECT_EQ(f.spirit, 800);
}

// The trap lives (level + 4) x 60 frames past its fourth cell; one spawned with three cells reads
// the fourth as 0.
TEST_F(ElbrinSkills, TheTrapLivesByItsFourthCellAndTheCardsLevel) {
    struct Case {
        const char* what;
        int8_t level;
        bool fourthCell;
        int lifetime;
    };
    const Case cases[] = {
        {"three cells, level 0", 0, false, 240},
        {"fourth cell 120, level 0", 0, true, 360},
        {"three cells, level 2", 2, false, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        f.learnedSkillLevels[4] = c.level;
        f.UpdateSkillLevels();
        if (c.fourthCell)
            f.SpawnObject(811, 600.0f, 0.0f, f.direction, 1, 0.0f, 0.0f, 10.0f, 120.0f);
        else
            f.SpawnObject(811, 600.0f, 0.0f, f.direction, 1, 0.0f, 0.0f, 10.0f);
        // Spawned between frames, its first frame counts 0: it ends in the frame its count
        // reaches the lifetime.
        int frames = 0;
        while (frames < 1000 && !Objects(811, 10).empty()) {
            harness.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.lifetime + 1);
    }
}

// A trap on the floor ends as soon as his floor burst starts again (its sequence 0), the trap a
// launched pillar's orb would leave as well.
TEST_F(ElbrinSkills, ATrapEndsWhenHisFloorBurstStartsAgain) {
    for (const int16_t trap : {811, 826}) {
        SCOPED_TRACE(trap);
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        f.SpawnObject(trap, 600.0f, 0.0f, f.direction, 1, 0.0f, 0.0f, 10.0f);
        harness.Step();
        ASSERT_EQ(Objects(trap, 10).size(), 1u);
        f.SetAction(505);
        harness.Step();
        EXPECT_TRUE(Objects(trap, 10).empty());
    }
}

// The encasing shot's sequence 4 only plays its pose: it neither shrinks nor fades as the ring
// flash of the block's 820 does.
TEST_F(ElbrinSkills, TheEncasingShotsFourthSequenceOnlyPlaysItsPose) {
    Elbrin& f = Start();
    dummy->x = 1200.0f;
    f.SpawnObject(822, 600.0f, 100.0f, f.direction, 1, 0.0f, 0.0f, 4.0f);
    for (int i = 0; i < 3; ++i)
        harness.Step();
    const std::vector<ElbrinObject*> pose = Objects(822, 4);
    ASSERT_EQ(pose.size(), 1u);
    EXPECT_EQ(pose[0]->scaleX, 1.0f);
    EXPECT_EQ(pose[0]->colour >> 24, 255u);
}

// The multi-hit bullet (801) slows to 3 after a contact, but a guard re-arms it first: it flies on
// at its speed, one hit fewer.
TEST_F(ElbrinSkills, TheMultiHitBulletSlowsOnAContactButNotOnAGuard) {
    struct Case {
        int32_t hitResult;
        float speed;
    };
    for (const Case& c : {Case{6, 10.75f}, Case{1, 3.0f}}) {
        SCOPED_TRACE(c.hitResult);
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        f.SpawnObject(801, 600.0f, 300.0f, f.direction, 1, 0.0f, 10.0f, 0.0f);
        ElbrinObject* bullet = Objects(801, 0).front();
        bullet->hitResult = c.hitResult;
        bullet->hitCounter = 5;
        harness.Step();
        EXPECT_EQ(bullet->P(1), c.speed);
    }
}

// The sliding charge's rebound speeds up by 0.25 a frame, and from card 101's level 3 by 0.1 more
// on top: two additions, each rounded upward as the game rounds (near its stop a single step of
// 0.35 rounds apart).
TEST_F(ElbrinSkills, TheReboundSpeedsUpByAQuarterAndATenthMoreFromLevelThree) {
    for (const int8_t level : {2, 3}) {
        SCOPED_TRACE(int{level});
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        f.learnedSkillLevels[1] = level;
        f.UpdateSkillLevels();
        f.SetActionSequence(520, 2);
        f.vx = -0.351f;
        volatile float before = f.vx;
        harness.Step();
        ASSERT_EQ(f.action, 520);
        float expected = 0.0f;
        {
            platform::ScopedRoundingUpward rounding;
            expected = before + 0.25f;
            if (level > 2)
                expected = expected + 0.1f;
        }
        EXPECT_EQ(f.vx, expected);
    }
}

// The counter burst's catch puts the opponent in a block that holds it; struck away, the block
// crashes at the stage's edge for 1000 x (1 + 0.1 x level) before the battle's scaling, and the
// opponent falls out of the crash; broken off by a hit on Elbrin, the block lets the opponent fall
// at once.
using ElbrinCounterBurst = test_support::FighterMatchArena<Elbrin>;

TEST_F(ElbrinCounterBurst, TheBlockHoldsTheOpponentAndCrashesOrLetsItFallWhenBrokenOff) {
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken off" : "struck away");
        Begin();
        Elbrin& e = Side(0);
        Elbrin& held = Side(1);
        e.x = 450.0f;
        held.x = 600.0f;
        e.spirit = 1000;
        e.learnedSkillLevels[10] = 2;
        e.UpdateSkillLevels();
        e.SetAction(550);
        for (int i = 0; i < 60 && e.action == 550 && e.sequenceIndex == 0; ++i)
            harness->Tick();
        ASSERT_EQ(e.action, 550);
        ASSERT_NE(e.sequenceIndex, 0) << "no shot caught the opponent";
        // Held through the rest of the burst's shots, until he strikes the block at frame 6 of
        // his sequence 2; the catch brings down one block, once.
        const auto blocks = [&e] {
            std::vector<CharacterObjectExBase*> live;
            e.objects->GetObjects(live);
            return std::count_if(live.begin(), live.end(), [](const CharacterObjectExBase* o) {
                return o->alive != 0 && o->action == 822 && o->sequenceIndex == 5;
            });
        };
        for (int i = 0; i < (broken ? 5 : 30) && !(e.sequenceIndex == 2 && e.frameIndex >= 6); ++i) {
            harness->Tick();
            ASSERT_EQ(held.action, 102) << "out of the block's hold at frame " << i;
            ASSERT_LE(blocks(), 1) << "frame " << i;
        }
        EXPECT_EQ(held.action, 102);
        EXPECT_EQ(e.holdingOpponent, 1);
        if (broken) {
            e.SetAction(60);
            harness->Tick();
            EXPECT_EQ(e.holdingOpponent, 0);
            EXPECT_EQ(held.action, 71);
            EXPECT_TRUE(held.IsInHurtAction());
            continue;
        }
        const int16_t lifeBefore = held.life;
        for (int i = 0; i < 200 && e.holdingOpponent != 0; ++i)
            harness->Tick();
        EXPECT_EQ(e.holdingOpponent, 0);
        EXPECT_TRUE(held.IsInHurtAction());
        EXPECT_EQ(held.action, 77) << "not thrown out of the crash";
        EXPECT_LT(held.life, lifeBefore);
    }
}

// The held ball, block and pillar let go on his throwing or launching frame even when they stood
// still through that frame's first game frame (a hit-stop of their own while he held them).
TEST_F(ElbrinSkills, HeldObjectsAreLetGoWhenTheyMissedTheCuesFirstTick) {
    struct Case {
        const char* what;
        int16_t action;
        int16_t object;
        int16_t held;  // the object's sequence while he holds it
        int16_t sequence;
        int16_t frame;
        bool (*letGo)(const ElbrinObject&);
    };
    const Case cases[] = {
        {"412's ball", 412, 808, 0, 2, 1, [](const ElbrinObject& o) { return o.sequenceIndex == 1; }},
        {"540's block", 540, 820, 5, 2, 1, [](const ElbrinObject& o) { return o.objectCounters[0] == 1; }},
        {"565's pillar", 565, 826, 6, 2, 4, [](const ElbrinObject& o) { return o.objectCounters[0] == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        f.spirit = 1000;
        HoldObjectsOnFrameStart(c.object, c.sequence, c.frame);
        f.SetAction(c.action);
        bool missed = false;
        bool letGo = false;
        for (int i = 0; i < 300 && !letGo && f.action == c.action; ++i) {
            std::vector<ElbrinObject*> held;
            for (ElbrinObject* o : Objects(c.object))
                if (o->sequenceIndex == c.held && !c.letGo(*o))
                    held.push_back(o);
            harness.Step();
            missed = missed || (f.FrameBegins(c.sequence, c.frame) && !held.empty());
            for (ElbrinObject* o : held)
                letGo = letGo || (o->alive != 0 && c.letGo(*o));
        }
        EXPECT_TRUE(missed) << "it stood still through the frame's first tick";
        EXPECT_TRUE(letGo);
        EXPECT_TRUE(f.AtFrame(c.sequence, c.frame)) << "let go on the frame's next tick";
    }
}

// An aura child of his mine (821 in sequence 2) grows by 0.1 until it passes its size; in that very
// frame it starts to thin and fade (13 alpha a frame).
TEST_F(ElbrinSkills, TheMinesAuraFadesFromTheFrameItIsFull) {
    Elbrin& f = Start();
    dummy->x = 1200.0f;
    f.SpawnObject(821, 700.0f, 100.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
    ElbrinObject* aura = nullptr;
    for (int i = 0; i < 5 && aura == nullptr; ++i) {
        harness.Step();
        if (!Objects(821, 2).empty())
            aura = Objects(821, 2).front();
    }
    ASSERT_NE(aura, nullptr);
    int frames = 0;
    while (aura->alive != 0 && aura->objectCounters[0] == 0 && frames < 30) {
        harness.Step();
        ++frames;
    }
    ASSERT_NE(aura->alive, 0);
    ASSERT_EQ(aura->objectCounters[0], 1) << "full";
    EXPECT_EQ(aura->colour >> 24, 242u) << "faded in that frame";
    EXPECT_FLOAT_EQ(aura->scaleX, aura->P(1) + 0.005f) << "and already thinning";
}

// Struck at frame 6 of his sequence 2, the block of his counter burst flies back at 25 from that
// very frame.
TEST_F(ElbrinCounterBurst, TheBlockFliesBackFromTheFrameItIsStruck) {
    Begin();
    Elbrin& e = Side(0);
    Elbrin& held = Side(1);
    e.x = 450.0f;
    held.x = 600.0f;
    e.spirit = 1000;
    e.learnedSkillLevels[10] = 2;
    e.UpdateSkillLevels();
    e.SetAction(550);
    for (int i = 0; i < 60 && e.action == 550 && e.sequenceIndex == 0; ++i)
        harness->Tick();
    ASSERT_EQ(e.action, 550);
    ASSERT_NE(e.sequenceIndex, 0) << "no shot caught the opponent";
    const auto block = [&e]() -> CharacterObjectExBase* {
        std::vector<CharacterObjectExBase*> live;
        e.objects->GetObjects(live);
        for (CharacterObjectExBase* o : live)
            if (o->alive != 0 && o->action == 822 && o->sequenceIndex == 5)
                return o;
        return nullptr;
    };
    float x = 0.0f;
    for (int i = 0; i < 60; ++i) {
        ASSERT_NE(block(), nullptr) << "frame " << i;
        x = block()->x;
        harness->Tick();
        if (block() == nullptr || block()->objectCounters[0] != 0)
            break;
    }
    ASSERT_NE(block(), nullptr);
    ASSERT_EQ(block()->objectCounters[0], 2) << "struck";
    EXPECT_EQ(block()->vx, -25.0f);
    EXPECT_FLOAT_EQ(block()->x, x - 25.0f * static_cast<float>(block()->direction)) << "moved back in that frame";
}

}  // namespace
}  // namespace elbrin_test
