#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// FNV-1a over the bytes of plain values: floats by their bits, so any difference in the
// simulation shows. Pointers are never hashed (their values differ between runs).
class StateHasher {
public:
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "hash plain values, one field at a time");
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        AddBytes(bytes, sizeof(T));
    }
    template <typename T, size_t N>
    void Add(const T (&values)[N]) {
        for (const T& value : values)
            Add(value);
    }
    void AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 0x100000001B3ull;
        }
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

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
