#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Listed.h"

namespace Engine {

class RenderTexture;

/// What a camera starts its picture with. `Depth` keeps the picture of the cameras before it and draws over it.
enum class ClearMode { Sky, Color, Depth };

/// `Fast` blurs along edges afterwards; `Multisample` is sharper and dearer.
enum class AntiAliasingMode { None = 0, Fast = 1, Multisample = 2 };

/// Draws the world as seen along its object's forward axis, onto the screen or into a texture. Its object's scale
/// does not count. Screen points are in pixels from the bottom left; their z is the distance ahead of the camera.
class Camera : public Listed<Camera> {
public:
    /// The live camera with `IsMain` that draws to the screen first; null if there is none.
    static Camera* Main();

    /// Of its target, or of the screen.
    Vector2Int PixelSize() const;
    float Aspect() const;
    bool Sees(Layer layer) const { return (Layers & MaskOf(layer)) != 0; }

    /// From world space to the camera's own.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    static Matrix4 PerspectiveMatrix(float fieldOfView, float aspect, float nearPlane, float farPlane);
    static Matrix4 OrthographicMatrix(float size, float aspect, float nearPlane, float farPlane);

    /// z is negative for a point behind the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// As for screen points, with x and y from 0 to 1.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    bool Orthographic = false;
    /// From the bottom to the top, in degrees.
    float FieldOfView = 60;
    /// Half the height of an orthographic view.
    float OrthographicSize = 5;
    float NearPlane = 0.3f;
    float FarPlane = 1000;
    /// While set, it stands in for the five values above: for blending between two projections.
    std::optional<Matrix4> CustomProjection;

    LayerMask Layers = AllLayers;
    /// Lower is drawn first. Cameras with a target come before all that draw to the screen.
    int Order = 0;
    /// Draws after the overlay canvases, for effects that fly over the interface. Use it with `ClearMode::Depth`.
    bool OverOverlay = false;
    bool IsMain = true;
    ClearMode Clear = ClearMode::Sky;
    /// Also what `ClearMode::Sky` shows when there is no sky.
    Color Background = Color::Hex(0x070B16);
    /// None is the screen.
    std::shared_ptr<RenderTexture> Target;
    /// Draws its target once and then costs nothing, as for an icon of a model. It must stay live: there is no telling
    /// when, or whether, a frame is drawn. Give it a new target for a new picture.
    bool Still = false;

    // These two, and the render scale, do not apply with `ClearMode::Depth`.
    /// Bloom, where it sees a `PostProcessVolume`.
    bool PostProcessing = false;
    AntiAliasingMode AntiAliasing = AntiAliasingMode::None;
};

} // namespace Engine
