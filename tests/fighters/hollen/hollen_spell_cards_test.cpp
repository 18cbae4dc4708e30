// Hollen's spell cards: each, played from the hand, declares itself (the card spent at its frame,
// not before) and hurts the opponent through the battle's own hit resolution; and the objects of
// the cards, as their behaviour can be seen: the stream's shots launching and flashing, the star's
// points releasing their four shots or fading when the card is left, the lines opening and closing
// with their points, the shells bursting on the floor and not past the stage, the walking columns'
// waves, the landing columns' shared hits, the sphere's rain and the great object's blows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hollen_fixture.h"
#include "support/fighter_match_arena.h"

namespace hollen_test {
namespace {

using HollenSpellCards = test_support::FighterMatchArena<Hollen>;

TEST_F(HollenSpellCards, EachCardDeclaresItselfAndHurtsTheOpponent) {
    struct Case {
        int16_t card;
        int16_t action;
        float distance;
        float height;
    };
    const Case cases[] = {
        {200, 600, 250.0f, 0.0f}, {201, 601, 120.0f, 0.0f}, {201, 651, 120.0f, 150.0f}, {202, 602, 150.0f, 0.0f},
        {203, 603, 300.0f, 0.0f}, {204, 604, 200.0f, 0.0f}, {205, 605, 200.0f, 0.0f},   {206, 606, 200.0f, 0.0f},
        {207, 607, 200.0f, 0.0f}, {210, 610, 200.0f, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.action);
        Begin();
        Hollen& h = Side(0);
        PlayCard(k.card, 450.0f, k.distance, k.height);
        ASSERT_EQ(h.action, k.action);
        EXPECT_EQ(h.cardsInHand, 1) << "spent only as it is declared";
        EXPECT_TRUE(HurtWithin(400));
        EXPECT_EQ(h.cardsInHand, 0);
    }
}

// A card struck before its declaration is not spent.
TEST_F(HollenSpellCards, ACardStruckBeforeItsDeclarationIsNotSpent) {
    Begin();
    Hollen& h = Side(0);
    PlayCard(202, 450.0f, 150.0f);
    ASSERT_EQ(h.action, 602);
    h.SetAction(70);
    for (int i = 0; i < 60; ++i)
        harness->Tick();
    EXPECT_EQ(h.cardsInHand, 1);
}

// The stream of 608 sends its pieces while it runs, and a card played to its end leaves none of
// them behind; the leap 611 and the spinning objects 612 and 613 are declared and spent though the
// Parts give their objects no hit.
TEST_F(HollenSpellCards, TheCardsWithoutHitsAreSpentAndLeaveNothingBehind) {
    struct Case {
        int16_t card;
        int16_t action;
        int16_t object;
    };
    const Case cases[] = {{208, 608, 859}, {211, 611, 860}, {212, 612, 863}, {213, 613, 863}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.action);
        Begin();
        Hollen& h = Side(0);
        PlayCard(k.card, 450.0f, 200.0f);
        ASSERT_EQ(h.action, k.action);
        size_t most = 0;
        for (int i = 0; i < 400; ++i) {
            harness->Tick();
            size_t live = 0;
            std::vector<CharacterObjectExBase*> objects;
            h.objects->GetObjects(objects);
            for (const CharacterObjectExBase* o : objects)
                live += o->alive != 0 && o->action == k.object ? 1 : 0;
            most = std::max(most, live);
        }
        EXPECT_EQ(h.cardsInHand, 0);
        EXPECT_GT(most, 0u) << "its objects were made";
        std::vector<CharacterObjectExBase*> objects;
        h.objects->GetObjects(objects);
        EXPECT_EQ(std::count_if(objects.begin(), objects.end(),
                                [&](const CharacterObjectExBase* o) { return o->alive != 0 && o->action == k.object; }),
                  0)
            << "none left behind";
    }
}

struct HollenCardObjects : HollenFixture {
    void SetUp() override {
        HollenFixture::SetUp();
        Start();
    }
    // Updates the object `frames` times or until it ends; the frames it ran.
    static int Run(HollenObject* object, int frames) {
        int n = 0;
        while (n < frames && object->alive != 0) {
            object->Update();
            ++n;
        }
        return n;
    }
};

// The stream's shot waits 15 frames, then flies at 35 along its angle; its glow goes when it turns
// into a flash after 180 frames of flight.
TEST_F(HollenCardObjects, TheStreamShotLaunchesAtFifteenAndFlashesAfterItsFlight) {
    hollen->SpawnObject(850, 100.0f, 300.0f, 1, 1, 0.0f, 0.0f, 0.0f, 0.0f);
    HollenObject* shot = Objects(850, 0).front();
    ASSERT_EQ(Objects(850, 1).size(), 1u) << "its glow";
    HollenObject* glow = Objects(850, 1).front();
    Run(shot, 15);
    EXPECT_EQ(shot->hitCounter, 0) << "still waiting";
    shot->Update();
    EXPECT_EQ(shot->hitCounter, 1);
    EXPECT_FLOAT_EQ(shot->vx, 35.0f);
    EXPECT_FLOAT_EQ(shot->vy, 0.0f);
    // Held in place, it flies out its time rather than the stage.
    for (int i = 0; i < 200 && shot->sequenceIndex == 0; ++i) {
        shot->x = 100.0f;
        shot->Update();
    }
    EXPECT_EQ(shot->sequenceIndex, 3);
    EXPECT_EQ(Objects(850, 3).size(), 3u) << "the shot, its flash and the flash made with it";
    glow->Update();
    EXPECT_EQ(glow->alive, 0) << "the glow goes with its shot";
}

// A point on the star releases its charge when it has faded in and counted ten: four shots on the
// star's corners at -90, -18, 54 and 126 degrees. A point whose card was left fades instead.
TEST_F(HollenCardObjects, AStarPointReleasesFourShotsOrFadesWhenItsCardIsLeft) {
    hollen->SetAction(601);
    hollen->SpawnObject(851, 500.0f, 300.0f, 1, 1, 54.0f, 150.0f, 0.0f);
    HollenObject* point = Objects(851, 0).front();
    Run(point, 40);
    ASSERT_EQ(point->alive, 0);
    std::vector<float> angles;
    for (HollenObject* shot : Objects(851, 4))
        angles.push_back(shot->P(0));
    EXPECT_EQ(angles, (std::vector<float>{-90.0f, -18.0f, 54.0f, 126.0f}));
    EXPECT_EQ(Objects(851, 7).size(), 8u);

    hollen->SpawnObject(851, 500.0f, 300.0f, 1, 1, 54.0f, 150.0f, 0.0f);
    HollenObject* left = Objects(851, 0).back();
    hollen->SetAction(0);
    left->Update();
    EXPECT_EQ(left->sequenceIndex, 2);
    EXPECT_GT(Run(left, 200), 40) << "it fades by 5 a frame";
    EXPECT_EQ(left->alive, 0);
}

// The star's line opens over ten frames to its full height, hits, and closes as soon as its point
// fades when the card passes its sequence 2.
TEST_F(HollenCardObjects, AStarLineOpensThenClosesWithItsPoint) {
    hollen->SetAction(602);
    hollen->actionValues[0] = 200.0f;
    hollen->SpawnObject(852, 500.0f, 300.0f, 1, 1, -90.0f, 200.0f, 0.0f);
    HollenObject* point = Objects(852, 0).front();
    HollenObject* line = Objects(852, 2).front();
    int opened = 0;
    while (opened < 20 && line->hitCounter == 0) {
        point->Update();
        line->Update();
        ++opened;
    }
    EXPECT_GE(opened, 9);
    EXPECT_LE(opened, 10);
    EXPECT_FLOAT_EQ(line->scaleY, 1.0f);
    hollen->SetSequence(3);
    point->Update();
    line->Update();
    EXPECT_EQ(line->hitCounter, 0) << "closing";
    EXPECT_LT(line->scaleY, 1.1f);
}

// A shell bursts when it comes down to the floor, leaving its blasts; one that leaves the stage
// ends without a burst.
TEST_F(HollenCardObjects, AShellBurstsOnTheFloorButNotPastTheStage) {
    hollen->SpawnObject(853, 500.0f, 200.0f, 1, 1, 3.0f, 10.0f, 0.0f);
    HollenObject* shell = Objects(853, 0).front();
    Run(shell, 200);
    EXPECT_EQ(shell->alive, 0);
    EXPECT_GT(Objects(853).size(), 8u) << "the burst's pieces";

    hollen->SpawnObject(853, 1370.0f, 200.0f, 1, 1, 30.0f, 40.0f, 0.0f);
    HollenObject* away = Objects(853, 0).back();
    const size_t before = Objects(853).size();
    Run(away, 5);
    EXPECT_EQ(away->alive, 0);
    EXPECT_EQ(Objects(853).size(), before - 1) << "no burst";
}

// A walking source raises a wave of nine columns, one at its spot and pairs 60 to 240 to either
// side (those of at least half size throwing four pieces of debris each), then walks on by 120.
TEST_F(HollenCardObjects, TheWalkingSourceRaisesAWaveOfNineColumnsAndWalksOn) {
    hollen->SpawnObject(854, 600.0f, 0.0f, 1, 1, 0.0f, 0.0f, 2.0f);
    HollenObject* source = Objects(854, 2).front();
    Run(source, 18);
    std::vector<float> xs;
    for (HollenObject* column : Objects(854, 0))
        xs.push_back(column->x);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{360.0f, 420.0f, 480.0f, 540.0f, 600.0f, 660.0f, 720.0f, 780.0f, 840.0f}));
    EXPECT_EQ(Objects(854, 1).size(), 28u) << "debris of the seven columns of half size or more";
    EXPECT_FLOAT_EQ(source->x, 720.0f);
    EXPECT_GT(Run(source, 400), 150);
    EXPECT_EQ(source->alive, 0) << "gone after nine waves";
}

// The landing ring's columns share their source's hit group, and eleven frames after a column
// began its source can hit no more.
TEST_F(HollenCardObjects, TheLandingColumnsShareTheirSourcesHits) {
    hollen->SpawnObject(855, 600.0f, 0.0f, 1, 1, 0.0f, 40.0f, 2.0f);
    HollenObject* source = Objects(855, 2).front();
    const std::vector<HollenObject*> columns = Objects(855, 0);
    ASSERT_EQ(columns.size(), 7u);
    for (HollenObject* column : columns)
        EXPECT_EQ(column->hitGroupLeader, source);
    for (int i = 0; i < 11; ++i)
        columns.front()->Update();
    EXPECT_EQ(source->hitCounter, 1);
    columns.front()->Update();
    EXPECT_EQ(source->hitCounter, 0);
}

// The sphere grows by 0.05 a frame while the card runs, then becomes the source with half a scale
// more and no hit (growing and shedding a ring on that frame too), rains at most 51 shots, and
// goes on rising and shedding rings as it fades.
TEST_F(HollenCardObjects, TheSphereTurnsIntoARainOfAtMostFiftyOneShots) {
    hollen->SetAction(606);
    hollen->SetSequence(2);
    hollen->SpawnObject(856, 600.0f, 400.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    HollenObject* sphere = Objects(856, 0).front();
    Run(sphere, 10);
    EXPECT_NEAR(sphere->scaleX, 0.5f, 1e-4f);
    const size_t rings = Objects(856, 3).size();
    hollen->SetSequence(3);
    sphere->Update();
    EXPECT_EQ(sphere->sequenceIndex, 2);
    EXPECT_EQ(sphere->hitCounter, 0);
    EXPECT_NEAR(sphere->scaleX, 1.05f, 1e-4f) << "half a scale more, and the frame's growth";
    EXPECT_EQ(Objects(856, 3).size(), rings + 1) << "its count starts again at 0, a ring's frame";
    for (int i = 0; i < 200 && sphere->objectCounters[0] == 0; ++i)
        sphere->Update();
    ASSERT_EQ(sphere->objectCounters[0], 1) << "fading from its frame 170";
    EXPECT_GE(Objects(856, 4).size(), 50u);
    EXPECT_LE(Objects(856, 4).size(), 51u);
    const float rising = sphere->vy;
    const size_t fadingRings = Objects(856, 3).size();
    EXPECT_EQ(Run(sphere, 10), 10);
    EXPECT_NEAR(sphere->vy, rising + 0.25f, 1e-4f) << "still rising as it fades";
    EXPECT_EQ(Objects(856, 3).size(), fadingRings + 2) << "still a ring every 5th frame as it fades";
}

// The riser climbs to the top of the stage and becomes the great object, which hits once it is
// fully shown and strikes its last blow as the card passes its sequence 2.
TEST_F(HollenCardObjects, TheRiserBecomesTheGreatObjectThatStrikesAsTheCardEnds) {
    hollen->SetAction(607);
    hollen->SetSequence(2);
    hollen->SpawnObject(857, 600.0f, 200.0f, 1, 1, -90.0f, 45.0f, 0.0f);
    HollenObject* riser = Objects(857, 0).front();
    Run(riser, 60);
    ASSERT_EQ(riser->alive, 0);
    ASSERT_EQ(Objects(857, 2).size(), 1u);
    HollenObject* great = Objects(857, 2).front();
    EXPECT_FLOAT_EQ(great->x, 640.0f);
    Run(great, 10);
    EXPECT_EQ(great->hitCounter, 99);
    hollen->SetSequence(3);
    great->Update();
    EXPECT_EQ(great->sequenceIndex, 3);
    EXPECT_EQ(great->hitCounter, 1);
}

// A runner that reaches the stage's edge stops there and sheds no more particles; when the card
// fires, its strip becomes a band that opens to half height, then hits 11 times.
TEST_F(HollenCardObjects, ARunnerWaitsAtTheEdgeUntilItsStripBecomesABand) {
    hollen->SetAction(610);
    hollen->SetSequence(2);
    hollen->SpawnObject(860, 1200.0f, 300.0f, 1, 1, 0.0f, 100.0f, 0.0f);
    HollenObject* runner = Objects(860, 0).front();
    Run(runner, 3);
    EXPECT_FLOAT_EQ(runner->vx, 0.0f);
    const size_t particles = Objects(860, 1).size();
    Run(runner, 5);
    EXPECT_EQ(Objects(860, 1).size(), particles) << "no particles once stopped";
    HollenObject* strip = Objects(860, 2).front();
    hollen->SetSequence(3);
    hollen->SetFrame(10);
    strip->Update();
    EXPECT_EQ(strip->alive, 0);
    ASSERT_EQ(Objects(860, 3).size(), 1u);
    HollenObject* band = Objects(860, 3).front();
    int opening = 0;
    while (opening < 20 && band->hitCounter == 0) {
        band->Update();
        ++opening;
    }
    EXPECT_EQ(band->hitCounter, 11);
    EXPECT_NEAR(band->scaleY, 0.6f, 1e-5f) << "half height, then widening from the same frame";
}

// The spinning object bursts where it meets the floor into a row of at most twelve pillars, one on
// each side 60, 120, ..., 300 out (none past the stage), the burst standing at height 0.
TEST_F(HollenCardObjects, TheSpinningObjectBurstsIntoARowOfPillars) {
    hollen->SpawnObject(863, 1300.0f, 100.0f, 1, 1, 0.0f, 0.0f, 0.0f, 0.0f);
    HollenObject* spinner = Objects(863, 0).front();
    for (int i = 0; i < 100 && spinner->sequenceIndex == 0; ++i)
        spinner->Update();
    ASSERT_EQ(spinner->sequenceIndex, 2);
    EXPECT_FLOAT_EQ(spinner->y, 0.0f);
    Run(spinner, 20);
    std::vector<float> xs;
    for (HollenObject* pillar : Objects(863, 3))
        xs.push_back(pillar->x - spinner->x);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{-300.0f, -240.0f, -180.0f, -120.0f, -60.0f, 0.0f, 0.0f, 60.0f}))
        << "those beyond 1380 are left out";
}

}  // namespace
}  // namespace hollen_test
