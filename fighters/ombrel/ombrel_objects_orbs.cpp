// The objects of Ombrel's skill slot 2.
// 820, the ring of orbs: 0 and 4 gather onto a circle round a centre ahead of her, 1 and 5 circle
// it as it drifts forward and up (5 while she holds the air form), 2 the fade, 3 a trail puff.
// 821, the steered core: 0 the core that follows her stick and sends five seekers (1) that home in
// on it, then on where it was; 3 sparkles round the core.
// 822, the summoned shapes: 0 the shape held at her hand through the carry, 2 the glow of the
// reaching hand, 3 a summon circling the opponent (each at its own phase of the battle's frame
// count), 4 and 6 a summon attacking while her summon time runs, 5 a flash, 1 sparks.
#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ombrel/ombrel_ids.h"
#include "fighters/ombrel/ombrel_object.h"

using shared_objects::AsParam;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;
using shared_objects::Spawn;
using shared_objects::SpawnChild;

namespace {

// UpdateSummon leaves the circling with NextSequence and comes back with SetSequence, so this
// number has to stay directly before the attacking sequence 4.
constexpr int16_t kSummonCircling = 3;
constexpr int16_t kFlash = 5;

// A hit that ends a circling orb: guarded or clashed away.
bool EndingHit(int8_t result) {
    // Any other result, 0 included, keeps the orb circling and lets it go on to RearmAfter(20).
    return result == 6 || result == 4 || result == 8;
}

// Without a fighter the level is 0, which lands in the lowest step of the level tables below. The
// card number is used as an index unchecked; the calls here pass 2 and 6.
int8_t LevelOf(const OmbrelObject& o, int card) {
    return o.fighter != nullptr ? o.fighter->skillLevels[card] : 0;
}

// The shape at a point ahead of her hand and up.
void AtOwner(OmbrelObject& o, float dx, float dy) {
    // Reads ownerFighter without a null test, so call it only behind an OwnerIn check, as
    // UpdateSummon does. The object's own direction mirrors dx: with direction -1, a dx of 67 puts
    // it 67 to the left of her.
    o.x = o.ownerFighter->x + static_cast<float>(o.direction) * dx;
    o.y = o.ownerFighter->y + dy;
}

}  // namespace

// Sets up what UpdateOrb works from: objectValues[0] and [1] hold the centre, [2] the drift
// factor, and objectCounters[3] the degrees turned per frame. The centre is read from her position
// only here, so the ring does not follow her afterwards.
void OmbrelObject::StartOrb() {
    hitCounter = 3;
    shared_objects::EnterChosenSequence(*this);
    if (ownerFighter != nullptr) {
        objectValues[0] = ownerFighter->x + static_cast<float>(direction) * 50.0f;
        objectValues[1] = ownerFighter->y + 170.0f;
    }
    objectCounters[3] = 4;
    objectValues[2] = 1.0f;
    if (sequenceIndex == 4) {
        // A trained card turns the ring faster: levels 1 and 2 give 5 degrees a frame, level 3
        // gives 6, level 4 and up 7. Level 0 keeps the 4 set above.
        const int8_t level = LevelOf(*this, 2);
        if (level > 0)
            objectCounters[3] = static_cast<int16_t>(5 + (level > 2 ? 1 : 0) + (level > 3 ? 1 : 0));
    } else if (sequenceIndex == 3) {
        vy = 5.0f;
    }
}

// An orb gathers (0, 4), circles (1, 5) and then fades (2). Each path that ends the orb returns
// before the shared Move and StepEndOnWrap at the bottom.
void OmbrelObject::UpdateOrb() {
    skillIndex = 2;
    const int16_t s = sequenceIndex;
    const int32_t e = sequenceElapsed;
    const auto onCircle = [this] {
        // P(0) is the orb's own starting angle. objectCounters[4] is stepped in both gathering and
        // circling and is not reset between them, so the orb enters the circling without a jump.
        const float angle = P(0) + static_cast<float>(objectCounters[3] * objectCounters[4]);
        x = objectValues[0] + static_cast<float>(direction) * CosDeg(angle) * P(1);
        y = objectValues[1] + SinDeg(angle) * P(1);
    };
    if (s == 0 || s == 4) {
        if (Shatter(0, 0, 4))
            return;
        ++objectCounters[4];
        // The radius closes from 300 at e 0 to 150 at e 10, where the cosine of 90 degrees is 0.
        // The circling does not write P(1), so it keeps the radius of 150 left here.
        P(1) = 150.0f + 150.0f * CosDegI(9 * e);
        onCircle();
        if (e >= 10)
            NextSequence();
    } else if (s == 1 || s == 5) {
        // Being hurt costs her only the orbs that already circle; the gathering branch has no such
        // test.
        if (OwnerHurt()) {
            Shards(4);
            End(*this);
            return;
        }
        float& drift = objectValues[2];
        // The drift dies away by 6% a frame: the centre moves 7.05 forward and 14.1 up in the
        // first frame, and about 117 and 235 in total if the orb lasts long enough.
        drift *= 0.94f;
        objectValues[0] += static_cast<float>(direction) * drift * 7.5f;
        objectValues[1] += drift * 15.0f;
        ++objectCounters[4];
        onCircle();
        if (e % 3 == 0) {
            const float atX = NearX(25);
            const float atY = NearY(25);
            Spawn(*this, kOrb, atX, atY, direction, shared_objects::kLayerBehind, 0.0f, 0.0f, 3.0f);
        }
        CheckGuardedCount(0);
        const int8_t level = LevelOf(*this, 2);
        // Taken before the re-arm, so that an orb about to end is not armed again.
        bool over = EndingHit(hitResult);
        if (!over)
            RearmAfter(20);
        if (s == 1) {
            // Lifetime by level: 45 frames at 0 and 1, 70 at 2 and 3, 90 from 4.
            over = over || e >= (level > 3 ? 90 : level > 1 ? 70 : 45);
            if (over)
                NextSequence();
        } else {
            // Action 541 does not count as holding. The !held test has to come first in ownerDone,
            // since it keeps ownerFighter from being read when she is in neither action.
            const bool held = OwnerIn(540, 540) || OwnerIn(542, 542);
            const bool ownerDone = !held || ownerFighter->sequenceIndex == 0 || ownerFighter->sequenceIndex == 3;
            if (over || ownerDone || e >= (level >= 4 ? 90 : 60))
                SetSequence(2);
        }
    } else {
        if (!FadeFrom(13, 0))
            return;
        MultiplyScale(*this, 0.94f);
        if (s == 3)
            vy += 0.1f;
    }
    shared_objects::Move(*this);
    shared_objects::StepEndOnWrap(*this);
}

// P(0) and P(1) are an angle and a speed for the core and the seekers, but an angle and a distance
// for a sparkle, which is therefore placed round its parent instead of calling Fly.
// objectValues[0] also differs: the core counts its seekers in it, a seeker keeps its trail's
// alpha there.
void OmbrelObject::StartCore() {
    skillIndex = 6;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        Fly();
    } else if (sequenceIndex == 1) {
        objectValues[0] = 255.0f;
        hitCounter = 1;
        Fly();
    } else if (sequenceIndex == 3 && parent != nullptr) {
        x = parent->x + CosDeg(P(0)) * P(1);
        y = parent->y + SinDeg(P(0)) * P(1);
        SetScale(*this, DiceF(10) * 0.1f + 0.5f);
    }
}

namespace {

// The core's speed along one axis by the stick: `push` +1, -1 or 0.
float Steer(float speed, int push) {
    if (push > 0)
        return std::min(speed + 0.25f, 10.0f);
    if (push < 0)
        return std::max(speed - 0.25f, -10.0f);
    if (speed > 0.0f)
        return std::max(speed - 0.25f, 0.0f);
    return std::min(speed + 0.25f, 0.0f);
}

int Sign(int32_t v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

}  // namespace

// The core's state only moves forward: 0 steered, 1 let go, 2 fading. Once let go it cannot be
// steered again, even if she returns to the steering actions, and it drifts on with its last
// speed.
void OmbrelObject::UpdateCore() {
    int16_t& state = objectCounters[0];
    const int32_t e = sequenceElapsed;
    const int16_t s = sequenceIndex;
    if (s == 0) {
        const auto pulse = [this, e] { SetScale(*this, 0.8f + 0.2f * SinDeg(6.0f * static_cast<float>(e))); };
        // Her hurt lets the core go at once: the released core (1) counts down only from a core
        // not already let go.
        if (ownerFighter != nullptr && ownerFighter->IsInHurtAction())
            state = 2;
        if (state == 0 && OwnerIn(545, 548) && ownerFighter->sequenceIndex <= 2) {
            if (e % 4 == 0) {
                const float angle = DiceF(360);
                const float distance = DiceF(125) + 50.0f;
                SpawnChild(*this, kCore, x, y, direction, 1, angle, distance, 3.0f);
            }
            // One seeker every sixth frame, five at most, and none once the core is let go. They
            // start ahead of her, not at the core, at P(0) +144, +72, 0, -72 and -144 degrees, an
            // even fan. Being children of the core gives them the parent UpdateSeeker homes in on.
            if (e % 6 == 0 && objectValues[0] < 5.0f) {
                SpawnChild(*this, kCore, ownerFighter->x + static_cast<float>(direction) * 55.0f,
                           ownerFighter->y + 180.0f, direction, 1, P(0) + 144.0f - 72.0f * objectValues[0], 6.0f,
                           1.0f);
                objectValues[0] += 1.0f;
            }
            // Multiplying by her direction turns the stick into forward or back, which is what vx
            // measures. Sign drops the size of the input, so only its direction matters.
            vx = Steer(vx, Sign(ownerFighter->direction * ownerFighter->stickX));
            vy = Steer(vy, -Sign(ownerFighter->stickY));
            pulse();
        } else if (state != 2) {
            state = 1;
            pulse();
            ++objectCounters[1];
            const int8_t level = LevelOf(*this, 6);
            // The released core lasts 30 frames at levels 0 and 1, 45 at 2 and 3, 60 from 4. The
            // next frame sets state 2, and the test below starts the fade in that same frame.
            if (objectCounters[1] > (level > 3 ? 60 : level > 1 ? 45 : 30))
                state = 2;
        }
        if (state == 2) {
            MultiplyScale(*this, 0.9f);
            if (!FadeFrom(25, 0))
                return;
        }
    } else if (s == 1) {
        UpdateSeeker();
        if (Ended(*this))
            return;
    } else if (s == 3) {
        // When the core is gone the sparkle stays where it is and fades with 35 instead of 5.
        // Until then it keeps its angle while its distance shrinks by 5% a frame, drawing it
        // straight in.
        if (parent == nullptr) {
            if (!FadeFrom(35, 0))
                return;
        } else {
            x = parent->x + CosDeg(P(0)) * P(1);
            y = parent->y + SinDeg(P(0)) * P(1);
            P(1) *= 0.95f;
            if (!FadeFrom(5, 0))
                return;
        }
    }
    shared_objects::Move(*this);
    shared_objects::StepEndOnWrap(*this);
}

// 821, sequence 1: it homes in on the core while the core lives, then on where the core last was,
// until its time is up; spent, it slows and its trail fades.
void OmbrelObject::UpdateSeeker() {
    if (Shatter(0, 0, 4))
        return;
    if (sequenceElapsed == 0)
        AttachTrail(kTrailTexture, 15.0f, 60, 1, 2);
    CheckGuardedCount(5);
    float& trailAlpha = objectValues[0];
    if (hitCounter <= 0) {
        vx *= 0.9f;
        vy *= 0.9f;
        vx *= 0.98f;
        vy *= 0.98f;
        MultiplyScale(*this, 0.99f);
        // From 255 the trail goes below 0 in the eleventh spent frame, and only then does the body
        // start to fade. The clamp keeps the value in range for the cast to uint8_t.
        trailAlpha -= 25.0f;
        if (trailAlpha < 0.0f) {
            trailAlpha = 0.0f;
            if (!FadeFrom(10, 0))
                return;
        }
        SetTrailAlpha(static_cast<uint8_t>(TruncToInt(trailAlpha)));
        return;
    }
    // The opening frame of any action from 545 to 549 spends the seekers still in flight; they
    // steer once more this frame and slow from the next.
    if (OwnerIn(545, 549) && ownerFighter->sequenceIndex == 0 && ownerFighter->frameIndex == 0)
        hitCounter = 0;
    if (parent != nullptr) {
        // Saved each frame because the position can no longer be read once parent is null. The
        // countdown below does not run while the core lives.
        objectValues[3] = parent->x;
        objectValues[4] = parent->y;
        MoveToward(objectValues[3], objectValues[4], 0.15f, 8.0f);
        return;
    }
    ++objectCounters[0];
    const int8_t level = LevelOf(*this, 6);
    // Frames left after the core is gone: 30 at levels 0 and 1, 45 at 2, 60 at 3, 70 from 4.
    const int16_t time = level > 3 ? 70 : level > 2 ? 60 : level > 1 ? 45 : 30;
    if (objectCounters[0] >= time)
        hitCounter = 0;
    MoveToward(objectValues[3], objectValues[4], 0.2f, 6.0f);
}

void OmbrelObject::StartSummon() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            shared_objects::SetAlpha(*this, 0);
            break;
        case 1:
            StartSpark();
            break;
        case kSummonCircling:
            objectCounters[kSummonMark] = 1;
            break;
        case kFlash:
            shared_objects::AddScale(*this, DiceF(30) * 0.1f);
            break;
        default:
            break;
    }
}

// Circling and attacking summons switch back and forth with her summonTimer, and state 1 makes
// either of them fade. Branches that change the sequence return at once, so the new one is not
// moved or stepped in the same frame.
void OmbrelObject::UpdateSummon() {
    skillIndex = 10;
    int16_t& state = objectCounters[0];
    const int16_t s = sequenceIndex;
    const int32_t e = sequenceElapsed;
    // Toward its place on the circle of 100 round the opponent (100 above its feet), a degree
    // further each battle frame.
    const auto circle = [this] {
        if (target == nullptr)
            return;
        // All summons share the battle's clock, so P(3), in degrees, is what keeps them apart. At
        // phase 90 the goal is straight above the opponent, 200 over its feet. MoveToward steers
        // to the goal instead of setting the position.
        const float phase = static_cast<float>(BattleStateInstance.frameCount) + P(3);
        MoveToward(target->x + 100.0f * CosDeg(phase), target->y + 100.0f + 100.0f * SinDeg(phase), 0.1f, 4.0f);
    };
    // The fade of a summon, its trail first.
    const auto fade = [this]() -> bool {
        vx *= 0.9f;
        vy *= 0.9f;
        vx *= 0.98f;
        vy *= 0.98f;
        MultiplyScale(*this, 0.99f);
        float& trailAlpha = objectValues[0];
        trailAlpha -= 25.0f;
        if (trailAlpha < 0.0f) {
            trailAlpha = 0.0f;
            if (!FadeFrom(10, 0))
                return false;
        }
        SetTrailAlpha(static_cast<uint8_t>(TruncToInt(trailAlpha)));
        return true;
    };
    const int32_t summonTime = fighter != nullptr ? fighter->summonTimer : 0;
    switch (s) {
        case 0:
            if (state < 2) {
                if (OwnerIn(550, 551) && ownerFighter->sequenceIndex == 3) {
                    if (e % 3 == 0) {
                        const float angle = DiceF(360);
                        const float speed = DiceF(75) * 0.1f + 7.5f;
                        Spawn(*this, kSummon, x, y, direction, 1, angle, speed, 1.0f);
                    }
                    AtOwner(*this, 67.0f, 150.0f);
                    if (state == 0) {
                        // Rising by 10 from 0 the alpha reaches 250 after 25 frames; another full
                        // step would pass 255, so the last one is set directly and state 1 ends
                        // the fade-in.
                        if (shared_objects::Alpha(*this) > 245) {
                            shared_objects::SetAlpha(*this, 255);
                            state = 1;
                        } else {
                            shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) + 10);
                        }
                    }
                } else {
                    state = 2;
                }
            }
            // Tested separately, not as an else, so that the fade begins in the very frame the
            // carry ends.
            if (state >= 2) {
                MultiplyScale(*this, 0.99f);
                if (!FadeFrom(8, 0))
                    return;
            }
            break;
        case 1:
            UpdateSpark();
            break;
        case 2:
            if (state == 0) {
                if (OwnerIn(550, 551) && ownerFighter->sequenceIndex == 1) {
                    if (e % 4 == 0) {
                        const float angle = DiceF(360);
                        const float speed = DiceF(25) * 0.1f + 2.5f;
                        Spawn(*this, kSummon, x, y, direction, 1, angle, speed, 1.0f);
                    }
                    AtOwner(*this, 51.0f, 157.0f);
                } else {
                    state = 1;
                }
            }
            if (state != 0) {
                MultiplyScale(*this, 0.98f);
                if (!FadeFrom(15, 0))
                    return;
            }
            break;
        case kSummonCircling:
            rotationZ += 1.0f;
            if (e == 0)
                AttachTrail(kTrailTexture, 6.0f, 30, 1, 2);
            if (state == 1) {
                if (!fade())
                    return;
            } else if (summonTime > 0) {
                // Arms the summon for one hit and clears the result of an earlier attack before it
                // goes over to attacking.
                hitCounter = 1;
                hitResult = 0;
                NextSequence();
                Spawn(*this, kSummon, x, y, direction, layer, 0.0f, 0.0f, AsParam(kFlash));
                return;
            } else {
                circle();
            }
            break;
        case kFlash:
            MultiplyScale(*this, 0.92f);
            if (!FadeFrom(10, 0))
                return;
            shared_objects::DarkenColour(*this, 0, 10, 0);
            break;
        default:  // 4 and 6, attacking
            rotationZ += 2.0f;
            if (state == 1) {
                if (!fade())
                    return;
            } else if (summonTime < 1) {
                hitCounter = 0;
                Spawn(*this, kSummon, x, y, direction, layer, 0.0f, 0.0f, AsParam(kFlash));
                SetSequence(kSummonCircling);
                return;
            } else if (s == 4 && hitCounter < 1) {
                NextSequence();
                return;
            } else {
                circle();
            }
            break;
    }
    shared_objects::Move(*this);
    shared_objects::StepEndOnWrap(*this);
}
