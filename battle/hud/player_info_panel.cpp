/*
 * Shows one fighter's life, spirit orbs, hand and round wins through design objects that are
 * looked up by number. Setup finds the objects, Reset binds gauges to the fighter's values, and
 * Update then eases the life and switches marks when their source values change. Card highlights
 * are effects in the shared pool, held by handle and renewed while the head card can be paid.
 * DrawHandCards paints the hand separately, since its pictures belong to the cards and not to the
 * design.
 */
#include "battle/hud/player_info_panel.h"

#include <algorithm>
#include <memory>

#include "battle/hud/hud_design_objects.h"
#include "battle/hud/hud_value_sources.h"
#include "engine/gfx/renderer.h"
#include "fighter/character.h"

namespace {

// Design object ids: side s, orb or slot i.
constexpr int32_t LifeGaugeId(int32_t s) {
    return 10 + s;
}
constexpr int32_t RedLifeGaugeId(int32_t s) {
    return 15 + s;
}
// These numbers overlap the orb gauges: RoundMarkerId(0, 2) and OrbGaugeId(0, 2) are both 22.
// Setup keeps them apart by looking for markers in the upper design and orbs in the under design.
constexpr int32_t RoundMarkerId(int32_t s, int32_t i) {
    return 20 + 5 * s + i;
}
constexpr int32_t OrbGaugeId(int32_t s, int32_t i) {
    return 20 + 10 * s + i;
}
constexpr int32_t FullOrbMarkId(int32_t s, int32_t i) {
    return 40 + 10 * s + i;
}
constexpr int32_t UsableOrbMarkId(int32_t s, int32_t i) {
    return 60 + 10 * s + i;
}
constexpr int32_t BrokenOrbMarkId(int32_t s, int32_t i) {
    return 80 + 10 * s + i;
}
constexpr int32_t RecoveryGaugeId(int32_t s, int32_t i) {
    return 100 + 10 * s + i;
}
constexpr int32_t CardSlotId(int32_t s, int32_t i) {
    return 120 + 10 * s + i;
}
constexpr int32_t HiddenHandMarkId(int32_t s, int32_t i) {
    return 140 + 10 * s + i;
}
constexpr int32_t CostMarkId(int32_t s, int32_t i) {
    return 200 + 10 * s + i;
}
// Cost and free marks share a block of ten per side: side 1 has cost marks 210 to 214 and free
// marks 215 to 219, so a sixth slot would make them collide.
constexpr int32_t FreeMarkId(int32_t s, int32_t i) {
    return 205 + 10 * s + i;
}

constexpr int32_t kLifeEaseFrames = 120;
constexpr int32_t kOrbRepairFull = Character::kOrbRepairFull;
constexpr int32_t kCardGaugeFull = Character::kCardGaugeFull;
constexpr int32_t kSpiritPerOrb = Character::kSpiritPerOrb;
// A cost the cards left cannot pay.
constexpr int32_t kUnpayableCost = 15;
constexpr int32_t kWeatherCheaperCards = 2;
constexpr int32_t kHeadCardHighlight = 32;
constexpr int32_t kCardHighlight = 33;
constexpr int32_t kPanelEffectLayer = 1;
constexpr int32_t kBlendAlpha = 1;
static_assert(PlayerInfoPanel::kOrbs == PlayerInfoPanel::kSlots, "the orb and slot rows are cleared alike");

template <typename T>
std::unique_ptr<IGageValue> GageOn(T* value, int32_t minimum, int32_t range) {
    return std::make_unique<TGageValue<T*>>(value, minimum, range);
}

}  // namespace

// Both values move by the same step: a maxLife of 10000 gives 83 points a frame, one of 100 gives
// 1. The min and max stop the movement exactly on the target, and a change in the other direction
// is taken over at once.
void EaseShownLife(const Character& fighter, int32_t& shownLife, int32_t& shownRedLife) {
    // At least a point a frame, so that a bar of a small maximum still catches up.
    const int32_t step = std::max(fighter.maxLife / kLifeEaseFrames, 1);
    if (shownLife < fighter.life)
        shownLife = std::min(shownLife + step, static_cast<int32_t>(fighter.life));
    else
        shownLife = fighter.life;
    if (fighter.comboStartLife < shownRedLife)
        shownRedLife = std::max(shownRedLife - step, static_cast<int32_t>(fighter.comboStartLife));
    else
        shownRedLife = fighter.comboStartLife;
}

void PlayerInfoPanel::Setup(int32_t panelSide, const CDesignBase* upper, const CDesignBase* under,
                            InfoEffectPool* pool) {
    side = panelSide;
    infoEffects = pool;
    // Old pointers go first, so a null design or a missing object leaves null behind and not an
    // object of an earlier load.
    Forget();
    const int32_t s = side;
    if (upper != nullptr) {
        lifeGauge = hud::Find<CDesignGage>(*upper, LifeGaugeId(s));
        redLifeGauge = hud::Find<CDesignGage>(*upper, RedLifeGaugeId(s));
        for (int32_t i = 0; i < kRoundMarkers; ++i)
            roundMarkers[i] = hud::Find(*upper, RoundMarkerId(s, i));
    }
    if (under != nullptr) {
        for (int32_t i = 0; i < kOrbs; ++i) {
            orbGauges[i] = hud::Find<CDesignGage>(*under, OrbGaugeId(s, i));
            recoveryGauges[i] = hud::Find<CDesignGage>(*under, RecoveryGaugeId(s, i));
            fullOrbMarks[i] = hud::Find(*under, FullOrbMarkId(s, i));
            usableOrbMarks[i] = hud::Find(*under, UsableOrbMarkId(s, i));
            brokenOrbMarks[i] = hud::Find(*under, BrokenOrbMarkId(s, i));
        }
        for (int32_t i = 0; i < kSlots; ++i) {
            cardSlots[i] = hud::Find(*under, CardSlotId(s, i));
            hiddenHandMarks[i] = hud::Find(*under, HiddenHandMarkId(s, i));
            costMarks[i] = hud::Find(*under, CostMarkId(s, i));
            freeMarks[i] = hud::Find(*under, FreeMarkId(s, i));
        }
    }
    hud::Show(lifeGauge, true);
    hud::Show(redLifeGauge, true);
    for (int32_t i = 0; i < kOrbs; ++i) {
        hud::Show(orbGauges[i], true);
        hud::Show(usableOrbMarks[i], true);
    }
    for (CDesignObjectBase* mark : costMarks)
        hud::Show(mark, true);
    // Forget leaves the highlight handles as they are, so they are released and zeroed here.
    EndHighlights();
    // A slot without a picture draws the cards at their own size.
    cardWidth = static_cast<float>(hud::PictureWidth(cardSlots[0]));
    const int32_t smallWidth = hud::PictureWidth(cardSlots[1]);
    // Slot 0 sets the full card size and slot 1 stands for the smaller rest: widths of 40 and 20
    // give a scale of 0.5. If either width is missing, the scale stays 1.
    smallCardScale = cardWidth > 0.0f && smallWidth > 0 ? static_cast<float>(smallWidth) / cardWidth : 1.0f;
}

// The life gauges get the addresses of this panel's eased values, the orb and card gauges
// addresses inside the fighter. Update never binds them again, so a replaced fighter needs a new
// Reset, and the panel must not move while bound.
void PlayerInfoPanel::Reset(Character* panelFighter) {
    fighter = panelFighter;
    marksShownFor.reset();
    cardsShownFor.reset();
    Character* f = fighter;
    shownLife = f != nullptr ? f->life : 0;
    shownRedLife = f != nullptr ? f->comboStartLife : 0;
    const int32_t maxLife = f != nullptr ? f->maxLife : 0;
    hud::Bind(lifeGauge, GageOn(&shownLife, 0, maxLife));
    hud::Bind(redLifeGauge, GageOn(&shownRedLife, 0, maxLife));
    for (int32_t i = 0; i < kOrbs; ++i) {
        // Orb i covers its own stretch of the one spirit value, starting at i orbs' worth. The
        // recovery gauges all read the same orbRepair; Update picks the one to show.
        hud::Bind(orbGauges[i], f != nullptr ? GageOn(&f->spirit, kSpiritPerOrb * i, kSpiritPerOrb) : nullptr);
        hud::Bind(recoveryGauges[i], f != nullptr ? GageOn(&f->orbRepair, 0, kOrbRepairFull) : nullptr);
    }
    // Slots are kept as base objects because position and picture width are needed too; the cast
    // yields null for a slot that is no gauge.
    for (CDesignObjectBase* slot : cardSlots)
        hud::Bind(dynamic_cast<CDesignGage*>(slot), f != nullptr ? GageOn(&f->cardGauge, 0, kCardGaugeFull) : nullptr);
    EndHighlights();
    for (CDesignObjectBase* marker : roundMarkers)
        hud::Show(marker, false);
}

void PlayerInfoPanel::Update() {
    if (fighter == nullptr)
        return;
    const Character& f = *fighter;
    // 1.
    EaseShownLife(f, shownLife, shownRedLife);
    // Life is left out of this comparison because it eases on its own and must be advanced each
    // frame.
    const MarkSource marks{f.roundWins, f.spirit, f.maxSpirit};
    if (marksShownFor != marks) {
        marksShownFor = marks;
        // 2.
        for (int32_t i = 0; i < kRoundMarkers; ++i)
            hud::Show(roundMarkers[i], f.roundWins >= i + 1);
        // 3.
        for (int32_t i = 0; i < kOrbs; ++i) {
            // Example: with spirit at 2.5 orbs and maxSpirit at 4, orbs 0 and 1 show the full
            // mark, 2 to 4 the gauge, 0 to 3 count as usable and 4 as broken. The recovery gauge
            // appears on orb 4 alone, the lowest broken one; at five whole orbs none appears.
            const bool filling = f.spirit < kSpiritPerOrb * (i + 1);
            const bool usable = f.maxSpirit > kSpiritPerOrb * i;
            hud::Show(orbGauges[i], filling);
            hud::Show(fullOrbMarks[i], !filling);
            hud::Show(usableOrbMarks[i], usable);
            hud::Show(brokenOrbMarks[i], !usable);
            hud::Show(recoveryGauges[i], f.maxSpirit == kSpiritPerOrb * i);
        }
    }
    // 4.
    UpdateCards();
}

void PlayerInfoPanel::UpdateCards() {
    const Character& f = *fighter;
    CardSource cards{f.weather11Notice != 0, 0, 0, 0};
    // The count is held within the real hand size, so a positive inHand guarantees that
    // hand.front() below exists.
    cards.inHand = std::clamp<int32_t>(f.cardsInHand, 0, static_cast<int32_t>(f.hand.size()));
    cards.cardsLeft = static_cast<int32_t>(f.deck.drawPile.size()) + cards.inHand;
    if (!cards.hidden) {
        if (cards.inHand > 0) {
            cards.cost = f.hand.front().cost;
            // The reduction comes before the check against cardsLeft: a cost of 3 counts as 2
            // here, so two remaining cards can still pay it. A cost of 1 is not lowered further.
            if (f.weather == kWeatherCheaperCards && cards.cost > 1)
                --cards.cost;
        }
        if (cards.cardsLeft < cards.cost)
            cards.cost = kUnpayableCost;
    }
    // Unchanged slots keep their marks, and the highlights they end are ended already: only the
    // highlights of the payable cards are looked after (one may have run out in the pool).
    if (cardsShownFor != cards) {
        cardsShownFor = cards;
        ShowCards(cards);
    }
    if (!cards.HeadPayable())
        return;
    // A cost may exceed the five slots, and highlights and cardSlots have no entries beyond them.
    for (int32_t i = 0; i < std::min(cards.cost, kSlots); ++i) {
        // A handle that still finds its effect means the highlight is running; creating another
        // would stack a second one on the slot.
        if (infoEffects == nullptr || cardSlots[i] == nullptr || infoEffects->FindObject(highlights[i]) != nullptr)
            continue;
        InfoEffectObject* effect = infoEffects->Create(i == 0 ? kHeadCardHighlight : kCardHighlight, cardSlots[i]->x,
                                                       cardSlots[i]->y, side == 0 ? 1 : -1, kPanelEffectLayer, nullptr);
        // An effect the pattern lacks is already dead; the slot is tried again next frame.
        highlights[i] = effect != nullptr && effect->currentFrame != nullptr ? effect->handle : 0;
    }
}

// Sets all marks from one snapshot and ends highlights that no longer apply; starting them is left
// to UpdateCards, which runs that part even when the snapshot is unchanged.
void PlayerInfoPanel::ShowCards(const CardSource& cards) {
    if (cards.hidden) {
        for (int32_t i = 0; i < kSlots; ++i) {
            hud::Show(hiddenHandMarks[i], true);
            hud::Show(costMarks[i], true);
            hud::Show(freeMarks[i], false);
            EndHighlight(i);
        }
        return;
    }
    const int32_t n = cards.cardsLeft;
    for (int32_t i = 0; i < kSlots; ++i) {
        // At most one slot is shown, the one the next card will fill: with 2 cards in hand and 5
        // left it is slot 2. With nothing left in the pile, or five in hand, none is shown.
        hud::Show(cardSlots[i], cards.inHand == i && n > i);
        hud::Show(hiddenHandMarks[i], false);
    }
    for (int32_t i = 0; i < kSlots; ++i) {
        // With a cost of 2 and 4 cards left, slots 0 and 1 get the cost mark, 2 and 3 the free
        // mark, and slot 4 neither.
        hud::Show(costMarks[i], i < cards.cost && i < n);
        hud::Show(freeMarks[i], i >= cards.cost && i < n);
        if (i >= cards.cost)
            EndHighlight(i);
    }
    if (!cards.HeadPayable())
        EndHighlights();
}

void PlayerInfoPanel::DrawHandCards(float yOffset) {
    if (fighter == nullptr || fighter->weather11Notice != 0)
        return;
    CRendererInstance.SetBlendMode(kBlendAlpha);
    const int32_t shown = std::min<int32_t>({fighter->cardsInHand, static_cast<int32_t>(fighter->hand.size()), kSlots});
    // Back to front, so that the head card lies on top.
    for (int32_t i = shown - 1; i >= 0; --i) {
        const CDesignObjectBase* slot = cardSlots[i];
        if (slot == nullptr)
            continue;
        // This is a reference into the fighter's hand, so the scale set below stays on the card's
        // own sprite after drawing.
        CSprite& picture = fighter->hand[static_cast<size_t>(i)].picture;
        if (picture.texture == 0)
            continue;  // a card without its picture leaves its slot empty
        const float scale = i == 0 ? 1.0f : smallCardScale;
        picture.scaleX = scale;
        picture.scaleY = scale;
        // Right-side cards end at their slot; without a slot picture a card has its own width.
        const float width = cardWidth > 0.0f ? cardWidth : picture.width;
        // On the right side the scaled width is taken off: a slot at 600 with width 40 and scale
        // 0.5 puts the left edge at 580.
        const float x = side == 0 ? slot->x : slot->x - width * scale;
        picture.Draw(x, yOffset + slot->y);
    }
}

// The usable mark serves as the orb's position even while it is hidden, so a broken orb can get a
// notice too.
InfoEffectObject* PlayerInfoPanel::SpawnOrbEffect(int32_t effectId, int32_t orbIndex) {
    if (orbIndex < 0 || orbIndex >= kOrbs || infoEffects == nullptr || usableOrbMarks[orbIndex] == nullptr)
        return nullptr;
    const CDesignObjectBase* mark = usableOrbMarks[orbIndex];
    return infoEffects->Create(effectId, mark->x, mark->y, side == 0 ? 1 : -1, kPanelEffectLayer, nullptr);
}

// Lowers the effect's alive value and leaves its removal to the pool. The handle is zeroed in any
// case, so a second call for the same slot does not lower it again.
void PlayerInfoPanel::EndHighlight(int32_t slot) {
    if (infoEffects != nullptr) {
        if (InfoEffectObject* effect = infoEffects->FindObject(highlights[slot]);
            effect != nullptr && effect->alive > 0)
            --effect->alive;
    }
    highlights[slot] = 0;
}

void PlayerInfoPanel::EndHighlights() {
    for (int32_t i = 0; i < kSlots; ++i)
        EndHighlight(i);
}

void PlayerInfoPanel::Forget() {
    // Newly found objects have not been given any state yet; with the snapshots empty, the next
    // Update sets all marks again.
    marksShownFor.reset();
    cardsShownFor.reset();
    lifeGauge = nullptr;
    redLifeGauge = nullptr;
    std::fill(std::begin(orbGauges), std::end(orbGauges), nullptr);
    std::fill(std::begin(recoveryGauges), std::end(recoveryGauges), nullptr);
    // In this list the arrays decay to pointers and lose their length, so kSlots also serves for
    // the orb rows; the static_assert above keeps that valid. The round markers have a different
    // length and are cleared apart.
    for (auto* marks : {fullOrbMarks, usableOrbMarks, brokenOrbMarks, cardSlots, hiddenHandMarks, costMarks, freeMarks})
        std::fill(marks, marks + kSlots, nullptr);
    std::fill(std::begin(roundMarkers), std::end(roundMarkers), nullptr);
}
