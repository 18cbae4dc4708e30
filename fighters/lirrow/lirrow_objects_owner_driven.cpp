// The objects of Lirrow's skills that her moves hold and release: the wall knife 817 (545-548)
// waits for frame 8 of her next wall; the parry knife 818 (565-568) waits for her freeze on the
// opponent to end; the orbiting knife 820 (510) circles her until a frame of her normals launches
// it; the launcher 821 (530, 531) fires fans of knives at the opponent; the emitter 822 (550-553)
// leaves armed knives behind while her move runs; the dash knife 823 (570, 571) follows her
// sequences and advances them.
//
// Her frames give the orbiting knives their orders: the object command (1..3 launch the newest
// knife at the frame's angle, 4 launches them all) and the object angle.
#include <algorithm>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/lirrow/lirrow_ids.h"
#include "fighters/lirrow/lirrow_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;

namespace {

// Rides on the parent (place, angle) while the parent is in `frame`: false (and dead) otherwise.
bool SitOnParent(LirrowObject& o, int16_t frame) {
    if (!o.FollowParentInFrame(frame))
        return false;
    o.rotationZ = o.parent->rotationZ;
    return true;
}

// Rides on the parent moving with it while the parent is in `frame`: false (and dead) otherwise.
bool RideParentInFrame(LirrowObject& o, int16_t frame) {
    if (!o.RideParent())
        return false;
    if (o.parent->frameIndex != frame || o.parent->alive == 0) {
        o.Die();
        return false;
    }
    return true;
}

}  // namespace

// ---- 817: the wall knife ----

void LirrowObject::StartWallKnife() {
    skillIndex = 6;
    hitCounter = 1;
    rotationZ = P(0);
    if (sequenceIndex <= 2)
        Aim();
}

void LirrowObject::UpdateWallKnife() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    Lirrow* owner = fighter;
    if (sequenceIndex <= 2) {
        // 1.
        if (frameIndex <= 1 && ShatterIfOwnerHurt(0, 2, 5)) {
            Die();
            return;
        }
        // 2. Just released.
        if (frameIndex == 2 && frameTimer == 0) {
            KnifeTrail(10);
            GlowChild(P(0), 3);
        }
        // 3.
        if (frameIndex <= 2) {
            if (IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitGrazed, kHitClashHeld})) {
                hitCounter = 0;
                PlayDeflectSound();
                SetFrame(4);
                DeleteTrail();
                ReboundA(0.05f);
            } else if (frameIndex == 0 || frameIndex == 2) {
                Aim();
            }
        }
        // 4. Waiting, grey and still, for frame 8 of her next wall.
        if (frameIndex == 1) {
            filterMode = kFilterGrey;
            vx = 0.0f;
            vy = 0.0f;
            if (owner != nullptr && owner->action >= 545 && owner->action <= 548 && owner->sequenceIndex == 0 &&
                owner->frameIndex == 8) {
                filterMode = kFilterNone;
                NextFrame();
                return;
            }
        }
        // 5.
        if (frameIndex == 4) {
            rotationZ -= 30.0f;
            vy -= 0.5f;
            if (!FadeBelow(10, 11))
                return;
        }
    }
    // 2. The glow.
    if (sequenceIndex == 3 && !RideParentInFrame(*this, 2))
        return;
    // 3.
    Move();
    if (LeftCullBoxA() || !Animate())
        return;
    if (EnteredFrame(3))
        Die();
}

// ---- 818: the parry knife ----

void LirrowObject::StartParryKnife() {
    skillIndex = 7;
    hitCounter = 1;
    rotationZ = P(0);
    hitResult = 0;
    if (sequenceIndex == 0) {
        freezeExempt = 1;
        Aim();
    } else if (sequenceIndex == 2) {
        shared_objects::SetScale(*this, 1.5f);
        freezeExempt = 1;
    }
}

void LirrowObject::UpdateParryKnife() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    Lirrow* owner = fighter;
    const int16_t s = sequenceIndex;
    // 1.
    if (s == 0) {
        if (frameIndex <= 1 && ShatterIfOwnerHurt(0, 0, 3)) {
            Die();
            return;
        }
        if (frameIndex == 0) {
            Aim();
        } else if (frameIndex == 1) {
            // Halted until her freeze on the opponent is over.
            if (owner == nullptr || owner->opponentFreeze == 0) {
                NextFrame();
                freezeExempt = 0;
                KnifeTrail(10);
                GlowChild(P(0), 1);
                return;
            }
            SetVelocityByAngle(P(0), 0.0f);
        } else if (frameIndex == 2) {
            if (IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitGrazed, kHitClashHeld})) {
                hitCounter = 0;
                SetFrame(4);
                PlayDeflectSound();
                DeleteTrail();
                ReboundA(0.05f);
                return;
            }
            if (hitResult != 0) {
                NextFrame();
                DeleteTrail();
                return;
            }
            Aim();
        } else if (frameIndex == 3) {
            vx = 0.0f;
            vy = 0.0f;
            if (sequenceElapsed >= 20) {
                Die();
                return;
            }
        } else if (frameIndex == 4) {
            rotationZ -= 5.0f;
            vy -= 0.5f;
            if (!FadeBelow(10, 11))
                return;
        }
    }
    // 2.
    if (s == 1 && !RideParentInFrame(*this, 2))
        return;
    // 3. The burst where the parry struck.
    if (s == 2) {
        scaleX = std::max(1.0f, scaleX - 0.15f);
        scaleY = std::max(1.0f, scaleY - 0.15f);
        if (sequenceElapsed >= 20) {
            Die();
            return;
        }
    }
    // 4.
    Move();
    if (LeftBox(-300.0f, 1580.0f, -300.0f, 1200.0f) || !Animate())
        return;
    if ((sequenceIndex == 1 && shared_objects::SequenceJustBegun(*this)) || EnteredFrame(3))
        Die();
}

// ---- 820: the orbiting knives ----

void LirrowObject::StartOrbitKnife() {
    skillIndex = 8;
    hitCounter = 1;
    const float dir = static_cast<float>(direction);
    switch (sequenceIndex) {
        case 0:
            objectValues[0] = 7.0f;
            freezeExempt = 1;
            if (fighter != nullptr) {
                x = fighter->x + dir * P(1) * CosDeg(P(0));
                y = fighter->y + 100.0f + P(1) * SinDeg(P(0));
            }
            GlowChild(rotationZ, 4);
            break;
        case 1:
            Aim();
            AttachTrail(kTrailPicture, 6.0f, 10, 2, 2);
            shared_objects::SpawnChild(*this, 821, x, y, direction, shared_objects::kLayerBehind, P(0), 0.0f, 2.0f);
            break;
        case 2:
            rotationZ = P(0);
            if (owner != nullptr)
                owner->PlayCharacterSE(11);
            break;
        case 4:
            freezeExempt = 1;
            break;
        default:
            break;
    }
}

namespace {

constexpr int16_t kLaunchAll = 4;

// The launch orders of commands 1..3: speed and sequence.
struct LaunchOrder {
    float speed;
    int16_t sequence;
    bool glow;
    int32_t trailLength;
};
constexpr LaunchOrder kLaunches[] = {{15.0f, 1, false, 4}, {20.0f, 5, true, 8}, {25.0f, 6, true, 8}};

bool KeepsOrbit(const Lirrow& owner) {
    const int16_t a = owner.action;
    if (a < 500 || a > 699 || a == 511)
        return true;
    // The running cast keeps them; its first frame drops the ones already out.
    return a >= 510 && a <= 514 && !(owner.sequenceIndex == 0 && owner.frameIndex == 0);
}

void Launched(LirrowObject& o, Lirrow& owner) {
    --owner.orbitKnifeCount;
    owner.knifeLaunchFlag = 0;
    o.freezeExempt = 0;
    o.rotationZ = o.P(0);
}

}  // namespace

void LirrowObject::UpdateOrbitKnife() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    Lirrow* owner = fighter;
    if (owner == nullptr) {
        Die();
        return;
    }
    const int16_t s = sequenceIndex;
    // 1. In orbit.
    if (s == 0) {
        rotationZ -= 30.0f;
        if (frameIndex != 0) {
            vy -= 0.35f;
            if (!FadeBelow(10, 11))
                return;
        } else {
            if (ShatterIfOwnerHurt(0, 0, 5)) {
                --owner->orbitKnifeCount;
                Die();
                return;
            }
            direction = owner->direction;
            P(0) += 1.0f;
            P(1) += objectValues[0];
            objectValues[0] = std::max(0.0f, objectValues[0] - 0.5f);
            x = owner->x + static_cast<float>(direction) * P(1) * CosDeg(-P(0));
            y = owner->y + 100.0f - P(1) * SinDeg(-P(0));
            const int16_t command = owner->FrameValue(kFrameObjectCommand);
            const int16_t angle = owner->FrameValue(kFrameObjectAngle);
            if (command == kLaunchAll) {
                P(0) = 0.0f;
                P(1) = 30.0f;
                SetSequence(7);
                Launched(*this, *owner);
                GlowChild(P(0), 2);
                KnifeTrail(8);
                return;
            }
            if (command >= 1 && command <= 3 && TruncToInt(P(3)) == owner->orbitKnifeCount &&
                owner->knifeLaunchFlag != 0) {
                const LaunchOrder& launch = kLaunches[command - 1];
                P(0) = static_cast<float>(angle);
                P(1) = launch.speed;
                SetSequence(launch.sequence);
                Launched(*this, *owner);
                if (launch.glow)
                    GlowChild(P(0), 2);
                KnifeTrail(launch.trailLength);
                return;
            }
            if (!KeepsOrbit(*owner)) {
                --owner->orbitKnifeCount;
                NextFrame();
                return;
            }
        }
    }
    // 2. Launched.
    if (s == 1 || s == 5 || s == 6 || s == 7) {
        if (frameIndex != 0) {
            if (!TumbleSlowly())
                return;
        } else {
            Aim();
            if (ShatterIfOwnerHurt(0, 0, 4)) {
                Die();
                return;
            }
            if (IsOneOf(hitResult, {kHitGrazed, kHitGuarded, kHitClashLost, kHitThroughArmour, kHitClashHeld})) {
                TurnBack(0.5f);
                return;
            }
            if (hitCounter == 0) {
                DeleteTrail();
                scaleX += 0.1f;
                scaleY *= 0.98f;
                if (!FadeBelow(10, 11))
                    return;
            }
        }
    }
    // 3. Glows of launched knives.
    if ((s == 2 || s == 3) && !SitOnParent(*this, kFlying))
        return;
    // 4. The orbiting knife's companion.
    if (s == 4) {
        if (parent == nullptr) {
            Die();
            return;
        }
        direction = parent->direction;
        x = parent->x;
        y = parent->y;
        rotationZ -= 10.0f;
        if (parent->sequenceIndex != 0 || parent->frameIndex != 0 || parent->alive == 0) {
            Die();
            return;
        }
    }
    // 5.
    MoveInBoxBAndAnimate();
}

// ---- 821: the launcher and its knives ----

void LirrowObject::StartLauncher() {
    skillIndex = 9;
    hitCounter = 1;
    rotationZ = P(0);
    if (sequenceIndex == 0) {
        Aim();
        GlowChild(P(0), 3);
    } else if (sequenceIndex == 1) {
        Aim();
        AttachTrail(kTrailPicture, 6.0f, 10, 2, 2);
        GlowChild(P(0), 2);
    }
}

namespace {

// A fan of knives aimed at the opponent: n pairs at speed 35 and n - 1 at 25, n = 3 (plus 1 at
// level 2 and 1 more at level 4), closing in by 2 degrees per level.
void FireFan(LirrowObject& o) {
    o.SteerTowardOpponent(0.0f, 180.0f, 100.0f);
    if (o.fighter != nullptr)
        o.fighter->PlayCharacterSE(17);
    const int level = o.OwnerLevel(9);
    const int n = 3 + (level >= 2 ? 1 : 0) + (level >= 4 ? 1 : 0);
    const float heading = o.P(0);
    const auto l2 = 2.0f * static_cast<float>(level);
    auto knife = [&o](float angle, float speed) {
        shared_objects::Spawn(o, o.action, o.x, o.y, o.direction, kLayerFront, angle, speed, 1.0f);
    };
    for (int i = 0; i < n; ++i) {
        const auto fi = static_cast<float>(i);
        knife(heading + 20.0f + 10.0f * fi - l2, 35.0f - 1.5f * fi);
        knife(heading - 20.0f - 10.0f * fi + l2, 35.0f - 1.5f * fi);
    }
    for (int i = 0; i + 1 < n; ++i) {
        const auto fi = static_cast<float>(i);
        knife(heading + 25.0f + 10.0f * fi - l2, 25.0f - 1.5f * fi);
        knife(heading - 25.0f - 10.0f * fi + l2, 25.0f - 1.5f * fi);
    }
}

}  // namespace

void LirrowObject::UpdateLauncher() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    const int16_t s = sequenceIndex;
    // 1. The launcher.
    if (s == 0) {
        rotationZ -= 30.0f;
        if (frameIndex != 0) {
            vy -= 0.35f;
            if (!FadeBelow(10, 11))
                return;
        } else {
            if (ShatterIfOwnerHurt(0, 2, 2)) {
                Die();
                return;
            }
            if (IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitThroughArmour, kHitClashHeld})) {
                NextFrame();
                PlayDeflectSound();
                sequenceElapsed = 0;
                vx = -3.0f;
                vy = 6.0f + DiceF(40) * 0.1f;
                return;
            }
            P(1) = std::max(0.0f, P(1) - 0.5f);
            Aim();
        }
        if (sequenceElapsed == 60 || sequenceElapsed == 80) {
            FireFan(*this);
            if (sequenceElapsed >= 80 || P(3) == 0.0f) {
                Die();
                return;
            }
        }
    }
    // 2. A fired knife.
    if (s == 1) {
        if (frameIndex != 0) {
            if (!TumbleSlowly())
                return;
        } else {
            if (ShatterIfOwnerHurt(0, 0, 4)) {
                Die();
                return;
            }
            if (GetFloorHeight() >= y ||
                IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitThroughArmour, kHitClashHeld})) {
                TurnBack(0.5f);
                return;
            }
        }
    }
    // 3.
    if ((s == 2 || s == 3) && !SitOnParent(*this, kFlying))
        return;
    // 4.
    MoveInBoxBAndAnimate();
}

// ---- 822: the emitter of the curving knives and the knives it leaves ----

void LirrowObject::StartEmitter() {
    skillIndex = 10;
    rotationZ = P(0);
    if (sequenceIndex == 0) {
        GlowChild(P(0), 4);
    } else if (sequenceIndex == 2) {
        SetAlpha(*this, 128);
        GlowChild(P(0), 3);
        filterMode = kFilterGrey;
    } else if (sequenceIndex == 3) {
        SetAlpha(*this, 0);
    }
}

void LirrowObject::UpdateEmitter() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    Lirrow* owner = fighter;
    const int16_t s = sequenceIndex;
    // 1. The emitter: an accelerating spiral while her move runs.
    if (s == 0) {
        if (frameIndex == 0) {
            if (ShatterIfOwnerHurt(0, 1, 2)) {
                Die();
                return;
            }
            P(0) += P(3);
            rotationZ = P(0);
            P(1) += 0.25f;
            Aim();
            if (owner == nullptr || owner->action < 550 || owner->action > 554 ||
                (owner->sequenceIndex == 0 && owner->frameIndex == 0)) {
                Die();
                return;
            }
            const int8_t level = OwnerLevel(10);
            const int16_t interval = level >= 4 ? 7 : level >= 3 ? 8 : level >= 2 ? 9 : 10;
            if (++objectCounters[3] >= interval + objectCounters[4] - 4) {
                const float p[4] = {P(0), 0.0f, 2.0f, static_cast<float>(sequenceElapsed) * 0.04f};
                CreateObject(action, x, y, direction, kLayerFront, p, 4);
                objectCounters[4] += 2;
                objectCounters[3] = 0;
            }
        } else if (frameIndex == 1) {
            if (!FadeBelow(10, 10))
                return;
        } else if (frameIndex == 2) {
            if (!TumbleSlowly())
                return;
        }
    }
    // 2. An emitted knife: grey, it brightens until it is armed, then flies ever faster.
    if (s == 2) {
        if (frameIndex == 0 && ShatterIfOwnerHurt(0, 0, 2)) {
            Die();
            return;
        }
        if (frameIndex >= 2)
            vy -= 0.5f;
        else
            Aim();
        const bool armed = objectCounters[0] == 1;
        if (armed)
            P(1) += 0.5f;
        if (frameIndex == 0) {
            if (!armed) {
                SetAlpha(*this, Alpha(*this) + 3);
                if (Alpha(*this) >= 253) {
                    objectValues[0] = 1.0f;
                    filterMode = kFilterNone;
                    KnifeTrail(8);
                    SetAlpha(*this, 255);
                    objectCounters[0] = 1;
                    hitCounter = 1;
                }
            }
            if (EndFlightOnContact())
                return;
        } else if (frameIndex == 1) {
            if (!FadeBelow(15, 16))
                return;
        } else if (frameIndex == 2) {
            rotationZ -= 30.0f;
            vy -= 0.5f;
            if (!FadeBelow(10, 11))
                return;
        }
    }
    // 3. The glow of an emitted knife shows once the knife is armed.
    if (s == 3) {
        if (!SitOnParent(*this, kFlying))
            return;
        if (Alpha(*parent) == 255)
            SetAlpha(*this, std::min(255, Alpha(*this) + 20));
    }
    // 4. The emitter's companion.
    if (s == 4) {
        if (!RideParentInFrame(*this, kFlying))
            return;
        rotationZ = parent->rotationZ;
    }
    // 5.
    MoveInBoxBAndAnimate();
}

// ---- 823: the knives of 570 and 571 ----

void LirrowObject::StartDashKnife() {
    skillIndex = 11;
    rotationZ = P(0);
    freezeExempt = 1;
    if (sequenceIndex == 0 || sequenceIndex == 6) {
        hitCounter = 1;
        filterMode = kFilterGrey;
    }
}

void LirrowObject::UpdateDashKnife() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    Lirrow* owner = fighter;
    const int16_t s = sequenceIndex;
    const int16_t ownerAction = owner != nullptr ? owner->action : 0;
    // Its last fade (9) outlives 571.
    if ((s <= 5 && ownerAction != 570) || (s >= 6 && s <= 8 && ownerAction != 571)) {
        Die();
        return;
    }
    // 1. Waiting for the end of her dash: a connected dash sends it on, else it fades.
    if (s == 1) {
        if (objectCounters[0] != 0) {
            if (!FadeBelow(15, 15))
                return;
        } else if (owner->sequenceIndex == 2) {
            if (owner->actionCounters[0] == 1) {
                NextSequence();
                return;
            }
            if (owner->frameIndex >= 6)
                objectCounters[0] = 1;
        }
    }
    // 2. In flight: on when the opponent is close in front, or after 15 frames.
    if (s == 3 || s == 7) {
        bool close = false;
        if (target != nullptr) {
            const float ahead = (target->x - x) * static_cast<float>(direction);
            close = ahead > 0.0f && ahead <= 200.0f;  // level with it is not in front, as for her dash
        }
        if (sequenceElapsed >= 15 || close) {
            NextSequence();
            return;
        }
    }
    // 3, 4.
    if (s == 4 || s == 8 || s == 5 || s == 9) {
        vx = std::max(0.0f, vx - 0.5f);
        if ((s == 5 || s == 9) && !FadeBelow(10, 10))
            return;
    }
    // 6.
    Move();
    if (!Animate())
        return;
    if ((s == 2 || s == 6) && sequenceIndex == s && EnteredFrame(2)) {
        vx = 17.5f;
    } else if (s == 8 && sequenceIndex == 8 && hitResult != 0 && hitResult != kHitGuarded && hitResult != kHitGrazed &&
               ownerAction == 571 && owner->sequenceIndex == 1) {
        // Its hit landed: her move goes on to the follow-up dash. A guarded knife does not (2 is a
        // guard's code here, 6 a graze's, and neither is a hit).
        owner->NextSequence();
        return;
    } else if ((s == 4 || s == 8) && sequenceIndex == s && EnteredFrame(4)) {
        owner->PlayCharacterSE(55);
    }
}
