#include "engine/sound/bgm_buffer.h"

#include <array>

#include "engine/sound/bgm_manager.h"
#include "engine/sound/sound_device.h"
#include "engine/sound/volume.h"

using platform::audio::StreamBuffer;

void BgmBuffer::Attach(CBgmManager* owner, ManagedHandle self) {
    owner_ = owner;
    self_ = self;
}

uint64_t BgmBuffer::Now() const {
    return owner_->Now();
}

BgmBuffer* BgmBuffer::FindTrack(ManagedHandle handle) const {
    return owner_ != nullptr ? owner_->FindTrack(handle) : nullptr;
}

bool BgmBuffer::HasWaitingTrack() const {
    return waitingTrack_ != 0 && FindTrack(waitingTrack_) != nullptr;
}

void BgmBuffer::Setup(const std::string& name, float volume, float masterFactor) {
    if (opened_ || stream_) {
        ResetStream();
        stream_.reset();
        decoder_.Close();
    }
    name_ = name;
    volume_ = fadeStartVolume_ = fadeTargetVolume_ = volume;
    masterFactor_ = masterFactor;
    state_ = kStateHold;
    opened_ = false;
    fadeDurationMs_ = 0;
    stopAfterFade_ = false;
    hasDelayedStart_ = false;
    partner_ = 0;
}

bool BgmBuffer::Open() {
    std::string name;
    {
        CScopedLock guard(owner_->Lock());
        name = name_;
    }
    // 1. The decoder, outside the lock: the stream thread does not see this track yet.
    if (!decoder_.Open(name, owner_->FileOpener()))
        return false;
    // 2. A track whose stream cannot be made stays silent but keeps its place.
    auto stream = SoundDevice::CreateStream(decoder_.Format());

    CScopedLock guard(owner_->Lock());
    stream_ = std::move(stream);
    // 3.
    ApplyVolume();
    // 4.
    chunks_.clear();
    streamEnded_ = false;
    sounding_ = false;
    if (fadeDurationMs_ != 0)
        fadeStartMs_ = Now();
    // 5.
    opened_ = true;
    // 6. Prepared or paused: the first sound is queued, nothing plays.
    if (state_ == kStateHold) {
        Update();
        return true;
    }
    // 7. A delayed start still ahead is left to the stream thread.
    if (hasDelayedStart_ && delayedStartMs_ >= Now())
        return true;
    // 8.
    hasDelayedStart_ = false;
    if (partner_ != 0) {
        StartInSyncWith(partner_);
    } else {
        Update();
        StartSounding();
    }
    return true;
}

void BgmBuffer::ReclaimPlayedChunks() {
    for (uint32_t played = stream_->ReclaimPlayed(); played > 0 && !chunks_.empty(); --played)
        chunks_.pop_front();
}

void BgmBuffer::Refill() {
    std::array<uint8_t, COggDecoder::kChunkBytes> chunk;
    const uint32_t frameBytes = decoder_.Format().BytesPerFrame();
    // Bounded by the queue depth even when the device refuses chunks.
    for (uint32_t decoded = 0; decoded < kQueuedChunks && !streamEnded_ && chunks_.size() < kQueuedChunks; ++decoded) {
        const uint64_t firstFrame = decoder_.TellFrame();
        const uint32_t bytes = decoder_.Decode(chunk.data());
        if (bytes < COggDecoder::kChunkBytes)
            streamEnded_ = true;
        if (bytes > 0 && stream_->Queue(chunk.data(), bytes))
            chunks_.push_back({firstFrame, bytes / frameBytes});
    }
}

void BgmBuffer::ResetStream() {
    if (stream_)
        stream_->Stop();
    chunks_.clear();
    streamEnded_ = false;
    sounding_ = false;
}

void BgmBuffer::StartSounding() {
    sounding_ = true;
    if (stream_)
        stream_->Play();
}

void BgmBuffer::ApplyVolume() {
    if (stream_)
        stream_->SetVolume(BufferVolumeOf(volume_ * masterFactor_));
}

bool BgmBuffer::Update() {
    // 1.
    if (!opened_)
        return false;
    const uint64_t now = Now();
    if (stream_) {
        // 2. What has been heard leaves the queue.
        ReclaimPlayedChunks();
        // 3. Keep the queue full while the stream goes on; a stream that ran dry plays on.
        Refill();
        if (sounding_ && !chunks_.empty() && stream_->GetState() != StreamBuffer::State::Playing)
            stream_->Play();
        // 4. The stream has ended and its last chunk has been heard.
        if (streamEnded_ && chunks_.empty() && !HasWaitingTrack()) {
            ResetStream();
            return true;
        }
    }
    // 5. Delayed start.
    if (hasDelayedStart_) {
        if (delayedStartMs_ < now) {
            // A track paused before its start waits for the next Play.
            if (state_ == kStatePlay)
                StartSounding();
            hasDelayedStart_ = false;
            if (fadeDurationMs_ != 0 && fadeStartMs_ < now)
                fadeStartMs_ = now;
        } else if (stopAfterFade_ && !HasWaitingTrack()) {
            // Faded out before it started: dropped at once.
            return true;
        }
        return false;
    }
    // 6. Fade.
    if (fadeDurationMs_ != 0 && fadeStartMs_ <= now) {
        const double t = static_cast<double>(now - fadeStartMs_) / fadeDurationMs_;
        if (t >= 1.0) {
            volume_ = fadeTargetVolume_;
            ApplyVolume();
            if (stopAfterFade_) {
                if (!HasWaitingTrack()) {
                    ResetStream();
                    return true;
                }
            } else {
                fadeDurationMs_ = 0;
            }
        } else if (t > 0.0) {
            volume_ = static_cast<float>(fadeStartVolume_ + t * (fadeTargetVolume_ - fadeStartVolume_));
            ApplyVolume();
        }
    }
    // 7.
    return false;
}

void BgmBuffer::SetFade(int32_t durationMs, int32_t delayMs, float target, bool stopAfter) {
    if (durationMs > 0) {
        fadeStartVolume_ = volume_;
        fadeStartMs_ = Now() + static_cast<uint64_t>(delayMs > 0 ? delayMs : 0);
        fadeTargetVolume_ = target;
        stopAfterFade_ = stopAfter;
        fadeDurationMs_ = static_cast<uint32_t>(durationMs);
        return;
    }
    volume_ = target;
    fadeDurationMs_ = 0;
    stopAfterFade_ = false;
    ApplyVolume();
}

void BgmBuffer::Play(int32_t delayMs) {
    state_ = kStatePlay;
    if (delayMs > 0) {
        hasDelayedStart_ = true;
        delayedStartMs_ = Now() + static_cast<uint64_t>(delayMs);
    } else if (opened_) {
        hasDelayedStart_ = false;
        StartSounding();
    } else {
        // Starts as soon as it has been opened.
        hasDelayedStart_ = true;
        delayedStartMs_ = Now();
    }
}

void BgmBuffer::Pause() {
    state_ = kStateHold;
    if (opened_ && stream_ && sounding_)
        stream_->Pause();
    sounding_ = false;
}

void BgmBuffer::SetMasterFactor(float factor) {
    masterFactor_ = factor;
    if (opened_)
        ApplyVolume();
}

uint64_t BgmBuffer::HeardFrame() {
    if (!opened_)
        return 0;
    if (stream_) {
        ReclaimPlayedChunks();
        uint64_t played = stream_->FramesPlayedInQueue();
        for (const QueuedChunk& chunk : chunks_) {
            if (played < chunk.frames)
                return decoder_.FoldIntoLoop(chunk.firstFrame + played);
            played -= chunk.frames;
        }
    }
    return decoder_.FoldIntoLoop(decoder_.TellFrame());
}

void BgmBuffer::StartInSyncWith(ManagedHandle partnerHandle) {
    // 1.
    state_ = kStatePlay;
    BgmBuffer* partner = FindTrack(partnerHandle);
    if (partner == this)
        partner = nullptr;
    // 2. Not open yet: Open comes back here.
    if (!opened_) {
        partner_ = partnerHandle;
        if (partner != nullptr)
            partner->waitingTrack_ = self_;
        return;
    }
    partner_ = 0;
    hasDelayedStart_ = false;
    // 3.
    ResetStream();
    // 4. The partner's heard moment, in this track's frames. Without an open partner there is
    //    no position to take over, and the track starts from its beginning rather than never.
    uint64_t frame = 0;
    if (partner != nullptr && partner->opened_ && partner->Format().sampleRate != 0) {
        frame = partner->HeardFrame() * Format().sampleRate / partner->Format().sampleRate;
    }
    // 5, 6. Decode from that moment.
    if (!decoder_.SeekFrame(frame))
        decoder_.SeekFrame(0);
    if (stream_)
        Refill();
    // 7.
    StartSounding();
    // 8.
    if (partner != nullptr && partner->waitingTrack_ == self_)
        partner->waitingTrack_ = 0;
}

void BgmBuffer::Close() {
    if (partner_ != 0) {
        BgmBuffer* partner = FindTrack(partner_);
        if (partner != nullptr && partner->waitingTrack_ == self_)
            partner->waitingTrack_ = 0;
    }
    partner_ = 0;
    ResetStream();
    stream_.reset();
    decoder_.Close();
    name_.clear();
    opened_ = false;
}
