// Ships, fleets, research and slots.

#include "online/backend/BackendCall.h"

#include "data/records/FleetConfigurationData.h"
#include "data/records/PlayerData.h"
#include "protocol/ShipFunctions.h"

namespace Quorvex {

using namespace Protocol;

// Sells, buys, upgrades and adds ships, and buys research, slots and automatic equipment through
// the backend. Each function sends its arguments, waits for the answer and notifies onSuccess only
// if there is one. Where the answer carries a coin balance, it replaces the local one, so no price
// is subtracted here. Coins are the only player field written; ships, slots, fleets and research
// in the records stay as they are.
Engine::Task<> PlayfabManager::SellShip(std::shared_ptr<const ShipData> shipData, Action onSuccess, Action onFail) {
    BackendCall call(*this, "SellShip", Overlay::Normal);
    const SellShipArguments arguments{.shipID = shipData->PlayerShipID, .templateID = shipData->TemplateID};
    if (const auto result = co_await call.Execute(arguments, onFail)) {
        Player().SetCoins(result->coins);
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::BuyShip(int price, CurrencyType currencyType,
                                       std::shared_ptr<const PlayerShipData> playerShipData, int slotIndex,
                                       Action onSuccess, Action onFail) {
    BackendCall call(*this, "BuyShip", Overlay::Normal);
    // The ship is copied into the arguments only after the turn has come, so changes made to it
    // while waiting are still sent.
    co_await call.Turn();
    const BuyShipArguments arguments{
        .price = price, .currencyType = currencyType, .playerShipData = *playerShipData, .slotIndex = slotIndex};
    if (const auto result = co_await call.Execute(arguments, onFail)) {
        Player().SetCoins(result->currencyValue);
        Notify(onSuccess);
    }
}

// The answer brings only the balance; the research itself is not added to the player here.
Engine::Task<> PlayfabManager::BuyResearch(int price, int researchID, Action onSuccess, Action onFail) {
    BackendCall call(*this, "BuyResearch", Overlay::Normal);
    const BuyResearchArguments arguments{.price = price, .researchID = researchID};
    if (const auto result = co_await call.Execute(arguments, onFail)) {
        Player().SetCoins(result->currencyValue);
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::BuyShipUpgrade(std::shared_ptr<const PlayerShipData> playerShipData, int price,
                                              Action onSuccess, Action onFail) {
    BackendCall call(*this, "BuyShipUpgrade", Overlay::Normal);
    // As with buying, the wait comes before the copy; otherwise an upgrade could be sent with an
    // outdated ship.
    co_await call.Turn();
    const BuyShipUpgradeArguments arguments{.playerShipData = *playerShipData, .price = price};
    if (const auto result = co_await call.Execute(arguments, onFail)) {
        Player().SetCoins(result->coins);
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::AddShip(std::shared_ptr<const PlayerShipData> playerShipData, Action onSuccess,
                                       Action onFail) {
    BackendCall call(*this, "AddShip", Overlay::Normal);
    co_await call.Turn();
    // The answer holds nothing that is stored, so its arrival alone means success.
    if (co_await call.Execute(AddShipArguments{.playerShipData = *playerShipData}, onFail)) {
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::AddFleet(std::shared_ptr<const FleetConfigurationData> fleetData, Action onSuccess,
                                        Action onFail) {
    BackendCall call(*this, "AddFleet", Overlay::Normal);
    co_await call.Turn();
    // The fleet travels as text within the arguments, unlike ships, which are passed as records.
    // It is written after the wait and so shows the fleet as it is when sent.
    if (co_await call.Execute(AddFleetArguments{.data = Base::ToJsonText(*fleetData)}, onFail)) {
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::BuyShipSlot(int price, Action onSuccess, Action onFail) {
    BackendCall call(*this, "BuyShipSlot", Overlay::Normal);
    if (const auto result = co_await call.Execute(BuyShipSlotArguments{.price = price}, onFail)) {
        Player().SetCoins(result->currency);
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::AutoEquip(int price, Action onSuccess, Action onFail) {
    BackendCall call(*this, "AutoEquip", Overlay::Normal);
    // Handles the refusal's error first and then notifies onFail. The reference to onFail stays
    // valid because the parameter lives in the coroutine's frame while the call is awaited.
    const auto onRefused = [&onFail](const AutoEquipResult& result) {
        OnAutoEquipRefused(result.error);
        Notify(onFail);
    };
    // No ship is named in the arguments and none is changed here; only the price goes out and the
    // balance comes back.
    if (const auto result = co_await call.Execute(AutoEquipArguments{.price = price}, onRefused)) {
        Player().SetCoins(result->coins);
        Notify(onSuccess);
    }
}

} // namespace Quorvex
