/*
 * Hands recorded frames to a thread of its own and shows them in the window. CreateGlBackend
 * starts the thread and waits until its context is ready or has failed. From then on Submit swaps
 * a command list into pending_, and Run swaps it out, compares it with the picture shown, replays
 * what changed, shows it and lowers busy_, so at most one frame is in flight. mutex_ guards the
 * hand-over fields, wake_ rouses the render thread and done_ answers a waiting reader. The
 * planning switch and the counters at the top lie outside the class and are shared by the backends
 * of the process.
 */
#include "platform/gfx/gl/gl_backend.h"

#include <SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/gfx/gl/gl_executor.h"
#include "platform/gfx/gl/gl_window_presenter.h"
#include "platform/gfx/repeated_frame.h"
#include "platform/window/window.h"

namespace platform::gfx {

namespace {

// Only the presence of the variable counts, not its value.
std::atomic<bool> framePlanning{std::getenv("SKYVAULT_GL_UNPLANNED") == nullptr};
// The counts are a struct written by the render thread and read by others, so they are copied
// whole under this lock.
std::mutex planCountsMutex;
FramePlanCounts lastPlanCounts;
std::atomic<uint64_t> framesShownInParts{0};

// The render thread: it owns the GL context, replays each frame handed over, shows it and
// answers back-buffer reads. The thread that records frames never waits for it.
class GlBackend : public Backend {
public:
    // Of the frames that repeat the picture shown, one in this many is drawn (about twice a second).
    static constexpr int kRedrawStillPictureEvery = 30;

    GlBackend(Window& owner, bool vsync)
        : owner_(owner), window_(static_cast<SDL_Window*>(owner.NativeHandle())), vsync_(vsync) {}

    ~GlBackend() override {
        {
            // Set under the lock so that the render thread cannot test its wait condition, miss
            // the change and then sleep through the notification.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        // After a failed Start the thread has been joined already and there is nothing to wait
        // for.
        if (thread_.joinable())
            thread_.join();
    }

    bool Start(std::string* error) {
        // The promise lives on this stack and the thread holds a reference to it, so Run must
        // fulfil it on each path out of its set-up. An empty string means success.
        std::promise<std::string> started;
        auto result = started.get_future();
        thread_ = std::thread([this, &started] { Run(started); });
        std::string failure = result.get();
        if (!failure.empty()) {
            thread_.join();
            if (error)
                *error = failure;
            return false;
        }
        return true;
    }

    bool IsBusy() override { return busy_.load(std::memory_order_acquire); }

    bool Submit(CommandList& frame) override {
        {
            std::lock_guard lock(mutex_);
            // A refused frame stays untouched with the caller, who may offer it again.
            if (busy_)
                return false;
            // Swapping avoids a copy and gives the caller the list that Run cleared after an
            // earlier frame.
            std::swap(pending_, frame);
            hasPending_ = true;
            busy_ = true;
        }
        wake_.notify_all();
        return true;
    }

    // Blocks until the render thread has filled argb. A frame submitted before is replayed first,
    // so the read sees it. Returns false when the backend stops before the read is done.
    bool ReadBackBuffer(std::vector<uint32_t>& argb) override {
        std::unique_lock lock(mutex_);
        readTarget_ = &argb;
        readDone_ = false;
        wake_.notify_all();
        done_.wait(lock, [this] { return readDone_ || stop_; });
        readTarget_ = nullptr;
        return readDone_;
    }

private:
    // SDL and EGL keep per-thread records (current context, error state) that a thread they did
    // not start must hand back before it ends.
    static void ReleaseThreadState() {
        // EGL is let go only where it is present and neither SDL nor EGL has a context current on
        // this thread.
        if (SDL_GL_GetCurrentContext() == nullptr && epoxy_has_egl() && eglGetCurrentContext() == EGL_NO_CONTEXT)
            eglReleaseThread();
        SDL_TLSCleanup();
    }

    void Run(std::promise<std::string>& started) {
        SDL_GLContext context = SDL_GL_CreateContext(window_);
        if (!context) {
            started.set_value(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
            ReleaseThreadState();
            return;
        }
        SDL_GL_MakeCurrent(window_, context);
        SDL_GL_SetSwapInterval(vsync_ ? 1 : 0);
        std::string error;
        auto executor = std::make_unique<GlExecutor>();
        if (!executor->Init(&error)) {
            // The executor's destructor makes GL calls, so it has to run before the context is
            // deleted.
            executor.reset();
            SDL_GL_DeleteContext(context);
            ReleaseThreadState();
            started.set_value(error.empty() ? "OpenGL set-up failed" : error);
            return;
        }
        started.set_value({});

        GlWindowPresenter presenter(window_);
        CommandList frame;
        RepeatedFrameCheck shown;
        std::vector<RepeatedFrameCheck::Region> changed;
        int repeats = 0;
        std::unique_lock lock(mutex_);
        while (true) {
            // The test of readDone_ keeps the loop from spinning between a finished read and the
            // moment the reader wakes and clears readTarget_.
            wake_.wait(lock, [this] { return stop_ || hasPending_ || (readTarget_ && !readDone_); });
            // Stopping comes before a pending frame, which is then dropped undrawn.
            if (stop_)
                break;
            if (hasPending_) {
                std::swap(frame, pending_);
                hasPending_ = false;
                // Drawing runs unlocked so that Submit can refuse at once. busy_ is still true, so
                // nothing replaces pending_ meanwhile.
                lock.unlock();
                int width = 0;
                int height = 0;
                owner_.DrawableSize(width, height);
                // A picture that stands still is shown again only now and then (the window may
                // have been covered meanwhile); the back buffer holds it for reads all along. A
                // picture where only a few things moved is drawn again only around them.
                const RepeatedFrameCheck::Change change = shown.Compare(frame, width, height, changed);
                // repeats rises only for a repeated frame: the 1st to 29th in a row are skipped,
                // and the 30th falls through to be shown again from the back buffer without being
                // replayed.
                if (change == RepeatedFrameCheck::Change::Repeats && ++repeats < kRedrawStillPictureEvery) {
                    frame.Clear();
                    lock.lock();
                    busy_.store(false, std::memory_order_release);
                    continue;
                }
                repeats = 0;
                if (change != RepeatedFrameCheck::Change::Repeats) {
                    // Read once, so a change of the switch from another thread cannot split a
                    // frame.
                    const bool planned = framePlanning.load(std::memory_order_relaxed);
                    executor->SetPlanning(planned);
                    executor->Execute(frame, changed);
                    std::lock_guard countsLock(planCountsMutex);
                    lastPlanCounts = planned ? executor->LastPlanCounts() : FramePlanCounts{};
                }
                // With an empty drawable the frame is still replayed, so back-buffer reads stay
                // current, but nothing is presented.
                if (width > 0 && height > 0) {
                    if (change == RepeatedFrameCheck::Change::InRegions) {
                        if (presenter.ShowRegions(*executor, width, height, changed))
                            framesShownInParts.fetch_add(1, std::memory_order_relaxed);
                    } else
                        presenter.ShowWhole(*executor, width, height);
                }
                frame.Clear();
                lock.lock();
                busy_.store(false, std::memory_order_release);
                continue;
            }
            // Reached only with no frame pending. The lock stays held during the read, so the
            // caller's vector cannot go away under it.
            if (readTarget_ && !readDone_) {
                executor->ReadBackBuffer(*readTarget_);
                readDone_ = true;
                done_.notify_all();
            }
        }
        lock.unlock();
        // The lists go first: textures they let go of queue their GL names, which the executor's
        // destructor deletes while the context is still current.
        frame.Clear();
        pending_.Clear();
        executor.reset();
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context);
        ReleaseThreadState();
        // Wakes a reader whose request was not served; it finds stop_ set and returns false.
        done_.notify_all();
    }

    Window& owner_;
    SDL_Window* window_;
    bool vsync_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    CommandList pending_;
    bool hasPending_ = false;
    bool stop_ = false;
    // Atomic because IsBusy reads it without the lock. True from Submit until the frame has been
    // shown or skipped.
    std::atomic<bool> busy_{false};
    std::vector<uint32_t>* readTarget_ = nullptr;
    bool readDone_ = false;
};

}  // namespace

void SetGlFramePlanning(bool on) {
    framePlanning = on;
}

bool GlFramePlanning() {
    return framePlanning;
}

uint64_t GlFramesShownInParts() {
    return framesShownInParts.load(std::memory_order_relaxed);
}

FramePlanCounts LastGlFramePlanCounts() {
    std::lock_guard lock(planCountsMutex);
    return lastPlanCounts;
}

std::unique_ptr<Backend> CreateGlBackend(Window& window, bool vsync, std::string* error) {
    auto backend = std::make_unique<GlBackend>(window, vsync);
    if (!backend->Start(error))
        return nullptr;
    return backend;
}

}  // namespace platform::gfx
