// The dispatch of the objects of Gorbul's spell cards, 850..858, to the files of their families.
#include "fighters/gorbul/gorbul_object.h"

// Routes an object by its action number to its family's start or update routine; both switches
// must list the same actions, and false tells the caller that the number belongs to none of them.
bool GorbulObject::StartSpellCardObject() {
    switch (action) {
        case 850:
        case 853:
            StartCurlingOrb();
            return true;
        case 851:
            StartMuzzleShot();
            return true;
        case 852:
            StartDrainShot();
            return true;
        case 854:
            StartCloud();
            return true;
        case 855:
            StartExplodingShot();
            return true;
        case 856:
            StartLauncher();
            return true;
        case 857:
            StartFallingLance();
            return true;
        case 858:
            StartSpiralOrb();
            return true;
        default:
            return false;
    }
}

// True means only that the action was matched: the routine called may already have ended the
// object through Die.
bool GorbulObject::UpdateSpellCardObject() {
    switch (action) {
        // One update serves both: RunCurlingOrb parts them by action once sequenceElapsed reaches
        // 90.
        case 850:
        case 853:
            UpdateCurlingOrb();
            return true;
        case 851:
            UpdateMuzzleShot();
            return true;
        case 852:
            UpdateDrainShot();
            return true;
        case 854:
            UpdateCloud();
            return true;
        case 855:
            UpdateExplodingShot();
            return true;
        case 856:
            UpdateLauncherOrb();
            return true;
        case 857:
            UpdateFallingLance();
            return true;
        // Unlike the other updates here, this one makes no Struck check before its switch.
        case 858:
            UpdateSpiralOrb();
            return true;
        default:
            return false;
    }
}
