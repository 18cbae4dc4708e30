/*
 * Feeds the timeline player small scripts of keyword lines and checks the sprites, waiting events,
 * draws and music calls that come of them. A test that plays a script first loads it, which keeps
 * what the parser logged, then starts it, which makes the first Update and fixes time 0, and then
 * runs it to chosen milliseconds by a clock held in the fixture. Without a bpm line the tempo is
 * 120 beats a minute, so a beat lasts 500 ms and beat 4 falls at 2000 ms. Expected times
 * throughout are worked out from that.
 */
#include "script/timeline_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "support/recording_graphics.h"
#include "support/recording_music.h"
#include "support/scoped_archive.h"
#include "tools/datakit/format/canvas.h"
#include "tools/datakit/format/picture_writer.h"

namespace {

using platform::gfx::Op;
using test_support::RecordingGraphics;
using test_support::RecordingMusic;

// The player on the recording graphics and music, against a clock the test moves.
class Timeline : public ::testing::Test {
protected:
    // The clock's reading at the first Update. It is far from 0, so a player that took the raw
    // clock for its play time would miss every expected time.
    static constexpr uint64_t kStart = 50000;

    void SetUp() override {
        // The fade comes before the clear, so that a call it makes does not count as the test's
        // own: some tests expect the list to be empty.
        FadeOutBgm(0, 0);
        music.calls.clear();
        player.SetClock([this] { return now; });
        player.RegisterCommands();
    }

    void Load(const std::string& text) {
        // The parser reports bad lines on stderr. The log holds the messages of the latest Load
        // only, and nothing that Update or Draw prints.
        testing::internal::CaptureStderr();
        player.LoadText(text, "test.txt");
        log = testing::internal::GetCapturedStderr();
    }
    // The first Update: the play time starts at 0.
    void Start() {
        now = kStart;
        // A failed assertion here leaves Start only; the calling test goes on.
        ASSERT_TRUE(player.Update());
        // Set, not added to, so a test that plays several scripts counts each from the start. A
        // beat passed in this very Update already counts.
        notifies = player.notified ? 1 : 0;
    }
    // Updates with the clock held where the smoothed play time settles on exactly `ms` (at least
    // one frame on), until it gets there; the result of the last Update.
    bool RunTo(uint32_t ms) {
        EXPECT_GE(ms, 16u);
        // For 2000 ms the clock stands 1985 ms after the start, and the smoothed time comes to
        // rest 15 ms ahead of it, on 2000. The lower bound of 16 keeps the clock at least 1 ms
        // past the start.
        now = kStart + ms - 15;
        bool running = true;
        // Stops at the wanted time, when the timeline ends, or after 64 Updates, so a time that is
        // never met cannot hang the test. If the time is already reached, no Update runs and the
        // result is true.
        for (int i = 0; i < 64 && running && player.Elapsed() != ms; ++i) {
            running = player.Update();
            // The flag holds for a single Update, so it has to be added up after each one.
            notifies += player.notified ? 1 : 0;
        }
        return running;
    }
    int CallsStartingWith(const std::string& prefix) const {
        return static_cast<int>(std::count_if(music.calls.begin(), music.calls.end(),
                                              [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
    }
    const TimelineSprite& Sprite(int32_t id) {
        // A missing sprite fails the test but yields a default one, so the caller's checks go on
        // without a null pointer.
        const TimelineSprite* sprite = player.FindSprite(id);
        EXPECT_NE(sprite, nullptr) << "sprite " << id;
        static const TimelineSprite none;
        return sprite ? *sprite : none;
    }

    // The recorders are declared before the player, so they are built before it and outlive it.
    RecordingGraphics graphics;
    RecordingMusic music;
    CTimelinePlayer player;
    uint64_t now = 0;
    int notifies = 0;
    std::string log;
};

TEST_F(Timeline, EveryKindOfPropertyTweensFromItsStartToItsTarget) {
    struct Case {
        const char* keyword;
        const char* target;
        float (*value)(const TimelineSprite&);
        float initial, middle, end;
    };
    // Middles are halfway values, and colours drop the fraction: green from 255 to 0 is 127.5 at
    // the half and reads 127. Scales start at 1, colours at 255, and alpha and the rest at 0.
    const Case cases[] = {
        {"x", "40", [](const TimelineSprite& s) { return s.current.x; }, 0, 20, 40},
        {"y", "-30", [](const TimelineSprite& s) { return s.current.y; }, 0, -15, -30},
        {"u", "64", [](const TimelineSprite& s) { return s.current.u; }, 0, 32, 64},
        {"v", "8.5", [](const TimelineSprite& s) { return s.current.v; }, 0, 4.25f, 8.5f},
        {"sx", "3", [](const TimelineSprite& s) { return s.current.sx; }, 1, 2, 3},
        {"sy", "0", [](const TimelineSprite& s) { return s.current.sy; }, 1, 0.5f, 0},
        {"angle", "90", [](const TimelineSprite& s) { return s.current.angle; }, 0, 45, 90},
        {"r", "55", [](const TimelineSprite& s) { return float(s.currentTint.red); }, 255, 155, 55},
        {"g", "0", [](const TimelineSprite& s) { return float(s.currentTint.green); }, 255, 127, 0},
        {"b", "101", [](const TimelineSprite& s) { return float(s.currentTint.blue); }, 255, 178, 101},
        {"alpha", "255", [](const TimelineSprite& s) { return float(s.currentTint.alpha); }, 0, 127, 255},
    };
    for (const Case& c : cases) {
        CTimelinePlayer& p = player;
        // Sprite 1 is made again in each case. Without the Clear it would keep the values and
        // frames of the case before.
        p.Clear();
        p.RegisterCommands();
        // Beats 2 to 6 at 120 beats a minute: 1000 to 3000 ms.
        Load(std::string("rect:1,100,50,0,0,1\n") + c.keyword + ":1,2,4," + c.target + ",0\nend:100\n");
        Start();
        EXPECT_EQ(c.value(Sprite(1)), c.initial) << c.keyword << " before the start";
        RunTo(1000);
        EXPECT_EQ(c.value(Sprite(1)), c.initial) << c.keyword << " at the start";
        RunTo(2000);
        EXPECT_FLOAT_EQ(c.value(Sprite(1)), c.middle) << c.keyword << " in the middle";
        RunTo(3000);
        EXPECT_EQ(c.value(Sprite(1)), c.end) << c.keyword << " at the end";
        RunTo(5000);
        EXPECT_EQ(c.value(Sprite(1)), c.end) << c.keyword << " after the end";
    }
}

TEST_F(Timeline, EasingsShapeTheWayAndAllReachTheTarget) {
    // The tween runs from beat 0 to beat 4, 2000 ms, so 500 ms is a quarter of the way and 1000 ms
    // half. At a quarter, easing 1 gives 100 * (1 - cos 22.5°) = 7.612.
    const struct {
        int easing;
        float quarter, half;
    } cases[] = {
        {0, 25.0f, 50.0f},
        {1, 7.612f, 29.289f},   // 1 - cos(90 t)
        {2, 38.268f, 70.711f},  // sin(90 t)
        {7, 100.0f, 100.0f},    // any other value jumps
    };
    for (const auto& c : cases) {
        player.Clear();
        player.RegisterCommands();
        Load("rect:1,10,10,0,0,1\nx:1,0,4," + std::string("100,") + std::to_string(c.easing) + "\nend:100\n");
        Start();
        RunTo(500);
        EXPECT_NEAR(Sprite(1).current.x, c.quarter, 0.01f) << "easing " << c.easing;
        RunTo(1000);
        EXPECT_NEAR(Sprite(1).current.x, c.half, 0.01f) << "easing " << c.easing;
        RunTo(2000);
        EXPECT_EQ(Sprite(1).current.x, 100.0f) << "easing " << c.easing;
    }
}

TEST_F(Timeline, ANewSpriteIsInvisibleWhiteAndUnmovedAndTweensChainFromTheirTargets) {
    // The second x tween starts at beat 2, where the first ends, and sets out from 100, not from
    // 0. At 1500 ms it is halfway from 100 to 50, at 75.
    Load("rect:1,10,10,0,0,1\nx:1,0,2,100,0\nx:1,2,2,50,0\nalpha:1,1,0,200,0\nend:100\n");
    const TimelineSprite& sprite = Sprite(1);
    EXPECT_EQ(sprite.currentTint.alpha, 0);
    EXPECT_EQ(sprite.currentTint.red, 255);
    EXPECT_EQ(sprite.current.sx, 1.0f);
    EXPECT_EQ(sprite.current.x, 0.0f);
    Start();
    RunTo(500);
    // A tween of no length sets its target at its start.
    EXPECT_EQ(sprite.currentTint.alpha, 200);
    RunTo(1000);
    EXPECT_EQ(sprite.current.x, 100.0f);
    RunTo(1500);
    EXPECT_EQ(sprite.current.x, 75.0f);
}

TEST_F(Timeline, ATweenOfNegativeLengthJumpsToItsTargetAtItsStartBeat) {
    // Beat 2 is 1000 ms; the tween "ends" at beat 1, before it starts.
    Load("rect:1,4,4,0,0,1\ny:1,2,-1,40,0\nend:20\n");
    // Only the tween counts as an event; the rect and end lines do not. An event that has fired
    // and finished leaves the count.
    ASSERT_EQ(player.EventCount(), 1u);
    const TimelineSprite& sprite = Sprite(1);
    Start();
    RunTo(999);
    EXPECT_EQ(sprite.current.y, 0.0f);
    RunTo(1000);
    EXPECT_EQ(sprite.current.y, 40.0f);
    EXPECT_EQ(player.EventCount(), 0u) << "it fires once";
}

TEST_F(Timeline, ATempoChangeMovesOnlyTheBeatsOfTheLinesAfterIt) {
    // Beat 5 before the change: 2500 ms. The change at beat 4 (2000 ms) to 60 beats a minute puts
    // beat 6 at 4000 ms.
    Load("notify:5\nbpm:4,60\nnotify:6\nend:20\n");
    Start();
    RunTo(2499);
    EXPECT_EQ(notifies, 0);
    RunTo(2500);
    EXPECT_EQ(notifies, 1);
    EXPECT_TRUE(player.notified);
    // Called directly and not through RunTo, so this Update does not touch the count of notifies.
    ASSERT_TRUE(player.Update());
    EXPECT_FALSE(player.notified) << "only in the Update in which the beat was passed";
    RunTo(3999);
    EXPECT_EQ(notifies, 1);
    RunTo(4000);
    EXPECT_EQ(notifies, 2);
    EXPECT_EQ(player.Bpm(), 60u);
    // Beat 20 is 16 beats after the change, at 1000 ms each, which gives 18000 ms.
    EXPECT_EQ(player.EndTime(), 2000u + 16u * 1000u);
}

TEST_F(Timeline, TheMusicIsPreparedAtTheFirstUpdateAndStartsOnItsBeat) {
    Load("bgm:data/bgm/op.ogg\nplay:2\nend:8\n");
    // Parsing the script must not touch the music; the load belongs to the first Update.
    EXPECT_TRUE(music.calls.empty());
    Start();
    EXPECT_EQ(CallsStartingWith("load 1 data/bgm/op.ogg now"), 1);
    EXPECT_EQ(CallsStartingWith("play"), 0);
    RunTo(999);
    EXPECT_EQ(CallsStartingWith("play"), 0);
    RunTo(1000);
    EXPECT_EQ(music.calls.back(), "play 1 0");
    RunTo(3000);
    EXPECT_EQ(CallsStartingWith("play"), 1) << "the cue fires once";
}

TEST_F(Timeline, WithoutABgmLineTheMusicPlayingIsLeftAlone) {
    Load("rect:1,10,10,0,0,1\nend:4\n");
    Start();
    // An empty list means that nothing was stopped or faded either, not just that nothing was
    // loaded.
    EXPECT_TRUE(music.calls.empty());
}

TEST_F(Timeline, TheTimelineEndsAtItsEndBeatBeforeTheEventsOfThatFrame) {
    // The alpha event and the end both fall on beat 4, 2000 ms, so the sprite's alpha tells which
    // of them is handled first.
    Load("rect:1,10,10,0,0,1\nalpha:1,4,0,255,0\nend:4\n");
    Start();
    EXPECT_TRUE(RunTo(1999));
    EXPECT_FALSE(RunTo(2000));
    EXPECT_EQ(Sprite(1).currentTint.alpha, 0) << "the event due in the last frame is not applied";
    EXPECT_FALSE(player.Update());
    now += 100000;
    EXPECT_FALSE(player.Update()) << "an ended timeline stays ended";
}

TEST_F(Timeline, WithoutAnEndLineTheTimelineEndsAfterItsLastEvent) {
    Load("rect:1,10,10,0,0,1\nx:1,1,3,5,0\nnotify:2\n");
    EXPECT_NE(log.find("has no end command"), std::string::npos) << log;
    // The end of the longest event counts, not the last line's beat: the tween runs from beat 1
    // for 3 beats to beat 4, 2000 ms, while the notify is due at 1000 ms.
    EXPECT_EQ(player.EndTime(), 2000u);
    Start();
    EXPECT_TRUE(RunTo(1999));
    EXPECT_FALSE(RunTo(2000));
}

TEST_F(Timeline, DrawShowsTheVisibleSpritesWithTheirFrameColourAndPlace) {
    // Two rects with the same id make two frames of one sprite, 10 and 20 wide. The events on beat
    // 0 are applied by the first Update, so they show in the first draw.
    Load(
        "rect:1,10,10,0,0,1\nrect:1,20,20,0,0,1\ninterval:1,100\nalpha:1,0,0,255,0\nr:1,0,0,128,0\n"
        "x:1,0,0,50,0\ny:1,0,0,30,0\nrect:2,640,480,3,0,3\nend:100\n");
    Start();
    const auto drawnQuads = [&] {
        // Drops the commands recorded so far, so that the quads returned are those of this one
        // Draw.
        graphics.Forget();
        player.Draw();
        return graphics.Draws<SpriteVertex>();
    };
    auto quads = drawnQuads();
    ASSERT_EQ(quads.size(), 1u) << "sprite 2 has no alpha yet";
    // Corners lie half a pixel up and left of the place: 50 - 0.5 = 49.5 at the left, and 50 + 10
    // - 0.5 = 59.5 at the right. The colour is ordered alpha, red, green, blue, so red 128 shows
    // as 80.
    EXPECT_EQ(quads[0][0].x, 49.5f);
    EXPECT_EQ(quads[0][0].y, 29.5f);
    EXPECT_EQ(quads[0][3].x, 59.5f);
    EXPECT_EQ(quads[0][0].color, 0xFF80FFFFu);
    // Two frames, 100 ms each, and round again.
    RunTo(100);
    quads = drawnQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0][3].x, 69.5f);
    RunTo(200);
    quads = drawnQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0][3].x, 59.5f);
    // The renderer is left as the other drawing expects it.
    EXPECT_EQ(CRendererInstance.FilterMode(), 1);
    EXPECT_EQ(CRendererInstance.BlendMode(), 1);
}

TEST_F(Timeline, ASpriteDrawsWithItsAddressModesAndBlendMode) {
    // After the size come the address mode, the origin and the blend mode: 3 clamps both
    // directions, 1 centres, 2 is the blend.
    Load("rect:2,64,64,3,1,2\nalpha:2,0,0,255,0\nend:100\n");
    Start();
    graphics.Forget();
    player.Draw();
    std::vector<std::pair<uint32_t, uint32_t>> samplerStates;
    bool clampedBeforeDraw = false;
    for (const auto& command : graphics.Commands()) {
        if (command.op == Op::SetSamplerState && command.a == 0)
            samplerStates.emplace_back(command.b, command.c);
        // The two states set last before the draw must be the clamps, U and then V. Each draw
        // overwrites the result, so it speaks for the last one; the size check guards the index.
        if (command.op == Op::Draw)
            clampedBeforeDraw =
                samplerStates.size() >= 2 &&
                samplerStates[samplerStates.size() - 2] ==
                    std::make_pair(uint32_t(platform::gfx::kSampAddressU), uint32_t(platform::gfx::kAddressClamp)) &&
                samplerStates.back() ==
                    std::make_pair(uint32_t(platform::gfx::kSampAddressV), uint32_t(platform::gfx::kAddressClamp));
    }
    EXPECT_TRUE(clampedBeforeDraw);
    ASSERT_GE(samplerStates.size(), 2u);
    EXPECT_EQ(samplerStates.back().second, uint32_t(platform::gfx::kAddressWrap)) << "wrap again afterwards";
    // Origin 1 is the centre.
    const auto quads = graphics.Draws<SpriteVertex>();
    ASSERT_EQ(quads.size(), 1u);
    // Half of the 64 pixels to the left of 0, and the half pixel: -32 - 0.5.
    EXPECT_EQ(quads[0][0].x, -32.5f);
    EXPECT_EQ(Sprite(2).blendMode, 2);
}

TEST_F(Timeline, PicturesLoadIntoFramesAndClearReleasesThem) {
    // The archive holds the picture as cv2 while the script asks for bmp, so the load also depends
    // on the converted file being found under the other extension.
    test_support::ScopedArchive archive(
        {{"data/scene/test/pic.cv2", EncodeConvertedImage(Canvas(8, 4, 0xFF102030u).GetPicture(), 32, true)}});
    ASSERT_TRUE(archive.Mounted());
    Load("pic:1,data/scene/test/pic.bmp,1,4,4\npic:2,data/scene/test/missing.bmp,0,0,1\nend:4\n");
    const TimelineSprite& sprite = Sprite(1);
    ASSERT_EQ(sprite.textures.size(), 1u);
    ASSERT_EQ(sprite.frames.size(), 1u);
    // Copied before the Clear, which removes the sprite; the reference to it must not be used
    // after that.
    const ManagedHandle texture = sprite.textures[0];
    EXPECT_NE(CTextureManagerInstance.Find(texture), nullptr);
    // Origin 4: the bottom-right corner is the sprite's place.
    EXPECT_EQ(sprite.frames[0].BaseCorner(0).x, -8.0f);
    EXPECT_EQ(sprite.frames[0].BaseCorner(0).y, -4.0f);
    // Address mode 1 clamps across only and still wraps down.
    EXPECT_EQ(sprite.addressU, int32_t(platform::gfx::kAddressClamp));
    EXPECT_EQ(sprite.addressV, int32_t(platform::gfx::kAddressWrap));
    EXPECT_EQ(sprite.blendMode, 4);
    // A picture that does not load leaves a frame without texture.
    EXPECT_EQ(Sprite(2).textures.size(), 0u);
    EXPECT_EQ(Sprite(2).frames.size(), 1u);
    EXPECT_NE(log.find("\"data/scene/test/missing.bmp\" cannot be loaded"), std::string::npos) << log;
    player.Clear();
    EXPECT_EQ(CTextureManagerInstance.Find(texture), nullptr);
    EXPECT_EQ(player.FindSprite(1), nullptr);
}

TEST_F(Timeline, BadLinesAreSkippedWithAReasonAndNothingBreaks) {
    // Each case gives the number of events left after the bad line and a part of the message.
    // Dropping a line can drop later ones: a rect without its height makes no sprite, so the x
    // line after it goes too. Beat 2000000000 would be 10^12 ms, far above the 32-bit limit of
    // about 4.29 * 10^9.
    const struct {
        const char* name;
        const char* text;
        size_t events;
        const char* logged;
    } cases[] = {
        {"a tempo of 0", "bpm:2,0\nnotify:2\n", 1, "bpm needs a tempo above 0"},
        {"a negative tempo", "bpm:2,-60\nnotify:2\n", 1, "bpm needs a tempo above 0"},
        {"an interval of 0", "rect:1,4,4,0,0,1\ninterval:1,0\n", 0, "interval needs milliseconds above 0"},
        {"a tween on a sprite that does not exist", "x:9,0,1,5,0\n", 0, "names a sprite no pic or rect made"},
        {"a tween before its sprite's first frame", "x:1,0,1,5,0\nrect:1,4,4,0,0,1\n", 0, "names a sprite"},
        {"a beat before the tempo change", "bpm:8,60\nnotify:4\n", 0, "lies before the tempo in force"},
        {"a negative beat", "notify:-1\n", 0, "lies before the tempo in force"},
        {"a time past 32 bits", "notify:2000000000\n", 0, "too late"},
        {"a float time past 32 bits", "rect:1,4,4,0,0,1\nx:1,1e30,1,0,0\n", 0, "too late"},
        {"an unknown keyword", "BPM:4,60\nnotify:2\n", 1, "unknown keyword \"BPM\""},
        {"a number that does not parse reads as 0", "notify:soon\n", 1, "\"soon\" holds no number"},
        {"a missing argument", "rect:1,10\nx:1,0,1,5,0\n", 0, "argument 3 is missing"},
        {"an extra argument", "notify:1,2\n", 1, "after the last one it takes"},
        {"an origin out of range", "rect:1,4,4,0,9,1\n", 0, "origin 9 is not 0 to 4"},
        {"a blend mode out of range", "rect:1,4,4,0,0,7\n", 0, "blend mode 7 is not 1 to 4"},
    };
    for (const auto& c : cases) {
        player.Clear();
        player.RegisterCommands();
        Load(std::string(c.text) + "end:4\n");
        EXPECT_EQ(player.EventCount(), c.events) << c.name;
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << ": " << log;
        // Playing and drawing what is left shows that a skipped line leaves nothing half built
        // behind.
        Start();
        RunTo(3000);
        player.Draw();
    }
    // Reads the sprite of the table's last case, which no Clear has removed yet: the blend mode 7
    // was refused, but the rect was kept with mode 1. A case added at the end of the table would
    // change what is checked here.
    EXPECT_EQ(player.FindSprite(1)->frames.size(), 1u);
    EXPECT_EQ(player.FindSprite(1)->blendMode, 1);
}

TEST_F(Timeline, AScriptThatCannotBeReadBuildsNothing) {
    // The capture only keeps the expected error out of the test's output; its text is not checked.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(player.Load("data/scene/none/none.txt"));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(player.Sprites().empty());
    EXPECT_EQ(player.EventCount(), 0u);
}

}  // namespace
