// The sky table as the weather manager reads it, then every stage's sky selected for every weather
// id the manager can be given, with the crossfade running.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "battle/weather/sky_table.h"
#include "battle/weather/weather_manager.h"
#include "engine/io/csv_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CCsvReader reader;
    reader.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    CWeatherManager manager;
    ReadSkyTable(reader, manager.skyTable);
    int rows = 0;
    for (const auto& [stageId, row] : manager.skyTable) {
        for (const int8_t picture : row) {
            if (picture != kNoSkyPicture && (picture < 0 || picture >= kSkyPictureCount))
                __builtin_trap();
        }
        if (++rows > 64)
            break;
        for (int32_t weather = -1; weather <= kSkyPictureCount; ++weather) {
            manager.SetWeather(weather);
            manager.SelectSky(stageId);
            manager.Update();
        }
    }
    return 0;
}
