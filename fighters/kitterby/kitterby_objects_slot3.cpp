// Kitterby's objects of her fourth move slot and of her timed effects:
//   825  the curse bubble of 560-563 (0, 8, 9): it inflates, drifts toward a point above the
//        opponent, and a hit curses the opponent with one of her timed effects (a clean hit for
//        longer than a guarded one); it pops into sparkles (1..3) when its hits are spent, its time
//        is up or the skill is used again. The drips 4..7 are the timed effect's sparks near the
//        opponent.
//   826  the curse field of 565-568: an emitter (0) that lays a field (2) every 80 frames; the
//        opponent standing in a field slows down and keeps the field's timed effect going.
//   827  the orbiters of the surge of card 111 round the opponent (5), leaving together when the
//        surge's trigger is gone; its sparks (4).
#include <algorithm>
#include <cmath>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby_ids.h"
#include "fighters/kitterby/kitterby_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;

constexpr int16_t kOrbiter = 827;

bool IsBubble(int16_t sequence) {
    return sequence == 0 || sequence == 8 || sequence == 9;
}

int8_t LevelOf(KitterbyObject& o, int k) {
    return o.ownerFighter != nullptr ? o.ownerFighter->skillLevels[k] : int8_t{0};
}

// The owner's timed effect of that kind for at least `frames` frames.
void Curse(Kitterby& owner, int32_t kind, int32_t frames) {
    owner.buffKind = kind;
    owner.buffFrames = std::max(owner.buffFrames, frames);
}

// Sparkles of the bubble: the angle (`firstAngle` + `turn` x a draw of `spread`), speed and look of
// each drawn in that order.
void Sparkles(KitterbyObject& o, int count, float firstAngle, float turn, uint32_t spread, float speed,
              uint32_t speedDraws) {
    for (int i = 0; i < count; ++i) {
        const float angle = firstAngle + turn * DiceF(spread);
        const float s = speed + DiceF(speedDraws);
        const float look = 1.0f + DiceF(3);
        o.Create(kCurseBubble, o.x, o.y, 1, angle, s, look);
    }
}

// The orbit round the opponent: 100 above its feet on a flat ellipse, behind it on the far side.
void TakeOrbitPlace(KitterbyObject& o) {
    const Character* opponent = o.target;
    if (opponent == nullptr)
        return;
    o.x = opponent->x + static_cast<float>(o.direction) * CosDeg(-o.P(0)) * o.P(1);
    o.y = opponent->y + 100.0f + SinDeg(-o.P(0)) * o.P(1) * 0.25f;
    o.layer = SinDeg(-o.P(0)) <= 0.0f ? uint8_t{1} : static_cast<uint8_t>(shared_objects::kLayerBehind);
}

}  // namespace

bool KitterbyObject::StartSlot3Object() {
    switch (action) {
        case kCurseBubble:
            skillIndex = 3;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex >= 1 && sequenceIndex <= 3) {
                rotationZ = DiceF(360);
                objectValues[0] = DiceF(9) - 4.0f;
                scaleX = 0.5f + 0.1f * DiceF(5);
                scaleY = 0.5f + 0.1f * DiceF(5);
            } else if (sequenceIndex >= 4 && sequenceIndex <= 7) {
                scaleX = 0.5f + 0.1f * DiceF(10);
                scaleY = 1.0f + 0.1f * DiceF(10);
            }
            return true;
        case kCurseField:
            skillIndex = 7;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                objectCounters[1] = static_cast<int16_t>(Dice(3) + 1);
            } else if (sequenceIndex == 1) {
                rotationZ = DiceF(360);
                shared_objects::SetScale(*this, 0.75f + 0.01f * DiceF(50));
                objectValues[0] = DiceF(9) - 4.0f;
            } else if (sequenceIndex == 2) {
                scaleX = 1.5f * P(1);
                scaleY = 1.5f;
            }
            return true;
        case kOrbiter:
            skillIndex = 11;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 4) {
                scaleX = 0.75f + 0.01f * DiceF(75);
                scaleY = 0.75f + 0.01f * DiceF(75);
            } else if (sequenceIndex == 5) {
                shared_objects::SetScale(*this, 0.0f);
                TakeOrbitPlace(*this);
            }
            return true;
        default:
            return false;
    }
}

bool KitterbyObject::UpdateSlot3Object() {
    switch (action) {
        case kCurseBubble:
            UpdateCurseBubble();
            return true;
        case kCurseField:
            UpdateCurseField();
            return true;
        case kOrbiter:
            UpdateOrbiter();
            return true;
        default:
            return false;
    }
}

// ---- 825 ----

void KitterbyObject::UpdateCurseBubble() {
    const int16_t s = sequenceIndex;
    if (IsBubble(s)) {
        if (Struck() || Shatter(3, 5))
            return;
        SteerTowardOpponent(0.0f, 180.0f, 100.0f);
        P(1) = 2.0f + 2.0f * CosDeg(6.0f * static_cast<float>(sequenceElapsed));
        Velocity();
        const bool inflated = objectCounters[0] != 0;
        if (!inflated) {
            objectValues[2] += 0.05f;
            if (objectValues[2] >= 1.0f) {
                objectValues[2] = 1.0f;
                objectCounters[0] = 1;
                hitCounter = 4;
            }
        }
        if (hitResult == 2)
            hitCounter = 0;
        if (hitResult != 0 && ++objectCounters[1] > 4) {
            objectCounters[1] = 0;
            hitResult = 0;
            objectCounters[2] = 0;
        }
        const int8_t level = LevelOf(*this, 3);
        Kitterby* owner = Owner();
        if (objectCounters[2] == 0 && owner != nullptr) {
            int32_t frames = -1;
            if (hitResult == 1)
                frames = (level + 5) * 60;
            else if (hitResult == 2 || hitResult == 7)
                frames = level * 30;
            if (frames >= 0) {
                const int32_t kind = Dice(3) + 1;
                Curse(*owner, kind, frames);
                objectCounters[2] = 1;
            }
        }
        // The bubble can only be spent once it has inflated (it has no hits before).
        const bool spent = objectCounters[0] != 0 && hitCounter < 1;
        const bool timeUp = static_cast<float>(sequenceElapsed) >= level * 60.0f + 120.0f + 60.0f * P(3);
        const bool usedAgain = owner != nullptr && owner->action >= 560 && owner->action <= 564 &&
                               owner->sequenceIndex == 0 && owner->frameIndex == 0;
        if (spent || timeUp || usedAgain) {
            if (owner != nullptr)
                owner->PlayCharacterSE(51);
            Sparkles(*this, 8, 45.0f, -1.0f, 270, 4.0f, 8);
            shared_objects::End(*this);
            return;
        }
        if (sequenceElapsed % 30 == 0)
            Sparkles(*this, 2, 0.0f, 1.0f, 360, 4.0f, 4);
        const float t = 8.0f * static_cast<float>(sequenceElapsed);
        scaleX = (0.9f + 0.1f * SinDeg(t)) * objectValues[2];
        scaleY = (0.9f + 0.1f * SinDeg(t + 90.0f)) * objectValues[2];
        CheckGuardedCount(1);
        if (!WithinBox(-100.0f, 1380.0f, -100.0f, 1000.0f))
            return;
        shared_objects::Move(*this);
    } else if (s >= 1 && s <= 3) {
        rotationZ += objectValues[0];
        shared_objects::AddScale(*this, 0.01f);
        P(1) *= 0.95f;
        Velocity();
        objectValues[0] += 0.005f;
        vy += objectValues[0];
        if (!Fade(4))
            return;
        shared_objects::Move(*this);
    } else if (s >= 4 && s <= 7) {
        vy -= 0.1f;
        y += vy;
    }
    if (!Step())
        return;
    for (const int16_t ends : {5, 6, 7, 8})
        if (Begun(ends)) {
            shared_objects::End(*this);
            return;
        }
}

// ---- 826 ----

void KitterbyObject::UpdateCurseField() {
    const int16_t s = sequenceIndex;
    const int8_t level = LevelOf(*this, 7);
    const CharacterEx* owner = ownerFighter;
    if (s == 0) {
        if (Struck())
            return;
        if (sequenceElapsed % 80 == 0)
            Create(kCurseField, x, y, 1, static_cast<float>(objectCounters[1]), P(1), 2.0f);
        const bool usedAgain = owner != nullptr && owner->action >= 565 && owner->action <= 569 &&
                               owner->sequenceIndex == 0 && owner->frameIndex < 2;
        if (usedAgain || sequenceElapsed >= level * 90 + 240) {
            shared_objects::End(*this);
            return;
        }
    } else if (s == 1) {
        shared_objects::AddScale(*this, 0.01f);
        rotationZ += objectValues[0];
        objectValues[0] *= 0.98f;
        P(1) *= 0.97f;
        Velocity();
        vy *= 0.2f;
        if (!Fade(12))
            return;
        shared_objects::Move(*this);
    } else if (s == 2) {
        if (Struck())
            return;
        if (owner != nullptr && owner->IsInHurtAction())
            objectCounters[0] = 1;
        Kitterby* k = Owner();
        Character* opponent = target;
        if (objectCounters[0] == 0 && k != nullptr && opponent != nullptr) {
            const bool inside = opponent->y <= 100.0f && std::abs(opponent->x - x) <= 100.0f * scaleX;
            if (inside) {
                k->buffKind = TruncToInt(P(0));
                if (!opponent->IsInHurtAction())
                    opponent->speedFactorX = 0.8f - 0.1f * static_cast<float>(level);
                Curse(*k, k->buffKind, (level + 1) * 10);
            }
            if (sequenceElapsed >= level * 60 + 200)
                objectCounters[0] = 1;
        }
        shared_objects::Move(*this);
    }
    if (!Step())
        return;
    if (Begun(3))
        shared_objects::End(*this);
}

// ---- 827 ----

void KitterbyObject::UpdateOrbiter() {
    if (sequenceIndex == 4) {
        vy -= 0.025f;
        y += vy;
    } else if (sequenceIndex == 5) {
        if (objectCounters[0] == 0) {
            rotationZ += 2.0f;
            shared_objects::SetScale(*this, std::min(1.0f, scaleX + 0.05f));
            Kitterby* owner = Owner();
            if (owner == nullptr || owner->surgeTrigger == 0) {
                objectCounters[0] = 1;
                if (owner != nullptr)
                    owner->orbitersOut = 0;
            } else {
                P(0) += 1.0f;
                P(1) = 100.0f + 35.0f * SinDeg(2.0f * static_cast<float>(sequenceElapsed));
                TakeOrbitPlace(*this);
            }
        } else if (!Fade(5)) {
            return;
        }
    }
    if (!Step())
        return;
    if (Begun(5))
        shared_objects::End(*this);
}
