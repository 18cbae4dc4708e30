#pragma once

// The building blocks of the stand-in fighter patterns: poses in a picture of eight cells, frames
// with their hurt and body boxes, sequences, hits, hitting objects, and the movement actions most
// fighters share (stand to landing, dashes, high jumps, flights). Timings, boxes and frame
// parameters are the stand-in data's own.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tools/datakit/format/character_pattern_writer.h"
#include "tools/datakit/format/picture_writer.h"

namespace stand_in_pattern {

// The stand-in picture "body.bmp" holds eight poses in cells of 64 x 96 pixels, four to a row.
enum Pose { kPoseStand, kPoseCrouch, kPoseWalk, kPoseJump, kPoseHurt, kPoseDown, kPoseGuard, kPoseObject };
constexpr int16_t kCellWidth = 64;
constexpr int16_t kCellHeight = 96;

// First flag word: the fighter can guard during this frame.
constexpr uint32_t kStateCanGuard = 0x10;
// Attack flags: the attack is a projectile.
constexpr uint32_t kAttackProjectile = 0x400000;

// A frame of the pose with its hurt box (and body box for fighter poses).
PatternFrame PoseFrame(Pose pose, int16_t duration, uint32_t stateFlags = 0);
PatternSequence Sequence(std::vector<PatternFrame> frames, uint8_t loop, int16_t level = 0, int16_t cancelLevel = 0);
// The action of that id replaced by the given one (or added when missing).
void PutAction(PatternManifest& manifest, PatternAction action);
// A frame of the pose while the body is out of sight: nothing to hit, nothing to push.
PatternFrame GoneFrame(Pose pose, int16_t duration);
// An action of `count` non-looping sequences of two frames of `duration` each, all in one pose.
PatternAction PlainAction(int32_t id, int count, Pose pose, int16_t level, int16_t duration = 4,
                          uint32_t stateFlags = 0);
// The same for every id of first..last.
void AddPlainActions(PatternManifest& manifest, int32_t first, int32_t last, int count, Pose pose, int16_t level);

// An attack box that deals damage with the stand-in data's usual terms: proration 900, a tenth as
// chip damage, a clean hit (the opponent flinches), hit and guard stop alike, card gains of a 25th
// and a 50th of the damage, hit level 1.
void GiveHit(PatternFrame& frame, PatternBox box, int16_t damage, int16_t hitStun, int16_t hitStop,
             uint32_t attackFlags);

// What a projectile or other hitting object deals from its attack box.
struct ObjectHit {
    PatternBox box;
    int16_t damage;
    int16_t hitStun;
    int16_t hitStop;
};
// An object frame without hurt box; with `hit`, a clean projectile hit (the opponent flinches).
PatternFrame ObjectFrame(const ObjectHit* hit);
// One sequence of such frames of these durations, looping or running through.
PatternSequence ObjectSequence(std::initializer_list<int16_t> durations, bool loop, const ObjectHit* hit = nullptr);
// One looping sequence of two such frames per entry; null is a sequence that does not hit.
PatternAction HittingObject(int32_t id, std::initializer_list<const ObjectHit*> sequences);

// First flag word: the frame accepts attack input (and so movement input).
constexpr uint32_t kStateAcceptsInput = 0x20;
constexpr uint32_t kStateFree = kStateAcceptsInput | kStateCanGuard;
// The level of the movement actions: a dash or jump starts over any of them but the run.
constexpr int16_t kMovementLevel = 1;

// One sequence of `frames` frames of `duration` in a pose.
PatternSequence PoseRun(Pose pose, int frames, int16_t duration, bool loop, uint32_t stateFlags = 0,
                        int16_t level = kMovementLevel);

// The colours of the stand-in figure.
struct FigureColours {
    uint32_t skin;
    uint32_t robe;
    uint32_t hat;
    uint32_t trim;
};
// Eight poses of a robed figure with a tall hat, in the cells PoseFrame reads.
Picture DrawRobedFigurePoses(const FigureColours& colours);

// Stand, crouch, walk, jumps, fall and landing (0..10).
void AddBasicActions(PatternManifest& manifest);
// Dashes 200, 223, back dashes 201, 224, dash stop 204, air dashes 202, 203, 225, 226.
void AddDashes(PatternManifest& manifest);
// High jumps 208..212 and the guard escapes 220..222.
void AddHighJumps(PatternManifest& manifest);
// Flights 214, 217 and the flight landing 215.
void AddFlights(PatternManifest& manifest);
// The posed flight 214: 0 take-off, 1 and 2 forward, 3 turning up, 4 and 5 up or down, 6 and 7
// backward, 8 turning up from backward, 9..11 the end poses.
PatternAction PosedFlight();

// The blocks of attack moves: frames that hit, frames that may be cancelled, sequences that carry
// a move's level. In a namespace of their own: a fighter's family files that define their own
// take what they need by name.
namespace attacks {

// First flag word: the frame takes attack input (the move starter may cancel it).
constexpr uint32_t kTakesAttackInput = 0x20;

// Attack flags: which guard suits the attack, and whether a guard in the air holds it.
constexpr uint32_t kGuardHigh = 0x2;
constexpr uint32_t kGuardLow = 0x4;
constexpr uint32_t kAirGuardable = 0x8;
constexpr uint32_t kMayCounter = 0x400;
// A standing target takes the lighter row of hurt actions (a shorter slide back).
constexpr uint32_t kLightReel = 0x1;
constexpr uint32_t kMid = kGuardHigh | kGuardLow | kAirGuardable;
constexpr uint32_t kLowHit = kGuardLow | kAirGuardable;
constexpr uint32_t kOverhead = kGuardHigh | kAirGuardable;

// The values of one attack.
struct Hit {
    PatternBox box;  // x forward, y down from the feet
    int16_t damage;
    int16_t proration;  // permille kept for the rest of the combo
    int16_t hitStun;
    int16_t hitStop;  // both sides
    uint16_t hitLevel;
    int16_t pushBack;  // hundredths: the target's speed away from the attacker
    uint32_t flags;
};

// An active frame of the pose with the attack's box and values; cancellable.
PatternFrame Active(Pose pose, int16_t duration, const Hit& hit);
// A frame after the active ones: still cancellable.
PatternFrame After(Pose pose, int16_t duration);
// A frame whose shot point (frame parameters 4 and 5: x forward, y down) is where the move fires
// or places its object.
PatternFrame WithSpawnPoint(PatternFrame frame, int32_t forward, int32_t up);
// Frames of one pose and the given durations.
std::vector<PatternFrame> Frames(Pose pose, std::initializer_list<int16_t> durations, uint32_t stateFlags = 0);
std::vector<PatternFrame> Join(std::vector<PatternFrame> first, std::initializer_list<PatternFrame> more);
// Every sequence of a move carries its level and cancels into higher levels only.
PatternSequence Run(std::vector<PatternFrame> frames, int16_t level);
PatternSequence Loop(std::vector<PatternFrame> frames, int16_t level);
// A sequence of `frames` frames of `duration` in the pose, frames hitFrom .. hitFrom + hits - 1
// hitting with `hit` (none with hits 0); cancellable from the first hit on.
PatternSequence Timed(Pose pose, int frames, int16_t duration, int hitFrom, int hits, const Hit* hit, int16_t level,
                      bool loop = false);
// Fire frames of a shot: cancellable, their shot point at the muzzle.
std::vector<PatternFrame> FireFrames(Pose pose, std::initializer_list<int16_t> durations, int32_t forward, int32_t up);
// A shot's frames from a list of durations, the fire frame (and those after it) cancellable, the
// fire frame with its shot point.
std::vector<PatternFrame> ShotFrames(Pose pose, std::initializer_list<int16_t> durations, size_t fireFrame,
                                     int32_t forward, int32_t up);

}  // namespace attacks

// Object sequences many fighters' objects take: a flying one that loops and hits, one held until
// its handler ends it, one played once. In a namespace of their own, which a fighter's pattern
// header brings in: other fighters' family files define helpers of these names themselves.
namespace object_runs {

inline PatternSequence Flying(const ObjectHit* hit) {
    return ObjectSequence({3, 3}, true, hit);
}
inline PatternSequence Held() {
    return ObjectSequence({4, 4}, true);
}
inline PatternSequence Once() {
    return ObjectSequence({3, 3, 3}, false);
}

}  // namespace object_runs

}  // namespace stand_in_pattern
