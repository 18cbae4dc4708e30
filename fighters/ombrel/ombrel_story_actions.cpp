// Ombrel's story actions: the rings of orbs 710, the blossom of orbs 720, the teleports 725 (ahead)
// and 726 (back) that fade her out and in again, the jump to the middle of the stage 730 and the
// hover there 731 under which the waves fall, the declaration 770, the dash 707, the hop back 708,
// the landing 709, the drop entrance 795 and the entrances from above 797 and 798. Each ends in the
// story idle 700 (797 in 0). Their start values, and those of the shared story actions 700..706.
//
// Fields: actionCounters[0] the frames of 730's jump and 709's stops; actionValues[0] the orbs of
// 720's blossom, [1] its turn, 731's height, [2] 731's sway.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/ombrel/ombrel_ids.h"

namespace {

constexpr int16_t kRingOrb = 900;
constexpr int16_t kAura = 922;
// Both 730 and 731 use this value: the jump works out its speed to arrive here, and the hover then
// sets x to it every frame, so the two must agree.
constexpr float kStageMiddleX = 640.0f;

// Clamped to 0..3 because the result indexes the four-entry tables kLength and kPace; a fifth
// difficulty would need a new row in both.
int32_t Difficulty() {
    return std::clamp(static_cast<int32_t>(BattleStateInstance.difficulty), 0, 3);
}

// The dust of the dashes: the height drawn first, then the spread.
void Dust(Ombrel& f, int8_t facing) {
    // Each draw has a statement of its own because C++ leaves the order of evaluation of call
    // arguments open. The dust lands 0 to 199 above her y and from 49 below her x to 50 above it.
    const auto up = static_cast<float>(RandomU32() % 200u);
    const auto spread = static_cast<float>(RandomU32() % 100u);
    f.SpawnEffect(124, f.x + 50.0f - spread, f.y + up, facing, 1);
}

// The next sequence; past the last one the action has ended.
void NextOrIdle(Ombrel& f) {
    if (f.NextSequence())
        f.SetAction(kActionStoryIdle);
}

// Looks one move ahead: true when this frame's vy would carry her to the floor or through it, so
// callers put y on the floor themselves. The test on vy keeps a rise, or standing with no vertical
// speed, from counting as a landing.
bool Landing(const Ombrel& f) {
    return f.y + f.vy <= f.GetFloorHeight() && f.vy < 0.0f;
}

// ---- 707, 708, 709 ----

void UpdateStoryDash(Ombrel& f) {
    // The burst of 15 set at frame 3 wears off by 0.5 a frame and settles at 12 after six frames.
    if (f.vx > 12.0f)
        f.vx = std::max(12.0f, f.vx - 0.5f);
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 3)) {
        f.vx = 15.0f;
        f.SpawnEffect(125, f.AheadX(80.0f), f.y + 80.0f, f.direction, 1);
        f.SpawnEffect(126, f.x, f.y + 80.0f, f.direction, 1);
        f.PlaySE(31);
    }
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed % 5 == 0)
            Dust(f, f.direction);
        if (f.sequenceElapsed >= 31)
            f.NextSequence();
    } else if (f.sequenceIndex == 2) {
        // From the cruising speed of 12 this takes 24 frames to reach a stop; the max keeps her
        // from sliding backward.
        f.vx = std::max(0.0f, f.vx - 0.5f);
    }
}

// Landed, it slides to a stop in sequence 2; there it falls no more, so that the landing, which
// would start sequence 2 again each frame, lets the hop end.
void UpdateStoryHopBack(Ombrel& f) {
    // The hop's -14 shrinks by 2 a frame, so the slide ends after seven frames, and the min stops
    // it at 0 instead of turning it forward.
    if (f.sequenceIndex == 2)
        f.vx = std::min(0.0f, f.vx + 2.0f);
    if (!f.IsGrounded() && f.sequenceElapsed % 5 == 0)
        Dust(f, static_cast<int8_t>(-f.direction));
    if (f.sequenceIndex != 2) {
        f.vy -= 0.5f;
        if (Landing(f)) {
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            f.SetSequence(2);
            return;
        }
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.vx = -14.0f;
        f.vy = 4.0f;
        f.SpawnEffect(125, f.x, f.y + 80.0f, static_cast<int8_t>(-f.direction), 1);
        f.SpawnEffect(126, f.x, f.y + 80.0f, static_cast<int8_t>(-f.direction), 1);
        f.PlaySE(31);
    }
}

// Sequence 0 is the fall, 1 the slide on the speed she arrived with, and the sequences after it a
// small hop back. The fall clears vy alone on landing, since the slide needs vx.
void UpdateStoryLanding(Ombrel& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0) {
        f.vy -= f.ay;
        if (Landing(f)) {
            NextOrIdle(f);
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            return;
        }
    } else if (s == 1) {
        f.vx -= 0.75f;
        if (f.vx <= 0.0f) {
            f.vx = 0.0f;
            // vx stays at 0 once stopped, so the count goes up each frame from then on: 1 on the
            // frame she stops, 2 on the next, when the hop starts. The exact test relies on the
            // count being zeroed when 709 starts.
            if (++f.actionCounters[0] == 2) {
                NextOrIdle(f);
                f.vx = -5.0f;
                f.vy = 5.0f;
            }
        }
    } else {
        // With 5 up and 0.25 lost a frame, the hop comes back to a level floor after about 40
        // frames, some 200 behind where it began.
        f.vy -= 0.25f;
        if (Landing(f)) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            NextOrIdle(f);
            return;
        }
    }
    f.StepAnimationInto(kActionStoryIdle);
}

// ---- 710: rings of nine orbs that close on her hand, then roll at the opponent ----

void RingOfOrbs(Ombrel& f, bool soundEach) {
    // One random turn is shared by the whole ring, so the nine angles stay 40 degrees apart and
    // close the circle: a base of 10 gives 10, 50, 90 and so on to 330.
    const auto base = static_cast<float>(RandomInt(360));
    for (int i = 0; i < 9; ++i) {
        if (soundEach || i == 0)
            f.PlayCharacterSE(13);
        f.SpawnObject(kRingOrb, f.AheadX(300.0f * CosDeg(static_cast<float>(60 * i)) + 50.0f),
                      f.y + 170.0f + 300.0f * SinDeg(static_cast<float>(i - 6)), f.direction, 1,
                      base + 40.0f * static_cast<float>(i), 700.0f, 0.0f);
    }
}

void UpdateRings(Ombrel& f) {
    // Rings at these frames of sequence 1 by difficulty, and its length.
    static constexpr int32_t kLength[] = {90, 120, 150, 180};
    if (f.sequenceIndex == 1) {
        const int32_t d = Difficulty();
        const int32_t e = f.sequenceElapsed;
        // Difficulties 0 and 1 send one ring, 2 sends rings at 0 and 60, and 3 sends them at 0, 60
        // and 120. With the lengths above, that leaves 90, 120, 90 and 60 frames after the last
        // ring. The lower two play the sound for each orb, the higher two once a ring.
        if (e == 0 || (d >= 2 && e == 60) || (d == 3 && e == 120))
            RingOfOrbs(f, d <= 1);
        if (e >= kLength[d])
            f.NextSequence();
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kRingOrb, f.AheadX(50.0f), f.y + 170.0f, f.direction, 1, 0.0f, 0.0f, 4.0f);
        f.SpawnObject(kRingOrb, f.AheadX(50.0f), f.y + 170.0f, f.direction, 1, 0.0f, 0.0f, 5.0f);
    }
}

// ---- 720: a leap and a blossom of orb pairs, more and closer the harder the battle ----

void Blossom(Ombrel& f) {
    struct Pace {
        int32_t every;
        float turn;
    };
    static constexpr Pace kPace[] = {{20, 20.0f}, {15, 15.0f}, {10, 12.0f}, {5, 10.0f}};
    const Pace pace = kPace[Difficulty()];
    const int32_t e = f.sequenceElapsed;
    // Drawn before the first pair, which is due on this same frame and already uses it.
    if (e == 0)
        f.actionValues[1] = static_cast<float>(RandomInt(360));
    // actionValues[0] counts the pairs sent and so also sets the angle of the next. Over frames 0
    // to 210, difficulty 0 sends 11 pairs 20 degrees apart, and difficulty 3 sends 43 pairs 10
    // degrees apart, so the sequence's length ends the blossom well before the limit on the count.
    if (e % pace.every == 0 && f.actionValues[0] <= 100.0f) {
        f.PlayCharacterSE(10);
        const float angle = f.actionValues[0] * pace.turn + f.actionValues[1];
        f.SpawnObject(kBlossomOrb, f.x, f.y + 120.0f, f.direction, 1, angle, 6.0f, 0.0f);
        f.SpawnObject(kBlossomOrb, f.x, f.y + 120.0f, f.direction, 1, angle, 6.0f, 5.0f);
        f.actionValues[0] += 1.0f;
    }
    if (e >= 210)
        f.NextSequence();
}

void UpdateBlossom(Ombrel& f) {
    const int16_t s = f.sequenceIndex;
    // The rise slows but is held at 1 or more, so she keeps climbing through this frame of the
    // animation: a start of 14 at 0.25 a frame takes 52 frames to get down to 1.
    if (s == 0 && f.frameIndex == 2 && f.vy > 0.0f)
        f.vy = std::max(1.0f, f.vy - f.ay);
    if (s == 1)
        Blossom(f);
    if (s == 2 || s == 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(4);
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            return;
        }
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1))
        f.ClearMotion();
    // Her fall gets its gravity here. If she is already on the floor there is nothing to fall
    // through, and she goes straight to the idle without the landing in sequence 4.
    if (f.SequenceBegins(3)) {
        if (f.y > f.GetFloorHeight()) {
            f.ay = 0.2f;
        } else {
            f.SetAction(kActionStoryIdle);
            return;
        }
    }
    if (f.FrameBegins(0, 2)) {
        f.vy = static_cast<float>(RandomInt(13) + 2);
        f.ay = 0.25f;
    }
}

// ---- 725, 726: she fades out, moves 250 to 550 ahead or back, and fades in ----

void UpdateTeleport(Ombrel& f) {
    // Steps of 6 do not divide 255, so both ends are clamped: fading out goes 255, 249 and so on
    // to 3, then 0; fading in goes 0, 6 and so on to 252, then 255. Each way takes 43 frames,
    // which sequences 1 and 3 must last for a full fade.
    const int32_t alpha = shared_objects::Alpha(f);
    if (f.sequenceIndex == 1)
        shared_objects::SetAlpha(f, alpha < 6 ? 0 : alpha - 6);
    else if (f.sequenceIndex == 3)
        shared_objects::SetAlpha(f, alpha >= 250 ? 255 : alpha + 6);
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1))
        f.PlayCharacterSE(55);
    // The move waits until the fade-out of sequence 1 is over and comes just as the fade-in
    // starts. It is made on the stage's x whatever her facing: 725 raises x, 726 lowers it.
    if (f.SequenceBegins(3)) {
        const auto distance = static_cast<float>(RandomInt(300) + 250);
        f.x += f.action == 725 ? distance : -distance;
        f.PlayCharacterSE(55);
    }
}

// ---- 730, 731: the jump to the middle, the hover ----

void UpdateToTheMiddle(Ombrel& f) {
    if (f.sequenceIndex > 0) {
        f.vy -= f.ay;
        // The count starts once sequence 0 is over, and its 60 must match the divisor of vx below,
        // or the jump would end beside the middle.
        if (++f.actionCounters[0] == 60) {
            f.ClearMotion();
            f.SetAction(731);
            return;
        }
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.direction = -1;
        // vx runs along her facing, which has just been set to -1, hence the minus sign. From x
        // 340 it is -5, which moves her 5 a frame toward larger x and covers the 300 in 60 frames.
        // With 18.5 up and 0.5 of gravity, those frames leave her about 225 higher, still in the
        // air for the hover.
        f.vx = -(kStageMiddleX - f.x) / 60.0f;
        f.vy = 18.5f;
        f.ay = 0.5f;
    }
}

// The sparks gathering on her: on a diagonal line through the point 100 above her.
void Gathering(Ombrel& f) {
    const auto r = static_cast<float>(RandomInt(360));
    const auto d = static_cast<float>(RandomInt(250) + 50);
    const float along = d * CosDeg(-r);
    f.SpawnObject(kAura, f.AheadX(along), f.y + 100.0f + along, f.direction, kLayerBehind, r, d, 3.0f);
}

void UpdateHover(Ombrel& f) {
    f.x = kStageMiddleX;
    const int16_t s = f.sequenceIndex;
    if (s == 0 && f.frameIndex < 3 && f.sequenceElapsed % 5 == 0)
        Gathering(f);
    if (s == 1 && f.sequenceElapsed >= 120) {
        f.NextSequence();
        return;
    }
    if (s == 2) {
        // y is set from the stored height instead of being added to, so the sway cannot drift. One
        // swing takes 120 frames; its width starts at 0, so there is no jerk, and grows by 0.1 a
        // frame to 60 after 600 frames.
        f.y = f.actionValues[1] + SinDeg(3.0f * static_cast<float>(f.sequenceElapsed)) * f.actionValues[2];
        f.actionValues[2] = std::min(60.0f, f.actionValues[2] + 0.1f);
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.DeclareStoryCard(Ombrel::kCpuState);
        f.SpawnObject(kAura, f.x, f.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 4.0f);
        f.SpawnObject(kAura, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 0.0f);
        f.PlayCharacterSE(17);
    }
    if (f.FrameBegins(1, 2)) {
        f.SpawnObject(kAura, f.x, f.y + 100.0f, f.direction, kLayerBehind, 0.0f, 0.0f, 2.0f);
        f.PlayCharacterSE(18);
    }
}

// ---- 770, 795, 797, 798 ----

void UpdateDeclaration(Ombrel& f) {
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 7))
        f.DeclareStoryCard(Ombrel::kCpuState);
}

// The gravity is a fixed 0.3 here, so this fall does not depend on ay. The return after the
// landing lets sequence 1 start without being stepped on the same frame.
void UpdateDropEntrance(Ombrel& f) {
    if (f.sequenceIndex == 0) {
        f.vy -= 0.3f;
        if (f.HasLanded()) {
            f.SetSequence(1);
            f.PlaySE(30);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            return;
        }
    }
    f.StepAnimationInto(kActionStoryIdle);
}

void UpdateEntranceFromAbove(Ombrel& f) {
    const bool first = f.action == 797;
    if (f.sequenceIndex <= 1) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(2);
            f.PlaySE(30);
            f.y = f.GetFloorHeight();
            // vx is kept, unlike in the drop entrance, because 798 goes on sliding in sequence 2.
            f.vy = 0.0f;
            return;
        }
    }
    if (f.StepAnimationInto(first ? kActionStand : kActionStoryIdle))
        return;
    // The slide of 798 runs toward smaller x and ends at exactly 800: the max stops her from
    // passing it, and if her speed runs out earlier, say at 850, she is put there. Later frames
    // take vx below 0 again, so she is held at 800 until the animation ends.
    if (!first && f.sequenceIndex == 2) {
        f.vx -= 0.75f;
        if (f.vx < 0.0f) {
            f.vx = 0.0f;
            f.x = 800.0f;
        }
        f.x = std::max(f.x, 800.0f);
    }
}

}  // namespace

// Returns true for the actions whose values are set here and false for the rest, 795 among them.
// The counters and values the updates count with must be zeroed here, since those updates compare
// them with fixed numbers.
bool Ombrel::StartStoryValues() {
    switch (action) {
        case kActionStoryIdle:
            return true;
        case 701:
        case 702:
        case 703:
            // With dash momentum left, she carries her speed into these actions.
            if (dashMomentum == 0)
                ClearMotion();
            return true;
        case 704:
        case 707:
            ClearMotion();
            return true;
        case 705:
            vx = 6.0f;
            return true;
        case 706:
            vx = -6.0f;
            return true;
        // The hop gets its speed when sequence 1 begins, so she stands still until then.
        case 708:
            vx = 0.0f;
            actionCounters[0] = 0;
            return true;
        // The speeds are left as they are: the fall and the slide of 709 use up what she brings
        // with her.
        case 709:
            actionCounters[0] = 0;
            return true;
        case 710:
            hitResult = 0;
            ClearMotion();
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            actionCounters[3] = 0;
            actionCounters[4] = 0;
            return true;
        // Shared by two actions: the value is 720's count of pairs, the counter 730's count of
        // jump frames.
        case 720:
        case 730:
            hitResult = 0;
            ClearMotion();
            actionCounters[0] = 0;
            actionValues[0] = 0.0f;
            return true;
        case 725:
        case 726:
            // A slow drift that goes on during the fades, on top of the jump in x at sequence 3.
            vx = action == 725 ? 4.0f : -4.0f;
            actionCounters[0] = 0;
            return true;
        case 731:
            hitResult = 0;
            ClearMotion();
            actionValues[0] = 0.0f;
            actionCounters[0] = 0;
            // The height the jump of 730 reached becomes the middle of the sway.
            actionValues[1] = y;
            actionValues[2] = 0.0f;
            return true;
        case 797:
        case 798:
            PlayCharacterSE(50);
            actionCounters[0] = 0;
            return true;
        default:
            return false;
    }
}

void Ombrel::UpdateStoryAction() {
    switch (action) {
        case 707:
            UpdateStoryDash(*this);
            return;
        case 708:
            UpdateStoryHopBack(*this);
            return;
        case 709:
            UpdateStoryLanding(*this);
            return;
        case 710:
            UpdateRings(*this);
            return;
        case 720:
            UpdateBlossom(*this);
            return;
        case 725:
        case 726:
            UpdateTeleport(*this);
            return;
        case 730:
            UpdateToTheMiddle(*this);
            return;
        case 731:
            UpdateHover(*this);
            return;
        case 770:
            UpdateDeclaration(*this);
            return;
        case 795:
            UpdateDropEntrance(*this);
            return;
        // Meant for 797 and 798, but any action without a case above also ends up here, so a new
        // story action needs a case of its own.
        default:
            UpdateEntranceFromAbove(*this);
            return;
    }
}
