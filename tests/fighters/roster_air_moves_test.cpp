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
