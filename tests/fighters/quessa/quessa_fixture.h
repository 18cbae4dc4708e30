#pragma once

// Quessa in the battle harness against the test fighter standing still, or against herself.

#include <vector>

#include "fighter/character_object.h"
#include "fighter/character_object_manager.h"
#include "fighters/quessa/quessa.h"
#include "support/fighter_arena.h"

namespace quessa_test {

using test_support::Script;

struct QuessaFixture : test_support::FighterArena<Quessa> {
    Quessa& Start(uint32_t seed = 1, uint8_t control = 0, std::deque<uint16_t> deck = {}) {
        return StartVersusDummy("quessa", seed, control, std::move(deck));
    }
    // The fighter's live objects of that action.
    std::vector<CharacterObjectExBase*> Objects(int16_t action) const {
        std::vector<CharacterObjectExBase*> all;
        fighter->objects->GetObjects(all);
        std::vector<CharacterObjectExBase*> found;
        for (CharacterObjectExBase* object : all)
            if (object->alive != 0 && object->action == action)
                found.push_back(object);
        return found;
    }
    // The fighter on the floor, still, in the action given (its start values applied).
    Quessa& StartIn(int16_t action) {
        Quessa& q = Start();
        q.SetAction(action);
        return q;
    }
};

}  // namespace quessa_test
