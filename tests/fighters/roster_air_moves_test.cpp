// The moves through the air that the fighters share (the flights, most of them through the shared
// flying frame, the high jumps and the wake-up hops), read against each fighter's own rules where
// they part: whether an x speed of exactly 0 takes a flight out of its backward poses 3 and 4,
// whether a flight that ends on the floor lands on that frame, whether a high jump's take-off ends
// the dash momentum, and whether a wake-up hop falls before it leaves the floor.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/input_types.h"
#include "fighters/bellweth/bellweth.h"
#include "fighters/clovan/clovan.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/drummel/drummel.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/gessamy/gessamy.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/hestra/hestra.h"
#include "fighters/hollen/hollen.h"
#include "fighters/jossary/jossary.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/morwick/morwick.h"
#include "fighters/nimbel/nimbel.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/quessa/quessa.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/vantor/vantor.h"
#include "fighters/zaphine/zaphine.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace {

template <typename F>
CharacterEx& Add(BattleHarness& harness, const char* folder) {
    return harness.AddFighter<F>(0, folder);
}

struct Flight {
    const char* fighter;
    CharacterEx& (*add)(BattleHarness&, const char*);
    int16_t action;
    // At an x speed of exactly 0 the backward poses stay ("positive" takes them back, "0 or more"
    // does not keep them).
    bool standstillKeepsBackward;
    // The frame the flight ends still takes the landing test (its rule tests it after the end,
    // where others end the frame with the end).
    bool landsAsItEnds;
};

constexpr Flight kFlights[] = {
    {"vantor", &Add<Vantor>, 214, false, true},
    {"vantor", &Add<Vantor>, 217, false, true},
    {"quessa", &Add<Quessa>, 214, false, false},
    {"lirrow", &Add<Lirrow>, 214, false, false},
    {"nimbel", &Add<Nimbel>, 214, false, false},
    {"nimbel", &Add<Nimbel>, 217, false, false},
    {"dorrick", &Add<Dorrick>, 217, false, false},
    {"hestra", &Add<Hestra>, 214, false, false},
    {"gessamy", &Add<Gessamy>, 214, false, true},
    {"tundrel", &Add<Tundrel>, 214, false, false},
    {"tundrel", &Add<Tundrel>, 217, false, false},
    {"ferrow", &Add<Ferrow>, 214, false, false},
    {"ferrow", &Add<Ferrow>, 217, false, false},
    {"bellweth", &Add<Bellweth>, 214, false, false},
    {"bellweth", &Add<Bellweth>, 217, false, false},
    {"pirrel", &Add<Pirrel>, 214, false, false},
    {"pirrel", &Add<Pirrel>, 217, false, false},
    {"clovan", &Add<Clovan>, 217, false, false},
    {"morwick", &Add<Morwick>, 214, false, false},
    {"morwick", &Add<Morwick>, 217, false, false},
    {"kitterby", &Add<Kitterby>, 217, false, true},
    {"elbrin", &Add<Elbrin>, 214, true, true},
    {"elbrin", &Add<Elbrin>, 217, true, true},
    {"jossary", &Add<Jossary>, 214, true, true},
    {"jossary", &Add<Jossary>, 217, true, true},
    {"hollen", &Add<Hollen>, 217, true, false},
    {"drummel", &Add<Drummel>, 214, true, true},
    {"drummel", &Add<Drummel>, 216, true, true},
    {"drummel", &Add<Drummel>, 217, true, true},
    {"gorbul", &Add<Gorbul>, 217, true, false},
};

constexpr InputWord kButtonD = input_bits::Button(4);

class RosterAirMoves : public ::testing::Test {
protected:
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }

    // The fighter on the floor at x 400 against the test fighter at x 1000, both reset.
    CharacterEx& Stand(CharacterEx& (*add)(BattleHarness&, const char*), const char* folder) {
        harness.reset();  // one harness at a time
        harness = std::make_unique<BattleHarness>();
        CharacterEx& f = add(*harness, folder);
        dummy = &harness->AddFighter<TestFighter>(1, "testfighter", 1);
        harness->StartBattle(1);
        f.x = 400.0f;
        dummy->x = 1000.0f;
        return f;
    }

    // The flier at x 400, height 300, against the test fighter at x 1000, both reset, taking off
    // into the flight with `words` held from then on; null when it never reached its first flying
    // sequence.
    CharacterEx* TakeOff(const Flight& row, InputWord words) {
        CharacterEx& f = Stand(row.add, row.fighter);
        harness->SetInputScript(0, std::vector<InputWord>(400, words));
        f.y = 300.0f;
        f.SetAction(row.action);
        for (int i = 0; i < 60 && f.sequenceIndex != 1; ++i) {
            f.spirit = 1000;
            harness->Step();
        }
        return f.action == row.action && f.sequenceIndex == 1 ? &f : nullptr;
    }

    // The posed flier of `folder` in flight (pose 1, D held) at height `height`, the angle and its
    // target set to `angle`; null when it never reached its first flying pose.
    CharacterEx* FlyPosed(CharacterEx& (*add)(BattleHarness&, const char*), const char* folder, float angle,
                          float height) {
        CharacterEx& f = Stand(add, folder);
        harness->SetInputScript(0, std::vector<InputWord>(400, kButtonD));
        f.y = height;
        f.SetAction(214);
        f.actionValues[1] = 0.0f;
        for (int i = 0; i < 60 && f.sequenceIndex != 1; ++i) {
            f.spirit = 1000;
            harness->Step();
        }
        if (f.action != 214 || f.sequenceIndex != 1)
            return nullptr;
        f.y = height;
        f.actionValues[1] = angle;
        f.actionCounters[1] = static_cast<int16_t>(angle);
        f.spirit = 1000;
        return &f;
    }

    std::unique_ptr<BattleHarness> harness;
    TestFighter* dummy = nullptr;
};

// Flown straight down in a backward pose, the x speed is exactly 0: the fighters whose rule takes
// the poses back at a positive x speed keep the backward pose, the others go back to the forward
// one. The opponent stands right below, where the homing flights aim (at -89 degrees: the bearing
// straight down comes out a hair short of -90 and is truncated), and the steered ones keep that
// target with the stick let go; an angle of -89.96 turns no further toward it and has a cosine of
// exactly 0.
TEST_F(RosterAirMoves, AStandstillKeepsTheBackwardPoseOnlyWhereTheRuleAsksForAPositiveSpeed) {
    for (const Flight& row : kFlights) {
        SCOPED_TRACE(testing::Message() << row.fighter << " " << row.action);
        CharacterEx* f = TakeOff(row, kButtonD);
        ASSERT_NE(f, nullptr);
        dummy->x = f->x;
        dummy->y = 0.0f;
        f->actionValues[1] = -89.96f;
        f->actionCounters[1] = -89;
        f->SetSequence(3);
        f->spirit = 1000;
        harness->Step();
        ASSERT_EQ(f->action, row.action);
        ASSERT_EQ(f->actionCounters[1], -89);
        ASSERT_EQ(f->vx, 0.0f);
        ASSERT_GE(f->sequenceIndex, 1);
        ASSERT_LE(f->sequenceIndex, 4);
        EXPECT_EQ(f->sequenceIndex >= 3, row.standstillKeepsBackward) << "in sequence " << f->sequenceIndex;
    }
}

// Flying down onto the floor with D let go after the shortest flight, the flight ends on the
// frame it reaches the floor: where the landing test follows the end in the same frame, the
// fighter lands into 10 at once; elsewhere the frame ends in the end sequence (5 or 6) and the
// landing comes a frame later.
TEST_F(RosterAirMoves, AFlightEndingOnTheFloorLandsThatFrameWhereTheLandingFollowsTheEnd) {
    for (const Flight& row : kFlights) {
        SCOPED_TRACE(testing::Message() << row.fighter << " " << row.action);
        CharacterEx* f = TakeOff(row, kButtonD);
        ASSERT_NE(f, nullptr);
        harness->SetInputScript(0, std::vector<InputWord>(harness->FramesRun(), kButtonD));  // D let go
        f->actionValues[1] = -90.0f;  // straight down, still so after a turn toward any target
        f->actionCounters[1] = -90;
        f->actionCounters[3] = 30;  // past every shortest flight
        f->y = f->GetFloorHeight();
        f->vy = -10.0f;
        f->spirit = 1000;
        harness->Step();
        if (row.landsAsItEnds) {
            EXPECT_EQ(f->action, kActionStandAlt);
            EXPECT_EQ(f->y, f->GetFloorHeight());
        } else {
            EXPECT_EQ(f->action, row.action);
            EXPECT_GE(f->sequenceIndex, 5);
        }
    }
}

struct HighJumpMomentum {
    const char* fighter;
    CharacterEx& (*add)(BattleHarness&, const char*);
    int16_t action;
    bool clears;  // the take-off ends the dash momentum
};

constexpr HighJumpMomentum kHighJumpMomentum[] = {
    {"jossary", &Add<Jossary>, 208, true},  {"jossary", &Add<Jossary>, 220, true},
    {"jossary", &Add<Jossary>, 209, false}, {"jossary", &Add<Jossary>, 210, false},
    {"jossary", &Add<Jossary>, 211, false}, {"jossary", &Add<Jossary>, 212, false},
    {"jossary", &Add<Jossary>, 221, false}, {"jossary", &Add<Jossary>, 222, false},
    {"elbrin", &Add<Elbrin>, 208, true},    {"elbrin", &Add<Elbrin>, 220, true},
    {"elbrin", &Add<Elbrin>, 211, false},   {"elbrin", &Add<Elbrin>, 212, false},
    {"drummel", &Add<Drummel>, 208, true},  {"drummel", &Add<Drummel>, 212, true},
    {"drummel", &Add<Drummel>, 220, false}, {"drummel", &Add<Drummel>, 221, false},
    {"drummel", &Add<Drummel>, 222, false}, {"vantor", &Add<Vantor>, 212, true},
    {"hollen", &Add<Hollen>, 222, true},
};

// A high jump started with the dash momentum set: the take-off as sequence 1 begins ends it only
// where the jump's own rule clears it; the others carry it into the air.
TEST_F(RosterAirMoves, AHighJumpTakeOffEndsTheDashMomentumOnlyWhereItsRuleClearsIt) {
    for (const HighJumpMomentum& row : kHighJumpMomentum) {
        SCOPED_TRACE(testing::Message() << row.fighter << " " << row.action);
        CharacterEx& f = Stand(row.add, row.fighter);
        f.SetAction(row.action);
        f.dashMomentum = 1;
        for (int i = 0; i < 60 && f.sequenceIndex == 0; ++i)
            harness->Step();
        ASSERT_EQ(f.action, row.action);
        ASSERT_EQ(f.sequenceIndex, 1);
        ASSERT_GT(f.vy, 0.0f) << "taken off";
        EXPECT_EQ(static_cast<int>(f.dashMomentum), row.clears ? 0 : 1);
    }
}

// The flights 214 flown in body poses (Ombrel, Dorrick, Clovan, Gorbul): 1..2 forward, 3 and 8
// turning, 4..5 vertical, 6..7 backward, 9..11 the end poses. Each rule names what ends its frame.
struct PosedFlightRow {
    const char* fighter;
    CharacterEx& (*add)(BattleHarness&, const char*);
    // Turned along its course: flying back (an x speed below 0) takes poses 1 and 2 to 3 and 4,
    // and an x speed of 0 or more takes 3 and 4 back.
    bool banks;
    // A change of pose by the angle ends the frame (false: the landing is still tested in it).
    bool poseChangeEndsFrame;
};

constexpr PosedFlightRow kPosedFlights[] = {
    {"ombrel", &Add<Ombrel>, true, false},
    {"dorrick", &Add<Dorrick>, false, true},
    {"clovan", &Add<Clovan>, false, true},
    {"gorbul", &Add<Gorbul>, false, true},
};

// Flown straight down in the vertical pose 4, the x speed is exactly 0: a banked flight takes the
// pose back to 2 (an x speed of 0 or more is forward), and at -90 degrees the angle rule turns 2 on
// to 3; the flights that do not bank stay in 4.
TEST_F(RosterAirMoves, APosedFlightStraightDownTurnsToThreeOnlyWhereItBanks) {
    for (const PosedFlightRow& row : kPosedFlights) {
        SCOPED_TRACE(row.fighter);
        CharacterEx* f = FlyPosed(row.add, row.fighter, -90.0f, 300.0f);
        ASSERT_NE(f, nullptr);
        f->SetSequence(4);
        harness->Step();
        ASSERT_EQ(f->action, 214);
        ASSERT_EQ(f->vx, 0.0f);
        EXPECT_EQ(f->sequenceIndex, row.banks ? 3 : 4);
    }
}

// Flying down and back onto the floor at -100 degrees: from the backward pose 6 the angle takes the
// flier to the turning pose 8, and where that change ends the frame it is still flying; where it
// does not, the landing follows in the same frame (215). Ending the flight (D let go after ten
// flying frames, at -40 degrees in pose 1) always ends the frame, in the end pose 9, whatever the
// floor.
TEST_F(RosterAirMoves, APosedFlightLandsOnTheFrameOfAChangeOfPoseOnlyWhereTheChangeLetsTheFrameRunOn) {
    for (const PosedFlightRow& row : kPosedFlights) {
        SCOPED_TRACE(row.fighter);
        CharacterEx* f = FlyPosed(row.add, row.fighter, -100.0f, 300.0f);
        ASSERT_NE(f, nullptr);
        f->SetSequence(6);
        f->y = f->GetFloorHeight();
        harness->Step();
        if (row.poseChangeEndsFrame) {
            EXPECT_EQ(f->action, 214);
            EXPECT_EQ(f->sequenceIndex, 8);
        } else {
            EXPECT_EQ(f->action, 215);
            EXPECT_EQ(f->y, f->GetFloorHeight());
        }

        f = FlyPosed(row.add, row.fighter, -40.0f, 300.0f);
        ASSERT_NE(f, nullptr);
        harness->SetInputScript(0, std::vector<InputWord>(harness->FramesRun(), kButtonD));  // D let go
        f->actionCounters[3] = 30;
        f->y = f->GetFloorHeight();
        harness->Step();
        EXPECT_EQ(f->action, 214) << "the end of the flight ends the frame";
        EXPECT_EQ(f->sequenceIndex, 9);
    }
}

// Zaphine's straight flight takes its backward pose 2 as it launches only at an x speed below 0:
// launched straight up, at an x speed of exactly 0, it flies in the forward pose 1.
TEST_F(RosterAirMoves, ZaphinesStraightFlightUpKeepsTheForwardPose) {
    CharacterEx& f = Stand(&Add<Zaphine>, "zaphine");
    harness->SetInputScript(0, std::vector<InputWord>(400, kButtonD));
    f.y = 300.0f;
    f.SetAction(214);
    f.actionValues[1] = 90.0f;
    for (int i = 0; i < 60 && f.action == 214 && f.sequenceIndex == 0; ++i) {
        f.spirit = 1000;
        harness->Step();
    }
    ASSERT_EQ(f.action, 214);
    EXPECT_EQ(f.vx, 0.0f);
    EXPECT_GT(f.vy, 0.0f);
    EXPECT_EQ(f.sequenceIndex, 1);
}

struct WakeUpHopRow {
    const char* fighter;
    CharacterEx& (*add)(BattleHarness&, const char*);
    bool takeOffFalls;  // gravity in sequence 0 too, where the rule gives it below sequence 3
};

constexpr WakeUpHopRow kWakeUpHops[] = {
    {"jossary", &Add<Jossary>, false}, {"bellweth", &Add<Bellweth>, false}, {"elbrin", &Add<Elbrin>, false},
    {"zaphine", &Add<Zaphine>, false}, {"ferrow", &Add<Ferrow>, true},      {"ombrel", &Add<Ombrel>, true},
};

// A wake-up hop that begins on the floor with gravity left over from the knock-down: where the
// rule gives gravity only to the airborne sequences 1 and 2, the take-off neither falls nor lands;
// where it gives it below sequence 3, the fall finds the floor and the hop lands into sequence 3.
TEST_F(RosterAirMoves, AWakeUpHopFallsInItsTakeOffOnlyWhereItsRuleGivesGravityThere) {
    for (const WakeUpHopRow& row : kWakeUpHops) {
        for (const int16_t hop : {197, 198}) {
            SCOPED_TRACE(testing::Message() << row.fighter << " " << hop);
            CharacterEx& f = Stand(row.add, row.fighter);
            f.SetAction(hop);
            f.ay = 0.5f;
            f.vy = 0.0f;
            harness->Step();
            ASSERT_EQ(f.action, hop);
            EXPECT_EQ(f.sequenceIndex, row.takeOffFalls ? 3 : 0);
            if (!row.takeOffFalls)
                EXPECT_EQ(f.vy, 0.0f);
        }
    }
}

}  // namespace
