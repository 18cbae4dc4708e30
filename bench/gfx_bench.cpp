/*
 * Times a frame of many sprites on two backends, one that records and one that draws with OpenGL.
 * Each benchmark installs a device, initialises the shared renderer, runs the common frame loop
 * and tears everything down again. The renderer, the texture manager and the device are global, so
 * that order matters, and a run has to undo its setup before the next one installs its own device.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include "bench/opengl_frame_timer.h"
#include "engine/gfx/graphics_device.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_manager.h"
#include "platform/gfx/device.h"
#include "platform/gfx/recording/recording_backend.h"
#include "platform/window/window.h"

namespace {

constexpr int kSprites = 2000;

// One frame of the kind a busy battle draws: a clear and 2,000 textured 32 x 32 sprites (a third
// of them rotated) through the renderer, handed to the backend; the time includes the backend's
// work. The argument is how many sprites in a row share a texture.
void RunFrames(benchmark::State& state) {
    // With the registered arguments, 2000 keeps all sprites on the first texture, 25 makes 80
    // groups and 2 makes 1,000 groups, so the smaller the argument, the more texture changes a
    // frame has.
    const int run = static_cast<int>(state.range(0));
    std::vector<ManagedHandle> textures;
    for (int i = 0; i < 4; ++i)
        textures.push_back(CTextureManagerInstance.CreateBlank(256, 256, platform::gfx::TextureFormat::A8R8G8B8));
    std::vector<CSprite> sprites(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        // The source rectangles stay inside the 256 x 256 texture: the largest x is 7 * 32 = 224,
        // ending at 256, and the largest y is 4 * 32 = 128, ending at 160.
        sprites[i].Create(textures[(i / run) % 4], (i % 8) * 32, (i % 5) * 32, 32, 32, 16, 16);
        sprites[i].rotation = static_cast<float>(i % 3 == 0 ? i % 360 : 0);
    }
    CRendererInstance.SetFilterMode(1);
    CRendererInstance.SetCullMode(1);
    CRendererInstance.SetZMode(0, 0);
    CRendererInstance.SetAlphaMode(1, 1);
    CRendererInstance.SetBlendMode(1);
    platform::gfx::Device& device = *GraphicsDevice::Device();
    for (auto _ : state) {
        // BeginScene and Present can refuse by returning false; both are retried until they
        // accept, so no iteration goes by without its frame.
        while (!CRendererInstance.BeginScene())
            std::this_thread::yield();
        CRendererInstance.Clear();
        for (int i = 0; i < kSprites; ++i)
            sprites[i].Draw(static_cast<float>(i % 640), static_cast<float>((i * 7) % 480));
        CRendererInstance.EndScene();
        CRendererInstance.SetFramePending(true);
        while (!CRendererInstance.Present())
            std::this_thread::yield();
        // Wait until the backend has drawn the frame.
        while (device.GetBackend().IsBusy())
            std::this_thread::yield();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    // The textures are released here, while the device still exists; the callers run Teardown only
    // afterwards.
    for (ManagedHandle texture : textures)
        CTextureManagerInstance.Release(texture);
}

// The device goes last, after the renderer has left its restore list and been reset and the
// texture manager has dropped its bindings.
void Teardown() {
    GraphicsDevice::UnregisterRestore(&CRendererInstance);
    CRendererInstance.ResetToInitialState();
    CTextureManagerInstance.ForgetBindings();
    GraphicsDevice::Release();
}

void BM_SpriteFrameRecording(benchmark::State& state) {
    GraphicsDevice::Adopt(std::make_unique<platform::gfx::Device>(std::make_unique<platform::gfx::RecordingBackend>(),
                                                                  platform::gfx::BackendKind::Recording));
    CRendererInstance.Init();
    RunFrames(state);
    Teardown();
}
BENCHMARK(BM_SpriteFrameRecording)->Unit(benchmark::kMillisecond)->Arg(2000)->Arg(25)->Arg(2);

void BM_SpriteFrameOpenGl(benchmark::State& state) {
    // The window is a local of this function, so it is still there when Teardown releases the
    // device that was opened on it.
    const std::unique_ptr<platform::Window> window = OpenHiddenOpenGlDevice(state);
    if (!window)
        return;
    CRendererInstance.Init();
    RunFrames(state);
    Teardown();
}
BENCHMARK(BM_SpriteFrameOpenGl)->Unit(benchmark::kMillisecond)->Arg(2000)->Arg(25)->Arg(2);

}  // namespace
