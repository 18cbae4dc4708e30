/*
 * Holds one whole sound in a device buffer and replays it. Load reads and checks a wave, then goes
 * through Create for the buffer and Fill for the samples; CreateWithData takes the same two steps
 * with the caller's bytes. A failed load or creation leaves no buffer and size 0, and the playback
 * calls then do nothing.
 */
#include "engine/sound/ds_buffer.h"

#include <vector>

namespace {
// WAVE_FORMAT_PCM: the only sample encoding the sound device takes.
constexpr uint16_t kPcmFormatTag = 1;
}  // namespace

#include "engine/io/resource_loaders.h"
#include "engine/io/wave_data.h"
#include "engine/sound/sound_device.h"
#include "engine/sound/sound_log.h"

// The old sound is dropped before the checks, so a refused request also leaves the object empty. A
// size below one frame is refused: 16-bit stereo needs at least 4 bytes.
bool CDSBuffer::Create(const platform::audio::PcmFormat& format, uint32_t size) {
    buffer_.reset();
    size_ = 0;
    if (size == 0 || !format.IsPlayable() || size < format.BytesPerFrame()) {
        LogSoundProblem("DirectSoundBuffer8的获取失败: no sound or a format that cannot be played");
        return false;
    }
    buffer_ = SoundDevice::CreateBuffer();
    if (!buffer_) {
        LogSoundProblem("DirectSoundBuffer8的获取失败");
        return false;
    }
    format_ = format;
    size_ = size;
    return true;
}

// Non-null `data` must hold at least `size` bytes, since Fill hands the device that count.
bool CDSBuffer::CreateWithData(uint32_t size, const platform::audio::PcmFormat& format, const void* data) {
    if (!Create(format, size))
        return false;
    if (!Fill(data)) {
        buffer_.reset();
        size_ = 0;
        return false;
    }
    return true;
}

void CDSBuffer::Clear() {
    if (buffer_)
        Fill(nullptr);
}

// Needs a live buffer: Clear tests for one, and the other callers have just created it.
bool CDSBuffer::Fill(const void* data) {
    // Declared outside the branch because `data` points into it until SetData returns.
    std::vector<uint8_t> silence;
    if (data == nullptr) {
        // 8-bit samples are unsigned: their silence is the middle value.
        silence.assign(size_, format_.bitsPerSample == 8 ? 0x80 : 0x00);
        data = silence.data();
    }
    if (!buffer_->SetData(format_, data, size_)) {
        LogSoundProblem("无法锁定缓冲区");
        return false;
    }
    return true;
}

void CDSBuffer::StopIfPlaying() {
    if (buffer_ && buffer_->IsPlaying())
        buffer_->Stop();
}

void CDSBuffer::SetVolume(int32_t millibels) {
    if (buffer_)
        buffer_->SetVolume(millibels);
}

void CDSBuffer::Play(bool looping) {
    if (buffer_)
        buffer_->Play(looping);
}

void CDSBuffer::Rewind() {
    if (buffer_)
        buffer_->Rewind();
}

bool CDSBuffer::IsPlaying() const {
    return buffer_ && buffer_->IsPlaying();
}

int32_t CDSBuffer::Volume() const {
    return buffer_ ? buffer_->Volume() : 0;
}

bool CDSBuffer::Load(const std::string& name) {
    buffer_.reset();
    size_ = 0;
    WaveData sound;
    LoadFailure failure;
    if (!LoadSoundResource(sound, name, &failure)) {
        // Sounds are looked for by slot number, and many slots are empty: only a sound that is
        // there and cannot be used is worth a word.
        if (!failure.missing)
            ReportFailedLoad(name, failure.reason);
        return false;
    }
    // The format built below is given no encoding tag, so other encodings have to be turned away
    // here.
    if (sound.format.formatTag != kPcmFormatTag) {
        ReportFailedLoad(name, "its samples are not PCM");
        return false;
    }
    const platform::audio::PcmFormat format{sound.format.channels, sound.format.samplesPerSec,
                                            sound.format.bitsPerSample};
    if (!format.IsPlayable()) {
        ReportFailedLoad(name, "its format cannot be played");
        return false;
    }
    if (sound.data.empty()) {
        ReportFailedLoad(name, "it holds no samples");
        return false;
    }
    if (!Create(format, sound.DataSize()))
        return false;
    if (!Fill(sound.data.data())) {
        buffer_.reset();
        size_ = 0;
        return false;
    }
    return true;
}
