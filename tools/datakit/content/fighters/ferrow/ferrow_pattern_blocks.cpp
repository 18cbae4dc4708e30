// The pattern blocks Ferrow's skill and spell-card families share.
#include <vector>

#include "tools/datakit/content/fighters/ferrow/ferrow_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace ferrow_pattern {

PatternSequence Pose(stand_in_pattern::Pose pose, std::initializer_list<int16_t> durations, int16_t level, int from,
                     bool loop) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    // The default 99 lies past the end of every list passed here, so no frame is marked; seven
    // durations with from 5 mark frames 5 and 6. A negative value becomes a huge index and marks
    // none.
    for (size_t i = static_cast<size_t>(from); i < frames.size(); ++i)
        frames[i].stateFlags |= kTakesAttackInput;
    return loop ? Loop(std::move(frames), level) : Run(std::move(frames), level);
}

PatternSequence Plain(bool loop) {
    return ObjectSequence({4, 4}, loop);
}

PatternSequence Hitting(const ObjectHit& hit) {
    return ObjectSequence({200, 200}, true, &hit);
}

PatternSequence HitThenFade(const ObjectHit& hit, int16_t hold, int16_t fade) {
    PatternFrame hitting = ObjectFrame(&hit);
    hitting.duration = hold;
    PatternFrame fading = ObjectFrame(nullptr);
    fading.duration = fade;
    // The 1 makes the pair loop: with hold 6 and fade 400 the hitting frame comes round again
    // after 406 ticks unless the handler has left the sequence.
    return Sequence({hitting, fading}, 1);
}

}  // namespace ferrow_pattern
