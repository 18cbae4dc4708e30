/*
 * Pins down how the battle manager resolves hits, guards, grazes, object clashes, reflections and
 * direct damage, one rule per test. A test builds an arena, arms player 1 or spawns objects with
 * frames from the builders below, sets a few fields on the target, then calls ResolveHits and
 * reads the results back from the fighters, the effect counts and the manager's knock-out list. An
 * attack that connects is spent, so a second hit needs the attacker armed again before the next
 * call. Table-driven tests make a fresh arena per row, so nothing on the fighters carries over;
 * the game mode, the practice controller pointer and the battle state are globals that a test sets
 * itself. The last test leaves the arena and runs the same resolution on fighters loaded from the
 * data set.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "battle/practice_controller.h"
#include "game/game_mode.h"
#include "support/battle_harness.h"
#include "support/hit_arena.h"

namespace {

// An attack flag, not a state flag. The two sets share bit values with different meanings, so a
// mask must go to the right setter: 0x4000 as a state makes a frame projectile-proof, while as an
// attack flag it is a kind that can be caught.
constexpr uint32_t kProjectile = 0x400000;
// State bits that pick the family of hurt actions. On the floor the standing row gives 50 plus the
// hit level, so level 1 is action 51, and the crouching row gives 64 for level 2.
constexpr uint32_t kStandingRow = 0x1;
constexpr uint32_t kCrouchingRow = 0x2;
// Marks the frame as able to guard; a guard still needs the stick held away. That is why the same
// Standing() frame serves the hit tests, which leave the stick alone, and the guard tests, which
// set stickX to 1.
constexpr uint32_t kCanGuard = 0x10;

// Player 1's attack: a box from its x to 80 ahead, tall enough to reach a target in the air.
FrameBuilder Strike(int16_t damage = 1000) {
    // Box coordinates grow downwards, so -300 is 300 above the feet, while a fighter's own y grows
    // upwards. A target at y 100 with a hurt box 100 tall spans heights 100 to 200 and is still
    // inside this box.
    return FrameBuilder().Hurt(-20, -100, 20, 0).Attack(0, -300, 80, 0).Damage(damage).With([](CharacterFrameData& f) {
        // The four stop values differ from one another, so an assertion on hitStop shows both
        // which side was stopped and whether the hit or the guard pair was used: 7 and 12 for a
        // hit, 5 and 9 for a guard.
        f.attackerHitStop = 7;
        f.targetHitStop = 12;
        f.attackerGuardStop = 5;
        f.targetGuardStop = 9;
        f.pushSpeedX = -4.0f;
        f.pushSpeedY = 2.0f;
        f.hitEffect = 300;
    });
}

// Player 2 standing: hurt on the standing row, able to guard.
FrameBuilder Standing(uint32_t extraState = 0) {
    // extraState is added to the two usual bits and cannot remove them. A case that needs a frame
    // without the standing row has to build its own.
    return FrameBuilder().Hurt(-20, -100, 20, 0).State(kStandingRow | kCanGuard | extraState);
}

// A fighter object's frame: a small box that hurts and, when armed, attacks.
FrameBuilder Shot(uint32_t attackFlags = kProjectile) {
    // The box reaches 10 to each side, so shots spawned at x 600 and 610 overlap by 10. Passing 0
    // as the flags gives the same box as a non-projectile attack.
    return FrameBuilder().Hurt(-10, -10, 10, 10).Attack(-10, -10, 10, 10).AttackFlags(attackFlags).Damage(300);
}

// Objects fly here, far above the fighters.
constexpr float kHigh = 500.0f;

}  // namespace

TEST(HitResolution, AHitDealsDamageStopsBothAndOpensACombo) {
    HitArena arena;
    TestFighter& p1 = arena.Fighter(0);
    TestFighter& p2 = arena.Fighter(1);
    // The proration of 800 applies to the next hit and not to this one: the damage stays at the
    // full 1000 and the stun at the full 20, while 0.8 is stored on the attacker for later.
    arena.Arm(p1, Strike().Level(1).With([](CharacterFrameData& f) {
        f.cardGainOnHit = 30;
        f.proration = 800;
        f.comboFlagBits = 0x2;
        f.hitStun = 20;
    }));
    arena.Play(p2, Standing(), 0);
    p2.direction = 1;  // turned away: the hit turns it round
    p1.comboHits = 5;  // left over from an earlier combo

    arena.manager.ResolveHits();
    EXPECT_EQ(p1.hitResult, kHitLanded);
    // A counter of 0 marks the attack as spent. The second ResolveHits at the end of this test
    // depends on it, because the boxes still overlap then.
    EXPECT_EQ(p1.hitCounter, 0);
    EXPECT_EQ(p1.hitStop, 7);
    EXPECT_EQ(p2.hitStop, 12);
    EXPECT_EQ(p2.life, 9000);
    EXPECT_EQ(p2.action, 51) << "standing row, level 1";
    EXPECT_EQ(p2.direction, -1);
    // A hurt action along the ground slides at its own speed and forgets the hit's knock-back.
    EXPECT_FLOAT_EQ(p2.vx, -20.0f);
    EXPECT_FLOAT_EQ(p2.knockbackX, 0.0f);
    EXPECT_EQ(p2.airRecoveryDelay, 20);
    EXPECT_EQ(p2.hitByStrike, 1);
    EXPECT_EQ(p2.comboStartLife, 10000);
    // The count restarts at 1 instead of going from 5 to 6, since player 2 was in action 0, not a
    // hurt action, when the hit arrived.
    EXPECT_EQ(p1.comboHits, 1);
    EXPECT_EQ(p1.comboDamage, 1000);
    EXPECT_EQ(p1.comboFlags, 0x2);
    EXPECT_FLOAT_EQ(p1.comboProration, 0.8f);
    EXPECT_EQ(p1.cardGauge, 30);
    // 1000 / 20 = 50, a gain separate from the 30 the attacker takes from its frame's
    // cardGainOnHit.
    EXPECT_EQ(p2.cardGauge, 50) << "the target gains a twentieth of the damage";
    EXPECT_EQ(p2.damageTally, 1000);
    EXPECT_EQ(arena.effects.Count(201), 2) << "level 1: two sparks";
    EXPECT_EQ(arena.effects.Count(300), 1) << "the frame's own hit effect";

    // Spent: the same attack does not hit again until its owner re-arms it.
    arena.manager.ResolveHits();
    EXPECT_EQ(p2.life, 9000);
}

// Covers the choice of hurt action in order of detail. A non-zero action in the attack's table
// wins over the default; otherwise the floor uses the target's row plus the level, and the air
// uses 70. A counter hit then raises the level by one, with 3 as the ceiling, or swaps a launch
// action for a stronger one. Sparks follow the resulting level: one for 0, two for 1 and four from
// 2 upwards.
TEST(HitResolution, TheHurtActionFollowsTheTargetTheTableAndACounterHit) {
    // A counter from the frame needs both halves, this bit on the attack and kCounterNow on the
    // target's state. The row without the attack's bit shows that the state alone does nothing.
    constexpr uint32_t kMayCounter = 0x400;
    constexpr uint32_t kCounterNow = 0x40;
    const struct {
        const char* name;
        uint32_t targetState;
        float targetY;
        uint32_t attackFlags;
        // Zero in groundAction or airAction means that the table names no action and the default
        // applies. A comboLimitGain of 100 fills the limit with a single hit, which turns the
        // standing action 50 into the launch 71.
        int16_t groundAction, airAction, comboLimitGain;
        uint8_t level;
        int16_t action;
        // Counted after the counter has raised the level: action 73 at level 0 becomes 88 at level
        // 1 and so expects two sparks, where an uncountered level 0 hit gives one.
        int32_t sparks;
        bool counter;
    } cases[] = {
        {"standing row", kStandingRow, 0, 0, 0, 0, 0, 1, 51, 2, false},
        {"standing row, alternative", kStandingRow, 0, 0x1, 0, 0, 0, 1, 57, 2, false},
        {"crouching row", kCrouchingRow, 0, 0, 0, 0, 0, 2, 64, 4, false},
        {"no row: no hurt action", 0, 0, 0, 0, 0, 0, 0, 0, 1, false},
        {"airborne frame on the floor", kStandingRow | 0x4, 0, 0, 0, 0, 0, 0, 70, 1, false},
        {"in the air", kStandingRow, 100, 0, 0, 0, 0, 0, 70, 1, false},
        {"in the air, table action", kStandingRow, 100, 0, 0, 75, 0, 0, 75, 1, false},
        {"table action on the floor", kStandingRow, 0, 0, 60, 0, 0, 0, 60, 1, false},
        {"counter: level 1 becomes 2", kStandingRow | kCounterNow, 0, kMayCounter, 0, 0, 0, 1, 52, 4, true},
        {"counter: level 3 stays 3", kStandingRow | kCounterNow, 0, kMayCounter, 0, 0, 0, 3, 53, 4, true},
        {"counter: level 5 is brought to 3", kStandingRow | kCounterNow, 0, kMayCounter, 0, 0, 0, 5, 53, 4, true},
        {"counter: 71 becomes 74", kStandingRow | kCounterNow, 100, kMayCounter, 0, 71, 0, 1, 74, 4, true},
        {"counter: 73 becomes 88", kStandingRow | kCounterNow, 0, kMayCounter, 73, 0, 0, 0, 88, 2, true},
        {"no counter without the attack's bit", kStandingRow | kCounterNow, 100, 0, 0, 71, 0, 1, 71, 2, false},
        {"combo limit reached", kStandingRow, 0, 0, 0, 0, 100, 0, 71, 1, false},
    };
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        arena.Arm(p1, Strike().Level(c.level).AttackFlags(c.attackFlags).With([&c](CharacterFrameData& f) {
            f.groundHitAction = c.groundAction;
            f.airHitAction = c.airAction;
            f.comboLimitGain = c.comboLimitGain;
            f.hitStun = 10;
        }));
        // Built by hand because Standing() would force the standing row on, and the crouching and
        // no-row cases need it absent.
        arena.Play(p2, FrameBuilder().Hurt(-20, -100, 20, 0).State(c.targetState), 0);
        p2.y = c.targetY;
        arena.manager.ResolveHits();
        EXPECT_EQ(p1.hitResult, kHitLanded) << c.name;
        EXPECT_EQ(p2.action, c.action) << c.name;
        EXPECT_EQ(arena.effects.Count(201), c.sparks) << c.name;
        EXPECT_EQ(arena.effects.Count(54), c.counter ? 1 : 0) << c.name;
        if (c.counter) {
            // 1000 * 4 / 3 is 1333.33 and the fraction is dropped. The target starts at full life,
            // so nothing else scales the figure.
            EXPECT_EQ(p2.life, 10000 - 1333) << c.name << ": four thirds of the damage";
            // Actions from 70 upwards keep the knock-back, here -4 times 1.5 = -6. The lower ones
            // slide along the ground and have it cleared, as the first test shows, so checking
            // them here would fail.
            if (c.action >= 70) {
                EXPECT_FLOAT_EQ(p2.knockbackX, -6.0f) << c.name << ": a launch keeps the knock-back";
            }
            // The stun of 10 gains half of itself: 10 + 5 = 15.
            EXPECT_EQ(p2.airRecoveryDelay, 15) << c.name << ": half as long again";
            EXPECT_EQ(p1.comboFlags & 0x20, 0x20) << c.name;
        }
    }
}

// The three sources of a counter hit that do not depend on the target's frame. Standing() leaves
// out the 0x40 state, so a counter seen here must come from the attacker's forced count, the
// target's window or the practice setting.
TEST(HitResolution, CounterHitsComeFromForcedHitsTheCounterWindowAndPractice) {
    const struct {
        const char* name;
        int16_t forced;
        uint8_t window;
        int32_t mode;
        int32_t counterSetting;
        // Above zero, the target is also put in hurt action 51 below. Both are needed for a
        // running combo, since a count left over while the target is not hurt is thrown away.
        int16_t comboHits;  // the attacker's running combo, when the target is still hurt
        bool counter;
    } cases[] = {
        {"forced counter hit", 1, 0, kModeVersusPlayers, 1, 0, true},
        {"forced, but not the combo's first hit", 1, 0, kModeVersusPlayers, 1, 3, false},
        {"counter window", 0, 1, kModeVersusPlayers, 1, 0, true},
        {"practice, counter setting 0", 0, 0, kModePractice, 0, 0, true},
        {"practice, counter setting 1", 0, 0, kModePractice, 1, 0, false},
        {"counter setting 0 outside practice", 0, 0, kModeVersusPlayers, 0, 0, false},
    };
    CPracticeController practice;
    // The global points at a local variable, so it has to be cleared before the test returns. The
    // game mode is put back for the same reason: later tests in the process would inherit practice
    // mode.
    CPracticeControllerInstance = &practice;
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        SetGameModeForTesting(c.mode);
        // Setting 0 counts as a counter only in practice mode. The last row keeps the setting at 0
        // under versus mode to show that the controller is then ignored, even though the pointer
        // is still set.
        practice.counterSetting = c.counterSetting;
        arena.Arm(p1, Strike().Level(0).AttackFlags(0x400));
        p1.forcedCounterHits = c.forced;
        p2.counterWindow = c.window;
        arena.Play(p2, Standing(), c.comboHits > 0 ? int16_t{51} : int16_t{0});
        p1.comboHits = c.comboHits;
        arena.manager.ResolveHits();
        EXPECT_EQ(arena.effects.Count(54), c.counter ? 1 : 0) << c.name;
        if (c.forced > 0) {
            // A forced counter hit is used up when it takes effect, 1 becoming 0, and is kept when
            // a running combo stops it from applying.
            EXPECT_EQ(p1.forcedCounterHits, c.counter ? 0 : 1) << c.name;
        }
    }
    SetGameModeForTesting(kModeVersusPlayers);
    CPracticeControllerInstance = nullptr;
}

// The figures of a counter hit: four thirds of the scaled damage times the attack's counter
// factor, the hit stun half as long again (rounded down before the combo's proration), and under
// weather 16 twice the stun while each counter hit takes a quarter off the weather gauge.
TEST(HitResolution, CounterHitFiguresFollowTheFactorTheStunAndWeatherSixteen) {
    const struct {
        const char* name;
        int32_t weather;
        int16_t gauge;
        float counterFactor;
        int16_t hitStun;
        float proration;  // the attacker's running combo, with the target still hurt
        int16_t damage;
        int16_t airRecoveryDelay;
        int16_t gaugeAfter;
    } cases[] = {
        {"plain counter hit", kWeatherNone, 0, 1.0f, 10, 1.0f, 1333, 15, 0},
        {"an odd stun is halved down first", kWeatherNone, 0, 1.0f, 7, 1.0f, 1333, 10, 0},
        {"the attack's counter factor", kWeatherNone, 0, 1.5f, 10, 1.0f, 1999, 15, 0},
        {"weather 16", 16, 500, 1.0f, 10, 1.0f, 1333, 20, 375},
        {"weather 16, full gauge, odd stun", 16, 999, 1.0f, 7, 1.0f, 1333, 14, 749},
        {"inside a prorated combo", kWeatherNone, 0, 1.0f, 10, 0.5f, 666, 7, 0},
        {"inside a prorated combo under weather 16", 16, 400, 1.0f, 10, 0.5f, 666, 10, 300},
    };
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        // Battle state is global and not part of the fighters, so both fields are written for each
        // row, including those without weather.
        BattleStateInstance.weather = c.weather;
        BattleStateInstance.weatherCounter = c.gauge;
        arena.Arm(p1, Strike().Level(0).AttackFlags(0x400).With([&c](CharacterFrameData& f) { f.hitStun = c.hitStun; }));
        p1.counterDamageFactor = c.counterFactor;
        // An exact float comparison is enough, because the value is the table's own literal and
        // not a computed one.
        const bool inCombo = c.proration != 1.0f;
        // The 0x40 state gives a counter even in the middle of a combo; the prorated rows rely on
        // that. A forced counter hit, by contrast, waits for a combo's first hit.
        arena.Play(p2, Standing(0x40), inCombo ? int16_t{51} : int16_t{0});
        p1.comboProration = c.proration;
        p1.comboHits = inCombo ? 3 : 0;
        arena.manager.ResolveHits();
        // An assertion that stops the test, since the figures below mean nothing if the attack
        // missed or was guarded.
        ASSERT_EQ(p1.hitResult, kHitLanded) << c.name;
        EXPECT_EQ(arena.effects.Count(54), 1) << c.name << ": a counter hit";
        EXPECT_EQ(10000 - p2.life, c.damage) << c.name;
        EXPECT_EQ(p2.airRecoveryDelay, c.airRecoveryDelay) << c.name;
        EXPECT_EQ(BattleStateInstance.weatherCounter, c.gaugeAfter) << c.name;
    }
}

// The first hit is damage times the attacker's and the target's factors; the second is that again
// times the stored proration. Relief gives back a share of what proration takes: with 0.5 the loss
// of 0.2 shrinks to 0.1, so 1500 becomes 1350 instead of 1200.
TEST(HitResolution, DamageIsScaledAndTheComboProratesTheNextHit) {
    const struct {
        float damageFactor, defenceFactor, relief;
        int16_t first, second;
    } cases[] = {
        {1.0f, 1.0f, 0.0f, 1000, 800},
        {1.5f, 1.0f, 0.0f, 1500, 1200},
        {1.5f, 1.0f, 0.5f, 1500, 1350},
        {1.0f, 0.5f, 0.0f, 500, 400},
    };
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        p1.damageFactor = c.damageFactor;
        p1.prorationRelief = c.relief;
        p2.defenceFactor = c.defenceFactor;
        // Built once and armed twice, so that the two hits differ by nothing but the combo's
        // proration.
        const FrameBuilder strike = Strike().With([](CharacterFrameData& f) { f.proration = 800; });
        arena.Arm(p1, strike);
        arena.Play(p2, Standing(), 0);
        arena.manager.ResolveHits();
        EXPECT_EQ(10000 - p2.life, c.first);
        // Guts are left out: the target counts as at full life.
        p2.maxLife = p2.life;
        const int16_t before = p2.life;
        // The first hit spent the attack, so it is armed again. Player 2 is left in the hurt
        // action the first hit gave it, which is what keeps the combo open.
        arena.Arm(p1, strike, 301);
        arena.manager.ResolveHits();
        EXPECT_EQ(before - p2.life, c.second) << "a hurt target stays in the combo";
        EXPECT_EQ(p1.comboHits, 2);
        EXPECT_EQ(p1.comboDamage, c.first + c.second);
    }
}

// A hit adds its armourBreak, times the target's armourFactor, to a meter; below 100 the armour
// holds, and at 100 it breaks and the meter returns to 0. State 0x80 stops the gain unless the
// attack carries 0x20, and state 0x100 halves it: 150 becomes 75 and the armour holds.
TEST(HitResolution, ArmourTakesHitsUntilItsMeterFills) {
    const struct {
        const char* name;
        float factor;
        uint32_t targetState;
        uint32_t attackFlags;
        int16_t armourBreak;
        int16_t meter;
        int32_t result;
    } cases[] = {
        {"meter would stay at 99", 1.0f, 0, 0, 99, 99, kHitThroughArmour},
        {"meter reaches 100", 1.0f, 0, 0, 100, 0, kHitLanded},
        {"a frame without meter gain", 1.0f, 0x80, 0, 100, 0, kHitThroughArmour},
        {"an attack that forces the gain", 1.0f, 0x80, 0x20, 100, 0, kHitLanded},
        {"a frame with half the gain", 1.0f, 0x100, 0, 150, 75, kHitThroughArmour},
        {"half the armour factor", 0.5f, 0, 0, 150, 75, kHitThroughArmour},
    };
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        p2.armourFactor = c.factor;
        arena.Arm(p1, Strike().AttackFlags(c.attackFlags).With([&c](CharacterFrameData& f) {
            f.armourBreak = c.armourBreak;
            f.comboLimitGain = 10;
        }));
        arena.Play(p2, Standing(c.targetState), 0);
        // Faced away from the attacker on purpose, so that a landed hit, which turns the target to
        // -1, can be told from an armoured one, which leaves it at 1.
        p2.direction = 1;
        arena.manager.ResolveHits();
        EXPECT_EQ(p1.hitResult, c.result) << c.name;
        EXPECT_EQ(p2.armourMeter, c.meter) << c.name;
        // The two outcomes share the damage and the comboLimit gain of 10. Armour changes the
        // reaction of the target and not what the hit costs it.
        EXPECT_EQ(p2.life, 9000) << c.name << ": armour does not stop the damage";
        EXPECT_EQ(p2.comboLimit, 10) << c.name;
        if (c.result == kHitThroughArmour) {
            EXPECT_EQ(p2.action, 0) << c.name << ": no hurt action";
            EXPECT_EQ(p2.direction, 1) << c.name << ": not turned round";
            EXPECT_EQ(p2.comboLimitHold, 20) << c.name;
            // The same recoil is expected with the meter at 0, 75 and 99, so it does not grow with
            // the meter.
            EXPECT_FLOAT_EQ(p2.armourRecoil, 15.0f) << c.name;
        } else {
            // Strike() sets no level here, so the standing row gives its first action, 50.
            EXPECT_EQ(p2.action, 50) << c.name;
            EXPECT_EQ(p2.direction, -1) << c.name;
        }
    }
}

// The first hit takes the meter to 99 and starts no hurt action, so by the usual test the target
// would look free. The hold it leaves keeps the combo open: the second hit counts as number 2, and
// comboStartLife stays at 10000 rather than being taken again at 9000.
TEST(HitResolution, AHitWithinTheArmourHoldContinuesTheCombo) {
    HitArena arena;
    TestFighter& p1 = arena.Fighter(0);
    TestFighter& p2 = arena.Fighter(1);
    const FrameBuilder strike = Strike().With([](CharacterFrameData& f) { f.armourBreak = 99; });
    arena.Arm(p1, strike);
    arena.Play(p2, Standing(), 0);
    arena.manager.ResolveHits();
    ASSERT_EQ(p1.hitResult, kHitThroughArmour);
    // Armed again without touching player 2, whose meter of 99 and combo hold must survive until
    // the second hit.
    arena.Arm(p1, strike, 301);
    arena.manager.ResolveHits();
    EXPECT_EQ(p1.hitResult, kHitLanded) << "198 breaks the armour";
    EXPECT_EQ(p2.armourMeter, 0);
    EXPECT_EQ(p1.comboHits, 2);
    EXPECT_EQ(p2.comboStartLife, 10000);
}

// These gates are checked apart from the boxes. The frames overlap in all rows, so a result of
// kHitNone comes from the fighter's condition. A combo limit of 100 blocks and 99 does not; a hurt
// fighter in the air is out of reach once its recovery delay is 0, yet on the floor the same
// action can be hit.
TEST(HitResolution, FightersThatCannotBeHitAreLeftAlone) {
    const struct {
        const char* name;
        int16_t comboLimit;
        int16_t action;
        float y;
        int16_t airRecoveryDelay;
        // The value matters: 2 takes the target out of reach, while a target marked 1 can still be
        // struck, as the end of the final-hit test shows.
        uint8_t targetKnockedOut;
        uint8_t attackerKnockedOut;
        bool hit;
    } cases[] = {
        {"combo limit 100", 100, 0, 0, 0, 0, 0, false},
        {"combo limit 99", 99, 0, 0, 0, 0, 0, true},
        {"hurt in the air past its recovery delay", 0, 70, 50, 0, 0, 0, false},
        {"hurt in the air, delay still running", 0, 70, 50, 3, 0, 0, true},
        {"hurt on the floor", 0, 70, 0, 0, 0, 0, true},
        {"knocked out in the story", 0, 0, 0, 0, 2, 0, false},
        {"the attacker knocked out", 0, 0, 0, 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        arena.Arm(p1, Strike());
        // The frame is the same in all rows and only the action number changes, so the hurt box
        // stays in place even for action 70 at a height of 50.
        arena.Play(p2, Standing(), c.action);
        p2.comboLimit = c.comboLimit;
        p2.y = c.y;
        p2.airRecoveryDelay = c.airRecoveryDelay;
        p2.knockedOut = c.targetKnockedOut;
        p1.knockedOut = c.attackerKnockedOut;
        arena.manager.ResolveHits();
        EXPECT_EQ(p1.hitResult, c.hit ? kHitLanded : kHitNone) << c.name;
    }
}

// The kind of attack decides which protection counts and which box is tested. Projectiles and
// strikes look at the hurt box and their own timer or frame bit; a grab looks at the body box.
// Protection of one kind does not carry over: a strike passes through projectile invulnerability,
// and attack flag 0x40000 lets a projectile ignore it too.
TEST(HitResolution, InvulnerabilityAndGrabsDecideWhetherTheBoxesAreTested) {
    constexpr uint32_t kGrab = 0x80;
    const struct {
        const char* name;
        uint32_t attackFlags;
        uint32_t targetState;
        int16_t strikeInv, projectileInv, grabInv;
        bool body;
        bool hit;
    } cases[] = {
        {"projectile against projectile invulnerability", kProjectile, 0, 0, 5, 0, false, false},
        {"projectile that ignores it", kProjectile | 0x40000, 0, 0, 5, 0, false, true},
        {"projectile against a projectile-proof frame", kProjectile, 0x4000, 0, 0, 0, false, false},
        {"strike against strike invulnerability", 0, 0, 5, 0, 0, false, false},
        {"strike against a strike-proof frame", 0, 0x2000, 0, 0, 0, false, false},
        {"strike against projectile invulnerability", 0, 0, 0, 5, 0, false, true},
        {"grab against the body box", kGrab, 0, 0, 0, 0, true, true},
        {"grab without a body box", kGrab, 0, 0, 0, 0, false, false},
        {"grab against grab invulnerability", kGrab, 0, 0, 0, 5, true, false},
        {"grab against an ungrabbable frame", kGrab, 0x1000, 0, 0, 0, true, false},
    };
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        arena.Arm(p1, Strike().AttackFlags(c.attackFlags));
        // Standing() has a hurt box and no body box. The grab without a body box therefore misses
        // although the strike box covers the hurt box.
        FrameBuilder target = Standing(c.targetState);
        if (c.body)
            target.Body(-15, -90, 15, 0);
        arena.Play(p2, target, 0);
        p2.strikeInvulnerable = c.strikeInv;
        p2.projectileInvulnerable = c.projectileInv;
        p2.grabInvulnerable = c.grabInv;
        // 7 is neither of the two values the resolution writes, so the check below proves that the
        // field was set and not just left alone.
        p2.hitByStrike = 7;
        arena.manager.ResolveHits();
        EXPECT_EQ(p1.hitResult, c.hit ? kHitLanded : kHitNone) << c.name;
        if (c.hit) {
            // A grab counts as a strike here: the field is 0 for projectiles and 1 for the rest.
            EXPECT_EQ(p2.hitByStrike, (c.attackFlags & kProjectile) ? 0 : 1) << c.name;
        }
    }
}

// A catch bit on the state matches the attack kind two bits lower, for example kind 0x2000 with
// state 0x8000, and 0x10000 with 0x40000. A catch bit for another kind, or an attack without a
// kind, lets the hit land as usual.
TEST(HitResolution, ACatchFrameCatchesItsKindOfAttack) {
    const struct {
        uint32_t attackKind, catchState;
        bool caught;
    } cases[] = {{0x2000, 0x8000, true},   {0x4000, 0x10000, true}, {0x8000, 0x20000, true},
                 {0x10000, 0x40000, true}, {0x2000, 0x10000, false}, {0, 0x8000, false}};
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        arena.Arm(p1, Strike().AttackFlags(c.attackKind));
        arena.Play(p2, Standing(c.catchState), 0);
        arena.manager.ResolveHits();
        EXPECT_EQ(p1.hitResult, c.caught ? kHitCaught : kHitLanded) << std::hex << c.attackKind;
        // The catcher gets the same result as the attacker, so either side can react to a catch.
        // On a plain hit the target's own result stays kHitNone.
        EXPECT_EQ(p2.hitResult, c.caught ? kHitCaught : kHitNone) << std::hex << c.attackKind;
        EXPECT_EQ(p2.life, c.caught ? 10000 : 9000) << std::hex << c.attackKind;
    }
}

// Without graze-all, projectiles can be grazed by a graze frame or a running timer, free of charge
// or for 4 spirit when heavy. With it, strikes can be grazed as well and the prices change: 10 for
// a heavy projectile, 4 for a plain one provided 30 is in stock, and 50 for a strike. Too little
// spirit means the hit lands and nothing is paid.
TEST(HitResolution, GrazingPaysSpiritByKindOfAttack) {
    constexpr uint32_t kHeavy = kProjectile | 0x1000000;
    constexpr uint32_t kGrazeFrame = 0x400;
    const struct {
        const char* name;
        uint8_t grazeAll;
        uint32_t targetState;
        int16_t grazeTimer;
        uint32_t attackFlags;
        // The rows that must fail for another reason start at 1000, so that a lack of spirit
        // cannot be what stops the graze.
        int16_t spirit;
        bool grazed;
        int32_t result;  // on the attacker
        int16_t spiritAfter;
    } cases[] = {
        {"projectile, free", 0, kGrazeFrame, 0, kProjectile, 20, true, kHitGrazed, 20},
        {"heavy projectile costs 4", 0, kGrazeFrame, 0, kHeavy, 20, true, kHitGrazed, 16},
        {"heavy projectile, not enough spirit", 0, kGrazeFrame, 0, kHeavy, 3, false, kHitLanded, 3},
        {"the graze timer grazes too", 0, 0, 5, kProjectile, 20, true, kHitGrazed, 20},
        {"ungrazeable projectile", 0, kGrazeFrame, 0, kProjectile | 0x800000, 20, false, kHitLanded, 20},
        {"a strike is not grazed", 0, kGrazeFrame, 0, 0, 1000, false, kHitLanded, 1000},
        {"no graze frame", 0, 0, 0, kProjectile, 1000, false, kHitLanded, 1000},
        {"graze-all, heavy projectile costs 10", 1, kGrazeFrame, 0, kHeavy, 10, true, kHitGrazed, 0},
        {"graze-all, heavy projectile needs 10", 1, kGrazeFrame, 0, kHeavy, 9, false, kHitLanded, 9},
        {"graze-all, projectile needs 30, costs 4", 1, kGrazeFrame, 0, kProjectile, 30, true, kHitGrazed, 26},
        {"graze-all, projectile with 29", 1, kGrazeFrame, 0, kProjectile, 29, false, kHitLanded, 29},
        {"graze-all, strike costs 50 and sets no result", 1, kGrazeFrame, 0, 0, 50, true, kHitNone, 0},
        {"graze-all, strike with 49", 1, kGrazeFrame, 0, 0, 49, false, kHitLanded, 49},
    };
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        arena.Arm(p1, Strike().AttackFlags(c.attackFlags));
        arena.Play(p2, Standing(c.targetState), 0);
        p2.grazeAll = c.grazeAll;
        p2.grazeTimer = c.grazeTimer;
        p2.spirit = c.spirit;
        arena.manager.ResolveHits();
        EXPECT_EQ(p1.hitResult, c.result) << c.name;
        EXPECT_EQ(p2.spirit, c.spiritAfter) << c.name;
        // The dependable signs of a graze are this count, effect 52 and the untouched life. The
        // attacker's hitResult is not one, because a strike grazed under graze-all leaves it at
        // kHitNone.
        EXPECT_EQ(p2.grazeCount, c.grazed ? 1 : 0) << c.name;
        EXPECT_EQ(arena.effects.Count(52), c.grazed ? 1 : 0) << c.name;
        EXPECT_EQ(p2.life, c.grazed ? 10000 : 9000) << c.name;
        if (c.grazeAll != 0) {
            EXPECT_GE(arena.effects.Count(201), 1) << c.name << ": graze-all always sparks";
        }
    }
}

// Guard actions are a base plus the hit level. Standing uses 150 when the guard matches the attack
// and 159 when it does not, so level 1 matched is 151 and level 2 plain is 161. Attack flags 0x2,
// 0x4 and 0x8 are the ones matched by a standing, crouching and air guard. Matched guards show
// effect 50, plain ones effect 51.
TEST(HitResolution, AHeldGuardTakesTheActionOfItsKind) {
    const struct {
        const char* name;
        uint32_t attackFlags;
        int32_t stickY;
        float y;
        uint32_t extraState;
        uint8_t level;
        int16_t action;
        int32_t effect;
        uint8_t matched;
    } cases[] = {
        {"standing guard of a high attack", 0x2, 0, 0, 0, 1, 151, 50, 1},
        {"plain standing guard", 0x0, 0, 0, 0, 2, 161, 51, 0},
        {"crouching guard of a low attack", 0x4, 1, 0, 0, 0, 154, 50, 1},
        {"plain crouching guard", 0x0, 1, 0, 0, 1, 164, 51, 0},
        {"air guard", 0x8, 0, 100, 0, 2, 158, 50, 1},
        {"guard point keeps the action", 0x0, 0, 0, 0x200, 1, 0, 50, 1},
    };
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        // The second argument is the damage dealt through a guard, so 10000 falls to 9900 and not
        // to 9000.
        arena.Arm(p1, Strike().Level(c.level).AttackFlags(c.attackFlags).Damage(1000, 100).With([](CharacterFrameData& f) {
            f.cardGainOnGuard = 10;
        }));
        arena.Play(p2, Standing(c.extraState), 0);
        p2.y = c.y;
        p2.stickX = 1;  // holding away from player 1
        p2.stickY = c.stickY;
        // Turned away at first, so that the change to -1 below is the guard's doing.
        p2.direction = 1;
        arena.manager.ResolveHits();
        EXPECT_EQ(p1.hitResult, kHitGuarded) << c.name;
        EXPECT_EQ(p1.hitCounter, 0) << c.name;
        EXPECT_EQ(p1.hitStop, 5) << c.name;
        EXPECT_EQ(p2.hitStop, 9) << c.name;
        EXPECT_EQ(p2.action, c.action) << c.name;
        EXPECT_EQ(p2.matchedGuard, c.matched) << c.name;
        EXPECT_EQ(arena.effects.Count(c.effect), 1) << c.name;
        EXPECT_EQ(p2.life, 9900) << c.name << ": the chip damage";
        // Guarding keeps the frame's knock-back, unlike a hit taken along the ground, which clears
        // it to 0.
        EXPECT_FLOAT_EQ(p2.knockbackX, -4.0f) << c.name;
        EXPECT_EQ(p2.direction, -1) << c.name << ": faces the attacker";
        EXPECT_EQ(p1.cardGauge, 10) << c.name;
        EXPECT_EQ(p1.comboHits, 0) << c.name << ": a guard is no hit";
    }
}

// A guard is crushed when its spirit runs out or when the attack breaks guards outright. A
// projectile against a plain guard costs double, 2 * 100 = 200 against 150; a strike against an
// air guard costs half, 301 / 2 = 150, which uses up 150 exactly and is enough. A crush lowers the
// maximum from 1000 to 800 and refills the spirit to it, except when it comes from the attacker's
// guardBreaker, which leaves both at 1000.
TEST(HitResolution, SpiritDamageCanCrushAGuard) {
    const struct {
        const char* name;
        uint32_t attackFlags;
        float y;
        int16_t spiritDamage;
        uint8_t level;
        uint8_t guardBreaker;
        int16_t spirit;
        bool crushed;
        int16_t action;
        int16_t spiritAfter, maxSpiritAfter;
    } cases[] = {
        {"plain guard, projectile 100 doubled against 150", kProjectile, 0, 100, 0, 0, 150, true, 143, 800, 800},
        {"plain guard, strike 100 against 150", 0, 0, 100, 0, 0, 150, false, 159, 50, 1000},
        {"plain guard against a guard-breaking attack", 0x80000, 0, 0, 0, 0, 1000, true, 143, 800, 800},
        {"plain guard against a guard breaker", 0, 0, 0, 0, 1, 1000, true, 143, 1000, 1000},
        {"air guard, strike 301 halved against 150", 0x8, 100, 301, 2, 0, 150, true, 145, 800, 800},
        {"matched standing guard takes no strike spirit", 0x2, 0, 500, 0, 0, 1000, false, 150, 1000, 1000},
        {"matched standing guard, projectile 100", 0x2 | kProjectile, 0, 100, 0, 0, 150, false, 150, 50, 1000},
    };
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        arena.Arm(p1, Strike().Level(c.level).AttackFlags(c.attackFlags).With([&c](CharacterFrameData& f) {
            f.spiritDamage = c.spiritDamage;
        }));
        p1.guardBreaker = c.guardBreaker;
        arena.Play(p2, Standing(), 0);
        p2.y = c.y;
        p2.stickX = 1;
        p2.spirit = c.spirit;
        arena.manager.ResolveHits();
        // A crushed guard still reports kHitGuarded. Callers tell the two apart by the action,
        // effect 53 or combo flag 0x4.
        EXPECT_EQ(p1.hitResult, kHitGuarded) << c.name;
        EXPECT_EQ(p2.action, c.action) << c.name;
        EXPECT_EQ(p2.spirit, c.spiritAfter) << c.name;
        EXPECT_EQ(p2.maxSpirit, c.maxSpiritAfter) << c.name;
        EXPECT_EQ(arena.effects.Count(53), c.crushed ? 1 : 0) << c.name;
        EXPECT_EQ(p1.comboFlags & 0x4, c.crushed ? 0x4 : 0) << c.name;
        EXPECT_EQ(p2.airRecoveryDelay, c.crushed ? 16384 : 0) << c.name;
        // The delay is checked just where a held guard really paid spirit. The matched standing
        // guard against a strike pays nothing, so its row is left out.
        if (!c.crushed && c.spiritDamage != 0 && c.spiritAfter != c.spirit) {
            EXPECT_EQ(p2.spiritDelay, 60) << c.name;
        }
    }
}

// The spirit a held guard gives up and how long its regeneration then waits, by the kind of
// guard, the kind of attack and the hit level.
TEST(HitResolution, AHeldGuardsSpiritCostAndDelayFollowTheGuardAndTheLevel) {
    constexpr uint32_t kAirGuardable = 0x8;
    constexpr uint32_t kStandingMatch = 0x2;
    const struct {
        const char* name;
        uint32_t attackFlags;
        float y;
        uint8_t level;
        int16_t spiritDamage;
        int16_t spiritAfter;
        int16_t delay;
    } cases[] = {
        {"plain guard, strike, level 0", 0, 0, 0, 100, 900, 60},
        {"plain guard, strike, level 1", 0, 0, 1, 100, 900, 60},
        {"plain guard, strike, level 2", 0, 0, 2, 100, 900, 90},
        {"plain guard, strike, level 3", 0, 0, 3, 100, 900, 90},
        {"plain guard, projectile doubled", kProjectile, 0, 2, 100, 800, 90},
        {"air guard, strike halved, level 0", kAirGuardable, 100, 0, 101, 950, 60},
        {"air guard, strike halved, level 1", kAirGuardable, 100, 1, 100, 950, 75},
        {"air guard, strike halved, level 2", kAirGuardable, 100, 2, 100, 950, 90},
        {"air guard, projectile, level 1", kAirGuardable | kProjectile, 100, 1, 100, 900, 60},
        {"air guard, projectile, level 2", kAirGuardable | kProjectile, 100, 2, 100, 900, 75},
        {"matched standing guard, projectile, level 2", kStandingMatch | kProjectile, 0, 2, 100, 900, 60},
    };
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        arena.Arm(p1, Strike().Level(c.level).AttackFlags(c.attackFlags).With([&c](CharacterFrameData& f) {
            f.spiritDamage = c.spiritDamage;
        }));
        arena.Play(p2, Standing(), 0);
        p2.y = c.y;
        p2.stickX = 1;
        // Cleared so that the delay read afterwards comes from this guard.
        p2.spiritDelay = 0;
        arena.manager.ResolveHits();
        ASSERT_EQ(p1.hitResult, kHitGuarded) << c.name;
        // Spirit starts at 1000 and the dearest row takes 200, so no guard here can run out; a
        // crush would replace the spirit value and make the next checks misleading.
        EXPECT_EQ(arena.effects.Count(53), 0) << c.name << ": held, not crushed";
        EXPECT_EQ(p2.spirit, c.spiritAfter) << c.name;
        EXPECT_EQ(p2.maxSpirit, 1000) << c.name;
        EXPECT_EQ(p2.spiritDelay, c.delay) << c.name;
    }
}

// Drain and thorns are shares of the damage really dealt, chip included, and are settled with
// limits at both ends. Thorns of 1000 against a life of 300 stop at 1; drain of 500 on 9800 stops
// at the maximum of 10000; drain of 4000 on 30000 stops at 32767.
TEST(HitResolution, LifeGatheredDuringTheResolutionNeverKnocksOut) {
    const struct {
        const char* name;
        bool guarded;
        float drain, thorns;
        int16_t attackerLife, targetLife;
        int16_t attackerAfter, targetAfter;
    } cases[] = {
        {"drain of a hit", false, 0.5f, 0, 5000, 10000, 5500, 9000},
        {"drain is capped at the maximum", false, 0.5f, 0, 9800, 10000, 10000, 9000},
        {"thorns of a hit", false, 0, 1.0f, 300, 10000, 1, 9000},
        {"thorns of a guard's chip", true, 0, 2.0f, 100, 10000, 1, 9900},
        {"drain of a guard's chip", true, 1.0f, 0, 5000, 10000, 5100, 9900},
        {"chip never takes the last point", true, 0, 0, 10000, 50, 10000, 1},
        // A 16-bit sum would wrap round to a life below 1 here.
        {"a drain past the 16-bit range stops at its top", false, 4.0f, 0, 30000, 10000, 32767, 9000},
    };
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        // The chip is 200 in the last-point row, whose target has 50 life, and 100 in the others.
        // The thorns row for a guard therefore works out as 100 * 2 = 200 against a life of 100.
        arena.Arm(p1, Strike().Damage(1000, c.targetLife < 100 ? int16_t{200} : int16_t{100}));
        arena.Play(p2, Standing(), 0);
        if (c.guarded)
            p2.stickX = 1;
        p1.drainFactor = c.drain;
        p2.thornsFactor = c.thorns;
        p1.life = c.attackerLife;
        // Raised to the expected life where that is higher, as in the 32767 row. With the usual
        // maximum the drain would be stopped by the life cap and the 16-bit limit would go
        // untested.
        p1.maxLife = std::max<int16_t>(p1.maxLife, c.attackerAfter);
        p2.life = c.targetLife;
        // Keeps the target at full life by its own measure, so that a small starting life does not
        // scale the damage down.
        p2.maxLife = c.targetLife;
        arena.manager.ResolveHits();
        EXPECT_EQ(p1.life, c.attackerAfter) << c.name;
        EXPECT_EQ(p2.life, c.targetAfter) << c.name;
        EXPECT_TRUE(arena.manager.knockOuts.empty()) << c.name;
    }
}

// A hit that takes the last life ignores the standing row and uses a fall: the attack's air action
// if it is a special one such as 75, otherwise 71, which also replaces a table value of 70. The
// manager records the knock-out in practice as well, where the life ends at 1 instead of 0.
TEST(HitResolution, AFinalHitLeavesNoLifeAndTheKnockOutFall) {
    const struct {
        const char* name;
        int16_t airAction;
        bool practice;
        int16_t action;
        int16_t life;
    } cases[] = {
        {"default fall", 0, false, 71, 0},
        {"table action 70", 70, false, 71, 0},
        {"table action 75", 75, false, 75, 0},
        {"practice marks nobody: life comes back to 1", 0, true, 71, 1},
    };
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        arena.manager.practice = c.practice;
        arena.Arm(p1, Strike().With([&c](CharacterFrameData& f) { f.airHitAction = c.airAction; }));
        arena.Play(p2, Standing(), 0);
        p2.life = 500;
        arena.manager.ResolveHits();
        EXPECT_EQ(p2.life, c.life) << c.name;
        EXPECT_EQ(p2.action, c.action) << c.name;
        ASSERT_EQ(arena.manager.knockOuts.size(), 1u) << c.name;
        EXPECT_EQ(arena.manager.knockOuts[0], &p2) << c.name;
    }
    // A fighter already knocked out when the frame began loses no more life.
    HitArena arena;
    arena.Arm(arena.Fighter(0), Strike());
    arena.Play(arena.Fighter(1), Standing(), 0);
    // Life 0 together with the knocked-out mark stands for a fighter beaten in an earlier frame.
    // The hit still lands, but the life is not driven below 0 and no second knock-out is recorded.
    arena.Fighter(1).life = 0;
    arena.Fighter(1).knockedOut = 1;
    arena.manager.ResolveHits();
    EXPECT_EQ(arena.Fighter(0).hitResult, kHitLanded);
    EXPECT_EQ(arena.Fighter(1).life, 0);
    EXPECT_TRUE(arena.manager.knockOuts.empty());
}

// The gain factor comes first: 30 * 2 = 60 for the attacker. Half of that, 30, is then taken from
// the target's 100. The target's usual twentieth of the damage, 50 here, is withheld; with it the
// gauge would read 120.
TEST(HitResolution, CardGaugeGoesToTheAttackerOrIsStolen) {
    HitArena arena;
    TestFighter& p1 = arena.Fighter(0);
    TestFighter& p2 = arena.Fighter(1);
    p1.cardStealFactor = 0.5f;
    p1.cardGainFactor = 2.0f;
    p2.cardGauge = 100;
    arena.Arm(p1, Strike().With([](CharacterFrameData& f) { f.cardGainOnHit = 30; }));
    arena.Play(p2, Standing(), 0);
    arena.manager.ResolveHits();
    EXPECT_EQ(p1.cardGauge, 60);
    EXPECT_EQ(p2.cardGauge, 70) << "the stealer takes half its gain and the target gains nothing";
}

TEST(ObjectClashes, ClassAndStrengthDecideTheOutcome) {
    const struct {
        // k is the class and s the strength passed to Spawn. Between equal non-zero classes both
        // lose, and class 3 holds against 1. Between two objects of class 0 the strength decides:
        // 3 beats 1 without being touched, and equal strengths both hold. When one has a class and
        // the other has none, class 2 with strength 0 overruns strength 2, loses to strength 5,
        // and loses even to strength 0 if its own is -1.
        int16_t xk, xs, yk, ys;
        int32_t xr, yr;
    } cases[] = {
        {2, 0, 2, 0, kHitClashLost, kHitClashLost},    {1, 0, 3, 0, kHitClashLost, kHitClashHeld},
        {3, 0, 1, 0, kHitClashHeld, kHitClashLost},    {2, 0, 0, 5, kHitClashLost, kHitNone},
        {2, 0, 0, 2, kHitClashHeld, kHitClashOverrun}, {0, 0, 2, -1, kHitNone, kHitClashLost},
        {0, 0, 2, 0, kHitClashOverrun, kHitClashHeld}, {0, 3, 0, 1, kHitNone, kHitClashLost},
        {0, 2, 0, 2, kHitClashHeld, kHitClashHeld},    {0, 1, 0, 3, kHitClashLost, kHitNone},
    };
    for (const auto& c : cases) {
        HitArena arena;
        TestFighterObject& x = arena.Spawn(0, Shot(), 600, kHigh, c.xk, c.xs);
        TestFighterObject& y = arena.Spawn(1, Shot(), 610, kHigh, c.yk, c.ys);
        // One call settles both sides, so x and y must hold matching results afterwards. The table
        // has mirrored pairs, such as 3 against 1 both ways, to show that the order of spawning
        // does not matter.
        arena.manager.ResolveHits();
        const auto row = ::testing::Message() << c.xk << "/" << c.xs << " vs " << c.yk << "/" << c.ys;
        EXPECT_EQ(x.hitResult, c.xr) << row;
        EXPECT_EQ(y.hitResult, c.yr) << row;
        // A result other than kHitNone spends the object's attack, even when it held or overran.
        // An object that wins with kHitNone keeps its counter at 1 and can go on to hit something
        // else.
        EXPECT_EQ(x.hitCounter, c.xr != kHitNone ? 0 : 1) << row;
    }
}

TEST(ObjectClashes, OnlyReadyObjectsClashAndOnlyFlaggedOnesWithTheirOwnSide) {
    HitArena arena;
    // A damageable object (0x40) takes part in no clash.
    TestFighterObject& soft = arena.Spawn(0, Shot().State(0x40), 600, kHigh, 1);
    soft.damageable = 0;  // so that the other shot does not strike it either
    TestFighterObject& other = arena.Spawn(1, Shot(), 610, kHigh, 1);
    // Two objects of one side clash only when the first also hits its own side.
    TestFighterObject& plain = arena.Spawn(0, Shot(), 200, kHigh, 1);
    // The flag 0x100000 is what allows this pair to meet. Both are class 1, so both lose. The pair
    // sits about 400 away from the other two objects, which keeps the two halves of the test from
    // touching.
    TestFighterObject& flagged = arena.Spawn(0, Shot(kProjectile | 0x100000), 205, kHigh, 1);
    arena.manager.ResolveHits();
    EXPECT_EQ(soft.hitResult, kHitNone);
    EXPECT_EQ(other.hitResult, kHitNone);
    EXPECT_EQ(plain.hitResult, kHitClashLost);
    EXPECT_EQ(flagged.hitResult, kHitClashLost);
}

// The two kinds start with opposite defaults: an object is damageable from the moment it is
// spawned, and a fighter has the flag cleared by Reset.
TEST(ObjectHits, NewObjectsCanBeStruckButResetFightersCannot) {
    HitArena arena;
    TestFighterObject& wall = arena.Spawn(1, FrameBuilder().Hurt(-10, -10, 10, 10).State(0x40), 610, kHigh);
    EXPECT_EQ(wall.damageable, 1);
    arena.Fighter(0).Reset();
    EXPECT_EQ(arena.Fighter(0).damageable, 0);
}

// Two switches must agree, the 0x40 bit on the object's current frame and its own damageable flag.
// Turning off either one lets the shot pass with its result still kHitNone.
TEST(ObjectHits, AnAttackDamagesADamageableObject) {
    const struct {
        const char* name;
        uint32_t state;
        uint8_t damageable;
        bool hit;
    } cases[] = {{"damageable", 0x40, 1, true}, {"frame not damageable", 0, 1, false}, {"flag off", 0x40, 0, false}};
    for (const auto& c : cases) {
        HitArena arena;
        TestFighterObject& shot = arena.Spawn(0, Shot().With([](CharacterFrameData& f) { f.attackerHitStop = 4; }), 600, kHigh);
        TestFighterObject& wall = arena.Spawn(1, FrameBuilder().Hurt(-10, -10, 10, 10).State(c.state), 610, kHigh);
        wall.damageable = c.damageable;
        wall.life = 1000;
        wall.hitCounter = 0;  // not attacking, so not ready to clash either
        arena.manager.ResolveHits();
        EXPECT_EQ(shot.hitResult, c.hit ? kHitObject : kHitNone) << c.name;
        // The shot's 300 comes straight off: 1000 - 300 = 700.
        EXPECT_EQ(wall.life, c.hit ? 700 : 1000) << c.name << ": unscaled damage";
        if (c.hit) {
            EXPECT_EQ(shot.hitStop, 4) << c.name;
            EXPECT_EQ(shot.hitCounter, 0) << c.name;
        }
    }
}

TEST(ObjectHits, AHitGroupHitsThroughAMemberAndSharesItsState) {
    HitArena arena;
    TestFighterObject& leader = arena.Spawn(0, Shot(), 100, kHigh);
    // The member attacks only through its leader and has no hurt box of its own.
    TestFighterObject& member = arena.Spawn(0, FrameBuilder().Attack(-10, -10, 10, 10).Damage(300), 600, kHigh);
    // The leader stands at x 100, some 500 away from the wall, so a hit on the wall can come just
    // from the member's box at 600.
    member.JoinHitGroup(&leader);
    TestFighterObject& wall = arena.Spawn(1, FrameBuilder().Hurt(-10, -10, 10, 10).State(0x40), 610, kHigh);
    wall.damageable = 1;
    wall.life = 1000;
    arena.manager.ResolveHits();
    EXPECT_EQ(wall.life, 700);
    EXPECT_EQ(member.hitResult, kHitObject);
    EXPECT_EQ(leader.hitResult, kHitObject) << "the leader takes the member's state";
    // The whole group is spent by one member's hit. If the leader kept a counter of 1, the group
    // could strike the same wall again on the next call.
    EXPECT_EQ(leader.hitCounter, 0);
}

TEST(Reflection, AReflectorTurnsAProjectileOverToItsSide) {
    HitArena arena;
    TestFighter& p1 = arena.Fighter(0);
    TestFighter& p2 = arena.Fighter(1);
    // State 0x80000 makes the frame a reflector. It has a hurt box and no attack box, so it cannot
    // clash with the shot or damage it.
    TestFighterObject& mirror = arena.Spawn(0, FrameBuilder().Hurt(-10, -10, 10, 10).State(0x80000), 600, kHigh);
    TestFighterObject& shot = arena.Spawn(1, Shot(), 610, kHigh);
    ASSERT_EQ(shot.direction, -1);
    arena.manager.ResolveHits();
    EXPECT_EQ(shot.direction, 1);
    // Owner, spawner and target change together. The target must swap as well, or the shot would
    // go on seeking the side it now fights for.
    EXPECT_EQ(shot.owner, &p1);
    EXPECT_EQ(shot.spawner, &p1);
    EXPECT_EQ(shot.target, &p2);
    EXPECT_EQ(shot.reflectCount, 1);
    EXPECT_EQ(mirror.reflectCount, 1);
    EXPECT_EQ(shot.hitResult, kHitNone) << "still armed";

    // Next frame the reflector lets its own side's projectile pass, and the projectile can reach
    // its thrower.
    arena.manager.ResolveHits();
    EXPECT_EQ(shot.reflectCount, 1);
    EXPECT_EQ(shot.direction, 1);
    // Moved by hand onto player 2, because ResolveHits does not move objects. The call works since
    // the reflected shot was not spent and its target is now player 2.
    shot.x = 480.0f;
    shot.y = 50.0f;
    arena.manager.ResolveHits();
    EXPECT_EQ(shot.hitResult, kHitLanded);
    EXPECT_EQ(p2.life, 9700);
    EXPECT_EQ(p1.comboHits, 1) << "the hit counts for the reflector's side";
}

// The mirror and the shot overlap just as in the test above, so what prevents the reflection is
// the lock, the 0x20000 flag or the absent projectile flag, one in each row.
TEST(Reflection, LockedUnreflectableAndNonProjectileAttacksPass) {
    const struct {
        const char* name;
        uint32_t attackFlags;
        uint8_t lock;
    } cases[] = {{"reflect lock", kProjectile, 1},
                 {"unreflectable frame", kProjectile | 0x20000, 0},
                 {"not a projectile", 0, 0}};
    for (const auto& c : cases) {
        HitArena arena;
        TestFighterObject& mirror = arena.Spawn(0, FrameBuilder().Hurt(-10, -10, 10, 10).State(0x80000), 600, kHigh);
        TestFighterObject& shot = arena.Spawn(1, Shot(c.attackFlags), 610, kHigh);
        shot.reflectLock = c.lock;
        arena.manager.ResolveHits();
        EXPECT_EQ(shot.direction, -1) << c.name;
        EXPECT_EQ(mirror.reflectCount, 0) << c.name;
    }
}

// Damage given directly, without boxes or an attack frame. The factors of the attacker count only
// when the last argument is true: 1000 stays 1000 or becomes 2000. The tally factor changes the
// tally alone, 3000 against 1000 life lost, and a final blow tallies its full 1000 although the
// target had 300. A fighter marked as beaten at the start of the frame is still reported as a
// knock-out here, unlike in ResolveHits.
TEST(DirectDamage, ApplyDamageChangesLifeAtOnce) {
    const struct {
        const char* name;
        bool scaled;
        float damageFactor, drain, thorns, tallyFactor;
        int16_t attackerLife, targetLife;
        uint8_t knockedOutAtStart;
        int16_t attackerAfter, targetAfter;
        int32_t tally;
        bool knockOut;
    } cases[] = {
        {"unscaled", false, 2.0f, 0, 0, 1.0f, 10000, 10000, 0, 10000, 9000, 1000, false},
        {"scaled", true, 2.0f, 0, 0, 1.0f, 10000, 10000, 0, 10000, 8000, 2000, false},
        {"drain", false, 1.0f, 0.5f, 0, 1.0f, 5000, 10000, 0, 5500, 9000, 1000, false},
        {"thorns never knock the attacker out", false, 1.0f, 0, 1.0f, 1.0f, 500, 10000, 0, 1, 9000, 1000, false},
        {"tally factor", false, 1.0f, 0, 0, 3.0f, 10000, 10000, 0, 10000, 9000, 3000, false},
        {"knock-out whatever the frame start says", false, 1.0f, 0, 0, 1.0f, 10000, 300, 1, 10000, 0, 1000, true},
    };
    for (const auto& c : cases) {
        HitArena arena;
        TestFighter& p1 = arena.Fighter(0);
        TestFighter& p2 = arena.Fighter(1);
        p1.damageFactor = c.damageFactor;
        p1.drainFactor = c.drain;
        p2.thornsFactor = c.thorns;
        p2.damageTallyFactor = c.tallyFactor;
        p1.life = c.attackerLife;
        p2.life = c.targetLife;
        p2.knockedOutAtFrameStart = c.knockedOutAtStart;
        p1.comboHits = 7;
        // The arguments after the fighters are the damage, the proration in thousandths, the
        // number of hits and whether to scale. 900 is stored as 0.9 for the next hit.
        arena.manager.ApplyDamage(&p1, &p2, 1000, 900, 3, c.scaled);
        EXPECT_EQ(p1.life, c.attackerAfter) << c.name;
        EXPECT_EQ(p2.life, c.targetAfter) << c.name;
        EXPECT_EQ(p2.damageTally, c.tally) << c.name;
        EXPECT_EQ(arena.manager.knockOuts.size(), c.knockOut ? 1u : 0u) << c.name;
        // The target was not hurt, so the 7 left over is replaced by 3 and not added to.
        EXPECT_EQ(p1.comboHits, 3) << c.name << ": a new combo of three hits";
        EXPECT_FLOAT_EQ(p1.comboProration, 0.9f) << c.name;
        EXPECT_EQ(p2.cardGauge, c.scaled ? 100 : 50) << c.name << ": a twentieth of the damage";
    }
}

TEST(HitResolution, TheTestFighterHitsTheOtherOnTheDataSet) {
    // Missing data fails the test instead of skipping it, so a build that did not write the data
    // set is noticed.
    ASSERT_TRUE(BattleHarness::DataAvailable()) << "the data kit writes the data set with every build";
    BattleHarness harness;
    TestFighter& p1 = harness.AddFighter<TestFighter>(0, "testfighter");
    TestFighter& p2 = harness.AddFighter<TestFighter>(1, "testfighter", 1);
    harness.StartBattle(1);
    // Stays in force until the end of the test, so both ResolveHits and PushApart run under the
    // same rounding.
    platform::ScopedRoundingUpward rounding;
    // A manager of its own, with the fighters put in by hand. The slot order matters, since index
    // 0 is player 1.
    HitTestManager manager;
    manager.fighters[0] = &p1;
    manager.fighters[1] = &p2;
    // Player 1 close in, in the active frame of its normal attack.
    p1.x = p2.x - 20.0f;
    p1.SetAction(300);
    p1.SetFrame(1);
    // Set last, after the action and the frame, so that the attack is armed for certain: a counter
    // of 0 would mean it is already spent.
    p1.hitCounter = 1;
    manager.ResolveHits();
    EXPECT_EQ(p1.hitResult, kHitLanded);
    EXPECT_EQ(p2.life, p2.maxLife - 500);
    EXPECT_EQ(p2.action, 51) << "a level 1 hit on the standing row";
    EXPECT_EQ(p1.hitStop, 8);

    // Both stand in each other's bodies: the push-apart moves them out.
    const float gap = p2.x - p1.x;
    manager.PushApart();
    EXPECT_GT(p2.x - p1.x, gap);
}
