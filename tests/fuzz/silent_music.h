#pragma once

#include "game/music_front.h"

// A music service that plays nothing: fuzz targets run no music service, and scripts ask for
// music.
class SilentMusic : public IMusicService {
public:
    ManagedHandle Allocate() override { return 1; }
    void Load(ManagedHandle, const char*, bool, float) override {}
    void Play(ManagedHandle, int32_t) override {}
    void Pause(ManagedHandle) override {}
    void FadeOut(ManagedHandle, int32_t, int32_t, bool) override {}
    void FadeTo(ManagedHandle, int32_t, int32_t, float) override {}
    void StartInSync(ManagedHandle, ManagedHandle) override {}
    void SetMasterVolume(float) override {}
};

// Installs one for the whole fuzzing run.
inline void UseSilentMusic() {
    static SilentMusic music;
    static IMusicService* const previous = SetMusicService(&music);
    (void)previous;
}
