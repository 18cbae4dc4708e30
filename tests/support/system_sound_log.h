#pragma once

// The system sounds the battle's objects play (AnimationObject::PlaySE), listed in order while a
// log lives: it puts a recorder in place of the installed world's sound and gives the world back
// its own when it ends. One log at a time, on the game thread.

#include <cstdint>
#include <vector>

#include "engine/effect/animation_world.h"

namespace test_support {

class SystemSoundLog {
public:
    SystemSoundLog() : saved_(InstalledAnimationWorld()) {
        played_.clear();
        AnimationWorld world = saved_;
        world.playSE = &Record;
        InstallAnimationWorld(world);
    }
    ~SystemSoundLog() { InstallAnimationWorld(saved_); }
    SystemSoundLog(const SystemSoundLog&) = delete;
    SystemSoundLog& operator=(const SystemSoundLog&) = delete;

    const std::vector<int32_t>& Played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    static void Record(int32_t id) { played_.push_back(id); }

    AnimationWorld saved_;
    static inline std::vector<int32_t> played_;
};

}  // namespace test_support
