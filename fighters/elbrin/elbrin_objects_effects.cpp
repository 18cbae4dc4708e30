// Elbrin's small objects that hit nothing (but 849's attack shards): the sparks 848 of his normals
// (0 a glow on him, 1 the marker of the dash B 408 with its flash 2, 3 and 5 particles, 4 the trail
// marker of 301 and 321, 6 the burst of the air down A 308, 7 the trail marker of 304 and 418),
// the skill shards 849 (0..2 glows on him, 3..5 an attack riding along), the strike glow 990 on his
// effect point, the guard effect 998 and the scenario prop 999 that carries him along.
//
// Fields: V0 848's distance from the front point (1) or spin (particles), V1 the particles' fall;
// C0 848's frames lived (1) and 849's re-arm count.
#include "engine/util/math.h"
#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/elbrin/elbrin_ids.h"
#include "fighters/elbrin/elbrin_object.h"

using namespace elbrin_ids;

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;

constexpr int16_t kSkillShards = 849;
constexpr int16_t kScenarioProp = 999;

// 848, sequence 1: the front point of the dash B, 58 ahead of him and 107 up.
constexpr float kFrontAhead = 58.0f;
constexpr float kFrontUp = 107.0f;

// 990 stays on his effect point while his strike is in one of these windows (the last frame it
// follows); outside it plays its closing frames from frame 7.
struct GlowWindow {
    int16_t action;
    int16_t sequence;  // -1: any
    int16_t lastFrame;
};
// The last frame is inclusive, and 302 needs a row for each sequence: in sequence 0 the glow lets
// go at frame 10, in sequence 1 at frame 12.
constexpr GlowWindow kGlowWindows[] = {
    {302, 0, 9}, {302, 1, 11}, {307, -1, 13}, {322, -1, 8}, {696, -1, 13},
};
constexpr int16_t kGlowClosingFrame = 7;

// 998 beside his guard: 57 ahead; 94 up for the standing guards, 60 crouching, 100 in the air.
float GuardEffectHeight(int16_t guardAction) {
    // Expects an id that IsGuard accepts: 150..153 give 94, 154..157 give 60, and what is left,
    // 158, gives 100. Any other id would still get a height.
    return guardAction <= 153 ? 94.0f : guardAction <= 157 ? 60.0f : 100.0f;
}

bool IsGuard(int16_t action) {
    return action >= 150 && action <= 158;
}

// The owner stands on the first frame of its first sequence: its attack started again.
bool OwnerRestarted(const CharacterEx& owner) {
    return owner.sequenceIndex == 0 && owner.frameIndex == 0;
}

}  // namespace

bool ElbrinObject::StartEffectObject() {
    switch (action) {
        case kSparks:
            StartSparks();
            return true;
        case kSkillShards:
            // The angle is set for every sequence; the scale and hit values below depend on
            // sequenceIndex and so must wait until the chosen sequence has been entered.
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 2)
                shared_objects::SetScale(*this, 2.0f);
            if (sequenceIndex >= 3 && sequenceIndex <= 5) {
                // Only the attacking shards 3..5 get a skill index and five hits; the glows 0..2
                // keep the cleared values.
                skillIndex = 5;
                hitCounter = 5;
            }
            return true;
        case kStrikeGlow:
            shared_objects::EnterChosenSequence(*this);
            return true;
        case kGuardEffect:
            return true;
        case kScenarioProp:
            shared_objects::StartScenarioCarrier(*this);
            return true;
        default:
            return false;
    }
}

bool ElbrinObject::UpdateEffectObject() {
    // The update methods below dereference the owner without a test of their own, so an ownerless
    // effect has to end here. An id added to the switch belongs in this list too; ids of other
    // families must still fall through to false.
    if (ownerFighter == nullptr && (action == kSparks || action == kSkillShards || action == kStrikeGlow ||
                                    action == kGuardEffect || action == kScenarioProp)) {
        shared_objects::End(*this);
        return true;
    }
    switch (action) {
        case kSparks:
            UpdateSparks();
            return true;
        case kSkillShards:
            UpdateSkillShards();
            return true;
        case kStrikeGlow:
            UpdateStrikeGlow();
            return true;
        case kGuardEffect:
            UpdateGuardEffect();
            return true;
        case kScenarioProp:
            shared_objects::UpdateScenarioCarrier(*this);
            return true;
        default:
            return false;
    }
}

void ElbrinObject::SpawnSparkParticle(float atX, float atY, uint32_t spread, int32_t least, float sequence) {
    // Both draws go into locals because C++ leaves the order of argument evaluation open, and a
    // different order would hand the random numbers to the wrong values. With least 8, a draw of 3
    // gives speed 11.
    const float angle = DiceF(360);
    const auto speed = static_cast<float>(Dice(spread) + least);
    CreateAt(kSparks, atX, atY, angle, speed, sequence);
}

// Creating objects of the same action here cannot run on without end: 1 creates a 2, and 6 creates
// 3s and 5s, none of which creates anything at its own start.
void ElbrinObject::StartSparks() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
            objectValues[0] = DiceF(40) + 10.0f;
            if (ownerFighter != nullptr) {
                // The angle is negated since positive P0 points down while y grows upward. With P0
                // -90 and a distance of 20 the cosine is 0 and the sine 1, which puts the marker
                // 58 ahead and 127 up. UpdateSparks repeats this formula each frame, so the two
                // must stay alike.
                x = ownerFighter->x + static_cast<float>(direction) * (CosDeg(-P(0)) * objectValues[0] + kFrontAhead);
                y = ownerFighter->y + kFrontUp + SinDeg(-P(0)) * objectValues[0];
            }
            CreateAt(kSparks, x, y, 0.0f, 0.0f, 2.0f);
            return;
        case 3:
            // The drawn turn replaces the one from P0 for the picture alone; P0 itself remains the
            // flight angle.
            rotationZ = DiceF(360);
            objectValues[0] = static_cast<float>(Dice(4) - 2);
            return;
        case 5: {
            const float scale = 0.75f + DiceF(50) * 0.01f;
            shared_objects::SetScale(*this, scale);
            rotationZ = DiceF(360);
            objectValues[0] = DiceF(20) * 0.1f - 1.0f;
            return;
        }
        case 6: {
            const float scale = 0.5f + DiceF(100) * 0.01f;
            shared_objects::SetScale(*this, scale);
            for (int i = 0; i < 4; ++i)
                SpawnSparkParticle(x, y, 8, 8, 3.0f);
            for (int i = 0; i < 2; ++i)
                SpawnSparkParticle(x, y, 4, 4, 5.0f);
            return;
        }
        case 7:
            // UpdateSparks adds 0.2 a frame up to 1, so full size is reached on the fifth growing
            // frame: 0.3, 0.5, 0.7, 0.9, 1.
            shared_objects::SetScale(*this, 0.1f);
            return;
        default:
            return;
    }
}

// Cases that break reach the common step at the end, which waits during the owner's hit stop.
// Sequences 4 and 6 step themselves and return, so their animation runs on through it.
void ElbrinObject::UpdateSparks() {
    const CharacterEx& owner = *ownerFighter;
    switch (sequenceIndex) {
        case 0:
            x = owner.x;
            y = owner.y;
            if (owner.action != 322 && owner.action != 418 && owner.action != 696) {
                shared_objects::End(*this);
                return;
            }
            break;
        case 1:
            if (owner.action != 408) {
                shared_objects::End(*this);
                return;
            }
            x = owner.x + static_cast<float>(direction) * (CosDeg(-P(0)) * objectValues[0] + kFrontAhead);
            y = owner.y + kFrontUp + SinDeg(-P(0)) * objectValues[0];
            // The marker keeps its place on him during hit stop, but its age, reach and shedding
            // of particles wait. The reach grows by a shrinking amount: P1 10 adds 10, then 9,
            // then 8.1. The tenth counted frame ends it.
            if (owner.hitStop == 0) {
                ++objectCounters[0];
                objectValues[0] += P(1);
                P(1) *= 0.9f;
                scaleY *= 0.9f;
                if (sequenceElapsed % 6 == 0) {
                    // Angle, speed, then the height's offset before the reach's.
                    const float angle = DiceF(360);
                    const float speed = DiceF(6);
                    const float dy = DiceF(40);
                    const float dx = DiceF(40);
                    CreateAt(kSparks, x + dx - 20.0f, y + dy - 20.0f, angle, speed, 3.0f);
                }
                if (objectCounters[0] > 9) {
                    shared_objects::End(*this);
                    return;
                }
            }
            break;
        case 2:
            shared_objects::SetScale(*this, scaleX * 0.8f);
            // From scale 1 the flash passes 0.8, 0.64 and 0.512 at full alpha and starts fading on
            // the fourth frame, at about 0.41. A false Fade means it has ended, so nothing may
            // follow.
            if (scaleX <= 0.5f && !Fade(40))
                return;
            break;
        case 3:
        case 5:
            rotationZ += objectValues[0];
            // The velocity is rebuilt from angle and speed every frame, which discards the earlier
            // fall. The fall is therefore gathered in V1 and added afresh: 0.1 down on the first
            // frame, 0.2 on the second, 0.3 on the third. This flight and the fading go on during
            // hit stop; only the animation waits.
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.9f;
            objectValues[1] -= 0.1f;
            vy += objectValues[1];
            shared_objects::MultiplyScale(*this, 0.97f);
            // From alpha 255, a loss of 10 ends the particle on the 26th frame and a loss of 5 on
            // the 52nd.
            if (!Fade(sequenceIndex == 3 ? 10 : 5))
                return;
            shared_objects::Move(*this);
            break;
        case 4:
            // The action id cannot tell a repeated attack from the running one, so the first frame
            // serves as the sign. A marker updated while he still stands on that frame ends as
            // well.
            if ((owner.action != 301 && owner.action != 321) || OwnerRestarted(owner)) {
                shared_objects::End(*this);
                return;
            }
            if (owner.frameIndex < 10) {
                direction = owner.direction;
                x = OwnerPointX();
                y = OwnerPointY();
                if (sequenceElapsed % 2 == 0) {
                    SpawnSparkParticle(x, y, 8, 8, 3.0f);
                    SpawnSparkParticle(x, y, 4, 4, 5.0f);
                }
            } else {
                // From his frame 10 the trail stays where it was left, shrinking and shedding
                // nothing more.
                shared_objects::MultiplyScale(*this, 0.98f);
            }
            Step();
            return;
        case 6:
            shared_objects::MultiplyScale(*this, 0.9f);
            if (sequenceElapsed > 3) {
                shared_objects::End(*this);
                return;
            }
            Step();
            return;
        case 7: {
            if ((owner.action != 304 && owner.action != 418) || OwnerRestarted(owner)) {
                shared_objects::End(*this);
                return;
            }
            const bool slide = owner.action == 304;
            // Following outlasts growing, so for three of his frames (9..11 in 304, 5..7 in 418)
            // the trail still moves with him while it already shrinks and fades. After that it
            // dies away in place.
            const int16_t followsUntil = slide ? 12 : 8;
            const int16_t growsUntil = slide ? 9 : 5;
            if (owner.frameIndex < followsUntil) {
                direction = owner.direction;
                x = OwnerPointX();
                y = OwnerPointY();
                if (sequenceElapsed % 2 == 0)
                    SpawnSparkParticle(x, y, 3, 2, 5.0f);
            }
            if (owner.frameIndex < growsUntil) {
                shared_objects::SetScale(*this, std::min(1.0f, scaleX + 0.2f));
            } else {
                shared_objects::MultiplyScale(*this, 0.98f);
                if (!Fade(10))
                    return;
            }
            break;
        }
        default:
            break;
    }
    // The effect pauses with him; a flash or marker never runs on into the next sequence.
    if (owner.hitStop != 0 || !Step())
        return;
    if (Begun(1) || Begun(2))
        shared_objects::End(*this);
}

void ElbrinObject::UpdateSkillShards() {
    const CharacterEx& owner = *ownerFighter;
    // Takes two ids for attacks with two forms; an attack with one form passes its id twice. Index
    // 1 is required, so the effect ends as soon as he leaves that sequence.
    const auto ownerInFirstSequence = [&owner](int16_t a, int16_t b) {
        return (owner.action == a || owner.action == b) && owner.sequenceIndex == 1;
    };
    bool stays = true;
    switch (sequenceIndex) {
        case 0:
            x = owner.x + 109.0f * static_cast<float>(direction);
            y = owner.y + 84.0f;
            stays = ownerInFirstSequence(500, 500);
            break;
        case 1:
        case 2:
            x = owner.x + 61.0f * static_cast<float>(direction);
            y = owner.y + 232.0f;
            stays = sequenceIndex == 1 ? ownerInFirstSequence(520, 521) : ownerInFirstSequence(606, 606);
            break;
        default:
            skillIndex = 5;
            // Result 6 gives the hit back. Clearing the result here also keeps the re-arm count
            // below from advancing for it.
            if (hitResult == 6) {
                ++hitCounter;
                hitResult = 0;
            }
            // The count moves only while a result stands, thanks to the short circuit. Five frames
            // pass with the shard spent; the sixth clears the result, so it can strike again.
            if (hitResult != 0 && ++objectCounters[0] > 5) {
                objectCounters[0] = 0;
                hitResult = 0;
            }
            FollowOwner(38, 54);
            stays = ownerInFirstSequence(525, 526);
            break;
    }
    if (!stays) {
        shared_objects::End(*this);
        return;
    }
    // The place is followed even in hit stop; just the animation is held, to stay in time with
    // his.
    if (owner.hitStop == 0)
        Step();
}

void ElbrinObject::UpdateStrikeGlow() {
    const CharacterEx& owner = *ownerFighter;
    if (sequenceIndex == 0) {
        bool inWindow = false;
        for (const GlowWindow& w : kGlowWindows)
            if (owner.action == w.action && (w.sequence < 0 || owner.sequenceIndex == w.sequence) &&
                owner.frameIndex <= w.lastFrame)
                inWindow = true;
        if (inWindow) {
            direction = owner.direction;
            x = OwnerPointX();
            y = OwnerPointY();
        } else if (frameIndex < kGlowClosingFrame) {
            // Returning without a step leaves the closing frame its full time. On the next update
            // frameIndex is no longer below 7, so the jump is not repeated and the animation plays
            // out.
            SetFrame(kGlowClosingFrame);
            return;
        }
    }
    // Running into sequence 1 marks the end of the glow's own frames.
    if (Step() && Begun(1))
        shared_objects::End(*this);
}

void ElbrinObject::UpdateGuardEffect() {
    CharacterEx& owner = *ownerFighter;
    if (sequenceIndex == 0) {
        if (IsGuard(owner.action)) {
            x = owner.x + 57.0f * static_cast<float>(direction);
            y = owner.y + GuardEffectHeight(owner.action);
            // A guard effect whose frames run out while the guard lasts lets the next guard have
            // one.
            if (!Step())
                owner.guardEffectShown = 0;
            return;
        }
        // The guard is over: leaving sequence 0 cuts the tie to him for good, so a new guard
        // cannot pull this effect back. Clearing the flag lets that guard have its own, and the
        // drift below starts in the same frame.
        NextSequence();
        owner.guardEffectShown = 0;
    }
    // The sinking gathers pace: from rest it moves 0.2, 0.4, then 0.6 down, 1.2 after three
    // frames. Fade comes before the move and step because it may end the object.
    vy -= 0.2f;
    shared_objects::MultiplyScale(*this, 0.99f);
    if (!Fade(10))
        return;
    y += vy;
    Step();
}
