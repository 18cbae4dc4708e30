// The result screen over the data set's design and letter sheet: every object it looks up is
// there, so the whole screen draws.
#include <gtest/gtest.h>

#include "script/scenario_result.h"
#include "support/recording_graphics.h"
#include "tests/tools/datakit/data_set_test.h"

namespace {

class ScenarioResultScreen : public DataSetTest {};

}  // namespace

TEST_F(ScenarioResultScreen, DrawsItsPanelsGradesAndLetters) {
    test_support::RecordingGraphics graphics;
    testing::internal::CaptureStderr();
    CScenarioResult result;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    result.Show();
    for (int frame = 0; frame < 200 && result.phase != 2; ++frame)
        result.Update();
    ASSERT_EQ(result.phase, 2);
    graphics.Forget();
    result.Draw();
    int textured = 0;
    int draws = 0;
    for (const auto& command : graphics.Commands()) {
        textured += command.op == platform::gfx::Op::SetTexture && command.texture != nullptr;
        draws += command.op == platform::gfx::Op::Draw;
    }
    EXPECT_EQ(draws, 1 + 4 + 3) << "the dark screen, the title and grade panels, the letters";
    EXPECT_GE(textured, 1);
}
