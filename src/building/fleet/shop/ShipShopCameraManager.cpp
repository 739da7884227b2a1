/*
 * Sets up a light and an orthographic camera that looks straight down, and fits the view to a
 * hull. Build makes the camera with its lens and this component; Init needs the ship's slot
 * overlays to exist, as it takes the hull's extent from their positions.
 */
#include "building/fleet/shop/ShipShopCameraManager.h"

#include "building/fleet/StageLens.h"
#include "building/ship/UIShip.h"
#include "building/ship/UI_ShipField.h"
#include "core/ui/Kit.h"
#include "engine/camera/Camera.h"
#include "engine/render/Environment.h"

namespace Quorvex {
namespace {

constexpr float Height = 10.0f;
/// The same on every screen, so that one padding frames every hull.
constexpr float ViewAspect = 2.0f;
/// Beyond any slot.
constexpr float FarAway = 10000.0f;

} // namespace

ShipShopCameraManager& ShipShopCameraManager::Build(Engine::RectTransform& stage) {
    Engine::Object& light = Engine::Object::Create("Light");
    light.Add<Engine::Light>();
    light.GetTransform().SetEulerAngles({52.0f, 150.0f, 0.0f});

    Engine::Camera& camera = Kit::Backdrop(5);
    camera.Orthographic = true;
    camera.GetTransform().SetPositionAndRotation({0.0f, Height, 0.0f}, Engine::FromEuler(90.0f, Yaw, 0.0f));
    auto& manager = camera.GetObject().Add<ShipShopCameraManager>();
    manager.cam = camera;
    manager._lens = camera.GetObject().Add<StageLens>(camera, stage, ViewAspect);
    return manager;
}

void ShipShopCameraManager::OnStart() {
    cam->PostProcessing = false;
    cam->AntiAliasing = Engine::AntiAliasingMode::Fast;
}

void ShipShopCameraManager::Init(const UIShip& ship) {
    Vector3 high(0.0f);
    Vector3 low(FarAway);
    for (const auto& overlay : ship.uI_ShipFields) {
        high = glm::max(high, overlay->GetTransform().Position());
        low = glm::min(low, overlay->GetTransform().Position());
    }
    const Vector3 half = (high - low) / 2.0f;
    const float aspect = _lens->Aspect();
    // The size is half the view's height, which world x fills, while z fills the width. The
    // tighter direction decides: with an aspect of 2, halves of 3 in x and 10 in z give 10 / 2 =
    // 5, as 6 is less than 10, and the padding makes it 8.5.
    cam->OrthographicSize = (half.x * aspect < half.z ? half.z / aspect : half.x) * _PaddingFactor;
    GetTransform().SetPosition({low.x + half.x, GetTransform().Position().y, low.z + half.z});
}

} // namespace Quorvex
