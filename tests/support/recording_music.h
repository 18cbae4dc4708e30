/*
 * Stands in for the music service by turning its calls into text lines in one public list that
 * tests compare. The constructor installs the object and keeps the service it replaced, which the
 * destructor puts back, so nested recorders must end in reverse order of creation.
 */
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "game/music_front.h"

namespace test_support {

// Records what the music front asks of the music service, one line per call ("load 1
// data/bgm/op.ogg now 0.90", "play 1 0" ...). It serves the music front while it lives.
class RecordingMusic : public IMusicService {
public:
    RecordingMusic() : previous_(SetMusicService(this)) {}
    ~RecordingMusic() override { SetMusicService(previous_); }
    RecordingMusic(const RecordingMusic&) = delete;
    RecordingMusic& operator=(const RecordingMusic&) = delete;

    // Handles count up from 1 and the call itself is not logged, so a test can tell beforehand
    // which number its lines will carry.
    ManagedHandle Allocate() override { return ++lastHandle; }
    void Load(ManagedHandle h, const char* path, bool async, float volume) override {
        Log("load " + std::to_string(h) + " " + path + (async ? " async " : " now ") + Num(volume));
    }
    void Play(ManagedHandle h, int32_t delay) override {
        Log("play " + std::to_string(h) + " " + std::to_string(delay));
    }
    void Pause(ManagedHandle h) override { Log("pause " + std::to_string(h)); }
    // The last word appears only when the flag is set: "fadeout 1 500 0 stop" against "fadeout 1
    // 500 0".
    void FadeOut(ManagedHandle h, int32_t ms, int32_t delay, bool stop) override {
        Log("fadeout " + std::to_string(h) + " " + std::to_string(ms) + " " + std::to_string(delay) +
            (stop ? " stop" : ""));
    }
    void FadeTo(ManagedHandle h, int32_t ms, int32_t delay, float volume) override {
        Log("fadeto " + std::to_string(h) + " " + std::to_string(ms) + " " + std::to_string(delay) + " " + Num(volume));
    }
    void StartInSync(ManagedHandle h, ManagedHandle partner) override {
        Log("sync " + std::to_string(h) + " " + std::to_string(partner));
    }
    void SetMasterVolume(float volume) override { Log("master " + Num(volume)); }

    std::vector<std::string> calls;
    ManagedHandle lastHandle = 0;

private:
    // Two fixed decimals hide float rounding, so 0.9f reads "0.90". Text beyond 15 characters is
    // cut off.
    static std::string Num(float v) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", v);
        return text;
    }
    void Log(std::string call) { calls.push_back(std::move(call)); }

    IMusicService* previous_;
};

}  // namespace test_support
