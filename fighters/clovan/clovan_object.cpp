/*
 * Runs the objects a fighter puts on stage: it starts each one, updates it every frame, and
 * supplies the motion, fading and owner checks that the handlers share. Start and update both
 * offer the object to one group of handlers after another until one returns true; the sparkle
 * emitter comes next, and the framework's common action takes whatever is left. Parameters,
 * counters and colour live in the object itself, so a helper's change carries over to the next
 * frame. Most helpers that can end the object return false when they did, but OwnerHurtEnds
 * returns true, so check the sense before returning early.
 */
#include "fighters/clovan/clovan_object.h"

#include "fighter/ribbon_trail.h"
#include "fighter/shared_object_conventions.h"

namespace {

constexpr int16_t kSparkleEmitter = 980;

// The objects that end on hit result 5 (every own object but these).
bool EndsOnResult5(int16_t action) {
    switch (action) {
        case 815:
        case 820:
        case 822:
        case 852:
        case 859:
        case 899:
        case 900:
        case 920:
        case 930:
        case 980:
        case 995:
        case 998:
            return false;
        default:
            return true;
    }
}

}  // namespace

void ClovanObject::OnActionStart() {
    ClearActionState();
    // Must come before the start handlers, so that they can read and write any parameter cell even
    // if the spawner gave fewer.
    shared_objects::EnsureParams(*this);
    if (StartNormalObject() || StartSkillObject() || StartObject2N2() || StartObject214() ||
        StartSpellCardObject() || StartObjectStorm() || StartObjectStars() ||
        StartObjectStory())
        return;
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    OnCommonActionStart();
}

void ClovanObject::Update() {
    const bool own = action >= kFirstOwnAction && action <= kLastOwnAction;
    // Tested ahead of the handlers, so an object that ends here does nothing more in this frame.
    // Shared ids and the exempt ones, such as 815, go on to their handlers with the result still
    // set.
    if (own && hitResult == 5 && EndsOnResult5(action)) {
        shared_objects::End(*this);
        return;
    }
    if (UpdateNormalObject() || UpdateSkillObject() || UpdateObject2N2() || UpdateObject214() ||
        UpdateSpellCardObject() || UpdateObjectStorm() || UpdateObjectStars() ||
        UpdateObjectStory())
        return;
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        Step();
        return;
    }
    UpdateCommonAction();
}

float& ClovanObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

void ClovanObject::SetTrailState(uint8_t recording, uint8_t dropPerFrame) {
    if (!trail)
        return;
    trail->active = recording;
    trail->shrink = static_cast<int8_t>(dropPerFrame);
}

bool ClovanObject::Begun(int16_t sequence) const {
    return sequenceIndex == sequence && shared_objects::SequenceJustBegun(*this);
}

bool ClovanObject::Step() {
    return shared_objects::StepEndOnWrap(*this);
}

bool ClovanObject::MoveAndStep() {
    shared_objects::Move(*this);
    return Step();
}

bool ClovanObject::WithinBounds() {
    // The limits themselves still count as inside: x = 1380 stays, anything beyond it ends the
    // object.
    if (x > 1380.0f || x < -100.0f || y > 1060.0f || y < -100.0f) {
        shared_objects::End(*this);
        return false;
    }
    return true;
}

bool ClovanObject::FadeBlue(int32_t n, bool orEqual) {
    const int32_t alpha = shared_objects::Alpha(*this);
    // Ending here keeps the alpha from going below 0. Without orEqual, an alpha of exactly n drops
    // to 0 and the object lasts until the next call.
    if (alpha < n || (orEqual && alpha == n)) {
        shared_objects::End(*this);
        return false;
    }
    const auto byteAt = [this](int shift) { return (colour >> shift) & 0xFFu; };
    const auto down = static_cast<uint32_t>(n);
    // The mask keeps a wrapped byte out of its neighbours: red 4 less 10 gives 250. Blue is left
    // as it is.
    const uint32_t red = (byteAt(16) - down) & 0xFFu;
    const uint32_t green = (byteAt(8) - down) & 0xFFu;
    colour = static_cast<uint32_t>(alpha - n) << 24 | red << 16 | green << 8 | byteAt(0);
    return true;
}

bool ClovanObject::FadeAfterimage() {
    if (((colour >> 8) & 0xFFu) >= 10)
        shared_objects::DarkenColour(*this, 10, 10, 0);
    // Once its green is below 10 (also in the frame that took it there), red and green are gone
    // and it fades.
    if (((colour >> 8) & 0xFFu) >= 10)
        return true;
    // Only alpha and blue survive. A green of 255 reaches 5 on the 25th call, and that same call
    // already takes the first step off alpha.
    colour &= 0xFF0000FFu;
    return shared_objects::FadeOut(*this, 10);
}

bool ClovanObject::RunBallGlow() {
    if (parentObject == nullptr) {
        shared_objects::End(*this);
        return false;
    }
    x = parentObject->x;
    y = parentObject->y;
    shared_objects::AddScale(*this, 0.02f);
    return sequenceElapsed <= 14 || FadeBlue(10);
}

bool ClovanObject::RunBallSpark() {
    // The slowed speed is written back, so the loss compounds: 10, 9, 8.1.
    P(1) *= 0.9f;
    SetVelocityByAngle(P(0), P(1));
    shared_objects::MultiplyScale(*this, 0.9f);
    if (sequenceElapsed > 24 && !FadeBlue(5))
        return false;
    shared_objects::Move(*this);
    return true;
}

bool ClovanObject::OwnerHurtEnds(int32_t mode, int16_t a, int16_t b) {
    if (!ShatterIfOwnerHurt(mode, a, b))
        return false;
    shared_objects::End(*this);
    return true;
}

void ClovanObject::ReArm(int index, int16_t every, bool clashLoses) {
    // With the hits at 0 the next test returns, so hitResult stays set and the object is not armed
    // again here.
    if (clashLoses && hitResult == 4)
        hitCounter = 0;
    if (hitResult == 0 || hitCounter <= 0)
        return;
    int16_t& counter = objectCounters[index];
    // Counts calls, not contacts: with every = 4 the fourth call that finds the result set clears
    // it.
    if (++counter >= every) {
        counter = 0;
        hitResult = 0;
    }
}

int8_t ClovanObject::OwnerSkillLevel(int card) const {
    return ownerFighter != nullptr ? ownerFighter->skillLevels[card] : int8_t{0};
}

bool ClovanObject::OwnerIn(int16_t ownerAction) const {
    return ownerFighter != nullptr && ownerFighter->action == ownerAction;
}

bool ClovanObject::OwnerInRange(int16_t first, int16_t last) const {
    return ownerFighter != nullptr && ownerFighter->action >= first && ownerFighter->action <= last;
}

float ClovanObject::OwnerHoldX() const {
    return static_cast<const Clovan*>(ownerFighter)->HoldX();
}

float ClovanObject::OwnerHoldY() const {
    return static_cast<const Clovan*>(ownerFighter)->HoldY();
}

bool ClovanObject::OwnerRestarted(int16_t first, int16_t last) const {
    // A test of position, not of change: it holds for as long as the owner stays on that frame,
    // the first start of the move included. OwnerInRange comes first because it also rules out a
    // missing owner.
    return OwnerInRange(first, last) && ownerFighter->sequenceIndex == 0 && ownerFighter->frameIndex == 0;
}

CharacterObjectExBase* ClovanObject::Create(int16_t newAction, float p0, float p1, float p2) {
    return shared_objects::Spawn(*this, newAction, x, y, direction, 1, p0, p1, p2);
}

CharacterObjectExBase* ClovanObject::CreateChild(int16_t newAction, float p0, float p1, float p2) {
    return shared_objects::SpawnChild(*this, newAction, x, y, direction, 1, p0, p1, p2);
}
