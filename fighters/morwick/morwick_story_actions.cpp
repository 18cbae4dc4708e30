// Morwick's story actions: the taunt 710 (a bouncing disc 900), the leap and quake 720 (the ground
// columns rising outward from hers, the slabs 961), the falling stones 730 and the turret 731 (the
// pillar field 920), the ground eruption 740 (the slabs 960; on stage 5 with two cards the stage
// background rises) and the spiral of stones 741 (930), the declarations 770 and 771 (771 fades her
// out into the final battle's entrance), the scenario poses 780..782, the camera lift 788 and the
// drops 795, 797, 798. The final battle 750 is in morwick_story_final_battle.cpp.
//
// Fields: 720 actionCounters[1] the quake's frames, [2] her column, [3] the ring of columns raised;
// 730 actionCounters[0] frames, actionValues[0] the pairs of stones; 740 actionValues[0] the last
// height, [1] the background's rising speed; 741 actionCounters[0] 1 once it began, actionValues[0]
// the spiral's angle; 788 actionCounters[0] the camera's height; 795, 797, 798 none.
#include <algorithm>
#include <cstdlib>

#include "battle/battle_state.h"
#include "battle/environment.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;
using shared_objects::Dice;

namespace {

// The ground column under x, 0..7.
int32_t ColumnOf(float x) {
    // The cast drops the fraction before the clamp, so an x left of the stage gives column 0 and
    // one past the right edge gives the last. The result can therefore index groundShift without a
    // further check.
    return std::clamp(static_cast<int32_t>(x / Morwick::kGroundColumnWidth), 0, Morwick::kGroundColumns - 1);
}

// Eight slabs of that action, one per column, when the event has not raised them yet.
void RaiseSlabsOnce(Morwick& f, int16_t slab) {
    // The leap (720) and the eruption (740) share this flag. Whichever comes first raises its own
    // kind of slab, and the other's call does nothing while the flag is set.
    if (f.storyEventFlag != 0)
        return;
    f.storyEventFlag = 1;
    for (int32_t i = 0; i < Morwick::kGroundColumns; ++i)
        f.SpawnObject(slab, 80.0f + Morwick::kGroundColumnWidth * static_cast<float>(i), 0.0f, 1, kLayerBehind, 0.0f,
                      0.0f, static_cast<float>(i));
}

// ---- 710 ----

void UpdateTaunt(Morwick& f) {
    if (f.StepAnimationInto(kStoryIdle))
        return;
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 60)
        f.NextSequence();
    if (f.SequenceBegins(1))
        f.SpawnObject(MorwickObject::kDisc, f.AheadX(80.0f), f.y + 115.0f, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
}

// ---- 720 ----

// The columns rise outward from hers, a ring every 10 frames, as far as the difficulty reaches.
void QuakeColumns(Morwick& f) {
    struct Reach {
        int16_t rings;
        uint32_t height;
    };
    // Indexed by StoryDifficulty(), so that must stay within 0..3. Rings are counted from 0, her
    // own column, and the limit is inclusive: a reach of 2 touches up to five columns, and 7
    // covers all eight from wherever she lands.
    static constexpr Reach kReach[4] = {{2, 150}, {6, 250}, {7, 375}, {7, 500}};
    const Reach& reach = kReach[StoryDifficulty()];
    int16_t& frames = f.actionCounters[1];
    const int32_t c = f.actionCounters[2];
    int16_t& k = f.actionCounters[3];
    // The count starts at 1 on landing, so ring 0 goes off in that same update and the next ones
    // at counts 11, 21 and so on. With a reach of 2, k stops at 3 after the ring at count 21.
    if (frames % 10 == 1 && k <= reach.rings) {
        f.PlayCharacterSE(10);
        f.ShakeCamera(4.0f);
        if (k == 0) {
            f.groundShift[c] = 0.0f;
        } else {
            // Each side is checked on its own because the ring can leave the stage on one side
            // first. From column 2, ring 3 raises column 5 only, since 2 - 3 would fall before the
            // array.
            if (c + k < Morwick::kGroundColumns)
                f.groundShift[c + k] = static_cast<float>(Dice(reach.height));
            if (c >= k)
                f.groundShift[c - k] = static_cast<float>(Dice(reach.height));
        }
        ++k;
    }
    ++frames;
}

// Setting counter 1 to 1 both switches the quake on and starts its clock. The column is fixed
// here, so the rings keep their centre whatever happens to her x afterwards.
void LandFromLeap(Morwick& f) {
    f.actionCounters[1] = 1;
    f.actionCounters[2] = static_cast<int16_t>(ColumnOf(f.x));
    RaiseSlabsOnce(f, MorwickObject::kLeapSlab);
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.ShakeCamera(5.0f);
    f.SparkRing(f.x, f.y, 8, 45, 20.0f, 1.0f);
    f.NextSequence();
}

// Sequence 1 is the leap, 2 the pause above the opponent, 3 the dive and 4 the quake on the floor.
// Movement and landing are handled before the animation step, so a sequence entered by them is
// already the one that is stepped.
void UpdateLeapAndQuake(Morwick& f) {
    if (f.sequenceIndex == 1) {
        f.vy -= f.ay;
        const float dx = f.x - (f.Opponent() != nullptr ? f.Opponent()->x : f.x);
        // The squared test means within 20 units on either side, and it counts only from frame 30
        // on. Without an opponent dx is 0, so the leap simply stops at frame 30.
        if (f.sequenceElapsed >= 30 && dx * dx <= 400.0f) {
            f.ClearMotion();
            f.NextSequence();
        }
    } else if (f.sequenceIndex == 3) {
        // Set afresh on each update, so the dive keeps one speed and takes no gravity.
        f.vy = -40.0f;
        if (f.HasLanded())
            LandFromLeap(f);
    } else if (f.sequenceIndex == 4) {
        // The floor height is read again on each update, so she stays on the ground even if its
        // height changes during the quake.
        f.y = f.GetFloorHeight();
    }
    // The start values clear this counter, so nothing happens here until LandFromLeap sets it. It
    // runs in the same update as the landing, which is why the first ring has no delay.
    if (f.actionCounters[1] >= 1)
        QuakeColumns(f);
    if (f.StepAnimation()) {
        f.TurnTowardOpponent();
        const int32_t again = Dice(100);
        // Starting 720 again measures the distance to the opponent afresh. On a higher roll, or
        // once the opponent is down, she jumps backward instead: the speed is negative, and speeds
        // are taken along her facing.
        if (again < 51 && f.OpponentAlive()) {
            f.SetAction(720);
        } else {
            const auto back = static_cast<float>(-Dice(15) - 5);
            f.StoryJump(back, 10.0f, 0.6f);
        }
        return;
    }
    if (f.SequenceBegins(1)) {
        // The turn has to come with the launch: storyJump[0] holds only the size of the distance,
        // and her facing supplies the side.
        f.TurnTowardOpponent();
        f.vx = f.storyJump[0];
        f.vy = f.storyJump[1];
        f.ay = f.storyJump[2];
    }
    if (f.SequenceBegins(2))
        f.ClearMotion();
}

// ---- 730, 731 ----

void UpdateFallingStones(Morwick& f) {
    if (f.sequenceIndex == 1) {
        int16_t& frames = f.actionCounters[0];
        float& pair = f.actionValues[0];
        // Six pairs fall, at frames 0, 5, 10, 15, 20 and 25, with pair running from 0 to 5. Pair 2
        // lands 600 units away plus a roll, and each side rolls its own distance.
        if (frames % 5 == 0 && pair <= 5.0f) {
            const auto ahead = static_cast<float>(Dice(100) + 200) + 200.0f * pair;
            f.SpawnObject(MorwickObject::kPillarField, f.AheadX(ahead), -100.0f, f.direction, kLayerFront, pair, 0.0f,
                          0.0f);
            const auto behind = static_cast<float>(Dice(100) + 200) + 200.0f * pair;
            // The stones behind her are numbered 6 to 11, so each of the twelve carries a
            // different number.
            f.SpawnObject(MorwickObject::kPillarField, f.AheadX(-behind), -100.0f, f.direction, kLayerFront,
                          pair + 6.0f, 0.0f, 0.0f);
            pair += 1.0f;
        }
        // The count stops at 120, well after the last pair, which leaves a pause before the
        // sequence moves on. No stone falls on frame 120, although it divides by 5, because pair
        // is already 6.
        if (frames == 120)
            f.NextSequence();
        else
            ++frames;
    }
    f.StepAnimationInto(731);
}

void UpdateTurret(Morwick& f) {
    if (f.CheckGroundLost())
        return;
    if (f.StepAnimation()) {
        f.TurnTowardOpponent();
        // Facing right from x 300 she jumps forward, from x 600 backward. Facing left the border
        // is 800: beyond it she jumps forward, otherwise backward. The sign is relative to her
        // facing, not to the screen.
        float vx = 0.0f;
        if (f.direction > 0)
            vx = f.x >= 480.0f ? static_cast<float>(-Dice(15) - 5) : static_cast<float>(Dice(10) + 10);
        else
            vx = f.x > 800.0f ? static_cast<float>(Dice(10) + 10) : static_cast<float>(-Dice(15) - 5);
        f.StoryJump(vx, 15.0f, 0.6f);
        return;
    }
    if (f.FrameBegins(0, 8))
        f.SpawnObject(MorwickObject::kPillarField, f.AheadX(70.0f), f.y + 115.0f, f.direction, kLayerFront, -10.0f,
                      20.0f, 8.0f);
    if ((f.sequenceIndex == 1 && f.sequenceElapsed >= 180) || (f.sequenceIndex == 2 && f.sequenceElapsed >= 120))
        f.NextSequence();
}

// ---- 740, 741 ----

void Erupt(Morwick& f) {
    f.PlayCharacterSE(10);
    RaiseSlabsOnce(f, MorwickObject::kEruptionSlab);
    const int32_t c = ColumnOf(f.x);
    // The base drops by 125 for each column of distance from hers. With 175 it is 175, 50, -75 and
    // -200, so her own column always rises, the second one out needs a roll above 75, and from the
    // third on the floor at 0 holds the ground flat.
    const int32_t b = StoryDifficulty() == 0 ? 125 : 175;
    for (int32_t i = 0; i < Morwick::kGroundColumns; ++i) {
        const int32_t base = b - 125 * std::abs(c - i);
        f.groundShift[i] = static_cast<float>(std::max(0, Dice(150) + base));
        f.actionValues[0] = static_cast<float>(base);
    }
    if (BattleStateInstance.stageId == kStoryStage && f.cardsInHand == 2)
        f.actionValues[1] = 15.0f;
}

void UpdateEruption(Morwick& f) {
    f.y = f.GetFloorHeight();
    if (f.StepAnimation()) {
        // Only difficulties above 0 follow the eruption with the spiral; at 0 she goes back to the
        // story idle.
        f.SetAction(BattleStateInstance.difficulty != 0 ? int16_t{741} : kStoryIdle);
        return;
    }
    if (f.FrameBegins(0, 10))
        Erupt(f);
    // The lift goes to the background negated, as in the final battle's sinking ground: the
    // background's offset is a screen offset, and the background rises with it.
    if (BattleStateInstance.stageId == kStoryStage && f.cardsInHand == 2) {
        // The speed is added before it is lowered, so one eruption that runs long enough lifts by
        // 15 + 14 + ... + 1 = 120. The lift itself is not cleared when 740 starts, so a later
        // eruption builds on it, up to 800.
        f.backgroundLift = std::min(800.0f, f.backgroundLift + f.actionValues[1]);
        f.actionValues[1] = std::max(0.0f, f.actionValues[1] - 1.0f);
        Environment::SetBackgroundOffset(0.0f, -f.backgroundLift);
    }
}

void UpdateSpiral(Morwick& f) {
    struct Spiral {
        float speed;
        int32_t period;
        int32_t length;
    };
    // Also indexed by StoryDifficulty(). A higher row fires faster shots at shorter intervals, and
    // the last two rows fire for longer as well.
    static constexpr Spiral kSpirals[4] = {{2.0f, 15, 60}, {3.0f, 7, 60}, {4.0f, 5, 90}, {4.5f, 4, 120}};
    f.y = f.GetFloorHeight();
    if (f.sequenceIndex == 1) {
        const Spiral& spiral = kSpirals[StoryDifficulty()];
        // Firing is tested before the length, so a volley due on the last frame still goes out:
        // the first row fires at frame 60 and then moves on.
        if (f.sequenceElapsed % spiral.period == 0) {
            f.PlayCharacterSE(1);
            // The angle grows before the shots are made, and the second shot leaves opposite the
            // first. The first volley goes at 20 and 200 degrees, the next at 40 and 220, which
            // turns the two arms of the spiral.
            f.actionValues[0] += 20.0f;
            const float atX = f.AheadX(40.0f);
            const float atY = f.y + 290.0f;
            const auto first = static_cast<float>(Dice(4)) + spiral.speed;
            f.SpawnObject(MorwickObject::kFallingShot, atX, atY, f.direction, kLayerFront, f.actionValues[0], first,
                          0.0f);
            const auto second = static_cast<float>(Dice(4)) + spiral.speed;
            f.SpawnObject(MorwickObject::kFallingShot, atX, atY, f.direction, kLayerFront, f.actionValues[0] + 180.0f,
                          second, 0.0f);
        }
        if (f.sequenceElapsed >= spiral.length)
            f.NextSequence();
    } else if (f.sequenceIndex == 2 && f.sequenceElapsed >= 30) {
        f.NextSequence();
    }
    if (f.StepAnimation()) {
        f.SetAction(kStoryIdle);
        f.TurnTowardOpponent();
        return;
    }
    if (f.SequenceBegins(1) && f.actionCounters[0] == 0)
        f.actionCounters[0] = 1;
}

// ---- 770, 771 ----

// The declaration of the head story card: spell picture 2 (not on her story stage, where her
// weather shows instead), life back, the story routine from its first step.
void DeclareStoryCardHere(Morwick& f, bool withPicture) {
    // Read before the flag is set on the next line; the other way round DeclareCard would never be
    // told that this is the first declaration.
    const bool first = f.storyCardDeclared == 0;
    f.storyCardDeclared = 1;
    f.DeclareCard(-1, first);
    // Called once per declaration with -1, whereas the ordinary spell cards pass 2 frames and
    // renew the picture on each update.
    if (withPicture && BattleStateInstance.stageId != kStoryStage)
        f.SetSpellBackground(2, -1);
    if (BattleStateInstance.stageId == kStoryStage)
        Environment::ShowWeather(kStoryWeather);
    f.RestoreLife();
    f.fighterCounters[4] = 0;
    f.fighterCounters[3] = 1;
    f.fighterCounters[1] = 0;
    f.fighterCounters[2] = 0;
    f.fighterCounters[0] = 0;
    f.PlaySE(23);
}

void UpdateDeclaration(Morwick& f) {
    if (f.StepAnimationInto(kStoryIdle))
        return;
    if (f.FrameBegins(0, 7))
        DeclareStoryCardHere(f, true);
}

void UpdateFadingDeclaration(Morwick& f) {
    if (f.sequenceIndex == 1) {
        const int32_t alpha = static_cast<int32_t>(f.colour >> 24);
        // Tested before subtracting, because an alpha of 2 less 3 would wrap round to 255 and show
        // her opaque again. From 255 the fade takes 85 updates to reach 0, and the next one enters
        // the final battle.
        if (alpha < 3) {
            f.colour &= 0x00FFFFFFu;
            // The action comes first and the sequence after it, since the 2 is meant for sequence
            // 2 of 750 and not of the fade.
            f.SetAction(750);
            f.SetSequence(2);
            return;
        }
        f.colour = (f.colour & 0x00FFFFFFu) | static_cast<uint32_t>(alpha - 3) << 24;
    }
    if (f.StepAnimationInto(kStoryIdle))
        return;
    // This comes after the fade block, so she is declared at full colour and starts to fade on the
    // following update.
    if (f.SequenceBegins(1))
        DeclareStoryCardHere(f, false);
}

// ---- 780..782, 788, 795, 797, 798 ----

void UpdateLandingFromAbove(Morwick& f) {
    // She sinks at a steady 5 per update. The landing returns before the animation step, so
    // sequence 1 gets its first step on the next update.
    if (f.sequenceIndex == 0) {
        f.vy = -5.0f;
        if (f.HasLanded()) {
            f.ShakeCamera(5.0f);
            f.PlayCharacterSE(2);
            f.SparkRing(f.x, f.y, 8, 45, 20.0f, 1.0f);
            f.NextSequence();
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            return;
        }
    }
    if (f.sequenceIndex == 2 && f.sequenceElapsed >= 20) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kStoryIdle))
        return;
    if (f.FrameBegins(0, 5))
        f.PlayCharacterSE(50);
    if (f.SequenceBegins(2)) {
        f.vy = 6.0f;
        f.ay = 0.5f;
    }
}

void UpdateStomp(Morwick& f, int16_t frame, int32_t sound) {
    // Only 782 is moved on by time here; 781 leaves sequence 1 through its animation alone.
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 60 && f.action == 782)
        f.NextSequence();
    if (f.StepAnimationInto(kStoryIdle))
        return;
    if (f.FrameBegins(0, frame)) {
        f.SkillFlash(f.x, f.y);
        f.ShakeCamera(10.0f);
        f.PlayCharacterSE(sound);
    }
}

void UpdateCameraLift(Morwick& f) {
    int16_t& height = f.actionCounters[0];
    CharacterEx::ForceCameraX(true, 640.0f);
    // The camera takes the height from before this update's 4 are added, so it starts at 0. After
    // 120 updates the count reaches 480 and the signal is raised, while the camera itself gets 480
    // one update later. The cap keeps the 16-bit counter from growing, and the action does not end
    // by itself.
    CharacterEx::ForceCameraY(true, static_cast<float>(height));
    height = static_cast<int16_t>(height + 4);
    if (height >= 480) {
        height = 480;
        f.objectSignal = 1;
    }
}

// 795, 797, 798: dropped in, a bounce, and a second landing (797 at x 480, 798 at x 800).
void UpdateDrop(Morwick& f) {
    // Sequence 0 is the drop, and sequences 2 and 3 are the small bounce. Gravity is applied here
    // by hand, before the step, and each landing puts her exactly on the floor.
    if (f.sequenceIndex == 0) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.NextSequence();
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.ShakeCamera(5.0f);
            f.SparkRing(f.x, f.y, 8, 45, 20.0f, 1.0f);
            f.PlayCharacterSE(2);
        }
    } else if (f.sequenceIndex == 2 || f.sequenceIndex == 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(4);
            // The fixed x is set only at the second landing, so the drop and the bounce can happen
            // elsewhere; 795 keeps the x it came down at.
            if (f.action == 797)
                f.x = 480.0f;
            else if (f.action == 798)
                f.x = 800.0f;
            f.PlaySE(30);
            return;
        }
    }
    // 797 ends in the ordinary stand, while 795 and 798 end in the story idle.
    if (f.StepAnimationInto(f.action == 797 ? int16_t{kActionStand} : kStoryIdle))
        return;
    // The bounce rises for 12 updates, as 6 / 0.5 = 12, and then falls until the landing above
    // catches it.
    if (f.SequenceBegins(2)) {
        f.vy = 6.0f;
        f.ay = 0.5f;
    }
}

}  // namespace


// The values are stored before the action changes so that they are in place when 701 starts.
// Action 720 uses the same three fields for its own leap, so they hold only the latest jump.
void Morwick::StoryJump(float jumpX, float jumpY, float gravity) {
    storyJump[0] = jumpX;
    storyJump[1] = jumpY;
    storyJump[2] = gravity;
    SetAction(701);
}

// Sets what each story action expects before its first update. True means the action was
// recognised here, and false leaves its start values to the caller.
bool Morwick::StartStoryValues() {
    switch (action) {
        case kStoryIdle:
            return true;
        case 710:
        case 770:
        case 771:
        case 781:
        case 782:
            OnCommonActionStart();
            return true;
        case 720: {
            hitResult = 0;
            hitCounter = 1;
            ClearMotion();
            storyJump[1] = 25.0f;
            // Counter 1 must be 0 or the quake would begin during the leap, and counter 3 must be
            // 0 or the inner rings would be skipped.
            for (int i = 0; i <= 3; ++i)
                actionCounters[i] = 0;
            const float dx = Opponent() != nullptr ? x - Opponent()->x : 0.0f;
            // A rise of 25 less 0.5555556 per frame peaks after 45 frames, so dividing by 45
            // brings her over the opponent's starting place at the top. From 450 units away that
            // is 10 per frame. Without an opponent she goes straight up.
            storyJump[0] = std::abs(dx) / 45.0f;
            storyJump[2] = 0.5555556f;
            return true;
        }
        case 730:
            // Turned first, because the stones are placed ahead of and behind her by her facing.
            TurnTowardOpponent();
            hitResult = 0;
            ClearMotion();
            actionCounters[0] = 0;
            actionValues[0] = 0.0f;
            return true;
        case 731:
            ClearMotion();
            actionCounters[0] = actionCounters[1] = actionCounters[3] = actionCounters[4] = 0;
            return true;
        case 740:
        case 741:
            hitResult = 1;
            ClearMotion();
            actionValues[0] = 0.0f;
            actionCounters[0] = 0;
            // Only the rising speed is cleared; the height the background has already gained
            // stays.
            actionValues[1] = 0.0f;
            return true;
        case 750:
            StartFinalBattle();
            return true;
        case 780:
            ClearMotion();
            return true;
        case 788:
            actionCounters[0] = 0;
            return true;
        case 795:
        case 797:
        case 798:
            actionCounters[0] = 0;
            vx = 0.0f;
            vy = -15.0f;
            ay = 0.5f;
            return true;
        default:
            return false;
    }
}

// The action is read once per update, so when a handler changes it, as 730 does into 731, the new
// handler first runs on the next update.
void Morwick::UpdateStoryAction() {
    switch (action) {
        case 710:
            UpdateTaunt(*this);
            return;
        case 720:
            UpdateLeapAndQuake(*this);
            return;
        case 730:
            UpdateFallingStones(*this);
            return;
        case 731:
            UpdateTurret(*this);
            return;
        case 740:
            UpdateEruption(*this);
            return;
        case 741:
            UpdateSpiral(*this);
            return;
        case 750:
            UpdateFinalBattle();
            return;
        case 770:
            UpdateDeclaration(*this);
            return;
        case 771:
            UpdateFadingDeclaration(*this);
            return;
        case 780:
            UpdateLandingFromAbove(*this);
            return;
        case 781:
            UpdateStomp(*this, 11, 10);
            return;
        case 782:
            UpdateStomp(*this, 9, 12);
            return;
        case 788:
            UpdateCameraLift(*this);
            return;
        case 795:
        case 797:
        case 798:
            UpdateDrop(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
