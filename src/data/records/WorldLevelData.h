#pragma once

#include "base/JsonFields.h"
#include "base/Vector.h"
#include "data/records/PlayerDataPublic.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvex {

/// A vector as the star-system cache stores it.
struct MyVector3 {
    MyVector3() = default;
    MyVector3(const Vector3& vector) : x(vector.x), y(vector.y), z(vector.z) {}

    Vector3 Vector() const { return {x, y, z}; }

    float x = 0;
    float y = 0;
    float z = 0;

    void Fields(Base::JsonFields& fields) {
        JSON_MEMBERS(fields, x, y, z);
        fields.Computed("Vector", Vector());
    }
};

/// A placement in the world; the rotation in Euler degrees, each from 0 to 360.
struct TransformData {
    MyVector3 Position;
    MyVector3 Rotation;
    MyVector3 Scale;

    JSON_FIELDS(Position, Rotation, Scale)
};

struct AsteroidData {
    /// Of the asteroid's model.
    int Index = 0;
    Quorvex::TransformData TransformData;

    JSON_FIELDS(Index, TransformData)
};

/// One star system, with the opponent that waits there.
struct WorldLevelData {
    /// "World" and the progress level that it was made for.
    std::string WorldID;
    std::shared_ptr<Quorvex::PlayerDataPublic> PlayerDataPublic;
    /// False while the record holds only the opponent.
    bool SavedWorld = false;
    int SkyboxIndex = 0;
    /// -1 for no planet.
    int PlanetIndex = 0;
    std::optional<TransformData> PlanetTransformData;
    bool HasSun = false;
    std::optional<TransformData> SunTransformData;
    std::vector<AsteroidData> Asteroids;

    JSON_FIELDS(WorldID, PlayerDataPublic, SavedWorld, SkyboxIndex, PlanetIndex, PlanetTransformData, HasSun,
                SunTransformData, Asteroids)
};

} // namespace Quorvex
