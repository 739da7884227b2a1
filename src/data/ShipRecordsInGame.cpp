/*
 * Gives the records short forms of their operations, which fetch the catalogue, the tables and the
 * player from the global instances and pass them to the fuller overloads. It also names new ships
 * and fleets, and joins a saved PlayerShipData with its hull into the ShipData that the game works
 * with. The instances and the AllPlayerData must be set before the three accessors are used, as
 * these dereference them directly.
 */
#include "base/Guid.h"
#include "base/NumberFormat.h"
#include "core/localization/Localization.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/records/AllPlayerData.h"
#include "engine/ui/Sprite.h"

// The operations of the ship, component and fleet records that need the running game, which the server does not link.
namespace Quorvex {
namespace {

const GameDataManager& Game() {
    return *GameDataManager::Instance;
}

const DataHolder& Tables() {
    return PersistentData::Instance->DataHolder;
}

AllPlayerData& Player() {
    return *PersistentData::Instance->AllPlayerData;
}

} // namespace

int ShipComponentData::GetPrice() const {
    return GetPrice(Tables());
}

bool ShipComponentData::IsResearchUnlocked() const {
    return IsResearchUnlocked(Player().PlayerDataPublic->Level, Player().PlayerData);
}

std::vector<StatInfo> ShipComponentData::GetStatInfos() const {
    std::vector<StatInfo> infos;
    for (const StatValue& stat : StatValues) {
        // The dereference relies on StatDatas having a row for each stat, which CheckRules demands
        // of the catalogue.
        infos.push_back({*Game().FindStatData(stat.Stat), Base::FormatGeneral(stat.Value)});
    }
    return infos;
}

void ShipComponentData::OnBuy() const {
    Player().PlayerData.AddResearch(ID);
}

const ShipComponentData* ShipComponentReward::ShipComponentData() const {
    return Game().FindComponent(ComponentID);
}

const ShipComponentData* ShipData::ShipFieldData::AssignedComponentData() const {
    return AssignedComponentDataIntegerID > 0 ? Game().FindComponent(AssignedComponentDataIntegerID) : nullptr;
}

void ShipData::ShipFieldData::SetAssignedComponentData(const ShipComponentData* component) {
    // Compares addresses, not ids: a copy of a catalogue component, like null, is stored as
    // EmptySlot.
    const bool catalogued = component && Game().FindComponent(component->ID) == component;
    AssignedComponentDataIntegerID = catalogued ? component->ID : EmptySlot;
}

bool ShipData::IsShipValid() const {
    return IsShipValid(Game(), Tables());
}

const TemplateShipStatsData* ShipData::TemplateStats() const {
    return Tables().FindTemplateStats(TemplateID);
}

PlayerShipData::PlayerShipData(const ShipData& data)
    : UniqueID(Base::NewGuid()), TemplateID(data.TemplateID), ShipLevel(data.ShipLevel),
      MovementTactic(data.MovementTactic) {
    const auto sameClass = [&](const std::shared_ptr<PlayerShipData>& owned) {
        const ShipData* hull = Game().FindTemplate(owned->TemplateID);
        return hull && hull->SizeClass == data.SizeClass;
    };
    // Counts owned ships of the same SizeClass, whatever their template, and leaves out those
    // whose hull is unknown. With two such ships the new one becomes MK3. The mark is only a
    // label; UniqueID is what identifies the ship.
    const auto mark = 1 + std::ranges::count_if(Player().PlayerDataPublic->PlayerShips, sameClass);
    Name = fmt::format("{} MK{}", Localization::GetText(data.SizeName), mark);
    for (const ShipData::ShipFieldData& field : data.Fields) {
        const ShipComponentData* component = field.AssignedComponentData();
        // Empty slots are stored too, so that the list keeps one entry for each field of the hull.
        AssignedComponentIntegerIDs.push_back(component ? component->ID : EmptySlot);
    }
}

bool PlayerShipData::IsShipValid() {
    return IsShipValid(Game(), Tables());
}

std::shared_ptr<ShipData> PlayerShipData::ToShipData() {
    const ShipData* hull = Game().FindTemplate(TemplateID);
    if (!hull) {
        return nullptr;
    }
    // The working ship lasts as long as the assets of the scenes that show it.
    if (!_cachedShipData || !Engine::Assets::Get().Find<Engine::Sprite>(_cachedShipData->Icon)) {
        // Callers share this one object between calls, and the lines below write the saved state
        // over it each time. Changes made to those members of the working ship are lost at the
        // next call unless they are saved here first.
        _cachedShipData = hull->GetCopy();
    }
    ConvertIDs(Game(), *hull);
    ShipData& ship = *_cachedShipData;
    // The two lists may differ in length. With 5 fields and 3 saved ids, fields 3 and 4 keep what
    // the hull's copy has; surplus ids are ignored.
    for (std::size_t slot = 0; slot < std::min(ship.Fields.size(), AssignedComponentIntegerIDs.size()); ++slot) {
        ship.Fields[slot].AssignedComponentDataIntegerID = AssignedComponentIntegerIDs[slot];
    }
    ship.Name = Name;
    ship.PlayerShipID = UniqueID;
    ship.MovementTactic = MovementTactic;
    ship.ShipLevel = ShipLevel;
    return _cachedShipData;
}

std::shared_ptr<PlayerShipData> ShipInFleetData::GetPlayerShipData(const PlayerDataPublic* playerData) const {
    // Null stands for a bot's fleet, whose ships come from the catalogue side instead of a player.
    const auto& builds = playerData ? playerData->PlayerShips : Game().BotShips;
    const auto found = std::ranges::find(builds, ShipDataUniqueID, &PlayerShipData::UniqueID);
    return found == builds.end() ? nullptr : *found;
}

FleetConfigurationData::FleetConfigurationData(bool configure) {
    if (!configure) {
        return;
    }
    const PlayerDataPublic& player = *Player().PlayerDataPublic;
    UniqueID = Base::NewGuid();
    // The number is the count of fleets before this one is added: the first gets none, and a
    // player with one fleet gets "Ann's Fleet 1" for the next.
    FleetName = Localization::Format("{0}'s Fleet", player.PlayerName) + " ";
    if (!player.PlayerFleeets.empty()) {
        FleetName += std::to_string(player.PlayerFleeets.size());
    }
}

bool PlayerDataPublic::IsValid() const {
    return IsValid(Game(), Tables());
}

} // namespace Quorvex
