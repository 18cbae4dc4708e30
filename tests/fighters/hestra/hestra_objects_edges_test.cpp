// Hestra's objects on the very edge of their rules: each case runs one object for a frame with a
// value exactly on the edge its rule names, and again a hair past it, and checks which side the
// rule took. Her fades come in two kinds, and both are pinned: a ring of 602 and the burst's red
// fade end at alpha 5 and 25 themselves, the companion's trail spark only below 13. A wave puffs
// dust at a height of 100 or less, a ring bullet of her story barrage bursts on the marked beam
// line exactly 50 away from it, and a boomerang turns spent only after 38 frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle/battle_state.h"
#include "fighter/shared_object_conventions.h"
#include "hestra_fixture.h"
#include "support/hit_arena.h"
#include "support/object_edge_cases.h"

namespace hestra_test {
namespace {

using shared_objects::SetAlpha;

struct HestraObjectEdges : HestraFixture {
    void SetUp() override {
        HestraFixture::SetUp();
        BattleEffectManager = &effects;
    }
    void TearDown() override {
        BattleEffectManager = nullptr;
        BattleStateInstance.difficulty = 0;
    }
    void Ready() {
        StartVersusDummy(3);
        hestra->x = 400.0f;
        hestra->direction = 1;
        dummy->x = 900.0f;
        effects.created.clear();
    }
    HestraObject* Spawn(int16_t action, float atX, float atY, float p0, float p1, float p2, float p3 = 0.0f) {
        return static_cast<HestraObject*>(hestra->SpawnObject(action, atX, atY, 1, 1, p0, p1, p2, p3));
    }

    RecordingEffects effects;
};

using EdgeCase = object_edges::EdgeCase<HestraObjectEdges>;

const EdgeCase kEdgeCases[] = {
    {"a ring of 602 fades out at alpha 5 itself",
     [](HestraObjectEdges& t, bool past) {
         HestraObject* ring = t.Spawn(852, 600.0f, 300.0f, 0.0f, 0.0f, 1.0f);
         SetAlpha(*ring, past ? 6 : 5);
         ring->Update();
         return ring->alive == 0;
     },
     true, false},
    {"the burst of 602 reddens out at alpha 25 itself",
     [](HestraObjectEdges& t, bool past) {
         HestraObject* burst = t.Spawn(852, 600.0f, 300.0f, 0.0f, 0.0f, 0.0f);
         burst->sequenceElapsed = 5;
         SetAlpha(*burst, past ? 26 : 25);
         burst->Update();
         return burst->alive == 0;
     },
     true, false},
    {"the companion's trail spark fades on at alpha 13 and ends below it",
     [](HestraObjectEdges& t, bool past) {
         HestraObject* spark = t.Spawn(Hestra::kCompanion, 600.0f, 300.0f, 0.0f, 0.0f, 1.0f);
         SetAlpha(*spark, past ? 12 : 13);
         spark->Update();
         return spark->alive == 0;
     },
     false, true},
    {"a wave raises its dust at a height of 100 or less",
     [](HestraObjectEdges& t, bool past) {
         HestraObject* wave = t.Spawn(815, 600.0f, past ? 100.5f : 100.0f, 5.0f, 0.0f, 0.0f, 60.0f);
         t.effects.created.clear();
         wave->Update();
         return std::any_of(t.effects.created.begin(), t.effects.created.end(),
                            [](const CreatedEffect& e) { return e.id == 129; });
     },
     true, false},
    {"a ring bullet of her story barrage bursts on the marked line exactly 50 from it",
     [](HestraObjectEdges& t, bool past) {
         BattleStateInstance.difficulty = 3;
         Hestra& h = *t.hestra;
         h.markSet = 1;
         h.markX = 600.0f;
         h.markY = 300.0f;
         h.markAngle = 0.0f;
         HestraObject* bullet = t.Spawn(930, 700.0f, past ? 350.5f : 350.0f, 0.0f, 0.0f, 3.0f);
         bullet->Update();
         return bullet->alive == 0;
     },
     true, false},
    {"a boomerang is spent only once it has flown more than 38 frames",
     [](HestraObjectEdges& t, bool past) {
         HestraObject* boomerang = t.Spawn(820, 600.0f, 300.0f, 0.0f, 20.0f, 0.0f);
         boomerang->sequenceElapsed = past ? 39 : 38;
         boomerang->Update();
         return boomerang->objectCounters[0] == 1;
     },
     false, true},
};

TEST_F(HestraObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<HestraObjectEdges>(*this, kEdgeCases, [this] { Ready(); });
}

}  // namespace
}  // namespace hestra_test
