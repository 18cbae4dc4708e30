// Kitterby's start values: what every action of the fighter sets at the moment it begins, before
// its first frame (SetAction and SetActionSequence run OnActionStart, a restart of the running
// action included). The actions with a row take exactly its values; every other id takes the
// common start values (which set nothing for 227..689).
#include <array>

#include "fighter/action_start_steps.h"
#include "fighters/kitterby/kitterby.h"

namespace {

// Works as a mark because the values stored in the byte columns are 0 or more, the largest being
// the 99 hits of 521. A field that has to be set to -1 could not be written as a row value.
constexpr int8_t kKeep = -1;       // a byte field the row leaves as it was
// Compared with != against the row, which is exact because the constant is copied and never
// computed with. 0 could not serve as the mark, since a gravity of 0.0 is a real start value in
// many rows.
constexpr float kSame = -1000.0f;  // a value the row leaves as it was

// Per-action scratch a row clears: bit n is actionCounters[n].
enum Counters : uint8_t {
    // An unscoped enum, so the masks convert to the row's uint8_t by themselves and a plain 0 can
    // stand beside them in the table for a row that names no counter.
    kC0 = 0x01,
    kC01 = 0x03,
    kC012 = 0x07,
    // 0x0B is 1 + 2 + 8, so counters 0, 1 and 3 are named and counter 2 is left out.
    kC013 = 0x0B,
    // 0x1B is 1 + 2 + 8 + 16: counters 0, 1, 3 and 4, again without counter 2.
    kC0134 = 0x1B,
};

// The few values one action sets beside its row.
enum class Extra : uint8_t {
    kNone,
    kSound0,          // her sound 0
    kSound5,          // her sound 5
    kReleaseClear,    // the orbiters' release signal cleared
    // Used by 525 and 526 only. 527 and 528 scale by the same card but start without it.
    kGuardedUp,       // two frames out of reach of strikes with card 105 at level 3 or more
    // The row with this extra leaves its hits column at keep, because the count comes from the
    // card's level and not from the table.
    kHitsByLevel,     // 3 hits, 4 from card 110's level 2, 5 from its level 3
    kTallyClear,      // the weighted damage taken cleared
    kSweepValues,     // actionValues[0] 300, [1] -350
    kZeroValues01,    // actionValues[0] and [1] 0
    kZeroValue0,      // actionValues[0] 0
    // Depends on running after the row's scaling: what is stored is the reduced speed, not the
    // speed she entered with.
    kKeepSpeeds,      // actionValues[0], [1] the new x and y speeds
    // Tested twice in ApplyStart's path: first to play the sound ahead of the stop, then in
    // ApplyExtra to set the speeds after it.
    kStoryDash,       // x speed 15, y speed 0, gravity 0.5
};

// One row of the table; the ids of a row share every value. Order of the steps: the motion, the
// speeds, the gravity, then the fields.
struct ActionStart {
    // Unused places are filled with 0 by the initialiser. The row from 710 to 742 uses all nine
    // places and so has no 0 at its end; a tenth id needs a row of its own.
    std::array<int16_t, 9> ids;  // 0 ends the list
    StartMotion motion;
    // Multiplied into vx, as yShare is into vy, only when the motion is kScale. The 1s in the rows
    // with another motion are never read.
    float xShare;  // x speed kept (with StartMotion::kScale)
    float yShare;
    float xSpeed;
    // Written to ay, which her own air steps subtract from vy each frame. Every kScale row puts 0
    // here, so the speed that is kept is not bent downward by an old gravity.
    float gravity;
    int8_t hitResult;
    int8_t hits;
    // Also the index into skillLevels, so 0 to 11 in the table. Normals, spell cards and story
    // actions keep the mark here and leave skillIndex at its former value.
    int8_t skill;     // the skill card (card - 100) whose level scales the damage
    int8_t airborne;  // dashMomentum
    // A 1 raises the flag that HeldTest lowers once its button is let go. HeldTest never raises it
    // again, so for a move that calls it the flag has to be up from the start.
    int8_t flag;      // actionFlags[0]
    uint8_t counters;
    Extra extra;
};

using M = StartMotion;
using X = Extra;
// This mark is for the float columns and K for the byte columns, and they must not be swapped: K
// in a speed or gravity column would compile and set -1 instead of leaving the value alone.
constexpr float k_ = kSame;
constexpr int8_t K = kKeep;

// clang-format off
constexpr ActionStart kStarts[] = {
    // ids                                            motion                 xShare yShare xSpeed gravity hit hits skill air flag counters extra
    {{206, 207},                                      M::kStop,              1,     1,     k_,    k_,     K,  K,   K,    K,  K,   kC012,   X::kNone},
    {{218, 219},                                      M::kStop,              1,     1,     k_,    k_,     K,  K,   K,    K,  K,   0,       X::kNone},
    // Normal attacks.
    {{300, 301, 330},                                 M::kStopUnlessSliding, 1,     1,     k_,    k_,     0,  1,   K,    K,  1,   0,       X::kNone},
    {{302},                                           M::kStopUnlessSliding, 1,     1,     k_,    k_,     0,  1,   K,    0,  1,   0,       X::kNone},
    {{303},                                           M::kStopUnlessSliding, 1,     1,     k_,    k_,     0,  1,   K,    K,  K,   0,       X::kNone},
    {{304},                                           M::kStop,              1,     1,     k_,    k_,     0,  1,   K,    0,  1,   kC0,     X::kNone},
    {{305},                                           M::kKeep,              1,     1,     9.0f,  k_,     0,  4,   K,    K,  K,   0,       X::kNone},
    {{306},                                           M::kKeep,              1,     1,     k_,    k_,     0,  4,   K,    K,  K,   0,       X::kNone},
    {{307},                                           M::kScale,             0.2f,  0.2f,  k_,    0.0f,   0,  4,   K,    K,  K,   kC01,    X::kNone},
    {{308},                                           M::kStop,              1,     1,     k_,    k_,     0,  1,   K,    K,  K,   0,       X::kSound0},
    {{309},                                           M::kStop,              1,     1,     k_,    k_,     0,  1,   K,    K,  1,   0,       X::kNone},
    {{310},                                           M::kKeep,              1,     1,     k_,    0.5f,   0,  1,   K,    K,  K,   kC0,     X::kNone},
    {{320},                                           M::kKeep,              1,     1,     k_,    k_,     0,  1,   K,    0,  K,   0,       X::kNone},
    {{321},                                           M::kStopUnlessSliding, 1,     1,     k_,    k_,     0,  4,   K,    K,  K,   0,       X::kNone},
    {{322},                                           M::kStop,              1,     1,     k_,    k_,     0,  1,   K,    K,  K,   0,       X::kNone},
    {{331, 332},                                      M::kStop,              1,     1,     k_,    k_,     0,  1,   K,    0,  K,   0,       X::kNone},
    {{400, 401, 402, 403, 410, 411},                  M::kStop,              1,     1,     k_,    k_,     0,  K,   K,    K,  1,   kC0,     X::kNone},
    {{404},                                           M::kScale,             0.3f,  0.3f,  k_,    0.0f,   0,  K,   K,    K,  1,   kC0,     X::kNone},
    {{405, 406, 415, 651},                            M::kScale,             0.2f,  0.2f,  k_,    0.0f,   0,  K,   K,    K,  1,   kC0,     X::kNone},
    {{408, 418},                                      M::kKeep,              1,     1,     9.0f,  k_,     0,  1,   K,    0,  1,   0,       X::kNone},
    {{412},                                           M::kStop,              1,     1,     k_,    k_,     0,  K,   K,    K,  1,   kC0,     X::kReleaseClear},
    {{414},                                           M::kScale,             0.1f,  0.1f,  k_,    0.0f,   0,  K,   K,    K,  1,   kC0,     X::kReleaseClear},
    {{416},                                           M::kScale,             0.1f,  0.1f,  k_,    0.0f,   0,  K,   K,    K,  1,   kC0,     X::kNone},
    // Special moves.
    {{500, 501},                                      M::kStop,              1,     1,     k_,    k_,     0,  K,   0,    0,  0,   0,       X::kNone},
    {{502, 503},                                      M::kScale,             0.5f,  0.2f,  k_,    0.0f,   1,  K,   0,    K,  1,   kC0,     X::kNone},
    {{505, 506},                                      M::kStop,              1,     1,     k_,    k_,     1,  1,   4,    0,  0,   kC0,     X::kNone},
    {{510, 511, 512, 513},                            M::kStop,              1,     1,     k_,    k_,     0,  0,   8,    0,  1,   kC0,     X::kZeroValue0},
    {{520, 522},                                      M::kStop,              1,     1,     k_,    k_,     0,  4,   1,    0,  0,   kC0,     X::kNone},
    {{521},                                           M::kStop,              1,     1,     k_,    k_,     0,  99,  1,    0,  0,   kC0,     X::kNone},
    {{525, 526},                                      M::kStop,              1,     1,     k_,    k_,     0,  10,  5,    0,  0,   kC0,     X::kGuardedUp},
    {{527, 528},                                      M::kScale,             1,     0.2f,  k_,    0.0f,   0,  10,  5,    0,  0,   kC0,     X::kNone},
    {{530, 531},                                      M::kStop,              1,     1,     k_,    k_,     0,  0,   9,    0,  0,   kC0,     X::kNone},
    {{532, 533},                                      M::kScale,             0.2f,  0.2f,  k_,    0.0f,   0,  0,   9,    0,  0,   kC0,     X::kNone},
    {{540, 541},                                      M::kStop,              1,     1,     k_,    k_,     0,  1,   2,    K,  1,   0,       X::kNone},
    {{542, 543},                                      M::kKeep,              1,     1,     k_,    k_,     0,  1,   2,    K,  1,   0,       X::kNone},
    {{545, 546},                                      M::kStop,              1,     1,     k_,    k_,     0,  K,   6,    K,  1,   0,       X::kNone},
    {{547, 548},                                      M::kScale,             0.2f,  0.2f,  k_,    0.0f,   0,  K,   6,    K,  1,   0,       X::kZeroValue0},
    {{550, 551, 552, 553},                            M::kStop,              1,     1,     k_,    k_,     0,  K,   10,   K,  1,   kC01,    X::kHitsByLevel},
    {{560, 561, 562, 563},                            M::kStop,              1,     1,     k_,    k_,     0,  K,   3,    K,  1,   kC013,   X::kNone},
    {{565, 566, 567, 568},                            M::kStop,              1,     1,     k_,    k_,     0,  K,   7,    K,  1,   kC013,   X::kNone},
    {{570, 571},                                      M::kStop,              1,     1,     k_,    k_,     0,  K,   11,   K,  1,   kC013,   X::kNone},
    // Spell cards.
    {{600},                                           M::kStop,              1,     1,     k_,    k_,     0,  K,   K,    K,  K,   kC01,    X::kNone},
    {{601, 604, 654},                                 M::kStop,              1,     1,     k_,    k_,     0,  K,   K,    K,  K,   kC0,     X::kNone},
    {{602, 652},                                      M::kStop,              1,     1,     k_,    k_,     0,  K,   K,    K,  K,   kC01,    X::kSweepValues},
    {{603, 653},                                      M::kStop,              1,     1,     k_,    k_,     1,  K,   K,    K,  K,   kC01,    X::kZeroValues01},
    {{605, 655},                                      M::kStop,              1,     1,     k_,    k_,     0,  1,   K,    0,  K,   0,       X::kNone},
    {{606, 656},                                      M::kStop,              1,     1,     k_,    k_,     0,  K,   K,    0,  K,   0,       X::kNone},
    {{608},                                           M::kStop,              1,     1,     k_,    k_,     0,  K,   K,    0,  K,   kC0,     X::kNone},
    {{609, 659},                                      M::kStop,              1,     1,     k_,    k_,     1,  K,   K,    K,  K,   kC01,    X::kTallyClear},
    {{610, 611},                                      M::kStop,              1,     1,     k_,    k_,     1,  K,   K,    K,  K,   kC01,    X::kNone},
    {{612},                                           M::kStop,              1,     1,     k_,    k_,     1,  K,   K,    K,  K,   0,       X::kZeroValue0},
    {{613},                                           M::kKeep,              1,     1,     k_,    k_,     0,  K,   K,    K,  1,   0,       X::kNone},
    {{615},                                           M::kStop,              1,     1,     k_,    k_,     1,  K,   K,    K,  1,   kC0134,  X::kNone},
    {{619},                                           M::kStop,              1,     1,     k_,    k_,     K,  K,   K,    K,  K,   kC01,    X::kNone},
    {{657},                                           M::kScale,             0.2f,  0.2f,  k_,    0.0f,   K,  K,   K,    K,  K,   kC0,     X::kKeepSpeeds},
    // Story actions.
    {{707},                                           M::kStop,              1,     1,     k_,    k_,     K,  K,   K,    K,  K,   0,       X::kNone},
    {{708},                                           M::kStop,              1,     1,     k_,    k_,     K,  K,   K,    K,  K,   kC0,     X::kNone},
    {{710, 711, 720, 721, 730, 731, 740, 741, 742},   M::kStop,              1,     1,     k_,    k_,     0,  K,   K,    K,  K,   0,       X::kNone},
    {{771, 772},                                      M::kStop,              1,     1,     k_,    k_,     K,  K,   K,    K,  K,   kC0,     X::kZeroValue0},
    {{797},                                           M::kKeep,              1,     1,     k_,    k_,     K,  K,   K,    K,  K,   kC0,     X::kSound5},
    {{798},                                           M::kStop,              1,     1,     k_,    k_,     K,  K,   K,    K,  K,   kC0,     X::kStoryDash},
};
// clang-format on

constexpr float kFlightPivotY = 95.0f;
constexpr float kSteeredFlightSpeed = 11.5f;
constexpr int kGuardedCard = 5;    // card 105
constexpr int kHitsCard = 10;      // card 110

// Runs as the last step of a row, so what it writes wins over the row's own columns and the speeds
// it reads are already final. Each extra belongs to one case; an action needing two of these
// effects needs a new enumerator.
void ApplyExtra(Kitterby& f, Extra extra) {
    switch (extra) {
        case Extra::kNone:
            return;
        case Extra::kSound0:
            f.PlayCharacterSE(0);
            return;
        case Extra::kSound5:
            f.PlayCharacterSE(5);
            return;
        case Extra::kReleaseClear:
            // An orbiting object launches itself when it sees this signal. Left at 1 from an
            // earlier release, it would send off the objects of the new 412 or 414 before that
            // move's own release frame.
            f.releaseOrbiters = 0;
            return;
        case Extra::kGuardedUp:
            // Below level 3 the field is not touched, so protection still running from before is
            // neither shortened nor cleared here.
            if (f.skillLevels[kGuardedCard] >= 3)
                f.strikeInvulnerable = 2;
            return;
        case Extra::kHitsByLevel:
            // The higher level is tested first, because level 3 also passes the test for 2. Levels
            // 0 and 1 give 3 hits, level 2 gives 4, level 3 and above give 5.
            f.hitCounter = f.skillLevels[kHitsCard] >= 3 ? 5 : f.skillLevels[kHitsCard] >= 2 ? 4 : 3;
            return;
        case Extra::kTallyClear:
            // Makes the tally count from the start of 609 or 659, without the damage taken before
            // the card.
            f.damageTally = 0;
            return;
        case Extra::kSweepValues:
            f.actionValues[0] = 300.0f;
            f.actionValues[1] = -350.0f;
            return;
        case Extra::kZeroValues01:
            f.actionValues[0] = 0.0f;
            f.actionValues[1] = 0.0f;
            return;
        case Extra::kZeroValue0:
            f.actionValues[0] = 0.0f;
            return;
        case Extra::kKeepSpeeds:
            // Both speeds have been through the row's shares of 0.2 by now: if vx was 10 before
            // the scaling, actionValues[0] receives 2.
            f.actionValues[1] = f.vy;
            f.actionValues[0] = f.vx;
            return;
        case Extra::kStoryDash:
            // The row of 798 stops her first, so these speeds have to be set here, after the
            // motion step; set earlier they would be lost to the stop.
            f.vx = 15.0f;
            f.vy = 0.0f;
            f.ay = 0.5f;
            return;
    }
}

// Turns one row into field writes. Columns holding a keep mark are skipped, so those fields carry
// over from the previous action. The motion must come first, because the fixed speed, the gravity
// and the extra build on or replace what it leaves.
void ApplyStart(Kitterby& f, const ActionStart& row) {
    // The sound of 798 comes before its stop.
    if (row.extra == Extra::kStoryDash)
        f.PlayCharacterSE(5);
    // The shared step is given a share of 1, and the row's own shares are applied right after it,
    // which lets x and y differ.
    ApplyStartMotion(f, row.motion, 1.0f);
    if (row.motion == StartMotion::kScale) {
        // For 502 and 503, with shares 0.5 and 0.2, a vx of 10 becomes 5 and a vy of 5 becomes 1.
        f.vx *= row.xShare;
        f.vy *= row.yShare;
    }
    // A fixed speed replaces whatever the motion left, whether kept or scaled: 305, 408 and 418
    // keep their motion but begin with a vx of 9.
    if (row.xSpeed != kSame)
        f.vx = row.xSpeed;
    if (row.gravity != kSame)
        f.ay = row.gravity;
    // Rows with 1 start with a result already standing. ReArmEvery is the step that puts a
    // standing result back to 0 so that a move can hit again.
    if (row.hitResult != kKeep)
        f.hitResult = row.hitResult;
    if (row.hits != kKeep)
        f.hitCounter = row.hits;
    if (row.skill != kKeep)
        f.skillIndex = row.skill;
    if (row.airborne != kKeep)
        f.dashMomentum = static_cast<uint8_t>(row.airborne);
    if (row.flag != kKeep)
        f.actionFlags[0] = static_cast<uint8_t>(row.flag);
    // A mask of 0 names no counter, so such a row leaves the counts of the previous action in
    // place.
    ClearActionCounters(f, row.counters);
    ApplyExtra(f, row.extra);
}

}  // namespace

// Picks one of three sources of start values: the cases written out here, then a table row, then
// the framework's common start. They are exclusive, so a new row also takes its id away from the
// common values and must set everything the action relies on.
void Kitterby::OnActionStart() {
    switch (action) {
        case kActionWalkForward:
        case kActionWalkBack:
            // Only the x speed is cleared. Both walks set their moving speed later, as sequence 1
            // begins, so the opening sequence starts from rest.
            vx = 0.0f;
            return;
        case 214:
            // Returns without setting anything, so 214 begins with the speeds and gravity she
            // already had. Without this case the id, having no row, would take the common start.
            return;
        case 217:
            ResetRenderState();
            BeginFlight(*this, kFlightPivotY, kSteeredFlightSpeed);
            return;
        default:
            break;
    }
    // Id 0 fills the rows' unused places, so standing never has a row.
    const ActionStart* row = action != kActionStand ? FindStartRow(kStarts, action) : nullptr;
    // A row ends the start here, so no common value can overwrite a column the row deliberately
    // kept.
    if (row != nullptr) {
        ApplyStart(*this, *row);
        return;
    }
    // Reached by standing, whose id 0 is excluded from the lookup, and by ids without a row, such
    // as the fall 71.
    OnCommonActionStart();
}
