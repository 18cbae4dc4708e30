// The frame part of Lirrow's update: the four timers that act on the opponent, frame by frame in
// a match run by the battle manager.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "lirrow_fixture.h"

namespace lirrow_test {
namespace {

// Where the opponent's animation stands: it moved in a frame when this changed.
std::tuple<int16_t, int16_t, int16_t, int32_t> Pose(const Character& c) {
    return {c.action, c.sequenceIndex, c.frameIndex, c.sequenceElapsed};
}

using LirrowTimers = LirrowInAMatch;

// Slow time: a freeze request on every frame on which the timer is even, so the opponent stands
// still on the frame after each; a slow time of 2 frames freezes it once.
TEST_F(LirrowTimers, SlowTimeLetsTheOpponentMoveOnEverySecondFrameOnly) {
    for (const int16_t length : {int16_t{2}, int16_t{10}}) {
        SCOPED_TRACE(length);
        Lirrow& her = Side(0);
        Character& opponent = Side(1);
        her.slowTimeTimer = length;
        std::string moved;
        for (int frame = 0; frame < length + 2; ++frame) {
            const auto before = Pose(opponent);
            harness.Tick();
            moved += Pose(opponent) != before ? 'm' : '-';
            if (frame < length) {
                EXPECT_EQ(her.cardGainFactor, 0.0f) << "frame " << frame;
            }
        }
        EXPECT_EQ(her.slowTimeTimer, 0);
        // Frame 0 sees the even timer: the opponent stands in frame 1, and so on.
        EXPECT_EQ(moved, length == 2 ? std::string("m-mm") : std::string("m-m-m-m-m-mm"));
    }
}

TEST_F(LirrowTimers, SlowTimeEndsAtOnceWhenSheIsHurtAndThenLeavesALaterTimeStopAlone) {
    Lirrow& her = Side(0);
    her.slowTimeTimer = 60;
    her.SetAction(70);
    harness.Tick();
    EXPECT_EQ(her.slowTimeTimer, 0);
    her.ownTimeStopTimer = 5;
    harness.Tick();
    EXPECT_EQ(her.ownTimeStopTimer, 4);
}

// Time stop: full spirit, untouchable, the opponent frozen and grey until the timer runs out, then
// back in colour and moving.
TEST_F(LirrowTimers, TimeStopFreezesTheOpponentGreyAndGivesHerFullSpirit) {
    Lirrow& her = Side(0);
    Character& opponent = Side(1);
    her.spirit = 100;
    her.ownTimeStopTimer = 20;
    harness.Tick();  // the opponent moves once more while the first freeze is requested
    for (int frame = 1; frame < 20; ++frame) {
        const auto before = Pose(opponent);
        harness.Tick();
        EXPECT_EQ(Pose(opponent), before) << "frame " << frame;
        EXPECT_EQ(opponent.filterMode, her.ownTimeStopTimer > 0 ? 1 : 0) << "frame " << frame;
        EXPECT_GT(her.strikeInvulnerable, 0) << "frame " << frame;
        EXPECT_GT(her.projectileInvulnerable, 0) << "frame " << frame;
    }
    EXPECT_EQ(her.spirit, her.maxSpirit);
    EXPECT_EQ(her.ownTimeStopTimer, 0);
    EXPECT_EQ(opponent.filterMode, 0);
    harness.Tick();  // the last freeze (two frames) runs out
    harness.Tick();
    const auto before = Pose(opponent);
    harness.Tick();
    EXPECT_NE(Pose(opponent), before);
}

TEST_F(LirrowTimers, TimeStopEndsWhenSheDeclaresASpellCard) {
    Lirrow& her = Side(0);
    her.ownTimeStopTimer = 50;
    harness.Tick();
    her.SetAction(600);  // a declaration's first frame
    harness.Tick();
    EXPECT_EQ(her.ownTimeStopTimer, 0);
    EXPECT_EQ(Side(1).filterMode, 0);
}

// Hold: the opponent's hit-stop is kept at 2, so it does not act, and it is grey until the hold
// ends.
TEST_F(LirrowTimers, HoldKeepsTheOpponentInHitStopAndGrey) {
    Lirrow& her = Side(0);
    Character& opponent = Side(1);
    her.opponentHoldTimer = 12;
    harness.Tick();
    for (int frame = 1; frame < 12; ++frame) {
        const auto before = Pose(opponent);
        harness.Tick();
        EXPECT_EQ(Pose(opponent), before) << "frame " << frame;
        EXPECT_GT(opponent.hitStop, 0) << "frame " << frame;
        EXPECT_EQ(opponent.filterMode, her.opponentHoldTimer > 0 ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(her.opponentHoldTimer, 0);
    EXPECT_EQ(opponent.filterMode, 0);
}

// Combo factor: her hits add no limit and prorate a quarter as much while it runs.
TEST_F(LirrowTimers, TheComboFactorTakesTheLimitAwayAndThreeQuartersOfTheProration) {
    Lirrow& her = Side(0);
    her.comboFactorTimer = 3;
    for (int frame = 0; frame < 3; ++frame) {
        harness.Tick();
        EXPECT_EQ(her.comboLimitFactor, 0.0f) << "frame " << frame;
        EXPECT_EQ(her.prorationRelief, 0.75f) << "frame " << frame;
    }
    harness.Tick();
    EXPECT_EQ(her.comboLimitFactor, 1.0f);
    EXPECT_EQ(her.prorationRelief, 0.0f);
}

TEST_F(LirrowTimers, EveryTimerStopsWhenAFighterHasNoLifeLeft) {
    Lirrow& her = Side(0);
    her.slowTimeTimer = 40;
    her.comboFactorTimer = 40;
    Side(1).life = 0;
    harness.Tick();
    EXPECT_EQ(her.slowTimeTimer, 0);
    EXPECT_EQ(her.comboFactorTimer, 0);
}

// The guard effect beside her once per run of guard actions, not once per guard action.
TEST_F(LirrowTimers, OneGuardEffectPerGuardWhateverTheGuardActions) {
    Lirrow& her = Side(0);
    her.SetAction(150);
    harness.Tick();
    her.SetAction(154);
    harness.Tick();
    std::vector<CharacterObjectExBase*> objects;
    her.objects->GetObjects(objects);
    int effects = 0;
    for (CharacterObjectExBase* object : objects)
        effects += object->action == 998 ? 1 : 0;
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(her.guardEffectShown, 1);
}

}  // namespace
}  // namespace lirrow_test
