// The objects of Gessamy's spell cards.
// 850, the disc of 600 and 853, the pulling disc of 603: 0 the disc held before her (hitting while
// full, re-armed), 1 its last hit and fade, 2 and 3 afterimages, 4 (853) the ring on the floor.
// 851, the cut of 601 and 854, the ball of 604: 0 the cut opening (it keeps opening while the
// opponent stands frozen), 1 running along the ground (851) or bouncing within the view (854), 2
// the cut cutting the opponent (851) or the ball bouncing on, 3 closing, 4 a spark on its parent.
// 852, the runner of 602: 0 round the edges of the view, turning at four corners, 2 fading after
// the fifth or when she is beaten.
// 855, the runners of 605: 0 a runner splitting at the edge of the view into two edge runners, 1
// debris, 3 an edge runner bouncing along its edge for 240 frames, 4 its trace.
// 856, the swarm's sources (gessamy_objects_beam_sources.cpp); 857, the circles of 607
// (gessamy_objects_circles.cpp).
// 858, the watchers of 608: 0 and 1 the seed, 2 the eye that fires at a hurt opponent, 3 its ring,
// 4 the eye after firing, 5 the shot, 6 and 7 its debris, 8 a burst.
// 865, the wave of 615: 0 the gap behind her, 1 a wave running along the floor.
#include <algorithm>
#include <cmath>

#include "battle/camera.h"
#include "engine/util/math.h"
#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy_ids.h"
#include "fighters/gessamy/gessamy_object.h"

using namespace gessamy_ids;

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;
using shared_objects::Spawn;
using shared_objects::SpawnChild;

namespace {

constexpr int16_t kDisc = 850;
constexpr int16_t kCut = 851;
constexpr int16_t kRunner = 852;
constexpr int16_t kPull = 853;
constexpr int16_t kSpellCardBall = 854;
constexpr int16_t kFourWay = 855;
constexpr int16_t kSwarm = 856;
constexpr int16_t kSpellCardWatcher = 858;
constexpr int16_t kWave = 865;

float ViewLeft() {
    return CCameraInstance.viewLeft;
}
float ViewRight() {
    return CCameraInstance.viewRight;
}
float ViewTop() {
    return CCameraInstance.viewTop;
}

// ---- 850, 853 ----

void StartDisc(GessamyObject& o) {
    o.rotationZ = o.P(0);
    o.rotationX = static_cast<float>(o.direction) * -30.0f;
    o.rotationY = 60.0f;
    if (o.P(2) != 0.0f)
        shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 0:
            SetScale(o, 0.2f);
            return;
        case 2:
        case 3:
            SetScale(o, o.P(1));
            return;
        case 4:
            if (o.action == kPull) {
                o.rotationX = 75.0f;
                SetAlpha(o, 0);
                o.rotationZ = 0.0f;
                o.rotationY = 0.0f;
            }
            return;
        default:
            return;
    }
}

// The pull of 603: the opponent drawn toward the disc by the owner's push, harder each frame. The
// push moves the opponent along its own facing, so it is negated when the opponent faces away from
// the disc.
void Pull(GessamyObject& o) {
    o.objectValues[0] = std::min(o.objectValues[0] + 0.2f, 8.0f);
    float push = o.objectValues[0];
    const Character* opponent = o.target;
    if (opponent != nullptr &&
        ((opponent->direction > 0 && opponent->x > o.x) || (opponent->direction < 0 && opponent->x < o.x)))
        push = -push;
    o.ownerFighter->pushOpponentX = push;
}

// Sequence 0: the disc grows to full size before her and hits, re-armed every five frames, until
// her move goes past its frame 5 (600) or 7 (603); false when nothing more happens this frame.
bool HoldDisc(GessamyObject& o) {
    const bool pull = o.action == kPull;
    o.rotationZ -= 10.0f;
    // Her move over, the disc goes on into its fade, its animation stepped on this frame.
    if (!o.OwnerIn(pull ? 603 : 600, pull ? 603 : 600)) {
        o.NextSequence();
        o.hitCounter = 0;
        return true;
    }
    if (o.scaleX != 1.0f) {
        SetScale(o, SinDegI(o.sequenceElapsed * 18));
        if (o.scaleX >= 1.0f) {
            SetScale(o, 1.0f);
            o.objectCounters[0] = 1;
            o.hitCounter = 1;
        }
    }
    // 603's disc pulls from the frame it reaches its full size.
    if (pull && o.scaleX == 1.0f)
        Pull(o);
    if (o.sequenceElapsed % 5 == 0) {
        Spawn(o, o.action, o.x, o.y, o.direction, 1, o.rotationZ, o.scaleX, 2.0f);
        if (pull)
            Spawn(o, o.action, o.x, o.y, o.direction, 1, o.rotationZ, o.scaleX, 3.0f);
    }
    if (pull && o.sequenceElapsed % 15 == 0)
        Spawn(o, o.action, o.x, o.ownerFighter->y, o.direction, kLayerBehind, 0.0f, 0.0f, 4.0f);
    if (o.ownerFighter->frameIndex > (pull ? 7 : 5)) {
        o.hitResult = 0;
        o.hitCounter = 1;
        o.NextSequence();
        return false;
    }
    o.FollowOwner(150, 145);
    o.CheckGuardedCount(0);
    if (o.hitResult != 0 && ++o.objectCounters[1] > 4) {
        o.objectCounters[1] = 0;
        o.hitResult = 0;
        o.hitCounter = 1;
    }
    return true;
}

// Sequence 4 of 853: the ring on the floor shows, and fades once her move is past frame 7.
bool FloorRing(GessamyObject& o) {
    int16_t& state = o.objectCounters[0];
    if (state == 0) {
        if (Alpha(o) < 241) {
            SetAlpha(o, Alpha(o) + 15);
        } else {
            SetAlpha(o, 255);
            state = 1;
        }
    }
    if (!o.OwnerIn(603, 603) || o.ownerFighter->frameIndex > 7)
        state = 2;
    if ((state == 1 && o.scaleX < 0.25f) || state == 2)
        if (!shared_objects::FadeOut(o, 10))
            return false;
    MultiplyScale(o, 0.9f);
    return true;
}

void UpdateDisc(GessamyObject& o) {
    switch (o.sequenceIndex) {
        case 0:
            if (!HoldDisc(o))
                return;
            break;
        case 1:
            o.rotationZ -= 10.0f;
            if (o.sequenceElapsed == 2)
                o.hitCounter = 0;
            if (o.sequenceElapsed >= 2 && !shared_objects::FadeOut(o, 15))
                return;
            break;
        case 2:
            AddScale(o, 0.025f);
            o.rotationZ -= 5.0f;
            if (!o.FadeDarker(10))
                return;
            o.SetVelocityByAngle(-30.0f, o.action == kPull ? 10.0f : 3.0f);
            shared_objects::Move(o);
            break;
        case 3:
            AddScale(o, -0.025f);
            o.rotationZ += 5.0f;
            if (!o.FadeDarker(10))
                return;
            o.SetVelocityByAngle(-30.0f, -10.0f);
            shared_objects::Move(o);
            break;
        case 4:
            if (!FloorRing(o))
                return;
            break;
        default:
            break;
    }
    shared_objects::StepEndOnWrap(o);
}

// ---- 851, 854 ----

void StartCutOrBall(GessamyObject& o) {
    if (o.P(2) != 0.0f)
        shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex != 0)
        return;
    o.objectValues[0] = 1.0f;
    if (o.action == kSpellCardBall)
        o.hitCounter = 1;
    o.freezeExempt = 1;
    o.scaleX = 0.0f;
    o.scaleY = 3.0f;
}

// A new spell card of hers, or her being hurt, closes the cut or the ball at once.
bool Interrupted(GessamyObject& o) {
    const CharacterEx* owner = o.ownerFighter;
    const bool newCard = owner != nullptr && owner->action >= 600 && owner->action <= 689 &&
                         owner->sequenceIndex == 0 && owner->frameIndex == 0;
    return newCard || o.ShatterIfOwnerHurt(0, 0, 0);
}

void CloseCutOrBall(GessamyObject& o) {
    SetScale(o, 1.0f);
    o.rotationZ = 0.0f;
    o.SetSequence(3);
}

// Sequence 0: the cut opens (it keeps running while the opponent stands frozen) until her move's
// frame 6; false when nothing more happens this frame.
bool OpenCutOrBall(GessamyObject& o) {
    o.scaleX = 1.0f - o.objectValues[0];
    o.scaleY = o.objectValues[0] * 2.0f + 1.0f;
    o.objectValues[0] *= 0.8f;
    if (o.objectValues[0] <= 0.005f) {
        o.objectValues[0] = 0.0f;
        o.freezeExempt = 0;
    }
    const int16_t own = o.action == kCut ? 601 : 604;
    if (!o.OwnerIn(own, own)) {
        SetScale(o, 1.0f);
        o.SetSequence(3);
        return false;
    }
    if (o.ownerFighter->frameIndex == 6) {
        SetScale(o, 1.0f);
        o.NextSequence();
        if (o.action == kSpellCardBall) {
            o.vx = 8.0f;
            o.vy = 20.0f;
            o.ay = 0.75f;
        }
        return false;
    }
    return true;
}

// 851 sequence 1: the cut runs along the ground until it reaches the opponent.
bool RunAlongTheGround(GessamyObject& o) {
    o.x += static_cast<float>(o.direction) * 25.0f;
    if (o.target != nullptr && std::fabs(o.x - o.target->x) <= 50.0f) {
        o.ownerFighter->PlayCharacterSE(52);
        o.NextSequence();
        o.hitCounter = 15;
        SpawnChild(o, kCut, o.x, o.y, o.direction, kLayerBehind, 0.0f, 0.0f, 4.0f);
        return false;
    }
    if (o.x > 1480.0f || o.x < -200.0f) {
        End(o);
        return false;
    }
    return true;
}

// 851 sequence 2: the cut spins in place, hitting every fourth frame until its hits are spent.
bool Cut(GessamyObject& o) {
    o.rotationZ -= 30.0f;
    o.x += static_cast<float>(o.direction);
    if (o.hitCounter < 1) {
        o.rotationZ = 0.0f;
        o.NextSequence();
        return false;
    }
    o.CheckGuardedCount(0);
    if (o.hitResult != 0 && ++o.objectCounters[0] > 3) {
        o.objectCounters[0] = 0;
        o.hitResult = 0;
    }
    return true;
}

// 854 sequences 1 and 2: the ball bounces off the view's sides and the floor, re-armed at each
// bounce on the floor, for 180 frames of sequence 2.
bool Bounce(GessamyObject& o) {
    const float travel = static_cast<float>(o.direction) * o.vx;
    if ((travel > 0.0f && o.x >= ViewRight()) || (travel < 0.0f && o.x <= ViewLeft())) {
        o.vx = -o.vx;
        o.ownerFighter->PlayCharacterSE(57);
    }
    if (o.vy < 0.0f && o.y <= o.GetFloorHeight()) {
        o.vy = std::max(-o.vy, 20.0f);
        o.hitCounter = 1;
        o.hitResult = 0;
        o.ownerFighter->PlayCharacterSE(57);
    }
    o.rotationZ -= 30.0f;
    o.vy -= o.ay;
    shared_objects::Move(o);
    if (o.sequenceElapsed > 179) {
        o.rotationZ = 0.0f;
        o.NextSequence();
        return false;
    }
    return true;
}

bool Shrink(GessamyObject& o) {
    o.scaleX *= 0.8f;
    o.scaleY += 0.1f;
    if (o.scaleX <= 0.01f) {
        End(o);
        return false;
    }
    return true;
}

// A spark on its parent while the parent cuts or bounces.
bool SparkOnParent(GessamyObject& o) {
    o.rotationZ -= 30.0f;
    if (o.parent == nullptr || o.parent->sequenceIndex != 2) {
        End(o);
        return false;
    }
    o.x = o.parent->x;
    o.y = o.parent->y;
    return true;
}

void UpdateCutOrBall(GessamyObject& o) {
    if (o.ownerFighter == nullptr) {
        End(o);
        return;
    }
    const bool ball = o.action == kSpellCardBall;
    if (o.sequenceIndex <= 2 && Interrupted(o)) {
        CloseCutOrBall(o);
        return;
    }
    bool goOn = true;
    switch (o.sequenceIndex) {
        case 0:
            goOn = OpenCutOrBall(o);
            break;
        case 1:
            goOn = ball ? Bounce(o) : RunAlongTheGround(o);
            break;
        case 2:
            goOn = ball ? Bounce(o) : Cut(o);
            break;
        case 3:
            goOn = Shrink(o);
            break;
        case 4:
            goOn = SparkOnParent(o);
            break;
        default:
            break;
    }
    if (!goOn)
        return;
    if (!shared_objects::StepEndOnWrap(o))
        return;
    if (o.Entered(3))
        o.rotationZ = 0.0f;
    if (ball && o.Entered(2)) {
        SpawnChild(o, kCut, o.x, o.y, o.direction, kLayerBehind, 0.0f, 0.0f, 4.0f);
        o.sequenceElapsed = 0;
    }
}

// ---- 852 ----

void StartRunner(GessamyObject& o) {
    if (o.P(2) != 0.0f)
        shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex == 0)
        o.hitCounter = 1;
}

// Turns at a corner: armed again, one corner more.
void Turn(GessamyObject& o, float angle) {
    o.P(0) = angle;
    o.hitCounter = 1;
    o.hitResult = 0;
    ++o.objectCounters[0];
}

void FollowTheEdges(GessamyObject& o) {
    const bool right = o.direction > 0;
    const float farEdge = right ? ViewRight() : ViewLeft();
    const float nearEdge = right ? ViewLeft() : ViewRight();
    const auto angle = static_cast<int32_t>(o.P(0));
    if (angle == 0) {
        o.y = 0.0f;
        if (right ? o.x >= farEdge : o.x <= farEdge) {
            o.x = farEdge;
            Turn(o, -90.0f);
        }
    } else if (angle == -90) {
        o.x = farEdge;
        if (o.y >= ViewTop()) {
            o.y = ViewTop();
            Turn(o, 180.0f);
        }
    } else if (angle == 180) {
        o.y = ViewTop();
        if (right ? o.x <= nearEdge : o.x >= nearEdge) {
            o.x = nearEdge;
            Turn(o, 90.0f);
        }
    } else if (angle == 90) {
        o.x = nearEdge;
        if (o.y <= 0.0f) {
            o.y = 0.0f;
            Turn(o, 0.0f);
        }
    }
}

void UpdateRunner(GessamyObject& o) {
    // 1.
    if (o.sequenceIndex <= 1 && o.OwnerDown()) {
        o.SetSequence(2);
        return;
    }
    // 2.
    if (o.sequenceIndex <= 2) {
        shared_objects::Move(o);
        FollowTheEdges(o);
    }
    // 3.
    if (o.sequenceIndex <= 1 && o.objectCounters[0] > 4) {
        o.SetSequence(2);
        return;
    }
    // 4.
    if (o.sequenceIndex == 2) {
        o.hitCounter = 0;
        if (!o.FadeDarker(6))
            return;
        o.P(1) *= 0.95f;
    }
    // 5.
    o.SetVelocityByAngle(o.P(0), o.P(1));
    o.rotationZ = o.P(0);
    // 6.
    shared_objects::StepEndOnWrap(o);
}

// ---- 855 ----

// Four parameters: angle, speed, sequence and, for an edge runner, its edge.
void SpawnFour(GessamyObject& o, float atX, float atY, float p0, float p1, float p2, float p3) {
    const float values[] = {p0, p1, p2, p3};
    o.CreateObject(kFourWay, atX, atY, 1, 1, values, 4);
}

void StartFourWay(GessamyObject& o) {
    if (o.P(2) != 0.0f)
        shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 1:
            SetScale(o, DiceF(10) * 0.1f + 0.5f);
            return;
        case 3:
            o.hitCounter = 1;
            o.SetVelocityByAngle(o.P(0), o.P(1));
            return;
        case 4:
            o.scaleX = DiceF(10) * 0.05f + 1.0f;
            o.scaleY = DiceF(10) * 0.1f + 1.0f;
            o.rotationZ = o.P(0);
            return;
        default:
            return;
    }
}

enum Edge { kFloorEdge = -2, kLeftEdge = -1, kRightEdge = 1, kTopEdge = 2 };

// A runner at a corner of the view ends in two edge runners along the edge it met; false when it
// did.
bool Split(GessamyObject& o) {
    const auto angle = static_cast<int32_t>(o.P(0));
    float atX = o.x, atY = o.y, first = 90.0f, second = -90.0f;
    Edge edge;
    if (angle == 0 && o.x >= ViewRight()) {
        atX = ViewRight();
        edge = kRightEdge;
    } else if (angle == 180 && o.x <= ViewLeft()) {
        atX = ViewLeft();
        edge = kLeftEdge;
    } else if (angle == -90 && o.y >= ViewTop()) {
        atY = ViewTop();
        first = 0.0f;
        second = 180.0f;
        edge = kTopEdge;
    } else if (angle == 90 && o.y <= 0.0f) {
        atY = 0.0f;
        first = 0.0f;
        second = 180.0f;
        edge = kFloorEdge;
    } else {
        return true;
    }
    End(o);
    SpawnFour(o, atX, atY, first, 6.0f, 3.0f, static_cast<float>(edge));
    SpawnFour(o, atX, atY, second, 6.0f, 3.0f, static_cast<float>(edge));
    return false;
}

// Debris at a random angle, then a speed of `speedDraw` tenths over `speed` (the angle drawn
// first).
void Debris(GessamyObject& o, uint32_t speedDraw, float speed) {
    const float angle = DiceF(360);
    const float along = DiceF(speedDraw) * 0.1f + speed;
    Spawn(o, kFourWay, o.x, o.y, 1, 1, angle, along, 1.0f);
}

// An edge runner stays on its edge and turns back at either end of it.
void HoldOnEdge(GessamyObject& o) {
    switch (static_cast<int32_t>(o.P(3))) {
        case kFloorEdge:
        case kTopEdge:
            o.y = static_cast<int32_t>(o.P(3)) == kFloorEdge ? 0.0f : ViewTop();
            if ((o.vx > 0.0f && o.x >= ViewRight()) || (o.vx < 0.0f && o.x <= ViewLeft())) {
                o.vx = -o.vx;
                o.hitCounter = 1;
                o.hitResult = 0;
            }
            return;
        case kRightEdge:
        case kLeftEdge:
            o.x = static_cast<int32_t>(o.P(3)) == kRightEdge ? ViewRight() : ViewLeft();
            if ((o.vy > 0.0f && o.y >= ViewTop()) || (o.vy < 0.0f && o.y <= 0.0f)) {
                o.vy = -o.vy;
                o.hitCounter = 1;
                o.hitResult = 0;
            }
            return;
        default:
            return;
    }
}

// The angle of the trace an edge runner leaves on its edge.
float TraceAngle(int32_t edge) {
    switch (edge) {
        case kFloorEdge:
            return 0.0f;
        case kTopEdge:
            return 180.0f;
        case kLeftEdge:
            return 90.0f;
        default:
            return -90.0f;
    }
}

void HoldTrace(GessamyObject& o) {
    switch (static_cast<int32_t>(o.P(0))) {
        case 0:
            o.y = 0.0f;
            return;
        case 180:
            o.y = ViewTop();
            return;
        case -90:
            o.x = ViewRight();
            return;
        case 90:
            o.x = ViewLeft();
            return;
        default:
            return;
    }
}

void UpdateFourWay(GessamyObject& o) {
    if ((o.sequenceIndex == 0 || o.sequenceIndex == 3) && o.OwnerDown()) {
        End(o);
        return;
    }
    const bool fifth = o.sequenceElapsed % 5 == 0;
    switch (o.sequenceIndex) {
        case 0:
            o.SetVelocityByAngle(o.P(0), o.P(1));
            if (o.sequenceElapsed % 2 == 0)
                Debris(o, 30, 2.0f);
            if (!Split(o))
                return;
            shared_objects::Move(o);
            break;
        case 1:
            o.P(1) *= 0.98f;
            o.SetVelocityByAngle(o.P(0), o.P(1));
            MultiplyScale(o, 0.99f);
            if (!shared_objects::FadeOut(o, 8))
                return;
            shared_objects::Move(o);
            break;
        case 3:
            if (o.sequenceElapsed > 239) {
                End(o);
                return;
            }
            if (fifth)
                Debris(o, 50, 3.0f);
            shared_objects::Move(o);
            if (fifth)
                Spawn(o, kFourWay, o.x, o.y, 1, 1, TraceAngle(static_cast<int32_t>(o.P(3))), 0.0f, 4.0f);
            HoldOnEdge(o);
            break;
        case 4:
            o.scaleX += 0.025f;
            o.scaleY *= 0.95f;
            if (!shared_objects::FadeOut(o, 15))
                return;
            HoldTrace(o);
            break;
        default:
            break;
    }
    shared_objects::StepEndOnWrap(o);
}

// ---- 857 ----

constexpr GessamyObject::CircleRules kSpellCircle{kSpellCardCircle, {40, 45, 50}, 3, false, true, 23, 36.0f};

// ---- 858 ----

void StartWatcher(GessamyObject& o) {
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 0:
            o.scaleX = 0.0f;
            o.freezeExempt = 1;
            o.objectValues[0] = DiceF(5) * 0.1f + 0.5f;
            o.scaleY = o.objectValues[0];
            o.rotationZ = DiceF(360);
            return;
        case 2:
            o.freezeExempt = 1;
            SetAlpha(o, 0);
            if (o.parent != nullptr)
                SetScale(o, o.parent->objectValues[0]);
            SpawnChild(o, kSpellCardWatcher, o.x, o.y, o.direction, 1, o.P(0), 0.0f, 3.0f);
            return;
        case 3:
            o.freezeExempt = 1;
            SetAlpha(o, 0);
            if (o.parent != nullptr)
                SetScale(o, o.parent->scaleX);
            return;
        case 5:
            o.hitCounter = 1;
            o.rotationZ = o.P(0);
            return;
        case 6:
        case 7:
            SetScale(o, DiceF(75) * 0.01f + 0.25f);
            return;
        default:
            return;
    }
}

// The seed (0, 1) grows and opens its eye; it closes when she is beaten or the eye closes it.
bool Seed(GessamyObject& o) {
    int16_t& closing = o.objectCounters[0];
    if (closing == 0) {
        if (o.OwnerDown()) {
            closing = 1;
            o.SetSequence(1);
            return false;
        }
        if (o.sequenceIndex == 0) {
            o.scaleX = std::min(o.scaleX + o.objectValues[0] * 0.1f, o.objectValues[0]);
            if (o.scaleX >= o.objectValues[0]) {
                o.SetSequence(1);
                SpawnChild(o, kSpellCardWatcher, o.x, o.y, o.direction, 1, o.rotationZ, 0.0f, 2.0f);
                return false;
            }
        }
        return true;
    }
    o.scaleX *= 0.85f;
    if (o.scaleX <= 0.01f) {
        End(o);
        return false;
    }
    return true;
}

void CloseWith(GessamyObject& o) {
    o.objectCounters[0] = 1;
    if (o.parent != nullptr)
        o.parent->objectCounters[0] = 1;
}

bool OpponentHurt(const GessamyObject& o) {
    return o.target != nullptr && o.target->IsInHurtAction() && !o.target->IsInAction95To99();
}

// The eye (2): it opens, watches the opponent and fires once at it while it is hurt.
bool Eye(GessamyObject& o) {
    const CharacterEx& owner = *o.ownerFighter;
    if (o.parent != nullptr && o.objectCounters[0] == 0) {
        SetAlpha(o, std::min(Alpha(o) + 25, 255));
        if (o.OwnerDown()) {
            o.parent->objectCounters[0] = 1;
            End(o);
            return false;
        }
        const bool recast =
            (owner.action == 608 || owner.action == 658) && owner.sequenceIndex == 0 && owner.frameIndex == 0;
        if (o.sequenceElapsed >= 600 || recast)
            CloseWith(o);
        const bool casting = (owner.action == 608 || owner.action == 658) && owner.sequenceIndex <= 2;
        if (o.objectCounters[0] == 0 && OpponentHurt(o) && Alpha(o) == 255 && owner.opponentFreeze < 1 && !casting) {
            const float speed = static_cast<float>(o.OwnerSkillLevel(kCardWatcher)) * 2.0f + 20.0f;
            Spawn(o, kSpellCardWatcher, o.x, o.y, o.direction, 1, o.P(0), speed, 5.0f);
            o.ownerFighter->PlayCharacterSE(25);
            o.SetSequence(4);
            return false;
        }
    }
    if (o.target != nullptr)
        o.P(0) = -Atan2Deg(o.target->y + 100.0f - o.y, static_cast<float>(o.direction) * (o.target->x - o.x));
    if (o.objectCounters[0] > 0) {
        MultiplyScale(o, 0.97f);
        return shared_objects::FadeOut(o, 10);
    }
    return true;
}

// The eye's ring (3) circles 15 times its own size from the eye toward the opponent.
bool Ring(GessamyObject& o) {
    SetAlpha(o, std::min(Alpha(o) + 25, 255));
    if (o.parent == nullptr) {
        End(o);
        return false;
    }
    // Placed by the size it had, then sized for this frame.
    const float aim = o.parent->P(0);
    o.x = o.parent->x + static_cast<float>(o.direction) * CosDeg(-aim) * 15.0f * o.scaleX;
    o.y = o.parent->y + SinDeg(-aim) * 15.0f * o.scaleY;
    SetScale(o, SinDegI(o.sequenceElapsed * 3) * 0.1f + 0.95f);
    if (o.parent->sequenceIndex == 4 || o.parent->objectCounters[0] > 0) {
        End(o);
        return false;
    }
    return true;
}

bool Burst(GessamyObject& o) {
    MultiplyScale(o, 0.97f);
    return shared_objects::FadeOut(o, 12);
}

// The shot (5) flies at the opponent trailing debris and bursts where it hits.
bool Shot(GessamyObject& o) {
    if (o.hitCounter == 0) {
        o.SetSequence(8);
        o.vx = 0.0f;
        o.vy = 0.0f;
        for (int i = 0; i < 8; ++i) {
            const float angle = DiceF(360);
            const float speed = DiceF(13) + 5.0f;
            Spawn(o, kSpellCardWatcher, o.x, o.y, o.direction, 1, angle, speed, 7.0f);
        }
        return false;
    }
    if (o.sequenceElapsed % 10 == 0) {
        const float angle = DiceF(360);
        const float speed = DiceF(4) + 2.0f;
        Spawn(o, kSpellCardWatcher, o.x, o.y, o.direction, 1, angle, speed, 6.0f);
    }
    o.SetVelocityByAngle(o.P(0), o.P(1));
    shared_objects::Move(o);
    return o.StayWithin(-200.0f, 1480.0f, -300.0f, 1100.0f);
}

bool ShotDebris(GessamyObject& o, int32_t fade) {
    if (!shared_objects::FadeOut(o, fade))
        return false;
    MultiplyScale(o, 0.99f);
    o.P(1) *= 0.98f;
    o.SetVelocityByAngle(o.P(0), o.P(1));
    shared_objects::Move(o);
    return true;
}

void UpdateWatcher(GessamyObject& o) {
    if (o.ownerFighter == nullptr || !o.StayWithin(-100.0f, 1380.0f, -120.0f, 1000.0f))
        return;
    bool goOn = true;
    switch (o.sequenceIndex) {
        case 0:
        case 1:
            goOn = Seed(o);
            break;
        case 2:
            goOn = Eye(o);
            break;
        case 3:
            goOn = Ring(o);
            break;
        case 4:
            if (o.objectCounters[0] != 0) {
                goOn = Burst(o);
            } else if (o.sequenceElapsed >= 12) {
                CloseWith(o);
            }
            break;
        case 5:
            goOn = Shot(o);
            break;
        case 6:
        case 7:
            goOn = ShotDebris(o, o.sequenceIndex == 6 ? 10 : 5);
            break;
        case 8:
            goOn = Burst(o);
            break;
        default:
            break;
    }
    if (goOn)
        shared_objects::StepEndOnWrap(o);
}

// ---- 865 ----

void StartWave(GessamyObject& o) {
    o.hitCounter = 1;
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex == 0) {
        o.objectValues[0] = 0.3f;
    } else if (o.sequenceIndex == 1) {
        o.shadow = 1;
        PlaceMaskSprite(o, kBodyMask, o.x, o.y, 20.0f, 4.0f);
    }
}

// The gap behind her opens and sends a wave at 4, 40, 76 and 112 frames (the first with its
// sounds); it closes once her card is past its frame 7.
bool WaveGap(GessamyObject& o) {
    int16_t& closing = o.objectCounters[0];
    if (closing == 0) {
        AddScale(o, o.objectValues[0]);
        o.objectValues[0] *= 0.8f;
        if (o.objectValues[0] <= 0.01f)
            o.objectValues[0] = 0.0f;
        const int32_t e = o.sequenceElapsed;
        if (e == 4 || e == 40 || e == 76 || e == 112) {
            Spawn(o, kWave, o.x, 0.0f, o.direction, kLayerBehind, 0.0f, 0.0f, 1.0f);
            if (e == 4) {
                o.ownerFighter->PlayCharacterSE(55);
                o.ownerFighter->PlayCharacterSE(54);
            }
        }
    } else {
        o.scaleX *= 0.85f;
        o.scaleY += 0.1f;
        if (o.scaleX <= 0.01f) {
            End(o);
            return false;
        }
    }
    if (!o.OwnerIn(615, 615) || o.ownerFighter->frameIndex > 7)
        closing = 1;
    return true;
}

bool Wave(GessamyObject& o) {
    o.vx = 30.0f;
    if (o.sequenceElapsed % 60 == 0 || o.sequenceElapsed % 60 == 10)
        o.ShakeCamera(4.0f);
    if (o.x >= 2280.0f || o.x < -1000.0f) {
        End(o);
        return false;
    }
    shared_objects::Move(o);
    return true;
}

void UpdateWave(GessamyObject& o) {
    if (o.ownerFighter == nullptr) {
        End(o);
        return;
    }
    const bool goOn = o.sequenceIndex == 0 ? WaveGap(o) : o.sequenceIndex == 1 ? Wave(o) : true;
    if (goOn)
        shared_objects::StepEndOnWrap(o);
}

}  // namespace

bool GessamyObject::StartSpellCardObject() {
    switch (action) {
        case kDisc:
        case kPull:
            StartDisc(*this);
            return true;
        case kCut:
        case kSpellCardBall:
            StartCutOrBall(*this);
            return true;
        case kRunner:
            StartRunner(*this);
            return true;
        case kFourWay:
            StartFourWay(*this);
            return true;
        case kSwarm:
            StartBeamSource(true);
            return true;
        case kSpellCardCircle:
            StartCircle(kSpellCardCircle);
            return true;
        case kSpellCardWatcher:
            StartWatcher(*this);
            return true;
        case kWave:
            StartWave(*this);
            return true;
        default:
            return false;
    }
}

bool GessamyObject::UpdateSpellCardObject() {
    switch (action) {
        case kDisc:
        case kPull:
            if (ownerFighter == nullptr)
                End(*this);
            else
                UpdateDisc(*this);
            return true;
        case kCut:
        case kSpellCardBall:
            UpdateCutOrBall(*this);
            return true;
        case kRunner:
            UpdateRunner(*this);
            return true;
        case kFourWay:
            UpdateFourWay(*this);
            return true;
        case kSwarm:
            UpdateSwarmSource();
            return true;
        case kSpellCardCircle:
            UpdateCircle(kSpellCircle);
            return true;
        case kSpellCardWatcher:
            UpdateWatcher(*this);
            return true;
        case kWave:
            UpdateWave(*this);
            return true;
        default:
            return false;
    }
}
