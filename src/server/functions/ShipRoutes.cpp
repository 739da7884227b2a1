/*
 * Handles the calls that buy, sell, rebuild and place ships, and those that sell research, slots
 * and auto-equipping. Ships and fleets live in the public record, while coins, slots and research
 * live in the private one, so buying and selling a ship changes both. A slot's AssignedID and a
 * fleet's ShipDataUniqueID refer to a ship by its UniqueID, and the handlers have to keep these
 * references in step with the list of ships. Apart from the tutorial's gift, a price that the
 * client sends has to agree with the tables.
 */
#include "protocol/ShipFunctions.h"
#include "server/Routes.h"
#include "server/functions/Economy.h"
#include "server/functions/StoredRecord.h"

#include <algorithm>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

/// The tutorial may give away the hull that joins the two starting ships.
constexpr std::size_t ShipsAfterTutorial = 3;

// One price serves both ways: SellShip credits the same amount that BuyShip charges for the hull.
int HullPrice(const DataHolder& tables, std::string_view templateID) {
    const TemplateShipStatsData* hull = tables.FindTemplateStats(templateID);
    Require(hull != nullptr, "There is no such hull.");
    return hull->CoinPrice;
}

// The template has to match as well as the id, so a build cannot turn an owned ship into another
// hull. The reference stays good only while the record's own list still holds the ship.
PlayerShipData& OwnedShip(const PlayerDataPublic& player, std::string_view shipID, std::string_view templateID) {
    const std::shared_ptr<PlayerShipData> ship = player.FindShip(shipID);
    Require(ship && ship->TemplateID == templateID, "You own no such ship.");
    return *ship;
}

/// Stores a new build of an owned ship, at most `levelsOnOffer` above the old one, and tells whether its level rose.
/// A client that lost the answer to an upgrade is behind: it keeps the level that it paid for.
bool ReplaceBuild(Context& context, const PlayerShipData& build, int levelsOnOffer) {
    PublicRecord profile(context);
    PlayerShipData& ship = OwnedShip(*profile, build.UniqueID, build.TemplateID);
    // Read before the assignment below, which overwrites the level.
    const int oldLevel = ship.ShipLevel;
    // With one level on offer and an old level of 4, a build at 5 passes and one at 6 is refused.
    // A build at 3 passes too, and its level is put back to 4 below.
    Require(context.Tables.HasShipLevel(build.ShipLevel) && build.ShipLevel - levelsOnOffer <= oldLevel,
            "The ship's level is wrong.");
    ship = build;
    ship.ShipLevel = std::max(oldLevel, build.ShipLevel);
    RequireBounded(*profile);
    profile.Save();
    return build.ShipLevel > oldLevel;
}

SellShipResult SellShip(Context& context, const SellShipArguments& arguments) {
    const std::string& id = arguments.shipID;
    PublicRecord profile(context);
    PrivateRecord player(context);
    // Ownership and price are settled before the erasing below, which removes the ship that both
    // are read from.
    Credit(player->Coins, HullPrice(context.Tables, OwnedShip(*profile, id, arguments.templateID).TemplateID));

    std::erase_if(profile->PlayerShips, [&](const auto& ship) { return ship->UniqueID == id; });
    // A fleet that kept the sold id would place a ship that the player no longer owns, which
    // AddFleet refuses to store.
    for (const auto& fleet : profile->PlayerFleeets) {
        std::erase_if(fleet->ShipsList, [&](const ShipInFleetData& placed) { return placed.ShipDataUniqueID == id; });
    }
    // The slot stays the player's. Clearing its id frees it for another ship, since BuyShip looks
    // for an empty AssignedID.
    for (Slot& slot : player->ShipSlots) {
        if (slot.AssignedID == id) {
            slot.AssignedID.clear();
        }
    }
    profile.Save();
    player.Save();
    return {.coins = player->Coins};
}

BuyShipResult BuyShip(Context& context, const BuyShipArguments& arguments) {
    const PlayerShipData& ship = arguments.playerShipData;
    PublicRecord profile(context);
    PrivateRecord player(context);
    Require(arguments.currencyType == CurrencyType::Coins, "Hulls are sold for coins.");
    // Slots, fleets and FindShip tell ships apart by this id alone, so it must be neither empty
    // nor in use.
    Require(!ship.UniqueID.empty() && !profile->FindShip(ship.UniqueID), "The ship needs an id of its own.");
    Require(ship.ShipLevel == 0, "The ship's level is wrong.");
    // Checked before the index is used: with 3 slots, 0 to 2 pass.
    Require(arguments.slotIndex >= 0 && arguments.slotIndex < std::ssize(player->ShipSlots), "You own no such slot.");
    Slot& slot = player->ShipSlots[arguments.slotIndex];
    Require(slot.AssignedID.empty(), "The slot is taken.");

    // Looked up even for a gift, so that an unknown hull is refused at any price.
    const int price = HullPrice(context.Tables, ship.TemplateID);
    // With two ships, a sent price of 0 makes the third one free. With three ships, the same 0 is
    // compared with the hull's price.
    const bool isTutorialGift = arguments.price == 0 && profile->PlayerShips.size() < ShipsAfterTutorial;
    Charge(player->Coins, arguments.price, isTutorialGift ? 0 : price);
    slot.AssignedID = ship.UniqueID;
    profile->PlayerShips.push_back(std::make_shared<PlayerShipData>(ship));
    // Runs after the ship has joined the list, so that the bounds are checked on the record as it
    // will be saved.
    RequireBounded(*profile);
    profile.Save();
    player.Save();
    return {.currencyValue = player->Coins};
}

BuyResearchResult BuyResearch(Context& context, const BuyResearchArguments& arguments) {
    const ShipComponentData* component = context.Catalogue.FindComponent(arguments.researchID);
    Require(component != nullptr, "There is no such component.");
    PrivateRecord player(context);
    // A client that lost the first answer asks again; it is not charged twice.
    if (!player->HasResearch(component->ID)) {
        Charge(player->Coins, arguments.price, component->GetPrice(context.Tables));
        player->AddResearch(component->ID);
        player.Save();
    }
    return {.currencyValue = player->Coins};
}

BuyShipUpgradeResult BuyShipUpgrade(Context& context, const BuyShipUpgradeArguments& arguments) {
    PrivateRecord player(context);
    // ReplaceBuild saves the public record itself. It returns false when the level did not rise,
    // and then the new build is stored without a charge. The price is that of the level reached:
    // going from 4 to 5 costs the CoinPrice of level 5.
    if (ReplaceBuild(context, arguments.playerShipData, 1)) {
        Charge(player->Coins, arguments.price,
               context.Tables.GetUpgradeStats(arguments.playerShipData.ShipLevel).CoinPrice);
        player.Save();
    }
    return {.coins = player->Coins};
}

AddShipResult AddShip(Context& context, const AddShipArguments& arguments) {
    // With no levels on offer the ship can be refitted but not raised, so the result is false and
    // is not needed.
    ReplaceBuild(context, arguments.playerShipData, 0);
    return {};
}

AddFleetResult AddFleet(Context& context, const AddFleetArguments& arguments) {
    PublicRecord profile(context);
    // The front element is replaced below, and front() needs a list that is not empty. Fleets
    // after the first are left as they are.
    if (profile->PlayerFleeets.empty()) {
        profile->PlayerFleeets.emplace_back();
    }
    const auto fleet = std::make_shared<FleetConfigurationData>(ReadRecord<FleetConfigurationData>(arguments.data));
    profile->PlayerFleeets.front() = fleet;
    RequireBounded(*profile);
    for (const ShipInFleetData& placed : fleet->ShipsList) {
        Require(profile->FindShip(placed.ShipDataUniqueID) != nullptr, "You own no such ship.");
    }
    profile.Save();
    return {};
}

BuyShipSlotResult BuyShipSlot(Context& context, const BuyShipSlotArguments& arguments) {
    const std::vector<int>& prices = context.Tables.ShipSlotPrices;
    PrivateRecord player(context);
    // The number of slots owned is also the index of the next price: with 4 slots, prices[4] is
    // charged. This check keeps that index within the list.
    Require(player->ShipSlots.size() < prices.size(), "You own every slot.");
    Charge(player->Coins, arguments.price, prices[player->ShipSlots.size()]);
    player->ShipSlots.emplace_back();
    player.Save();
    return {.currency = player->Coins};
}

/// The client does not say which ship it fits, so the price must suit one of the player's.
AutoEquipResult AutoEquip(Context& context, const AutoEquipArguments& arguments) {
    PublicRecord profile(context);
    const auto costsThePrice = [&](const std::shared_ptr<PlayerShipData>& ship) {
        const ShipData* hull = context.Catalogue.FindTemplate(ship->TemplateID);
        // A hull with 5 fields at a slot price of 100 costs 500. A ship whose template is not in
        // the catalogue matches no price.
        return hull && std::ssize(hull->Fields) * context.Tables.AutoEquipSlotPrice == arguments.price;
    };
    Require(std::ranges::any_of(profile->PlayerShips, costsThePrice), "The price is wrong.");
    PrivateRecord player(context);
    Debit(player->Coins, arguments.price);
    player.Save();
    return {.coins = player->Coins};
}

} // namespace

void AddShipRoutes(Routes& routes) {
    routes.AddFunction(SellShip);
    routes.AddFunction(BuyShip);
    routes.AddFunction(BuyResearch);
    routes.AddFunction(BuyShipUpgrade);
    routes.AddFunction(AddShip);
    routes.AddFunction(AddFleet);
    routes.AddFunction(BuyShipSlot);
    routes.AddFunction(AutoEquip);
}

} // namespace Quorvex::Server
