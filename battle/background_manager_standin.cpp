/*
 * Defines the manager pointer as null and leaves shadows unshaped.
 */
#include "battle/background_manager_standin.h"

CBackgroundManager* CBackgroundManagerInstance = nullptr;

void CBackgroundManager::SetupShadow(CEffectSprite&) {}
