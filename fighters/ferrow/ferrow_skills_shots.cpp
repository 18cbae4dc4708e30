// Ferrow's skills of move slot 0: the homing missile 500 (B) and 501 (C, aimed upward), the bolt
// that bursts into shards 505..508 (508 the air C, aimed downward), and the held orb 510, 511. Each
// fires on the first tick of frame 4 of sequence 0 and releases its object with its muzzle pop;
// the ground forms stand again as sequence 1 begins, the air bolts land into sequence 2.
#include "fighter/action_family_table.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/ferrow/ferrow_ids.h"

using namespace ferrow_ids;

namespace {

// A shot skill: its button, the aim's range, where its objects leave her, what they are (their
// speed, the sequences of the two objects; -1: none) and the sound.
struct ShotSkill {
    int16_t action;
    int button;
    float aimLow;
    float aimHigh;
    float dx;
    float dy;
    int16_t object;
    float speed;
    float first;
    float second;
    int32_t sound;
};
constexpr ShotSkill kShotSkills[] = {
    {500, kButtonB, -10.0f, 10.0f, 72.0f, 95.0f, kMissile, 1.0f, 0.0f, 5.0f, 5},
    {501, kButtonC, -50.0f, -30.0f, 68.0f, 127.0f, kMissile, 1.0f, 0.0f, 5.0f, 5},
    {505, kButtonB, -10.0f, 10.0f, 72.0f, 95.0f, kShardBolt, 20.0f, 0.0f, 4.0f, 15},
    {506, kButtonC, -50.0f, -30.0f, 68.0f, 127.0f, kShardBolt, 20.0f, 0.0f, -1.0f, 15},
    {507, -1, -10.0f, 10.0f, 62.0f, 127.0f, kShardBolt, 20.0f, 0.0f, 4.0f, 15},
    {508, -1, 20.0f, 50.0f, 64.0f, 105.0f, kShardBolt, 20.0f, 0.0f, 4.0f, 15},
};

void ReleaseShot(Ferrow& f, const ShotSkill& s) {
    const float aim = f.AimSkill(s.aimLow, s.aimHigh);
    f.SpawnAt(s.object, s.dx, s.dy, aim, s.speed, s.first);
    if (s.second >= 0.0f)
        f.SpawnAt(s.object, s.dx, s.dy, aim, s.speed, s.second);
    f.PlayCharacterSE(s.sound);
}

// 500, 501, 505, 506.
void UpdateGroundShot(Ferrow& f, const ShotSkill& s) {
    if (f.GroundSkillFrame(s.button, 1))
        return;
    if (f.FrameBegins(0, 4)) {
        f.FireSkill();
        ReleaseShot(f, s);
    }
}

// 507, 508: no hold test; they hover until they fire, recoil, and fall again from frame 13.
void UpdateAirBolt(Ferrow& f, const ShotSkill& s) {
    if (f.sequenceIndex < 2) {
        f.vy -= f.ay;
        // Landed, the landing takes its first step in the same frame.
        if (f.HasLanded()) {
            f.SetSequence(2);
            f.ClearMotion();
            f.y = f.GetFloorHeight();
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1) || f.SequenceBegins(2)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 4)) {
        if (s.action == 507) {
            f.FireSkill();
        } else {
            f.ConsumeSpirit(200, 60);
        }
        ReleaseShot(f, s);
        f.vx = -6.0f;
        f.vy = 5.0f;
        f.ay = 0.6f;
        f.AddCardGaugeScaled(50);
    } else if (f.FrameBegins(0, 13)) {
        f.ay = 0.5f;
    }
}

// 510, 511: the orb is told whether the button is still held as it leaves (1 for B, 2 for C).
void UpdateHeldOrb(Ferrow& f) {
    const bool c = f.action == 511;
    if (f.GroundSkillFrame(c ? kButtonC : kButtonB, 1))
        return;
    if (!f.FrameBegins(0, 4))
        return;
    f.FireSkill();
    const float angle = c ? -30.0f : -40.0f;
    const float speed = c ? 50.0f : 30.0f;
    const float held = f.actionFlags[0] == 1 ? (c ? 2.0f : 1.0f) : 0.0f;
    for (const float sequence : {0.0f, 5.0f})
        f.SpawnObject(kHeldOrb, f.AheadX(68.0f), f.y + 127.0f, f.direction, 1, angle, speed, sequence, held);
    f.PlayCharacterSE(5);
}

}  // namespace

void Ferrow::UpdateShotSkill() {
    if (action == 510 || action == 511) {
        UpdateHeldOrb(*this);
        return;
    }
    const ShotSkill* s = FindActionRow(kShotSkills, action);
    if (s == nullptr)
        UpdateFallback();
    else if (action == 507 || action == 508)
        UpdateAirBolt(*this, *s);
    else
        UpdateGroundShot(*this, *s);
}
