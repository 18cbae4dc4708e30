// Frames of a real match drawn through the OpenGL backend with and without its frame planning:
// the pictures must be the same pixel for pixel. The frames are those of the card whose frames
// cover the most pixels of the roster (Dorrick's 211, both sides of a mirror, on the ground), drawn
// with the game's drawing defaults.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "engine/gfx/renderer.h"
#include "fighter/character.h"
#include "game/match_settings.h"
#include "platform/gfx/command_list.h"
#include "platform/gfx/gl/gl_backend.h"
#include "platform/gfx/recording/recording_backend.h"
#include "support/battle_harness.h"
#include "support/gl_test_device.h"
#include "support/roster.h"
#include "support/spell_card_run.h"

namespace {

using platform::gfx::Command;
using platform::gfx::CommandList;
using platform::gfx::Op;

constexpr int32_t kDorrick = 4;
constexpr int16_t kHeaviestCard = 211;

// The frame the match shows now, recorded with every setting it draws with (the defaults the
// scene manager sets once, and what the renderer holds from earlier frames).
CommandList RecordFrame(BattleHarness& harness) {
    while (!CRendererInstance.BeginScene()) {
    }
    CRendererInstance.SetFilterMode(1);
    CRendererInstance.SetCullMode(platform::gfx::kCullNone);
    CRendererInstance.SetZMode(0, 0);
    CRendererInstance.SetAlphaMode(1, 1);
    CRendererInstance.OnResetDevice();
    harness.Manager()->Draw();
    CRendererInstance.EndScene();
    CRendererInstance.SetFramePending(true);
    while (!CRendererInstance.Present()) {
    }
    return harness.Graphics().Backend().LastFrame();
}

std::vector<uint32_t> Drawn(platform::gfx::Device& device, const CommandList& recorded, uint32_t mark) {
    CommandList frame;
    // From the device's defaults, whatever the frame drawn before left.
    frame.commands.push_back(Command{Op::ResetStates});
    frame.vertices = recorded.vertices;
    frame.commands.insert(frame.commands.end(), recorded.commands.begin(), recorded.commands.end());
    // A setting the device does not have, so that the backend does not take it for the last frame.
    Command distinct{Op::SetRenderState};
    distinct.a = ~0u;
    distinct.b = mark;
    frame.commands.push_back(distinct);
    while (!device.GetBackend().Submit(frame)) {
    }
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(device.ReadBackBuffer(pixels));
    return pixels;
}

TEST(PlannedFramePixels, TheHeaviestSpellCardDrawsTheSamePixelsPlannedAsCallByCall) {
    if (!BattleHarness::DataAvailable())
        GTEST_SKIP() << "the stand-in data set is missing";
    CharacterMaker make = nullptr;
    for (const CharacterClass& entry : BuiltCharacterClasses())
        make = entry.id == kDorrick ? entry.make : make;
    ASSERT_NE(make, nullptr);
    SKYVAULT_REQUIRE_GL(gl);

    BattleHarness harness;
    harness.BeginMatch(kModeVersusPlayers, 7, make);
    for (int frame = 0; frame < 400 && harness.Manager()->state != kBattleFight; ++frame)
        harness.Tick();
    ASSERT_EQ(harness.Manager()->state, kBattleFight);
    for (int side = 0; side < 2; ++side) {
        harness.Fighter(side).x = side == 0 ? 480.0f : 800.0f;
        harness.Fighter(side).spirit = 1000;
        test_support::PressCardButton(harness.Fighter(side), {kHeaviestCard});
    }
    const bool planning = platform::gfx::GlFramePlanning();
    uint32_t mark = 0;
    int busy = 0;
    for (int tick = 1; tick <= 240; ++tick) {
        ASSERT_EQ(harness.Tick(), kBattleContinue);
        if (tick % 30 != 0)
            continue;
        const CommandList recorded = RecordFrame(harness);
        harness.Graphics().Forget();
        platform::gfx::SetGlFramePlanning(false);
        const auto plain = Drawn(*gl.device, recorded, ++mark);
        platform::gfx::SetGlFramePlanning(true);
        const auto planned = Drawn(*gl.device, recorded, ++mark);
        ASSERT_EQ(plain.size(), planned.size());
        int differ = 0;
        for (size_t i = 0; i < plain.size(); ++i)
            differ += plain[i] != planned[i];
        EXPECT_EQ(differ, 0) << "tick " << tick;
        busy += platform::gfx::LastGlFramePlanCounts().draws >= 100;
    }
    platform::gfx::SetGlFramePlanning(planning);
    EXPECT_GE(busy, 3) << "the card's frames are busy";
}

}  // namespace
