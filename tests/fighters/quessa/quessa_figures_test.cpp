// The figures a player feels of Quessa, as tables: what the computer's difficulty changes in her
// story objects, and how long her pieces last.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "quessa_object_fixture.h"

namespace quessa_test {
namespace {

struct QuessaFigures : QuessaObjects {
    void TearDown() override { BattleStateInstance.difficulty = difficulty; }
    const int32_t difficulty = BattleStateInstance.difficulty;
};

// The story beam across the stage (920 in its sequence 10) drops pieces along its length by the
// difficulty: none at 0, every 6 frames at 1, every 3 at 2, every 2 at 3, each carrying its
// lifetime (30, 60, 120) as its last value; the story barrage's burst (900 in its sequence 12)
// lingers 120, 120, 180 and 240 frames.
TEST_F(QuessaFigures, TheStoryObjectsGrowWithTheDifficulty) {
    struct Case {
        int32_t difficulty;
        size_t pieces;  // in 12 frames
        float lifetime;
        int16_t linger;
    };
    const Case cases[] = {{0, 0, 0.0f, 120}, {1, 2, 30.0f, 120}, {2, 4, 60.0f, 180}, {3, 6, 120.0f, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        Quessa& q = Start();
        BattleStateInstance.difficulty = c.difficulty;
        q.action = 730;
        q.sequenceIndex = 1;
        QuessaObject* beam = Spawn(920, 300.0f, 100.0f, {0.0f, 0.0f, 10.0f, 1.0f});
        ASSERT_NE(beam, nullptr);
        for (int frame = 0; frame < 12; ++frame)
            beam->Update();
        std::vector<float> lifetimes;
        for (CharacterObjectExBase* o : Objects(920))
            if (o->sequenceIndex == 2)
                lifetimes.push_back(static_cast<QuessaObject*>(o)->P(3));
        EXPECT_EQ(lifetimes.size(), c.pieces);
        for (const float lifetime : lifetimes)
            EXPECT_EQ(lifetime, c.lifetime);

        QuessaObject* burst = Spawn(900, 300.0f, 100.0f, {0.0f, 0.0f, 12.0f});
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->objectCounters[1], c.linger);
    }
}

}  // namespace
}  // namespace quessa_test
