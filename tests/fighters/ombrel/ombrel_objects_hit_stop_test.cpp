// The flash on Ombrel in her card 609 (859 in sequence 0) pauses with her: while she is in hit-stop
// it keeps its place in its animation, and it plays on once it is over.
#include <gtest/gtest.h>

#include "ombrel_fixture.h"
#include "support/owner_hit_stop.h"

namespace ombrel_test {
namespace {

using OmbrelPausedObjects = OmbrelFixture;

TEST_F(OmbrelPausedObjects, TheFlashOfHerCard609PausesWithHerHitStop) {
    Ombrel& o = Start();
    o.SetAction(609);
    auto* flash = static_cast<OmbrelObject*>(o.SpawnObject(859, o.x, o.y, o.direction, 1, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(flash, nullptr);
    owner_hit_stop::ExpectPausesWithOwner(o, *flash, [this] { harness.Step(); });
}

}  // namespace
}  // namespace ombrel_test
