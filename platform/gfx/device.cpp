/*
 * Records device calls as commands in a list and hands the whole list to a backend for replay.
 * Device::Create picks the backend, drawing calls append to recording_ with their vertex bytes
 * copied alongside, and Present submits the list once the scene has ended. A busy backend makes
 * BeginScene or Present return false and leaves the recording as it was. Along the way stencilOn_,
 * stencilDrawn_ and hasDraws_ are kept up, and from them Clear decides whether earlier draws can
 * be dropped.
 */
#include "platform/gfx/device.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/gl/gl_backend.h"
#include "platform/gfx/recording/recording_backend.h"

namespace platform::gfx {

namespace {
std::atomic<BackendKind> selectedBackend{BackendKind::Automatic};
}  // namespace

void SelectBackend(BackendKind kind) {
    selectedBackend = kind;
}
BackendKind SelectedBackend() {
    return selectedBackend;
}

uint32_t FvfStride(uint32_t fvf) {
    switch (fvf) {
        case kFvfLine:
            return 20;
        case kFvfSprite:
        case kFvfSpriteXyzw:
            return 28;
        case kFvfSprite2:
            return 36;
        default:
            return 0;
    }
}

// Each line takes two vertices of its own, while a strip adds one per triangle after the first
// two: 3 lines need 6, 3 strip triangles need 5. Zero is handled apart because the strip formula
// would give 2.
uint32_t VertexCount(PrimitiveType type, uint32_t primitiveCount) {
    if (primitiveCount == 0)
        return 0;
    return type == PrimitiveType::LineList ? primitiveCount * 2 : primitiveCount + 2;
}

std::unique_ptr<Device> Device::Create(const DeviceParams& params, std::string* error) {
    // An explicit kind in the parameters wins over the process-wide choice; only when both are
    // Automatic does the presence of a window decide.
    BackendKind kind = params.kind == BackendKind::Automatic ? SelectedBackend() : params.kind;
    if (kind == BackendKind::Automatic)
        kind = params.window ? BackendKind::OpenGL : BackendKind::Recording;
    std::unique_ptr<Backend> backend;
    if (kind == BackendKind::OpenGL) {
        if (!params.window) {
            if (error)
                *error = "the OpenGL device needs a window";
            return nullptr;
        }
        backend = CreateGlBackend(*params.window, params.vsync, error);
    } else {
        backend = std::make_unique<RecordingBackend>();
    }
    if (!backend)
        return nullptr;
    return std::make_unique<Device>(std::move(backend), kind);
}

Device::Device(std::unique_ptr<Backend> backend, BackendKind kind) : backend_(std::move(backend)), kind_(kind) {}

Device::~Device() = default;

bool Device::BeginScene() {
    if (inScene_ || backend_->IsBusy())
        return false;
    inScene_ = true;
    return true;
}

void Device::EndScene() {
    inScene_ = false;
}

bool Device::Present() {
    if (inScene_ || !backend_->Submit(recording_))
        return false;
    // The draw flags describe the recording and are reset with it. stencilOn_ is left alone
    // because it follows a device state that outlasts the frame.
    recording_.Clear();
    hasDraws_ = false;
    stencilDrawn_ = false;
    return true;
}

// The reference holds only until the next Append, which may move the vector's storage.
Command& Device::Append(Op op) {
    Command& command = recording_.commands.emplace_back();
    command.op = op;
    return command;
}

// A frame that was never presented leaves its draws in the recording; once a clear hides them
// (colour and depth, and the stencil unless none of them wrote it) they are dropped, so a run of
// skipped frames neither grows the recording nor costs the backend anything.
void Device::DropDeadDraws() {
    auto& commands = recording_.commands;
    // State changes stay in the list because later draws depend on them. The vertex bytes can all
    // go, since only Draw commands refer to them.
    commands.erase(std::remove_if(commands.begin(), commands.end(), [](const Command& c) { return c.op == Op::Draw; }),
                   commands.end());
    recording_.vertices.clear();
    hasDraws_ = false;
    stencilDrawn_ = false;
}

void Device::Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil) {
    // Colour and depth alone (flags 3) are enough while no recorded draw ran with stencil on;
    // after one, the stencil bit is needed too (flags 7).
    const bool hidesAll =
        (flags & kClearTarget) && (flags & kClearZBuffer) && (!stencilDrawn_ || (flags & kClearStencil));
    if (hidesAll && hasDraws_)
        DropDeadDraws();
    Command& command = Append(Op::Clear);
    command.a = flags;
    command.b = argb;
    command.c = stencil;
    command.f[0] = z;
}

void Device::SetRenderState(RenderState state, uint32_t value) {
    if (state >= kRenderStateCount)
        return;
    if (state == kRsStencilEnable)
        stencilOn_ = value != 0;
    Command& command = Append(Op::SetRenderState);
    command.a = state;
    command.b = value;
}

void Device::SetSamplerState(uint32_t sampler, SamplerState state, uint32_t value) {
    if (sampler >= kTextureStageCount || state >= kSamplerStateCount)
        return;
    Command& command = Append(Op::SetSamplerState);
    command.a = sampler;
    command.b = state;
    command.c = value;
}

void Device::SetTextureStageState(uint32_t stage, TextureStageState state, uint32_t value) {
    if (stage >= kTextureStageCount || state >= kTextureStageStateCount)
        return;
    Command& command = Append(Op::SetTextureStageState);
    command.a = stage;
    command.b = state;
    command.c = value;
}

void Device::SetTexture(uint32_t stage, TextureRef texture) {
    if (stage >= kTextureStageCount)
        return;
    Command& command = Append(Op::SetTexture);
    command.a = stage;
    command.texture = std::move(texture);
}

void Device::DrawPrimitiveUp(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride) {
    const uint32_t expectedStride = FvfStride(fvf_);
    if (expectedStride == 0 || stride != expectedStride || primitiveCount == 0 || !vertices)
        return;
    if (type != PrimitiveType::LineList && type != PrimitiveType::TriangleStrip)
        return;
    // Two strip triangles of kFvfSprite take 4 vertices * 28 = 112 bytes.
    const uint32_t bytes = VertexCount(type, primitiveCount) * stride;
    Command& command = Append(Op::Draw);
    command.a = static_cast<uint32_t>(type);
    command.b = primitiveCount;
    command.c = fvf_;
    command.stride = stride;
    // The position is kept as an offset because growing the vector can move the bytes. It must be
    // read before the resize, while the size still marks the end of the earlier draws.
    command.vertexOffset = static_cast<uint32_t>(recording_.vertices.size());
    command.vertexBytes = bytes;
    recording_.vertices.resize(recording_.vertices.size() + bytes);
    std::memcpy(recording_.vertices.data() + command.vertexOffset, vertices, bytes);
    hasDraws_ = true;
    if (stencilOn_)
        stencilDrawn_ = true;
}

void Device::SetEffectParam(EffectParam param, const float values[4]) {
    Command& command = Append(Op::SetEffectParam);
    command.a = static_cast<uint32_t>(param);
    std::memcpy(command.f, values, sizeof(command.f));
}

void Device::BeginEffectPass(EffectProgram program, uint32_t pass) {
    Command& command = Append(Op::BeginEffectPass);
    command.a = static_cast<uint32_t>(program);
    command.b = pass;
}

void Device::EndEffectPass() {
    Append(Op::EndEffectPass);
}

void Device::ResetStates() {
    // The reset turns the stencil off, so the tracked flag follows. stencilDrawn_ stays, as draws
    // recorded earlier are still in the list.
    stencilOn_ = false;
    Append(Op::ResetStates);
}

}  // namespace platform::gfx
