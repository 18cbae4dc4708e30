// The music and sound effects of the data set, read back through the archives by the services
// that play them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
#include "engine/sound/ogg_decoder.h"
#include "engine/sound/sound_device.h"
#include "engine/sound/sound_effect_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/null_audio_driver.h"
#include "tests/tools/datakit/data_set_test.h"

namespace {

// Opens six music tracks with COggDecoder and loads 128 numbered sound effects with
// CSoundEffectManager. Each track gets a fresh decoder, whose format, length and loop points are
// checked before one chunk is decoded. The effect test starts SoundDevice first, loads every slot
// through one manager, then releases the manager and the device in reverse order.
class MusicData : public DataSetTest {};

}  // namespace

TEST_F(MusicData, TracksDecodeFromTheArchivesWithTheirLoopPoints) {
    struct Case {
        const char* name;
        bool loops;
    } cases[] = {{"data/bgm/op.ogg", false},  {"data/bgm/op2.ogg", true},  {"data/bgm/st00.ogg", true},
                 {"data/bgm/st01.ogg", true}, {"data/bgm/st02.ogg", true}, {"data/bgm/st03.ogg", true}};
    for (const Case& c : cases) {
        COggDecoder decoder;
        ASSERT_TRUE(decoder.Open(c.name)) << c.name;
        EXPECT_EQ(decoder.Format().sampleRate, 44100u) << c.name;
        EXPECT_EQ(decoder.Format().channels, 2u) << c.name;
        // More than 176400 frames, which is four seconds at the 44100 Hz checked above.
        EXPECT_GT(decoder.TotalFrames(), 44100u * 4) << c.name;
        EXPECT_EQ(decoder.HasLoopPoints(), c.loops) << c.name;
        if (c.loops) {
            EXPECT_GT(decoder.LoopStartFrame(), 0u) << c.name;
            EXPECT_LT(decoder.LoopEndFrame(), decoder.TotalFrames()) << c.name << ": a tail follows the loop";
        }
        std::vector<uint8_t> chunk(COggDecoder::kChunkBytes);
        // A full count is required, so a track that opens but yields a short first chunk fails
        // here.
        EXPECT_EQ(decoder.Decode(chunk.data()), COggDecoder::kChunkBytes) << c.name;
    }
}

TEST_F(MusicData, EverySystemSoundEffectSlotLoads) {
    ASSERT_TRUE(SoundDevice::Init(0));
    CSoundEffectManager effects;
    effects.Start();
    // Slots 0 to 127 are padded to three digits, so slot 7 asks for data/se/007.wav.
    for (int slot = 0; slot < 128; ++slot) {
        char name[32];
        std::snprintf(name, sizeof name, "data/se/%03d.wav", slot);
        const ManagedHandle handle = effects.LoadEffect(name);
        EXPECT_NE(handle, 0u) << name;
        // A null effect counts as size 0, so a failed load is reported and the remaining slots
        // still run.
        EXPECT_GT(effects.FindEffect(handle) ? effects.FindEffect(handle)->Size() : 0u, 0u) << name;
    }
    EXPECT_EQ(effects.LoadEffect("data/se/999.wav"), 0u) << "a missing sound gives handle 0";
    effects.Release();
    SoundDevice::Release();
}
