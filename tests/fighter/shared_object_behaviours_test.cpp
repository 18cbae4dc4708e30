/*
 * Checks the effect objects that fighters share, among them fades, an aura, a homing shot,
 * columns, a falling rock and gauge displays, by spawning them by action number and stepping them
 * frame by frame. A test typically sets the state an object reads, on a fighter or on the object
 * itself, then calls Update and looks at colour, position, sequence, counters or the number of
 * live objects. Hits are played by writing hitResult before an update, since just the object pool
 * is stepped. Tests of random values reseed the shared generator and roll a twin of it in the same
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/hud/info_manager_base.h"
#include "engine/util/random.h"
#include "fighter/character_object_manager.h"
#include "platform/os/rounding.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace {

constexpr uint32_t kSeed = 20240611;

// RandomInt(n) of a reference generator advanced alongside the shared one.
struct ReferenceDice {
    std::mt19937 generator{kSeed};
    int32_t Roll(uint32_t n) {
        // Divides the generator's range into n equal buckets and takes exactly one draw; n must
        // not be 0. For n = 50 a bucket is 85899345 wide, and 50 of them end at 4294967250, so the
        // few draws from there up give 50.
        const uint32_t result = generator() / (0xFFFFFFFFu / n);
        // Those leftover draws at the top of the range are folded into the last value, 49 in the
        // example.
        return static_cast<int32_t>(result >= n ? n - 1 : result);
    }
};

// Alpha is the top byte of the colour: 0xF0FFF0F0 gives 0xF0, or 240.
uint32_t AlphaOf(const CharacterObjectExBase& object) { return object.colour >> 24; }

// Two test fighters on the stand-in data (whose common pattern holds the shared actions); the
// shared objects are made in player 1's pool and stepped by the pool alone.
struct SharedObjects : ::testing::Test {
    // Declared before the harness, so the battle is set up, run and torn down in this rounding
    // mode.
    platform::ScopedRoundingUpward rounding;
    BattleHarness harness;
    TestFighter* owner = nullptr;
    TestFighter* opponent = nullptr;
    std::vector<CharacterObjectExBase*> live;

    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
        owner = &harness.AddFighter<TestFighter>(0, "testfighter");
        opponent = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(kSeed);
        // Both fighters stand 400 away from the columns that tests place at x = 600, well outside
        // their reach of 150, until a test moves one in.
        owner->x = 200.0f;
        opponent->x = 1000.0f;
    }

    CharacterObjectExBase* Spawn(int16_t action, float x, float y, std::vector<float> params, int8_t direction = 1) {
        return owner->SpawnObject(action, x, y, direction, 1, params.data(), static_cast<int32_t>(params.size()));
    }
    void Update(int frames = 1) {
        // Neither fighter is stepped, so a timer or position the test writes to one is not
        // advanced by that fighter's own update.
        for (int i = 0; i < frames; ++i)
            owner->objects->Update();
    }
    std::vector<CharacterObjectExBase*>& Live() {
        // Refreshes the member list and returns it. Tests that index live directly need a call to
        // Live, Exists or Count since the last Update, or they read an old snapshot.
        owner->objects->GetObjects(live);
        return live;
    }
    bool Exists(ManagedHandle handle) {
        // Looks for the handle among the live objects, so that the caller's pointer need not be
        // read once its object may have ended.
        for (const CharacterObjectExBase* object : Live())
            if (object->handle == handle)
                return true;
        return false;
    }
    int Count(int16_t action, int16_t sequence) {
        int count = 0;
        for (const CharacterObjectExBase* object : Live())
            count += object->action == action && object->sequenceIndex == sequence;
        return count;
    }
    // The update in which the object ended, or 0 when it still lives after `limit` updates.
    int LifetimeOf(const CharacterObjectExBase* object, int limit) {
        // Read before the first update, because the object may be gone after it. The count starts
        // at the call, so for an object already running it gives the updates that remain.
        const ManagedHandle handle = object->handle;
        for (int frame = 1; frame <= limit; ++frame) {
            Update();
            if (!Exists(handle))
                return frame;
        }
        return 0;
    }
};

}  // namespace

TEST_F(SharedObjects, SimpleObjectsLiveAsLongAsTheirFadesAndSequences) {
    const struct {
        const char* name;
        int16_t action;
        std::vector<float> params;
        int lifetime;  // 0: still there after 400 updates
    } cases[] = {
        {"the speed-up ring runs through its sequence once", 1010, {0, 0, 1}, 12},
        {"a timed fade comes in by 51, holds 3 and goes out by 85", 1250, {51, 3, 85}, 13},
        {"the other timed fade, in the sequence P3 chose", 1251, {51, 3, 85, 1}, 13},
        {"a timed fade held with P1 0 stays", 1250, {51, 0, 85}, 0},
        {"the mark fades in by 10 and out by 10", 1260, {0, 0, 0}, 51},
        {"the time-stop overlay without a time stop", 1002, {0, 0, 1}, 1},
        {"an action without behaviour ends at once", 1099, {}, 1},
        {"an action the pattern lacks ends at once", 1500, {}, 1},
    };
    for (const auto& c : cases) {
        // Empties the pool between cases, as a held fade would otherwise live on into the next
        // one.
        owner->objects->ReleaseAll();
        CharacterObjectExBase* object = Spawn(c.action, 300.0f, 100.0f, c.params);
        EXPECT_EQ(LifetimeOf(object, 400), c.lifetime) << c.name;
    }
    owner->objects->ReleaseAll();
    CharacterObjectExBase* held = Spawn(1250, 300.0f, 100.0f, {51, 0, 85});
    // Steps of 51 reach 255 in five updates, so after 30 the fade is long past coming in.
    Update(30);
    EXPECT_EQ(AlphaOf(*held), 255u) << "a timed fade held for ever stays fully opaque";
    EXPECT_EQ(held->screenSpace, 1);
}

TEST_F(SharedObjects, TheTimeStopOverlayFadesInWhileTheTimeStopRunsAndKeepsRunningThroughTheFreeze) {
    // Has to be set before the first update: without a time stop the overlay ends at once, as the
    // lifetime table above shows.
    owner->timeStopTimer = 50;
    owner->opponentFreeze = 2;  // the owner freezes its opponent: only exempt objects move
    CharacterObjectExBase* overlay = Spawn(1002, 640.0f, 480.0f, {0, 0, 1});
    // Nine steps of 25 reach 225. The tenth update goes straight to 255 instead of 250, and the
    // eleventh shows that it stays there.
    const uint32_t rising[] = {25, 50, 75, 100, 125, 150, 175, 200, 225, 255, 255};
    for (uint32_t alpha : rising) {
        Update();
        ASSERT_EQ(AlphaOf(*overlay), alpha);
    }
    owner->timeStopTimer = 0;
    // 25 steps leave 255 - 250 = 5, and the 26th update ends the overlay.
    EXPECT_EQ(LifetimeOf(overlay, 100), 26) << "255 down by 10 per frame, ending at 10 or less";
}

TEST_F(SharedObjects, TheAuraFollowsItsOwnerHitsAgainAfterEveryHitAndFadesAfter360Frames) {
    CharacterObjectExBase* aura = Spawn(1006, 0.0f, 0.0f, {0, 0, 1});
    EXPECT_EQ(aura->hitCounter, 1);
    owner->x = 420.0f;
    owner->y = 30.0f;
    owner->direction = -1;
    // Plays a landed hit that used up the aura's one hit; the next update must clear the result
    // and give the hit back.
    aura->hitResult = kHitLanded;
    aura->hitCounter = 0;
    Update();
    EXPECT_EQ(aura->x, 420.0f);
    EXPECT_EQ(aura->y, 30.0f);
    EXPECT_EQ(aura->direction, -1);
    EXPECT_EQ(aura->hitResult, kHitNone);
    EXPECT_EQ(aura->hitCounter, 1);

    // The first update above ran at elapsed 0, so the last of these runs at 360. It just sets the
    // flag; the colour starts to change one update later.
    Update(360);
    EXPECT_EQ(aura->objectCounters[0], 1) << "elapsed 360";
    EXPECT_EQ(aura->colour, 0xFFFFFFFFu);
    Update();
    EXPECT_EQ(aura->colour, 0xF0FFF0F0u) << "alpha, blue and green fell by 15";
    EXPECT_EQ(aura->hitCounter, 0);
    // 240 is sixteen steps of 15, and the object ends one update after them.
    EXPECT_EQ(LifetimeOf(aura, 40), 17);
}

TEST_F(SharedObjects, AHomingShotIsReArmedByFourGrazesAndBurstsOnTheFifthOrOnAnyOtherResult) {
    const struct {
        const char* name;
        std::vector<int32_t> results;
    } cases[] = {
        {"five grazes", {kHitGrazed, kHitGrazed, kHitGrazed, kHitGrazed, kHitGrazed}},
        {"a hit", {kHitLanded}},
        {"a lost clash after two grazes", {kHitGrazed, kHitGrazed, kHitClashLost}},
    };
    for (const auto& c : cases) {
        owner->objects->ReleaseAll();
        CharacterObjectExBase* shot = Spawn(1007, 300.0f, 200.0f, {-105, 10, 1});
        const ManagedHandle handle = shot->handle;
        for (size_t i = 0; i < c.results.size(); ++i) {
            // Stands in for the collision check, which does not run here. The shot must answer the
            // result in the very next update.
            shot->hitResult = c.results[i];
            Update();
            // Every result but the last must leave the shot alive, with its result cleared and one
            // more graze counted. The object is read just after Exists has confirmed it.
            if (i + 1 < c.results.size()) {
                ASSERT_TRUE(Exists(handle)) << c.name << ", result " << i;
                EXPECT_EQ(shot->hitResult, kHitNone) << c.name << ", re-armed after result " << i;
                EXPECT_EQ(shot->grazeCount, static_cast<int16_t>(i + 1)) << c.name;
            }
        }
        EXPECT_FALSE(Exists(handle)) << c.name;
        EXPECT_EQ(Count(1007, 3), 6) << c.name << ": six burst particles";
    }
}

TEST_F(SharedObjects, TheRisingColumnLiftsFightersStandingInItThreeTimesAndThenFades) {
    CharacterObjectExBase* column = Spawn(1016, 600.0f, 0.0f, {0, 0, 1});
    EXPECT_EQ(Count(1016, 3), 12) << "twelve chips fly off at the start";
    opponent->x = 650.0f;
    for (int16_t lift = 1; lift <= 3; ++lift) {
        // A lift leaves the opponent in action 77, which is not a movement action, so each round
        // puts it back into 200 on the floor.
        opponent->SetAction(200);
        opponent->y = 0.0f;
        opponent->vx = 4.0f;
        Update();
        ASSERT_EQ(opponent->action, 77) << "lift " << lift;
        EXPECT_EQ(opponent->knockbackX, -3.0f);
        EXPECT_EQ(opponent->knockbackY, 10.0f);
        EXPECT_EQ(opponent->comboLimit, 100);
        EXPECT_EQ(opponent->airRecoveryDelay, 6000);
        // Counter 1 holds the number of lifts so far, and counter 0 turns to 1 once the column is
        // done.
        EXPECT_EQ(column->objectCounters[1], lift);
    }
    EXPECT_EQ(column->objectCounters[0], 1) << "done after three lifts";
    EXPECT_EQ(column->hitCounter, 0);
    opponent->SetAction(200);
    Update();
    EXPECT_EQ(opponent->action, 200) << "a fading column lifts no one";
    // The frame above already brought alpha to 248. Another 35 steps of 7 leave 3, and the 36th
    // update ends the column.
    EXPECT_EQ(LifetimeOf(column, 60), 36) << "255 - 7 per frame after the frame above";
}

TEST_F(SharedObjects, TheRisingColumnLiftsOnlyFightersOnTheFloorInAMovementAction) {
    const struct {
        const char* name;
        int16_t action;
        float dx, y;
        bool lifted;
    } cases[] = {
        {"dashing at the edge of reach", 200, 150.0f, 0.0f, true},
        {"taking off", 6, 0.0f, 0.0f, true},
        {"out of reach", 200, 151.0f, 0.0f, false},
        {"in the air", 200, 0.0f, 40.0f, false},
        {"standing", 0, 0.0f, 0.0f, false},
        {"hurt", 60, 0.0f, 0.0f, false},
        {"guarding", 150, 0.0f, 0.0f, false},
        {"in 197..199", 198, 0.0f, 0.0f, false},
        {"attacking", 300, 0.0f, 0.0f, false},
    };
    for (const auto& c : cases) {
        owner->objects->ReleaseAll();
        // Each case gets a new column, so lifts counted in an earlier case cannot use up its limit
        // of three.
        Spawn(1016, 600.0f, 0.0f, {0, 0, 1});
        opponent->SetAction(c.action);
        // A positive dx puts the opponent to the left of the column. Reach is inclusive: 150 is
        // lifted and 151 is not.
        opponent->x = 600.0f - c.dx;
        opponent->y = c.y;
        Update();
        EXPECT_EQ(opponent->action == 77, c.lifted) << c.name;
    }
    // Its owner is lifted as well.
    owner->objects->ReleaseAll();
    // Action 0 is not liftable, so just the owner qualifies in this last part.
    opponent->SetAction(0);
    Spawn(1016, 600.0f, 0.0f, {0, 0, 1});
    owner->SetAction(200);
    owner->x = 580.0f;
    owner->y = 0.0f;
    Update();
    EXPECT_EQ(owner->action, 77);
}

TEST_F(SharedObjects, TheRisingColumnEndsItsLiftingAfter600FramesOrAHitButAGrazeReArmsIt) {
    CharacterObjectExBase* column = Spawn(1016, 600.0f, 0.0f, {0, 0, 1});
    column->hitResult = kHitGrazed;
    Update();
    EXPECT_EQ(column->hitResult, kHitNone);
    EXPECT_EQ(column->grazeCount, 1);
    // With the update above this makes 600 updates. The first ran at elapsed 0, so the last one
    // runs at 599.
    Update(599);
    EXPECT_EQ(column->objectCounters[0], 0) << "elapsed 599";
    Update();
    EXPECT_EQ(column->objectCounters[0], 1) << "elapsed 600";

    owner->objects->ReleaseAll();
    column = Spawn(1016, 600.0f, 0.0f, {0, 0, 1});
    column->hitResult = kHitLanded;
    Update();
    EXPECT_EQ(column->objectCounters[0], 1);
}

TEST_F(SharedObjects, TheFallingRockLandsWithItsShockAndDebrisUnlessItsOwnerIsExemptFromTheFloor) {
    CharacterObjectExBase* rock = Spawn(1020, 600.0f, 700.0f, {0, 0, 1});
    const ManagedHandle handle = rock->handle;
    int frames = 0;
    // The cap keeps a rock that fails to land from hanging the test; the assertion after the loop
    // then reports it.
    while (rock->sequenceIndex == 1 && frames < 200) {
        Update();
        ++frames;
    }
    ASSERT_EQ(rock->sequenceIndex, 2) << "landed";
    EXPECT_EQ(rock->y, 0.0f);
    EXPECT_EQ(rock->objectCounters[0], 1) << "it sounded on its way down";
    EXPECT_EQ(Count(1020, 7), 1) << "the shock";
    EXPECT_EQ(Count(1020, 8), 18) << "the debris";
    bool maskedWhileSinking = false;
    for (int i = 0; i < 300 && Exists(handle); ++i) {
        Update();
        // Exists comes first in the condition, so the rock is not read after it has ended. The
        // result is gathered over all frames because the mask need not be set in each of them.
        maskedWhileSinking |= Exists(handle) && rock->sequenceIndex == 5 && rock->maskSprite != nullptr;
    }
    EXPECT_FALSE(Exists(handle)) << "it sinks away";
    EXPECT_TRUE(maskedWhileSinking);

    owner->objects->ReleaseAll();
    owner->floorExempt = 1;
    rock = Spawn(1020, 600.0f, 700.0f, {0, 0, 1});
    const ManagedHandle exempt = rock->handle;
    float lastY = rock->y;
    for (int i = 0; i < 400 && Exists(exempt); ++i) {
        // Kept before each update, since the height cannot be read once the rock is gone. It ends
        // up as the height from which the final update removed it.
        lastY = rock->y;
        Update();
    }
    EXPECT_FALSE(Exists(exempt));
    EXPECT_LE(lastY, -800.0f) << "it fell through the floor to -800";
    EXPECT_EQ(Count(1020, 7), 0) << "it never landed";
}

TEST_F(SharedObjects, TheDrainColumnFollowsItsOwnerWhileTheDrainStealRunsThenFades) {
    owner->weather14Active = 1;
    CharacterObjectExBase* column = Spawn(1110, owner->x, 0.0f, {0, 0, 0});
    // Moved after the spawn, so a matching x shows that the column follows its owner and did not
    // just keep its starting place.
    owner->x = 350.0f;
    Update(21);
    EXPECT_EQ(column->x, 350.0f);
    // The particles come at elapsed 0 and 20, the first and the last of the 21 updates.
    EXPECT_EQ(Count(1110, 1), 2) << "a particle every 20 frames";
    EXPECT_GE(AlphaOf(*column), 129u);
    owner->weather14Active = 0;
    Update();
    EXPECT_EQ(column->objectCounters[0], 1);
    const float scaleX = column->scaleX;
    // The update before this one just notices that the drain has stopped; the narrowing shows from
    // here on, in x alone.
    Update();
    EXPECT_LT(column->scaleX, scaleX);
    EXPECT_EQ(column->scaleY, 1.0f);
    // LifetimeOf returns 0 for an object that is still alive, so a positive value means it ended
    // within 30 updates.
    EXPECT_GT(LifetimeOf(column, 30), 0);
}

TEST_F(SharedObjects, TheGaugeBarShowsTheLifeLeftThenTheGaugeValueAndGoesWithItsOwner) {
    owner->maxLife = 1000;
    owner->life = 1000;
    owner->damageTally = 500;
    CharacterObjectExBase* frame = Spawn(1201, 20.0f, 30.0f, {0, 0, 0});
    ASSERT_EQ(Live().size(), 2u);
    CharacterObjectExBase* bar = live[1];
    ASSERT_EQ(bar->sequenceIndex, 1);
    Update(40);
    // What is left counts, not the damage: (1000 - 500) / 1000 of the full 266 is 133.
    EXPECT_EQ(bar->objectValues[1], 133.0f) << "half of 266";
    EXPECT_EQ(frame->filterMode, 0);
    // Leaves 300 of 1000, just under a third.
    owner->damageTally = 700;
    Update();
    EXPECT_EQ(frame->filterMode, 3) << "a third or less left: the frame pulses red";

    owner->gaugeMode = 2;
    owner->gaugeMax = 100;
    owner->gaugeValue = 25;
    Update();
    EXPECT_EQ(frame->objectCounters[0], 1);
    ASSERT_EQ(Count(1201, 2), 1) << "the flash";
    EXPECT_EQ(Live().back()->pivotOffsetX, 12.0f) << "the flash turns about its frame's effect point";
    EXPECT_EQ(live.back()->pivotOffsetY, 4.0f);
    Update(40);
    // In this mode the bar again shows what remains: (100 - 25) / 100 * 266 = 199.5.
    EXPECT_EQ(bar->objectValues[1], 199.5f) << "three quarters of 266";
    EXPECT_EQ(Count(1201, 2), 0) << "the flash ran through";

    owner->life = 0;
    Update();
    EXPECT_EQ(Live().size(), 1u);
    // The earlier flash had already run out, so this one was made by the update in which the frame
    // and bar left. It needs neither of them to finish.
    EXPECT_EQ(Count(1201, 2), 1) << "only the last flash is left";
}

TEST_F(SharedObjects, TheGaugeOrnamentFollowsTheGaugeStateAndItsPartFollowsIt) {
    CharacterObjectExBase* orphan = Spawn(1202, 100.0f, 100.0f, {0, 0, 4});
    EXPECT_EQ(LifetimeOf(orphan, 5), 1) << "a part without a parent ends on its first frame";

    owner->gaugeState = 1;
    owner->x = 1400.0f;
    owner->y = -50.0f;
    CharacterObjectExBase* ornament = Spawn(1202, 0.0f, 0.0f, {0, 0, 1});
    ASSERT_EQ(Live().size(), 2u);
    CharacterObjectExBase* part = live[1];
    EXPECT_EQ(part->parentObject, ornament);
    EXPECT_EQ(part->sequenceIndex, 4);
    Update(3);
    // The owner stands at 1400 and -50, yet the ornament is held at 1280 and 100.
    EXPECT_EQ(ornament->x, 1280.0f);
    EXPECT_EQ(ornament->y, 100.0f);
    // Three updates of 10 each; the part shows the same position and alpha as its parent.
    EXPECT_EQ(AlphaOf(*ornament), 30u);
    EXPECT_EQ(part->x, 1280.0f);
    EXPECT_EQ(AlphaOf(*part), 30u);

    owner->gaugeState = 2;
    Update();
    EXPECT_EQ(ornament->sequenceIndex, 3);
    // 3 + 3 = 6, just as the part stood at 4 beside an ornament in sequence 1.
    EXPECT_EQ(part->sequenceIndex, 6) << "three above its parent's";
    Update();
    EXPECT_EQ(AlphaOf(*ornament), 255u) << "gauge state 2 shows the third look fully";

    owner->gaugeState = 0;
    Update();
    EXPECT_EQ(ornament->objectCounters[0], 1);
    EXPECT_EQ(Count(1202, 3), 1);
    Update(30);
    EXPECT_TRUE(Live().empty()) << "both faded out";
}

TEST_F(SharedObjects, TheCounterShowsTwoDigitsAndDropsTheTensDigitBelowTen) {
    owner->life = 1000;
    owner->counterDisplayValue = 10;
    Spawn(1203, 100.0f, 50.0f, {0, 0, 0});
    // The list holds the base, the tens digit and the ones digit, in that order.
    ASSERT_EQ(Live().size(), 3u);
    EXPECT_EQ(live[1]->sequenceIndex, 2) << "created at 10: the tens digit has switched";
    EXPECT_EQ(live[1]->frameIndex, 1);
    EXPECT_EQ(live[2]->sequenceIndex, 4);
    EXPECT_EQ(live[2]->frameIndex, 0);
    // The ones digit moves 17 to the left of the counter's x, 100 - 17, once the tens digit has
    // switched.
    EXPECT_EQ(live[2]->x, 83.0f);

    owner->objects->ReleaseAll();
    owner->counterDisplayValue = 11;
    CharacterObjectExBase* base = Spawn(1203, 100.0f, 50.0f, {0, 0, 0});
    ASSERT_EQ(Live().size(), 3u);
    CharacterObjectExBase* tens = live[1];
    CharacterObjectExBase* ones = live[2];
    EXPECT_EQ(tens->sequenceIndex, 1);
    EXPECT_EQ(ones->sequenceIndex, 3);
    EXPECT_EQ(ones->frameIndex, 1);
    EXPECT_EQ(tens->y, 60.0f);
    // The same 10 that switches a new counter leaves a running one alone: its limit is 10 or less
    // at creation and 9 or less afterwards.
    owner->counterDisplayValue = 10;
    Update();
    EXPECT_EQ(tens->sequenceIndex, 1) << "during play the switch waits for 9";
    EXPECT_EQ(ones->sequenceIndex, 3);
    EXPECT_EQ(ones->frameIndex, 0);
    owner->counterDisplayValue = 9;
    Update();
    EXPECT_EQ(tens->sequenceIndex, 2);
    EXPECT_EQ(AlphaOf(*tens), 0u);
    EXPECT_EQ(ones->sequenceIndex, 4);
    EXPECT_EQ(ones->x, 83.0f);
    EXPECT_EQ(ones->frameIndex, 9);
    EXPECT_EQ(base->filterMode, 3) << "9 or less pulses red";
    owner->counterDisplayValue = -1;
    Update();
    // After this update base and ones have ended and must not be read; tens is still valid.
    ASSERT_EQ(Live().size(), 1u) << "below 0 the base and the ones digit go";
    EXPECT_EQ(live[0], tens) << "the switched tens digit waits for the HUD";
    EXPECT_EQ(AlphaOf(*tens), 0u);
    EXPECT_EQ(tens->frameIndex, 0) << "no frame for a negative count";
    owner->objects->ReleaseAll();

    owner->life = 0;
    Spawn(1203, 100.0f, 50.0f, {0, 0, 0});
    Update();
    EXPECT_TRUE(Live().empty()) << "nothing to count for a fighter without life";
}

TEST_F(SharedObjects, TheCounterLeavesWhenTheHudSlidesOut) {
    CInfoManagerBase hud;
    CInfoManagerBaseInstance = &hud;
    owner->life = 1000;
    owner->counterDisplayValue = 42;
    Spawn(1203, 100.0f, 50.0f, {0, 0, 0});
    Update();
    EXPECT_EQ(Live().size(), 3u);
    hud.slideCounter = 1;
    Update();
    EXPECT_TRUE(Live().empty());
    // The global pointer refers to a local object, so it is cleared before that object goes out of
    // scope. The checks above are EXPECTs, which do not leave the test early.
    CInfoManagerBaseInstance = nullptr;
}

TEST_F(SharedObjects, TheMarkDrawsItsScaleAndTurnInThatOrder) {
    // Reseeded right before the spawn, so that draws made during battle setup do not count and
    // both generators start level.
    SeedRandom(kSeed);
    ReferenceDice dice;
    CharacterObjectExBase* mark = Spawn(1260, 300.0f, 100.0f, {0, 0, 0});
    // The rolls must follow the object's own order, since swapping them would give each value the
    // other's draw. The scale runs from 0.75 to 0.49 + 0.75 = 1.24.
    const int32_t scale = dice.Roll(50);
    const int32_t turn = dice.Roll(360);
    EXPECT_EQ(mark->scaleX, static_cast<float>(scale) * 0.01f + 0.75f);
    EXPECT_EQ(mark->scaleY, mark->scaleX);
    EXPECT_EQ(mark->rotationY, static_cast<float>(turn));
    EXPECT_EQ(mark->freezeExempt, 1);
    EXPECT_EQ(AlphaOf(*mark), 0u);
    Update(5);
    // The next raw numbers agree just when both generators have made the same number of draws, so
    // an extra or missing draw in the object shows up here.
    EXPECT_EQ(RandomU32(), dice.generator()) << "two draws and none while it fades";
}

// The shared fade-in shows an object once alpha is above 255 - a: a particle fading in by 5 from 0
// reaches 255 in its 51st frame and is shown in its 52nd, where it already fades out by 4.
TEST_F(SharedObjects, ASparkleParticleIsShownTheFrameAfterItsFadeLandsOn255) {
    CharacterObjectExBase* particle = Spawn(980, 300.0f, 100.0f, {0, 1, 1});
    Update(51);
    EXPECT_EQ(AlphaOf(*particle), 255u);
    EXPECT_EQ(particle->objectCounters[0], 0);
    Update();
    EXPECT_EQ(particle->objectCounters[0], 1);
    EXPECT_EQ(AlphaOf(*particle), 251u);
}

TEST_F(SharedObjects, TheSparkleEmitterDrawsItsSpiralAndEachParticleItsScale) {
    SeedRandom(kSeed);
    ReferenceDice dice;
    owner->x = 280.0f;
    owner->y = 20.0f;
    CharacterObjectExBase* emitter = Spawn(980, 300.0f, 100.0f, {40, 9, 0});
    const float start = static_cast<float>(dice.Roll(360));
    const float step = static_cast<float>(dice.Roll(10)) * 0.01f + 2.0f;
    EXPECT_EQ(emitter->objectValues[0], start);
    EXPECT_EQ(emitter->objectValues[1], step);
    // The offset is taken at the spawn: 300 - 280 = 20 and 100 - 20 = 80.
    EXPECT_EQ(emitter->objectCounters[0], 20) << "its offset from the owner";
    EXPECT_EQ(emitter->objectCounters[1], 80);

    const ManagedHandle handle = emitter->handle;
    Update(9);
    ASSERT_TRUE(Exists(handle));
    // The emitter itself plus five particles, made at elapsed 0, 2, 4, 6 and 8.
    ASSERT_EQ(Live().size(), 6u) << "a particle every other frame for 9 frames";
    for (size_t i = 1; i < live.size(); ++i) {
        const CharacterObjectExBase& particle = *live[i];
        // Particle i was made at elapsed 2 * (i - 1). Walking the list in creation order also
        // keeps the dice in step, with one roll for each particle's scale.
        const float elapsed = static_cast<float>(2 * (i - 1));
        const float scale = static_cast<float>(dice.Roll(5)) * 0.01f + 0.2f;
        EXPECT_EQ(particle.sequenceIndex, 1);
        EXPECT_EQ(particle.Param(1), 1.0f);
        // P0 grows by 3 in each of the particle's updates.
        const int updates = 9 - static_cast<int>(2 * (i - 1));
        float angle = elapsed * step + start;
        // Added step by step instead of multiplied, because each float addition rounds and the
        // comparison is exact. A particle is updated in the frame it is made, so the first has 9
        // updates and the fifth has 1.
        for (int u = 0; u < updates; ++u)
            angle += 3.0f;
        EXPECT_EQ(particle.Param(0), angle) << "particle " << i;
        float grown = scale;
        for (int u = 0; u < updates; ++u)
            grown += 0.0025f;
        EXPECT_EQ(particle.scaleX, grown) << "particle " << i;
    }
    Update();
    // The emitter still lived after nine updates and goes in the tenth without making a particle,
    // so the draws remain 2 + 5 = 7.
    EXPECT_FALSE(Exists(handle)) << "the emitter's duration P1 ran out";
    EXPECT_EQ(RandomU32(), dice.generator()) << "two draws for the emitter and one per particle";
}
