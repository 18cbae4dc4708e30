/*
 * Sets up Vantor's projectiles, effects and story objects when they start an action, and routes
 * their per-frame updates. OnActionStart clears the old state, makes sure the parameter cells
 * exist, finds the action's row in kObjectStarts, enters the start sequence the row's rule reads
 * from those cells, and then runs the row's value function, which can therefore branch on
 * sequenceIndex. Update finds the member function for the action in kObjectHandlers. What neither
 * table lists goes to the common behaviour, except the sparkle emitter, which has its own branch.
 * Several objects spawn a partner of their own action, told apart by its start sequence alone.
 */
#include "fighters/vantor/vantor_object.h"

#include <algorithm>
#include <initializer_list>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

// When OnActionStart moves a new object to the start sequence its spawner chose.
enum class StartSequence {
    kNone,         // never
    kIfPositive,   // P2 above 0
    kIfNonZero,    // P2 not 0
    kAlways,       // always P2 (0 restarts sequence 0)
    kP0IfNonZero,  // P0 not 0
};

using StartValues = void (*)(VantorObject&, bool sequenceTaken);

// The sequence rule is applied before values is called, and its outcome is passed on as
// sequenceTaken.
struct ObjectStart {
    int16_t action;
    StartSequence sequence;
    StartValues values;
};

int32_t OwnerSkillLevel(const VantorObject& object, int card) {
    // An object without an owner counts as level 0 and so gets the lowest tier of whatever the
    // level decides.
    return object.ownerFighter != nullptr ? object.ownerFighter->skillLevels[card] : 0;
}

bool InSequences(const VantorObject& object, std::initializer_list<int16_t> sequences) {
    return std::find(sequences.begin(), sequences.end(), object.sequenceIndex) != sequences.end();
}

// CreateChildObject at the object's own place and facing, layer 1, block {a, b, c}.
void Child(VantorObject& object, int16_t action, float a, float b, float c) {
    // The third value, c, arrives as the child's P(2), the cell most start rules read, so it
    // chooses the child's start sequence.
    shared_objects::SpawnChild(object, action, object.x, object.y, object.direction, 1, a, b, c);
}

// s = RandomInt(n) x step + base, one draw for both scales.
void RandomScale(VantorObject& object, uint32_t n, float step, float base) {
    SetScale(object, DiceF(n) * step + base);
}

// 800, 821
void StartStraight(VantorObject& o, bool) {
    o.hitCounter = 1;
    o.rotationZ = o.P(0);
}

void Start801(VantorObject& o, bool taken) {
    // A nonzero P(3) doubles the count from 3 to 6.
    o.hitCounter = o.P(3) != 0.0f ? 6 : 3;
    o.rotationZ = o.P(0);
    // Grows from nothing unless it was created straight into a later sequence.
    SetScale(o, taken ? 1.0f : 0.0f);
}

void Start807(VantorObject& o, bool) {
    o.hitCounter = 1;
    o.vx = 20.0f;
    SetScale(o, 1.5f);
    o.rotationZ = 0.0f;
    o.rotationX = 75.0f;
}

void Start808(VantorObject& o, bool) {
    o.hitCounter = 1;
    SetScale(o, 2.5f);
    o.rotationZ = 0.0f;
    o.rotationX = 75.0f;
}

void Start810(VantorObject& o, bool taken) {
    o.skillIndex = 0;
    o.hitCounter = 2;
    o.rotationZ = o.P(0);
    // As with 801, an object created straight into a later sequence is full size at once, while
    // one in sequence 0 starts at scale 0.
    SetScale(o, taken ? 1.0f : 0.0f);
}

void Start811(VantorObject& o, bool) {
    o.skillIndex = 4;
    o.rotationZ = o.P(0);
    if (o.sequenceIndex == 0) {
        const int32_t level = OwnerSkillLevel(o, 4);
        // Levels up to 2 give 6, level 3 gives 7 and level 4 or more gives 8.
        o.hitCounter = level > 3 ? 8 : level > 2 ? 7 : 6;
        // The child has the same action but starts in sequence 1, which neither branch here
        // handles, so it spawns no child in turn. The same angle is passed on as its P(0).
        Child(o, 811, o.rotationZ, 0.0f, 1.0f);
        o.objectValues[0] = 1.0f;
    } else if (o.sequenceIndex == 4) {
        // Two separate draws, unlike RandomScale, so width and height can differ.
        o.scaleX = DiceF(20) * 0.01f + 1.0f;
        o.scaleY = DiceF(20) * 0.01f + 1.0f;
    }
}

void Start812(VantorObject& o, bool) {
    o.skillIndex = 8;
    o.rotationZ = o.P(0);
    if (o.sequenceIndex == 0) {
        o.hitCounter = 1;
        SetScale(o, 0.0f);
    } else if (o.sequenceIndex == 2) {
        o.hitCounter = 1;
        o.objectValues[0] = 13.0f;
    }
}

void Start815(VantorObject& o, bool) {
    o.skillIndex = 1;
    // The angle is negated here, as in StartMirrored, so the same P(0) turns this object the
    // opposite way to most others.
    o.rotationZ = -o.P(0);
    if (o.sequenceIndex == 3) {
        const int32_t level = OwnerSkillLevel(o, 1);
        // Level 0 gives 2, levels 1 to 3 give 3 and level 4 or more gives 4.
        o.hitCounter = level > 3 ? 4 : level > 0 ? 3 : 2;
    }
}

void Start816(VantorObject& o, bool) {
    o.skillIndex = 5;
    o.rotationZ = o.P(0);
    if (o.sequenceIndex == 0) {
        SetAlpha(o, 0);
        // Sequence 0 has a fixed speed, whereas sequence 4 takes its angle from P(0) and its speed
        // from P(1).
        o.vx = -30.0f;
    } else if (o.sequenceIndex == 4) {
        SetAlpha(o, 0);
        o.SetVelocityByAngle(o.P(0), o.P(1));
    } else if (o.sequenceIndex == 8) {
        o.rotationX = 80.0f;
        SetAlpha(o, 0);
    }
}

void Start817(VantorObject& o, bool) {
    o.skillIndex = 9;
    switch (o.sequenceIndex) {
        case 0:
            // The child starts in sequence 2, which has no case below, so the spawning stops with
            // it. Sequence 9 relies on the same thing.
            Child(o, 817, 0.0f, 0.0f, 2.0f);
            break;
        case 3:
            o.objectValues[0] = 255.0f;
            break;
        case 4:
            o.hitResult = 0;
            o.objectValues[0] = 1.0f;
            o.hitCounter = 5;
            break;
        case 8: {
            RandomScale(o, 5, 0.1f, 0.5f);
            o.objectValues[0] = DiceF(10) + 5.0f;
            const float spin = DiceF(5) + 4.0f;
            // The sign is drawn apart from the size, so both turning directions share the same
            // range of speeds.
            o.objectValues[1] = shared_objects::Dice(100) <= 50 ? -spin : spin;
            o.rotationZ = DiceF(360);
            break;
        }
        case 9:
            o.vx = o.P(1);
            Child(o, 817, 0.0f, 0.0f, 2.0f);
            break;
        default:
            break;
    }
}

// 820
void StartTurned(VantorObject& o, bool) {
    o.rotationZ = o.P(0);
}

void Start822(VantorObject& o, bool) {
    o.skillIndex = 10;
    o.rotationZ = o.P(0);
    if (o.sequenceIndex == 0) {
        // The count is 1 from level 4 on and 0 below that.
        o.hitCounter = OwnerSkillLevel(o, 10) > 3 ? 1 : 0;
    } else if (o.sequenceIndex == 1) {
        SetAlpha(o, 0);
    } else if (o.sequenceIndex == 4) {
        o.rotationZ = DiceF(360);
        RandomScale(o, 100, 0.01f, 0.5f);
        // Subtracting 10 spreads the draw to both sides of zero: a draw of 3 gives -7, one of 16
        // gives 6.
        o.objectValues[0] = DiceF(20) - 10.0f;
    } else if (InSequences(o, {5, 6})) {
        o.vy = DiceF(40) * 0.1f + 2.0f;
        RandomScale(o, 50, 0.01f, 0.5f);
    }
}

// 825, 826
void StartMirrored(VantorObject& o, bool) {
    o.hitCounter = 1;
    o.rotationZ = -o.P(0);
}

void Start827(VantorObject& o, bool) {
    o.skillIndex = 11;
    if (InSequences(o, {0, 2})) {
        o.hitCounter = 4;
        // The scale comes from the spawner's P(1), so a spawner that leaves this cell at 0 gets an
        // object of no size in these sequences.
        SetScale(o, o.P(1));
    }
}

void Start848(VantorObject& o, bool) {
    o.rotationZ = o.P(0);
    // The tilt belongs to two sequences. The air attack 306 asks for sequence 3 and gets it; 302
    // asks for 1 and 308 for 5, and they keep the plain rotation. Multiplying by direction mirrors
    // the X tilt with the facing.
    if (InSequences(o, {3, 4})) {
        o.rotationX = static_cast<float>(o.direction) * 35.0f;
        o.rotationY = 75.0f;
    }
}

void Start850(VantorObject& o, bool) {
    o.objectCounters[0] = 1;
    o.hitCounter = 1;
    SetScale(o, 0.1f);
}

void Start852(VantorObject& o, bool) {
    o.hitCounter = 5;
    SetScale(o, 2.0f);
}

void Start853(VantorObject& o, bool) {
    SetScale(o, 0.1f);
    o.objectCounters[0] = 1;
    o.objectCounters[1] = 1500;
    o.hitCounter = 1;
}

void Start854(VantorObject& o, bool) {
    // This guard keeps the partner, which starts in sequence 3, from creating a partner too. It
    // depends on the action having at least four sequences: with fewer, 3.0 would be refused as a
    // start sequence and the partner would begin in sequence 0.
    if (o.sequenceIndex != 0)
        return;
    SetScale(o, 0.0f);
    o.hitCounter = 5;
    // Its partner: the one value 3.0 is that object's start sequence.
    const float partner[] = {3.0f};
    o.CreateObject(854, o.x, o.y, o.direction, 1, partner, 1);
}

void Start855(VantorObject& o, bool) {
    SetScale(o, 0.0f);
}

void Start856(VantorObject& o, bool) {
    if (o.sequenceIndex == 0)
        o.hitCounter = 99;
    else if (o.sequenceIndex == 2)
        o.hitCounter = 1;
}

// 857, 920
void StartBeamPair(VantorObject& o, bool) {
    if (o.sequenceIndex == 0) {
        o.rotationZ = DiceF(360);
        // The second beam has the parent's own action, so 857 and 920 each pair with their own
        // kind; sequence 3 leads it to the other branch and ends the spawning.
        Child(o, o.action, o.P(0) - 135.0f, 0.0f, 3.0f);
        if (o.action == 920) {
            // 920 also keeps the point where it was created.
            o.objectValues[3] = o.x;
            o.objectValues[4] = o.y;
        }
    } else if (o.sequenceIndex == 3) {
        o.rotationZ = o.P(0);
        o.scaleY = 0.1f;
        // The width is twice the parent's objectValues[0], as the sine of 90 degrees is 1: a value
        // of 50 gives 100. It is read once, at the start, and without a parent the rectangle is
        // left alone.
        if (o.parent != nullptr)
            o.SetSpriteRect(0.0f, 0.0f, 2.0f * SinDegI(90) * o.parent->objectValues[0], 128.0f);
    }
}

void Start858(VantorObject& o, bool) {
    o.hitCounter = 2;
    // The angle is in P(1) here, not in P(0) as for most of the objects.
    o.rotationZ = o.P(1);
    if (o.sequenceIndex == 0)
        o.AttachTrail(992, 60.0f, 20, 1, 2);
}

void Start859(VantorObject& o, bool) {
    o.hitCounter = 99;
    SetScale(o, 1.5f);
}

void Start866(VantorObject& o, bool) {
    o.freezeExempt = 1;
    if (o.sequenceIndex == 2)
        o.rotationZ = DiceF(360);
}

void Start869(VantorObject& o, bool) {
    o.freezeExempt = 1;
    switch (o.sequenceIndex) {
        case 0:
            o.objectValues[0] = 0.2f;
            o.objectValues[1] = 360.0f;
            o.objectValues[2] = 10.0f;
            break;
        case 2:
            o.rotationZ = DiceF(360);
            break;
        case 3:
            o.rotationZ = o.P(0);
            o.SetVelocityByAngle(o.P(0), o.P(1));
            o.hitCounter = 1;
            break;
        case 5:
            o.objectValues[0] = 10.0f - DiceF(20);
            o.scaleX = DiceF(10) * 0.1f + 0.5f;
            o.scaleY = DiceF(10) * 0.1f + 0.5f;
            break;
        default:
            break;
    }
}

// 890
void StartNothing(VantorObject&, bool) {}

void Start891(VantorObject& o, bool) {
    // Replaces whatever the spawner passed with a whole number from 40 to 59. The start sequence
    // has already been read from P(2), so this does not affect it.
    o.P(1) = static_cast<float>(RandomU32() % 20u + 40u);
}

void Start900(VantorObject& o, bool) {
    // Indexed by StoryDifficulty(), as are the tables in the other story objects below. Each has
    // four entries, so the difficulty must stay within 0 to 3.
    constexpr int16_t kLifetimes[] = {180, 240, 300, 360};
    if (o.sequenceIndex == 0) {
        o.rotationZ = o.P(0);
        o.objectValues[0] = DiceF(225) * 0.01f + 0.75f;
        // The child drawn behind starts in sequence 1, which no branch here handles, so it creates
        // no further child.
        shared_objects::SpawnChild(o, 900, o.x, o.y, o.direction, shared_objects::kLayerBehind, 0.0f, 0.0f, 1.0f);
    } else if (InSequences(o, {2, 5, 6})) {
        o.hitCounter = 8;
        o.rotationZ = o.P(0);
        o.objectCounters[0] = kLifetimes[StoryDifficulty()];
    } else if (o.sequenceIndex == 3) {
        o.rotationZ = o.P(0);
    }
}

void Start901(VantorObject& o, bool) {
    constexpr float kTurns[] = {1.0f, 2.0f, 3.5f, 5.0f};
    o.hitCounter = 1;
    SetScale(o, 2.5f);
    o.SteerTowardOpponent(0.0f, kTurns[StoryDifficulty()], 100.0f);
    // Set after the steering call, so the object starts unturned whatever direction it was sent
    // in.
    o.rotationZ = 0.0f;
}

// Sequences 15 to 17 of 910 and 922: the falling pieces.
void StartFallingPiece(VantorObject& o) {
    o.hitCounter = 1;
    // A piece uses all three cells: P(0) is both its rotation and its flight angle, P(1) its
    // speed, and P(2) has already chosen which of the sequences 15 to 17 it is.
    o.rotationZ = o.P(0);
    o.SetVelocityByAngle(o.P(0), o.P(1));
    RandomScale(o, 4, 0.1f, 0.8f);
}

void Start910(VantorObject& o, bool) {
    struct Timers {
        // The names count from one: counter3 goes to objectCounters[2] and counter5 to
        // objectCounters[4]. Difficulty 2 gives 6 and 500.
        int16_t counter3;
        int16_t counter5;
    };
    constexpr Timers kTimers[] = {{2, 600}, {4, 500}, {6, 500}, {8, 400}};
    if (InSequences(o, {0, 1, 2})) {
        o.objectCounters[0] = 1;
        SetScale(o, 0.1f);
        o.objectCounters[1] = 1500;
        o.hitCounter = 1;
    } else if (InSequences(o, {3, 4, 5})) {
        o.objectCounters[2] = kTimers[StoryDifficulty()].counter3;
        o.objectCounters[4] = kTimers[StoryDifficulty()].counter5;
    } else if (InSequences(o, {15, 16, 17})) {
        StartFallingPiece(o);
    }
}

void Start922(VantorObject& o, bool) {
    constexpr uint32_t kDelays[] = {20, 40, 60, 80};
    if (InSequences(o, {0, 1, 2, 3})) {
        o.rotationZ = o.P(0);
        o.hitCounter = 1;
        RandomScale(o, 40, 0.01f, 0.8f);
        const uint32_t delay = kDelays[StoryDifficulty()];
        // The wait is the base delay plus a random part scaled by the same delay, so both grow
        // with the difficulty: at 1, a draw of 15 gives 40 + 15 = 55.
        o.objectCounters[1] = static_cast<int16_t>(shared_objects::Dice(delay) + static_cast<int32_t>(delay));
    } else if (InSequences(o, {15, 16, 17})) {
        StartFallingPiece(o);
    }
}

void Start930(VantorObject& o, bool) {
    constexpr int8_t kHits[] = {3, 4, 6, 7};
    if (o.sequenceIndex == 0) {
        o.hitCounter = kHits[StoryDifficulty()];
    } else if (o.sequenceIndex == 3) {
        o.hitCounter = kHits[StoryDifficulty()];
        o.SetVelocityByAngle(o.P(0), o.P(1));
    }
}

// 931..933
void StartLasting(VantorObject& o, bool) {
    if (o.sequenceIndex == 0)
        o.hitCounter = 99;
}

void Start951(VantorObject& o, bool) {
    o.pivotOffsetX = -45.0f;
    o.pivotOffsetY = 45.0f;
}

void Start970(VantorObject& o, bool) {
    if (!InSequences(o, {0, 1, 2}))
        return;
    o.rotationZ = DiceF(360);
    o.objectValues[0] = DiceF(12) - 6.0f;
    RandomScale(o, 15, 0.1f, 0.5f);
    if (const CharacterEx* owner = o.ownerFighter) {
        // Stores the owner's spawn point in stage coordinates. The X offset is mirrored by the
        // object's own direction, and the Y offset is subtracted because frame points count
        // downward while height counts up. With direction -1, an owner at x 500 and a point at 60
        // give 440.
        o.objectValues[1] =
            owner->x + static_cast<float>(o.direction) * static_cast<float>(owner->FramePointX(kFrameSpawnPoint));
        o.objectValues[2] = owner->y - static_cast<float>(owner->FramePointY(kFrameSpawnPoint));
    }
}

void Start971(VantorObject& o, bool) {
    if (o.sequenceIndex == 0) {
        RandomScale(o, 10, 0.1f, 0.75f);
        o.rotationZ = DiceF(360);
        o.SetVelocityByAngle(o.P(0), o.P(1));
    } else if (o.sequenceIndex == 1) {
        RandomScale(o, 10, 0.1f, 0.75f);
        o.rotationZ = DiceF(360);
    }
}

void Start998(VantorObject& o, bool) { shared_objects::StartGuardFlash(o); }

void Start999(VantorObject& o, bool) {
    if (o.sequenceIndex == 4) {
        // Here the cells are the two velocity components themselves, not an angle and a speed.
        o.vx = o.P(0);
        o.vy = o.P(1);
    }
}

using enum StartSequence;

// The rule matters when a spawner passes 0: kAlways rows restart sequence 0, while the others stay
// in the sequence they are in. An action needs a row here to get its own start values; otherwise
// the common start runs, even if kObjectHandlers covers it, as it does 851.
constexpr ObjectStart kObjectStarts[] = {
    {800, kIfPositive, StartStraight},
    {801, kIfPositive, Start801},
    {807, kIfPositive, Start807},
    {808, kIfPositive, Start808},
    {810, kIfPositive, Start810},
    {811, kIfPositive, Start811},
    {812, kAlways, Start812},
    {815, kIfNonZero, Start815},
    {816, kIfPositive, Start816},
    {817, kIfPositive, Start817},
    {820, kIfPositive, StartTurned},
    {821, kIfPositive, StartStraight},
    {822, kIfPositive, Start822},
    {825, kIfNonZero, StartMirrored},
    {826, kIfNonZero, StartMirrored},
    {827, kIfNonZero, Start827},
    {848, kAlways, Start848},
    {850, kIfNonZero, Start850},
    {852, kIfNonZero, Start852},
    {853, kIfNonZero, Start853},
    {854, kP0IfNonZero, Start854},
    {855, kNone, Start855},
    {856, kP0IfNonZero, Start856},
    {857, kAlways, StartBeamPair},
    {858, kIfNonZero, Start858},
    {859, kNone, Start859},
    {866, kIfNonZero, Start866},
    {869, kIfNonZero, Start869},
    {890, kIfNonZero, StartNothing},
    {891, kIfNonZero, Start891},
    {900, kIfNonZero, Start900},
    {901, kIfPositive, Start901},
    {910, kIfNonZero, Start910},
    {920, kAlways, StartBeamPair},
    {922, kIfNonZero, Start922},
    {930, kAlways, Start930},
    {931, kAlways, StartLasting},
    {932, kAlways, StartLasting},
    {933, kAlways, StartLasting},
    {951, kNone, Start951},
    {970, kAlways, Start970},
    {971, kAlways, Start971},
    {998, kNone, Start998},
    {999, kAlways, Start999},
};

const ObjectStart* FindStart(int16_t action) {
    for (const ObjectStart& row : kObjectStarts)
        if (row.action == action)
            return &row;
    return nullptr;
}

// The fields 854 and 856 read their first cell as their start sequence ("p[0] if not 0"). The
// field barrage 602 passes its field the cells of its other volleys, an angle first ("(RandomU32
// mod 70) - 35.0, 0.0, c mod 3"): the field's own reading holds, and a first cell that names none
// of its sequences (a whole number from 1 to its last) reads as no start sequence, so that field
// starts in sequence 0 as 604's does.
bool NamesOneOfItsSequences(const VantorObject& object, float value) {
    // Refuses fractions as well as anything below 1: 2.5 truncates to 2 and no longer matches.
    if (value < 1.0f || value != static_cast<float>(TruncToInt(value)))
        return false;
    // The chain of sequences returns to its first after its last.
    int32_t count = 0;
    // Counts from the current sequence, so it must run while the object is still in its first one.
    // The walk stops when the next entry has no predecessor, which marks the return to the first;
    // the cap ends it on a chain that never gets there. Four sequences count 4, so 3.0 is accepted
    // and 4.0 is not.
    for (const CharacterSequence* s = object.CurrentSequence(); s != nullptr && count <= 32767;
         s = s->next != nullptr && s->next->previous != nullptr ? s->next : nullptr)
        ++count;
    return TruncToInt(value) < count;
}

// True when the start sequence was taken.
bool EnterStartSequence(VantorObject& object, StartSequence rule) {
    float value = 0.0f;
    switch (rule) {
        case kNone:
            return false;
        case kIfPositive:
            value = object.P(2);
            // Written as a negated comparison, the test turns away NaN along with zero and
            // negatives.
            if (!(value > 0.0f))
                return false;
            break;
        case kIfNonZero:
            value = object.P(2);
            if (value == 0.0f)
                return false;
            break;
        case kAlways:
            value = object.P(2);
            break;
        case kP0IfNonZero:
            value = object.P(0);
            if (value == 0.0f || !NamesOneOfItsSequences(object, value))
                return false;
            break;
    }
    shared_objects::EnterSequence(object, value);
    return true;
}

using Handler = void (VantorObject::*)();

// One action, or (for the later families, whose entry switches on the action in its own file)
// an inclusive range of them.
struct ObjectHandler {
    int16_t action;
    Handler update;
    // Takes the value of action when a row leaves it out, so {800, ...} covers 800 alone while
    // {850, ..., 859} covers ten actions. The ranges in the table do not overlap, so the order of
    // its rows does not matter.
    int16_t last = action;
};

// The own actions with per-frame code; the rest of 800..999 is left to the framework.
constexpr ObjectHandler kObjectHandlers[] = {
    {800, &VantorObject::UpdateShot},
    {801, &VantorObject::UpdateHomingShot},
    {807, &VantorObject::UpdateSpinningShot},
    {808, &VantorObject::UpdateColumnPiece},
    {810, &VantorObject::UpdateHomingOrb},
    {811, &VantorObject::UpdateTrailOrb},
    {812, &VantorObject::UpdateSplitOrb},
    {815, &VantorObject::UpdateSpreadPiece},
    {816, &VantorObject::UpdateTrapBlade},
    {817, &VantorObject::UpdateGroundTrap},
    {820, &VantorObject::UpdateHeldTeleportEffect},
    {821, &VantorObject::UpdateAirShot},
    {822, &VantorObject::UpdateBlade},
    {825, &VantorObject::UpdateRisingEffect},
    {826, &VantorObject::UpdateHeldLandingEffect},
    {827, &VantorObject::UpdateHeldField},
    {848, &VantorObject::UpdateFollowEffect},
    {850, &VantorObject::UpdateSpellCardObject, 859},
    {866, &VantorObject::UpdateSphereObject, 869},
    {890, &VantorObject::UpdateSpellCardObject, 891},
    {900, &VantorObject::UpdateStoryObject, 933},
    {951, &VantorObject::UpdateSupportObject},
    {970, &VantorObject::UpdateStoryObject, 971},
    {998, &VantorObject::UpdateSupportObject, 999},
};

constexpr int16_t kSparkleEmitter = 980;

}  // namespace

void VantorObject::OnActionStart() {
    // Clearing has to come first, or it would wipe what the value functions set, and the cells
    // must exist before the rules below read them through P.
    ClearActionState();
    shared_objects::EnsureParams(*this);

    if (action >= kFirstOwnAction && action <= kLastOwnAction) {
        if (const ObjectStart* row = FindStart(action)) {
            // The sequence is entered before the values are set, because many of the value
            // functions choose by sequenceIndex.
            const bool taken = EnterStartSequence(*this, row->sequence);
            row->values(*this, taken);
            return;
        }
    }
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    OnCommonActionStart();
}

void VantorObject::Update() {
    if (action >= kFirstOwnAction && action <= kLastOwnAction) {
        for (const ObjectHandler& handler : kObjectHandlers) {
            if (action >= handler.action && action <= handler.last) {
                (this->*handler.update)();
                return;
            }
        }
    }
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        // The emitter's update may have ended the object; the check keeps it from being stepped,
        // and perhaps ended again, in the same frame.
        if (alive != 0)
            StepDieAtEnd();
        return;
    }
    UpdateCommonAction();
}

// Returns a reference, so a cell can be written as well as read, as Start891 does. The index must
// not be negative: the cast would make it a huge one.
float& VantorObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

void VantorObject::Die() {
    shared_objects::End(*this);
}

bool VantorObject::OffStage(float bottom) const {
    // The limits themselves still count as on stage: x 1380 stays, 1380.5 is off. The caller
    // chooses the lower limit, while the other three are fixed.
    return x > 1380.0f || x < -100.0f || y > 1000.0f || y < bottom;
}

bool VantorObject::ShatterOnOwnerHurt(int16_t a, int16_t b) {
    return ShatterIfOwnerHurt(0, a, b);
}

bool VantorObject::FadeOutBy(int32_t n) {
    // False means the object has ended and the caller should stop working on it. The comparison is
    // strict: alpha 15 faded by 15 becomes 0 and returns true, and the next call ends the object.
    if (Alpha(*this) < n) {
        SetAlpha(*this, 0);
        Die();
        return false;
    }
    SetAlpha(*this, Alpha(*this) - n);
    return true;
}

void VantorObject::Move() {
    shared_objects::Move(*this);
}

bool VantorObject::StepDieAtEnd() {
    // As with FadeOutBy, false tells the caller that the object has just ended and its frame is
    // over.
    if (StepAnimation()) {
        Die();
        return false;
    }
    return true;
}

bool VantorObject::FirstFrameOf(int16_t s) const {
    return sequenceIndex == s && shared_objects::SequenceJustBegun(*this);
}
