#pragma once

// The highlight bar that marks the chosen row of a menu, with two cogs turning with the menu
// layer's gears: "data/menu/cursor.bmp" and the cogs "cursor3.bmp" and "cursor4.bmp".

// Start-up and shut-down, by the menu layer.
void InitMenuHighlight();
void ReleaseMenuHighlight();

// The bar stretched to `width` (the picture is 512 wide) at a row whose text starts at (x, y).
void DrawMenuCursor(float x, float y, float width);
