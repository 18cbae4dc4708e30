// Gessamy's objects on the very edge of their rules: each case runs one object with a value exactly
// on the edge its rule names, and again a hair past it, and checks which side the rule took. The
// pair's ends pull together from the fourth frame of the pair (the frame the second end is first
// seen counted) and join 25 apart; a thrown ball flies 120 frames before it fades; an open gap
// counts at most 13 taken shots; a bullet's box holds x 1380 inside.
#include <gtest/gtest.h>

#include "gessamy_fixture.h"
#include "support/object_edge_cases.h"

namespace gessamy_test {
namespace {

struct GessamyObjectEdges : GessamyFixture {
    GessamyObject* Spawn(int16_t action, float x, float p0, float p1, float p2) {
        return static_cast<GessamyObject*>(gessamy->SpawnObject(action, x, 100.0f, 1, 1, p0, p1, p2));
    }

    // The first end of a pair at x 600, the second one placed far off at x 900.
    GessamyObject* FirstEndOfAPair() {
        gessamy->pairCount = 2;
        gessamy->pairSecondX = 900.0f;
        gessamy->pairSecondY = 100.0f;
        return Spawn(821, 600.0f, 0.0f, 1.0f, 0.0f);
    }
};

using EdgeCase = object_edges::EdgeCase<GessamyObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"the pair's ends still wait on the third frame of the pair and pull together on the fourth",
     [](GessamyObjectEdges& t, bool past) {
         GessamyObject* end = t.FirstEndOfAPair();
         for (int frame = 0; frame < (past ? 4 : 3); ++frame)
             end->Update();
         return end->x != 600.0f;
     },
     false, true},
    {"the pair's ends join 25 apart",
     [](GessamyObjectEdges& t, bool past) {
         GessamyObject* end = t.FirstEndOfAPair();
         end->objectCounters[4] = 5;
         t.gessamy->pairSecondX = past ? 625.5f : 625.0f;
         end->Update();
         return end->sequenceIndex != 0;
     },
     true, false},
    {"a thrown ball fades once it has flown 120 frames",
     [](GessamyObjectEdges& t, bool past) {
         GessamyObject* ball = t.Spawn(816, 600.0f, 0.0f, 5.0f, 1.0f);
         ball->hitCounter = 3;
         ball->sequenceElapsed = past ? 120 : 119;
         ball->Update();
         return ball->hitCounter == 0;
     },
     false, true},
    {"an open gap counts at most 13 taken shots",
     [](GessamyObjectEdges& t, bool past) {
         GessamyObject* gap = t.Spawn(820, 600.0f, 0.0f, 0.0f, 1.0f);
         const int16_t before = past ? 13 : 12;
         t.gessamy->absorbedCount = before;
         gap->hitResult = kHitClashHeld;
         gap->Update();
         return t.gessamy->absorbedCount == before;
     },
     false, true},
    {"a bullet stays at x 1380",
     [](GessamyObjectEdges& t, bool past) {
         GessamyObject* bullet = t.Spawn(800, past ? 1380.5f : 1380.0f, 0.0f, 0.0f, 0.0f);
         bullet->Update();
         return bullet->alive == 0;
     },
     false, true},
};

TEST_F(GessamyObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<GessamyObjectEdges>(*this, kEdgeCases, [this] { Start(); });
}

}  // namespace
}  // namespace gessamy_test
