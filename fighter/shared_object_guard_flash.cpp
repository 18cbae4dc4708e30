/*
 * Drives an object that stays with its owner through actions 150 to 158, then fades out where the
 * guard left it. Its phase lives in objectCounters[0] or in sequenceIndex, as fadesInItsSequence
 * picks, and 0 follows while 1 fades. The owner's guardEffectShown is shared state, cleared here
 * when the following stops.
 */
#include "fighter/character_ex.h"
#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"

namespace shared_objects {

void StartGuardFlash(CharacterObjectExBase& object) {
    object.rotationZ = 0.0f;
    object.rotationY = 60.0f;
}

void UpdateGuardFlash(CharacterObjectExBase& object, float spin, const CharacterEx::GuardFlashPoints& points,
                      bool fadesGreenBlue, bool fadesInItsSequence) {
    CharacterEx* owner = object.ownerFighter;
    if (owner == nullptr) {
        End(object);
        return;
    }
    const auto following = [&object, fadesInItsSequence] {
        return fadesInItsSequence ? object.objectCounters[0] == 0 : object.sequenceIndex == 0;
    };
    const auto fading = [&object, fadesInItsSequence] {
        return fadesInItsSequence ? object.objectCounters[0] == 1 : object.sequenceIndex == 1;
    };
    // 1.
    object.rotationZ += spin;
    // 2.
    if (following()) {
        const int16_t a = owner->action;
        if (a >= 150 && a <= 158) {
            const int row = points.Row(a);
            // Only the ahead offset is multiplied by direction, so it mirrors with the facing
            // while the height offset stays the same.
            object.x = owner->x + static_cast<float>(object.direction) * points.ahead[row];
            object.y = owner->y + points.above[row];
        } else {
            if (fadesInItsSequence)
                object.objectCounters[0] = 1;
            else
                object.NextSequence();
            owner->guardEffectShown = 0;  // the next guard shows it again
        }
    }
    // 3. Fading, from the frame the guard ended on.
    if (fading()) {
        // Tested before the subtraction so that alpha cannot drop below 0: 25 goes to 15, then 5,
        // then the object ends.
        if (Alpha(object) < 10) {
            SetAlpha(object, 0);
            End(object);
            return;
        }
        if (fadesGreenBlue)
            DarkenColour(object, 0, 10, 10);
        SetAlpha(object, Alpha(object) - 10);
    }
    // 4. A guard flash that ends while its guard still shows it lets the next guard have one.
    const bool guarding = following();
    // guarding was read before the step, which can end the object. A fading flash cleared the flag
    // when it left the guard.
    if (!StepEndOnWrap(object) && guarding)
        owner->guardEffectShown = 0;
}

}  // namespace shared_objects
