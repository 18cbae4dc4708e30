/*
 * Checks which guard, if any, DecideGuard picks when an attack meets a defender, and how it leaves
 * the defender's stick. The fixture resets the global battle state and places an attacker; Decide
 * then loads one case into a defender and returns the guard code. A table covers single decisions
 * for human, computer and dummy defenders. Separate tests cover auto guard and its disabling, the
 * practice settings, and the random draw a computer makes at low difficulty, which is compared
 * with the same draws replayed from one seed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "battle/battle_state.h"
#include "battle/practice_controller.h"
#include "engine/input/input_manager.h"
#include "engine/util/random.h"
#include "game/save/input_binding.h"
#include "game/match_settings.h"
#include "platform/os/rounding.h"
#include "support/test_fighter.h"

namespace {

enum class Kind { Human, Computer, Dummy };

// One attack meeting the defender: who the defender is and what it does, and the attack's flags.
struct GuardCase {
    const char* name;
    Kind kind;
    uint32_t attackFlags;
    uint32_t frameFlags;  // of the defender's frame: 0x10 can guard, 0x200 guard point, 0x4 airborne
    int16_t action;
    int32_t stickX;  // the opponent stands to the right: -1 holds away
    int32_t stickY;
    // Height and the frame's 0x4 flag each put the defender in the air: 100 without the flag and 0
    // with it both lead to the air guard, 5.
    float y;
    // 0 is no guard, 5 an air guard and 6 a guard point. Standing gives 1 against a high attack
    // (0x2), otherwise 2; crouching gives 3 against a low one (0x4), otherwise 4.
    int32_t expected;
    // The decision may rewrite the stick: human rows keep their input, while a computer starting
    // at 1, 1 against a high attack ends at -1, 0.
    int32_t stickXAfter;
    int32_t stickYAfter;
};

constexpr uint32_t kCanGuard = 0x10;

const GuardCase kCases[] = {
    {"unguardable, even at a guard point", Kind::Human, 0x12, 0x210, 0, -1, 0, 0.0f, 0, -1, 0},
    {"guard point", Kind::Human, 0x2, 0x200, 0, 0, 0, 0.0f, 6, 0, 0},
    {"a frame that cannot guard", Kind::Human, 0x2, 0, 0, -1, 0, 0.0f, 0, -1, 0},
    {"standing, high attack", Kind::Human, 0x2, kCanGuard, 0, -1, 0, 0.0f, 1, -1, 0},
    {"standing", Kind::Human, 0x0, kCanGuard, 0, -1, 0, 0.0f, 2, -1, 0},
    {"standing against a low-only attack", Kind::Human, 0x40, kCanGuard, 0, -1, 0, 0.0f, 0, -1, 0},
    {"crouching, low attack", Kind::Human, 0x4, kCanGuard, 0, -1, 1, 0.0f, 3, -1, 1},
    {"crouching", Kind::Human, 0x0, kCanGuard, 0, -1, 1, 0.0f, 4, -1, 1},
    {"crouching against a high-only attack", Kind::Human, 0x40, kCanGuard, 0, -1, 1, 0.0f, 0, -1, 1},
    {"holding toward", Kind::Human, 0x2, kCanGuard, 0, 1, 0, 0.0f, 0, 1, 0},
    {"no stick", Kind::Human, 0x2, kCanGuard, 0, 0, 0, 0.0f, 0, 0, 0},
    {"in the air, air-guardable", Kind::Human, 0x8, kCanGuard, 0, -1, 0, 100.0f, 5, -1, 0},
    {"in the air", Kind::Human, 0x2, kCanGuard, 0, -1, 0, 100.0f, 0, -1, 0},
    {"an airborne frame on the ground", Kind::Human, 0x8, kCanGuard | 0x4, 0, -1, 0, 0.0f, 5, -1, 0},
    {"guarding with no stick", Kind::Human, 0x2, kCanGuard, 150, 0, 0, 0.0f, 1, 0, 0},
    {"guarding with no stick, must hold", Kind::Human, 0x80002, kCanGuard, 150, 0, 0, 0.0f, 0, 0, 0},
    {"computer turns away, high", Kind::Computer, 0x2, kCanGuard, 0, 1, 1, 0.0f, 1, -1, 0},
    {"computer turns away, low", Kind::Computer, 0x4, kCanGuard, 0, 0, 0, 0.0f, 3, -1, 1},
    {"computer guarding picks its stance", Kind::Computer, 0x0, kCanGuard, 150, 0, 0, 0.0f, 4, 0, 1},
    {"dummy that does not guard", Kind::Dummy, 0x2, kCanGuard, 0, -1, 1, 0.0f, 0, 0, 0},
};

// Only the binding tells a human from a computer here, since both get kControlComputer; a dummy
// has no binding and its own control value.
MatchPlayer GuardBlock(Kind kind, uint8_t side, InputBinding* binding) {
    MatchPlayer block;
    block.side = side;
    block.inputBinding = kind == Kind::Human ? binding : nullptr;
    block.control = kind == Kind::Dummy ? kControlPracticeDummy : kControlComputer;
    return block;
}

struct GuardFixture : ::testing::Test {
    platform::ScopedRoundingUpward rounding;
    CInputManagerEx manager;
    // Members are built in declaration order, so the manager must precede the binding, and the
    // binding the attacker that is given its address.
    InputBinding binding{&manager, 0};
    CPracticeController practice;
    TestFighter attacker{GuardBlock(Kind::Human, 1, &binding)};
    CharacterFrameData frame;

    GuardFixture() {
        std::memset(&BattleStateInstance, 0, sizeof BattleStateInstance);
        // The table's computer rows expect a guard without seeding the generator, so they depend
        // on this level; at 0 and 1 a guard is left to chance.
        BattleStateInstance.difficulty = 3;
        CPracticeControllerInstance = &practice;
        // Decide puts the defender at 480, so the attacker at 800 is on its right and stick -1
        // means away.
        attacker.x = 800.0f;
    }
    // The global points at a member of this fixture and would dangle once the test ends.
    ~GuardFixture() override { CPracticeControllerInstance = nullptr; }

    // Only the inputs of the case are used; kind and the expected values are the caller's
    // business. Fields not set here, such as autoGuard, carry over between calls on the same
    // defender.
    int32_t Decide(TestFighter& defender, const GuardCase& c) {
        defender.x = 480.0f;
        defender.y = c.y;
        defender.target = &attacker;
        defender.action = c.action;
        frame.stateFlags = c.frameFlags;
        defender.currentFrame = &frame;
        defender.stickX = c.stickX;
        defender.stickY = c.stickY;
        return defender.DecideGuard(c.attackFlags);
    }
};

TEST_F(GuardFixture, TheGuardDependsOnStickStanceFrameAndAttack) {
    for (const GuardCase& c : kCases) {
        // A new defender for each row keeps one decision's changes out of the next.
        TestFighter defender{GuardBlock(c.kind, 0, &binding)};
        EXPECT_EQ(Decide(defender, c), c.expected) << c.name;
        EXPECT_EQ(defender.stickX, c.stickXAfter) << c.name;
        EXPECT_EQ(defender.stickY, c.stickYAfter) << c.name;
    }
}

TEST_F(GuardFixture, AutoGuardNeedsNoStickAndAGuardDisableNeedsNoAttack) {
    TestFighter defender{GuardBlock(Kind::Human, 0, &binding)};
    defender.autoGuard = 1;
    EXPECT_EQ(Decide(defender, {"", Kind::Human, 0x2, kCanGuard, 0, 0, 0, 0.0f, 0, 0, 0}), 1);
    // autoGuard is still 1, and the next case also holds away and has a guard point (0x200), so
    // the timer has to override all three to give 0.
    defender.guardDisableTimer = 4;
    EXPECT_EQ(Decide(defender, {"", Kind::Human, 0x2, kCanGuard | 0x200, 0, -1, 0, 0.0f, 0, 0, 0}), 0);
}

TEST_F(GuardFixture, TheDummyFollowsThePracticeGuardSettings) {
    TestFighter dummy{GuardBlock(Kind::Dummy, 0, &binding)};
    practice.dummyGuarding = 1;
    practice.guardSetting = 3;  // always crouching
    // Forced to crouch, the dummy meets a high attack with 4, the crouching guard that does not
    // match the attack's height.
    EXPECT_EQ(Decide(dummy, {"", Kind::Dummy, 0x2, kCanGuard, 0, 0, 0, 0.0f, 0, 0, 0}), 4);
    EXPECT_EQ(dummy.stickX, -1);
    EXPECT_EQ(dummy.stickY, 1);
    practice.guardSetting = 2;  // always standing
    EXPECT_EQ(Decide(dummy, {"", Kind::Dummy, 0x4, kCanGuard, 0, 0, 1, 0.0f, 0, 0, 0}), 2);
    // With setting 0 the dummy chooses its stance by the attack: the low attack that gave 2 under
    // forced standing now gives 3.
    practice.guardSetting = 0;
    EXPECT_EQ(Decide(dummy, {"", Kind::Dummy, 0x4, kCanGuard, 0, 0, 0, 0.0f, 0, 0, 0}), 3);
    // Its guard setting is read through the derived flag: setting 4 before any hit guards nothing.
    practice.guardSetting = 4;
    practice.dummyGuarding = 0;
    EXPECT_EQ(Decide(dummy, {"", Kind::Dummy, 0x2, kCanGuard, 0, -1, 0, 0.0f, 0, 0, 0}), 0);
}

TEST_F(GuardFixture, AWeakComputerGuardsByOneDraw) {
    TestFighter computer{GuardBlock(Kind::Computer, 0, &binding)};
    for (int32_t difficulty : {0, 1}) {
        BattleStateInstance.difficulty = difficulty;
        const uint32_t chance = difficulty == 0 ? 70 : 95;
        int guarded = 0;
        int expected = 0;
        // Both loops start from the same seed, so the nth decision and the nth plain draw see the
        // same number; at difficulty 0, draws of 0 to 69 guard.
        SeedRandom(42);
        for (int attack = 0; attack < 200; ++attack)
            guarded += Decide(computer, {"", Kind::Computer, 0x2, kCanGuard, 0, 0, 0, 0.0f, 0, 0, 0}) != 0;
        // Held by value, because seeding again below changes the generator's state.
        const RandomState after = GetRandomState();
        SeedRandom(42);
        for (int attack = 0; attack < 200; ++attack)
            expected += RandomInt(100) < chance;
        EXPECT_EQ(guarded, expected) << "difficulty " << difficulty;
        // Equal guard counts could hide extra draws; equal states after 200 decisions and 200
        // draws do not.
        EXPECT_EQ(std::memcmp(&after, &GetRandomState(), sizeof after), 0) << "one draw per decision";
    }
    // In a guard action the computer keeps guarding without a draw.
    BattleStateInstance.difficulty = 0;
    SeedRandom(42);
    const RandomState before = GetRandomState();
    // Action 150 is the guard action. The result is ignored, as only the untouched generator state
    // matters here.
    Decide(computer, {"", Kind::Computer, 0x2, kCanGuard, 150, -1, 0, 0.0f, 0, 0, 0});
    EXPECT_EQ(std::memcmp(&before, &GetRandomState(), sizeof before), 0);
}

}  // namespace
