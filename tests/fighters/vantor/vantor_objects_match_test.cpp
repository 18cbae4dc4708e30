// Vantor's objects in a match run by the game's battle manager: the hit resolution, not the
// test, decides their contacts.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "fighter/character_object_manager.h"
#include "fighters/vantor/vantor_object.h"
#include "platform/os/rounding.h"
#include "vantor_fixture.h"

namespace vantor_test {
namespace {

struct ObjectsInAMatch : VantorInAMatch {
    // Spawns 40 in front of the shooter, on the side it faces, and 60 above its position. Upward
    // rounding covers the position arithmetic and the spawn, as in the game, and ends on return.
    VantorObject* Shoot(int16_t action, const std::vector<float>& params) {
        Vantor& shooter = Side(0);
        platform::ScopedRoundingUpward rounding;
        return static_cast<VantorObject*>(shooter.SpawnObject(action, shooter.x + 40.0f * shooter.direction,
                                                              shooter.y + 60.0f, shooter.direction, 1, params.data(),
                                                              static_cast<int32_t>(params.size())));
    }

    // Searches the pool anew on each call; an empty result means no such object exists at that
    // moment.
    std::vector<VantorObject*> ObjectsOf(int16_t action, int16_t sequence) {
        std::vector<CharacterObjectExBase*> all;
        Side(0).objects->GetObjects(all);
        std::vector<VantorObject*> found;
        for (CharacterObjectExBase* object : all)
            if (object->action == action && object->sequenceIndex == sequence)
                found.push_back(static_cast<VantorObject*>(object));
        return found;
    }
};

TEST_F(ObjectsInAMatch, StraightShotBurstsOnTheOpponent) {
    VantorObject* shot = Shoot(800, {0, 15, 0});
    const int16_t lifeBefore = Side(1).life;
    int frames = 0;
    while (ObjectsOf(800, 2).empty() && frames < 120) {
        harness.Tick();
        ++frames;
    }
    ASSERT_EQ(ObjectsOf(800, 2).size(), 1u) << "no burst after " << frames << " frames";
    // The shot squashes where it touched; the opponent took the hit.
    EXPECT_EQ(shot->sequenceIndex, 1);
    EXPECT_FLOAT_EQ(shot->vx, 0.0f);
    EXPECT_EQ(shot->hitCounter, 0);
    // The burst already exists here, but the lost life and the hurt action are checked only after
    // one more tick.
    harness.Tick();
    EXPECT_LT(Side(1).life, lifeBefore);
    EXPECT_GE(Side(1).action, kActionFirstHurt);
    EXPECT_LE(Side(1).action, kActionLastHurt);
}

TEST_F(ObjectsInAMatch, HomingShotLandsItsHitsSixFramesApartThenBursts) {
    VantorObject* shot = Shoot(801, {0, 10, 1, 0});
    std::vector<int> hitFrames;
    int16_t life = Side(1).life;
    // The third parameter, 1, starts the shot in its seeking sequence, so the loop runs at once
    // and stops when the burst, sequence 2, begins.
    for (int frame = 0; frame < 120 && shot->sequenceIndex == 1; ++frame) {
        harness.Tick();
        // A hit shows as a drop in life against the previous frame: a first hit at frame n must be
        // followed by others at n + 6 and n + 12.
        if (Side(1).life < life)
            hitFrames.push_back(frame);
        life = Side(1).life;
    }
    EXPECT_EQ(shot->sequenceIndex, 2);
    ASSERT_EQ(hitFrames.size(), 3u);
    EXPECT_EQ(hitFrames[1] - hitFrames[0], 6);
    EXPECT_EQ(hitFrames[2] - hitFrames[1], 6);
}

}  // namespace
}  // namespace vantor_test
