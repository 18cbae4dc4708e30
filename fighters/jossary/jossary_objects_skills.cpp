// The objects of Jossary's skills of her first two move slots:
//   810  the glow at her hand during 500 and 501 (0) with its particles (1..7), rings (8) and 9;
//   811  the volley's shot (0..6, bursting after 7 frames or at a contact), its particles (7..13)
//        and the flash of its last shot (14);
//   812  the glow riding on her during 510..513 (0), the orb at her hand that bursts when the move
//        ends (1), and its coloured sparks (2);
//   815  the shapes of 520 and 521: the launched one (0, 5) armed once at her frame 7, and the
//        held ones (1..3);
//   816  the shapes of 525 and 526 (0..2) and their debris (3);
//   817  the power-up's columns (0..2);
//   849  hit shapes tied to her moves 500, 520/521, 606 and 525/526 (nothing of hers makes them).
// The held shapes stop following her and fade from her frame 11 on (objectCounters[0] 1).
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/jossary/jossary_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;

constexpr int16_t kParticle801 = 801;

}  // namespace

// Her spawn point is mirrored by a facing before it is added: with a point of 40, her x at 600 and
// a direction of -1 the result is 560. Passing true takes her current facing, false the object's
// own. Without a fighter both effect functions hand back the object's own coordinate, so assigning
// the result leaves the object where it is.
float JossaryObject::OwnerEffectX(bool ownersDirection) const {
    if (fighter == nullptr)
        return x;
    const auto dir = static_cast<float>(ownersDirection ? fighter->direction : direction);
    return fighter->x + dir * static_cast<float>(fighter->FramePointX(kFrameSpawnPoint));
}

float JossaryObject::OwnerEffectY() const {
    return fighter == nullptr ? y : fighter->y - static_cast<float>(fighter->FramePointY(kFrameSpawnPoint));
}

// Red is left out of the darkening, so a shape turns redder as it dims. False tells the caller to
// stop its update at once; callers that ignore the result test the alpha themselves first.
bool JossaryObject::FadeBlueGreen(int32_t k) {
    return FadeAndDarken(k, 0, k, k);
}

// scaleX += work0, work0 less 0.1 down to the floor, scaleY the same.
void JossaryObject::GrowEvenly(float floor) {
    // The step is added before it is lowered: with 0.5 and a floor of 0.01 the scale gains 0.5,
    // 0.4, 0.3, 0.2 and 0.1, then creeps on by 0.01 a frame. The floor keeps the step from turning
    // negative and shrinking the shape.
    scaleX += objectValues[0];
    objectValues[0] = std::max(floor, objectValues[0] - 0.1f);
    scaleY = scaleX;
}

// ---- 810 ----

void JossaryObject::StartGlow() {
    EnterChosenSequence();
    if (sequenceIndex == 0)
        shared_objects::SetScale(*this, 0.1f);
    else
        StartGlowPiece();
}

void JossaryObject::StartGlowPiece() {
    const int16_t s = sequenceIndex;
    if (s >= 1 && s <= 7) {
        // The roll is taken from 6, so a piece may turn either way. UpdateGlowPiece adds this spin
        // each frame and damps it.
        objectValues[0] = 6.0f - DiceF(12);
        rotationZ = DiceF(360);
        shared_objects::SetScale(*this, 0.75f + DiceF(100) * 0.01f);
    } else if (s == 8) {
        rotationY = 70.0f;
        rotationZ = DiceF(360);
    }
}

// The glow itself (0) depends on her move and is kept at her hand; the other sequences go to
// UpdateGlowPiece and no longer look at her.
void JossaryObject::UpdateGlow() {
    const int16_t s = sequenceIndex;
    if (s == 0) {
        // This test has to stay ahead of the rest, because the lines after it read fighter
        // directly.
        if (!OwnerRuns(500, 501)) {
            shared_objects::End(*this);
            return;
        }
        shared_objects::SetScale(*this, std::min(1.0f, scaleX + 0.1f));
        // This is a latch: once she has reached sequence 2 the glow goes on fading, whatever
        // sequence she enters next within the move. GlowAtHand reads it in this same update.
        if (fighter->sequenceIndex == 2)
            objectCounters[0] = 1;
        if (sequenceElapsed % 3 == 0 && fighter->sequenceIndex == 1)
            shared_objects::Spawn(*this, 810, x, y, direction, 1, 0.0f, 0.0f, 8.0f);
        if (GlowAtHand(810))
            Step();
        return;
    }
    UpdateGlowPiece();
}

// Works in one of two ways: while the latch is 0 it sheds a particle every frame, afterwards it
// only shrinks and fades. False means the fade is over, and UpdateGlow then skips the animation
// step.
bool JossaryObject::GlowAtHand(int16_t particles) {
    if (objectCounters[0] == 1) {
        // UpdateGlow has already added 0.1 in this frame, so the two work against each other: from
        // 1.0 the scale goes to 0.7, then 0.8 * 0.7 = 0.56, then 0.66 * 0.7 = 0.462.
        shared_objects::MultiplyScale(*this, 0.7f);
        if (!shared_objects::FadeOut(*this, 20))
            return false;
    } else {
        // The rolls are stored one by one because C++ leaves the order of evaluating call
        // arguments open; rolling inside the call could hand the same random numbers to different
        // values. The particle starts around the glow's position from before this frame's follow.
        const float angle = DiceF(360);
        const float speed = DiceF(5);
        const float dy = DiceF(100) - 50.0f;
        const float dx = DiceF(100) - 50.0f;
        shared_objects::Spawn(*this, particles, x + dx, y + dy, direction, 1, angle, speed,
                              static_cast<float>(objectCounters[1] + 1));
        // The particle's sequence is this counter plus 1, so it runs 1 to 7 and starts over: at 6
        // it spawns sequence 7, becomes 7 and drops back to 0.
        if (++objectCounters[1] > 6)
            objectCounters[1] -= 7;
    }
    // Her effect point by her facing; the glow keeps its own.
    x = OwnerEffectX(true);
    y = OwnerEffectY();
    return true;
}

void JossaryObject::UpdateGlowPiece() {
    const int16_t s = sequenceIndex;
    if (s >= 1 && s <= 7) {
        rotationZ += objectValues[0];
        objectValues[0] *= 0.95f;
        // SetVelocityByAngle works the velocity out afresh each frame, so the downward pull can't
        // build up in vy. It is gathered here instead and taken off afterwards: 0.1, 0.2, 0.3 and
        // so on.
        objectValues[1] += 0.1f;
        P(1) *= 0.98f;
        SetVelocityByAngle(P(0), P(1));
        vy -= objectValues[1];
        // The first 15 frames are flown at full opacity. When the fade ends, the return keeps the
        // piece from being moved and stepped once more.
        if (sequenceElapsed >= 15 && !shared_objects::FadeOut(*this, 10))
            return;
        MoveAndStep();
        return;
    }
    if (s == 8) {
        rotationZ += 8.0f;
        shared_objects::MultiplyScale(*this, 0.98f);
        // The ring turns and shrinks from its first frame, but fades only once its animation has
        // passed frame 1.
        if (frameIndex > 1 && !shared_objects::FadeOut(*this, 8))
            return;
    } else if (s == 9) {
        // The burst at the launch only grows: it ends when its animation runs through, which its
        // pattern plays once.
        shared_objects::AddScale(*this, 0.1f);
    }
    Step();
}

// ---- 811 ----

void JossaryObject::StartVolleyShot() {
    EnterChosenSequence();
    skillIndex = 4;
    if (sequenceIndex < 7) {
        // A shot starts with one hit and is drawn turned to its launch angle, which it gets as P0.
        // Particles and the flash get no hit count here.
        hitCounter = 1;
        rotationZ = P(0);
    } else if (sequenceIndex < 14) {
        StartParticle();
    } else {
        objectValues[0] = 0.4f;
    }
}

void JossaryObject::UpdateVolleyShot() {
    if (sequenceIndex < 7) {
        UpdateFanShot(811, 7);
        return;
    }
    if (sequenceIndex < 14) {
        UpdateParticle();
        return;
    }
    // Growth and fade are tied to animation frame 2; in its other frames the flash is only
    // stepped. The growth step falls by a tenth each time, 0.4, 0.36, 0.324, and never below 0.01.
    if (frameIndex == 2) {
        shared_objects::AddScale(*this, objectValues[0]);
        objectValues[0] = std::max(0.01f, objectValues[0] * 0.9f);
        if (!shared_objects::FadeOut(*this, 10))
            return;
    }
    Step();
}

// ---- 812 ----

void JossaryObject::StartOrb() {
    EnterChosenSequence();
    skillIndex = 8;
    if (sequenceIndex == 1) {
        // HoldOrb adds 0.1 a frame, so the orb is at full size after eight updates: 0.25, 0.35 and
        // on to 0.95, then capped at 1.
        shared_objects::SetScale(*this, 0.25f);
    } else if (sequenceIndex == 2) {
        // The hue comes in as a fourth value, behind angle, speed and sequence. That is why sparks
        // are made with CreateObject and four cells, while the plain particles go through Spawn,
        // which is given three.
        SetHueColor(TruncToInt(P(3)));
        shared_objects::SetScale(*this, 0.75f + DiceF(50) * 0.01f);
    }
}

// The orb bursts into ten sparks and seven particles (each particle makes a fourth draw it does not
// use), then ends.
void JossaryObject::BurstOrb(int16_t sparks) {
    for (int i = 0; i < 10; ++i) {
        const float angle = DiceF(360);
        const float speed = 5.0f + DiceF(10);
        const float hue = DiceF(360);
        const float cells[] = {angle, speed, 2.0f, hue};
        CreateObject(sparks, x, y, direction, 1, cells, 4);
    }
    for (int i = 0; i < 7; ++i) {
        const float angle = DiceF(360);
        const float speed = 10.0f + DiceF(10);
        Dice(360);  // drawn and left unused, as the move always did
        // The seven particles take sequences 7 to 13, one of each.
        shared_objects::Spawn(*this, kParticle801, x, y, direction, 1, angle, speed, static_cast<float>(7 + i));
    }
    shared_objects::End(*this);
}

void JossaryObject::UpdateOrb() {
    if (sequenceIndex == 0) {
        // The glow ends when she leaves these actions, whereas the orb below treats the same event
        // as a reason to burst.
        if (!OwnerRuns(510, 514)) {
            shared_objects::End(*this);
            return;
        }
        direction = fighter->direction;
        x = fighter->x;
        y = fighter->y;
        // Only the first game frame of her move's first frame: the move started again.
        if (fighter->sequenceIndex == 2 ||
            (fighter->sequenceIndex == 0 && fighter->frameIndex == 0 && fighter->frameTimer == 0)) {
            shared_objects::End(*this);
            return;
        }
    } else if (sequenceIndex == 1 && objectCounters[0] == 0) {
        // Starting from OwnerRuns means fighter is read only while she is in the move. If she has
        // left it, the orb bursts where it last was.
        bool bursts = !OwnerRuns(510, 514);
        if (!bursts) {
            direction = fighter->direction;
            const int16_t os = fighter->sequenceIndex;
            // The release point depends on the action: below 512 the orb is held through sequence
            // 1 and bursts at 2, from 512 on it bursts already at sequence 1. So action 510 in
            // sequence 1 still holds it, and action 512 in sequence 1 does not. Frame 0 of
            // sequence 0 bursts it in either case.
            bursts = (os == 2 && fighter->action < 512) || (os == 1 && fighter->action >= 512) ||
                     (os == 0 && fighter->frameIndex == 0);
        }
        if (!HoldOrb(812, bursts))
            return;
    }
    UpdateOrbSparkAndStep();
}

bool JossaryObject::HoldOrb(int16_t sparks, bool bursts) {
    shared_objects::SetScale(*this, std::min(1.0f, scaleX + 0.1f));
    if (sequenceElapsed % 4 == 0)
        rotationZ = DiceF(360);
    // The burst comes before the follow, so sparks and particles appear at the orb's last held
    // position. BurstOrb has ended the orb by then, and false keeps UpdateOrb from stepping it.
    if (bursts) {
        BurstOrb(sparks);
        return false;
    }
    x = OwnerEffectX(false);
    y = OwnerEffectY();
    const float angle = DiceF(360);
    const float speed = DiceF(50) * 0.1f;
    // The hue moves on by 8 a frame and repeats after 45 frames: at frame 44 it is 352, at 45 it
    // is 0 again, at 50 it is 40.
    const float spark[] = {angle, speed, 2.0f, static_cast<float>((8 * sequenceElapsed) % 360)};
    CreateObject(sparks, x, y, direction, 1, spark, 4);
    if (sequenceElapsed % 2 == 0) {
        const float pAngle = DiceF(360);
        const float pSpeed = 5.0f + DiceF(10);
        const float pSequence = 7.0f + DiceF(7);
        shared_objects::Spawn(*this, kParticle801, x, y, direction, 1, pAngle, pSpeed, pSequence);
    }
    return true;
}

void JossaryObject::UpdateOrbSparkAndStep() {
    if (sequenceIndex == 2) {
        // Testing before subtracting keeps the alpha from going below zero: a spark at 11 drops to
        // 1 and ends at the next update.
        if (shared_objects::Alpha(*this) <= 10) {
            shared_objects::End(*this);
            return;
        }
        shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 10);
        shared_objects::MultiplyScale(*this, 0.97f);
        P(1) *= 0.98f;
        SetVelocityByAngle(P(0), P(1));
        // The spark is moved here because the shared end of this function only steps the
        // animation. During her hit-stop the sparks therefore fly and fade on while their
        // animation stands still.
        shared_objects::Move(*this);
    }
    // Her hit-stop holds the animation step only; the entered test after it still runs.
    if (!OwnerInHitStop() && !Step())
        return;
    // A piece whose animation runs on into sequence 1 ends here instead of carrying on as an orb.
    if (Begun(1))
        shared_objects::End(*this);
}

// ---- 815, 816: the held shapes ----

void JossaryObject::StartBurstShape() {
    EnterChosenSequence();
    skillIndex = 1;
    const int16_t s = sequenceIndex;
    if (s == 0 || s == 5) {
        rotationZ = -45.0f;
        // For the launched shapes objectValues[1] is the speed of the flight and objectValues[0]
        // the distance covered; for the held ones objectValues[0] is the growth step used by
        // GrowEvenly.
        objectValues[1] = 35.0f;
    } else if (s >= 1 && s <= 3) {
        rotationX = 45.0f;
        rotationY = -45.0f * static_cast<float>(direction);
        objectValues[0] = s == 2 ? 1.0f : 0.5f;
    }
}

void JossaryObject::UpdateBurstShape() {
    if (!OwnerRuns(520, 521)) {
        shared_objects::End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    // Read once, before the release further down can change the counter, so the frame of release
    // is still handled as following. The launched shapes end at the update after it.
    const bool following = objectCounters[0] == 0;
    if (s == 0 || s == 5) {
        if (!following) {
            shared_objects::End(*this);
            return;
        }
        // Her frame 7 can last several updates. The latch gives the hit only once; without it a
        // hit already spent would be handed back. If her own hitResult is set by then, the shape
        // stays unarmed for good.
        if (objectCounters[1] == 0 && fighter->frameIndex == 7) {
            objectCounters[1] = 1;
            if (fighter->hitResult == 0)
                hitCounter = 1;
        }
        CheckGuardedCount(0);
        x = OwnerEffectX(false);
        y = OwnerEffectY();
        // The position was just reset to her hand, so the whole distance has to be added each
        // time, not one step. From a distance of 0 the shape is 0 away at frame 6, 35 at frame 7
        // and 69 at frame 8, with the speed falling by 1 a frame.
        if (sequenceElapsed >= 6) {
            scaleX += 0.2f;
            scaleY *= 0.85f;
            x += static_cast<float>(direction) * objectValues[0];
            y += objectValues[0];
            objectValues[0] += objectValues[1];
            objectValues[1] = std::max(0.0f, objectValues[1] - 1.0f);
        }
        const int8_t level = fighter->SkillLevel(1);
        // Skill level sets how long the shape stays solid: 6 frames up to level 2, 9 at level 3,
        // 12 above. The hit outlasts the start of the fade by six frames, so at level 3 the fade
        // begins at 9 and the hit count is cleared at 15.
        const int32_t solid = level > 3 ? 12 : level > 2 ? 9 : 6;
        if (sequenceElapsed >= solid && !FadeBlueGreen(25))
            return;
        if (sequenceElapsed >= solid + 6)
            hitCounter = 0;
    } else if (s == 1 || s == 3) {
        if (s == 3)
            rotationZ += 10.0f;
        // While following, the very first frame is shown undimmed and later ones lose 15; after
        // the release the loss is 25 a frame.
        if ((!following || sequenceElapsed > 0) && !FadeBlueGreen(following ? 15 : 25))
            return;
        GrowEvenly(0.01f);
        if (following) {
            x = OwnerEffectX(false);
            y = OwnerEffectY();
        }
    } else if (s == 2) {
        if (!FadeBlueGreen(5))
            return;
        GrowEvenly(0.02f);
        if (following) {
            x = OwnerEffectX(false);
            y = OwnerEffectY();
        }
    }
    // Her frame 11: the shapes let go of her; the held ones skip this frame's step.
    if (following && fighter->frameIndex == 11) {
        objectCounters[0] = 1;
        if (s >= 1 && s <= 3)
            return;
    }
    // Her hit-stop holds only the animation: growth, fading and following above have already run
    // for this frame.
    if (OwnerInHitStop())
        return;
    Step();
}

void JossaryObject::StartHeldShape() {
    EnterChosenSequence();
    skillIndex = 5;
    const int16_t s = sequenceIndex;
    if (s == 1) {
        objectValues[0] = 0.8f;
    } else if (s == 2) {
        objectValues[0] = 1.0f;
    } else if (s == 3) {
        objectValues[0] = DiceF(13) - 6.0f;
        rotationZ = DiceF(360);
        shared_objects::SetScale(*this, 1.0f + DiceF(10) * 0.1f);
    }
}

// Nothing here copies her position to the shapes. The following flag picks the fade speed and
// decides when sequence 0 ends; the debris (3) returns early and ignores it.
void JossaryObject::UpdateHeldShape() {
    if (!OwnerRuns(525, 526)) {
        shared_objects::End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    const bool following = objectCounters[0] == 0;
    switch (s) {
        case 0:
            if (!following) {
                shared_objects::End(*this);
                return;
            }
            shared_objects::MultiplyScale(*this, 0.98f);
            // At an alpha of 9 or less the fade is no longer called, so the shape remains, dim and
            // shrinking, until she lets go of it.
            if (shared_objects::Alpha(*this) > 9)
                FadeBlueGreen(10);
            break;
        case 1:
            if ((!following || sequenceElapsed > 0) && !FadeBlueGreen(following ? 15 : 10))
                return;
            GrowEvenly(0.01f);
            break;
        case 2:
            if (!FadeBlueGreen(following ? 12 : 5))
                return;
            GrowEvenly(0.02f);
            break;
        case 3:
            rotationZ += objectValues[0];
            if (!shared_objects::FadeOut(*this, 5))
                return;
            SetVelocityByAngle(P(0), P(1));
            // Slowed after the velocity is set, so the debris flies its first frame at the full
            // speed it was given.
            P(1) *= 0.95f;
            MoveAndStep();
            return;
        default:
            break;
    }
    if (following && fighter->frameIndex == 11) {
        objectCounters[0] = 1;
        if (s == 1 || s == 2)
            return;
    }
    Step();
}

// ---- 817 ----

void JossaryObject::StartPowerColumn() {
    EnterChosenSequence();
    skillIndex = 9;
    const int16_t s = sequenceIndex;
    if (s == 0 || s == 2) {
        colour &= 0x00FF0000u;  // invisible and red
    } else if (s == 1) {
        scaleX = 2.0f;
        scaleY = 0.2f;
        objectValues[0] = 0.25f;
    }
}

// A power-up's columns stay at her while she runs first..last before her sequence endSequence.
void JossaryObject::FollowPowerUp(int16_t first, int16_t last, int16_t endSequence) {
    // Once let go, a column never attaches to her again, even if she starts the move anew.
    if (objectCounters[0] != 0)
        return;
    x = OwnerEffectX(false);
    y = fighter != nullptr ? fighter->y : y;
    // Tested after the position is copied, so the column is still placed at her on the frame she
    // lets it go. With an endSequence of 2 it stays through her sequences 0 and 1.
    if (!OwnerRuns(first, last) || fighter->sequenceIndex >= endSequence)
        objectCounters[0] = 1;
}

void JossaryObject::UpdatePowerColumn() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    if (s == 0 || s == 2) {
        if (objectCounters[0] == 0) {
            const int32_t rise = s == 0 ? 20 : 10;
            const int32_t alpha = std::min(255, shared_objects::Alpha(*this) + rise);
            // Only the blue byte is read, and the result is written to both green and blue. From
            // pure red the column thus brightens to its full colour, in 13 frames at 20 a frame or
            // 26 at 10.
            const uint32_t blueGreen = std::min<uint32_t>(255u, (colour & 0xFFu) + static_cast<uint32_t>(rise));
            colour = static_cast<uint32_t>(alpha) << 24 | (colour & 0x00FF0000u) | blueGreen << 8 | blueGreen;
            FollowPowerUp(530, 534, 2);
        }
        // Let go, it dims and shrinks from that very frame.
        if (objectCounters[0] != 0) {
            if (shared_objects::Alpha(*this) > 9)
                FadeBlueGreen(10);
            shared_objects::MultiplyScale(*this, s == 0 ? 0.99f : 0.98f);
        }
    } else if (s == 1) {
        FollowPowerUp(530, 534, 2);
        if (shared_objects::Alpha(*this) > 9)
            FadeBlueGreen(10);
        // This column starts wide and flat, 2.0 by 0.2, and turns into a tall thin one: its width
        // loses 5% a frame while its height gains 0.25, then 0.225, and so on.
        scaleX *= 0.95f;
        scaleY += objectValues[0];
        objectValues[0] = std::max(0.01f, objectValues[0] * 0.9f);
    }
    if (!MoveAndStep())
        return;
    if (Begun(2))
        shared_objects::End(*this);
}

// ---- 849 ----

void JossaryObject::StartMoveShape() {
    EnterChosenSequence();
    rotationZ = P(0);
    if (sequenceIndex == 2)
        shared_objects::SetScale(*this, 2.0f);
    if (sequenceIndex >= 3 && sequenceIndex <= 5) {
        skillIndex = 5;
        hitCounter = 5;
    }
}

void JossaryObject::UpdateMoveShape() {
    const int16_t s = sequenceIndex;
    const bool inFirstSequence = fighter != nullptr && fighter->sequenceIndex == 1;
    const float dir = static_cast<float>(direction);
    // Starts out false, so a sequence that none of the branches handles ends the object.
    bool stays = false;
    if (s == 0) {
        stays = inFirstSequence && OwnerAction() == 500;
        if (fighter != nullptr) {
            x = fighter->x + 109.0f * dir;
            y = fighter->y + 84.0f;
        }
    } else if (s == 1 || s == 2) {
        stays = inFirstSequence && (s == 1 ? OwnerRuns(520, 521) : OwnerAction() == 606);
        if (fighter != nullptr) {
            x = fighter->x + 61.0f * dir;
            y = fighter->y + 232.0f;
        }
    } else if (s >= 3 && s <= 5) {
        skillIndex = 5;
        // A result of 6 gives one count back and is cleared at once, so the timer below does not
        // run for it.
        if (hitResult == 6) {
            ++hitCounter;
            hitResult = 0;
        }
        // Other results are kept for a while: the counter has to reach 6, so the result is cleared
        // at the sixth update that sees one, and the counting starts again.
        if (hitResult != 0 && ++objectCounters[0] > 5) {
            objectCounters[0] = 0;
            hitResult = 0;
        }
        FollowOwner(38, 54);
        stays = inFirstSequence && OwnerRuns(525, 526);
    }
    if (!stays) {
        shared_objects::End(*this);
        return;
    }
    if (OwnerInHitStop())
        return;
    Step();
}
