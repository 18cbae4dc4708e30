// The figures a player feels of Lirrow, as tables: what the level of a skill card changes (the
// orbiting knives she sends out, the fall of her spirals and how soon they recover), how long her
// moves run and how much they cost.
#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace lirrow_test
