#pragma once

#include <cstdint>

class Character;

// Stand-in for the battle manager base until the battle system builds it: the damage a fighter's
// move deals outside the box hits goes through it.
class CBattleManagerBase {
public:
    CBattleManagerBase() = default;
    virtual ~CBattleManagerBase() = default;
    CBattleManagerBase(const CBattleManagerBase&) = delete;
    CBattleManagerBase& operator=(const CBattleManagerBase&) = delete;

    // Damage (scaled by the attacker's damage scale when asked) with its proration and hit count.
    virtual void ApplyDamage(Character* attacker, Character* target, int32_t damage, int32_t proration, int32_t hits,
                             bool scaled) {
        (void)attacker;
        (void)target;
        (void)damage;
        (void)proration;
        (void)hits;
        (void)scaled;
    }
};

// The current battle manager; null outside a battle.
extern CBattleManagerBase* CBattleManagerBaseInstance;
