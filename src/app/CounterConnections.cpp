/*
 * Lets code that knows only GameLinks refresh the currency, energy, level and avatar displays and
 * open the level-up screen.
 */
#include "app/Wiring.h"

#include "core/GameLinks.h"
#include "online/social/AvatarUI.h"
#include "progression/rewards/LevelUpScreen.h"
#include "progression/rewards/counters/CurrencyUI.h"
#include "progression/rewards/counters/EnergyBarUI.h"
#include "progression/rewards/counters/PlayerLevelUI.h"

namespace Quorvex {

void ConnectCounters() {
    GameLinks& links = GameLinks::Get();
    links.RefreshCurrencies.AddUnowned(CurrencyUI::RefreshAll);
    links.UpdateEnergyBars.AddUnowned(EnergyBarUI::UpdateAllBars);
    links.RefreshPlayerLevels.AddUnowned(PlayerLevelUI::RefreshAll);
    links.RefreshAvatar.AddUnowned(AvatarUI::RefreshAvatar);
    links.OpenLevelUpScreen = [] {
        // The instance is looked up at each call. False tells the caller that there is no such
        // screen at the moment and nothing was opened.
        if (!LevelUpScreen::Instance) {
            return false;
        }
        LevelUpScreen::Instance->Open();
        return true;
    };
}

} // namespace Quorvex
