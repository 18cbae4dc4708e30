// Drummel's story, a short stand-in: one stage against his own reflection, a story computer Drummel
// who fights through every group of his story cards: the star barrage between story jumps (0..3),
// the screen-crossing rush (4..7), the blade ring and its glide (8..11), each followed by an
// intermission, and the boss orbit attack (12..15), whose last knock-out of the player ends in the
// time-out scene. The stage opens with the camera pinned over the middle, then sinking from 360 to
// the floor; before the fight the reflection plays every scene move its codes start, each waited
// for: the orb throw from a fall (400, 401), the pose and its holds (402..406), the sinking throw
// with the camera on him (408, 409) and the fall set by a code (410), the lying poses (407, and 8
// on the scenario's carrier), the drops and landings (9, 50, 101, 105 with their waits 7, 51, 102,
// 106, 121), the exit over the stage's edge (411), the scene poses (5, 6, 110, 120, 111), the
// weather (103, 113) and the camera's pins (11, 312, 4, 3); the intermissions sink the camera again.
#include "tools/datakit/content/stand_in_story.h"
#include "tools/datakit/content_registry.h"

namespace {

constexpr const char* kFolder = "drummel";
constexpr const char* kStoryTable =
    "1\n"
    "0,drummel,4\n"
    "0,1,2,3,12\n"
    "4,5,6,7,12\n"
    "8,9,10,11,12\n"
    "12,13,14,15,3\n";

// The camera pinned over the middle (1, 2), then sinking from 360 to the floor (130, 131), held on
// his height (409), pinned (312, 4) and let go (3).
constexpr const char* kOpening =
    "Action:rival,1\n"
    "Action:rival,2\n"
    "Action:rival,130\n"
    "Action:rival,131\n"
    "Action:rival,409\n"
    "Action:rival,312\n"
    "Action:rival,4\n"
    "Action:rival,3\n";

constexpr const char* kScene =
    "Action:rival,400\n"
    "Action:rival,401\n"
    "Action:rival,402\n"
    "Action:rival,102\n"
    "Action:rival,403\n"
    "Sleep:20\n"
    "Action:rival,404\n"
    "Sleep:20\n"
    "Action:rival,405\n"
    "Action:rival,406\n"
    "Action:rival,408\n"
    "Action:rival,409\n"
    "Action:rival,7\n"
    "Action:rival,410\n"
    "Action:rival,7\n"
    "Action:rival,407\n"
    "Sleep:30\n"
    "Action:rival,5\n"
    "Action:rival,7\n"
    "Action:rival,8\n"
    "Sleep:60\n"
    "Action:rival,9\n"
    "Action:rival,102\n"
    "Action:rival,50\n"
    "Action:rival,51\n"
    "Action:rival,101\n"
    "Action:rival,121\n"
    "Action:rival,411\n"
    "Sleep:60\n"
    "Action:rival,6\n"
    "Sleep:30\n"
    "Action:rival,110\n"
    "Action:rival,111\n"
    "Action:rival,120\n"
    "Action:rival,111\n"
    "Action:rival,105\n"
    "Action:rival,106\n"
    "Action:rival,103\n"
    "Action:rival,113\n"
    "Action:rival,107\n"
    "Action:rival,11\n"
    "Action:rival,4\n"
    "Action:rival,3\n";

// Between two cards: the camera sinks again and is let go, his weather shown.
constexpr const char* kIntermission =
    "Action:rival,130\n"
    "Action:rival,131\n"
    "Action:rival,113\n"
    "Action:rival,3\n";

}  // namespace

DATAKIT_CONTENT(DrummelStory) {
    AddOneStageStandInStory(builder, kFolder, kStoryTable, {10, kOpening, kScene, kIntermission});
}
