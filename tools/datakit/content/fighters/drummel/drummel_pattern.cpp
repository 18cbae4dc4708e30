// Drummel's pattern, pictures, palettes and cards. The family files add their actions; this file
// holds the cards, the pictures and the palettes, and writes the data. His robe is drawn in the key
// colour (magenta), so the game shows his back texture, a night sky of drifting stars, through it.
#include "tools/datakit/content/fighters/drummel/drummel_pattern.h"

#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/canvas.h"

using namespace stand_in_pattern;

namespace drummel_pattern {

std::vector<int16_t> Ticks(int count, int16_t duration) {
    return std::vector<int16_t>(static_cast<size_t>(count), duration);
}

PatternSequence Plain(std::vector<int16_t> durations, Pose pose, bool loop) {
    return DrummelSkillSequence(std::move(durations), pose, loop);
}

PatternSequence Spell(std::vector<int16_t> durations, Pose pose, bool loop) {
    std::vector<PatternFrame> frames;
    for (const int16_t d : durations)
        frames.push_back(attacks::WithSpawnPoint(PoseFrame(pose, d), 60, 120));
    return loop ? attacks::Loop(std::move(frames), kLevelSpell) : attacks::Run(std::move(frames), kLevelSpell);
}

PatternSequence Held(const ObjectHit* hit) {
    return ObjectSequence({3, 3}, kLoop, hit);
}

}  // namespace drummel_pattern

// Drummel's cards: the skill cards 100-111 of his four slots (three variants each), the spell cards
// 200-214 and 216, and the default deck built from them.
DATAKIT_FIGHTER_CARDS(Drummel, 18) {
    return {12,
            {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 216},
            {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 200, 201, 202, 205, 206, 209, 210, 203},
            {{216, "Drummel - Overdrive"}}};
}

namespace {

constexpr uint32_t kKeyColour = 0xFFFF00FFu;
constexpr int32_t kFirstOwnAction = 197;
constexpr int32_t kLastFighterAction = 799;
// The anchor point the companion follows: 40 behind and 120 above his feet.
constexpr int32_t kAnchorBehind = -40;
constexpr int32_t kAnchorAbove = 120;

// Every frame of his own actions carries the companion's anchor point.
void SetAnchorPoints(PatternManifest& manifest) {
    for (PatternAction& action : manifest.actions) {
        const bool fighterAction = action.id <= 10 || (action.id >= kFirstOwnAction && action.id <= kLastFighterAction);
        if (!fighterAction)
            continue;
        for (PatternSequence& sequence : action.sequences)
            for (PatternFrame& frame : sequence.frames) {
                frame.params[0] = kAnchorBehind;
                frame.params[1] = -kAnchorAbove;
            }
    }
}

PatternManifest DrummelPatternManifest() {
    PatternManifest manifest;
    manifest.textures = {"body.bmp"};
    AddDrummelMovementActions(manifest);
    AddDrummelNormalActions(manifest);
    AddDrummelShotActions(manifest);
    AddDrummelSkillActions(manifest);
    AddDrummelSecondSlotActions(manifest);
    AddDrummelLastSlotActions(manifest);
    AddDrummelOrbSpellCardActions(manifest);
    AddDrummelHeavyOrbSpellCardActions(manifest);
    AddDrummelWaveSpellCardActions(manifest);
    AddDrummelAuraSpellCardActions(manifest);
    AddDrummelStoryActions(manifest);
    AddDrummelObjectActions(manifest);
    SetAnchorPoints(manifest);
    return manifest;
}

// Index 0 transparent, then a ramp in one of two looks; the "b" palettes of the plain drawing are
// a cooler ramp.
std::vector<uint32_t> DrummelPalette(int variant) {
    std::vector<uint32_t> colors(256);
    for (uint32_t level = 1; level < 256; ++level) {
        switch (variant) {
            case 0:
                colors[level] = 0xFF000000u | level << 16 | (level / 2) << 8 | (level / 4);
                break;
            case 1:
                colors[level] = 0xFF000000u | (level / 3) << 16 | (level / 2) << 8 | level;
                break;
            default:
                colors[level] = 0xFF000000u | (level / 2) << 16 | level << 8 | level;
                break;
        }
    }
    return colors;
}

// The back texture: 256 x 256 of deep blue night sky with scattered stars and two rings, so its
// drift across his robe shows.
Picture DrawBackTexture() {
    Canvas canvas(256, 256, 0xFF141A50u);
    uint32_t seed = 18;
    for (int i = 0; i < 90; ++i) {
        seed = seed * 1103515245u + 12345u;
        const auto sx = static_cast<int32_t>((seed >> 8) % 256);
        seed = seed * 1103515245u + 12345u;
        const auto sy = static_cast<int32_t>((seed >> 8) % 256);
        canvas.FillCircle(sx, sy, i % 7 == 0 ? 3 : 1, i % 3 == 0 ? 0xFFFFF0A0u : 0xFFF0F0FFu);
    }
    canvas.FillRing(128, 128, 60, 54, 0xFFE0C040u);
    canvas.FillRing(128, 128, 100, 96, 0xFF70C0F0u);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(DrummelPattern) {
    builder.AddFile(Archive::B, "data/character/drummel/drummel.pat", WriteCharacterPattern(DrummelPatternManifest()));
    // A figure in a robe of the key colour (the back texture shows through it), a dark hat and gold
    // trim.
    builder.AddPicture(Archive::B, "data/character/drummel/body.cv2",
                       DrawRobedFigurePoses({0xFFE8C8A8u, kKeyColour, 0xFF302040u, 0xFFE0B040u}), 16, true);
    builder.AddPicture(Archive::B, "data/character/drummel/backA000.cv2", DrawBackTexture(), 16, true);
    builder.AddPalette(Archive::B, "data/character/drummel/palette000.pal", 16, DrummelPalette(0));
    builder.AddPalette(Archive::B, "data/character/drummel/palette001.pal", 16, DrummelPalette(1));
    builder.AddPalette(Archive::B, "data/character/drummel/palette000b.pal", 16, DrummelPalette(2));
    builder.AddPalette(Archive::B, "data/character/drummel/palette001b.pal", 16, DrummelPalette(2));
}
