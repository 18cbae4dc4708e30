#pragma once

#include <cstdint>

#include "battle/hud/info_manager_base.h"
#include "battle/hud/opponent_info_panel.h"
#include "battle/hud/player_info_panel.h"

// The HUD of story mode and the spell-card challenge: the player's full panel on the left, only
// the opponent's life bar and its story spell card's time on the right. It starts each battle
// slid out; the story battle slides it in.
class CInfoManagerStory : public CInfoManagerBase {
public:
    static constexpr int32_t kSlidOut = 30;

    // Built and loaded at once (on the system loader thread).
    CInfoManagerStory();

    void Load() override;
    void Unload() override;
    void Reset() override;
    void Update() override;
    void Draw() override;
    // Orb notices of the player only.
    void SpawnPlayerEffect(int32_t effectId, int32_t side, int32_t orbIndex) override;

    // The story battle brought in its next opponent: only the right side binds anew, the player's
    // panel, combo display and banner keep their state.
    void OnOpponentChanged();
    // The opponent's life values changed.
    void RebindOpponent();

    PlayerInfoPanel playerPanel;
    OpponentInfoPanel opponentPanel;
};
