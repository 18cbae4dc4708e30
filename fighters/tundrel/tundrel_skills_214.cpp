// Tundrel's skills of his third move slot (214 with B or C): the creature scatter 540 / 541 on the
// ground and 542 / 543 in the air (812: hovering creatures from the B forms, walking ones from the
// C forms, more with card 102's level); the mist flight 545 / 546 from the ground and 547 / 548 from
// the air (card 106): he fades into mist (sequence 0), travels steered by the stick while the button
// is held (1), takes shape again in the air (2) and falls, shedding mist (817) all the while; the
// missile volley 550 / 551 (card 110): homing missiles (822) from the frame's box point every fifth
// frame. Also the airborne rapid fire 562, which no input starts (its shots 808 have no behaviour of
// their own).
//
// Fields: actionFlags[0] the button held; the mist flight's actionValues[0] the radius of the
// circling spirits (it rises, then falls), [1] its change, [2] a draw kept for them, [3], [4] the
// steered speeds, actionCounters[0] 1 once the radius fell back, [1] the frames travelled; the
// volley's actionCounters[0] its frame count, [1] the missiles fired.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

constexpr int16_t kRapidShot = 808;
constexpr int32_t kVoiceCreatures = 13;
constexpr int32_t kVoiceMist = 19;
constexpr int32_t kVoiceShape = 20;
constexpr int32_t kVoiceMissile = 26;
constexpr int32_t kVoiceRapid = 9;
constexpr int8_t kCreatureIndex = 2;
constexpr int8_t kMistIndex = 6;
constexpr int8_t kMissileIndex = 10;

// The creatures of each form (the card's level and 6 on the ground, and 2 in the air), each drawing
// its two parameters in order: the B forms' hover off with a speed and a bob, the C forms' are
// thrown up to walk.
void ScatterCreatures(Tundrel& f) {
    const int level = f.Lv(kCreatureIndex);
    const bool air = f.action >= 542;
    const int n = level + (air ? 2 : 6);
    for (int i = 0; i < n; ++i) {
        float p0 = 0.0f;
        float p1 = 0.0f;
        float sequence = 0.0f;
        switch (f.action) {
            case 540:
                p0 = static_cast<float>(RandomSigned(50)) * 0.1f + 5.0f;
                p1 = static_cast<float>(RandomSigned(14) - 7);
                break;
            case 541:
                p0 = static_cast<float>(-RandomSigned(45) - 10);
                p1 = static_cast<float>(RandomSigned(6) + 6);
                sequence = 2.0f;
                break;
            case 542:
                p0 = static_cast<float>(RandomSigned(20)) * 0.1f + 8.0f;
                p1 = static_cast<float>(RandomSigned(14) - 7);
                break;
            default:
                p0 = static_cast<float>(-RandomSigned(15) - 30);
                p1 = static_cast<float>(RandomSigned(3) + 6);
                sequence = 2.0f;
                break;
        }
        f.SpawnObject(kCreature, f.AheadX(43.0f), f.y + 116.0f, f.direction, 1, p0, p1, sequence);
    }
}

// A particle of mist of speed v (drawn by `speed`): its angle, v, then its offsets up and across
// (the offset across is not turned with him).
template <typename Speed>
void ShedMist(Tundrel& f, Speed speed) {
    const auto angle = static_cast<float>(RandomSigned(360));
    const auto v = static_cast<float>(speed());
    const auto up = static_cast<float>(RandomSigned(60));
    const auto across = static_cast<float>(RandomSigned(60));
    f.SpawnObject(kMist, f.x + across - 30.0f, f.y + up + 30.0f, f.direction, 1, angle, v, 5.0f);
}

// The frames travelled, shortened by the card's level for the reappearing.
int16_t ShapeFrames(const Tundrel& f) {
    const int level = f.Lv(kMistIndex);
    const int16_t travelled = f.actionCounters[1];
    if (f.SkillIsC())
        return static_cast<int16_t>(travelled / (level >= 4 ? 4 : level == 3 ? 3 : 2));
    const float d = level >= 4 ? 3.0f : level == 3 ? 2.5f : 2.0f;
    return static_cast<int16_t>(TruncToInt(static_cast<float>(travelled) / d));
}

}  // namespace

void Tundrel::UpdateCreatureScatter() {
    const bool air = action >= 542;
    // 1.
    if (!air || sequenceIndex == 1) {
        CheckGroundLost();
    } else {
        vy -= ay;
        if (HasLanded()) {
            ClearMotion();
            y = GetFloorHeight();
            NextSequence();
            return;
        }
    }
    // 3.
    if (SkillStepStands())
        return;
    if (SequenceBegins(1)) {
        SetAction(air ? kActionFall : kActionStand);
        return;
    }
    // 4.
    if (FrameBegins(0, 6)) {
        AddCardGaugeScaled(50);
        ConsumeSpirit(200, 120);
        hitResult = 1;
        ScatterCreatures(*this);
        PlayCharacterSE(kVoiceCreatures);
    }
    // 5. The air forms hang until then.
    if (air && FrameBegins(0, 9))
        ay = 0.5f;
}

void Tundrel::UpdateMistFlight() {
    const bool c = SkillIsC();
    const int level = Lv(kMistIndex);
    // 1.
    airSkillLock = 1;
    WatchSkillButton();
    // 2.
    if (sequenceIndex >= 2) {
        vy -= ay;
        if (HasLanded()) {
            SetAction(kActionStandAlt);
            ClearMotion();
            y = GetFloorHeight();
            return;
        }
    }
    // 3.
    if (StepAnimationInto(kActionFall))
        return;
    // 4. Fading out.
    if (sequenceIndex == 0) {
        if (frameIndex == 2 && frameTimer >= (c ? 13 : 3) && level >= 3)
            NextFrame();
        if (FrameBegins(0, 3)) {
            AddCardGaugeScaled(50);
            ConsumeSpirit(200, 120);
            actionValues[2] = static_cast<float>(RandomSigned(45));
            actionValues[0] = 10.0f;
            actionValues[1] = 15.0f;
            hitResult = 1;
            PlayCharacterSE(kVoiceMist);
        }
        if (frameIndex >= 2 && sequenceElapsed % 2 == 0)
            ShedMist(*this, [c] { return c ? RandomSigned(3) + 1 : RandomSigned(5) + 5; });
        if (frameIndex == 3)
            colour = (colour & 0x00FFFFFFu) | static_cast<uint32_t>(std::max(0, static_cast<int32_t>(colour >> 24) - 15))
                                                  << 24;
        return;
    }
    // 5. Travelling.
    if (sequenceIndex == 1) {
        if (sequenceElapsed % 2 == 0)
            ShedMist(*this, [c] { return c ? RandomSigned(5) + 5 : RandomSigned(3) + 1; });
        ++actionCounters[1];
        if (actionCounters[0] == 0) {
            actionValues[0] += actionValues[1];
            actionValues[1] -= 0.75f;
            if (actionValues[1] <= 0.0f) {
                actionValues[1] = 0.0f;
                actionCounters[0] = 1;
            }
        }
        if (actionCounters[0] == 1) {
            actionValues[1] += 0.15f;
            actionValues[0] -= actionValues[1];
            if (actionFlags[0] == 0 || sequenceElapsed >= level * 20 + 40) {
                colour |= 0xFF000000u;
                PlayCharacterSE(kVoiceShape);
                actionValues[0] = 0.0f;
                NextSequence();
                vx *= 0.3f;
                vy = 10.0f;
                ay = 0.5f;
                actionCounters[1] = ShapeFrames(*this);
                return;
            }
        }
        // Steering by the stick; the B form cannot steer at level 0.
        const float a = c ? static_cast<float>(level) * 0.02f + 0.03f : static_cast<float>(level) * 0.05f;
        actionValues[3] += static_cast<float>(stickX) * a * static_cast<float>(direction);
        actionValues[4] -= static_cast<float>(stickY) * a;
        actionValues[3] = std::clamp(actionValues[3], -10.0f, 10.0f);
        actionValues[4] = std::clamp(actionValues[4], -10.0f, 10.0f);
        vx = actionValues[3];
        vy = y >= 300.0f && actionValues[4] > 0.0f ? 0.0f : actionValues[4];
        return;
    }
    // 6. Taking shape for as long as a share of the travel.
    if (sequenceIndex == 2 && sequenceElapsed >= actionCounters[1])
        NextSequence();
}

void Tundrel::UpdateMissileVolley() {
    // 1.
    CheckGroundLost();
    // 2. A missile every fifth frame from the frame's box point.
    const bool strong = Lv(kMissileIndex) >= 3;
    const int16_t volley = static_cast<int16_t>(SkillIsC() ? (strong ? 5 : 4) : (strong ? 3 : 2));
    if (actionCounters[0] >= 1 && actionCounters[1] < volley) {
        if (actionCounters[0] % 5 == 1) {
            ++actionCounters[1];
            PlayCharacterSE(kVoiceMissile);
            const auto turn = static_cast<float>(20 - RandomSigned(40));
            SpawnObject(kMissile, BoxPointX(), BoxPointY(), direction, 1, turn, 5.0f, 0.0f);
        }
        ++actionCounters[0];
    }
    // 3.
    if (StepAnimationInto(kActionFall))
        return;
    // 4.
    if (FrameBegins(0, 6)) {
        AddCardGaugeScaled(50);
        ConsumeSpirit(200, 120);
        actionValues[2] = static_cast<float>(RandomSigned(45));
        hitResult = 1;
        actionCounters[0] = 1;
    }
}

void Tundrel::UpdateRapidFire() {
    // It has no start values of its own; the button it watches is C.
    if (sequenceIndex == 5)
        CheckGroundLost();
    vy -= ay;
    if (GetFloorHeight() >= y + vy && vy < 0.0f && sequenceIndex < 5) {
        SetSequence(5);
        ay = 0.0f;
        airActionCount = 0;
        y = GetFloorHeight();
        ClearMotion();
        return;
    }
    if (sequenceIndex <= 1 && buttons[2] == 0)
        actionFlags[0] = 0;
    if ((sequenceIndex == 2 || sequenceIndex == 3) && actionCounters[0] >= 1) {
        if (actionCounters[0] % 4 == 1) {
            AddCardGaugeScaled(10);
            hitResult = 1;
            const Character* o = Opponent();
            float aim = 0.0f;
            if (o != nullptr)
                aim = -Atan2Deg(o->y - y, (o->x - x) * static_cast<float>(direction));
            actionCounters[2] = static_cast<int16_t>(std::clamp(TruncToInt(aim), -10, 10));
            PlayCharacterSE(kVoiceRapid);
            const auto spread = static_cast<float>(RandomU32() % 60u);
            const auto kind = static_cast<float>(RandomSigned(4));
            SpawnObject(kRapidShot, AheadX(44.0f), y + 85.0f, direction, 1,
                        static_cast<float>(actionCounters[2]) + 30.0f - spread, 15.0f, kind);
        }
        ++actionCounters[0];
    }
    if (SkillStepStands())
        return;
    if (SequenceBegins(5)) {
        SetAction(kActionFall);
        return;
    }
    if (sequenceIndex == 1 && sequenceElapsed >= 5 && (actionFlags[0] == 0 || sequenceElapsed >= 26))
        NextSequence();
    if (SequenceBegins(1) && actionFlags[0] == 1) {
        SpawnEffect(kChargeFlash, AheadX(-23.0f), y + 107.0f, direction, 1);
        SpawnObject(kRapidShot, AheadX(-23.0f), y + 107.0f, direction, 1, 0.0f, 0.0f, 4.0f);
    }
    if (FrameBegins(2, 2)) {
        actionCounters[0] = 1;
        ConsumeSpirit(200, 120);
    }
    if (sequenceIndex == 3 && ((sequenceElapsed >= 11 && actionFlags[0] == 0) || sequenceElapsed >= 26))
        NextSequence();
    if (FrameBegins(4, 5))
        ay = 0.6f;
}
