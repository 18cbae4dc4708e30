/*
 * Turns the bytes of an effect pattern file into texture names and a list of entries, checking
 * counts and indices as it goes and stopping at the first error with a text that describes it. The
 * header and names come first, because the number of names bounds the texture index of each frame.
 * An entry is either an alias pair or a sequence of frames, and a frame may carry a render block
 * whose size depends on the file version.
 */
#include "engine/effect/effect_pattern_file.h"

#include <cstddef>
#include <cstring>
#include <limits>

#include "engine/effect/frame_data.h"
#include "engine/io/byte_reader.h"

namespace {

bool ReadTextureNames(ByteReader& in, int16_t count, std::vector<std::string>& names, std::string& error) {
    if (count < 0) {
        error = "negative texture count " + std::to_string(count);
        return false;
    }
    // Checked for all names at once, before memory is reserved, so the reads in the loop below
    // cannot run short and their result is not tested.
    if (in.Remaining() < static_cast<size_t>(count) * kTextureNameSize) {
        error = "the file ends inside its texture names";
        return false;
    }
    names.reserve(static_cast<size_t>(count));
    for (int16_t i = 0; i < count; ++i) {
        char field[kTextureNameSize];
        in.ReadBytes(field, sizeof(field));
        // The name ends at the first zero and the rest of the field is ignored. A field filled to
        // its last byte is refused, as no end could be found for the string.
        const void* end = std::memchr(field, '\0', sizeof(field));
        if (end == nullptr) {
            error = "texture name " + std::to_string(i) + " has no terminating zero";
            return false;
        }
        names.emplace_back(static_cast<const char*>(field), static_cast<const char*>(end));
    }
    return true;
}

// Reads one frame record into frame; textureCount bounds its texture index.
bool ReadFrame(ByteReader& in, int8_t version, size_t textureCount, FrameData& frame, std::string& error) {
    PatternFrameRecord record;
    if (!in.Read(record)) {
        error = "the file ends inside a frame";
        return false;
    }
    // Only the low 16 bits count, read as signed: 0x00010003 gives texture 3, while 0x0000FFFF
    // gives -1 and is refused. A file without textures can therefore hold no frame.
    const auto textureIndex = static_cast<int16_t>(record.textureIndex & 0xFFFF);
    if (textureIndex < 0 || static_cast<size_t>(textureIndex) >= textureCount) {
        error = "texture index " + std::to_string(textureIndex) + " outside the " + std::to_string(textureCount) +
                " textures of the file";
        return false;
    }
    frame.textureIndex = textureIndex;
    CopyFrameRecord(record, frame);
    // A frame of another kind ends here, with no render state made for it and no further bytes
    // read.
    if (record.renderKind != kRenderWithBlock)
        return true;

    PatternRenderRecord block{};
    // The older block is shorter because it lacks scaleY. Reading the wrong size would shift
    // everything that follows in the file.
    const size_t blockSize = version >= kTwoScaleVersion ? sizeof(PatternRenderRecord) : kOldRenderRecordSize;
    uint8_t raw[sizeof(PatternRenderRecord)];
    if (!in.ReadBytes(raw, blockSize)) {
        error = "the file ends inside a render block";
        return false;
    }
    if (blockSize == sizeof(PatternRenderRecord)) {
        std::memcpy(&block, raw, sizeof(block));
    } else {
        // One scale for both axes: the bytes before scaleY, then those after it.
        constexpr size_t scaleYAt = offsetof(PatternRenderRecord, scaleY);
        std::memcpy(&block, raw, scaleYAt);
        // Skips the two bytes of scaleY in the destination but not in the source, so the later
        // fields land in their places. scaleY is then filled from scaleX: an old block with scale
        // 150 gives 1.5 on both axes.
        std::memcpy(reinterpret_cast<uint8_t*>(&block) + scaleYAt + sizeof(int16_t), raw + scaleYAt,
                    blockSize - scaleYAt);
        block.scaleY = block.scaleX;
    }
    // Has to come before the table lookup below, which uses the value as its index.
    if (block.blend < 0 || block.blend >= kPatternBlendCount) {
        error = "blend value " + std::to_string(block.blend) + " outside 0 to 2";
        return false;
    }
    auto state = std::make_unique<FrameRenderState>();
    state->blendMode = kBlendModeOfFileBlend[block.blend];
    // Each channel is widened to 32 bits before its shift, so that alpha cannot run into a sign
    // bit. Alpha 255, red 16, green 32 and blue 48 give 0xFF102030.
    state->colour = (uint32_t{block.alpha} << 24) | (uint32_t{block.red} << 16) | (uint32_t{block.green} << 8) |
                    uint32_t{block.blue};
    // The file stores scales in percent: 100 is full size and a negative value mirrors the axis.
    state->scaleX = block.scaleX / 100.0f;
    state->scaleY = block.scaleY / 100.0f;
    state->rotationX = block.rotationX;
    state->rotationY = block.rotationY;
    state->rotationZ = block.rotationZ;
    frame.renderState = std::move(state);
    return true;
}

// Reads the entry that follows its id. anyActionYet tells whether a continuation has an action
// to continue.
bool ReadEntry(ByteReader& in, int8_t version, size_t textureCount, bool anyActionYet, EffectPatternEntry& entry,
               std::string& error) {
    if (entry.id == kAliasEntry) {
        if (!in.Read(entry.aliasId) || !in.Read(entry.targetId)) {
            error = "the file ends inside an alias";
            return false;
        }
        return true;
    }
    if (entry.id == kContinuationEntry && !anyActionYet) {
        error = "a continuation comes before any action";
        return false;
    }
    int32_t frameCount = 0;
    if (!in.Read(entry.loop) || !in.Read(frameCount)) {
        error = "the file ends inside a sequence header";
        return false;
    }
    if (frameCount < 0) {
        error = "negative frame count " + std::to_string(frameCount);
        return false;
    }
    // Frame indices and counts are held in int16_t by the objects that play the sequence, so 32767
    // frames is the most they can address. A count of 0 is accepted here; an object that reaches
    // such a sequence ends.
    if (frameCount > std::numeric_limits<int16_t>::max()) {
        error = "frame count " + std::to_string(frameCount) + " beyond a sequence's 16-bit frame index";
        return false;
    }
    // Every frame takes at least a fixed record, so a count the file cannot hold is refused
    // before anything is allocated for it.
    if (static_cast<size_t>(frameCount) > in.Remaining() / sizeof(PatternFrameRecord)) {
        error = "frame count " + std::to_string(frameCount) + " exceeds what the file holds";
        return false;
    }
    // Sized once, so each record is read straight into its final element. If one fails, the whole
    // entry is dropped by the caller.
    entry.frames.resize(static_cast<size_t>(frameCount));
    for (FrameData& frame : entry.frames) {
        if (!ReadFrame(in, version, textureCount, frame, error))
            return false;
    }
    return true;
}

}  // namespace

// On failure the file keeps the names and entries read before the error, without the entry that
// failed. headerRead tells that the entry list was reached; complete is set only when every entry
// was read and no byte is left over.
PatternParseResult ParseEffectPatternFile(const uint8_t* data, size_t size, EffectPatternFile& file) {
    PatternParseResult result;
    file = EffectPatternFile{};
    ByteReader in(data, size);

    int16_t textureCount = 0;
    if (!in.Read(file.version) || !in.Read(textureCount)) {
        result.error = "the file ends inside its header";
        return result;
    }
    if (!ReadTextureNames(in, textureCount, file.textureNames, result.error))
        return result;
    int32_t entryCount = 0;
    if (!in.Read(entryCount)) {
        result.error = "the file ends before its entry count";
        return result;
    }
    if (entryCount < 0) {
        result.error = "negative entry count " + std::to_string(entryCount);
        return result;
    }
    result.headerRead = true;

    bool anyActionYet = false;
    for (int32_t i = 0; i < entryCount; ++i) {
        EffectPatternEntry entry;
        if (!in.Read(entry.id)) {
            result.error = "the file ends before entry " + std::to_string(i) + " of " + std::to_string(entryCount);
            return result;
        }
        if (!ReadEntry(in, file.version, file.textureNames.size(), anyActionYet, entry, result.error)) {
            // Puts the entry's position and id in front of the message that the inner reader left
            // in the same string.
            result.error = "entry " + std::to_string(i) + " (id " + std::to_string(entry.id) + "): " + result.error;
            return result;
        }
        // An alias has no frames to continue, so a continuation that follows nothing but aliases
        // is still refused.
        if (entry.id != kAliasEntry)
            anyActionYet = true;
        file.entries.push_back(std::move(entry));
    }
    // Left-over bytes suggest that the counts and the data disagree, so the result is not complete
    // although all entries have been kept.
    if (in.Remaining() != 0) {
        result.error = std::to_string(in.Remaining()) + " bytes follow the last entry";
        return result;
    }
    result.complete = true;
    return result;
}

// Leaves out the texture index, which needs the range check made in ReadFrame; a caller sets that
// field itself.
void CopyFrameRecord(const PatternFrameRecord& record, FrameData& frame) {
    frame.rectX = record.rectX;
    frame.rectY = record.rectY;
    frame.rectWidth = record.rectWidth;
    frame.rectHeight = record.rectHeight;
    frame.offsetX = record.offsetX;
    frame.offsetY = record.offsetY;
    frame.duration = record.duration;
    frame.renderKind = record.renderKind;
}
