// Vantor's pattern, pictures and palettes. The family files add their actions; this file declares
// the cards and writes the data.
#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

#include "tools/datakit/content_registry.h"

using namespace vantor_pattern;

// Vantor's cards: the skill cards 100-111 of his four slots (three variants each); the floor and
// air spell cards, and 202, which only resets the command history; the default deck built from
// them.
DATAKIT_FIGHTER_CARDS(Vantor, 0) {
    return {12,
            {200, 201, 202, 204, 206, 207, 208, 209, 210, 214, 219},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 200, 200, 201, 201, 204, 204, 206, 206}};
}

namespace {

PatternManifest VantorPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddVantorMovementActions(manifest);
    AddVantorNormalActions(manifest);
    AddVantorFanActions(manifest);
    AddVantorSpreadActions(manifest);
    AddVantorTeleportActions(manifest);
    AddVantorRisingActions(manifest);
    AddVantorSpellCardActions(manifest);
    AddVantorWindowAirActions(manifest);
    AddVantorStoryActions(manifest);
    AddVantorObjectActions(manifest);
    AddVantorSpellCardObjects(manifest);
    AddVantorSphereObjects(manifest);
    AddVantorStoryObjects(manifest);
    AddVantorSupportObjects(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of the two looks (palette 0 and the mirror's 1).
std::vector<uint32_t> VantorPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level)
        colors[level] = variant == 0 ? 0xFF000000u | (level / 2) << 16 | (level / 3) << 8 | level
                                     : 0xFF000000u | level << 16 | (level / 2) << 8 | (level / 4);
    return colors;
}

// Eight poses of a robed figure with a tall hat, in the cells PoseFrame reads.
Picture VantorPoses() {
    Canvas canvas(4 * kCellWidth, 2 * kCellHeight, 0);
    constexpr uint32_t kSkin = 0xFFE8C8A0u, kRobe = 0xFF4030A0u, kHat = 0xFF202060u, kTrim = 0xFFE0C040u;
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

}  // namespace

DATAKIT_CONTENT(VantorPattern) {
    builder.AddFile(Archive::B, "data/character/vantor/vantor.pat", WriteCharacterPattern(VantorPatternManifest()));
    builder.AddPicture(Archive::B, "data/character/vantor/body.cv2", VantorPoses(), 16, true);
    builder.AddPalette(Archive::B, "data/character/vantor/palette000.pal", 16, VantorPalette(0));
    builder.AddPalette(Archive::B, "data/character/vantor/palette001.pal", 16, VantorPalette(1));
}
