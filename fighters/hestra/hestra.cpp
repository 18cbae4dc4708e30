/*
 * Keeps Hestra's own state and her pose history. PreUpdate fills the working record `snapshot`,
 * pushes a copy onto `snapshots`, and SnapshotAt reads the copies back by age. An attack event set
 * between two PreUpdate calls travels with the later one's record.
 */
#include "fighters/hestra/hestra.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/hestra/hestra_object.h"
#include "game/id_maps.h"

Hestra::Hestra(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Hestra, HestraObject>>(this);
    // One slot above the limit, since PreUpdate pushes before it trims and so holds 61 records for
    // a moment.
    snapshots.reserve(kSnapshotHistory + 1);
}

// The pool goes with the Character part, before any HestraObject code is gone.
Hestra::~Hestra() {
    objects.reset();
}

std::string Hestra::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Hestra::Reset() {
    // The pose values may stay as they are: the next PreUpdate overwrites them before the record
    // is pushed.
    snapshot.frame = nullptr;
    snapshot.attackEvent = 0;
    markX = 0.0f;
    markY = 0.0f;
    markAngle = 0.0f;
    companionSpawned = 0;
    companionBusy = 0;
    markSet = 0;
    companionOrder = 0;
    companionChaseTimer = 0;
    spellTimer = 0;
    spellTimerMode = 0;
    CharacterEx::ResetWithShadowOffset();
}

namespace {

// A pose record: its values, and whether it has a frame (not where the frame lies).
void HashSnapshot(StateHasher& hasher, const HestraSnapshot& s) {
    hasher.Add(static_cast<uint8_t>(s.frame != nullptr));
    for (float value :
         {s.x, s.y, s.pivotOffsetX, s.pivotOffsetY, s.scaleX, s.scaleY, s.rotationX, s.rotationY, s.rotationZ})
        hasher.Add(value);
    hasher.Add(s.direction);
    hasher.Add(s.attackEvent);
}

}  // namespace

void Hestra::HashOwnState(StateHasher& hasher) const {
    HashSnapshot(hasher, snapshot);
    // The count goes in ahead of the records, so histories of different lengths feed the hash
    // differently from the start.
    hasher.Add(static_cast<uint32_t>(snapshots.size()));
    for (size_t i = 0; i < snapshots.size(); ++i)
        HashSnapshot(hasher, snapshots[i]);
    hasher.Add(companionSpawned);
    hasher.Add(companionBusy);
    hasher.Add(companionOrder);
    hasher.Add(companionChaseTimer);
    hasher.Add(spellTimer);
    hasher.Add(spellTimerMode);
    hasher.Add(markX);
    hasher.Add(markY);
    hasher.Add(markAngle);
    hasher.Add(markSet);
}

void Hestra::PreUpdate() {
    snapshot.frame = CurrentFrameData();
    snapshot.x = x;
    snapshot.y = y;
    snapshot.pivotOffsetX = pivotOffsetX;
    snapshot.pivotOffsetY = pivotOffsetY;
    snapshot.scaleX = scaleX;
    snapshot.scaleY = scaleY;
    snapshot.rotationX = rotationX;
    snapshot.rotationY = rotationY;
    snapshot.rotationZ = rotationZ;
    snapshot.direction = direction;
    snapshots.push_front(snapshot);
    if (snapshots.size() > kSnapshotHistory)
        snapshots.pop_back();
    // Cleared only after the push, so one mark reaches exactly one record: a 3 set after this call
    // is in the next record, and the one after that has 0 unless marked again.
    snapshot.attackEvent = 0;
    CharacterEx::PreUpdate();
}

const HestraSnapshot* Hestra::SnapshotAt(size_t framesBack) const {
    // With 60 records kept, 59 gives the oldest and 60 gives null. Fetch the pointer anew each
    // frame, as PreUpdate shifts the ages and drops the oldest record.
    return framesBack < snapshots.size() ? &snapshots[framesBack] : nullptr;
}
