#pragma once

#include "base/Vector.h"
#include "data/records/Enums.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvex {

class Catalogue;
struct DataHolder;
struct ShipComponentData;
struct TemplateShipStatsData;

/// The component id of a slot that holds nothing.
inline constexpr int EmptySlot = -1;
inline constexpr int CommandPointsPerSlot = 10;

/// A hull template of the catalogue, or the working copy of one stored build.
struct ShipData {
    /// One slot. Its index is its place in `Fields`.
    struct ShipFieldData {
        /// In the model's space; the rotation in Euler degrees.
        Vector3 LocalPosition{0};
        Vector3 LocalRotation{0};
        /// Where the slot's overlay sits, seen from the slot.
        Vector3 UI_FieldOffset{0};
        int AssignedComponentDataIntegerID = EmptySlot;
        FieldType FieldTypes = FieldType::Weapon;

        /// Only in the running game. Null for an empty slot and for an id that the catalogue lacks.
        const ShipComponentData* AssignedComponentData() const;
        /// Only in the running game. Anything but the catalogue's own entry empties the slot.
        void SetAssignedComponentData(const ShipComponentData* component);
    };

    /// The template's number; 0 in a copy.
    int ID = 0;
    std::string TemplateID;
    /// From 1, the smallest.
    int SizeClass = 0;
    std::string SizeName;
    /// The upgrade level, from 0.
    int ShipLevel = 0;
    /// The `UniqueID` of the build that this was made from.
    std::string PlayerShipID;
    std::string Name;
    std::vector<ShipFieldData> Fields;
    /// 0 stands for 1.
    float RigidbodyMass = 0;
    /// The footprint on the fleet grid, in cells.
    int Width = 0;
    int Height = 0;
    RangeTactic MovementTactic = RangeTactic::CloseRange;
    /// An asset id, as are the icons.
    std::string Model;
    Vector3 ModelScale{1};
    Vector3 ModelLocalPosition{0};
    Vector3 ModelLocalRotation{0};
    /// The model's whole extent along each axis.
    Vector3 ModelBounds{0};
    float ModelCameraDistance = 0;
    float ModelZoomFactor = 0;
    float ModelSizeFactor = 1;
    std::string Icon;
    std::string IconSilouette;
    /// The side of a slot's overlay in the ship editor.
    float UIFieldSize = 0;

    int CommandPoints() const { return static_cast<int>(Fields.size()) * CommandPointsPerSlot; }
    /// How many reactors automatic fitting mounts.
    int ReactorCount() const { return SizeClass + 1; }
    /// An independent record named "New Ship".
    std::shared_ptr<ShipData> GetCopy() const;
    /// The id in each slot, in slot order.
    std::vector<int> ComponentIDs() const;
    /// Whether the reactors power the components, and the hull carries their mass.
    bool IsShipValid(const Catalogue& catalogue, const DataHolder& tables) const;

    // Only in the running game: these use its catalogue and its tables.
    bool IsShipValid() const;
    /// Null when the tables have no row for this hull. Valid until the tables are replaced.
    const TemplateShipStatsData* TemplateStats() const;
};

struct ShipDataHolder {
    ShipData Data;
};

} // namespace Quorvex
