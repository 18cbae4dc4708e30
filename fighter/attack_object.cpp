#include "fighter/attack_object.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "fighter/fighter_log.h"

namespace {

// Each missing action is reported once, however often it is set.
void ReportMissingAction(int16_t action) {
    static std::mutex lock;
    static std::set<int16_t> reported;
    std::lock_guard<std::mutex> guard(lock);
    if (reported.insert(action).second)
        LogFighterProblem("the pattern has no action %d; a one-frame placeholder plays instead", action);
}

int16_t FrameCountOf(const CharacterSequence* sequence) {
    // A sequence without frames shows the placeholder's single frame.
    return sequence->frames.empty() ? int16_t{1} : static_cast<int16_t>(sequence->frames.size());
}

// Fills a world box and its edge-vector entry for a box rotated by (angle, pivot); returns the
// link.
const EdgeVectors* StoreRotated(const CharacterBox& box, int32_t angle, int32_t px, int32_t py, int32_t cx,
                                int32_t cy, int8_t direction, WorldBox& world, EdgeVectors& edges) {
    RotatedBox rotated = RotateBox(box, angle, px, py);
    world = SegmentToWorld(rotated.corners, cx, cy, direction);
    edges = FaceEdges(rotated.edges, direction);
    return &edges;
}

}  // namespace

AttackObject::~AttackObject() {
    LeaveHitGroup();
    for (AttackObject* member : hitGroupMembers)
        member->hitGroupLeader = nullptr;
    hitGroupMembers.clear();
}

void AttackObject::SetActionSequence(int16_t newAction, int16_t sequence) {
    action = newAction;
    SetSequence(sequence);
    OnActionStart();
}

void AttackObject::SetAction(int16_t newAction) {
    action = newAction;
    ResetSequence();
    OnActionStart();
}

void AttackObject::EnterFirstSequence() {
    const CharacterSequence* first = actionMap != nullptr ? FindAction(*actionMap, action) : nullptr;
    if (first == nullptr) {
        ReportMissingAction(action);
        first = GetPlaceholderSequence();
    }
    currentSequence = first;
}

void AttackObject::ResetSequence() {
    sequenceElapsed = 0;
    sequenceIndex = 0;
    EnterFirstSequence();
    frameCount = FrameCountOf(currentSequence);
    SetFrame(0);
}

void AttackObject::SetSequence(int16_t n) {
    sequenceElapsed = 0;
    EnterFirstSequence();
    sequenceIndex = n;
    for (int16_t i = 0; i < n && currentSequence->next != nullptr; ++i)
        currentSequence = currentSequence->next;
    frameCount = FrameCountOf(currentSequence);
    SetFrame(0);
}

bool AttackObject::NextSequence() {
    if (currentSequence == nullptr)
        return false;
    if (currentSequence->next != nullptr) {
        ++sequenceIndex;
        sequenceElapsed = 0;
        currentSequence = currentSequence->next;
    }
    frameCount = FrameCountOf(currentSequence);
    SetFrame(0);
    if (currentSequence->previous == nullptr) {
        sequenceIndex = 0;
        sequenceElapsed = 0;
        return true;
    }
    return false;
}

void AttackObject::PrevSequence() {
    if (currentSequence == nullptr)
        return;
    if (currentSequence->previous != nullptr) {
        --sequenceIndex;
        sequenceElapsed = 0;
        currentSequence = currentSequence->previous;
    }
    frameCount = FrameCountOf(currentSequence);
    SetFrame(0);
}

void AttackObject::SetFrame(int16_t n) {
    frameIndex = n;
    ApplyFrame();
}

bool AttackObject::NextFrame() {
    if (currentSequence == nullptr || frameCount <= 0)
        return false;
    frameIndex = static_cast<int16_t>((frameIndex + 1) % frameCount);
    ApplyFrame();
    return frameIndex == 0 && currentSequence->loop == 0;
}

void AttackObject::PrevFrame() {
    if (currentSequence == nullptr || frameCount <= 0)
        return;
    frameIndex = static_cast<int16_t>((frameIndex + frameCount - 1) % frameCount);
    ApplyFrame();
}

void AttackObject::ApplyFrame() {
    if (currentSequence == nullptr)
        return;
    const CharacterFrameData* frame;
    if (currentSequence->frames.empty()) {
        frame = &GetPlaceholderSequence()->frames[0];
    } else {
        // An index outside the sequence (fighter code asking for a frame it lacks) shows the
        // nearest frame rather than reading past the list.
        const int16_t last = static_cast<int16_t>(currentSequence->frames.size() - 1);
        frameIndex = std::clamp<int16_t>(frameIndex, 0, last);
        frame = &currentSequence->frames[static_cast<size_t>(frameIndex)];
    }
    currentFrame = frame;
    frameTimer = 0;
    frameDuration = frame->duration;
    UpdateSpriteFromFrame();
}

uint32_t AttackObject::TestFrameFlags(uint32_t mask) const {
    const CharacterFrameData* frame = CurrentFrameData();
    return frame != nullptr ? mask & frame->stateFlags : 0;
}

CMaskSprite& AttackObject::NewMaskSprite() {
    maskSprite = &ownMask.emplace();
    return *maskSprite;
}

void AttackObject::DeleteMaskSprite() {
    maskSprite = nullptr;
    ownMask.reset();
}

void AttackObject::CreateMaskSprite(int16_t maskAction) {
    DeleteMaskSprite();
    const CharacterSequence* first = actionMap != nullptr ? FindAction(*actionMap, maskAction) : nullptr;
    if (first == nullptr || first->frames.empty()) {
        ReportMissingAction(maskAction);
        return;
    }
    const CharacterFrameData& frame = first->frames[0];
    ManagedHandle texture = 0;
    if (textureList != nullptr && frame.textureIndex >= 0 &&
        static_cast<size_t>(frame.textureIndex) < textureList->size())
        texture = (*textureList)[static_cast<size_t>(frame.textureIndex)];
    CMaskSprite& mask = NewMaskSprite();
    mask.quad.Create(texture, frame.rectX, frame.rectY, frame.rectWidth, frame.rectHeight, 0, 0);
    mask.pivotX = frame.offsetX;
    mask.pivotY = frame.offsetY;
    mask.scaleX = 1.0f;
    mask.scaleY = 1.0f;
    mask.angle = 0.0f;
}

void AttackObject::UpdateCollisionBoxes() {
    // 1. Snapshot.
    recordedLife = life;
    recordedHitResult = hitResult;
    recordedHitCounter = hitCounter;
    recordedAction = action;
    recordedDirection = direction;
    recordedSequence = currentSequence;

    WorldBoxStore& store = worldBoxes;
    const CharacterFrameData* frame = CurrentFrameData();
    boxFrame = frame;
    if (frame == nullptr) {
        attackBoxCount = 0;
        hurtBoxCount = 0;
        store.bodyBoxLink = nullptr;
        store.attackSpan = XSpan{};
        store.hurtSpan = XSpan{};
        return;
    }

    // 2. Counts. They follow the frame and the extra attack box on every call, so an extra box
    // that is removed while the frame stays also leaves the store. Each stored box sets its link
    // below; links past the counts are never read.
    const int frameAttacks = std::min<int>(static_cast<int>(frame->attackBoxes.size()), kMaxFrameBoxes);
    const int frameHurts = std::min<int>(static_cast<int>(frame->hurtBoxes.size()), kMaxFrameBoxes);
    attackBoxCount = static_cast<int8_t>(frameAttacks);
    hurtBoxCount = static_cast<int8_t>(frameHurts);

    const int32_t cx = CeilToInt(x);
    const int32_t cy = CeilToInt(y);
    const bool rotatedAttacks = (frame->stateFlags & kFrameRotatedAttackBoxes) != 0;
    const bool rotatedHurts = (frame->stateFlags & kFrameRotatedHurtBoxes) != 0;
    // The object's turn and pivot, read only for a frame whose boxes turn with it.
    const bool turned = rotatedAttacks || rotatedHurts;
    const int32_t angle = turned ? TruncToInt(rotationZ) : 0;
    const int32_t px = turned ? TruncToInt(pivotOffsetX) : 0;
    const int32_t py = turned ? -TruncToInt(pivotOffsetY) : 0;

    // 3. Attack boxes.
    for (int i = 0; i < frameAttacks; ++i) {
        const CharacterBox& box = frame->attackBoxes[static_cast<size_t>(i)];
        const EdgeVectors* own =
            static_cast<size_t>(i) < frame->attackBoxEdges.size() ? frame->attackBoxEdges[static_cast<size_t>(i)].get()
                                                                  : nullptr;
        if (own != nullptr) {
            store.attackBoxes[i] = SegmentToWorld(box, cx, cy, direction);
            store.attackEdges[i] = FaceEdges(*own, direction);
            store.attackEdgeLinks[i] = &store.attackEdges[i];
        } else if (rotatedAttacks) {
            store.attackEdgeLinks[i] =
                StoreRotated(box, angle, px, py, cx, cy, direction, store.attackBoxes[i], store.attackEdges[i]);
        } else {
            store.attackBoxes[i] = BoxToWorld(box, cx, cy, direction);
            store.attackEdgeLinks[i] = nullptr;
        }
    }

    // 4. Hurt boxes.
    for (int i = 0; i < frameHurts; ++i) {
        const CharacterBox& box = frame->hurtBoxes[static_cast<size_t>(i)];
        if (rotatedHurts) {
            store.hurtEdgeLinks[i] =
                StoreRotated(box, angle, px, py, cx, cy, direction, store.hurtBoxes[i], store.hurtEdges[i]);
        } else {
            store.hurtBoxes[i] = BoxToWorld(box, cx, cy, direction);
            store.hurtEdgeLinks[i] = nullptr;
        }
    }

    // 5. The object's extra attack box, after the frame's own; a frame whose attack boxes are
    // also hurt boxes gets it as a hurt box too. The store holds five of each kind, so it is left
    // out when the frame already fills them.
    if (extraAttackBox.has_value() && frameAttacks < kMaxFrameBoxes) {
        const int i = frameAttacks;
        const AttackBoxExtra& extra = *extraAttackBox;
        if (extra.angle != 0) {
            store.attackEdgeLinks[i] = StoreRotated(extra.box, extra.angle, extra.pivotX, extra.pivotY, cx, cy,
                                                    direction, store.attackBoxes[i], store.attackEdges[i]);
        } else {
            store.attackBoxes[i] = BoxToWorld(extra.box, cx, cy, direction);
            store.attackEdgeLinks[i] = nullptr;
        }
        attackBoxCount = static_cast<int8_t>(frameAttacks + 1);
        if ((frame->stateFlags & kFrameAttackBoxesHurt) != 0 && frameHurts < kMaxFrameBoxes) {
            store.hurtBoxes[frameHurts] = store.attackBoxes[i];
            store.hurtEdgeLinks[frameHurts] = store.attackEdgeLinks[i];
            hurtBoxCount = static_cast<int8_t>(frameHurts + 1);
        }
    }

    // 6. The body box.
    if (frame->extraBox != nullptr) {
        store.bodyBox = BoxToWorld(*frame->extraBox, cx, cy, direction);
        store.bodyBoxLink = &store.bodyBox;
    } else {
        store.bodyBoxLink = nullptr;
    }

    // 7. The spans of x the hit tests compare first.
    store.attackSpan = XSpan{};
    for (int i = 0; i < attackBoxCount; ++i)
        store.attackSpan.Take(store.attackBoxes[i]);
    store.hurtSpan = XSpan{};
    for (int i = 0; i < hurtBoxCount; ++i)
        store.hurtSpan.Take(store.hurtBoxes[i]);
}

AttackObject* AttackObject::HitGroupLeader() {
    AttackObject* leader = this;
    while (leader->hitGroupLeader != nullptr)
        leader = leader->hitGroupLeader;
    return leader;
}

// Joining sets the leader and appends this object to its members, and three refusals keep the
// group sound: an object joining again leaves its old group first (its old leader would otherwise
// keep writing hit results into an object that has moved on, or been reused from the pool); a null
// leader or the object itself joins nothing (a null would be written through, a self-link would
// never end the walk to the leader); and a member named as leader stands for its group's leader, so
// that the whole group shares one hit result (the group's result is set on the leader and its own
// members only, and a member of a member would miss it).
void AttackObject::JoinHitGroup(AttackObject* leader) {
    LeaveHitGroup();
    if (leader == nullptr)
        return;
    leader = leader->HitGroupLeader();
    if (leader == this)
        return;
    hitGroupLeader = leader;
    leader->hitGroupMembers.push_back(this);
}

void AttackObject::LeaveHitGroup() {
    if (hitGroupLeader == nullptr)
        return;
    auto& members = hitGroupLeader->hitGroupMembers;
    members.erase(std::remove(members.begin(), members.end(), this), members.end());
    hitGroupLeader = nullptr;
}

void AttackObject::SetGroupHitResult(int32_t result) {
    AttackObject* leader = HitGroupLeader();
    auto apply = [result](AttackObject& object) {
        object.hitResult = result;
        object.hitCounter = static_cast<int8_t>(object.recordedHitCounter - 1);
    };
    apply(*leader);
    for (AttackObject* member : leader->hitGroupMembers)
        apply(*member);
}

void AttackObject::CopyHitState(const AttackObject& other) {
    auto apply = [&other](AttackObject& object) {
        object.hitResult = other.hitResult;
        object.hitStop = other.hitStop;
        object.hitCounter = static_cast<int8_t>(other.hitCounter + object.recordedHitCounter - other.recordedHitCounter);
    };
    apply(*this);
    for (AttackObject* member : hitGroupMembers)
        apply(*member);
}

void AttackObject::ReflectTo(const AttackObject& other) {
    AttackObject* leader = HitGroupLeader();
    auto apply = [&other](AttackObject& object) {
        object.direction = static_cast<int8_t>(-object.direction);
        object.owner = other.owner;
        object.spawner = other.spawner;
        object.target = other.target;
        ++object.reflectCount;
    };
    apply(*leader);
    for (AttackObject* member : leader->hitGroupMembers)
        apply(*member);
}
