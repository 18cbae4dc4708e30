// The objects of the 421 skills. 830: the rocks of 580 / 581 that shoot up out of the ground,
// wait above the screen (p3 frames, counted down in place) and fall back on the same spot,
// shedding embers and breaking into pieces. 831: the columns of 585 that rise out of the ground
// on both sides of Dorrick and hit while they rise fast (the pair shares one hit), their dust and
// particles, and the dust ring of 590 / 591. 832: the flash on Dorrick's frame point, the aura
// that lasts as long as his protection, and the shards thrown up around him. F0 is the spin of
// pieces, dust and particles and the tilt of a column; F4 the line of the clip mask.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/dorrick/dorrick_ids.h"
#include "fighters/dorrick/dorrick_object.h"

using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::SetScale;

namespace {

// These values travel as floats in the third parameter of Make. A number means something only
// together with its action, since each action here has its own enum.
enum RockSequence : int16_t { kRockRising = 0, kRockFalling = 1, kRockDust = 3, kEmber = 4, kPiece = 5 };
enum ColumnSequence : int16_t { kPlainColumn = 0, kColumnDust = 1, kColumnParticle = 2, kLargeColumn = 3 };
enum FlashSequence : int16_t { kOnFramePoint = 0, kAura = 1, kShard = 2 };

constexpr float kTopOfScreen = 1300.0f;
constexpr int32_t kSoundBreak = 10;

// Six dust puffs in a ring, each within 20 degrees of its sixth of the circle.
void DustRing(DorrickObject& o, float atY, float sequence, bool fourParams) {
    // The puffs are made under the caller's own action, so the sequence passed in must be one that
    // action knows. For i = 2 the centre is 120 degrees, and the roll puts the puff between 100
    // and about 140.
    for (int32_t i = 0; i < 6; ++i) {
        const float a = static_cast<float>(60 * i + shared_objects::Dice(40) - 20);
        if (fourParams)
            o.Make(o.action, o.x, atY, o.direction, 1, {a, 15.0f, sequence, 0.0f});
        else
            o.Make(o.action, o.x, atY, o.direction, 1, {a, 15.0f, sequence});
    }
}

// ---- 830 ----

void Break(DorrickObject& o) {
    o.OwnerSound(kSoundBreak);
    // Negative angles point upward, so the pieces fan out over the rock: i = 0 gives about -25 to
    // -15 degrees, i = 3 about -145 to -135.
    for (int32_t i = 0; i < 4; ++i) {
        const float angle = DiceF(10) - static_cast<float>(40 * i) - 25.0f;
        const float speed = 10.0f + DiceF(5);
        o.Make(kRock, o.x, o.y - 50.0f, o.direction, 1, {angle, speed, kPiece});
    }
    o.Die();
}

// False stops UpdateRock before Move and the animation step. It is returned when the rock has died
// but also when it has just turned to fall, so it does not always mean that the object is gone.
bool RockStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kRockRising:
            if (o.ShatterIfOwnerHurt(0, 1, 5)) {
                o.Die();
                return false;
            }
            if (o.y >= kTopOfScreen) {
                // With P(3) at 30 the rock waits 30 steps and turns on the next; with 0 it turns
                // at once. A waiting step still returns true, so Move goes on applying the upward
                // speed.
                if (o.P(3) > 0.0f) {
                    o.P(3) -= 1.0f;
                } else {
                    // The height is set back because the rock kept climbing while it waited; the
                    // drop then starts from the same place whatever the wait was. The mask at the
                    // floor served only the way out of the ground.
                    o.NextSequence();
                    o.y = kTopOfScreen;
                    o.rotationZ = 0.0f;
                    o.vy = -20.0f;
                    o.DeleteMaskSprite();
                    return false;
                }
            }
            return true;
        case kRockFalling: {
            // Gravity comes before the floor test, which looks at the height this frame's Move
            // would reach. With the floor at 0, a rock at 80 with vy -35 would get to 45, under
            // the limit of 50, so it breaks before it can sink in.
            o.vy -= 0.75f;
            if (o.ShatterIfOwnerHurt(0, 1, 5)) {
                o.Die();
                return false;
            }
            o.CheckGuardedCount(0);
            if (o.y + o.vy <= o.GetFloorHeight() + 50.0f || o.hitResult != kHitNone) {
                Break(o);
                return false;
            }
            // About one frame in twenty sheds an ember, up to 150 above the falling rock. The
            // value called speed lies between 3 and about -3 and lands in P(1), which an ember
            // uses as its spin.
            if (shared_objects::Dice(100) <= 5) {
                const float speed = 3.0f - 0.1f * DiceF(60);
                const float atY = o.y + DiceF(150);
                const float atX = o.x + DiceF(100) - 50.0f;
                o.Make(kRock, atX, atY, o.direction, 1, {0.0f, speed, kEmber});
            }
            return true;
        }
        case kRockDust:
            AddScale(o, 0.01f);
            if (!o.FadeDownTo(5))
                return false;
            // Velocity is rebuilt from the parameters each frame, so the quarter on vy does not
            // pile up: a puff sent straight up at 15 climbs 3.75 a frame.
            o.SetVelocityByAngle(o.P(0), o.P(1));
            o.vy *= 0.25f;
            return true;
        case kEmber:
            o.rotationZ += o.P(1);
            o.P(1) *= 0.98f;
            AddScale(o, -0.005f);
            if (!o.FadeDownTo(5))
                return false;
            o.vy -= 0.05f;
            return true;
        case kPiece:
            // A piece gets its velocity once, in Start421Object, so the drag on vx and the pull on
            // vy add up from frame to frame and bend its path into an arc.
            o.vx *= 0.98f;
            if (!o.FadeOutBy(10))
                return false;
            o.vy -= 0.5f;
            o.rotationZ += o.objectValues[0];
            if (o.HasLanded()) {
                o.Die();
                return false;
            }
            return true;
        default:
            return true;
    }
}

void UpdateRock(DorrickObject& o) {
    if (o.Overrun() || !RockStep(o))
        return;
    shared_objects::Move(o);
    if (!o.StepDieAtEnd())
        return;
    // Dust whose animation has started over is removed, so it lives for one pass at most, even if
    // it has not faded by then.
    if (o.sequenceIndex == kRockDust && shared_objects::SequenceJustBegun(o))
        o.Die();
}

// ---- 831 ----

// A column rises from below its mask line, slowing within h of it and stopping on it; it hits
// only while it rises fast; after 50 frames it tilts, sinks and fades.
bool Column(DorrickObject& o, float h) {
    // P(1) is the climbing speed. From 100, the halvings near the line give 50, 25, 12.5 and 6.25;
    // the fourth falls below the limit of 10, which ends both the particles and the hit. Nothing
    // sets hitCounter again, so a slowed column stays harmless.
    const float line = o.objectValues[4];
    if (o.y >= line - h)
        o.P(1) *= 0.5f;
    if (o.y >= line)
        o.P(1) = 0.0f;
    if (o.P(1) > 10.0f) {
        const float angle = DiceF(360);
        const float atY = o.y + 150.0f + DiceF(200);
        const float atX = o.x + 100.0f - DiceF(200);
        o.Make(kColumn, atX, atY, o.direction, 1, {angle, 1.0f, kColumnParticle});
    } else {
        o.hitCounter = 0;
    }
    o.CheckClashCount(0);
    if (o.sequenceElapsed < 50) {
        o.SetVelocityByAngle(o.P(0), o.P(1));
    } else {
        // From here the velocity is no longer rebuilt from the parameters, so the small pull on vy
        // accumulates. The tilt step grows too, which makes the column topple faster and faster.
        o.rotationZ -= o.objectValues[0];
        o.objectValues[0] += 0.01f;
        o.vy -= 0.05f;
        if (!o.FadeOutBy(5))
            return false;
    }
    shared_objects::Move(o);
    return true;
}

// Each sequence does its own moving here, as the flashes do in FlashStep. A Move added to
// Update421Object would shift these objects twice in a frame.
bool ColumnStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kPlainColumn:
            return Column(o, 200.0f);
        case kLargeColumn:
            return Column(o, 150.0f);
        case kColumnDust:
            o.SetVelocityByAngle(o.P(0), o.P(1));
            // From 15 the speed loses 0.5 a frame and rests at 0.5 after 29 frames, so the ring
            // keeps creeping outward until it has faded.
            o.P(1) = std::max(o.P(1) - 0.5f, 0.5f);
            // It spreads flat.
            o.x += static_cast<float>(o.direction) * o.vx;
            o.y += 0.25f * o.vy;
            o.rotationZ += o.objectValues[0];
            AddScale(o, 0.02f);
            return o.FadeDownTo(5);
        case kColumnParticle:
            o.SetVelocityByAngle(o.P(0), o.P(1));
            o.P(1) *= 0.995f;
            shared_objects::Move(o);
            o.rotationZ += o.objectValues[0];
            AddScale(o, 0.001f);
            return o.FadeDownTo(5);
        default:
            return true;
    }
}

void StartColumn(DorrickObject& o, bool large) {
    const float depth = large ? 380.0f : 320.0f;
    // The twin is made with the last argument of Make set, which gives it a parent to share the
    // hit with; a column without a parent keeps its own.
    if (o.parent != nullptr)
        o.JoinHitGroup(o.parent);
    o.hitCounter = 1;
    // The mask line lies depth above the starting point. The twin starts depth below Dorrick, so
    // its line is at his height.
    o.MaskAt(o.x, o.y + depth, large ? 3.0f : 2.0f, large ? 3.0f : 2.0f);
    o.vy = 80.0f;
    // The dust goes on the line where the column breaks through, not at its hidden start. The twin
    // made next faces -1 and so fails the direction test, which keeps it from making a third
    // column.
    DustRing(o, o.y + depth, kColumnDust, false);
    // The first column faces right; its twin stands on Dorrick's other side.
    if (o.direction == 1 && o.fighter != nullptr)
        o.Make(kColumn, o.fighter->x + (large ? 110.0f : 100.0f), o.fighter->y - depth, -1, 1,
               {-95.0f, 100.0f, large ? 3.0f : 0.0f}, true);
}

// ---- 832 ----

bool InProtectionMove(const Dorrick* d) {
    // Null gives false, so a caller may read through d once this has returned true.
    return d != nullptr && d->action >= 590 && d->action <= 594;
}

bool FlashStep(DorrickObject& o) {
    const Dorrick* d = o.fighter;
    switch (o.sequenceIndex) {
        case kOnFramePoint:
            if (!InProtectionMove(d)) {
                o.Die();
                return false;
            }
            o.x = o.FramePointX();
            o.y = o.FramePointY();
            // The flash ends late in sequence 2, and also on the first frame of sequence 0, when a
            // protection move has begun anew.
            if ((d->sequenceIndex == 2 && d->frameIndex >= 3) || (d->sequenceIndex == 0 && d->frameIndex == 0)) {
                o.Die();
                return false;
            }
            return true;
        case kAura:
            if (d == nullptr || d->protectionTimer <= 0) {
                o.Die();
                return false;
            }
            o.x = d->x;
            o.y = d->y;
            // A new protection move brings its own aura.
            if (InProtectionMove(d) && d->sequenceIndex == 0) {
                o.Die();
                return false;
            }
            return true;
        case kShard:
            if (o.sequenceElapsed < 30) {
                // The speed drops by 30 percent a frame and is cut to zero below 1: a shard thrown
                // at 20 hangs still after nine steps. From frame 30 the velocity is left alone, so
                // the pull on vy adds up and the shard falls.
                o.SetVelocityByAngle(o.P(0), o.P(1));
                o.P(1) *= 0.7f;
                if (o.P(1) < 1.0f)
                    o.P(1) = 0.0f;
            } else {
                if (!o.FadeOutBy(20))
                    return false;
                o.vy -= 0.3f;
            }
            shared_objects::Move(o);
            return true;
        default:
            return true;
    }
}

}  // namespace

void DorrickObject::Start421Object() {
    // This must come first, because the branches below read the sequenceIndex it sets.
    shared_objects::EnterChosenSequence(*this);
    switch (action) {
        case kRock:
            skillIndex = 4;
            if (sequenceIndex == kRockRising) {
                MaskAt(x, GetFloorHeight(), 1.0f, 1.0f);
                vy = 60.0f;
                hitCounter = 1;
                DustRing(*this, y, kRockDust, true);
            } else if (sequenceIndex == kRockDust) {
                rotationZ = DiceF(360);
                SetScale(*this, 0.7f + 0.01f * DiceF(60));
            } else if (sequenceIndex == kEmber) {
                rotationZ = DiceF(360);
                SetScale(*this, 0.5f + 0.1f * DiceF(10));
            } else if (sequenceIndex == kPiece) {
                objectValues[0] = DiceF(14) - 7.0f;
                rotationZ = DiceF(360);
                SetVelocityByAngle(P(0), P(1));
                SetScale(*this, 0.5f + 0.01f * DiceF(100));
            }
            return;
        case kColumn:
            skillIndex = 9;
            if (sequenceIndex == kPlainColumn || sequenceIndex == kLargeColumn) {
                StartColumn(*this, sequenceIndex == kLargeColumn);
            } else if (sequenceIndex == kColumnDust || sequenceIndex == kColumnParticle) {
                rotationZ = DiceF(360);
                SetScale(*this, 0.7f + 0.01f * DiceF(60));
                objectValues[0] = DiceF(10) - 5.0f;
            }
            return;
        default:
            skillIndex = 14;
            if (sequenceIndex == kShard) {
                MaskAt(x, y + 150.0f, 10.0f, 10.0f);
                // Shards go up whichever sign the maker passed: 60 and -60 both become -60. The
                // corrected angle is stored back because FlashStep rebuilds the velocity from
                // P(0).
                P(0) = -std::abs(P(0));
                rotationZ = P(0);
                SetVelocityByAngle(P(0), P(1));
                scaleX = 0.7f + 0.01f * DiceF(30);
                scaleY = 0.9f + 0.01f * DiceF(10);
            }
            return;
    }
}

void DorrickObject::Update421Object() {
    switch (action) {
        case kRock:
            UpdateRock(*this);
            return;
        case kColumn:
            if (!Overrun() && ColumnStep(*this))
                StepDieAtEnd();
            return;
        default:
            if (!Overrun() && FlashStep(*this))
                StepDieAtEnd();
            return;
    }
}
