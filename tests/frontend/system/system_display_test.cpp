/*
 * Draws the frame rate display into a recording device, first offline and then with a network
 * server session, and compares where the recorded quads end. The offline run gives the baseline
 * count, so the extra quad of the second run can be taken as the delay.
 */
#include "frontend/system/system_display.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gfx/sprite_vertex.h"
#include "engine/io/package_registry.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/save/config.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "support/battle_harness.h"
#include "support/recording_graphics.h"

// With the frame rate shown, the game rate stands right-aligned at the right edge and, in network
// play, the input delay right-aligned at x 10, both on the status line.
TEST(SystemDisplay, TheNetworkDelayStandsRightAlignedAtTen) {
    ASSERT_TRUE(BattleHarness::DataAvailable());
    for (const char* archive : {"varnoa.dat", "varnob.dat", "varnoc.dat"})
        MountPackage(BattleHarness::DataFolder() + "/" + archive);
    test_support::RecordingGraphics graphics;
    LoadStatusDigits();
    const uint8_t shown = GetConfig()->showFrameRate;
    GetConfig()->showFrameRate = 1;

    auto rightEdges = [&graphics] {
        // Earlier quads are dropped first, so the edges belong to this one draw, in draw order.
        graphics.Forget();
        DrawSystemFrameRateInfo();
        std::vector<float> edges;
        for (const auto& quad : graphics.Draws<SpriteVertex>()) {
            float right = 0.0f;
            for (const SpriteVertex& corner : quad) {
                EXPECT_GE(corner.y, 465.0f) << "on the status line";
                right = std::max(right, corner.x);
            }
            edges.push_back(right);
        }
        return edges;
    };
    const std::vector<float> offline = rightEdges();
    ASSERT_FALSE(offline.empty());
    // The largest edge is the last digit's, whatever order the digits are drawn in.
    EXPECT_NEAR(*std::max_element(offline.begin(), offline.end()), 640.0f, 1.0f);

    ASSERT_NE(CreateNetServer(), nullptr);
    std::vector<float> network = rightEdges();
    ASSERT_EQ(network.size(), offline.size() + 1) << "one digit more: the delay";
    // Taking the last edge relies on the delay being drawn after the frame rate.
    EXPECT_NEAR(network.back(), 10.0f, 1.0f);
    DeleteNetSession();

    // The setting outlives this test, so the saved value goes back.
    GetConfig()->showFrameRate = shown;
    ReleaseSystemDisplay();
}
