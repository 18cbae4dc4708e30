#include <gtest/gtest.h>

#include "frontend/scenes/title_standin.h"
#include "frontend/system/system_input.h"
#include "platform/input/dik_codes.h"
#include "support/recording_graphics.h"

using test_support::RecordingGraphics;

TEST(TitleStandIn, StaysUntilEscEndsTheProgramAndDrawsItsFiveLayers) {
    RecordingGraphics graphics;
    CTitle title;
    SetKeyState(platform::dik::Escape, 0);
    EXPECT_EQ(title.Update(), kSceneTitle);
    SetKeyState(platform::dik::Escape, 1);
    EXPECT_EQ(title.Update(), kSceneEnd);
    SetKeyState(platform::dik::Escape, 0);

    graphics.Forget();
    ASSERT_TRUE(title.Draw());
    int quads = 0;
    for (const auto& command : graphics.Commands())
        quads += command.op == platform::gfx::Op::Draw ? 1 : 0;
    EXPECT_EQ(quads, CTitle::kLayerCount);
}
