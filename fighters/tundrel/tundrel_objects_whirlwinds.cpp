// Tundrel's whirlwinds:
//   813 the whirlwind (560, 561): 0 moving out, then standing (1) for a time by card 103's level
//       while it pulls the opponent toward it; 3 moving out into the standing multi-hit whirlwind 4;
//       2 and 5 puffs.
//   818 the whirlwind with shots (565, 566): as 813 without hits of its own, its standing form (1)
//       firing shots (7, which burst as 8) faster with card 107's level.
//   823 the vortex of the vortex throw (570, 571): 0 the vortex about him, pulling the opponent in
//       while he holds the throw's vortex sequence, 1 its rings, 2 the motes drawn in.
// Each whirlwind ends early when he starts its skill again: a moving one at once, a standing one
// by jumping to its shrinking.
//
// Fields: objectCounters[0] the hit count (813, 4) or the released flag (823), [1] how long the
// standing whirlwind stands; objectValues[0] the pull.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/tundrel/tundrel_ids.h"
#include "fighters/tundrel/tundrel_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;

constexpr int32_t kVoiceStand = 15;
constexpr int32_t kVoiceShotsStand = 25;

// The owner at the first frame of sequence 0 of one of the two actions: the skill used again.
bool OwnerRestarted(const TundrelObject& o, int16_t first) {
    const CharacterEx* owner = o.ownerFighter;
    return owner != nullptr && (owner->action == first || owner->action == first + 1) && owner->sequenceIndex == 0 &&
           owner->frameIndex == 0;
}

// The owner's level of skill index n.
int8_t OwnerLevel(const TundrelObject& o, int n) {
    return o.ownerFighter != nullptr ? o.ownerFighter->skillLevels[n] : int8_t{0};
}

void GrowUpToOne(TundrelObject& o) {
    shared_objects::SetScale(o, std::min(1.0f, o.scaleX + 0.1f));
}

// Shrinks by 0.1; false once it is gone (and ended).
bool Shrink(TundrelObject& o) {
    shared_objects::AddScale(o, -0.1f);
    if (o.scaleX > 0.0f)
        return true;
    End(o);
    return false;
}

// Sequences 0 and 3 moving out; true when it goes on to its step.
bool MoveOut(TundrelObject& o, bool ownerChecks, bool shooting) {
    const int16_t skill = shooting ? 565 : 560;
    if (ownerChecks) {
        if (o.ShatterIfOwnerHurt(0, 2, 3) || OwnerRestarted(o, skill)) {
            End(o);
            return false;
        }
    }
    o.vx = std::max(3.0f, o.vx - 0.1f);
    o.vy -= 0.3f;
    if (o.sequenceElapsed < 40)
        return true;
    o.vx = o.vy = 0.0f;
    shared_objects::SetScale(o, 0.0f);
    if (shooting) {
        o.objectCounters[1] = static_cast<int16_t>((OwnerLevel(o, 7) + 6) * 10 + (o.P(3) != 0.0f ? 45 : 0));
        o.SetSequence(1);
        o.PlayOwnerSound(kVoiceShotsStand);
        return true;
    }
    if (ownerChecks)
        o.objectCounters[1] = static_cast<int16_t>((OwnerLevel(o, 3) + 3) * 20);
    o.NextSequence();
    o.PlayOwnerSound(kVoiceStand);
    return true;
}

// 813, sequence 4: a hit every 10 frames while it has hits and its 120 frames last; every fifth
// guarded contact re-arms it with one more hit.
void CountHits(TundrelObject& o) {
    int16_t& count = o.objectCounters[0];
    if (o.hitResult == kHitGrazed) {
        if (++count > 4) {
            o.hitResult = 0;
            ++o.hitCounter;
            count = 0;
        } else if (o.hitCounter > 0) {
            o.hitResult = 0;
        }
    } else if (o.hitResult == kHitClashLost) {
        o.hitResult = 0;
    } else if (o.hitResult != 0 && o.hitCounter > 0 && ++count > 9) {
        o.hitResult = 0;
        count = 0;
    }
}

}  // namespace

// ---- 813, 818 ----

void TundrelObject::StartWhirlwind() {
    const bool shooting = action == kShootingWhirlwind;
    skillIndex = shooting ? 7 : 3;
    if (!shooting)
        hitCounter = 5;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 3:
            vx = P(0);
            vy = P(1);
            break;
        case 2:
        case 5:
            rotationZ = DiceF(360);
            break;
        case 7:
            if (shooting) {
                hitCounter = 1;
                VelocityFromParams();
                shared_objects::SetScale(*this, 0.9f + DiceF(40) * 0.01f);
            }
            break;
        default:
            break;
    }
}

void TundrelObject::UpdateWhirlwind() {
    const bool shooting = action == kShootingWhirlwind;
    const int16_t skill = shooting ? 565 : 560;
    if (sequenceIndex <= 5)
        rotationZ += sequenceIndex == 2 && shooting ? -kSpin : kSpin;
    switch (sequenceIndex) {
        case 0:
        case 3:
            if (!MoveOut(*this, sequenceIndex == 0 || shooting, shooting))
                return;
            break;
        case 1: {
            // The whirlwind jumps to its shrinking when the skill is used again; the one with
            // shots watches for that only while it stands.
            const bool stands = sequenceElapsed <= objectCounters[1];
            if ((stands || !shooting) && OwnerRestarted(*this, skill)) {
                sequenceElapsed = objectCounters[1] + 1;
                return;
            }
            if (!stands) {
                if (!Shrink(*this))
                    return;
                break;
            }
            if (shooting && ShatterIfOwnerHurt(0, 2, 3)) {
                End(*this);
                return;
            }
            GrowUpToOne(*this);
            if (sequenceElapsed % 10 == 0)
                shared_objects::Spawn(*this, action, x, y, direction, 1, 0.0f, 0.0f, 2.0f);
            if (shooting) {
                const int8_t level = OwnerLevel(*this, 7);
                const int32_t every = level >= 4 ? 3 : level == 3 ? 4 : 5;
                if (sequenceElapsed % every == 0) {
                    const float angle = DiceF(360);
                    shared_objects::Spawn(*this, action, x, y, direction, 1, angle,
                                          static_cast<float>(level) * 1.5f + 13.0f, 7.0f);
                }
            } else {
                PullOpponent(0.25f, 7.0f, false);
            }
            break;
        }
        case 2:
        case 5:
            if (shooting && sequenceIndex == 2)
                shared_objects::AddScale(*this, 0.1f);
            else
                shared_objects::AddScale(*this, -0.1f);
            if (!FadeBy(20, 0))
                return;
            break;
        case 4:
            if (sequenceElapsed <= 120 && hitCounter > 0) {
                GrowUpToOne(*this);
                CountHits(*this);
                if (sequenceElapsed % 10 == 0)
                    shared_objects::Spawn(*this, action, x, y, direction, 1, 0.0f, 0.0f, 2.0f);
                PullOpponent(0.25f, 7.0f, false);
            } else if (!Shrink(*this)) {
                return;
            }
            break;
        case 7:
            if (hitCounter < 1 || sequenceElapsed > 14) {
                NextSequence();
                return;
            }
            if (ShatterIfOwnerHurt(0, 0, 3)) {
                End(*this);
                return;
            }
            break;
        case 8:
            shared_objects::MultiplyScale(*this, 0.9f);
            vx = vy = 0.0f;
            hitCounter = 0;
            if (!FadeBy(20, kRed | kGreen))
                return;
            break;
        default:
            break;
    }
    StandardStep();
}

// ---- 823 ----

void TundrelObject::StartVortex() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            rotationZ = DiceF(360);
            shared_objects::SetScale(*this, 0.0f);
            break;
        case 1:
            rotationZ = DiceF(360);
            break;
        case 2: {
            rotationZ = DiceF(360);
            shared_objects::SetAlpha(*this, 0);
            const float scale = 0.75f + DiceF(50) * 0.01f;
            shared_objects::SetScale(*this, scale);
            break;
        }
        default:
            break;
    }
}

void TundrelObject::UpdateVortex() {
    const CharacterEx* owner = ownerFighter;
    const bool inThrow = owner != nullptr && (owner->action == 570 || owner->action == 571);
    int16_t& released = objectCounters[0];
    switch (sequenceIndex) {
        case 0:
            rotationZ += kSpin;
            if (!inThrow || owner->sequenceIndex != 1)
                released = 1;
            if (released == 0) {
                x = owner->x;
                y = owner->y + 100.0f;
                GrowUpToOne(*this);
                if (sequenceElapsed % 10 == 0)
                    shared_objects::Spawn(*this, kVortex, x, y, direction, 1, 0.0f, 0.0f, 1.0f);
                PullOpponent(0.5f, P(1), false);
            } else if (!Shrink(*this)) {
                return;
            }
            break;
        case 1:
            if (owner != nullptr) {
                x = owner->x;
                y = owner->y + 100.0f;
            }
            rotationZ += kSpin;
            shared_objects::AddScale(*this, -0.1f);
            if (!FadeBy(20, 0))
                return;
            break;
        case 2: {
            // It thins "afterwards": from the frame after the one that ended its brightening.
            if (released == 0) {
                const int32_t alpha = shared_objects::Alpha(*this);
                if (alpha < 226) {
                    shared_objects::SetAlpha(*this, alpha + 30);
                } else {
                    shared_objects::SetAlpha(*this, 255);
                    released = 1;
                }
            } else if (!ThinBy(15, 0)) {
                return;
            }
            shared_objects::MultiplyScale(*this, 0.99f);
            if (!inThrow) {
                End(*this);
                return;
            }
            const float reach = P(1) + 50.0f;
            x = owner->x + static_cast<float>(direction) * reach * CosDeg(-P(0));
            y = owner->y + reach * SinDeg(-P(0)) * 0.2f;
            P(1) *= 0.92f;
            break;
        }
        default:
            break;
    }
    StandardStep();
}

// ---- the pull of 813, 823 and the story vortices 900, 901 ----

void TundrelObject::PullOpponent(float by, float most, bool away) {
    objectValues[0] = std::min(most, objectValues[0] + by);
    if (ownerFighter == nullptr || target == nullptr)
        return;
    float push = static_cast<float>(target->direction) * objectValues[0];
    if (away)
        push = -push;
    if (x <= target->x)
        ownerFighter->pushOpponentX -= push;
    else
        ownerFighter->pushOpponentX += push;
}
