// The objects of Dorrick's skills on their own: motions, lifetimes, deaths and re-arming, the
// counts they keep in Dorrick, and the fixed edge of the giant orb.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "dorrick_fixture.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"

namespace dorrick_test {
namespace {

using shared_objects::Alpha;

struct DorrickSkillObjects : DorrickFixture {
    void SetUp() override {
        DorrickFixture::SetUp();
        Start();
        dorrick->y = 0.0f;
    }

    DorrickObject* Spawn(int16_t action, float x, float y, std::vector<float> params, int8_t facing = 1) {
        return static_cast<DorrickObject*>(
            dorrick->SpawnObject(action, x, y, facing, 1, params.data(), static_cast<int32_t>(params.size())));
    }

    // The object of this handle has ended (its slot may hold a new object by now).
    bool Gone(ManagedHandle handle) const {
        for (DorrickObject* o : Objects())
            if (o->handle == handle)
                return false;
        return true;
    }

    // The live objects of the action in the sequence.
    size_t Count(int16_t action, int16_t sequence) const {
        size_t n = 0;
        for (DorrickObject* o : Objects(action))
            n += o->sequenceIndex == sequence ? 1 : 0;
        return n;
    }
};

// Every skill object but the pillar's 815 goes at once when a stronger object overran it in a
// clash, before it moves or makes anything.
TEST_F(DorrickSkillObjects, AnOverrunObjectGoesBeforeItMovesExceptThePillar) {
    const int16_t actions[] = {810, 811, 812, 816, 817, 820, 821, 822, 825, 826, 827, 830, 831, 832};
    for (const int16_t action : actions) {
        dorrick->objects->ReleaseAll();
        dorrick->SetAction(action == 812 ? 510 : kActionStand);
        DorrickObject* o = Spawn(action, 600.0f, 300.0f, {0.0f, 10.0f, 0.0f, 0.0f});
        ASSERT_NE(o, nullptr);
        const size_t before = dorrick->objects->ObjectCount();
        const ManagedHandle handle = o->handle;
        o->hitResult = kHitClashOverrun;
        harness.Step();
        EXPECT_TRUE(Gone(handle)) << action;
        EXPECT_LE(dorrick->objects->ObjectCount(), before) << action << " made nothing";
    }
    dorrick->objects->ReleaseAll();
    DorrickObject* pillar = Spawn(815, 600.0f, 0.0f, {1.5f, 60.0f, 0.0f});
    pillar->hitResult = kHitClashOverrun;
    harness.Step();
    EXPECT_NE(pillar->alive, 0) << "the pillar ignores it";
}

// A shot made on the floor line bursts in its first frame: sound 4 and the two burst layers.
TEST_F(DorrickSkillObjects, AShotOnTheFloorBurstsAtOnce) {
    const ManagedHandle shot = Spawn(810, 600.0f, 0.0f, {0.0f, 15.0f, 0.0f})->handle;
    harness.Step();
    EXPECT_TRUE(Gone(shot));
    EXPECT_EQ(Count(810, 2), 1u);
    EXPECT_EQ(Count(810, 3), 1u);
}

// The stream orb grows for 45 frames, then loses green and blue 10 a frame before it fades.
TEST_F(DorrickSkillObjects, TheStreamOrbStopsGrowingAt45AndReddensBeforeFading) {
    DorrickObject* orb = Spawn(811, 600.0f, 300.0f, {10.0f, 18.0f, 0.0f});
    harness.Step(45);
    const float grown = orb->scaleX;
    EXPECT_NEAR(grown, 1.0f + 0.05f * 45.0f, 1e-3f);
    harness.Step();
    EXPECT_FLOAT_EQ(orb->scaleX, grown);
    EXPECT_EQ(orb->hitCounter, 0);
    EXPECT_EQ(Alpha(*orb), 255);
    EXPECT_EQ(orb->Channel(8), 245);
    harness.Step(24);
    EXPECT_EQ(orb->Channel(8), 5);
    EXPECT_EQ(Alpha(*orb), 255);
    harness.Step();
    EXPECT_EQ(Alpha(*orb), 245);
}

// The flat ring of the pillar fades in 25 a frame to 250, is 255 on its 11th frame and fades by
// 10 from its 12th: full for one frame, unlike the objects that fade in the frame they turn.
TEST_F(DorrickSkillObjects, TheFlatRingFadesInThenOut) {
    DorrickObject* ring = Spawn(815, 600.0f, 0.0f, {0.0f, 0.0f, 3.0f});
    harness.Step(10);
    EXPECT_EQ(Alpha(*ring), 250);
    harness.Step();
    EXPECT_EQ(Alpha(*ring), 255);
    harness.Step();
    EXPECT_EQ(Alpha(*ring), 245);
}

// The marker waits 30 frames with a flat ring every 10, then raises the pillar of its card's
// size with six debris; the pillar sinks from elapsed 30, or at once when a new 22 skill begins.
TEST_F(DorrickSkillObjects, TheMarkerRaisesThePillarWhichSinksWithTheNextSkill) {
    dorrick->learnedSkillLevels[1] = 4;
    dorrick->UpdateSkillLevels();
    Spawn(815, 600.0f, 0.0f, {0.0f, 30.0f, 4.0f});
    harness.Step(31);
    EXPECT_EQ(Count(815, 4), 1u) << "still waiting at elapsed 30";
    harness.Step();
    ASSERT_EQ(Count(815, 0), 1u);
    EXPECT_EQ(Count(815, 4), 0u);
    EXPECT_EQ(Count(815, 5), 6u);
    DorrickObject* pillar = nullptr;
    for (DorrickObject* o : Objects(815))
        if (o->sequenceIndex == 0)
            pillar = o;
    EXPECT_FLOAT_EQ(pillar->scaleX, 3.0f);
    EXPECT_EQ(pillar->hitCounter, 3);
    dorrick->SetAction(520);
    harness.Step();
    EXPECT_EQ(pillar->sequenceIndex, 1) << "a new 22 skill sinks it";
    EXPECT_EQ(pillar->hitCounter, 0);
}

// The bobbing orb pops after 180 frames of its floating frame into twelve droplets and, from
// level 2 of card 106, six missiles; one shot down pops slowly with droplets only.
TEST_F(DorrickSkillObjects, TheBobbingOrbPopsAfter180FloatingFramesOrWhenShotDown) {
    for (const int8_t level : {int8_t{1}, int8_t{2}}) {
        dorrick->objects->ReleaseAll();
        dorrick->learnedSkillLevels[6] = level;
        dorrick->UpdateSkillLevels();
        DorrickObject* orb = Spawn(816, 600.0f, 300.0f, {0.0f, 0.0f, 0.0f});
        int frames = 0;
        while (orb->alive != 0 && frames < 400) {
            harness.Step();
            ++frames;
        }
        EXPECT_EQ(frames, 10 + 180) << "ten frames swelling, 180 floating";
        EXPECT_EQ(Count(816, 2), 12u);
        EXPECT_EQ(Count(816, 5), level >= 2 ? 6u : 0u);
    }
    dorrick->objects->ReleaseAll();
    DorrickObject* orb = Spawn(816, 600.0f, 300.0f, {0.0f, 0.0f, 0.0f});
    harness.Step(20);
    orb->life = -1;
    harness.Step();
    EXPECT_EQ(orb->sequenceIndex, 1) << "the pop";
    EXPECT_NE(orb->alive, 0);
    EXPECT_EQ(Count(816, 2), 12u);
    EXPECT_EQ(Count(816, 5), 0u);
}

// A small orb that hits with result 7 sticks to the opponent and is counted; the tenth makes the
// giant orb on the opponent, and every stuck orb pops. A hit with result 1 pops the orb instead.
TEST_F(DorrickSkillObjects, TenStuckOrbsBringTheGiantOrb) {
    DorrickObject* popped = Spawn(817, 600.0f, 100.0f, {0.0f, 12.0f, 0.0f, 60.0f});
    popped->hitResult = kHitLanded;
    harness.Step();
    EXPECT_EQ(popped->sequenceIndex, 0);
    EXPECT_EQ(popped->objectCounters[0], 1) << "popping";
    EXPECT_EQ(dorrick->object817Count, 0);
    std::vector<DorrickObject*> stuck;
    for (int i = 0; i < 10; ++i) {
        DorrickObject* orb = Spawn(817, 600.0f, 100.0f, {0.0f, 12.0f, 0.0f, 60.0f});
        orb->hitResult = kHitThroughArmour;
        stuck.push_back(orb);
        harness.Step();
        EXPECT_EQ(orb->sequenceIndex, 1) << i;
        EXPECT_EQ(dorrick->object817Count, i + 1 == 10 ? 10 : i + 1) << i;
    }
    ASSERT_EQ(Count(817, 3), 1u);
    DorrickObject* giant = nullptr;
    for (DorrickObject* o : Objects(817))
        if (o->sequenceIndex == 3)
            giant = o;
    // Made on the opponent, and moved once (4 across, 8 up) in the frame it was made.
    EXPECT_FLOAT_EQ(giant->x, dummy->x + 4.0f);
    EXPECT_FLOAT_EQ(giant->y, dummy->y + 108.0f);
    harness.Step();
    for (DorrickObject* orb : stuck)
        EXPECT_TRUE(orb->alive == 0 || orb->objectCounters[0] == 1) << "it pops with the giant orb";
    harness.Step(2);
    EXPECT_EQ(dorrick->object817Count, 0) << "the giant orb clears the count at its third frame";
}

// The giant orb that connects holds the opponent below it and turns back at either stage edge.
TEST_F(DorrickSkillObjects, TheHoldingGiantOrbTurnsAtBothEdges) {
    struct EdgeCase {
        float x;
        int8_t facing;
        float vx;
        bool turns;
    };
    const EdgeCase cases[] = {{1250.0f, 1, 3.0f, true},
                              {30.0f, 1, -3.0f, true},
                              {30.0f, -1, 3.0f, true},
                              {600.0f, 1, 3.0f, false},
                              {30.0f, 1, 3.0f, false}};
    for (const EdgeCase& c : cases) {
        dorrick->objects->ReleaseAll();
        DorrickObject* giant = Spawn(817, c.x, 300.0f, {0.0f, 0.0f, 3.0f}, c.facing);
        giant->objectCounters[0] = 1;
        giant->vx = c.vx;
        harness.Step();
        const float slowed = c.vx > 0.0f ? c.vx - 0.1f : c.vx + 0.1f;
        EXPECT_FLOAT_EQ(giant->vx, c.turns ? -slowed : slowed) << c.x << " facing " << int{c.facing};
        EXPECT_EQ(dummy->action, 71);
        EXPECT_FLOAT_EQ(dummy->y, giant->y - giant->vy - 100.0f) << "held below it, before it moved";
    }
}

// A dust puff at angle 0 starts at the right end of its ring whichever way Dorrick faces.
TEST_F(DorrickSkillObjects, TheDustRingIsNotMirrored) {
    for (const int8_t facing : {int8_t{1}, int8_t{-1}}) {
        dorrick->objects->ReleaseAll();
        dorrick->direction = facing;
        dorrick->ThrowFragmentRing(dorrick->x, 0.0f, 75.0f, 12.0f);
        for (DorrickObject* puff : Objects(820)) {
            const float a = puff->Param(0);
            EXPECT_FLOAT_EQ(puff->x, dorrick->x + 75.0f * CosDeg(-a));
            EXPECT_EQ(puff->layer, a < 180.0f ? 1 : 255);
        }
    }
}

// The charged shot: a guarded hit ends it in a burst with dust; from level 3 of card 107 a clash
// leaves a ground wave and three rings instead.
TEST_F(DorrickSkillObjects, TheChargedShotLeavesAGroundWaveOnlyAfterAClashAtLevelThree) {
    struct ShotCase {
        int8_t level;
        int32_t result;
        size_t waves;
    };
    const ShotCase cases[] = {{4, kHitGrazed, 0}, {4, kHitClashHeld, 1}, {4, kHitClashLost, 1}, {2, kHitClashHeld, 0}};
    for (const ShotCase& c : cases) {
        dorrick->objects->ReleaseAll();
        dorrick->learnedSkillLevels[7] = c.level;
        dorrick->UpdateSkillLevels();
        DorrickObject* shot = Spawn(821, 600.0f, 100.0f, {0.0f, 100.0f, 3.0f});
        const ManagedHandle handle = shot->handle;
        shot->hitResult = c.result;
        harness.Step();
        EXPECT_TRUE(Gone(handle));
        EXPECT_EQ(Count(821, 6), 1u) << "the burst";
        EXPECT_EQ(Count(821, 8), c.waves);
        EXPECT_EQ(Count(821, 9), 4 * c.waves) << "three, and the wave's own first";
        EXPECT_EQ(Count(821, 7), 8u) << "the dust";
    }
}

// A beam with p3 makes its mirrored twin (p0 + 180, no twin of its own), and the pair share one
// hit result.
TEST_F(DorrickSkillObjects, ABeamMakesItsMirroredTwinInOneHitGroup) {
    dorrick->SetAction(550);
    DorrickObject* beam = Spawn(822, 600.0f, 100.0f, {110.0f, 0.0f, 4.0f, 1.0f});
    ASSERT_EQ(Objects(822).size(), 2u);
    DorrickObject* twin = Objects(822)[1];
    EXPECT_EQ(twin->Param(0), 290.0f);
    EXPECT_EQ(twin->Param(3), 0.0f);
    EXPECT_EQ(twin->sequenceIndex, 4);
    EXPECT_EQ(twin->parent, beam);
    EXPECT_EQ(twin->HitGroupLeader(), beam);
}

// A wave flies at (0.5 + 0.5 cos a) x 40: 40 at angle 0, 30 at 60.
TEST_F(DorrickSkillObjects, AWaveLaunchedAtAnAngleIsSlower) {
    for (const float angle : {0.0f, 60.0f}) {
        dorrick->objects->ReleaseAll();
        dorrick->SetAction(kActionStand);
        DorrickObject* wave = Spawn(825, 600.0f, 300.0f, {angle, 40.0f, 3.0f});
        wave->hitCounter = 1;
        harness.Step();
        const float speed = SqrtF(wave->vx * wave->vx + wave->vy * wave->vy);
        EXPECT_NEAR(speed, angle == 0.0f ? 40.0f : 30.0f, 1e-3f) << angle;
    }
}

// At level 1 of card 103 the first wave that connects signals, and the others stop to dart.
TEST_F(DorrickSkillObjects, AConnectingWaveSendsTheOthersDarting) {
    dorrick->learnedSkillLevels[3] = 1;
    dorrick->UpdateSkillLevels();
    DorrickObject* first = Spawn(825, 600.0f, 300.0f, {0.0f, 40.0f, 3.0f});
    DorrickObject* other = Spawn(825, 500.0f, 600.0f, {0.0f, 40.0f, 3.0f});
    first->hitCounter = 1;
    other->hitCounter = 1;
    first->hitResult = kHitLanded;
    harness.Step();
    EXPECT_EQ(dorrick->objectHitSignal, 2) << "Dorrick counts it down from his next frame";
    EXPECT_EQ(other->sequenceIndex, 5) << "the dart";
    EXPECT_EQ(first->sequenceIndex, 3);
}

// A disc bounces off the stage's zero line; above it, never.
TEST_F(DorrickSkillObjects, TheDiscBouncesOffTheZeroLine) {
    DorrickObject* disc = Spawn(826, 600.0f, 0.0f, {30.0f, 15.0f, 0.0f});
    const float down = disc->vy;
    ASSERT_LT(down, 0.0f);
    harness.Step();
    EXPECT_FLOAT_EQ(disc->vy, -down);
    DorrickObject* high = Spawn(826, 600.0f, 400.0f, {30.0f, 15.0f, 0.0f});
    harness.Step();
    EXPECT_LT(high->vy, 0.0f);
}

// A held blade of 571 waits for the C button (not B), then dives p3 frames later.
TEST_F(DorrickSkillObjects, AHeldBladeWaitsForItsOwnButton) {
    dorrick->SetAction(571);
    dorrick->SetSequence(4);
    dorrick->actionFlags[0] = 1;
    DorrickObject* blade = Spawn(827, 600.0f, 300.0f, {20.0f, 40.0f, 1.0f, 3.0f});
    std::vector<InputWord> script(harness.FramesRun(), 0);
    script.insert(script.end(), 10, input_bits::Button(3));
    harness.SetInputScript(0, script);
    harness.Step(10);
    EXPECT_EQ(blade->objectCounters[0], 1) << "held";
    EXPECT_EQ(blade->sequenceIndex, 1) << "waiting while C is held";
    harness.Step(2);
    EXPECT_EQ(blade->objectCounters[1], 1) << "armed once C is let go";
    int frames = 0;
    while (blade->sequenceIndex != 2 && frames < 20) {
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(blade->sequenceIndex, 2) << "diving";
    EXPECT_LE(frames, 3);
}

// Rocks wait 4 n frames above the screen, so they come down in placing order; a falling rock with
// a hit result breaks where it is, a guarded one is re-armed.
TEST_F(DorrickSkillObjects, RocksFallInPlacingOrderAndBreakOnAnyHitButAGuard) {
    std::vector<DorrickObject*> rocks;
    for (int n = 0; n < 3; ++n)
        rocks.push_back(
            Spawn(830, 600.0f + 50.0f * static_cast<float>(n), 0.0f, {0.0f, 0.0f, 0.0f, 4.0f * static_cast<float>(n)}));
    std::vector<int> fell(3, -1);
    for (int frame = 0; frame < 60; ++frame) {
        harness.Step();
        for (size_t n = 0; n < rocks.size(); ++n)
            if (fell[n] < 0 && rocks[n]->sequenceIndex == 1)
                fell[n] = frame;
    }
    ASSERT_GE(fell[0], 0);
    EXPECT_EQ(fell[1] - fell[0], 4);
    EXPECT_EQ(fell[2] - fell[1], 4);
    DorrickObject* guarded = rocks[2];
    guarded->hitResult = kHitGrazed;
    const int8_t hits = guarded->hitCounter;
    harness.Step();
    EXPECT_NE(guarded->alive, 0);
    EXPECT_EQ(guarded->hitResult, 0);
    EXPECT_EQ(guarded->hitCounter, hits + 1);
    const size_t pieces = Count(830, 5);
    const ManagedHandle struck = rocks[1]->handle;
    ASSERT_FALSE(Gone(struck));
    rocks[1]->hitResult = kHitLanded;
    harness.Step();
    EXPECT_TRUE(Gone(struck)) << "broken high above the floor";
    EXPECT_GE(Count(830, 5), pieces + 4);
}

// The first column faces right and raises its twin facing left on Dorrick's other side; a twin
// makes no twin; the pair is one hit group.
TEST_F(DorrickSkillObjects, AColumnRaisesItsTwinOnDorricksOtherSide) {
    DorrickObject* column = Spawn(831, dorrick->x - 100.0f, dorrick->y - 320.0f, {-95.0f, 100.0f, 0.0f, 0.0f});
    std::vector<DorrickObject*> columns;
    for (DorrickObject* o : Objects(831))
        if (o->sequenceIndex == 0)
            columns.push_back(o);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[1]->direction, -1);
    EXPECT_FLOAT_EQ(columns[1]->x, dorrick->x + 100.0f);
    EXPECT_EQ(columns[1]->HitGroupLeader(), column);
    EXPECT_EQ(Count(831, 1), 12u) << "six dust at each base";
}

// The lunge's field reports every hit result to Dorrick (guards and clashes too) and is armed
// again ten frames later; it goes when he leaves the lunge.
TEST_F(DorrickSkillObjects, TheFieldReportsItsHitsToDorrickAndRearms) {
    for (const int32_t result : {kHitLanded, kHitGuarded, kHitClashHeld}) {
        dorrick->objects->ReleaseAll();
        dorrick->SetAction(510);
        dorrick->hitResult = 0;
        DorrickObject* field = Spawn(812, dorrick->x, dorrick->y, {0.0f, 0.0f, 2.0f});
        field->hitResult = result;
        harness.Step();
        EXPECT_EQ(dorrick->hitResult, result);
        harness.Step(8);
        EXPECT_EQ(field->hitResult, result);
        harness.Step();
        EXPECT_EQ(field->hitResult, kHitNone) << "armed again on the tenth frame";
        const ManagedHandle handle = field->handle;
        dorrick->SetAction(kActionStand);
        harness.Step();
        EXPECT_TRUE(Gone(handle));
    }
}

// A blade that starts its dive at or below the floor sticks in that frame, with no afterimage.
TEST_F(DorrickSkillObjects, ABladeDivingFromTheFloorSticksAtOnce) {
    DorrickObject* blade = Spawn(827, 600.0f, 0.0f, {40.0f, 40.0f, 2.0f, 0.0f});
    harness.Step();
    EXPECT_EQ(blade->sequenceIndex, 3);
    EXPECT_EQ(Count(827, 8), 0u);
}

// The disc passes through what it hits while it has hits left (three below level 2 of card 108)
// and goes once they are spent; a lost clash spends them all.
TEST_F(DorrickSkillObjects, TheDiscPassesThroughUntilItsHitsAreSpent) {
    DorrickObject* disc = Spawn(826, 300.0f, 500.0f, {0.0f, 5.0f, 0.0f});
    const ManagedHandle handle = disc->handle;
    EXPECT_EQ(disc->hitCounter, 3);
    for (int hit = 0; hit < 2; ++hit) {
        disc->hitResult = kHitLanded;
        --disc->hitCounter;
        harness.Step();
        EXPECT_EQ(disc->hitResult, kHitNone) << "it flies on";
    }
    disc->hitResult = kHitClashLost;
    harness.Step();
    EXPECT_EQ(disc->hitCounter, 0);
    harness.Step();
    EXPECT_TRUE(Gone(handle));
}

// The aura lasts as long as the protection, and a new protection move replaces it.
TEST_F(DorrickSkillObjects, TheAuraLastsAsLongAsTheProtection) {
    dorrick->protectionTimer = 3;
    const ManagedHandle aura = Spawn(832, dorrick->x, dorrick->y, {0.0f, 0.0f, 1.0f})->handle;
    harness.Step(2);
    EXPECT_FALSE(Gone(aura));
    harness.Step(2);
    EXPECT_TRUE(Gone(aura));
    dorrick->protectionTimer = 300;
    const ManagedHandle second = Spawn(832, dorrick->x, dorrick->y, {0.0f, 0.0f, 1.0f})->handle;
    harness.Step();
    EXPECT_FALSE(Gone(second));
    dorrick->SetAction(590);
    harness.Step();
    EXPECT_TRUE(Gone(second));
}

// A shard leaves upward whatever the sign of its angle.
TEST_F(DorrickSkillObjects, AShardAlwaysLeavesUpward) {
    for (const float angle : {50.0f, -50.0f}) {
        DorrickObject* shard = Spawn(832, 600.0f, 100.0f, {angle, 65.0f, 2.0f});
        EXPECT_EQ(shard->Param(0), -50.0f);
        EXPECT_GT(shard->vy, 0.0f);
    }
}

// An object whose state turns to its fade-out fades in that same frame: the blast's beam that
// lost its blast, the back B's spinning orb at the end of its 60 armed frames, and the pillar's
// floor ring whose growth ran out. (The flat ring alone is full for a frame before it fades.)
TEST_F(DorrickSkillObjects, AFadeBeginsInTheFrameTheObjectTurnsToIt) {
    struct FadeCase {
        const char* name;
        int16_t action;
        std::vector<float> params;
        // True once the object has turned to its fade-out.
        bool (*turned)(const DorrickObject&);
        int32_t alphaOnTurn;
    };
    const FadeCase cases[] = {
        {"beam without its blast",
         853,
         {0.0f, 0.0f, 4.0f},
         [](const DorrickObject& o) { return o.objectCounters[0] == 1; },
         245},
        {"spinning orb after its 60 armed frames",
         800,
         {0.0f, 15.0f, 2.0f},
         [](const DorrickObject& o) { return o.hitCounter <= 0; },
         235},
        {"floor ring", 815, {0.0f, 1.0f, 2.0f}, [](const DorrickObject& o) { return o.objectValues[0] <= 0.0f; }, 250},
    };
    for (const FadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        dorrick->objects->ReleaseAll();
        DorrickObject* o = Spawn(c.action, 600.0f, 300.0f, c.params);
        ASSERT_FALSE(c.turned(*o));
        for (int i = 0; i < 100 && !c.turned(*o); ++i) {
            EXPECT_EQ(Alpha(*o), 255) << "before it turns";
            harness.Step();
        }
        ASSERT_TRUE(c.turned(*o));
        EXPECT_EQ(Alpha(*o), c.alphaOnTurn);
    }
}

// A small orb of card 111 pops in the frame that spends it, by a plain hit or by its flight time,
// and a stuck one in the frame its time runs out: 20 alpha less and 0.1 larger at once.
TEST_F(DorrickSkillObjects, ASmallOrbPopsInTheFrameThatSpendsIt) {
    struct PopCase {
        const char* name;
        bool hit;
        float flight;
    };
    for (const PopCase c : {PopCase{"hit", true, 60.0f}, PopCase{"flight time over", false, 5.0f}}) {
        SCOPED_TRACE(c.name);
        dorrick->objects->ReleaseAll();
        DorrickObject* orb = Spawn(817, 600.0f, 100.0f, {0.0f, 12.0f, 0.0f, c.flight});
        harness.Step(c.hit ? 3 : 0);
        if (c.hit)
            orb->hitResult = kHitLanded;
        float scale = orb->scaleX;
        while (orb->objectCounters[0] == 0 && orb->sequenceElapsed < 100) {
            scale = orb->scaleX;
            harness.Step();
        }
        ASSERT_EQ(orb->objectCounters[0], 1);
        EXPECT_EQ(Alpha(*orb), 235) << "it pops in the frame it is spent";
        EXPECT_GT(orb->scaleX, scale);
    }
    dorrick->objects->ReleaseAll();
    dorrick->object817Count = 1;
    DorrickObject* stuck = Spawn(817, 600.0f, 100.0f, {0.0f, 12.0f, 0.0f, 60.0f});
    stuck->hitResult = kHitThroughArmour;
    harness.Step();
    ASSERT_EQ(stuck->sequenceIndex, 1);
    while (stuck->objectCounters[0] == 0 && stuck->sequenceElapsed < 2000)
        harness.Step();
    ASSERT_EQ(stuck->objectCounters[0], 1);
    EXPECT_EQ(Alpha(*stuck), 235) << "it pops in the frame its time runs out";
}

// A pop takes both its scales from the x scale: the pop of a wobbling orb of card 106 shot down,
// and of the giant orb of card 111, comes out round (the wobble had made its two scales differ).
TEST_F(DorrickSkillObjects, APopTakesBothScalesFromItsXScale) {
    DorrickObject* orb = Spawn(816, 600.0f, 300.0f, {0.0f, 0.0f, 0.0f});
    harness.Step(20);
    ASSERT_NE(orb->scaleX, orb->scaleY) << "wobbling";
    orb->life = -1;
    harness.Step();
    ASSERT_EQ(orb->sequenceIndex, 1) << "the pop";
    const float x = orb->scaleX;
    harness.Step();
    EXPECT_FLOAT_EQ(orb->scaleX, x + 0.2f);
    EXPECT_FLOAT_EQ(orb->scaleY, x + 0.2f);

    dorrick->objects->ReleaseAll();
    DorrickObject* giant = Spawn(817, 1000.0f, 100.0f, {0.0f, 0.0f, 3.0f});
    while (giant->objectCounters[0] != 2 && giant->sequenceElapsed < 10)
        harness.Step();
    ASSERT_EQ(giant->objectCounters[0], 2) << "it pops, having caught nothing";
    ASSERT_NE(giant->scaleX, giant->scaleY) << "wobbling";
    const float gx = giant->scaleX;
    harness.Step();
    EXPECT_FLOAT_EQ(giant->scaleX, gx + 0.1f);
    EXPECT_FLOAT_EQ(giant->scaleY, gx + 0.1f);
}

// The orbs of spell card 205 start at alpha 255, whose first step of 10 wraps round to 9: they
// fade in for 25 frames and fire nothing before they are ready.
TEST_F(DorrickSkillObjects, TheSkillOrbsFadeInBeforeTheyCanFire) {
    dorrick->spell605Timer = 1200;
    DorrickObject* orb = Spawn(855, dorrick->x, dorrick->y + 100.0f, {0.0f, 0.0f, 2.0f});
    harness.Step();
    EXPECT_EQ(Alpha(*orb), 9);
    for (int frame = 2; frame <= 25; ++frame) {
        dorrick->SetAction(540);
        harness.Step();
        EXPECT_EQ(Count(855, 17), 0u) << "frame " << frame;
    }
    EXPECT_EQ(Alpha(*orb), 255);
    dorrick->SetAction(540);
    harness.Step();
    EXPECT_EQ(Count(855, 17), 8u) << "ready from its 26th frame";
}

}  // namespace
}  // namespace dorrick_test
