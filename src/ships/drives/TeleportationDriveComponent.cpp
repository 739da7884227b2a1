/*
 * Shrinks the ship away inside a refracting sphere and brings it out of another at the exit.
 * `Coroutine_Blink` runs this as phases that wait for one another, and each turns a progress into
 * a value of the sphere's material or the body's scale. The one sphere is made in `BuildParts` and
 * serves both ends, so it has to be placed again once the ship has moved.
 */
#include "ships/drives/TeleportationDriveComponent.h"

#include "ships/models/ShipModel.h"

namespace Quorvex {

void TeleportationDriveComponent::Fields(Base::JsonFields& fields) {
    BlinkDrive::Fields(fields);
    JSON_MEMBERS(fields, _SphereColor, _AlphaSpeed, _DistiotionSpeed, _DistortionAmount, _DistortionCurve, _Sfx);
    // A speed is the share of a phase done in a second: 0.5 makes a phase last two seconds, and at
    // 0 it would never end.
    RequirePositive(fields, "_AlphaSpeed", _AlphaSpeed);
    RequirePositive(fields, "_DistiotionSpeed", _DistiotionSpeed);
}

void TeleportationDriveComponent::BuildParts() {
    BlinkDrive::BuildParts();
    Engine::Object& sphere = GetObject().AddChild("TeleportationSphere");
    sphere.SetActive(false);
    _TeleportationSphere =
        sphere.Add<Engine::MeshRenderer>(Engine::Mesh::Sphere(), Engine::Material::Refraction(_SphereColor));
}

/// In a jump the sphere is no child of the drive, and would outlast it.
void TeleportationDriveComponent::OnDestroy() {
    if (_TeleportationSphere) {
        _TeleportationSphere->GetObject().Destroy();
    }
}

Engine::Routine TeleportationDriveComponent::Coroutine_Blink(Engine::Transform* body, Point exit, Showing showing) {
    constexpr float SphereMargin = 1.5f;
    Engine::Object& sphere = _TeleportationSphere->GetObject();
    Engine::MaterialValues& values = _TeleportationSphere->Values;
    const Vector3 scale = body->LocalScale();
    const Vector3 smallest(showing == Showing::Jump ? VanishedScale : 0.0f);
    const auto distort = [&](float progress) {
        values.Distortion = _DistortionCurve(progress) * _DistortionAmount;
        body->SetLocalScale(Engine::Lerp(scale, smallest, _DistortionCurve(progress)));
    };
    const auto undistort = [&](float progress) {
        values.Distortion = (1 - _DistortionCurve(progress)) * _DistortionAmount;
    };

    // The mesh's bounds leave out the model's scale, so it is multiplied in, from x alone. A hull
    // 2 wide in a model scaled by 3 gives 1.5 * 2 * 3 = 9.
    const Vector3 hullSize = _shipModel->GetObject().GetInChildren<Engine::MeshRenderer>()->Mesh->GetBounds().Size();
    // As a root, its local scale is its size in the world, and no parent's shrinking reaches it.
    sphere.SetParent(nullptr);
    sphere.GetTransform().SetLocalScale(SphereMargin * hullSize * _shipModel->GetTransform().LocalScale().x);
    sphere.SetActive(true);
    WrapAround(*body, showing);
    co_await Coroutine_Fade(0, 1);
    co_await Coroutine_Phase(_DistiotionSpeed, distort);
    co_await Coroutine_Fade(1, 0);

    Arrive(*body, exit);
    WrapAround(*body, showing);
    co_await Coroutine_Fade(0, 1);
    // The size comes back in one step, once the sphere has faded in; after that only the
    // distortion eases off.
    body->SetLocalScale(scale);
    co_await Coroutine_Phase(_DistiotionSpeed, undistort);
    co_await Coroutine_Fade(1, 0);

    sphere.SetActive(false);
    sphere.SetParent(&GetObject());
}

Engine::Routine TeleportationDriveComponent::Coroutine_Fade(float from, float to) {
    const auto fade = [=, this](float progress) {
        _TeleportationSphere->Values.Alpha = Engine::Lerp(from, to, progress);
    };
    co_await Coroutine_Phase(_AlphaSpeed, fade);
    // Sets the end value exactly, whatever progress the phase last reported.
    fade(1);
}

// The sphere does not follow the body, so this runs before each fade-in, and a jump is heard at
// both ends.
void TeleportationDriveComponent::WrapAround(const Engine::Transform& body, Showing showing) {
    _TeleportationSphere->GetTransform().SetPositionAndRotation(body.Position(), body.Rotation());
    if (showing == Showing::Jump) {
        _ownerShip->PlayOneShotAudio(_Sfx, 1);
    }
}

} // namespace Quorvex
