/*
 * Writes an effect pattern held in the engine's own structures back into its file form: version,
 * texture names, then entries that are either aliases or animations with frames. Values that the
 * engine keeps in another form, such as blend modes and scales, are converted back while a render
 * block is appended. Conversion errors therefore surface in the middle of writing, but the bytes
 * are returned only when everything has succeeded.
 */
#include "tools/datakit/format/effect_pattern_writer.h"

#include <cstring>
#include <limits>
#include <string>

#include "tools/datakit/format/byte_writer.h"
#include "tools/datakit/format/datakit_error.h"

namespace {

// Searches the file-to-engine table backwards: the index whose entry equals the engine's mode is
// the file value, and the lowest index wins if several match.
int16_t FileBlendOf(int32_t blendMode) {
    for (int16_t blend = 0; blend < kPatternBlendCount; ++blend) {
        if (kBlendModeOfFileBlend[blend] == blendMode)
            return blend;
    }
    throw DataKitError("effect pattern: blend mode " + std::to_string(blendMode) + " has no file value");
}

// Hundredths, rounded to the nearest.
int16_t Hundredths(float value) { return static_cast<int16_t>(value * 100.0f + (value < 0 ? -0.5f : 0.5f)); }

void AppendRenderBlock(std::vector<uint8_t>& out, int8_t version, const FrameRenderState& state) {
    AppendBytes(out, FileBlendOf(state.blendMode));
    AppendBytes(out, static_cast<uint8_t>(state.colour >> 24));
    AppendBytes(out, static_cast<uint8_t>(state.colour >> 16));
    AppendBytes(out, static_cast<uint8_t>(state.colour >> 8));
    AppendBytes(out, static_cast<uint8_t>(state.colour));
    AppendBytes(out, Hundredths(state.scaleX));
    // Older versions hold a single scale, so scaleY is lost there.
    if (version >= kTwoScaleVersion)
        AppendBytes(out, Hundredths(state.scaleY));
    // Rotations are stored by a plain cast, without the factor of 100 used for scales.
    AppendBytes(out, static_cast<int16_t>(state.rotationX));
    AppendBytes(out, static_cast<int16_t>(state.rotationY));
    AppendBytes(out, static_cast<int16_t>(state.rotationZ));
}

}  // namespace

std::vector<uint8_t> WriteEffectPatternFile(const EffectPatternFile& file) {
    if (file.textureNames.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max()))
        throw DataKitError("effect pattern: too many textures");
    std::vector<uint8_t> out;
    AppendBytes(out, file.version);
    AppendBytes(out, static_cast<int16_t>(file.textureNames.size()));
    for (const std::string& name : file.textureNames) {
        // Leaves room for at least one zero byte after the name.
        if (name.size() >= kTextureNameSize)
            throw DataKitError("effect pattern: texture name too long: " + name);
        char field[kTextureNameSize] = {};
        std::memcpy(field, name.data(), name.size());
        AppendBytes(out, field);
    }
    AppendBytes(out, static_cast<int32_t>(file.entries.size()));
    for (const EffectPatternEntry& entry : file.entries) {
        AppendBytes(out, entry.id);
        // An alias entry is just two ids; it has no loop flag or frame count, and any frames it
        // holds are ignored.
        if (entry.id == kAliasEntry) {
            AppendBytes(out, entry.aliasId);
            AppendBytes(out, entry.targetId);
            continue;
        }
        AppendBytes(out, entry.loop);
        AppendBytes(out, static_cast<int32_t>(entry.frames.size()));
        for (const FrameData& frame : entry.frames) {
            // The fixed part of a frame goes out as one record, so the layout of
            // PatternFrameRecord is the layout in the file.
            const PatternFrameRecord record{frame.textureIndex, frame.rectX,   frame.rectY,
                                            frame.rectWidth,    frame.rectHeight, frame.offsetX,
                                            frame.offsetY,      frame.duration, frame.renderKind};
            AppendBytes(out, record);
            // A state attached to a frame of another kind is skipped, and its blend mode is not
            // checked.
            if (frame.renderKind == kRenderWithBlock)
                AppendRenderBlock(out, file.version, frame.renderState ? *frame.renderState : FrameRenderState{});
        }
    }
    return out;
}
