// Each of Nimbel's spell cards, played from the hand with the card button, hurts the opponent in a
// match through the battle's own hit resolution and the real strikers: 208 through the striker
// steered into a lunge with A, 209 through the placed strikers and tethers it sets spinning.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fighters/nimbel/nimbel.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_object.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace nimbel_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

struct NimbelSpellCardsInAMatch : test_support::FighterMatchArena<Nimbel> {
    // The card alone in player 1's hand.
    void Hold(int16_t card) {
        Nimbel& n = Side(0);
        n.hand.clear();
        HandCard held;
        held.id = card;
        held.cost = 1;
        n.hand.push_back(held);
        n.cardsInHand = 1;
    }

    // Two strikers placed in Nimbel's table in front of the opponent (at `atX`), each with its
    // tether, as his C normals leave them.
    void PlaceStrikers(float atX) {
        Nimbel& n = Side(0);
        for (const float height : {60.0f, 160.0f}) {
            auto* striker = static_cast<NimbelObject*>(
                n.SpawnObject(805, atX, height, n.direction, NimbelObject::kFront, 0.0f, 0.0f, 8.0f));
            ASSERT_NE(striker, nullptr);
            striker->placedIndex = n.TakePlacedEntry();
            striker->MakeChild(805, NimbelObject::kFront, 0.0f, 0.0f, 7.0f);
        }
    }

    // Player 1's live objects of `action` in `sequence`, oldest first.
    std::vector<NimbelObject*> Live(int16_t action, int16_t sequence) {
        std::vector<NimbelObject*> found;
        for (CharacterObjectExBase* o : test_support::LiveObjectsOf(Side(0), action))
            if (o->sequenceIndex == sequence)
                found.push_back(static_cast<NimbelObject*>(o));
        return found;
    }

    // Ticks until `done` holds (at most `limit` ticks); true when it did.
    template <typename Done>
    bool TickUntil(Done done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            harness->Tick();
        }
        return done();
    }
};

TEST_F(NimbelSpellCardsInAMatch, EachSpellCardHurtsTheOpponent) {
    struct Case {
        int16_t card;
        int16_t action;
        Setting setting;
        std::vector<InputWord> input;
    };
    const std::vector<InputWord> press = Script({{kCard, 2}});
    const std::vector<InputWord> steer = Script({{kCard, 2}, {0, 40}, {kA, 2}, {0, 20}, {kA, 2}, {0, 20}, {kA, 2}});
    const std::vector<Case> cases = {
        {200, 600, {300.0f}, press},        {201, 601, {250.0f}, press}, {202, 602, {300.0f}, press},
        {203, 603, {300.0f}, press},        {204, 604, {200.0f}, press}, {205, 605, {300.0f}, press},
        {206, 606, {250.0f}, press},        {207, 607, {250.0f}, press}, {208, 608, {150.0f}, steer},
        {209, 609, {200.0f}, press},        {210, 610, {120.0f}, press}, {211, 611, {300.0f}, press},
        {202, 652, {300.0f, 40.0f}, press}, {207, 657, {250.0f, 150.0f}, press},
        {209, 659, {200.0f, 150.0f}, press}, {210, 660, {120.0f, 150.0f}, press},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Begin();
        Hold(c.card);
        if (c.card == 209)
            PlaceStrikers(450.0f + c.setting.distance - 20.0f);
        EXPECT_TRUE(HurtsWith(c.input, c.action, c.setting));
    }
}

// The steered striker of 208, played from the hand and steered by the pad: a piece it lets go
// starts on its way out in the very frame it is let go (the thrust's trail thins and fades as the
// thrust ends, the beam's charger shrinks on its 45th frame), a charger already shrinking runs out
// though Nimbel is hurt, and the beam that opens fully, like a bullet that takes its hit, ends its
// frame there, before its animation step.
TEST_F(NimbelSpellCardsInAMatch, TheSteeredStrikersPiecesGoInTheFrameTheyAreLetGo) {
    Begin();
    Hold(208);
    Nimbel& n = Side(0);
    n.x = 300.0f;
    Side(1).x = 1000.0f;
    n.spirit = 1000;
    Enter(Script({{kCard, 2}}));
    ASSERT_TRUE(TickUntil([&] { return !Live(858, 22).empty(); })) << "the opening thrust leaves its trail";
    NimbelObject* trail = Live(858, 22).front();
    const auto* striker = static_cast<const NimbelObject*>(trail->parent);
    ASSERT_NE(striker, nullptr);
    ASSERT_TRUE(TickUntil([&] { return striker->sequenceIndex != 4; }));
    EXPECT_EQ(trail->objectCounters[0], 1);
    EXPECT_EQ(shared_objects::Alpha(*trail), 235) << "faded in the frame the thrust ended";
    EXPECT_FLOAT_EQ(trail->scaleY, 0.95f);

    // C: the beam, from its charger.
    ASSERT_TRUE(TickUntil([&] { return striker->sequenceIndex == 0; }));
    Enter(Script({{kC, 2}}));
    ASSERT_TRUE(TickUntil([&] { return !Live(858, 34).empty(); }));
    NimbelObject* charger = Live(858, 33).front();
    NimbelObject* beam = Live(858, 34).front();
    int32_t elapsedBefore = beam->sequenceElapsed;
    ASSERT_TRUE(TickUntil([&] {
        if (beam->objectCounters[0] != 0)
            return true;
        elapsedBefore = beam->sequenceElapsed;
        return false;
    }));
    EXPECT_EQ(beam->sequenceElapsed, elapsedBefore) << "fully open, its frame ended before the animation step";
    float scaleBefore = charger->scaleX;
    ASSERT_TRUE(TickUntil([&] {
        if (charger->objectCounters[0] != 0)
            return true;
        scaleBefore = charger->scaleX;
        return false;
    }));
    EXPECT_FLOAT_EQ(charger->scaleX, scaleBefore * 0.85f) << "shrinking from the frame it let go";
    n.SetAction(kActionFirstHurt);
    harness->Tick();
    EXPECT_NE(charger->alive, 0) << "a shrinking charger runs out by itself";
    EXPECT_FLOAT_EQ(charger->scaleX, scaleBefore * 0.85f * 0.85f);

    // B: the bullets at the opponent ahead.
    Begin();
    Hold(208);
    Side(0).x = 300.0f;
    Side(1).x = 1000.0f;
    Side(0).spirit = 1000;
    Enter(Script({{kCard, 2}}));
    ASSERT_TRUE(TickUntil([&] {
        const std::vector<NimbelObject*> strikers = Live(858, 0);
        return !strikers.empty();
    }));
    Enter(Script({{kB, 2}}));
    std::vector<std::pair<NimbelObject*, int32_t>> flying;
    bool seen = false;
    for (int i = 0; i < 200 && !seen; ++i) {
        flying.clear();
        for (NimbelObject* b : Live(858, 26))
            if (b->frameIndex == 0)
                flying.emplace_back(b, b->sequenceElapsed);
        harness->Tick();
        for (const auto& [b, elapsed] : flying)
            if (b->alive != 0 && b->frameIndex == 1) {
                EXPECT_EQ(b->frameTimer, 0) << "its hit taken, the frame ended before the animation step";
                EXPECT_EQ(b->sequenceElapsed, elapsed);
                seen = true;
            }
    }
    EXPECT_TRUE(seen) << "a bullet hit";
}

// Card 209 from the hand turns the placed strikers; the glow a spinning striker wears shrinks and
// fades from the frame the striker falls away, as Nimbel lets go of the card.
TEST_F(NimbelSpellCardsInAMatch, TheTetherCardsGlowFadesInTheFrameItsStrikerFallsAway) {
    Begin();
    Hold(209);
    Nimbel& n = Side(0);
    n.x = 450.0f;
    Side(1).x = 650.0f;
    n.spirit = 1000;
    PlaceStrikers(630.0f);
    Enter(Script({{kCard, 2}}));
    ASSERT_TRUE(TickUntil([&] { return !Live(859, 5).empty(); })) << "a spinning striker's glow";
    NimbelObject* glow = Live(859, 5).front();
    const auto* striker = static_cast<const NimbelObject*>(glow->parent);
    ASSERT_NE(striker, nullptr);
    float scaleBefore = glow->scaleX;
    ASSERT_TRUE(TickUntil([&] {
        if (striker->sequenceIndex != 2)
            return true;
        scaleBefore = glow->scaleX;
        return false;
    }));
    EXPECT_EQ(striker->sequenceIndex, 3) << "fallen away";
    EXPECT_EQ(glow->objectCounters[0], 1);
    EXPECT_EQ(shared_objects::Alpha(*glow), 249) << "faded in that same frame";
    EXPECT_FLOAT_EQ(glow->scaleX, scaleBefore * 0.98f);
}

// Cards 206 and 207 from the hand: a swinging beam's glow that sees its beam start to close
// narrows by 0.9 in that same frame, and the cross's core let go as the cross closes shrinks by
// 0.97 and fades by 8 in that same frame.
TEST_F(NimbelSpellCardsInAMatch, TheGlowsAndCoresOf206And207GoInTheFrameTheyAreLetGo) {
    struct Case {
        int16_t card;
        int16_t action;    // the piece that is let go
        int16_t sequence;
        float narrowing;   // its shrink in the frame it is let go (the glow's height only)
        int alpha;
    };
    const Case cases[] = {
        {206, 856, 9, 0.9f, 255},
        {207, 857, 3, 0.97f, 247},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Begin();
        Hold(c.card);
        Nimbel& n = Side(0);
        n.x = 300.0f;
        Side(1).x = 1000.0f;
        n.spirit = 1000;
        Enter(Script({{kCard, 2}}));
        ASSERT_TRUE(TickUntil([&] { return !Live(c.action, c.sequence).empty(); }));
        NimbelObject* piece = Live(c.action, c.sequence).front();
        ASSERT_TRUE(TickUntil([&] { return piece->alive == 0 || piece->objectCounters[0] != 0; }, 900));
        ASSERT_NE(piece->alive, 0);
        // Its pulse of this frame is taken at the elapsed count before its animation step: the
        // glow's 1 + 0.2 (elapsed mod 2) across and high, the core's 1 + 0.1 (elapsed mod 2).
        const int32_t pulseAt = piece->sequenceElapsed - 1;
        const float pulse = 1.0f + (c.card == 206 ? 0.2f : 0.1f) * static_cast<float>(pulseAt % 2);
        const float across = c.card == 206 ? pulse : pulse * c.narrowing;
        EXPECT_FLOAT_EQ(piece->scaleX, across);
        EXPECT_FLOAT_EQ(piece->scaleY, pulse * c.narrowing) << "shrunk in the frame it was let go";
        EXPECT_EQ(shared_objects::Alpha(*piece), c.alpha);
    }
}

}  // namespace
}  // namespace nimbel_test
