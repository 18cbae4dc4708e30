// The objects of Quessa's story actions and her support objects: the orbs of the barrage 900
// (710) that spiral out from her hand and leave along their tangent, the bouncing comet 910 (720,
// 721), the great beams 920 (730 across the stage, 733 aimed at the floor), the charge particles
// 970 that gather into her hand, the guard glint 998 and the scenario carrier 999. The story
// objects scale with the battle's computer difficulty. Each handler runs its sequence's rules in
// their order, then its tail. Random draws in the order written.
#include <algorithm>
#include <cmath>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_behaviours.h"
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

constexpr int16_t kBeamMask = 995;

// The battle's computer difficulty, 0..3 (the story objects only run in story battles).
int32_t Difficulty() {
    // The clamp also makes the value a valid index into the four-row tables below: a stored 5
    // would read row 3.
    return std::clamp(static_cast<int32_t>(BattleStateInstance.difficulty), 0, 3);
}

// The frame point of the owner's current frame, in stage coordinates.
float OwnerPointX(const QuessaObject& o) {
    // Needs an owner. The frame point is mirrored by her direction, and its y is subtracted below
    // because frame points count downwards while stage y rises.
    const CharacterEx& q = *o.ownerFighter;
    return q.x + static_cast<float>(q.direction) * static_cast<float>(q.FramePointX(kFrameSpawnPoint));
}
float OwnerPointY(const QuessaObject& o) {
    const CharacterEx& q = *o.ownerFighter;
    return q.y - static_cast<float>(q.FramePointY(kFrameSpawnPoint));
}

// Both ends belong to the range.
bool OwnerInRange(const QuessaObject& o, int16_t first, int16_t last) {
    const int16_t a = o.OwnerAction();
    return a >= first && a <= last;
}
// Fade a / -a with blue and red lowered by a.
bool FadeBlueRed(QuessaObject& o, int32_t a) {
    o.TakeColour(a, 0, a);
    return o.Fade(a, a);
}

}  // namespace

// ---- 900: the barrage's orbs ----

namespace {

// On their spiral around her hand until her barrage's recovery, then along the tangent.
bool UpdateBarrageOrb(QuessaObject& o) {
    // c[0] is 0 on the spiral and 1 once the orb has been let go. The owner being hurt ends it in
    // both phases.
    int16_t* c = o.objectCounters;
    if (o.OwnerHurt()) {
        o.Die();
        return false;
    }
    o.CheckGuardedCount(20);
    o.rotationZ += o.objectValues[2];
    if (c[0] == 0) {
        if (o.OwnerAction() == 710) {
            if (o.OwnerSequence() < 3) {
                // P(3) is the turn per frame and the radius P(1) grows by 1. The centre is read
                // anew each frame, so the spiral moves along with her hand.
                o.P(0) += o.P(3);
                o.P(1) += 1.0f;
                o.x = OwnerPointX(o) + static_cast<float>(o.direction) * o.P(1) * CosDeg(-o.P(0));
                o.y = OwnerPointY(o) + o.P(1) * SinDeg(-o.P(0));
            } else {
                o.hitCounter = 1;
                // A contact from the spiral must not remain, or the orb would burst in its first
                // free frame.
                o.hitResult = 0;
                c[0] = 1;
                // Turns the circling into a straight speed: 5 degrees a frame at radius 60 gives
                // about 5.25. Adding 90 makes the outward angle the tangent, and a negative turn
                // gives a negative speed, so the same 90 serves both ways round.
                o.P(1) = TanDeg(o.P(3)) * o.P(1);
                o.P(0) += 90.0f;
            }
        }
        return true;
    }
    // A guarded orb bursts as one that hits.
    if (o.hitResult != 0) {
        o.MakeCopy(kFront, 0.0f, 0.0f, 12.0f);
        o.Die();
        return false;
    }
    o.Aim();
    // Every 20 frames the orb drops a piece roughly backwards, 150 to 210 degrees from its
    // heading. Orbs 0 to 3 drop pieces of sequences 14 to 17.
    if (o.sequenceElapsed % 20 == 0) {
        const float angle = DiceF(60) + o.P(0) + 150.0f;
        const float speed = DiceF(9) + 6.0f;
        o.MakeCopy(kFront, angle, speed, static_cast<float>(o.sequenceIndex + 14));
    }
    o.Move();
    return !o.CulledB();
}

// This orb lasts until its hit is spent, it is culled or Quessa is down; her merely being hurt
// does not end it.
bool UpdateBigOrb(QuessaObject& o) {
    if ((o.ownerFighter != nullptr && o.ownerFighter->life < 1) || o.hitCounter < 1) {
        o.MakeChild(kFront, 0.0f, 0.0f, 10.0f);
        o.Die();
        return false;
    }
    if (o.sequenceElapsed % 20 == 0)
        o.MakeChild(kFront, 0.0f, 0.0f, 4.0f);
    o.rotationZ += 2.0f;
    o.Aim();
    if (o.CulledB())
        return false;
    o.Move();
    return true;
}

}  // namespace

// The tests build on one another, so "s <= 7" means 4 to 7 and "s <= 11" means 8 to 11. Changing
// their order would send sequences to the wrong rule.
void QuessaObject::UpdateStoryOrb() {
    bool goOn = true;
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        goOn = UpdateBarrageOrb(*this);
    } else if (s <= 7) {
        MultiplyScale(*this, 0.9f);
        goOn = Fade(16, 15);
    } else if (s <= 11) {
        // The growing flashes take their place from the parent each frame and die with it, without
        // a last animation step.
        if (parent == nullptr) {
            Die();
            return;
        }
        x = parent->x;
        y = parent->y;
        AddScale(*this, 0.05f);
        goOn = Fade(11, 10);
    } else if (s == 12) {
        MultiplyScale(*this, 0.98f);
        goOn = FadeWithRedGreen(20);
    } else if (s == 13) {
        AddScale(*this, 0.2f);
        goOn = Fade(11, 10);
    } else if (s <= 17) {
        // Fading comes first, so a piece that has faded out is not moved any more.
        goOn = Fade(11, 10);
        if (goOn) {
            Aim();
            Move();
        }
    } else if (s == 18) {
        goOn = UpdateBigOrb(*this);
    }
    if (goOn)
        Animate();
}

// ---- 910: the comet ----

namespace {

struct CometRow {
    int16_t bounces;      // at most
    int16_t beforeBurst;  // needed before it may burst on the floor
    // Kept as a float because it is handed on as an object parameter, where it picks the blast's
    // sequence.
    float blastSequence;
};
// On the lowest difficulty the comet bursts at its first touch of the floor. On the others it must
// have bounced once before, off a wall, the ceiling or the floor.
constexpr CometRow kCometRows[4] = {{1, 0, 5.0f}, {2, 1, 5.0f}, {3, 1, 6.0f}, {4, 1, 7.0f}};

// True when it burst (and is gone).
bool CometBursts(QuessaObject& o) {
    // The burst in the air: two rings or flashes and five pieces of debris thrown in random
    // directions. It is also used when the comet is guarded.
    o.MakeCopy(kFront, 0.0f, 0.5f, 3.0f);
    o.MakeCopy(kFront, 0.0f, 0.5f, 9.0f);
    for (int i = 0; i < 5; ++i) {
        const float angle = DiceF(360);
        const float speed = DiceF(10) + 10.0f;
        o.MakeCopy(kFront, angle, speed, 1.0f);
    }
    o.Die();
    return true;
}

// The comet's flight; false when it died.
bool Comet(QuessaObject& o) {
    if (o.OwnerHurt()) {
        o.Die();
        return false;
    }
    o.CheckGuardedCount(20);
    if (o.hitResult != 0) {
        CometBursts(o);
        return false;
    }
    if (o.sequenceElapsed % 5 == 0) {
        // Throws the debris backwards: for a comet flying level ahead the angle lies between 150
        // and 210 degrees.
        const float angle = DiceF(60) + 150.0f - Atan2Deg(o.vy, o.vx);
        const float speed = DiceF(12) + 8.0f;
        o.MakeCopy(kFront, angle, speed, 1.0f);
    }
    const CometRow& row = kCometRows[Difficulty()];
    int16_t& bounced = o.objectCounters[0];
    // Walls, ceiling and floor share one count. Once it is used up nothing turns the comet back,
    // and it flies on until it bursts or leaves the stage.
    if (bounced < row.bounces) {
        // Multiplying by the direction gives the movement on the stage. Turning the comet only
        // while it heads outwards keeps it from flipping back and forth while it is still beyond
        // the edge.
        const float along = static_cast<float>(o.direction) * o.vx;
        if ((along > 0.0f && o.x > 1280.0f) || (along < 0.0f && o.x < 0.0f)) {
            o.vx = -o.vx;
            ++bounced;
        }
        // In a corner the wall and the ceiling can both count in one frame, so the count may pass
        // the limit by one; the comparisons allow for that.
        if (o.vy > 0.0f && o.y > 900.0f) {
            o.vy = -o.vy;
            ++bounced;
        }
    }
    const float floor = o.GetFloorHeight();
    if (o.vy < 0.0f && floor > o.y) {
        // With the third row (3 bounces, 1 needed), a comet coming straight down rebounds at its
        // first touch of the floor, counts 1 and bursts at the next.
        if (bounced >= row.beforeBurst) {
            o.PlayOwnerSound(13);
            o.ShakeCamera(10.0f);
            const float blast[] = {0.0f, 0.0f, row.blastSequence};
            // Placed at the floor's height because the comet itself is already below it.
            o.CreateObject(o.action, o.x, floor, o.direction, kFront, blast, 3);
            const float ring[] = {0.0f, 0.5f, 4.0f};
            o.CreateObject(o.action, o.x, floor, o.direction, kFront, ring, 3);
            for (int i = 0; i < 7; ++i) {
                const float angle = DiceF(360);
                const float speed = DiceF(10) + 15.0f;
                o.MakeCopy(kFront, angle, speed, 2.0f);
            }
            o.Die();
            return false;
        }
        if (bounced < row.bounces) {
            o.vy = -o.vy;
            ++bounced;
        }
    }
    // Computed after the bounces so that the comet already points along its new path.
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    // The comet moves once a frame: the move that ends its flight is the tail's, after the cull.
    if (o.x < -300.0f || o.x > 1580.0f || o.y < -500.0f || o.y > 1300.0f) {
        o.Die();
        return false;
    }
    return true;
}

bool CometDebris(QuessaObject& o) {
    o.P(1) = std::max(1.0f, o.P(1) * 0.95f);
    o.Aim();
    // This lift grows by 0.05 a frame and is added after Aim has set the velocity, so the debris
    // curves upwards: after 20 frames it has gained 1.0. Sequence 2 also keeps only a fifth of its
    // own vertical speed.
    o.objectValues[0] += 0.05f;
    if (o.sequenceIndex == 1)
        o.vy += o.objectValues[0];
    else
        o.vy = 0.2f * o.vy + o.objectValues[0];
    o.rotationZ += o.objectValues[1];
    AddScale(o, 0.01f);
    return o.FadeWithRedGreen(8);
}

// The blast on the floor strikes until the owner is hurt.
void StrikeUntilOwnerHurt(QuessaObject& o) {
    o.CheckGuardedCount(0);
    o.CheckClashCount(0);
    if (o.OwnerHurt())
        o.hitCounter = 0;
}

bool BlastFades(QuessaObject& o) {
    MultiplyScale(o, 0.95f);
    return o.FadeWithRedGreen(10);
}

}  // namespace

// Each sequence settles its speed, scale and fade, then shares one tail: Move, Animate and the
// check on the sequence reached.
void QuessaObject::UpdateComet() {
    bool goOn = true;
    switch (sequenceIndex) {
        case 0:
            goOn = Comet(*this);
            break;
        case 1:
        case 2:
            goOn = CometDebris(*this);
            break;
        case 3:
        case 4:
            // The ring grows by P(1) a frame, and that step shrinks to no less than 0.05. From 0.5
            // it gets there in 28 frames.
            AddScale(*this, P(1));
            P(1) = std::max(0.05f, P(1) * 0.92f);
            goOn = FadeWithRedGreen(15);
            break;
        case 5:
            StrikeUntilOwnerHurt(*this);
            // The blast strikes for 16 frames at most. When its hit is spent or taken away by the
            // owner being hurt, it begins to fade at once.
            if (sequenceElapsed >= 16 || hitCounter < 1) {
                hitCounter = 0;
                goOn = BlastFades(*this);
            }
            break;
        case 6:
            StrikeUntilOwnerHurt(*this);
            break;
        case 7:
            StrikeUntilOwnerHurt(*this);
            // This blast stands until Quessa is hurt, then goes to sequence 8, which has no hits,
            // narrows and fades out.
            if (OwnerHurt()) {
                NextSequence();
                return;
            }
            break;
        case 8:
            hitCounter = 0;
            scaleX *= 0.92f;
            goOn = FadeWithRedGreen(15);
            break;
        case 9:
            goOn = BlastFades(*this);
            break;
        default:
            break;
    }
    if (!goOn || alive == 0)
        return;
    Move();
    if (!Animate())
        return;
    // Sequence 6 has no fade of its own. If its animation runs on into 7 it ends here, instead of
    // turning into the standing blast of that sequence.
    if (Entered(7))
        Die();
}

// ---- 920: the great beams ----

namespace {

// Falling pieces of the horizontal beam, and eruption pieces where the aimed beam meets the floor:
// every `every` frames at the difficulty, stopping after `stop` frames.
struct PieceRow {
    // Counts the frames between two pieces. The stop value is not read by the beam but goes to the
    // piece as P(3), and StoppingSpark compares its age with it.
    int16_t every;  // 0: none
    float stop;
};
constexpr PieceRow kFallingPieces[4] = {{0, 0.0f}, {6, 30.0f}, {3, 60.0f}, {2, 120.0f}};
constexpr PieceRow kEruptionPieces[4] = {{0, 0.0f}, {6, 180.0f}, {3, 240.0f}, {2, 300.0f}};

const PieceRow* PiecesDue(const QuessaObject& o, const PieceRow (&table)[4]) {
    const PieceRow& row = table[Difficulty()];
    // Testing for 0 first also keeps the remainder from dividing by zero. A null result means that
    // no piece is due in this frame.
    return row.every > 0 && o.sequenceElapsed % row.every == 0 ? &row : nullptr;
}

// The beam's attack box along its length, and its hits again 3 frames after each contact.
void BeamStrikes(QuessaObject& o) {
    // The box reaches 35 units to either side of the beam at scale 1 and follows its present
    // length and angle, so it has to be set again each frame as the beam grows.
    o.SetExtraHitBox(0, TruncToInt(35.0f * o.scaleY), TruncToInt(o.objectValues[1]), TruncToInt(-35.0f * o.scaleY),
                     static_cast<int16_t>(TruncToInt(o.P(0))), 0, 0);
    o.CheckGuardedCount(0);
    o.RearmEvery(3, 1);
}

// The horizontal beam's texture scroll, length and box; the shrinking once it stopped (c0). False
// when it died.
bool BeamBody(QuessaObject& o, float longest) {
    // objectValues[0] is the texture offset, objectValues[1] the length and P(1) the growth per
    // frame.
    float& length = o.objectValues[1];
    o.objectValues[0] -= 20.0f;
    // The growth itself rises by 3 a frame. Starting from 0, the beam reaches the 1380 limit in
    // its 31st frame.
    length = std::min(length + o.P(1), longest);
    if (o.objectCounters[0] != 0) {
        o.P(1) *= 0.8f;
        o.hitCounter = 0;
        // The stopped beam thins by 15 percent a frame and, from scale 1, is gone after 29 frames.
        o.scaleY *= 0.85f;
        if (o.scaleY <= 0.01f) {
            o.Die();
            return false;
        }
        return true;
    }
    o.P(1) += 3.0f;
    BeamStrikes(o);
    return true;
}

bool HorizontalBeam(QuessaObject& o) {
    if (!BeamBody(o, 1380.0f))
        return false;
    // A stopped beam skips the checks on the owner below, so it finishes shrinking even if she has
    // gone on to another action.
    if (o.objectCounters[0] != 0)
        return true;
    o.CheckClashCount(0);
    if (const PieceRow* row = PiecesDue(o, kFallingPieces)) {
        const float angle = DiceF(40) - 20.0f;
        const float speed = DiceF(9) + 6.0f;
        const float dy = 10.0f - DiceF(20);
        // A die needs at least one side, and the beam may still have no length. Rolling over the
        // length places each piece somewhere on the beam.
        const float along = DiceF(static_cast<uint32_t>(std::max(1, TruncToInt(o.objectValues[1]))));
        const float params[] = {angle, speed, 2.0f, row->stop};
        o.CreateObject(o.action, o.x + static_cast<float>(o.direction) * along, o.y + dy, o.direction, kFront, params,
                       4);
    }
    if (!OwnerInRange(o, 730, 732)) {
        o.Die();
        return false;
    }
    // The root stays at her hand during the first four sequences of 730 or 731. After that, or in
    // 732, the beam is told to stop; leaving all three actions ends it at once.
    if ((o.OwnerAction() == 730 || o.OwnerAction() == 731) && o.OwnerSequence() < 4) {
        o.x = OwnerPointX(o);
        o.y = OwnerPointY(o);
    } else {
        o.objectCounters[0] = 1;
    }
    return true;
}

// The aimed beam grows to the floor line and strikes until Quessa leaves her move: its stop (c0,
// from her sequence 6) only tells its flares to go. Its frame runs whole, draws included, before
// it ends with her move.
bool AimedBeam(QuessaObject& o) {
    // The beam turns with her body, so its angle, its hit box and the point where it meets the
    // floor all follow her.
    o.P(0) = o.rotationZ = o.ownerFighter->rotationZ;
    // From the root to the floor line along the beam.
    const float across = TanDeg(90.0f - o.P(0)) * o.y;
    // With the root 200 above the floor and the beam 30 degrees downwards, across is about 346 and
    // the length 400. Pointing straight down, the length is simply the height.
    o.objectValues[2] = std::sqrt(o.y * o.y + across * across);
    o.objectValues[1] = std::min(o.objectValues[1] + o.P(1), o.objectValues[2]);
    o.P(1) += 3.0f;
    BeamStrikes(o);
    if (o.sequenceElapsed % 2 == 0) {
        const float angle = DiceF(120) - 60.0f + o.P(0);
        const float speed = DiceF(5) + 10.0f;
        o.MakeCopy(kFront, angle, speed, 1.0f);
    }
    const float tipX = o.x + static_cast<float>(o.direction) * o.objectValues[1] * CosDeg(-o.P(0));
    const float tipY = o.y + o.objectValues[1] * SinDeg(-o.P(0));
    // Eruptions and flares start when the tip is within 20 of the floor line and not more than 100
    // outside the stage.
    if (tipX >= -100.0f && tipX <= 1380.0f && tipY <= 20.0f) {
        if (const PieceRow* row = PiecesDue(o, kEruptionPieces)) {
            // Thrown up from where the beam meets the floor: their angle and speed are not the
            // falling pieces' sideways ones but upward (-110..-70 degrees), at the same speeds.
            const float angle = DiceF(40) - 110.0f;
            const float speed = DiceF(9) + 6.0f;
            const float params[] = {angle, speed, 2.0f, row->stop};
            o.CreateObject(o.action, tipX, tipY, o.direction, kFront, params, 4);
        }
        if (o.sequenceElapsed % 3 == 0) {
            const float flare[] = {0.0f, 0.0f, 6.0f};
            o.CreateObject(o.action, tipX, tipY, o.direction, kFront, flare, 3);
        }
    }
    if (o.OwnerAction() != 733) {
        o.Die();
        return false;
    }
    // The beam itself goes on striking. The mark is read by its child of sequence 9, which then
    // makes no more rings.
    if (o.OwnerSequence() >= 6)
        o.objectCounters[0] = 1;
    if (o.OwnerHurt()) {
        o.Die();
        return false;
    }
    return true;
}

// c[0] is 0 while the piece flies and 1 while it fades. Hitting something, reaching its age limit
// or the owner being hurt moves it on, and the fading starts in the next frame.
bool StoppingSpark(QuessaObject& o) {
    o.rotationZ += 2.0f;
    if (o.objectCounters[0] != 0) {
        MultiplyScale(o, 0.92f);
        return o.FadeWithRedGreen(20);
    }
    if (o.hitResult != 0 || static_cast<float>(o.sequenceElapsed) >= o.P(3) || o.OwnerHurt()) {
        o.objectCounters[0] = 1;
        o.hitCounter = 0;
        return false;
    }
    // The speed falls by 2 percent a frame but never below 1, so the piece keeps drifting until it
    // stops.
    o.P(1) = std::max(1.0f, o.P(1) * 0.98f);
    o.Aim();
    o.Move();
    return true;
}

bool ChargeOrb(QuessaObject& o) {
    // Makes a ring in seven frames out of eight. The rings take their place from this orb, so they
    // move along with her hand.
    if (o.sequenceElapsed % 8 != 0)
        o.MakeChild(kFront, 0.0f, 0.0f, 5.0f);
    if (!(o.OwnerAction() == 730 || o.OwnerAction() == 731) || o.OwnerSequence() >= 4) {
        o.Die();
        return false;
    }
    o.x = OwnerPointX(o);
    o.y = OwnerPointY(o);
    // Flickers between 0.9 and 1.1 from one frame to the next.
    SetScale(o, 0.9f + 0.2f * static_cast<float>(o.sequenceElapsed % 2));
    return true;
}

bool Flare(QuessaObject& o) {
    if (o.objectCounters[0] != 0)
        return FadeBlueRed(o, 10);
    // From an alpha of 0 it climbs through 50, 100, 150 and 200 and jumps to 255 in the fifth
    // frame. The fade begins in the frame after.
    if (Alpha(o) + 50 > 205) {
        SetAlpha(o, 255);
        o.objectCounters[0] = 1;
    } else {
        SetAlpha(o, Alpha(o) + 50);
    }
    AddScale(o, 0.02f);
    return true;
}

}  // namespace

void QuessaObject::UpdateStoryBeam() {
    // The owner is tested once here because the handlers below read her position and rotation
    // directly.
    if (ownerFighter == nullptr) {
        Die();
        return;
    }
    bool goOn = true;
    switch (sequenceIndex) {
        case 1:
            rotationZ += 2.0f;
            MultiplyScale(*this, 0.92f);
            goOn = FadeWithRedGreen(15);
            if (goOn) {
                Aim();
                Move();
            }
            break;
        case 2:
            goOn = StoppingSpark(*this);
            break;
        case 3:
            // If the parent is gone the ring keeps its last place and angle and fades out there.
            if (parent != nullptr) {
                x = parent->x;
                y = parent->y;
                rotationZ = parent->rotationZ;
            }
            AddScale(*this, 0.3f);
            goOn = Fade(20, 20);
            break;
        case 4:
            goOn = ChargeOrb(*this);
            break;
        case 5:
            if (parent != nullptr) {
                x = parent->x;
                y = parent->y;
            }
            AddScale(*this, 0.1f);
            goOn = Fade(30, 30);
            break;
        case 6:
            goOn = Flare(*this);
            break;
        case 9:
            goOn = UpdateRootFlare();
            // Makes a ring every sixth frame for as long as the beam has not been told to stop.
            if (goOn && parent != nullptr && parent->objectCounters[0] == 0 && sequenceElapsed % 6 == 0)
                MakeChild(kFront, 0.0f, 0.0f, 3.0f);
            break;
        case 10:
            goOn = HorizontalBeam(*this);
            break;
        case 11:
            goOn = UpdateTipFlare();
            break;
        case 12:
            goOn = AimedBeam(*this);
            break;
        default:
            break;
    }
    if (!goOn || alive == 0 || !Animate())
        return;
    // Shows as much of the texture as the beam is long. BeamBody moves the offset by 20 a frame,
    // so the horizontal beam's texture runs, while the aimed beam's offset stays as it is.
    if (sequenceIndex == 10 || sequenceIndex == 12)
        SetSpriteRect(objectValues[0], 0.0f, objectValues[1], 256.0f);
}

// ---- 970: the charge particles ----

void QuessaObject::UpdateChargeParticle() {
    if (sequenceIndex < 8) {
        int16_t* c = objectCounters;
        // P(1) is the distance from the gathering point, not a speed. It shrinks by 5 percent a
        // frame, so 100 becomes about 60 after 10 frames.
        P(1) *= 0.95f;
        MultiplyScale(*this, 0.98f);
        rotationZ += objectValues[0];
        if (OwnerHurt())
            c[0] = 2;
        x = objectValues[1] + static_cast<float>(direction) * P(1) * CosDeg(-P(0));
        y = objectValues[2] + P(1) * SinDeg(-P(0));
        if (c[0] == 0) {
            // From an alpha of 0 it gains 15 a frame, reaches 240 after 16 frames and is set to
            // 255 in the 17th.
            if (Alpha(*this) + 15 > 240) {
                SetAlpha(*this, 255);
                c[0] = 1;
            } else {
                SetAlpha(*this, Alpha(*this) + 15);
            }
        } else if (c[0] == 1) {
            // Phase 1 holds the full alpha for a single frame before the fade.
            ++c[1];
            c[0] = 2;
        } else if (!Fade(6, 5)) {
            return;
        }
    }
    Animate();
}

// ---- 998: the guard glint; 999: the scenario carrier ----

void QuessaObject::UpdateGuardGlint() {
    shared_objects::UpdateGuardFlash(*this, 5.0f);
}

void QuessaObject::UpdateScenarioCarrier() {
    // In these two sequences the carrier drags its owner along by x alone; her height is left as
    // it is. It ends once it is 200 beyond either side of the 1280 wide stage.
    if (sequenceIndex <= 1) {
        if (ownerFighter != nullptr)
            ownerFighter->x = x;
        if (x > 1480.0f || x < -200.0f) {
            Die();
            return;
        }
        if (sequenceIndex == 1)
            vy -= ay;
    }
    Move();
    if (!Animate())
        return;
    // Checked after Animate, so the launch speeds are set once, on reaching sequence 1, and take
    // effect with the next frame's move.
    if (Entered(1)) {
        vx = 15.0f;
        vy = 15.0f;
        ay = 0.2f;
    }
}

// ---- start values ----

bool QuessaObject::StartStoryObject() {
    switch (action) {
        case 900:
            // The start values below depend on the sequence, so it is entered before them. A false
            // result at the end tells the caller that the action is none of these.
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex < 4) {
                rotationZ = DiceF(360);
                hitCounter = 1;
                MakeCopy(kFront, 0.0f, 0.0f, 4.0f);
                SetScale(*this, 0.8f + 0.01f * DiceF(30));
                objectValues[2] = DiceF(5) + 2.0f;
            } else if (sequenceIndex == 12) {
                constexpr int16_t kLinger[4] = {120, 120, 180, 240};
                objectCounters[1] = kLinger[Difficulty()];
            } else if (sequenceIndex == 13) {
                hitCounter = 0;
                SetScale(*this, 0.1f);
            } else if (sequenceIndex >= 14 && sequenceIndex <= 17) {
                rotationZ = DiceF(360);
                SetScale(*this, 0.75f + 0.01f * DiceF(50));
            } else if (sequenceIndex == 18) {
                hitCounter = 1;
            }
            return true;
        case 910:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                rotationZ = P(0);
                hitCounter = 1;
                AttachTrail(993, 40.0f, 60, 1, 2);
                // The comet is aimed once only. Its bounces change vx and vy directly, and another
                // Aim would undo them.
                Aim();
            } else if (sequenceIndex == 1 || sequenceIndex == 2) {
                SetScale(*this, (sequenceIndex == 1 ? 0.5f + 0.01f * DiceF(50) : 1.0f + 0.01f * DiceF(75)));
                rotationZ = DiceF(360);
                // A turn of about -5 to 5 degrees a frame, which CometDebris adds to the rotation.
                objectValues[1] = DiceF(10) - 5.0f;
            } else if (sequenceIndex >= 5 && sequenceIndex <= 7) {
                hitCounter = 1;
            }
            return true;
        case 920:
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    pivotOffsetX = -60.0f;
                    pivotOffsetY = 0.0f;
                    scaleY = 1.2f;
                    break;
                case 1:
                case 2:
                    if (sequenceIndex == 2)
                        hitCounter = 1;
                    SetScale(*this, 0.75f + 0.01f * DiceF(75));
                    rotationZ = DiceF(360);
                    break;
                case 6:
                    // Flare raises the alpha from this zero.
                    SetAlpha(*this, 0);
                    break;
                case 9:
                case 11:
                    // P(3) is the thickness of the beam that created the flare, so both flares
                    // match it.
                    SetScale(*this, P(3));
                    break;
                case 12:
                    CreateMaskSprite(kBeamMask);
                    // The mask is set up only if the sprite was created. It sits at the middle of
                    // the stage's width, at height 0.
                    if (maskSprite) {
                        maskSprite->scaleX = 25.0f;
                        maskSprite->scaleY = 10.0f;
                        maskSprite->x = 640.0f;
                        maskSprite->y = 0.0f;
                        maskSprite->direction = direction;
                    }
                    rotationZ = P(0);
                    // The aimed beam takes over all of the horizontal beam's start values and adds
                    // only its mask and rotation.
                    [[fallthrough]];
                case 10:
                    // A rectangle of zero width shows nothing, so the beam starts without any
                    // length.
                    SetSpriteRect(0.0f, 0.0f, 0.0f, 256.0f);
                    scaleX = 1.0f;
                    scaleY = P(3);
                    hitCounter = 99;
                    MakeChild(kFront, P(0), 0.0f, 9.0f, P(3));
                    MakeChild(kFront, P(0), 0.0f, 11.0f, P(3));
                    SetSpriteRect(0.0f, 0.0f, 0.0f, 256.0f);
                    break;
                default:
                    break;
            }
            return true;
        case 921:
            // A flying piece with no per-frame code of its own (no move of hers throws it).
            rotationZ = DiceF(360);
            shared_objects::EnterChosenSequence(*this);
            hitCounter = 1;
            Aim();
            SetScale(*this, 0.75f + 0.01f * DiceF(50));
            return true;
        case 970:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex < 8) {
                rotationZ = DiceF(360);
                objectValues[0] = DiceF(12) - 6.0f;
                SetScale(*this, 0.5f + 0.1f * DiceF(15));
                if (ownerFighter != nullptr) {
                    // The gathering point is taken once at the start, so particles already on
                    // their way do not follow later movements of her hand.
                    objectValues[1] = OwnerPointX(*this);
                    objectValues[2] = OwnerPointY(*this);
                }
            }
            return true;
        default:
            return false;
    }
}
