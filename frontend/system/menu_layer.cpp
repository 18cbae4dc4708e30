/*
 * Draws and moves the curtain that closes over the scene while menus are open, and feeds the
 * buttons to the menu stack. Init comes first: it loads the designs and keeps plain pointers to
 * their moving pieces, which Release drops again. Each frame Update turns the gears and steps the
 * stack; Draw then places doors, gears and name plates by the stack's curtain level and draws the
 * top menu last. The free functions forward to one shared layer.
 */
#include "frontend/system/menu_layer.h"

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "engine/gfx/trimmed_sprite.h"
#include "engine/input/input_manager.h"
#include "engine/util/math.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/new_card_list.h"
#include "frontend/menus/profile_widgets.h"
#include "frontend/system/menu_gears.h"
#include "game/game_system.h"
#include "game/net_session.h"
#include "game/save/profile.h"
#include "game/system_input.h"

namespace {

constexpr uint32_t kDoorColour = 0xFF808080u;
constexpr float kDoorTravel = 400.0f;
constexpr float kGearTravel = 128.0f;

// 1 with the curtain open (level 0), 0 closed (level 255), squared in between.
float CurtainOpening(uint8_t level) {
    // Level 127 gives 128 / 255 = 0.502, squared 0.252, so a door is then about 101 of its 400
    // pixels out. Squaring makes the pieces slow down as they close.
    float open = static_cast<float>(255 - level) / 255.0f;
    return open * open;
}

}  // namespace

FontDesc MenuFontDesc() {
    FontDesc font;
    font.SetFaceName("SimHei");
    font.size = 14;
    font.weight = 300;
    font.topRed = font.topGreen = font.topBlue = 255;
    font.bottomRed = 160;
    font.bottomGreen = 160;
    font.bottomBlue = 255;
    return font;
}

MenuLayer& GetMenuLayer() {
    static MenuLayer layer;
    return layer;
}

void PushMenu(Menu* menu) {
    GetMenuLayer().Stack().Push(menu);
}
void PopMenusToMark() {
    GetMenuLayer().Stack().PopToMark();
}
void SetMenuMark(bool set) {
    GetMenuLayer().Stack().SetMark(set);
}
bool IsMenuOpen() {
    return GetMenuLayer().Stack().IsMenuOpen();
}

void MenuLayer::Init(CInputManagerCluster* input) {
    input_ = input;
    gearAngle_ = 0.0f;

    font_.SetFont(MenuFontDesc());

    gearUpper_.Load("data/menu/gear/gearUpper.dat");
    gearLower_.Load("data/menu/gear/gearLower.dat");
    gears_.clear();
    toothSizes_.clear();
    for (CDesignBase* design : {&gearUpper_, &gearLower_}) {
        for (int32_t id = 100; id <= 217; ++id) {
            if (!menu_gears::IsGearId(id))
                continue;
            // The cast yields null for a missing object as well as for one that is not a sprite,
            // so both are passed over.
            auto* gear = dynamic_cast<CDesignSprite*>(design->FindObject(id));
            if (gear == nullptr)
                continue;
            // Turn about the picture's centre.
            float half = gear->sprite.width * 0.5f;
            gear->visible = 1;
            // The origin shifts the picture back by about half its width, so the offset is moved
            // forward by the same half to keep it in place. A width of 64 adds 32 to the offsets
            // and sets the origin to 31.5. Both axes use the width, which takes the picture to be
            // square.
            gear->offsetX += half;
            gear->offsetY += half;
            gear->sprite.originX = half - 0.5f;
            gear->sprite.originY = half - 0.5f;
            gears_[id] = gear;
            toothSizes_[id] = menu_gears::ToothSizeForWidth(gear->sprite.width);
        }
    }
    for (int i = 0; i < 2; ++i) {
        orbiters_[i] = gearLower_.FindObject(300 + i);
        if (orbiters_[i])
            orbiters_[i]->visible = 1;
    }

    menuProfile_.Load("data/menu/menuProfile.dat");
    for (int i = 0; i < 2; ++i) {
        namePlates_[i] = menuProfile_.FindObject(100 + i);
        if (namePlates_[i])
            namePlates_[i]->visible = 1;
    }
    menuWindow_.Load("data/menu/menuWindow.dat");
    InitMenuDialog(&menuWindow_, &font_);
    InitMenuHighlight();
    InitProfileWidgets();
    menuProfileEdit_.Load("data/menu/menuProfileEdit.dat");
    if (CDesignObjectBase* edit = menuProfileEdit_.FindObject(100))
        edit->visible = 1;

    const char* doorFiles[2] = {"data/menu/door_l.bmp", "data/menu/door_r.bmp"};
    // Starts true and is lowered by whichever door fails the test in the loop, so one unsuitable
    // picture is enough to keep CoversScreen false.
    doorsOpaque_ = true;
    for (int i = 0; i < 2; ++i) {
        uint32_t width = 0, height = 0;
        CTextureManagerInstance.CreateFromFile(doorTextures_[i], doorFiles[i], &width, &height);

        auto w = static_cast<int32_t>(width);
        auto h = static_cast<int32_t>(height);
        // The left door hangs from its top-left corner, the right one from its top-right corner.
        doors_[i].Create(doorTextures_[i], 0, 0, w, h, i == 0 ? 0 : w, 0);
        // Each door hides its half of the screen when it is opaque and at least that large.
        doorsOpaque_ = doorsOpaque_ && w >= 320 && h >= 480 && IsOpaqueSprite(doors_[i]);
    }
}

// The level must equal the closed value exactly, since at any lower one the doors stand apart. The
// alpha test reads the constant itself, so a translucent kDoorColour makes this false.
bool MenuLayer::CoversScreen() const {
    // Closed, the doors stand at 0 and 640 with their full colour's alpha.
    return doorsOpaque_ && (kDoorColour >> 24) == 0xFF && stack_.IsVisible() &&
           stack_.CurtainLevel() == MenuStack::kCurtainClosed;
}

void MenuLayer::Release() {
    // The menus go first, while the dialog, designs and textures they may use still exist.
    stack_.Clear();
    ReleaseMenuDialog();
    ReleaseMenuHighlight();
    ReleaseProfileWidgets();
    profileList.ReleaseTextures();
    GetNewCardList().Release();
    for (CDesignBase* design : {&gearUpper_, &gearLower_, &menuProfile_, &menuWindow_, &menuProfileEdit_})
        design->Clear();
    // These pointers lead into the designs just cleared. Once they are gone, UpdateMenuGears and
    // Draw skip the pieces.
    gears_.clear();
    orbiters_[0] = orbiters_[1] = nullptr;
    namePlates_[0] = namePlates_[1] = nullptr;
    doorsOpaque_ = false;
    for (ManagedHandle& texture : doorTextures_) {
        if (texture != 0)
            CTextureManagerInstance.Release(texture);
        // Zero marks the handle as given back, so a second Release does not release it again.
        texture = 0;
    }
}

MenuButtons MenuLayer::ReadButtons() const {
    MenuButtons buttons;
    if (input_ != nullptr) {
        buttons.decide = input_->buttons[0];
        buttons.cancel = input_->buttons[1];
    }
    // Esc comes from the keyboard rather than from input_, so it still works when no input cluster
    // was given.
    buttons.escPressed = IsKeyPressed(1, false, false, false);
    return buttons;
}

void MenuLayer::Update(bool sceneRequestPending) {
    UpdateMenuGears();
    stack_.Update(ReadButtons(), sceneRequestPending);
}

void MenuLayer::UpdateMenuGears() {
    gearAngle_ += menu_gears::kDegreesPerFrame;
    for (const auto& [id, angle] : menu_gears::GearAngles(gearAngle_, toothSizes_)) {
        // GearAngles returns its whole train, including gears the designs lack. The cast below
        // holds because Init stores only objects that passed its sprite test.
        auto found = gears_.find(id);
        if (found != gears_.end())
            static_cast<CDesignSprite*>(found->second)->sprite.rotation = angle;
    }
    for (CDesignObjectBase* orbiter : orbiters_) {
        if (orbiter == nullptr)
            continue;
        // A circle of radius 43 about a point 43 below the design position: angle 0 gives offset
        // (0, 0), angle 90 gives (43, 43) and angle 180 gives (0, 86).
        orbiter->offsetX = 43.0f * CosDeg(gearAngle_ - 90.0f);
        orbiter->offsetY = 43.0f * SinDeg(gearAngle_ - 90.0f) + 43.0f;
    }
}

bool MenuLayer::GearRotation(int32_t id, float& rotation) const {
    auto found = gears_.find(id);
    if (found == gears_.end())
        return false;
    rotation = static_cast<const CDesignSprite*>(found->second)->sprite.rotation;
    return true;
}

void MenuLayer::DrawMenuDoors(uint8_t level) {
    float c = CurtainOpening(level);
    for (CSprite& door : doors_)
        door.SetColor(kDoorColour);
    // At level 0 the doors are drawn at -400 and 1040, at level 255 at 0 and 640; the right one is
    // placed by its right edge.
    doors_[0].Draw(-kDoorTravel * c, 0.0f);
    doors_[1].Draw(640.0f + kDoorTravel * c, 0.0f);
}

void MenuLayer::SlideMenuGears(uint8_t level) {
    float c = CurtainOpening(level);
    CRendererInstance.SetFilterMode(2);
    gearUpper_.DrawAt(0.0f, -kGearTravel * c);
    gearLower_.DrawAt(0.0f, kGearTravel * c);
    // Sets mode 1 whatever was set before, so a caller that uses another mode must set it again.
    CRendererInstance.SetFilterMode(1);
}

CSprite& MenuLayer::NamePlateLabel(int32_t n) {
    NetSession* session = CurrentNetSession();
    if (session != nullptr && showSessionNames != 0)
        return *session->PlayerNameLabel(n);
    return GetPlayerProfile(n)->nameLabelSprite;
}

bool MenuLayer::Draw() {
    if (!stack_.IsVisible())
        return true;
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.SetAlphaMode(1, 1);
    uint8_t level = stack_.CurtainLevel();
    DrawMenuDoors(level);
    SlideMenuGears(level);

    // The level becomes the alpha, so the plates fade in as the curtain closes: level 128 gives
    // 0x80FFFFFF.
    uint32_t tint = (static_cast<uint32_t>(level) << 24) | 0xFFFFFFu;
    menuProfile_.SetColor(tint);
    menuProfile_.Draw();
    for (int i = 0; i < 2; ++i) {
        CDesignObjectBase* anchor = namePlates_[i];
        CSprite& label = NamePlateLabel(i);
        if (anchor == nullptr)
            continue;
        label.SetColor(tint);
        label.Draw(anchor->x + anchor->offsetX + 88.0f, anchor->y + anchor->offsetY + 10.0f);
        // NamePlateLabel returns the profile's or session's own sprite, not a copy, so the fade
        // must not stay on it for other users.
        label.SetColor(0xFFFFFFFFu);
    }
    // There may be no top menu: after the last one closes, the curtain is still drawn while it
    // slides open.
    if (Menu* top = stack_.Top())
        top->Draw();
    CRendererInstance.EndScene();
    return true;
}
