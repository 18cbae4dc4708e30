#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "fighter/attack_object.h"
#include "fighter/character_pattern.h"
#include "tools/datakit/format/character_pattern_writer.h"

// Small patterns for framework tests, written by the data kit's writer and read back by the
// game's reader, so the tests run on the real file format.
namespace pattern_fixture {

// A frame of the given duration with no picture and no boxes.
PatternFrame Frame(int16_t duration);
PatternSequence Sequence(std::vector<int16_t> durations, uint8_t loop, int16_t level = 0);

// Writes and reads the manifest into a fresh pattern (texture handles 0); fails the test that
// calls it when the reader refuses the file.
std::unique_ptr<CharacterPattern> Build(const PatternManifest& manifest);

}  // namespace pattern_fixture

// An attack object that only steps its animation, for tests of the stepping contract.
class SteppingObject : public AttackObject {
public:
    explicit SteppingObject(const CharacterPattern& pattern) {
        SetActionMap(&pattern.actions);
        textureList = &pattern.textures;
    }
    void Update() override { lastStepEnded = StepAnimation(); }
    void OnActionStart() override {
        ++actionStarts;
        frameAtStart = CurrentFrameData();
    }

    bool lastStepEnded = false;
    int actionStarts = 0;
    const CharacterFrameData* frameAtStart = nullptr;
};
