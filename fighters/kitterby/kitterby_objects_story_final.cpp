// Kitterby's objects of her final spell and its scenes:
//   940  the hue orbs of the attack loop 751 (0, small 4, large 5, which guards give back): they
//        grow, stay armed until they hit, 300 frames pass, the countdown runs out or she is hurt,
//        then slow, shrink and fade; the companions (1, 2) an orb makes as it starts.
//   941  the geyser: the launcher (3) under the opponent throws sparks, then sends the column (2)
//        up out of the ground, which erupts into debris (0, 1) after 60 frames, when she is hurt or
//        when the countdown has run out.
//   948  the background scroller that her risen-again get-up leaves: faster and faster, wrapping.
//   949  the countdown keeper: one second of the countdown every 60 frames while she stands, the
//        last ten called out.
//   970  the sparkles (0, 1) of every story barrage, gathering into her hand, and the stage
//        pieces of the scenes: the rising floor (2, which carries the whole stage's floor), the
//        rising backdrop (3), the scrolling wall (4), the cloud maker (5) and its clouds (6), the
//        scrolling panels (7..10).
//   999  the carrier of scenario code 8, which sweeps her off the stage (0, 1; 4 flies off at its
//        own speeds).
// Fields: 940 objectCounters[0] its stage (0 growing, 1 armed, 2 spent), [1] its frames alive.
// 941 objectValues[0] the spin. 948 objectValues[0] the offset, [1] its step. 970
// objectCounters[0] the sparkle's state (0 appearing, 1 shown, 2 vanishing) or a panel has made
// the next; [1] the frames a sparkle was shown; objectValues[0] the sparkle's spin, the floor's or
// backdrop's rise or the wall's scroll, [1], [2] the hand point a sparkle gathers into.
#include <algorithm>

#include "battle/environment.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighter/story_countdown.h"
#include "fighters/kitterby/kitterby_ids.h"
#include "fighters/kitterby/kitterby_object.h"
#include "fighters/kitterby/kitterby_object_steps.h"

namespace {

using shared_objects::DiceF;

constexpr int16_t kScroller = 948;
constexpr int16_t kCarrier = 999;
constexpr int32_t kLayerBackdrop = -2;

int16_t Countdown(const KitterbyObject& o) {
    return o.ownerFighter != nullptr ? o.ownerFighter->counterDisplayValue : int16_t{0};
}

// ---- 940 ----

void StartFinalOrb(KitterbyObject& o) {
    o.rotationZ = o.P(0);
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 0:
        case 5: {
            shared_objects::SetScale(o, 0.1f);
            o.Velocity();
            const float a = DiceF(360);
            o.Create(kFinalOrb, o.x, o.y, 1, a, 0.0f, 1.0f, o.P(3));
            o.Create(kFinalOrb, o.x, o.y, 1, a, 0.0f, 2.0f, o.P(3));
            o.sequenceElapsed = TruncToInt(o.P(3));
            return;
        }
        case 4:
            shared_objects::SetScale(o, 0.1f);
            o.Velocity();
            static_cast<void>(DiceF(360));  // drawn, not used
            o.sequenceElapsed = TruncToInt(o.P(3));
            return;
        case 1:
            o.SetHueColor(TruncToInt(o.P(3)));
            return;
        default:
            return;
    }
}

void UpdateFinalOrb(KitterbyObject& o) {
    const int16_t s = o.sequenceIndex;
    if (s == 0 || s == 4 || s == 5) {
        if (OwnerHurt(o)) {
            o.objectCounters[0] = 2;
            o.hitCounter = 0;
        }
        const KitterbyObject::HueOrbShape shape{s == 5 ? 0.5f : 0.1f, s == 5 ? 3.0f : s == 4 ? 1.0f : 2.0f, 300,
                                                s == 5};
        o.RunHueOrb(shape, Countdown(o) > 0);
    } else if (s == 1 || s == 2) {
        shared_objects::MultiplyScale(o, 0.95f);
        o.FadeBelow(20, 21);
    }
    if (shared_objects::Ended(o))
        return;
    shared_objects::Move(o);
    o.Step();
}

// ---- 941 ----

void RunLauncher(KitterbyObject& o) {
    if (OwnerHurt(o)) {
        shared_objects::End(o);
        return;
    }
    if (o.sequenceElapsed <= 60 && shared_objects::Dice(100) < 16) {
        const float angle = DiceF(10) - 95.0f;
        const float speed = DiceF(2);
        const float sequence = shared_objects::Dice(100) > 5 ? 1.0f : 0.0f;
        o.Create(kGeyser, o.x, o.y, 1, angle, speed, sequence);
    }
    if (o.sequenceElapsed >= 120) {
        o.OwnerSE(22);
        const float angle = DiceF(10) - 95.0f;
        o.Create(kGeyser, o.x, -1380.0f, 1, angle, 0.0f, 2.0f);
        shared_objects::End(o);
    }
}

void RunColumn(KitterbyObject& o) {
    o.vy = -0.15f * o.y;
    o.CheckGuardedCount(0);
    if (o.sequenceElapsed <= 59 && !OwnerHurt(o) && Countdown(o) >= 1)
        return;
    o.ShakeCamera(10.0f);
    o.OwnerSE(41);
    for (int i = 0; i < 30; ++i) {
        const float angle = -DiceF(180);
        const float speed = 0.1f * DiceF(60);
        const float sequence = shared_objects::Dice(100) > 5 ? 1.0f : 0.0f;
        const float atY = o.y - 200.0f + 50.0f * static_cast<float>(i) + DiceF(30);
        const float atX = o.x + 50.0f - DiceF(100);
        o.Create(kGeyser, atX, atY, 1, angle, speed, sequence);
    }
    shared_objects::End(o);
}

void UpdateGeyser(KitterbyObject& o) {
    switch (o.sequenceIndex) {
        case 3:
            RunLauncher(o);
            break;
        case 2:
            RunColumn(o);
            break;
        default:
            o.objectValues[0] *= 1.02f;
            o.rotationZ += o.objectValues[0];
            o.vy += 0.5f;
            if (o.y > 1280.0f)
                shared_objects::End(o);
            break;
    }
    if (shared_objects::Ended(o))
        return;
    shared_objects::Move(o);
    o.Step();
}

// ---- 948, 949 ----

void UpdateScroller(KitterbyObject& o) {
    o.objectValues[1] = std::min(30.0f, o.objectValues[1] + 0.5f);
    o.objectValues[0] += o.objectValues[1];
    if (o.objectValues[0] >= 2400.0f)
        o.objectValues[0] -= 1200.0f;
    Environment::SetBackgroundOffset(0.0f, o.objectValues[0]);
}

// ---- 970 ----

void StartSparkle(KitterbyObject& o) {
    o.rotationZ = DiceF(360);
    o.objectValues[0] = DiceF(12) - 6.0f;
    shared_objects::SetScale(o, 0.5f + 0.1f * DiceF(15));
    if (const Kitterby* owner = o.Owner()) {
        o.objectValues[1] = owner->HandX();
        o.objectValues[2] = owner->HandY();
    }
}

void RunSparkle(KitterbyObject& o) {
    enum : int16_t { kAppearing = 0, kShown = 1, kVanishing = 2 };
    int16_t& state = o.objectCounters[0];
    o.P(1) *= 0.95f;
    shared_objects::MultiplyScale(o, 0.98f);
    o.rotationZ += o.objectValues[0];
    if (OwnerHurt(o))
        state = kVanishing;
    if (state == kAppearing) {
        // The frame that reaches full alpha shows it (state 1).
        shared_objects::FadeIn(o, 15, shared_objects::FadeInShown::AtFull);
    } else if (state == kShown) {
        ++o.objectCounters[1];
        state = kVanishing;
    } else if (!o.FadeBelow(5, 6)) {
        return;
    }
    o.x = o.objectValues[1] + static_cast<float>(o.direction) * CosDeg(-o.P(0)) * o.P(1);
    o.y = o.objectValues[2] + SinDeg(-o.P(0)) * o.P(1);
    o.Step();
}

void StartStagePiece(KitterbyObject& o) {
    switch (o.sequenceIndex) {
        case 0:
        case 1:
            StartSparkle(o);
            return;
        case kRisingBackdrop:
            shared_objects::SetAlpha(o, 0);
            return;
        case kScrollingWall:
            o.screenSpace = 0;
            return;
        case kCloudMaker:
            o.screenSpace = 1;
            return;
        default:
            if (o.sequenceIndex >= kFirstPanel && o.sequenceIndex <= kLastPanel)
                o.screenSpace = 1;
            return;
    }
}

// The floor of the whole stage rides up with it for 60 frames, then is put back at 0.
void RunRisingFloor(KitterbyObject& o) {
    o.y = std::min(1280.0f, o.y + o.objectValues[0]);
    o.objectValues[0] += 1.5f;
    o.scaleX += 0.05f;
    o.scaleY += 0.02f;
    Environment::SetFloorHeight(0.0f, 1280.0f, o.y);
    if (o.sequenceElapsed > 59) {
        Environment::SetFloorHeight(0.0f, 1280.0f, 0.0f);
        shared_objects::End(o);
    }
}

void RunRisingBackdrop(KitterbyObject& o) {
    o.objectValues[0] = std::min(10.0f, o.objectValues[0] + 1.5f);
    o.ShakeCamera(o.objectValues[0]);
    FadeInBy(o, 5);
    o.scaleY += 0.05f;
    if (o.sequenceElapsed == 120) {
        const float words[] = {0.0f, 0.0f, static_cast<float>(kRisingFloor)};
        o.CreateObject(kStagePiece, 640.0f, 0.0f, 1, static_cast<uint8_t>(kLayerBackdrop), words, 3);
        o.ShakeCamera(20.0f);
    }
    if (o.sequenceElapsed > 179)
        shared_objects::End(o);
}

void RunCloudMaker(KitterbyObject& o) {
    if (o.sequenceElapsed % 40 != 0)
        return;
    const int8_t facing = shared_objects::Dice(100) > 50 ? int8_t{-1} : int8_t{1};
    const float atX = 320.0f + DiceF(640);
    const float words[] = {0.0f, 0.0f, static_cast<float>(kCloud)};
    o.CreateObject(kStagePiece, atX, -640.0f, facing, 1, words, 3);
}

void RunPanel(KitterbyObject& o) {
    const int16_t s = o.sequenceIndex;
    if (o.y <= 0.0f && s < kLastPanel && o.objectCounters[0] == 0) {
        o.objectCounters[0] = 1;
        const float words[] = {0.0f, 0.0f, static_cast<float>(s + 1)};
        o.CreateObject(kStagePiece, 0.0f, 511.0f, 1, static_cast<uint8_t>(kLayerBackdrop), words, 3);
    }
    if (o.y <= -512.0f) {
        shared_objects::End(o);
        return;
    }
    o.y -= 0.375f;
    if (s == kLastPanel)
        o.y = std::max(0.0f, o.y);
}

void UpdateStagePiece(KitterbyObject& o) {
    switch (o.sequenceIndex) {
        case 0:
        case 1:
            RunSparkle(o);
            return;
        case kRisingFloor:
            RunRisingFloor(o);
            break;
        case kRisingBackdrop:
            RunRisingBackdrop(o);
            break;
        case kScrollingWall:
            o.objectValues[0] -= 30.0f;
            if (o.ownerFighter != nullptr && o.ownerFighter->action == 750) {
                shared_objects::End(o);
                return;
            }
            if (o.Step())
                o.SetSpriteRect(0.0f, o.objectValues[0], 1280.0f, 960.0f);
            return;
        case kCloudMaker:
            RunCloudMaker(o);
            break;
        case kCloud:
            o.y += 75.0f;
            if (o.y > 640.0f && !o.Fade(8))
                return;
            break;
        default:
            RunPanel(o);
            break;
    }
    if (shared_objects::Ended(o))
        return;
    o.Step();
}

// ---- 999 ----

void UpdateCarrier(KitterbyObject& o) {
    const int16_t s = o.sequenceIndex;
    if (s == 0 || s == 1) {
        if (o.ownerFighter != nullptr)
            o.ownerFighter->x = o.x;
        if (o.x > 1480.0f || o.x < -200.0f) {
            shared_objects::End(o);
            return;
        }
        if (s == 1)
            o.vy -= o.ay;
    }
    shared_objects::Move(o);
    if (o.Step() && o.Begun(1)) {
        o.vx = 15.0f;
        o.vy = 15.0f;
        o.ay = 0.2f;
    }
}

}  // namespace

bool KitterbyObject::StartFinalSpellObject() {
    switch (action) {
        case kFinalOrb:
            StartFinalOrb(*this);
            return true;
        case kGeyser:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex <= 1) {
                scaleX = 0.75f + 0.01f * DiceF(125);
                scaleY = 0.75f + 0.01f * DiceF(125);
                rotationZ = DiceF(360);
                objectValues[0] = DiceF(3) - 5.0f;
                Velocity();
            } else if (sequenceIndex == 2) {
                hitCounter = 1;
                scaleY = 10.0f;
            }
            return true;
        case kStagePiece:
            shared_objects::EnterChosenSequence(*this);
            StartStagePiece(*this);
            return true;
        case kCarrier:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 4) {
                vx = P(0);
                vy = P(1);
            }
            return true;
        default:
            return false;
    }
}

bool KitterbyObject::UpdateFinalSpellObject() {
    switch (action) {
        case kFinalOrb:
            UpdateFinalOrb(*this);
            return true;
        case kGeyser:
            UpdateGeyser(*this);
            return true;
        case kScroller:
            UpdateScroller(*this);
            return true;
        case kCountdownKeeper:
            shared_objects::TickStoryCountdown(*this, 3);
            return true;
        case kStagePiece:
            UpdateStagePiece(*this);
            return true;
        case kCarrier:
            UpdateCarrier(*this);
            return true;
        default:
            return false;
    }
}
