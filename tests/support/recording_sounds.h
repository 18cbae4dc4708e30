#pragma once

#include <cstdint>
#include <vector>

#include "game/system_sound_sink.h"

namespace test_support {

// Lists the system sounds the front end plays (PlaySE), in order, while it lives.
class RecordingSounds : public ISystemSoundSink {
public:
    RecordingSounds() : previous_(SetSystemSoundSink(this)) {}
    ~RecordingSounds() override { SetSystemSoundSink(previous_); }
    RecordingSounds(const RecordingSounds&) = delete;
    RecordingSounds& operator=(const RecordingSounds&) = delete;

    void Play(int32_t n, ManagedHandle /*handle*/) override { played.push_back(n); }

    std::vector<int32_t> played;

private:
    ISystemSoundSink* previous_;
};

}  // namespace test_support
