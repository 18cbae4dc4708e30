#pragma once

// Lirrow in the battle harness: against the test fighter standing still (a dummy that never
// presses anything), or a mirror match run by the game's battle manager from the fight call on.

#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "fighter/character_object_manager.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/lirrow/lirrow_object.h"
#include "game/match_settings.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace lirrow_test {

struct LirrowFixture : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder()
                         << " (the data kit writes it with every build)";
    }

    // Lirrow on the left against the test fighter on the right, both reset.
    Lirrow& StartVersusDummy(uint32_t seed = 1) {
        lirrow = &harness.AddFighter<Lirrow>(0, "lirrow", 0);
        dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(seed);
        return *lirrow;
    }

    // Her live objects of one action, in creation order.
    std::vector<LirrowObject*> Objects(Lirrow& f, int16_t action) {
        std::vector<CharacterObjectExBase*> all;
        f.objects->GetObjects(all);
        std::vector<LirrowObject*> out;
        for (CharacterObjectExBase* object : all)
            if (object->action == action && object->alive != 0)
                out.push_back(static_cast<LirrowObject*>(object));
        return out;
    }

    BattleHarness harness;
    Lirrow* lirrow = nullptr;
    TestFighter* dummy = nullptr;
};

// Lirrow at x 400 facing the test fighter at x 800, her objects made by hand.
struct LirrowObjectFixture : LirrowFixture {
    void Ready() {
        StartVersusDummy(5);
        lirrow->x = 400.0f;
        lirrow->direction = 1;
        dummy->x = 800.0f;
    }
    LirrowObject* Spawn(int16_t action, float atX, float atY, float p0, float p1, float p2, float p3 = 0.0f) {
        return static_cast<LirrowObject*>(lirrow->SpawnObject(action, atX, atY, 1, 1, p0, p1, p2, p3));
    }
};

// A Lirrow mirror match from its fight call on: the game's battle manager, not the test, runs
// every frame and decides the contacts.
struct LirrowInAMatch : LirrowFixture {
    void SetUp() override {
        LirrowFixture::SetUp();
        harness.BeginMatch(kModeVersusPlayers, 7, &MakeCharacter<Lirrow>);
        for (int frame = 0; frame < 400 && harness.Manager()->state != kBattleFight; ++frame)
            harness.Tick();
        ASSERT_EQ(harness.Manager()->state, kBattleFight);
    }

    Lirrow& Side(int side) { return static_cast<Lirrow&>(harness.Fighter(side)); }
};

}  // namespace lirrow_test
