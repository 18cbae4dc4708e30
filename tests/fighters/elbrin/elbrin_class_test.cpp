// Elbrin's class and the frame of his update: the factory, the pool, the reset, the state hash,
// the card-gauge lock of spell cards 610 and 660, the story card's armour, the guard effect, the
// hit-stop gate and moves whose pattern lacks their frames.
#include <gtest/gtest.h>

#include <memory>

#include "elbrin_fixture.h"
#include "fighter/character_factory.h"
#include "game/match_settings.h"
#include "support/frame_builder.h"
#include "support/state_hash_coverage.h"

namespace elbrin_test {
namespace {

TEST(ElbrinClass, TheFactoryBuildsElbrinWithHisPoolForCharacterIdSixteen) {
    MatchPlayer block;
    block.characterId = 16;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Elbrin*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "elbrin");
    ASSERT_NE(fighter->objects, nullptr);
    EXPECT_EQ(fighter->objects->ObjectCount(), 0u);
}

using ElbrinFrame = ElbrinFixture;

TEST_F(ElbrinFrame, LoadsHisPatternAndStandsThroughAQuietBattle) {
    Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(elbrin->action, kActionStand);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(ElbrinFrame, HisOwnFieldChangesTheStateHash) {
    Elbrin& e = Start();
    test_support::ExpectEachChangesStateHash(harness, {{"cardSpellTimer", [&] { e.cardSpellTimer = 90; }}});
}

TEST_F(ElbrinFrame, ResetClearsTheCardLockHisShadowAndHisObjects) {
    Elbrin& e = Start();
    e.cardSpellTimer = 120;
    e.shadowHeight = 0.0f;
    e.SpawnObject(998, e.x, e.y, e.direction, 1, nullptr, 0);
    ASSERT_EQ(Objects(998).size(), 1u);
    e.Reset();
    EXPECT_EQ(e.cardSpellTimer, 0);
    EXPECT_EQ(e.shadowHeight, -6.0f);
    EXPECT_TRUE(Objects().empty());
}

// The lock of spell cards 610 and 660 runs down a frame at a time (in hit-stop too), holding the
// card gauge's factor at 0 on each frame it ran; another spell card, 610 or 660 at its very first
// frame, or a knock-out on either side ends it at once.
TEST_F(ElbrinFrame, TheCardLockRunsDownAndEndsWithAnotherCardOrAKnockOut) {
    struct Case {
        const char* what;
        int16_t action;
        int16_t sequence;
        int16_t frame;
        int16_t own;
        int16_t opponent;
        int32_t after;
    };
    const Case cases[] = {
        {"standing", kActionStand, 0, 0, 5000, 5000, 9},
        {"a hurt action", 70, 0, 0, 5000, 5000, 9},
        {"another spell card", 600, 0, 1, 5000, 5000, 0},
        {"an air spell card", 663, 1, 0, 5000, 5000, 0},
        {"610 at its first frame", 610, 0, 0, 5000, 5000, 0},
        {"660 at its first frame", 660, 0, 0, 5000, 5000, 0},
        {"610 later on", 610, 0, 1, 5000, 5000, 9},
        {"660 in its second sequence", 660, 1, 0, 5000, 5000, 9},
        {"the story idle 700", 700, 0, 0, 5000, 5000, 9},
        {"he is knocked out", kActionStand, 0, 0, 0, 5000, 0},
        {"the opponent is knocked out", kActionStand, 0, 0, 5000, 0, 0},
    };
    Elbrin& e = Start();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        e.action = k.action;
        e.sequenceIndex = k.sequence;
        e.frameIndex = k.frame;
        e.life = k.own;
        dummy->life = k.opponent;
        e.cardSpellTimer = 10;
        e.cardGainFactor = 1.0f;
        e.hitStop = 1;  // the frame part only
        e.Update();
        EXPECT_EQ(e.cardSpellTimer, k.after);
        EXPECT_EQ(e.cardGainFactor, 0.0f);
    }
    e.cardSpellTimer = 0;
    e.cardGainFactor = 1.0f;
    e.Update();
    EXPECT_EQ(e.cardGainFactor, 1.0f) << "without the lock the gauge grows";
}

// At 1 the lock runs out on the next frame, which still gains nothing; the frame after gains.
TEST_F(ElbrinFrame, TheLastFrameOfTheCardLockStillGainsNoCardGauge) {
    Elbrin& e = Start();
    e.cardSpellTimer = 1;
    harness.Step();
    EXPECT_EQ(e.cardSpellTimer, 0);
    EXPECT_EQ(e.cardGainFactor, 0.0f);
    harness.Step();
    EXPECT_EQ(e.cardGainFactor, 1.0f);
}

// A story opponent's head card sets the armour of its group each frame: ids 0..3 tally twice (3.5
// and 5 times on frames marked weak), ids 4..7 once (6 marked); others leave it alone.
TEST_F(ElbrinFrame, AStoryCardArmoursHimByItsGroup) {
    struct Case {
        int16_t card;
        int16_t mark;
        float tally;
    };
    const Case cases[] = {{0, 0, 2.0f}, {3, 1, 3.5f}, {2, 2, 5.0f}, {4, 0, 1.0f}, {7, 1, 6.0f}, {5, 2, 6.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "card " << k.card << ", mark " << k.mark);
        Elbrin& e = Start();
        e.controlMode = kControlStoryComputer;
        FrameBook book;
        book.Put(e.actions, kActionStand,
                 FrameBuilder().With([&](CharacterFrameData& f) { f.frameShortParams[kFrameValueB] = k.mark; }));
        e.SetAction(kActionStand);
        e.hand.clear();
        e.hand.push_back(HandCard{k.card, 1, {}});
        e.cardsInHand = 1;
        e.hitStop = 1;
        e.Update();
        EXPECT_FLOAT_EQ(e.damageTallyFactor, k.tally);
        EXPECT_FLOAT_EQ(e.defenceFactor, 0.25f);
    }
}

// One guard effect per run of guard actions, 57 ahead and 94 up standing, 60 crouching, 100 in the
// air; it follows the guard, and once the guard ends it sinks away and the next guard may show a
// new one.
TEST_F(ElbrinFrame, AGuardRunSpawnsOneGuardEffectThatFollowsAndThenSinks) {
    struct Case {
        int16_t guard;
        float above;
    };
    for (const Case k : {Case{150, 94.0f}, Case{155, 60.0f}, Case{158, 100.0f}}) {
        SCOPED_TRACE(k.guard);
        Elbrin& e = Start();
        dummy->x = 900.0f;
        e.SetAction(k.guard);
        e.hitStop = 1;
        e.Update();
        e.Update();
        const std::vector<ElbrinObject*> shown = Objects(998);
        ASSERT_EQ(shown.size(), 1u);
        shown[0]->Update();
        EXPECT_FLOAT_EQ(shown[0]->x - e.x, 57.0f);
        EXPECT_FLOAT_EQ(shown[0]->y - e.y, k.above);
    }
    Elbrin& e = *elbrin;
    ElbrinObject* shown = Objects(998).front();
    const float y = shown->y;
    e.hitStop = 0;
    e.SetAction(kActionStand);
    shown->Update();
    EXPECT_EQ(shown->sequenceIndex, 1);
    EXPECT_EQ(e.guardEffectShown, 0);
    EXPECT_FLOAT_EQ(shown->y, y - 0.2f);
    harness.Step(80);
    EXPECT_TRUE(Objects(998).empty());
}

// A pattern whose moves lack the sequences and frames their handlers wait for (one frame each):
// every handler of his plays through and he comes back to standing, crouching or falling, never
// stuck; so do his own actions without code (a spell card with no move, a skill not yet built).
TEST_F(ElbrinFrame, MovesWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t moves[] = {11,  197, 198, 199, 200, 201, 202, 203, 204, 214, 215, 217, 223, 224, 225, 226,
                             300, 302, 304, 307, 308, 309, 310, 400, 404, 406, 410, 412, 414, 416, 418, 605, 540};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Elbrin& e = Start();
        FrameBook book;
        for (const int16_t id : moves) {
            book.Put(e.actions, id, FrameBuilder());
            e.actions[id]->loop = 0;  // one frame, played once
        }
        e.spirit = 1000;
        const bool air = move == 11 || move == 202 || move == 203 || move == 214 || move == 217 || move == 225 ||
                         move == 226 || move == 307 || move == 308 || move == 309 || move == 310 || move == 404 ||
                         move == 406 || move == 414 || move == 416;
        e.y = air ? 200.0f : 0.0f;
        e.SetAction(move);
        harness.Step(300);
        EXPECT_TRUE(e.action == kActionStand || e.action == kActionCrouching || e.action == kActionFall ||
                    e.action == kActionStandAlt)
            << "stuck in " << e.action;
    }
}

// The end of his break pause starts the next card without the gauge notice 1201 (the notice
// comes with his declaration, not with the pause's end), as long as he stands; so does a pause cut
// short by a knock-out.
TEST_F(ElbrinFrame, TheEndOfHisBreakPauseSpawnsNoCardNotice) {
    Elbrin& e = Start();
    e.controlMode = kControlStoryComputer;
    e.hand.clear();
    e.hand.push_back(HandCard{4, 1, {}});
    e.cardsInHand = 1;
    e.storyCardPhase = 2;
    e.damageTally = 500;
    e.storyOpeningTimer = 2;
    e.hitStop = 1;  // the frame part only
    e.Update();
    EXPECT_EQ(e.storyOpeningTimer, 1);
    EXPECT_TRUE(Objects(1201, 0).empty());
    e.Update();
    EXPECT_EQ(e.storyOpeningTimer, 0);
    EXPECT_EQ(e.storyCardPhase, 1);
    EXPECT_EQ(e.damageTally, 0);
    EXPECT_EQ(Objects(1201, 0).size(), 0u);
    e.Update();
    EXPECT_EQ(Objects(1201, 0).size(), 0u);
}

}  // namespace
}  // namespace elbrin_test
