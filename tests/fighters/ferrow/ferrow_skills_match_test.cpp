// Each of Ferrow's skills hurts the opponent in a match through the battle's own hit resolution and
// her real objects, its variant chosen by the skill card learnt, at every level of that card.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/ferrow/ferrow.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace ferrow_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

struct FerrowSkillsInAMatch : test_support::FighterMatchArena<Ferrow> {
    struct SkillCase {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        Setting setting;
    };
    // Each row at each level of its card (level 0 only for the moves that need no card): the move
    // starts from its command and hurts the opponent.
    void ExpectEachHurtsAtEveryLevel(const std::vector<SkillCase>& cases) {
        for (const SkillCase& c : cases) {
            const int8_t card = c.setting.card >= 0 ? c.setting.card : static_cast<int8_t>(Ferrow::SkillIndexOf(c.action));
            const int8_t lowest = c.setting.card >= 0 ? 1 : 0;
            for (int8_t level = lowest; level <= 4; ++level) {
                SCOPED_TRACE(testing::Message() << c.what << ", level " << int{level});
                Begin();
                Ferrow& f = Side(0);
                f.learnedSkillLevels[card] = level;
                f.UpdateSkillLevels();
                Setting unlearned = c.setting;
                unlearned.card = -1;
                EXPECT_TRUE(HurtsWith(c.input, c.action, unlearned));
            }
        }
    }
};

TEST_F(FerrowSkillsInAMatch, EachSkillOfTheFirstTwoSlotsHurtsTheOpponentAtEveryLevel) {
    ExpectEachHurtsAtEveryLevel({
        {"236B: the missile", Motion236(kB), 500, {80.0f}},
        {"236C: the missile aimed up", Motion236(kC), 501, {80.0f, 0.0f, 200.0f}},
        {"236B with card 104: the shard bolt", Motion236(kB), 505, {80.0f, 0.0f, 0.0f, 4}},
        {"236C with card 104", Motion236(kC), 506, {80.0f, 0.0f, 200.0f, 4}},
        {"air 236B with card 104", Motion236(kB), 507, {80.0f, 60.0f, 200.0f, 4}},
        {"air 236C with card 104", Motion236(kC), 508, {80.0f, 60.0f, 100.0f, 4}},
        {"236B with card 108: the orb", Motion236(kB), 510, {250.0f, 0.0f, 0.0f, 8}},
        {"236C with card 108: the orb thrown high", Motion236(kC), 511, {750.0f, 0.0f, 0.0f, 8}},
        {"214B: the hand flame", Motion214(kB), 520, {80.0f}},
        {"214C: the low flame", Motion214(kC), 521, {80.0f, 0.0f, 200.0f}},
        {"214B with card 105 held: the sweeping beam", Motion214(kB, 60), 525, {80.0f, 0.0f, 0.0f, 5}},
        {"214C with card 105 held", Motion214(kC, 60), 526, {80.0f, 0.0f, 0.0f, 5}},
        {"air 214B with card 105 held", Motion214(kB, 60), 527, {80.0f, 60.0f, 200.0f, 5}},
        {"air 214C with card 105 held", Motion214(kC, 60), 528, {80.0f, 60.0f, 200.0f, 5}},
        {"214B with card 109: the disc", Motion214(kB), 530, {80.0f, 0.0f, 0.0f, 9}},
        {"214C with card 109", Motion214(kC), 531, {80.0f, 0.0f, 200.0f, 9}},
        {"air 214B with card 109", Motion214(kB), 532, {80.0f, 60.0f, 200.0f, 9}},
        {"air 214C with card 109", Motion214(kC), 533, {80.0f, 60.0f, 0.0f, 9}},
    });
}

TEST_F(FerrowSkillsInAMatch, EachAttackOfTheLastTwoSlotsHurtsTheOpponentAtEveryLevel) {
    ExpectEachHurtsAtEveryLevel({
        {"623B with card 110: the aura", Motion623(kB), 550, {80.0f, 0.0f, 0.0f, 10}},
        {"623C with card 110", Motion623(kC), 551, {80.0f, 0.0f, 0.0f, 10}},
        {"2N2B: the puppet left behind", Motion22(kB), 560, {80.0f}},
        {"2N2C: the puppet thrown up", Motion22(kC), 561, {250.0f}},
        {"2N2B with card 107: the beams around her", Motion22(kB), 565, {80.0f, 0.0f, 0.0f, 7}},
        {"2N2C with card 107", Motion22(kC), 566, {80.0f, 0.0f, 0.0f, 7}},
        {"air 2N2B with card 107", Motion22(kB), 567, {80.0f, 60.0f, 0.0f, 7}},
        {"air 2N2C with card 107", Motion22(kC), 568, {80.0f, 60.0f, 0.0f, 7}},
    });
}

// The traps, at every level of their cards: with the opponent inside, the invisibility trap fades
// her out and the clone trap gives her clones.
TEST_F(FerrowSkillsInAMatch, TheTrapsWorkOnAnOpponentInsideThemAtEveryLevel) {
    struct TrapCase {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        int8_t card;
        bool clones;
    };
    const TrapCase cases[] = {
        {"623B: the invisibility trap behind her", Motion623(kB), 540, -1, false},
        {"623C: the invisibility trap at the opponent", Motion623(kC), 541, -1, false},
        {"623B with card 106: the clone trap", Motion623(kB), 545, 6, true},
        {"623C with card 106: at the opponent", Motion623(kC), 546, 6, true},
    };
    for (const TrapCase& c : cases) {
        for (int8_t level = c.card >= 0 ? 1 : 0; level <= 4; ++level) {
            SCOPED_TRACE(testing::Message() << c.what << ", level " << int{level});
            Begin();
            Ferrow& f = Side(0);
            f.learnedSkillLevels[c.card >= 0 ? c.card : 2] = level;
            f.UpdateSkillLevels();
            f.x = 450.0f;
            Side(1).x = 530.0f;
            f.spirit = 1000;
            std::vector<InputWord> script(harness->FramesRun(), 0);
            script.insert(script.end(), c.input.begin(), c.input.end());
            harness->SetInputScript(0, script);
            bool started = false;
            bool worked = false;
            for (int tick = 0; tick < 200 && !worked; ++tick) {
                harness->Tick();
                started = started || f.action == c.action;
                worked = started && (c.clones ? f.cloneCount >= 1 : f.visibility < 0.5f);
            }
            EXPECT_TRUE(started);
            EXPECT_TRUE(worked);
        }
    }
}

// The teleport, at every level of card 111: she lands well ahead of where she charged (the C form
// drifts back while it charges but jumps ahead with the stick neutral).
TEST_F(FerrowSkillsInAMatch, TheTeleportCarriesHerAheadAtEveryLevel) {
    for (const bool c : {false, true}) {
        for (int8_t level = 1; level <= 4; ++level) {
            SCOPED_TRACE(testing::Message() << (c ? "2N2C" : "2N2B") << ", level " << int{level});
            Begin();
            Ferrow& f = Side(0);
            f.learnedSkillLevels[11] = level;
            f.UpdateSkillLevels();
            f.x = 300.0f;
            Side(1).x = 1100.0f;
            f.spirit = 1000;
            std::vector<InputWord> script(harness->FramesRun(), 0);
            const std::vector<InputWord> motion = Motion22(c ? kC : kB);
            script.insert(script.end(), motion.begin(), motion.end());
            harness->SetInputScript(0, script);
            float from = 0.0f;
            bool jumped = false;
            for (int tick = 0; tick < 200 && !jumped; ++tick) {
                const int16_t before = f.sequenceIndex;
                const bool charging = f.action == (c ? 571 : 570) && before == 1;
                if (charging)
                    from = f.x;
                harness->Tick();
                jumped = charging && f.sequenceIndex == 2;
            }
            ASSERT_TRUE(jumped);
            EXPECT_GT(f.x - from, 250.0f);
        }
    }
}

// The back dash and the air skills that land into a landing sequence of their own (the bolt 507,
// the disc 532, the beams around her 567), each started from its input, and the hopping wake-ups
// 197 and 198 (which the framework starts out of a knock-down), land and go on in the same frame:
// the landing takes its first animation step on the landing frame.
TEST_F(FerrowSkillsInAMatch, ALandingSequenceTakesItsFirstStepOnTheLandingFrame) {
    struct LandingCase {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        int16_t landing;  // the sequence the landing goes to
        int8_t card;      // learnt at level 1 (-1: none)
        float height;     // she starts falling from there (0: on the floor)
    };
    const LandingCase cases[] = {
        {"the back dash (back, back)", Script({{kBack, 2}, {0, 2}, {kBack, 2}}), 201, 3, -1, 0.0f},
        {"air 236B with card 104: the bolt", Motion236(kB), 507, 2, 4, 60.0f},
        {"air 214B held with card 109: the charged disc", Motion214(kB, 30), 532, 2, 9, 60.0f},
        {"air 2N2B with card 107: the beams", Motion22(kB), 567, 4, 7, 60.0f},
        {"the wake-up rolling forward", {}, 197, 3, -1, 0.0f},
        {"the wake-up rolling back", {}, 198, 3, -1, 0.0f},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        Ferrow& f = Side(0);
        f.x = 450.0f;
        Side(1).x = 900.0f;
        f.spirit = 1000;
        if (c.card >= 0) {
            f.learnedSkillLevels[c.card] = 1;
            f.UpdateSkillLevels();
        }
        if (c.height > 0.0f) {
            f.y = c.height;
            f.SetAction(kActionFall);
        }
        if (c.input.empty())
            f.SetAction(c.action);
        std::vector<InputWord> script(harness->FramesRun(), 0);
        script.insert(script.end(), c.input.begin(), c.input.end());
        harness->SetInputScript(0, script);
        bool started = false;
        bool landed = false;
        int16_t before = -1;
        for (int tick = 0; tick < 300 && !landed; ++tick) {
            before = f.sequenceIndex;
            const bool in = f.action == c.action;
            harness->Tick();
            started = started || f.action == c.action;
            landed = in && f.action == c.action && before < c.landing && f.sequenceIndex == c.landing;
        }
        ASSERT_TRUE(started);
        ASSERT_TRUE(landed) << "it lands into its landing sequence";
        EXPECT_FLOAT_EQ(f.y, 0.0f);
        EXPECT_EQ(f.sequenceElapsed, 1) << "the landing frame took the landing's first step";
    }
}

}  // namespace
}  // namespace ferrow_test
