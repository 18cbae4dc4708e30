// Gorbul's body blows: near A 300 and back A 330 (one move), far A 301 and the chain 320, 321, 322,
// forward A 302 and down-forward A 304 (held: their second blow of sequence 1), crouching A 303, the
// dash A 305 with its trail, the air attacks 306 to 309, the drop 310 and the leap 409 (no input of
// his starts them) and the dash attacks 408 (B) and 418 (C, a leaping body blow). The frames' boxes
// do the hitting; a flash 848 rides on his body for each blow.
//
// Fields: actionFlags[0] the held button of the chargeable attacks; dashMomentum the dash's slide
// carried into an attack; actionCounters[0] the re-arm count of the drop 310.
#include <algorithm>

#include "fighter/attack_motion.h"
#include "fighter/held_attack.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"

using namespace gorbul_ids;

namespace {

constexpr int kButtonA = Gorbul::kButtonA;
constexpr int32_t kSoundSwing = 28;
constexpr int32_t kSoundHeavy = 29;
constexpr int32_t kSoundDrop = 27;
constexpr int32_t kVoiceBlow = 0;

// His slide: a dash's momentum carried into a blow brakes it, and going to 0 or below ends it.
void Slide(Gorbul& f, float brake) {
    f.SlideOnMomentum(brake, true);
}

// A ground blow's step: at its end he stands (or crouches).
bool StepGroundBlow(Gorbul& f, int16_t then = kActionStand) {
    return f.StepAnimationInto(then);
}

// 300, 330
void UpdateNearA(Gorbul& f) {
    f.CheckGroundLost();
    Slide(f, 0.5f);
    if (StepGroundBlow(f))
        return;
    if (f.FrameBegins(2))
        f.SpawnFlash(1);
    if (f.FrameBegins(3)) {
        f.PlaySE(kSoundSwing);
        f.dashMomentum = 0;
    }
}

// 301, 320, 321, 322: a step in and a blow.
struct StepIn {
    bool slides;        // a dash's slide carries him in
    float step;         // x speed at stepFrame
    int16_t stepFrame;  // the voice comes a frame later
    int16_t brakeFrom;
    float brake;
    int16_t flash;  // 0: none
    int16_t flashFrame;
    // Where the step in drops a dash's slide flag: with the step, with the voice.
    bool dropsSlideAtStep;
    bool dropsSlideAtVoice;
};
constexpr StepIn kFarA = {true, 4.0f, 2, 5, 0.15f, 3, 2, true, true};
constexpr StepIn kChainSecond = {false, 4.5f, 2, 4, 0.3f, 12, 3, false, true};
constexpr StepIn kChainThird = {false, 4.0f, 3, 4, 0.2f, 0, 0, false, false};

void UpdateStepInA(Gorbul& f, const StepIn& blow) {
    f.CheckGroundLost();
    if (blow.slides)
        Slide(f, 0.5f);
    SlowFrom(f, blow.brakeFrom, blow.brake);
    if (StepGroundBlow(f))
        return;
    if (f.FrameBegins(blow.stepFrame)) {
        f.vx = blow.step;
        if (blow.dropsSlideAtStep)
            f.dashMomentum = 0;
    }
    if (blow.flash != 0 && f.FrameBegins(blow.flashFrame))
        f.SpawnFlash(blow.flash);
    if (f.FrameBegins(static_cast<int16_t>(blow.stepFrame + 1))) {
        f.PlayCharacterSE(kVoiceBlow);
        if (blow.dropsSlideAtVoice)
            f.dashMomentum = 0;
    }
}

// 302: held through its frame 4 it strikes again in sequence 1.
void UpdateForwardA(Gorbul& f) {
    f.CheckGroundLost();
    f.AttackButtonHeld(kButtonA);
    Slide(f, 0.5f);
    SlowFrom(f, f.sequenceIndex == 0 ? 6 : 3, 1.2f);
    if (EndsUnheld(f, kActionStand))
        return;
    const int16_t strike = f.sequenceIndex == 0 ? 4 : 1;
    if (f.FrameBegins(0, 4) && HeldBranch(f, 4, -43.0f, 162.0f))
        return;
    if (f.FrameBegins(f.sequenceIndex, strike)) {
        f.SpawnFlash(4);
        f.vx = 10.0f;
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(f.sequenceIndex, static_cast<int16_t>(strike + 1)))
        f.PlayCharacterSE(kVoiceBlow);
}

// 303
void UpdateCrouchingA(Gorbul& f) {
    f.CheckGroundLost();
    Slide(f, 0.6f);
    if (StepGroundBlow(f, kActionCrouching))
        return;
    if (f.FrameBegins(1)) {
        f.PlaySE(kSoundSwing);
        f.SpawnFlash(2);
    }
}

// 304: held through its frame 3 it steps in again in sequence 1.
void UpdateDownForwardA(Gorbul& f) {
    f.CheckGroundLost();
    f.AttackButtonHeld(kButtonA);
    Slide(f, 0.6f);
    if (f.sequenceIndex == 0) {
        SlowFrom(f, 5, 0.15f);
    } else if (f.frameIndex >= 3) {
        f.SlowBy(0.15f);
        if (f.vx <= 0.0f)
            f.dashMomentum = 0;
    }
    if (EndsUnheld(f, kActionCrouching))
        return;
    if (f.FrameBegins(0, 3)) {
        f.SpawnFlash(5);
        if (HeldBranch(f, 3, -20.0f, 50.0f))
            return;
        f.vx = 2.0f;
        f.PlaySE(kSoundHeavy);
    }
    if (f.FrameBegins(1, 1)) {
        f.vx = 2.0f;
        f.PlaySE(kSoundHeavy);
        f.SpawnFlash(5);
    }
}

// 305: out of the dash, with the dash's trail behind him.
void UpdateDashA(Gorbul& f) {
    f.CheckGroundLost();
    f.SlowBy(0.2f);
    if (StepGroundBlow(f))
        return;
    if (f.FrameBegins(1))
        f.SpawnObject(kFlash, f.AheadX(-40.0f), f.y + 120.0f, f.direction, 1, 0.0f, 0.0f,
                      static_cast<float>(kDashTrail));
    if (f.FrameBegins(2))
        f.PlaySE(kSoundSwing);
}

// 306..309: the air blows.
void UpdateAirA(Gorbul& f) {
    if (f.action == 307 && f.vx > 2.0f)
        f.vx = std::max(2.0f, f.vx - 0.5f);
    if (FallOrLand(f))
        return;
    if (f.StepAnimationInto(kActionFall))
        return;
    switch (f.action) {
        case 306:
            if (f.FrameBegins(0, 2)) {
                f.PlaySE(kSoundSwing);
                f.SpawnFlash(6);
            }
            return;
        case 307:
            if (f.FrameBegins(0, 1)) {
                f.vx = 12.5f;
                f.vy = 10.0f;
                f.ay = 0.5f;
            }
            if (f.FrameBegins(0, 2))
                f.SpawnFlash(7);
            if (f.FrameBegins(0, 3))
                f.PlayCharacterSE(kVoiceBlow);
            if (f.FrameBegins(0, 8))
                f.ay = 0.6f;
            return;
        case 308:
            if (f.FrameBegins(4))
                f.SpawnFlash(8);
            if (f.FrameBegins(5))
                f.PlaySE(kSoundHeavy);
            if (f.FrameBegins(6) || f.FrameBegins(7) || f.FrameBegins(8))
                f.hitResult = 0;
            return;
        default:  // 309
            if (f.FrameBegins(2)) {
                f.vx *= 0.5f;
                f.vy = 5.0f;
                f.ay = 0.5f;
                f.PlaySE(kSoundHeavy);
            }
            if (f.FrameBegins(7))
                f.ay = 0.5f;
            return;
    }
}

// 310: the drop that hits again every few frames (no input of his starts it).
void UpdateDrop(Gorbul& f) {
    int16_t& rearm = f.actionCounters[0];
    const auto countRearm = [&f, &rearm] {
        if (f.hitResult == 0)
            return;
        if (++rearm > 5) {
            rearm = 0;
            f.hitResult = 0;
        }
    };
    countRearm();
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed == 0)
            f.vx = 15.0f;
        if (f.sequenceElapsed % 8 == 0) {
            f.PlaySE(kSoundDrop);
            countRearm();
        }
        // On into the fall's sequence; its rows start on the next frame, but the step is every
        // frame's.
        if (f.sequenceElapsed > 30) {
            f.NextSequence();
            f.vy = 6.0f;
            f.vx *= 0.5f;
        }
    } else if (f.sequenceIndex == 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetAction(kActionFall);
            return;
        }
    }
    f.StepAnimationInto(kActionFall);
}

// 408: the dash B, a blow out of the run.
void UpdateDashB(Gorbul& f) {
    f.CheckGroundLost();
    f.SlowBy(0.5f);
    if (f.sequenceIndex == 0)
        SlowFrom(f, 6, 1.0f);
    if (f.StepAnimationInto(kActionStand)) {
        f.dashMomentum = 0;
        return;
    }
    if (f.FrameBegins(0, 4)) {
        f.SpawnFlash(4);
        f.dashMomentum = 0;
        f.PlayCharacterSE(kVoiceBlow);
    }
}

// 409: the leap (no input of his starts it).
void UpdateLeap(Gorbul& f) {
    f.vy -= f.ay;
    if (f.vy < 0.0f && f.y + f.vy <= f.GetFloorHeight()) {
        f.SetAction(kActionStandAlt);
        f.ClearMotion();
        f.y = f.GetFloorHeight();
        return;
    }
    f.StepAnimationInto(kActionFall);
}

// 418: the dash C, a leaping body blow.
void UpdateDashC(Gorbul& f) {
    const bool airborne = f.sequenceIndex == 1 || (f.sequenceIndex == 0 && f.frameIndex >= 3);
    if (airborne) {
        f.vy -= f.ay;
        f.SlowBy(0.5f);
        if (f.HasLanded()) {
            f.SetSequence(2);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
        }
    } else if (f.sequenceIndex == 0 || f.sequenceIndex == 2) {
        f.CheckGroundLost();
    }
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(0, 3)) {
        f.vx = 15.0f;
        f.vy = 10.0f;
        f.ay = 0.5f;
        f.PlayCharacterSE(kVoiceBlow);
    }
    if (f.FrameBegins(0, 4))
        f.SpawnFlash(7);
}

}  // namespace

void Gorbul::SpawnFlash(int16_t sequence) {
    SpawnObject(kFlash, x, y, direction, 1, 0.0f, 0.0f, static_cast<float>(sequence));
}

void Gorbul::UpdateMeleeNormal() {
    switch (action) {
        case 300:
        case 330:
            UpdateNearA(*this);
            return;
        case 301:
        case 320:
            UpdateStepInA(*this, kFarA);
            return;
        case 302:
            UpdateForwardA(*this);
            return;
        case 303:
            UpdateCrouchingA(*this);
            return;
        case 304:
            UpdateDownForwardA(*this);
            return;
        case 305:
            UpdateDashA(*this);
            return;
        case 306:
        case 307:
        case 308:
        case 309:
            UpdateAirA(*this);
            return;
        case 310:
            UpdateDrop(*this);
            return;
        case 321:
            UpdateStepInA(*this, kChainSecond);
            return;
        case 322:
            UpdateStepInA(*this, kChainThird);
            return;
        case 408:
            UpdateDashB(*this);
            return;
        case 409:
            UpdateLeap(*this);
            return;
        case 418:
            UpdateDashC(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
