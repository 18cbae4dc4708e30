// The push-apart: after the hits the two fighters' bodies are kept from overlapping. A fighter
// pressed against a stage wall holds it, and the other one is moved out of its body instead.
#include <cstdint>

#include "battle/battle_manager_base.h"
#include "fighter/character.h"

uint8_t wallHolderRight = 255;
uint8_t wallHolderLeft = 255;

void ResetWallHolders() {
    wallHolderRight = 255;
    wallHolderLeft = 255;
}

namespace {

constexpr uint8_t kNoHolder = 255;
constexpr int8_t kAgainstLeftWall = 1;
constexpr int8_t kAgainstRightWall = -1;

const CharacterBox* BodyBox(const Character& fighter) {
    const CharacterFrameData* frame = fighter.CurrentFrameData();
    return frame != nullptr ? frame->extraBox.get() : nullptr;
}

}  // namespace

void CBattleManagerBase::PushApart() {
    Character* p1 = fighters[0];
    Character* p2 = fighters[1];
    if (p1 == nullptr || p2 == nullptr)
        return;
    // 1.
    p1->pushX = 0.0f;
    p2->pushX = 0.0f;
    const CharacterBox* body1 = BodyBox(*p1);
    const CharacterBox* body2 = BodyBox(*p2);
    if (body1 == nullptr || body2 == nullptr)
        return;

    // 2. The walls are released first, then taken.
    const int8_t w1 = p1->GetWallSide();
    const int8_t w2 = p2->GetWallSide();
    if ((wallHolderRight == 0 && w1 != kAgainstRightWall) || (wallHolderRight == 1 && w2 != kAgainstRightWall))
        wallHolderRight = kNoHolder;
    if ((wallHolderLeft == 0 && w1 != kAgainstLeftWall) || (wallHolderLeft == 1 && w2 != kAgainstLeftWall))
        wallHolderLeft = kNoHolder;
    if (w1 == kAgainstRightWall && wallHolderRight == kNoHolder) {
        wallHolderRight = 0;
        if (w2 == kAgainstLeftWall && wallHolderLeft == kNoHolder)
            wallHolderLeft = 1;
    } else {
        if (w2 == kAgainstRightWall && wallHolderRight == kNoHolder)
            wallHolderRight = 1;
        if (w1 == kAgainstLeftWall && wallHolderLeft == kNoHolder)
            wallHolderLeft = 0;
        else if (w2 == kAgainstLeftWall && wallHolderLeft == kNoHolder)
            wallHolderLeft = 1;
    }

    // 3.
    const FloatBox b1 = BodyBoxToWorld(*p1, *body1);
    const FloatBox b2 = BodyBoxToWorld(*p2, *body2);
    if (!TestWorldBoxes(b1, b2))
        return;
    ResetHitBounds();

    // 4. s: own x speed; a: the speed the fighter would move at, with the opponent's push.
    const float d1 = p1->direction, d2 = p2->direction;
    const float s1 = p1->speedFactorX * p1->vx;
    const float s2 = p2->speedFactorX * p2->vx;
    const float a1 = (p2->pushOpponentX + p1->vx) * p1->speedFactorX;
    const float a2 = (p1->pushOpponentX + p2->vx) * p2->speedFactorX;
    const float sum = d1 * a1 + d2 * a2;
    const auto stopBoth = [&] {
        p1->pushX = -a1;
        p2->pushX = -a2;
    };
    if (w1 == kAgainstRightWall && wallHolderRight == 0) {
        p2->x -= b2.right - b1.left - 1.0f;
        if (sum >= 0.0f && d2 * a2 >= 0.0f)
            stopBoth();
    } else if (w2 == kAgainstRightWall && wallHolderRight == 1) {
        p1->x -= b1.right - b2.left - 1.0f;
        if (sum >= 0.0f && d1 * a1 >= 0.0f)
            stopBoth();
    } else if (w2 == kAgainstLeftWall && wallHolderLeft == 1) {
        p1->x += b2.right - b1.left - 1.0f;
        if (sum <= 0.0f && d1 * a1 <= 0.0f)
            stopBoth();
    } else if (w1 == kAgainstLeftWall && wallHolderLeft == 0) {
        p2->x += b1.right - b2.left - 1.0f;
        if (sum <= 0.0f && d2 * a2 <= 0.0f)
            stopBoth();
    } else {
        // Equal centres: the lower body (greater top + bottom, y down) goes left.
        const float centre1 = b1.left + b1.right, centre2 = b2.left + b2.right;
        const bool p1Right = centre1 > centre2 || (centre1 == centre2 && b2.top + b2.bottom > b1.top + b1.bottom);
        // The overlap is halved as an integer, so both machines move the fighters alike.
        int32_t overlap = TruncToInt(p1Right ? b2.right - b1.left - 1.0f : b1.right - b2.left - 1.0f);
        if (overlap < 0)
            overlap = 0;
        const float h = static_cast<float>(overlap / 2);
        const float move1 = p1Right ? h : -h;
        const float move2 = -move1;
        if (!p1->IsBlockedByFloor(move1))
            p1->x += move1;
        if (!p2->IsBlockedByFloor(move2))
            p2->x += move2;
        const bool closing = p1Right ? d2 * s2 >= d1 * s1 : d2 * s2 <= d1 * s1;
        if (closing) {
            const float m = sum / 2.0f;
            p1->pushX = d1 * m - p1->vx;
            p2->pushX = d2 * m - p2->vx;
        }
    }
}
