/*
 * Keeps one table of function pointers and forwards the fighter framework's calls through it, so
 * fighter code needs no direct dependency on the battle. Each forwarder tests its own pointer, so
 * a partly filled table works, and an absent entry does nothing or gives a neutral value.
 */
#include "fighter/battle_link.h"

namespace {
BattleLink installedLink;
}  // namespace

// The table is copied whole: entries left null in a later install fall back to the neutral
// behaviour, even if an earlier install had set them.
void InstallBattleLink(const BattleLink& link) { installedLink = link; }

namespace battle_link {

void ApplyDamage(AttackObject* attacker, Character* target, int32_t damage, int32_t prorationPermille, int32_t hits,
                 bool scaled) {
    if (installedLink.applyDamage != nullptr)
        installedLink.applyDamage(attacker, target, damage, prorationPermille, hits, scaled);
}

int32_t ShowCardName(uint8_t side, uint16_t id, int32_t frames) {
    return installedLink.showCardName != nullptr ? installedLink.showCardName(side, id, frames) : frames;
}

void SpawnOrbNotice(int32_t effectId, uint8_t side, int32_t orbIndex) {
    if (installedLink.spawnOrbNotice != nullptr)
        installedLink.spawnOrbNotice(effectId, side, orbIndex);
}

bool HudSlidingOut() { return installedLink.hudSlidingOut != nullptr && installedLink.hudSlidingOut(); }

void ShowSpellPicture(uint8_t side, ManagedHandle picture, bool bothSides) {
    if (installedLink.showSpellPicture != nullptr)
        installedLink.showSpellPicture(side, picture, bothSides);
}

// The default view changes nothing: stage x 320 gives 1 x (0 + 320) = 320.
CameraView GetCameraView() { return installedLink.cameraView != nullptr ? installedLink.cameraView() : CameraView{}; }

void PinCameraX(bool enable, float x) {
    if (installedLink.pinCameraX != nullptr)
        installedLink.pinCameraX(enable, x);
}

void PinCameraY(bool enable, float y) {
    if (installedLink.pinCameraY != nullptr)
        installedLink.pinCameraY(enable, y);
}

void PinCameraZoom(bool enable, float scale) {
    if (installedLink.pinCameraZoom != nullptr)
        installedLink.pinCameraZoom(enable, scale);
}

void SnapCamera() {
    if (installedLink.snapCamera != nullptr)
        installedLink.snapCamera();
}

}  // namespace battle_link

const PracticeSettings& CurrentPracticeSettings() {
    // Static because a reference to it is returned. It serves both when no callback is installed
    // and when the callback returns null.
    static const PracticeSettings battleStart;
    const PracticeSettings* settings = installedLink.practiceSettings != nullptr ? installedLink.practiceSettings() : nullptr;
    return settings != nullptr ? *settings : battleStart;
}
