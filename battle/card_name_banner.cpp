/*
 * Animates a used card's bar and name through entry, hold and fade-out. Show looks the card up and
 * resets the animation, Update moves it on by one frame, and Draw places it for its side. The
 * active flag and barAlpha together hold the phase: active means entering or holding, inactive
 * with barAlpha above 0 means fading out, and both at 0 means hidden.
 */
#include "battle/card_name_banner.h"

#include <algorithm>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "fighter/card_catalog.h"
#include "fighter/card_table.h"

namespace {

constexpr int32_t kEntryFrames = 80;  // the entry; the hold time counts after it
constexpr int32_t kRiseStartFrame = 40;
constexpr float kStartY = 360.0f;
constexpr float kStartScale = 7.0f;
constexpr float kStartRiseSpeed = 21.0f;
constexpr float kRiseSlowdown = 0.75f;
constexpr float kScaleStep = 0.2f;
constexpr uint8_t kBarAlphaStep = 12;
constexpr uint8_t kNameAlphaStep = 25;
constexpr uint8_t kFadeOutStep = 5;
constexpr float kFadeOutSpeed = 10.0f;
constexpr int32_t kNameRowHeight = 16;
constexpr int32_t kNameOriginY = 9;
constexpr int32_t kMaxNameWidth = 272;
constexpr int32_t kBlendAlpha = 1;

uint8_t RaiseAlpha(uint8_t alpha, uint8_t step) { return static_cast<uint8_t>(std::min(255, alpha + step)); }
uint8_t LowerAlpha(uint8_t alpha, uint8_t step) { return static_cast<uint8_t>(alpha > step ? alpha - step : 0); }
uint32_t WhiteWithAlpha(uint8_t alpha) { return static_cast<uint32_t>(alpha) << 24 | 0xFFFFFFu; }

}  // namespace

void CCardNameBanner::Setup(CardDeck* deck, uint8_t bannerSide) {
    owner = deck;
    side = bannerSide;
    uint32_t width = 0;
    uint32_t height = 0;
    // Without a card bar texture the size stays 0 by 0 and the texture manager is not asked.
    if (CardCatalog::cardBarTexture != 0)
        CTextureManagerInstance.GetSize(CardCatalog::cardBarTexture, width, height);
    barSprite.CreateNoOrigin(CardCatalog::cardBarTexture, 0, 0, static_cast<int32_t>(width),
                             static_cast<int32_t>(height));
    active = 0;
    barAlpha = 0;
    nameAlpha = 0;
    frameCounter = 0;
}

int32_t CCardNameBanner::Show(uint16_t id, int32_t frames) {
    // 1.
    if (frames == 0) {
        // Only the flag is cleared; the alphas stay, so that Update can fade out from whatever is
        // on the screen.
        active = 0;
        return 0;
    }
    // The deck's own table goes first, so its record wins over a common card of the same id.
    const CardRecord* record = owner != nullptr ? owner->FindCard(id) : nullptr;
    if (record == nullptr) {
        if (auto common = CardCatalog::commonCards.find(id); common != CardCatalog::commonCards.end())
            record = &common->second;
    }
    if (record == nullptr) {
        // A card without a record has no name to show; whatever was shown fades out.
        active = 0;
        return frames;
    }
    // 2.
    x = 0.0f;
    y = kStartY;
    frameCounter = 0;
    barAlpha = 15;
    nameAlpha = 5;
    scale = kStartScale;
    riseSpeed = kStartRiseSpeed;
    // 3.
    const auto nameBytes = static_cast<int32_t>(std::min<size_t>(record->name.size(), 1 << 16));
    // Counts 8 pixels per byte of the name, up to 272, which 34 bytes reach. On the right side the
    // origin lies near the end of the text, so the name extends to the left: 20 bytes give a width
    // of 160 and an origin of 130.
    const int32_t width = std::min(8 * nameBytes, kMaxNameWidth);
    const int32_t originX = side == 0 ? 10 : 7 * nameBytes - 10;
    nameSprite.Create(record->nameTexture, 0, record->nameRow, width, kNameRowHeight, originX, kNameOriginY);
    // 4.
    active = 1;
    holdFrames = frames;
    return frames;
}

void CCardNameBanner::Update() {
    // 1.
    if (!active) {
        if (barAlpha > 0) {
            // From full alpha this takes 51 updates and carries the banner 510 units outward. The
            // bar's alpha decides when the fade is over, as Draw stops at 0 whatever the name's
            // alpha is.
            barAlpha = LowerAlpha(barAlpha, kFadeOutStep);
            x -= kFadeOutSpeed;
            if (nameAlpha > 0)
                nameAlpha = LowerAlpha(nameAlpha, kFadeOutStep);
        }
        return;
    }
    // 2.
    if (frameCounter < kEntryFrames) {
        if (frameCounter >= kRiseStartFrame && riseSpeed > 0.0f) {
            // The speeds 21, 20.25 and so on down to 0.75 make 28 steps that add up to 304.5, so y
            // goes from 360 to 55.5 well within the entry.
            y -= riseSpeed;
            riseSpeed -= kRiseSlowdown;
        }
        if (barAlpha < 255)
            barAlpha = RaiseAlpha(barAlpha, kBarAlphaStep);
        if (nameAlpha < 255)
            nameAlpha = RaiseAlpha(nameAlpha, kNameAlphaStep);
        if (scale > 1.0f)
            scale = std::max(1.0f, scale - kScaleStep);
    }
    // 3.
    ++frameCounter;
    // A hold of 60 ends in the update that brings the counter to 141. Zero or a negative hold
    // never passes this test.
    if (holdFrames > 0 && frameCounter > holdFrames + kEntryFrames)
        active = 0;
}

void CCardNameBanner::Draw() {
    if (!active && barAlpha == 0)
        return;
    CRendererInstance.SetBlendMode(kBlendAlpha);
    barSprite.SetColor(WhiteWithAlpha(barAlpha));
    nameSprite.SetColor(WhiteWithAlpha(nameAlpha));
    nameSprite.scaleX = scale;
    nameSprite.scaleY = scale;
    if (side == 0) {
        barSprite.Draw(x, y);
        nameSprite.Draw(x + 20.0f, y + 20.0f);
    } else {
        // The right side subtracts x, so the falling x of the fade-out moves the banner off to the
        // right.
        barSprite.Draw(440.0f - x, y);
        nameSprite.Draw(620.0f - x, y + 20.0f);
    }
}
