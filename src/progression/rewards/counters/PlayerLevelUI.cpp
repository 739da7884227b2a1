/*
 * Shows the player's level as text and the progress within it as a bar. The bar is recomputed
 * every frame, but the text changes only through Refresh, so a change of level needs RefreshAll.
 */
#include "progression/rewards/counters/PlayerLevelUI.h"

#include "core/localization/Localization.h"
#include "core/ui/Meter.h"
#include "data/PersistentData.h"
#include "engine/ui/Text.h"

namespace Quorvex {

void PlayerLevelUI::RefreshAll() {
    for (PlayerLevelUI* display : PersonalUtility::FindComponentsInScene<PlayerLevelUI>()) {
        if (display->IsLive()) {
            display->Refresh();
        }
    }
}

void PlayerLevelUI::Refresh() {
    _Value->SetText(Localization::Format("{0} LVL", PersistentData::Instance->AllPlayerData->PlayerDataPublic->Level));
}

void PlayerLevelUI::OnStart() {
    Refresh();
    Localization::OnLanguageChanged().Add(this, &PlayerLevelUI::Refresh);
}

void PlayerLevelUI::OnFrame() {
    const PersistentData& data = *PersistentData::Instance;
    const int level = data.AllPlayerData->PlayerDataPublic->Level;
    // Row level - 1 is where the present level starts and row level where it ends. At level 3 with
    // rows 2 and 3 at 500 and 800, an experience of 650 gives 150 / 300, half a bar.
    const int from = ClampedRow(data.DataHolder.LevelExperience, level - 1).Experience;
    const int to = ClampedRow(data.DataHolder.LevelExperience, level).Experience;
    const auto gathered = static_cast<float>(data.AllPlayerData->PlayerData.Experience - from);
    // Equal bounds would divide by zero, so the bar is shown full instead.
    _experience->SetFill(to > from ? gathered / static_cast<float>(to - from) : 1.0f);
}

} // namespace Quorvex
