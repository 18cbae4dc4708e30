// The blocks of the stand-in patterns' attack moves.
#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace stand_in_pattern::attacks {

// Starts from PoseFrame, so the attacker keeps the pose's hurt box and can still be hit while
// attacking. The derived values use integer division, which drops the remainder: damage 90 gives
// chip damage 9, card gain 4 on hit and 2 on guard.
PatternFrame Active(Pose pose, int16_t duration, const Hit& hit) {
    PatternFrame frame = PoseFrame(pose, duration, kTakesAttackInput);
    frame.attackBoxes = {{hit.box, {}}};
    frame.attack.damage = hit.damage;
    frame.attack.proration = hit.proration;
    frame.attack.chipDamage = static_cast<int16_t>(hit.damage / 10);
    frame.attack.spiritDamage = 50;
    frame.attack.hitStun = hit.hitStun;
    frame.attack.armourBreak = 100;  // a clean hit: the target reels at once
    frame.attack.comboLimitGain = 10;
    frame.attack.attackerHitStop = hit.hitStop;
    frame.attack.targetHitStop = hit.hitStop;
    // A guarded attack freezes both sides two less than a hit does, so hitStop 8 gives 6. A
    // hitStop below 2 would make this negative.
    frame.attack.attackerGuardStop = static_cast<int16_t>(hit.hitStop - 2);
    frame.attack.targetGuardStop = static_cast<int16_t>(hit.hitStop - 2);
    frame.attack.cardGainOnHit = static_cast<int16_t>(hit.damage / 20);
    frame.attack.cardGainOnGuard = static_cast<int16_t>(hit.damage / 40);
    frame.pushSpeedX = hit.pushBack;
    frame.hitSound = 1;
    frame.hitLevel = hit.hitLevel;
    frame.attackFlags = hit.flags;
    return frame;
}

PatternFrame After(Pose pose, int16_t duration) {
    return PoseFrame(pose, duration, kTakesAttackInput);
}

PatternSequence Timed(Pose pose, int frames, int16_t duration, int hitFrom, int hits, const Hit* hit, int16_t level,
                      bool loop) {
    std::vector<PatternFrame> list;
    for (int i = 0; i < frames; ++i) {
        // With frames 6, hitFrom 2 and hits 2, frames 0 and 1 are plain, 2 and 3 are active, and 4
        // and 5 come from After. A null hit leaves the whole sequence plain.
        if (hit != nullptr && i >= hitFrom && i < hitFrom + hits)
            list.push_back(Active(pose, duration, *hit));
        else if (hit != nullptr && i >= hitFrom)
            list.push_back(After(pose, duration));
        else
            list.push_back(PoseFrame(pose, duration));
    }
    return loop ? Loop(std::move(list), level) : Run(std::move(list), level);
}

PatternFrame WithSpawnPoint(PatternFrame frame, int32_t forward, int32_t up) {
    frame.params[4] = forward;
    // Callers pass height as positive upward, but the frame stores y downward, so up 60 is stored
    // as -60.
    frame.params[5] = -up;
    return frame;
}

std::vector<PatternFrame> Frames(Pose pose, std::initializer_list<int16_t> durations, uint32_t stateFlags) {
    std::vector<PatternFrame> frames;
    for (int16_t duration : durations)
        frames.push_back(PoseFrame(pose, duration, stateFlags));
    return frames;
}

std::vector<PatternFrame> Join(std::vector<PatternFrame> first, std::initializer_list<PatternFrame> more) {
    first.insert(first.end(), more);
    return first;
}

PatternSequence Run(std::vector<PatternFrame> frames, int16_t level) {
    // The cancel level sits one above the move's own, so a level 3 move gets 4 and cannot be
    // cancelled into its own level.
    return Sequence(std::move(frames), 0, level, static_cast<int16_t>(level + 1));
}
PatternSequence Loop(std::vector<PatternFrame> frames, int16_t level) {
    return Sequence(std::move(frames), 1, level, static_cast<int16_t>(level + 1));
}

std::vector<PatternFrame> FireFrames(Pose pose, std::initializer_list<int16_t> durations, int32_t forward, int32_t up) {
    std::vector<PatternFrame> frames;
    // Every frame here carries the shot point, whereas ShotFrames puts it on the fire frame alone.
    for (int16_t duration : durations)
        frames.push_back(WithSpawnPoint(After(pose, duration), forward, up));
    return frames;
}

std::vector<PatternFrame> ShotFrames(Pose pose, std::initializer_list<int16_t> durations, size_t fireFrame,
                                     int32_t forward, int32_t up) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    // The flag is ORed in because PoseFrame has already stored the pose's hurt row in the same
    // word. With four durations and fireFrame 2, frames 2 and 3 become cancellable.
    for (size_t i = fireFrame; i < frames.size(); ++i)
        frames[i].stateFlags |= kTakesAttackInput;
    // fireFrame must be a valid index into the durations, because this access is unchecked.
    frames[fireFrame] = WithSpawnPoint(frames[fireFrame], forward, up);
    return frames;
}

}  // namespace stand_in_pattern::attacks
