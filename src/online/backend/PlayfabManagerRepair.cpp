// Brings an account without a save version up to what a new player starts with.

#include "online/backend/PlayfabManager.h"

#include "battle/opponents/BotAutomaticConfigurator.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"

namespace Quorvex {
namespace {

// Brings ships, slots, the first fleet and the coins of an account that has no stored game version
// up to the starting equipment. Ships are added before the fleet is filled, because placing a
// starter needs the id of a ship the profile already owns. Both steps go by index into the starter
// positions. If the fleet was short or the player owns no more ships than there are starters, the
// flag is set that makes SaveAfterLogin store the result.
constexpr std::size_t Starters = PersistentData::StarterPositions.size();
/// A player with more slots has sold the starters by choice.
constexpr std::size_t MostSlotsToRefill = 5;
// The limit is inclusive: 9999 coins become 15000, while 10000 stay as they are.
constexpr int MostCoinsToTopUp = 9999;
constexpr int ToppedUpCoins = 15000;

/// The slot at `index` if that is free; else any free one, or a new one.
Slot& FreeSlot(std::vector<Slot>& slots, std::size_t index) {
    if (index < slots.size() && slots[index].AssignedID.empty()) {
        return slots[index];
    }
    const auto free = std::ranges::find(slots, "", &Slot::AssignedID);
    // A new slot can move the others in memory, so use the returned reference before the vector
    // grows again.
    return free != slots.end() ? *free : slots.emplace_back();
}

// Counts on from the ships already owned: with two ships and three starters only index 2 runs, so
// nothing is added twice.
void AddMissingStarters(PlayerData& player, PlayerDataPublic& profile) {
    for (std::size_t index = profile.PlayerShips.size(); index < Starters; ++index) {
        const auto hull = GameDataManager::Instance->FindTemplateByID(Catalogue::StarterHullID)->GetCopy();
        hull->ShipLevel = 0;
        BotAutomaticConfigurator::AutoEquip(*hull, player);
        const auto ship = std::make_shared<PlayerShipData>(*hull);
        profile.PlayerShips.push_back(ship);
        FreeSlot(player.ShipSlots, index).AssignedID = ship->UniqueID;
    }
}

void PlaceStarters(const PlayerDataPublic& profile, std::vector<ShipInFleetData>& placed) {
    // The player may own fewer ships than there are starters, since the refill is skipped above
    // five slots.
    for (std::size_t index = 0; index < std::min(Starters, profile.PlayerShips.size()); ++index) {
        const std::string& id = profile.PlayerShips[index]->UniqueID;
        if (std::ranges::find(placed, id, &ShipInFleetData::ShipDataUniqueID) != placed.end()) {
            continue;
        }
        Vector3 position = PersistentData::StarterPositions[index];
        if (std::ranges::find(placed, position, &ShipInFleetData::LocalPosition) != placed.end()) {
            // Counts from the other end: if the place of index 0 is taken, the ship gets the last
            // starter position.
            position = PersistentData::StarterPositions[Starters - 1 - index];
        }
        placed.push_back({position, id});
    }
}

} // namespace

void PlayfabManager::ConvertFromOlderVersion() {
    PlayerData& player = Player();
    PlayerDataPublic& profile = *Records().PlayerDataPublic;
    if (player.ShipSlots.size() <= MostSlotsToRefill) {
        AddMissingStarters(player, profile);
    }
    if (profile.PlayerFleeets.empty()) {
        profile.PlayerFleeets.push_back(std::make_shared<FleetConfigurationData>(true));
    }
    std::vector<ShipInFleetData>& placed = profile.PlayerFleeets.front()->ShipsList;
    // Must be read before PlaceStarters, which lengthens the same list; the condition for the
    // coins and the save asks how the fleet was found.
    const bool fleetWasShort = placed.size() < Starters;
    if (fleetWasShort) {
        PlaceStarters(profile, placed);
    }
    if (fleetWasShort || profile.PlayerShips.size() <= Starters) {
        if (player.Coins <= MostCoinsToTopUp) {
            player.SetCoins(ToppedUpCoins);
        }
        UpdateDataAfterLoginFlag = true;
    }
}

} // namespace Quorvex
