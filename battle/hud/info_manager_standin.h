#pragma once

#include <cstdint>

#include "battle/card_name_banner.h"
#include "battle/environment.h"
#include "battle/hud/combo_display_standin.h"
#include "battle/hud/info_effect_object.h"
#include "engine/effect/effect_manager.h"

// Stand-in for the battle HUD until the battle system builds it: the HUD's own effects (round
// and fight calls, notices, weather notices) with the slide-out they follow, the two card-name
// banners the fighters show their cards on, the combo displays the hit resolution restarts, and
// the orb notices the fighters ask for. The real HUD derives from it and draws the bars as well.
class CInfoManagerBase : public Environment {
public:
    // The new HUD becomes CInfoManagerBaseInstance; nothing is loaded yet.
    CInfoManagerBase();
    // Forgets itself as CInfoManagerBaseInstance.
    virtual ~CInfoManagerBase();
    CInfoManagerBase(const CInfoManagerBase&) = delete;
    CInfoManagerBase& operator=(const CInfoManagerBase&) = delete;

    // Reads the HUD effects' pattern (the pool grows on demand) and reports once when it lacks
    // an effect the round start needs.
    virtual void Load();
    virtual void Unload();
    // Battle start: every HUD effect goes and the HUD is fully shown.
    virtual void Reset();
    // Once per battle frame: the HUD effects (the fight call among them may raise the fight
    // signal).
    virtual void Update();
    // The HUD effects by layer: 2, then 1, then 0.
    virtual void Draw();
    // The orb notice of one side's panel: effect 1 when an orb breaks, 2 when a broken orb
    // recovers, at the orb's index.
    virtual void SpawnPlayerEffect(int32_t effectId, int32_t side, int32_t orbIndex) {
        (void)effectId;
        (void)side;
        (void)orbIndex;
    }

    // A HUD effect without a parent; null when the pattern lacks the id (logged once per id), so
    // that a caller waiting for it can tell.
    InfoEffectObject* SpawnEffect(int32_t effectId, float x, float y, int32_t direction, int32_t layer);
    // The round calls and match notices: at the screen centre (320, 240), layer 0.
    InfoEffectObject* SpawnEffectAtCentre(int32_t effectId);
    // True when the pattern has the round calls (10 to 13) and the fight call (15).
    bool HasRoundStartEffects() const;

    CEffectManager<InfoEffectObject> infoEffects;
    CComboDisplay comboDisplays[2];  // index = side
    CCardNameBanner cardBanners[2];  // index = side
    // How far the HUD is slid out, 0 (fully shown) to 30; the battle managers move it.
    int32_t slideCounter = 0;
};

// The match's HUD; null outside a battle (the fighters then show nothing).
extern CInfoManagerBase* CInfoManagerBaseInstance;
