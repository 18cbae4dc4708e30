#pragma once

// Values several of Vantor's tests share.

#include <cstdint>

namespace vantor_test {

// The follower object that stays with him while he is knocked about.
constexpr int16_t kFollower = 951;

// The layer byte of the objects drawn behind him.
constexpr uint8_t kBehind = 255;

// How high above the floor the air forms of his skills start.
constexpr float kHeight = 200.0f;

}  // namespace vantor_test
