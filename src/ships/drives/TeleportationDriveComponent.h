#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/MeshRenderer.h"
#include "ships/drives/BlinkDrive.h"

namespace Quorvex {

/// A sphere closes around the ship and bends it out of space; behind an enemy the same happens in reverse.
class TeleportationDriveComponent : public BlinkDrive {
public:
    void Fields(Base::JsonFields& fields) override;
    void BuildParts() override;

private:
    void OnDestroy() override;
    Engine::Routine Coroutine_Blink(Engine::Transform* body, Point exit, Showing showing) override;
    Engine::Routine Coroutine_Fade(float from, float to);
    void WrapAround(const Engine::Transform& body, Showing showing);

    Engine::Color _SphereColor;
    /// Shares of a phase in a second.
    float _AlphaSpeed = 0;
    float _DistiotionSpeed = 0;
    float _DistortionAmount = 0;
    Engine::Curve _DistortionCurve;
    SoundReference _Sfx;
    /// An inactive child between jumps.
    Engine::Ref<Engine::MeshRenderer> _TeleportationSphere;
};

} // namespace Quorvex
