#pragma once

// The HUD's former stand-in header, kept while work begun against it still includes it; new code
// includes battle/hud/info_manager_base.h.
#include "battle/hud/info_manager_base.h"
