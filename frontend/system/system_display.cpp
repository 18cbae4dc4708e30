#include "frontend/system/system_display.h"

#include "engine/app/application.h"
#include "engine/gfx/base_effect.h"
#include "engine/gfx/number.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/save/config.h"
#include "net/network_base.h"
#include "net/network_session.h"

namespace {
CNumber statusNumber;
ManagedHandle statusNumberTexture = 0;
}  // namespace

void InitSystemDisplay() { LoadSpriteShaders(); }

void LoadStatusDigits() {
    CTextureManagerInstance.CreateFromFile(statusNumberTexture, "data/number/0000.bmp", nullptr, nullptr);
    statusNumber.Setup(statusNumberTexture, 0, 148, 10, 162, 9, 0.0f, 0, 0, 0);
}

void ReleaseSystemDisplay() {
    if (statusNumberTexture != 0)
        CTextureManagerInstance.Release(statusNumberTexture);
    statusNumberTexture = 0;
    ReleaseSpriteShaders();
}

bool DrawFullScreenColour(uint32_t argb) {
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.DrawRect(0.0f, 0.0f, 640.0f, 480.0f, argb, true);
    CRendererInstance.EndScene();
    return true;
}

void DrawSystemFrameRateInfo() {
    if (!GetConfig()->showFrameRate)
        return;
    // The game rate the application frame measured over the last whole second.
    statusNumber.DrawInteger(CApplicationInstance.GameRate(), 640.0f, 466.0f, 0, 0);
    // In network play, the session's input delay, right-aligned at x = 10 (the session keeps it
    // at one digit).
    if (CNetworkBase* session = GetNetSession())
        statusNumber.DrawInteger(session->GetDelay(), 10.0f, 466.0f, 0, 0);
}
