#pragma once

// A button taken as a press (0 A, 1 B, 2 C ...): a tap of one or two frames just let go, the second
// frame of a hold, or a press still in the input buffer. The move starter takes its buttons so; a
// fighter's own steered form asks the same.

class CharacterEx;

bool ButtonTaken(const CharacterEx& fighter, int button);
