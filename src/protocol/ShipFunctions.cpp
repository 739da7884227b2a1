#include "protocol/ShipFunctions.h"

#include <algorithm>

namespace Quorvex::Protocol {

namespace {

/// As an argument a ship leads with its command points, which come last in a stored record.
void ListShip(Base::JsonFields& fields, PlayerShipData& ship) {
    constexpr std::string_view name = "playerShipData";
    if (fields.IsReading()) {
        fields(name, ship, Base::Required);
        return;
    }
    Base::Json written = Base::ToJson(ship, Base::EnumsByName);
    std::vector<Base::JsonMember>& members = written.EditMembers();
    std::rotate(members.begin(), members.end() - 1, members.end());
    fields(name, written);
}

} // namespace

void BuyShipArguments::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, price, currencyType);
    ListShip(fields, playerShipData);
    JSON_MEMBERS(fields, slotIndex);
}

void BuyShipUpgradeArguments::Fields(Base::JsonFields& fields) {
    ListShip(fields, playerShipData);
    JSON_MEMBERS(fields, price);
}

void AddShipArguments::Fields(Base::JsonFields& fields) {
    ListShip(fields, playerShipData);
}

} // namespace Quorvex::Protocol
