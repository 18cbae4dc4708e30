// The effects that ride on Hestra pause with her: while she is in hit-stop they keep their place in
// their animation, and they play on once it is over.
#include <gtest/gtest.h>

#include "hestra_fixture.h"
#include "support/owner_hit_stop.h"

namespace hestra_test {
namespace {

using HestraPausedObjects = HestraFixture;

TEST_F(HestraPausedObjects, HerEffectsPauseWithHerHitStop) {
    struct Case {
        const char* name;
        int16_t move;
        int16_t object;
        float sequence;
    };
    const Case cases[] = {
        {"848 of the normal 302", 302, 848, 0.0f},
        {"848 of the normal 304", 304, 848, 1.0f},
        {"body effect 851 of the card 601", 601, 851, 0.0f},
        {"body effect 854 of the card 604", 604, 854, 0.0f},
    };
    Hestra& f = StartVersusDummy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.SetAction(c.move);
        auto* o = static_cast<HestraObject*>(f.SpawnObject(c.object, f.x, f.y, f.direction, 1, 0.0f, 0.0f, c.sequence));
        ASSERT_NE(o, nullptr);
        owner_hit_stop::ExpectPausesWithOwner(f, *o, [this] { harness.Step(); });
        o->alive = 0;
        f.SetAction(kActionStand);
        harness.Step();
    }
}

// The effect of 302 and 304 plays its frames once: it ends on the first tick of its frame 0, and
// her hit-stop does not keep it from that. One made while she is in hit-stop still stands at that
// tick and ends at once; one made in a free frame plays on.
TEST_F(HestraPausedObjects, AThrustEffectMadeInHerHitStopEndsAtOnce) {
    Hestra& f = StartVersusDummy();
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "made in her hit-stop" : "made in a free frame");
        f.SetAction(302);
        auto* o = static_cast<HestraObject*>(f.SpawnObject(848, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f));
        ASSERT_NE(o, nullptr);
        if (held)
            f.hitStop = 1;
        harness.Step();
        EXPECT_EQ(o->alive == 0, held);
        o->alive = 0;
        f.SetAction(kActionStand);
        harness.Step();
    }
}

}  // namespace
}  // namespace hestra_test
