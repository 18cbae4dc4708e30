#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/character_object_manager.h"
#include "support/fighter_arena.h"
#include "vantor_fixture.h"
#include "vantor_test_ids.h"

namespace vantor_test {
namespace {

using test_support::pad::kB;
using test_support::pad::kC;
constexpr InputWord kDown = input_bits::Down;
constexpr InputWord kBack = input_bits::Left;  // Vantor faces right

struct Spawned {
    int16_t action;
    int16_t sequence;
    float p0, p1, p2;
    float x, y;  // after its first update, in the frame it was made
    int8_t direction;
    int frame;  // frames since the skill started
};

// What one run of a skill did, from its start until it was left.
struct SkillRun {
    int16_t started = -1;
    std::vector<Spawned> spawned;
    int16_t spiritAfterFire = 0;
    int32_t hitResultAfterFire = -1;
    int16_t followUp = -1;
};

struct SpreadSkills : VantorFixture {
    void SetUp() override {
        VantorFixture::SetUp();
        StartVersusDummy();
    }

    void Place(bool air, std::vector<int> learned) {
        vantor->objects->ReleaseAll();
        vantor->SetAction(air ? kActionFall : kActionStand);
        vantor->x = 400.0f;
        vantor->y = air ? kHeight : 0.0f;
        vantor->vx = vantor->vy = vantor->ay = 0.0f;
        vantor->direction = 1;
        dummy->x = 700.0f;
        dummy->y = 0.0f;
        vantor->spirit = 1000;
        vantor->spiritDelay = 0;
        for (int8_t& level : vantor->learnedSkillLevels)
            level = 0;
        for (int k : learned)
            vantor->learnedSkillLevels[k] = static_cast<int8_t>(levelOfLearned);
        for (uint8_t& used : vantor->skillSlotUsed)
            used = 0;
    }

    // The quarter circle back and the button, then nothing; the air forms float in place while
    // the motion is entered.
    SkillRun Run(InputWord button, bool air) {
        SkillRun run;
        std::vector<InputWord> script(harness.FramesRun(), 0);
        for (InputWord word : Script({{kDown, 2}, {kDown | kBack, 2}, {kBack | button, 2}, {0, 300}}))
            script.push_back(word);
        harness.SetInputScript(0, script);
        std::set<ManagedHandle> seen;
        int sinceStart = 0;
        for (int frame = 0; frame < 400; ++frame) {
            if (air && run.started < 0) {
                vantor->y = kHeight;
                vantor->vy = 0.0f;
            }
            if (pinDummy) {
                dummy->x = pinX;
                dummy->y = pinY;
                dummy->vx = dummy->vy = 0.0f;
            }
            std::vector<CharacterObjectExBase*> before;
            vantor->objects->GetObjects(before);
            for (CharacterObjectExBase* object : before)
                seen.insert(object->handle);
            harness.Step();
            if (run.started < 0 && vantor->action >= 520 && vantor->action <= 531)
                run.started = vantor->action;
            if (run.started < 0)
                continue;
            ++sinceStart;
            std::vector<CharacterObjectExBase*> live;
            vantor->objects->GetObjects(live);
            bool fired = false;
            for (CharacterObjectExBase* object : live) {
                if (!seen.insert(object->handle).second || object->action < 815 || object->action > 817)
                    continue;
                // Only what the fighter fired: the pieces, blades and traps (the objects make the
                // rest, and the glow is the trap's start).
                const float part = object->Param(2);
                const float fired2 = object->action == 815 ? 2.0f : object->action == 816 ? 4.0f : 9.0f;
                if (part != 0.0f && part != fired2)
                    continue;
                fired = true;
                run.spawned.push_back({object->action, object->sequenceIndex, object->Param(0), object->Param(1),
                                       object->Param(2), object->x, object->y, object->direction, sinceStart});
            }
            if (fired) {
                run.spiritAfterFire = vantor->spirit;
                run.hitResultAfterFire = vantor->hitResult;
            }
            if (vantor->action != run.started) {
                run.followUp = vantor->action;
                break;
            }
        }
        return run;
    }

    int levelOfLearned = 1;
    bool pinDummy = false;
    float pinX = 0.0f, pinY = 0.0f;
};

TEST_F(SpreadSkills, EachFormStartsFromItsMotionByTheLearnedCardsAndEndsAsItsFormDoes) {
    struct Case {
        bool air;
        InputWord button;
        std::vector<int> learned;  // skill card indices learned at level 1
        int16_t action;
        int16_t object;
        size_t count;  // objects fired (level 1: one pair of blades)
        int16_t followUp;
    };
    const Case cases[] = {
        {false, kB, {}, 520, 815, 5, kActionStand},     {false, kC, {}, 521, 815, 5, kActionStand},
        {true, kB, {}, 522, 815, 5, kActionStand},      {true, kC, {}, 523, 815, 5, kActionStand},
        {false, kB, {5}, 525, 816, 2, kActionStand},    {false, kC, {5}, 526, 816, 2, kActionStand},
        {true, kB, {5}, 527, 816, 2, kActionStand},     {true, kC, {5}, 528, 816, 2, kActionStand},
        {false, kB, {5, 9}, 530, 817, 1, kActionStand}, {false, kC, {9}, 531, 817, 1, kActionStandUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Place(c.air, c.learned);
        const SkillRun run = Run(c.button, c.air);
        ASSERT_EQ(run.started, c.action);
        ASSERT_EQ(run.spawned.size(), c.count);
        for (const Spawned& s : run.spawned)
            EXPECT_EQ(s.action, c.object);
        EXPECT_EQ(run.spiritAfterFire, 800);
        EXPECT_EQ(run.hitResultAfterFire, 1) << "a fire counts as connected";
        // The air forms land from their recovery and stand; 531 ends crouching, from which
        // the released stick stands the fighter up at once.
        EXPECT_EQ(run.followUp, c.followUp);
        EXPECT_EQ(vantor->y, 0.0f);
    }
}

TEST_F(SpreadSkills, SpreadFiresFiveObjectsInOrderFromItsMuzzleOnTheFrameAfterItsFireSequenceBegan) {
    struct Piece {
        float angle, speed, mode;
    };
    struct Case {
        bool air;
        InputWord button;
        std::vector<Piece> pieces;
    };
    // The speeds come from fixed constants, not from the aim points' distances.
    const std::vector<Piece> bPieces = {{0, 12, 0},
                                        {Atan2Deg(135, 135), SqrtF(37825) / 15, 2},
                                        {Atan2Deg(-135, 135), SqrtF(37825) / 15, 2},
                                        {Atan2Deg(-115, 225), SqrtF(65025) / 15, 2},
                                        {Atan2Deg(115, 225), SqrtF(65025) / 15, 2}};
    const std::vector<Piece> cPieces = {{0, 25, 0},
                                        {Atan2Deg(135, 330), SqrtF(128500) / 15, 2},
                                        {Atan2Deg(-135, 330), SqrtF(128500) / 15, 2},
                                        {Atan2Deg(-115, 420), SqrtF(190800) / 15, 2},
                                        {Atan2Deg(115, 420), SqrtF(190800) / 15, 2}};
    const Case cases[] = {{false, kB, bPieces}, {false, kC, cPieces}, {true, kB, bPieces}, {true, kC, cPieces}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.air ? "air " : "ground ") << (c.button == kB ? "B" : "C"));
        Place(c.air, {});
        const SkillRun run = Run(c.button, c.air);
        ASSERT_EQ(run.spawned.size(), c.pieces.size());
        const float muzzleX = 400.0f + (c.air ? 43.0f : 114.0f);
        const float muzzleY = 96.0f;
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            const Spawned& s = run.spawned[i];
            EXPECT_FLOAT_EQ(s.p0, c.pieces[i].angle) << i;
            EXPECT_FLOAT_EQ(s.p1, c.pieces[i].speed) << i;
            EXPECT_EQ(s.p2, c.pieces[i].mode) << i;
            EXPECT_EQ(s.sequence, c.pieces[i].mode == 0 ? 0 : 2);
            // Made at the muzzle and moved once: up for a positive angle. (The air forms drift
            // with what is left of their speed, so only their height above the fighter counts.)
            EXPECT_NEAR(s.x, muzzleX + CosDeg(s.p0) * s.p1, 1e-3f) << i;
            const float madeAtY = s.y - SinDeg(s.p0) * s.p1;
            if (!c.air) {
                EXPECT_NEAR(madeAtY, muzzleY, 1e-3f) << i;
            }
            EXPECT_NEAR(madeAtY, run.spawned[0].y, 1e-3f) << i;
            EXPECT_EQ(s.frame, run.spawned[0].frame) << "all five on one frame";
        }
        EXPECT_NEAR(run.spawned[1].p0, c.button == kB ? 45.0f : 22.25f, 0.01f);
        EXPECT_NEAR(run.spawned[1].p1, c.button == kB ? 12.966f : 23.898f, 1e-3f);
    }
}

TEST_F(SpreadSkills, TrapPlacesItsBladesAtTheOpponentAndTheSecondPairAtLevelFour) {
    // Each blade backs off on its first update: by 27.5 away from where it was placed.
    struct Blade {
        float dx, dy;  // from the opponent, after that first update
        int8_t direction;
        float p0, p1, p2;
    };
    const std::vector<Blade> horizontal = {{-77.5f, 125, 1, 0, 0, 0}, {77.5f, 125, -1, 0, 0, 0}};
    const std::vector<Blade> vertical = {{0, 22.5f, 1, 90, 30, 4}, {0, 177.5f, 1, -90, 30, 4}};
    auto join = [](std::vector<Blade> a, const std::vector<Blade>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        InputWord button;
        int level;
        float opponentX, opponentY;  // far away, or in the air
        std::vector<Blade> blades;
    };
    const Case cases[] = {
        {kB, 1, 1100, 0, horizontal},
        {kC, 1, 700, 180, vertical},
        {kB, 4, 900, 60, join(horizontal, vertical)},
        {kC, 4, 700, 0, join(vertical, horizontal)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.button == kB ? "B" : "C") << " level " << c.level);
        levelOfLearned = c.level;
        Place(false, {5});
        // The opponent is pinned where the case puts it.
        pinDummy = true;
        pinX = c.opponentX;
        pinY = c.opponentY;
        const SkillRun run = Run(c.button, false);
        pinDummy = false;
        ASSERT_EQ(run.spawned.size(), c.blades.size());
        for (size_t i = 0; i < c.blades.size(); ++i) {
            const Spawned& s = run.spawned[i];
            const Blade& b = c.blades[i];
            EXPECT_EQ(s.p0, b.p0) << i;
            EXPECT_EQ(s.p1, b.p1) << i;
            EXPECT_EQ(s.p2, b.p2) << i;
            EXPECT_EQ(s.direction, b.direction) << i;
            EXPECT_EQ(s.frame, run.spawned[0].frame);
            EXPECT_NEAR(s.x - c.opponentX, b.dx, 1e-3f) << i;
            EXPECT_NEAR(s.y - c.opponentY, b.dy, 1e-3f) << i;
        }
    }
    levelOfLearned = 1;
}

TEST_F(SpreadSkills, GroundObjectPlacesItsTrapBehindTheFighterAndTheCFormSlides) {
    struct Case {
        InputWord button;
        float dx;  // after its first update: the C form's trap slid 19.5 already
        float p1, p2;
        int16_t sequence;
    };
    const Case cases[] = {{kB, 10, 0, 0, 0}, {kC, 69.5f, 20, 9, 9}};
    for (const Case& c : cases) {
        Place(false, {9});
        const SkillRun run = Run(c.button, false);
        ASSERT_EQ(run.spawned.size(), 1u);
        const Spawned& trap = run.spawned[0];
        EXPECT_EQ(trap.sequence, c.sequence);
        EXPECT_EQ(trap.p1, c.p1);
        EXPECT_EQ(trap.p2, c.p2);
        EXPECT_EQ(trap.y, -10.0f);
        EXPECT_FLOAT_EQ(trap.x - 400.0f, c.dx);
        const std::vector<CharacterObjectExBase*> traps = [&] {
            std::vector<CharacterObjectExBase*> all, found;
            vantor->objects->GetObjects(all);
            for (CharacterObjectExBase* o : all)
                if (o->action == 817 && (o->sequenceIndex == 0 || o->sequenceIndex == 9))
                    found.push_back(o);
            return found;
        }();
        ASSERT_EQ(traps.size(), 1u);
        EXPECT_EQ(traps[0]->layer, 255) << "drawn behind the fighter";
    }
}

}  // namespace
}  // namespace vantor_test

namespace vantor_test {
namespace {

// The whole way in a match run by the game's battle manager: the motion, the trap placed at the
// opponent and the hit resolution deciding the blades' contact.
using TrapInAMatch = VantorInAMatch;

TEST_F(TrapInAMatch, BladesOfAQuarterCircleBackWithBHitTheOpponentAcrossTheStage) {
    using namespace input_bits;
    Vantor& caster = Side(0);
    caster.learnedSkillLevels[5] = 1;
    const InputWord back = caster.direction > 0 ? Left : Right;
    const InputWord downBack = Down | back, cast = back | kB;
    const Outcome outcome = RunUntilOpponentHurt({Down, Down, downBack, downBack, back, cast}, 525);
    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.hurt) << "the blades closed in on the opponent where it stood";
}

}  // namespace
}  // namespace vantor_test
