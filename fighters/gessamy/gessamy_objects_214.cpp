// The objects of Gessamy's 214 skills.
//
// 820, the gap: it opens (0, or 9 from level 2 of card 102), stays open (1, 10) taking in the shots
// it wins clashes against, counted in her absorbedCount (up to 13), and closes (2, 11); the C
// form's gap (3) opens, lets the taken shots out one every five frames as homing shots (7) that
// burst into sparks (8), and closes. C0 the release's state (0 opening, 1 letting out, 2 closing).
//
// 821, the pair: each end (0) turns and swirls (4) while it waits for the other; the two pull
// together from the fourth frame after the second was placed and join, 25 apart, into one gap (2)
// that strikes ten times while debris (5) and rings (6) fly from it; an end closes (1, 3) when the
// pair is broken. V0 the joined gap's opening, V2 an end's opening, C0 the frames since the joined
// gap's last strike, C4 the frames since the second end came.
//
// 822, the watcher: the seed (0) opens into the up (2) with its ring (3); the up fires (5) at an
// opponent it sees hurt (P3 0) or guarding (P3 not 0), then closes (4); the shot bursts into
// sparks (7) and trails (6) and ends in a flash (8). C0 the watcher closing.
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy_ids.h"
#include "fighters/gessamy/gessamy_object.h"

using namespace gessamy_ids;

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::FadeOut;
using shared_objects::Move;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

constexpr int16_t kMostAbsorbed = 13;

void EndObject(GessamyObject& o) {
    shared_objects::End(o);
}

// Closing: the width shrinks; the object ends at 0.01 or below.
void NarrowAway(GessamyObject& o) {
    o.scaleX *= 0.85f;
    if (o.scaleX <= 0.01f)
        EndObject(o);
}

// Opening: the width grows by 0.1 a frame; true once it is whole.
bool Widen(GessamyObject& o) {
    o.scaleX += 0.1f;
    if (o.scaleX < 1.0f)
        return false;
    o.scaleX = 1.0f;
    return true;
}

// A part of the watcher made as this one's child, its P3 passed on.
void SpawnWatcherChild(GessamyObject& o, float p0, float sequence) {
    const float values[] = {p0, 0.0f, sequence, o.P(3)};
    o.CreateChildObject(kWatcher, o.x, o.y, o.direction, kLayerFront, values, 4);
}

// Blue and green of the colour cleared (the watcher's red form).
void Redden(GessamyObject& o) {
    o.colour &= 0xFFFF0000u;
}

}  // namespace

// ---- 820 ----

void GessamyObject::StartAbsorbingGap() {
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 3:
        case 9:
            scaleX = 0.0f;
            break;
        case 7:
            rotationZ = P(0);
            break;
        case 8:
            rotationX = DiceF(360);
            rotationY = DiceF(360);
            rotationZ = DiceF(360);
            break;
        default:
            break;
    }
}

void GessamyObject::UpdateAbsorbingGap() {
    if (!StayWithin(-100.0f, 1380.0f, -120.0f, 1000.0f))
        return;
    Gessamy* f = fighter;
    switch (sequenceIndex) {
        case 0:
        case 9:
            if (ShatterIfOwnerHurt(0, 2, 8)) {
                EndObject(*this);
                return;
            }
            if (Widen(*this)) {
                NextSequence();
                return;
            }
            break;
        case 1:
        case 10:
            if (ShatterIfOwnerHurt(0, 2, 8)) {
                EndObject(*this);
                return;
            }
            // A shot taken in counts one, two from level 4 of card 102 (not one and two more).
            if (hitResult == kHitClashHeld && f != nullptr) {
                hitResult = 0;
                hitCounter = 1;
                f->absorbedCount = static_cast<int16_t>(f->absorbedCount + (OwnerSkillLevel(kCardGap) >= 4 ? 2 : 1));
                if (f->absorbedCount > kMostAbsorbed)
                    f->absorbedCount = kMostAbsorbed;
            }
            if (sequenceElapsed >= (OwnerSkillLevel(kCardGap) + 4) * 15) {
                NextSequence();
                return;
            }
            break;
        case 2:
        case 11:
            NarrowAway(*this);
            if (shared_objects::Ended(*this))
                return;
            break;
        case 3: {
            int16_t& state = objectCounters[0];
            if (state < 2 && ShatterIfOwnerHurt(0, 2, 8)) {
                if (f != nullptr)
                    f->absorbedCount = 0;
                EndObject(*this);
                return;
            }
            // Her rules list the release's states case by case, so it runs one state a frame.
            if (state == 0) {
                if (Widen(*this)) {
                    state = 1;
                    sequenceElapsed = 0;
                    return;
                }
            } else if (state == 1) {
                if (sequenceElapsed % 5 == 0 && f != nullptr) {
                    if (f->absorbedCount < 1) {
                        state = 2;
                        return;
                    }
                    f->PlayCharacterSE(1);
                    shared_objects::Spawn(*this, kGap, x, y, direction, kLayerFront, DiceF(360), 12.0f, 7.0f);
                    --f->absorbedCount;
                }
            } else {
                NarrowAway(*this);
                if (shared_objects::Ended(*this))
                    return;
            }
            break;
        }
        case 7:
            if (ShatterIfOwnerHurt(0, 0, 3)) {
                EndObject(*this);
                return;
            }
            if (sequenceElapsed == 0)
                AttachTrail(kTrail, 20.0f, 10, 1, 2);
            // "Afterwards" is read as the frames after the one that brought it to rest: in that frame
            // the sharp turn toward the opponent is its only one, and it speeds up from the next.
            if (objectCounters[0] == 0) {
                P(1) -= 0.5f;
                if (P(1) < 0.0f) {
                    P(1) = 0.0f;
                    objectCounters[0] = 1;
                    SteerTowardOpponent(0.0f, 180.0f, 100.0f);
                }
            } else {
                P(1) = P(1) + 1.0f > 30.0f ? 30.0f : P(1) + 1.0f;
                SteerTowardOpponent(0.0f, 0.5f, 100.0f);
            }
            if (hitCounter == 0) {
                shared_objects::Spawn(*this, kGap, x, y, direction, kLayerFront, 0.0f, 0.0f, 8.0f);
                EndObject(*this);
                return;
            }
            SetVelocityByAngle(P(0), P(1));
            Move(*this);
            break;
        case 8:
            if (Alpha(*this) < 30) {
                EndObject(*this);
                return;
            }
            AddScale(*this, 0.2f);
            SetAlpha(*this, Alpha(*this) - 30);
            shared_objects::DarkenColour(*this, 30, 30, 0);
            break;
        default:
            break;
    }
    if (!Step())
        return;
    if ((sequenceIndex == 3 || sequenceIndex == 6) && shared_objects::SequenceJustBegun(*this))
        EndObject(*this);
}

// ---- 821 ----

void GessamyObject::StartPairEnd() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            SetScale(*this, 0.0f);
            break;
        case 2:
            hitCounter = 0;
            break;
        case 4:
            rotationZ = P(0);
            SetScale(*this, 0.25f);
            break;
        case 5:
            rotationZ = P(0);
            SetScale(*this, static_cast<float>(RandomRange(5, 15)) * 0.1f);
            break;
        case 6:
            objectValues[0] = 0.25f;
            rotationZ = P(0);
            SetScale(*this, 0.5f);
            break;
        default:
            break;
    }
}

namespace {

// The pair is gone: both ends close.
void BreakPair(Gessamy& f) {
    f.pairCount = 0;
}

}  // namespace

// Sequence 0, steps 1 to 10. Where the end closes or ends (steps 4, 7, 8, 9) nothing more happens
// in that frame, its step included; otherwise (step 6's wait, step 10) the step runs.
bool GessamyObject::UpdateWaitingEnd() {
    Gessamy& f = *fighter;
    const bool first = P(1) < 1.5f;
    // 1.
    const auto elapsed = static_cast<float>(sequenceElapsed);
    objectValues[2] = sequenceElapsed >= 15 ? 1.0f : SinDeg(elapsed * 6.0f);
    scaleX = (CosDeg(elapsed * 5.0f) * 0.25f + 0.75f) * objectValues[2];
    scaleY = (CosDeg(elapsed * 5.0f + 135.0f) * 0.25f + 0.75f) * objectValues[2];
    // 2.
    rotationZ += first ? 0.5f : -0.5f;
    // 3.
    if (sequenceElapsed % 60 == 0) {
        const float angle = DiceF(360);
        const float spin = (DiceF(10) - 5.0f) * 0.2f;
        shared_objects::SpawnChild(*this, kPairEnd, x, y, direction, kLayerFront, angle, spin, 4.0f);
    }
    // 4.
    if (f.pairCount == 0) {
        NextSequence();
        return false;
    }
    if (f.life < 1 || (target != nullptr && target->life < 1)) {
        BreakPair(f);
        NextSequence();
        return false;
    }
    // 5.
    const auto d = static_cast<float>(direction);
    if (first) {
        P(0) = -Atan2Deg(f.pairSecondY - y, d * (f.pairSecondX - x));
        f.pairFirstX = x;
        f.pairFirstY = y;
    } else {
        P(0) = -Atan2Deg(f.pairFirstY - y, d * (f.pairFirstX - x));
        f.pairSecondX = x;
        f.pairSecondY = y;
    }
    // 6. The count starts at 1 in the frame the second end is first seen and takes its first
    // step in that same frame, so the ends pull together from the fourth frame of the pair,
    // that first frame counted (not the fourth one after it).
    int16_t& sinceSecond = objectCounters[4];
    if (sinceSecond == 0 && f.pairCount > 1)
        sinceSecond = 1;
    if (sinceSecond > 0)
        ++sinceSecond;
    if (sinceSecond < 5)
        return true;
    // 7.
    if (ShatterIfOwnerHurt(0, 2, 4)) {
        BreakPair(f);
        EndObject(*this);
        return false;
    }
    // 8.
    if (f.pairCount < 2) {
        BreakPair(f);
        NextSequence();
        return false;
    }
    // 9.
    const float dx = f.pairFirstX - f.pairSecondX;
    const float dy = f.pairFirstY - f.pairSecondY;
    if (dx * dx + dy * dy <= 625.0f) {
        if (!first) {
            shared_objects::Spawn(*this, kPairEnd, x, y, direction, kLayerFront, 0.0f, 0.0f, 2.0f);
            f.PlayCharacterSE(20);
        }
        NextSequence();
        return false;
    }
    // 10.
    const float midX = (f.pairFirstX + f.pairSecondX) * 0.5f;
    const float midY = (f.pairFirstY + f.pairSecondY) * 0.5f;
    x = midX + (x - midX) * 0.9f;
    y = midY + (y - midY) * 0.9f;
    return true;
}

// As it closes, nothing more happens in that frame, its step included.
bool GessamyObject::UpdateJoinedGap() {
    Gessamy& f = *fighter;
    CheckGuardedCount(0);
    float& opening = objectValues[0];
    if (opening != 1.0f) {
        opening = SinDeg(static_cast<float>(sequenceElapsed) * 15.0f);
        if (opening >= 1.0f) {
            opening = 1.0f;
            hitCounter = 10;
            sequenceElapsed = 0;
        }
    }
    // Open (from the frame it opens on): it strikes, throws debris and rings, and closes.
    if (opening == 1.0f) {
        if (hitCounter < 1 || sequenceElapsed >= (OwnerSkillLevel(kCardPair) + 1) * 20) {
            BreakPair(f);
            NextSequence();
            return false;
        }
        if (hitResult != 0 && ++objectCounters[0] > 4) {
            objectCounters[0] = 0;
            hitResult = 0;
        }
        if (sequenceElapsed % 3 == 0) {
            const float angle = DiceF(360);
            const float speed = DiceF(20) + 10.0f;
            shared_objects::Spawn(*this, kPairEnd, x, y, direction, kLayerFront, angle, speed, 5.0f);
        }
        if (sequenceElapsed % 7 == 0) {
            const float angle = DiceF(360);
            const float spin = DiceF(20) - 10.0f;
            shared_objects::SpawnChild(*this, kPairEnd, x, y, direction, kLayerFront, angle, spin, 6.0f);
        }
    }
    const auto elapsed = static_cast<float>(sequenceElapsed);
    scaleX = (CosDeg(elapsed * 50.0f) * 0.5f + 1.5f) * opening;
    scaleY = (CosDeg(elapsed * 50.0f + 135.0f) * 0.5f + 1.5f) * opening;
    return true;
}

void GessamyObject::UpdatePairEnd() {
    if (fighter == nullptr) {
        EndObject(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            if (!UpdateWaitingEnd())
                return;
            break;
        case 1:
            rotationZ += P(1) < 1.5f ? 10.0f : -10.0f;
            [[fallthrough]];
        case 3:
            scaleX *= 0.85f;
            scaleY += 0.1f;
            if (scaleX <= 0.01f) {
                EndObject(*this);
                return;
            }
            break;
        case 2:
            if (!UpdateJoinedGap())
                return;
            break;
        case 4:
            SetScale(*this, scaleX + 0.01f);
            rotationZ += P(1);
            if (parentObject == nullptr) {
                EndObject(*this);
                return;
            }
            x = parentObject->x;
            y = parentObject->y;
            if (Alpha(*this) < 3) {
                EndObject(*this);
                return;
            }
            SetAlpha(*this, Alpha(*this) - 2);
            break;
        case 5:
            if (sequenceElapsed > 19 && !FadeDarker(10))
                return;
            P(1) *= 0.85f;
            scaleX *= 0.9f;
            scaleY += 0.2f;
            SetVelocityByAngle(P(0), P(1));
            Move(*this);
            break;
        case 6:
            SetScale(*this, scaleX + objectValues[0]);
            objectValues[0] *= 0.95f;
            rotationZ += P(1);
            if (Alpha(*this) < 11) {
                EndObject(*this);
                return;
            }
            SetAlpha(*this, Alpha(*this) - 10);
            break;
        default:
            break;
    }
    Step();
}

// ---- 822 ----

void GessamyObject::StartSkillWatcher() {
    shared_objects::EnterChosenSequence(*this);
    const bool red = P(3) != 0.0f;
    switch (sequenceIndex) {
        case 0:
            scaleX = 0.0f;
            break;
        case 2:
            SetAlpha(*this, 0);
            if (red)
                Redden(*this);
            SpawnWatcherChild(*this, P(0), 3.0f);
            break;
        case 3:
            SetAlpha(*this, 0);
            if (red)
                Redden(*this);
            break;
        case 5:
            hitCounter = 1;
            rotationZ = P(0);
            break;
        case 6:
        case 7:
            SetScale(*this, DiceF(75) * 0.01f + 0.25f);
            break;
        default:
            break;
    }
}

void GessamyObject::UpdateSkillWatcher() {
    if (!StayWithin(-100.0f, 1380.0f, -120.0f, 1000.0f))
        return;
    Gessamy* f = fighter;
    GessamyObject* up = parent;  // the seed for the up (2, 4), the up for its ring (3)
    int16_t& closing = objectCounters[0];
    switch (sequenceIndex) {
        case 0:
        case 1:
            if (closing == 0) {
                if (f != nullptr && f->IsInHurtAction()) {
                    closing = 1;
                    SetSequence(1);
                    return;
                }
                if (sequenceIndex == 0 && Widen(*this)) {
                    SetSequence(1);
                    SpawnWatcherChild(*this, 0.0f, 2.0f);
                    return;
                }
            } else {
                NarrowAway(*this);
                if (shared_objects::Ended(*this))
                    return;
            }
            break;
        case 2: {
            if (up != nullptr && closing == 0) {
                SetAlpha(*this, Alpha(*this) + 25 > 255 ? 255 : Alpha(*this) + 25);
                if (ShatterIfOwnerHurt(0, 2, 5)) {
                    up->objectCounters[0] = 1;
                    EndObject(*this);
                    return;
                }
                if (sequenceElapsed >= (OwnerSkillLevel(kCardWatcher) + 2) * 90) {
                    up->objectCounters[0] = 1;
                    closing = 1;
                }
                const bool seen =
                    target != nullptr && (P(3) == 0.0f ? target->IsInHurtAction() && !target->IsInAction95To99()
                                                       : target->IsInGuardAction());
                if (seen && Alpha(*this) == 255) {
                    shared_objects::Spawn(*this, kWatcher, x, y, direction, kLayerFront, P(0),
                                          static_cast<float>(OwnerSkillLevel(kCardWatcher) * 2 + 20), 5.0f);
                    if (f != nullptr)
                        f->PlayCharacterSE(25);
                    SetSequence(4);
                    return;
                }
            }
            if (target != nullptr)
                P(0) = -Atan2Deg(target->y + 100.0f - y, static_cast<float>(direction) * (target->x - x));
            if (closing > 0) {
                MultiplyScale(*this, 0.97f);
                if (!FadeOut(*this, 10))
                    return;
            }
            break;
        }
        case 3: {
            SetAlpha(*this, Alpha(*this) + 25 > 255 ? 255 : Alpha(*this) + 25);
            if (up == nullptr) {
                EndObject(*this);
                return;
            }
            const float angle = -up->P(0);
            x = up->x + static_cast<float>(direction) * CosDeg(angle) * 15.0f;
            y = up->y + SinDeg(angle) * 15.0f;
            SetScale(*this, static_cast<float>(SinDegI(sequenceElapsed * 3)) * 0.1f + 0.95f);
            if (up->sequenceIndex == 4 || up->objectCounters[0] > 0) {
                EndObject(*this);
                return;
            }
            break;
        }
        case 4:
            if (closing != 0) {
                MultiplyScale(*this, 0.97f);
                if (!FadeOut(*this, 12))
                    return;
            } else if (sequenceElapsed >= 12) {
                closing = 1;
                if (up != nullptr)
                    up->objectCounters[0] = 1;
            }
            break;
        case 5:
            if (ShatterIfOwnerHurt(0, 2, 3)) {
                EndObject(*this);
                return;
            }
            if (hitCounter == 0) {
                SetSequence(8);
                vx = 0.0f;
                vy = 0.0f;
                for (int i = 0; i < 8; ++i) {
                    const float angle = DiceF(360);
                    shared_objects::Spawn(*this, kWatcher, x, y, direction, kLayerFront, angle, DiceF(13) + 5.0f, 7.0f);
                }
                return;
            }
            if (sequenceElapsed % 3 == 0) {
                const float angle = DiceF(360);
                shared_objects::Spawn(*this, kWatcher, x, y, direction, kLayerFront, angle, DiceF(4) + 2.0f, 6.0f);
            }
            SetVelocityByAngle(P(0), P(1));
            Move(*this);
            if (!StayWithin(-200.0f, 1480.0f, -300.0f, 1100.0f))
                return;
            break;
        case 6:
        case 7:
            if (!FadeOut(*this, sequenceIndex == 6 ? 10 : 5))
                return;
            MultiplyScale(*this, 0.99f);
            P(1) *= 0.98f;
            SetVelocityByAngle(P(0), P(1));
            Move(*this);
            break;
        case 8:
            MultiplyScale(*this, 0.97f);
            if (!FadeOut(*this, 12))
                return;
            break;
        default:
            break;
    }
    Step();
}
