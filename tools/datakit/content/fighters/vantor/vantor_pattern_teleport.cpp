// Vantor's teleports 540, 541, 545, 546, the counter stance 550 / 551 and the rising attack 560,
// with their objects: the held effect 820, the air shot 821, the blade 822 and the held effects
// 825, 826 and the held field 827.
//
// The teleports vanish from frame 4 of sequence 0 on (ten frames of fading), move while unseen in
// sequence 1 and come back in sequence 2 (ten frames before its frame 5; 541 while it falls);
// from the vanishing until the body is whole again it has no hurt box. Sequences a handler leaves
// on a landing or after a count loop.
#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;

namespace {

using stand_in_pattern::attacks::kTakesAttackInput;
// The stance catches every kind of attack that a catch state answers.
constexpr uint32_t kCatchesEveryAttack = 0x8000 | 0x10000 | 0x20000 | 0x40000;

constexpr BodyHit kDiveHit{600, 18, 8};
constexpr BodyHit kSlideHit{180, 14, 4};
constexpr BodyHit kRisingHit{500, 20, 8};
constexpr BodyHit kAirShotHit{160, 12, 4};
constexpr BodyHit kBladeHit{120, 10, 3};
constexpr BodyHit kHeldFieldHit{100, 10, 3};

void GiveAttack(PatternFrame& frame, const BodyHit& hit, PatternBox box, uint32_t attackFlags) {
    GiveHit(frame, box, hit.damage, hit.hitStun, hit.hitStop, attackFlags);
}

// A body frame; `hit` gives it a melee attack box in front of the body.
PatternFrame Body(Pose pose, int16_t duration, const BodyHit* hit = nullptr, uint32_t stateFlags = 0) {
    PatternFrame frame = PoseFrame(pose, duration, stateFlags);
    if (hit != nullptr)
        GiveAttack(frame, *hit, {0, -90, 60, -10}, 0);
    return frame;
}

// Sequence 0 of every teleport: four frames of wind-up, then the ten frames of vanishing.
PatternSequence VanishSequence(Pose pose) {
    return Skill({Body(pose, 2), Body(pose, 2), Body(pose, 2), Body(pose, 2), GoneFrame(pose, 10)});
}

// Sequence 2 frames 0..4: the ten frames of coming back. Nothing can hit the body before it is
// whole again: a hurt action would keep the squashed, faded sprite.
std::vector<PatternFrame> ReturnFrames(Pose pose) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < 5; ++i)
        frames.push_back(GoneFrame(pose, 2));
    return frames;
}

void AddTeleports(PatternManifest& manifest) {
    // 540: back at sequence 2 high up, hovers at its frame 5 (8 frames, shorter by the card's
    // level), dives from frame 7, lands in 3 and recovers in 4.
    std::vector<PatternFrame> hover = ReturnFrames(kPoseJump);
    hover.push_back(Body(kPoseJump, 8));
    hover.push_back(Body(kPoseJump, 2));
    hover.push_back(Body(kPoseJump, 3, &kDiveHit));
    manifest.actions.push_back({540,
                                {VanishSequence(kPoseStand), Skill({GoneFrame(kPoseJump, 6)}), Skill(std::move(hover)),
                                 Skill({Body(kPoseJump, 3, &kDiveHit)}, true),
                                 Skill({Body(kPoseCrouch, 4), Body(kPoseCrouch, 4, nullptr, kTakesAttackInput)})}});
    // 541: moved at sequence 1 (still unseen), falls back into sight in 2 until the landing,
    // slides hitting in 3 (8 frames) and 4, recovers in 5.
    manifest.actions.push_back(
        {541,
         {VanishSequence(kPoseStand), Skill({GoneFrame(kPoseJump, 4)}),
          Skill({GoneFrame(kPoseJump, 2), GoneFrame(kPoseJump, 2)}, true), Skill({Body(kPoseStand, 4, &kSlideHit)}, true),
          Skill({Body(kPoseStand, 6, &kSlideHit), Body(kPoseStand, 6, &kSlideHit)}),
          Skill({Body(kPoseStand, 4), Body(kPoseStand, 4, nullptr, kTakesAttackInput)})}});
    // 545, 546: back at sequence 2, risen; the fan at the start of 3 (held until its 8th frame),
    // 4 the last wave, 5 falls; 6 the landing.
    for (int32_t id : {545, 546}) {
        std::vector<PatternFrame> back = ReturnFrames(kPoseJump);
        back.push_back(Body(kPoseJump, 2));
        manifest.actions.push_back(
            {id,
             {VanishSequence(kPoseJump), Skill({GoneFrame(kPoseJump, 4)}), Skill(std::move(back)),
              Skill({Body(kPoseJump, 4)}, true), Skill({Body(kPoseJump, 5), Body(kPoseJump, 5)}),
              Skill({Body(kPoseJump, 1)}), Skill({Body(kPoseCrouch, 4), Body(kPoseCrouch, 4)})}});
    }
    // 550, 551: the stance (frames 0..5, catching), the counter (three frames of 4: the ring at 0, 3,
    // 6, 9 of each and the star at each frame's start), the back jump 2 and the fall 3.
    for (int32_t id : {550, 551}) {
        std::vector<PatternFrame> stance;
        for (int i = 0; i < 6; ++i)
            stance.push_back(Body(kPoseGuard, 4, nullptr, i >= 2 ? kCatchesEveryAttack : 0));
        manifest.actions.push_back(
            {id,
             {Skill(std::move(stance)), Skill({Body(kPoseStand, 10), Body(kPoseStand, 10), Body(kPoseStand, 10)}),
              Skill({Body(kPoseJump, 4)}), Skill({Body(kPoseJump, 4)}, true)}});
    }
    // 560: the start-up with the effect at frame 3, the rise 1, the top 2 (falls until the
    // landing), the landing 3.
    manifest.actions.push_back(
        {560,
         {Skill({Body(kPoseCrouch, 2), Body(kPoseCrouch, 2), Body(kPoseCrouch, 2), Body(kPoseStand, 3, &kRisingHit)}),
          Skill({Body(kPoseJump, 4, &kRisingHit), Body(kPoseJump, 4, &kRisingHit)}), Skill({Body(kPoseJump, 6)}, true),
          Skill({Body(kPoseCrouch, 4), Body(kPoseCrouch, 4)})}});
}

// ---- Objects ----

struct SkillObjectSequence {
    int16_t frames;
    int16_t duration;
    bool loop;
    const BodyHit* hit;
};

PatternAction SkillObject(int32_t id, std::initializer_list<SkillObjectSequence> sequences) {
    PatternAction action{id, {}};
    for (const SkillObjectSequence& s : sequences) {
        PatternFrame frame = PoseFrame(kPoseObject, s.duration);
        frame.hurtBoxes.clear();
        if (s.hit != nullptr)
            GiveAttack(frame, *s.hit, {-16, -16, 16, 16}, kAttackProjectile);
        action.sequences.push_back(
            Sequence(std::vector<PatternFrame>(static_cast<size_t>(s.frames), frame), s.loop ? 1 : 0));
    }
    return action;
}

void AddObjects(PatternManifest& manifest) {
    // 820: 0 and 1 ride 541's slide (1 runs on into 2), 2 the fade that ends, 3 rides 540's dive.
    manifest.actions.push_back(SkillObject(
        820, {{2, 4, kLoop, nullptr}, {2, 4, kOnce, nullptr}, {3, 3, kOnce, nullptr}, {2, 4, kLoop, nullptr}}));
    // 821: 0 the shot, 1 the bounce, 2 the burst (ends after its run), 3 the glow riding the rise,
    // 4 the glow riding the fan.
    manifest.actions.push_back(SkillObject(821, {{2, 3, kLoop, &kAirShotHit},
                                                 {2, 4, kLoop, nullptr},
                                                 {2, 3, kLoop, nullptr},
                                                 {2, 4, kLoop, nullptr},
                                                 {3, 4, kOnce, nullptr}}));
    // 822: 0 the blade (frame 0 waiting, frame 1 flying), 1 the glow, 2 and 3 bursts, 4 the
    // sparkle, 5 and 6 drifting particles.
    manifest.actions.push_back(SkillObject(822, {{2, 30000, kLoop, &kBladeHit},
                                                 {2, 4, kLoop, nullptr},
                                                 {2, 4, kLoop, nullptr},
                                                 {2, 4, kLoop, nullptr},
                                                 {2, 4, kLoop, nullptr},
                                                 {2, 4, kLoop, nullptr},
                                                 {2, 4, kLoop, nullptr}}));
    // 825: 0 rides the rising attack and hits, 1 a streak of the spell card.
    manifest.actions.push_back(SkillObject(825, {{2, 4, kLoop, &kRisingHit}, {3, 4, kOnce, nullptr}}));
    // 826: 0 and 1 ride their move, 2 runs out.
    manifest.actions.push_back(
        SkillObject(826, {{2, 4, kLoop, nullptr}, {2, 4, kLoop, nullptr}, {3, 3, kOnce, nullptr}}));
    // 827: 0 the field (hits), 1 its fade, 2 the field again, 3 the end.
    manifest.actions.push_back(SkillObject(827, {{2, 4, kLoop, &kHeldFieldHit},
                                                 {3, 3, kOnce, nullptr},
                                                 {2, 4, kLoop, &kHeldFieldHit},
                                                 {3, 3, kOnce, nullptr}}));
}

}  // namespace

void AddVantorTeleportActions(PatternManifest& manifest) {
    AddTeleports(manifest);
    AddObjects(manifest);
}
