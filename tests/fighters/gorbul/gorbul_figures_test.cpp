// The figures a player feels of Gorbul, in one table: how long his final minute runs and what it
// shows, what his blows and cards take off the opponent at a clean first hit (a skill's by the
// level of its card), how long his declarations freeze the opponent, his break pauses and his core
// holds, and how many objects his moves leave. A row fails when its figure moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_object.h"
#include "game/match_settings.h"
#include "support/fighter_match_arena.h"

namespace gorbul_test {
namespace {

struct GorbulFigures : test_support::FighterMatchArena<Gorbul> {
    Gorbul& Him() { return Side(0); }
    Gorbul& Them() { return Side(1); }

    // A fresh match, he at x 450 with 1000 spirit and the opponent `distance` ahead.
    Gorbul& Place(float distance) {
        Begin();
        Gorbul& g = Him();
        g.x = 450.0f;
        Them().x = 450.0f + distance;
        g.spirit = 1000;
        return g;
    }

    // The life the opponent loses to the first blow of the action (0: none within 400 ticks); the
    // skill card 100 + card at `level`.
    int FirstBlow(int16_t action, float distance, int card = 0, int8_t level = 0) {
        Gorbul& g = Place(distance);
        g.learnedSkillLevels[card] = level;
        g.UpdateSkillLevels();
        const int before = Them().life;
        g.SetAction(action);
        for (int tick = 0; tick < 400 && Them().life == before; ++tick)
            harness->Tick();
        return before - Them().life;
    }

    // His live objects of that action in sequences first..last.
    size_t Live(int16_t action, int16_t first, int16_t last) {
        std::vector<CharacterObjectExBase*> live;
        Him().objects->GetObjects(live);
        size_t n = 0;
        for (const CharacterObjectExBase* o : live)
            n += o->alive != 0 && o->action == action && o->sequenceIndex >= first && o->sequenceIndex <= last ? 1 : 0;
        return n;
    }

    // How many of those objects appear over `ticks` ticks (each tick's rise in their number).
    size_t Made(int16_t action, int16_t first, int16_t last, int ticks) {
        size_t made = 0;
        size_t was = Live(action, first, last);
        for (int tick = 0; tick < ticks; ++tick) {
            harness->Tick();
            const size_t now = Live(action, first, last);
            made += now > was ? now - was : 0;
            was = now;
        }
        return made;
    }

    // The ticks his final minute runs from its ticker's start, and the figures of its last seconds.
    int MinuteTicks(bool figures) {
        Gorbul& g = Place(300.0f);
        g.counterDisplayValue = 60;
        g.storyCountdownFrames = 60;
        g.SpawnObject(949, g.x, g.y, 1, 255, nullptr, 0);
        int ticks = 0;
        size_t shown = 0;
        size_t was = 0;
        for (; ticks < 5000 && g.counterDisplayValue > 0; ++ticks) {
            harness->Tick();
            const size_t now = Live(1203, 0, 99);
            shown += now > was ? now - was : 0;
            was = now;
        }
        return figures ? static_cast<int>(shown) : ticks;
    }

    // The longest freeze his spell card 600 lays on the opponent.
    int DeclarationFreeze() {
        Gorbul& g = Place(300.0f);
        g.SetAction(600);
        int longest = 0;
        for (int tick = 0; tick < 100; ++tick) {
            harness->Tick();
            longest = std::max<int>(longest, g.opponentFreeze);
        }
        return longest;
    }

    // The pause of his armour when a full tally breaks it under a story card of the first groups.
    int BreakPause() {
        Gorbul& g = Place(300.0f);
        g.controlMode = kControlStoryComputer;
        g.hand.assign({HandCard{5, 1, {}}});
        g.cardsInHand = 1;
        g.storyCardPhase = 1;
        g.damageTally = g.maxLife;
        harness->Tick();
        return g.bossBreakLength;
    }

    // The ticks the core 545 holds its sequence 1 with the button let go.
    int CoreHoldLetGo() {
        Gorbul& g = Place(300.0f);
        g.SetAction(545);
        int held = 0;
        for (int tick = 0; tick < 400 && g.action == 545 && g.sequenceIndex <= 1; ++tick) {
            harness->Tick();
            held += g.action == 545 && g.sequenceIndex == 1 ? 1 : 0;
        }
        return held;
    }

    // The debris of a hurt slide's heavy landing.
    int SlideLandingDebris() {
        Place(300.0f);
        Him().SetAction(50);
        return static_cast<int>(Made(971, 0, 0, 120));
    }

    // Objects an action of his makes over 120 ticks.
    int ObjectsOf(int16_t action, int16_t object, int16_t first, int16_t last, float distance) {
        Place(distance).SetAction(action);
        return static_cast<int>(Made(object, first, last, 120));
    }
};

TEST_F(GorbulFigures, WhatAPlayerFeelsOfHim) {
    struct Row {
        const char* what;
        int figure;
        std::function<int(GorbulFigures&)> measure;
    };
    const std::vector<Row> rows = {
        // The final minute.
        {"ticks of the final minute", 3600, [](GorbulFigures& f) { return f.MinuteTicks(false); }},
        {"figures of its last ten seconds", 10, [](GorbulFigures& f) { return f.MinuteTicks(true); }},
        // What a clean first hit takes off a standing opponent.
        {"near A 300", 350, [](GorbulFigures& f) { return f.FirstBlow(300, 60.0f); }},
        {"far A 301", 550, [](GorbulFigures& f) { return f.FirstBlow(301, 200.0f); }},
        {"B fan 400", 120, [](GorbulFigures& f) { return f.FirstBlow(400, 250.0f); }},
        {"C stream 410", 150, [](GorbulFigures& f) { return f.FirstBlow(410, 250.0f); }},
        {"launchers 500, card 100 at level 0", 130, [](GorbulFigures& f) { return f.FirstBlow(500, 400.0f); }},
        {"launchers 500, card 100 at level 4", 345, [](GorbulFigures& f) { return f.FirstBlow(500, 400.0f, 0, 4); }},
        {"beams 520", 326, [](GorbulFigures& f) { return f.FirstBlow(520, 250.0f); }},
        {"ring 540, card 102 at level 0", 110, [](GorbulFigures& f) { return f.FirstBlow(540, 300.0f, 2, 0); }},
        {"ring 540, card 102 at level 4", 154, [](GorbulFigures& f) { return f.FirstBlow(540, 300.0f, 2, 4); }},
        {"rush 560, card 103 at level 0", 700, [](GorbulFigures& f) { return f.FirstBlow(560, 400.0f, 3, 0); }},
        {"rush 560, card 103 at level 4", 980, [](GorbulFigures& f) { return f.FirstBlow(560, 400.0f, 3, 4); }},
        {"curling rings 600", 209, [](GorbulFigures& f) { return f.FirstBlow(600, 150.0f); }},
        {"draining shot 602", 300, [](GorbulFigures& f) { return f.FirstBlow(602, 250.0f); }},
        {"cloud 604", 80, [](GorbulFigures& f) { return f.FirstBlow(604, 300.0f); }},
        {"exploding shot 605", 300, [](GorbulFigures& f) { return f.FirstBlow(605, 250.0f); }},
        {"falling lances 607", 285, [](GorbulFigures& f) { return f.FirstBlow(607, 250.0f); }},
        {"spiral 608", 100, [](GorbulFigures& f) { return f.FirstBlow(608, 250.0f); }},
        // Freezes and holds, in frames.
        {"a declaration freezes the opponent", 40, [](GorbulFigures& f) { return f.DeclarationFreeze(); }},
        {"a break pauses his armour", 300, [](GorbulFigures& f) { return f.BreakPause(); }},
        {"the core 545 holds let go", 24, [](GorbulFigures& f) { return f.CoreHoldLetGo(); }},
        // What his moves leave.
        {"debris of a hurt slide's landing", 15, [](GorbulFigures& f) { return f.SlideLandingDebris(); }},
        {"orbs of the curling rings 600", 48, [](GorbulFigures& f) { return f.ObjectsOf(600, 850, 0, 3, 150.0f); }},
        {"orbs of the spiral 608", 9, [](GorbulFigures& f) { return f.ObjectsOf(608, 858, 1, 1, 250.0f); }},
        {"orbs of the ring 540", 6, [](GorbulFigures& f) { return f.ObjectsOf(540, 820, 4, 4, 300.0f); }},
        {"launchers of 500 at level 0", 4, [](GorbulFigures& f) { return f.ObjectsOf(500, 810, 12, 12, 400.0f); }},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.measure(*this), row.figure) << row.what;
}

}  // namespace
}  // namespace gorbul_test
