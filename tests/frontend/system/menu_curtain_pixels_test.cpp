// The closed curtain of the menus hides the whole screen: a scene that leaves its layers undrawn
// under it (the title does, to save its moving backdrop) shows the same picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_manager.h"
#include "frontend/system/menu_layer.h"
#include "game/system_input.h"
#include "support/gl_engine.h"
#include "support/scoped_data_set.h"

namespace {

// Never asks to close and draws nothing, so the curtain stays shut and any differing pixel must
// come from the scene.
class StillMenu : public Menu {
public:
    bool Update() override { return true; }
    void Draw() override {}
};

TEST(MenuCurtainPixels, ASceneUnderTheClosedCurtainChangesNoPixel) {
    SKYVAULT_REQUIRE_GL(gl);
    test_support::ScopedDataSet data;
    ASSERT_TRUE(data.Mounted());
    test_support::EngineOnGl engine(gl);
    InitSystemInput(0);
    MenuLayer& layer = GetMenuLayer();
    layer.Init(GetInputCluster());

    // A scene of noise over the whole screen, in every colour and alpha.
    const ManagedHandle noise = CTextureManagerInstance.CreateBlank(256, 256, platform::gfx::TextureFormat::A8R8G8B8);
    {
        auto picture = CTextureManagerInstance.Find(noise);
        auto* bits = reinterpret_cast<uint32_t*>(picture->Lock());
        // A fixed seed gives the same noise on each run. The unsigned product wraps modulo 2^32,
        // which spreads values over all four bytes, alpha included.
        uint32_t state = 12345u;
        for (uint32_t i = 0; i < 256u * 256u; ++i) {
            state = state * 1664525u + 1013904223u;
            bits[i] = state;
        }
        picture->Unlock();
    }
    CSprite scene;
    scene.Create(noise, 0, 0, 256, 256, 0, 0);
    // Renders one frame, the optional scene first and the menu layer over it, and returns the
    // pixels. The clear keeps the previous frame's scene out of a frame drawn without one.
    auto frame = [&](bool withScene) {
        EXPECT_TRUE(CRendererInstance.BeginScene());
        CRendererInstance.Clear();
        if (withScene)
            scene.DrawStretched(0.0f, 0.0f, 640.0f, 480.0f);
        CRendererInstance.EndScene();
        EXPECT_TRUE(layer.Draw());
        return engine.Frame();
    };
    // Compares only up to the shorter length, so an empty frame would count as no difference; the
    // size check further down rules that out.
    auto differing = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        int count = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            count += a[i] != b[i];
        return count;
    };

    PushMenu(new StillMenu);
    // A single update leaves the doors partly open. Seeing a difference here shows that the scene
    // really reaches the screen, which gives the later result of zero its meaning.
    layer.Update(false);
    ASSERT_LT(layer.Stack().CurtainLevel(), 255);
    EXPECT_FALSE(layer.CoversScreen()) << "a curtain still closing";
    EXPECT_GT(differing(frame(true), frame(false)), 0) << "the scene shows between the doors";

    // With the update above this makes 21, more than the 17 needed to close fully; the level stops
    // at 255.
    for (int i = 0; i < 20; ++i)
        layer.Update(false);
    ASSERT_EQ(layer.Stack().CurtainLevel(), 255);
    ASSERT_TRUE(layer.CoversScreen()) << "the data set's doors are opaque";
    const auto withScene = frame(true);
    const auto withoutScene = frame(false);
    ASSERT_EQ(withScene.size(), 640u * 480u);
    EXPECT_EQ(differing(withScene, withoutScene), 0);

    // The layer is shared by the whole program, so its state would otherwise carry over into later
    // tests.
    layer.Release();
    EXPECT_FALSE(layer.CoversScreen());
    CTextureManagerInstance.Release(noise);
}

}  // namespace
