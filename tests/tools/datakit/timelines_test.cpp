// The data set's timelines, loaded and played as the opening, the title and the ending play
// them: every line reads, every picture loads, and the opening uses every kind of tween.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "script/timeline_player.h"
#include "support/recording_graphics.h"
#include "support/recording_music.h"
#include "tests/tools/datakit/data_set_test.h"

namespace {

class Timelines : public DataSetTest {
protected:
    // Loads the script; every line of it must read without a problem.
    void Load(const char* path) {
        player.SetClock([this] { return now; });
        player.RegisterCommands();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(player.Load(path)) << path;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << path;
        for (const auto& sprite : player.Sprites())
            for (const CEffectSprite& frame : sprite->frames)
                EXPECT_GT(frame.width, 0.0f) << path;
    }

    test_support::RecordingGraphics graphics;
    test_support::RecordingMusic music;
    CTimelinePlayer player;
    uint64_t now = 1000;
};

TEST_F(Timelines, TheOpeningTweensEveryPropertyChangesTempoAndCuesItsMusic) {
    Load("data/scene/opening/opening.txt");
    std::set<int32_t> kinds;
    for (const auto& [startMs, event] : player.Events())
        kinds.insert(event.commandId);
    for (int32_t kind = kTimelineX; kind <= kTimelineAngle; ++kind)
        EXPECT_TRUE(kinds.count(kind)) << "tween kind " << kind;
    EXPECT_TRUE(kinds.count(kTimelinePlay));
    EXPECT_NE(player.Bpm(), 120u) << "a tempo change";
    EXPECT_GE(player.Sprites().size(), 6u);
    EXPECT_EQ(player.BgmName(), "data/bgm/op.ogg");
    EXPECT_GT(player.EndTime(), 5000u);
    EXPECT_LT(player.EndTime(), 30000u) << "the title's e2e check waits for the backdrop after it";

    // Played: the picture changes from second to second, and the music starts.
    std::set<std::vector<uint32_t>> pictures;
    int frames = 0;
    while (player.Update() && frames < 5000) {
        if (frames % 62 == 0) {
            graphics.Forget();
            player.Draw();
            std::vector<uint32_t> picture;
            for (const auto& quad : graphics.Draws<SpriteVertex>())
                for (const SpriteVertex& corner : quad)
                    // Corners may lie left of or above the screen: whole pixels as signed numbers.
                    picture.insert(picture.end(), {static_cast<uint32_t>(static_cast<int32_t>(corner.x)),
                                                   static_cast<uint32_t>(static_cast<int32_t>(corner.y)), corner.color});
            pictures.insert(picture);
        }
        now += 16;
        ++frames;
    }
    EXPECT_LT(frames, 5000) << "the opening ends";
    EXPECT_GE(pictures.size(), size_t(frames / 62)) << "every second looks different";
    EXPECT_EQ(music.calls.back(), "play 1 0");
}

TEST_F(Timelines, TheStaffRollsReleaseTheEndingBeforeTheyEnd) {
    for (const char* folder : {"vantor", "testfighter"}) {
        const std::string path = std::string("data/scene/staffroll/staffroll_") + folder + ".txt";
        player.Clear();
        Load(path.c_str());
        bool notified = false;
        int frames = 0;
        while (player.Update() && frames < 10000) {
            notified |= player.notified;
            now += 16;
            ++frames;
        }
        EXPECT_TRUE(notified) << path;
        EXPECT_LT(frames, 10000) << path;
    }
}

}  // namespace
