#pragma once

// Vantor's pattern manifest (character id 0, folder "vantor"): the building blocks every family
// file uses, and one function per family file that adds that family's actions. Timings, boxes and
// frame parameters are the stand-in data's own; each family gives its actions what its moves read.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tools/datakit/format/character_pattern_writer.h"

namespace vantor_pattern {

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
// One looping sequence of two such frames per entry; null is a sequence that does not hit.
PatternAction HittingObject(int32_t id, std::initializer_list<const ObjectHit*> sequences);

}  // namespace vantor_pattern

// vantor_pattern_movement.cpp: 0-10, 197-199, 200-204, 208-212, 214, 215, 217, 220-226.
void AddVantorMovementActions(PatternManifest& manifest);
// vantor_pattern_normals.cpp: 300-310, 320-322, 330, and the shot normals 400-418.
void AddVantorNormalActions(PatternManifest& manifest);
// vantor_pattern_fan.cpp: the fan skills 500-513 and their orbs 810-812.
void AddVantorFanActions(PatternManifest& manifest);
// vantor_pattern_spread.cpp: the spread, trap and ground-object skills 520-531 and their objects
// 815-817.
void AddVantorSpreadActions(PatternManifest& manifest);
// vantor_pattern_teleport.cpp: the teleports 540, 541, 545, 546, the counter stance 550, 551, the
// rising attack 560 and the objects 820-822, 825-827.
void AddVantorTeleportActions(PatternManifest& manifest);
// vantor_pattern_rising.cpp: the rising skills 561, 565, 566, 570-573.
void AddVantorRisingActions(PatternManifest& manifest);
// vantor_pattern_spell_cards.cpp: the ground spell cards 600-602, 604-610, 612, 614, 616.
void AddVantorSpellCardActions(PatternManifest& manifest);
// vantor_pattern_window_air.cpp: the hit window 619 with its finisher 669 and the air spell cards
// 650, 651, 657, 658.
void AddVantorWindowAirActions(PatternManifest& manifest);
// vantor_pattern_spell_card_objects.cpp: the spell-card orbs, beams and bursts 850-859, 890, 891.
void AddVantorSpellCardObjects(PatternManifest& manifest);
// vantor_pattern_sphere.cpp: the overhead sphere 866 and the orbiting orbs 869.
void AddVantorSphereObjects(PatternManifest& manifest);
// vantor_pattern_story.cpp: the system-card actions 695, 696 and the story actions 710-798.
void AddVantorStoryActions(PatternManifest& manifest);
// vantor_pattern_story_objects.cpp: the objects of the story spell cards 900-933, 970, 971.
void AddVantorStoryObjects(PatternManifest& manifest);
// vantor_pattern_support.cpp: the follower 951, the guard effect 998 and the scenario object 999.
void AddVantorSupportObjects(PatternManifest& manifest);
// vantor_pattern_objects.cpp: the objects of the normal moves (800, 801, 807, 808, 848).
void AddVantorObjectActions(PatternManifest& manifest);
