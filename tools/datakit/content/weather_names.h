#pragma once

// The stand-in names of the weathers 0..21 (19 the weather drawn at random, 20 one no rule
// produces, 21 none), as the practice menu's weather list and the battle's weather notices show
// them.
#include <cstdint>
#include <iterator>

inline const char* StandInWeatherName(int32_t weather) {
    static const char* const kNames[] = {
        "CLEAR",    "DRIZZLE",   "OVERCAST", "GALE",    "HAIL",      "HAZE",    "FOG",    "SNOWFALL",
        "THUNDER",  "SLEET",     "STORM",    "AURORA",  "DUSK",      "HEATWAVE", "FROST", "SANDSTORM",
        "RAINBOW",  "ECLIPSE",   "STILL AIR", "RANDOM", "UNKNOWN",   "NONE"};
    if (weather < 0 || weather >= static_cast<int32_t>(std::size(kNames)))
        return "";
    return kNames[weather];
}
