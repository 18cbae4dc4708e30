// Pirrel's skills of move slot 1: the straight rush 520..523 of card 101 wrapped in an aura
// (object 815) and the rush 525..528 of card 105 (aura 816) that a held button redirects by the
// stick into 529, up to twice more with the card's higher levels.
//
// Sequences of 520..523: 0 wind-up, 1 rush, 2 and 3 the rebound, 4 stop, 5 (520) or 6 landing.
// Of 525..528: 0 wind-up, 1 rush, 2 after contact, 3 and 4 stop, 5 landing. Of 529: 0 wind-up,
// three per direction (rush, continuation, stop: code 0 from 1, 1 from 4, -1 from 7, 2 from 10,
// -2 from 13), 16 the ground stop, 17 and 18 falling, 19 landing.
//
// Fields: actionCounters[0] the redirect's direction code, [4] the further redirects used.
#include <algorithm>
#include <initializer_list>

#include "fighter/shared_object_conventions.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

constexpr int16_t kStraightAura = 815;
constexpr int16_t kTurningAura = 816;
constexpr int8_t kCardStraight = 1;
constexpr int8_t kCardTurning = 5;
constexpr int16_t kRedirected = 529;

// A set of sequences as bits.
constexpr uint32_t Sequences(std::initializer_list<int> list) {
    uint32_t mask = 0;
    for (const int s : list)
        mask |= 1u << s;
    return mask;
}

bool InSequences(int16_t sequence, uint32_t mask) {
    return sequence >= 0 && sequence < 32 && (mask >> sequence & 1u) != 0;
}

// ---- 520..523 ----

struct StraightRush {
    int16_t action;
    bool ground;
    float angle;
    uint32_t floorSequences;  // the sequences that check the floor
    int16_t firstAir;  // the airborne sequences: firstAir..lastAir
    int16_t lastAir;
    int16_t landing;
};

constexpr StraightRush kStraightRushes[] = {
    {520, true, 0.0f, Sequences({0, 4, 5}), 2, 3, 5},
    {521, true, -45.0f, Sequences({0, 6}), 2, 5, 6},
    {522, false, 0.0f, Sequences({6}), 2, 5, 6},
    {523, false, 45.0f, Sequences({6}), 1, 5, 6},
};

void UpdateStraightRush(Pirrel& f, const StraightRush& rush) {
    // 1.
    if (InSequences(f.sequenceIndex, rush.floorSequences))
        f.CheckGroundLost();
    f.skillIndex = kCardStraight;
    // 2. A rebound off the opponent.
    if (f.sequenceIndex == 1 && (f.hitResult == 2 || f.hitResult == 7)) {
        f.NextSequence();
        f.vx = -8.0f;
        f.vy = 12.5f;
        return;
    }
    // 3.
    if (f.sequenceIndex >= rush.firstAir && f.sequenceIndex <= rush.lastAir) {
        if (f.sequenceIndex == 2 || f.sequenceIndex == 3)
            f.vx = std::min(0.0f, f.vx + 0.15f);
        if (f.sequenceIndex != 1)
            f.vy -= 0.5f;
        if (f.HasLanded()) {
            // The diving rush lands sliding and goes on with its frame: the landing's braking and
            // the step come at once. The others' landing ends the frame.
            if (rush.action == 523) {
                f.vy = 0.0f;
                if (f.sequenceIndex >= 2)
                    f.ClearMotion();
                f.SetSequence(rush.landing);
                f.y = f.GetFloorHeight();
            } else {
                f.SetSequence(rush.landing);
                f.LandSnap();
                return;
            }
        }
    }
    // 4.
    if ((rush.action == 520 && f.sequenceIndex == 4) || (rush.action == 523 && f.sequenceIndex == 6))
        f.SlowBy(1.5f);
    // 5.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 6. The card's level cuts the wind-up by a frame.
    if (f.FrameBegins(0, 4) && f.SkillLevel(kCardStraight) >= 1) {
        f.NextFrame();
        return;
    }
    // 7.
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kStraightAura, f.x, f.y + 45.0f, f.direction, 1, rush.angle);
        if (rush.ground)
            f.SpawnEffect(kLaunchDust, f.x, f.y, f.direction, shared_objects::kLayerBehind);
        f.SetVelocityByAngle(rush.angle, 25.0f);
        f.SpendSkill();
        f.PlayCharacterSE(5);
    }
    // 8.
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 20) {
        f.SetSequence(4);
        if (rush.angle != 0.0f) {
            f.ay = 0.6f;
            f.vy *= 0.5f;
            f.vx *= 0.25f;
        } else if (!rush.ground) {
            f.hitResult = 1;
            f.vx *= 0.5f;
        }
    }
    // 9.
    if (rush.action == 520 && f.SequenceBegins(5))
        f.SetAction(kActionStand);
}

// ---- The redirects ----

bool AttackButtonHeld(const Pirrel& f) {
    for (int button = kButtonA; button <= kButtonC; ++button)
        if (f.buttons[button] != 0)
            return true;
    return false;
}

// The stick's direction code (after turning her round when it points back); 525 knows no
// downward codes.
int16_t RedirectCode(Pirrel& f, bool fromLevelRush) {
    if (f.StickBack())
        f.direction = static_cast<int8_t>(-f.direction);
    const bool along = f.stickX != 0;
    const bool up = f.stickY < 0;
    const bool down = f.stickY > 0;
    if (up)
        return along ? 1 : 2;
    if (down && !fromLevelRush)
        return along ? -1 : -2;
    return 0;
}

void Redirect(Pirrel& f, bool fromLevelRush) {
    f.actionCounters[0] = RedirectCode(f, fromLevelRush);
    f.SetAction(kRedirected);
}

// ---- 525..528 ----

struct TurningRush {
    int16_t action;
    float angle;
    uint32_t floorSequences;  // the sequences that check the floor
};

constexpr TurningRush kTurningRushes[] = {
    {525, 0.0f, Sequences({0, 3, 4})},
    {526, -45.0f, Sequences({0, 5})},
    {527, 0.0f, Sequences({5})},
    {528, 45.0f, Sequences({5})},
};

// 528 dives into the floor in its rush: on the floor at once, sliding on.
bool DiveLanded(Pirrel& f) {
    if (f.action != 528 || !f.HasLanded())
        return false;
    f.vy = 0.0f;
    f.SetSequence(5);
    f.y = f.GetFloorHeight();
    return true;
}

void UpdateTurningRush(Pirrel& f, const TurningRush& rush) {
    const bool level = rush.action == 525;
    // 1.
    if (InSequences(f.sequenceIndex, rush.floorSequences))
        f.CheckGroundLost();
    f.skillIndex = kCardTurning;
    // 2.
    if (f.sequenceIndex == 1) {
        if (f.hitResult != 0 && f.hitResult != 3) {
            f.NextSequence();
            return;
        }
        if (DiveLanded(f))
            return;
        if (f.sequenceElapsed >= 30) {
            f.SetSequence(3);
            f.vx *= 0.5f;
            if (!level)
                f.vy *= 0.5f;
            return;
        }
        // The redirect lets the rest of the frame run: 529 takes its first step at once.
        if (f.sequenceElapsed >= 20 && AttackButtonHeld(f))
            Redirect(f, level);
    }
    // 3.
    if (f.sequenceIndex == 2) {
        if (DiveLanded(f))
            return;
        if (f.sequenceElapsed >= 20) {
            f.NextSequence();
            if (!level) {
                f.vx *= 0.5f;
                f.vy *= 0.5f;
            }
            return;
        }
        if (AttackButtonHeld(f))
            Redirect(f, level);
    }
    // 4.
    if (f.sequenceIndex == 3 || f.sequenceIndex == 4) {
        if (level) {
            f.SlowBy(0.35f);
        } else {
            f.vy -= 0.5f;
            if (f.HasLanded()) {
                f.SetSequence(5);
                f.LandSnap();
            }
        }
    }
    if (rush.action == 528 && f.sequenceIndex == 5 && f.vx > 0.0f)
        f.SlowBy(0.75f);
    // 5.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 6.
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kTurningAura, f.x, f.y + 45.0f, f.direction, 1, rush.angle, 0.0f, 0.0f);
        f.SpawnEffect(kLaunchDust, f.x, f.y, f.direction, shared_objects::kLayerBehind);
        f.SetVelocityByAngle(rush.angle, 15.0f);
        f.SpendSkill();
        f.PlayCharacterSE(5);
    }
}

// ---- 529 ----

struct RedirectRun {
    int16_t code;
    int16_t sequence;
    float angle;
    float above;  // where the aura rides above her
};

constexpr RedirectRun kRedirectRuns[] = {
    {0, 1, 0.0f, 80.0f}, {1, 4, -45.0f, 100.0f}, {2, 10, -90.0f, 120.0f}, {-1, 7, 45.0f, 100.0f}, {-2, 13, 90.0f, 100.0f},
};

constexpr int16_t kGroundStop = 16;
constexpr int16_t kFirstFall = 17;
constexpr int16_t kLastFall = 18;
constexpr int16_t kRedirectLanding = 19;

bool FurtherRedirectAllowed(const Pirrel& f) {
    const int8_t level = f.SkillLevel(kCardTurning);
    return (f.actionCounters[4] == 0 && level >= 2) || (f.actionCounters[4] == 1 && level >= 4);
}

bool TryFurtherRedirect(Pirrel& f) {
    if (!FurtherRedirectAllowed(f) || !AttackButtonHeld(f))
        return false;
    f.actionCounters[0] = RedirectCode(f, false);
    ++f.actionCounters[4];
    f.SetAction(kRedirected);
    return true;
}

void LandRedirect(Pirrel& f) {
    f.SetSequence(kRedirectLanding);
    f.y = f.GetFloorHeight();
    f.vy = 0.0f;
}

void UpdateRedirectedRush(Pirrel& f) {
    const int16_t s = f.sequenceIndex;
    // 1.
    if (s == kGroundStop || s == kRedirectLanding)
        f.CheckGroundLost();
    f.skillIndex = kCardTurning;
    const bool continuation = s >= 1 && s <= 15 && s % 3 == 2;
    const bool stop = s >= 1 && s <= 15 && s % 3 == 0;
    // 2.
    if (continuation) {
        if (f.sequenceElapsed >= 20) {
            f.NextSequence();
            return;
        }
        if (f.sequenceElapsed >= 10 && TryFurtherRedirect(f))
            return;
    }
    // 3.
    if (stop) {
        if (f.sequenceElapsed >= 5) {
            f.SetSequence(f.IsGrounded() ? kGroundStop : kFirstFall);
            f.vx *= 0.5f;
            if (f.vy > 0.0f)
                f.vy *= 0.25f;
            return;
        }
        if (TryFurtherRedirect(f))
            return;
    }
    // 5.
    if (f.sequenceIndex <= 15 && f.HasLanded()) {
        LandRedirect(f);
        return;
    }
    // 6.
    if (f.sequenceIndex == kGroundStop)
        f.SlowBy(0.5f);
    if (f.sequenceIndex == kFirstFall || f.sequenceIndex == kLastFall) {
        f.ay = 0.5f;
        f.vy -= 0.5f;
        if (f.HasLanded()) {
            LandRedirect(f);
            return;
        }
    }
    if (f.sequenceIndex == kRedirectLanding)
        f.SlowBy(1.0f);
    // 7.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 8.
    if (f.SequenceBegins(1)) {
        for (const RedirectRun& run : kRedirectRuns) {
            if (run.code != f.actionCounters[0])
                continue;
            f.SetSequence(run.sequence);
            f.SetVelocityByAngle(run.angle, 15.0f);
            f.SpawnObject(kTurningAura, f.x, f.y, f.direction, 1, run.angle, run.above, 0.0f);
            if (f.IsGrounded())
                f.SpawnEffect(kLaunchDust, f.x, f.y, f.direction, shared_objects::kLayerBehind);
            f.PlayCharacterSE(5);
        }
    }
    // 9.
    if (f.SequenceBegins(kFirstFall)) {
        f.SetAction(kActionStand);
        f.ClearMotion();
    }
}

}  // namespace

void Pirrel::UpdateSkillRush() {
    for (const StraightRush& rush : kStraightRushes) {
        if (rush.action == action) {
            UpdateStraightRush(*this, rush);
            return;
        }
    }
    for (const TurningRush& rush : kTurningRushes) {
        if (rush.action == action) {
            UpdateTurningRush(*this, rush);
            return;
        }
    }
    if (action == kRedirected) {
        UpdateRedirectedRush(*this);
        return;
    }
    UpdateFallback();
}
