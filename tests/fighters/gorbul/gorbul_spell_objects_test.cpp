// What Gorbul's spell cards make and how their objects behave: the waves, drops and rings counted
// as the cards run, the marks of 602 and 605 (made only by a clean hit, draining to 1, fading at
// his next card; ringed by satellites that burst before the explosion), the satellites' side of
// the opponent, the cloud's sprays, the beams' growth and clash, the spiral's end and the aura.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "gorbul_fixture.h"
#include "support/spell_card_run.h"

namespace gorbul_test {
namespace {

struct GorbulSpellObjects : GorbulFixture {
    void SetUp() override {
        GorbulFixture::SetUp();
        Start();
        Play({});
        dummy->x = 1100.0f;
    }

    // Runs the card's action (started directly) to its end; the frames (counted from its start) in
    // which objects of `family` in sequences first..last were made, and how many.
    std::map<int, int> MadePerFrame(int16_t action, int16_t family, int16_t first, int16_t last) {
        gorbul->SetAction(action);
        std::map<int, int> made;
        for (int frame = 0; frame < 600 && gorbul->action == action; ++frame)
            for (GorbulObject* object : test_support::StepAndCollect<GorbulObject>(harness, *gorbul, family))
                if (object->sequenceIndex >= first && object->sequenceIndex <= last)
                    ++made[frame];
        return made;
    }

    GorbulObject* Spawn(int16_t action, float atX, float atY, float p0, float p1, float p2) {
        return static_cast<GorbulObject*>(gorbul->SpawnObject(action, atX, atY, 1, 1, p0, p1, p2));
    }
};

std::vector<int> Frames(const std::map<int, int>& made) {
    std::vector<int> frames;
    for (const auto& [frame, count] : made)
        frames.push_back(frame);
    return frames;
}

// 603: two waves of 48 rushing orbs (24 of each look), 30 frames apart; 607: four pairs of lances,
// 15 frames apart; 600: one wave of 48 curling orbs; 606: a ring of 12 launchers; 608: nine
// spiralling orbs about the opponent.
TEST_F(GorbulSpellObjects, EachCardMakesItsObjectsInTheirNumberAndPace) {
    struct Case {
        int16_t action;
        int16_t family;
        int16_t first;
        int16_t last;
        int perWave;
        int waves;
        int apart;
    };
    const Case cases[] = {{600, 850, 0, 3, 48, 1, 0},
                          {603, 853, 0, 3, 48, 2, 30},
                          {606, 856, 12, 12, 12, 1, 0},
                          {607, 857, 12, 12, 2, 4, 15},
                          {608, 858, 1, 1, 9, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const std::map<int, int> made = MadePerFrame(c.action, c.family, c.first, c.last);
        const std::vector<int> frames = Frames(made);
        ASSERT_EQ(frames.size(), static_cast<size_t>(c.waves));
        for (const auto& [frame, count] : made)
            EXPECT_EQ(count, c.perWave) << frame;
        for (size_t i = 1; i < frames.size(); ++i)
            EXPECT_EQ(frames[i] - frames[i - 1], c.apart);
        EXPECT_EQ(gorbul->action, kActionStand) << "the card ran out";
    }
}

// Each orb of a mirrored ring has its twin facing back across him; the second ring runs half a
// step further round in the third look.
TEST_F(GorbulSpellObjects, TheMirroredRingsPairEachOrbWithItsTwinBehindHim) {
    gorbul->SetAction(600);
    std::vector<GorbulObject*> orbs;
    for (int i = 0; i < 60 && orbs.empty(); ++i)
        orbs = test_support::StepAndCollect<GorbulObject>(harness, *gorbul, 850);
    std::vector<GorbulObject*> main;
    for (GorbulObject* orb : orbs)
        if (orb->sequenceIndex <= 3)
            main.push_back(orb);
    ASSERT_EQ(main.size(), 48u);
    for (size_t i = 0; i < main.size(); i += 2) {
        SCOPED_TRACE(i);
        EXPECT_EQ(main[i]->direction, 1);
        EXPECT_EQ(main[i + 1]->direction, -1);
        EXPECT_NEAR(main[i]->x - gorbul->x, gorbul->x - main[i + 1]->x, 1e-3f);
        EXPECT_FLOAT_EQ(main[i]->y, main[i + 1]->y);
        EXPECT_EQ(main[i]->sequenceIndex, (i / 2) % 2 == 0 ? 0 : 2);
    }
}

// 604's cloud starts under the opponent at height 0 wherever the opponent stands or flies.
TEST_F(GorbulSpellObjects, TheCloudAlwaysRisesFromTheGroundUnderTheOpponent) {
    dummy->x = 700.0f;
    dummy->y = 250.0f;
    dummy->SetAction(kActionFall);
    gorbul->SetAction(604);
    std::vector<GorbulObject*> clouds;
    for (int i = 0; i < 60 && clouds.empty(); ++i) {
        const float opponentX = dummy->x;
        clouds = test_support::StepAndCollect<GorbulObject>(harness, *gorbul, 854);
        if (!clouds.empty())
            EXPECT_FLOAT_EQ(clouds.front()->x, opponentX);
    }
    ASSERT_EQ(clouds.size(), 1u);
    EXPECT_FLOAT_EQ(clouds.front()->y, 0.0f);
}

// A guarded shot 852 flies on; a clean hit turns it into the mark, which drains 6 a frame while the
// opponent has 7 or more and never takes it below 1.
TEST_F(GorbulSpellObjects, TheDrainingMarkComesOnlyFromACleanHitAndStopsAtOne) {
    GorbulObject* shot = Spawn(852, 600.0f, 150.0f, 0.0f, 25.0f, 0.0f);
    ASSERT_NE(shot, nullptr);
    shot->hitResult = 6;
    shot->hitCounter = 0;
    shot->Update();
    EXPECT_EQ(shot->sequenceIndex, 0) << "guarded: flying on";
    EXPECT_EQ(shot->hitCounter, 1);
    shot->hitResult = 1;
    shot->hitCounter = 0;
    shot->Update();
    ASSERT_EQ(shot->sequenceIndex, 4) << "the mark";
    EXPECT_FLOAT_EQ(shot->x, dummy->x);
    const struct {
        int16_t before;
        int16_t after;
    } drains[] = {{100, 94}, {7, 1}, {6, 1}, {1, 1}};
    for (const auto& d : drains) {
        dummy->life = d.before;
        shot->objectCounters[0] = 0;
        shot->Update();
        EXPECT_EQ(dummy->life, d.after) << d.before;
    }
}

// The mark ends its drain at his next spell card (any card action at its first frame), at 300
// frames, or when he is hurt; then it fades.
TEST_F(GorbulSpellObjects, TheDrainingMarkFadesAtHisNextCard) {
    struct Case {
        const char* what;
        int16_t action;
        int32_t elapsed;
        int16_t state;
    };
    const Case cases[] = {{"standing", kActionStand, 10, 0},
                          {"a new card", 606, 10, 1},
                          {"300 frames", kActionStand, 300, 1},
                          {"hurt", 71, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GorbulObject* mark = Spawn(852, 600.0f, 150.0f, 0.0f, 0.0f, 4.0f);
        ASSERT_NE(mark, nullptr);
        dummy->life = 5000;
        gorbul->action = c.action;
        gorbul->sequenceIndex = 0;
        gorbul->frameIndex = 0;
        mark->sequenceElapsed = c.elapsed;
        mark->Update();
        EXPECT_EQ(mark->objectCounters[0], c.state);
        gorbul->action = kActionStand;
    }
}

// On the near half of the ellipse a satellite is drawn in front of the opponent, on the far half
// behind it; a negative orbit counts the other way round.
TEST_F(GorbulSpellObjects, ASatellitesSideFollowsItsOrbitAngle) {
    GorbulObject* satellite = Spawn(852, 600.0f, 150.0f, 150.0f, 100.0f, 3.0f);
    ASSERT_NE(satellite, nullptr);
    const struct {
        float angle;
        uint8_t layer;
    } cases[] = {{0.0f, 1}, {179.0f, 1}, {190.0f, 255}, {359.0f, 255}, {-190.0f, 1}, {-10.0f, 255}, {370.0f, 1}};
    for (const auto& c : cases) {
        satellite->OrbitLayer(c.angle);
        EXPECT_EQ(satellite->layer, c.layer) << c.angle;
    }
}

// 605's mark: eight satellites spiral out; the eighth bursts at its 320th frame, before the mark
// explodes at 360 into a blast, a ring and sixteen pieces of debris.
TEST_F(GorbulSpellObjects, TheExplodingMarksSatellitesBurstBeforeItExplodes) {
    GorbulObject* shot = Spawn(855, 600.0f, 150.0f, 0.0f, 25.0f, 0.0f);
    ASSERT_NE(shot, nullptr);
    shot->hitResult = 7;
    shot->hitCounter = 0;
    shot->Update();
    ASSERT_EQ(shot->sequenceIndex, 4);
    ASSERT_EQ(Objects(855, 3).size(), 8u);
    int lastBurst = -1;
    int exploded = -1;
    for (int frame = 1; frame <= 400 && exploded < 0; ++frame) {
        const size_t satellites = Objects(855, 3).size();
        if (frame == 300)
            EXPECT_EQ(dummy->life, dummy->maxLife) << "the mark itself takes no life";
        harness.Step();
        if (Objects(855, 3).size() < satellites)
            lastBurst = frame;
        if (!Objects(855, 7).empty())
            exploded = frame;
    }
    EXPECT_LT(lastBurst, exploded);
    EXPECT_EQ(Objects(855, 4).size(), 0u) << "the mark is gone";
    EXPECT_EQ(Objects(855, 8).size(), 1u);
    EXPECT_EQ(Objects(855, 9).size(), 16u);
}

// The cloud's sweeping sparks are drawn in front in its early sprays and behind from its 40th frame.
TEST_F(GorbulSpellObjects, TheCloudsSparksSweepFromFrontToBack) {
    GorbulObject* cloud = Spawn(854, 700.0f, 0.0f, 0.0f, 0.0f, 4.0f);
    ASSERT_NE(cloud, nullptr);
    std::map<int32_t, std::vector<uint8_t>> layers;
    for (int i = 0; i < 60; ++i)
        for (GorbulObject* spark : test_support::StepAndCollect<GorbulObject>(harness, *gorbul, 854))
            if (spark->sequenceIndex == 3)
                layers[cloud->sequenceElapsed - 1].push_back(spark->layer);
    ASSERT_FALSE(layers.empty());
    for (const auto& [t, drawn] : layers) {
        ASSERT_EQ(drawn.size(), 1u) << t;
        if (t <= 32)
            EXPECT_EQ(drawn.front(), 1) << t;
        if (t >= 40)
            EXPECT_EQ(drawn.front(), 255) << t;
    }
}

// The frame either fighter goes down the cloud closes, but that frame's spray (a bolt and a spark)
// still comes; none after it.
TEST_F(GorbulSpellObjects, TheCloudSpraysOnceMoreAsAFighterGoesDown) {
    GorbulObject* cloud = Spawn(854, 700.0f, 0.0f, 0.0f, 0.0f, 4.0f);
    ASSERT_NE(cloud, nullptr);
    for (int i = 0; i < 60 && cloud->sequenceElapsed != 24; ++i)
        harness.Step();
    ASSERT_EQ(cloud->sequenceElapsed, 24);
    dummy->life = 0;
    EXPECT_EQ(test_support::StepAndCollect<GorbulObject>(harness, *gorbul, 854).size(), 2u);
    EXPECT_EQ(cloud->objectCounters[0], 2) << "closing";
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(test_support::StepAndCollect<GorbulObject>(harness, *gorbul, 854).empty());
}

// A beam grows to ten times its length in 18 frames; a lost clash leaves it growing but without
// its hit.
TEST_F(GorbulSpellObjects, ABeamGrowsToTenInEighteenFramesAndALostClashTakesItsHit) {
    GorbulObject* beam = Spawn(857, 300.0f, 150.0f, 0.0f, 0.0f, 12.0f);
    ASSERT_NE(beam, nullptr);
    int frames = 0;
    while (beam->scaleX < 10.0f && frames < 40) {
        beam->Update();
        ++frames;
        if (frames == 5) {
            beam->hitResult = 4;
            beam->Update();
            ++frames;
            EXPECT_EQ(beam->hitCounter, 0);
        }
    }
    EXPECT_EQ(frames, 18);
    EXPECT_EQ(beam->hitCounter, 0);
    EXPECT_EQ(beam->objectCounters[0], 0) << "still showing";
}

// The spiral stops and its orbs fade as soon as either fighter is down.
TEST_F(GorbulSpellObjects, TheSpiralFadesWhenEitherFighterIsDown) {
    for (const bool ownerDown : {false, true}) {
        SCOPED_TRACE(ownerDown);
        GorbulObject* orb = Spawn(858, 600.0f, 150.0f, 0.0f, 600.0f, 1.0f);
        ASSERT_NE(orb, nullptr);
        orb->Update();
        ASSERT_EQ(orb->sequenceIndex, 1);
        (ownerDown ? gorbul->life : dummy->life) = 0;
        orb->Update();
        EXPECT_EQ(orb->sequenceIndex, 2);
        gorbul->life = gorbul->maxLife;
        dummy->life = dummy->maxLife;
    }
}

// The aura opens on him while he holds 607's first sequences: its width climbs toward 1 and never
// passes it.
TEST_F(GorbulSpellObjects, TheAurasWidthApproachesOneAndNeverPassesIt) {
    gorbul->SetAction(607);
    gorbul->sequenceIndex = 1;
    GorbulObject* aura = Spawn(857, gorbul->x, gorbul->y, 0.0f, 0.0f, 14.0f);
    ASSERT_NE(aura, nullptr);
    float widest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        aura->Update();
        widest = std::max(widest, aura->scaleX);
        ASSERT_LE(aura->scaleX, 1.0f) << i;
    }
    EXPECT_GT(widest, 0.99f);
}

}  // namespace
}  // namespace gorbul_test
