// Gessamy's versions of the shared launches and flights 71..78, 88, 89 and 145: the shared
// handlers with her follower (object 999, drawn behind her) brought out as the flight's second
// sequence begins; the bounce 89 brings it out at its start, in front of her.
#include "fighter/mask_and_follower.h"
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_ids.h"

using namespace gessamy_ids;

namespace {

constexpr int16_t kFollower = 999;

void BringOutFollower(CharacterEx& fighter) {
    auto& f = static_cast<Gessamy&>(fighter);
    if (f.SequenceBegins(1))
        BringOutFollowerOnce(f, f.followerAlive, kFollower, kLayerBehind);
}

constexpr CharacterEx::HurtVariant kPlain{true, nullptr, nullptr};
constexpr CharacterEx::HurtVariant kFollowerBeforeStep{true, BringOutFollower, nullptr};
constexpr CharacterEx::HurtVariant kFollowerAfterStep{true, nullptr, BringOutFollower};

}  // namespace

void Gessamy::StartBounce() {
    OnCommonActionStart();
    BringOutFollowerOnce(*this, followerAlive, kFollower, kLayerFront);
}

void Gessamy::UpdateHurtAction() {
    switch (action) {
        case 71:
        case 72:
        case 74:
        case 77:
        case 145:
            UpdateHurtActionAs(kFollowerBeforeStep);
            return;
        case 73:
        case 75:
        case 76:
        case 78:
        case 88:
            UpdateHurtActionAs(kFollowerAfterStep);
            return;
        case 89:
            UpdateHurtActionAs(kPlain);
            return;
        default:
            UpdateFallback();
            return;
    }
}
