// Hestra's pattern, picture, palettes and cards. The family files add their actions; this file
// holds the cards, the picture and the palettes, and writes the data.
#include "tools/datakit/content/fighters/hestra/hestra_pattern.h"

#include <cstdio>

#include "tools/datakit/content_registry.h"

namespace hestra_pattern {

PatternSequence Moves(Pose pose, std::initializer_list<int16_t> durations, int16_t level, bool loop,
                      const Strike* strike, int hitFrom, int hitTo) {
    std::vector<PatternFrame> frames;
    int index = 0;
    for (int16_t duration : durations) {
        const bool hits = strike != nullptr && index >= hitFrom && index <= hitTo;
        const bool after = strike != nullptr && index >= hitFrom;
        PatternFrame frame = PoseFrame(hits ? kPoseWalk : pose, duration, after ? kStateAcceptsInput : 0);
        if (hits)
            GiveHit(frame, strike->box, strike->damage, strike->hitStun, strike->hitStop, strike->flags);
        frames.push_back(std::move(frame));
        ++index;
    }
    return Sequence(std::move(frames), loop ? 1 : 0, level, static_cast<int16_t>(level + 1));
}

PatternSequence WithPoint(PatternSequence sequence, size_t index, int32_t forward, int32_t up) {
    sequence.frames[index].params[4] = forward;
    sequence.frames[index].params[5] = -up;
    return sequence;
}

PatternFrame Frame(int16_t duration, const ObjectHit* hit) {
    PatternFrame frame = ObjectFrame(hit);
    frame.duration = duration;
    return frame;
}

PatternSequence Played(std::initializer_list<int16_t> durations, const ObjectHit* hit, int hitFrom, int hitTo,
                       bool loop) {
    std::vector<PatternFrame> frames;
    int index = 0;
    for (int16_t duration : durations) {
        frames.push_back(Frame(duration, index >= hitFrom && index <= hitTo ? hit : nullptr));
        ++index;
    }
    return Sequence(std::move(frames), loop ? 1 : 0);
}

PatternSequence Held(const ObjectHit* hit) {
    return Sequence({Frame(kLong, hit)}, 1);
}

PatternSequence Bullet(const ObjectHit& hit) {
    return Sequence({Frame(kLong, &hit), Frame(kLong)}, 1);
}

namespace {

// Where the line and the mask lie in "slash.bmp": the line's rectangle, then the mask's beside it.
constexpr int16_t kSlashWidth = 64, kSlashHeight = 16;
constexpr int16_t kMaskLeft = 64, kMaskWidth = 64, kMaskHeight = 96;

// A frame of "slash.bmp" from the rectangle, its pivot in the rectangle's middle.
PatternFrame SlashFrame(int16_t left, int16_t width, int16_t height) {
    PatternFrame frame = Frame(kLong);
    frame.texture = kSlashTexture;
    frame.rectX = left;
    frame.rectY = 0;
    frame.rectWidth = width;
    frame.rectHeight = height;
    frame.offsetX = static_cast<int16_t>(width / 2);
    frame.offsetY = static_cast<int16_t>(height / 2);
    return frame;
}

// The line (its trailing half on the left, as it faces right) and the mask, solid on its left half.
Picture SlashPicture() {
    Canvas canvas(kMaskLeft + kMaskWidth, kMaskHeight, 0);
    canvas.FillRect(0, 0, kSlashWidth / 2, kSlashHeight, kSlashTrailing);
    canvas.FillRect(kSlashWidth / 2, 0, kSlashWidth / 2, kSlashHeight, kSlashLeading);
    canvas.FillRect(kMaskLeft, 0, kMaskWidth / 2, kMaskHeight, 0xFFFFFFFFu);
    return canvas.GetPicture();
}

}  // namespace

PatternSequence SlashLine() {
    return Sequence({SlashFrame(0, kSlashWidth, kSlashHeight)}, 1);
}

PatternSequence SlashClipMask() {
    return Sequence({SlashFrame(kMaskLeft, kMaskWidth, kMaskHeight)}, 1);
}

}  // namespace hestra_pattern

using namespace hestra_pattern;

// Hestra's cards: the skill cards 100-111 of her four slots (three variants each), the spell cards
// 200-208 and 212, and the default deck built from them (her slashing dash 206 among them, so that
// a new player has it to play and to put in a deck).
DATAKIT_FIGHTER_CARDS(Hestra, 5) {
    return {12, {200, 201, 202, 203, 204, 205, 206, 207, 208, 212}, {100, 100, 101, 101, 102, 102, 103, 103, 104, 105,
                                                                     106, 107, 200, 200, 201, 201, 205, 206, 203, 203}};
}

namespace {

PatternManifest HestraPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp", "slash.bmp"};
    AddHestraMovementActions(manifest);
    AddHestraNormalActions(manifest);
    AddHestraSkillActions(manifest);
    AddHestraObjectActions(manifest);
    AddHestraSkillObjectActions(manifest);
    AddHestraSpellCardActions(manifest);
    AddHestraStoryActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> HestraPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | level << 16 | (level / 3) << 8 | (level / 4)
                                     : 0xFF000000u | (level / 4) << 16 | (level / 2) << 8 | level;
    return colors;
}

// Eight poses of a girl in a red dress with a wide straw hat, and in the object cell the
// companion: a small winged lantern with a glowing core.
Picture HestraPoses() {
    Canvas canvas(4 * kCellWidth, 2 * kCellHeight, 0);
    constexpr uint32_t kSkin = 0xFFF4DCC8u, kDress = 0xFFB02828u, kHat = 0xFFE0C070u, kHair = 0xFF503020u;
    constexpr uint32_t kRibbon = 0xFFF0F0F0u, kGlow = 0xFFFFE080u, kWing = 0xFFA0C8F0u;
    for (int pose = 0; pose < 8; ++pose) {
        const int32_t left = pose % 4 * kCellWidth, top = pose / 4 * kCellHeight;
        const int32_t cx = left + kCellWidth / 2;
        switch (pose) {
            case kPoseCrouch:
                canvas.FillRect(cx - 16, top + 40, 32, 5, kHat);
                canvas.FillCircle(cx, top + 50, 9, kSkin);
                canvas.FillRect(cx - 10, top + 46, 4, 14, kHair);
                canvas.FillRect(cx - 14, top + 60, 28, 36, kDress);
                canvas.FillRect(cx - 3, top + 62, 6, 8, kRibbon);
                break;
            case kPoseDown:
                canvas.FillCircle(left + 10, top + 86, 8, kSkin);
                canvas.FillRect(left + 2, top + 76, 18, 4, kHat);
                canvas.FillRect(left + 18, top + 80, 44, 16, kDress);
                break;
            case kPoseObject:
                canvas.FillRect(cx - 24, top + 40, 16, 6, kWing);
                canvas.FillRect(cx + 8, top + 40, 16, 6, kWing);
                canvas.FillCircle(cx, top + 48, 10, kGlow);
                canvas.FillCircle(cx, top + 48, 4, kRibbon);
                break;
            default:
                canvas.FillRect(cx - 18, top + 4, 36, 5, kHat);
                canvas.FillCircle(cx, top + 16, 9, kSkin);
                canvas.FillRect(cx - 11, top + 12, 4, 16, kHair);
                canvas.FillRect(cx - 12, top + 26, 24, 70, kDress);
                canvas.FillRect(cx - 3, top + 28, 6, 8, kRibbon);
                if (pose == kPoseWalk || pose == kPoseJump)
                    canvas.FillRect(cx + 12, top + 38, 16, 4, kSkin);
                if (pose == kPoseGuard)
                    canvas.FillRect(cx + 12, top + 30, 4, 26, kSkin);
                if (pose == kPoseHurt)
                    canvas.FrameRect(left + 2, top + 2, kCellWidth - 4, kCellHeight - 4, 2, kSkin);
                break;
        }
    }
    return canvas.GetPicture();
}

// Her spell-card backgrounds: 3 behind her spell cards, 2 behind her story declarations (0 and 1
// for the list to reach them). Petals drift over a dusk sky.
Picture HestraSpellBackground(int index) {
    static constexpr uint32_t kTops[] = {0xFF502030u, 0xFF302050u, 0xFF602838u, 0xFF702010u};
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, kTops[index], 0xFF100008u);
    for (int petal = 0; petal < 24; ++petal) {
        const int32_t px = (petal * 73 + index * 31) % 256;
        const int32_t py = (petal * 41 + index * 17) % 256;
        canvas.FillCircle(px, py, 4 + petal % 3, 0x90FFB0C0u);
    }
    canvas.FillRing(128, 128, 90, 84, 0x60FFE0A0u);
    return canvas.GetPicture();
}

constexpr int kSpellBackgrounds = 4;

}  // namespace

DATAKIT_CONTENT(HestraPattern) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/hestra/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, HestraSpellBackground(i), 16, true);
    }
    builder.AddFile(Archive::B, "data/character/hestra/hestra.pat", WriteCharacterPattern(HestraPatternManifest()));
    builder.AddPicture(Archive::B, "data/character/hestra/body.cv2", HestraPoses(), 16, true);
    builder.AddPicture(Archive::B, "data/character/hestra/slash.cv2", SlashPicture(), 16, true);
    builder.AddPalette(Archive::B, "data/character/hestra/palette000.pal", 16, HestraPalette(0));
    builder.AddPalette(Archive::B, "data/character/hestra/palette001.pal", 16, HestraPalette(1));
}
