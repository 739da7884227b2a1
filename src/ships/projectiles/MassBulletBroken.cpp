/*
 * Throws small meshes about as a slug's debris and takes them back for the next break. AddPieces
 * makes them inactive; Break puts them where the slug ended, gives each a random push and starts a
 * routine that later shrinks it and switches it off. IsDone reads those active flags, so a set is
 * free once its last piece has gone out.
 */
#include "ships/projectiles/MassBulletBroken.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace Quorvex {
namespace {

/// How far from the slug each piece's own explosion is centred.
constexpr float BlastOffset = 0.2f;
constexpr float ShortestTumble = 2;
constexpr float LongestTumble = 3;

struct PieceMesh {
    Engine::MeshPtr Mesh = Engine::MeshBuilder()
                               .Use({.Paint = Engine::Color::Hex(0xB8703C), .Emission = 0.4f})
                               .Cylinder({0, 0, -0.04f}, {0, 0.01f, 0.06f}, 0.04f, 0.01f, 3)
                               .Build();
};

Engine::PerRun<PieceMesh> pieceMesh;

Vector3 RandomDirection() {
    Vector3 angles;
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] = Engine::CosmeticRandom().Range(0.0f, 360.0f);
    }
    return Engine::FromEuler(angles) * Engine::Axis::Forward;
}

} // namespace

void MassBulletBroken::AddPieces(int count) {
    _Rigidbodies.reserve(_Rigidbodies.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Engine::Object& piece = GetObject().AddChild("SlugPiece");
        piece.SetActive(false);
        piece.Add<Engine::MeshRenderer>(pieceMesh->Mesh);
        _Rigidbodies.emplace_back(piece.Add<Engine::Rigidbody>());
    }
}

// Call it only when IsDone: a shrink routine left from an earlier break would go on scaling its
// piece and switch it off early.
void MassBulletBroken::Break(Vector3 point, Quaternion rotation) {
    for (const auto& body : _Rigidbodies) {
        Engine::Object& piece = body->GetObject();
        piece.GetTransform().SetLocalPosition(point);
        piece.GetTransform().SetLocalRotation(rotation);
        piece.GetTransform().SetLocalScale(Vector3(1));
        piece.SetActive(true);
        // What is left of the last flight would otherwise add to the new push.
        body->Velocity = body->AngularVelocity = {};
        const Vector3 direction = RandomDirection();
        body->AddExplosionForce(_Force, point + direction * BlastOffset, 1);
        body->AngularVelocity = direction;
        StartRoutine(Coroutine_ShrinkDebrees(piece));
    }
}

// A piece that was destroyed counts as finished, and so does a set without pieces.
bool MassBulletBroken::IsDone() const {
    return std::ranges::none_of(_Rigidbodies, [](const Engine::Ref<Engine::Rigidbody>& body) {
        return body && body->GetObject().IsActiveSelf();
    });
}

Engine::Routine MassBulletBroken::Coroutine_ShrinkDebrees(Engine::Ref<Engine::Object> piece) {
    const Vector3 scale = piece->GetTransform().LocalScale();
    co_await Engine::Seconds(Engine::CosmeticRandom().Range(ShortestTumble, LongestTumble));
    // Shrinks over one second: at t = 0.25 the piece has three quarters of its size. The piece is
    // tested again after each wait, as it may be destroyed meanwhile.
    for (float t = 0; t < 1 && piece; t += Engine::Time::Delta()) {
        piece->GetTransform().SetLocalScale(scale * (1 - t));
        co_await Engine::NextFrame();
    }
    if (piece) {
        piece->SetActive(false);
    }
}

} // namespace Quorvex
