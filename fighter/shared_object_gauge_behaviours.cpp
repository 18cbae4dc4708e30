// The displays of fighters with a gauge or counter of their own: the gauge bar 1201 (a frame in
// sequence 0 with its bar in sequence 1 and its flash in sequence 2), the gauge ornament 1202
// (sequences 1..3, with parts in 4..6 that follow it) and the two-digit counter 1203 (a base in
// sequence 0, tens in 1 and 2, ones in 3 and 4).
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/battle_link.h"
#include "fighter/character_ex.h"
#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"

namespace shared_objects {
namespace {

enum GaugeBarSequence : int16_t { kBarFrame = 0, kBar = 1, kBarFlash = 2, kBarGone = 3 };
enum CounterSequence : int16_t {
    kCounterBase = 0,
    kTens = 1,
    kTensSwitched = 2,
    kOnes = 3,
    kOnesSwitched = 4,
    kCounterFadeAway = 5,
    kCounterBurst = 6,
};

constexpr int16_t kGaugeModeValue = 2;  // the bar shows gaugeValue / gaugeMax
constexpr float kBarWidth = 266.0f;
constexpr float kBarHeight = 8.0f;
// The ones digit moves this far left when the tens digit disappears.
constexpr float kOnesShift = 17.0f;

// a / b, or 0 when b is 0.
float Ratio(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// The share of life the owner still has: the story score's damage tally against its life.
float LifeRatio(const CharacterEx& owner) {
    // Read from the damage tally, while the end checks below read owner.life. With maxLife 1000
    // and a tally of 700 the ratio is 0.3; a maxLife of 0 gives 0.
    return Ratio(static_cast<float>(owner.maxLife - owner.damageTally), static_cast<float>(owner.maxLife));
}

// V1, the bar's shown width, eases toward the target width.
void EaseBar(CharacterObjectExBase& bar, float target) {
    const float width = std::clamp(target, 0.0f, kBarWidth);
    float& shown = bar.objectValues[1];
    // A quarter of the gap is closed per call: from 0 toward 266 the width goes 66.5, then
    // 116.375. Such steps alone would only creep up on the target, so a gap of 1 or less is closed
    // at once.
    shown += (width - shown) * 0.25f;
    if (AbsF(width - shown) <= 1.0f)
        shown = width;
}

void SpawnBarFlash(CharacterObjectExBase& frame) {
    Spawn(frame, kGaugeBar, frame.x, frame.y, 1, 2, 0.0f, 0.0f, AsParam(kBarFlash));
}

// Filter mode 3 (RGB tint) unless another filter is already on.
void UseTint(AnimationObjectBase& object) {
    if (object.filterMode == 0)
        object.filterMode = 3;
}

// Pulses the filter's red between 1 and 255, V0 being the pulse's phase.
void PulseRed(CharacterObjectExBase& object) {
    // Phase 0 gives red 1 and phase 180 gives 255. Callers advance V0 by 8 per update for a cycle
    // of 45 updates, or by 16 for one twice as fast.
    SetFilterRgb(object, TruncToInt(128.0f - CosDeg(object.objectValues[0]) * 127.0f), 0, 0);
}

void PulseGrey(CharacterObjectExBase& object) {
    // Runs from black at phase 0 to grey 128 at phase 180. UpdateBar advances the phase by 4 in
    // life mode, 90 updates a cycle, and by 32 in gauge mode, just over 11.
    const int32_t grey = TruncToInt(64.0f - CosDeg(object.objectValues[0]) * 64.0f);
    SetFilterRgb(object, grey, grey, grey);
}

// False when the frame ends there (the bar switched to the gauge value, or the frame ended).
bool UpdateBarFrame(CharacterObjectExBase& frame, const CharacterEx& owner) {
    // C0 is the mode the frame is in: 0 shows life with animation frame 0, 1 shows the gauge with
    // animation frame 1. The bar keeps a C0 of its own and reads the same owner fields, so the two
    // objects switch independently.
    int16_t& c0 = frame.objectCounters[0];
    float& v0 = frame.objectValues[0];
    if (c0 == 0) {
        if (frame.frameIndex != 0)
            frame.SetFrame(0);
        if (LifeRatio(owner) <= 0.33f) {
            UseTint(frame);
            PulseRed(frame);
            v0 += 8.0f;
        } else {
            frame.filterMode = 0;
            v0 = 0.0f;
        }
        if (owner.gaugeMode == kGaugeModeValue) {
            if (frame.frameIndex != 1)
                frame.SetFrame(1);
            // The flash comes before the life check, so it plays both when the frame enters gauge
            // mode and when it ends because life is below 1.
            SpawnBarFlash(frame);
            if (owner.life >= 1) {
                c0 = 1;
                v0 = 0.0f;
            } else {
                End(frame);
            }
            return false;
        }
        SetScale(frame, 1.0f);
        return true;
    }
    if (frame.frameIndex != 1)
        frame.SetFrame(1);
    frame.filterMode = 0;
    if (owner.gaugeMode != kGaugeModeValue) {
        v0 = 0.0f;
        c0 = 0;
    }
    if (owner.gaugeMode == kGaugeModeValue && owner.life < 1) {
        SpawnBarFlash(frame);
        End(frame);
        return false;
    }
    SetScale(frame, 1.0f);
    return true;
}

// False when the bar ended.
bool UpdateBar(CharacterObjectExBase& bar, const CharacterEx& owner) {
    int16_t& c0 = bar.objectCounters[0];
    float& v0 = bar.objectValues[0];
    if (c0 == 0) {
        if (owner.gaugeMode == kGaugeModeValue) {
            if (owner.life < 1) {
                End(bar);
            } else {
                v0 = 0.0f;
                c0 = 1;
            }
            // False here also means a live bar that has just entered gauge mode: it skips easing,
            // the animation step and the sprite rectangle for this one update.
            return false;
        }
        EaseBar(bar, LifeRatio(owner) * kBarWidth);
        UseTint(bar);
        v0 += 4.0f;
        PulseGrey(bar);
        return true;
    }
    // A switch back takes full effect on the next update; this one still eases toward the gauge
    // width below.
    if (owner.gaugeMode != kGaugeModeValue) {
        c0 = 0;
        v0 = 0.0f;
    } else if (owner.life < 1) {
        End(bar);
        return false;
    }
    // The bar shows what is left of the gauge, so it shortens as gaugeValue rises: 50 of 200
    // leaves 0.75, a width of 199.5. A gaugeMax of 0 empties it.
    EaseBar(bar, Ratio(static_cast<float>(owner.gaugeMax - owner.gaugeValue), static_cast<float>(owner.gaugeMax)) *
                     kBarWidth);
    UseTint(bar);
    v0 += 32.0f;
    PulseGrey(bar);
    return true;
}

}  // namespace

// P2 picks the part this object plays, and a missing P2 reads as 0, which makes it the frame. The
// frame then spawns the bar with P2 = 1, which spawns nothing itself, so the chain stops there.
void StartGaugeBar(CharacterObjectExBase& object) {
    EnterChosenSequence(object);
    object.freezeExempt = 1;
    object.screenSpace = 1;
    if (object.sequenceIndex == kBarFrame) {
        Spawn(object, kGaugeBar, object.x, object.y, 1, 2, 0.0f, 0.0f, AsParam(kBar));
    } else if (object.sequenceIndex == kBarFlash) {
        // The flash turns about the frame's effect point.
        if (const CharacterFrameData* frame = object.CurrentFrameData()) {
            object.pivotOffsetX = static_cast<float>(frame->frameParams[4]);
            object.pivotOffsetY = static_cast<float>(frame->frameParams[5]);
        }
    }
}

void UpdateGaugeBar(CharacterObjectExBase& object) {
    const CharacterEx& owner = *object.ownerFighter;
    switch (object.sequenceIndex) {
        case kBarFrame:
            if (!UpdateBarFrame(object, owner))
                return;
            break;
        case kBar:
            if (!UpdateBar(object, owner))
                return;
            break;
        case kBarFlash:
            AddScale(object, 0.1f);
            break;
        default:
            break;
    }
    if (!StepEndOnWrap(object))
        return;
    if (object.sequenceIndex == kBar)
        object.SetSpriteRect(0.0f, 0.0f, object.objectValues[1], kBarHeight);
    if (object.sequenceIndex == kBarGone && SequenceJustBegun(object))
        End(object);
}

namespace {

enum OrnamentSequence : int16_t {
    kOrnamentLook1 = 1,
    kOrnamentLook2 = 2,
    kOrnamentLook3 = 3,
    kPartLook1 = 4,
    kPartLook2 = 5,
    kPartLook3 = 6,
};

constexpr float kStageRight = 1280.0f;

void ScaleDownTo1(AnimationObjectBase& object) {
    object.scaleX = std::max(object.scaleX - 0.05f, 1.0f);
    object.scaleY = std::max(object.scaleY - 0.05f, 1.0f);
}

// Alpha - 25; true once it fell below 25 (alpha is then left for the caller to set).
bool FadeStepBelow25(AnimationObjectBase& object) {
    // From 255 nine calls write 230 down to 30; the tenth computes 5, writes nothing and returns
    // true.
    const int32_t alpha = Alpha(object) - 25;
    if (alpha < 25)
        return true;
    SetAlpha(object, alpha);
    return false;
}

void SwitchLook(CharacterObjectExBase& ornament, int16_t sequence) {
    // The new look starts invisible and its own branch in FollowGaugeState raises it: look 1 by 10
    // per update, look 2 by 50, look 3 straight to 255.
    SetAlpha(ornament, 0);
    ornament.SetSequence(sequence);
}

// The ornament's look follows the owner's gaugeState; false when it switched to another look
// (the frame ends there).
bool FollowGaugeState(CharacterObjectExBase& ornament, const CharacterEx& owner) {
    const int16_t state = owner.gaugeState;
    int16_t& c0 = ornament.objectCounters[0];
    // State 0 starts the ending for good: this function runs only while C0 is 0, and the
    // ornament's code doesn't clear C0 again. True lets UpdateOrnament begin the ending in the
    // same update.
    if (state == 0) {
        c0 = 1;
        return true;
    }
    switch (ornament.sequenceIndex) {
        case kOrnamentLook1:
            // Look 1 reaches look 2 by way of look 3. It fades out first; on the next update look
            // 3, still at alpha 0, passes its fade test at once and hands over to look 2 if the
            // state is still 3 or more.
            if (state >= 3) {
                AddScale(ornament, -0.05f);
                if (FadeStepBelow25(ornament)) {
                    SetScale(ornament, 1.5f);
                    SwitchLook(ornament, kOrnamentLook3);
                    return false;
                }
            } else if (state == 2) {
                // Look 3 doesn't write the X and Y rotations, so a tilt left from here would stay
                // for as long as it shows.
                ornament.rotationX = ornament.rotationY = 0.0f;
                SwitchLook(ornament, kOrnamentLook3);
                return false;
            } else if (state == 1) {
                SetScale(ornament, 1.0f);
                SetAlpha(ornament, Alpha(ornament) >= 245 ? 255 : Alpha(ornament) + 10);
            }
            return true;
        case kOrnamentLook2:
            if (state == 1) {
                ScaleDownTo1(ornament);
                if (FadeStepBelow25(ornament)) {
                    SetScale(ornament, 1.0f);
                    ornament.objectValues[0] = ornament.objectValues[1] = 0.0f;
                    SwitchLook(ornament, kOrnamentLook1);
                    return false;
                }
            } else if (state == 2) {
                ornament.rotationX = ornament.rotationY = 0.0f;
                SwitchLook(ornament, kOrnamentLook3);
                return false;
            } else if (state >= 3) {
                ScaleDownTo1(ornament);
                SetAlpha(ornament, Alpha(ornament) >= 205 ? 255 : Alpha(ornament) + 50);
            }
            return true;
        case kOrnamentLook3:
            if (state == 1) {
                SetScale(ornament, 1.0f);
                if (FadeStepBelow25(ornament)) {
                    ornament.objectValues[0] = ornament.objectValues[1] = 0.0f;
                    SwitchLook(ornament, kOrnamentLook1);
                    return false;
                }
            } else if (state >= 3) {
                if (FadeStepBelow25(ornament)) {
                    SetScale(ornament, 1.0f);
                    SwitchLook(ornament, kOrnamentLook2);
                }
                // False even while the fade is still going, so the animation stands still until
                // the look changes; the spin in UpdateOrnament has already been applied.
                return false;
            } else if (state == 2) {
                SetAlpha(ornament, 255);
                SetScale(ornament, 1.0f + Ratio(0.5f * static_cast<float>(owner.gaugeValue),
                                                static_cast<float>(owner.gaugeMax)));
            }
            return true;
        default:
            return true;
    }
}

// The ornament's ending: it spins, grows and fades out. False when it ended.
bool OrnamentEnding(CharacterObjectExBase& object) {
    object.rotationZ += 4.0f;
    AddScale(object, 0.1f);
    return FadeOut(object, 15);
}

void UpdateOrnament(CharacterObjectExBase& ornament, const CharacterEx& owner) {
    float& v0 = ornament.objectValues[0];
    float& v1 = ornament.objectValues[1];
    switch (ornament.sequenceIndex) {
        case kOrnamentLook1:
            ornament.rotationZ += 1.0f;
            v0 += 1.0f;
            // The tilt uses the V1 of the previous update, as V1 is recomputed after it. V0 is the
            // direction of the lean and turns by 1 degree per update, while V1, its size, swings
            // between 30 and -30.
            ornament.rotationX = CosDeg(v0) * v1;
            ornament.rotationY = SinDeg(v0) * v1;
            v1 = CosDeg(v0 * 0.5f) * 30.0f;
            break;
        case kOrnamentLook2:
            ornament.rotationZ += 2.0f;
            ornament.rotationX = ornament.rotationY = 0.0f;
            v0 += 1.0f;
            break;
        default:
            ornament.rotationZ += 3.0f;
            v0 += 2.0f;
            v1 = CosDeg(v0 * 0.5f) * 45.0f;
            break;
    }
    if (ornament.objectCounters[0] == 0) {
        // Following the owner stops once C0 is set, so the ending plays where the ornament last
        // stood. An owner at y = -30 gives y = 100, the lower limit.
        ornament.x = std::clamp(owner.x, 0.0f, kStageRight);
        ornament.y = std::max(owner.y + 100.0f, 100.0f);
        if (!FollowGaugeState(ornament, owner))
            return;
    }
    if (ornament.objectCounters[0] == 1 && !OrnamentEnding(ornament))
        return;
    StepEndOnWrap(ornament);
}

// A part copies its parent ornament and shows the look three sequences above the parent's.
void UpdateOrnamentPart(CharacterObjectExBase& part, const CharacterEx& owner) {
    // Read before C0 is copied from the parent, so a part that picks up the ending here starts it
    // on its next update. From then on it no longer looks at the parent.
    const bool ending = part.objectCounters[0] == 1;
    part.objectValues[0] += 1.0f;
    switch (part.sequenceIndex) {
        case kPartLook1:
            part.rotationZ += 1.0f;
            break;
        case kPartLook2:
            part.rotationZ += 2.0f;
            part.rotationX = part.rotationY = 0.0f;
            break;
        default:
            part.rotationZ += 3.0f;
            break;
    }
    if (ending) {
        if (OrnamentEnding(part))
            StepEndOnWrap(part);
        return;
    }
    const CharacterObjectExBase* parent = part.parentObject;
    if (parent == nullptr) {
        End(part);
        return;
    }
    part.objectCounters[0] = parent->objectCounters[0];
    // Outside sequence 5 the two axes are exchanged: a parent tilted 30 about X and 0 about Y
    // gives a part tilted 0 and 30.
    const bool swapped = part.sequenceIndex != kPartLook2;
    part.rotationX = swapped ? parent->rotationY : parent->rotationX;
    part.rotationY = swapped ? parent->rotationX : parent->rotationY;
    part.x = parent->x;
    part.y = parent->y;
    part.scaleX = parent->scaleX;
    part.scaleY = parent->scaleY;
    SetAlpha(part, Alpha(*parent));
    // Replaces the scale just copied and grows twice as fast as the ornament in look 3: at 100 of
    // 200 the part is at 1.5, the ornament at 1.25.
    if (part.sequenceIndex == kPartLook3)
        SetScale(part, 1.0f + Ratio(static_cast<float>(owner.gaugeValue), static_cast<float>(owner.gaugeMax)));
    const int16_t look = static_cast<int16_t>(parent->sequenceIndex + (kPartLook1 - kOrnamentLook1));
    // Parent sequence 2 gives 5. SetSequence is called only on a change, so a part already in the
    // right look keeps playing.
    if (look != part.sequenceIndex && look >= kPartLook1 && look <= kPartLook3)
        part.SetSequence(look);
    StepEndOnWrap(part);
}

}  // namespace

void StartGaugeOrnament(CharacterObjectExBase& object) {
    EnterChosenSequence(object);
    object.freezeExempt = 1;
    if (object.sequenceIndex == kOrnamentLook1) {
        SetAlpha(object, 0);
        // Made as a child because UpdateOrnamentPart reads parentObject and ends the part when
        // that is null. Only an ornament started in look 1 gets a part.
        SpawnChild(object, kGaugeOrnament, object.x, object.y, 1, 2, 0.0f, 0.0f, AsParam(kPartLook1));
    }
}

void UpdateGaugeOrnament(CharacterObjectExBase& object) {
    const CharacterEx& owner = *object.ownerFighter;
    if (object.sequenceIndex >= kOrnamentLook1 && object.sequenceIndex <= kOrnamentLook3)
        UpdateOrnament(object, owner);
    else if (object.sequenceIndex >= kPartLook1 && object.sequenceIndex <= kPartLook3)
        UpdateOrnamentPart(object, owner);
    else
        StepEndOnWrap(object);
}

void StartCounterDisplay(CharacterObjectExBase& object) {
    EnterChosenSequence(object);
    object.freezeExempt = 1;
    object.screenSpace = 1;
    const CharacterEx& owner = *object.ownerFighter;
    if (owner.life <= 0) {
        End(object);
        return;
    }
    const int16_t value = owner.counterDisplayValue;
    switch (object.sequenceIndex) {
        case kCounterBase:
            Spawn(object, kCounterDisplay, object.x, object.y + 10.0f, 1, 3, 0.0f, 0.0f, AsParam(kTens));
            Spawn(object, kCounterDisplay, object.x, object.y + 10.0f, 1, 3, 0.0f, 0.0f, AsParam(kOnes));
            break;
        case kTens:
            if (value <= 10)
                object.SetSequence(kTensSwitched);
            // The frame index is the digit: 37 shows frame 3 here and frame 7 in the ones. Below 0
            // the ones remainder could be a negative index, so the frame is left alone.
            if (value >= 0)
                object.SetFrame(static_cast<int16_t>(value / 10));
            break;
        case kOnes:
            if (value <= 10) {
                object.SetSequence(kOnesSwitched);
                object.x -= kOnesShift;
            }
            if (value >= 0)
                object.SetFrame(static_cast<int16_t>(value % 10));
            break;
        case kCounterBurst:
            SetScale(object, 0.5f);
            // V0 is the growth per update. It is multiplied by 0.92 each time, so the scale goes
            // 0.5, 0.75, 0.98, 1.1916 and slows down.
            object.objectValues[0] = 0.25f;
            break;
        default:
            break;
    }
}

void UpdateCounterDisplay(CharacterObjectExBase& object) {
    const int16_t sequence = object.sequenceIndex;
    // The counter leaves with the HUD when it slides out.
    if (sequence >= kCounterBase && sequence <= kOnesSwitched && battle_link::HudSlidingOut()) {
        End(object);
        return;
    }
    const int16_t value = object.ownerFighter->counterDisplayValue;
    float& v0 = object.objectValues[0];
    switch (sequence) {
        case kCounterBase:
            if (object.objectCounters[0] != 0)
                return;
            if (value < 0) {
                End(object);
                return;
            }
            if (value <= 9) {
                UseTint(object);
                PulseRed(object);
                v0 += 8.0f;
                if (value <= 5)
                    v0 += 8.0f;
            } else {
                object.filterMode = 0;
                v0 = 0.0f;
            }
            SetScale(object, 1.0f);
            return;
        // The digits return without StepEndOnWrap, since a step could move them off the frame that
        // stands for their digit.
        case kTens:
            if (value <= 9) {
                object.SetSequence(kTensSwitched);
                SetAlpha(object, 0);
            }
            if (value >= 0)
                object.SetFrame(static_cast<int16_t>(value / 10));
            return;
        case kTensSwitched:
            // Below 0 the switched tens digit stays, invisible, until the HUD slides out: only
            // the base and the ones digit end with the count.
            if (value <= 9)
                SetAlpha(object, 0);
            if (value >= 0)
                object.SetFrame(static_cast<int16_t>(value / 10));
            return;
        case kOnes:
            if (value <= 9) {
                // The shift happens once: the next update runs the switched sequence, which
                // doesn't move x.
                object.SetSequence(kOnesSwitched);
                object.x -= kOnesShift;
            }
            if (value >= 0)
                object.SetFrame(static_cast<int16_t>(value % 10));
            return;
        case kOnesSwitched:
            if (value < 0)
                End(object);
            else
                object.SetFrame(static_cast<int16_t>(value % 10));
            return;
        case kCounterFadeAway:
            // Holds its alpha until sequenceElapsed reaches 120, then loses 5 per update. The
            // animation keeps stepping meanwhile, so the object ends on whichever comes first, the
            // wrap or the end of the fade.
            if (object.sequenceElapsed >= 120 && !FadeOut(object, 5))
                return;
            StepEndOnWrap(object);
            return;
        case kCounterBurst:
            AddScale(object, v0);
            v0 *= 0.92f;
            // The result can be dropped, as nothing follows the fade. From alpha 255 the object
            // ends on the 26th update.
            FadeOut(object, 10);
            return;
        default:
            return;
    }
}

}  // namespace shared_objects
