#pragma once

#include <cstdint>
#include <optional>

#include "battle/hud/info_effect_object.h"
#include "engine/effect/effect_manager.h"
#include "engine/util/handle_manager.h"

class CDesignBase;
class CDesignGage;
class CDesignObjectBase;
class Character;

using InfoEffectPool = CEffectManager<InfoEffectObject>;

// The life bar as shown: it refills slowly, drops at once, and its red part (the damage of the
// running combo) shrinks slowly toward the fighter's red-life mark.
void EaseShownLife(const Character& fighter, int32_t& shownLife, int32_t& shownRedLife);

// One player's part of the HUD's bars: life, the five spirit orbs, the card slots with the hand,
// and the round markers. Its design objects are found once at load; a design that lacks one
// leaves that piece out. Game thread, except Setup (loader thread).
class PlayerInfoPanel {
public:
    static constexpr int32_t kOrbs = 5;
    static constexpr int32_t kSlots = 5;
    static constexpr int32_t kRoundMarkers = 3;

    // Finds this side's objects in the two designs and shows the ones always on.
    void Setup(int32_t panelSide, const CDesignBase* upper, const CDesignBase* under, InfoEffectPool* pool);
    // Binds the gauges to the fighter (null: nothing shown that needs one) at battle start.
    void Reset(Character* panelFighter);
    void Update();
    // The hand's pictures over the card slots, moved down by yOffset.
    void DrawHandCards(float yOffset);
    // An orb notice at the orb's mark, facing inward; null when there is no such orb or effect.
    InfoEffectObject* SpawnOrbEffect(int32_t effectId, int32_t orbIndex);

    // Ends every card highlight this panel keeps alive.
    void EndHighlights();
    // The design objects go (the designs are being cleared); the panel shows nothing after this.
    void Forget();

    int32_t side = 0;
    float cardWidth = 0.0f;
    float smallCardScale = 1.0f;
    int32_t shownLife = 0;
    int32_t shownRedLife = 0;
    InfoEffectPool* infoEffects = nullptr;
    Character* fighter = nullptr;
    CDesignGage* lifeGauge = nullptr;
    CDesignGage* redLifeGauge = nullptr;
    CDesignGage* orbGauges[kOrbs] = {};
    CDesignGage* recoveryGauges[kOrbs] = {};
    CDesignObjectBase* fullOrbMarks[kOrbs] = {};
    CDesignObjectBase* usableOrbMarks[kOrbs] = {};
    CDesignObjectBase* brokenOrbMarks[kOrbs] = {};
    CDesignObjectBase* cardSlots[kSlots] = {};
    CDesignObjectBase* hiddenHandMarks[kSlots] = {};
    CDesignObjectBase* costMarks[kSlots] = {};
    CDesignObjectBase* freeMarks[kSlots] = {};
    // Handles of the card highlight effects in the HUD's pool: an effect the pool has released is
    // never touched again.
    ManagedHandle highlights[kSlots] = {};
    CDesignObjectBase* roundMarkers[kRoundMarkers] = {};

private:
    // What the round and orb marks show.
    struct MarkSource {
        int32_t roundWins;
        int32_t spirit;
        int32_t maxSpirit;
        bool operator==(const MarkSource&) const = default;
    };
    // What the card slots show: the hand hidden by the weather, the cards in hand, the cards left
    // (hand and pile) and the head card's cost as the slots count it.
    struct CardSource {
        bool hidden;
        int32_t inHand;
        int32_t cardsLeft;
        int32_t cost;
        bool operator==(const CardSource&) const = default;
        // The head card can be paid from the hand: its slots are highlighted.
        bool HeadPayable() const { return !hidden && cost > 0 && cost <= inHand; }
    };

    void EndHighlight(int32_t slot);
    void UpdateCards();
    void ShowCards(const CardSource& cards);

    // What the marks and slots were last set from (none after a reset): the design objects keep
    // what they are given, so they are set again only when it changes.
    std::optional<MarkSource> marksShownFor;
    std::optional<CardSource> cardsShownFor;
};
