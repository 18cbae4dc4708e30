// The objects of Gorbul's first skill slot: the launchers 810 that fire three orbs at the opponent
// from the view edge, the bomb launcher 811 that turns there into a mother dropping tethered bombs,
// and the seeds 812 that burst into explosions sized by the level of card 108. Also the edge
// launcher and its particles that 810, 811 and other launchers share.
//
// 810: 0..3 orbs, 4..7 fragments, 8..11 glows, 12 the launcher, 13 its particles.
// 811: 0..3 bombs (C0 0 falling, 1 burst; C1 the burst counted), 4..7 fragments, 8..11 tethers
// (anchor in V0, V1), 12 the launcher, 13 its particles, 14 the mother (C0 fading frames, C1 bombs
// burst, C4 bombs made).
// 812: 0 the seed, 1, 4 and 5 explosions, 2 fragments, 3 sparks.
#include "battle/camera.h"
#include "engine/util/math.h"
#include "fighter/object_tether.h"
#include "fighters/gorbul/gorbul_ids.h"
#include "fighters/gorbul/gorbul_object.h"

using namespace gorbul_ids;

namespace {

constexpr int16_t kMother = 14;
constexpr int32_t kLauncherFiresVoice = 11;
constexpr int32_t kMotherVoice = 15;

bool OutsideBoxA(const GorbulObject& o) {
    return o.x > 1380.0f || o.x < -100.0f || o.y > 1060.0f || o.y < -100.0f;
}

// The bombs of the mother by the level of card 104: three up to level 1, four at 2 and 3, five
// from 4.
int BombCount(int8_t level) {
    return level <= 1 ? 3 : level <= 3 ? 4 : 5;
}

// The explosion of a seed by the level of card 108: 1 up to level 2, 4 at level 3, 5 from 4.
float ExplosionSequence(int8_t level) {
    return level >= 4 ? 5.0f : level == 3 ? 4.0f : 1.0f;
}

}  // namespace

// ---- The edge launcher and its particles ----

bool GorbulObject::AtViewEdge() const {
    return x >= CCameraInstance.viewRight || x <= CCameraInstance.viewLeft || y >= CCameraInstance.viewTop;
}

bool GorbulObject::RunEdgeLauncher() {
    if (sequenceElapsed % 3 == 0) {
        const float dy = Roll(50);
        const float dx = Roll(50);
        Create(action, x + dx - 25.0f, y + dy - 25.0f, kLayerBehind, 0.0f, 0.0f, kLauncherParticle);
    }
    if (AtViewEdge()) {
        Die();
        return true;
    }
    AlongAngle();
    return false;
}

void GorbulObject::RunLauncherParticle() {
    if (!FadeOut(13))
        return;
    shared_objects::MultiplyScale(*this, 0.94f);
    vy -= 0.1f;
}

void GorbulObject::StartFragmentSpunTwice() {
    Roll(100);
    StartFragment();
}

// ---- 810 ----

void GorbulObject::StartLauncher() {
    hitCounter = 1;
    rotationZ = P(0);
    if (action == kLauncher)
        skillIndex = kLauncherCard;
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (In(s, 0, 3))
        CreateChild(action, x, y, kLayerBehind, 0.0f, 0.0f, static_cast<float>(s + kGlows));
    else if (In(s, 4, 7))
        StartFragmentSpunTwice();
    else if (s == kLauncherParticle)
        vy = 5.0f;
}

// At the view edge: three orbs at the opponent, 15 degrees apart, of one drawn look.
void GorbulObject::FireOrbsAtOpponent() {
    fighter->PlayCharacterSE(kLauncherFiresVoice);
    const float dy = target != nullptr ? target->y + 100.0f - y : 0.0f;
    const float dx = target != nullptr ? static_cast<float>(direction) * (target->x - x) : 1.0f;
    const float aim = -Atan2Deg(dy, dx);
    objectValues[1] = aim;
    const float look = Roll(4);
    for (const float turn : {-15.0f, 0.0f, 15.0f})
        Create(action, x, y, 1, aim + turn, 0.0f, look);
}

void GorbulObject::UpdateLauncher() {
    if (Struck())
        return;
    const int16_t s = sequenceIndex;
    if (In(s, 0, 3)) {
        if (Shatter(0, 3))
            return;
        if (hitResult != 0 || sequenceElapsed >= 180) {
            Burst(3, static_cast<int16_t>(s + kFragments));
            return;
        }
        P(1) += 0.2f;
        AlongAngle();
        rotationZ = P(0);
    } else if (In(s, 4, 7)) {
        RunFragment();
    } else if (In(s, kGlows, 11)) {
        RunGlow();
    } else if (s == kLauncherSequence) {
        if (Shatter(0, 4))
            return;
        if (RunEdgeLauncher()) {
            FireOrbsAtOpponent();
            return;
        }
    } else if (s == kLauncherParticle) {
        RunLauncherParticle();
    }
    if (!shared_objects::Ended(*this))
        TailA();
}

// ---- 811 ----

void GorbulObject::StartBombLauncher() {
    skillIndex = kBombCard;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (In(s, 0, 3)) {
        CreateChild(kBombLauncher, x, y, 1, 0.0f, 0.0f, static_cast<float>(s + kGlows));
    } else if (In(s, 4, 7)) {
        StartFragmentSpunTwice();
    } else if (In(s, kGlows, 11)) {
        shared_objects::StartTether(*this);
    } else if (s == kLauncherParticle) {
        vy = 5.0f;
    } else if (s == kMother) {
        const int n = BombCount(fighter->SkillLevel(kBombCard));
        for (int k = 0; k < n; ++k) {
            const int look = n == 5 ? k % 4 : k;
            CreateChild(kBombLauncher, x, y, 1, 15.0f * static_cast<float>(k) - P(0), 20.0f,
                        static_cast<float>(look));
        }
        objectCounters[4] = static_cast<int16_t>(n);
    }
}

void GorbulObject::SpawnBombFragment() {
    const float angle = Roll(360);
    const float speed = Roll(50) * 0.1f + 5.0f;
    Create(kBombLauncher, x, y, 1, angle, speed, static_cast<float>(sequenceIndex + kFragments));
}

// A bomb falls until the floor or the edge of box A stops it; on its next frame it bursts into
// eight fragments, tells its mother and shrinks away.
void GorbulObject::RunBomb() {
    if (Shatter(1, 4))
        return;
    int16_t& state = objectCounters[0];
    if (state == 0) {
        if (GetFloorHeight() >= y) {
            state = 1;
            P(1) = 0.0f;
        }
        if (sequenceElapsed % 5 == 0)
            SpawnBombFragment();
        if (OutsideBoxA(*this)) {
            state = 1;
            P(1) = 0.0f;
        }
        AlongAngle();
        return;
    }
    if (objectCounters[1] == 0) {
        objectCounters[1] = 1;
        if (parent != nullptr)
            ++parent->objectCounters[1];
        for (int i = 0; i < 8; ++i)
            SpawnBombFragment();
    }
    vx = 0.0f;
    vy = 0.0f;
    shared_objects::MultiplyScale(*this, 0.95f);
    if (scaleX <= 0.3f)
        FadeOut(12);
}

// The mother fades once every bomb has burst or the owner is hurt.
void GorbulObject::RunMother() {
    int16_t& fading = objectCounters[0];
    if (fading == 0 && (fighter->IsInHurtAction() || objectCounters[1] >= objectCounters[4]))
        fading = 1;
    if (fading == 0)
        return;
    ++fading;
    shared_objects::MultiplyScale(*this, 0.98f);
    if (fading >= 15)
        FadeOut(10);
}

void GorbulObject::UpdateBombLauncher() {
    if (Struck())
        return;
    const int16_t s = sequenceIndex;
    if (In(s, 0, 3)) {
        RunBomb();
    } else if (In(s, 4, 7)) {
        RunFragment();
    } else if (In(s, kGlows, 11)) {
        if (!shared_objects::RideTether(*this))
            return;
    } else if (s == kLauncherSequence) {
        if (Shatter(0, 4))
            return;
        if (RunEdgeLauncher()) {
            fighter->PlayCharacterSE(kMotherVoice);
            Create(kBombLauncher, x, y, 1, P(0), 0.0f, kMother);
            return;
        }
    } else if (s == kLauncherParticle) {
        RunLauncherParticle();
    } else if (s == kMother) {
        RunMother();
    }
    if (shared_objects::Ended(*this))
        return;
    Move();
    Step();
}

// ---- 812 ----

void GorbulObject::StartSeed() {
    skillIndex = kSowingCard;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
        case 4:
        case 5:
            hitCounter = 1;
            return;
        case 2:
            StartFragment();
            return;
        case 3:
            shared_objects::SetScale(*this, Roll(10) * 0.1f + 0.5f);
            return;
        default:
            return;
    }
}

// After 90 frames the seed becomes one explosion and four sparks.
void GorbulObject::RunSeed() {
    if (Shatter(1, 0))
        return;
    P(1) *= 0.97f;
    AlongAngle();
    vy *= 0.25f;
    if (sequenceElapsed < 90)
        return;
    Create(kSeed, x, y, 1, 0.0f, 0.0f, ExplosionSequence(fighter->SkillLevel(kSowingCard)));
    for (int i = 0; i < 2; ++i) {
        const float angle = Roll(360);
        const float speed = Roll(50) * 0.1f + 5.0f;
        Create(kSeed, x, y, 1, angle, speed, 2.0f);
    }
    for (int i = 0; i < 2; ++i) {
        const float angle = Roll(360);
        const float speed = Roll(150) * 0.1f + 5.0f;
        Create(kSeed, x, y, 1, angle, speed, 3.0f);
    }
    Die();
}

// An explosion hits in its first frames (until `spentAt`), shrinking from then on (sequence 1 from
// its start), and fades from `fadeAt`.
void GorbulObject::RunExplosion(int32_t spentAt, int32_t fadeAt, bool shrinkAlways) {
    CheckGuardedCount(0);
    const bool spent = sequenceElapsed >= spentAt;
    if (spent)
        hitCounter = 0;
    if (spent || shrinkAlways)
        shared_objects::MultiplyScale(*this, 0.8f);
    if (sequenceElapsed >= fadeAt)
        FadeOut(6);
}

void GorbulObject::UpdateSeed() {
    if (Struck())
        return;
    switch (sequenceIndex) {
        case 0:
            RunSeed();
            break;
        case 1:
            RunExplosion(2, 10, true);
            break;
        case 4:
            RunExplosion(4, 30, false);
            break;
        case 5:
            RunExplosion(10, 30, false);
            break;
        case 2:
            RunFragment();
            break;
        case 3:
            P(1) *= 0.9f;
            AlongAngle();
            shared_objects::AddScale(*this, -0.01f);
            if (sequenceElapsed >= 15)
                FadeOut(10);
            break;
        default:
            break;
    }
    if (!shared_objects::Ended(*this))
        TailA();
}
