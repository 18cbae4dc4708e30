/*
 * Builds pattern frames and sequences in memory and passes a manifest through the writer, the
 * reader and the merge to get a usable pattern.
 */
#include "support/pattern_fixture.h"

#include <gtest/gtest.h>

#include <string>

#include "fighter/character_pattern_file.h"

namespace pattern_fixture {

PatternFrame Frame(int16_t duration) {
    PatternFrame frame;
    frame.duration = duration;
    return frame;
}

PatternSequence Sequence(std::vector<int16_t> durations, uint8_t loop, int16_t level) {
    PatternSequence sequence;
    for (int16_t duration : durations)
        sequence.frames.push_back(Frame(duration));
    sequence.loop = loop;
    sequence.level = level;
    sequence.cancelLevel = level;
    return sequence;
}

std::unique_ptr<CharacterPattern> Build(const PatternManifest& manifest) {
    auto pattern = std::make_unique<CharacterPattern>();
    const std::vector<uint8_t> bytes = WriteCharacterPattern(manifest);
    CharacterPatternFile file;
    std::string error;
    // A failed EXPECT does not return, so the caller still gets a pattern, perhaps an empty one.
    EXPECT_TRUE(ReadCharacterPatternFile(bytes.data(), bytes.size(), file, error)) << error;
    // Sized here because the merge below moves the file away.
    std::vector<ManagedHandle> handles(file.textureNames.size(), 0);
    EXPECT_TRUE(MergeCharacterPattern(std::move(file), handles, pattern->actions, pattern->sequences, pattern->textures));
    return pattern;
}

}  // namespace pattern_fixture
