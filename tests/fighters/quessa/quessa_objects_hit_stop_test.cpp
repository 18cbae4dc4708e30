// The glows and blades that ride on Quessa's hands pause with her: while she is in hit-stop they
// keep their place in their animation, and they play on once it is over.
#include <gtest/gtest.h>

#include "quessa_object_fixture.h"
#include "support/owner_hit_stop.h"

namespace quessa_test {
namespace {

TEST_F(QuessaObjects, HerHandObjectsPauseWithHerHitStop) {
    struct Case {
        const char* name;
        int16_t move;
        int16_t moveSequence;
        int16_t object;
        float p1;
        float sequence;
    };
    const Case cases[] = {
        {"aura glow 848 of 322", 322, 0, 848, 0.0f, 0.0f},      {"hand flash 848 of 307", 307, 0, 848, 0.0f, 1.0f},
        {"blade 812 of the dive 510", 510, 1, 812, 0.0f, 0.0f}, {"hand glow 849 of 500", 500, 1, 849, 0.0f, 0.0f},
        {"hitting glow 849 of 525", 525, 1, 849, 0.0f, 3.0f},   {"dash glow 855 of 605", 605, 1, 855, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quessa& q = Start();
        q.SetAction(c.move);
        q.SetSequence(c.moveSequence);
        QuessaObject* o = Spawn(c.object, q.x, q.y, {0.0f, c.p1, c.sequence});
        ASSERT_NE(o, nullptr);
        owner_hit_stop::ExpectPausesWithOwner(q, *o, [this] { harness.Step(); });
    }
}

}  // namespace
}  // namespace quessa_test
