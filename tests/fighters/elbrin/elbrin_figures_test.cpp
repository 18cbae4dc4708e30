// The figures a player feels of Elbrin's moves, one table each: how many shots a normal leaves
// behind (the B volley by the frames it was charged), what it pays and what it gains; how long
// the objects of his skills stay out by the level of their card; how long the timed part of each
// spell card and story move holds him; the fragments each broken shot leaves; which contacts the
// diving barrage catches on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "elbrin_fixture.h"
#include "support/spell_card_run.h"

namespace elbrin_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using ElbrinFigures = ElbrinFixture;

// Each shot normal from its button: the shots it launches (in the sequence they fly in; the
// volley's muzzle flash and its sparks are not counted), the spirit it pays and the card gauge it gains, once.
TEST_F(ElbrinFigures, EachShotNormalLeavesItsShotsAndPaysOnce) {
    struct Case {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        int16_t shot;
        size_t shots;
        int16_t cardGauge;
    };
    const Case cases[] = {
        {"B tapped: the narrow four", Script({{kB, 2}}), 400, 800, 4, 30},
        {"B charged 20 frames: the wide six", Script({{kB, 22}}), 400, 800, 6, 30},
        {"B charged 70 frames: nine", Script({{kB, 80}}), 400, 800, 9, 30},
        {"B held on: launches by itself with nine", Script({{kB, 200}}), 400, 800, 9, 30},
        {"down B: one lobbed shot", Script({{kDown, 2}, {kDown | kB, 2}}), 402, 802, 1, 30},
        // The aimed bullet and the C shots' emitters split on their first frame: only their price
        // is counted here.
        {"forward B", Script({{kForward, 2}, {kForward | kB, 2}}), 401, -1, 0, 30},
        {"forward B charged", Script({{kForward, 2}, {kForward | kB, 40}}), 401, -1, 0, 30},
        {"C", Script({{kC, 2}}), 410, -1, 0, 50},
        {"forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 411, -1, 0, 50},
        {"down C", Script({{kDown, 4}, {kDown | kC, 2}}), 412, -1, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Elbrin& e = Start();
        dummy->x = 1000.0f;  // out of reach: nothing is spent on a hit
        e.spirit = 1000;
        e.cardGauge = 0;
        Play(c.input);
        bool started = false;
        size_t launched = 0;
        int16_t lowestSpirit = e.spirit;
        for (int i = 0; i < 240; ++i) {
            harness.Step();
            started = started || e.action == c.action;
            const size_t live = c.shot < 0 ? 0 : Objects(c.shot, c.shot == 802 ? 7 : 0).size();
            if (launched == 0)
                launched = live;  // those of the launching frame, before any of them splits
            lowestSpirit = std::min(lowestSpirit, e.spirit);
            if (started && e.action != c.action)
                break;
        }
        EXPECT_TRUE(started);
        EXPECT_EQ(launched, c.shots);
        EXPECT_EQ(lowestSpirit, 800) << "one payment of 200";
        EXPECT_EQ(e.cardGauge, c.cardGauge);
    }
}

// The frames each object stays out, by its card's level where it has one: spawned between frames
// it is seen on that many updates and ends on the next. The opponent stands far away, so that
// nothing ends on a hit or a trap's eruption.
TEST_F(ElbrinFigures, EachSkillObjectStaysOutItsFramesByItsCardsLevel) {
    struct Case {
        const char* what;
        int16_t action;
        int16_t sequence;
        int card;
        int8_t level;
        int frames;
    };
    const Case cases[] = {
        {"trap 811, level 0: 4 x 60", 811, 10, 4, 0, 240},
        {"trap 811, level 4: 8 x 60", 811, 10, 4, 4, 480},
        {"launched pillar's trap 826: 300 whatever the level", 826, 10, 4, 4, 300},
        {"eruption hit 811", 811, 11, -1, 0, 10},
        {"mine 821, level 0: 7 x 15", 821, 0, 6, 0, 105},
        {"mine 821, level 4: 11 x 15", 821, 0, 6, 4, 165},
        {"ring bullet 821, level 0", 821, 3, 6, 0, 10},
        {"ring bullet 821, level 4", 821, 3, 6, 4, 18},
        {"short emitter 825", 825, 0, -1, 0, 14},
        {"delayed burst 806", 806, 5, -1, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Elbrin& e = Start();
        dummy->x = 1200.0f;
        if (c.card >= 0) {
            e.learnedSkillLevels[c.card] = c.level;
            e.UpdateSkillLevels();
        }
        e.SpawnObject(c.action, 600.0f, 100.0f, e.direction, 1, 0.0f, 0.0f, static_cast<float>(c.sequence));
        int frames = 0;
        for (; frames < 1000 && !Objects(c.action, c.sequence).empty(); ++frames)
            harness.Step();
        EXPECT_EQ(frames, c.frames + 1);
    }
}

// The frames a move spends in its timed sequence: it moves on once more than the count has passed
// (the volley's and the ring burst's are pinned with their shots). Spell cards from the hand, story
// moves as the story computer starts them.
TEST_F(ElbrinFigures, EachMoveHoldsItsTimedSequence) {
    struct Case {
        int16_t card;  // 0: started directly
        int16_t action;
        int16_t sequence;
        int frames;
    };
    const Case cases[] = {
        {206, 606, 4, 150},  // the enclosure's disc
        {207, 607, 1, 48},   // the spinning flight
        {213, 613, 3, 60},   // the triple beam
        {0, 707, 1, 31},     // the story dash's run
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Elbrin& e = Start();
        dummy->x = 1200.0f;
        if (c.card != 0)
            test_support::PressCardButton(e, {c.card});
        else
            e.SetAction(c.action);
        ASSERT_EQ(e.action, c.action);
        int frames = 0;
        for (int i = 0; i < 600 && e.action == c.action; ++i) {
            harness.Step();
            frames += e.action == c.action && e.sequenceIndex == c.sequence ? 1 : 0;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

// The fragments a shot leaves when it breaks: on a contact (hit result 1), on the floor, or shot
// down (its life below 0), of its own action or of the one it borrows them from.
TEST_F(ElbrinFigures, EachBrokenShotLeavesItsFragments) {
    struct Case {
        const char* what;
        int16_t action;
        int16_t sequence;
        float y;
        int32_t hitResult;
        int16_t life;
        int16_t piece;
        int16_t pieceSequences;  // the fragments' two sequences: 8 and 9, or 16 and 17
        size_t fragments;
    };
    const Case cases[] = {
        {"volley shot 850 hits", 850, 5, 300.0f, 1, 0, 850, 8, 4},
        {"slow orb's shot 852 hits", 852, 5, 300.0f, 1, 0, 852, 8, 3},
        {"ring shot 855 hits", 855, 5, 300.0f, 1, 0, 855, 8, 3},
        {"disc's shot 856 hits: 852's fragments", 856, 5, 300.0f, 1, 0, 852, 8, 3},
        {"barrage shot 900 on the floor", 900, 5, 0.0f, 0, 0, 900, 8, 2},
        {"volley shot 910 on the floor: 900's fragments", 910, 5, 0.0f, 0, 0, 900, 8, 2},
        {"large shot 910 shot down", 910, 6, 300.0f, 0, -1, 910, 16, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Elbrin& e = Start();
        dummy->x = 1200.0f;
        e.SpawnObject(c.action, 600.0f, c.y, e.direction, 1, 0.0f, 0.0f, static_cast<float>(c.sequence));
        ElbrinObject* shot = Objects(c.action, c.sequence).front();
        shot->hitResult = c.hitResult;
        shot->life = c.life;
        harness.Step();
        EXPECT_TRUE(Objects(c.action, c.sequence).empty()) << "not broken";
        const size_t fragments =
            Objects(c.piece, c.pieceSequences).size() + Objects(c.piece, c.pieceSequences + 1).size();
        EXPECT_EQ(fragments, c.fragments);
    }
}

// The diving barrage's dive catches on a plain hit only: any other contact (a hit through armour,
// a guard, a clash) bounces him away, and no contact lets the dive go on.
TEST_F(ElbrinFigures, TheDivingBarrageCatchesOnAPlainHitOnly) {
    struct Case {
        int32_t hitResult;
        int16_t sequence;  // 5 the point-blank phase, 6 the bounce, 3 the dive going on
    };
    for (const Case c : {Case{1, 5}, Case{7, 6}, Case{2, 6}, Case{3, 6}, Case{0, 3}}) {
        SCOPED_TRACE(c.hitResult);
        Elbrin& e = Start();
        dummy->x = 1200.0f;  // out of reach: only the result set here counts
        test_support::PressCardButton(e, {203});
        ASSERT_EQ(e.action, 603);
        ASSERT_TRUE(StepUntilSequence(3, 300));
        e.hitResult = c.hitResult;
        harness.Step();
        EXPECT_EQ(e.action, 603);
        EXPECT_EQ(e.sequenceIndex, c.sequence);
    }
}

}  // namespace
}  // namespace elbrin_test
