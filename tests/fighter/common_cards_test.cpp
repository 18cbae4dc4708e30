/*
 * Plays system cards from a fighter's hand in a small battle and checks the start conditions, the
 * cost and the effect of each. A test fills the hand, calls TryUseSystemCard with the level of the
 * running move, and for cards with an action of their own steps the battle until the sequence that
 * carries the effect. Starting a card and feeling its effect are thus separate moments: in most
 * actions checked, the effect comes as sequence 1 begins. Tests that need a clean fighter call
 * Restart, which builds a new harness, so p1 and p2 must be read again afterwards.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "battle/battle_state.h"
#include "fighter/character_object_manager.h"
#include "fighter/common_action_fixture.h"
#include "support/hit_arena.h"

namespace {

// Replaces the hand without going through the deck. The first id is the head card, the one that
// gets played, and cardsInHand has to be kept equal to the size of the hand by the caller.
void Hold(Character& f, const std::vector<int16_t>& ids) {
    f.hand.clear();
    for (int16_t id : ids) {
        HandCard card;
        card.id = id;
        card.cost = 1;
        f.hand.push_back(card);
    }
    f.cardsInHand = static_cast<int8_t>(f.hand.size());
}

// The objects that appear while the fighter's action runs until done, in creation order (the
// objects themselves do not run meanwhile).
std::vector<CharacterObjectExBase*> ObjectsSpawnedUntil(CharacterEx& f, const std::function<bool()>& done) {
    // The list before the run is the baseline; what was already there is taken out again by
    // address.
    std::vector<CharacterObjectExBase*> before;
    f.objects->GetObjects(before);
    // Runs only this fighter's action and not the battle, so new objects keep the position and
    // parameters they were created with. If done never holds, the loop gives up after 200 frames
    // and the caller gets whatever appeared until then.
    for (int frame = 0; frame < 200 && !done(); ++frame)
        f.UpdateCommonAction();
    std::vector<CharacterObjectExBase*> after;
    f.objects->GetObjects(after);
    std::erase_if(after,
                  [&](CharacterObjectExBase* o) { return std::find(before.begin(), before.end(), o) != before.end(); });
    return after;
}

// Whether a card was used and how many cards are left are separate answers, since the push-guard
// card is used and still stays in the hand.
struct StarterCase {
    const char* name;
    std::vector<int16_t> hand;
    int16_t action;     // the fighter's action when it tries the card
    int32_t hitResult;  // of that action
    int16_t level;
    int32_t stickX;
    bool used;
    int16_t expectedAction;
    size_t cardsLeft;
};

}  // namespace

TEST_F(CommonActionFixture, TheHeadCardStartsItsActionWhenTheRunningMoveAllowsIt) {
    // Many rows come in pairs around a limit. The object card starts at level 50 and is refused at
    // 51; card 0 starts at level 1 and is refused at 2. During attack 300 the hit result decides:
    // 1 lets the card through, while 0 and 3 do not. A refusal must leave both the action and the
    // hand as they were.
    const StarterCase cases[] = {
        {"the time-stop card from standing", {2}, 0, 0, 0, 0, true, 691, 0},
        {"a level-0 card after a move of level 1", {2}, 0, 0, 1, 0, false, 0, 1},
        {"the red tint card through its level-50 row", {17}, 0, 0, 50, 0, true, 691, 0},
        {"an object card at level 50", {7}, 0, 0, 50, 0, true, 691, 0},
        {"an object card at level 51", {7}, 0, 0, 51, 0, false, 0, 1},
        {"the lunge card", {8}, 0, 0, 50, 0, true, 697, 0},
        {"the card-breaking card", {11}, 0, 0, 50, 0, true, 698, 0},
        {"the dash card", {3}, 0, 0, 50, 0, true, 200, 0},
        {"card 0 up to its action's level", {0}, 0, 0, 1, 0, true, 695, 0},
        {"card 0 above its action's level", {0}, 0, 0, 2, 0, false, 0, 1},
        {"the spirit card", {1}, 0, 0, 0, 0, true, 694, 0},
        {"the regeneration card", {15}, 0, 0, 0, 0, true, 693, 0},
        {"the card-gauge card", {9}, 0, 0, 0, 0, true, 692, 0},
        {"the guard counter outside a guard", {13}, 0, 0, 0, 0, false, 0, 1},
        {"the guard counter that nobody runs (not playable)", {13}, 150, 0, 0, 0, false, 150, 1},
        {"the push-guard card stays in the hand", {12, 12}, 150, 0, 0, 0, true, 150, 2},
        {"the push-guard card outside a guard", {12}, 0, 0, 0, 0, false, 0, 1},
        {"the push-guard card in an air guard", {12}, 158, 0, 0, 0, true, 158, 1},
        {"a skill card with a direction held is learned", {101, 200}, 0, 0, 0, 1, true, 690, 1},
        {"a skill card without a direction", {101}, 0, 0, 0, 0, false, 0, 1},
        {"a skill card no move slot learns", {120}, 0, 0, 0, 1, false, 0, 1},
        {"during an attack that has not connected", {2}, 300, 0, 0, 0, false, 300, 1},
        {"during an attack that connected", {2}, 300, 1, 0, 0, true, 691, 0},
        {"during an attack stopped by a clash", {2}, 300, 3, 0, 0, false, 300, 1},
        {"a card that is no system card", {21}, 0, 0, 0, 0, false, 0, 1},
        {"an empty hand", {}, 0, 0, 0, 0, false, 0, 0},
    };
    for (const StarterCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Hold(*p1, c.hand);
        if (c.action != kActionStand) {
            // Action 158 is an air guard and needs height; the other actions run on the floor.
            p1->y = c.action == 158 ? 100.0f : 0.0f;
            p1->SetAction(c.action);
        }
        // Set after SetAction, so that starting the action can't overwrite it.
        p1->hitResult = c.hitResult;
        p1->stickX = c.stickX;
        EXPECT_EQ(p1->TryUseSystemCard(c.level), c.used);
        EXPECT_EQ(p1->action, c.expectedAction);
        EXPECT_EQ(p1->hand.size(), c.cardsLeft);
    }
}

// Each use shows the new level's effect (130 + level): at the fighter's feet for the defence card,
// 100 above them for the others.
TEST_F(CommonActionFixture, BoostCardsRaiseTheirLevelUpToFour) {
    // The height is measured from the fighter, so 0 is at the feet.
    const struct {
        int16_t card;
        std::function<float(const CharacterEx&)> level;
        float effectHeight;
    } cases[] = {
        {4, [](const CharacterEx& f) { return f.defenceUpLevel; }, 0.0f},
        {5, [](const CharacterEx& f) { return static_cast<float>(f.spiritRegenLevel); }, 100.0f},
        {10, [](const CharacterEx& f) { return static_cast<float>(f.speedUpLevel); }, 100.0f},
        {18, [](const CharacterEx& f) { return f.attackUpLevel; }, 100.0f},
    };
    RecordingEffects effects;
    // Puts the old manager back even when an ASSERT leaves the test early. It is declared after
    // effects and therefore destroyed before it, so the global never points at a dead recorder.
    struct Restore {
        CEffectManager<EffectObject>* previous;
        ~Restore() { BattleEffectManager = previous; }
    } restore{BattleEffectManager};
    BattleEffectManager = &effects;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Restart();
        // The fifth use goes past the limit: the card is still accepted, the level stays at 4 and
        // effect 134 is shown once more.
        for (int use = 1; use <= 5; ++use) {
            Hold(*p1, {c.card});
            // Ends the action of the previous card, which could otherwise keep the next one from
            // starting.
            p1->SetAction(kActionStand);
            effects.created.clear();
            ASSERT_TRUE(p1->TryUseSystemCard(0));
            const int level = std::min(use, 4);
            EXPECT_EQ(c.level(*p1), static_cast<float>(level)) << "use " << use;
            ASSERT_EQ(effects.Count(130 + level), 1) << "use " << use;
            // Other effects may be created along with the card, so only the one for the new level
            // is measured.
            for (const CreatedEffect& made : effects.created)
                if (made.id == 130 + level)
                    EXPECT_EQ(made.y, p1->y + c.effectHeight) << "use " << use;
        }
    }
}

TEST_F(CommonActionFixture, EveryThirdInvincibilityCardMakesTheFighterInvincibleAndMoreLengthenIt) {
    // The uses add up over the rows, as there is no Restart between them. The third starts the
    // timer at 420; the fourth leaves the count at 3 and adds another 420. The battle is not
    // stepped in between, so the timer does not run down.
    const struct {
        int16_t uses;
        int16_t timer;
    } expected[] = {{1, 0}, {2, 0}, {3, 420}, {3, 840}};
    for (const auto& e : expected) {
        Hold(*p1, {19});
        p1->SetAction(kActionStand);
        ASSERT_TRUE(p1->TryUseSystemCard(0));
        EXPECT_EQ(p1->invincibleUses, e.uses);
        EXPECT_EQ(p1->invincibleTimer, e.timer);
    }
}

TEST_F(CommonActionFixture, TheTimeStopCardFreezesTheOpponentWhenItsActionEnds) {
    Hold(*p1, {2});
    ASSERT_TRUE(p1->TryUseSystemCard(0));
    ASSERT_TRUE(StepUntil([&] { return p1->action != 691; }));
    EXPECT_EQ(p1->action, kActionStand);
    EXPECT_EQ(p1->timeStopTimer, 50);
    EXPECT_EQ(p1->opponentFreeze, 2);

    // A second run from the start, because the first one stepped the whole battle. Running only
    // the action catches the picture as it was created, at x 640, midway between the fighters'
    // starting places.
    Restart();
    Hold(*p1, {2});
    ASSERT_TRUE(p1->TryUseSystemCard(0));
    const auto spawned = ObjectsSpawnedUntil(*p1, [&] { return p1->action != 691; });
    ASSERT_FALSE(spawned.empty());
    EXPECT_EQ(spawned[0]->action, 1002) << "the time-stop picture";
    EXPECT_EQ(spawned[0]->x, 640.0f);
}

TEST_F(CommonActionFixture, ObjectCardsBringTheirObjectsWhenTheActionTakesEffect) {
    // Offsets count from the fighter. Card 17 has no object of its own and is listed to show that
    // its action brings none.
    const struct {
        int16_t card;
        int16_t object;  // 0: none
        float dx;
        float dy;
        float firstParam;
    } cases[] = {
        {6, 1006, 0, 0, 0}, {7, 1007, 0, 125, -105}, {16, 1016, 200, 0, 0}, {20, 1020, 200, 0, 0}, {17, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Restart();
        Hold(*p1, {c.card});
        ASSERT_TRUE(p1->TryUseSystemCard(0));
        // Sequence 1 is where the action takes effect; stopping there leaves out objects that a
        // later sequence might add.
        const auto spawned = ObjectsSpawnedUntil(*p1, [&] { return p1->sequenceIndex == 1; });
        if (c.object == 0) {
            EXPECT_TRUE(spawned.empty());
            continue;
        }
        ASSERT_FALSE(spawned.empty());
        EXPECT_EQ(spawned[0]->action, c.object);
        EXPECT_EQ(spawned[0]->x, p1->x + c.dx);
        EXPECT_EQ(spawned[0]->y, p1->y + c.dy);
        EXPECT_EQ(spawned[0]->Param(0), c.firstParam);
        if (c.object == 1007) {
            // Counted by action and height, so that other objects in the list do not matter. The
            // height of 125 equals the offset because the fighter stands on the floor at 0.
            const auto shots = std::count_if(spawned.begin(), spawned.end(), [](const CharacterObjectExBase* o) {
                return o->action == 1007 && o->y == 125.0f;
            });
            EXPECT_EQ(shots, 3) << "three shots fanned out";
        }
    }
}

TEST_F(CommonActionFixture, TheWeatherCardStartsTheForecastOrDrainsTheRunningWeather) {
    // With no weather running, the forecast takes over at once, with a counter of 999.
    BattleStateInstance.weather = kWeatherNone;
    BattleStateInstance.forecastWeather = 5;
    Hold(*p1, {14});
    ASSERT_TRUE(p1->TryUseSystemCard(0));
    ASSERT_TRUE(StepUntil([&] { return p1->sequenceIndex == 1; }));
    EXPECT_EQ(BattleStateInstance.weather, 5);
    EXPECT_EQ(BattleStateInstance.weatherCounter, 999);
    EXPECT_GT(p1->strikeInvulnerable, 0);
    EXPECT_GT(p1->projectileInvulnerable, 0);

    Restart();
    // Set after Restart, since starting a new battle could overwrite the global state. With
    // weather 3 already running the card keeps it and only marks it to be drained.
    BattleStateInstance.weather = 3;
    BattleStateInstance.weatherCounter = 500;
    Hold(*p1, {14});
    ASSERT_TRUE(p1->TryUseSystemCard(0));
    ASSERT_TRUE(StepUntil([&] { return p1->sequenceIndex == 1; }));
    EXPECT_EQ(BattleStateInstance.weather, 3);
    EXPECT_EQ(p1->weatherDrain, 1);
}

TEST_F(CommonActionFixture, GaugeAndRegenerationCardsTakeEffectAsTheirSecondSequenceBegins) {
    const struct {
        const char* name;
        int16_t card;
        std::function<void(TestFighter&)> before;
        std::function<bool(const TestFighter&)> effect;
    } cases[] = {
        {"the card gauge fills and a card is drawn", 9,
         [](TestFighter& f) {
             f.deck.drawPile = {200, 201};
         },
         [](const TestFighter& f) { return f.deck.drawPile.size() == 1 && f.cardGauge == 0; }},
        {"life regenerates", 15, [](TestFighter&) {}, [](const TestFighter& f) { return f.regenTimer == 250; }},
        {"spirit regenerates", 1, [](TestFighter&) {},
         [](const TestFighter& f) { return f.spiritRegenTimer == 360.0f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.before(*p1);
        Hold(*p1, {c.card});
        ASSERT_TRUE(p1->TryUseSystemCard(0));
        // The condition is checked after each frame, so the run stops in the frame in which
        // sequence 1 begins. The timers are compared exactly and have to be read before they can
        // count down.
        ASSERT_TRUE(StepUntil([&] { return p1->sequenceIndex == 1; }));
        EXPECT_TRUE(c.effect(*p1));
        EXPECT_TRUE(StepUntil([&] { return p1->action == kActionStand; }));
    }
}

// Card 9: a full gauge as its second sequence begins (a card at once), then 15 a frame for 34
// frames, which fills the gauge once more: two cards in all, and no gauge left over.
TEST_F(CommonActionFixture, TheGaugeCardDrawsTwoCards) {
    // Three cards, although two are drawn, so that a draw too many would show as an empty pile.
    p1->deck.drawPile = {200, 201, 202};
    Hold(*p1, {9});
    ASSERT_TRUE(p1->TryUseSystemCard(0));
    ASSERT_TRUE(StepUntil([&] { return p1->action == kActionStand; }));
    EXPECT_EQ(p1->deck.drawPile.size(), 1u) << "two cards drawn";
    EXPECT_EQ(p1->cardGauge, 0);
}

TEST_F(CommonActionFixture, TheSpiritCardRepairsEveryBrokenOrb) {
    // A lowered maximum is what broken orbs amount to; the card has to bring it back to the full
    // value, not just refill the spirit.
    p1->maxSpirit = 600;
    Hold(*p1, {1});
    ASSERT_TRUE(p1->TryUseSystemCard(0));
    ASSERT_TRUE(StepUntil([&] { return p1->action == kActionStand; }));
    EXPECT_EQ(p1->maxSpirit, Character::kSpiritFull);
}

TEST_F(CommonActionFixture, TheDashCardPaysSpiritAndDashes) {
    Hold(*p1, {3});
    // Played at level 50, so the dash can follow a running move and not only a standing fighter.
    ASSERT_TRUE(p1->TryUseSystemCard(50));
    EXPECT_EQ(p1->action, 200);
    EXPECT_EQ(p1->spirit, Character::kSpiritFull - 400);
    EXPECT_GE(p1->spiritDelay, 300);
    EXPECT_EQ(p1->cardDashHeld, 1);
    EXPECT_EQ(p1->dashMomentum, 1);
}

TEST_F(CommonActionFixture, ThePushGuardCardPushesOncePerGuardAndMoreCopiesShortenTheSpiritPause) {
    // The pause is 160 less 20 for each copy held: 140 with one and 120 with two. Four copies
    // reach 80, and a fifth shortens it no further, where the sum would give 60.
    const struct {
        size_t copies;
        int16_t delay;
    } cases[] = {{1, 140}, {2, 120}, {4, 80}, {5, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copies);
        Restart();
        Hold(*p1, std::vector<int16_t>(c.copies, 12));
        p1->SetAction(150);
        ASSERT_TRUE(p1->TryUseSystemCard(0));
        EXPECT_EQ(p1->spirit, Character::kSpiritFull - 200);
        EXPECT_EQ(p1->spiritDelay, c.delay);
        EXPECT_EQ(p1->slideBack, 15.0f);
        EXPECT_FALSE(p1->TryUseSystemCard(0)) << "once per guard";
        // Starting another guard action allows the card again. It stays in the hand both times, so
        // the number of copies does not drop.
        p1->SetAction(151);
        EXPECT_TRUE(p1->TryUseSystemCard(0)) << "again in the next guard";
        EXPECT_EQ(p1->hand.size(), c.copies);
    }
}

TEST_F(CommonActionFixture, TheCardBreakerBreaksOneOfTheOpponentsCardsWhenItHits) {
    Hold(*p1, {11});
    Hold(*p2, {200, 201});
    p2->cardGauge = 100;
    ASSERT_TRUE(p1->TryUseSystemCard(0));
    ASSERT_TRUE(StepUntil([&] { return p1->sequenceIndex == 2; }));
    // The hit is set by hand, so p2 need not be in reach. It is followed by three steps because a
    // break repeated on each frame would take both cards.
    p1->hitResult = 1;
    harness->Step(3);
    EXPECT_EQ(p2->hand.size(), 1u);
    EXPECT_EQ(p2->cardGauge, 100);
    EXPECT_EQ(p1->actionCounters[0], 1) << "only once";
}

// "In sequence 1 after k elapsed frames, next sequence": the held sequence is stepped k times
// and left on the frame after (the stand-in sequences loop, so only the count ends them).
TEST_F(CommonActionFixture, HeldSequencesEndAfterTheirElapsedFrames) {
    const struct {
        const char* name;
        // The starters return nothing because ASSERT_TRUE leaves with a plain return. A failure
        // ends only the starter, not the test around it.
        std::function<void(TestFighter&)> start;
        int32_t frames;
    } cases[] = {
        {"a crushed guard staggers", [](TestFighter& f) { f.SetAction(143); }, 40},
        {"the card gauge fills",
         [](TestFighter& f) {
             Hold(f, {9});
             ASSERT_TRUE(f.TryUseSystemCard(0));
         },
         33},
        {"life regenerates",
         [](TestFighter& f) {
             Hold(f, {15});
             ASSERT_TRUE(f.TryUseSystemCard(0));
         },
         40},
        {"spirit regenerates",
         [](TestFighter& f) {
             Hold(f, {1});
             ASSERT_TRUE(f.TryUseSystemCard(0));
         },
         20},
        {"the lunge charges",
         [](TestFighter& f) {
             Hold(f, {8});
             ASSERT_TRUE(f.TryUseSystemCard(0));
         },
         25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.start(*p1);
        const int16_t action = p1->action;
        ASSERT_TRUE(StepUntil([&] { return p1->sequenceIndex == 1; }));
        // Two checks fix the length exactly: after this many steps the sequence is still held, and
        // one step later it has ended. For the card gauge that makes 33 steps held and the 34th
        // leaving.
        harness->Step(c.frames);
        EXPECT_EQ(p1->action, action);
        EXPECT_EQ(p1->sequenceIndex, 1) << "still held after " << c.frames << " steps";
        harness->Step();
        EXPECT_EQ(p1->action, action);
        EXPECT_EQ(p1->sequenceIndex, 2) << "left on the next frame";
    }
}

TEST_F(CommonActionFixture, TheLungeCardChargesThenRushesForward) {
    Hold(*p1, {8});
    ASSERT_TRUE(p1->TryUseSystemCard(0));
    ASSERT_TRUE(StepUntil([&] { return p1->sequenceIndex == 1; }));
    harness->Step(25);
    EXPECT_EQ(p1->sequenceIndex, 1) << "it charges for 25 frames";
    EXPECT_EQ(p1->vx, 0.0f);
    // The 26th step ends the charge and already moves the fighter, so the speed read below has
    // lost 0.5 from its first frame.
    harness->Step();
    EXPECT_EQ(p1->sequenceIndex, 2);
    EXPECT_EQ(p1->vx, 14.5f) << "15, less the first frame's slowdown";
}

TEST_F(CommonActionFixture, ALearnedSkillCardRaisesItsLevelAndForgetsTheOtherVariantsOfItsSlot) {
    // Entries 1 and 5 are variants of one move slot. Learning card 101 raises entry 1 to level 1
    // and sets entry 5 to -1, whatever level it had reached.
    p1->learnedSkillLevels[5] = 2;
    Hold(*p1, {101});
    // A vertical direction counts as held too, not only a horizontal one.
    p1->stickY = -1;
    ASSERT_TRUE(p1->TryUseSystemCard(0));
    EXPECT_EQ(p1->learnedSkillLevels[1], 1);
    EXPECT_EQ(p1->learnedSkillLevels[5], -1);
    EXPECT_TRUE(p1->hand.empty());
}
