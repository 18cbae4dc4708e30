// The small operations every fighter's object code calls: geometry, colour, steering, hit
// counting, following the owner, and the sparkle emitter of object action 980.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/util/math.h"
#include "fighter/character_ex.h"
#include "fighter/hit_result.h"
#include "fighter/hue_colour.h"
#include "fighter/shared_object_conventions.h"

using namespace shared_objects;

// Takes a point on an ellipse, turns it by -tilt and stores it in polar form. Turning does not
// change a length, so the radius comes from the unturned point. With angle 0, scale 1, tilt 30 and
// radiusX 100 the turned point is about (86.6, -50) and the radius 100.
void CharacterObjectExBase::SetEllipsePoint(float angle, float scale, float tilt, float radiusX, float radiusY) {
    const float px = CosDeg(angle) * scale * radiusX;
    const float py = SinDeg(angle) * scale * radiusY;
    const float t = -tilt;
    const float turnedX = px * CosDeg(t) - py * SinDeg(t);
    const float turnedY = px * SinDeg(t) + py * CosDeg(t);
    orbitAngle = Atan2Deg(turnedY, turnedX);
    orbitRadius = std::sqrt(px * px + py * py);
}

// The low 24 bits are cleared before the OR, otherwise the old hue would mix with the new one; the
// top byte carries over.
void CharacterObjectExBase::SetHueColor(int32_t hue) { colour = (colour & 0xFF000000u) | SaturatedHueRgb(hue); }

void CharacterObjectExBase::SteerTowardOpponent(float angleOffset, float maxTurn, float offsetY) {
    if (target == nullptr)
        return;
    // 0 degrees is straight ahead in the facing; positive angles turn downward.
    const float heading =
        -Atan2Deg(target->y + offsetY - y, (target->x - x) * static_cast<float>(direction)) + angleOffset;
    // A reference into parameter 0, so the turns below are stored there for the next call. The
    // velocity is not set here.
    float& travel = ParamCell(*this, 0);
    // The difference is brought into -180..180 to turn the shorter way: from 350 to 10 it is -340,
    // which becomes 20. Fractions of a degree are dropped, so a gap below one degree counts as 0.
    int32_t turn = TruncToInt(heading - travel) % 360;
    if (turn > 180)
        turn -= 360;
    else if (turn < -180)
        turn += 360;
    if (static_cast<float>(std::abs(turn)) <= maxTurn)
        travel = heading;
    else if (turn < 0)
        travel -= maxTurn;
    else if (turn > 0)
        travel += maxTurn;
}

// Counts grazes up to max; a max of 0 or less sets no limit. With max 3 the first two grazes raise
// hitCounter and clear hitResult, so that the same graze is not counted twice, and the third
// returns true with hitResult left set.
bool CharacterObjectExBase::CheckGuardedCount(int16_t max) {
    if (hitResult != kHitGrazed)
        return false;
    ++grazeCount;
    if (max > 0 && grazeCount >= max)
        return true;
    // Re-armed: the graze cost it nothing.
    ++hitCounter;
    hitResult = 0;
    return false;
}

bool CharacterObjectExBase::CheckClashCount(int16_t max) {
    // A held clash counts like a graze, but a lost one returns true whatever max is and zeroes
    // hitCounter. Clearing hitResult below the limit also keeps the second test from matching.
    if (hitResult == kHitClashHeld) {
        ++clashCount;
        if (max > 0 && clashCount >= max)
            return true;
        ++hitCounter;
        hitResult = 0;
    }
    if (hitResult == kHitClashLost) {
        hitCounter = 0;
        return true;
    }
    return false;
}

bool CharacterObjectExBase::ShatterIfOwnerHurt(int32_t mode, int16_t countA, int16_t countB) {
    struct HurtRange {
        int16_t first;
        int16_t last;
    };
    // Mode 0: any hurt action; mode 1: only from the knock-down (71) on.
    constexpr HurtRange kRanges[] = {{kActionFirstHurt, kActionLastHurt}, {71, kActionLastHurt}};
    // The mode has to be checked before it indexes the two rows of kRanges.
    if (ownerFighter == nullptr || mode < 0 || mode > 1)
        return false;
    const HurtRange range = kRanges[mode];
    if (ownerFighter->action < range.first || ownerFighter->action > range.last)
        return false;
    for (int16_t i = 0; i < countA; ++i)
        SpawnEffect(200, x, y, direction, 1);
    for (int16_t i = 0; i < countB; ++i)
        SpawnEffect(201, x, y, direction, 1);
    return true;
}

// vx and vy serve as offsets from the owner here, not as speeds. With the owner at x 500 and
// direction -1, vx 20 and dx 30 give x 450.
void CharacterObjectExBase::FollowOwner(int32_t dx, int32_t dy) {
    if (ownerFighter == nullptr)
        return;
    const CharacterEx& owner = *ownerFighter;
    direction = owner.direction;
    x = owner.x + (vx + static_cast<float>(dx)) * static_cast<float>(owner.direction);
    y = owner.y + static_cast<float>(dy) + vy;
}

// Height grows upward, so the falling speed is required too: an object that starts on the floor
// and rises has not landed.
bool CharacterObjectExBase::HasLanded() const { return GetFloorHeight() >= y && vy < 0.0f; }

namespace {

enum SparkleSequence : int16_t { kEmitter = 0, kParticle = 1 };

// Clamped before the narrowing so that a far offset saturates instead of wrapping: 40000 becomes
// 32767.
int16_t OffsetCell(float offset) { return static_cast<int16_t>(std::clamp(TruncToInt(offset), -32768, 32767)); }

}  // namespace

void CharacterObjectExBase::InitSpiralEmitter() {
    EnsureParams(*this);
    // The emitter passes kParticle as parameter 2, which is how a spawned object starts as a
    // particle; without a value above 0 the sequence is left alone.
    if (ParamCell(*this, 2) > 0.0f)
        EnterSequence(*this, ParamCell(*this, 2));
    if (sequenceIndex == kEmitter) {
        // objectValues[0] is the random starting angle and objectValues[1] the degrees added per
        // elapsed frame.
        objectValues[0] = DiceF(360);
        objectValues[1] = DiceF(10) * 0.01f + 2.0f;
        if (ownerFighter != nullptr) {
            objectCounters[0] = OffsetCell(x - ownerFighter->x);
            objectCounters[1] = OffsetCell(y - ownerFighter->y);
        }
    } else if (sequenceIndex == kParticle) {
        SetVelocityByAngle(ParamCell(*this, 0), ParamCell(*this, 1));
        // Set after the angle's velocity so that the climb starts at 1 whatever the angle; the
        // angle then shapes only vx.
        vy = 1.0f;
        SetAlpha(*this, 0);
        SetScale(*this, DiceF(5) * 0.01f + 0.2f);
        objectValues[0] = 0.0f;
    }
}

void CharacterObjectExBase::UpdateSpiralEmitter() {
    if (sequenceIndex == kEmitter) {
        const int32_t elapsed = sequenceElapsed;
        // Parameter 1 is the emitter's life in frames. While it lasts, the angle grows with the
        // time elapsed: at frame 10, with a start of 90 and a step of 2.05, the particle gets
        // 110.5.
        if (ParamCell(*this, 1) <= static_cast<float>(elapsed)) {
            End(*this);
            return;
        }
        // A particle every other frame, each thrown further round the spiral.
        if (elapsed % 2 == 0)
            Spawn(*this, kSparkle, x, y, direction, layer, static_cast<float>(elapsed) * objectValues[1] + objectValues[0],
                  1.0f, AsParam(kParticle));
    } else if (sequenceIndex == kParticle) {
        FadeIn(*this, 5);
        // A counter of 1 switches the particle to fading out, and once FadeOut returns false the
        // growth and movement below are skipped.
        if (objectCounters[0] == 1 && !FadeOut(*this, 4))
            return;
        AddScale(*this, 0.0025f);
        rotationZ += 2.0f;
        vx *= 0.99f;
        vy = std::min(vy + 0.01f, 2.0f);
        ParamCell(*this, 0) += 3.0f;
        objectValues[0] += 0.05f;
        Move(*this);
    }
}
