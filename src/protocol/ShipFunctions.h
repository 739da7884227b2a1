/*
 * Pairs the arguments and results of calls that trade ships, store builds and fleets, and buy
 * research and slots. Most records list their fields in place, but the three that send a whole
 * ship declare `Fields` here and define it in the source file, where a shared helper reorders the
 * ship's members on writing. Replies report balances or success and never send a ship back.
 */
#pragma once

// Server functions for ships, fleets, research and slots. Results hold totals.

#include "data/records/Enums.h"
#include "data/records/PlayerShipData.h"
#include "protocol/Codec.h"

namespace Quorvex::Protocol {

struct SellShipResult {
    bool success = false;
    int coins = 0;
    JSON_FIELDS(success, coins)
};

struct SellShipArguments {
    static constexpr std::string_view FunctionName = "SellShip";
    using Result = SellShipResult;

    std::string shipID;
    std::string templateID;
    JSON_FIELDS(shipID, templateID)
};

struct BuyShipResult {
    // Does not say which currency it counts: it belongs to the `currencyType` that was sent. After
    // a purchase in `Coins`, a reply of 300 means 300 coins.
    int currencyValue = 0;
    bool success = false;
    JSON_FIELDS(currencyValue, success)
};

struct BuyShipArguments {
    static constexpr std::string_view FunctionName = "BuyShip";
    using Result = BuyShipResult;

    int price = 0;
    CurrencyType currencyType = CurrencyType::Coins;
    PlayerShipData playerShipData;
    int slotIndex = 0;

    // Puts the ship between `currencyType` and `slotIndex`. Writing moves the ship's last member
    // to the front of a JSON copy, so a, b, c goes out as c, a, b and the ship itself is
    // unchanged; reading requires the ship to be present.
    void Fields(Base::JsonFields& fields);
};

struct BuyResearchResult {
    // Neither this reply nor the arguments name the currency, so the caller has to know it.
    int currencyValue = 0;
    bool success = false;
    JSON_FIELDS(currencyValue, success)
};

struct BuyResearchArguments {
    static constexpr std::string_view FunctionName = "BuyResearch";
    using Result = BuyResearchResult;

    int price = 0;
    int researchID = 0;
    JSON_FIELDS(price, researchID)
};

struct BuyShipUpgradeResult {
    int coins = 0;
    bool success = false;
    JSON_FIELDS(coins, success)
};

struct BuyShipUpgradeArguments {
    static constexpr std::string_view FunctionName = "BuyShipUpgrade";
    using Result = BuyShipUpgradeResult;

    /// At its new level.
    PlayerShipData playerShipData;
    int price = 0;

    // Here the ship comes before the price, the reverse of `BuyShipArguments`.
    void Fields(Base::JsonFields& fields);
};

struct AddShipResult {
    bool success = false;
    JSON_FIELDS(success)
};

/// Stores the build of a ship that the player owns.
struct AddShipArguments {
    static constexpr std::string_view FunctionName = "AddShip";
    using Result = AddShipResult;

    PlayerShipData playerShipData;

    void Fields(Base::JsonFields& fields);
};

struct AddFleetResult {
    bool success = false;
    std::string debug;
    JSON_FIELDS(success, debug)
};

/// Replaces the fleet in use.
struct AddFleetArguments {
    static constexpr std::string_view FunctionName = "AddFleet";
    using Result = AddFleetResult;

    /// The JSON text of a `FleetConfigurationData`.
    std::string data;
    // The fleet travels as one string with its quotes escaped, so the receiver parses twice.
    JSON_FIELDS(data)
};

struct BuyShipSlotResult {
    bool success = false;
    int currency = 0;
    JSON_FIELDS(success, currency)
};

struct BuyShipSlotArguments {
    static constexpr std::string_view FunctionName = "BuyShipSlot";
    using Result = BuyShipSlotResult;

    int price = 0;
    JSON_FIELDS(price)
};

// Does not tell what was equipped; a caller that shows the ships needs another source for that.
struct AutoEquipResult {
    int coins = 0;
    bool success = false;
    std::string error;
    JSON_FIELDS(coins, success, error)
};

struct AutoEquipArguments {
    static constexpr std::string_view FunctionName = "AutoEquip";
    using Result = AutoEquipResult;

    int price = 0;
    JSON_FIELDS(price)
};

} // namespace Quorvex::Protocol
