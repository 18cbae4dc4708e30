// Vantor's objects on the very edge of their rules: each case runs one object for a frame with a
// value exactly on the edge its rule names, and again a hair past it, and checks which side the
// rule took. A spinning shot ends at alpha 15 itself, a homing shot's burst fades on at alpha 10,
// an orb's trail particle ends at alpha 10 itself; the ground trap goes off for an opponent
// exactly 120 away, a launched blade leaves once its waiting frames reach its delay (compared as
// floats), the bouncing ball turns only beyond x 1260, and a gathering particle is fully shown
// only from alpha 241.
#include <gtest/gtest.h>

#include <functional>

#include "fighter/shared_object_conventions.h"
#include "support/object_edge_cases.h"
#include "vantor_object_fixture.h"

namespace vantor_test {
namespace {

using shared_objects::SetAlpha;

struct VantorObjectEdges : VantorObjectFixture {
    void Ready() {
        StartVersusDummy();
        BattleStateInstance.difficulty = 0;
        vantor->x = 300.0f;
        dummy->x = 900.0f;
    }
};

using EdgeCase = object_edges::EdgeCase<VantorObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"a spinning shot that has spun out ends at alpha 15 itself",
     [](VantorObjectEdges& t, bool past) {
         VantorObject* shot = t.Spawn(807, {0.0f, 0.0f, 0.0f}, 600.0f, 300.0f);
         shot->sequenceElapsed = 10;
         SetAlpha(*shot, past ? 16 : 15);
         shot->Update();
         return shot->alive == 0;
     },
     true, false},
    {"a homing shot's burst fades on at alpha 10 and ends below it",
     [](VantorObjectEdges& t, bool past) {
         VantorObject* burst = t.Spawn(801, {0.0f, 0.0f, 2.0f, 0.0f}, 600.0f, 300.0f);
         burst->sequenceElapsed = 5;
         SetAlpha(*burst, past ? 9 : 10);
         burst->Update();
         return burst->alive == 0;
     },
     false, true},
    {"an orb's trail particle ends at alpha 10 itself",
     [](VantorObjectEdges& t, bool past) {
         VantorObject* particle = t.Spawn(811, {0.0f, 5.0f, 5.0f}, 600.0f, 300.0f);
         SetAlpha(*particle, past ? 11 : 10);
         particle->Update();
         return particle->alive == 0;
     },
     true, false},
    {"the ground trap goes off for an opponent exactly 120 away at its height",
     [](VantorObjectEdges& t, bool past) {
         VantorObject* trap = t.Spawn(817, {0.0f, 0.0f, 0.0f}, 600.0f, 0.0f);
         trap->sequenceElapsed = 30;
         t.dummy->x = past ? 720.5f : 720.0f;
         t.dummy->y = 0.0f;
         trap->Update();
         return trap->sequenceIndex == 6;
     },
     true, false},
    {"a launched blade leaves once its waiting frames reach its delay, compared as floats",
     [](VantorObjectEdges& t, bool past) {
         VantorObject* blade = t.Spawn(822, {0.0f, 5.0f, 0.0f, past ? 20.5f : 20.0f}, 600.0f, 300.0f);
         blade->sequenceElapsed = 20;
         blade->Update();
         return blade->frameIndex == 1;
     },
     true, false},
    {"the bouncing ball turns back only beyond x 1260",
     [](VantorObjectEdges& t, bool past) {
         VantorObject* ball = t.Spawn(858, {0.0f, 0.0f, 0.0f}, past ? 1260.5f : 1260.0f, 300.0f);
         ball->Update();
         return ball->direction == -1;
     },
     false, true},
    {"a gathering particle is fully shown only from alpha 241",
     [](VantorObjectEdges& t, bool past) {
         VantorObject* particle = t.Spawn(970, {0.0f, 50.0f, 0.0f}, 600.0f, 300.0f);
         SetAlpha(*particle, past ? 240 : 241);
         particle->Update();
         return particle->objectCounters[0] == 2;
     },
     true, false},
};

TEST_F(VantorObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<VantorObjectEdges>(*this, kEdgeCases, [this] { Ready(); });
}

}  // namespace
}  // namespace vantor_test
