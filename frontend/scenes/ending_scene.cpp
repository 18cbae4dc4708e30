/*
 * Runs the ending script and the staff roll side by side, each with its own running flag. In a
 * tick the script goes first and may start the roll, and the roll's notify event can release the
 * waiting script. The end of the roll leads to the title.
 */
#include "frontend/scenes/ending_scene.h"

#include <cstdio>

#include "engine/gfx/renderer.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "game/game_mode.h"
#include "game/id_maps.h"
#include "game/music_front.h"
#include "game/system_input.h"
#include "platform/input/dik_codes.h"
#include "script/story_session.h"

void Ending::OnEnter(SceneId /*previous*/) {
    char path[260];
    std::snprintf(path, sizeof path, "data/scene/staffroll/staffroll_%s.txt",
                  GetCharacterName(GetMatchSettings()->players[0].characterId));
    // Without a story session (an ending reached outside story mode) there is no ending script.
    if (CStorySessionInstance)
        CStorySessionInstance->LoadEnding();
    else
        storyRunning_ = 0;
    timeline_.RegisterCommands();
    timeline_.Load(path);
}

SceneId Ending::Update() {
    // An open menu holds both script and roll. Any scene request made in it leads to the title,
    // whichever scene it names.
    if (IsMenuOpen())
        return GetSceneRequest() == kNoSceneRequest ? kSceneEnding : kSceneTitle;

    CStorySession* session = CStorySessionInstance;
    if (storyRunning_ && session) {
        if (!session->Update())
            storyRunning_ = 0;
        // Read even in the tick in which the script ends, so a request made by its last step still
        // starts the roll.
        if (session->scenario.staffRollRequested != 0)
            staffRollRunning_ = 1;
    }
    if (staffRollRunning_) {
        if (!timeline_.Update()) {
            staffRollRunning_ = 0;
            return kSceneTitle;
        }
        // The staff roll's notify event lets the waiting ending script go on.
        if (timeline_.notified && storyRunning_ && session)
            session->scenario.waiting = false;
    }
    // Until the script has ended, Escape is not looked at here.
    if (storyRunning_)
        return kSceneEnding;
    if (IsKeyPressed(platform::dik::Escape, false, false, false)) {
        if (staffRollRunning_)
            FadeOutBgm(1000, 0);
        return kSceneTitle;
    }
    return kSceneEnding;
}

bool Ending::Draw() {
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.Clear();
    // The session is drawn even after its script has ended, before the timeline.
    if (CStorySessionInstance)
        CStorySessionInstance->Draw();
    timeline_.Draw();
    CRendererInstance.EndScene();
    return true;
}

void Ending::OnLeave(SceneId /*next*/) { PopMenusToMark(); }

Ending::~Ending() { timeline_.Clear(); }
