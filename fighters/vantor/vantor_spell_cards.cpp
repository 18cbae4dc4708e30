#include "fighters/vantor/vantor.h"

void Vantor::UpdateSpellCard() {
    // The spell cards get their handlers here.
    UpdateFallback();
}
