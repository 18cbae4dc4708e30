#pragma once

#include <cstdlib>

// Tests never need a sound card: OpenAL Soft opens its null driver unless the environment
// already names one. Set before main, so before OpenAL reads its configuration.
inline const bool kNullAudioDriverSet = [] { return setenv("ALSOFT_DRIVERS", "null", 0) == 0; }();
