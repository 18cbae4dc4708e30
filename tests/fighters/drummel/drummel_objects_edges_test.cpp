// Drummel's objects on the very edge of their rules: each case runs one object for a frame with a
// value exactly on the edge its rule names, and again a hair past it, and checks which side the
// rule took. His orbs' box (x 1380), the thrown ball's (x 1380), the turret shot's (y -300, after
// its move) and the scenario carrier's (x 1480) hold their edges inside; the stream's fading
// sequence ends below alpha 11 and a fading guard spark below 20.
#include <gtest/gtest.h>

#include <functional>

#include "drummel_fixture.h"
#include "fighter/shared_object_conventions.h"
#include "support/object_edge_cases.h"

namespace drummel_test {
namespace {

using shared_objects::SetAlpha;

struct DrummelObjectEdges : DrummelFixture {
    DrummelObject* Spawn(int16_t action, float x, float y, float p0, float p1, float p2) {
        return static_cast<DrummelObject*>(drummel->SpawnObject(action, x, y, 1, 1, p0, p1, p2));
    }
};

using EdgeCase = object_edges::EdgeCase<DrummelObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"an orb's burst stays at x 1380",
     [](DrummelObjectEdges& t, bool past) {
         DrummelObject* burst = t.Spawn(800, past ? 1380.5f : 1380.0f, 300.0f, 0.0f, 0.0f, 1.0f);
         burst->Update();
         return burst->alive == 0;
     },
     false, true},
    {"a thrown ball above the floor flies on at x 1380",
     [](DrummelObjectEdges& t, bool past) {
         DrummelObject* ball = t.Spawn(821, past ? 1380.5f : 1380.0f, 300.0f, 0.0f, 0.0f, 3.0f);
         ball->Update();
         return ball->alive == 0;
     },
     false, true},
    {"a turret shot at rest stays at y -300",
     [](DrummelObjectEdges& t, bool past) {
         DrummelObject* shot = t.Spawn(827, 600.0f, past ? -300.5f : -300.0f, 0.0f, 0.0f, 1.0f);
         shot->Update();
         return shot->alive == 0;
     },
     false, true},
    {"the scenario carrier carries him on at x 1480",
     [](DrummelObjectEdges& t, bool past) {
         DrummelObject* carrier = t.Spawn(999, past ? 1480.5f : 1480.0f, 0.0f, 0.0f, 0.0f, 0.0f);
         carrier->Update();
         return carrier->alive == 0;
     },
     false, true},
    {"the stream's fading sequence ends once its alpha is below 11",
     [](DrummelObjectEdges& t, bool past) {
         DrummelObject* fading = t.Spawn(852, 600.0f, 300.0f, 0.0f, 0.0f, 3.0f);
         SetAlpha(*fading, past ? 10 : 11);
         fading->Update();
         return fading->alive == 0;
     },
     false, true},
    {"a guard spark that fades ends once its alpha is below 20",
     [](DrummelObjectEdges& t, bool past) {
         DrummelObject* spark = t.Spawn(998, 600.0f, 300.0f, 0.0f, 0.0f, 0.0f);
         spark->objectCounters[0] = 1;
         SetAlpha(*spark, past ? 19 : 20);
         spark->Update();
         return spark->alive == 0;
     },
     false, true},
};

TEST_F(DrummelObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<DrummelObjectEdges>(*this, kEdgeCases, [this] { Start(); });
}

}  // namespace
}  // namespace drummel_test
