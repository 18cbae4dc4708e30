/*
 * Runs the full battle HUD: it loads the bar designs, ties both sides to their fighters at battle
 * start, and updates and draws everything in a fixed depth order. Loading must come first, since
 * the weather numbers are looked up in the loaded design and kept as plain pointers; unloading
 * drops them before the designs are cleared. One slide distance, taken from the shared slide
 * counter, moves the bars, faces, names and hand cards together.
 */
#include "battle/hud/info_manager.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "battle/battle_state.h"
#include "battle/hud/hud_design_objects.h"
#include "battle/hud/hud_value_sources.h"
#include "engine/gfx/renderer.h"
#include "fighter/character.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/net_session.h"
#include "game/save/profile.h"

namespace {

constexpr const char* kUpperDesign = "data/battle/battleUpper.dat";
constexpr const char* kUnderDesign = "data/battle/battleUnder.dat";
constexpr int32_t kWeatherNumberIds[2] = {100, 101};
// The upper bar is drawn in two parts: up to this object below the hand and the effects, the
// rest above them.
constexpr int32_t kUpperSplitId = 26;
constexpr int32_t kCullNone = 1;
constexpr int32_t kBlendAlpha = 1;
// Names are centred by an estimate of their width.
constexpr int32_t kNameCharWidth = 7;
// Equals 16 bytes at 7 pixels; a longer name is centred as if it had 16.
constexpr int32_t kMaxNameWidth = 112;
constexpr float kNameCentreX[2] = {175.0f, 461.0f};
constexpr float kNameY = 8.0f;

}  // namespace

CInfoManager::CInfoManager() {
    CInfoManager::Load();
}

void CInfoManager::Load() {
    CInfoManagerBase::Load();
    // Cleared first so that a second load replaces the designs instead of adding to them.
    upperDesign.Clear();
    underDesign.Clear();
    upperDesign.Load(kUpperDesign);
    underDesign.Load(kUnderDesign);
    for (int32_t side = 0; side < 2; ++side)
        panels[side].Setup(side, &upperDesign, &underDesign, &infoEffects);
    for (int32_t i = 0; i < 2; ++i) {
        // Null when the design lacks the number; binding and showing then do nothing. The source
        // keeps the address of weatherValue, so Update needs only to write that field.
        weatherNumbers[i] = hud::Find<CDesignNumber>(upperDesign, kWeatherNumberIds[i]);
        hud::Bind(weatherNumbers[i], std::make_unique<TNumberValue<float*>>(&weatherValue));
    }
    slideCounter = 0;
}

void CInfoManager::Unload() {
    // Highlights are ended and the panels' pointers dropped while the effects and designs still
    // exist; the base call below releases both.
    for (PlayerInfoPanel& panel : panels) {
        panel.EndHighlights();
        panel.Forget();
    }
    weatherNumbers[0] = nullptr;
    weatherNumbers[1] = nullptr;
    CInfoManagerBase::Unload();
}

void CInfoManager::Reset() {
    infoEffects.Clear();
    slideCounter = 0;
    for (int32_t side = 0; side < 2; ++side) {
        // May be null without a battle manager; BindSide then leaves the side without a face or a
        // deck.
        Character* fighter = BattleFighter(side);
        panels[side].Reset(fighter);
        BindSide(side, fighter);
    }
}

void CInfoManager::Update() {
    for (int32_t side = 0; side < 2; ++side) {
        panels[side].Update();
        comboDisplays[side].Update();
        cardBanners[side].Update();
    }
    // A counter of 125 is shown as 12.5. One of the two numbers is visible at a time, and both
    // read this value.
    weatherValue = static_cast<float>(BattleStateInstance.weatherCounter) / 10.0f;
    const bool noWeather = BattleStateInstance.weather == kWeatherNone;
    hud::Show(weatherNumbers[0], noWeather);
    hud::Show(weatherNumbers[1], !noWeather);
    infoEffects.Update();
}

// The upper parts move up by v and the under bar down by v, up to 200 pixels each. Effect layers
// run from 2, the deepest, to 0, in front of everything. The blend mode is set again after layers
// 2 and 1, so later drawing does not depend on what the effects left set.
void CInfoManager::Draw() {
    // 1.
    CRendererInstance.SetCullMode(kCullNone);
    CRendererInstance.SetBlendMode(kBlendAlpha);
    // 2.
    const float v = SlideOffset();
    // 3.
    DrawFaces(v);
    // 4. A design without the split object is drawn whole here, once.
    const bool split = upperDesign.FindObject(kUpperSplitId) != nullptr;
    if (split)
        upperDesign.DrawAtUpTo(0.0f, -v, kUpperSplitId);
    else
        upperDesign.DrawAt(0.0f, -v);
    // 5.
    DrawPlayerNames(v);
    // 6.
    underDesign.DrawAt(0.0f, v);
    // 7.
    DrawEffects(2);
    // 8.
    CRendererInstance.SetBlendMode(kBlendAlpha);
    comboDisplays[0].Draw();
    comboDisplays[1].Draw();
    panels[0].DrawHandCards(v);
    panels[1].DrawHandCards(v);
    cardBanners[0].Draw();
    cardBanners[1].Draw();
    // 9.
    DrawEffects(1);
    // 10.
    CRendererInstance.SetBlendMode(kBlendAlpha);
    // An unsplit design was already drawn whole in step 4; drawing it again here would cover the
    // hand cards.
    if (split)
        upperDesign.DrawAt(0.0f, -v);
    // 11.
    DrawEffects(0);
}

void CInfoManager::DrawPlayerNames(float slide) {
    NetSession* session = CurrentNetSession();
    for (int32_t side = 0; side < 2; ++side) {
        const Character* fighter = panels[side].fighter;
        if (fighter == nullptr || fighter->controlMode != 0)
            continue;
        CSprite* label = nullptr;
        size_t nameBytes = 0;
        if (session != nullptr) {
            // The length is bounded by the field's size, so a name that fills it without a
            // terminating zero is not read past its end.
            nameBytes = strnlen(session->PlayerName(side).data(), NetSession::kPlayerNameBytes);
            label = session->PlayerNameLabel(side);
        } else if (GetReplayState() != kReplayPlayback) {
            if (CProfile* profile = GetPlayerProfile(side); profile != nullptr && profile->nameLabelTexture != 0) {
                nameBytes = profile->displayName.size();
                label = &profile->nameLabelSprite;
            }
        }
        if (label == nullptr)
            continue;
        // The width counts bytes, not drawn glyphs: 5 bytes give 35 pixels, so side 0's label
        // starts at 175 - 17.5 = 157.5.
        const auto width =
            static_cast<float>(std::min(kNameCharWidth * static_cast<int32_t>(nameBytes), kMaxNameWidth));
        label->Draw(kNameCentreX[side] - width / 2.0f, kNameY - slide);
    }
}

void CInfoManager::SpawnPlayerEffect(int32_t effectId, int32_t side, int32_t orbIndex) {
    // Other side values are ignored, as they would index outside the two panels.
    if (side == 0 || side == 1)
        panels[side].SpawnOrbEffect(effectId, orbIndex);
}
