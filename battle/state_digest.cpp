#include "battle/state_digest.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "battle/battle_manager.h"
#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "battle/camera.h"
#include "engine/util/random.h"
#include "engine/util/state_hasher.h"
#include "fighter/character.h"
#include "fighter/character_object.h"
#include "fighter/character_object_manager.h"
#include "game/game_mode.h"
#include "game/match_settings.h"

namespace state_digest {

namespace {

// The log is written by the loader thread (a match's set-up) and the game thread (its frames).
std::mutex logLock;
std::FILE* logFile = nullptr;

void AddBody(StateHasher& hasher, const AnimationObject& body) {
    for (float value : {body.x, body.y, body.vx, body.vy, body.ax, body.ay})
        hasher.Add(value);
    hasher.Add(body.direction);
    hasher.Add(body.action);
    hasher.Add(body.sequenceIndex);
    hasher.Add(body.frameIndex);
    hasher.Add(body.frameTimer);
    hasher.Add(body.sequenceElapsed);
}

void AddFighter(StateHasher& hasher, const Character& fighter) {
    AddBody(hasher, fighter);
    hasher.Add(fighter.characterId);
    hasher.Add(fighter.life);
    hasher.Add(fighter.maxLife);
    hasher.Add(fighter.spirit);
    hasher.Add(fighter.maxSpirit);
    hasher.Add(fighter.cardGauge);
    hasher.Add(fighter.comboHits);
    hasher.Add(fighter.comboDamage);
    hasher.Add(fighter.roundWins);
    hasher.Add(fighter.knockedOut);
    hasher.Add(fighter.weather);
    for (const HandCard& card : fighter.hand)
        hasher.Add(card.id);
    for (uint16_t id : fighter.deck.drawPile)
        hasher.Add(id);
    if (fighter.objects == nullptr)
        return;
    std::vector<CharacterObjectExBase*> objects;
    fighter.objects->GetObjects(objects);
    hasher.Add(objects.size());
    for (const CharacterObjectExBase* object : objects)
        AddBody(hasher, *object);
}

void WriteLine(const char* line) {
    std::lock_guard guard(logLock);
    if (logFile == nullptr)
        return;
    std::fputs(line, logFile);
    std::fflush(logFile);
}

}  // namespace

bool OpenLog(const std::string& path) {
    std::lock_guard guard(logLock);
    if (logFile != nullptr)
        std::fclose(logFile);
    logFile = std::fopen(path.c_str(), "a");
    return logFile != nullptr;
}

void CloseLog() {
    std::lock_guard guard(logLock);
    if (logFile != nullptr)
        std::fclose(logFile);
    logFile = nullptr;
}

bool LogOpen() {
    std::lock_guard guard(logLock);
    return logFile != nullptr;
}

uint64_t Digest() {
    StateHasher hasher;
    const RandomState& random = GetRandomState();
    hasher.Add(random.words);
    hasher.Add(random.index);
    const BattleState& battle = BattleStateInstance;
    hasher.Add(battle.weather);
    hasher.Add(battle.forecastWeather);
    hasher.Add(battle.weatherCounter);
    hasher.Add(battle.stageId);
    hasher.Add(battle.difficulty);
    hasher.Add(battle.frameCount);
    const CCamera& camera = CCameraInstance;
    for (float value : {camera.targetX, camera.targetY, camera.targetScale, camera.translateX, camera.translateY,
                        camera.scale})
        hasher.Add(value);
    if (const CBattleManagerBase* manager = CBattleManagerBaseInstance) {
        hasher.Add(manager->state);
        hasher.Add(manager->stateFrame);
        if (const auto* versus = dynamic_cast<const CBattleManager*>(manager))
            hasher.Add(versus->roundCounter);
        for (const Character* fighter : manager->fighters)
            if (fighter != nullptr)
                AddFighter(hasher, *fighter);
    }
    return hasher.Value();
}

void NoteMatchStart(const MatchSettings& settings) {
    if (!LogOpen())
        return;
    char line[128];
    std::snprintf(line, sizeof line, "match mode %d replay %d seed %08x fighters %d %d stage %d\n", GetGameMode(),
                  GetReplayState(), settings.randomSeed, static_cast<int>(settings.players[0].characterId),
                  static_cast<int>(settings.players[1].characterId), static_cast<int>(settings.stageId));
    WriteLine(line);
}

void NoteFrameEnd() {
    const uint32_t frame = BattleStateInstance.frameCount;
    if (frame % kFramesPerDigest != 0 || !LogOpen())
        return;
    char line[64];
    std::snprintf(line, sizeof line, "frame %u %016llx\n", frame, static_cast<unsigned long long>(Digest()));
    WriteLine(line);
}

}  // namespace state_digest
