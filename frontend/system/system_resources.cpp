/*
 * Defines the loader job's front-end entry point, which returns at once.
 */
#include "frontend/system/system_resources.h"

void LoadSystemDigitsAndSounds() {}
