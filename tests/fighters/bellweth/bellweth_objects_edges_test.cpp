// Bellweth's objects on the very edge of their rules: each case runs one object for a frame with
// a value exactly on the edge its rule names, and again a hair past it, and checks which side the
// rule took. The wide box (x 1680) and the stone's (y 1360) keep their edges inside; a strict fade
// of 15 ends at alpha 15; a falling stone breaks from its 120th frame; the column stands its
// (level + 6) x 30 frames and slows an opponent within scaleX x 50, the holding column one within
// 100; the homing orb bursts from its (level + 6) x 60th frame; a spirit is gathered at a squared
// distance of 10000; a charge strikes once its count reaches twice its delay; the carrier flies on
// at x 1480.
#include <gtest/gtest.h>

#include "bellweth_fixture.h"
#include "fighter/shared_object_conventions.h"
#include "support/object_edge_cases.h"

namespace bellweth_test {
namespace {

using shared_objects::SetAlpha;

struct BellwethObjectEdges : BellwethFixture {
    BellwethObject* Spawn(int16_t action, float x, float y, float p0, float p1, float p2) {
        return static_cast<BellwethObject*>(bellweth->SpawnObject(action, x, y, 1, 1, p0, p1, p2));
    }
};

using EdgeCase = object_edges::EdgeCase<BellwethObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"a decoration stays inside the wide box at x 1680",
     [](BellwethObjectEdges& t, bool past) {
         BellwethObject* decoration = t.Spawn(801, past ? 1680.5f : 1680.0f, 300.0f, 0.0f, 0.0f, 4.0f);
         decoration->Update();
         return decoration->alive == 0;
     },
     false, true},
    {"a stone's flash stays inside its box at y 1360",
     [](BellwethObjectEdges& t, bool past) {
         BellwethObject* flash = t.Spawn(815, 600.0f, past ? 1360.5f : 1360.0f, 0.0f, 0.0f, 1.0f);
         flash->Update();
         return flash->alive == 0;
     },
     false, true},
    {"a disc's afterimage with a strict fade of 15 ends at alpha 15",
     [](BellwethObjectEdges& t, bool past) {
         BellwethObject* afterimage = t.Spawn(801, 600.0f, 300.0f, 0.0f, 0.0f, 3.0f);
         SetAlpha(*afterimage, past ? 15 : 16);
         afterimage->Update();
         return afterimage->alive == 0;
     },
     false, true},
    {"a falling stone breaks once its elapsed frames reach 120",
     [](BellwethObjectEdges& t, bool past) {
         BellwethObject* stone = t.Spawn(815, 600.0f, 300.0f, 0.0f, 0.0f, 0.0f);
         stone->sequenceElapsed = past ? 119 : 120;
         stone->Update();
         return stone->alive == 0;
     },
     true, false},
    {"the standing column starts to fade once its elapsed frames reach (level + 6) x 30",
     [](BellwethObjectEdges& t, bool past) {
         BellwethObject* column = t.Spawn(821, 600.0f, 0.0f, 1.0f, 0.0f, 2.0f);
         column->sequenceElapsed = past ? 179 : 180;
         column->Update();
         return column->objectCounters[0] == 1;
     },
     true, false},
    {"the standing column slows an opponent within scaleX x 50 of it",
     [](BellwethObjectEdges& t, bool past) {
         BellwethObject* column = t.Spawn(821, 600.0f, 0.0f, 1.0f, 0.0f, 2.0f);
         t.dummy->x = past ? 650.5f : 650.0f;
         t.dummy->speedFactorX = 1.0f;
         column->Update();
         return t.dummy->speedFactorX != 1.0f;
     },
     true, false},
    {"the holding column slows an opponent within 100 of it",
     [](BellwethObjectEdges& t, bool past) {
         BellwethObject* column = t.Spawn(861, 600.0f, 0.0f, 0.0f, 0.0f, 2.0f);
         t.dummy->x = past ? 700.5f : 700.0f;
         t.dummy->speedFactorX = 1.0f;
         column->Update();
         return t.dummy->speedFactorX != 1.0f;
     },
     true, false},
    {"the homing orb bursts once its elapsed frames reach (level + 6) x 60",
     [](BellwethObjectEdges& t, bool past) {
         BellwethObject* orb = t.Spawn(827, 600.0f, 300.0f, 0.0f, 0.0f, 0.0f);
         orb->sequenceElapsed = past ? 359 : 360;
         orb->Update();
         return orb->alive == 0;
     },
     true, false},
    {"a harvested spirit is gathered at a squared distance of 10000",
     [](BellwethObjectEdges& t, bool past) {
         const float ownerX = t.bellweth->x;
         const float ownerY = t.bellweth->y;
         BellwethObject* spirit = t.Spawn(830, ownerX + (past ? 100.5f : 100.0f), ownerY + 100.0f, 0.0f, 0.0f, 1.0f);
         spirit->Update();
         return spirit->alive == 0;
     },
     true, false},
    {"a floating charge strikes once its count reaches twice its delay",
     [](BellwethObjectEdges& t, bool past) {
         BellwethObject* charge = t.Spawn(900, 600.0f, 300.0f, 0.0f, 5.0f, 0.0f);
         charge->objectCounters[0] = 1;
         charge->objectCounters[1] = past ? 8 : 9;
         charge->Update();
         return charge->sequenceIndex == 2;
     },
     true, false},
    {"the scenario carrier carries her on at x 1480",
     [](BellwethObjectEdges& t, bool past) {
         BellwethObject* carrier = t.Spawn(999, past ? 1480.5f : 1480.0f, 0.0f, 0.0f, 0.0f, 0.0f);
         carrier->Update();
         return carrier->alive == 0;
     },
     false, true},
};

TEST_F(BellwethObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<BellwethObjectEdges>(*this, kEdgeCases, [this] { Start(); });
}

}  // namespace
}  // namespace bellweth_test
