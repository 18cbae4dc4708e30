/*
 * Feeds the state of a running battle into a StateHasher, value by value, so that two runs can be
 * compared by one number. HashRunningBattle walks the whole battle, and the other functions nest:
 * a fighter goes in as an animation object, then as an attack object, then with its own fields,
 * its class's fields and its objects. Links and pattern data go in as presence flags, indices,
 * numbers or contents instead of addresses, which differ between runs. The sequence of added
 * values is the format itself: adding, dropping, moving or retyping one gives other digests than
 * those already recorded.
 */
#include "battle/state_hash.h"

#include "battle/battle_manager.h"
#include "battle/battle_state.h"
#include "battle/camera.h"
#include "battle/effect/effect_object.h"
#include "battle/hud/info_manager_base.h"
#include "battle/weather/weather_effect_driver.h"
#include "battle/weather/weather_manager.h"
#include "engine/util/random.h"
#include "fighter/character.h"
#include "fighter/character_ex.h"
#include "fighter/character_object_manager.h"
#include "fighter/ribbon_trail.h"

namespace {

void HashBox(StateHasher& hasher, const WorldBox& box) {
    for (int32_t value : {box.left, box.top, box.right, box.bottom})
        hasher.Add(value);
}

void HashEdges(StateHasher& hasher, const EdgeVectors& edges) {
    for (int32_t value : {edges.x1, edges.y1, edges.x2, edges.y2})
        hasher.Add(value);
}

// The frame shown: what the pattern gives it (pointers differ between runs; the values do not).
void HashFrame(StateHasher& hasher, const FrameData* frame) {
    // The presence flag goes in before the contents, so a missing frame and a frame full of zeros
    // do not look alike. The mask, extra box, sequence and trail below follow the same pattern.
    hasher.Add(static_cast<uint8_t>(frame != nullptr));
    if (frame == nullptr)
        return;
    // A loop over a braced list needs elements of one type, so a field of another type has to be
    // added by a call of its own.
    for (int16_t value : {frame->offsetX, frame->offsetY, frame->duration, frame->textureIndex, frame->rectX,
                          frame->rectY, frame->rectWidth, frame->rectHeight})
        hasher.Add(value);
    hasher.Add(frame->renderKind);
}

void HashMask(StateHasher& hasher, const CMaskSprite* mask) {
    hasher.Add(static_cast<uint8_t>(mask != nullptr));
    if (mask == nullptr)
        return;
    for (float value : {mask->x, mask->y, mask->pivotX, mask->pivotY, mask->scaleX, mask->scaleY, mask->angle})
        hasher.Add(value);
    hasher.Add(mask->direction);
}

void HashExtraAttackBox(StateHasher& hasher, const AttackBoxExtra* extra) {
    hasher.Add(static_cast<uint8_t>(extra != nullptr));
    if (extra == nullptr)
        return;
    const CharacterBox& box = extra->box;
    for (int32_t value : {box.left, box.top, box.right, box.bottom})
        hasher.Add(value);
    hasher.Add(extra->angle);
    hasher.Add(extra->pivotX);
    hasher.Add(extra->pivotY);
}

// A sequence of the pattern by what it holds, and a frame by its place in the sequence (-1: none,
// or one of another sequence).
void HashSequence(StateHasher& hasher, const CharacterSequence* sequence) {
    hasher.Add(static_cast<uint8_t>(sequence != nullptr));
    if (sequence == nullptr)
        return;
    // The frames are only counted here. The one being shown goes in by its values through
    // HashFrame and by its place through FrameIndexIn.
    hasher.Add(static_cast<uint32_t>(sequence->frames.size()));
    hasher.Add(sequence->level);
    hasher.Add(sequence->cancelLevel);
    hasher.Add(sequence->loop);
}

// Compares addresses, not contents, so a frame of another sequence is not found even when it holds
// the same values. The address stays inside this search and only the index leaves it: a pointer to
// the third frame gives 2.
int32_t FrameIndexIn(const CharacterSequence* sequence, const FrameData* frame) {
    if (sequence == nullptr || frame == nullptr)
        return -1;
    for (size_t i = 0; i < sequence->frames.size(); ++i)
        if (&sequence->frames[i] == frame)
            return static_cast<int32_t>(i);
    return -1;
}

// A link to a fighter or an object as the match knows it: a fighter by its side, an object by its
// fighter's side and its handle in that fighter's pool (handles are issued in the same order in
// every run); -1 for none.
int64_t LinkId(const AttackObject* linked) {
    if (linked == nullptr)
        return -1;
    // Fighters are tested first and give their bare side, a small number that the object numbers
    // below stay clear of.
    if (const auto* fighter = dynamic_cast<const Character*>(linked))
        return fighter->side;
    const auto* object = dynamic_cast<const CharacterObjectExBase*>(linked);
    // An attack object that is neither kind gets -2, which keeps it apart from the -1 of an empty
    // link.
    if (object == nullptr)
        return -2;
    // An object without a fighter counts as side 3, so it cannot be mistaken for an object of side
    // 0 or 1.
    const int64_t side = object->ownerFighter != nullptr ? object->ownerFighter->side : 3;
    // The side sits above the low 32 bits and the handle within them: side 1 with handle 5 gives 2
    // * 4294967296 + 5 = 8589934597. Without the + 1, handle 1 of side 0 would give plain 1, the
    // same number as the fighter of side 1.
    return (side + 1) << 32 | object->handle;
}

// The trail an object drags: its settings and the positions it recorded (the band's vertices and
// texture serve drawing only).
void HashTrail(StateHasher& hasher, const CRibbonTrail* trail, const AttackObject& object) {
    hasher.Add(static_cast<uint8_t>(trail != nullptr));
    if (trail == nullptr)
        return;
    // The owner is reduced to whether it is the very object being hashed, since its address would
    // differ from run to run.
    hasher.Add(static_cast<uint8_t>(trail->owner == &object));
    hasher.Add(trail->maxPoints);
    hasher.Add(trail->subdivisions);
    hasher.Add(trail->width);
    hasher.Add(trail->blendMode);
    hasher.Add(trail->uSpan);
    hasher.Add(trail->vSpan);
    hasher.Add(trail->active);
    hasher.Add(trail->shrink);
    // The count goes in before the points, so that a shorter trail followed by other values cannot
    // read like a longer one.
    hasher.Add(static_cast<uint32_t>(trail->positions.size()));
    for (size_t i = 0; i < trail->positions.size(); ++i) {
        hasher.Add(trail->positions[i].x);
        hasher.Add(trail->positions[i].y);
    }
    // Of the strip only the length is taken; its vertices are left out.
    hasher.Add(static_cast<uint32_t>(trail->strip.size()));
}

}  // namespace

// The part shared by effects, fighters and fighters' objects. The callers add it first and their
// own fields after it, so a field added here moves the values of all of them.
void HashAnimationObject(StateHasher& hasher, const AnimationObject& o) {
    hasher.Add(o.x);
    hasher.Add(o.y);
    hasher.Add(o.vx);
    hasher.Add(o.vy);
    hasher.Add(o.ax);
    hasher.Add(o.ay);
    hasher.Add(o.direction);
    hasher.Add(o.pivotOffsetX);
    hasher.Add(o.pivotOffsetY);
    hasher.Add(o.colour);
    hasher.Add(o.filterMode);
    hasher.Add(o.filterColour);
    hasher.Add(o.scaleX);
    hasher.Add(o.scaleY);
    hasher.Add(o.rotationX);
    hasher.Add(o.rotationY);
    hasher.Add(o.rotationZ);
    hasher.Add(o.screenSpace);
    hasher.Add(o.shadow);
    hasher.Add(o.shadowHeight);
    hasher.Add(o.action);
    hasher.Add(o.sequenceIndex);
    hasher.Add(o.frameIndex);
    hasher.Add(o.frameTimer);
    hasher.Add(o.sequenceElapsed);
    hasher.Add(o.frameCount);
    hasher.Add(o.frameDuration);
    HashFrame(hasher, o.currentFrame);
    HashMask(hasher, o.maskSprite);
}

namespace {

// The live effects in list order; extra hashes what the effect class adds.
template <typename T, typename Extra>
void HashLiveEffects(StateHasher& hasher, const CEffectManager<T>& pool, Extra extra) {
    // The list's order counts as well as its contents: the same two effects in swapped places give
    // a different sequence of values.
    hasher.Add(static_cast<uint32_t>(pool.LiveObjects().size()));
    for (const T* effect : pool.LiveObjects()) {
        HashAnimationObject(hasher, *effect);
        hasher.Add(effect->alive);
        hasher.Add(effect->layer);
        // Tells only whether there is a parent, not which one, so two runs that attach an effect
        // to different parents are not told apart by this value.
        hasher.Add(static_cast<uint8_t>(effect->parent != nullptr));
        // Runs inside the loop, so the fields of the effect's class directly follow the common
        // ones of the same effect instead of being gathered after the whole pool.
        extra(*effect);
    }
}

}  // namespace

void HashEffectPool(StateHasher& hasher, const CEffectManager<EffectObject>& pool) {
    // The hasher is captured by reference because the added fields have to reach the same running
    // hash; a copy would take them and be thrown away.
    HashLiveEffects(hasher, pool, [&hasher](const EffectObject& effect) {
        hasher.Add(effect.workA);
        hasher.Add(effect.workB);
    });
}

void HashEffectPool(StateHasher& hasher, const CEffectManager<InfoEffectObject>& pool) {
    HashLiveEffects(hasher, pool, [&hasher](const InfoEffectObject& effect) {
        hasher.Add(effect.slideFactor);
        hasher.Add(effect.phase);
    });
}

void HashEffectPool(StateHasher& hasher, const CEffectManager<WeatherEffectObject>& pool) {
    HashLiveEffects(hasher, pool, [&hasher](const WeatherEffectObject& effect) {
        hasher.Add(effect.leaving);
        hasher.Add(effect.spawnWeather);
        hasher.Add(effect.scroll);
    });
}

void HashWeather(StateHasher& hasher, const CWeatherManager& w) {
    hasher.Add(w.weather);
    hasher.Add(w.skyPicture);
    // The layers are counted first, then give their alpha alone; the rest of a layer is not part
    // of the digest.
    hasher.Add(static_cast<uint32_t>(w.skyLayers.size()));
    for (const SkyLayer& layer : w.skyLayers)
        hasher.Add(layer.alpha);
    for (float value : {w.tintIntensity, w.tintRed, w.tintGreen, w.tintBlue})
        hasher.Add(value);
    HashEffectPool(hasher, w.weatherEffects);
    // The driver counts the frames of the shown weather (its pieces come on a schedule of them).
    hasher.Add(WeatherEffectDriver::lastWeather);
    // The driver's counters are static, so they are read from the class and not through w:
    // whichever manager is passed in, the same two values are added.
    hasher.Add(WeatherEffectDriver::frameCount);
}

void HashHud(StateHasher& hasher, const CInfoManagerBase& hud) {
    HashEffectPool(hasher, hud.infoEffects);
    hasher.Add(hud.slideCounter);
}

void HashBattleManager(StateHasher& hasher, const CBattleManagerBase& m) {
    hasher.Add(m.stateFrame);
    hasher.Add(m.fightSignal);
    hasher.Add(m.state);
    hasher.Add(m.menuResult);
    hasher.Add(m.hitBounds);
    hasher.Add(m.lifeDelta);
    hasher.Add(m.cardDelta);
    // The wall holders are variables outside the manager, so they do not come from m, though they
    // are hashed with it.
    hasher.Add(wallHolderLeft);
    hasher.Add(wallHolderRight);
    // Only this kind of manager has a round counter. For another kind nothing is added in its
    // place, not even a flag, so the sequence is one value shorter.
    if (const auto* versus = dynamic_cast<const CBattleManager*>(&m))
        hasher.Add(versus->roundCounter);
}

// The common part of fighters and their objects, called first by both HashCharacter and
// HashCharacterObject. It passes on to HashAnimationObject before adding links, hit state and
// boxes.
void HashAttackObject(StateHasher& hasher, const AttackObject& o) {
    HashAnimationObject(hasher, o);
    // Links, and the sequence stepped through.
    hasher.Add(LinkId(o.owner));
    hasher.Add(LinkId(o.spawner));
    hasher.Add(LinkId(o.target));
    HashSequence(hasher, o.CurrentSequence());
    // Complements the frame's values added with the animation object: two frames of a sequence may
    // hold equal values, and the index still tells them apart.
    hasher.Add(FrameIndexIn(o.CurrentSequence(), o.currentFrame));
    // Turns the optional box into the pointer HashExtraAttackBox expects, null when there is none.
    HashExtraAttackBox(hasher, o.extraAttackBox ? &*o.extraAttackBox : nullptr);
    // Hit state.
    hasher.Add(o.life);
    hasher.Add(o.maxLife);
    hasher.Add(o.damageTally);
    hasher.Add(o.skillIndex);
    hasher.Add(o.hitResult);
    hasher.Add(o.hitCounter);
    hasher.Add(o.hitStop);
    hasher.Add(o.counterDamageFactor);
    hasher.Add(o.armourRecoil);
    hasher.Add(o.reflectCount);
    hasher.Add(o.reflectLock);
    hasher.Add(o.forcedCounterHits);
    hasher.Add(o.knockbackX);
    hasher.Add(o.knockbackY);
    hasher.Add(o.damageable);
    hasher.Add(static_cast<uint32_t>(o.hitGroupMembers.size()));
    // Members go in as link numbers in the order of the list, after their count, so the same
    // members joined in another order give another digest.
    for (const AttackObject* member : o.hitGroupMembers)
        hasher.Add(LinkId(member));
    hasher.Add(LinkId(o.hitGroupLeader));
    // World boxes as of the last update.
    hasher.Add(o.recordedLife);
    hasher.Add(o.recordedHitResult);
    hasher.Add(o.recordedHitCounter);
    hasher.Add(o.recordedAction);
    hasher.Add(o.recordedDirection);
    // Says whether the boxes belong to the sequence now playing. The contents added next cannot
    // show this alone, as two different sequences may have the same length, levels and loop value.
    hasher.Add(static_cast<uint8_t>(o.recordedSequence == o.CurrentSequence()));
    HashSequence(hasher, o.recordedSequence);
    // The index is looked up in the recorded sequence, not the current one, because boxFrame goes
    // with the recorded state; it is -1 when the frame is not found there.
    hasher.Add(FrameIndexIn(o.recordedSequence, o.boxFrame));
    hasher.Add(o.attackBoxCount);
    hasher.Add(o.hurtBoxCount);
    const WorldBoxStore& store = o.worldBoxes;
    // The counts above go in as they are, but the loop also stops at kMaxFrameBoxes, so a larger
    // count does not lead the reads past that limit. Slots beyond the count are not read, and
    // whatever they hold leaves the digest alone.
    for (int i = 0; i < o.attackBoxCount && i < kMaxFrameBoxes; ++i) {
        HashBox(hasher, store.attackBoxes[i]);
        // Edges exist only where the link is set. The flag records that for each box, and the
        // edges themselves are read through the link, never when it is null.
        hasher.Add(static_cast<uint8_t>(store.attackEdgeLinks[i] != nullptr));
        if (store.attackEdgeLinks[i] != nullptr)
            HashEdges(hasher, *store.attackEdgeLinks[i]);
    }
    for (int i = 0; i < o.hurtBoxCount && i < kMaxFrameBoxes; ++i) {
        HashBox(hasher, store.hurtBoxes[i]);
        hasher.Add(static_cast<uint8_t>(store.hurtEdgeLinks[i] != nullptr));
        if (store.hurtEdgeLinks[i] != nullptr)
            HashEdges(hasher, *store.hurtEdgeLinks[i]);
    }
    hasher.Add(static_cast<uint8_t>(store.bodyBoxLink != nullptr));
    // The link acts as the switch for the body box: without it, the values in the store are
    // ignored and only the 0 flag is added.
    if (store.bodyBoxLink != nullptr)
        HashBox(hasher, store.bodyBox);
}

void HashCharacterObject(StateHasher& hasher, const CharacterObjectExBase& o) {
    HashAttackObject(hasher, o);
    hasher.Add(o.alive);
    hasher.Add(o.handle);
    hasher.Add(LinkId(o.ownerFighter));
    hasher.Add(o.layer);
    // The object is passed along with its trail so that HashTrail can compare the trail's owner
    // with it.
    HashTrail(hasher, o.trail.get(), o);
    hasher.Add(static_cast<uint32_t>(o.params.size()));
    for (float value : o.params)
        hasher.Add(value);
    hasher.Add(o.freezeExempt);
    hasher.Add(LinkId(o.parentObject));
    hasher.Add(o.objectCounters);
    hasher.Add(o.objectValues);
    hasher.Add(o.orbitAngle);
    hasher.Add(o.orbitRadius);
    hasher.Add(o.grazeCount);
    hasher.Add(o.clashCount);
    // The object's class adds its fields last, behind the part that all objects share, so a change
    // in one class leaves the sequence of the others as it is.
    o.HashOwnState(hasher);
}

namespace {

// The framework's extension of every fighter class, then the class's own fields.
void HashCharacterEx(StateHasher& hasher, const CharacterEx& f) {
    hasher.Add(f.actionCounters);
    hasher.Add(f.actionValues);
    hasher.Add(f.aimAngle);
    hasher.Add(f.actionFlags);
    hasher.Add(f.recoveryMarkShown);
    hasher.Add(f.cardGaugeBlock);
    hasher.Add(f.skillSlotUsed);
    hasher.Add(f.swayPhase);
    hasher.Add(f.hardLanding);
    hasher.Add(f.ambientSparkle);
    hasher.Add(f.opponentInSpellCard);
    hasher.Add(f.ambientSparkleDelay);
    hasher.Add(f.ambientSparkleTimer);
    hasher.Add(f.fighterCounters);
    hasher.Add(f.returnToStand);
    hasher.Add(f.speedUpLevel);
    hasher.Add(f.cardDashHeld);
    hasher.Add(f.slideBack);
    hasher.Add(f.pushGuardUsed);
    hasher.Add(f.defenceUpLevel);
    hasher.Add(f.attackUpLevel);
    hasher.Add(f.spiritRegenTimer);
    hasher.Add(f.timeStopTimer);
    hasher.Add(f.redTintTimer);
    hasher.Add(f.invincibleUses);
    hasher.Add(f.invincibleTimer);
    hasher.Add(f.storyWalkSpeeds);
    hasher.Add(f.storyJump);
    hasher.Add(f.fighterFlag);
    hasher.Add(f.gaugeState);
    hasher.Add(f.stayDown);
    hasher.Add(f.gaugeMode);
    hasher.Add(f.gaugeValue);
    hasher.Add(f.gaugeMax);
    hasher.Add(f.counterDisplayValue);
    hasher.Add(f.downOffset);
    hasher.Add(f.weather11Once);
    hasher.Add(f.weather13Guard);
    hasher.Add(f.weather14Active);
    hasher.Add(f.weather14Amount);
    // Where the floor-modified flag and the eight floor segments were (always zero): the recorded
    // golden states keep their digests.
    hasher.Add(uint8_t{0});
    // With the zero byte above, this makes sixteen zero floats in eight additions of two. Their
    // number, type and place all belong to the format, so they cannot be merged or left out.
    constexpr float kNoFloorSegment[2] = {};
    for (int i = 0; i < 8; ++i)
        hasher.Add(kNoFloorSegment);
    hasher.Add(f.holdingOpponent);
    hasher.Add(f.tintPhase);
    hasher.Add(f.guardEffectShown);
    hasher.Add(f.objectSignal);
    hasher.Add(f.storySignal);
    hasher.Add(f.scenarioObjectLanded);
    hasher.Add(f.scenarioAirFlag);
    hasher.Add(f.storyEngaged);
    hasher.Add(f.storyCardPhase);
    hasher.Add(f.storyOpeningTimer);
    hasher.Add(f.storyOpeningLength);
    hasher.Add(f.storyCountdownFrames);
    hasher.Add(f.storyMoveFrames);
    hasher.Add(f.cpuCycleCount);
    // Comes after the shared extension for the same reason as with the objects: fields of one
    // fighter class do not shift those of another.
    f.HashOwnState(hasher);
}

}  // namespace

// Goes from the general to the particular: attack object, fighter, cards and input, class
// extension, and at the end the fighter's objects, each hashed in full.
void HashCharacter(StateHasher& hasher, const Character& f) {
    HashAttackObject(hasher, f);
    hasher.Add(f.characterId);
    hasher.Add(f.side);
    hasher.Add(f.palette);
    hasher.Add(f.comboStartLife);
    hasher.Add(f.dashMomentum);
    hasher.Add(f.airActionCount);
    hasher.Add(f.airDashCount);
    hasher.Add(f.matchedGuard);
    hasher.Add(f.spirit);
    hasher.Add(f.maxSpirit);
    hasher.Add(f.spiritDelay);
    hasher.Add(f.orbRepair);
    hasher.Add(f.opponentFreezeRequest);
    hasher.Add(f.opponentFreeze);
    hasher.Add(f.guardDisableTimer);
    hasher.Add(f.hitByStrike);
    hasher.Add(f.comboFlags);
    hasher.Add(f.comboProration);
    hasher.Add(f.comboHits);
    hasher.Add(f.comboDamage);
    hasher.Add(f.comboLimitShown);
    hasher.Add(f.airRecoveryDelay);
    hasher.Add(f.armourMeter);
    hasher.Add(f.comboLimit);
    hasher.Add(f.comboLimitHold);
    hasher.Add(f.recoveryInvulnerable);
    hasher.Add(f.floorExempt);
    hasher.Add(f.grabTaken);
    hasher.Add(f.movesFreely);
    hasher.Add(f.skillChainCount);
    hasher.Add(f.moveSpeedFactor);
    hasher.Add(f.swayDistance);
    hasher.Add(f.strikeInvulnerable);
    hasher.Add(f.grabInvulnerable);
    hasher.Add(f.projectileInvulnerable);
    hasher.Add(f.grazeTimer);
    hasher.Add(f.grazeCount);
    hasher.Add(f.markTimer);
    hasher.Add(f.weatherSuppress);
    hasher.Add(f.regenTimer);
    hasher.Add(f.weatherDrain);
    hasher.Add(f.weather);
    hasher.Add(f.damageFactor);
    hasher.Add(f.defenceFactor);
    hasher.Add(f.armourFactor);
    hasher.Add(f.comboLimitFactor);
    hasher.Add(f.prorationRelief);
    hasher.Add(f.skillFactorA);
    hasher.Add(f.skillFactorB);
    hasher.Add(f.cardGainFactor);
    hasher.Add(f.drainFactor);
    hasher.Add(f.cardStealFactor);
    hasher.Add(f.thornsFactor);
    hasher.Add(f.damageTallyFactor);
    hasher.Add(f.spiritRegenLevel);
    hasher.Add(f.speedFactorX);
    hasher.Add(f.speedFactorY);
    hasher.Add(f.clampToStage);
    hasher.Add(f.snapToFloor);
    hasher.Add(f.autoGuard);
    hasher.Add(f.grazeAll);
    hasher.Add(f.guardBreaker);
    hasher.Add(f.allSkills);
    hasher.Add(f.counterWindow);
    hasher.Add(f.weather11Notice);
    hasher.Add(f.roundWins);
    hasher.Add(f.knockedOut);
    hasher.Add(f.knockedOutAtFrameStart);
    hasher.Add(f.defeated);
    hasher.Add(f.readyForNextRound);
    hasher.Add(f.skillLevels);
    hasher.Add(f.learnedSkillLevels);
    hasher.Add(f.storySpellTimer);
    hasher.Add(f.storyTimeValue);
    hasher.Add(f.pushX);
    hasher.Add(f.pushOpponentX);
    hasher.Add(f.stickX);
    hasher.Add(f.stickY);
    hasher.Add(f.buttons);
    hasher.Add(f.bufferedInput);
    hasher.Add(f.releasedButtons);
    hasher.Add(f.bufferedInputTimer);
    hasher.Add(f.movementCommands);
    hasher.Add(f.specialCommands);
    hasher.Add(f.controlMode);
    // Cards and the input history.
    hasher.Add(f.cardGauge);
    hasher.Add(f.cardsInHand);
    hasher.Add(f.handCapacity);
    // Goes over the whole hand without adding its size, unlike the two piles below; the number of
    // cards held has already gone in as cardsInHand.
    for (const HandCard& card : f.hand) {
        hasher.Add(card.id);
        hasher.Add(card.cost);
    }
    // The two piles vary in length and follow each other, so each needs its count. Used {5} and
    // draw pile {7, 9} give 1, 5, 2, 7, 9, while {5, 7} and {9} give 2, 5, 7, 1, 9; without the
    // counts both would be 5, 7, 9.
    hasher.Add(static_cast<uint32_t>(f.usedCards.size()));
    for (int16_t id : f.usedCards)
        hasher.Add(id);
    hasher.Add(static_cast<uint32_t>(f.deck.drawPile.size()));
    // The pile goes in card by card in its stored order, so a different shuffle shows here even
    // when the same cards are in it.
    for (uint16_t id : f.deck.drawPile)
        hasher.Add(id);
    hasher.Add(f.storyCardDeclared);
    hasher.Add(f.spellBackgroundTimer);
    hasher.Add(f.spellBackgroundIndex);
    hasher.Add(f.afterimageCapture);
    for (uint16_t word : f.commandHistory)
        hasher.Add(word);
    // A fighter that is not a CharacterEx skips this step and adds nothing for it.
    if (const auto* extended = dynamic_cast<const CharacterEx*>(&f))
        HashCharacterEx(hasher, *extended);
    // The fighter's objects, in creation order.
    if (f.objects) {
        std::vector<CharacterObjectExBase*> objects;
        f.objects->GetObjects(objects);
        // An empty pool adds a count of 0, whereas a fighter without a pool adds nothing at all.
        hasher.Add(static_cast<uint32_t>(objects.size()));
        for (const CharacterObjectExBase* object : objects)
            HashCharacterObject(hasher, *object);
    }
}

void HashBattleState(StateHasher& hasher, const BattleState& s) {
    hasher.Add(s.weather);
    hasher.Add(s.forecastWeather);
    hasher.Add(s.weatherCounter);
    hasher.Add(s.stageId);
    hasher.Add(s.shownWeather);
    hasher.Add(s.difficulty);
    hasher.Add(s.floorHeights);
    // Because the frame count is included, digests are comparable only at the same frame: two
    // otherwise equal battles at frames 60 and 120 give different values.
    hasher.Add(s.frameCount);
}

void HashCamera(StateHasher& hasher, const CCamera& c) {
    // The forced position and scale go in even while their switches, added below, are off, so a
    // difference left in them shows before it takes effect.
    for (float value : {c.targetX, c.targetY, c.targetScale, c.translateX, c.translateY, c.scale, c.centreX, c.centreY,
                        c.forcedX, c.forcedY, c.forcedScale, c.shakeX, c.shakeY, c.shakePhaseX, c.shakePhaseY,
                        c.shakeAmplitude, c.viewLeft, c.viewTop, c.viewRight, c.viewBottom})
        hasher.Add(value);
    hasher.Add(c.forceXEnabled);
    hasher.Add(c.forceYEnabled);
    hasher.Add(c.forceScaleEnabled);
}

void HashRandomState(StateHasher& hasher) {
    // The generator's state is read without drawing a number, so taking a digest does not change
    // the battle. It also reveals a run that drew one number more or less, before any visible
    // result differs.
    const RandomState& state = GetRandomState();
    hasher.Add(state.words);
    hasher.Add(state.index);
}

void HashRunningBattle(StateHasher& hasher) {
    // Without a manager the fighters are left out too, since they are reached through it. The null
    // checks here add no presence flag, so a part that does not exist simply leaves no values.
    if (const CBattleManagerBase* manager = CBattleManagerBaseInstance) {
        HashBattleManager(hasher, *manager);
        for (const Character* fighter : manager->fighters)
            if (fighter != nullptr)
                HashCharacter(hasher, *fighter);
    }
    if (BattleEffectManager != nullptr)
        HashEffectPool(hasher, *BattleEffectManager);
    if (CInfoManagerBaseInstance != nullptr)
        HashHud(hasher, *CInfoManagerBaseInstance);
    if (CWeatherManagerInstance != nullptr)
        HashWeather(hasher, *CWeatherManagerInstance);
    // The battle state, the camera and the random generator go in unconditionally, so even with no
    // battle running the digest covers these three.
    HashBattleState(hasher, BattleStateInstance);
    HashCamera(hasher, CCameraInstance);
    HashRandomState(hasher);
}
