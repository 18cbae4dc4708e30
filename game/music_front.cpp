/*
 * Keeps one current background track, as a handle and a path, and steers it through a replaceable
 * music service; it also loads, plays and frees a table of system sounds. Opening a track fades
 * the old handle out, then allocates and loads a new one and makes it current, so calls without a
 * path act on that one. System sounds do not use the music service: they go to the sound effect
 * manager, or to a sink while one is set.
 */
#include "game/music_front.h"

#include <cstdio>
#include <string>

#include "engine/sound/bgm_manager.h"
#include "engine/sound/sound_effect_manager.h"
#include "engine/util/hash_name.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/save/score_data.h"
#include "game/system_sound_sink.h"

namespace {

class ProgramMusicService final : public IMusicService {
public:
    ManagedHandle Allocate() override { return CBgmManagerInstance.Allocate(); }
    void Load(ManagedHandle handle, const char* path, bool asynchronous, float volume) override {
        CBgmManagerInstance.Load(handle, path, asynchronous, volume);
    }
    void Play(ManagedHandle handle, int32_t delayMs) override { CBgmManagerInstance.Play(handle, delayMs); }
    void Pause(ManagedHandle handle) override { CBgmManagerInstance.Pause(handle); }
    void FadeOut(ManagedHandle handle, int32_t durationMs, int32_t delayMs, bool stopAfter) override {
        CBgmManagerInstance.FadeOut(handle, durationMs, delayMs, stopAfter);
    }
    void FadeTo(ManagedHandle handle, int32_t durationMs, int32_t delayMs, float volume) override {
        CBgmManagerInstance.FadeTo(handle, durationMs, delayMs, volume);
    }
    void StartInSync(ManagedHandle handle, ManagedHandle partner) override {
        CBgmManagerInstance.StartInSync(handle, partner);
    }
    void SetMasterVolume(float volume) override { CBgmManagerInstance.SetMasterVolume(volume); }
};

ProgramMusicService programMusic;
// Never null: SetMusicService puts programMusic in place of a null service, so the calls below
// need no check.
IMusicService* music = &programMusic;
// 0 means no current track.
ManagedHandle currentBgmHandle = 0;
std::string currentBgmPath;
ManagedHandle seTable[kSystemSoundCount] = {};
ISystemSoundSink* soundSink = nullptr;

constexpr float kPercent = 0.01f;
// Both volume settings top out below full: 100 percent gives 100 x 0.01 x 0.75 = 0.75.
constexpr float kMasterScale = 0.75f;

void RecordHeard(const char* path) {
    if (ProgressMayChange())
        GetScoreData()->MarkMusicHeard(path);
}

// Fades the current track out over a second and opens the new one as current.
ManagedHandle ReplaceCurrent(const char* path, bool asynchronous) {
    // This has to come before the handle is replaced, since nothing here remembers the old one
    // afterwards.
    music->FadeOut(currentBgmHandle, 1000, 0, true);
    ManagedHandle handle = music->Allocate();
    music->Load(handle, path, asynchronous, IsQuietBgm(path) ? 0.9f : 1.0f);
    currentBgmHandle = handle;
    currentBgmPath = path;
    RecordHeard(path);
    return handle;
}

}  // namespace

IMusicService* SetMusicService(IMusicService* service) {
    IMusicService* previous = music;
    music = service ? service : &programMusic;
    return previous;
}

void PlayBgm(const char* path) {
    if (path == nullptr) {
        music->Play(currentBgmHandle, 0);
        return;
    }
    ManagedHandle handle = ReplaceCurrent(path, true);
    // The delay is half of the old track's 1000 ms fade, so the two overlap.
    music->Play(handle, 500);
}

void PlayBgmAtOnce(const char* path) {
    if (path == nullptr)
        return;
    ReplaceCurrent(path, false);
}

void CrossFadeBgm(const char* path, int32_t timeMs, bool keepPosition) {
    if (path == nullptr)
        return;
    ManagedHandle old = currentBgmHandle;
    // With timeMs 2000 the old track fades from 1000 ms to 3000 ms, the same span in which the new
    // one rises.
    music->FadeOut(old, timeMs, timeMs / 2, true);
    ManagedHandle handle = music->Allocate();
    music->Load(handle, path, true, 0.0f);
    if (keepPosition)
        music->StartInSync(handle, old);
    else
        music->Play(handle, 0);
    music->FadeTo(handle, timeMs, 1000, 1.0f);
    currentBgmHandle = handle;
    currentBgmPath = path;
    RecordHeard(path);
}

void FadeBgm(int32_t timeMs, int32_t percent) {
    music->FadeTo(currentBgmHandle, timeMs, 0, static_cast<float>(percent) / 100.0f);
}

void FadeOutBgm(int32_t timeMs, int32_t delayMs) {
    music->FadeOut(currentBgmHandle, timeMs, delayMs, true);
    // The fading track now ends on its own: later calls such as FadeBgm no longer reach it.
    currentBgmHandle = 0;
}

void StopBgm() { music->Pause(currentBgmHandle); }

void SetBgmVolume(int32_t percent) {
    music->SetMasterVolume(static_cast<float>(percent) * kPercent * kMasterScale);
}

uint32_t GetCurrentBgmHash() { return HashName(currentBgmPath.data(), currentBgmPath.size()); }
ManagedHandle GetCurrentBgmHandle() { return currentBgmHandle; }

void LoadSystemSounds() {
    for (int32_t n = 0; n < kSystemSoundCount; ++n) {
        char path[32];
        // Three digits with leading zeros, so n = 7 opens "data/se/007.wav".
        std::snprintf(path, sizeof path, "data/se/%03d.wav", n);
        seTable[n] = CSoundEffectManagerInstance.LoadEffect(path);
    }
}

void ReleaseSystemSounds() {
    for (ManagedHandle& handle : seTable) {
        if (handle != 0)
            CSoundEffectManagerInstance.FreeEffect(handle);
        // Cleared so that a second release skips the entry and GetSystemSound reports 0.
        handle = 0;
    }
}

void PlaySE(int32_t n) {
    if (n < 0 || n >= kSystemSoundCount)
        return;
    // A sink replaces the manager's playback and gets the sound's number along with its handle.
    if (soundSink != nullptr)
        soundSink->Play(n, seTable[n]);
    else
        CSoundEffectManagerInstance.PlayEffect(seTable[n]);
}

ISystemSoundSink* SetSystemSoundSink(ISystemSoundSink* sink) {
    ISystemSoundSink* previous = soundSink;
    soundSink = sink;
    return previous;
}

void SetSEVolume(int32_t percent) {
    CSoundEffectManagerInstance.SetMasterVolume(static_cast<float>(percent) * kPercent * kMasterScale);
    // Each effect is put back to 1.0, which leaves the scaling to the master volume.
    for (ManagedHandle handle : seTable)
        CSoundEffectManagerInstance.SetEffectVolume(handle, 1.0f);
}

ManagedHandle GetSystemSound(int32_t n) { return n >= 0 && n < kSystemSoundCount ? seTable[n] : 0; }
