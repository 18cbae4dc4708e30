// Bellweth's pattern, picture, palettes, spell-card backgrounds and cards. The family files add
// their actions; this file holds the blocks they share, the cards, the picture and the palettes,
// and writes the data.
#include "tools/datakit/content/fighters/bellweth/bellweth_pattern.h"

#include <cstdio>

#include "tools/datakit/content_registry.h"

using namespace bellweth_pattern;

namespace bellweth_pattern {

std::vector<PatternFrame> Ticks(Pose pose, int count, int16_t duration) {
    return std::vector<PatternFrame>(static_cast<size_t>(count), attacks::After(pose, duration));
}

std::vector<PatternFrame> Concat(std::vector<PatternFrame> a, const std::vector<PatternFrame>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

PatternSequence Looping(const ObjectHit* hit) {
    return Sequence({ObjectFrame(hit), ObjectFrame(hit)}, 1);
}

PatternAction Plain(int32_t id, std::initializer_list<const ObjectHit*> hits) {
    PatternAction action{id, {}};
    for (const ObjectHit* hit : hits)
        action.sequences.push_back(Looping(hit));
    return action;
}

}  // namespace bellweth_pattern

// Bellweth's cards: the skill cards 100-111 of her four slots (three variants each), the spell
// cards 200-207 and 211, the default deck built from them (her seizing blow 201 among them, so
// that a new player has it to play and to put in a deck), and their names.
DATAKIT_FIGHTER_CARDS(Bellweth, 12) {
    return {12,
            {200, 201, 202, 203, 204, 205, 206, 207, 211},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 200, 201, 202, 205, 206, 207, 211, 203},
            {{100, "Riverwake"},
             {101, "Stones of the Ford"},
             {102, "Ferry Crossing"},
             {103, "Lantern Volley"},
             {104, "Toll Strike"},
             {105, "Scythe Whirl"},
             {106, "Pillar of Mist"},
             {107, "Wandering Lights"},
             {108, "Far Shore Tide"},
             {109, "Oarsman's Rush"},
             {110, "Undertow"},
             {111, "Soul Harvest"},
             {200, "Ferry Sign \"Rushing Current\""},
             {201, "Toll Sign \"Seizing Blow\""},
             {202, "Lantern Sign \"Fan of Lights\""},
             {203, "River Sign \"Sweeping Waves\""},
             {204, "Soul Sign \"Exchange of Lives\""},
             {205, "Lantern Sign \"Wandering Souls\""},
             {206, "Stone Sign \"Sinking Stone\""},
             {207, "Shore Sign \"Marching Pillars\""},
             {211, "Mist Sign \"Holding Column\""}}};
}

namespace {

PatternManifest BellwethPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddBellwethMovementActions(manifest);
    AddBellwethNormalActions(manifest);
    AddBellwethSkillActions(manifest);
    AddBellwethSpellCardActions(manifest);
    AddBellwethObjectActions(manifest);
    AddBellwethSpellObjectActions(manifest);
    AddBellwethStoryActions(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> BellwethPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | (level / 2) << 16 | (level / 3) << 8 | level
                                     : 0xFF000000u | level << 16 | (level / 2) << 8 | (level / 4);
    return colors;
}

// Eight poses of a ferrywoman in a long grey coat with a broad-bladed scythe, and in the object
// cell a pale spirit orb.
Picture BellwethPoses() {
    Canvas canvas(4 * kCellWidth, 2 * kCellHeight, 0);
    constexpr uint32_t kSkin = 0xFFF4DCC8u, kCoat = 0xFF6A7080u, kHair = 0xFFD04040u, kBlade = 0xFFE0E8F0u;
    constexpr uint32_t kShaft = 0xFF7A5030u;
    for (int pose = 0; pose < 8; ++pose) {
        const int32_t left = pose % 4 * kCellWidth, top = pose / 4 * kCellHeight;
        const int32_t cx = left + kCellWidth / 2;
        switch (pose) {
            case kPoseCrouch:
                canvas.FillCircle(cx, top + 50, 9, kSkin);
                canvas.FillRect(cx - 11, top + 40, 22, 6, kHair);
                canvas.FillRect(cx - 16, top + 60, 32, 36, kCoat);
                canvas.FillRect(cx + 18, top + 40, 3, 56, kShaft);
                break;
            case kPoseDown:
                canvas.FillCircle(left + 10, top + 86, 8, kSkin);
                canvas.FillRect(left + 2, top + 80, 6, 12, kHair);
                canvas.FillRect(left + 18, top + 80, 44, 16, kCoat);
                break;
            case kPoseObject:
                canvas.FillCircle(cx, top + 48, 14, 0xFF80C0FFu);
                canvas.FillCircle(cx, top + 48, 7, 0xFFE8F4FFu);
                break;
            default:
                canvas.FillCircle(cx, top + 16, 9, kSkin);
                canvas.FillRect(cx - 12, top + 6, 24, 8, kHair);
                canvas.FillRect(cx - 12, top + 26, 24, 30, kCoat);
                canvas.FillRect(cx - 16, top + 56, 32, 40, kCoat);
                canvas.FillRect(cx + 20, top + 4, 3, 88, kShaft);
                canvas.FillRect(cx + 4, top + 2, 20, 6, kBlade);
                if (pose == kPoseWalk || pose == kPoseJump)
                    canvas.FillRect(cx + 10, top + 34, 12, 4, kSkin);
                if (pose == kPoseGuard)
                    canvas.FillRect(cx + 14, top + 20, 12, 30, kBlade);
                if (pose == kPoseHurt)
                    canvas.FrameRect(left + 2, top + 2, kCellWidth - 4, kCellHeight - 4, 2, kSkin);
                break;
        }
    }
    return canvas.GetPicture();
}

// Her spell-card backgrounds: a dim river under drifting spirits.
Picture BellwethSpellBackground(int index) {
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, 0xFF182838u + static_cast<uint32_t>(index) * 0x00040408u, 0xFF080810u);
    canvas.FillRect(0, 190, 256, 30, 0xA0304870u);
    for (int spirit = 0; spirit < 9; ++spirit)
        canvas.FillCircle(20 + 27 * spirit, 60 + (spirit % 3) * 30, 6, 0x9090C8FFu);
    return canvas.GetPicture();
}

constexpr int kSpellBackgrounds = 5;

}  // namespace

DATAKIT_CONTENT(BellwethPattern) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/bellweth/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, BellwethSpellBackground(i), 16, true);
    }
    builder.AddFile(Archive::B, "data/character/bellweth/bellweth.pat",
                    WriteCharacterPattern(BellwethPatternManifest()));
    builder.AddPicture(Archive::B, "data/character/bellweth/body.cv2", BellwethPoses(), 16, true);
    builder.AddPalette(Archive::B, "data/character/bellweth/palette000.pal", 16, BellwethPalette(0));
    builder.AddPalette(Archive::B, "data/character/bellweth/palette001.pal", 16, BellwethPalette(1));
}
