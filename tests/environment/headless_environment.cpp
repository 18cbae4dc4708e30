// Compiled into every test program: tests run without a display or a sound device unless the
// caller chose otherwise (SDL's offscreen video driver gives a real GL context without one).
#include <cstdlib>

namespace {
struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
    }
} headlessEnvironment;
}  // namespace
