// Dorrick's objects on the very edge of their rules: each case runs one object for a frame with a
// value exactly on the edge its rule names, and again a hair to the other side, and checks which
// side the rule took: a fade "below n" against a fade "n or less", a scale shrunk to exactly 0,
// a height of exactly 1300 or -512, and a wait that must be exceeded.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dorrick_fixture.h"
#include "fighter/shared_object_conventions.h"
#include "support/object_edge_cases.h"

namespace dorrick_test {
namespace {

using shared_objects::SetAlpha;

struct DorrickObjectEdges : DorrickFixture {
    DorrickObject* Spawn(int16_t action, float x, float y, std::vector<float> params) {
        return static_cast<DorrickObject*>(
            dorrick->SpawnObject(action, x, y, 1, 1, params.data(), static_cast<int32_t>(params.size())));
    }
    size_t Count(int16_t action, int16_t sequence) const {
        size_t n = 0;
        for (DorrickObject* o : Objects(action))
            n += o->sequenceIndex == sequence ? 1 : 0;
        return n;
    }
};

using EdgeCase = object_edges::EdgeCase<DorrickObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"a spark of the B shots fades by 20 and ends only below 20",
     [](DorrickObjectEdges& t, bool past) {
         DorrickObject* spark = t.Spawn(800, 600.0f, 300.0f, {0.0f, 8.0f, 1.0f});
         SetAlpha(*spark, past ? 19 : 20);
         spark->Update();
         return spark->alive == 0;
     },
     false, true},
    {"a gathering particle fades by 5 and ends at 5 or less",
     [](DorrickObjectEdges& t, bool past) {
         DorrickObject* particle = t.Spawn(970, 600.0f, 300.0f, {0.0f, 200.0f, 0.0f});
         SetAlpha(*particle, past ? 6 : 5);
         particle->Update();
         return particle->alive == 0;
     },
     true, false},
    {"an orb of card 202 ends once its shrinking scale is 0 or below: out of the card on its first "
     "frame it grows to 0.1 and shrinks back to exactly 0",
     [](DorrickObjectEdges& t, bool past) {
         DorrickObject* orb = t.Spawn(852, 600.0f, 300.0f, {30.0f, 0.0f, 1.0f});
         if (past)
             shared_objects::SetScale(*orb, 0.05f);
         orb->Update();
         return orb->alive == 0;
     },
     true, false},
    {"a sinking pillar of card 212 ends once it is at y -512 or lower",
     [](DorrickObjectEdges& t, bool past) {
         DorrickObject* pillar = t.Spawn(862, 600.0f, past ? -511.5f : -512.0f, {-90.0f, 100.0f, 0.0f, 0.0f});
         pillar->life = -1;  // struck: it sinks at once
         pillar->Update();
         return pillar->alive == 0;
     },
     true, false},
    {"a rock of the 421 skill turns to fall once it is at y 1300 or more",
     [](DorrickObjectEdges& t, bool past) {
         DorrickObject* rock = t.Spawn(830, 600.0f, past ? 1299.5f : 1300.0f, {0.0f, 0.0f, 0.0f, 0.0f});
         rock->Update();
         return rock->sequenceIndex == 1;
     },
     true, false},
    {"the 22 skill's marker raises its pillar once its elapsed count exceeds its delay",
     [](DorrickObjectEdges& t, bool past) {
         DorrickObject* marker = t.Spawn(815, 600.0f, 0.0f, {0.0f, 30.0f, 4.0f});
         marker->sequenceElapsed = past ? 31 : 30;
         marker->Update();
         return t.Count(815, 0) > 0;
     },
     false, true},
};

TEST_F(DorrickObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<DorrickObjectEdges>(*this, kEdgeCases, [this] {
        Start();
        dorrick->y = 0.0f;
    });
}

}  // namespace
}  // namespace dorrick_test
