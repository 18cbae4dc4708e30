#pragma once

#include <cstdint>

namespace platform::gfx {

// The OpenGL calls the process makes, counted while counting is on: what a benchmark reports
// beside a frame's time. Every call of the list in gl_call_counter.cpp (the calls the OpenGL
// backend makes) goes through a counting step while on; nothing is counted, and no call pays for
// it, while off. Switch on and off only while no frame is being drawn. A function the process has
// never called before counting starts is counted once only (the driver's function takes the
// counting step's place on that first call): count frames the backend has drawn before.
struct GlCallCount {
    uint64_t calls = 0;
    uint64_t draws = 0;  // of the calls, those that draw (glDrawArrays, glDrawElements, ...)
};

void StartCountingGlCalls();
void StopCountingGlCalls();
// The calls counted since StartCountingGlCalls.
GlCallCount GlCallsCounted();

}  // namespace platform::gfx
