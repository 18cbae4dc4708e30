// Gessamy's 214 skills: the gap 820 that takes in shots and lets them out again (540, 541, and
// from the air 542), the pair of ends 821 that join into one gap (545, 546, and from the air 547,
// 548: held at frame 6 the move skips to its second sequence and places its end farther), and the
// watcher 822 that fires at an opponent it sees hurt, or guarding in the C form (550..553). The gap
// and the watcher pay at frame 7 and add 25 to the card gauge.
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_ids.h"

using namespace gessamy_ids;

namespace {

// 542, 552: the air moves fall in sequence 0 and land into 1, and nothing more happens in the
// landing frame; true when the frame ends here.
bool AirFrame(Gessamy& f) {
    if (f.sequenceIndex == 0) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.NextSequence();
            f.ClearMotion();
            return true;
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.SkillEnded())
        return true;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return true;
    }
    return false;
}

void Place(Gessamy& f, int16_t object, float p2, float p3) {
    f.hitResult = 1;
    f.PaySkill(kLightGauge);
    f.SpawnObject(object, f.AheadX(65.0f), f.y + 100.0f, f.direction, kLayerFront, 0.0f, 0.0f, p2, p3);
}

// 540..542, 550..553.
void UpdatePlaced(Gessamy& f) {
    const bool air = f.action == 542 || f.action >= 552;
    if (air) {
        if (AirFrame(f))
            return;
    } else {
        f.CheckGroundLost();
        if (f.SkillEnded())
            return;
    }
    if (air ? f.FrameBegins(0, 7) : f.FrameBegins(7)) {
        if (f.action >= 550) {
            Place(f, kWatcher, 0.0f, f.SkillIsC() ? 1.0f : 0.0f);
            f.PlayCharacterSE(13);
        } else {
            Place(f, kGap, f.SkillIsC() ? 3.0f : f.SkillLevel(kCardGap) >= 2 ? 9.0f : 0.0f, 0.0f);
            f.PlayCharacterSE(f.SkillIsC() ? 14 : 13);
        }
    }
    if (air && f.FrameBegins(14))
        f.ay = 0.5f;
}

void PlaceEnd(Gessamy& f, float ahead) {
    f.hitResult = 1;
    f.PaySkill();
    ++f.pairCount;
    f.SpawnObject(kPairEnd, f.AheadX(ahead), f.y + 100.0f, f.direction, kLayerFront, 0.0f,
                  static_cast<float>(f.pairCount), 0.0f);
    f.PlayCharacterSE(19);
}

// 545..548: one end of the pair, placed at 0.7 (65 ahead, the C form 365), or held past 0.6 at
// 1.2 (215 ahead).
void UpdatePair(Gessamy& f) {
    const bool air = f.action >= 547;
    const bool held = f.SkillButtonHeld(f.SkillIsC() ? kButtonC : kButtonB);
    // The air forms' landing is that frame's last step.
    if (air && f.SkillAirFrame(1, 2))
        return;
    if (f.SkillOneSequenceFrame(air, !air))
        return;
    if (f.FrameBegins(0, 6) && held) {
        f.NextSequence();
        f.SpawnEffect(kHoldFlash, f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint))),
                      f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint)), f.direction, 1);
        return;
    }
    if (f.FrameBegins(0, 7))
        PlaceEnd(f, f.SkillIsC() ? 365.0f : 65.0f);
    if (f.FrameBegins(1, 2))
        PlaceEnd(f, 215.0f);
    if (air && (f.FrameBegins(0, 14) || f.FrameBegins(1, 9)))
        f.ay = 0.5f;
}

}  // namespace

void Gessamy::UpdateSkill214() {
    if (action >= 545 && action <= 548)
        UpdatePair(*this);
    else
        UpdatePlaced(*this);
}
