#pragma once

#include <cstdint>

#include "engine/util/handle_manager.h"

// What plays a system sound (PlaySE): the program's sound-effect manager, or what a test puts in
// its place to hear which sounds the menus and scenes play.
class ISystemSoundSink {
public:
    virtual ~ISystemSoundSink() = default;
    virtual void Play(int32_t n, ManagedHandle handle) = 0;
};

// Replaces what plays the system sounds (null restores the sound-effect manager); returns the
// previous one.
ISystemSoundSink* SetSystemSoundSink(ISystemSoundSink* sink);
