#pragma once

#include "engine/physics/Physics.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class Camera;
}

namespace Quorvex {

/// A thing in a 3D scene that takes the pointer through a `RenderTextureRaycaster`.
class IRenderTextureRaycast {
public:
    virtual ~IRenderTextureRaycast() = default;
    virtual void OnClick(const Engine::RaycastHit& hit) = 0;
    virtual void OnDown(const Engine::RaycastHit& hit) = 0;
    virtual void OnHold(const Engine::RaycastHit& hit) = 0;
    virtual void OnUp(const Engine::RaycastHit& hit) = 0;
};

/// On an image that shows a camera's picture: carries the pointer into that camera's scene.
class RenderTextureRaycaster : public Engine::Component,
                               public Engine::IPointerClickHandler,
                               public Engine::IPointerDownHandler,
                               public Engine::IPointerUpHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    Engine::Ref<Engine::Camera> RenderCamera;

private:
    using Message = void (IRenderTextureRaycast::*)(const Engine::RaycastHit&);

    std::optional<Engine::RaycastHit> Cast(Vector2 screenPoint) const;
    /// Gives the receiver, if there was one.
    Engine::Ref<IRenderTextureRaycast> Send(Vector2 screenPoint, Message message) const;
    Engine::Routine Coroutine_Hold(Engine::Ref<IRenderTextureRaycast> receiver);
};

} // namespace Quorvex
