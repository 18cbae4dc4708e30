// The objects of Gessamy's whose handlers are tabled (the bullets of her normals, the objects of
// her special moves and those of her own states): the skill card each one's damage is scaled by (none for the bullets),
// the dispatch to their families, and the small steps they are written in.
#include <memory>

#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy_object.h"

namespace {

using Handler = void (GessamyObject::*)();

struct SkillObject {
    int16_t action;
    int8_t card;  // skillIndex: skill card - 100 (-1: none, as a new object has)
    Handler start;
    Handler update;
};

constexpr SkillObject kSkillObjects[] = {
    {800, -1, &GessamyObject::StartBullet, &GessamyObject::UpdateBullet},
    {801, -1, &GessamyObject::StartSpreadBullet, &GessamyObject::UpdateSpreadBullet},
    {810, 0, &GessamyObject::StartDropPillar, &GessamyObject::UpdateDropPillar},
    {811, 4, &GessamyObject::StartFan, &GessamyObject::UpdateFan},
    {812, 8, &GessamyObject::StartSkillCircle, &GessamyObject::UpdateSkillCircle},
    {815, 1, &GessamyObject::StartWhirl, &GessamyObject::UpdateWhirl},
    {816, 5, &GessamyObject::StartBall, &GessamyObject::UpdateBall},
    {817, 9, &GessamyObject::StartBeam, &GessamyObject::UpdateBeam},
    {820, 2, &GessamyObject::StartAbsorbingGap, &GessamyObject::UpdateAbsorbingGap},
    {821, 6, &GessamyObject::StartPairEnd, &GessamyObject::UpdatePairEnd},
    {822, 10, &GessamyObject::StartSkillWatcher, &GessamyObject::UpdateSkillWatcher},
    {825, 3, &GessamyObject::StartSinkGap, &GessamyObject::UpdateSinkGap},
    {826, -1, &GessamyObject::StartBurrowPillar, &GessamyObject::UpdateBurrowPillar},
    {827, 11, &GessamyObject::StartMarker, &GessamyObject::UpdateMarker},
    {849, -1, &GessamyObject::StartCarrier, &GessamyObject::UpdateCarrier},
    {980, -1, &GessamyObject::StartEmitter, &GessamyObject::UpdateEmitter},
    {999, -1, &GessamyObject::StartFollower, &GessamyObject::UpdateFollower},
};

const SkillObject* Find(int16_t action) {
    for (const SkillObject& row : kSkillObjects)
        if (row.action == action)
            return &row;
    return nullptr;
}

}  // namespace

bool GessamyObject::StartSkillObject() {
    const SkillObject* row = Find(action);
    if (row == nullptr)
        return false;
    skillIndex = row->card;
    (this->*row->start)();
    return true;
}

bool GessamyObject::UpdateSkillObject() {
    const SkillObject* row = Find(action);
    if (row == nullptr)
        return false;
    (this->*row->update)();
    return true;
}

int8_t GessamyObject::OwnerSkillLevel(int8_t card) const {
    return fighter != nullptr ? fighter->SkillLevel(card) : int8_t{0};
}

bool GessamyObject::Step() {
    return shared_objects::StepEndOnWrap(*this);
}
