#include "battle/hud/opponent_info_panel.h"

#include <memory>

#include "battle/hud/hud_design_objects.h"
#include "battle/hud/hud_value_sources.h"
#include "fighter/character.h"

namespace {

constexpr int32_t kLifeGauge = 11;
constexpr int32_t kRedLifeGauge = 16;
constexpr int32_t kTimeNumber = 110;
constexpr int32_t kTimeFrame = 120;
constexpr int32_t kFramesPerSecond = 60;
// The display stays transparent while the card has run this many frames or fewer.
constexpr int32_t kTimeHiddenFrames = 60;
// The colour of the seconds once a card's time is up.
constexpr uint32_t kTimeUpRgb = 0xFF4040u;
constexpr uint32_t kWhiteRgb = 0xFFFFFFu;

}  // namespace

void OpponentInfoPanel::Setup(const CDesignBase* upper, const CDesignBase*, InfoEffectPool* pool) {
    infoEffects = pool;
    Forget();
    if (upper != nullptr) {
        lifeGauge = hud::Find<CDesignGage>(*upper, kLifeGauge);
        redLifeGauge = hud::Find<CDesignGage>(*upper, kRedLifeGauge);
        timeNumber = hud::Find<CDesignNumber>(*upper, kTimeNumber);
        timeFrame = hud::Find(*upper, kTimeFrame);
    }
    hud::Show(lifeGauge, true);
    hud::Show(redLifeGauge, true);
}

void OpponentInfoPanel::Rebind() {
    shownLife = fighter != nullptr ? fighter->life : 0;
    shownRedLife = fighter != nullptr ? fighter->comboStartLife : 0;
    const int32_t maxLife = fighter != nullptr ? fighter->maxLife : 0;
    hud::Bind(lifeGauge, std::make_unique<TGageValue<int32_t*>>(&shownLife, 0, maxLife));
    hud::Bind(redLifeGauge, std::make_unique<TGageValue<int32_t*>>(&shownRedLife, 0, maxLife));
    hud::Bind(timeNumber, std::make_unique<TNumberValue<float*>>(&timeLeft));
}

void OpponentInfoPanel::Reset(Character* opponent) {
    fighter = opponent;
    Rebind();
    timeLeft = 0.0f;
    timeAlpha = 0;
    hud::Show(timeNumber, false);
    hud::Show(timeFrame, false);
}

void OpponentInfoPanel::Update() {
    if (fighter == nullptr)
        return;
    // 1.
    EaseShownLife(*fighter, shownLife, shownRedLife);
    // 2.
    const int32_t framesLeft = fighter->storySpellTimer;
    if (framesLeft >= 0) {
        timeLeft = static_cast<float>(framesLeft) / static_cast<float>(kFramesPerSecond);
        uint8_t alpha = timeAlpha;
        if (fighter->storyTimeValue - framesLeft > kTimeHiddenFrames && alpha < 255)
            alpha = static_cast<uint8_t>(alpha + kTimeAlphaStep);
        SetTimeAlpha(alpha);
        // A story card whose time is up is not over: it runs on until it is beaten, and only the
        // result's time mark is lost. Its 00 turns red, so that the player reads that the time
        // has run out rather than a counter that stopped.
        if (framesLeft == 0)
            hud::SetColor(timeNumber, static_cast<uint32_t>(alpha) << 24 | kTimeUpRgb);
        hud::Show(timeNumber, true);
        hud::Show(timeFrame, true);
        // 3.
    } else if (timeAlpha != 0) {
        SetTimeAlpha(static_cast<uint8_t>(timeAlpha > kTimeAlphaStep ? timeAlpha - kTimeAlphaStep : 0));
        if (timeAlpha == 0) {
            hud::Show(timeNumber, false);
            hud::Show(timeFrame, false);
        }
    }
}

void OpponentInfoPanel::SetTimeAlpha(uint8_t alpha) {
    timeAlpha = alpha;
    const uint32_t colour = static_cast<uint32_t>(alpha) << 24 | kWhiteRgb;
    hud::SetColor(timeNumber, colour);
    hud::SetColor(timeFrame, colour);
}

void OpponentInfoPanel::Forget() {
    lifeGauge = nullptr;
    redLifeGauge = nullptr;
    timeNumber = nullptr;
    timeFrame = nullptr;
}
