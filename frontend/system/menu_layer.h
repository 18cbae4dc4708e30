#pragma once

#include <cstdint>
#include <map>

#include "engine/gfx/design_base.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/text_renderer.h"
#include "frontend/menus/file_list.h"
#include "frontend/system/menu_stack.h"

class CInputManagerCluster;
class Menu;

// The menu layer: the menu stack and the curtain drawn over the scene while menus are open (two
// sliding doors, two gear panels and the two players' name plates).
class MenuLayer {
public:
    // Start-up: the menus' input and font, the curtain's designs and pictures.
    void Init(CInputManagerCluster* input);
    // Shut-down: every menu, the designs and the pictures.
    void Release();

    // One frame: the gears turn, then the stack (curtain, close rule, top menu).
    void Update(bool sceneRequestPending);
    // The curtain, the name plates and the top menu; false when the pass could not begin.
    bool Draw();

    // The curtain pieces for a level (0 open .. 255 closed); other screens draw them too.
    void DrawMenuDoors(uint8_t level);
    void SlideMenuGears(uint8_t level);

    // True while the closed curtain hides the whole screen: its doors are opaque and meet, so
    // nothing the scene draws under them shows.
    bool CoversScreen() const;

    MenuStack& Stack() { return stack_; }
    CTextRenderer& Font() { return font_; }
    float GearAngle() const { return gearAngle_; }
    // The rotation of a gear of the curtain; false when the designs have no such gear.
    bool GearRotation(int32_t id, float& rotation) const;
    // The frame the profile menus draw a name label in; its object 100 anchors the label.
    CDesignBase& ProfileEditFrame() { return menuProfileEdit_; }
    // Set by the end menu of a network match: the name plates show the session's two names
    // instead of the profiles'.
    uint8_t showSessionNames = 0;
    // The label name plate n (0 = 1P, 1 = 2P) shows.
    CSprite& NamePlateLabel(int32_t n);
    // The profile folder's list, shared by the menus that pick a profile.
    CProfileList profileList;

private:
    void UpdateMenuGears();
    MenuButtons ReadButtons() const;

    MenuStack stack_;
    CInputManagerCluster* input_ = nullptr;
    CTextRenderer font_;
    CDesignBase gearUpper_;
    CDesignBase gearLower_;
    CDesignBase menuProfile_;
    CDesignBase menuWindow_;
    CDesignBase menuProfileEdit_;
    std::map<int32_t, CDesignObjectBase*> gears_;
    std::map<int32_t, float> toothSizes_;
    CDesignObjectBase* orbiters_[2] = {nullptr, nullptr};
    CDesignObjectBase* namePlates_[2] = {nullptr, nullptr};
    ManagedHandle doorTextures_[2] = {0, 0};
    CSprite doors_[2];
    // Each door's picture is opaque and covers its half of the screen.
    bool doorsOpaque_ = false;
    float gearAngle_ = 0.0f;
};

MenuLayer& GetMenuLayer();
// The menus' font: 14 pixels, a gradient from white to light blue.
FontDesc MenuFontDesc();

// The stack's operations as the scenes and menus call them.
void PushMenu(Menu* menu);
void PopMenusToMark();
void SetMenuMark(bool set);
bool IsMenuOpen();
