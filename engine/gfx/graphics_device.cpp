#include "engine/gfx/graphics_device.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/os/message_box.h"
#include "platform/window/window.h"

bool GraphicsDevice::Create(int32_t width, int32_t height, platform::Window* window, bool vsync) {
    // The window's client size may differ from 640 x 480 (frames, desktop scaling); the picture
    // is always drawn at 640 x 480 and scaled to the window, so the asked size is not used.
    (void)width;
    (void)height;
    platform::gfx::DeviceParams params;
    params.window = window;
    params.vsync = vsync;
    std::string error;
    auto device = platform::gfx::Device::Create(params, &error);
    if (!device) {
        platform::ShowMessageBox("D3D无法建立设备", "DirectX-Error");
        std::fprintf(stderr, "graphics device: %s\n", error.c_str());
        return false;
    }
    Adopt(std::move(device), window);
    device_->Clear(platform::gfx::kClearTarget | platform::gfx::kClearZBuffer, 0, 1.0f, 0);
    return true;
}

void GraphicsDevice::Adopt(std::unique_ptr<platform::gfx::Device> device, platform::Window* window) {
    CScopedLock guard(lock_);
    device_ = std::move(device);
    window_ = window;
    windowed = 1;
    cooperativeStatus = 0;
}

bool GraphicsDevice::Reset() {
    if (!device_ || cooperativeStatus == kDeviceLost)
        return false;
    CScopedLock guard(lock_);
    // The window changes first: when it refuses the mode, nothing has been given up yet and the
    // device keeps drawing as before.
    if (window_ && window_->IsFullscreen() != (windowed == 0) && !window_->SetFullscreen(windowed == 0))
        return false;
    for (IRestore* object : restoreList_)
        object->OnLostDevice();
    device_->ResetStates();
    for (IRestore* object : restoreList_)
        object->OnResetDevice();
    return true;
}

void GraphicsDevice::ToggleFullscreen() {
    windowed = windowed == 0 ? 1 : 0;
    if (!Reset())
        windowed = windowed == 0 ? 1 : 0;
}

void GraphicsDevice::Release() {
    std::unique_ptr<platform::gfx::Device> device;
    {
        CScopedLock guard(lock_);
        device = std::move(device_);
        window_ = nullptr;
    }
    // The render thread is joined outside the lock.
    device.reset();
}

void GraphicsDevice::RegisterRestore(IRestore* object) {
    CScopedLock guard(lock_);
    if (std::find(restoreList_.begin(), restoreList_.end(), object) == restoreList_.end())
        restoreList_.push_back(object);
}

void GraphicsDevice::UnregisterRestore(IRestore* object) {
    CScopedLock guard(lock_);
    auto found = std::find(restoreList_.begin(), restoreList_.end(), object);
    if (found != restoreList_.end())
        restoreList_.erase(found);
}
