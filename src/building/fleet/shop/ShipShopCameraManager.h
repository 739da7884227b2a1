#pragma once

#include "core/framework/SceneSingleton.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Quorvex {

class StageLens;
class UIShip;

/// The ship shop's camera, which looks down on the hull with its bow to the left, as in the ship editor.
class ShipShopCameraManager : public SceneSingleton<ShipShopCameraManager> {
public:
    /// World z runs across the screen at this yaw.
    static constexpr float Yaw = 90.0f;

    /// Makes the camera, which shows the hull in `stage`, and the sky.
    static ShipShopCameraManager& Build(Engine::RectTransform& stage);

    /// Frames the ship's slot overlays.
    void Init(const UIShip& ship);

private:
    void OnStart() override;

    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<StageLens> _lens;
    /// Leaves room for what a hull has beyond its outermost slots.
    float _PaddingFactor = 1.7f;
};

} // namespace Quorvex
