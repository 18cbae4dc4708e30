// The effect passes on OpenGL against a CPU model of what each pass computes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/gfx/effect.h"
#include "support/gl_test_device.h"
#include "support/screen_vertex.h"

using namespace platform::gfx;

namespace {

using Rgba = std::array<double, 4>;

using Vertex = test_support::ScreenVertex;

// Components are held as red, green, blue, alpha and packed as ARGB with alpha in the top byte.
// Values outside 0 to 1 are clamped here, so the model may return negative colours, as a render
// target would store them as 0.
uint32_t Pack(const Rgba& c) {
    auto channel = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return channel(c[3]) << 24 | channel(c[0]) << 16 | channel(c[1]) << 8 | channel(c[2]);
}

Rgba Clamp(Rgba c) {
    for (double& v : c)
        v = std::clamp(v, 0.0, 1.0);
    return c;
}
Rgba Mul(const Rgba& a, const Rgba& b) {
    return {a[0] * b[0], a[1] * b[1], a[2] * b[2], a[3] * b[3]};
}
// A weighted sum of red, green and blue fills the three colour channels, and alpha passes through.
// The fourth weight is not used.
Rgba Grey(const Rgba& c, const Rgba& w) {
    const double g = c[0] * w[0] + c[1] * w[1] + c[2] * w[2];
    return {g, g, g, c[3]};
}

TEST(EffectPixels, EveryPassMatchesItsModel) {
    SKYVAULT_REQUIRE_GL(gl);
    Device& device = *gl.device;
    const uint32_t keyed = 0xFFFF00FFu;  // 0.26 r - g + 0.26 b = 0.52: replaced
    // 0.26 * 0.251 - 0.502 + 0.26 * 0.125 is about -0.40, below the 0.5 threshold, so this texel
    // keeps its own colour.
    const uint32_t plain = 0xC0408020u;
    const uint32_t second = 0xFF10E060u;  // the stage-1 texture, one colour everywhere
    const uint32_t vertexColor = 0xE0C0A080u;
    auto unpack = [](uint32_t argb) {
        return Rgba{((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                    (argb >> 24) / 255.0};
    };
    const Rgba vc = unpack(vertexColor);
    // The negative green tests that values below 0 are handled, and the other components push some
    // sums above 1. As a blend colour, its alpha of 0.75 is the strength.
    const Rgba arg0 = {0.25, -0.5, 0.5, 0.75};
    const Rgba arg1 = {1.0, 0.0, 0.5, 0.5};
    const Rgba s1 = unpack(second);
    // Computes in doubles the colour expected from one pass for the stage-0 texel t. The keyed
    // colour p4 is worked out for each call but used by passes 4 and up.
    auto model = [&](uint32_t pass, const Rgba& t) -> Rgba {
        // The vertex colour is already multiplied in here. Passes 5 and 6 multiply it in again
        // after their own step, so it counts twice there.
        const Rgba p4 = Mul(0.26 * t[0] - t[1] + 0.26 * t[2] > 0.5 ? s1 : t, vc);
        switch (pass) {
            case 0:
                // The clamp must come before the vertex colour: the keyed red is 1 + 0.25 = 1.25,
                // cut to 1, and times 192 / 255 gives 192. Without the clamp it would be 240.
                return Mul(Clamp({t[0] + arg0[0], t[1] + arg0[1], t[2] + arg0[2], t[3] + arg0[3]}), vc);
            case 1:
                // Moves the colour towards arg0 by arg0's alpha and keeps the texel's alpha. The
                // keyed red becomes 1 + (0.25 - 1) * 0.75 = 0.4375 before the vertex colour.
                return Mul({t[0] + (arg0[0] - t[0]) * arg0[3], t[1] + (arg0[1] - t[1]) * arg0[3],
                            t[2] + (arg0[2] - t[2]) * arg0[3], t[3]},
                           vc);
            case 2:
                return Mul(Grey(t, arg0), vc);
            case 3: {
                const Rgba g = Grey(t, arg0);
                // Grey first, then a blend towards arg1 by its alpha of 0.5. The keyed texel's
                // grey is 0.25 + 0.5 = 0.75, so its red becomes 0.75 + 0.25 * 0.5 = 0.875.
                return Mul({g[0] + (arg1[0] - g[0]) * arg1[3], g[1] + (arg1[1] - g[1]) * arg1[3],
                            g[2] + (arg1[2] - g[2]) * arg1[3], g[3]},
                           vc);
            }
            case 4:
                return p4;
            case 5:
                return Mul(Clamp({p4[0] + arg0[0], p4[1] + arg0[1], p4[2] + arg0[2], p4[3] + arg0[3]}), vc);
            default:
                return Mul(Grey(p4, arg0), vc);
        }
    };

    auto stage0 = std::make_shared<Texture>(2, 1, TextureFormat::A8R8G8B8);
    const uint32_t texels[2] = {keyed, plain};
    std::memcpy(stage0->Lock(), texels, sizeof(texels));
    stage0->Unlock();
    auto stage1 = std::make_shared<Texture>(1, 1, TextureFormat::A8R8G8B8);
    std::memcpy(stage1->Lock(), &second, 4);
    stage1->Unlock();

    const char name[] = "skyvault-effect:SpriteShader";
    // The length leaves out the terminating zero of the array.
    auto effect = Effect::Create(device, name, sizeof(name) - 1);
    ASSERT_TRUE(effect);
    ASSERT_TRUE(device.BeginScene());
    device.SetRenderState(kRsZEnable, 0);
    device.SetRenderState(kRsCullMode, kCullNone);
    device.SetRenderState(kRsAlphaBlendEnable, 0);  // the written colour is the pass's result
    device.Clear(kClearTarget | kClearZBuffer, 0xFF000000u, 1.0f, 0);
    device.SetTexture(0, stage0);
    device.SetTexture(1, stage1);
    const float a0[4] = {static_cast<float>(arg0[0]), static_cast<float>(arg0[1]), static_cast<float>(arg0[2]),
                         static_cast<float>(arg0[3])};
    const float a1[4] = {static_cast<float>(arg1[0]), static_cast<float>(arg1[1]), static_cast<float>(arg1[2]),
                         static_cast<float>(arg1[3])};
    ASSERT_TRUE(effect->SetVector("v4Arg0", a0));
    ASSERT_TRUE(effect->SetVector("v4Arg1", a1));
    for (const char* param : {"x", "y", "width", "height"})
        ASSERT_TRUE(effect->SetFloat(param, 1.0f));
    effect->Begin(nullptr, 0);
    for (uint32_t pass = 0; pass < 7; ++pass) {
        // Row `pass`: the keyed texel at x 0, the plain one at x 1.
        const float top = static_cast<float>(pass) - 0.5f;
        // The quad covers two pixels in one row, with edges half a pixel before the pixel centres
        // at whole coordinates. Pixel 0 then samples u = 0.25 and pixel 1 samples u = 0.75, the
        // exact centres of the two texels, so filtering cannot blend them.
        const Vertex quad[4] = {{-0.5f, top, 0.5f, 1, vertexColor, 0, 0},
                                {1.5f, top, 0.5f, 1, vertexColor, 1, 0},
                                {-0.5f, top + 1, 0.5f, 1, vertexColor, 0, 1},
                                {1.5f, top + 1, 0.5f, 1, vertexColor, 1, 1}};
        ASSERT_TRUE(effect->BeginPass(pass));
        // Passes from 4 up take the same vertex data under the other vertex format.
        device.SetFvf(pass >= 4 ? kFvfSpriteXyzw : kFvfSprite);
        device.DrawPrimitiveUp(PrimitiveType::TriangleStrip, 2, quad, sizeof(Vertex));
        effect->EndPass();
    }
    // Asked between Begin and End, so the refusal is due to the number: the passes run from 0 to
    // 6.
    EXPECT_FALSE(effect->BeginPass(7));
    effect->End();
    device.EndScene();
    ASSERT_TRUE(device.Present());
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(device.ReadBackBuffer(pixels));
    for (uint32_t pass = 0; pass < 7; ++pass) {
        for (int x = 0; x < 2; ++x) {
            // Only the three colour bytes are compared, so alpha is simply set to opaque, which
            // also keeps the values in a failure message easy to read.
            const uint32_t expected = Pack(model(pass, unpack(texels[x]))) | 0xFF000000u;
            // The back buffer is 640 pixels wide with its top row first, so pass 3, texel 1 is at
            // 3 * 640 + 1 = 1921.
            const uint32_t actual = pixels[pass * 640 + x];
            for (int shift : {16, 8, 0}) {
                // Two steps of 255 are allowed, since the model uses doubles while the pass works
                // in floats and rounds to 8 bits.
                EXPECT_NEAR(static_cast<int>((actual >> shift) & 0xFF), static_cast<int>((expected >> shift) & 0xFF), 2)
                    << "pass " << pass << " texel " << x << std::hex << ": got 0x" << actual << ", expected 0x"
                    << expected;
            }
        }
    }
}

}  // namespace
