// A network scene's wait for its peer ends when the peer is there, and is given up on Escape, a
// lost link or a long silence, so no scene waits forever.
#include <gtest/gtest.h>

#include "net/network_scene_wait.h"

TEST(NetworkSceneWait, EndsWhenReadyAndGivesUpOnEscapeALostLinkOrTimeout) {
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
    int ticks = 1;
    while (wait.Step(false, false, [] { return false; }) == NetSceneWait::kWaiting)
        ++ticks;
    EXPECT_EQ(ticks, static_cast<int>(NetSceneWait::kTimeoutTicks)) << "a silent peer is given up after a minute";
    EXPECT_FALSE(wait.Active());
}
