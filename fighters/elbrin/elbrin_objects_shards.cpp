// What the skill and spell-card objects share: the sparkle burst and the ring of fragments they
// open with (objects 810 unless told), the floating mote, the falling fragment, and the bouncing
// fragments.
#include "fighter/shared_object_conventions.h"
#include "fighters/elbrin/elbrin_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;

}  // namespace

bool ElbrinObject::StartSkillShard(int16_t particle) {
    switch (sequenceIndex) {
        case 1:
            // The sparkle burst: three falling fragments and a mote.
            for (int i = 0; i < 3; ++i) {
                const float angle = DiceF(360);
                const auto speed = static_cast<float>(5 + Dice(10));
                CreateAt(particle, x, y, angle, speed, 3.0f);
            }
            {
                const float angle = DiceF(360);
                const auto speed = static_cast<float>(4 + Dice(5));
                CreateAt(particle, x, y, angle, speed, 2.0f);
            }
            return true;
        case 2:
            StartRandomSpin(6, 0.7f, 60);
            return true;
        case 3: {
            FlyAlongParams();
            rotationZ = DiceF(360);
            objectValues[0] = static_cast<float>(Dice(12) - 6);
            const float scale = 0.8f + DiceF(80) * 0.01f;
            shared_objects::SetScale(*this, scale);
            return true;
        }
        case 4:
            StartFragmentRing(particle);
            return true;
        default:
            return false;
    }
}

bool ElbrinObject::StartCardShard(int16_t particle) {
    if (sequenceIndex == 2 || sequenceIndex == 3)
        freezeExempt = 1;
    return StartSkillShard(particle);
}

// Six falling fragments round it, 60 degrees apart and turned by a draw.
void ElbrinObject::StartFragmentRing(int16_t particle) {
    for (int a = 0; a < 360; a += 60) {
        const auto angle = static_cast<float>(a + Dice(40));
        const auto speed = static_cast<float>(5 + Dice(10));
        CreateAt(particle, x, y, angle, speed, 3.0f);
    }
}

bool ElbrinObject::RunSkillShard() {
    switch (sequenceIndex) {
        case 1:
        case 4:
            return ShrinkAndFade(0.85f, 16, 15);
        case 2:
            return FloatMote();
        case 3:
            rotationZ += objectValues[0];
            vy -= 0.1f;
            shared_objects::MultiplyScale(*this, 0.98f);
            return Fade(15);
        case 8:
        case 9:
            return RunBouncingFragment();
        default:
            return true;
    }
}

bool ElbrinObject::RunBouncingFragment() {
    vy -= 0.2f;
    rotationZ += objectValues[0];
    if (!FadeAt(11, 10))
        return false;
    return BounceFragment(0, false);
}
