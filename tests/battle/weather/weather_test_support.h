#pragma once

// Shared by the weather tests: a reference generator that draws as the shared one does, and a
// weather manager whose pieces play a small test pattern.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "battle/battle_state.h"
#include "battle/weather/weather_effect_driver.h"
#include "battle/weather/weather_manager.h"
#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
#include "engine/util/random.h"
#include "platform/os/rounding.h"
#include "support/battle_harness.h"
#include "tools/datakit/format/archive_writer.h"
#include "tools/datakit/format/effect_pattern_writer.h"

namespace weather_test {

// Seeded like the shared generator; Int(n) maps a draw as RandomInt does.
class ReferenceGenerator {
public:
    explicit ReferenceGenerator(uint32_t seed) : engine_(seed) {}
    int32_t Int(uint32_t n) {
        const uint32_t quotient = 0xFFFFFFFFu / n;
        const uint32_t result = static_cast<uint32_t>(engine_()) / quotient;
        return static_cast<int32_t>(result >= n ? n - 1 : result);
    }
    // One raw draw. Comparing it with RandomU32() at the end of a test shows that the shared
    // generator drew exactly as often as the reference.
    uint32_t Next() { return static_cast<uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

inline constexpr const char* kTestPattern = "data/test/weather_pieces.pat";
// Ids of the test pattern whose animation plays through and ends.
inline constexpr int32_t kShortLivedId = 9;  // no behaviour: two frames of 2 steps
inline constexpr int32_t kRunOutId = 170;    // one frame of 5 steps

// Every piece id with a behaviour holds one frame for as long as a frame can last, so only its
// behaviour ends it. The drops fall in frame 0 and splash in frame 1, 40 steps each, not looping.
inline std::vector<uint8_t> TestPatternBytes() {
    auto frame = [](int16_t duration) {
        FrameData data;
        data.duration = duration;
        data.rectWidth = 16;
        data.rectHeight = 16;
        data.renderKind = kRenderStoredSize;
        return data;
    };
    auto entry = [&](int32_t id, uint8_t loop, std::vector<int16_t> durations) {
        EffectPatternEntry result;
        result.id = id;
        result.loop = loop;
        for (int16_t duration : durations)
            result.frames.push_back(frame(duration));
        return result;
    };
    EffectPatternFile file;
    file.textureNames = {"missing.bmp"};
    for (int32_t id :
         {1,   2,   3,   4,   5,   11,  61,  62,  63,  71,  72,  81,  82,  83,  84,  85,  86,  91,  101, 111, 121,
          131, 132, 133, 141, 151, 152, 153, 154, 155, 185, 191, 192, 193, 194, 201, 202, 203, 204, 205, 206, 211})
        file.entries.push_back(entry(id, 1, {32767}));
    file.entries.push_back(entry(41, 0, {40, 40}));
    file.entries.push_back(entry(42, 0, {40, 40}));
    file.entries.push_back(entry(kShortLivedId, 0, {2, 2}));
    file.entries.push_back(entry(kRunOutId, 0, {5}));
    return WriteEffectPatternFile(file);
}

// The data kit's data set and an archive holding the test pattern, mounted once per test program
// (names of their own, so they disturb no other test).
inline void MountTestData() {
    static std::once_flag once;
    std::call_once(once, [] {
        UsePackagedData = true;
        for (const char* archive : {"varnoa.dat", "varnob.dat", "varnoc.dat"})
            MountPackage(BattleHarness::DataFolder() + "/" + archive);
        // One file per test process: ctest runs the tests of this program side by side.
        const std::string path =
            testing::TempDir() + "weather_test_pieces_" + std::to_string(::getpid()) + ".dat";
        WriteFileBytes(path, BuildArchive({{kTestPattern, TestPatternBytes()}}));
        MountPackage(path);
        // The archive is read by path until the program ends.
        static std::string mounted;
        mounted = path;
        std::atexit([] { std::remove(mounted.c_str()); });
    });
}

// A weather manager (the instance) whose pool plays the test pattern, on stage 0 with no weather;
// the game thread's rounding mode while it lives.
class WeatherFixture : public testing::Test {
protected:
    void SetUp() override {
        MountTestData();
        std::memset(&BattleStateInstance, 0, sizeof BattleStateInstance);
        manager.weatherEffects.LoadPatternFile(kTestPattern);
        manager.Reset();
        sounds.clear();
        WeatherEffectDriver::playSound = [](int32_t id) { sounds.push_back(id); };
    }
    void TearDown() override { WeatherEffectDriver::playSound = savedPlaySound; }

    // The live pieces in creation order.
    std::vector<WeatherEffectObject*> Pieces() const {
        return {manager.weatherEffects.LiveObjects().begin(), manager.weatherEffects.LiveObjects().end()};
    }

    inline static std::vector<int32_t> sounds;
    platform::ScopedRoundingUpward rounding;
    CWeatherManager manager;

private:
    void (*savedPlaySound)(int32_t) = WeatherEffectDriver::playSound;
};

}  // namespace weather_test
