/*
 * Counts OpenGL calls by swapping libepoxy's function pointers for small functions that add to a
 * counter and pass the call on. EveryCall lists the pointers; StartCountingGlCalls zeroes both
 * counters and puts the steps in, StopCountingGlCalls puts the driver's functions back, and the
 * totals stay readable afterwards. The pointers are plain globals without a lock, so switching
 * must not overlap with GL calls on another thread.
 */
#include "platform/gfx/gl/gl_call_counter.h"

#include <epoxy/gl.h>

#include <atomic>
#include <type_traits>

namespace platform::gfx {

namespace {

std::atomic<uint64_t> calls{0};
std::atomic<uint64_t> draws{0};

// libepoxy reaches each GL function through a global pointer that holds the driver's function once
// it has been called: counting puts a step of its own in the pointer's place and back.
template <auto* Slot, bool Draws = false, typename Function = std::remove_pointer_t<decltype(Slot)>>
struct Counted;

// Splits the pointer's type into result and arguments, so that Call has exactly the signature the
// slot expects.
template <auto* Slot, bool Draws, typename Result, typename... Args>
struct Counted<Slot, Draws, Result (*)(Args...)> {
    // Each slot instantiates its own copy, so one function's saved pointer never mixes with
    // another's.
    static inline Result (*driver)(Args...) = nullptr;

    static Result Call(Args... args) {
        calls.fetch_add(1, std::memory_order_relaxed);
        if constexpr (Draws)
            draws.fetch_add(1, std::memory_order_relaxed);
        return driver(args...);
    }
    static void On() {
        // Without this test a second start would save Call as its own driver, and the next GL call
        // would recurse without end.
        if (*Slot != &Call) {
            driver = *Slot;
            *Slot = &Call;
        }
    }
    static void Off() {
        // A slot that libepoxy has overwritten meanwhile already holds the driver's function and
        // is left alone.
        if (*Slot == &Call)
            *Slot = driver;
    }
};

template <typename... Steps>
struct CountedList {
    // The fold runs On for each listed slot in turn.
    static void On() { (Steps::On(), ...); }
    static void Off() { (Steps::Off(), ...); }
};

using EveryCall = CountedList<
    Counted<&epoxy_glDrawArrays, true>, Counted<&epoxy_glDrawElements, true>, Counted<&epoxy_glDrawRangeElements, true>,
    Counted<&epoxy_glMultiDrawArrays, true>, Counted<&epoxy_glMultiDrawElements, true>,
    Counted<&epoxy_glDrawElementsBaseVertex, true>, Counted<&epoxy_glActiveTexture>, Counted<&epoxy_glBindBuffer>,
    Counted<&epoxy_glBindFramebuffer>, Counted<&epoxy_glBindSampler>, Counted<&epoxy_glBindTexture>,
    Counted<&epoxy_glBindVertexArray>, Counted<&epoxy_glBlendColor>, Counted<&epoxy_glBlendEquation>,
    Counted<&epoxy_glBlendEquationSeparate>, Counted<&epoxy_glBlendFunc>, Counted<&epoxy_glBlendFuncSeparate>,
    Counted<&epoxy_glBlitFramebuffer>, Counted<&epoxy_glBufferData>, Counted<&epoxy_glBufferSubData>,
    Counted<&epoxy_glClear>, Counted<&epoxy_glClearColor>, Counted<&epoxy_glClearDepth>, Counted<&epoxy_glClearStencil>,
    Counted<&epoxy_glColorMask>, Counted<&epoxy_glCullFace>, Counted<&epoxy_glDeleteTextures>,
    Counted<&epoxy_glDepthFunc>, Counted<&epoxy_glDepthMask>, Counted<&epoxy_glDisable>,
    Counted<&epoxy_glDisableVertexAttribArray>, Counted<&epoxy_glEnable>, Counted<&epoxy_glEnableVertexAttribArray>,
    Counted<&epoxy_glGenTextures>, Counted<&epoxy_glMapBufferRange>, Counted<&epoxy_glReadPixels>,
    Counted<&epoxy_glSamplerParameteri>, Counted<&epoxy_glScissor>, Counted<&epoxy_glStencilFunc>,
    Counted<&epoxy_glStencilMask>, Counted<&epoxy_glStencilOp>, Counted<&epoxy_glTexImage2D>,
    Counted<&epoxy_glTexParameteri>, Counted<&epoxy_glTexStorage2D>, Counted<&epoxy_glTexSubImage2D>,
    Counted<&epoxy_glUniform1f>, Counted<&epoxy_glUniform1i>, Counted<&epoxy_glUniform2f>, Counted<&epoxy_glUniform4f>,
    Counted<&epoxy_glUniform4fv>, Counted<&epoxy_glUnmapBuffer>, Counted<&epoxy_glUseProgram>,
    Counted<&epoxy_glVertexAttrib2f>, Counted<&epoxy_glVertexAttrib4f>, Counted<&epoxy_glVertexAttribPointer>,
    Counted<&epoxy_glViewport>>;

}  // namespace

void StartCountingGlCalls() {
    calls = 0;
    draws = 0;
    EveryCall::On();
}

void StopCountingGlCalls() {
    EveryCall::Off();
}

GlCallCount GlCallsCounted() {
    // The two totals are read one after the other, so they belong together only while no GL call
    // is running.
    return {calls.load(std::memory_order_relaxed), draws.load(std::memory_order_relaxed)};
}

}  // namespace platform::gfx
