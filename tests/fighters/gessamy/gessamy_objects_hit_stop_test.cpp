// Gessamy's objects that pause with her: the bodies of her normals (848) keep their place in their
// animation while she is in hit-stop, and the top pieces of her gap pillars stop turning.
#include <gtest/gtest.h>

#include "gessamy_fixture.h"
#include "support/owner_hit_stop.h"

namespace gessamy_test {
namespace {

using GessamyPausedObjects = GessamyFixture;

TEST_F(GessamyPausedObjects, TheBodiesOfHerNormalsPauseWithHerHitStop) {
    struct Case {
        int16_t move;
        float sequence;
    };
    for (const Case c :
         {Case{301, 0.0f}, Case{306, 1.0f}, Case{305, 2.0f}, Case{307, 3.0f}, Case{321, 5.0f}, Case{304, 6.0f}}) {
        SCOPED_TRACE(c.move);
        Gessamy& g = Start();
        g.SetAction(c.move);
        GessamyObject* body =
            static_cast<GessamyObject*>(g.SpawnObject(848, g.x, g.y, g.direction, 1, 0.0f, 0.0f, c.sequence));
        ASSERT_NE(body, nullptr);
        owner_hit_stop::ExpectPausesWithOwner(g, *body, [this] { harness.Step(); });
    }
}

// The body ends when it stands at the start of its frame 0, also when she was in hit-stop on its
// first frame: one made then ends at once, one made in a free frame plays on.
TEST_F(GessamyPausedObjects, ABodyMadeInHerHitStopEndsAtOnce) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "made in her hit-stop" : "made in a free frame");
        Gessamy& g = Start();
        g.SetAction(301);
        GessamyObject* body =
            static_cast<GessamyObject*>(g.SpawnObject(848, g.x, g.y, g.direction, 1, 0.0f, 0.0f, 0.0f));
        ASSERT_NE(body, nullptr);
        if (held)
            g.hitStop = 1;
        harness.Step();
        EXPECT_EQ(body->alive == 0, held);
    }
}

// The top piece of a gap pillar turns by 20 a frame (the rising carrier of 721 by -40), but not
// while she is in hit-stop.
TEST_F(GessamyPausedObjects, ThePillarsTopPiecesStopTurningInHerHitStop) {
    struct Case {
        const char* name;
        int16_t move;
        int16_t object;
        float sequence;
        float turn;
    };
    const Case cases[] = {
        {"826 of the 421", 565, 826, 0.0f, 20.0f},
        {"910 of the story 720", 720, 910, 0.0f, 20.0f},
        {"910 rising in the story 721", 721, 910, 10.0f, -40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gessamy& g = Start();
        g.SetAction(c.move);
        GessamyObject* piece =
            static_cast<GessamyObject*>(g.SpawnObject(c.object, g.x, g.y, g.direction, 1, 0.0f, 0.0f, c.sequence));
        ASSERT_NE(piece, nullptr);
        float turned = piece->rotationZ;
        harness.Step();
        ASSERT_NE(piece->alive, 0);
        EXPECT_FLOAT_EQ(piece->rotationZ, turned + c.turn) << "a free frame";
        turned = piece->rotationZ;
        g.hitStop = 1;
        harness.Step();
        ASSERT_NE(piece->alive, 0);
        EXPECT_FLOAT_EQ(piece->rotationZ, turned) << "a frame of her hit-stop";
        harness.Step();
        EXPECT_FLOAT_EQ(piece->rotationZ, turned + c.turn) << "the frame after";
    }
}

}  // namespace
}  // namespace gessamy_test
