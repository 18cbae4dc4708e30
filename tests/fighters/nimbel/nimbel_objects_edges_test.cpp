// Nimbel's objects on the very edge of their rules: each case runs one object for a frame (or
// two) with a value exactly on the edge its rule names, and again a hair past it, and checks
// which side the rule took. Distances of exactly 20 (home), 35 (chaining), 75 (the story dive)
// and 200 (the walker's jump), a fall speed of exactly 0, an orbit angle of exactly 180, counters
// equal to their limits, a count of ring strikers at its floor of 0 and alphas equal to their fade
// steps.
#include <gtest/gtest.h>

#include <functional>

#include "fighter/shared_object_conventions.h"
#include "support/object_edge_cases.h"
#include "nimbel_fixture.h"

namespace nimbel_test {
namespace {

using shared_objects::SetAlpha;

// Checks threshold rules of single objects by running each one just on its limit and just beyond
// it. A case sets up Nimbel, the opponent and one object, updates that object directly instead of
// stepping the battle, and returns whether the rule fired. The table pairs each case with its two
// expected answers, and the test at the end hands the whole table to the shared edge helper.
struct NimbelObjectEdges : NimbelFixture {
    // The last parameter picks the sequence the object starts in, so a case can enter a rule
    // directly: 849 made with 3 is already flying home.
    NimbelObject* Spawn(int16_t action, float x, float y, int8_t facing, float p0, float p1, float p2) {
        return static_cast<NimbelObject*>(nimbel->SpawnObject(action, x, y, facing, 1, p0, p1, p2));
    }
};

using EdgeCase = object_edges::EdgeCase<NimbelObjectEdges>;

// The two booleans closing a case are the results expected on the edge and then past it. "Past" is
// whichever side the rule changes on, so it can mean a smaller value, as with 19.5 against 20.
const EdgeCase kEdgeCases[] = {
    {"the home flight ends strictly within 20 of his home point: exactly 20 away it flies on",
     [](NimbelObjectEdges& t, bool past) {
         Nimbel& n = *t.nimbel;
         // Spawned at the home point's own height, 100 above him, so the sideways offset is the
         // whole distance.
         NimbelObject* striker = t.Spawn(849, n.x + (past ? 19.5f : 20.0f), n.y + 100.0f, 1, 0.0f, 0.0f, 3.0f);
         striker->Update();
         return striker->alive == 0;
     },
     false, true},
    {"turning home, a striker level with him keeps its facing",
     [](NimbelObjectEdges& t, bool past) {
         Nimbel& n = *t.nimbel;
         // Starting 300 up keeps it well away from the home point, so the flight cannot end in
         // this frame. From 1 to his right, facing 1 must flip.
         NimbelObject* striker = t.Spawn(849, n.x + (past ? 1.0f : 0.0f), n.y + 300.0f, 1, 0.0f, 0.0f, 3.0f);
         striker->Update();
         return striker->direction == 1;
     },
     true, false},
    {"the chaining striker takes a placed striker within 35, exactly 35 included",
     [](NimbelObjectEdges& t, bool past) {
         Nimbel& n = *t.nimbel;
         n.placedCount = 1;
         // Both are at height 200, so the distance is 435 - 400 = 35, or 35.5 past the edge.
         n.placedX[0] = 435.0f + (past ? 0.5f : 0.0f);
         n.placedY[0] = 200.0f;
         NimbelObject* chain = t.Spawn(827, 400.0f, 200.0f, 1, 0.0f, 30.0f, 0.0f);
         chain->Update();
         // Taking a striker means both raising its trigger and lowering the count; either one
         // alone fails the case.
         return n.placedTrigger[0] == 1 && n.placedCount == 0;
     },
     true, false},
    {"the story dive strikes within 75 of the point above the opponent, exactly 75 included",
     [](NimbelObjectEdges& t, bool past) {
         const Character& opponent = *t.dummy;
         NimbelObject* striker =
             t.Spawn(900, opponent.x - 75.0f - (past ? 0.5f : 0.0f), opponent.y + 100.0f, 1, 0.0f, 0.0f, 4.0f);
         striker->Update();
         return !t.Objects(902, 2).empty();
     },
     true, false},
    {"the lobbed burst striker bursts by the opponent only while falling: a y speed of 0 is not",
     [](NimbelObjectEdges& t, bool past) {
         const Character& opponent = *t.dummy;
         // Straight above the opponent in both runs, so only the y speed decides.
         NimbelObject* striker = t.Spawn(816, opponent.x, opponent.y + 100.0f, 1, 0.0f, past ? -0.5f : 0.0f, 0.0f);
         striker->Update();
         return !t.Objects(816, 2).empty();
     },
     false, true},
    {"the walker jumps at an opponent above it up to 200 ahead, exactly 200 included",
     [](NimbelObjectEdges& t, bool past) {
         Nimbel& n = *t.nimbel;
         n.learnedSkillLevels[9] = 2;
         // Has to follow the write to the learned level and come before the walker is made, so
         // that the walker runs with level 2.
         n.UpdateSkillLevels();
         t.dummy->x = 600.0f + (past ? 200.5f : 200.0f);
         t.dummy->y = 50.0f;
         NimbelObject* walker = t.Spawn(817, 600.0f, 0.0f, 1, 3.0f, 5.0f, 1.0f);
         walker->Update();
         return walker->sequenceIndex == 7;
     },
     true, false},
    {"an orbiting striker is in front only past 180 degrees of its orbit",
     [](NimbelObjectEdges& t, bool past) {
         Nimbel& n = *t.nimbel;
         // The phase is a whole number of 4 degree steps, so the nearest value past the edge is
         // 46, at 184 degrees.
         n.orbitPhase = past ? 46 : 45;  // 4 x 45 = 180
         NimbelObject* striker = t.Spawn(830, n.x, n.y + 120.0f, 1, 0.0f, 0.0f, 0.0f);
         striker->Update();
         return striker->layer == NimbelObject::kFront;
     },
     false, true},
    {"the circling striker's wind-up flings it once its count exceeds 10",
     [](NimbelObjectEdges& t, bool past) {
         Nimbel& n = *t.nimbel;
         NimbelObject* striker = t.Spawn(812, n.x + 200.0f, n.y + 120.0f, 1, 0.0f, 0.0f, 11.0f);
         // The frame counts up before it compares: 9 becomes 10 and holds, 10 becomes 11 and
         // flings.
         striker->objectCounters[1] = past ? 10 : 9;
         striker->Update();
         return striker->sequenceIndex == 12;
     },
     false, true},
    {"the shooting striker brakes on its own after more than 60 frames of its launch",
     [](NimbelObjectEdges& t, bool past) {
         Nimbel& n = *t.nimbel;
         n.SetAction(400);
         NimbelObject* striker = t.Spawn(803, n.x - 300.0f, n.y + 104.0f, -1, -74.0f, 25.0f, 0.0f);
         // Compared as set here: 60 does not brake yet, 61 does.
         striker->sequenceElapsed = past ? 61 : 60;
         striker->Update();
         return striker->objectCounters[1] > 0;
     },
     false, true},
    {"a ring striker knocked away takes itself off his count, which ends at 0 from 1 and stays at 0 from 0",
     [](NimbelObjectEdges& t, bool past) {
         Nimbel& n = *t.nimbel;
         // Both runs must end at 0: 1 drops to 0, and 0 must not become -1.
         n.storyObjectCount = past ? 1 : 0;
         NimbelObject* ring = t.Spawn(910, 500.0f, 200.0f, 1, 0.0f, 0.0f, 4.0f);  // no large striker
         ring->Update();
         return ring->sequenceIndex == 5 && n.storyObjectCount == 0;
     },
     true, true},
    {"a shot's flash ends once its alpha is 10 or less",
     [](NimbelObjectEdges& t, bool past) {
         NimbelObject* flash = t.Spawn(901, 600.0f, 300.0f, 1, 0.0f, 0.0f, 7.0f);
         // Set after spawning so the frame starts from exactly this alpha. The limit is inclusive:
         // 10 ends the flash, 11 survives.
         SetAlpha(*flash, past ? 11 : 10);
         flash->Update();
         return flash->alive == 0;
     },
     true, false},
    {"the charging striker's puff ends only once its alpha is below 30",
     [](NimbelObjectEdges& t, bool past) {
         NimbelObject* puff = t.Spawn(821, 600.0f, 300.0f, 1, 0.0f, 0.0f, 5.0f);
         // Unlike the flash, the limit itself survives: 30 lives on and 29 ends.
         SetAlpha(*puff, past ? 29 : 30);
         puff->Update();
         return puff->alive == 0;
     },
     false, true},
};

TEST_F(NimbelObjectEdges, EachRuleTakesItsEdgeAsItsWordsSay) {
    // The cases dereference t.nimbel and leave their changes to levels, counts and positions
    // behind, so they depend on the Start callback for a fresh setup.
    object_edges::ExpectEachEdgeAsWorded<NimbelObjectEdges>(*this, kEdgeCases, [this] { Start(); });
}

}  // namespace
}  // namespace nimbel_test
