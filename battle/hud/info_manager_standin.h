#pragma once

#include <cstdint>

#include "battle/card_name_banner.h"

// Stand-in for the battle HUD until the battle system builds it: the two card-name banners the
// fighters show their cards on, and the orb notices the fighters ask for. The real HUD derives
// from it and draws both.
class CInfoManagerBase {
public:
    CInfoManagerBase() = default;
    virtual ~CInfoManagerBase() = default;
    CInfoManagerBase(const CInfoManagerBase&) = delete;
    CInfoManagerBase& operator=(const CInfoManagerBase&) = delete;

    // The orb notice of one side's panel: effect 1 when an orb breaks, 2 when a broken orb
    // recovers, at the orb's index.
    virtual void SpawnPlayerEffect(int32_t effectId, int32_t side, int32_t orbIndex) {
        (void)effectId;
        (void)side;
        (void)orbIndex;
    }

    CCardNameBanner cardBanners[2];  // index = side
};

// The match's HUD; null outside a battle (the fighters then show nothing).
extern CInfoManagerBase* CInfoManagerBaseInstance;
