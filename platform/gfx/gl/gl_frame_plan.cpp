/*
 * Turns a recorded frame into a shorter plan in which draws that read the same state sit together
 * and settings that change nothing are left out. Plan walks the frame once: setting commands only
 * update current_, draws are dropped or gathered into batches_, and a clear, a reset or the
 * frame's end makes Flush write out the waiting runs. current_ is where the recording stands,
 * emitted_ what the plan has set so far, and EmitState writes the difference between a wanted
 * state and emitted_. Both carry over between frames, so frames must pass through Plan or Follow
 * in order, or emitted_ stops matching what the executor holds.
 */
#include "platform/gfx/gl/gl_frame_plan.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::gfx {

namespace {

using State = FramePlanner::State;

// The render states the executor reads, in slot order.
constexpr RenderState kRenderStates[FramePlanner::kRenderSlots] = {
    kRsZEnable,     kRsZWriteEnable,  kRsZFunc,       kRsAlphaTestEnable, kRsAlphaRef,
    kRsAlphaFunc,   kRsSrcBlend,      kRsDestBlend,   kRsBlendOp,         kRsAlphaBlendEnable,
    kRsCullMode,    kRsStencilEnable, kRsStencilFail, kRsStencilZFail,    kRsStencilPass,
    kRsStencilFunc, kRsStencilRef,    kRsStencilMask, kRsStencilWriteMask};
// SamplerSlot and EmitSlot both count positions in this table, so its order and its length of four
// must stay in step with them.
constexpr SamplerState kSamplerStates[4] = {kSampAddressU, kSampAddressV, kSampMagFilter, kSampMinFilter};

// Slots run in the order render states, samplers, stage operations, effect parameters, pass.
// EmitSlot and EmitState pick the command to write by comparing a slot with these borders.
constexpr int kFirstSampler = FramePlanner::kRenderSlots;
constexpr int kFirstStage = kFirstSampler + FramePlanner::kSamplerSlots;
constexpr int kFirstParam = kFirstStage + FramePlanner::kStageSlots;
constexpr int kPassSlot = kFirstParam + FramePlanner::kParamSlots;
// The limit of 64 comes from State::known, which keeps one bit per slot in a 64-bit word.
static_assert(kPassSlot + 1 == FramePlanner::kSlots && FramePlanner::kSlots <= 64);
// A known value meaning that no pass is open, which differs from a pass slot whose known bit is
// clear.
constexpr uint32_t kNoPass = ~0u;

// Gives -1 for a state not in the table. SetSlot ignores that, so such a setting never reaches the
// plan; callers that index or shift with the result must pass a listed state.
constexpr int RenderSlot(RenderState state) {
    for (int i = 0; i < FramePlanner::kRenderSlots; ++i) {
        if (kRenderStates[i] == state)
            return i;
    }
    return -1;
}
// Each sampler takes four slots: kSampMagFilter, at position 2, of sampler 1 lands at
// kFirstSampler + 6.
constexpr int SamplerSlot(uint32_t sampler, uint32_t state) {
    for (int i = 0; i < 4; ++i) {
        if (sampler < 2 && kSamplerStates[i] == state)
            return kFirstSampler + static_cast<int>(sampler) * 4 + i;
    }
    return -1;
}
// Two slots per stage, colour before alpha, so the alpha operation of stage 1 is kFirstStage + 3.
constexpr int StageSlot(uint32_t stage, uint32_t state) {
    if (stage >= 2 || (state != kTssColorOp && state != kTssAlphaOp))
        return -1;
    return kFirstStage + static_cast<int>(stage) * 2 + (state == kTssAlphaOp ? 1 : 0);
}

constexpr uint64_t Bit(int slot) {
    return uint64_t{1} << slot;
}
// Shifting a 64-bit value by 64 is undefined, hence the separate case. Bits(2, 3) is 7 << 2 = 28,
// covering slots 2, 3 and 4.
constexpr uint64_t Bits(int first, int count) {
    return (count >= 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << first;
}
// Relies on the seven stencil settings standing side by side in kRenderStates, without the enable
// switch, which decides whether they matter.
constexpr uint64_t kStencilDetails = Bits(RenderSlot(kRsStencilFail), 7);
static_assert(RenderSlot(kRsStencilWriteMask) == RenderSlot(kRsStencilFail) + 6);
constexpr uint64_t kBlendFactors = Bits(RenderSlot(kRsSrcBlend), 3);
static_assert(RenderSlot(kRsBlendOp) == RenderSlot(kRsSrcBlend) + 2);

bool Known(const State& state, int slot) {
    return (state.known & Bit(slot)) != 0;
}
// An unknown slot matches no value, so code asking whether a feature is off gets false when in
// doubt and keeps the settings that depend on it.
bool KnownAs(const State& state, int slot, uint32_t value) {
    return Known(state, slot) && state.values[slot] == value;
}
// Does not look at the known bit; callers check KnownRender first, since an unknown slot's value
// means nothing.
uint32_t Value(const State& state, RenderState render) {
    return state.values[RenderSlot(render)];
}
bool KnownRender(const State& state, RenderState render) {
    return Known(state, RenderSlot(render));
}

// What the executor's pixel stage makes of a stage operation: 2 the texel, 3 the vertex colour,
// 4 both multiplied.
uint32_t StageSource(uint32_t op) {
    if (op == kTopSelectArg2 || op == kTopDisable)
        return 3;
    // Operations other than the two selects and disable count as reading both the texel and the
    // vertex colour.
    return op == kTopSelectArg1 ? 2 : 4;
}

void SetSlot(State& state, int slot, uint32_t value) {
    if (slot < 0)
        return;
    state.values[slot] = value;
    state.known |= Bit(slot);
}

// Only a quick filter: KeyOf compares the whole states after a hash match, so a collision costs
// time but cannot merge two different states. Textures enter by address.
uint64_t HashOf(const State& state) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](uint64_t word) {
        hash ^= word;
        hash *= 1099511628211ull;
    };
    for (uint32_t value : state.values)
        mix(value);
    mix(state.known);
    mix(reinterpret_cast<uintptr_t>(state.textures[0]));
    mix(reinterpret_cast<uintptr_t>(state.textures[1]));
    mix(state.texturesKnown);
    mix(state.fvf);
    mix(state.primitive);
    return hash;
}

// The device's state after a reset, as the executor sets it (the effect's parameters stay).
void SetDefaults(State& state) {
    // Saved before the state is wiped, so that parameters known earlier stay known with their
    // values and unknown ones stay unknown.
    const uint64_t params = state.known & Bits(kFirstParam, FramePlanner::kParamSlots);
    const auto values = state.values;
    state = State{};
    for (int slot = kFirstParam; slot < kFirstParam + FramePlanner::kParamSlots; ++slot)
        state.values[slot] = values[slot];
    state.known = params;
    // Every render slot becomes known as 0 first; the table below then names only the defaults
    // that differ, leaving alpha test, blending and stencil off.
    for (int slot = 0; slot < FramePlanner::kRenderSlots; ++slot)
        SetSlot(state, slot, 0);
    const std::pair<RenderState, uint32_t> renderDefaults[] = {{kRsZEnable, 1},
                                                               {kRsZWriteEnable, 1},
                                                               {kRsZFunc, kCmpLessEqual},
                                                               {kRsAlphaFunc, kCmpAlways},
                                                               {kRsSrcBlend, kBlendOne},
                                                               {kRsDestBlend, kBlendZero},
                                                               {kRsBlendOp, kBlendOpAdd},
                                                               {kRsCullMode, kCullCcw},
                                                               {kRsStencilFail, kStencilKeep},
                                                               {kRsStencilZFail, kStencilKeep},
                                                               {kRsStencilPass, kStencilKeep},
                                                               {kRsStencilFunc, kCmpAlways},
                                                               {kRsStencilMask, 0xFFFFFFFFu},
                                                               {kRsStencilWriteMask, 0xFFFFFFFFu}};
    for (const auto& [render, value] : renderDefaults)
        SetSlot(state, RenderSlot(render), value);
    for (uint32_t sampler = 0; sampler < 2; ++sampler) {
        SetSlot(state, SamplerSlot(sampler, kSampAddressU), kAddressWrap);
        SetSlot(state, SamplerSlot(sampler, kSampAddressV), kAddressWrap);
        SetSlot(state, SamplerSlot(sampler, kSampMagFilter), kFilterPoint);
        SetSlot(state, SamplerSlot(sampler, kSampMinFilter), kFilterPoint);
    }
    SetSlot(state, StageSlot(0, kTssColorOp), kTopModulate);
    SetSlot(state, StageSlot(0, kTssAlphaOp), kTopSelectArg1);
    SetSlot(state, StageSlot(1, kTssColorOp), kTopDisable);
    SetSlot(state, StageSlot(1, kTssAlphaOp), kTopDisable);
    SetSlot(state, kPassSlot, kNoPass);
    // One bit per stage: both are known to hold no texture, the pointers having been cleared with
    // the rest.
    state.texturesKnown = 3;
}

// Parameters are kept and compared as bit patterns, so a NaN equals itself and 0.0 differs from
// -0.0, which costs at most an extra setting.
uint32_t FloatBits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// Edges are inclusive pixels, so boxes sharing only a border column or row count as touching:
// 0..10 and 10..20 do, 0..10 and 11..20 do not.
bool Intersect(int aLeft, int aTop, int aRight, int aBottom, int bLeft, int bTop, int bRight, int bBottom) {
    return aLeft <= bRight && bLeft <= aRight && aTop <= bBottom && bTop <= aBottom;
}

// Runs looked back through for one to join, and draws of a run compared one by one.
constexpr size_t kRunsLookedBack = 32;
// Bounds the cost of Overlaps; a run with more draws is judged by its overall bounds alone.
constexpr uint32_t kDrawsComparedPerRun = 64;

}  // namespace

// Compares the values of unknown slots too, so states meant to be equal need those slots set
// alike; KeyOf zeroes them for that reason.
bool FramePlanner::State::operator==(const State& other) const {
    return known == other.known && texturesKnown == other.texturesKnown && fvf == other.fvf &&
           primitive == other.primitive && textures == other.textures && values == other.values;
}

// Both states start from the reset defaults, with effect parameters unknown, so the first setting
// of a parameter that is needed goes into the plan.
FramePlanner::FramePlanner() {
    SetDefaults(current_);
    SetDefaults(emitted_);
}

// Carries the states across a frame without planning it: afterwards emitted_ takes the settings
// the recorded commands leave behind, as if they had been replayed unchanged.
void FramePlanner::Follow(const CommandList& frame) {
    for (const Command& command : frame.commands) {
        if (command.op == Op::ResetStates)
            SetDefaults(current_);
        else
            Apply(command);
    }
    const auto textures = emitted_.textures;
    const uint8_t texturesKnown = emitted_.texturesKnown;
    emitted_ = current_;
    emitted_.textures = textures;
    emitted_.texturesKnown = texturesKnown;
    currentTextures_ = {};
    counts_ = {};
}

void FramePlanner::Apply(const Command& command) {
    // Any setting may change the key of the next draw, so the shortcut in KeyOf ends here.
    lastKeyValid_ = false;
    switch (command.op) {
        case Op::SetRenderState:
            if (command.a < kRenderStateCount)
                SetSlot(current_, RenderSlot(static_cast<RenderState>(command.a)), command.b);
            break;
        case Op::SetSamplerState:
            SetSlot(current_, SamplerSlot(command.a, command.b), command.c);
            break;
        case Op::SetTextureStageState:
            SetSlot(current_, StageSlot(command.a, command.b), command.c);
            break;
        case Op::SetTexture:
            if (command.a < 2) {
                // The raw pointer serves comparison and hashing only; currentTextures_ holds the
                // reference that goes into the plan.
                current_.textures[command.a] = command.texture.get();
                currentTextures_[command.a] = command.texture;
                current_.texturesKnown |= 1 << command.a;
            }
            break;
        case Op::SetEffectParam:
            if (command.a < static_cast<uint32_t>(EffectParam::Count)) {
                for (int i = 0; i < 4; ++i)
                    SetSlot(current_, kFirstParam + static_cast<int>(command.a) * 4 + i, FloatBits(command.f[i]));
            }
            break;
        case Op::BeginEffectPass:
            // Packs two numbers into one slot: a = 2 and b = 3 give 35, which EmitSlot splits back
            // with / 16 and % 16. The cap at 15 keeps b from spilling into a.
            SetSlot(current_, kPassSlot, command.a * 16 + std::min<uint32_t>(command.b, 15));
            break;
        case Op::EndEffectPass:
            SetSlot(current_, kPassSlot, kNoPass);
            break;
        default:
            break;
    }
}

// The run key of a draw: the current state less what the draw does not read.
uint32_t FramePlanner::KeyOf(const Command& draw) {
    // Consecutive draws with no setting between them share a key, which saves building and
    // searching again. The valid flag is tested first because lastKey_ may be out of range once
    // keys_ is cleared.
    if (lastKeyValid_ && keys_[lastKey_].fvf == draw.c && keys_[lastKey_].primitive == draw.a)
        return lastKey_;
    State key = current_;
    key.fvf = draw.c;
    key.primitive = draw.a;
    uint64_t ignored = Bits(kFirstStage + 2, 2);  // stage 1's operations: the pixel stage reads stage 0 only
    // Each feature known to be off takes its details out of the key, so draws that differ only in,
    // say, an unused depth function can share a run.
    if (KnownAs(key, RenderSlot(kRsZEnable), 0))
        ignored |= Bit(RenderSlot(kRsZWriteEnable)) | Bit(RenderSlot(kRsZFunc));
    if (KnownAs(key, RenderSlot(kRsAlphaTestEnable), 0))
        ignored |= Bit(RenderSlot(kRsAlphaRef)) | Bit(RenderSlot(kRsAlphaFunc));
    if (KnownAs(key, RenderSlot(kRsAlphaBlendEnable), 0))
        ignored |= kBlendFactors;
    if (KnownAs(key, RenderSlot(kRsStencilEnable), 0))
        ignored |= kStencilDetails;
    if (KnownAs(key, kPassSlot, kNoPass)) {
        // Outside an effect pass nothing reads stage 1 or the effect's parameters.
        ignored |= Bits(kFirstParam, kParamSlots) | Bits(kFirstSampler + 4, 4);
        key.texturesKnown &= ~2;
        key.textures[1] = nullptr;
        const int color = StageSlot(0, kTssColorOp);
        const int alpha = StageSlot(0, kTssAlphaOp);
        if (Known(key, color) && Known(key, alpha) && StageSource(key.values[color]) == 3 &&
            StageSource(key.values[alpha]) == 3) {
            // Vertex colours alone: the texture and its sampler are not read.
            ignored |= Bits(kFirstSampler, 4);
            key.texturesKnown &= ~1;
            key.textures[0] = nullptr;
        }
    }
    key.known &= ~ignored;
    // Slots the draw does not read are zeroed, or leftovers in them would make equal keys compare
    // and hash as different.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!Known(key, slot))
            key.values[slot] = 0;
    }
    const uint64_t hash = HashOf(key);
    lastKeyValid_ = true;
    // Newest first, as recent states are the likeliest to return.
    for (size_t i = keys_.size(); i-- > 0;) {
        if (keyHashes_[i] == hash && keys_[i] == key)
            return lastKey_ = static_cast<uint32_t>(i);
    }
    keys_.push_back(key);
    keyHashes_.push_back(hash);
    // Holds references to the textures until the plan is built, because the key has only their
    // addresses. A stage the key ignores gets null and is not emitted.
    keyTextures_.push_back(
        {key.texturesKnown & 1 ? currentTextures_[0] : nullptr, key.texturesKnown & 2 ? currentTextures_[1] : nullptr});
    return lastKey_ = static_cast<uint32_t>(keys_.size() - 1);
}

// A draw that changes no pixel, no depth and no stencil value: every vertex fully transparent
// where the alpha test then drops every fragment, or where the blend adds nothing and nothing
// else is written.
bool FramePlanner::Invisible(const CommandList& frame, const Command& draw) const {
    const State& s = current_;
    const uint8_t* bytes = frame.VerticesOf(draw);
    const uint32_t count = VertexCount(static_cast<PrimitiveType>(draw.a), draw.b);
    for (uint32_t i = 0; i < count; ++i) {
        // Byte 19 is the top byte of the 32-bit colour that follows the 16 bytes of position. One
        // vertex with non-zero alpha is enough to keep the draw.
        if (bytes[static_cast<size_t>(i) * draw.stride + 19] != 0)  // the colour's alpha byte
            return false;
    }
    // Every effect pass multiplies by the vertex colour; without one the stage must read it.
    if (!Known(s, kPassSlot))
        return false;
    if (s.values[kPassSlot] == kNoPass) {
        const int alpha = StageSlot(0, kTssAlphaOp);
        if (!Known(s, alpha) || StageSource(s.values[alpha]) == 2)
            return false;
    }
    if (KnownAs(s, RenderSlot(kRsAlphaTestEnable), 1) && KnownRender(s, kRsAlphaFunc) && KnownRender(s, kRsAlphaRef)) {
        const uint32_t func = Value(s, kRsAlphaFunc);
        const uint32_t ref = Value(s, kRsAlphaRef) & 0xFF;
        // Every fragment has alpha 0 here: 0 > ref never holds, 0 >= ref fails from ref 1 up, and
        // 0 == ref fails unless ref is 0. Such fragments are gone before depth and stencil writes,
        // so those need no check.
        if (func == kCmpNever || func == kCmpGreater || (func == kCmpGreaterEqual && ref >= 1) ||
            (func == kCmpEqual && ref != 0))
            return true;
    }
    const bool blendKnown = KnownRender(s, kRsAlphaBlendEnable) && KnownRender(s, kRsSrcBlend) &&
                            KnownRender(s, kRsDestBlend) && KnownRender(s, kRsBlendOp);
    // With source alpha 0 the source term vanishes, and both accepted destination factors equal 1.
    // Adding gives 0 + dest and reverse subtraction dest - 0, so the pixel stays as it was.
    if (!blendKnown || Value(s, kRsAlphaBlendEnable) == 0 || Value(s, kRsSrcBlend) != kBlendSrcAlpha)
        return false;
    const uint32_t dest = Value(s, kRsDestBlend);
    const uint32_t op = Value(s, kRsBlendOp);
    if ((dest != kBlendOne && dest != kBlendInvSrcAlpha) || (op != kBlendOpAdd && op != kBlendOpRevSubtract))
        return false;
    // Blending leaves only the colour alone; a transparent fragment that passes the tests could
    // still write depth or stencil, so both must be known not to change.
    const bool noDepthWrite = KnownAs(s, RenderSlot(kRsZEnable), 0) || KnownAs(s, RenderSlot(kRsZWriteEnable), 0);
    const bool stencilOpsKnown =
        KnownRender(s, kRsStencilFail) && KnownRender(s, kRsStencilZFail) && KnownRender(s, kRsStencilPass);
    const bool noStencilWrite = KnownAs(s, RenderSlot(kRsStencilEnable), 0) ||
                                (stencilOpsKnown && Value(s, kRsStencilFail) == kStencilKeep &&
                                 Value(s, kRsStencilZFail) == kStencilKeep && Value(s, kRsStencilPass) == kStencilKeep);
    return noDepthWrite && noStencilWrite;
}

// May answer true when nothing really overlaps, which only costs a merge; a wrong false would let
// a draw move past one it covers and change the picture.
bool FramePlanner::Overlaps(const Batch& batch, const Box& box) const {
    if (!Intersect(batch.bounds.left, batch.bounds.top, batch.bounds.right, batch.bounds.bottom, box.left, box.top,
                   box.right, box.bottom))
        return false;
    if (batch.drawCount > kDrawsComparedPerRun)
        return true;
    // The draws of a run form a linked list through draws_, ended by UINT32_MAX.
    for (uint32_t d = batch.firstDraw; d != UINT32_MAX; d = draws_[d].next) {
        const Box& other = draws_[d].box;
        if (Intersect(other.left, other.top, other.right, other.bottom, box.left, box.top, box.right, box.bottom))
            return true;
    }
    return false;
}

// Drops the draw if it cannot show, or else appends it to an earlier run with the same key or
// starts a new one. Nothing is written to the plan until Flush.
void FramePlanner::AddDraw(const CommandList& frame, uint32_t index) {
    const Command& draw = frame.commands[index];
    ++counts_.draws;
    // The pixels the draw may touch: its vertices' bounds with a pixel to spare (lines, the
    // half-pixel shift), or the whole screen where the vertices are not pixels.
    Box box{0, 0, kBackBufferWidth - 1, kBackBufferHeight - 1};
    // Four floats are read from each vertex, so a stride below 16 keeps the full-screen box.
    if (draw.c != kFvfSpriteXyzw && draw.stride >= 16) {
        const uint8_t* bytes = frame.VerticesOf(draw);
        const uint32_t count = VertexCount(static_cast<PrimitiveType>(draw.a), draw.b);
        float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        bool pixels = true;
        for (uint32_t i = 0; i < count && pixels; ++i) {
            float v[4];
            std::memcpy(v, bytes + static_cast<size_t>(i) * draw.stride, sizeof(v));
            // A negative rhw puts the vertex behind the eye: its triangles may reach anywhere.
            pixels = std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[3]) && v[3] >= 0.0f;
            left = std::min(left, v[0]);
            right = std::max(right, v[0]);
            top = std::min(top, v[1]);
            bottom = std::max(bottom, v[1]);
        }
        if (pixels) {
            // Clamped before the cast, since converting a float outside the range of int is
            // undefined. Vertices from x = 10.5 to 20.25 give columns 9 to 22.
            const auto edge = [](float value) { return static_cast<int>(std::clamp(value, -4096.0f, 4096.0f)); };
            const Box exact{edge(std::floor(left)) - 1, edge(std::floor(top)) - 1, edge(std::ceil(right)) + 1,
                            edge(std::ceil(bottom)) + 1};
            // Tested before clipping to the screen. A draw without vertices also ends here, as its
            // left edge stays at the far right.
            if (!Intersect(exact.left, exact.top, exact.right, exact.bottom, 0, 0, kBackBufferWidth - 1,
                           kBackBufferHeight - 1)) {
                ++counts_.dropped;
                return;
            }
            box = {std::max(exact.left, 0), std::max(exact.top, 0), std::min(exact.right, kBackBufferWidth - 1),
                   std::min(exact.bottom, kBackBufferHeight - 1)};
        }
    }
    if (Invisible(frame, draw)) {
        ++counts_.dropped;
        return;
    }
    const uint32_t key = KeyOf(draw);
    const auto drawIndex = static_cast<uint32_t>(draws_.size());
    draws_.push_back({index, box, UINT32_MAX});
    // The last run with this key that the draw can move back to without passing a draw it touches.
    Batch* target = nullptr;
    // With 40 runs waiting, stop is 8 and only runs 39 down to 8 are tried.
    const size_t stop = batches_.size() > kRunsLookedBack ? batches_.size() - kRunsLookedBack : 0;
    for (size_t b = batches_.size(); b-- > stop;) {
        // The key is compared before the overlap, because a draw may join a run it overlaps: it
        // goes to the end of that run, so their order is kept.
        if (batches_[b].key == key) {
            target = &batches_[b];
            break;
        }
        // The draw must stay behind this run, so no older run can take it.
        if (Overlaps(batches_[b], box))
            break;
    }
    if (!target) {
        batches_.push_back({key, box, drawIndex, drawIndex, 1});
        return;
    }
    draws_[target->lastDraw].next = drawIndex;
    target->lastDraw = drawIndex;
    ++target->drawCount;
    // The bounds must grow with the run, as Overlaps rejects on them before looking at single
    // draws.
    target->bounds = {std::min(target->bounds.left, box.left), std::min(target->bounds.top, box.top),
                      std::max(target->bounds.right, box.right), std::max(target->bounds.bottom, box.bottom)};
}

// Inverse of the slot functions for everything but effect parameters, which EmitState writes
// itself; a parameter slot passed here would be taken for a pass.
void FramePlanner::EmitSlot(int slot, uint32_t value, CommandList& plan) {
    Command& command = plan.commands.emplace_back();
    if (slot < kFirstSampler) {
        command.op = Op::SetRenderState;
        command.a = kRenderStates[slot];
        command.b = value;
    } else if (slot < kFirstStage) {
        command.op = Op::SetSamplerState;
        command.a = static_cast<uint32_t>(slot - kFirstSampler) / 4;
        command.b = kSamplerStates[(slot - kFirstSampler) % 4];
        command.c = value;
    } else if (slot < kFirstParam) {
        command.op = Op::SetTextureStageState;
        command.a = static_cast<uint32_t>(slot - kFirstStage) / 2;
        command.b = (slot - kFirstStage) % 2 ? kTssAlphaOp : kTssColorOp;
        command.c = value;
    } else if (value == kNoPass) {
        command.op = Op::EndEffectPass;
    } else {
        command.op = Op::BeginEffectPass;
        command.a = value / 16;
        command.b = value % 16;
    }
    // Recorded at once, so that the next comparison with emitted_ sees this setting as made.
    SetSlot(emitted_, slot, value);
    ++counts_.stateKept;
}

// The settings that bring the executor to `target` where `target` knows them. An effect
// parameter is known whole or not at all, and goes out whole.
void FramePlanner::EmitState(const State& target, CommandList& plan) {
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slots the target does not know are left as they are, so a setting a draw does not read
        // is not restored for its sake.
        if (!Known(target, slot) || KnownAs(emitted_, slot, target.values[slot]))
            continue;
        if (slot < kFirstParam || slot >= kPassSlot) {
            EmitSlot(slot, target.values[slot], plan);
            continue;
        }
        // Rounds down to the parameter's first component: kFirstParam + 6 gives kFirstParam + 4,
        // which is parameter 1. A difference in one component thus sends all four.
        const int first = kFirstParam + (slot - kFirstParam) / 4 * 4;
        Command& command = plan.commands.emplace_back();
        command.op = Op::SetEffectParam;
        command.a = static_cast<uint32_t>(first - kFirstParam) / 4;
        for (int i = 0; i < 4; ++i) {
            const uint32_t bits = target.values[first + i];
            std::memcpy(&command.f[i], &bits, sizeof(bits));
            SetSlot(emitted_, first + i, bits);
        }
        ++counts_.stateKept;
        // The loop's own increment then moves on to the next parameter.
        slot = first + 3;
    }
}

// Writes the runs in the order they were started, each preceded by the settings and textures that
// differ from emitted_. keys_ stays, since later draws of the frame may still refer to it.
void FramePlanner::Flush(const CommandList& frame, CommandList& plan) {
    for (const Batch& batch : batches_) {
        const State& key = keys_[batch.key];
        EmitState(key, plan);
        for (uint32_t stage = 0; stage < 2; ++stage) {
            const uint8_t bit = static_cast<uint8_t>(1 << stage);
            if ((key.texturesKnown & bit) &&
                !((emitted_.texturesKnown & bit) && emitted_.textures[stage] == key.textures[stage])) {
                Command& command = plan.commands.emplace_back();
                command.op = Op::SetTexture;
                command.a = stage;
                command.texture = keyTextures_[batch.key][stage];
                emitted_.textures[stage] = key.textures[stage];
                emitted_.texturesKnown |= bit;
                ++counts_.stateKept;
            }
        }
        ++counts_.batches;
        // A run starts at a multiple of its vertex size, so the executor can point at its
        // vertices without moving the attribute pointers.
        const uint32_t stride = std::max<uint32_t>(frame.commands[draws_[batch.firstDraw].command].stride, 1);
        // Rounds up to a multiple of the stride: 100 bytes at stride 24 become 120. The minimum of
        // 1 above avoids a division by zero.
        plan.vertices.resize((plan.vertices.size() + stride - 1) / stride * stride);
        for (uint32_t d = batch.firstDraw; d != UINT32_MAX; d = draws_[d].next) {
            const Command& source = frame.commands[draws_[d].command];
            Command& command = plan.commands.emplace_back(source);
            // Vertices are copied in the new draw order, so the recorded offset no longer applies.
            command.vertexOffset = static_cast<uint32_t>(plan.vertices.size());
            const uint8_t* bytes = frame.VerticesOf(source);
            plan.vertices.insert(plan.vertices.end(), bytes, bytes + source.vertexBytes);
        }
    }
    batches_.clear();
    draws_.clear();
}

// Replaces whatever plan held. The order of clears, resets and the draws around them is kept;
// draws are regrouped only between them.
void FramePlanner::Plan(const CommandList& frame, CommandList& plan) {
    plan.Clear();
    counts_ = {};
    keys_.clear();
    keyHashes_.clear();
    keyTextures_.clear();
    // The executor lets go of every texture at the end of a frame.
    current_.textures = emitted_.textures = {};
    current_.texturesKnown = emitted_.texturesKnown = 3;
    currentTextures_ = {};
    lastKeyValid_ = false;
    for (uint32_t index = 0; index < frame.commands.size(); ++index) {
        const Command& command = frame.commands[index];
        switch (command.op) {
            case Op::Draw:
                AddDraw(frame, index);
                break;
            case Op::Clear:
                // Waiting draws must land before the clear, or they would be drawn over the
                // cleared buffer.
                Flush(frame, plan);
                plan.commands.push_back(command);
                break;
            case Op::ResetStates:
                // Runs recorded before the reset need their own state, so they go out while
                // emitted_ still describes it.
                Flush(frame, plan);
                plan.commands.push_back(command);
                SetDefaults(current_);
                // The reset command is in the plan, so the emitted side falls back to the defaults
                // as well.
                SetDefaults(emitted_);
                currentTextures_ = {};
                // SetDefaults changes the state without going through Apply, so the shortcut has
                // to be ended here.
                lastKeyValid_ = false;
                break;
            default:
                // Settings are counted but not copied; they reach the plan only through EmitState
                // and Flush, where a draw or the frame's end needs them.
                ++counts_.stateCommands;
                Apply(command);
                break;
        }
    }
    Flush(frame, plan);
    // What the recorded frame leaves set, the executor must hold for the next frame.
    EmitState(current_, plan);
    // The executor lets go of the frame's textures once it has drawn it; so does the planner.
    keyTextures_.clear();
    currentTextures_ = {};
}

}  // namespace platform::gfx
