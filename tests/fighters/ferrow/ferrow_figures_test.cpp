// The figures of Ferrow that a player feels, one row each: the damage her skill cards add by level,
// the power-up's factors, the freeze of a declaration, the lengths of her invisibility, clones and
// seals, what her traps and poison field hold or drain a frame, and the pieces and lifetimes of her
// shots. A row fails when its figure moves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ferrow_fixture.h"

namespace ferrow_test {
namespace {

using FerrowFigures = FerrowFixture;

// Each measure calls Start() before it reads anything, so no row relies on what an earlier one set
// up, and rows can be added or reordered freely.
TEST_F(FerrowFigures, TheFiguresAPlayerFeels) {
    struct Row {
        std::string what;
        std::function<double()> measure;
        double expected;
    };
    // The level is set before the spawn, so the missile finds it whenever it reads it. Level 0
    // must give 1.0 and level 4 must give 1.4.
    const auto missileScale = [this](int8_t level) {
        Ferrow& f = Start();
        f.skillLevels[0] = level;
        const auto* missile = f.SpawnObject(810, 500.0f, 100.0f, 1, 1, 0.0f, 1.0f, 0.0f);
        return static_cast<double>(missile->GetDamageScale());
    };
    // Both factors are put to 1 before the single Update, so what is read back is the power-up's
    // own multiplier: at level 3, 1.25 for damage dealt and 0.8 for damage taken.
    const auto powerFactor = [this](int32_t level, bool dealt) {
        Ferrow& f = Start();
        f.powerLevel = level;
        f.damageFactor = 1.0f;
        f.defenceFactor = 1.0f;
        f.Update();
        return static_cast<double>(dealt ? f.damageFactor : f.defenceFactor);
    };
    // The largest value `read` takes while she runs `action` (at most 300 frames).
    const auto largestDuring = [this](int16_t action, const std::function<int32_t(Ferrow&)>& read) {
        // The peak is kept, not the last value, because a countdown may already be falling when
        // the action ends. `read` runs after each step, so the frame on which she leaves the
        // action still counts; a value never raised gives 0.
        Ferrow& f = Start();
        dummy->x = 1100.0f;
        f.SetAction(action);
        int32_t largest = 0;
        for (int i = 0; i < 300 && f.action == action; ++i) {
            harness.Step();
            largest = std::max(largest, read(f));
        }
        return static_cast<double>(largest);
    };
    const auto shardSpeed = [this](int8_t level) {
        Ferrow& f = Start();
        f.skillLevels[4] = level;
        auto* bolt = static_cast<FerrowObject*>(f.SpawnObject(811, 600.0f, 100.0f, 1, 1, 0.0f, 20.0f, 0.0f));
        // The hit is set by hand, so one Update is enough to make the bolt burst without a real
        // collision.
        bolt->hitResult = 1;
        bolt->Update();
        double speed = 0.0;
        size_t shards = 0;
        for (FerrowObject* o : Objects(811))
            if (o->sequenceIndex == 7) {
                speed = o->P(1);
                ++shards;
            }
        // Speed is taken from the last shard found, and any count but eight returns -1, which no
        // row expects, so a changed number of shards fails the row too.
        return shards == 8 ? speed : -1.0;
    };
    const auto heldOrbLife = [this](int8_t level) {
        Ferrow& f = Start();
        f.skillLevels[8] = level;
        auto* orb = static_cast<FerrowObject*>(f.SpawnObject(812, 600.0f, 100.0f, 1, 1, 0.0f, 1.0f, 0.0f, 1.0f));
        // The cap lies above the longest expected life, 300, so an orb that never fizzles ends the
        // loop instead of hanging the test. Only the orb is updated, and the button is written
        // again before each of its frames.
        for (int i = 0; i < 400 && orb->alive != 0; ++i) {
            f.buttons[1] = 10;  // B held all along
            orb->Update();
        }
        return static_cast<double>(orb->sequenceElapsed);
    };

    const std::vector<Row> rows = {
        {"missile damage scale, card 100 at level 0", [&] { return missileScale(0); }, 1.0},
        {"missile damage scale, card 100 at level 4", [&] { return missileScale(4); }, 1.4},
        {"power-up level 1, damage dealt", [&] { return powerFactor(1, true); }, 1.05},
        {"power-up level 3, damage dealt", [&] { return powerFactor(3, true); }, 1.25},
        {"power-up level 3, damage taken", [&] { return powerFactor(3, false); }, 0.8},
        {"a declaration freezes the opponent (frames)",
         [&] { return largestDuring(600, [](Ferrow& f) { return int32_t{f.opponentFreeze}; }); }, 40.0},
        {"611 holds her invisibility at (frames)",
         [&] { return largestDuring(611, [](Ferrow& f) { return int32_t{f.cardInvisibleFrames}; }); }, 420.0},
        {"610's aura, its first hit: clone frames",
         [&] {
             // Only the aura is updated after the hit, so the 360 is read before her own Update
             // can count it down.
             Ferrow& f = Start();
             f.SetAction(610);
             auto* aura = static_cast<FerrowObject*>(f.SpawnObject(860, f.x, f.y + 120.0f, 1, 1, 0.0f, 0.0f, 0.0f));
             aura->hitResult = 1;
             aura->Update();
             return static_cast<double>(f.cardCloneFrames);
         },
         360.0},
        {"607's large bomb that hit: the opponent's seal (frames)",
         [&] {
             Ferrow& f = Start();
             // Zeroed first, so the 600 read at the end can only come from the bomb.
             dummy->markTimer = 0;
             auto* bomb = static_cast<FerrowObject*>(f.SpawnObject(857, 700.0f, 100.0f, 1, 1, 0.0f, 10.0f, 0.0f));
             bomb->hitResult = 1;
             // Runs until the bomb leaves its sequence 0 or dies, at most 120 frames. The opponent
             // is not updated meanwhile.
             for (int i = 0; i < 120 && bomb->alive != 0 && bomb->sequenceIndex == 0; ++i)
                 bomb->Update();
             return static_cast<double>(dummy->markTimer);
         },
         600.0},
        {"a trap with the opponent inside holds her countdown at",
         [&] {
             Ferrow& f = Start();
             auto* trap = static_cast<FerrowObject*>(
                 f.SpawnObject(820, dummy->x, dummy->y + 100.0f, 1, 1, 2.5f, 120.0f, 1.0f));
             trap->Update();
             return static_cast<double>(f.trapInvisibleFrames);
         },
         3.0},
        {"the poison field drains a frame (life)",
         [&] {
             Ferrow& f = Start();
             // A known life turns the drain into a difference: one Update of the field leaves 998,
             // so the row reads 2.
             dummy->life = 1000;
             auto* field = static_cast<FerrowObject*>(f.SpawnObject(858, 640.0f, -200.0f, 1, 1, 0.0f, 0.0f, 3.0f));
             field->Update();
             return 1000.0 - dummy->life;
         },
         2.0},
        {"811's shards at card 104 level 0: speed", [&] { return shardSpeed(0); }, 15.0},
        {"811's shards at card 104 level 4: speed", [&] { return shardSpeed(4); }, 25.0},
        {"a held orb at card 108 level 0 fizzles after (frames)", [&] { return heldOrbLife(0); }, 180.0},
        {"a held orb at card 108 level 4 fizzles after (frames)", [&] { return heldOrbLife(4); }, 300.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The tolerance absorbs the float to double conversion: 1.4f differs from 1.4 by about
        // 2e-8. EXPECT, not ASSERT, lets the remaining rows run after one fails.
        EXPECT_NEAR(row.measure(), row.expected, 1e-5);
    }
}

}  // namespace
}  // namespace ferrow_test
