#pragma once

#include <cstdint>

// The system sounds and keys every menu shares.
constexpr int32_t kMenuCursorSound = 39;
constexpr int32_t kMenuDecideSound = 40;
constexpr int32_t kMenuCancelSound = 41;
constexpr int32_t kTitleCursorSound = 59;
constexpr int32_t kTitleDecideSound = 61;
constexpr uint8_t kMenuEscKey = 1;
