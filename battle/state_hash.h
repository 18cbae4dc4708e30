#pragma once

#include <cstdint>
#include <span>

#include "engine/util/state_hasher.h"

// One value for a whole run: the hasher over every tick's state hash in order, so two runs that
// part for some ticks and meet again still differ.
inline uint64_t DigestOfTicks(std::span<const uint64_t> hashes) {
    StateHasher hasher;
    for (uint64_t hash : hashes)
        hasher.Add(hash);
    return hasher.Value();
}

class AnimationObject;
class AttackObject;
class Character;
class CharacterObjectExBase;
class CBattleManagerBase;
class CCamera;
class EffectObject;
class InfoEffectObject;
class WeatherEffectObject;
class CWeatherManager;
class CInfoManagerBase;
template <typename T>
class CEffectManager;
struct BattleState;

// The simulation state of each part of a battle (draw-only state is left out).
void HashAnimationObject(StateHasher& hasher, const AnimationObject& object);
// The live effects of a pool in list order: animation, alive flag, layer and work values.
void HashEffectPool(StateHasher& hasher, const CEffectManager<EffectObject>& pool);
void HashEffectPool(StateHasher& hasher, const CEffectManager<InfoEffectObject>& pool);
void HashEffectPool(StateHasher& hasher, const CEffectManager<WeatherEffectObject>& pool);
// The shown weather, the sky selection, the tint target and the weather pieces.
void HashWeather(StateHasher& hasher, const CWeatherManager& weather);
// The HUD's effects (the fight call among them) and its slide-out.
void HashHud(StateHasher& hasher, const CInfoManagerBase& hud);
// The state machine and the hit resolution's per-frame values of the battle manager.
void HashBattleManager(StateHasher& hasher, const CBattleManagerBase& manager);
void HashAttackObject(StateHasher& hasher, const AttackObject& object);
void HashCharacterObject(StateHasher& hasher, const CharacterObjectExBase& object);
void HashCharacter(StateHasher& hasher, const Character& fighter);
void HashBattleState(StateHasher& hasher, const BattleState& state);
void HashCamera(StateHasher& hasher, const CCamera& camera);
void HashRandomState(StateHasher& hasher);

// The running battle as a whole: its manager and the fighters it holds, the effect pool, the HUD,
// the weather, the battle state, the camera and the random generator. Tests compare it tick by
// tick; the program logs it for replays when asked (battle/state_digest.h).
void HashRunningBattle(StateHasher& hasher);
