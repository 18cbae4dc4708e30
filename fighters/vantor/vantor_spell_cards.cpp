#include "fighters/vantor/vantor.h"

namespace {

constexpr int8_t kSpellPicture = 6;
constexpr int16_t kOverlayFrames = 2;
constexpr int16_t kDeclarationFreeze = 40;
constexpr int32_t kDeclarationSound = 23;
constexpr int32_t kDeclarationEffect = 115;
constexpr int32_t kLayerFront = 1;
constexpr int32_t kCardShowFrames = 60;

}  // namespace

void Vantor::SpellCardFrame(bool checkGroundLost) {
    SetSpellBackground(kSpellPicture, kOverlayFrames);
    if (checkGroundLost)
        CheckGroundLost();
}

void Vantor::DeclareSpellCard(float atX, float atY, bool cardFirst) {
    const auto playCard = [this] {
        UseCard(0, 0, kCardShowFrames);
        ApplySpellCardWeather();
        AdvanceWeatherForecast();
    };
    if (cardFirst)
        playCard();
    FreezeOpponent(kDeclarationFreeze);
    PlaySE(kDeclarationSound);
    SpawnEffect(kDeclarationEffect, atX, atY, direction, kLayerFront);
    if (!cardFirst)
        playCard();
}

void Vantor::UpdateSpellCard() {
    // The ground spell cards get their handlers here.
    UpdateFallback();
}

// No spell-card action has code yet, so no card starts one.
bool Vantor::CodesSpellCard(int16_t) const { return false; }
