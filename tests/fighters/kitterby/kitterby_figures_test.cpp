// The figures a player feels of Kitterby, as tables: what her actions start with (the hits an
// attack may land, whether it counts as having hit already, the card whose level scales it, the
// share of the speed an air attack keeps, the strike-proof frames card 105 gives her spin, the hits
// card 110 gives her dash by its level), and how many shots her B and C normals let go for their
// spirit.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/input/input_types.h"
#include "battle/battle_state.h"
#include "kitterby_fixture.h"
#include "support/spell_card_run.h"
#include "support/stub_battle_manager.h"

namespace kitterby_test {
namespace {

using KitterbyFigures = KitterbyFixture;

// Before each start she moves at (10, 20) under gravity 1 with hit result 5, 9 hits left, the skill
// card index 7 and no strike-proof frames; -1 in a row means the start leaves the field as it was.
TEST_F(KitterbyFigures, HerActionsStartWithTheirHitsSpeedsAndCards) {
    struct Case {
        int16_t action;
        int8_t level105;  // card 105's level
        int8_t level110;  // card 110's level
        float vx, vy, ay;
        int8_t hitResult;
        int8_t hits;
        int8_t skillIndex;
        int16_t strikeProof;
    };
    const Case cases[] = {
        // Without the airborne flag the close normal starts from rest.
        {300, 0, 0, 0.0f, 0.0f, 0.0f, 0, 1, -1, 0},
        {305, 0, 0, 9.0f, 20.0f, 1.0f, 0, 4, -1, 0},
        {307, 0, 0, 2.0f, 4.0f, 0.0f, 0, 4, -1, 0},
        {404, 0, 0, 3.0f, 6.0f, 0.0f, 0, -1, -1, 0},
        {414, 0, 0, 1.0f, 2.0f, 0.0f, 0, -1, -1, 0},
        {502, 0, 0, 5.0f, 4.0f, 0.0f, 1, -1, 0, 0},
        {505, 0, 0, 0.0f, 0.0f, 0.0f, 1, 1, 4, 0},
        {521, 0, 0, 0.0f, 0.0f, 0.0f, 0, 99, 1, 0},
        {525, 2, 0, 0.0f, 0.0f, 0.0f, 0, 10, 5, 0},
        {525, 3, 0, 0.0f, 0.0f, 0.0f, 0, 10, 5, 2},
        {527, 4, 0, 10.0f, 4.0f, 0.0f, 0, 10, 5, 0},
        {550, 0, 1, 0.0f, 0.0f, 0.0f, 0, 3, 10, 0},
        {550, 0, 2, 0.0f, 0.0f, 0.0f, 0, 4, 10, 0},
        {553, 0, 3, 0.0f, 0.0f, 0.0f, 0, 5, 10, 0},
        {609, 0, 0, 0.0f, 0.0f, 0.0f, 1, -1, -1, 0},
        {613, 0, 0, 10.0f, 20.0f, 1.0f, 0, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " card 105 at " << int{c.level105} << ", card 110 at "
                                        << int{c.level110});
        Kitterby& f = Start();
        dummy->x = 1200.0f;
        f.skillLevels[5] = c.level105;
        f.skillLevels[10] = c.level110;
        f.vx = 10.0f;
        f.vy = 20.0f;
        f.ay = 1.0f;
        f.dashMomentum = 0;
        f.hitResult = 5;
        f.hitCounter = 9;
        f.skillIndex = 7;
        f.strikeInvulnerable = 0;
        f.SetAction(c.action);
        EXPECT_FLOAT_EQ(f.vx, c.vx);
        EXPECT_FLOAT_EQ(f.vy, c.vy);
        EXPECT_FLOAT_EQ(f.ay, c.ay);
        EXPECT_EQ(f.hitResult, c.hitResult);
        EXPECT_EQ(f.hitCounter, c.hits >= 0 ? c.hits : 9);
        EXPECT_EQ(f.skillIndex, c.skillIndex >= 0 ? c.skillIndex : 7);
        EXPECT_EQ(f.strikeInvulnerable, c.strikeProof);
    }
}

// How many shots each of her B and C normals lets go and what it costs, with the button let go at
// once or held throughout (the volleys fire on every third count while their sequence lasts, the
// shards on every fifth up to 60, the drops on every other up to 19).
TEST_F(KitterbyFigures, HerShotNormalsFireTheirShotsForTheirSpirit) {
    struct Case {
        int16_t action;
        bool held;
        int button;
        int16_t shot;
        float lastSequence;  // the shots start at sequence 0 up to this one (what they leave, later)
        size_t shots;
        int16_t spiritPaid;
    };
    const Case cases[] = {
        {400, false, 1, 800, 0.0f, 4, 200}, {400, true, 1, 800, 0.0f, 6, 200},  {402, false, 1, 800, 0.0f, 5, 200},
        {402, true, 1, 800, 0.0f, 7, 200},  {412, false, 2, 806, 1.0f, 2, 200}, {412, true, 2, 806, 1.0f, 13, 200},
        {418, false, 2, 808, 0.0f, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << (c.held ? " held" : " let go"));
        Kitterby& f = Start();
        dummy->x = 1200.0f;
        f.spirit = 1000;
        // Buttons count from 1 in the input word: B is its button 2, C its button 3.
        harness.SetInputScript(0, std::vector<InputWord>(400, c.held ? input_bits::Button(c.button + 1) : 0));
        f.SetAction(c.action);
        std::set<const KitterbyObject*> made;
        for (int i = 0; i < 300 && f.action == c.action; ++i) {
            harness.Step();
            for (const KitterbyObject* o : Objects(c.shot))
                if (o->Param(2) <= c.lastSequence)
                    made.insert(o);
        }
        EXPECT_EQ(made.size(), c.shots);
        EXPECT_EQ(1000 - f.spirit, c.spiritPaid);
    }
}

// Each move runs from its start until she leaves it; the row counts the objects of one kind (its
// action and a range of its sequences) that appeared meanwhile.
TEST_F(KitterbyFigures, WhatHerMovesLeaveBehindByLevelAndDifficulty) {
    struct Case {
        const char* what;
        int16_t action;
        int card;  // the skill card 100 + card learnt at `level`; -1 none
        int level;
        int32_t difficulty;
        int16_t object;
        int16_t firstSequence;
        int16_t lastSequence;
        size_t count;
    };
    const Case cases[] = {
        {"the shard burst at card 106's level 0", 545, 6, 0, 0, 821, 0, 1, 6},
        {"the shard burst at level 4", 545, 6, 4, 0, 821, 0, 1, 10},
        {"the shard burst's splashes", 545, 6, 4, 0, 989, 2, 2, 12},
        {"the fan's first orbiter", 570, 11, 4, 0, 827, 4, 4, 1},
        {"the fan at card 111's level 4", 570, 11, 4, 0, 827, 6, 6, 6},
        {"the fan below level 4", 571, 11, 3, 0, 827, 0, 0, 6},
        {"the volley card's triples", 603, -1, 0, 0, 853, 0, 0, 57},
        {"the volley card's singles", 603, -1, 0, 0, 853, 4, 4, 26},
        {"the sinking throw's spray", 608, -1, 0, 0, 858, 1, 1, 20},
        {"the summon barrage's tornadoes at difficulty 0", 710, -1, 0, 0, 900, 8, 9, 6},
        {"the summon barrage's tornadoes at difficulty 3", 710, -1, 0, 3, 900, 8, 9, 12},
        {"the flight's discs at difficulty 0", 720, -1, 0, 0, 911, 0, 0, 3},
        {"the flight's discs at difficulty 3", 720, -1, 0, 3, 911, 0, 0, 5},
        {"the low hover's seeds at difficulty 0", 730, -1, 0, 0, 920, 6, 6, 3},
        {"the low hover's seeds at difficulty 3", 730, -1, 0, 3, 920, 6, 6, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kitterby& f = Start();
        BattleStateInstance.difficulty = c.difficulty;
        if (c.card >= 0)
            Learn(f, c.card, c.level);
        f.spirit = 1000;
        f.SetAction(c.action);
        size_t made = 0;
        for (int tick = 0; tick < 2000 && f.action == c.action; ++tick)
            for (const KitterbyObject* o : test_support::StepAndCollect<KitterbyObject>(harness, f, c.object))
                made += o->sequenceIndex >= c.firstSequence && o->sequenceIndex <= c.lastSequence ? 1 : 0;
        BattleStateInstance.difficulty = 0;
        EXPECT_NE(f.action, c.action) << "she left the move";
        EXPECT_EQ(made, c.count);
    }
}

// The sinking throw's damage reaches the opponent through a battle manager.
struct KitterbyThrowFigures : KitterbyFixture {
    StubBattleManager manager;
    void TearDown() override {
        CBattleManagerBaseInstance = nullptr;
        KitterbyFixture::TearDown();
    }
};

// Caught, the opponent takes 29 ticks from frame 172 to 284 of the hold, each 50 (62 under weather
// 1, the quarter more truncated), and the throw at frame 300: 5000 (6250), both scaled as any blow.
TEST_F(KitterbyThrowFigures, TheSinkingThrowsTicksAndThrowByTheWeather) {
    struct Case {
        int32_t weather;
        int32_t tick;
        int32_t blow;
    };
    for (const Case c : {Case{0, 50, 5000}, Case{1, 62, 6250}}) {
        SCOPED_TRACE(c.weather);
        Kitterby& f = Start();
        CBattleManagerBaseInstance = &manager;
        harness.ResolveHitsWith(&manager);
        f.SetActionSequence(608, 1);
        f.actionCounters[0] = 1;
        f.Update();
        ASSERT_EQ(f.sequenceIndex, 3) << "caught";
        std::vector<int32_t> losses;
        int32_t throwLoss = 0;
        int32_t expectedThrow = 0;
        for (int frame = 0; frame < 400 && f.action == 608 && f.sequenceIndex == 3; ++frame) {
            f.weather = static_cast<int8_t>(c.weather);
            const int32_t lifeBefore = dummy->life;
            const int32_t elapsed = f.sequenceElapsed;
            const float scale = f.GetDamageScale();
            harness.Step();
            const int32_t loss = lifeBefore - dummy->life;
            if (loss == 0)
                continue;
            if (elapsed + 1 == 300) {
                throwLoss = loss;
                expectedThrow = static_cast<int32_t>(static_cast<float>(c.blow) * scale);
            } else {
                losses.push_back(loss);
            }
        }
        ASSERT_EQ(losses.size(), 29u);
        EXPECT_EQ(losses.front(), c.tick) << "the first tick, unprorated";
        EXPECT_EQ(throwLoss, expectedThrow);
        EXPECT_GT(throwLoss, 0);
    }
}

}  // namespace
}  // namespace kitterby_test
