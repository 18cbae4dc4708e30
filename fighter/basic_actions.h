#pragma once

// The basic actions most fighters play alike: standing and crouching (0..3), walking (4, 5),
// jumping (6..8), falling (9), landing (10) and the wake-ups after a knock-down (197 roll
// forward, 198 roll back, 199 get up in place). A fighter gives its own speeds and frames and
// calls UpdateBasicAction from its basic-action handler.

#include <cstdint>

class CharacterEx;

struct BasicActionTuning {
    // The first game frame of this frame of this sequence.
    struct FramePoint {
        int16_t sequence;
        int16_t frame;
    };
    float walkSpeed;   // SetSpeedX forward; walking back takes the negative
    float jumpSpeedX;  // SetSpeedX of the forward jump; the back jump takes the negative
    float jumpSpeedY;
    float jumpGravity;
    float fallGravity;  // a fall entered with no gravity takes this one
    // The rolls 197 and 198 check the ground on sequence 0 up to this frame (and on sequence 2).
    int16_t rollGroundCheckLastFrame;
    FramePoint rollLaunch;  // the rolls leave the ground here
    float rollSpeedX;       // forward roll; the back roll takes the negative
    float rollSpeedY;
    float rollGravity;
    FramePoint faceOpponent[3];  // 197, 198, 199 turn toward the opponent here
    // A fighter whose backward moves differ from the forward ones gives them here; the defaults
    // mirror the forward values.
    float walkBackSpeed = 0.0f;                 // SetSpeedX of walking back; 0: -walkSpeed
    float jumpBackSpeedX = 0.0f;                // SetSpeedX of the back jump; 0: -jumpSpeedX
    float jumpUpSpeedY = 0.0f;                  // y speed of the jump straight up; 0: jumpSpeedY
    float jumpUpGravity = 0.0f;                 // gravity of the jump straight up; 0: jumpGravity
    FramePoint backRollLaunch = {-1, -1};       // 198 leaves here; -1: at rollLaunch
    int16_t backRollGroundCheckLastFrame = -1;  // 198 checks up to this frame; -1: as 197
    int16_t rollLandingSequence = -1;           // the rolls land only in this sequence; -1: in any
    int16_t getUpEndsIn = 0;                    // 199's end outside story control (before the crouch)
    // The fighter's own step of a jump's airborne frames (6..8 from sequence 1), right after the
    // fall step and before the landing test (a float that holds the fall back); null: none.
    void (*afterJumpFall)(CharacterEx&) = nullptr;
    // A dash's slide in the stand and the crouches ends as its speed reaches 0 (false: once it
    // passes 0, so a slide that comes to exactly 0 keeps its flag).
    bool slideEndsAtZero = false;
    // A backward slide in the stand and the crouches gains 0.5 a frame up to 0 and stops the motion
    // as it gets there, the dash's momentum kept (false: as a forward slide, stopping once it passes
    // 0 and ending the momentum).
    bool backSlideStopsAtZero = false;
    // A still x speed ends a dash's momentum in the crouches 1..3 as well as in the stand (false:
    // in the stand only).
    bool stillEndsMomentumWhenCrouched = false;
    // The landing 10 runs out into standing whatever the stick (false: crouching with it down).
    bool landingEndsStanding = false;
    // The fighter's own sound as a jump (6..8) leaves the floor; -1: none.
    int32_t jumpVoice = -1;
    // A jump's or a fall's landing frame goes on to the animation step (of the landing 10), as the
    // rest of the jump's frame does (false: the landing ends the frame).
    bool landingSteps = false;
    // With landingSteps, the fall's (9) landing still ends its frame (the jumps' go on).
    bool fallLandingEndsFrame = false;
    // The rolls' (197, 198) landing into their sequence 2 goes on to the animation step, as the
    // rest of the roll's frame does (false: the landing ends the frame).
    bool rollLandingSteps = false;
};

// The end of a wake-up: a story opponent idles, untouchable for a moment; anyone else stands (or
// takes `endsIn`), or crouches with the stick down.
void EndWakeUp(CharacterEx& f, int16_t endsIn = 0);

// A wake-up that hops (the rolls 197 and 198, and 199 for a fighter whose get-up hops too): off
// the floor at the start of sequence 1 with these speeds (speedX forward), through the air in
// sequences 1 and 2, down into sequence 3 (on the floor, motion stopped), turned toward the
// opponent at its frame faceFrame, and ended as EndWakeUp says. It checks for the ground in
// sequence 3 and in sequence 0, there only below frame groundCheckBefore when that is set.
struct WakeUpHop {
    float speedX;
    float speedY;
    float gravity;
    int16_t faceFrame = 2;
    int16_t groundCheckBefore = -1;  // -1: all of sequence 0
    bool landingSteps = false;       // the landing frame goes on to the animation step
    bool takeOffFalls = true;        // false: only the airborne sequences 1 and 2 fall
};
void UpdateHoppingWakeUp(CharacterEx& f, const WakeUpHop& hop);

// One frame of the fighter's basic action with the fighter's values; false for any other id.
bool UpdateBasicAction(CharacterEx& f, const BasicActionTuning& tuning);
