/*
 * Copies hulls and lists their components for the catalogue's fit check.
 */
#include "data/records/ShipData.h"

#include "data/records/Catalogue.h"

namespace Quorvex {

std::shared_ptr<ShipData> ShipData::GetCopy() const {
    // Slots are held by value, so the copy gets its own; `TemplateID` and `PlayerShipID` are kept.
    auto copy = std::make_shared<ShipData>(*this);
    copy->ID = 0;
    copy->Name = "New Ship";
    return copy;
}

std::vector<int> ShipData::ComponentIDs() const {
    std::vector<int> ids;
    ids.reserve(Fields.size());
    for (const ShipFieldData& field : Fields) {
        // Empty slots are included, so each index still matches its slot.
        ids.push_back(field.AssignedComponentDataIntegerID);
    }
    return ids;
}

bool ShipData::IsShipValid(const Catalogue& catalogue, const DataHolder& tables) const {
    return catalogue.IsFitValid(ComponentIDs(), ShipLevel, tables);
}

} // namespace Quorvex
