// Tundrel's objects on the very edge of their rules: each case runs one object for a frame with a
// value exactly on the edge its rule names, and again a hair past it, and checks which side the
// rule took. His fading objects end at an alpha of the fade's step itself, his thinning ones only
// below it; a cloud pops at 45 frames, the homing orb lives 300; a standing whirlwind stands
// through its last counted frame; a ground wave ends off its floor and a thrown boulder bursts on
// it.
#include <gtest/gtest.h>

#include "fighter/shared_object_conventions.h"
#include "support/object_edge_cases.h"
#include "tundrel_fixture.h"

namespace tundrel_test {
namespace {

using shared_objects::SetAlpha;

struct TundrelObjectEdges : TundrelFixture {
    TundrelObject* Spawn(int16_t action, float y, float p2) {
        return static_cast<TundrelObject*>(tundrel->SpawnObject(action, 600.0f, y, 1, 1, 0.0f, 0.0f, p2));
    }
};

using EdgeCase = object_edges::EdgeCase<TundrelObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"a rock's burst smoke, fading by 8, ends at alpha 8",
     [](TundrelObjectEdges& t, bool past) {
         TundrelObject* smoke = t.Spawn(800, 300.0f, 1.0f);
         SetAlpha(*smoke, past ? 9 : 8);
         smoke->Update();
         return smoke->alive == 0;
     },
     true, false},
    {"the stamp's flash, thinning by 15, lives on at alpha 15",
     [](TundrelObjectEdges& t, bool past) {
         TundrelObject* flash = t.Spawn(852, 300.0f, 0.0f);
         SetAlpha(*flash, past ? 14 : 15);
         flash->Update();
         return flash->alive == 0;
     },
     false, true},
    {"a cloud drifts on at 44 frames and pops past them",
     [](TundrelObjectEdges& t, bool past) {
         TundrelObject* cloud = t.Spawn(816, 300.0f, 0.0f);
         cloud->sequenceElapsed = past ? 45 : 44;
         cloud->Update();
         return cloud->objectCounters[0] == 1;
     },
     false, true},
    {"the homing orb still flies at 299 frames and ends past them",
     [](TundrelObjectEdges& t, bool past) {
         TundrelObject* orb = t.Spawn(856, 300.0f, 1.0f);
         orb->sequenceElapsed = past ? 300 : 299;
         orb->Update();
         return orb->alive == 0;
     },
     false, true},
    {"a standing whirlwind still grows in the last frame it stands",
     [](TundrelObjectEdges& t, bool past) {
         TundrelObject* whirlwind = t.Spawn(813, 300.0f, 1.0f);
         whirlwind->objectCounters[1] = 80;
         whirlwind->sequenceElapsed = past ? 81 : 80;
         shared_objects::SetScale(*whirlwind, 0.5f);
         whirlwind->Update();
         return whirlwind->scaleX < 0.5f;
     },
     false, true},
    {"a ground wave runs on while it is exactly on the floor",
     [](TundrelObjectEdges& t, bool past) {
         TundrelObject* wave = t.Spawn(855, 0.0f, 3.0f);
         wave->y = wave->GetFloorHeight() + (past ? 0.5f : 0.0f);
         wave->Update();
         return wave->alive == 0;
     },
     false, true},
    {"a thrown boulder bursts on the floor and flies on just above it",
     [](TundrelObjectEdges& t, bool past) {
         TundrelObject* boulder = t.Spawn(815, 0.0f, 0.0f);
         boulder->y = boulder->GetFloorHeight() + (past ? 0.5f : 0.0f);
         boulder->Update();
         return boulder->alive == 0;
     },
     true, false},
};

TEST_F(TundrelObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<TundrelObjectEdges>(*this, kEdgeCases, [this] { Start(); });
}

}  // namespace
}  // namespace tundrel_test
