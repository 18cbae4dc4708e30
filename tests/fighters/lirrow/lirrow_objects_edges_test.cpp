// Lirrow's objects on the very edge of their rules: each case runs one object for a frame with a
// value exactly on the edge its rule names, and again a hair past it, and checks which side the
// rule took. Her fades are worded two ways, and both are pinned: a knife's hit spark dies once its
// alpha would go to 15 or below, while the guard effect and a piece of debris die only when their
// alpha is already below 10 and 9. A clock holds only an opponent strictly within 90 of it; the
// orbiting knife is behind her at an angle of exactly 180; a wall-bouncing knife turns at the
// view's edge itself; an emitted knife arms at alpha 253, and the slow-time overlay shows fully
// once its gain would pass 220.
#include <gtest/gtest.h>

#include <functional>

#include "battle/camera.h"
#include "fighter/shared_object_conventions.h"
#include "lirrow_fixture.h"
#include "support/object_edge_cases.h"

namespace lirrow_test {
namespace {

using shared_objects::Alpha;
using shared_objects::SetAlpha;

using LirrowObjectEdges = LirrowObjectFixture;

using EdgeCase = object_edges::EdgeCase<LirrowObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"a knife's hit spark dies once its alpha would go to 15 or below",
     [](LirrowObjectEdges& t, bool past) {
         LirrowObject* knife = t.Spawn(800, 600.0f, 300.0f, 0.0f, 0.0f, 0.0f);
         knife->SetFrame(1);
         SetAlpha(*knife, past ? 31 : 30);
         knife->Update();
         return knife->alive == 0;
     },
     true, false},
    {"the guard effect fades on at alpha 10 and dies below it",
     [](LirrowObjectEdges& t, bool past) {
         LirrowObject* glint = t.Spawn(998, 600.0f, 300.0f, 0.0f, 0.0f, 0.0f);
         glint->SetSequence(1);
         SetAlpha(*glint, past ? 9 : 10);
         glint->Update();
         return glint->alive == 0;
     },
     false, true},
    {"a piece of debris fades on at alpha 9 and dies below it",
     [](LirrowObjectEdges& t, bool past) {
         LirrowObject* debris = t.Spawn(813, 600.0f, 300.0f, 0.0f, 0.0f, 0.0f);
         SetAlpha(*debris, past ? 8 : 9);
         debris->Update();
         return debris->alive == 0;
     },
     false, true},
    {"a clock holds only an opponent strictly within 90 of it",
     [](LirrowObjectEdges& t, bool past) {
         // Measured to a point 100 above the opponent's feet, straight below the clock.
         LirrowObject* clock = t.Spawn(859, t.dummy->x, 300.0f, 0.0f, 0.0f, 0.0f);
         clock->objectCounters[0] = 1;
         shared_objects::SetScale(*clock, 1.0f);
         t.dummy->y = past ? 289.5f : 290.0f;
         t.lirrow->opponentHoldTimer = 0;
         clock->Update();
         return t.lirrow->opponentHoldTimer == 2;
     },
     false, true},
    {"an orbiting knife is behind her at an angle of exactly 180",
     [](LirrowObjectEdges& t, bool past) {
         Lirrow& l = *t.lirrow;
         l.SetAction(500);
         LirrowObject* knife = t.Spawn(810, l.x, l.y, past ? 170.5f : 170.0f, 0.0f, 2.0f);
         knife->Update();  // the angle turns by 10 before the side is chosen
         return knife->layer == static_cast<uint8_t>(-1);
     },
     true, false},
    {"a wall-bouncing knife turns at the view's right edge itself",
     [](LirrowObjectEdges& t, bool past) {
         const float right = CCameraInstance.viewRight;
         LirrowObject* knife = t.Spawn(803, past ? right - 0.5f : right, 300.0f, 0.0f, 6.0f, 3.0f);
         knife->Update();
         return knife->sequenceIndex == 4 && knife->vx < 0.0f;
     },
     true, false},
    {"an emitted knife arms once its alpha reaches 253",
     [](LirrowObjectEdges& t, bool past) {
         LirrowObject* knife = t.Spawn(822, 600.0f, 300.0f, 0.0f, 0.0f, 2.0f);
         SetAlpha(*knife, past ? 249 : 250);
         knife->Update();
         return knife->objectCounters[0] == 1 && knife->hitCounter == 1 && Alpha(*knife) == 255;
     },
     true, false},
    {"the slow-time overlay shows fully once its gain of 25 would pass 220",
     [](LirrowObjectEdges& t, bool past) {
         t.lirrow->slowTimeTimer = 100;
         LirrowObject* overlay = t.Spawn(851, 640.0f, 480.0f, 0.0f, 0.0f, 0.0f);
         SetAlpha(*overlay, past ? 196 : 195);
         overlay->Update();
         return Alpha(*overlay) == 255;
     },
     false, true},
};

TEST_F(LirrowObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<LirrowObjectEdges>(*this, kEdgeCases, [this] { Ready(); });
}

}  // namespace
}  // namespace lirrow_test
