// Every story, at every difficulty, played from its first scene to its ending by a scripted player
// who knows one plain combo (walk in, A, A, A, B, B, C, down B, down C, over and over; the player
// below): nothing forces a knock-down and nothing is written into the opponent, so its cards must
// fall to that play, each within three minutes of fighting, or the stage fails and names the
// card, how often its life came back and the most it lost before that. A story opponent that
// declares its card again when it stands free after a hit gets its life back each time, so a
// card of such an opponent falls only to what one engagement deals. The player's own life is kept
// full: what is measured is whether the cards can fall, not whether this player survives. The
// scenes run on with the skip key held. Each card's figures are printed (the stand-in story's
// card lives are tuned on them, tools/datakit/content/card_tables.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "engine/io/csv_reader.h"
#include "fighter/character.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "support/battle_harness.h"
#include "support/roster.h"
#include "support/scoped_save_folder.h"
#include "support/story_stage_run.h"

namespace {

// Fight frames a story card may take before its stage counts as one that cannot be won.
constexpr uint32_t kCardFrames = 3 * 60 * 60;
// Ticks of a whole story: scenes, round ends and result screens besides the fights.
constexpr uint32_t kStoryTicks = 400000;
// knockedOut of a story opponent whose last card was outlasted, and of a player whose last life
// was lost in a phase after which the story goes on.
constexpr uint8_t kOnTime = 3;

using input_bits::Button;
using input_bits::Down;
using input_bits::Left;
using input_bits::Right;
using input_bits::Up;

// The player. It goes in on the opponent (from afar it fires B and C, most fighters' shots, for
// a moment, then dashes: toward twice, then held, a dash grazing the shots in its way), plays the
// combo's presses one after the other, each as it sees the last one land (a human's reaction later:
// no press timed to a move's frames) or a moment after a miss, ends with a quarter circle forward
// and B, rests and goes in again. At an opponent up in the air it jumps in with A and B instead
// (a high jump, down then up, at one higher still). Hit, it drops what it was doing and holds
// back.
class PlainComboPlayer {
public:
    InputWord Next(const Character& self, const Character& opponent, bool fighting) {
        if (!fighting) {
            step_ = -1;
            return 0;
        }
        const float dx = opponent.x - self.x;
        const InputWord toward = dx > 0.0f ? Right : Left;
        const InputWord away = dx > 0.0f ? Left : Right;
        const float distance = dx > 0.0f ? dx : -dx;
        if (self.IsInHurtAction()) {
            step_ = -1;
            return away;
        }
        if (step_ < 0) {
            if (distance > kReach && !(opponent.y > kHigh && distance < kJumpReach))
                return GoIn(toward);
            approach_ = 0;
            step_ = 0;
            frame_ = 0;
            jumpIn_ = opponent.y > kHigh;
            highJump_ = opponent.y > kHigher;
        }
        const int frame = frame_++;
        if (jumpIn_)
            return JumpIn(frame, toward, opponent);
        if (step_ >= static_cast<int>(std::size(kCombo))) {
            // The quarter circle forward with B, then the rest.
            if (frame >= kMotionFrames + kRest)
                step_ = -1;
            if (frame < kMotionFrames / 3)
                return Down;
            if (frame < 2 * kMotionFrames / 3)
                return static_cast<InputWord>(Down | toward);
            return frame < kMotionFrames ? static_cast<InputWord>(toward | Button(2)) : InputWord{0};
        }
        if (frame < kHold)
            return kCombo[step_];
        const bool touched = self.hitResult != 0 && self.hitResult != kMissed;
        if (distance > kLost) {
            step_ = -1;
        } else if ((touched && frame >= kHold + kReaction) || frame >= kHold + kMissWait) {
            ++step_;
            frame_ = 0;
        }
        return 0;
    }

private:
    InputWord GoIn(InputWord toward) {
        const int cycle = approach_++ % (kShootFrames + kDashFrames);
        if (cycle < kShootFrames) {
            if (cycle % (kShootFrames / 2) >= kHold)
                return 0;
            return cycle < kShootFrames / 2 ? Button(2) : Button(3);
        }
        const int frame = cycle - kShootFrames;
        return frame < kHold || frame >= 2 * kHold ? toward : InputWord{0};
    }

    InputWord JumpIn(int frame, InputWord toward, const Character& opponent) {
        if (frame >= kJumpFrames) {
            // Landed: the combo follows unless the opponent is still up there.
            jumpIn_ = false;
            frame_ = 0;
            if (opponent.y > kHigh)
                step_ = -1;
        }
        const int lift = highJump_ ? kHold : 0;
        if (frame < lift)
            return Down;
        if (frame < lift + kHold)
            return static_cast<InputWord>(Up | toward);
        if (frame >= lift + kFirstAirPress && frame < lift + kFirstAirPress + kHold)
            return Button(1);
        const int second = lift + kFirstAirPress + kCadenceInAir;
        return frame >= second && frame < second + kHold ? Button(2) : InputWord{0};
    }

    static constexpr float kReach = 90.0f;       // close enough for the first A
    static constexpr float kLost = 260.0f;       // the combo is given up once the opponent is this far
    static constexpr float kHigh = 120.0f;       // an opponent this high is jumped at,
    static constexpr float kJumpReach = 220.0f;  // from as near as this,
    static constexpr float kHigher = 250.0f;     // and with a high jump at this height
    static constexpr int32_t kMissed = 3;        // the running attack's hit result when it missed
    static constexpr int kHold = 2;              // frames a press holds its button
    static constexpr int kReaction = 6;          // frames from seeing a hit to the next press
    static constexpr int kMissWait = 16;         // frames before the next press after a miss
    static constexpr int kMotionFrames = 9;
    static constexpr int kRest = 20;
    static constexpr int kShootFrames = 40;  // shooting, then dashing, while the opponent is far
    static constexpr int kDashFrames = 40;
    static constexpr int kJumpFrames = 45;
    static constexpr int kFirstAirPress = 10;
    static constexpr int kCadenceInAir = 8;
    static constexpr InputWord kCombo[] = {Button(1),        Button(1),        Button(1), Button(2), Button(2),
                                           Button(3),        Down | Button(2), Down | Button(3)};
    int step_ = -1;
    int frame_ = 0;
    int approach_ = 0;
    bool jumpIn_ = false;
    bool highJump_ = false;
};

// One card as it was fought.
struct CardFight {
    int32_t stage = 0;
    int32_t opponent = -1;
    int16_t card = -1;
    int32_t life = 0;        // the card's life
    uint32_t frames = 0;     // fight frames until it fell (or the cap)
    int32_t heals = 0;       // times the opponent's life came back while the card stood
    int32_t mostTaken = 0;   // the most life it lost before a heal or its fall
    bool fell = false;
    bool onTime = false;  // it ended on time, the player surviving it (or the story going on)
};

// The cards of the story as they were fought, to its ending or to the first card that outlasted
// the cap; the battle's result.
std::vector<CardFight> PlayStory(BattleHarness& harness, int32_t& result) {
    std::vector<CardFight> cards;
    auto* manager = harness.Manager();
    PlainComboPlayer player;
    harness.SetLiveInput(0, [&] {
        return player.Next(*manager->fighters[0], *manager->fighters[1], manager->state == kBattleFight);
    });
    const Character* opponentBefore = nullptr;
    size_t handBefore = 0;
    int32_t lifeBefore = 0;
    int32_t low = 0;
    bool declared = false;
    int32_t stage = 0;
    result = kBattleContinue;
    for (uint32_t tick = 0; tick < kStoryTicks && result == kBattleContinue; ++tick) {
        Character& self = *manager->fighters[0];
        const Character& opponent = *manager->fighters[1];
        self.life = self.maxLife;
        // A new opponent, or the next card at the head of its hand.
        if (&opponent != opponentBefore || opponent.hand.size() != handBefore) {
            stage += &opponent != opponentBefore ? 1 : 0;
            opponentBefore = &opponent;
            handBefore = opponent.hand.size();
            if (!opponent.hand.empty())
                cards.push_back(CardFight{stage, opponent.characterId, opponent.hand.front().id});
            lifeBefore = low = opponent.life;
            declared = false;
        }
        const bool fighting = manager->state == kBattleFight;
        result = harness.Tick();
        if (cards.empty() || cards.back().fell)
            continue;
        CardFight& card = cards.back();
        if (fighting && card.frames == 0) {
            card.life = opponent.maxLife;
            declared = declared || opponent.life > 1;  // before the fight was called
            low = opponent.life;
        }
        // Its life comes back: a declaration, the first or again after a hit (getting up after the
        // card before gives it a point of life first).
        if (opponent.life > lifeBefore + 1) {
            card.heals += declared ? 1 : 0;
            declared = true;
            low = opponent.life;
        }
        lifeBefore = opponent.life;
        low = std::min<int32_t>(low, opponent.life);
        if (declared)
            card.mostTaken = std::max(card.mostTaken, card.life - low);
        // The fight ends with the opponent knocked out or outlasted, or with the player's last life
        // lost in a phase after which the story goes on: the card is over.
        const bool storyGoesOn = manager->state == kBattleMatchEnd && self.knockedOut == kOnTime;
        if (fighting && manager->state != kBattleFight && (opponent.knockedOut != 0 || storyGoesOn)) {
            card.fell = true;
            card.onTime = opponent.knockedOut == kOnTime || storyGoesOn;
        }
        if (fighting && ++card.frames > kCardFrames)
            break;
    }
    harness.SetLiveInput(0, nullptr);
    return cards;
}

struct StoryPlay {
    int32_t fighter;
    int32_t difficulty;
};

void PrintTo(const StoryPlay& story, std::ostream* out) {
    *out << test_support::FighterName(story.fighter) << " at difficulty " << story.difficulty;
}

// Every story the select screens offer (a story boss such as Gorbul has none), at every difficulty.
std::vector<StoryPlay> Stories() {
    std::vector<StoryPlay> stories;
    for (const int32_t fighter : test_support::SelectableFighterIds())
        for (int32_t difficulty = 0; difficulty < 4; ++difficulty)
            stories.push_back({fighter, difficulty});
    return stories;
}

std::string StoryName(const testing::TestParamInfo<StoryPlay>& info) {
    return test_support::FighterName(info.param.fighter) + "_" + std::to_string(info.param.difficulty);
}

struct RosterStoryPlay : testing::TestWithParam<StoryPlay> {
    void SetUp() override { test_support::SetUpStoryBattles(); }
    void TearDown() override { test_support::TearDownStoryBattles(); }

    test_support::ScopedSaveFolder saveFolder{"skyvault_roster_story_play"};
};

}  // namespace

TEST_P(RosterStoryPlay, EveryCardOfEveryStageFallsToAPlainCombo) {
    const StoryPlay& story = GetParam();
    const std::string folder = test_support::FighterName(story.fighter);
    BattleHarness harness;
    harness.StartBattleSystem();
    ASSERT_TRUE(CCsvReader{}.Load("data/csv/" + folder + "/story.csv")) << "no story table";
    harness.PrepareMatch(kModeStory, 91, nullptr);
    GetMatchSettings()->players[0].characterId = story.fighter;
    GetMatchSettings()->difficulty = story.difficulty;
    harness.LoadMatch();

    int32_t result = kBattleContinue;
    const std::vector<CardFight> cards = PlayStory(harness, result);
    ASSERT_FALSE(cards.empty()) << "no card was fought";
    for (const CardFight& card : cards) {
        std::printf("%s at %d, stage %d, %s card %d of life %d: %s after %u fight frames, life back %d times, "
                    "most taken %d\n",
                    folder.c_str(), story.difficulty, card.stage, GetCharacterName(card.opponent), card.card,
                    card.life, card.onTime ? "over on time" : card.fell ? "fell" : "STOOD", card.frames,
                    card.heals, card.mostTaken);
        EXPECT_TRUE(card.fell) << "stage " << card.stage << " against " << GetCharacterName(card.opponent)
                               << ": card " << card.card << " of life " << card.life << " stood " << card.frames
                               << " fight frames; its life came back " << card.heals
                               << " times, the most it lost before that " << card.mostTaken;
    }
    EXPECT_EQ(result, kBattleToEnding) << "the story did not reach its ending";
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterStoryPlay, testing::ValuesIn(Stories()), StoryName);
