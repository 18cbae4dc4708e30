/*
 * Runs the objects Tundrel spawns: the action id picks a start handler once the action's state has
 * been prepared, and the same id picks the handler that advances the object on an update. The rest
 * is a small toolkit for those handlers: parameter cells, a velocity built from them, fading, the
 * stage bounds, a plain move-and-animate step, and two links back to the owner. The helpers that
 * can end the object return a bool, and false from a fade or the stage check means it has just
 * been ended, so the handler should stop there.
 */
#include "fighters/tundrel/tundrel_object.h"

#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

constexpr float kGuardOrnamentSpin = 5.0f;

// Stage bounds of the off-stage rule.
constexpr float kStageLeft = -100.0f;
// The bounds are compared strictly, so an object exactly at x 1380 still counts as on stage.
constexpr float kStageRight = 1380.0f;
constexpr float kStageBottom = -100.0f;
constexpr float kStageTop = 1060.0f;

// Takes k off the 8-bit channel at bit `shift` and puts the result back, leaving the other three
// untouched. The subtraction is signed so that a result below 0 can be caught: 0xFF804020 with
// shift 16 and k 0x90 gives 0x80 - 0x90, clamped to 0, hence 0xFF004020. Just the lower end is
// clamped, so k must not be negative, or the sum could spill into the next channel.
uint32_t Lowered(uint32_t colour, int shift, int32_t k) {
    const int32_t value = static_cast<int32_t>((colour >> shift) & 0xFFu) - k;
    const uint32_t clamped = static_cast<uint32_t>(value < 0 ? 0 : value);
    return (colour & ~(0xFFu << shift)) | (clamped << shift);
}

// Alpha and the channels lowered by k (none below 0).
void LowerColour(TundrelObject& o, int32_t k, uint8_t channels) {
    // Alpha goes down whatever the mask holds; a mask of 0 fades the object without darkening it.
    uint32_t c = Lowered(o.colour, 24, k);
    if ((channels & TundrelObject::kRed) != 0)
        c = Lowered(c, 16, k);
    if ((channels & TundrelObject::kGreen) != 0)
        c = Lowered(c, 8, k);
    if ((channels & TundrelObject::kBlue) != 0)
        c = Lowered(c, 0, k);
    o.colour = c;
}

}  // namespace

void TundrelObject::OnActionStart() {
    // The clearing and the parameter setup come before the switch, so a start handler can set its
    // own fields without having them wiped afterwards.
    ClearActionState();
    shared_objects::EnsureParams(*this);
    switch (action) {
        case kBouncingRock:
            StartBouncingRock();
            return;
        case kBurstingRock:
            StartBurstingRock();
            return;
        case kShockWave:
        case kRushWave:
            StartShockWave();
            return;
        // kDebris has the same value, 811, so this case serves both; a separate case for it would
        // be a duplicate label and not compile.
        case kPillar:
            StartPillar();
            return;
        case kCreature:
            StartCreature();
            return;
        case kMist:
            StartMist();
            return;
        case kMissile:
            StartMissile();
            return;
        case kWhirlwind:
        case kShootingWhirlwind:
            StartWhirlwind();
            return;
        case kVortex:
            StartVortex();
            return;
        case kBoulder:
            StartBoulder();
            return;
        case kArcingBoulder:
            StartArcingBoulder();
            return;
        case kCloud:
            StartCloud();
            return;
        case kQuakeDebris:
            StartQuakeDebris();
            return;
        case kHand:
            StartHand();
            return;
        case kHurledRock:
        case kCrushingRock:
            StartHurledRock();
            return;
        case kGlow:
        case kDrainGlow:
            StartGlow();
            return;
        case kGroundWave:
        case kGiantDebris:
            StartGroundWave();
            return;
        case kDrawingVortex:
        case kScatteringVortex:
            StartStoryVortex();
            return;
        case kBarrage:
            StartBarrage();
            return;
        case kHomingWave:
            StartHomingWave();
            return;
        case kHuntingOrb:
            StartHuntingOrb();
            return;
        case kFinalBoulder:
            StartFinalBoulder();
            return;
        case kSmoke:
            StartSmoke();
            return;
        case kFlash:
            StartFlash();
            return;
        case kOrbs:
            StartOrbs();
            return;
        case kGreatBoulder:
            StartGreatBoulder();
            return;
        case kEmitter:
            InitSpiralEmitter();
            return;
        case kGuardOrnament:
            shared_objects::StartGuardFlash(*this);
            return;
        case kSpark:
            StartSpark();
            return;
        default:
            OnCommonActionStart();
            return;
    }
}

// The grouping of ids must match the one in OnActionStart: an action added to one switch alone
// would start in its own handler and run as a common action, or the reverse.
void TundrelObject::Update() {
    switch (action) {
        case kBouncingRock:
            UpdateBouncingRock();
            return;
        case kBurstingRock:
            UpdateBurstingRock();
            return;
        case kShockWave:
        case kRushWave:
            UpdateShockWave();
            return;
        case kPillar:
            UpdatePillar();
            return;
        case kCreature:
            UpdateCreature();
            return;
        case kMist:
            UpdateMist();
            return;
        case kMissile:
            UpdateMissile();
            return;
        case kWhirlwind:
        case kShootingWhirlwind:
            UpdateWhirlwind();
            return;
        case kVortex:
            UpdateVortex();
            return;
        case kBoulder:
            UpdateBoulder();
            return;
        case kArcingBoulder:
            UpdateArcingBoulder();
            return;
        case kCloud:
            UpdateCloud();
            return;
        case kQuakeDebris:
            UpdateQuakeDebris();
            return;
        case kHand:
            UpdateHand();
            return;
        case kHurledRock:
        case kCrushingRock:
            UpdateHurledRock();
            return;
        case kGlow:
        case kDrainGlow:
            UpdateGlow();
            return;
        case kGroundWave:
        case kGiantDebris:
            UpdateGroundWave();
            return;
        case kDrawingVortex:
        case kScatteringVortex:
            UpdateStoryVortex();
            return;
        case kBarrage:
            UpdateBarrage();
            return;
        case kHomingWave:
            UpdateHomingWave();
            return;
        case kHuntingOrb:
            UpdateHuntingOrb();
            return;
        case kFinalBoulder:
            UpdateFinalBoulder();
            return;
        case kSmoke:
            UpdateSmoke();
            return;
        case kFlash:
            UpdateFlash();
            return;
        case kOrbs:
            UpdateOrbs();
            return;
        case kGreatBoulder:
            UpdateGreatBoulder();
            return;
        case kEmitter:
            UpdateSpiralEmitter();
            // The emitter's update may already have ended the object, so the animation is stepped
            // only if it is still running.
            if (!shared_objects::Ended(*this))
                shared_objects::StepEndOnWrap(*this);
            return;
        case kGuardOrnament:
            shared_objects::UpdateGuardFlash(*this, kGuardOrnamentSpin);
            return;
        case kSpark:
            UpdateSpark();
            return;
        default:
            UpdateCommonAction();
            return;
    }
}

// Returns a reference, so a handler can also write the cell and find the value there on a later
// frame. The index is cast to an unsigned type and must not be negative.
float& TundrelObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

// Ends the object as soon as the next step would bring alpha to 0 or below, so it is not left at
// alpha 0. From alpha 20 with k 10, the first call leaves 10 and the second ends it.
bool TundrelObject::FadeBy(int32_t k, uint8_t channels) {
    if (shared_objects::Alpha(*this) <= k) {
        shared_objects::End(*this);
        return false;
    }
    LowerColour(*this, k, channels);
    return true;
}

// Differs from FadeBy when alpha equals k: the object lives on at alpha 0 until the next call.
// From alpha 20 with k 10, the calls leave 10, then 0, and the third ends it. With k 0 it does not
// end at all.
bool TundrelObject::ThinBy(int32_t k, uint8_t channels) {
    if (shared_objects::Alpha(*this) < k) {
        shared_objects::End(*this);
        return false;
    }
    LowerColour(*this, k, channels);
    return true;
}

// The cells are read at the moment of the call, so a later change to P(0) or P(1) has no effect on
// the motion until this is called again.
void TundrelObject::VelocityFromParams() {
    SetVelocityByAngle(P(0), P(1));
}

// Tests the object's position point, not the extent of its picture. The top bound is the larger
// number, as y grows upward.
bool TundrelObject::StayOnStage() {
    if (x > kStageRight || x < kStageLeft || y > kStageTop || y < kStageBottom) {
        shared_objects::End(*this);
        return false;
    }
    return true;
}

// Moves first, then steps the animation, and hands back the result of that step. The stage bounds
// are not checked here; a handler that needs them calls StayOnStage itself.
bool TundrelObject::StandardStep() {
    shared_objects::Move(*this);
    return shared_objects::StepEndOnWrap(*this);
}

// The slot is looked up among the owner's sounds, so without an owner the call is silent.
void TundrelObject::PlayOwnerSound(int32_t slot) {
    if (ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(slot);
}

// A missing owner counts as not down, so an ownerless object is not stopped on this account. Life
// 1 is still up; 0 or less is down.
bool TundrelObject::OwnerDown() const {
    return ownerFighter != nullptr && ownerFighter->life < 1;
}
