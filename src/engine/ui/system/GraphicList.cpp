/*
 * Flattens canvas trees into one list sorted from back to front, and answers pointer hits by
 * walking that list backwards. Collect visits each wanted root depth first, and Visit hands alpha,
 * blocking, sorting and the innermost mask down by value, so that siblings do not affect each
 * other. Masks form chains through Outer and are referred to by index, which stays right when the
 * entries are sorted.
 */
#include "engine/ui/system/GraphicList.h"

#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Shape.h"
#include "engine/ui/system/CanvasRegistry.h"
#include "engine/ui/system/Projection.h"

namespace Engine {
namespace {

GraphicList::Depth DepthOf(const Canvas& root) {
    GraphicList::Depth depth{.Overlay = root.Mode() == CanvasMode::Overlay, .SortOrder = root.SortOrder().value_or(0)};
    if (const Camera* camera = root.GetCamera()) {
        const Transform& eye = camera->GetTransform();
        // An OverOverlay camera joins the overlay tier, and the greatest order puts it above
        // canvases without a camera, whose order stays 0.
        depth.Overlay = camera->OverOverlay;
        depth.CameraOrder = camera->OverOverlay ? std::numeric_limits<int>::max() : camera->Order;
        // The distance is negated: a canvas 5 away gets -5, which is greater than -8, and so it is
        // drawn later, on top.
        depth.Nearness = root.Mode() == CanvasMode::Camera
                             ? -root.PlaneDistance()
                             : glm::dot(eye.Position() - root.GetTransform().Position(), eye.Forward());
    }
    return depth;
}

bool Encloses(std::span<const Vector2> clockwise, Vector2 point) {
    for (std::size_t i = 0; i < clockwise.size(); ++i) {
        const Vector2 edge = clockwise[(i + 1) % clockwise.size()] - clockwise[i];
        // Zero is on the side itself and counts as inside. The test holds only for convex
        // clockwise outlines; an empty one encloses nothing.
        if (glm::dot(Vector2(edge.y, -edge.x), point - clockwise[i]) < 0.0f) {
            return false;
        }
    }
    return !clockwise.empty();
}

} // namespace

bool IsDrawnBy(const Canvas& canvas, const Camera& camera) {
    return camera.IsLive() && camera.Sees(canvas.GetObject().GetLayer()) &&
           (canvas.Mode() == CanvasMode::World || canvas.GetCamera() == &camera);
}

void GraphicList::MaskEntry::Trace(float pixelsPerUnit, std::vector<Vector2>& points) const {
    const Engine::Rect area = Rect->LocalRect();
    if (area.IsEmpty()) {
        points.clear();
    } else if (const Shape* shape = Rect->GetObject().Get<Shape>()) {
        shape->Trace(area, pixelsPerUnit, points);
    } else {
        const std::array<Vector2, 4> corners = CornersOf(area);
        points.assign(corners.begin(), corners.end());
    }
}

void GraphicList::Collect(const std::function<bool(const Canvas&)>& wanted) {
    _entries.clear();
    _masks.clear();
    for (const Canvas* canvas : CanvasRegistry::Get().Canvases()) {
        if (&canvas->Root() == canvas && wanted(*canvas)) {
            Visit(canvas->GetObject(), {.Root = canvas, .Depth = DepthOf(*canvas)});
        }
    }
    // TreeOrder is different for each entry, so there are no ties and an unstable sort will do.
    if (!std::ranges::is_sorted(_entries, {}, &Entry::Depth)) {
        std::ranges::sort(_entries, {}, &Entry::Depth);
    }
}

void GraphicList::Visit(const Object& object, Entry inherited) {
    if (const auto* canvas = object.Get<Canvas>()) {
        if (!canvas->IsEnabled()) {
            return;
        }
        inherited.Blocks = inherited.Blocks && canvas->RaycasterEnabled;
        // A canvas with its own order leaves the sorting of its parent, and the masks above it no
        // longer cut it.
        if (const std::optional<int> order = canvas->SortOrder()) {
            inherited.Depth.SortOrder = *order;
            inherited.Mask = NoMask;
        }
    }
    if (const auto* group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        inherited.Alpha *= Clamp01(group->Alpha);
        inherited.Blocks = inherited.Blocks && group->BlocksRaycasts;
    }

    const auto* rect = object.Get<RectTransform>();
    for (const Component* component : object.Components()) {
        if (component != rect && component->IsLive()) {
            if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
                inherited.Graphic = graphic;
                inherited.Depth.TreeOrder = _entries.size();
                _entries.push_back(inherited);
            }
        }
    }

    if (const auto* mask = object.Get<Mask>(); mask && mask->IsEnabled() && rect) {
        // Added after the graphics of this object, so the mask cuts only what is below it in the
        // tree.
        _masks.push_back({.Rect = rect, .Inverse = mask->Inverse, .Outer = inherited.Mask});
        inherited.Mask = static_cast<int>(_masks.size()) - 1;
    }
    for (const Object* child : object.Children()) {
        if (child->IsActive()) {
            Visit(*child, inherited);
        }
    }
}

const GraphicList::Entry* GraphicList::Hit(Vector2 screenPoint, const Entry* above) const {
    const Canvas* root = nullptr;
    Ray ray;
    // The entry passed as above is itself left out, so passing the last hit finds the next one
    // down. It must point into this list.
    for (const Entry* entry = above ? above : _entries.data() + _entries.size(); entry != _entries.data();) {
        --entry;
        if (!entry->Blocks || !entry->Graphic->RaycastTarget) {
            continue;
        }
        if (std::exchange(root, entry->Root) != entry->Root) {
            ray = root->ScreenToRay(screenPoint);
        }
        if (Catches(*entry, ray)) {
            return entry;
        }
    }
    return nullptr;
}

bool GraphicList::Catches(const Entry& entry, const Ray& ray) const {
    const std::optional<Vector2> point = PointOnPlane(entry.Graphic->GetTransform(), ray);
    if (!point || !entry.Graphic->GetRect().LocalRect().Contains(*point)) {
        return false;
    }
    for (int index = entry.Mask; index != NoMask; index = _masks[index].Outer) {
        const MaskEntry& mask = _masks[index];
        const std::optional<Vector2> inMask = PointOnPlane(mask.Rect->GetTransform(), ray);
        mask.Trace(1.0f, _outline);
        // Rejected when outside a plain mask (false == false) or inside an inverse one (true ==
        // true). A ray that misses the plane of the mask counts as outside.
        if ((inMask && Encloses(_outline, *inMask)) == mask.Inverse) {
            return false;
        }
    }
    return true;
}

} // namespace Engine
