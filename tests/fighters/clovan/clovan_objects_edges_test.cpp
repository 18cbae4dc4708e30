// Clovan's objects on the very edge of their rules: each case runs one object for a frame with a
// value exactly on the edge its rule names, and again a hair past it, and checks which side the
// rule took. Her shot bursts only once its frame has shown more than 180 frames, and on reaching
// the ground line; the main bolt splits from its 60th frame; the falling bolt sheds its debris
// ring at 200 above the floor; a pillar's debris ends at alpha 5 from its 12th frame; the falling
// ball bursts at its lifetime of 90; an evasion ring ends below alpha 16; the homing star ends from
// its 240th frame; the warning line turns into the beam at its 60th frame; the overlay falls on at
// y 800.
#include <gtest/gtest.h>

#include "clovan_fixture.h"
#include "fighter/shared_object_conventions.h"
#include "support/object_edge_cases.h"

namespace clovan_test {
namespace {

using shared_objects::SetAlpha;

struct ClovanObjectEdges : ClovanFixture {
    ClovanObject* Spawn(int16_t action, float x, float y, float p0, float p1, float p2) {
        return static_cast<ClovanObject*>(clovan->SpawnObject(action, x, y, 1, 1, p0, p1, p2));
    }
};

using EdgeCase = object_edges::EdgeCase<ClovanObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"a shot bursts once its frame has shown more than 180 frames",
     [](ClovanObjectEdges& t, bool past) {
         ClovanObject* shot = t.Spawn(800, 600.0f, 300.0f, 0.0f, 0.0f, 0.0f);
         shot->frameTimer = past ? 181 : 180;
         shot->Update();
         return shot->sequenceIndex == 1;
     },
     false, true},
    {"a shot bursts on reaching the ground line",
     [](ClovanObjectEdges& t, bool past) {
         ClovanObject* shot = t.Spawn(800, 600.0f, past ? 0.5f : 0.0f, 0.0f, 0.0f, 0.0f);
         shot->Update();
         return shot->sequenceIndex == 1;
     },
     true, false},
    {"the main bolt splits once its elapsed frames reach 60",
     [](ClovanObjectEdges& t, bool past) {
         ClovanObject* bolt = t.Spawn(801, 600.0f, 300.0f, 0.0f, 5.0f, 0.0f);
         bolt->sequenceElapsed = past ? 59 : 60;
         bolt->Update();
         return bolt->alive == 0;
     },
     true, false},
    {"the falling bolt sheds its debris ring at 200 above the floor",
     [](ClovanObjectEdges& t, bool past) {
         ClovanObject* bolt = t.Spawn(802, 600.0f, past ? 200.5f : 200.0f, 90.0f, 5.0f, 0.0f);
         bolt->Update();
         return !t.Objects(802, 2).empty();
     },
     true, false},
    {"a pillar's debris fading from its 12th frame ends at alpha 5",
     [](ClovanObjectEdges& t, bool past) {
         ClovanObject* debris = t.Spawn(812, 600.0f, 300.0f, 0.0f, 5.0f, 4.0f);
         debris->sequenceElapsed = 12;
         SetAlpha(*debris, past ? 6 : 5);
         debris->Update();
         return debris->alive == 0;
     },
     true, false},
    {"the falling ball bursts once its elapsed frames reach its lifetime of 90",
     [](ClovanObjectEdges& t, bool past) {
         ClovanObject* ball = t.Spawn(816, 600.0f, 300.0f, 90.0f, 5.0f, 0.0f);
         ball->sequenceElapsed = past ? 89 : 90;
         ball->Update();
         return ball->sequenceIndex == 1;
     },
     true, false},
    {"an evasion ring fades on at alpha 16",
     [](ClovanObjectEdges& t, bool past) {
         ClovanObject* ring = t.Spawn(857, 600.0f, 300.0f, 0.0f, 0.0f, 1.0f);
         SetAlpha(*ring, past ? 15 : 16);
         ring->Update();
         return ring->alive == 0;
     },
     false, true},
    {"the homing star ends once its elapsed frames reach 240",
     [](ClovanObjectEdges& t, bool past) {
         ClovanObject* star = t.Spawn(861, 600.0f, 300.0f, 0.0f, 5.0f, 4.0f);
         star->sequenceElapsed = past ? 239 : 240;
         star->Update();
         return star->objectCounters[0] == 1;
     },
     true, false},
    {"the warning line turns into the beam at its 60th frame",
     [](ClovanObjectEdges& t, bool past) {
         ClovanObject* line = t.Spawn(930, 600.0f, 300.0f, 0.0f, 0.0f, 2.0f);
         line->sequenceElapsed = past ? 59 : 60;
         line->Update();
         return line->sequenceIndex == 3;
     },
     true, false},
    {"a falling overlay picture falls on at y 800",
     [](ClovanObjectEdges& t, bool past) {
         ClovanObject* picture = t.Spawn(995, 300.0f, past ? 770.5f : 770.0f, 0.0f, 0.0f, 1.0f);
         picture->Update();
         return picture->alive == 0;
     },
     false, true},
};

TEST_F(ClovanObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<ClovanObjectEdges>(*this, kEdgeCases, [this] { Start(); });
}

}  // namespace
}  // namespace clovan_test
