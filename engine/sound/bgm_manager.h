#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <string>

#include "engine/app/critical_section.h"
#include "engine/app/thread.h"
#include "engine/sound/bgm_buffer.h"
#include "engine/sound/music_source.h"
#include "engine/util/handle_manager.h"

// The music service: tracks addressed by handles, a time-critical stream thread that refills
// the playing tracks every 16 ms and runs their fades, and a loader thread that opens tracks in
// the background and frees finished ones.
class CBgmManager {
public:
    // Threaded: the two threads run. Manual: no threads; the owner calls StreamPass and
    // LoaderPass itself (tests step the service without real time).
    enum class ThreadMode { Threaded, Manual };
    using Clock = std::function<uint64_t()>;

    static constexpr uint32_t kStreamPeriodMs = 16;

    CBgmManager();
    ~CBgmManager();
    CBgmManager(const CBgmManager&) = delete;
    CBgmManager& operator=(const CBgmManager&) = delete;

    void Start(ThreadMode mode = ThreadMode::Threaded);
    // Ends both threads, then frees every track of the three lists.
    void Stop();

    ManagedHandle Allocate();
    // Prepares the track for the file and opens it at once or on the loader thread.
    void Load(ManagedHandle handle, const std::string& name, bool asynchronous, float volume);
    void Play(ManagedHandle handle, int32_t delayMs);
    void Pause(ManagedHandle handle);
    void FadeOut(ManagedHandle handle, int32_t durationMs, int32_t delayMs, bool stopAfter);
    void FadeTo(ManagedHandle handle, int32_t durationMs, int32_t delayMs, float volume);
    // The first track takes over the partner's current position.
    void StartInSync(ManagedHandle handle, ManagedHandle partner);
    void SetMasterVolume(float volume);
    float MasterVolume() const;

    // One pass of the stream thread: refills every playing track, retires finished ones.
    void StreamPass();
    // One pass of the loader thread: opens queued tracks, frees released ones.
    void LoaderPass();

    // Milliseconds for fades and delayed starts; the monotonic clock unless replaced (tests).
    void SetClock(Clock clock);
    // Where music files are opened; the archives unless replaced (tests, tools).
    void SetFileOpener(MusicFileOpener opener);

    // What tracks and the tests look at, under the lock.
    uint64_t Now() const { return clock_(); }
    CCriticalSection& Lock() { return lock_; }
    BgmBuffer* FindTrack(ManagedHandle handle) { return handle != 0 ? tracks_.Find(handle) : nullptr; }
    const MusicFileOpener& FileOpener() const { return opener_; }
    bool IsPlaying(ManagedHandle handle);

private:
    static void StreamThread(void* self);
    static void LoaderThread(void* self);
    // Applies `fn` to the live track under the lock; stale handles do nothing.
    template <typename Fn>
    void WithTrack(ManagedHandle handle, Fn&& fn);
    void FreeTrack(ManagedHandle handle);

    CThread streamThread_;
    CThread loaderThread_;
    HeldEvent streamEvent_;
    HeldEvent loaderEvent_;
    std::atomic<bool> running_{false};
    ThreadMode mode_ = ThreadMode::Threaded;
    mutable CCriticalSection lock_;
    CHandleManagerEx<BgmBuffer> tracks_;
    std::list<ManagedHandle> playing_;
    std::list<ManagedHandle> loadQueue_;
    std::list<ManagedHandle> releaseList_;
    float masterVolume_ = 1.0f;
    float volumeFactor_ = 1.0f;
    Clock clock_;
    MusicFileOpener opener_;
};

extern CBgmManager CBgmManagerInstance;
