// The objects of Quessa's skills of move slots 2 and 3: the bottle bomb and its chain of blasts
// 820 (540-543), the flask that raises a row of pillars 821 (545-548), the fused bomb she can bat
// 822 (550-553), the curving orb and its charge orb 825 (560-563), the great beam 826 (565-568)
// and the wave shots, orb and blade ball 827 (570-573). Each handler runs its sequence's rules in
// their order, then its tail. Random draws in the order written.
#include <algorithm>
#include <cstdlib>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/quessa/quessa_ids.h"
#include "fighters/quessa/quessa_object.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

// Runs the objects of the held and thrown skills, from bombs and flasks to orbs and beams.
// StartHeldShotObject enters the requested sequence and sets speeds, hit counts and child objects;
// after that one handler per action advances the object by its sequence. A main object commonly
// ends by spawning its blast, rings and debris as further objects of the same action in other
// sequences, through the owner or as copies of itself. Charge glows and beams read the owner's
// action, sequence and frame to find the hand, and children read their parent's position and
// counters. The beam sequences share their body and flare steps with the smaller beam.
constexpr int32_t kEffectShard = 200;
constexpr int32_t kOwnSoundBlast = 8;
constexpr int32_t kOwnSoundFarBlast = 1;
constexpr int32_t kOwnSoundPillar = 27;
constexpr int32_t kOwnSoundBall = 35;
constexpr int32_t kOwnSoundBounce = 37;

// Without an owner the level counts as 0, so the level choices below fall back to their weakest
// form.
int8_t OwnerLevel(const QuessaObject& o, int card) {
    return o.ownerFighter != nullptr ? o.ownerFighter->skillLevels[card] : int8_t{0};
}

// The parameters are passed as a pointer into the braced list, which lives until the full call
// expression ends.
CharacterObjectExBase* CopyAt(QuessaObject& o, float atX, float atY, uint8_t layer, std::initializer_list<float> p) {
    return o.CreateObject(o.action, atX, atY, o.direction, layer, p.begin(), static_cast<int32_t>(p.size()));
}

// The third parameter selects the new object's sequence. Without an owner nothing is spawned, so a
// blast sent this way is simply left out.
void OwnerSpawn(QuessaObject& o, float atX, float atY, uint8_t layer, float p0, float p1, float p2) {
    if (o.ownerFighter != nullptr)
        o.ownerFighter->SpawnObject(o.action, atX, atY, o.direction, layer, p0, p1, p2);
}

// The owner's hand by the owner's sequence and frame; false when the glow has no place there.
struct HandTable {
    float sequence1[2];
    float sequence2[4][2];  // frames 0, 1, 2, 3 and later
    float sequence3[2];
    bool hasSequence3;  // sequence 3 still holds the glow (else: it dies)
};
// Leaves dx and dy untouched when it returns false. The frame is capped at 3, so frame 5 of
// sequence 2 uses the fourth row.
bool HandOffset(const CharacterEx& owner, const HandTable& t, float& dx, float& dy) {
    const float* at = nullptr;
    if (owner.sequenceIndex == 1)
        at = t.sequence1;
    else if (owner.sequenceIndex == 2)
        at = t.sequence2[std::min<int>(owner.frameIndex, 3)];
    else if (owner.sequenceIndex == 3 && t.hasSequence3)
        at = t.sequence3;
    if (at == nullptr)
        return false;
    dx = at[0];
    dy = at[1];
    return true;
}

// Places the object at the hand; false (dead) when the owner is not in the moves or not there.
bool RideHand(QuessaObject& o, int16_t first, const HandTable& floor, const HandTable& air) {
    const CharacterEx* owner = o.ownerFighter;
    const int16_t action = o.OwnerAction();
    float dx = 0.0f;
    float dy = 0.0f;
    // The skill covers four actions from first on, the last two being the air versions: with first
    // 560, actions 562 and 563 use the air table. In the owner's sequence 0 the tables have no
    // entry, so the lookup is skipped and the object stays alive where it was placed.
    if (owner == nullptr || action < first || action > first + 3 ||
        (owner->sequenceIndex != 0 && !HandOffset(*owner, action >= first + 2 ? air : floor, dx, dy))) {
        o.Die();
        return false;
    }
    if (owner->sequenceIndex != 0) {
        o.x = owner->x + dx * static_cast<float>(owner->direction);
        o.y = owner->y + dy;
    }
    // The scale flickers between 0.9 and 1.1 on alternate frames.
    SetScale(o, 0.9f + 0.2f * static_cast<float>(o.sequenceElapsed % 2));
    return true;
}

}  // namespace

// Returns false when the action is not handled here. Except for the pillar flask, which reads it
// from P(0), the sequence is entered before the remaining setup through the shared chosen-sequence
// helper, and the branches after it depend on the result.
bool QuessaObject::StartHeldShotObject() {
    const float params[] = {0.0f, 0.0f, 7.0f};
    switch (action) {
        case 820:
            skillIndex = 2;
            hitCounter = 1;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0 || sequenceIndex == 1) {
                // For the thrown bottle P(1) is the strength of the throw: 0 gives a speed of 3
                // forward and 6 up, 1 gives 9 and 12. Sequence 1 ignores it and drops steeply at
                // -25.
                vx = sequenceIndex == 0 ? 6.0f * P(1) + 3.0f : 5.0f;
                vy = sequenceIndex == 0 ? 6.0f * P(1) + 6.0f : -25.0f;
                // The child starts in sequence 7, which does not enter this branch, so it spawns
                // no child of its own.
                CreateChildObject(820, x, y, direction, kBehind, params, 3);
                shadow = 1;
                shadowHeight = -6.0f;
            } else if (sequenceIndex == 5) {
                SetScale(*this, 1.0f + 0.01f * U32Mod(100));
                rotationZ = U32Mod(360);
            } else if (sequenceIndex == 11) {
                rotationX = 80.0f;
                // The circle starts invisible because UpdateBottle raises its alpha by 20 per
                // frame.
                SetAlpha(*this, 0);
            }
            return true;
        case 821:
            skillIndex = 6;
            hitCounter = 1;
            // Here the sequence is the first parameter, which leaves P(1) and P(2) free for the
            // flask's velocity.
            shared_objects::EnterSequence(*this, P(0));
            if (sequenceIndex <= 2) {
                vx = P(1);
                vy = P(2);
                shadow = 1;
                shadowHeight = -6.0f;
            } else if (sequenceIndex == 5) {
                vy = P(1);
                const float bubble[] = {7.0f};
                const float ring[] = {8.0f};
                CreateObject(821, x, y, direction, kFront, bubble, 1);
                CreateObject(821, x, y, direction, kBehind, ring, 1);
            } else if (sequenceIndex == 6) {
                vy = 0.0f;
            }
            return true;
        case 822:
            skillIndex = 10;
            StartFusedBomb();
            return true;
        case 825:
            skillIndex = 3;
            hitCounter = 1;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex <= 3) {
                AttachTrail(static_cast<int16_t>(991 + sequenceIndex), 20.0f, 6, 2, 2);
                objectCounters[0] = 0;
            }
            return true;
        case 826:
            skillIndex = 7;
            hitCounter = 10;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0 || sequenceIndex == 6) {
                pivotOffsetX = -60.0f;
                pivotOffsetY = 0.0f;
                scaleY = sequenceIndex == 0 ? 1.2f : 1.8f;
            } else if (sequenceIndex == 9 || sequenceIndex == 11) {
                // The flares take their scale from the beam body, which hands them its own P(0)
                // below.
                SetScale(*this, P(0));
            } else if (sequenceIndex == 10) {
                // The body starts with no length; UpdateGreatBeam widens the sprite each frame
                // from objectValues[1]. Both flares are children because they find their place and
                // their end through the body.
                SetSpriteRect(0.0f, 0.0f, 0.0f, 256.0f);
                scaleX = 1.0f;
                scaleY = P(0);
                hitCounter = 10;
                const float root[] = {P(0), 0.0f, 9.0f};
                const float tip[] = {P(0), 0.0f, 11.0f};
                CreateChildObject(826, x, y, direction, kFront, root, 3);
                CreateChildObject(826, x, y, direction, kFront, tip, 3);
                SetSpriteRect(0.0f, 0.0f, 0.0f, 256.0f);
            }
            return true;
        case 827:
            // The wave shots use this as the remaining opacity of their trail once the flight is
            // over.
            objectValues[1] = 255.0f;
            skillIndex = 11;
            shared_objects::EnterChosenSequence(*this);
            hitResult = 0;
            if (sequenceIndex == 1) {
                SetScale(*this, 0.0f);
            } else if (sequenceIndex == 5) {
                SetScale(*this, 1.0f + 0.01f * DiceF(150));
            } else if (sequenceIndex == 7) {
                objectValues[0] = 20.0f;
                // This is the blade's lifetime in frames: 10 at level 0 and 40 at level 3.
                objectCounters[1] = static_cast<int16_t>(10 * (OwnerLevel(*this, 11) + 1));
                Aim();
            }
            return true;
        default:
            return false;
    }
}

// ---- 820: the bottle bomb and its chain of blasts ----

namespace {

// Twelve pieces of debris through the owner from (atX, y), around the circle.
void ScatterDebris(QuessaObject& o, float atX, bool throughOwner) {
    for (int k = 0; k < 12; ++k) {
        // Each piece has its own slice of 30 degrees, so the ring has no large gaps: piece 3
        // starts from 90 and adds its draw.
        const float angle = DiceF(30) + 30.0f * static_cast<float>(k);
        const float speed = 15.0f + 0.1f * DiceF(50);
        // Pieces on one half of the circle are drawn behind the fighters. Angle 90 gives a sine of
        // -1 and kFront, angle 270 gives 1 and kBehind.
        const uint8_t layer = SinDeg(-angle) > 0.0f ? kBehind : kFront;
        if (throughOwner)
            OwnerSpawn(o, atX, o.y, layer, angle, speed, 5.0f);
        else
            CopyAt(o, atX, o.y, layer, {angle, speed, 5.0f});
    }
}

// A blast through the owner at atX: the blast and its ring, the sound, and debris from debrisX.
void Blast(QuessaObject& o, float atX, float debrisX, int32_t sound) {
    OwnerSpawn(o, atX, o.y, kFront, 0.0f, 0.0f, 4.0f);
    OwnerSpawn(o, atX, o.y, kFront, 0.0f, 0.0f, 6.0f);
    o.PlayOwnerSound(sound);
    ScatterDebris(o, debrisX, true);
}

}  // namespace

void QuessaObject::UpdateBottle() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    const int16_t s = sequenceIndex;
    // The distance grows by 20 px per frame in the facing direction, so it is 100 px at frame 5.
    const float walk = 20.0f * static_cast<float>(direction * sequenceElapsed);
    switch (s) {
        case 0:
        case 1:
            // Only the thrown bottle breaks when its owner is hurt; the one dropped in sequence 1
            // carries on falling.
            if (s == 0 && OwnerHurt()) {
                for (int i = 0; i < 10; ++i)
                    SpawnEffect(kEffectPiece, x, y, direction, 1);
                for (int i = 0; i < 5; ++i)
                    SpawnEffect(kEffectShard, x, y, direction, 1);
                Die();
                return;
            }
            rotationZ += 8.0f;
            // Gravity applies to the thrown bottle alone, as the dropped one keeps its constant
            // fall speed.
            if (s == 0)
                vy -= 0.75f;
            if (x < -100.0f || x > 1380.0f) {
                Die();
                return;
            }
            if (sequenceElapsed % 3 == 0) {
                const float angle = U32Mod(360);
                const float params[] = {angle, 5.0f, U32Mod(4)};
                CreateObject(810, x, y, direction, kFront, params, 3);
            }
            // Above the floor the bottle just moves. The code after this block is the landing,
            // which runs once because it ends in Die.
            if (GetFloorHeight() < y) {
                Move();
                break;
            }
            vx = vy = 0.0f;
            SpawnEffect(kEffectDust, x, y, direction, -1);
            SpawnEffect(kEffectDust, x, y, static_cast<int8_t>(-direction), -1);
            {
                const int8_t level = OwnerLevel(*this, 2);
                // Level picks the ground blast: sequence 8 at level 0, 9 at levels 1 and 2, 10
                // from level 3 on.
                OwnerSpawn(*this, x, y, kFront, 0.0f, 0.0f, level >= 3 ? 10.0f : level >= 1 ? 9.0f : 8.0f);
                OwnerSpawn(*this, x, y, kFront, 0.0f, 0.0f, 6.0f);
            }
            PlayOwnerSound(kOwnSoundBlast);
            ScatterDebris(*this, x, false);
            Die();
            return;
        case 2: {
            const int8_t level = OwnerLevel(*this, 2);
            // The side blasts come in pairs: 100 px to each side at frame 5 from level 1 on, and
            // 200 px at frame 10 from level 4 on. Other frames give 0, which means no blast.
            const int32_t reach = sequenceElapsed == 5 && level >= 1    ? 100
                                  : sequenceElapsed == 10 && level >= 4 ? 200
                                                                        : 0;
            if (reach != 0) {
                Blast(*this, x - static_cast<float>(reach), x + walk, kOwnSoundBlast);
                Blast(*this, x + static_cast<float>(reach), x + walk, kOwnSoundBlast);
            }
            // This stands after the blasts so that the pair due at frame 10 is still laid before
            // the object ends.
            if (sequenceElapsed >= 10) {
                Die();
                return;
            }
            break;
        }
        case 3:
            if (sequenceElapsed > 0 && sequenceElapsed <= 60 && sequenceElapsed % 5 == 0) {
                Blast(*this, x + walk, x + walk, kOwnSoundBlast);
                Blast(*this, x - walk, x + walk, kOwnSoundFarBlast);
            }
            break;
        case 4:
            if (frameIndex < 2) {
                RearmGuarded();
                RearmEvery(11, 2);
                SetScale(*this, 1.0f + 0.1f * static_cast<float>(sequenceElapsed % 2));
            } else {
                MultiplyScale(*this, 0.9f);
                if (Alpha(*this) < 10) {
                    Die();
                    return;
                }
                // Shrinking starts at once, but opacity and colour hold until the frame has lasted
                // 11 ticks.
                if (frameTimer >= 11) {
                    SetAlpha(*this, Alpha(*this) - 10);
                    DimWhileGreen(20);
                }
            }
            break;
        case 5:
            Aim();
            P(1) = std::max(0.5f, P(1) * 0.95f);
            Move(0.25f);
            AddScale(*this, 0.01f);
            if (!Fade(4, 4))
                return;
            DimWhileGreen(4);
            break;
        case 6:
            AddScale(*this, 0.4f);
            if (!Fade(30, 30))
                return;
            TakeColour(30, 30, 0);
            break;
        case 7:
            // The glow lives as long as the bottle is in sequence 0 or 1 and disappears with it.
            if (parent == nullptr || parent->sequenceIndex >= 2) {
                Die();
                return;
            }
            x = parent->x;
            y = parent->y;
            break;
        case 8:
        case 9:
        case 10:
            if (frameIndex < 2) {
                CheckGuardedCount(0);
                CheckClashCount(10);
            }
            break;
        case 11: {
            rotationZ += 2.0f;
            // Once set, this counter keeps the circle fading even if the owner's state would count
            // as charging again.
            if (objectCounters[0] != 0) {
                if (!Fade(15, 15))
                    return;
                break;
            }
            // Starting from 0, the circle is fully opaque on its thirteenth frame, where the cap
            // cuts 260 to 255.
            SetAlpha(*this, std::min(255, Alpha(*this) + 20));
            const CharacterEx* owner = ownerFighter;
            const int16_t ownerAction = OwnerAction();
            // The charge counts through the owner's first two sequences and the first four frames
            // of sequence 2; after that the circle lets go and fades in place.
            const bool charging = owner != nullptr && (ownerAction == 542 || ownerAction == 543) &&
                                  (owner->sequenceIndex <= 1 || (owner->sequenceIndex == 2 && owner->frameIndex < 4));
            if (charging) {
                x = owner->x;
                y = owner->y;
            } else {
                objectCounters[0] = 1;
            }
            break;
        }
        default:
            break;
    }
    if (!Animate())
        return;
    if (sequenceIndex >= 1 && sequenceIndex <= 6 && frameTimer == 0) {
        Die();
        return;
    }
    // The three ground blasts are neighbouring sequences. Without this test a weaker one would run
    // on into the next stronger one when its animation ends.
    if (Entered(9) || Entered(10) || Entered(11))
        Die();
}

// ---- 821: the flask that raises a row of pillars ----

void QuessaObject::UpdatePillarFlask() {
    switch (sequenceIndex) {
        case 0:
            if (Shatter(0, 3, 7))
                return;
            vy -= 1.0f;
            // The landing is tested on the coming position, so the flask switches to raising
            // pillars before it would sink into the floor.
            if (FloorReaches(y + vy)) {
                SetSequence(3);
                vx = vy = 0.0f;
                // On the floor under it, also where the floor was raised (the pillars would
                // otherwise rise from under a raised floor).
                y = GetFloorHeight();
                return;
            }
            rotationZ += 8.0f;
            Move();
            break;
        case 3: {
            const int8_t level = OwnerLevel(*this, 6);
            // This is the index of the last pillar, not their number: the counter starts at 0, so
            // levels 0 and 1 raise three pillars, 2 and 3 raise four, and higher levels five.
            const int16_t last = level < 2 ? 2 : level < 4 ? 3 : 4;
            // One pillar rises per six frames, which sets them 120 px apart: at 0, 120, 240 px and
            // so on from the flask.
            if (sequenceElapsed % 6 == 0 && objectCounters[0] <= last) {
                PlayOwnerSound(kOwnSoundPillar);
                const float rise = level <= 1 ? 9.0f : level == 2 ? 11.0f : level == 3 ? 13.0f : 18.0f;
                // The first value is the sequence and the second the upward speed, in the order
                // that StartHeldShotObject reads them for this action.
                const float pillar[] = {5.0f, rise};
                CreateObject(821, x + 20.0f * static_cast<float>(direction * sequenceElapsed), y, direction, kFront,
                             pillar, 2);
                ++objectCounters[0];
            }
            // The counter was raised just above, so the flask ends on the same frame as its last
            // pillar.
            if (objectCounters[0] > last) {
                Die();
                return;
            }
            break;
        }
        case 5:
            vy -= 0.15f;
            if (frameIndex == 1)
                vy *= 0.95f;
            // The pillar slows down as it rises but keeps creeping up at 0.5 at least, so it does
            // not sink back.
            vy = std::max(0.5f, vy);
            SetScale(*this, 0.9f - 0.1f * static_cast<float>(sequenceElapsed % 3));
            CheckGuardedCount(0);
            // From frame 15 the pillar can no longer hit; it brakes harder and fades out.
            if (sequenceElapsed >= 15) {
                vy = std::max(0.5f, vy - 0.2f);
                hitCounter = 0;
                if (!Fade(11, 10))
                    return;
                TakeColour(10, 10, 0);
            }
            if (sequenceElapsed < 20 && sequenceElapsed % 3 == 0) {
                // Bubbles appear within about 30 px of the pillar's centre on either axis; a draw
                // of 45 puts one 15 px to the right. Separate statements keep the x draw ahead of
                // the y draw.
                const float bubbleX = x + DiceF(60) - 30.0f;
                const float bubbleY = y + DiceF(60) - 30.0f;
                const float bubble[] = {6.0f};
                CreateObject(821, bubbleX, bubbleY, direction, kFront, bubble, 1);
            }
            y += vy;
            break;
        case 6:
            MultiplyScale(*this, 0.98f);
            if (!Fade(11, 10))
                return;
            TakeColour(10, 10, 0);
            // Bubbles start at rest and speed up: after ten frames they rise at 0.5 px per frame.
            vy += 0.05f;
            y += vy;
            break;
        case 7:
        case 8: {
            const bool flash = sequenceIndex == 7;
            AddScale(*this, flash ? 0.1f : 0.05f);
            if (!Fade(flash ? 11 : 9, flash ? 10 : 8))
                return;
            TakeColour(flash ? 10 : 8, flash ? 10 : 8, 0);
            break;
        }
        default:
            break;
    }
    Animate();
}

// ---- 822: the fused bomb, its blast, debris and ring ----

namespace {

// A bat of kind 1..3 on the owner's current frame within 100 px of its spawn point sends the bomb
// off: faster and higher by kind.
constexpr float kBatSpeedX[4] = {0.0f, 3.0f, 5.0f, 8.0f};
// Entry 0 is only a filler so that the kind can be the index. TryBat turns away other kinds before
// it reads either table.
constexpr float kBatSpeedY[4] = {0.0f, 6.0f, 9.0f, 12.0f};
// A bat frame can last several ticks, and without this pause one swing would launch the bomb again
// on each of them.
constexpr int16_t kBatPause = 20;

// The pause is counted down first, and the twenty frames that do so return early; the next bat can
// land on the twenty-first.
void TryBat(QuessaObject& o) {
    int16_t& pause = o.objectCounters[4];
    if (pause > 0) {
        --pause;
        return;
    }
    const CharacterEx* owner = o.ownerFighter;
    if (owner == nullptr)
        return;
    const int16_t kind = owner->FrameValue(kFrameValueA);
    if (kind < 1 || kind > 3)
        return;
    const float pointX = owner->x + static_cast<float>(owner->direction * owner->FramePointX(kFrameSpawnPoint));
    // The frame's y is subtracted because world height grows upward here, as the falling speeds
    // being negative shows.
    const float pointY = owner->y - static_cast<float>(owner->FramePointY(kFrameSpawnPoint));
    // The reach is a square and not a circle: a bomb 90 px off on both axes is still batted.
    if (std::abs(o.x - pointX) > 100.0f || std::abs(o.y - pointY) > 100.0f)
        return;
    pause = kBatPause;
    // The speed is stored relative to the bomb's own facing. If owner and bomb face the same way,
    // kind 2 gives 5; if they face opposite ways it gives -5, so the bomb flies where the owner
    // looks.
    o.vx = static_cast<float>(owner->direction * o.direction) * kBatSpeedX[kind];
    o.vy = kBatSpeedY[kind];
    o.PlaySE(kind);
    o.SpawnEffect(kind, o.x, o.y, o.direction, 1);
}

}  // namespace

void QuessaObject::StartFusedBomb() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        vx = P(0);
        vy = P(1);
        shadow = 1;
        shadowHeight = -6.0f;
    } else if (sequenceIndex == 1) {
        hitCounter = 1;
    } else if (sequenceIndex == 2) {
        SetScale(*this, 1.0f + 0.01f * U32Mod(100));
        rotationZ = U32Mod(360);
    }
}

// One frame of rolling physics and fuse glow, without the position change, which is left to the
// caller's Move. With glowHolds the light stays at full from frame 184 on instead of starting
// over.
void QuessaObject::RollFusedBomb(bool glowHolds) {
    TryBat(*this);
    rotationZ += 8.0f;
    const float floor = GetFloorHeight();
    // In the air gravity pulls at 0.35 per frame; otherwise friction takes 0.1 from the speed. The
    // clamps at zero keep friction from pushing the bomb backwards.
    if (floor < y)
        vy -= 0.35f;
    else
        vx = vx > 0.0f ? std::max(0.0f, vx - 0.1f) : std::min(0.0f, vx + 0.1f);
    // Needing a downward speed keeps a bomb that has just bounced from being turned around again
    // while still below the floor. A fall at -10 comes back up at 8; one slower than 2 is stopped.
    if (vy < 0.0f && floor > y) {
        PlayOwnerSound(kOwnSoundBounce);
        if (vy > -2.0f) {
            vy = 0.0f;
        } else {
            vx *= 0.85f;
            vy *= -0.8f;
        }
    }
    // A wall turns the bomb only while it moves outward, so a bomb already past the edge and on
    // its way back is not turned out again.
    const float moving = static_cast<float>(direction) * vx;
    if ((moving > 0.0f && x > 1280.0f) || (moving < 0.0f && x < 0.0f)) {
        PlayOwnerSound(kOwnSoundBounce);
        vx *= -0.8f;
    }
    if (sequenceElapsed >= 120) {
        // A filter mode that is already set is kept, and only its colour is changed.
        if (filterMode == 0)
            filterMode = 3;
        // The glow climbs by 4 per frame: 0 at frame 120, 128 at frame 152 and 252 at frame 183,
        // after which the modulo starts it from 0 again.
        const int32_t glow = glowHolds && sequenceElapsed >= 184 ? 255 : (4 * (sequenceElapsed - 120)) % 256;
        shared_objects::SetFilterRgb(*this, glow, glow, glow);
    }
}

void QuessaObject::UpdateFusedBomb() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    switch (sequenceIndex) {
        case 0: {
            if (Shatter(0, 4, 5))
                return;
            RollFusedBomb(false);
            // The fuse runs 180 frames, so the glow has reached 236 on the last frame before the
            // blast.
            if (sequenceElapsed < 180) {
                Move();
                break;
            }
            vx = vy = 0.0f;
            SpawnEffect(kEffectDust, x, y, direction, -1);
            SpawnEffect(kEffectDust, x, y, static_cast<int8_t>(-direction), -1);
            OwnerSpawn(*this, x, y, kFront, 0.0f, 0.0f, 1.0f);
            OwnerSpawn(*this, x, y, kFront, 0.0f, 0.0f, 3.0f);
            PlayOwnerSound(kOwnSoundBlast);
            for (int i = 0; i < 6; ++i) {
                const float angle = U32Mod(360) - 180.0f;
                const float speed = 25.0f + 0.1f * U32Mod(50);
                OwnerSpawn(*this, x, y, angle < 0.0f ? kFront : kBehind, angle, speed, 2.0f);
            }
            Die();
            return;
        }
        case 1:
            // The blast hits for 20 frames, then loses its hits and shrinks; from frame 30 it
            // fades as well.
            if (sequenceElapsed >= 20) {
                hitCounter = 0;
                MultiplyScale(*this, 0.92f);
                if (Alpha(*this) < 10) {
                    Die();
                    return;
                }
                if (sequenceElapsed >= 30) {
                    SetAlpha(*this, Alpha(*this) - 10);
                    DimWhileGreen(20);
                }
            }
            break;
        case 2:
            if (!Debris(0.5f, 0.5f, 10))
                return;
            DimWhileGreen(20);
            break;
        case 3:
            AddScale(*this, 0.1f);
            if (!Fade(30, 30))
                return;
            TakeColour(30, 30, 0);
            break;
        default:
            break;
    }
    Animate();
}

// ---- 825: the curving orb, the charge orb in the hand, their bursts and rings ----

namespace {

// These offsets keep the charge orb in the hand through the owner's sequence 3, as the last value
// is true.
constexpr HandTable kBurstHandFloor{{-24, 95}, {{-12, 80}, {18, 80}, {36, 85}, {38, 85}}, {38, 85}, true};
constexpr HandTable kBurstHandAir{{-23, 107}, {{-21, 96}, {15, 95}, {45, 105}, {47, 103}}, {47, 103}, true};
// The beam's glow uses the same hand positions until frame 2 of sequence 2, where it moves 50 px
// further forward. The empty last row goes unread because hasSequence3 is false, so the glow dies
// when sequence 3 begins.
constexpr HandTable kBeamHandFloor{{-24, 95}, {{-12, 80}, {18, 80}, {86, 85}, {88, 85}}, {}, false};
constexpr HandTable kBeamHandAir{{-23, 107}, {{-21, 96}, {15, 95}, {95, 105}, {97, 103}}, {}, false};

// An object whose parent is gone stays where it last was and finishes its fade there.
void FollowParent(QuessaObject& o) {
    if (o.parent != nullptr) {
        o.x = o.parent->x;
        o.y = o.parent->y;
    }
}

}  // namespace

void QuessaObject::UpdateCurvingOrb() {
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 2:
        case 3:
            if (hitResult == kHitClashOverrun) {
                Die();
                return;
            }
            if (OwnerHurt()) {
                for (int i = 0; i < 4; ++i)
                    SpawnEffect(kEffectPiece, x, y, direction, 1);
                Die();
                return;
            }
            rotationZ += 8.0f;
            Aim();
            // The angle shrinks towards zero from either side, so the path bends flat while the
            // speed grows: 50 degrees becomes 49, then about 48.
            P(0) *= 0.98f;
            P(1) += 0.75f;
            if (x < -100.0f || x > 1380.0f || y < -400.0f || y > 1000.0f) {
                Die();
                return;
            }
            // After 46 ticks or on a contact the orb leaves a ring behind and turns into its own
            // shrinking burst, so no separate burst object is needed.
            if (frameTimer >= 46 || hitResult != 0) {
                CopyAt(*this, x, y, kFront, {0.0f, 0.0f, 7.0f});
                SetSequence(6);
                return;
            }
            Move();
            break;
        case 4:
            // This skips one frame in eight, not the other seven, so the orb sheds sparkles almost
            // continuously.
            if (sequenceElapsed % 8 != 0) {
                const float sparkle[] = {0.0f, 0.0f, 5.0f};
                CreateChildObject(810, x, y, direction, kFront, sparkle, 3);
            }
            if (!RideHand(*this, 560, kBurstHandFloor, kBurstHandAir))
                return;
            break;
        case 5:
        case 7:
            // Sequence 5 is the ring around the charge orb and follows it; the ring of a burst
            // stays where the orb ended.
            if (sequenceIndex == 5)
                FollowParent(*this);
            AddScale(*this, 0.1f);
            if (!Fade(30, 30))
                return;
            break;
        case 6:
            MultiplyScale(*this, 0.8f);
            if (sequenceElapsed >= 30) {
                Die();
                return;
            }
            break;
        default:
            break;
    }
    Animate();
}

// ---- 826: the great beam ----

namespace {

// The hand of the beam skill while it still casts (its sequences below 4), at the offsets of the
// muzzle or of the body.
bool BeamHand(QuessaObject& o, float floorX, float airX) {
    // Returns false without moving the object once the owner leaves the skill or reaches sequence
    // 4, which callers take as the end of the cast. Actions 567 and 568 are the air versions.
    const CharacterEx* owner = o.ownerFighter;
    const int16_t action = o.OwnerAction();
    if (owner == nullptr || action < 565 || action > 568 || owner->sequenceIndex >= 4)
        return false;
    const bool air = action >= 567;
    o.x = owner->x + (air ? airX : floorX) * static_cast<float>(owner->direction);
    o.y = owner->y + (air ? 104.0f : 85.0f);
    return true;
}

// Wraps BeamHand because a BeamShape calls its hand function with the object alone.
bool BeamBodyHand(QuessaObject& o) {
    return BeamHand(o, 94.0f, 98.0f);
}

// The body rides 50 px ahead of the muzzle, 94 against 44 on the floor, and the box start of -50
// brings the hit area back to the muzzle. Growth is kept in P(1), and a counted clash stops this
// beam.
constexpr QuessaObject::BeamShape kGreatBeamShape{-50, true, 1, true, BeamBodyHand};

}  // namespace

void QuessaObject::UpdateGreatBeam() {
    bool animates = true;
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 6:
        case 7:
            // Clearing the result on each third frame lets the muzzle register contact again.
            if (objectCounters[0] % 3 == 0)
                hitResult = 0;
            if (objectCounters[0] % 6 == 0) {
                const float ring[] = {0.0f, 0.0f, 3.0f};
                CreateChildObject(826, x, y, direction, kFront, ring, 3);
            }
            // The hurt test must come before the hand test: an owner who is hit has left the
            // casting moves, so BeamHand would fail and the muzzle would end quietly instead of
            // breaking up.
            if (OwnerHurt()) {
                BreakIntoPieces();
                return;
            }
            if (!BeamHand(*this, 44.0f, 48.0f)) {
                // Each muzzle has its own ending: sequences 0 and 1 go to 2, sequences 6 and 7 go
                // to 8.
                SetSequence(sequenceIndex >= 2 ? 8 : 2);
                return;
            }
            ++objectCounters[0];
            break;
        case 2:
        case 8:
            animates = UpdateMuzzleEnd();
            break;
        case 3:
            FollowParent(*this);
            AddScale(*this, 0.3f);
            if (!Fade(20, 20))
                return;
            break;
        case 4:
            if (sequenceElapsed % 2 == 0) {
                const float ring[] = {0.0f, 0.0f, 5.0f};
                CreateChildObject(826, x, y, direction, kFront, ring, 3);
            }
            if (!RideHand(*this, 565, kBeamHandFloor, kBeamHandAir))
                return;
            break;
        case 5:
            FollowParent(*this);
            AddScale(*this, 0.1f);
            if (!Fade(30, 30))
                return;
            break;
        case 9:
            animates = UpdateRootFlare();
            // The flare may have died in the call above, so animates is tested first. Rings stop
            // as soon as the body's counter marks the beam as ending.
            if (animates && parent != nullptr && parent->objectCounters[0] == 0 && sequenceElapsed % 6 == 0) {
                const float ring[] = {0.0f, 0.0f, 3.0f};
                CreateChildObject(826, x, y, direction, kFront, ring, 3);
            }
            break;
        case 10:
            animates = UpdateBeamBody(kGreatBeamShape);
            break;
        case 11:
            animates = UpdateTipFlare();
            break;
        default:
            break;
    }
    // The helpers return false when the object has ended or must skip its animation for this
    // frame; the sprite then keeps its last rectangle.
    if (!animates || !Animate())
        return;
    if (sequenceIndex == 10)
        SetSpriteRect(objectValues[0], 0.0f, objectValues[1], 256.0f);
}

// ---- 827: the wave shots, the orb, the blade ball and its blades ----

void QuessaObject::UpdateBladeBall() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    switch (sequenceIndex) {
        case 0:
        case 6:
            if (sequenceElapsed == 0)
                AttachTrail(989, 5.0f, 30, 1, 2);
            // P(0) is a forward speed here and not an angle. It falls steadily below zero, so the
            // shot slows, stops and swings back.
            P(0) -= 1.5f;
            vx = P(0);
            // The cosine runs from 1 to -1 as the angle goes from 0 to 180, so the shot drifts to
            // one side by P(1) and back again, crossing over at 90.
            vy = CosDeg(objectValues[0]) * P(1);
            objectValues[0] += 10.0f;
            // The flight lasts until the nineteenth frame passes 180. The shot then stands still
            // and invisible while its trail fades from 255 by 20 per frame, and it dies when less
            // than 20 is left.
            if (objectValues[0] > 180.0f) {
                vx = vy = 0.0f;
                SetAlpha(*this, 0);
                if (objectValues[1] < 20.0f) {
                    Die();
                    return;
                }
                SetTrailAlpha(static_cast<uint8_t>(TruncToInt(objectValues[1])));
                objectValues[1] -= 20.0f;
            } else if (sequenceIndex == 0) {
                if (Shatter(0, 0, 4))
                    return;
            } else if (OwnerHurt()) {
                for (int i = 0; i < 4; ++i)
                    SpawnEffect(kEffectPiece, x, y, direction, 1);
                Die();
                return;
            }
            Move();
            break;
        case 1:
            if (scaleX < 1.0f) {
                scaleX += 0.2f;
                // The four hits are granted once, on the frame the ball reaches full size.
                if (scaleX >= 1.0f) {
                    scaleX = 1.0f;
                    hitCounter = 4;
                }
            }
            scaleY = scaleX;
            CheckGuardedCount(0);
            if (hitResult != 0) {
                if (hitResult == kHitClashLost)
                    hitCounter = 0;
                RearmEvery(4, 0);
            }
            if (sequenceElapsed >= 45 || hitCounter <= 0) {
                hitCounter = 0;
                if (!Fade(10, 10))
                    return;
            } else {
                const float angle = DiceF(360);
                CopyAt(*this, x, y, kFront, {angle, 10.0f + 0.01f * DiceF(250), 5.0f});
            }
            break;
        case 2:
        case 3:
            AddScale(*this, 0.3f);
            if (!Fade(20, 20))
                return;
            break;
        case 4:
            objectValues[0] += 10.0f;
            // The orb bursts on its eighteenth frame, at 10 degrees per frame. This comes before
            // the hurt test below, so an orb due to burst does so even if the owner is hit on that
            // frame.
            if (objectValues[0] >= 180.0f) {
                PlayOwnerSound(kOwnSoundBall);
                CopyAt(*this, x, y, kFront, {0.0f, 0.0f, 1.0f});
                CopyAt(*this, x, y, kFront, {0.0f, 0.0f, 2.0f});
                // This ring is laid on the floor under the orb, whatever height the orb burst at.
                CopyAt(*this, x, GetFloorHeight(), kBehind, {0.0f, 0.0f, 3.0f});
                // The eight blades leave evenly spaced at 45 degrees, all with speed 8.
                for (int k = 0; k < 8; ++k)
                    CopyAt(*this, x, y, kFront, {45.0f * static_cast<float>(k), 8.0f, 7.0f});
                Die();
                return;
            }
            if (OwnerHurt()) {
                Die();
                return;
            }
            P(0) -= 1.5f;
            vx = P(0);
            Move();
            break;
        case 5:
            MultiplyScale(*this, 0.99f);
            if (!Fade(10, 10))
                return;
            P(1) = std::max(0.5f, P(1) * 0.9f);
            Aim();
            Move();
            break;
        case 7:
            rotationZ += objectValues[0];
            // The spin slows from 20 to 2 degrees per frame over 36 frames and then stays there.
            objectValues[0] = std::max(2.0f, objectValues[0] - 0.5f);
            if (objectCounters[0] != 0) {
                P(1) *= 0.92f;
                MultiplyScale(*this, 0.95f);
                if (!Fade(10, 10))
                    return;
                TakeColour(10, 0, 10);
            } else {
                if (Shatter(0, 0, 4))
                    return;
                P(1) *= 0.98f;
                CheckGuardedCount(5);
                // At frame 10 the count is set to a single remaining hit, whatever was left of it
                // before.
                if (sequenceElapsed == 10)
                    hitCounter = 1;
                // The blade is kept for its first ten frames even with its hits spent. After that
                // it ends on its next hit or at its lifetime, so at level 0, with a lifetime of
                // 10, it ends at frame 11.
                if (sequenceElapsed >= 11 && (hitCounter < 1 || sequenceElapsed >= objectCounters[1])) {
                    hitCounter = 0;
                    objectCounters[0] = 1;
                    return;
                }
            }
            Aim();
            Move();
            break;
        default:
            break;
    }
    Animate();
}
