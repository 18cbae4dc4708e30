// A network scene's wait for its peer ends when the peer is there, and is given up on Escape or a
// lost link; a peer that takes its time (a player over the replay question) is waited for.
#include <gtest/gtest.h>

#include "net/network_scene_wait.h"

TEST(NetworkSceneWait, EndsWhenReadyAndGivesUpOnlyOnEscapeOrALostLink) {
    struct Case {
        const char* name;
        bool lost;
        bool escape;
        bool ready;
        NetSceneWait::Outcome first;
    };
    const Case cases[] = {
        {"ready", false, false, true, NetSceneWait::kReady},
        {"ready as the link is lost", true, false, true, NetSceneWait::kReady},
        {"waiting", false, false, false, NetSceneWait::kWaiting},
        {"escape", false, true, false, NetSceneWait::kGiveUp},
        {"lost link", true, false, false, NetSceneWait::kGiveUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetSceneWait wait;
        wait.Begin();
        EXPECT_EQ(wait.Step(c.lost, c.escape, [&] { return c.ready; }), c.first);
        EXPECT_EQ(wait.Active(), c.first == NetSceneWait::kWaiting);
    }

    NetSceneWait wait;
    wait.Begin();
    constexpr int kTenMinutes = 10 * 60 * 60;
    for (int tick = 0; tick < kTenMinutes; ++tick)
        ASSERT_EQ(wait.Step(false, false, [] { return false; }), NetSceneWait::kWaiting) << "given up at tick " << tick;
    EXPECT_EQ(wait.Ticks(), static_cast<uint32_t>(kTenMinutes));
    EXPECT_EQ(wait.Step(false, true, [] { return false; }), NetSceneWait::kGiveUp) << "Escape still leaves";
    EXPECT_FALSE(wait.Active());
}
