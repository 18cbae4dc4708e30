/*
 * Exercises the shared menu layer as a whole: updates close the curtain and turn the gears,
 * drawing puts doors, gears, plates and menus on a recording device, and name plates pick their
 * label from a profile or the network session. The layer outlives each test, so what a test
 * changes in it is put back at the end.
 */
#include <gtest/gtest.h>

#include "engine/io/package_registry.h"
#include "frontend/system/menu_layer.h"
#include "game/game_system.h"
#include "game/save/profile.h"
#include "game/system_input.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "support/battle_harness.h"
#include "support/recording_graphics.h"

namespace {
class CountingMenu : public Menu {
public:
    // Holds a reference to the test's own counter, which must therefore outlive the menu.
    explicit CountingMenu(int& draws) : draws_(draws) {}
    bool Update() override { return true; }
    void Draw() override { ++draws_; }

private:
    int& draws_;
};
}  // namespace

TEST(MenuLayer, CurtainClosesOverTheSceneAndTheGearsTurn) {
    ASSERT_TRUE(BattleHarness::DataAvailable());
    // The gear designs checked below come from these packages, so they are mounted before the
    // layer is set up.
    for (const char* archive : {"varnoa.dat", "varnob.dat", "varnoc.dat"})
        MountPackage(BattleHarness::DataFolder() + "/" + archive);
    test_support::RecordingGraphics graphics;
    InitSystemInput(0);
    MenuLayer& layer = GetMenuLayer();
    layer.Init(GetInputCluster());

    EXPECT_TRUE(layer.Draw());
    EXPECT_TRUE(graphics.Commands().empty()) << "an open curtain with no menus draws nothing";

    int draws = 0;
    PushMenu(new CountingMenu(draws));
    EXPECT_TRUE(IsMenuOpen());
    // 17 updates at 15 levels each reach exactly 255, the closed curtain, and turn the gears by 17
    // * 0.4 = 6.8.
    for (int frame = 0; frame < 17; ++frame)
        layer.Update(false);
    EXPECT_EQ(layer.Stack().CurtainLevel(), 255);
    float rotation = 0.0f;
    ASSERT_TRUE(layer.GearRotation(120, rotation)) << "the gear designs come from the data set";
    EXPECT_FLOAT_EQ(rotation, layer.GearAngle());
    EXPECT_NEAR(layer.GearAngle(), 17 * 0.4f, 1e-4);

    EXPECT_TRUE(layer.Draw());
    EXPECT_EQ(draws, 1);
    EXPECT_FALSE(graphics.Draws<SpriteVertex>().empty()) << "doors, gears and plates are drawn";

    layer.Release();
    EXPECT_EQ(layer.Stack().Count(), 0u);
    EXPECT_FALSE(IsMenuOpen());
}

// The name plates show the profiles' players, and the session's two players only while the end
// menu of a network match asks for them.
TEST(MenuLayer, NamePlatesShowTheSessionsPlayersOnlyWhenAsked) {
    MenuLayer& layer = GetMenuLayer();
    const struct {
        bool session;
        uint8_t showSessionNames;
        bool sessionLabels;
    } cases[] = {{false, 0, false}, {false, 1, false}, {true, 0, false}, {true, 1, true}};
    for (const auto& c : cases) {
        CNetworkBase* session = c.session ? CreateNetServer() : nullptr;
        layer.showSessionNames = c.showSessionNames;
        for (int32_t n = 0; n < 2; ++n) {
            // Addresses are compared, so the plate has to use the very label object that the
            // session or profile holds.
            CSprite* expected = c.sessionLabels ? session->PlayerNameLabel(n) : &GetPlayerProfile(n)->nameLabelSprite;
            EXPECT_EQ(&layer.NamePlateLabel(n), expected)
                << "session " << c.session << ", asked " << int{c.showSessionNames} << ", plate " << n;
        }
        // Also called in the cases that created no session; it keeps one case's session from
        // reaching the next.
        DeleteNetSession();
    }
    layer.showSessionNames = 0;
}
