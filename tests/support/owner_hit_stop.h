#pragma once

// Objects that pause with their owner: while the fighter that owns such an object is in hit-stop,
// the object keeps its place in its animation (its sequence, frame, frame timer and sequence time),
// and it plays on once the hit-stop is over. A fighter's test lists its cases (the owner's move,
// the object made in it) and runs each through this check:
//   owner_hit_stop::ExpectPausesWithOwner(owner, *object, [this] { harness.Step(); });
// The check steps the battle once freely (the object must play on), then `frozenFrames` frames
// with the owner in hit-stop (it must stand still and live on), then once freely again.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "fighter/character_ex.h"
#include "fighter/character_object.h"

namespace owner_hit_stop {

// Where an object stands in its animation.
struct AnimationPlace {
    int16_t sequence = 0;
    int16_t frame = 0;
    int16_t timer = 0;
    int32_t elapsed = 0;
    bool operator==(const AnimationPlace&) const = default;
};

inline AnimationPlace PlaceOf(const AnimationObject& o) {
    return {o.sequenceIndex, o.frameIndex, o.frameTimer, o.sequenceElapsed};
}

inline std::ostream& operator<<(std::ostream& out, const AnimationPlace& p) {
    return out << "sequence " << p.sequence << ", frame " << p.frame << ", timer " << p.timer << ", sequence time "
               << p.elapsed;
}

// `step` runs one battle frame. The owner's hit-stop is set to 1 before each frozen frame: the
// fighter's bookkeeping after the objects' update counts it down to 0 again, so it holds exactly
// the frames given.
template <typename Step>
void ExpectPausesWithOwner(CharacterEx& owner, const CharacterObjectExBase& object, Step step, int frozenFrames = 3) {
    AnimationPlace before = PlaceOf(object);
    step();
    ASSERT_NE(object.alive, 0) << "the object lives through a free frame";
    EXPECT_NE(PlaceOf(object), before) << "a free frame plays the object on";
    const AnimationPlace held = PlaceOf(object);
    for (int frame = 0; frame < frozenFrames; ++frame) {
        owner.hitStop = 1;
        step();
        ASSERT_NE(object.alive, 0) << "the object lives through the owner's hit-stop (frame " << frame << ")";
        EXPECT_EQ(PlaceOf(object), held) << "frame " << frame << " of the owner's hit-stop";
    }
    ASSERT_EQ(owner.hitStop, 0);
    step();
    ASSERT_NE(object.alive, 0) << "the object lives through the first frame after the hit-stop";
    EXPECT_NE(PlaceOf(object), held) << "the object plays on after the owner's hit-stop";
}

}  // namespace owner_hit_stop
