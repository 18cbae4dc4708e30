#pragma once

// Stand-in for the character-select scene until the front end's select screen is built: there
// is nothing to choose, so it goes back to the title at once.

#include "frontend/scenes/scene_ids.h"

class CSelect : public CSceneBase {
public:
    SceneId Update() override;
    bool Draw() override;
    // The choosing itself: the loading scene's id once both players are ready, else the select's.
    virtual SceneId UpdateSelection();
};
