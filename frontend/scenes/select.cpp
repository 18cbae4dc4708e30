/*
 * Runs the selection in two phases: both players choose fighter, palette and deck, then one merged
 * input chooses stage and music. OnEnter rebuilds the cursors from the last match settings. Each
 * frame Update binds the devices to the players and calls UpdateSelection, which steps the current
 * phase. Choices gather in the shared match settings, with random ones left open until
 * CommitSelection draws them. The result kSceneLoading means the choice is finished.
 */
#include "frontend/scenes/select.h"

#include "engine/util/random.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/menus/select_menu.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/music_front.h"
#include "game/save/config.h"
#include "game/system_input.h"

namespace {

constexpr int32_t kRandomSound = kMenuDecideSound;
constexpr int32_t kConfirmSound = 61;
constexpr int32_t kStageSlideFrames = 10;
constexpr int32_t kStagePanelHidden = -900;

// A null input counts as not pressed, so callers may pass a player who has no device. The hold
// counter equals 1 in the first frame, so holding the button does not repeat the action.
bool Pressed(const CInputManager* input, int32_t button) {
    return input != nullptr && input->buttons[button] == 1;
}

// One draw from the shared generator, 0 .. n - 1 (0 for an empty range, still one draw).
int32_t RandomBelow(int32_t n) {
    return static_cast<int32_t>(RandomInt(static_cast<uint32_t>(n > 0 ? n : 0)));
}

}  // namespace

// Sets the match pointer that the selection methods use, so it has to run before UpdateSelection;
// CNetSelect calls it late, once its wait for the peer is over. The cursors are first reset to row
// 0 and then moved to what the last match used.
void CSelect::OnEnter(SceneId /*previous*/) {
    match = GetMatchSettings();
    PlayBgm("data/bgm/select.ogg");
    const int32_t mode = GetGameMode();
    panelShown[0] = 1;
    panelShown[1] = mode == kModeStory || mode == kModeArcade ? 0 : 1;
    mergedInput.members.clear();
    for (int32_t p = 0; p < 2; ++p) {
        playerInput[p] = GetPlayerInput(p);
        if (playerInput[p] != nullptr)
            mergedInput.members.push_back(playerInput[p]);
        characterCursor[p].InitHorizontal(playerInput[p], lists.selectableCount, 0);
        deckCursor[p].InitHorizontal(playerInput[p], kDeckRows, 0);
        paletteCursor[p].InitVertical(playerInput[p], kPaletteCount, 0);
        randomDeck[p] = 0;
    }
    // BindInputs looks for a second device while this is set; it matters in kModeVersusPlayers
    // alone.
    waitingFor2P = 1;
    if (CDesignObjectBase* panel = Object(300))
        panel->visible = panelShown[0];
    if (CDesignObjectBase* panel = Object(301))
        panel->visible = panelShown[1] != 0 && mode != kModeVersusComputer && mode != kModePractice ? 1 : 0;
    stageCursor.InitVertical(&mergedInput, static_cast<int32_t>(lists.stageIds.size()), 0);
    musicCursor.InitHorizontal(&mergedInput, static_cast<int32_t>(lists.musicIds.size()), 0);
    playerState[0] = playerState[1] = kChooseCharacter;
    phase = kSelectPlayers;
    for (int32_t p = 0; p < 2; ++p) {
        MatchPlayer& player = match->players[p];
        // The random flag is used up here: it puts the cursor on the random row and is cleared,
        // and CommitSelection sets it afresh. Otherwise the stored slot is restored, or row 0 if
        // it is out of range.
        if (match->deckRandom[p] != 0) {
            deckCursor[p].index = kRandomDeckRow;
            match->deckRandom[p] = 0;
        } else {
            deckCursor[p].index = player.deckSlot < kDeckRows ? player.deckSlot : 0;
        }
        paletteCursor[p].index = player.palette < kPaletteCount ? player.palette : 0;
        characterCursor[p].index = 0;
        bool offered = false;
        for (int32_t k = 0; k < lists.selectableCount; ++k) {
            if (lists.offeredCharacters[k] == player.characterId) {
                characterCursor[p].index = k;
                offered = true;
                break;
            }
        }
        // A fighter that is not offered (locked, or not built in this game) could be confirmed
        // without the cursor ever showing it; the fighter under the cursor is taken instead.
        if (!offered && lists.selectableCount > 0)
            player.characterId = lists.offeredCharacters[0];
        match->characterRandom[p] = 0;
    }
    if (CDesignObjectBase* cursor = Object(400))
        cursor->offsetX = 3200.0f;
    if (CDesignObjectBase* cursor = Object(401))
        cursor->offsetX = -2560.0f;
    // After a random stage the cursor stays on row 0, which CommitSelection reads as the random
    // row. The music below works the same way.
    if (match->stageRandom == 0) {
        for (size_t r = 0; r < lists.stageIds.size(); ++r) {
            // CommitSelection stores the id as an unsigned byte. The cast back lets a negative
            // list entry match again: -1 is stored as 255 and reads as -1 here.
            if (lists.stageIds[r] == static_cast<int8_t>(match->stageId)) {
                stageCursor.index = static_cast<int32_t>(r);
                break;
            }
        }
    }
    if (match->musicRandom == 0) {
        for (size_t m = 0; m < lists.musicIds.size(); ++m) {
            if (lists.musicIds[m] == static_cast<int8_t>(match->musicId)) {
                musicCursor.index = static_cast<int32_t>(m);
                break;
            }
        }
    }
    if (CDesignObjectBase* arrow = StageObject(502))
        arrow->visible = 1;
    match->difficulty = GetConfig()->difficulty;
    SetPortrait(0, match->players[0].characterId);
    SetPortrait(1, match->players[1].characterId);
}

void CSelect::OnLeave(SceneId /*next*/) {
    PopMenusToMark();
}

SceneId CSelect::Update() {
    // An open menu halts the selection; a request for the title is the one thing passed on. Escape
    // is tested further down, so it does not leave the screen from here while a menu is open.
    if (IsMenuOpen())
        return GetSceneRequest() == kSceneTitle ? kSceneTitle : kSceneSelect;
    for (CInputManager* input : playerInput) {
        if (Pressed(input, 2)) {
            PlaySE(kMenuDecideSound);
            PushMenu(new CMenuSelect());
            return kSceneSelect;
        }
    }
    if (IsKeyPressed(kMenuEscKey, false, false, false))
        return kSceneTitle;
    BindInputs();
    return UpdateSelection();
}

// Decides which player each device steers in this frame. It runs before UpdateSelection, so the
// press that makes player 0 ready is not also taken as player 1's: that player is bound to a
// shared device from the next frame on.
void CSelect::BindInputs() {
    CInputManager* g0 = GetPlayerInput(0);
    CInputManager* g1 = GetPlayerInput(1);
    const bool oneDevice = GetGameMode() != kModeVersusPlayers;
    if (!oneDevice && waitingFor2P != 0) {
        // Asked again each frame until player 1 has a device. Until then a keyboard is shared
        // between the players in turn, while with another device player 0 chooses alone and player
        // 1 stays unbound.
        AssignPlayerInput(1, true);
        g1 = GetPlayerInput(1);
        if (g1 != nullptr) {
            playerInput[0] = g0;
            playerInput[1] = g1;
            waitingFor2P = 0;
        } else if (GetPlayerDevice(0) == kDeviceKeyboard) {
            playerInput[0] = playerState[1] == kChooseCharacter ? g0 : nullptr;
            playerInput[1] = playerState[0] == kSelectReady ? g0 : nullptr;
        } else {
            playerInput[0] = g0;
            playerInput[1] = nullptr;
        }
    } else if (!oneDevice) {
        playerInput[0] = g0;
        playerInput[1] = g1;
        if (g1 == nullptr)
            waitingFor2P = 1;
    } else {
        // One device serves both in turn. Player 0 holds it while player 1 is still at the fighter
        // choice, and player 1 gets it once player 0 is ready. In between both hold it, so that
        // cancel can still take player 0 back.
        playerInput[0] = playerState[1] == kChooseCharacter ? g0 : nullptr;
        playerInput[1] = playerState[0] == kSelectReady ? g0 : nullptr;
        // In this combination both tests above fail and nobody would hold the device. Player 0
        // gets it back, and player 1 has to choose again.
        if (playerState[0] == kChooseCharacter && playerState[1] == kSelectReady) {
            playerInput[0] = g0;
            playerInput[1] = nullptr;
            playerState[1] = kChooseCharacter;
        }
    }
    // The cursors keep pointers to an input's axes, so they must be pointed anew whenever the
    // binding changes; a player without a device gets null axes.
    for (int32_t p = 0; p < 2; ++p) {
        CInputManager* input = playerInput[p];
        characterCursor[p].axis = input != nullptr ? &input->horizontal : nullptr;
        deckCursor[p].axis = input != nullptr ? &input->horizontal : nullptr;
        paletteCursor[p].axis = input != nullptr ? &input->vertical : nullptr;
    }
    // With a shared device and both players ready, the binding is null and the device, so the
    // merged input of the stage phase holds that device once.
    mergedInput.members.clear();
    for (CInputManager* input : playerInput)
        if (input != nullptr)
            mergedInput.members.push_back(input);
}

// Shared with CNetSelect, which binds the session's inputs instead and calls this once per
// released frame. The steps below therefore read playerInput and mergedInput, not the local
// devices.
SceneId CSelect::UpdateSelection() {
    Present();
    if (phase == kSelectPlayers)
        return UpdatePlayers();
    if (phase == kSelectStageAndMusic)
        return UpdateStageSelect();
    return kSceneSelect;
}

// Keeps two players with the same fighter off the same palette. The other side's palette counts
// only after its fighter is confirmed. One step is enough, as there is just one palette to avoid.
// The cursor alone is moved, so the caller must copy its index to the player afterwards.
void CSelect::ApplyPaletteRule(int32_t p, int32_t direction) {
    const int32_t other = 1 - p;
    const MatchPlayer& mine = match->players[p];
    const MatchPlayer& theirs = match->players[other];
    if (playerState[other] == kChooseCharacter || mine.characterId != theirs.characterId ||
        theirs.palette != paletteCursor[p].index)
        return;
    // No vertical direction means that the deck cursor moved, which must not change the palette.
    if (direction == 0 && playerState[p] == kChooseOptions)
        return;
    const int32_t index = paletteCursor[p].index;
    // Skips on in the direction of travel and wraps at both ends. Adding kPaletteCount first keeps
    // the value from going negative: from index 0 backwards it gives kPaletteCount - 1.
    paletteCursor[p].index = direction < 0 ? (index + kPaletteCount - 1) % kPaletteCount : (index + 1) % kPaletteCount;
}

// Steps each bound player's state: fighter, options, perhaps a deck by direction, then ready.
// Player 0 goes first, so when both confirm in one frame, player 1's palette check already sees
// player 0's choice.
SceneId CSelect::UpdatePlayers() {
    leaveRequested_[0] = leaveRequested_[1] = false;
    for (int32_t p = 0; p < 2; ++p) {
        CInputManager* input = playerInput[p];
        if (input == nullptr)
            continue;
        MatchPlayer& player = match->players[p];
        switch (playerState[p]) {
            case kChooseCharacter:
                // A cursor step wins over a button first pressed in the same frame; that press is
                // not acted on later, since its counter has then passed 1.
                if (characterCursor[p].Step()) {
                    PlaySE(kMenuCursorSound);
                    player.characterId = lists.offeredCharacters[characterCursor[p].index];
                    SetPortrait(p, player.characterId);
                } else if (Pressed(input, 0)) {
                    PlaySE(kMenuDecideSound);
                    playerState[p] = kChooseOptions;
                    player.deckSlot = static_cast<uint8_t>(deckCursor[p].index);
                    if (deckCursor[p].index != kRandomDeckRow)
                        randomDeck[p] = 0;
                    ApplyPaletteRule(p, 1);
                    player.palette = static_cast<uint8_t>(paletteCursor[p].index);
                    SetStandAnimation(p, player.characterId, player.palette, true);
                } else if (Pressed(input, 1)) {
                    PlaySE(kMenuCancelSound);
                    leaveRequested_[p] = true;
                } else if (Pressed(input, 3)) {
                    PlaySE(kRandomSound);
                    // Only a marker is stored here. CommitSelection draws the fighter, the deck
                    // slot and the palette, which is why the options are skipped.
                    player.characterId = kRandomCharacterId;
                    SetPortrait(p, kRandomCharacterId);
                    playerState[p] = kSelectReady;
                }
                break;
            case kChooseOptions:
                if (Pressed(input, 3)) {
                    PlaySE(kRandomSound);
                    player.deckSlot = static_cast<uint8_t>(RandomBelow(4));
                    if (standObjects_[p] != nullptr)
                        standObjects_[p]->SetAction(1);
                    randomDeck[p] = 1;
                    playerState[p] = kSelectReady;
                } else if (Pressed(input, 1)) {
                    PlaySE(kMenuCancelSound);
                    playerState[p] = kChooseCharacter;
                    randomDeck[p] = 0;
                } else if (deckCursor[p].StepPair(paletteCursor[p]) != 0) {
                    PlaySE(kMenuCursorSound);
                    randomDeck[p] = deckCursor[p].index == kRandomDeckRow ? 1 : 0;
                    ApplyPaletteRule(p, input->vertical);
                    player.palette = static_cast<uint8_t>(paletteCursor[p].index);
                    SetStandAnimation(p, player.characterId, player.palette, false);
                } else if (Pressed(input, 0)) {
                    PlaySE(kMenuDecideSound);
                    // A slot is drawn at once, so the next state already has a valid one if the
                    // player confirms without giving a direction.
                    if (deckCursor[p].index == kRandomDeckRow) {
                        player.deckSlot = static_cast<uint8_t>(RandomBelow(4));
                        randomDeck[p] = 1;
                        playerState[p] = kChooseDeckByDirection;
                    } else {
                        player.deckSlot = static_cast<uint8_t>(deckCursor[p].index);
                        randomDeck[p] = 0;
                        if (standObjects_[p] != nullptr)
                            standObjects_[p]->SetAction(1);
                        playerState[p] = kSelectReady;
                    }
                }
                break;
            case kChooseDeckByDirection: {
                // Each row holds an axis, the value it must have and the deck slot it picks. With
                // two directions at once the later row wins: vertical 1 with horizontal -1 ends on
                // slot 2.
                const int32_t choices[4][3] = {{input->vertical, -1, 0},
                                               {input->vertical, 1, 1},
                                               {input->horizontal, -1, 2},
                                               {input->horizontal, 1, 3}};
                for (const auto& choice : choices) {
                    if (choice[0] == choice[1]) {
                        PlaySE(kMenuCursorSound);
                        player.deckSlot = static_cast<uint8_t>(choice[2]);
                    }
                }
                if (Pressed(input, 3)) {
                    PlaySE(kRandomSound);
                    player.deckSlot = static_cast<uint8_t>(RandomBelow(4));
                    if (standObjects_[p] != nullptr)
                        standObjects_[p]->SetAction(1);
                    playerState[p] = kSelectReady;
                } else if (Pressed(input, 1)) {
                    PlaySE(kMenuCancelSound);
                    playerState[p] = kChooseOptions;
                } else if (Pressed(input, 0)) {
                    PlaySE(kMenuDecideSound);
                    if (standObjects_[p] != nullptr)
                        standObjects_[p]->SetAction(1);
                    playerState[p] = kSelectReady;
                }
                break;
            }
            case kSelectReady:
                if (Pressed(input, 1)) {
                    PlaySE(kMenuCancelSound);
                    playerState[p] = kChooseCharacter;
                    // The random marker is replaced by the fighter under the cursor, so that
                    // confirming without moving the cursor does not keep it.
                    if (player.characterId == kRandomCharacterId) {
                        player.characterId = lists.offeredCharacters[characterCursor[p].index];
                        SetPortrait(p, player.characterId);
                    }
                }
                break;
            default:
                break;
        }
    }
    if (playerState[0] == kSelectReady && playerState[1] == kSelectReady) {
        phase = kSelectStageAndMusic;
        stagePanelLevel = kStagePanelHidden;
        return kSceneSelect;
    }
    // With a shared device, one cancel can reach both players: it takes a ready player 0 back to
    // the fighter choice and also sets player 1's request. Comparing the inputs keeps that press
    // from leaving the screen; player 1 can leave only with a separate input.
    if (leaveRequested_[0] || (leaveRequested_[1] && playerInput[0] != playerInput[1]))
        return kSceneTitle;
    return kSceneSelect;
}

SceneId CSelect::UpdateStageSelect() {
    mergedInput.Update();
    if (musicCursor.Step())
        PlaySE(kMenuCursorSound);
    if (stageCursor.Step()) {
        PlaySE(kMenuCursorSound);
        // Stage and music rows correspond, so a stage step also selects that stage's music,
        // overriding a music step made in the same frame. The music can still be changed on its
        // own afterwards.
        musicCursor.index = stageCursor.index;
        stageSlideTimer_ = kStageSlideFrames;
        // The new row is added to what is left of a running slide, so quick steps join up: an
        // offset of 0.4 with a positive step starts again from 1.4.
        stageSlideOffset = stageSlideStart_ = stageSlideOffset + (mergedInput.vertical > 0 ? 1.0f : -1.0f);
        return kSceneSelect;
    }
    if (mergedInput.buttons[0] == 1) {
        // The panel starts at kStagePanelHidden, and decide is ignored until its level has reached
        // 0.
        if (stagePanelLevel >= 0) {
            PlaySE(kConfirmSound);
            // Must come first, so that the match holds real ids instead of the random marker when
            // SetupMatchForMode runs.
            CommitSelection();
            SetupMatchForMode();
            FadeOutBgm(1000, 0);
            return kSceneLoading;
        }
    } else if (mergedInput.buttons[1] == 1) {
        PlaySE(kMenuCancelSound);
        phase = kSelectPlayers;
        for (int32_t p = 0; p < 2; ++p) {
            playerState[p] = kChooseCharacter;
            MatchPlayer& player = match->players[p];
            if (player.characterId == kRandomCharacterId) {
                player.characterId = lists.offeredCharacters[characterCursor[p].index];
                SetPortrait(p, player.characterId);
            }
        }
    }
    return kSceneSelect;
}

// Turns the cursors and random markers into final ids. The random flags are kept beside them, so
// that the next OnEnter can put the deck, stage and music cursors back on their random rows.
void CSelect::CommitSelection() {
    for (int32_t p = 0; p < 2; ++p) {
        MatchPlayer& player = match->players[p];
        if (player.characterId == kRandomCharacterId) {
            player.characterId = lists.offeredCharacters[RandomBelow(lists.selectableCount)];
            player.deckSlot = static_cast<uint8_t>(RandomBelow(4));
            player.palette = 0;
            match->characterRandom[p] = 1;
            match->deckRandom[p] = 1;
        } else {
            match->characterRandom[p] = 0;
            match->deckRandom[p] = randomDeck[p];
        }
    }
    MatchPlayer& p1 = match->players[0];
    MatchPlayer& p2 = match->players[1];
    // A randomly drawn fighter has palette 0, so a clash with one is at 0 and palette 1 is free.
    // Player 0 gives way if only that side was random; otherwise player 1 does.
    if (p1.characterId == p2.characterId && p1.palette == p2.palette) {
        if (match->characterRandom[0] != 0 && match->characterRandom[1] == 0)
            p1.palette = 1;
        else
            p2.palette = 1;
    }
    const int32_t s = stageCursor.index;
    const int32_t m = musicCursor.index;
    const auto stageCount = static_cast<int32_t>(lists.stageIds.size());
    const auto musicCount = static_cast<int32_t>(lists.musicIds.size());
    // Row 0 is the random row in both lists, so draws skip it: with five rows, RandomBelow(4)
    // gives 0 to 3 and the row is 1 to 4.
    if (s != 0) {
        match->stageId = static_cast<uint8_t>(lists.stageIds[s]);
        match->stageRandom = 0;
        if (m != 0) {
            match->musicId = static_cast<uint8_t>(lists.musicIds[m]);
            match->musicRandom = 0;
        } else {
            match->musicId = static_cast<uint8_t>(lists.musicIds[1 + RandomBelow(musicCount - 1)]);
            match->musicRandom = 1;
        }
        return;
    }
    const int32_t k = 1 + RandomBelow(stageCount - 1);
    match->stageId = static_cast<uint8_t>(lists.stageIds[k]);
    match->stageRandom = 1;
    if (m != 0) {
        match->musicId = static_cast<uint8_t>(lists.musicIds[m]);
        match->musicRandom = 0;
    } else {
        // When both are random, the music is not drawn freely but follows the drawn stage's row.
        // If that row has an alternative, marked by a value of 0 or more, it is taken in half of
        // the cases.
        match->musicId = static_cast<uint8_t>(lists.musicIds[k]);
        if (lists.alternativeMusic[k] >= 0 && RandomBelow(2) != 0)
            match->musicId = static_cast<uint8_t>(lists.alternativeMusic[k]);
        match->musicRandom = 1;
    }
}
