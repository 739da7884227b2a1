/*
 * Searches the loaded scenes on each call, so an `IScreen` needs no registration to be closed.
 */
#include "core/loading/ScreenManager.h"

#include "core/framework/PersonalUtility.h"
#include "core/loading/IScreen.h"

namespace Quorvex {

void ScreenManager::CloseAllScreens() {
    for (IScreen* screen : PersonalUtility::FindComponentsInScene<IScreen>()) {
        screen->Close();
    }
}

} // namespace Quorvex
