// Gessamy's 623 skills: the rising spin (520) and the spinning dash (521) inside the whirl 815,
// striking again every few frames; the spin that holds the ball 816 while the button is held and
// throws it (525, 526, and from the air 527, 528); and the beam 817 from the edge of the stage with
// ten pillars 810 thrown round her (530, 531, their wind-up shorter with card 109's level).
//
// Fields: actionCounters[0] the frames since the last strike (520, 521) or of the spin (525..528),
// 1 once the beam was fired (530).
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_ids.h"

using namespace gessamy_ids;

namespace {

constexpr int16_t kWhirl = 815;
constexpr int16_t kBall = 816;
constexpr int32_t kSoundGather = 72;
constexpr int32_t kGatherEffect = 138;

void SpinAtWaist(Gessamy& f) {
    f.pivotOffsetX = 0.0f;
    f.pivotOffsetY = kWaist;
}

void Spin(Gessamy& f) {
    if (f.sequenceElapsed % 12 == 0)
        f.PlaySE(kSoundSpin);
    f.rotationZ -= 40.0f;
}

// 520: up in the whirl, down into sequence 4.
void UpdateRisingSpin(Gessamy& f) {
    const bool strong = f.SkillLevel(kCardSpin) >= 3;
    if (f.sequenceIndex == 0 || f.sequenceIndex == 4) {
        f.CheckGroundLost();
    } else if (f.ay != 0.0f) {
        f.vy -= f.ay;
        if (f.sequenceIndex == 1) {
            Spin(f);
            if (f.vy < 10.0f)
                f.vy = 10.0f;
            f.Rearm(strong ? 4 : 5);
        }
        if (f.HasLanded()) {
            f.ResetRenderState();
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(4);
        }
    }
    if (f.SkillEnded())
        return;
    if (f.SequenceBegins(1)) {
        f.PaySkill();
        SpinAtWaist(f);
        f.SpawnObject(kWhirl, f.x, f.y + kWaist, f.direction, kLayerFront, 0.0f, 0.0f, strong ? 2.0f : 1.0f);
        f.vy = 20.0f;
        f.ay = 0.75f;
        f.PlayCharacterSE(12);
    }
    if (f.SequenceBegins(2))
        f.ResetRenderState();
}

// 521: along the floor in the whirl, the slide shorter with card 101's level.
void UpdateSpinningDash(Gessamy& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 1 || f.sequenceIndex == 2) {
        Spin(f);
        if (f.sequenceIndex == 1)
            f.Rearm(5);
    }
    f.vx -= 0.75f;
    if (f.vx < 0.0f)
        f.vx = 0.0f;
    if (f.SkillEnded())
        return;
    if (f.SequenceBegins(1)) {
        f.PaySkill();
        f.SpawnObject(kWhirl, f.x, f.y + kWaist, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
        SpinAtWaist(f);
        f.vx = 20.0f;
        f.PlayCharacterSE(12);
    }
    const int8_t level = f.SkillLevel(kCardSpin);
    if (f.sequenceIndex == 2 && level >= 1 && f.frameTimer >= 20 - level)
        f.NextSequence();
    if (f.SequenceBegins(3))
        f.ResetRenderState();
}

// 525..528: the ball held over her head while she spins (at least 10 frames, at most 120), then
// thrown.
void UpdateBall(Gessamy& f) {
    const bool air = f.action >= 527;
    if (air) {
        if (f.sequenceIndex == 3) {
            f.CheckGroundLost();
        } else {
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.SetSequence(3);
                f.ClearMotion();
                f.y = f.GetFloorHeight();
                f.rotationZ = 0.0f;
                return;
            }
        }
    } else {
        f.CheckGroundLost();
    }
    const bool held = f.SkillButtonHeld(f.SkillIsC() ? kButtonC : kButtonB);
    if (f.sequenceIndex == 1) {
        f.rotationZ -= 40.0f;
        if ((f.actionCounters[0] > 9 && !held) || f.actionCounters[0] > 119) {
            f.NextSequence();
            f.rotationZ = 0.0f;
            return;
        }
        ++f.actionCounters[0];
    }
    if (f.SkillEnded())
        return;
    if (air && f.SequenceBegins(3)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.SequenceBegins(1) && f.actionCounters[0] == 0) {
        static constexpr float kAngles[] = {0.0f, -30.0f, 45.0f, 30.0f};
        f.PaySkill();
        f.SpawnObject(kBall, f.x, f.y + kWaist, f.direction, kLayerFront, kAngles[f.action - 525], 15.0f,
                      f.SkillLevel(kCardBall) >= 4 ? 2.0f : 0.0f);
        SpinAtWaist(f);
        f.PlayCharacterSE(12);
    }
    if (f.FrameBegins(2, air ? 7 : 8)) {
        f.PlayCharacterSE(18);
        f.hitResult = 1;
        if (air) {
            f.ay = 0.5f;
            f.vy = 10.0f;
            f.vx = -6.0f;
        }
    }
}

// The beam from the stage's edge behind her, then ten pillars thrown round her; those thrown
// upward are drawn behind her. The draws: per pillar its angle, then its speed.
void FireBeam(Gessamy& f, float beamSequence) {
    f.PaySkill();
    f.SpawnObject(kBeam, f.direction > 0 ? 0.0f : 1280.0f, f.y + 100.0f, f.direction, kLayerFront, 0.0f, 0.0f,
                  beamSequence);
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(RandomSigned(40) + 36 * i - 20);
        const float speed = static_cast<float>(RandomSigned(8) + 40);
        f.SpawnObject(kPillar, f.x, f.y, f.direction, SinDeg(-a) > 0.0f ? kLayerBehind : kLayerFront, a, speed, 4.0f);
    }
}

// 530, 531.
void UpdateBeam(Gessamy& f) {
    f.CheckGroundLost();
    if (f.SkillEnded())
        return;
    const int8_t level = f.SkillLevel(kCardBeam);
    if (f.SkillIsC()) {
        if (f.FrameBegins(0, 2)) {
            f.PlaySE(kSoundGather);
            f.SpawnEffect(kGatherEffect, f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint))),
                          f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint)), f.direction, 1);
        }
        f.CutFrame(2, level >= 4 ? 30 : level >= 3 ? 40 : level >= 2 ? 50 : 0);
    } else {
        f.CutFrame(2, level >= 4 ? 10 : level >= 3 ? 13 : level >= 2 ? 15 : 0);
    }
    if (!f.FrameBegins(0, 5))
        return;
    FireBeam(f, f.SkillIsC() ? 0.0f : 1.0f);
    if (!f.SkillIsC())
        f.actionCounters[0] = 1;
    f.PlayCharacterSE(24);
}

}  // namespace

void Gessamy::UpdateSkill623() {
    if (action == 520)
        UpdateRisingSpin(*this);
    else if (action == 521)
        UpdateSpinningDash(*this);
    else if (action <= 528)
        UpdateBall(*this);
    else
        UpdateBeam(*this);
}
