/*
 * Decides how much of a new frame must be drawn again by comparing it with the one remembered.
 * Compare updates the rest counts, matches the sizes and calls, then the vertex bytes, exactly or
 * within the drift limit, and only then looks for changed rectangles. A repeat leaves the
 * remembered frame alone, and other results replace it. The helpers that read the remembered
 * vertices at the new frame's offsets rely on Compare having found both buffers equally long.
 */
#include "platform/gfx/repeated_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace platform::gfx {

namespace {

// The bits of a vertex format that say how its position is given.
constexpr uint32_t kFvfPositionMask = 0x400E;

using Region = RepeatedFrameCheck::Region;

// Edges count as touching: [0, 10) and [10, 20) share no pixel but are still joined.
bool Touch(const Region& a, const Region& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

Region Join(const Region& a, const Region& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Adds a rectangle, joined with every one it touches (and they with the next), so that the list
// never holds two that overlap.
void AddRegion(std::vector<Region>& regions, Region added) {
    for (size_t i = 0; i < regions.size();) {
        if (Touch(regions[i], added)) {
            added = Join(regions[i], added);
            regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown rectangle may now touch ones already passed, so the search starts over;
            // the list is one shorter each time, so it ends.
            i = 0;
        } else {
            ++i;
        }
    }
    regions.push_back(added);
}

}  // namespace

bool RepeatedFrameCheck::Same(const Call& call, const Command& command) {
    if (call.op != command.op || call.a != command.a || call.b != command.b || call.c != command.c ||
        std::memcmp(call.f, command.f, sizeof call.f) != 0 || call.vertexOffset != command.vertexOffset ||
        call.vertexBytes != command.vertexBytes || call.stride != command.stride)
        return false;
    // An expired reference locks to null, so a new texture that happens to lie at the old address
    // cannot pass for the remembered one.
    const std::shared_ptr<Texture> texture = call.texture.lock();
    if (texture != command.texture)
        return false;
    // A texture drawn again after new pixels were written into it shows another picture.
    return !texture || texture->Version() == call.textureVersion;
}

void RepeatedFrameCheck::CountRest(const CommandList& frame) {
    const bool sameLayout = frame.commands.size() == restFrames_.size() && frame.vertices.size() == submitted_.size();
    restFrames_.resize(frame.commands.size());
    for (size_t i = 0; i < frame.commands.size(); ++i) {
        const Command& command = frame.commands[i];
        const size_t begin = command.vertexOffset;
        const size_t end = std::min<size_t>(begin + command.vertexBytes, frame.vertices.size());
        const bool unchanged = sameLayout && command.op == Op::Draw && begin < end &&
                               std::memcmp(frame.vertices.data() + begin, submitted_.data() + begin, end - begin) == 0;
        // The cap keeps the byte from wrapping. The first submission counts 0, so a draw is at
        // rest from its ninth identical one.
        restFrames_[i] = unchanged ? std::min<uint8_t>(restFrames_[i] + 1, kRestFrames) : 0;
    }
    // Each frame is counted against the one submitted just before it, not against vertices_, which
    // stays at the last picture drawn.
    submitted_ = frame.vertices;
}

bool RepeatedFrameCheck::VerticesDriftedOnly(const CommandList& frame) {
    // The small moves are put back in a copy and the whole copy is compared at the end, so a
    // changed colour, or a byte no draw uses, still fails.
    drifted_ = frame.vertices;
    for (size_t i = 0; i < frame.commands.size(); ++i) {
        const Command& command = frame.commands[i];
        // Only pre-transformed vertices hold screen positions (x, y first).
        if (command.op != Op::Draw || (command.c & kFvfPositionMask) != kFvfXyzrhw ||
            command.stride < 2 * sizeof(float))
            continue;
        const size_t end = std::min<size_t>(size_t{command.vertexOffset} + command.vertexBytes, drifted_.size());
        // At rest it is drawn where it is: only the very vertices drawn repeat.
        if (AtRest(i))
            continue;
        for (size_t at = command.vertexOffset; at + command.stride <= end; at += command.stride) {
            float now[2];
            float then[2];
            std::memcpy(now, drifted_.data() + at, sizeof now);
            std::memcpy(then, vertices_.data() + at, sizeof then);
            // Written as a negated less-than so that a NaN fails too. With x last drawn at 100.0,
            // 100.75 passes and 101.0 does not.
            if (!(std::fabs(now[0] - then[0]) < kDriftPixels && std::fabs(now[1] - then[1]) < kDriftPixels))
                return false;
            std::memcpy(drifted_.data() + at, then, sizeof then);
        }
    }
    return drifted_ == vertices_;
}

bool RepeatedFrameCheck::DrawDriftedOnly(const CommandList& frame, const Command& command) const {
    const size_t begin = command.vertexOffset;
    const size_t end = begin + command.vertexBytes;
    // A stride below 8 bytes returns before the remainder is taken, so a zero stride never
    // divides. Only whole vertices are accepted, so the loop cannot read past the end.
    if ((command.c & kFvfPositionMask) != kFvfXyzrhw || command.stride < 2 * sizeof(float) ||
        end > frame.vertices.size() || command.vertexBytes % command.stride != 0)
        return false;
    constexpr size_t kPosition = 2 * sizeof(float);
    for (size_t at = begin; at < end; at += command.stride) {
        float now[2];
        float then[2];
        std::memcpy(now, frame.vertices.data() + at, sizeof now);
        std::memcpy(then, vertices_.data() + at, sizeof then);
        if (!(std::fabs(now[0] - then[0]) < kDriftPixels && std::fabs(now[1] - then[1]) < kDriftPixels) ||
            std::memcmp(frame.vertices.data() + at + kPosition, vertices_.data() + at + kPosition,
                        command.stride - kPosition) != 0)
            return false;
    }
    return true;
}

bool RepeatedFrameCheck::ChangedRegions(CommandList& frame, std::vector<Region>& regions) const {
    regions.clear();
    // Collected first and written back only at the end: a later draw may still return false, and
    // the frame must then keep its positions as submitted.
    std::vector<const Command*> drifted;
    for (size_t i = 0; i < frame.commands.size(); ++i) {
        const Command& command = frame.commands[i];
        if (command.op != Op::Draw || command.vertexBytes == 0)
            continue;
        const size_t begin = command.vertexOffset;
        const size_t end = std::min<size_t>(begin + command.vertexBytes, frame.vertices.size());
        if (begin >= end || std::memcmp(frame.vertices.data() + begin, vertices_.data() + begin, end - begin) == 0)
            continue;
        // A draw that has come less than a pixel from where it was drawn stays there, as a whole
        // picture that drifts does: a slowly turning gear is drawn again once it has moved a pixel.
        if (!AtRest(i) && DrawDriftedOnly(frame, command)) {
            drifted.push_back(&command);
            continue;
        }
        // Only pre-transformed vertices say where on the back buffer a draw lands.
        if ((command.c & kFvfPositionMask) != kFvfXyzrhw || command.stride < 2 * sizeof(float))
            return false;
        float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        // Both the new and the old positions are bounded, since the place a draw has left must be
        // painted over as well.
        for (const std::vector<uint8_t>* vertices : {&std::as_const(frame.vertices), &vertices_}) {
            for (size_t at = begin; at + command.stride <= end; at += command.stride) {
                float position[2];
                std::memcpy(position, vertices->data() + at, sizeof position);
                // A NaN would slip through min and max unnoticed, and an infinity has no
                // whole-pixel edge to convert to.
                if (!std::isfinite(position[0]) || !std::isfinite(position[1]))
                    return false;
                left = std::min(left, position[0]);
                right = std::max(right, position[0]);
                top = std::min(top, position[1]);
                bottom = std::max(bottom, position[1]);
            }
        }
        // Two pixels of margin take in the half-pixel shift of the vertices and a line's width.
        Region region{static_cast<int>(std::max(std::floor(left) - 2.0f, 0.0f)),
                      static_cast<int>(std::max(std::floor(top) - 2.0f, 0.0f)),
                      static_cast<int>(std::min(std::ceil(right) + 2.0f, static_cast<float>(kBackBufferWidth))),
                      static_cast<int>(std::min(std::ceil(bottom) + 2.0f, static_cast<float>(kBackBufferHeight)))};
        // Clamping leaves an off-screen draw with equal or crossed edges, and it needs no
        // rectangle. On screen, x from 10.5 to 20.5 gives [8, 23).
        if (region.left < region.right && region.top < region.bottom)
            AddRegion(regions, region);
    }
    // Too many rectangles: the pair that grows least when joined is joined, until few enough.
    while (regions.size() > kMaxRegions) {
        size_t first = 0, second = 1;
        int least = INT32_MAX;
        for (size_t i = 0; i < regions.size(); ++i)
            for (size_t j = i + 1; j < regions.size(); ++j) {
                // Pixels the join would add: [0, 10) and [20, 30), both 10 high, make 300 from
                // 200, a growth of 100.
                const int growth = Join(regions[i], regions[j]).Area() - regions[i].Area() - regions[j].Area();
                if (growth < least) {
                    least = growth;
                    first = i;
                    second = j;
                }
            }
        Region joined = Join(regions[first], regions[second]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(second));
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(first));
        // The joined rectangle can touch others in turn. Two were taken out and the list gains at
        // most one, so the loop ends.
        AddRegion(regions, joined);
    }
    int pixels = 0;
    for (const Region& region : regions)
        pixels += region.Area();
    if (pixels > kMaxRegionPixels)
        return false;
    // DrawDriftedOnly has checked that these byte ranges lie within the buffer.
    for (const Command* command : drifted)
        std::memcpy(frame.vertices.data() + command->vertexOffset, vertices_.data() + command->vertexOffset,
                    command->vertexBytes);
    return true;
}

RepeatedFrameCheck::Change RepeatedFrameCheck::Compare(CommandList& frame, int drawableWidth,
                                                       int drawableHeight, std::vector<Region>& regions) {
    regions.clear();
    // Must see the frame before ChangedRegions puts drifted vertices back, or a slowly moving draw
    // would look at rest.
    CountRest(frame);
    bool same = remembered_ && drawableWidth == width_ && drawableHeight == height_ &&
                frame.commands.size() == calls_.size() && frame.vertices.size() == vertices_.size();
    for (size_t i = 0; same && i < calls_.size(); ++i)
        same = Same(calls_[i], frame.commands[i]);
    // A repeat returns without remembering, so drift adds up from the frame last drawn rather than
    // from the last tick.
    if (same && (frame.vertices == vertices_ || VerticesDriftedOnly(frame)))
        return Change::Repeats;
    const bool inRegions = same && ChangedRegions(frame, regions);
    // ChangedRegions can fail after adding some rectangles.
    if (!inRegions)
        regions.clear();
    // Comes after ChangedRegions, which needs the old vertices and may write some of them into the
    // frame; the remembered copy then holds those put-back positions.
    Remember(frame, drawableWidth, drawableHeight);
    return inRegions ? Change::InRegions : Change::Whole;
}

bool RepeatedFrameCheck::Repeats(const CommandList& frame, int drawableWidth, int drawableHeight) {
    std::vector<Region> regions;
    // Compare may write into its frame, so a copy keeps the caller's unchanged.
    CommandList copy = frame;
    return Compare(copy, drawableWidth, drawableHeight, regions) == Change::Repeats;
}

void RepeatedFrameCheck::Remember(const CommandList& frame, int drawableWidth, int drawableHeight) {
    calls_.resize(frame.commands.size());
    for (size_t i = 0; i < calls_.size(); ++i) {
        const Command& command = frame.commands[i];
        Call& call = calls_[i];
        call.op = command.op;
        call.a = command.a;
        call.b = command.b;
        call.c = command.c;
        std::memcpy(call.f, command.f, sizeof call.f);
        call.vertexOffset = command.vertexOffset;
        call.vertexBytes = command.vertexBytes;
        call.stride = command.stride;
        call.texture = command.texture;
        call.textureVersion = command.texture ? command.texture->Version() : 0;
    }
    vertices_ = frame.vertices;
    width_ = drawableWidth;
    height_ = drawableHeight;
    remembered_ = true;
}

void RepeatedFrameCheck::Forget() {
    // This flag alone makes the next Compare answer Whole; clearing the rest counts makes every
    // draw come to rest anew.
    remembered_ = false;
    calls_.clear();
    vertices_.clear();
    submitted_.clear();
    restFrames_.clear();
}

}  // namespace platform::gfx
