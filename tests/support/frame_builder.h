#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "fighter/character_pattern.h"

// Fighter frames for hit tests, made in memory: boxes, flag words and attack values as each case
// needs them, without a pattern file.
class FrameBuilder {
public:
    FrameBuilder();

    FrameBuilder& Hurt(int32_t left, int32_t top, int32_t right, int32_t bottom);
    FrameBuilder& Attack(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // An attack box with its own edge vectors: corner A (left, top), corner D (right, bottom).
    FrameBuilder& RotatedAttack(int32_t left, int32_t top, int32_t right, int32_t bottom, EdgeVectors edges);
    // The frame's extra box: the body that push-apart and grabs test.
    FrameBuilder& Body(int32_t left, int32_t top, int32_t right, int32_t bottom);
    FrameBuilder& State(uint32_t stateFlags);
    FrameBuilder& AttackFlags(uint32_t attackFlags);
    FrameBuilder& Damage(int16_t damage, int16_t chip = 0);
    FrameBuilder& Level(uint8_t hitLevel);
    // Any other value of the frame.
    FrameBuilder& With(const std::function<void(CharacterFrameData&)>& edit);

    const CharacterFrameData& Frame() const { return frame_; }

private:
    CharacterFrameData frame_;
};

// Owns one-frame looping sequences and maps actions to them, with the sequence's level and cancel
// level (an object's clash class and strength).
class FrameBook {
public:
    void Put(CharacterActionMap& map, int16_t action, const FrameBuilder& frame, int16_t level = 0,
             int16_t cancelLevel = 0);

private:
    std::deque<CharacterSequence> sequences_;
};
