#pragma once

#include <functional>
#include <initializer_list>

class BattleHarness;

namespace test_support {

// A field that steers the match, changed in place.
struct FieldChange {
    const char* field;
    std::function<void()> apply;
};

// Each change, applied after the ones before it, moves the harness's state hash: the fields are
// seen by the per-frame comparison of replays and runs (a fighter class's own fields come in
// through its HashOwnState).
void ExpectEachChangesStateHash(const BattleHarness& harness, std::initializer_list<FieldChange> changes);

}  // namespace test_support
