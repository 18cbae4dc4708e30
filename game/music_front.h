#pragma once

#include <cstdint>

#include "engine/util/handle_manager.h"

// What the music front asks of the music service; the program's one CBgmManager serves it, tests
// record the calls.
class IMusicService {
public:
    virtual ~IMusicService() = default;
    virtual ManagedHandle Allocate() = 0;
    virtual void Load(ManagedHandle handle, const char* path, bool asynchronous, float volume) = 0;
    virtual void Play(ManagedHandle handle, int32_t delayMs) = 0;
    virtual void Pause(ManagedHandle handle) = 0;
    virtual void FadeOut(ManagedHandle handle, int32_t durationMs, int32_t delayMs, bool stopAfter) = 0;
    virtual void FadeTo(ManagedHandle handle, int32_t durationMs, int32_t delayMs, float volume) = 0;
    virtual void StartInSync(ManagedHandle handle, ManagedHandle partner) = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

// Replaces the music service (null restores the program's own); returns the previous one.
IMusicService* SetMusicService(IMusicService* service);

// Music is changed only through these, which keep one current track.

// With a path: the current track fades out over 1000 ms; the new one is loaded in the background
// (volume 0.9 for the quiet tracks) and starts 500 ms later. Without: the current track starts
// or resumes at once. This is the music service's own rule, for every caller; some fighters'
// lists of the services they call describe a new track that "fades in over 500 ms" and a null
// path that stops the music.
void PlayBgm(const char* path);
// Like PlayBgm with a path, but the new track is opened at once and left prepared; a later
// PlayBgm(nullptr) starts it. Without a path nothing happens.
void PlayBgmAtOnce(const char* path);
// The current track fades out over `timeMs` from timeMs / 2 on; the new one fades in from
// volume 0 to 1 over `timeMs` from 1000 ms on, from the old one's position when keepPosition.
void CrossFadeBgm(const char* path, int32_t timeMs, bool keepPosition);
// The current track fades to `percent` of its volume over `timeMs` and plays on: the fighters'
// lists of the services they call describe it so, and the music service has no call of its own
// for it.
void FadeBgm(int32_t timeMs, int32_t percent);
// The current track fades out and stops; there is no current track afterwards.
void FadeOutBgm(int32_t timeMs, int32_t delayMs);
// Pauses the current track; it stays current.
void StopBgm();
void SetBgmVolume(int32_t percent);
uint32_t GetCurrentBgmHash();
ManagedHandle GetCurrentBgmHandle();

// The 128 system sounds, loaded by loader job 1 from "data/se/%03d.wav".
constexpr int32_t kSystemSoundCount = 128;
void LoadSystemSounds();
void ReleaseSystemSounds();
// Plays system sound n from its start; n outside 0..127 is ignored.
void PlaySE(int32_t n);
void SetSEVolume(int32_t percent);
ManagedHandle GetSystemSound(int32_t n);
