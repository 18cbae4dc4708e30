// The effect of Zaphine's 623 move (820) pauses with her: while she is in hit-stop it keeps its
// place in its animation, and it plays on once it is over.
#include <gtest/gtest.h>

#include "support/owner_hit_stop.h"
#include "zaphine_fixture.h"

namespace zaphine_test {
namespace {

using ZaphinePausedObjects = ZaphineFixture;

TEST_F(ZaphinePausedObjects, TheEffectOfHer623PausesWithHerHitStop) {
    struct Case {
        int16_t move;
        float sequence;
    };
    Zaphine& z = Start();
    for (const Case c : {Case{540, 0.0f}, Case{541, 1.0f}}) {
        SCOPED_TRACE(c.move);
        z.SetAction(c.move);
        auto* effect =
            static_cast<ZaphineObject*>(z.SpawnObject(820, z.x, z.y, z.direction, 1, 0.0f, 0.0f, c.sequence));
        ASSERT_NE(effect, nullptr);
        owner_hit_stop::ExpectPausesWithOwner(z, *effect, [this] { harness.Step(); });
        effect->alive = 0;
        z.SetAction(kActionStand);
        harness.Step();
    }
}

}  // namespace
}  // namespace zaphine_test
