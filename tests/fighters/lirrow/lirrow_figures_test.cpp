// The figures a player feels of Lirrow, as tables: what the level of a skill card changes (the
// orbiting knives she sends out, the fall of her spirals and how soon they recover), how long her
// moves run and how much they cost.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "lirrow_skill_fixture.h"

namespace lirrow_test {
namespace {

using LirrowFigures = LirrowSkillFixture;

// By the level of its card: the orbiting knives of 510 (card 108: 4, 4, 5, 6, 8, as many counted
// out), and the gravity the ground spiral 500 falls with (card 100: 0.6, 0.75 from level 1, 0.9
// from 3); the air spiral 502 always falls with 0.6.
TEST_F(LirrowFigures, ASkillCardsLevelSetsTheOrbitingKnivesAndTheSpiralsFall) {
    struct Case {
        int8_t level;
        size_t knives;
        float groundGravity;
    };
    const Case cases[] = {{0, 4, 0.6f}, {1, 4, 0.75f}, {2, 5, 0.75f}, {3, 6, 0.9f}, {4, 8, 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level});
        Start(510, 0.0f, {{8, c.level}});
        StepToSequence(1);
        size_t knives = 0;  // each knife brings a glow of its own
        for (const Spawned& knife : Of(820))
            knives += knife.p[3] >= 1.0f ? 1 : 0;
        EXPECT_EQ(knives, c.knives);
        EXPECT_EQ(lirrow->orbitKnifeCount, static_cast<int16_t>(c.knives));

        Start(500, 0.0f, {{0, c.level}});
        StepToSequence(1);
        EXPECT_FLOAT_EQ(lirrow->ay, c.groundGravity);

        Start(502, 300.0f, {{0, c.level}});
        StepToSequence(1);
        EXPECT_FLOAT_EQ(lirrow->ay, 0.6f);
    }
}

// How long each spiral spins (its sequence 2) before it falls: it leaves on the frame that finds
// the sequence 25, 35, 25 or 45 frames old.
TEST_F(LirrowFigures, EachSpiralSpinsItsOwnNumberOfFrames) {
    struct Case {
        int16_t action;
        float height;
        int spin;
    };
    const Case cases[] = {{500, 0.0f, 25}, {501, 0.0f, 35}, {502, 600.0f, 25}, {503, 600.0f, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Start(c.action, c.height);
        StepToSequence(2);
        int oldest = 0;
        for (int frame = 0; frame < 200 && lirrow->action == c.action && lirrow->sequenceIndex == 2; ++frame) {
            oldest = lirrow->sequenceElapsed;
            Step();
        }
        EXPECT_EQ(lirrow->sequenceIndex, 3);
        EXPECT_EQ(oldest, c.spin);
    }
}

// By the level of its card, level 0 to 4: the knives of 520's volleys tapped and held (card 101:
// three volleys, four from level 1, five at level 4; three knives a volley, four held), the lead
// knife's speed of the fan 540 (card 102: times 1.15 from level 2, 1.3 at 4), the hits of the heavy
// knife 525 tapped and held (card 105: 3 and 5, one more at 3 and at 4), the regeneration delay the
// knife wall 545 pays with (card 106: 60 from level 3) and the knives of the ring 505 (card 104:
// 8 + level each way).
TEST_F(LirrowFigures, ASkillCardsLevelSetsHerThrows) {
    const InputWord kB = input_bits::Button(2);
    struct Case {
        int8_t level;
        size_t volleyTapped;
        size_t volleyHeld;
        float fanLead;
        int8_t heavyTapped;
        int8_t heavyHeld;
        int16_t wallDelay;
        size_t ring;
    };
    const Case cases[] = {
        {0, 9, 12, 30.0f, 3, 5, 120, 16},     {1, 12, 16, 30.0f, 3, 5, 120, 18},
        {2, 12, 16, 34.5f, 3, 5, 120, 20},    {3, 12, 16, 34.5f, 4, 6, 60, 22},
        {4, 15, 20, 39.0f, 5, 7, 60, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level});
        Start(520, 0.0f, {{1, c.level}});
        RunWhile(520);
        EXPECT_EQ(Of(811, 0).size(), c.volleyTapped);
        Start(520, 0.0f, {{1, c.level}});
        Press(std::vector<InputWord>(40, kB));
        RunWhile(520);
        EXPECT_EQ(Of(811, 0).size(), c.volleyHeld);

        Start(540, 0.0f, {{2, c.level}});
        RunWhile(540);
        ASSERT_EQ(Of(812, 0).size(), 8u);
        EXPECT_FLOAT_EQ(Of(812, 0)[0].p[1], c.fanLead);

        for (const bool held : {false, true}) {
            Start(525, 0.0f, {{5, c.level}});
            if (held)
                Press(std::vector<InputWord>(40, kB));
            RunWhile(525);
            ASSERT_EQ(Of(816, 4).size(), 1u);
            EXPECT_EQ(Of(816, 4)[0].object->hitCounter, held ? c.heavyHeld : c.heavyTapped);
        }

        Start(545, 0.0f, {{6, c.level}});
        RunWhile(545);
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0].spiritDelay, c.wallDelay - 1);  // already counted down once by the frame's end

        Start(505, 0.0f, {{4, c.level}});
        StepToSequence(1);
        Step();
        EXPECT_EQ(Of(815, 0).size(), c.ring);
    }
}

// How long her runs last: the dash (200) stops on the 46th frame of its running sequence held
// forward and on the 6th let go; the guard-escape dash (223) on the 46th and the 14th.
TEST_F(LirrowFigures, HerDashesRunTheirFramesHeldOrLetGo) {
    struct Case {
        int16_t dash;
        bool held;
        int frames;
    };
    const Case cases[] = {{200, true, 46}, {200, false, 6}, {223, true, 46}, {223, false, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dash << (c.held ? " held" : " let go"));
        Start(0);
        Lirrow& f = *lirrow;
        f.x = 200.0f;
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.insert(script.end(), 200, c.held ? input_bits::Right : InputWord{0});
        harness.SetInputScript(0, script);
        f.SetAction(c.dash);
        int running = 0;
        for (int frame = 0; frame < 200 && f.action == c.dash; ++frame) {
            Step();
            if (f.action == c.dash && f.sequenceIndex == 1)
                ++running;
        }
        EXPECT_EQ(f.action, 204);
        EXPECT_EQ(running + 1, c.frames) << "counting the frame that stopped it";
    }
}

}  // namespace
}  // namespace lirrow_test
