#pragma once

#include <cstdint>

#include "battle/hud/player_info_panel.h"

class CDesignBase;
class CDesignGage;
class CDesignNumber;
class CDesignObjectBase;
class Character;

// The story HUD's right side: the opponent's life bar and, while the opponent runs a timed story
// spell card, the seconds that card has left, fading in a second after it was declared and out
// when it ends. Game thread, except Setup (loader thread).
class OpponentInfoPanel {
public:
    static constexpr uint8_t kTimeAlphaStep = 15;

    // Finds the life bar and the time display in the upper design.
    void Setup(const CDesignBase* upper, const CDesignBase* under, InfoEffectPool* pool);
    // The shown life and the value sources again from the opponent (after its life changed).
    void Rebind();
    // Binds a new opponent (null: nothing shown) with its time display hidden.
    void Reset(Character* opponent);
    void Update();
    // The design objects go (the designs are being cleared).
    void Forget();

    int32_t shownLife = 0;
    int32_t shownRedLife = 0;
    float timeLeft = 0.0f;  // seconds
    uint8_t timeAlpha = 0;
    InfoEffectPool* infoEffects = nullptr;
    Character* fighter = nullptr;
    CDesignGage* lifeGauge = nullptr;
    CDesignGage* redLifeGauge = nullptr;
    CDesignNumber* timeNumber = nullptr;
    CDesignObjectBase* timeFrame = nullptr;

private:
    void SetTimeAlpha(uint8_t alpha);
};
