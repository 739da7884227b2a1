/*
 * Maps fleets and their placed ships to JSON, with empty ids and names marked NullIfEmpty;
 * PrintJSON logs an authored fleet through that same mapping.
 */
#include "data/records/FleetConfigurationData.h"

#include "base/Log.h"

namespace Quorvex {

void ShipInFleetData::Fields(Base::JsonFields& fields) {
    fields("LocalPosition", LocalPosition);
    fields("ShipDataUniqueID", ShipDataUniqueID, Base::NullIfEmpty);
}

void FleetConfigurationData::Fields(Base::JsonFields& fields) {
    fields("UniqueID", UniqueID, Base::NullIfEmpty);
    fields("FleetName", FleetName, Base::NullIfEmpty);
    fields("ShipsList", ShipsList);
}

void FleetConfigurationDataHolder::PrintJSON() const {
    Base::Log::Info("{}", Base::ToJsonText(fleetConfiguration));
}

} // namespace Quorvex
