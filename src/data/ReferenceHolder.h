/*
 * Gathers ship templates, components, research categories, stats, bot ships, bot fleets and
 * picture names as plain lists in one scene component.
 */
#pragma once

#include "data/GameAssets.h"
#include "data/records/FleetConfigurationData.h"
#include "data/records/PlayerShipData.h"
#include "data/records/ShipComponentData.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Quorvex {

// Ties a stat to a name and an icon; an entry whose stat is left unset stands for Stats::Power.
struct ReferenceStatData {
    std::string Name;
    Stats Stat = Stats::Power;
    std::string Icon;
};

/// Lets a scene name entries of the catalogue and shared assets directly. It has no behaviour.
class ReferenceHolder : public Engine::Component, public GameAssets {
public:
    // The bare pointers in this list and the next two do not own their entries, which have to
    // outlive their use here.
    std::vector<const ShipDataHolder*> ShipTemplates;
    std::vector<const ShipComponentData*> ShipComponents;
    std::vector<const ResearchCateroryData*> ResearchCaterories;
    std::vector<ReferenceStatData> StatDatas;
    std::vector<std::shared_ptr<PlayerShipData>> BotShips;
    std::vector<PlayerShipDataHolder> BotShipsHolders;
    std::vector<FleetConfigurationDataHolder> BotFleets;
    std::string SunModel;
    std::string Sparks;
    std::vector<std::string> _FlagSprites;
    std::vector<std::string> _AvatarSprites;
};

} // namespace Quorvex
