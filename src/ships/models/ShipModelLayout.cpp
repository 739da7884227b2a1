/*
 * Puts a ship's model together from its hull shape. The hull's mesh goes on the object itself; the
 * outline, the collider, the drive point, the nozzles and the trails become children. `Build`
 * stores each part in the model as it goes, and later steps rely on the earlier ones.
 */
#include "ships/models/ShipModel.h"

#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "ships/ShipLayers.h"
#include "ships/ShipTuning.h"
#include "ships/models/HullShape.h"
#include "ships/models/ShipDriveEffects.h"

namespace Quorvex {
namespace {

Engine::Transform& AddMount(Engine::Object& model, std::string name, const HullShape::Mount& mount) {
    Engine::Transform& transform = model.AddChild(std::move(name)).GetTransform();
    transform.SetLocalPosition(mount.Position);
    // The width becomes the scale, so that an effect attached here grows with its nozzle.
    transform.SetLocalScale(mount.Width);
    return transform;
}

ShipDriveEffects& AddDriveEffects(Engine::Object& model, const HullShape& shape, const ShipTuning& tuning) {
    constexpr float TrailTaper = 0.3f;
    auto& effects = model.Add<ShipDriveEffects>();
    effects.DefaultEffect = tuning.DefaultPlume;
    effects.FTLDrivePoint = AddMount(model, "DrivePoint", shape.DrivePoint);
    for (const HullShape::Mount& mount : shape.DriveMounts) {
        effects.DriveEffectTransforms.emplace_back(AddMount(model, "Nozzle", mount));
    }
    for (const HullShape::Mount& mount : shape.Trails) {
        auto& trail = AddMount(model, "Trail", mount).GetObject().Add<Engine::TrailRenderer>();
        trail.Lifetime = tuning.TrailSeconds;
        trail.StartWidth = mount.Width;
        // A trail that starts 2 wide ends 0.6 wide.
        trail.EndWidth = mount.Width * TrailTaper;
        effects.Trails.emplace_back(trail);
    }
    return effects;
}

} // namespace

ShipModel& ShipModel::Build(Engine::Object& object, const HullShape& shape) {
    const ShipTuning& tuning = ShipTuning::Get();
    auto& model = object.Add<ShipModel>();
    model._hull = object.Add<Engine::MeshRenderer>(shape.Mesh);
    // The levels and the outline material have to be in place before `ConfigureOutline`, which
    // uses both.
    model._hull->DetailLevels = shape.DetailLevels;
    model.OutlineMat = Engine::Material::Outline(Engine::Color::White(), tuning.OutlineWidth);
    model.ConfigureOutline(shape.OutlineMesh);

    // On a child of its own, so that the collider's layer can differ from that of the hull's
    // object.
    Engine::Object& collider = object.AddChild("Collider");
    collider.SetLayer(ShipLayers::Ship);
    model.Collider = collider.Add<Engine::BoxCollider>(shape.Collider.Size(), shape.Collider.Center());

    model.ShipDriveEffects = AddDriveEffects(object, shape, tuning);
    // Colours the trails that `AddDriveEffects` has just made; any earlier there would be none to
    // reach.
    model.SetTrailColor(tuning.DefaultPlume.Color);
    return model;
}

} // namespace Quorvex
