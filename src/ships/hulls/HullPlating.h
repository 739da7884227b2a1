#pragma once

#include "base/Random.h"
#include "engine/render/MeshBuilder.h"
#include "ships/hulls/HullRecipe.h"

namespace Quorvex {

using HullRing = std::vector<Engine::Vector3>;

/// A four-cornered stretch of a hull's surface. `u` runs along the loft and `v` across it, both from 0 to 1.
struct HullPatch {
    Engine::Vector3 At(float u, float v) const;
    HullPatch Part(float fromU, float toU, float fromV, float toV) const;
    HullPatch Raised(float height) const;
    float Length() const;
    float Width() const;
    /// How far its two triangles may stray from the smooth surface between its corners.
    float Twist() const;

    /// At (0, 0), (1, 0), (1, 1) and (0, 1).
    std::array<Engine::Vector3, 4> Corners;
    /// Outwards.
    Engine::Vector3 Normal;
};

/// Covers the faces of a hull with panels and their details, and gathers them into a mesh.
class HullPlating {
public:
    enum class Level { Fine, Coarse };

    /// Nothing is raised within `Radius` of a socket, as seen from above.
    struct Socket {
        Engine::Vector3 Position;
        float Radius = 0;
    };

    HullPlating(const HullRecipe& recipe, const HullStyle& style, Level level, std::span<const Socket> sockets = {});

    void Cover(const HullPatch& patch, const HullCoat& coat);
    /// Closes the end of a loft, which faces `outwards`.
    void Cap(const HullRing& ring, Engine::Vector3 outwards, std::optional<HullPaint> mouth = {});
    /// Closes a loft where it broke: jagged and glowing.
    void Tear(const HullRing& ring, Engine::Vector3 outwards);
    void AddNozzle(const HullNozzle& nozzle);
    void AddSocket(const Socket& socket);

    /// What was added since the last call.
    Engine::MeshPtr Take();

private:
    void Use(HullPaint paint);
    void AddFace(std::span<const Engine::Vector3> corners, Engine::Vector3 outwards);
    void AddDetail(const HullPatch& panel, const HullCoat& coat);
    void AddDecal(const HullPatch& panel, const HullPatch& part);
    void AddBlock(const HullPatch& foot, float height, float bevel);
    void AddGreebles(const HullPatch& panel, HullPaint paint);
    void AddWindows(const HullPatch& panel);
    bool IsUnderSocket(const HullPatch& patch) const;

    const HullRecipe& _recipe;
    const HullStyle& _style;
    Level _level;
    std::span<const Socket> _sockets;
    Engine::MeshBuilder _builder;
    /// Its own, so that a hull always looks the same and a battle's draws stay untouched.
    Base::Random _random{1};
};

/// The mean of the corners.
Engine::Vector3 MiddleOf(std::span<const Engine::Vector3> corners);

} // namespace Quorvex
