/*
 * Keeps music tracks by handle and passes each handle along lists guarded by one lock. Load queues
 * a track or opens it at once; LoaderPass opens the queued ones, StreamPass refills the playing
 * ones, and a track that failed to open or has finished goes to the release list, which LoaderPass
 * empties. In threaded mode Start gives each pass its own thread: the stream thread wakes on a
 * period, the loader on a signal. Play, pause and fade requests reach the track under the same
 * lock.
 */
#include "engine/sound/bgm_manager.h"

#include <algorithm>

#include "platform/os/clock.h"

CBgmManager CBgmManagerInstance;

namespace {
// The loader thread pauses this long before each item, so that it never hogs the files.
constexpr uint32_t kLoaderPauseMs = 1;

void EraseFirst(std::list<ManagedHandle>& list, ManagedHandle handle) {
    auto found = std::find(list.begin(), list.end(), handle);
    if (found != list.end())
        list.erase(found);
}
}  // namespace

CBgmManager::CBgmManager() : clock_(platform::MonotonicMs), opener_(OpenMusicFile) {}

CBgmManager::~CBgmManager() {
    Stop();
}

void CBgmManager::SetClock(Clock clock) {
    clock_ = clock ? std::move(clock) : Clock(platform::MonotonicMs);
}

void CBgmManager::SetFileOpener(MusicFileOpener opener) {
    opener_ = opener ? std::move(opener) : OpenMusicFile;
}

void CBgmManager::Start(ThreadMode mode) {
    if (running_.load())
        return;
    mode_ = mode;
    // Set before the threads start, because their loops test it on entry and would return at once.
    running_.store(true);
    // The events exist before the threads, so that no early signal is lost.
    streamEvent_ = MakeHeldEvent();
    loaderEvent_ = MakeHeldEvent();
    {
        CScopedLock guard(lock_);
        // Both factors go back to full, so a master volume set before Start does not last.
        volumeFactor_ = 1.0f;
        masterVolume_ = 1.0f;
    }
    if (mode_ == ThreadMode::Threaded) {
        streamThread_.Start(&CBgmManager::StreamThread, this);
        streamThread_.SetPriority(platform::ThreadPriority::TimeCritical);
        loaderThread_.Start(&CBgmManager::LoaderThread, this);
    }
}

void CBgmManager::Stop() {
    // Cleared before the signals, so that a woken thread reads false and leaves its loop. The
    // events are closed only after both joins, since the threads wait on them.
    running_.store(false);
    if (loaderEvent_)
        loaderEvent_->Signal();
    if (streamEvent_)
        streamEvent_->Signal();
    streamThread_.Join();
    loaderThread_.Join();
    CloseHeldHandle(streamEvent_);
    CloseHeldHandle(loaderEvent_);
    // Taken only after the joins: a thread in mid-pass needs this lock to finish, and Join would
    // wait for it forever if it were held here.
    CScopedLock guard(lock_);
    for (auto* list : {&playing_, &loadQueue_, &releaseList_}) {
        for (ManagedHandle handle : *list)
            FreeTrack(handle);
        list->clear();
    }
}

ManagedHandle CBgmManager::Allocate() {
    ManagedHandle handle = 0;
    BgmBuffer* track = tracks_.Alloc(handle);
    if (track != nullptr)
        track->Attach(this, handle);
    return handle;
}

template <typename Fn>
void CBgmManager::WithTrack(ManagedHandle handle, Fn&& fn) {
    CScopedLock guard(lock_);
    if (BgmBuffer* track = FindTrack(handle))
        fn(*track);
}

void CBgmManager::Load(ManagedHandle handle, const std::string& name, bool asynchronous, float volume) {
    BgmBuffer* track = nullptr;
    {
        CScopedLock guard(lock_);
        track = FindTrack(handle);
        if (track == nullptr)
            return;
        // Loading again replaces what the track played; it is listed once.
        EraseFirst(playing_, handle);
        // The track multiplies its own volume by this product: with volumeFactor_ at 1, a volume
        // of 0.8 under a master volume of 0.5 gives 0.4.
        track->Setup(name, volume, volumeFactor_ * masterVolume_);
        if (asynchronous) {
            loadQueue_.push_back(handle);
            if (loaderEvent_)
                loaderEvent_->Signal();
            return;
        }
    }
    // In no list, so no other thread touches or frees the track while it opens.
    const bool opened = track->Open();
    {
        CScopedLock guard(lock_);
        (opened ? playing_ : releaseList_).push_back(handle);
    }
    // LoaderPass does the freeing, so the loader is woken for a track that failed to open.
    if (!opened && loaderEvent_)
        loaderEvent_->Signal();
}

void CBgmManager::Play(ManagedHandle handle, int32_t delayMs) {
    WithTrack(handle, [&](BgmBuffer& track) { track.Play(delayMs); });
}

void CBgmManager::Pause(ManagedHandle handle) {
    WithTrack(handle, [](BgmBuffer& track) { track.Pause(); });
}

void CBgmManager::FadeOut(ManagedHandle handle, int32_t durationMs, int32_t delayMs, bool stopAfter) {
    // With a duration of 0 or less the volume drops to 0 at once and stopAfter has no effect: the
    // track stays listed, silent.
    WithTrack(handle, [&](BgmBuffer& track) { track.SetFade(durationMs, delayMs, 0.0f, stopAfter); });
}

void CBgmManager::FadeTo(ManagedHandle handle, int32_t durationMs, int32_t delayMs, float volume) {
    // The fade is linear from the volume at the time of this call: from 1.0 to 0.5 over 1000 ms,
    // the volume 250 ms in is 0.875.
    WithTrack(handle, [&](BgmBuffer& track) { track.SetFade(durationMs, delayMs, volume, false); });
}

void CBgmManager::StartInSync(ManagedHandle handle, ManagedHandle partner) {
    CScopedLock guard(lock_);
    BgmBuffer* track = FindTrack(handle);
    // Both handles must have a track and differ; otherwise nothing happens and the track is not
    // started.
    if (track != nullptr && FindTrack(partner) != nullptr && handle != partner)
        track->StartInSyncWith(partner);
}

void CBgmManager::SetMasterVolume(float volume) {
    CScopedLock guard(lock_);
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Tracks still being opened take the new volume too, not only the playing ones.
    for (const auto* list : {&playing_, &loadQueue_}) {
        for (ManagedHandle handle : *list) {
            if (BgmBuffer* track = FindTrack(handle))
                track->SetMasterFactor(volumeFactor_ * masterVolume_);
        }
    }
}

float CBgmManager::MasterVolume() const {
    CScopedLock guard(lock_);
    return masterVolume_;
}

bool CBgmManager::IsPlaying(ManagedHandle handle) {
    CScopedLock guard(lock_);
    // Being listed is what counts: a paused or delayed track gives true once opened, one still in
    // the load queue gives false.
    return std::find(playing_.begin(), playing_.end(), handle) != playing_.end();
}

void CBgmManager::StreamPass() {
    bool retired = false;
    {
        CScopedLock guard(lock_);
        for (auto it = playing_.begin(); it != playing_.end();) {
            BgmBuffer* track = FindTrack(*it);
            if (track == nullptr) {
                it = playing_.erase(it);
            } else if (track->Update()) {
                // The handle is copied before the erase, which invalidates the iterator.
                releaseList_.push_back(*it);
                it = playing_.erase(it);
                retired = true;
            } else {
                ++it;
            }
        }
    }
    // Signalled after the lock is released, so the woken loader does not run straight into it.
    if (retired && loaderEvent_)
        loaderEvent_->Signal();
}

void CBgmManager::LoaderPass() {
    for (;;) {
        ManagedHandle handle = 0;
        {
            CScopedLock guard(lock_);
            if (loadQueue_.empty())
                break;
            // Only read, not removed: while the track opens it stays in the queue, where
            // SetMasterVolume still reaches it.
            handle = loadQueue_.front();
        }
        if (mode_ == ThreadMode::Threaded)
            platform::SleepMs(kLoaderPauseMs);
        // Opened outside the lock: the track is only in the load queue, which no other thread
        // empties.
        BgmBuffer* track = FindTrack(handle);
        const bool opened = track != nullptr && track->Open();
        CScopedLock guard(lock_);
        EraseFirst(loadQueue_, handle);
        (opened ? playing_ : releaseList_).push_back(handle);
    }
    for (;;) {
        {
            CScopedLock guard(lock_);
            if (releaseList_.empty())
                break;
        }
        if (mode_ == ThreadMode::Threaded)
            platform::SleepMs(kLoaderPauseMs);
        // Freed under the lock, so that no request of the front end finds the track half gone.
        CScopedLock guard(lock_);
        // Still there after the pause without the lock: other code adds at the back, and only this
        // loop and Stop, after its joins, remove handles.
        const ManagedHandle handle = releaseList_.front();
        releaseList_.pop_front();
        FreeTrack(handle);
    }
}

void CBgmManager::FreeTrack(ManagedHandle handle) {
    tracks_.Free(handle);
}

void CBgmManager::StreamThread(void* self) {
    auto* manager = static_cast<CBgmManager*>(self);
    while (manager->running_.load()) {
        // Nothing signals this event but Stop: it paces the refills.
        manager->streamEvent_->WaitFor(kStreamPeriodMs);
        // Tested again because Stop may have ended the wait; without this a further pass would run
        // during shutdown.
        if (!manager->running_.load())
            break;
        manager->StreamPass();
    }
}

void CBgmManager::LoaderThread(void* self) {
    auto* manager = static_cast<CBgmManager*>(self);
    while (manager->running_.load()) {
        // There is no timeout here, so whoever adds to the load queue or the release list has to
        // signal, or the handle sits there until the next signal.
        manager->loaderEvent_->Wait();
        if (!manager->running_.load())
            break;
        manager->LoaderPass();
    }
}
