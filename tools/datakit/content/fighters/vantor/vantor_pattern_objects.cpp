// Vantor's objects: the shots and effects of the normal moves with the sequences their handlers
// move between. The other families' objects come with their own pattern files.
#include <vector>

#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;

namespace {

struct ObjectSequenceShape {
    int16_t frames;
    int16_t duration;
    bool loop;     // the handler leaves it (by fading, timing or contact); otherwise it runs through
    bool attacks;  // the object can hit in it
};

// Flights and fades the handlers end themselves loop; squashes and one-shot effects run through.
constexpr ObjectSequenceShape kHeld{2, 4, true, false};
constexpr ObjectSequenceShape kHitting{2, 3, true, true};
constexpr ObjectSequenceShape kShownOnce{3, 3, false, false};
// A sequence the object dies on entering: one frame is enough.
constexpr ObjectSequenceShape kEnd{1, 1, false, false};

PatternFrame ShapeFrame(const ObjectSequenceShape& shape) {
    PatternFrame frame = PoseFrame(kPoseObject, shape.duration);
    frame.hurtBoxes.clear();
    if (shape.attacks) {
        frame.attackBoxes = {{{-16, -16, 16, 16}, {}}};
        frame.attack.damage = 250;
        frame.attack.proration = 900;
        frame.attack.chipDamage = 25;
        frame.attack.hitStun = 12;
        frame.attack.armourBreak = 100;  // a clean hit: the opponent flinches
        frame.attack.attackerHitStop = 0;
        frame.attack.targetHitStop = 6;
        frame.attack.targetGuardStop = 6;
        frame.attack.cardGainOnHit = 10;
        frame.attack.cardGainOnGuard = 5;
        frame.hitLevel = 1;
        frame.attackFlags = kAttackProjectile;
    }
    return frame;
}

PatternAction ObjectAction(int32_t id, const std::vector<ObjectSequenceShape>& shapes) {
    PatternAction action{id, {}};
    for (const ObjectSequenceShape& shape : shapes)
        action.sequences.push_back(Sequence(
            std::vector<PatternFrame>(static_cast<size_t>(shape.frames), ShapeFrame(shape)), shape.loop ? 1 : 0));
    return action;
}

// The objects of the normal moves, sequence by sequence.
void AddNormalMoveObjects(PatternManifest& manifest) {
    // 800: flight, squash after a contact (runs into the burst, where the squashed shot ends),
    // the burst a contact creates.
    manifest.actions.push_back(ObjectAction(800, {kHitting, kShownOnce, {4, 4, false, false}}));
    // 801: growing, homing, burst, fading copy.
    manifest.actions.push_back(ObjectAction(801, {kHitting, kHitting, kHeld, kHeld}));
    // 807: the spinning shot and its second piece.
    manifest.actions.push_back(ObjectAction(807, {kHitting, kHitting}));
    // 808: a piece of the column and the piece beside it.
    manifest.actions.push_back(ObjectAction(808, {kHitting, kHitting}));
    // 848: 1 rides the thrust 302 and ends at 2; 3 follows the sweep 306, 4 its copies; 5 rides
    // the spin 308 and ends at 6.
    manifest.actions.push_back(
        ObjectAction(848, {kShownOnce, {4, 4, false, false}, kEnd, kHeld, kHeld, {4, 4, false, false}, kEnd}));
    // The ribbon textures of the shot's trail and of the later beam.
    manifest.actions.push_back(ObjectAction(992, {kEnd}));
    manifest.actions.push_back(ObjectAction(993, {kEnd}));
}

}  // namespace

void AddVantorObjectActions(PatternManifest& manifest) {
    AddNormalMoveObjects(manifest);
}
