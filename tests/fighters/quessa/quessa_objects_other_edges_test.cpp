// Quessa's other objects on the very edge of their rules (her lasers and their kin have a table of
// their own): each case runs one object for a frame with a value exactly on the edge its rule
// names, and again a hair past it, and checks which side the rule took. A star shot bursts only
// once its frame timer is above 180, a puff ends below alpha 21, the flare and the charge particle
// take full alpha only once their gain would pass 205 and 240, the charging giant raises dust at a
// height of 150 or less, and a beam broken by her hurt lays the piece that first passes its length.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "fighter/shared_object_conventions.h"
#include "fighters/quessa/quessa_ids.h"
#include "quessa_object_fixture.h"
#include "support/hit_arena.h"
#include "support/object_edge_cases.h"

namespace quessa_test {
namespace {

using shared_objects::Alpha;
using shared_objects::SetAlpha;

struct QuessaOtherObjectEdges : QuessaObjects {
    void SetUp() override {
        QuessaObjects::SetUp();
        BattleEffectManager = &effects;
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // A beam body of the C normal at scale x `scale`, its owner in her beam move, then hurt: the
    // x offsets (from the beam's root, without the random jitter of up to 14) of the pieces it
    // breaks into.
    std::vector<float> PiecesOfBeam(float scale) {
        Quessa& q = *fighter;
        q.SetAction(411);
        q.SetSequence(3);
        QuessaObject* beam = Spawn(803, q.x + 44.0f, q.y + 85.0f, {0.0f, 0.0f, 4.0f});
        beam->scaleX = scale;
        effects.created.clear();
        q.SetAction(60);
        beam->Update();
        std::vector<float> offsets;
        for (const CreatedEffect& e : effects.created)
            if (e.id == kEffectPiece)
                offsets.push_back(e.x - beam->x);
        EXPECT_EQ(beam->alive, 0) << "a beam whose owner is hurt breaks";
        return offsets;
    }

    RecordingEffects effects;
};

using OtherEdgeCase = object_edges::EdgeCase<QuessaOtherObjectEdges>;

const OtherEdgeCase kOtherEdgeCases[] = {
    {"a star shot bursts only once its frame timer is above 180",
     [](QuessaOtherObjectEdges& t, bool past) {
         QuessaObject* shot = t.Spawn(800, 600.0f, 300.0f, {0.0f, 0.0f, 0.0f, 0.0f});
         shot->frameTimer = past ? 181 : 180;
         shot->Update();
         return shot->alive == 0;
     },
     false, true},
    {"an orb's puff fades on at alpha 21 and ends below it",
     [](QuessaOtherObjectEdges& t, bool past) {
         QuessaObject* puff = t.Spawn(801, 600.0f, 300.0f, {0.0f, 0.0f, 2.0f});
         SetAlpha(*puff, past ? 20 : 21);
         puff->Update();
         return puff->alive == 0;
     },
     false, true},
    {"a great beam's flare takes full alpha only once its gain of 50 would pass 205",
     [](QuessaOtherObjectEdges& t, bool past) {
         QuessaObject* flare = t.Spawn(920, 600.0f, 300.0f, {0.0f, 0.0f, 6.0f, 1.0f});
         SetAlpha(*flare, past ? 156 : 155);
         flare->Update();
         return flare->objectCounters[0] == 1 && Alpha(*flare) == 255;
     },
     false, true},
    {"a charge particle takes full alpha only once its gain of 15 would pass 240",
     [](QuessaOtherObjectEdges& t, bool past) {
         QuessaObject* particle = t.Spawn(970, 600.0f, 300.0f, {0.0f, 50.0f, 0.0f});
         SetAlpha(*particle, past ? 226 : 225);
         particle->Update();
         return particle->objectCounters[0] == 1 && Alpha(*particle) == 255;
     },
     false, true},
    {"the charging giant raises dust under it at a height of 150 or less",
     [](QuessaOtherObjectEdges& t, bool past) {
         QuessaObject* giant = t.Spawn(857, 600.0f, past ? 150.5f : 150.0f, {0.0f, 0.0f, 3.0f});
         t.effects.created.clear();
         giant->Update();
         return std::any_of(t.effects.created.begin(), t.effects.created.end(),
                            [](const CreatedEffect& e) { return e.id == kEffectDust; });
     },
     true, false},
    {"a broken beam lays a piece at 300 once it is 270 long, the piece that first passes it",
     [](QuessaOtherObjectEdges& t, bool past) {
         // 270 / 256 and 269.5 / 256 are exact in binary, so the lengths are exactly 270 and 269.5.
         const std::vector<float> pieces = t.PiecesOfBeam(past ? 269.5f / 256.0f : 270.0f / 256.0f);
         return pieces.size() == 11;
     },
     true, false},
};

TEST_F(QuessaOtherObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    object_edges::ExpectEachEdgeAsWorded<QuessaOtherObjectEdges>(*this, kOtherEdgeCases, [this] { Start(); });
}

// Her beam's rules word the end of the row of pieces two ways; the one kept leaves ten pieces for a
// beam of scale 1 (256 long), 30 apart from its root: the last, at 270, is the first past the length.
TEST_F(QuessaOtherObjectEdges, ABeamOfScaleOneBreaksIntoTenPiecesUpTo270) {
    Start();
    const std::vector<float> pieces = PiecesOfBeam(1.0f);
    ASSERT_EQ(pieces.size(), 10u);
    for (size_t j = 0; j < pieces.size(); ++j) {
        SCOPED_TRACE(testing::Message() << "piece " << j);
        EXPECT_GE(pieces[j], 30.0f * static_cast<float>(j));
        EXPECT_LT(pieces[j], 30.0f * static_cast<float>(j) + 15.0f);
    }
}

}  // namespace
}  // namespace quessa_test
