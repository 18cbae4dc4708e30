// Ferrow's objects on the very edge of their rules: each case runs one object for a frame with a
// value exactly on the edge its rule names, and again a hair past it, and checks which side the
// rule took. Her bullet flies on at x 1380 and bursts only after its 120th frame; the held orb
// bursts into fragments only after its 44th; the shells' fade ends at alpha 15 and the aura's
// sparks' below 25; a trap holds her countdown only strictly inside its circle; the poison field
// drains only at a height of 200 or less and above 2 life; the story missile breaks only below
// -599 life; the swelling blast takes its second won clash but not a third; the gunner's walls
// stop it only beyond 1220.
#include <gtest/gtest.h>

#include "fighter/shared_object_conventions.h"
#include "ferrow_fixture.h"
#include "support/object_edge_cases.h"

namespace ferrow_test {
namespace {

using shared_objects::SetAlpha;

struct FerrowObjectEdges : FerrowFixture {
    FerrowObject* Spawn(int16_t action, float x, float y, float p0, float p1, float p2) {
        return static_cast<FerrowObject*>(ferrow->SpawnObject(action, x, y, 1, 1, p0, p1, p2));
    }
};

using EdgeCase = object_edges::EdgeCase<FerrowObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"a bullet flies on at x 1380",
     [](FerrowObjectEdges& t, bool past) {
         FerrowObject* bullet = t.Spawn(800, past ? 1380.5f : 1380.0f, 300.0f, 0.0f, 10.0f, 0.0f);
         bullet->Update();
         return bullet->alive == 0;
     },
     false, true},
    {"a bullet bursts once its elapsed frames are above 120",
     [](FerrowObjectEdges& t, bool past) {
         FerrowObject* bullet = t.Spawn(800, 600.0f, 300.0f, 0.0f, 10.0f, 0.0f);
         bullet->sequenceElapsed = past ? 121 : 120;
         bullet->Update();
         return bullet->alive == 0;
     },
     false, true},
    {"a held orb let go bursts into fragments once its elapsed frames are above 44",
     [](FerrowObjectEdges& t, bool past) {
         FerrowObject* orb = t.Spawn(812, 600.0f, 300.0f, 0.0f, 5.0f, 0.0f);
         orb->sequenceElapsed = past ? 45 : 44;
         orb->Update();
         return t.CountOf(812, 1) > 0;
     },
     false, true},
    {"a shell's fade ends it at alpha 15",
     [](FerrowObjectEdges& t, bool past) {
         FerrowObject* shell = t.Spawn(848, 600.0f, 300.0f, 0.0f, 0.0f, 0.0f);
         SetAlpha(*shell, past ? 15 : 16);
         shell->Update();
         return shell->alive == 0;
     },
     false, true},
    {"an aura's spark fades on at alpha 25",
     [](FerrowObjectEdges& t, bool past) {
         FerrowObject* spark = t.Spawn(822, 600.0f, 300.0f, 0.0f, 0.0f, 1.0f);
         SetAlpha(*spark, past ? 24 : 25);
         spark->Update();
         return spark->alive == 0;
     },
     false, true},
    {"a trap holds her invisibility only with the opponent strictly inside its circle",
     [](FerrowObjectEdges& t, bool past) {
         FerrowObject* trap = t.Spawn(820, 600.0f, 100.0f, 1.0f, 120.0f, 1.0f);
         shared_objects::SetScale(*trap, 1.0f);
         t.dummy->x = past ? 699.5f : 700.0f;
         t.dummy->y = 0.0f;
         t.ferrow->trapInvisibleFrames = 0;
         trap->Update();
         return t.ferrow->trapInvisibleFrames == 3;
     },
     false, true},
    {"the poison field drains an opponent at a height of 200",
     [](FerrowObjectEdges& t, bool past) {
         FerrowObject* field = t.Spawn(858, 600.0f, 300.0f, 0.0f, 0.0f, 3.0f);
         t.dummy->y = past ? 200.5f : 200.0f;
         const int16_t before = t.dummy->life;
         field->Update();
         return t.dummy->life < before;
     },
     true, false},
    {"the poison field drains only an opponent above 2 life",
     [](FerrowObjectEdges& t, bool past) {
         FerrowObject* field = t.Spawn(858, 600.0f, 300.0f, 0.0f, 0.0f, 3.0f);
         t.dummy->y = 0.0f;
         t.dummy->life = past ? 3 : 2;
         field->Update();
         return t.dummy->life < (past ? 3 : 2);
     },
     false, true},
    {"the story missile is broken only below -599 life",
     [](FerrowObjectEdges& t, bool past) {
         FerrowObject* missile = t.Spawn(900, 600.0f, 300.0f, 0.0f, 10.0f, 0.0f);
         missile->life = past ? -600 : -599;
         missile->Update();
         return missile->alive == 0;
     },
     false, true},
    {"the swelling blast is re-armed by a won clash while it has won fewer than two",
     [](FerrowObjectEdges& t, bool past) {
         FerrowObject* blast = t.Spawn(855, 600.0f, 300.0f, 0.0f, 0.0f, 0.0f);
         blast->objectCounters[0] = past ? 2 : 1;
         blast->hitResult = 8;
         blast->Update();
         return blast->hitResult == 0;
     },
     true, false},
    {"the gunner drifting down keeps its speed at x 1220",
     [](FerrowObjectEdges& t, bool past) {
         FerrowObject* gunner = t.Spawn(920, past ? 1220.5f : 1220.0f, 300.0f, 0.0f, 0.0f, 3.0f);
         gunner->vx = 2.0f;
         gunner->Update();
         return gunner->vx == 0.0f;
     },
     false, true},
};

TEST_F(FerrowObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<FerrowObjectEdges>(*this, kEdgeCases, [this] { Start(); });
}

}  // namespace
}  // namespace ferrow_test
