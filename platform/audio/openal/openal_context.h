#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <mutex>
#include <set>

namespace platform::audio::openal {

// An OpenAL object (source and buffers) that must let go of its AL names before the context goes.
class ContextObject {
public:
    virtual ~ContextObject() = default;
    // Deletes the AL names; called with the link's mutex held, while the context is current.
    virtual void ReleaseAlObjects() = 0;
};

// What a device shares with the buffers it made. Every AL call of a buffer happens under the
// mutex and only while `open`, so a buffer outliving its device does nothing instead of
// touching a destroyed context.
struct DeviceLink {
    std::mutex mutex;
    bool open = true;
    std::set<ContextObject*> objects;
    bool directChannels = false;  // AL_SOFT_direct_channels: music and effects are played as they are
};

// One ALC device with its context, made current for the whole process. OpenAL's current
// context is process-wide, so only one of these may be open at a time.
class OpenAlContext {
public:
    ~OpenAlContext();
    OpenAlContext(const OpenAlContext&) = delete;
    OpenAlContext& operator=(const OpenAlContext&) = delete;

    // Takes over an opened ALC device and makes a context on it; null (device closed) on failure
    // or while another context is open.
    static std::unique_ptr<OpenAlContext> Create(ALCdevice* device, const ALCint* attributes);

    ALCdevice* Device() const { return device_; }
    const std::shared_ptr<DeviceLink>& Link() const { return link_; }
    const char* Name() const;

private:
    OpenAlContext(ALCdevice* device, ALCcontext* context);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::shared_ptr<DeviceLink> link_;
};

// Registers an object with its link for its lifetime.
class LinkedObject : public ContextObject {
protected:
    explicit LinkedObject(std::shared_ptr<DeviceLink> link);
    ~LinkedObject() override;
    // Call from the derived destructor: releases the AL names unless the device already did.
    void Unlink();

    std::shared_ptr<DeviceLink> link_;

private:
    bool unlinked_ = false;
};

// AL format enum of a PCM layout; 0 when OpenAL has none for it.
ALenum AlFormatOf(uint16_t channels, uint16_t bitsPerSample);

// A source for 2-D playback: relative to the listener, no distance attenuation, channels
// played as they are when the device allows it. 0 on failure.
ALuint CreatePlainSource(const DeviceLink& link);

}  // namespace platform::audio::openal
