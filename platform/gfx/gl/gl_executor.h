#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/gfx/command_list.h"
#include "platform/gfx/gl/gl_frame_plan.h"
#include "platform/gfx/repeated_frame.h"

namespace platform::gfx {

// GL names that textures gave up on other threads, deleted by the render thread.
struct GlDeletionQueue {
    std::mutex mutex;
    std::vector<uint32_t> textures;
};

// Replays recorded frames into a fixed 640 x 480 back buffer with the current GL context.
// Lives on the render thread only.
class GlExecutor {
public:
    GlExecutor();
    ~GlExecutor();
    GlExecutor(const GlExecutor&) = delete;
    GlExecutor& operator=(const GlExecutor&) = delete;

    // Builds the programs and buffers; false with a reason on failure.
    bool Init(std::string* error);
    using Region = RepeatedFrameCheck::Region;
    // Replays the frame, planned first (FramePlanner) unless planning is off: into the whole back
    // buffer, or, with regions given, only into them, the rest keeping the picture drawn last.
    void Execute(const CommandList& frame, const std::vector<Region>& regions = {});
    // On by default; off replays every call as recorded (for comparisons).
    void SetPlanning(bool on) { planning_ = on; }
    const FramePlanCounts& LastPlanCounts() const { return planner_.Counts(); }
    // Shows the back buffer scaled into a drawable of the given size, aspect kept.
    void BlitToWindow(int drawableWidth, int drawableHeight);
    // Copies only those rectangles of the back buffer to the same places of a window of its size.
    void BlitRegionsToWindow(const std::vector<Region>& regions);
    // ARGB, top row first, alpha forced opaque (the back buffer has no alpha to show).
    void ReadBackBuffer(std::vector<uint32_t>& argb);

private:
    // Copies from the back buffer into the window's own framebuffer, every channel, unclipped.
    void TargetWindow();
    void Replay(const CommandList& frame, const std::vector<Region>& regions);
    void ReplayCommands(const CommandList& frame);
    // The device states a frame starts from, to replay it again from the same start.
    struct DeviceStates {
        std::array<uint32_t, kRenderStateCount> renderStates{};
        std::array<std::array<uint32_t, kSamplerStateCount>, 2> samplerStates{};
        std::array<uint32_t, 2> colorOps{};
        std::array<uint32_t, 2> alphaOps{};
        std::array<TextureRef, 2> textures;
        int pass = -1;
        float effectParams[static_cast<int>(EffectParam::Count)][4] = {};
    };
    DeviceStates SaveStates() const;
    void RestoreStates(const DeviceStates& saved);
    void ResetStates();
    // A setting equal to the one held makes no GL call unless forced.
    void ApplyRenderState(uint32_t state, uint32_t value, bool force = false);
    void ApplySamplerState(uint32_t sampler, uint32_t state, uint32_t value, bool force = false);
    // Draws commands [first, first + run.commands), alike in primitive and vertex layout, as one
    // list of triangles or lines; its indices count vertices from `pointerBase` in the buffer.
    struct DrawRun {
        uint32_t commands = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        uint32_t pointerBase = 0;
        // Where its screen-space vertices lie (left, top, right, bottom), when they are so given.
        bool bounded = false;
        float bounds[4] = {};
    };
    // True when the run cannot touch a pixel of the rectangle being redrawn.
    bool OutsideClip(const DrawRun& run) const;
    void PlanDrawRuns(const CommandList& frame);
    void Draw(const Command& command, const DrawRun& run);
    void PointAttributes(uint32_t fvf, uint32_t stride, uint32_t base);
    void ActivateUnit(int unit);
    void BindTextures();
    uint32_t GlNameOf(Texture& texture);
    void ApplyStencilFunc();
    void ApplyStencilOp();
    void ApplyBlend();

    // A linked program of the shared vertex shader and one fragment-shader variant, with its
    // uniform locations and the stage-0 unit its sampler points at.
    struct ProgramVariant {
        uint32_t program = 0;
        int uXyzw = -1, uRegionTex1 = -1, uRect = -1, uAlphaRef = -1, uArg0 = -1, uArg1 = -1, uTexture0 = -1;
        int texture0Unit = -1;
        // The uniform values the program holds (NaN: none set yet), so that a value set again
        // costs no call.
        float alphaRef = NAN;
        float arg0[4] = {NAN, NAN, NAN, NAN};
        float arg1[4] = {NAN, NAN, NAN, NAN};
        float rect[4] = {NAN, NAN, NAN, NAN};
        int regionTex1 = -1;
        int xyzw = -1;
    };
    // The variant the device state asks for, compiled on first use; null when it cannot be built.
    ProgramVariant* CurrentVariant();
    ProgramVariant* BuildVariant(uint32_t key, std::string* error);
    uint32_t VariantKey() const;
    void SelectProgram();

    // Texture units: 0 for uploads, 1 for stage 1, the rest hold stage 0's recent textures.
    static constexpr int kUploadUnit = 0;
    static constexpr int kFirstStage0Unit = 2;
    static constexpr int kStage0Units = 14;

    std::shared_ptr<GlDeletionQueue> deletions_;
    std::array<uint32_t, kStage0Units> stage0Units_{};
    int nextStage0Unit_ = 0;
    int currentStage0Unit_ = 0;
    uint32_t stage1Name_ = 0;
    uint32_t vertexShader_ = 0;
    std::unordered_map<uint32_t, ProgramVariant> variants_;
    ProgramVariant* variant_ = nullptr;  // the program in use
    uint32_t vao_ = 0;
    uint32_t vbo_ = 0;
    uint32_t ibo_ = 0;
    size_t iboCapacity_ = 0;
    std::vector<uint32_t> indices_;
    std::vector<DrawRun> runs_;  // by command index; commands 0 where no run starts
    const Region* clip_ = nullptr;  // the rectangle a partial redraw is limited to
    FramePlanner planner_;
    CommandList planned_;
    bool planning_ = true;
    // GL state held, so that setting it again costs no call (~0u: not known).
    int activeUnit_ = -1;
    uint32_t pointedFvf_ = ~0u, pointedStride_ = 0, pointedBase_ = 0;
    uint32_t blendSource_ = ~0u, blendDest_ = ~0u, blendEquation_ = ~0u;
    bool textureStorage_ = false;
    uint32_t framebuffer_ = 0;
    uint32_t colorBuffer_ = 0;
    uint32_t depthStencilBuffer_ = 0;
    uint32_t whiteTexture_ = 0;
    std::array<uint32_t, 2> samplers_{};
    size_t vboCapacity_ = 0;

    // The device state being emulated.
    std::array<uint32_t, kRenderStateCount> renderStates_{};
    std::array<std::array<uint32_t, kSamplerStateCount>, 2> samplerStates_{};
    std::array<uint32_t, 2> colorOps_{};
    std::array<uint32_t, 2> alphaOps_{};
    std::array<TextureRef, 2> textures_;
    bool texturesDirty_ = true;
    bool uniformsDirty_ = true;
    int pass_ = -1;
    float effectParams_[static_cast<int>(EffectParam::Count)][4] = {};
};

}  // namespace platform::gfx
