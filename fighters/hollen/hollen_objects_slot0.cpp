// Hollen's objects of her first two move slots.
//   810 the column of 500/501: 4 grows to half its size and stands, hitting every 8 frames, then
//       rides her drift at full size while the drift is faster than 3; 0 and 3 full and small
//       columns that stand; 1 and 5 dissolving (into 2 or 6, where it ends); 2 particles.
//   811 the pillar chain of 505/506: 0 a pillar that raises the next one 80 ahead, 0.2 smaller,
//       while it is 0.75 or larger and on the stage; 1 particles.
//   812 the hovering shots of 510..513: 0 (and 1) fading in beside her while she holds the move,
//       flying at the opponent on its release frame; 2 fading; 3 the ring round a shot.
// The card level L of each is the owner's level of the card at its skillIndex.
// Fields: objectCounters[0] the phase, objectCounters[1] the re-hit counter; objectValues[0] a
// growth or spin, objectValues[1] the column's full size.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

// 810
constexpr int16_t kFullColumn = 0;
constexpr int16_t kSmallColumn = 3;
constexpr int16_t kRidingColumn = 4;
constexpr int16_t kColumnParticle = 2;
// The phases a column keeps in objectCounters[0]. They only move forward, and only the riding
// column goes past standing.
constexpr int16_t kGrowing = 0;
constexpr int16_t kStanding = 1;
constexpr int16_t kRiding = 2;
constexpr float kRideThreshold = 3.0f;

// The column's hits and lifetimes by its sequence and L.
int8_t ColumnHits(int16_t sequence, int8_t level) {
    // The tests run from the highest level down, so the first match wins: a small column at level
    // 2 fails the first test, passes the second and gets 3 hits.
    if (sequence == kSmallColumn)
        return level >= 3 ? 4 : level >= 1 ? 3 : 2;
    return level >= 3 ? 5 : level >= 1 ? 4 : 3;
}
// Counted against sequenceElapsed, which UpdateColumn sets back to 0 when growth ends, so the
// growing frames are not part of it.
int32_t ColumnLifetime(int16_t sequence, int8_t level) {
    if (sequence == kSmallColumn)
        return level >= 3 ? 180 : level >= 2 ? 160 : level >= 1 ? 140 : 120;
    return level == 4 ? 240 : level >= 3 ? 210 : level >= 1 ? 180 : 150;
}
// Replaces ColumnLifetime once the column rides. The count starts again at that moment, so time
// spent standing does not shorten the ride.
int32_t RidingLifetime(int8_t level) {
    return level == 4 ? 120 : level >= 3 ? 110 : level >= 1 ? 90 : 30;
}

// 812
constexpr int16_t kShotFading = 2;
constexpr int16_t kShotRing = 3;
constexpr int16_t kShotTrail = 993;

// Tells a move that is just starting from one already under way: true only while the owner is on
// frame 0 of sequence 0 of an action in the range.
bool NewCastOf(const Hollen& owner, int16_t first, int16_t last) {
    return HollenObject::OwnerIn(owner, first, last) && owner.sequenceIndex == 0 && owner.frameIndex == 0;
}

}  // namespace

// Reads skillIndex, so that must be set first, as StartSkillObject does in each case. Without a
// fighter the level is 0.
int8_t HollenObject::OwnLevel() const {
    return fighter != nullptr ? fighter->SkillLevel(skillIndex) : int8_t{0};
}

// Sets up a new object by its action and then its sequence. False means the action is none of
// these three and nothing was changed.
bool HollenObject::StartSkillObject() {
    switch (action) {
        case kColumn: {
            skillIndex = 0;
            // Has to come before the branches below, since they choose the setup by sequenceIndex.
            shared_objects::EnterChosenSequence(*this);
            const auto level = static_cast<float>(OwnLevel());
            if (sequenceIndex == kColumnParticle) {
                rotationZ = static_cast<float>(RandomInt(360));
                SetScale(*this, 0.75f + static_cast<float>(RandomInt(75)) * 0.01f);
                // The cast to signed comes before the subtraction so that the spin can be negative
                // and particles turn either way.
                objectValues[0] = static_cast<float>(static_cast<int32_t>(RandomInt(9)) - 4);
            } else if (sequenceIndex == kFullColumn || sequenceIndex == kSmallColumn ||
                       sequenceIndex == kRidingColumn) {
                SetScale(*this, 0.1f);
                // Each level adds a tenth: a small column at level 0 ends at 0.7, a full one at
                // level 4 at 1.4.
                objectValues[1] = (sequenceIndex == kSmallColumn ? 0.7f : 1.0f) + 0.1f * level;
                // The step is a share of the full size, so growth takes about as long at each
                // level. At full size 1.0 a full column goes from 0.1 past 1.0 in 13 frames, and a
                // riding one past its half size 0.5 in 12.
                objectValues[0] = (sequenceIndex == kRidingColumn ? 0.035f : 0.07f) * objectValues[1];
            }
            return true;
        }
        case kPillarChain:
            skillIndex = 4;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                // The pillar can hit from its start until frame 5, where UpdatePillarChain sets
                // this to 0.
                hitCounter = 1;
                y = GetFloorHeight();
                // P(1) is the size of a pillar but the launch speed of a particle, so the two
                // kinds of Make call fill it differently.
                SetScale(*this, P(1));
            } else if (sequenceIndex == 1) {
                rotationZ = static_cast<float>(RandomInt(360));
                SetScale(*this, 0.75f + static_cast<float>(RandomInt(50)) * 0.01f);
                SetVelocityByAngle(P(0), P(1));
            }
            return true;
        case kHoveringShot:
            skillIndex = 8;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                const int8_t level = OwnLevel();
                objectValues[0] = static_cast<float>(RandomInt(60)) * 0.1f - 3.0f;
                SetAlpha(*this, 0);
                scaleX = 0.5f + static_cast<float>(RandomInt(25)) * 0.01f;
                // The two tests stack: a base of 0.5 becomes 0.75 from level 2 and 1.125 from
                // level 4.
                if (level >= 2)
                    scaleX *= 1.5f;
                if (level >= 4)
                    scaleX *= 1.5f;
                scaleY = scaleX;
                rotationZ = static_cast<float>(RandomInt(360));
            } else if (sequenceIndex == kShotRing) {
                SetAlpha(*this, 0);
                // The ring takes its size from its shot. Without a parent it is left as it is, and
                // its first update ends it.
                if (parentObject != nullptr) {
                    SetScale(*this, parentObject->scaleX);
                    rotationX = static_cast<float>(static_cast<int32_t>(RandomInt(80)) - 40);
                    rotationY = static_cast<float>(static_cast<int32_t>(RandomInt(80)) - 40);
                }
            }
            return true;
        default:
            return false;
    }
}

// True means the action belongs here, even if the object has just died; false leaves it to the
// caller.
bool HollenObject::UpdateSkillObject() {
    if (action != kColumn && action != kPillarChain && action != kHoveringShot)
        return false;
    // UpdateColumn and UpdateHoveringShot dereference fighter without a test, so this check must
    // stay ahead of them.
    if (fighter == nullptr) {
        Die();
        return true;
    }
    switch (action) {
        case kColumn:
            UpdateColumn();
            break;
        case kPillarChain:
            UpdatePillarChain();
            break;
        default:
            UpdateHoveringShot();
            break;
    }
    return true;
}

// ---- 810 ----

// The column's contact: a graze it has taken ten times, a lost clash that spends its hits, the next
// hit 8 frames after a contact. True when it dissolves (graze).
bool HollenObject::ColumnContact() {
    if (hitResult == 6)
        return true;
    if (hitResult != 0) {
        // Works through the callers, which test hitCounter after this call and dissolve the column
        // at 0.
        if (hitResult == 4)
            hitCounter = 0;
        // Counts frames while hitResult stays set. The eighth brings the counter to 8, and
        // clearing hitResult opens the column to its next contact.
        if (++objectCounters[1] > 7) {
            objectCounters[1] = 0;
            hitResult = 0;
        }
    }
    return false;
}

void HollenObject::ThrowColumnParticle() {
    const float floor = GetFloorHeight();
    if (sequenceElapsed % 5 != 0 || y > floor + 200.0f)
        return;
    // The angle and speed serve twice: they place the particle on a flat ellipse round the
    // column's foot, 60 by 12 in half-widths at s = 12, and go along as P(0) and P(1) for its
    // flight outward.
    const auto a = static_cast<float>(RandomInt(360));
    const float s = 12.0f + static_cast<float>(RandomInt(30)) * 0.1f;
    Make(kColumn, x + static_cast<float>(direction) * 5.0f * s * CosDeg(-a), floor + SinDeg(a) * s,
         SinDeg(-a) > 0.0f ? kBehind : kFront, {a, s, 2.0f});
}

void HollenObject::UpdateColumn() {
    Hollen& owner = *fighter;
    // Taken once at the start, so a dissolve further down does not change which branches this
    // frame goes through.
    const int16_t s = sequenceIndex;
    const bool column = s == kFullColumn || s == kSmallColumn || s == kRidingColumn;
    const auto dissolve = [this] {
        NextSequence();
        hitCounter = 0;
    };
    if (column) {
        const int8_t level = OwnLevel();
        // 1., 2.
        if (OwnerHurtEnds(0, 4, 5))
            return;
        // Actions above 504 in the range end the column at any point, while 500 to 504 end it only
        // on their opening frame. Otherwise the move that made the column would dissolve it as it
        // went on.
        if (OwnerIn(owner, 500, 699) && (owner.action > 504 || (owner.sequenceIndex == 0 && owner.frameIndex == 0))) {
            dissolve();
            return;
        }
        // A phase set below takes effect on the next frame, since the branches form one else-if
        // chain.
        const int16_t& phase = objectCounters[0];
        if (phase == kGrowing) {
            // 3.
            const float target = s == kRidingColumn ? 0.5f * objectValues[1] : objectValues[1];
            scaleX += objectValues[0];
            if (scaleX > target) {
                SetScale(*this, target);
                objectCounters[0] = kStanding;
                // Hits are given only here, once the size is reached, and the lifetime starts with
                // them.
                hitCounter = ColumnHits(s, level);
                sequenceElapsed = 0;
            }
            scaleY = scaleX;
        } else if (phase == kStanding && s != kRidingColumn) {
            // 4.
            SetExtraHitBox(static_cast<int32_t>(-100.0f * scaleX), static_cast<int32_t>(30.0f * scaleY),
                           static_cast<int32_t>(100.0f * scaleX), static_cast<int32_t>(-30.0f * scaleY), 0, 0, 0);
            CheckGuardedCount(10);
            if (s == kFullColumn) {
                // ColumnContact must stay first: it advances the re-hit counter and may set
                // hitCounter to 0, which the next test reads.
                if (ColumnContact() || hitCounter <= 0 || sequenceElapsed >= ColumnLifetime(s, level)) {
                    dissolve();
                    return;
                }
            } else {
                // The small column: a guarded hit advances it and still counts toward the next hit,
                // a lost clash leaves its hits, and no ending ends the frame.
                if (hitResult == 6)
                    dissolve();
                if (hitResult != 0 && ++objectCounters[1] > 7) {
                    objectCounters[1] = 0;
                    hitResult = 0;
                }
                if (hitCounter <= 0 || sequenceElapsed >= ColumnLifetime(s, level))
                    dissolve();
            }
            ThrowColumnParticle();
        } else if (phase == kStanding) {
            // 5.
            CheckGuardedCount(10);
            // Keeps the size at half while it waits: at full size 1.0 the larger of 0.5 and 0.465
            // is 0.5.
            scaleX = std::max(0.5f * objectValues[1], scaleX - objectValues[0]);
            scaleY = scaleX;
            // Drift counts in both signs, and a speed of exactly 3 does not start the ride.
            // Resetting sequenceElapsed also keeps the standing lifetime from ending the column on
            // this same frame.
            if (owner.driftSpeed > kRideThreshold || owner.driftSpeed < -kRideThreshold) {
                objectCounters[0] = kRiding;
                sequenceElapsed = 0;
            }
            if (ColumnContact() || hitCounter <= 0 || sequenceElapsed >= ColumnLifetime(s, level)) {
                dissolve();
                return;
            }
        } else {
            // 6.
            SetExtraHitBox(static_cast<int32_t>(-100.0f * scaleX), static_cast<int32_t>(30.0f * scaleY),
                           static_cast<int32_t>(100.0f * scaleX), static_cast<int32_t>(-30.0f * scaleY), 0, 0, 0);
            CheckGuardedCount(10);
            if (owner.driftSpeed >= -kRideThreshold && owner.driftSpeed <= kRideThreshold) {
                dissolve();
                return;
            }
            // Grows from half to full size, about 15 frames at 0.035 a frame for a full size of
            // 1.0. The hit box above was set from the size before this step.
            scaleX = std::min(objectValues[1], scaleX + objectValues[0]);
            scaleY = scaleX;
            if (ColumnContact()) {
                dissolve();
                return;
            }
            if (hitCounter <= 0 || sequenceElapsed >= RidingLifetime(level))
                dissolve();
            ThrowColumnParticle();
        }
    }
    if (s == kColumnParticle) {
        rotationZ += objectValues[0];
        objectValues[0] *= 0.95f;
        AddScale(*this, 0.0005f);
        if (!Fade(4, 4))
            return;
        P(1) *= 0.98f;
        SetVelocityByAngle(P(0), P(1));
        // Flattens the flight to the same five to one as the ellipse it started on. The velocity
        // is rebuilt from P(0) and P(1) each frame, so the factor does not pile up.
        vy *= 0.2f;
        shared_objects::Move(*this);
        Step();
        return;
    }
    // The columns and their dissolving sequences move, ride the drift, and step.
    P(1) *= 0.92f;
    SetVelocityByAngle(P(0), P(1));
    shared_objects::Move(*this);
    // Any drift carries the column, standing or dissolving too; the threshold of 3 only decides
    // the phase. The floor limit keeps a downward drift from sinking it.
    if (owner.driftSpeed != 0.0f) {
        y += SinDeg(owner.driftAngle) * owner.driftSpeed;
        y = std::max(y, GetFloorHeight());
        x += static_cast<float>(owner.driftDirection) * CosDeg(owner.driftAngle) * owner.driftSpeed;
    }
    if (!Step())
        return;
    // Reaching the sequence after a dissolving one ends the column. Particles live in sequence 2
    // as well, but they have returned above and never meet this test.
    if (Begun(kColumnParticle) || Begun(6))
        Die();
}

// ---- 811 ----

void HollenObject::UpdatePillarChain() {
    if (sequenceIndex == 0) {
        if (hitResult == 5) {
            Die();
            return;
        }
        // From frame 8 on, the owner being hurt no longer ends the pillar.
        if (frameIndex < 8 && OwnerHurtEnds(0, 1, 2))
            return;
        if (frameTimer == 0 && frameIndex == 2)
            SetExtraHitBox(static_cast<int32_t>(-40.0f * scaleX), static_cast<int32_t>(-90.0f * scaleY),
                           static_cast<int32_t>(40.0f * scaleX), 0, 0, 0, 0);
        // The frameTimer test makes this happen once, not on each tick that frame 5 lasts.
        if (frameTimer == 0 && frameIndex == 5) {
            const float nextX = x + 80.0f * static_cast<float>(direction);
            // The size test is on this pillar, not the next. One of 1.0 raises 0.8, which raises
            // 0.6, and that one raises none.
            if (nextX >= 0.0f && nextX <= 1280.0f && P(1) >= 0.75f)
                Make(kPillarChain, nextX, y, kFront, {0.0f, P(1) - 0.2f, 0.0f});
            for (int i = 0; i < 6; ++i) {
                const auto angle = static_cast<float>(RandomInt(60));
                const auto speed = static_cast<float>(RandomInt(10));
                Make(kPillarChain, x, y, kFront, {-60.0f - angle, 10.0f + speed, 1.0f});
            }
            hitCounter = 0;
        }
        CheckGuardedCount(0);
    } else if (sequenceIndex == 1) {
        rotationZ += objectValues[0];
        objectValues[0] *= 0.995f;
        vy -= 0.25f;
        AddScale(*this, 0.025f);
        if (!Fade(10, 10))
            return;
        y += vy;
        x += static_cast<float>(direction) * vx;
    }
    if (!Step())
        return;
    // A pillar whose own sequence has run out would go on into the particle's sequence, so it ends
    // here.
    if (Begun(1))
        Die();
}

// ---- 812 ----

void HollenObject::UpdateHoveringShot() {
    Hollen& owner = *fighter;
    // Restarts from full alpha, so a shot that had only begun to fade in is shown fully before it
    // goes.
    const auto fade = [this] {
        hitCounter = 0;
        SetSequence(kShotFading);
        SetAlpha(*this, 255);
    };
    switch (sequenceIndex) {
        case 0:
        case 1:
            rotationZ += objectValues[0];
            if (sequenceElapsed % 40 == 0)
                Make(kHoveringShot, x, y, kFront, {0.0f, 0.0f, 3.0f}, true);
            if (objectCounters[0] == 0) {
                // From 0 the shot is opaque after 13 frames.
                SetAlpha(*this, std::min(255, Alpha(*this) + 20));
                if (OwnerHurtEnds(0, 0, 2))
                    return;
                if (!OwnerIn(owner, 510, 514)) {
                    fade();
                    return;
                }
                // Tested before the release frame, so sequence 3 wins. The shot fades from the
                // alpha it has, unlike with fade().
                if (owner.sequenceIndex == 3) {
                    SetSequence(kShotFading);
                    return;
                }
                if (owner.FrameValue(kFrameValueB) == 1) {
                    const Character* opponent = owner.Opponent();
                    const float dx = opponent != nullptr ? opponent->x - x : 0.0f;
                    const float dy = opponent != nullptr ? opponent->y + 100.0f - y : 0.0f;
                    // Positive angles point downward. A target 200 ahead and 200 below gives 45;
                    // one level with the shot or above gives 20, and one below and behind gives
                    // 90, straight down.
                    const float aim = std::clamp(-Atan2Deg(dy, static_cast<float>(direction) * dx), 20.0f, 90.0f);
                    const auto spread = static_cast<float>(RandomInt(40));
                    // Shifts the aim by up to 20 either way after the clamp, so the final angle
                    // can leave the 20 to 90 range.
                    P(0) = aim + 20.0f - spread;
                    P(1) = P(3) + static_cast<float>(RandomInt(100)) * 0.1f;
                    // The shot gets its one hit on release, and the phase change makes the next
                    // update fly it.
                    hitCounter = 1;
                    objectCounters[0] = 1;
                    SetAlpha(*this, 255);
                    AttachTrail(kShotTrail, 10.0f * scaleX, 15, 1, 2);
                }
            } else {
                SetExtraHitBox(static_cast<int32_t>(-30.0f * scaleX), static_cast<int32_t>(-30.0f * scaleY),
                               static_cast<int32_t>(30.0f * scaleX), static_cast<int32_t>(30.0f * scaleY), 0, 0, 0);
                P(1) += 0.25f;
                SetVelocityByAngle(P(0), P(1));
                // Any contact ends the flight, as does the owner opening another of these moves.
                // The trail is deleted first, since the fading sequence does not do it.
                if (hitResult != 0 || NewCastOf(owner, 510, 514)) {
                    DeleteTrail();
                    fade();
                    return;
                }
            }
            break;
        case kShotFading:
            // Repeated here because the sequence 3 path arrives without clearing it. With zero
            // velocity the shot fades where it stopped.
            hitCounter = 0;
            vx = 0.0f;
            vy = 0.0f;
            shared_objects::MultiplyScale(*this, 0.98f);
            if (!Fade(5, 5))
                return;
            break;
        case kShotRing:
            if (parentObject == nullptr) {
                Die();
                return;
            }
            // The ring copies its shot's place each frame, so it stays round it in flight too.
            x = parentObject->x;
            y = parentObject->y;
            AddScale(*this, 0.0125f);
            if (sequenceElapsed < 10)
                SetAlpha(*this, std::min(255, Alpha(*this) + 25));
            else if (!Fade(10, 10))
                return;
            break;
        default:
            break;
    }
    // The area reaches 200 past the stage's 0 to 1280 on each side, so a shot leaves the stage
    // before it stops being moved and stepped.
    if (WithinArea(-200.0f, 1480.0f, -400.0f, 1280.0f))
        MoveAndStep();
}
