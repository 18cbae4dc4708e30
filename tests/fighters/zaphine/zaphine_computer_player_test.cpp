// The computer Zaphine (the shared routine A) against a test dummy that stands still from the
// starting distance: she closes in and lands hits through the battle's hit resolution.
#include <gtest/gtest.h>

#include "battle/battle_manager_base.h"
#include "zaphine_fixture.h"

namespace zaphine_test {
namespace {

struct ZaphineComputer : ZaphineFixture {
    void TearDown() override {
        CBattleManagerBaseInstance = nullptr;
        ZaphineFixture::TearDown();
    }
    HitTestManager manager;
};

TEST_F(ZaphineComputer, LandsHitsOnAStandingDummyFromTheStartingDistance) {
    Zaphine& z = Start(1, kControlComputer);
    harness.ResolveHitsWith(&manager);
    CBattleManagerBaseInstance = &manager;
    z.x = 320.0f;
    dummy->x = 960.0f;
    int hits = 0;
    int16_t life = dummy->life;
    for (int frame = 0; frame < 6000 && hits < 5; ++frame) {
        harness.Step();
        if (dummy->life < life)
            ++hits;
        // The dummy never falls: it stays a target for the whole run.
        dummy->life = dummy->maxLife;
        life = dummy->life;
    }
    EXPECT_EQ(hits, 5);
}

}  // namespace
}  // namespace zaphine_test
