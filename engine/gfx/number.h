#pragma once

#include <cstdint>
#include <memory>

#include "engine/gfx/color.h"
#include "engine/gfx/tile.h"

// The value a number shows.
class INumberValue {
public:
    virtual ~INumberValue() = default;
    virtual int32_t GetInt() = 0;
    virtual float GetFloat() = 0;
};

// Integers and decimals drawn right-aligned from a sheet of digit cells: 0-9 the digits, 10 the
// plus sign, 11 the minus sign, 12 the decimal point; cell n at column n % columns, row
// n / columns.
class CNumber : public IColor {
public:
    static constexpr int32_t kPlusCell = 10;
    static constexpr int32_t kMinusCell = 11;
    static constexpr int32_t kPointCell = 12;

    void SetColor(uint32_t argb) override { sheet.SetColor(argb); }
    void SetVertexColors(const uint32_t colors[4]) override { sheet.SetVertexColors(colors); }
    void ModulateColor(uint32_t argb) override { sheet.ModulateColor(argb); }

    void Setup(ManagedHandle texture, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t columns,
               float spacing, int32_t digitCount, int32_t decimals, uint8_t plus);
    // x is the right edge of the number.
    void DrawInteger(int32_t value, float x, float y, int32_t digits, uint8_t plus);
    void DrawFloat(float value, float x, float y, int32_t digits, int32_t decimals, uint8_t plus);
    // Draws the value source's number with the set-up digit count, decimals and plus flag.
    void Draw(float x, float y);

    float cellWidth = 0.0f;
    float spacing = 0.0f;
    float scale = 1.0f;
    int32_t columns = 0;
    int32_t digitCount = 0;  // below 1: as many digits as needed
    int32_t decimals = 0;    // 0 draws integers
    uint8_t plus = 0;
    std::unique_ptr<INumberValue> value;
    CTile sheet;

private:
    void DrawCell(float x, float y, int32_t cell);
    // Draws the digits of a magnitude right to left from pos; returns the last digit's position.
    float DrawDigits(int64_t magnitude, float pos, float y, int32_t digits);
};
