/*
 * Checks the title's layers, its Esc key and the opening that plays over it. The TitleOpening
 * tests mount a small opening in an archive and run it on a clock they move themselves, so no real
 * time passes. What the title does is read from the recorded draws and music calls.
 */
#include "frontend/scenes/title_standin.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/system/system_input.h"
#include "platform/input/dik_codes.h"
#include "support/recording_graphics.h"
#include "support/recording_music.h"
#include "support/scoped_archive.h"
#include "tools/datakit/format/converted_text.h"

using test_support::RecordingGraphics;

namespace {

// Forgetting the earlier commands first limits the count to one Draw call.
int DrawnQuads(RecordingGraphics& graphics, CTitle& title) {
    graphics.Forget();
    EXPECT_TRUE(title.Draw());
    int quads = 0;
    for (const auto& command : graphics.Commands())
        quads += command.op == platform::gfx::Op::Draw ? 1 : 0;
    return quads;
}

// A title over an opening of one full-screen rectangle, two seconds long, on a clock the test
// moves.
class TitleOpening : public ::testing::Test {
protected:
    void SetUp() override {
        title.Opening().SetClock([this] { return now; });
        // Drops calls made while the title was built, so the tests see only their own.
        music.calls.clear();
    }
    // The input cluster is global, and a test may leave decide held.
    void TearDown() override { GetInputCluster()->buttons[0] = 0; }

    RecordingGraphics graphics;
    test_support::RecordingMusic music;
    test_support::ScopedArchive archive{
        {{"data/scene/opening/opening.cv0", EncodeConvertedText("rect:1,640,480,0,0,1\nalpha:1,0,0,255,9\nend:4\n")}}};
    // Declared after the recorders and the archive, so it is built once they exist and destroyed
    // before them.
    CTitle title;
    uint64_t now = 1000;
};

}  // namespace

TEST(TitleStandIn, StaysUntilEscEndsTheProgramAndDrawsItsFiveLayers) {
    RecordingGraphics graphics;
    CTitle title;
    SetKeyState(platform::dik::Escape, 0);
    EXPECT_EQ(title.Update(), kSceneTitle);
    SetKeyState(platform::dik::Escape, 1);
    EXPECT_EQ(title.Update(), kSceneEnd);
    SetKeyState(platform::dik::Escape, 0);
    EXPECT_EQ(DrawnQuads(graphics, title), CTitle::kLayerCount);
}

TEST_F(TitleOpening, AfterTheLogoTheOpeningPlaysOverTheBackdropUntilItEnds) {
    title.OnEnter(kSceneLogo);
    EXPECT_EQ(title.Update(), kSceneTitle);
    EXPECT_TRUE(title.OpeningPlaying());
    EXPECT_EQ(DrawnQuads(graphics, title), CTitle::kLayerCount + 1);
    // 400 frames of 16 ms make 6400 ms, well beyond the two seconds needed, so a stuck opening
    // fails instead of looping forever.
    for (int frame = 0; frame < 400 && title.OpeningPlaying(); ++frame) {
        now += 16;
        EXPECT_EQ(title.Update(), kSceneTitle);
    }
    EXPECT_FALSE(title.OpeningPlaying());
    EXPECT_GE(now, 1000u + 2000u);
    EXPECT_EQ(DrawnQuads(graphics, title), CTitle::kLayerCount);
    for (const std::string& call : music.calls)
        EXPECT_EQ(call.find("op2.ogg"), std::string::npos) << "the opening's music goes on: " << call;
}

TEST_F(TitleOpening, DecideSkipsTheOpening) {
    title.OnEnter(kSceneLogo);
    title.Update();
    GetInputCluster()->buttons[0] = 1;
    title.Update();
    EXPECT_FALSE(title.OpeningPlaying());
    EXPECT_EQ(DrawnQuads(graphics, title), CTitle::kLayerCount);
}

TEST_F(TitleOpening, FromAnotherSceneTheTitleMusicPlaysWithoutTheOpening) {
    // No Update follows: OnEnter itself must load the music.
    title.OnEnter(kSceneSelect);
    EXPECT_FALSE(title.OpeningPlaying());
    ASSERT_FALSE(music.calls.empty());
    EXPECT_NE(music.calls[1].find("load 1 data/bgm/op2.ogg"), std::string::npos) << music.calls[1];
}
