#include "battle/hud/info_manager_base.h"

#include "battle/battle_manager_base.h"
#include "battle/battle_system.h"
#include "engine/gfx/sprite.h"
#include "engine/util/math.h"
#include "fighter/character.h"
#include "game/music_front.h"

CInfoManagerBase* CInfoManagerBaseInstance = nullptr;

namespace {

constexpr const char* kInfoEffectPattern = "data/infoEffect/effect.pat";
// The HUD's effects made ahead, so that a crowded fight (card highlights, combo counters) does
// not grow their pool.
constexpr uint32_t kInfoEffectsMadeAhead = 64;
// Without these the round never starts on its own: the battle manager then raises the fight
// signal itself.
constexpr int32_t kRoundStartEffects[] = {10, 11, 12, 13, 15};
constexpr float kCentreX = 320.0f;
constexpr float kCentreY = 240.0f;
// The music title starts far to the right; its behaviour brings it onto the screen.
constexpr float kMusicTitleX = 2000.0f;
constexpr float kSlideDistance = 200.0f;
constexpr int32_t kSlideDegreesPerStep = 3;
constexpr float kScreenWidth = 640.0f;

}  // namespace

CInfoManagerBase::CInfoManagerBase() {
    CInfoManagerBaseInstance = this;
}

CInfoManagerBase::~CInfoManagerBase() {
    CInfoManagerBase::Unload();
    if (CInfoManagerBaseInstance == this)
        CInfoManagerBaseInstance = nullptr;
}

void CInfoManagerBase::Load() {
    infoEffects.LoadPattern(kInfoEffectPattern, kInfoEffectsMadeAhead);
    for (int32_t id : kRoundStartEffects) {
        if (!infoEffects.Patterns().actions.Contains(id))
            infoEffects.Patterns().actions.ReportOnce(
                id, "missing from the HUD effects; the round starts without its call");
    }
    // A second load replaces the combo design instead of doubling it.
    comboDesign.Clear();
    comboDesign.Load();
}

void CInfoManagerBase::Unload() {
    upperDesign.Clear();
    underDesign.Clear();
    comboDesign.Clear();
    infoEffects.Unload();
}

void CInfoManagerBase::Reset() {
    infoEffects.Clear();
    slideCounter = 0;
}

void CInfoManagerBase::Update() {
    infoEffects.Update();
}

void CInfoManagerBase::Draw() {
    for (int32_t layer : {2, 1, 0})
        DrawEffects(layer);
}

void CInfoManagerBase::SpawnPlayerEffect(int32_t, int32_t, int32_t) {}

InfoEffectObject* CInfoManagerBase::SpawnEffect(int32_t effectId, float x, float y, int32_t direction, int32_t layer) {
    InfoEffectObject* effect = infoEffects.Create(effectId, x, y, direction, layer, nullptr);
    // An id the pattern lacks gives an object that is already dead; it is swept at the next
    // update.
    return effect != nullptr && effect->currentFrame != nullptr ? effect : nullptr;
}

InfoEffectObject* CInfoManagerBase::SpawnEffectAtCentre(int32_t effectId) {
    return SpawnEffect(effectId, kCentreX, kCentreY, 1, 0);
}

void CInfoManagerBase::ShowMusicTitle(float y) {
    const auto title = BgmTitleMap.find(GetCurrentBgmHash());
    if (title != BgmTitleMap.end())
        SpawnEffect(title->second, kMusicTitleX, y, 1, 0);
}

bool CInfoManagerBase::HasRoundStartEffects() const {
    for (int32_t id : kRoundStartEffects) {
        if (!infoEffects.Patterns().actions.Contains(id))
            return false;
    }
    return true;
}

Character* CInfoManagerBase::BattleFighter(int32_t side) {
    if (CBattleManagerBaseInstance == nullptr || side < 0 || side > 1)
        return nullptr;
    return CBattleManagerBaseInstance->fighters[side];
}

float CInfoManagerBase::SlideOffset() const {
    return kSlideDistance * (1.0f - CosDegI(kSlideDegreesPerStep * slideCounter));
}

void CInfoManagerBase::DrawFaces(float slide) {
    for (int32_t side = 0; side < 2; ++side) {
        // A fighter without a face picture shows none.
        if (faces[side] != nullptr && faces[side]->texture != 0)
            faces[side]->Draw(side == 0 ? 0.0f : kScreenWidth, -slide);
    }
}

void CInfoManagerBase::BindSide(int32_t side, Character* fighter) {
    comboDisplays[side].Reset(&comboDesign, fighter);
    cardBanners[side].Setup(fighter != nullptr ? &fighter->deck : nullptr, static_cast<uint8_t>(side));
    faces[side] = fighter != nullptr ? &fighter->faceSprite : nullptr;
}
