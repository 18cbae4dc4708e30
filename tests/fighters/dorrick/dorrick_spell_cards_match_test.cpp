// Dorrick's spell cards hit: each card played from the hand hurts the test fighter through the
// battle's hit resolution (205 through the missiles its orbs fire at his next skill; the barrier
// of 206 and the field of 210 have no attack).
#include <gtest/gtest.h>

#include "battle/battle_manager_base.h"
#include "dorrick_skill_fixture.h"
#include "fighters/dorrick/dorrick.h"
#include "support/battle_harness.h"

namespace dorrick_test {
namespace {

struct DorrickSpellCardHits : DorrickSkillFixture {
    void SetUp() override {
        DorrickSkillFixture::SetUp();
        harness.ResolveHitsWith(&manager);
    }
    HitTestManager manager;
};

struct CardHit {
    int16_t card;
    float distance;  // of the test fighter ahead
    float height;    // Dorrick's
    int16_t then;    // a skill he starts once the card has ended (0 none)
};

// clang-format off
const CardHit kCardHits[] = {
    {200, 300, 0, 0},  {201, 300, 0, 0},  {202, 120, 0, 0},   {203, 60, 0, 0},
    {204, 150, 0, 0},  {205, 400, 0, 500}, {207, 60, 0, 0},   {211, 400, 0, 0},
    {212, 300, 0, 0},  {213, 250, 0, 0},  {201, 450, 100, 0}, {211, 400, 250, 0},
};
// clang-format on

TEST_F(DorrickSpellCardHits, EachSpellCardFromTheHandHurtsTheOpponent) {
    for (const CardHit& c : kCardHits) {
        SCOPED_TRACE(c.card);
        SCOPED_TRACE(c.height);
        opponentX = 400.0f + c.distance;
        Prepare(c.height);
        Dorrick& d = *dorrick;
        dummy->life = dummy->maxLife;
        dummy->direction = -1;
        dummy->SetAction(kActionStand);
        const int16_t life = dummy->life;
        const int16_t action = Card(c.card);
        ASSERT_GE(action, 600);
        bool hurt = false;
        for (int frame = 0; frame < 900 && !hurt; ++frame) {
            if (c.then != 0 && d.action == kActionStand)
                d.SetAction(c.then);
            Step();
            hurt = dummy->life < life;
        }
        EXPECT_TRUE(hurt) << "no damage from card " << c.card;
    }
}

}  // namespace
}  // namespace dorrick_test
