#include "battle/hud/info_manager_standin.h"

CInfoManagerBase* CInfoManagerBaseInstance = nullptr;

namespace {

constexpr const char* kInfoEffectPattern = "data/infoEffect/effect.pat";
// Without these the round never starts on its own: the battle manager then raises the fight
// signal itself.
constexpr int32_t kRoundStartEffects[] = {10, 11, 12, 13, 15};

}  // namespace

CInfoManagerBase::CInfoManagerBase() { CInfoManagerBaseInstance = this; }

CInfoManagerBase::~CInfoManagerBase() {
    if (CInfoManagerBaseInstance == this)
        CInfoManagerBaseInstance = nullptr;
}

void CInfoManagerBase::Load() {
    infoEffects.LoadPattern(kInfoEffectPattern, 0);
    for (int32_t id : kRoundStartEffects) {
        if (!infoEffects.Patterns().actions.Contains(id))
            infoEffects.Patterns().actions.ReportOnce(
                id, "missing from the HUD effects; the round starts without its call");
    }
}

void CInfoManagerBase::Unload() { infoEffects.Unload(); }

void CInfoManagerBase::Reset() {
    infoEffects.Clear();
    slideCounter = 0;
}

void CInfoManagerBase::Update() { infoEffects.Update(); }

void CInfoManagerBase::Draw() {
    for (int32_t layer : {2, 1, 0})
        infoEffects.Draw(layer);
}

InfoEffectObject* CInfoManagerBase::SpawnEffect(int32_t effectId, float x, float y, int32_t direction,
                                                int32_t layer) {
    InfoEffectObject* effect = infoEffects.Create(effectId, x, y, direction, layer, nullptr);
    // An id the pattern lacks gives an object that is already dead; it is swept at the next
    // update.
    return effect != nullptr && effect->currentFrame != nullptr ? effect : nullptr;
}

InfoEffectObject* CInfoManagerBase::SpawnEffectAtCentre(int32_t effectId) {
    return SpawnEffect(effectId, 320.0f, 240.0f, 1, 0);
}

bool CInfoManagerBase::HasRoundStartEffects() const {
    for (int32_t id : kRoundStartEffects) {
        if (!infoEffects.Patterns().actions.Contains(id))
            return false;
    }
    return true;
}
