/*
 * Swaps the music service for a recorder that turns each request into a line of text, then
 * compares the exact sequence the music front sends for starting, preparing, fading and
 * cross-fading tracks. The music front remembers its current track between calls, so the fixture
 * clears it before each test. The last tests cover the record of heard tracks and the bounds of
 * the sound table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/hash_name.h"
#include "frontend/save/score_data.h"
#include "frontend/system/game_mode.h"
#include "frontend/system/game_system.h"
#include "frontend/system/id_maps.h"
#include "frontend/system/music_front.h"

namespace {

// Records what the music front asks of the music service.
class RecordingMusic : public IMusicService {
public:
    // Counts from 1, leaving 0 to stand for no track. Each test has its own recorder, so the first
    // loaded track is always handle 1.
    ManagedHandle Allocate() override { return ++lastHandle; }
    void Load(ManagedHandle h, const char* path, bool async, float volume) override {
        Log("load " + std::to_string(h) + " " + path + (async ? " async " : " now ") + Num(volume));
    }
    void Play(ManagedHandle h, int32_t delay) override { Log("play " + std::to_string(h) + " " + std::to_string(delay)); }
    void Pause(ManagedHandle h) override { Log("pause " + std::to_string(h)); }
    void FadeOut(ManagedHandle h, int32_t ms, int32_t delay, bool stop) override {
        Log("fadeout " + std::to_string(h) + " " + std::to_string(ms) + " " + std::to_string(delay) + (stop ? " stop" : ""));
    }
    void FadeTo(ManagedHandle h, int32_t ms, int32_t delay, float volume) override {
        Log("fadeto " + std::to_string(h) + " " + std::to_string(ms) + " " + std::to_string(delay) + " " + Num(volume));
    }
    void StartInSync(ManagedHandle h, ManagedHandle partner) override {
        Log("sync " + std::to_string(h) + " " + std::to_string(partner));
    }
    void SetMasterVolume(float volume) override { Log("master " + Num(volume)); }

    std::vector<std::string> calls;
    ManagedHandle lastHandle = 0;

private:
    // Two fixed decimals let volumes be compared as text without floating-point noise.
    static std::string Num(float v) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", v);
        return text;
    }
    void Log(std::string call) { calls.push_back(std::move(call)); }
};

class MusicFront : public ::testing::Test {
protected:
    void SetUp() override {
        BuildIdMaps();
        previous_ = SetMusicService(&music_);
        // Must follow the swap, so that the fade goes to the recorder; the line it logs is then
        // dropped.
        FadeOutBgm(0, 0);  // no current track
        music_.calls.clear();
    }
    // Puts the earlier service back before the recorder is destroyed with the fixture, or the
    // music front would keep a dangling pointer.
    void TearDown() override { SetMusicService(previous_); }
    RecordingMusic music_;
    IMusicService* previous_ = nullptr;
};

}  // namespace

TEST_F(MusicFront, PlayBgmFadesTheOldTrackAndStartsTheNewOneLater) {
    PlayBgm("data/bgm/st07.ogg");
    PlayBgm("data/bgm/st06.ogg");
    // The first fade names handle 0 because nothing was playing. The new track starts at 500 while
    // the old one is still in its fade of 1000, so the two overlap. The load volume depends on the
    // track: 1.00 for one, 0.90 for the other.
    EXPECT_EQ(music_.calls, (std::vector<std::string>{
                                "fadeout 0 1000 0 stop", "load 1 data/bgm/st07.ogg async 1.00", "play 1 500",
                                "fadeout 1 1000 0 stop", "load 2 data/bgm/st06.ogg async 0.90", "play 2 500"}));
    EXPECT_EQ(GetCurrentBgmHash(), HashString("data/bgm/st06.ogg"));
}

TEST_F(MusicFront, PreparedTrackStartsWithANullPath) {
    PlayBgmAtOnce(nullptr);
    EXPECT_TRUE(music_.calls.empty());
    // Loads at once but sends no play. The null path later starts this same handle with no delay,
    // no second load and no fade.
    PlayBgmAtOnce("data/bgm/op.ogg");
    StopBgm();
    PlayBgm(nullptr);
    EXPECT_EQ(music_.calls,
              (std::vector<std::string>{"fadeout 0 1000 0 stop", "load 1 data/bgm/op.ogg now 0.90", "pause 1", "play 1 0"}));
}

TEST_F(MusicFront, FadeOutForgetsTheCurrentTrack) {
    PlayBgm("data/bgm/st01.ogg");
    music_.calls.clear();
    FadeOutBgm(1000, 200);
    // The handle went back to 0 with the fade, so a null path has no prepared track to start and
    // asks for handle 0.
    PlayBgm(nullptr);
    EXPECT_EQ(music_.calls, (std::vector<std::string>{"fadeout 1 1000 200 stop", "play 0 0"}));
}

TEST_F(MusicFront, CrossFadeAndVolumes) {
    PlayBgm("data/bgm/st01.ogg");
    music_.calls.clear();
    // An odd duration shows the integer division: the old track's fade is delayed by 3001 / 2 =
    // 1500, the new one's by 3001 / 3 = 1000. The new track loads silent and is synced to the old
    // one before it fades in.
    CrossFadeBgm("data/bgm/st02.ogg", 3001, true);
    // Acts on handle 2, which the cross-fade has made current; 40 is a percentage, sent as 0.40.
    FadeBgm(500, 40);
    // Full volume reaches the service as 0.75, not 1.00.
    SetBgmVolume(100);
    EXPECT_EQ(music_.calls, (std::vector<std::string>{"fadeout 1 3001 1500 stop", "load 2 data/bgm/st02.ogg async 0.00",
                                                      "sync 2 1", "fadeto 2 3001 1000 1.00", "fadeto 2 500 0 0.40",
                                                      "master 0.75"}));
}

TEST_F(MusicFront, TracksAreHeardOnlyWhileProgressMayChange) {
    // Playback has to come first, since the heard flag stays set once given. No other test here
    // plays this track, so it starts out unheard.
    SetReplayState(kReplayPlayback);
    PlayBgm("data/bgm/st03.ogg");
    EXPECT_FALSE(GetScoreData()->IsMusicHeard("data/bgm/st03.ogg"));
    SetReplayState(kReplayOff);
    PlayBgm("data/bgm/st03.ogg");
    EXPECT_TRUE(GetScoreData()->IsMusicHeard("data/bgm/st03.ogg"));
}

TEST(SystemSounds, OutOfRangeIdsAreIgnored) {
    // 128 is the first id past the end and -1 the last before the start, so both edges are tried.
    for (int32_t id : {-1, 128, 1000})
        PlaySE(id);  // must not touch the table
    EXPECT_EQ(GetSystemSound(128), 0u);
    EXPECT_EQ(GetSystemSound(-1), 0u);
}
