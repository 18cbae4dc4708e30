/*
 * Feeds short scene scripts to the interpreter in CScenarioData and checks the state they leave
 * after a known number of updates. Most tests hand a script to Parse, step it with Frame and read
 * pages, portraits, pictures or timers straight from the scenario; balloon placement is checked
 * without a script. Keys are written into the input manager that the scenario reads. The battle
 * frame counter and the replay state are global, so the fixture sets them before each test, and
 * the replay test depends on both. In every script the commands of an update run after its fades
 * and slides have moved, which is why many expected values count one step fewer than the updates
 * run.
 */
#include "script/scenario_data.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/state_digest.h"
#include "engine/input/input_manager.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/save/replay_store.h"
#include "support/battle_harness.h"
#include "support/recording_graphics.h"
#include "support/recording_music.h"
#include "support/scoped_data_set.h"

namespace {

// Indices into the input manager's buttons. A value of 1 is a new press, and a higher value is a
// key still held, which does not turn a page.
constexpr int kDecide = 0;
// Frame does not clear this one: a test that sets it keeps it held until it writes 0 itself.
constexpr int kSkip = 2;

// The interpreter over the recording graphics and the data kit's archives, stepped frame by frame
// as a battle steps it (the battle frame counter moves on after every update).
struct ScenarioFixture : ::testing::Test {
    // The replay state and the frame counter outlive a test, so both are put back here before the
    // scenario is used. Init takes the address of keys, so what a test writes there later is seen
    // by the next update.
    void SetUp() override {
        SetReplayState(kReplayOff);
        BattleStateInstance.frameCount = 0;
        scenario.Init(&keys);
    }
    // The replay test ends in playback, where waits end by the recorded log and not by keys; that
    // must not carry over into whatever runs next.
    void TearDown() override { SetReplayState(kReplayOff); }

    // One battle frame. The result is false once the scene is over.
    bool Frame() {
        const bool running = scenario.Update();
        // Counted after the update, so the n-th call since the counter was 0 sees frame n - 1. The
        // replay test relies on this when it finds its loop indices in the log.
        ++BattleStateInstance.frameCount;
        // A press lasts for a single update. Left at 1, it would end the following wait as well.
        keys.buttons[kDecide] = 0;
        return running;
    }
    // Frames until Update returns false (at most limit); the count.
    int RunOut(int limit = 1000) {
        // Starts at 1 because the update that returns false is counted too: 29 running updates and
        // then the last one give 30. A return value equal to limit may also mean that the scene
        // was still running.
        int frames = 1;
        while (Frame() && frames < limit)
            ++frames;
        return frames;
    }
    void Press() { keys.buttons[kDecide] = 1; }

    // The order of these members matters: the graphics and the data set are in place before the
    // scenario is built, and they are taken down only after it is gone.
    test_support::RecordingGraphics graphics;
    test_support::ScopedDataSet data;
    CInputManager keys;
    CScenarioData scenario;
};

// A script and the state expected after a fixed number of updates, used by the command table and
// the fade table. A failed ASSERT inside check leaves only that check, so the remaining cases
// still run.
struct CommandCase {
    const char* name;
    const char* script;
    int frames;  // updates run (no key pressed)
    std::function<void(const CScenarioData&)> check;
};

// The cases share one scenario, so each holds only if Parse drops what the case before left. The
// second CG case, for instance, expects exactly two pictures although the first one made a picture
// of its own.
TEST_F(ScenarioFixture, CommandsDoWhatTheTableSays) {
    const CommandCase cases[] = {
        {"a line without a marker shows nothing", "one\ntwo\n", 1,
         [](const CScenarioData& s) {
             // Lines gather in PageText, each closed by a break, and reach ShownText only when a
             // marker comes.
             EXPECT_EQ(s.PageText(), "one<br>two<br>");
             EXPECT_EQ(s.ShownText(), "");
             EXPECT_FALSE(s.waiting);
         }},
        {"@ shows the page, waits, the page goes on", "one\ntwo@\nthree@\n", 3,
         [](const CScenarioData& s) {
             // The first update stops at the marker of the second line and the other two find no
             // key, so "three" is not read. The shown text drops the last break, while the page
             // keeps it for the line that may follow.
             EXPECT_EQ(s.ShownText(), "one<br>two");
             EXPECT_EQ(s.PageText(), "one<br>two<br>");
             EXPECT_TRUE(s.waiting);
             EXPECT_TRUE(s.windowVisible);
         }},
        {"\\ shows the page and the next line starts a new one", "one\\\n", 1,
         [](const CScenarioData& s) {
             // Unlike @, this marker sets newPage, so the text gathered so far is not carried into
             // the next line's page.
             EXPECT_EQ(s.ShownText(), "one");
             EXPECT_TRUE(s.newPage);
         }},
        {"text stops at its first comma, marker and all", "Hello, world@\n", 1,
         [](const CScenarioData& s) {
             // The @ stands after the comma and is cut off with the rest, so the line counts as
             // one without a marker and no page is shown.
             EXPECT_EQ(s.PageText(), "Hello<br>");
             EXPECT_EQ(s.ShownText(), "");
         }},
        {"Start stops the run; other labels pass", "Label:A\nLabel:Start\nafter@\n", 1,
         [](const CScenarioData& s) { EXPECT_EQ(s.ShownText(), ""); }},
        {"characters: left side as given, right side mirrored, y from the bottom",
         "Character:left,100,-20,0,FF8040\nCharacter:right,100,0,1,000000\nCharacter:left,5,5,1,000000\n", 1,
         [](const CScenarioData& s) {
             const ScenarioCharacter* left = s.FindCharacter("left");
             const ScenarioCharacter* right = s.FindCharacter("right");
             ASSERT_TRUE(left && right);
             // y is an offset from the bottom of a 480-line screen: 480 - 20 = 460. A hidden value
             // of 30 is fully out. The third line names "left" again and its 5,5 is ignored.
             EXPECT_EQ((std::vector<int>{left->x, left->y, left->mirror, left->hidden}),
                       (std::vector<int>{100, 460, 1, 30}));
             // The colour is read as hexadecimal pairs: FF, 80 and 40 give 255, 128 and 64.
             EXPECT_EQ((std::vector<int>{left->red, left->green, left->blue}), (std::vector<int>{255, 128, 64}));
             // On the right side x is measured from the right edge of a 640-wide screen: 640 - 100
             // = 540.
             EXPECT_EQ((std::vector<int>{right->x, right->y, right->mirror}), (std::vector<int>{540, 480, -1}));
         }},
        {"a second Character of a name keeps the first, but its colour becomes the text colour",
         "Character:a,10,0,0,FF8040\nCharacter:a,99,0,1,102030\n", 1,
         [](const CScenarioData& s) {
             EXPECT_EQ(s.FindCharacter("a")->x, 10);
             EXPECT_EQ(s.FindCharacter("a")->red, 255);
             // Only the lower colour of the font takes the new 102030; the upper one stays at 255.
             EXPECT_EQ((std::vector<int>{s.Font().topRed, s.Font().bottomRed, s.Font().bottomGreen, s.Font().bottomBlue}),
                       (std::vector<int>{255, 0x10, 0x20, 0x30}));
         }},
        {"Face loads the portrait and makes the speaker; an empty picture hides",
         "Character:vantor,100,0,0,FFFFFF\nCharacter:rival,100,0,1,FFFFFF\nFace:vantor,normal\nFace:rival,\nFace:"
         "nobody,normal\n",
         1,
         [](const CScenarioData& s) {
             EXPECT_NE(s.FindCharacter("vantor")->texture.Get(), 0u);
             EXPECT_TRUE(s.FindCharacter("vantor")->visible);
             EXPECT_FALSE(s.FindCharacter("rival")->visible);
             // An empty picture still makes its character the speaker, whereas the Face of the
             // undeclared "nobody" after it changes nothing.
             EXPECT_EQ(s.speakerName, "rival");
             EXPECT_EQ(s.speakerSlot, 1);
         }},
        {"a portrait that does not load has no texture", "Character:vantor,100,0,0,FFFFFF\nFace:vantor,missing\n", 1,
         [](const CScenarioData& s) { EXPECT_EQ(s.FindCharacter("vantor")->texture.Get(), 0u); }},
        {"Balloon of an unknown name falls back to the window",
         "Character:a,0,0,0,FFFFFF\nBalloon:a,2,10,-200\nBalloon:nobody,1,0,0\n", 1,
         [](const CScenarioData& s) {
             // The unknown name resets only the kind. The offset of 10 from the Balloon command
             // before it stays.
             EXPECT_EQ(s.balloonKind, 0);
             EXPECT_EQ(s.balloonDx, 10.0f);
         }},
        {"a balloon line goes to the balloon, not the window", "Character:a,0,0,7,FFFFFF\nBalloon:a,1,100,50\nHi@\n", 1,
         [](const CScenarioData& s) {
             EXPECT_EQ(s.Balloon().Balloons().size(), 1u);
             EXPECT_TRUE(s.TextPages().empty());
             EXPECT_FALSE(s.windowVisible);
         }},
        {"a colour span is closed by End", "Color:FF0000\nred\nColor:00FF00\ngreen\nColor:End\nplain\n", 1,
         [](const CScenarioData& s) {
             // A new Color closes the open span before it starts its own, and End closes without
             // starting one, so spans do not nest.
             EXPECT_EQ(s.PageText(), "<color FF0000>red<br></color><color 00FF00>green<br></color>plain<br>");
         }},
        {"window colour and position", "WindowColor:255,1,2,3\nWindowPos:20,300\n", 1,
         [](const CScenarioData& s) {
             // The four figures are alpha, red, green and blue, packed in that order from the top
             // byte: 255,1,2,3 becomes FF 01 02 03.
             EXPECT_EQ(s.windowColour, 0xFF010203u);
             EXPECT_EQ(s.windowX, 20.0f);
             EXPECT_EQ(s.windowY, 300.0f);
         }},
        {"alpha 0 means no box", "WindowColor:0,255,255,255\n", 1,
         [](const CScenarioData& s) { EXPECT_EQ(s.windowColour, 0u); }},
        {"Font: face, size and two spacing words", "Font:Sans,30,4,12\n", 1,
         [](const CScenarioData& s) {
             EXPECT_STREQ(s.Font().faceName, "Sans");
             // The two spacing words land in topMargin (4) and lineSpacing (12); leftMargin and
             // characterSpacing stay 0.
             EXPECT_EQ((std::vector<int>{s.Font().size, s.Font().leftMargin, s.Font().topMargin,
                                         s.Font().characterSpacing, s.Font().lineSpacing}),
                       (std::vector<int>{30, 0, 4, 0, 12}));
         }},
        {"Hide:1 sends every portrait out and closes the window",
         "Character:a,0,0,0,FFFFFF\nFace:a,normal\nx\nHide:1\n", 1,
         [](const CScenarioData& s) {
             EXPECT_FALSE(s.FindCharacter("a")->visible);
             EXPECT_FALSE(s.windowVisible);
         }},
        {"CG BLACK fades in at 255 / frames and sets the page fade", "CG:BLACK,0,0,10\n", 1,
         [](const CScenarioData& s) {
             ASSERT_EQ(s.Pictures().size(), 1u);
             // Whole-number division: 255 / 10 = 25. The page fade takes the same step.
             EXPECT_EQ(s.Pictures()[0]->step, 25);
             EXPECT_EQ(s.textFadeStep, 25);
         }},
        {"a CG replaces the last one, which fades out", "CG:BLACK,0,0,0\nCG:data/x.bmp,0,0,0\n", 1,
         [](const CScenarioData& s) {
             ASSERT_EQ(s.Pictures().size(), 2u);
             // A frame count of 0 gives the usual step of 5. The old picture stays in the list
             // with its step turned negative, so both are present while they cross.
             EXPECT_EQ(s.Pictures()[0]->step, -5);
             EXPECT_EQ(s.Pictures()[1]->step, 5);
         }},
        {"a CG of one frame stays within a signed step", "CG:BLACK,0,0,1\n", 1,
         [](const CScenarioData& s) { EXPECT_EQ(s.Pictures()[0]->step, 127); }},
        {"Next: auto mode with a timer", "Next:30\n", 1,
         [](const CScenarioData& s) {
             EXPECT_TRUE(s.autoMode);
             // Still the full 30: the timer was set by the commands of this update and starts to
             // count in the next one.
             EXPECT_EQ(s.advanceTimer, 30);
         }},
        {"Result shows the result screen and stops", "Result:\nafter@\n", 1,
         [](const CScenarioData& s) {
             EXPECT_TRUE(s.result.shown);
             EXPECT_EQ(s.ShownText(), "");
         }},
        {"StaffRoll asks for the staff roll for one update", "StaffRoll:\n", 1,
         [](const CScenarioData& s) {
             EXPECT_EQ(s.staffRollRequested, 1u);
             EXPECT_TRUE(s.autoMode);
         }},
        {"the staff-roll request lasts one update", "StaffRoll:\nSleep:5\n", 2,
         [](const CScenarioData& s) { EXPECT_EQ(s.staffRollRequested, 0u); }},
        {"Object spawns a picture effect", "Object:data/scenario/effect/windowLeft.bmp,0,10,20\n", 1,
         [](const CScenarioData& s) { EXPECT_EQ(s.EffectCount(), 1u); }},
        {"Action of an undeclared name does nothing", "Action:nobody,5\nafter@\n", 1,
         [](const CScenarioData& s) { EXPECT_EQ(s.ShownText(), "after"); }},
        {"Action without a battle counts as done", "Character:a,0,0,0,FFFFFF\nAction:a,5\nafter@\n", 1,
         [](const CScenarioData& s) { EXPECT_EQ(s.ShownText(), "after"); }},
    };
    for (const CommandCase& c : cases) {
        // Adds the case's name to any failure in this round of the loop, including those raised
        // inside check.
        SCOPED_TRACE(c.name);
        scenario.Parse(c.script, c.name);
        for (int i = 0; i < c.frames; ++i)
            Frame();
        c.check(scenario);
    }
}

// The frame counts a player sees: portraits slide and dim, pictures and pages fade, the window
// opens, each by its own step per frame.
TEST_F(ScenarioFixture, FadesSlidesAndDimmingMoveByTheirStepsPerFrame) {
    // The commands of an update run after its steps, so what a command starts moves from the
    // next update on.
    const CommandCase cases[] = {
        {"a portrait slides in one step a frame from 30", "Character:a,0,0,0,FFFFFF\nFace:a,normal\n", 7,
         [](const CScenarioData& s) {
             // Seven updates, of which the first only runs the commands: six steps from 30 leave
             // 24.
             EXPECT_EQ(s.FindCharacter("a")->hidden, 30 - 6);
             EXPECT_TRUE(s.FindCharacter("a")->shown);
         }},
        {"a character who does not speak dims by 2 a frame, the speaker stays bright",
         "Character:a,0,0,0,FFFFFF\nCharacter:b,0,0,1,FFFFFF\nFace:a,normal\nFace:b,normal\nb speaks@\n", 8,
         [](const CScenarioData& s) {
             EXPECT_EQ(s.FindCharacter("a")->dim, 2 * 7);
             EXPECT_EQ(s.FindCharacter("b")->dim, 0);
         }},
        {"the dimming stops at 20", "Character:a,0,0,0,FFFFFF\nFace:a,normal\n", 15,
         [](const CScenarioData& s) { EXPECT_EQ(s.FindCharacter("a")->dim, 20); }},
        {"a background fades in by 5 a frame while the one before fades out by 5",
         "Background:data/x.bmp\nSleep:10\nBackground:data/y.bmp\n", 20,
         [](const CScenarioData& s) {
             // The first rises for 11 frames (to 55) before the second comes, then falls for 8.
             ASSERT_EQ(s.Backgrounds().size(), 2u);
             // Sleep:10 lets the second Background run in update 12. The first has then risen in
             // updates 2 to 12, 11 steps to 55, and falls in updates 13 to 20, 8 steps of 5, to
             // 15.
             EXPECT_EQ(s.Backgrounds()[0]->alpha, 55 - 40);
             EXPECT_EQ(s.Backgrounds()[1]->alpha, 40);
         }},
        {"a CG of 51 frames fades in by 5 and stands at 255", "CG:BLACK,0,0,51\n", 60,
         [](const CScenarioData& s) {
             // 255 / 51 = 5, so the 51st step lands on 255 exactly, and the step is then set to 0
             // so that the picture stands.
             EXPECT_EQ(s.Pictures()[0]->alpha, 255);
             EXPECT_EQ(s.Pictures()[0]->step, 0);
         }},
        {"the window opens by 4 a frame", "hello@\n", 6,
         [](const CScenarioData& s) { EXPECT_EQ(s.windowOpen, 4 * 5); }},
        {"the page fades in by 20 from the frame after the window stands open", "hello@\n", 13,
         [](const CScenarioData& s) { EXPECT_EQ(s.TextPages()[0]->alpha, 40); }},
        {"in auto mode the old page fades out by 4 while the new one fades in by 20",
         "Next:30\none\\\ntwo\\\n", 33,
         [](const CScenarioData& s) {
             ASSERT_EQ(s.TextPages().size(), 2u);
             // The timer of 30 ends the first page's wait in update 31, where "two" is shown.
             // Updates 32 and 33 then move both pages: 255 - 2 * 4 = 247 for the old one and 2 *
             // 20 = 40 for the new one.
             EXPECT_EQ(s.TextPages()[0]->step, -4);
             EXPECT_EQ(s.TextPages()[0]->alpha, 255 - 8);
             EXPECT_EQ(s.TextPages()[1]->alpha, 40);
         }},
        {"Hide:1 fades the text out by 20 before the window closes by 4",
         "Next:1\nhello@\nSleep:30\nHide:1\n", 48,
         [](const CScenarioData& s) {
             // Hidden at frame 33; 255 falls by 20 until frame 46, the box closes from frame 47.
             EXPECT_FALSE(s.windowVisible);
             EXPECT_TRUE(s.TextPages().empty());
             // Thirteen steps of 20 are needed to take 255 down to 0, in updates 34 to 46. Only
             // updates 47 and 48 are left for the box, so it stands at 32.
             EXPECT_EQ(s.windowOpen, 40 - 4 * 2);
         }},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        scenario.Parse(c.script, c.name);
        for (int i = 0; i < c.frames; ++i)
            Frame();
        c.check(scenario);
    }
}

// The music commands pass their figures on: the new piece 500 ms after its call while the old one
// fades over 1000 ms, the cross-fade's half-time start and its fade-in after 1000 ms, a fade to a
// percentage, and the staff roll's fade of 5000 ms after 1000.
TEST_F(ScenarioFixture, MusicCommandsPassTheirFadeLengthsOn) {
    // Each list is the whole record in order, so an extra call fails a case as surely as an absent
    // one. The figure after the verb is the handle: 0 for no current piece, 1 for the one just
    // loaded. Percentages become fractions (40 is 0.40), and the halved cross-fade time rounds
    // down: 1001 / 2 = 500.
    const struct {
        const char* name;
        const char* script;
        std::vector<std::string> calls;
    } cases[] = {
        {"Bgm", "Bgm:data/bgm/ta01.ogg\n", {"fadeout 0 1000 0 stop", "load 1 data/bgm/ta01.ogg async 1.00", "play 1 500"}},
        {"PlayBgm is Bgm, and a quiet piece plays at 0.9", "PlayBgm:data/bgm/st01.ogg\n",
         {"fadeout 0 1000 0 stop", "load 1 data/bgm/st01.ogg async 0.90", "play 1 500"}},
        {"FadeBgm", "FadeBgm:2000,40\n", {"fadeto 0 2000 0 0.40"}},
        {"CrossFadeBgm keeping the position", "CrossFadeBgm:data/bgm/st02.ogg,3000,1\n",
         {"fadeout 0 3000 1500 stop", "load 1 data/bgm/st02.ogg async 0.00", "sync 1 0", "fadeto 1 3000 1000 1.00"}},
        {"CrossFadeBgm from the start", "CrossFadeBgm:data/bgm/st02.ogg,1001,0\n",
         {"fadeout 0 1001 500 stop", "load 1 data/bgm/st02.ogg async 0.00", "play 1 0", "fadeto 1 1001 1000 1.00"}},
        {"StopBgm", "StopBgm:\n", {"pause 0"}},
        {"StaffRoll", "StaffRoll:\n", {"fadeout 0 5000 1000 stop"}},
    };
    BuildIdMaps();  // the quiet pieces
    for (const auto& c : cases) {
        FadeOutBgm(0, 0);  // no current piece: handle 0
        // Made after the reset above, so that call is not in the record, and made anew for each
        // case, so the lists do not run together.
        test_support::RecordingMusic music;
        scenario.Parse(c.script, c.name);
        Frame();
        EXPECT_EQ(music.calls, c.calls) << c.name;
    }
}

// Follows one script through both markers: @ lets the next line join the page, a backslash makes
// the next line start over.
TEST_F(ScenarioFixture, PagesWaitForTheDecideKeyAndTheFollowingCommandsRunInThatFrame) {
    scenario.Parse("first@\nsecond\\\nthird\\\nEnd:\n");
    Frame();
    EXPECT_EQ(scenario.ShownText(), "first");
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(Frame()) << "no key: the page stays";
    EXPECT_EQ(scenario.ShownText(), "first");
    Press();
    // The press ends the wait and the script runs on to its next marker within the same update; no
    // further frame is needed to see the second line.
    EXPECT_TRUE(Frame());
    EXPECT_EQ(scenario.ShownText(), "first<br>second") << "the key's frame runs the next line";
    keys.buttons[kDecide] = 2;  // still held: not a new press
    Frame();
    EXPECT_EQ(scenario.ShownText(), "first<br>second");
    Press();
    Frame();
    EXPECT_EQ(scenario.ShownText(), "third") << "a new page";
    // Button 3 held runs the text on; End then closes in the next frame, no portrait being out.
    keys.buttons[kSkip] = 1;
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(scenario.ending);
    EXPECT_FALSE(Frame());
}

// With the state digest log open, the scene notes each of its steps with the frame it came in,
// counted from the script's start: a stage's title picture made, fully in and gone, each page
// shown (a timed one where keys no longer advance), each portrait fully in or out, and what ended
// each wait (decide, a held skip key, a timer). The end-to-end runs read what
// the program played from these lines, where their screenshots of a loaded machine come seconds
// apart.
TEST_F(ScenarioFixture, TheStateDigestLogNotesEachStepOfTheSceneByItsFrame) {
    // The process id keeps test processes that run side by side from writing to the same log.
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / ("scene_log_" + std::to_string(::getpid()) + ".log");
    // Lines left by an earlier run under the same process id would break the exact comparison
    // below.
    std::filesystem::remove(file);
    // Opened before Parse so that the log can take in the start of the script, which is noted at
    // frame 0.
    ASSERT_TRUE(state_digest::OpenLog(file.string()));
    // A stage's opening as the data kit writes it: the title picture (mode 0: in by 3 a frame,
    // 120 frames held, out by 3), the title page after a sleep, then the talk.
    scenario.Parse(
        "Label:Start\nObject:data/scenario/quessa/climb.bmp,0,0,0\nSleep:20\nColor:FFE080\nStage 1\\\n"
        "Color:End\nCharacter:quessa,160,0,0,FFFFFF\nFace:quessa,normal\nFirst line@\nNext:30\nSecond line\\\n"
        "Hide:1\nEnd:\n",
        "title");
    // Frame n is the n-th update: a key set after it is read in frame n + 1.
    for (int frame = 1; frame <= 400 && Frame(); ++frame) {
        // Decide on the title page a hundred frames after it showed, the picture fully in since;
        // the portrait slides in over 30 frames; the skip key held for a frame on the talk, whose
        // next page then goes on by its timer; the portrait slides out, and the scene's end takes
        // the title picture with it before its fade-out is over.
        if (frame == 123)
            Press();
        // Written in every round, so the key set after update 200 is read by update 201 alone and
        // is up again for update 202.
        keys.buttons[kSkip] = frame == 200 ? 1 : 0;
    }
    // Closed before it is read back, so that every line has reached the file.
    state_digest::CloseLog();
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::filesystem::remove(file);

    // The frames follow from the steps. Start ends the first update, so the picture is made in
    // update 2; 255 / 3 = 85 steps bring it in at 87, and Sleep:20 lets the title page come at 2 +
    // 21 = 23. The press after 123 is read at 124, and the portrait needs 30 steps, to 154. The
    // skip key read at 201 starts the timer of 30, which ends at 231, and the portrait is out 30
    // frames later, at 261.
    const std::vector<std::string> expected = {
        "scene 0 script title",
        "scene 2 picture data/scenario/quessa/climb.bmp mode 0",
        "scene 2 sleep 20",
        "scene 23 page Stage 1",
        "scene 87 picture in data/scenario/quessa/climb.bmp",
        "scene 124 key decide",
        "scene 124 page First line",
        "scene 154 portrait in quessa",
        "scene 201 key skip held",
        "scene 201 timed page First line / Second line",
        "scene 231 timer",
        "scene 231 end",
        "scene 261 portrait out quessa",
        "scene 261 picture gone data/scenario/quessa/climb.bmp",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ScenarioFixture, SleepsAndTimersHoldTheScriptForTheirFrames) {
    struct Case {
        const char* name;
        const char* script;
        int framesUntilShown;  // updates until "go" is shown
    };
    // Counted from the update that runs the first command: Sleep:3 runs in update 1 and lets the
    // script on in update 5, while a timer of 3 set in update 1 ends in update 4. The value -1
    // marks a text that must not appear: Next:0 turns auto mode on without a timer, so nothing
    // ends the wait.
    const Case cases[] = {
        {"Sleep n: the next command runs n + 1 frames later", "Sleep:3\ngo@\n", 5},
        {"Sleep 0 still returns once", "Sleep:0\ngo@\n", 2},
        {"a Next timer in auto mode ends the wait and runs on in the same frame", "Next:3\nwait@\ngo@\n", 4},
        {"keys do not advance in auto mode", "Next:0\nwait@\ngo@\n", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenario.Parse(c.script, c.name);
        keys.buttons[kSkip] = 1;  // held keys advance nothing in auto mode, and sleeps ignore them
        int frames = 0;
        // The limit of 50 lies well above the other expected counts, so reaching it can only mean
        // that the text did not come.
        while (scenario.ShownText().find("go") == std::string::npos && frames < 50) {
            Frame();
            ++frames;
        }
        if (c.framesUntilShown < 0)
            EXPECT_EQ(frames, 50);
        else
            EXPECT_EQ(frames, c.framesUntilShown);
        keys.buttons[kSkip] = 0;
    }
}

TEST_F(ScenarioFixture, EndWaitsForThePortraitsToSlideOut) {
    scenario.Parse("Character:vantor,100,0,0,FFFFFF\nFace:vantor,normal\nhello@\nEnd:\n");
    Frame();
    for (int i = 0; i < 40; ++i)
        Frame();
    ASSERT_TRUE(scenario.FindCharacter("vantor")->shown);
    EXPECT_EQ(scenario.FindCharacter("vantor")->hidden, 0) << "slid in";
    Press();
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(scenario.ending);
    // The update with the press only runs End. The slide starts in the next one, a step per update
    // from 0 to 30, and the update that makes the last step also returns false.
    EXPECT_EQ(RunOut(), 30) << "30 frames to slide out, then the end";
    EXPECT_TRUE(scenario.Characters().count("vantor")) << "Reset keeps the characters";
    EXPECT_FALSE(scenario.FindCharacter("vantor")->shown);
}

// Decide turns the page here, so both fades run at 20 a frame, unlike auto mode, where the old
// page leaves by 4.
TEST_F(ScenarioFixture, TwoPagesInARowCrossFade) {
    scenario.Parse("one\\\ntwo\\\n");
    Frame();
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(scenario.windowOpen, CScenarioData::kWindowOpenHalfHeight) << "open in 10 frames";
    ASSERT_EQ(scenario.TextPages().size(), 1u);
    // The window stands open after update 11, and 13 steps of 20 then fill the page. The last step
    // would reach 260 and is held at 255.
    EXPECT_EQ(scenario.TextPages()[0]->alpha, 255);
    Press();
    Frame();
    // The update that turns the page only adds the new one, still at 0; both begin to move in the
    // next update.
    ASSERT_EQ(scenario.TextPages().size(), 2u);
    Frame();
    EXPECT_EQ(scenario.TextPages()[0]->alpha, 255 - 20) << "the old page fades out by 20";
    EXPECT_EQ(scenario.TextPages()[1]->alpha, 20) << "the new one in by 20";
    // A colour span runs on into the next page.
    scenario.Parse("Color:FF0000\nred\\\nstill@\n");
    Frame();
    Press();
    Frame();
    // The span was not ended on the first page, so its opening tag is written again at the head of
    // the new one. The closing tag is absent because no End has come.
    EXPECT_EQ(scenario.ShownText(), "<color FF0000>still");
}

// The advance frames go into the replay while recording; played back, the same waits end on the
// same frames with no key at all.
TEST_F(ScenarioFixture, AdvanceFramesAreRecordedAndPlayedBack) {
    // The store belongs to the whole program, so it is reset and given match settings before
    // anything is recorded.
    CReplayStore& store = *GetReplayStore();
    store.Reset(1, kModeStory);
    MatchSettings settings;
    store.StoreMatchSettings(0, settings);
    const char* script = "a@\nb\\\nc@\nResult:\nEnd:\n";
    // One press for each wait of the script: the three pages and the result screen.
    const std::vector<int> pressAt = {7, 12, 40, 150};

    const auto run = [&](bool live) {
        std::vector<std::string> shown;
        // Both runs must count from 0, since the log holds battle frame numbers and playback ends
        // a wait when the counter reaches the recorded one.
        BattleStateInstance.frameCount = 0;
        scenario.Parse(script, "replayed");
        for (int frame = 0; frame < 400; ++frame) {
            if (live && std::find(pressAt.begin(), pressAt.end(), frame) != pressAt.end())
                Press();
            if (!Frame())
                break;
            // The suffix makes the comparison cover the result screen too, whose coming and going
            // does not show in the text.
            shown.push_back(scenario.ShownText() + (scenario.result.shown ? "+result" : ""));
        }
        return shown;
    };
    SetReplayState(kReplayRecording);
    const std::vector<std::string> recorded = run(true);
    ASSERT_EQ(store.current->inputLog, (std::deque<uint16_t>{7, 12, 40, 150}));
    SetReplayState(kReplayPlayback);
    const std::vector<std::string> replayed = run(false);
    EXPECT_EQ(replayed, recorded);
    // Playback takes each entry out of the log as it uses it, so an empty log shows that all four
    // were needed.
    EXPECT_TRUE(store.current->inputLog.empty());
    // Two runs stuck on the same wait would also compare equal, so the recorded run must have
    // stopped before the loop's limit.
    EXPECT_LT(recorded.size(), 400u) << "the scene ended";
}

// sx and sy are the speaker's position, dx and dy the balloon's own offset. Without an anchor, dx
// and dy are screen coordinates and the speaker's position does not count. The last four are the
// expected placement.
struct BalloonCase {
    const char* name;
    int32_t middleWidth;
    bool anchored;
    float sx, sy, dx, dy;
    float left, tailX, top, base;
};

TEST_F(ScenarioFixture, BalloonsKeepToTheScreen) {
    const SpeechBalloon& balloon = scenario.Balloon();
    // The expected values are built from the sizes of the loaded pictures, so they mean nothing if
    // those are 0.
    ASSERT_GT(balloon.leftWidth, 0) << "the frame pictures loaded";
    // The two end pieces; a balloon is this much wider than its middle part.
    const int32_t ends = balloon.leftWidth + balloon.rightWidth;
    const auto h = static_cast<float>(balloon.frameHeight);
    const float tailRight = 592.0f - static_cast<float>(balloon.tailWidth);
    // The box keeps between 16 and 624 and the tail between 48 and 592, so a speaker at 10 gets a
    // box at 16 and a tail at 48. A box too wide for that is centred on the 640 and may start left
    // of 0, its tail staying at the speaker. Half widths are divided as whole numbers before the
    // conversion, so odd picture sizes round down as they do in Place.
    const BalloonCase cases[] = {
        {"centred over the speaker", 100, true, 320, 300, 0, 0, 320.0f - static_cast<float>((ends + 100) / 2), 320,
         300 - h, 300},
        {"at the left edge", 100, true, 10, 300, 0, 0, 16, 48, 300 - h, 300},
        {"at the right edge", 100, true, 630, 300, 0, 0, 624.0f - static_cast<float>(ends + 100), tailRight, 300 - h,
         300},
        {"wider than the screen: centred", 700, true, 100, 300, 0, 0, static_cast<float>((640 - (ends + 700)) / 2), 100,
         300 - h, 300},
        {"fixed coordinates", 100, false, 0, 0, 50, 60, 50, 50.0f + static_cast<float>((ends + 100) / 2), 60,
         60.0f + static_cast<float>(balloon.frameHeight / 2)},
    };
    for (const BalloonCase& c : cases) {
        // Filled in by hand, so the middle width is exact and does not depend on measuring text in
        // a font.
        BalloonEntry entry;
        entry.middleWidth = c.middleWidth;
        entry.dx = c.dx;
        entry.dy = c.dy;
        const BalloonPlacement place = balloon.Place(entry, c.anchored, c.sx, c.sy);
        EXPECT_FLOAT_EQ(place.left, c.left) << c.name;
        EXPECT_FLOAT_EQ(place.tailX, c.tailX) << c.name;
        EXPECT_FLOAT_EQ(place.top, c.top) << c.name;
        EXPECT_FLOAT_EQ(place.base, c.base) << c.name;
    }
}

TEST_F(ScenarioFixture, TheSameSpeakersNextBalloonEasesItsWidth) {
    scenario.Parse("Character:a,0,0,9,FFFFFF\nBalloon:a,1,100,100\nA much longer first line@\nShort@\n");
    Frame();
    const BalloonEntry& first = *scenario.Balloon().Balloons()[0];
    EXPECT_EQ(first.delay, SpeechBalloon::kPopInFrames) << "a new speaker pops in";
    for (int i = 0; i < 12; ++i)
        Frame();
    const int32_t wide = scenario.Balloon().Balloons()[0]->middleWidth;
    Press();
    Frame();
    // Fetched anew, because the second line has an entry of its own and the reference taken for
    // the first line no longer describes the front balloon.
    const BalloonEntry& second = *scenario.Balloon().Balloons()[0];
    EXPECT_EQ(second.delay, 0) << "no pop-in for the same speaker";
    EXPECT_EQ(second.steps, SpeechBalloon::kEaseSteps);
    // The new balloon starts at the width the old one stood at, and eases from there to its own.
    EXPECT_EQ(second.middleWidth, wide);
    for (int i = 0; i < 7; ++i)
        Frame();
    // A short text can ask for a middle part below 0, where the two end pieces alone are wider
    // than needed; the width then stops at 0.
    EXPECT_EQ(scenario.Balloon().Balloons()[0]->middleWidth,
              std::max(0, scenario.Balloon().Balloons()[0]->targetMiddleWidth));
    EXPECT_GT(scenario.Balloon().Balloons()[0]->alpha, 0) << "the text fades in once the frame stands";
}

TEST_F(ScenarioFixture, GotoLabelFindsExactNamesAndAMissEndsThePart) {
    scenario.Parse("Label:common0\nA\\\nEnd:\nLabel:common1\nB\\\nEnd:\nLabel:Common2\n");
    // Jumps before the first update, so the part under common0 is passed over without being shown.
    EXPECT_TRUE(scenario.GotoLabel("common1"));
    Frame();
    EXPECT_EQ(scenario.ShownText(), "B");
    // Only Common2 exists, with a capital letter. The failed search also moves the script to its
    // end, which the update below shows.
    EXPECT_FALSE(scenario.GotoLabel("common2")) << "labels compare exactly";
    // The page "B" is still waiting for its key. Reset clears that wait but does not take the
    // script back to an earlier label.
    scenario.Reset();
    EXPECT_FALSE(Frame()) << "a missed label leaves the script at its end";
    // A script that cannot be read leaves an empty scenario, not the previous one.
    EXPECT_FALSE(scenario.Load("data/scenario/nobody/000.txt"));
    // common0 was in the script before, so finding it now would mean that the failed Load had kept
    // the old text.
    EXPECT_FALSE(scenario.GotoLabel("common0"));
    EXPECT_FALSE(Frame());
}

}  // namespace
