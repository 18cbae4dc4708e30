// The strikers of Nimbel's spell cards 200, 201, 203 and 204:
// - 850 (card 200) and 853 (card 203), thrown strikers that burst where they land: 0 flight,
//   1 the spent striker bouncing away, 2 the burst core that hits, 3 its ring, 4 its flare,
//   5 a fragment; 853 throws faster and higher, bursts larger and leaves more fragments;
// - 851 (card 201), a ring of six strikers riding forward on a centre that slows, then widening
//   into a spinning circle (0 ride, 1 spin, 2 home, 3 knocked away, 4 tether, 5 glow);
// - 854 (card 204), the double ring of twelve: the inner six (phase below 360) at 150 turning one
//   way, the outer six at 250 the other, round the spot where it was sent (as 851, the glows 5 and
//   6; its tether is an 851 tether).
//
// F0, F1 the ring's centre, F2 the centre's forward speed, F3 the radius; W2 the frames since the
// last hit, W3 the ring's turn and W4 its opening angle.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

constexpr int16_t kRing = 851;
constexpr int16_t kThrownLarge = 853;
constexpr int16_t kDoubleRing = 854;

// ---- 850, 853 ----

constexpr int16_t kSpent = 1;
constexpr int16_t kCore = 2;
constexpr int16_t kCoreRing = 3;
constexpr int16_t kFlare = 4;
constexpr int16_t kFragment = 5;

// One design, two sets of constants.
struct ThrownForm {
    float reach;            // x speed = distance to the opponent / reach, at least 2
    bool runsThroughFreeze; // the first frames run while Nimbel's declaration freezes the opponent
    float fall;             // y speed lost a frame in flight
    int32_t landingSound;
    float bounce;           // 0: minus half the landing speed
    int32_t coreFade;       // 0: the core only shrinks
    float ringGrowth;
    float flareGrowth;
    int fragments;
    float fragmentSpeed;
    bool fragmentFadesWhenSlow;  // fades only once its speed is down to 0.5
};
constexpr ThrownForm kSmall = {42.0f, true, 1.0f, 21, 0.0f, 5, 0.2f, 0.01f, 8, 30.0f, false};
constexpr ThrownForm kLarge = {22.0f, false, 2.0f, 25, 17.5f, 0, 0.3f, 0.05f, 12, 40.0f, true};

const ThrownForm& FormOf(const NimbelObject& o) {
    return o.action == kThrownLarge ? kLarge : kSmall;
}

void StartThrown(NimbelObject& o) {
    const ThrownForm& form = FormOf(o);
    o.hitCounter = 1;
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 0:
            o.vx = std::max(o.target != nullptr ? AbsF(o.target->x - o.x) / form.reach : 0.0f, 2.0f);
            o.vy = 20.0f;
            if (form.runsThroughFreeze)
                o.freezeExempt = 1;
            break;
        case kCore: {
            o.Make(o.action, o.x, o.y, o.direction, NimbelObject::kBehind, 0.0f, 0.0f, kCoreRing);
            o.Make(o.action, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, kFlare);
            const float step = 360.0f / static_cast<float>(form.fragments);
            for (int i = 0; i < form.fragments; ++i)
                o.Make(o.action, o.x, o.y, o.direction, NimbelObject::kFront, step * static_cast<float>(i),
                       form.fragmentSpeed, kFragment);
            break;
        }
        case kFragment:
            o.rotationZ = DiceF(360);
            break;
        default:
            break;
    }
}

void UpdateThrown(NimbelObject& o) {
    const ThrownForm& form = FormOf(o);
    if (o.Overrun())
        return;
    switch (o.sequenceIndex) {
        case 0:
            if (form.runsThroughFreeze && o.fighter != nullptr && o.fighter->opponentFreeze == 0)
                o.freezeExempt = 0;
            o.rotationZ += 30.0f;
            if (o.GetFloorHeight() >= o.y + o.vy) {
                o.filterMode = 1;
                o.ShakeCamera(10.0f);
                o.NextSequence();
                o.y = o.GetFloorHeight();
                o.Make(o.action, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, kCore);
                o.OwnerSound(form.landingSound);
                o.vy = form.bounce != 0.0f ? form.bounce : -0.5f * o.vy;
                o.vx *= 0.2f;
                return;
            }
            o.vy -= form.fall;
            o.DirectionalMove();
            break;
        case kSpent:
            o.rotationZ += 15.0f;
            if (!o.FadeAtMost(10))
                return;
            o.vy -= 0.5f;
            o.DirectionalMove();
            break;
        case kCore:
            o.BurstCoreStep(0.005f, form.coreFade);
            break;
        case kCoreRing:
            o.BurstRingStep(form.ringGrowth, 25);
            break;
        case kFlare:
            o.BurstFlareStep(form.flareGrowth, 25);
            break;
        case kFragment:
            shared_objects::AddScale(o, 0.01f);
            o.SpeedsFrom(o.P(0), o.P(1));
            o.P(1) = std::max(o.P(1) - 1.5f, 0.5f);
            o.x += static_cast<float>(o.direction) * o.vx;
            o.y += 0.2f * o.vy;
            if (!form.fragmentFadesWhenSlow || o.P(1) <= 0.5f)
                o.FadeBelow(5);
            break;
        default:
            break;
    }
    if (o.Dead())
        return;
    if (o.Animate() && form.fragmentFadesWhenSlow && o.Entered(kCoreRing))
        o.Die();
}

// ---- 851, 854 ----

constexpr int16_t kSpin = 1;
constexpr int16_t kRingHome = 2;
constexpr int16_t kRingKnockedAway = 3;
constexpr int16_t kRingTether = 4;
constexpr int16_t kRingGlow = 5;
constexpr int16_t kOuterGlow = 6;
constexpr float kOuterPhase = 360.0f;

bool Outer(NimbelObject& o) {
    return o.action == kDoubleRing && o.P(3) >= kOuterPhase;
}

void StartRing(NimbelObject& o) {
    o.objectValues[2] = 30.0f;
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 0:
            o.objectValues[0] = o.x;
            o.objectValues[1] = o.y;
            o.MakeChild(kRing, NimbelObject::kFront, 0.0f, 0.0f, kRingTether);
            if (o.action == kDoubleRing)
                o.objectValues[3] = Outer(o) ? 250.0f : 150.0f;
            else
                o.hitCounter = o.P(3) == 0.0f ? 1 : 0;
            break;
        case kRingTether:
            if (o.parent != nullptr)
                o.StartTether();
            break;
        case kRingGlow:
        case kOuterGlow:
            SetScale(o, o.sequenceIndex == kOuterGlow ? 2.5f : 2.0f);
            o.rotationX = 70.0f;
            if (o.action == kDoubleRing)
                o.rotationZ = 0.0f;
            break;
        default:
            break;
    }
}

// The ring's turn: its centre (851 only) forward, the opening and the turn, the radius (851 in
// its spin), and the striker on its place of the circle.
void TurnRing(NimbelObject& o) {
    const bool double_ = o.action == kDoubleRing;
    float& centreSpeed = o.objectValues[2];
    if (!double_)
        o.objectValues[0] += static_cast<float>(o.direction) * centreSpeed;
    centreSpeed = std::max(centreSpeed - (double_ ? 2.0f : 1.5f), double_ ? 2.0f : 1.0f);
    o.objectCounters[4] = static_cast<int16_t>(std::min(o.objectCounters[4] + 3, 90));
    const int16_t turn = static_cast<int16_t>(4 * o.direction * (Outer(o) ? -1 : 1));
    o.objectCounters[3] = static_cast<int16_t>(o.objectCounters[3] + turn);
    if (!double_ && o.sequenceIndex == kSpin)
        o.objectValues[3] += 3.0f;
    const float opening = o.objectValues[3] * SinDeg(static_cast<float>(o.objectCounters[4]));
    const float angle = static_cast<float>(o.objectCounters[3]) + o.P(3);
    o.x = o.objectValues[0] + opening * CosDeg(angle);
    o.y = o.objectValues[1] + opening * SinDeg(angle);
}

void UpdateRing(NimbelObject& o) {
    const bool double_ = o.action == kDoubleRing;
    const int16_t s = o.sequenceIndex;
    if (s == 0 || s == kSpin)
        TurnRing(o);
    switch (s) {
        case 0:
            if (double_)
                o.hitCounter = 0;
            if (double_ ? o.objectValues[2] <= 2.0f : o.objectValues[2] == 1.0f) {
                if (!double_)
                    o.OwnerSound(39);
                o.NextSequence();
                o.layer = NimbelObject::kFront;
                o.hitCounter = 1;
                return;
            }
            break;
        case kSpin:
            if (o.sequenceElapsed == 0)
                o.MakeChild(o.action, NimbelObject::kFront, 0.0f, 0.0f, Outer(o) ? kOuterGlow : kRingGlow);
            o.CheckGuardedCount(0);
            if (o.hitResult != 0 && ++o.objectCounters[2] >= 30) {
                o.objectCounters[2] = 0;
                o.hitResult = 0;
                o.hitCounter = 1;
            }
            if (o.sequenceElapsed >= 120) {
                o.hitCounter = 0;
                o.NextSequence();
                o.HeadHome();
                return;
            }
            break;
        case kRingHome:
            o.FlyHome();
            break;
        case kRingKnockedAway:
            o.KnockedAwayFall(20);
            break;
        case kRingTether:
            if (o.Tether(kRingKnockedAway))
                return;
            break;
        case kRingGlow:
        case kOuterGlow:
            o.rotationZ += 25.0f;
            if (o.parent == nullptr) {
                o.Die();
                return;
            }
            if (o.parent->sequenceIndex == kSpin) {
                SetAlpha(o, std::min(255, Alpha(o) + 30));
                o.x = o.parent->x;
                o.y = o.parent->y;
            } else if (Alpha(o) < 30) {
                o.Die();
                return;
            } else {
                shared_objects::AddScale(o, 0.15f);
                SetAlpha(o, Alpha(o) - 30);
            }
            break;
        default:
            break;
    }
    if (o.Dead())
        return;
    if (o.Animate() && o.Entered(kRingHome))
        o.HeadHome();
}

}  // namespace

void NimbelObject::StartSpellCardObject() {
    if (action == kRing || action == kDoubleRing)
        StartRing(*this);
    else
        StartThrown(*this);
}

void NimbelObject::UpdateSpellCardObject() {
    if (action == kRing || action == kDoubleRing)
        UpdateRing(*this);
    else
        UpdateThrown(*this);
}
