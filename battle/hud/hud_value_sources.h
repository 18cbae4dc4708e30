#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/gfx/gage.h"
#include "engine/gfx/number.h"
#include "fighter/world_boxes.h"

// The value sources the HUD gives its gauges and numbers: each reads a value through a pointer
// bound once per battle start, so a frame costs no more than the reads.

// (value - minimum) / range, not limited (the gauge clips). A range of 0 (a fighter with no
// maximum life) or a missing value shows an empty gauge.
template <typename T>
class TGageValue : public IGageValue {
public:
    TGageValue(T value, int32_t minimum, int32_t range) : value_(value), minimum_(minimum), range_(range) {}
    float GetRatio() override {
        if (value_ == nullptr || range_ == 0)
            return 0.0f;
        return static_cast<float>(static_cast<int32_t>(*value_) - minimum_) / static_cast<float>(range_);
    }

private:
    T value_;
    int32_t minimum_;
    int32_t range_;
};

// A number's value: the float form truncates toward zero for the integer (out-of-range values
// show the nearest end, NaN 0).
template <typename T>
class TNumberValue : public INumberValue {
public:
    explicit TNumberValue(T value) : value_(value) {}
    int32_t GetInt() override {
        if (value_ == nullptr)
            return 0;
        if constexpr (std::is_floating_point_v<std::remove_pointer_t<T>>)
            return TruncToInt(*value_);
        else
            return static_cast<int32_t>(*value_);
    }
    float GetFloat() override { return value_ != nullptr ? static_cast<float>(*value_) : 0.0f; }

private:
    T value_;
};
