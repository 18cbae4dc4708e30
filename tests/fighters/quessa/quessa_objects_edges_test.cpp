// Quessa's spell-card objects on the very edge of their rules: each case runs one object for a
// frame with a value exactly on the edge its rule names, and again a hair past it, and checks which
// side the rule took. The laser heads leave their firing once sequence time is past 60 (the hand
// laser) or from 90 (the sweeping one) or 91 (the thick and the aimed ones) while she still fires;
// the hand laser's glow leaves from 41; the giant runs on at x 2000 and -720 and goes past them; a
// homing star flies its frame until its frame timer is 241; a circling orb's beam thins from its
// sequence time 6.
#include <gtest/gtest.h>

#include <initializer_list>

#include "fighters/quessa/quessa_object.h"
#include "quessa_fixture.h"
#include "support/object_edge_cases.h"

namespace quessa_test {
namespace {

struct QuessaObjectEdges : QuessaFixture {
    // An object beside her, she at x 200 in her firing sequence, the opponent far off.
    QuessaObject* Spawn(int16_t action, float x, float y, std::initializer_list<float> params) {
        fighter->x = 200.0f;
        dummy->x = 1100.0f;
        return static_cast<QuessaObject*>(fighter->SpawnObject(action, x, y, 1, 1, std::data(params),
                                                               static_cast<int32_t>(params.size())));
    }
    // She fires (`card` at `sequence`) while a head of `object` in `headSequence` has run
    // `elapsed` frames; true when that frame's update sent it on from there.
    bool HeadLeaves(int16_t card, int16_t sequence, int16_t object, int16_t headSequence, int32_t elapsed) {
        fighter->SetAction(card);
        fighter->SetSequence(sequence);
        QuessaObject* head = Spawn(object, 225.0f, 87.0f, {0.0f, 0.0f, static_cast<float>(headSequence)});
        head->sequenceElapsed = elapsed;
        head->Update();
        return head->alive == 0 || head->sequenceIndex != headSequence;
    }
};

using EdgeCase = object_edges::EdgeCase<QuessaObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"the hand laser's head fires on at sequence time 60",
     [](QuessaObjectEdges& t, bool past) { return t.HeadLeaves(600, 1, 850, 0, past ? 61 : 60); }, false, true},
    {"the hand laser's glow leaves from sequence time 41",
     [](QuessaObjectEdges& t, bool past) { return t.HeadLeaves(600, 1, 850, 2, past ? 40 : 41); }, true, false},
    {"the sweeping laser's head leaves from sequence time 90",
     [](QuessaObjectEdges& t, bool past) { return t.HeadLeaves(601, 1, 851, 0, past ? 89 : 90); }, true, false},
    {"the thick laser's head leaves from sequence time 91",
     [](QuessaObjectEdges& t, bool past) { return t.HeadLeaves(602, 1, 852, 0, past ? 90 : 91); }, true, false},
    {"the aimed laser's head leaves from sequence time 91",
     [](QuessaObjectEdges& t, bool past) { return t.HeadLeaves(603, 2, 853, 0, past ? 90 : 91); }, true, false},
    {"the giant runs on at x 2000",
     [](QuessaObjectEdges& t, bool past) {
         QuessaObject* giant = t.Spawn(857, past ? 2000.5f : 2000.0f, 300.0f, {0.0f, 0.0f, 3.0f});
         giant->Update();
         return giant->alive == 0;
     },
     false, true},
    {"the giant runs on at x -720",
     [](QuessaObjectEdges& t, bool past) {
         QuessaObject* giant = t.Spawn(857, past ? -720.5f : -720.0f, 300.0f, {0.0f, 0.0f, 3.0f});
         giant->Update();
         return giant->alive == 0;
     },
     false, true},
    {"a homing star flies on at frame timer 240",
     [](QuessaObjectEdges& t, bool past) {
         QuessaObject* star = t.Spawn(858, 640.0f, 400.0f, {0.0f, 0.0f, 0.0f, 0.0f});
         star->frameTimer = past ? 241 : 240;
         star->Update();
         return star->alive == 0;
     },
     false, true},
    {"a circling orb's beam thins from its sequence time 6",
     [](QuessaObjectEdges& t, bool past) {
         QuessaObject* beam = t.Spawn(856, 640.0f, 400.0f, {0.0f, 0.0f, 7.0f, 0.0f});
         beam->sequenceElapsed = past ? 5 : 6;
         const float scale = beam->scaleY;
         beam->Update();
         return beam->scaleY < scale;
     },
     true, false},
};

TEST_F(QuessaObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<QuessaObjectEdges>(*this, kEdgeCases, [this] { Start(); });
}

}  // namespace
}  // namespace quessa_test
