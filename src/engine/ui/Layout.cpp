/*
 * Collects the roots whose layout is out of date and settles them in rounds. `MarkDirty` climbs
 * from a changed object to the top of its chain of groups and queues that; `UpdateCanvases` takes
 * the queue and arranges each root, first along x and then along y. `Arrange` sizes a fitter, lets
 * the group place its children, and goes down into them, while groups learn from `Measure` what a
 * child wants.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/PerRun.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/system/CanvasRegistry.h"

namespace Engine {
namespace {

/// Groups that keep resizing each other carry on in the next frame.
constexpr int MaxRounds = 16;

/// A root is a group or a fitter whose parent has no group: the top of what must be laid out together.
struct LayoutQueue {
    LayoutQueue() { CanvasRegistry::Get(); }

    std::vector<Ref<Object>> Roots;
    // The root that is being laid out; `MarkDirty` skips it, so that its own changes do not queue
    // it again.
    const Object* Arranging = nullptr;
};

PerRun<LayoutQueue> queue;

template <class T>
T* Enabled(const Object* object) {
    T* component = object ? object->Get<T>() : nullptr;
    return component && component->IsEnabled() ? component : nullptr;
}

bool Arranges(const Object& object) {
    return Enabled<ContentSizeFitter>(&object) || Enabled<LayoutGroup>(&object);
}

bool IsGroupMember(const Object& object) {
    const auto* element = Enabled<LayoutElement>(&object);
    return Enabled<LayoutGroup>(object.Parent()) && !(element && element->IsIgnored());
}

// Counts the object itself, so a reference to a destroyed object has depth 0; it sorts first and
// is then skipped.
int DepthOf(const Ref<Object>& root) {
    int depth = 0;
    for (const Object* object = root.Get(); object != nullptr; object = object->Parent()) {
        ++depth;
    }
    return depth;
}

LayoutLength MeasureContent(const Object& object, int axis) {
    if (const auto* group = Enabled<LayoutGroup>(&object)) {
        return group->Measure(axis);
    }
    LayoutLength length;
    for (const Component* component : object.Components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component); graphic && graphic->IsEnabled()) {
            // Several graphics on one object share its rectangle, so the largest demand counts.
            length.Min = std::max(length.Min, graphic->MinLength(axis));
            length.Preferred = std::max(length.Preferred, graphic->PreferredLength(axis));
        }
    }
    return length;
}

void MarkTreeDirty(Object& object) {
    if (Arranges(object)) {
        Layout::MarkDirty(object);
    }
    for (Object* child : object.Children()) {
        if (child->IsActive()) {
            MarkTreeDirty(*child);
        }
    }
}

} // namespace

void Layout::RebuildNow(RectTransform& rect) {
    MarkTreeDirty(rect.GetObject());
    // This settles everything that is queued, not just the given rectangle.
    UpdateCanvases();
}

void Layout::UpdateCanvases() {
    CanvasRegistry::Get().FitAllToScreen();
    for (int round = 0; round < MaxRounds && !queue->Roots.empty(); ++round) {
        // The queue is emptied before the work, because arranging can queue more roots; those wait
        // for the next round.
        std::vector<Ref<Object>> roots = std::exchange(queue->Roots, {});
        std::ranges::sort(roots, {}, DepthOf);
        for (const Ref<Object>& root : roots) {
            if (root && root->IsActive()) {
                // An outer root, arranged earlier in this round, may have queued this one again;
                // the pass that follows covers that.
                std::erase(queue->Roots, root);
                RectTransform& rect = RectOf(*root);
                const Object* outer = std::exchange(queue->Arranging, root.Get());
                // Widths go first, since a height can depend on them, as a grid's number of rows
                // does.
                Arrange(rect, 0);
                Arrange(rect, 1);
                queue->Arranging = outer;
            }
        }
    }
}

void Layout::MarkDirty(Object& object) {
    if (!object.IsActive()) {
        return;
    }
    Object* root = &object;
    while (Enabled<LayoutGroup>(root->Parent())) {
        root = root->Parent();
    }
    std::vector<Ref<Object>>& roots = queue->Roots;
    if (root != queue->Arranging && Arranges(*root) && std::find(roots.rbegin(), roots.rend(), root) == roots.rend()) {
        roots.emplace_back(root);
    }
}

LayoutLength Layout::Measure(const RectTransform& rect, int axis) {
    const Object& object = rect.GetObject();
    const auto* fitter = Enabled<ContentSizeFitter>(&object);
    // A size set on the rectangle counts only on an axis that no fitter governs; zero means that
    // the content decides.
    const float given = fitter && fitter->Fits(axis) ? 0.0f : rect._givenSize[axis];
    LayoutLength length = given > 0.0f ? LayoutLength{.Min = given, .Preferred = given} : MeasureContent(object, axis);
    if (const auto* element = Enabled<LayoutElement>(&object)) {
        length.Preferred = element->_preferred[axis].value_or(length.Preferred);
        // Without a minimum of its own, an element that prefers 50 lowers a content minimum of 80
        // to 50. An explicit minimum of 70 wins instead, and the preferred length is raised to 70
        // below.
        length.Min = element->_min[axis].value_or(std::min(length.Min, length.Preferred));
        length.Flexible = element->_flexible[axis].value_or(0.0f);
    }
    length.Preferred = std::max(length.Preferred, length.Min);
    return length;
}

void Layout::PlaceChild(RectTransform& child, int axis, float start, float length) {
    Vector2 position = child.AnchoredPosition();
    const float pivot = child._pivot[axis];
    // The child is anchored to the left or top edge, and y points up, so vertical offsets are
    // negative. With start 10, length 40 and pivot 0.25, x is 20 and y is -40.
    position[axis] = axis == 0 ? start + length * pivot : -start - length * (1.0f - pivot);
    child._anchorMin[axis] = child._anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    child._sizeDelta[axis] = length;
    child.Apply(position);
}

void Layout::Arrange(RectTransform& rect, int axis) {
    const Object& object = rect.GetObject();
    if (const auto* fitter = Enabled<ContentSizeFitter>(&object);
        fitter && fitter->Fits(axis) && !IsGroupMember(object)) {
        // A group's member is left alone, because its group sets its length. The fitter acts
        // before the group below, which then arranges within the final size.
        rect.SetLength(axis, Measure(rect, axis).Preferred);
    }
    auto* group = Enabled<LayoutGroup>(&object);
    if (group == nullptr) {
        return;
    }
    // Children get their lengths here, before the loop goes down to arrange what is inside them.
    group->Arrange(axis);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (auto* child = object.Child(i).Get<RectTransform>(); child && child->GetObject().IsActive()) {
            Arrange(*child, axis);
        }
    }
}

} // namespace Engine
