#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/app/critical_section.h"
#include "engine/app/frame_clock.h"
#include "engine/app/scene.h"
#include "engine/app/thread.h"
#include "platform/os/event.h"

namespace platform {
class Window;
}

// The start-up block handed to CApplication::Init.
struct ApplicationParams {
    platform::Window* window = nullptr;
    void* instance = nullptr;
    // 0: the window's size. The picture is always drawn at 640 x 480 and scaled to the window.
    uint32_t backBufferWidth = 0;
    uint32_t backBufferHeight = 0;
    uint32_t soundFlags = 0;
    std::unique_ptr<ISceneManager> sceneManager;
    // The scene the game starts with.
    SceneId initialSceneId = 0;
    std::unique_ptr<IFade> fade;
    uint8_t graphics = 1;
    uint8_t input = 1;
    uint8_t sound = 1;
    uint8_t textInput = 0;
    uint8_t showCursor = 1;
    // On: the present thread draws and presents the current scene and the fade on its own, with
    // vertical sync, and the game thread draws nothing. The program runs with it off.
    uint8_t separateDraw = 0;
    uint8_t fpsInCaption = 0;
    uint8_t packagedData = 0;

    // The clock that paces the game thread; null: the program's clock.
    FrameClock* frameClock = nullptr;
    // Off: Init starts no game thread and the caller steps the game loop itself (tests).
    bool startGameThread = true;
};

// The application frame: starts and stops every engine service in a fixed order, runs the main
// thread's event loop, and owns the game thread (one game frame per tick of the frame clock), the
// present thread, the scene loader and the scene deleter.
class CApplication {
public:
    CApplication() = default;
    ~CApplication();
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    // Starts every service; false as soon as one fails (what was started stays for Shutdown).
    bool Init(ApplicationParams params);
    // The main thread's loop: window events, window-mode requests; returns once the running
    // flag drops.
    void Run();
    // Stops the threads and releases everything; safe after a failed Init.
    void Shutdown();
    // Switches between window and full screen; false when already in the asked state. Main thread.
    bool SetWindowed(bool windowed);

    // The game loop, one pass per frame. The game thread runs them; tests step them instead.
    void BeginGameLoop();
    void RunOnePass();
    void EndGameLoop();
    // Tests: waits until the scene loader has built the next scene.
    void WaitForSceneLoader() { sceneLoader_.Join(); }

    IFade* Fade() const { return fade_.get(); }
    bool IsRunning() const { return running_.load(); }
    // True from Init until Shutdown has finished: the application's threads may be running.
    bool IsStarted() const { return started_.load(); }
    // Scene updates, frames presented at once, and frames the present thread presented, each in
    // the last whole second.
    int32_t GameRate() const { return gameRate_.load(); }
    int32_t DrawRate() const { return drawRate_.load(); }
    int32_t PresentRate() const { return presentRate_.load(); }

    SceneId CurrentSceneId() const { return currentId_.load(); }
    SceneId PreviousSceneId() const { return previousId_.load(); }
    bool SwitchPending() const { return CurrentSceneId() != PreviousSceneId(); }
    IScene* CurrentScene() const { return current_; }

private:
    static void GameThreadProc(void* self);
    static void PresentThreadProc(void* self);
    static void SceneLoaderThreadProc(void* self);
    static void SceneDeleterThreadProc(void* self);

    void UpdateRateWindow();
    void ReadInput();
    void StepSceneAndFade();
    void StartSceneLoader();
    void SwapScenes();
    void DrawFrame();
    void PresentRetries();
    void DrawOnPresentThread();
    bool DrawSeparateFrame();
    void QueueForDeletion(IScene* scene);
    void DrainDeletionQueue();
    void InstallWindowHandlers();
    void RemoveWindowHandlers();
    void ApplyWindowModeRequest();
    void ShowRatesInCaption();

    platform::Window* window_ = nullptr;
    void* instance_ = nullptr;
    ApplicationParams params_;
    std::thread::id mainThread_;

    std::atomic<int32_t> gameRate_{0};
    std::atomic<int32_t> gameCounter_{0};
    uint64_t rateWindowStart_ = 0;
    std::atomic<int32_t> drawRate_{0};
    std::atomic<int32_t> presentRate_{0};
    std::atomic<int32_t> drawCounter_{0};
    std::atomic<int32_t> presentCounter_{0};
    std::atomic<uint32_t> rateWindowsClosed_{0};

    std::atomic<bool> running_{true};
    std::atomic<bool> started_{false};

    CThread gameThread_;
    CThread presentThread_;
    // Created with the application, so that no signal is lost before the thread waits.
    platform::AutoResetEvent presentEvent_;
    CThread sceneLoader_;
    CThread sceneDeleter_;

    std::unique_ptr<ISceneManager> sceneManager_;
    std::unique_ptr<IFade> fade_;
    bool sceneManagerStarted_ = false;
    bool textInputAttached_ = false;

    // The current scene belongs to the game thread; the next one is written by the loader thread
    // once it is complete and taken by the game thread under the swap lock.
    IScene* current_ = nullptr;
    std::atomic<IScene*> next_{nullptr};
    std::atomic<bool> sceneLoaderDone_{false};

    std::mutex deletionLock_;
    std::deque<IScene*> deletionQueue_;
    platform::AutoResetEvent deleterEvent_;

    CCriticalSection swapLock_;
    std::atomic<SceneId> currentId_{0};
    std::atomic<SceneId> previousId_{kSceneEnd};

    FrameClock* clock_ = nullptr;
    std::atomic<FrameClock::Key> clockKey_{nullptr};
    // A window-mode change asked for off the main thread: -1 none, 0 window, 1 full screen.
    std::atomic<int32_t> windowModeRequest_{-1};
};

extern CApplication CApplicationInstance;
