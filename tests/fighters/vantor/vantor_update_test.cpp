/*
 * Checks what Vantor's update does each frame around his action handlers: the hit window and its
 * finisher, the air skill flag, the guard effect and the breaking of story cards, along with the
 * choice of handler family and the fallback to a neutral action. Most tests write the fighter's
 * fields by hand, run one update with the handlers held by a hit-stop, and read the fields back.
 * Because fields are written directly, SetAction comes first and the values a case depends on
 * follow it. A recording music service is installed for the length of each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/character_object_manager.h"
#include "fighters/vantor/vantor_object.h"
#include "game/music_front.h"
#include "vantor_fixture.h"

namespace vantor_test {
namespace {

// Records the tracks the music front loads.
class TrackLog : public IMusicService {
public:
    // Counts up from 1, so each track gets a handle of its own that is not 0.
    ManagedHandle Allocate() override { return ++lastHandle_; }
    // Only the path is kept. The playback calls below do nothing, so the tests need no sound.
    void Load(ManagedHandle, const char* path, bool, float) override { loaded.emplace_back(path); }
    void Play(ManagedHandle, int32_t) override {}
    void Pause(ManagedHandle) override {}
    void FadeOut(ManagedHandle, int32_t, int32_t, bool) override {}
    void FadeTo(ManagedHandle, int32_t, int32_t, float) override {}
    void StartInSync(ManagedHandle, ManagedHandle) override {}
    void SetMasterVolume(float) override {}

    std::vector<std::string> loaded;

private:
    ManagedHandle lastHandle_ = 0;
};

struct VantorFrame : VantorFixture {
    void SetUp() override {
        VantorFixture::SetUp();
        // Goes in before the fight starts, so that tracks loaded by the start reach the log as
        // well. The service returned here is the one TearDown puts back.
        previousMusic_ = SetMusicService(&music);
        StartVersusDummy();
    }
    // The log is a member of the fixture and dies with it, so the music service must not go on
    // pointing at it.
    void TearDown() override { SetMusicService(previousMusic_); }

    // One frame of the state machine with the handlers held back by a hit-stop, so that only the
    // frame part acts.
    void FramePartOnly() {
        // Set again on each call, so that calls in a row are all held, as in the 298 frames of the
        // story break.
        vantor->hitStop = 1;
        vantor->Update();
    }

    TrackLog music;

private:
    IMusicService* previousMusic_ = nullptr;
};

constexpr int16_t kFinisher = 669;

// A hit that is not yet counted raises the count, and at seven the finisher starts if the action
// is 10 or lower. From count 6 in action 0 the count becomes 7 and 669 starts with the timer still
// at 900. In action 300 the count and the music change just the same, but the action stays and the
// timer drops to 899.
TEST_F(VantorFrame, TheHitWindowCountsHitsAndFinishesAtTheSeventh) {
    const struct {
        const char* name;
        int16_t count;
        // 1 marks the present hit as counted already, so that a hit lasting several frames adds
        // only one.
        int16_t counted;
        // 1 and 7 raise the count; 2, a guarded attack, does not.
        int32_t hitResult;
        // The music needs one win on each side as well as an opponent with life left; the finisher
        // needs neither.
        uint8_t ownWins, otherWins;
        int16_t ownLife, otherLife;
        int16_t action;
        bool music;
        int16_t countAfter;
        int16_t timerAfter;
        int16_t actionAfter;
    } cases[] = {
        {"7th hit of a deciding round", 6, 0, 1, 1, 1, 1000, 1000, 0, true, 7, 900, kFinisher},
        {"7th hit through armour counts too", 6, 0, 7, 1, 1, 1000, 1000, 0, true, 7, 900, kFinisher},
        {"7th hit in the first round", 6, 0, 1, 0, 1, 1000, 1000, 0, false, 7, 900, kFinisher},
        {"7th hit on a fallen opponent", 6, 0, 1, 1, 1, 1000, 0, 0, false, 7, 0, kFinisher},
        {"a counted hit counts once", 6, 1, 1, 1, 1, 1000, 1000, 0, false, 6, 899, 0},
        {"a guarded attack does not count", 3, 0, 2, 1, 1, 1000, 1000, 0, false, 3, 899, 0},
        {"an earlier hit only counts", 2, 0, 1, 1, 1, 1000, 1000, 0, false, 3, 899, 0},
        {"the finisher waits for a basic action", 6, 0, 1, 1, 1, 1000, 1000, 300, true, 7, 899, 300},
        {"the landing (10) is the last basic action", 6, 0, 1, 1, 1, 1000, 1000, 10, true, 7, 900, kFinisher},
        {"action 11 is past the basic actions", 6, 0, 1, 1, 1, 1000, 1000, 11, true, 7, 899, 11},
        {"a fallen Vantor closes the window", 2, 0, 0, 1, 1, 0, 1000, 0, false, 2, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the start of the fight or an earlier row loaded, so that the comparison sees
        // this row's tracks alone.
        music.loaded.clear();
        vantor->SetAction(c.action);
        vantor->hitWindowTimer = 900;
        vantor->hitWindowCount = c.count;
        vantor->hitWindowCounted = c.counted;
        vantor->hitResult = c.hitResult;
        vantor->roundWins = c.ownWins;
        dummy->roundWins = c.otherWins;
        vantor->life = c.ownLife;
        dummy->life = c.otherLife;
        FramePartOnly();
        EXPECT_EQ(music.loaded, c.music ? std::vector<std::string>{"data/bgm/st99.ogg"} : std::vector<std::string>{});
        EXPECT_EQ(vantor->hitWindowCount, c.countAfter);
        EXPECT_EQ(vantor->hitWindowTimer, c.timerAfter);
        EXPECT_EQ(vantor->action, c.actionAfter);
    }
}

// The count is already 7 and the hit marked as counted, so no new hit sets the finisher off: the
// full count itself is looked at again each frame until the action allows it.
TEST_F(VantorFrame, AFinisherHeldBackByAnAttackStartsOnceVantorIsBackInABasicAction) {
    vantor->SetAction(300);
    vantor->hitWindowTimer = 900;
    vantor->hitWindowCount = 7;
    vantor->hitWindowCounted = 1;
    FramePartOnly();
    EXPECT_EQ(vantor->action, 300);
    vantor->SetAction(kActionStand);
    FramePartOnly();
    EXPECT_EQ(vantor->action, kFinisher);
}

// Three things must hold before the flag clears: he is at or below the floor, his frame is not
// marked airborne, and the action is not one of the air skills, whose tested ends are 545 and 549.
// The fall at height 0 shows that the frame's mark counts even on the floor.
TEST_F(VantorFrame, TheAirSkillFlagClearsOnlyOnTheFloorOutsideAirFramesAndTheAirSkills) {
    const struct {
        const char* name;
        int16_t action;
        float height;
        bool cleared;
    } cases[] = {
        {"standing on the floor", kActionStand, 0.0f, true},
        {"below the floor", kActionStand, -3.0f, true},
        {"above the floor", kActionStand, 40.0f, false},
        {"a frame marked airborne", kActionFall, 0.0f, false},
        {"air skill 545", 545, 0.0f, false},
        {"the air skills' landing 549", 549, 0.0f, false},
        {"the next action up", 550, 0.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vantor->SetAction(c.action);
        // Measured from the floor under him, so the rows do not depend on the stage's floor
        // height.
        vantor->y = vantor->GetFloorHeight() + c.height;
        vantor->airSkillUsed = 1;
        FramePartOnly();
        EXPECT_EQ(vantor->airSkillUsed, c.cleared ? 0 : 1);
    }
}

// Tries the two holds one at a time: his own hitStop and the opponentFreeze set on the other
// fighter. Position, elapsed time and frame timer must stand still while hitWindowTimer goes from
// 10 to 9.
TEST_F(VantorFrame, HitStopAndTheOpponentsFreezeHoldTheHandlersButNotTheFramePart) {
    for (const bool byHitStop : {true, false}) {
        SCOPED_TRACE(byHitStop ? "hit-stop" : "the opponent's freeze");
        vantor->SetAction(kActionWalkForward);
        // Two free frames get the walk under way before its state is noted.
        vantor->Update();
        vantor->Update();
        const float x = vantor->x;
        const int32_t elapsed = vantor->sequenceElapsed;
        const int16_t timer = vantor->frameTimer;
        vantor->hitWindowTimer = 10;
        vantor->hitStop = byHitStop ? 3 : 0;
        dummy->opponentFreeze = byHitStop ? 0 : 3;
        vantor->Update();
        EXPECT_EQ(vantor->x, x);
        EXPECT_EQ(vantor->sequenceElapsed, elapsed);
        EXPECT_EQ(vantor->frameTimer, timer);
        EXPECT_EQ(vantor->hitWindowTimer, 9) << "the frame part still runs";
        // Ended by hand instead of waiting the three frames out, so the very next update must move
        // the elapsed time on by one.
        vantor->hitStop = 0;
        dummy->opponentFreeze = 0;
        vantor->Update();
        EXPECT_EQ(vantor->sequenceElapsed, elapsed + 1) << "and the handler runs again once it ends";
    }
}

// FamilyOf needs no fighter, only the number. The rows sit mostly at the edges of ranges, where a
// shifted bound shows at once: 10 is basic and 11 common, 226 movement and 227 common, 560
// teleport and 561 rising.
TEST_F(VantorFrame, TheDispatchHandsEachActionToItsFamily) {
    using F = Vantor::HandlerFamily;
    const struct {
        int16_t action;
        F family;
    } cases[] = {
        {0, F::kBasic},         {10, F::kBasic},          {11, F::kCommon},       {71, F::kHurt},
        {79, F::kCommon},       {149, F::kHurt},          {150, F::kCommon},      {199, F::kBasic},
        {204, F::kMovement},    {213, F::kCommon},        {217, F::kMovement},    {226, F::kMovement},
        {227, F::kCommon},      {300, F::kMeleeNormal},   {311, F::kCommon},      {320, F::kMeleeNormal},
        {330, F::kMeleeNormal}, {403, F::kCommon},        {418, F::kShotNormal},  {504, F::kCommon},
        {513, F::kFanSkill},    {524, F::kCommon},        {531, F::kSpreadSkill}, {546, F::kTeleportSkill},
        {552, F::kCommon},      {560, F::kTeleportSkill}, {561, F::kRisingSkill}, {573, F::kRisingSkill},
        {603, F::kCommon},      {612, F::kSpellCard},     {696, F::kStoryAction}, {798, F::kStoryAction},
        {799, F::kCommon},      {619, F::kWindowOrAirSpellCard}, {669, F::kWindowOrAirSpellCard},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vantor::FamilyOf(c.action), c.family) << "action " << c.action;
}

// Uses full updates, because the handlers have to play the action to its end. Which neutral action
// follows depends on height: on the floor he stands, at 80 above it he falls.
TEST_F(VantorFrame, AnActionWithoutCodePlaysThroughAndFallsBackToTheNeutralAction) {
    const struct {
        int16_t action;
        float height;
        int16_t neutral;
    } cases[] = {
        {250, 0.0f, kActionStand}, {315, 0.0f, kActionStand}, {555, 0.0f, kActionStand},
        {450, 0.0f, kActionStand}, {560, 80.0f, kActionFall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        vantor->SetAction(c.action);
        vantor->y = vantor->GetFloorHeight() + c.height;
        // Stops at the first change of action. One that never ends runs into the limit and fails
        // the check below.
        for (int frame = 0; frame < 200 && vantor->action == c.action; ++frame)
            vantor->Update();
        EXPECT_EQ(vantor->action, c.neutral);
        vantor->y = vantor->GetFloorHeight();
    }
}

TEST_F(VantorFrame, AGuardRunSpawnsOneGuardEffect) {
    // The start of the fight may have left objects, so only the difference counts.
    const size_t before = vantor->objects->ObjectCount();
    vantor->SetAction(150);
    FramePartOnly();
    ASSERT_EQ(vantor->objects->ObjectCount(), before + 1);
    std::vector<CharacterObjectExBase*> objects;
    vantor->objects->GetObjects(objects);
    EXPECT_EQ(objects.back()->action, 998);
    // 57 ahead of him in the direction he faces, hence the factor of 1 or -1.
    EXPECT_EQ(objects.back()->x, vantor->x + 57.0f * static_cast<float>(vantor->direction));
    EXPECT_EQ(objects.back()->y, vantor->y + 94.0f);
    // Moving from 150 to another guard action keeps the run going, so no second effect may appear.
    vantor->SetAction(156);
    FramePartOnly();
    EXPECT_EQ(vantor->objects->ObjectCount(), before + 1) << "one effect for an unbroken run of guards";
}

// Follows one break from start to end. A full damage tally ends the card at once with action 149
// and phase 2; the break then lasts 300 frames, and its last frame empties the tally, returns to
// phase 1 and announces the next card.
TEST_F(VantorFrame, AStoryCardBreaksWhenItsDamageIsFullAndTheNextCardFollowsTheBreak) {
    vantor->controlMode = 2;
    HandCard card;
    card.id = 5;  // group 1
    // Put in front of the cards already in hand, which leaves one to follow when this card is used
    // up.
    vantor->hand.insert(vantor->hand.begin(), card);
    vantor->storyCardPhase = 1;
    vantor->damageTally = vantor->maxLife;
    vantor->SetAction(300);
    FramePartOnly();
    EXPECT_EQ(vantor->action, 149) << "broken that very frame, whatever it was doing";
    EXPECT_EQ(vantor->storyCardPhase, 2);
    EXPECT_EQ(vantor->gaugeState, 2);
    EXPECT_EQ(vantor->damageTallyFactor, 1.0f);
    EXPECT_EQ(vantor->storyBreakLength, 300);
    // Already one less than the length, because the frame that starts the break counts as its
    // first.
    EXPECT_EQ(vantor->storyBreakTime, 299);
    EXPECT_EQ(vantor->airRecoveryDelay, 6000);
    EXPECT_EQ(vantor->armourFactor, 1.0f);

    const size_t objectsBefore = vantor->objects->ObjectCount();
    // Step and counter get values of their own to tell them apart at the end of the break: the
    // step is set to 1, the counter keeps its 9.
    vantor->fighterCounters[Vantor::kAiStep] = 4;
    vantor->fighterCounters[Vantor::kAiCounter] = 9;
    vantor->comboLimit = 50;
    // 299 - 298 = 1, so the break stands one frame before its end and the next call finishes it.
    for (int frame = 0; frame < 298; ++frame)
        FramePartOnly();
    EXPECT_EQ(vantor->storyBreakTime, 1);
    EXPECT_EQ(vantor->comboLimit, 0);
    EXPECT_EQ(vantor->objects->ObjectCount(), objectsBefore);
    FramePartOnly();
    EXPECT_EQ(vantor->storyBreakTime, 0);
    EXPECT_EQ(vantor->storyCardPhase, 1);
    EXPECT_EQ(vantor->damageTally, 0);
    EXPECT_EQ(vantor->airRecoveryDelay, 0);
    EXPECT_EQ(vantor->fighterCounters[Vantor::kAiStep], 1);
    EXPECT_EQ(vantor->fighterCounters[Vantor::kAiCounter], 9);
    EXPECT_EQ(vantor->gaugeState, 1) << "the next card runs";
    EXPECT_EQ(vantor->armourFactor, 0.0f);
    std::vector<CharacterObjectExBase*> objects;
    vantor->objects->GetObjects(objects);
    ASSERT_GT(objects.size(), objectsBefore);
    // The index equals the old number of objects, so this is the first one added since the break
    // began.
    EXPECT_EQ(objects[objectsBefore]->action, 1201) << "the next card is announced";
}

// Both rows have a full tally and differ in card and knockedOut. With the round decided nothing
// happens and action 300 stays; card 20 breaks into 149, but storyBreakTime stays 0.
TEST_F(VantorFrame, AStoryCardHoldsWhileItsRoundIsDecidedAndIgnoresOtherCards) {
    const struct {
        const char* name;
        int16_t card;
        uint8_t knockedOut;
        int16_t action;
        int16_t breakTime;
    } cases[] = {
        {"round decided", 5, 1, 300, 0},
        {"a system card at the head breaks without a timed break", 20, 0, 149, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vantor->controlMode = 2;
        vantor->hand.clear();
        HandCard card;
        card.id = c.card;
        vantor->hand.insert(vantor->hand.begin(), card);
        // Set anew for each row, since a break in an earlier one would change the phase.
        vantor->storyCardPhase = 1;
        vantor->storyBreakTime = 0;
        vantor->damageTally = vantor->maxLife;
        vantor->knockedOut = c.knockedOut;
        vantor->SetAction(300);
        FramePartOnly();
        EXPECT_EQ(vantor->action, c.action);
        EXPECT_EQ(vantor->storyBreakTime, c.breakTime);
    }
}

}  // namespace
}  // namespace vantor_test
