// Elbrin's objects on the very edge of their rules: each case runs one object for a frame with a
// value exactly on the edge its rule names, and again a hair past it, and checks which side the
// rule took. His bullet stays inside the play area at y 1000, bursts only once its frame has
// shown more than 180 frames, and on reaching the floor; the emitter ends after its 45th frame and
// its puffs fade from their 40th; a thrown ball bursts only below the floor line; a released ball
// 5 below the floor is set back on it; the trap erupts with the opponent within 150 across; the
// mine bursts only with the opponent closer than 180; the short emitter ends after its 13th
// frame; the slow orb throws its 57th shot but no 58th; the large shot bursts after its 179th.
#include <gtest/gtest.h>

#include "elbrin_fixture.h"
#include "fighter/shared_object_conventions.h"
#include "support/object_edge_cases.h"

namespace elbrin_test {
namespace {

using shared_objects::SetAlpha;

struct ElbrinObjectEdges : ElbrinFixture {
    ElbrinObject* Spawn(int16_t action, float x, float y, float p0, float p1, float p2) {
        return static_cast<ElbrinObject*>(elbrin->SpawnObject(action, x, y, 1, 1, p0, p1, p2));
    }
};

using EdgeCase = object_edges::EdgeCase<ElbrinObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"a bullet stays inside the play area at y 1000",
     [](ElbrinObjectEdges& t, bool past) {
         ElbrinObject* bullet = t.Spawn(800, 600.0f, past ? 1000.5f : 1000.0f, 0.0f, 10.0f, 0.0f);
         bullet->Update();
         return bullet->alive == 0;
     },
     false, true},
    {"a bullet bursts once its frame has shown more than 180 frames",
     [](ElbrinObjectEdges& t, bool past) {
         ElbrinObject* bullet = t.Spawn(800, 600.0f, 300.0f, 0.0f, 10.0f, 0.0f);
         bullet->frameTimer = past ? 181 : 180;
         bullet->Update();
         return bullet->alive == 0;
     },
     false, true},
    {"a bullet bursts on reaching the floor",
     [](ElbrinObjectEdges& t, bool past) {
         ElbrinObject* bullet = t.Spawn(800, 600.0f, past ? 0.5f : 0.0f, 0.0f, 10.0f, 0.0f);
         bullet->Update();
         return bullet->alive == 0;
     },
     true, false},
    {"the emitter ends once its elapsed frames are above 45",
     [](ElbrinObjectEdges& t, bool past) {
         ElbrinObject* emitter = t.Spawn(805, 600.0f, 300.0f, 0.0f, 10.0f, 0.0f);
         emitter->sequenceElapsed = past ? 46 : 45;
         emitter->Update();
         return emitter->alive == 0;
     },
     false, true},
    {"an emitter's puff fades from its 40th frame",
     [](ElbrinObjectEdges& t, bool past) {
         ElbrinObject* puff = t.Spawn(805, 600.0f, 300.0f, 0.0f, 0.0f, 1.0f);
         puff->sequenceElapsed = past ? 39 : 40;
         SetAlpha(*puff, 10);
         puff->Update();
         return puff->alive == 0;
     },
     true, false},
    {"a thrown ball bursts only below the floor line",
     [](ElbrinObjectEdges& t, bool past) {
         ElbrinObject* ball = t.Spawn(808, 600.0f, past ? -0.5f : 0.0f, 0.0f, 0.0f, 1.0f);
         ball->hitCounter = 1;
         ball->Update();
         return ball->alive == 0;
     },
     false, true},
    {"a released ball 5 below the floor is set back on it",
     [](ElbrinObjectEdges& t, bool past) {
         ElbrinObject* ball = t.Spawn(815, 600.0f, past ? 44.5f : 45.0f, 0.0f, 0.0f, 7.0f);
         ball->life = 800;
         ball->Update();
         return ball->alive == 0;
     },
     false, true},
    {"the trap erupts with the opponent 150 across from it",
     [](ElbrinObjectEdges& t, bool past) {
         ElbrinObject* trap = t.Spawn(811, 600.0f, 0.0f, 0.0f, 0.0f, 10.0f);
         t.dummy->x = past ? 750.5f : 750.0f;
         t.dummy->y = 0.0f;
         trap->Update();
         return trap->alive == 0;
     },
     true, false},
    {"the mine bursts only with the opponent closer than 180",
     [](ElbrinObjectEdges& t, bool past) {
         ElbrinObject* mine = t.Spawn(821, 600.0f, 100.0f, 0.0f, 0.0f, 0.0f);
         mine->sequenceElapsed = 20;
         t.dummy->x = past ? 779.5f : 780.0f;
         t.dummy->y = 0.0f;
         mine->Update();
         return mine->alive == 0;
     },
     false, true},
    {"the short emitter ends once its elapsed frames are above 13",
     [](ElbrinObjectEdges& t, bool past) {
         ElbrinObject* emitter = t.Spawn(825, 600.0f, 300.0f, 0.0f, 10.0f, 0.0f);
         emitter->sequenceElapsed = past ? 14 : 13;
         emitter->Update();
         return emitter->alive == 0;
     },
     false, true},
    {"the slow orb throws a shot while it has thrown at most 56",
     [](ElbrinObjectEdges& t, bool past) {
         ElbrinObject* orb = t.Spawn(852, 600.0f, 300.0f, 0.0f, 0.0f, 1.0f);
         orb->sequenceElapsed = 15;
         orb->objectValues[0] = past ? 57.0f : 56.0f;
         orb->Update();
         return !t.Objects(852, 5).empty();
     },
     true, false},
    {"the large shot bursts once its elapsed frames are above 179",
     [](ElbrinObjectEdges& t, bool past) {
         ElbrinObject* shot = t.Spawn(910, 600.0f, 300.0f, 0.0f, 5.0f, 6.0f);
         shot->sequenceElapsed = past ? 180 : 179;
         shot->Update();
         return shot->alive == 0;
     },
     false, true},
};

TEST_F(ElbrinObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<ElbrinObjectEdges>(*this, kEdgeCases, [this] { Start(); });
}

}  // namespace
}  // namespace elbrin_test
