// Hollen's spell cards: each, played from the hand, declares itself (the card spent at its frame,
// not before) and hurts the opponent through the battle's own hit resolution; and the objects of
// the cards, as their behaviour can be seen: the stream's shots launching and flashing, the star's
// points releasing their four shots or fading when the card is left, the lines opening and closing
// with their points, the shells bursting on the floor and not past the stage.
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
        {200, 600, 250.0f, 0.0f}, {201, 601, 120.0f, 0.0f}, {201, 651, 120.0f, 150.0f},
        {202, 602, 150.0f, 0.0f}, {203, 603, 300.0f, 0.0f},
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

}  // namespace
}  // namespace hollen_test
