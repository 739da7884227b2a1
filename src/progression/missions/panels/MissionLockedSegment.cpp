/*
 * Names a locked journey and the level it requires, both read from the journey's record, and then
 * opens the panel in place of the current one.
 */
#include "progression/missions/panels/MissionLockedSegment.h"

#include "core/localization/Localization.h"
#include "data/records/JournyData.h"
#include "engine/ui/Text.h"

namespace Quorvex {

void MissionLockedSegment::SetData(std::shared_ptr<const JournyData> journey) {
    _journyData = std::move(journey);
    _JourneyNameText->SetText(Localization::GetText(_journyData->Name));
    _LockedText->SetText(Localization::Format("UNLOCKS AT LEVEL {0}", _journyData->RequiredLevel));
    Activate();
}

} // namespace Quorvex
