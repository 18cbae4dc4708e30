// Quessa's spell cards through their real frames: each played from the hand declares once and
// spends its card, what each places and when, the flight's steering, the dash's rebound, the
// giant's report, the stream's wave, the wheels' forecast and the hop back; and the objects they
// make: when the lasers end, the orbs' sides, the giant's run, the falling star, the bomb from the
// pause and the homing star's life.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/input/input_types.h"
#include "engine/util/math.h"
#include "quessa_spell_card_fixture.h"

namespace quessa_test {
namespace {

TEST_F(QuessaSpellCards, EachCardFromTheHandDeclaresOnceSpendsItsCardAndEnds) {
    struct Case {
        int16_t card;
        bool air;
        int16_t action;
        int16_t object;  // one it places without contact
        size_t count;    // at least
        int16_t endsIn;
    };
    const Case cases[] = {
        {200, false, 600, 850, 3, kActionStand},  {201, false, 601, 851, 3, kActionStand},
        {202, false, 602, 852, 13, kActionStand}, {203, false, 603, 853, 13, kActionStand},
        {203, true, 603, 853, 13, kActionStand},  {204, false, 604, 854, 5, kActionStand},
        {205, false, 605, 855, 1, kActionStand},  {205, true, 605, 855, 1, kActionStand},
        {206, false, 606, 849, 1, kActionStand},  {207, false, 607, 857, 3, kActionStand},
        {208, false, 608, 858, 4, kActionStand},  {208, true, 658, 858, 4, kActionStand},
        {209, false, 609, 859, 19, kActionStand}, {210, false, 610, 861, 60, kActionStand},
        {211, false, 611, 861, 1, kActionStand},  {211, true, 611, 861, 1, kActionStand},
        {212, false, 612, 862, 5, kActionStand},  {213, false, 613, 863, 1, kActionStand},
        {214, false, 614, 864, 1, kActionStand},  {219, false, 619, 869, 1, kActionStand},
        {215, false, 615, 865, 4, kActionStand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << (c.air ? " in the air" : ""));
        PlayFromHand(c.card, c.air);
        ASSERT_EQ(fighter->action, c.action);
        const std::vector<int> spent = RunCard(c.action);
        EXPECT_EQ(spent.size(), 1u) << "the card is spent once";
        ASSERT_FALSE(fighter->hand.empty());
        EXPECT_EQ(fighter->hand.front().id, 100);
        EXPECT_EQ(effects.Count(115), 1) << "one declaration flash";
        EXPECT_GE(Of(c.object).size(), c.count);
        // 658 falls from its last sequence and lands.
        for (int frame = 0; frame < 200 && fighter->action != c.endsIn; ++frame)
            Step();
        EXPECT_EQ(fighter->action, c.endsIn);
        EXPECT_EQ(fighter->y, 0.0f);
    }
}

// A card that loses the floor becomes a fall and still finishes its frame: the picture is renewed
// and the fall's animation takes its first step on that frame.
TEST_F(QuessaSpellCards, ACardThatLosesTheFloorFinishesItsFrameAsAFall) {
    for (const int16_t card : {int16_t{600}, int16_t{604}, int16_t{606}, int16_t{609}, int16_t{612}, int16_t{614}}) {
        SCOPED_TRACE(card);
        Ready();
        Quessa& q = *fighter;
        q.SetAction(card);
        q.y = 100.0f;
        q.spellBackgroundTimer = 0;
        harness.Step();
        EXPECT_EQ(q.action, kActionFall);
        EXPECT_GT(q.spellBackgroundTimer, 0);
        EXPECT_EQ(q.sequenceElapsed, 1);
    }
}

// The wheel stream's sequence 1 ends after 60 frames and the step follows on that frame.
TEST_F(QuessaSpellCards, TheWheelStreamStepsIntoItsNextSequenceOnTheFrameItLeavesTheStream) {
    Ready();
    Quessa& q = *fighter;
    q.SetAction(610);
    q.SetSequence(1);
    for (int frame = 0; frame < 100 && q.action == 610 && q.sequenceIndex == 1; ++frame)
        harness.Step();
    ASSERT_EQ(q.action, 610);
    EXPECT_EQ(q.sequenceIndex, 2);
    EXPECT_EQ(q.sequenceElapsed, 1);
}

TEST_F(QuessaSpellCards, ACardBrokenOffBeforeItsDeclarationCostsNothing) {
    for (const int16_t card : {200, 203, 205, 207}) {
        SCOPED_TRACE(card);
        PlayFromHand(card);
        Step();
        fighter->SetAction(kActionStand);
        Step();
        EXPECT_EQ(fighter->hand.size(), 2u);
        EXPECT_EQ(effects.Count(115), 0);
    }
}

// What the cards place, where and when, relative to Quessa facing right.
TEST_F(QuessaSpellCards, TheLaserCardsPlaceTheirObjectsAsTheirSequencesBegin) {
    struct Case {
        int16_t card;
        int16_t object;
        std::vector<float> sequences;  // P2 of the first ones, in order
        float dx, dy;
        float p0, p1;
    };
    const Case cases[] = {
        {200, 850, {0, 2, 4}, 25.0f, 87.0f, 0.0f, 0.0f},
        {202, 852, {0, 2, 4, 5, 5}, 25.0f, 150.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        PlayFromHand(c.card);
        RunCard(static_cast<int16_t>(c.card + 400));
        const std::vector<Made> placed = Of(c.object);
        ASSERT_GE(placed.size(), c.sequences.size());
        for (size_t i = 0; i < c.sequences.size(); ++i) {
            EXPECT_EQ(placed[i].p2, c.sequences[i]) << i;
            EXPECT_FLOAT_EQ(placed[i].p0, c.p0);
        }
        EXPECT_FLOAT_EQ(placed[0].dx, c.dx);
        EXPECT_FLOAT_EQ(placed[0].dy, c.dy);
        const std::vector<Made> backdrop = Of(990);
        ASSERT_EQ(backdrop.size(), 1u);
        EXPECT_EQ(backdrop[0].frame, placed[0].frame) << "the backdrop comes with the lasers";
    }
    // 601's sweeping lasers turn both ways; its glow not at all.
    PlayFromHand(201);
    RunCard(601);
    const std::vector<Made> sweeping = Of(851);
    ASSERT_EQ(sweeping.size(), 3u);
    EXPECT_EQ(sweeping[0].p1, 2.0f);
    EXPECT_EQ(sweeping[1].p1, -2.0f);
    EXPECT_EQ(sweeping[2].p1, 0.0f);
    // 602 renews its laser every 10 frames of its firing sequence, ten times (0 to 90).
    PlayFromHand(202);
    RunCard(602);
    const std::vector<Made> renewed = Of(852, 5);
    ASSERT_EQ(renewed.size(), 10u);
    for (size_t i = 1; i < renewed.size(); ++i)
        EXPECT_EQ(renewed[i].frame - renewed[i - 1].frame, 10);
}

TEST_F(QuessaSpellCards, TheFlightTurnsWithTheStickAtASteadySpeed) {
    struct Case {
        const char* what;
        InputWord stick;  // she faces right
        float turn;       // per frame
    };
    const Case cases[] = {
        {"forward", input_bits::Right, -0.2f},
        {"up", input_bits::Up, -0.2f},
        {"back", input_bits::Left, 0.2f},
        {"down", input_bits::Down, 0.2f},
        {"forward and down cancel", input_bits::Right | input_bits::Down, 0.0f},
        {"neutral", 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayFromHand(203);
        ASSERT_EQ(fighter->action, 603);
        for (int frame = 0; frame < 200 && fighter->sequenceIndex != 3; ++frame)
            Step();
        ASSERT_EQ(fighter->sequenceIndex, 3);
        EXPECT_FLOAT_EQ(fighter->actionValues[0], 60.0f);
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.resize(script.size() + 100, c.stick);
        harness.SetInputScript(0, script);
        Step();
        const float before = fighter->actionValues[0];
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            EXPECT_NEAR(std::hypot(fighter->vx, fighter->vy), 3.0f, 1e-4f);
        }
        EXPECT_NEAR(fighter->actionValues[0] - before, 10.0f * c.turn, 1e-3f);
        // The laser follows the angle.
        const std::vector<CharacterObjectExBase*> heads = Objects(853);
        bool aimed = false;
        for (CharacterObjectExBase* o : heads)
            aimed = aimed || (o->sequenceIndex == 0 && o->rotationZ == fighter->actionValues[0]);
        EXPECT_TRUE(aimed);
    }
}

TEST_F(QuessaSpellCards, TheDashReboundsOnlyFromTheWallItRunsInto) {
    // Running right from the middle: the far (right) wall stops it.
    PlayFromHand(205);
    for (int frame = 0; frame < 200 && fighter->sequenceIndex < 2; ++frame)
        Step();
    EXPECT_EQ(fighter->sequenceIndex, 2);
    EXPECT_GT(fighter->x, 640.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 15.0f - 0.5f);
    // Facing right against the left wall it keeps dashing (the wall is behind it).
    PlayFromHand(205);
    for (int frame = 0; frame < 200 && fighter->sequenceIndex == 0; ++frame)
        Step();
    ASSERT_EQ(fighter->sequenceIndex, 1);
    fighter->x = 0.0f;
    Step();
    EXPECT_EQ(fighter->sequenceIndex, 1);
    EXPECT_GT(fighter->x, 0.0f);
}

TEST_F(QuessaSpellCards, TheGiantsRunEndsTheWaitAndTheDropStartsHigh) {
    PlayFromHand(207);
    int waited = 0;
    for (int frame = 0; frame < 400 && fighter->sequenceIndex <= 2; ++frame) {
        Step();
        if (fighter->sequenceIndex == 2)
            ++waited;
    }
    ASSERT_EQ(fighter->sequenceIndex, 3);
    EXPECT_GT(waited, 1) << "she waits for the giant to run off the stage";
    EXPECT_GT(fighter->y, 1500.0f);
    for (CharacterObjectExBase* o : Objects(857))
        EXPECT_NE(o->sequenceIndex, 3) << "the runner is gone";
    RunCard(607);
    EXPECT_EQ(fighter->action, kActionStand);
}

TEST_F(QuessaSpellCards, AGiantThatOutlivesItsCardLeavesTheNextMoveAlone) {
    PlayFromHand(207);
    for (int frame = 0; frame < 200 && fighter->sequenceIndex < 2; ++frame)
        Step();
    ASSERT_EQ(fighter->sequenceIndex, 2);
    // She is broken out of the card before the giant has run off; her next move's counter stays
    // its own.
    fighter->SetAction(kActionStand);
    const auto runnerOut = [this] {
        for (CharacterObjectExBase* o : Objects(857))
            if (o->sequenceIndex == 3)
                return true;
        return false;
    };
    ASSERT_TRUE(runnerOut());
    for (int frame = 0; frame < 60 && runnerOut(); ++frame) {
        fighter->actionCounters[0] = 5;
        harness.Step();
        EXPECT_EQ(fighter->actionCounters[0], 5) << frame;
    }
    EXPECT_FALSE(runnerOut());
}

// ---- the objects ----

TEST_F(QuessaSpellCards, EachLaserHeadEndsWithItsCardsFiringSequence) {
    struct Case {
        int16_t card;
        int16_t object;
    };
    for (const Case& c : {Case{200, 850}, Case{201, 851}, Case{202, 852}}) {
        SCOPED_TRACE(c.card);
        PlayFromHand(c.card);
        const auto action = static_cast<int16_t>(c.card + 400);
        for (int frame = 0; frame < 100 && (fighter->sequenceIndex != 1 || fighter->opponentFreeze != 0); ++frame)
            Step();
        ASSERT_EQ(fighter->sequenceIndex, 1);
        // Broken off in the middle of the laser: the head leaves on its next frame.
        Step();
        std::vector<CharacterObjectExBase*> heads;
        for (CharacterObjectExBase* o : Objects(c.object))
            if (o->sequenceIndex == 0)
                heads.push_back(o);
        ASSERT_EQ(heads.size(), c.object == 851 ? 2u : 1u);
        fighter->SetAction(kActionStand);
        Step();
        for (CharacterObjectExBase* o : heads)
            EXPECT_EQ(o->alive != 0 ? o->sequenceIndex : 1, 1) << action;
    }
}

TEST_F(QuessaSpellCards, TheSweepingLaserNeverStopsTurning) {
    PlayFromHand(201);
    // Her objects wait while the declaration holds the opponent.
    for (int frame = 0; frame < 100 && (Of(851).empty() || fighter->opponentFreeze != 0); ++frame)
        Step();
    std::vector<CharacterObjectExBase*> heads;
    for (CharacterObjectExBase* o : Objects(851))
        if (o->sequenceIndex == 0)
            heads.push_back(o);
    ASSERT_EQ(heads.size(), 2u);
    for (int frame = 0; frame < 80; ++frame) {
        std::vector<float> before;
        for (CharacterObjectExBase* o : heads)
            before.push_back(o->rotationZ);
        Step();
        for (size_t i = 0; i < heads.size(); ++i) {
            if (heads[i]->alive != 0 && heads[i]->sequenceIndex == 0) {
                EXPECT_GE(std::fabs(heads[i]->rotationZ - before[i]), 0.2f - 1e-5f);
            }
        }
    }
}

TEST_F(QuessaSpellCards, TheRingsOrbsAreDrawnBehindHerOnTheFarSideOnly) {
    PlayFromHand(204);
    for (int frame = 0; frame < 100 && Of(854).size() < 5; ++frame)
        Step();
    const std::vector<Made> orbs = Of(854);
    ASSERT_EQ(orbs.size(), 5u);
    // Placed at 0, 72, 144, 216 and 288 degrees: the first two and the last in front of the
    // middle (behind her), the others on the near side.
    const uint8_t expected[] = {QuessaObject::kLayerBehind, QuessaObject::kLayerBehind, QuessaObject::kLayerFront,
                                QuessaObject::kLayerFront, QuessaObject::kLayerBehind};
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(orbs[k].layer, expected[k]) << k;
    // They keep turning, and each changes side as it swings round.
    std::vector<CharacterObjectExBase*> live;
    for (CharacterObjectExBase* o : Objects(854))
        if (o->sequenceIndex <= 4)
            live.push_back(o);
    ASSERT_EQ(live.size(), 5u);
    std::set<uint8_t> layersSeen;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        for (CharacterObjectExBase* o : live) {
            if (o->alive == 0)
                continue;
            layersSeen.insert(o->layer);
            EXPECT_EQ(o->layer, CosDeg(-o->Param(0)) > 0.0f ? QuessaObject::kLayerBehind : QuessaObject::kLayerFront);
        }
    }
    EXPECT_EQ(layersSeen.size(), 2u);
    EXPECT_GT(fighter->actionValues[0], 0.0f) << "the spin the beams turn by";
}

// ---- the later cards ----

TEST_F(QuessaSpellCards, TheStreamsShotsFollowTheWaveEveryFourthFrame) {
    PlayFromHand(208);
    ASSERT_EQ(fighter->action, 608);
    RunCard(608);
    const std::vector<Made> stars = Of(858);
    std::vector<Made> thrown;
    // The stars fly at 10 and faster; their fading copies stand still.
    for (const Made& m : stars)
        if (m.sequence < 4 && m.p1 >= 10.0f)
            thrown.push_back(m);
    ASSERT_GE(thrown.size(), 4u);
    // Seen after their first frame, in which they may turn by up to a degree toward the opponent.
    const float expected[] = {0.0f, 17.3205f, -17.3205f, 0.0f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(thrown[i].p0, expected[i], 1.0f) << i;
        if (i > 0) {
            EXPECT_EQ(thrown[i].frame - thrown[i - 1].frame, 4);
        }
    }
}

TEST_F(QuessaSpellCards, TheWheelsKeepTheForecastAndShowNoPicture) {
    const int32_t forecast = BattleStateInstance.forecastWeather;
    const int32_t weather = BattleStateInstance.weather;
    BattleStateInstance.weather = kWeatherNone;
    BattleStateInstance.forecastWeather = 3;
    PlayFromHand(210);
    ASSERT_EQ(fighter->action, 610);
    bool picture = false;
    for (int frame = 0; frame < 400 && fighter->action == 610; ++frame) {
        Step();
        picture = picture || fighter->spellBackgroundTimer > 0;
    }
    EXPECT_EQ(effects.Count(115), 1);
    EXPECT_EQ(BattleStateInstance.forecastWeather, 3);
    EXPECT_FALSE(picture);
    // One object a frame for 60 frames, in sequences 0..3 by turn: a wheel every fourth frame.
    EXPECT_GE(Of(861).size(), 60u);
    EXPECT_GE(Of(861, 0).size(), 15u);
    // Any other card moves the forecast on.
    PlayFromHand(209);
    RunCard(609);
    EXPECT_EQ(BattleStateInstance.forecastWeather, 4);
    BattleStateInstance.forecastWeather = forecast;
    BattleStateInstance.weather = weather;
}

TEST_F(QuessaSpellCards, TheAimedWheelHopsBackAndSlidesUntilItLands) {
    for (const bool air : {false, true}) {
        SCOPED_TRACE(air ? "in the air" : "on the floor");
        PlayFromHand(211, air);
        ASSERT_EQ(fighter->action, 611);
        for (int frame = 0; frame < 100 && fighter->sequenceIndex != 1; ++frame)
            Step();
        ASSERT_EQ(fighter->sequenceIndex, 1);
        EXPECT_FLOAT_EQ(fighter->vx, -25.0f);
        ASSERT_EQ(Of(861, 0).size(), 1u);
        EXPECT_FLOAT_EQ(Of(861, 0)[0].p1, 25.0f);
        float slowest = -25.0f;
        while (fighter->action == 611 && fighter->sequenceIndex < 3) {
            Step();
            if (fighter->sequenceIndex < 3)
                slowest = std::max(slowest, fighter->vx);
        }
        EXPECT_FLOAT_EQ(slowest, -1.0f);
        EXPECT_EQ(fighter->y, 0.0f);
    }
}

TEST_F(QuessaSpellCards, TheFallingStarComesDownAboveTheOpponent) {
    opponentX = 1000.0f;
    PlayFromHand(209);
    ManagedHandle star = 0;
    for (int frame = 0; frame < 100 && star == 0; ++frame) {
        Step();
        for (CharacterObjectExBase* o : Objects(859))
            if (o->sequenceIndex == 5)
                star = HandleOf(o);
    }
    ASSERT_NE(star, 0u);
    for (int frame = 0; frame < 200 && Live(star) != nullptr && Live(star)->sequenceIndex == 5; ++frame)
        Step();
    ASSERT_NE(Live(star), nullptr);
    ASSERT_EQ(Live(star)->sequenceIndex, 6);
    EXPECT_FLOAT_EQ(Live(star)->x, dummy->x);
    EXPECT_FLOAT_EQ(Live(star)->y, 960.0f);
    EXPECT_FLOAT_EQ(Live(star)->rotationZ, 90.0f);
    for (int frame = 0; frame < 100 && Live(star) != nullptr; ++frame)
        Step();
    EXPECT_EQ(Live(star), nullptr);
    size_t blasts = 0;
    for (CharacterObjectExBase* o : Objects(859))
        blasts += o->sequenceIndex == 1 ? 1 : 0;
    EXPECT_EQ(blasts, 1u) << "its blast where it fell";
}

TEST_F(QuessaSpellCards, TheBombFromThePauseFliesAndBurstsWhereItLands) {
    PlayFromHand(213);
    ASSERT_EQ(fighter->action, 613);
    ManagedHandle bomb = 0;
    float startX = 0.0f;
    for (int frame = 0; frame < 100 && bomb == 0; ++frame) {
        Step();
        const std::vector<CharacterObjectExBase*> found = Objects(863);
        if (!found.empty()) {
            bomb = HandleOf(found.front());
            startX = found.front()->x;
        }
    }
    ASSERT_NE(bomb, 0u);
    for (int frame = 0; frame < 200 && Live(bomb) != nullptr; ++frame)
        Step();
    EXPECT_EQ(Live(bomb), nullptr);
    ASSERT_FALSE(Objects(862).empty());
    EXPECT_GT(Objects(862).front()->x, startX);
}

TEST_F(QuessaSpellCards, AHomingStarThatNeverConnectsLives241Frames) {
    PlayFromHand(208);
    ManagedHandle star = 0;
    for (int frame = 0; frame < 200 && star == 0; ++frame) {
        Step();
        for (CharacterObjectExBase* o : Objects(858))
            if (o->sequenceIndex < 4 && o->frameIndex == 0)
                star = HandleOf(o);
    }
    ASSERT_NE(star, 0u);
    // Kept on the stage, clear of the opponent, it runs its flying frame out (it stands still
    // while the declaration holds the opponent).
    for (int frame = 0; frame < 100 && fighter->opponentFreeze != 0; ++frame)
        Step();
    ASSERT_NE(Live(star), nullptr);
    int lived = Live(star)->frameTimer;
    for (; lived < 400 && Live(star) != nullptr; ++lived) {
        Live(star)->x = 640.0f;
        Live(star)->y = 400.0f;
        Step();
    }
    EXPECT_NEAR(lived, 241, 2);
}

}  // namespace
}  // namespace quessa_test
