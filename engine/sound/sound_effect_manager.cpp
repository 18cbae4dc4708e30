/*
 * Keeps sound effects in heap-allocated buffers that callers name by handle. Both loading calls go
 * through LoadInto, which takes a slot, fills a buffer and undoes both steps if the load fails.
 * Playing and volume changes look the handle up first, so a stale one simply ends the call.
 */
#include "engine/sound/sound_effect_manager.h"

#include <algorithm>
#include <vector>

#include "engine/sound/volume.h"

CSoundEffectManager CSoundEffectManagerInstance;

CSoundEffectManager::~CSoundEffectManager() {
    Release();
}

void CSoundEffectManager::Start() {
    masterVolume_ = 1.0f;
}

void CSoundEffectManager::Release() {
    std::vector<ManagedHandle> loaded;
    // Handles are gathered first because ForEachLive holds the table's lock during the walk, while
    // FreeEffect takes that lock itself and changes the table.
    effects_.ForEachLive([&](ManagedHandle handle, CDSBuffer*) { loaded.push_back(handle); });
    for (ManagedHandle handle : loaded)
        FreeEffect(handle);
}

template <typename LoadFn>
ManagedHandle CSoundEffectManager::LoadInto(LoadFn&& load) {
    ManagedHandle handle = 0;
    CDSBuffer** slot = effects_.Alloc(handle);
    if (slot == nullptr)
        return 0;
    auto* buffer = new CDSBuffer();
    *slot = buffer;
    // A reused slot keeps its old value, so the pointer is cleared before the handle is freed;
    // otherwise the next Alloc would hand out a slot pointing at a deleted buffer.
    if (!load(*buffer)) {
        *slot = nullptr;
        delete buffer;
        effects_.Free(handle);
        return 0;
    }
    buffer->SetVolume(BufferVolumeOf(masterVolume_));
    return handle;
}

ManagedHandle CSoundEffectManager::LoadEffect(const std::string& name) {
    return LoadInto([&](CDSBuffer& buffer) { return buffer.Load(name); });
}

ManagedHandle CSoundEffectManager::LoadEffectFromData(const platform::audio::PcmFormat& format, const void* data,
                                                      uint32_t size) {
    if (data == nullptr)
        return 0;
    return LoadInto([&](CDSBuffer& buffer) { return buffer.CreateWithData(size, format, data); });
}

bool CSoundEffectManager::FreeEffect(ManagedHandle handle) {
    if (handle == 0)
        return false;
    CDSBuffer** slot = effects_.Find(handle);
    if (slot == nullptr)
        return false;
    // The pointer is copied out first: once Free returns, a load on another thread may take this
    // slot.
    CDSBuffer* buffer = *slot;
    *slot = nullptr;
    effects_.Free(handle);
    delete buffer;
    return true;
}

CDSBuffer* CSoundEffectManager::FindEffect(ManagedHandle handle) {
    if (handle == 0)
        return nullptr;
    CDSBuffer** slot = effects_.Find(handle);
    return slot != nullptr ? *slot : nullptr;
}

void CSoundEffectManager::PlayEffect(ManagedHandle handle) {
    CDSBuffer* buffer = FindEffect(handle);
    if (buffer == nullptr || !buffer->HasBuffer())
        return;
    // Each effect has one buffer, so a second play cuts off the first instead of overlapping it.
    buffer->StopIfPlaying();
    buffer->Rewind();
    buffer->Play(false);
}

void CSoundEffectManager::SetEffectVolume(ManagedHandle handle, float volume) {
    CDSBuffer* buffer = FindEffect(handle);
    if (buffer == nullptr)
        return;
    // Computed afresh from both factors, not from the buffer's current volume: master 0.5 and
    // volume 0.5 give 0.25, which is -2000.
    buffer->SetVolume(BufferVolumeOf(masterVolume_ * volume));
}

void CSoundEffectManager::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}
