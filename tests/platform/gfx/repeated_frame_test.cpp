#include "platform/gfx/repeated_frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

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
