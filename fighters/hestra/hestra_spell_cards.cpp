// Hestra's spell cards, started by cards 200-208 and 212 from the floor: the dash 600, the rings
// 601 and 604 (cards 201 and 204: the body effect and a ring of eight beams), the lasting effects
// 602 and 605 (her companion mirrors her while they last; 602 also stops her card gauge), the dash
// into a barrage round the opponent 603, the slashing dash 606, the rush 607, the counter 608 whose
// five blades close in on the caught opponent, and the looping charge 612.
//
// Every card shows her spell picture while it runs and declares once at the frame it names (the
// card leaves the hand then; 608 spends it as it starts); unless said otherwise the events belong
// to sequence 0 and the card ends standing.
//
// Fields: actionCounters[0] the card's count (the dash's contact, the re-arm frames, the volleys,
// the loops, the counter's hold); actionCounters[1] the cue 608 gives its blades (1 the spin ends,
// 2 the throw, 3 the fall); actionValues[0] the height of 606's last slash line.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/character_common_rules.h"
#include "fighters/hestra/hestra.h"
#include "fighters/hestra/hestra_ids.h"

using common_actions::kEffectLayerBack;

namespace {

constexpr int8_t kSpellPicture = 3;
constexpr int16_t kPictureAfter = 2;
constexpr int32_t kDeclarationSound = 23;
constexpr int16_t kDeclarationFreeze = 40;
constexpr int32_t kDeclarationEffect = 115;
constexpr int32_t kCardShowFrames = 60;

float Dir(const Hestra& f) {
    return static_cast<float>(f.direction);
}

void PlayCard(Hestra& f) {
    f.UseCard(0, 0, kCardShowFrames);
    f.ApplySpellCardWeather();
    f.AdvanceWeatherForecast();
}

// The declaration: the sound, the opponent's freeze, the flash, and the card spent (608 spent its
// card as it started).
void Declare(Hestra& f, float atX, float atY, bool spendCard = true) {
    f.PlaySE(kDeclarationSound);
    f.FreezeOpponent(kDeclarationFreeze);
    f.SpawnEffect(kDeclarationEffect, atX, atY, f.direction, kLayerFront);
    if (spendCard)
        PlayCard(f);
}

float PointX(const Hestra& f) {
    return f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
}
float PointY(const Hestra& f) {
    return f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint));
}

void DashBurst(Hestra& f, float speed) {
    f.vx = speed;
    f.SpawnEffect(kEffectRush, f.AheadX(200.0f), f.y, f.direction, kEffectLayerBack);
    f.pivotOffsetX = 35.0f;
    f.pivotOffsetY = 70.0f;
}

// The dash pulse of 600, 603 and 606 (after the step): off at frame 7, stretched during it, 25 at
// frame 9 and slowing from there, back in shape at 10.
void DashPulse(Hestra& f, float speed, int32_t sound) {
    if (f.FrameBegins(0, 7)) {
        DashBurst(f, speed);
        if (sound >= 0)
            f.PlayCharacterSE(sound);
    }
    if (f.sequenceIndex != 0)
        return;
    if (f.frameIndex == 7)
        f.StretchOut();
    if (f.FrameBegins(0, 9))
        f.vx = 25.0f;
    if (f.frameIndex == 9)
        f.StretchBack();
    if (f.frameIndex >= 9)
        f.SlowBy(1.0f);
    if (f.FrameBegins(0, 10))
        f.ResetRenderState();
}

// ---- 600 ----

void UpdateDash(Hestra& f) {
    if (f.frameIndex < 7 || f.frameIndex > 10)
        f.CheckGroundLost();
    if (f.actionCounters[0] == 0 && f.hitResult != 0) {
        f.actionCounters[0] = 1;
        if (f.hitResult == 1) {
            f.SpawnObject(850, f.x, f.y + 100.0f, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
            f.PlayCharacterSE(51);
        } else {
            // Guarded or caught: straight on to the dash's end.
            f.SetFrame(9);
            f.vx = 25.0f;
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 5))
        Declare(f, f.AheadX(20.0f), f.y + 107.0f);
    DashPulse(f, 30.0f, 50);
}

// ---- 601, 604 ----

void RingOfEightBeams(Hestra& f) {
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(RandomInt(18)) + 45.0f * static_cast<float>(i) + 22.5f;
        const bool behind = a < 0.0f || a > 180.0f;
        f.SpawnObject(kCounterBeam, f.AheadX(behind ? 175.0f : 150.0f), f.y, f.direction,
                      behind ? kLayerBehind : kLayerFront, a, 20.0f, 2.0f);
    }
}

void UpdateRings(Hestra& f) {
    const bool first = f.action == 601;
    f.CheckGroundLost();
    // Each contact leaves her two frames before the next hit.
    if (f.hitResult != 0 && f.hitCounter > 0 && ++f.actionCounters[0] > 1) {
        f.actionCounters[0] = 0;
        f.hitResult = 0;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2))
        Declare(f, f.AheadX(63.0f), f.y + 87.0f);
    if (f.FrameBegins(0, 3))
        f.SpawnObject(first ? 851 : 854, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
    if (f.FrameBegins(0, 11))
        f.PlayCharacterSE(first ? 52 : 53);
    if (f.FrameBegins(0, 12))
        RingOfEightBeams(f);
}

// ---- 602, 605: the lasting effects ----

void UpdateLasting(Hestra& f) {
    const bool guard = f.action == 602;
    f.CheckGroundLost();
    if (guard && f.sequenceIndex == 1 && f.sequenceElapsed >= 40) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        Declare(f, f.x, f.y + 100.0f);
        f.PlayCharacterSE(54);
    }
    if (!f.SequenceBegins(3))
        return;
    const auto back = static_cast<int8_t>(-f.direction);
    const float atY = f.y + 100.0f;
    if (guard) {
        f.spellTimer = 240;
        f.spellTimerMode = 1;
        f.SpawnObject(852, f.x, atY, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(852, f.x, atY, f.direction, kLayerFront, static_cast<float>(RandomInt(360)), 0.0f, 1.0f);
        f.SpawnObject(852, f.x, atY, back, kLayerFront, static_cast<float>(RandomInt(360)), 0.0f, 1.0f);
        for (int i = 0; i < 6; ++i) {
            const float a = 30.0f + 60.0f * static_cast<float>(i);
            f.SpawnObject(kCounterBeam, f.x, f.y, f.direction, a > 180.0f ? kLayerBehind : kLayerFront, a, 15.0f, 2.0f);
        }
        return;
    }
    f.spellTimer = 600;
    f.SpawnObject(855, f.x, atY, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
    f.SpawnObject(855, f.x, atY, f.direction, kLayerFront, static_cast<float>(RandomInt(600)), 0.0f, 1.0f);
    f.SpawnObject(855, f.x, atY, back, kLayerFront, static_cast<float>(RandomInt(360)), 0.0f, 1.0f);
    for (int i = 0; i < 6; ++i)
        f.SpawnObject(855, f.x, atY, f.direction, kLayerFront, static_cast<float>(RandomInt(360)), 0.0f, 2.0f);
}

// ---- 603 ----

// The angle of volley k: opposite pairs, turning by 90 and then 45 degrees.
float VolleyAngle(int16_t k) {
    constexpr float kAngles[] = {0.0f, 180.0f, 90.0f, 270.0f, 45.0f, 225.0f, 135.0f, 315.0f};
    return kAngles[k % 8];
}

void Volley(Hestra& f, const Character& opponent) {
    const float t = VolleyAngle(f.actionCounters[0]);
    const float ox = opponent.x;
    const float oy = opponent.y + 100.0f;
    const float dir = Dir(f);
    f.SpawnObject(853, ox, oy, f.direction, kLayerFront, 0.0f, 0.0f, 2.0f);
    f.SpawnObject(853, ox + dir * (200.0f * CosDeg(90.0f - t) - 150.0f * CosDeg(-t)),
                  oy + 200.0f * SinDeg(90.0f - t) - 150.0f * SinDeg(-t), f.direction, kLayerFront, t, 0.0f, 1.0f);
    f.SpawnObject(853, ox + dir * 250.0f * CosDeg(90.0f - t), oy + 250.0f * SinDeg(90.0f - t), f.direction, kLayerFront,
                  t, 0.0f, 3.0f);
    ++f.actionCounters[0];
}

// 603, sequences 3 and 4 after the step (the fall is tested on the frame's new position in the
// animation): on the floor she kneels in sequence 5.
void LandFromTheDrop(Hestra& f) {
    if (!f.HasLanded())
        return;
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.SetSequence(5);
}

void UpdateBarrageDash(Hestra& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 5 || (s == 0 && (f.frameIndex < 7 || f.frameIndex > 9)))
        f.CheckGroundLost();
    Character* opponent = f.Opponent();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    switch (f.sequenceIndex) {
        case 0:
            // Unlike the plain dash (600), her contact and the cut-short are looked at on the
            // frame the step has just shown: a contact seen as the step enters frame 9 no longer
            // cuts the dash short.
            if (f.hitResult == 1) {
                f.SpawnObject(853, f.x, f.y + 100.0f, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
                f.ClearMotion();
                f.NextSequence();
                if (opponent != nullptr)
                    f.x = opponent->x;
                f.ResetRenderState();
                f.hitResult = 0;
            } else if (f.frameIndex < 9 && f.hitResult != 0) {
                f.SetFrame(9);
                f.vx = 25.0f;
                return;
            }
            if (f.FrameBegins(0, 5))
                Declare(f, f.AheadX(20.0f), f.y + 107.0f);
            DashPulse(f, 40.0f, -1);
            return;
        case 2:
            if (f.sequenceElapsed % 5 == 0 && f.actionCounters[0] < 16 && opponent != nullptr)
                Volley(f, *opponent);
            if (f.actionCounters[0] >= 16)
                f.NextSequence();
            return;
        case 3:
            if (f.FrameBegins(3, 1)) {
                f.hitCounter = 1;
                f.hitResult = 0;
                f.vx = 0.0f;
                f.vy = 60.0f;
            }
            if (f.hitResult == 1) {
                f.SpawnObject(853, f.x, f.y + 100.0f, f.direction, kLayerFront, -90.0f, 0.0f, 0.0f);
                f.hitResult = 0;
                f.hitCounter = 0;
            }
            if (f.frameIndex >= 3)
                f.vy -= 1.0f;
            LandFromTheDrop(f);
            return;
        case 4:
            f.vy -= 1.0f;
            LandFromTheDrop(f);
            return;
        default:
            return;
    }
}

// ---- 606 ----

void UpdateSlashingDash(Hestra& f) {
    if (f.frameIndex < 7 || f.frameIndex > 10) {
        f.CheckGroundLost();
    } else if (f.sequenceIndex == 0) {
        if (f.actionCounters[0] % 2 == 0) {
            const auto r45 = static_cast<float>(RandomInt(45));
            const auto r40 = static_cast<float>(RandomInt(40));
            const auto r100 = static_cast<float>(RandomInt(100));
            const float y1 = f.y + 20.0f - r40;
            f.actionValues[0] = y1;
            f.SpawnObject(856, f.x + r100 - 50.0f, y1, f.direction, y1 > f.y ? kLayerBehind : kLayerFront, 10.0f - r45,
                          0.0f, 2.0f);
            // A timer with every slash line, where she is as she draws it: its hit falls 45 frames
            // later, so the hits fall along her dash. The card's own list puts "then object 856 at
            // (x, y) ... 0, 45, 5" inside the step of every even frame; the slashes' description
            // ("and once as a timer") gives one, but what the card makes, and how often, is the
            // card's to say.
            f.SpawnObject(856, f.x, f.y, f.direction, kLayerFront, 0.0f, 45.0f, 5.0f);
        }
        ++f.actionCounters[0];
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 5))
        Declare(f, f.AheadX(20.0f), f.y + 107.0f);
    DashPulse(f, 30.0f, 9);
}

// ---- 607 ----

void UpdateRush(Hestra& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        Declare(f, f.x, f.y + 90.0f);
    if (f.FrameBegins(0, 6)) {
        f.SpawnObject(857, f.AheadX(50.0f), f.y - 20.0f, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
        f.PlayCharacterSE(55);
        f.ShakeCamera(10.0f);
    }
}

// ---- 608 ----

// The caught opponent stays still and proof against shots while the hold lasts.
void HoldOpponent(Hestra& f, Character* opponent) {
    if (f.actionCounters[0] != 1 || opponent == nullptr)
        return;
    opponent->hitStop = 60;
    opponent->projectileInvulnerable = 3;
}

void LandTheThrow(Hestra& f, const Character& opponent) {
    f.PlayCharacterSE(58);
    f.NextSequence();
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    const float ox = opponent.x;
    f.SpawnObject(858, ox, f.y, f.direction, kLayerFront, 0.0f, 0.3f, 8.0f);
    f.SpawnObject(858, ox, f.y, f.direction, kLayerBehind, 0.0f, 0.6f, 9.0f);
    f.ShakeCamera(15.0f);
    for (int i = 0; i < 20; ++i) {
        const float a = 18.0f * static_cast<float>(i);
        const float speed = static_cast<float>(RandomInt(30)) * 0.1f + 17.0f;
        f.SpawnObject(kDiveObject, ox, f.y, f.direction, SinDeg(-a) > 0.0f ? kLayerBehind : kLayerFront, a, speed,
                      0.0f);
    }
    for (int i = 0; i < 25; ++i) {
        const float angle = -static_cast<float>(RandomInt(60)) - 60.0f;
        const float speed = static_cast<float>(RandomInt(20)) + 15.0f;
        f.SpawnObject(858, ox, f.y, f.direction, kLayerFront, angle, speed, 5.0f);
    }
}

void UpdateCounter(Hestra& f) {
    constexpr int32_t kCaught = 3;
    Character* opponent = f.Opponent();
    const int16_t s = f.sequenceIndex;
    if (s != 3)
        f.CheckGroundLost();
    // Before the step.
    switch (s) {
        case 0:
            if (f.frameIndex == 2 && f.frameTimer == 0)
                f.PlayCharacterSE(10);
            if (f.hitResult == kCaught) {
                f.hitCounter = 1;
                f.hitResult = 0;
                f.NextSequence();
                f.PlayCharacterSE(11);
                return;
            }
            break;
        case 1:
            if (f.hitResult == 1)
                f.actionCounters[0] = 1;
            HoldOpponent(f, opponent);
            break;
        case 2:
            HoldOpponent(f, opponent);
            if (opponent != nullptr)
                f.vx = Dir(f) * (opponent->x - f.x) * 0.15f;
            if (f.sequenceElapsed == 60)
                f.actionCounters[1] = 1;
            if (f.sequenceElapsed == 90) {
                f.actionCounters[1] = 2;
                f.actionCounters[0] = 2;
            }
            if (f.sequenceElapsed == 120) {
                f.actionCounters[1] = 3;
                f.SetSequence(3);
                f.hitCounter = 1;
                f.hitResult = 0;
                f.y = 640.0f;
                if (opponent != nullptr)
                    f.x = opponent->x - Dir(f) * 30.0f;
                return;
            }
            break;
        case 3:
            f.vy = -60.0f;
            if (f.HasLanded()) {
                LandTheThrow(f, opponent != nullptr ? *opponent : static_cast<const Character&>(f));
                return;
            }
            break;
        default:
            break;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    // Not countered, or the counter's strike missed.
    if (f.SequenceBegins(1) || (f.FrameBegins(1, 12) && f.hitResult != 1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 5))
        Declare(f, PointX(f), PointY(f), false);
    if (f.SequenceBegins(2)) {
        f.PlayCharacterSE(56);
        for (int i = 0; i < 5; ++i)
            f.SpawnObject(858, f.x, f.y, f.direction, kLayerFront, 72.0f * static_cast<float>(i), 0.0f, 0.0f,
                          static_cast<float>(i));
    }
}

// ---- 612 ----

void Rearm(Hestra& f) {
    f.hitResult = 0;
    f.hitCounter = 1;
}

void UpdateCharge(Hestra& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 2 && f.frameIndex < 4)
        f.SlowBy(0.35f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        Declare(f, PointX(f), PointY(f));
    if (f.sequenceIndex == 1) {
        if (f.FrameBegins(1, 0)) {
            f.strikeInvulnerable = 2;
            f.projectileInvulnerable = 2;
            f.vx = 5.0f;
            f.PlayCharacterSE(4);
            f.SpawnObject(862, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 1.0f);
            f.SpawnEffect(kEffectDust, f.x, f.y, f.direction, kEffectLayerBack);
            ++f.actionCounters[0];
            Rearm(f);
        }
        if (f.FrameBegins(1, 1) || f.FrameBegins(1, 2))
            Rearm(f);
        if (f.FrameBegins(1, 5) && f.actionCounters[0] > 4) {
            Rearm(f);
            f.NextSequence();
        }
        return;
    }
    if (f.sequenceIndex != 2)
        return;
    if (f.FrameBegins(2, 4)) {
        DashBurst(f, 20.0f);
        f.PlayCharacterSE(50);
        for (int i = 0; i < 12; ++i) {
            const float a = 30.0f * static_cast<float>(i);
            const float speed = static_cast<float>(RandomInt(20)) * 0.1f + 12.0f;
            f.SpawnObject(862, f.x, f.y, f.direction, SinDeg(-a) > 0.0f ? kLayerBehind : kLayerFront, a, speed, 2.0f);
        }
    }
    if (f.FrameBegins(2, 7))
        f.vx = 15.0f;
    if (f.frameIndex == 5)
        f.StretchOut();
    if (f.frameIndex == 7)
        f.StretchBack();
    if (f.frameIndex >= 7)
        f.vx = std::max(f.vx - 0.75f, f.frameIndex < 9 ? 2.0f : 0.0f);
    if (f.FrameBegins(2, 8))
        f.ResetRenderState();
}

}  // namespace

void Hestra::StretchOut() {
    scaleX = std::min(scaleX + 0.2f, 3.0f);
    scaleY = std::max(scaleY - 0.2f, 0.0f);
}

void Hestra::StretchBack() {
    scaleX = std::max(scaleX - 0.2f, 1.0f);
    scaleY = std::min(scaleY + 0.2f, 1.0f);
}

void Hestra::UpdateSpellCard() {
    SetSpellBackground(kSpellPicture, kPictureAfter);
    switch (action) {
        case 600:
            UpdateDash(*this);
            return;
        case 601:
        case 604:
            UpdateRings(*this);
            return;
        case 602:
        case 605:
            UpdateLasting(*this);
            return;
        case 603:
            UpdateBarrageDash(*this);
            return;
        case 606:
            UpdateSlashingDash(*this);
            return;
        case 607:
            UpdateRush(*this);
            return;
        case 608:
            UpdateCounter(*this);
            return;
        case 612:
            UpdateCharge(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
