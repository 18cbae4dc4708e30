// The story card's profile of a story opponent's frame.
#include <limits>

#include "fighter/character_ex.h"

namespace {

constexpr int16_t kStoryCardBreakAction = 149;
constexpr int32_t kStoryCardBreakEffect = 53;
constexpr int16_t kStoryBreakFrames = 300;
constexpr int16_t kStoryBreakRecoveryLock = 6000;
constexpr int16_t kCardAnnouncement = 1201;  // the shared card-name object
constexpr int16_t kCardOrnament = 1202;
constexpr uint8_t kLayerBehind = static_cast<uint8_t>(-1);

// Stage values of the running card (what the gauge ornament shows).
constexpr int16_t kCardStageNone = 0;
constexpr int16_t kCardStageRunning = 1;
constexpr int16_t kCardStageBroken = 2;
constexpr int16_t kCardStageWeak = 3;

// The story routines' memory: the step goes back to 1, the rest to 0.
constexpr int kStoryStep = 3;
constexpr int kStoryMemory[] = {0, 1, 2, 4};

}  // namespace

// Each group covers four card ids. The caller keeps breakTime between frames, as it is both the
// break's countdown and its switch. Later steps overrule earlier ones: a running break replaces
// the factors the card has just set, and a fighter without life ends at stage none.
void CharacterEx::RunStoryCardProfile(std::span<const StoryCardFactors> groups, int16_t& breakTime,
                                      int16_t& breakLength, NextCardNotice notice) {
    const bool hasCard = !hand.empty();
    const int16_t headCard = hasCard ? hand.front().id : int16_t{-1};
    // With three groups the ids 0..11 are story cards; id 7 then uses group 1. An empty hand
    // counts as -1 and fails here.
    const bool storyCard = hasCard && headCard >= 0 && static_cast<size_t>(headCard) < groups.size() * 4;
    // 1.
    if (storyCard) {
        const StoryCardFactors& factors = groups[static_cast<size_t>(headCard / 4)];
        guardDisableTimer = 2;
        defenceFactor = factors.defence;
        armourFactor = 0.0f;
        gaugeState = kCardStageRunning;
        damageTallyFactor = factors.base;
        const int16_t mark = FrameValue(kFrameValueB);
        // Frames marked 1 or 2 select marked[0] or marked[1] in place of the base factor.
        if (factors.weakOnMarkedFrames && (mark == 1 || mark == 2)) {
            gaugeState = kCardStageWeak;
            damageTallyFactor = factors.marked[mark - 1];
        }
    }
    // 2.
    if (storyCardPhase == 1) {
        // The card breaks once the tally reaches maxLife. Phase 2 keeps this from firing again
        // until the phase returns to 1.
        if (damageTally >= maxLife && knockedOut == 0) {
            gaugeState = kCardStageBroken;
            storyCardPhase = 2;
            TurnTowardOpponent();
            SetAction(kStoryCardBreakAction);
            SpawnEffect(kStoryCardBreakEffect, x, y + 100.0f, direction, 1);
            if (storyCard && groups[static_cast<size_t>(headCard / 4)].pausesAtBreak) {
                breakTime = kStoryBreakFrames;
                breakLength = kStoryBreakFrames;
            }
        }
        if (life <= 0)
            storyCardPhase = 2;
    }
    // 3.
    if (breakTime > 0) {
        // A partly used limit is cleared during the break, while a full one of 100 is left.
        if (comboLimit >= 1 && comboLimit <= 99)
            comboLimit = 0;
        // A break of 300 is counted in the call that starts it, so 299 calls hold the fighter open
        // and the next one restores it. Losing all life ends it at once.
        if (breakTime != 1 && life > 0) {
            gaugeState = kCardStageBroken;
            guardDisableTimer = 2;
            armourFactor = 1.0f;
            defenceFactor = 1.0f;
            --breakTime;
            airRecoveryDelay = kStoryBreakRecoveryLock;
        } else {
            guardDisableTimer = 0;
            breakTime = 0;
            airRecoveryDelay = 0;
            damageTally = 0;
            // The routine restarts at step 1 with an empty tally, and phase 1 lets the gauge be
            // broken again.
            fighterCounters[kStoryStep] = 1;
            for (const int counter : kStoryMemory)
                fighterCounters[counter] = 0;
            storyCardPhase = 1;
            if (life > 0 && notice == NextCardNotice::kGaugeObject)
                SpawnObject(kCardAnnouncement, 180.0f, 130.0f, 1, 2, 0.0f, 0.0f, 0.0f);
        }
    }
    // 4.
    if (life <= 0)
        gaugeState = kCardStageNone;
}

// Clears last frame's input and returns the head card's id for the story routine, or -1 when there
// is none to run.
int32_t CharacterEx::BeginStoryComputerFrame() {
    constexpr int kCounterA = 0, kTimer = 2, kValue = 4;
    // The timer stops at its lowest value instead of wrapping round to a full one after nine minutes.
    if (fighterCounters[kTimer] > std::numeric_limits<int16_t>::min())
        --fighterCounters[kTimer];
    movementCommands = 0;
    specialCommands = 0;
    stickX = 0;
    stickY = 0;
    for (int32_t& button : buttons)
        button = 0;
    // This also wipes the timer just counted down, so a hit restarts the routine's timing.
    if (IsInHurtAction()) {
        for (int counter = 0; counter <= 4; ++counter)
            fighterCounters[counter] = 0;
    }
    if (action < 200) {
        fighterCounters[kValue] = 0;
        fighterCounters[kCounterA] = 0;
    }
    if (hand.empty())
        return -1;
    const int32_t card = hand.front().id;
    // With these ids the ordinary computer input takes over, and the story idle pose is left
    // first.
    if (card >= 248 && card <= 255) {
        if (action == kActionStoryIdle)
            SetAction(kActionStand);
        UpdateComputerInput();
        return -1;
    }
    return card;
}

void CharacterEx::DeclareStoryCardWithGauge(int8_t picture, bool switchRoutineOn) {
    DeclareStoryCard(kStoryStep, true, picture);
    damageTally = 0;
    // The flag is only switched on here; passing false leaves it as it is.
    if (switchRoutineOn)
        fighterFlag = 1;
    // From phase 1 on, RunStoryCardProfile watches the tally, which therefore has to start at 0.
    storyCardPhase = 1;
    gaugeState = kCardStageRunning;
    SpawnObject(kCardAnnouncement, 180.0f, 130.0f, 1, 2, 0.0f, 0.0f, 0.0f);
    SpawnObject(kCardOrnament, x, y + 100.0f, direction, kLayerBehind, 0.0f, 0.0f, 1.0f);
}
