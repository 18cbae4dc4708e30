// Drummel's spell cards that leave an aura on him, with the sequences and frames their handlers
// time their steps by: the dash aura 611 and the overdrive 616 (declared at 0.4, the aura put on
// him as the looping 1 begins, which his handler ends after 20 frames); the heat 614 (declared at
// 0.4 with the aura, ending as 1 begins; the aura throws him into 1 later: the finish declared as
// the looping 2 begins, held 60 frames, the flames as the looping 4 begins, held 150 frames, the
// jump of 5 and the fall of the looping 6). Objects: the dash aura 861 (its attacking form 1
// hitting), the heat aura 864 (its flames 0 hitting) and the overdrive aura 866 (its burst shots 8
// flowing into 9, where they end; its shock wave 9 hitting), held until their handlers end them.
#include <vector>

#include "tools/datakit/content/fighters/drummel/drummel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;
using namespace drummel_pattern;

namespace {

constexpr ObjectHit kDashAuraHit{{-70, -90, 70, 160}, 90, 12, 4};
constexpr ObjectHit kFlameHit{{-60, -60, 60, 120}, 60, 10, 3};
constexpr ObjectHit kShockWaveHit{{-150, -150, 150, 130}, 70, 12, 4};

}  // namespace

void AddDrummelAuraSpellCardActions(PatternManifest& manifest) {
    for (const int32_t id : {611, 616})
        manifest.actions.push_back({id,
                                    {Spell({4, 4, 4, 4, 4, 4}, kPoseGuard), Spell({5, 5}, kPoseGuard, kLoop),
                                     Spell({6, 6, 6}, kPoseStand)}});
    manifest.actions.push_back({614,
                                {Spell({4, 4, 4, 4, 4, 4}, kPoseGuard), Spell({6, 6, 6}, kPoseGuard),
                                 Spell({5, 5}, kPoseGuard, kLoop), Spell({4, 4, 4}, kPoseStand),
                                 Spell({5, 5}, kPoseGuard, kLoop), Spell({3, 3, 3, 3, 3, 3, 3, 3, 3}, kPoseJump),
                                 Spell({4, 4}, kPoseJump, kLoop)}});

    // 861: 0 the aura, 1 its attacking form, 3 a tilted ring, 4 a spark, 5 a mote, 6 the overlay,
    // 7 a ring; 2 unused.
    manifest.actions.push_back({861,
                                {Held(), Held(&kDashAuraHit), ObjectSequence({2}, false), Held(), Held(), Held(),
                                 Held(), Held()}});
    // 864: 0 the hitting flames, 2 a spark, 3 the glow ring, 4 the heat aura, 5 the floor glow, 10
    // the flames that do not hit; 1 and 6..9 unused.
    std::vector<PatternSequence> heat = {Held(&kFlameHit), ObjectSequence({2}, false), Held(), Held(), Held(), Held()};
    for (int i = 6; i <= 9; ++i)
        heat.push_back(ObjectSequence({2}, false));
    heat.push_back(Held());
    manifest.actions.push_back({864, std::move(heat)});
    // 866: as 861 (its sleeping 0 and awake 1 never hit), 8 a burst shot flowing into 9, where it
    // ends; 9 the shock wave, 10 debris.
    manifest.actions.push_back({866,
                                {Held(), Held(), ObjectSequence({2}, false), Held(), Held(), Held(), Held(), Held(),
                                 ObjectSequence({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, false), Held(&kShockWaveHit),
                                 Held()}});
}
