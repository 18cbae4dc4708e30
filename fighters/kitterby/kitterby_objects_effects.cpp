// Kitterby's objects that serve many moves:
//   989  the splash of her close attacks and its pieces: 1, 9, 12, 15 impact splashes (a clipped
//        flash throwing drops and chips), 2, 3, 4, 14, 17..20 particles and small pieces, 5..8,
//        10, 11, 13, 16 hit boxes and effects bound to one action of hers (they pass their first
//        hit on to her, and drop their hit once she leaves the action).
//   990  the stance marker under her feet: two of them (the sequences 1..3 and 4..6) show while
//        she stands up (3), crouches (1, or the card pose 655) or shows a frame of posture 2, and
//        hide otherwise; 7 and 8 are the afterglow a marker leaves when it hides.
//   998  the guard flash beside her while she guards (0), throwing rings (1) every fifth frame.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby_ids.h"
#include "fighters/kitterby/kitterby_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;

constexpr int16_t kStanceMarker = 990;
constexpr int16_t kGuardFlash = 998;

int32_t FrameOf(const KitterbyObject& o) {
    return o.frameIndex;
}

}  // namespace

bool KitterbyObject::StartEffectObject() {
    switch (action) {
        case kSplashPiece:
            StartSplashPiece();
            return true;
        case kStanceMarker:
            StartStanceMarker();
            return true;
        case kGuardFlash:
            rotationZ = 0.0f;
            rotationX = -40.0f * static_cast<float>(direction);
            rotationY = 60.0f;
            shared_objects::EnterChosenSequence(*this);
            return true;
        default:
            return false;
    }
}

bool KitterbyObject::UpdateEffectObject() {
    switch (action) {
        case kSplashPiece:
            UpdateSplashPiece();
            return true;
        case kStanceMarker:
            UpdateStanceMarker();
            return true;
        case kGuardFlash:
            UpdateGuardFlash();
            return true;
        default:
            return false;
    }
}

// ---- 989 ----

namespace {

// The owner's action, or -1 without an owner.
int16_t OwnerAction(const KitterbyObject& o) {
    return o.ownerFighter != nullptr ? o.ownerFighter->action : int16_t{-1};
}

// A hit box of one of the owner's actions: while the owner runs it, the box's first hit becomes
// the owner's; once the owner runs anything else the box hits no more.
void ForwardFirstHit(KitterbyObject& o, int16_t ownerAction, int16_t otherOwnerAction = -1) {
    const int16_t running = OwnerAction(o);
    if (running != ownerAction && running != otherOwnerAction) {
        o.hitCounter = 0;
        return;
    }
    if (o.hitResult != 0 && o.objectCounters[0] == 0) {
        o.ownerFighter->hitResult = o.hitResult;
        o.objectCounters[0] = 1;
    }
}

// The splashes' fall once they left the owner: down, faster each frame, fading.
bool FallAndFade(KitterbyObject& o) {
    o.vy -= 0.5f;
    o.y += o.vy;
    return o.Fade(7);
}

// Falling pieces that stop on the floor.
void StopOnFloor(KitterbyObject& o) {
    o.vy -= 0.5f;
    if (o.vy < 0.0f && o.y <= o.GetFloorHeight())
        o.vy = 0.0f;
}

}  // namespace

void KitterbyObject::StartSplashPiece() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
        case 15:
            MaskFrom995(x, y, 20.0f);
            Splash(7, -70.0f, 20.0f, 8, 20.0f);
            return;
        case 2:
            rotationZ = DiceF(360);
            objectValues[0] = DiceF(9) - 4.0f;
            return;
        case 3:
        case 4:
            StartSpark();
            return;
        case 5:
        case 6:
            shadow = 1;
            shadowHeight = y - 6.0f;
            JoinHitGroup(ownerFighter);
            hitCounter = 1;
            objectCounters[0] = 0;
            return;
        case 7:
            objectValues[0] = 0.5f;
            return;
        case 8:
            shadow = 1;
            shadowHeight = -y;
            hitCounter = 1;
            objectCounters[0] = 0;
            if (P(3) == 0.0f) {
                if (parentObject != nullptr)
                    JoinHitGroup(parentObject);
                return;
            }
            CreateChild(kSplashPiece, x - 150.0f * static_cast<float>(direction), y, -2, 0.0f, 15.0f, 8.0f);
            CreateChild(kSplashPiece, x + 90.0f * static_cast<float>(direction), y - 15.0f, 1, 0.0f, 15.0f, 8.0f);
            CreateChild(kSplashPiece, x - 240.0f * static_cast<float>(direction), y - 15.0f, 1, 0.0f, 15.0f, 8.0f);
            return;
        case 9:
            objectCounters[0] = 0;
            MaskFrom995(x, y, 10.0f);
            Splash(3, -30.0f, 30.0f, 5, 20.0f);
            hitCounter = 1;
            return;
        case 10:
        case 11:
            shadow = 1;
            hitCounter = 1;
            objectCounters[0] = 0;
            shadowHeight = y - 6.0f;
            return;
        case 12:
            hitCounter = 1;
            Splash(7, -70.0f, 20.0f, 8, 100.0f);
            return;
        case 14: {
            SetVelocityByAngle(P(0), P(1));
            shared_objects::SetScale(*this, 0.75f + 0.01f * DiceF(50));
            rotationZ = DiceF(20);
            return;
        }
        case 17: {
            SetFrame(static_cast<int16_t>(Dice(5)));
            rotationZ = DiceF(360);
            shared_objects::SetScale(*this, 0.75f + 0.01f * DiceF(100));
            objectValues[0] = DiceF(10) - 5.0f;
            SetVelocityByAngle(P(0), P(1));
            return;
        }
        case 18:
            vy = 8.0f;
            return;
        case 20:
            objectValues[0] = 0.1f;
            for (int i = 0; i < 10; ++i) {
                const float angle = -DiceF(180);
                const float speed = 10.0f + DiceF(20);
                Create(kSmallSpark, x, y, 1, angle, speed, 2.0f);
            }
            return;
        default:
            return;
    }
}

void KitterbyObject::UpdateSplashPiece() {
    const Kitterby* owner = ownerFighter != nullptr ? static_cast<const Kitterby*>(ownerFighter) : nullptr;
    const int16_t ownerAction = OwnerAction(*this);
    switch (sequenceIndex) {
        case 1:
        case 15:
            if (FrameOf(*this) < 7) {
                if (owner != nullptr) {
                    x = owner->x - (sequenceIndex == 15 ? 50.0f * static_cast<float>(direction) : 0.0f);
                    y = owner->y;
                }
            } else if (!FallAndFade(*this)) {
                return;
            }
            break;
        case 2:
            if (!Fade(7))
                return;
            shared_objects::AddScale(*this, 0.01f);
            rotationZ += objectValues[0];
            objectValues[0] *= 0.92f;
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.94f;
            x += static_cast<float>(direction) * vx;
            y += 0.25f * vy;
            break;
        case 3:
        case 4:
            if (!RunSpark())
                return;
            break;
        case 5:
        case 6:
            // The hop kick 302 makes both boxes (5 and 6, one per hop) and the dash leap 408 makes box
            // 5: each box serves either attack, so every one of them can hit.
            ForwardFirstHit(*this, 302, 408);
            if (FrameOf(*this) > 4 && !Fade(10))
                return;
            break;
        case 7:
            objectValues[0] *= 0.85f;
            shared_objects::AddScale(*this, objectValues[0]);
            if (owner != nullptr && ownerAction == 303 && owner->sequenceIndex == 0) {
                x = owner->x + static_cast<float>(owner->direction) *
                                   static_cast<float>(owner->FramePointX(kFrameSpawnPoint));
                y = owner->y - static_cast<float>(owner->FramePointY(kFrameSpawnPoint));
                if (owner->hitResult != 0)
                    hitCounter = 0;
            } else {
                hitCounter = 0;
            }
            if (FrameOf(*this) == 1 && !Fade(25))
                return;
            break;
        case 8:
            ForwardFirstHit(*this, 304);
            if (FrameOf(*this) >= 10 && !Fade(10))
                return;
            break;
        case 9:
            ForwardFirstHit(*this, 304);
            if (FrameOf(*this) >= 7 && !FallAndFade(*this))
                return;
            break;
        case 10:
        case 11:
            ForwardFirstHit(*this, 309);
            if (FrameOf(*this) >= 5 && !Fade(10))
                return;
            break;
        case 12:
            // Its rows go by its frame, one a frame: moved on to frame 7, it fades from the next.
            if (FrameOf(*this) < 7) {
                if (ownerAction != 303)
                    SetFrame(7);
                else if (hitResult != 0)
                    ownerFighter->hitResult = hitResult;
            } else if (!Fade(10)) {
                return;
            }
            break;
        case 13:
            if (owner == nullptr || ownerAction != 332 || owner->sequenceIndex > 2) {
                shared_objects::End(*this);
                return;
            }
            direction = owner->direction;
            x = owner->x;
            y = owner->y;
            break;
        case 14:
            vx *= 0.98f;
            vy += 0.25f;
            shared_objects::MultiplyScale(*this, 0.98f);
            if (!Fade(10))
                return;
            shared_objects::Move(*this);
            break;
        case 16:
            if (owner != nullptr && ownerAction == 331 && !(owner->sequenceIndex == 0 && owner->frameIndex == 0)) {
                x = owner->x;
                y = owner->y;
                direction = owner->direction;
                break;
            }
            for (int i = 0; i < 10; ++i) {
                const float angle = -20.0f - DiceF(140);
                const float speed = 4.0f + 0.1f * DiceF(60);
                const float up = DiceF(140);
                const float across = DiceF(200);
                Create(kSplashPiece, x - 100.0f + across, y + up, 1, angle, speed, 17.0f);
            }
            if (ownerFighter != nullptr)
                ownerFighter->PlayCharacterSE(4);
            ShakeCamera(4.0f);
            shared_objects::End(*this);
            return;
        case 17:
            rotationZ += objectValues[0];
            StopOnFloor(*this);
            if (!Fade(10))
                return;
            shared_objects::Move(*this);
            break;
        case 18:
        case 19:
            StopOnFloor(*this);
            if (owner == nullptr || ownerAction != 332 || owner->sequenceIndex != 1) {
                shared_objects::End(*this);
                return;
            }
            x = owner->x;
            y += vy;
            break;
        case 20:
            if (!RunColumnFlash(7, true))
                return;
            break;
        default:
            break;
    }
    // The impact splashes pause with the owner's hit-stop.
    const bool paused = (sequenceIndex == 1 || sequenceIndex == 16) && ownerFighter != nullptr &&
                        ownerFighter->hitStop != 0;
    if (paused || !Step())
        return;
    for (const int16_t ends : {6, 7, 9, 11, 12})
        if (Begun(ends)) {
            shared_objects::End(*this);
            return;
        }
}

// ---- 990 ----

void KitterbyObject::StartStanceMarker() {
    shared_objects::EnterChosenSequence(*this);
    shadowHeight = -6.0f;
    if (sequenceIndex == 1) {
        shared_objects::SetAlpha(*this, 0);
    } else if (sequenceIndex == 4) {
        shared_objects::SetAlpha(*this, 0);
        CreateChild(kStanceMarker, x, y, shared_objects::kLayerBehind, 0.0f, 0.0f, 1.0f);
    } else if (sequenceIndex == 8) {
        CreateChild(kStanceMarker, x, y, shared_objects::kLayerBehind, 0.0f, 0.0f, 7.0f);
    }
}

namespace {

// What the marker of sequence `s` does in each of the owner's three states: -1 stays, -2 goes on to
// the next sequence, -3 counts as no state (hides), -4 not this state (the card pose 655 where only
// the crouch counts: the posture test decides), else the sequence it goes to.
constexpr int16_t kStays = -1;
constexpr int16_t kNext = -2;
constexpr int16_t kHides = -3;
constexpr int16_t kNotThisState = -4;
struct MarkerRow {
    int16_t standingUp;   // owner action 3
    int16_t crouching;    // owner action 1
    int16_t cardPose;     // owner action 655
    int16_t posture2;     // the owner's frame of posture 2 (not in 331)
};
constexpr MarkerRow kMarkerRows[7] = {
    {},
    {3, kStays, kStays, 2},
    {kNext, 1, kNotThisState, kStays},
    {kStays, 1, 1, 2},
    {6, kStays, kStays, 5},
    {kNext, kStays, kNotThisState, kStays},
    {kStays, 4, 4, 5},
};

void Show(KitterbyObject& o, bool visible) {
    shared_objects::SetAlpha(o, visible ? 255 : 0);
    o.shadow = visible ? 1 : 0;
}

}  // namespace

void KitterbyObject::UpdateStanceMarker() {
    const auto* owner = static_cast<const Kitterby*>(ownerFighter);
    const int16_t s = sequenceIndex;
    if (s >= 1 && s <= 6 && owner != nullptr) {
        x = owner->x;
        y = GetFloorHeightAt(x);
        direction = owner->direction;
        const MarkerRow& row = kMarkerRows[s];
        int16_t move = kNotThisState;
        if (owner->action == 3)
            move = row.standingUp;
        else if (owner->action == 1)
            move = row.crouching;
        else if (owner->action == 655)
            move = row.cardPose;
        if (move == kNotThisState)
            move = owner->Posture() == 2 && owner->action != 331 ? row.posture2 : kHides;
        if (move == kHides) {
            // The second marker leaves its afterglow when it hides.
            if (s == 5 && shared_objects::Alpha(*this) != 0)
                Create(kStanceMarker, x, y, shared_objects::kLayerBehind, 0.0f, 0.0f, 8.0f);
            Show(*this, false);
        } else {
            if (move == kNext)
                NextSequence();
            else if (move != kStays)
                SetSequence(move);
            Show(*this, true);
        }
    } else if (s == 7 || s == 8) {
        shared_objects::MultiplyScale(*this, 0.995f);
        const uint32_t blue = colour & 0xFFu;
        if (blue >= 10) {
            colour -= 10;
        } else {
            colour &= 0xFFFFFF00u;
            const uint32_t red = (colour >> 16) & 0xFFu;
            if (red < 8) {
                shared_objects::End(*this);
                return;
            }
            colour -= 0x08080800u;
        }
    }
    if (!Step())
        return;
    if (sequenceIndex == 1 && frameIndex == 3 && frameTimer == 0 && shared_objects::Alpha(*this) == 255 &&
        ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(18);
    if (Begun(4)) {
        Show(*this, false);
        SetSequence(2);
    } else if (Begun(7)) {
        Show(*this, false);
        SetSequence(5);
    }
}

// ---- 998 ----

void KitterbyObject::UpdateGuardFlash() {
    rotationZ += 15.0f;
    if (sequenceIndex == 0) {
        const CharacterEx* owner = ownerFighter;
        // Following the guard and ringing are one state: the frame the guard ends still rings,
        // and the fade runs on in that frame; a fading flash makes no more rings.
        const bool following = objectCounters[0] == 0;
        if (following && owner != nullptr) {
            const int16_t a = owner->action;
            const float facing = static_cast<float>(owner->direction);
            if (a >= 154 && a <= 157) {
                x = owner->x + 40.0f * facing;
                y = owner->y + 148.0f;
            } else if (a >= 150 && a <= 153) {
                x = owner->x + 40.0f * facing;
                y = owner->y + 58.0f;
            } else if (a == 158) {
                x = owner->x + 50.0f * facing;
                y = owner->y + 121.0f;
            } else {
                objectCounters[0] = 1;
                ownerFighter->guardEffectShown = 0;
            }
        }
        if (following && sequenceElapsed % 5 == 0)
            Create(kGuardFlash, x, y, 1, 0.0f, 0.0f, 1.0f);
        if (objectCounters[0] != 0) {
            shared_objects::MultiplyScale(*this, 0.95f);
            if (!Fade(10))
                return;
        }
        // A flash whose animation runs out while she still guards lets the next one come.
        if (!Step() && objectCounters[0] == 0 && ownerFighter != nullptr)
            ownerFighter->guardEffectShown = 0;
        return;
    } else if (sequenceIndex == 1) {
        rotationZ += 10.0f;
        shared_objects::AddScale(*this, 0.05f);
        if (!FadeGreenBlue(15))
            return;
    }
    Step();
}
