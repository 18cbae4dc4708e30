// Gessamy's spell cards against the test fighter: each declares once at its frame (the card spent
// then, the opponent frozen), the volleys stay within their counts and places, and the objects
// turn, split and collapse as their cards ask.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "battle/camera.h"
#include "gessamy_fixture.h"
#include "support/spell_card_run.h"

namespace gessamy_test {
namespace {

struct GessamySpellCards : GessamyFixture {
    // The card played from the hand, standing at x 400 facing right (left with facing -1), the
    // opponent 300 ahead.
    void Play(int16_t card, int8_t facing = 1) {
        Start();
        Forget();
        gessamy->direction = facing;
        dummy->x = gessamy->x + 300.0f * static_cast<float>(facing);
        test_support::PressCardButton(*gessamy, {card});
    }

    // Her objects of the action in the sequence not seen before (an object stands still, at its
    // first frame, while the opponent is frozen); a pool slot made anew has a new handle.
    std::vector<GessamyObject*> Made(int16_t action, int16_t sequence) {
        std::vector<GessamyObject*> made;
        for (GessamyObject* o : Objects(action))
            if (o->sequenceIndex == sequence && seen.insert({o->handle, o->sequenceIndex}).second)
                made.push_back(o);
        return made;
    }
    void Forget() { seen.clear(); }

    std::set<std::pair<ManagedHandle, int16_t>> seen;
};

TEST_F(GessamySpellCards, EachCardDeclaresOnceAtItsFrame) {
    struct Case {
        int16_t card;
        int16_t action;
        int16_t declareAt;  // frame of sequence 0
    };
    const Case cases[] = {{200, 600, 1}, {201, 601, 3}, {202, 602, 2}, {203, 603, 2}, {204, 604, 3},
                          {205, 605, 2}, {206, 606, 3}, {207, 607, 4}, {208, 608, 3}, {215, 615, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Play(c.card);
        ASSERT_EQ(gessamy->action, c.action);
        int declarations = 0;
        for (int frame = 0; frame < 300 && gessamy->action == c.action; ++frame) {
            const size_t before = gessamy->hand.size();
            harness.Step();
            if (gessamy->hand.size() < before) {
                ++declarations;
                EXPECT_EQ(gessamy->sequenceIndex, 0);
                EXPECT_EQ(gessamy->frameIndex, c.declareAt);
                EXPECT_EQ(gessamy->opponentFreezeRequest + gessamy->opponentFreeze, 40) << "the opponent stands still";
            }
        }
        EXPECT_EQ(declarations, 1);
    }
    // Hit before its declaration, the card stays in the hand.
    Play(207);
    harness.Step();
    gessamy->SetAction(60);
    harness.Step();
    EXPECT_EQ(gessamy->hand.size(), 1u);
}

// The swarm makes 30 sources, every second frame, each numbered; in her sequence 2 they fire in
// that order, one beam every second frame. The watchers are 12, every fifth frame, all on the
// stage.
TEST_F(GessamySpellCards, TheVolleysKeepTheirCounts) {
    Play(206);
    std::vector<float> numbers;
    size_t beams = 0;
    for (int frame = 0; frame < 400 && gessamy->action == 606; ++frame) {
        harness.Step();
        for (GessamyObject* o : Made(856, 0))
            numbers.push_back(o->P(1));
        beams += Made(856, 1).size();
    }
    ASSERT_EQ(numbers.size(), 30u);
    for (size_t i = 0; i < numbers.size(); ++i)
        EXPECT_FLOAT_EQ(numbers[i], static_cast<float>(i));
    EXPECT_EQ(beams, 30u);

    Play(208);
    size_t watchers = 0;
    for (int frame = 0; frame < 400 && gessamy->action == 608; ++frame) {
        harness.Step();
        for (GessamyObject* o : Made(858, 0)) {
            ++watchers;
            EXPECT_GE(o->x, 100.0f);
            EXPECT_LT(o->x, 1180.0f);
        }
    }
    EXPECT_EQ(watchers, 12u);
}

// 607 places four circles five frames apart, the first at the opponent, the others near it within
// x 80..1200 and y -50..680.
TEST_F(GessamySpellCards, TheCirclesGoToTheOpponent) {
    Play(207);
    std::vector<GessamyObject*> circles;
    for (int frame = 0; frame < 300 && gessamy->action == 607; ++frame) {
        harness.Step();
        for (GessamyObject* o : Made(857, 0))
            circles.push_back(o);
    }
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_FLOAT_EQ(circles[0]->x, dummy->x);
    EXPECT_FLOAT_EQ(circles[0]->y, dummy->y + 100.0f);
    for (GessamyObject* o : circles) {
        EXPECT_GE(o->x, 80.0f);
        EXPECT_LE(o->x, 1200.0f);
        EXPECT_GE(o->y, -50.0f);
        EXPECT_LE(o->y, 680.0f);
    }
}

// 605's runners go right, up, down and left whatever her facing; one that reaches the edge of the
// view ends in two edge runners along that edge.
TEST_F(GessamySpellCards, TheFourWayRunnersSplitAtTheEdges) {
    Play(205, -1);
    std::vector<GessamyObject*> runners;
    for (int frame = 0; frame < 60 && runners.empty(); ++frame) {
        harness.Step();
        runners = Made(855, 0);
    }
    ASSERT_EQ(runners.size(), 4u);
    const float angles[] = {0.0f, 90.0f, -90.0f, 180.0f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(runners[i]->direction, 1);
        EXPECT_FLOAT_EQ(runners[i]->P(0), angles[i]);
    }
    size_t edgeRunners = 0;
    for (int frame = 0; frame < 120; ++frame) {
        harness.Step();
        edgeRunners += Made(855, 3).size();
    }
    EXPECT_EQ(edgeRunners, 8u) << "two for each runner";
}

// 602's runner turns at four corners of the view and fades after the fifth, mirrored when she
// faces left; back held at frame 4 sends the runner the other way.
TEST_F(GessamySpellCards, TheEdgeRunnerGoesRoundTheView) {
    for (const int8_t facing : {int8_t{1}, int8_t{-1}}) {
        SCOPED_TRACE(static_cast<int>(facing));
        Play(202, facing);
        GessamyObject* runner = nullptr;
        for (int frame = 0; frame < 120 && runner == nullptr; ++frame) {
            harness.Step();
            const std::vector<GessamyObject*> made = Made(852, 0);
            runner = made.empty() ? nullptr : made[0];
        }
        ASSERT_NE(runner, nullptr);
        EXPECT_EQ(runner->direction, facing);
        bool touchedTop = false;
        for (int frame = 0; frame < 2000 && runner->alive != 0 && runner->sequenceIndex == 0; ++frame) {
            harness.Step();
            touchedTop = touchedTop || runner->y >= CCameraInstance.viewTop - 0.5f;
        }
        EXPECT_TRUE(touchedTop);
        EXPECT_EQ(runner->sequenceIndex, 2) << "it fades after its fifth corner";
        EXPECT_EQ(runner->objectCounters[0], 5);
    }
    Play(202);
    std::vector<InputWord> backHeld(harness.FramesRun(), 0);
    backHeld.insert(backHeld.end(), 200, input_bits::Left);
    harness.SetInputScript(0, backHeld);
    for (int frame = 0; frame < 120 && gessamy->action == 602 && Objects(852).empty(); ++frame)
        harness.Step();
    ASSERT_EQ(Objects(852).size(), 1u);
    EXPECT_EQ(Objects(852)[0]->direction, -1);
}

// 603's disc draws the opponent in, whichever way the opponent faces.
TEST_F(GessamySpellCards, ThePullingDiscDrawsTheOpponentIn) {
    for (const int8_t opponentFacing : {int8_t{-1}, int8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(opponentFacing));
        Play(203);
        dummy->direction = opponentFacing;
        const float from = dummy->x;
        for (int frame = 0; frame < 300 && gessamy->action == 603; ++frame) {
            harness.Step();
            dummy->direction = opponentFacing;
        }
        EXPECT_LT(dummy->x, from - 50.0f) << "drawn toward her";
    }
}

// 603's disc pulls from the frame it reaches its full size: its pull is 0.2 in that very frame.
TEST_F(GessamySpellCards, ThePullingDiscPullsFromTheFrameItIsFullSize) {
    Play(203);
    ASSERT_EQ(gessamy->action, 603);
    GessamyObject* disc = nullptr;
    for (int frame = 0; frame < 200 && disc == nullptr && gessamy->action == 603; ++frame) {
        harness.Step();
        for (GessamyObject* o : Objects(853))
            if (o->sequenceIndex == 0 && o->scaleX == 1.0f)
                disc = o;
    }
    ASSERT_NE(disc, nullptr);
    EXPECT_FLOAT_EQ(disc->objectValues[0], 0.2f);
}

// The cut and the ball collapse at once when she starts a new spell card.
TEST_F(GessamySpellCards, ANewSpellCardCollapsesTheCutAndTheBall) {
    for (const int16_t object : {int16_t{851}, int16_t{854}}) {
        SCOPED_TRACE(object);
        Start();
        gessamy->SetAction(kActionStand);
        GessamyObject* o =
            static_cast<GessamyObject*>(gessamy->SpawnObject(object, 100.0f, 100.0f, 1, 1, 0.0f, 0.0f, 1.0f));
        ASSERT_NE(o, nullptr);
        harness.Step();
        ASSERT_EQ(o->sequenceIndex, 1);
        gessamy->hand = {HandCard{200, 1, {}}};
        gessamy->cardsInHand = 1;
        gessamy->StartSpellCardAction(600, 0);
        harness.Step();
        EXPECT_EQ(o->sequenceIndex, 3);
    }
}

// System card 0 plays 695, which bursts at its frame 4 (three sparks, a ring and a glow) and ends
// standing. Card 13 from a guard plays 696: a slide at speed 5 from frame 3, 2 slower each frame
// after, the dash momentum dropped at frames 3 and 4, and standing at its end.
TEST_F(GessamySpellCards, TheSystemCardsPlayTheirOwnActions) {
    Play(0);
    ASSERT_EQ(gessamy->action, 695);
    const test_support::BurstRun burst = test_support::RunBurst(*gessamy, effects, [this] { harness.Step(); });
    for (const test_support::BurstFrame& frame : burst.bursts) {
        EXPECT_EQ(frame.sparks, 3u);
        EXPECT_EQ(frame.rings, 1u);
        EXPECT_EQ(frame.glows, 1u);
    }
    EXPECT_EQ(burst.FrameIndices(), std::vector<int16_t>{4});
    EXPECT_EQ(gessamy->action, kActionStand);

    Start();
    dummy->x = 900.0f;
    gessamy->SetAction(150);
    gessamy->hand = {HandCard{13, 1, {}}};
    gessamy->cardsInHand = 1;
    ASSERT_TRUE(gessamy->TryUseSystemCard(0));
    ASSERT_EQ(gessamy->action, 696);
    std::vector<float> slide;  // her speed each frame from frame 3 on
    for (int frame = 0; frame < 200 && gessamy->action == 696; ++frame) {
        const int16_t before = gessamy->frameIndex;
        gessamy->dashMomentum = 1;
        harness.Step();
        if (gessamy->action != 696)
            break;
        const bool began = gessamy->frameIndex != before;
        if (began && (gessamy->frameIndex == 3 || gessamy->frameIndex == 4))
            EXPECT_EQ(gessamy->dashMomentum, 0) << "frame " << gessamy->frameIndex;
        if (gessamy->frameIndex >= 3)
            slide.push_back(gessamy->vx);
    }
    ASSERT_GE(slide.size(), 4u);
    EXPECT_FLOAT_EQ(slide[0], 5.0f);
    EXPECT_FLOAT_EQ(slide[1], 3.0f);
    EXPECT_FLOAT_EQ(slide[2], 1.0f);
    EXPECT_FLOAT_EQ(slide[3], 0.0f);
    EXPECT_EQ(gessamy->action, kActionStand);
}

}  // namespace
}  // namespace gessamy_test
