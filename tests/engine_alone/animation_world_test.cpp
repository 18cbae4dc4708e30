// The engine on its own: this program links the engine and platform libraries only. Animated
// objects live in an empty world until one is installed, and then in the installed one.
#include <gtest/gtest.h>

#include "engine/effect/animation_world.h"
#include "engine/gfx/effect_sprite.h"

namespace {

int soundsPlayed = 0;
float lastShake = 0.0f;

float SlopedFloor(float x) { return x / 10.0f; }
int8_t WallAtTheLeftEnd(float x) { return x <= 40.0f ? 1 : 0; }
void CountSound(int32_t) { ++soundsPlayed; }
void KeepShake(float amplitude) { lastShake = amplitude; }

class AnimationWorldAlone : public ::testing::Test {
protected:
    // The installed world outlives a test, so the empty one is put back for whichever test runs
    // next.
    void TearDown() override { InstallAnimationWorld(AnimationWorld{}); }
};

}  // namespace

TEST_F(AnimationWorldAlone, TheEmptyWorldHasAFlatFloorNoWallsNoPoolAndNoSound) {
    InstallAnimationWorld(AnimationWorld{});
    EXPECT_EQ(animation_world::FloorHeightAt(500.0f), 0.0f);
    EXPECT_EQ(animation_world::WallSideAt(0.0f), 0);
    EXPECT_EQ(animation_world::SpawnEffect(1, 0.0f, 0.0f, 1, 0, nullptr), nullptr);
    CEffectSprite sprite;
    // These four calls have no result to compare; the test only requires that they return with
    // nothing installed behind them.
    animation_world::ApplyCamera(&sprite);
    animation_world::SetupShadow(sprite);
    animation_world::ShakeCamera(3.0f);
    animation_world::PlaySE(5);
}

TEST_F(AnimationWorldAlone, AnInstalledWorldAnswersAndItsEmptyEntriesActAsTheEmptyWorlds) {
    // The entries not assigned here, the effect pool among them, stay empty and must act as they
    // do in the empty world.
    AnimationWorld world;
    world.floorHeightAt = &SlopedFloor;
    world.wallSideAt = &WallAtTheLeftEnd;
    world.playSE = &CountSound;
    world.shakeCamera = &KeepShake;
    InstallAnimationWorld(world);
    // SlopedFloor gives 500 / 10 = 50, where the empty world would answer 0.
    EXPECT_EQ(animation_world::FloorHeightAt(500.0f), 50.0f);
    EXPECT_EQ(animation_world::WallSideAt(20.0f), 1);
    // The counter is a global, so it is zeroed before the one sound that is counted.
    soundsPlayed = 0;
    animation_world::PlaySE(7);
    animation_world::ShakeCamera(2.5f);
    EXPECT_EQ(soundsPlayed, 1);
    EXPECT_EQ(lastShake, 2.5f);
    EXPECT_EQ(animation_world::SpawnEffect(1, 0.0f, 0.0f, 1, 0, nullptr), nullptr) << "no pool was installed";
}
