/*
 * Makes hull shapes loadable as templates, one for the ship's model and one for its wreck. Both
 * loaders look the id up in `HullLibrary`, give null when it has no such shape, and otherwise
 * capture the shape for the function that fills the object. A wreck is built from the shape's
 * pieces, each with a body and embers of its own, then gets a blast and a clip that dissolves the
 * pieces.
 */
#include "ships/models/HullTemplates.h"

#include "data/GameDataManager.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "ships/ShipTuning.h"
#include "ships/effects/DestroyAnimationCallback.h"
#include "ships/effects/Explode.h"
#include "ships/hulls/HullLibrary.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {
namespace {

using Engine::Assets;
using Engine::Object;

void AddWreckPiece(Object& wreck, const Engine::MeshPtr& mesh, const ShipTuning::Wreckage& tuning) {
    Object& piece = wreck.AddChild("Piece");
    piece.Add<Engine::MeshRenderer>(mesh).Values.Tint = tuning.Scorch;
    // Pieces that are pushed the same way would otherwise stay together.
    constexpr float MassSpread = 0.5f;
    auto& body = piece.Add<Engine::Rigidbody>();
    body.Mass = Engine::CosmeticRandom().Range(1 - MassSpread, 1 + MassSpread);
    body.AngularVelocity = Engine::CosmeticRandom().InsideUnitSphere() * tuning.AngularForce;
    Engine::Transform& embers = tuning.Embers.AddTo(piece).GetTransform();
    // The mesh keeps its place in the hull, so the piece's own origin is the hull's. The embers
    // have to be moved to the middle of the mesh.
    embers.SetLocalPosition(mesh->GetBounds().Center());
    // The square root holds the embers of big pieces back: a diagonal of 16 gives a scale of 4,
    // one of 4 gives 2.
    embers.SetLocalScale(std::sqrt(glm::length(mesh->GetBounds().Size())));
}

// Reaches direct children only, and passes over those without a mesh renderer. The embers below a
// piece are left alone.
void Dissolve(Object& wreck, float progress) {
    for (const Object* child : wreck.Children()) {
        if (auto* renderer = child->Get<Engine::MeshRenderer>()) {
            renderer->Values.Disolve = progress;
        }
    }
}

Object& BuildWreck(Object& wreck, const HullShape& shape) {
    const ShipTuning::Wreckage& tuning = ShipTuning::Get().Wreck;
    const float length = shape.Collider.Size().z;
    for (const Engine::MeshPtr& mesh : shape.WreckPieces) {
        AddWreckPiece(wreck, mesh, tuning);
    }
    tuning.Blast.AddTo(wreck).GetTransform().SetLocalScale(length);
    // Comes after the loop, when each piece already has its rigidbody. The force grows with the
    // hull's length.
    wreck.Add<Explode>(tuning.Force * length, tuning.AngularForce).AssignRigidbodies();

    wreck.Add<DestroyAnimationCallback>();
    auto& animator = wreck.Add<Engine::Animator>();
    // The pieces stay whole until the last `DissolveShare` of the clip. With a share of 0.25 and 8
    // seconds, they start to dissolve after 6 seconds and are gone at the end.
    animator.AddClip("Burn", {.Seconds = tuning.Seconds,
                              .Easing = {{1 - tuning.DissolveShare, 0}, {1, 1}},
                              .Pose = Dissolve,
                              .Events = {DestroyAnimationCallback::AtEnd()}});
    animator.EntryTrigger = "Burn";
    return wreck;
}

std::shared_ptr<Engine::Template<ShipModel>> LoadModel(const std::string& id) {
    const auto shape = HullLibrary::Get().Find(id);
    if (!shape) {
        return nullptr;
    }
    return std::make_shared<Engine::Template<ShipModel>>("Model", [shape, id](Object& object) -> ShipModel& {
        ShipModel& model = ShipModel::Build(object, *shape);
        // The wreck goes by the same id as the model; the template's type decides which loader
        // gets it. Without pieces the reference stays empty.
        if (!shape->WreckPieces.empty()) {
            model.SeperatedObject = id;
        }
        return model;
    });
}

std::shared_ptr<Engine::Template<Object>> LoadWreck(const std::string& id) {
    const auto shape = HullLibrary::Get().Find(id);
    if (!shape) {
        return nullptr;
    }
    return std::make_shared<Engine::Template<Object>>(
        "Wreck", [shape](Object& object) -> Object& { return BuildWreck(object, *shape); });
}

} // namespace

void RegisterHullTemplates() {
    GameDataManager::AddContentLoader(
        [](ContentReader& reader, GameContent& content) { HullLibrary::Get().Read(reader, content); });
    Assets::Get().AddLoader<Engine::Template<ShipModel>>(LoadModel);
    Assets::Get().AddLoader<Engine::Template<Object>>(LoadWreck);
}

} // namespace Quorvex
