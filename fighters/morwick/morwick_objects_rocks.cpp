// Morwick's objects of rock and ground:
//   810 the rock wave of 500..503 (and 418): 0 the head running along the floor that raises the
//       ground every fifth frame, 1 a rising rock (cut at the ground line), 2..4 debris, 5 dust,
//       6 a hit box of three frames;
//   850 the rock wave of spell card 600: as 810, with no skill card, a longer head (80 frames)
//       raising the ground every twentieth frame with its hit box ahead, and larger rocks;
//   811 the quake of 505, 506: 2..4 debris bouncing on the floor, 5 dust, 6 a hit box, 7 the
//       charge that strikes across the whole stage 60 frames on (unless she starts another skill
//       or card first, or is hurt);
//   815 the stone pillars of 520..523: 0 and 8 falling (near and far), 1..3 debris, 4 dust, 5, 6
//       and 9, 10 standing (for a time by card 101's level, until worn down or raised again), 7
//       and 11 sinking away;
//   807 the stones of the stream 599: thrown forward in an arc, each hits once and ends where it
//       hits or lands.
//
// Fields: objectValues[1] the spin of debris and dust.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;
using shared_objects::Dice;
using shared_objects::DiceF;

namespace {

// The rock wave's head lives 20 frames, 25 from card 100's level 2, 35 from level 4.
int32_t WaveLife(int8_t level) {
    return level >= 4 ? 35 : level >= 2 ? 25 : 20;
}

// A standing pillar's time by card 101's level (the far pillars stand half as long).
int32_t PillarStand(int8_t level, bool far) {
    const int32_t near = level >= 4 ? 240 : level >= 3 ? 180 : level >= 2 ? 120 : 60;
    return far ? near / 2 : near;
}

}  // namespace

bool MorwickObject::StartRockObject() {
    switch (action) {
        case kRockWave:
        case kCardRockWave:
            // The card's wave has no skill card to scale its damage by.
            if (action == kRockWave)
                skillIndex = kWaveCard;
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1) {
                const float scale = action == kRockWave ? DiceF(50) * 0.01f + 0.5f : DiceF(25) * 0.01f + 1.0f;
                shared_objects::SetScale(*this, scale);
                PlaceGroundMask();
                SetVelocityByAngle(P(0), P(1));
            } else if (sequenceIndex >= 2 && sequenceIndex <= 4) {
                StartDebris();
            } else if (sequenceIndex == 5) {
                StartDust();
            } else if (sequenceIndex == 6) {
                hitCounter = 1;
            }
            return true;
        case kQuake:
            skillIndex = kQuakeCard;
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex >= 2 && sequenceIndex <= 4)
                StartDebris();
            else if (sequenceIndex == 5)
                StartDust();
            else if (sequenceIndex == 6)
                hitCounter = 1;
            return true;
        case kStreamStone:
            hitCounter = 1;
            SetVelocityByAngle(P(0), P(1));
            return true;
        case kPillar:
            skillIndex = kPillarCard;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0 || sequenceIndex == 8) {
                SetVelocityByAngle(P(0), P(1));
                hitCounter = 1;
                life = static_cast<int16_t>((OwnerSkillLevel(kPillarCard) + 1) * 400);
                PlaceGroundMask();
            } else if (sequenceIndex >= 1 && sequenceIndex <= 3) {
                rotationZ = P(0);
                StartDebris();
            } else if (sequenceIndex == 4) {
                StartDust();
            }
            return true;
        default:
            return false;
    }
}

bool MorwickObject::UpdateRockObject() {
    switch (action) {
        case kRockWave:
        case kCardRockWave:
            UpdateRockWave();
            return true;
        case kQuake:
            UpdateQuake();
            return true;
        case kPillar:
            UpdatePillar();
            return true;
        case kStreamStone:
            UpdateStreamStone();
            return true;
        default:
            return false;
    }
}

void MorwickObject::UpdateStreamStone() {
    if (hitResult != 0) {
        shared_objects::End(*this);
        return;
    }
    vy -= 0.5f;
    shared_objects::Move(*this);
    if (y <= GetFloorHeight()) {
        shared_objects::End(*this);
        return;
    }
    if (WithinBounds(-100.0f, 1380.0f, -100.0f, 1000.0f))
        Step();
}

bool MorwickObject::UpdateDust() {
    SetVelocityByAngle(P(0), P(1));
    P(1) = std::max(0.5f, P(1) - 0.5f);
    x += vx * static_cast<float>(direction);
    y += 0.25f * vy;
    rotationZ += objectValues[1];
    shared_objects::AddScale(*this, 0.02f);
    return Fade(5, true);
}

bool MorwickObject::UpdateDebris(float fall, bool bounce, int32_t fade) {
    rotationZ += objectValues[1];
    vy -= fall;
    if (bounce && vy < 0.0f && y <= GetFloorHeight())
        vy *= -0.75f;
    if (!Fade(fade, false))
        return false;
    shared_objects::Move(*this);
    return true;
}

void MorwickObject::UpdateRockWave() {
    // The card's wave (850) runs 80 frames, raises the ground every 20 with its rock nearer the
    // head and its hit box 100 ahead, and stays on the stage for its first 20 frames.
    const bool card = action == kCardRockWave;
    switch (sequenceIndex) {
        case 0: {
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed >= (card ? 80 : WaveLife(OwnerSkillLevel(kWaveCard)))) {
                shared_objects::End(*this);
                return;
            }
            if (sequenceElapsed % (card ? 20 : 5) == 0) {
                // The ground rises: a rock, the sound, a hit box, five dust clouds, five debris.
                const float floor = GetFloorHeight();
                const float rockX = x + DiceF(card ? 10 : 40);
                const float rockY = floor - DiceF(50) - 25.0f;
                const float rockAngle = DiceF(20) - 75.0f;
                CreateAt(action, rockX, rockY, rockAngle, 20.0f, 1.0f);
                if (ownerFighter != nullptr)
                    ownerFighter->PlayCharacterSE(10);
                const float hitX = card ? x + 100.0f * static_cast<float>(direction) : x;
                CreateAt(action, hitX, floor, rockAngle, 20.0f, 6.0f);
                for (int i = 0; i < 5; ++i) {
                    const float angle = DiceF(360);
                    CreateOn(DustLayer(angle), action, x, floor, angle, 20.0f, 5.0f);
                }
                for (int i = 0; i < 5; ++i) {
                    const float angle = -DiceF(90) - 45.0f;
                    const float speed = DiceF(10) + 8.0f;
                    const float kind = DiceF(3) + 2.0f;
                    CreateOn(shared_objects::kLayerBehind, action, x, floor, angle, speed, kind);
                }
            }
            shared_objects::Move(*this);
            if (card && sequenceElapsed < 21)
                x = std::clamp(x, kStageMinX, kStageMaxX);
            break;
        }
        case 1:
            GroundMaskFollows();
            vy = std::max(-0.25f, vy - 3.0f);
            vx = std::max(0.25f, vx - 0.5f);
            if (sequenceElapsed >= 20 && !Fade(5, false))
                return;
            shared_objects::Move(*this);
            break;
        default:
            if (!UpdateRockPiece(false))
                return;
            break;
    }
    if (WithinBounds(-100.0f, 1380.0f, -100.0f, 1000.0f))
        Step();
}

bool MorwickObject::UpdateRockPiece(bool bounce) {
    switch (sequenceIndex) {
        case 2:
        case 3:
        case 4:
            return UpdateDebris(0.25f, bounce, 15);
        case 5:
            return UpdateDust();
        case 6:
            if (sequenceElapsed >= 3) {
                shared_objects::End(*this);
                return false;
            }
            return true;
        default:
            return true;
    }
}

void MorwickObject::StrikeAcrossTheStage(int16_t pieceAction) {
    struct Row {
        int32_t count;
        int32_t spacing;
        uint32_t placeDraw;
        uint32_t speedDraw;  // 0: dust of speed 20
        float speedBase;
        float kind;
    };
    static constexpr Row kRows[] = {
        {22, 60, 40, 0, 20.0f, 5.0f},
        {14, 90, 60, 10, 5.0f, 2.0f},
        {10, 120, 100, 8, 4.0f, 3.0f},
        {8, 160, 120, 6, 3.0f, 4.0f},
    };
    for (const Row& row : kRows)
        for (int32_t i = 0; i < row.count; ++i) {
            const auto atX = static_cast<float>(row.spacing * i + Dice(row.placeDraw));
            const float atY = 20.0f - DiceF(40);
            const float angle = row.speedDraw == 0 ? DiceF(360) : -DiceF(90) - 45.0f;
            const float speed = row.speedDraw == 0 ? row.speedBase : DiceF(row.speedDraw) + row.speedBase;
            CreateAt(pieceAction, atX, atY, angle, speed, row.kind);
        }
}

void MorwickObject::UpdateQuake() {
    switch (sequenceIndex) {
        case 7:
            if (OwnerBegins(500, 699) || (ownerFighter != nullptr && ownerFighter->IsInHurtAction())) {
                shared_objects::End(*this);
                return;
            }
            if (sequenceElapsed == 60) {
                const Character* opponent = ownerFighter != nullptr ? ownerFighter->Opponent() : nullptr;
                if (opponent != nullptr && opponent->y <= GetFloorHeight())
                    CreateAt(kQuake, opponent->x, opponent->y, 0.0f, 0.0f, 6.0f);
                StrikeAcrossTheStage(kQuake);
                if (ownerFighter != nullptr)
                    ownerFighter->PlayCharacterSE(18);
                ShakeCamera(10.0f);
                shared_objects::End(*this);
                return;
            }
            break;
        default:
            if (!UpdateRockPiece(true))
                return;
            break;
    }
    if (WithinBounds(-100.0f, 1380.0f, -100.0f, 1000.0f))
        Step();
}

void MorwickObject::UpdatePillar() {
    const int8_t level = OwnerSkillLevel(kPillarCard);
    switch (sequenceIndex) {
        case 0:
        case 8: {
            GroundMaskFollows();
            vy -= 0.5f;
            // It falls by its speed, moved before the floor test as her thrown boulder is: it lands
            // in the frame it reaches the floor or passes below it.
            shared_objects::Move(*this);
            const float floor = GetFloorHeight();
            if (y > floor)
                break;
            // Landed: it stands (from card 101's level 1) or crumbles at once.
            y = floor;
            vx = vy = 0.0f;
            const bool near = sequenceIndex == 0;
            SetSequence(level >= 1 ? (near ? int16_t{5} : int16_t{9}) : (near ? int16_t{7} : int16_t{11}));
            for (int i = 0; i < 8; ++i) {
                const auto angle = static_cast<float>(45 * i + Dice(30));
                CreateOn(DustLayer(angle), kPillar, x, floor, angle, 20.0f, 4.0f);
            }
            ShakeCamera(10.0f);
            if (ownerFighter != nullptr)
                ownerFighter->PlayCharacterSE(12);
            return;
        }
        case 1:
        case 2:
        case 3:
            rotationZ += objectValues[1];
            vy -= 0.5f;
            if (sequenceElapsed >= 15 && !Fade(10, false))
                return;
            shared_objects::Move(*this);
            break;
        case 4:
            if (!UpdateDust())
                return;
            break;
        case 5:
        case 6:
        case 9:
        case 10: {
            GroundMaskFollows();
            const bool near = sequenceIndex <= 6;
            if (OwnerBegins(520, 523) || sequenceElapsed >= PillarStand(level, !near) || life < 1) {
                SetSequence(near ? 7 : 11);
                return;
            }
            shared_objects::Move(*this);
            break;
        }
        case 7:
        case 11:
            GroundMaskFollows();
            vy = -1.0f;
            if (!Fade(10, false))
                return;
            shared_objects::Move(*this);
            break;
        default:
            break;
    }
    if (WithinBounds(-100.0f, 1380.0f, -1.0e9f, 1.0e9f))
        Step();
}
