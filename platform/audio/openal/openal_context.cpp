/*
 * Owns the process's current AL context and settles who deletes AL names when a device and its
 * buffers die in either order. Objects register in the DeviceLink they share with the context.
 * Whichever comes first, the context's destructor or the object's Unlink, releases the names under
 * the link's mutex. The shared_ptr keeps that mutex alive for buffers that outlast the device.
 */
#include "platform/audio/openal/openal_context.h"

#include <AL/alext.h>

#include <atomic>

namespace platform::audio::openal {

namespace {
std::atomic<bool> contextOpen{false};
}  // namespace

std::unique_ptr<OpenAlContext> OpenAlContext::Create(ALCdevice* device, const ALCint* attributes) {
    if (device == nullptr)
        return nullptr;
    bool expected = false;
    // Claims the process-wide slot in one atomic step before any context is touched, so a losing
    // caller closes its own device and leaves the current context alone.
    if (!contextOpen.compare_exchange_strong(expected, true)) {
        alcCloseDevice(device);
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context != nullptr)
            alcDestroyContext(context);
        alcCloseDevice(device);
        contextOpen.store(false);
        return nullptr;
    }
    alDistanceModel(AL_NONE);
    return std::unique_ptr<OpenAlContext>(new OpenAlContext(device, context));
}

OpenAlContext::OpenAlContext(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context), link_(std::make_shared<DeviceLink>()) {
    // The extension query needs a current context, which Create has set by now.
    link_->directChannels = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
}

OpenAlContext::~OpenAlContext() {
    {
        // This must come before the context is destroyed, as the names can be deleted only while
        // it is current. Clearing open makes buffers created later register nowhere and get no
        // source.
        std::lock_guard lock(link_->mutex);
        for (ContextObject* object : link_->objects)
            object->ReleaseAlObjects();
        link_->objects.clear();
        link_->open = false;
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
    // Freed last; otherwise a new context could become current and then be unset by the teardown
    // above.
    contextOpen.store(false);
}

const char* OpenAlContext::Name() const {
    const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    return name != nullptr ? name : "";
}

LinkedObject::LinkedObject(std::shared_ptr<DeviceLink> link) : link_(std::move(link)) {
    std::lock_guard lock(link_->mutex);
    if (link_->open)
        link_->objects.insert(this);
}

LinkedObject::~LinkedObject() {
    // The derived part is gone here, so only forget the object; Unlink released its names.
    if (unlinked_)
        return;
    std::lock_guard lock(link_->mutex);
    link_->objects.erase(this);
}

void LinkedObject::Unlink() {
    if (unlinked_)
        return;
    unlinked_ = true;
    std::lock_guard lock(link_->mutex);
    // Nothing is erased when the context's destructor has already released this object, or when
    // the link was closed before it could register.
    if (link_->objects.erase(this) != 0)
        ReleaseAlObjects();
}

ALenum AlFormatOf(uint16_t channels, uint16_t bitsPerSample) {
    if (channels == 1)
        return bitsPerSample == 8 ? AL_FORMAT_MONO8 : bitsPerSample == 16 ? AL_FORMAT_MONO16 : 0;
    if (channels == 2)
        return bitsPerSample == 8 ? AL_FORMAT_STEREO8 : bitsPerSample == 16 ? AL_FORMAT_STEREO16 : 0;
    return 0;
}

ALuint CreatePlainSource(const DeviceLink& link) {
    // Drops any older error, which would otherwise be taken for a failure of alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return 0;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    if (link.directChannels)
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return source;
}

}  // namespace platform::audio::openal
