#include "platform/gfx/repeated_frame.h"

#include <gtest/gtest.h>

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
