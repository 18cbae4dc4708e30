// Drummel's spell cards of ground waves, the hand vortex and flames: each, played from the hand,
// declares itself, costs no spirit and hurts the opponent; the floor wave's end and its pillars'
// bursts, the rush's re-arming, the vortex's clashes, the blade's early end.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drummel_fixture.h"
#include "engine/util/math.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"
#include "support/spell_card_run.h"

namespace drummel_test {
namespace {

using DrummelWaveCards = test_support::FighterMatchArena<Drummel>;

TEST_F(DrummelWaveCards, EachWaveCardDeclaresAndHurtsTheOpponent) {
    struct Case {
        int16_t card;
        int16_t action;
        float distance;
    };
    const Case cases[] = {{207, 607, 300.0f}, {208, 608, 150.0f}, {213, 613, 120.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.action);
        Begin();
        Drummel& d = Side(0);
        d.x = 450.0f;
        Side(1).x = 450.0f + k.distance;
        const int16_t spirit = d.spirit;
        test_support::PressCardButton(d, {k.card, 209});
        ASSERT_EQ(d.action, k.action);
        EXPECT_EQ(d.cardsInHand, 2) << "spent only as it is declared";
        EXPECT_TRUE(HurtWithin(600));
        for (int i = 0; i < 300 && d.action == k.action; ++i)
            harness->Tick();
        EXPECT_EQ(d.cardsInHand, 1);
        EXPECT_GE(d.spirit, spirit) << "no spirit paid";
    }
}

// The dive 609 from the floor and 659 from the air, and the flame rush 610 from the floor and the
// air: each declares itself once and hurts the opponent.
TEST_F(DrummelWaveCards, TheDivesAndTheFlameRushHurtTheOpponentFromTheFloorAndTheAir) {
    struct Case {
        int16_t card;
        int16_t action;
        float distance;
        float height;
    };
    const Case cases[] = {{209, 609, 250.0f, 0.0f}, {209, 659, 250.0f, 200.0f}, {210, 610, 300.0f, 0.0f},
                          {210, 610, 300.0f, 150.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.action << " from " << k.height);
        Begin();
        Drummel& d = Side(0);
        d.x = 450.0f;
        Side(1).x = 450.0f + k.distance;
        if (k.height > 0.0f) {
            d.y = k.height;
            d.SetAction(kActionFall);
            harness->Tick();
        }
        test_support::PressCardButton(d, {k.card, 215});
        ASSERT_EQ(d.action, k.action);
        EXPECT_TRUE(HurtWithin(600));
        for (int i = 0; i < 600 && d.action == k.action; ++i)
            harness->Tick();
        EXPECT_EQ(d.cardsInHand, 1) << "spent once";
    }
}

struct DrummelWaves : DrummelFixture {
    void SetUp() override {
        DrummelFixture::SetUp();
        Start();
        Play({});
        dummy->x = 1200.0f;
    }
    DrummelObject* Spawn(int16_t action, float atX, float atY, float p0, float p1, float p2) {
        return static_cast<DrummelObject*>(drummel->SpawnObject(action, atX, atY, 1, 1, p0, p1, p2));
    }
};

// A wave sent from x 1300 toward the right edge drops its first pillar at once and ends on its fifth
// frame, once past 1380.
TEST_F(DrummelWaves, TheFloorWaveEndsPastTheStageHavingDroppedItsFirstPillar) {
    DrummelObject* wave = Spawn(857, 1300.0f, 0.0f, 0.0f, 0.0f, 8.0f);
    for (int frame = 1; frame <= 4; ++frame)
        wave->Update();
    EXPECT_NE(wave->alive, 0);
    wave->Update();
    EXPECT_EQ(wave->alive, 0);
    EXPECT_EQ(Objects(857, 0).size(), 1u) << "one pillar";
}

// A risen pillar bursts into its column, a flash and eight pieces of debris (those flying down drawn
// in front); once the pillar moves on, the column widens to scale 4, and the pillar ends as its
// animation reaches its sequence 3.
TEST_F(DrummelWaves, APillarBurstsAndItsColumnWidensWhenThePillarMovesOn) {
    DrummelObject* pillar = Spawn(857, 600.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 60 && pillar->sequenceIndex == 0; ++i)
        pillar->Update();
    ASSERT_EQ(pillar->sequenceIndex, 1);
    ASSERT_EQ(Objects(857, 3).size(), 1u);
    DrummelObject* column = Objects(857, 3).front();
    EXPECT_EQ(column->parentObject, pillar);
    EXPECT_EQ(column->hitCounter, 1);
    EXPECT_EQ(Objects(857, 5).size(), 1u) << "the column's glow";
    EXPECT_EQ(Objects(857, 6).size(), 1u) << "the flash";
    const std::vector<DrummelObject*> debris = Objects(857, 7);
    ASSERT_EQ(debris.size(), 8u);
    for (const DrummelObject* piece : debris) {
        const bool down = SinDeg(-piece->params[0]) < 0.0f;
        EXPECT_EQ(piece->layer, down ? 1 : DrummelObject::kLayerBehind) << piece->params[0];
    }
    for (int i = 0; i < 60 && pillar->sequenceIndex == 1; ++i)
        pillar->Update();
    ASSERT_EQ(pillar->sequenceIndex, 2);
    column->Update();
    EXPECT_EQ(column->sequenceIndex, 4);
    EXPECT_FLOAT_EQ(column->scaleY, 4.0f);
    for (int i = 0; i < 60 && pillar->alive != 0; ++i)
        pillar->Update();
    EXPECT_EQ(pillar->alive, 0);
}

// The rush can hit again on the fifth connected frame after its hit, with one hit.
TEST_F(DrummelWaves, TheRushingStrikeReArmsAfterFiveConnectedFrames) {
    Drummel& d = *drummel;
    d.SetAction(608);
    ASSERT_TRUE(StepUntilSequence(1, 100));
    EXPECT_FLOAT_EQ(d.vx, 17.5f);
    d.hitResult = 1;
    d.hitCounter = 0;
    for (int frame = 1; frame <= 4; ++frame)
        harness.Step();
    EXPECT_EQ(d.hitResult, 1);
    harness.Step();
    EXPECT_EQ(d.hitResult, 0);
    EXPECT_EQ(d.hitCounter, 1);
}

// The vortex opens once its scale passes 1.0: its fifth growth lands on 1.0 exactly and leaves it
// shut, its sixth opens it with its 5 hits.
TEST_F(DrummelWaves, TheVortexOpensOnceItsScalePassesOne) {
    Drummel& d = *drummel;
    d.SetAction(608);
    auto* vortex = static_cast<DrummelObject*>(d.SpawnObject(858, d.x, d.y, 1, 1, 0.0f, 15.0f, 3.0f));
    ASSERT_NE(vortex, nullptr);
    for (int frame = 1; frame <= 5; ++frame)
        vortex->Update();
    EXPECT_FLOAT_EQ(vortex->scaleX, 1.0f);
    EXPECT_EQ(vortex->objectCounters[0], 0) << "reaching 1.0 leaves it opening";
    EXPECT_EQ(vortex->hitCounter, 0);
    vortex->Update();
    EXPECT_EQ(vortex->objectCounters[0], 1) << "opened on its sixth frame";
    EXPECT_EQ(vortex->hitCounter, 5);
}

// A clash, won (4) or lost (8), gives the vortex back its hit; a hit waits 7 frames for the re-arm.
TEST_F(DrummelWaves, TheVortexKeepsItsHitsThroughClashes) {
    Drummel& d = *drummel;
    d.SetAction(608);
    DrummelObject* vortex = nullptr;
    for (int i = 0; i < 200 && vortex == nullptr; ++i) {
        harness.Step();
        if (!Objects(858, 3).empty())
            vortex = Objects(858, 3).front();
    }
    ASSERT_NE(vortex, nullptr);
    for (int i = 0; i < 10 && vortex->objectCounters[0] == 0; ++i)
        vortex->Update();
    ASSERT_EQ(vortex->objectCounters[0], 1) << "opened";
    EXPECT_EQ(vortex->hitCounter, 5);
    for (const int8_t clash : {int8_t{4}, int8_t{8}}) {
        vortex->hitResult = clash;
        vortex->hitCounter = 4;
        vortex->Update();
        EXPECT_EQ(vortex->hitResult, 0) << int{clash};
        EXPECT_EQ(vortex->hitCounter, 5) << int{clash};
    }
    vortex->hitResult = 1;
    for (int frame = 1; frame <= 6; ++frame)
        vortex->Update();
    EXPECT_EQ(vortex->hitResult, 1);
    vortex->Update();
    EXPECT_EQ(vortex->hitResult, 0);
}

// The blade outlives the card, but ends (harmless, fading) as soon as he starts another spell card
// or the blade card again.
TEST_F(DrummelWaves, TheBladeEndsWhenAnotherCardStarts) {
    for (const int16_t next : {int16_t{600}, int16_t{613}}) {
        SCOPED_TRACE(next);
        Drummel& d = Start();
        Play({});
        dummy->x = 1200.0f;
        d.SetAction(613);
        for (int i = 0; i < 200 && Objects(863, 1).empty(); ++i)
            harness.Step();
        ASSERT_FALSE(Objects(863, 1).empty());
        DrummelObject* blade = Objects(863, 1).front();
        for (int i = 0; i < 60 && d.action == 613; ++i)
            harness.Step();
        EXPECT_EQ(blade->objectCounters[0], 0) << "the card's end leaves it";
        EXPECT_EQ(blade->hitCounter, 7);
        d.SetAction(next);
        blade->Update();
        blade->Update();
        EXPECT_EQ(blade->objectCounters[0], 2);
        EXPECT_EQ(blade->hitCounter, 0);
    }
}

// From the air the dive hangs still as it is declared, then reaches its full speed in five frames
// (18 forward, 10 down) and lands into its sequence 4.
TEST_F(DrummelWaves, TheDiveReachesFullSpeedInFiveFramesAndLands) {
    Drummel& d = *drummel;
    d.y = 300.0f;
    d.SetAction(659);
    ASSERT_TRUE(StepUntilSequence(2, 200));
    const float pace[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
    for (const float p : pace) {
        harness.Step();
        EXPECT_NEAR(d.vx, 18.0f * p, 1e-4f) << p;
        EXPECT_NEAR(d.vy, -10.0f * p, 1e-4f) << p;
    }
    for (int i = 0; i < 100 && d.action == 659 && d.sequenceIndex != 4; ++i)
        harness.Step();
    EXPECT_EQ(d.action, 659);
    EXPECT_EQ(d.sequenceIndex, 4);
    EXPECT_FLOAT_EQ(d.y, 0.0f);
}

// The flame rush crosses the screen four times: it turns three times past 2280 on the right or
// -800 on the left, and leaves on the fourth crossing.
TEST_F(DrummelWaves, TheFlameRushTurnsThreeTimesOffTheScreen) {
    Drummel& d = *drummel;
    d.SetAction(610);
    ASSERT_TRUE(StepUntilSequence(1, 100));
    int turns = 0;
    int8_t facing = d.direction;
    float farRight = d.x;
    for (int i = 0; i < 600 && d.sequenceIndex == 1; ++i) {
        harness.Step();
        farRight = std::max(farRight, d.x);
        if (d.direction != facing) {
            ++turns;
            facing = d.direction;
        }
    }
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(d.sequenceIndex, 2) << "left on the fourth crossing";
    EXPECT_GT(farRight, 2280.0f);
}

// The stream of 658 sends a mote every fourth frame; the glow layers among them end at once, as
// they belong to the dives only.
TEST_F(DrummelWaves, TheMoteStreamsGlowLayersEndAtOnce) {
    Drummel& d = *drummel;
    d.y = 200.0f;
    d.SetAction(658);
    ASSERT_TRUE(StepUntilSequence(3, 200));
    for (int i = 0; i < 12; ++i)
        harness.Step();
    EXPECT_FALSE(Objects(859, 3).empty());
    for (const int16_t glow : {int16_t{0}, int16_t{1}, int16_t{2}})
        EXPECT_TRUE(Objects(859, glow).empty()) << glow;
}

// 658 starts with the count of its stream as the action before left it: a count above 0 streams
// a mote at once, on the stream's every fourth count.
TEST_F(DrummelWaves, TheMoteStreamKeepsTheCountItStartsWith) {
    Drummel& d = *drummel;
    d.y = 200.0f;
    d.actionCounters[0] = 5;
    d.SetAction(658);
    EXPECT_EQ(d.actionCounters[0], 5);
    harness.Step();
    EXPECT_EQ(d.actionCounters[0], 6);
    EXPECT_EQ(Objects(859).size(), 1u) << "a mote on count 5";
}

// No input of his starts 658; started, it declares itself at the start of its sequence 1: the
// opponent stands still for 40 frames, the effect shows behind his hand, the card at the head of
// the hand is spent and the forecast moves on.
TEST_F(DrummelWaves, TheMoteStreamDeclaresItselfAndSpendsTheHeadCard) {
    Drummel& d = *drummel;
    d.y = 200.0f;
    d.ClearMotion();
    d.hand.clear();
    for (const int16_t card : {int16_t{209}, int16_t{215}})
        d.hand.push_back(HandCard{card, 1, {}});
    d.cardsInHand = 2;
    BattleStateInstance.weather = kWeatherNone;
    BattleStateInstance.forecastWeather = 3;
    d.SetAction(658);
    for (int i = 0; i < 200 && d.sequenceIndex != 1; ++i) {
        EXPECT_EQ(d.cardsInHand, 2) << "not spent before its sequence 1";
        harness.Step();
    }
    ASSERT_EQ(d.action, 658);
    ASSERT_EQ(d.sequenceIndex, 1);
    EXPECT_EQ(d.opponentFreezeRequest + d.opponentFreeze, 40) << "the opponent stands still";
    EXPECT_EQ(d.cardsInHand, 1);
    ASSERT_FALSE(d.hand.empty());
    EXPECT_EQ(d.hand.front().id, 215);
    EXPECT_EQ(BattleStateInstance.forecastWeather, 4);
    ASSERT_EQ(EffectsOf(115), 1u);
    const auto declared = std::find_if(effects.created.begin(), effects.created.end(),
                                       [](const CreatedEffect& e) { return e.id == 115; });
    EXPECT_FLOAT_EQ(declared->x, d.x - 23.0f);
    EXPECT_FLOAT_EQ(declared->y, d.y + 106.0f);
    EXPECT_EQ(declared->layer, 1);
    for (int i = 0; i < 400 && d.action == 658; ++i)
        harness.Step();
    EXPECT_EQ(d.cardsInHand, 1) << "spent once";
    EXPECT_EQ(EffectsOf(115), 1u);
}

// A sweep of the fire stream stands 150 in front of him at scale 0 and ends by its fade on its 26th
// frame; the circling flames stand still while he is in hit-stop.
TEST_F(DrummelWaves, TheFireSweepEndsOnItsTwentySixthFrameAndTheFlamesHoldInHitStop) {
    Drummel& d = *drummel;
    d.SetAction(610);
    ASSERT_TRUE(StepUntilSequence(1, 100));
    auto* sweep = Spawn(860, d.x, d.y, 0.0f, 0.0f, 1.0f);
    sweep->Update();
    EXPECT_FLOAT_EQ(sweep->x, d.x + 150.0f * static_cast<float>(d.direction));
    EXPECT_FLOAT_EQ(sweep->scaleX, 0.0f);
    int frames = 1;
    while (sweep->alive != 0 && frames < 40) {
        sweep->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 26);
    DrummelObject* flame = Objects(860, 0).front();
    flame->Update();
    d.hitStop = 5;
    flame->Update();
    const float atX = flame->x;
    const float atY = flame->y;
    const float scale = flame->scaleX;
    flame->Update();
    EXPECT_FLOAT_EQ(flame->y, atY);
    EXPECT_FLOAT_EQ(flame->x, atX);
    EXPECT_FLOAT_EQ(flame->scaleX, scale);
}

// The hand flame stands 50 ahead of him by the facing it took last frame: on the frame he turns it
// is still on his old side, and follows him round on the next.
TEST_F(DrummelWaves, TheHandFlameFollowsHisTurnAFrameLate) {
    Drummel& d = *drummel;
    d.SetAction(610);
    ASSERT_TRUE(StepUntilSequence(1, 100));
    ASSERT_FALSE(Objects(860, 4).empty());
    DrummelObject* flame = Objects(860, 4).front();
    d.direction = static_cast<int8_t>(-d.direction);
    flame->Update();
    EXPECT_FLOAT_EQ(flame->x, d.x - 50.0f * static_cast<float>(d.direction));
    EXPECT_EQ(flame->direction, d.direction);
    flame->Update();
    EXPECT_FLOAT_EQ(flame->x, d.x + 50.0f * static_cast<float>(d.direction));
}

}  // namespace
}  // namespace drummel_test
