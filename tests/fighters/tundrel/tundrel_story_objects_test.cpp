// The objects of Tundrel's story attacks, started by their story actions: how fast they fire by the
// battle's difficulty, that they hurt the opponent through hit resolution, and that none of them
// goes on hitting once he is beaten.
#include <gtest/gtest.h>

#include <map>

#include "tundrel_story_fixture.h"

namespace tundrel_test {
namespace {

struct TundrelStoryObjects : TundrelStory {
    // He starts the story action at difficulty d, idle with no card in his hand.
    void StartAction(int16_t id, int32_t d) {
        Prepare(-1);
        BattleStateInstance.difficulty = d;
        tundrel->SetAction(id);
    }

    // The objects of the action in the sequence that were made since the last call (a pool slot
    // that was freed and made again shows a younger sequence).
    size_t NewOnes(int16_t action, int16_t sequence) {
        size_t count = 0;
        std::map<const TundrelObject*, int32_t> now;
        for (TundrelObject* o : Objects(action, sequence)) {
            const auto before = seen.find(o);
            if (before == seen.end() || before->second >= o->sequenceElapsed)
                ++count;
            now[o] = o->sequenceElapsed;
        }
        seen = std::move(now);
        return count;
    }

    std::map<const TundrelObject*, int32_t> seen;
};

// At full size the drawing vortex fires one shot every 20, 10, 4 or 2 frames by the difficulty,
// the scattering one every 12, 7, 3 or 1.
TEST_F(TundrelStoryObjects, TheVorticesFireFasterTheHarderTheBattle) {
    struct Case {
        int16_t call;
        int16_t vortex;
        int32_t every[4];
    };
    for (const Case& c : {Case{710, 900, {20, 10, 4, 2}}, Case{711, 901, {12, 7, 3, 1}}}) {
        for (int32_t d = 0; d < 4; ++d) {
            SCOPED_TRACE(testing::Message() << c.vortex << " at difficulty " << d);
            StartAction(c.call, d);
            for (int i = 0; i < 120 && (Objects(c.vortex, 0).empty() || Objects(c.vortex, 0).front()->scaleX < 1.0f); ++i)
                harness.Step();
            ASSERT_EQ(Objects(c.vortex, 0).size(), 1u);
            seen.clear();
            NewOnes(c.vortex, 2);
            size_t fired = 0;
            constexpr int kFrames = 60;
            for (int i = 0; i < kFrames; ++i) {
                harness.Step();
                fired += NewOnes(c.vortex, 2);
            }
            EXPECT_EQ(fired, static_cast<size_t>(kFrames / c.every[d]));
        }
    }
}

// A story attack whose body does not hit, and the object that hurts for it.
struct Attack {
    int16_t action;
    int16_t object;
};
constexpr Attack kObjectAttacks[] = {{710, 900}, {711, 901}};

TEST_F(TundrelStoryObjects, EachStoryAttackHurtsThroughItsObjects) {
    for (const Attack& a : kObjectAttacks) {
        SCOPED_TRACE(a.action);
        StartAction(a.action, 3);
        const int32_t life = dummy->life;
        bool made = false;
        for (int i = 0; i < 600 && dummy->life == life; ++i) {
            harness.Step();
            made = made || !Objects(a.object).empty();
        }
        EXPECT_TRUE(made);
        EXPECT_LT(dummy->life, life);
    }
}

// Once he is beaten, his story objects stop, burst or fade within a frame: the opponent takes no
// more damage from them.
TEST_F(TundrelStoryObjects, NoStoryObjectHitsOnceHeIsBeaten) {
    for (const Attack& a : kObjectAttacks) {
        SCOPED_TRACE(a.action);
        StartAction(a.action, 3);
        const int32_t life = dummy->life;
        for (int i = 0; i < 600 && dummy->life == life; ++i)
            harness.Step();
        ASSERT_LT(dummy->life, life) << "the attack hit";
        tundrel->life = 0;
        harness.Step();
        const int32_t after = dummy->life;
        harness.Step(300);
        EXPECT_EQ(dummy->life, after);
        EXPECT_TRUE(Objects(a.object).empty()) << "all gone";
    }
}

}  // namespace
}  // namespace tundrel_test
