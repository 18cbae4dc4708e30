// Lirrow's spell cards 600-612 and the air forms 653 and 656. Every card winds up in sequence 0
// (declaring at the frame its handler names), holds its barrage or its wait in sequences the
// handler leaves after a count (those loop), and recovers in its last sequence. The knife streams
// rise in sequence 1, fall in 2 and 3 and land in 4. Cards are level 100: nothing cancels them.
#include "tools/datakit/content/fighters/lirrow/lirrow_pattern.h"

using namespace lirrow_pattern;

namespace {

constexpr int16_t kLevelSpellCard = 100;

PatternSequence Card(Pose pose, std::initializer_list<int16_t> durations) {
    return Run(Frames(pose, durations), kLevelSpellCard);
}
PatternSequence CardHold(Pose pose) {
    return Loop(Frames(pose, {kHeld}), kLevelSpellCard);
}

// Wind-up 0 of `frames` frames of 3, the held barrage 1, the recovery 2.
std::vector<PatternSequence> Barrage(int frames) {
    return {Run(std::vector<PatternFrame>(static_cast<size_t>(frames), PoseFrame(kPoseStand, 3)), kLevelSpellCard),
            CardHold(kPoseStand), Card(kPoseStand, {8, 8})};
}

// Wind-up 0 and 1, the declaration as 2 begins, 3, the held time or burst 4, the recovery 5;
// `held1`: sequence 1 is held too (the handler leaves it).
std::vector<PatternSequence> TimeCard(bool held1) {
    return {Card(kPoseStand, {4, 4, 4}), held1 ? CardHold(kPoseStand) : Card(kPoseStand, {5, 5, 5}),
            Card(kPoseStand, {5, 5, 5}), Card(kPoseStand, {5, 5}),
            CardHold(kPoseStand),        Card(kPoseStand, {8, 8})};
}

// Wind-up 0 (declared at frame 4), the rise 1, the fall 2 and 3, the landing 4.
std::vector<PatternSequence> Stream() {
    return {Card(kPoseStand, {3, 3, 3, 3, 3, 3}), CardHold(kPoseJump), Card(kPoseJump, {4, 4}), CardHold(kPoseJump),
            Card(kPoseCrouch, {6, 6})};
}

}  // namespace

void AddLirrowSpellCardActions(PatternManifest& manifest) {
    PutAction(manifest, {600, Barrage(5)});
    PutAction(manifest, {601, TimeCard(false)});
    for (int32_t id : {602, 605, 607})
        PutAction(manifest, {id, Stream()});
    PutAction(manifest, {603, Barrage(5)});
    PutAction(manifest, {604, TimeCard(true)});
    PutAction(manifest, {606, Barrage(10)});
    // 608, 610: declared at frame 3, the knife at frame 6.
    for (int32_t id : {608, 610})
        PutAction(manifest, {id, {Card(kPoseStand, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}), Card(kPoseStand, {8, 8})}});
    PutAction(manifest, {609, TimeCard(true)});
    PutAction(manifest, {611, TimeCard(false)});
    // 612: declared at frame 6 and the knife thrown at frame 12, both from the hand, once the
    // declaration's freeze of the opponent is over (a frozen opponent cannot be hit).
    std::vector<PatternFrame> throwing = Frames(kPoseStand, {3, 3, 3, 3, 3, 3, 7, 7, 7, 7, 7, 7, 3, 3, 3, 3});
    for (size_t frame : {size_t{6}, size_t{12}})
        throwing[frame] = attacks::WithSpawnPoint(throwing[frame], 60, 80);
    PutAction(manifest, {612, {Run(std::move(throwing), kLevelSpellCard), Card(kPoseStand, {8, 8})}});
    // 653: the air triples, hanging in 1, falling in 2 and 3, landing in 4.
    PutAction(manifest, {653,
                         {Card(kPoseJump, {3, 3, 3, 3, 3}), CardHold(kPoseJump), Card(kPoseJump, {4, 4}),
                          CardHold(kPoseJump), Card(kPoseCrouch, {6, 6})}});
    // 656: the air ring; sequence 2 starts the fall at frame 1, landing is 3; running out of 2 in
    // the air is a fall.
    PutAction(manifest, {656,
                         {Card(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}), CardHold(kPoseJump),
                          Card(kPoseJump, {6, 6, 6}), Card(kPoseCrouch, {6, 6})}});
}
