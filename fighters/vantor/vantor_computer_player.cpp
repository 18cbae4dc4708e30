#include "fighters/vantor/vantor.h"

// Vantor's own computer player comes here; until then a computer Vantor stands still.
void Vantor::UpdateComputerInput() {}
