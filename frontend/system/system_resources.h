#pragma once

// Loader job 1's front-end share: the status digit texture and the 128 system sounds.
void LoadSystemDigitsAndSounds();
