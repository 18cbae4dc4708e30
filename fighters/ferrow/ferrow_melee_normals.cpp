// Ferrow's A normals and dash attacks: 300 and 330 (5A, 4A), 301 (far 5A), 302 (6A, the vanishing
// dash: 250 back in one step, a decoy left where she stood), 303 (2A), 304 (3A, the vanishing dash
// attack: 280 back, a decoy that carries the dash on), 305 (A out of the dash), the air A 306..309
// (308 drops unseen for ten frames), the rush 310, the chain 320..322, 408 (B out of the dash, a
// vanishing lunge), the follow-up 409 and 418 (C out of the dash, a vanishing leap).
//
// Each handler runs the attack skeleton in its order: the ground check, the held button, the slide
// decay or gravity, the step with the end action, then the events keyed on sequence and frame.
// Fields: actionCounters[0] a per-move count (304: the dash part missed; 308: frames unseen; 310:
// frames to re-arm), actionValues[0] the speed 304 resumes with, actionFlags[0] the button held.
#include <algorithm>

#include "fighter/action_start_steps.h"
#include "fighter/attack_motion.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/ferrow/ferrow_ids.h"

using namespace ferrow_ids;

namespace {

constexpr int32_t kSoundSwing = 27;
constexpr int32_t kSoundAirSwing = 28;
constexpr int32_t kSoundVanish = 29;

bool FirstFrame(const Ferrow& f) {
    return f.sequenceIndex == 0 && f.frameIndex == 0 && f.frameTimer == 0 && f.sequenceElapsed == 0;
}

void Slash(Ferrow& f, float sequence) {
    f.SpawnAt(Ferrow::kSlashTrail, 0.0f, 0.0f, 0.0f, 0.0f, sequence);
}

// 300, 330.
void UpdateJab(Ferrow& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(4)) {
        f.PlaySE(kSoundSwing);
        f.dashMomentum = 0;
    }
}

// 301.
void UpdateFarJab(Ferrow& f) {
    f.CheckGroundLost();
    if (f.dashMomentum != 0 || f.frameIndex > 3) {
        f.vx -= 0.5f;
        if (f.vx < 0.0f) {
            f.vx = 0.0f;
            f.dashMomentum = 0;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(4)) {
        Slash(f, 1.0f);
        f.vx = 7.5f;
        f.dashMomentum = 0;
    } else if (f.FrameBegins(5)) {
        f.PlayCharacterSE(0);
    }
}

// 302: sequence 0 the wind-up, 1 the return from behind (fading in), 2 the stop; held: 3 the
// pause, 4 the lunge, 5 the stop.
void UpdateVanishingDash(Ferrow& f) {
    f.CheckGroundLost();
    f.ClearHeldUnless(kButtonA);
    if (f.sequenceIndex == 1 && f.sequenceElapsed == 0)
        f.vx = 17.5f;
    if (f.sequenceIndex == 0 && f.vx > 0.0f)
        f.SlowBy(0.75f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        if (f.actionFlags[0] == 1) {
            f.SetSequence(3);
            f.SpawnEffect(kHeldEffect, f.AheadX(-86.0f), f.y + 108.0f, f.direction, 1);
            f.hitCounter = 1;
            return;
        }
        f.PlaySE(kSoundVanish);
        f.SpawnAt(Ferrow::kDecoy, 0.0f, 0.0f, 0.0f, 0.0f, 4.0f);
        f.Vanish(true);
        // This frame's movement carries her 250 back (the wall stops her); the next frame's test
        // before the step sends her forward again. The frame ends here: the return's slowing and
        // fade-in start on the next one, so that the jump back is exactly 250.
        f.vx = -250.0f;
        return;
    }
    if (f.SequenceBegins(3)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(4)) {
        f.vx = 17.5f;
        f.PlaySE(kSoundVanish);
    }
    switch (f.sequenceIndex) {
        case 1:
            f.vx -= 0.05f;
            f.baseAlpha = static_cast<int16_t>(std::min(255, f.baseAlpha + 5));
            if (f.sequenceElapsed > 17 || f.hitResult != 0) {
                f.baseAlpha = 255;
                f.NextSequence();
            }
            return;
        case 2:
            f.vx -= 1.0f;
            if (f.vx <= 0.0f)
                f.vx = 0.0f;
            return;
        case 4:
            f.vx -= 0.1f;
            if (f.sequenceElapsed >= 24 || f.hitResult != 0)
                f.NextSequence();
            return;
        case 5:
            f.SlowBy(1.0f);
            return;
        default:
            return;
    }
}

// 303.
void UpdateLowJab(Ferrow& f) {
    f.CheckGroundLost();
    if (FirstFrame(f)) {
        if (f.dashMomentum == 0)
            f.ClearMotion();
        StartAttack(f);
    }
    f.SlideOnMomentum(0.6f);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(2))
        f.PlaySE(kSoundSwing);
}

// 304: sequence 0 the dash in, 1 the strike (held: she vanishes 280 back and a decoy carries the
// dash on), 2 the stop; 3 the return, 4 the follow-through, 5 the stop.
void UpdateVanishingDashAttack(Ferrow& f) {
    f.CheckGroundLost();
    if (FirstFrame(f)) {
        f.dashMomentum = 0;
        StartAttack(f);
        f.ClearMotion();
        f.actionFlags[0] = 1;
    }
    if (f.sequenceIndex == 3 && f.sequenceElapsed == 0) {
        f.vx = f.actionValues[0];
        f.hitCounter = 1;
    }
    f.ClearHeldUnless(kButtonA);
    const int16_t s = f.sequenceIndex;
    if ((s == 0 || s == 2 || s == 4) && f.vx > 0.0f)
        f.SlowBy(1.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(3) || f.SequenceBegins(5)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 3)) {
        f.vx = 12.5f;
        f.PlaySE(kSoundAirSwing);
    }
    if (f.sequenceIndex == 1) {
        if (f.actionFlags[0] != 0 && f.sequenceElapsed > 8) {
            if (f.hitResult == 0)
                f.actionCounters[0] = 1;
            f.SpawnAt(Ferrow::kDecoy, 0.0f, 0.0f, 0.0f, f.vx, 10.0f);
            f.Vanish(true);
            f.hitCounter = 0;
            f.hitResult = 0;
            f.actionValues[0] = f.vx;
            f.SetSequence(3);
            f.vx = -280.0f;
            f.SpawnEffect(kHeldEffect, f.AheadX(-15.0f), f.y + 60.0f, f.direction, 1);
            return;
        }
        if (f.sequenceElapsed > 16)
            f.NextSequence();
    } else if (f.sequenceIndex == 3 && f.sequenceElapsed > 36) {
        f.NextSequence();
        // The follow-through skips its first two frames when the dash part missed.
        if (f.actionCounters[0] != 0)
            f.SetFrame(2);
    }
}

// 305.
void UpdateDashJab(Ferrow& f) {
    f.CheckGroundLost();
    if (f.frameIndex > 5)
        f.SlowBy(0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(3)) {
        Slash(f, 5.0f);
        f.PlayCharacterSE(1);
    }
}

// 306.
void UpdateAirJab(Ferrow& f) {
    FallOrLand(f);
    if (f.StepAnimationInto(11))
        return;
    if (f.FrameBegins(4))
        f.PlaySE(kSoundAirSwing);
}

// 307.
void UpdateAirForwardJab(Ferrow& f) {
    f.ClearHeldUnless(kButtonA);
    FallOrLand(f);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 5)) {
        Slash(f, 3.0f);
    } else if (f.FrameBegins(0, 6)) {
        f.PlayCharacterSE(1);
        f.vx = -7.0f;
        f.vy = 6.0f;
        f.ay = 0.5f;
    }
}

// 308: sequence 0 the drop (unseen for ten frames), 1 the landing strike.
void UpdateVanishingDrop(Ferrow& f) {
    ++f.actionCounters[0];
    if (f.actionCounters[0] < 11)
        f.baseAlpha = 0;
    if (f.sequenceIndex == 0) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(1);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            return;
        }
    }
    f.ClearHeldUnless(kButtonA);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 9))
        f.PlaySE(kSoundAirSwing);
}

// 309: sequence 0 the wind-up, 1 the rise (no gravity), 2 the fall.
void UpdateRisingAttack(Ferrow& f) {
    f.ClearHeldUnless(kButtonA);
    if (f.sequenceIndex != 1)
        FallOrLand(f);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(2))
        f.vy *= 0.25f;
    if (f.FrameBegins(0, 5)) {
        f.PlayCharacterSE(1);
        f.vx = 4.0f;
        f.vy = 15.0f;
        f.ay = 0.5f;
        Slash(f, 7.0f);
    }
}

// 310: re-armed six frames after each hit (three in the rush of sequence 1).
void Rearm(Ferrow& f) {
    if (f.hitResult == 0)
        return;
    ++f.actionCounters[0];
    if (f.actionCounters[0] > 5) {
        f.hitResult = 0;
        f.actionCounters[0] = 0;
    }
}

void UpdateRush(Ferrow& f) {
    if (FirstFrame(f)) {
        f.vx = 0.0f;
        f.vy = 0.0f;
        f.ay = 0.5f;
        f.actionCounters[0] = 0;
        f.hitCounter = 99;
        f.hitResult = 0;
    }
    Rearm(f);
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed == 0)
            f.vx = 15.0f;
        if (f.sequenceElapsed % 8 == 0)
            f.PlaySE(kSoundSwing);
        Rearm(f);
        if (f.sequenceElapsed > 30) {
            f.NextSequence();
            f.vy = 6.0f;
            f.vx *= 0.5f;
        }
    } else if (f.sequenceIndex == 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            // Landed, the rush goes on in the fall: the step below is the fall's.
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetAction(kActionFall);
        }
    }
    f.StepAnimationInto(kActionFall);
}

// 320.
void UpdateChainSecond(Ferrow& f) {
    f.CheckGroundLost();
    if (f.frameIndex == 0 && f.frameTimer == 0) {
        f.dashMomentum = 0;
        StartAttack(f);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2)) {
        f.PlaySE(kSoundSwing);
        f.dashMomentum = 0;
    }
}

// 321, 322: the third and fourth hits, each stepping in with a slash.
void UpdateChainStep(Ferrow& f) {
    const bool fourth = f.action == 322;
    f.CheckGroundLost();
    if (f.frameIndex == 0 && f.frameTimer == 0) {
        if (f.dashMomentum == 0)
            f.ClearMotion();
        StartAttack(f);
    }
    if (f.frameIndex > 4)
        f.SlowBy(fourth ? 0.5f : 0.75f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(3)) {
        if (fourth)
            f.vx = 15.0f;
        Slash(f, fourth ? 5.0f : 1.0f);
    } else if (!fourth && f.FrameBegins(4)) {
        f.PlayCharacterSE(0);
        f.vx = 10.0f;
        f.dashMomentum = 0;
    } else if (fourth && f.FrameBegins(5)) {
        f.PlayCharacterSE(1);
        f.vx = 5.0f;
        f.dashMomentum = 0;
    } else if (!fourth && f.FrameBegins(6)) {
        f.vx = 0.0f;
    }
}

// 408: sequence 0 the lunge (she vanishes at frame 1), 1 the return, 2 the stop.
void UpdateVanishingLunge(Ferrow& f) {
    f.CheckGroundLost();
    if (FirstFrame(f)) {
        f.dashMomentum = 0;
        StartAttack(f);
        f.ClearMotion();
        f.actionFlags[0] = 1;
    }
    if (f.sequenceIndex == 2 && f.vx > 0.0f)
        f.SlowBy(1.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 1)) {
        f.vx = 12.0f;
        f.SpawnAt(Ferrow::kDecoy, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f);
        f.Vanish(true);
    }
    if (f.SequenceBegins(1))
        f.PlaySE(kSoundVanish);
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 13)
        f.NextSequence();
}

// 409.
void UpdateFollowUp(Ferrow& f) {
    if (FirstFrame(f)) {
        f.ay = 0.35f;
        f.dashMomentum = 0;
        f.actionCounters[0] = 0;
        StartAttack(f);
    }
    FallOrLand(f);
    f.StepAnimationInto(kActionFall);
}

// 418: sequence 0 the leap (unseen at frames 1..3), 1 the dive, 2 and 3 the fall, 4 the bounce
// away after a hit, 5 the landing.
void UpdateVanishingLeap(Ferrow& f) {
    const int16_t s = f.sequenceIndex;
    if ((s >= 1 && s <= 4) || (s == 0 && f.frameIndex > 0)) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(5);
            return;
        }
    }
    if ((s == 0 || s == 1) && f.hitResult != 0) {
        f.ClearMotion();
        f.SetSequence(4);
        return;
    }
    if (s == 0 && f.frameIndex == 0)
        f.SlowBy(0.5f);
    if (s == 1 && f.sequenceElapsed > 23) {
        f.NextSequence();
        return;
    }
    if (s == 4) {
        f.vx += 0.2f;
        if (f.vx > 0.0f)
            f.vx = 0.0f;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    // Sequences 3 and 4 repeat until she lands.
    if (f.SequenceBegins(5)) {
        f.SetSequence(3);
        return;
    }
    if (f.FrameBegins(0, 1)) {
        f.vx = 12.0f;
        f.vy = 6.0f;
        f.ay = 0.35f;
        f.SpawnAt(Ferrow::kDecoy, 0.0f, 0.0f, 0.0f, 12.0f, 9.0f);
    } else if (f.FrameBegins(0, 8)) {
        f.PlaySE(kSoundVanish);
    } else if (f.FrameBegins(4, 3)) {
        f.ay = 0.5f;
        f.vx = -10.0f;
        f.vy = 7.0f;
    }
    if (f.sequenceIndex == 0 && f.frameIndex >= 1 && f.frameIndex <= 3)
        f.baseAlpha = 0;
}

}  // namespace

void Ferrow::ClearHeldUnless(int button) {
    if (buttons[button] == 0)
        actionFlags[0] = 0;
}

void Ferrow::SpawnAt(int16_t id, float dx, float dy, float p0, float p1, float p2) {
    SpawnObject(id, AheadX(dx), y + dy, direction, 1, p0, p1, p2);
}

void Ferrow::UpdateMeleeNormal() {
    switch (action) {
        case 300:
        case 330:
            UpdateJab(*this);
            return;
        case 301:
            UpdateFarJab(*this);
            return;
        case 302:
            UpdateVanishingDash(*this);
            return;
        case 303:
            UpdateLowJab(*this);
            return;
        case 304:
            UpdateVanishingDashAttack(*this);
            return;
        case 305:
            UpdateDashJab(*this);
            return;
        case 306:
            UpdateAirJab(*this);
            return;
        case 307:
            UpdateAirForwardJab(*this);
            return;
        case 308:
            UpdateVanishingDrop(*this);
            return;
        case 309:
            UpdateRisingAttack(*this);
            return;
        case 310:
            UpdateRush(*this);
            return;
        case 320:
            UpdateChainSecond(*this);
            return;
        case 321:
        case 322:
            UpdateChainStep(*this);
            return;
        case 408:
            UpdateVanishingLunge(*this);
            return;
        case 409:
            UpdateFollowUp(*this);
            return;
        case 418:
            UpdateVanishingLeap(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
