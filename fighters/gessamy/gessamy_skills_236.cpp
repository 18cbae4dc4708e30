// Gessamy's 236 skills: the pillar 810 that falls from above the stage onto the spot 300 (B) or
// 600 (C) ahead of her (500, 501, and from the air 502, 503), the fan of seven shots 811 that fly
// out and, from level 2 of card 104, shoot again (505, 506: the C form steps in first), and the
// circle 812 that calls beams in from the edges of the view (510..513); held at its key frame the
// circle's move skips to its second sequence and opens the larger circle instead. Each pays at the
// object's release.
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_ids.h"

using namespace gessamy_ids;

namespace {

// 500..503: the pillar at its frame; in the air the move falls into its landing 2.
void UpdatePillar(Gessamy& f) {
    const bool air = f.action >= 502;
    if (f.SkillOneSequenceFrame(air))
        return;
    if (f.FrameBegins(0, air || f.SkillIsC() ? 4 : 3)) {
        f.PaySkill();
        f.SpawnObject(kPillar, f.AheadX(f.SkillIsC() ? 600.0f : 300.0f), air ? 640.0f : 0.0f, f.direction, kLayerFront,
                      0.0f, 0.0f, 0.0f);
        f.PlayCharacterSE(10);
    }
    if (air && f.FrameBegins(0, 7))
        f.ay = 0.5f;
}

// 505, 506: the fan, its wind-up shorter from level 2 of card 104.
void UpdateFan(Gessamy& f) {
    if (f.SkillOneSequenceFrame(false))
        return;
    const int8_t level = f.SkillLevel(kCardFan);
    if (f.SkillIsC())
        f.CutFrame(2, level >= 4 ? 8 : level >= 2 ? 10 : 0);
    else
        f.CutFrame(2, level >= 4 ? 2 : level >= 2 ? 4 : 0);
    if (f.SkillIsC() && f.FrameBegins(0, 3))
        f.vx = 20.0f;
    if (f.FrameBegins(0, 5)) {
        if (f.SkillIsC())
            f.vx = 0.0f;
        f.PaySkill();
        f.SpawnObject(kFan, f.AheadX(100.0f), f.y + 145.0f, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
        f.PlayCharacterSE(17);
    }
}

void OpenCircle(Gessamy& f, float ahead, float up, float sequence) {
    f.PaySkill();
    f.SpawnObject(kCircle, f.AheadX(ahead), f.y + up, f.direction, kLayerFront, 0.0f, 0.0f, sequence);
    f.PlayCharacterSE(21);
}

// 510..513: the circle; held at frame 4 the move skips to its second sequence and the larger
// circle.
void UpdateCircle(Gessamy& f) {
    const bool air = f.action >= 512;
    const bool held = f.SkillButtonHeld(f.SkillIsC() ? kButtonC : kButtonB);
    if (f.SkillOneSequenceFrame(air))
        return;
    if (f.FrameBegins(0, 4) && held) {
        f.NextSequence();
        f.SpawnEffect(kHoldFlash, f.AheadX(-40.0f), f.y + 158.0f, f.direction, 1);
        return;
    }
    if (f.FrameBegins(0, 5)) {
        if (f.SkillIsC())
            OpenCircle(f, 400.0f, 360.0f, 0.0f);
        else
            OpenCircle(f, 200.0f, 120.0f, 0.0f);
    }
    if (f.FrameBegins(1, 2))
        OpenCircle(f, 200.0f, 120.0f, 4.0f);
    if (air && (f.FrameBegins(0, 8) || f.FrameBegins(1, 5)))
        f.ay = 0.5f;
}

}  // namespace

void Gessamy::UpdateSkill236() {
    if (action <= 503)
        UpdatePillar(*this);
    else if (action <= 506)
        UpdateFan(*this);
    else
        UpdateCircle(*this);
}
