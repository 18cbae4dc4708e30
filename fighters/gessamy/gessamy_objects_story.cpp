// The objects of Gessamy's story actions and story player.
// 899, the gap of her scenario pose 794 and walk-ins 797, 798: 0 the gap she steps through (her
// body clipped by it), 1 and 2 the gap at her side, 3 its close, 4 a spark, 5 the flash rising.
// 900, the rings of 710: 0 and 1 (surging) a spiral arm that widens from where it was cast.
// 910, the gap pillar of 720 and 721: 0 its top piece, 1, 2, 6 and 7 the gap at her, 4 a spark, 5
// the flash rising, 9 the carrier of 720 (it lifts her and lets her go), 10 the carrier of 721
// rising and 11 carrying, 12 a rock, 13 a chip.
// 920, the shower's beam sources (gessamy_objects_beam_sources.cpp).
// 930, the circles of 740 and of her story player (gessamy_objects_circles.cpp), paced by the
// difficulty.
// 940, the rays of the centre: 1 a ray opening, 2 a ray turning and dropping shots, 3 a shot, 4 a
// shot bursting, 5 a flash.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy_ids.h"
#include "fighters/gessamy/gessamy_object.h"

using namespace gessamy_ids;

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;
using shared_objects::Spawn;
using shared_objects::SpawnChild;

namespace {

// Action number of the shower's beam sources. Both story switches at the end of the file match on
// it, so starting and updating must keep using the same value.
constexpr int16_t kShowerSource = 920;
constexpr int16_t kGapMask = 992;

// A spark turns and widens as it fades; false when it ended.
bool Spark(GessamyObject& o) {
    // The angle takes the present spin before the spin loses a twentieth, and the growth in P(1)
    // is handled the same way. A spin of 10 turns the spark 10, then 9.5, then 9.025 degrees, so
    // it settles instead of stopping dead.
    o.rotationZ += o.objectValues[0];
    o.objectValues[0] *= 0.95f;
    AddScale(o, o.P(1));
    o.P(1) *= 0.95f;
    return shared_objects::FadeOut(o, 5);
}

void StartSpark(GessamyObject& o) {
    o.rotationX = 85.0f;
    o.rotationZ = DiceF(360);
    o.objectValues[0] = DiceF(20) - 10.0f;
}

// ---- 899 ----

void StartGap(GessamyObject& o) {
    // This has to come first, because the switch reads the sequenceIndex it sets. The last number
    // given to Spawn is the sequence the new object starts in.
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 0:
            // The gap starts with no width. objectValues[0] is the width added in the next frame,
            // which UpdateGap shrinks as it goes.
            o.scaleX = 0.0f;
            o.objectValues[0] = 0.1f;
            // This mask hangs on the owner and not on the gap, so it does not belong to this
            // object. UpdateGap has to take it off the owner again once the gap begins to fade.
            if (o.ownerFighter != nullptr)
                PlaceMaskSprite(*o.ownerFighter, kBodyMask, o.x, o.y, 2.0f, 2.0f);
            return;
        case 4:
            StartSpark(o);
            return;
        case 5:
            PlaceMaskSprite(o, kGapMask, o.x, o.y, 2.0f, 2.0f);
            return;
        default:
            return;
    }
}

void UpdateGap(GessamyObject& o) {
    Character* owner = o.ownerFighter;
    switch (o.sequenceIndex) {
        case 0:
            // The step starts at 0.1 and keeps nine tenths of itself per frame, so the width runs
            // 0.1, 0.19, 0.271 and levels off near 1.0, the full width, without a clamp.
            o.scaleX += o.objectValues[0];
            o.objectValues[0] *= 0.9f;
            // From frame 60 on the owner's mask is removed before the fade, so she is no longer
            // clipped while the gap vanishes. The animation still steps while the fade runs.
            if (o.sequenceElapsed > 59) {
                if (owner != nullptr)
                    owner->DeleteMaskSprite();
                if (!shared_objects::FadeOut(o, 5))
                    return;
            }
            break;
        case 1:
        case 2:
            if (owner != nullptr)
                o.x = owner->x;
            // The gap at her side closes when she leaves action 794 or reaches its sequence 1.
            // OwnerIn is false without an owner, so the read of owner->sequenceIndex is reached
            // with an owner present.
            if (o.sequenceIndex == 2 && (!o.OwnerIn(794, 794) || owner->sequenceIndex == 1)) {
                o.NextSequence();
                return;
            }
            break;
        case 4:
            if (!Spark(o))
                return;
            break;
        case 5:
            // The speed drops by 0.3 per frame down to a floor of -5. The end height is tested
            // before the move, so the flash is still updated once at or past -230 before it ends.
            o.vy = std::max(o.vy - 0.3f, -5.0f);
            if (o.y <= -230.0f) {
                End(o);
                return;
            }
            o.y += o.vy;
            break;
        default:
            break;
    }
    // Stepping can run the close, sequence 3, on into 4, which is the spark's. The test after the
    // step ends the object there, so a closed gap does not turn into a spark.
    shared_objects::StepEndOnWrap(o);
    if (o.Entered(4))
        End(o);
}

// ---- 900 ----

void StartSpiral(GessamyObject& o) {
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex > 1)
        return;
    // One hit is armed at the start, and UpdateSpiral arms it again after a pause. The place of
    // casting is kept in objectValues[0] and [1], since x and y are rewritten from it while the
    // arm widens.
    o.hitCounter = 1;
    o.objectValues[2] = o.sequenceIndex == 0 ? 10.0f : 12.0f;
    o.objectValues[0] = o.x;
    o.objectValues[1] = o.y;
}

void UpdateSpiral(GessamyObject& o) {
    if (o.sequenceIndex <= 1) {
        // P(0) is the angle and P(1) the radius around the place of casting. Both stop changing
        // once the arm is closing, so it fades where it stands.
        o.x = o.objectValues[0] + CosDeg(-o.P(0)) * o.P(1);
        o.y = o.objectValues[1] + SinDeg(-o.P(0)) * o.P(1);
    }
    int16_t& closing = o.objectCounters[0];
    if (closing == 0) {
        o.CheckGuardedCount(0);
        o.CheckClashCount(0);
        // Sequence 0 grows by a steady 10, so from radius 0 it reaches the limit of 1280 in 128
        // frames, having turned 256 degrees at 2 a frame.
        o.P(1) += o.objectValues[2];
        o.P(0) += static_cast<float>(o.direction) * 2.0f;
        if (o.sequenceIndex == 1) {
            float& surge = o.objectValues[2];
            // The growth of the surging arm falls from 12 to 0 in about 60 frames, adding some 366
            // to the radius. It then rests for about 40 frames and surges again from 10, which
            // adds some 255.
            surge = std::max(surge - 0.2f, 0.0f);
            if (surge == 0.0f && ++o.objectCounters[3] > 39) {
                o.objectCounters[3] = 0;
                surge = 10.0f;
            }
        }
        // After a hit the result is held for 15 frames, then cleared and the hit armed again, so
        // one arm can strike repeatedly but not in consecutive frames.
        if (o.hitResult != 0 && ++o.objectCounters[1] > 14) {
            o.objectCounters[1] = 0;
            o.hitResult = 0;
            o.hitCounter = 1;
        }
        // The arm closes when she is beaten or the radius reaches 1280. The closing block below
        // runs in this same frame, so the scale of 4 is already 3.6 when the frame ends.
        if (o.OwnerDown() || o.P(1) >= 1280.0f) {
            closing = 1;
            o.hitCounter = 0;
            SetScale(o, 4.0f);
        }
    }
    if (closing == 1) {
        o.hitCounter = 0;
        MultiplyScale(o, 0.9f);
        if (!shared_objects::FadeOut(o, 10))
            return;
    }
    shared_objects::StepEndOnWrap(o);
    if (o.Entered(4))
        End(o);
}

// ---- 910 ----

void StartPillar(GessamyObject& o) {
    shared_objects::EnterChosenSequence(o);
    // The mask is set at her height, not at the object's own, which for a carrier lies well below
    // her. Without an owner the object's y stands in.
    const float ownerY = o.ownerFighter != nullptr ? o.ownerFighter->y : o.y;
    switch (o.sequenceIndex) {
        case 0:
            PlaceMaskSprite(o, kGapMask, o.x, ownerY, 10.0f, 2.0f);
            return;
        case 4:
            StartSpark(o);
            return;
        case 5:
            PlaceMaskSprite(o, kGapMask, o.x, o.y, 2.0f, 2.0f);
            return;
        case 9:
        case 10:
            o.pivotOffsetX = 0.0f;
            o.pivotOffsetY = 135.0f;
            o.hitCounter = 1;
            if (o.sequenceIndex == 9) {
                o.vx = 0.0f;
                o.vy = 20.0f;
            }
            // objectValues[0] is the carrier's height relative to her y, negative while it is
            // below her. Carry and sequence 10 place the carrier from it.
            o.objectValues[0] = o.sequenceIndex == 9 ? -230.0f : -250.0f;
            PlaceMaskSprite(o, kGapMask, o.x, ownerY, 10.0f, 2.0f);
            // The top piece is a child in sequence 0, so it can follow this carrier through its
            // parent pointer, 130 above it.
            SpawnChild(o, kStoryPillar, o.x, o.y + 130.0f, o.direction, 1, 0.0f, 0.0f, 0.0f);
            return;
        case 12:
            o.SetVelocityByAngle(o.P(0), o.P(1));
            o.hitCounter = 1;
            SetScale(o, DiceF(6) * 0.1f + 0.75f);
            // A rock throws three chips as it starts. They enter sequence 13, whose start spawns
            // nothing, so the burst does not feed itself. An angle draw of 30 gives -40, a speed
            // draw of 4 gives 9.
            for (int i = 0; i < 3; ++i) {
                const float angle = -10.0f - DiceF(80);
                const float speed = DiceF(8) + 5.0f;
                Spawn(o, kStoryPillar, o.x, o.y, o.direction, 1, angle, speed, 13.0f);
            }
            return;
        case 13:
            o.SetVelocityByAngle(o.P(0), o.P(1));
            SetScale(o, DiceF(6) * 0.1f + 0.75f);
            return;
        default:
            return;
    }
}

bool OwnerInPillar(const GessamyObject& o) {
    return o.OwnerIn(720, 721);
}

// The carrier lifts her until it reaches her feet; there she takes its place and speed and flies
// on with the release gravity; false when it ended.
bool Carry(GessamyObject& o, float releaseGravity) {
    // The owner is used without a test here, so callers must have ruled out null, as
    // UpdatePillarSequence does before its switch.
    CharacterEx& owner = *o.ownerFighter;
    o.objectValues[0] += o.vy;
    o.y = owner.y + o.objectValues[0];
    owner.rotationZ = o.rotationZ;
    if (o.objectValues[0] <= 0.0f)
        return true;
    // The offset has passed 0, so the carrier has caught up with her. She goes to sequence 2 and
    // inherits its position and rising speed before the carrier ends, since those values are read
    // from it.
    owner.SetSequence(2);
    owner.x = o.x;
    owner.y = o.y;
    owner.vy = o.vy;
    owner.ay = releaseGravity;
    End(o);
    return false;
}

// Rocks rise before her while she stands at frame 1 of her rush, more often the harder the battle.
void RiseRocks(GessamyObject& o) {
    struct RockPace {
        int32_t every;
        uint32_t speedDraw;
        float speed;
    };
    static constexpr RockPace kPace[] = {{0, 1, 0.0f}, {6, 50, 5.0f}, {4, 80, 8.0f}, {2, 100, 10.0f}};
    const RockPace& pace = AtDifficulty(kPace);
    // The easiest row has 0 for its interval, meaning no rocks, and must be tested before the
    // remainder to avoid dividing by zero. The count is the carrier's own elapsed frames, not
    // hers.
    if (pace.every == 0 || o.sequenceElapsed % pace.every != 0)
        return;
    const float angle = -50.0f - DiceF(50);
    // The draw counts in tenths: in the second row a draw of 30 gives 3 + 5 = 8.
    const float speed = DiceF(pace.speedDraw) * 0.1f + pace.speed;
    Spawn(o, kStoryPillar, o.x + static_cast<float>(o.direction) * 150.0f, o.ownerFighter->y, o.direction, 1, angle,
          speed, 12.0f);
}

// A chip (and a spent rock) falls, shrinks and fades; false when it ended.
bool Chip(GessamyObject& o) {
    o.vy -= 0.15f;
    shared_objects::Move(o);
    MultiplyScale(o, 0.9f);
    if (!o.FadeDarker(10))
        return false;
    // The height limits are far beyond the stage, so in effect only leaving it sideways ends the
    // chip early; otherwise the fade does.
    return o.StayWithin(-50.0f, 1330.0f, -1.0e9f, 1.0e9f);
}

// False when it ended.
bool UpdatePillarSequence(GessamyObject& o) {
    CharacterEx* owner = o.ownerFighter;
    if (owner == nullptr) {
        End(o);
        return false;
    }
    const int8_t facing = o.direction;
    switch (o.sequenceIndex) {
        case 0:
            if (owner->hitStop == 0)
                o.rotationZ += 20.0f;
            // While the carrier lives the top piece rides on it, shifted by its speed. With no
            // parent it drops its mask and rides on her instead, fading once she reaches sequence
            // 3.
            if (o.parent != nullptr) {
                o.x = o.parent->x + static_cast<float>(facing) * o.parent->vx;
                o.y = o.parent->y + 130.0f + o.parent->vy;
                return true;
            }
            o.DeleteMaskSprite();
            o.x = owner->x + static_cast<float>(facing) * owner->vx;
            o.y = owner->y + 130.0f + owner->vy;
            if (!OwnerInPillar(o)) {
                End(o);
                return false;
            }
            return owner->sequenceIndex != 3 || shared_objects::FadeOut(o, 20);
        case 1:
        case 6:
            if (OwnerInPillar(o)) {
                o.x = owner->x;
                o.y = owner->y;
            }
            return true;
        case 2:
        case 7:
            if (o.sequenceIndex == 2 || OwnerInPillar(o)) {
                o.x = owner->x;
                o.y = owner->y;
            }
            // Sequence 2 closes as soon as she is past her sequence 0, and 7 once she is past 1.
            // Returning false here skips the animation step for the frame of the change.
            if (!OwnerInPillar(o) || owner->sequenceIndex > (o.sequenceIndex == 2 ? 0 : 1)) {
                o.NextSequence();
                return false;
            }
            return true;
        case 4:
            return Spark(o);
        case 5:
            o.vy = -20.0f;
            o.x = owner->x;
            if (o.y <= owner->y - 230.0f) {
                End(o);
                return false;
            }
            o.y += o.vy;
            return true;
        case 9:
            o.x = owner->x;
            // From -230 with speed 20 less 0.3 per frame, the offset passes 0 on the 13th frame at
            // +2.7. She is let go with a speed of about 16.1.
            o.vy -= 0.3f;
            o.rotationZ -= 40.0f;
            if (o.maskSprite != nullptr)
                o.maskSprite->y = o.GetFloorHeight();
            return Carry(o, 0.3f);
        case 10:
            if (!o.OwnerIn(721, 721)) {
                End(o);
                return false;
            }
            o.x = owner->x;
            o.y = owner->y + o.objectValues[0];
            if (o.maskSprite != nullptr) {
                o.maskSprite->x = o.x;
                o.maskSprite->y = owner->y;
            }
            // The offset climbs 20 per frame from -250 and is held at -115 from the seventh frame,
            // so the carrier waits below her until her rush reaches frame 2.
            o.objectValues[0] = std::min(o.objectValues[0] + 20.0f, -115.0f);
            if (owner->hitStop == 0)
                o.rotationZ -= 40.0f;
            if (owner->sequenceIndex == 1 && owner->frameIndex == 2) {
                o.NextSequence();
                o.vy = 17.5f;
                return true;
            }
            if (owner->sequenceIndex == 1 && owner->frameIndex == 1)
                RiseRocks(o);
            return true;
        case 11:
            if (!o.OwnerIn(721, 721)) {
                End(o);
                return false;
            }
            o.x = owner->x;
            if (o.maskSprite != nullptr)
                o.maskSprite->x = o.x;
            // Starting at -115 with 17.5 less 0.5 per frame, the offset passes 0 on the eighth
            // frame, and she leaves with a speed of 13.5 under the stronger gravity of 1.0.
            o.vy -= 0.5f;
            o.rotationZ -= 40.0f;
            return Carry(o, 1.0f);
        case 12:
            if (o.objectCounters[0] != 0)
                return Chip(o);
            // The ground counts only while the rock falls. It is spawned at her height, which can
            // be 0, and would otherwise burst before it rose. The burst enlarges it, and from the
            // next frame Chip shrinks and fades it.
            if (o.hitResult != 0 || o.OwnerDown() || (o.vy < 0.0f && o.y <= 0.0f)) {
                SetScale(o, 3.0f);
                o.objectCounters[0] = 1;
            }
            o.vy -= 0.15f;
            shared_objects::Move(o);
            return o.StayWithin(-50.0f, 1330.0f, -1.0e9f, 1.0e9f);
        case 13:
            return Chip(o);
        default:
            return true;
    }
}

void UpdateStoryPillar(GessamyObject& o) {
    if (!UpdatePillarSequence(o))
        return;
    shared_objects::StepEndOnWrap(o);
    // The closing pieces can step on into 4, the spark, or 9, the carrier. Ending on the first
    // frame there keeps a spent gap from acting as either.
    if (o.Entered(4) || o.Entered(9))
        End(o);
}

// ---- 930 ----

// The far spawns of the story circles by difficulty: at 50; 45 and 50; 40, 45 and 50.
constexpr GessamyObject::CircleRules kStoryCircles[] = {
    {kStoryCircle, {50}, 1, false, true, -1, 0.0f},
    {kStoryCircle, {45, 50}, 2, false, true, -1, 0.0f},
    {kStoryCircle, {40, 45, 50}, 3, false, true, -1, 0.0f},
    {kStoryCircle, {40, 45, 50}, 3, false, true, -1, 0.0f},
};

// ---- 940 ----

void StartRay(GessamyObject& o) {
    o.rotationZ = o.P(0);
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex == 1) {
        // Both values are the part still to go, 1 meaning nothing done yet: [0] for the length and
        // [1] for the turn. No hit is armed until the ray is fully open.
        o.objectValues[0] = 1.0f;
        o.objectValues[1] = 1.0f;
        o.scaleX = 0.0f;
        o.scaleY = 0.1f;
    } else if (o.sequenceIndex == 3) {
        o.hitCounter = 1;
        // For a shot P(1) is its speed, while for a ray DropShots reads P(1) as the spread of its
        // shots.
        o.SetVelocityByAngle(o.P(0), o.P(1));
    }
}

// A ray closing: no more hits, thinner and fading; false when it ended.
bool CloseRay(GessamyObject& o) {
    o.hitCounter = 0;
    o.scaleY *= 0.9f;
    return o.FadeDarker(5);
}

// Shots dropped from points farther out along the ray each time, more often the harder the battle.
void DropShots(GessamyObject& o) {
    static constexpr int32_t kEvery[] = {20, 10, 8, 6};
    const int32_t e = o.sequenceElapsed;
    // The drop point moves out 10 per frame from frame 20. On the easiest pace drops come at
    // frames 40, 60 and 80, so at 200, 400 and 600 along the ray.
    const int32_t along = (e - 20) * 10;
    if (e < 30 || e % AtDifficulty(kEvery) != 0 || along > 1480)
        return;
    if (o.ownerFighter != nullptr)
        o.ownerFighter->PlayCharacterSE(2);
    const float d = static_cast<float>(along);
    const float atX = o.x + CosDeg(-o.rotationZ) * d;
    const float atY = o.y + SinDeg(-o.rotationZ) * d;
    // Half of P(1) tilts both shots away from the right angle. With the ray at 0 and P(1) at 20
    // they leave at 100 and -100 degrees. The third spawn is a flash at the same point.
    const float spread = o.P(1) * 0.5f;
    Spawn(o, kRay, atX, atY, o.direction, 1, o.rotationZ + 90.0f + spread, 3.0f, 3.0f);
    Spawn(o, kRay, atX, atY, o.direction, 1, o.rotationZ - 90.0f - spread, 3.0f, 3.0f);
    Spawn(o, kRay, atX, atY, o.direction, 1, 0.0f, 0.0f, 4.0f);
}

// False when it ended.
bool UpdateRaySequence(GessamyObject& o) {
    int16_t& closing = o.objectCounters[0];
    switch (o.sequenceIndex) {
        case 1:
            if (closing != 0)
                return CloseRay(o);
            // Her defeat closes the opening ray, and that is all of its frame.
            if (o.OwnerDown()) {
                closing = 1;
                return false;
            }
            // The length eases toward 15 while the ray makes one full turn, coming to rest on the
            // direction in P(0). After 14 frames of decay [0] is about 0.49, giving a length near
            // 7.7.
            o.scaleX = (1.0f - o.objectValues[0]) * 15.0f;
            o.objectValues[0] *= 0.95f;
            o.rotationZ = (1.0f - o.objectValues[1]) * 360.0f + o.P(0);
            o.objectValues[1] *= 0.92f;
            // The ray stays thin for its first 60 frames, then thickens from 0.1 to 2.0 in about
            // 38 more. Only at full thickness does it go on to sequence 2 and arm its hit.
            if (o.sequenceElapsed >= 60) {
                if (o.scaleY < 2.0f)
                    o.scaleY += 0.05f;
                if (o.scaleY >= 2.0f) {
                    o.scaleY = 2.0f;
                    closing = 0;
                    o.NextSequence();
                    o.hitCounter = 1;
                    return false;
                }
            }
            return true;
        case 2:
            o.CheckGuardedCount(0);
            o.CheckClashCount(0);
            // Closing set further down takes effect in the next frame. Until the fade ends,
            // DropShots still runs, so a closing ray can drop more shots.
            if (closing != 0 && !CloseRay(o))
                return false;
            if (o.OwnerDown())
                closing = 1;
            DropShots(o);
            if (o.sequenceElapsed > 89)
                closing = 1;
            return true;
        case 3:
            o.scaleX += 0.01f;
            // A hit, the ground or her defeat turns the shot into its burst, sequence 4, which
            // shrinks from scale 2. Leaving the bounds below ends it without a burst.
            if (o.hitResult != 0 || o.y <= 0.0f || o.OwnerDown()) {
                SetScale(o, 2.0f);
                o.SetSequence(4);
                return false;
            }
            shared_objects::Move(o);
            return o.StayWithin(-200.0f, 1480.0f, -150.0f, 1100.0f);
        case 4:
            MultiplyScale(o, 0.9f);
            return o.FadeDarker(10);
        case 5:
            AddScale(o, 0.2f);
            return o.FadeDarker(10);
        default:
            return true;
    }
}

}  // namespace

// Being in the sequence is not enough; it must have just begun. Sparks live in sequence 4, so a
// test of the number alone would end them too.
bool GessamyObject::Entered(int16_t sequence) const {
    return sequenceIndex == sequence && shared_objects::SequenceJustBegun(*this);
}

// Both ends of the range count. A missing owner gives false, so callers that test for her having
// left also catch her absence.
bool GessamyObject::OwnerIn(int16_t first, int16_t last) const {
    return ownerFighter != nullptr && ownerFighter->action >= first && ownerFighter->action <= last;
}

// A missing owner does not count as defeated, so objects without one run on to their other limits.
bool GessamyObject::OwnerDown() const {
    return ownerFighter != nullptr && ownerFighter->life < 1;
}

bool GessamyObject::FadeDarker(int32_t n) {
    // When the fade has ended the object, its colour is left alone and the caller is told to stop.
    if (!shared_objects::FadeOut(*this, n))
        return false;
    shared_objects::DarkenColour(*this, n, n, 0);
    return true;
}

bool GessamyObject::StayWithin(float x0, float x1, float y0, float y1) {
    if (x > x1 || x < x0 || y > y1 || y < y0) {
        End(*this);
        return false;
    }
    return true;
}

// Returns false for an action that is not a story object's. UpdateStoryObject handles the same six
// actions, and a new one needs a case in both.
bool GessamyObject::StartStoryObject() {
    switch (action) {
        case kStoryGap:
            StartGap(*this);
            return true;
        case kSpiral:
            StartSpiral(*this);
            return true;
        case kStoryPillar:
            StartPillar(*this);
            return true;
        case kShowerSource:
            StartBeamSource(false);
            return true;
        case kStoryCircle:
            StartCircle(kStoryCircle);
            return true;
        case kRay:
            StartRay(*this);
            return true;
        default:
            return false;
    }
}

bool GessamyObject::UpdateStoryObject() {
    switch (action) {
        case kStoryGap:
            UpdateGap(*this);
            return true;
        case kSpiral:
            UpdateSpiral(*this);
            return true;
        case kStoryPillar:
            UpdateStoryPillar(*this);
            return true;
        case kShowerSource:
            UpdateShowerSource();
            return true;
        case kStoryCircle:
            // The last two rows of the table are alike, so the two top levels share the same
            // circle rules.
            UpdateCircle(AtDifficulty(kStoryCircles));
            return true;
        case kRay:
            // The ray's step is made here and not in its own function, so the early exits there,
            // on a change of sequence or an end, skip it for that frame.
            if (UpdateRaySequence(*this))
                shared_objects::StepEndOnWrap(*this);
            return true;
        default:
            return false;
    }
}
