/*
 * Runs the portrait as a small state machine: loading leaves it hidden, Start arms the slide, and
 * each Update advances one frame through slide, arrival and fade until it hides itself again. Draw
 * only reads the position and state that Update left.
 */
#include "fighter/cut_in.h"

#include "engine/gfx/texture_manager.h"
#include "engine/util/math.h"
#include "fighter/side_picture.h"
#include "game/id_maps.h"

namespace {

constexpr int32_t kSlideFrames = 30;
constexpr float kStartX = -640.0f;
constexpr float kScreenY = 32.0f;
constexpr uint8_t kStartAlpha = 128;
constexpr uint8_t kFadeStep = 2;

uint32_t WhiteWithAlpha(uint8_t alpha) { return static_cast<uint32_t>(alpha) << 24 | 0xFFFFFFu; }

}  // namespace

CCutIn::~CCutIn() {
    if (texture != 0)
        CTextureManagerInstance.Release(texture);
}

void CCutIn::Load(int32_t characterId, int32_t ownerSide) { LoadFolder(GetCharacterName(characterId), ownerSide); }

void CCutIn::LoadFolder(const std::string& folder, int32_t ownerSide) {
    side = ownerSide;
    // The portrait shows one pixel column less than the picture.
    LoadSidePicture(folder.empty() ? std::string() : "data/stand/cutin/" + folder + ".bmp", side, 1, texture, sprite);
    state = kHidden;
}

void CCutIn::Start() {
    x = kStartX;
    state = kSlidingIn;
    timer = 0;
    alpha = kStartAlpha;
    sprite.SetColor(WhiteWithAlpha(alpha));
}

void CCutIn::Update() {
    if (state == kHidden)
        return;
    // Kept so that the end of the step can tell a state change and restart the timer. A new state
    // therefore sees timer 0 on its first Update, which is why kArrived lasts a single one.
    const int32_t startState = state;
    switch (state) {
    // The sine eases the slide out: timer 0 gives x -544, timer 30 gives sin 90 = 1 and x -64.
    // Side 1 is reflected to 1184 and 704.
    case kSlidingIn:
        // 1.
        x = (SinDegI(3 * timer) - 1.0f) * 480.0f - 64.0f;
        if (side == 1)
            x = 640.0f - x;
        if (timer == kSlideFrames)
            state = kArrived;
        break;
    case kArrived:
        // 2.
        if (timer == 0)
            state = kFadingOut;
        break;
    // From alpha 128 in steps of 2 the fade takes 64 updates, and the last one also hides the
    // portrait. The comparison stops the unsigned alpha from wrapping below 0.
    case kFadingOut:
        // 3.
        if (alpha != 0)
            alpha = static_cast<uint8_t>(alpha > kFadeStep ? alpha - kFadeStep : 0);
        if (alpha == 0)
            state = kHidden;
        sprite.SetColor(WhiteWithAlpha(alpha));
        break;
    default:
        state = kHidden;
        break;
    }
    // 4.
    timer = state == startState ? timer + 1 : 0;
}

void CCutIn::Draw() {
    if (state >= 0)
        sprite.Draw(x, kScreenY);
}
