// Drummel's spell cards of ground waves, the hand vortex and flames: the floor wave 607 (207), a wave
// 857 running along the floor raising bursting pillars; the rushing strike 608 (208), a rush into
// the vortex 858 held in his hand; the leap and dive 609 (209; 659 from the air) with its body glow
// and motes 859, and the stream of motes 658 (no input starts it); the flame rush 610 (210) across
// the screen with the flames 860 circling in front of him; and the growing blade 613 (213), the
// blade 863 growing out in front of him.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_move_steps.h"
#include "fighters/drummel/drummel_object.h"

namespace {

// 607: the wave runs from his feet while the card holds its sequence 3 for 90 frames.
void UpdateFloorWave(Drummel& f) {
    if (f.sequenceIndex <= 3)
        f.ShowSpellBackground();
    if (f.BeginSpellCardFrame(false, 0))
        return;
    if (f.sequenceIndex == 3 && f.sequenceElapsed >= 90) {
        f.NextSequence();
        return;
    }
    if (f.StepSpellCardAnimation(false, 0))
        return;
    if (f.SequenceBegins(1))
        f.DeclareSpell(40, f.AheadX(17.0f), f.y + 297.0f, true);
    if (f.SequenceBegins(3))
        f.SpawnObject(kFloorWave, f.AheadX(82.0f), f.y, f.direction, 1, 0.0f, 0.0f, 8.0f);
}

// 608: a six-frame rush whose strike may hit again five connected frames after its hit, then the
// vortex.
void UpdateRushingStrike(Drummel& f) {
    f.ShowSpellBackground();
    if (f.BeginSpellCardFrame(false, 0))
        return;
    int16_t& connected = f.actionCounters[0];
    switch (f.sequenceIndex) {
        case 1:
            if (f.ReArmSpellAttack(connected, 5, true))
                f.hitCounter = 1;
            if (f.sequenceElapsed >= 6) {
                f.vx *= 0.5f;
                f.NextSequence();
                return;
            }
            break;
        case 2:
            f.vx = std::max(f.vx - 0.1f, 0.0f);
            break;
        case 3:
            f.vx = std::max(f.vx - 0.5f, -3.0f);
            if (f.sequenceElapsed >= 45) {
                f.NextSequence();
                return;
            }
            break;
        case 4:
            f.vx = std::min(f.vx + 0.1f, 0.0f);
            break;
        default:
            break;
    }
    if (f.StepSpellCardAnimation(false, 0))
        return;
    if (f.FrameBegins(0, 3))
        f.DeclareSpell(40, f.AheadX(3.0f), f.y + 120.0f, true);
    if (f.FrameBegins(0, 15)) {
        f.PlayCharacterSE(42);
        f.vx = 17.5f;
    }
    if (f.SequenceBegins(1))
        f.SpawnObject(kHandVortex, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    if (f.FrameBegins(2, 2)) {
        f.PlayCharacterSE(110);
        f.SpawnObject(kHandVortex, f.HandX(), f.HandY(), f.direction, 1, 0.0f, 15.0f, 3.0f);
    }
}

// 613
void UpdateBlade(Drummel& f) {
    f.ShowSpellBackground();
    if (f.StepSpellCard(false, 0))
        return;
    if (f.SequenceBegins(1))
        f.DeclareSpell(40, f.AheadX(3.0f), f.y + 120.0f, false);
    if (f.FrameBegins(2, 0)) {
        f.SpawnObject(kGrowingBlade, f.AheadX(20.0f), f.y + 136.0f, f.direction, 1, 0.0f, 10.0f, 0.0f);
        f.ShakeCamera(5.0f);
    }
}

// 609 (from the floor: a leap first) and 659 (from the air): the fighter hangs still as the card is
// declared, then dives at full speed after five frames, hitting every second connected frame.
void UpdateDive(Drummel& f) {
    const bool fromFloor = f.action == 609;
    if (f.sequenceIndex >= 1 && f.sequenceIndex <= 3)
        f.ShowSpellBackground();
    float& pace = f.actionValues[0];
    switch (f.sequenceIndex) {
        case 4:
            f.CheckGroundLost();
            f.SlowBy(2.0f);
            break;
        case 0:
            if (fromFloor)
                f.vy -= f.ay;
            break;
        case 2:
        case 3:
            if (f.HasLanded()) {
                f.SetSequence(4);
                f.y = f.GetFloorHeight();
                f.vy = 0.0f;
                f.ay = 0.0f;
                return;
            }
            if (f.hitCounter > 0)
                f.ReArmSpellAttack(f.actionCounters[0], 2);
            f.vx = 18.0f * pace;
            f.vy = -10.0f * pace;
            pace = std::min(pace + 0.2f, 1.0f);
            break;
        default:
            break;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (fromFloor) {
        if (f.FrameBegins(0, 2)) {
            f.vy = 13.5f;
            f.ay = 0.3f;
            for (int k = 0; k < 15; ++k) {
                const float a = 24.0f * static_cast<float>(k) + static_cast<float>(RandomInt(10));
                const float s = static_cast<float>(RandomInt(4)) + 12.5f;
                f.SpawnObject(kBodyGlow, f.x, f.y, f.direction,
                              SinDeg(-a) > 0.0f ? DrummelObject::kLayerBehind : uint8_t{1}, a, s, 3.0f);
            }
        }
        if (f.FrameBegins(0, 3)) {
            f.UseCard(0, 0, 60);
            f.ApplySpellCardWeather();
        }
        if (f.FrameBegins(0, 5))
            f.hitResult = 0;
    }
    if (f.SequenceBegins(1)) {
        if (!fromFloor) {
            f.UseCard(0, 0, 60);
            f.ApplySpellCardWeather();
        }
        f.FreezeOpponent(40);
        f.PlaySpellCardSystemSound(kDeclarationSound);
        f.AdvanceWeatherForecast();
        f.SpawnEffect(115, f.AheadX(6.0f), f.y + 135.0f, f.direction, 1);
        f.ClearMotion();
        f.hitResult = 0;
        f.hitCounter = 7;
    }
    if (f.SequenceBegins(2))
        f.PlayCharacterSE(111);
    if (f.FrameBegins(2, 1)) {
        f.SpawnObject(kBodyGlow, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(kBodyGlow, f.x, f.y, f.direction, DrummelObject::kLayerBehind, 0.0f, 0.0f, 1.0f);
        f.SpawnObject(kBodyGlow, f.x, f.y, f.direction, DrummelObject::kLayerBehind, 0.0f, 0.0f, 2.0f);
    }
}

// 658: declared as he hangs in the air, a stream of motes from his hand, then the fall.
void UpdateMoteStream(Drummel& f) {
    if (f.sequenceIndex == 5) {
        f.CheckGroundLost();
    } else {
        f.ShowSpellBackground();
    }
    int16_t& stream = f.actionCounters[0];
    if (stream > 0) {
        if (f.sequenceIndex <= 3 && stream % 4 == 1) {
            f.PlayCharacterSE(19);
            const float angle = static_cast<float>(RandomInt(40)) - 20.0f;
            const float look = static_cast<float>(RandomInt(4));
            f.SpawnObject(kBodyGlow, f.AheadX(25.0f), f.y + 107.0f, f.direction, 1, angle, 10.0f, look, 0.0f);
        }
        ++stream;
    }
    if ((f.sequenceIndex == 1 || f.sequenceIndex == 3) && f.sequenceElapsed > 40) {
        f.NextSequence();
        return;
    }
    if (f.sequenceIndex == 4) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(5);
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        f.DeclareSpell(40, f.AheadX(-23.0f), f.y + 106.0f, false);
    if (f.FrameBegins(2, 2))
        stream = 1;
    if (f.FrameBegins(4, 5))
        f.ay = 0.3f;
    if (f.SequenceBegins(5))
        f.SetAction(kActionFall);
}

// 610 (from the floor or the air): a rush across the screen that turns back past the stage's edges
// three times and leaves on its fourth crossing; it climbs or dives toward the opponent only while
// off the screen.
void UpdateFlameRush(Drummel& f) {
    f.ShowSpellBackground();
    f.vy -= f.ay;
    if (f.HasLanded()) {
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        f.SetAction(kActionFall);
        return;
    }
    int16_t& passes = f.actionCounters[0];
    switch (f.sequenceIndex) {
        case 1: {
            f.vx = std::min(f.vx + 3.0f, 75.0f);
            f.clampToStage = 0;
            f.snapToFloor = 0;
            const bool offScreen = WallAhead(f);
            if (offScreen) {
                MakeInvulnerable(f);
                if ((f.direction == 1 && f.x > 2280.0f) || (f.direction == -1 && f.x < -800.0f)) {
                    if (passes >= 3) {
                        f.NextSequence();
                        f.vy = 1.0f;
                        f.vx = -0.25f * f.vx;
                        return;
                    }
                    f.PlayCharacterSE(112);
                    ++passes;
                    f.hitCounter = 4;
                    f.hitResult = 0;
                    f.direction = static_cast<int8_t>(-f.direction);
                }
            }
            if (offScreen && passes < 4) {
                const Character* opponent = f.Opponent();
                const float rise = opponent == nullptr ? 0.0f : opponent->y - f.y;
                f.vy = rise > 50.0f ? 10.0f : rise < -50.0f ? -10.0f : 0.0f;
                if (f.y > 480.0f && f.vy > 0.0f)
                    f.vy = 0.0f;
            } else if (!offScreen) {
                f.vy = 0.0f;
            }
            f.ReArmSpellAttack(f.actionCounters[2], 2);
            break;
        }
        case 2:
            if (WallAhead(f)) {
                MakeInvulnerable(f);
            } else {
                f.ay = 0.25f;
                f.vy = std::max(f.vy - 0.25f, 1.0f);
                f.vx *= 0.95f;
                f.clampToStage = 1;
                f.snapToFloor = 1;
                if (++f.actionCounters[1] >= 20) {
                    f.NextSequence();
                    return;
                }
            }
            break;
        case 3:
        case 4:
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.ClearMotion();
                f.SetAction(kActionStandAlt);
                f.y = f.GetFloorHeight();
                return;
            }
            break;
        default:
            break;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 1)) {
        f.SpawnObject(kFlames, f.x, f.y + 120.0f, f.direction, 1, 0.0f, 0.0f, 5.0f);
        f.DeclareSpell(40, f.x, f.y + 120.0f, false);
    }
    if (f.FrameBegins(0, 3))
        f.vx = 3.0f;
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(112);
        const float atY = f.y + 100.0f;
        f.SpawnObject(kFlames, f.x, atY, f.direction, 1, 90.0f, 0.0f, 0.0f);
        f.SpawnObject(kFlames, f.x, atY, f.direction, 1, -90.0f, 0.0f, 0.0f);
        f.SpawnObject(kFlames, f.x, atY, f.direction, 1, 0.0f, 0.0f, 3.0f);
        f.SpawnObject(kFlames, f.x, atY, f.direction, 1, 0.0f, 0.0f, 4.0f);
    }
}

}  // namespace

bool Drummel::UpdateWaveSpellCard() {
    switch (action) {
        case 607:
            UpdateFloorWave(*this);
            return true;
        case 608:
            UpdateRushingStrike(*this);
            return true;
        case 609:
        case 659:
            UpdateDive(*this);
            return true;
        case 610:
            UpdateFlameRush(*this);
            return true;
        case 613:
            UpdateBlade(*this);
            return true;
        case 658:
            UpdateMoteStream(*this);
            return true;
        default:
            return false;
    }
}
