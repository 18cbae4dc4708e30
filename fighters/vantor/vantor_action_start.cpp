// Vantor's start values: what every action of the fighter sets at the moment it begins, before its
// first frame (SetAction and SetActionSequence run OnActionStart, a restart of the running action
// included). Ids it does not list take the common start values.
#include <array>

#include "fighter/action_start_steps.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/vantor/vantor.h"
#include "fighters/vantor/vantor_effect_ids.h"

namespace {

// No row needs -1 as a real value, so it is free to mean keep. A field that had to hold -1 would
// need another marker.
constexpr int8_t kKeep = -1;       // a byte field the row leaves as it was
constexpr float kSame = -1000.0f;  // a speed the row leaves as it was

// Per-action scratch a row clears: bit n is actionCounters[n].
enum Counters : uint8_t {
    // The names count from one and the bits from zero: kCounter1 is bit 0 and stands for
    // actionCounters[0], kCounter5 is bit 4 and stands for actionCounters[4].
    kCounter1 = 0x01,
    kCounter2 = 0x02,
    kCounter3 = 0x04,
    kCounter4 = 0x08,
    kCounter5 = 0x10,
    // Bits 0, 1 and 3, which is 0x0B. The third counter is left out, so 404 and 406 add kC3 to
    // have it cleared too.
    kTheCounters = kCounter1 | kCounter2 | kCounter4,
};

// One row of the attack tables (normals, skills, spell cards); the ids of a row share every value.
struct AttackStart {
    // The row of 600, 601, 602, 605 and 606 fills all five places and so has no closing 0; a
    // lookup must stop at the end of the array as well. Shorter lists get their zeros from the
    // aggregate initialisation.
    std::array<int16_t, 5> ids;  // 0 ends the list
    StartMotion motion;
    float scale;  // of kScale
    float xSpeed;
    float ySpeed;
    float gravity;
    int8_t skillIndex;  // the skill card whose learned level scales the damage
    int8_t hitResult;
    int8_t hitCounter;
    int8_t sliding;  // 0: the start ends a dash slide
    int8_t counted;  // hitWindowCounted: 1 when the action's hit does not count toward the window
    uint8_t counters;
    int8_t actionFlag;  // 1: the handler clears it when the button is let go early
    bool clearsValue;   // actionValues[0] = 0
};

using M = StartMotion;
constexpr float k_ = kSame;
constexpr int8_t K = kKeep;
constexpr uint8_t kC1 = kCounter1, kC2 = kCounter2, kC3 = kCounter3, kC5 = kCounter5, kCs = kTheCounters;

// clang-format off
constexpr AttackStart kAttackStarts[] = {
    // ids                  motion                 scale  xSpeed ySpeed gravity skill hit hits slide counted counters             flag value
    // Normals.
    {{300, 301, 320, 330},  M::kStopUnlessSliding, 0.0f,  k_,    k_,    k_,     K,    0,  1,   K,    0,      0,                   K,   false},
    {{302},                 M::kStopUnlessSliding, 0.0f,  k_,    k_,    k_,     K,    0,  1,   0,    0,      0,                   1,   false},
    {{303},                 M::kStopUnlessSliding, 0.0f,  k_,    k_,    k_,     K,    0,  6,   K,    0,      0,                   K,   false},
    {{304},                 M::kStop,              0.0f,  k_,    k_,    k_,     K,    0,  1,   0,    0,      0,                   1,   false},
    {{305},                 M::kKeep,              0.0f,  15.0f, k_,    k_,     K,    0,  1,   0,    0,      kC5,                 K,   false},
    {{306},                 M::kKeep,              0.0f,  k_,    k_,    k_,     K,    0,  1,   K,    0,      kC1,                 K,   false},
    {{307},                 M::kStop,              0.0f,  k_,    k_,    k_,     K,    0,  1,   K,    0,      kC1,                 K,   false},
    {{308, 309},            M::kKeep,              0.0f,  k_,    k_,    k_,     K,    0,  1,   K,    0,      0,                   K,   false},
    {{310},                 M::kKeep,              0.0f,  15.0f, k_,    0.5f,   K,    0,  3,   K,    0,      kC1,                 K,   false},
    {{321},                 M::kKeep,              0.0f,  k_,    k_,    k_,     K,    0,  1,   0,    0,      0,                   K,   false},
    {{322},                 M::kStopUnlessSliding, 0.0f,  k_,    k_,    k_,     K,    0,  1,   0,    0,      kC5,                 K,   false},
    {{400, 401, 410, 412},  M::kStop,              0.0f,  k_,    k_,    k_,     K,    0,  K,   K,    1,      kCs | kC5,           1,   false},
    {{402},                 M::kStop,              0.0f,  k_,    k_,    k_,     K,    0,  K,   K,    1,      kCs | kC5,           K,   false},
    {{404, 406},            M::kScale,             0.2f,  k_,    k_,    0.0f,   K,    0,  K,   K,    1,      kCs | kC3 | kC5,     1,   false},
    {{408},                 M::kKeep,              0.0f,  14.0f, 0.0f,  0.0f,   K,    0,  1,   0,    0,      0,                   K,   false},
    {{414, 416},            M::kScale,             0.25f, k_,    k_,    k_,     K,    0,  K,   K,    1,      kCs | kC5,           1,   false},
    {{418},                 M::kKeep,              0.0f,  8.5f,  0.0f,  0.0f,   K,    0,  1,   0,    0,      0,                   K,   false},
    // Skills: the skill card index is the move slot + 4 x the variant.
    {{500, 501},            M::kStop,              0.0f,  k_,    k_,    k_,     0,    0,  K,   K,    1,      kCs,                 1,   false},
    {{502, 503, 512, 513},  M::kScale,             0.25f, k_,    k_,    k_,     0,    0,  K,   K,    1,      kCs,                 1,   false},
    {{505, 506},            M::kStop,              0.0f,  k_,    k_,    k_,     4,    0,  K,   K,    1,      kCs,                 1,   false},
    {{507, 508},            M::kScale,             0.25f, k_,    k_,    k_,     4,    0,  K,   K,    1,      kCs,                 1,   false},
    {{510, 511},            M::kStop,              0.0f,  k_,    k_,    k_,     8,    0,  K,   K,    1,      kCs,                 1,   false},
    {{520, 521},            M::kStop,              0.0f,  k_,    k_,    k_,     1,    0,  K,   K,    1,      0,                   K,   false},
    {{522, 523},            M::kScale,             0.25f, k_,    k_,    k_,     1,    0,  K,   K,    1,      0,                   K,   false},
    {{525, 526},            M::kStop,              0.0f,  k_,    k_,    k_,     5,    0,  K,   K,    1,      kC1 | kC2 | kC5,     K,   false},
    {{527, 528},            M::kScale,             0.1f,  k_,    k_,    0.0f,   5,    0,  K,   K,    1,      kC1 | kC2 | kC5,     K,   false},
    {{530, 531},            M::kStop,              0.0f,  k_,    k_,    k_,     9,    0,  K,   K,    1,      0,                   K,   false},
    {{540},                 M::kStop,              0.0f,  k_,    k_,    k_,     2,    0,  1,   0,    0,      0,                   K,   false},
    {{541},                 M::kStop,              0.0f,  k_,    k_,    k_,     2,    0,  99,  0,    0,      kC1 | kC3,           K,   false},
    {{545, 546},            M::kStop,              0.0f,  k_,    k_,    k_,     6,    1,  1,   0,    1,      0,                   K,   false},
    {{550, 551},            M::kStop,              0.0f,  k_,    k_,    k_,     10,   0,  0,   0,    1,      0,                   K,   false},
    {{560, 561},            M::kKeep,              0.0f,  0.0f,  0.0f,  0.0f,   3,    0,  1,   K,    0,      0,                   K,   false},
    {{565, 566},            M::kKeep,              0.0f,  0.0f,  0.0f,  0.0f,   7,    0,  1,   0,    0,      kC1 | kC2 | kC3,     1,   false},
    {{570, 571, 572, 573},  M::kStop,              0.0f,  k_,    k_,    k_,     11,   0,  K,   K,    1,      0,                   1,   false},
    // Spell cards.
    {{600, 601, 602, 605, 606}, M::kStop,          0.0f,  k_,    k_,    k_,     K,    1,  K,   K,    1,      kC1 | kC2,           K,   false},
    {{604},                 M::kStop,              0.0f,  k_,    k_,    k_,     K,    1,  K,   K,    1,      0,                   K,   false},
    {{607, 657},            M::kStop,              0.0f,  k_,    k_,    k_,     K,    0,  K,   K,    1,      0,                   K,   true},
    {{608, 658},            M::kStop,              0.0f,  k_,    k_,    k_,     K,    1,  K,   K,    1,      kC1 | kC2 | kC3,     K,   false},
    {{609},                 M::kStop,              0.0f,  k_,    k_,    k_,     K,    1,  K,   K,    1,      kC1 | kC2 | kC5,     K,   false},
    {{610},                 M::kStop,              0.0f,  k_,    k_,    k_,     K,    1,  K,   K,    1,      kC1 | kC2,           K,   false},
    {{612},                 M::kStop,              0.0f,  k_,    k_,    k_,     K,    0,  5,   0,    1,      0,                   K,   false},
    {{614},                 M::kKeep,              0.0f,  0.0f,  0.0f,  0.0f,   K,    0,  K,   K,    0,      kC1,                 K,   false},
    {{616},                 M::kStop,              0.0f,  k_,    k_,    k_,     K,    0,  5,   0,    1,      0,                   K,   true},
    {{619},                 M::kStop,              0.0f,  k_,    k_,    k_,     K,    0,  K,   0,    0,      0,                   K,   true},
    {{650, 651},            M::kStop,              0.0f,  k_,    k_,    0.25f,  K,    1,  K,   K,    1,      kC1 | kC2,           K,   false},
    {{669},                 M::kStop,              0.0f,  k_,    k_,    k_,     K,    1,  K,   K,    1,      kC1 | kC2 | kC3,     K,   true},
};
// clang-format on

// The hurt actions that fly on the hit's knock-back, each with its own gravity.
struct KnockbackStart {
    int16_t id;
    float gravity;
    int16_t counter;  // actionCounters[0] (70 takes the side of its flight), or kKeep
};

constexpr KnockbackStart kKnockbackStarts[] = {
    {70, 0.8f, kKeep}, {71, 0.5f, 7},     {72, 1.3f, kKeep}, {73, 0.8f, 7},
    {74, 0.8f, kKeep}, {75, 0.8f, kKeep}, {77, 0.8f, kKeep}, {88, 0.8f, 7},
};

const KnockbackStart* FindKnockbackStart(int16_t id) {
    for (const KnockbackStart& row : kKnockbackStarts)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Equal to walkSpeed in kVantorBasics but a constant of its own, so a change to his walking speed
// has to be made in both places.
constexpr float kWalkSpeed = 4.5f;
constexpr int16_t kBodyPivotY = 85;
constexpr float kFlightPivotY = 95.0f;
constexpr float kLowKickPivotY = 105.0f;
constexpr float kFlightSpeedCap = 10.0f;

constexpr int32_t kEffectShard = 201;
constexpr int32_t kShardCount = 5;
constexpr int32_t kEffectGroundDust = 58;
constexpr int32_t kEffectImpactRing = 38;
constexpr int32_t kEffectImpactFlash = 59;
constexpr int32_t kSoundImpact = 22;
constexpr int32_t kSoundDeclare = 23;
constexpr int16_t kObjectTrapSeed = 816;
constexpr int8_t kStoryCardBackground = 6;

void Stop(Vantor& f) {
    f.ClearMotion();
}

// The motion step runs first so that the row's own speeds have the last word: 650 stops and then
// takes gravity 0.25, and 404 scales its motion by 0.2 and then sets gravity to 0. hitResult and
// hitWindowCounted have no keep value and are written for every row.
void ApplyAttackStart(Vantor& f, const AttackStart& row) {
    ApplyStartMotion(f, row.motion, row.scale);
    if (row.xSpeed != kSame)
        f.vx = row.xSpeed;
    if (row.ySpeed != kSame)
        f.vy = row.ySpeed;
    if (row.gravity != kSame)
        f.ay = row.gravity;
    // Normals and spell cards carry kKeep here, so this step leaves the index as it stood. The
    // skills write theirs, for example 4 for 505, which is slot 0 plus 4 times variant 1.
    if (row.skillIndex != kKeep)
        f.skillIndex = row.skillIndex;
    f.hitResult = row.hitResult;
    if (row.hitCounter != kKeep)
        f.hitCounter = row.hitCounter;
    // Rows hold 0 or kKeep here, so this can end a slide but not begin one. 302 and 322 stop
    // unless sliding and also end the slide, so the clear has to come after the motion step.
    if (row.sliding != kKeep)
        f.dashMomentum = static_cast<uint8_t>(row.sliding);
    // 300 gets 0, so its hit can still count toward the window, while 400 gets 1 and is treated as
    // already dealt with.
    f.hitWindowCounted = row.counted;
    ClearActionCounters(f, row.counters);
    if (row.actionFlag != kKeep)
        f.actionFlags[0] = static_cast<uint8_t>(row.actionFlag);
    if (row.clearsValue)
        f.actionValues[0] = 0.0f;
}

void KeepOnStage(Vantor& f) {
    f.clampToStage = 1;
    f.snapToFloor = 1;
}

void SpawnShards(Vantor& f) {
    for (int32_t i = 0; i < kShardCount; ++i)
        f.SpawnEffect(kEffectShard, f.x, f.y + 100.0f, f.direction, kLayerFront);
}

// Shows the stored pivot, which outlives the action that stored it. 76 stores (0, 85) just before
// the call; 149 stores nothing and takes over whatever the fields hold, for instance the (0, 85)
// of an earlier 77.
void UseBodyPivot(Vantor& f) {
    f.pivotOffsetX = static_cast<float>(f.pivotX);
    f.pivotOffsetY = static_cast<float>(f.pivotY);
}

// 76 (a hard landing with hit-stop) and 78 (a softer one), in their order.
void StartImpact(Vantor& f, bool hard) {
    KeepOnStage(f);
    CharacterEx::AdvanceWeatherForecast();
    SpawnShards(f);
    // Adds to the counter instead of setting it, so the count runs on from the hurt flight before
    // it: if the 7 that 71 starts with is still there, the impact leaves 8.
    ++f.actionCounters[0];
    if (hard) {
        f.hitStop = 5;
        f.pivotX = 0;
        f.pivotY = kBodyPivotY;
    }
    // Fifty units behind his back whichever way he faces: at x 600 this is 550 facing right and
    // 650 facing left.
    const float behindX = f.x - 50.0f * static_cast<float>(f.direction);
    // Shared by the two impacts because they spawn the pair at different moments: the hard one
    // before the pivot is applied and the motion cleared, the soft one after the camera shake and
    // the sound.
    auto flash = [&f, behindX] {
        f.SpawnEffect(kEffectImpactRing, behindX, f.y + 100.0f, f.direction, kLayerFront);
        f.SpawnEffect(kEffectImpactFlash, behindX, f.y + 100.0f, f.direction, kLayerFront);
    };
    if (hard) {
        flash();
        UseBodyPivot(f);
    }
    f.vx = 0.0f;
    f.vy = 0.0f;
    f.ay = 0.0f;
    f.ShakeCamera(hard ? 6.0f : 4.0f);
    f.PlaySE(kSoundImpact);
    if (!hard)
        flash();
    f.rotationZ = 0.0f;
}

// 89: the hard landing of weather 18.
void StartHardLanding(Vantor& f) {
    KeepOnStage(f);
    CharacterEx::AdvanceWeatherForecast();
    SpawnShards(f);
    // The flag keeps a second follower from being spawned while one is marked as present. It is
    // raised before the spawn, so code run by the spawn already sees it set.
    if (f.followerObjectActive == 0) {
        f.followerObjectActive = 1;
        f.SpawnObject(Vantor::kFollower, f.x, f.y, f.direction, kLayerFront, nullptr, 0);
    }
    f.SpawnEffect(kEffectGroundDust, f.x, 0.0f, f.direction, shared_objects::kLayerBehind);
    f.rotationZ = 0.0f;
}

// Walking, hurt and flight; false for the other ids.
bool StartMovementOrHurt(Vantor& f) {
    if (const KnockbackStart* row = FindKnockbackStart(f.action)) {
        // Speeds count along his facing: walking forward is 4.5 and back -4.5 with no direction
        // factor. The minus therefore turns a knockbackX of 8 into vx -8, a flight backwards,
        // while a negative knockbackX sends him forward.
        f.vx = -f.knockbackX;
        f.vy = f.knockbackY;
        f.ay = row->gravity;
        // Reads the vx set just above, so the side is that of the flight and not of the hit:
        // knockbackX 8 gives -1, -8 gives 1, and 0 gives 0.
        if (f.action == 70)
            f.actionCounters[0] = static_cast<int16_t>(f.vx > 0.0f ? 1 : f.vx < 0.0f ? -1 : 0);
        else if (row->counter != kKeep)
            f.actionCounters[0] = row->counter;
        if (f.action == 77) {
            f.pivotX = 0;
            f.pivotY = kBodyPivotY;
            f.pivotOffsetX = 0.0f;
            f.pivotOffsetY = static_cast<float>(kBodyPivotY);
        }
        KeepOnStage(f);
        f.rotationZ = 0.0f;
        return true;
    }
    switch (f.action) {
        case kActionWalkForward:
            f.vx = kWalkSpeed;
            return true;
        case kActionWalkBack:
            f.vx = -kWalkSpeed;
            return true;
        case 76:
            StartImpact(f, true);
            return true;
        case 78:
            StartImpact(f, false);
            return true;
        case 89:
            StartHardLanding(f);
            return true;
        // Thrown at fixed speeds, so knockbackX and knockbackY play no part here.
        case 145:
            f.vx = -10.0f;
            f.vy = 14.0f;
            f.ay = 0.5f;
            f.actionCounters[0] = 7;
            KeepOnStage(f);
            f.rotationZ = 0.0f;
            return true;
        case 149:
            f.vx = -3.0f;
            f.vy = 17.5f;
            f.ay = 0.5f;
            UseBodyPivot(f);
            KeepOnStage(f);
            return true;
        case 214:
            BeginFlight(f, kFlightPivotY, kFlightSpeedCap);
            return true;
        case 217:
            // Comes first because after BeginFlight it could undo what that call sets up. Apart
            // from this, 217 starts as 214 does.
            f.ResetRenderState();
            BeginFlight(f, kFlightPivotY, kFlightSpeedCap);
            return true;
        default:
            return false;
    }
}

// System cards and story actions; false for the other ids.
bool StartCardOrStoryAction(Vantor& f) {
    switch (f.action) {
        case 695:
        case 696:
        case 697:
        case 698:
            // A system card's hit counts toward the hit window.
            f.hitWindowCounted = 0;
            // The common start runs from here, and returning true keeps OnActionStart from calling
            // it a second time at its end.
            f.OnCommonActionStart();
            return true;
        case 710:
        case 711:
        case 730:
        case 731:
        case 740:
            Stop(f);
            f.actionCounters[0] = 0;
            return true;
        // Unlike the group above, these leave actionCounters[0] at the value it had.
        case 720:
        case 721:
            Stop(f);
            return true;
        // The whole declaration belongs to the start, so it is done before the first frame of 760.
        // Restarting 760 while it runs would repeat it, the life restoration and the sound
        // included.
        case 760:
            Stop(f);
            f.actionCounters[0] = 0;
            f.DeclareCard(-1);
            f.storyCardDeclared = 1;
            f.SetSpellBackground(kStoryCardBackground, -1);
            f.RestoreLife();
            f.PlaySE(kSoundDeclare);
            return true;
        case 797:
            f.actionCounters[0] = 0;
            return true;
        case 798:
            // Has to come before the speeds: a stop after them would take away the forward speed
            // of 12.
            Stop(f);
            f.vx = 12.0f;
            f.actionCounters[0] = 0;
            f.vy = 0.0f;
            f.ay = 0.5f;
            return true;
        default:
            return false;
    }
}

}  // namespace

// Three sources are tried in turn, and the first that knows the action supplies the whole start:
// 71 ends in the knock-back table, 760 in the story switch, 302 in the attack table. An id none of
// them knows, such as dash 200, gets the common start. The field action must already hold the new
// id, since the lookups read it.
void Vantor::OnActionStart() {
    if (StartMovementOrHurt(*this) || StartCardOrStoryAction(*this))
        return;
    if (const AttackStart* row = FindStartRow(kAttackStarts, action)) {
        ApplyAttackStart(*this, *row);
        // Steps that a table row cannot express follow once the row is applied, so what they set
        // has the last word over it.
        if (action == 527 || action == 528)
            SpawnObject(kObjectTrapSeed, x, y, direction, kLayerBehind, 0.0f, 0.0f, 8.0f);
        else if (action == 560 && skillLevels[3] >= 4)
            strikeInvulnerable = 2;
        else if (action == 310) {
            // Written to the sprite's offset directly; pivotX and pivotY keep the body pivot for a
            // later UseBodyPivot.
            pivotOffsetX = 0.0f;
            pivotOffsetY = kLowKickPivotY;
        } else if (action == 609 || action == 610)
            // These declare their card as they start, the card first.
            DeclareSpellCard(x + 24.0f * static_cast<float>(direction), y + 144.0f, true);
        else if (action == 619) {
            // Starts from an empty window, so hits counted in an earlier one do not carry over
            // toward the finisher. The row's counted value of 0 leaves 619's own hit able to
            // count.
            hitWindowTimer = 0;
            hitWindowCount = 0;
        }
        return;
    }
    OnCommonActionStart();
}
