// The figures of Pirrel that a player feels, one row each: the damage her skill objects add by
// their card's level, how long her shots and columns live by level, the barrier's hits, the spirit
// pause after each kind of shot, the freeze of a declaration, the length of her haste and of the
// storm's link, the rush's run and the volley's bullets. A row fails when its figure moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "pirrel_fixture.h"

namespace pirrel_test {
namespace {

using PirrelFigures = PirrelFixture;

// The rows only hold functions, and nothing is measured until the loop at the end calls them one
// by one. Each helper calls Start() first, so that a row does not build on the card or position
// set by the row before.
TEST_F(PirrelFigures, TheFiguresAPlayerFeels) {
    struct Row {
        std::string what;
        std::function<double()> measure;
        double expected;
    };
    // The card is counted from 0, so 6 means card 106, and it is learnt before the spawn so that
    // its level is in place when the object reads it. The expected scales fit 1 + 0.1 × level: 1.0
    // at level 0, 1.2 at level 2, 1.4 at level 4.
    const auto damageScale = [this](int16_t object, int8_t card, int8_t level) {
        Pirrel& p = Start();
        Learn(p, card, level);
        const auto* o = p.SpawnObject(object, 600.0f, 300.0f, 1, 1, 0.0f, 1.0f, 0.0f);
        return static_cast<double>(o->GetDamageScale());
    };
    // The most frames an object spawned in `sequence` stays there (at most 200).
    const auto framesIn = [this](int16_t object, int8_t card, int8_t level, float x, int8_t facing,
                                 std::vector<float> params) {
        Pirrel& p = Start();
        dummy->x = 1200.0f;
        Learn(p, card, level);
        auto* o = static_cast<PirrelObject*>(
            p.SpawnObject(object, x, 500.0f, facing, 1, params.data(), static_cast<int32_t>(params.size())));
        // Kept from the moment of the spawn, so the loop measures the starting sequence alone.
        const int16_t sequence = o->sequenceIndex;
        int32_t most = 0;
        for (int i = 0; i < 200 && o->alive != 0 && o->sequenceIndex == sequence; ++i) {
            harness.Step();
            // Asked again after the step, which may have ended the object or moved it on;
            // sequenceElapsed would then no longer belong to the measured sequence.
            if (o->alive != 0 && o->sequenceIndex == sequence)
                most = std::max<int32_t>(most, o->sequenceElapsed);
        }
        return static_cast<double>(most);
    };
    const auto barrierHits = [this](int8_t level) {
        Pirrel& p = Start();
        Learn(p, 7, level);
        // The hits are read straight after the spawn, with no frame run, before a contact could
        // use one up.
        const auto* o = p.SpawnObject(826, p.x, 100.0f, 1, 1, 0.0f, 0.0f, 0.0f);
        return static_cast<double>(o->hitCounter);
    };
    // The largest value `read` takes while she runs `action` (at most 400 frames).
    const auto largestDuring = [this](int16_t action, const std::function<int32_t(Pirrel&)>& read) {
        Pirrel& p = Start();
        dummy->x = 1100.0f;
        p.spirit = 1000;
        p.SetAction(action);
        int32_t largest = 0;
        // The value is read after each step, the one in which she leaves the action included. The
        // peak is kept because fields such as hasteFrames count down again once set.
        for (int i = 0; i < 400 && p.action == action; ++i) {
            harness.Step();
            largest = std::max(largest, read(p));
        }
        return static_cast<double>(largest);
    };
    // The pause's first frame is counted off in the frame the shot is paid.
    const auto spiritPause = [&](int16_t action) {
        // For action 400 the highest reading is 44, and 44 + 1 gives the 45 of its row.
        return largestDuring(action, [](Pirrel& p) { return static_cast<int32_t>(p.spiritDelay); }) + 1.0;
    };
    const auto volleyBullets = [this] {
        Pirrel& p = Start();
        dummy->x = 1100.0f;
        p.SetAction(604);
        // The bullets are counted at the moment this loop stops, so another stopping point can
        // change the figure. The counter is not the number of bullets: it runs to 12 while the row
        // expects 6.
        for (int i = 0; i < 200 && p.action == 604 && p.actionCounters[0] < 12; ++i)
            harness.Step();
        return static_cast<double>(Objects(854, 0).size());
    };

    // Where a figure jumps, the rows stand on both sides of the step: the fan shot flies 60 frames
    // at level 3 and 90 at level 4.
    const std::vector<Row> rows = {
        {"single shot damage scale, card 100 at level 0", [&] { return damageScale(810, 0, 0); }, 1.0},
        {"single shot damage scale, card 100 at level 4", [&] { return damageScale(810, 0, 4); }, 1.4},
        {"shock wave damage scale, card 106 at level 2", [&] { return damageScale(821, 6, 2); }, 1.2},
        {"fan shot flight, card 104 at level 3", [&] { return framesIn(811, 4, 3, 300.0f, -1, {0.0f, 25.0f, 0.0f}); }, 60},
        {"fan shot flight, card 104 at level 4", [&] { return framesIn(811, 4, 4, 300.0f, -1, {0.0f, 25.0f, 0.0f}); }, 90},
        {"column segment, card 108 at level 2",
         [&] { return framesIn(812, 8, 2, 300.0f, -1, {0.0f, 0.0f, 0.0f, 0.0f}); }, 25},
        {"column segment, card 108 at level 3",
         [&] { return framesIn(812, 8, 3, 300.0f, -1, {0.0f, 0.0f, 0.0f, 0.0f}); }, 30},
        {"column segment, card 108 at level 4",
         [&] { return framesIn(812, 8, 4, 300.0f, -1, {0.0f, 0.0f, 0.0f, 0.0f}); }, 35},
        {"spiral's diving shot, card 102 at level 0",
         [&] { return framesIn(820, 2, 0, 1200.0f, -1, {0.0f, 20.0f, 4.0f}); }, 1},
        {"spiral's diving shot, card 102 at level 1",
         [&] { return framesIn(820, 2, 1, 1200.0f, -1, {0.0f, 20.0f, 4.0f}); }, 16},
        {"spiral's diving shot, card 102 at level 4",
         [&] { return framesIn(820, 2, 4, 1200.0f, -1, {0.0f, 20.0f, 4.0f}); }, 31},
        {"barrier hits, card 107 at level 2", [&] { return barrierHits(2); }, 1},
        {"barrier hits, card 107 at level 3", [&] { return barrierHits(3); }, 2},
        {"barrier hits, card 107 at level 4", [&] { return barrierHits(4); }, 3},
        {"spirit pause after a B shot (400)", [&] { return spiritPause(400); }, 45},
        {"spirit pause after a C shot (411)", [&] { return spiritPause(411); }, 60},
        {"spirit pause after a skill (500)", [&] { return spiritPause(500); }, 120},
        {"spirit pause after the gathering (570)", [&] { return spiritPause(570); }, 60},
        {"opponent frozen by a declaration (600)",
         [&] {
             return largestDuring(600, [](Pirrel& p) {
                 // The larger of the two fields counts, so the freeze is found whether it shows as
                 // a request or as the running freeze when the frame ends.
                 return std::max<int32_t>(p.opponentFreezeRequest, p.opponentFreeze);
             });
         },
         40},
        {"haste of the ground card (607)", [&] { return largestDuring(607, [](Pirrel& p) { return p.hasteFrames; }); },
         360},
        {"haste of the air card (657)", [&] { return largestDuring(657, [](Pirrel& p) { return p.hasteFrames; }); },
         450},
        {"storm's link time (602)", [&] { return largestDuring(602, [](Pirrel& p) { return p.linkFrames; }); }, 300},
        {"rush's run without contact (310, sequence 1)",
         [&] {
             // Other sequences of the action read as 0, so a longer start or recovery cannot pass
             // for the run's 31 frames.
             return largestDuring(310, [](Pirrel& p) { return p.sequenceIndex == 1 ? p.sequenceElapsed : 0; });
         },
         31},
        {"homing volley's bullets (604)", [&] { return volleyBullets(); }, 6},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(row.measure(), row.expected, 1e-6) << row.what;
}

}  // namespace
}  // namespace pirrel_test
