#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/sound/ogg_decoder.h"
#include "engine/util/handle_manager.h"
#include "platform/audio/audio_device.h"

class CBgmManager;

// One music track: its decoder, the stream it feeds, its volume, fade, delayed start and the
// hand-over from a partner track. Every field is guarded by the music manager's lock; only the
// decoder's opening runs outside it, before the stream thread can see the track.
class BgmBuffer {
public:
    static constexpr int32_t kStatePlay = 0;
    static constexpr int32_t kStateHold = 3;  // prepared or paused: no sound
    // Chunks of decoded sound kept queued ahead of what is heard (about 0.75 s at 44.1 kHz stereo).
    static constexpr uint32_t kQueuedChunks = 4;

    BgmBuffer() = default;
    ~BgmBuffer() { Close(); }
    BgmBuffer(const BgmBuffer&) = delete;
    BgmBuffer& operator=(const BgmBuffer&) = delete;

    // Ties a freshly allocated track to its manager and its own handle.
    void Attach(CBgmManager* owner, ManagedHandle self);

    // Prepares the track for `name`; anything opened before is released.
    void Setup(const std::string& name, float volume, float masterFactor);
    // Opens the decoder and the stream. Called on the loader thread (or the caller's for a
    // synchronous load) without the manager's lock, which it takes for the track's fields.
    bool Open();
    // One refill on the stream thread, under the lock. True when the track is finished.
    bool Update();
    // duration > 0: fade from the current volume to `target` over `durationMs`, starting
    // `delayMs` from now; otherwise the volume is set at once.
    void SetFade(int32_t durationMs, int32_t delayMs, float target, bool stopAfter);
    // Takes over the partner's heard position (two versions of one piece): at once when both
    // are open, else when this track opens.
    void StartInSyncWith(ManagedHandle partner);
    // Releases the stream and the decoder; lets a partner stop waiting for this track.
    void Close();

    // The front end's requests (manager lock held).
    void Play(int32_t delayMs);
    void Pause();
    void SetMasterFactor(float factor);

    bool IsOpened() const { return opened_; }
    int32_t State() const { return state_; }
    float Volume() const { return volume_; }
    const std::string& Name() const { return name_; }
    // The frame of the stream being heard now, folded into the loop.
    uint64_t HeardFrame();
    const platform::audio::PcmFormat& Format() const { return decoder_.Format(); }
    // The volume the stream was last given, in hundredths of a decibel.
    int32_t BufferVolume() const { return stream_ ? stream_->Volume() : 0; }

private:
    struct QueuedChunk {
        uint64_t firstFrame;  // stream frame of its first sample, before folding into the loop
        uint32_t frames;
    };

    uint64_t Now() const;
    BgmBuffer* FindTrack(ManagedHandle handle) const;
    bool HasWaitingTrack() const;
    void ApplyVolume();
    void StartSounding();
    void ReclaimPlayedChunks();
    // Decodes and queues chunks until kQueuedChunks are ahead or the stream has ended.
    void Refill();
    void ResetStream();

    CBgmManager* owner_ = nullptr;
    ManagedHandle self_ = 0;

    std::string name_;
    int32_t state_ = kStateHold;
    bool opened_ = false;
    std::unique_ptr<platform::audio::StreamBuffer> stream_;
    COggDecoder decoder_;
    std::deque<QueuedChunk> chunks_;
    bool streamEnded_ = false;  // the decoder has delivered its last sound
    bool sounding_ = false;     // the stream was told to play (and not paused or stopped since)

    bool hasDelayedStart_ = false;
    uint64_t delayedStartMs_ = 0;
    uint64_t fadeStartMs_ = 0;
    uint32_t fadeDurationMs_ = 0;  // 0: no fade
    float volume_ = 1.0f;
    float fadeStartVolume_ = 1.0f;
    float fadeTargetVolume_ = 1.0f;
    float masterFactor_ = 1.0f;
    bool stopAfterFade_ = false;
    ManagedHandle partner_ = 0;       // the track whose position this one takes over when it opens
    ManagedHandle waitingTrack_ = 0;  // a track waiting to take over this one's position
};
