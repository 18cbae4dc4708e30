#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/gfx/command_list.h"
#include "platform/window/window.h"

// Opens a hidden window with the game's OpenGL device (640 x 480) on it: under a display (Xvfb)
// as a player's, without one offscreen. Null, with the benchmark marked skipped, when no OpenGL
// device can be made; the window must outlive the device's use.
std::unique_ptr<platform::Window> OpenHiddenOpenGlDevice(benchmark::State& state);

// Draws a recorded frame again and again through the OpenGL backend, timing each from handing it
// over until the backend has drawn it (the budget is 4 ms of a 16 ms tick). Under a display (Xvfb)
// it measures what a player sees; without one it draws offscreen. Beside the time it reports the
// OpenGL calls one drawing makes (gl_calls) and of those the draw calls (gl_draws). False, with
// the benchmark marked skipped, when no OpenGL device can be made.
bool TimeFrameDrawnOpenGl(benchmark::State& state, const platform::gfx::CommandList& recorded);
