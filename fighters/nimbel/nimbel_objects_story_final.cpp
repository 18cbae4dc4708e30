// The objects of Nimbel's final story card and his scenario prop:
// - 940, the final-card striker: 5 it grows into view, then it hovers after the opponent (6),
//   marks it (entering 7), throws its rings, strikes and showers (8), waits (9), and goes round
//   again (10, 11) while the card's countdown runs; it counts the countdown down (only while the
//   opponent stands) and, once it has run out, bursts again and again and vanishes at -8;
// - 941, its ring particles (0), marks (1), strikes (2..4) and falling shots (5);
// - 942, the bursts of the finale (0) with their ring flash (1) and debris (2);
// - 999, the scenario prop: it falls (0), lies (1, 2) and flies off (4) on the scenario's signal.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_ids.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

constexpr int16_t kFinalPiece = 941;
constexpr int16_t kFinaleBurst = 942;
constexpr uint8_t kScreenTop = 3;

enum FinalSequence : int16_t { kGrowing = 5, kHover = 6, kMarking = 7, kFinalVolley = 8, kWait = 9, kRoundEnd = 11 };
enum PieceSequence : int16_t { kParticle = 0, kMark = 1, kFirstStrike = 2, kLastStrike = 4, kFallingShot = 5 };

// A wait scaled down as the countdown c runs out: the factor of the first row whose limit c does
// not pass.
struct WaitScale {
    int16_t upTo;
    float factor;
};
// The rows must stay in ascending order of limit, because ScaledWait stops at the first one that
// fits. A countdown at or below the smallest limit, negative values included, takes the first
// factor.
constexpr WaitScale kMarkingScale[] = {{10, 0.4f}, {30, 0.55f}, {40, 0.675f}, {50, 0.8f}};
constexpr WaitScale kWaitScale[] = {{15, 0.1f}, {35, 0.3f}, {45, 0.5f}, {55, 0.75f}};
constexpr float kMarkingWait[4] = {150, 120, 90, 60};
constexpr float kWaitWait[4] = {35, 30, 25, 20};
constexpr int16_t kShotsLate[4] = {0, 10, 20, 40};
constexpr int16_t kShotsMiddle[4] = {0, 5, 10, 20};
constexpr float kStrikeLook[4] = {2, 2, 3, 4};

template <size_t N>
int16_t ScaledWait(float wait, const WaitScale (&scale)[N], int16_t c) {
    // The factor stays 1 when the countdown is above the last limit, so a round that starts early
    // in the card keeps its full wait. With kWaitScale, a wait of 35 and a countdown of 40, the
    // row {45, 0.5} fits first and 17.5 is cut to 17 frames.
    float factor = 1.0f;
    for (const WaitScale& row : scale)
        if (c <= row.upTo) {
            factor = row.factor;
            break;
        }
    return static_cast<int16_t>(TruncToInt(wait * factor));
}

// A missing fighter reads as 0, which the callers treat as a countdown that has run out: waits
// shrink to their smallest factor, falling shots retire and the striker is not sent round again.
int16_t Countdown(const NimbelObject& o) {
    return o.fighter != nullptr ? o.fighter->counterDisplayValue : int16_t{0};
}

bool OpponentStands(const NimbelObject& o) {
    return o.target != nullptr && o.target->life > 0;
}

// A ring of n particles around the striker, flattened, the near half in front.
void ShootRing(NimbelObject& o, int n, float step, float speed) {
    for (int i = 0; i < n; ++i) {
        // The callers pass a step that closes the circle, 12 times 30 or 20 times 18 degrees; the
        // roll only roughens the spacing.
        const float a = step * static_cast<float>(i) + DiceF(10);
        const float s = speed + 0.1f * DiceF(25);
        const float sine = SinDeg(-a);
        // The start offset is 10 times the speed across and 3 times the speed in height, which
        // gives the flat ellipse. At speed 10 and angle 90 the sine is -1, so the particle starts
        // 30 below the centre and in front. Angle and speed travel along as P(0) and P(1), and
        // StepPiece rebuilds the velocity from them each frame.
        o.Make(kFinalPiece, o.AheadXOf(10.0f * s * CosDeg(-a)), o.y + 3.0f * s * sine, o.direction,
               sine > 0.0f ? kBehind : kFront, a, s, static_cast<float>(kParticle));
    }
}

// The countdown of the card, one second every 60 ticks while the opponent stands; the last ten
// seconds show and sound. Then the finale once it has run out; true when the striker vanished.
bool CountDown(NimbelObject& o) {
    Nimbel* owner = o.fighter;
    if (owner == nullptr)
        return false;
    // The test for the opponent comes first, so the frame counter is not touched while he is down
    // and the countdown stands still at its value, even in the middle of a second.
    if (OpponentStands(o) && --owner->storyCountdownFrames <= 0) {
        --owner->counterDisplayValue;
        owner->storyCountdownFrames = 60;
        if (owner->counterDisplayValue >= 0 && owner->counterDisplayValue <= 9) {
            owner->PlaySE(74);
            o.Make(shared_objects::kCounterDisplay, 320.0f, 130.0f, 1, kScreenTop, 0.0f, 0.0f, 6.0f);
        }
    }
    // From 0 downwards the function goes on into the finale, while the block above keeps lowering
    // the value below zero as long as the opponent stands.
    if (owner->counterDisplayValue > 0)
        return false;
    owner->ShakeCamera(3.0f);
    if (++o.objectCounters[3] >= o.objectCounters[4]) {
        const float dy = DiceF(500);
        const float dx = 150.0f - DiceF(300);
        o.Make(kFinaleBurst, o.x + dx, o.y + dy, o.direction, kFront, 0.0f, 0.0f, 0.0f);
        o.objectCounters[4] = static_cast<int16_t>(std::max(10, o.objectCounters[4] - 3));
        o.objectCounters[3] = 0;
    }
    // The value falls by one every 60 frames, so -8 comes 480 frames after 0 if the opponent
    // stands throughout. The true result makes UpdateFinalStriker leave at once instead of moving
    // and animating a striker that has just died.
    if (owner->counterDisplayValue <= -8) {
        o.OwnerSound(21);
        o.Die();
        return true;
    }
    return false;
}

// Growing into view while the rings of twelve go out, the tint fading; true when the frame ends.
bool Grow(NimbelObject& o) {
    // objectCounters[0] is the phase: 0 while growing, 1 once full size is reached. From the
    // starting scale of 0.1, steps of 0.005 take about 180 frames. Restarting sequenceElapsed at
    // that point lets the same counter time the 30 frames of rest before the hover.
    if (o.objectCounters[0] == 0) {
        shared_objects::AddScale(o, 0.005f);
        if (o.scaleX >= 1.0f) {
            SetScale(o, 1.0f);
            o.objectCounters[0] = 1;
            o.sequenceElapsed = 0;
        } else if (o.sequenceElapsed % 15 == 0) {
            ShootRing(o, 12, 30.0f, 10.0f);
        }
    }
    // One channel is enough to read, since the start and this function set all three to the same
    // value. 254 goes down by 2 a frame and reaches 0 after 127 steps; the next frame then
    // switches the filter off.
    const int32_t red = static_cast<int32_t>((o.filterColour >> 16) & 0xFFu);
    if (red <= 1) {
        o.filterMode = 0;
    } else {
        const int32_t tint = red - 2;
        shared_objects::SetFilterRgb(o, tint, tint, tint);
    }
    if (o.objectCounters[0] == 1 && o.sequenceElapsed >= 30) {
        if (o.fighter != nullptr) {
            // The countdown has to be set before the striker leaves kGrowing. UpdateFinalStriker
            // runs CountDown from kHover on, and a value still at 0 there would start the finale
            // straight away.
            o.fighter->counterDisplayValue = 60;
            o.fighter->storyCountdownFrames = 60;
        }
        o.NextSequence();
        if (o.target != nullptr)
            o.objectValues[2] = o.target->x;
        return true;
    }
    return false;
}

void Mark(NimbelObject& o) {
    float r = 0.0f;
    // The counter flips between zero and non-zero so that successive marks alternate between two
    // ranges of angle, the second one turned 40 degrees further.
    if (o.objectCounters[4] == 0) {
        r = DiceF(45);
        o.objectCounters[4] = 1;
    } else {
        r = 40.0f + DiceF(45);
        o.objectCounters[4] = 0;
    }
    const float atX = o.target != nullptr ? o.target->x : o.x;
    const float atY = o.target != nullptr ? o.target->y + 100.0f : o.y;
    // Two marks with the same angle and opposite facings are laid over each other at one point 100
    // above the opponent's position. That point is taken once, so the marks do not follow him and
    // he can walk out from under the strike.
    o.Make(kFinalPiece, atX, atY, o.direction, kFront, r, 1.0f, static_cast<float>(kMark), 0.0f, true);
    o.Make(kFinalPiece, atX, atY, static_cast<int8_t>(-o.direction), kFront, r, 1.0f, static_cast<float>(kMark), 0.0f,
           true);
}

void Shower(NimbelObject& o) {
    const int16_t c = Countdown(o);
    // At a countdown of 30 the third difficulty entry gives 10 shots, and from 20 down it gives
    // 20. Above 40 there are none, and the first entry of both tables is 0, so that difficulty
    // gets no shower at all.
    const int16_t shots = c <= 20 ? AtDifficulty(kShotsLate) : c <= 40 ? AtDifficulty(kShotsMiddle) : int16_t{0};
    o.objectCounters[1] = shots;
    for (int16_t i = 0; i < shots; ++i) {
        const float a = DiceF(360);
        o.Make(kFinalPiece, o.x, o.y + 255.0f, o.direction, kFront, a, 3.0f + 0.1f * DiceF(20),
               static_cast<float>(kFallingShot));
    }
}

// Asking for a timer of 0 as well as the frame index picks out the start of an animation frame, so
// an effect tied to a frame that lasts several ticks is not repeated on each of them.
bool FrameStarts(const NimbelObject& o, int16_t frame) {
    return o.frameIndex == frame && o.frameTimer == 0;
}

void UpdateFinalStriker(NimbelObject& o) {
    const int16_t s = o.sequenceIndex;
    // 1.
    if (s >= kHover && s <= kRoundEnd) {
        // The vertical speed is pushed up at or below height 30 and down above it, by 0.01 a frame
        // and to at most 1.5 either way, so the striker bobs slowly around that height instead of
        // settling.
        o.vy = o.y <= 30.0f ? std::min(o.vy + 0.01f, 1.5f) : std::max(o.vy - 0.01f, -1.5f);
        if (CountDown(o))
            return;
    }
    // 2.
    const float towardX = static_cast<float>(o.direction) * (o.objectValues[2] - o.x) * 0.05f;
    switch (s) {
        case kGrowing:
            if (Grow(o))
                return;
            break;
        case kHover:
            // The speed is a twentieth of the distance to objectValues[2], the opponent's x as
            // stored when the round began, so the striker slows as it nears that spot and does not
            // chase him within the round. The distance is multiplied by the facing because vx is
            // measured along it.
            o.vx = towardX;
            break;
        case kMarking:
            o.vx = towardX;
            // The wait is worked out again each frame, so a countdown that drops past a limit
            // during the wait shortens the wait already running.
            o.objectCounters[0] = ScaledWait(AtDifficulty(kMarkingWait), kMarkingScale, Countdown(o));
            if (o.sequenceElapsed >= o.objectCounters[0]) {
                o.NextSequence();
                return;
            }
            break;
        case kFinalVolley:
            o.vx = 0.0f;
            break;
        case kWait:
            o.objectCounters[0] = ScaledWait(AtDifficulty(kWaitWait), kWaitScale, Countdown(o));
            if (o.sequenceElapsed >= o.objectCounters[0]) {
                o.NextSequence();
                return;
            }
            break;
        case kRoundEnd:
            // Without time left or an opponent standing, no new round starts from here. CountDown
            // at the top still covers this sequence, so the finale can play on, and marks that see
            // their striker here remove themselves.
            if (Countdown(o) >= 1 && OpponentStands(o)) {
                o.objectValues[2] = o.target->x;
                o.SetSequence(kHover);
                return;
            }
            break;
        default:
            break;
    }
    // 3.
    o.DirectionalMove();
    // Nothing above moves kHover on, so the step into kMarking happens inside Animate. Comparing
    // the sequence before and after it lets Mark run once per entry rather than on each frame of
    // kMarking.
    const int16_t before = o.sequenceIndex;
    if (!o.Animate())
        return;
    // 4.
    if (before != kMarking && o.sequenceIndex == kMarking)
        Mark(o);
    // 5.
    if (o.sequenceIndex == kFinalVolley && FrameStarts(o, 1)) {
        o.OwnerSound(38);
        ShootRing(o, 20, 18.0f, 17.5f);
    }
    if (o.sequenceIndex == kFinalVolley && FrameStarts(o, 2))
        Shower(o);
}

// ---- 941 ----

// True when the piece is gone.
bool StepPiece(NimbelObject& o) {
    const int16_t s = o.sequenceIndex;
    if (s == kParticle) {
        // The spin in objectValues[0] was rolled by StartDebris and loses 2 percent a frame.
        o.rotationZ += o.objectValues[0];
        o.objectValues[0] *= 0.98f;
        shared_objects::AddScale(o, 0.03f);
        // The test comes before the subtraction, so alpha cannot drop below zero: 8 is the lowest
        // value still reduced, and it leaves 2.
        if (Alpha(o) < 8) {
            o.Die();
            return true;
        }
        SetAlpha(o, Alpha(o) - 6);
        // The velocity is rebuilt from angle and speed first and then flattened. Scaling a vy kept
        // from the last frame would multiply the 0.15 up and stop the vertical motion almost at
        // once.
        o.SpeedsFrom(o.P(0), o.P(1));
        o.vy *= 0.15f;
        return false;
    }
    if (s == kMark) {
        // P(1) starts at 1 and loses 3 percent a frame, so the mark stretches quickly at first and
        // its growth levels off at about 33 in total, while its height thins.
        o.scaleX += o.P(1);
        o.P(1) *= 0.97f;
        o.scaleY *= 0.99f;
        const CharacterObjectExBase* striker = o.parentObject;
        if (striker == nullptr || striker->sequenceIndex == kRoundEnd) {
            o.Die();
            return true;
        }
        // The mark watches the striker's animation, so the strikes land in the same frame of
        // kFinalVolley that releases the shower. It hands over its place and angle and dies at
        // once, which keeps it from making a second strike on the next tick.
        if (striker->sequenceIndex == kFinalVolley && striker->frameIndex == 2) {
            o.Make(kFinalPiece, o.x, o.y, o.direction, kFront, o.rotationZ, 0.0f, AtDifficulty(kStrikeLook));
            o.Die();
            return true;
        }
        return false;
    }
    if (s >= kFirstStrike && s <= kLastStrike) {
        o.scaleX += 0.02f;
        // The strike can hit for its first 10 frames; after that the hit count is cleared before
        // the fade starts, so the fading picture does no harm. FadeBelow answers false when the
        // object is gone, hence the negation.
        if (o.sequenceElapsed >= 10) {
            o.hitCounter = 0;
            o.scaleY *= 0.98f;
            return !o.FadeBelow(5);
        }
        return false;
    }
    if (s == kFallingShot) {
        if (Countdown(o) < 1)
            o.objectCounters[0] = 1;
        // A shot retires after 180 frames or when its single hit is used up. The shrinking below
        // is a separate test, so it begins in this same frame.
        if (o.objectCounters[0] == 0 && (o.sequenceElapsed >= 180 || o.hitCounter <= 0)) {
            o.objectCounters[0] = 1;
            o.hitCounter = 0;
        }
        if (o.objectCounters[0] == 1) {
            MultiplyScale(o, 0.95f);
            return !o.FadeBelow(5);
        }
    }
    return false;
}

void UpdateFinalPiece(NimbelObject& o) {
    if (StepPiece(o))
        return;
    o.DirectionalMove();
    o.Animate();
}

// ---- 942 ----

void StartDebris(NimbelObject& o) {
    o.objectValues[0] = 5.0f - DiceF(11);
    SetScale(o, 0.75f + 0.01f * DiceF(75));
    o.rotationZ = DiceF(360);
}

void UpdateFinaleBurst(NimbelObject& o) {
    switch (o.sequenceIndex) {
        case 0:
            if (o.sequenceElapsed >= 10) {
                // The burst holds its size and colour for 10 frames and then shrinks and fades; a
                // false answer from the fade means the object is gone and must not be moved or
                // animated.
                MultiplyScale(o, 0.98f);
                if (!o.FadeGreenBlue(6, 6))
                    return;
            }
            break;
        case 1:
            shared_objects::AddScale(o, o.P(1));
            o.P(1) = 0.1455f;
            if (!o.FadeGreenBlue(6, 6))
                return;
            break;
        default:
            o.rotationZ += o.objectValues[0];
            o.objectValues[0] *= 0.995f;
            shared_objects::AddScale(o, 0.01f);
            // Debris slows by 3 percent a frame but keeps a speed of at least 1, so it goes on
            // drifting until the fade ends it.
            o.P(1) = std::max(o.P(1) * 0.97f, 1.0f);
            if (!o.FadeGreenBlue(7, 7))
                return;
            o.SpeedsFrom(o.P(0), o.P(1));
            break;
    }
    o.DirectionalMove();
    o.Animate();
}

// ---- 999 ----

enum PropSequence : int16_t { kPropFalling = 0, kPropLying = 1, kPropWaiting = 2, kPropFlying = 4 };

void UpdateScenarioProp(NimbelObject& o) {
    Nimbel* owner = o.fighter;
    const int16_t s = o.sequenceIndex;
    if (s == kPropFalling) {
        o.vy -= 0.3f;
        const float floor = o.GetFloorHeight();
        // The floor is compared with the height the prop would have after this frame's fall,
        // before it moves. At 5 above the floor with a speed of -6 it is therefore placed on the
        // floor now instead of sinking through it.
        if (floor >= o.y + o.vy) {
            if (owner != nullptr)
                owner->scenarioObjectLanded = 1;
            o.y = floor;
            o.vx = 0.0f;
            o.vy = 0.0f;
            o.ay = 0.0f;
            o.SetSequence(kPropLying);
            return;
        }
    }
    // The prop stays in kPropWaiting until the owner's storySignal is 1; without an owner it
    // simply lies there.
    if (s == kPropWaiting && owner != nullptr && owner->storySignal == 1) {
        o.NextSequence();
        o.direction = 1;
        return;
    }
    if (s == kPropFlying)
        o.vy -= o.ay;
    o.DirectionalMove();
    const int16_t before = o.sequenceIndex;
    if (!o.Animate())
        return;
    // The launch speeds are set once, on the frame Animate brings in kPropFlying. Set on each
    // frame, they would cancel the pull of ay, which takes 0.2 off the climb of 15 per frame.
    if (before != kPropFlying && o.sequenceIndex == kPropFlying) {
        o.vx = 15.0f;
        o.vy = 15.0f;
        o.ay = 0.2f;
    }
}

}  // namespace

void NimbelObject::StartStoryFinalObject() {
    // The sequence has to be entered before it is read on the next line, because the start values
    // below depend on it.
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    switch (action) {
        case kFinalStriker:
            shadow = 1;
            shadowHeight = -6.0f;
            SetScale(*this, 0.1f);
            filterMode = 3;
            shared_objects::SetFilterRgb(*this, 254, 254, 254);
            objectCounters[4] = 40;
            return;
        case kFinalPiece:
            // A particle gets a random turn and leaves early: its P(0) is the direction of flight,
            // not the angle of the picture as it is for marks and strikes.
            if (s == kParticle) {
                StartDebris(*this);
                return;
            }
            rotationZ = P(0);
            // Strikes and falling shots both get one hit here; marks, with a lower sequence, are
            // left without one and serve as a warning.
            if (s >= kFirstStrike)
                hitCounter = 1;
            if (s == kFallingShot)
                SpeedsFrom(P(0), P(1));
            return;
        case kFinaleBurst:
            if (s == 0) {
                OwnerSound(25);
                const float scale = 0.75f + 0.01f * DiceF(75);
                SetScale(*this, scale);
                // The flash receives the burst's own scale as P(0), so both start at the same
                // size. The flash and the six debris are sequences 1 and 2 of the same action and
                // take the other branches here, so they make no further objects.
                Make(kFinaleBurst, x, y, direction, kFront, scale, 0.15f, 1.0f);
                for (int i = 0; i < 6; ++i) {
                    const float a = DiceF(360);
                    Make(kFinaleBurst, x, y, direction, kFront, a, 10.0f + DiceF(6), 2.0f);
                }
            } else if (s == 1) {
                SetScale(*this, P(0));
            } else if (s == 2) {
                StartDebris(*this);
            }
            return;
        default:
            if (s == kPropFalling) {
                vx = P(0);
                vy = P(1);
            }
            return;
    }
}

void NimbelObject::UpdateStoryFinalObject() {
    switch (action) {
        case kFinalStriker:
            UpdateFinalStriker(*this);
            return;
        case kFinalPiece:
            UpdateFinalPiece(*this);
            return;
        case kFinaleBurst:
            UpdateFinaleBurst(*this);
            return;
        default:
            UpdateScenarioProp(*this);
            return;
    }
}
