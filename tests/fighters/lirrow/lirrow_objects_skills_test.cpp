// Lirrow's skill knives 810-823: how they fly, bounce, wait, turn back off a guard and tumble,
// what the owner's moves and card levels do to them, and the random numbers they draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "lirrow_skill_fixture.h"

namespace lirrow_test {
namespace {

struct LirrowSkillObjects : LirrowSkillFixture {
    // One of her objects made directly, as a move would.
    LirrowObject* Make(int16_t action, float atX, float atY, int8_t facing, std::initializer_list<float> params) {
        const std::vector<float> p(params);
        return static_cast<LirrowObject*>(
            lirrow->SpawnObject(action, atX, atY, facing, 1, p.data(), static_cast<int32_t>(p.size())));
    }

    // Steps until the object has died (at most `limit` frames); the frames it lived.
    int LifeOf(LirrowObject* o, int limit) {
        const ManagedHandle handle = o->handle;
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (!Alive(handle))
                return frame;
        }
        return limit + 1;
    }

    bool Alive(ManagedHandle handle) {
        std::vector<CharacterObjectExBase*> live;
        lirrow->objects->GetObjects(live);
        for (CharacterObjectExBase* object : live)
            if (object->handle == handle && object->alive != 0)
                return true;
        return false;
    }
};

// A guard turns each knife back from its flying frame into its tumbling frame with its rebound;
// the knife then falls and fades out.
TEST_F(LirrowSkillObjects, KnivesTurnBackOffAGuardAndTumbleOut) {
    struct Case {
        const char* name;
        int16_t action;
        std::initializer_list<float> params;
        int16_t flyingFrame;  // set before the guard (0: it starts there)
        int32_t result;
        int16_t tumbleFrame;
        float minRatio;  // x speed after / before
        float maxRatio;
        float minVy;
        float maxVy;
    };
    const Case cases[] = {
        {"811 volley knife", 811, {0, 14, 0}, 0, kHitGuarded, 1, -0.5f, -0.5f, 6.0f, 9.9f},
        {"812 fan knife", 812, {0, 20, 0}, 0, kHitGuarded, 1, -0.25f, -0.25f, 6.0f, 9.9f},
        {"816 heavy knife losing a clash", 816, {0, 15, 4, 0}, 0, kHitClashLost, 1, -0.25f, -0.25f, 6.0f, 9.9f},
        {"817 wall knife", 817, {0, 15, 0}, 2, kHitGuarded, 4, -0.5f, -0.21f, 5.0f, 6.45f},
        {"818 parry knife", 818, {0, 20, 0}, 2, kHitGuarded, 4, -0.5f, -0.21f, 5.0f, 6.45f},
        {"820 launched knife", 820, {0, 20, 1, 0}, 0, kHitGuarded, 1, 0.5f, 0.5f, 6.0f, 9.9f},
        {"821 fired knife", 821, {0, 20, 1, 0}, 0, kHitGuarded, 1, 0.5f, 0.5f, 6.0f, 9.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(0);
        LirrowObject* o = Make(c.action, 700.0f, 300.0f, 1, c.params);
        ASSERT_NE(o, nullptr);
        if (c.flyingFrame != 0)
            o->SetFrame(c.flyingFrame);
        Step();
        ASSERT_EQ(o->frameIndex, c.flyingFrame);
        const float vx = o->vx;
        ASSERT_NE(vx, 0.0f);
        o->hitResult = c.result;
        Step();
        EXPECT_EQ(o->frameIndex, c.tumbleFrame);
        const float ratio = o->vx / vx;
        EXPECT_GE(ratio, c.minRatio - 1e-4f);
        EXPECT_LE(ratio, c.maxRatio + 1e-4f);
        EXPECT_GE(o->vy, c.minVy - 1.0f);  // less at most one frame's fall
        EXPECT_LE(o->vy, c.maxVy + 1e-4f);
        EXPECT_LT(LifeOf(o, 80), 80);
    }
}

// The volley knife bounces off the sides and top of the view twice, re-armed each time, and then
// flies off and ends at cull box B.
TEST_F(LirrowSkillObjects, TheVolleyKnifeBouncesTwiceThenLeaves) {
    Start(0);
    LirrowObject* o = Make(811, 1000.0f, 200.0f, 1, {0, 14, 0});
    std::vector<int16_t> sequences;
    const ManagedHandle handle = o->handle;
    for (int frame = 0; frame < 400 && Alive(handle); ++frame) {
        if (sequences.empty() || sequences.back() != o->sequenceIndex) {
            sequences.push_back(o->sequenceIndex);
            EXPECT_EQ(o->hitResult, 0);
        }
        o->hitResult = 1;  // each bounce clears it
        Step();
    }
    EXPECT_EQ(sequences, (std::vector<int16_t>{0, 1, 2}));
    EXPECT_FALSE(Alive(handle));
}

// The heavy knife bounces off the view at most twice; the second bounce aims it at a point 100
// above the opponent's feet at speed 30.
TEST_F(LirrowSkillObjects, TheHeavyKnifeHomesAtItsSecondBounce) {
    Start(0);
    LirrowObject* o = Make(816, 1100.0f, 300.0f, 1, {-10, 15, 4, 0});
    const ManagedHandle handle = o->handle;
    int16_t last = o->sequenceIndex;
    int bounces = 0;
    for (int frame = 0; frame < 400 && Alive(handle); ++frame) {
        Step();
        if (Alive(handle) && o->sequenceIndex != last) {
            last = o->sequenceIndex;
            ++bounces;
            if (last == 6) {
                EXPECT_NEAR(std::sqrt(o->vx * o->vx + o->vy * o->vy), 30.0f, 0.01f);
            }
        }
    }
    EXPECT_EQ(bounces, 2);
    EXPECT_EQ(last, 6);
}

// The ring: 8 + the level of card 104 knives each way, all one hit group; facing left no ring;
// a new cast of 505 scatters every knife still round.
TEST_F(LirrowSkillObjects, TheRingByLevelAndItsScatter) {
    const std::pair<int8_t, size_t> cases[] = {{0, 16}, {2, 20}, {4, 24}};
    for (const auto& [level, knives] : cases) {
        SCOPED_TRACE(level);
        Start(0, 0.0f, {{4, level}});
        LirrowObject* first = Make(815, 600.0f, 200.0f, 1, {0, 14, 0, 120});
        Step();
        const std::vector<Spawned> ring = Of(815, 0);
        ASSERT_EQ(ring.size(), knives);
        for (const Spawned& s : ring) {
            if (s.object != first) {
                EXPECT_EQ(s.object->HitGroupLeader(), first);
            }
        }
    }
    Start(0);
    Make(815, 600.0f, 200.0f, -1, {0, 14, 0, 120});
    Step();
    EXPECT_EQ(Of(815, 0).size(), 1u);
    // Restarting 505 scatters the ring to both sides.
    Start(0);
    Make(815, 600.0f, 200.0f, 1, {0, 14, 0, 120});
    Step(12);
    lirrow->SetAction(505);
    Step();
    for (const Spawned& s : Of(815, 0)) {
        EXPECT_EQ(s.object->frameIndex, 3);
        EXPECT_GE(s.object->vx, -8.0f);
        EXPECT_LE(s.object->vx, 7.0f);
    }
}

// Orbiting knives leave in the reverse order of their placing, one per strike that carries a
// launch order; another skill drops the rest; the release 511 sends them all.
TEST_F(LirrowSkillObjects, OrbitingKnivesLaunchNewestFirstAndDropForOtherSkills) {
    Start(510, 0.0f, {{8, 1}});
    RunWhile(510);
    ASSERT_EQ(lirrow->orbitKnifeCount, 4);
    std::vector<float> launched;
    for (int strike = 0; strike < 2; ++strike) {
        lirrow->SetAction(300);
        RunWhile(300);
        for (LirrowObject* o : Objects(*lirrow, 820))
            if (o->sequenceIndex == 1 && o->frameIndex == 0 &&
                std::find(launched.begin(), launched.end(), o->P(3)) == launched.end())
                launched.push_back(o->P(3));
    }
    EXPECT_EQ(launched, (std::vector<float>{4.0f, 3.0f}));
    EXPECT_EQ(lirrow->orbitKnifeCount, 2);
    lirrow->SetAction(540);
    Step();
    EXPECT_EQ(lirrow->orbitKnifeCount, 0);
    for (LirrowObject* o : Objects(*lirrow, 820)) {
        if (o->sequenceIndex == 0) {
            EXPECT_EQ(o->frameIndex, 1);
        }
    }
    // 511 sends every knife off at once.
    Start(510, 0.0f, {{8, 1}});
    RunWhile(510);
    lirrow->SetAction(511);
    RunWhile(511);
    int flying = 0;
    for (LirrowObject* o : Objects(*lirrow, 820))
        flying += o->sequenceIndex == 7 ? 1 : 0;
    EXPECT_EQ(flying, 4);
    EXPECT_EQ(lirrow->orbitKnifeCount, 0);
}

// The launcher fires one volley (P3 0) or two (P3 1) of 10 knives at level 0 and 18 at level 4.
TEST_F(LirrowSkillObjects, TheLauncherFiresVolleysByLevelAndHold) {
    struct Case {
        int8_t level;
        float p3;
        size_t knives;
    };
    const Case cases[] = {{0, 0, 10}, {0, 1, 20}, {4, 0, 18}, {2, 1, 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 10 + static_cast<int>(c.p3));
        Start(0, 0.0f, {{9, c.level}});
        LirrowObject* launcher = Make(821, 600.0f, 300.0f, 1, {-90, 15, 0, c.p3});
        const int lived = LifeOf(launcher, 120);
        // Its 61st update begins at sequence time 60, its 81st at 80.
        EXPECT_EQ(lived, c.p3 == 0 ? 61 : 81);
        EXPECT_EQ(Of(821, 1).size(), c.knives);
    }
}

// The emitter leaves knives after 6, 8, 10 ... frames at level 0 while her move runs, and dies
// with it.
TEST_F(LirrowSkillObjects, TheEmitterLeavesKnivesAtGrowingGaps) {
    Start(550);
    std::vector<uint32_t> emittedAt;
    LirrowObject* emitter = nullptr;
    for (int frame = 0; frame < 200 && lirrow->action == 550; ++frame) {
        const size_t before = spawned.size();
        Step();
        for (size_t i = before; i < spawned.size(); ++i) {
            if (spawned[i].action == 822 && spawned[i].sequence == 0 && emitter == nullptr)
                emitter = spawned[i].object;
            if (spawned[i].action == 822 && spawned[i].sequence == 2 && spawned[i].object->objectCounters[0] == 0 &&
                emittedAt.size() < 12)
                emittedAt.push_back(harness.FramesRun());
        }
    }
    ASSERT_NE(emitter, nullptr);
    ASSERT_GE(emittedAt.size(), 8u);
    // Four emitters emit together: the gaps between their rounds grow by 2.
    EXPECT_EQ(emittedAt[4] - emittedAt[0], 8u);
    ASSERT_EQ(emittedAt.size(), 12u);
    EXPECT_EQ(emittedAt[8] - emittedAt[4], 10u);
    // Her move is over: the emitters are gone.
    Step();
    for (LirrowObject* o : Objects(*lirrow, 822)) {
        EXPECT_NE(o->sequenceIndex, 0);
    }
}

// The wall knives hang grey and still until her next wall reaches frame 8 of its wind-up; then
// they fly and the new wall is placed.
TEST_F(LirrowSkillObjects, TheWallWaitsForTheNextWall) {
    Start(545, 0.0f, {{6, 1}});
    RunWhile(545);
    Step(5);
    std::vector<LirrowObject*> wall = Objects(*lirrow, 817);
    ASSERT_EQ(wall.size(), 5u);
    for (LirrowObject* k : wall) {
        EXPECT_EQ(k->frameIndex, 1);
        EXPECT_EQ(k->filterMode, 1);
        EXPECT_EQ(k->vx, 0.0f);
    }
    lirrow->SetAction(545);
    while (!(lirrow->sequenceIndex == 0 && lirrow->frameIndex == 8))
        Step();
    Step();
    for (LirrowObject* k : wall) {
        EXPECT_EQ(k->frameIndex, 2);
        EXPECT_EQ(k->filterMode, 0);
    }
}

// The parry knife hangs while her freeze on the opponent lasts, and flies once it is over.
TEST_F(LirrowSkillObjects, TheParryKnifeWaitsOutHerFreeze) {
    Start(0);
    LirrowObject* held = Make(818, 600.0f, 300.0f, 1, {180, 20, 0});
    lirrow->FreezeOpponent(30);
    Step(10);
    EXPECT_EQ(held->frameIndex, 1);
    EXPECT_EQ(held->vx, 0.0f);
    Step(40);
    EXPECT_EQ(held->frameIndex, 2);
    EXPECT_NE(held->vx, 0.0f);
    // Outside a freeze it flies at once.
    LirrowObject* free = Make(818, 600.0f, 300.0f, 1, {180, 20, 0});
    Step(3);
    EXPECT_EQ(free->frameIndex, 2);
}

// The dash knife vanishes as soon as she leaves 570.
TEST_F(LirrowSkillObjects, TheDashKnifeVanishesWithItsMove) {
    Start(570, 0.0f, {{11, 1}});
    while (Objects(*lirrow, 823).empty() && lirrow->action == 570)
        Step();
    ASSERT_EQ(Objects(*lirrow, 823).size(), 1u);
    lirrow->SetAction(kActionStand);
    Step();
    EXPECT_TRUE(Objects(*lirrow, 823).empty());
    // The follow-up knife's last fade (sequence 9) outlives 571; its dash (8) does not.
    LirrowObject* fading = Make(823, 640.0f, 300.0f, 1, {0.0f, 0.0f, 9.0f});
    LirrowObject* dashing = Make(823, 640.0f, 300.0f, 1, {0.0f, 0.0f, 8.0f});
    const ManagedHandle fadingHandle = fading->handle;
    const ManagedHandle dashingHandle = dashing->handle;
    Step();
    EXPECT_TRUE(Alive(fadingHandle));
    EXPECT_FALSE(Alive(dashingHandle));
}

// The 571 knife sends her on to the follow-up dash when it lands a hit, not when it is guarded or
// grazed.
TEST_F(LirrowSkillObjects, TheThrownKnifeStartsTheFollowUpOnlyOnAHit) {
    for (const int32_t result : {int32_t{kHitGuarded}, int32_t{kHitGrazed}, int32_t{kHitLanded}}) {
        SCOPED_TRACE(result);
        opponentX = 1250.0f;
        Start(571, 0.0f, {{11, 1}});
        LirrowObject* knife = nullptr;
        for (int i = 0; i < 60 && lirrow->action == 571 && (knife == nullptr || knife->sequenceIndex != 8); ++i) {
            Step();
            if (knife == nullptr && !Objects(*lirrow, 823).empty())
                knife = Objects(*lirrow, 823).front();
        }
        ASSERT_NE(knife, nullptr);
        ASSERT_EQ(knife->sequenceIndex, 8);
        ASSERT_EQ(lirrow->sequenceIndex, 1);
        knife->hitResult = result;
        Step();
        EXPECT_EQ(lirrow->sequenceIndex, result == kHitLanded ? 2 : 1);
    }
}

// Debris draws its angle, its three spin choices, two spin rates and its speeds at its start:
// eight numbers; the streaks draw none.
TEST_F(LirrowSkillObjects, DebrisDrawsEightNumbersAndStreaksNone) {
    Start(0);
    RandomState before = GetRandomState();
    Make(813, 600.0f, 100.0f, 1, {0, 0, 3});
    EXPECT_EQ(DrawsSince(before), 8u);
    before = GetRandomState();
    Make(813, 600.0f, 100.0f, 1, {10, 0, 6});
    EXPECT_EQ(DrawsSince(before), 0u);
}

}  // namespace
}  // namespace lirrow_test
