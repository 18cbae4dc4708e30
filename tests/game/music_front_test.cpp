/*
 * Checks the game's music calls through the exact list of commands they send to the music engine,
 * which RecordingMusic writes down as text. Each loaded track gets the next handle, counting from
 * 1, and 0 stands for no track. The current track is global, so SetUp forgets it before every
 * test.
 */
#include "game/music_front.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/hash_name.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/save/score_data.h"
#include "support/recording_music.h"

namespace {

class MusicFront : public ::testing::Test {
protected:
    void SetUp() override {
        BuildIdMaps();
        FadeOutBgm(0, 0);  // no current track
        // Drops whatever the reset above has recorded, so that a test can compare its list from
        // the first entry.
        music_.calls.clear();
    }
    test_support::RecordingMusic music_;
};

}  // namespace

TEST_F(MusicFront, PlayBgmFadesTheOldTrackAndStartsTheNewOneLater) {
    PlayBgm("data/bgm/st07.ogg");
    PlayBgm("data/bgm/st06.ogg");
    // The old track still fades over 1000 while the new one starts with 500, so they overlap.
    // Track st06 is on the quiet list and loads at 0.90; st07 is not and loads at 1.00.
    EXPECT_EQ(music_.calls,
              (std::vector<std::string>{"fadeout 0 1000 0 stop", "load 1 data/bgm/st07.ogg async 1.00", "play 1 500",
                                        "fadeout 1 1000 0 stop", "load 2 data/bgm/st06.ogg async 0.90", "play 2 500"}));
    EXPECT_EQ(GetCurrentBgmHash(), HashString("data/bgm/st06.ogg"));
}

TEST_F(MusicFront, PreparedTrackStartsWithANullPath) {
    PlayBgmAtOnce(nullptr);
    EXPECT_TRUE(music_.calls.empty());
    PlayBgmAtOnce("data/bgm/op.ogg");
    StopBgm();
    // A null path plays the track already loaded as handle 1, without a second load or a fade-in.
    PlayBgm(nullptr);
    EXPECT_EQ(music_.calls, (std::vector<std::string>{"fadeout 0 1000 0 stop", "load 1 data/bgm/op.ogg now 0.90",
                                                      "pause 1", "play 1 0"}));
}

TEST_F(MusicFront, FadeOutForgetsTheCurrentTrack) {
    PlayBgm("data/bgm/st01.ogg");
    music_.calls.clear();
    FadeOutBgm(1000, 200);
    // The handle went back to 0 with the fade, so the null path no longer reaches track 1.
    PlayBgm(nullptr);
    EXPECT_EQ(music_.calls, (std::vector<std::string>{"fadeout 1 1000 200 stop", "play 0 0"}));
}

TEST_F(MusicFront, CrossFadeAndVolumes) {
    PlayBgm("data/bgm/st01.ogg");
    music_.calls.clear();
    // The old track's fade waits 3001 / 2 = 1500 and the new one's 3001 / 3 = 1000, both in whole
    // numbers. The odd length shows the rounding down.
    CrossFadeBgm("data/bgm/st02.ogg", 3001, true);
    FadeBgm(500, 40);
    // Full volume reaches the engine as 0.75, not 1.00.
    SetBgmVolume(100);
    EXPECT_EQ(music_.calls,
              (std::vector<std::string>{"fadeout 1 3001 1500 stop", "load 2 data/bgm/st02.ogg async 0.00", "sync 2 1",
                                        "fadeto 2 3001 1000 1.00", "fadeto 2 500 0 0.40", "master 0.75"}));
}

TEST_F(MusicFront, TracksAreHeardOnlyWhileProgressMayChange) {
    // Playback comes first because a heard mark would stay. No other test here plays st03, so
    // nothing has marked it before.
    SetReplayState(kReplayPlayback);
    PlayBgm("data/bgm/st03.ogg");
    EXPECT_FALSE(GetScoreData()->IsMusicHeard("data/bgm/st03.ogg"));
    SetReplayState(kReplayOff);
    PlayBgm("data/bgm/st03.ogg");
    EXPECT_TRUE(GetScoreData()->IsMusicHeard("data/bgm/st03.ogg"));
}

TEST(SystemSounds, OutOfRangeIdsAreIgnored) {
    for (int32_t id : {-1, 128, 1000})
        PlaySE(id);  // must not touch the table
    EXPECT_EQ(GetSystemSound(128), 0u);
    EXPECT_EQ(GetSystemSound(-1), 0u);
}
