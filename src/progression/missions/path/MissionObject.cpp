/*
 * Fills a battle's node and opens the battle panel for it on a tap. SetData has to come before
 * Activate, which passes on the stored mission and journey.
 */
#include "progression/missions/path/MissionObject.h"

#include "core/ui/Kit.h"
#include "data/records/JournyData.h"
#include "progression/missions/MissionSceneManager.h"
#include "progression/missions/PlanetPortraits.h"
#include "progression/missions/panels/MissionBattleSegment.h"

namespace Quorvex {

void MissionObject::SetData(std::shared_ptr<const Quorvex::MissionData> mission,
                            std::shared_ptr<const Quorvex::JournyData> journey, int number) {
    MissionData = std::move(mission);
    JourneyData = std::move(journey);
    _MissionObjectIDCount->SetText(std::to_string(number));
    // Read through the member, as the parameter has been moved from. The mission and its world
    // must not be null.
    _IconImage->SetSprite(PlanetPortraits::Instance->Of(MissionData->WorldData->PlanetIndex));
    Kit::SetKey(*_NameText, MissionData->Name);
}

void MissionObject::Activate() {
    // The panel gets the state the node has at this moment.
    MissionSceneManager::Instance->BattleSegment->SetData(MissionData, JourneyData, CurrentState);
    Selected = this;
}

} // namespace Quorvex
