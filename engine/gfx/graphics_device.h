#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>

#include "engine/app/critical_section.h"
#include "engine/gfx/restore.h"
#include "platform/gfx/device.h"

namespace platform {
class Window;
}

// Result words of the device's cooperative-level test.
constexpr int32_t kDeviceLost = static_cast<int32_t>(0x88760868u);
constexpr int32_t kDeviceNotReset = static_cast<int32_t>(0x88760869u);

// The one owner of the drawing device. Its lock serialises every use of the device across the
// game, present, main and loader threads: the device's recording is touched only under it (or
// during single-threaded start-up).
class GraphicsDevice {
public:
    // Creates the device on the window (the recording backend when there is none). The back
    // buffer is always the fixed 640 x 480 surface, whatever size is asked. Shows a
    // "DirectX-Error" box and returns false when no device can be made.
    static bool Create(int32_t width, int32_t height, platform::Window* window, bool vsync);
    // Tests: takes a device made by hand (for instance on the recording backend).
    static void Adopt(std::unique_ptr<platform::gfx::Device> device, platform::Window* window = nullptr);
    // Runs the restore callbacks around a reset of the device's states and applies the window
    // mode. False when there is no device, the device is lost, or the window refused the mode.
    static bool Reset();
    static void ToggleFullscreen();
    static void Release();
    static void RegisterRestore(IRestore* object);
    static void UnregisterRestore(IRestore* object);

    static CCriticalSection& Lock() { return lock_; }
    static platform::gfx::Device* Device() { return device_.get(); }
    // No device of ours needs square textures.
    static bool SquareTexturesOnly() { return false; }

    // 1 windowed, 0 full screen; written by the main thread, read elsewhere.
    static inline std::atomic<uint8_t> windowed{1};
    // Result of the last cooperative-level test (0: fine).
    static inline std::atomic<int32_t> cooperativeStatus{0};

private:
    static inline CCriticalSection lock_;
    static inline std::unique_ptr<platform::gfx::Device> device_;
    static inline platform::Window* window_ = nullptr;
    static inline std::list<IRestore*> restoreList_;
};
