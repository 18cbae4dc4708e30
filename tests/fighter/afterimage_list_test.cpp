/*
 * Checks which stored poses of a fighter's trail are drawn, how faint they are and in which blend
 * mode. The fixture pushes poses into the list, Draw sends quads to a recording graphics device,
 * and the tests read the colours back from that record. Entries run from oldest to newest, both in
 * storage and in drawing order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/camera.h"
#include "engine/gfx/renderer.h"
#include "fighter/afterimage_list.h"
#include "platform/os/rounding.h"
#include "support/recording_graphics.h"

namespace {

struct AfterimageFixture : ::testing::Test {
    platform::ScopedRoundingUpward rounding;
    test_support::RecordingGraphics graphics;
    // Copied before the constructor body changes the global camera, so the destructor can give
    // later tests the camera they expect.
    CCamera savedCamera = CCameraInstance;
    CAfterimageList list;

    AfterimageFixture() {
        CCameraInstance.scale = 1.0f;
        CCameraInstance.translateX = 0.0f;
        CCameraInstance.translateY = 0.0f;
    }
    ~AfterimageFixture() override { CCameraInstance = savedCamera; }

    void PushPoses(int count, uint32_t colour, int8_t blendKind) {
        for (int i = 0; i < count; ++i) {
            FighterSprite pose;
            pose.CreateNoOrigin(0, 0, 0, 10, 10);
            pose.SetColor(colour);
            list.Push(pose, blendKind);
        }
    }
    // One colour per drawn quad, read from its first vertex, in the order of drawing.
    std::vector<uint32_t> DrawnColours() {
        std::vector<uint32_t> colours;
        for (const auto& quad : graphics.Draws<SpriteVertex>())
            colours.push_back(quad.at(0).color);
        return colours;
    }
};

TEST_F(AfterimageFixture, OlderPosesAreDrawnFainterEveryIntervalThEntry) {
    // Entry a counts from 0 at the oldest. An interval of 5 picks a = 4, 9 and 14, so the alphas
    // are 64, 144 and 224 (0x40, 0x90, 0xE0). The red mask has no alpha bits, yet the fade must
    // survive it.
    struct Case {
        const char* what;
        uint8_t interval;
        uint32_t mask;
        std::vector<uint32_t> colours;
    };
    // 15 poses of alpha 0xF0 (240): entry a is drawn at 240 x a / 15 = 16 x a.
    const std::vector<Case> cases = {
        {"defaults: the 5th, 10th and 15th oldest", 5, 0xFFFFFFFFu, {0x40123456u, 0x90123456u, 0xE0123456u}},
        {"a red-only trail", 5, 0x00FF0000u, {0x40120000u, 0x90120000u, 0xE0120000u}},
        {"every third", 3, 0xFFFFFFFFu, {0x20123456u, 0x50123456u, 0x80123456u, 0xB0123456u, 0xE0123456u}},
        {"no interval draws nothing", 0, 0xFFFFFFFFu, {}},
    };
    // Five more than the list holds, so the oldest five must have been pushed out.
    PushPoses(20, 0xF0123456u, 2);
    ASSERT_EQ(list.Count(), 15u) << "the capacity";
    for (const Case& c : cases) {
        // Without this the quads of the previous case would be counted again.
        graphics.Forget();
        list.interval = c.interval;
        list.colourMask = c.mask;
        list.Draw();
        EXPECT_EQ(DrawnColours(), c.colours) << c.what;
    }
    EXPECT_EQ(CRendererInstance.BlendMode(), 3) << "blend kind 2";

    graphics.Forget();
    list.interval = 1;
    list.colourMask = 0xFFFFFFFFu;
    list.Draw();
    const std::vector<uint32_t> all = DrawnColours();
    ASSERT_EQ(all.size(), 15u) << "an interval of 1 draws every entry";
    EXPECT_EQ(all.front(), 0x00123456u) << "the oldest is fully transparent";
}

TEST_F(AfterimageFixture, TheBlendKindPicksTheModeAndAnUnknownKindLeavesIt) {
    list.interval = 1;
    const struct {
        int8_t kind;
        int32_t mode;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {7, 4}};
    for (const auto& c : cases) {
        list.Clear();
        PushPoses(2, 0xFF000000u, c.kind);
        // Mode 4 is not the mode of kinds 0 to 2, so a kind that sets its mode can be told from
        // kind 7, which must leave the 4 in place.
        CRendererInstance.SetBlendMode(4);
        list.Draw();
        EXPECT_EQ(CRendererInstance.BlendMode(), c.mode) << "kind " << static_cast<int>(c.kind);
    }
}

TEST_F(AfterimageFixture, PopFrontDropsTheOldestAndAnEmptyListDrawsNothing) {
    PushPoses(2, 0xFF000000u, 2);
    list.PopFront();
    list.PopFront();
    // One pop more than was pushed: popping an empty list must leave the count at 0, not wrap it
    // round.
    list.PopFront();
    EXPECT_EQ(list.Count(), 0u);
    list.interval = 1;
    list.Draw();
    EXPECT_TRUE(DrawnColours().empty());
}

}  // namespace
