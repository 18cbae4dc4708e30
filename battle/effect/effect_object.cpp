/*
 * Runs the battle's visual effects, with an effect's action id choosing its behaviour. OnCreate
 * sets the starting values; Update first runs a burst of sound and children on the first update,
 * then either a row of the grow-and-fade table or a case of its switch. An effect goes away
 * through End, reached when its animation finishes, its fade runs out or its own rule says so. The
 * random draws come from the match's shared generator, so their number and order must stay the
 * same for a replay to match. Weather orbs also change the shared weather counter.
 */
#include "battle/effect/effect_object.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/character.h"
#include "game/music_front.h"

CEffectManager<EffectObject>* BattleEffectManager = nullptr;

namespace {

// Colour bytes that a fade lowers together with alpha.
constexpr uint32_t kRedGreen = 0x00FFFF00u;
// Taking green and blue away leaves red, so a white effect reddens as it fades. In the same way
// kRedGreen leaves blue, and kBlue leaves yellow.
constexpr uint32_t kGreenBlue = 0x0000FFFFu;
constexpr uint32_t kBlue = 0x000000FFu;

constexpr int16_t kNoSound = -1;
// No group has this index, so the rotation is never drawn.
constexpr int8_t kNoSpin = -1;

// "random n": the generator's next word modulo n, as a signed value so that "random n - m" can go
// below zero.
int32_t RandomMod(uint32_t n) { return static_cast<int32_t>(RandomU32() % n); }
// "dice n": RandomInt of n.
int32_t Dice(uint32_t n) { return static_cast<int32_t>(RandomInt(n)); }

// Children of one id (pairedId 0), or count pairs of id and pairedId alternating.
struct ChildGroup {
    int16_t id = 0;
    int16_t pairedId = 0;
    // With a pairedId this counts pairs: {102, 103, 3} makes six children, in the order 102, 103,
    // 102, 103, 102, 103. Groups left out of a row have count 0 and spawn nothing.
    int16_t count = 0;
    int8_t layer = 1;
};

// What an effect does in its first update before its every-update behaviour: a sound, then its
// children group by group, with "rotation := random 360" drawn before group spinBefore.
struct FirstUpdateBurst {
    int16_t patternId;
    int16_t sound;
    // A group index: id 12 has 1, so its 105 child is spawned first, then the rotation is drawn,
    // then the four 102 children follow. A row without children, such as 14, still draws its
    // rotation when this is 0.
    int8_t spinBefore;
    ChildGroup groups[5];
};

// A row covers only the start of an effect. What the id does in each update comes from
// kGrowAndFade or the switch in Update, so a new id needs an entry there too.
constexpr FirstUpdateBurst kFirstUpdateBursts[] = {
    {1, kNoSound, 0, {{101, 0, 4}}},
    {2, kNoSound, 0, {{101, 0, 6}, {102, 103, 3}}},
    {3, kNoSound, 0, {{100, 0, 1}, {101, 0, 8}, {102, 103, 6}}},
    {4, kNoSound, 0, {{104, 0, 1}, {101, 0, 10}, {102, 103, 6}}},
    {5, kNoSound, 0, {{101, 0, 4}}},
    {6, kNoSound, 0, {{101, 0, 6}, {102, 103, 3}}},
    {7, kNoSound, 0, {{100, 0, 1}, {101, 0, 8}, {102, 103, 3}}},
    {8, kNoSound, 0, {{100, 0, 1}, {101, 0, 10}, {102, 103, 5}}},
    {12, kNoSound, 1, {{105, 0, 1}, {102, 0, 4}}},
    {13, kNoSound, 0, {{106, 0, 1}, {102, 0, 6}}},
    {14, kNoSound, 0, {}},
    {15, kNoSound, 0, {}},
    {16, kNoSound, 0, {}},
    {38, kNoSound, 0, {}},
    {50, kNoSound, kNoSpin, {{101, 0, 4}}},
    {51, kNoSound, kNoSpin, {{103, 0, 4}}},
    {52, 37, kNoSpin, {{101, 0, 3}}},
    {53, 38, kNoSpin, {{104, 0, 1}, {101, 0, 16}, {102, 103, 8}, {200, 0, 6}, {201, 0, 10}}},
    {54, 25, kNoSpin, {{104, 0, 1}, {101, 0, 8}, {102, 103, 4}}},
    {61, 43, kNoSpin, {}},
    {62, 45, kNoSpin, {{113, 0, 1}}},
    {63, 43, kNoSpin, {{60, 0, 1, -1}}},
    {64, 50, kNoSpin, {{104, 0, 1}, {101, 0, 16}, {102, 103, 8}}},
    {65, kNoSound, kNoSpin, {{104, 0, 1}, {101, 0, 16}, {102, 103, 8}}},
    {66, kNoSound, kNoSpin, {{104, 0, 1}, {101, 0, 16}, {102, 103, 8}}},
    {67, kNoSound, kNoSpin, {{104, 0, 1}, {101, 0, 16}, {102, 103, 8}}},
    {68, kNoSound, kNoSpin, {{104, 0, 1}, {101, 0, 16}, {102, 103, 8}}},
    {69, 35, kNoSpin, {}},
    {70, 53, kNoSpin, {}},
    {71, 54, kNoSpin, {}},
};

// The effects whose every update only changes their scale, fades and steps.
enum class ScaleRule {
    AddToEach,    // scale x and scale y each grow by the amount
    AddToX,       // both become scale x + the amount
    MultiplyX,    // both become scale x x the amount
};

struct GrowAndFade {
    int16_t patternId;
    ScaleRule rule;
    float amount;
    int32_t fadeStep;  // 0: no fade
    bool endsBelow;    // the fade ends the effect below the step instead of at or below it
    uint32_t alsoBytes;
};

// An id with a row here never reaches the switch in Update, so a case added there for the same id
// would not run. Rows with fade step 0 last until their animation ends.
constexpr GrowAndFade kGrowAndFade[] = {
    {7, ScaleRule::AddToX, 0.1f, 0, false, 0},
    {8, ScaleRule::AddToX, 0.1f, 0, false, 0},
    {54, ScaleRule::AddToEach, 0.3f, 10, false, 0},
    {58, ScaleRule::AddToX, 0.4f, 20, false, 0},
    {59, ScaleRule::AddToX, 0.4f, 20, false, 0},
    {60, ScaleRule::AddToX, 0.4f, 20, false, kRedGreen},
    {61, ScaleRule::AddToEach, 0.3f, 20, false, kRedGreen},
    {62, ScaleRule::AddToEach, 0.2f, 25, false, kRedGreen},
    {64, ScaleRule::AddToEach, 0.3f, 10, false, 0},
    {65, ScaleRule::AddToEach, 0.3f, 10, false, 0},
    {66, ScaleRule::AddToEach, 0.3f, 10, false, 0},
    {67, ScaleRule::AddToEach, 0.3f, 10, false, 0},
    {68, ScaleRule::AddToEach, 0.3f, 10, false, 0},
    {100, ScaleRule::AddToX, 0.5f, 20, false, kRedGreen},
    {104, ScaleRule::AddToX, 1.25f, 20, false, kRedGreen},
    {105, ScaleRule::AddToX, 0.15f, 15, false, kRedGreen},
    {106, ScaleRule::AddToX, 0.4f, 20, false, kRedGreen},
    {113, ScaleRule::AddToEach, 0.4f, 15, false, kRedGreen},
    {125, ScaleRule::AddToX, 0.2f, 25, true, kRedGreen},
    {135, ScaleRule::AddToX, 0.3f, 15, true, 0},
    {141, ScaleRule::MultiplyX, 0.85f, 15, true, kRedGreen},
    {142, ScaleRule::AddToX, 0.3f, 15, true, 0},
    {150, ScaleRule::AddToX, 0.15f, 15, true, 0},
    {152, ScaleRule::AddToX, 0.15f, 15, true, 0},
    {154, ScaleRule::AddToX, 0.15f, 15, true, 0},
};

// The row of each effect id in a table keyed by pattern id (-1: none), built at compile time so
// that the look-up every effect makes every frame is one index, not a scan of the table.
constexpr int kIndexedIds = 512;
template <typename Row, size_t N>
constexpr std::array<int8_t, kIndexedIds> RowIndexById(const Row (&rows)[N]) {
    // Row numbers are stored as int8_t with -1 for none, hence fewer than 128 rows. An id outside
    // 0 to 511 in a table stops the compile, as the index is built in a constant expression. If an
    // id had two rows, the later one would win.
    static_assert(N < 128);
    std::array<int8_t, kIndexedIds> index{};
    index.fill(-1);
    for (size_t i = 0; i < N; ++i)
        index[static_cast<size_t>(rows[i].patternId)] = static_cast<int8_t>(i);
    return index;
}
constexpr auto kFirstUpdateBurstRows = RowIndexById(kFirstUpdateBursts);
constexpr auto kGrowAndFadeRows = RowIndexById(kGrowAndFade);

template <typename Row, size_t N>
const Row* FindRow(const Row (&rows)[N], const std::array<int8_t, kIndexedIds>& index, int32_t patternId) {
    // The range is tested before the index is read, because ids outside the indexed range are
    // allowed here and simply have no row.
    if (patternId < 0 || patternId >= kIndexedIds || index[static_cast<size_t>(patternId)] < 0)
        return nullptr;
    return &rows[index[static_cast<size_t>(patternId)]];
}

// The fighter a marker's parent belongs to: the parent itself for a fighter, its owner for a
// fighter's object; none for anything else.
Character* OwningFighter(AnimationObject* parent) {
    // The cast gives null for a null parent and for an object of another kind, so callers need
    // only the one null check.
    auto* object = dynamic_cast<AttackObject*>(parent);
    return object != nullptr ? object->owner : nullptr;
}

// The weather orbs' settle: the gauge's cap and the sound of an orb that lands its share.
constexpr int32_t kWeatherGaugeMax = 999;
constexpr int32_t kOrbSettleSound = 26;

}  // namespace

// The usual last step of an update: it moves the animation on and ends the effect when
// StepAnimation reports true.
void EffectObject::Step() {
    if (StepAnimation())
        End();
}

// Returns false once the effect has ended, and the caller must then leave without stepping it.
// From alpha 255 with step 15, 16 updates bring alpha to 15; AtOrBelow ends the effect in the
// 17th, while Below first lowers it to 0 and ends it in the 18th.
bool EffectObject::Fade(int32_t step, FadeEnd end, uint32_t alsoBytes) {
    const int32_t alpha = Alpha();
    if (end == FadeEnd::AtOrBelow ? alpha <= step : alpha < step) {
        End();
        return false;
    }
    // Alpha alone decides when the effect ends; the other bytes are just lowered along with it.
    LowerColourBytes(0xFF000000u | alsoBytes, step);
    return true;
}

void EffectObject::LowerColourBytes(uint32_t bytes, int32_t step) {
    // Each byte is handled by itself, so no borrow runs into its neighbour. Colour FFFFFFFF with
    // bytes FFFFFF00 and step 20 becomes EBEBEBFF.
    for (int shift = 0; shift < 32; shift += 8) {
        if (((bytes >> shift) & 0xFFu) == 0)
            continue;
        // A colour byte that a fighter set below alpha stops at 0 instead of wrapping.
        const int32_t byte = std::max(static_cast<int32_t>((colour >> shift) & 0xFFu) - step, 0);
        colour = (colour & ~(0xFFu << shift)) | (static_cast<uint32_t>(byte) << shift);
    }
}

// Keeps the difference between the two scales, whereas SetScaleFromX makes them equal.
void EffectObject::GrowScale(float d) {
    scaleX += d;
    scaleY += d;
}

void EffectObject::SetScaleFromX(float scale) {
    scaleX = scale;
    scaleY = scale;
}

void EffectObject::RunFirstUpdateBurst() {
    const FirstUpdateBurst* burst = FindRow(kFirstUpdateBursts, kFirstUpdateBurstRows, action);
    if (!burst)
        return;
    if (burst->sound != kNoSound)
        PlaySE(burst->sound);
    // Goes through all five groups, even the empty ones, so that spinBefore takes effect whether
    // or not its group has children.
    for (int8_t group = 0; group < static_cast<int8_t>(std::size(burst->groups)); ++group) {
        if (group == burst->spinBefore)
            rotationZ = static_cast<float>(RandomMod(360));
        const ChildGroup& children = burst->groups[group];
        for (int16_t i = 0; i < children.count; ++i) {
            SpawnEffect(children.id, x, y, direction, children.layer);
            if (children.pairedId != 0)
                SpawnEffect(children.pairedId, x, y, direction, children.layer);
        }
    }
}

// Sets the values that differ from a fresh object's; ids not listed keep theirs. Within a case the
// order of the draws decides which value gets which random number, so moving lines changes the
// picture for the same seed.
void EffectObject::OnCreate() {
    switch (action) {
    case 51:
        SetScaleFromX(2.0f);
        break;
    case 53:
    case 54:
    case 64:
    case 65:
    case 66:
    case 67:
    case 68:
    case 69:
        rotationZ = static_cast<float>(RandomMod(360));
        break;
    case 59:
        rotationZ = 90.0f;
        break;
    case 62:
        SetScaleFromX(0.1f);
        break;
    case 101:
        // The scale falls between 0.1 and 2.09 and each speed between -30 and 29, so the sparks
        // scatter to every side.
        SetScaleFromX(static_cast<float>(RandomMod(200)) * 0.01f + 0.1f);
        vx = static_cast<float>(RandomMod(60) - 30);
        vy = static_cast<float>(RandomMod(60) - 30);
        break;
    case 102:
    case 103: {
        scaleX = static_cast<float>(RandomMod(1400)) * 0.01f + 2.0f;
        scaleY = static_cast<float>(RandomMod(300)) * 0.01f + 1.0f;
        // The speed is 5 to 24. The rotation is the negated angle because a positive rotation goes
        // with a downward velocity, as cases 302 and 303 also have it.
        const int32_t angle = RandomMod(360);
        const auto speed = static_cast<float>(RandomMod(20) + 5);
        vx = CosDegI(angle) * speed;
        vy = SinDegI(angle) * speed;
        rotationZ = static_cast<float>(-angle);
        break;
    }
    case 112:
        SetScaleFromX(3.0f);
        // For UpdateFollowMarker workA is the factor that shrinks to 1, and workB the angle of its
        // pulse. Id 137 starts with workA at 1 and so appears at its normal size.
        workA = 3.0f;
        workB = 0.0f;
        rotationZ = static_cast<float>(Dice(360));
        break;
    case 125:
        // The effect turns with its parent in the parent's sequences 1 and 2 and points the
        // opposite way in 3 and 4. Without such a parent the rotation is left alone.
        if (parent != nullptr && parent->action == 214) {
            if (parent->sequenceIndex == 1 || parent->sequenceIndex == 2)
                rotationZ = parent->rotationZ;
            else if (parent->sequenceIndex == 3 || parent->sequenceIndex == 4)
                rotationZ = parent->rotationZ + 180.0f;
        }
        break;
    case 135:
        rotationX = 80.0f;
        break;
    case 136:
        scaleX = static_cast<float>(Dice(15)) * 0.1f + 0.5f;
        SetAlpha(0);
        scaleY = static_cast<float>(Dice(10)) * 0.1f + 1.0f;
        break;
    case 137:
        SetScaleFromX(1.0f);
        workA = 1.0f;
        workB = 0.0f;
        rotationZ = static_cast<float>(Dice(360));
        break;
    case 138:
        rotationZ = static_cast<float>(Dice(360));
        SetScaleFromX(2.0f);
        break;
    case 140:
        // The growth per update, halved when it is applied; see case 140 of Update.
        workA = 1.0f;
        rotationZ = static_cast<float>(Dice(360));
        rotationX = static_cast<float>(Dice(140) - 70);
        rotationY = static_cast<float>(Dice(140) - 70);
        break;
    case 142:
        workA = 1.0f;
        break;
    case 150:
    case 152:
    case 154:
        workA = 0.0f;
        break;
    case 151:
    case 153:
    case 155:
        // Here workA is the phase: 0 while the glow brightens from alpha 0, 1 once it has been
        // full.
        workA = 0.0f;
        SetAlpha(0);
        break;
    case 160:
        rotationZ = static_cast<float>(Dice(360));
        vy = static_cast<float>(Dice(30)) * 0.1f + 6.0f;
        vx = static_cast<float>(Dice(50)) * 0.1f + 10.0f;
        // Two pieces each of 162, 163 and 164 and one 165. They are spawned at creation, as id 160
        // has no row in the burst table.
        for (int32_t piece : {162, 162, 163, 163, 164, 164, 165})
            SpawnEffect(piece, x, y, direction, 1);
        PlaySE(58);
        break;
    case 161:
        rotationZ = static_cast<float>(Dice(360));
        vy = 0.0f;
        break;
    case 162:
    case 163:
    case 164:
        rotationZ = static_cast<float>(Dice(360));
        SetScaleFromX(static_cast<float>(Dice(60)) * 0.01f + 0.7f);
        // workA becomes the piece's alpha loss per update and workB its spin in degrees, which may
        // go either way.
        workA = static_cast<float>(Dice(6) + 4);
        workB = static_cast<float>(7 - Dice(14));
        vy = static_cast<float>(Dice(120)) * 0.1f + 2.0f;
        vx = static_cast<float>(Dice(300)) * 0.1f + 20.0f;
        break;
    case 165:
    case 200:
    case 201:
        rotationZ = static_cast<float>(Dice(360));
        break;
    case 202:
        SetScaleFromX(static_cast<float>(Dice(100)) * 0.01f + 0.5f);
        rotationZ = static_cast<float>(Dice(360));
        break;
    case 300:
    case 301:
    case 306:
    case 307:
    case 308:
    case 309:
        SetAlpha(0);
        rotationZ = 10.0f;
        break;
    case 302:
    case 303: {
        // 303 is "as 302 with 50 and -50": the speeds change, the angle stays 80 - dice 25.
        const float speed = action == 302 ? 60.0f : 50.0f;
        rotationZ = static_cast<float>(80 - Dice(25));
        vx = CosDeg(rotationZ) * speed;
        vy = SinDeg(rotationZ) * -speed;
        break;
    }
    case 304:
        rotationZ = static_cast<float>(Dice(15) + 30);
        SetAlpha(0);
        break;
    default:
        break;
    }
}

void EffectObject::Update() {
    // Taken before anything else runs, since later steps may change sequenceElapsed.
    const bool firstUpdate = sequenceElapsed == 0;
    if (firstUpdate)
        RunFirstUpdateBurst();
    if (UpdateGrowAndFade())
        return;

    switch (action) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 38:
    case 50:
    case 51:
    case 52:
    case 126:
    case 127:
    case 128:
    case 129:
    case 138:
        Step();
        break;
    case 9:
    case 10:
    case 11:
        if (firstUpdate)
            rotationZ = static_cast<float>(RandomMod(40) - 20);
        Step();
        break;
    case 53:
        rotationZ += 5.0f;
        GrowScale(0.3f);
        if (Fade(10, FadeEnd::AtOrBelow, kRedGreen))
            Step();
        break;
    case 63:
        scaleX += 0.1f;
        scaleY += 0.15f;
        Step();
        break;
    case 69:
    case 70:
        GrowScale(0.3f);
        if (!Fade(15, FadeEnd::AtOrBelow, kGreenBlue))
            break;
        rotationZ -= 25.0f;
        Step();
        break;
    case 71:
        // The first picture shrinks by a fifth per update; the second swells, turns and fades.
        // Both then move on through the same Step.
        if (frameIndex == 0) {
            SetScaleFromX(scaleX * 0.8f);
        } else if (frameIndex == 1) {
            SetScaleFromX(scaleX + 0.3f);
            rotationZ -= 25.0f;
            if (!Fade(15, FadeEnd::AtOrBelow, kBlue))
                break;
        }
        Step();
        break;
    case 101:
        vy -= 1.0f;
        x += vx;
        y += vy;
        // The draw is made only while the spark falls below the floor, because the tests before it
        // cut it off; reordering them would change the sequence of random numbers. A bounce turns
        // a vy of -12 into 6.
        if (vy < 0.0f && y < 0.0f && RandomMod(100) < 15)
            vy = -vy * 0.5f;
        if (!Fade(20, FadeEnd::AtOrBelow, kRedGreen))
            break;
        SetScaleFromX(scaleX * 0.8f);
        if (scaleX <= 0.0f) {
            End();
            break;
        }
        Step();
        break;
    case 102:
    case 103:
        x += direction * vx;
        y += vy;
        if (!Fade(10, FadeEnd::AtOrBelow))
            break;
        // The streak gets thinner and longer as it flies.
        scaleY *= 0.98f;
        scaleX += 0.05f;
        Step();
        break;
    case 112:
    case 137:
        UpdateFollowMarker();
        break;
    case 115:
        if (firstUpdate) {
            rotationZ = static_cast<float>(RandomMod(360));
            SetScaleFromX(2.0f);
        }
        rotationZ += 2.0f;
        // Alpha is held until picture 41 is reached; only from there on does each update take 5
        // away.
        if (frameIndex == 41 && !Fade(5, FadeEnd::Below))
            break;
        Step();
        break;
    case 123:
        if (firstUpdate)
            vy = -10.0f;
        if (!Fade(15, FadeEnd::Below, kRedGreen))
            break;
        y += vy;
        Step();
        break;
    case 124:
        if (firstUpdate)
            vx = -10.0f;
        if (!Fade(15, FadeEnd::Below, kRedGreen))
            break;
        x += direction * vx;
        Step();
        break;
    case 131:
    case 132:
    case 133:
    case 134:
    case 139:
        if (firstUpdate)
            vy = 20.0f;
        // The first update moves by 19 and the 19th by 1, a rise of 190 units in all; after that
        // the effect drifts up by 1 per update.
        vy = std::max(vy - 1.0f, 1.0f);
        SetScaleFromX(std::min(scaleX + 0.1f, 1.0f));
        if (sequenceElapsed >= 60 && !Fade(15, FadeEnd::AtOrBelow))
            break;
        y += vy;
        Step();
        break;
    case 136: {
        scaleX -= 0.005f;
        scaleY += 0.02f;
        y += 15.0f;
        // Alpha follows half a sine wave: 0 at the start, about 127 at count 5, 255 at count 15,
        // and the effect ends at count 30.
        const int32_t degrees = sequenceElapsed * 6;
        SetAlpha(static_cast<int32_t>(SinDegI(degrees) * 255.0f));
        if (degrees >= 180)
            End();
        else
            Step();
        break;
    }
    case 140:
        // Growth is 0.5 in the first update and 0.47 in the second, and it keeps falling, so the
        // ring gains less than 8.4 in scale however long it lasts.
        scaleX += workA * 0.5f;
        workA *= 0.94f;
        scaleY = scaleX;
        if (Fade(5, FadeEnd::Below, kRedGreen))
            Step();
        break;
    case 151:
    case 153:
    case 155:
        // Sixteen updates bring alpha to 240 and the 17th to 255. The next 17 bring it back to 0,
        // and the 35th ends the effect.
        if (workA == 0.0f) {
            if (Alpha() >= 240) {
                SetAlpha(255);
                workA = 1.0f;
            } else {
                SetAlpha(Alpha() + 15);
            }
        } else if (!Fade(15, FadeEnd::Below)) {
            // The glow's two cases of A run one a frame: full in one update, fading from the next.
            break;
        }
        y += 10.0f;
        Step();
        break;
    case 160:
        UpdateCardBurst();
        break;
    case 161:
        if (!Fade(15, FadeEnd::Below))
            break;
        vy -= 0.005f;
        y += vy;
        Step();
        break;
    case 162:
    case 163:
    case 164: {
        const auto fadeStep = static_cast<int32_t>(workA);
        // Tested before the subtraction, so alpha never goes below 0.
        if (Alpha() < fadeStep) {
            End();
            break;
        }
        SetAlpha(Alpha() - fadeStep);
        rotationZ += workB;
        vy -= 0.3f;
        vx *= 0.92f;
        // Looks one step ahead, so the piece turns before it crosses the floor: at y 2 with vy -5
        // it goes up to 7. Unlike the sparks of id 101 it loses no speed.
        if (y + vy <= 0.0f && vy < 0.0f)
            vy = -vy;
        x += direction * vx;
        y += vy;
        Step();
        break;
    }
    case 165:
        if (!Fade(15, FadeEnd::Below))
            break;
        rotationZ -= 15.0f;
        SetScaleFromX(scaleX + 0.3f);
        Step();
        break;
    case 200:
    case 201:
        if (firstUpdate) {
            // The speed is drawn before the angle.
            const auto speed =
                static_cast<float>(action == 200 ? Dice(10) + 5 : Dice(8) + 4);
            const auto angle = static_cast<float>(-Dice(180));
            SetVelocityByAngle(angle, speed);
        }
        // Id 200 falls with twice the gravity and sparkles twice as often as 201, which spins the
        // other way and twice as fast.
        if (action == 200)
            UpdateWeatherOrb(6.0f, 0.5f, 20);
        else
            UpdateWeatherOrb(-12.0f, 0.25f, 10);
        break;
    case 202:
        if (firstUpdate)
            SetVelocityByAngle(static_cast<float>(-Dice(360)), 1.0f);
        vy -= 0.05f;
        // OnCreate gave both scales the same value, so testing scale x is enough for the two of
        // them.
        if (scaleX > 0.0f) {
            scaleX -= 0.01f;
            scaleY -= 0.01f;
        }
        if (!Fade(15, FadeEnd::Below))
            break;
        // Lowered apart from the fade because the step differs: 10 for green and blue against 15
        // for alpha.
        LowerColourBytes(kGreenBlue, 10);
        x += direction * vx;
        y += vy;
        Step();
        break;
    case 300:
        // The result is ignored, so the end of the animation does not end this effect.
        StepAnimation();
        break;
    default:
        // An id without behaviour stays as created until the pool is cleared.
        break;
    }
}

// True means that the id has a row and its update is complete, even if the effect has just ended;
// Update must then do nothing more with it.
bool EffectObject::UpdateGrowAndFade() {
    const GrowAndFade* row = FindRow(kGrowAndFade, kGrowAndFadeRows, action);
    if (!row)
        return false;
    switch (row->rule) {
    case ScaleRule::AddToEach:
        GrowScale(row->amount);
        break;
    case ScaleRule::AddToX:
        SetScaleFromX(scaleX + row->amount);
        break;
    case ScaleRule::MultiplyX:
        SetScaleFromX(scaleX * row->amount);
        break;
    }
    // The scale has already changed when the fade is tested. Id 58 at alpha 255 loses 20 per
    // update for 12 updates, growing by 4.8, and ends in the 13th.
    if (row->fadeStep != 0 && !Fade(row->fadeStep, row->endsBelow ? FadeEnd::Below : FadeEnd::AtOrBelow, row->alsoBytes))
        return true;
    Step();
    return true;
}

// Keeps a marker 100 units above its parent's position for as long as there is a parent, so the
// position is copied again in every update.
void EffectObject::UpdateFollowMarker() {
    if (parent == nullptr) {
        End();
        return;
    }
    x = parent->x;
    y = parent->y + 100.0f;
    // From 3 this reaches 1 in the seventh update. The pulse advances 3 degrees at a time, 120
    // updates a round, and swings the scale of 112 between 0.9 and 1.1 and that of 137 between 1.0
    // and 1.2.
    workA = std::max(workA - 0.3f, 1.0f);
    workB += 3.0f;
    if (action == 137) {
        rotationZ += 1.0f;
        scaleX = (SinDeg(workB) * 0.1f + 1.1f) * workA;
    } else {
        scaleX = (SinDeg(workB) * 0.1f + 1.0f) * workA;
        rotationZ -= 1.0f;
    }
    scaleY = scaleX;

    if (frameIndex == 0) {
        const Character* fighter = OwningFighter(parent);
        // The marker stays while the fighter's comboLimit is 100 or more outside action 99, or
        // while recoveryInvulnerable is above 0. Without a fighter both tests pass, so the fade
        // starts at once.
        const bool limitGone = fighter == nullptr || fighter->comboLimit < 100 || parent->action == 99;
        const bool vulnerable = fighter == nullptr || fighter->recoveryInvulnerable <= 0;
        if (limitGone && vulnerable) {
            // The fade-out starts without changing the picture shown.
            frameIndex = 1;
            frameTimer = 0;
            return;
        }
    } else if (frameIndex == 1) {
        if (!Fade(20, FadeEnd::AtOrBelow, kRedGreen))
            return;
    }
    Step();
}

void EffectObject::UpdateCardBurst() {
    // Flies at its present alpha up to count 24, then fades by 15 per update while it goes on
    // moving.
    if (sequenceElapsed >= 25 && !Fade(15, FadeEnd::Below))
        return;
    // Leaves a trail piece at counts 0, 6, 12 and so on, also during the fade, and on the layer
    // opposite to that of the burst pieces.
    if (sequenceElapsed % 6 == 0)
        SpawnEffect(161, x, y, direction, -1);
    rotationZ += 6.0f;
    vy -= 0.3f;
    vx *= 0.96f;
    if (y + vy <= 0.0f && vy < 0.0f)
        vy = -vy;
    x += direction * vx;
    y += vy;
    Step();
}

void EffectObject::UpdateWeatherOrb(float spin, float gravity, uint32_t sparkleChance) {
    rotationZ += spin;
    vy -= gravity;
    if (Dice(100) < static_cast<int32_t>(sparkleChance))
        SpawnEffect(202, x, y, direction, 1);
    // An orb falling below the floor has a chance at a bounce with half its speed, and its count
    // is put at 60, the edge of the fade, which runs only above 60.
    if (vy < 0.0f && y < 0.0f) {
        if (Dice(100) < 20)
            vy = -vy * 0.5f;
        sequenceElapsed = 60;
    }
    if (sequenceElapsed > 60) {
        if (Alpha() < 15) {
            // The orb pays its share only when its alpha is used up, and leaves here without
            // another step because settling also ends it.
            SettleWeatherGauge();
            return;
        }
        SetAlpha(Alpha() - 15);
    }
    x += direction * vx;
    y += vy;
    Step();
}

// Without weather an orb fills the counter, up to 999; during weather it drains it, but not below
// 1. A share of 40 takes 980 to 999 in the first case and 30 to 1 in the second.
void EffectObject::SettleWeatherGauge() {
    const int32_t share = action == 200 ? 40 : 5;
    const int32_t gauge = BattleStateInstance.weatherCounter;
    int32_t settled;
    if (BattleStateInstance.weather == kWeatherNone)
        settled = std::min(gauge + share, kWeatherGaugeMax);
    else
        settled = gauge > share ? gauge - share : 1;
    BattleStateInstance.weatherCounter = static_cast<int16_t>(settled);
    PlaySE(kOrbSettleSound);
    End();
}
