// Gorbul's objects on the very edge of their rules: each case runs one object for a frame with a
// value exactly on the edge its rule names, and again a hair past it, and checks which side the
// rule took. The boxes A (x 1380, y 1060) and B (x -600) and the muzzle's shots (x 1480) hold their
// edges inside; a meteor rises until it is above 1280 and bounces on reaching the ground line; a
// spiralling orb ends at a radius of 100; a dart arms above alpha 235; a charge light ends at 15.
#include <gtest/gtest.h>

#include <functional>

#include "fighter/shared_object_conventions.h"
#include "support/object_edge_cases.h"
#include "gorbul_fixture.h"

namespace gorbul_test {
namespace {

using shared_objects::SetAlpha;

struct GorbulObjectEdges : GorbulFixture {
    GorbulObject* Spawn(int16_t action, float x, float y, float p0, float p1, float p2) {
        return static_cast<GorbulObject*>(gorbul->SpawnObject(action, x, y, 1, 1, p0, p1, p2));
    }
};

using EdgeCase = object_edges::EdgeCase<GorbulObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"box A keeps x 1380 inside",
     [](GorbulObjectEdges& t, bool past) {
         GorbulObject* fading = t.Spawn(800, past ? 1380.5f : 1380.0f, 300.0f, 0.0f, 0.0f, 16.0f);
         fading->Update();
         return fading->alive == 0;
     },
     false, true},
    {"box A keeps y 1060 inside",
     [](GorbulObjectEdges& t, bool past) {
         GorbulObject* fading = t.Spawn(800, 600.0f, past ? 1060.5f : 1060.0f, 0.0f, 0.0f, 16.0f);
         fading->Update();
         return fading->alive == 0;
     },
     false, true},
    {"box B keeps x -600 inside",
     [](GorbulObjectEdges& t, bool past) {
         GorbulObject* streak = t.Spawn(816, past ? -600.5f : -600.0f, 300.0f, 0.0f, 1.0f, 15.0f);
         streak->Update();
         return streak->alive == 0;
     },
     false, true},
    {"a muzzle's wave shot flies on at x 1480",
     [](GorbulObjectEdges& t, bool past) {
         GorbulObject* shot = t.Spawn(851, past ? 1480.5f : 1480.0f, 300.0f, 0.0f, 0.0f, 1.0f);
         shot->Update();
         return shot->alive == 0;
     },
     false, true},
    {"a rising meteor turns to fall only once it is above 1280",
     [](GorbulObjectEdges& t, bool past) {
         GorbulObject* meteor = t.Spawn(940, 600.0f, past ? 1280.5f : 1280.0f, -90.0f, 0.0f, 4.0f);
         meteor->Update();
         return meteor->objectCounters[0] != 0;
     },
     false, true},
    {"a falling meteor bounces on reaching the ground line, y 0 included",
     [](GorbulObjectEdges& t, bool past) {
         GorbulObject* meteor = t.Spawn(940, 600.0f, past ? 0.5f : 0.0f, -90.0f, 0.0f, 4.0f);
         meteor->objectCounters[0] = 1;
         meteor->Update();
         return meteor->objectCounters[0] == 2;
     },
     true, false},
    {"a spiralling orb leaves its spiral at a radius of 100 or less",
     [](GorbulObjectEdges& t, bool past) {
         GorbulObject* orb = t.Spawn(858, 600.0f, 300.0f, 0.0f, past ? 102.5f : 102.0f, 1.0f);
         orb->Update();
         return orb->sequenceIndex != 1;
     },
     true, false},
    {"a dart arms only once its alpha is above 235",
     [](GorbulObjectEdges& t, bool past) {
         GorbulObject* dart = t.Spawn(816, 600.0f, 300.0f, 0.0f, 4.0f, 16.0f);
         SetAlpha(*dart, past ? 236 : 235);
         dart->Update();
         return dart->hitCounter == 1;
     },
     false, true},
    {"a charge light that fades ends once its alpha is 15 or less",
     [](GorbulObjectEdges& t, bool past) {
         GorbulObject* light = t.Spawn(815, 600.0f, 300.0f, 0.0f, 0.0f, 0.0f);
         light->objectCounters[0] = 1;
         light->objectCounters[1] = 10;
         SetAlpha(*light, past ? 16 : 15);
         light->Update();
         return light->alive == 0;
     },
     true, false},
};

TEST_F(GorbulObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<GorbulObjectEdges>(*this, kEdgeCases, [this] { Start(); });
}

}  // namespace
}  // namespace gorbul_test
