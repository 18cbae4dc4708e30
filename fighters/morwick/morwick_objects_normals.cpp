// Morwick's objects of the normal attacks and of her frame:
//   800 the shots of 400..406: 0 the small shot (falling as 1 once it hit), 2 and 3 its glow and
//       ring, 4 the large shot (5 its second stage) of up to six or eight hits, 6 the medium shot,
//       7 and 8 the shards a broken shot scatters;
//   801 the volleys of 410..416: 0 the shot (its flashes 1 and 2 and sparks 3 where it hits), 4
//       the anchor that rides ahead of her and bursts into a ring of ten pairs of shots;
//   848 the aura and sparks: 0 a spark circling her in 307, 1 and 3 drifting sparks, 2 the aura on
//       her while a move holds it;
//   997 the falling stone of her story knock-out: 0 in flight (bouncing off the view's edges), 2 on
//       the ground (shedding debris 3 and glows 4 as the ground shakes);
//   998 the guard flash beside her while she guards.
#include <algorithm>

#include "battle/camera.h"
#include "engine/util/math.h"
#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;
using shared_objects::Dice;
using shared_objects::DiceF;

namespace {

void SetScale(MorwickObject& o, float s) {
    o.scaleX = s;
    o.scaleY = s;
}

// The owner's actions that hold the aura (848, sequence 2) until their point; any other lets it go
// at once.
bool AuraHoldEnds(const Character& owner) {
    // The release point depends on the sequence as well as the frame. For 404..406 the aura is let
    // go after frame 14 of sequence 0 or after frame 12 of sequence 1, and a later sequence holds
    // it again. For 502, 503, 528 and 529, leaving sequence 0 is itself a release.
    const int16_t s = owner.sequenceIndex;
    const int16_t f = owner.frameIndex;
    switch (owner.action) {
        case 522:
        case 523:
            return s == 0 && f > 12;
        case 528:
        case 529:
            return (s == 0 && f > 12) || s != 0;
        case 502:
        case 503:
            return (s == 0 && f > 13) || s != 0;
        case 404:
        case 405:
        case 406:
            return (s == 0 && f > 14) || (s == 1 && f > 12);
        case 542:
        case 543:
            return s > 3;
        case 414:
        case 415:
        case 547:
        case 548:
            // Only the tail of sequence 3 releases here, so sequences 0 to 2 hold the aura however
            // long they run.
            return s == 3 && f > 1;
        default:
            return true;
    }
}

}  // namespace

// Sets up a new object by its action, and by the sequence it was created with where that matters.
// False means the action is none of these five and nothing was touched.
bool MorwickObject::StartNormalObject() {
    switch (action) {
        case kShot:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0 || sequenceIndex == 4 || sequenceIndex == 6) {
                // Hits the shot may spend: one for the small and medium shots, and for the large
                // one eight if P(3) is non-zero, otherwise six. The glow and ring made below start
                // in sequences 2 and 3, which miss this branch, so they create nothing further.
                hitCounter = sequenceIndex == 0 || sequenceIndex == 6 ? 1 : (P(3) != 0.0f ? 8 : 6);
                CreateAt(kShot, x, y, 0, 0, 2);
                CreateAt(kShot, x, y, 0, 0, 3);
            } else if (sequenceIndex == 3) {
                rotationY = 60.0f;
            } else if (sequenceIndex == 7 || sequenceIndex == 8) {
                rotationZ = DiceF(360);
                // A shard gets its velocity once, here. UpdateShot only pulls vy down afterwards,
                // so setting it again each frame would wipe out the fall.
                SetVelocityByAngle(P(0), P(1));
            }
            return true;
        case kVolley:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                SetVelocityByAngle(P(0), P(1));
                hitCounter = 1;
                rotationZ = P(0);
                scaleY = 0.1f;
            } else if (sequenceIndex == 3) {
                SetScale(*this, DiceF(10) * 0.1f + 0.5f);
            } else if (sequenceIndex == 4 && ownerFighter != nullptr) {
                // The anchor remembers where it was created relative to her. UpdateAnchor moves
                // this offset and adds it to her position, so it follows her if she moves.
                objectValues[0] = x - ownerFighter->x;
                objectValues[1] = y - ownerFighter->y;
            }
            return true;
        case kAuraSpark:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                objectValues[0] = P(0);
            } else if (sequenceIndex == 1 || sequenceIndex == 3) {
                objectValues[1] = Dice(100) < 50 ? 1.0f : -1.0f;
            } else if (sequenceIndex == 2) {
                SetScale(*this, 0.0f);
                // The part of the full size still missing. UpdateAuraSpark shrinks it and shows 1
                // minus it, which is why the aura starts at scale 0.
                objectValues[0] = 1.0f;
            }
            return true;
        case kFallingStone:
            vx = 5.0f;
            vy = 20.0f;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 3) {
                SetScale(*this, DiceF(10) * 0.1f + 0.5f);
                rotationZ = DiceF(360);
                objectValues[1] = Dice(100) < 50 ? 1.0f : -1.0f;
            } else if (sequenceIndex == 4) {
                rotationZ = -90.0f;
            }
            return true;
        case kGuardFlash:
            OnCommonActionStart();
            return true;
        default:
            return false;
    }
}

// True tells that the action was handled here, even when the object ended itself during the call.
bool MorwickObject::UpdateNormalObject() {
    switch (action) {
        case kShot:
            UpdateShot();
            return true;
        case kVolley:
            UpdateVolley();
            return true;
        case kAuraSpark:
            UpdateAuraSpark();
            return true;
        case kFallingStone:
            UpdateFallingStone();
            return true;
        case kGuardFlash:
            shared_objects::UpdateGuardFlash(*this, 0.0f);
            return true;
        default:
            return false;
    }
}

void MorwickObject::ScatterShards(int count) {
    ScatterShardsOf(kShot, count, 7);
}

// Throws shards from within about 10 units of the centre. Negative angles point up, so the draw
// spreads them over the upper half circle. The kind drawn is the sequence, 7 or 8, so an action
// passed in must have its shards at those two sequences.
void MorwickObject::ScatterShardsOf(int16_t shardAction, int count, uint32_t speedDraw) {
    for (int i = 0; i < count; ++i) {
        const float atX = x + 10.0f - DiceF(20);
        const float atY = y + 10.0f - DiceF(20);
        const float angle = -DiceF(180);
        const float speed = DiceF(speedDraw) + 5.0f;
        const float kind = DiceF(2) + 7.0f;
        CreateAt(shardAction, atX, atY, angle, speed, kind);
    }
}

// The glow shrinks slowly and fades only from its frame 1 on. False tells UpdateShot to end the
// frame without the bounds test and the step.
bool MorwickObject::UpdateShotDecoration() {
    if (sequenceIndex == 2) {
        SetScale(*this, scaleX - 0.005f);
        return frameIndex < 1 || Fade(20, true, Tint::kToBlue);
    }
    // The ring's growth follows a cosine, so it bursts open and then settles. Counting from 0, the
    // angle is 6 on the first frame and the scale gains about 0.21; after 15 frames it stays at 90
    // and the gain is only 0.01.
    objectValues[0] = std::min(90.0f, objectValues[0] + 6.0f);
    SetScale(*this, scaleX + 0.2f * CosDeg(objectValues[0]) + 0.01f);
    return Fade(10, true, Tint::kToBlue);
}

// Runs one frame of any 800 sequence. Branches that return early skip the shared bounds test and
// animation step at the end.
void MorwickObject::UpdateShot() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            if (OwnerHurtEnds(0, 1, 4))
                return;
            SetVelocityByAngle(P(0), P(1));
            rotationZ = P(0);
            if (hitResult != 0) {
                // From the next frame sequence 1 runs, which does not rebuild the velocity from
                // P(0) and P(1), so the backward and upward knock set here survives and gravity
                // bends it.
                NextSequence();
                vx = -(DiceF(50) * 0.1f) - 2.0f;
                vy = DiceF(50) * 0.1f + 4.0f;
                return;
            }
            shared_objects::Move(*this);
            break;
        case 1:
            vy -= 0.4f;
            rotationZ += 12.0f;
            if (!Fade(10, true))
                return;
            shared_objects::Move(*this);
            break;
        case 2:
        case 3:
            if (!UpdateShotDecoration())
                return;
            break;
        case 4:
        case 5:
            if (!UpdateLargeShot())
                return;
            break;
        case 6:
            if (OwnerHurtEnds(0, 1, 2))
                return;
            SetVelocityByAngle(P(0), P(1));
            if (hitResult != 0) {
                NextSequence();
                ScatterShards(4);
                shared_objects::End(*this);
                return;
            }
            shared_objects::Move(*this);
            break;
        case 7:
        case 8:
            vy -= 0.35f;
            if (!Fade(7, false))
                return;
            shared_objects::Move(*this);
            break;
        default:
            break;
    }
    // A helper may have ended the object during the switch, so this is asked before stepping it.
    if (shared_objects::Ended(*this) || !WithinBounds(-100.0f, 1380.0f, -200.0f, 1260.0f))
        return;
    Step();
}

// 800, sequences 4 and 5: it speeds up to 17.5, slows to 3 while in contact and is ready again 5
// frames on (at once after a guard in sequence 4); passing to sequence 5 with 3 hits left, it
// keeps its frame. Its last hit, or a lost clash, breaks it into six shards. False when the frame
// ended here.
bool MorwickObject::UpdateLargeShot() {
    if (OwnerHurtEnds(0, 2, 5))
        return false;
    SetVelocityByAngle(P(0), P(1));
    // Raised after the velocity was set, so the gain shows a frame later: a launch at 10 flies at
    // 10, 12, 14, 16 and then 17.5.
    P(1) = std::min(17.5f, P(1) + 2.0f);
    rotationZ = P(0);
    if (hitResult != 0) {
        // A lost clash spends all remaining hits at once, so the test below breaks the shot in
        // this same frame.
        if (hitResult == 4)
            hitCounter = 0;
        CheckGuardedCount(15);
        if (hitCounter <= 0) {
            SetSequence(7);
            ScatterShards(6);
            shared_objects::End(*this);
            return false;
        }
        // Replaces the gain above on each frame of contact, so the slow speed holds until
        // hitResult is cleared; the shot then picks up 2 a frame again.
        P(1) = 3.0f;
        int16_t& step = objectCounters[0];
        // Five frames of contact count step from 0 to 5 and the sixth clears hitResult, which lets
        // the shot connect again.
        if (step >= 5 || (sequenceIndex == 4 && hitResult == 6)) {
            step = 0;
            hitResult = 0;
            if (sequenceIndex == 4 && hitCounter <= 3) {
                // The frame is saved before the change of sequence and put back after it, so the
                // animation carries on from the same point.
                const int16_t frame = frameIndex;
                NextSequence();
                SetFrame(frame);
                return false;
            }
        } else {
            ++step;
        }
    }
    shared_objects::Move(*this);
    return true;
}

void MorwickObject::UpdateVolley() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            if (OwnerHurtEnds(0, 0, 5))
                return;
            // Must come before the test of hitCounter, so that a count used up in this call bursts
            // the shot in the same frame.
            CheckGuardedCount(5);
            if (hitCounter <= 0) {
                CreateAt(kVolley, x, y, 0, 0, 1);
                CreateAt(kVolley, x, y, 0, 0, 2);
                for (int i = 0; i < 6; ++i) {
                    const float angle = DiceF(360);
                    const float speed = DiceF(10) + 5.0f;
                    CreateAt(kVolley, x, y, angle, speed, 3);
                }
                shared_objects::End(*this);
                return;
            }
            if (!WithinBounds(-100.0f, 1380.0f, -200.0f, 960.0f))
                return;
            break;
        case 1:
        case 2:
            SetScale(*this, sequenceIndex == 1 ? scaleX + 0.1f : scaleX * 0.85f);
            if (!Fade(15, false, Tint::kToRed))
                return;
            break;
        case 3:
            // The sparks lose 5% of their speed a frame: one thrown at 10 is down to about 3.6
            // after 20 frames, when the fade begins.
            P(1) *= 0.95f;
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed > 19 && !Fade(10, false, Tint::kToRed))
                return;
            break;
        case 4:
            // The anchor's last step fades it without looking at the result, so the end is checked
            // here as well.
            if (UpdateAnchor() || shared_objects::Ended(*this))
                return;
            break;
        default:
            break;
    }
    MoveAndStep();
}

// 801, sequence 4: it rides ahead of her, slowing by 3 a frame; where its speed runs out her move
// counts as having hit and it bursts into a ring of ten pairs of shots, then stays with her until
// her move ends or reaches its sequence 3, and fades. The frame of the burst and the frame it
// finds her move over end here, without the move and step.
bool MorwickObject::UpdateAnchor() {
    Character* owner = ownerFighter;
    // The step is 0 while it travels, 1 once it has burst and stands with her, and 2 while it
    // fades.
    int16_t& step = objectCounters[0];
    // When this is true the owner is not null. standAtOwner and the uses of owner in steps 0 and 1
    // rely on it, so both steps test it first.
    const bool ownerHolds = owner != nullptr && (OwnerInRange(410, 411) || OwnerInRange(414, 415));
    const auto standAtOwner = [&] {
        x = owner->x + objectValues[0];
        y = owner->y + objectValues[1];
    };
    if (step == 0) {
        if (!ownerHolds) {
            step = 2;
            return true;
        }
        SetVelocityByAngle(P(0), P(1));
        // With a start speed of 30 it advances by 30, 27 and so on down to 6, 162 units in nine
        // frames. The tenth frame brings the speed to 0 and bursts without advancing.
        P(1) -= 3.0f;
        if (P(1) > 0.0f) {
            // The offset is in stage coordinates while vx is relative to the facing, hence the
            // sign.
            objectValues[0] += vx * static_cast<float>(direction);
            objectValues[1] += vy;
            standAtOwner();
            return false;
        }
        P(1) = 0.0f;
        step = 1;
        owner->hitResult = 1;
        for (int i = 0; i < 10; ++i) {
            // The angles run 18, 54, 90 up to 342 on an ellipse 20 wide and 45 high to each side.
            // At 18 the pair leaves at angle 3.1 and speed 21.9; at 90, the lowest point, it
            // leaves at 10 and 20. The ring therefore opens outwards as it flies. Only the four
            // angles from 126 to 234 get layer 1.
            const float a = static_cast<float>(36 * i + 18);
            const float atX = x + static_cast<float>(direction) * CosDeg(-a) * 20.0f;
            const float atY = y + SinDeg(-a) * 45.0f;
            const int32_t layer = a > 90.0f && a < 270.0f ? 1 : -1;
            shared_objects::Spawn(*this, kVolley, atX, atY, direction, layer, 10.0f * SinDeg(a),
                                  2.0f * CosDeg(a) + 20.0f, 0.0f);
            shared_objects::Spawn(*this, kVolley, atX, atY, direction, layer, 10.0f * SinDeg(a),
                                  2.0f * CosDeg(a) + 20.0f, 2.0f);
        }
        owner->PlayCharacterSE(1);
        return true;
    }
    if (step == 1) {
        if (!ownerHolds) {
            step = 2;
            return true;
        }
        standAtOwner();
        // Cleared because UpdateVolley still calls MoveAndStep, which would otherwise carry it off
        // its place beside her.
        vx = vy = 0.0f;
        // The fade starts on the next frame; this one still stands with her.
        if (owner->sequenceIndex == 3)
            step = 2;
        return false;
    }
    vx = vy = 0.0f;
    Fade(10, false);
    return false;
}

// Every sequence here needs her, if only for the hit stop read at the end, so without an owner the
// object ends first.
void MorwickObject::UpdateAuraSpark() {
    Character* owner = ownerFighter;
    if (owner == nullptr) {
        shared_objects::End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0: {
            if (owner->action != 307) {
                shared_objects::End(*this);
                return;
            }
            float& angle = objectValues[0];
            // The circling pauses during her hit stop. At 15 degrees a frame a full circle takes
            // 24 frames, and passing 360 restarts it at exactly 0.
            if (owner->hitStop == 0) {
                angle += 15.0f;
                if (angle >= 360.0f)
                    angle = 0.0f;
            }
            // The layer changes every half circle, so the spark passes on both sides of her.
            layer = static_cast<uint8_t>(angle >= 0.0f && angle <= 180.0f ? -1 : 1);
            if (owner->frameIndex < 7) {
                // A tilted ellipse centred 100 above her origin. With P(1) at 100 and facing 1,
                // angle 0 lies at +100, +125, angle 90 at 0, +150 and angle 180 at -100, +75.
                x = owner->x + static_cast<float>(direction) * CosDeg(angle) * P(1);
                y = owner->y + 100.0f + 0.5f * P(1) * SinDeg(angle) + 0.25f * P(1) * CosDeg(angle);
            } else {
                // From her frame 7 on it stays where it is and is drawn out into a thin upright
                // line. From a scale of 1 the width falls below 0.05 on the 19th frame.
                scaleX *= 0.85f;
                scaleY += 0.1f;
                if (scaleX < 0.05f) {
                    shared_objects::End(*this);
                    return;
                }
            }
            break;
        }
        case 1:
        case 3:
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(0.5f, P(1) - 0.5f);
            // Moved by hand because the end of this method only steps the animation. The vertical
            // part is cut to 15%, which keeps the drift nearly level.
            x += vx * static_cast<float>(direction);
            y += 0.15f * vy;
            rotationZ += objectValues[1];
            SetScale(*this, scaleX + 0.02f);
            if (!Fade(5, true))
                return;
            break;
        case 2: {
            int16_t& step = objectCounters[0];
            if (step == 0) {
                float& growth = objectValues[0];
                // The scale goes 0.15, 0.28, 0.39 and so on, fast at first. On the 29th frame the
                // remainder is under 0.01 and is set to 0, so the aura rests at exactly full size.
                growth *= 0.85f;
                if (growth <= 0.01f)
                    growth = 0.0f;
                SetScale(*this, 1.0f - growth);
                FollowOwner(0, 0);
                if (AuraHoldEnds(*owner))
                    step = 1;
            }
            // Let go, it opens out and fades from that very frame.
            if (step == 1) {
                scaleX += 0.1f;
                scaleY *= 0.95f;
                if (!Fade(10, true))
                    return;
            }
            break;
        }
        default:
            break;
    }
    // It freezes with its owner.
    if (owner->hitStop != 0)
        return;
    // Her hit stop holds back just this step; the movement, scaling and fading in the switch have
    // already run for the frame.
    if (!Step())
        return;
    // Asked after the step, so a sequence that has just begun means the animation came round
    // again: the spark of sequence 1 plays once and goes.
    if (sequenceIndex == 1 && shared_objects::SequenceJustBegun(*this))
        shared_objects::End(*this);
}

void MorwickObject::UpdateFallingStone() {
    Morwick* owner = Owner();
    switch (sequenceIndex) {
        case 0: {
            // The direction of travel on the stage. The stone turns back only when it is outside
            // an edge and still heading outwards; testing the position alone would flip it every
            // frame until it was back inside.
            const float heading = static_cast<float>(direction) * vx;
            if ((x > CCameraInstance.viewRight && heading > 0.0f) || (x < CCameraInstance.viewLeft && heading < 0.0f))
                vx = -vx;
            // From its start at 20 the upward speed is used up after 80 frames, and then the stone
            // falls.
            vy -= 0.25f;
            pivotOffsetX = 3.0f;
            pivotOffsetY = 45.0f;
            rotationZ -= 48.0f;
            if (y <= 0.0f) {
                // Everything is zeroed before the MoveAndStep below, so the landed stone neither
                // sinks nor slides. Since the sequence changes too, the landing and the stage
                // passed to her happen once.
                vx = vy = y = rotationZ = 0.0f;
                NextSequence();
                if (owner != nullptr)
                    owner->storyKoStage = 2;
            }
            MoveAndStep();
            return;
        }
        case 2:
            y = GetFloorHeight();
            if (OwnerIn(kFinalBattle)) {
                shared_objects::End(*this);
                return;
            }
            if (owner != nullptr && owner->actionCounters[1] == 3 && objectCounters[0] == 0)
                shared_objects::SpawnChild(*this, kFallingStone, x, y, direction, 1, -90.0f, 0.0f, 4.0f);
            if (owner != nullptr && owner->actionCounters[1] == 2 && sequenceElapsed % 2 == 0) {
                // The debris flies within about 15 degrees of straight up, which is -90, at 20 to
                // 50, one piece every second frame while she holds this counter at 2.
                const float angle = -75.0f - DiceF(30);
                const float speed = DiceF(30) + 20.0f;
                CreateAt(kFallingStone, x, y, angle, speed, 3);
            }
            Step();
            return;
        case 3:
            rotationZ += objectValues[1];
            objectValues[1] *= 0.99f;
            SetVelocityByAngle(P(0), P(1));
            // Spin and speed die away by 1% and 2% a frame, so by the time the fade starts at
            // frame 15 about three quarters of the speed is left.
            P(1) *= 0.98f;
            if (sequenceElapsed >= 15 && !Fade(10, false))
                return;
            shared_objects::Move(*this);
            if (!WithinBounds(-100.0f, 1380.0f, -280.0f, 1080.0f))
                return;
            Step();
            return;
        case 4:
        case 5:
            // The glow takes its position from the stone each frame, so it cannot go on without a
            // parent.
            if (parent == nullptr || OwnerIn(kFinalBattle)) {
                shared_objects::End(*this);
                return;
            }
            x = parent->x;
            y = parent->y;
            Step();
            return;
        default:
            // Sequence 1, entered on landing, has no case of its own and only plays its animation
            // here.
            Step();
            return;
    }
}
