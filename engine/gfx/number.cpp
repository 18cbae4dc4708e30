/*
 * Draws a signed number from a sheet of cells, working from the right edge leftwards. Draw reads
 * the value source, if there is one, and picks the integer or the fraction path; both split off
 * the sign and hand a non-negative magnitude to DrawDigits. DrawDigits returns the position of the
 * leftmost digit, and the sign goes one step left of it. Until Setup gives a positive column
 * count, nothing is drawn.
 */
#include "engine/gfx/number.h"

#include <cstdlib>
#include <limits>

void CNumber::Setup(ManagedHandle texture, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t newColumns,
                    float newSpacing, int32_t newDigitCount, int32_t newDecimals, uint8_t newPlus) {
    cellWidth = static_cast<float>(right - left);
    spacing = newSpacing;
    scale = 1.0f;
    columns = newColumns;
    digitCount = newDigitCount;
    decimals = newDecimals;
    plus = newPlus;
    sheet.Create(texture, left, top, right - left, bottom - top, 0, 0);
}

// A sheet without columns has no cell layout: nothing is drawn from it.
void CNumber::DrawCell(float x, float y, int32_t cell) {
    if (columns <= 0)
        return;
    sheet.DrawCell(x, y, cell % columns, cell / columns);
}

float CNumber::DrawDigits(int64_t magnitude, float pos, float y, int32_t digits) {
    const float step = (cellWidth + spacing) * scale;
    // The first digit is drawn before the loop, so that a magnitude of 0 still shows one 0.
    if (digits < 1) {
        DrawCell(pos, y, static_cast<int32_t>(magnitude % 10));
        while (magnitude > 9) {
            magnitude /= 10;
            pos -= step;
            DrawCell(pos, y, static_cast<int32_t>(magnitude % 10));
        }
        return pos;
    }
    // A fixed count pads with zeros and drops higher digits: with 3 digits, 7 shows as 007 and
    // 1234 as 234.
    for (int32_t i = 0; i < digits; ++i) {
        if (i > 0)
            pos -= step;
        DrawCell(pos, y, static_cast<int32_t>(magnitude % 10));
        magnitude /= 10;
    }
    return pos;
}

void CNumber::DrawInteger(int32_t number, float x, float y, int32_t digits, uint8_t withPlus) {
    // The magnitude is 64-bit: the most negative value has no 32-bit negation.
    int64_t magnitude = number;
    int32_t signCell = -1;
    if (magnitude < 0) {
        magnitude = -magnitude;
        signCell = kMinusCell;
    } else if (withPlus) {
        signCell = kPlusCell;
    }
    const float step = (cellWidth + spacing) * scale;
    float pos = x - scale * cellWidth;
    pos = DrawDigits(magnitude, pos, y, digits);
    if (signCell >= 0)
        DrawCell(pos - step, y, signCell);
}

void CNumber::DrawFloat(float number, float x, float y, int32_t digits, int32_t fractionDigits, uint8_t withPlus) {
    int32_t signCell = -1;
    float m = number;
    if (number < 0.0f) {
        m = -number;
        signCell = kMinusCell;
    } else if (withPlus) {
        signCell = kPlusCell;
    }
    // Beyond 64 bits (or not a number) there are no digits to show.
    constexpr float kLimit = 9.2e18f;
    // The negated comparison also catches NaN, which m >= kLimit would let through to the integer
    // cast.
    if (!(m < kLimit))
        m = 0.0f;
    const int64_t integerPart = static_cast<int64_t>(m);
    const float step = (cellWidth + spacing) * scale;
    float pos = x - scale * cellWidth;
    if (fractionDigits > 0) {
        // More than 9 decimals overflow the 32-bit fraction; the float has no such precision.
        const int32_t d = fractionDigits > 9 ? 9 : fractionDigits;
        float power = 1.0f;
        for (int32_t i = 0; i < d; ++i)
            power *= 10.0f;
        // The fraction is truncated, not rounded: 3.0625 with two decimals gives 6, and the loop
        // below draws exactly d digits, so it shows as 3.06.
        int64_t fraction = static_cast<int64_t>((m - static_cast<float>(integerPart)) * power);
        for (int32_t i = 0; i < d; ++i) {
            DrawCell(pos, y, static_cast<int32_t>(fraction % 10));
            fraction /= 10;
            pos -= step;
        }
        // The point sits closer to the fraction than a full step: with step 10 and pos 70, it
        // lands at 76.7 and the integer part starts at 66.7.
        const float point = pos + 0.67f * step;
        DrawCell(point, y, kPointCell);
        pos = point - step;
    }
    pos = DrawDigits(integerPart, pos, y, digits);
    if (signCell >= 0)
        DrawCell(pos - step, y, signCell);
}

void CNumber::Draw(float x, float y) {
    if (!value)
        return;
    // A negative count also takes this path, but DrawFloat then draws only the integer part.
    if (decimals != 0)
        DrawFloat(value->GetFloat(), x, y, digitCount, decimals, plus);
    else
        DrawInteger(value->GetInt(), x, y, digitCount, plus);
}
