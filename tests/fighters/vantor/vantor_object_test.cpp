/*
 * Checks how Vantor's objects start, what they draw from the shared random generator, which
 * partners they create and how they end. Most tests spawn an object straight into Vantor's pool
 * and read its fields before any pass, so the values are those of creation alone. The owner's
 * skill levels, the battle difficulty and the generator are shared state that the start code
 * reads, so a test sets them before it spawns. Cases that share a test mostly empty the pool in
 * between, because leftovers would show up in the object lists. The last tests step objects,
 * singly or through the pool, to check disarming, reuse and removal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "vantor_object_fixture.h"

namespace vantor_test {
namespace {

using VantorObjects = VantorObjectFixture;

// One row of the start table: the values handed to the spawner and the state expected right after
// creation. Fields that only some actions set are checked by the optional function at the end.
struct ObjectStartCase {
    const char* what;
    int16_t action;
    std::vector<float> params;
    int16_t sequence;
    int hits;
    float scale;  // both scales
    float rotationZ;
    int skill;  // the skill-card index as the byte it is stored in; -1 none
    std::function<void(const VantorObject&)> more = nullptr;
};

TEST_F(VantorObjects, StartValuesFollowTheTable) {
    // The third value usually picks the start sequence, and the rows that ignore it or read
    // another cell say so. For 801 the third value also decides the size, 0 when growing and 1
    // when homing, and a fourth value of 1 raises its hits from 3 to 6.
    const ObjectStartCase cases[] = {
        {"800 flies", 800, {30, 15, 0}, 0, 1, 1.0f, 30, -1},
        {"800 as a burst", 800, {-30, 0, 2}, 2, 1, 1.0f, -30, -1},
        {"801 grows from nothing", 801, {20, 10, 0, 0}, 0, 3, 0.0f, 20, -1},
        {"801 created homing is full size", 801, {20, 10, 1, 0}, 1, 3, 1.0f, 20, -1},
        {"801 with a fourth value has 6 hits", 801, {20, 10, 1, 1}, 1, 6, 1.0f, 20, -1},
        {"801 below 0 takes no start sequence", 801, {0, 10, -1, 0}, 0, 3, 0.0f, 0, -1},
        {"807",
         807,
         {0, 0, 1},
         1,
         1,
         1.5f,
         0,
         -1,
         [](const VantorObject& o) {
             EXPECT_FLOAT_EQ(o.vx, 20.0f);
             EXPECT_FLOAT_EQ(o.rotationX, 75.0f);
         }},
        {"808", 808, {0, 0, 0}, 0, 1, 2.5f, 0, -1, [](const VantorObject& o) { EXPECT_FLOAT_EQ(o.rotationX, 75.0f); }},
        {"810 grows", 810, {15, 0, 0}, 0, 2, 0.0f, 15, 0},
        {"812 always takes P2",
         812,
         {45, 0, 2},
         2,
         1,
         1.0f,
         45,
         8,
         [](const VantorObject& o) { EXPECT_FLOAT_EQ(o.objectValues[0], 13.0f); }},
        {"812 at 0", 812, {45, 0, 0}, 0, 1, 0.0f, 45, 8},
        {"816 sequence 0 is clear and backs off",
         816,
         {10, 5, 0},
         0,
         0,
         1.0f,
         10,
         5,
         [](const VantorObject& o) {
             // Alpha 0 means it starts invisible. It moves backward at 30 although the second
             // value is 5, while sequence 4 in the next row does take its speed from there.
             EXPECT_EQ(shared_objects::Alpha(o), 0);
             EXPECT_FLOAT_EQ(o.vx, -30.0f);
         }},
        {"816 sequence 4 flies along P0",
         816,
         {90, 5, 4},
         4,
         0,
         1.0f,
         90,
         5,
         [](const VantorObject& o) { EXPECT_NEAR(o.vy, -5.0f, 1e-4f); }},
        {"817 sequence 4",
         817,
         {0, 0, 4},
         4,
         5,
         1.0f,
         0,
         9,
         [](const VantorObject& o) { EXPECT_FLOAT_EQ(o.objectValues[0], 1.0f); }},
        {"820", 820, {33, 0, 1}, 1, 0, 1.0f, 33, -1},
        {"821", 821, {33, 0, 0}, 0, 1, 1.0f, 33, -1},
        {"825 mirrors its angle", 825, {40, 0, 0}, 0, 1, 1.0f, -40, -1},
        {"826 mirrors its angle", 826, {-12, 0, 1}, 1, 1, 1.0f, 12, -1},
        {"827 scales by P1", 827, {0, 1.5f, 2}, 2, 4, 1.5f, 0, 11},
        {"848 sweep leans with the facing",
         848,
         {10, 0, 3},
         3,
         0,
         1.0f,
         10,
         -1,
         [](const VantorObject& o) {
             // The first value of 10 turns up in both angles, added to 25 here and, through
             // rotationZ, as it is. The object is created facing right.
             EXPECT_FLOAT_EQ(o.rotationX, 35.0f);
             EXPECT_FLOAT_EQ(o.rotationY, 75.0f);
         }},
        {"850", 850, {0, 0, 1}, 1, 1, 0.1f, 0, -1, [](const VantorObject& o) { EXPECT_EQ(o.objectCounters[0], 1); }},
        {"852", 852, {0, 0, 0}, 0, 5, 2.0f, 0, -1},
        {"853",
         853,
         {0, 0, 0},
         0,
         1,
         0.1f,
         0,
         -1,
         [](const VantorObject& o) {
             EXPECT_EQ(o.objectCounters[0], 1);
             EXPECT_EQ(o.objectCounters[1], 1500);
         }},
        {"855 ignores P2", 855, {0, 0, 1}, 0, 0, 0.0f, 0, -1},
        {"856 takes its sequence from P0", 856, {2, 0, 0}, 2, 1, 1.0f, 0, -1},
        {"856 at 0", 856, {0, 0, 1}, 0, 99, 1.0f, 0, -1},
        {"858 turns by P1", 858, {0, 25, 1}, 1, 2, 1.0f, 25, -1},
        {"859", 859, {0, 0, 1}, 0, 99, 1.5f, 0, -1},
        {"866 runs through freezes",
         866,
         {0, 0, 1},
         1,
         0,
         1.0f,
         0,
         -1,
         [](const VantorObject& o) { EXPECT_EQ(o.freezeExempt, 1); }},
        {"869 sequence 0",
         869,
         {0, 0, 0},
         0,
         0,
         1.0f,
         0,
         -1,
         [](const VantorObject& o) {
             // Both 869 rows share the action, but only this sequence fills the three values;
             // sequence 3 takes a flying speed from the second parameter.
             EXPECT_EQ(o.freezeExempt, 1);
             EXPECT_FLOAT_EQ(o.objectValues[0], 0.2f);
             EXPECT_FLOAT_EQ(o.objectValues[1], 360.0f);
             EXPECT_FLOAT_EQ(o.objectValues[2], 10.0f);
         }},
        {"869 sequence 3 flies",
         869,
         {0, 6, 3},
         3,
         1,
         1.0f,
         0,
         -1,
         [](const VantorObject& o) { EXPECT_FLOAT_EQ(o.vx, 6.0f); }},
        {"890 takes its sequence only", 890, {0, 0, 1}, 1, 0, 1.0f, 0, -1},
        {"900 sequence 3", 900, {70, 0, 3}, 3, 0, 1.0f, 70, -1},
        {"910 sequence 1",
         910,
         {0, 0, 1},
         1,
         1,
         0.1f,
         0,
         -1,
         [](const VantorObject& o) { EXPECT_EQ(o.objectCounters[1], 1500); }},
        {"931 lasts", 931, {0, 0, 0}, 0, 99, 1.0f, 0, -1},
        {"933 lasts", 933, {0, 0, 0}, 0, 99, 1.0f, 0, -1},
        {"951 is drawn offset",
         951,
         {0, 0, 1},
         0,
         0,
         1.0f,
         0,
         -1,
         [](const VantorObject& o) {
             EXPECT_FLOAT_EQ(o.pivotOffsetX, -45.0f);
             EXPECT_FLOAT_EQ(o.pivotOffsetY, 45.0f);
         }},
        {"998 is tilted",
         998,
         {0, 0, 1},
         0,
         0,
         1.0f,
         0,
         -1,
         [](const VantorObject& o) { EXPECT_FLOAT_EQ(o.rotationY, 60.0f); }},
        {"999 sequence 4 takes its speeds",
         999,
         {5, -3, 4},
         4,
         0,
         1.0f,
         0,
         -1,
         [](const VantorObject& o) {
             EXPECT_FLOAT_EQ(o.vx, 5.0f);
             EXPECT_FLOAT_EQ(o.vy, -3.0f);
         }},
        {"921 starts as a shared object",
         921,
         {0, 0, 1},
         0,
         0,
         1.0f,
         0,
         -1,
         [](const VantorObject& o) { EXPECT_EQ(o.hitResult, 0); }},
    };
    for (const ObjectStartCase& c : cases) {
        SCOPED_TRACE(c.what);
        const VantorObject* o = Spawn(c.action, c.params);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->sequenceIndex, c.sequence);
        EXPECT_EQ(o->hitCounter, c.hits);
        EXPECT_FLOAT_EQ(o->scaleX, c.scale);
        EXPECT_FLOAT_EQ(o->scaleY, c.scale);
        EXPECT_FLOAT_EQ(o->rotationZ, c.rotationZ);
        // The expected index goes through the same byte size as the field, so -1 for no skill card
        // still compares equal.
        EXPECT_EQ(o->skillIndex, static_cast<int8_t>(c.skill));
        if (c.more)
            c.more(*o);
        // Empties the pool, so that neither this object nor a partner it created is left for the
        // next row.
        vantor->objects->ReleaseAll();
    }
}

TEST_F(VantorObjects, HitCountsGrowWithTheOwnersSkillLevels) {
    struct Case {
        int16_t action;
        std::vector<float> params;
        int card;
        int8_t level;
        int hits;
    };
    // Covers both sides of each step. 811 stays at 6 hits up to level 2, then gains one at 3 and
    // one at 4; 815 has 2 at -1 and 0, 3 from 1 and 4 at 4; 822 gets its single hit only at 4.
    const Case cases[] = {
        {811, {0, 0, 0}, 4, 0, 6},  {811, {0, 0, 0}, 4, 2, 6},  {811, {0, 0, 0}, 4, 3, 7},  {811, {0, 0, 0}, 4, 4, 8},
        {815, {0, 0, 3}, 1, -1, 2}, {815, {0, 0, 3}, 1, 0, 2},  {815, {0, 0, 3}, 1, 1, 3},  {815, {0, 0, 3}, 1, 3, 3},
        {815, {0, 0, 3}, 1, 4, 4},  {822, {0, 0, 0}, 10, 3, 0}, {822, {0, 0, 0}, 10, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.action) + " at level " + std::to_string(c.level));
        // Written straight into the levels in effect, without learning the card, and before the
        // spawn, because the hit count is fixed when the object starts.
        vantor->skillLevels[c.card] = c.level;
        EXPECT_EQ(Spawn(c.action, c.params)->hitCounter, c.hits);
        vantor->skillLevels[c.card] = 0;
        vantor->objects->ReleaseAll();
    }
}

TEST_F(VantorObjects, StoryObjectsFollowTheBattleDifficulty) {
    struct Case {
        int32_t difficulty;
        int hits930;
        int16_t lifetime900;
        // These two names count the counters from one, so they stand for objectCounters[2] and
        // objectCounters[4] in the checks below.
        int16_t counter3Of910;
        int16_t counter5Of910;
    };
    // The lifetime of 900 grows by 60 a level from 180, and the third counter of 910 by 2 from 2.
    // The fifth counter does not move evenly: 600, 500, 500, 400.
    const Case cases[] = {{0, 3, 180, 2, 600}, {1, 4, 240, 4, 500}, {2, 6, 300, 6, 500}, {3, 7, 360, 8, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
        BattleStateInstance.difficulty = c.difficulty;
        EXPECT_EQ(Spawn(930, {0, 0, 0})->hitCounter, c.hits930);
        const VantorObject* flying = Spawn(930, {90, 4, 3});
        EXPECT_EQ(flying->hitCounter, c.hits930);
        // The first value is a heading in degrees and the second a speed. A positive angle points
        // down, so 90 at speed 4 gives -4; the tolerance absorbs the rounding of the sine and
        // cosine.
        EXPECT_NEAR(flying->vy, -4.0f, 1e-4f);
        const VantorObject* body = Spawn(900, {0, 0, 5});
        // The 8 hits of this sequence are the same at all four difficulties; only its lifetime
        // changes.
        EXPECT_EQ(body->hitCounter, 8);
        EXPECT_EQ(body->objectCounters[0], c.lifetime900);
        const VantorObject* timer = Spawn(910, {0, 0, 4});
        EXPECT_EQ(timer->objectCounters[2], c.counter3Of910);
        EXPECT_EQ(timer->objectCounters[4], c.counter5Of910);
        vantor->objects->ReleaseAll();
    }
    // A difficulty outside 0..3 reads as the nearest level.
    BattleStateInstance.difficulty = 9;
    // Difficulty 9 gives the 7 hits of level 3. The fixture puts the difficulty back to 0 after
    // the test.
    EXPECT_EQ(Spawn(930, {0, 0, 0})->hitCounter, 7);
}

TEST_F(VantorObjects, SomeObjectsCreateTheirPartnerAtStart) {
    struct Case {
        const char* what;
        int16_t action;
        std::vector<float> params;
        int16_t partnerSequence;
        bool child;  // linked to its creator
        float partnerP0;
    };
    // The partner's first value is not always a copy. 857 and 920 pass theirs on less 135, so 200
    // becomes 65 and 35 becomes -100, while 811 hands on its 25 unchanged and 854 gives a 3.
    const Case cases[] = {
        {"811 at sequence 0 makes an 811 at 1", 811, {25, 0, 0}, 1, true, 25},
        {"817 at sequence 0 makes an 817 at 2", 817, {0, 0, 0}, 2, true, 0},
        {"817 at sequence 9 makes an 817 at 2", 817, {0, 7, 9}, 2, true, 0},
        {"854 at sequence 0 makes an 854 at 3", 854, {0, 0, 0}, 3, false, 3},
        {"857 at sequence 0 makes an 857 at 3", 857, {200, 0, 0}, 3, true, 65},
        {"920 at sequence 0 makes a 920 at 3", 920, {35, 0, 0}, 3, true, -100},
        {"900 at sequence 0 makes a 900 at 1", 900, {0, 0, 0}, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VantorObject* creator = Spawn(c.action, c.params);
        const std::vector<VantorObject*> all = Objects();
        // The partner starts where its creator put it and creates nothing itself.
        ASSERT_EQ(all.size(), 2u);
        // The pool lists objects in order of creation, so the creator comes first and the partner
        // second.
        EXPECT_EQ(all[0], creator);
        const VantorObject* partner = all[1];
        EXPECT_EQ(partner->action, c.action);
        EXPECT_EQ(partner->sequenceIndex, c.partnerSequence);
        // The partner of 854 is the one without a link to its creator; its parent stays null.
        EXPECT_EQ(partner->parent, c.child ? creator : nullptr);
        EXPECT_FLOAT_EQ(partner->params.at(0), c.partnerP0);
        EXPECT_FLOAT_EQ(partner->x, creator->x);
        vantor->objects->ReleaseAll();
    }
    // 920 keeps where it was created.
    const VantorObject* beam = Spawn(920, {0, 0, 0});
    // The position is the default one of Spawn, x 400 and y 200, kept in the fourth and fifth
    // values.
    EXPECT_FLOAT_EQ(beam->objectValues[3], 400.0f);
    EXPECT_FLOAT_EQ(beam->objectValues[4], 200.0f);
    // 900's partner is drawn behind the fighter.
    vantor->objects->ReleaseAll();
    Spawn(900, {0, 0, 0});
    EXPECT_EQ(ObjectsOf(900, 1).at(0)->layer, 255);
}

// The shared generator's RandomInt on a reference MT19937.
uint32_t ReferenceInt(std::mt19937& reference, uint32_t n) {
    // The draw is taken before n is tested, so a range of 0 still uses up one number and later
    // draws stay in step.
    const uint32_t draw = reference();
    if (n == 0)
        return 0;
    // Divides the draw by the width of one bucket instead of taking a remainder. For n = 10 the
    // width is 429496729, and the highest draw, 0xFFFFFFFF, lands in bucket 10, which the next
    // line pulls back to 9.
    const uint32_t result = draw / (0xFFFFFFFFu / n);
    return result >= n ? n - 1 : result;
}

float ReferenceF(std::mt19937& reference, uint32_t n) {
    return static_cast<float>(ReferenceInt(reference, n));
}

TEST_F(VantorObjects, StartValuesDrawFromTheSharedGeneratorInTheirOrder) {
    struct Case {
        const char* what;
        int16_t action;
        std::vector<float> params;
        int32_t difficulty;
        // The expected start values from a reference generator; checks them.
        std::function<void(std::mt19937&, const VantorObject&)> check;
    };
    // Each check draws from the reference in the order in which the start code draws, so swapping
    // two draws in either place breaks the case even when the ranges are the same.
    const Case cases[] = {
        {"811 sequence 4: scale x, then scale y",
         811,
         {0, 0, 4},
         0,
         [](std::mt19937& r, const VantorObject& o) {
             // Two separate draws, so the scales differ, each between 1.00 and 1.19.
             EXPECT_FLOAT_EQ(o.scaleX, ReferenceF(r, 20) * 0.01f + 1.0f);
             EXPECT_FLOAT_EQ(o.scaleY, ReferenceF(r, 20) * 0.01f + 1.0f);
         }},
        {"817 sequence 8",
         817,
         {0, 0, 8},
         0,
         [](std::mt19937& r, const VantorObject& o) {
             // Five draws in a fixed order, kept in variables before anything is compared: scale
             // 0.5 to 0.9, value 5 to 14, spin 4 to 8, the sign of the spin, and the angle. One
             // scale draw serves both axes here.
             const float scale = ReferenceF(r, 5) * 0.1f + 0.5f;
             const float value = ReferenceF(r, 10) + 5.0f;
             const float spin = ReferenceF(r, 5) + 4.0f;
             // The draw runs from 0 to 99 and 50 counts as negative, so 51 of the 100 results turn
             // the spin round.
             const bool negated = ReferenceInt(r, 100) <= 50;
             const float turn = ReferenceF(r, 360);
             EXPECT_FLOAT_EQ(o.scaleX, scale);
             EXPECT_FLOAT_EQ(o.scaleY, scale);
             EXPECT_FLOAT_EQ(o.objectValues[0], value);
             EXPECT_FLOAT_EQ(o.objectValues[1], negated ? -spin : spin);
             EXPECT_FLOAT_EQ(o.rotationZ, turn);
         }},
        {"822 sequence 4",
         822,
         {0, 0, 4},
         0,
         [](std::mt19937& r, const VantorObject& o) {
             EXPECT_FLOAT_EQ(o.rotationZ, ReferenceF(r, 360));
             EXPECT_FLOAT_EQ(o.scaleX, ReferenceF(r, 100) * 0.01f + 0.5f);
             // Gives -10 to 9. Sequence 5 of 869 subtracts the draw from 10 instead, which gives
             // 10 down to -9.
             EXPECT_FLOAT_EQ(o.objectValues[0], ReferenceF(r, 20) - 10.0f);
         }},
        {"822 sequence 6",
         822,
         {0, 0, 6},
         0,
         [](std::mt19937& r, const VantorObject& o) {
             EXPECT_FLOAT_EQ(o.vy, ReferenceF(r, 40) * 0.1f + 2.0f);
             EXPECT_FLOAT_EQ(o.scaleY, ReferenceF(r, 50) * 0.01f + 0.5f);
         }},
        {"866 sequence 2",
         866,
         {0, 0, 2},
         0,
         [](std::mt19937& r, const VantorObject& o) { EXPECT_FLOAT_EQ(o.rotationZ, ReferenceF(r, 360)); }},
        {"869 sequence 5",
         869,
         {0, 0, 5},
         0,
         [](std::mt19937& r, const VantorObject& o) {
             EXPECT_FLOAT_EQ(o.objectValues[0], 10.0f - ReferenceF(r, 20));
             EXPECT_FLOAT_EQ(o.scaleX, ReferenceF(r, 10) * 0.1f + 0.5f);
             EXPECT_FLOAT_EQ(o.scaleY, ReferenceF(r, 10) * 0.1f + 0.5f);
         }},
        {"891 writes its speed into the block",
         891,
         {0, 0, 1},
         0,
         [](std::mt19937& r, const VantorObject& o) {
             // This one takes the remainder of a raw draw, not the bucket division, and gives 40
             // to 59. The result replaces the second parameter, which was spawned as 0.
             EXPECT_FLOAT_EQ(o.params.at(1), static_cast<float>(r() % 20u + 40u));
         }},
        {"900 sequence 0, before its partner",
         900,
         {0, 0, 0},
         0,
         [](std::mt19937& r, const VantorObject& o) {
             // Only one number is expected although a partner is created too, so the partner must
             // not draw.
             EXPECT_FLOAT_EQ(o.objectValues[0], ReferenceF(r, 225) * 0.01f + 0.75f);
         }},
        {"910 sequence 16",
         910,
         {45, 3, 16},
         0,
         [](std::mt19937& r, const VantorObject& o) {
             EXPECT_EQ(o.hitCounter, 1);
             EXPECT_FLOAT_EQ(o.scaleX, ReferenceF(r, 4) * 0.1f + 0.8f);
         }},
        {"922 at difficulty 2",
         922,
         {10, 0, 1},
         2,
         [](std::mt19937& r, const VantorObject& o) {
             // Scale runs from 0.80 to 1.19 and the counter from 60 to 119, drawn in that order.
             EXPECT_FLOAT_EQ(o.scaleX, ReferenceF(r, 40) * 0.01f + 0.8f);
             EXPECT_EQ(o.objectCounters[1], static_cast<int16_t>(ReferenceInt(r, 60) + 60));
         }},
        {"857 turns, then its partner",
         857,
         {0, 0, 0},
         0,
         [](std::mt19937& r, const VantorObject& o) { EXPECT_FLOAT_EQ(o.rotationZ, ReferenceF(r, 360)); }},
        {"970",
         970,
         {0, 0, 1},
         0,
         [](std::mt19937& r, const VantorObject& o) {
             EXPECT_FLOAT_EQ(o.rotationZ, ReferenceF(r, 360));
             EXPECT_FLOAT_EQ(o.objectValues[0], ReferenceF(r, 12) - 6.0f);
             EXPECT_FLOAT_EQ(o.scaleX, ReferenceF(r, 15) * 0.1f + 0.5f);
         }},
        {"971 sequence 0",
         971,
         {0, 2, 0},
         0,
         [](std::mt19937& r, const VantorObject& o) {
             EXPECT_FLOAT_EQ(o.scaleX, ReferenceF(r, 10) * 0.1f + 0.75f);
             EXPECT_FLOAT_EQ(o.rotationZ, ReferenceF(r, 360));
             EXPECT_FLOAT_EQ(o.vx, 2.0f);
         }},
    };
    uint32_t seed = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleStateInstance.difficulty = c.difficulty;
        // Both generators get the same seed, a new one for each case, and right before the spawn,
        // so that nothing else draws in between.
        SeedRandom(++seed);
        std::mt19937 reference(seed);
        const VantorObject* o = Spawn(c.action, c.params);
        c.check(reference, *o);
        // No draw more and none less.
        EXPECT_EQ(RandomU32(), reference());
        vantor->objects->ReleaseAll();
    }
}

TEST_F(VantorObjects, OwnActionsWithoutCodeAndSharedActionsGoToTheFramework) {
    // An own action without a handler disarms itself, steps and ends.
    VantorObject* later = Spawn(860, {0, 0, 0});
    // Given hits by hand, so that the drop to 0 shows the update disarmed it.
    later->hitCounter = 3;
    // The handle is saved while the object lives, because the pass below frees it and its pointer
    // must not be read afterwards.
    const ManagedHandle laterHandle = later->handle;
    later->Update();
    EXPECT_EQ(later->hitCounter, 0);
    Pass();
    EXPECT_FALSE(Alive(laterHandle));
    // A shared action plays its shared behaviour: the timed fade 1250 waits while it fades in.
    const ManagedHandle fade = Spawn(1250, {50, 0, 10})->handle;
    Pass(3);
    EXPECT_TRUE(Alive(fade));
    // The sparkle emitter throws particles and ends after P1 frames.
    const ManagedHandle sparkle = Spawn(980, {0, 4, 0})->handle;
    Pass();
    EXPECT_FALSE(ObjectsOf(980, 1).empty());
    // One pass has already run, so with a second value of 4 the emitter leaves the pool on its
    // fifth pass.
    EXPECT_EQ(PassesUntilGone(sparkle), 4);
}

TEST_F(VantorObjects, ReusedObjectsStartFresh) {
    VantorObject* first = Spawn(800, {0, 0, 2});
    // Leaves marks in fields that a fresh object must not inherit, including a parameter block
    // longer than the next spawn supplies.
    first->colour = 0x40FF0000u;
    first->hitResult = 6;
    first->objectValues[2] = 9.0f;
    first->objectCounters[3] = 9;
    first->grazeCount = 3;
    first->params.assign({1, 2, 3, 4, 5});
    vantor->objects->ReleaseAll();
    // Only the first value is given. The rest of the block has to be filled with zeros, not with
    // the 2, 3, 4 and 5 left by the first object.
    VantorObject* second = Spawn(800, {10});
    EXPECT_EQ(second, first);  // the same memory, built again
    EXPECT_EQ(second->colour, 0xFFFFFFFFu);
    EXPECT_EQ(second->hitResult, 0);
    EXPECT_EQ(second->objectValues[2], 0.0f);
    EXPECT_EQ(second->objectCounters[3], 0);
    EXPECT_EQ(second->grazeCount, 0);
    // The cells it may read exist and are 0 beyond what the spawner gave.
    ASSERT_GE(second->params.size(), 4u);
    EXPECT_EQ(second->params[1], 0.0f);
    EXPECT_EQ(second->params[3], 0.0f);
    // The missing third value reads as 0 and picks sequence 0, where the first object had started
    // in sequence 2.
    EXPECT_EQ(second->sequenceIndex, 0);
}

TEST_F(VantorObjects, AnObjectDiesAtMostOncePerFrame) {
    // Several reasons to die at once; alive must go from 1 to 0 exactly, or the pool, which frees
    // an object only at 0, would keep it.
    vantor->action = 60;  // hurt
    struct Case {
        const char* what;
        int16_t action;
        std::vector<float> params;
        float x;
        int32_t hitResult;
        int32_t alpha;
    };
    // The x values 1500 and -200 lie off the stage and 400 on it. The low alphas leave a fading
    // object at its end within this one update, so that reason meets the others.
    const Case cases[] = {
        {"800 off stage, overrun and shattered", 800, {0, 15, 0}, 1500.0f, 5, 255},
        {"800 burst faded out and off stage", 800, {0, 0, 2}, 1500.0f, 0, 3},
        {"801 off stage, overrun and shattered", 801, {0, 10, 1, 0}, -200.0f, 5, 255},
        {"807 shattered and faded", 807, {0, 0, 0}, 400.0f, 0, 5},
        {"808 shattered and faded", 808, {0, 0, 0}, 400.0f, 0, 5},
        {"848 off its move and faded", 848, {0, 0, 4}, 400.0f, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VantorObject* o = Spawn(c.action, c.params, c.x);
        // 808 is tried with the owner in action 71 instead of 60. The action goes back to 60 at
        // the end of the loop for the case after it.
        if (c.action == 808)
            vantor->action = 71;
        o->hitResult = c.hitResult;
        o->sequenceElapsed = 20;
        shared_objects::SetAlpha(*o, c.alpha);
        platform::ScopedRoundingUpward rounding;
        // Updated directly and not through the pool, which would free the object before its alive
        // count could be read.
        o->Update();
        EXPECT_EQ(o->alive, 0);
        vantor->action = 60;
    }
    // The objects of all cases are still in the pool here, and a single pass has to free every one
    // of them.
    Pass();
    EXPECT_TRUE(Objects().empty());
}

}  // namespace
}  // namespace vantor_test
