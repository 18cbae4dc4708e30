// Kitterby's story, a short stand-in: one stage against her own reflection, a story computer
// Kitterby who fights through every group of her story cards: the summon barrages (0..3), the
// bouncing flight (4..7), the hovering barrages (8..11) and the leap and slam (12..15), each
// followed by an intermission, and her final spell (16..19), whose time-out ends the stage. The
// stage opens with the camera's pan; before the fight the reflection drops in onto the player,
// plays her scene moves and strikes one by one (each waited for), shows her weather with its
// sparkles, is swept off the stage on her carrier and comes back, slides in and drops in again;
// the intermissions pin and let go of the camera and show her weather.
#include "tools/datakit/content/stand_in_story.h"
#include "tools/datakit/content_registry.h"

namespace {

constexpr const char* kFolder = "kitterby";
constexpr const char* kStoryTable =
    "1\n"
    "0,kitterby,5\n"
    "0,1,2,3,12\n"
    "4,5,6,7,12\n"
    "8,9,10,11,12\n"
    "12,13,14,15,12\n"
    "16,17,18,19,3\n";

// The camera pans down to the stage and is let go.
constexpr const char* kOpening =
    "Action:rival,1\n"
    "Action:rival,2\n"
    "Action:rival,3\n";

// Her scene moves, each waited for until she idles again (102): the drop onto the player (400),
// the slide (401), the stop and the jump that lands short of the player (405), the hop into the
// strike (406), the jump back to 800 (407), the step back (410), the strike and its parts (402,
// 403, 404, 408 with 409 waiting for its end), the drop from high (101); her weather with its
// sparkles (103, 113), the scroll put back (499), the carrier (8) and her drop back in (9), the
// slide in (50, waited for with 7 and 51), the drop behind the player (105), the scene poses (6,
// 110, 120) and the camera pinned and let go (11, 4, 3).
constexpr const char* kScene =
    "Action:rival,400\n"
    "Action:rival,102\n"
    "Action:rival,401\n"
    "Action:rival,102\n"
    "Action:rival,405\n"
    "Action:rival,102\n"
    "Action:rival,406\n"
    "Action:rival,102\n"
    "Action:rival,407\n"
    "Action:rival,102\n"
    "Action:rival,410\n"
    "Action:rival,102\n"
    "Action:rival,402\n"
    "Action:rival,102\n"
    "Action:rival,403\n"
    "Action:rival,102\n"
    "Action:rival,404\n"
    "Action:rival,102\n"
    "Action:rival,408\n"
    "Action:rival,409\n"
    "Action:rival,102\n"
    "Action:rival,101\n"
    "Action:rival,102\n"
    "Action:rival,103\n"
    "Action:rival,113\n"
    "Action:rival,107\n"
    "Action:rival,499\n"
    "Action:rival,8\n"
    "Sleep:60\n"
    "Action:rival,9\n"
    "Action:rival,102\n"
    "Action:rival,50\n"
    "Action:rival,7\n"
    "Action:rival,51\n"
    "Action:rival,105\n"
    "Action:rival,106\n"
    "Action:rival,6\n"
    "Sleep:30\n"
    "Action:rival,110\n"
    "Action:rival,120\n"
    "Action:rival,121\n"
    "Action:rival,111\n"
    "Action:rival,11\n"
    "Action:rival,4\n"
    "Action:rival,3\n";

// Between two cards: the camera pinned and let go, her weather shown.
constexpr const char* kIntermission =
    "Action:rival,11\n"
    "Action:rival,113\n"
    "Action:rival,3\n";

}  // namespace

DATAKIT_CONTENT(KitterbyStory) {
    AddOneStageStandInStory(builder, kFolder, kStoryTable, {10, kOpening, kScene, kIntermission});
}
