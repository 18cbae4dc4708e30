/*
 * Plays the spell cards of one fighter frame by frame and compares what they do with fixed tables
 * and formulas. The SpellCards fixture resets both fighters with Place, starts an action from the
 * hand or with SetAction, then steps the harness while a hook after the fighters' update stamps
 * new sounds, effects and objects with the animation's position at that moment. The tests read
 * those records back through filters such as Heard, Made, Of and CardSpawns, so Place has to come
 * before a measured run and the stepping before the queries. The last two tests leave that fixture
 * and play the cards under the battle manager, where they check payment, the opponent's freeze and
 * damage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/character_object_manager.h"
#include "fighter/shared_object_conventions.h"
#include "support/fighter_arena.h"
#include "support/hit_arena.h"
#include "vantor_fixture.h"

namespace vantor_test {
namespace {

constexpr float kStartX = 400.0f;
using test_support::pad::kCard;

// Where the card's animation stood at the end of the fighter's update of a frame (after its step).
struct Moment {
    uint32_t tick;  // the harness's frame
    float x;
    float y;
    int16_t action;
    int16_t sequence;
    int16_t frame;
    // The frame's own counter: 0 in the update where the animation frame began, 1 one update
    // later. It tells an event that fires as a frame begins (timer 0) from one tested before the
    // step, which shows up a frame late with timer 1.
    int16_t timer;
    int32_t elapsed;
};

struct Sound {
    bool system;  // a system sound, else one of Vantor's own slots
    int32_t id;
    size_t handSize;        // when it played
    int16_t freezeRequest;  // when it played
    Moment at;
};

struct Spawn {
    int16_t id;
    float dx;  // from Vantor as it stood when the object appeared, forward positive
    float dy;
    float p[4];
    int8_t direction;
    uint8_t layer;
    Moment at;
};

struct Effect {
    int32_t id;
    float dx;
    float dy;
    Moment at;
};

// Vantor with ears: the spell cards' sounds, with the hand and the freeze as each sound played.
class ListeningVantor : public Vantor {
public:
    using Vantor::Vantor;
    // The sound is noted before the base class is called, so the recorded hand size and freeze are
    // those the action had set up when it asked for the sound.
    void PlaySpellCardSound(int32_t slot) override {
        Hear(false, slot);
        Vantor::PlaySpellCardSound(slot);
    }
    void PlaySpellCardSystemSound(int32_t id) override {
        Hear(true, id);
        Vantor::PlaySpellCardSystemSound(id);
    }
    std::vector<Sound> heard;

private:
    // The moment stays empty here because the sound may play before the animation's step in the
    // same update. Record fills it in once the update is over, so a sound and an object from the
    // same update carry the same moment.
    void Hear(bool system, int32_t id) { heard.push_back({system, id, hand.size(), opponentFreezeRequest, {}}); }
};

// Vantor at x 400 facing the test fighter at x 1100, both on a flat floor at 0. Everything the card
// does is recorded with the moment it happened: sounds, battle effects, and the objects that
// the fighter spawned in its update (objects made by objects are not the card's).
struct SpellCards : VantorFixture {
    void SetUp() override {
        VantorFixture::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so without this test the
        // code below would go on with a harness that was not set up.
        if (HasFatalFailure())
            return;
        // The global points at a member of this fixture. TearDown has to clear it, and the hook
        // that captures this, before the fixture is destroyed.
        BattleEffectManager = &effects;
        card = &harness.AddFighter<ListeningVantor>(0, "vantor");
        vantor = card;
        dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(3);
        // Installed after StartBattle, so frames that the start itself may run leave nothing in
        // the records.
        harness.afterFighterUpdates = [this] { Record(true); };
    }
    void TearDown() override {
        harness.afterFighterUpdates = nullptr;
        BattleEffectManager = nullptr;
    }

    // Standing at x, facing `facing`, the opponent 700 ahead, the hand {head, 0}, no weather and
    // the forecast at 0.
    void Place(int16_t head, int8_t facing = 1, float atX = kStartX) {
        card->objects->ReleaseAll();
        card->SetAction(kActionStand);
        card->x = atX;
        card->y = 0.0f;
        card->ClearMotion();
        card->direction = facing;
        card->ResetRenderState();
        card->hitResult = 0;
        dummy->x = atX + 700.0f * facing;
        // The second card, with id 0, is there to show that the action pays just the head: after a
        // paid card it must be the one left in the hand. cardsInHand is set by hand to match the
        // two entries.
        card->hand = {HandCard{head, 1, {}}, HandCard{0, 1, {}}};
        card->cardsInHand = 2;
        card->usedCards.clear();
        card->spellBackgroundTimer = 0;
        BattleStateInstance.weather = kWeatherNone;
        BattleStateInstance.forecastWeather = 0;
        // The script has one entry for each frame already run, all empty, so a button press left
        // from an earlier case cannot act in this one.
        harness.SetInputScript(0, std::vector<InputWord>(harness.FramesRun(), 0));
        // One frame runs on the harness directly. The hook sees the stand in it and sets
        // lastAction, so the next action counts as a change; what the frame recorded is then
        // thrown away.
        harness.Step();
        Forget();
    }

    void Forget() {
        card->heard.clear();
        effects.created.clear();
        sounds.clear();
        spawns.clear();
        made.clear();
        soundsStamped = 0;
        effectsStamped = 0;
        std::fill(std::begin(longest), std::end(longest), 0);
        history.clear();
        // Objects alive now are marked as seen, so they are not later taken for spawns of the
        // card. The set itself is never cleared, and neither are lastAction and overlayAtChange,
        // which carry over from case to case.
        std::vector<CharacterObjectExBase*> live;
        card->objects->GetObjects(live);
        for (const CharacterObjectExBase* object : live)
            seen.insert(object->handle);
    }

    // The head card played with the card button in the next frame; the action it started.
    int16_t PlayFromHand() {
        // An input script is laid out by frame number, so the frames already run are padded with
        // zeros and the press lands on the next one. With 50 frames run, the button is entry 50.
        // The action is read after that single step, so the card has to start in the same frame as
        // its press.
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.push_back(kCard);
        harness.SetInputScript(0, script);
        Step();
        return card->action;
    }

    void Step() {
        harness.Step();
        // The second pass collects what appeared after the hook ran. Sounds and effects are still
        // kept, with the later moment, while objects are merely marked as seen, because they did
        // not come from the fighter's update.
        Record(false);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            Step();
    }

    // Steps while the action runs (at most `limit` frames); the frames run.
    int RunWhile(int16_t action, int limit = 600) {
        // The frame in which the action changes is counted too, and the fighter is left just after
        // it. The limit keeps an action that never ends from hanging the test; callers find that
        // out by checking the action afterwards.
        int frames = 0;
        for (; card->action == action && frames < limit; ++frames)
            Step();
        return frames;
    }

    // Steps until the running action shows this sequence and frame (at most 400 frames).
    void RunTo(int16_t sequence, int16_t frame = 0) {
        // The position is tested before stepping, so a fighter already there does not move, and a
        // sequence that is played several times stops at its first pass. The assertions below end
        // just this helper: the calling test goes on after a failure.
        for (int i = 0; i < 400 && !(card->sequenceIndex == sequence && card->frameIndex == frame); ++i)
            Step();
        ASSERT_EQ(card->sequenceIndex, sequence);
        ASSERT_EQ(card->frameIndex, frame);
    }

    Moment Now() const {
        return {harness.FramesRun(), card->x,           card->y,           card->action,
                card->sequenceIndex, card->frameIndex, card->frameTimer, card->sequenceElapsed};
    }

    // In the hook: right after the fighters' update, before movement and the objects' pass.
    void Record(bool inUpdate) {
        // Works off the sounds and effects not yet stamped, then looks for new objects. Running it
        // twice in a frame is harmless, since the two stamped counters and the set of seen handles
        // let each event through once.
        const Moment now = Now();
        // Multiplying by the direction makes forward positive whichever way the fighter faces.
        // Facing -1 at x 900, an object at 620 gives (620 - 900) * -1 = 280 ahead.
        const float dir = static_cast<float>(card->direction);
        for (; soundsStamped < card->heard.size(); ++soundsStamped) {
            Sound s = card->heard[soundsStamped];
            s.at = now;
            sounds.push_back(s);
        }
        for (; effectsStamped < effects.created.size(); ++effectsStamped) {
            const CreatedEffect& e = effects.created[effectsStamped];
            made.push_back({e.id, (e.x - card->x) * dir, e.y - card->y, now});
        }
        if (inUpdate)
            history.push_back(now);
        if (inUpdate && now.sequence >= 0 && now.sequence < 10)
            longest[now.sequence] = std::max(longest[now.sequence], now.elapsed);
        // On a change of action the background timer is kept as it stands in the new action's
        // first update. After a card has run out, the last change is the one back to standing, so
        // the value is what the card left behind.
        if (inUpdate && card->action != lastAction) {
            lastAction = card->action;
            overlayAtChange = card->spellBackgroundTimer;
        }
        std::vector<CharacterObjectExBase*> live;
        card->objects->GetObjects(live);
        // The handle goes into the set before the other conditions are looked at. An object
        // skipped now, as a child or as one found outside the hook, therefore stays skipped and
        // cannot turn up as a spawn in a later frame.
        for (CharacterObjectExBase* object : live) {
            // Children are their parent's doing.
            if (!seen.insert(object->handle).second || !inUpdate || object->parentObject != nullptr)
                continue;
            Spawn s{object->action, (object->x - card->x) * dir, object->y - card->y, {}, object->direction,
                    object->layer, now};
            for (int i = 0; i < 4; ++i)
                s.p[i] = object->Param(i);
            spawns.push_back(s);
        }
    }

    // The spawns without the second field that every field 854 makes of its own as it starts
    // (right after it, one value 3.0).
    std::vector<Spawn> CardSpawns() const {
        std::vector<Spawn> out;
        for (size_t i = 0; i < spawns.size(); ++i) {
            const Spawn& s = spawns[i];
            // The neighbour is looked up in spawns and not in the filtered list, because the
            // partner follows its field directly there. A field whose own first value happens to
            // be 3.0 is still kept when it is the first spawn or follows something other than a
            // field of the same frame.
            const bool partner = i > 0 && s.id == 854 && spawns[i - 1].id == 854 &&
                                 spawns[i - 1].at.tick == s.at.tick && s.p[0] == 3.0f;
            if (!partner)
                out.push_back(s);
        }
        return out;
    }
    std::vector<Spawn> Of(int16_t id) const {
        std::vector<Spawn> out;
        for (const Spawn& s : spawns)
            if (s.id == id)
                out.push_back(s);
        return out;
    }
    std::vector<Sound> Heard(bool system, int32_t id) const {
        std::vector<Sound> out;
        for (const Sound& s : sounds)
            if (s.system == system && s.id == id)
                out.push_back(s);
        return out;
    }
    std::vector<Effect> Made(int32_t id) const {
        std::vector<Effect> out;
        for (const Effect& e : made)
            if (e.id == id)
                out.push_back(e);
        return out;
    }
    // The largest sequenceElapsed seen in each sequence after the fighter's update.

    ListeningVantor* card = nullptr;
    RecordingEffects effects;
    // Handles of objects already accounted for, kept over the whole test so that an object is
    // judged once in its life.
    std::set<ManagedHandle> seen;
    std::vector<Sound> sounds;
    std::vector<Spawn> spawns;
    std::vector<Effect> made;
    size_t soundsStamped = 0;
    size_t effectsStamped = 0;
    int16_t lastAction = -1;
    int16_t overlayAtChange = 0;
    // Indexed by sequence number; sequences from 10 up are left out. The action is not looked at,
    // so the first standing frame after a card counts as well. For a hold whose last frame has
    // sequenceElapsed 31, the entry ends at 31.
    int32_t longest[10] = {};
    std::vector<Moment> history;  // every frame's moment after the fighter's update
};

// ---- Every card: started, declared once, paid once, ended ----

struct SpellCardCase {
    int16_t card;    // the head card; 0: started directly, as the actions that follow others
    int16_t action;
    bool cardFirst;  // the card leaves the hand before the declaration's freeze and sound
    int16_t freeze;
    bool effect;  // the declaration's effect 115
    float effectDx;
    float effectDy;
    int16_t overlayAfter;  // the picture's frames left as the card ends (2: only the running frame's)
};

// clang-format off
const SpellCardCase kCards[] = {
    {200, 600, false, 40,  true,  -2.0f, 120.0f, 30},
    {201, 601, false, 40,  true,  -2.0f, 120.0f, 60},
    {0,   602, false, 40,  true,  -2.0f, 120.0f, 2},
    {204, 604, false, 40,  true,  7.0f,  226.0f, 2},
    {0,   605, false, 40,  true,  7.0f,  226.0f, 2},
    {206, 606, false, 40,  true,  7.0f,  226.0f, 2},
    {207, 607, false, 40,  true,  -2.0f, 120.0f, 2},
    {208, 608, true,  40,  true,  24.0f, 144.0f, 60},
    {209, 609, true,  40,  true,  24.0f, 144.0f, 2},
    {210, 610, true,  40,  true,  24.0f, 144.0f, 120},
    {0,   612, true,  40,  false, 0.0f,  0.0f,   2},
    {214, 614, true,  40,  true,  24.0f, 144.0f, 2},
    {0,   616, true,  120, true,  24.0f, 144.0f, 2},
};
// clang-format on

TEST_F(SpellCards, EachCardDeclaresAndPaysOnceAndEndsStanding) {
    for (const SpellCardCase& c : kCards) {
        SCOPED_TRACE(testing::Message() << "action " << c.action);
        // An action started directly still pays whatever heads the hand. Card 212 is put there for
        // these cases, and it is the id expected among the used cards.
        const int16_t head = c.card != 0 ? c.card : int16_t{212};
        Place(head);
        if (c.card != 0) {
            ASSERT_EQ(PlayFromHand(), c.action);
        } else {
            card->SetAction(c.action);
        }
        RunWhile(c.action);
        EXPECT_EQ(card->action, kActionStand);
        EXPECT_FLOAT_EQ(card->y, 0.0f);
        // A 2 means that the card refreshed the picture up to its last frame, while 30, 60 or 120
        // is a longer remainder that outlives the action.
        EXPECT_EQ(overlayAtChange, c.overlayAfter) << "the picture's frames left as the card ends";
        EXPECT_EQ(card->spellBackgroundIndex, 6);

        ASSERT_EQ(card->usedCards.size(), 1u) << "one card paid";
        EXPECT_EQ(card->usedCards.front(), head);
        ASSERT_EQ(card->hand.size(), 1u);
        EXPECT_EQ(card->hand.front().id, 0);
        // Place put the forecast at 0, so a second payment would show here as a further step as
        // well as in the used cards.
        EXPECT_EQ(BattleStateInstance.forecastWeather, 1) << "the forecast moved on once";

        const std::vector<Sound> declared = Heard(true, 23);
        ASSERT_EQ(declared.size(), 1u) << "one declaration";
        EXPECT_EQ(declared[0].freezeRequest, c.freeze) << "the freeze comes before the sound";
        // The hand starts with two cards. A size of 1 at the declaration's sound means that the
        // head had already left, a size of 2 that it was still held.
        EXPECT_EQ(declared[0].handSize, c.cardFirst ? 1u : 2u) << "the card before or after the sound";
        const std::vector<Effect> effect = Made(115);
        ASSERT_EQ(effect.size(), c.effect ? 1u : 0u);
        if (c.effect) {
            EXPECT_FLOAT_EQ(effect[0].dx, c.effectDx);
            EXPECT_FLOAT_EQ(effect[0].dy, c.effectDy);
        }
    }
}

TEST_F(SpellCards, ACardBrokenOffBeforeItsDeclarationCostsNothing) {
    Place(200);
    ASSERT_EQ(PlayFromHand(), 600);
    // PlayFromHand has already run the action's first frame, so this is the second one, still
    // ahead of the declaration. The 30 frames after the break would bring out a payment or sound
    // that had merely been delayed.
    Step();  // frame 0 of the wind-up; the declaration is due when frame 2 begins
    card->SetAction(kActionStand);
    Step(30);
    EXPECT_EQ(card->hand.size(), 2u);
    EXPECT_TRUE(card->usedCards.empty());
    EXPECT_TRUE(Heard(true, 23).empty());
    EXPECT_EQ(effects.Count(115), 0);
}

// ---- What each card spawns ----

void ExpectAt(const Moment& at, int16_t sequence, int16_t frame, int16_t timer) {
    // These checks do not stop the test, so one mismatch shows all three numbers. Callers wrap
    // them in SCOPED_TRACE where a loop would otherwise hide which case failed.
    EXPECT_EQ(at.sequence, sequence);
    EXPECT_EQ(at.frame, frame);
    EXPECT_EQ(at.timer, timer);
}

void ExpectParams(const Spawn& s, float p0, float p1, float p2) {
    EXPECT_FLOAT_EQ(s.p[0], p0);
    EXPECT_FLOAT_EQ(s.p[1], p1);
    EXPECT_FLOAT_EQ(s.p[2], p2);
    // The fourth value has no argument of its own because it is expected to be 0 for the spawns
    // checked this way.
    EXPECT_FLOAT_EQ(s.p[3], 0.0f);
}

TEST_F(SpellCards, BarragesFireTheirVolleysBeforeTheStepWhileTheirHoldLasts) {
    struct Case {
        int16_t action;
        int volleys;
        int32_t interval;  // of the volleys, in frames of sequence 1
        int32_t hold;      // sequenceElapsed of sequence 1's last frame
    };
    // With an interval of 5, action 600 fires at elapsed 1, 6, 11, 16 and 21 and then holds on
    // until 31. Action 601 fires from 1 to 46 and holds until 61, so in both the volleys run out
    // before the hold does.
    const Case cases[] = {{600, 5, 5, 31}, {601, 10, 5, 61}, {602, 1, 5, 46}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action);
        Place(212);
        card->SetAction(c.action);
        RunWhile(c.action);
        EXPECT_EQ(longest[1], c.hold);
        const std::vector<Sound> volleys = Heard(false, 8);
        ASSERT_EQ(volleys.size(), static_cast<size_t>(c.volleys));
        for (int v = 0; v < c.volleys; ++v) {
            // Tested before the step: the volley's frame shows one more frame of the sequence.
            EXPECT_EQ(volleys[v].at.sequence, 1);
            EXPECT_EQ(volleys[v].at.elapsed, c.interval * v + 1);
        }
    }
}

TEST_F(SpellCards, TheOrbBarrageFansTwoOrbsAVolleyClosingInByThirtyDegrees) {
    Place(200);
    ASSERT_EQ(PlayFromHand(), 600);
    RunWhile(600);
    ASSERT_EQ(spawns.size(), 10u);
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(testing::Message() << "volley " << c);
        // The two angles mirror each other and close in by 30 degrees a volley: -225 and 225 for
        // volley 0, -105 and 105 for volley 4. On the circle of radius 35 around (18, 120), volley
        // 0 puts both orbs at dx -6.75, one at dy 95.25 and the other at 144.75.
        const float angles[] = {30.0f * c - 225.0f, 225.0f - 30.0f * c};
        for (int side = 0; side < 2; ++side) {
            const Spawn& orb = spawns[static_cast<size_t>(2 * c + side)];
            const float a = angles[side];
            EXPECT_EQ(orb.id, 850);
            EXPECT_NEAR(orb.dx, CosDeg(-a) * 35.0f + 18.0f, 1e-3f);
            EXPECT_NEAR(orb.dy, 120.0f + SinDeg(-a) * 35.0f, 1e-3f);
            // The third value cycles with the volley: 3, 4, 5, 3, 4. Both orbs of a volley share
            // it.
            ExpectParams(orb, a, 15.0f, static_cast<float>(c % 3) + 3.0f);
            EXPECT_EQ(orb.direction, 1);
            EXPECT_EQ(orb.layer, 1);
            EXPECT_EQ(orb.at.elapsed, 5 * c + 1);
        }
    }
}

TEST_F(SpellCards, TheBurstBarrageSendsAnOrbAndABurstOfOneColourAVolley) {
    Place(201);
    ASSERT_EQ(PlayFromHand(), 601);
    RunWhile(601);
    ASSERT_EQ(spawns.size(), 20u);
    for (int c = 0; c < 10; ++c) {
        SCOPED_TRACE(testing::Message() << "volley " << c);
        const Spawn& orb = spawns[static_cast<size_t>(2 * c)];
        const Spawn& burst = spawns[static_cast<size_t>(2 * c + 1)];
        EXPECT_EQ(orb.id, 853);
        EXPECT_EQ(burst.id, 890);
        for (const Spawn* s : {&orb, &burst}) {
            EXPECT_FLOAT_EQ(s->dx, 18.0f);
            EXPECT_FLOAT_EQ(s->dy, 120.0f);
            EXPECT_EQ(s->at.elapsed, 5 * c + 1);
        }
        // Ten volleys turn by -36 degrees each, from 0 to -324, and so go once around the circle.
        // The last value runs 0, 1, 2 and starts again, and the orb and its burst must agree on
        // it.
        ExpectParams(orb, c * -36.0f, 0.0f, static_cast<float>(c % 3));
        ExpectParams(burst, 0.0f, 0.0f, static_cast<float>(c % 3));
    }
}

TEST_F(SpellCards, TheFieldBarrageThrowsOneFieldAtARandomAngleAsItsHoldBegins) {
    std::set<float> angles;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        Place(212);
        SeedRandom(seed);
        card->SetAction(602);
        RunWhile(602);
        const std::vector<Spawn> thrown = CardSpawns();
        ASSERT_EQ(thrown.size(), 1u);
        const Spawn& field = thrown[0];
        EXPECT_EQ(field.id, 854);
        EXPECT_FLOAT_EQ(field.dx, 18.0f);
        EXPECT_FLOAT_EQ(field.dy, 120.0f);
        // The drawn angle is compared with itself, so this line really checks that the other three
        // values are 0. The angle's range and wholeness are tested below.
        ExpectParams(field, field.p[0], 0.0f, 0.0f);
        EXPECT_GE(field.p[0], -35.0f);
        EXPECT_LE(field.p[0], 34.0f);
        // The cast to int drops a fraction, so the two sides are equal just when the angle has
        // none: -12 passes, -12.5 would become -12 and fail.
        EXPECT_EQ(field.p[0], static_cast<float>(static_cast<int>(field.p[0]))) << "a whole number of degrees";
        ExpectAt(field.at, 1, 0, 1);
        angles.insert(field.p[0]);
    }
    EXPECT_GT(angles.size(), 1u) << "the angle is drawn";

    // Fourteen fields spawned during the action are all it throws.
    Place(212);
    card->SetAction(602);
    card->actionCounters[0] = 14;
    RunWhile(602);
    EXPECT_TRUE(Heard(false, 8).empty());
    EXPECT_TRUE(CardSpawns().empty());
}

// The field reads its first cell as its start sequence; the barrage's angle there names none of
// its sequences (nor 0), so the field starts in sequence 0 as any other: it grows from nothing and
// makes its partner beside it.
TEST_F(SpellCards, TheFieldBarragesFieldStartsInSequenceZeroWhateverItsAngle) {
    int checked = 0;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        Place(212);
        SeedRandom(seed);
        card->SetAction(602);
        std::vector<CharacterObjectExBase*> fields;
        // Stops in the frame where the first field appears, so that its sequence and scale are
        // read before it has grown. The partner has to be there in that same frame, since two
        // fields are expected below.
        for (int frame = 0; frame < 100 && fields.empty(); ++frame) {
            Step();
            std::vector<CharacterObjectExBase*> live;
            card->objects->GetObjects(live);
            for (CharacterObjectExBase* o : live)
                if (o->alive != 0 && o->action == 854)
                    fields.push_back(o);
        }
        ASSERT_FALSE(fields.empty());
        const float angle = fields.front()->Param(0);
        if (angle >= 1.0f && angle <= 3.0f)
            continue;  // a whole angle of 1 to 3 degrees names a sequence
        ++checked;
        ASSERT_EQ(fields.size(), 2u) << "the field and the partner it makes as it starts";
        EXPECT_EQ(fields[0]->sequenceIndex, 0);
        EXPECT_LT(fields[0]->scaleX, 1.0f) << "it grows from nothing";
        EXPECT_EQ(fields[0]->hitCounter, 5);
        EXPECT_EQ(fields[1]->sequenceIndex, 3);
    }
    // Seeds that draw 1 to 3 degrees are skipped above. This makes sure that at least one seed was
    // really examined, or the test would pass without checking anything.
    EXPECT_GT(checked, 0);
}

TEST_F(SpellCards, TheDeclarationTakesItsQuarterOffTheWeatherThatCardsWearDown) {
    // Weather 1 loses a quarter of its counter with every card used, once per card.
    Place(200);
    BattleStateInstance.weather = 1;
    BattleStateInstance.weatherCounter = 400;
    Step();
    ASSERT_EQ(PlayFromHand(), 600);
    RunWhile(600);
    // A quarter of 400 is 100, which leaves 300; taken twice it would leave 225. The exact value
    // also shows that the frames of the action do not wear the counter down by themselves.
    EXPECT_EQ(BattleStateInstance.weatherCounter, 300);
    EXPECT_EQ(BattleStateInstance.forecastWeather, 0) << "no forecast while a weather runs";
    BattleStateInstance.weather = kWeatherNone;
}

TEST_F(SpellCards, SummonsDeclareAFrameLateAndSummonWhenFrameEightBegins) {
    struct Case {
        int16_t action;
        int32_t sound;
        std::vector<std::pair<int16_t, int32_t>> holds;  // sequence, sequenceElapsed of its last frame
    };
    const Case cases[] = {
        {604, 22, {{2, 60}}},
        {605, 9, {{1, 31}}},
        {606, 9, {{1, 91}, {2, 71}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action);
        Place(212);
        card->SetAction(c.action);
        RunWhile(c.action);
        const std::vector<Sound> declared = Heard(true, 23);
        ASSERT_EQ(declared.size(), 1u);
        // Tested before the step: on the frame after the one frame 6 began in.
        ExpectAt(declared[0].at, 0, 6, 1);
        const std::vector<Sound> summoned = Heard(false, c.sound);
        ASSERT_EQ(summoned.size(), 1u);
        ExpectAt(summoned[0].at, 0, 8, 0);
        // A summon may hold in more than one sequence: action 606 stays in sequence 1 up to
        // elapsed 91 and then in sequence 2 up to 71.
        for (const auto& [sequence, hold] : c.holds)
            EXPECT_EQ(longest[sequence], hold) << "sequence " << sequence;
        for (const Spawn& s : CardSpawns()) {
            ExpectAt(s.at, 0, 8, 0);
            EXPECT_FLOAT_EQ(s.dy, 0.0f);
            ExpectParams(s, 0.0f, 0.0f, 0.0f);
        }
    }
    // What each summons.
    Place(212);
    card->SetAction(604);
    RunWhile(604);
    ASSERT_EQ(CardSpawns().size(), 1u);
    EXPECT_EQ(CardSpawns()[0].id, 854);
    EXPECT_FLOAT_EQ(CardSpawns()[0].dx, 0.0f);

    Place(212);
    card->SetAction(605);
    RunWhile(605);
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[0].id, 855);
    EXPECT_FLOAT_EQ(spawns[0].dx, 75.0f);
    EXPECT_EQ(spawns[0].direction, 1);
    EXPECT_EQ(spawns[1].id, 855);
    EXPECT_FLOAT_EQ(spawns[1].dx, -75.0f);
    EXPECT_EQ(spawns[1].direction, -1) << "the wall behind faces the other way";

    Place(212);
    card->SetAction(606);
    RunWhile(606);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].id, 856);
    EXPECT_FLOAT_EQ(spawns[0].dx, 0.0f);
}

TEST_F(SpellCards, TheSpiralSendsFifteenTurningVolleysOfFourEmitters) {
    for (int8_t facing : {1, -1}) {
        SCOPED_TRACE(testing::Message() << "facing " << int{facing});
        // The fighter facing left starts at 900 so that the opponent, placed 700 ahead, stands at
        // 200. From 400 it would be at -300, off the floor, which starts at 0.
        Place(207, facing, facing > 0 ? kStartX : 900.0f);
        ASSERT_EQ(PlayFromHand(), 607);
        RunWhile(607);
        EXPECT_EQ(longest[1], 101);
        ASSERT_EQ(spawns.size(), 60u);
        // Slot 23 of the fighter's own sounds and system sound 23 are different sounds with the
        // same number. The flag keeps them apart: the first plays with each of the 15 volleys, the
        // second is the declaration.
        EXPECT_EQ(Heard(false, 23).size(), 15u);
        ExpectAt(Heard(true, 23).at(0).at, 0, 5, 0);
        for (int v = 0; v < 15; ++v) {
            for (int i = 0; i < 4; ++i) {
                const Spawn& s = spawns[static_cast<size_t>(4 * v + i)];
                SCOPED_TRACE(testing::Message() << "volley " << v << " emitter " << i);
                EXPECT_EQ(s.id, 857);
                EXPECT_FLOAT_EQ(s.dx, 18.0f);
                EXPECT_FLOAT_EQ(s.dy, 120.0f);
                EXPECT_EQ(s.direction, facing);
                // The angle adds 25 degrees a volley and 90 an emitter and is not brought back
                // into one turn: volley 14, emitter 3 has 350 + 270 = 620. The second value grows
                // from 10 to 220 over the volleys.
                ExpectParams(s, 25.0f * v + 90.0f * i, 15.0f * v + 10.0f, 0.0f);
                EXPECT_EQ(s.at.sequence, 1);
                EXPECT_EQ(s.at.elapsed, 5 * v + 1);
            }
        }
    }
}

TEST_F(SpellCards, TheLeapHopsBackAndThrowsThreeVolleysSixFramesApart) {
    Place(208);
    ASSERT_EQ(PlayFromHand(), 608);
    RunTo(0, 5);
    EXPECT_FLOAT_EQ(card->vx, -2.0f);
    EXPECT_FLOAT_EQ(card->vy, 7.5f);
    EXPECT_FLOAT_EQ(card->ay, 0.3f);
    RunWhile(608);
    ExpectAt(Heard(true, 23).at(0).at, 0, 4, 0);
    const std::vector<Sound> thrown = Heard(false, 11);
    ASSERT_EQ(thrown.size(), 3u);
    ASSERT_EQ(spawns.size(), 6u);
    ExpectAt(thrown[0].at, 0, 10, 0);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << "volley " << k);
        EXPECT_EQ(thrown[k].at.tick, thrown[0].at.tick + 6 * k);
        const Spawn& first = spawns[static_cast<size_t>(2 * k)];
        const Spawn& second = spawns[static_cast<size_t>(2 * k + 1)];
        for (const Spawn* s : {&first, &second}) {
            EXPECT_EQ(s->id, 858);
            EXPECT_FLOAT_EQ(s->dx, 78.0f);
            EXPECT_FLOAT_EQ(s->dy, 120.0f);
            EXPECT_EQ(s->at.tick, thrown[k].at.tick);
        }
        // The first ball's angle goes -80, -70, -60 over the three volleys, while the second ball
        // is the same each time.
        ExpectParams(first, 10.0f * k - 80.0f, 0.0f, 0.0f);
        ExpectParams(second, 0.0f, 0.0f, 2.0f);
    }
    EXPECT_LT(card->x, kStartX) << "the hop went backward";
}

// The leaping barrage (608) checks the floor in its sequence 0 only while the frame is below 4: off
// the floor at frame 3 it falls, at frame 4 it is on its way up already.
TEST_F(SpellCards, TheLeapChecksTheFloorOnlyBeforeItsFrame4) {
    for (const int16_t frame : {3, 4}) {
        SCOPED_TRACE(frame);
        Place(208);
        card->SetAction(608);
        card->SetFrame(frame);
        ASSERT_EQ(card->frameIndex, frame);
        card->y = 200.0f;
        card->vx = card->vy = card->ay = 0.0f;
        // The update is called on its own, without a harness step, so no movement comes between
        // lifting the fighter off the floor and the floor check. The speeds are zeroed so that
        // height is the one thing out of place.
        card->Update();
        EXPECT_EQ(card->action, frame < 4 ? int16_t{kActionFall} : int16_t{608});
    }
}

TEST_F(SpellCards, ALeapThatNeverComesDownFallsWhenItsAirSequencesRunOut) {
    Place(212);
    card->SetAction(608);
    RunTo(2);
    // Lifted so high that the air sequences end before it can land. The height above 0 checked at
    // the end shows that the fall came from running out of sequences and not from touching the
    // floor.
    card->y = 800.0f;
    RunWhile(608);
    EXPECT_EQ(card->action, kActionFall);
    EXPECT_GT(card->y, 0.0f);
}

TEST_F(SpellCards, TheBeamIsHeldUntilItsTimeOrUntilItEndsEarly) {
    Place(209);
    ASSERT_EQ(PlayFromHand(), 609);
    RunWhile(609);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].id, 852);
    EXPECT_FLOAT_EQ(spawns[0].dx, 228.0f);
    EXPECT_FLOAT_EQ(spawns[0].dy, 93.0f);
    ExpectParams(spawns[0], 0.0f, 0.0f, 0.0f);
    ExpectAt(spawns[0].at, 0, 5, 0);
    ExpectAt(Heard(false, 12).at(0).at, 0, 5, 0);
    EXPECT_EQ(longest[1], 41);
    EXPECT_EQ(longest[2], 25);

    // The beam ends the hold by marking its owner.
    Place(209);
    ASSERT_EQ(PlayFromHand(), 609);
    RunTo(1);
    // Three frames into a hold that lasts until elapsed 41, so that a change to sequence 2 in the
    // next frame can come just from the mark.
    Step(3);
    card->actionCounters[4] = 1;
    Step();
    EXPECT_EQ(card->sequenceIndex, 2);
    EXPECT_EQ(card->sequenceElapsed, 0);
}

TEST_F(SpellCards, TheFarSummonSendsItsWaveWithoutParameters) {
    Place(210, -1, 900.0f);
    ASSERT_EQ(PlayFromHand(), 610);
    RunWhile(610);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].id, 859);
    // The offset is measured forward: with the fighter at 900 facing left, the wave appears at x
    // 620.
    EXPECT_FLOAT_EQ(spawns[0].dx, 280.0f);
    EXPECT_FLOAT_EQ(spawns[0].dy, 93.0f);
    EXPECT_EQ(spawns[0].direction, -1);
    ExpectParams(spawns[0], 0.0f, 0.0f, 0.0f);
    ExpectAt(spawns[0].at, 0, 7, 0);
    ExpectAt(Heard(false, 13).at(0).at, 0, 7, 0);
    EXPECT_EQ(longest[1], 61);
}

TEST_F(SpellCards, TheDiveVanishesComesBackShortOfTheOpponentAndDivesToTheFloor) {
    struct Case {
        int8_t facing;
        float startX;
        float opponentFloor;  // the floor's height where the fighter comes back
    };
    // With the opponent at 1100 the fighter comes back at 1100 - 180 + 6 = 926; facing left with
    // the opponent at 200, at 200 + 180 - 6 = 374. The height of 158 is expected for the raised
    // floor too, so it does not count from the floor.
    const Case cases[] = {{1, kStartX, 0.0f}, {-1, 900.0f, 0.0f}, {1, kStartX, 60.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << int{c.facing} << ", floor " << c.opponentFloor);
        Place(212, c.facing, c.startX);
        const float opponentX = dummy->x;
        // For an opponent at 1100 the strip runs from 800 to 1200 and covers the return at 926. It
        // is not mirrored for the other facing, where a return at 374 lies beyond its end at 300,
        // so a raised case facing left needs other bounds.
        FillFloorHeight(opponentX - 300.0f, opponentX + 100.0f, c.opponentFloor);
        card->SetAction(612);
        RunTo(1);
        ExpectAt(Heard(false, 2).at(0).at, 0, 1, 1);
        ExpectAt(Heard(true, 23).at(0).at, 0, 3, 0);
        EXPECT_TRUE(Made(115).empty()) << "declared unseen";
        EXPECT_LE(shared_objects::Alpha(*card), 5);
        EXPECT_LE(card->scaleX, 1e-4f);
        EXPECT_FLOAT_EQ(card->pivotOffsetY, 50.0f);
        RunTo(2);
        // Put 180 short of the opponent at height 150, then moved once by 6 and 8.
        EXPECT_FLOAT_EQ(card->x, opponentX - 180.0f * c.facing + 6.0f * c.facing);
        EXPECT_FLOAT_EQ(card->y, 158.0f);
        ExpectAt(Heard(false, 6).at(0).at, 2, 0, 0);
        RunTo(2, 1);
        EXPECT_EQ(shared_objects::Alpha(*card), 255);
        EXPECT_FLOAT_EQ(card->scaleX, 1.0f);
        EXPECT_FLOAT_EQ(card->scaleY, 1.0f);
        RunTo(2, 3);
        EXPECT_FLOAT_EQ(card->vx, 7.5f);
        EXPECT_FLOAT_EQ(card->vy, -24.0f);
        RunTo(4);
        EXPECT_FLOAT_EQ(card->y, card->GetFloorHeight()) << "landed where it dived";
        RunWhile(612);
        EXPECT_EQ(card->action, kActionStand);
        // Place does not touch the floor, so it is levelled here before the next case uses it.
        FillFloorHeight(0.0f, 1279.0f, 0.0f);
    }
}

TEST_F(SpellCards, TheDiveHitsAgainWhileItHasHitsLeft) {
    Place(212);
    card->SetAction(612);
    RunTo(3);
    card->hitResult = 1;
    // With hits left, a hit that landed is cleared so that the dive can hit again; with the
    // counter at 0 the result stays, as the second half shows.
    card->hitCounter = 2;
    Step();
    EXPECT_EQ(card->hitResult, 0);
    card->hitResult = 1;
    card->hitCounter = 0;
    Step();
    EXPECT_EQ(card->hitResult, 1) << "no hits left";
}

TEST_F(SpellCards, TheTripleStrikePlaysItsFirstStrikeThreeTimesThenRises) {
    Place(214);
    ASSERT_EQ(PlayFromHand(), 614);
    RunTo(5);
    EXPECT_FLOAT_EQ(card->vx, 6.0f);
    EXPECT_FLOAT_EQ(card->vy, 18.5f);
    EXPECT_FLOAT_EQ(card->ay, 0.5f);
    EXPECT_EQ(card->hitResult, 0);
    EXPECT_EQ(card->hitCounter, 1);
    RunTo(5, 6);
    EXPECT_FLOAT_EQ(card->ay, 0.1f);
    EXPECT_FLOAT_EQ(card->vx, 3.0f) << "halved";
    RunTo(5, 8);
    EXPECT_FLOAT_EQ(card->ay, 0.5f);
    RunWhile(614);
    ExpectAt(Heard(true, 23).at(0).at, 0, 1, 0);
    const std::vector<Spawn> effects825 = Of(825);
    ASSERT_EQ(effects825.size(), 5u);
    ASSERT_EQ(spawns.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "strike " << i);
        // The same sequence, frame and timer three times, with the tick rising in between, is the
        // sign that sequence 0 was played again and not that one strike spawned three objects.
        ExpectAt(effects825[i].at, 0, 3, 0);
        EXPECT_FLOAT_EQ(effects825[i].dx, 0.0f);
        EXPECT_FLOAT_EQ(effects825[i].dy, 0.0f);
        ExpectParams(effects825[i], 0.0f, 12.0f, 0.0f);
        if (i > 0) {
            EXPECT_GT(effects825[i].at.tick, effects825[i - 1].at.tick);
        }
    }
    ExpectAt(effects825[3].at, 4, 2, 0);
    ExpectParams(effects825[3], 0.0f, 12.0f, 0.0f);
    ExpectAt(effects825[4].at, 5, 5, 0);
    EXPECT_FLOAT_EQ(effects825[4].dx, 85.0f);
    EXPECT_FLOAT_EQ(effects825[4].dy, 117.0f);
    ExpectParams(effects825[4], -75.0f, 12.0f, 1.0f);
    // Slot 7 goes with the first four effects, the three strikes and the one of sequence 4. The
    // rising blow has slot 10, played in the same frame as its effect.
    EXPECT_EQ(Heard(false, 7).size(), 4u);
    ASSERT_EQ(Heard(false, 10).size(), 1u);
    EXPECT_EQ(Heard(false, 10)[0].at.tick, effects825[4].at.tick);
}

TEST_F(SpellCards, TheHoverHoldsThreeHundredAboveTheFloorAndThrowsItsRings) {
    for (bool sloped : {false, true}) {
        SCOPED_TRACE(sloped ? "a floor rising ahead" : "a flat floor");
        Place(212);
        // Flat up to column 450, then rising by 0.125 a column: 10 at column 530 and 81.25 under
        // the opponent at 1100.
        if (sloped)
            for (int column = 0; column < kFloorColumnCount; ++column)
                BattleStateInstance.floorHeights[column] = column > 450 ? 0.125f * static_cast<float>(column - 450) : 0.0f;
        card->SetAction(616);
        RunTo(1);
        ASSERT_EQ(spawns.size(), 1u);
        EXPECT_EQ(spawns[0].id, 866);
        EXPECT_FLOAT_EQ(spawns[0].dy, 150.0f);
        EXPECT_EQ(spawns[0].layer, 255) << "behind the fighter";
        ExpectParams(spawns[0], 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(Heard(true, 23).at(0).freezeRequest, 120);

        RunTo(3);
        ASSERT_EQ(spawns.size(), 9u);
        for (int i = 0; i < 8; ++i) {
            // Entry 0 is the object checked above, made before sequence 1, so the rings are
            // entries 1 to 8. Their angles go around in steps of 45 degrees, from 0 to 315.
            const Spawn& ring = spawns[static_cast<size_t>(1 + i)];
            EXPECT_EQ(ring.id, 866);
            EXPECT_FLOAT_EQ(ring.dx, 0.0f);
            EXPECT_FLOAT_EQ(ring.dy, -280.0f) << "on the floor under the fighter";
            EXPECT_EQ(ring.layer, 1);
            ExpectParams(ring, 45.0f * i, 30.0f, 2.0f);
            ExpectAt(ring.at, 3, 0, 0);
        }
        RunTo(3, 5);
        EXPECT_EQ(card->opponentFreeze, 1) << "the opponent is let go early";
        RunTo(6);
        EXPECT_FLOAT_EQ(card->vy, 4.5f);
        EXPECT_FLOAT_EQ(card->vx, -4.0f);
        EXPECT_FLOAT_EQ(card->ay, 0.5f);
        EXPECT_EQ(longest[5], 120);
        int hovered = 0;
        for (const Moment& m : history) {
            // The first frame of sequence 4 is left out; from its second one on, and through
            // sequence 5, the height must follow the floor at the fighter's own x.
            if (m.action != 616 || (m.sequence != 5 && !(m.sequence == 4 && m.elapsed > 0)))
                continue;
            ++hovered;
            EXPECT_FLOAT_EQ(m.y, GetFloorHeightAtX(m.x) + 300.0f) << "at x " << m.x;
        }
        // Guards against a filter that matches nothing, which would let the loop above pass
        // without a single check.
        EXPECT_GT(hovered, 120);
        RunWhile(616);
        EXPECT_EQ(card->action, kActionStand);
        EXPECT_FLOAT_EQ(card->y, card->GetFloorHeight());
        FillFloorHeight(0.0f, 1279.0f, 0.0f);
    }
}

// ---- In a match run by the battle manager ----

using SpellCardsInAMatch = VantorInAMatch;

TEST_F(SpellCardsInAMatch, EveryCardOfTheHandPlaysThroughAndIsPaid) {
    const std::pair<int16_t, int16_t> cards[] = {{200, 600}, {201, 601}, {204, 604}, {206, 606}, {207, 607},
                                                 {208, 608}, {209, 609}, {210, 610}, {214, 614}};
    Vantor& player = Side(0);
    Vantor& opponent = Side(1);
    for (const auto& [id, action] : cards) {
        SCOPED_TRACE(testing::Message() << "card " << id);
        // Both standing and whole again.
        for (int i = 0; i < 300 && (player.action != kActionStand || opponent.action != kActionStand ||
                                    player.opponentFreeze != 0 || !player.IsGrounded());
             ++i)
            harness.Tick();
        ASSERT_EQ(player.action, kActionStand);
        // Life is refilled before each card so that damage from the earlier ones cannot add up to
        // a knockout and end the match between cases.
        player.life = player.maxLife;
        opponent.life = opponent.maxLife;
        player.hand = {HandCard{id, 1, {}}, HandCard{0, 1, {}}};
        player.cardsInHand = 2;
        player.usedCards.clear();
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.push_back(kCard);
        harness.SetInputScript(0, script);
        bool started = false, froze = false;
        // The flag stays set once the action has been seen, so the loop does not stop while the
        // card is still waiting to start. It ends in the first frame after the action, or after
        // 700 ticks.
        for (int i = 0; i < 700 && !(started && player.action != action); ++i) {
            harness.Tick();
            started = started || player.action == action;
            froze = froze || player.opponentFreeze > 0;
        }
        EXPECT_TRUE(started);
        EXPECT_NE(player.action, action) << "played through";
        EXPECT_TRUE(froze) << "the opponent stood still for the declaration";
        ASSERT_EQ(player.usedCards.size(), 1u);
        EXPECT_EQ(player.usedCards.front(), id);
        // The hand may have drawn meanwhile.
        const int16_t played = id;
        // The hand's size cannot be checked here, so the played id is looked for instead. The
        // lambda captures a plain copy because a structured binding cannot be captured before
        // C++20.
        EXPECT_TRUE(
            std::none_of(player.hand.begin(), player.hand.end(), [played](const HandCard& c) { return c.id == played; }));
    }
}

TEST_F(SpellCardsInAMatch, EachGroundCardHurtsTheOpponentWithinItsReach) {
    struct Case {
        int16_t card;  // 0: the action is started directly, as the cards that follow others
        int16_t action;
        float distance;  // to the opponent as the card is played
    };
    // The fields form on the fighter; the leap's balls come down and the wave forms far ahead.
    const Case cases[] = {{200, 600, 120.0f}, {201, 601, 120.0f}, {204, 604, 60.0f}, {0, 605, 60.0f},
                          {206, 606, 60.0f},  {207, 607, 120.0f}, {208, 608, 450.0f}, {209, 609, 120.0f},
                          {210, 610, 320.0f}, {0, 612, 400.0f},  {214, 614, 120.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Vantor& player = Side(0);
        player.x = 500.0f;
        Side(1).x = 500.0f + c.distance * player.direction;
        player.hand = {HandCard{c.card != 0 ? c.card : int16_t{212}, 1, {}}, HandCard{0, 1, {}}};
        player.cardsInHand = 2;
        if (c.card == 0)
            player.SetAction(c.action);
        // A card from the hand needs a press in the script. An action already started above gets
        // an empty one, so that no second card is played on top of it.
        const Outcome outcome =
            RunUntilOpponentHurt(c.card != 0 ? Script({{kCard, 1}}) : std::vector<InputWord>{}, c.action, 500);
        EXPECT_TRUE(outcome.started);
        EXPECT_TRUE(outcome.hurt);
        // The card played out, nothing of it left, both back on their feet for the next card.
        for (int frame = 0; frame < 600 && player.action == c.action; ++frame)
            harness.Tick();
        // Objects left over from the card are released before the wait, so that they cannot hit
        // the opponent again while it gets up or count as the next card's hit.
        player.objects->ReleaseAll();
        for (int frame = 0; frame < 400 && (player.action != kActionStand || Side(1).action != kActionStand); ++frame)
            harness.Tick();
        ASSERT_EQ(Side(1).action, kActionStand);
    }
}

}  // namespace
}  // namespace vantor_test
