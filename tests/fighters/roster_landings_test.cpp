// The landings of the moves through the air that the fighters share (the jumps 6..8, the fall 9,
// the rolls, the air dashes, the high jumps and the escape hop back), read against each fighter's
// own rules: where the rule goes on after the landing to the animation step, the landing frame
// already takes the first step of the landing (10, the hop's sliding sequence 3 or the roll's
// sequence 2); where it ends the frame
// there ("and the frame ends", "nothing more this frame", "on landing land; else step"), the
// landing stands still until the next frame.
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

constexpr int16_t kJumpForward = 7;
constexpr int16_t kFall = 9;
constexpr int16_t kRollForward = 197;
constexpr int16_t kBackDash = 201;
constexpr int16_t kAirDashForward = 202;
constexpr int16_t kAirDashBack = 203;
constexpr int16_t kHighJumpUp = 208;
constexpr int16_t kEscapeHopBack = 224;
constexpr int16_t kHopSlide = 3;  // the hop back's sliding sequence after its landing
constexpr int16_t kRollDown = 2;  // the roll's sequence on the floor after its landing

struct Landing {
    const char* fighter;
    CharacterEx& (*add)(BattleHarness&, const char*);
    int16_t action;
    // The landing frame goes on to the landing's first animation step.
    bool steps;
};

constexpr Landing kLandings[] = {
    // "and the update ends" after the jumps' landing (the fall lands "exactly as the jumps do"), the
    // high jumps' "land; otherwise" ...; the air dashes apply "the landing test, then dust,
    // StepAnimation".
    {"vantor", &Add<Vantor>, kJumpForward, false},
    {"vantor", &Add<Vantor>, kFall, false},
    {"vantor", &Add<Vantor>, kRollForward, false},
    {"vantor", &Add<Vantor>, kAirDashForward, true},
    {"vantor", &Add<Vantor>, kAirDashBack, true},
    {"vantor", &Add<Vantor>, kHighJumpUp, false},
    // Jumps "landing → land to 10. Step.", the fall "landing → land to 10; else step", the air
    // dashes' landing without an end, the high jumps "land to 10 and the frame ends".
    {"nimbel", &Add<Nimbel>, kJumpForward, true},
    {"nimbel", &Add<Nimbel>, kFall, false},
    {"nimbel", &Add<Nimbel>, kAirDashForward, true},
    {"nimbel", &Add<Nimbel>, kAirDashBack, true},
    {"nimbel", &Add<Nimbel>, kHighJumpUp, false},
    // "land to 10 (order A) and the frame ends" everywhere.
    {"dorrick", &Add<Dorrick>, kJumpForward, false},
    {"dorrick", &Add<Dorrick>, kFall, false},
    {"dorrick", &Add<Dorrick>, kAirDashForward, false},
    {"dorrick", &Add<Dorrick>, kHighJumpUp, false},
    // "lands -> land to 10" and the step, where only the high jumps add "(nothing more this frame)".
    {"hestra", &Add<Hestra>, kJumpForward, true},
    {"hestra", &Add<Hestra>, kFall, true},
    {"hestra", &Add<Hestra>, kAirDashForward, true},
    {"hestra", &Add<Hestra>, kAirDashBack, true},
    {"hestra", &Add<Hestra>, kHighJumpUp, false},
    {"hestra", &Add<Hestra>, kEscapeHopBack, true},
    {"zaphine", &Add<Zaphine>, kJumpForward, true},
    {"zaphine", &Add<Zaphine>, kHighJumpUp, true},
    {"zaphine", &Add<Zaphine>, kEscapeHopBack, true},
    {"ombrel", &Add<Ombrel>, kJumpForward, true},
    {"ombrel", &Add<Ombrel>, kFall, true},
    {"ombrel", &Add<Ombrel>, kHighJumpUp, true},
    // Jumps "the landing tail. Then the step.", the fall "landed: landing tail; otherwise the step",
    // the high jumps "landing tail and nothing else".
    {"quessa", &Add<Quessa>, kJumpForward, true},
    {"quessa", &Add<Quessa>, kFall, false},
    {"quessa", &Add<Quessa>, kAirDashForward, true},
    {"quessa", &Add<Quessa>, kHighJumpUp, false},
    // Jumps and fall "landing rule; step"; the air dash and the high jumps land, and "In the air:" step.
    {"gessamy", &Add<Gessamy>, kJumpForward, true},
    {"gessamy", &Add<Gessamy>, kFall, true},
    {"gessamy", &Add<Gessamy>, kAirDashForward, false},
    {"gessamy", &Add<Gessamy>, kHighJumpUp, false},
    // "the action's landing rule runs instead of the rest of the frame".
    {"tundrel", &Add<Tundrel>, kJumpForward, false},
    {"tundrel", &Add<Tundrel>, kFall, false},
    {"tundrel", &Add<Tundrel>, kAirDashForward, false},
    {"tundrel", &Add<Tundrel>, kHighJumpUp, false},
    // Jumps "on HasLanded, the landing; step", the fall "on HasLanded the landing, else step", the
    // air dashes "on HasLanded ... 10; ... the dust; step", the high jumps "the landing; otherwise".
    {"ferrow", &Add<Ferrow>, kJumpForward, true},
    {"ferrow", &Add<Ferrow>, kFall, false},
    {"ferrow", &Add<Ferrow>, kAirDashForward, true},
    {"ferrow", &Add<Ferrow>, kHighJumpUp, false},
    // Jumps and fall "the landing; step", the air dashes "on landing ..., 10; ... the dust; step";
    // the back dash "on landing vy 0, y = the floor, SetSequence(3); step", 224 "as 201".
    {"bellweth", &Add<Bellweth>, kJumpForward, true},
    {"bellweth", &Add<Bellweth>, kFall, true},
    {"bellweth", &Add<Bellweth>, kAirDashForward, true},
    {"bellweth", &Add<Bellweth>, kBackDash, true},
    {"bellweth", &Add<Bellweth>, kEscapeHopBack, true},
    {"bellweth", &Add<Bellweth>, kHighJumpUp, false},
    // "on landing: landing (10), floor, motion cleared. Step." (the rolls: "sequence 2. Step").
    {"lirrow", &Add<Lirrow>, kJumpForward, true},
    {"lirrow", &Add<Lirrow>, kRollForward, true},
    {"lirrow", &Add<Lirrow>, kHighJumpUp, true},
    // "Land to A: SetAction(A), landing snap, return."
    {"pirrel", &Add<Pirrel>, kJumpForward, false},
    {"pirrel", &Add<Pirrel>, kFall, false},
    {"pirrel", &Add<Pirrel>, kHighJumpUp, false},
    {"pirrel", &Add<Pirrel>, kEscapeHopBack, false},
    {"clovan", &Add<Clovan>, kJumpForward, false},
    {"clovan", &Add<Clovan>, kFall, false},
    {"clovan", &Add<Clovan>, kAirDashForward, false},
    {"clovan", &Add<Clovan>, kHighJumpUp, false},
    {"morwick", &Add<Morwick>, kJumpForward, false},
    {"morwick", &Add<Morwick>, kFall, false},
    {"morwick", &Add<Morwick>, kAirDashForward, false},
    {"morwick", &Add<Morwick>, kHighJumpUp, false},
    // Jumps "land when landed; step", the fall "land when landed; else step".
    {"elbrin", &Add<Elbrin>, kJumpForward, true},
    {"elbrin", &Add<Elbrin>, kFall, false},
    {"elbrin", &Add<Elbrin>, kAirDashForward, true},
    {"elbrin", &Add<Elbrin>, kHighJumpUp, true},
    {"elbrin", &Add<Elbrin>, kEscapeHopBack, true},
    // Actions with a landing rule step their animation only when they do not land.
    {"jossary", &Add<Jossary>, kJumpForward, false},
    {"jossary", &Add<Jossary>, kFall, false},
    {"jossary", &Add<Jossary>, kHighJumpUp, false},
    {"jossary", &Add<Jossary>, kEscapeHopBack, false},
    // Jumps: "landing (tested before the animation step) gives SetAction(10)"; the fall and the
    // rolls ("landing in sequence 1 sets y ..., SetSequence(2)") as the jumps, with no end.
    {"hollen", &Add<Hollen>, kJumpForward, true},
    {"hollen", &Add<Hollen>, kFall, true},
    {"hollen", &Add<Hollen>, kRollForward, true},
    {"hollen", &Add<Hollen>, kEscapeHopBack, true},
    // Falling in every sequence above 0, "landing in them → SetAction(10), y = floor, ClearMotion",
    // in a frame whose animation step comes after; the high jumps' "Landing → SetAction(10), y =
    // floor, ClearMotion" the same.
    {"kitterby", &Add<Kitterby>, kJumpForward, true},
    {"kitterby", &Add<Kitterby>, kFall, true},
    {"kitterby", &Add<Kitterby>, kAirDashForward, true},
    {"kitterby", &Add<Kitterby>, kEscapeHopBack, true},
    {"kitterby", &Add<Kitterby>, kHighJumpUp, true},
    // "Land = HasLanded" and nothing more; the pattern advances once every frame.
    {"drummel", &Add<Drummel>, kJumpForward, true},
    {"drummel", &Add<Drummel>, kFall, true},
    {"drummel", &Add<Drummel>, kAirDashForward, true},
    {"drummel", &Add<Drummel>, kHighJumpUp, true},
    {"drummel", &Add<Drummel>, kEscapeHopBack, true},
    // Jump "air motion and land on landing; step", the fall "on landing land; else step", the air
    // dashes "on landing ..., action 10; ... dust; step", the high jumps "on landing (any sequence)
    // land; while on the floor ...; step".
    {"gorbul", &Add<Gorbul>, kJumpForward, true},
    {"gorbul", &Add<Gorbul>, kFall, false},
    {"gorbul", &Add<Gorbul>, kAirDashForward, true},
    {"gorbul", &Add<Gorbul>, kHighJumpUp, true},
};

class RosterLandings : public ::testing::Test {
protected:
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }

    // The fighter at x 400 against the test fighter where the battle starts it, both reset, nothing held.
    CharacterEx& Stand(const Landing& row) {
        harness.reset();  // one harness at a time
        harness = std::make_unique<BattleHarness>();
        CharacterEx& f = row.add(*harness, row.fighter);
        harness->AddFighter<TestFighter>(1, "testfighter", 1);
        harness->StartBattle(1);
        harness->SetInputScript(0, std::vector<InputWord>(400, 0));
        f.x = 400.0f;
        return f;
    }

    std::unique_ptr<BattleHarness> harness;
};

bool InAir(int16_t action) {
    return action == kFall || action == kAirDashForward || action == kAirDashBack;
}

// The sequence the move lands into while it goes on; -1: it lands into the landing 10.
int16_t LandingSequence(int16_t action) {
    if (action == kBackDash || action == kEscapeHopBack)
        return kHopSlide;
    return action == kRollForward ? kRollDown : -1;
}

// The move runs from its start until it lands; on the landing frame the landing's sequence has
// taken its first step (elapsed 1) where the rule goes on, and stands at elapsed 0 where it ends
// the frame.
TEST_F(RosterLandings, TheLandingFrameStepsTheLandingWhereTheRuleGoesOnAfterIt) {
    for (const Landing& row : kLandings) {
        SCOPED_TRACE(testing::Message() << row.fighter << " " << row.action);
        CharacterEx& f = Stand(row);
        if (InAir(row.action))
            f.y = f.GetFloorHeight() + 250.0f;
        f.SetAction(row.action);
        bool landed = false;
        for (int i = 0; i < 300 && !landed; ++i) {
            const int16_t action = f.action;
            const int16_t sequence = f.sequenceIndex;
            harness->Step();
            const int16_t into = LandingSequence(row.action);
            landed = into >= 0
                         ? action == row.action && f.action == row.action && sequence < into && f.sequenceIndex == into
                         : action == row.action && f.action == kActionStandAlt;
            ASSERT_TRUE(landed || f.action == row.action) << "left for " << f.action << " before landing";
        }
        ASSERT_TRUE(landed);
        EXPECT_EQ(f.y, f.GetFloorHeight());
        EXPECT_EQ(f.sequenceElapsed, row.steps ? 1 : 0);
    }
}

}  // namespace
