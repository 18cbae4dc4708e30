#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/gfx/text_renderer.h"

namespace text_test {

// A pixel target inside a larger block filled with canary values: rows are padded past the width
// and guard rows and pixels lie before and after, so any write outside the target shows.
class GuardedCanvas {
public:
    static constexpr uint32_t kCanary = 0xA5C3E1F7u;
    static constexpr int kGuard = 4;

    GuardedCanvas(int width, int height, int padding = 3)
        : width_(width), height_(height), pitch_(width + padding) {
        memory_.assign(static_cast<size_t>((height + 2 * kGuard) * pitch_ + 2 * kGuard), kCanary);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Ref(x, y) = 0;
    }

    void Attach(CTextRenderer& renderer) { renderer.SetTarget(Origin(), pitch_ * 4, width_, height_); }

    uint32_t At(int x, int y) const { return memory_[Index(x, y)]; }
    uint32_t Alpha(int x, int y) const { return At(x, y) >> 24; }
    uint32_t Colour(int x, int y) const { return At(x, y) & 0xFFFFFFu; }
    uint32_t& Ref(int x, int y) { return memory_[Index(x, y)]; }

    // Every value outside the target still holds the canary.
    bool CanariesIntact() const {
        for (size_t i = 0; i < memory_.size(); ++i) {
            const long offset = static_cast<long>(i) - static_cast<long>(kGuard * pitch_ + kGuard);
            const long y = offset >= 0 ? offset / pitch_ : -1;
            const long x = offset >= 0 ? offset % pitch_ : -1;
            const bool inside = offset >= 0 && y < height_ && x < width_;
            if (!inside && memory_[i] != kCanary)
                return false;
        }
        return true;
    }

    // Bounding box of the pixels with alpha above 0 in [x0, x1) x [y0, y1); empty gives left >= right.
    struct Box {
        int left, top, right, bottom;
        bool Empty() const { return left >= right; }
    };
    Box Ink(int x0, int y0, int x1, int y1) const {
        Box box{x1, y1, x0, y0};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Alpha(x, y) > 0) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box;
    }
    Box Ink() const { return Ink(0, 0, width_, height_); }

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>((y + kGuard) * pitch_ + x + kGuard); }
    uint32_t* Origin() { return &memory_[Index(0, 0)]; }

    int width_;
    int height_;
    int pitch_;
    std::vector<uint32_t> memory_;
};

}  // namespace text_test
