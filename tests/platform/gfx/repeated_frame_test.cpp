#include "platform/gfx/repeated_frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace platform::gfx;

namespace {

// A frame of one textured draw: a texture bound, then a strip with its vertex bytes.
CommandList OneDraw(const TextureRef& texture, uint8_t firstVertexByte) {
    CommandList frame;
    Command bind;
    bind.op = Op::SetTexture;
    bind.texture = texture;
    frame.commands.push_back(bind);
    Command draw;
    draw.op = Op::Draw;
    draw.a = static_cast<uint32_t>(PrimitiveType::TriangleStrip);
    draw.b = 2;
    draw.vertexBytes = 4;
    draw.stride = 1;
    frame.commands.push_back(draw);
    frame.vertices = {firstVertexByte, 1, 2, 3};
    return frame;
}

TEST(RepeatedFrame, OnlyTheSameCallsVerticesTexturesAndWindowSizeRepeat) {
    auto texture = std::make_shared<Texture>(4, 4, TextureFormat::A8R8G8B8);
    RepeatedFrameCheck check;
    EXPECT_FALSE(check.Repeats(OneDraw(texture, 0), 640, 480)) << "the first frame is new";
    EXPECT_TRUE(check.Repeats(OneDraw(texture, 0), 640, 480));
    EXPECT_FALSE(check.Repeats(OneDraw(texture, 9), 640, 480)) << "a vertex moved";
    EXPECT_TRUE(check.Repeats(OneDraw(texture, 9), 640, 480));
    EXPECT_FALSE(check.Repeats(OneDraw(texture, 9), 800, 600)) << "the window changed size";

    CommandList moreCalls = OneDraw(texture, 9);
    moreCalls.commands.back().b = 3;
    EXPECT_FALSE(check.Repeats(moreCalls, 800, 600)) << "a call's value changed";

    auto other = std::make_shared<Texture>(4, 4, TextureFormat::A8R8G8B8);
    EXPECT_FALSE(check.Repeats(OneDraw(other, 9), 800, 600)) << "another texture";
    EXPECT_TRUE(check.Repeats(OneDraw(other, 9), 800, 600));

    other->Lock();
    other->Unlock();
    EXPECT_FALSE(check.Repeats(OneDraw(other, 9), 800, 600)) << "new pixels in the same texture";

    check.Forget();
    EXPECT_FALSE(check.Repeats(OneDraw(other, 9), 800, 600)) << "forgotten";
}

// A frame of one sprite quad in screen space (or in the effect passes' own space) at (x, y),
// its colour and texture coordinates given.
CommandList SpriteAt(float x, float y, uint32_t color = 0xFFFFFFFFu, uint32_t fvf = kFvfSprite) {
    struct Vertex {
        float x, y, z, rhw;
        uint32_t color;
        float u, v;
    };
    CommandList frame;
    Command draw;
    draw.op = Op::Draw;
    draw.a = static_cast<uint32_t>(PrimitiveType::TriangleStrip);
    draw.b = 2;
    draw.c = fvf;
    draw.stride = sizeof(Vertex);
    draw.vertexBytes = 4 * sizeof(Vertex);
    frame.commands.push_back(draw);
    const Vertex quad[4] = {{x, y, 0, 1, color, 0, 0},
                            {x + 64, y, 0, 1, color, 1, 0},
                            {x, y + 32, 0, 1, color, 0, 1},
                            {x + 64, y + 32, 0, 1, color, 1, 1}};
    frame.vertices.resize(sizeof quad);
    std::memcpy(frame.vertices.data(), quad, sizeof quad);
    return frame;
}

TEST(RepeatedFrame, ASpriteDriftingLessThanAPixelFromWhereItWasDrawnRepeats) {
    RepeatedFrameCheck check;
    EXPECT_FALSE(check.Repeats(SpriteAt(10.0f, 20.0f), 640, 480));
    // A fifth of a pixel a frame, as a slowly scrolling backdrop: the picture drawn at 10 stands
    // until the sprite has come a pixel from it, then the new place is drawn and counts from there.
    EXPECT_TRUE(check.Repeats(SpriteAt(10.2f, 20.0f), 640, 480));
    EXPECT_TRUE(check.Repeats(SpriteAt(10.8f, 20.0f), 640, 480));
    EXPECT_FALSE(check.Repeats(SpriteAt(11.0f, 20.0f), 640, 480)) << "a pixel from where it was drawn";
    EXPECT_TRUE(check.Repeats(SpriteAt(11.2f, 20.0f), 640, 480));
    EXPECT_TRUE(check.Repeats(SpriteAt(11.0f, 20.6f), 640, 480));
    EXPECT_FALSE(check.Repeats(SpriteAt(11.0f, 21.5f), 640, 480)) << "a pixel and a half down";

    EXPECT_FALSE(check.Repeats(SpriteAt(11.2f, 21.5f, 0xFEFFFFFFu), 640, 480)) << "drifted and faded a step";
    EXPECT_FALSE(check.Repeats(SpriteAt(11.2f, 21.5f, 0xFEFFFFFFu, kFvfSpriteXyzw), 640, 480));
    EXPECT_FALSE(check.Repeats(SpriteAt(11.4f, 21.5f, 0xFEFFFFFFu, kFvfSpriteXyzw), 640, 480))
        << "the effect passes' positions are not the screen's: any move is new";
}

// A sprite that comes to rest less than a pixel from where it was last drawn is drawn where it
// rests once it has stood still for a while, and from then on repeats: a still screen ends as a
// whole redraw shows it. One that moves only every other frame is not at rest.
TEST(RepeatedFrame, ASpriteThatComesToRestIsDrawnWhereItRests) {
    RepeatedFrameCheck check;
    EXPECT_FALSE(check.Repeats(SpriteAt(10.0f, 20.0f), 640, 480));
    for (int i = 0; i < RepeatedFrameCheck::kRestFrames; ++i)
        EXPECT_TRUE(check.Repeats(SpriteAt(10.6f, 20.0f), 640, 480)) << "still settling, frame " << i;
    EXPECT_FALSE(check.Repeats(SpriteAt(10.6f, 20.0f), 640, 480)) << "at rest: drawn where it rests";
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(check.Repeats(SpriteAt(10.6f, 20.0f), 640, 480));

    for (int i = 0; i < 40; ++i) {
        const float x = 10.6f + 0.05f * static_cast<float>(i / 2);
        EXPECT_TRUE(check.Repeats(SpriteAt(x, 20.0f), 640, 480)) << "moving every other frame, frame " << i;
    }
}

// Two sprites in screen space, or one in the effect passes' own space, in one frame that clears
// the picture first.
CommandList TwoSprites(float firstX, float secondX, uint32_t fvf = kFvfSprite) {
    CommandList frame = SpriteAt(firstX, 20.0f, 0xFFFFFFFFu, fvf);
    Command clear;
    clear.op = Op::Clear;
    clear.a = kClearTarget;
    frame.commands.insert(frame.commands.begin(), clear);
    const CommandList second = SpriteAt(secondX, 400.0f);
    Command draw = second.commands[0];
    draw.vertexOffset = static_cast<uint32_t>(frame.vertices.size());
    frame.commands.push_back(draw);
    frame.vertices.insert(frame.vertices.end(), second.vertices.begin(), second.vertices.end());
    return frame;
}

TEST(RepeatedFrame, DrawsThatMovedAreBoundedByWhereTheyWereAndAreNow) {
    using Change = RepeatedFrameCheck::Change;
    RepeatedFrameCheck check;
    std::vector<RepeatedFrameCheck::Region> regions;
    auto compare = [&](CommandList frame) { return check.Compare(frame, 640, 480, regions); };
    EXPECT_EQ(compare(TwoSprites(10, 300)), Change::Whole) << "the first frame";
    // The first sprite (64 x 32 at y 20) moved from 10 to 15: the rectangle takes in both places
    // with two pixels of margin; the second, unchanged, adds none.
    ASSERT_EQ(compare(TwoSprites(15, 300)), Change::InRegions);
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].left, 8);
    EXPECT_EQ(regions[0].top, 18);
    EXPECT_EQ(regions[0].right, 81);
    EXPECT_EQ(regions[0].bottom, 54);
    // Both moved, far apart: two rectangles, clipped to the back buffer.
    ASSERT_EQ(compare(TwoSprites(-20, 600)), Change::InRegions);
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].left, 0);
    EXPECT_EQ(regions[1].right, 640);
    EXPECT_EQ(regions[1].bottom, 434);
    // A draw whose positions are not the screen's cannot be bounded; nor can a frame that covers
    // most of the screen with its changes.
    EXPECT_EQ(compare(TwoSprites(-20, 600, kFvfSpriteXyzw)), Change::Whole);
    EXPECT_EQ(compare(TwoSprites(-30, 600, kFvfSpriteXyzw)), Change::Whole);
    EXPECT_EQ(compare(TwoSprites(100, 20)), Change::Whole) << "another layout";
    EXPECT_EQ(compare(TwoSprites(100, 20)), Change::Repeats);
    EXPECT_TRUE(regions.empty());
}

// A draw at rest is drawn where it rests even while another keeps moving (a cursor that has come
// to its picture beside an animated stand).
TEST(RepeatedFrame, ADrawAtRestIsDrawnWhereItRestsWhileAnotherMoves) {
    using Change = RepeatedFrameCheck::Change;
    RepeatedFrameCheck check;
    std::vector<RepeatedFrameCheck::Region> regions;
    CommandList frame = TwoSprites(10, 300);
    check.Compare(frame, 640, 480, regions);
    for (int i = 0; i < RepeatedFrameCheck::kRestFrames; ++i) {
        frame = TwoSprites(10.6f, 310.0f + static_cast<float>(i));
        ASSERT_EQ(check.Compare(frame, 640, 480, regions), Change::InRegions);
        ASSERT_EQ(regions.size(), 1u) << "only the moving one, frame " << i;
        EXPECT_EQ(regions[0].top, 398);
    }
    frame = TwoSprites(10.6f, 320);
    ASSERT_EQ(check.Compare(frame, 640, 480, regions), Change::InRegions);
    EXPECT_EQ(regions.size(), 2u) << "the one at rest is drawn where it rests";
    float x;
    std::memcpy(&x, frame.vertices.data() + frame.commands[1].vertexOffset, sizeof x);
    EXPECT_EQ(x, 10.6f);
}

TEST(RepeatedFrame, ADrawThatDriftedLessThanAPixelStaysWhereItWasDrawnWhileAnotherMoves) {
    using Change = RepeatedFrameCheck::Change;
    RepeatedFrameCheck check;
    std::vector<RepeatedFrameCheck::Region> regions;
    auto firstX = [](const CommandList& frame) {
        float x;
        std::memcpy(&x, frame.vertices.data() + frame.commands[1].vertexOffset, sizeof x);
        return x;
    };
    CommandList frame = TwoSprites(10, 300);
    check.Compare(frame, 640, 480, regions);
    // The first sprite came 0.6 of a pixel, the second 10 pixels: only the second is redrawn, the
    // first stays at 10 in the frame drawn.
    frame = TwoSprites(10.6f, 310);
    ASSERT_EQ(check.Compare(frame, 640, 480, regions), Change::InRegions);
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].top, 398);
    EXPECT_EQ(firstX(frame), 10.0f);
    // 0.6 more is 1.2 from where it was drawn: now it moves too.
    frame = TwoSprites(11.2f, 320);
    ASSERT_EQ(check.Compare(frame, 640, 480, regions), Change::InRegions);
    EXPECT_EQ(regions.size(), 2u);
    EXPECT_EQ(firstX(frame), 11.2f);
    // A colour that changed is a change however little the sprite moved.
    frame = TwoSprites(11.4f, 330);
    std::memset(frame.vertices.data() + frame.commands[1].vertexOffset + 16, 0x80, 4);
    ASSERT_EQ(check.Compare(frame, 640, 480, regions), Change::InRegions);
    EXPECT_EQ(regions.size(), 2u);
    EXPECT_EQ(firstX(frame), 11.4f);
}

TEST(RepeatedFrame, ManyMovedDrawsAreJoinedIntoAFewRectanglesOrDrawnWhole) {
    using Change = RepeatedFrameCheck::Change;
    // Gears along the top edge: ten sprites 60 pixels apart, each turned a little.
    auto gears = [](float turn, float spacing) {
        CommandList frame;
        Command clear;
        clear.op = Op::Clear;
        clear.a = kClearTarget;
        frame.commands.push_back(clear);
        for (int i = 0; i < 10; ++i) {
            const CommandList one = SpriteAt(static_cast<float>(i) * spacing, turn);
            Command draw = one.commands[0];
            draw.vertexOffset = static_cast<uint32_t>(frame.vertices.size());
            frame.commands.push_back(draw);
            frame.vertices.insert(frame.vertices.end(), one.vertices.begin(), one.vertices.end());
        }
        return frame;
    };
    RepeatedFrameCheck check;
    std::vector<RepeatedFrameCheck::Region> regions;
    auto compare = [&](CommandList frame) { return check.Compare(frame, 640, 480, regions); };
    compare(gears(0, 70));
    ASSERT_EQ(compare(gears(3, 70)), Change::InRegions);
    EXPECT_LE(regions.size(), RepeatedFrameCheck::kMaxRegions);
    int pixels = 0;
    for (const auto& region : regions) {
        pixels += region.Area();
        for (const auto& other : regions)
            EXPECT_TRUE(&region == &other || region.right < other.left || other.right < region.left)
                << "the rectangles do not overlap";
    }
    EXPECT_LE(pixels, 640 * 40) << "a strip along the top";
    // The same gears spread down the screen as tall as it is: most of it changes.
    check.Forget();
    auto tall = [&](float turn) {
        CommandList frame = gears(turn, 64);
        for (size_t i = 1; i < frame.commands.size(); ++i)
            for (int corner = 2; corner < 4; ++corner) {
                float y = 470.0f;
                std::memcpy(frame.vertices.data() + frame.commands[i].vertexOffset + corner * 28 + 4, &y, sizeof y);
            }
        return frame;
    };
    compare(tall(0));
    EXPECT_EQ(compare(tall(3)), Change::Whole);
}

TEST(RepeatedFrame, ARememberedFrameHoldsNoTextureAlive) {
    RepeatedFrameCheck check;
    auto texture = std::make_shared<Texture>(4, 4, TextureFormat::A8R8G8B8);
    std::weak_ptr<Texture> watch = texture;
    check.Repeats(OneDraw(texture, 0), 640, 480);
    texture.reset();
    EXPECT_TRUE(watch.expired());
    // A new texture, maybe at the released one's address, is another picture.
    auto next = std::make_shared<Texture>(4, 4, TextureFormat::A8R8G8B8);
    EXPECT_FALSE(check.Repeats(OneDraw(next, 0), 640, 480));
}

}  // namespace
