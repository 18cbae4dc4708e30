// Pirrel's ordinary computer player. Until her own plays her, the framework's computer player A
// does.
#include "fighters/pirrel/pirrel.h"

void Pirrel::UpdateComputerInput() {
    UpdateComputerInputA();
}
