/*
 * Reads the values that its subclasses' flights share, and puts the exit at the agent's
 * destination with the ship's present heading.
 */
#include "ships/drives/FlightDriveComponent.h"

#include "ships/ShipAgent.h"

namespace Quorvex {

void FlightDriveComponent::Fields(Base::JsonFields& fields) {
    FTLDriveComponent::Fields(fields);
    JSON_MEMBERS(fields, _Speed, _DelayTime, _DelayToExit, _SpeedCurve);
    RequirePositive(fields, "_Speed", _Speed);
    RequirePositiveCurve(fields, "_SpeedCurve", _SpeedCurve);
}

FTLDriveComponent::Point FlightDriveComponent::GetExitPoint() const {
    return {_ownerShip->ShipAgent->Destination, ShipTransform().Forward()};
}

} // namespace Quorvex
