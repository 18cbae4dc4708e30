/*
 * Draws recorded command lists with OpenGL into a 640 x 480 framebuffer and copies the picture to
 * the window or to memory. Execute passes the planned or the recorded list to Replay, which
 * uploads the vertices, lets PlanDrawRuns merge draws into indexed runs and has ReplayCommands
 * walk the commands. State commands go to GL at once or mark textures and uniforms dirty, and Draw
 * settles what is dirty just before drawing. Many members mirror GL's own state to leave out
 * redundant calls, so a GL change made past them must update them too. Init must succeed first,
 * and the context must be current throughout, the destructor included.
 */
#include "platform/gfx/gl/gl_executor.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/gfx/gl/gl_shaders.h"

namespace platform::gfx {

namespace {

// Ties a GL texture to the executor that made it. The last reference may be dropped on a thread
// without the context, so the destructor makes no GL call: it queues the name, and the executor
// deletes it at its next Replay or in its own destructor. The link is weak, so a texture may
// outlive the executor; its name is then simply dropped.
class GlTextureName : public GpuTextureName {
public:
    GlTextureName(uint32_t name, std::weak_ptr<GlDeletionQueue> queue) : name_(name), queue_(std::move(queue)) {}
    ~GlTextureName() override {
        if (auto queue = queue_.lock()) {
            std::lock_guard lock(queue->mutex);
            queue->textures.push_back(name_);
        }
    }
    // An expired queue locks to null and so never equals a live one. That is how GlNameOf notices
    // a name left by an executor that is gone.
    bool BelongsTo(const std::shared_ptr<GlDeletionQueue>& queue) const { return queue_.lock() == queue; }

    uint32_t name_;
    // The version of the pixels last uploaded. 0 means none yet, and GlNameOf then still has to
    // allocate the storage.
    uint64_t version_ = 0;

private:
    std::weak_ptr<GlDeletionQueue> queue_;
};

GLenum GlCompare(uint32_t func) {
    // Indexed by the device's number, which starts at 1: 4 gives GL_LEQUAL. 0 is treated like 1,
    // and numbers past the table always pass.
    static constexpr GLenum table[] = {GL_NEVER,   GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                       GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return func < std::size(table) ? table[func] : GL_ALWAYS;
}

GLenum GlBlendFactor(uint32_t factor) {
    // The device's factors start at 1, so 5 gives GL_SRC_ALPHA and 6 GL_ONE_MINUS_SRC_ALPHA. Entry
    // 0 and anything past 10 fall back to GL_ONE.
    static constexpr GLenum table[] = {GL_ONE,
                                       GL_ZERO,
                                       GL_ONE,
                                       GL_SRC_COLOR,
                                       GL_ONE_MINUS_SRC_COLOR,
                                       GL_SRC_ALPHA,
                                       GL_ONE_MINUS_SRC_ALPHA,
                                       GL_DST_ALPHA,
                                       GL_ONE_MINUS_DST_ALPHA,
                                       GL_DST_COLOR,
                                       GL_ONE_MINUS_DST_COLOR};
    return factor < std::size(table) ? table[factor] : GL_ONE;
}

GLenum GlBlendEquation(uint32_t op) {
    switch (op) {
        case kBlendOpSubtract:
            return GL_FUNC_SUBTRACT;
        case kBlendOpRevSubtract:
            return GL_FUNC_REVERSE_SUBTRACT;
        case kBlendOpMin:
            return GL_MIN;
        case kBlendOpMax:
            return GL_MAX;
        default:
            return GL_FUNC_ADD;
    }
}

GLenum GlStencilOp(uint32_t op) {
    // 4 and 5 stop at the ends of the stencil range, while 7 and 8 wrap round. Unknown numbers
    // leave the stencil as it is.
    static constexpr GLenum table[] = {GL_KEEP, GL_KEEP,   GL_ZERO,      GL_REPLACE,  GL_INCR,
                                       GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
    return op < std::size(table) ? table[op] : GL_KEEP;
}

GLint GlAddress(uint32_t mode) {
    switch (mode) {
        case kAddressMirror:
            return GL_MIRRORED_REPEAT;
        case kAddressClamp:
            return GL_CLAMP_TO_EDGE;
        case 4:  // border: the device's default border colour is black
            return GL_CLAMP_TO_BORDER;
        default:
            return GL_REPEAT;
    }
}

// Returns 0 on failure, with the driver's log in error when the caller gave one. On success the
// caller owns the shader and must delete it.
GLuint CompileShader(GLenum type, const char* source, std::string* error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        if (error)
            *error = std::string("shader compilation failed: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// The queue is shared so that texture names can watch it through weak pointers. This executor
// holds the lasting reference.
GlExecutor::GlExecutor() : deletions_(std::make_shared<GlDeletionQueue>()) {}

GlExecutor::~GlExecutor() {
    // Must come before the queue is emptied: letting go of the last reference to a texture adds
    // its name there. It must also stay outside the lock, because that destructor takes the same
    // mutex.
    textures_ = {};
    {
        std::lock_guard lock(deletions_->mutex);
        if (!deletions_->textures.empty())
            glDeleteTextures(static_cast<GLsizei>(deletions_->textures.size()), deletions_->textures.data());
        deletions_->textures.clear();
    }
    for (auto& [key, variant] : variants_)
        glDeleteProgram(variant.program);
    // This also runs after an Init that stopped part-way; GL skips names of 0 in these calls.
    glDeleteShader(vertexShader_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthStencilBuffer_);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteSamplers(2, samplers_.data());
}

// On failure it returns at once and leaves what it has made so far to the destructor.
bool GlExecutor::Init(std::string* error) {
    // libepoxy gives the version as ten times the major number plus the minor one: 33 is 3.3, and
    // 42 below is 4.2.
    if (epoxy_gl_version() < 33) {
        if (error)
            *error = "OpenGL 3.3 is not available (version " + std::to_string(epoxy_gl_version()) + ")";
        return false;
    }
    vertexShader_ = CompileShader(GL_VERTEX_SHADER, gl_shaders::kVertex, error);
    if (!vertexShader_)
        return false;
    // The plain variant is built now, so that a driver that cannot compile the shaders fails here.
    if (!BuildVariant(0, error))
        return false;

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glGenBuffers(1, &ibo_);
    // The index buffer's binding belongs to the vertex array object, so binding vao_ in Replay
    // brings it back. The vertex buffer's binding does not, which is why Replay binds that one
    // itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // With this set, GlNameOf allocates textures with glTexStorage2D, which is core from 4.2 on
    // and an extension before.
    textureStorage_ = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");

    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kBackBufferWidth, kBackBufferHeight);
    glGenRenderbuffers(1, &depthStencilBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kBackBufferWidth, kBackBufferHeight);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        if (error)
            *error = "the 640 x 480 back buffer cannot be made";
        return false;
    }
    glViewport(0, 0, kBackBufferWidth, kBackBufferHeight);
    // The scissor limits only a frame redrawn in the rectangles that changed; set once here so
    // that its GL entry is resolved before any frame (the call counter swaps resolved entries).
    glScissor(0, 0, kBackBufferWidth, kBackBufferHeight);
    glDisable(GL_SCISSOR_TEST);

    // Stages without a texture read white, so drawing shows the vertex colours.
    const uint32_t white = 0xFFFFFFFFu;
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    // This pair of format and type reads each pixel as a 32-bit number 0xAARRGGBB whatever the
    // byte order of the machine. Uploads and read-backs use it as well.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

    glGenSamplers(2, samplers_.data());
    // Sampler objects override a texture's own filter and wrap settings. Stage 1 has unit 1, and
    // the units of stage 0 all share sampler 0, so a texture is sampled alike on whichever of them
    // it sits.
    glBindSampler(1, samplers_[1]);
    for (GLuint unit = kFirstStage0Unit; unit < kFirstStage0Unit + kStage0Units; ++unit)
        glBindSampler(unit, samplers_[0]);
    stage0Units_.fill(0);
    // Rows are packed without padding. With GL's default alignment of 4, a 16-bit texture 3 pixels
    // wide would be read at 8 bytes a row instead of 6.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Rotated sprites reach depths outside 0..1; the device never clipped them.
    glEnable(GL_DEPTH_CLAMP);
    glFrontFace(GL_CCW);
    // Brings GL and the mirrors into step. It also opens the depth and stencil write masks, which
    // the glClear below obeys.
    ResetStates();
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return true;
}

// The device's documented defaults.
void GlExecutor::ResetStates() {
    // States not named below start at 0, so alpha test, blending and stencil test are off. The
    // array is filled completely before anything is applied, because ApplyBlend and the stencil
    // helpers read several states at once.
    renderStates_.fill(0);
    renderStates_[kRsZEnable] = 1;  // the device is made with a depth-stencil buffer
    renderStates_[kRsZWriteEnable] = 1;
    renderStates_[kRsZFunc] = kCmpLessEqual;
    renderStates_[kRsAlphaFunc] = kCmpAlways;
    renderStates_[kRsSrcBlend] = kBlendOne;
    renderStates_[kRsDestBlend] = kBlendZero;
    renderStates_[kRsBlendOp] = kBlendOpAdd;
    renderStates_[kRsCullMode] = kCullCcw;
    renderStates_[kRsStencilFail] = kStencilKeep;
    renderStates_[kRsStencilZFail] = kStencilKeep;
    renderStates_[kRsStencilPass] = kStencilKeep;
    renderStates_[kRsStencilFunc] = kCmpAlways;
    renderStates_[kRsStencilMask] = 0xFFFFFFFFu;
    renderStates_[kRsStencilWriteMask] = 0xFFFFFFFFu;
    // No GL constant has this value, so the next ApplyBlend sends both factors and equation. The
    // force flag alone would not do it, as ApplyBlend compares with these mirrors.
    blendSource_ = blendDest_ = blendEquation_ = ~0u;
    for (uint32_t state = 0; state < kRenderStateCount; ++state)
        ApplyRenderState(state, renderStates_[state], true);
    for (uint32_t sampler = 0; sampler < 2; ++sampler) {
        samplerStates_[sampler].fill(0);
        const uint32_t defaults[][2] = {{kSampAddressU, kAddressWrap},
                                        {kSampAddressV, kAddressWrap},
                                        {kSampMagFilter, kFilterPoint},
                                        {kSampMinFilter, kFilterPoint},
                                        {kSampMipFilter, kFilterNone}};
        for (const auto& [state, value] : defaults)
            ApplySamplerState(sampler, state, value, true);
    }
    colorOps_ = {kTopModulate, kTopDisable};
    alphaOps_ = {kTopSelectArg1, kTopDisable};
    textures_ = {};
    texturesDirty_ = true;
    uniformsDirty_ = true;
    // -1 means no effect pass is running. The effect parameters are not part of the reset and keep
    // their values.
    pass_ = -1;
}

void GlExecutor::ApplyBlend() {
    const GLenum source = GlBlendFactor(renderStates_[kRsSrcBlend]);
    const GLenum dest = GlBlendFactor(renderStates_[kRsDestBlend]);
    const GLenum equation = GlBlendEquation(renderStates_[kRsBlendOp]);
    // The comparison is made on the translated values, so device numbers that mean the same to GL,
    // such as factors 0 and 2, cause no call.
    if (source != blendSource_ || dest != blendDest_) {
        glBlendFunc(source, dest);
        blendSource_ = source;
        blendDest_ = dest;
    }
    if (equation != blendEquation_) {
        glBlendEquation(equation);
        blendEquation_ = equation;
    }
}

void GlExecutor::ApplyStencilFunc() {
    // The stencil buffer has 8 bits. GL would clamp a larger reference value, not cut it: 0x102
    // becomes 2 here, where GL alone would make it 255.
    glStencilFunc(GlCompare(renderStates_[kRsStencilFunc]), static_cast<GLint>(renderStates_[kRsStencilRef] & 0xFF),
                  renderStates_[kRsStencilMask] & 0xFF);
}

void GlExecutor::ApplyStencilOp() {
    glStencilOp(GlStencilOp(renderStates_[kRsStencilFail]), GlStencilOp(renderStates_[kRsStencilZFail]),
                GlStencilOp(renderStates_[kRsStencilPass]));
}

// Records the state and passes it on to GL only when it changed. force skips the comparison, for a
// reset when GL's state may differ from the mirror. Numbers outside the table are ignored, and
// states without a case below are only remembered.
void GlExecutor::ApplyRenderState(uint32_t state, uint32_t value, bool force) {
    if (state >= kRenderStateCount || (!force && renderStates_[state] == value))
        return;
    renderStates_[state] = value;
    switch (state) {
        case kRsZEnable:
            value ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
            break;
        case kRsZWriteEnable:
            glDepthMask(value ? GL_TRUE : GL_FALSE);
            break;
        case kRsZFunc:
            glDepthFunc(GlCompare(value));
            break;
        case kRsAlphaTestEnable:
        case kRsAlphaRef:
        case kRsAlphaFunc:
            // The core profile has no alpha test of its own; the fragment shader does it. The
            // function selects the shader variant and the reference value is a uniform, both
            // settled by SelectProgram.
            uniformsDirty_ = true;
            break;
        case kRsSrcBlend:
        case kRsDestBlend:
        case kRsBlendOp:
            ApplyBlend();
            break;
        case kRsAlphaBlendEnable:
            value ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            break;
        case kRsCullMode:
            // The screen's y runs down and GL's up, so a face clockwise on the screen is
            // counter-clockwise (front) for GL.
            if (value == kCullCw) {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_FRONT);
            } else if (value == kCullCcw) {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
            } else {
                glDisable(GL_CULL_FACE);
            }
            break;
        case kRsStencilEnable:
            value ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
            break;
        case kRsStencilFail:
        case kRsStencilZFail:
        case kRsStencilPass:
            ApplyStencilOp();
            break;
        case kRsStencilFunc:
        case kRsStencilRef:
        case kRsStencilMask:
            ApplyStencilFunc();
            break;
        case kRsStencilWriteMask:
            glStencilMask(value & 0xFF);
            break;
        default:
            break;
    }
}

void GlExecutor::ApplySamplerState(uint32_t sampler, uint32_t state, uint32_t value, bool force) {
    // There are two samplers, one a stage; states for further stages have no effect.
    if (sampler >= 2 || state >= kSamplerStateCount)
        return;
    auto& states = samplerStates_[sampler];
    if (!force && states[state] == value)
        return;
    states[state] = value;
    const GLuint name = samplers_[sampler];
    switch (state) {
        case kSampAddressU:
            glSamplerParameteri(name, GL_TEXTURE_WRAP_S, GlAddress(value));
            break;
        case kSampAddressV:
            glSamplerParameteri(name, GL_TEXTURE_WRAP_T, GlAddress(value));
            break;
        case kSampMagFilter:
            // Any filter other than linear counts as nearest, here and for minification.
            glSamplerParameteri(name, GL_TEXTURE_MAG_FILTER, value == kFilterLinear ? GL_LINEAR : GL_NEAREST);
            break;
        case kSampMinFilter:
            // One level only: the mip filter has nothing to choose between.
            glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, value == kFilterLinear ? GL_LINEAR : GL_NEAREST);
            break;
        default:
            break;
    }
}

// Returns the GL texture for a Texture, making it on first use and uploading the pixels again when
// their version has moved on. It expects whatever the Gpu slot holds to be a GlTextureName.
uint32_t GlExecutor::GlNameOf(Texture& texture) {
    auto& gpu = texture.Gpu();
    auto* name = static_cast<GlTextureName*>(gpu.get());
    if (!name || !name->BelongsTo(deletions_)) {
        GLuint created = 0;
        glGenTextures(1, &created);
        // kUploadUnit has to differ from the units the stages draw with: stage0Units_ and
        // stage1Name_ are not updated here and would otherwise no longer match what is bound.
        ActivateUnit(kUploadUnit);
        glBindTexture(GL_TEXTURE_2D, created);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        // Replacing a name made by another executor destroys the old object, which queues its GL
        // name with that executor if it still exists.
        gpu = std::make_unique<GlTextureName>(created, deletions_);
        name = static_cast<GlTextureName*>(gpu.get());
    }
    texture.Read([&](const uint8_t* pixels, uint64_t version) {
        // Pixels that have not changed since the last upload cost nothing more than this
        // comparison.
        if (name->version_ == version)
            return;
        ActivateUnit(kUploadUnit);
        glBindTexture(GL_TEXTURE_2D, name->name_);
        const bool wide = texture.Format() == TextureFormat::A8R8G8B8;
        const auto width = static_cast<GLsizei>(texture.Width());
        const auto height = static_cast<GLsizei>(texture.Height());
        // Any other format is taken as 16 bits a pixel, with alpha in the top bit and five bits
        // for each colour.
        const GLenum type = wide ? GL_UNSIGNED_INT_8_8_8_8_REV : GL_UNSIGNED_SHORT_1_5_5_5_REV;
        // Immutable storage spares the driver a completeness check on every bind.
        if (name->version_ == 0 && textureStorage_)
            glTexStorage2D(GL_TEXTURE_2D, 1, wide ? GL_RGBA8 : GL_RGB5_A1, width, height);
        // Immutable storage cannot be specified again, so it is always filled through
        // glTexSubImage2D. Without it the first upload allocates and fills in one call, and later
        // ones only replace the pixels. Either way a texture must keep its size and format from
        // one version to the next.
        if (textureStorage_ || name->version_ != 0)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, type, pixels);
        else
            glTexImage2D(GL_TEXTURE_2D, 0, wide ? GL_RGBA8 : GL_RGB5_A1, width, height, 0, GL_BGRA, type, pixels);
        name->version_ = version;
    });
    return name->name_;
}

void GlExecutor::ActivateUnit(int unit) {
    if (unit != activeUnit_) {
        glActiveTexture(GL_TEXTURE0 + unit);
        activeUnit_ = unit;
    }
}

void GlExecutor::BindTextures() {
    // Stage 0 keeps its recent textures on units of their own and switches by pointing the
    // sampler at another unit: rebinding one unit makes the software driver copy the texture.
    const TextureRef& texture0 = textures_[0];
    // A missing or empty texture is replaced by the white one. GlNameOf also uploads changed
    // pixels, so it has to run even when the texture is still bound to a unit.
    const GLuint name0 =
        texture0 && texture0->Width() > 0 && texture0->Height() > 0 ? GlNameOf(*texture0) : whiteTexture_;
    int unit = -1;
    for (int i = 0; i < kStage0Units; ++i) {
        if (stage0Units_[i] == name0)
            unit = i;
    }
    // Units are given out in turn, so the texture replaced is the one bound longest ago, even if
    // it was used just now.
    if (unit < 0) {
        unit = nextStage0Unit_;
        nextStage0Unit_ = (nextStage0Unit_ + 1) % kStage0Units;
        stage0Units_[unit] = name0;
        ActivateUnit(kFirstStage0Unit + unit);
        glBindTexture(GL_TEXTURE_2D, name0);
    }
    // Nothing tells the shader yet: the unit is a uniform that each program holds for itself, so
    // Draw sends it once the program is chosen.
    currentStage0Unit_ = unit;
    const TextureRef& texture1 = textures_[1];
    const GLuint name1 =
        texture1 && texture1->Width() > 0 && texture1->Height() > 0 ? GlNameOf(*texture1) : whiteTexture_;
    if (name1 != stage1Name_) {
        ActivateUnit(1);
        glBindTexture(GL_TEXTURE_2D, name1);
        stage1Name_ = name1;
    }
    texturesDirty_ = false;
}

// Turns the frame's draws into ranges of one index buffer. runs_ runs parallel to the commands:
// the first command of a run holds its details, and the others keep an empty entry that
// ReplayCommands steps over. With strips written out as separate triangles, neighbouring draws
// join without a restart between them. Needs vao_ bound, since the index buffer is reached through
// it.
void GlExecutor::PlanDrawRuns(const CommandList& frame) {
    const auto& commands = frame.commands;
    runs_.assign(commands.size(), DrawRun{});
    indices_.clear();
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command& first = commands[i];
        if (first.op != Op::Draw || first.stride == 0)
            continue;
        // Draws one after another with nothing changed between them share one draw call. Their
        // vertices are read from one attribute pointer: at the buffer's start when the first
        // lies at a multiple of the vertex size, else at the first.
        const uint32_t stride = first.stride;
        // With a stride of 24, an offset of 48 gives base 0 and first vertex 2, while an offset of
        // 50 gives base 50 and first vertex 0.
        const uint32_t base = first.vertexOffset % stride == 0 ? 0 : first.vertexOffset;
        size_t last = i;
        while (last + 1 < commands.size()) {
            const Command& next = commands[last + 1];
            // A draw joins only with the same primitive type, vertex format and stride, and at a
            // whole number of vertices from base. The offset is compared with base first because
            // the unsigned subtraction would wrap round.
            if (next.op != Op::Draw || next.a != first.a || next.c != first.c || next.stride != stride ||
                next.vertexOffset < base || (next.vertexOffset - base) % stride != 0)
                break;
            ++last;
        }
        DrawRun& run = runs_[i];
        run.commands = static_cast<uint32_t>(last - i + 1);
        run.firstIndex = static_cast<uint32_t>(indices_.size());
        run.pointerBase = base;
        for (size_t k = i; k <= last; ++k) {
            const uint32_t start = (commands[k].vertexOffset - base) / stride;
            const auto type = static_cast<PrimitiveType>(commands[k].a);
            // Field b counts primitives, not vertices.
            const uint32_t vertices = VertexCount(type, commands[k].b);
            if (type == PrimitiveType::LineList) {
                for (uint32_t v = 0; v < vertices; ++v)
                    indices_.push_back(start + v);
                continue;
            }
            // Every other triangle of a strip is wound the other way round; keep each one's winding.
            for (uint32_t t = 0; t + 2 < vertices; ++t) {
                // Four vertices starting at 10 give the triangles 10, 11, 12 and 12, 11, 13. The
                // loop tests t + 2 < vertices because vertices - 2 would wrap round for fewer than
                // two vertices.
                const uint32_t a = start + t;
                if (t % 2 == 0)
                    indices_.insert(indices_.end(), {a, a + 1, a + 2});
                else
                    indices_.insert(indices_.end(), {a + 1, a, a + 2});
            }
        }
        run.indexCount = static_cast<uint32_t>(indices_.size()) - run.firstIndex;
        // Pre-transformed vertices hold back-buffer positions (x, y first).
        if ((first.c & 0x400Eu) == kFvfXyzrhw && stride >= 2 * sizeof(float)) {
            // Starting from infinities means that a run without a readable vertex stays unbounded,
            // as does one with an infinite coordinate. OutsideClip never skips such a run.
            float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
            for (size_t k = i; k <= last; ++k) {
                // Stops at the end of the vertex data even if the command claims more bytes. The
                // sum is made in size_t so that it cannot overflow 32 bits.
                const size_t end = std::min<size_t>(size_t{commands[k].vertexOffset} + commands[k].vertexBytes,
                                                    frame.vertices.size());
                for (size_t at = commands[k].vertexOffset; at + stride <= end; at += stride) {
                    float position[2];
                    // Copied out because an offset need not be aligned for float.
                    std::memcpy(position, frame.vertices.data() + at, sizeof position);
                    left = std::min(left, position[0]);
                    right = std::max(right, position[0]);
                    top = std::min(top, position[1]);
                    bottom = std::max(bottom, position[1]);
                }
            }
            run.bounded = std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom);
            run.bounds[0] = left;
            run.bounds[1] = top;
            run.bounds[2] = right;
            run.bounds[3] = bottom;
        }
        // The loop's own increment then goes on to the first command after the run.
        i = last;
    }
    if (!indices_.empty()) {
        const size_t bytes = indices_.size() * sizeof(uint32_t);
        // The buffer only ever grows, to the largest frame so far. Allocating it anew with no data
        // lets the driver hand out fresh memory while the GPU still reads the old.
        iboCapacity_ = std::max(iboCapacity_, bytes);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboCapacity_), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), indices_.data());
    }
}

// Packs what the fragment shader fixes: the effect pass, or the stage operations without one
// (operations that compute the same are folded together), and the alpha test's function.
uint32_t GlExecutor::VariantKey() const {
    // Gives 2 for the first argument alone, 3 for the diffuse colour and 4 for everything else.
    // None of them is 0, which BuildVariant treats as not given.
    const auto stageOp = [](uint32_t op) -> uint32_t {
        if (op == kTopSelectArg2 || op == kTopDisable)
            return 3;  // the diffuse colour alone
        return op == kTopSelectArg1 ? 2 : 4;
    };
    uint32_t alphaFunc = 0;
    const uint32_t func = renderStates_[kRsAlphaFunc];
    // Only 1 to 7 need shader code. Function 8, always pass, shares 0 with the test switched off,
    // so both use one program.
    if (renderStates_[kRsAlphaTestEnable] != 0 && func >= 1 && func <= 7)
        alphaFunc = func;
    // The function sits from bit 16 up, the alpha operation in bits 12 to 15, the colour operation
    // in bits 8 to 11 and the pass number plus one in the low byte. After a reset the operations
    // are modulate and select-first, which gives 0x2400. Only stage 0's operations take part.
    // pass_ + 1 must fit the low byte, or it would run into the fields above.
    uint32_t key = alphaFunc << 16;
    if (pass_ >= 0)
        key |= static_cast<uint32_t>(pass_ + 1);
    else
        key |= stageOp(colorOps_[0]) << 8 | stageOp(alphaOps_[0]) << 12;
    return key;
}

// Unpacks a key made by VariantKey, compiles the fragment shader for it, links it with the shared
// vertex shader and files the program under the key. Returns null on failure. As a side effect it
// leaves the new program in use.
GlExecutor::ProgramVariant* GlExecutor::BuildVariant(uint32_t key, std::string* error) {
    gl_shaders::FragmentVariant shape;
    shape.alphaFunc = static_cast<int>(key >> 16 & 0xFF);
    shape.pass = static_cast<int>(key & 0xFF) - 1;
    if (shape.pass < 0) {
        // Key 0 comes only from Init, as VariantKey fills both operation fields when no pass runs.
        // It stands for operation 4 in both.
        shape.colorOp = key >> 8 & 0xF ? static_cast<int>(key >> 8 & 0xF) : 4;
        shape.alphaOp = key >> 12 & 0xF ? static_cast<int>(key >> 12 & 0xF) : 4;
    }
    const std::string source = gl_shaders::FragmentSource(shape);
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, source.c_str(), error);
    if (!fragment)
        return nullptr;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader_);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The linked program keeps its own code, so the fragment shader can go at once, whether or not
    // linking worked. The vertex shader stays for the next variant.
    glDetachShader(program, fragment);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        glDeleteProgram(program);
        if (error)
            *error = "shader link failed";
        return nullptr;
    }
    ProgramVariant variant;
    variant.program = program;
    // A uniform the variant does not use gets location -1, and GL ignores values set there, so the
    // callers need not know which ones exist.
    variant.uXyzw = glGetUniformLocation(program, "uXyzw");
    variant.uRegionTex1 = glGetUniformLocation(program, "uRegionTex1");
    variant.uRect = glGetUniformLocation(program, "uRect");
    variant.uAlphaRef = glGetUniformLocation(program, "uAlphaRef");
    variant.uArg0 = glGetUniformLocation(program, "uArg0");
    variant.uArg1 = glGetUniformLocation(program, "uArg1");
    variant.uTexture0 = glGetUniformLocation(program, "uTexture0");
    // glUniform1i acts on the program in use. Stage 1 always reads unit 1, so this value is set
    // once and never again.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture1"), 1);
    variant_ = nullptr;  // the program in use changed
    // variant_ points into this container while further variants are added, so it must be a kind
    // that keeps its elements in place as it grows.
    return &variants_.emplace(key, variant).first->second;
}

GlExecutor::ProgramVariant* GlExecutor::CurrentVariant() {
    const uint32_t key = VariantKey();
    const auto found = variants_.find(key);
    if (found != variants_.end())
        return &found->second;
    std::string error;
    ProgramVariant* built = BuildVariant(key, &error);
    if (!built)
        std::fprintf(stderr, "gfx: shader variant %08x: %s\n", key, error.c_str());
    return built;
}

// Puts the variant of the current state in use and gives it the state's uniforms.
void GlExecutor::SelectProgram() {
    ProgramVariant* variant = CurrentVariant();
    if (!variant)
        return;
    // Uniform values belong to a program and survive switching away from it. Each variant
    // therefore remembers what it was last sent, and below only the differences go out.
    if (variant != variant_) {
        glUseProgram(variant->program);
        variant_ = variant;
    }
    const auto setVector = [](int location, float* held, const float* value) {
        if (std::equal(value, value + 4, held))
            return;
        glUniform4fv(location, 1, value);
        std::copy(value, value + 4, held);
    };
    // Handed to the shader as 0 to 255, not scaled to 0 to 1.
    const float alphaRef = static_cast<float>(renderStates_[kRsAlphaRef] & 0xFF);
    if (alphaRef != variant->alphaRef) {
        glUniform1f(variant->uAlphaRef, alphaRef);
        variant->alphaRef = alphaRef;
    }
    setVector(variant->uArg0, variant->arg0, effectParams_[static_cast<int>(EffectParam::Arg0)]);
    setVector(variant->uArg1, variant->arg1, effectParams_[static_cast<int>(EffectParam::Arg1)]);
    const float rect[4] = {effectParams_[static_cast<int>(EffectParam::X)][0],
                           effectParams_[static_cast<int>(EffectParam::Y)][0],
                           effectParams_[static_cast<int>(EffectParam::Width)][0],
                           effectParams_[static_cast<int>(EffectParam::Height)][0]};
    setVector(variant->uRect, variant->rect, rect);
    // Undoes the packing of BeginEffectPass: 37 is program 2, pass 5. The region flag is set for
    // pass 4 and up in any program, and for every pass of SpriteShaderAux.
    const int pass = pass_ >= 0 ? pass_ % 16 : -1;
    const int regionTex1 =
        pass_ >= 0 && (pass >= 4 || pass_ / 16 == static_cast<int>(EffectProgram::SpriteShaderAux)) ? 1 : 0;
    if (regionTex1 != variant->regionTex1) {
        glUniform1i(variant->uRegionTex1, regionTex1);
        variant->regionTex1 = regionTex1;
    }
    uniformsDirty_ = false;
}

// Describes the vertex layout to GL: four floats of position, a 4-byte colour at 16, then two
// floats each of texture coordinates at 20 and 28 if the format has them. The pointers refer to
// the buffer bound at the time of the call, so vbo_ must be bound.
void GlExecutor::PointAttributes(uint32_t fvf, uint32_t stride, uint32_t base) {
    if (fvf == pointedFvf_ && stride == pointedStride_ && base == pointedBase_)
        return;
    // With a vertex buffer bound, GL takes the pointer as a byte offset into it.
    const auto at = [base](uintptr_t offset) { return reinterpret_cast<const void*>(base + offset); };
    const auto gstride = static_cast<GLsizei>(stride);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, gstride, at(0));
    // GL_BGRA as the size makes GL read the colour as 0xAARRGGBB stored in little-endian order.
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, gstride, at(16));
    // Which of the texture coordinates the last layout read (both unknown after a new buffer).
    const bool unknown = pointedFvf_ == ~0u;
    // The unknown marker has every bit set and would look like a layout with both coordinates,
    // hence the extra test.
    const bool hadTex1 = !unknown && (pointedFvf_ & (kFvfTex1 | kFvfTex2));
    const bool hadTex2 = !unknown && (pointedFvf_ & kFvfTex2);
    if (fvf & (kFvfTex1 | kFvfTex2)) {
        if (unknown || !hadTex1)
            glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, gstride, at(20));
    } else if (unknown || hadTex1) {
        // With its array off, an attribute reads a constant; setting it to 0, 0 gives vertices
        // without coordinates a defined value.
        glDisableVertexAttribArray(2);
        glVertexAttrib2f(2, 0.0f, 0.0f);
    }
    if (fvf & kFvfTex2) {
        if (unknown || !hadTex2)
            glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, gstride, at(28));
    } else if (unknown || hadTex2) {
        glDisableVertexAttribArray(3);
        glVertexAttrib2f(3, 0.0f, 0.0f);
    }
    pointedFvf_ = fvf;
    pointedStride_ = stride;
    pointedBase_ = base;
}

bool GlExecutor::OutsideClip(const DrawRun& run) const {
    // clip_ is set only while a frame is redrawn in rectangles. A run of unknown extent is always
    // drawn.
    if (clip_ == nullptr || !run.bounded)
        return false;
    // A pixel of margin around the vertices takes in every pixel whose centre they can cover.
    return run.bounds[2] + 1.0f < static_cast<float>(clip_->left) ||
           run.bounds[0] - 1.0f > static_cast<float>(clip_->right) ||
           run.bounds[3] + 1.0f < static_cast<float>(clip_->top) ||
           run.bounds[1] - 1.0f > static_cast<float>(clip_->bottom);
}

// The steps build on each other: BindTextures decides the unit, SelectProgram puts the program in
// use, and only then can the unit and the vertex kind be sent as uniforms of that program.
void GlExecutor::Draw(const Command& command, const DrawRun& run) {
    if (texturesDirty_)
        BindTextures();
    if (uniformsDirty_ || !variant_)
        SelectProgram();
    if (!variant_)
        return;  // no program for this state: the draw is dropped, as a device drops a draw it cannot do
    if (variant_->texture0Unit != currentStage0Unit_) {
        glUniform1i(variant_->uTexture0, kFirstStage0Unit + currentStage0Unit_);
        variant_->texture0Unit = currentStage0Unit_;
    }
    // The uniform tells the shared vertex shader apart two kinds of position, and is sent only
    // when this program last had the other value.
    const uint32_t fvf = command.c;
    const int xyzw = fvf == kFvfSpriteXyzw ? 1 : 0;
    if (variant_->xyzw != xyzw) {
        glUniform1i(variant_->uXyzw, xyzw);
        variant_->xyzw = xyzw;
    }
    PointAttributes(fvf, command.stride, run.pointerBase);
    const bool lines = static_cast<PrimitiveType>(command.a) == PrimitiveType::LineList;
    // The last argument is a byte offset into the index buffer: a run starting at index 12 begins
    // at byte 48. The indices count from run.pointerBase, so the attributes must have been pointed
    // there.
    glDrawElements(lines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(run.firstIndex) * sizeof(uint32_t)));
}

// An empty list of regions means the whole picture is drawn. Otherwise only those rectangles are,
// and the rest of the framebuffer must still hold the last picture.
void GlExecutor::Execute(const CommandList& frame, const std::vector<Region>& regions) {
    if (planning_) {
        planner_.Plan(frame, planned_);
        Replay(planned_, regions);
        // Emptied right after use so that the planned copy does not hold on to the frame's
        // commands until the next one.
        planned_.Clear();
        return;
    }
    // The planner is also shown frames that are replayed as recorded, so planning can be switched
    // on between any two frames.
    planner_.Follow(frame);
    Replay(frame, regions);
}

// Copies the device states a frame can change. Bindings and the blend mirrors are left out,
// because they describe GL itself and stay true across a restore.
GlExecutor::DeviceStates GlExecutor::SaveStates() const {
    DeviceStates saved;
    saved.renderStates = renderStates_;
    saved.samplerStates = samplerStates_;
    saved.colorOps = colorOps_;
    saved.alphaOps = alphaOps_;
    saved.textures = textures_;
    saved.pass = pass_;
    std::memcpy(saved.effectParams, effectParams_, sizeof effectParams_);
    return saved;
}

void GlExecutor::RestoreStates(const DeviceStates& saved) {
    // The states held mirror GL's, so only those the frame changed are set back.
    for (uint32_t state = 0; state < kRenderStateCount; ++state)
        ApplyRenderState(state, saved.renderStates[state]);
    for (uint32_t sampler = 0; sampler < 2; ++sampler)
        for (uint32_t state = 0; state < kSamplerStateCount; ++state)
            ApplySamplerState(sampler, state, saved.samplerStates[sampler][state]);
    // These values have no GL call of their own; they reach the shader through the dirty flags
    // below, at the next draw.
    colorOps_ = saved.colorOps;
    alphaOps_ = saved.alphaOps;
    textures_ = saved.textures;
    pass_ = saved.pass;
    std::memcpy(effectParams_, saved.effectParams, sizeof effectParams_);
    texturesDirty_ = true;
    uniformsDirty_ = true;
    variant_ = nullptr;
}

void GlExecutor::Replay(const CommandList& frame, const std::vector<Region>& regions) {
    {
        // Texture names queued by other threads are deleted here, where the context is current,
        // and before this frame uploads anything that could be given one of them again.
        std::lock_guard lock(deletions_->mutex);
        for (uint32_t name : deletions_->textures) {
            // A deleted name may be reused by the next upload: forget where it was bound.
            for (auto& bound : stage0Units_)
                bound = bound == name ? 0 : bound;
            if (stage1Name_ == name)
                stage1Name_ = 0;
        }
        if (!deletions_->textures.empty())
            glDeleteTextures(static_cast<GLsizei>(deletions_->textures.size()), deletions_->textures.data());
        deletions_->textures.clear();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kBackBufferWidth, kBackBufferHeight);
    // BuildVariant leaves its program in use without recording it here, and code outside a replay
    // may use others, so the first draw has to call glUseProgram.
    variant_ = nullptr;  // chosen again by the frame's first draw
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (!frame.vertices.empty()) {
        // One upload per frame; the buffer is orphaned so the driver need not wait for the last one.
        vboCapacity_ = std::max(vboCapacity_, frame.vertices.size());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(frame.vertices.size()), frame.vertices.data());
    }
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    pointedFvf_ = ~0u;  // the buffer was filled anew
    // Comes after vao_ is bound, because it fills the index buffer through it.
    PlanDrawRuns(frame);

    // No regions means that everything is redrawn, with the scissor test off.
    if (regions.empty()) {
        ReplayCommands(frame);
    } else {
        // The back buffer keeps the picture drawn last: the whole frame is replayed inside each
        // changed rectangle only, each time from the states the frame started with. The pixels
        // come out as a whole replay would draw them.
        const DeviceStates start = SaveStates();
        glEnable(GL_SCISSOR_TEST);
        for (size_t i = 0; i < regions.size(); ++i) {
            const Region& region = regions[i];
            // The first pass already runs from the right states; each later one has to undo what
            // the pass before it changed.
            if (i > 0)
                RestoreStates(start);
            // Regions count y from the top and GL from the bottom: top 100 and bottom 150 give y =
            // 330 and a height of 50. The scissor limits glClear as well, so the frame's own
            // clears stay inside the rectangle.
            glScissor(region.left, kBackBufferHeight - region.bottom, region.right - region.left,
                      region.bottom - region.top);
            clip_ = &region;
            ReplayCommands(frame);
        }
        // The pointer refers to the caller's list and must not outlast this call.
        clip_ = nullptr;
        glDisable(GL_SCISSOR_TEST);
    }
    // Textures the frame referred to may be released by their owners now.
    textures_ = {};
    // The units may still hold these textures, but the next draw must look at the stages again.
    texturesDirty_ = true;
}

void GlExecutor::ReplayCommands(const CommandList& frame) {
    for (size_t index = 0; index < frame.commands.size(); ++index) {
        const Command& command = frame.commands[index];
        switch (command.op) {
            case Op::Clear: {
                GLbitfield mask = 0;
                if (command.a & kClearTarget) {
                    const uint32_t c = command.b;
                    // The colour is packed as 0xAARRGGBB: 0x80FF0000 is full red with an alpha of
                    // about 0.5.
                    glClearColor(((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f,
                                 ((c >> 24) & 0xFF) / 255.0f);
                    mask |= GL_COLOR_BUFFER_BIT;
                }
                if (command.a & kClearZBuffer) {
                    glClearDepth(std::clamp(command.f[0], 0.0f, 1.0f));
                    // glClear obeys the write masks, so depth and stencil are opened for it. This
                    // goes past renderStates_ on purpose, which keeps the values to put back.
                    glDepthMask(GL_TRUE);
                    mask |= GL_DEPTH_BUFFER_BIT;
                }
                if (command.a & kClearStencil) {
                    glClearStencil(static_cast<GLint>(command.c & 0xFF));
                    glStencilMask(0xFF);
                    mask |= GL_STENCIL_BUFFER_BIT;
                }
                // The device clears whatever its write masks say; restore them afterwards.
                glClear(mask);
                glDepthMask(renderStates_[kRsZWriteEnable] ? GL_TRUE : GL_FALSE);
                glStencilMask(renderStates_[kRsStencilWriteMask] & 0xFF);
                break;
            }
            case Op::SetRenderState:
                ApplyRenderState(command.a, command.b);
                break;
            case Op::SetSamplerState:
                ApplySamplerState(command.a, command.b, command.c);
                break;
            case Op::SetTextureStageState:
                // Only the colour and alpha operations of the two stages are kept; any other stage
                // state changes nothing that is drawn.
                if (command.a < 2) {
                    if (command.b == kTssColorOp)
                        colorOps_[command.a] = command.c;
                    else if (command.b == kTssAlphaOp)
                        alphaOps_[command.a] = command.c;
                    uniformsDirty_ = true;
                }
                break;
            case Op::SetTexture:
                if (command.a < 2) {
                    // Only noted here: binding waits for the next draw, so a texture replaced
                    // before anything is drawn is never uploaded or bound.
                    textures_[command.a] = command.texture;
                    texturesDirty_ = true;
                }
                break;
            case Op::Draw:
                // An entry with no commands here is a draw whose stride is 0; it is passed over.
                if (runs_[index].commands > 0) {
                    // A run that lies wholly outside the rectangle being redrawn would add nothing.
                    if (!OutsideClip(runs_[index]))
                        Draw(command, runs_[index]);
                    // Steps to the run's last command, even when the run was skipped: a run of 3
                    // at index 10 leaves 12, and the loop goes on at 13.
                    index += runs_[index].commands - 1;
                }
                break;
            case Op::SetEffectParam:
                if (command.a < static_cast<uint32_t>(EffectParam::Count))
                    std::copy(command.f, command.f + 4, effectParams_[command.a]);
                uniformsDirty_ = true;
                break;
            case Op::BeginEffectPass:
                // Packs program and pass into one number: program 2, pass 5 is 37. The pass is
                // capped at 15 so that it cannot spill into the program's part.
                pass_ = static_cast<int>(command.a * 16 + std::min<uint32_t>(command.b, 15));
                uniformsDirty_ = true;
                break;
            case Op::EndEffectPass:
                pass_ = -1;
                uniformsDirty_ = true;
                break;
            case Op::ResetStates:
                ResetStates();
                break;
        }
    }
}

// Makes the window the target and the back buffer the source. A scissor left on would cut both
// clears and blits, and a closed colour mask would hold back the clear.
void GlExecutor::TargetWindow() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlExecutor::BlitToWindow(int drawableWidth, int drawableHeight) {
    TargetWindow();
    glViewport(0, 0, drawableWidth, drawableHeight);
    // Clears the whole window, so the borders beside the picture come out black. The clear colour
    // may change freely, since each Clear command that clears colour sets its own.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Largest 4:3 rectangle that fits, centred.
    int width = drawableWidth;
    // A drawable of 1920 x 1080 gives a height of 1440, which is too tall, so height becomes 1080
    // and width 1440. That leaves 240 pixels on the left and right.
    int height = drawableWidth * kBackBufferHeight / kBackBufferWidth;
    if (height > drawableHeight) {
        height = drawableHeight;
        width = drawableHeight * kBackBufferWidth / kBackBufferHeight;
    }
    const int x = (drawableWidth - width) / 2;
    const int y = (drawableHeight - height) / 2;
    // At the original size pixels are copied one to one; any other size is smoothed.
    const bool exact = width == kBackBufferWidth && height == kBackBufferHeight;
    glBlitFramebuffer(0, 0, kBackBufferWidth, kBackBufferHeight, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                      exact ? GL_NEAREST : GL_LINEAR);
    // Binds the back buffer for drawing and reading again, so the window does not stay the draw
    // target.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// Copies each rectangle to the same place in the window, without scaling, centring or clearing. It
// therefore fits only a window drawable of exactly the back buffer's size whose remaining pixels
// already show the right picture.
void GlExecutor::BlitRegionsToWindow(const std::vector<Region>& regions) {
    TargetWindow();
    for (const Region& region : regions) {
        // Turned from top-down to GL's bottom-up rows: top 100 and bottom 150 become 380 and 330.
        const int bottom = kBackBufferHeight - region.bottom;
        const int top = kBackBufferHeight - region.top;
        glBlitFramebuffer(region.left, bottom, region.right, top, region.left, bottom, region.right, top,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void GlExecutor::ReadBackBuffer(std::vector<uint32_t>& argb) {
    std::vector<uint32_t> rows(static_cast<size_t>(kBackBufferWidth) * kBackBufferHeight);
    // Reads the framebuffer that frames are replayed into, not the window, so the result does not
    // depend on the window's size or on whether the frame was shown.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, kBackBufferWidth, kBackBufferHeight, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
    argb.resize(rows.size());
    for (int y = 0; y < kBackBufferHeight; ++y) {
        // GL returns the bottom row first, so row 0 of the result comes from row 479 of the data
        // read.
        const uint32_t* source = rows.data() + static_cast<size_t>(kBackBufferHeight - 1 - y) * kBackBufferWidth;
        uint32_t* target = argb.data() + static_cast<size_t>(y) * kBackBufferWidth;
        // The alpha left over from blending means nothing to the reader of a finished picture, so
        // each pixel is made opaque.
        for (int x = 0; x < kBackBufferWidth; ++x)
            target[x] = source[x] | 0xFF000000u;
    }
}

}  // namespace platform::gfx
