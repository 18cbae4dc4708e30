/*
 * Starts and updates one Morwick object by offering its action to each group of handlers in turn,
 * and gives those handlers their shared tools. The first handler that returns true owns the action
 * for that call; the sparkle emitter is tried next, and what is left goes to the framework. The
 * helpers for stepping, bounds and fading end the object themselves and return false, so a caller
 * has to stop its frame there. They share the object's parameter cells, its packed colour and its
 * contact counter.
 */
#include "fighters/morwick/morwick_object.h"

#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"

namespace {

constexpr int16_t kSparkleEmitter = 980;
constexpr int16_t kGroundMaskAction = 990;

// The skill and card objects that end as soon as their hit result is 5 (the boomerang 812, the
// burst's body 822, the leap's sparks 827, the drain's beam 857, the blows 858 and the orbs 859 do
// not).
bool EndsOnResult5(int16_t action) {
    switch (action) {
        case 810:
        case 811:
        case 815:
        case 816:
        case 817:
        case 820:
        case 821:
        case 825:
        case 850:
        case 851:
        case 852:
        case 853:
        case 854:
        case 855:
        case 856:
            return true;
        default:
            return false;
    }
}

}  // namespace

void MorwickObject::OnActionStart() {
    ClearActionState();
    // Must precede the start handlers, which read P(0), P(1) and P(3) without checking that the
    // spawner gave them.
    shared_objects::EnsureParams(*this);
    if (StartNormalObject() || StartRockObject() || StartThrownObject() || StartObject236() || StartObject623() ||
        StartSpellCardObject() || StartStoryObject())
        return;
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    OnCommonActionStart();
}

void MorwickObject::Update() {
    // Tested ahead of the handlers, so an object ended here skips its own closing effects: a stone
    // 821 goes without BreakStone's debris.
    if (hitResult == 5 && EndsOnResult5(action)) {
        shared_objects::End(*this);
        return;
    }
    if (UpdateNormalObject() || UpdateRockObject() || UpdateThrownObject() || UpdateObject236() ||
        UpdateObject623() || UpdateSpellCardObject() || UpdateStoryObject())
        return;
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        Step();
        return;
    }
    UpdateCommonAction();
}

float& MorwickObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

Morwick* MorwickObject::Owner() const {
    return static_cast<Morwick*>(ownerFighter);
}

bool MorwickObject::Step() {
    return shared_objects::StepEndOnWrap(*this);
}

bool MorwickObject::MoveAndStep() {
    // Moving first makes a velocity set earlier in the same frame count at once.
    shared_objects::Move(*this);
    return Step();
}

bool MorwickObject::WithinBounds(float minX, float maxX, float minY, float maxY) {
    // The limits themselves are inside: an object exactly at maxX stays.
    if (x < minX || x > maxX || y < minY || y > maxY) {
        shared_objects::End(*this);
        return false;
    }
    return true;
}

bool MorwickObject::Fade(int32_t n, bool atOrBelow, Tint tint) {
    const int32_t alpha = shared_objects::Alpha(*this);
    // With n 20 and alpha 20, atOrBelow ends the object now; without it the object stays one more
    // call at alpha 0.
    if (alpha < n || (atOrBelow && alpha == n)) {
        shared_objects::End(*this);
        return false;
    }
    const auto byteAt = [this](int shift) { return (colour >> shift) & 0xFFu; };
    const auto down = static_cast<uint32_t>(n);
    uint32_t red = byteAt(16);
    uint32_t green = byteAt(8);
    uint32_t blue = byteAt(0);
    if (tint == Tint::kToBlue) {
        // The mask keeps a borrow out of the neighbouring channels: red 5 down by 15 becomes 246.
        red = (red - down) & 0xFFu;
        green = (green - down) & 0xFFu;
    } else if (tint == Tint::kToRed) {
        green = (green - down) & 0xFFu;
        blue = (blue - down) & 0xFFu;
    }
    colour = static_cast<uint32_t>(alpha - n) << 24 | red << 16 | green << 8 | blue;
    return true;
}

bool MorwickObject::FadeIn(int32_t gain) {
    const int32_t alpha = shared_objects::Alpha(*this);
    // With gain 20, alpha 235 reaches 255 but still returns false; the next call returns true.
    if (alpha > 255 - gain) {
        shared_objects::SetAlpha(*this, 255);
        return true;
    }
    shared_objects::SetAlpha(*this, alpha + gain);
    return false;
}

bool MorwickObject::OwnerHurtEnds(int32_t mode, int16_t a, int16_t b) {
    if (!ShatterIfOwnerHurt(mode, a, b))
        return false;
    shared_objects::End(*this);
    return true;
}

bool MorwickObject::OwnerIn(int16_t ownerAction) const {
    return ownerFighter != nullptr && ownerFighter->action == ownerAction;
}

bool MorwickObject::OwnerInRange(int16_t first, int16_t last) const {
    return ownerFighter != nullptr && ownerFighter->action >= first && ownerFighter->action <= last;
}

CharacterObjectExBase* MorwickObject::CreateAt(int16_t newAction, float atX, float atY, float p0, float p1, float p2) {
    return shared_objects::Spawn(*this, newAction, atX, atY, direction, 1, p0, p1, p2);
}

CharacterObjectExBase* MorwickObject::CreateOn(int32_t layer, int16_t newAction, float atX, float atY, float p0,
                                               float p1, float p2) {
    return shared_objects::Spawn(*this, newAction, atX, atY, direction, layer, p0, p1, p2);
}

int8_t MorwickObject::OwnerSkillLevel(int index) const {
    // An index outside 0..31 reads as level 0 instead of running past the table.
    return ownerFighter != nullptr && index >= 0 && index < 32 ? ownerFighter->skillLevels[index] : int8_t{0};
}

void MorwickObject::PlaceGroundMask() {
    PlaceMaskSprite(*this, kGroundMaskAction, x, GetFloorHeight(), 10.0f, 10.0f);
}

void MorwickObject::GroundMaskFollows(bool floorToo) {
    if (maskSprite == nullptr)
        return;
    maskSprite->x = x;
    if (floorToo)
        maskSprite->y = GetFloorHeight();
}

bool MorwickObject::OwnerBegins(int16_t first, int16_t last) const {
    // OwnerInRange comes first because it also rules out a null owner. This holds on every update
    // the owner spends on that frame, not just once.
    return OwnerInRange(first, last) && ownerFighter->sequenceIndex == 0 && ownerFighter->frameIndex == 0;
}

void MorwickObject::RearmAfterContact(int16_t frames) {
    if (hitResult == 0)
        return;
    int16_t& contact = objectCounters[1];
    // With frames 6, five calls in contact only count; the sixth clears the result and restarts
    // the count.
    if (++contact >= frames) {
        hitResult = 0;
        contact = 0;
    }
}

void MorwickObject::RearmWithHitAfterContact(int16_t frames) {
    if (hitResult == 0)
        return;
    RearmAfterContact(frames);
    // A zero here can only come from the call above, since a zero on entry has already returned.
    if (hitResult == 0)
        hitCounter = 1;
}

void MorwickObject::ScatterDebris(int16_t debrisAction, int count, float sequence, uint32_t speedDraw) {
    for (int i = 0; i < count; ++i) {
        // Separate statements fix the order of the draws; C++ leaves the order of call arguments
        // open.
        const float angle = shared_objects::DiceF(360);
        const float speed = shared_objects::DiceF(speedDraw) + 4.0f;
        CreateAt(debrisAction, x, y, angle, speed, sequence);
    }
}

void MorwickObject::StartDebris() {
    // A draw of 10 gives scale 0.85. StartObject236 repeats these steps for 821's debris, so a
    // change here does not reach it.
    shared_objects::SetScale(*this, shared_objects::DiceF(20) * 0.01f + 0.75f);
    SetVelocityByAngle(P(0), P(1));
    objectValues[1] = shared_objects::DiceF(20) - 10.0f;
}

void MorwickObject::StartDust() {
    objectValues[1] = shared_objects::Dice(100) < 50 ? 1.0f : -1.0f;
}

float MorwickObject::Spin() {
    return shared_objects::Dice(100) < 50 ? 1.0f : -1.0f;
}

int32_t MorwickObject::DustLayer(float angle) {
    // The angle is not brought into one turn first: 270, -90 and 400 all go behind.
    return angle >= 0.0f && angle <= 180.0f ? 1 : shared_objects::kLayerBehind;
}

int32_t MorwickObject::ByteAt(uint32_t colour, int shift) {
    // The signed result lets callers subtract from a channel without unsigned wrap.
    return static_cast<int32_t>((colour >> shift) & 0xFFu);
}
