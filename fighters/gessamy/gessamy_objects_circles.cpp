// The circle of Gessamy's gaps: a turning circle (sequences 0 and 4) that leaves echoes (3) and,
// at set frames of its life, sends far points (1) to random spots 1280 away; every far point opens
// at the circle's 80th frame into a beam (2) flying back across the stage, and the circle flashes
// (5) as it opens. Her 236 move with card 108, the spell card 207 and the story circles play it with
// their own rules (which object they spawn, when the far points go, whether a hurt or beaten owner
// ends it, the beam's sound and width).
//
// Fields: objectValues[0] the opening's ease (circle), the far point's narrowing.
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy_object.h"

using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::SetScale;
using shared_objects::Spawn;

namespace {

constexpr float kFar = 1280.0f;
constexpr int32_t kBeamAt = 80;

bool FarSpawnAt(const GessamyObject::CircleRules& rules, int32_t elapsed) {
    for (int32_t i = 0; i < rules.farCount && i < 6; ++i)
        if (rules.farAt[i] == elapsed)
            return true;
    return false;
}

}  // namespace

void GessamyObject::StartCircle(int16_t kind) {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 4:
            objectValues[0] = 1.0f;
            SetScale(*this, 0.0f);
            Spawn(*this, kind, x, y, direction, 1, 0.0f, 0.0f, 5.0f);
            return;
        case 1:
            objectValues[0] = 18.0f;
            return;
        case 2:
            hitCounter = 1;
            scaleY = 4.0f;
            return;
        default:
            return;
    }
}

void GessamyObject::UpdateCircle(const CircleRules& rules) {
    const int32_t e = sequenceElapsed;
    switch (sequenceIndex) {
        case 0:
        case 4:
            if (rules.endsWithOwner && OwnerDown()) {
                End(*this);
                return;
            }
            rotationZ += 3.0f;
            if (e >= kBeamAt) {
                AddScale(*this, 0.2f);
                if (!FadeDarker(25))
                    return;
                break;
            }
            if (rules.shatters && ShatterIfOwnerHurt(0, 2, 5)) {
                End(*this);
                return;
            }
            if (e % 6 == 0)
                Spawn(*this, rules.kind, x, y, direction, 1, rotationZ, scaleX, 3.0f);
            if (FarSpawnAt(rules, e)) {
                const float r = DiceF(360);
                Spawn(*this, rules.kind, x + static_cast<float>(direction) * CosDeg(180.0f - r) * kFar,
                      y + SinDeg(180.0f - r) * kFar, direction, 1, r, static_cast<float>(kBeamAt - e), 1.0f);
                if (ownerFighter != nullptr)
                    ownerFighter->PlayCharacterSE(22);
            }
            SetScale(*this, 1.0f - objectValues[0]);
            objectValues[0] *= 0.9f;
            break;
        case 1:
            if (rules.endsWithOwner && OwnerDown()) {
                End(*this);
                return;
            }
            scaleX = (18.0f - objectValues[0]) * 2.0f;
            scaleY *= 0.95f;
            objectValues[0] *= 0.8f;
            shared_objects::DarkenColour(*this, 3, 3, 0);
            if (static_cast<float>(e) == P(1)) {
                Spawn(*this, rules.kind, x, y, direction, 1, P(0), 80.0f, 2.0f);
                if (rules.beamSound >= 0 && ownerFighter != nullptr)
                    ownerFighter->PlayCharacterSE(rules.beamSound);
            }
            if (scaleY <= 0.005f) {
                End(*this);
                return;
            }
            break;
        case 2:
            if (rules.endsWithOwner && OwnerDown()) {
                sequenceElapsed = 40;
                hitCounter = 0;
            }
            SetVelocityByAngle(P(0), P(1));
            scaleX += 0.75f;
            if (rules.beamWidthCap > 0.0f && scaleX > rules.beamWidthCap)
                scaleX = rules.beamWidthCap;
            scaleY *= 0.98f;
            if (sequenceElapsed >= 40) {
                hitCounter = 0;
                if (!FadeDarker(5))
                    return;
            }
            shared_objects::Move(*this);
            break;
        case 3:
            rotationZ -= 3.0f;
            AddScale(*this, 0.1f);
            if (!FadeDarker(10))
                return;
            break;
        case 5:
            rotationZ -= 6.0f;
            AddScale(*this, 0.15f);
            if (!FadeDarker(20))
                return;
            break;
        default:
            break;
    }
    shared_objects::StepEndOnWrap(*this);
}
