#pragma once

#include <cstdint>
#include <string>

#include "frontend/menus/menu_cursor.h"

class CProfile;

// The profile picker: the menu layer's profile list on its seat, sixteen rows at a time, the
// cursor on the menus' vertical axis and left and right turning pages.

enum ProfilePickerResult : int32_t {
    kProfilePickerOpen = 0,
    kProfilePickerChosen = 1,
    kProfilePickerCancelled = 2,
};

// Start-up and shut-down of the seat picture, by the menu layer.
void InitProfileWidgets();
void ReleaseProfileWidgets();

// Lists the profile folder afresh (an empty folder gets the default profiles) and puts the cursor
// on the first entry.
void OpenProfilePicker();
// kProfilePickerChosen with the chosen profile's name as the list shows it, or
// kProfilePickerCancelled (cancel or Esc), else kProfilePickerOpen.
int32_t UpdateProfilePicker(std::string& name);
void DrawProfilePicker(bool showCursor);
CMenuCursor& ProfilePickerCursor();

// A profile's name label in the menu layer's frame design, the design shifted by (x, y).
void DrawProfileEditFrame(CProfile* profile, float x, float y);
