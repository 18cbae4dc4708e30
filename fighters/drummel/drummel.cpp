/*
 * Builds a fighter with his object pool and back picture, resets him for play, and draws him with
 * that picture showing through his sprite. The constructor loads the texture and reads the setting
 * that RenderSprite later uses to choose between plain and two-texture drawing. For the latter,
 * BackRegion turns position, facing, frame and backScroll into the region handed to the sprite's
 * draw calls.
 */
#include "fighters/drummel/drummel.h"

#include "engine/gfx/effect_sprite.h"
#include "engine/gfx/texture_manager.h"
#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"
#include "game/id_maps.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace {

constexpr uint32_t kBackTextureStage = 1;
// The weights sum to 1, so white stays white and grey keeps its brightness.
constexpr float kGreyWeights[3] = {0.299f, 0.587f, 0.114f};

// One byte of a packed colour as 0..1: for 0x80FF4000, shift 24 gives 128/255, about 0.5, and
// shift 16 gives 1.0.
float Channel(uint32_t argb, int shift) {
    return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f;
}

}  // namespace

// The pool's 256 objects are made first; a failed allocation throws out of the constructor, so no
// fighter exists without its pool. A missing back picture or ini file is no failure.
Drummel::Drummel(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Drummel, DrummelObject>>(this);
    if (!CTextureManagerInstance.CreateFromFile(backTexture, kBackTextureName, nullptr, nullptr))
        backTexture = 0;
    // The default of -1 makes a missing key count as not limited; any value but 1 does the same.
    limitMode = platform::FileExists(kLimitIni) && platform::ReadIniInt(kLimitIni, "etc", "limit", -1) == 1 ? 1 : 0;
}

// The back texture goes first, then the pool with the Character part, before any DrummelObject
// code is gone.
Drummel::~Drummel() {
    if (backTexture != 0)
        CTextureManagerInstance.Release(backTexture);
    objects.reset();
}

std::string Drummel::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Drummel::Reset() {
    overdriveFrames = 0;
    heatGlow = 0;
    storyBreakTime = 0;
    storyBreakLength = 0;
    CharacterEx::ResetWithShadowOffset();
    // The companion's place is worked out from the position, facing and frame as the reset above
    // leaves them, so the spawn has to follow it.
    releaseShot = 0;
    // The companion floats beside him from the anchor point of his first frame on.
    SpawnObject(kCompanion, AheadX(static_cast<float>(FramePointX(kFrameAnchorPoint))),
                y - static_cast<float>(FramePointY(kFrameAnchorPoint)), direction, 1, 0.0f, 0.0f, 0.0f);
    backScroll = 0.0f;
}

void Drummel::HashOwnState(StateHasher& hasher) const {
    hasher.Add(backScroll);
    hasher.Add(releaseShot);
    hasher.Add(overdriveFrames);
    hasher.Add(heatGlow);
    hasher.Add(storyBreakTime);
    hasher.Add(storyBreakLength);
}

bool Drummel::BackRegion(float region[4]) const {
    if (currentFrame == nullptr)
        return false;
    const FrameData& frame = *currentFrame;
    const auto facing = static_cast<float>(direction);
    // Facing mirrors the frame offset but not the drift: with x 640, offsetX 50 and backScroll 10
    // this is 580 facing right and 680 facing left.
    region[0] = x - facing * static_cast<float>(frame.offsetX) - backScroll;
    region[1] = backScroll - (static_cast<float>(frame.offsetY) + y);
    region[2] = static_cast<float>(frame.rectWidth) * facing * 2.0f;
    region[3] = static_cast<float>(frame.rectHeight) * 2.0f;
    return true;
}

void Drummel::RenderSprite() {
    // 1.
    if (limitMode != 0) {
        AnimationObject::RenderSprite();
        return;
    }
    // 2.
    float region[4] = {};
    // Without a frame nothing is drawn, not even the tint of mode 2, which uses no region.
    if (!BackRegion(region))
        return;
    // 3.
    const auto withBackTexture = [this](auto draw) {
        CTextureManagerInstance.Bind(backTexture, kBackTextureStage);
        draw();
        // Stage 1 is emptied after the draw, or the back picture would stay bound for later draws.
        CTextureManagerInstance.Bind(0, kBackTextureStage);
    };
    switch (filterMode) {
        case 0:
            withBackTexture([&] { sprite.DrawRegion(region[0], region[1], region[2], region[3]); });
            return;
        case 1:
            withBackTexture([&] {
                sprite.DrawRegionGreyscale(region[0], region[1], region[2], region[3], kGreyWeights[0],
                                           kGreyWeights[1], kGreyWeights[2]);
            });
            return;
        case 2:
            sprite.DrawTintARGB(Channel(filterColour, 24), Channel(filterColour, 16), Channel(filterColour, 8),
                                Channel(filterColour, 0));
            return;
        case 3:
            withBackTexture([&] {
                // The top byte of filterColour is not used here, unlike in mode 2.
                sprite.DrawRegionTintRGB(region[0], region[1], region[2], region[3], Channel(filterColour, 16),
                                         Channel(filterColour, 8), Channel(filterColour, 0));
            });
            return;
        default:
            return;
    }
}
