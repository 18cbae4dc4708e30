#pragma once

// Objects on the very edge of their rules, as a table: each case runs an object with a value
// exactly on the edge its rule names (`past` false) and again a hair to the other side (true),
// and reports whether the rule took its branch (or, for a bound, whether the value ended on it).

#include <gtest/gtest.h>

#include <functional>
#include <span>

namespace object_edges {

template <class Fixture>
struct EdgeCase {
    const char* rule;
    std::function<bool(Fixture&, bool past)> run;
    bool onEdge;
    bool pastEdge;
};

// Runs every case on both sides of its edge, each from a fresh start: `start` readies the
// fixture (a fighter put back on its feet) before each run.
template <class Fixture, class Start>
void ExpectEachEdgeAsWorded(Fixture& fixture, std::span<const EdgeCase<Fixture>> cases, Start start) {
    for (const EdgeCase<Fixture>& c : cases) {
        for (const bool past : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.rule << (past ? " (past the edge)" : " (on the edge)"));
            start();
            EXPECT_EQ(c.run(fixture, past), past ? c.pastEdge : c.onEdge);
        }
    }
}

}  // namespace object_edges
