// Vantor's ground spell cards 600-602, 604-610, 612, 614 and 616.
//
// Every card winds up in sequence 0 (declaring at the frame its handler names), holds its barrage
// or summons in sequences the handler leaves after a count (those loop), and recovers in its last
// sequence. The leaping cards fall in looping air sequences their handlers leave on landing. The
// vanishing dive has no body from its fading until it is whole again; the dive and the rising
// strikes hit. Cards are level 100: nothing cancels them.
#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;

namespace {

constexpr BodyHit kVanishingDiveHit{300, 16, 6};
constexpr BodyHit kStrikeHit{450, 20, 8};

// A body frame; `hit` gives it a melee attack box in front of the body.
PatternFrame CardBody(Pose pose, int16_t duration, const BodyHit* hit = nullptr) {
    PatternFrame frame = PoseFrame(pose, duration);
    if (hit != nullptr) {
        GiveHit(frame, {0, -100, 70, 0}, hit->damage, hit->hitStun, hit->hitStop, 0);
        // A spell card feeds no card gauge.
        frame.attack.cardGainOnHit = 0;
        frame.attack.cardGainOnGuard = 0;
        frame.hitLevel = 2;
    }
    return frame;
}

PatternSequence Card(std::vector<PatternFrame> frames, bool loop = false) {
    return Sequence(std::move(frames), loop ? 1 : 0, kLevelSpellCard, kLevelSpellCard + 1);
}

// `count` frames of one pose and duration.
PatternSequence Frames(Pose pose, int count, int16_t duration, bool loop = false, const BodyHit* hit = nullptr) {
    return Card(std::vector<PatternFrame>(static_cast<size_t>(count), CardBody(pose, duration, hit)), loop);
}

}  // namespace

void AddVantorSpellCardActions(PatternManifest& manifest) {
    // The barrages: declared when frame 2 begins, volleys while sequence 1 holds.
    for (int32_t id : {600, 601, 602})
        manifest.actions.push_back(Action(
            id, {Frames(kPoseStand, 4, 4), Frames(kPoseStand, 1, 4, kLoop), Frames(kPoseStand, 2, 6)}));
    // The summons: declared on frame 6, the objects on frame 8.
    manifest.actions.push_back(Action(604, {Frames(kPoseStand, 10, 3), Frames(kPoseStand, 2, 5),
                                            Frames(kPoseStand, 1, 4, kLoop), Frames(kPoseStand, 2, 5)}));
    manifest.actions.push_back(
        Action(605, {Frames(kPoseStand, 10, 3), Frames(kPoseStand, 1, 4, kLoop), Frames(kPoseStand, 2, 5)}));
    manifest.actions.push_back(Action(606, {Frames(kPoseStand, 10, 3), Frames(kPoseStand, 1, 4, kLoop),
                                            Frames(kPoseStand, 1, 4, kLoop), Frames(kPoseStand, 2, 5)}));
    // The spiral: declared on frame 5, fifteen volleys in sequence 1.
    manifest.actions.push_back(
        Action(607, {Frames(kPoseStand, 6, 3), Frames(kPoseStand, 1, 4, kLoop), Frames(kPoseStand, 2, 6)}));
    // The leap: declared on frame 4, the hop on frame 5, the volleys from frame 10; the air
    // sequences last long enough to come down in sequence 2.
    {
        std::vector<PatternFrame> windUp(5, CardBody(kPoseStand, 3));
        for (int i = 0; i < 6; ++i)
            windUp.push_back(CardBody(kPoseJump, 2));
        manifest.actions.push_back(Action(608, {Card(std::move(windUp)), Frames(kPoseJump, 1, 4, kLoop),
                                                Frames(kPoseJump, 3, 8), Frames(kPoseCrouch, 2, 6)}));
    }
    // The beam on frame 5 and the wave on frame 7, each held in looping sequences.
    manifest.actions.push_back(Action(609, {Frames(kPoseStand, 6, 3), Frames(kPoseStand, 1, 4, kLoop),
                                            Frames(kPoseStand, 1, 4, kLoop), Frames(kPoseStand, 2, 6)}));
    manifest.actions.push_back(
        Action(610, {Frames(kPoseStand, 8, 3), Frames(kPoseStand, 1, 4, kLoop), Frames(kPoseStand, 2, 6)}));
    // The vanishing dive: ten frames of fading from frame 1, unseen in sequence 1, back into shape
    // in frame 0 of sequence 2, the dive from its frame 3 down to the floor in sequence 3.
    manifest.actions.push_back(Action(
        612,
        {Card({CardBody(kPoseStand, 4), GoneFrame(kPoseStand, 3), GoneFrame(kPoseStand, 3), GoneFrame(kPoseStand, 4)}),
         Card({GoneFrame(kPoseJump, 20)}),
         Card({GoneFrame(kPoseJump, 12), CardBody(kPoseJump, 2), CardBody(kPoseJump, 2),
               CardBody(kPoseJump, 2, &kVanishingDiveHit)}),
         Frames(kPoseJump, 2, 2, kLoop, &kVanishingDiveHit), Frames(kPoseCrouch, 2, 6)}));
    // The triple strike: effect on frame 3, the strike's jump in 1 and 2, its landing 3; then the
    // final strike from sequence 4 (effect on frame 2), the rise of 5 (effect on frame 5), the fall
    // of 6 and the landing 7.
    manifest.actions.push_back(Action(
        614, {Frames(kPoseStand, 4, 3), Frames(kPoseJump, 2, 4, false, &kStrikeHit),
              Frames(kPoseJump, 1, 4, kLoop, &kStrikeHit), Frames(kPoseCrouch, 2, 3), Frames(kPoseStand, 3, 3),
              Frames(kPoseJump, 9, 2, false, &kStrikeHit), Frames(kPoseJump, 1, 4, kLoop),
              Frames(kPoseStand, 2, 5)}));
    // The hover: the leap (1, 2), settling (3, frame 5 at its tenth frame), the hover (4, 5), the
    // fall (6, 7) and the landing 8.
    manifest.actions.push_back(Action(
        616, {Frames(kPoseStand, 3, 4), Frames(kPoseJump, 2, 4), Frames(kPoseJump, 1, 4, kLoop),
              Frames(kPoseJump, 6, 2), Frames(kPoseJump, 2, 5), Frames(kPoseJump, 1, 4, kLoop),
              Frames(kPoseJump, 2, 4), Frames(kPoseJump, 1, 4, kLoop), Frames(kPoseStand, 2, 5)}));
}
