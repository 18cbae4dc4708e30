// The figures a player feels of Hestra, as tables: what her skill objects start with at each
// learned level of their card, how long the companion chases and how many shots it fires by
// level, what her story attacks throw at each computer difficulty, and the frames of her holds
// and freezes.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "hestra_skill_fixture.h"

namespace hestra_test {
namespace {

struct HestraFigures : HestraSkillFixture {
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        HestraSkillFixture::TearDown();
    }

    HestraObject* Spawn(int16_t action, std::vector<float> params) {
        return static_cast<HestraObject*>(
            hestra->SpawnObject(action, 400.0f, 100.0f, 1, 1, params.data(), static_cast<int32_t>(params.size())));
    }

    int CountOf(int16_t action, int16_t sequence) const {
        int n = 0;
        for (const SkillSpawn& s : spawned)
            n += s.action == action && s.sequence == sequence ? 1 : 0;
        return n;
    }
};

// The orb's loop life and speed by the level of card 100, the strong wave's hits by card 104, the
// boomerang's two hits.
TEST_F(HestraFigures, SkillObjectsStartWithWhatTheirCardLevelGives) {
    struct Case {
        const char* what;
        int16_t action;
        std::vector<float> params;
        int card;
        int8_t level;
        int hits;
        int life;     // objectCounters[0], -1 not checked
        float speed;  // vx, < 0 not checked
    };
    const Case cases[] = {
        {"810 orb at level 0", 810, {0, 0, 0}, 0, 0, 1, 30, 2.0f},
        {"810 orb at level 1", 810, {0, 0, 1}, 0, 1, 1, 50, 3.0f},
        {"810 orb at level 3", 810, {0, 0, 2}, 0, 3, 1, 50, 3.0f},
        {"810 orb at level 4", 810, {0, 0, 3}, 0, 4, 1, 80, 4.0f},
        {"815 wave", 815, {10, 0, 0, 120}, 4, 1, 1, -1, -1.0f},
        {"815 strong wave at level 3", 815, {10, 0, 3, 120}, 4, 3, 1, -1, -1.0f},
        {"815 strong wave at level 4", 815, {10, 0, 3, 120}, 4, 4, 2, -1, -1.0f},
        {"820 boomerang", 820, {30, 20, 0}, 8, 0, 2, -1, -1.0f},
        {"822 dive's hit box", 822, {0, 0, 1}, 10, 0, 0, -1, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare({{c.card, c.level}});
        const HestraObject* object = Spawn(c.action, c.params);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->hitCounter, c.hits);
        if (c.life >= 0)
            EXPECT_EQ(object->objectCounters[0], c.life);
        if (c.speed >= 0.0f)
            EXPECT_FLOAT_EQ(object->vx, c.speed);
    }
}

// A hit of the dash-through makes the idle companion chase the opponent (card 103's level + 6)
// x 30 frames; the volley fires 3, 4 or 5 weaving shots by the level of card 111.
TEST_F(HestraFigures, TheCompanionChasesAndFiresByItsCardsLevel) {
    struct Chase {
        int8_t level;
        int16_t frames;
    };
    for (const Chase c : {Chase{0, 180}, Chase{2, 240}, Chase{4, 300}}) {
        SCOPED_TRACE(testing::Message() << "card 103 at level " << int{c.level});
        Prepare({{3, c.level}});
        HestraObject* companion = Companion(*hestra);
        ASSERT_NE(companion, nullptr);
        hestra->companionChaseTimer = 0;
        companion->SetSequence(8);
        companion->hitResult = 1;
        Step();
        EXPECT_EQ(hestra->companionChaseTimer, c.frames);
    }
    struct Volley {
        int8_t level;
        int shots;
        float kind;
    };
    for (const Volley v : {Volley{1, 3, 5.0f}, Volley{2, 4, 5.0f}, Volley{3, 4, 0.0f}, Volley{4, 5, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "card 111 at level " << int{v.level});
        Prepare({{11, v.level}});
        HestraObject* companion = Companion(*hestra);
        ASSERT_NE(companion, nullptr);
        companion->SetSequence(0);
        hestra->companionOrder = 6;
        for (int frame = 0; frame < 160; ++frame)
            Step();
        const auto kind = static_cast<int16_t>(v.kind);
        EXPECT_EQ(CountOf(823, kind), v.shots);
        EXPECT_EQ(companion->sequenceIndex, 0) << "back to idle";
    }
}

// The story attacks by the computer difficulty: the slash beam's second beam and its ring of
// bullets, the homing emitter's interval and flowers, the companion's barrage rings.
TEST_F(HestraFigures, StoryAttacksGrowWithTheDifficulty) {
    struct Case {
        int8_t difficulty;
        int beams;
        int ringBullets;
        int16_t emitterInterval;
        int16_t emitterFlowers;
        int barrageRing;
    };
    const Case cases[] = {
        {0, 1, 0, 30, 4, 8},
        {1, 1, 10, 25, 7, 12},
        {2, 1, 18, 20, 10, 16},
        {3, 2, 36, 15, 12, 20},  // each of the two beams fires its own ring
    };
    opponentX = 900.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << int{c.difficulty});
        BattleStateInstance.difficulty = c.difficulty;
        Start(710);
        RunWhile(710);
        EXPECT_EQ(CountOf(900, 0), c.beams);
        EXPECT_EQ(CountOf(900, 2), c.ringBullets);

        Prepare();
        const HestraObject* emitter = Spawn(901, {0, 20, 6});
        EXPECT_EQ(emitter->objectCounters[1], c.emitterInterval);
        EXPECT_EQ(emitter->objectCounters[2], c.emitterFlowers);

        Prepare();
        hestra->SetAction(740);
        HestraObject* companion = Companion(*hestra);
        ASSERT_NE(companion, nullptr);
        companion->SetSequence(HestraObject::kStoryBarrage);
        Step();
        EXPECT_EQ(CountOf(930, 3), c.barrageRing);
    }
}

// Her holds and freezes: a declaration stops the opponent 40 frames; the counter card 608 holds
// the caught opponent in a 60-frame hit-stop, proof against shots, every frame of its hold; the
// rising slash 520 is proof against strikes for 2 frames once card 101 is learned.
TEST_F(HestraFigures, HoldsAndFreezesLastTheirFrames) {
    opponentX = 1300.0f;
    Start(600);
    hestra->hand = {HandCard{200, 1, {}}};
    hestra->cardsInHand = 1;
    while (hestra->action == 600 && !hestra->FrameBegins(0, 5))
        Step();
    ASSERT_TRUE(hestra->FrameBegins(0, 5));
    // Asked for in her frame, it starts in the same pass.
    EXPECT_EQ(hestra->opponentFreezeRequest + hestra->opponentFreeze, 40);

    Start(608);
    hestra->SetSequence(1);
    hestra->hitResult = 1;
    dummy->hitStop = 0;
    dummy->projectileInvulnerable = 0;
    Step();
    EXPECT_EQ(dummy->hitStop, 60);
    EXPECT_EQ(dummy->projectileInvulnerable, 3);

    struct Guard {
        int8_t level;
        int16_t invulnerable;
    };
    for (const Guard g : {Guard{-1, 0}, Guard{0, 0}, Guard{1, 2}}) {
        SCOPED_TRACE(testing::Message() << "card 101 at level " << int{g.level});
        Prepare({{1, g.level}});
        hestra->strikeInvulnerable = 0;
        hestra->SetAction(520);
        EXPECT_EQ(hestra->strikeInvulnerable, g.invulnerable);
    }
}

}  // namespace
}  // namespace hestra_test
