/*
 * Builds small pattern files from short calls: Frame fills one frame, Sequence and Alias make
 * entries, and File wraps entries together with generated texture names. The results go to the
 * writer or straight into a pattern set, and tests change single fields afterwards.
 */
#pragma once

// Builds pattern files in memory for the effect tests.

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/effect/effect_pattern_file.h"
#include "tools/datakit/format/effect_pattern_writer.h"

namespace pattern_test {

// The rectangle and offset values all differ, so two swapped fields would show up in a comparison.
inline FrameData Frame(int16_t duration, int16_t textureIndex = 0, uint8_t renderKind = kRenderStoredSize) {
    FrameData frame;
    frame.duration = duration;
    frame.textureIndex = textureIndex;
    frame.rectX = 8;
    frame.rectY = 4;
    frame.rectWidth = 32;
    frame.rectHeight = 16;
    frame.offsetX = 10;
    frame.offsetY = 12;
    frame.renderKind = renderKind;
    return frame;
}

// An action or continuation entry whose frames last the given durations.
inline EffectPatternEntry Sequence(int32_t id, uint8_t loop, std::initializer_list<int16_t> durations) {
    // Passing kContinuationEntry as id makes a continuation of the entry before it.
    EffectPatternEntry entry;
    entry.id = id;
    entry.loop = loop;
    for (int16_t duration : durations)
        entry.frames.push_back(Frame(duration));
    return entry;
}

inline EffectPatternEntry Alias(int32_t aliasId, int32_t targetId) {
    EffectPatternEntry entry;
    entry.id = kAliasEntry;
    entry.aliasId = aliasId;
    entry.targetId = targetId;
    return entry;
}

// The entries are not checked against the texture count, which lets tests build what they need.
inline EffectPatternFile File(std::vector<EffectPatternEntry> entries, int textures = 1) {
    EffectPatternFile file;
    for (int i = 0; i < textures; ++i)
        file.textureNames.push_back("tex" + std::to_string(i) + ".cv2");
    file.entries = std::move(entries);
    return file;
}

}  // namespace pattern_test
