/*
 * Starts and updates Kitterby's objects by offering each action to groups of handlers in turn, and
 * supplies the fades, hit tests, spawns and small motions they can share. The first group to
 * answer true owns the action. What none of them claims goes to the spiral emitter or the common
 * code. The helpers pass state through the parameter cells, objectValues, objectCounters,
 * hitResult and hitCounter, whose meaning changes with the kind of object. Their bools differ:
 * false from a fade or a Run helper tells the caller to stop, while true from Struck or Shatter
 * means the object has just been ended.
 */
#include "fighters/kitterby/kitterby_object.h"

#include <algorithm>
#include <cmath>

#include "engine/util/math.h"
#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"

namespace {

constexpr int16_t kSparkleEmitter = 980;
constexpr int16_t kMaskPicture = 995;

}  // namespace

void KitterbyObject::OnActionStart() {
    ClearActionState();
    // The cells must exist before the groups run, since start helpers such as StartDrop read P()
    // at once.
    shared_objects::EnsureParams(*this);
    if (StartEffectObject() || StartNormalObject() || StartSkillObject() || StartSlot1Object() ||
        StartSlot2Object() || StartSlot3Object() || StartSpellCardObject() ||
        StartSweepObject() || StartSinkingThrowObject() || StartOrbCardObject() || StartHealSeedBeamObject() ||
        StartStoryObject() || StartFinalSpellObject())
        return;
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    OnCommonActionStart();
}

// Asks the groups in the same order as OnActionStart, so an action claimed by two groups would
// start and update in the same one.
void KitterbyObject::Update() {
    if (UpdateEffectObject() || UpdateNormalObject() || UpdateSkillObject() || UpdateSlot1Object() ||
        UpdateSlot2Object() || UpdateSlot3Object() || UpdateSpellCardObject() ||
        UpdateSweepObject() || UpdateSinkingThrowObject() || UpdateOrbCardObject() || UpdateHealSeedBeamObject() ||
        UpdateStoryObject() || UpdateFinalSpellObject())
        return;
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        Step();
        return;
    }
    UpdateCommonAction();
}

// Hands back a reference, so a write lasts: RunFlameColumn and RunSmoke wear P(1) down from frame
// to frame. The index must not be negative, as the cast would turn it into a huge one.
float& KitterbyObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

bool KitterbyObject::Begun(int16_t sequence) const {
    return sequenceIndex == sequence && shared_objects::SequenceJustBegun(*this);
}

bool KitterbyObject::Step() {
    return shared_objects::StepEndOnWrap(*this);
}

bool KitterbyObject::Fade(int32_t n) {
    return shared_objects::FadeOut(*this, n);
}

// Tests alpha before lowering it, so endBelow should be at least n to keep the result from going
// under zero. With n 10 and endBelow 20, alpha 25 becomes 15 and the next call ends the object.
bool KitterbyObject::FadeBelow(int32_t n, int32_t endBelow) {
    const int32_t alpha = shared_objects::Alpha(*this);
    if (alpha < endBelow) {
        shared_objects::End(*this);
        return false;
    }
    shared_objects::SetAlpha(*this, alpha - n);
    return true;
}

bool KitterbyObject::FadeGreenBlue(int32_t n) {
    return FadeWith(FadePair::kGreenBlue, n);
}

// An endBelow of 0 or less makes n the threshold: with n 20, alpha 30 becomes 10 and the next call
// ends the object.
bool KitterbyObject::FadeWith(FadePair pair, int32_t n, int32_t endBelow) {
    const int32_t alpha = shared_objects::Alpha(*this);
    if (alpha < (endBelow > 0 ? endBelow : n)) {
        shared_objects::End(*this);
        return false;
    }
    const auto down = static_cast<uint32_t>(n);
    const auto lower = [this, down](int shift) {
        // The mask keeps a borrow out of the neighbouring channels, but the channel itself wraps:
        // 5 less 20 gives 241. A channel that starts no lower than alpha does not reach that
        // point.
        const uint32_t value = (((colour >> shift) & 0xFFu) - down) & 0xFFu;
        colour = (colour & ~(0xFFu << shift)) | value << shift;
    };
    // Green falls in both pairs. The channel left alone, red for kGreenBlue and blue for
    // kGreenRed, comes to dominate the tint.
    lower(8);
    lower(pair == FadePair::kGreenRed ? 16 : 0);
    colour = (colour & 0x00FFFFFFu) | static_cast<uint32_t>(alpha - n) << 24;
    return true;
}

// objectValues[0] is the growth of scaleY per frame, and its sign picks the phase. Starting from
// 0.021 it turns negative on the ninth call; from then on the flash also fades and widens faster
// through objectValues[1].
bool KitterbyObject::RunColumnFlash(int32_t fade, bool alphaOnly, FadePair pair) {
    scaleX += 0.03f;
    objectValues[0] = std::max(-0.025f, objectValues[0] - 0.0025f);
    // At 0.1 or less the height only shrinks, by 2% a frame, so a flash has to start taller than
    // that to rise at all.
    if (scaleY <= 0.1f)
        scaleY *= 0.98f;
    else
        scaleY = std::max(0.1f, scaleY + objectValues[0]);
    if (objectValues[0] >= 0.0f)
        return true;
    objectValues[1] += 0.0015f;
    scaleX += objectValues[1];
    return alphaOnly ? Fade(fade) : FadeWith(pair, fade);
}

// Counts only while a hit result stands, in a counter the caller keeps. With limit 5 the sixth
// call clears the result and restarts the count; refill also grants one more hit.
void KitterbyObject::ReArm(int16_t& counter, int16_t limit, bool refill) {
    if (hitResult == 0)
        return;
    if (++counter > limit) {
        counter = 0;
        hitResult = 0;
        if (refill)
            hitCounter = 1;
    }
}

bool KitterbyObject::Struck() {
    if (hitResult != 5)
        return false;
    shared_objects::End(*this);
    return true;
}

bool KitterbyObject::Shatter(int16_t a, int16_t b) {
    if (!ShatterIfOwnerHurt(0, a, b))
        return false;
    shared_objects::End(*this);
    return true;
}

// Does not end the object; that is left to the caller. A result other than 4, 6 or 8 is cleared
// while hitCounter is at least 1, so result 1 with one hit left gives false, and with none left
// gives true.
bool KitterbyObject::Spent(int16_t guardLimit, int16_t clashLimit) {
    CheckGuardedCount(guardLimit);
    CheckClashCount(clashLimit);
    if (hitResult == 0)
        return false;
    if (hitResult == 4 || hitResult == 6 || hitResult == 8 || hitCounter < 1)
        return true;
    hitResult = 0;
    return false;
}

// The same test as Spent with hitResult left standing, which suits a caller that goes on to ReArm:
// that counts only while the result is not 0.
bool KitterbyObject::SpentKeepingResult(int16_t guardLimit, int16_t clashLimit) {
    CheckGuardedCount(guardLimit);
    CheckClashCount(clashLimit);
    return hitResult != 0 && (hitResult == 4 || hitResult == 6 || hitResult == 8 || hitCounter < 1);
}

// The edges belong to the box, so an object exactly at maxX stays. On false it has already been
// ended.
bool KitterbyObject::WithinBox(float minX, float maxX, float minY, float maxY) {
    if (x > maxX || x < minX || y > maxY || y < minY) {
        shared_objects::End(*this);
        return false;
    }
    return true;
}

void KitterbyObject::OwnerSE(int32_t slot) {
    if (ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(slot);
}

bool KitterbyObject::OwnerIn(int16_t ownerAction) const {
    return ownerFighter != nullptr && ownerFighter->action == ownerAction;
}

CharacterObjectExBase* KitterbyObject::Create(int16_t newAction, float atX, float atY, int32_t drawLayer, float p0,
                                              float p1, float p2) {
    return shared_objects::Spawn(*this, newAction, atX, atY, direction, drawLayer, p0, p1, p2);
}

CharacterObjectExBase* KitterbyObject::Create(int16_t newAction, float atX, float atY, int32_t drawLayer, float p0,
                                              float p1, float p2, float p3) {
    // The layer is cut to eight bits here, so -1 would be passed on as 255.
    const float values[] = {p0, p1, p2, p3};
    return CreateObject(newAction, atX, atY, direction, static_cast<uint8_t>(drawLayer), values, 4);
}

CharacterObjectExBase* KitterbyObject::CreateChild(int16_t newAction, float atX, float atY, int32_t drawLayer, float p0,
                                                   float p1, float p2) {
    return shared_objects::SpawnChild(*this, newAction, atX, atY, direction, drawLayer, p0, p1, p2);
}

void KitterbyObject::MaskFrom995(float atX, float atY, float scale) {
    PlaceMaskSprite(*this, kMaskPicture, atX, atY, scale, scale);
}

// The parameters hide the object's own scaleX and scaleY, which stay unchanged.
void KitterbyObject::MaskFrom995(float atX, float atY, float scaleX, float scaleY) {
    PlaceMaskSprite(*this, kMaskPicture, atX, atY, scaleX, scaleY);
}

// Throws m pieces in a fan from 100 ahead, then n chips from d or more ahead. With firstAngle 0
// and angleStep 30 the fan's base angles are 0, 30, 60, each with a small roll added.
void KitterbyObject::Splash(int m, float firstAngle, float angleStep, int n, float d, float chipAngle) {
    using shared_objects::DiceF;
    constexpr int16_t kSplashPiece = 989;
    for (int i = 0; i < m; ++i) {
        const float angle = firstAngle + angleStep * static_cast<float>(i) + DiceF(10);
        const float speed = 10.0f + DiceF(20);
        // Pieces with a positive sine, such as at 30 degrees, are drawn behind; the others go to
        // layer 1.
        const int32_t drawLayer = SinDeg(angle) > 0.0f ? shared_objects::kLayerBehind : 1;
        Create(kSplashPiece, x + static_cast<float>(direction) * 100.0f, y, drawLayer, angle, speed, 2.0f);
    }
    for (int i = 0; i < n; ++i) {
        const float angle = chipAngle - DiceF(60);
        const float speed = 5.0f + DiceF(10);
        const float sequence = shared_objects::Dice(10) > 5 ? 4.0f : 3.0f;
        const float ahead = d + DiceF(200);
        Create(kSplashPiece, x + static_cast<float>(direction) * ahead, y, 1, angle, speed, sequence);
    }
}

void KitterbyObject::StartShard(bool circling) {
    using shared_objects::DiceF;
    if (!circling) {
        Velocity();
        objectValues[0] = 5.0f - DiceF(10);
        shared_objects::SetScale(*this, 0.8f + 0.1f * DiceF(5));
        rotationZ = DiceF(360);
        return;
    }
    // A circling shard starts at alpha 0 and stays unseen until its alpha is raised.
    shared_objects::SetAlpha(*this, 0);
    objectValues[0] = 30.0f - DiceF(60);
    objectValues[1] = DiceF(5) - 2.0f;
    shared_objects::SetScale(*this, 0.8f + 0.1f * DiceF(5));
    rotationZ = DiceF(360);
    // Places the shard on a flat ellipse centred 100 above the owner, a fifth as high as it is
    // wide. With P(0) 90 and P(1) 200 it sits level with her x and 40 below the centre, before the
    // random offset. Without an owner it stays where it was created.
    if (ownerFighter != nullptr) {
        x = ownerFighter->x + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
        y = ownerFighter->y + 100.0f + 0.2f * P(1) * SinDeg(-P(0)) + objectValues[0];
    }
}

void KitterbyObject::StartDrop() {
    using shared_objects::DiceF;
    if (sequenceIndex == 0) {
        hitCounter = 1;
        rotationZ = P(0);
        shared_objects::SetScale(*this, 0.5f);
        Velocity();
    } else if (sequenceIndex == 1) {
        Velocity();
        shared_objects::SetScale(*this, 0.75f + 0.1f * DiceF(5));
        rotationZ = DiceF(360);
    }
}

// The droplets share the drop's action and ask for sequence 1, which StartDrop sets up without
// giving it a hit. The drop itself is only marked as burst and enlarged, not ended.
void KitterbyObject::BurstDrop(float speedBase) {
    using shared_objects::DiceF;
    for (int i = 0; i < 2; ++i) {
        const float angle = -10.0f - DiceF(160);
        const float speed = speedBase + DiceF(6);
        Create(action, x, y, 1, angle, speed, 1.0f);
    }
    objectCounters[0] = 1;
    shared_objects::MultiplyScale(*this, 1.2f);
}

// From alpha 255 the fade takes twelve calls down to 15, and the thirteenth ends the drop.
bool KitterbyObject::RunPoppedDrop() {
    vx = 0.0f;
    vy = 0.0f;
    shared_objects::AddScale(*this, 0.1f);
    return FadeWith(FadePair::kGreenRed, 20);
}

// The second value carries the seed's width for the flash but a speed of 6 for the fragments. The
// flash goes on the floor, the fragments start at the seed itself, which is not ended here.
void KitterbyObject::LandSeed(float flashSequence, float fragmentSequence) {
    using shared_objects::DiceF;
    Create(action, x, GetFloorHeight(), 1, 0.0f, scaleX, flashSequence);
    Create(action, x, y, 1, 0.0f, 6.0f, fragmentSequence);
    for (int i = 0; i < 2; ++i)
        Create(action, x, y, 1, -10.0f - DiceF(160), 6.0f, fragmentSequence);
}

// Changes the speed but does not move the object, unlike RunSpark; the caller has to do that.
bool KitterbyObject::RunSeedFragment() {
    vy -= 0.3f;
    if (!Fade(7))
        return false;
    shared_objects::AddScale(*this, 0.02f);
    return true;
}

bool KitterbyObject::RunSeedPop() {
    if (!Fade(15))
        return false;
    shared_objects::AddScale(*this, 0.15f);
    return true;
}

void KitterbyObject::StartSpark() {
    using shared_objects::DiceF;
    rotationZ = DiceF(360);
    shared_objects::SetScale(*this, 0.75f + 0.1f * DiceF(5));
    objectValues[0] = DiceF(9) - 4.0f;
    SetVelocityByAngle(P(0), P(1));
}

bool KitterbyObject::RunSpark() {
    if (!Fade(7))
        return false;
    rotationZ += objectValues[0];
    objectValues[0] *= 0.95f;
    vy -= 0.5f;
    // Only a falling spark bounces, so one still under the floor on its way up is not turned down
    // again. A vy of -10 becomes 8.5.
    if (vy < 0.0f && y <= GetFloorHeight())
        vy *= -0.85f;
    shared_objects::Move(*this);
    return true;
}

void KitterbyObject::StartFlameColumn(float widthBase) {
    using shared_objects::DiceF;
    MaskFrom995(x, y + 150.0f, 10.0f);
    // Forces the angle negative before rotation and velocity use it, so 60 and -60 both give -60.
    P(0) = -std::abs(P(0));
    rotationZ = P(0);
    Velocity();
    scaleX = widthBase + 0.01f * DiceF(30);
    scaleX = widthBase + 0.01f * DiceF(30);
}

bool KitterbyObject::RunFlameColumn() {
    if (sequenceElapsed < 30) {
        Velocity();
        // A speed of 10 drops below 1 on the eleventh frame and is set to 0 there, rather than
        // creeping on.
        P(1) *= 0.8f;
        if (P(1) < 1.0f)
            P(1) = 0.0f;
    } else {
        if (!Fade(20))
            return false;
        // Velocity() is no longer called in this phase, so the pull adds up from frame to frame.
        vy -= 0.3f;
    }
    shared_objects::Move(*this);
    return true;
}

void KitterbyObject::StartSmoke() {
    using shared_objects::DiceF;
    rotationZ = DiceF(360);
    objectValues[0] = DiceF(9) - 4.0f;
}

bool KitterbyObject::RunSmoke() {
    if (!Fade(5))
        return false;
    shared_objects::AddScale(*this, 0.015f);
    rotationZ += objectValues[0];
    objectValues[0] *= 0.92f;
    Velocity();
    P(1) *= 0.94f;
    // Moves by hand instead of through Move, because the smoke takes only a quarter of its
    // vertical speed.
    x += static_cast<float>(direction) * vx;
    y += 0.25f * vy;
    return true;
}

// Fading begins at the first floor contact or at frame 30, whichever comes first.
// objectCounters[0] keeps it going after the bounce, and hitCounter drops to 0 at the same moment
// so fading debris has no hits left.
bool KitterbyObject::RunDebris(float gravity) {
    rotationZ += objectValues[0];
    vy -= gravity;
    if (vy < 0.0f && y <= GetFloorHeight()) {
        objectCounters[0] = 1;
        hitCounter = 0;
        vy *= -0.85f;
    }
    if (sequenceElapsed > 29) {
        objectCounters[0] = 1;
        hitCounter = 0;
    }
    if (objectCounters[0] != 0 && !Fade(7))
        return false;
    shared_objects::Move(*this);
    return true;
}
