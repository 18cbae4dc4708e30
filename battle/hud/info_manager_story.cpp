/*
 * Runs the story HUD by tying two panels to two loaded designs and one shared effect pool. Load
 * fills the designs before the panels look up their objects in them, and Reset then binds the
 * fighters of the battle. Update advances panels, combo displays and banners before the pool, and
 * Draw layers everything using one slide offset.
 */
#include "battle/hud/info_manager_story.h"

#include "engine/gfx/renderer.h"

namespace {

constexpr const char* kUpperDesign = "data/battle/battleUpperStory.dat";
constexpr const char* kUnderDesign = "data/battle/battleUnderStory.dat";
constexpr int32_t kCullNone = 1;
constexpr int32_t kBlendAlpha = 1;

}  // namespace

CInfoManagerStory::CInfoManagerStory() {
    CInfoManagerStory::Load();
}

void CInfoManagerStory::Load() {
    CInfoManagerBase::Load();
    upperDesign.Clear();
    underDesign.Clear();
    upperDesign.Load(kUpperDesign);
    underDesign.Load(kUnderDesign);
    // Setup keeps pointers to objects inside the designs, so it has to follow both loads; clearing
    // a design again calls for Forget or a new Setup.
    playerPanel.Setup(0, &upperDesign, &underDesign, &infoEffects);
    opponentPanel.Setup(&upperDesign, &underDesign, &infoEffects);
}

void CInfoManagerStory::Unload() {
    // Highlights are ended while the pool still holds their effects, before the base class unloads
    // it.
    playerPanel.EndHighlights();
    playerPanel.Forget();
    opponentPanel.Forget();
    CInfoManagerBase::Unload();
}

void CInfoManagerStory::Reset() {
    infoEffects.Clear();
    Character* player = BattleFighter(0);
    Character* opponent = BattleFighter(1);
    playerPanel.Reset(player);
    BindSide(0, player);
    opponentPanel.Reset(opponent);
    BindSide(1, opponent);
    slideCounter = kSlidOut;
}

void CInfoManagerStory::Update() {
    playerPanel.Update();
    opponentPanel.Update();
    for (int32_t side = 0; side < 2; ++side) {
        comboDisplays[side].Update();
        cardBanners[side].Update();
    }
    infoEffects.Update();
}

void CInfoManagerStory::Draw() {
    // 1.
    CRendererInstance.SetCullMode(kCullNone);
    CRendererInstance.SetBlendMode(kBlendAlpha);
    const float v = SlideOffset();
    // 2.
    DrawFaces(v);
    // 3.
    upperDesign.DrawAt(0.0f, -v);
    // The lower design moves by +v and the upper by -v; DrawHandCards takes the same v so that the
    // pictures stay on their slots.
    underDesign.DrawAt(0.0f, v);
    // 4.
    DrawEffects(2);
    // 5.
    comboDisplays[0].Draw();
    comboDisplays[1].Draw();
    playerPanel.DrawHandCards(v);
    cardBanners[0].Draw();
    cardBanners[1].Draw();
    // 6.
    DrawEffects(1);
    DrawEffects(0);
}

void CInfoManagerStory::SpawnPlayerEffect(int32_t effectId, int32_t side, int32_t orbIndex) {
    if (side == 0)
        playerPanel.SpawnOrbEffect(effectId, orbIndex);
}

void CInfoManagerStory::OnOpponentChanged() {
    Character* opponent = BattleFighter(1);
    opponentPanel.Reset(opponent);
    BindSide(1, opponent);
}

void CInfoManagerStory::RebindOpponent() {
    opponentPanel.Rebind();
}
