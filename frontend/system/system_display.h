#pragma once

#include <cstdint>

// The game system's own drawing: the full-screen colour quad of the overlay, the status digits
// and the sprite shaders.

// Creates the sprite shaders (start-up; a failure only leaves the shader effects undrawn).
void InitSystemDisplay();
// Loader job 1: the digit texture and its display.
void LoadStatusDigits();
void ReleaseSystemDisplay();

// One drawing pass with a 640 x 480 quad of the colour; false when the pass could not begin.
bool DrawFullScreenColour(uint32_t argb);

// Draws the frame rate (and the network delay) when the settings ask for it; the game-wide
// state's DrawFrameRateInfo calls it once the front end has installed it.
void DrawSystemFrameRateInfo();
