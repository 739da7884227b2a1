/*
 * Prices, validates and stores one owned ship. A loadout may arrive as component names or as
 * integer ids; validation brings it to ids, one for each slot of the hull, before the catalogue
 * judges the fit. Edits made on the cached working ship return through `ApplyChanges`.
 */
#include "data/records/PlayerShipData.h"

#include "base/Log.h"
#include "data/records/Catalogue.h"

namespace Quorvex {

int PlayerShipData::CommandPoints() const {
    // Names count only until ids exist. Ids {101, -1, -1, 102} make 4 slots, or 40 points.
    const std::size_t slots =
        AssignedComponentIntegerIDs.empty() ? AssignedComponentsIDs.size() : AssignedComponentIntegerIDs.size();
    return static_cast<int>(slots) * CommandPointsPerSlot;
}

void PlayerShipData::ApplyChanges() {
    // Without a working ship there are no edits to take, and the build stays as it is.
    if (_cachedShipData) {
        AssignedComponentIntegerIDs = _cachedShipData->ComponentIDs();
        MovementTactic = _cachedShipData->MovementTactic;
        ShipLevel = _cachedShipData->ShipLevel;
    }
}

bool PlayerShipData::IsShipValid(const Catalogue& catalogue, const DataHolder& tables) {
    const ShipData* hull = catalogue.FindTemplate(TemplateID);
    if (!hull) {
        return false;
    }
    // This rewrites the stored ids, which is why the check is not const.
    ConvertIDs(catalogue, *hull);
    return catalogue.IsFitValid(AssignedComponentIntegerIDs, ShipLevel, tables);
}

void PlayerShipData::ConvertIDs(const Catalogue& catalogue, const ShipData& hull) {
    std::vector<int>& ids = AssignedComponentIntegerIDs;
    // Noted before `assign`, which would make the list look as if it had held ids.
    const bool hadIDs = !ids.empty();
    // On a hull of 4 slots, {101, 102} becomes four empty slots, and names are not consulted. A
    // longer list is kept.
    if (ids.size() < hull.Fields.size()) {
        ids.assign(hull.Fields.size(), EmptySlot);
    }
    if (hadIDs) {
        return;
    }
    // Surplus names are ignored, and slots without a name stay empty.
    for (std::size_t i = 0; i < std::min(ids.size(), AssignedComponentsIDs.size()); ++i) {
        ids[i] = catalogue.ComponentIDOf(AssignedComponentsIDs[i]);
    }
}

void PlayerShipData::Fields(Base::JsonFields& fields) {
    fields("Name", Name, Base::NullIfEmpty);
    fields("UniqueID", UniqueID, Base::NullIfEmpty);
    fields("TemplateID", TemplateID, Base::NullIfEmpty);
    JSON_MEMBERS(fields, ShipLevel, MovementTactic);
    fields("AssignedComponentsIDs", AssignedComponentsIDs, Base::NullIfEmpty);
    fields("AssignedComponentIntegerIDs", AssignedComponentIntegerIDs, Base::NullIfEmpty);
    fields.Computed("CommandPoints", CommandPoints());
}

void PlayerShipDataHolder::PrintJSON() const {
    Base::Log::Info("{}", Base::ToJsonText(ship));
}

void PlayerShipDataHolder::Fields(Base::JsonFields& fields) {
    fields("ShipSize", ShipSize);
    fields("ship", ship, Base::Required);
}

} // namespace Quorvex
