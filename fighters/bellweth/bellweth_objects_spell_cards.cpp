// The objects of Bellweth's spell cards: the rising sparks 850 (also of the rush 530, 531), the
// light 851 that gathers over the opponent and bursts on the seizing blow's cue (burst 0, light 1,
// ring 2, sparks 3), the weaving orbs 852, the wave-riding orbs 853 (orb 0, trail puffs 1, rising
// sparks 3), the spirits 854 of the soul exchange (hers 0, the opponent's 1, sparks 2 and 3, glows 4,
// flash 5), the homing orbs 855 that explode on her signal (orb 0, sparks 1, explosion 2), the
// dropped stone 856 (stone 0, debris 1, ring 2, spinning debris 3, glow 4), the walking pillars 857
// (pillar 0, healing spirits 1, burst 2, sparkles 3) and the holding column 861 (gathering light 0,
// opening column 1, column 2, glow 3, burst 4).
#include <algorithm>

#include "battle/state_digest.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/bellweth/bellweth_ids.h"
#include "fighters/bellweth/bellweth_object.h"

using namespace bellweth_ids;
using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

namespace {

// The action during which the spirits of 854 may exist; RunSpirit ends them as soon as the owner
// leaves it.
constexpr int16_t kSoulExchange = 604;

// A spark thrown up that falls back: it grows by a shrinking step, falls by 0.3 a frame and fades
// from its 30th frame.
void FallingSpark(BellwethObject& o) {
    // From a start of 0.5 the steps are 0.5, 0.2 and then 0.05 for good, so the spark swells at
    // once and afterwards grows slowly, by about 2.1 over 30 frames.
    AddScale(o, o.objectValues[0]);
    o.vy -= 0.3f;
    o.objectValues[0] = std::max(0.05f, o.objectValues[0] - 0.3f);
    // The fade can end the spark, and nothing is returned to say so; a caller that goes on working
    // with it has to ask Ended.
    if (o.sequenceElapsed >= 30 && !o.Fade(15))
        return;
}

// Sets up what FallingSpark needs: the first growth step in objectValues[0] and, through Fly, the
// velocity that its fall then wears down. The scale starts between 1 and about 2.
void StartFallingSpark(BellwethObject& o) {
    o.rotationZ = DiceF(360);
    o.objectValues[0] = 0.5f;
    o.Fly();
    SetScale(o, 1.0f + DiceF(10) * 0.1f);
}

}  // namespace

// ---- 850 ----

void BellwethObject::StartRisingSpark() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1)
        StartFallingSpark(*this);
}

void BellwethObject::UpdateRisingSpark() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    // Only the thrown spark is steered and moved here. Sequence 0 gets no more than the clash test
    // and StepEnd.
    if (sequenceIndex == 1) {
        FallingSpark(*this);
        if (Ended(*this))
            return;
        shared_objects::Move(*this);
    }
    StepEnd();
}

// ---- 851 ----

void BellwethObject::StartGatheringLight() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1) {
        // Invisible and at a quarter of its size, which are the starting points for the growth in
        // UpdateGatheringLight.
        shared_objects::SetAlpha(*this, 0);
        SetScale(*this, 0.25f);
    } else if (sequenceIndex == 3) {
        SetScale(*this, 0.5f + DiceF(10) * 0.1f);
        rotationZ = DiceF(360);
        Fly();
    }
}

namespace {

// The light's burst on the cue: a ring and six sparks each way. It shows for a few frames, and
// the state digest log notes it.
void BurstLight(BellwethObject& o) {
    state_digest::NoteBattle("bellweth light burst");
    o.SetSequence(0);
    // The scale is set anew because the light may be anywhere between 0.25 and 1 when the cue
    // comes.
    SetScale(o, 6.0f);
    // The 0.6 arrives as the ring's P(1), where it serves as its growth step.
    o.EmitHere(kGatheringLight, 0.0f, 0.6f, 2.0f);
    // Spawn takes the facing explicitly, so the same spread of 45 degrees up and down goes out
    // both ways, twelve sparks in all. The cast is needed because negation yields an int, and a
    // braced list must hold one type.
    for (const int8_t facing : {o.direction, static_cast<int8_t>(-o.direction)}) {
        for (int i = 0; i < 6; ++i) {
            const float angle = DiceF(90) - 45.0f;
            const float speed = DiceF(15) + 5.0f;
            shared_objects::Spawn(o, kGatheringLight, o.x, o.y, facing, 1, angle, speed, 3.0f);
        }
    }
}

}  // namespace

void BellwethObject::UpdateGatheringLight() {
    switch (sequenceIndex) {
        case 1:
            // At 0.005 a frame the light needs 150 frames to grow from 0.25 to 1, but it is opaque
            // long before, after 51.
            scaleX = std::min(1.0f, scaleX + 0.005f);
            scaleY = scaleX;
            // The test keeps the sum from passing 255: 250 still becomes 255, and anything above
            // is set to 255 directly.
            shared_objects::SetAlpha(*this, Alpha(*this) < 251 ? Alpha(*this) + 5 : 255);
            if (target != nullptr) {
                x = target->x;
                // The light follows the opponent and climbs 1 a frame above the point 100 over
                // them. Without an opponent it stays in place, though the offset goes on counting.
                y = target->y + 100.0f + objectValues[0];
            }
            objectValues[0] += 1.0f;
            // Any tick of her blow's frame: the declaration's hold can keep the light still
            // through the frame's first tick, and a light that waited for that tick would hang
            // over the thrown opponent for the rest of the match.
            if (fighter != nullptr && fighter->AtFrame(1, 14)) {
                BurstLight(*this);
                // Leaves at once, so StandardEnd does not run in the frame that has just switched
                // to the burst sequence.
                return;
            }
            break;
        case 2:
            // The ring spreads ever more slowly: its step falls from 0.6 to about 0.4 by frame 20,
            // when the fade begins. The floor of 0.01 keeps it from standing still.
            AddScale(*this, P(1));
            P(1) *= 0.98f;
            if (P(1) <= 0.01f)
                P(1) = 0.01f;
            if (sequenceElapsed >= 20 && !Fade(6))
                return;
            break;
        case 3:
            // Sideways speed dies away by 2 percent a frame while vy gains 0.2, so the sparks
            // shoot out and then curve upward.
            vx *= 0.98f;
            vy += 0.2f;
            if (sequenceElapsed >= 30) {
                MultiplyScale(*this, 0.995f);
                if (!Fade(6))
                    return;
            }
            shared_objects::Move(*this);
            break;
        default:
            break;
    }
    StandardEnd({1});
}

// ---- 852 ----

void BellwethObject::StartSpellOrb() {
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    StartFlyingOrb(991, true);
}

void BellwethObject::UpdateSpellOrb() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    if (sequenceIndex == 0) {
        // The signal is handled before movement and contact, so an orb that reacts to it neither
        // moves nor leaves a remnant in that frame.
        if (ReactToOwnerSignal()) {
            End(*this);
            return;
        }
        SetScale(*this, 1.0f + 0.2f * SinDeg(3.0f * static_cast<float>(sequenceElapsed)));
        Weave(false);
        CheckGuardedCount(0);
        // The two counts come before the hitResult test, which then acts on their outcome in the
        // same frame.
        CheckClashCount(2);
        if (hitResult != 0) {
            Burst(kCardWeavingOrb, 5.0f, 50, 1.0f);
            EmitHere(kRemnant, vx, vy, 0.0f);
            End(*this);
            return;
        }
    } else if (sequenceIndex == 1) {
        RisingSparkStep();
    }
    if (!Ended(*this) && OnWideStage())
        StandardEnd();
}

// ---- 853 ----

void BellwethObject::StartWaveOrb() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        vx = P(0);
        hitCounter = 1;
        // The frame count doubles as the phase of the wave, so a random start keeps orbs raised
        // together from moving in step. It is set after the sequence is entered, so that entering
        // it cannot overwrite the value.
        sequenceElapsed = static_cast<int32_t>(RandomInt(360));
        SetScale(*this, 1.0f + DiceF(50) * 0.01f);
    } else if (sequenceIndex == 3) {
        StartFallingSpark(*this);
    }
}

void BellwethObject::UpdateWaveOrb() {
    switch (sequenceIndex) {
        case 0:
            // The orb speeds up steadily along its facing, by 6 over 60 frames, on top of the
            // speed given in P(0).
            vx += 0.1f;
            // P(1) is the height of the wave as a speed. At 3 degrees a frame vy is P(1) at frame
            // 30, 0 at frame 60 and -P(1) at frame 90.
            vy = SinDeg(3.0f * static_cast<float>(sequenceElapsed)) * P(1);
            CheckGuardedCount(0);
            // One puff every third frame, drawn behind the orb and scattered by about 25 to each
            // side.
            if (sequenceElapsed % 3 == 0) {
                const float atY = y + DiceF(50) - 25.0f;
                const float atX = x + DiceF(50) - 25.0f;
                Emit(kWaveOrb, atX, atY, shared_objects::kLayerBehind, 0.0f, 0.0f, 1.0f);
            }
            break;
        case 1:
            if (!Fade(13))
                return;
            MultiplyScale(*this, 0.94f);
            // A puff starts without vertical speed, so this makes it sink slowly while it shrinks.
            vy -= 0.1f;
            break;
        case 3:
            FallingSpark(*this);
            break;
        default:
            break;
    }
    MoveWithin(-200.0f, 1480.0f, -600.0f, 1860.0f);
}

// ---- 854 ----

void BellwethObject::StartSpirit() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 1:
            // For the two spirits objectValues[1] is the step by which the orbit widens, and vy is
            // the height gained per frame rather than a velocity for Move.
            objectValues[1] = 10.0f;
            vy = 10.0f;
            break;
        case 2:
        case 3:
            StartFallingSpark(*this);
            break;
        case 4:
            SetScale(*this, 0.5f + DiceF(15) * 0.1f);
            break;
        default:
            break;
    }
}

namespace {

// A spirit of the exchange: it rises on a widening orbit around its fighter, circles 45 frames,
// closes in and flies across to the other fighter. Hers (sequence 0) tells the card when the first
// one arrives.
void RunSpirit(BellwethObject& o) {
    // One state machine serves both spirits, with from and to exchanged and the turn reversed.
    // objectCounters[0] holds the phase: 0 rises and widens, 1 circles, 2 closes in, and anything
    // higher flies across. P(0) is the angle on the orbit and P(1) its radius.
    Bellweth* owner = o.fighter;
    Character* opponent = o.target;
    // A missing fighter or a card that is broken off ends the spirit at once. The references below
    // rely on both pointers having passed this test.
    if (owner == nullptr || opponent == nullptr || owner->action != kSoulExchange) {
        End(o);
        return;
    }
    const bool hers = o.sequenceIndex == 0;
    const Character& from = hers ? static_cast<const Character&>(*owner) : *opponent;
    const Character& to = hers ? *opponent : static_cast<const Character&>(*owner);
    const float turn = hers ? 2.0f : -2.0f;
    // A reference, so assigning the next phase stores it in the object for the next frame.
    int16_t& phase = o.objectCounters[0];
    const auto place = [&] {
        o.x = from.x + static_cast<float>(o.direction) * CosDeg(-o.P(0)) * o.P(1);
        // The factor 0.2 flattens the circle into an ellipse: a radius of 100 swings 100 sideways
        // but just 20 up and down.
        o.y = 0.2f * (owner->y + SinDeg(-o.P(0)) * o.P(1)) + 100.0f + o.objectValues[0];
    };
    // The layer changes with the half of the orbit the spirit is on, 1 on one half and 255 on the
    // other, so that it seems to pass around the fighter.
    const auto sideOfOrbit = [&] { o.layer = SinDeg(o.P(0)) < 0.0f ? 1 : static_cast<uint8_t>(-1); };
    // Her rules list the spirit's phases one by one, so it runs one phase a frame: a phase it
    // enters is first run in the next frame.
    switch (phase) {
        case 0:
            o.P(0) += turn;
            place();
            sideOfOrbit();
            o.P(1) += o.objectValues[1];
            // The widening loses 5 percent a frame, so however long this phase lasts the radius
            // gains less than 200.
            o.objectValues[1] *= 0.95f;
            o.objectValues[0] += o.vy;
            // The climb keeps its full 10 a frame up to a height of 150. Then it loses 0.5 a frame
            // and drops below 0 on the 21st, which ends the phase.
            if (o.y >= 150.0f) {
                o.vy -= 0.5f;
                if (o.vy < 0.0f)
                    phase = 1;
            }
            return;
        case 1:
            o.P(0) += turn;
            place();
            sideOfOrbit();
            if (++o.objectCounters[1] > 44) {
                o.objectCounters[1] = 0;
                phase = 2;
            }
            return;
        case 2:
            // The angle stands still here while the radius shrinks by 10 a frame. Clamping at 0
            // makes the exact comparison below come true: a radius of 195 takes 20 frames.
            o.P(1) = std::max(0.0f, o.P(1) - 10.0f);
            place();
            if (hers)
                o.layer = 1;
            else
                sideOfOrbit();
            if (o.P(1) == 0.0f)
                phase = 3;
            return;
        default: {
            const float targetY = to.y + 100.0f;
            // Aimed anew each frame, so the spirit follows a fighter who moves. As elsewhere the
            // angle is negated because negative ones point up.
            o.P(0) = -Atan2Deg(targetY - o.y, static_cast<float>(o.direction) * (to.x - o.x));
            o.SetVelocityByAngle(o.P(0), 20.0f);
            const float dx = to.x - o.x, dy = targetY - o.y;
            // Arrival means within 10. With steps of 20 the spirit cannot jump over that circle
            // when the fighter stands still.
            if (dx * dx + dy * dy <= 100.0f) {
                o.x = to.x;
                o.y = targetY;
                // Only a counter still at 0 is raised, so spirits that arrive later do not set the
                // card back if it has counted on.
                if (hers && owner->actionCounters[0] == 0)
                    owner->actionCounters[0] = 1;
                End(o);
                return;
            }
            shared_objects::Move(o);
            return;
        }
    }
}

}  // namespace

void BellwethObject::UpdateSpirit() {
    switch (sequenceIndex) {
        case 0:
        case 1:
            RunSpirit(*this);
            break;
        case 2:
        case 3:
            // The return matters: a spark that has faded out must not be moved or stepped any
            // more.
            if (!Fade(13))
                return;
            MultiplyScale(*this, 0.94f);
            vy -= 0.1f;
            shared_objects::Move(*this);
            break;
        case 4:
            MultiplyScale(*this, 0.98f);
            // The velocity comes from P(1) each frame, so cutting P(1) by 5 percent brakes the
            // glow smoothly. It keeps its full alpha for the first 30 frames.
            Fly();
            P(1) *= 0.95f;
            if (sequenceElapsed >= 30 && !Fade(15))
                return;
            shared_objects::Move(*this);
            break;
        case 5:
            AddScale(*this, 0.2f);
            Fade(15);
            break;
        default:
            break;
    }
    if (!Ended(*this))
        StepEnd();
}

// ---- 855 ----

void BellwethObject::StartSignalOrb() {
    shared_objects::EnterChosenSequence(*this);
    if (!StartFlyingOrb(993, false) && sequenceIndex == 2) {
        // The explosion is armed here and turned to the angle handed over in P(0).
        hitCounter = 1;
        rotationZ = P(0);
    }
}

void BellwethObject::UpdateSignalOrb() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0: {
            // Comes before the chase and the time limit, so the signal still counts on the orb's
            // last frame.
            if (ReactToOwnerSignal()) {
                End(*this);
                return;
            }
            SetScale(*this, 1.0f + 0.2f * SinDeg(3.0f * static_cast<float>(sequenceElapsed)));
            ChaseOpponent();
            // A fixed life of 900 frames, whatever the level; the orb then breaks into sparks and
            // a remnant.
            if (sequenceElapsed >= 900) {
                Burst(kCardHomingOrb, 5.0f, 50, 1.0f);
                EmitHere(kRemnant, vx, vy, 0.0f);
                End(*this);
                return;
            }
            // Once either fighter has no life left the orb vanishes in sparks, without the remnant
            // it leaves when its time runs out.
            if ((target != nullptr && target->life < 1) || (fighter != nullptr && fighter->life < 1)) {
                Burst(kCardHomingOrb, 5.0f, 50, 1.0f);
                End(*this);
                return;
            }
            shared_objects::Move(*this);
            break;
        }
        case 1:
            RisingSparkStep();
            break;
        case 2:
            Flash(15);
            break;
        default:
            break;
    }
    if (!Ended(*this) && OnWideStage())
        StandardEnd();
}

// ---- 856 ----

void BellwethObject::StartDroppedStone() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 1;
            // The stone falls at the constant speed given in P(1), as DropStone adds no gravity to
            // it.
            vy = P(1);
            break;
        case 1:
            SetScale(*this, 1.0f + DiceF(25) * 0.1f);
            // The debris gets a random time of 10 to about 30 frames before it starts to fade, so
            // the trail thins out unevenly.
            objectCounters[0] = static_cast<int16_t>(RandomInt(20) + 10);
            rotationZ = DiceF(360);
            break;
        case 2:
            objectValues[0] = 1.0f;
            break;
        case 3:
            SetScale(*this, 1.0f + DiceF(15) * 0.1f);
            objectCounters[0] = static_cast<int16_t>(RandomInt(20) + 10);
            rotationZ = DiceF(360);
            // The spin per frame, up to about 4 degrees either way.
            objectValues[1] = DiceF(8) - 4.0f;
            break;
        case 4:
            objectValues[0] = 0.6f;
            break;
        default:
            break;
    }
}

namespace {

// The falling stone trails debris and glows, and breaks where it lands.
void DropStone(BellwethObject& o) {
    const float angle = DiceF(360);
    const float speed = DiceF(50) * 0.01f + 5.0f;
    const float atY = o.y + 30.0f - DiceF(60);
    const float atX = o.x + 30.0f - DiceF(60);
    o.Emit(kDroppedStone, atX, atY, 1, angle, speed, 1.0f);
    // Debris comes every frame, a glow every second one. Both are sent out before the landing
    // test, so the stone leaves them on its last frame too.
    if (o.sequenceElapsed % 2 == 0)
        o.EmitHere(kDroppedStone, o.P(0), 0.0f, 4.0f);
    if (o.HasLanded()) {
        o.ShakeCamera(5.0f);
        if (o.fighter != nullptr)
            o.fighter->PlayCharacterSE(54);
        for (int i = 0; i < 8; ++i) {
            // Negative angles point up, so this fan runs from 10 to about 170 degrees above the
            // ground and no piece is thrown into the floor.
            const float up = -10.0f - DiceF(160);
            const float fast = DiceF(200) * 0.01f + 20.0f;
            o.EmitHere(kDroppedStone, up, fast, 1.0f);
        }
        o.Emit(kDroppedStone, o.x, o.y, shared_objects::kLayerBehind, 0.0f, 0.0f, 2.0f);
        End(o);
        return;
    }
    // Moves the height alone, after the landing test, so a stone that reaches the floor now is
    // broken in the next frame.
    o.y += o.vy;
}

}  // namespace

void BellwethObject::UpdateDroppedStone() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            DropStone(*this);
            break;
        case 1:
            // Slowed before Fly, so the very first frame already moves at 95 percent of the given
            // speed.
            P(1) *= 0.95f;
            Fly();
            if (sequenceElapsed >= objectCounters[0]) {
                MultiplyScale(*this, 0.98f);
                if (!Fade(5))
                    return;
            }
            shared_objects::Move(*this);
            break;
        case 2:
        case 4:
            // Ring and glow differ in their first step alone. With 15 percent lost each frame, the
            // ring can gain at most about 6.7 in scale from 1.0 and the glow 4 from 0.6.
            AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.85f;
            FadeStrict(5);
            break;
        case 3:
            P(1) *= 0.95f;
            Fly();
            rotationZ += objectValues[1];
            // The spin dies down with the flight, and a piece that starts at 4 degrees a frame
            // turns at most 80 degrees in all.
            objectValues[1] *= 0.95f;
            AddScale(*this, 0.005f);
            if (!Fade(5))
                return;
            shared_objects::Move(*this);
            break;
        default:
            break;
    }
    if (!Ended(*this))
        StepEnd();
}

// ---- 857 ----

void BellwethObject::StartPillar() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 1;
            SetScale(*this, 0.9f + DiceF(30) * 0.01f);
            break;
        case 1:
            Fly();
            SetScale(*this, 1.5f);
            objectValues[0] = 0.25f + DiceF(75) * 0.01f;
            break;
        case 2:
            // The burst throws out seven spirits in random directions, a fixed number that depends
            // on neither level nor kind of contact.
            for (int i = 0; i < 7; ++i) {
                const float angle = DiceF(360);
                const float speed = DiceF(8) + 6.0f;
                EmitHere(kPillar, angle, speed, 1.0f);
            }
            break;
        case 3:
            Fly();
            SetScale(*this, 1.5f);
            break;
        default:
            break;
    }
}

namespace {

// The next pillar 150 further on, with twelve streaks, while this one still stands on the stage.
void WalkOn(BellwethObject& o) {
    // Tests this pillar and not the next, so the last one can stand beyond the edge: at 1200
    // facing right the next rises at 1350, and there the chain ends.
    const bool onStage = o.direction > 0 ? o.x < 1280.0f : o.x > 0.0f;
    if (!onStage)
        return;
    const auto d = static_cast<float>(o.direction);
    o.Emit(kPillar, o.x + 150.0f * d, o.y, 1, 0.0f, 0.0f, 0.0f);
    if (o.fighter != nullptr)
        o.fighter->PlayCharacterSE(20);
    for (int i = 0; i < 360; i += 30) {
        // Each streak keeps to its own 30 degree step and is shifted at random within it, so they
        // spread all round without falling into a regular pattern.
        const float angle = static_cast<float>(i + 30) + DiceF(30);
        o.Emit(kStreak, o.x + 180.0f * d, o.y, angle > 180.0f ? shared_objects::kLayerBehind : 1, angle, 10.0f, 2.0f);
    }
}

}  // namespace

void BellwethObject::UpdatePillar() {
    switch (sequenceIndex) {
        case 0:
            if (Shatter(0, 4, 5))
                return;
            // hitResult can stay set for several frames; the counter lets each pillar release its
            // spirits once.
            if (hitResult == 1 && objectCounters[0] == 0 && target != nullptr) {
                Emit(kPillar, target->x, target->y + 100.0f, 1, 0.0f, 0.0f, 2.0f);
                objectCounters[0] = 1;
            }
            CheckGuardedCount(0);
            break;
        case 1:
            // These heal 25, last 180 frames and, unlike those of 830, do not listen to the
            // owner's signal.
            RunHealingSpirit({0.92f, 1.0f, 2.0f, 25, 180, false});
            break;
        case 2:
            MultiplyScale(*this, 0.97f);
            Fade(15);
            break;
        case 3:
            MultiplyScale(*this, 0.99f);
            Fly();
            P(1) *= 0.97f;
            Fade(10);
            break;
        default:
            break;
    }
    if (Ended(*this))
        return;
    shared_objects::Move(*this);
    if (StepAnimation()) {
        End(*this);
        return;
    }
    // Both conditions together pick one tick of the animation, so a pillar raises a single
    // successor. It must follow StepAnimation, which brings the frame up to date.
    if (sequenceIndex == 0 && frameIndex == 6 && frameTimer == 0)
        WalkOn(*this);
    // A spirit or burst whose animation is back at its start is removed instead of playing again.
    // The pillar itself ends through StepAnimation above.
    if (shared_objects::SequenceJustBegun(*this) && (sequenceIndex == 1 || sequenceIndex == 2))
        End(*this);
}

// ---- 861 ----

void BellwethObject::StartHoldingColumn() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1) {
        // This column carries four hits, which UpdateHoldingColumn spaces out by clearing
        // hitResult.
        hitCounter = 4;
        objectValues[0] = 1.0f;
    } else if (sequenceIndex == 4) {
        objectValues[0] = 0.5f;
    }
}

void BellwethObject::UpdateHoldingColumn() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            MultiplyScale(*this, 0.9f);
            // The equality makes the column open once; the light is then at about a fifth of its
            // size and fades from this frame on.
            if (sequenceElapsed == 15)
                EmitHere(kHoldingColumn, 0.0f, 0.0f, 1.0f);
            if (sequenceElapsed >= 15)
                Fade(10);
            break;
        case 1:
            CheckGuardedCount(0);
            // After CheckGuardedCount, so that from frame 30 no hit is left, whatever the check
            // did to the counter.
            if (sequenceElapsed >= 30)
                hitCounter = 0;
            // The count goes up only on frames with a result. On the third of them the result is
            // cleared, so that the column can register another contact.
            if (hitResult != 0 && ++objectCounters[4] > 2) {
                objectCounters[4] = 0;
                hitResult = 0;
            }
            // Opens like column 821, but always to a width of 1: after 17 steps the missing part
            // is set to exactly 0, and column and glow take over.
            if (objectValues[0] == 0.0f) {
                Fade(10);
                break;
            }
            scaleX = 1.0f - objectValues[0];
            objectValues[0] *= 0.75f;
            if (objectValues[0] <= 0.01f) {
                objectValues[0] = 0.0f;
                EmitHere(kHoldingColumn, 0.0f, 0.0f, 2.0f);
                EmitHere(kHoldingColumn, 0.0f, 0.0f, 3.0f);
            }
            break;
        case 2:
        case 3: {
            const bool column = sequenceIndex == 2;
            objectValues[0] += column ? 2.0f : 8.0f;
            // Zero at full width; it speeds up the scroll once the fade makes scaleX smaller.
            objectValues[0] += (1.0f - scaleX) * (column ? 10.0f : 30.0f);
            SetSpriteTextureOffset(objectValues[0], 0.0f);
            if (column && (sequenceElapsed >= 360 || (target != nullptr && target->life < 1)))
                objectCounters[0] = 1;
            // The glow goes by time alone and starts to fade at 180, half the column's 360. The
            // column needs its latch in objectCounters[0] because it can also be ended early by
            // the opponent's defeat.
            const bool fading = column ? objectCounters[0] == 1 : sequenceElapsed >= 180;
            if (fading) {
                if (Fade(5))
                    scaleX *= 0.98f;
            } else if (column && target != nullptr && AbsF(target->x - x) <= 100.0f) {
                target->speedFactorX = 0.1f;
            }
            break;
        }
        case 4:
            // From a step of 0.5 that loses 15 percent a frame, the burst gains at most about 3.3
            // in scale.
            AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.85f;
            FadeStrict(5);
            break;
        default:
            break;
    }
    if (!Ended(*this))
        StepEnd();
}
