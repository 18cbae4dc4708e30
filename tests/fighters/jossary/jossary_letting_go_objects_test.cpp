// Her objects that hold on while her move runs and then let go: the columns of her power-ups (817
// and the card's 861), the floor wave of her slot-two skill (821) and the shot of her charged card
// (852): each begins to fade in the very frame it lets go.
#include <gtest/gtest.h>

#include "jossary_fixture.h"

namespace jossary_test {
namespace {

using JossaryLettingGo = JossaryFixture;

TEST_F(JossaryLettingGo, EachFadesFromTheFrameItLetsGo) {
    struct Case {
        const char* name;
        int16_t action;
        float sequence;
        float height;        // above the floor
        bool spent;          // its hits taken away before its first frame
        uint32_t alpha;      // in its first frame
        float scale;         // in its first frame
    };
    const Case cases[] = {
        // Made while she stands: it rises by 20 and, let go at once, dims by 10 in that frame.
        {"817 power-up column", 817, 0.0f, 0.0f, false, 10u, 0.99f},
        {"861 card column", 861, 0.0f, 0.0f, false, 10u, 0.99f},
        // Off the floor it stops at once: it loses 30 of its alpha in that frame.
        {"821 floor wave", 821, 0.0f, 50.0f, false, 225u, 0.9f},
        // Its hits gone, it takes its last scale of 1.5 and shrinks and fades in that frame.
        {"852 charged shot", 852, 1.0f, 100.0f, true, 240u, 1.35f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Jossary& j = Start();
        j.SpawnObject(k.action, 600.0f, k.height, 1, 1, 0.0f, 0.0f, k.sequence);
        JossaryObject& o = *Objects(k.action, static_cast<int16_t>(k.sequence)).front();
        if (k.spent)
            o.hitCounter = 0;
        const float scaleBefore = k.action == 821 ? o.scaleY : 1.0f;
        o.Update();
        ASSERT_NE(o.alive, 0);
        EXPECT_EQ(o.objectCounters[0], 1) << "let go";
        EXPECT_EQ(o.colour >> 24, k.alpha);
        if (k.action == 821)
            EXPECT_FLOAT_EQ(o.scaleY, std::min(1.25f, scaleBefore + 0.25f) * k.scale);
        else
            EXPECT_FLOAT_EQ(o.scaleX, k.scale);
    }
}

}  // namespace
}  // namespace jossary_test
