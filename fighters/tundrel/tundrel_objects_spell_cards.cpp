// Tundrel's objects of the spell cards that throw, crush and blast:
//   850 the rock of the rising burst (600): held in his hand while he hangs (0), drawing debris (1)
//       in from far away, which sticks to it; hurled at the opponent as he drops, it ends on the
//       floor or on a contact; its debris falls away once the rock is gone. It runs on while its
//       card freezes the opponent.
//   851, 854 his glow while the long grabs 601, 604 drag the opponent in (854 also the sparks of
//       the drain over the opponent, 1).
//   852 the flash of the giant stamp (602).
//   853 the crushing rock of the leaping throw (603): gathered as 850 while he spins the opponent,
//       it keeps the opponent out of every other hit, rides on it once it is hurled and crushes it
//       once it has landed.
//   856 the orb blast (606): 0 the blast, which goes on hitting while it has hits left; 1 the orb
//       that homes on a point above the opponent for 300 frames, shedding motes (2); 3 sparks.
//   858 smoke of the slams (608, 570, 571): 0 puffs, 1 a shrinking and 2 a growing cloud, 3 an
//       emitter of puffs, 4 streaks.
//
// Fields: 850, 853 objectCounters[0] 0 held, 1 hurled, 2 let go (its debris: 1 once stuck to the
// rock), [1] its debris fell free, objectValues[0], [1] the debris' offset from the rock; 851, 854,
// 856 (motes) objectCounters[0] 1 once faded in; 858 objectValues[0] the spin.
#include <algorithm>

#include <span>

#include "engine/util/math.h"
#include "fighter/battle_link.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/tundrel/tundrel_ids.h"
#include "fighters/tundrel/tundrel_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;

constexpr int32_t kVoiceHurl = 51;
constexpr int32_t kVoiceCrash = 52;

// Where the held rock rides in his hand, by his sequence and frame.
struct HandPoint {
    int16_t sequence;
    int16_t frame;
    float dx;
    float dy;
};
constexpr HandPoint kRisingBurstHand[] = {
    {2, 0, 44.0f, 127.0f}, {2, 1, 47.0f, 99.0f},  {2, 2, 20.0f, 60.0f}, {2, 3, -28.0f, 56.0f}, {2, 4, -54.0f, 100.0f},
    {2, 5, -43.0f, 141.0f}, {2, 6, -7.0f, 155.0f}, {3, 0, 41.0f, 127.0f}, {3, 1, 80.0f, 89.0f},
};
constexpr HandPoint kLeapingThrowHand[] = {
    {4, 0, 95.0f, 175.0f},   {4, 1, 110.0f, 75.0f},  {4, 2, 60.0f, 10.0f},  {4, 3, -10.0f, -30.0f}, {4, 4, -115.0f, 80.0f},
    {4, 5, -90.0f, 165.0f},  {4, 6, -15.0f, 210.0f}, {5, 0, 41.0f, 127.0f}, {5, 1, 80.0f, 89.0f},
};

// The two rocks gathered in his hand: the card that holds them, its hand points, the sequence in
// which debris is drawn in (while his actionCounters[0] is below the limit), the reach within which
// the debris sticks (squared) and the sequence at whose frame 2 he lets go. The crushing rock draws
// its debris in while he spins the opponent (603's sequence 4, which his actionCounters[0] counts
// and his hand points follow): it is made there, after his leap's sequence 2.
struct HeldRock {
    int16_t card;
    std::span<const HandPoint> hand;
    int16_t gatherSequence;
    int16_t gatherUntil;
    float stickReach;
    int16_t letGoSequence;
};
constexpr HeldRock kRisingBurstRock{600, kRisingBurstHand, 2, 51, 75.0f * 75.0f, 3};
constexpr HeldRock kCrushingRockKind{603, kLeapingThrowHand, 4, 101, 100.0f * 100.0f, 5};

const HeldRock& HeldRockOf(const TundrelObject& o) {
    return o.action == kCrushingRock ? kCrushingRockKind : kRisingBurstRock;
}

const HandPoint* FindHand(const HeldRock& kind, const Character& owner) {
    for (const HandPoint& point : kind.hand)
        if (point.sequence == owner.sequenceIndex && point.frame == owner.frameIndex)
            return &point;
    return nullptr;
}

// The crushing rock keeps every other hit off the opponent.
void Shield(Character* opponent) {
    if (opponent == nullptr)
        return;
    opponent->strikeInvulnerable = 2;
    opponent->projectileInvulnerable = 2;
}

}  // namespace

// ---- 850 ----

void TundrelObject::StartHurledRock() {
    const bool crushing = action == kCrushingRock;
    if (!crushing)
        freezeExempt = 1;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        if (!crushing)
            hitCounter = 1;
    } else if (sequenceIndex == 1) {
        VelocityFromParams();
        const float scale = 1.0f + DiceF(10) * 0.1f;
        shared_objects::SetScale(*this, scale);
        rotationZ = DiceF(360);
    }
}

void TundrelObject::UpdateHeldRock() {
    const HeldRock& kind = HeldRockOf(*this);
    Tundrel* owner = fighter;
    if (owner == nullptr || owner->action != kind.card) {
        objectCounters[0] = 2;
        return;
    }
    if (const HandPoint* hand = FindHand(kind, *owner)) {
        x = owner->x + hand->dx * static_cast<float>(direction);
        y = owner->y + hand->dy;
    }
    if (action == kCrushingRock)
        Shield(owner->target);
    // The debris starts 960 away and flies in toward the rock.
    if (owner->sequenceIndex == kind.gatherSequence && owner->actionCounters[0] < kind.gatherUntil &&
        sequenceElapsed % 3 == 0) {
        const float a = DiceF(360);
        const auto s = static_cast<float>(Dice(20) + 80);
        const float atX = x + static_cast<float>(direction) * CosDeg(180.0f - a) * 960.0f;
        const float atY = y + SinDeg(180.0f - a) * 960.0f;
        const float params[] = {a, s, 1.0f};
        CreateChildObject(action, atX, atY, direction, 255, params, 3);
    }
    if (owner->sequenceIndex != kind.letGoSequence || owner->frameIndex != 2)
        return;
    objectCounters[0] = 1;
    PlayOwnerSound(kVoiceHurl);
    if (action == kCrushingRock)
        return;
    freezeExempt = 0;
    const Character* target = owner->target;
    const float toY = target != nullptr ? target->y - y + 100.0f : 0.0f;
    const float toX = target != nullptr ? (target->x - x) * static_cast<float>(direction) : 1.0f;
    P(0) = std::clamp(-Atan2Deg(toY, toX), -35.0f, 85.0f);
    P(1) = 50.0f;
    SetFrame(1);
}

// 853 once hurled: it rides on the opponent and crushes it once it has landed from the throw.
void TundrelObject::UpdateCrushingRock() {
    Character* opponent = fighter != nullptr ? fighter->target : nullptr;
    if (opponent == nullptr) {
        End(*this);
        return;
    }
    Shield(opponent);
    x = opponent->x;
    y = opponent->y + 100.0f;
    if (opponent->action == kHurled)
        return;
    const bool strong = fighter->weather == 1 && fighter->weatherSuppress == 0;
    battle_link::ApplyDamage(this, opponent, strong ? 6250 : 5000, 700, 1, true);
    ShakeCamera(10.0f);
    PlayOwnerSound(kVoiceCrash);
    End(*this);
}

void TundrelObject::UpdateRockDebris() {
    if (parentObject != nullptr && parentObject->alive != 0) {
        if (objectCounters[0] == 0) {
            const float dx = x - parentObject->x, dy = y - parentObject->y;
            if (dx * dx + dy * dy > HeldRockOf(*this).stickReach) {
                x += vx * static_cast<float>(direction);
                y += vy;
                if (sequenceElapsed >= 60)
                    ThinBy(10, 0);
                return;
            }
            objectValues[0] = dx;
            objectValues[1] = dy;
            objectCounters[0] = 1;
        }
        x = parentObject->x + objectValues[0];
        y = parentObject->y + objectValues[1];
        return;
    }
    freezeExempt = 0;
    if (objectCounters[1] == 0) {
        objectCounters[1] = 1;
        vx = DiceF(200) * 0.1f - 10.0f;
        vy = DiceF(60) * 0.1f + 4.0f;
    }
    vy -= 0.2f;
    // Falling free it takes the full step (its animation steps here and again after it).
    if (ThinBy(5, 0))
        StandardStep();
}

void TundrelObject::UpdateHurledRock() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    // 1.
    if (sequenceIndex == 0 && objectCounters[0] == 0)
        UpdateHeldRock();
    // 2.
    if (sequenceIndex == 0 && objectCounters[0] == 1 && action == kCrushingRock) {
        UpdateCrushingRock();
        return;
    }
    if (sequenceIndex == 0 && objectCounters[0] == 1) {
        VelocityFromParams();
        x += vx * static_cast<float>(direction);
        y += vy;
        if (y <= GetFloorHeight() || hitCounter < 1) {
            ShakeCamera(10.0f);
            PlayOwnerSound(kVoiceCrash);
            End(*this);
            return;
        }
    } else if (sequenceIndex == 0 && objectCounters[0] == 2) {
        End(*this);
        return;
    }
    // 3.
    if (sequenceIndex == 1)
        UpdateRockDebris();
    // 4.
    if (!shared_objects::Ended(*this))
        shared_objects::StepEndOnWrap(*this);
}

// ---- 852 ----

void TundrelObject::StartFlash() {
    shared_objects::EnterChosenSequence(*this);
}

void TundrelObject::UpdateFlash() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    if (sequenceIndex == 0) {
        shared_objects::AddScale(*this, 0.4f);
        if (!ThinBy(15, 0))
            return;
    }
    shared_objects::StepEndOnWrap(*this);
}

// ---- 856 ----

void TundrelObject::StartOrbs() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 5;
            break;
        case 1:
            hitCounter = 1;
            break;
        case 2: {
            const float scale = 0.5f + DiceF(15) * 0.1f;
            shared_objects::SetScale(*this, scale);
            rotationZ = DiceF(360);
            shared_objects::SetAlpha(*this, 0);
            break;
        }
        case 3: {
            const float scale = 0.8f + DiceF(20) * 0.01f;
            shared_objects::SetScale(*this, scale);
            rotationZ = DiceF(360);
            VelocityFromParams();
            break;
        }
        default:
            break;
    }
}

void TundrelObject::UpdateOrbs() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            CheckGuardedCount(0);
            hitResult = 0;
            shared_objects::AddScale(*this, 0.3f);
            if (ThinBy(10, 0))
                shared_objects::StepEndOnWrap(*this);
            return;
        case 1: {
            CheckClashCount(0);
            SteerTowardOpponent(0.0f, 360.0f, 100.0f);
            VelocityFromParams();
            if (sequenceElapsed > 299) {
                End(*this);
                return;
            }
            if (sequenceElapsed % 2 == 0) {
                const float a = DiceF(360);
                const float s = DiceF(60) * 0.1f + 0.5f;
                const auto r = static_cast<float>(Dice(50) + 25);
                shared_objects::Spawn(*this, kOrbs, x + static_cast<float>(direction) * CosDeg(-a) * r,
                                      y + SinDeg(-a) * r, direction, 1, a, s, 2.0f);
            }
            StandardStep();
            return;
        }
        case 2:
            VelocityFromParams();
            P(1) = std::max(0.0f, P(1) - 0.1f);
            // It thins "afterwards": from the frame after the one that ended its brightening.
            if (objectCounters[0] == 0) {
                if (shared_objects::Alpha(*this) < 127) {
                    shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) + 2);
                } else {
                    shared_objects::SetAlpha(*this, 128);
                    objectCounters[0] = 1;
                }
            } else if (!ThinBy(5, 0)) {
                return;
            }
            StandardStep();
            return;
        case 3:
            P(1) *= 0.9f;
            VelocityFromParams();
            if (!ThinBy(10, 0))
                return;
            x += vx * static_cast<float>(direction) * 0.25f;
            y += vy;
            shared_objects::StepEndOnWrap(*this);
            return;
        default:
            shared_objects::StepEndOnWrap(*this);
            return;
    }
}

// ---- 851, 854 ----

void TundrelObject::StartGlow() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        shared_objects::SetAlpha(*this, 0);
        if (action == kGlow)
            colour &= 0xFF0000FFu;
    } else if (sequenceIndex == 1 && action == kDrainGlow) {
        rotationZ = DiceF(360);
        const float scale = 0.5f + DiceF(10) * 0.1f;
        shared_objects::SetScale(*this, scale);
    }
}

void TundrelObject::UpdateGlow() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    if (sequenceIndex == 0) {
        const int16_t card = action == kGlow ? 601 : 604;
        const Tundrel* owner = fighter;
        if (owner == nullptr || owner->action != card || owner->sequenceIndex != 3 || owner->frameIndex != 2) {
            End(*this);
            return;
        }
        // The glow of 601 rises to white from blue; 604's only fades in. It is full from an
        // alpha of 246, tested before this frame's rise (so a rise from 245 or below never passes
        // 255, and the glow shows 250 for a frame before it is full).
        const int32_t alpha = shared_objects::Alpha(*this);
        const int32_t next = alpha >= 246 ? 255 : alpha + 10;
        if (action == kGlow) {
            const uint32_t red = next == 255 ? 255u : std::min(255u, ((colour >> 16) & 0xFFu) + 10u);
            const uint32_t green = next == 255 ? 255u : std::min(255u, ((colour >> 8) & 0xFFu) + 10u);
            colour = (colour & 0x000000FFu) | red << 16 | green << 8;
        }
        shared_objects::SetAlpha(*this, next);
        FollowOwner(0, 0);
    } else if (sequenceIndex == 1 && action == kDrainGlow && !ThinBy(10, 0)) {
        return;
    }
    shared_objects::StepEndOnWrap(*this);
}

// ---- 858 ----

void TundrelObject::StartSmoke() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        rotationZ = DiceF(360);
        const float scale = 0.75f + DiceF(75) * 0.01f;
        shared_objects::SetScale(*this, scale);
        objectValues[0] = DiceF(50) * 0.1f - 2.5f;
    } else if (sequenceIndex == 4) {
        rotationZ = P(0);
    }
}

void TundrelObject::UpdateSmoke() {
    constexpr uint8_t kAGB = kGreen | kBlue;
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            P(1) *= 0.9f;
            rotationZ += objectValues[0];
            objectValues[0] *= 0.98f;
            VelocityFromParams();
            if (!ThinBy(5, kAGB))
                return;
            x += vx * static_cast<float>(direction);
            y += vy * 0.25f;
            shared_objects::StepEndOnWrap(*this);
            return;
        case 1:
            shared_objects::MultiplyScale(*this, 0.85f);
            if (scaleX < 0.5f && !ThinBy(50, kAGB))
                return;
            shared_objects::StepEndOnWrap(*this);
            return;
        case 2:
            shared_objects::AddScale(*this, 0.4f);
            if (scaleX > 2.0f && !ThinBy(20, kAGB))
                return;
            shared_objects::StepEndOnWrap(*this);
            return;
        case 3:
            if (sequenceElapsed % 3 == 0) {
                const float angle = DiceF(360);
                const float speed = DiceF(5);
                shared_objects::Spawn(*this, kSmoke, x, y, direction, 1, angle, speed, 0.0f);
            }
            if (sequenceElapsed > 35) {
                End(*this);
                return;
            }
            P(1) *= 0.9f;
            VelocityFromParams();
            StandardStep();
            return;
        case 4:
            if (!ThinBy(20, kAGB))
                return;
            VelocityFromParams();
            StandardStep();
            return;
        default:
            shared_objects::StepEndOnWrap(*this);
            return;
    }
}
