// The battle is the world of the animated objects (engine/effect/animation_world.h) and the
// battle the fighter framework fights in (fighter/battle_link.h).
#include "battle/battle_services.h"

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "battle/camera.h"
#include "battle/effect/effect_object.h"
#include "battle/hud/info_manager_base.h"
#include "battle/practice_controller.h"
#include "battle/stage/background_manager.h"
#include "engine/effect/animation_world.h"
#include "fighter/battle_link.h"
#include "game/music_front.h"

namespace {

void ApplyCamera(CEffectSprite* sprite) { CCameraInstance.Apply(sprite); }

void ShakeCamera(float amplitude) { CCameraInstance.SetShake(amplitude); }

// With no background manager the sprite is left exactly as it came in.
void SetupShadow(CEffectSprite& sprite) {
    if (CBackgroundManagerInstance != nullptr)
        CBackgroundManagerInstance->SetupShadow(sprite);
}

// Returns null while no effect manager is published, so a caller must test the result before using
// it.
EffectObject* SpawnEffect(int32_t patternId, float x, float y, int32_t facing, int32_t layer, AnimationObject* parent) {
    if (BattleEffectManager == nullptr)
        return nullptr;
    return BattleEffectManager->Create(patternId, x, y, facing, layer, parent);
}

void PlaySystemSE(int32_t id) { PlaySE(id); }

// Damage dealt while no battle manager is published is dropped. DestroyBattle nulls the pointer
// before it deletes the manager, so this check also covers the teardown.
void ApplyDamage(AttackObject* attacker, Character* target, int32_t damage, int32_t prorationPermille, int32_t hits,
                 bool scaled) {
    if (CBattleManagerBaseInstance != nullptr)
        CBattleManagerBaseInstance->ApplyDamage(attacker, target, damage, prorationPermille, hits, scaled);
}

// Without a HUD the caller gets its own frame count back: 60 in gives 60 out. The mask keeps the
// banner index at 0 or 1, so a side of 3 would use banner 1.
int32_t ShowCardName(uint8_t side, uint16_t id, int32_t frames) {
    if (CInfoManagerBaseInstance == nullptr)
        return frames;
    return CInfoManagerBaseInstance->cardBanners[side & 1].Show(id, frames);
}

void SpawnOrbNotice(int32_t effectId, uint8_t side, int32_t orbIndex) {
    if (CInfoManagerBaseInstance != nullptr)
        CInfoManagerBaseInstance->SpawnPlayerEffect(effectId, side, orbIndex);
}

// Any non-zero slide counter counts as sliding; with no HUD the answer is false.
bool HudSlidingOut() { return CInfoManagerBaseInstance != nullptr && CInfoManagerBaseInstance->slideCounter != 0; }

// When bothSides is set, side is ignored and both slots get the same handle.
void ShowSpellPicture(uint8_t side, ManagedHandle picture, bool bothSides) {
    if (CBackgroundManagerInstance == nullptr)
        return;
    if (bothSides) {
        CBackgroundManagerInstance->overlayTexture[0] = picture;
        CBackgroundManagerInstance->overlayTexture[1] = picture;
    } else {
        CBackgroundManagerInstance->overlayTexture[side & 1] = picture;
    }
}

// The controller itself is the settings object, seen through its base type. The pointer is null
// before InitBattleSystem makes the controller and again once ShutdownBattleSystem retires it, so
// it should be asked for anew rather than kept.
const PracticeSettings* PracticeSettingsOfTheController() { return CPracticeControllerInstance; }

// A copy of the three values at the time of the call; later camera movement does not reach it.
CameraView ViewOfTheCamera() {
    return {CCameraInstance.scale, CCameraInstance.translateX, CCameraInstance.translateY};
}
void PinCameraX(bool enable, float x) { CCameraInstance.ForceX(enable, x); }
void PinCameraY(bool enable, float y) { CCameraInstance.ForceY(enable, y); }
void PinCameraZoom(bool enable, float scale) { CCameraInstance.ForceZoom(enable, scale); }
void SnapCamera() { CCameraInstance.Snap(); }

}  // namespace

// Both tables hold plain function addresses, and the functions above look up their global pointers
// on each call. That is why InitBattleSystem can install them before it creates any manager, and
// why they stay valid from one battle to the next.
void InstallBattleServices() {
    AnimationWorld world;
    world.applyCamera = &ApplyCamera;
    world.shakeCamera = &ShakeCamera;
    world.setupShadow = &SetupShadow;
    world.spawnEffect = &SpawnEffect;
    // The floor and wall queries go in without a wrapper: they depend on no manager, only on the
    // static battle state and the stage constants, so there is no pointer to check.
    world.floorHeightAt = &GetFloorHeightAtX;
    world.wallSideAt = &GetWallSideAtX;
    world.playSE = &PlaySystemSE;
    InstallAnimationWorld(world);

    BattleLink link;
    link.applyDamage = &ApplyDamage;
    link.showCardName = &ShowCardName;
    link.spawnOrbNotice = &SpawnOrbNotice;
    link.hudSlidingOut = &HudSlidingOut;
    link.showSpellPicture = &ShowSpellPicture;
    link.practiceSettings = &PracticeSettingsOfTheController;
    link.cameraView = &ViewOfTheCamera;
    link.pinCameraX = &PinCameraX;
    link.pinCameraY = &PinCameraY;
    link.pinCameraZoom = &PinCameraZoom;
    link.snapCamera = &SnapCamera;
    InstallBattleLink(link);
}
