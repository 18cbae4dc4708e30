// The building blocks of the stand-in fighter patterns.
#include "tools/datakit/format/stand_in_fighter_pattern.h"

#include <algorithm>
#include <cstddef>

#include "tools/datakit/format/canvas.h"

namespace stand_in_pattern {

namespace {

// The boxes are relative to the frame's anchor, with negative y above it. When hasBody is false,
// body is only a filler and PoseFrame leaves the frame's body unset.
struct PoseShape {
    PatternBox hurt;
    PatternBox body;
    bool hasBody;
};

// Each body box lies inside its hurt box, so fighters can be hit slightly further out than they
// push: 18 against 16 to each side when crouching. The default covers the upright poses: stand,
// walk, hurt and guard.
PoseShape ShapeOf(Pose pose) {
    switch (pose) {
        case kPoseCrouch:
            return {{-18, -56, 18, 0}, {-16, -50, 16, 0}, true};
        case kPoseJump:
            return {{-16, -86, 16, -8}, {-14, -82, 14, -10}, true};
        case kPoseDown:
            return {{-40, -24, 40, 0}, {-36, -20, 36, 0}, true};
        case kPoseObject:
            return {{-10, -30, 10, -10}, {}, false};
        default:
            return {{-16, -90, 16, 0}, {-14, -86, 14, 0}, true};
    }
}

// The row a hit in this pose takes its hurt action from: standing, crouching, or airborne.
uint32_t HurtRowOf(Pose pose) {
    switch (pose) {
        case kPoseStand:
        case kPoseWalk:
        case kPoseHurt:
        case kPoseGuard:
            return 0x1;
        case kPoseCrouch:
            return 0x2;
        case kPoseJump:
            return 0x4;
        default:
            return 0;
    }
}

}  // namespace

// A replaced action keeps its place in the list, and only the first match is replaced.
// AddPlainActions appends without looking for the id, so call it before overriding one of its
// actions here; the other order leaves two actions with one id.
void PutAction(PatternManifest& manifest, PatternAction action) {
    auto same = [&action](const PatternAction& a) { return a.id == action.id; };
    auto it = std::find_if(manifest.actions.begin(), manifest.actions.end(), same);
    if (it != manifest.actions.end())
        *it = std::move(action);
    else
        manifest.actions.push_back(std::move(action));
}

PatternFrame PoseFrame(Pose pose, int16_t duration, uint32_t stateFlags) {
    PatternFrame frame;
    frame.texture = 0;
    // The enum value picks the cell, four to a row: kPoseDown is 5, so column 1 and row 1, at x 64
    // and y 96. DrawRobedFigurePoses uses the same arithmetic, so reordering Pose or resizing
    // cells affects both.
    frame.rectX = static_cast<int16_t>(pose % 4 * kCellWidth);
    frame.rectY = static_cast<int16_t>(pose / 4 * kCellHeight);
    frame.rectWidth = kCellWidth;
    frame.rectHeight = kCellHeight;
    frame.offsetX = kCellWidth / 2;
    // Fighters are anchored at the bottom centre of the cell, where the feet are (32, 96). The
    // object is anchored at its middle (32, 48), the centre of the drawn orb.
    frame.offsetY = pose == kPoseObject ? kCellHeight / 2 : kCellHeight;
    frame.duration = duration;
    frame.renderKind = 1;
    // The hurt row shares this word with the caller's flags: a standing frame with kStateFree
    // (0x30) ends up as 0x31. Down and object poses add nothing.
    frame.stateFlags = stateFlags | HurtRowOf(pose);
    const PoseShape shape = ShapeOf(pose);
    frame.hurtBoxes = {shape.hurt};
    if (shape.hasBody)
        frame.body = shape.body;
    return frame;
}

// Only the boxes go; the frame still points at the pose's picture cell and keeps its hurt row
// bits.
PatternFrame GoneFrame(Pose pose, int16_t duration) {
    PatternFrame frame = PoseFrame(pose, duration);
    frame.hurtBoxes.clear();
    frame.body.reset();
    return frame;
}

PatternSequence Sequence(std::vector<PatternFrame> frames, uint8_t loop, int16_t level, int16_t cancelLevel) {
    PatternSequence sequence;
    sequence.frames = std::move(frames);
    sequence.loop = loop;
    sequence.level = level;
    sequence.cancelLevel = cancelLevel;
    return sequence;
}

PatternAction PlainAction(int32_t id, int count, Pose pose, int16_t level, int16_t duration, uint32_t stateFlags) {
    PatternAction action{id, {}};
    // Each sequence lasts twice the duration, 8 with the default of 4, and its cancel level equals
    // its level, unlike the attack sequences built by Run.
    for (int s = 0; s < count; ++s)
        action.sequences.push_back(
            Sequence({PoseFrame(pose, duration, stateFlags), PoseFrame(pose, duration, stateFlags)}, 0, level, level));
    return action;
}

void AddPlainActions(PatternManifest& manifest, int32_t first, int32_t last, int count, Pose pose, int16_t level) {
    // The last id is included, and a first above last adds nothing.
    for (int32_t id = first; id <= last; ++id)
        manifest.actions.push_back(PlainAction(id, count, pose, level));
}

void GiveHit(PatternFrame& frame, PatternBox box, int16_t damage, int16_t hitStun, int16_t hitStop,
             uint32_t attackFlags) {
    // Assigning replaces whatever attack boxes the frame had. The values below round down: damage
    // 120 gives chip damage 12 and card gains of 4 and 2. The attacker's own hit stop is not set
    // here.
    frame.attackBoxes = {{box, {}}};
    frame.attack.damage = damage;
    frame.attack.proration = 900;
    frame.attack.chipDamage = static_cast<int16_t>(damage / 10);
    frame.attack.hitStun = hitStun;
    frame.attack.armourBreak = 100;  // a clean hit: the opponent flinches
    frame.attack.targetHitStop = hitStop;
    frame.attack.targetGuardStop = hitStop;
    frame.attack.cardGainOnHit = static_cast<int16_t>(damage / 25);
    frame.attack.cardGainOnGuard = static_cast<int16_t>(damage / 50);
    frame.hitLevel = 1;
    frame.attackFlags = attackFlags;
}

PatternFrame ObjectFrame(const ObjectHit* hit) {
    PatternFrame frame = PoseFrame(kPoseObject, 3);
    // PoseFrame gives the object pose a hurt box, which is removed so that the object cannot be
    // hit itself.
    frame.hurtBoxes.clear();
    if (hit != nullptr)
        GiveHit(frame, hit->box, hit->damage, hit->hitStun, hit->hitStop, kAttackProjectile);
    return frame;
}

PatternSequence ObjectSequence(std::initializer_list<int16_t> durations, bool loop, const ObjectHit* hit) {
    std::vector<PatternFrame> frames;
    for (int16_t duration : durations) {
        PatternFrame frame = ObjectFrame(hit);
        // Overrides the duration of 3 that ObjectFrame sets.
        frame.duration = duration;
        frames.push_back(frame);
    }
    return Sequence(std::move(frames), loop ? 1 : 0);
}

PatternAction HittingObject(int32_t id, std::initializer_list<const ObjectHit*> sequences) {
    PatternAction action{id, {}};
    // Sequence numbers follow the list order. A null entry still takes its place, so the entries
    // after it keep their index.
    for (const ObjectHit* hit : sequences)
        action.sequences.push_back(Sequence({ObjectFrame(hit), ObjectFrame(hit)}, 1));
    return action;
}

Picture DrawRobedFigurePoses(const FigureColours& colours) {
    Canvas canvas(4 * kCellWidth, 2 * kCellHeight, 0);
    const uint32_t kSkin = colours.skin, kRobe = colours.robe, kHat = colours.hat, kTrim = colours.trim;
    // Coordinates are offsets from the cell's corner and must stay within 64 x 96, or a pose would
    // show up in its neighbour's frame. Standing shapes end at row 96, level with the anchor
    // PoseFrame uses.
    for (int pose = 0; pose < 8; ++pose) {
        const int32_t left = pose % 4 * kCellWidth, top = pose / 4 * kCellHeight;
        const int32_t cx = left + kCellWidth / 2;
        switch (pose) {
            case kPoseCrouch:
                canvas.FillRect(cx - 6, top + 34, 12, 12, kHat);
                canvas.FillCircle(cx, top + 52, 8, kSkin);
                canvas.FillRect(cx - 14, top + 60, 28, 36, kRobe);
                break;
            case kPoseDown:
                canvas.FillCircle(left + 10, top + 86, 8, kSkin);
                canvas.FillRect(left + 18, top + 80, 44, 16, kRobe);
                break;
            case kPoseObject:
                canvas.FillCircle(cx, top + 48, 12, kTrim);
                canvas.FillCircle(cx, top + 48, 6, 0xFFFFFFFFu);
                break;
            // Stand, walk and jump share this plain figure; guard and hurt add a mark to it. The
            // trim is painted after the robe because it covers the robe's last six rows.
            default:
                canvas.FillRect(cx - 6, top + 0, 12, 10, kHat);
                canvas.FillCircle(cx, top + 18, 9, kSkin);
                canvas.FillRect(cx - 12, top + 28, 24, 68, kRobe);
                canvas.FillRect(cx - 12, top + 90, 24, 6, kTrim);
                if (pose == kPoseGuard)
                    canvas.FillRect(cx + 10, top + 30, 10, 30, kTrim);
                if (pose == kPoseHurt)
                    canvas.FrameRect(left + 2, top + 2, kCellWidth - 4, kCellHeight - 4, 2, kSkin);
                break;
        }
    }
    return canvas.GetPicture();
}

}  // namespace stand_in_pattern
