/*
 * Runs the objects Ferrow's moves put on the stage, such as projectiles, traps, decoys and slash
 * trails. One switch on the action number prepares an object when its action starts, and a second
 * drives it afterwards; both list the same numbers, so a new kind needs a case in each or one half
 * falls through to the common handling. The small helpers below them serve those handlers with
 * parameter cells, fading, stage limits, spawning and re-arming. Several can end the object, and
 * their results differ: Fade and StayOnStage return false when they have ended it, Shatter returns
 * true.
 */
#include "fighters/ferrow/ferrow_object.h"

#include <algorithm>

#include "fighter/shared_object_conventions.h"

namespace {

constexpr int16_t kSpiral = 980;

}  // namespace

// The state is cleared and the parameters ensured ahead of the switch, so that a start handler can
// rely on both and its own settings are not wiped afterwards.
void FerrowObject::OnActionStart() {
    ClearActionState();
    shared_objects::EnsureParams(*this);
    switch (action) {
        case Ferrow::kBullet:
            StartBullet();
            return;
        case Ferrow::kBolt:
            StartBolt();
            return;
        case Ferrow::kCloseBlast:
            StartCloseBlast();
            return;
        case Ferrow::kClone:
            StartClone();
            return;
        case Ferrow::kDecoy:
            StartShell();
            return;
        // Slash in the melee code passes the wanted sequence (1, 3, 5 or 7) as the third
        // parameter, so entering it is all the start has to do.
        case Ferrow::kSlashTrail:
            shared_objects::EnterChosenSequence(*this);
            return;
        case kSpiral:
            InitSpiralEmitter();
            return;
        case 810:
            StartMissile();
            return;
        case 811:
            StartShardBolt();
            return;
        case 812:
            StartHeldOrb();
            return;
        case 815:
            StartFlame();
            return;
        case 816:
            StartSweepBeam();
            return;
        case 817:
            StartDisc();
            return;
        case 820:
        case 821:
            StartTrap();
            return;
        case 822:
            StartAura();
            return;
        case 825:
            StartPuppet();
            return;
        case 826:
            StartRadialBeam();
            return;
        case 827:
            skillIndex = 11;
            shared_objects::EnterChosenSequence(*this);
            return;
        case 850:
        case 853:
            StartCardDisc();
            return;
        case 852:
            StartBurstBullet();
            return;
        case 854:
            StartHandBeam();
            return;
        case 855:
            StartSwellingBlast();
            return;
        case 856:
        case 857:
            StartBomb();
            return;
        case 858:
            StartPoison();
            return;
        case 859:
            StartPowerBurst();
            return;
        case 860:
            StartCloneAura();
            return;
        case 861:
            StartWard();
            return;
        case 900:
            StartStoryMissile();
            return;
        case 910:
            StartGhostBullet();
            return;
        case 911:
            StartDriftingTrap();
            return;
        case 912:
            StartStoryBeam();
            return;
        case 920:
            StartGunner();
            return;
        // Needs nothing beyond the common preparation above. The empty case keeps it out of the
        // default branch, which would run the shared start.
        case Ferrow::kGuardOrnament:
            return;
        default:
            OnCommonActionStart();
            return;
    }
}

void FerrowObject::Update() {
    switch (action) {
        case Ferrow::kBullet:
            UpdateBullet();
            return;
        case Ferrow::kBolt:
            UpdateBolt();
            return;
        case Ferrow::kCloseBlast:
            UpdateCloseBlast();
            return;
        case Ferrow::kClone:
            UpdateClone();
            return;
        case Ferrow::kDecoy:
            UpdateShell();
            return;
        case Ferrow::kSlashTrail:
            UpdateSlashTrail();
            return;
        // The animation step is made here, after the emitter's own update, so the emitter works on
        // the current frame before it advances. The other cases leave stepping to their handlers.
        case kSpiral:
            UpdateSpiralEmitter();
            Step();
            return;
        case 810:
            UpdateMissile();
            return;
        case 811:
            UpdateShardBolt();
            return;
        case 812:
            UpdateHeldOrb();
            return;
        case 815:
            UpdateFlame();
            return;
        case 816:
            UpdateSweepBeam();
            return;
        case 817:
            UpdateDisc();
            return;
        case 820:
        case 821:
            UpdateTrap();
            return;
        case 822:
            UpdateAura();
            return;
        case 825:
            UpdatePuppet();
            return;
        case 826:
            UpdateRadialBeam();
            return;
        case 827:
            UpdateRingPiece();
            return;
        case 850:
        case 853:
            UpdateCardDisc();
            return;
        case 852:
            UpdateBurstBullet();
            return;
        case 854:
            UpdateHandBeam();
            return;
        case 855:
            UpdateSwellingBlast();
            return;
        case 856:
        case 857:
            UpdateBomb();
            return;
        case 858:
            UpdatePoison();
            return;
        case 859:
            UpdatePowerBurst();
            return;
        case 860:
            UpdateCloneAura();
            return;
        case 861:
            UpdateWard();
            return;
        case 900:
            UpdateStoryMissile();
            return;
        case 910:
            UpdateGhostBullet();
            return;
        case 911:
            UpdateDriftingTrap();
            return;
        case 912:
            UpdateStoryBeam();
            return;
        case 920:
            UpdateGunner();
            return;
        case Ferrow::kGuardOrnament:
            UpdateGuardOrnament();
            return;
        default:
            UpdateCommonAction();
            return;
    }
}

// Returns a reference, so handlers can write a cell as well as read it. The index must not be
// negative: the cast to size_t would turn it into a huge one.
float& FerrowObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

// Takes k off the alpha per call, and off each chosen colour channel. With alpha 10 and k 5 the
// calls give 5, then 0, and the third ends the object; with orEqual the second call ends it, so it
// is not left for a frame at alpha 0. On false the object has ended and the caller should stop.
bool FerrowObject::Fade(int32_t k, bool red, bool green, bool blue, bool orEqual) {
    const int32_t alpha = shared_objects::Alpha(*this);
    if (alpha < k || (orEqual && alpha <= k)) {
        shared_objects::End(*this);
        return false;
    }
    // Alpha is at least k here, so the difference cannot go below zero.
    shared_objects::SetAlpha(*this, alpha - k);
    shared_objects::DarkenColour(*this, red ? k : 0, green ? k : 0, blue ? k : 0);
    return true;
}

// The limits themselves still count as on stage: x of 1380 stays, anything beyond ends the object.
// The lower limit is the caller's, since some objects may sink further than others.
bool FerrowObject::StayOnStage(float lowest) {
    if (x > 1380.0f || x < -100.0f || y > 1060.0f || y < lowest) {
        shared_objects::End(*this);
        return false;
    }
    return true;
}

// Velocity is worked out from cells 0 and 1 at the moment of the call; a later change to either
// has no effect until this runs again.
void FerrowObject::Aim() {
    SetVelocityByAngle(P(0), P(1));
}

bool FerrowObject::Step() {
    return shared_objects::StepEndOnWrap(*this);
}

bool FerrowObject::Entered(int16_t sequence) const {
    return sequenceIndex == sequence && shared_objects::SequenceJustBegun(*this);
}

// Both ends are included, so equal arguments test a single action. The owner is read without a
// null test and must be set.
bool FerrowObject::OwnerIn(int16_t first, int16_t last) const {
    return fighter->action >= first && fighter->action <= last;
}

// True means the object has just been ended, the reverse of Fade and StayOnStage.
bool FerrowObject::Shatter(int32_t mode, int16_t countA, int16_t countB) {
    if (!ShatterIfOwnerHurt(mode, countA, countB))
        return false;
    shared_objects::End(*this);
    return true;
}

void FerrowObject::SpawnHere(int16_t id, float p0, float p1, float p2, int32_t layer) {
    shared_objects::Spawn(*this, id, x, y, direction, layer, p0, p1, p2);
}

void FerrowObject::ChildHere(int16_t id, float p0, float p1, float p2, int32_t layer) {
    shared_objects::SpawnChild(*this, id, x, y, direction, layer, p0, p1, p2);
}

// Counts calls only while a hit is registered. With frames 5, five calls leave the hit standing
// and the sixth clears it, letting the object hit again. It owns objectCounters[0], so a handler
// using it must keep nothing else there, and should call it once per frame.
void FerrowObject::RearmAfter(int16_t frames) {
    if (hitResult != 0 && ++objectCounters[0] > frames) {
        objectCounters[0] = 0;
        hitResult = 0;
    }
}

// Sheds on elapsed counts 0, 8, 16 and so on, and draws no random numbers in between. The child
// has the same action as its parent and so passes through the same handlers; its parameters (a
// random angle, 0 and 3) are what set it apart. Its facing is drawn too, not inherited.
void FerrowObject::ShedWisp() {
    if (sequenceElapsed % 8 != 0)
        return;
    const float angle = shared_objects::DiceF(360);
    const int8_t facing = shared_objects::Dice(100) > 50 ? -1 : 1;
    shared_objects::SpawnChild(*this, action, x, y, facing, 1, angle, 0.0f, 3.0f);
}
