#pragma once

#include <cstdint>

#include "engine/util/handle_manager.h"
#include "game/practice_settings.h"

class AttackObject;
class Character;

// Where the battle camera puts the stage: screen = scale x (translate + stage point).
struct CameraView {
    float scale = 1.0f;
    float translateX = 0.0f;
    float translateY = 0.0f;
};

// What the fighter framework asks of the battle it fights in: the damage of an attack that lands
// outside the hit boxes, the HUD's card-name banners and orb notices, whether the HUD is sliding
// out, the spell-card picture behind the stage, the practice dummy's settings and the battle
// camera's view, pins and snap. The framework sits below the battle, so the battle installs these
// at start-up (InstallBattleServices). While none is installed, damage goes nowhere, no banner
// shows (its frames pass through), no notice spawns, the HUD stays in, no picture shows, the
// settings are the battle-start ones and the camera stays still at scale 1.
struct BattleLink {
    void (*applyDamage)(AttackObject* attacker, Character* target, int32_t damage, int32_t prorationPermille,
                        int32_t hits, bool scaled) = nullptr;
    // The frames the banner of `side` shows card `id` for.
    int32_t (*showCardName)(uint8_t side, uint16_t id, int32_t frames) = nullptr;
    void (*spawnOrbNotice)(int32_t effectId, uint8_t side, int32_t orbIndex) = nullptr;
    bool (*hudSlidingOut)() = nullptr;
    // Shows a spell-card picture behind the stage: on one side's half, or on both.
    void (*showSpellPicture)(uint8_t side, ManagedHandle picture, bool bothSides) = nullptr;
    // The practice controller's settings; null when there is none.
    const PracticeSettings* (*practiceSettings)() = nullptr;
    CameraView (*cameraView)() = nullptr;
    // Pins (or frees) the camera's x, y or zoom at a value; jumps the camera to its target.
    void (*pinCameraX)(bool enable, float x) = nullptr;
    void (*pinCameraY)(bool enable, float y) = nullptr;
    void (*pinCameraZoom)(bool enable, float scale) = nullptr;
    void (*snapCamera)() = nullptr;
};
void InstallBattleLink(const BattleLink& link);

// The installed battle's operations, as the fighter framework calls them.
namespace battle_link {

void ApplyDamage(AttackObject* attacker, Character* target, int32_t damage, int32_t prorationPermille, int32_t hits,
                 bool scaled);
int32_t ShowCardName(uint8_t side, uint16_t id, int32_t frames);
void SpawnOrbNotice(int32_t effectId, uint8_t side, int32_t orbIndex);
bool HudSlidingOut();
void ShowSpellPicture(uint8_t side, ManagedHandle picture, bool bothSides);
CameraView GetCameraView();
void PinCameraX(bool enable, float x);
void PinCameraY(bool enable, float y);
void PinCameraZoom(bool enable, float scale);
void SnapCamera();

}  // namespace battle_link

// The practice controller's settings, or the battle-start settings when there is no controller.
const PracticeSettings& CurrentPracticeSettings();
