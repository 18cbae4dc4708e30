// Ombrel's objects on the very edge of their rules: each case runs one object for a frame with a
// value exactly on the edge its rule names, and again a hair past it, and checks which side the
// rule took. The beams' hub goes once its alpha is 15 or less; the large orb comes to rest at
// speed 0; the sphere grows fast only below scale 6; a tethered shot lands on a floor level with
// it; a circling orb of the ring moves on at 45 frames; the drain seal never raises a beaten
// opponent's life.
#include <gtest/gtest.h>

#include "fighter/shared_object_conventions.h"
#include "ombrel_fixture.h"
#include "support/object_edge_cases.h"

namespace ombrel_test {
namespace {

using shared_objects::SetAlpha;
using shared_objects::SetScale;

struct OmbrelObjectEdges : OmbrelFixture {
    OmbrelObject* Spawn(int16_t action, float y, float p1, float p2) {
        return static_cast<OmbrelObject*>(ombrel->SpawnObject(action, 600.0f, y, 1, 1, 0.0f, p1, p2));
    }
};

using EdgeCase = object_edges::EdgeCase<OmbrelObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"the beams' hub, let go and shrunk, goes at alpha 15",
     [](OmbrelObjectEdges& t, bool past) {
         OmbrelObject* hub = t.Spawn(815, 300.0f, 0.0f, 0.0f);
         hub->objectCounters[0] = 1;
         hub->objectCounters[1] = 10;
         SetAlpha(*hub, past ? 16 : 15);
         hub->Update();
         return hub->alive == 0;
     },
     true, false},
    {"the large orb comes to rest once its speed is down to 0",
     [](OmbrelObjectEdges& t, bool past) {
         OmbrelObject* orb = t.Spawn(801, 300.0f, past ? 0.51f : 0.5f, 3.0f);
         orb->Update();
         return orb->objectCounters[0] == 1;
     },
     true, false},
    {"the sphere grows by a quarter only below scale 6",
     [](OmbrelObjectEdges& t, bool past) {
         OmbrelObject* sphere = t.Spawn(816, 300.0f, 0.0f, 12.0f);
         const float before = past ? 5.99f : 6.0f;
         SetScale(*sphere, before);
         sphere->Update();
         return sphere->scaleX - before > 0.1f;
     },
     false, true},
    {"a tethered shot lands on a floor level with it",
     [](OmbrelObjectEdges& t, bool past) {
         OmbrelObject* shot = t.Spawn(811, 0.0f, 0.0f, 0.0f);
         shot->y = shot->GetFloorHeight() + (past ? 0.5f : 0.0f);
         shot->Update();
         return shot->objectCounters[0] != 0;
     },
     true, false},
    {"a circling orb of the ring moves on at 45 frames",
     [](OmbrelObjectEdges& t, bool past) {
         OmbrelObject* orb = t.Spawn(820, 300.0f, 150.0f, 1.0f);
         orb->sequenceElapsed = past ? 44 : 45;
         orb->Update();
         return orb->sequenceIndex != 1;
     },
     true, false},
    {"the drain seal holds an opponent at 1 life and leaves a beaten one at 0",
     [](OmbrelObjectEdges& t, bool past) {
         OmbrelObject* seal = t.Spawn(852, 300.0f, 0.0f, 4.0f);
         seal->target->life = past ? 0 : 1;
         seal->Update();
         return seal->target->life >= 1;
     },
     true, false},
};

TEST_F(OmbrelObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<OmbrelObjectEdges>(*this, kEdgeCases, [this] { Start(); });
}

}  // namespace
}  // namespace ombrel_test
