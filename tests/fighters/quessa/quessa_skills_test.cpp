// Quessa's skills stepped through the harness from their start values: when each fires, what it
// pays, what it throws and with which parameters, and how the held button and the card levels
// change it.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/input/input_types.h"
#include "engine/util/math.h"
#include "fighters/quessa/quessa_object.h"
#include "quessa_object_fixture.h"
#include "support/fighter_arena.h"

namespace quessa_test {
namespace {

using test_support::pad::kB;
using test_support::pad::kC;
constexpr float kHeight = 300.0f;

struct Spawned {
    int16_t action;
    int16_t sequence;
    float p0, p1, p2;
    float dx, dy;  // from the fighter when it was made
    int frame;     // frames since the skill started
};

// What one run of a skill did until it was left.
struct SkillRun {
    std::vector<Spawned> spawned;  // what the fighter herself made, in order
    int spiritPaid = 0;
    int gaugeGained = 0;
    int payments = 0;  // frames on which spirit was paid
    int frames = 0;
    int16_t endedIn = -1;
};

struct QuessaSkills : QuessaFixture {
    // Quessa at x 400 facing right (in the air at kHeight, falling slowly), the dummy at 700,
    // learned levels as given, the input held for the whole move.
    Quessa& Begin(int16_t action, InputWord held = 0, bool air = false, std::vector<std::pair<int, int>> levels = {}) {
        Quessa& q = Start();
        q.x = 400.0f;
        q.y = air ? kHeight : 0.0f;
        q.direction = 1;
        q.spirit = 1000;
        q.cardGauge = 0;
        dummy->x = 700.0f;
        for (const auto& [card, level] : levels) {
            q.learnedSkillLevels[card] = static_cast<int8_t>(level);
            q.skillLevels[card] = static_cast<int8_t>(level);
        }
        harness.SetInputScript(0, std::vector<InputWord>(600, held));
        q.SetAction(action);
        return q;
    }

    // Steps while the action runs, noting every object the fighter's own frames made (objects
    // made by other objects in the same frame are told apart by their creator's sequence: only
    // those whose parent is null and whose action the skill throws).
    SkillRun Run(int16_t action, std::set<int16_t> thrown, int limit = 400) {
        SkillRun run;
        std::set<ManagedHandle> seen;
        for (int frame = 0; frame < limit && fighter->action == action; ++frame) {
            std::vector<CharacterObjectExBase*> before;
            fighter->objects->GetObjects(before);
            for (CharacterObjectExBase* o : before)
                seen.insert(static_cast<CObjectBase&>(*o).handle);
            const int16_t spirit = fighter->spirit;
            const int16_t gauge = fighter->cardGauge;
            const float x = fighter->x;
            const float y = fighter->y;
            harness.afterFighterUpdates = [&] {
                std::vector<CharacterObjectExBase*> live;
                fighter->objects->GetObjects(live);
                for (CharacterObjectExBase* o : live)
                    if (seen.insert(static_cast<CObjectBase&>(*o).handle).second && thrown.count(o->action) != 0 &&
                        o->parentObject == nullptr)
                        run.spawned.push_back({o->action, o->sequenceIndex, o->Param(0), o->Param(1), o->Param(2),
                                               o->x - x, o->y - y, run.frames});
                if (fighter->spirit < spirit) {
                    run.spiritPaid += spirit - fighter->spirit;
                    ++run.payments;
                }
                run.gaugeGained += fighter->cardGauge - gauge;
            };
            harness.Step();
            ++run.frames;
        }
        harness.afterFighterUpdates = nullptr;
        run.endedIn = fighter->action;
        return run;
    }

    std::vector<Spawned> Only(const SkillRun& run, int16_t action, int16_t sequence) const {
        std::vector<Spawned> found;
        for (const Spawned& s : run.spawned)
            if (s.action == action && s.sequence == sequence)
                found.push_back(s);
        return found;
    }
};

// Every skill fires once: one orb of spirit (200) and 50 to the card gauge, and the object it
// throws with the parameters of its form.
TEST_F(QuessaSkills, EachSkillPaysOnceAndThrowsItsObject) {
    struct Case {
        int16_t action;
        bool air;
        int16_t object;
        int16_t sequence;
        float p0, p1, p2;
        float dx, dy;
    };
    const Case cases[] = {
        {505, false, 811, 0, 0.0f, 27.5f, 0.0f, 109.0f, 84.0f},
        {506, false, 811, 0, -20.0f, 27.5f, 0.0f, 109.0f, 84.0f},
        {506, true, 811, 0, 30.0f, 27.5f, 0.0f, 109.0f, 84.0f},
        {510, false, 812, 4, 75.0f, 0.0f, 4.0f, 0.0f, 135.0f},
        {513, true, 812, 4, 75.0f, 0.0f, 4.0f, 0.0f, 135.0f},
        {520, false, 849, 1, -85.0f, 0.0f, 1.0f, 61.0f, 232.0f},
        {526, false, 849, 3, -85.0f, 0.0f, 3.0f, 61.0f, 232.0f},
        {530, false, 817, 0, -70.0f, 30.0f, 0.0f, 18.0f, 164.0f},
        {531, false, 817, 0, -40.0f, 50.0f, 0.0f, 74.0f, 164.0f},
        {540, false, 820, 0, 4.0f, 0.0f, 0.0f, 70.0f, 165.0f},
        {545, false, 821, 0, 0.0f, 6.0f, 4.5f, 96.0f, 114.0f},
        {546, false, 821, 0, 0.0f, 16.0f, 4.5f, 96.0f, 114.0f},
        {547, true, 821, 0, 0.0f, 3.0f, -20.0f, 30.0f, 62.0f},
        {551, false, 822, 0, 7.0f, 8.0f, 0.0f, 70.0f, 150.0f},
        {552, true, 822, 0, 7.0f, -8.0f, 0.0f, 70.0f, 150.0f},
        {565, false, 826, 10, 1.5f, 25.0f, 10.0f, 44.0f, 85.0f},
        {568, true, 826, 10, 1.5f, 25.0f, 10.0f, 44.0f, 104.0f},
        {570, false, 827, 4, 30.0f, 0.0f, 4.0f, 44.0f, 85.0f},
        {573, true, 827, 4, 45.0f, 0.0f, 4.0f, 48.0f, 104.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Begin(c.action, 0, c.air);
        const SkillRun run = Run(c.action, {c.object});
        EXPECT_EQ(run.payments, 1);
        EXPECT_EQ(run.spiritPaid, 200);
        EXPECT_EQ(run.gaugeGained, 50);
        const std::vector<Spawned> thrown = Only(run, c.object, c.sequence);
        ASSERT_FALSE(thrown.empty());
        const Spawned& first = thrown.front();
        EXPECT_FLOAT_EQ(first.p0, c.p0);
        EXPECT_FLOAT_EQ(first.p1, c.p1);
        EXPECT_FLOAT_EQ(first.p2, c.p2);
        if (c.object != 812 && c.object != 826 && c.object != 849) {  // those ride the hand at once
            EXPECT_NEAR(first.dx, c.dx, 0.01f);
            EXPECT_NEAR(first.dy, c.dy, 0.01f);
        }
    }
}

// The card levels change the thrown objects: the cannon's speed from level 3 of card 104, the
// dive's arc at level 4 of 108, the glow of 525 / 526 by card 105, the beam's width and growth by
// card 107, the blade ball's wave shots at level 4 of card 111.
TEST_F(QuessaSkills, TheCardLevelsChangeWhatTheSkillsThrow) {
    struct Case {
        int16_t action;
        bool air;
        int card;
        int level;
        int16_t object;
        int param;
        float value;
    };
    const Case cases[] = {
        {505, false, 4, 2, 811, 1, 27.5f}, {505, false, 4, 3, 811, 1, 35.0f}, {510, false, 8, 3, 812, 2, 4.0f},
        {510, false, 8, 4, 812, 2, 6.0f},  {525, false, 5, 1, 849, 2, 3.0f},  {525, false, 5, 2, 849, 2, 4.0f},
        {525, false, 5, 4, 849, 2, 5.0f},  {526, false, 5, 2, 849, 2, 3.0f},  {526, false, 5, 3, 849, 2, 4.0f},
        {565, false, 7, 4, 826, 0, 1.75f}, {565, false, 7, 2, 826, 1, 45.0f}, {567, true, 7, 2, 826, 1, 35.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level);
        Begin(c.action, 0, c.air, {{c.card, c.level}});
        const SkillRun run = Run(c.action, {c.object});
        ASSERT_FALSE(run.spawned.empty());
        // The beam's charge orb comes first; the body is the last the fighter makes.
        const Spawned& first = c.object == 826 ? run.spawned.back() : run.spawned.front();
        EXPECT_FLOAT_EQ(c.param == 0 ? first.p0 : c.param == 1 ? first.p1 : first.p2, c.value);
    }
    for (const int level : {3, 4}) {
        SCOPED_TRACE(testing::Message() << "blade ball, level " << level);
        Begin(571, 0, false, {{11, level}});
        const SkillRun run = Run(571, {827});
        std::vector<float> spreads;
        for (const Spawned& s : run.spawned) {
            EXPECT_FLOAT_EQ(s.p0, 45.0f);
            if (s.sequence != 4) {
                EXPECT_EQ(s.sequence, level == 4 ? 6 : 0);
                spreads.push_back(s.p1);
            }
        }
        EXPECT_EQ(spreads, (std::vector<float>{20.0f, 25.0f, 30.0f, -20.0f, -25.0f, -30.0f}));
    }
}

// The charged bottle: held through the charge, B gives 60 / 40 and C 120 / 40; let go at once, 0.
TEST_F(QuessaSkills, TheBottleIsThrownByItsCharge) {
    struct Case {
        int16_t action;
        InputWord held;
        float charge;
    };
    for (const Case c : {Case{540, kB, 1.5f}, Case{541, kC, 3.0f}, Case{540, 0, 0.0f}, Case{541, kB, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.action << " held " << c.held);
        Begin(c.action, c.held);
        const std::vector<Spawned> bottles = Only(Run(c.action, {820}), 820, 0);
        ASSERT_EQ(bottles.size(), 1u);
        EXPECT_FLOAT_EQ(bottles[0].p1, c.charge);
    }
}

// The burst fires a shot every four frames: at most five once the button is let go, up to nine
// held; the wave turns the shots around the aim as sin(0, -30, 60, -90, ...) x 20 (B) or 30 (C).
TEST_F(QuessaSkills, TheBurstFiresFiveOrNineShotsOnAWave) {
    struct Case {
        int16_t action;
        InputWord held;
        size_t shots;
        float spread;
    };
    for (const Case c : {Case{560, 0, 5, 20.0f}, Case{561, kC, 9, 30.0f}, Case{560, kB, 9, 20.0f}}) {
        SCOPED_TRACE(testing::Message() << c.action << " held " << c.held);
        Begin(c.action, c.held);
        const SkillRun run = Run(c.action, {825});
        std::vector<Spawned> shots;
        for (const Spawned& s : run.spawned)
            if (s.sequence <= 3)
                shots.push_back(s);
        ASSERT_EQ(shots.size(), c.shots);
        float wave = 0.0f;
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_NEAR(shots[i].p0, SinDeg(wave) * c.spread, 0.001f) << i;  // the dummy is level: aim 0
            EXPECT_FLOAT_EQ(shots[i].p1, 15.0f);
            if (i > 0) {
                EXPECT_EQ(shots[i].frame - shots[i - 1].frame, 4);
            }
            wave = wave >= 0.0f ? -(wave + 30.0f) : -(wave - 30.0f);
        }
        EXPECT_EQ(Only(run, 825, 4).size(), 1u) << "the charge orb in the hand";
    }
}

// The aim of the burst is clamped to 10 degrees either way.
TEST_F(QuessaSkills, TheBurstAimsAtMostTenDegrees) {
    Begin(560);
    dummy->x = 420.0f;
    dummy->y = 400.0f;
    const SkillRun run = Run(560, {825});
    ASSERT_FALSE(run.spawned.empty());
    EXPECT_FLOAT_EQ(fighter->aimAngle, -10.0f);
}

// Held, the great beam waits in its hold window until frame 25; let go, from frame 8.
TEST_F(QuessaSkills, TheBeamFiresLaterWhileHeld) {
    int firedAt[2] = {};
    for (const bool held : {false, true}) {
        Begin(565, held ? kB : 0);
        const std::vector<Spawned> beam = Only(Run(565, {826}), 826, 10);
        ASSERT_EQ(beam.size(), 1u);
        firedAt[held ? 1 : 0] = beam[0].frame;
    }
    EXPECT_EQ(firedAt[1] - firedAt[0], 18);
}

// The rising sparks: 520 and 521 draw three numbers per spark, 525 and 526 two; 520 with card
// 101 cannot be struck while it winds up, and can be once it rises.
TEST_F(QuessaSkills, TheRisingMovesShedSparksAndGuardTheirWindUp) {
    for (const int16_t action : {520, 525}) {
        SCOPED_TRACE(action);
        Begin(action);
        const SkillRun run = Run(action, {810});
        const std::vector<Spawned>& sparks = run.spawned;
        ASSERT_GE(sparks.size(), 6u);
        for (size_t i = 1; i < sparks.size(); ++i)
            EXPECT_EQ(sparks[i].frame - sparks[i - 1].frame, 3);
        for (const Spawned& s : sparks) {
            EXPECT_TRUE(action == 520 || s.sequence == 3);
            EXPECT_GE(s.p0, 65.0f);
            EXPECT_LT(s.p0, 125.0f);
        }
    }
    Quessa& q = Begin(520, 0, false, {{1, 1}});
    EXPECT_EQ(q.strikeInvulnerable, 2);
    while (q.sequenceIndex == 0 && q.action == 520) {
        harness.Step();
        if (q.sequenceIndex == 0) {
            EXPECT_GT(q.strikeInvulnerable, 0);
        }
    }
    EXPECT_EQ(q.strikeInvulnerable, 0) << "cleared as the rise begins";
}

// A spark of 520 draws its angle, speed and look (three numbers), one of 525 its angle and speed
// (two); the sparkle then draws its turn and size as it starts.
TEST_F(QuessaSkills, EachSparkDrawsItsNumbersInOrder) {
    for (const int16_t action : {520, 525}) {
        SCOPED_TRACE(action);
        Quessa& q = Begin(action);
        while (q.action == action && !(q.sequenceIndex == 1 && q.sequenceElapsed == 1))
            harness.Step();
        ASSERT_EQ(q.action, action);
        SeedRandom(3);
        harness.Step(2);
        ASSERT_EQ(q.sequenceElapsed, 3) << "the frame of the second spark";
        EXPECT_EQ(DrawsSinceSeed(3), (action == 520 ? 3 : 2) + 2);
    }
}

// The dive spins three turns (never falling faster than 1 a frame meanwhile), then flies on and
// falls or lands.
// The dive keeps no count: its start leaves counter 0 as the last move left it; the others clear it.
TEST_F(QuessaSkills, OnlyTheDiveLeavesTheFirstActionCounterAtItsStart) {
    struct Case {
        int16_t action;
        int16_t counter;
    };
    for (const Case c : {Case{510, 7}, Case{513, 7}, Case{505, 0}, Case{520, 0}, Case{525, 0}, Case{530, 0}}) {
        SCOPED_TRACE(c.action);
        Quessa& q = Start();
        q.actionCounters[0] = 7;
        q.SetAction(c.action);
        EXPECT_EQ(q.actionCounters[0], c.counter);
    }
}

TEST_F(QuessaSkills, TheDiveSpinsThreeTurns) {
    Quessa& q = Begin(512, 0, true);
    int spinning = 0;
    while (q.action == 512 && q.sequenceIndex <= 1) {
        harness.Step();
        if (q.sequenceIndex == 1) {
            ++spinning;
            EXPECT_GE(q.vy, -1.0f);
        }
    }
    EXPECT_EQ(spinning, 44);  // the frame it began, then 25 degrees a frame until past 1080
    EXPECT_FLOAT_EQ(q.rotationZ, 0.0f);
    StepWhile(512);
    EXPECT_TRUE(q.action == kActionStand || q.action == kActionFall);
}

// An air throw that lands before it throws never throws: the landing ends the move's frames.
TEST_F(QuessaSkills, AnAirThrowThatLandsFirstThrowsNothing) {
    Quessa& q = Begin(552, 0, true);
    q.y = 10.0f;
    q.vy = -12.0f;
    const SkillRun run = Run(552, {822});
    EXPECT_TRUE(run.spawned.empty());
    EXPECT_EQ(run.payments, 0);
}

// A skill hit before it fires pays nothing.
TEST_F(QuessaSkills, ASkillInterruptedBeforeItFiresPaysNothing) {
    Quessa& q = Begin(530);
    harness.Step(2);
    q.SetAction(60);
    EXPECT_EQ(q.spirit, 1000);
    EXPECT_EQ(q.cardGauge, 0);
}

}  // namespace
}  // namespace quessa_test
