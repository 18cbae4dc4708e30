// Gessamy's special moves through their real frames, with the objects they spawn: what each pays
// and when, the level cuts of their wind-ups, the held form of the circle, the pillars' drops and
// debris by the card's level, the fan's second shot and the beam's ten pillars in the order the
// draws are made.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "gessamy_fixture.h"

namespace gessamy_test {
namespace {

struct GessamySkills : GessamyFixture {
    Gessamy& StartWith(int card, int8_t level) {
        Gessamy& g = Start();
        dummy->x = 1100.0f;
        g.spirit = 1000;
        if (card >= 0) {
            g.learnedSkillLevels[card] = level;
            g.UpdateSkillLevels();
        }
        return g;
    }

    // Steps until an object of the action shows (at most `limit` frames); the frames stepped.
    int StepUntilObject(int16_t object, int limit = 90) {
        int frames = 0;
        while (frames < limit && Objects(object).empty()) {
            harness.Step();
            ++frames;
        }
        return frames;
    }
};

// A special pays 200 spirit and the card gauge once, at its object's release.
TEST_F(GessamySkills, ASpecialPaysOnceAtItsRelease) {
    struct Case {
        int16_t action;
        int card;
        int16_t object;
    };
    for (const Case c :
         {Case{500, -1, 810}, Case{505, 4, 811}, Case{510, 8, 812}, Case{525, 5, 816}, Case{530, 9, 817}}) {
        SCOPED_TRACE(c.action);
        Gessamy& g = StartWith(c.card, 1);
        g.cardGauge = 0;
        g.SetAction(c.action);
        EXPECT_EQ(g.spirit, 1000);
        StepUntilObject(c.object);
        EXPECT_EQ(g.spirit, 800);
        EXPECT_EQ(g.cardGauge, 50);
        harness.Step(30);
        EXPECT_EQ(g.spirit, 800);
    }
}

// The fan's wind-up frame 2 lasts its pattern length below level 2 of card 104, 4 ticks from
// level 2 and 2 from level 4; the C form's 10 and 8.
TEST_F(GessamySkills, TheFanWindUpIsCutByTheLevelOfCard104) {
    struct Case {
        int16_t action;
        int8_t level;
        int ticks;
    };
    for (const Case c :
         {Case{505, 0, 14}, Case{505, 1, 14}, Case{505, 2, 4}, Case{505, 4, 2}, Case{506, 2, 10}, Case{506, 4, 8}}) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << int{c.level});
        Gessamy& g = StartWith(4, c.level);
        g.SetAction(c.action);
        while (g.frameIndex != 2)
            harness.Step();
        int ticks = 0;
        while (g.frameIndex == 2) {
            harness.Step();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks);
    }
}

// Held at frame 4 the circle's move skips to its second sequence: the first circle is never
// opened, the larger one (sequence 4) is.
TEST_F(GessamySkills, TheHeldCircleOpensTheLargerOne) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        Gessamy& g = StartWith(8, 1);
        harness.SetInputScript(0, std::vector<InputWord>(60, held ? input_bits::Button(2) : InputWord{0}));
        harness.Step(3);
        g.SetAction(510);
        for (int i = 0; i < 40 && Objects(812).empty(); ++i)
            harness.Step();
        const std::vector<GessamyObject*> circles = Objects(812);
        ASSERT_FALSE(circles.empty());
        EXPECT_EQ(circles.front()->sequenceIndex, held ? 4 : 0);
        EXPECT_EQ(EffectsOf(62), held ? 1u : 0u);
    }
}

// The pillar's gap drops its falling copy at frame 10, 8 from level 2 of card 100, 6 from level 4;
// the copy's landing throws six pieces of debris, and two rings more from level 3.
TEST_F(GessamySkills, ThePillarDropsSoonerAndThrowsMoreWithCard100) {
    struct Case {
        int8_t level;
        int16_t dropFrame;
        size_t rings;
    };
    for (const Case c : {Case{0, 10, 0}, Case{2, 8, 0}, Case{3, 8, 2}, Case{4, 6, 2}}) {
        SCOPED_TRACE(int{c.level});
        StartWith(0, c.level);
        gessamy->SetAction(500);
        StepUntilObject(810);
        GessamyObject* gap = Objects(810).front();
        while (Objects(810).size() < 2)
            harness.Step();
        EXPECT_EQ(gap->frameIndex, c.dropFrame);
        size_t debris = 0;
        for (int i = 0; i < 120 && debris == 0; ++i) {
            harness.Step();
            for (GessamyObject* o : Objects(810))
                debris += o->sequenceIndex == 4 ? 1 : 0;
        }
        size_t rings = 0;
        for (GessamyObject* o : Objects(810))
            rings += o->sequenceIndex == 5 || o->sequenceIndex == 6 ? 1 : 0;
        EXPECT_EQ(debris, 6u);
        EXPECT_EQ(rings, c.rings);
    }
}

// The beam comes from the stage's edge behind her; the ten pillars it throws take their angles and
// speeds from the shared generator, per pillar the angle first, and those thrown upward are drawn
// behind her.
TEST_F(GessamySkills, TheBeamThrowsTenPillarsInTheOrderOfTheDraws) {
    for (const int8_t facing : {1, -1}) {
        SCOPED_TRACE(int{facing});
        Gessamy& g = StartWith(9, 1);
        g.direction = facing;
        g.SetAction(530);
        while (Objects(817).empty()) {
            SeedRandom(77);
            harness.Step();
        }
        const std::vector<GessamyObject*> beams = Objects(817);
        ASSERT_FALSE(beams.empty());
        EXPECT_FLOAT_EQ(beams.front()->x, facing > 0 ? 0.0f : 1280.0f);
        std::vector<GessamyObject*> thrown;
        for (GessamyObject* o : Objects(810))
            if (o->sequenceIndex == 4)
                thrown.push_back(o);
        ASSERT_EQ(thrown.size(), 10u);
        // Their first frame has slowed them once already.
        std::vector<std::pair<float, float>> seen;
        for (GessamyObject* o : thrown) {
            seen.emplace_back(o->P(0), o->P(1) / 0.9f);
            EXPECT_EQ(o->layer, SinDeg(-o->P(0)) > 0.0f ? 255 : 1) << o->P(0);
        }
        std::sort(seen.begin(), seen.end());
        SeedRandom(77);
        for (size_t i = 0; i < 10; ++i) {
            const auto a = static_cast<float>(static_cast<int32_t>(RandomInt(40)) + 36 * static_cast<int32_t>(i) - 20);
            const auto speed = static_cast<float>(static_cast<int32_t>(RandomInt(8)) + 40);
            EXPECT_FLOAT_EQ(seen[i].first, a) << i;
            EXPECT_NEAR(seen[i].second, speed, 0.01f) << i;
        }
    }
}

// The watcher's eye opens and fires only at an opponent it sees hurt, once it is fully shown; the
// C form's eye watches for a guard instead.
TEST_F(GessamySkills, TheWatcherFiresOnlyAtAHurtOpponent) {
    Gessamy& g = StartWith(10, 1);
    dummy->x = 700.0f;
    g.SetAction(550);
    for (int i = 0; i < 60; ++i)
        harness.Step();
    std::vector<GessamyObject*> eyes;
    for (GessamyObject* o : Objects(822))
        if (o->sequenceIndex == 2)
            eyes.push_back(o);
    ASSERT_EQ(eyes.size(), 1u);
    EXPECT_EQ(shared_objects::Alpha(*eyes.front()), 255);
    for (GessamyObject* o : Objects(822))
        EXPECT_NE(o->sequenceIndex, 5) << "a shot before the opponent was hurt";
    dummy->SetAction(60);
    harness.Step();
    size_t shots = 0;
    for (GessamyObject* o : Objects(822))
        shots += o->sequenceIndex == 5 ? 1 : 0;
    EXPECT_EQ(shots, 1u);
}

// Marks are stored while a slot is free, each with its marker 228 above it; a fourth stores
// nothing and shows no marker. The recall takes her to the newest mark, whose marker closes.
TEST_F(GessamySkills, MarksAreKeptInTheirThreeSlotsAndTheRecallTakesTheNewest) {
    Gessamy& g = StartWith(11, 4);
    for (const float at : {300.0f, 500.0f, 700.0f, 900.0f}) {
        g.x = at;
        g.SetAction(570);
        StepWhile(570);
    }
    EXPECT_EQ(g.markCount, 3);
    EXPECT_FLOAT_EQ(g.markX[2], 700.0f);
    std::vector<GessamyObject*> markers = Objects(827);
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_FLOAT_EQ(markers.back()->x, 700.0f);
    EXPECT_FLOAT_EQ(markers.back()->y, g.markY[2] + 228.0f);
    g.x = 100.0f;
    g.SetAction(571);
    StepWhile(571);
    EXPECT_EQ(g.markCount, 2);
    EXPECT_FLOAT_EQ(g.x, 700.0f);
    size_t shown = 0;
    for (GessamyObject* o : Objects(827))
        shown += o->sequenceIndex <= 1 ? 1 : 0;
    EXPECT_EQ(shown, 2u) << "the used mark's marker closes";
}

// Two ends of the pair pull together and join into one gap; the pair stays counted until the
// joined gap ends, then none is.
TEST_F(GessamySkills, ThePairsEndsJoinIntoOneGap) {
    Gessamy& g = StartWith(6, 1);
    g.SetAction(545);
    StepWhile(545);
    EXPECT_EQ(g.pairCount, 1);
    g.x += 100.0f;
    g.SetAction(545);
    StepWhile(545);
    EXPECT_EQ(g.pairCount, 2);
    bool joined = false;
    for (int i = 0; i < 120 && !joined; ++i) {
        harness.Step();
        for (GessamyObject* o : Objects(821))
            joined = joined || o->sequenceIndex == 2;
    }
    EXPECT_TRUE(joined);
    EXPECT_EQ(g.pairCount, 2);
    for (int i = 0; i < 200 && g.pairCount != 0; ++i)
        harness.Step();
    EXPECT_EQ(g.pairCount, 0);
}

// An air move that lands goes on into its landing sequence; the rows that say so end the frame
// there, the others play that sequence's first tick in the same frame.
TEST_F(GessamySkills, AnAirMoveThatLandsEndsItsFrameOnlyWhereItsRowSaysSo) {
    struct Case {
        int16_t action;
        int16_t airSequence;
        int16_t landsIn;
        bool steps;
    };
    const Case cases[] = {
        {547, 0, 2, false}, {548, 1, 2, false}, {527, 0, 3, false}, {542, 0, 1, false}, {572, 0, 1, true},
        {502, 0, 2, true},  {656, 3, 5, true},  {658, 4, 5, true},  {657, 0, 1, true},  {201, 1, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Gessamy& g = StartWith(-1, 0);
        g.SetAction(c.action);
        g.SetSequence(c.airSequence);
        g.y = 0.0f;
        g.vy = -1.0f;
        g.ay = 0.5f;
        g.Update();
        EXPECT_EQ(g.action, c.action);
        EXPECT_EQ(g.sequenceIndex, c.landsIn);
        EXPECT_EQ(g.sequenceElapsed, c.steps ? 1 : 0);
    }
}

}  // namespace
}  // namespace gessamy_test
