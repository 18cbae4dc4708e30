// The objects of Drummel's third move slot: the overhead orb 820 (0..2 the orb charging through three
// sizes above his head, with its inflow streaks 5 and motes 6; on his release its flashes 3, 4, 9
// and rings of bullets 7 that fade as 8), the thrown orb 821 (0 the orb gathered at his hand with
// its flashes 4 and inflow 5, 6; 3 the ball thrown down, bursting on the floor into the pillar base
// 7 that raises the pillar 10 / 13 (rising) and 11 / 14 (standing) with its glow 12, the flash 8 and
// debris 9; the skill beam 815's ground blasts make the flash and debris too) and the spread shot's
// orb 822 (1 the orb drifting from his hand; on the release a shot 2..4 with its flash 0, or a beam
// 6 with its far end 7 and origin glow 8; sparks 5; a spent shot's burst 9 with its glow 10).
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

// Card numbers of the overhead and thrown orbs. StartThirdSlotObject writes them to skillIndex,
// and SkillLevel takes them to look up the level that sets ring density, growth time or pillar
// type.
constexpr int8_t kOverheadCard = 2;
constexpr int8_t kThrowCard = 6;

// The bullets of one ring: the start speed and the flight time by the ring's class (P1).
float BulletStartSpeed(int32_t ringClass) {
    // UpdateOverheadOrb adds 0.5 to this speed before it moves a bullet, so class 1 first flies at
    // 1.5, then 2.0. The large orb's classes 4, 5 and 6 start at 1, 5 and 9 and gain speed alike,
    // so they stay 4 apart in speed and the gap between those rings widens by 4 a frame.
    return ringClass == 3 || ringClass == 5 ? 5.0f : ringClass == 6 ? 9.0f : 1.0f;
}
// Classes 2 and 3, and likewise 4 to 6, share one time, so the rings of one burst run out
// together. If the numbering of the rings in ReleaseOverheadOrb changes, these limits must change
// with it.
int32_t BulletFlightTime(int32_t ringClass) {
    return ringClass <= 1 ? 40 : ringClass <= 3 ? 60 : 90;
}

// Frames the charging orb stays in its size (0 small, 1 medium) before it grows, by the card level.
int32_t GrowthTime(int16_t size, int8_t level) {
    // Both tables are indexed by the clamped level, so a level below 0 reads the first entry and
    // one above 4 the last. At level 3 a small orb grows after 30 frames and a medium one after 40
    // more.
    static constexpr int32_t kSmall[] = {40, 40, 35, 30, 25};
    static constexpr int32_t kMedium[] = {60, 60, 50, 40, 30};
    const int i = std::clamp<int>(level, 0, 4);
    return size == 0 ? kSmall[i] : kMedium[i];
}

}  // namespace

// Re-arm after n: while the last hit is reported the counter rises; once it is above n the object may
// hit again.
void DrummelObject::ReArmAfter(int16_t& counter, int16_t n) {
    // With no hit reported the counter keeps its value; it is not reset. With n = 5 the result is
    // cleared on the sixth call that finds a hit, when the counter gets to 6.
    if (hitResult == 0)
        return;
    if (++counter > n) {
        counter = 0;
        hitResult = 0;
    }
}

// Clears one call sooner than ReArmAfter: with n = 7 the seventh call that finds a hit resets both
// values. The counter must be one the object uses for nothing else; the orbs and the beam pass
// objectCounters[1], as objectCounters[0] marks their ending.
void DrummelObject::ReArmOnReaching(int16_t& counter, int16_t n) {
    if (hitResult == 0)
        return;
    if (++counter >= n) {
        counter = 0;
        hitResult = 0;
    }
}

// The gathering orbs' ending: harmless, shrinking and fading. False when it ended.
bool DrummelObject::FadeHarmless() {
    // The hit count is zeroed on each call, before the fade, so an orb that is on its way out has
    // no hits left. On false the caller must return at once, without stepping the object.
    hitCounter = 0;
    shared_objects::MultiplyScale(*this, 0.9f);
    return FadeOut(10);
}

// The inflow streaks and motes (820 and 821 sequences 5 and 6): P1 from the parent orb at 180 - P0.
void DrummelObject::PlaceInflow() {
    // The caller must have checked parentObject, which is read here without a test. Taking the
    // angle from 180 mirrors it across the vertical: P0 = 0 puts the piece P1 behind the orb, P0 =
    // 90 puts it P1 above. As the place is worked out anew from the parent, the piece follows a
    // moving orb.
    x = parentObject->x + static_cast<float>(direction) * P(1) * CosDeg(180.0f - P(0));
    y = parentObject->y + P(1) * SinDeg(180.0f - P(0));
}

// Sets up the values the Update methods rely on, by action and then by sequence.
// EnterChosenSequence has to come before each inner switch, since that switch reads the
// sequenceIndex it sets. False means the action belongs to another group of objects.
bool DrummelObject::StartThirdSlotObject() {
    switch (action) {
        case kOverheadOrb:
            skillIndex = kOverheadCard;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    // Set for size 0 alone: UpdateOverheadOrb takes the same object on to sizes 1
                    // and 2 with NextSequence, so the count is carried along as the orb grows.
                    hitCounter = 99;
                    break;
                case 3:
                    shared_objects::SetScale(*this, P(1));
                    break;
                case 4:
                    // A growth rate, not a size: UpdateOverheadOrb adds P1 times this to the scale
                    // and cuts it by 5% a frame. P1 is also the starting scale, so the flash of a
                    // bigger orb both starts larger and grows faster.
                    objectValues[0] = Roll(5) * 0.01f + 0.05f;
                    shared_objects::SetScale(*this, P(1));
                    break;
                case 9: {
                    // Same scheme as flash 4 with a higher rate, and turned at random about all
                    // three axes, so that the three flashes of a large orb lie in different
                    // planes.
                    objectValues[0] = Roll(10) * 0.01f + 0.1f;
                    shared_objects::SetScale(*this, P(1));
                    rotationZ = Roll(360);
                    const float turnY = Roll(120) - 60.0f;
                    rotationY = turnY;
                    const float turnX = Roll(120) - 60.0f;
                    rotationX = turnX;
                    break;
                }
                case 7:
                    // A single hit: once this is used up, UpdateOverheadOrb sends the bullet on to
                    // its fade, sequence 8.
                    hitCounter = 1;
                    objectValues[0] = BulletStartSpeed(TruncToInt(P(1)));
                    break;
                default:
                    // Sequences other than 5 and 6 pass through StartInflow unchanged.
                    StartInflow();
                    break;
            }
            return true;
        case kThrownOrb:
            skillIndex = kThrowCard;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 3:
                    rotationZ = P(0);
                    break;
                case 4:
                    objectValues[0] = Roll(5) * 0.01f + 0.05f;
                    shared_objects::SetScale(*this, P(1));
                    break;
                case 7:
                    hitCounter = 1;
                    // From card level 3 on the base raises pillar 13, below that 10. It is made as
                    // a child so that the pillar can reach the base through parentObject.
                    CreateChild(kThrownOrb, x, y, 1, 0.0f, 0.0f, fighter->SkillLevel(kThrowCard) >= 3 ? 13.0f : 10.0f);
                    break;
                case 9:
                    // Spin in degrees a frame; taking the roll from 5 lets pieces turn either way.
                    objectValues[0] = 5.0f - Roll(10);
                    rotationZ = Roll(360);
                    break;
                case 10:
                case 13:
                    if (parentObject != nullptr)
                        JoinHitGroup(parentObject);
                    // The width factor of the rising pillar. UpdateThrownOrb uses it and then adds
                    // 0.2, giving 0.3, 0.5, 0.7, 0.9 and then 1.0. The zero scaleX keeps the
                    // pillar without width until that first update.
                    objectValues[1] = 0.3f;
                    scaleX = 0.0f;
                    hitCounter = 1;
                    // The glow has the pillar as its parent, because it watches the pillar's
                    // sequence to know when to fade.
                    CreateChild(kThrownOrb, x, y, 1, 0.0f, 0.0f, 12.0f);
                    break;
                default:
                    StartInflow();
                    break;
            }
            return true;
        case kSpreadOrb:
            skillIndex = kSpreadCard;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    objectValues[0] = 0.3f;
                    rotationZ = P(0);
                    break;
                case 1:
                    // Starts at nothing and gains 0.1 a frame in UpdateSpreadOrb, so it is full
                    // size after ten frames. P0 and P1 are the drift speed here, not angle and
                    // speed as for the shots; the angle of the release is kept in P3.
                    shared_objects::SetScale(*this, 0.0f);
                    vx = P(0);
                    vy = P(1);
                    break;
                case 2:
                case 3:
                case 4:
                    SetVelocityByAngle(P(0), P(1));
                    hitCounter = 1;
                    rotationZ = P(0);
                    break;
                case 5:
                    rotationZ = P(0);
                    shared_objects::SetScale(*this, Roll(5) * 0.1f + 0.75f);
                    break;
                case 6:
                    rotationZ = P(0);
                    SetSpriteRect(0.0f, 0.0f, 0.0f, 256.0f);
                    scaleX = 1.0f;
                    scaleY = 0.75f;
                    // The beam may hit up to six times; UpdateSpreadOrb ends it when the count is
                    // used up. Its far end 7 and origin glow 8 are children, so they have the beam
                    // as their parent.
                    hitCounter = 6;
                    CreateChild(kSpreadOrb, x, y, 1, 0.0f, 0.0f, 7.0f);
                    CreateChild(kSpreadOrb, x, y, 1, 0.0f, 0.0f, 8.0f);
                    break;
                case 9:
                    rotationZ = Roll(360);
                    CreateChild(kSpreadOrb, x, y, 1, 0.0f, 0.0f, 10.0f);
                    break;
                default:
                    break;
            }
            return true;
        default:
            return false;
    }
}

// 820 and 821 sequences 5 and 6: the streak turned to its angle, the mote sized at random; both
// placed about the parent.
void DrummelObject::StartInflow() {
    // Placing the piece here matters because it is created at the orb's centre: without it, it
    // would sit there until its first update. With no parent it stays where it was made, and
    // RunInflow ends it.
    if (sequenceIndex == 5)
        rotationZ = P(0);
    else if (sequenceIndex == 6)
        shared_objects::SetScale(*this, Roll(10) * 0.1f + 1.0f);
    else
        return;
    if (parentObject != nullptr)
        PlaceInflow();
}

// True means that the action was handled, not that the object is still alive: the update may have
// ended it.
bool DrummelObject::UpdateThirdSlotObject() {
    switch (action) {
        case kOverheadOrb:
            UpdateOverheadOrb();
            return true;
        case kThrownOrb:
            UpdateThrownOrb();
            return true;
        case kSpreadOrb:
            UpdateSpreadOrb();
            return true;
        default:
            return false;
    }
}

// An inflow streak (5) or mote (6) closing in on its orb. False when it ended.
bool DrummelObject::RunInflow() {
    // The distance shrinks by a fixed share, so pieces rush in at first and slow down near the
    // orb. A streak also gets shorter but keeps its thickness, while a mote shrinks as a whole.
    if (sequenceIndex == 5) {
        P(1) *= 0.9f;
        scaleX *= 0.98f;
    } else {
        P(1) *= 0.95f;
        shared_objects::MultiplyScale(*this, 0.99f);
    }
    // Must come before PlaceInflow, which reads the parent without a test.
    if (parentObject == nullptr) {
        Die();
        return false;
    }
    PlaceInflow();
    // Streaks fade by age, motes by distance. A mote that starts at 200 is at about 97 after 14
    // frames and begins to fade then; one that starts at 100 or less fades from its first update.
    if (sequenceIndex == 5 && sequenceElapsed >= 20)
        return FadeOut(10);
    if (sequenceIndex == 6 && P(1) <= 100.0f)
        return FadeOut(5);
    return true;
}

// The charging orb bursts as he lets go: flashes and rings of bullets by its size.
void DrummelObject::ReleaseOverheadOrb() {
    // Works from the size and level the orb has at this moment, then ends it. The caller must
    // return straight after.
    fighter->PlayCharacterSE(62);
    const int8_t level = fighter->SkillLevel(kOverheadCard);
    // Bullets per ring. A small orb at level 0 gives one ring of 12; a large one at level 3 gives
    // three rings of 24, 72 bullets in all.
    const int32_t n = level >= 3 ? 24 : level >= 1 ? 18 : 12;
    const int16_t size = sequenceIndex;
    const auto sizeClass = static_cast<float>(size + 1);
    Create(kOverheadOrb, x, y, 1, 0.0f, sizeClass, 3.0f);
    Create(kOverheadOrb, x, y, 1, 0.0f, sizeClass, 4.0f);
    // No tilted flash for the small orb, one for the medium, three for the large.
    for (int k = 0; k < size + (size == 2 ? 1 : 0); ++k)
        Create(kOverheadOrb, x, y, 1, 0.0f, sizeClass, 9.0f);
    // The rings: 1 small; 2 and 3 medium; 4, 5 and 6 large.
    const int32_t firstRing = size == 0 ? 1 : size == 1 ? 2 : 4;
    // Runs over size + 1 rings: 1, or 2 and 3, or 4 to 6. The ring number goes into P1, where
    // BulletStartSpeed and BulletFlightTime read it. Bullets are spread evenly from angle 0, 15
    // degrees apart when n is 24.
    for (int32_t ring = firstRing; ring < firstRing + size + 1; ++ring)
        for (int32_t k = 0; k < n; ++k)
            Create(kOverheadOrb, x, y, 1, 360.0f * static_cast<float>(k) / static_cast<float>(n),
                   static_cast<float>(ring), 7.0f);
    Die();
}

// Runs one frame of an 820 object. A case that breaks goes on to Step at the end; one that returns
// has ended, or has changed state and skips the step for this frame.
void DrummelObject::UpdateOverheadOrb() {
    if (Struck())
        return;
    const Drummel& owner = *fighter;
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 2: {
            // Once set, this flag is not cleared here: the orb stops following him, can no longer
            // be released and just fades.
            if (objectCounters[0] != 0) {
                if (!FadeHarmless())
                    return;
                break;
            }
            if (Shatter(3, 5))
                return;
            // Pinned to him each frame, with a slow rise: objectValues[0] is used and then raised
            // by 0.5, so after 40 frames the orb hangs 20 higher.
            x = owner.x + static_cast<float>(direction) * 38.0f;
            y = owner.y + 294.0f + objectValues[0];
            objectValues[0] += 0.5f;
            // Tested before the release, so an orb whose owner was knocked out of the move fades
            // without firing, even if his new action is in its sequence 2.
            if (!OwnerIn(owner, 540, 544)) {
                objectCounters[0] = 1;
                return;
            }
            CheckGuardedCount(0);
            CheckClashCount(0);
            // While a hit stays reported, the seventh call clears it, which spaces out the orb's
            // repeated hits.
            ReArmOnReaching(objectCounters[1], 7);
            if (owner.sequenceIndex == 2) {
                ReleaseOverheadOrb();
                return;
            }
            const auto f = static_cast<int32_t>(sequenceElapsed);
            if (sequenceIndex == 0) {
                rotationZ += 10.0f;
                if (f % 3 == 0) {
                    // The angle and distance are rolled in statements of their own, which fixes
                    // their order. C++ leaves the order of call arguments open, so rolls written
                    // inside the CreateChild call could be swapped.
                    const float a = Roll(360);
                    const float r = Roll(150) + 50.0f;
                    CreateChild(kOverheadOrb, x, y, 1, a, r, 6.0f);
                }
            } else if (sequenceIndex == 1) {
                rotationZ += 5.0f;
                // The inflow thickens with size: small draws a mote every 3 frames, medium adds a
                // streak every 6, large draws a mote every 2 and a streak every 4, from farther
                // out.
                if (f % 3 == 0) {
                    const float a = Roll(360);
                    const float r = Roll(150) + 100.0f;
                    CreateChild(kOverheadOrb, x, y, 1, a, r, 6.0f);
                }
                if (f % 6 == 0) {
                    const float a = Roll(360);
                    const float r = Roll(150) + 100.0f;
                    CreateChild(kOverheadOrb, x, y, 1, a, r, 5.0f);
                }
            } else {
                rotationZ += 2.0f;
                if (f % 2 == 0) {
                    const float a = Roll(360);
                    const float r = Roll(150) + 125.0f;
                    CreateChild(kOverheadOrb, x, y, 1, a, r, 6.0f);
                }
                if (f % 4 == 0) {
                    const float a = Roll(360);
                    const float r = Roll(150) + 150.0f;
                    CreateChild(kOverheadOrb, x, y, 1, a, r, 5.0f);
                }
            }
            // The large orb has no further size, hence the test for below 2. The flash is made
            // before NextSequence because its scale, 1 or 2, comes from the size being left.
            if (sequenceIndex < 2 && f >= GrowthTime(sequenceIndex, owner.SkillLevel(kOverheadCard))) {
                Create(kOverheadOrb, x, y, 1, 0.0f, static_cast<float>(sequenceIndex + 1), 4.0f);
                NextSequence();
                return;
            }
            break;
        }
        case 3:
            shared_objects::MultiplyScale(*this, 0.95f);
            if (!FadeOut(15))
                return;
            break;
        case 4:
        case 9:
            // As the rate loses 5% a frame, the growth levels off: its sum stays below 20 times P1
            // times the first rate. With P1 = 1 and a rate of 0.05 the flash gains less than 1, so
            // it does not quite double.
            shared_objects::AddScale(*this, P(1) * objectValues[0]);
            objectValues[0] *= 0.95f;
            if (!FadeOut(5))
                return;
            break;
        case 5:
        case 6:
            if (!RunInflow())
                return;
            break;
        case 7: {
            if (Shatter(0, 2))
                return;
            // Out of time or out of hits, the bullet moves on from 7 to its fade 8 as the same
            // object.
            if (sequenceElapsed >= BulletFlightTime(TruncToInt(P(1))) || hitCounter <= 0) {
                NextSequence();
                return;
            }
            // The angle stays fixed while the speed grows, so the velocity has to be worked out
            // again each frame.
            objectValues[0] += 0.5f;
            SetVelocityByAngle(P(0), objectValues[0]);
            Move();
            break;
        }
        case 8:
            shared_objects::MultiplyScale(*this, 0.85f);
            if (!FadeOut(25))
                return;
            break;
        default:
            break;
    }
    Step();
}

// The ground burst of the thrown ball: the pillar base, the flash and eight pieces of debris.
void DrummelObject::RaisePillar() {
    // The floor height is used instead of the ball's own y, since the fast ball may already be
    // below the floor when the burst is noticed.
    const float floor = GetFloorHeight();
    Create(kThrownOrb, x, floor, 1, 0.0f, 0.0f, 7.0f);
    Create(kThrownOrb, x, floor, kLayerBehind, 0.0f, 0.0f, 8.0f);
    for (int k = 0; k < 8; ++k) {
        // One piece per 45-degree sector plus a random offset, so the ring has no large gaps.
        // Pieces with a positive sine fly to the far side and go on the layer behind, the others
        // in front: k = 2 starts at 90 degrees and is behind, k = 6 starts at 270 and is in front.
        const float a = Roll(20) + 45.0f * static_cast<float>(k);
        const float speed = Roll(5) + 15.0f;
        Create(kThrownOrb, x, floor, SinDeg(a) > 0.0f ? kLayerBehind : uint8_t{1}, a, speed, 9.0f);
    }
}

// Runs one frame of an 821 object, from the orb in his hand to the pillar's glow. A case that
// returns skips both the step and the texture scroll at the end.
void DrummelObject::UpdateThrownOrb() {
    if (Struck())
        return;
    const Drummel& owner = *fighter;
    const auto f = static_cast<int32_t>(sequenceElapsed);
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 2: {
            if (objectCounters[0] != 0) {
                if (!FadeHarmless())
                    return;
                break;
            }
            if (Shatter(3, 5))
                return;
            const float targetX = HandPointX(owner.direction);
            const float targetY = HandPointY() + objectValues[0];
            // Closes half the gap to the hand each frame, so the orb lags slightly behind it. vx
            // counts along direction, so the gap is multiplied by direction to get the right sign
            // when he faces left.
            vx = 0.5f * (targetX - x) * static_cast<float>(direction);
            vy = 0.5f * (targetY - y);
            objectValues[0] += 1.5f;
            Move();
            // Comes before the test for the throw: an orb whose owner has left the move cannot be
            // thrown any more.
            if (!OwnerIn(owner, 545, 549)) {
                objectCounters[0] = 1;
                return;
            }
            // The throw: his frame 2 of sequence 2, which his move leaves for sequence 3 on the
            // frame it begins (before his objects run), so the orb takes either for it, on any
            // game frame of it (an orb held still over the first one is thrown on the next).
            const bool throwing = (owner.sequenceIndex == 2 && owner.frameIndex == 2) ||
                                  (owner.sequenceIndex == 3 && owner.frameIndex == 0);
            if (throwing) {
                // The orb itself is not thrown: it ends, and a new object, the ball 3, takes over
                // from its place with speed 60, at 30 degrees for action 546 and 45 for the
                // others.
                fighter->PlayCharacterSE(52);
                if (sequenceIndex == 0)
                    Create(kThrownOrb, x, y, 1, owner.action == 546 ? 30.0f : 45.0f, 60.0f, 3.0f);
                Die();
                return;
            }
            if (sequenceIndex == 0) {
                rotationZ = Roll(360);
                if (f % 3 == 0) {
                    const float a = Roll(360);
                    const float r = Roll(150) + 50.0f;
                    CreateChild(kThrownOrb, x, y, 1, a, r, 6.0f);
                }
                if (f % 20 == 0)
                    Create(kThrownOrb, x, y, 1, 0.0f, 1.0f, 4.0f);
                if (f % 6 == 0) {
                    const float a = Roll(360);
                    const float r = Roll(150) + 100.0f;
                    CreateChild(kThrownOrb, x, y, 1, a, r, 5.0f);
                }
            }
            break;
        }
        case 3:
            if (Shatter(3, 5))
                return;
            SetVelocityByAngle(P(0), P(1));
            // The ball stretches along its flight and thins out, within limits of 2 and 0.25.
            scaleX = std::min(2.0f, scaleX + 0.2f);
            scaleY = std::max(0.25f, scaleY * 0.98f);
            // Checked before Move, so a ball that went through the floor in the last frame bursts
            // now. It also comes before the side limits: a ball that lands beyond them still
            // raises its pillar.
            if (GetFloorHeight() >= y) {
                RaisePillar();
                fighter->PlayCharacterSE(53);
                Die();
                return;
            }
            if (x > 1380.0f || x < -100.0f) {
                Die();
                return;
            }
            Move();
            break;
        case 4:
            shared_objects::AddScale(*this, P(1) * objectValues[0]);
            objectValues[0] *= 0.95f;
            if (!FadeOut(5))
                return;
            break;
        case 5:
        case 6:
            if (!RunInflow())
                return;
            break;
        case 7:
            CheckGuardedCount(0);
            break;
        case 8:
            shared_objects::AddScale(*this, 0.2f);
            if (!FadeOut(20))
                return;
            break;
        case 9:
            // The debris slows by 0.5 a frame down to 2, so a piece that starts at 15 is there
            // after 26 frames.
            P(1) = std::max(2.0f, P(1) - 0.5f);
            rotationZ += objectValues[0];
            objectValues[0] *= 0.98f;
            shared_objects::AddScale(*this, 0.025f);
            SetVelocityByAngle(P(0), P(1));
            if (!FadeRed(7))
                return;
            // Moved by hand instead of through Move, so that only a fifth of the vertical speed
            // counts. This flattens the ring of debris into an ellipse lying on the ground.
            x += static_cast<float>(direction) * vx;
            y += 0.2f * vy;
            break;
        case 10:
        case 13:
            objectValues[0] += 20.0f;
            // The width flickers by 10% on odd frames while the factor from the start grows to 1.
            scaleX = (1.0f + 0.1f * static_cast<float>(f % 2)) * objectValues[1];
            objectValues[1] = std::min(1.0f, objectValues[1] + 0.2f);
            CheckGuardedCount(0);
            CheckClashCount(0);
            // The rise lasts until frame 10. Scale and scroll offset are set anew here for the
            // standing pillar, as 10 goes on to 11 and 13 to 14.
            if (f == 10) {
                shared_objects::SetScale(*this, 4.0f);
                objectValues[0] = Roll(256);
                NextSequence();
                return;
            }
            break;
        case 11:
        case 14:
            objectValues[0] += 15.0f;
            CheckGuardedCount(0);
            CheckClashCount(0);
            // Thins by a tenth and stretches a little each frame. Its hits are taken away from
            // frame 5 on, well before the fade starts at 15, so the last part is for show.
            scaleX *= 0.9f;
            scaleY += 0.1f;
            if (f >= 5)
                hitCounter = 0;
            else
                scaleX -= 0.005f;
            if (f >= 15 && !FadeRed(20))
                return;
            break;
        case 12:
            // The glow stays unchanged while the pillar rises and for the first ten frames it
            // stands, then shrinks and fades. Without a pillar it ends at once.
            if (parentObject == nullptr) {
                Die();
                return;
            }
            if ((parentObject->sequenceIndex == 11 || parentObject->sequenceIndex == 14) &&
                parentObject->sequenceElapsed >= 10) {
                shared_objects::MultiplyScale(*this, 0.95f);
                if (!FadeRed(10))
                    return;
            }
            break;
        default:
            break;
    }
    if (!Step())
        return;
    // Read after Step, which can change the sequence, so the scroll is applied to the sequence now
    // shown.
    const int16_t s = sequenceIndex;
    if (s == 10 || s == 11 || s == 13 || s == 14)
        SetSpriteTextureOffset(objectValues[0], 0.0f);
    // The base 7 has no end in its own case: it goes when its animation leads on to 8, which would
    // otherwise turn it into the flash.
    if (Entered(8))
        Die();
}

// The held orb lets go: a shot (its sequence growing with the card's level) with its flash, or a
// beam while he still held the button; seven sparks either way.
void DrummelObject::ReleaseSpreadOrb() {
    const Drummel& owner = *fighter;
    fighter->PlayCharacterSE(64);
    // P3 holds the angle for the shot or beam, given to the orb when it was made.
    const float a = P(3);
    if (owner.actionFlags[0] != 0) {
        Create(kSpreadOrb, x, y, 1, a, 0.0f, 6.0f);
    } else {
        // The shot's growth is left to its own card's level (the rows do not say whose).
        const int8_t level = owner.SkillLevel(kSpreadCard);
        // Levels 0 and 1 give shot 2, level 2 gives shot 3, and level 3 or more gives shot 4.
        const float shot = level >= 3 ? 4.0f : level >= 2 ? 3.0f : 2.0f;
        Create(kSpreadOrb, x, y, 1, a, 17.5f, shot);
        Create(kSpreadOrb, x, y, 1, a, 17.5f, 0.0f);
    }
    for (int k = 0; k < 7; ++k) {
        // The sparks spread over the half circle in front of him, whatever the angle of the shot.
        const float angle = Roll(180) - 90.0f;
        const float speed = Roll(12) + 8.0f;
        Create(kSpreadOrb, x, y, 1, angle, speed, 5.0f);
    }
    Die();
}

// Runs one frame of an 822 object. The flag ending serves the held orb and the beam: once it is
// set, the orb only shrinks and the beam no longer tests for hits.
void DrummelObject::UpdateSpreadOrb() {
    if (Struck())
        return;
    const Drummel& owner = *fighter;
    int16_t& ending = objectCounters[0];
    switch (sequenceIndex) {
        case 0:
            shared_objects::AddScale(*this, objectValues[0]);
            // The growth slows from 0.3 by 0.02 a frame but is held at 0.005, so the flash does
            // not start to shrink.
            objectValues[0] = std::max(0.005f, objectValues[0] - 0.02f);
            if (!FadeRed(10))
                return;
            break;
        case 1:
            // A flag set in this branch takes effect on the next frame, so the release test below
            // can still succeed in the frame that sets it.
            if (ending == 0) {
                if (Shatter(1, 6))
                    return;
                rotationZ = Roll(360);
                // Each test of the holding orb is its own: one that left his move still lets go on
                // his sequence 2, frame 3.
                if (!OwnerIn(owner, 550, 554))
                    ending = 1;
                if (owner.sequenceIndex == 2 && owner.frameIndex == 3) {
                    ReleaseSpreadOrb();
                    return;
                }
                if (owner.sequenceIndex >= 3)
                    ending = 1;
                // The width grows by 0.1 up to 1 and the height copies it, which keeps the orb
                // round.
                if (scaleX < 1.0f)
                    scaleX = std::min(1.0f, scaleX + 0.1f);
                scaleY = scaleX;
            } else {
                shared_objects::MultiplyScale(*this, 0.9f);
                if (!FadeRed(15))
                    return;
            }
            Move();
            break;
        case 2:
        case 3:
        case 4:
            if (Shatter(1, 6))
                return;
            SetVelocityByAngle(P(0), P(1));
            CheckGuardedCount(0);
            CheckClashCount(1);
            // The shot is replaced by its burst 9 at the same place. Testing this before Move
            // keeps the burst where the hit happened.
            if (hitCounter <= 0) {
                Create(kSpreadOrb, x, y, 1, 0.0f, 0.0f, 9.0f);
                Die();
                return;
            }
            // A spark on roughly one frame in four; it is a kOrb object, so its update is not in
            // this method.
            if (Roll(100) <= 25.0f) {
                const float angle = Roll(360);
                const float speed = Roll(7) + 6.0f;
                Create(kOrb, x, y, 1, angle, speed, 7.0f);
            }
            Move();
            break;
        case 5:
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.95f;
            if (!FadeRed(6))
                return;
            shared_objects::MultiplyScale(*this, 0.99f);
            Move();
            break;
        case 6:
            objectValues[0] -= 20.0f;
            // The reach grows before the hit box is set, so the box gets 45 on the first frame and
            // 450 on the tenth.
            objectValues[1] += 45.0f;
            if (ending == 0) {
                SetExtraHitBox(-100, 80, TruncToInt(objectValues[1]), -80, Trunc16(P(0)), 0, 0);
                rotationZ = P(0);
                CheckGuardedCount(0);
                // Result 4 spends all remaining hits and so ends the beam. It must be tested
                // before ReArmOnReaching, which may clear the result in this same frame.
                if (hitResult == 4)
                    hitCounter = 0;
                ReArmOnReaching(objectCounters[1], 3);
                if (hitCounter <= 0) {
                    ending = 1;
                    return;
                }
                // The beam lives only as long as he holds the move: it ends when he leaves 550 to
                // 554, reaches sequence 3, or is on the very first frame of sequence 0, as when
                // the move is begun anew.
                if (!OwnerIn(owner, 550, 554) || owner.sequenceIndex == 3 ||
                    (owner.sequenceIndex == 0 && owner.frameIndex == 0)) {
                    ending = 1;
                    return;
                }
                if (Shatter(1, 6))
                    return;
            }
            // Also reached while ending is set, where it is all that still runs. The beam and its
            // two children return from their cases and so skip the shared Step and the tests
            // below.
            FinishBeamFrame();
            return;
        case 7:
            RunBeamEnd(kBeam);
            return;
        case 8:
            RunBeamOrigin(1, 4, true);
            return;
        case 9:
            shared_objects::MultiplyScale(*this, 0.95f);
            if (!FadeOut(15))
                return;
            break;
        case 10:
            shared_objects::AddScale(*this, 0.05f);
            if (!FadeOut(10))
                return;
            break;
        default:
            break;
    }
    if (!Step())
        return;
    // Shots 2 to 4 are neighbouring sequences, so one whose animation runs on would turn into the
    // next shot, or from 4 into a spark. It is ended here instead.
    if (Entered(3) || Entered(4) || Entered(5))
        Die();
}
