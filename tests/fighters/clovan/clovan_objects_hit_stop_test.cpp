// The close strikes that ride ahead of Clovan's lunges (810 of 500 and 501, 851 of her card 601)
// pause with her: while she is in hit-stop they keep their place in their animation, and they play
// on once it is over.
#include <gtest/gtest.h>

#include "clovan_fixture.h"
#include "support/owner_hit_stop.h"

namespace clovan_test {
namespace {

using ClovanPausedObjects = ClovanFixture;

TEST_F(ClovanPausedObjects, TheCloseStrikesPauseWithHerHitStop) {
    struct Case {
        int16_t move;
        int16_t object;
    };
    for (const Case c : {Case{500, 810}, Case{501, 810}, Case{601, 851}}) {
        SCOPED_TRACE(c.move);
        Clovan& cl = Start();
        cl.SetAction(c.move);
        auto* strike =
            static_cast<ClovanObject*>(cl.SpawnObject(c.object, cl.x, cl.y, cl.direction, 1, 0.0f, 0.0f, 0.0f));
        ASSERT_NE(strike, nullptr);
        owner_hit_stop::ExpectPausesWithOwner(cl, *strike, [this] { harness.Step(); });
    }
}

}  // namespace
}  // namespace clovan_test
