// The message window of the scenes: a translucent box across the bottom of the screen that
// opens over 10 frames; each page of text is a glyph texture that fades in over the one before.
// Text whose speaker has a balloon goes to the speech balloon instead.
#include <algorithm>

#include "engine/gfx/renderer.h"
#include "script/scenario_data.h"

namespace {

constexpr uint32_t kTextTextureWidth = 1024;
constexpr uint32_t kTextTextureHeight = 128;
constexpr int32_t kPageWidth = 640;
// The page's texture starts 32 pixels left of its text; drawn 8 left of the box, the text stands
// 24 pixels inside it.
constexpr int32_t kPageOriginX = -32;
constexpr float kPageLeftOfBox = 8.0f;
constexpr float kPageBelowBoxTop = 2.0f;
constexpr int32_t kOpenStep = 4;
constexpr int8_t kPageFadeOut = -20;
constexpr int8_t kAutoPageFadeOut = -4;

}  // namespace

void CScenarioData::SetTextColor(uint8_t red, uint8_t green, uint8_t blue) {
    font_.topRed = font_.topGreen = font_.topBlue = 255;
    font_.bottomRed = red;
    font_.bottomGreen = green;
    font_.bottomBlue = blue;
    textRenderer_.SetFont(font_);
}

void CScenarioData::ShowText(const std::string& text) {
    shownText_ = text;
    // 1.
    if (balloonKind != 0) {
        windowVisible = false;
        textPages_.clear();
        balloon_.Add(text.c_str(), &textRenderer_, balloonKind, speakerSlot, balloonDx, balloonDy);
        return;
    }
    // 2.
    while (textPages_.size() > 1)
        textPages_.erase(textPages_.begin());
    auto page = std::make_unique<ScenarioPicture>();
    uint32_t drawnWidth = 0;
    uint32_t drawnHeight = 0;
    page->texture.Text(text.c_str(), &textRenderer_, kTextTextureWidth, kTextTextureHeight, drawnWidth, drawnHeight);
    page->sprite.Create(page->texture.Get(), 0, 0, kPageWidth, static_cast<int32_t>(drawnHeight) + 4, kPageOriginX, 0);
    page->sprite.SetColor(0x00FFFFFFu);
    page->alpha = 0;
    page->step = static_cast<int8_t>(std::clamp(textFadeStep, 1, 127));
    textPages_.push_back(std::move(page));
}

void CScenarioData::FadeOutPage() {
    while (textPages_.size() > 1)
        textPages_.erase(textPages_.begin());
    if (!textPages_.empty())
        textPages_.back()->step = autoMode ? kAutoPageFadeOut : kPageFadeOut;
}

void CScenarioData::StepWindow() {
    // 1. The pages wait while the box opens: the box opens in 10 frames and the pages wait through
    // all ten, so their fades begin in the frame after the one that leaves it standing open.
    if (windowVisible) {
        if (windowOpen < kWindowOpenHalfHeight)
            windowOpen = std::min(windowOpen + kOpenStep, kWindowOpenHalfHeight);
        else
            StepPictureFades(textPages_);
        return;
    }
    // 2. The text fades out first, then the box closes.
    if (!textPages_.empty()) {
        for (const std::unique_ptr<ScenarioPicture>& page : textPages_)
            page->step = kPageFadeOut;
        StepPictureFades(textPages_);
    } else {
        windowOpen = std::max(windowOpen - kOpenStep, 0);
    }
}

void CScenarioData::DrawWindow() {
    if (windowOpen == 0)
        return;
    if (windowColour != 0) {
        CRendererInstance.DrawRect(windowX, windowY, windowX + static_cast<float>(windowWidth),
                                   windowY + static_cast<float>(2 * windowOpen), windowColour, true);
        if (!windowVisible)
            return;
        for (const std::unique_ptr<ScenarioPicture>& page : textPages_) {
            CSprite sprite = page->sprite;
            sprite.scaleX = 1.0f;
            sprite.scaleY = static_cast<float>(windowOpen) / kWindowOpenHalfHeight;
            sprite.Draw(windowX - kPageLeftOfBox, windowY + kPageBelowBoxTop);
        }
        return;
    }
    if (!windowVisible)
        return;
    for (const std::unique_ptr<ScenarioPicture>& page : textPages_)
        page->sprite.Draw(windowX - kPageLeftOfBox, windowY);
}
