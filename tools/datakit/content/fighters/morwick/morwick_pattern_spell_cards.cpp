// Morwick's spell cards, their objects and the system-card actions 695 and 696, with the sequences
// and frames the handlers time their steps by: 600 declares at 8 and sends its waves at 10; 601
// declares at 3, grabs on 4..7 (sparks at 6) and throws at 3 of sequence 1; 602 and 605 declare at 2
// and launch at 9 (602 rises in 1, falls in 2 and 3, lands in 4; 605 rises hitting in 0 and 1,
// hovers in 2, crashes in 3, hops back from 5 of 4 and falls in 5, lands in 6); 603 declares at 8
// and quakes at 11; 604 declares at 3, gathers to 4 and releases at 6; 606 declares at 3 and holds
// its stance in 1 (36 frames); 607, 609 (and 657, 659 in the air) declare at 8, drain or stream in
// 1, rest in 2, the air ones fall from 1 of 3 in 4 and land in 5; 608 declares at 3, strikes in its
// looping sequence 1 (blows at 0 and 5) and lunges at 2 of 2; 695 bursts at 6; 696 steps in at 5.
// Objects: 850 the card's rock wave (as 810), 851 the blasts, 852 the rush's smoke, 853 the great
// quake, 854 the whirlwinds, 855 the crash's boulder, 856 the stance, 857 the drain's beam, 858 the
// blows, 859 the orbs; and her spell picture 2.
#include <cstdio>

#include "tools/datakit/content/fighters/morwick/morwick_pattern.h"
#include "tools/datakit/content_registry.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSpell = 60;

constexpr Hit kGrabHit{{10, -150, 110, -20}, 10, 1000, 6, 1, 1, 0, kMid};
constexpr Hit kRisingHit{{-20, -190, 110, 0}, 160, 900, 14, 4, 1, 300, kMid};
constexpr Hit kBlowHit{{10, -160, 150, -20}, 220, 900, 14, 5, 1, 350, kMid};
constexpr Hit kLungeHit{{10, -160, 170, -20}, 400, 800, 20, 8, 2, 700, kMid | kMayCounter};
constexpr Hit kStepInHit{{10, -150, 140, -20}, 300, 850, 16, 6, 1, 500, kMid};

constexpr ObjectHit kCardWaveHit{{-50, -10, 50, 150}, 220, 16, 5};
constexpr ObjectHit kGreatQuakeHit{{-80, -10, 80, 160}, 300, 18, 6};
constexpr ObjectHit kWhirlHit{{-50, -10, 50, 200}, 120, 10, 3};
constexpr ObjectHit kCrashBoulderHit{{-60, -60, 60, 60}, 350, 18, 6};
constexpr ObjectHit kDrainBeamHit{{0, -110, 400, 110}, 90, 10, 3};
constexpr ObjectHit kOrbHit{{-20, -20, 20, 20}, 110, 10, 3};

PatternSequence Card(Pose pose, std::initializer_list<int16_t> durations, bool loop = kOnce) {
    return loop ? Loop(Frames(pose, durations), kLevelSpell) : Run(Frames(pose, durations), kLevelSpell);
}

PatternSequence StrikingCard(Pose pose, std::initializer_list<int16_t> durations, int hitFrom, int hits, const Hit& hit,
                             bool loop = kOnce) {
    std::vector<PatternFrame> frames;
    int i = 0;
    for (int16_t duration : durations) {
        frames.push_back(i >= hitFrom && i < hitFrom + hits ? Active(pose, duration, hit) : After(pose, duration));
        ++i;
    }
    return loop ? Loop(std::move(frames), kLevelSpell) : Run(std::move(frames), kLevelSpell);
}

PatternSequence CardLanding() {
    return Card(kPoseCrouch, {3, 6});
}

void AddCards(PatternManifest& manifest) {
    const std::initializer_list<int16_t> lead = {3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 6, 8, 10};
    for (int32_t id : {600, 603})
        PutAction(manifest, {id, {Card(kPoseGuard, lead)}});
    PutAction(manifest, {601,
                         {StrikingCard(kPoseWalk, {3, 3, 3, 3, 3, 3, 3, 3, 6, 10}, 4, 4, kGrabHit),
                          Card(kPoseGuard, {6, 6, 6, 4, 6, 10})}});
    const std::initializer_list<int16_t> launch = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    PutAction(manifest, {602,
                         {StrikingCard(kPoseCrouch, launch, 9, 1, kRisingHit),
                          StrikingCard(kPoseJump, {3, 3}, 0, 2, kRisingHit, kLoop), Card(kPoseJump, {4, 4, 4}),
                          Card(kPoseJump, {4, 4}, kLoop), CardLanding()}});
    PutAction(manifest, {605,
                         {StrikingCard(kPoseCrouch, launch, 9, 1, kRisingHit),
                          StrikingCard(kPoseJump, {3, 3}, 0, 2, kRisingHit, kLoop), Card(kPoseJump, {4, 4}, kLoop),
                          StrikingCard(kPoseJump, {3, 3}, 0, 2, kRisingHit, kLoop),
                          Card(kPoseCrouch, {3, 3, 3, 3, 3, 4, 4}), Card(kPoseJump, {4, 4}, kLoop), CardLanding()}});
    PutAction(manifest, {604, {Card(kPoseGuard, {3, 3, 3, 4, 4, 4, 8, 10, 10})}});
    PutAction(manifest, {606, {Card(kPoseGuard, {3, 3, 3, 4, 6}), Card(kPoseStand, {6, 6}, kLoop),
                               Card(kPoseStand, {6, 10})}});
    for (int32_t id : {607, 609})
        PutAction(manifest, {id, {Card(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 4, 6}), Card(kPoseGuard, {5, 5}, kLoop),
                                  Card(kPoseGuard, {5, 5}, kLoop), Card(kPoseStand, {6, 10})}});
    for (int32_t id : {657, 659})
        PutAction(manifest, {id,
                             {Card(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 3, 4, 6}), Card(kPoseJump, {5, 5}, kLoop),
                              Card(kPoseJump, {5, 5}, kLoop), Card(kPoseJump, {3, 3, 4}),
                              Card(kPoseJump, {4, 4}, kLoop), CardLanding()}});
    PutAction(manifest, {608,
                         {Card(kPoseGuard, {3, 3, 3, 3, 4, 6}),
                          StrikingCard(kPoseWalk, {2, 3, 3, 3, 3, 2, 3}, 1, 5, kBlowHit, kLoop),
                          StrikingCard(kPoseWalk, {3, 3, 3, 4, 6, 10}, 2, 2, kLungeHit)}});
    // The spawn point of 608 (its declaration) and of 609, 659 (the orbs) is her raised hand.
    for (PatternAction& action : manifest.actions)
        if (action.id == 608 || action.id == 609 || action.id == 659)
            for (PatternSequence& sequence : action.sequences)
                for (PatternFrame& frame : sequence.frames)
                    frame = WithSpawnPoint(frame, 40, 170);
    PutAction(manifest, {695, {Card(kPoseGuard, {3, 3, 3, 3, 3, 3, 6, 10})}});
    PutAction(manifest, {696, {StrikingCard(kPoseWalk, {3, 3, 3, 3, 3, 3, 3, 6, 10}, 5, 2, kStepInHit)}});
}

void AddCardObjects(PatternManifest& manifest) {
    // 850: 0 the head, 1 a rising rock, 2..4 debris, 5 dust, 6 the hit box.
    PutAction(manifest, {850, {Flying(), Flying(), Flying(), Flying(), Flying(), Flying(), Flying(&kCardWaveHit)}});
    // 851: 0 blasts, 1..4 the final burst, 5 sparks.
    PutAction(manifest, {851, {Flying(), Flying(), Flying(), Flying(), Flying(), Flying()}});
    // 852: 1 dust, 2 smoke, 3 shock rings, 4 her aura (0 unused).
    PutAction(manifest, {852, {Flying(), Flying(), Flying(), Flying(), Flying()}});
    // 853: 0 the controller, 2..4 debris, 5 dust, 6 and 7 the hit boxes (1 unused).
    PutAction(manifest, {853,
                         {Flying(), Flying(), Flying(), Flying(), Flying(), Flying(), Flying(&kGreatQuakeHit),
                          Flying(&kGreatQuakeHit)}});
    // 854: 0 and 6 whirlwinds, 1, 2 trails, 3 rings, 4 chips, 5 dust, 7 streaks, 8 spray.
    PutAction(manifest, {854, {Flying(&kWhirlHit), Flying(), Flying(), Flying(), Flying(), Flying(),
                               Flying(&kWhirlHit), Flying(), Flying()}});
    // 855: 0 and 1 the boulder, 2..4 its pieces.
    PutAction(manifest, {855, {Flying(&kCrashBoulderHit), Flying(&kCrashBoulderHit), Flying(), Flying(), Flying()}});
    // 856: 0 the aura, 1 stones, 2 and 3 glows.
    PutAction(manifest, {856, {Flying(), Flying(), Flying(), Flying()}});
    // 857: 1 sparks, 3 and 4 the beam, 5 its glow, 6 flashes (0, 2 unused).
    PutAction(
        manifest,
        {857, {Flying(), Flying(), Flying(), Flying(&kDrainBeamHit), Flying(&kDrainBeamHit), Flying(), Flying()}});
    // 858: the blows, each played once (0 runs on into 1 and 1 into 2, where they end).
    PutAction(manifest, {858, {ObjectSequence({3, 3, 3}, kOnce), ObjectSequence({3, 3, 3}, kOnce),
                               ObjectSequence({3, 3, 3, 3}, kOnce), ObjectSequence({3}, kOnce)}});
    // 859: 0 orbs, 1 sparks.
    PutAction(manifest, {859, {Flying(&kOrbHit), Flying()}});
}

// Her spell-card backgrounds: 2 behind her cards and her story declarations (0 and 1 for the list
// to reach it). Slate under a dull amber sky, a ring of standing stones.
constexpr int kSpellBackgrounds = 3;

Picture MorwickSpellBackground(int index) {
    Canvas canvas(256, 256);
    canvas.VerticalGradient(0, 0, 256, 256, 0xFF604020u + static_cast<uint32_t>(index) * 0x00040404u, 0xFF181820u);
    for (int stone = 0; stone < 7; ++stone) {
        const int32_t left = 14 + 34 * stone;
        const int32_t height = 60 + (stone % 3) * 24;
        canvas.FillRect(left, 230 - height, 18, height, 0xFF50545Cu);
        canvas.FillRect(left, 230 - height, 18, 4, 0xFFE0A030u);
    }
    canvas.FillRing(128, 90, 36, 4, 0x80E0A030u);
    return canvas.GetPicture();
}

}  // namespace

void AddMorwickSpellCardActions(PatternManifest& manifest) {
    AddCards(manifest);
    AddCardObjects(manifest);
}

DATAKIT_CONTENT(MorwickSpellPictures) {
    for (int i = 0; i < kSpellBackgrounds; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/character/morwick/back/spell%03d.cv2", i);
        builder.AddPicture(Archive::B, name, MorwickSpellBackground(i), 16, true);
    }
}
