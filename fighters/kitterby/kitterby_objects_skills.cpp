// Kitterby's objects of her first move slot:
//   810  the light pillar: an orb over her (0) or under her (3) with its beam (1, 4: children that
//        draw themselves from the ground up to the orb and carry the hit), sparks (2) and the glow
//        at her feet (5).
//   811  the mine: armed on the ground (0) it hops every 45 frames (1) and explodes (7, 8, 9 by
//        card 104's level) when the opponent comes near; sparks (2), column flashes (3, 5, 6), the
//        ring (4).
//   812  the seed bomb (0, 4..8; 4, 6, 8 falling no faster than 5) that grows, falls and bursts into
//        its column (3), fragments (1) and pop (2).
#include <algorithm>
#include <cmath>

#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby_ids.h"
#include "fighters/kitterby/kitterby_object.h"

namespace {

using shared_objects::DiceF;
using Pair = KitterbyObject::FadePair;

// Box D, tested before the move.
bool WithinBoxD(KitterbyObject& o) {
    return o.WithinBox(-100.0f, 1380.0f, -100.0f, 1000.0f);
}


}  // namespace

// Sets skillIndex for each kind and then prepares the chosen sequence. The mine's 4 is the same
// index that UpdateMine uses to read the owner's skillLevels. It returns false for actions other
// than these three.
bool KitterbyObject::StartSkillObject() {
    switch (action) {
        case kPillar:
            skillIndex = 0;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    shared_objects::SetScale(*this, P(1) * 0.1f);
                    // P(1), the full size of the orb, is handed on to the children, because Grow
                    // and StillVisible measure an object against its own P(1).
                    CreateChild(kPillar, x, y, 1, 0.0f, P(1), 1.0f);
                    break;
                case 1:
                    hitCounter = 8;
                    scaleX = P(1) * 0.1f;
                    scaleY = 1.0f;
                    break;
                case 2:
                    Velocity();
                    shared_objects::SetScale(*this, 0.75f + 0.1f * DiceF(5));
                    rotationZ = DiceF(360);
                    break;
                case 3:
                    shared_objects::SetScale(*this, P(1) * 0.1f);
                    CreateChild(kPillar, x, y, 1, 0.0f, P(1), 4.0f);
                    CreateChild(kPillar, x, y, 1, 0.0f, P(1), 5.0f);
                    break;
                case 4:
                    scaleX = 0.1f;
                    hitCounter = 8;
                    scaleY = 1.0f;
                    break;
                case 5:
                    shared_objects::SetScale(*this, 0.1f);
                    break;
                default:
                    break;
            }
            return true;
        case kMine:
            skillIndex = 4;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 1:
                    for (int i = 0; i < 6; ++i) {
                        const float angle = -45.0f - DiceF(90);
                        const float speed = 5.0f + 0.1f * DiceF(30);
                        Create(kMine, x, y, 1, angle, speed, 2.0f);
                    }
                    // P(0) and P(1) are the plain velocity here, not angle and speed as for the
                    // sparks, so Velocity() would be wrong. UpdateMine reads them again for each
                    // later hop.
                    vx = P(0);
                    vy = P(1);
                    break;
                case 2:
                    Velocity();
                    shared_objects::SetScale(*this, 0.75f + 0.1f * DiceF(5));
                    rotationZ = DiceF(360);
                    break;
                case 3:
                case 5:
                case 6:
                    hitCounter = 1;
                    objectValues[0] = 0.1f;
                    break;
                case 4:
                    objectValues[0] = 0.5f;
                    break;
                case 7:
                case 8:
                case 9:
                    hitCounter = 1;
                    break;
                default:
                    break;
            }
            return true;
        case kSeed:
            skillIndex = 8;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0 || (sequenceIndex >= 4 && sequenceIndex <= 8)) {
                hitCounter = 1;
                // The seed's full size, rolled once. objectValues[1] is the share of it reached so
                // far, and UpdateSeed multiplies the two, so seeds of different sizes are fully
                // grown after the same time.
                objectValues[0] = 1.0f + 0.01f * DiceF(75);
                objectValues[1] = 0.0f;
                shared_objects::SetScale(*this, 0.0f);
                vx = P(0);
                vy = P(1);
            } else if (sequenceIndex == 1) {
                Velocity();
                rotationZ = DiceF(360);
                shared_objects::SetScale(*this, 0.8f + 0.1f * DiceF(4));
            } else if (sequenceIndex == 3) {
                shared_objects::SetScale(*this, P(1));
                objectValues[0] = 0.1f;
            }
            return true;
        default:
            return false;
    }
}

bool KitterbyObject::UpdateSkillObject() {
    switch (action) {
        case kPillar:
            UpdatePillar();
            return true;
        case kMine:
            UpdateMine();
            return true;
        case kSeed:
            UpdateSeed();
            return true;
        default:
            return false;
    }
}

// ---- 810 ----

namespace {

// True while the owner is in the pillar move that belongs to this object: 502 or 503 when
// hovering, otherwise 500 or 501. The sequence limit is exclusive, so 3 accepts sequences 0 to 2.
// Without an owner it is false, which makes the pieces let go.
bool OwnerInPillar(const KitterbyObject& o, bool hovering, int16_t belowSequence) {
    const CharacterEx* owner = o.ownerFighter;
    if (owner == nullptr)
        return false;
    const int16_t a = owner->action;
    const bool inAction = hovering ? (a == 502 || a == 503) : (a == 500 || a == 501);
    return inAction && owner->sequenceIndex < belowSequence;
}

void Spark(KitterbyObject& o, uint32_t spread, float from, uint32_t speed) {
    const float angle = from - DiceF(spread);
    const float s = DiceF(speed);
    o.Create(kPillar, o.x, o.y, 1, angle, s, 2.0f);
}

void Grow(KitterbyObject& o) {
    // Adds 7 percent of the full size a frame and stops at P(1). From a tenth of it, the share is
    // 0.94 after 12 frames and would be 1.01 after 13, so the 13th reaches the limit.
    o.scaleX = std::min(o.P(1), o.scaleX + 0.07f * o.P(1));
    o.scaleY = o.scaleX;
}

// The size removal; false when it ended.
bool StillVisible(KitterbyObject& o) {
    // The limit is a hundredth of the full size, so large and small pillars vanish at the same
    // share: with P(1) at 2 the object ends below 0.02. A caller must return on false.
    if (o.scaleX < 0.01f * o.P(1)) {
        shared_objects::End(o);
        return false;
    }
    return true;
}

}  // namespace

void KitterbyObject::UpdatePillar() {
    const int16_t s = sequenceIndex;
    const CharacterEx* owner = ownerFighter;
    bool fading = false;
    if (s == 0 || s == 3) {
        const bool hovering = s == 3;
        // objectCounters[1] is a latch: once the orb has let go it never follows her again, even
        // if she starts another pillar while it fades.
        if (objectCounters[1] == 0 && OwnerInPillar(*this, hovering, hovering ? 4 : 3)) {
            if (hovering) {
                objectValues[2] += 0.5f;
                // The orb drops away below her faster and faster: starting from zero, the steps
                // are 18.5, 19 and 19.5, so the offset is -18.5, -37.5, -57. The max on the next
                // lines stops it at the floor under her.
                objectValues[0] -= objectValues[2] + 18.0f;
                x = owner->x;
                y = std::max(owner->y + objectValues[0], GetFloorHeightAt(owner->x));
            } else {
                x = owner->x;
                y = owner->y;
            }
            if (sequenceElapsed % 5 == 0)
                Spark(*this, 140, -20.0f, 5);
            Grow(*this);
        } else if (!hovering && objectCounters[1] == 0) {
            // The orb over her still grows on the frame she leaves the pillar, and fades in that
            // same frame (the orb under her only fades).
            objectCounters[1] = 1;
            Grow(*this);
            fading = true;
        } else {
            objectCounters[1] = 1;
            fading = true;
        }
        if (fading) {
            vy -= 0.2f;
            shared_objects::MultiplyScale(*this, 0.97f);
            if (!StillVisible(*this) || !FadeWith(Pair::kGreenRed, 5))
                return;
        }
    } else if (s == 1 || s == 4) {
        // The beam takes its place, width and length from the orb, so it cannot go on without one.
        if (parentObject == nullptr) {
            shared_objects::End(*this);
            return;
        }
        x = parentObject->x;
        if (s == 4 && owner != nullptr)
            y = owner->y;
        // The signed distance from the beam's foot to the orb: positive for the orb over her,
        // negative for the one under her. The hit box and the drawn rectangle both use it, so it
        // must be worked out before them.
        objectValues[1] = parentObject->y - y;
        objectValues[0] += s == 1 ? 30.0f : -30.0f;
        scaleX = 2.0f * parentObject->scaleX;
        if (objectCounters[1] == 0) {
            // Rebuilt every frame because the beam's length and width change with the orb. With
            // the orb at scale 1 the beam's scaleX is 2 and the box runs from -64 to 64. An orb
            // 300 above gives -300 to 0, since up is negative in the box.
            SetExtraHitBox(TruncToInt(-32.0f * scaleX), TruncToInt(-objectValues[1]), TruncToInt(32.0f * scaleX), 0,
                           static_cast<int16_t>(TruncToInt(P(0))), 0, 0);
            if (OwnerInPillar(*this, s == 4, s == 4 ? 4 : 3)) {
                CheckGuardedCount(0);
                ReArm(objectCounters[0], 5);
            } else {
                objectCounters[1] = 1;
                hitCounter = 0;
            }
            // Also on the frame it lets go of its hit.
            if (sequenceElapsed % 3 == 0)
                Spark(*this, 120, -30.0f, 8);
        }
        // Let go, it fades from that very frame.
        if (objectCounters[1] != 0 && (!FadeWith(Pair::kGreenRed, 20) || !StillVisible(*this)))
            return;
    } else if (s == 5) {
        if (objectCounters[0] == 0) {
            Grow(*this);
            if (owner != nullptr) {
                x = owner->x;
                y = owner->y;
            }
            if (!OwnerInPillar(*this, true, 4))
                objectCounters[0] = 1;
        }
        // Let go, it shrinks and counts its frames from that very frame.
        if (objectCounters[0] != 0) {
            // The counter goes from 1 to 2 on the very frame of letting go and reaches 15 on the
            // 14th, so the glow shrinks for 13 frames before it also starts to fade.
            shared_objects::MultiplyScale(*this, 0.98f);
            if (++objectCounters[0] > 14 && (!FadeWith(Pair::kGreenRed, 20) || !StillVisible(*this)))
                return;
        }
    } else if (s == 2) {
        vy -= 0.3f;
        shared_objects::AddScale(*this, 0.005f);
        if (!FadeWith(Pair::kGreenRed, 8))
            return;
    }
    if (!WithinBoxD(*this))
        return;
    shared_objects::Move(*this);
    if (!Step())
        return;
    // The rectangle's length follows the distance to the orb, and its start moves by 30 a frame,
    // so the beam's picture seems to stream. Sequences 1 and 4 move in opposite directions.
    if (s == 1 || s == 4)
        SetSpriteRect(0.0f, objectValues[0], 512.0f, -objectValues[1]);
}

// ---- 811 ----

namespace {

// Throws the sparks in a fan that starts at `from` and turns by up to `spread` to the negative
// side: -45 with 90 covers about -45 to -135.
void Sparks(KitterbyObject& o, int count, float from, uint32_t spread) {
    for (int i = 0; i < count; ++i) {
        const float angle = from - DiceF(spread);
        const float speed = 10.0f + DiceF(20);
        o.Create(kMine, o.x, o.y, 1, angle, speed, 2.0f);
    }
}

// The skill used again (the owner back at the first frame of 505..509) bursts the mine.
bool UsedAgain(KitterbyObject& o) {
    // A true result means that the mine has already ended, so the caller must return. Only the
    // waiting and the hopping mine ask; its explosions and sparks run on when the skill is used
    // again.
    const CharacterEx* owner = o.ownerFighter;
    if (owner == nullptr || owner->action < 505 || owner->action > 509 || owner->sequenceIndex != 0 ||
        owner->frameIndex != 0)
        return false;
    Sparks(o, 10, 0.0f, 180);
    shared_objects::End(o);
    return true;
}

}  // namespace

void KitterbyObject::UpdateMine() {
    const int16_t s = sequenceIndex;
    // Without an owner the level counts as 0, which gives the shortest reach and the weakest
    // choice, sequence 7.
    const int8_t level = ownerFighter != nullptr ? ownerFighter->skillLevels[4] : int8_t{0};
    if (s == 0) {
        if (Shatter(4, 5) || UsedAgain(*this))
            return;
        const float floor = GetFloorHeight();
        if (y < floor)
            y = floor;
        // A mine left above the floor goes over to the hopping sequence without the hop's push, so
        // it simply falls. One below the floor was lifted onto it just before.
        if (y > floor) {
            SetSequence(1);
            return;
        }
        // "From its 45th frame on" read as a frame count of 45 or more, as her blast's "third
        // frame" is a count above 2: a mine that lands (its landing frame already counts 1) looks
        // out and hops again 45 frames after it landed.
        if (sequenceElapsed >= 45) {
            const Character* opponent = target;
            // An opponent in actions 95 to 99 or 197 to 199 does not set the mine off, however
            // near. The mine then hops as if nobody were there and looks again after the next
            // landing.
            const bool down = opponent != nullptr && (opponent->IsInAction95To99() || (opponent->action >= 197 &&
                                                                                       opponent->action <= 199));
            if (opponent != nullptr && !down) {
                const float d = std::abs(opponent->x - x);
                // Levels 0 and 1 reach 100, 2 and 3 reach 125, from 4 on it is 150. The explosion
                // below is chosen by the same steps, so both must be changed together.
                const float reach = level >= 4 ? 150.0f : level >= 2 ? 125.0f : 100.0f;
                if (d <= reach) {
                    if (ownerFighter != nullptr)
                        ownerFighter->PlayCharacterSE(22);
                    Create(kMine, x, y, 1, 0.0f, 0.0f, level >= 4 ? 9.0f : level >= 2 ? 8.0f : 7.0f);
                    Create(kMine, x, y, shared_objects::kLayerBehind, 0.0f, 0.0f, 4.0f);
                    Sparks(*this, 10, -45.0f, 90);
                    shared_objects::End(*this);
                    return;
                }
            }
            if (ownerFighter != nullptr)
                ownerFighter->PlayCharacterSE(21);
            SetSequence(1);
            vx = P(0);
            vy = P(1);
        }
    } else if (s == 1) {
        if (Shatter(4, 5) || UsedAgain(*this))
            return;
        vy -= 0.5f;
        if (HasLanded()) {
            const float floor = GetFloorHeight();
            // A mine more than 30 below the floor it landed on goes off at once. Up to 30 it is
            // set on the floor instead: at 30 below it is lifted, at 31 it bursts.
            if (floor - y > 30.0f) {
                Create(kMine, x, y, 1, 0.0f, 0.0f, 3.0f);
                Create(kMine, x, y, shared_objects::kLayerBehind, 0.0f, 0.0f, 4.0f);
                Sparks(*this, 20, -45.0f, 90);
                shared_objects::End(*this);
                return;
            }
            y = floor;
            // Cleared before the Move below, which still runs on the landing frame and would push
            // the mine off the height just set.
            vx = 0.0f;
            vy = 0.0f;
            SetSequence(0);
        }
        if (!WithinBoxD(*this))
            return;
        shared_objects::Move(*this);
    } else if (s == 2) {
        vy -= 0.3f;
        vx *= 0.98f;
        shared_objects::AddScale(*this, 0.005f);
        if (!FadeWith(Pair::kGreenRed, 3))
            return;
        shared_objects::Move(*this);
    } else if (s == 3 || s == 5 || s == 6) {
        CheckGuardedCount(0);
        CheckClashCount(0);
        // After 4 frames, as her objects count them: once more than 4 have passed.
        if (sequenceElapsed > 4)
            hitCounter = 0;
        if (!RunColumnFlash(7, true))
            return;
    } else if (s == 4) {
        shared_objects::AddScale(*this, objectValues[0]);
        // Each step is 0.9 of the last: 0.5, 0.45, 0.405. The ring spreads fast at first, and its
        // whole growth stays under 5.
        objectValues[0] *= 0.9f;
        if (shared_objects::Alpha(*this) < 6) {
            shared_objects::End(*this);
            return;
        }
        FadeWith(Pair::kGreenRed, 5);
    } else {
        CheckGuardedCount(0);
        CheckClashCount(0);
    }
    if (!Step())
        return;
    for (const int16_t ends : {2, 8, 9, 10})
        if (Begun(ends)) {
            shared_objects::End(*this);
            return;
        }
    // The strongest explosion strikes a second time: at the start of frame 30 it gets its hit back
    // and the old result is cleared. The frameTimer test keeps this to one tick of that frame.
    if (sequenceIndex == 9 && frameIndex == 30 && frameTimer == 0) {
        hitCounter = 1;
        hitResult = 0;
    }
}

// ---- 812 ----

namespace {

// The end of a seed that hit or grew too old: one pop and two fragments take its place. It ends
// the seed, so both callers return straight after it.
void BurstSeed(KitterbyObject& o) {
    o.Create(kSeed, o.x, o.y, 1, 0.0f, 6.0f, 2.0f);
    for (int i = 0; i < 2; ++i)
        o.Create(kSeed, o.x, o.y, 1, -10.0f - DiceF(160), 6.0f, 1.0f);
    shared_objects::End(o);
}

}  // namespace

void KitterbyObject::UpdateSeed() {
    if (Struck())
        return;
    const int16_t s = sequenceIndex;
    if (s == 0 || (s >= 4 && s <= 8)) {
        if (Shatter(0, 2))
            return;
        // The seed starts with one hit, so a count below 1 means it was used, and the seed bursts
        // in the air on the next update.
        if (hitCounter < 1) {
            BurstSeed(*this);
            return;
        }
        if (objectCounters[0] == 0) {
            // The share grows by 0.15 a frame: 0.9 after 6 frames, 1.05 after 7, cut to 1. The age
            // limit of 180 is asked only in the other branch, once the growth is done.
            objectValues[1] += 0.15f;
            if (objectValues[1] >= 1.0f) {
                objectValues[1] = 1.0f;
                objectCounters[0] = 1;
            }
            shared_objects::SetScale(*this, objectValues[0] * objectValues[1]);
        } else if (sequenceElapsed > 180) {
            BurstSeed(*this);
            return;
        }
        vy -= 1.25f;
        // Falling gains 1.25 a frame, so from rest these three reach the limit of 5 on the 4th
        // frame and then sink evenly. The other seeds keep getting faster.
        if (s == 4 || s == 6 || s == 8)
            vy = std::max(-5.0f, vy);
        // Reaching the floor goes through LandSeed and not through BurstSeed, so a seed that lands
        // does not throw the pop and fragments made there.
        if (y <= GetFloorHeight()) {
            LandSeed(3.0f, 1.0f);
            if (ownerFighter != nullptr)
                ownerFighter->PlayCharacterSE(9);
            shared_objects::End(*this);
            return;
        }
        if (!WithinBoxA())
            return;
    } else if (s == 1) {
        if (!RunSeedFragment())
            return;
    } else if (s == 2) {
        if (!RunSeedPop())
            return;
    } else if (s == 3) {
        if (!RunColumnFlash(15, false))
            return;
    }
    // Common to all of the seed's sequences. The branches above return as soon as their object has
    // ended, so only a live one is moved and stepped here.
    shared_objects::Move(*this);
    Step();
}
