#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"

namespace Engine {
class Collider;
class SpriteRenderer;
} // namespace Engine

namespace Quorvex {

class ShipDriveEffects;
struct HullShape;

/// Which side's mark a ship wears. Colour alone never tells the sides apart.
enum class SideMark { None, Own, Enemy };

/// The body of a ship: its hull, outline, collider and engine effects, and the points that shots aim at.
class ShipModel : public Engine::Component {
public:
    static ShipModel& Build(Engine::Object& object, const HullShape& shape);
    /// `EnableOutline` on every model in the loaded scenes.
    static void EnableAllOutlines(bool enable);

    void EnableOutline(bool enable);
    /// Adds an outline copy of the hull that changes its level of detail with it.
    void ConfigureOutline(Engine::MeshPtr finestMesh);
    /// Colours the outline, the mark, the engines' glow, and the bands and lights of the hull and of what is mounted
    /// on it.
    void SetSideColor(Engine::Color color);
    /// Shows the side's own shape above the hull, in the side's colour; `SideMark::None` takes it away.
    void MarkSide(SideMark mark);
    SideMark Mark() const { return _markShown; }
    Engine::Color SideColor() const { return _hull->Values.SideColor; }
    /// Gives the bands of every mesh under `object` this model's side colour.
    void PaintSide(const Engine::Object& object) const;
    /// The side's colour, held below the bloom's threshold.
    Engine::Color MarkColor() const;

    void EnableTrail(bool enable);
    void SetTrailColor(Engine::Color color);
    /// For a ship that is moved in an instant.
    void ClearTrails();

    /// One of the hit points, in the ship's space.
    Engine::Vector3 RandomHitPoint() const;

    /// The wreck; may be empty.
    Engine::AssetReference<Engine::Template<Engine::Object>> SeperatedObject;
    Engine::Ref<Quorvex::ShipDriveEffects> ShipDriveEffects;
    Engine::Ref<Engine::Collider> Collider;
    std::vector<Engine::Ref<Engine::MeshRenderer>> OutlineRenderers;
    Engine::MaterialPtr OutlineMat;
    // These two are taken from the first outline when the model starts.
    Engine::MeshPtr Mesh;
    std::array<Engine::Vector3, 20> HitPointsArray;

private:
    void OnStart() override;
    void ChooseHitPoints();

    Engine::Ref<Engine::MeshRenderer> _hull;
    Engine::Ref<Engine::SpriteRenderer> _mark;
    SideMark _markShown = SideMark::None;
};

} // namespace Quorvex
