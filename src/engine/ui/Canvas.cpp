/*
 * Sizes and places a canvas for its mode, and answers questions about screen points for it. The
 * topmost canvas above an object decides the mode, camera and scale for those nested in it, so the
 * queries go through `Root`. Setters that affect the fit store their value and call `FitToScreen`,
 * which sets the rectangle in reference units and then poses the transform so that it covers the
 * screen or the camera's view. World-space and nested canvases are left where they are.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/system/CanvasRegistry.h"
#include "engine/ui/system/Projection.h"

namespace Engine {
namespace {

// The screen size is raised to at least 1 by 1, so that without a camera the scale cannot become 0
// and the divisions in `FitToScreen` hold.
Vector2 PixelSizeOf(const Camera* camera) {
    return camera ? camera->PixelSize() : glm::max(Screen::Size(), 1);
}

/// Leaves a root that is already there untouched, so that its descendants keep their matrices.
void Pose(Transform& transform, Vector3 position, Quaternion rotation, float scale) {
    Vector3 localScale(scale);
    // The pose arrives in world space, while the comparison and the setters below work on local
    // values.
    if (const Transform* parent = transform.Parent()) {
        position = parent->InverseTransformPoint(position);
        rotation = glm::conjugate(parent->Rotation()) * rotation;
        localScale /= parent->Scale();
    }
    // `SetLocalRotation` stores a normalised quaternion, so the comparison normalises too;
    // otherwise rounding could make an unchanged pose look new and turn all the descendants stale.
    if (transform.LocalPosition() != position || transform.LocalScale() != localScale ||
        transform.LocalRotation() != glm::normalize(rotation)) {
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
        transform.SetLocalScale(localScale);
    }
}

} // namespace

Canvas& Canvas::Create(std::string name, int sortOrder) {
    Object& object = Object::Create(std::move(name));
    object.SetLayer(Layer::UI);
    return RectOf(object).Add<Canvas>().SetSortOrder(sortOrder).SetOverlay();
}

Canvas& Canvas::SetOverlay() {
    _mode = CanvasMode::Overlay;
    _camera = nullptr;
    FitToScreen();
    return *this;
}

Canvas& Canvas::SetCameraSpace(Camera& camera, float planeDistance) {
    _mode = CanvasMode::Camera;
    _camera = camera;
    _planeDistance = planeDistance;
    FitToScreen();
    return *this;
}

Canvas& Canvas::SetWorldSpace(Camera* eventCamera) {
    // The pose is reset only on leaving a screen mode that had fitted it. A canvas already in
    // world space keeps the place it was given.
    if (std::exchange(_mode, CanvasMode::World) != CanvasMode::World && _fitted) {
        GetTransform().SetLocalPosition({});
        GetTransform().SetLocalRotation({});
        GetTransform().SetLocalScale(1.0f);
    }
    _camera = eventCamera;
    return *this;
}

CanvasMode Canvas::Mode() const {
    const Canvas& root = Root();
    // A camera canvas whose camera is gone counts as an overlay, which matches how `FitToScreen`
    // places it without one.
    return root._mode == CanvasMode::Camera && !root._camera ? CanvasMode::Overlay : root._mode;
}

Camera* Canvas::GetCamera() const {
    const Canvas& root = Root();
    return root._mode == CanvasMode::World && !root._camera ? Camera::Main() : root._camera.Get();
}

Canvas& Canvas::SetSortOrder(int order) {
    _sortOrder = order;
    return *this;
}

Canvas& Canvas::SetReferenceSize(Vector2 size) {
    // Kept at 1 or more because `ScaleFactor` divides by it.
    _referenceSize = glm::max(size, 1.0f);
    FitToScreen();
    return *this;
}

Canvas& Canvas::SetFit(CanvasFit fit) {
    _fit = fit;
    FitToScreen();
    return *this;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    if (root._mode == CanvasMode::World) {
        return 1.0f;
    }
    // For 1600 by 1200 pixels and a reference of 800 by 400 the scales are 2 and 3: `Whole` takes
    // 2, so that the entire reference area fits, `Width` takes 2, and the remaining fit takes 3.
    const Vector2 scales = PixelSizeOf(root._camera.Get()) / root._referenceSize;
    if (root._fit == CanvasFit::Whole) {
        return std::min(scales.x, scales.y);
    }
    return root._fit == CanvasFit::Width ? scales.x : scales.y;
}

Canvas& Canvas::Root() const {
    Canvas* root = nullptr;
    // Goes on past the first canvas found, so the outermost one wins. It starts at the canvas's
    // own object, which is why the result is dereferenced unchecked.
    for (const Object* object = &GetObject(); object != nullptr; object = object->Parent()) {
        if (auto* canvas = object->Get<Canvas>()) {
            root = canvas;
        }
    }
    return *root;
}

Vector2 Canvas::WorldToScreen(Vector3 worldPoint) const {
    const Camera* camera = GetCamera();
    // Without a camera, world x and y are already screen pixels, as `FitToScreen` lays an overlay
    // out that way.
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

Ray Canvas::ScreenToRay(Vector2 screenPoint) const {
    const Camera* camera = GetCamera();
    return camera ? camera->ScreenPointToRay(screenPoint) : OverlayRay(screenPoint);
}

std::vector<Object*> Canvas::Raycast(Vector2 screenPoint) const {
    std::vector<Object*> hits = EventSystem::Raycast(screenPoint);
    // The event system's answer is not limited to this canvas, so hits outside its tree are
    // dropped.
    std::erase_if(hits, [this](const Object* hit) { return !hit->IsUnder(GetObject()); });
    return hits;
}

void Canvas::OnEnable() {
    RectOf(*this);
    CanvasRegistry::Get().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    CanvasRegistry::Get().Remove(*this);
}

void Canvas::FitToScreen() {
    if (_mode == CanvasMode::World || &Root() != this) {
        return;
    }
    _fitted = true;
    const Camera* camera = _camera.Get();
    const Vector2 pixels = PixelSizeOf(camera);
    const float scale = ScaleFactor();
    if (RectTransform& rect = GetRect(); rect.Size() != pixels / scale || rect.Pivot() != Vector2(0.5f)) {
        rect.SetPivot(Vector2(0.5f)).SetSize(pixels / scale);
    }
    if (camera == nullptr) {
        Pose(GetTransform(), {pixels * 0.5f, 0.0f}, Quaternion(), scale);
        return;
    }
    const Transform& eye = camera->GetTransform();
    const Matrix4 projection = camera->ProjectionMatrix();
    // The height of the view at the plane, for either kind of projection: a perspective w grows
    // with distance, while an orthographic one stays 1. With w at 10 and `projection[1].y` at 1 it
    // is 20 units; over 1000 pixels at a scale of 2, the canvas is scaled by 0.04.
    const float viewHeight = 2.0f * (projection * Vector4(0.0f, 0.0f, _planeDistance, 1.0f)).w / projection[1].y;
    Pose(GetTransform(), eye.Position() + eye.Forward() * _planeDistance, eye.Rotation(),
         scale * viewHeight / pixels.y);
}

} // namespace Engine
