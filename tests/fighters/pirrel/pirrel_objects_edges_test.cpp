// Pirrel's objects on the very edge of their rules: each case runs one object for a frame with a
// value exactly on the edge its rule names, and again a hair past it, and checks which side the
// rule took. Her bullet bursts from its 60th frame and stays inside its box at y -160; the
// straight shot ends its flight only after its 40th frame; a disc's trail with an inclusive fade
// of 15 ends at alpha 15; the homing orb drifts away only below 0 life; a rising particle is
// gathered from y 720; the storm blows while her link time is at least 14; the bolt lands its
// impact only below a height of 75; the tornado turns at x 1240; a haste particle is lit only once
// its alpha exceeds 235.
#include <gtest/gtest.h>

#include "fighter/shared_object_conventions.h"
#include "pirrel_fixture.h"
#include "support/object_edge_cases.h"

namespace pirrel_test {
namespace {

using shared_objects::SetAlpha;

struct PirrelObjectEdges : PirrelFixture {
    PirrelObject* Spawn(int16_t action, float x, float y, float p0, float p1, float p2) {
        return static_cast<PirrelObject*>(pirrel->SpawnObject(action, x, y, 1, 1, p0, p1, p2));
    }
};

using EdgeCase = object_edges::EdgeCase<PirrelObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"a bullet bursts once its elapsed frames reach 60",
     [](PirrelObjectEdges& t, bool past) {
         PirrelObject* bullet = t.Spawn(800, 600.0f, 300.0f, 0.0f, 10.0f, 0.0f);
         bullet->sequenceElapsed = past ? 59 : 60;
         bullet->Update();
         return bullet->sequenceIndex == 1;
     },
     true, false},
    {"a bullet stays inside its box at y -160",
     [](PirrelObjectEdges& t, bool past) {
         PirrelObject* bullet = t.Spawn(800, 600.0f, past ? -160.5f : -160.0f, 0.0f, 10.0f, 0.0f);
         bullet->Update();
         return bullet->alive == 0;
     },
     false, true},
    {"a straight shot ends its flight once its elapsed frames are above 40",
     [](PirrelObjectEdges& t, bool past) {
         PirrelObject* shot = t.Spawn(804, 600.0f, 300.0f, 0.0f, 10.0f, 0.0f);
         shot->sequenceElapsed = past ? 41 : 40;
         shot->Update();
         return shot->sequenceIndex != 0;
     },
     false, true},
    {"a disc's trail with an inclusive fade of 15 ends at alpha 15",
     [](PirrelObjectEdges& t, bool past) {
         PirrelObject* trail = t.Spawn(807, 600.0f, 300.0f, 0.0f, 0.0f, 1.0f);
         SetAlpha(*trail, past ? 15 : 16);
         trail->Update();
         return trail->alive == 0;
     },
     false, true},
    {"the homing orb drifts away once its life is below 0",
     [](PirrelObjectEdges& t, bool past) {
         PirrelObject* orb = t.Spawn(825, 600.0f, 300.0f, 600.0f, 300.0f, 0.0f);
         orb->life = past ? -1 : 0;
         orb->Update();
         return orb->sequenceIndex == 2;
     },
     false, true},
    {"a rising particle is gathered from y 720",
     [](PirrelObjectEdges& t, bool past) {
         PirrelObject* particle = t.Spawn(827, 600.0f, past ? 719.5f : 720.0f, -90.0f, 0.0f, 1.0f);
         t.pirrel->gatherCount = 0;
         particle->Update();
         return t.pirrel->gatherCount == 1;
     },
     true, false},
    {"the storm blows up while her link time is at least 14",
     [](PirrelObjectEdges& t, bool past) {
         PirrelObject* storm = t.Spawn(852, 600.0f, 300.0f, 0.0f, 0.0f, 0.0f);
         t.pirrel->linkFrames = past ? 13 : 14;
         storm->Update();
         return storm->objectValues[1] > 0.0f;
     },
     true, false},
    {"the bolt lands its impact only below a height of 75",
     [](PirrelObjectEdges& t, bool past) {
         PirrelObject* segment = t.Spawn(853, 600.0f, past ? 74.5f : 75.0f, 0.0f, 75.0f, 9.0f);
         segment->sequenceElapsed = 2;
         segment->Update();
         return !t.Objects(853, 12).empty();
     },
     false, true},
    {"the tornado turns back at x 1240",
     [](PirrelObjectEdges& t, bool past) {
         PirrelObject* tornado = t.Spawn(902, past ? 1239.5f : 1240.0f, 0.0f, 0.0f, 5.0f, 0.0f);
         tornado->Update();
         return tornado->direction == -1;
     },
     true, false},
    {"a haste particle is lit once its alpha exceeds 235",
     [](PirrelObjectEdges& t, bool past) {
         PirrelObject* particle = t.Spawn(857, 600.0f, 300.0f, 0.0f, 1.0f, 1.0f);
         SetAlpha(*particle, past ? 216 : 215);
         particle->Update();
         return particle->objectCounters[0] == 1;
     },
     false, true},
};

TEST_F(PirrelObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<PirrelObjectEdges>(*this, kEdgeCases, [this] { Start(); });
}

}  // namespace
}  // namespace pirrel_test
