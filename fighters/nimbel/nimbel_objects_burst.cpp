// The burst strikers of Nimbel's 623 skills:
// - 815, thrown burst striker (520..523): 0 flight (it hits only from level 2 of card 101), 1 spent,
//   2 and 5 burst, 3 and 4 glows, 6 stuck to the opponent (F0, F1 its offset) for 120 frames;
// - 816, lobbed burst striker (525, 526): 0 flight (hitting only at level 4 of card 105), bursting
//   near the opponent while it falls, on the floor or when struck; 1 spent, 2 burst, 3 and 4 glows,
//   5 a column of bursts;
// - 817, walking burst striker (530: 0 hop, 1 walk, 7 jump; 531: 9 hop, 10 walk, 8 dash), bursting
//   on contact, at a step in the floor or when struck; 2 burst, 3 and 4 glows, 5 column, 6 spent.
// A striker that bursts shakes the camera, turns into its spent, greyed self falling away and
// leaves a burst with its two glows.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_ids.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;

namespace {

// A sequence number means something only together with the action: 1 is the spent striker of 815
// and 816 but the walk of 817, 6 is stuck for 815 but spent for 817, and 5 is a single burst for
// 815 but the column emitter for the other two. Test the action before comparing with these.
constexpr int16_t kSpent815 = 1;
constexpr int16_t kBurst = 2;
constexpr int16_t kBurstGlow = 3;
constexpr int16_t kBurstFlash = 4;
constexpr int16_t kColumn = 5;
constexpr int16_t kStuck = 6;
constexpr int16_t kSpent817 = 6;

int32_t Channel(const NimbelObject& o, int shift) {
    return static_cast<int32_t>((o.colour >> shift) & 0xFFu);
}
// The value is masked to one byte, so a result below 0 wraps instead of stopping at 0: -20 is
// stored as 236. BurstRingStep relies on this for its flicker.
void SetChannel(NimbelObject& o, int shift, int32_t value) {
    o.colour = (o.colour & ~(0xFFu << shift)) | (static_cast<uint32_t>(value) & 0xFFu) << shift;
}

// Both glows are objects of the same action, told apart by P2. They pass through StartBurstStriker
// too, but sequences 3 and 4 make no glows there, so the chain ends with them.
void StartGlows(NimbelObject& o) {
    o.Make(o.action, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, static_cast<float>(kBurstGlow));
    o.Make(o.action, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, static_cast<float>(kBurstFlash));
}

void StartBurstStriker(NimbelObject& o) {
    const int card = o.action == kThrownBurst ? kCard623 : o.action == kLobbedBurst ? kCard623Second : kCard623Third;
    o.skillIndex = static_cast<int8_t>(card);
    // 816 and 817 start armed in every sequence, and the flight of 816 overrides this below. 815
    // is armed case by case, in its flight by card level and in its bursts.
    if (o.action != kThrownBurst)
        o.hitCounter = 1;
    // Must come before sequenceIndex is read, since everything below branches on the sequence
    // chosen by P2.
    shared_objects::EnterChosenSequence(o);
    const int16_t s = o.sequenceIndex;
    if (s == kBurstFlash) {
        o.rotationZ = DiceF(360);
        return;
    }
    // Sequence 5 of 815 is the burst left by a stuck striker, so it gets glows and a hit like
    // sequence 2. For 816 and 817, sequence 5 only emits bursts, and each of those makes its own
    // glows.
    if (s == kBurst || (o.action == kThrownBurst && s == kColumn)) {
        StartGlows(o);
        if (o.action == kThrownBurst)
            o.hitCounter = 1;
        return;
    }
    switch (o.action) {
        case kThrownBurst:
            if (s == 0) {
                // Here P0 and P1 are an angle and a speed; for 816 and 817 below they are taken
                // directly as vx and vy.
                o.SpeedsFrom(o.P(0), o.P(1));
                o.hitCounter = o.CardLevel(kCard623) >= 2 ? 1 : 0;
            }
            break;
        case kLobbedBurst:
            if (s == 0) {
                o.vx = o.P(0);
                o.vy = o.P(1);
                o.hitCounter = o.CardLevel(kCard623Second) == 4 ? 1 : 0;
            }
            break;
        default:
            if (s == 0 || s == 9) {
                o.shadow = 1;
                o.shadowHeight = -6.0f;
                o.vx = o.P(0);
                o.vy = o.P(1);
            }
            break;
    }
}

// The striker bursts: a shake, its spent self greyed, a burst left where it was, sound slot 6.
void Burst(NimbelObject& o, float shake) {
    // Position and speeds are left to the caller, which sets them afterwards. The burst is
    // therefore made at the striker's place before any snap to the floor.
    o.ShakeCamera(shake);
    o.SetSequence(o.action == kWalkingBurst ? kSpent817 : kSpent815);
    o.Make(o.action, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, static_cast<float>(kBurst));
    o.OwnerSound(6);
    o.filterMode = 1;
}

// Looks at the height after the coming move, so a handler can react before the striker sinks in:
// floor 0, y 3 and vy -4 give -1, which counts as landed.
bool OnFloorNext(const NimbelObject& o) {
    return o.GetFloorHeight() >= o.y + o.vy;
}

// The spent striker falls away spinning and fading.
void SpentStep(NimbelObject& o) {
    o.rotationZ += 15.0f;
    // From alpha 255 this leaves 5 after 50 frames and ends the object on the 51st; an ended
    // object is not moved any more.
    if (!o.FadeAtMost(5))
        return;
    o.vy -= 0.5f;
    o.DirectionalMove();
}

// The sequences all three share; true when the sequence was one of them.
bool SharedStep(NimbelObject& o) {
    // Has to precede the switch, because only for 815 is sequence 5 a core; the others reach their
    // column through their own step.
    if (o.action == kThrownBurst && o.sequenceIndex == kColumn) {
        o.BurstCoreStep(0.01f, 10);
        return true;
    }
    switch (o.sequenceIndex) {
        case kBurst:
            o.BurstCoreStep(0.01f, 10);
            return true;
        case kBurstGlow:
            o.BurstRingStep(o.action == kLobbedBurst ? 0.04f : 0.02f, 20);
            return true;
        case kBurstFlash:
            o.BurstFlareStep(0.1f, 30);
            return true;
        default:
            return false;
    }
}

// Returns false once the striker has ended or changed sequence, which keeps UpdateBurstStriker
// from animating it in that frame. LobbedStep and WalkingStep follow the same rule.
bool ThrownStep(NimbelObject& o) {
    Character* opponent = o.target;
    switch (o.sequenceIndex) {
        case 0:
            if (o.ShatterIfOwnerHurt(0, 1, 4)) {
                o.Die();
                return false;
            }
            if (OnFloorNext(o)) {
                // Burst comes first, then the spent striker is set on the floor and bounces: vy -8
                // becomes 8, and vx 10 becomes 2.
                Burst(o, 5.0f);
                o.y = o.GetFloorHeight();
                o.vy = -o.vy;
                o.vx *= 0.2f;
                return false;
            }
            // A struck striker also leaves a burst, but without the shake and sound of Burst, and
            // it is thrown back at a fifth of its horizontal speed.
            if (o.life < 0) {
                o.NextSequence();
                o.Make(o.action, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, static_cast<float>(kBurst));
                o.vy = -o.vy;
                o.vx = -o.vx * 0.2f;
                o.filterMode = 1;
                return false;
            }
            if ((o.hitResult == 1 || o.hitResult == 7) && opponent != nullptr) {
                // The offset is opponent minus striker, and the stuck sequence subtracts it again.
                // With the opponent at 500 and the striker at 470 it is 30, so when the opponent
                // moves to 520 the striker follows to 490.
                o.objectValues[0] = opponent->x - o.x;
                o.objectValues[1] = opponent->y - o.y;
                o.SetSequence(kStuck);
                o.vx = 0.0f;
                o.vy = 0.0f;
                return false;
            }
            if (o.LeftArea())
                return false;
            o.vy -= 0.5f;
            o.DirectionalMove();
            break;
        case kStuck:
            if (o.ShatterIfOwnerHurt(0, 1, 4)) {
                o.Die();
                return false;
            }
            if (opponent != nullptr) {
                o.x = opponent->x - o.objectValues[0];
                o.y = opponent->y - o.objectValues[1];
            }
            // Only this timer sets off a stuck striker; life is not looked at in this sequence. It
            // leaves sequence 5 rather than 2 and gets new, partly random speeds, as its own were
            // zeroed when it stuck.
            if (o.sequenceElapsed >= 120) {
                o.ShakeCamera(5.0f);
                o.SetSequence(kSpent815);
                o.Make(o.action, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, static_cast<float>(kColumn));
                o.OwnerSound(6);
                o.vy = 0.1f * DiceF(30) + 5.0f;
                o.vx = 5.0f - DiceF(10);
                return false;
            }
            break;
        case kSpent815:
            // A striker coming from the stuck sequence has not been through Burst, so the grey
            // filter is set here.
            o.filterMode = 1;
            SpentStep(o);
            break;
        default:
            break;
    }
    return true;
}

bool LobbedStep(NimbelObject& o) {
    const Character* opponent = o.target;
    switch (o.sequenceIndex) {
        case 0: {
            // Turns once and then stays upright: from 0 the full turn takes 24 frames.
            o.rotationZ = std::min(o.rotationZ + 15.0f, 360.0f);
            if (o.ShatterIfOwnerHurt(0, 1, 4)) {
                o.Die();
                return false;
            }
            // Within 50 of the point 100 above the opponent, and only while falling, so a lob
            // still rising passes by. Offsets of 30 and 40 give 900 + 1600 = 2500 and just count.
            const bool near = opponent != nullptr && o.vy < 0.0f &&
                              SquareF(opponent->y + 100.0f - o.y) + SquareF(opponent->x - o.x) <= 2500.0f;
            if (near || OnFloorNext(o) || o.life < 0) {
                Burst(o, 5.0f);
                // A quarter of the fall is turned upward, plus a random part: vy -8 gives 2 plus
                // the roll.
                o.vy = DiceF(10) - 0.25f * o.vy;
                o.vx *= 0.2f;
                return false;
            }
            if (o.LeftArea())
                return false;
            o.vy -= 1.0f;
            o.DirectionalMove();
            break;
        }
        case kSpent815:
            SpentStep(o);
            break;
        case kColumn:
            o.BurstColumnStep(kBurst);
            break;
        default:
            break;
    }
    return true;
}

// The walking striker bursts against the opponent, a step or a strike: up and back, shadow off.
void WalkerBursts(NimbelObject& o, bool toFloor) {
    // Burst runs before the snap, so the burst appears at the walker's old height while the spent
    // body starts on the floor. The negative vx is backward, as SpentStep moves along the facing.
    Burst(o, 10.0f);
    if (toFloor)
        o.y = o.GetFloorHeight();
    o.vy = 12.0f;
    o.vx = -10.0f;
    o.shadow = 0;
}

// reachX is a squared distance: 2500 means 50 and 10000 means 100. The vertical reach is fixed at
// 100.
bool Touches(const NimbelObject& o, float reachX) {
    const Character* opponent = o.target;
    return opponent != nullptr && SquareF(o.x - opponent->x) <= reachX && SquareF(o.y - opponent->y) <= 10000.0f;
}

// The walking striker's hop: down onto the floor into its walk.
bool Hop(NimbelObject& o) {
    // True tells the caller to stop for this frame, whether the striker landed or left the stage.
    // NextSequence leads from 0 to 1 and from 9 to 10, so each hop ends in its own walk.
    if (OnFloorNext(o)) {
        o.vx = 0.0f;
        o.vy = 0.0f;
        o.NextSequence();
        o.y = o.GetFloorHeight();
        return true;
    }
    if (o.LeftArea())
        return true;
    o.vy -= 0.5f;
    o.DirectionalMove();
    return false;
}

bool WalkingStep(NimbelObject& o) {
    const Character* opponent = o.target;
    const int16_t s = o.sequenceIndex;
    // When Nimbel is on the first frame of a 530 or 531, a walker already out is retired: it pops
    // up and fades with no burst, shake or sound. The dash 8 is not listed and runs on.
    if (s == 0 || s == 1 || s == 7 || s == 9 || s == 10) {
        const Nimbel* f = o.fighter;
        if (f != nullptr && (f->action == 530 || f->action == 531) && f->sequenceIndex == 0 && f->frameIndex == 0) {
            o.SetSequence(kSpent817);
            o.vx = 0.0f;
            o.vy = 7.5f;
            return false;
        }
    }
    // Covers the hops, walks, jump and dash; sequences 2 to 6, the burst pieces and the spent
    // body, play on.
    if ((s <= 1 || s >= 7) && o.ShatterIfOwnerHurt(0, 3, 5)) {
        o.Die();
        return false;
    }
    const int32_t level = o.CardLevel(kCard623Third);
    // Distance to the opponent along the facing: opponent at 300, striker at 450 facing -1 gives
    // 150, in reach. Without an opponent it is -1, so inReach is false; the jump and dash tests
    // below depend on that before they read opponent->y.
    const float ahead = opponent != nullptr ? (opponent->x - o.x) * static_cast<float>(o.direction) : -1.0f;
    const bool inReach = ahead >= 0.0f && ahead <= 200.0f;
    switch (s) {
        case 0:
        case 9:
            if (Hop(o))
                return false;
            break;
        case 1:
        case 10: {
            // Walk 1 has a fixed speed of 2, while walk 10 gains from the card: level 4 gives 7.
            o.vx = s == 1 ? 2.0f : 3.0f + static_cast<float>(level);
            o.vy = 0.0f;
            // The floor has dropped away, so the walker falls through hop 0 with its speed kept.
            // Walk 10 also goes to 0 and therefore lands in walk 1.
            if (o.GetFloorHeight() < o.y) {
                o.SetSequence(0);
                return false;
            }
            // Jumps at an opponent standing higher, once per striker: the counter is not cleared
            // on landing. The upward speed is 7 at level 2, 11 at level 3 and 15 at level 4.
            if (s == 1 && level >= 2 && o.objectCounters[0] == 0 && inReach && o.y < opponent->y) {
                o.objectCounters[0] = 1;
                o.SetSequence(7);
                o.vx = 4.0f;
                o.vy = 4.0f * static_cast<float>(level - 2) + 7.0f;
                return false;
            }
            // The dash is for an opponent level with the striker or below. It adds to the walking
            // speed: at level 2, 5 becomes 8.
            if (s == 10 && level >= 2 && inReach && o.y >= opponent->y) {
                o.SetSequence(8);
                o.SpawnEffect(1, o.x, o.y, o.direction, 1);
                if (o.fighter != nullptr)
                    o.fighter->PlaySE(1);
                o.vx += 3.0f;
                o.vy = 4.0f;
                return false;
            }
            // A lower floor was dealt with above, so a floor that differs here is a step up, and
            // the spent body is lifted onto it.
            if (Touches(o, 2500.0f) || o.GetFloorHeight() > o.y || o.life < 0) {
                WalkerBursts(o, true);
                return false;
            }
            if (o.LeftArea())
                return false;
            o.DirectionalMove();
            break;
        }
        case 7:
            // Gravity is applied before the floor test, so the test uses the same vy as the move;
            // in Hop it is applied after.
            o.vy -= 0.5f;
            if (OnFloorNext(o)) {
                o.SetSequence(1);
                o.y = o.GetFloorHeight();
                o.vy = 0.0f;
                return false;
            }
            // The jump reaches 100 to the side, twice as far as the walk and the dash.
            if (Touches(o, 10000.0f) || o.life < 0) {
                WalkerBursts(o, false);
                return false;
            }
            if (o.LeftArea())
                return false;
            o.DirectionalMove();
            break;
        case 8:
            o.vy -= 0.5f;
            // Unlike the jump, the dash does not go back to walking: touching the floor bursts it.
            if (OnFloorNext(o) || Touches(o, 2500.0f) || o.GetFloorHeight() > o.y || o.life < 0) {
                WalkerBursts(o, false);
                return false;
            }
            if (o.LeftArea())
                return false;
            o.DirectionalMove();
            break;
        case kSpent817:
            SpentStep(o);
            break;
        case kColumn:
            o.BurstColumnStep(kBurst);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace

void NimbelObject::BurstCoreStep(float shrink, int32_t fade) {
    CheckGuardedCount(0);
    scaleX -= shrink;
    scaleY -= shrink;
    // With no fade the core keeps its colour and alpha and only shrinks, so this step never ends
    // it.
    if (fade == 0)
        return;
    // Tested before subtracting, so alpha cannot wrap. At fade 10, alpha 255 is down to 5 after 25
    // frames and the 26th ends it; red is left alone, so the core turns red.
    if (Alpha(*this) <= fade) {
        Die();
        return;
    }
    SetAlpha(*this, Alpha(*this) - fade);
    SetChannel(*this, 8, Channel(*this, 8) - fade);
    SetChannel(*this, 0, Channel(*this, 0) - fade);
}

void NimbelObject::BurstRingStep(float growth, int32_t step) {
    shared_objects::AddScale(*this, growth);
    // The first frame only grows, which shows the ring once in its starting colours.
    if (sequenceElapsed < 1)
        return;
    // Low blue steps below 0 and wraps to a pale value, and the next frame sets it back to 0 and
    // takes alpha down. With step 20, blue goes 0, 236, 0, 236, so alpha falls only every other
    // frame.
    if (Channel(*this, 0) <= step) {
        SetChannel(*this, 8, Channel(*this, 8) - step);
        SetChannel(*this, 0, Channel(*this, 0) - step);
        return;
    }
    if (Alpha(*this) <= step) {
        Die();
        return;
    }
    SetChannel(*this, 8, 0);
    SetChannel(*this, 0, 0);
    SetAlpha(*this, Alpha(*this) - step);
}

void NimbelObject::BurstFlareStep(float growth, int32_t step) {
    shared_objects::AddScale(*this, growth);
    // Blue decides for both channels: once it is below step, green and blue are set to 0 together
    // instead of wrapping.
    if (Channel(*this, 0) >= step) {
        SetChannel(*this, 8, Channel(*this, 8) - step);
        SetChannel(*this, 0, Channel(*this, 0) - step);
    } else {
        SetChannel(*this, 8, 0);
        SetChannel(*this, 0, 0);
    }
    FadeBelow(25);
}

void NimbelObject::BurstColumnStep(int16_t core) {
    // Makes a core at elapsed 0, 2 and 4, at heights 0, 100 and 200 above the emitter. The end
    // test follows the spawn, so the third is still made.
    if (sequenceElapsed % 2 == 0)
        Make(action, x, y + 50.0f * static_cast<float>(sequenceElapsed), direction, kFront, 0.0f, 0.0f,
             static_cast<float>(core));
    if (sequenceElapsed >= 4)
        Die();
}

void NimbelObject::StartBurstObject() {
    StartBurstStriker(*this);
}

void NimbelObject::UpdateBurstStriker() {
    if (Overrun())
        return;
    // Stays true for the shared sequences, which may end the object without reporting it, as
    // SpentStep may too; hence the separate Dead test before animating.
    bool goesOn = true;
    if (!SharedStep(*this)) {
        switch (action) {
            case kThrownBurst:
                goesOn = ThrownStep(*this);
                break;
            case kLobbedBurst:
                goesOn = LobbedStep(*this);
                break;
            default:
                goesOn = WalkingStep(*this);
                break;
        }
    }
    if (goesOn && !Dead())
        Animate();
}
