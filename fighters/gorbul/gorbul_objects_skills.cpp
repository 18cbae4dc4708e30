// The dispatch of the objects of Gorbul's skills to the files of their families.
#include "fighters/gorbul/gorbul_object.h"

bool GorbulObject::StartSkillObject() {
    switch (action) {
        case 810:
            StartLauncher();
            return true;
        case 811:
            StartBombLauncher();
            return true;
        case 812:
            StartSeed();
            return true;
        default:
            return false;
    }
}

bool GorbulObject::UpdateSkillObject() {
    switch (action) {
        case 810:
            UpdateLauncher();
            return true;
        case 811:
            UpdateBombLauncher();
            return true;
        case 812:
            UpdateSeed();
            return true;
        default:
            return false;
    }
}
