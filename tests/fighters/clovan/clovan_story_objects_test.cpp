// Clovan's story objects on their own: the storm's emitter calling its strikes and when they land,
// the story cloud's life by the difficulty, the warning line that turns into a beam, and the
// pictures falling over the screen.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "clovan_fixture.h"

namespace clovan_test {
namespace {

struct ClovanStoryObjects : ClovanFixture {
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        ClovanFixture::TearDown();
    }

    // The object just spawned: the newest of its action and sequence.
    ClovanObject* Spawned(int16_t action, int16_t sequence) {
        const std::vector<ClovanObject*> found = Objects(action, sequence);
        return found.empty() ? nullptr : found.back();
    }

    // Updates the object until it is gone (at most `limit` frames): the frames it took.
    static int FramesUntilGone(ClovanObject& o, int limit) {
        int frames = 0;
        while (o.alive != 0 && frames < limit) {
            o.Update();
            ++frames;
        }
        return frames;
    }
};

// The emitter aimed at the opponent calls a strike every period and ends on the frame it would
// call one more; each strike lands 45 frames after its call, whatever the difficulty, and only
// under difficulty 3 does a landing throw seven shots upward.
TEST_F(ClovanStoryObjects, TheStormsEmitterCallsItsStrikesAndEndsOnTime) {
    struct Case {
        int32_t difficulty;
        std::vector<int> calls;  // frames of the emitter that called a strike
        int endsAt;
        size_t upwardShots;
    };
    const Case cases[] = {{0, {0, 45}, 90, 0}, {3, {0, 30, 60, 90, 120}, 150, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        BattleStateInstance.difficulty = c.difficulty;
        Clovan& clovan = Start();
        clovan.SpawnObject(910, clovan.x, clovan.y, 1, 1, 0.0f, 0.0f, 0.0f);
        ClovanObject* emitter = Spawned(910, 0);
        ASSERT_NE(emitter, nullptr);
        std::vector<int> calls;
        int frame = 0;
        ClovanObject* firstStrike = nullptr;
        for (; frame < 400 && emitter->alive != 0; ++frame) {
            const size_t before = Objects(910, 4).size();
            emitter->Update();
            if (Objects(910, 4).size() > before) {
                calls.push_back(frame);
                if (firstStrike == nullptr)
                    firstStrike = Spawned(910, 4);
            }
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(frame - 1, c.endsAt) << "the frame it ended on";
        ASSERT_NE(firstStrike, nullptr);
        EXPECT_FLOAT_EQ(firstStrike->x, dummy->x) << "a strike on the opponent";
        EXPECT_EQ(FramesUntilGone(*firstStrike, 100), 46) << "lands after 45 frames";
        EXPECT_EQ(Objects(910, 5).size(), 1u) << "its sparkle";
        EXPECT_EQ(Objects(910, 3).size(), 8u) << "its debris";
        EXPECT_EQ(Objects(910, 7).size(), c.upwardShots);
        for (ClovanObject* o : Objects())
            o->alive = 0;
    }
}

// The story cloud lives 360 frames under difficulty 0 and 600 under 3 while she chases; a won
// clash takes 20 frames off at once; it ends as soon as she stops chasing.
TEST_F(ClovanStoryObjects, TheStoryCloudLivesByTheDifficulty) {
    struct Case {
        int32_t difficulty;
        bool wonClash;
        int lives;
    };
    for (const Case& c : {Case{0, false, 360}, Case{3, false, 600}, Case{3, true, 580}}) {
        SCOPED_TRACE(c.difficulty);
        BattleStateInstance.difficulty = c.difficulty;
        Clovan& clovan = Start();
        clovan.action = 730;  // chasing, held there: only the cloud runs
        clovan.SpawnObject(920, clovan.x, clovan.y + 100.0f, 1, 255, 0.0f, 0.0f, 2.0f);
        ClovanObject* cloud = Spawned(920, 2);
        ASSERT_NE(cloud, nullptr);
        int frames = 0;
        for (; frames < 1000 && cloud->objectCounters[0] == 0; ++frames) {
            if (c.wonClash && frames == 100)
                cloud->hitResult = 8;
            cloud->Update();
        }
        EXPECT_EQ(frames - 1, c.lives);
        EXPECT_EQ(cloud->hitCounter, 1) << "armed until it ends";
        cloud->Update();
        EXPECT_EQ(cloud->hitCounter, 0);
    }
    Clovan& clovan = Start();
    clovan.action = 730;
    clovan.SpawnObject(920, clovan.x, clovan.y + 100.0f, 1, 255, 0.0f, 0.0f, 2.0f);
    ClovanObject* cloud = Spawned(920, 2);
    cloud->Update();
    clovan.action = 700;
    cloud->Update();
    EXPECT_NE(cloud->objectCounters[0], 0) << "she stopped chasing";
}

// The warning line turns into a beam at its 60th frame, armed once; the beam stops hitting at its
// 30th frame and fades.
TEST_F(ClovanStoryObjects, TheWarningLineGivesItsBeamAtItsSixtiethFrame) {
    Clovan& clovan = Start();
    clovan.SpawnObject(930, 200.0f, 300.0f, 1, 1, 45.0f, 100.0f, 2.0f);
    ClovanObject* line = Spawned(930, 2);
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->rotationZ, 135.0f);
    int frames = 0;
    while (line->sequenceIndex == 2 && frames < 200) {
        EXPECT_EQ(line->scaleY <= 0.25f, true);
        line->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 61) << "the beam came at the line's 60th frame";
    EXPECT_EQ(line->sequenceIndex, 3);
    EXPECT_EQ(line->hitCounter, 1);
    int armed = 0;
    while (line->hitCounter != 0 && armed < 200) {
        line->Update();
        ++armed;
    }
    EXPECT_EQ(armed, 32) << "disarmed the frame after its 30th";
    EXPECT_EQ(FramesUntilGone(*line, 100) < 100, true) << "it fades out";
}

// A falling picture drops 30 screen pixels a frame and is gone once below 800; the scrolling
// picture stays, drawn in screen pixels.
TEST_F(ClovanStoryObjects, AFallingPictureDropsThirtyAFrameAndIsGoneBelow800) {
    Clovan& clovan = Start();
    clovan.SpawnObject(995, 100.0f, -200.0f, 1, 1, 0.0f, 0.0f, 1.0f);
    ClovanObject* picture = Spawned(995, 1);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->screenSpace, 1);
    picture->Update();
    EXPECT_FLOAT_EQ(picture->y, -170.0f);
    EXPECT_EQ(FramesUntilGone(*picture, 100), 33) << "y 820 is below 800";
    clovan.SpawnObject(995, 0.0f, 0.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    ClovanObject* scroll = Spawned(995, 0);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->screenSpace, 1);
    for (int i = 0; i < 100; ++i)
        scroll->Update();
    EXPECT_NE(scroll->alive, 0);
    EXPECT_FLOAT_EQ(scroll->objectValues[0], -1500.0f);
}

}  // namespace
}  // namespace clovan_test
