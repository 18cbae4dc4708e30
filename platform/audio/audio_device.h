#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform::audio {

// Linear PCM as the sounds and the music decoder deliver it: 8-bit unsigned or 16-bit signed
// little-endian samples, one or two interleaved channels.
struct PcmFormat {
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;

    uint32_t BytesPerFrame() const { return static_cast<uint32_t>(channels) * bitsPerSample / 8; }
    uint32_t BytesPerSecond() const { return BytesPerFrame() * sampleRate; }
    // True for the formats every backend plays.
    bool IsPlayable() const;
};

// Volumes are hundredths of a decibel, -10000 (silent) to 0 (full), as the engine counts them.
constexpr int32_t kSilentMillibels = -10000;
// The linear gain of a volume in hundredths of a decibel: 10^(mB / 2000); -10000 or less is 0.
float MillibelsToGain(int32_t millibels);

// A sound held whole by the device, played from its start on demand (sound effects).
class SoundBuffer {
public:
    virtual ~SoundBuffer() = default;

    // Replaces the sound. Stops it first. False when the format cannot be played or the device
    // refused the data; the buffer is then empty.
    virtual bool SetData(const PcmFormat& format, const void* data, size_t bytes) = 0;
    // Plays from the current position, once or looping.
    virtual void Play(bool looping) = 0;
    // Stops; the next Play starts from the beginning.
    virtual void Stop() = 0;
    virtual void Rewind() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(int32_t millibels) = 0;
    // The volume last set (0 when never set).
    virtual int32_t Volume() const = 0;
    // Bytes of sound held.
    virtual size_t Size() const = 0;
};

// A music stream: a queue of chunks that the device plays one after another. The owner appends
// chunks and takes back the played ones; when the queue runs dry while playing, the stream
// stops by itself and plays again on the next Play.
class StreamBuffer {
public:
    enum class State { Initial, Playing, Paused, Stopped };

    virtual ~StreamBuffer() = default;

    virtual const PcmFormat& Format() const = 0;
    // Appends a chunk (a whole number of frames). False when the device refused it.
    virtual bool Queue(const void* data, size_t bytes) = 0;
    // Removes the chunks played to their end from the head of the queue; returns how many.
    virtual uint32_t ReclaimPlayed() = 0;
    // Chunks in the queue, played ones not yet reclaimed included.
    virtual uint32_t QueuedChunks() const = 0;
    // Frames played from the head of the queue (played chunks not yet reclaimed included).
    virtual uint64_t FramesPlayedInQueue() const = 0;
    virtual void Play() = 0;
    // Holds the position; Play resumes.
    virtual void Pause() = 0;
    // Stops and drops every queued chunk.
    virtual void Stop() = 0;
    virtual State GetState() const = 0;
    virtual void SetVolume(int32_t millibels) = 0;
    virtual int32_t Volume() const = 0;
};

// One open sound device with its mixer. Buffers made by a device stay safe to call after the
// device has gone: they then hold nothing and play nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // An empty sound buffer; null when the device cannot make one.
    virtual std::unique_ptr<SoundBuffer> CreateSoundBuffer() = 0;
    // An empty stream in the given format; null when the format cannot be played.
    virtual std::unique_ptr<StreamBuffer> CreateStreamBuffer(const PcmFormat& format) = 0;
    // The name the backend reports for the device.
    virtual const char* Name() const = 0;
};

// A device that mixes into memory only when asked: tests listen to exactly what would be heard.
class LoopbackDevice : public AudioDevice {
public:
    // The mix is 32-bit float, interleaved, in the channel count and rate the device was opened with.
    virtual void Render(float* out, uint32_t frames) = 0;
    virtual uint32_t SampleRate() const = 0;
    virtual uint16_t Channels() const = 0;
};

// The system's default output (OpenAL's configured driver; ALSOFT_DRIVERS=null plays to nowhere).
// Null when no device opens.
std::unique_ptr<AudioDevice> OpenDefaultAudioDevice();
// A loopback device mixing `channels` (1 or 2) at `sampleRate`; null when the backend lacks it.
std::unique_ptr<LoopbackDevice> OpenLoopbackAudioDevice(uint32_t sampleRate, uint16_t channels);

}  // namespace platform::audio
