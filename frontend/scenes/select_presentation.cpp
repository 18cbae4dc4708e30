// The character-select scene's pictures: what it loads, its presentation timers and its drawing.
#include <cmath>
#include <cstdio>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "engine/util/math.h"
#include "fighter/character_pattern_loader.h"
#include "frontend/scenes/select.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/save/profile.h"
#include "game/save/score_data.h"
#include "net/network_base.h"
#include "net/network_session.h"

namespace {

// Full length of the slide timers; SelectEase maps 0 to this value onto 0 to 1.
constexpr int32_t kTimerFrames = 15;
// Sized for indexing by fighter id instead of list position: ids 0 to 20 plus one spare slot.
constexpr int32_t kNamePictureCount = kRandomCharacterId + 2;
constexpr const char* kFolder = "data/scene/select/character/";

// 0 below 1, 1 from 15 on, else (n / 15) squared.
float SelectEase(int32_t n) {
    if (n < 1)
        return 0.0f;
    if (n >= kTimerFrames)
        return 1.0f;
    // Squaring makes a timer that counts down start fast and settle slowly: 14 gives about 0.87, 5
    // gives about 0.11 and 1 gives about 0.004.
    const float t = static_cast<float>(n) / static_cast<float>(kTimerFrames);
    return t * t;
}

void CountDown(int32_t& timer) {
    if (timer > 0)
        --timer;
}

// Moves one step per call towards 15 or 0, so a condition that flips halfway reverses the slide
// from where it stands instead of making it jump.
void CountTowards(int32_t& timer, bool up) {
    if (up) {
        if (timer < kTimerFrames)
            ++timer;
    } else {
        CountDown(timer);
    }
}

// White with the given opacity, clamped to 0 to 255 before the shift so that it cannot spill: 127
// gives 0x7FFFFFFF and 300 gives 0xFFFFFFFF.
uint32_t Alpha(int32_t alpha) {
    return static_cast<uint32_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha) << 24 | 0xFFFFFFu;
}

}  // namespace

CSelectObject::CSelectObject() {
    // Its own BuildTransform places it in screen pixels; the flags of a battle object stay clear.
    screenSpace = 0;
    shadow = 0;
}

void CSelectObject::Update() {
    // The switch is made from action 1 alone, so action 2 is not restarted here.
    if (StepAnimation() && action == 1)
        SetAction(2);
}

// The corners are reset first because both translations add to them. The frame's offset is
// mirrored by direction, then the object's position is added. currentFrame must be set, as it is
// read without a test.
void CSelectObject::BuildTransform() {
    const FrameData& frame = *currentFrame;
    sprite.ResetCorners();
    sprite.Translate(-direction * frame.offsetX, -frame.offsetY, 0.0f);
    sprite.Translate(x, y, 0.0f);
}

// Nothing is released here, so the picture must not already hold a texture. With originTopRight
// the origin is at (w, 0), and the x passed to Draw is then the picture's right edge.
void CSelect::LoadPicture(TexturedSprite& picture, const char* name, bool originTopRight) {
    uint32_t width = 0, height = 0;
    CTextureManagerInstance.CreateFromFile(picture.texture, name, &width, &height);
    const auto w = static_cast<int32_t>(width);
    const auto h = static_cast<int32_t>(height);
    if (originTopRight)
        picture.sprite.Create(picture.texture, 0, 0, w, h, w, 0);
    else
        picture.sprite.CreateNoOrigin(picture.texture, 0, 0, w, h);
}

// Zeroing the caller's handle makes a second call harmless and lets the drawing code's tests
// against 0 treat the picture as absent.
void CSelect::ReleasePicture(ManagedHandle& texture) {
    if (texture != 0)
        CTextureManagerInstance.Release(texture);
    texture = 0;
}

CDesignObjectBase* CSelect::Object(int32_t id) const {
    return layout_.FindObject(id);
}

CDesignObjectBase* CSelect::StageObject(int32_t id) const {
    return stageLayout_.FindObject(id);
}

// Loads what stays fixed for the life of the scene. The lists are built before the pictures
// because they decide how many there are and which files are read; portraits and stand animations
// come later through SetPortrait and SetStandAnimation.
CSelect::CSelect() {
    char name[128];
    uint32_t width = 0, height = 0;
    std::snprintf(name, sizeof name, "%skidoairaku.bmp", kFolder);
    CTextureManagerInstance.CreateFromFile(deckIconTexture_, name, &width, &height);
    deckIcons_.CreateNoOrigin(deckIconTexture_, 0, 0, 32, 32);
    std::snprintf(name, sizeof name, "%scharacter.dat", kFolder);
    layout_.Load(name);

    const bool session = GetNetSession() != nullptr;
    SelectListSource source;
    // Both machines of a network match offer the host's roster.
    source.reduced = session ? GetNetSession()->dataSetFlag.load() != 0 : IsSiblingDataMissing() != 0;
    source.networkSession = session;
    source.score = GetScoreData();
    source.fighterBuilt = IsFighterClassBuilt;
    lists = BuildSelectLists(source);
    // In network play the labels show the two players' names as the session holds them.
    for (int32_t p = 0; p < 2; ++p)
        nameLabels_[p] = session ? &GetNetSession()->nameSprites[p] : &GetPlayerProfile(p)->nameLabelSprite;

    // An id that the layout lacks is skipped, here and wherever else Object is used.
    for (int32_t id : {11, 500, 1000, 1001, 710, 711, 320, 321, 310, 311, 400, 401})
        if (CDesignObjectBase* object = Object(id))
            object->visible = 1;

    // Fighters that are not offered keep a zero texture in their slot, which DrawPlayers checks
    // before drawing a name.
    namePictures_.resize(kNamePictureCount);
    for (int32_t id : lists.offeredCharacters) {
        std::snprintf(name, sizeof name, "%s01b_name/name_%02d.bmp", kFolder, id);
        LoadPicture(namePictures_[static_cast<size_t>(id)], name, false);
    }
    // Indexed by list position, like the cursor, and without the random pick at the end. A
    // negative count would turn into a huge size in the cast, hence the floor at 0.
    rosterPictures_.resize(static_cast<size_t>(lists.selectableCount > 0 ? lists.selectableCount : 0));
    for (size_t k = 0; k < rosterPictures_.size(); ++k) {
        std::snprintf(name, sizeof name, "%s05a_selcha/selcha_%02d.bmp", kFolder, lists.offeredCharacters[k]);
        LoadPicture(rosterPictures_[k], name, false);
    }
    if (!rosterPictures_.empty())
        listItemWidth_ = rosterPictures_[0].sprite.width;
    // Centres the row on the 640-pixel screen, taking the first picture's width for every item: 20
    // fighters of 30 pixels leave a margin of 20.
    listLeftMargin_ = (640.0f - listItemWidth_ * static_cast<float>(lists.selectableCount)) * 0.5f;
    for (int32_t p = 0; p < 2; ++p) {
        std::snprintf(name, sizeof name, "%s06b_wheel%dp.bmp", kFolder, p + 1);
        CTextureManagerInstance.CreateFromFile(players_[p].wheelTexture, name, &width, &height);
        const auto w = static_cast<int32_t>(width);
        const auto h = static_cast<int32_t>(height);
        // The origin is the middle of the picture, so the wheel turns about its own centre.
        players_[p].wheel.Create(players_[p].wheelTexture, 0, 0, w, h, w / 2, h / 2);
    }

    stageLayout_.Load("data/scene/select/bg/bg.dat");
    for (int32_t id : {500, 501})
        if (CDesignObjectBase* arrow = StageObject(id))
            arrow->visible = 1;
    // Pictures and names follow the rows of lists.stageIds, so stageCursor.index selects them
    // directly.
    stagePictures_.resize(lists.stageIds.size());
    stageNames_.resize(lists.stageIds.size());
    for (size_t r = 0; r < lists.stageIds.size(); ++r) {
        std::snprintf(name, sizeof name, "data/scene/select/bg/bg_pict%02d.bmp", lists.stageIds[r]);
        LoadPicture(stagePictures_[r], name, false);
        std::snprintf(name, sizeof name, "data/scene/select/bg/bg_name%02d.bmp", lists.stageIds[r]);
        LoadPicture(stageNames_[r], name, false);
    }
    // Same order as lists.musicIds: one title per stage row, then the alternatives. DrawStagePanel
    // relies on this when it uses a stage row as a music index. Titles are aligned by their right
    // edge.
    musicTitles_.resize(lists.musicIds.size());
    for (size_t m = 0; m < lists.musicIds.size(); ++m) {
        std::snprintf(name, sizeof name, "data/infoeffect/st%02d.bmp", lists.musicIds[m]);
        LoadPicture(musicTitles_[m], name, true);
    }
    const int32_t mode = GetGameMode();
    const bool networkMode = mode == kModeNetHost || mode == kModeNetClient;
    // Guide 0 belongs to the player phase and guide 1 to the stage phase; Present shows one at a
    // time.
    guides_[0].Load(networkMode ? 3 : 90);
    guides_[1].Load(networkMode ? 4 : 91);
}

// The stand objects go with their managers and are not deleted singly. The name labels belong to
// the session or the profiles, so they are left alone.
CSelect::~CSelect() {
    for (auto& manager : standManagers_)
        manager.Unload();
    for (PlayerPictures& player : players_) {
        ReleasePicture(player.portraitTexture);
        ReleasePicture(player.circleTexture);
        ReleasePicture(player.wheelTexture);
    }
    ReleasePicture(deckIconTexture_);
    for (auto* pictures : {&namePictures_, &rosterPictures_, &stagePictures_, &stageNames_, &musicTitles_})
        for (TexturedSprite& picture : *pictures)
            ReleasePicture(picture.texture);
    layout_.Clear();
    stageLayout_.Clear();
}

// The name slides in again for any pick. For the random pick the old portrait stays loaded,
// because Present still has to slide it out.
void CSelect::SetPortrait(int32_t player, int32_t character) {
    nameSlideTimer_[player] = kTimerFrames;
    if (character == kRandomCharacterId)
        return;
    PlayerPictures& pictures = players_[player];
    ReleasePicture(pictures.portraitTexture);
    char name[128];
    std::snprintf(name, sizeof name, "%s09b_character/character_%02d.bmp", kFolder, character);
    uint32_t width = 0, height = 0;
    CTextureManagerInstance.CreateFromFile(pictures.portraitTexture, name, &width, &height);
    pictures.portrait.CreateNoOrigin(pictures.portraitTexture, 0, 0, static_cast<int32_t>(width),
                                     static_cast<int32_t>(height));
    // Starts the new portrait 640 pixels to the left; Present then counts the timer down to bring
    // it in.
    portraitOutTimer_[player] = kTimerFrames;
}

// With reloadCircle the circle picture is replaced and the animation starts from frame 0. Without
// it only the stand pictures are reloaded, as for another palette of the same fighter, and the
// pose goes on from its current frame. The random pick leaves the old animation in place for
// Present to slide out.
void CSelect::SetStandAnimation(int32_t player, int32_t character, int32_t palette, bool reloadCircle) {
    if (character == kRandomCharacterId)
        return;
    PlayerPictures& pictures = players_[player];
    char name[160];
    if (reloadCircle) {
        ReleasePicture(pictures.circleTexture);
        std::snprintf(name, sizeof name, "%s08b_circle/circle_%02d.bmp", kFolder, character);
        uint32_t width = 0, height = 0;
        CTextureManagerInstance.CreateFromFile(pictures.circleTexture, name, &width, &height);
        const auto w = static_cast<int32_t>(width);
        const auto h = static_cast<int32_t>(height);
        pictures.circle.Create(pictures.circleTexture, 0, 0, w, h, w / 2, h / 2);
    }
    int16_t keptFrame = 0;
    int16_t keptTimer = 0;
    // Read before Unload, since the old object must not be used after it.
    if (!reloadCircle && standObjects_[player] != nullptr) {
        keptFrame = standObjects_[player]->frameIndex;
        keptTimer = standObjects_[player]->frameTimer;
    }
    CEffectManager<CSelectObject>& manager = standManagers_[player];
    manager.Unload();
    // Cleared at once, so that the early returns below leave a null pointer that DrawPlayers can
    // test.
    standObjects_[player] = nullptr;
    const char* folder = GetCharacterName(character);
    if (folder == nullptr || folder[0] == '\0')
        return;
    // The stand pictures are palette-indexed: the palette the player picks colours them. A
    // palette the data set lacks shows the fighter's first rather than the one loaded last,
    // which may be another fighter's.
    char paletteName[160];
    // The cast limits the number to 0 to 255, which fits the three digits: palette 3 gives
    // palette003.bmp.
    std::snprintf(paletteName, sizeof paletteName, "data/character/%s/palette%03d.bmp", folder,
                  static_cast<int>(static_cast<uint8_t>(palette)));
    std::snprintf(name, sizeof name, "%s%s/stand.pat", kFolder, folder);
    WithCharacterPalette({paletteName, std::string("data/character/") + folder + "/palette000.bmp"},
                         [&] { manager.LoadPattern(name, 0); });
    // Without an anchor the object is created at (0, 0). Its x then stays as created, while
    // DrawPlayers sets y anew on each draw.
    const CDesignObjectBase* anchor = Object(700 + player);
    standObjects_[player] =
        manager.Create(0, anchor != nullptr ? anchor->x : 0.0f, anchor != nullptr ? anchor->y : 0.0f, 1, 0, nullptr);
    if (standObjects_[player] == nullptr)
        return;
    standObjects_[player]->SetFrame(keptFrame);
    // Set after SetFrame, so the kept timer is the value that stands.
    standObjects_[player]->frameTimer = keptTimer;
}

// Advances the animations by one step. Timers count calls, not time, so a full slide takes 15
// calls. DrawPlayers and DrawStagePanel turn the resulting values into positions and opacities.
void CSelect::Present() {
    for (CGuideBar& guide : guides_)
        guide.Update();
    for (auto& manager : standManagers_)
        manager.Update();
    for (int32_t p = 0; p < 2; ++p) {
        const float sign = p == 0 ? 1.0f : -1.0f;
        // Each call covers a fifth of the remaining distance: from 100 towards 200 the cursor goes
        // to 120, then 136. The target uses the same formula as the roster pictures in
        // DrawPlayers, so the two must change together.
        if (CDesignObjectBase* cursor = Object(400 + p))
            cursor->offsetX = 0.8f * cursor->offsetX +
                              0.2f * (static_cast<float>(characterCursor[p].index) * listItemWidth_ + listLeftMargin_);
        // This angle turns the circle behind the fighter; the wheel at the cursor takes its
        // rotation from the cursor's offset.
        wheelAngle_[p] += 0.5f;
        CountDown(nameSlideTimer_[p]);
        const bool random = match != nullptr && match->players[p].characterId == kRandomCharacterId;
        CountTowards(portraitOutTimer_[p], random);
        // The stand animation stays out while the fighter is still being chosen and comes in once
        // a choice other than random is made.
        CountTowards(standOutTimer_[p], playerState[p] == kChooseCharacter || random);
        CountTowards(deckRingTimer_[p], playerState[p] == kChooseDeckByDirection);
        // Counts towards hidden in every state but kChooseOptions. At 15 one panel is 256 pixels
        // to the left and the other 144 pixels away vertically, in opposite directions for the two
        // players.
        CountTowards(optionsPanelTimer_[p], playerState[p] != kChooseOptions);
        const float e = SelectEase(optionsPanelTimer_[p]);
        if (CDesignObjectBase* panel = Object(320 + p))
            panel->offsetX = -256.0f * e;
        if (CDesignObjectBase* panel = Object(310 + p))
            panel->offsetY = 144.0f * e * sign;
    }
    // The two strips run in opposite directions and wrap by a screen width, which keeps the offset
    // within 0 to 640: 0 steps to -0.5 and becomes 639.5.
    if (CDesignObjectBase* strip = Object(1000)) {
        strip->offsetX -= 0.5f;
        if (strip->offsetX < 0.0f)
            strip->offsetX += 640.0f;
    }
    if (CDesignObjectBase* strip = Object(1001)) {
        strip->offsetX += 0.5f;
        if (strip->offsetX > 640.0f)
            strip->offsetX -= 640.0f;
    }
    if (introTimer_ != 0) {
        // Decremented before easing, so the last pass runs with 0 and leaves the offsets at
        // exactly 0. After that this block no longer touches them.
        --introTimer_;
        const float e = SelectEase(introTimer_);
        for (int32_t id : {300, 301})
            if (CDesignObjectBase* object = Object(id))
                object->offsetX = 256.0f * e;
        for (int32_t id : {710, 711})
            if (CDesignObjectBase* object = Object(id))
                object->offsetX = 192.0f * e;
        if (CDesignObjectBase* banner = Object(11))
            banner->offsetY = -32.0f * e;
    }
    if (phase == kSelectPlayers) {
        guides_[0].shown = true;
        guides_[1].shown = false;
        // Closing ends at -15, one step past 0. Opening from there takes 18 steps and stops at
        // exactly 255, as the level moves in multiples of 15.
        if (stagePanelLevel >= 0)
            stagePanelLevel -= 15;
    } else {
        guides_[0].shown = false;
        guides_[1].shown = true;
        if (stagePanelLevel <= 254)
            stagePanelLevel += 15;
    }
    if (stageSlideTimer_ != 0) {
        --stageSlideTimer_;
        // A half cosine eases the list to rest: at timer 10 the angle is 180 degrees and the
        // offset equals the start value, at 5 it is half of that, and at 0 it is 0.
        stageSlideOffset = stageSlideStart_ * (1.0f - CosDegI(stageSlideTimer_ * 18)) * 0.5f;
    }
    frameCounter_ = (frameCounter_ + 1) % 1024;
}

// Returns false with nothing drawn when the scene cannot begin. Otherwise the order sets what
// covers what: players, stage panel, guides, then the overlay.
bool CSelect::Draw() {
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.SetFilterMode(2);
    DrawPlayers();
    if (stagePanelLevel >= 1)
        DrawStagePanel();
    CRendererInstance.SetFilterMode(1);
    for (CGuideBar& guide : guides_)
        guide.Draw();
    DrawOverlay();
    CRendererInstance.EndScene();
    return true;
}

// The layout is drawn in stretches, from high ids to low, with the scene's own pictures placed
// between them. Moving a DrawUpTo call changes which pictures are covered.
void CSelect::DrawPlayers() {
    layout_.DrawUpTo(1001);
    // Draws the strips a screen width further left, to fill the side that their moving offset
    // leaves open.
    for (int32_t id : {1000, 1001})
        if (CDesignObjectBase* strip = Object(id))
            strip->DrawAt(-640.0f, 0.0f);
    layout_.DrawUpTo(801);
    for (int32_t p = 0; p < 2; ++p) {
        const float sign = p == 0 ? 1.0f : -1.0f;
        const CDesignObjectBase* portrait = Object(900 + p);
        if (players_[p].portraitTexture != 0 && panelShown[p] != 0 && portrait != nullptr)
            players_[p].portrait.Draw(portrait->x - 640.0f * SelectEase(portraitOutTimer_[p]), portrait->y);
        const CDesignObjectBase* circle = Object(800 + p);
        // At timer 15 this is +192 for the first player and -192 for the second, so the two leave
        // in opposite vertical directions.
        const float yOffset = 192.0f * SelectEase(standOutTimer_[p]) * sign;
        // The circle is drawn only together with a stand animation. Blend mode 2 is for the circle
        // alone and is set back to 1 before the fighter is drawn.
        if (standObjects_[p] != nullptr && circle != nullptr) {
            CRendererInstance.SetBlendMode(2);
            players_[p].circle.rotation = wheelAngle_[p];
            players_[p].circle.Draw(circle->x, circle->y + yOffset);
            CRendererInstance.SetBlendMode(1);
            // Computed from the anchor each time, so the slide offset does not add up from frame
            // to frame.
            if (const CDesignObjectBase* stand = Object(700 + p))
                standObjects_[p]->y = stand->y + yOffset;
            if (standObjects_[p]->layer == 0)
                standObjects_[p]->Draw();
        }
        if (circle != nullptr && deckRingTimer_[p] != 0) {
            const float t = SelectEase(deckRingTimer_[p]);
            const float r = 10.0f * t + 50.0f;
            // Cells are 32 pixels square and drawn from their top left corner, so 16 is taken off
            // to centre them.
            const float cx = circle->x - 16.0f;
            const float cy = circle->y - 16.0f;
            // All four icons start at 145 degrees on radius 50 and fan out to radius 60. At t = 1
            // the angles are 450, 360, 270 and 180, which puts cell 1 at (0, +60), cell 3 at (+60,
            // 0), cell 0 at (0, -60) and cell 2 at (-60, 0). Cell 2's y angle ends at 540, the
            // same direction as 180.
            const struct {
                int32_t cell;
                float angleX, angleY;
            } ring[4] = {{1, 145.0f + 305.0f * t, 145.0f + 305.0f * t},
                         {3, 145.0f + 215.0f * t, 145.0f + 215.0f * t},
                         {0, 145.0f + 125.0f * t, 145.0f + 125.0f * t},
                         {2, 145.0f + 35.0f * t, 145.0f + 395.0f * t}};
            for (const auto& icon : ring)
                deckIcons_.DrawCell(cx + r * CosDeg(icon.angleX), cy + r * SinDeg(icon.angleY), icon.cell, 0);
        }
        const CDesignObjectBase* deckAnchor = Object(720 + p);
        // The chosen deck's icon is hidden only while the ring is fully open.
        if (deckRingTimer_[p] < kTimerFrames && deckAnchor != nullptr) {
            const int32_t cell = randomDeck[p] != 0 ? kRandomDeckRow : deckCursor[p].index;
            deckIcons_.DrawCell(deckAnchor->x, deckAnchor->y + yOffset, cell, 0);
        }
    }
    for (int32_t p = 0; p < 2; ++p) {
        const float sign = p == 0 ? 1.0f : -1.0f;
        const CDesignObjectBase* cursor = Object(400 + p);
        const CDesignObjectBase* anchor = Object(600 + p);
        if (cursor == nullptr || anchor == nullptr || players_[p].wheelTexture == 0)
            continue;
        CSprite& wheel = players_[p].wheel;
        // Tying the rotation to the cursor's offset makes the wheel seem to roll as it moves, with
        // opposite turns for the two players.
        wheel.rotation = cursor->offsetX * sign * 2.4f;
        // A black copy one pixel right and down serves as a shadow. The colour stays on the
        // sprite, so white must be set again for the real picture.
        wheel.SetColor(0xFF000000u);
        wheel.Draw(cursor->offsetX + anchor->x + 1.0f, anchor->y + 1.0f);
        wheel.SetColor(0xFFFFFFFFu);
        wheel.Draw(cursor->offsetX + anchor->x, anchor->y);
    }
    layout_.DrawUpTo(500);
    if (const CDesignObjectBase* origin = Object(500)) {
        for (size_t k = 0; k < rosterPictures_.size(); ++k)
            rosterPictures_[k].sprite.Draw(static_cast<float>(k) * listItemWidth_ + origin->x + listLeftMargin_,
                                           origin->y);
    }
    for (int32_t p = 0; p < 2; ++p) {
        const CDesignObjectBase* anchor = Object(100 + p);
        if (anchor == nullptr || match == nullptr)
            continue;
        // While the random flag is set the random name is shown, whatever fighter the record
        // holds.
        int32_t id = match->characterRandom[p] != 0 ? kRandomCharacterId : match->players[p].characterId;
        if (id < 0 || id >= kNamePictureCount || namePictures_[static_cast<size_t>(id)].texture == 0)
            continue;
        namePictures_[static_cast<size_t>(id)].sprite.Draw(anchor->x + 200.0f * SelectEase(nameSlideTimer_[p]),
                                                           anchor->y);
    }
    layout_.Draw();
    for (int32_t p = 0; p < 2; ++p) {
        // The label is not part of the layout, so the panel's visibility is tested by hand and its
        // offset added, which lets the name move with the panel.
        const CDesignObjectBase* panel = Object(300 + p);
        if (panelShown[p] != 0 && panel != nullptr && panel->visible != 0 && nameLabels_[p] != nullptr)
            nameLabels_[p]->Draw(panel->x + panel->offsetX + 88.0f, panel->y + 10.0f);
    }
}

// One level, 0 to 255, fades the whole panel: doors, band, layout and list rows.
void CSelect::DrawStagePanel() {
    const int32_t level = stagePanelLevel > 255 ? 255 : stagePanelLevel;
    GetMenuLayer().DrawMenuDoors(static_cast<uint8_t>(level));
    const CDesignObjectBase* pictureRow = StageObject(100);
    const CDesignObjectBase* nameRow = StageObject(200);
    const CDesignObjectBase* musicRow = StageObject(300);
    if (pictureRow != nullptr)
        CRendererInstance.DrawRect(0.0f, pictureRow->y - 6.0f, 640.0f, pictureRow->y + 74.0f, Alpha(level / 2), true);
    // Colours the whole layout; the arrows get their own opacity further down, so this has to come
    // first.
    stageLayout_.SetColor(Alpha(level));
    const auto stageCount = static_cast<int32_t>(stagePictures_.size());
    if (pictureRow != nullptr && nameRow != nullptr && musicRow != nullptr && stageCount > 0) {
        for (int32_t i = 0; i < 7; ++i) {
            // Adding three times the count keeps the left side of the remainder from going
            // negative: with 10 stages, cursor 0 and i = 0 this is 27 % 10 = 7. With fewer than
            // seven stages some appear more than once.
            const int32_t k = (stageCount * 3 + stageCursor.index + i - 3) % stageCount;
            const float o = (static_cast<float>(i - 3) + stageSlideOffset) * 80.0f;
            // Rows fade with distance from the middle one: at full level, 80 pixels away gives
            // 175, 160 gives 95 and 240 gives 15.
            const auto alpha = static_cast<int32_t>(std::fmax(0.0f, (255.0f - std::fabs(o)) * level / 255.0f));
            const uint32_t colour = Alpha(alpha);
            TexturedSprite& picture = stagePictures_[static_cast<size_t>(k)];
            picture.sprite.SetColor(colour);
            picture.sprite.Draw(pictureRow->x, pictureRow->y + o);
            TexturedSprite& stageName = stageNames_[static_cast<size_t>(k)];
            stageName.sprite.SetColor(colour);
            stageName.sprite.Draw(nameRow->x, nameRow->y + o);
            // The middle row shows the track under the music cursor, which may be an alternative;
            // the other rows show their stage's own track.
            const size_t music = static_cast<size_t>(i == 3 ? musicCursor.index : k);
            if (music < musicTitles_.size()) {
                musicTitles_[music].sprite.SetColor(colour);
                musicTitles_[music].sprite.Draw(musicRow->x, musicRow->y + o);
            }
        }
    }
    // The arrows fade out while the list slides: an offset of 0.5 halves their opacity, and 1 or
    // more hides them.
    const auto arrowAlpha = static_cast<int32_t>(std::fmax(0.0f, (1.0f - std::fabs(stageSlideOffset)) * level));
    for (int32_t id : {500, 501, 502})
        if (CDesignObjectBase* arrow = StageObject(id))
            arrow->SetColor(Alpha(arrowAlpha));
    stageLayout_.Draw();
}
