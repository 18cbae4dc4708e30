// Gessamy's spell cards 600-608 and 615 (cards 200-208 and 215; 606, 607 and 608 also in the air as
// 656, 657 and 658) and the system-card actions 695 (the burst) and 696 (the counter out of a
// guard): the turning disc 600, the cut along the ground 601, the runners round the edges of the
// view 602 (a second one back when back is held), the pulling disc 603, the bouncing ball 604, the
// four-way runners 605, the swarm of beam sources 606, the circles at the opponent 607, the watchers
// all over the stage 608 and the wave behind her 615.
//
// Every card declares once at the frame it names (the card leaves the hand then) and keeps her
// spell picture 2 up while it runs; unless said otherwise it ends standing.
//
// Fields: actionCounters[0] the volley clock of the swarm and the watchers (counting from the
// declaration), the firing flag of the circles; [1] and [2] the circles' frames and circles
// placed; actionValues[0] the number given to each source or watcher.
#include <algorithm>

#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_ids.h"

using namespace gessamy_ids;

namespace {

constexpr int8_t kSpellPicture = 2;
constexpr int16_t kPictureFrames = 2;
// The wave of 615 is drawn behind the stage's fighters and their objects (the value -2).
constexpr uint8_t kLayerFarBehind = 254;

using shared_objects::Dice;
using shared_objects::DiceF;

// The declaration with its flash at (dx, dy) from her.
void Declare(Gessamy& f, float dx, float dy) {
    f.DeclareSpellCardAt(f.AheadX(dx), f.y + dy);
}

// ---- 600..605, 615: one release ----

// The card's declaration frame and flash, and its release: `count` objects at (dx, dy) from her
// (or at the height `atY` above the floor line), with their own parameters, facing and layer.
struct Release {
    int16_t action;
    int16_t declareAt;
    float flashX;
    float flashY;
    int16_t releaseAt;
    int16_t object;
    float dx;
    float dy;
    bool fixedY;  // dy is the height itself, not an offset from her
    int32_t voice;
};
constexpr Release kReleases[] = {
    {600, 1, -55.0f, 122.0f, 4, 850, 150.0f, 145.0f, false, 50},
    {601, 3, 0.0f, 100.0f, 4, 851, 75.0f, 135.0f, false, 51},
    {603, 2, -55.0f, 122.0f, 5, 853, 150.0f, 145.0f, false, 50},
    {604, 3, 0.0f, 100.0f, 4, 854, 75.0f, 135.0f, false, 51},
    {615, 3, -43.0f, 150.0f, 6, 865, -150.0f, 200.0f, true, 53},
};

const Release* FindRelease(int16_t action) {
    for (const Release& release : kReleases)
        if (release.action == action)
            return &release;
    return nullptr;
}

void UpdateSingleRelease(Gessamy& f, const Release& r) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, r.declareAt))
        Declare(f, r.flashX, r.flashY);
    if (f.FrameBegins(0, r.releaseAt)) {
        const float atY = r.fixedY ? r.dy : f.y + r.dy;
        const uint8_t layer = r.action == 615 ? kLayerFarBehind : kLayerFront;
        f.SpawnObject(r.object, f.AheadX(r.dx), atY, f.direction, layer, 0.0f, 0.0f, 0.0f);
        f.PlayCharacterSE(r.voice);
    }
}

// The frame of the runner cards 602 and 605 up to their releases: the floor test, the end of the
// chain or its sequence 1 entered by the animation stand her, the declaration at 0.2; false when
// the card ended.
bool RunnerCardFrame(Gessamy& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return false;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return false;
    }
    if (f.FrameBegins(0, 2))
        Declare(f, 34.0f, 152.0f);
    return true;
}

// 602: the runner along the floor, and with back held at 0.4 the second part whose runner goes
// the other way.
void UpdateEdgeRunners(Gessamy& f) {
    constexpr int16_t kRunner = 852;
    if (!RunnerCardFrame(f))
        return;
    if (f.FrameBegins(0, 4) && f.direction * f.stickX < 0)
        f.NextSequence();
    if (f.FrameBegins(0, 6)) {
        f.SpawnObject(kRunner, f.x, 0.0f, f.direction, kLayerFront, 0.0f, 14.0f, 0.0f);
        f.PlayCharacterSE(56);
    }
    if (f.FrameBegins(1, 2)) {
        f.SpawnObject(kRunner, f.x, 0.0f, static_cast<int8_t>(-f.direction), kLayerFront, 0.0f, 14.0f, 0.0f);
        f.PlayCharacterSE(56);
    }
}

// 605: four runners from before her, right, up, down and left whatever her facing.
void UpdateFourWayRunners(Gessamy& f) {
    constexpr int16_t kRunner = 855;
    if (!RunnerCardFrame(f))
        return;
    if (f.FrameBegins(0, 6)) {
        for (const float angle : {0.0f, 90.0f, -90.0f, 180.0f})
            f.SpawnObject(kRunner, f.AheadX(100.0f), f.y + 115.0f, 1, kLayerFront, angle, 20.0f, 0.0f);
        f.PlayCharacterSE(56);
    }
}

// ---- 606, 608, 656, 658: the volleys of sources and watchers ----

// The air cards fall from 3.4 with gravity 0.25 and land in sequence 5. The frame goes on after
// the landing, and after a fall the floor check started.
void FallToLanding(Gessamy& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 3 || s == 4) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(5);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
        }
    } else if (s == 5) {
        f.CheckGroundLost();
    }
}

// The swarm (606, 656): a source around her every second frame of its first 60, 30 in all, the
// height drawn first.
void Swarm(Gessamy& f) {
    constexpr int16_t kSource = 856;
    const int16_t clock = f.actionCounters[0];
    if (clock % 2 == 0 && clock <= 60) {
        f.PlayCharacterSE(21);
        const float up = DiceF(400);
        const float across = DiceF(300);
        f.SpawnObject(kSource, f.x + static_cast<float>(f.direction) * (100.0f - across), f.y + 350.0f - up,
                      f.direction, kLayerBehind, 0.0f, f.actionValues[0], 0.0f);
        f.actionValues[0] += 1.0f;
    }
}

// The watchers (608, 658): one anywhere on the stage every fifth frame of the first 60, 12 in
// all, the height drawn first.
void Watchers(Gessamy& f) {
    constexpr int16_t kWatcher = 858;
    const int16_t clock = f.actionCounters[0];
    if (clock % 5 == 0 && clock <= 60) {
        f.PlayCharacterSE(21);
        const float atY = DiceF(480) + 100.0f;
        const float atX = DiceF(1080) + 100.0f;
        f.SpawnObject(kWatcher, atX, atY, f.direction, kLayerBehind, 0.0f, f.actionValues[0], 0.0f);
        f.actionValues[0] += 1.0f;
    }
}

void UpdateVolleyCard(Gessamy& f) {
    const bool swarm = f.action == 606 || f.action == 656;
    const bool air = f.action >= 656;
    // Before the step.
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 40) {
        f.NextSequence();
        return;
    }
    int16_t& clock = f.actionCounters[0];
    if (clock > 0) {
        if (swarm)
            Swarm(f);
        else
            Watchers(f);
        ++clock;
    }
    if (f.sequenceIndex == 2 && f.sequenceElapsed >= (swarm ? 80 : 20)) {
        f.NextSequence();
        return;
    }
    if (air)
        FallToLanding(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3)) {
        Declare(f, -114.0f, 172.0f);
        clock = 1;
    }
    if (air && f.FrameBegins(3, 4))
        f.ay = 0.25f;
}

// ---- 607, 657: the circles at and around the opponent ----

// The first circle at the opponent, the others anywhere near it (x drawn first).
void PlaceCircle(Gessamy& f, const Character& opponent, bool first) {
    float atX = opponent.x;
    float atY = opponent.y + 100.0f;
    if (!first) {
        atX = std::clamp(opponent.x + DiceF(640) - 320.0f, 80.0f, 1200.0f);
        atY = std::clamp(DiceF(480) - 140.0f, -50.0f, 680.0f);
    }
    f.SpawnObject(kSpellCardCircle, atX, atY, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
}

void UpdateCircles(Gessamy& f) {
    // The frame goes on after the landing, and after a fall the floor check started.
    const bool air = f.action == 657;
    if (!air || f.sequenceIndex == 1) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(1);
        }
    }
    if (f.actionCounters[0] == 1) {
        int16_t& frames = f.actionCounters[1];
        int16_t& placed = f.actionCounters[2];
        const Character* opponent = f.Opponent();
        if (frames % 5 == 0 && placed < 4 && opponent != nullptr) {
            f.PlayCharacterSE(21);
            PlaceCircle(f, *opponent, placed == 0);
            ++placed;
        }
        ++frames;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(air ? kActionFall : kActionStand);
        return;
    }
    if (f.FrameBegins(0, 4))
        Declare(f, -8.0f, 141.0f);
    if (f.FrameBegins(0, 5))
        f.actionCounters[0] = 1;
    if (air && f.FrameBegins(0, 8))
        f.ay = 0.5f;
}

// ---- 695, 696 ----

void UpdateGuardCounter(Gessamy& f) {
    f.CheckGroundLost();
    if (f.frameIndex > 1)
        f.vx = std::max(0.0f, f.vx - 2.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(3)) {
        f.vx = 5.0f;
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(4)) {
        f.PlayCharacterSE(0);
        f.dashMomentum = 0;
    }
}

}  // namespace

bool Gessamy::StartSpellCardValues() {
    switch (action) {
        case 600:
        case 601:
        case 602:
        case 603:
            hitResult = 1;
            ClearMotion();
            return true;
        case 604:
        case 605:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            hitResult = 1;
            ClearMotion();
            return true;
        case 606:
        case 608:
        case 656:
        case 658:
            actionValues[0] = 0.0f;
            actionCounters[0] = 0;
            actionCounters[4] = 0;
            hitResult = 0;
            ClearMotion();
            return true;
        case 607:
        case 657:
            hitResult = 0;
            ClearMotion();
            for (int i = 0; i <= 3; ++i)
                actionCounters[i] = 0;
            return true;
        case 615:
            ClearMotion();
            hitResult = 0;
            return true;
        default:
            return false;
    }
}

void Gessamy::UpdateSpellCard() {
    if (action >= 600 && action <= 689) {
        const bool airVolley = action == 656 || action == 658;
        if (!airVolley || sequenceIndex < 4)
            SetSpellBackground(kSpellPicture, kPictureFrames);
    }
    if (const Release* release = FindRelease(action)) {
        UpdateSingleRelease(*this, *release);
        return;
    }
    switch (action) {
        case 602:
            UpdateEdgeRunners(*this);
            return;
        case 605:
            UpdateFourWayRunners(*this);
            return;
        case 606:
        case 608:
        case 656:
        case 658:
            UpdateVolleyCard(*this);
            return;
        case 607:
        case 657:
            UpdateCircles(*this);
            return;
        case 695:
            UpdateCardBurstAction(4);
            return;
        case 696:
            UpdateGuardCounter(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
