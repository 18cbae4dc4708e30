// Morwick's story, a short stand-in: one stage on her story stage 5 against her own reflection, a
// story computer Morwick who fights through every group of her story cards: the taunt (0..3), the
// leap and quake (4..7), the falling stones (8..11), the eruption (12..15), each followed by an
// intermission, and the final card (16..19), whose knock-out raises the ground into her final
// battle on stage 6. The stage's scene and intermission send her scenario codes: the camera pan and
// its pins, the drop and landing poses, the stamps, the camera lift and shake, her weather.
#include "tools/datakit/content/stand_in_story.h"
#include "tools/datakit/content_registry.h"

namespace {

constexpr const char* kFolder = "morwick";
constexpr const char* kStoryTable =
    "1\n"
    "0,morwick,5\n"
    "0,1,2,3,12\n"
    "4,5,6,7,12\n"
    "8,9,10,11,12\n"
    "12,13,14,15,12\n"
    "16,17,18,19,3\n";

// Before the first words: the camera pans down to her as she lands from above.
constexpr const char* kOpening =
    "Action:rival,1\n"
    "Action:rival,2\n"
    "Action:rival,134\n"
    "Action:rival,133\n"
    "Action:rival,3\n";

// Before the fight: her stamps, her weather, a drop in at 800.
constexpr const char* kScene =
    "Action:rival,135\n"
    "Sleep:40\n"
    "Action:rival,137\n"
    "Action:rival,102\n"
    "Action:rival,103\n"
    "Action:rival,101\n"
    "Action:rival,136\n"
    "Action:rival,139\n";

// Between the cards: the camera lowered from 180, pinned, let go; her weather shown.
constexpr const char* kIntermission =
    "Action:rival,130\n"
    "Action:rival,131\n"
    "Action:rival,11\n"
    "Action:rival,113\n"
    "Action:rival,4\n"
    "Action:rival,3\n";

}  // namespace

DATAKIT_CONTENT(MorwickStory) {
    AddOneStageStandInStory(builder, kFolder, kStoryTable, {5, kOpening, kScene, kIntermission});
}
