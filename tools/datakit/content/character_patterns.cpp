// Fighter patterns: the shared "common" pattern with every action the framework itself sets, and
// the test fighter's pattern ("testfighter"), with their stand-in pictures and palettes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/character_pattern_writer.h"

namespace {

// The stand-in pictures hold eight poses in cells of 64 x 96 pixels, four to a row.
enum Pose { kPoseStand, kPoseCrouch, kPoseWalk, kPoseJump, kPoseHurt, kPoseDown, kPoseGuard, kPoseObject };
constexpr int16_t kCellWidth = 64;
constexpr int16_t kCellHeight = 96;

// Frame state flag: the fighter can guard during this frame.
constexpr uint32_t kCanGuard = 0x10;
// Frame attack flag: the attack is a projectile.
constexpr uint32_t kProjectile = 0x400000;

struct PoseShape {
    PatternBox hurt;
    PatternBox body;
    bool hasBody;
};

PoseShape ShapeOf(Pose pose) {
    switch (pose) {
        case kPoseCrouch:
            return {{-18, -52, 18, 0}, {-16, -48, 16, 0}, true};
        case kPoseJump:
            return {{-16, -84, 16, -8}, {-14, -80, 14, -10}, true};
        case kPoseDown:
            return {{-40, -24, 40, 0}, {-36, -20, 36, 0}, true};
        case kPoseObject:
            return {{-10, -30, 10, -10}, {}, false};
        default:
            return {{-16, -88, 16, 0}, {-14, -84, 14, 0}, true};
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

PatternFrame PoseFrame(Pose pose, int16_t duration, uint32_t stateFlags = 0) {
    PatternFrame frame;
    frame.texture = 0;
    frame.rectX = static_cast<int16_t>(pose % 4 * kCellWidth);
    frame.rectY = static_cast<int16_t>(pose / 4 * kCellHeight);
    frame.rectWidth = kCellWidth;
    frame.rectHeight = kCellHeight;
    frame.offsetX = kCellWidth / 2;
    frame.offsetY = pose == kPoseObject ? kCellHeight / 2 : kCellHeight;
    frame.duration = duration;
    frame.renderKind = 1;
    frame.stateFlags = stateFlags | HurtRowOf(pose);
    const PoseShape shape = ShapeOf(pose);
    frame.hurtBoxes = {shape.hurt};
    if (shape.hasBody)
        frame.body = shape.body;
    return frame;
}

PatternSequence Sequence(std::vector<PatternFrame> frames, uint8_t loop, int16_t level = 0, int16_t cancelLevel = 0) {
    PatternSequence sequence;
    sequence.frames = std::move(frames);
    sequence.loop = loop;
    sequence.level = level;
    sequence.cancelLevel = cancelLevel;
    return sequence;
}

// An action of `count` non-looping sequences of two frames each, all in one pose.
PatternAction PlainAction(int32_t id, int count, Pose pose, int16_t level, uint32_t stateFlags = 0) {
    PatternAction action{id, {}};
    for (int s = 0; s < count; ++s)
        action.sequences.push_back(
            Sequence({PoseFrame(pose, 4, stateFlags), PoseFrame(pose, 4, stateFlags)}, 0, level, level));
    return action;
}

// Ranges of common actions with their pose and number of sequences; every id the framework sets
// must exist, with at least as many sequences as the shared code selects.
struct CommonRange {
    int32_t first;
    int32_t last;
    int sequences;
    Pose pose;
    uint32_t stateFlags;
};

constexpr CommonRange kCommonRanges[] = {
    {50, 67, 2, kPoseHurt, 0},     {70, 72, 3, kPoseHurt, 0},     {73, 73, 4, kPoseHurt, 0},
    {74, 74, 3, kPoseHurt, 0},     {75, 75, 4, kPoseDown, 0},     {76, 76, 2, kPoseDown, 0},
    {77, 77, 3, kPoseDown, 0},     {78, 78, 2, kPoseDown, 0},     {88, 88, 4, kPoseHurt, 0},
    {89, 89, 2, kPoseHurt, 0},     {96, 97, 4, kPoseDown, 0},     {98, 98, 2, kPoseDown, 0},
    {99, 99, 4, kPoseDown, 0},     {100, 113, 2, kPoseHurt, 0},   {115, 115, 2, kPoseHurt, 0},
    {140, 140, 2, kPoseHurt, 0},   {143, 143, 3, kPoseHurt, 0},   {144, 144, 2, kPoseHurt, 0},
    {145, 145, 6, kPoseHurt, 0},   {149, 149, 2, kPoseHurt, 0},   {150, 167, 2, kPoseGuard, kCanGuard},
    {180, 181, 2, kPoseJump, 0},   {197, 199, 2, kPoseStand, 0},  {200, 203, 3, kPoseWalk, 0},
    {208, 210, 3, kPoseJump, 0},   {214, 214, 3, kPoseJump, 0},   {220, 226, 3, kPoseWalk, 0},
    {690, 691, 2, kPoseStand, 0},  {692, 698, 4, kPoseStand, 0},  {700, 700, 2, kPoseStand, 0},
    {701, 703, 3, kPoseJump, 0},   {704, 706, 2, kPoseStand, 0},  {709, 709, 2, kPoseStand, 0},
    {789, 789, 2, kPoseStand, 0},  {790, 790, 4, kPoseStand, 0},
    {795, 795, 2, kPoseStand, 0},  {796, 796, 5, kPoseStand, 0},  {799, 799, 5, kPoseDown, 0},
};

// The shared objects every fighter's pool plays. Their behaviours move between sequences
// themselves and end them by fading or by running through, so a sequence a behaviour stays in
// loops; `once` sequences run through to the next. A sequence shows the object pose, or one of the
// counter's pictures.
enum ObjectLook { kLookPose, kLookTens, kLookOnes, kLookPlate, kLookRing };

struct ObjectSequenceShape {
    int16_t frames;
    int16_t duration;
    bool loop;
    bool attacks;  // the sequence can hit (the behaviour arms it)
    ObjectLook look = kLookPose;
};

struct SharedObjectShape {
    int32_t id;
    std::vector<ObjectSequenceShape> sequences;
};

constexpr ObjectSequenceShape kOnce{2, 4, false, false};
constexpr ObjectSequenceShape kHeld{2, 4, true, false};
constexpr ObjectSequenceShape kAttacking{2, 4, true, true};
// The counter's digit sequences: frame n shows the digit n, the tens left of the counter's point
// and the ones right of it.
constexpr ObjectSequenceShape kTensDigits{10, 60, true, false, kLookTens};
constexpr ObjectSequenceShape kOnesDigits{10, 60, true, false, kLookOnes};
// The counter's plate behind its digits, and the ring its call-out of a second flashes.
constexpr ObjectSequenceShape kCounterPlate{2, 4, true, false, kLookPlate};
constexpr ObjectSequenceShape kCounterRing{2, 4, true, false, kLookRing};
// The point a gauge flash turns about (frame parameters 4 and 5).
constexpr int32_t kFlashPivotX = 12;
constexpr int32_t kFlashPivotY = 4;

std::vector<SharedObjectShape> SharedObjectShapes() {
    return {
        {980, {kHeld, kHeld}},  // emitter, particle
        {1002, {kHeld, kHeld}},
        {1006, {kOnce, kAttacking, kOnce}},  // the aura in sequence 1
        {1007, {kOnce, kAttacking, kHeld, kHeld}},  // shot, trail and burst particles
        {1010, {kOnce, {2, 6, false, false}}},  // the ring runs through once
        {1016, {kOnce, kAttacking, kHeld, kHeld}},  // column, ring particles, chips
        // 1 the rock falls, 2 lands, 3 settles, 4 rises, 5 sinks away; 7 the shock, 8 debris.
        {1020, {kOnce, kHeld, kOnce, kHeld, kOnce, kHeld, kOnce, kAttacking, kHeld}},
        {1099, {{1, 1, false, false}}},  // the falling rock's mask picture
        {1110, {kHeld, kHeld}},  // column, particles
        // The frame shows picture 0 or 1 (the behaviour picks), its bar, the flash, gone.
        {1201, {{2, 60, true, false}, kHeld, kOnce, {1, 1, false, false}}},
        {1202, {kOnce, kHeld, kHeld, kHeld, kHeld, kHeld, kHeld}},  // three looks, three parts
        // The plate, the tens (switched: 2), the ones (switched: 4), gone, the call-out.
        {1203, {kCounterPlate, kTensDigits, kTensDigits, kOnesDigits, kOnesDigits, kHeld, kCounterRing}},
        {1250, {kHeld, kHeld}},
        {1251, {kHeld, kHeld}},
        {1260, {kHeld}},
    };
}

// The counter's pictures, on the common poses sheet under the poses: the digits 0..9 in two rows
// of five cells, and beside them the plate and under it the ring.
constexpr int16_t kCounterTop = 2 * kCellHeight;
constexpr int16_t kDigitsPerRow = 5;
constexpr int16_t kDigitWidth = 32;
constexpr int16_t kDigitHeight = 44;
constexpr int32_t kDigitScale = 4;
// Each digit's centre lies this far from the counter's point: the ones digit moves onto the point
// once the tens digit is gone.
constexpr int16_t kDigitShift = 17;
// The digits are drawn 10 below the plate's point.
constexpr int16_t kDigitDrop = 10;
constexpr int16_t kPlateWidth = 80;
constexpr int16_t kPlateHeight = 56;
constexpr int16_t kRingSize = 64;
constexpr int16_t kPlateLeft = kDigitsPerRow * kDigitWidth;
constexpr int16_t kRingTop = kCounterTop + kPlateHeight;
constexpr int16_t kCounterSheetBottom = kRingTop + kRingSize;
constexpr uint32_t kDigitColour = 0xFFFFFFFFu;
constexpr uint32_t kDigitOutline = 0xFF000000u;

void ShowCounterPicture(PatternFrame& frame, ObjectLook look, int16_t index) {
    switch (look) {
        case kLookTens:
        case kLookOnes:
            frame.rectX = static_cast<int16_t>(index % kDigitsPerRow * kDigitWidth);
            frame.rectY = static_cast<int16_t>(kCounterTop + index / kDigitsPerRow * kDigitHeight);
            frame.rectWidth = kDigitWidth;
            frame.rectHeight = kDigitHeight;
            frame.offsetX = static_cast<int16_t>(kDigitWidth / 2 + (look == kLookTens ? kDigitShift : -kDigitShift));
            frame.offsetY = kDigitHeight / 2;
            break;
        case kLookPlate:
            frame.rectX = kPlateLeft;
            frame.rectY = kCounterTop;
            frame.rectWidth = kPlateWidth;
            frame.rectHeight = kPlateHeight;
            frame.offsetX = kPlateWidth / 2;
            frame.offsetY = kPlateHeight / 2 - kDigitDrop;
            break;
        default:
            frame.rectX = kPlateLeft;
            frame.rectY = kRingTop;
            frame.rectWidth = kRingSize;
            frame.rectHeight = kRingSize;
            frame.offsetX = kRingSize / 2;
            frame.offsetY = kRingSize / 2;
            break;
    }
}

void DrawCounterPictures(Canvas& canvas) {
    for (int32_t digit = 0; digit < 10; ++digit) {
        const std::string text(1, static_cast<char>('0' + digit));
        const int32_t left =
            digit % kDigitsPerRow * kDigitWidth + (kDigitWidth - Canvas::TextWidth(text, kDigitScale)) / 2;
        const int32_t top = kCounterTop + digit / kDigitsPerRow * kDigitHeight + (kDigitHeight - 7 * kDigitScale) / 2;
        for (int32_t dy = -2; dy <= 2; dy += 2)
            for (int32_t dx = -2; dx <= 2; dx += 2)
                canvas.DrawText(left + dx, top + dy, text, kDigitScale, kDigitOutline);
        canvas.DrawText(left, top, text, kDigitScale, kDigitColour);
    }
    canvas.FillRect(kPlateLeft, kCounterTop, kPlateWidth, kPlateHeight, 0xFF302030u);
    canvas.FrameRect(kPlateLeft, kCounterTop, kPlateWidth, kPlateHeight, 3, 0xFFE0C060u);
    canvas.FillRing(kPlateLeft + kRingSize / 2, kRingTop + kRingSize / 2, kRingSize / 2 - 1, kRingSize / 2 - 7,
                    0xFFFFE0A0u);
}

PatternFrame SharedObjectFrame(const ObjectSequenceShape& shape, int16_t index) {
    PatternFrame frame = PoseFrame(kPoseObject, shape.duration);
    frame.hurtBoxes.clear();
    if (shape.look != kLookPose)
        ShowCounterPicture(frame, shape.look, index);
    frame.params[0] = index;
    frame.params[4] = kFlashPivotX;
    frame.params[5] = kFlashPivotY;
    if (shape.attacks) {
        frame.attackBoxes = {{{-20, -40, 20, 0}, {}}};
        frame.attack.damage = 200;
        frame.attack.proration = 900;
        frame.attack.hitStun = 10;
        frame.attack.targetHitStop = 4;
        frame.attackFlags = kProjectile;
    }
    return frame;
}

void AddSharedObjectActions(PatternManifest& manifest) {
    for (const SharedObjectShape& shape : SharedObjectShapes()) {
        PatternAction action{shape.id, {}};
        for (const ObjectSequenceShape& sequenceShape : shape.sequences) {
            std::vector<PatternFrame> frames;
            for (int16_t i = 0; i < sequenceShape.frames; ++i)
                frames.push_back(SharedObjectFrame(sequenceShape, i));
            action.sequences.push_back(Sequence(std::move(frames), sequenceShape.loop ? 1 : 0));
        }
        manifest.actions.push_back(std::move(action));
    }
}

// Sequences that the shared actions leave themselves (after a number of frames, on landing, or
// by a signal) loop, as the real patterns' holds, flights and fades do.
struct LoopingSequence {
    int32_t action;
    size_t sequence;
};

constexpr LoopingSequence kLoopingSequences[] = {
    {71, 2},  {72, 2},  {73, 2},  {73, 3},  {74, 2},  {75, 2},  {75, 3},  {76, 1},  {77, 2},
    {78, 1},  {88, 2},  {88, 3},  {89, 1},  {96, 2},  {97, 2},  {99, 3},  {143, 1}, {692, 1},
    {693, 1}, {694, 1}, {697, 1}, {701, 2}, {702, 2}, {703, 2}, {790, 1}, {790, 2}, {796, 3},
    {799, 3},
};

// The basic actions 0..10: standing poses loop, transitions run once, jumps take off, stay in
// the air and land.
void AddBasicActions(PatternManifest& manifest) {
    auto loopOf = [](Pose pose, int16_t duration) {
        return Sequence({PoseFrame(pose, duration, kCanGuard), PoseFrame(pose, duration, kCanGuard)}, 1);
    };
    auto onceOf = [](Pose pose, int16_t duration) { return Sequence({PoseFrame(pose, duration, kCanGuard)}, 0); };
    auto jump = [&](int32_t id) {
        return PatternAction{id, {onceOf(kPoseCrouch, 2), loopOf(kPoseJump, 6), onceOf(kPoseCrouch, 3)}};
    };
    manifest.actions.push_back({0, {loopOf(kPoseStand, 8)}});
    manifest.actions.push_back({1, {onceOf(kPoseCrouch, 3)}});
    manifest.actions.push_back({2, {loopOf(kPoseCrouch, 8)}});
    manifest.actions.push_back({3, {onceOf(kPoseCrouch, 3)}});
    manifest.actions.push_back({4, {loopOf(kPoseWalk, 6)}});
    manifest.actions.push_back({5, {loopOf(kPoseWalk, 6)}});
    manifest.actions.push_back(jump(6));
    manifest.actions.push_back(jump(7));
    manifest.actions.push_back(jump(8));
    manifest.actions.push_back({9, {loopOf(kPoseJump, 6)}});
    manifest.actions.push_back({10, {loopOf(kPoseStand, 8)}});
}

PatternManifest CommonPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"poses.bmp"};
    AddBasicActions(manifest);
    for (const CommonRange& range : kCommonRanges)
        for (int32_t id = range.first; id <= range.last; ++id)
            manifest.actions.push_back(PlainAction(id, range.sequences, range.pose, 1, range.stateFlags));
    for (const LoopingSequence& looping : kLoopingSequences)
        for (PatternAction& action : manifest.actions)
            if (action.id == looping.action)
                action.sequences.at(looping.sequence).loop = 1;
    // 139: lying on the scenario's prop (scene code 8) while it carries the fighter off, two seconds
    // before getting up; a fighter with a lying pose of its own replaces it.
    manifest.actions.push_back({139, {Sequence({PoseFrame(kPoseDown, 60), PoseFrame(kPoseDown, 60)}, 0, 1, 1)}});
    AddSharedObjectActions(manifest);
    return manifest;
}

// The test fighter: its own stand (replacing the common one), a normal attack 300, a chain of
// three sequences 301, a skill 500 that throws the projectile object 800, and aliases.
PatternManifest TestFighterPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    manifest.actions.push_back({0, {Sequence({PoseFrame(kPoseStand, 10, kCanGuard), PoseFrame(kPoseWalk, 10, kCanGuard)}, 1)}});

    PatternFrame active = PoseFrame(kPoseWalk, 2);
    active.attackBoxes = {{{20, -70, 60, -40}, {}}};
    active.attack.damage = 500;
    active.attack.proration = 800;
    active.attack.chipDamage = 50;
    active.attack.spiritDamage = 100;
    active.attack.hitStun = 12;
    active.attack.comboLimitGain = 10;
    active.attack.armourBreak = 100;  // a clean hit: it fills the armour meter at once
    active.attack.attackerHitStop = 8;
    active.attack.targetHitStop = 8;
    active.attack.attackerGuardStop = 6;
    active.attack.targetGuardStop = 6;
    active.attack.cardGainOnHit = 20;
    active.attack.cardGainOnGuard = 10;
    active.pushSpeedX = -500;
    active.hitSound = 1;
    active.hitLevel = 1;
    manifest.actions.push_back({300, {Sequence({PoseFrame(kPoseStand, 3), active, PoseFrame(kPoseStand, 6)}, 0, 1, 1)}});

    manifest.actions.push_back({301,
                                {Sequence({PoseFrame(kPoseCrouch, 2)}, 0, 1, 1),
                                 Sequence({PoseFrame(kPoseStand, 3), PoseFrame(kPoseWalk, 3)}, 1, 1, 1),
                                 Sequence({PoseFrame(kPoseCrouch, 4)}, 0, 1, 1)}});
    manifest.actions.push_back({500,
                                {Sequence({PoseFrame(kPoseStand, 4), PoseFrame(kPoseWalk, 4)}, 0, 2, 2),
                                 Sequence({PoseFrame(kPoseStand, 10)}, 0, 2, 2)}});

    PatternFrame shot = PoseFrame(kPoseObject, 3);
    shot.hurtBoxes.clear();
    shot.attackBoxes = {{{-12, -32, 12, -8}, {}}};
    shot.attack.damage = 300;
    shot.attack.proration = 900;
    shot.attack.armourBreak = 100;
    shot.attackFlags = kProjectile;
    PatternFrame shot2 = shot;
    manifest.actions.push_back({800, {Sequence({shot, shot2}, 1)}});

    manifest.aliases = {{310, 300}, {0, 300}, {311, 999}};
    return manifest;
}

// Index 0 transparent, then ramps in the fighter's colours (variant changes the hue).
std::vector<uint32_t> FighterPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t i = 1; i < 256; ++i) {
        const uint32_t level = i;
        colors[i] = variant == 0 ? 0xFF000000u | level << 16 | (level / 2) << 8 | (255 - level)
                                 : 0xFF000000u | (255 - level) << 16 | level << 8 | (level / 2);
    }
    return colors;
}

// Eight poses as simple figures: a head, a body and the pose's shape; the common sheet has the
// counter's pictures under them. The pictures are 16-bit (the data set's pictures all convert
// without a palette); the palettes are written beside them for the pattern loader.
Picture FighterPosesPicture(int variant, bool withCounter = false) {
    Canvas canvas(4 * kCellWidth, withCounter ? kCounterSheetBottom : 2 * kCellHeight, 0);
    if (withCounter)
        DrawCounterPictures(canvas);
    const uint32_t skin = variant == 0 ? 0xFFE0B090u : 0xFF90C0E0u;
    const uint32_t cloth = variant == 0 ? 0xFF3050C0u : 0xFFC04030u;
    const uint32_t legs = variant == 0 ? 0xFF203080u : 0xFF802010u;
    for (int pose = 0; pose < 8; ++pose) {
        const int32_t left = pose % 4 * kCellWidth, top = pose / 4 * kCellHeight;
        const int32_t cx = left + kCellWidth / 2;
        switch (pose) {
            case kPoseCrouch:
                canvas.FillCircle(cx, top + 50, 8, skin);
                canvas.FillRect(cx - 12, top + 58, 24, 38, cloth);
                break;
            case kPoseDown:
                canvas.FillCircle(left + 10, top + 86, 8, skin);
                canvas.FillRect(left + 18, top + 80, 44, 16, cloth);
                break;
            case kPoseObject:
                canvas.FillCircle(cx, top + 48, 10, cloth);
                canvas.FillCircle(cx, top + 48, 5, skin);
                break;
            default:
                canvas.FillCircle(cx, top + 14, 9, skin);
                canvas.FillRect(cx - 10, top + 24, 20, 44, cloth);
                canvas.FillRect(cx - 10, top + 68, 8, 28, legs);
                canvas.FillRect(cx + 2, top + 68, 8, 28, legs);
                if (pose == kPoseGuard)
                    canvas.FillRect(cx + 8, top + 28, 12, 30, skin);
                if (pose == kPoseHurt)
                    canvas.FrameRect(left + 2, top + 2, kCellWidth - 4, kCellHeight - 4, 2, skin);
                break;
        }
    }
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(CharacterPatterns) {
    builder.AddFile(Archive::B, "data/character/common/common.pat", WriteCharacterPattern(CommonPatternManifest()));
    builder.AddPicture(Archive::B, "data/character/common/poses.cv2", FighterPosesPicture(0, true), 16, true);

    builder.AddFile(Archive::B, "data/character/testfighter/testfighter.pat",
                    WriteCharacterPattern(TestFighterPatternManifest()));
    builder.AddPicture(Archive::B, "data/character/testfighter/body.cv2", FighterPosesPicture(1), 16, true);
    builder.AddPalette(Archive::B, "data/character/testfighter/palette000.pal", 16, FighterPalette(0));
    builder.AddPalette(Archive::B, "data/character/testfighter/palette001.pal", 16, FighterPalette(1));
}
