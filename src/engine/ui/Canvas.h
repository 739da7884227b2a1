#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;

enum class CanvasMode {
    /// Over everything that the cameras draw. Its world space is screen pixels.
    Overlay,
    /// Fills a camera's view at some distance, so that nearer meshes are drawn over it.
    Camera,
    /// A flat thing in the scene; its author sets its size and transform.
    World,
};

/// How a screen-filling canvas meets a screen of another shape than its reference size.
enum class CanvasFit {
    /// It is at least as wide and as tall as the reference: 1920 x 1440 at 4:3, 2520 x 1080 at 21:9.
    Whole,
    Width,
    Height,
};

/// The root of a piece of user interface. The graphics under it are drawn in tree order, parents first.
///
/// A canvas under another takes that one's mode and scale; it serves to give its branch another sort order or to
/// keep the pointer from it.
class Canvas final : public Component {
public:
    /// A new root object on the UI layer, as an overlay that already has the screen's size.
    static Canvas& Create(std::string name, int sortOrder = 0);

    Canvas& SetOverlay();
    /// The camera must see the layer of the canvas's object.
    Canvas& SetCameraSpace(Camera& camera, float planeDistance);
    /// Every camera that sees its layer draws it. The pointer looks through `eventCamera`, or else the main camera.
    Canvas& SetWorldSpace(Camera* eventCamera = nullptr);
    CanvasMode Mode() const;
    /// Null for an overlay.
    Camera* GetCamera() const;
    float PlaneDistance() const { return _planeDistance; }

    /// Higher is drawn later and hit first; overlays are above all others. On a nested canvas this lifts its branch
    /// out of the tree order and out of the masks above it.
    Canvas& SetSortOrder(int order);
    std::optional<int> SortOrder() const { return _sortOrder; }

    Vector2 ReferenceSize() const { return _referenceSize; }
    Canvas& SetReferenceSize(Vector2 size);
    CanvasFit Fit() const { return _fit; }
    Canvas& SetFit(CanvasFit fit);
    /// Screen pixels to a canvas unit; 1 in world space.
    float ScaleFactor() const;

    RectTransform& GetRect() const { return RectOf(*this); }
    /// The outermost canvas at or above this one.
    Canvas& Root() const;

    Vector2 WorldToScreen(Vector3 worldPoint) const;
    Ray ScreenToRay(Vector2 screenPoint) const;
    /// As `EventSystem::Raycast`, for what lies under this canvas only.
    std::vector<Object*> Raycast(Vector2 screenPoint) const;

    /// Off, the pointer and ray casts pass through everything under it.
    bool RaycasterEnabled = true;

private:
    friend class CanvasRegistry;

    void OnEnable() override;
    void OnDisable() override;
    void FitToScreen();

    CanvasMode _mode = CanvasMode::Overlay;
    CanvasFit _fit = CanvasFit::Whole;
    Ref<Camera> _camera;
    float _planeDistance = 100.0f;
    Vector2 _referenceSize{1920.0f, 1080.0f};
    std::optional<int> _sortOrder;
    /// Its transform holds a pose that `FitToScreen` gave it.
    bool _fitted = false;
};

} // namespace Engine
