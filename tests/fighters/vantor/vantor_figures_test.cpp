// The figures a player feels of Vantor, as tables: how many hits, guarded contacts and lives his
// skill objects get at each learned level of their card, how long they last, what the story
// objects get at each computer difficulty, and how long his declarations freeze the opponent.
#include <gtest/gtest.h>

#include <vector>

#include "vantor_object_fixture.h"

namespace vantor_test {
namespace {

using VantorFigures = VantorObjectFixture;

// The hits an object starts with, by the learned level of the card that scales it.
TEST_F(VantorFigures, SkillObjectsStartWithTheHitsTheirCardLevelGives) {
    struct Case {
        const char* what;
        int16_t action;
        std::vector<float> params;
        int card;  // skill card - 100
        int8_t level;
        int hits;
    };
    const Case cases[] = {
        {"811 trail orb at level 2", 811, {0, 0, 0}, 4, 2, 6},
        {"811 trail orb at level 3", 811, {0, 0, 0}, 4, 3, 7},
        {"811 trail orb at level 4", 811, {0, 0, 0}, 4, 4, 8},
        {"815 spread field at level 0", 815, {0, 0, 3}, 1, 0, 2},
        {"815 spread field at level 1", 815, {0, 0, 3}, 1, 1, 3},
        {"815 spread field at level 3", 815, {0, 0, 3}, 1, 3, 3},
        {"815 spread field at level 4", 815, {0, 0, 3}, 1, 4, 4},
        {"822 counter blade at level 3", 822, {0, 0, 0, 30}, 10, 3, 0},
        {"822 counter blade at level 4", 822, {0, 0, 0, 30}, 10, 4, 1},
        {"817 trap explosion body", 817, {0, 0, 4}, 9, 0, 5},
        {"810 homing orb", 810, {0, 15, 0}, 0, 4, 2},
        {"801 homing shot, 3-hit kind", 801, {0, 10, 1, 0}, 0, 0, 3},
        {"801 homing shot, 6-hit kind", 801, {0, 10, 1, 1}, 0, 0, 6},
        {"827 held field", 827, {0, 1, 0}, 11, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Learn(c.card, c.level);
        const VantorObject* object = Spawn(c.action, c.params);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->hitCounter, c.hits);
        vantor->objects->ReleaseAll();
    }
}

// How long the lasting skill objects stand, by level: the spread's field hits until it has run
// more than 90 to 240 frames, the ground trap lives (level + 3) x 60 frames.
TEST_F(VantorFigures, TheFieldAndTheTrapLastByTheirCardLevel) {
    struct Case {
        int16_t action;
        std::vector<float> params;
        int card;
        int8_t level;
        int passes;  // the pool's passes after which it still stands (field: still hits; trap: lives)
    };
    const Case cases[] = {
        {815, {0, 0, 3}, 1, 0, 91},  {815, {0, 0, 3}, 1, 1, 151}, {815, {0, 0, 3}, 1, 2, 181},
        {815, {0, 0, 3}, 1, 3, 211}, {815, {0, 0, 3}, 1, 4, 241}, {817, {0, 0, 0}, 9, 0, 180},
        {817, {0, 0, 0}, 9, 4, 420},
    };
    dummy->x = 1200.0f;  // far from the trap
    dummy->y = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << int{c.level});
        Learn(c.card, c.level);
        VantorObject* object = Spawn(c.action, c.params, 400.0f, 0.0f);
        const ManagedHandle handle = object->handle;
        const auto stands = [&] {
            if (!Alive(handle))
                return false;
            return c.action != 815 || ObjectsOf(815, 3).front()->hitCounter > 0;
        };
        int frames = 0;
        while (frames < 1000 && stands()) {
            Pass();
            ++frames;
        }
        EXPECT_EQ(frames, c.passes + 1);
        vantor->objects->ReleaseAll();
    }
}

// The story objects' strength by the computer difficulty.
TEST_F(VantorFigures, StoryObjectsGrowWithTheDifficulty) {
    struct Case {
        int16_t action;
        std::vector<float> params;
        int difficulty;
        int hits;
        int counter;  // objectCounters index checked, -1 none
        int value;
    };
    const Case cases[] = {
        {930, {0, 0, 0}, 0, 3, -1, 0},    {930, {0, 0, 0}, 1, 4, -1, 0},    {930, {0, 0, 0}, 2, 6, -1, 0},
        {930, {0, 0, 0}, 3, 7, -1, 0},    {900, {0, 0, 2}, 0, 8, 0, 180},   {900, {0, 0, 2}, 3, 8, 0, 360},
        {910, {0, 0, 3}, 0, 0, 4, 600},   {910, {0, 0, 3}, 1, 0, 2, 4},     {910, {0, 0, 3}, 3, 0, 4, 400},
        {910, {0, 0, 3}, 3, 0, 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at difficulty " << c.difficulty);
        BattleStateInstance.difficulty = static_cast<int8_t>(c.difficulty);
        const VantorObject* object = Spawn(c.action, c.params);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->hitCounter, c.hits);
        if (c.counter >= 0)
            EXPECT_EQ(object->objectCounters[c.counter], c.value);
        vantor->objects->ReleaseAll();
    }
}

// The cards that declare as they start (609, 610) freeze the opponent for 40 frames; the 560 rising
// attack is melee-proof for 2 frames from card 103's level 4 only.
TEST_F(VantorFigures, DeclarationsFreezeFortyFramesAndTheRisingAttackGuardsFromLevelFour) {
    for (const int16_t card : {609, 610}) {
        SCOPED_TRACE(card);
        vantor->opponentFreezeRequest = 0;
        vantor->hand = {HandCard{static_cast<int16_t>(card - 400), 1, {}}};
        vantor->cardsInHand = 1;
        vantor->SetAction(card);
        EXPECT_EQ(vantor->opponentFreezeRequest, 40);
    }
    struct Level {
        int8_t level;
        int16_t invulnerable;
    };
    for (const Level l : {Level{3, 0}, Level{4, 2}}) {
        SCOPED_TRACE(testing::Message() << "card 103 at level " << int{l.level});
        Learn(3, l.level);
        vantor->strikeInvulnerable = 0;
        vantor->SetAction(560);
        EXPECT_EQ(vantor->strikeInvulnerable, l.invulnerable);
    }
}

}  // namespace
}  // namespace vantor_test
