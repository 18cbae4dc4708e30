#pragma once

#include <atomic>
#include <string>

#include "engine/sound/ds_buffer.h"
#include "engine/util/handle_manager.h"

// The loaded sound effects, each in its own buffer, addressed by handles. Effects are loaded on
// the system loader thread while the game thread plays others; the handle table's lock is the
// only lock, and an effect is never freed while it is played.
class CSoundEffectManager {
public:
    CSoundEffectManager() = default;
    ~CSoundEffectManager();
    CSoundEffectManager(const CSoundEffectManager&) = delete;
    CSoundEffectManager& operator=(const CSoundEffectManager&) = delete;

    // Master volume 1.0.
    void Start();
    // Frees every effect still loaded, before the sound device goes; their handles go stale.
    void Release();

    // Handle 0 when the sound cannot be loaded (silently: a missing sound plays nothing).
    ManagedHandle LoadEffect(const std::string& name);
    // Handle 0 when the sound is empty or cannot be played; for sounds made in memory.
    ManagedHandle LoadEffectFromData(const platform::audio::PcmFormat& format, const void* data, uint32_t size);
    // False for handle 0 or a stale handle.
    bool FreeEffect(ManagedHandle handle);
    // Restarts the effect from its beginning, once; handle 0 or a stale handle does nothing.
    void PlayEffect(ManagedHandle handle);
    // The effect's volume becomes master volume x volume.
    void SetEffectVolume(ManagedHandle handle, float volume);
    // Clamped to 0..1; effects loaded from now on start at it, loaded ones keep theirs.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_.load(); }

    // The effect's buffer, null for a stale handle (tests read its volume and state).
    CDSBuffer* FindEffect(ManagedHandle handle);

private:
    // Steps 1, 3 and 4 of loading around `load`, which fills the new buffer.
    template <typename LoadFn>
    ManagedHandle LoadInto(LoadFn&& load);

    CHandleManager<CDSBuffer*> effects_;
    // Set on the game thread, read by loads on the loader thread.
    std::atomic<float> masterVolume_{1.0f};
};

extern CSoundEffectManager CSoundEffectManagerInstance;
