// The objects of Ferrow's skills of move slot 0: the homing missile 810 (0 the missile; 1 and 8 its
// explosion rings, 2 sparks, 3 exhaust, 4 the launch flash, 5 the muzzle pop, 6 and 7 debris), the
// bolt 811 that bursts into eight shards (0 the bolt; 1 and 6 hit flashes, 2 the shock flash, 3 a
// flash, 4 the muzzle pop, 5 exhaust, 7 a shard, 8, 10 and 11 the shards' rings, 9 sparks) and the
// held orb 812 (0 the orb, 1 a fragment, 2 the fizzle, 3 a fragment's blast, 4 a flash, 5 the
// muzzle pop, 6 a glow, 7 exhaust). L is the owner's level of the skill's card.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ferrow/ferrow_ids.h"
#include "fighters/ferrow/ferrow_object.h"

using namespace ferrow_ids;
using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::SetScale;

namespace {

// The hitResult value that the held orb and its blasts clear again, giving a hit back, instead of
// taking it as the end of their attack.
constexpr int32_t kGuarded = 6;

// Exhaust 35 behind the object, drifting back along its heading with a little spread.
void Exhaust(FerrowObject& o, int16_t id, float heading, float sequence) {
    // Taking 7 from a draw of 14 centres the spread on the opposite of the heading, so a heading
    // of 0 sends exhaust out at about 173 to 187.
    const float spread = DiceF(14) - 7.0f;
    shared_objects::Spawn(o, id, o.BehindX(), o.BehindY(), o.direction, 1, heading + 180.0f + spread, 10.0f,
                          sequence);
}

}  // namespace

// ---- 810: the homing missile ----

void FerrowObject::StartMissile() {
    skillIndex = 0;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 1;
            rotationZ = P(0);
            return;
        case 1:
        // Both rings start at a fifth of full size, and UpdateMissile runs them through the same
        // UpdateRing call. Only the sequence chosen at the explosion differs.
        case 8:
            SetScale(*this, 0.2f);
            return;
        case 2:
            StartSpark();
            return;
        case 3:
            StartPuff();
            return;
        case 4:
            StartFlash();
            return;
        case 5:
            StartPop();
            return;
        case 6:
        case 7:
            StartSwirl(0.1f, 15);
            return;
        default:
            return;
    }
}

void FerrowObject::UpdateMissile() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            if (Shatter(0, 3, 5))
                return;
            // The order matters: steering comes first, then the sprite is turned to P(0), and the
            // flashes and exhaust below use that same heading, so picture, trail and flight agree
            // within one update.
            SteerTowardOpponent(0.0f, 0.4f, 100.0f);
            rotationZ = P(0);
            if (sequenceElapsed == 0 || sequenceElapsed == 5 || sequenceElapsed == 10)
                SpawnHere(kMissile, P(0), 0.0f, 4.0f);
            if (sequenceElapsed % 2 == 0)
                Exhaust(*this, kMissile, P(0), 3.0f);
            // The missile gains 0.5 speed per update, so a start of 5 becomes 10 after ten
            // updates. No cap is applied here; the 179-frame limit below bounds the growth.
            P(1) += 0.5f;
            Aim();
            shared_objects::Move(*this);
            CheckGuardedCount(0);
            // A hit, a guard, a clash or old age all lead to the same explosion, since any nonzero
            // result counts.
            if (hitResult != 0 || sequenceElapsed >= 179) {
                Owner().PlayCharacterSE(6);
                // From level 3 on the explosion uses ring 8 instead of ring 1.
                SpawnHere(kMissile, 0.0f, 0.0f, Owner().skillLevels[0] >= 3 ? 8.0f : 1.0f);
                for (int i = 0; i < 8; ++i) {
                    const float angle = DiceF(360);
                    // Speeds run from 15 to about 20, and the angle is drawn separately for each
                    // spark, so the eight can bunch together.
                    const float speed = 15.0f + DiceF(50) * 0.1f;
                    SpawnHere(kMissile, angle, speed, 2.0f);
                }
                // Two pieces of each debris kind. UpdateSwirl is told which kind it moves by the
                // test for sequence 7.
                for (const float debris : {6.0f, 6.0f, 7.0f, 7.0f})
                    SpawnHere(kMissile, 0.0f, 0.0f, debris);
                End(*this);
                return;
            }
            break;
        case 1:
        case 8:
            UpdateRing(4);
            break;
        case 2:
            UpdateSpark();
            break;
        case 3:
            UpdatePuff();
            break;
        case 4:
            UpdateFlash();
            break;
        case 5:
            UpdatePop();
            break;
        case 6:
        case 7:
            UpdateSwirl(sequenceIndex == 7);
            break;
        default:
            break;
    }
    // The shared update routines above may have ended the object without leaving this function, so
    // that is checked before the stage test and the animation step touch it again.
    if (Ended(*this) || !StayOnStage())
        return;
    if (Step() && (Entered(1) || Entered(2) || Entered(8)))
        End(*this);
}

// ---- 811: the bolt that bursts into eight shards ----

void FerrowObject::StartShardBolt() {
    skillIndex = 4;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 1;
            rotationZ = P(0);
            return;
        case 1:
        case 6:
            hitCounter = 1;
            return;
        case 3:
            StartFlash();
            return;
        case 4:
            StartPop();
            return;
        // Rings 8, 10 and 11 share one start and one update. They begin at 0.2 with a hit ready,
        // so they can already strike while they grow.
        case 8:
        case 10:
        case 11:
            hitCounter = 1;
            SetScale(*this, 0.2f);
            return;
        case 9:
            StartSpark();
            return;
        default:
            return;
    }
}

void FerrowObject::UpdateShardBolt() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int8_t level = Owner().skillLevels[4];
    switch (sequenceIndex) {
        case 0:
            if (Shatter(0, 0, 4))
                return;
            // The bolt slows by 0.4 per update down to 2.0: a start of 10 reaches that floor after
            // 20 updates, well before the burst at 30 frames.
            P(1) = std::max(2.0f, P(1) - 0.4f);
            Aim();
            shared_objects::Move(*this);
            CheckGuardedCount(0);
            if (sequenceElapsed % 2 == 0)
                Exhaust(*this, kShardBolt, P(0), 5.0f);
            // The bolt bursts on any result or at 30 frames, at the place Move has just brought it
            // to.
            if (sequenceElapsed >= 30 || hitResult != 0) {
                SpawnHere(kShardBolt, 0.0f, 0.0f, 2.0f);
                SpawnHere(kShardBolt, 0.0f, 0.0f, 6.0f);
                for (int i = 0; i < 8; ++i) {
                    // Heading, speed, sequence and lifetime. The shards stand 45 degrees apart
                    // starting from the bolt's own heading, and at level 4 they leave at 15 + 10 =
                    // 25. The lifetime is a fourth value, so this goes through CreateObject.
                    const float shard[] = {P(0) + 45.0f * static_cast<float>(i), 15.0f + 2.5f * level, 7.0f, 15.0f};
                    CreateObject(kShardBolt, x, y, direction, 1, shard, 4);
                }
                End(*this);
                return;
            }
            break;
        case 1:
        case 6:
            // The flash shrinks from the start but fades only from frame 1 on, so frame 0 shows at
            // its full opacity.
            shared_objects::MultiplyScale(*this, 0.99f);
            if (frameIndex >= 1)
                Fade(10, false, true, true);
            break;
        case 2:
            AddScale(*this, 0.3f);
            Fade(20, false, false, false);
            break;
        case 3:
            UpdateFlash();
            break;
        case 4:
            UpdatePop(3);
            break;
        case 5:
            UpdatePuff();
            break;
        case 7:
            // The shard keeps nine tenths of its speed per update: 25, 22.5, 20.25 and so on. Most
            // of its travel therefore falls in its first updates, and it has nearly stopped when
            // it bursts.
            P(1) = std::max(0.0f, P(1) * 0.9f);
            Aim();
            shared_objects::Move(*this);
            // P(3) starts at 15 and is lowered after the move, so the shard bursts on its
            // fifteenth update, at its final position.
            P(3) -= 1.0f;
            if (P(3) <= 0.0f) {
                Owner().PlayCharacterSE(16);
                SpawnHere(kShardBolt, 0.0f, 0.0f, 6.0f);
                // The level picks the ring: 8 below level 2, 10 for levels 2 and 3, 11 from level
                // 4. It is drawn in the layer behind, while flash 6 keeps the default layer.
                SpawnHere(kShardBolt, 0.0f, 0.0f, level < 2 ? 8.0f : level < 4 ? 10.0f : 11.0f,
                          shared_objects::kLayerBehind);
                for (int i = 0; i < 4; ++i) {
                    const float angle = DiceF(360);
                    const float speed = 10.0f + DiceF(10);
                    SpawnHere(kShardBolt, angle, speed, 9.0f, shared_objects::kLayerBehind);
                }
                End(*this);
                return;
            }
            break;
        case 8:
        case 10:
        case 11:
            UpdateShardRing();
            break;
        case 9:
            UpdateSpark(1.0f, 5);
            break;
        default:
            break;
    }
    // Shard, bolt and ring can all be finished by now. The rest must run only on an object that is
    // still alive and on the stage.
    if (Ended(*this) || !StayOnStage())
        return;
    if (Step() && Entered(1))
        End(*this);
}

// A shard's ring: armed while it grows, one hit once grown, then it shrinks away.
void FerrowObject::UpdateShardRing() {
    if (frameIndex == 0) {
        if (scaleX < 1.0f) {
            // From 0.2 the ring grows by 0.2 per update and is full after about four. The scale is
            // then set to exactly 1.0 so that rounding in the sums does not carry on.
            AddScale(*this, 0.2f);
            if (scaleX >= 1.0f) {
                SetScale(*this, 1.0f);
                // A hit used up during growth is given back here, so the full-size ring can strike
                // once more. The counter set with it marks the ring as grown.
                hitCounter = 1;
                objectCounters[1] = 1;
            }
        }
        // Once grown, the ring flickers between 1.0 on even frames and 1.1 on odd ones. The scale
        // does not drop below 1.0 in this frame again, so the growth branch does not rerun.
        if (objectCounters[1] == 1)
            SetScale(*this, 1.0f + 0.1f * static_cast<float>(sequenceElapsed % 2));
        CheckGuardedCount(0);
        // Both conditions are needed: a hit spent early must not shrink the ring before it has
        // reached full size.
        if (hitCounter == 0 && scaleX >= 1.0f) {
            NextFrame();
            return;
        }
    }
    if (frameIndex == 1) {
        // Shrinking by 0.1 per update takes about ten updates, and ending at zero keeps the scale
        // from turning negative and drawing the ring mirrored.
        AddScale(*this, -0.1f);
        if (scaleX <= 0.0f)
            End(*this);
    }
}

// ---- 812: the held orb ----

void FerrowObject::StartHeldOrb() {
    skillIndex = 8;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            // The orb's first update reads vx and vy for its rotation before it calls Aim itself,
            // so they must be filled in here.
            Aim();
            return;
        case 1:
            hitCounter = 1;
            Aim();
            // The fragment's launch is bent after Aim: less sideways speed and 7.5 more downward.
            // Its update does not call Aim again, because that would throw these changes away
            // along with the fall gathered since.
            vx *= 0.75f;
            vy -= 7.5f;
            return;
        case 3:
            hitCounter = 1;
            return;
        case 4:
            StartFlash();
            return;
        case 5:
            StartPop();
            return;
        case 7:
            StartPuff();
            return;
        default:
            return;
    }
}

namespace {

void Fizzle(FerrowObject& o, bool sound) {
    // The sound is left out when the orb simply runs out of time, while the burst and the
    // cancelled orb play it.
    if (sound)
        o.Owner().PlayCharacterSE(2);
    o.SpawnHere(kHeldOrb, 0.0f, 0.0f, 2.0f);
    o.SpawnHere(kHeldOrb, 0.0f, 0.0f, 6.0f);
}

// A new skill or spell card (or a new orb) fizzles the orb out.
bool OwnerMovedOn(const FerrowObject& o) {
    const Ferrow& f = o.Owner();
    // Only actions 500 to 699 can cancel the orb, so walking, being hit or anything else outside
    // that range leaves it alone.
    if (f.action < 500 || f.action > 699)
        return false;
    if (f.action != 510 && f.action != 511)
        return true;
    // Actions 510 and 511 are the orb's own skill, so they count only on their very first frame.
    // Action 525 cancels the orb at once, while 511 in sequence 1 does not.
    return f.sequenceIndex == 0 && f.frameIndex == 0;
}

}  // namespace

void FerrowObject::UpdateHeldOrb() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int8_t level = Owner().skillLevels[8];
    switch (sequenceIndex) {
        case 0: {
            if (Shatter(0, 3, 8))
                return;
            if (sequenceElapsed == 0 || sequenceElapsed == 5 || sequenceElapsed == 10)
                SpawnHere(kMissile, P(0), 0.0f, 4.0f);
            if (sequenceElapsed % 2 == 0)
                Exhaust(*this, kHeldOrb, rotationZ, 7.0f);
            // The rotation comes from the velocity of the previous update, since Aim below has not
            // yet applied the new speed. The angle is negated because the picture turns the
            // opposite way from the heading.
            rotationZ = -Atan2Deg(vy, vx);
            // The orb loses 6 percent of its speed per update and then creeps on at 0.5, so a held
            // orb does not come to a full stop.
            P(1) = std::max(0.5f, P(1) * 0.94f);
            Aim();
            // P(3) tells which button holds the orb, 1 or 2. Letting go sets it to 0, and pressing
            // again does not restore it because nothing here sets it back.
            if ((P(3) == 1.0f && Owner().buttons[1] == 0) || (P(3) == 2.0f && Owner().buttons[2] == 0))
                P(3) = 0.0f;
            // This comes before the burst test, so an orb cancelled on the frame it would have
            // burst makes no fragments.
            if (OwnerMovedOn(*this)) {
                Fizzle(*this, true);
                End(*this);
                return;
            }
            // The orb bursts only after the button is released, and then after 44 frames or on a
            // result. While it is held, neither age nor a hit sets the fragments free.
            if ((sequenceElapsed > 44 || hitResult != 0) && P(3) == 0.0f) {
                Fizzle(*this, true);
                // Level 0 gives 4 pieces and level 4 gives 12. The lower bound of 1 keeps the
                // division below from meeting zero if the level were negative.
                const int32_t pieces = std::max(1, 2 * level + 4);
                for (int32_t i = 0; i < pieces; ++i) {
                    // The pieces are spread evenly and then shifted at random: with 12 pieces,
                    // number 3 starts from 90 degrees and gains up to about 40.
                    const float angle = static_cast<float>(360 * i / pieces) + DiceF(40);
                    const float speed = 6.0f + DiceF(20) * 0.1f;
                    SpawnHere(kHeldOrb, angle, speed, 1.0f);
                }
                End(*this);
                return;
            }
            // The longest an orb can be held: 180 frames at level 0, 300 at level 4. A released
            // orb has burst before this, so what ends here was still held, and it leaves no
            // fragments.
            if (sequenceElapsed >= (level + 6) * 30) {
                Fizzle(*this, false);
                End(*this);
                return;
            }
            shared_objects::Move(*this);
            // A guard gets this far only while the button is held, because the burst test above
            // takes any result once P(3) is 0. The orb then forgets the guard and gets its hit
            // back.
            if (hitResult == kGuarded) {
                hitResult = 0;
                ++hitCounter;
            }
            break;
        }
        case 1:
            if (Shatter(0, 0, 4))
                return;
            // The fall speeds up by 0.5 per update, and the rotation is taken afterwards so that
            // the fragment points along its new path.
            vy -= 0.5f;
            rotationZ = -Atan2Deg(vy, vx);
            // The test looks one step ahead: at height 10 with vy -12 and the floor at 0, the next
            // move would end at -2. The blast goes off at height 10 and does not sink into the
            // floor.
            if (GetFloorHeight() >= y + vy || hitResult != 0) {
                Owner().PlayCharacterSE(2);
                SpawnHere(kHeldOrb, 0.0f, 0.0f, 3.0f);
                SpawnHere(kHeldOrb, 0.0f, 0.0f, 6.0f);
                End(*this);
                return;
            }
            shared_objects::Move(*this);
            break;
        case 2:
        case 3:
            // Fizzle and blast share frame 0, flickering between 1.0 and 1.1, and part ways only
            // in the later frames.
            if (frameIndex == 0) {
                SetScale(*this, 1.0f + 0.1f * static_cast<float>(sequenceElapsed % 2));
                if (hitResult == kGuarded) {
                    hitResult = 0;
                    ++hitCounter;
                }
                // The count goes up only while a result is pending and hits remain, because the
                // increment is the last condition. On the sixth such update the result is cleared
                // and the blast can hit again.
                if (hitResult != 0 && hitCounter > 0 && ++objectCounters[0] > 5) {
                    objectCounters[0] = 0;
                    hitResult = 0;
                }
            } else if (sequenceIndex == 2) {
                // The fizzle shrinks to nothing and must be ended at zero. The blast below barely
                // shrinks and leaves its disappearance to Fade.
                AddScale(*this, -0.1f);
                if (scaleX <= 0.0f)
                    End(*this);
            } else {
                shared_objects::MultiplyScale(*this, 0.99f);
                Fade(8, false, true, true);
            }
            break;
        case 4:
            UpdateFlash();
            break;
        case 5:
            UpdatePop();
            break;
        case 6:
            AddScale(*this, 0.2f);
            Fade(20, false, false, false);
            break;
        case 7:
            UpdatePuff();
            break;
        default:
            break;
    }
    // Sequences 2 to 7 reach this point even when their update ended them, so the object's state
    // is checked before it is stepped.
    if (Ended(*this) || !StayOnStage())
        return;
    if (Step() && Entered(1))
        End(*this);
}
