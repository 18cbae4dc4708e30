// Lirrow's spell cards played from the hand against the test fighter: each starts its action,
// pays its card once at one declaration, throws its objects with their parameters where its moves
// put them, and ends; the time cards stop or slow the opponent for exactly their frames and end
// cleanly when she is hurt.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <vector>

#include "engine/util/math.h"
#include "fighter/character_object_manager.h"
#include "lirrow_fixture.h"
#include "support/fighter_arena.h"
#include "support/hit_arena.h"

namespace lirrow_test {
namespace {

using test_support::pad::kCard;

// An object the fighter made in her own update, seen right after it.
struct Made {
    int16_t action;
    float p[4];
    float dx;  // from her, in her facing
    float dy;
    int8_t direction;
    uint8_t layer;
    uint32_t frame;  // the harness's frame
};

struct LirrowSpellCards : LirrowFixture {
    void SetUp() override {
        LirrowFixture::SetUp();
        if (HasFatalFailure())
            return;
        BattleEffectManager = &effects;
        StartVersusDummy(3);
        harness.afterFighterUpdates = [this] { Record(true); };
    }
    void TearDown() override {
        harness.afterFighterUpdates = nullptr;
        BattleEffectManager = nullptr;
    }

    // Standing at x 400 (or falling from 200) facing the test fighter 700 away, the hand {head, 0},
    // nothing recorded; then the head card played with the card button.
    int16_t PlayFromHand(int16_t head, bool air = false) {
        Lirrow& f = *lirrow;
        f.objects->ReleaseAll();
        f.Reset();
        f.SetAction(air ? kActionFall : kActionStand);
        f.x = 400.0f;
        f.y = air ? 200.0f : 0.0f;
        f.direction = 1;
        dummy->x = 1100.0f;
        dummy->y = 0.0f;
        f.hand = {HandCard{head, 1, {}}, HandCard{0, 1, {}}};
        f.cardsInHand = 2;
        f.usedCards.clear();
        made.clear();
        handShrank.clear();
        effects.created.clear();
        std::vector<CharacterObjectExBase*> live;
        f.objects->GetObjects(live);
        for (const CharacterObjectExBase* object : live)
            seen.insert(object->handle);
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.push_back(kCard);
        harness.SetInputScript(0, script);
        Step();
        return f.action;
    }

    void Step() {
        const size_t hand = lirrow->hand.size();
        harness.Step();
        Record(false);
        if (lirrow->hand.size() != hand)
            handShrank.push_back({harness.FramesRun(), lirrow->opponentFreeze});
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            Step();
    }
    int RunWhile(int16_t action, int limit = 600) {
        int frames = 0;
        for (; lirrow->action == action && frames < limit; ++frames)
            Step();
        return frames;
    }

    void Record(bool inUpdate) {
        std::vector<CharacterObjectExBase*> live;
        lirrow->objects->GetObjects(live);
        const float dir = static_cast<float>(lirrow->direction);
        for (CharacterObjectExBase* object : live) {
            if (!seen.insert(object->handle).second || !inUpdate || object->parentObject != nullptr)
                continue;
            made.push_back({object->action,
                            {object->Param(0), object->Param(1), object->Param(2), object->Param(3)},
                            (object->x - lirrow->x) * dir,
                            object->y - lirrow->y,
                            object->direction,
                            object->layer,
                            harness.FramesRun()});
        }
    }

    std::vector<Made> Of(int16_t action) const {
        std::vector<Made> out;
        for (const Made& m : made)
            if (m.action == action)
                out.push_back(m);
        return out;
    }

    struct Shrink {
        uint32_t frame;
        int16_t freeze;  // hers on the opponent after the frame
    };

    RecordingEffects effects;
    std::set<ManagedHandle> seen;
    std::vector<Made> made;
    std::vector<Shrink> handShrank;
};

// Every card: started from the hand, one card paid at one declaration (with the opponent's freeze
// and the effect 115), its objects, and its end.
TEST_F(LirrowSpellCards, EachCardFromTheHandPaysOnceAndThrowsItsObjects) {
    struct Case {
        int16_t card;
        bool air;
        int16_t action;
        int16_t object;
        size_t count;    // objects of that action she made
        float first[4];  // the first one's parameters
        float dx, dy;    // and where it appeared
    };
    // clang-format off
    const Case cases[] = {
        {200, false, 600, 850, 32, {90, 15, 0, 90}, 0, 50},
        {201, false, 601, 851, 1, {0, 0, 0, 0}, 240, 480},
        {202, false, 602, 852, 46, {0, 0, 0, 0}, 60, 130},
        {203, false, 603, 853, 63, {90, 2, 8, 3}, 0, 90},
        {204, false, 604, 854, 1, {0, 0, 0, 0}, 240, 480},
        {205, false, 605, 855, 69, {0, 0, 0, 0}, 60, 130},
        {206, false, 606, 856, 30, {0, 6, 0, 0}, 100, 150},
        {207, false, 607, 857, 46, {}, 0, 0},
        {208, false, 608, 858, 1, {2, 100, 0, 14}, 100, 110},
        {209, false, 609, 859, 23, {0, 25, 0, 0}, 0, 130},
        {210, false, 610, 860, 1, {2, 150, 0, 0}, 100, 110},
        {211, false, 611, 861, 14, {-80, 10, 3, 2}, CosDeg(80.0f) * 100.0f - 200.0f, 100.0f + SinDeg(80.0f) * 100.0f},
        {212, false, 612, 862, 1, {0, 40, 7, 0}, 60, 80},
        {203, true, 653, 853, 63, {90, 2, 8, 3}, 0, 90},
        {206, true, 656, 856, 30, {0, 6, 0, 0}, 100, 150},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        ASSERT_EQ(PlayFromHand(c.card, c.air), c.action);
        EXPECT_EQ(lirrow->hand.size(), 2u) << "the card stays until the declaration";
        RunWhile(c.action);
        EXPECT_NE(lirrow->action, c.action) << "the card ends";
        ASSERT_EQ(handShrank.size(), 1u);
        EXPECT_GE(handShrank[0].freeze, 39);
        EXPECT_EQ(lirrow->usedCards, std::deque<int16_t>{c.card});
        ASSERT_EQ(lirrow->hand.size(), 1u);
        EXPECT_EQ(lirrow->hand[0].id, 0);
        size_t declarations = 0;
        for (const CreatedEffect& e : effects.created)
            declarations += e.id == 115 ? 1 : 0;
        EXPECT_EQ(declarations, 1u);
        const std::vector<Made> objects = Of(c.object);
        ASSERT_EQ(objects.size(), c.count);
        if (c.card == 207)
            continue;  // random angles and speeds: below
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(objects[0].p[i], c.first[i]) << "parameter " << i;
        if (c.object == 851 || c.object == 854) {
            EXPECT_FLOAT_EQ(objects[0].dx + lirrow->x, 640.0f);
            continue;
        }
        EXPECT_NEAR(objects[0].dx, c.dx, 0.01f);
        EXPECT_NEAR(objects[0].dy, c.dy, 0.01f);
    }
}

TEST_F(LirrowSpellCards, TheBarragesKeepTheirSchedules) {
    // 600: pairs every second frame, opposite each other, 24 degrees further each time.
    PlayFromHand(200);
    RunWhile(600);
    std::vector<Made> knives = Of(850);
    ASSERT_EQ(knives.size(), 32u);
    for (size_t i = 0; i < knives.size(); i += 2) {
        EXPECT_FLOAT_EQ(knives[i + 1].p[0] - knives[i].p[0], 180.0f);
        EXPECT_EQ(knives[i + 1].frame, knives[i].frame);
        if (i > 0) {
            EXPECT_FLOAT_EQ(knives[i].p[0] - knives[i - 2].p[0], 24.0f);
            EXPECT_EQ(knives[i].frame - knives[i - 2].frame, 2u);
        }
    }
    // 603: triples every third frame, each turned 8 degrees further.
    PlayFromHand(203);
    RunWhile(603);
    knives = Of(853);
    ASSERT_EQ(knives.size(), 63u);
    for (size_t i = 3; i < knives.size(); i += 3) {
        EXPECT_FLOAT_EQ(knives[i].p[0] - knives[i - 3].p[0], 8.0f);
        EXPECT_EQ(knives[i].frame - knives[i - 3].frame, 3u);
    }
    // 607: every tenth frame of the stream a fast knife with P2 1.
    PlayFromHand(207);
    RunWhile(607);
    knives = Of(857);
    for (size_t i = 0; i < knives.size(); ++i) {
        const bool fast = i % 5 == 0;
        EXPECT_FLOAT_EQ(knives[i].p[2], fast ? 1.0f : 0.0f) << i;
        EXPECT_GE(knives[i].p[1], fast ? 15.0f : 10.0f) << i;
        EXPECT_LT(knives[i].p[1], fast ? 20.0f : 15.0f) << i;
        EXPECT_GE(knives[i].p[0], -30.0f);
        EXPECT_LT(knives[i].p[0], 30.0f);
    }
    // 608 with the stick held down aims at 88 degrees.
    PlayFromHand(208);
    harness.SetInputScript(0, std::vector<InputWord>(harness.FramesRun() + 40, input_bits::Down));
    RunWhile(608);
    ASSERT_EQ(Of(858).size(), 1u);
    EXPECT_FLOAT_EQ(Of(858)[0].p[0], 88.0f);
}

TEST_F(LirrowSpellCards, TheStreamsLiftHerAndSheLandsAgain) {
    for (int16_t card : {202, 205, 207}) {
        SCOPED_TRACE(card);
        const int16_t action = static_cast<int16_t>(card + 400);
        PlayFromHand(card);
        float highest = 0.0f;
        for (int i = 0; i < 400 && lirrow->action == action; ++i) {
            Step();
            highest = std::max(highest, lirrow->y);
        }
        EXPECT_GT(highest, 50.0f);
        EXPECT_EQ(lirrow->action, kActionStand);
        EXPECT_FLOAT_EQ(lirrow->y, 0.0f);
    }
}

TEST_F(LirrowSpellCards, TheAirRingFallsWhenItDoesNotLandInTime) {
    PlayFromHand(206, true);
    lirrow->y = 2000.0f;
    RunWhile(656);
    EXPECT_EQ(lirrow->action, kActionFall);
    // Low enough, it lands and stands.
    PlayFromHand(206, true);
    lirrow->y = 20.0f;
    RunWhile(656);
    EXPECT_EQ(lirrow->action, kActionStand);
}

// The time stop of 604: 300 frames with the opponent frozen and grey every one of them.
TEST_F(LirrowSpellCards, TheTimeStopHoldsTheOpponentForItsFrames) {
    struct Case {
        int16_t card;
        int16_t frames;
        int16_t combo;  // the combo factor's frames
    };
    for (const Case& c : {Case{204, 300, 300}, Case{211, 60, 0}}) {
        SCOPED_TRACE(c.card);
        const int16_t action = static_cast<int16_t>(c.card + 400);
        PlayFromHand(c.card);
        for (int i = 0; i < 400 && lirrow->ownTimeStopTimer == 0 && lirrow->action == action; ++i)
            Step();
        ASSERT_EQ(lirrow->ownTimeStopTimer, c.frames);
        EXPECT_EQ(lirrow->comboFactorTimer, c.combo);
        int stopped = 0;
        for (int i = 0; i < 400 && lirrow->ownTimeStopTimer > 0; ++i) {
            Step();
            ++stopped;
            if (lirrow->ownTimeStopTimer > 0) {
                EXPECT_GT(lirrow->opponentFreeze, 0);
                EXPECT_EQ(dummy->filterMode, 1);
            }
        }
        EXPECT_EQ(stopped, c.frames);
        EXPECT_EQ(dummy->filterMode, 0);
        // The overlay fades out and goes.
        Step(40);
        EXPECT_TRUE(Objects(*lirrow, 854).empty());
    }
    // 611's knife pairs sweep toward each other, 25 degrees a pair.
    const std::vector<Made> knives = Of(861);
    ASSERT_EQ(knives.size(), 14u);
    for (size_t k = 0; k < 7; ++k) {
        EXPECT_FLOAT_EQ(knives[2 * k].p[0], 25.0f * static_cast<float>(k) - 80.0f);
        EXPECT_FLOAT_EQ(knives[2 * k + 1].p[0], 80.0f - 25.0f * static_cast<float>(k));
        EXPECT_FLOAT_EQ(knives[2 * k + 1].p[3], -2.0f);
    }
}

// The slow time of 601: 300 frames, the opponent frozen on every second one; it ends when she is
// hurt, and the overlay goes with it.
TEST_F(LirrowSpellCards, TheSlowTimeSlowsTheOpponentAndEndsWhenSheIsHurt) {
    PlayFromHand(201);
    for (int i = 0; i < 400 && lirrow->slowTimeTimer == 0; ++i)
        Step();
    ASSERT_EQ(lirrow->slowTimeTimer, 300);
    Step();
    int frozen = 0;
    int frames = 1;
    for (; frames < 400 && lirrow->slowTimeTimer > 0; ++frames) {
        frozen += lirrow->opponentFreeze > 0 ? 1 : 0;
        Step();
    }
    EXPECT_EQ(frames, 300);
    EXPECT_NEAR(frozen, 150, 1);
    Step(40);
    EXPECT_TRUE(Objects(*lirrow, 851).empty());

    PlayFromHand(201);
    for (int i = 0; i < 400 && lirrow->slowTimeTimer == 0; ++i)
        Step();
    Step(20);
    lirrow->SetAction(kActionFirstHurt);
    Step();
    EXPECT_EQ(lirrow->slowTimeTimer, 0);
    Step(30);
    EXPECT_TRUE(Objects(*lirrow, 851).empty());
}

// 604 declares only after 60 frames of its sequence 1: hurt before that, the card stays in the
// hand and no time stops.
TEST_F(LirrowSpellCards, ATimeStopHurtBeforeItsDeclarationCostsNothing) {
    PlayFromHand(204);
    for (int i = 0; i < 100 && lirrow->sequenceIndex != 1; ++i)
        Step();
    Step(30);
    EXPECT_EQ(lirrow->hand.size(), 2u);
    lirrow->SetAction(kActionFirstHurt);
    Step(120);
    EXPECT_EQ(lirrow->hand.size(), 2u);
    EXPECT_TRUE(lirrow->usedCards.empty());
    EXPECT_EQ(lirrow->ownTimeStopTimer, 0);
    EXPECT_TRUE(Objects(*lirrow, 854).empty());
}

// A new card ends a running time stop on its first frame.
TEST_F(LirrowSpellCards, ANewCardEndsTheRunningTimeStop) {
    PlayFromHand(204);
    for (int i = 0; i < 400 && lirrow->ownTimeStopTimer == 0; ++i)
        Step();
    RunWhile(604);
    ASSERT_GT(lirrow->ownTimeStopTimer, 0);
    lirrow->hand = {HandCard{208, 1, {}}};
    std::vector<InputWord> script(harness.FramesRun(), 0);
    script.push_back(kCard);
    harness.SetInputScript(0, script);
    Step();
    ASSERT_EQ(lirrow->action, 608);
    Step();
    EXPECT_EQ(lirrow->ownTimeStopTimer, 0);
}

}  // namespace
}  // namespace lirrow_test
