#pragma once

#include <cstdint>

// The subset of the Direct3D 9 device vocabulary the engine draws with. The numbers are the
// device's own, so that state tables written against it read the same here.
namespace platform::gfx {

// Flexible vertex formats: every vertex array the engine draws is one of these layouts.
enum Fvf : uint32_t {
    kFvfXyzrhw = 0x004,
    kFvfDiffuse = 0x040,
    kFvfTex1 = 0x100,
    kFvfTex2 = 0x200,
    kFvfXyzw = 0x4002,
    kFvfLine = 0x44,         // x, y, z, rhw, ARGB colour: 20 bytes
    kFvfSprite = 0x144,      // + u, v: 28 bytes
    kFvfSprite2 = 0x244,     // + u1, v1: 36 bytes
    kFvfSpriteXyzw = 0x4142  // the sprite bytes read as x, y, z, w (effect passes)
};

// Bytes of one vertex of a supported format; 0 for a format the device does not draw.
uint32_t FvfStride(uint32_t fvf);

enum class PrimitiveType : uint32_t { LineList = 2, TriangleStrip = 5 };

// Vertices a primitive count covers.
uint32_t VertexCount(PrimitiveType type, uint32_t primitiveCount);

enum RenderState : uint32_t {
    kRsZEnable = 7,
    kRsZWriteEnable = 14,
    kRsAlphaTestEnable = 15,
    kRsSrcBlend = 19,
    kRsDestBlend = 20,
    kRsCullMode = 22,
    kRsZFunc = 23,
    kRsAlphaRef = 24,
    kRsAlphaFunc = 25,
    kRsAlphaBlendEnable = 27,
    kRsStencilEnable = 52,
    kRsStencilFail = 53,
    kRsStencilZFail = 54,
    kRsStencilPass = 55,
    kRsStencilFunc = 56,
    kRsStencilRef = 57,
    kRsStencilMask = 58,
    kRsStencilWriteMask = 59,
    kRsBlendOp = 171,
};
constexpr uint32_t kRenderStateCount = 256;

enum CompareFunc : uint32_t {
    kCmpNever = 1,
    kCmpLess = 2,
    kCmpEqual = 3,
    kCmpLessEqual = 4,
    kCmpGreater = 5,
    kCmpNotEqual = 6,
    kCmpGreaterEqual = 7,
    kCmpAlways = 8
};

enum BlendFactor : uint32_t {
    kBlendZero = 1,
    kBlendOne = 2,
    kBlendSrcColor = 3,
    kBlendInvSrcColor = 4,
    kBlendSrcAlpha = 5,
    kBlendInvSrcAlpha = 6,
    kBlendDestAlpha = 7,
    kBlendInvDestAlpha = 8,
    kBlendDestColor = 9,
    kBlendInvDestColor = 10
};

enum BlendOp : uint32_t {
    kBlendOpAdd = 1,
    kBlendOpSubtract = 2,
    kBlendOpRevSubtract = 3,
    kBlendOpMin = 4,
    kBlendOpMax = 5
};

enum CullMode : uint32_t { kCullNone = 1, kCullCw = 2, kCullCcw = 3 };

enum StencilOp : uint32_t {
    kStencilKeep = 1,
    kStencilZero = 2,
    kStencilReplace = 3,
    kStencilIncrSat = 4,
    kStencilDecrSat = 5,
    kStencilInvert = 6,
    kStencilIncr = 7,
    kStencilDecr = 8
};

enum SamplerState : uint32_t {
    kSampAddressU = 1,
    kSampAddressV = 2,
    kSampMagFilter = 5,
    kSampMinFilter = 6,
    kSampMipFilter = 7,
};
constexpr uint32_t kSamplerStateCount = 14;
constexpr uint32_t kSamplerCount = 2;  // samplers the pixel stages read

enum TextureAddress : uint32_t { kAddressWrap = 1, kAddressMirror = 2, kAddressClamp = 3 };
enum TextureFilter : uint32_t { kFilterNone = 0, kFilterPoint = 1, kFilterLinear = 2 };

enum TextureStageState : uint32_t { kTssColorOp = 1, kTssAlphaOp = 4 };
constexpr uint32_t kTextureStageStateCount = 33;

// Stage operations the pixel stages understand.
enum TextureOp : uint32_t { kTopDisable = 1, kTopSelectArg1 = 2, kTopSelectArg2 = 3, kTopModulate = 4 };

constexpr uint32_t kTextureStageCount = 8;

enum ClearFlags : uint32_t { kClearTarget = 1, kClearZBuffer = 2, kClearStencil = 4 };

enum class TextureFormat : uint32_t { A8R8G8B8 = 21, A1R5G5B5 = 25 };
uint32_t BytesPerPixel(TextureFormat format);

// The fixed logical back buffer; the window shows it scaled with its aspect kept.
constexpr int kBackBufferWidth = 640;
constexpr int kBackBufferHeight = 480;

// Shader effects the device runs, each a set of passes written in the backend's shading language.
// The stage overlay blends two textures (the spell pictures behind a darkened stage) in one pass.
enum class EffectProgram : uint32_t { SpriteShader = 1, SpriteShaderAux = 2, StageOverlay = 3 };

// Parameters of the effects: two colour vectors and a rectangle in pixels.
enum class EffectParam : uint32_t { Arg0, Arg1, X, Y, Width, Height, Count };

}  // namespace platform::gfx
