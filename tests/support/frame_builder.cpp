/*
 * Fills a single CharacterFrameData through chained setters, then turns finished frames into
 * sequences that a fighter's action map can play. Each setter changes the frame and returns the
 * builder, so a case can be written as one expression. FrameBook::Put copies the frame into a
 * sequence it owns and stores a raw pointer to it in the map, so the book must outlive every use
 * of that map.
 */
#include "support/frame_builder.h"

#include <memory>

FrameBuilder::FrameBuilder() {
    frame_.duration = 1;
    // Attacks land with the full armour break unless a case asks for less.
    frame_.armourBreak = 100;
}

FrameBuilder& FrameBuilder::Hurt(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    frame_.hurtBoxes.push_back({left, top, right, bottom});
    return *this;
}

FrameBuilder& FrameBuilder::Attack(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    frame_.attackBoxes.push_back({left, top, right, bottom});
    // The edge list runs parallel to the box list: a null entry marks a box without edge vectors
    // and keeps later indexes matched.
    frame_.attackBoxEdges.push_back(nullptr);
    return *this;
}

FrameBuilder& FrameBuilder::RotatedAttack(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                          EdgeVectors edges) {
    frame_.attackBoxes.push_back({left, top, right, bottom});
    frame_.attackBoxEdges.push_back(std::make_unique<EdgeVectors>(edges));
    return *this;
}

FrameBuilder& FrameBuilder::Body(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    frame_.extraBox = std::make_unique<CharacterBox>(CharacterBox{left, top, right, bottom});
    return *this;
}

FrameBuilder& FrameBuilder::State(uint32_t stateFlags) {
    frame_.stateFlags = stateFlags;
    return *this;
}

FrameBuilder& FrameBuilder::AttackFlags(uint32_t attackFlags) {
    frame_.attackFlags = attackFlags;
    return *this;
}

FrameBuilder& FrameBuilder::Damage(int16_t damage, int16_t chip) {
    frame_.damage = damage;
    frame_.chipDamage = chip;
    return *this;
}

FrameBuilder& FrameBuilder::Level(uint8_t hitLevel) {
    frame_.hitLevel = hitLevel;
    return *this;
}

FrameBuilder& FrameBuilder::With(const std::function<void(CharacterFrameData&)>& edit) {
    edit(frame_);
    return *this;
}

void FrameBook::Put(CharacterActionMap& map, int16_t action, const FrameBuilder& frame, int16_t level,
                    int16_t cancelLevel) {
    // A deque keeps its elements in place when it grows at the end, so pointers already stored in
    // maps stay valid. Putting an action again redirects the map but leaves the earlier sequence
    // alive.
    CharacterSequence& sequence = sequences_.emplace_back();
    sequence.frames.push_back(frame.Frame());
    sequence.level = level;
    sequence.cancelLevel = cancelLevel;
    sequence.loop = 1;
    // The sequence follows itself, so its single frame goes on playing.
    sequence.next = &sequence;
    map[action] = &sequence;
}
