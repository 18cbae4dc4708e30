// The dispatch of the objects of Gorbul's skills to the files of their families.
#include "fighters/gorbul/gorbul_object.h"

// Routes an object by its action number to the handler of its skill family, once to set it up and
// then to advance it. Both switches list the same nine numbers, so a new family needs a case in
// each, or its objects would start without updating.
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
        case 815:
            StartBeam();
            return true;
        case 816:
            StartLance();
            return true;
        case 820:
            StartRingOrb();
            return true;
        case 821:
            StartCore();
            return true;
        case 825:
            StartRushFlash();
            return true;
        case 826:
            StartSweepFlash();
            return true;
        // Numbers in the gaps, such as 813 or 822, end here with the object untouched.
        default:
            return false;
    }
}

// True means only that the action matched: a seed that dies inside UpdateSeed still returns true.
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
        case 815:
            UpdateBeam();
            return true;
        case 816:
            UpdateLance();
            return true;
        case 820:
            UpdateRingOrb();
            return true;
        case 821:
            UpdateCore();
            return true;
        case 825:
            // This handler sets skillIndex, which StartRushFlash leaves alone.
            UpdateRushFlash();
            return true;
        case 826:
            UpdateSweepFlash();
            return true;
        default:
            return false;
    }
}
