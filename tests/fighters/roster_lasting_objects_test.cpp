// Nothing a move makes outlives it unless the fighter's own rules keep it. Every skill and spell
// card of every registered fighter is played from the hand (through its declaration, as in a
// match), on the ground and in the air, at a near distance (so that grabs and holds connect) and a
// far one, in a mirror match; then nobody presses anything. An object the card made that is still
// alive ten seconds (600 frames) after the fighter's action ended, or one made after that end
// that lives ten seconds, fails the check, naming the fighter, the action, the object, its
// sequence and its age, unless kKept below lists it with the reason its fighter keeps it (a
// barrier that stays until it is struck, a stance marker kept for the battle, a state that lasts
// longer than the move). A skill card is played at the level its first use from the hand gives, 1,
// and at the top level, 4, where some skills make more or other objects. The fighter itself must
// be back in a basic action (standing, crouching, falling, landing) within kLongestAction frames
// of the card: one still in the card's actions then fails the check, naming the action, its
// sequence and how long it has been in it, unless kEndless lists the action with the reason its
// fighter stays in it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_manager_base.h"
#include "fighter/card_table.h"
#include "fighter/character_ex.h"
#include "fighter/character_object.h"
#include "fighter/character_object_manager.h"
#include "game/game_mode.h"
#include "support/battle_harness.h"
#include "support/roster.h"
#include "support/roster_cards.h"
#include "support/spell_card_run.h"

namespace {

constexpr int kTenSeconds = 600;
// Longer than any card keeps its fighter busy: a fighter still in the card's actions then is
// judged from here.
constexpr int kLongestAction = 1800;
constexpr float kCentre = 640.0f;
constexpr float kNear = 80.0f;
constexpr float kFar = 320.0f;
constexpr float kAirHeight = 160.0f;

// The objects a fighter keeps past its move, and why (its own rules give them that life). An
// object that its rules end after a time must be gone by `lastsUpTo` frames of age (its time, the
// time its move took to start it, and its fade); 0: kept until something happens that nobody does
// here (a hit, another move) or for the battle.
struct KeptObject {
    const char* fighter;
    int16_t object;
    int lastsUpTo;
    const char* reason;
};

constexpr KeptObject kKept[] = {
    {"vantor", 869, 1000,
     "619's orbs circle her through the hit window the card opens (900 frames) and burst as it closes"},
    {"bellweth", 855, 1000,
     "605's homing orbs outlive the card until her signal explodes them, or burst after 900 frames"},
    {"clovan", 857, 1100, "607's aura stays with her while the evasion it grants lasts (900 frames), then fades"},
    {"dorrick", 817, 1400,
     "530's orbs stuck to the opponent stay 120 x the card's level + 780 frames (900 to 1260), then pop"},
    {"dorrick", 855, 1400, "605's five orbs circle him while the card's lasting effect runs (1200 frames)"},
    {"drummel", 990, 0, "602 makes another companion of the kind his reset makes: it floats beside him for the battle"},
    {"drummel", 853, 0, "203's orbit swarm, once launched, flies on past the stage's edges: only another of his spell cards ends it"},
    {"drummel", 861, 800, "611's dash aura stays on him up to 600 frames, then fades"},
    {"drummel", 864, 0,
     "614's heat aura builds his heat while he fights and throws him back into the card's end once full"},
    {"drummel", 866, 800, "616's aura lasts with the overdrive, 600 frames from the end of the card, then fades"},
    {"ferrow", 858, 700, "608's poison field lies 600 frames, then fades"},
    {"gessamy", 821, 0,
     "a single end of 545's pair stays open until her next 545 places the other (or the pair breaks)"},
    {"gessamy", 827, 0, "570's marker shows her mark until she returns to it (571, 573)"},
    {"gessamy", 858, 800, "608's watchers wait 600 frames for a hurt opponent, then close"},
    {"kitterby", 990, 0, "619 makes another stance marker of the kind her reset makes, kept for the battle"},
    {"lirrow", 817, 0, "the wall knife of 545..548 waits for frame 8 of her next wall"},
    {"lirrow", 820, 0, "510's knives circle her until a frame of her normals launches them"},
    {"morwick", 817, 900,
     "530's planted boulder grows until it breaks at (the card's level + 8) x 60 frames (720 at level 4)"},
    {"morwick", 856, 1100, "606's aura lasts while the stance does (900 frames)"},
    {"nimbel", 830, 0, "568's strikers circle him until a launch (565, 566, 567, 569) turns them into beams"},
    {"pirrel", 826, 0, "565's barrier stays above her until she is struck, starts another move or its hits are spent"},
    {"pirrel", 861, 0, "611's barrier stays above her until she is struck or its ten hits are spent"},
    {"zaphine", 826, 0, "565's ground waves go on at half a unit a frame until they strike or leave the stage"},
    {"zaphine", 858, 800, "608's aura lasts with the life-drain state, 600 frames after the card, then fades"},
};

// The actions a fighter stays in while nobody presses anything, and why (its own rules hold them
// until an input or a hit ends them). Every card of the roster ends by itself today.
struct EndlessAction {
    const char* fighter;
    int16_t action;
    const char* reason;
};

constexpr std::array<EndlessAction, 0> kEndless{};

const EndlessAction* EndlessRow(const std::string& fighter, int16_t action) {
    for (const EndlessAction& row : kEndless)
        if (fighter == row.fighter && action == row.action)
            return &row;
    return nullptr;
}

const KeptObject* KeptRow(const std::string& fighter, int16_t object) {
    for (const KeptObject& row : kKept)
        if (fighter == row.fighter && object == row.object)
            return &row;
    return nullptr;
}

// One object that outlived its move.
struct Lasting {
    std::string fighter;
    bool opponents = false;  // the object is the opponent's (of the same class)
    uint16_t card = 0;
    int16_t action = 0;  // the action the card started
    bool air = false;
    float gap = 0.0f;
    int16_t object = 0;
    int16_t sequence = 0;
    int age = 0;
};

std::ostream& operator<<(std::ostream& out, const Lasting& l) {
    return out << l.fighter << " card " << l.card << " (action " << l.action << (l.air ? ", air" : ", ground") << ", "
               << l.gap << " apart): " << (l.opponents ? "the opponent's " : "") << "object " << l.object
               << " in sequence " << l.sequence << ", " << l.age << " frames old";
}

// An object by its place in the pool and the serial of its handle: a slot freed and taken again
// in one frame is another object.
using ObjectKey = std::pair<const CharacterObjectExBase*, ManagedHandle>;

struct Tracked {
    int born = 0;
    int side = 0;
    bool judged = false;
    int lastsUpTo = -1;  // kept with a time: the age by which it must be gone; -1 otherwise
};

struct CardPlay {
    bool started = false;
    bool endless = false;  // the fighter was still in the card's actions after kLongestAction
    int16_t action = 0;
    int16_t stuckIn = 0;  // the action, sequence and frames in that sequence of an endless play
    int16_t stuckSequence = 0;
    int32_t stuckFor = 0;
    std::vector<Lasting> lasting;
    std::vector<Lasting> overstayed;  // kept ones still alive past the time their rules give them
};

// How a card is started.
enum class Start : uint8_t {
    kFromTheHand,  // the card button pressed with the card at the head of the hand
    // A spell card whose action no input starts from the hand (it follows from another move):
    // its action started on the floor as the move starter starts a card, declaration and all,
    // with the card at the head of the hand.
    kAsTheMoveStarterDoes,
};

// A spell card's action on the floor.
constexpr int16_t kSpellCardActionOffset = 400;

// The skill levels a skill card is played at: its first use from the hand learns it at 1; one
// learned up to 3 reaches the top level with this use.
constexpr int8_t kFirstLevel = 1;
constexpr int8_t kTopLevel = 4;

// Plays `card` from the hand of side 0 in a mirror match of the class, the fighters `gap` apart,
// and follows every object made from then on. A skill card is played at `level`.
CardPlay PlayCard(int32_t id, uint16_t card, bool air, float gap, Start start = Start::kFromTheHand,
                  int8_t level = kFirstLevel) {
    CardPlay play;
    BattleHarness harness;
    harness.BeginMatch(kModeVersusPlayers, 7, test_support::MakerOf(id));
    if (!test_support::ReachTheFight(harness, kCentre - gap / 2, kCentre + gap / 2)) {
        ADD_FAILURE() << test_support::FighterName(id) << " never reached the fight";
        return play;
    }
    auto& player = static_cast<CharacterEx&>(harness.Fighter(0));
    if (air) {
        player.y = kAirHeight;
        player.SetAction(kActionFall);
        harness.Tick();
    }
    const std::array<CharacterEx*, 2> sides = {&player, &static_cast<CharacterEx&>(harness.Fighter(1))};
    const std::string name = test_support::FighterName(id);
    std::map<ObjectKey, Tracked> tracked;
    std::vector<CharacterObjectExBase*> live;
    std::set<ObjectKey> before;
    for (CharacterEx* fighter : sides) {
        fighter->objects->GetObjects(live);
        for (const CharacterObjectExBase* object : live)
            before.insert({object, object->handle});
    }

    if (card < kFirstSpellCardId) {
        player.learnedSkillLevels[card - kFirstSkillCardId] = static_cast<int8_t>(level - 1);
        player.UpdateSkillLevels();
    }
    const int16_t idle = player.action;
    if (start == Start::kFromTheHand) {
        test_support::PressCardButton(player, {static_cast<int16_t>(card)});
    } else {
        const auto action = static_cast<int16_t>(card + kSpellCardActionOffset);
        if (!player.HasActionCode(action))
            return play;
        player.hand.clear();
        player.hand.push_back(HandCard{static_cast<int16_t>(card), 1, {}});
        player.cardsInHand = 1;
        player.StartSpellCardAction(action, 0);
    }
    if (player.action == idle)
        return play;
    play.started = true;
    play.action = player.action;

    int ended = -1;
    for (int frame = 0;; ++frame) {
        if (harness.Tick() != kBattleContinue)
            break;
        if (ended < 0 && (player.IsInBasicAction() || frame >= kLongestAction)) {
            ended = frame;
            play.endless = frame >= kLongestAction;
            play.stuckIn = player.action;
            play.stuckSequence = player.sequenceIndex;
            play.stuckFor = player.sequenceElapsed;
        }
        std::set<ObjectKey> now;
        for (int side = 0; side < 2; ++side) {
            sides[static_cast<size_t>(side)]->objects->GetObjects(live);
            for (const CharacterObjectExBase* object : live) {
                const ObjectKey key{object, object->handle};
                if (object->alive == 0 || before.count(key) != 0)
                    continue;
                now.insert(key);
                tracked.try_emplace(key, Tracked{frame, side});
            }
        }
        bool pending = false;
        for (auto it = tracked.begin(); it != tracked.end();) {
            if (now.count(it->first) == 0) {
                it = tracked.erase(it);
                continue;
            }
            Tracked& t = it->second;
            const CharacterObjectExBase& object = *it->first.first;
            const Lasting found{name,          t.side == 1,          card,          play.action, air, gap,
                                object.action, object.sequenceIndex, frame - t.born};
            if (ended >= 0 && t.born <= ended + kTenSeconds && frame == std::max(t.born, ended) + kTenSeconds) {
                play.lasting.push_back(found);
                const KeptObject* row = KeptRow(name, object.action);
                t.lastsUpTo = row != nullptr && row->lastsUpTo > 0 ? row->lastsUpTo : -1;
                t.judged = true;
            }
            if (t.lastsUpTo > 0 && frame - t.born == t.lastsUpTo) {
                play.overstayed.push_back(found);
                t.lastsUpTo = -1;
            }
            pending = pending || ended < 0 || (!t.judged && t.born <= ended + kTenSeconds) || t.lastsUpTo > 0;
            ++it;
        }
        // Judged: every object of the move, every one made after it ended that could still reach
        // ten seconds, and every kept one with a time of its own.
        if (ended >= 0 && frame >= ended + kTenSeconds && !pending)
            break;
    }
    return play;
}

struct RosterLastingObjects : testing::TestWithParam<int32_t> {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }
};

std::string ClassName(const testing::TestParamInfo<int32_t>& info) {
    return test_support::FighterName(info.param);
}

// What the plays of a fighter's cards found, kept and could not start.
struct RosterReport {
    std::string fighter;
    std::set<int16_t> keptSeen;
    std::ostringstream kept;
    std::ostringstream endless;
    std::set<int16_t> endlessSeen;

    // Fails on a play whose fighter never came back to a basic action without a row of kEndless,
    // on each object of the play that outlived its move without a row of kKept, and on each that
    // outlived the time its row gives it.
    void Judge(const CardPlay& play, uint16_t card, bool air, float gap) {
        if (play.endless) {
            std::ostringstream where;
            where << fighter << " card " << card << " (action " << play.action << (air ? ", air" : ", ground") << ", "
                  << gap << " apart): still in action " << play.stuckIn << ", sequence " << play.stuckSequence
                  << ", " << play.stuckFor << " frames into it, " << kLongestAction << " frames after the card";
            if (const EndlessAction* row = EndlessRow(fighter, play.stuckIn)) {
                endlessSeen.insert(row->action);
                endless << "  " << where.str() << ": " << row->reason << "\n";
            } else {
                ADD_FAILURE() << where.str() << ": the fighter never came back to a basic action";
            }
        }
        for (const Lasting& lasting : play.overstayed)
            ADD_FAILURE() << lasting << " outlives the time its fighter keeps it for ("
                          << KeptRow(lasting.fighter, lasting.object)->lastsUpTo << " frames)";
        for (const Lasting& lasting : play.lasting) {
            if (const KeptObject* row = KeptRow(lasting.fighter, lasting.object)) {
                keptSeen.insert(row->object);
                kept << "  " << lasting << ": " << row->reason << "\n";
            } else {
                ADD_FAILURE() << lasting << " is still alive " << kTenSeconds << " frames after its move ended";
            }
        }
    }
};

void PrintCards(const std::string& what, const std::vector<uint16_t>& cards) {
    if (cards.empty())
        return;
    std::cout << what << ":";
    for (const uint16_t card : cards)
        std::cout << " " << card;
    std::cout << "\n";
}

}  // namespace

TEST_P(RosterLastingObjects, NothingOutlivesItsMoveButWhatItsFighterKeeps) {
    const int32_t id = GetParam();
    const std::string name = test_support::FighterName(id);
    const std::vector<test_support::FighterCard> cards = test_support::FighterCardsOf(id);
    ASSERT_FALSE(cards.empty()) << name << " has no cards to play";
    RosterReport report;
    report.fighter = name;
    std::vector<uint16_t> notFromTheHand;
    std::vector<uint16_t> neverStarted;
    for (const test_support::FighterCard& card : cards) {
        bool fromTheHand = false;
        for (const int8_t level : {kFirstLevel, kTopLevel}) {
            if (level != kFirstLevel && !card.skill)
                continue;
            for (const bool air : {false, true})
                for (const float gap : {kNear, kFar}) {
                    const CardPlay play = PlayCard(id, card.id, air, gap, Start::kFromTheHand, level);
                    fromTheHand = fromTheHand || play.started;
                    report.Judge(play, card.id, air, gap);
                }
        }
        if (fromTheHand)
            continue;
        bool started = false;
        for (const float gap : {kNear, kFar}) {
            const CardPlay play =
                card.skill ? CardPlay{} : PlayCard(id, card.id, false, gap, Start::kAsTheMoveStarterDoes);
            started = started || play.started;
            report.Judge(play, card.id, false, gap);
        }
        (started ? notFromTheHand : neverStarted).push_back(card.id);
    }
    for (const EndlessAction& row : kEndless)
        if (name == row.fighter)
            EXPECT_EQ(report.endlessSeen.count(row.action), 1u)
                << name << "'s action " << row.action << " is listed as endless but no card stayed in it: drop its row";
    for (const KeptObject& row : kKept)
        if (name == row.fighter)
            EXPECT_EQ(report.keptSeen.count(row.object), 1u)
                << name << "'s object " << row.object << " is kept but no card left it alive: drop its row";
    std::cout << name << ": kept past their moves\n" << report.kept.str();
    if (!report.endless.str().empty())
        std::cout << name << ": cards whose actions hold with nobody pressing\n"
                  << report.endless.str();
    PrintCards(name +
                   ": spell cards no input starts from the hand, their actions started as the move starter starts "
                   "a card",
               notFromTheHand);
    PrintCards(name + ": cards that start nothing here", neverStarted);
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterLastingObjects, testing::ValuesIn(test_support::RegisteredFighterIds()),
                         ClassName);
