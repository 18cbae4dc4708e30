#pragma once

#include <cstdint>

#include "battle/card_name_banner.h"
#include "battle/environment.h"
#include "battle/hud/combo_display.h"
#include "battle/hud/info_effect_object.h"
#include "engine/effect/effect_manager.h"
#include "engine/gfx/design_base.h"

class Character;
class CSprite;

// The battle HUD's common part: its own effects (round and fight calls, notices, weather notices,
// the music title, card highlights and orb notices), the upper and under bars' designs, the two
// combo displays with their shared design, the two card-name banners and the fighters' faces, all
// following the slide counter by which the battle managers slide the HUD out and in.
//
// CInfoManager (versus, arcade, practice, network) and CInfoManagerStory (story, spell-card
// challenge) draw the bars. The base alone is a HUD of effects only, as tests use it.
//
// Built and loaded on the system loader thread; everything else on the game thread.
class CInfoManagerBase : public Environment {
public:
    // The new HUD becomes CInfoManagerBaseInstance; nothing is loaded yet.
    CInfoManagerBase();
    // Unloads and forgets itself as CInfoManagerBaseInstance.
    virtual ~CInfoManagerBase();
    CInfoManagerBase(const CInfoManagerBase&) = delete;
    CInfoManagerBase& operator=(const CInfoManagerBase&) = delete;

    // Reads the HUD effects' pattern (the pool grows on demand; a lack of the effects the round
    // start needs is reported once) and the combo design.
    virtual void Load();
    // Clears the three designs and releases the effects.
    virtual void Unload();
    // Battle start: every HUD effect goes and the HUD is fully shown.
    virtual void Reset();
    // Once per battle frame, after the fighters and the hits.
    virtual void Update();
    // Last in the battle's drawing.
    virtual void Draw();
    // The orb notice of one side's panel: effect 1 when an orb breaks, 2 when a broken orb
    // recovers, at the orb's index.
    virtual void SpawnPlayerEffect(int32_t effectId, int32_t side, int32_t orbIndex);

    // A HUD effect without a parent; null when the pattern lacks the id (logged once per id), so
    // that a caller waiting for it can tell.
    InfoEffectObject* SpawnEffect(int32_t effectId, float x, float y, int32_t direction, int32_t layer);
    // The round calls and match notices: at the screen centre (320, 240), layer 0.
    InfoEffectObject* SpawnEffectAtCentre(int32_t effectId);
    // The playing track's title notice, entering from the right at height y; nothing for a track
    // without a title.
    void ShowMusicTitle(float y);
    // True when the pattern has the round calls (10 to 13) and the fight call (15).
    bool HasRoundStartEffects() const;

    CEffectManager<InfoEffectObject> infoEffects;
    CDesignBase upperDesign;
    CDesignBase underDesign;
    CComboDesign comboDesign;
    CComboDisplay comboDisplays[2];  // index = side
    CCardNameBanner cardBanners[2];  // index = side
    CSprite* faces[2] = {nullptr, nullptr};
    // How far the HUD is slid out, 0 (fully shown) to 30; the battle managers move it.
    int32_t slideCounter = 0;

protected:
    // The fighter of a side in the match's battle manager; null without one.
    static Character* BattleFighter(int32_t side);
    // How far the bars are moved off the screen: 0 when shown, 200 pixels at a slide counter of 30.
    float SlideOffset() const;
    // The two faces above the upper bar, side 1's mirrored leftward from the right edge.
    void DrawFaces(float slide);
    // Binds a side's combo display, banner and face to the fighter (null: nothing shown).
    void BindSide(int32_t side, Character* fighter);
    // The effect layers 2, 1 and 0 are drawn at three depths of the HUD.
    void DrawEffects(int32_t layer) { infoEffects.Draw(layer); }
};

// The match's HUD; null outside a battle (the fighters then show nothing).
extern CInfoManagerBase* CInfoManagerBaseInstance;
