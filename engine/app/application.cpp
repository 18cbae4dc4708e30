#include "engine/app/application.h"

#include <cstdio>
#include <string>

#include "engine/app/window_mode.h"
#include "engine/gfx/graphics_device.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "engine/input/direct_input.h"
#include "engine/input/text_input.h"
#include "engine/io/module_folder.h"
#include "engine/io/resource_loaders.h"
#include "engine/sound/sound_device.h"
#include "engine/util/fatal_error.h"
#include "engine/util/random.h"
#include "platform/os/clock.h"
#include "platform/os/rounding.h"
#include "platform/window/window.h"

CApplication CApplicationInstance;

namespace {

constexpr uint64_t kRateWindowMs = 1000;
constexpr uint32_t kMainLoopIdleMs = 4;
constexpr int kPresentTries = 16;

}  // namespace

CApplication::~CApplication() {
    gameThread_.Join();
    presentThread_.Join();
    sceneLoader_.Join();
    sceneDeleter_.Join();
}

bool CApplication::Init(ApplicationParams params) {
    started_ = true;
    // 1. Parameters and the objects handed over.
    window_ = params.window;
    instance_ = params.instance;
    UsePackagedData = params.packagedData != 0;
    sceneManager_ = std::move(params.sceneManager);
    fade_ = std::move(params.fade);
    params_ = std::move(params);
    clock_ = params_.frameClock ? params_.frameClock : &GetFrameClock();
    mainThread_ = std::this_thread::get_id();

    // 2. The shared generator starts from the clock.
    SeedRandom(static_cast<uint32_t>(platform::MonotonicMs()));

    // 4. The main window for the services that need it.
    SetMainWindow(instance_, window_);

    // 5, 6.
    if (!params_.showCursor && window_)
        window_->ShowCursor(false);
    running_ = true;
    InstallWindowHandlers();

    // 7. The drawing device and the thread that retries presents.
    if (params_.graphics) {
        // Vertical sync only for the separate-draw mode: otherwise the frame clock paces the game
        // and a present never waits.
        if (!GraphicsDevice::Create(static_cast<int32_t>(params_.backBufferWidth),
                                    static_cast<int32_t>(params_.backBufferHeight), window_,
                                    params_.separateDraw != 0))
            return false;
        presentThread_.Start(&CApplication::PresentThreadProc, this);
        presentThread_.SetPriority(platform::ThreadPriority::Idle);
        CRendererInstance.Init();
    }

    // 8. Keyboard and joysticks; the mouse is never read.
    if (params_.input) {
        if (!CDirectInputInstance.Init() || !CDirectInputInstance.CreateKeyboard() ||
            !CDirectInputInstance.EnumJoysticks())
            return false;
    }

    // 9, 10.
    if (params_.sound && !SoundDevice::Init(params_.soundFlags))
        return false;
    if (params_.textInput) {
        CTextInputInstance.AttachWindow();
        textInputAttached_ = true;
    }

    // 11.
    rateWindowStart_ = platform::MonotonicMs();

    // 12. The game-wide services. A game system that cannot start (its save folders, its
    // shaders) ends the start-up rather than running without them.
    if (sceneManager_) {
        sceneManagerStarted_ = true;
        if (!sceneManager_->Init())
            return false;
    }
    if (fade_)
        fade_->Init();

    // 13. The first scene is built here and entered like any other: previous id -1 differs from
    // the current id, so the game thread fades out (over nothing) and swaps it in.
    currentId_ = params_.initialSceneId;
    previousId_ = kSceneEnd;
    {
        // The present thread of the separate-draw mode already reads it.
        CScopedLock guard(swapLock_);
        current_ = nullptr;
    }
    IScene* first = sceneManager_ ? sceneManager_->CreateScene(params_.initialSceneId) : nullptr;
    if (!first) {
        std::fprintf(stderr, "application: no scene for the first scene id %d\n", params_.initialSceneId);
        return false;
    }
    next_.store(first, std::memory_order_release);
    sceneLoaderDone_.store(true, std::memory_order_release);

    // 14.
    if (!sceneDeleter_.Start(&CApplication::SceneDeleterThreadProc, this))
        return false;
    sceneDeleter_.SetPriority(platform::ThreadPriority::Idle);
    if (params_.startGameThread && !gameThread_.Start(&CApplication::GameThreadProc, this))
        return false;
    return true;
}

void CApplication::Run() {
    platform::AutoResetEvent idle;  // never signalled: only for the timed waits
    uint32_t captionShown = 0;
    while (running_) {
        if (window_)
            window_->PumpEvents();
        ApplyWindowModeRequest();
        // No cooperative-level result is stored here: the drawing backends never lose their
        // device (the OpenGL context and the recording keep their resources through whatever the
        // window does), so the test would always answer 0. The status stays as the device was
        // adopted with, and a reset runs only for a status set to "not reset".
        if (GraphicsDevice::Device() && GraphicsDevice::cooperativeStatus == kDeviceNotReset)
            GraphicsDevice::Reset();
        if (params_.fpsInCaption && window_ && rateWindowsClosed_ != captionShown) {
            captionShown = rateWindowsClosed_;
            ShowRatesInCaption();
        }
        idle.WaitFor(kMainLoopIdleMs);
    }
}

void CApplication::Shutdown() {
    running_ = false;
    // Wake the game thread from its wait for the next tick.
    if (FrameClock::Key key = clockKey_.load())
        clock_->Unregister(key);

    // The game thread ends first: its last pass may still start the scene loader or queue a scene
    // for the deleter.
    gameThread_.Join();
    sceneLoader_.Join();
    deleterEvent_.Signal();
    sceneDeleter_.Join();
    DrainDeletionQueue();
    presentEvent_.Signal();
    presentThread_.Join();

    {
        CScopedLock guard(swapLock_);
        delete next_.exchange(nullptr);
        delete current_;
        current_ = nullptr;
    }

    if (sceneManagerStarted_ && sceneManager_)
        sceneManager_->Release();
    sceneManagerStarted_ = false;
    sceneManager_.reset();
    if (fade_)
        fade_->Release();
    fade_.reset();

    if (textInputAttached_)
        CTextInputInstance.DetachWindow();
    textInputAttached_ = false;

    SoundDevice::Release();
    CDirectInputInstance.Release();
    GraphicsDevice::UnregisterRestore(&CRendererInstance);
    GraphicsDevice::Release();
    CRendererInstance.ResetToInitialState();
    RemoveWindowHandlers();
    started_ = false;
}

bool CApplication::SetWindowed(bool windowed) {
    if (!GraphicsDevice::Device() || (GraphicsDevice::windowed != 0) == windowed)
        return false;
    {
        // No scene switch while the device changes its mode.
        CScopedLock guard(swapLock_);
        GraphicsDevice::ToggleFullscreen();
    }
    if (params_.showCursor && window_)
        window_->ShowCursor(GraphicsDevice::windowed != 0);
    return (GraphicsDevice::windowed != 0) == windowed;
}

// ---- The game thread ----

void CApplication::GameThreadProc(void* self) {
    auto* app = static_cast<CApplication*>(self);
    app->BeginGameLoop();
    while (app->running_) {
        try {
            app->RunOnePass();
        } catch (const FatalErrorException&) {
            app->running_ = false;
            break;
        }
        if (app->running_)
            app->clock_->Wait(app->clockKey_.load());
    }
    app->EndGameLoop();
}

void CApplication::BeginGameLoop() {
    if (!clock_)
        clock_ = &GetFrameClock();
    clockKey_ = clock_->Register();
    // All game logic computes with rounding toward +infinity; every other thread rounds to nearest.
    platform::SetRoundingUpward();
    SetRandomOwnerToCurrentThread(true);
}

void CApplication::EndGameLoop() {
    SetRandomOwnerToCurrentThread(false);
    platform::SetRoundingToNearest();
    if (FrameClock::Key key = clockKey_.exchange(nullptr))
        clock_->Unregister(key);
}

void CApplication::RunOnePass() {
    UpdateRateWindow();
    ReadInput();
    if (sceneManager_)
        sceneManager_->Update();

    if (params_.separateDraw) {
        // The present thread draws the scene and the fade in this mode, whenever it gets the swap
        // lock: they change only under it, so no frame shows a scene halfway through its update.
        CScopedLock guard(swapLock_);
        StepSceneAndFade();
    } else {
        StepSceneAndFade();
        DrawFrame();
    }
}

void CApplication::StepSceneAndFade() {
    if (!SwitchPending()) {
        if (fade_)
            fade_->Update();
        if (current_) {
            const SceneId id = current_->Update();
            if (id == kSceneEnd) {
                running_ = false;
            } else {
                currentId_ = id;
                ++gameCounter_;
                if (id != previousId_)
                    StartSceneLoader();
            }
        }
    } else if (!fade_ || fade_->FadeOut()) {
        SwapScenes();
    }
}

void CApplication::UpdateRateWindow() {
    const uint64_t now = platform::MonotonicMs();
    if (now - rateWindowStart_ < kRateWindowMs)
        return;
    gameRate_ = gameCounter_.exchange(0);
    drawRate_ = drawCounter_.exchange(0);
    presentRate_ = presentCounter_.exchange(0);
    rateWindowStart_ += kRateWindowMs;
    ++rateWindowsClosed_;
}

void CApplication::ReadInput() {
    if (!params_.input)
        return;
    CDirectInputInstance.PollJoysticks();
    CDirectInputInstance.ReadKeyboard();
}

void CApplication::StartSceneLoader() {
    sceneLoader_.Join();
    sceneLoaderDone_.store(false, std::memory_order_release);
    if (!sceneLoader_.Start(&CApplication::SceneLoaderThreadProc, this)) {
        std::fprintf(stderr, "application: cannot start the scene loader\n");
        sceneLoaderDone_.store(true, std::memory_order_release);
    }
}

void CApplication::SwapScenes() {
    IScene* old = nullptr;
    {
        CScopedLock guard(swapLock_);
        // The done flag is read first: once it is set, the loader's scene (or its null) is there.
        const bool loaderDone = sceneLoaderDone_.load(std::memory_order_acquire);
        IScene* incoming = next_.load(std::memory_order_acquire);
        if (!incoming) {
            if (loaderDone) {
                // No scene exists for that id: stay in the current scene (the fade clears again)
                // instead of holding a covered screen for ever.
                std::fprintf(stderr, "application: no scene for scene id %d; staying in scene %d\n",
                             currentId_.load(), previousId_.load());
                currentId_ = previousId_.load();
            }
            return;
        }
        old = current_;
        current_ = incoming;
        next_.store(nullptr, std::memory_order_relaxed);
    }
    if (old) {
        old->OnLeave(currentId_);
        QueueForDeletion(old);
    }
    current_->OnEnter(previousId_);
    previousId_ = currentId_.load();
}

void CApplication::DrawFrame() {
    // An earlier frame still waits to be presented: this pass draws nothing. The present thread
    // retries it; so does this pass, without waiting, because an idle-priority thread may get no
    // time at all on a busy machine.
    if (CRendererInstance.FramePending()) {
        if (CRendererInstance.Present())
            ++drawCounter_;
        else
            presentEvent_.Signal();
        return;
    }
    {
        CScopedLock guard(GraphicsDevice::Lock());
        CRendererInstance.SetFramePending(false);
        // The render thread lets go of a frame's textures once it has drawn it, so every frame
        // starts with nothing bound: the binding cache must not skip the first bind of a frame.
        CTextureManagerInstance.ForgetBindings();
    }
    // All three passes always run; the frame counts only when each of them drew.
    const bool sceneDrawn = current_ ? current_->Draw() : false;
    const bool overlayDrawn = sceneManager_ ? sceneManager_->Draw() : true;
    const bool fadeDrawn = fade_ ? fade_->Draw() : true;
    if (!sceneDrawn || !overlayDrawn || !fadeDrawn)
        return;
    {
        CScopedLock guard(GraphicsDevice::Lock());
        CRendererInstance.SetFramePending(true);
    }
    if (CRendererInstance.Present())
        ++drawCounter_;
    else
        presentEvent_.Signal();
}

// ---- The present thread ----

void CApplication::PresentThreadProc(void* self) {
    auto* app = static_cast<CApplication*>(self);
    try {
        if (app->params_.separateDraw)
            app->DrawOnPresentThread();
        else
            app->PresentRetries();
    } catch (const FatalErrorException&) {
        app->running_ = false;
    }
}

// The separate-draw mode: this thread draws whenever it gets the swap lock without waiting, so
// that no scene switch runs under a frame, and pauses 1 ms whenever it drew nothing.
void CApplication::DrawOnPresentThread() {
    platform::AutoResetEvent pause;  // never signalled: only for the 1 ms waits
    while (running_) {
        bool drew = false;
        if (swapLock_.TryEnter()) {
            drew = DrawSeparateFrame();
            swapLock_.Leave();
        }
        if (!drew)
            pause.WaitFor(1);
    }
}

// The current scene and the fade (the system overlay is the game thread's own pass), presented
// once both drew. A frame the display has not taken yet is presented before anything new is drawn.
bool CApplication::DrawSeparateFrame() {
    if (!CRendererInstance.FramePending()) {
        const bool sceneDrawn = current_ ? current_->Draw() : false;
        const bool fadeDrawn = fade_ ? fade_->Draw() : true;
        if (!sceneDrawn || !fadeDrawn)
            return false;
        CScopedLock guard(GraphicsDevice::Lock());
        CRendererInstance.SetFramePending(true);
    }
    if (!CRendererInstance.Present())
        return false;
    ++presentCounter_;
    return true;
}

void CApplication::PresentRetries() {
    platform::AutoResetEvent pause;  // never signalled: only for the 1 ms waits
    while (true) {
        presentEvent_.Wait();
        if (!running_)
            break;
        for (int attempt = 0; attempt < kPresentTries; ++attempt) {
            if (CRendererInstance.Present()) {
                ++presentCounter_;
                break;
            }
            pause.WaitFor(1);
        }
    }
}

// ---- The scene loader and deleter ----

void CApplication::SceneLoaderThreadProc(void* self) {
    auto* app = static_cast<CApplication*>(self);
    IScene* scene = nullptr;
    try {
        scene = app->sceneManager_ ? app->sceneManager_->CreateScene(app->currentId_) : nullptr;
    } catch (const FatalErrorException&) {
        app->running_ = false;
    }
    // One store of the finished scene, then the flag that says the run is over.
    app->next_.store(scene, std::memory_order_release);
    app->sceneLoaderDone_.store(true, std::memory_order_release);
}

void CApplication::QueueForDeletion(IScene* scene) {
    {
        std::lock_guard guard(deletionLock_);
        deletionQueue_.push_back(scene);
    }
    deleterEvent_.Signal();
}

void CApplication::DrainDeletionQueue() {
    while (true) {
        IScene* scene = nullptr;
        {
            std::lock_guard guard(deletionLock_);
            if (deletionQueue_.empty())
                return;
            scene = deletionQueue_.front();
            deletionQueue_.pop_front();
        }
        // Deleted outside the lock: a destructor may take its time.
        delete scene;
    }
}

void CApplication::SceneDeleterThreadProc(void* self) {
    auto* app = static_cast<CApplication*>(self);
    while (true) {
        app->deleterEvent_.Wait();
        app->DrainDeletionQueue();
        if (!app->running_)
            break;
    }
}

// ---- The window ----

void CApplication::InstallWindowHandlers() {
    if (window_) {
        window_->SetCloseHandler([this] { running_ = false; });
        window_->SetFullscreenToggleHandler([this] { SetWindowed(GraphicsDevice::windowed == 0); });
    }
    WindowModeHandler handler;
    handler.request = [this](bool fullScreen) {
        // The window changes only on the main thread; other threads leave the request for its loop.
        if (std::this_thread::get_id() == mainThread_)
            SetWindowed(!fullScreen);
        else
            windowModeRequest_ = fullScreen ? 1 : 0;
    };
    handler.isFullScreen = [] { return GraphicsDevice::Device() != nullptr && GraphicsDevice::windowed == 0; };
    SetWindowModeHandler(std::move(handler));
}

void CApplication::RemoveWindowHandlers() {
    SetWindowModeHandler({});
    if (window_) {
        window_->SetCloseHandler({});
        window_->SetFullscreenToggleHandler({});
    }
}

void CApplication::ApplyWindowModeRequest() {
    const int32_t request = windowModeRequest_.exchange(-1);
    if (request >= 0)
        SetWindowed(request == 0);
}

void CApplication::ShowRatesInCaption() {
    char caption[128];
    std::snprintf(caption, sizeof caption, "%s    Game:%dFPS    Draw:%d+%dFPS", "", GameRate(), DrawRate(),
                  PresentRate());
    window_->SetCaption(caption);
}
