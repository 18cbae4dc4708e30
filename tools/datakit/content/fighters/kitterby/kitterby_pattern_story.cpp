// Kitterby's story actions and their objects, with the sequences and frames the handlers time their
// steps by. Every frame of a story action has her hand point.
//   700  the story idle.
//   707  the dash: the burst at frame 3 of 0, the run 1 (held until the handler moves on), the
//        stop 2.
//   708  the back hop: the crouch 0, off as 1 begins (held in the air), the landing 2.
//   710, 711  the summon barrages: the wind-up 0, the barrage 1 (held until its count), the call
//        2, the wait 3 (held until the handler moves on; a pair of tornadoes as it begins), 4
//        running into 5, which sends the handler back to 2.
//   720  the wind-up 0, the barrage 1 (held), the rise 2, the flight 3 (held), the slowing 4, the
//        barrage 5 (held), the fan at frame 2 of 6 (falling from its frame 3), the fall 7 (held),
//        the landing 8.
//   730, 731  the glide 0 into 1 (the barrage, held), 2, the rest 3 (held until the handler moves
//        on), the fall 4 into 5 (which hands over to the other), the landing 6.
//   740  the wind-up 0, the barrage 1 (held), the leap 2 into 3 (held in the air), the landing 4,
//        the slide 5 (held), 6; 741 the crouch 0, the hop 1 into 2 (held in the air), the landing
//        3, the slide 4 (held), 5, 6; 742 the jump at frame 3 of 0, the fall 1 (held), the
//        landing 2.
//   750  the opening 0 (held while it counts to the loop), 1, 2; 751 the barrage 1 (held), the fan 3
//        (held until its count), 4 running out into 759; 758 the drift 1 (long enough for the
//        result at 60); 759 the turn 0, the reposition 1 (held until its count).
//   770  the declaration at frame 4 of 0; 771 the wait 0 (held), 1, the rumble 2 (held), 3, the
//        flash 4 (held), 5; 772 the wait 0 (held while it counts); 773 the shortcut (the fade at
//        frame 4, then its end).
//   780  the scene moves in 17 sequences (the drop 1, 5, 6, 9, 10, 12..14 held in the air until they
//        land; 3 slides from its frame 3); 788 the scripted strike in 26 sequences (6 strikes at its
//        frames 5 and 12, 7 its end that scenario code 409 waits for, 8..24 passing at once, 25 the
//        struck pose her drop puts the opponent in); 795 the drop (0 held, the landing
//        1); 797, 798 the slides (0 held in the air, 1 held while sliding, the hop 2, 3 held, the
//        landing 4).
// Objects: 900 the tornadoes (a pair's 8, 9 and the large ones 10, 11 hit), debris 5, 6, smoke 7,
// heavy debris 12, 13 (hitting); 910 the blade (1..3 hitting); 911 the disc 0 (hitting), its
// afterimage 1, splash 2, spent disc 3; 920 the pillar's orb 0, its beam 1 (hitting, its reach
// an extra box up to the orb), sparks 2, the seeds 6, 7, the glitter 12 (played once); 930 the
// marker 0, bombs 1, 5 (hitting), sparks 2, 7, column flashes 3, 6, the flash 4; 970 the barrage
// sparkles 0, 1; 940 the hue orbs 0, 4, 5 (hitting) and companions 1, 2; 941 the sparks and debris
// 0, 1, the column 2 (hitting), the launcher 3; 949 the countdown keeper; 970's stage pieces 2..10.
#include "tools/datakit/content/fighters/kitterby/kitterby_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelStory = 60;

constexpr ObjectHit kStoryTornadoHit{{-60, -260, 60, 0}, 300, 16, 5};
constexpr ObjectHit kHeavyDebrisHit{{-30, -30, 30, 30}, 200, 12, 4};
constexpr ObjectHit kStoryBladeHit{{-20, -60, 120, 40}, 150, 12, 5};
constexpr ObjectHit kStoryDiscHit{{-40, -40, 40, 40}, 160, 10, 3};
constexpr ObjectHit kPillarHit{{-32, -40, 32, 0}, 120, 10, 3};
constexpr ObjectHit kStoryBombHit{{-40, -40, 40, 40}, 250, 14, 4};
constexpr ObjectHit kStoryHueOrbHit{{-30, -30, 30, 30}, 120, 10, 3};
constexpr ObjectHit kStoryColumnHit{{-60, -600, 60, 0}, 300, 16, 5};

PatternSequence Story(Pose pose, int frames, int16_t duration = 3, bool loop = kOnce) {
    PatternSequence sequence = Timed(pose, frames, duration, 0, 0, nullptr, kLevelStory, loop);
    for (PatternFrame& frame : sequence.frames)
        frame = WithSpawnPoint(frame, 60, 110);
    return sequence;
}

// The barrages' shape: wind-up, barrage (held), call, wait (held), and 4 into 5.
PatternAction Barrage(int32_t id) {
    return {id,
            {Story(kPoseStand, 4), Story(kPoseGuard, 2, 4, kLoop), Story(kPoseGuard, 3), Story(kPoseStand, 2, 4, kLoop),
             Story(kPoseStand, 2), Story(kPoseStand, 2)}};
}

void AddPatterns(PatternManifest& manifest) {
    PutAction(manifest, {700, {Story(kPoseStand, 2, 8, kLoop)}});
    PutAction(manifest, {707, {Story(kPoseWalk, 5), Story(kPoseWalk, 2, 3, kLoop), Story(kPoseCrouch, 6)}});
    PutAction(manifest, {708, {Story(kPoseCrouch, 2), Story(kPoseJump, 2, 3, kLoop), Story(kPoseCrouch, 4)}});
    PutAction(manifest, Barrage(710));
    PutAction(manifest, Barrage(711));
    PutAction(manifest, {720,
                         {Story(kPoseStand, 4), Story(kPoseGuard, 2, 4, kLoop), Story(kPoseJump, 3),
                          Story(kPoseJump, 2, 4, kLoop), Story(kPoseJump, 3), Story(kPoseJump, 2, 4, kLoop),
                          Story(kPoseJump, 6), Story(kPoseJump, 2, 4, kLoop), Story(kPoseCrouch, 4)}});
    for (int32_t id : {730, 731})
        PutAction(manifest, {id,
                             {Story(kPoseJump, 4), Story(kPoseGuard, 2, 4, kLoop), Story(kPoseJump, 3),
                              Story(kPoseJump, 2, 4, kLoop), Story(kPoseJump, 3), Story(kPoseJump, 2, 4, kLoop),
                              Story(kPoseCrouch, 4)}});
    PutAction(manifest, {740,
                         {Story(kPoseStand, 4), Story(kPoseGuard, 2, 4, kLoop), Story(kPoseCrouch, 3),
                          Story(kPoseJump, 2, 4, kLoop), Story(kPoseCrouch, 3), Story(kPoseWalk, 2, 4, kLoop),
                          Story(kPoseStand, 3)}});
    PutAction(manifest, {741,
                         {Story(kPoseCrouch, 3), Story(kPoseJump, 3), Story(kPoseJump, 2, 4, kLoop),
                          Story(kPoseCrouch, 3), Story(kPoseWalk, 2, 4, kLoop), Story(kPoseStand, 3),
                          Story(kPoseStand, 3)}});
    PutAction(manifest, {742, {Story(kPoseCrouch, 6), Story(kPoseJump, 2, 4, kLoop), Story(kPoseCrouch, 5)}});
    PutAction(manifest, {750, {Story(kPoseGuard, 2, 8, kLoop), Story(kPoseGuard, 2, 8, kLoop), Story(kPoseGuard, 3)}});
    PutAction(manifest, {751,
                         {Story(kPoseGuard, 2), Story(kPoseGuard, 2, 4, kLoop), Story(kPoseStand, 3),
                          Story(kPoseStand, 2, 4, kLoop), Story(kPoseStand, 3)}});
    PutAction(manifest, {758, {Story(kPoseHurt, 3), Story(kPoseHurt, 30, 4)}});
    PutAction(manifest, {759, {Story(kPoseJump, 2), Story(kPoseJump, 2, 4, kLoop)}});
    PutAction(manifest, {770, {Story(kPoseGuard, 10)}});
    PutAction(manifest, {771,
                         {Story(kPoseStand, 2, 8, kLoop), Story(kPoseGuard, 4), Story(kPoseGuard, 2, 4, kLoop),
                          Story(kPoseGuard, 4), Story(kPoseStand, 2, 8, kLoop), Story(kPoseStand, 4)}});
    PutAction(manifest, {772, {Story(kPoseStand, 2, 8, kLoop)}});
    PutAction(manifest, {773, {Story(kPoseGuard, 8)}});
    PatternAction scene{780, {}};
    for (int s = 0; s <= 16; ++s) {
        const bool airborne = s == 1 || s == 5 || s == 6 || s == 9 || s == 10 || (s >= 12 && s <= 14);
        scene.sequences.push_back(airborne ? Story(kPoseJump, 2, 4, kLoop) : Story(kPoseStand, 12));
    }
    PutAction(manifest, scene);
    PatternAction strike{788, {}};
    for (int s = 0; s <= 6; ++s)
        strike.sequences.push_back(Story(kPoseGuard, 14));
    strike.sequences.push_back(Story(kPoseStand, 6));
    for (int s = 8; s <= 24; ++s)
        strike.sequences.push_back(Story(kPoseStand, 1, 1));
    strike.sequences.push_back(Story(kPoseHurt, 10));
    PutAction(manifest, strike);
    PutAction(manifest, {795, {Story(kPoseJump, 2, 4, kLoop), Story(kPoseCrouch, 4)}});
    // 139: lying on the carrier of scenario code 8.
    PutAction(manifest, {139, {Story(kPoseDown, 2, 8, kLoop), Story(kPoseDown, 2, 8, kLoop)}});
    for (int32_t id : {797, 798})
        PutAction(manifest, {id,
                             {Story(kPoseJump, 2, 4, kLoop), Story(kPoseCrouch, 2, 4, kLoop), Story(kPoseJump, 2),
                              Story(kPoseJump, 2, 4, kLoop), Story(kPoseCrouch, 4)}});
}

void AddObjects(PatternManifest& manifest) {
    PatternAction tornado{900, {}};
    for (int s = 0; s <= 13; ++s) {
        const bool whirls = s >= 8 && s <= 11;
        const bool heavy = s >= 12;
        tornado.sequences.push_back(Runs(2, kLoop, whirls ? &kStoryTornadoHit : heavy ? &kHeavyDebrisHit : nullptr));
    }
    PutAction(manifest, tornado);
    PutAction(manifest, {910,
                         {Runs(2, kOnce), Runs(2, kLoop, &kStoryBladeHit), Runs(2, kLoop, &kStoryBladeHit),
                          Runs(2, kLoop, &kStoryBladeHit)}});
    PutAction(manifest, {911, {Runs(2, kLoop, &kStoryDiscHit), Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop)}});
    PatternAction seeds{920, {}};
    for (int s = 0; s <= 12; ++s)
        seeds.sequences.push_back(s == 12 ? Runs(6, kOnce) : Runs(2, kLoop, s == 1 ? &kPillarHit : nullptr));
    PutAction(manifest, seeds);
    PatternAction slam{930, {}};
    for (int s = 0; s <= 7; ++s)
        slam.sequences.push_back(Runs(2, kLoop, s == 1 || s == 5 ? &kStoryBombHit : nullptr));
    PutAction(manifest, slam);
    PutAction(manifest, {940,
                         {Runs(2, kLoop, &kStoryHueOrbHit), Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop),
                          Runs(2, kLoop, &kStoryHueOrbHit), Runs(2, kLoop, &kStoryHueOrbHit)}});
    PutAction(manifest, {941, {Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop, &kStoryColumnHit), Runs(2, kLoop)}});
    PutAction(manifest, {949, {Runs(2, kLoop)}});
    PatternAction sparkles{970, {}};
    for (int s = 0; s <= 10; ++s)
        sparkles.sequences.push_back(Runs(2, kLoop));
    PutAction(manifest, sparkles);
    // 999: the carrier 0 (the fighter on it) running into 1 (flying off); 2, 3 unused, 4 flying.
    PutAction(manifest, {999, {Runs(20, kOnce), Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop)}});
}

}  // namespace

void AddKitterbyStoryActions(PatternManifest& manifest) {
    AddPatterns(manifest);
    AddObjects(manifest);
}
