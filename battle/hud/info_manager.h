#pragma once

#include <cstdint>

#include "battle/hud/info_manager_base.h"
#include "battle/hud/player_info_panel.h"

class CDesignNumber;

// The HUD of every game mode but story and the spell-card challenge: both players' bars with
// life, spirit orbs, cards and round markers, their faces and names, the weather counter, the
// combo displays, the card banners and the HUD's effects.
class CInfoManager : public CInfoManagerBase {
public:
    // Built and loaded at once (on the system loader thread).
    CInfoManager();

    void Load() override;
    void Unload() override;
    // At every battle start, after the fighters exist: binds both sides to the battle manager's
    // fighters.
    void Reset() override;
    void Update() override;
    void Draw() override;
    void SpawnPlayerEffect(int32_t effectId, int32_t side, int32_t orbIndex) override;

    float weatherValue = 0.0f;  // the weather counter / 10
    // Shown while no weather is in effect (0) and while one is (1); both show the weather value.
    CDesignNumber* weatherNumbers[2] = {nullptr, nullptr};
    PlayerInfoPanel panels[2];  // index = side

private:
    // Player names over the upper bar, for the human players.
    void DrawPlayerNames(float slide);
};
