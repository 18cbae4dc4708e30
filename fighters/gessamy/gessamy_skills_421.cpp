// Gessamy's 421 skills: she sinks into a gap 825 and comes out of another, a jump along the floor
// (560, 562) or a drop from above (561, 563); with card 107 she burrows under the floor behind a
// pillar 826 and surfaces spinning, where she steers (565) or under the opponent (566); with card
// 111 she leaves a mark 827 where she stands (570, 572) and returns to the newest one (571, 573).
//
// Fields: actionCounters[0] the entries of the way out (560..563), the frames since the last
// strike (565, 566); actionValues[1] the drop's direction (561, 563: 1 forward, -1 back).
#include "fighter/mask_and_follower.h"
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_ids.h"

using namespace gessamy_ids;

namespace {

constexpr int16_t kSinkGap = 825;
constexpr int16_t kBurrowPillar = 826;
constexpr int16_t kMarker = 827;
constexpr int16_t kFloorMask = 992;

// UpdateMark calls SpawnObject directly instead, because its marker takes one value more than this
// helper passes on.
void SpawnFacing(Gessamy& f, int16_t object, float atX, float atY, uint8_t layer, float p1, float p2) {
    f.SpawnObject(object, atX, atY, f.direction, layer, 0.0f, p1, p2);
}

void Untouchable(Gessamy& f, int16_t frames) {
    f.strikeInvulnerable = frames;
    f.projectileInvulnerable = frames;
}

// Sequence 0 from frame 5: she shrinks into the gap.
void ShrinkIntoGap(Gessamy& f) {
    // Runs each frame from frame 5 on, so the factor compounds: a scaleX of 1 becomes 0.8, 0.64,
    // 0.512 and so on. The setup of sequence 1 in UpdateJump and UpdateDrop puts it back to 1.
    if (f.sequenceIndex != 0 || f.frameIndex < 5)
        return;
    f.pivotOffsetX = 0.0f;
    f.pivotOffsetY = 100.0f;
    f.scaleX *= 0.8f;
}

// 560..563 at 0.2 and 0.5: the gap she sinks into, the costs.
void SinkEvents(Gessamy& f) {
    // The gap opens at frame 2 but the cost falls due only at frame 5, when the shrinking starts,
    // so a move broken off in between has cost nothing.
    if (f.FrameBegins(0, 2)) {
        f.PlayCharacterSE(15);
        SpawnFacing(f, kSinkGap, f.x, f.y + 100.0f, kLayerBehind, 0.0f, 0.0f);
    }
    if (f.FrameBegins(0, 5))
        f.PaySkill();
}

// 560, 562: the jump along the floor, out of a gap 70 ahead; she is struck from 1.3 on.
void UpdateJump(Gessamy& f) {
    if (f.sequenceIndex > 0)
        f.CheckGroundLost();
    ShrinkIntoGap(f);
    if (f.sequenceIndex > 0) {
        // Slows the 20 given on the way out by 0.3 a frame and stops at 0, so the slide never
        // turns into a backward one.
        f.vx -= 0.3f;
        if (f.vx < 0.0f)
            f.vx = 0.0f;
    }
    // sequenceElapsed was put back to 0 on the way out, so this cut counts from there.
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 35)
        f.NextSequence();
    // SkillEnded steps the animation, so the events below see the new frame. When it returns true
    // the action is already the stand, and nothing more of this move may run.
    if (f.SkillEnded())
        return;
    SinkEvents(f);
    if (f.FrameBegins(0, 7)) {
        const auto d = static_cast<float>(f.direction);
        // Forward wins over back, and a neutral stick still carries her 250. Facing right at 700
        // with forward held she would reach 1150 and is held at 980.
        f.x += f.StickForward() ? 450.0f * d : f.StickBack() ? -300.0f * d : 250.0f * d;
        if (f.direction > 0 && f.x > 980.0f)
            f.x = 980.0f;
        if (f.direction < 0 && f.x < 200.0f)
            f.x = 200.0f;
        f.y = f.GetFloorHeight();
    }
    // The start values give this move no hits, so it gets its single one here. Moving the count
    // from 1 to 2 keeps a repeat of the test from granting another.
    if (f.FrameBegins(1, 3) && f.actionCounters[0] == 1) {
        f.hitCounter = 1;
        f.actionCounters[0] = 2;
    }
    if (f.SequenceBegins(1)) {
        // Only a count of 0 lets the setup run. The increment below closes it until
        // StartSkillValues clears the count for the next move.
        if (f.actionCounters[0] == 0) {
            f.PlayCharacterSE(16);
            SpawnFacing(f, kSinkGap, f.AheadX(70.0f), f.y + 100.0f, kLayerBehind, 0.0f, 1.0f);
            f.sequenceElapsed = 0;
            f.scaleX = 1.0f;
            f.vx = 20.0f;
            Untouchable(f, 6);
        }
        ++f.actionCounters[0];
    }
}

// 561, 563: the drop from 600 above, forward or back as the stick says at 0.7, spinning down and
// sliding to a stop; the recovery is cut by card 103's level.
void UpdateDrop(Gessamy& f) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    ShrinkIntoGap(f);
    if (f.sequenceIndex == 1) {
        f.pivotOffsetX = 0.0f;
        f.pivotOffsetY = 100.0f;
        f.rotationZ -= 35.0f;
        // Landing is handled before the animation step, so the spin is already cleared when
        // sequence 2 takes its first step.
        if (f.HasLanded()) {
            f.rotationZ = 0.0f;
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            f.NextSequence();
        }
    }
    // Multiplying alone would only creep toward zero, hence the cut-off at 0.01: a start of 25
    // goes 20, 16, 12.8 and is set to 0 at the 36th step.
    if (f.sequenceIndex == 2 && f.vx != 0.0f) {
        f.vx *= 0.8f;
        if (f.vx < 0.01f && f.vx > -0.01f)
            f.vx = 0.0f;
    }
    if (f.SkillEnded())
        return;
    SinkEvents(f);
    if (f.FrameBegins(0, 7)) {
        // With a neutral stick the value stays at the 0 from StartOwnValues, and the drop goes
        // straight down.
        if (f.StickForward())
            f.actionValues[1] = 1.0f;
        else if (f.StickBack())
            f.actionValues[1] = -1.0f;
        f.y = f.GetFloorHeight() + 600.0f;
    }
    // The hit is granted once the elapsed count, restarted at 0 by the setup below, reaches 6;
    // before that the drop has none.
    if (f.sequenceIndex == 1 && f.sequenceElapsed == 6) {
        f.hitCounter = 1;
        ++f.actionCounters[0];
    }
    if (f.SequenceBegins(1)) {
        if (f.actionCounters[0] == 0) {
            f.PlayCharacterSE(16);
            SpawnFacing(f, kSinkGap, f.x, f.y, kLayerBehind, 0.0f, 2.0f);
            f.sequenceElapsed = 0;
            f.scaleX = 1.0f;
            f.vy = -25.0f;
            f.vx = f.actionValues[1] * 25.0f;
            Untouchable(f, 6);
        }
        ++f.actionCounters[0];
    }
    const int8_t level = f.SkillLevel(kCardSink);
    // Level 0 plays the first landing frame in full; level 1 cuts it at 11 ticks, levels 2 and 3
    // at 9, and level 4 or more at 7.
    if (f.sequenceIndex == 2 && f.frameIndex == 0 && level >= 1 &&
        f.frameTimer >= (level >= 4   ? 7
                         : level >= 2 ? 9
                                      : 11))
        f.NextFrame();
}

void Burrow(Gessamy& f) {
    // The mask takes her position at the surface, so it must be placed before y is lowered. Both
    // switches are turned off for the time below the floor and come back on in step 8 of
    // UpdateBurrow.
    PlaceMaskSprite(f, kFloorMask, f.x, f.y, 2.0f, 2.0f);
    f.clampToStage = 0;
    f.snapToFloor = 0;
    f.y -= 250.0f;
}

// 565, 566: steps 1 to 8 of the burrow.
void UpdateBurrow(Gessamy& f) {
    const bool underOpponent = f.SkillIsC();
    if (f.sequenceIndex == 3)
        f.CheckGroundLost();
    // Asked every frame, even before the travel begins: once the button is seen up, the flag stays
    // cleared for the whole move, so an early release still counts later.
    const bool held = f.SkillButtonHeld(underOpponent ? kButtonC : kButtonB);
    // The sign gives the way she really travels, since vx is relative to her facing: facing left
    // with a vx of 6 yields -6, and only the left bound of 40 is tested.
    const float heading = static_cast<float>(f.direction) * f.vx;
    if (heading > 0.0f && f.x > 1240.0f)
        f.x = 1240.0f;
    if (heading < 0.0f && f.x < 40.0f)
        f.x = 40.0f;
    if (f.SkillEnded())
        return;
    // 1, 2.
    if (f.FrameBegins(0, 1)) {
        f.pivotOffsetX = 0.0f;
        f.pivotOffsetY = 135.0f;
        SpawnFacing(f, kBurrowPillar, f.x, f.y, kLayerBehind, 0.0f, 6.0f);
        SpawnFacing(f, kBurrowPillar, f.x, f.y, kLayerBehind, 0.5f, 4.0f);
        SpawnFacing(f, kBurrowPillar, f.x, f.y, kLayerBehind, 0.25f, 4.0f);
        f.PlayCharacterSE(1);
        f.PaySkill();
    }
    if (f.FrameBegins(0, 5)) {
        SpawnFacing(f, kBurrowPillar, f.x, f.y, kLayerFront, 0.0f, 5.0f);
        f.PlayCharacterSE(5);
    }
    // 3.
    if (f.FrameBegins(1, 0))
        Burrow(f);
    if (f.sequenceIndex == 1 && f.maskSprite)
        f.maskSprite->x = f.x;
    const int8_t level = f.SkillLevel(kCardBurrow);
    if (f.sequenceIndex == 1 && !underOpponent) {
        if (f.frameIndex == 0) {
            // 4.
            if (f.frameTimer < 75) {
                f.vx = f.StickForward() ? 6.0f : f.StickBack() ? -6.0f : 0.0f;
                const int16_t shortest = level >= 4 ? 2 : level >= 3 ? 8 : level >= 2 ? 12 : 15;
                if (f.frameTimer >= shortest && !held)
                    f.frameTimer = 75;
            }
            if (f.frameTimer == 75)
                f.vx = 0.0f;
            if (f.frameTimer == 85) {
                SpawnFacing(f, kBurrowPillar, f.x, f.y, kLayerBehind, 0.5f, 4.0f);
                SpawnFacing(f, kBurrowPillar, f.x, f.y, kLayerBehind, 0.25f, 4.0f);
                SpawnFacing(f, kBurrowPillar, f.x, f.y + 130.0f, kLayerFront, 0.5f, 0.0f);
                f.PlayCharacterSE(1);
                f.NextFrame();
            }
        } else {
            // 6. The travel (frame 0) and the rise (frame 1) are two states, one a frame: the rise
            // begins in the frame after the one that surfaces her.
            f.rotationZ -= 40.0f;
            // With the floor at 0 she climbs from -250, and the seventh step, which would give
            // -110, is held at -115.
            f.y += 20.0f;
            if (f.y > -115.0f)
                f.y = -115.0f;
            // After a hit, Rearm counts six frames before it clears hitResult, so the spin can
            // strike again.
            f.Rearm(5);
        }
    }
    // 5.
    if (f.sequenceIndex == 1 && underOpponent) {
        // The opponent's place is read once, so moving during the wait that follows gets away from
        // the spot. Without a target she stays where she went down.
        if (f.FrameBegins(1, 1) && f.target != nullptr) {
            f.x = f.target->x;
            f.y = f.GetFloorHeight() - 290.0f;
            SpawnFacing(f, kBurrowPillar, f.x, f.GetFloorHeight(), kLayerBehind, 0.0f, 6.0f);
        }
        // The wait before she bursts out shrinks with the level: 20 ticks, then 16 at level 2, 12
        // at level 3 and 5 from level 4.
        if (f.frameIndex == 1 && f.frameTimer >= (level >= 4 ? 5 : level >= 3 ? 12 : level >= 2 ? 16 : 20))
            f.NextSequence();
    }
    // 7.
    if (f.SequenceBegins(2)) {
        if (underOpponent) {
            SpawnFacing(f, kBurrowPillar, f.x, f.y + 130.0f, kLayerFront, 0.5f, 0.0f);
            f.ay = 0.85f;
            f.vy = 35.0f;
            f.vx = 0.0f;
        } else {
            f.ay = 1.25f;
            f.vy = 25.0f;
        }
        f.hitCounter = 1;
        f.hitResult = 0;
    }
    // 8.
    if (f.sequenceIndex == 2) {
        f.vy -= f.ay;
        // 566 gets both switches back as soon as she is above the floor, 565 only on landing.
        if (underOpponent && f.y > f.GetFloorHeight()) {
            f.clampToStage = 1;
            f.snapToFloor = 1;
        }
        // The mask goes at the first frame with vy below zero: the 42nd for 566, the 21st for 565.
        // Testing the sprite ties the frame skip of 566 to that one moment.
        if (f.vy < 0.0f && f.maskSprite) {
            f.DeleteMaskSprite();
            if (underOpponent && f.frameIndex == 0)
                f.NextFrame();
        }
        if (f.sequenceElapsed % 12 == 0)
            f.PlaySE(kSoundSpin);
        f.rotationZ -= 40.0f;
        f.Rearm(5);
        // Refilled every frame, so each Rearm gives 566 another strike, while 565 has just the one
        // hit granted in step 7.
        if (underOpponent)
            f.hitCounter = 1;
        if (f.HasLanded()) {
            f.clampToStage = 1;
            f.snapToFloor = 1;
            f.ResetRenderState();
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.NextSequence();
        }
    }
}

// 570, 572: a mark where she stands, with its marker 228 above it (as long as a slot is free).
void UpdateMark(Gessamy& f) {
    const bool air = f.action == 572;
    if (air && f.sequenceIndex == 0) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(1);
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.SkillEnded())
        return;
    if (air && f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(7)) {
        f.hitResult = 1;
        f.PaySkill(kLightGauge, 60);
        // The cost is paid before the store is tried, so with no free slot she still pays and the
        // sound still plays, but no marker appears.
        if (f.StoreMark(f.x, f.y))
            f.SpawnObject(kMarker, f.x, f.y + 228.0f, f.direction, kLayerBehind, 0.0f, 0.0f, 0.0f,
                          static_cast<float>(f.markCount));
        f.PlayCharacterSE(13);
    }
    if (air && f.FrameBegins(12))
        f.ay = 0.5f;
}

// 571, 573: back to the newest mark.
void UpdateRecall(Gessamy& f) {
    // SkillEnded would send her to the stand in every case; a mark set in the air can leave her
    // above the floor, where she has to fall instead.
    if (f.StepAnimation()) {
        if (!f.IsGrounded()) {
            f.TurnTowardOpponent();
            f.SetAction(kActionFall);
            f.ay = 0.5f;
        } else {
            f.SetAction(kActionStand);
        }
        return;
    }
    if (f.FrameBegins(0, 2)) {
        f.PaySkill();
        f.PlayCharacterSE(15);
        // Spawned before sequence 1 moves her, so it shows at the place she leaves.
        f.SpawnObject(kMarker, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 3.0f);
    }
    if (f.SequenceBegins(1)) {
        // Lowered before it serves as the index: with three marks she goes to entry 2, and two
        // remain for later recalls.
        if (f.markCount > 0)
            --f.markCount;
        f.x = f.markX[f.markCount];
        f.y = f.markY[f.markCount];
        f.PlayCharacterSE(16);
    }
}

}  // namespace

void Gessamy::UpdateSkill421() {
    // The order matters: 560 to 563 are taken by the first two tests, so the one for 566 and below
    // is left with the burrow.
    if (action == 560 || action == 562)
        UpdateJump(*this);
    else if (action == 561 || action == 563)
        UpdateDrop(*this);
    else if (action <= 566)
        UpdateBurrow(*this);
    else if (action == 570 || action == 572)
        UpdateMark(*this);
    else
        UpdateRecall(*this);
}
