// The objects of Ferrow's spell cards 606..608: the card-gauge bomb 856 (0 the bomb, running into 1
// its blast; 2 the shock ring, 3..6 debris, 7 sparks, 8 smoke), the large bomb 857 (as 856, and 9
// its comet, 10 the comet's rings, 11 a pop, 12 wisps) and the poison field 858 (0 the falling
// seed, 1 the pillar, 2 its motes, 3 the field). A bomb that hit by the time it goes off drains the
// opponent's card gauge and seals its cards and skills, except against a story opponent.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ferrow/ferrow_ids.h"
#include "fighters/ferrow/ferrow_object.h"
#include "game/match_settings.h"

using namespace ferrow_ids;
using shared_objects::AddScale;
using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::SetScale;

namespace {

// The bomb goes off: debris (angle, speed, then its look, drawn in that order) thrown out of it,
// sparks, and on a hit the opponent's card gauge and its seal.
void GoOff(FerrowObject& o, bool large) {
    const int debris = large ? 15 : 10;
    for (int i = 0; i < debris; ++i) {
        // Each roll goes into its own local because C++ leaves the evaluation order of call
        // arguments open; rolled inside the Spawn call, the same random sequence could give
        // different debris.
        const float angle = DiceF(360);
        const float speed = 4.0f + DiceF(60) * 0.1f;
        const float look = large ? 4.0f + DiceF(5) : 3.0f + DiceF(4);
        // The piece starts ten times its speed away from the bomb, 40 units out at speed 4. The
        // negated angle makes negative angles point up, so -90 at speed 4 starts 40 above. Only
        // the x part is mirrored by direction.
        const float atX = o.x + static_cast<float>(o.direction) * 10.0f * speed * CosDeg(-angle);
        const float atY = o.y + 10.0f * speed * SinDeg(-angle);
        shared_objects::Spawn(o, kBomb, atX, atY, o.direction, 1, angle, speed, look);
    }
    for (int i = 0; i < 10; ++i) {
        const float angle = DiceF(360);
        const float speed = 6.0f + DiceF(100) * 0.1f;
        o.SpawnHere(kBomb, angle, speed, 7.0f);
    }
    Character* opponent = o.target;
    // With any result but 1 or 7, without an opponent, or against a story opponent, the bomb still
    // throws its pieces, since they are spawned before this test.
    if ((o.hitResult != 1 && o.hitResult != 7) || opponent == nullptr ||
        opponent->controlMode == kControlStoryComputer)
        return;
    opponent->SpendCardGauge(500);
    // The large bomb spends in two steps of 500, so 1000 in all.
    if (large)
        opponent->SpendCardGauge(500);
    // The timer is set, not added to: a small bomb that hits with 500 frames left brings it down
    // to 360.
    opponent->markTimer = large ? 600 : 360;
}

// The rules the two bombs share, sequences 0..8.
void UpdateBombPiece(FerrowObject& o, bool large) {
    switch (o.sequenceIndex) {
        case 0:
            // The angle is replaced, not turned, on every second frame, so the bomb flickers
            // between unrelated angles.
            if (o.sequenceElapsed % 2 == 0)
                o.rotationZ = DiceF(360);
            o.CheckGuardedCount(0);
            return;
        case 1:
            o.rotationZ = DiceF(360);
            // The blast shrinks by 15% a frame and is down to about a fifth of its size after ten
            // frames, when the fade sets in.
            shared_objects::MultiplyScale(o, 0.85f);
            if (o.sequenceElapsed >= 10)
                o.Fade(10, false, true, true);
            return;
        case 2:
            // The ring grows by the stored step first and cuts the step afterwards, so the small
            // bomb's ring gains 0.3, then 0.255, then about 0.217. The floor of 0.01 keeps it
            // growing slightly until it has faded.
            AddScale(o, o.objectValues[0]);
            o.objectValues[0] = std::max(0.01f, o.objectValues[0] * 0.85f);
            o.Fade(5, false, true, true);
            return;
        case 3:
        case 4:
        case 5:
        case 6:
            o.rotationZ += o.objectValues[0];
            o.objectValues[0] *= 0.97f;
            if (!o.Fade(5, false, true, true))
                return;
            // Debris is aimed once, in StartBombPiece, so these changes build up from frame to
            // frame. Calling Aim here as the sparks do would work against them.
            o.vx += large ? 0.35f : 0.25f;
            o.vy *= 0.98f;
            shared_objects::Move(o);
            return;
        case 7:
            o.Aim();
            o.P(1) *= 0.95f;
            if (o.Fade(8, false, true, true))
                shared_objects::Move(o);
            return;
        case 8:
            o.Aim();
            o.P(1) = std::max(0.5f, o.P(1) - 0.5f);
            // Smoke is moved by hand instead of through Move so that its vertical speed counts for
            // only a quarter.
            o.x += o.vx * static_cast<float>(o.direction);
            o.y += o.vy * 0.25f;
            o.rotationZ += o.objectValues[1];
            AddScale(o, 0.02f);
            o.Fade(5, false, false, false, true);
            return;
        default:
            return;
    }
}

// Sets what UpdateBombPiece later reads. The slots change meaning with the sequence:
// objectValues[0] is the ring's growth step in 2 but the debris' spin in 3 to 6, and smoke keeps
// its spin in objectValues[1].
void StartBombPiece(FerrowObject& o, bool large) {
    switch (o.sequenceIndex) {
        case 2:
            o.objectValues[0] = large ? 0.4f : 0.3f;
            return;
        case 3:
        case 4:
        case 5:
        case 6:
            o.rotationZ = DiceF(360);
            o.objectValues[0] = 3.0f - DiceF(6);
            SetScale(o, 0.5f + DiceF(10) * 0.1f);
            o.Aim();
            return;
        case 7:
            SetScale(o, 0.5f + DiceF(10) * 0.1f);
            return;
        case 8:
            SetScale(o, 0.8f + DiceF(4) * 0.1f);
            o.rotationZ = DiceF(360);
            // Both branches use one roll and split it at the same place: 49 gives 1.0 and 50 gives
            // -1.0.
            if (large)
                o.objectValues[1] = Dice(100) < 50 ? 1.0f : -1.0f;
            else
                o.objectValues[1] = Dice(100) > 49 ? -1.0f : 1.0f;
            return;
        default:
            return;
    }
}

}  // namespace

// ---- 856, 857: the bombs ----

void FerrowObject::StartBomb() {
    const bool large = action == kLargeBomb;
    // This has to come before the switch, which reads the sequence it enters. That sequence is the
    // third value given at the spawn.
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 1;
            // Spawning under the bomb's own action lets the ring tell which bomb it belongs to and
            // pick its growth step.
            SpawnHere(action, 0.0f, 0.0f, 2.0f);
            // The wisps get speed 0, and the 0.95 factor in UpdateBomb leaves it at 0, so they
            // stretch and thin out where they appear.
            if (large)
                for (int i = 0; i < 6; ++i)
                    SpawnHere(kLargeBomb, DiceF(360), 0.0f, 12.0f);
            return;
        case 9:
            hitCounter = 1;
            return;
        case 10:
            rotationZ = P(0);
            rotationY = 75.0f;
            return;
        case 11:
            rotationZ = DiceF(360);
            return;
        case 12:
            rotationZ = P(0);
            scaleX = 1.0f + DiceF(5) * 0.1f;
            scaleY = 1.0f + DiceF(10) * 0.1f;
            return;
        default:
            StartBombPiece(*this, large);
            return;
    }
}

void FerrowObject::UpdateBomb() {
    const bool large = action == kLargeBomb;
    const int16_t s = sequenceIndex;
    if (s <= 8) {
        UpdateBombPiece(*this, large);
    } else if (s == 9) {
        if (shared_objects::SequenceJustBegun(*this))
            AttachTrail(991, 15.0f, 5, 1, 2);
        Aim();
        // From rest the comet needs 16 frames to reach its top speed of 40.
        P(1) = std::min(40.0f, P(1) + 2.5f);
        // One ring is left on every frame, each starting 10 degrees further round than the last.
        shared_objects::Spawn(*this, kLargeBomb, x + 20.0f * static_cast<float>(direction), y, direction, 1,
                              10.0f * static_cast<float>(sequenceElapsed), 0.0f, 10.0f);
        CheckGuardedCount(0);
        CheckClashCount(3);
        // Any contact at all swaps the comet for sequence 0, a bomb with a hit of its own. Leaving
        // the bounds below ends the comet without one.
        if (hitResult != 0) {
            SpawnHere(kLargeBomb, 0.0f, 0.0f, 0.0f);
            Owner().PlayCharacterSE(55);
            End(*this);
            return;
        }
        if (x < -100.0f || x > 1380.0f || y < -200.0f || y > 1280.0f) {
            End(*this);
            return;
        }
        // Moving last means that a comet which touched something bursts where it touched.
        shared_objects::Move(*this);
    } else if (s == 10) {
        AddScale(*this, 0.1f);
        rotationZ += 1.0f;
        Fade(10, false, false, false, true);
    } else if (s == 11) {
        UpdatePop(2);
    } else if (s == 12) {
        Aim();
        P(1) *= 0.95f;
        shared_objects::Move(*this);
        scaleX += 0.01f;
        scaleY *= 0.95f;
        Fade(5, false, false, false, true);
    }
    // The branches above may have ended the object, and an ended one must not be stepped.
    if (Ended(*this))
        return;
    // GoOff hangs on the step from 0 into 1, so it runs once and judges the hitResult that the
    // bomb gathered during sequence 0.
    if (Step() && Entered(1))
        GoOff(*this, large);
}

// ---- 858: the poison field ----

void FerrowObject::StartPoison() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            Aim();
            return;
        case 2:
            rotationZ = DiceF(360);
            SetScale(*this, 1.0f + DiceF(50) * 0.01f);
            objectValues[0] = DiceF(20) * 0.1f - 1.0f;
            return;
        case 3:
            SetScale(*this, 3.0f);
            shared_objects::SetAlpha(*this, 0);
            return;
        default:
            return;
    }
}

void FerrowObject::UpdatePoison() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    Character* opponent = target;
    switch (sequenceIndex) {
        case 0:
            // The test looks one move ahead, so the seed never sinks through the floor. The pillar
            // rises where the seed was, while the field always lies at the same stage position.
            if (y + vy <= GetFloorHeight()) {
                SpawnHere(kPoisonSeed, 0.0f, 0.0f, 1.0f);
                shared_objects::Spawn(*this, kPoisonSeed, 640.0f, -200.0f, direction, 1, 0.0f, 0.0f, 3.0f);
                Owner().PlayCharacterSE(52);
                End(*this);
                return;
            }
            shared_objects::Move(*this);
            break;
        case 1:
            // Angles run from -70 to about -110, so the motes rise. Motes and sound come before
            // the time test, so frame 600 still makes both before the pillar ends.
            if (sequenceElapsed % 3 == 0) {
                const float angle = -70.0f - DiceF(40);
                const float speed = 10.0f + DiceF(5);
                SpawnHere(kPoisonSeed, angle, speed, 2.0f);
            }
            if (sequenceElapsed % 30 == 0)
                Owner().PlayCharacterSE(53);
            if ((opponent != nullptr && opponent->life < 1) || sequenceElapsed > 599) {
                End(*this);
                return;
            }
            break;
        case 2:
            Aim();
            AddScale(*this, 0.1f);
            rotationZ += objectValues[0];
            if (!Fade(10, false, false, false))
                return;
            shared_objects::Move(*this);
            break;
        case 3:
            // objectCounters[0] turns to 1 once and stays there, so growth in opacity and drain
            // stop for good when the fade starts. Opacity rises from 0 to 255 in 51 frames. A life
            // of 3 is drained to 1, while 2 is left alone.
            if (objectCounters[0] == 0) {
                shared_objects::SetAlpha(*this, std::min(255, shared_objects::Alpha(*this) + 5));
                // The field drains the opponent on the ground, never below 1 life.
                if (opponent != nullptr && opponent->y <= 200.0f && opponent->life > 2)
                    opponent->life = static_cast<int16_t>(opponent->life - 2);
                // The drain itself cannot bring life below 1, so this first condition is met only
                // through other damage.
                if ((opponent != nullptr && opponent->life < 1) || sequenceElapsed > 599)
                    objectCounters[0] = 1;
            }
            // The field fades from the very frame its time is up or the opponent is down.
            if (objectCounters[0] == 1 && !Fade(10, false, false, false))
                return;
            // The height swings between 2.9 and 3.1, one full swing in 180 frames.
            scaleY = 3.0f + 0.1f * SinDeg(2.0f * static_cast<float>(sequenceElapsed));
            break;
        default:
            break;
    }
    Step();
}
