// The beam strikers of Nimbel's spell cards 202, 205, 206 and 207:
// - 852 (card 202), a striker that takes its place in front of Nimbel and fires a wide beam while
//   he holds the card: 0 approach (16 frames), 1 hold, 2 and 3 home, 4 knocked away, 5 the
//   charger in front of it, 6 the beam (a child of the charger: opening, firing, closing), 7 a
//   spark running along the beam;
// - 855 (card 205), six of them on stations of an ellipse round Nimbel that widens and turns with
//   his orbit phase; their beams are narrower and hit ten times;
// - 856 (card 206), a striker that flies out, stops, turns and fires a beam swinging by 20 degrees:
//   0 out, 1 turn, 2 and 3 fire, 4 and 5 home, 6 knocked away, 7 tether, 8 the beam, 9 its glow;
// - 857 (card 207), a striker that stops in the air and fires a cross of four beams turning ever
//   faster until its tally of hits reaches 95 or 300 frames pass: 0 out, 1 fire, 2 a beam, 3 the
//   core at its centre, 4 a ring of the core, 5 knocked away, 6 home, 7 tether, 8 the closing pose.
//
// W0 is the beams' and chargers' state (0 opening, 1 firing, 2 closing) and 857's tally; W1 the
// frames since a beam's last hit. 852, 855: F0..F2 the approach's squared distances and distance,
// F4 the ellipse's growth. 856: F0 the beam's swing. 857: F1 the cross's turn, F2 its turn speed.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::Alpha;
using shared_objects::Dice;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

constexpr int16_t kBeamStriker = 852;
constexpr int16_t kStationStriker = 855;
constexpr int16_t kSwingingStriker = 856;
constexpr int16_t kCrossStriker = 857;

// The state of a beam or charger in W0.
constexpr int16_t kBeamOpening = 0;
constexpr int16_t kBeamFiring = 1;
constexpr int16_t kBeamClosing = 2;

// ---- 852, 855 ----

constexpr int16_t kHold = 1;
constexpr int16_t kStrikerHome = 3;
constexpr int16_t kStrikerKnockedAway = 4;
constexpr int16_t kCharger = 5;
constexpr int16_t kStrikerBeam = 6;
constexpr int16_t kSpark = 7;

struct BeamForm {
    int16_t card;     // the action on the floor
    int16_t airCard;  // and in the air
    int32_t sound;
    int32_t chargeFrames;
    float openTo;      // the beam's full width
    int8_t fullHits;   // the hits it may land once open
    bool startsArmed;
    bool sparks;
    bool beamWatchesSequence;  // the beam closes itself at the card's sequence 3 too
};
constexpr BeamForm kBeamForm = {602, 652, 23, 60, 1.0f, 20, false, true, true};
constexpr BeamForm kStationForm = {605, 605, 27, 90, 0.5f, 10, true, false, false};

const BeamForm& BeamFormOf(const NimbelObject& o) {
    return o.action == kStationStriker ? kStationForm : kBeamForm;
}

// Nimbel still holds the card: in it, before its sequence 3 (unless told to ignore that).
bool CardHeld(const NimbelObject& o, bool watchSequence = true) {
    const BeamForm& form = BeamFormOf(o);
    const int16_t a = o.OwnerAction();
    return (a == form.card || a == form.airCard) && (!watchSequence || o.OwnerSequence() < 3);
}

// Where the striker stands: 852 in front of Nimbel, 855 on its station of the ellipse.
void Station(NimbelObject& o, float& px, float& py) {
    const Nimbel* n = o.fighter;
    if (n == nullptr) {
        px = o.x;
        py = o.y;
        return;
    }
    const float d = static_cast<float>(n->direction);
    if (o.action == kBeamStriker) {
        px = n->x + 50.0f * d;
        py = n->y + 115.0f;
        return;
    }
    const float a = 60.0f * static_cast<float>(o.PInt(3)) + 4.0f * static_cast<float>(n->orbitPhase);
    const float growth = o.objectValues[4];
    px = n->x + 75.0f * d + (0.25f * growth + 20.0f) * CosDeg(a);
    py = n->y + 100.0f + (growth + 80.0f) * SinDeg(a);
}

void StartBeamStriker(NimbelObject& o) {
    const BeamForm& form = BeamFormOf(o);
    o.hitCounter = 1;
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case kCharger:
            o.MakeChild(o.action, NimbelObject::kFront, 0.0f, 0.0f, kStrikerBeam);
            break;
        case kStrikerBeam:
            o.OwnerSound(form.sound);
            o.scaleX = 50.0f;
            o.scaleY = 0.1f;
            if (!form.startsArmed)
                o.hitCounter = 0;
            break;
        case kSpark:
            o.rotationY = 70.0f;
            break;
        default:
            break;
    }
}

// Returns false when the frame ends.
bool StrikerStep(NimbelObject& o) {
    const BeamForm& form = BeamFormOf(o);
    if (o.OwnerHurt() && o.sequenceIndex <= kStrikerHome) {
        o.SetSequence(kStrikerKnockedAway);
        o.vx = 0.0f;
        o.vy = 0.0f;
        return false;
    }
    float px = 0.0f;
    float py = 0.0f;
    switch (o.sequenceIndex) {
        case 0: {
            Station(o, px, py);
            o.objectValues[0] = SquareF(px - o.x);
            o.objectValues[1] = SquareF(py - o.y);
            o.objectValues[2] = SqrtF(o.objectValues[0] + o.objectValues[1]);
            o.P(0) = -Atan2Deg(py - o.y, px - o.x);
            o.P(1) = std::min(0.2f * o.objectValues[2], 50.0f);
            o.SpeedsFrom(o.P(0), o.P(1));
            o.direction = o.vx >= 0.0f ? 1 : -1;
            if (o.sequenceElapsed >= 16) {
                o.NextSequence();
                if (o.fighter != nullptr)
                    o.direction = o.fighter->direction;
                o.x = px;
                o.y = py;
                return false;
            }
            o.WorldMove();
            break;
        }
        case kHold:
            if (o.sequenceElapsed == 0) {
                o.Make(o.action, o.AheadXOf(60.0f), o.y + 5.0f, o.direction, NimbelObject::kFront, 0.0f, 0.0f,
                       kCharger, 0.0f, true);
                o.OwnerSound(form.sound);
            }
            Station(o, px, py);
            // 852 holds in front of Nimbel by its own facing (his at the switch); 855's station
            // turns with his facing as it is.
            if (o.action == kBeamStriker && o.fighter != nullptr)
                px = o.fighter->x + 50.0f * Dir(o);
            o.x = px;
            o.y = py;
            if (o.action == kStationStriker)
                o.objectValues[4] += 2.0f;
            if (!CardHeld(o)) {
                o.objectValues[0] = o.objectValues[1] = o.objectValues[2] = 0.0f;
                o.NextSequence();
                return false;
            }
            break;
        case kStrikerHome:
            o.FlyHome();
            break;
        case kStrikerKnockedAway:
            o.KnockedAwayFall(20);
            break;
        default:
            break;
    }
    return true;
}

// Read as: Nimbel hurt removes the charger whatever its state, a shrinking one too. While it pulses it sits on its striker; the end of its pulse or his leaving the card starts its
// shrink in that same frame.
void ChargerStep(NimbelObject& o) {
    const BeamForm& form = BeamFormOf(o);
    if (o.OwnerHurt()) {
        o.Die();
        return;
    }
    int16_t& state = o.objectCounters[0];
    if (state == 0) {
        if (o.sequenceElapsed < form.chargeFrames && o.parent != nullptr) {
            o.x = o.parent->x + 60.0f * Dir(o);
            o.y = o.parent->y + 5.0f;
            SetScale(o, 1.0f + 0.2f * static_cast<float>(o.sequenceElapsed & 2));
        }
        if (o.sequenceElapsed >= form.chargeFrames || !CardHeld(o))
            state = 1;
    }
    if (state != 1)
        return;
    shared_objects::MultiplyScale(o, 0.85f);
    if (o.scaleX < 0.02f)
        o.Die();
}

// The beam: opening, firing (again every third frame after a hit), closing with its charger.
// Returns false when the frame ends.
bool BeamStep(NimbelObject& o) {
    const BeamForm& form = BeamFormOf(o);
    int16_t& state = o.objectCounters[0];
    if (state < kBeamClosing) {
        if (o.OwnerHurt()) {
            o.Die();
            return false;
        }
        if (!CardHeld(o, form.beamWatchesSequence))
            state = kBeamClosing;
    }
    // A beam whose charger is gone closes.
    if (o.parent == nullptr)
        state = kBeamClosing;
    switch (state) {
        case kBeamOpening:
            o.x = o.parent->x;
            o.y = o.parent->y;
            o.scaleY += o.action == kStationStriker ? 0.1f : 0.15f;
            if (o.scaleY > form.openTo) {
                o.scaleY = form.openTo;
                state = kBeamFiring;
                o.hitCounter = form.fullHits;
                return false;
            }
            break;
        case kBeamFiring:
            if (form.sparks && o.sequenceElapsed % 2 == 0)
                o.Make(o.action, o.x + Dir(o) * static_cast<float>(Dice(960)), o.y, o.direction,
                       NimbelObject::kFront, 0.0f, 0.0f, kSpark, 0.0f, true);
            o.x = o.parent->x;
            o.y = o.parent->y;
            if (o.parent->objectCounters[0] == 1)
                state = kBeamClosing;
            o.CheckGuardedCount(0);
            if (o.hitResult != 0 && ++o.objectCounters[1] > 2) {
                o.objectCounters[1] = 0;
                o.hitResult = 0;
            }
            break;
        default:
            break;
    }
    // A beam told to close while it fired closes in that same frame.
    if (state == kBeamClosing) {
        o.hitCounter = 0;
        o.scaleY *= 0.85f;
        if (o.scaleY <= 0.01f) {
            o.Die();
            return false;
        }
    }
    return true;
}

void SparkStep(NimbelObject& o) {
    shared_objects::AddScale(o, 0.05f);
    o.rotationZ += 30.0f;
    if (o.parent != nullptr)
        o.y = o.parent->y;
    if (o.OwnerHurt() || Alpha(o) < 10) {
        o.Die();
        return;
    }
    shared_objects::DarkenColour(o, 0, 10, 10);
    SetAlpha(o, Alpha(o) - 10);
    o.x += 25.0f * Dir(o);
    if (o.x > 1380.0f || o.x < -100.0f)
        o.Die();
}

void UpdateCardBeamStriker(NimbelObject& o) {
    switch (o.sequenceIndex) {
        case kCharger:
            ChargerStep(o);
            break;
        case kStrikerBeam:
            if (!BeamStep(o))
                return;
            break;
        case kSpark:
            SparkStep(o);
            break;
        default:
            if (!StrikerStep(o))
                return;
            break;
    }
    if (o.Dead())
        return;
    if (o.Animate() && o.Entered(kStrikerHome))
        o.HeadHome();
}

// ---- 856 ----

constexpr int16_t kSwingTurn = 1;
constexpr int16_t kSwingFire = 3;
constexpr int16_t kSwingLeaving = 4;
constexpr int16_t kSwingHome = 5;
constexpr int16_t kSwingKnockedAway = 6;
constexpr int16_t kSwingTether = 7;
constexpr int16_t kSwingBeam = 8;
constexpr int16_t kSwingGlow = 9;

void StartSwinging(NimbelObject& o) {
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 0:
            o.MakeChild(kSwingingStriker, NimbelObject::kFront, 0.0f, 0.0f, kSwingTether);
            break;
        case kSwingTether:
            o.StartTether();
            break;
        case kSwingBeam:
            o.hitResult = 0;
            o.hitCounter = 0;
            o.objectValues[0] = 4.0f * static_cast<float>(o.PInt(3) % 2) - 2.0f;
            o.scaleX = 4.0f;
            o.scaleY = 0.1f;
            o.rotationZ = o.P(0);
            o.MakeChild(kSwingingStriker, NimbelObject::kFront, 0.0f, 0.0f, kSwingGlow);
            break;
        default:
            break;
    }
}

// Returns false when the frame ends.
bool SwingingBeamStep(NimbelObject& o) {
    o.rotationZ += o.objectValues[0];
    o.objectValues[0] *= 0.9f;
    if (o.hitResult == 5 || o.parent == nullptr || o.parent->sequenceIndex == kSwingHome ||
        o.parent->sequenceIndex == kSwingKnockedAway) {
        o.Die();
        return false;
    }
    // While its striker leaves (sequence 4) the beam is put on frame 2 afresh every frame, its
    // closing held at the frame's first tick until the striker flies home and takes it along.
    if (o.parent->sequenceIndex == kSwingLeaving) {
        o.SetFrame(2);
        return false;
    }
    switch (o.frameIndex) {
        case 0:
            if (o.sequenceElapsed >= 10) {
                o.scaleY += 0.15f;
                if (o.scaleY >= 2.0f) {
                    o.scaleY = 2.0f;
                    o.hitCounter = 4;
                    o.NextFrame();
                }
            }
            break;
        case 1:
            o.scaleY = 2.0f + 0.2f * static_cast<float>(o.sequenceElapsed & 2);
            o.CheckGuardedCount(0);
            o.RearmEvery(7);
            break;
        default:
            o.scaleY *= 0.8f;
            if (o.frameTimer >= 20) {
                o.Die();
                return false;
            }
            break;
    }
    return true;
}

void SwingingGlowStep(NimbelObject& o) {
    if (o.parent == nullptr) {
        o.Die();
        return;
    }
    // The glow that sees its beam close shrinks in that same frame.
    if (o.objectCounters[0] == 0) {
        SetScale(o, 1.0f + 0.2f * static_cast<float>(o.sequenceElapsed % 2));
        if (o.parent->frameIndex == 2)
            o.objectCounters[0] = 1;
        if (o.objectCounters[0] == 0)
            return;
    }
    o.scaleY *= 0.9f;
    if (o.frameTimer >= 60)
        o.Die();
}

void UpdateSwinging(NimbelObject& o) {
    if (o.OwnerHurt() && o.sequenceIndex <= kSwingHome)
        o.SetSequence(kSwingKnockedAway);
    switch (o.sequenceIndex) {
        case 0:
            o.SpeedsFrom(o.P(0), o.P(1));
            o.P(1) -= 1.0f;
            if (o.P(1) <= 0.0f) {
                o.P(1) = 0.0f;
                o.direction = static_cast<int8_t>(-o.direction);
                o.NextSequence();
                return;
            }
            o.DirectionalMove();
            break;
        case kSwingTurn:
            if (o.sequenceElapsed >= 10)
                o.NextSequence();
            break;
        case kSwingFire:
            if (o.sequenceElapsed == 0) {
                o.OwnerSound(29);
                const int32_t n = o.PInt(3) % 4;
                o.Make(kSwingingStriker, o.AheadXOf(20.0f), o.y + 5.0f, o.direction, NimbelObject::kFront,
                       60.0f - 8.0f * static_cast<float>(n), 0.0f, kSwingBeam, o.P(3), true);
            }
            if (o.sequenceElapsed >= 120)
                o.NextSequence();
            break;
        case kSwingHome:
            o.FlyHome();
            break;
        case kSwingKnockedAway:
            o.KnockedAwayFall(20);
            break;
        case kSwingTether:
            if (o.Tether(kSwingKnockedAway))
                return;
            break;
        case kSwingBeam:
            if (!SwingingBeamStep(o))
                return;
            break;
        case kSwingGlow:
            SwingingGlowStep(o);
            break;
        default:
            break;
    }
    if (o.Dead())
        return;
    if (o.Animate() && o.Entered(kSwingHome))
        o.HeadHome();
}

// ---- 857 ----

constexpr int16_t kCrossFire = 1;
constexpr int16_t kCrossBeam = 2;
constexpr int16_t kCrossCore = 3;
constexpr int16_t kCrossRing = 4;
constexpr int16_t kCrossKnockedAway = 5;
constexpr int16_t kCrossHome = 6;
constexpr int16_t kCrossTether = 7;
constexpr int16_t kCrossClosing = 8;
constexpr int16_t kTallyToClose = 95;
constexpr int16_t kTallyPerHit = 5;

void StartCross(NimbelObject& o) {
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 0:
            o.MakeChild(kCrossStriker, NimbelObject::kBehind, 0.0f, 0.0f, kCrossTether);
            break;
        case kCrossBeam:
            o.rotationZ = o.P(0);
            o.scaleY = 0.0f;
            o.scaleX = 1.5f;
            break;
        case kCrossCore:
            o.objectValues[0] = 1.0f;
            SetScale(o, 0.25f);
            break;
        case kCrossTether:
            o.StartTether();
            break;
        default:
            break;
    }
}

// One beam of the cross (or the core) at the striker's hand.
void MakeCrossPart(NimbelObject& o, uint8_t layer, float angle, int16_t sequence) {
    o.Make(kCrossStriker, o.AheadXOf(40.0f), o.y + 5.0f, o.direction, layer, angle, 0.0f, sequence, 0.0f, true);
}

// What a beam or the armed core lands adds to the striker's tally: 1 for each guarded hit, 5 for
// every fifth frame after a landed one, when it is armed again.
void CountIntoTally(NimbelObject& o) {
    int16_t* tally = o.parent != nullptr ? &o.parent->objectCounters[0] : nullptr;
    if (o.hitResult == 6 && tally != nullptr)
        ++*tally;
    o.CheckGuardedCount(0);
    if (o.hitResult == 0 || ++o.objectCounters[1] < 5)
        return;
    o.hitResult = 0;
    o.hitCounter = 1;
    o.objectCounters[1] = 0;
    if (tally != nullptr)
        *tally = static_cast<int16_t>(*tally + kTallyPerHit);
}

// Returns false when the frame ends.
bool CrossStrikerStep(NimbelObject& o) {
    if (o.fighter != nullptr && o.fighter->life <= 0) {
        o.SetSequence(kCrossKnockedAway);
        return false;
    }
    if (o.sequenceIndex == 0) {
        o.P(1) -= 2.0f;
        if (o.P(1) < 0.0f) {
            o.P(1) = 0.0f;
            o.NextSequence();
            return false;
        }
    } else {
        const int32_t e = o.sequenceElapsed;
        if (e == 10) {
            o.objectValues[0] = o.P(3);
            o.OwnerSound(30);
            MakeCrossPart(o, NimbelObject::kFront, 0.0f, kCrossCore);
            MakeCrossPart(o, NimbelObject::kBehind, o.P(3), kCrossBeam);
        } else if (e == 20 || e == 30 || e == 40) {
            o.OwnerSound(30);
            MakeCrossPart(o, NimbelObject::kBehind, o.P(3) - 9.0f * static_cast<float>(e - 10), kCrossBeam);
        }
        if (e > 300) {
            o.SetSequence(kCrossClosing);
            o.objectValues[0] = 0.0f;
            return false;
        }
        o.objectValues[1] += o.objectValues[2];
        o.objectValues[2] += 0.01f;
        if (e == 300 || o.objectCounters[0] >= kTallyToClose) {
            o.SetSequence(kCrossClosing);
            o.objectValues[0] = 0.0f;
            return false;
        }
    }
    o.SpeedsFrom(o.P(0), o.P(1));
    o.DirectionalMove();
    return true;
}

bool CrossStrikerFiring(const NimbelObject* striker) {
    return striker != nullptr && striker->sequenceIndex == kCrossFire;
}

void CrossBeamStep(NimbelObject& o) {
    if (o.parent == nullptr) {
        o.Die();
        return;
    }
    o.rotationZ = o.P(0) + o.parent->objectValues[1];
    int16_t& state = o.objectCounters[0];
    if (state == kBeamOpening) {
        o.x = o.parent->x + 40.0f * Dir(o);
        o.y = o.parent->y + 5.0f;
        if (!CrossStrikerFiring(o.parent)) {
            state = kBeamClosing;
        } else {
            o.scaleY += 0.05f;
            if (o.scaleY >= 1.0f) {
                o.scaleY = 1.0f;
                o.hitCounter = 1;
                state = kBeamFiring;
            }
        }
    }
    if (state == kBeamFiring) {
        CountIntoTally(o);
        if (!CrossStrikerFiring(o.parent))
            state = kBeamClosing;
    }
    if (state == kBeamClosing) {
        o.hitCounter = 0;
        o.scaleY *= 0.85f;
        o.FadeGreenBlue(8);
    }
}

void CrossCoreStep(NimbelObject& o) {
    int16_t& state = o.objectCounters[0];
    if (state == 0) {
        SetScale(o, 0.25f + 0.75f * (1.0f - o.objectValues[0]));
        o.objectValues[0] *= 0.95f;
        if (o.objectValues[0] <= 0.75f) {
            if (o.hitResult == 0)
                o.hitCounter = 1;
            CountIntoTally(o);
            o.CheckClashCount(0);
        }
        if (o.sequenceElapsed % 15 == 0)
            o.MakeChild(kCrossStriker, NimbelObject::kFront, 0.0f, 0.0f, kCrossRing);
        if (o.parent != nullptr) {
            o.x = o.parent->x + 40.0f * Dir(o);
            o.y = o.parent->y + 5.0f;
            SetScale(o, 1.0f + 0.1f * static_cast<float>(o.sequenceElapsed % 2));
            const int16_t s = o.parent->sequenceIndex;
            if (s == kCrossKnockedAway || s == kCrossHome || s == kCrossClosing)
                state = 1;
        } else {
            state = 1;
        }
        if (state == 0)
            return;
    }
    // Let go (its striker leaving the cross, or gone), it shrinks and fades in that same frame.
    shared_objects::MultiplyScale(o, 0.97f);
    o.FadeGreenBlue(8);
}

void UpdateCross(NimbelObject& o) {
    switch (o.sequenceIndex) {
        case 0:
        case kCrossFire:
            if (!CrossStrikerStep(o))
                return;
            break;
        case kCrossBeam:
            CrossBeamStep(o);
            break;
        case kCrossCore:
            CrossCoreStep(o);
            break;
        case kCrossRing:
            if (o.parent == nullptr) {
                o.Die();
                return;
            }
            o.x = o.parent->x;
            o.y = o.parent->y;
            shared_objects::AddScale(o, 0.2f);
            o.FadeBelow(8);
            break;
        case kCrossKnockedAway:
            o.KnockedAwayFall(20);
            break;
        case kCrossHome:
            o.FlyHome();
            break;
        case kCrossTether:
            if (o.Tether(kCrossKnockedAway))
                return;
            break;
        case kCrossClosing:
            // Either switch lets the frame go on into the animation step.
            if (o.fighter != nullptr && o.fighter->life <= 0) {
                o.SetSequence(kCrossKnockedAway);
            } else if (o.sequenceElapsed >= 30) {
                o.SetSequence(kCrossHome);
                o.HeadHome();
            }
            break;
        default:
            break;
    }
    if (o.Dead())
        return;
    if (o.Animate() && o.Entered(kCrossKnockedAway))
        o.HeadHome();
}

}  // namespace

void NimbelObject::StartSpellCardBeam() {
    switch (action) {
        case kSwingingStriker:
            StartSwinging(*this);
            return;
        case kCrossStriker:
            StartCross(*this);
            return;
        default:
            StartBeamStriker(*this);
            return;
    }
}

void NimbelObject::UpdateSpellCardBeam() {
    switch (action) {
        case kSwingingStriker:
            UpdateSwinging(*this);
            return;
        case kCrossStriker:
            UpdateCross(*this);
            return;
        default:
            UpdateCardBeamStriker(*this);
            return;
    }
}
