#pragma once

// Hestra in the battle harness: against the test fighter standing still (a dummy that never
// presses anything).

#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "fighter/character_object_manager.h"
#include "fighters/hestra/hestra.h"
#include "fighters/hestra/hestra_object.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace hestra_test {

struct HestraFixture : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder()
                         << " (the data kit writes it with every build)";
    }

    // Hestra on the left against the test fighter on the right, both reset.
    Hestra& StartVersusDummy(uint32_t seed = 1) {
        hestra = &harness.AddFighter<Hestra>(0, "hestra", 0);
        dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(seed);
        return *hestra;
    }

    // Her live objects of one action (every action for -1; and sequence, when given), in creation
    // order.
    std::vector<HestraObject*> Objects(Hestra& f, int16_t action, int16_t sequence = -1) {
        std::vector<CharacterObjectExBase*> all;
        f.objects->GetObjects(all);
        std::vector<HestraObject*> out;
        for (CharacterObjectExBase* object : all)
            if ((action < 0 || object->action == action) && object->alive != 0 &&
                (sequence < 0 || object->sequenceIndex == sequence))
                out.push_back(static_cast<HestraObject*>(object));
        return out;
    }

    // The companion (899 in one of its states, not a trail spark or afterimage); null when none.
    HestraObject* Companion(Hestra& f) {
        for (HestraObject* o : Objects(f, Hestra::kCompanion))
            if (o->sequenceIndex != 1 && o->sequenceIndex != 4)
                return o;
        return nullptr;
    }

    BattleHarness harness;
    Hestra* hestra = nullptr;
    TestFighter* dummy = nullptr;
};

}  // namespace hestra_test
