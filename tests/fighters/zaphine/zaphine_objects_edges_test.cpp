// Zaphine's objects on the very edge of their rules: each case runs one object for a frame with a
// value exactly on the edge its rule names, and again a hair past it, and checks which side the
// rule took. A fade ends below its step and lives on at it, a fade to its step ends at it; a
// bullet bursts on its 25th tick; her stage holds x 1380 inside; a lance chain still grows from
// its link 45.
#include <gtest/gtest.h>

#include <vector>

#include "fighter/shared_object_conventions.h"
#include "support/object_edge_cases.h"
#include "zaphine_fixture.h"

namespace zaphine_test {
namespace {

using shared_objects::SetAlpha;

struct ZaphineObjectEdges : ZaphineFixture {
    ZaphineObject* Spawn(int16_t action, float x, std::initializer_list<float> params) {
        const std::vector<float> values(params);
        return static_cast<ZaphineObject*>(
            zaphine->SpawnObject(action, x, 300.0f, 1, 1, values.data(), static_cast<int32_t>(values.size())));
    }
};

using EdgeCase = object_edges::EdgeCase<ZaphineObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"a burst shot fading by 10 lives on at alpha 10",
     [](ZaphineObjectEdges& t, bool past) {
         ZaphineObject* shot = t.Spawn(810, 600.0f, {0.0f, 30.0f, 0.0f});
         shot->sequenceElapsed = 15;
         SetAlpha(*shot, past ? 9 : 10);
         shot->Update();
         return shot->alive == 0;
     },
     false, true},
    {"a stomp wave's trail, fading to its step, ends at alpha 10",
     [](ZaphineObjectEdges& t, bool past) {
         ZaphineObject* trail = t.Spawn(826, 600.0f, {0.0f, 0.0f, 5.0f});
         SetAlpha(*trail, past ? 11 : 10);
         trail->Update();
         return trail->alive == 0;
     },
     true, false},
    {"a bullet bursts once its frame timer reaches 25",
     [](ZaphineObjectEdges& t, bool past) {
         ZaphineObject* bullet = t.Spawn(800, 600.0f, {0.0f, 0.0f, 0.0f});
         bullet->frameTimer = past ? 24 : 25;
         bullet->Update();
         return bullet->alive == 0;
     },
     true, false},
    {"the stomp's flash stays on the stage at x 1380",
     [](ZaphineObjectEdges& t, bool past) {
         ZaphineObject* flash = t.Spawn(826, past ? 1380.5f : 1380.0f, {0.0f, 0.0f, 0.0f});
         flash->Update();
         return flash->alive == 0;
     },
     false, true},
    {"a lance chain still grows from its link 45",
     [](ZaphineObjectEdges& t, bool past) {
         t.zaphine->action = 607;
         t.zaphine->sequenceIndex = 1;
         ZaphineObject* link = t.Spawn(857, 600.0f, {0.0f, 0.0f, 1.0f, past ? 46.0f : 45.0f});
         link->sequenceElapsed = 1;
         const size_t before = t.Objects(857).size();
         link->Update();
         return t.Objects(857).size() > before;
     },
     true, false},
};

TEST_F(ZaphineObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<ZaphineObjectEdges>(*this, kEdgeCases, [this] { Start(); });
}

}  // namespace
}  // namespace zaphine_test
