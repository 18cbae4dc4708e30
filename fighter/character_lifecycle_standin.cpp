// Stand-in for the fighter lifecycle until the framework builds it: the start-of-round reset and
// the two per-frame bookkeeping passes, without the parts that need services not built yet
// (input managers, object pools, cards, spirit, cut-ins, afterimages).
#include "battle/battle_state.h"
#include "fighter/character.h"
#include "frontend/system/match_settings.h"

// Sets a fighter's starting values for a round and refreshes the values derived from life,
// weather, skills and freeze requests in later passes. CCharacterManager::PostUpdate runs
// UpdateFrameStatus on all active fighters before UpdateTimers, which stands still while the
// target's opponentFreeze or the fighter's own hitStop lasts. UpdateTimers also counts down
// weatherSuppress, which the next UpdateFrameStatus reads to choose the weather.
void Character::Reset() {
    // 2. Input.
    stickX = 0;
    stickY = 0;
    for (int i = 0; i < 6; ++i) {
        buttons[i] = 0;
        releasedButtons[i] = 0;
    }
    ClearButtonBuffer();
    movementCommands = 0;
    specialCommands = 0;

    // 3. Position and motion.
    x = side == 0 ? 480.0f : 800.0f;
    direction = side == 0 ? 1 : -1;
    y = 0.0f;
    ClearMotion();
    pushX = 0.0f;
    pushOpponentX = 0.0f;
    knockbackX = 0.0f;
    knockbackY = 0.0f;
    ResetRenderState();

    // 4. Hit and status state.
    hitStop = 0;
    hitResult = 0;
    hitCounter = 0;
    opponentFreezeRequest = 0;
    opponentFreeze = 0;
    strikeInvulnerable = 0;
    grabInvulnerable = 0;
    projectileInvulnerable = 0;
    grazeTimer = 0;
    markTimer = 0;
    weatherSuppress = 0;
    armourMeter = 0;
    comboLimit = 0;
    comboLimitHold = 0;
    airRecoveryDelay = 0;
    airActionCount = 0;
    airDashCount = 0;
    comboFlags = 0;
    matchedGuard = 0;
    guardDisableTimer = 0;
    comboHits = 0;
    comboDamage = 0;
    weather = BattleStateInstance.weather;

    // 5. Factors.
    comboProration = 1.0f;
    damageFactor = 1.0f;
    defenceFactor = 1.0f;
    armourFactor = 1.0f;
    skillFactorA = 1.0f;
    skillFactorB = 1.0f;
    cardGainFactor = 1.0f;
    speedFactorX = 1.0f;
    speedFactorY = 1.0f;

    // 6. Gauges.
    life = 10000;
    maxLife = 10000;
    comboStartLife = 10000;
    spirit = 1000;
    maxSpirit = 1000;
    spiritDelay = 0;
    orbRepair = 0;
    spiritRegenLevel = 0;
    for (int i = 0; i < 32; ++i) {
        // Below zero means not learned; a 0 here would become 4 under allSkills.
        learnedSkillLevels[i] = -1;
        skillLevels[i] = 0;
    }

    // 7.
    clampToStage = 1;
    snapToFloor = 1;
    shadow = 1;

    // 8, 9.
    SetAction(controlMode == kControlStoryComputer ? kActionStoryIdle : kActionStand);
    storySpellTimer = -1;
    storyTimeValue = -1;
}

void Character::UpdateFrameStatus() {
    // 1.
    if (opponentFreeze != 0)
        --opponentFreeze;
    // A new request replaces what is left of the old freeze and is not shortened in this pass: a
    // request of 3 holds for three passes, at 3, 2 and 1.
    if (opponentFreezeRequest != 0) {
        opponentFreeze = opponentFreezeRequest;
        opponentFreezeRequest = 0;
    }
    // 2.
    pushOpponentX = 0.0f;
    speedFactorX = 1.0f;
    speedFactorY = 1.0f;
    // 3.
    if (life > maxLife)
        life = maxLife;
    if (life < 0)
        life = 0;
    if (comboStartLife < 0)
        comboStartLife = 0;
    // Outside hurt actions this follows the clamped life; during them it keeps its last value, so
    // the life from before the combo stays known.
    if (!IsInHurtAction())
        comboStartLife = life;
    // 5.
    weather = weatherSuppress != 0 ? kWeatherNone : BattleStateInstance.weather;
    // 6.
    UpdateSkillLevels();
}

void Character::UpdateTimers() {
    // 1, 2.
    if (target != nullptr && target->opponentFreeze != 0)
        return;
    // Hit stop uses up the whole call, so a hitStop of 2 holds back the timers below for two
    // calls.
    if (hitStop != 0) {
        --hitStop;
        return;
    }
    // 3.
    if (armourMeter != 0)
        --armourMeter;
    // 4.
    if (IsInAction197To199()) {
        comboLimit = 0;
        comboLimitHold = 0;
    } else if (comboLimitHold == 0 && !IsInHurtAction()) {
        comboLimit = 0;
        comboLimitHold = 0;
    }
    // Outside hurt actions a hold of 2 runs 2, 1, 0 and comboLimit is cleared on the third pass.
    if (comboLimitHold != 0) {
        if (IsInHurtAction())
            comboLimitHold = 0;
        else
            --comboLimitHold;
    }
    // 5.
    auto countDown = [](int16_t& timer) {
        if (timer > 0)
            --timer;
        else if (timer < 0)
            ++timer;
    };
    for (int16_t* timer : {&strikeInvulnerable, &grabInvulnerable, &projectileInvulnerable, &grazeTimer, &markTimer,
                           &weatherSuppress, &guardDisableTimer})
        countDown(*timer);
    // Runs after the countdown, so grabInvulnerable ends the pass at 10 while the flag is up.
    if (TestFrameFlags(0x800) != 0)
        grabInvulnerable = 10;
    if (storySpellTimer > 0)
        --storySpellTimer;
}

void Character::UpdateSkillLevels() {
    // A learned level of 2 stays 2, or becomes 4 with allSkills; -1 gives 0 either way.
    for (int i = 0; i < 32; ++i)
        skillLevels[i] = learnedSkillLevels[i] < 0 ? int8_t{0} : allSkills ? int8_t{4} : learnedSkillLevels[i];
}
