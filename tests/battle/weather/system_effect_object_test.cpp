// The story's pictures: their three timings and the modes that have none.
#include "battle/weather/system_effect_object.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/effect/object_manager.h"

namespace {

// A zero in fullAt or fadeFrom means the event was not seen; RunPicture counts updates from 1, so
// zero is free for that.
struct Timeline {
    int32_t updates = 0;   // updates until the picture ended (or the limit)
    int32_t fullAt = 0;    // the update in which alpha reached 255
    int32_t fadeFrom = 0;  // the first update in which alpha fell
};

// Runs one picture in a pool of its own until the pool has dropped it, and notes the turning
// points of its alpha, the top byte of colour. If updates equals limit, the picture may not have
// ended at all.
Timeline RunPicture(int32_t mode, int32_t limit = 1000) {
    TObjectManagerBase<SystemEffectObject, SystemEffectObjectBase> pool;
    SystemEffectObject* picture = pool.CreateObject();
    picture->mode = mode;
    picture->Reset();
    Timeline timeline;
    uint32_t previousAlpha = picture->colour >> 24;
    for (int32_t update = 1; update <= limit; ++update) {
        pool.UpdateAll(&SystemEffectObjectBase::Update);
        timeline.updates = update;
        // This check comes before the reads through picture: once the pool no longer lists the
        // object, the pointer must not be used. The ending update is already counted by then.
        if (pool.LiveObjects().empty())
            return timeline;
        const uint32_t alpha = picture->colour >> 24;
        if (alpha == 255 && timeline.fullAt == 0)
            timeline.fullAt = update;
        if (alpha < previousAlpha && timeline.fadeFrom == 0)
            timeline.fadeFrom = update;
        previousAlpha = alpha;
    }
    return timeline;
}

TEST(SystemEffectObject, EachModeFadesInHoldsAndFadesOutOnItsOwnTiming) {
    // In mode 0, 85 updates of 3 give 255. The fade's first step, in update 204, leaves 252,
    // update 288 reaches 0, and the picture ends one update later, in 289.
    const struct {
        int32_t mode;
        int32_t fullAt;
        int32_t fadeFrom;
        int32_t updates;
    } cases[] = {
        {0, 85, 204, 289},  // 3 a frame in, the counter from 1 to 120, 3 a frame out
        {1, 25, 144, 195},  // 10 in, 5 out
        {2, 85, 264, 349},  // as mode 0, holding to 180
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const Timeline timeline = RunPicture(c.mode);
        EXPECT_EQ(timeline.fullAt, c.fullAt);
        EXPECT_EQ(timeline.fadeFrom, c.fadeFrom);
        EXPECT_EQ(timeline.updates, c.updates);
    }
}

TEST(SystemEffectObject, ModeOneDriftsRightForItsWholeLife) {
    SystemEffectObject picture;
    picture.x = 100.0f;
    picture.mode = 1;
    picture.Reset();
    float expected = 100.0f;
    int32_t updates = 0;
    while (picture.alive != 0 && updates < 1000) {
        // The expected value grows by repeated addition because 100 + 0.2 * n would round
        // differently, and the comparison below is exact.
        expected += 0.2f;
        picture.Update();
        ++updates;
        ASSERT_EQ(picture.x, expected) << "update " << updates;
    }
    EXPECT_EQ(updates, 195);
}

TEST(SystemEffectObject, OtherModesNeverChangeOrEnd) {
    for (const int32_t mode : {3, -1, 1000}) {
        SCOPED_TRACE(mode);
        SystemEffectObject picture;
        picture.mode = mode;
        // An alpha of 0x80 leaves room for a change in either direction to show.
        picture.colour = 0x80FFFFFFu;
        picture.Reset();
        for (int i = 0; i < 500; ++i)
            picture.Update();
        EXPECT_EQ(picture.colour, 0x80FFFFFFu);
        EXPECT_EQ(picture.alive, 1);
        EXPECT_EQ(picture.holdCounter, 0);
    }
}

}  // namespace
