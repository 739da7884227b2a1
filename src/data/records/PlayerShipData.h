#pragma once

#include "base/JsonFields.h"
#include "data/records/ShipData.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvex {

/// One owned ship as it is stored: a hull's key and a component id for each slot.
struct PlayerShipData {
    PlayerShipData() = default;
    /// Only in the running game. A new build, named after its size class and numbered among the player's.
    explicit PlayerShipData(const ShipData& data);

    std::string Name;
    /// GUID text, by which fleets and slots refer to the build.
    std::string UniqueID;
    std::string TemplateID;
    int ShipLevel = 0;
    RangeTactic MovementTactic = RangeTactic::CloseRange;
    /// Component names, as saves of version 0 have them; read only to convert.
    std::vector<std::string> AssignedComponentsIDs;
    std::vector<int> AssignedComponentIntegerIDs;

    /// Empty slots count too.
    int CommandPoints() const;
    /// The working ship as `ToShipData` left it, or null.
    const std::shared_ptr<ShipData>& GetCachedShipData() const { return _cachedShipData; }
    /// Takes the working ship's components, tactic and level into the build.
    void ApplyChanges();
    /// Whether the hull and the level exist, the reactors power the components and the hull carries them.
    /// A loadout shorter than the hull is cleared first.
    bool IsShipValid(const Catalogue& catalogue, const DataHolder& tables);

    // Only in the running game: these use its catalogue and its tables.
    bool IsShipValid();
    /// The working ship, set to this build. Edits to it count only after `ApplyChanges`. Null for an unknown hull.
    std::shared_ptr<ShipData> ToShipData();

    void Fields(Base::JsonFields& fields);

private:
    void ConvertIDs(const Catalogue& catalogue, const ShipData& hull);

    std::shared_ptr<ShipData> _cachedShipData;
};

/// An authored build.
struct PlayerShipDataHolder {
    int ShipSize = 0;
    std::shared_ptr<PlayerShipData> ship;

    /// Logs the build's JSON.
    void PrintJSON() const;

    void Fields(Base::JsonFields& fields);
};

} // namespace Quorvex
